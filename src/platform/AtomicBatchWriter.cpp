#include "platform/AtomicBatchWriter.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>

namespace {

// A hidden name beside the target that no other file has: created here with
// O_EXCL, so two batches (or programs) writing the same folder never share
// one. The target's own name is left out when it would make the name too
// long for the file system.
int createTemporaryBeside(const QString& target, QByteArray& temp, int& error)
{
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray name = QFile::encodeName(info.fileName());
    if (name.size() > 200)
        name = "batch";
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray suffix(6, '\0');
        for (char& c : suffix)
            c = kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))];
        temp = folder + "/." + name + '.' + suffix + ".part";
        const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    error = errno;
    return -1;
}

// Runs fsync or fdatasync over the files (or folders) on several threads: the
// syncs wait for the disk, not for a processor, and the file system's journal
// takes the syncs that arrive together in one commit, so many in flight cost
// little more than one. The first failing entry (in list order) and its
// error; npos when all went well.
std::pair<size_t, int> syncAll(const std::vector<QByteArray>& paths, bool folders)
{
    constexpr size_t npos = size_t(-1);
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::pair<size_t, int> failure{npos, 0};
    const auto work = [&] {
        for (size_t i; (i = next++) < paths.size();) {
            const int fd = ::open(paths[i].constData(), O_RDONLY | O_CLOEXEC | (folders ? O_DIRECTORY : 0));
            int error = fd < 0 ? errno : 0;
            if (fd >= 0) {
                if ((folders ? ::fsync(fd) : ::fdatasync(fd)) != 0)
                    error = errno;
                ::close(fd);
            }
            if (error != 0) {
                const std::lock_guard<std::mutex> guard(lock);
                if (i < failure.first)
                    failure = {i, error};
            }
        }
    };
    constexpr size_t kMaxThreads = 16;
    const size_t threads = std::min(kMaxThreads, paths.size());
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    return failure;
}

// A file's data starts on its way to the disk as soon as the file is
// written, when it is this large: the disk then writes while the batch goes
// on, and the commit's sync finds little left to wait for (a copy of
// thousands of pictures otherwise first fills memory, then waits for all of
// it). Smaller files wait for the commit, which writes them out together.
constexpr off_t kWriteBackFrom = 64 * 1024;
// Small files as well, once the batch holds this much of them not yet on its
// way: the commit's one sync writes a few megabytes out faster than a hint
// per file would, but a batch of thousands of pages would leave the disk
// idle while they are composed and then keep the commit waiting for
// hundreds of megabytes.
constexpr qint64 kWriteBackBatchFrom = 32 * 1024 * 1024;

// Starts the written file on its way to the disk when it or the batch is
// large; `waiting` counts the batch's bytes not yet started.
void startWriteBack(int fd, qint64& waiting)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return;
    if (st.st_size >= kWriteBackFrom || waiting >= kWriteBackBatchFrom)
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); // a hint: the commit syncs whatever it did
    else
        waiting += st.st_size;
}

// A batch of this many files or more is synced a file system at a time.
constexpr size_t kSyncFileSystemFrom = 64;

// The local file systems whose syncfs writes out every file's data as a
// fdatasync of each would; elsewhere (network and user-space file systems)
// each file is synced on its own.
bool syncsWholeFileSystem(const QByteArray& folder)
{
    struct statfs fs;
    if (::statfs(folder.constData(), &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53UL:     // ext2, ext3, ext4
    case 0x58465342UL: // xfs
    case 0x9123683EUL: // btrfs
    case 0xF2F52010UL: // f2fs
    case 0x01021994UL: // tmpfs
        return true;
    default:
        return false;
    }
}

// Syncs the data of many temporary files: one syncfs for each file system
// they lie on instead of a fdatasync each. Each fdatasync waits for its own
// journal commit, which for a website's thousands of pages costs far more
// than writing them; one pass over the file system writes the same data out
// (with whatever else is waiting there). A syncfs that fails names no file,
// so the files are then synced one by one to find the one that failed; when
// none does, the first file carries the error. Files on a file system that
// is not known to sync whole are synced one by one. Same result as syncAll.
std::pair<size_t, int> syncFileSystems(const std::vector<QByteArray>& paths)
{
    constexpr size_t npos = size_t(-1);
    QHash<QByteArray, bool> folders; // folder -> synced by its file system
    QSet<dev_t> devices;
    std::vector<QByteArray> oneByOne;
    int failure = 0;
    for (const QByteArray& path : paths) {
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray folder = slash > 0 ? path.left(slash) : QByteArray(slash == 0 ? "/" : ".");
        auto it = folders.constFind(folder);
        if (it == folders.cend()) {
            bool whole = syncsWholeFileSystem(folder);
            struct stat st;
            if (whole && ::stat(folder.constData(), &st) == 0) {
                if (!devices.contains(st.st_dev)) {
                    devices.insert(st.st_dev);
                    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                    if (fd < 0 || ::syncfs(fd) != 0)
                        failure = failure != 0 ? failure : (errno != 0 ? errno : EIO);
                    if (fd >= 0)
                        ::close(fd);
                }
            } else {
                whole = false;
            }
            it = folders.insert(folder, whole);
        }
        if (!*it)
            oneByOne.push_back(path);
    }
    if (failure != 0) {
        const auto found = syncAll(paths, false);
        return found.first != npos ? found : std::pair<size_t, int>{0, failure};
    }
    if (oneByOne.empty())
        return {npos, 0};
    const auto [failed, error] = syncAll(oneByOne, false);
    if (failed == npos)
        return {npos, 0};
    return {size_t(std::find(paths.begin(), paths.end(), oneByOne[failed]) - paths.begin()), error};
}

} // namespace

AtomicBatchWriter::~AtomicBatchWriter()
{
    removeTemporary(0);
}

bool AtomicBatchWriter::fail(const QString& path, const QString& reason)
{
    if (m_error.isEmpty())
        m_error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
    return false;
}

bool AtomicBatchWriter::injected(Step step, const QString& path) const
{
    return m_faultHook && !m_faultHook(step, path);
}

void AtomicBatchWriter::removeTemporary(size_t from)
{
    for (size_t i = from; i < m_files.size(); ++i)
        ::unlink(m_files[i].temp.constData());
    m_files.clear();
    m_waitingBytes = 0;
}

bool AtomicBatchWriter::Write(const QString& path, const QByteArray& bytes)
{
    return Write(path, [&bytes](QIODevice& file, QString*) { return file.write(bytes) == bytes.size(); });
}

namespace {

// Copies the rest of the source into the target file inside the kernel
// (copy_file_range: no pass through this process's memory, a clone where the
// file system can share the blocks). False, with both files where they were
// left, when the kernel cannot copy between these two (another file system,
// a kind of file it does not copy) or a step failed: the caller then copies
// the rest itself, which names the file that failed.
bool copyInKernel(QFileDevice& source, QFileDevice& target)
{
    const int in = source.handle();
    const int out = target.handle();
    if (in < 0 || out < 0 || !target.flush())
        return false;
    loff_t from = source.pos();
    loff_t to = target.pos();
    for (;;) {
        const ssize_t n = ::copy_file_range(in, &from, out, &to, size_t(1) << 30, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            source.seek(from);
            target.seek(to);
            return false;
        }
        if (n == 0)
            break;
    }
    return source.seek(from) && target.seek(to);
}

} // namespace

bool AtomicBatchWriter::CopyStream(QFileDevice& source, QIODevice& target, QString* error)
{
    if (auto* file = qobject_cast<QFileDevice*>(&target); file && copyInKernel(source, *file))
        return true;
    char buffer[1 << 16];
    for (;;) {
        const qint64 n = source.read(buffer, sizeof buffer);
        if (n < 0) {
            if (error)
                *error = QDir::toNativeSeparators(source.fileName()) + QStringLiteral(": ") + source.errorString();
            return false;
        }
        if (n == 0)
            return true;
        if (target.write(buffer, n) != n)
            return false;
    }
}

namespace {

// Runs the writer over the open file, flushed; the reason it failed, empty
// when it did not.
QString writeThrough(int fd, const std::function<bool(QIODevice&, QString* error)>& writer)
{
    QFile device;
    if (!device.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return device.errorString();
    QString writerError;
    const bool written = writer(device, &writerError);
    const bool flushed = device.flush();
    if (!written)
        return !writerError.isEmpty()                   ? writerError
               : device.error() != QFileDevice::NoError ? device.errorString()
                                                        : QStringLiteral("the file could not be written");
    if (!flushed)
        return device.errorString();
    return {};
}

} // namespace

bool AtomicBatchWriter::Write(const QString& path, const std::function<bool(QIODevice&, QString* error)>& writer)
{
    if (!m_error.isEmpty())
        return false;
    if (path.isEmpty())
        return fail(path, QStringLiteral("no file name"));
    if (m_staging)
        return writeInPlace(path, writer);
    const QString target = FileReplacedByWrite(path);
    const QFileInfo info(target);
    if (info.isDir())
        return fail(path, QStringLiteral("the name is that of a folder"));
    if (info.exists() && !info.isWritable())
        return fail(path, QStringLiteral("the file is not writable"));

    File file{path, target, QByteArray()};
    int error = 0;
    const int fd = createTemporaryBeside(target, file.temp, error);
    if (fd < 0)
        return fail(path, SystemErrorText(error));
    // The new file keeps the permissions of the one it replaces.
    struct stat existing;
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0)
        ::fchmod(fd, existing.st_mode & 07777);

    return writeOpened(fd, std::move(file), path, writer);
}

bool AtomicBatchWriter::writeInPlace(const QString& path, const std::function<bool(QIODevice&, QString* error)>& writer)
{
    // Only the encoded name is kept: a staging folder's batch may hold a
    // whole website's pages at once.
    File file{QString(), QString(), QFile::encodeName(path)};
    const int fd = ::open(file.temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(path, SystemErrorText(errno));
    return writeOpened(fd, std::move(file), path, writer);
}

bool AtomicBatchWriter::writeOpened(int fd, File file, const QString& path,
                                    const std::function<bool(QIODevice&, QString* error)>& writer)
{
    QString reason = writeThrough(fd, writer);
    if (reason.isEmpty() && injected(Step::Write, path))
        reason = QStringLiteral("injected failure");
    if (reason.isEmpty())
        startWriteBack(fd, m_waitingBytes);
    // Some file systems (network ones) report a failed write only when the
    // file is closed.
    if (::close(fd) != 0 && reason.isEmpty())
        reason = SystemErrorText(errno);
    if (!reason.isEmpty()) {
        ::unlink(file.temp.constData());
        return fail(path, reason);
    }
    m_files.push_back(std::move(file));
    return true;
}

bool AtomicBatchWriter::Commit()
{
    if (!m_error.isEmpty()) {
        removeTemporary(0);
        return false;
    }

    // 1. Every new file's bytes on disk before any of them replaces an old one.
    for (const File& f : m_files) {
        if (injected(Step::Sync, f.name())) {
            const QString path = f.name();
            removeTemporary(0);
            return fail(path, QStringLiteral("injected failure"));
        }
    }
    {
        std::vector<QByteArray> temps;
        temps.reserve(m_files.size());
        for (const File& f : m_files)
            temps.push_back(f.temp);
        const auto [failed, error] =
            temps.size() >= kSyncFileSystemFrom ? syncFileSystems(temps) : syncAll(temps, false);
        if (failed != size_t(-1)) {
            const QString path = m_files[failed].name();
            removeTemporary(0);
            return fail(path, SystemErrorText(error));
        }
    }
    if (m_staging)
        return commitInPlace();

    // 2. Each new file takes its target's name; a failure stops here, so the
    // files before it are new and the rest keep their old contents.
    std::vector<QByteArray> folders;
    QSet<QByteArray> seen;
    bool ok = true;
    for (size_t i = 0; i < m_files.size(); ++i) {
        const File& f = m_files[i];
        QString reason;
        if (injected(Step::Rename, f.path))
            reason = QStringLiteral("injected failure");
        else if (::rename(f.temp.constData(), QFile::encodeName(f.target).constData()) != 0)
            reason = SystemErrorText(errno);
        if (!reason.isEmpty()) {
            const QString path = f.path;
            removeTemporary(i);
            fail(path, reason);
            ok = false;
            break;
        }
        const QByteArray folder = QFile::encodeName(QFileInfo(f.target).absolutePath());
        if (!seen.contains(folder)) {
            seen.insert(folder);
            folders.push_back(folder);
        }
    }
    if (ok) {
        m_files.clear();
        m_waitingBytes = 0;
    }

    // 3. The renames on disk: the folders that hold the new names.
    const auto [failed, error] = syncAll(folders, true);
    if (failed != size_t(-1) && ok)
        return fail(QFile::decodeName(folders[failed]), SystemErrorText(error));
    return ok;
}

bool AtomicBatchWriter::commitInPlace()
{
    // The files are where they go: their folders' entries on disk, and the
    // batch is done.
    std::vector<QByteArray> folders;
    QSet<QByteArray> seen;
    for (const File& f : m_files) {
        const qsizetype slash = f.temp.lastIndexOf('/');
        const QByteArray folder = slash > 0 ? f.temp.left(slash) : QByteArray(slash == 0 ? "/" : ".");
        if (!seen.contains(folder)) {
            seen.insert(folder);
            folders.push_back(folder);
        }
    }
    m_files.clear();
    m_waitingBytes = 0;
    const auto [failed, error] = syncAll(folders, true);
    if (failed != size_t(-1))
        return fail(QFile::decodeName(folders[failed]), SystemErrorText(error));
    return true;
}

void AtomicBatchWriter::Discard()
{
    removeTemporary(0);
    m_error.clear();
}
