#pragma once

#include <QString>

#include "foundation/Globals.h"

// Paths of multimedia files. The portable edition stores files of the
// multimedia folder in the "[#]" form: "[#]", blanks, and a path relative to
// the multimedia folder (UstawieniaGlobalne::PictureFolder), so the data and
// its folder can move together. Other stored paths (absolute paths, web
// addresses) are used as they stand.

// Kinds of files brought into the multimedia folder; with
// WersjaMobilnaDzielPliki each kind but monographs gets its own subfolder.
namespace MediaKind {
constexpr int Zdjecie = 10;        // "zdjecia/"
constexpr int Inne = 15;           // "inne/"
constexpr int ZdjecieGrupowe = 20; // "zdjeciagrupowe/"
constexpr int Download = 25;       // "download/"
constexpr int Zrodlo = 30;         // "zrodla/"
constexpr int Monografia = 40;     // the monograph folder beside the data file
} // namespace MediaKind

// The path to open for a stored path. Only the portable edition resolves the
// "[#]" form: below the multimedia folder, or below the configuration folder's
// "WWW/" for the category "WWW" (the website's own pictures). Anything else,
// and every path in the desktop edition, comes back unchanged.
QString ResolveMediaPath(const QString& stored, const QString& category = QString());

// Copies the file into the multimedia folder (portable edition) and gives its
// stored form, "[#] " and the path relative to the multimedia folder; empty
// when the file could not be placed. The target name is `newName` (taking the
// source's extension when it has none) or the source's own name. A file of
// that name with the same content is reused without copying; a different one
// keeps its name and the copy gets the first free " (1)" ... " (30)" name.
// With WersjaMobilnaZachowajStruktureFolderow, and unless `flat` is set, the
// source's folders (without the drive or root) are repeated below the kind's
// folder. Kind 40 (monographs) goes to "<data file without extension>_monografie/"
// and always replaces a file of the same name. Nothing is ever written
// outside the target folder: a new name that is not a plain file name gives
// an empty result.
QString MakeMediaPathRelative(const QString& source, bool flat, const QString& newName, int kind);

// True when the path names an existing file (not a folder); false for
// anything that cannot be tested.
bool FileExistsEx(const QString& path);

// The default person picture for the sex (1 male, 0 female, other unknown):
// "m2.png", "k2.png" or "n2.png" in the program folder's "RaportySzablony/".
QString GetAvatarPath(int plec);
