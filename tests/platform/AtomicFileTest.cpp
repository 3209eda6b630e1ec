/*
 * Checks that WriteFileAtomically either puts the complete new contents under a name or leaves the
 * previous file as it was, and that WriteTemporaryFile leaves a complete file or none. The write
 * tests put a first version into a QTemporaryDir, let a second write succeed or fail, then compare
 * contents, folder listing and reported reason. Failures come from bad paths, writers that give
 * up, FileSizeLimit around real writes, and FailingFileOperations, which refuses one chosen step
 * with a chosen errno. Both helpers live in an inner block around the write under test, so seeding
 * before it and reading back after it run without them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <optional>

#include "FailingFileOperations.h"
#include "FileSizeLimit.h"
#include "platform/AtomicFile.h"

namespace {

// Gives an empty array both for an empty file and for one that cannot be opened. The tests compare
// against non-empty contents, so a match also proves that the file exists and is readable.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AtomicFile, CreatesAndReplacesWithNothingLeftBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dane.txt"));
    // Starts non-empty so that the check after the write proves that success clears an old
    // message, not merely that nothing was added.
    QString error = QStringLiteral("stale");
    ASSERT_TRUE(WriteFileAtomically(path, "first", &error));
    EXPECT_TRUE(error.isEmpty());
    ASSERT_TRUE(WriteFileAtomically(path, "second"));
    EXPECT_EQ(readAll(path), QByteArray("second"));
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would also
    // break the match.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("dane.txt")});
}

TEST(AtomicFile, FailureReportsAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString folderTarget = dir.filePath(QStringLiteral("folder"));
    // The subfolder makes the target a folder with something in it; finding it again at the end
    // shows that the refused write did not clear the folder out of its way.
    ASSERT_TRUE(QDir().mkpath(folderTarget + QStringLiteral("/inside")));
    const QString fileAsParent = dir.filePath(QStringLiteral("plain"));
    // A regular file that one case uses as if it were a folder ("plain/x.txt"). Its own contents
    // must survive that attempt, which is checked after the loop.
    ASSERT_TRUE(WriteFileAtomically(fileAsParent, "old"));
    const QString missingParent = dir.filePath(QStringLiteral("missing/x.txt"));

    struct Case
    {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        {"target is a folder", folderTarget},
        {"parent is a file", fileAsParent + QStringLiteral("/x.txt")},
        {"parent is missing", missingParent},
        {"empty name", QString()},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(WriteFileAtomically(c.path, "new", &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
    EXPECT_TRUE(QFileInfo(folderTarget + QStringLiteral("/inside")).isDir());
    EXPECT_EQ(readAll(fileAsParent), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(missingParent));
}

TEST(AtomicFile, WriteErrorPartWayKeepsTheOldFile)
{
    // A large write fails at once; a small one stays in the file's buffer
    // and fails only when the buffer goes to disk at the end.
    for (const int size : {64 * 1024, 1000}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kv.kv"));
        const QByteArray old(100, 'o');
        ASSERT_TRUE(WriteFileAtomically(path, old));
        QString error;
        {
            // The limit is 32768 bytes for the large write and 500 for the small one. The old file
            // of 100 bytes fits under both, so only the new contents run into it.
            FileSizeLimit limit(size / 2);
            ASSERT_TRUE(limit.active());
            EXPECT_FALSE(WriteFileAtomically(path, QByteArray(size, 'n'), &error));
        }
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(readAll(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kv.kv")});
    }
}

TEST(AtomicFile, UniqueTempFilesKeepTheirTrueExtension)
{
    // The extension is accepted with or without its dot; both calls must give the suffix "jpg",
    // and two different names.
    const QString a = CreateUniqueTempFile(QStringLiteral("jpg"));
    const QString b = CreateUniqueTempFile(QStringLiteral(".jpg"));
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NE(a, b);
    for (const QString& path : {a, b}) {
        const QFileInfo info(path);
        EXPECT_TRUE(info.isFile()) << path.toStdString();
        EXPECT_EQ(info.suffix(), QStringLiteral("jpg"));
        // The suffix alone would not show a doubled dot: "name..jpg" also has the suffix "jpg",
        // but its complete base name is "name." and fails here.
        EXPECT_FALSE(info.completeBaseName().contains(QLatin1Char('.')));
        EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        // The files are created in the system's temporary folder, outside any QTemporaryDir, so
        // the test has to remove them itself.
        QFile::remove(path);
    }

    // A prefix or extension with folder separators stays a plain name in the folder.
    QTemporaryDir dir;
    // The arguments are extension, prefix and folder. Taken literally, the "../" parts would lead
    // out of the given folder, so the check compares the folder in which the file really landed.
    const QString c = CreateUniqueTempFile(QStringLiteral("../x/pdf"), QStringLiteral("../../up"), dir.path());
    ASSERT_FALSE(c.isEmpty());
    EXPECT_EQ(QFileInfo(c).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
}

TEST(AtomicFile, StreamingWriterReplacesOrKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kv.kv"));
    const auto onlyTarget = [&dir] {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden) == QStringList{QStringLiteral("kv.kv")};
    };
    ASSERT_TRUE(WriteFileAtomically(path, "old"));

    // A writer in pieces gives the pieces in order.
    QString error = QStringLiteral("stale");
    // The writer's return value decides the outcome: true only if the device took 2 bytes and then
    // 1, which together give "new".
    ASSERT_TRUE(WriteFileAtomically(
        path, [](QIODevice& f) { return f.write("ne", 2) == 2 && f.write("w", 1) == 1; }, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("new"));
    EXPECT_TRUE(onlyTarget());

    // A writer that gives up part-way, with and without a message of its own.
    for (const bool ownMessage : {true, false}) {
        // Cleared in each round, so a message found afterwards must come from this call and not
        // from the round before.
        error.clear();
        EXPECT_FALSE(WriteFileAtomically(
            path,
            [&error, ownMessage](QIODevice& f) {
                f.write("partial");
                // The writer sets the same string that the call received as its error output. With
                // a message, the call must not overwrite it with a general one; without, the call
                // must supply one itself.
                if (ownMessage)
                    error = QStringLiteral("own failure");
                return false;
            },
            &error));
        EXPECT_FALSE(error.isEmpty());
        if (ownMessage) {
            EXPECT_EQ(error, QStringLiteral("own failure"));
        }
        EXPECT_EQ(readAll(path), QByteArray("new"));
        EXPECT_TRUE(onlyTarget());
    }

    // A write the file refuses part-way.
    {
        // The writer offers 64 pieces of 1024 bytes, 65536 in all, against a limit of 4096, so the
        // write cannot complete. The limit ends with the block, before the old contents are read
        // back.
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.active());
        error.clear();
        EXPECT_FALSE(WriteFileAtomically(
            path,
            [](QIODevice& f) {
                const QByteArray piece(1024, 'n');
                for (int i = 0; i < 64; ++i) {
                    if (f.write(piece) != piece.size())
                        return false;
                }
                return true;
            },
            &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("new"));
    EXPECT_TRUE(onlyTarget());
}

TEST(AtomicFile, TemporaryFileIsWholeOrGone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kopia.kv"));
    // Builds a writer of count pieces of 1024 bytes, so pieces(8) writes 8192. The count is
    // captured by value because the returned writer runs after this outer call has ended.
    const auto pieces = [](int count) {
        return [count](QIODevice& f) {
            const QByteArray piece(1024, 'n');
            for (int i = 0; i < count; ++i) {
                if (f.write(piece) != piece.size())
                    return false;
            }
            return true;
        };
    };

    // A longer file written before is cut to the new bytes.
    ASSERT_TRUE(WriteTemporaryFile(path, pieces(8)));
    QString error = QStringLiteral("stale");
    // Three bytes go over a file of 8192. Were the file not cut, the read below would return "new"
    // followed by 8189 old bytes.
    ASSERT_TRUE(WriteTemporaryFile(
        path, [](QIODevice& f) { return f.write("new", 3) == 3; }, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kopia.kv")});

    // A writer that gives up, a write the file refuses part-way and one that
    // fails only when the buffered rest goes out: no cut-off file is left
    // for a reader to take as whole.
    struct Case
    {
        const char* name;
        // Zero means that no limit is set for the case; the writer then fails of its own accord.
        rlim_t limit;
        std::function<bool(QIODevice&)> writer;
    };
    // In the last case the writer itself succeeds: its 1000 bytes are accepted into the buffer and
    // it returns true. The limit of 500 is met only when the buffer is written out, so the call
    // must check that step as well as the writer's answer.
    const Case cases[] = {
        {"writer gives up", 0,
         [](QIODevice& f) {
             f.write("partial");
             return false;
         }},
        {"refused part-way", 4096, pieces(64)},
        {"refused at the flush", 500, [](QIODevice& f) { return f.write(QByteArray(1000, 'n')) == 1000; }},
    };
    for (const Case& c : cases) {
        // Puts a complete file of 1024 bytes there before each failure. Unlike
        // WriteFileAtomically, a failed WriteTemporaryFile must not leave the earlier file either,
        // so the path has to be gone afterwards.
        ASSERT_TRUE(WriteTemporaryFile(path, pieces(1))) << c.name;
        error.clear();
        {
            // The limit object works by its lifetime, so the optional lets a case go without one
            // and still ends the limit at the closing brace.
            std::optional<FileSizeLimit> limit;
            if (c.limit) {
                limit.emplace(c.limit);
                ASSERT_TRUE(limit->active()) << c.name;
            }
            EXPECT_FALSE(WriteTemporaryFile(path, c.writer, &error)) << c.name;
        }
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
    }

    // A folder of the name, or none, is refused with a message.
    for (const QString& bad : {dir.path(), dir.filePath(QStringLiteral("missing/x.kv")), QString()}) {
        error.clear();
        EXPECT_FALSE(WriteTemporaryFile(bad, pieces(1), &error)) << bad.toStdString();
        EXPECT_FALSE(error.isEmpty()) << bad.toStdString();
    }
    // Cleaning up after a failure removes the target file, but must not remove a folder that was
    // passed as the target.
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST(AtomicFile, DiskErrorAtAnyStepKeepsTheOldFileAndSaysWhy)
{
    using Fault = FailingFileOperations::Fault;
    using Step = FileWriteFailure::Step;
    struct Case
    {
        const char* name;
        Fault fault;
        int code;
        Step step;
    };
    // Each row names the step made to fail, the errno it gives and the step that must be reported.
    // A short write counts as a Write failure: with 100 bytes the first call takes 50, and the
    // call for the other 50 is refused with the errno.
    const Case cases[] = {
        {"write refused", Fault::Write, EIO, Step::Write},
        {"short write, disk full", Fault::ShortWrite, ENOSPC, Step::Write},
        {"short write, quota", Fault::ShortWrite, EDQUOT, Step::Write},
        {"sync, device error", Fault::Sync, EIO, Step::Sync},
        {"sync, thin disk full", Fault::Sync, ENOSPC, Step::Sync},
        {"close, deferred error", Fault::Close, EIO, Step::Close},
        {"rename, read-only", Fault::Rename, EROFS, Step::Rename},
    };
    // A large file (written in many pieces) and a small one (one write).
    for (const qsizetype size : {qsizetype(3) << 20, qsizetype(100)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(size));
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("rodzina.kv"));
            const QByteArray old(5000, 'o');
            ASSERT_TRUE(WriteFileAtomically(path, old));
            QString error;
            FileWriteFailure failure;
            {
                // Installs itself on construction and puts the previous operations back on
                // destruction, so the old file above is written without a fault.
                FailingFileOperations disk(c.fault, c.code);
                EXPECT_FALSE(WriteFileAtomically(path, QByteArray(size, 'n'), &error, &failure));
            }
            EXPECT_EQ(readAll(path), old);
            // System entries are listed as well, which on Unix adds such things as broken links
            // and special files to what would count as a leftover.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                      QStringList{QStringLiteral("rodzina.kv")});
            EXPECT_TRUE(failure.failed());
            EXPECT_EQ(failure.step, c.step);
            // The code must be the one from the failed step, even if closing or removing the
            // temporary file afterwards changes errno.
            EXPECT_EQ(failure.systemError, c.code);
            // The caller hears of the file it asked for, not of a temporary name; the message
            // below starts with the same path.
            EXPECT_EQ(failure.path, path);
            EXPECT_EQ(error, QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                                 QString::fromLocal8Bit(std::strerror(c.code)));
        }
    }
}

TEST(AtomicFile, SavedFileAndItsFolderAreSynced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rodzina.kv"));
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    FileWriteFailure failure;
    QString error = QStringLiteral("stale");
    {
        // Without a fault it passes the operations through and only records them.
        FailingFileOperations disk;
        ASSERT_TRUE(WriteFileAtomically(path, "new", &error, &failure));
        // The bytes are on the disk before the new file takes the name, and
        // the name after.
        const std::vector<std::string> steps{"write", "sync", "close", "rename", "folder sync"};
        // Consecutive writes are recorded as one "write", so the list does not depend on how the
        // data is split. The other steps are recorded every time, so a repeated sync or rename
        // would show up here.
        EXPECT_EQ(disk.Steps(), steps);
    }
    EXPECT_EQ(readAll(path), QByteArray("new"));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(failure.step, FileWriteFailure::Step::None);

    // A folder that cannot be synced after the rename: the file is written,
    // and the caller hears that a power loss may bring the old one back.
    {
        FailingFileOperations disk(FailingFileOperations::Fault::FolderSync, EIO);
        // The call still returns true, since the rename has already put the new contents in place.
        // A caller that needs durability must look at the failure record too, where
        // writtenNotDurable() is set while failed() is not.
        EXPECT_TRUE(WriteFileAtomically(path, "newer", &error, &failure));
    }
    EXPECT_EQ(readAll(path), QByteArray("newer"));
    EXPECT_TRUE(failure.writtenNotDurable());
    EXPECT_FALSE(failure.failed());
    EXPECT_EQ(failure.systemError, EIO);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("rodzina.kv")});
}

TEST(AtomicFile, ShortWriteOfARealFileGivesTheSystemsReason)
{
    // The file size limit cuts the write short the way a nearly full disk
    // does: the first write takes what fits, the next one gets the reason.
    for (const int size : {64 * 1024, 1000}) {
        SCOPED_TRACE(size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kv.kv"));
        ASSERT_TRUE(WriteFileAtomically(path, "old"));
        QString error;
        FileWriteFailure failure;
        {
            // For 1000 bytes the limit is 500: a first write can take 500, and the next one makes
            // the system report EFBIG. Here the errno comes from real system calls, not from a
            // replaced operation, so the remainder must be tried again for the reason to be known.
            FileSizeLimit limit(size / 2);
            ASSERT_TRUE(limit.active());
            EXPECT_FALSE(WriteFileAtomically(path, QByteArray(size, 'n'), &error, &failure));
        }
        EXPECT_EQ(error,
                  QDir::toNativeSeparators(path) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(EFBIG)));
        EXPECT_EQ(failure.systemError, EFBIG);
        EXPECT_EQ(readAll(path), QByteArray("old"));
    }
}

TEST(AtomicFile, KeepsPermissionsAndFollowsLinks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ustawienia.ini"));
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    // Owner-only access is narrower than new files commonly get, so a replacement made with
    // default permissions would be noticed.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(path, link));
    // Writes through the link: the file it points to must get the new contents, and the link must
    // stay a link. A rename onto the link's own name would replace it with a regular file and
    // leave the target old.
    ASSERT_TRUE(WriteFileAtomically(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(path), QByteArray("new"));
    // Keeps Qt's owner, group and other bits and drops the user bits (0x0700), which describe the
    // current user's access. QFile::permissions may report those in addition, and they would spoil
    // the comparison with the owner bits alone.
    const QFileDevice::Permissions ownerGroupOther(0x7077);
    EXPECT_EQ(QFile::permissions(path) & ownerGroupOther, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace
