#pragma once

#include <QString>

#include <vector>

class QTextDocument;

#include "reports/ReportDocument.h"

// Turns a rich-text piece (the UTF-8 HTML the rich-text component writes,
// pictures as data: addresses) into report blocks: paragraphs of runs keeping
// their fonts, sizes, colours and alignment, tables with merged cells, and
// pictures. The component's document is used here only, for this one piece.
std::vector<ReportBlock> ImportRichText(const QString& html);
// The same from a document already read (ReadRichTextDocument).
std::vector<ReportBlock> ImportRichText(const QTextDocument& doc);

// Reads a rich-text file (monograph, chapter, description) into report
// blocks; an unreadable file gives none, with the reason in error.
std::vector<ReportBlock> ImportRichTextFile(const QString& path, QString* error = nullptr);
