#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void setError(QString* error, const QString& path, const QString& reason)
{
    if (error)
        *error = QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

// Name parts come from callers; keep them to one plain file name.
QString plainNamePart(QString part)
{
    part.replace(QLatin1Char('/'), QLatin1Char('_'));
    part.replace(QLatin1Char('\\'), QLatin1Char('_'));
    part.remove(QLatin1Char('\0'));
    return part;
}

// A target that no file can take is refused before anything is written.
bool fileNameUsable(const QString& path, QString* error)
{
    if (path.isEmpty()) {
        setError(error, path, QStringLiteral("no file name"));
        return false;
    }
    if (QFileInfo(path).isDir()) {
        setError(error, path, QStringLiteral("the name is that of a folder"));
        return false;
    }
    return true;
}

} // namespace

long FileOperations::Write(int fd, const char* data, size_t size)
{
    return static_cast<long>(::write(fd, data, size));
}

int FileOperations::SyncData(int fd)
{
    return ::fdatasync(fd);
}

int FileOperations::Close(int fd)
{
    return ::close(fd);
}

int FileOperations::Rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

int FileOperations::SyncFolder(int fd)
{
    return ::fsync(fd);
}

namespace {

std::atomic<FileOperations*> gOperations{nullptr};

FileOperations& operations()
{
    static FileOperations system;
    FileOperations* chosen = gOperations.load();
    return chosen ? *chosen : system;
}

// A hidden name beside the target that no other file has, for the new file
// until it takes the target's name: ".<name>.XXXXXX.part".
QByteArray temporaryName(const QByteArray& folder, const QString& target)
{
    QByteArray name = QFile::encodeName(QFileInfo(target).fileName());
    if (name.size() > 200)
        name = "save";
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, '\0');
    for (char& c : suffix)
        c = kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))];
    return folder + "/." + name + '.' + suffix + ".part";
}

// Streams the writer's bytes into the open file through the file operations.
// A short write is followed by the next write of the rest, so that a full
// disk gives the system's reason (the framework's own files report a short
// write as an unknown error). Small writes are gathered into large ones.
class DescriptorDevice final : public QIODevice
{
public:
    explicit DescriptorDevice(int fd)
        : m_fd(fd)
    {
        m_buffer.reserve(kBuffer);
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    // Writes out what is gathered; false once a write has failed.
    bool Flush()
    {
        if (!m_buffer.isEmpty())
            put(m_buffer.constData(), m_buffer.size());
        m_buffer.clear();
        return m_error == 0;
    }
    int SystemError() const { return m_error; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_buffer.size() + size > kBuffer)
            Flush();
        if (m_error == 0) {
            if (size >= kBuffer)
                put(data, size);
            else
                m_buffer.append(data, size);
        }
        return m_error == 0 ? size : -1;
    }

private:
    static constexpr qsizetype kBuffer = qsizetype(1) << 16;
    void put(const char* data, qint64 size)
    {
        while (size > 0 && m_error == 0) {
            errno = 0;
            const long n = operations().Write(m_fd, data, static_cast<size_t>(size));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write that takes nothing and names no reason is the device's fault.
                m_error = n < 0 && errno != 0 ? errno : EIO;
                setErrorString(SystemErrorText(m_error));
                return;
            }
            data += n;
            size -= n;
        }
    }
    int m_fd;
    QByteArray m_buffer;
    int m_error = 0;
};

// Opens the new file in the target's folder. Where the file system can, the
// file has no name until it is whole (a crash then leaves nothing behind);
// elsewhere it has its hidden temporary name from the start. -1 with errno.
int openNewFile(const QByteArray& folder, const QString& target, QByteArray& named)
{
    named.clear();
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        named = temporaryName(folder, target);
        const int named_fd = ::open(named.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (named_fd >= 0 || errno != EEXIST)
            return named_fd;
    }
    return -1;
}

// Gives the unnamed new file its temporary name beside the target. 0, or
// the errno.
int nameNewFile(int fd, const QByteArray& folder, const QString& target, QByteArray& named)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        named = temporaryName(folder, target);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        // Without /proc the descriptor itself is linked (where allowed).
        if (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, named.constData(), AT_EMPTY_PATH) == 0)
            return 0;
        if (errno != EEXIST)
            break;
    }
    const int code = errno != 0 ? errno : EIO;
    named.clear();
    return code;
}

} // namespace

QString SystemErrorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString FileReplacedByWrite(const QString& path)
{
    QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    int depth = 128;
    while (--depth && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

FileOperations* SetFileOperationsForTests(FileOperations* operations)
{
    return gOperations.exchange(operations);
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error, FileWriteFailure* failure)
{
    return WriteFileAtomically(
        path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, error, failure);
}

bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error,
                         FileWriteFailure* failure)
{
    FileWriteFailure ownFailure;
    FileWriteFailure& result = failure ? *failure : ownFailure;
    result = FileWriteFailure();
    result.path = path;
    if (error)
        error->clear();
    // The failure of a step: the new file (fd still open when >= 0, the
    // temporary name when it has one) is removed and the target left alone.
    const auto fail = [&](FileWriteFailure::Step step, int code, int fd, const QByteArray& named) {
        if (fd >= 0)
            ::close(fd);
        if (!named.isEmpty())
            ::unlink(named.constData());
        result.step = step;
        result.systemError = code;
        if (code != 0)
            setError(error, path, SystemErrorText(code));
        return false;
    };

    if (path.isEmpty())
        return fail(FileWriteFailure::Step::Create, ENOENT, -1, {});
    const QString target = FileReplacedByWrite(path);
    const QFileInfo targetInfo(target);
    if (targetInfo.isDir())
        return fail(FileWriteFailure::Step::Create, EISDIR, -1, {});
    // A file the user made read-only is not replaced behind their back.
    if (targetInfo.exists() && !targetInfo.isWritable())
        return fail(FileWriteFailure::Step::Create, EACCES, -1, {});
    const QByteArray folder = QFile::encodeName(targetInfo.absolutePath());
    const QByteArray targetName = QFile::encodeName(target);

    QByteArray named;
    int fd = openNewFile(folder, target, named);
    if (fd < 0)
        return fail(FileWriteFailure::Step::Create, errno != 0 ? errno : EIO, -1, {});
    // The new file keeps the permissions of the one it replaces.
    struct stat existing;
    if (::stat(targetName.constData(), &existing) == 0)
        ::fchmod(fd, existing.st_mode & 07777);

    {
        DescriptorDevice device(fd);
        const bool written = writer(device);
        const bool flushed = device.Flush();
        if (device.SystemError() != 0)
            return fail(FileWriteFailure::Step::Write, device.SystemError(), fd, named);
        if (!written || !flushed) {
            if (error && error->isEmpty())
                setError(error, path, QStringLiteral("the file could not be written"));
            return fail(FileWriteFailure::Step::Writer, 0, fd, named);
        }
    }
    // The bytes are on the disk before the new file takes the old one's
    // name: a sync that fails (a device error, a full thin-provisioned or
    // network disk) leaves the old file.
    if (operations().SyncData(fd) != 0)
        return fail(FileWriteFailure::Step::Sync, errno != 0 ? errno : EIO, fd, named);
    if (named.isEmpty()) {
        const int code = nameNewFile(fd, folder, target, named);
        if (code != 0)
            return fail(FileWriteFailure::Step::Rename, code, fd, {});
    }
    // Network file systems report a failed write at the close.
    if (operations().Close(fd) != 0)
        return fail(FileWriteFailure::Step::Close, errno != 0 ? errno : EIO, -1, named);
    if (operations().Rename(named.constData(), targetName.constData()) != 0)
        return fail(FileWriteFailure::Step::Rename, errno != 0 ? errno : EIO, -1, named);

    // The new name on the disk. The file is in place whatever happens here,
    // so a failure is reported, not a failed write.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int folderError = dir < 0 ? errno : 0;
    if (dir >= 0) {
        if (operations().SyncFolder(dir) != 0)
            folderError = errno != 0 ? errno : EIO;
        ::close(dir);
    }
    if (folderError != 0) {
        result.step = FileWriteFailure::Step::FolderSync;
        result.systemError = folderError;
    }
    return true;
}

bool WriteTemporaryFile(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error)
{
    if (!fileNameUsable(path, error))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setError(error, path, file.errorString());
        return false;
    }
    if (error)
        error->clear();
    // The writer's buffered rest goes out at the flush; a file cut off there
    // or at the close is removed, so no reader takes it for whole.
    if (!writer(file) || !file.flush()) {
        if (!error || error->isEmpty())
            setError(error, path, file.errorString());
        file.close();
        file.remove();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        setError(error, path, file.errorString());
        file.remove();
        return false;
    }
    if (error)
        error->clear();
    return true;
}

QString CreateUniqueTempFile(const QString& extension, const QString& prefix, const QString& folder)
{
    QString ext = plainNamePart(extension);
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    QString name = plainNamePart(prefix);
    if (name.isEmpty())
        name = QStringLiteral("orma");
    const QString dir = folder.isEmpty() ? QDir::tempPath() : folder;
    QString pattern = QDir(dir).filePath(name + QStringLiteral("-XXXXXX"));
    if (!ext.isEmpty())
        pattern += QLatin1Char('.') + ext;
    QTemporaryFile file(pattern);
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}
