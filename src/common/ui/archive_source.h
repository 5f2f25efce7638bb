#pragma once
// Where a window's records live: a file of the program's folder ("Clienti.pro"), or the
// yearly file that a module window keeps in its hidden `lblFile` (the open year of the
// contracts, reservations, maintenance, quotes and transport documents), or the one in the
// window's own `lblFile` (a yearly editor, a picker with its own year step). Editors, finders,
// lists, exports and pickers all take their archive from one of these.
#include <QString>

class QWidget;
class RecordLayout;

struct ArchiveSource {
  const char* file = nullptr;    // in the program's folder
  const char* window = nullptr;  // or the trimmed `lblFile` of this module window
  const RecordLayout* layout = nullptr;
  // Or a file that the window works out when it opens it (the current year's, for instance).
  QString (*compute)() = nullptr;

  static ArchiveSource ProgramFile(const char* name, const RecordLayout& layout) {
    return {name, nullptr, &layout};
  }
  static ArchiveSource YearFileOf(const char* window, const RecordLayout& layout) {
    return {nullptr, window, &layout};
  }
  static ArchiveSource OwnYearFile(const RecordLayout& layout) {
    return {nullptr, nullptr, &layout};
  }
  static ArchiveSource Computed(QString (*path)(), const RecordLayout& layout) {
    return {nullptr, nullptr, &layout, path};
  }

  // The path to open now, for the window `self` that works on it; empty when it names nothing.
  QString path(const QWidget* self) const;
  int recordSize() const;
};
