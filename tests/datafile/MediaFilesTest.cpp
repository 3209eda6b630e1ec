// Files of the data folder: bringing a chosen file into the multimedia folder,
// tidying the multimedia folder without ever deleting a file a record refers
// to, and the group-photo pages of the list export.

#include "ServiceTestSupport.h"

#include "datafile/MediaFiles.h"
#include "foundation/Messages.h"

#include <QDirIterator>
#include <QImage>

using namespace orma::test;

// Real files in a temporary directory drive the media functions, and the checks look at the
// returned path as well as at what is left on disk. The fixture creates a media folder under a
// temporary root and points the global settings at it; the tests then place files through add(),
// search or empty the folder, or export group photos from records put in baza. Answers to
// questions must be queued in MessageScript before the call that asks, and its records show
// afterwards which messages came up. The settings are globals, so the set-up gives them known
// values before each test.
class MediaFilesTest : public ModelTest
{
protected:
    // A failed ASSERT here is fatal to the set-up, and the framework then skips the test body, so
    // no test runs against a folder that was not made.
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // root and media end in a slash so that tests can append names directly. PictureFolder
        // below is set without one, yet results are expected as media plus a name, so the joining
        // is tested too.
        root = dir.path() + QLatin1Char('/');
        media = root + QStringLiteral("media/");
        ASSERT_TRUE(QDir().mkpath(media));
        // Other tests change these two: one turns gWersjaMobilna on and another sets
        // gDataFilePath. Resetting them keeps the result independent of the order of the tests.
        gWersjaMobilna = false;
        gDataFilePath.clear();
        UstawieniaGlobalne::PictureFolder = root + QStringLiteral("media");
        // The tests use three values: 0 copies without asking, 1 leaves the file where it is, 2
        // asks first.
        UstawieniaGlobalne::PictureType = 0;
    }

    // Returns the path so that one expression can create a file and name it. The check is an
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    QString file(const QString& path, const QByteArray& bytes)
    {
        EXPECT_TRUE(writeFile(path, bytes)) << path.toStdString();
        return path;
    }
    // Paths are relative to media and sorted, since the iterator promises no order. Hidden and
    // system files are included so that a stray leftover would show. Empty folders do not appear,
    // so tests check those with exists.
    QStringList mediaFiles() const
    {
        QStringList out;
        QDirIterator it(media, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            out.append(it.next().mid(media.size()));
        out.sort();
        return out;
    }
    // With mode -1 the folder is passed empty and both come from the settings; with any other mode
    // the folder is passed explicitly.
    QString add(const QString& source, int mode = -1, const QString& newName = {}, bool showError = true)
    {
        return AddPlikMultimedialny(source, false, -1, mode, mode == -1 ? QString() : UstawieniaGlobalne::PictureFolder,
                                    newName, showError);
    }

    // Members are destroyed in reverse order, so this one goes last, after the message scope and
    // the temporary directory with its files.
    GlobalsSnapshot globals;
    orma::MessageScriptScope messages;
    QTemporaryDir dir;
    QString root;
    QString media;
};

// Four sources share one name in different folders, so only their content decides whether a copy
// is reused or a new number is taken.
TEST_F(MediaFilesTest, ChosenFileIsCopiedOnceUnderAFreeName)
{
    const QString first = file(root + QStringLiteral("a/foto.jpg"), "one");
    const QString again = file(root + QStringLiteral("b/foto.jpg"), "one");
    const QString second = file(root + QStringLiteral("c/foto.jpg"), "two");
    const QString third = file(root + QStringLiteral("d/foto.jpg"), "three");

    EXPECT_EQ(add(first), media + QStringLiteral("foto.jpg"));
    EXPECT_EQ(add(first), media + QStringLiteral("foto.jpg")); // the same file again
    EXPECT_EQ(add(again), media + QStringLiteral("foto.jpg")); // an identical file elsewhere
    EXPECT_EQ(add(second), media + QStringLiteral("foto (2).jpg"));
    EXPECT_EQ(add(third), media + QStringLiteral("foto (3).jpg"));
    // A repeat must be compared with the numbered copies too: "two" differs from foto.jpg but
    // equals foto (2).jpg, so that copy is returned and no foto (4).jpg appears.
    EXPECT_EQ(add(second), media + QStringLiteral("foto (2).jpg"));
    // Six calls have left three files. The numbered names sort first because a space comes before
    // a dot.
    EXPECT_EQ(mediaFiles(), (QStringList{"foto (2).jpg", "foto (3).jpg", "foto.jpg"}));

    // The copy's name is in lower case; a new base name keeps the source's extension.
    const QString upper = file(root + QStringLiteral("e/Portret.PNG"), "png");
    EXPECT_EQ(add(upper), media + QStringLiteral("portret.png"));
    EXPECT_EQ(add(upper, -1, QStringLiteral("Jan Nowak")), media + QStringLiteral("jan nowak.png"));
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

TEST_F(MediaFilesTest, FilesThatStayWhereTheyAre)
{
    const QString source = file(root + QStringLiteral("a/Skan.jpg"), "scan");
    // The capitals matter: a file that went through the copying step would come back with its name
    // in lower case.
    const QString inside = file(media + QStringLiteral("Stary Portret.JPG"), "old");

    // type goes into PictureType; an empty folder means the one from the set-up stays in force.
    struct Case
    {
        const char* what;
        int type;
        QString folder;
        QString source;
        QString expected;
    } cases[] = {
        {"link only", 1, {}, source, source},
        {"no path", 0, {}, QString(), QString()},
        {"no multimedia folder", 0, root + QStringLiteral("brak"), source, source},
        // A file chosen from the multimedia folder is its own copy.
        {"already there", 0, {}, inside, inside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UstawieniaGlobalne::PictureType = c.type;
        if (!c.folder.isEmpty())
            UstawieniaGlobalne::PictureFolder = c.folder;
        EXPECT_EQ(add(c.source), c.expected);
        // Only the third case changes the folder, and the next one needs the real one again. The
        // type needs no such reset, as each pass sets it.
        UstawieniaGlobalne::PictureFolder = root + QStringLiteral("media");
    }
    // None of the cases made a copy or renamed the file that was already there.
    EXPECT_EQ(mediaFiles(), QStringList{"Stary Portret.JPG"});
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

TEST_F(MediaFilesTest, AskingMode)
{
    const QString source = file(root + QStringLiteral("a/skan.jpg"), "scan");
    UstawieniaGlobalne::PictureType = 2;
    // The answer has to be queued before the call. On No the source path itself comes back, so the
    // caller can still refer to the file where it lies; on Yes it gets the path of the copy.
    orma::MessageScript::push(orma::Button::No);
    EXPECT_EQ(add(source), source);
    orma::MessageScript::push(orma::Button::Yes);
    EXPECT_EQ(add(source), media + QStringLiteral("skan.jpg"));
    ASSERT_EQ(orma::MessageScript::records().size(), 2);
    EXPECT_EQ(orma::MessageScript::records()[0].text, source + QStringLiteral("\n\n") + GetTekst(268) +
                                                          QStringLiteral(" [") + UstawieniaGlobalne::PictureFolder +
                                                          QStringLiteral("]"));
    // A mode given by the caller replaces the setting.
    orma::MessageScript::reset();
    // PictureType is still 2 here, so without the explicit mode 0 this call would ask, and the
    // question would show up in the records.
    EXPECT_EQ(add(file(root + QStringLiteral("b/inny.jpg"), "x"), 0), media + QStringLiteral("inny.jpg"));
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

TEST_F(MediaFilesTest, PlacesThatCannotBeUsed)
{
    const QString source = file(root + QStringLiteral("a/foto.jpg"), "new");
    // A new name that would lead out of the folder places nothing.
    EXPECT_EQ(add(source, -1, QStringLiteral("../foto")), QString());
    ASSERT_EQ(orma::MessageScript::records().size(), 1);
    EXPECT_TRUE(orma::MessageScript::records()[0].text.startsWith(GetTekst(267)));
    // With showError off the result is the same empty path, and the number of records stays at
    // one.
    EXPECT_EQ(add(source, -1, QStringLiteral("../foto"), false), QString());
    EXPECT_EQ(orma::MessageScript::records().size(), 1);

    // The name and (2) to (30) all taken by other files: empty, without a message.
    file(media + QStringLiteral("foto.jpg"), "0");
    // Together with foto.jpg this makes 30 taken names. Their contents are "0" and "2" to "30",
    // none equal to the source's "new", so no existing copy can be reused.
    for (int n = 2; n <= 30; ++n)
        file(media + QStringLiteral("foto (%1).jpg").arg(n), QByteArray::number(n));
    EXPECT_EQ(add(source), QString());
    EXPECT_EQ(orma::MessageScript::records().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(media + QStringLiteral("foto (31).jpg")));

    // The portable edition places files of a kind in its own form.
    gWersjaMobilna = true;
    // Only the prefix is checked. The same "[#]" form appears as a stored path in the tidying
    // test, where it stands for the multimedia folder.
    EXPECT_TRUE(
        AddPlikMultimedialny(source, true, 10, -1, QString(), QString(), false).startsWith(QStringLiteral("[#]")));
}

// Nine files are each named in a different notation, and a file counts as unused only when none of
// the stored paths leads to it. Comparing plain strings would match just the first.
TEST_F(MediaFilesTest, TidyingNeverDeletesAFileARecordRefersTo)
{
    // The data file lies in a sibling of the multimedia folder because one reference is relative
    // to it: from dane, ..\media\rel\f.jpg leads to media/rel/f.jpg.
    const QString data = file(root + QStringLiteral("dane/rodzina.kv"), "<BazaKVKorvex/>");
    baza.PlikDanych = data;
    QDir().mkpath(media + QStringLiteral("pusty/w/srodku"));
    // A second way into the same folder: skrot/h.jpg and media/h.jpg are one file, which shows
    // only once the link is resolved.
    QFile::link(media, root + QStringLiteral("skrot"));

    struct Reference
    {
        const char* file; // below the multimedia folder
        QString stored;   // how a record names it
    } references[] = {
        {"a.jpg", media + QStringLiteral("a.jpg")},
        {"sub/b.jpg", QStringLiteral("[#] sub/b.jpg")},
        {"sub/c.jpg", QString(media + QStringLiteral("sub/c.jpg")).replace(QLatin1Char('/'), QLatin1Char('\\'))},
        {"D.JPG", media + QStringLiteral("d.jpg")},
        {"e.jpg", QStringLiteral("e.jpg")},
        {"rel/f.jpg", QStringLiteral("..\\media\\rel\\f.jpg")},
        {"g.jpg", media + QStringLiteral("sub/../g.jpg")},
        {"h.jpg", root + QStringLiteral("skrot/h.jpg")},
        {"i.jpg", QStringLiteral("[#]sub/../i.jpg")},
    };
    for (const Reference& r : references)
        file(media + QString::fromLatin1(r.file), r.file);
    file(media + QStringLiteral("nieuzywany.jpg"), "x");
    file(media + QStringLiteral("sub/gleboko/stary.png"), "x");
    // Its path resembles the web address stored further down. An address is not a local path, so
    // this file must still count as unused.
    file(media + QStringLiteral("http/x.jpg"), "x");

    // Multimedia items (one hidden by the filter), a group photo and both
    // scans of citations name the files.
    int id = 1;
    // id has already moved on when Widoczne is set, so ID 1 is visible, ID 2 hidden, and so on in
    // turn. Hidden items must protect their files as well.
    const auto item = [&](const QString& stored) {
        auto* z = new TZdjecie;
        z->ID = id++;
        z->Plik = stored;
        z->Widoczne = id % 2 == 0;
        baza.AddZdjecie(z);
    };
    // The other three references, 3, 4 and 5, go to the group photo and the two scans, so each
    // kind of record is the sole protector of some file.
    for (int i : {0, 1, 2, 6, 7, 8})
        item(references[i].stored);
    item(QStringLiteral("http://example.com/x.jpg"));
    auto* zg = new ZG_Zdjecie;
    zg->Plik = references[3].stored;
    baza.AddZdjecieGrupowe(zg);
    auto* o = new TZrodloOdwolanie;
    o->SetPlik(1, references[4].stored);
    o->SetPlik(2, references[5].stored);
    baza.AddOdwolanie(o);

    const QStringList unused{media + QStringLiteral("http/x.jpg"), media + QStringLiteral("nieuzywany.jpg"),
                             media + QStringLiteral("sub/gleboko/stary.png")};
    EXPECT_EQ(FindUnusedPliki(baza, UstawieniaGlobalne::PictureFolder, true), unused);

    // The user sees the list and says no: nothing changes.
    orma::MessageScript::push(orma::Button::No);
    // The result is the number of files deleted, hence 0 after a No. Empty folders must also
    // survive a refusal.
    EXPECT_EQ(DeleteUnusedPliki(baza, UstawieniaGlobalne::PictureFolder, true), 0);
    ASSERT_EQ(orma::MessageScript::records().size(), 1);
    EXPECT_EQ(orma::MessageScript::records()[0].kind, orma::MessageKind::TakNie);
    EXPECT_TRUE(orma::MessageScript::records()[0].text.contains(QStringLiteral("sub/gleboko/stary.png")));
    EXPECT_TRUE(QFileInfo::exists(media + QStringLiteral("nieuzywany.jpg")));
    EXPECT_TRUE(QFileInfo::exists(media + QStringLiteral("pusty")));

    orma::MessageScript::push(orma::Button::Yes);
    // Three counts files only; the empty folders removed in the same run are not included.
    EXPECT_EQ(DeleteUnusedPliki(baza, UstawieniaGlobalne::PictureFolder, true), 3);
    for (const Reference& r : references)
        EXPECT_TRUE(QFileInfo::exists(media + QString::fromLatin1(r.file))) << r.file;
    EXPECT_FALSE(QFileInfo::exists(media + QStringLiteral("nieuzywany.jpg")));
    // This folder became empty when stary.png was deleted, so it goes too, while sub stays because
    // b.jpg and c.jpg are still in it.
    EXPECT_FALSE(QFileInfo::exists(media + QStringLiteral("sub/gleboko")));
    EXPECT_FALSE(QFileInfo::exists(media + QStringLiteral("pusty")));
    EXPECT_TRUE(QFileInfo::exists(media + QStringLiteral("sub")));
    EXPECT_TRUE(QFileInfo::exists(media));

    // Nothing left to delete: no question.
    orma::MessageScript::reset();
    EXPECT_EQ(DeleteUnusedPliki(baza, UstawieniaGlobalne::PictureFolder, true), 0);
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

TEST_F(MediaFilesTest, EmptyingAFolderKeepsTheDataFileAndItsMonographs)
{
    // A multimedia folder that is also the data file's folder.
    const QString data = file(media + QStringLiteral("rodzina.kv"), "<BazaKVKorvex/>");
    // The monograph folder takes its name from the data file: rodzina.kv goes with
    // rodzina_monografie.
    file(media + QStringLiteral("rodzina_monografie/12.rvf"), "<html/>");
    file(media + QStringLiteral("a.jpg"), "a");
    file(media + QStringLiteral("x/b.jpg"), "b");
    gDataFilePath = data;
    auto* z = new TZdjecie;
    z->Plik = media + QStringLiteral("a.jpg");
    baza.AddZdjecie(z);

    orma::MessageScript::push(orma::Button::Yes);
    // With the last argument false, a.jpg is deleted although a record names it. The two deleted
    // files are a.jpg and x/b.jpg.
    EXPECT_EQ(DeleteUnusedPliki(baza, media, false), 2); // every file, used or not
    EXPECT_EQ(mediaFiles(), (QStringList{"rodzina.kv", "rodzina_monografie/12.rvf"}));

    // A folder that does not exist, or none given, does nothing.
    EXPECT_EQ(DeleteUnusedPliki(baza, root + QStringLiteral("brak"), false), 0);
    EXPECT_EQ(DeleteUnusedPliki(baza, QString(), false), 0);
    // Still the one question from the first call: a missing or empty folder asks nothing.
    EXPECT_EQ(orma::MessageScript::records().size(), 1);
}

TEST_F(MediaFilesTest, GroupPhotoPages)
{
    const QString out = root + QStringLiteral("lista/");
    QDir().mkpath(out + QStringLiteral("zg"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(media + QStringLiteral("klasa.png")));

    // The columns are id, name, description, visibility and file. The first row carries markup
    // characters to test escaping, the second is hidden, and the third points to a picture that
    // does not exist.
    const std::tuple<int, const char*, const char*, bool, QString> photos[] = {
        {11, "Klasa <b>1</b>", "Opis & więcej", true, media + QStringLiteral("klasa.png")},
        {12, "Ukryte", "", false, media + QStringLiteral("klasa.png")},
        {13, "Bez pliku", "", true, media + QStringLiteral("brak.png")},
        {14, "Czwarte", "", true, media + QStringLiteral("klasa.png")},
    };
    for (const auto& [id, nazwa, opis, widoczne, plik] : photos) {
        auto* zg = new ZG_Zdjecie;
        zg->ID = id;
        zg->Nazwa = QString::fromUtf8(nazwa);
        zg->Opis = QString::fromUtf8(opis);
        zg->Widoczne = widoczne;
        zg->Plik = plik;
        baza.AddZdjecieGrupowe(zg);
    }
    // The page callback returns its template, the photo's name and the width in one string, so the
    // page read at the end proves that all three arrived.
    const QString html = BuildZdjeciaGrupoweHtml(
        baza, QStringLiteral("<#SZABLON>"), 640, out,
        [](const ZG_Zdjecie& zg, const QString& szablon, int szerokosc) -> QString {
            return szablon + QLatin1Char(' ') + zg.Nazwa + QLatin1Char(' ') + QString::number(szerokosc);
        });

    const QString p = QStringLiteral("<p style=\"padding-top:3px;padding-left:5px;font-family:tahoma;font-size:8pt\" "
                                     "align=\"left\" valign=\"top\"><b>");
    // Pages and pictures are numbered differently: n is the photo's position in the base, counted
    // from 1, while the picture carries the photo's ID. Photo 13 is third, so it gets zg_3.html
    // and zg_13.jpg. name and opis must be passed already escaped.
    const auto cell = [&p](int n, int id, const QString& name, const QString& opis) -> QString {
        const QString page = QStringLiteral("zg/zg_%1.html").arg(n);
        return QStringLiteral("<td width=\"350\" align=\"center\"><a href=\"") + page +
               QStringLiteral("\"><img class=\"zdjecieZg\" width=\"100\" src=\"zg/zg_%1.jpg\"></a>").arg(id) + p +
               QStringLiteral("<a href=\"") + page + QStringLiteral("\">") + name + QStringLiteral("</a></b><BR><BR>") +
               opis + QStringLiteral(" </p>");
    };
    // Three visible photos: two rows, the second with one cell; the hidden
    // photo still counts in the page numbers.
    EXPECT_EQ(html, QStringLiteral("<center><table class=\"tabLista\" width=\"700px\"><tr>") +
                        cell(1, 11, QStringLiteral("Klasa &lt;b&gt;1&lt;/b&gt;"), QStringLiteral("Opis &amp; więcej")) +
                        cell(3, 13, QStringLiteral("Bez pliku"), QString()) + QStringLiteral("</tr><tr>") +
                        cell(4, 14, QStringLiteral("Czwarte"), QString()) + QStringLiteral("</tr></table></center>"));

    QDir zg(out + QStringLiteral("zg"));
    // Hidden photo 12 leaves neither page nor picture. Photo 13 has its page but no zg_13.jpg,
    // since there was no file to make it from.
    EXPECT_EQ(zg.entryList(QDir::Files, QDir::Name),
              (QStringList{"zg_1.html", "zg_11.jpg", "zg_14.jpg", "zg_3.html", "zg_4.html"}));
    EXPECT_FALSE(QImage(out + QStringLiteral("zg/zg_11.jpg")).isNull());
    QFile page(out + QStringLiteral("zg/zg_4.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The page starts with the UTF-8 byte order mark and ends in CR LF; the file is opened without
    // text mode so that both arrive unchanged.
    EXPECT_EQ(page.readAll(), QByteArray("\xEF\xBB\xBF<#SZABLON> Czwarte 640\r\n"));
}
