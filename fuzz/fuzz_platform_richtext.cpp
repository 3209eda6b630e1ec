// Arbitrary bytes as a rich-text document file (monographs, chapters, page
// texts): the reader may refuse them but never crash, never reads a picture
// outside the document's folder, a document it took reads back from what
// it writes, and its HTML fragment writes its pictures only beside the
// fragment.

#include "FuzzSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>

#include "platform/RichTextDocument.h"
#include "platform/RichTextFile.h"

using orma::fuzz::check;

namespace {

QByteArray pngBytes(QRgb colour)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const orma::fuzz::Process& process = orma::fuzz::Process::get(true);
    // The document's folder holds one picture; another lies beside the folder.
    static const QString folder = [&] {
        const QString f = process.path(QStringLiteral("dokument"));
        QDir().mkpath(f + QStringLiteral("/wyjscie"));
        check(orma::fuzz::writeFile(f + QStringLiteral("/a.png"), pngBytes(qRgb(10, 20, 30))));
        check(orma::fuzz::writeFile(process.path(QStringLiteral("poza.png")), pngBytes(qRgb(200, 0, 0))));
        return f;
    }();
    const QByteArray bytes = orma::fuzz::bytesOf(data, size);
    const QString plik = folder + QStringLiteral("/tekst.rvf");
    check(orma::fuzz::writeFile(plik, bytes));

    QString html;
    QString error;
    check(ReadRichTextFile(plik, html, &error));
    (void)EmbedPictures(html, folder);

    QTextDocument doc;
    const RichTextReadResult read = ReadRichTextDocument(plik, doc);
    if (!read.ok())
        return 0;
    for (const QString& skipped : read.skippedPictures)
        check(!skipped.isEmpty());
    // The picture outside the folder never came in, whatever the file named.
    check(!RichTextDocumentBytes(doc).contains(pngBytes(qRgb(200, 0, 0)).toBase64()));

    // What is written reads back. (Not that it writes the same bytes again:
    // an empty document gains an empty paragraph at each pass through the
    // text engine, which is not this reader's to settle.)
    QTextDocument again;
    check(ReadRichTextBytes(RichTextDocumentBytes(doc), QString(), again).status == RichTextReadResult::Ok);

    HtmlFragmentResult fragment;
    const QString out = folder + QStringLiteral("/wyjscie/strona.html");
    if (ExportHtmlFragment(again, out, QStringLiteral("zdj"), fragment, &error)) {
        const QString inside = QFileInfo(out).absolutePath() + QLatin1Char('/');
        for (const QString& p : fragment.written)
            check(QFileInfo(p).absoluteFilePath().startsWith(inside));
    }
    for (const QString& name : QDir(folder + QStringLiteral("/wyjscie")).entryList(QDir::Files))
        QFile::remove(folder + QStringLiteral("/wyjscie/") + name);
    return 0;
}
