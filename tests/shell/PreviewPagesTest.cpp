#include "FamilyBuilder.h"
#include "TestSupport.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "shell/PreviewPages.h"
#include "program/ProgramFolders.h"
#include "shell/TileLayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orma::preview;

namespace {

// A missing file reads as empty, so a page that was not written fails the content checks.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A family: parents 11 and 12 in union 20, their son 17 "<Jan> & Syn" with a
// default picture 5.
class PreviewPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_oldWork = Foldery().WorkFolder;
        // Set before FolderTemp() is called, so that the page folder is taken with the temporary
        // root in place.
        Foldery().WorkFolder = m_root.path() + QLatin1Char('/');
        m_temp = FolderTemp();
        KVBaza& b = ProgramDatabase();
        b.Clear();
        using orma::test::Osoba;
        Osoba(b, 11, "Kowalski", "Adam", 1);
        Osoba(b, 12, "Nowak", "Ewa", 0);
        TDaneOsoby* syn = Osoba(b, 17, "<Jan> & Syn", "Piotr", 1);
        syn->IdZdjecieDomyslne = 5;
        orma::test::Dziecko(*orma::test::Zwiazek(b, 20, 11, 12), 17);
        auto* z = new TZdjecie;
        z->ID = 5;
        // Only the path is recorded; no picture file is created.
        z->Plik = m_root.filePath(QStringLiteral("portret.jpg"));
        b.AddZdjecie(z);
        b.ID = 100;
        UstawieniaGlobalne::PodgladToPrint = false;
    }

    void TearDown() override
    {
        ProgramDatabase().Clear();
        Foldery().WorkFolder = m_oldWork;
        UstawieniaGlobalne::PodgladToPrint = false;
        UstawProducentaStron({});
    }

    // m_temp already ends with a slash, so the name is simply appended.
    QUrl Adres(const QString& nazwa) const { return QUrl::fromLocalFile(m_temp + nazwa); }

    QTemporaryDir m_root;
    QString m_oldWork;
    QString m_temp;
};

} // namespace

TEST_F(PreviewPages, LinkDecisionTable)
{
    const QString inny = m_root.filePath(QStringLiteral("inny/"));
    // A command is a known prefix, digits only, and ".html", in the page folder itself. "os-3"
    // fails on the minus sign and "os99999999999" because it exceeds 2147483647, the largest int.
    // An address ending in "#12" means place 12 even with no file before it, while a bare "#" does
    // nothing. The image suffix is matched in either case, and other local files are refused
    // wherever they lie.
    struct Case
    {
        QUrl adres;
        // Actions without a number leave the id at its default, and the comparison below includes
        // that default.
        Decyzja decyzja;
    } cases[] = {
        {Adres("os17.html"), {Akcja::Osoba, 17}},
        {Adres("zw20.html"), {Akcja::Zwiazek, 20}},
        {Adres("edos17.html"), {Akcja::EdytujOsobe, 17}},
        {Adres("edzw20.html"), {Akcja::EdytujZwiazek, 20}},
        {Adres("em7.html"), {Akcja::EdytujMiejsce, 7}},
        {Adres("zd5.html"), {Akcja::Multimedium, 5}},
        {Adres("wstecz.html"), {Akcja::Wstecz}},
        {Adres("podglad_osoba.html"), {Akcja::Wczytaj}},
        {Adres("podglad_zwiazek.html"), {Akcja::Wczytaj}},
        // A command's name with anything but digits after it is an ordinary
        // address, not a failed conversion.
        {Adres("osiedle.html"), {Akcja::Anuluj}},
        {Adres("os-3.html"), {Akcja::Anuluj}},
        {Adres("os.html"), {Akcja::Anuluj}},
        {Adres("zd5x.html"), {Akcja::Anuluj}},
        {Adres("os99999999999.html"), {Akcja::Anuluj}},
        // Commands only in the pages' own folder.
        {QUrl::fromLocalFile(inny + QStringLiteral("os17.html")), {Akcja::Anuluj}},
        {QUrl::fromLocalFile(inny + QStringLiteral("podglad_osoba.html")), {Akcja::Anuluj}},
        // Anchors.
        {QUrl(Adres("os17.html").toString() + QStringLiteral("#")), {Akcja::Anuluj}},
        {QUrl(Adres("os17.html").toString() + QStringLiteral("#12")), {Akcja::Miejsce, 12}},
        {QUrl(QStringLiteral("#12")), {Akcja::Miejsce, 12}},
        // Ordinary addresses.
        {Adres("emptyfile.jpg"), {Akcja::ObrazLokalny}},
        {QUrl::fromLocalFile(QStringLiteral("/home/ktos/zdjecia/Dziadek.JPG")), {Akcja::ObrazLokalny}},
        {QUrl(QStringLiteral("https://example.org/rodzina?x=1")), {Akcja::Zewnetrzny}},
        {QUrl(QStringLiteral("http://example.org/")), {Akcja::Zewnetrzny}},
        {QUrl(QStringLiteral("mailto:ktos@example.org")), {Akcja::Zewnetrzny}},
        {QUrl(QStringLiteral("https://example.org/strona#rozdzial")), {Akcja::Zewnetrzny}},
        {QUrl::fromLocalFile(QStringLiteral("/usr/bin/xterm")), {Akcja::Anuluj}},
        {QUrl::fromLocalFile(QStringLiteral("/tmp/skrypt.sh")), {Akcja::Anuluj}},
        {QUrl::fromLocalFile(m_temp + QStringLiteral("program.exe")), {Akcja::Anuluj}},
        {QUrl(QStringLiteral("javascript:alert(1)")), {Akcja::Anuluj}},
        {QUrl(QStringLiteral("ftp://example.org/plik")), {Akcja::Anuluj}},
        {QUrl(QStringLiteral("https:")), {Akcja::Anuluj}},
        {QUrl(QStringLiteral("data:text/html,<b>x</b>")), {Akcja::Anuluj}},
    };
    for (const Case& c : cases) {
        // The folder is passed in because the same file name counts as a command only there.
        const Decyzja d = DecyzjaLinku(c.adres, m_temp);
        EXPECT_EQ(d.akcja, c.decyzja.akcja) << c.adres.toString().toStdString();
        EXPECT_EQ(d.id, c.decyzja.id) << c.adres.toString().toStdString();
    }
}

TEST_F(PreviewPages, LinksWritePagesAndReachTheirWindows)
{
    // Collects the messages, which are counted again at the end to show that the later links added
    // none.
    orma::MessageScriptScope script;
    // The callbacks write into one list, so a single comparison at the end checks which were
    // called, with what, and in which order.
    QList<QString> calls;
    Okna okna;
    okna.otworzZewnetrznie = [&](const QUrl& u) { calls << QStringLiteral("web ") + u.toString(); };
    okna.pokazMultimedium = [&](int id) { calls << QStringLiteral("zd %1").arg(id); };
    okna.pokazMiejsce = [&](int id) { calls << QStringLiteral("miejsce %1").arg(id); };
    // Only the file name is logged, since the temporary folder differs on every run.
    okna.pokazObraz = [&](const QString& f) {
        calls << QStringLiteral("obraz ") + QFileInfo(f).fileName();
        return true;
    };

    // A person's page is written before it loads: UTF-8 with its mark, CR LF.
    EXPECT_TRUE(ObsluzLink(Adres("os17.html"), m_temp, okna));
    // The page must be on disk as soon as ObsluzLink returns true, because true lets the pane load
    // it.
    const QByteArray page = ReadAll(m_temp + QStringLiteral("os17.html"));
    ASSERT_TRUE(page.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(page.contains("\r\n"));
    // An empty line with CR LF ends reads "\r\n\r\n", which does not contain "\n\n"; finding that
    // pair would mean line ends that were not converted.
    EXPECT_FALSE(page.contains("\n\n"));

    // Missing records: the message and nothing loads or is written.
    EXPECT_FALSE(ObsluzLink(Adres("os999.html"), m_temp, okna));
    EXPECT_FALSE(ObsluzLink(Adres("zw999.html"), m_temp, okna));
    EXPECT_FALSE(ObsluzLink(Adres("edos999.html"), m_temp, okna));
    // Text 29 is for a missing person and text 30 for a missing union; the edit link to a missing
    // person gives the same message as the plain one.
    EXPECT_EQ(orma::MessageScript::texts(), QStringList({GetTekst(29), GetTekst(30), GetTekst(29)}));
    EXPECT_FALSE(QFile::exists(m_temp + QStringLiteral("os999.html")));

    // Without an editor the edit links still write and show the page.
    EXPECT_TRUE(ObsluzLink(Adres("edos17.html"), m_temp, okna));
    EXPECT_TRUE(QFile::exists(m_temp + QStringLiteral("edos17.html")));
    EXPECT_TRUE(ObsluzLink(Adres("edzw20.html"), m_temp, okna));
    EXPECT_TRUE(QFile::exists(m_temp + QStringLiteral("edzw20.html")));
    // Starts at -1, which is not the id in the link, so 17 shows that the editor was really
    // called.
    int edytowana = -1;
    okna.edytujOsobe = [&](int id) { edytowana = id; };
    EXPECT_TRUE(ObsluzLink(Adres("edos17.html"), m_temp, okna));
    EXPECT_EQ(edytowana, 17);

    // The rest never load in the pane.
    EXPECT_FALSE(ObsluzLink(Adres("zd5.html"), m_temp, okna));
    // Only picture 5 exists, so this link must add neither a call to the list nor a message.
    EXPECT_FALSE(ObsluzLink(Adres("zd6.html"), m_temp, okna)); // no such item
    EXPECT_FALSE(ObsluzLink(QUrl(QStringLiteral("https://example.org/a")), m_temp, okna));
    // The address names a page that exists, but the anchor decides: the place callback gets 12 and
    // nothing loads.
    EXPECT_FALSE(ObsluzLink(QUrl(Adres("os17.html").toString() + QStringLiteral("#12")), m_temp, okna));
    EXPECT_FALSE(ObsluzLink(QUrl(Adres("os17.html").toString() + QStringLiteral("#")), m_temp, okna));
    EXPECT_FALSE(ObsluzLink(Adres("osiedle.html"), m_temp, okna));
    EXPECT_FALSE(ObsluzLink(Adres("emptyfile.jpg"), m_temp, okna));
    EXPECT_FALSE(ObsluzLink(QUrl(QStringLiteral("javascript:alert(1)")), m_temp, okna));
    EXPECT_FALSE(ObsluzLink(QUrl::fromLocalFile(QStringLiteral("/usr/bin/xterm")), m_temp, okna));
    EXPECT_EQ(calls, QStringList({QStringLiteral("zd 5"), QStringLiteral("web https://example.org/a"),
                                  QStringLiteral("miejsce 12"), QStringLiteral("obraz emptyfile.jpg")}));
    // "osiedle.html" is an ordinary address: no conversion error shown.
    EXPECT_EQ(orma::MessageScript::texts().size(), 3);
}

TEST_F(PreviewPages, StandInPageEscapesAndLinksTheFamily)
{
    // The son's page must link to both parents, to his own edit page and to his default picture,
    // with his surname escaped.
    const QString osoba = StronaZastepcza(RodzajOsoba, 17);
    EXPECT_TRUE(osoba.contains(QStringLiteral("&lt;Jan&gt; &amp; Syn"))) << osoba.toStdString();
    EXPECT_FALSE(osoba.contains(QStringLiteral("<Jan>")));
    for (const char* link : {"href=\"os11.html\"", "href=\"os12.html\"", "href=\"edos17.html\"", "href=\"zd5.html\""})
        EXPECT_TRUE(osoba.contains(QLatin1String(link))) << link;
    // Seen from the father, the links go to the union, the wife and the child.
    const QString ojciec = StronaZastepcza(RodzajOsoba, 11);
    for (const char* link : {"href=\"zw20.html\"", "href=\"os12.html\"", "href=\"os17.html\""})
        EXPECT_TRUE(ojciec.contains(QLatin1String(link))) << link;
    const QString zwiazek = StronaZastepcza(RodzajZwiazek, 20);
    for (const char* link : {"href=\"os11.html\"", "href=\"os12.html\"", "href=\"os17.html\"", "href=\"edzw20.html\""})
        EXPECT_TRUE(zwiazek.contains(QLatin1String(link))) << link;
    // An unknown id gives an empty text, not a page without data.
    EXPECT_TRUE(StronaZastepcza(RodzajOsoba, 999).isEmpty());

    // The description engine replaces the stand-in through the hook.
    UstawProducentaStron([](int rodzaj, int id) { return QStringLiteral("<p>%1/%2</p>").arg(rodzaj).arg(id); });
    ASSERT_TRUE(ZapiszStrone(RodzajZwiazek, 20, QStringLiteral("zw"), m_temp));
    // The producer returned neither the UTF-8 mark nor a line end; ZapiszStrone added both. The
    // file name is the given prefix plus the id, and the 2 is the value of RodzajZwiazek.
    EXPECT_EQ(ReadAll(m_temp + QStringLiteral("zw20.html")), QByteArray("\xEF\xBB\xBF<p>2/20</p>\r\n"));
}

TEST_F(PreviewPages, PrintStyleAndPlaceholder)
{
    // For printing, each background-color, in either case and in both style blocks and attributes,
    // is renamed to a property browsers do not know and so ignore. A rule that makes links black
    // and not underlined goes in just before the end of the style block.
    const QString html = QStringLiteral("<STYLE>p {BACKGROUND-COLOR: red}</STYLE><p style=\"background-color:#fff\">");
    EXPECT_EQ(StylDoWydruku(html),
              QStringLiteral("<STYLE>p {background_old-color: red}a {color: black !important;text-decoration: none "
                             "!important}\r\n</style><p style=\"background_old-color:#fff\">"));

    // With this flag set, ZapiszStrone applies the print style itself. The closing tag is written
    // "</Style>" here to show that it is found whatever its case.
    UstawieniaGlobalne::PodgladToPrint = true;
    UstawProducentaStron([](int, int) { return QStringLiteral("<style>a{}</Style>"); });
    ASSERT_TRUE(ZapiszStrone(RodzajOsoba, 17, QStringLiteral("os"), m_temp));
    EXPECT_TRUE(
        ReadAll(m_temp + QStringLiteral("os17.html")).contains("text-decoration: none !important}\r\n</style>"));

    // The placeholder is written once; an existing file is left as it is.
    const QString plik = PlikStronyPustej(RodzajOsoba, m_temp);
    EXPECT_EQ(plik, m_temp + QStringLiteral("podglad_osoba.html"));
    const QByteArray tresc = ReadAll(plik);
    EXPECT_TRUE(tresc.startsWith("\xEF\xBB\xBF<!DOCTYPE HTML PUBLIC"));
    EXPECT_TRUE(tresc.contains(GetTekst(860).toUtf8()));
    // Replaced by a text no page would hold, so that a second writing could not go unnoticed.
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("mine");
    f.close();
    PlikStronyPustej(RodzajOsoba, m_temp);
    EXPECT_EQ(ReadAll(plik), QByteArray("mine"));
    EXPECT_TRUE(ReadAll(PlikStronyPustej(RodzajZwiazek, m_temp)).contains(GetTekst(850).toUtf8()));
    EXPECT_TRUE(m_temp.endsWith(QStringLiteral("/Temp/")));
}

TEST(PreviewPaneToggle, WidthAfterToggle)
{
    struct Case
    {
        // The width now, the remembered width, and the width expected after the toggle.
        int szerokosc, zapamietana, wynik;
    } cases[] = {{50, 300, 300}, {51, 300, 5}, {10, 10, 650}, {5, 0, 650}, {0, 11, 11}, {650, 650, 5}};
    // A pane up to 50 wide is opened and a wider one is shut to 5. Opening uses the remembered
    // width only if it is above 10: with 11 the result is 11, with 10 or 0 it is 650.
    for (const Case& c : cases)
        EXPECT_EQ(SzerokoscPoPrzelaczeniu(c.szerokosc, c.zapamietana), c.wynik) << c.szerokosc << " " << c.zapamietana;
    // This limit is 10, not the 50 of the toggle, so a pane 30 wide counts as open here and yet
    // the toggle widens it.
    EXPECT_FALSE(PanelOtwarty(10));
    EXPECT_TRUE(PanelOtwarty(11));
}

TEST(Tiles, SpacingAndCaption)
{
    using namespace orma::tiles;
    const QSize kafelek(190, 180);
    // 1000 - 17 - 1 = 982 usable: 5 tiles, 32 spare shared out, less the gap.
    EXPECT_EQ(OdstepyKafelkow(1000, kafelek, 4), QSize(190 + 32 / 5 - 4, 184));
    // Narrower than one tile: the whole usable width less the gap, at least 200.
    EXPECT_EQ(OdstepyKafelkow(150, kafelek, 4), QSize(200, 184));
    // 200 - 18 leaves 182, less than one tile of 340; 182 - 4 = 178 is then raised to 200. With
    // 330 the same steps give 312 - 4 = 308, which stands.
    EXPECT_EQ(OdstepyKafelkow(200, QSize(340, 180), 4), QSize(200, 184));
    EXPECT_EQ(OdstepyKafelkow(330, QSize(340, 180), 4), QSize(308, 184));
    EXPECT_EQ(RozmiarKafelka(2), QSize(340, 180));
    // An unknown size number gives an invalid QSize, so a caller can test for it.
    EXPECT_FALSE(RozmiarKafelka(3).isValid());

    // One character over the limit: 150 are kept and three dots added, making 153, while a name of
    // exactly 150 stays whole.
    const QString nazwa(151, QLatin1Char('a'));
    EXPECT_EQ(PodpisKafelka(nazwa), QString(150, QLatin1Char('a')) + QStringLiteral("..."));
    EXPECT_EQ(PodpisKafelka(QString(150, QLatin1Char('b'))), QString(150, QLatin1Char('b')));
}
