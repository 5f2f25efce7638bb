#pragma once
#include <QString>

// The folder where archives and settings live, with a trailing "/". The program sets it to
// its executable's folder at start-up; tests point it at a temporary folder.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
// ProgramFolder() + name.
QString ProgramFile(const QString& name);
