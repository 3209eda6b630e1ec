#include "shell/BackupArchive.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {
struct ArchiveCloser
{
    void operator()(archive* a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveCloser>;

ArchivePtr OpenCab(const QString& path)
{
    ArchivePtr a(archive_read_new());
    if (!a)
        return a;
    archive_read_support_format_cab(a.get());
    if (archive_read_open_filename(a.get(), QFile::encodeName(path).constData(), 64 * 1024) != ARCHIVE_OK)
        a.reset();
    return a;
}

QString EntryName(archive_entry* e)
{
    if (const char* utf8 = archive_entry_pathname_utf8(e))
        return QString::fromUtf8(utf8);
    if (const char* local = archive_entry_pathname(e))
        return QFile::decodeName(local);
    return {};
}
} // namespace

bool JestProstaNazwaPliku(const QString& name)
{
    if (name.isEmpty() || name.size() > 255 || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return true;
}

BackupExtraction RozpakujKopie(const QString& archivePath, const QString& tempRoot, qint64 maxSize)
{
    BackupExtraction result;
    // First pass: exactly one regular file with a plain name and a sane size.
    QString name;
    {
        ArchivePtr a = OpenCab(archivePath);
        if (!a)
            return result;
        int count = 0;
        archive_entry* e = nullptr;
        int r;
        while ((r = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK) {
            if (++count > 1)
                return result;
            if (archive_entry_filetype(e) != AE_IFREG)
                return result;
            name = EntryName(e);
            if (!JestProstaNazwaPliku(name))
                return result;
            if (archive_entry_size_is_set(e) && archive_entry_size(e) > maxSize)
                return result;
        }
        if (r != ARCHIVE_EOF || count != 1)
            return result;
    }
    // Second pass: the one file into a folder of its own.
    const QString folder =
        QDir(tempRoot).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces)) + QLatin1Char('/');
    if (!QDir().mkpath(folder))
        return result;
    const QString target = folder + name;
    bool ok = false;
    {
        ArchivePtr a = OpenCab(archivePath);
        archive_entry* e = nullptr;
        QFile out(target);
        if (a && archive_read_next_header(a.get(), &e) == ARCHIVE_OK && out.open(QIODevice::WriteOnly)) {
            ok = true;
            qint64 total = 0;
            char buffer[64 * 1024];
            for (;;) {
                const la_ssize_t n = archive_read_data(a.get(), buffer, sizeof buffer);
                if (n == 0)
                    break;
                total += n;
                if (n < 0 || total > maxSize || out.write(buffer, n) != n) {
                    ok = false;
                    break;
                }
            }
            ok = out.flush() && ok;
            out.close();
        }
    }
    if (!ok) {
        QDir(folder).removeRecursively();
        return result;
    }
    result.ok = true;
    result.file = target;
    result.folder = folder;
    return result;
}
