#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class KVBaza;
class ZG_Zdjecie;

// The files the records of a family database point to: bringing a chosen
// file into the multimedia folder, tidying the multimedia folder, and the
// group-photo pages of the list export.

// Brings a file the user (or an import) chose into the multimedia folder and
// returns the path to store in the record; empty when it could not be placed.
//  - The portable edition, for a kind other than -1, places it with
//    MakeMediaPathRelative (the "[#]" form) and nothing else happens.
//  - Mode -1 takes the settings PictureType and PictureFolder; any other mode
//    replaces the setting and the given folder the multimedia folder.
//  - Mode 1, an empty path or a folder that does not exist: the path as given.
//  - Mode 2 asks whether to copy the file; No keeps the path as given.
//  - The copy is named by the new base name (with the source's extension) or
//    the source's own name, in lower case; an identical file of that name is
//    reused, a different one makes the copy " (2)" ... " (30)" (an empty result
//    beyond that, without a message). A file already lying there is used as it
//    lies. A failed copy shows the error when asked and gives an empty text.
// A new base name that is not a plain file name can never place a file
// outside the folder: it fails like a copy that cannot be made.
QString AddPlikMultimedialny(const QString& zrodlo, bool plasko, int rodzaj, int tryb, const QString& folder,
                             const QString& nowaNazwa, bool pokazBlad);

// The files of the folder tree that DeleteUnusedPliki would delete, in the
// order found: with only-unused every file that no record of the database
// refers to, otherwise every file.
//
// What refers to a file: the file of every multimedia item, of every group
// photo and both scans of every citation, whether the record is visible or
// not, in whatever form the path is stored: absolute, the portable "[#]"
// form (resolved below the multimedia folder and below the folder being
// tidied, in any edition), relative (resolved below the folder being tidied,
// the multimedia folder, the data file's folder and the working folder),
// with "\" separators. Paths are compared after "." and ".." are resolved,
// and also as the real file behind links, without regard to letter case:
// data written on Windows names files without regard to case, and keeping a
// file too many is harmless while deleting one too many loses the user's
// data. The open data file and its monograph files are never listed.
QStringList FindUnusedPliki(const KVBaza& baza, const QString& folder, bool tylkoNieuzywane);

// Lists the files FindUnusedPliki gives, asks the user to confirm deleting
// them (the list shown in the question), deletes them on yes, and then
// removes the subfolders left empty (the folder itself stays). Files and
// folders that cannot be removed are left. Returns the number of files
// deleted (0 when the user said no or there was nothing to delete).
int DeleteUnusedPliki(const KVBaza& baza, const QString& folder, bool tylkoNieuzywane);

// Makes the HTML page of one group photo from the page template and the page width.
using GroupPhotoPageBuilder = std::function<QString(const ZG_Zdjecie&, const QString& szablon, int szerokosc)>;

// For every visible group photo, in list order, writes a JPEG copy of its
// picture as "zg/zg_<id>.jpg" and its page as "zg/zg_<n>.html" (n counts every
// photo from 1, hidden ones too) into the folder (ending with "/", its "zg/"
// made by the caller), and returns the HTML table of the photos, two to a
// row. A picture that cannot be read gets no copy; its page and cell are
// still written.
QString BuildZdjeciaGrupoweHtml(const KVBaza& baza, const QString& szablon, int szerokosc, const QString& folder,
                                const GroupPhotoPageBuilder& stronaZdjecia);
