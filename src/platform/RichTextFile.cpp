/*
 * Loads and saves HTML text, turning pictures named as files into data: addresses on the way out.
 * Writing passes the HTML through EmbedPictures, with the target's own folder as base, and then
 * hands the UTF-8 bytes to the atomic writer. Reading only drops a byte-order mark and decodes, so
 * embedded pictures come back as they were stored.
 */
#include "platform/RichTextFile.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Goes by the file name's suffix alone, in any case; empty means the type is not embedded.
QString mimeOf(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (ext == QLatin1String("gif"))
        return QStringLiteral("image/gif");
    if (ext == QLatin1String("bmp"))
        return QStringLiteral("image/bmp");
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    return {};
}

} // namespace

bool ReadRichTextFile(const QString& path, QString& html, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    html = QString::fromUtf8(bytes);
    return true;
}

bool WriteRichTextFile(const QString& path, const QString& html, QString* error)
{
    const QString embedded = EmbedPictures(html, QFileInfo(path).absolutePath());
    return WriteFileAtomically(path, embedded.toUtf8(), error);
}

QString EmbedPictures(const QString& html, const QString& baseFolder)
{
    // Three groups split the tag around the address, so only group 2 is replaced. Only a src in
    // double quotes matches.
    static const QRegularExpression img(QStringLiteral(R"((<img\b[^>]*?\bsrc\s*=\s*")([^"]*)("))"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype last = 0;
    auto it = img.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString src = m.captured(2);
        QString replacement = src;
        if (!src.startsWith(QLatin1String("data:"), Qt::CaseInsensitive) && !src.contains(QLatin1String("://"))) {
            QString file = src;
            if (file.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
                file = QUrl(file).toLocalFile();
            file.replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (QFileInfo(file).isRelative())
                file = QDir(baseFolder).filePath(file);
            const QString mime = mimeOf(file);
            QFile f(file);
            // An unlisted suffix stops here before the file is opened, and the source stays
            // unchanged.
            if (!mime.isEmpty() && f.open(QIODevice::ReadOnly))
                replacement = QStringLiteral("data:") + mime + QStringLiteral(";base64,") +
                              QString::fromLatin1(f.readAll().toBase64());
        }
        // For <img src="a.png">, group 2 spans 10 to 15: the first 10 characters are copied, then
        // the replacement, and copying resumes at 15.
        out += html.mid(last, m.capturedStart(2) - last);
        out += replacement;
        last = m.capturedEnd(2);
    }
    out += html.mid(last);
    return out;
}
