/*
 * Walks a QTextDocument's frame tree in document order and appends report blocks to a list. The
 * three entry points differ in how they get the document; the conversion itself is one recursive
 * walk from the root frame. Frames are flattened into the list they are met in, text blocks become
 * paragraphs and pictures, and a table becomes one block whose cells hold block lists of their
 * own, filled by the same functions. Nothing is kept between calls, and the resulting blocks hold
 * their own copies of text and picture bytes.
 */
#include "reports/RichTextImport.h"

#include "platform/RichTextDocument.h"
#include "platform/RichTextFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace {

int colourOf(const QBrush& brush)
{
    // A brush that was never set still reports black as its colour, so without this test unset
    // text and backgrounds would turn black.
    if (brush.style() == Qt::NoBrush)
        return kNoColour;
    // Drops the alpha byte: opaque red 0xFFFF0000 becomes 0xFF0000.
    return static_cast<int>(brush.color().rgb() & 0xFFFFFF);
}

ReportParaStyle::Align alignOf(Qt::Alignment a)
{
    // The alignment is a set of flags that may also hold vertical bits, so each horizontal flag is
    // tested by itself; none of the three set means left.
    if (a & Qt::AlignHCenter)
        return ReportParaStyle::Center;
    if (a & Qt::AlignRight)
        return ReportParaStyle::Right;
    if (a & Qt::AlignJustify)
        return ReportParaStyle::Justify;
    return ReportParaStyle::Left;
}

// The canvas paragraph style nearest to the block's alignment.
int paraStyleFor(const QTextBlockFormat& f)
{
    switch (alignOf(f.alignment())) {
    case ReportParaStyle::Center:
        return 1;
    case ReportParaStyle::Right:
        return 3;
    case ReportParaStyle::Justify:
        return 4;
    default:
        return 0;
    }
}

// Gives the named image as JPEG bytes and its pixel size in `size`. An image that cannot be found
// or decoded gives empty bytes and leaves `size` as it was.
QByteArray pictureBytes(QTextDocument& doc, const QString& name, QSize& size)
{
    const QVariant res = doc.resource(QTextDocument::ImageResource, QUrl(name));
    QImage image = res.value<QImage>();
    // The resource may be held as encoded bytes instead of an image; those are decoded here.
    if (image.isNull() && res.canConvert<QByteArray>())
        image.loadFromData(res.toByteArray());
    if (image.isNull())
        return {};
    size = image.size();
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "JPEG", 90);
    return out;
}

// Declared ahead because importTable and importFrame call each other for frames and tables nested
// to any depth.
void importFrame(QTextDocument& doc, QTextFrame* frame, std::vector<ReportBlock>& out);

// The canvas's text styles a run takes: RP_NORMAL, and RP_NORMAL_SUB, the
// raised one.
constexpr int kStylZwykly = 11;
constexpr int kStylIndeksGorny = 16;

// Appends one text block as one or more report blocks. A picture inside the text splits it: text,
// picture, text gives three blocks in that order, all with the same paragraph style.
void importBlock(QTextDocument& doc, const QTextBlock& block, std::vector<ReportBlock>& out)
{
    ReportBlock para;
    para.kind = ReportBlock::Paragraph;
    para.paraStyle = paraStyleFor(block.blockFormat());
    para.pageBreakBefore = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        const QTextCharFormat cf = frag.charFormat();
        if (cf.isImageFormat()) {
            const QTextImageFormat imf = cf.toImageFormat();
            QSize natural;
            const QByteArray bytes = pictureBytes(doc, imf.name(), natural);
            // A picture without bytes is passed over before the split, so the text around it stays
            // one paragraph.
            if (bytes.isEmpty())
                continue;
            if (!para.runs.empty()) {
                // Copied, not moved: para goes on collecting the text after the picture and needs
                // its style. The page break is cleared below so that it is not repeated there.
                out.push_back(para);
                para.runs.clear();
                para.pageBreakBefore = false;
            }
            ReportBlock pic;
            pic.kind = ReportBlock::Picture;
            pic.paraStyle = para.paraStyle;
            const int w = imf.width() > 0 ? qRound(imf.width()) : natural.width();
            // With no height given, the height follows the width in proportion: an 800 x 600 image
            // set 400 wide gets 600 * 400 / 800 = 300. A height given alone leaves the natural
            // width.
            const int h = imf.height() > 0
                              ? qRound(imf.height())
                              : (natural.width() > 0 ? natural.height() * w / natural.width() : natural.height());
            pic.picture = ReportPicture{bytes, w, h};
            out.push_back(std::move(pic));
            continue;
        }
        ReportRun run;
        run.text = frag.text();
        run.text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        // A raised text stays raised: the canvas's superscript style (the
        // chronicle's references to persons and unions among others), its
        // font, size and colour as the piece gives them.
        run.style = cf.verticalAlignment() == QTextCharFormat::AlignSuperScript ? kStylIndeksGorny : kStylZwykly;
        const QFont f = cf.font();
        run.font = f.family();
        // pointSizeF() is -1 for a font sized in pixels; such a run gets 10.
        run.size = f.pointSizeF() > 0 ? f.pointSizeF() : 10;
        run.bold = f.bold() ? 1 : 0;
        run.italic = f.italic() ? 1 : 0;
        run.underline = f.underline() ? 1 : 0;
        run.colour = colourOf(cf.foreground());
        if (cf.isAnchor() && !cf.anchorHref().isEmpty())
            run.link = cf.anchorHref();
        para.runs.push_back(std::move(run));
    }
    // A paragraph leaves here with at least one run, so an empty line is kept. A block that ends
    // in a picture, or holds nothing else, likewise adds a blank paragraph after it.
    if (para.runs.empty()) {
        ReportRun blank;
        blank.style = kStylZwykly;
        para.runs.push_back(blank);
    }
    out.push_back(std::move(para));
}

void importTable(QTextDocument& doc, QTextTable* table, std::vector<ReportBlock>& out)
{
    ReportBlock b;
    b.kind = ReportBlock::Table;
    b.table.emplace_back();
    ReportTable& t = b.table.front();
    const QTextTableFormat tf = table->format();
    t.headingRows = tf.headerRowCount();
    t.borderWidth = qRound(tf.border());
    t.cellBorderWidth = t.borderWidth;
    t.cellPadding = qRound(tf.cellPadding());
    t.background = colourOf(tf.background());
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell qc = table->cellAt(r, c);
            ReportCell& cell = t.cell(r, c);
            // For a position inside a merged cell cellAt() returns the merged cell, whose row and
            // column are its top-left. If one cell spans columns 0 and 1 of row 0, position (0, 1)
            // reports column 0, so it is marked covered and its content is imported only once, at
            // (0, 0).
            if (qc.row() != r || qc.column() != c) {
                cell.covered = true;
                continue;
            }
            cell.rowSpan = qc.rowSpan();
            cell.colSpan = qc.columnSpan();
            cell.background = colourOf(qc.format().background());
            for (auto it = qc.begin(); !it.atEnd(); ++it) {
                if (QTextFrame* child = it.currentFrame()) {
                    // A QTextTable is itself a QTextFrame, so the cast must come first; otherwise
                    // the table would be flattened into plain paragraphs.
                    if (auto* nested = qobject_cast<QTextTable*>(child))
                        importTable(doc, nested, cell.blocks);
                    else
                        importFrame(doc, child, cell.blocks);
                } else {
                    importBlock(doc, it.currentBlock(), cell.blocks);
                }
            }
        }
    }
    out.push_back(std::move(b));
}

void importFrame(QTextDocument& doc, QTextFrame* frame, std::vector<ReportBlock>& out)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child))
                importTable(doc, table, out);
            else
                importFrame(doc, child, out);
        } else {
            importBlock(doc, it.currentBlock(), out);
        }
    }
}

} // namespace

std::vector<ReportBlock> ImportRichText(const QString& html)
{
    std::vector<ReportBlock> out;
    if (html.trimmed().isEmpty())
        return out;
    QTextDocument doc;
    // Text the reader does not accept is parsed by Qt's own HTML import instead, so this overload
    // reports no error.
    if (!ReadRichTextBytes(html.toUtf8(), QString(), doc).ok())
        doc.setHtml(html);
    return ImportRichText(doc);
}

std::vector<ReportBlock> ImportRichText(const QTextDocument& doc)
{
    std::vector<ReportBlock> out;
    if (doc.isEmpty())
        return out;
    // The cast only satisfies the helpers' parameter type; they read blocks, formats and resources
    // and do not edit the text.
    importFrame(const_cast<QTextDocument&>(doc), doc.rootFrame(), out);
    return out;
}

std::vector<ReportBlock> ImportRichTextFile(const QString& path, QString* error)
{
    QTextDocument doc;
    const RichTextReadResult read = ReadRichTextDocument(path, doc);
    if (!read.ok()) {
        if (error)
            *error = read.status == RichTextReadResult::NotRichText
                         ? QCoreApplication::translate("ReportOutput", "%1: to nie jest dokument tekstowy programu")
                               .arg(path)
                         : read.error;
        return {};
    }
    // Tested apart from ok(), so a missing file gets a message of its own.
    if (read.status == RichTextReadResult::Missing) {
        if (error)
            *error = QCoreApplication::translate("ReportOutput", "brak pliku %1").arg(path);
        return {};
    }
    // An empty document also gives no blocks but leaves *error untouched, which is how a caller
    // tells it from a failure.
    return ImportRichText(doc);
}
