#pragma once

#include <QString>

#include <memory>

class QIODevice;

#include "reports/ReportDocument.h"
#include "reports/ReportLayout.h"

// What the print preview does that needs no window: reading the zoom box,
// choosing the output by the file's extension, writing the document, and
// turning a chapter file into a PDF book chapter.
namespace PreviewLogic {

struct Zoom
{
    enum Kind { Percent, PageWidth, WholePage, Invalid };
    Kind kind = Invalid;
    int percent = 0;
};
// "Szerokość strony"/"Page width", "Cała strona"/"Whole page", or a percent
// 10..500 with or without "%"; anything else (letters count as 0) is Invalid.
Zoom ParseZoom(const QString& text);

enum class SaveKind { Rtf, Pdf, Unsupported };
// By the extension, in any letter case: .rtf and .doc receive RTF, .pdf PDF.
SaveKind SaveKindOf(const QString& path);

// Writes the document under path as its extension asks (RTF with the canvas's
// page header and footer blocks). False with the reason in *error when the
// file cannot be written; an unsupported extension writes nothing.
bool SaveDocument(const std::shared_ptr<const ReportDocument>& document, const QString& path,
                  const ReportPageTexts& texts, QString* error);

// The footer label of page `page` (1-based) of a chapter of pageCount pages:
// the prefix alone for chapter 0, the prefix and the chapter number for a
// chapter of one page, else the prefix, the chapter, "." and the page.
QString ChapterLabel(const QString& prefix, int chapter, int pageCount, int page);

struct ChapterOptions
{
    int chapter = 0;
    bool withFooter = true;
    QString footerPrefix;
    QString headerText;
    QString footerText; // the preview's footer text, left aligned beside the label
    int leftMarginMm = 20;
    int rightMarginMm = 20;
    bool headerCentred = false;
    bool labelCentred = false;
};
// Several chapter files rendered one after another into one A4 portrait PDF,
// each on new pages with its own header and labels, so the fonts go into
// the file once. The pages are written to the device as they are drawn;
// only the part being rendered is held.
class ChapterPdf
{
public:
    explicit ChapterPdf(QIODevice& device);
    ~ChapterPdf();
    ChapterPdf(const ChapterPdf&) = delete;
    ChapterPdf& operator=(const ChapterPdf&) = delete;

    // Renders the file's pages; the number of pages it took (0 for a file
    // without pages), or -1 with the reason when the file cannot be read.
    int AddPart(const QString& rvfPath, const ChapterOptions& options, QString* error);
    // Ends the file; false when the device failed. Nothing is written when
    // no part had pages.
    bool Finish(QString* error);
    int PageCount() const { return m_pages; }

private:
    struct Writer;
    QIODevice& m_device;
    std::unique_ptr<Writer> m_writer;
    int m_pages = 0;
};

// Renders a rich-text file as an A4 portrait PDF chapter. A file with no
// pages writes nothing. False (with the reason) when the file cannot be
// read or the PDF cannot be written.
bool SaveRvfAsPdf(const QString& pdfPath, const QString& rvfPath, const ChapterOptions& options, QString* error);

} // namespace PreviewLogic
