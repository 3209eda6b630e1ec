/*
 * Turns a QTextDocument into the bytes of one self-contained HTML file and back, and exports its
 * body as a fragment with JPEG pictures beside it. On reading, embedded pictures become resources
 * named "picture:<n>" before the HTML is parsed; on writing, those names become data: addresses
 * again. Margins, background and the picture counter travel as user properties of the root frame,
 * so code that resets or replaces that frame's format must put them back. Reading checks the form
 * first and parses last, and a rejected input leaves the document empty.
 */
#include "platform/RichTextDocument.h"

#include "platform/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Where the page lives in the root frame's format (the document has no
// other place for it).
constexpr int kMarginLeft = QTextFormat::UserProperty + 1;
constexpr int kMarginTop = QTextFormat::UserProperty + 2;
constexpr int kMarginRight = QTextFormat::UserProperty + 3;
constexpr int kMarginBottom = QTextFormat::UserProperty + 4;
// Last picture number given out. An absent property reads as 0, so the first picture gets number
// 1.
constexpr int kPictureCounter = QTextFormat::UserProperty + 5;
constexpr int kBackgroundColour = QTextFormat::UserProperty + 6;
// The bytes are held apart from the frame's background brush, which has only the decoded image, so
// the file's own bytes can be written back.
constexpr int kBackgroundPicture = QTextFormat::UserProperty + 7;

const QString kPictureScheme = QStringLiteral("picture");

// Names the format by looking at the content; empty when no image reader recognises it. The other
// functions use this as their test for "is a picture", without decoding it, so damaged data behind
// a good header can still pass.
QByteArray pictureFormat(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

QString numberText(double v)
{
    return QString::number(v, 'g', 6);
}

// The picture held by the document under name: its bytes as stored, or a
// PNG of a picture handed over as an image.
QByteArray resourceBytes(const QTextDocument& doc, const QString& name)
{
    const QVariant res = doc.resource(QTextDocument::ImageResource, QUrl(name));
    // Bytes go out untouched, so a picture read from a file is not encoded anew at each save.
    if (res.userType() == QMetaType::QByteArray)
        return res.toByteArray();
    QImage image;
    if (res.userType() == QMetaType::QImage)
        image = res.value<QImage>();
    else if (res.userType() == QMetaType::QPixmap)
        image = res.value<QPixmap>().toImage();
    if (image.isNull())
        return {};
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

// A document's file may name any size for a picture. One that is no number,
// or whose canvas would be larger than a picture may be when it is read, is
// taken as no size (0): the picture is written at its own size, which was
// read under that same limit.
QSize shownSize(qreal width, qreal height)
{
    // Gives 0 for NaN, infinity, negative values and anything under 0.5, while 0.5 itself rounds
    // to 1. The upper bound keeps each side below 2^28, so width * height * 4 in the test below
    // stays under 2^58 and fits in qint64.
    const auto side = [](qreal v) {
        return std::isfinite(v) && v >= 0.5 && v <= std::numeric_limits<int>::max() / 8 ? qRound(v) : 0;
    };
    const QSize size(side(width), side(height));
    // The limit is in megabytes, and 0 means none. At a limit of 256, a canvas of 8192 x 8192 at 4
    // bytes a pixel is exactly 268435456 bytes and passes; one more row does not.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // The empty QSize has sides of -1, not 0, so the caller has to test for <= 0.
    if (limit > 0 && qint64(size.width()) * size.height() * 4 > limit)
        return {};
    return size;
}

// Decodes the picture for drawing, where resourceBytes keeps it encoded for storing. An unknown
// name or undecodable bytes give a null image.
QImage resourceImage(const QTextDocument& doc, const QString& name)
{
    const QVariant res = doc.resource(QTextDocument::ImageResource, QUrl(name));
    if (res.userType() == QMetaType::QImage)
        return res.value<QImage>();
    if (res.userType() == QMetaType::QPixmap)
        return res.value<QPixmap>().toImage();
    QImage image;
    if (res.userType() == QMetaType::QByteArray)
        image.loadFromData(res.toByteArray());
    return image;
}

// Numbers only grow while the root frame keeps its properties, so a new picture does not take the
// name of an earlier one. The format is a copy and has no effect until it is set back on the
// frame.
int takePictureNumber(QTextDocument& doc)
{
    QTextFrameFormat f = doc.rootFrame()->frameFormat();
    const int n = f.intProperty(kPictureCounter) + 1;
    f.setProperty(kPictureCounter, n);
    doc.rootFrame()->setFrameFormat(f);
    return n;
}

// Stores the bytes without a check; callers run pictureFormat on them first. With the counter at
// 6, the new name is "picture:7".
QString addPicture(QTextDocument& doc, const QByteArray& bytes)
{
    const QString name = kPictureScheme + QLatin1Char(':') + QString::number(takePictureNumber(doc));
    doc.addResource(QTextDocument::ImageResource, QUrl(name), bytes);
    return name;
}

// "a/../b" and links are resolved before the check, so no name can step
// out of the folder.
bool insideFolder(const QString& file, const QString& folder)
{
    // canonicalFilePath is empty for a path that does not exist, so a name without a file is
    // refused here as well.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalFile = QFileInfo(file).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalFile.isEmpty())
        return false;
    // The added slash keeps a sibling out: with the folder "/data/doc", the file
    // "/data/doc2/a.png" does not match.
    return canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

// Expects name before content, as RichTextDocumentBytes writes them, and takes the first match.
// The name goes into the pattern unescaped, so it must hold no characters special to regular
// expressions. An absent tag and an empty content both give an empty string.
QString metaContent(const QByteArray& head, const char* name)
{
    const QRegularExpression re(QStringLiteral(R"re(<meta\s+name="%1"\s+content="([^"]*)")re").arg(QLatin1String(name)),
                                QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromUtf8(head));
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

RichTextPage RichTextPageOf(const QTextDocument& doc)
{
    const QTextFrameFormat f = doc.rootFrame()->frameFormat();
    RichTextPage page;
    // One margin stands for all four, because SetRichTextPage sets them together. Without it, the
    // defaults of RichTextPage remain.
    if (f.hasProperty(kMarginLeft))
        page.marginsMm = QMarginsF(f.doubleProperty(kMarginLeft), f.doubleProperty(kMarginTop),
                                   f.doubleProperty(kMarginRight), f.doubleProperty(kMarginBottom));
    // The property comes before the brush: when a picture is tiled, the brush no longer tells the
    // colour. The brush serves documents whose colour was set on the frame directly.
    if (f.hasProperty(kBackgroundColour))
        page.background = f.colorProperty(kBackgroundColour);
    else if (f.background().style() == Qt::SolidPattern)
        page.background = f.background().color();
    page.backgroundPicture = f.property(kBackgroundPicture).toByteArray();
    return page;
}

void SetRichTextPage(QTextDocument& doc, const RichTextPage& page)
{
    // Starting from the present format keeps properties not touched here, the picture counter
    // among them.
    QTextFrameFormat f = doc.rootFrame()->frameFormat();
    f.setProperty(kMarginLeft, page.marginsMm.left());
    f.setProperty(kMarginTop, page.marginsMm.top());
    f.setProperty(kMarginRight, page.marginsMm.right());
    f.setProperty(kMarginBottom, page.marginsMm.bottom());
    if (page.background.isValid())
        f.setProperty(kBackgroundColour, page.background);
    else
        f.clearProperty(kBackgroundColour);
    // A picture that is no picture is not kept.
    QImage picture;
    // The picture is fully decoded here, a stricter test than pictureFormat. On success, the
    // decoded image also serves as the brush below.
    if (!page.backgroundPicture.isEmpty() && picture.loadFromData(page.backgroundPicture))
        f.setProperty(kBackgroundPicture, page.backgroundPicture);
    else
        f.clearProperty(kBackgroundPicture);
    // What the editor shows: the picture tiled, else the colour.
    if (!picture.isNull())
        f.setBackground(QBrush(picture));
    else if (page.background.isValid())
        f.setBackground(page.background);
    else
        f.clearBackground();
    doc.rootFrame()->setFrameFormat(f);
}

RichTextReadResult ReadRichTextDocument(const QString& path, QTextDocument& doc)
{
    // Emptied before the file is looked at, so after any failure the caller holds an empty
    // document with default margins and not the previous text.
    doc.clear();
    SetRichTextPage(doc, RichTextPage());
    RichTextReadResult result;
    QFile file(path);
    if (!file.exists()) {
        result.status = RichTextReadResult::Missing;
        return result;
    }
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        result.status = RichTextReadResult::Unreadable;
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, so the error is checked afterwards; otherwise a
    // partly read file would be parsed as a whole one.
    if (file.error() != QFileDevice::NoError) {
        result.status = RichTextReadResult::Unreadable;
        result.error = file.errorString();
        return result;
    }
    return ReadRichTextBytes(bytes, QFileInfo(path).absolutePath(), doc);
}

// Works in a fixed order: check the form, read the page from the head, swap pictures for short
// names, decode the rest as UTF-8, then parse. The page and counter are set last, since parsing
// resets the frame that holds them.
RichTextReadResult ReadRichTextBytes(const QByteArray& input, const QString& baseFolder, QTextDocument& doc)
{
    doc.clear();
    RichTextPage page;
    SetRichTextPage(doc, page);
    RichTextReadResult result;
    QByteArray bytes = input;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.mid(3);
    // Only our own form is read: text of HTML. An older binary document or
    // damaged bytes are told to the caller, never guessed at.
    qsizetype first = 0;
    // The cast to uchar keeps bytes above 127 from turning into negative character codes.
    while (first < bytes.size() && QChar::isSpace(uchar(bytes[first])))
        ++first;
    if (first == bytes.size())
        return result; // an empty document
    if (bytes[first] != '<' || bytes.contains('\0')) {
        result.status = RichTextReadResult::NotRichText;
        return result;
    }
    // The head: page margins and background.
    const qsizetype headEnd = bytes.indexOf("</head>");
    if (headEnd > 0) {
        const QByteArray head = bytes.left(headEnd);
        const QStringList m = metaContent(head, "page-margins-mm").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The four margins are taken together or not at all: "20 20 20" leaves the default of 20
        // mm on each side.
        if (m.size() == 4)
            page.marginsMm = QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());
        const QString bg = metaContent(head, "page-background");
        if (QColor::isValidColorName(bg))
            page.background = QColor::fromString(bg);
        const QString picture = metaContent(head, "page-background-picture");
        const qsizetype comma = picture.indexOf(QLatin1Char(','));
        // In "data:image/png;base64," the comma is at index 21, so the payload starts at 22. The
        // named image type is not used; the decoded bytes decide.
        if (picture.startsWith(QLatin1String("data:")) && comma > 0 &&
            picture.left(comma).endsWith(QLatin1String(";base64"))) {
            // This name hides the file's bytes inside the block; the picture loop further down
            // works on the outer ones.
            const QByteArray bytes = QByteArray::fromBase64(picture.mid(comma + 1).toLatin1());
            if (!pictureFormat(bytes).isEmpty())
                page.backgroundPicture = bytes;
            else
                result.skippedPictures << QStringLiteral("page-background-picture");
        }
    }

    // Pictures: the data: addresses are taken out of the text before it is
    // parsed, so the document holds each picture once, as its bytes.
    QByteArray html;
    html.reserve(bytes.size() / 4 + 1024);
    static const QByteArray srcKey = "src=\"";
    qsizetype pos = 0;
    // Each round copies the text up to and including the opening quote, then the new name or the
    // old address. pos stops on the closing quote, which goes out with the next piece. So
    // src="data:..." width="5" becomes src="picture:1" followed by the quote and width="5".
    while (true) {
        const qsizetype s = bytes.indexOf(srcKey, pos);
        if (s < 0)
            break;
        const qsizetype valueStart = s + srcKey.size();
        const qsizetype valueEnd = bytes.indexOf('"', valueStart);
        if (valueEnd < 0)
            break;
        html += bytes.mid(pos, valueStart - pos);
        // A view of the address, not a copy: the pictures are most of the file.
        const QByteArray value = QByteArray::fromRawData(bytes.constData() + valueStart, valueEnd - valueStart);
        QString name;
        if (value.startsWith("data:")) {
            const qsizetype comma = value.indexOf(',');
            QByteArray picture;
            if (comma > 0 && value.left(comma).endsWith(";base64"))
                picture = QByteArray::fromBase64(
                    QByteArray::fromRawData(value.constData() + comma + 1, value.size() - comma - 1));
            if (!pictureFormat(picture).isEmpty())
                name = addPicture(doc, picture);
            else
                result.skippedPictures << QStringLiteral("data:");
        } else {
            const QString src = QString::fromUtf8(value).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            const QUrl url(src);
            // A single letter before the colon is a drive, as in "C:/a.png", not a scheme.
            // Addresses with a longer scheme, such as web links, stay in the text and are not
            // reported as skipped.
            const bool local = url.scheme().isEmpty() || url.scheme().size() == 1;
            if (local && !src.isEmpty()) {
                QString file = QString(src).replace(QLatin1Char('\\'), QLatin1Char('/'));
                QByteArray picture;
                if (!baseFolder.isEmpty() && QFileInfo(file).isRelative()) {
                    file = QDir(baseFolder).filePath(file);
                    QFile f(file);
                    // The folder check comes before open, so a file outside baseFolder is not even
                    // opened.
                    if (insideFolder(file, baseFolder) && f.open(QIODevice::ReadOnly))
                        picture = f.readAll();
                }
                if (!pictureFormat(picture).isEmpty())
                    name = addPicture(doc, picture);
                else
                    result.skippedPictures << src;
            }
        }
        // A picture that was not taken in keeps its address in the HTML.
        if (name.isEmpty())
            html.append(value.constData(), value.size());
        else
            html += name.toUtf8();
        pos = valueEnd;
    }
    html += bytes.mid(pos);

    // The counter is kept across setHtml, which resets the root frame.
    const int counter = doc.rootFrame()->frameFormat().intProperty(kPictureCounter);
    // The text without its pictures must be UTF-8; damaged bytes are not
    // guessed at.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(html);
    if (utf8.hasError()) {
        // The pictures met so far no longer matter, as the whole input is rejected. In the cleared
        // document, RichTextPageOf falls back to the default margins.
        result.status = RichTextReadResult::NotRichText;
        result.skippedPictures.clear();
        doc.clear();
        return result;
    }
    doc.setHtml(text);
    SetRichTextPage(doc, page);
    QTextFrameFormat f = doc.rootFrame()->frameFormat();
    // Without the old count, the next picture added would be "picture:1" again and would replace
    // the one read from the file.
    f.setProperty(kPictureCounter, counter);
    doc.rootFrame()->setFrameFormat(f);
    // Loading alters the document, but it must not count as an edit by the user.
    doc.setModified(false);
    return result;
}

// The inverse of ReadRichTextBytes. A first pass over the HTML collects the pictures and their
// places, and a second joins text, head entries and base64 data in one buffer.
QByteArray RichTextDocumentBytes(const QTextDocument& doc)
{
    const QByteArray html = doc.toHtml().toUtf8();
    const RichTextPage page = RichTextPageOf(doc);
    QByteArray head = "<meta name=\"page-margins-mm\" content=\"" +
                      QStringLiteral("%1 %2 %3 %4")
                          .arg(numberText(page.marginsMm.left()), numberText(page.marginsMm.top()),
                               numberText(page.marginsMm.right()), numberText(page.marginsMm.bottom()))
                          .toUtf8() +
                      "\" />";
    if (page.background.isValid())
        head += "<meta name=\"page-background\" content=\"" + page.background.name().toUtf8() + "\" />";
    const QByteArray backgroundFormat = pictureFormat(page.backgroundPicture);
    if (!backgroundFormat.isEmpty())
        head += "<meta name=\"page-background-picture\" content=\"data:image/" + backgroundFormat + ";base64," +
                page.backgroundPicture.toBase64() + "\" />";

    // The pictures' bytes first, so the file is put together in one buffer
    // of the right size.
    static const QByteArray srcKey = "<img src=\"";
    // start and end are offsets into html around the address, without its quotes. The entries are
    // in ascending order, which the copying below relies on.
    struct Picture
    {
        qsizetype start, end;
        QByteArray format, bytes;
    };
    std::vector<Picture> pictures;
    qsizetype total = html.size() + head.size();
    for (qsizetype pos = 0;;) {
        const qsizetype s = html.indexOf(srcKey, pos);
        if (s < 0)
            break;
        const qsizetype valueStart = s + srcKey.size();
        const qsizetype valueEnd = html.indexOf('"', valueStart);
        if (valueEnd < 0)
            break;
        const QString name = QString::fromUtf8(html.constData() + valueStart, valueEnd - valueStart)
                                 .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        if (!name.startsWith(QLatin1String("data:"))) {
            QByteArray bytes = resourceBytes(doc, name);
            QByteArray format = pictureFormat(bytes);
            // An image without usable bytes is not listed, so its address is copied as it stands.
            if (!format.isEmpty()) {
                // Base64 turns 3 bytes into 4 characters, so 3000 bytes need 4000; the 32 allows
                // for the "data:image/...;base64," prefix. The sum only sizes the reservation, so
                // a small error costs no correctness.
                total += 32 + bytes.size() * 4 / 3;
                pictures.push_back({valueStart, valueEnd, std::move(format), std::move(bytes)});
            }
        }
        pos = valueEnd;
    }

    QByteArray out;
    out.reserve(total + 1024);
    qsizetype pos = 0;
    const qsizetype headAt = html.indexOf("<head>");
    // Copies html from pos up to to, and puts the page entries in when the stretch crosses the end
    // of "<head>" (6 characters). That happens once, because each later stretch starts beyond that
    // point.
    auto copyUpTo = [&](qsizetype to) {
        if (headAt >= 0 && pos <= headAt + 6 && to >= headAt + 6) {
            out.append(html.constData() + pos, headAt + 6 - pos);
            out += head;
            pos = headAt + 6;
        }
        out.append(html.constData() + pos, to - pos);
        pos = to;
    };
    for (const Picture& p : pictures) {
        copyUpTo(p.start);
        out += "data:image/";
        out += p.format;
        out += ";base64,";
        out += p.bytes.toBase64();
        // Jumps over the internal name, which the data: address has just replaced.
        pos = p.end;
    }
    copyUpTo(html.size());
    return out;
}

bool WriteRichTextDocument(const QString& path, const QTextDocument& doc, QString* error)
{
    return WriteFileAtomically(path, RichTextDocumentBytes(doc), error);
}

// The checked way in to addPicture for other code. Equal bytes added twice get two names and are
// stored twice.
QString AddRichTextPicture(QTextDocument& doc, const QByteArray& bytes)
{
    if (pictureFormat(bytes).isEmpty())
        return {};
    return addPicture(doc, bytes);
}

QString HtmlFragmentOfDocument(const QTextDocument& doc,
                               const std::function<QString(int number, const QImage& picture)>& place)
{
    // Addresses are changed and pictures removed in a clone, so the caller's document keeps its
    // own picture names.
    std::unique_ptr<QTextDocument> copy(doc.clone());

    // Every picture, in document order, before anything changes positions.
    struct Picture
    {
        int position;
        QTextImageFormat format;
    };
    std::vector<Picture> pictures;
    for (QTextBlock b = copy->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.charFormat().isImageFormat())
                continue;
            // Neighbouring pictures of equal format share one fragment, with one character for
            // each picture. A fragment of length 3 at position 10 gives pictures at 10, 11 and 12.
            for (int k = 0; k < frag.length(); ++k)
                pictures.push_back({frag.position() + k, frag.charFormat().toImageFormat()});
        }

    std::vector<int> leftOut;
    int n = 0;
    for (const Picture& p : pictures) {
        // Counts refused pictures too: if picture 2 is left out, the next is still 3.
        ++n;
        const QImage image = resourceImage(doc, p.format.name());
        // The shown size; a picture that names no size at all is written at
        // 300 x 300, one with a width or height of 0 at its own size.
        QSize size(300, 300);
        // An unset side reads as 0, so a picture with only a width of 120 falls back to its own
        // size, as does one that shownSize refuses.
        if (p.format.hasProperty(QTextFormat::ImageWidth) || p.format.hasProperty(QTextFormat::ImageHeight)) {
            size = shownSize(p.format.width(), p.format.height());
            if (size.width() <= 0 || size.height() <= 0)
                size = image.size();
        }
        QImage canvas;
        if (!image.isNull() && !size.isEmpty()) {
            canvas = QImage(size, QImage::Format_RGB32);
            // The canvas has no alpha channel, so transparent parts of the picture come out white.
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(QPoint(0, 0), size), image);
        }
        // place is called with a null image as well, which lets the caller record the failure
        // under the right number.
        const QString address = place(n, canvas);
        if (address.isEmpty()) {
            // The page must not point at a picture that is not there.
            leftOut.push_back(p.position);
            continue;
        }
        // A changed format moves no text, so the positions gathered earlier still hold. Removal
        // would shift them and therefore waits until after the loop.
        QTextCursor cursor(copy.get());
        cursor.setPosition(p.position);
        cursor.setPosition(p.position + 1, QTextCursor::KeepAnchor);
        QTextImageFormat f = p.format;
        f.setName(address);
        cursor.setCharFormat(f);
    }
    // Removes from the back to the front. With 4 and 9 to remove, taking 4 first would move the
    // other picture to 8.
    std::sort(leftOut.rbegin(), leftOut.rend());
    for (int position : leftOut) {
        QTextCursor cursor(copy.get());
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }

    // Only the body's content, so a page template can take it in.
    const QString html = copy->toHtml();
    qsizetype start = html.indexOf(QLatin1String("<body"));
    // The body tag carries attributes, so the content starts after its closing ">". Without a body
    // tag, the text is taken from the start.
    start = start < 0 ? 0 : html.indexOf(QLatin1Char('>'), start) + 1;
    qsizetype end = html.lastIndexOf(QLatin1String("</body>"));
    if (end < start)
        end = html.size();
    QString fragment = html.mid(start, end - start);
    while (fragment.startsWith(QLatin1Char('\n')))
        fragment.remove(0, 1);
    return fragment;
}

// Pictures are written during the walk over the document and the HTML last, so a false result can
// leave new pictures on disk. A failed picture does not make the result false; it is listed in
// result.failed. Only lastNumber is reset here: written and failed are appended to whatever the
// caller passes in.
bool ExportHtmlFragment(const QTextDocument& doc, const QString& htmlPath, const QString& prefix,
                        HtmlFragmentResult& result, QString* error)
{
    result.lastNumber = 0;
    const QString folder = QFileInfo(htmlPath).absolutePath();
    const QString fragment = HtmlFragmentOfDocument(doc, [&](int n, const QImage& picture) -> QString {
        result.lastNumber = n;
        const QString fileName = prefix + QLatin1Char('_') + QString::number(n) + QStringLiteral(".jpg");
        const QString filePath = QDir(folder).filePath(fileName);
        QSaveFile out(filePath);
        // The order matters: the target is replaced only by commit, after a complete write. If an
        // earlier step fails, the temporary file is dropped and a picture already there under that
        // name remains.
        if (picture.isNull() ||
            !(out.open(QIODevice::WriteOnly) && QImageWriter(&out, "JPEG").write(picture) && out.commit())) {
            result.failed << filePath;
            return QString();
        }
        result.written << filePath;
        return QStringLiteral("index.php?show=zdj&zoom=1&name=") + fileName;
    });
    return WriteFileAtomically(htmlPath, fragment.toUtf8(), error);
}

bool ConvertRichTextToHtml(const QString& rvfPath, const QString& htmlPath, const QString& prefix,
                           HtmlFragmentResult& result, QString* error)
{
    QTextDocument doc;
    const RichTextReadResult read = ReadRichTextDocument(rvfPath, doc);
    // A source file that does not exist counts as ok, so it is exported as an empty page.
    if (!read.ok()) {
        // NotRichText comes without an error text, so one naming the file is made here.
        if (error)
            *error = read.error.isEmpty() ? QStringLiteral("%1: not a rich-text document").arg(rvfPath) : read.error;
        return false;
    }
    return ExportHtmlFragment(doc, htmlPath, prefix, result, error);
}

QString MoveFileAside(const QString& path, QString* error)
{
    // n = 1 gives ".old" and n = 2 gives ".old2", up to ".old999".
    for (int n = 1; n < 1000; ++n) {
        const QString target = path + QStringLiteral(".old") + (n > 1 ? QString::number(n) : QString());
        if (QFileInfo::exists(target))
            continue;
        QFile file(path);
        // QFile::rename does not overwrite, so a target created since the check makes it fail and
        // no file is lost. A failure ends the search at once, without trying the next name.
        if (file.rename(target))
            return target;
        if (error)
            *error = file.errorString();
        return {};
    }
    if (error)
        *error = QStringLiteral("no free name");
    return {};
}
