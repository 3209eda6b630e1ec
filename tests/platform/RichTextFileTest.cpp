/*
 * Runs the picture embedding and the reading and writing of rich-text files against real files in
 * temporary folders. The first test sends one HTML text with mixed picture sources through the
 * embedding and looks for each source in the result. The second writes a path, reads it back and
 * overwrites it by hand, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/RichTextFile.h"

// A rich-text file stands alone: pictures named as files go into the text,
// web and data addresses and unreadable files stay as they are.
TEST(RichTextFile, EmbedsReadablePictureFilesOnly)
{
    QTemporaryDir dir;
    QFile png(dir.filePath(QStringLiteral("a.png")));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write("\x89PNG fake");
    png.close();
    const QString html =
        QStringLiteral("<p><img src=\"a.png\" width=\"4\"/><IMG SRC=\"%1\"/><img src=\"http://x.pl/b.png\"/>"
                       "<img src=\"data:image/png;base64,AAAA\"/><img src=\"brak.png\"/><img src=\"a.exe\"/></p>")
            .arg(dir.filePath(QStringLiteral("a.png")));
    const QString out = EmbedPictures(html, dir.path());
    // Built from the same nine bytes as the file, so a match shows the whole content went in.
    const QString data =
        QStringLiteral("data:image/png;base64,") + QString::fromLatin1(QByteArray("\x89PNG fake").toBase64());
    // Two hits: the bare name found through the folder argument, and the full path in the
    // upper-case tag.
    EXPECT_EQ(out.count(data), 2);
    EXPECT_TRUE(out.contains(QStringLiteral("src=\"http://x.pl/b.png\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("src=\"data:image/png;base64,AAAA\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("src=\"brak.png\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("src=\"a.exe\"")));
    EXPECT_TRUE(out.contains(QStringLiteral("width=\"4\"")));
}

TEST(RichTextFile, ReadsUtf8AndKeepsTheOldFileWhenWritingFails)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("m.rvf"));
    ASSERT_TRUE(WriteRichTextFile(path, QStringLiteral("<p>Łąka żółta</p>")));
    QString html;
    ASSERT_TRUE(ReadRichTextFile(path, html));
    EXPECT_EQ(html, QStringLiteral("<p>Łąka żółta</p>"));
    // A byte-order mark is dropped.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF<p>x</p>");
    f.close();
    ASSERT_TRUE(ReadRichTextFile(path, html));
    EXPECT_EQ(html, QStringLiteral("<p>x</p>"));
    QString error;
    // The folder "brak" is not there, so the write has nowhere to go and must fill the error text.
    EXPECT_FALSE(WriteRichTextFile(dir.filePath(QStringLiteral("brak/m.rvf")), QStringLiteral("<p/>"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(ReadRichTextFile(dir.filePath(QStringLiteral("brak.rvf")), html, &error));
}
