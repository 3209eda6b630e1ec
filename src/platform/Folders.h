#pragma once

#include <QString>

// The program's folders on this system. Every folder value ends with "/".

// The folder of the running program as started.
QString ProgramFolder();
// The user's writable application data folder (shared by the programs).
QString AppDataFolder();
// The user's documents folder.
QString DocumentsFolder();
// The temporary folder.
QString TempFolder();

// Paths read from files or settings written on Windows use "\": turn every
// "\" into "/".
QString NormalizePath(const QString& path);
// "dir" → "dir/"; a path already ending with "/" and an empty path stay as
// they are (an empty folder setting must not turn into the root folder).
QString IncludeTrailingSlash(const QString& path);
// A folder named in a setting or a hand-over: "\" turned into "/", doubled
// separators folded, ending with "/" (an empty folder stays empty).
QString NormalizeFolderPath(const QString& folder);
// "dir/" → "dir"; the root folder "/" stays "/".
QString ExcludeTrailingSlash(const QString& path);

// The edition name of a program file: its file name upper-cased, with a final
// ".EXE" dropped ("/opt/orma/kvview" → "KVVIEW", "RudeZiro.exe" → "RUDEZIRO").
QString EditionNameFromProgramPath(const QString& programPath);
// The edition name of the running program, taken from the name it was started
// by (a link or copy of the program keeps its own name), not from the file a
// link points at.
QString EditionName();
