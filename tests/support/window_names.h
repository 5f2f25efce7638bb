#pragma once
// One name, one widget: one of every window the program can create, and the names that stand
// on more than one of a window's own objects.
#include <QStringList>
#include <functional>
#include <span>

class ExportWindow;
class QWidget;

// The 18 module windows, made at start-up.
std::span<const char* const> ModuleWindowNames();

// The names that stand on more than one of `window`'s own objects, the window itself included,
// one line each with the path of every object that carries it. The windows it owns have names
// of their own; empty names and Qt's own ("qt_...") do not count.
QStringList NamesStandingTwice(QWidget* window);

// Makes each window the program can create, as its opener does, and hands it to `visit`: the
// module windows of the window set (made if need be) and, owned by a window that opens them,
// one of each on-demand window, freed when `visit` returns; the current folder is the program
// folder meanwhile. Returns how many were visited.
int ForEveryWindow(const std::function<void(QWidget* window)>& visit);

// Shows `window` and makes it the active one, as the user's click does; false, with a line in
// `faults`, when it never becomes active.
bool ShowActive(QWidget* window, QStringList& faults);

// The same for the spreadsheet exports and the summaries, each named in the test's trace.
// Returns how many were visited.
int ForEveryExport(const std::function<void(ExportWindow* window)>& visit);
