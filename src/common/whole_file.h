#pragma once
// Files written in one piece: the new content goes into a file beside the old one, which is
// replaced only once the new one is complete; a failed write leaves the old file as it was.
#include <QByteArray>
#include <QString>

// False with the reason (in Italian, with the system's own words) when it could not.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes, QString* reason);
