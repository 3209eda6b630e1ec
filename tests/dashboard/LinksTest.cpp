// The desktop page's links: command names run their commands and cancel the
// navigation, the page itself loads, web and mail addresses go out, and
// everything else is cancelled.

#include <QUrl>

#include "DashboardFixtures.h"
#include "dashboard/LinkiPulpitu.h"
#include "dashboard/StronaPulpitu.h"
#include "foundation/GenTeksty.h"

using namespace dashboard_fixtures;
using namespace orma::pulpit;
using orma::MessageScript;

namespace {

// Each window or program a link could open is replaced by a callback that only notes the call. A
// test clicks through Klik and then compares the notes, so nothing leaves the test program.
class Links : public DashboardTest
{
protected:
    void SetUp() override
    {
        // The base has to run first: it empties the database and sets the folders, and the person
        // added next would otherwise be lost.
        DashboardTest::SetUp();
        Osoba(17, "Nowak");
        // The callbacks refer to members of this fixture, which live as long as okna itself.
        okna.generuj = [this](int rodzaj, bool a, bool b) { budowy.append({rodzaj, a, b}); };
        okna.otworzZewnetrznie = [this](const QUrl& u) { zewnetrzne << u; };
        okna.pokazStopien = [this] { ++stopien; };
        okna.importGedcom = [this] { ++importy; };
        okna.menuOsoby = [this](int id) { menu << id; };
        okna.stronaProduktu = QUrl(QStringLiteral("https://produkt.example/ormadel/"));
        // Lowered only after the person is added, so a raised flag in a test comes from the click.
        baza().SetPulpitDirty(false);
    }

    // The address a relative link of the page gets: person_edit_17 becomes a file address in the
    // page's own folder.
    QUrl Lokalny(const QString& nazwa) const { return QUrl::fromLocalFile(FolderStronyPulpitu() + nazwa); }
    // True lets the browser load the address, false cancels the navigation.
    bool Klik(const QUrl& adres) { return ObsluzLinkPulpitu(adres, PlikStronyPulpitu(), baza(), host, stan, okna); }
    bool Klik(const QString& nazwa) { return Klik(Lokalny(nazwa)); }
    // Nothing at all happened.
    bool Nic() const
    {
        // The notes are not emptied between clicks, so after several clicks this still speaks for
        // all of them. A new recorder has to be added here to count.
        return budowy.isEmpty() && zewnetrzne.isEmpty() && host.edytowaneOsoby.isEmpty() && host.formularze.isEmpty() &&
               menu.isEmpty() && stopien == 0 && importy == 0 && host.pulpity == 0 && !baza().IsPulpitDirty();
    }

    struct Budowa
    {
        int rodzaj;
        bool a, b;
        // Lets EXPECT_EQ compare whole lists of builds, with their order and both flags.
        bool operator==(const Budowa&) const = default;
    };
    NagrywajacyHost host;
    StanPulpitu stan;
    OknaPulpitu okna;
    QList<Budowa> budowy;
    QList<QUrl> zewnetrzne;
    QList<int> menu;
    int stopien = 0, importy = 0;
};

} // namespace

TEST_F(Links, CommandNamesComeFromThePagesOwnLinksOnly)
{
    EXPECT_EQ(NazwaPolecenia(Lokalny(QStringLiteral("person_edit_17"))), QStringLiteral("person_edit_17"));
    // The extension is dropped, so index.html gives index. An address that is not a local file
    // gives no name, even when its last part reads like a command.
    EXPECT_EQ(NazwaPolecenia(Lokalny(QStringLiteral("index.html"))), QStringLiteral("index"));
    EXPECT_EQ(NazwaPolecenia(QUrl(QStringLiteral("https://x.example/stat_general"))), QString());
    EXPECT_EQ(NazwaPolecenia(QUrl(QStringLiteral("javascript:person_edit_17"))), QString());
}

TEST_F(Links, ThePersonEditorOpensAndThePageFollows)
{
    // False although the command ran: the link names no real file that could be loaded.
    EXPECT_FALSE(Klik(QStringLiteral("person_edit_17")));
    EXPECT_EQ(host.edytowaneOsoby, QList<int>{17});
    EXPECT_EQ(host.pulpity, 1) << "rebuilt after the editor";
    EXPECT_EQ(host.nastepstwa, 1) << "the editor's follow-up";

    host.edytowaneOsoby.clear();
    EXPECT_FALSE(Klik(QStringLiteral("person_edit_99999")));
    EXPECT_TRUE(host.edytowaneOsoby.isEmpty()) << "nobody has that id";
}

TEST_F(Links, CancelledAndHarmless)
{
    // Each address fails for its own reason: an id that is not wholly a number or is absent, a
    // local file other than the page, a scheme that is not let out, the page's file name in
    // another folder, and a name that differs only in case.
    const QUrl adresy[] = {
        Lokalny(QStringLiteral("person_edit_abc")),
        Lokalny(QStringLiteral("person_edit_")),
        Lokalny(QStringLiteral("person_edit_17x")),
        QUrl(QStringLiteral("file:///bin/sh")),
        QUrl(QStringLiteral("javascript:alert(1)")),
        QUrl(QStringLiteral("ftp://x.example/a")),
        QUrl::fromLocalFile(QStringLiteral("/etc/index.html")),
        Lokalny(QStringLiteral("Index.html")),
    };
    for (const QUrl& u : adresy) {
        EXPECT_FALSE(Klik(u)) << u.toString().toStdString();
        EXPECT_TRUE(Nic()) << u.toString().toStdString();
    }
    // The links are dropped without a word to the user.
    EXPECT_TRUE(MessageScript::records().isEmpty());
}

TEST_F(Links, ThePageItselfLoadsAndAddressesGoOut)
{
    EXPECT_TRUE(Klik(QUrl::fromLocalFile(PlikStronyPulpitu())));
    // A jump within the page has the page's address plus a fragment, so the fragment must not
    // count when the two are compared.
    QUrl kotwica = QUrl::fromLocalFile(PlikStronyPulpitu());
    kotwica.setFragment(QStringLiteral("gora"));
    EXPECT_TRUE(Klik(kotwica));
    EXPECT_TRUE(Nic());

    // A web page named like a command is a web page.
    const QUrl zewnetrzne_[] = {
        QUrl(QStringLiteral("https://x.example/korvex")), QUrl(QStringLiteral("https://x.example/strona.html")),
        QUrl(QStringLiteral("http://x.example/")), QUrl(QStringLiteral("mailto:jan@x.example"))};
    for (const QUrl& u : zewnetrzne_)
        EXPECT_FALSE(Klik(u));
    // Comparing the whole list shows that each address went out once, unchanged and in order.
    EXPECT_EQ(zewnetrzne, QList<QUrl>(std::begin(zewnetrzne_), std::end(zewnetrzne_)));
}

TEST_F(Links, TheFamilyFormLink)
{
    EXPECT_FALSE(Klik(QStringLiteral("person_form_17")));
    EXPECT_EQ(menu, QList<int>{17});
    // The person is also kept in the page's state, beside being handed to the menu.
    EXPECT_EQ(stan.IdOsobyPulpitu, 17);

    // A person who is no more: told, and the page rebuilt without the link.
    EXPECT_FALSE(Klik(QStringLiteral("person_form_99999")));
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(202)});
    EXPECT_EQ(budowy, (QList<Budowa>{{StronaPelna, false, true}}));
    // A full page is built only while the flag is up, so the command has to raise it for the
    // rebuild to have an effect.
    EXPECT_TRUE(baza().IsPulpitDirty());
    // Still the one entry of the first click: no menu for an unknown person.
    EXPECT_EQ(menu.size(), 1);

    // Not a number: the empty family form.
    EXPECT_FALSE(Klik(QStringLiteral("person_form_abc")));
    // Both ids are -1, no person and no union. An id that is a number but unknown took the other
    // way above.
    EXPECT_EQ(host.formularze, (QList<std::pair<int, int>>{{-1, -1}}));
    EXPECT_EQ(host.pulpity, 1);
}

TEST_F(Links, TheStatisticsAndTheListsOfPersons)
{
    // Starts away from 0, so that the click has to change it.
    stan.NumerPanelaStatystyk = 5;
    EXPECT_FALSE(Klik(QStringLiteral("stat_general")));
    EXPECT_EQ(stan.NumerPanelaStatystyk, 0);
    EXPECT_EQ(budowy, (QList<Budowa>{{StronaPelna, false, true}}));
    EXPECT_TRUE(baza().IsPulpitDirty());

    // The rebuilt page marks its panel's entry.
    const WynikPulpitu w = GenerujPulpit(baza(), StronaPelna, false, true, stan.NumerPanelaStatystyk);
    ASSERT_TRUE(w.zbudowano);
    EXPECT_TRUE(Czytaj(w.plik).contains(QStringLiteral("class=\"dropdown-item disabled\" href=\"stat_general\"")));

    budowy.clear();
    EXPECT_FALSE(Klik(QStringLiteral("person_last_edit")));
    // 2 lists the persons last edited, 1 those last added. The fixture starts with 1, so this
    // order of clicks changes the setting both times.
    EXPECT_EQ(UstawieniaGlobalne::CurrentLastStatus, 2);
    EXPECT_FALSE(Klik(QStringLiteral("person_last_add")));
    EXPECT_EQ(UstawieniaGlobalne::CurrentLastStatus, 1);
    // These rebuilds carry false as the last value, where the statistics link passes true.
    EXPECT_EQ(budowy, (QList<Budowa>{{StronaPelna, false, false}, {StronaPelna, false, false}}));
}

TEST_F(Links, TheOtherCommands)
{
    EXPECT_FALSE(Klik(QStringLiteral("korvex")));
    EXPECT_EQ(zewnetrzne, QList<QUrl>{okna.stronaProduktu});
    EXPECT_FALSE(Klik(QStringLiteral("info_stopien_bazy_danych")));
    EXPECT_EQ(stopien, 1);
    EXPECT_FALSE(Klik(QStringLiteral("import_gedcom")));
    EXPECT_FALSE(Klik(QStringLiteral("import_gedcom_pliku")));
    // Both names lead to the same import.
    EXPECT_EQ(importy, 2);

    // The online backup belongs to another part of the program: until it
    // is there the link only cancels.
    budowy.clear();
    EXPECT_FALSE(Klik(QStringLiteral("showChmura")));
    EXPECT_TRUE(budowy.isEmpty());
    int kopie = 0;
    // From here on the callback is set, and the same link runs it and then asks for a rebuild,
    // this time with the first flag true.
    okna.kopiaOnline = [&kopie] { ++kopie; };
    EXPECT_FALSE(Klik(QStringLiteral("showChmura")));
    EXPECT_EQ(kopie, 1);
    EXPECT_EQ(budowy, (QList<Budowa>{{StronaPelna, true, false}}));
}

TEST_F(Links, TreeCaptionsShowUnknownCounts)
{
    TDaneOsoby* o = baza().FindOsoba(17);
    QStringList p = PodpisyDrzewPulpitu(baza(), *o);
    // Neither count is known yet, so the captions show a question mark instead of a number.
    EXPECT_EQ(p[0], GetTekst(209) + QStringLiteral(" (?)"));
    EXPECT_EQ(p[2], GetTekst(287) + QStringLiteral(" (?)"));
    o->LiczbaPrzodkow = 4;
    p = PodpisyDrzewPulpitu(baza(), *o);
    // The three captions with text 208 show the number of ancestors alone, so they are known as
    // soon as it is.
    EXPECT_EQ(p[1], GetTekst(208) + QStringLiteral(" (4)"));
    EXPECT_EQ(p[2], GetTekst(287) + QStringLiteral(" (?)")) << "a sum with an unknown part is unknown";
    EXPECT_EQ(p[3], GetTekst(208) + QLatin1Char(' ') + GetTekst(289) + QStringLiteral(" (4)"));
    EXPECT_EQ(p[4], GetTekst(208) + QLatin1Char(' ') + GetTekst(1700) + QStringLiteral(" (4)"));
    o->LiczbaPotomkow = 3;
    // With both parts known the sum is shown: 4 + 3 = 7.
    EXPECT_EQ(PodpisyDrzewPulpitu(baza(), *o)[2], GetTekst(287) + QStringLiteral(" (7)"));
}

TEST_F(Links, TheProductPageComesFromTheSettings)
{
    // Without a settings file there is still a web address built in.
    EXPECT_EQ(StronaProduktu(QString()).scheme(), QStringLiteral("https"));
    QFile ini(Foldery().SettingsFile);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Ustawienia]\nStronaProduktu=https://inna.example/strona\n");
    ini.close();
    EXPECT_EQ(StronaProduktu(Foldery().SettingsFile), QUrl(QStringLiteral("https://inna.example/strona")));
    // Opening for writing empties the file, so the address of the first round is gone and cannot
    // be what is read.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Ustawienia]\nStronaProduktu=file:///bin/sh\n");
    ini.close();
    // An address with another scheme is passed over and the built-in one returned, so a bad
    // setting never leaves the link without a target.
    EXPECT_EQ(StronaProduktu(Foldery().SettingsFile).host(), QStringLiteral("korvex.example"))
        << "only a web address is taken";
}
