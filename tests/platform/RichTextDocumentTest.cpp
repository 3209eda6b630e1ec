/*
 * Covers rich text kept as an HTML file with its pictures embedded, and the export of such a
 * document to an HTML fragment with JPEG files beside it. A picture enters a QTextDocument as
 * encoded bytes under a name, and the image format in the text refers to that name. Writing
 * replaces the name with the data, reading turns data or a file from the document's folder back
 * into a resource, and exporting draws each picture at its shown size. The helpers build such
 * documents in memory and take them apart again for comparison. Each test works in a temporary
 * folder of its own.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <optional>
#include <utility>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include "platform/RichTextDocument.h"

namespace {

// Encodes a small picture in the given format. The size must be at least 2 by 2, or the black
// pixel would fall outside.
QByteArray pictureBytes(const QColor& colour, const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // One odd pixel makes the picture uneven, so a copy that is shifted, mirrored or merely filled
    // with the colour compares as different.
    image.setPixelColor(1, 1, Qt::black);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return out;
}

// A failed open is recorded as a fatal failure, but that leaves just this helper: the calling test
// runs on. The file is closed, and so flushed, on return.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives the same empty result for an empty file and for one that can't be opened.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects the image formats in document order, table cells included. A fragment is a run of one
// format, so neighbouring pictures with identical formats would count once; the tests that count
// pictures give them different names.
std::vector<QTextImageFormat> picturesOf(const QTextDocument& doc)
{
    std::vector<QTextImageFormat> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                out.push_back(it.fragment().charFormat().toImageFormat());
    return out;
}

// Looks up the bytes stored under the picture's name and decodes them. A name without a resource
// gives a null image.
QImage pictureOf(const QTextDocument& doc, const QTextImageFormat& f)
{
    QImage image;
    image.loadFromData(doc.resource(QTextDocument::ImageResource, QUrl(f.name())).toByteArray());
    return image;
}

// The document of the round trip: formats, a table with merged cells, a
// numbered list, a link, two pictures, a background and page margins.
void buildDocument(QTextDocument& doc, const QByteArray& png, const QByteArray& jpeg)
{
    QTextCursor c(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("Gruby "), bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    c.insertText(QStringLiteral("pochyły "), italic);
    QTextCharFormat over;
    over.setFontOverline(true);
    c.insertText(QStringLiteral("nadkreślony"), over);
    c.insertBlock();
    QTextTableFormat tf;
    tf.setBorder(1);
    QTextTable* table = c.insertTable(2, 3, tf);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Scalone"));
    // Joins the first two cells of the upper row: one row high, two columns wide. The lower row
    // keeps three cells, so cell (1, 2) can be checked for staying in place.
    table->mergeCells(0, 0, 1, 2);
    table->cellAt(1, 2).firstCursorPosition().insertText(QStringLiteral("Żółw"));
    // insertTable leaves the cursor in the first cell; without this move the list would land
    // inside the table.
    c.movePosition(QTextCursor::End);
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListDecimal);
    c.insertList(lf);
    c.insertText(QStringLiteral("pierwszy"));
    c.insertBlock();
    c.insertText(QStringLiteral("drugi"));
    // A plain block format takes the new paragraph out of the list, which must hold exactly two
    // items when read back.
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    QTextCharFormat link;
    link.setAnchor(true);
    // The ampersand needs escaping in HTML and the accented letter is not ASCII; both must survive
    // in the target.
    link.setAnchorHref(QStringLiteral("https://example.org/ród?a=1&b=2"));
    c.insertText(QStringLiteral("łącze"), link);
    // The empty format ends the link before the space.
    c.insertText(QStringLiteral(" "), QTextCharFormat());
    for (const QByteArray& bytes : {png, jpeg}) {
        QTextImageFormat f;
        f.setName(AddRichTextPicture(doc, bytes));
        // The shown size differs from the pixel sizes, 8 by 6 and 16 by 16, so mixing up the two
        // would be noticed.
        f.setWidth(40);
        f.setHeight(30);
        c.insertImage(f);
    }
    SetRichTextPage(
        doc, {QMarginsF(15, 25, 15, 25), QColor(QStringLiteral("#ffeecc")), pictureBytes(Qt::blue, {4, 4}, "PNG")});
}

} // namespace

// What is written comes back: text, formats, the merged cells, the list, the
// link target, the pictures' pixels, the background and margins; and a
// document read back writes the very same bytes.
TEST(RichTextDocument, RoundTripKeepsEverythingAndIsStable)
{
    QTemporaryDir dir;
    const QByteArray png = pictureBytes(Qt::red, {8, 6}, "PNG");
    const QByteArray jpeg = pictureBytes(Qt::green, {16, 16}, "JPEG");
    QTextDocument doc;
    buildDocument(doc, png, jpeg);
    const QString path = dir.filePath(QStringLiteral("7.rvf"));
    QString error;
    ASSERT_TRUE(WriteRichTextDocument(path, doc, &error)) << error.toStdString();
    // Kept as raw bytes, to check the form of the file and not just what the reader makes of it.
    const QByteArray first = readFile(path);
    EXPECT_TRUE(first.contains("<meta name=\"page-margins-mm\" content=\"15 25 15 25\" />"));
    EXPECT_TRUE(first.contains("data:image/png;base64,"));
    EXPECT_TRUE(first.contains("data:image/jpeg;base64,"));
    // A name that means something just inside a document in memory must not reach the file, where
    // nothing could resolve it.
    EXPECT_FALSE(first.contains("picture:"));

    QTextDocument back;
    const RichTextReadResult read = ReadRichTextDocument(path, back);
    ASSERT_EQ(read.status, RichTextReadResult::Ok);
    EXPECT_TRUE(read.skippedPictures.isEmpty());
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    const RichTextPage page = RichTextPageOf(back);
    EXPECT_EQ(page.marginsMm, QMarginsF(15, 25, 15, 25));
    EXPECT_EQ(page.background, QColor(QStringLiteral("#ffeecc")));
    // The background picture comes back byte for byte and is what the page shows.
    EXPECT_EQ(page.backgroundPicture, pictureBytes(Qt::blue, {4, 4}, "PNG"));
    EXPECT_EQ(back.rootFrame()->frameFormat().background().style(), Qt::TexturePattern);
    EXPECT_TRUE(first.contains("<meta name=\"page-background-picture\" content=\"data:image/png;base64,"));

    auto formatAt = [&](const QString& text) {
        // The found cursor stands behind the match, so charFormat gives the format of the last
        // matched character. That is why the searches leave out the trailing spaces.
        const QTextCursor found = back.find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        return found.charFormat();
    };
    EXPECT_EQ(formatAt(QStringLiteral("Gruby")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatAt(QStringLiteral("pochyły")).fontItalic());
    EXPECT_TRUE(formatAt(QStringLiteral("nadkreślony")).fontOverline());
    EXPECT_EQ(formatAt(QStringLiteral("łącze")).anchorHref(), QStringLiteral("https://example.org/ród?a=1&b=2"));

    const QTextCursor inTable = back.find(QStringLiteral("Scalone"));
    QTextTable* table = inTable.currentTable();
    // Stops here when there is no table, as the pointer is used next.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
    EXPECT_EQ(table->cellAt(1, 2).firstCursorPosition().block().text(), QStringLiteral("Żółw"));

    const QTextCursor inList = back.find(QStringLiteral("drugi"));
    ASSERT_NE(inList.currentList(), nullptr);
    EXPECT_EQ(inList.currentList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(inList.currentList()->count(), 2);

    const auto pictures = picturesOf(back);
    ASSERT_EQ(pictures.size(), 2u);
    QImage expectedPng, expectedJpeg;
    // JPEG loses detail, so the pictures read back are compared with the decoded source bytes, not
    // with the colours they were filled with.
    expectedPng.loadFromData(png);
    expectedJpeg.loadFromData(jpeg);
    EXPECT_EQ(pictureOf(back, pictures[0]), expectedPng);
    EXPECT_EQ(pictureOf(back, pictures[1]), expectedJpeg);
    // Equal bytes show that the JPEG was stored as it came and not encoded a second time, which
    // equal pixels alone would not prove.
    EXPECT_EQ(back.resource(QTextDocument::ImageResource, QUrl(pictures[1].name())).toByteArray(), jpeg);
    EXPECT_EQ(pictures[0].width(), 40);
    EXPECT_EQ(pictures[0].height(), 30);

    // The second round trip gives the same bytes as the first.
    const QByteArray second = RichTextDocumentBytes(back);
    QTextDocument again;
    // The folder is where pictures named by path would be looked up; here they are all embedded.
    ASSERT_EQ(ReadRichTextBytes(second, dir.path(), again).status, RichTextReadResult::Ok);
    // Both sides are written from documents that were themselves read: second from back, this one
    // from again.
    EXPECT_EQ(RichTextDocumentBytes(again), second);
    EXPECT_EQ(RichTextPageOf(again), page);
}

// Pictures named beside the document are read; nothing outside its folder
// is, and what is not read is named to the caller.
TEST(RichTextDocument, ReadsPicturesOnlyFromTheDocumentsFolder)
{
    QTemporaryDir dir;
    const QByteArray png = pictureBytes(Qt::blue, {4, 4}, "PNG");
    // The document lies one level down, so that poza.png can be in the temporary folder yet
    // outside the document's own.
    QDir(dir.path()).mkpath(QStringLiteral("doc/obrazy"));
    writeFile(dir.filePath(QStringLiteral("doc/obrazy/a.png")), png);
    writeFile(dir.filePath(QStringLiteral("poza.png")), png);
    // Inside the folder and named like a picture, but its content can't be decoded, so it must be
    // skipped as well.
    writeFile(dir.filePath(QStringLiteral("doc/tekst.png")), "nie obrazek");
    const QString path = dir.filePath(QStringLiteral("doc/m.rvf"));
    // Five pictures in turn: one in a subfolder, one reached by going up, the same one by absolute
    // path, one that is no picture, and one that does not exist.
    writeFile(path,
              QStringLiteral("<html><body><p><img src=\"obrazy/a.png\" /><img src=\"../poza.png\" />"
                             "<img src=\"%1\" /><img src=\"tekst.png\" /><img src=\"brak.png\" /></p></body></html>")
                  .arg(dir.filePath(QStringLiteral("poza.png")))
                  .toUtf8());
    QTextDocument doc;
    const RichTextReadResult read = ReadRichTextDocument(path, doc);
    ASSERT_EQ(read.status, RichTextReadResult::Ok);
    // Skipped names are reported in document order and spelled as in the source, whatever the
    // reason for skipping.
    EXPECT_EQ(read.skippedPictures,
              (QStringList{QStringLiteral("../poza.png"), dir.filePath(QStringLiteral("poza.png")),
                           QStringLiteral("tekst.png"), QStringLiteral("brak.png")}));
    const auto pictures = picturesOf(doc);
    // Skipped pictures keep their place in the text: all five are there, though one was loaded.
    ASSERT_EQ(pictures.size(), 5u);
    EXPECT_EQ(doc.resource(QTextDocument::ImageResource, QUrl(pictures[0].name())).toByteArray(), png);
    // Written back, the picture read from the folder is inside the file; the
    // names not read stay as they were.
    const QByteArray bytes = RichTextDocumentBytes(doc);
    EXPECT_TRUE(bytes.contains(QByteArray(QByteArray("data:image/png;base64,") + png.toBase64())));
    EXPECT_TRUE(bytes.contains("src=\"../poza.png\""));
    EXPECT_TRUE(bytes.contains("src=\"brak.png\""));
}

// A file that is not a document of this form is reported, not guessed at;
// a missing or empty one is an empty document.
TEST(RichTextDocument, ForeignFilesAreReported)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        RichTextReadResult::Status status;
    };
    // The first case names its length, 11, because a zero byte inside would otherwise end the text
    // early. In broken.rvf the byte C3 announces a two-byte letter but 28 can't continue one, so
    // it is not valid UTF-8. text.rvf is valid but has no markup. The last case starts with a byte
    // order mark.
    const Case cases[] = {
        {"binary.rvf", QByteArray("-8 1 0\n\x01\x02\x00\x03", 11), RichTextReadResult::NotRichText},
        {"text.rvf", "zwykly tekst", RichTextReadResult::NotRichText},
        {"broken.rvf", "<html>\xC3\x28</html>", RichTextReadResult::NotRichText},
        {"empty.rvf", "", RichTextReadResult::Ok},
        {"bom.rvf", "\xEF\xBB\xBF<p>\xC5\x81\xC4\x85ka</p>", RichTextReadResult::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeFile(path, c.bytes);
        QTextDocument doc;
        EXPECT_EQ(ReadRichTextDocument(path, doc).status, c.status);
        EXPECT_EQ(readFile(path), c.bytes); // never touched
    }
    QTextDocument doc;
    EXPECT_EQ(ReadRichTextDocument(dir.filePath(QStringLiteral("bom.rvf")), doc).status, RichTextReadResult::Ok);
    // The byte order mark is not part of the text.
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Łąka"));
    // The document still holds the text of the previous read; a missing file has its own status
    // and must also leave the document empty.
    EXPECT_EQ(ReadRichTextDocument(dir.filePath(QStringLiteral("brak.rvf")), doc).status, RichTextReadResult::Missing);
    EXPECT_TRUE(doc.isEmpty());

    // Moving aside takes the first free name.
    const QString old = dir.filePath(QStringLiteral("binary.rvf"));
    // Takes the first choice of name, so the move has to go on to ".old2".
    writeFile(old + QStringLiteral(".old"), "x");
    EXPECT_EQ(MoveFileAside(old), old + QStringLiteral(".old2"));
    EXPECT_FALSE(QFile::exists(old));
}

// The HTML fragment: pictures numbered from 1 beside the export at their
// shown size, addressed for the site's picture page, no frame elements; a
// second export numbers from 1 again; a picture that cannot be written is
// neither listed nor linked, and the caller is told.
TEST(RichTextDocument, HtmlFragmentWritesNumberedPictures)
{
    QTemporaryDir dir;
    QTextDocument doc;
    QTextCursor c(&doc);
    // Angle brackets and the ampersand in the text must come out as entities, or they would be
    // read as markup.
    c.insertText(QStringLiteral("Strona <główna> & więcej"));
    // A shown size; none named (300 x 300); another; a width of 0 (its own size).
    const std::optional<QSize> sizes[] = {QSize(20, 10), std::nullopt, QSize(7, 9), QSize(0, 5)};
    for (const std::optional<QSize>& s : sizes) {
        QTextImageFormat f;
        f.setName(AddRichTextPicture(doc, pictureBytes(Qt::yellow, {12, 8}, "PNG")));
        // Without a size the format has no width or height set at all, which is not the same as a
        // width of 0.
        if (s) {
            f.setWidth(s->width());
            f.setHeight(s->height());
        }
        c.insertImage(f);
    }
    const QString html = dir.filePath(QStringLiteral("strona.txt"));
    HtmlFragmentResult result;
    ASSERT_TRUE(ExportHtmlFragment(doc, html, QString(), result));
    // File names are the prefix, an underscore and the number; with an empty prefix they begin
    // with the underscore. They lie in the folder of the HTML file.
    EXPECT_EQ(result.written,
              (QStringList{dir.filePath(QStringLiteral("_1.jpg")), dir.filePath(QStringLiteral("_2.jpg")),
                           dir.filePath(QStringLiteral("_3.jpg")), dir.filePath(QStringLiteral("_4.jpg"))}));
    EXPECT_TRUE(result.failed.isEmpty());
    EXPECT_EQ(result.lastNumber, 4);
    // All four sources are 12 by 8. The first is enlarged to 20 by 10, the second gets the default
    // 300 by 300, the third its own 7 by 9. In the fourth the width of 0 discards the height of 5
    // too, leaving 12 by 8.
    const QSize expected[] = {{20, 10}, {300, 300}, {7, 9}, {12, 8}};
    for (int i = 0; i < 4; ++i) {
        // Loaded from the file, so this checks the pixels written and not the size named in the
        // HTML.
        QImage written(result.written[i]);
        EXPECT_EQ(written.size(), expected[i]) << i;
    }
    const QString text = QString::fromUtf8(readFile(html));
    // The opening tags are given without their closing bracket, so one with attributes is found
    // too.
    for (const char* element : {"<html", "<head", "<body", "</body>", "</html>", "<style"})
        EXPECT_FALSE(text.contains(QLatin1String(element), Qt::CaseInsensitive)) << element;
    EXPECT_TRUE(text.contains(QStringLiteral("&lt;główna&gt; &amp; więcej")));
    // The separators inside the address are written as entities, as an attribute value needs.
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(text.contains(QStringLiteral("src=\"index.php?show=zdj&amp;zoom=1&amp;name=_%1.jpg\"").arg(n)));

    // A size the file may name but no picture can be shown at (no number,
    // beyond any int, a canvas of gigabytes) is written at the picture's own.
    {
        const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
        const qreal inf = std::numeric_limits<qreal>::infinity();
        // One unusable side is enough to drop both: 20 by -1e78 does not keep its 20. 40000 by
        // 40000 fits an int per side but makes 1.6 billion pixels, over 6 GB at four bytes each.
        // Converting NaN or such large values to int is undefined in C++, so they must be ruled
        // out before any conversion.
        const std::pair<qreal, qreal> absurd[] = {{1.07778e78, 20}, {20, -1e78},    {nan, 10},
                                                  {inf, inf},       {40000, 40000}, {-3, 7}};
        QTextDocument odd;
        QTextCursor oc(&odd);
        for (const auto& [w, h] : absurd) {
            QTextImageFormat f;
            f.setName(AddRichTextPicture(odd, pictureBytes(Qt::yellow, {12, 8}, "PNG")));
            f.setWidth(w);
            f.setHeight(h);
            oc.insertImage(f);
        }
        HtmlFragmentResult oddResult;
        ASSERT_TRUE(
            ExportHtmlFragment(odd, dir.filePath(QStringLiteral("dziwne.txt")), QStringLiteral("d"), oddResult));
        // Checked before the loop, since an odd size must not cost a picture its place in the
        // list.
        ASSERT_EQ(oddResult.written.size(), std::size(absurd));
        for (int i = 0; i < oddResult.written.size(); ++i)
            EXPECT_EQ(QImage(oddResult.written[i]).size(), QSize(12, 8)) << i;
    }

    // Again from 1, with a prefix; the caller's list grows by four.
    QStringList listed = result.written;
    HtmlFragmentResult second;
    // Writes the same HTML file again; the new prefix keeps the pictures of the first export from
    // being overwritten.
    ASSERT_TRUE(ExportHtmlFragment(doc, html, QStringLiteral("start_pl"), second));
    listed << second.written;
    EXPECT_EQ(listed.size(), 8);
    EXPECT_EQ(second.written.front(), dir.filePath(QStringLiteral("start_pl_1.jpg")));

    // A picture that cannot be drawn is left out of both.
    QTextDocument broken;
    QTextCursor b(&broken);
    QTextImageFormat missing;
    // A name under which this document holds no picture.
    missing.setName(QStringLiteral("picture:99"));
    b.insertImage(missing);
    QTextImageFormat good;
    good.setName(AddRichTextPicture(broken, pictureBytes(Qt::cyan, {5, 5}, "PNG")));
    b.insertImage(good);
    HtmlFragmentResult third;
    ASSERT_TRUE(ExportHtmlFragment(broken, html, QString(), third));
    // The failed picture uses up its number, so the good one after it becomes _2. The first export
    // left a _1.jpg in this folder, which is why the lists and the text are checked and not
    // whether the file exists.
    EXPECT_EQ(third.failed, QStringList{dir.filePath(QStringLiteral("_1.jpg"))});
    EXPECT_EQ(third.written, QStringList{dir.filePath(QStringLiteral("_2.jpg"))});
    const QString brokenText = QString::fromUtf8(readFile(html));
    EXPECT_FALSE(brokenText.contains(QStringLiteral("name=_1.jpg")));
    EXPECT_TRUE(brokenText.contains(QStringLiteral("name=_2.jpg")));

    // The conversion without a window reads the document file first.
    const QString rvf = dir.filePath(QStringLiteral("strona.rvf"));
    ASSERT_TRUE(WriteRichTextDocument(rvf, doc));
    HtmlFragmentResult converted;
    ASSERT_TRUE(
        ConvertRichTextToHtml(rvf, dir.filePath(QStringLiteral("strona2.txt")), QStringLiteral("p"), converted));
    // The pictures now come from the data embedded in the file, so all four must have survived
    // writing and reading.
    EXPECT_EQ(converted.written.size(), 4);
    QString error;
    // Two bytes, the first of them zero, hence the explicit length.
    writeFile(dir.filePath(QStringLiteral("obcy.rvf")), QByteArray("\x00\x01", 2));
    // A file that is not rich text makes the conversion fail with a message and not produce an
    // empty page.
    EXPECT_FALSE(ConvertRichTextToHtml(dir.filePath(QStringLiteral("obcy.rvf")), html, QString(), converted, &error));
    EXPECT_FALSE(error.isEmpty());
}
