/*
 * Checks that HashPliku() returns the SHA-256 of a file's whole content as 64 lower-case hex
 * digits, and an empty text when the path is not a readable regular file. Each test works in its
 * own temporary folder, which is removed when the test ends.
 */
#include "foundation/FileHash.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The file is closed when this returns, so the bytes are on disk before the caller digests them. A
// failed ASSERT leaves just this helper, not the calling test.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(FileHash, KnownDigestsInLowerCaseHex)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* digest;
    } cases[] = {
        {"empty.bin", QByteArray(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc.txt", QByteArray("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"zero.bin", QByteArray(1, '\0'), "6e340b9cffb37a989ca544e6bb780a2c78901d3fb33738768511a30617afa01d"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeBytes(path, c.bytes);
        EXPECT_EQ(HashPliku(path), QString::fromLatin1(c.digest)) << c.name;
    }
}

TEST(FileHash, LargeFileIsDigestedWhole)
{
    // Several read blocks: a digest of only the first block would differ.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The length is 3145745 bytes, an odd number, so the last block read is a partial one for any
    // even block size. The fixed seed gives the same bytes on every run.
    QByteArray bytes(3 * 1024 * 1024 + 17, '\0');
    QRandomGenerator generator(42);
    for (char& b : bytes)
        b = static_cast<char>(generator.bounded(256));
    const QString path = dir.filePath(QStringLiteral("large.bin"));
    writeBytes(path, bytes);
    const QString expected = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(HashPliku(path), expected);
    EXPECT_EQ(HashPliku(path).size(), 64);
}

TEST(FileHash, UnreadableGivesEmptyText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(HashPliku(QString()).isEmpty());
    EXPECT_TRUE(HashPliku(dir.filePath(QStringLiteral("missing.jpg"))).isEmpty());
    EXPECT_TRUE(HashPliku(dir.path()).isEmpty()) << "a folder is not a file";
}

// A path read from an imported file may name a device or a pipe: digesting
// it would never end (/dev/zero) or wait for a writer that never comes.
TEST(FileHash, DevicesAndPipesAreNoFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("kolejka")));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // The pipe has no writer, so a regression here would show up as a test that hangs rather than
    // one that fails.
    for (const QString& path : {QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"), QFile::decodeName(fifo)})
        EXPECT_TRUE(HashPliku(path).isEmpty()) << path.toStdString();
}
