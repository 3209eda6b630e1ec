#pragma once

#include <QByteArray>
#include <QString>

#include "reports/ReportDocument.h"

// The RTF form of a report: the tree walked once into paragraphs, runs,
// tables (nested ones too, merged cells, borders, colours), pictures and
// page breaks; text outside plain ASCII as \uN escapes. The page header and
// footer blocks, when given, come first, footer before header, as the
// report canvas has always written them.
struct RtfPageBlocks
{
    QString header; // null: no header block
    QString footer; // null: no footer block
};

// The header block of the canvas: "{\headerr" with the text right aligned
// over a bottom rule.
QByteArray RtfHeaderBlock(const QString& text);
// The footer block: "{\footerr" with a one-row table, the text on the left
// and "Strona: " PAGE "/" NUMPAGES on the right.
QByteArray RtfFooterBlock(const QString& text);
// A header or footer text with each of the eighteen Polish letters written
// as \uN followed by the fallback "G", as the canvas's templates expect.
QByteArray RtfEscapePolish(const QString& text);

QByteArray WriteReportRtf(const ReportDocument& document, const RtfPageBlocks& blocks = {});
