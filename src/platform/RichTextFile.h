#pragma once

#include <QString>

// Rich-text files (chapters, monographs, descriptions): the UTF-8 HTML of the
// rich-text component, pictures written into the text as data: addresses so
// that a file stands alone. Shared by the rich-text editor, the reports, the
// website and Ormaweb; the component itself reads the HTML.

// Reads a rich-text file; a byte-order mark is dropped. False (with the
// reason in *error) when the file cannot be read.
bool ReadRichTextFile(const QString& path, QString& html, QString* error = nullptr);

// Writes a rich-text file as UTF-8 through a temporary file beside it, so a
// failed write leaves the old file. Pictures that the HTML names as files are
// embedded first (EmbedPictures, relative to the file's folder).
bool WriteRichTextFile(const QString& path, const QString& html, QString* error = nullptr);

// Replaces the source of every <img> that names a readable picture file
// (absolute, or relative to baseFolder) by a data: address holding the
// file's bytes. Sources that are already data: or web addresses, and files
// that cannot be read, stay as they are.
QString EmbedPictures(const QString& html, const QString& baseFolder);
