/*
 * Unpacks the single file of a cabinet archive into a fresh folder, calling libarchive through
 * function pointers that Library looks up on first use. RozpakujKopie reads the archive twice: the
 * first pass checks entry count, type, name and declared size without writing, the second writes
 * the data and counts the bytes. Each pass opens its own handle, which ArchivePtr frees on leaving
 * the scope. A refusal comes back with ok false and empty paths.
 */
#include "shell/BackupArchive.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QUuid>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <type_traits>

namespace {

// libarchive is opened when a backup archive is first read, not linked: a
// run that reads none starts without mapping it and the compression and XML
// libraries it needs. Every libarchive 3 has this file name.
static_assert(ARCHIVE_VERSION_NUMBER / 1000000 == 3, "libarchive 3 is libarchive.so.13");
constexpr int ArchiveLibraryVersion = 13;

// decltype takes each signature from libarchive's header, so calls through the pointers are
// type-checked like direct ones. A new function needs a field here and a resolve line in Library.
struct ArchiveLibrary
{
    decltype(&archive_read_new) readNew = nullptr;
    decltype(&archive_read_support_format_cab) supportFormatCab = nullptr;
    decltype(&archive_read_open_filename) openFilename = nullptr;
    decltype(&archive_read_next_header) nextHeader = nullptr;
    decltype(&archive_read_data) readData = nullptr;
    decltype(&archive_read_free) readFree = nullptr;
    decltype(&archive_entry_filetype) entryFiletype = nullptr;
    decltype(&archive_entry_pathname_utf8) entryPathnameUtf8 = nullptr;
    decltype(&archive_entry_pathname) entryPathname = nullptr;
    decltype(&archive_entry_size_is_set) entrySizeIsSet = nullptr;
    decltype(&archive_entry_size) entrySize = nullptr;
};

// The library's functions, looked up once for the run; null when it cannot
// be loaded (the reason is logged), and every archive is then refused as
// unreadable.
const ArchiveLibrary* Library()
{
    static const ArchiveLibrary* const loaded = []() -> const ArchiveLibrary* {
        static ArchiveLibrary lib;
        QLibrary library(QStringLiteral("archive"), ArchiveLibraryVersion);
        // The pointers kept in lib outlive the local QLibrary object, so the library has to stay
        // mapped until the program ends.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load()) {
            qWarning("Backup archives cannot be read: %s", qPrintable(library.errorString()));
            return nullptr;
        }
        bool all = true;
        auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            // One missing function leaves all false for good, so callers get either a complete
            // table or null.
            all = all && function;
        };
        resolve(lib.readNew, "archive_read_new");
        resolve(lib.supportFormatCab, "archive_read_support_format_cab");
        resolve(lib.openFilename, "archive_read_open_filename");
        resolve(lib.nextHeader, "archive_read_next_header");
        resolve(lib.readData, "archive_read_data");
        resolve(lib.readFree, "archive_read_free");
        resolve(lib.entryFiletype, "archive_entry_filetype");
        resolve(lib.entryPathnameUtf8, "archive_entry_pathname_utf8");
        resolve(lib.entryPathname, "archive_entry_pathname");
        resolve(lib.entrySizeIsSet, "archive_entry_size_is_set");
        resolve(lib.entrySize, "archive_entry_size");
        if (!all) {
            qWarning("Backup archives cannot be read: %s lacks a function this program uses",
                     qPrintable(library.fileName()));
            return nullptr;
        }
        return &lib;
    }();
    return loaded;
}

// unique_ptr calls this only for a handle that is not null, so an empty ArchivePtr does not touch
// lib.
struct ArchiveCloser
{
    const ArchiveLibrary* lib = nullptr;
    void operator()(archive* a) const { lib->readFree(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveCloser>;

ArchivePtr OpenCab(const ArchiveLibrary& lib, const QString& path)
{
    ArchivePtr a(lib.readNew(), ArchiveCloser{&lib});
    if (!a)
        return a;
    // Cabinet is the only format enabled, so libarchive refuses a file of another kind.
    lib.supportFormatCab(a.get());
    // On failure reset frees the handle, leaving null as the one sign of failure callers must
    // check.
    if (lib.openFilename(a.get(), QFile::encodeName(path).constData(), 64 * 1024) != ARCHIVE_OK)
        a.reset();
    return a;
}

QString EntryName(const ArchiveLibrary& lib, archive_entry* e)
{
    // The UTF-8 form is tried first because the other depends on the locale. When neither can be
    // had, the empty name is refused by JestProstaNazwaPliku.
    if (const char* utf8 = lib.entryPathnameUtf8(e))
        return QString::fromUtf8(utf8);
    if (const char* local = lib.entryPathname(e))
        return QFile::decodeName(local);
    return {};
}
} // namespace

bool JestProstaNazwaPliku(const QString& name)
{
    if (name.isEmpty() || name.size() > 255 || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Both kinds of slash are refused on every platform, and the colon rules out drive letters:
    // "a/b.kv" and "C:b.kv" fail, "kopia.kv" passes. Codes below 0x20 are control characters.
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return true;
}

BackupExtraction RozpakujKopie(const QString& archivePath, const QString& tempRoot, qint64 maxSize)
{
    BackupExtraction result;
    const ArchiveLibrary* lib = Library();
    if (!lib)
        return result;
    // First pass: exactly one regular file with a plain name and a sane size.
    QString name;
    {
        ArchivePtr a = OpenCab(*lib, archivePath);
        if (!a)
            return result;
        int count = 0;
        archive_entry* e = nullptr;
        int r;
        while ((r = lib->nextHeader(a.get(), &e)) == ARCHIVE_OK) {
            if (++count > 1)
                return result;
            if (lib->entryFiletype(e) != AE_IFREG)
                return result;
            name = EntryName(*lib, e);
            if (!JestProstaNazwaPliku(name))
                return result;
            // A size the archive does not declare passes here; the byte count in the second pass
            // enforces the limit then.
            if (lib->entrySizeIsSet(e) && lib->entrySize(e) > maxSize)
                return result;
        }
        // Leaving the loop with anything but ARCHIVE_EOF means the headers could not be read
        // cleanly to the end. A count of 0 is an empty archive.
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
        // The first handle has already read past the entry, so the data are reached through a new
        // one.
        ArchivePtr a = OpenCab(*lib, archivePath);
        archive_entry* e = nullptr;
        QFile out(target);
        // The order matters: no header is read without a handle, and no file is created before a
        // header has been read.
        if (a && lib->nextHeader(a.get(), &e) == ARCHIVE_OK && out.open(QIODevice::WriteOnly)) {
            ok = true;
            qint64 total = 0;
            char buffer[64 * 1024];
            for (;;) {
                const la_ssize_t n = lib->readData(a.get(), buffer, sizeof buffer);
                if (n == 0)
                    break;
                total += n;
                // The total is tested before writing. With maxSize 100000 and two blocks of 65536,
                // the first is written and the second, bringing the total to 131072, stops the
                // copy. A negative n is a read error.
                if (n < 0 || total > maxSize || out.write(buffer, n) != n) {
                    ok = false;
                    break;
                }
            }
            // flush comes first so that it runs even after a failure; a full disk may show only
            // when buffered data are written out.
            ok = out.flush() && ok;
            out.close();
        }
    }
    if (!ok) {
        // The output file is closed by now, so the folder and a partly written file in it can be
        // removed.
        QDir(folder).removeRecursively();
        return result;
    }
    result.ok = true;
    result.file = target;
    result.folder = folder;
    return result;
}
