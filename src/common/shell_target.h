#pragma once
#include <QString>
#include <QUrl>

// What a shell hand-off opens: double quotes around a path are removed; a path becomes a
// file URL, a web address or a "mailto:" link stays a URL.
QUrl ShellTargetUrl(const QString& target);
