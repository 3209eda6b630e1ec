/*
 * Exercises the file helpers against real files in temporary folders: writing text with normalised
 * line ends, copying, deleting, pruning empty folders and searching by mask. Text output is
 * compared byte by byte, and the variants that deliver it in parts must yield the same bytes as
 * the one that encodes the whole text. The failure cases matter as much as the successes: a
 * refused operation has to return false and leave existing files untouched. Each test makes its
 * own folder, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "foundation/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// Creates the parent folders first, so tests can name nested paths directly. A short write counts
// as a failure.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The marker text keeps a missing file from passing as an empty one, which matters where the
// expected content is empty.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(FileHelpers, WriteTextFileLinesAndEncodings)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    const QByteArray bom("\xEF\xBB\xBF");
    struct Case
    {
        QString text;
        bool ansi;
        QByteArray bytes;
    };
    // CR, LF and CR LF each count as one line break and come out as CR LF; one more is added when
    // a non-empty text does not end with a break. So "\r\r\n\n\r" is read as CR, CR LF, LF, CR and
    // gives four breaks. An empty text stays empty apart from the byte-order mark. Characters the
    // ANSI form cannot hold become "?", as does half a surrogate pair in UTF-8.
    const Case cases[] = {
        {QString(), true, QByteArray()},
        {QString(), false, bom},
        {QStringLiteral("a"), true, "a\r\n"},
        {QStringLiteral("a"), false, bom + "a\r\n"},
        {QStringLiteral("a\r\n"), true, "a\r\n"},
        {QStringLiteral("a\nb\rc\r\nd"), true, "a\r\nb\r\nc\r\nd\r\n"},
        {QStringLiteral("a\n\n"), true, "a\r\n\r\n"},
        {QStringLiteral("\r\n"), true, "\r\n"},
        {QStringLiteral("Łódź €"), true,
         "\xA3\xF3"
         "d\x9F \x80\r\n"},
        {QStringLiteral("Łódź"), false,
         bom + QByteArray("\xC5\x81\xC3\xB3"
                          "d\xC5\xBA\r\n")},
        {QStringLiteral("\u65E5x"), true, "?x\r\n"},
        // The UTF-8 form mends its line ends in the encoded bytes.
        {QStringLiteral("a\r\n"), false, bom + "a\r\n"},
        {QStringLiteral("a\nb\rc\r\nd"), false, bom + "a\r\nb\r\nc\r\nd\r\n"},
        {QStringLiteral("a\n\n"), false, bom + "a\r\n\r\n"},
        {QStringLiteral("\r"), false, bom + "\r\n"},
        {QStringLiteral("\r\r\n\n\r"), false, bom + "\r\n\r\n\r\n\r\n"},
        {QStringLiteral("\u65E5\r\u20AC\n\U0001F600"), false,
         bom + QByteArray("\xE6\x97\xA5\r\n\xE2\x82\xAC\r\n\xF0\x9F\x98\x80\r\n")},
        {QString(QChar(0xD83D)) + QStringLiteral("\nx"), false, bom + "?\r\nx\r\n"},
    };
    // All cases write to the same path, so each one also replaces the file left by the case
    // before.
    for (const Case& c : cases) {
        EXPECT_TRUE(WriteTextFile(c.text, path, c.ansi));
        EXPECT_EQ(readBytes(path), c.bytes) << c.text.toStdString() << " ansi " << c.ansi;
    }
}

// A page handed over in parts, as texts or already in UTF-8, gives the bytes
// of the whole page, wherever the parts meet: inside CR LF, after a lone CR,
// in an empty part, at the end.
TEST(FileHelpers, TextInPartsGivesTheBytesOfTheWholeText)
{
    const QString texts[] = {
        QStringLiteral("a\r\nb"),         QStringLiteral("a\rb\nc\r"), QStringLiteral("\n\n\r\r\n"),
        QStringLiteral("Zażółć\r\n"),     QStringLiteral("x"),         QString(),
        QStringLiteral("ab\r\n\r\ncd\n"),
    };
    for (const QString& text : texts) {
        const QByteArray whole = TextFileBytes(text, false);
        // Tries every pair of cut points, with an empty part always placed after the first cut.
        // For "a\r\nb" with both cuts at 2 the parts are "a\r", "", "" and "\nb": the writer must
        // remember the CR across two empty parts, or the break would be doubled.
        for (qsizetype a = 0; a <= text.size(); ++a) {
            for (qsizetype b = a; b <= text.size(); ++b) {
                const QStringList parts = {text.left(a), QString(), text.mid(a, b - a), text.mid(b)};
                QByteArray joined;
                ASSERT_TRUE(TextFileBytesInParts(parts, [&joined](const QByteArray& bytes) {
                    joined += bytes;
                    return true;
                }));
                EXPECT_EQ(joined, whole) << text.toStdString() << " cut at " << a << ", " << b;
                // The sample texts hold no surrogate pairs, so every cut falls between whole
                // characters and each part can be encoded on its own.
                QByteArrayList utf8;
                for (const QString& part : parts)
                    utf8 << part.toUtf8();
                QByteArray joinedUtf8;
                ASSERT_TRUE(Utf8TextFileBytesInParts(utf8, [&joinedUtf8](const QByteArray& bytes) {
                    joinedUtf8 += bytes;
                    return true;
                }));
                EXPECT_EQ(joinedUtf8, whole) << text.toStdString() << " in UTF-8 cut at " << a << ", " << b;
            }
        }
    }
    // A refusal stops the writing.
    int calls = 0;
    // The receiver accepts its first call and refuses the second, so a count of 2 shows that
    // nothing is handed over after a refusal.
    EXPECT_FALSE(TextFileBytesInParts({QStringLiteral("a"), QStringLiteral("b")}, [&calls](const QByteArray&) {
        ++calls;
        return calls < 2;
    }));
    EXPECT_EQ(calls, 2);
    calls = 0;
    EXPECT_FALSE(Utf8TextFileBytesInParts({"a", "b"}, [&calls](const QByteArray&) { return ++calls > 1; }));
    EXPECT_EQ(calls, 1) << "the byte-order mark refused: nothing more";
}

// A part of megabytes is encoded in slices: the bytes are still those of the
// whole text wherever a slice ends (inside a surrogate pair, between CR and
// LF), and no slice is larger than a few megabytes.
TEST(FileHelpers, TextFileBytesInPartsOfALongPart)
{
    const qsizetype kMiB = qsizetype(1) << 20;
    const QString para = QString::fromUcs4(U"\U0001F333", 1);
    // The middle piece starts at index cut - 1. With cut equal to kMiB the two halves of the
    // surrogate pair sit at kMiB - 1 and kMiB, right across a boundary of that many units; the
    // neighbouring values move the piece one unit either way.
    for (const qsizetype cut : {kMiB - 1, kMiB, kMiB + 1}) {
        for (const QString& middle : {para, QStringLiteral("\r\n"), QString(QStringLiteral("\r") + para)}) {
            const QString text = QString(cut - 1, QLatin1Char('a')) + middle + QString(kMiB + 5, QChar(0x17C)) + middle;
            QByteArray joined;
            qsizetype largest = 0;
            ASSERT_TRUE(TextFileBytesInParts({text}, [&](const QByteArray& bytes) {
                joined += bytes;
                largest = std::max(largest, bytes.size());
                return true;
            }));
            EXPECT_EQ(joined, TextFileBytes(text, false)) << "cut " << cut;
            // A UTF-16 unit needs at most three bytes in UTF-8, so a slice of kMiB units fits this
            // bound. The second filler character takes two bytes, which brings the whole text
            // slightly above 3 MiB: encoding it in a single call would fail here.
            EXPECT_LE(largest, 3 * kMiB);
        }
    }
}

TEST(FileHelpers, WriteTextFileFailureLeavesTheOldFile)
{
    QTemporaryDir dir;
    // A missing parent folder is an error; it is not created on the way.
    EXPECT_FALSE(WriteTextFile(QStringLiteral("x"), dir.filePath(QStringLiteral("missing/out.txt")), false));
    // A target that is a folder cannot be replaced.
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QDir().mkpath(folder);
    EXPECT_FALSE(WriteTextFile(QStringLiteral("x"), folder, false));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // A parent that is a file: the old file stays as it was.
    const QString file = dir.filePath(QStringLiteral("plik"));
    ASSERT_TRUE(writeBytes(file, "old"));
    EXPECT_FALSE(WriteTextFile(QStringLiteral("x"), file + QStringLiteral("/inner.txt"), true));
    EXPECT_EQ(readBytes(file), QByteArray("old"));
}

TEST(FileHelpers, CopyFileTo)
{
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("src.bin"));
    const QString dst = dir.filePath(QStringLiteral("dst.bin"));
    QByteArray content(3 * 1024 * 1024 + 7, '\0'); // more than one copy buffer
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 31);
    ASSERT_TRUE(writeBytes(src, content));

    // The third argument decides what happens when the target exists: true refuses and keeps it,
    // false replaces it. With no target yet, the copy succeeds.
    EXPECT_TRUE(CopyFileTo(src, dst, true));
    EXPECT_EQ(readBytes(dst), content);

    ASSERT_TRUE(writeBytes(dst, "other"));
    EXPECT_FALSE(CopyFileTo(src, dst, true)); // the target exists
    EXPECT_EQ(readBytes(dst), QByteArray("other"));
    EXPECT_TRUE(CopyFileTo(src, dst, false)); // replaced
    EXPECT_EQ(readBytes(dst), content);

    // A copy that cannot read its source must fail before the existing target is touched, even
    // when replacing is allowed.
    EXPECT_FALSE(CopyFileTo(dir.filePath(QStringLiteral("missing")), dst, false));
    EXPECT_EQ(readBytes(dst), content);
    EXPECT_FALSE(CopyFileTo(src, dir.filePath(QStringLiteral("no/such/folder/x")), false));
    EXPECT_FALSE(CopyFileTo(dir.path(), dst, false));             // a folder is no file
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary file left behind
}

TEST(FileHelpers, DeleteFileIfExists)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(writeBytes(file, "x"));
    EXPECT_TRUE(DeleteFileIfExists(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    // Deleting a file that is already gone reports false, so true means that this call removed
    // something.
    EXPECT_FALSE(DeleteFileIfExists(file));
    const QString folder = dir.filePath(QStringLiteral("sub"));
    QDir().mkpath(folder);
    EXPECT_FALSE(DeleteFileIfExists(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(FileHelpers, RemoveSubfoldersKeepsFilesAndTheirFolders)
{
    QTemporaryDir root;
    const QString base = root.filePath(QStringLiteral("base")) + QLatin1Char('/');
    const QString outside = root.filePath(QStringLiteral("outside")) + QLatin1Char('/');
    // The chain a/b/c holds no files, so it goes completely, which requires removing the innermost
    // folder first. In d, the folder e stays for its file while its empty sibling f goes.
    QDir().mkpath(base + QStringLiteral("a/b/c"));
    QDir().mkpath(base + QStringLiteral(".hidden/x"));
    QDir().mkpath(outside + QStringLiteral("empty"));
    ASSERT_TRUE(writeBytes(base + QStringLiteral("d/e/keep.txt"), "k"));
    QDir().mkpath(base + QStringLiteral("d/f"));
    ASSERT_TRUE(writeBytes(base + QStringLiteral("top.txt"), "t"));
    ASSERT_TRUE(QFile::link(outside, base + QStringLiteral("link")));

    RemoveSubfolders(base);

    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("a")));
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral(".hidden")));
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("d/f")));
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("d/e/keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("top.txt")));
    EXPECT_TRUE(QFileInfo(outside + QStringLiteral("empty")).isDir()); // links are not followed
    EXPECT_TRUE(QFileInfo(base).isDir());
}

TEST(FileHelpers, FindFilesRecursive)
{
    QTemporaryDir root;
    const QString base = root.filePath(QStringLiteral("Baza")) + QLatin1Char('/');
    const QString outside = root.filePath(QStringLiteral("outside")) + QLatin1Char('/');
    for (const char* f : {"A.PDF", "b.txt", "README", "sub/c.pdf", "sub/deep/d.rvf", "x.pdf/e.pdf", "x.pdf/f.txt"})
        ASSERT_TRUE(writeBytes(base + QLatin1String(f), "x"));
    ASSERT_TRUE(writeBytes(outside + QStringLiteral("o.pdf"), "x"));
    ASSERT_TRUE(QFile::link(outside, base + QStringLiteral("link.pdf")));

    struct Case
    {
        const char* mask;
        QStringList files; // relative to the base, with their real letter case
    };
    // The mask filters folder names as well as file names. "*.pdf" enters x.pdf but not sub, so
    // sub/c.pdf is not found, and "*.rvf" finds nothing although sub/deep/d.rvf exists. A matching
    // folder is not itself listed, and the link link.pdf is not followed to o.pdf.
    const Case cases[] = {
        {"*.*", {"A.PDF", "b.txt", "README", "sub/c.pdf", "sub/deep/d.rvf", "x.pdf/e.pdf", "x.pdf/f.txt"}},
        {"*", {"A.PDF", "b.txt", "README", "sub/c.pdf", "sub/deep/d.rvf", "x.pdf/e.pdf", "x.pdf/f.txt"}},
        {"*.pdf", {"A.PDF", "x.pdf/e.pdf"}}, // only folders whose names match are entered
        {"*.rvf", {}},
        {"?.txt", {"b.txt"}},
        {"read*", {"README"}},
    };
    for (const Case& c : cases) {
        QStringList list;
        // Starting at 5 shows that matches are added to the caller's counter instead of resetting
        // it: "*.pdf" finds two files and ends at 7.
        int counter = 5;
        FindFilesRecursive(base, &list, QString::fromLatin1(c.mask), counter);
        QStringList expected;
        for (const QString& f : c.files)
            expected << base + f; // real names: on this system a lower-cased path names another file
        // Both lists are sorted because the order in which folders are walked is not part of the
        // check.
        list.sort();
        expected.sort();
        EXPECT_EQ(list, expected) << c.mask;
        EXPECT_EQ(counter, 5 + c.files.size()) << c.mask;

        int countOnly = 0;
        // With a null list the search just counts, and must reach the same number.
        FindFilesRecursive(base, nullptr, QString::fromLatin1(c.mask), countOnly);
        EXPECT_EQ(countOnly, c.files.size()) << c.mask;
    }
    int none = 0;
    FindFilesRecursive(root.filePath(QStringLiteral("missing")), nullptr, QStringLiteral("*.*"), none);
    EXPECT_EQ(none, 0);
}

TEST(FileHelpers, MatchesFileMask)
{
    struct Case
    {
        const char* name;
        const char* mask;
        bool match;
    };
    // A mask has to cover the whole name, and "?" stands for exactly one character. A final ".*"
    // also accepts a name without an extension, so "abc.*" matches "abc" but not "abcd". Letter
    // case is ignored beyond ASCII too.
    const Case cases[] = {
        {"a.txt", "*.*", true},
        {"README", "*.*", true},
        {"a.TXT", "*.txt", true},
        {"a.txt", "*.pdf", false},
        {"os12.html", "os*.html", true},
        {"xos1.html", "os*.html", false},
        {"ab", "a?", true},
        {"a", "a?", false},
        {"abc", "abc.*", true},
        {"abc.d", "abc.*", true},
        {"abcd", "abc.*", false},
        {"a.b.c", "*.c", true},
        {"", "*", true},
        {"łódź.PDF", "ŁÓDŹ.pdf", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesFileMask(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)), c.match)
            << c.name << " " << c.mask;
}
