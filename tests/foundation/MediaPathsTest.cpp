#include <gtest/gtest.h>

#include "TestSupport.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "foundation/UstawieniaGlobalne.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Puts back every holder the media path helpers read.
class MediaSettingsScope
{
public:
    MediaSettingsScope()
        : m_mobile(gWersjaMobilna),
          m_pictureFolder(UstawieniaGlobalne::PictureFolder),
          m_dziel(UstawieniaGlobalne::WersjaMobilnaDzielPliki),
          m_zachowaj(UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow),
          m_config(gConfigFolder),
          m_data(gDataFilePath)
    {
    }
    ~MediaSettingsScope()
    {
        gWersjaMobilna = m_mobile;
        UstawieniaGlobalne::PictureFolder = m_pictureFolder;
        UstawieniaGlobalne::WersjaMobilnaDzielPliki = m_dziel;
        UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow = m_zachowaj;
        gConfigFolder = m_config;
        gDataFilePath = m_data;
    }

private:
    bool m_mobile;
    QString m_pictureFolder;
    bool m_dziel;
    bool m_zachowaj;
    QString m_config;
    QString m_data;
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file rewritten through a temporary file and a rename gets a new inode.
ino_t inodeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Every file below the folder, relative to it, sorted.
QStringList filesBelow(const QString& folder)
{
    QStringList out;
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        if (e.isDir()) {
            for (const QString& f : filesBelow(e.filePath()))
                out.append(e.fileName() + QLatin1Char('/') + f);
        } else {
            out.append(e.fileName());
        }
    }
    out.sort();
    return out;
}

} // namespace

TEST(MediaPaths, ResolveMediaPath)
{
    MediaSettingsScope scope;
    gConfigFolder = QStringLiteral("/cfg/kv/");

    struct Case
    {
        bool mobile;
        const char* pictureFolder;
        const char* stored;
        const char* category;
        const char* expected;
    };
    const Case cases[] = {
        // Portable edition: "[#]" with one blank, none, several, a Windows separator.
        {true, "/dane/multimedia/", "[#] zdjecia/a.jpg", "", "/dane/multimedia/zdjecia/a.jpg"},
        {true, "/dane/multimedia/", "[#]zdjecia/a.jpg", "", "/dane/multimedia/zdjecia/a.jpg"},
        {true, "/dane/multimedia/", "[#]   zdjecia/a.jpg", "", "/dane/multimedia/zdjecia/a.jpg"},
        {true, "/dane/multimedia/", "[#] zdjecia\\Rodzina\\a.jpg", "", "/dane/multimedia/zdjecia/Rodzina/a.jpg"},
        {true, "/dane/multimedia", "[#] a.jpg", "", "/dane/multimedia/a.jpg"},
        // The website's own pictures lie below the configuration folder.
        {true, "/dane/multimedia/", "[#] tlo.png", "WWW", "/cfg/kv/WWW/tlo.png"},
        {true, "/dane/multimedia/", "[#] tlo.png", "www", "/dane/multimedia/tlo.png"},
        // Web addresses, absolute and plain relative paths stay as they are.
        {true, "/dane/multimedia/", "HTTP://example.org/a.jpg", "", "HTTP://example.org/a.jpg"},
        {true, "/dane/multimedia/", "ftps://example.org/a.jpg", "", "ftps://example.org/a.jpg"},
        {true, "/dane/multimedia/", "/home/jan/a.jpg", "", "/home/jan/a.jpg"},
        {true, "/dane/multimedia/", "zdjecia/a.jpg", "", "zdjecia/a.jpg"},
        {true, "/dane/multimedia/", " [#] a.jpg", "", " [#] a.jpg"},
        {true, "/dane/multimedia/", "", "", ""},
        // The desktop edition uses every stored path as it stands.
        {false, "/dane/multimedia/", "[#] zdjecia/a.jpg", "", "[#] zdjecia/a.jpg"},
        {false, "/dane/multimedia/", "[#]   a.jpg", "WWW", "[#]   a.jpg"},
    };
    for (const Case& c : cases) {
        gWersjaMobilna = c.mobile;
        UstawieniaGlobalne::PictureFolder = QString::fromUtf8(c.pictureFolder);
        EXPECT_EQ(ResolveMediaPath(QString::fromUtf8(c.stored), QString::fromUtf8(c.category)),
                  QString::fromUtf8(c.expected))
            << c.stored << " mobile=" << c.mobile;
    }
}

class MakeMediaPathRelativeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_media = m_root.filePath(QStringLiteral("media")) + QLatin1Char('/');
        m_srcDir = m_root.filePath(QStringLiteral("src/Rodzina/Zdjecia"));
        m_source = m_srcDir + QStringLiteral("/foto.jpg");
        ASSERT_TRUE(writeFile(m_source, "ABCDEF"));
        gWersjaMobilna = true;
        UstawieniaGlobalne::PictureFolder = m_media;
        UstawieniaGlobalne::WersjaMobilnaDzielPliki = true;
        UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow = false;
        gDataFilePath = m_root.filePath(QStringLiteral("dane/rodzina.kv"));
    }

    MediaSettingsScope m_scope;
    QTemporaryDir m_root;
    QString m_media;
    QString m_srcDir;
    QString m_source;
};

TEST_F(MakeMediaPathRelativeTest, PlacesTheFileUnderItsNameAndKind)
{
    struct Existing
    {
        const char* path; // below the multimedia folder
        QByteArray bytes;
    };
    struct Case
    {
        const char* label;
        bool dziel;
        int kind;
        const char* newName;
        QList<Existing> existing;
        const char* expected;
        bool reused; // the existing file at the result is kept, not written again
    };
    const QByteArray same = "ABCDEF";
    const QByteArray sameSizeOther = "ABCDEX";
    const QByteArray otherSize = "ABC";
    const Case cases[] = {
        {"free name, pictures", true, 10, "", {}, "[#] zdjecia/foto.jpg", false},
        {"no kind folders", false, 10, "", {}, "[#] foto.jpg", false},
        {"other files", true, 15, "", {}, "[#] inne/foto.jpg", false},
        {"group photos", true, 20, "", {}, "[#] zdjeciagrupowe/foto.jpg", false},
        {"downloads", true, 25, "", {}, "[#] download/foto.jpg", false},
        {"sources", true, 30, "", {}, "[#] zrodla/foto.jpg", false},
        {"kind without folder", true, 12, "", {}, "[#] foto.jpg", false},
        {"new name takes the source extension", true, 10, "portret", {}, "[#] zdjecia/portret.jpg", false},
        {"new name with extension", true, 10, "portret.png", {}, "[#] zdjecia/portret.png", false},
        {"same content is reused", true, 10, "", {{"zdjecia/foto.jpg", same}}, "[#] zdjecia/foto.jpg", true},
        // Same size is not the same picture.
        {"same size, other content",
         true,
         10,
         "",
         {{"zdjecia/foto.jpg", sameSizeOther}},
         "[#] zdjecia/foto (1).jpg",
         false},
        {"other size", true, 10, "", {{"zdjecia/foto.jpg", otherSize}}, "[#] zdjecia/foto (1).jpg", false},
        {"first free number",
         true,
         10,
         "",
         {{"zdjecia/foto.jpg", otherSize}, {"zdjecia/foto (1).jpg", sameSizeOther}},
         "[#] zdjecia/foto (2).jpg",
         false},
        {"numbered copy with same content is reused",
         true,
         10,
         "",
         {{"zdjecia/foto.jpg", otherSize}, {"zdjecia/foto (1).jpg", same}},
         "[#] zdjecia/foto (1).jpg",
         true},
        {"a folder of that name is taken",
         true,
         10,
         "",
         {{"zdjecia/foto.jpg/x", otherSize}},
         "[#] zdjecia/foto (1).jpg",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QDir(m_media).removeRecursively();
        for (const Existing& e : c.existing)
            ASSERT_TRUE(writeFile(m_media + QString::fromUtf8(e.path), e.bytes));
        const QString expected = QString::fromUtf8(c.expected);
        const QString expectedPath = m_media + expected.mid(4);
        const ino_t before = inodeOf(expectedPath);

        UstawieniaGlobalne::WersjaMobilnaDzielPliki = c.dziel;
        const QString result = MakeMediaPathRelative(m_source, false, QString::fromUtf8(c.newName), c.kind);
        EXPECT_EQ(result, expected);
        EXPECT_EQ(readFile(expectedPath), QByteArray("ABCDEF"));
        if (c.reused) {
            EXPECT_EQ(inodeOf(expectedPath), before);
        }
        // Files that were there keep their content.
        for (const Existing& e : c.existing) {
            EXPECT_EQ(readFile(m_media + QString::fromUtf8(e.path)), e.bytes) << e.path;
        }
        // And the result is what the portable edition resolves back to the copy.
        EXPECT_EQ(ResolveMediaPath(result), expectedPath);
    }
}

TEST_F(MakeMediaPathRelativeTest, NoFreeNameAmongThirty)
{
    ASSERT_TRUE(writeFile(m_media + QStringLiteral("zdjecia/foto.jpg"), "x"));
    for (int n = 1; n <= 30; ++n)
        ASSERT_TRUE(writeFile(m_media + QStringLiteral("zdjecia/foto (%1).jpg").arg(n), "x"));
    EXPECT_EQ(MakeMediaPathRelative(m_source, false, QString(), 10), QString());
    EXPECT_FALSE(QFileInfo::exists(m_media + QStringLiteral("zdjecia/foto (31).jpg")));

    // Number 30 is still tried.
    QFile::remove(m_media + QStringLiteral("zdjecia/foto (30).jpg"));
    EXPECT_EQ(MakeMediaPathRelative(m_source, false, QString(), 10), QStringLiteral("[#] zdjecia/foto (30).jpg"));
}

TEST_F(MakeMediaPathRelativeTest, KeepsTheSourceFolderStructureUnlessFlat)
{
    UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow = true;
    // The source's folders without the root: tmp/.../src/Rodzina/Zdjecia/
    const QString structure = QDir::cleanPath(m_srcDir).mid(1) + QLatin1Char('/');
    EXPECT_EQ(MakeMediaPathRelative(m_source, false, QString(), 10),
              QStringLiteral("[#] zdjecia/") + structure + QStringLiteral("foto.jpg"));
    EXPECT_EQ(readFile(m_media + QStringLiteral("zdjecia/") + structure + QStringLiteral("foto.jpg")),
              QByteArray("ABCDEF"));

    // ".." in the source path is followed to the real folder, never kept.
    const QString roundabout = m_srcDir + QStringLiteral("/../../Rodzina/./Zdjecia/foto.jpg");
    EXPECT_EQ(MakeMediaPathRelative(roundabout, false, QString(), 10),
              QStringLiteral("[#] zdjecia/") + structure + QStringLiteral("foto.jpg"));

    EXPECT_EQ(MakeMediaPathRelative(m_source, true, QString(), 10), QStringLiteral("[#] zdjecia/foto.jpg"));
    UstawieniaGlobalne::WersjaMobilnaDzielPliki = false;
    EXPECT_EQ(MakeMediaPathRelative(m_source, false, QString(), 10),
              QStringLiteral("[#] ") + structure + QStringLiteral("foto.jpg"));
}

TEST_F(MakeMediaPathRelativeTest, MonographsGoBesideTheDataFileAndReplace)
{
    UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow = true;
    const QString folder = m_root.filePath(QStringLiteral("dane/rodzina_monografie/"));
    ASSERT_TRUE(writeFile(folder + QStringLiteral("15.rvf"), "stara"));
    EXPECT_EQ(MakeMediaPathRelative(m_source, false, QStringLiteral("15.rvf"), 40), QStringLiteral("[#] 15.rvf"));
    EXPECT_EQ(readFile(folder + QStringLiteral("15.rvf")), QByteArray("ABCDEF"));
    EXPECT_FALSE(QFileInfo::exists(m_media));

    gDataFilePath.clear();
    EXPECT_EQ(MakeMediaPathRelative(m_source, false, QStringLiteral("16.rvf"), 40), QString());
}

TEST_F(MakeMediaPathRelativeTest, NeverWritesOutsideTheTargetFolder)
{
    const char* names[] = {"../foto.jpg", "..\\foto.jpg", "sub/foto.jpg", "..", "/tmp/foto.jpg", "."};
    for (const char* name : names) {
        EXPECT_EQ(MakeMediaPathRelative(m_source, false, QString::fromUtf8(name), 10), QString()) << name;
        EXPECT_EQ(MakeMediaPathRelative(m_source, false, QString::fromUtf8(name), 40), QString()) << name;
    }
    EXPECT_EQ(filesBelow(m_root.path()), QStringList{QStringLiteral("src/Rodzina/Zdjecia/foto.jpg")});
}

TEST_F(MakeMediaPathRelativeTest, Failures)
{
    // A missing source.
    EXPECT_EQ(MakeMediaPathRelative(m_srcDir + QStringLiteral("/brak.jpg"), false, QString(), 10), QString());
    // No multimedia folder: nothing may land in the root folder.
    UstawieniaGlobalne::PictureFolder.clear();
    EXPECT_EQ(MakeMediaPathRelative(m_source, false, QString(), 10), QString());
}

TEST(MediaPaths, FileExistsEx)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.jpg"));
    ASSERT_TRUE(writeFile(file, "x"));
    EXPECT_TRUE(FileExistsEx(file));
    EXPECT_FALSE(FileExistsEx(dir.path()));
    EXPECT_FALSE(FileExistsEx(dir.filePath(QStringLiteral("b.jpg"))));
    EXPECT_FALSE(FileExistsEx(QString()));
    EXPECT_FALSE(FileExistsEx(QStringLiteral("http://example.org/a.jpg")));
}

TEST(MediaPaths, GetAvatarPath)
{
    const QString folder = ProgramFolder() + QStringLiteral("RaportySzablony/");
    EXPECT_EQ(GetAvatarPath(1), folder + QStringLiteral("m2.png"));
    EXPECT_EQ(GetAvatarPath(0), folder + QStringLiteral("k2.png"));
    EXPECT_EQ(GetAvatarPath(2), folder + QStringLiteral("n2.png"));
    EXPECT_EQ(GetAvatarPath(-1), folder + QStringLiteral("n2.png"));
}
