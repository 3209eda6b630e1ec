#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Why a file could not be written, for the layer that tells the user: the
// step that failed and the system's reason (errno), which that layer puts into
// the words of the interface's language.
struct FileWriteFailure
{
    enum class Step {
        None,       // nothing failed
        Create,     // the new file could not be made beside the target (or the name is no file's)
        Write,      // the bytes did not all reach the file (a full disk, a quota, a device error)
        Writer,     // the writer failed on its own; its message is the error text
        Sync,       // the system did not confirm that the bytes are on the disk
        Close,      // the file system reported a failed write when the file was closed
        Rename,     // the new file could not take the target's name
        FolderSync, // the new file is in place, but its name is not confirmed on the disk
    };
    Step step = Step::None;
    int systemError = 0; // errno; 0 for a writer's own failure
    QString path;        // the target as the caller named it

    // The target holds the new bytes, but a power loss may still bring the
    // old file back: only the folder could not be synced after the rename.
    bool writtenNotDurable() const { return step == Step::FolderSync; }
    // The target was left as it was.
    bool failed() const { return step != Step::None && step != Step::FolderSync; }
};

// Replaces (or creates) a file so that it is either wholly new or untouched:
// the bytes go to a new file beside the target, are synced to disk, the new
// file takes the target's name and the folder is synced. A short write goes
// on until the system gives its reason, and a failed sync or close fails the
// write. On failure the old file is left byte for byte as it was, the new
// file is removed, false is returned, *error (when given) says what went
// wrong ("<file>: <reason>", in the system's words) and *failure (when given)
// the step and errno. A folder sync that fails after the rename still returns
// true (the file is written), with *failure saying so and *error empty. The
// target's folder must exist; a symbolic link has its link target replaced,
// and an existing target keeps its permissions.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                         FileWriteFailure* failure = nullptr);

// The same for a writer that streams the bytes into the new file (open for
// writing) instead of handing them over as one buffer. The writer returns
// false when it fails (a failed write of the file, or a failure of its own);
// the target is then left as it was. A writer that fails on its own may set
// *error first; otherwise the file's error is reported.
bool WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error = nullptr,
                         FileWriteFailure* failure = nullptr);

// The system calls through which WriteFileAtomically writes, syncs, closes
// and renames, so that a test can make one of them fail as a failing disk
// would, and see that a written file and its folder are synced. Each does
// what the system call of its name does and returns what it returns, with
// errno set on failure; the base class makes the system calls.
class FileOperations
{
public:
    virtual ~FileOperations() = default;
    virtual long Write(int fd, const char* data, size_t size);
    virtual int SyncData(int fd); // of the new file (fdatasync)
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int SyncFolder(int fd); // of the target's folder, after the rename (fsync)
};

// Puts the operations in force for the whole process (nullptr: the system's
// own) and gives back those they replace. For tests.
FileOperations* SetFileOperationsForTests(FileOperations* operations);

// Writes a throw-away file that only this run reads back (a snapshot or an
// intermediate file in the run's own temporary folder): the writer streams
// the bytes straight into the file, which is not synced to disk, since a
// crash loses nothing but the temporary. Never for a file the user keeps:
// a failure leaves no old contents, it removes the file. The same writer and
// errors as WriteFileAtomically.
// The file a write to `path` replaces: a symbolic link is followed to the
// file it names (the link itself stays).
QString FileReplacedByWrite(const QString& path);
// The system's words for an errno value.
QString SystemErrorText(int code);

bool WriteTemporaryFile(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* error = nullptr);

// Creates a new, empty file with a unique name in the temporary folder (or in
// `folder` when given) whose name ends with `extension` ("jpg" or ".jpg"), so
// programs that pick the file's type by its extension see the true one, and
// returns its path; no other run or program gets the same name. Empty when the
// file cannot be created. The caller owns the file and removes it.
QString CreateUniqueTempFile(const QString& extension, const QString& prefix = QStringLiteral("orma"),
                             const QString& folder = QString());
