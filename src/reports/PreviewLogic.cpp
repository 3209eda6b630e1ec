/*
 * Reads a zoom choice, picks the output format by extension, and draws rich-text chapters as PDF
 * pages. SaveRvfAsPdf opens a QSaveFile, has ChapterPdf import, lay out and paint the chapter,
 * calls Finish, and only then commits. A failure on the way cancels the save file, so the target
 * stays as it was. ChapterPdf keeps one writer and one painter for all its parts, made with the
 * first part that has pages.
 */
#include "reports/PreviewLogic.h"

#include "reports/ReportOutput.h"
#include "reports/RichTextImport.h"
#include "reports/RtfWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

PreviewLogic::Zoom PreviewLogic::ParseZoom(const QString& text)
{
    QString t = text.trimmed();
    if (t == QStringLiteral("Szerokość strony") || t == QLatin1String("Page width"))
        return {Zoom::PageWidth, 0};
    if (t == QStringLiteral("Cała strona") || t == QLatin1String("Whole page"))
        return {Zoom::WholePage, 0};
    // One "%" goes here and the second trim below takes a blank before it, so "50", "50%" and "50
    // %" all give 50.
    if (!t.isEmpty() && t.endsWith(QLatin1Char('%')))
        t.chop(1);
    bool ok = false;
    int value = t.trimmed().toInt(&ok);
    if (!ok)
        value = 0;
    // The refused number goes back with Invalid: "5" gives {Invalid, 5}, "abc" gives {Invalid, 0}.
    if (value < 10 || value > 500)
        return {Zoom::Invalid, value};
    return {Zoom::Percent, value};
}

PreviewLogic::SaveKind PreviewLogic::SaveKindOf(const QString& path)
{
    // Only what follows the last dot counts: "a.pdf.rtf" is Rtf, and a name without a dot is
    // Unsupported.
    const QString ext = QFileInfo(path).suffix().toUpper();
    if (ext == QLatin1String("RTF") || ext == QLatin1String("DOC"))
        return SaveKind::Rtf;
    if (ext == QLatin1String("PDF"))
        return SaveKind::Pdf;
    return SaveKind::Unsupported;
}

bool PreviewLogic::SaveDocument(const std::shared_ptr<const ReportDocument>& document, const QString& path,
                                const ReportPageTexts& texts, QString* error)
{
    switch (SaveKindOf(path)) {
    case SaveKind::Rtf:
        return WriteReportFile(path, WriteReportRtf(*document, RtfPageBlocks{texts.header, texts.footer}), error);
    case SaveKind::Pdf: {
        const ReportLayout layout(document, ReportPageSetup::a4(document->landscape));
        return WriteReportPdf(layout, texts, path, QString(), error);
    }
    // This way out returns false and leaves *error untouched.
    case SaveKind::Unsupported:
        break;
    }
    return false;
}

QString PreviewLogic::ChapterLabel(const QString& prefix, int chapter, int pageCount, int page)
{
    if (chapter == 0)
        return prefix;
    if (pageCount < 2)
        return prefix + QString::number(chapter);
    // With prefix "S. ", chapter 3 and page 2 of 5 the label is "S. 3.2"; were page 2 the only
    // one, it would be "S. 3".
    return prefix + QString::number(chapter) + QLatin1Char('.') + QString::number(page);
}

namespace {

ReportPageSetup chapterSetup(const PreviewLogic::ChapterOptions& o)
{
    ReportPageSetup setup = ReportPageSetup::a4(false);
    // Millimetres become points, 72 to the inch: 20 mm gives about 56.7. The other margins stay as
    // a4 sets them.
    setup.left = o.leftMarginMm * 72 / 25.4;
    setup.right = o.rightMarginMm * 72 / 25.4;
    return setup;
}

} // namespace

// The painter is declared after the writer it draws on, so it is destroyed first. Swapping the two
// would leave an active painter without its device.
struct PreviewLogic::ChapterPdf::Writer
{
    explicit Writer(QIODevice& device)
        : pdf(&device)
    {
        // 288 dots per inch are four to a point. The zero margins below make the writer's width
        // that of the whole page, which AddPart needs for its scale.
        pdf.setResolution(288);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    }
    QPdfWriter pdf;
    QPainter painter;
};

PreviewLogic::ChapterPdf::ChapterPdf(QIODevice& device)
    : m_device(device)
{
}

PreviewLogic::ChapterPdf::~ChapterPdf()
{
    // Ends a painter that Finish did not reach, as after a failed part. The device is held by
    // reference and must outlive this object.
    if (m_writer && m_writer->painter.isActive())
        m_writer->painter.end();
}

int PreviewLogic::ChapterPdf::AddPart(const QString& rvfPath, const ChapterOptions& o, QString* error)
{
    if (!QFileInfo::exists(rvfPath)) {
        if (error)
            *error = QCoreApplication::translate("ReportOutput", "brak pliku %1").arg(rvfPath);
        return -1;
    }
    auto doc = std::make_shared<ReportDocument>();
    QString readError;
    doc->blocks = ImportRichTextFile(rvfPath, &readError);
    if (!readError.isEmpty()) {
        if (error)
            *error = readError;
        return -1;
    }
    const ReportPageSetup setup = chapterSetup(o);
    const ReportLayout layout(doc, setup);
    if (layout.pageCount() == 0 || doc->blocks.empty())
        return 0;
    // Made only once a part has pages, because beginning to paint already writes to the device.
    // Later parts go on with the same pair.
    if (!m_writer) {
        m_writer = std::make_unique<Writer>(m_device);
        if (!m_writer->painter.begin(&m_writer->pdf)) {
            if (error)
                *error = m_device.errorString();
            return -1;
        }
    }
    QPdfWriter& writer = m_writer->pdf;
    QPainter& p = m_writer->painter;
    const double scale = writer.width() / setup.width;
    const double mm = 72 / 25.4;
    QFont font(QStringLiteral("Tahoma"));
    // A pixel size is in the units of the scaled painter, so the height measured here fits the
    // layout's coordinates directly.
    font.setPixelSize(8);
    const QFontMetricsF fm(font);
    const double textH = fm.height();
    const QRectF c = setup.contentRect();
    for (int j = 0; j < layout.pageCount(); ++j) {
        // Beginning the painter has opened the first page already. The count runs over all parts,
        // so a later part's first page also gets a new page.
        if (m_pages > 0)
            writer.newPage();
        ++m_pages;
        // Paired with restore below; without it the scale would multiply from page to page.
        p.save();
        p.scale(scale, scale);
        layout.paintPage(p, j);
        p.setFont(font);
        p.setPen(QPen(Qt::black, 0.75));
        if (o.withFooter) {
            // The label starts 14 mm above the page's bottom edge, and its line is drawn 1 mm
            // higher. The footer text shares this rectangle.
            const QRectF label(c.left(), setup.height - 15 * mm + 1 * mm, c.width(), textH);
            p.drawText(label, (o.labelCentred ? Qt::AlignHCenter : Qt::AlignRight) | Qt::TextWordWrap,
                       ChapterLabel(o.footerPrefix, o.chapter, layout.pageCount(), j + 1));
            if (!o.footerText.isEmpty())
                p.drawText(label, Qt::AlignLeft | Qt::TextWordWrap, o.footerText);
            p.drawLine(QLineF(c.left(), label.top() - 1 * mm, c.right(), label.top() - 1 * mm));
        }
        if (!o.headerText.isEmpty()) {
            // The header text stands right on its line, 15 mm below the page's top edge.
            const QRectF header(c.left(), 15 * mm - textH, c.width(), textH);
            p.drawText(header, (o.headerCentred ? Qt::AlignHCenter : Qt::AlignRight) | Qt::TextWordWrap, o.headerText);
            p.drawLine(QLineF(c.left(), 15 * mm, c.right(), 15 * mm));
        }
        p.restore();
    }
    return layout.pageCount();
}

bool PreviewLogic::ChapterPdf::Finish(QString* error)
{
    // Ending the painter completes the PDF, so a write failure can still show up here. With no
    // writer, or on a second call, there is nothing to end and the result is true.
    if (m_writer && m_writer->painter.isActive() && !m_writer->painter.end()) {
        if (error)
            *error = m_device.errorString();
        return false;
    }
    return true;
}

bool PreviewLogic::SaveRvfAsPdf(const QString& pdfPath, const QString& rvfPath, const ChapterOptions& o, QString* error)
{
    if (!QFileInfo::exists(rvfPath)) {
        if (error)
            *error = QCoreApplication::translate("ReportOutput", "brak pliku %1").arg(rvfPath);
        return false;
    }
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    int pages = 0;
    {
        ChapterPdf chapter(file);
        pages = chapter.AddPart(rvfPath, o, error);
        // After a failed part Finish is not called, so the reason in *error is kept.
        if (pages < 0 || !chapter.Finish(error)) {
            file.cancelWriting();
            return false;
        }
    }
    // A file with no pages writes nothing.
    if (pages == 0) {
        // This counts as success, yet a file already at pdfPath is left unchanged.
        file.cancelWriting();
        return true;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
