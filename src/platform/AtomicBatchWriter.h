#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <vector>

class QIODevice;

// Writes many files (the pages of a report or a website, the files of an
// export) so that each one is either wholly new or untouched, waiting for the
// disk once for the whole batch instead of once per file as
// WriteFileAtomically does.
//
// Write puts a file's new bytes in a temporary file beside it; nothing on the
// target changes yet. Commit then syncs every temporary file (a large batch
// on a local file system by one syncfs of that file system), renames each
// over its target and syncs the targets' folders. The data is on disk before
// any rename, so a crash at any moment leaves each target old or new and
// complete, never half written (a crash may leave temporary files, hidden
// ".<name>.XXXXXX.part", beside the targets). A failure names its file:
// one while writing (or while syncing) leaves every target as it was; one while
// renaming leaves the files renamed before it new and the rest old.
//
// Like WriteFileAtomically, a target that is a symbolic link has its link
// target replaced, and an existing target keeps its permissions.
class QFileDevice;

class AtomicBatchWriter
{
public:
    AtomicBatchWriter() = default;
    // Discards what was written and not committed.
    ~AtomicBatchWriter();
    AtomicBatchWriter(const AtomicBatchWriter&) = delete;
    AtomicBatchWriter& operator=(const AtomicBatchWriter&) = delete;

    // Writes the bytes for `path` (whose folder must exist). False when it
    // failed; Error() then says why, beginning with the file's name. After a
    // failure the batch takes nothing more: later writes return false and
    // Commit only discards, so the caller reports once and the targets stay
    // as they were.
    bool Write(const QString& path, const QByteArray& bytes);
    // The same for a writer that streams the bytes into the temporary file
    // (open for writing). The writer returns false when it fails; it may set
    // *error first (its text follows the file's name), else the file's error
    // is reported.
    bool Write(const QString& path, const std::function<bool(QIODevice&, QString* error)>& writer);
    // A writer for the second Write: the rest of an open source file copied
    // in pieces; a source that cannot be read is named with its error.
    static bool CopyStream(QFileDevice& source, QIODevice& target, QString* error);

    // Syncs the written files, renames each over its target (in the order
    // written; a path written twice ends with its last bytes) and syncs their
    // folders. True when every file is in place; the batch is then empty and
    // can take the next files. False, with Error(), when the batch had failed
    // or a step failed now.
    bool Commit();
    // Removes the temporary files written so far and forgets the failure;
    // the targets stay as they were.
    void Discard();

    // The first failure ("<file>: <reason>"), empty when none.
    const QString& Error() const { return m_error; }
    // Files written and not yet committed.
    int Pending() const { return static_cast<int>(m_files.size()); }

    // For targets in a staging folder that only the caller knows of until it
    // moves the whole folder into place itself (the caller's move is then what
    // replaces old files all at once): each file is written under its own name
    // at once, with no temporary file and no rename, and Commit makes the
    // files and their folders durable. A write that fails removes its file;
    // Discard (and the destructor) removes the files not yet committed. A path
    // written twice ends with its last bytes. Set before the first Write.
    void SetStagingFolder(bool staging) { m_staging = staging; }

    // A test's way to make a step fail for a file: called before the step
    // with the target's path (the write step after the bytes went into the
    // temporary file, before it is kept), on the calling thread; returning
    // false makes that step fail as a failing disk would.
    enum class Step { Write, Sync, Rename };
    using FaultHook = std::function<bool(Step step, const QString& path)>;
    void SetFaultHookForTests(FaultHook hook) { m_faultHook = std::move(hook); }

private:
    struct File
    {
        QString path;    // as the caller named it, for messages
        QString target;  // where the bytes go (a link followed)
        QByteArray temp; // the temporary file beside the target, encoded for the system
                         // (in a staging folder the target itself, the names left empty)
        QString name() const { return path.isEmpty() ? QFile::decodeName(temp) : path; }
    };

    bool fail(const QString& path, const QString& reason);
    bool injected(Step step, const QString& path) const;
    void removeTemporary(size_t from);
    bool writeInPlace(const QString& path, const std::function<bool(QIODevice&, QString* error)>& writer);
    // Writes the opened file (fd, closed here) and keeps it in the batch, or
    // removes it and reports why.
    bool writeOpened(int fd, File file, const QString& path,
                     const std::function<bool(QIODevice&, QString* error)>& writer);
    bool commitInPlace();

    std::vector<File> m_files;
    qint64 m_waitingBytes = 0; // of small files written and not yet started to disk
    QString m_error;
    FaultHook m_faultHook;
    bool m_staging = false;
};
