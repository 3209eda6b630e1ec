#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Joins PDF files page by page, in the order given, into one file at
// `target`: the pages of the first file, then those of the second, and so
// on. The first file gives the joined file its document information (title,
// creator, dates) and catalog; each page keeps its own resources (its fonts
// stay embedded as in its file).
//
// The target is written through a temporary file beside it and renamed over
// it at the end: on any failure (a file that cannot be read or is no PDF, a
// failed write) the old target is left as it was, false is returned and
// *error (when given) says what went wrong. The source files are not changed.
bool JoinPdfFiles(const QStringList& parts, const QString& target, QString* error = nullptr);

// The same for PDF documents held in memory (named "part 1", "part 2" … in
// messages).
bool JoinPdfDocuments(const QList<QByteArray>& parts, const QString& target, QString* error = nullptr);
