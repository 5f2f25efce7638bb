#pragma once
// The archives' code page, Windows-1252, converted by our own table (never the system's).
// The five bytes without a character map to U+0081, U+008D, U+008F, U+0090, U+009D and back,
// so every byte survives a load and a save; a character outside the code page becomes "?".
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

QByteArray ToCp1252(const QString& text);
QString FromCp1252(QByteArrayView bytes);
// True when every character of the text has a byte in the code page.
bool IsCp1252(const QString& text);
