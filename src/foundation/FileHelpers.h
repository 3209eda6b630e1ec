#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <functional>

// File and folder helpers shared by the whole program. Folder arguments end
// with "/" ("\" from files written on Windows is accepted). None of them
// throws: failures come back through the result.

// Writes the text as lines, each ended by CR LF (the text is split at CR LF,
// LF or CR), replacing the file through a temporary file and a rename. With
// the ANSI flag in the ANSI code page (Windows-1250) without a byte-order
// mark, else in UTF-8 beginning with its byte-order mark. False, with the old
// file untouched, when the file cannot be written.
bool WriteTextFile(const QString& text, const QString& path, bool ansi);
// The bytes WriteTextFile writes.
QByteArray TextFileBytes(const QString& text, bool ansi);
// The UTF-8 bytes of TextFileBytes for the parts' concatenation, handed to
// `out` a part at a time, so that a page of hundreds of megabytes is never
// held whole as bytes. The parts meet between whole characters. Stops at the
// first false from `out` and returns false.
bool TextFileBytesInParts(const QStringList& parts, const std::function<bool(const QByteArray&)>& out);
// The same for a text whose parts are already UTF-8 (the parts meet between
// whole characters): only the line ends are mended, and the bytes reach
// `out` about a megabyte at a time however small the parts are.
bool Utf8TextFileBytesInParts(const QByteArrayList& parts, const std::function<bool(const QByteArray&)>& out);

// The last part of a "/" path.
QString FileNameOf(const QString& path);
// The extension of a file name with its dot ("" when the name has none).
QString FileExtensionOf(const QString& fileName);
// "name.ext" -> "name (n).ext"; a name without an extension gets the number
// at its end.
QString NumberedFileName(const QString& fileName, int n);
// Files that open in a viewer or player of their own and run nothing
// (documents, pictures, sound and film), by extension.
bool IsViewableDocument(const QString& path);
// A name that stays inside the folder it is put in: no separator, not "." or "..".
bool IsPlainFileName(const QString& name);
// True only when both are readable files with the same bytes. Two files of
// one size are not taken for one another: a different picture that happens
// to have the size of an existing one must not be silently dropped.
bool SameFileContent(const QString& a, const QString& b);

// Copies the file (through a temporary file beside the target and a rename);
// with the flag an existing target makes the copy fail. True on success.
bool CopyFileTo(const QString& source, const QString& target, bool failIfExists);

// True only when the file existed and was deleted.
bool DeleteFileIfExists(const QString& path);

// Removes the folder's subfolders, deepest first. Files are never deleted, so
// a subfolder that still holds files stays; links to folders are left alone.
void RemoveSubfolders(const QString& folder);

// Counts the entries of the folder that match the mask ("*.*", "*.rvf",
// "os*.html"; letter case ignored) and are not folders, appending their full
// paths (with their real letter case) to the list when one is given; then searches the
// subfolders whose names match the same mask (so "*.*" searches the whole
// tree). Links to folders are not followed.
void FindFilesRecursive(const QString& folder, QStringList* list, const QString& mask, int& counter);

// The Windows file-mask match: the wildcard match of foundation/Wildcard.h,
// except that a mask ending in ".*" also matches a name without a dot ("*.*"
// matches all).
bool MatchesFileMask(const QString& name, const QString& mask);
