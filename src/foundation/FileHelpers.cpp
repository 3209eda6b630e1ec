#include "foundation/FileHelpers.h"

#include "foundation/Wildcard.h"

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>

namespace {

// Every line ended by CR LF: CR LF, LF and CR all end a line, and a text
// ending with a line break has no further, empty line.
QString withCrLf(const QString& text)
{
    QString body;
    body.reserve(text.size() + text.size() / 16 + 2);
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        body += QStringView(text).mid(start, i - start);
        body += QLatin1String("\r\n");
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n) {
        body += QStringView(text).mid(start);
        body += QLatin1String("\r\n");
    }
    return body;
}

// The same in UTF-8 bytes, where CR and LF are single bytes that no other
// sign's encoding contains, for a text that may come in parts: what crosses
// a part's end is kept (a CR whose LF may begin the next part, and whether
// the last line has signs, which then get their line end at the finish).
class CrLfBytes
{
public:
    void append(const QByteArray& text, QByteArray& out)
    {
        const char* const begin = text.constData();
        const qsizetype n = text.size();
        if (n == 0)
            return;
        qsizetype start = m_poCr && begin[0] == '\n' ? 1 : 0;
        m_poCr = false;
        for (qsizetype i = start; i < n; ++i) {
            const char c = begin[i];
            if (c != '\r' && c != '\n')
                continue;
            out.append(begin + start, i - start);
            out.append("\r\n", 2);
            m_resztaLinii = false;
            if (c == '\r' && i + 1 < n && begin[i + 1] == '\n')
                ++i;
            else if (c == '\r' && i + 1 == n)
                m_poCr = true;
            start = i + 1;
        }
        if (start < n) {
            out.append(begin + start, n - start);
            m_resztaLinii = true;
        }
    }
    void finish(QByteArray& out)
    {
        if (m_resztaLinii)
            out.append("\r\n", 2);
        m_resztaLinii = false;
    }

private:
    bool m_poCr = false;
    bool m_resztaLinii = false;
};

} // namespace

QByteArray TextFileBytes(const QString& text, bool ansi)
{
    if (ansi)
        return ToAnsi(withCrLf(text));
    // UTF-8 with a byte-order mark, encoded once and the line ends mended in
    // the bytes: the website writes every page this way.
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(3 + utf8.size() + utf8.size() / 16 + 2);
    bytes.append("\xEF\xBB\xBF", 3);
    CrLfBytes crlf;
    crlf.append(utf8, bytes);
    crlf.finish(bytes);
    return bytes;
}

bool TextFileBytesInParts(const QStringList& parts, const std::function<bool(const QByteArray&)>& out)
{
    if (!out(QByteArray("\xEF\xBB\xBF", 3)))
        return false;
    // A part is encoded a slice at a time: a page of a hundred megabytes
    // as one part would otherwise be held once more in UTF-8 and once more
    // with its line ends mended. A slice never ends between the two halves
    // of a surrogate pair, so the bytes are those of the whole part.
    constexpr qsizetype kPlaster = qsizetype(1) << 20;
    CrLfBytes crlf;
    for (const QString& part : parts) {
        for (qsizetype od = 0; od < part.size();) {
            qsizetype dlugosc = std::min(kPlaster, part.size() - od);
            if (od + dlugosc < part.size() && part[od + dlugosc - 1].isHighSurrogate() && dlugosc > 1)
                --dlugosc;
            const QByteArray utf8 = QStringView(part).mid(od, dlugosc).toUtf8();
            od += dlugosc;
            QByteArray bytes;
            bytes.reserve(utf8.size() + utf8.size() / 16 + 2);
            crlf.append(utf8, bytes);
            if (!bytes.isEmpty() && !out(bytes))
                return false;
        }
    }
    QByteArray end;
    crlf.finish(end);
    return end.isEmpty() || out(end);
}

bool Utf8TextFileBytesInParts(const QByteArrayList& parts, const std::function<bool(const QByteArray&)>& out)
{
    if (!out(QByteArray("\xEF\xBB\xBF", 3)))
        return false;
    constexpr qsizetype kPlaster = qsizetype(1) << 20;
    CrLfBytes crlf;
    QByteArray bytes;
    bytes.reserve(kPlaster + kPlaster / 8);
    for (const QByteArray& part : parts) {
        crlf.append(part, bytes);
        if (bytes.size() >= kPlaster) {
            if (!out(bytes))
                return false;
            bytes.resize(0);
        }
    }
    crlf.finish(bytes);
    return bytes.isEmpty() || out(bytes);
}

bool WriteTextFile(const QString& text, const QString& path, bool ansi)
{
    return WriteFileAtomically(NormalizePath(path), TextFileBytes(text, ansi));
}

bool IsViewableDocument(const QString& path)
{
    static const QSet<QString> kinds = {
        QStringLiteral("pdf"),  QStringLiteral("txt"),  QStringLiteral("rtf"),  QStringLiteral("doc"),
        QStringLiteral("docx"), QStringLiteral("odt"),  QStringLiteral("ods"),  QStringLiteral("xls"),
        QStringLiteral("xlsx"), QStringLiteral("csv"),  QStringLiteral("htm"),  QStringLiteral("html"),
        QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),  QStringLiteral("gif"),
        QStringLiteral("bmp"),  QStringLiteral("tif"),  QStringLiteral("tiff"), QStringLiteral("svg"),
        QStringLiteral("mp3"),  QStringLiteral("wav"),  QStringLiteral("ogg"),  QStringLiteral("flac"),
        QStringLiteral("mp4"),  QStringLiteral("avi"),  QStringLiteral("mkv"),  QStringLiteral("mov"),
        QStringLiteral("webm"),
    };
    return kinds.contains(QFileInfo(path).suffix().toLower());
}

bool IsPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString FileExtensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot);
}

QString FileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString NumberedFileName(const QString& fileName, int n)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString number = QStringLiteral(" (%1)").arg(n);
    if (dot < 0)
        return fileName + number;
    return fileName.left(dot) + number + fileName.mid(dot);
}

bool SameFileContent(const QString& a, const QString& b)
{
    const QFileInfo ia(a);
    const QFileInfo ib(b);
    if (!ia.isFile() || !ib.isFile() || ia.size() != ib.size())
        return false;
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunk = 1 << 16;
    while (true) {
        const QByteArray ba = fa.read(chunk);
        const QByteArray bb = fb.read(chunk);
        if (ba != bb)
            return false;
        if (ba.isEmpty())
            return !fa.error() && !fb.error() && fa.atEnd() && fb.atEnd();
    }
}

bool CopyFileTo(const QString& source, const QString& target, bool failIfExists)
{
    const QString from = NormalizePath(source);
    const QString to = NormalizePath(target);
    if (!QFileInfo(from).isFile())
        return false;
    if (failIfExists && QFileInfo::exists(to))
        return false;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (true) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0) {
            out.cancelWriting();
            break;
        }
        if (got == 0)
            break;
        if (out.write(buffer.constData(), got) != got) {
            out.cancelWriting();
            break;
        }
    }
    return out.commit();
}

bool DeleteFileIfExists(const QString& path)
{
    const QString p = NormalizePath(path);
    const QFileInfo info(p);
    if (!(info.isFile() || info.isSymLink()) || info.isDir())
        return false;
    return QFile::remove(p);
}

namespace {

QFileInfoList entriesOf(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Unsorted);
}

bool isRealFolder(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

} // namespace

bool MatchesFileMask(const QString& name, const QString& mask)
{
    if (MatchesWildcardPattern(name, mask))
        return true;
    if (mask.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.')))
        return MatchesWildcardPattern(name, QStringView(mask).left(mask.size() - 2));
    return false;
}

void RemoveSubfolders(const QString& folder)
{
    const QString base = IncludeTrailingSlash(NormalizePath(folder));
    if (base.isEmpty())
        return;
    for (const QFileInfo& info : entriesOf(base)) {
        if (!isRealFolder(info))
            continue;
        const QString sub = base + info.fileName() + QLatin1Char('/');
        RemoveSubfolders(sub);
        QDir().rmdir(sub); // fails, unreported, while files remain
    }
}

void FindFilesRecursive(const QString& folder, QStringList* list, const QString& mask, int& counter)
{
    const QString base = IncludeTrailingSlash(NormalizePath(folder));
    if (base.isEmpty())
        return;
    const QFileInfoList entries = entriesOf(base);
    int found = 0;
    for (const QFileInfo& info : entries) {
        if (info.isDir() || !MatchesFileMask(info.fileName(), mask))
            continue;
        ++found;
        // Real names: file names are case-sensitive here, so a lower-cased
        // path could name another file or none. Callers compare as they need.
        if (list)
            list->append(base + info.fileName());
    }
    counter += found;
    for (const QFileInfo& info : entries) {
        if (isRealFolder(info) && MatchesFileMask(info.fileName(), mask))
            FindFilesRecursive(base + info.fileName() + QLatin1Char('/'), list, mask, counter);
    }
}
