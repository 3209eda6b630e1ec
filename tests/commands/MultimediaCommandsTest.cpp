// The multimedia and group-photo tab commands over a fake main window: adding
// files, deleting, the CSV list, moving a picture to the group photos, the
// default picture and the privacy commands, merging two places and the
// downloads of web-linked items from a local https server.

#include "../media/MediaFixture.h"

#include "LocalHttpsServer.h"
#include "commands/CommandHost.h"
#include "commands/MultimediaCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/GenTeksty.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TZdarzenie.h"
#include "model/ZG_Zdjecie.h"
#include "platform/CodePage.h"

using orma::Button;
using orma::MessageScript;
using namespace orma::commands;

namespace {

// Stands in for the main window. The getters answer from the fields a test has filled in and the
// calls that would change the window are only recorded, so a test can compare them afterwards.
// Lists go by number: in these tests 1 is the multimedia list, 5 the group photos and 8 the
// places.
struct MediaHost : CommandHost
{
    // Selected ids by list number. The order matters, since the first id also serves as the
    // remembered one.
    QHash<int, QList<int>> selected;
    QStringList files;
    QList<RaportItem> columns;
    QString savePath;
    QStringList opened;
    QList<QPair<int, int>> refreshes; // list, id
    QList<int> repaints;
    bool grouped = false;
    int editedGroupPhoto = -1;
    QList<int> rows;                     // the ids of the group-photo list's rows
    QList<QPair<int, int>> editedUnions; // id, variant
    bool OdswiezPowiazaniaCalled = false;

    QList<int> ZaznaczoneId(int lista) const override { return selected.value(lista); }
    // The remembered id is the first selected one. A list without an entry gives an empty
    // selection, and value(0, -1) turns that into -1, so one field drives the commands for a
    // single item and those for many.
    int ZapamietaneId(int lista) const override { return selected.value(lista).value(0, -1); }
    void OdswiezListe(int lista, int id, bool) override { refreshes.append({lista, id}); }
    void PrzerysujListe(int lista) override { repaints << lista; }
    QStringList WybierzPlikiMultimediow() override { return files; }
    QList<RaportItem> KolumnyListy(int) const override { return columns; }
    QString WybierzPlikZapisu(const QString&, const QString&) override { return savePath; }
    bool OtworzPlik(const QString& plik) override
    {
        opened << plik;
        return true;
    }
    bool ListaZgrupowana(int) const override { return grouped; }
    void EdytujZdjecieGrupowe(int id) override { editedGroupPhoto = id; }
    // indexOf gives -1 for an id that is not shown, and IdWiersza gives -1 for a row outside the
    // list. With the rows {1, 2, 3}, id 2 is row 1 and row 3 is -1, which is how a command learns
    // that it stands at the edge.
    int WierszListy(int, int id) const override { return static_cast<int>(rows.indexOf(id)); }
    int IdWiersza(int, int wiersz) const override { return rows.value(wiersz, -1); }
    bool EdytujZwiazek(int id, int wariant) override
    {
        editedUnions.append({id, wariant});
        return true;
    }
    void OdswiezPowiazania() override { OdswiezPowiazaniaCalled = true; }
};

class MultimediaCommandsTest : public orma::test::MediaFixture
{
protected:
    MediaHost host;
};

// An unreadable file and an empty one both give an empty array, so a comparison with expected
// content also fails when the file was never written.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The third file is a good one, so it would become a second item if the command went on after a
// failure. A count of 1 therefore shows that the run stops at the first file that cannot be
// copied, and that what was added before it stays.
TEST_F(MultimediaCommandsTest, OfThreeFilesTheSecondFailingAddsTheFirstOnly)
{
    host.files = {picture(zewnatrz + QStringLiteral("pierwszy.jpg")), zewnatrz + QStringLiteral("nie-ma.jpg"),
                  picture(zewnatrz + QStringLiteral("trzeci.png"))};
    EXPECT_TRUE(MultimediaDodaj(baza, host));
    ASSERT_EQ(baza.Zdjecia.Count(), 1);
    const TZdjecie* z = baza.Zdjecia.At(0);
    EXPECT_EQ(z->Nazwa, QStringLiteral("pierwszy"));
    // The record points at the copy in the multimedia folder and not at the place the file was
    // picked from.
    EXPECT_EQ(z->Plik, multimedia + QStringLiteral("/pierwszy.jpg"));
    EXPECT_EQ(z->Typ, TZdjecie::TypZdjecie);
    // One refresh for the whole run, placed on the item that was added.
    EXPECT_EQ(host.refreshes, (QList<QPair<int, int>>{{1, z->ID}}));
    // The failure was reported by the copy.
    EXPECT_EQ(MessageScript::texts().size(), 1);

    // A sound file is type 3, a document type 5.
    host.files = {textFile(zewnatrz + QStringLiteral("a.mp3"), "ID3"),
                  textFile(zewnatrz + QStringLiteral("b.odt"), "x")};
    EXPECT_TRUE(MultimediaDodaj(baza, host));
    EXPECT_EQ(baza.Zdjecia.At(1)->Typ, 3);
    EXPECT_EQ(baza.Zdjecia.At(2)->Typ, 5);
}

// The three items share one picture and the owner's default is among those deleted. This covers
// the owner's list, its default id and the file on disk in one run.
TEST_F(MultimediaCommandsTest, DeletingSelectedItemsLetsTheirOwnersGoOfThemAndKeepsTheFiles)
{
    TDaneOsoby* o = osoba(1);
    const QString plik = picture(multimedia + QStringLiteral("/a.jpg"));
    for (int id : {10, 11, 12})
        o->Zdjecia.append(zdjecie(id, plik)->ID);
    o->IdZdjecieDomyslne = 11;
    host.selected[1] = {11, 12};
    // Scripted answers are used up in the order they are pushed. No comes first, so the same
    // selection is still complete for the second call, which gets Yes.
    MessageScript::push(Button::No);
    EXPECT_FALSE(Usunmultimedia(baza, host));
    EXPECT_EQ(baza.Zdjecia.Count(), 3);
    MessageScript::push(Button::Yes);
    EXPECT_TRUE(Usunmultimedia(baza, host));
    // The number in brackets is the size of the selection, here the items 11 and 12.
    EXPECT_EQ(MessageScript::records().last().text, GetTekst(280) + QStringLiteral(" (2)"));
    EXPECT_EQ(baza.Zdjecia.Count(), 1);
    EXPECT_EQ(o->Zdjecia, IdList{10});
    // A deleted default leaves no id behind.
    EXPECT_EQ(o->IdZdjecieDomyslne, -1);
    EXPECT_TRUE(QFile::exists(plik));
    // The nearest visible item before the first deleted is selected.
    EXPECT_EQ(host.refreshes.last(), (QPair<int, int>{1, 10}));
}

// The name holds both Polish letters and quotation marks, so one cell checks the encoding and the
// doubling of quotes together: the quotes around stara are doubled, then the whole cell is put in
// quotes.
TEST_F(MultimediaCommandsTest, TheCsvListQuotesEveryCellAndWritesTheChosenEncoding)
{
    TZdjecie* a = zdjecie(1, QStringLiteral("/x/łódź.jpg"));
    a->Nazwa = QStringLiteral("Łódź \"stara\"");
    a->Kategoria = QStringLiteral("Miasta");
    zdjecie(2, QStringLiteral("/x/b.jpg"))->Widoczne = false; // hidden by the quick search
    // The first number is the field and the second the width. LP has field -1 and is filled with
    // the row number. Ukryta shares field 20 with Kategoria but has width 0, and as the expected
    // text has no cell for it, it is the width that leaves a column out.
    host.columns = {{QStringLiteral("LP"), -1, 40, {}, {}, {}},
                    {QStringLiteral("Na\"zwa"), 1, 180, {}, {}, {}},
                    {QStringLiteral("Ukryta"), 20, 0, {}, {}, {}},
                    {QStringLiteral("Kategoria"), 20, 80, {}, {}, {}}};
    host.savePath = path(QStringLiteral("lista.csv"));
    // The separator and the encoding are static settings shared by the whole process, so they are
    // kept here and put back at the end. Otherwise later tests would run with the values set
    // below.
    const QString separator = UstawieniaGlobalne::SeparatorCSV;
    const QString kodowanie = UstawieniaGlobalne::KodowanieCSV;
    UstawieniaGlobalne::SeparatorCSV = QStringLiteral(";");
    UstawieniaGlobalne::KodowanieCSV = QStringLiteral("Ansi");
    ASSERT_TRUE(MultimediaLista(baza, host, false));
    // Each row ends with a separator before the line break, also after its last cell. There is one
    // data row only, because the second item is not visible.
    const QString expected = QStringLiteral("\"LP\";\"Na\"\"zwa\";\"Kategoria\";\r\n"
                                            "\"1\";\"Łódź \"\"stara\"\"\";\"Miasta\";\r\n");
    // The raw bytes are compared, since the encoding would not show in a decoded string. In
    // Windows-1250 each Polish letter takes one byte, in UTF-8 two.
    EXPECT_EQ(fileBytes(host.savePath), EncodeWindows1250(expected));
    EXPECT_EQ(host.opened, QStringList{host.savePath});
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(238)});

    UstawieniaGlobalne::KodowanieCSV = QStringLiteral("UTF-8");
    ASSERT_TRUE(MultimediaLista(baza, host, false));
    EXPECT_TRUE(QString::fromUtf8(fileBytes(host.savePath)).contains(QStringLiteral("Łódź")));

    // A file that cannot be written is reported with its path; nothing opens.
    host.opened.clear();
    // The folder nie-ma does not exist, so the file cannot be created there.
    host.savePath = path(QStringLiteral("nie-ma/lista.csv"));
    MessageScript::reset();
    EXPECT_FALSE(MultimediaLista(baza, host, false));
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_TRUE(MessageScript::texts()[0].contains(QStringLiteral("lista.csv")));
    EXPECT_TRUE(host.opened.isEmpty());
    UstawieniaGlobalne::SeparatorCSV = separator;
    UstawieniaGlobalne::KodowanieCSV = kodowanie;
}

// Covers the refusal of a small picture and then a full move, in which the items showing the same
// file are found and offered for removal one by one.
TEST_F(MultimediaCommandsTest, MovingAPictureToTheGroupPhotos)
{
    host.selected[1] = {1};
    // A picture narrower than 200 pixels is refused.
    zdjecie(1, picture(multimedia + QStringLiteral("/waski.jpg"), 199, 800));
    EXPECT_EQ(Przeniezdjciedozdjgrupowych1Click(baza, host), -1);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(1920)});

    // One file shown by a union's item and by its husband's: each spouse gets one marker.
    TDaneOsoby* maz = osoba(10, QStringLiteral("Jan"), QStringLiteral("Nowak"));
    osoba(11, QStringLiteral("Anna"), QStringLiteral("Nowak"));
    // Union 20 joins the persons 10 and 11. Item 2 belongs to the union (DotyczyTyp 2) and item 3
    // to the husband (DotyczyTyp 1), so the husband is reached in two ways.
    auto* z = new TRodzina;
    z->ID = 20;
    z->Maz = 10;
    z->Zona = 11;
    baza.AddZwiazek(z);
    const QString plik = picture(multimedia + QStringLiteral("/slub.jpg"), 400, 300);
    TZdjecie* a = zdjecie(2, plik);
    a->DotyczyTyp = 2;
    a->DotyczyId = 20;
    TZdjecie* b = zdjecie(3, multimedia + QStringLiteral("/SLUB.JPG")); // the same file, other letter case
    b->DotyczyTyp = 1;
    b->DotyczyId = 10;
    maz->Zdjecia.append(3);
    host.selected[1] = {2};
    // Without the reset the message about the narrow picture would still be record 0, which is
    // read below as the question about the move.
    MessageScript::reset();
    // The answers must stand in the order of the questions: first the move itself, then one answer
    // for each item that shows the file.
    MessageScript::push(Button::Yes); // move
    MessageScript::push(Button::No);  // keep the union's item
    MessageScript::push(Button::Yes); // drop the husband's
    const int id = Przeniezdjciedozdjgrupowych1Click(baza, host);
    ASSERT_NE(id, -1);
    const ZG_Zdjecie* zg = baza.FindZdjecieGrupowe(id);
    ASSERT_TRUE(zg);
    EXPECT_EQ(zg->Szerokosc, 400);
    EXPECT_EQ(zg->Plik, plik);
    // The union's item leads to 10 and 11 and the husband's item to 10 again. The second 10 adds
    // nothing, so there are two markers and not three.
    ASSERT_EQ(zg->GetElementCount(), 2);
    EXPECT_EQ(zg->GetElement(0)->IdOsoby, 10);
    EXPECT_EQ(zg->GetElement(1)->IdOsoby, 11);
    EXPECT_EQ(zg->GetElement(1)->X2, 15);
    EXPECT_TRUE(MessageScript::records()[0].text.contains(QStringLiteral("[2]")));
    // The item answered with No is still in the database. The one answered with Yes is gone, and
    // its id has left the husband's list as well, so no record points at a missing item.
    EXPECT_TRUE(baza.FindZdjecie(2));
    EXPECT_FALSE(baza.FindZdjecie(3));
    EXPECT_TRUE(maz->Zdjecia.isEmpty());
    // The group-photo list is refreshed on the new photo, and the editor is opened for the same
    // id.
    EXPECT_EQ(host.refreshes.last(), (QPair<int, int>{5, id}));
    EXPECT_EQ(host.editedGroupPhoto, id);
}

// A place is used by its name, written as text in persons, unions and events. Merging therefore
// has to rewrite the text in each kind of record, and one of each is set up here.
TEST_F(MultimediaCommandsTest, MergingTwoPlacesRenamesEveryUseOnlyOnYesAndRefreshesEitherWay)
{
    // Adds a place under a fixed id, so that the two ids can be passed to the command directly.
    const auto miejsce = [this](int id, const QString& nazwa) {
        auto* m = new TMiejsce;
        m->ID = id;
        m->Nazwa = nazwa;
        baza.RegisterMiejsce(m, QString(), -1, -1, -1);
    };
    miejsce(1, QStringLiteral("Kraków"));
    miejsce(2, QStringLiteral("Krakow"));
    TDaneOsoby* o = osoba(10);
    o->Miejsceur = QStringLiteral("Krakow");
    auto* z = new TRodzina;
    z->ID = 20;
    z->Ceremonia1.MiejsceCeremonii = QStringLiteral("Krakow");
    baza.AddZwiazek(z);
    auto* e = new TZdarzenie;
    e->ID = 30;
    e->Miejsce = QStringLiteral("Krakow");
    baza.AddZdarzenie(e);

    MessageScript::push(Button::No);
    // The first id is the place that stays and the second the one that gives up its name. After
    // Yes, Krakow becomes Kraków and not the other way round.
    miejscePierwszeClick(baza, host, 1, 2);
    EXPECT_EQ(o->Miejsceur, QStringLiteral("Krakow"));
    // After No the names are unchanged, yet list 8 is still refreshed on the place that was to
    // stay.
    EXPECT_EQ(host.refreshes.last(), (QPair<int, int>{8, 1}));
    MessageScript::push(Button::Yes);
    miejscePierwszeClick(baza, host, 1, 2);
    EXPECT_EQ(o->Miejsceur, QStringLiteral("Kraków"));
    EXPECT_EQ(z->Ceremonia1.MiejsceCeremonii, QStringLiteral("Kraków"));
    EXPECT_EQ(e->Miejsce, QStringLiteral("Kraków"));
    EXPECT_EQ(host.refreshes.size(), 2);
    // Record 0 is the question of the first call, the one answered with No. It names the old name
    // first and the new one second.
    EXPECT_EQ(MessageScript::records()[0].text,
              GetTekstFormat2(790, QStringLiteral("Krakow"), QStringLiteral("Kraków")));
    // Without two places: text 780.
    MessageScript::reset();
    miejscePierwszeClick(baza, host, 1, -1);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(780)});
}

// Takes two pictures of one person through the commands in turn. Each step builds on the state the
// one before has left, so the order of the blocks matters.
TEST_F(MultimediaCommandsTest, DefaultAndPrivacyCommands)
{
    TDaneOsoby* o = osoba(1);
    TZdjecie* a = zdjecie(10, QStringLiteral("/x/a.jpg"));
    TZdjecie* b = zdjecie(11, QStringLiteral("/x/b.jpg"));
    // The link is held on both sides: the person lists the ids, and each item names its owner by
    // type and id.
    o->Zdjecia = {10, 11};
    a->DotyczyTyp = b->DotyczyTyp = 1;
    a->DotyczyId = b->DotyczyId = 1;
    host.selected[1] = {11};
    Domylne1Click(baza, host);
    // The default is stored twice, as an id on the person and as a flag on the item, and the
    // command has to set both.
    EXPECT_EQ(o->IdZdjecieDomyslne, 11);
    EXPECT_TRUE(b->Domyslne);

    host.selected[1] = {10, 11};
    // With false the items become private, which is stored as Prywatne 0 and shown as a plus in
    // field 5. A public item has the value 10, as the last block shows.
    ZmienStatus(baza, host, 1, false);
    EXPECT_EQ(a->Prywatne, 0);
    EXPECT_EQ(b->GetFieldText(5), QStringLiteral("+"));
    // The category comes in as a menu caption. The ampersand only marks the shortcut key there, so
    // it is taken out before the text is stored.
    Pogrzeby1Click(baza, host, 1, QStringLiteral("&Śluby"));
    EXPECT_EQ(a->Kategoria, QStringLiteral("Śluby"));

    // Only the default pictures become public.
    baza.SetModified(false);
    MessageScript::push(Button::Yes);
    UsustatusPrywatnedlazdjdomylnych1Click(baza, host);
    EXPECT_EQ(b->Prywatne, 10);
    EXPECT_EQ(a->Prywatne, 0);
    EXPECT_TRUE(baza.IsModified());
}

// 25 items against a limit of 20 for one run: the first call fetches the items 100 to 119 and the
// second the five that are left.
TEST_F(MultimediaCommandsTest, DownloadsStopAtTwentyAndOnlyPicturesAndPdfFilesAreFetched)
{
    orma::test::LocalHttpsServer server;
    ASSERT_TRUE(server.ok());
    QByteArray png;
    {
        QFile f(picture(zewnatrz + QStringLiteral("wzor.png")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        png = f.readAll();
    }
    for (int i = 0; i < 25; ++i) {
        const QString sciezka = QStringLiteral("/zdjecia/%1.png").arg(i);
        // The number added after the picture's bytes makes every answer different, so a file saved
        // for the wrong item would be noticed.
        server.responses.insert(sciezka, {"200 OK", "image/png", png + QByteArray::number(i), {}});
        zdjecie(100 + i, QStringLiteral("https://127.0.0.1:%1%2").arg(server.port()).arg(sciezka),
                TZdjecie::TypStronaWWW);
        // Addition binds tighter than the stream operator, so this appends the single id 100 + i.
        host.selected[1] << 100 + i;
    }
    DownloadOptions opcje;
    // The local server's certificate is not one the system knows, so the connection needs it
    // passed in as an extra authority.
    opcje.extraTrustedCa = {server.certificate()};
    EXPECT_EQ(N23Click(baza, host, opcje), 20);
    // Text 568 appears once for the whole run, when items are left over because of the limit.
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(568)});
    EXPECT_EQ(baza.FindZdjecie(100)->Plik, multimedia + QStringLiteral("/0.png"));
    EXPECT_TRUE(baza.FindZdjecie(124)->Plik.startsWith(QLatin1String("https://")));
    // Again: the rest, since the downloaded items have no web address any more.
    MessageScript::reset();
    // The same 25 ids are still selected. Those already downloaded do not use up the limit again,
    // so the remaining five fit and no message comes.
    EXPECT_EQ(N23Click(baza, host, opcje), 5);
    EXPECT_TRUE(MessageScript::texts().isEmpty());
    EXPECT_EQ(fileBytes(baza.FindZdjecie(124)->Plik), png + "24");

    // A web page is not downloaded; a server failure is reported per item.
    zdjecie(200, QStringLiteral("https://127.0.0.1:%1/strona.html").arg(server.port()), TZdjecie::TypStronaWWW);
    zdjecie(201, QStringLiteral("https://127.0.0.1:%1/brak.jpg").arg(server.port()), TZdjecie::TypStronaWWW);
    server.status = "404 Not Found";
    host.selected[1] = {200, 201};
    // The result is 1 although the server answers with 404: an address that was tried counts,
    // while the page, which is not tried, does not.
    EXPECT_EQ(N23Click(baza, host, opcje), 1);
    ASSERT_EQ(MessageScript::texts().size(), 2);
    EXPECT_TRUE(MessageScript::texts()[0].startsWith(GetTekst(1230)));
    EXPECT_TRUE(MessageScript::texts()[1].startsWith(GetTekst(567)));
}

// First the order of the group photos, which follows the rows on the screen, then the jump from a
// linked record to the editor of its owner.
TEST_F(MultimediaCommandsTest, GroupPhotosMoveByTheirListRowsAndAnOwnerRowOpensItsRecord)
{
    for (int id : {1, 2, 3}) {
        auto* zg = new ZG_Zdjecie;
        zg->ID = id;
        baza.AddZdjecieGrupowe(zg);
    }
    host.rows = {1, 2, 3};
    host.selected[5] = {2};
    // Id 2 is in row 1 and the row above holds id 1, so these two change places in the database,
    // and the list is refreshed on the photo that moved.
    SpeedButtonGoraClick(baza, host);
    EXPECT_EQ(baza.ZdjeciaGrupowe.At(0)->ID, 2);
    EXPECT_EQ(baza.ZdjeciaGrupowe.At(1)->ID, 1);
    EXPECT_EQ(host.refreshes.last(), (QPair<int, int>{5, 2}));
    // The last row has nothing below it.
    host.rows = {2, 1, 3};
    // Id 3 is in row 2, the last one. Asking for row 3 gives -1, so there is nothing to change
    // places with and no refresh.
    host.selected[5] = {3};
    host.refreshes.clear();
    SpeedButtonDolClick(baza, host);
    EXPECT_TRUE(host.refreshes.isEmpty());

    // An item of a union's event: the union editor on that union.
    auto* z = new TRodzina;
    z->ID = 20;
    baza.AddZwiazek(z);
    auto* e = new TZdarzenie;
    e->ID = 30;
    // Dotyczy 2 makes union 20 the owner of the event. The double click passes kind 3 and the
    // event's id 30, and the command goes on from the event to its owner.
    e->Dotyczy = 2;
    e->IDDotyczy = 20;
    baza.AddZdarzenie(e);
    baza.ZmianyMultimediow = false;
    ListViewPowiazaniaDblClick(baza, host, 3, 30);
    EXPECT_EQ(host.editedUnions, (QList<QPair<int, int>>{{20, 1}}));
    EXPECT_TRUE(host.OdswiezPowiazaniaCalled);
}
