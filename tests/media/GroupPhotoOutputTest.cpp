// The outputs of a group photo: the HTML page and its self-contained copy,
// the list of all photos, the A4 PDF layouts with their footers, the fitted
// page, the picture file and the cut-out of one person. PDFs are checked by qpdf, pdfinfo and pdftotext.

#include "GroupPhotoFixture.h"

#include "foundation/GenTeksty.h"
#include "foundation/PictureHelpers.h"
#include "media/GroupPhotoCutout.h"
#include "media/GroupPhotoOutput.h"
#include "media/MediaOwners.h"
#include "model/ZG_Zdjecie.h"

#include <QProcess>

#include <climits>

#include <gumbo.h>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

using orma::Button;
using orma::MessageScript;

namespace {

// Runs a tool to its end, for at most a minute, and returns what it wrote to standard output.
// Standard error is left out, so a tool's warnings don't mix with the text that the callers
// search.
QString run(const QString& program, const QStringList& args, int* code = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (code)
        *code = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// qpdf ends with 0 only when it has neither errors nor warnings to report, so a file that can be
// read but draws a warning fails this check too.
bool qpdfCheck(const QString& pdf)
{
    int code = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &code);
    return code == 0;
}

// Pages count from 1, and giving the same number as first and last page limits the output to that
// page. The -layout option keeps lines in their places on the paper, which the footer test needs
// to find the header first and the footer last; the final "-" sends the text to standard output.
QString pageText(const QString& pdf, int page)
{
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Width and height of every page, from pdfinfo.
QList<QSize> pageSizes(const QString& pdf)
{
    // Asking for a page range makes pdfinfo print one numbered size line per page instead of a
    // single line for the document, and the expression below depends on that number. Pages after
    // the 99th would not be listed.
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                         QStringLiteral("-l"), QStringLiteral("99"), pdf});
    QList<QSize> sizes;
    static const QRegularExpression re(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"));
    auto it = re.globalMatch(info);
    while (it.hasNext()) {
        const auto m = it.next();
        // Rounded to whole points so that an A4 side reported as 841.89 can be compared with 842.
        sizes << QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble()));
    }
    return sizes;
}

// An entry of pdfinfo's report ("Title", "Author").
QString pdfInfo(const QString& pdf, const QString& key)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // The key is matched at the start of a line and goes into the expression as it is, so it must
    // hold no characters with a special meaning there. A key that isn't in the report gives an
    // empty string.
    const QRegularExpression re(QStringLiteral("(?m)^") + key + QStringLiteral(":\\s+(.*)$"));
    return re.match(info).captured(1).trimmed();
}

// What an HTML5 parser makes of a page: the title's text, the elements of
// each class, the ids, the tags met and the heads.
struct ParsedPage
{
    QString title;
    QMap<QString, int> classes;
    QStringList ids;
    QSet<int> tags;
    int heads = 0;
    QString imageSource;
};

// Joins the text of a node and everything below it in document order. The parser has already
// turned character references back into characters, so an escaped "&lt;b&gt;" comes out as "<b>"
// and can be compared with the text as typed.
QString nodeText(const GumboNode* n)
{
    if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE)
        return QString::fromUtf8(n->v.text.text);
    QString t;
    if (n->type == GUMBO_NODE_ELEMENT)
        for (unsigned i = 0; i < n->v.element.children.length; ++i)
            t += nodeText(static_cast<const GumboNode*>(n->v.element.children.data[i]));
    return t;
}

// Visits the tree depth first and adds what it finds to the same ParsedPage. A class attribute is
// counted under its whole value, so an element with two classes would count under the pair and
// under neither name alone. If a page had several pictures, the address of the last one would
// remain.
void walk(const GumboNode* n, ParsedPage& p)
{
    if (n->type != GUMBO_NODE_ELEMENT)
        return;
    const GumboElement& e = n->v.element;
    p.tags.insert(e.tag);
    if (e.tag == GUMBO_TAG_HEAD)
        ++p.heads;
    if (e.tag == GUMBO_TAG_TITLE)
        p.title = nodeText(n);
    for (unsigned i = 0; i < e.attributes.length; ++i) {
        const auto* a = static_cast<const GumboAttribute*>(e.attributes.data[i]);
        const QString name = QString::fromUtf8(a->name), value = QString::fromUtf8(a->value);
        if (name == QLatin1String("class"))
            ++p.classes[value];
        if (name == QLatin1String("id"))
            p.ids << value;
        if (e.tag == GUMBO_TAG_IMG && name == QLatin1String("src"))
            p.imageSource = value;
    }
    for (unsigned i = 0; i < e.children.length; ++i)
        walk(static_cast<const GumboNode*>(e.children.data[i]), p);
}

ParsedPage parse(const QString& file)
{
    QFile f(file);
    ParsedPage p;
    if (!f.open(QIODevice::ReadOnly))
        return p;
    // The bytes are kept in a variable of their own because the parsed tree refers back into them
    // and needs them until it is destroyed. The ParsedPage holds its own strings and can outlive
    // both. A file that can't be opened gives an empty result, with no head counted.
    const QByteArray bytes = f.readAll();
    GumboOutput* out = gumbo_parse_with_options(&kGumboDefaultOptions, bytes.constData(), bytes.size());
    walk(out->root, p);
    gumbo_destroy_output(&kGumboDefaultOptions, out);
    return p;
}

// The frames of a page that the picture output drew (the picture's frame
// first, then the labels').
QList<QRectF> frames(const ChartScene& page)
{
    // The items are read in drawing order, so a frame's index in the result tells what it belongs
    // to. Tests that read value(0) get an empty rectangle when a page has no frame, and their
    // comparison fails instead of reading past the end.
    QList<QRectF> wynik;
    for (const auto& item : page.items)
        if (const auto* f = std::get_if<SceneFrame>(&item))
            wynik << f->rect;
    return wynik;
}

class GroupPhotoOutputTest : public orma::test::GroupPhotoFixture
{
protected:
    // A photo of a picture file of that size with markers added in order.
    ZG_Zdjecie photo(int w, int h, const QString& nazwa = QStringLiteral("Zjazd rodzinny"))
    {
        ZG_Zdjecie z;
        z.ID = 7;
        z.Nazwa = nazwa;
        z.Szerokosc = w;
        z.Wysokosc = h;
        // The file name is the same for each call, so a test that wants two photos must finish
        // with the first one's picture before it asks for the second.
        z.Plik = picture(zewnatrz + QStringLiteral("zjazd.jpg"), w, h);
        return z;
    }
    static ZG_Element marker(const QString& kod, const QString& tytul, int x, int y, int w = 40, int h = 40,
                             int side = ZG_Element::DoGory)
    {
        ZG_Element e = ZG_Element::Make(tytul, QString(), -1, x, y, w, h, side, 2);
        // Make takes no number text, so it is set afterwards. The person stays -1 here, and tests
        // that need one set IdOsoby before adding the marker to the photo.
        e.Kod = kod;
        return e;
    }
};

// ---- the HTML page --------------------------------------------------------------------

TEST_F(GroupPhotoOutputTest, PageScalesTheMarkersAreasByTheExportWidth)
{
    // The page is built by replacing tags in whatever template text is passed, so a test can give
    // just the tags it looks at, with a separator of its own between them.
    const QString szablon = QStringLiteral("<#ZDJECIE_INFO>|<#ZDJECIE_LISTA_OSOB>");
    const struct
    {
        int width, exportWidth;
        const char* block;
        const char* area;
    } cases[] = {
        // 1600 wide at 800: s = 0.5, X2 101 and W 33 truncate to 50 and 16.
        {1600, 800, "width:800px;height:400px", "width:16px;height:10px;left:50px;top:25px"},
        // Narrower than the export width: its own size.
        {600, 800, "width:600px;height:300px", "width:33px;height:21px;left:101px;top:51px"},
    };
    // The scale is the export width over the photo's width, but never above 1. At 0.5 the height
    // 21 becomes 10 and the top 51 becomes 25, both cut off rather than rounded. The 600 wide
    // photo keeps its marker numbers unchanged.
    for (const auto& c : cases) {
        ZG_Zdjecie z;
        z.ID = 12;
        z.Szerokosc = c.width;
        z.Wysokosc = c.width / 2;
        z.SzerokoscEksport = c.exportWidth;
        z.AddElement(ZG_Element::Make(QStringLiteral("Jan"), QString(), -1, 101, 51, 33, 21, 1, 2));
        const QString html = groupPhotoToHtml(z, szablon, false);
        EXPECT_TRUE(html.contains(QLatin1String(c.block))) << html.toStdString();
        EXPECT_TRUE(html.contains(QLatin1String(c.area))) << html.toStdString();
        // Without embedding, the picture's address is formed from the photo's ID alone; Plik isn't
        // even set here.
        EXPECT_TRUE(html.contains(QStringLiteral("src=\"zg_12.jpg\"")));
    }
}

TEST_F(GroupPhotoOutputTest, PersonTableAlternatesRowsAndMarksEmptyCaptions)
{
    // The setting is global, so the test gives it the value it needs instead of relying on what
    // another test left.
    UstawieniaGlobalne::PokazSposobGrupoweListaOsob = 3;
    ZG_Zdjecie z = photo(400, 300);
    z.AddElement(marker(QStringLiteral("1"), QStringLiteral("Anna"), 10, 10));
    z.AddElement(marker(QStringLiteral("2"), QString(), 100, 10));
    const QString html = groupPhotoToHtml(z, QStringLiteral("<#ZDJECIE_LISTA_OSOB>#<#ZDJECIE_WARSTWY>"), false);
    // The two row texts differ in a space before the closing bracket, and the search has to match
    // them exactly.
    const int odd = html.indexOf(QStringLiteral("<tr class=\"odd_row\">"));
    const int even = html.indexOf(QStringLiteral("<tr class=\"even_row\" >"));
    ASSERT_GE(odd, 0);
    EXPECT_GT(even, odd);
    // The marker without person and title: "?" in the table, its number in its layer.
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"obiekty\">?</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<P class=\"div_Naglowek\">2</P>")));
    EXPECT_TRUE(html.contains(QStringLiteral("showdivznacznik('F2',")));
    // The "#" put between the two tags splits the result, so this looks only at the person list,
    // which ends with a filler space after its table.
    EXPECT_TRUE(html.section(QLatin1Char('#'), 0, 0).endsWith(QStringLiteral("</table>&nbsp;")));

    // Without markers the list shrinks to that filler space and no table is started, while the
    // picture block is still made but holds no marker areas.
    ZG_Zdjecie pusty = photo(400, 300);
    EXPECT_EQ(groupPhotoToHtml(pusty, QStringLiteral("<#ZDJECIE_LISTA_OSOB>"), false), QStringLiteral("&nbsp;"));
    const QString blok = groupPhotoToHtml(pusty, QStringLiteral("<#ZDJECIE_INFO>"), false);
    EXPECT_FALSE(blok.contains(QStringLiteral("ramkaOsoby")));
}

TEST_F(GroupPhotoOutputTest, RecordTextsArriveEscaped)
{
    UstawieniaGlobalne::PokazSposobGrupoweListaOsob = 3;
    ZG_Zdjecie z = photo(400, 300, QStringLiteral("<b>Zjazd</b>"));
    z.Opis = QStringLiteral("<b>opis</b>\nwiersz");
    z.AddElement(marker(QStringLiteral("1"), QStringLiteral("<b>\"Jan\"</b>"), 10, 10));
    QString szablon;
    {
        // The program's real template is used here, so the checks below cover each place where it
        // puts a record text.
        QFile f(SzablonZdjeciaGrupowego());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        szablon = QString::fromUtf8(f.readAll());
    }
    const QString html = groupPhotoToHtml(z, szablon, false);
    // This searches the whole page, so it also relies on the template having no bold element of
    // its own.
    EXPECT_FALSE(html.contains(QStringLiteral("<b>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<title>&lt;b&gt;Zjazd&lt;/b&gt;</title>")));
    // Inside an attribute the quotes have to be escaped as well; a plain one would end the title
    // after "1: " and the markup that follows.
    EXPECT_TRUE(html.contains(QStringLiteral("title=\"1: &lt;b&gt;&quot;Jan&quot;&lt;/b&gt;\"")));
    // The line break of the description becomes a BR only after the escaping, otherwise that BR
    // would be escaped too and show up as text.
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;opis&lt;/b&gt;<BR>wiersz&nbsp;")));
    // Every tag of the template was replaced, and its column takes 70 %.
    EXPECT_FALSE(html.contains(QStringLiteral("<#")));
    EXPECT_TRUE(html.contains(QStringLiteral("style=\"width: 70%;padding:10")));
    // No script from elsewhere.
    EXPECT_FALSE(html.contains(QStringLiteral("<script src")));
}

TEST_F(GroupPhotoOutputTest, WebsiteLinksOnlyThePersonsItMayLink)
{
    ZG_Zdjecie z = photo(400, 300);
    // Only 5 and 6 exist in the database. The other ids cover a person who isn't there, zero, a
    // negative number and the largest int, and none of them may lead to a link.
    for (int id : {5, 6}) {
        auto* o = new TDaneOsoby;
        o->Id = id;
        baza.AddOsoba(o);
    }
    // 8 and the others name no person.
    int x = 0;
    for (int id : {5, 6, 8, 0, -5, INT_MAX}) {
        ZG_Element e = marker(QString::number(id), QStringLiteral("Osoba"), x += 40, 10);
        e.IdOsoby = id;
        z.AddElement(e);
    }
    const QString szablon = QStringLiteral("<#ZDJECIE_LISTA_OSOB>");
    EXPECT_FALSE(groupPhotoToHtml(z, szablon, false).contains(QStringLiteral("<a href=\"../osoby/")));
    // With the restriction on, a link needs both an existing person and an entry in LinkPersonIds.
    // Person 5 exists but isn't listed, 8 is listed but doesn't exist, so 6 is the one link left.
    z.LinkPersonIdsOnly = true;
    z.LinkPersonIds = {6, 8};
    const QString html = groupPhotoToHtml(z, szablon, true);
    EXPECT_FALSE(html.contains(QStringLiteral("../osoby/os5.html")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"../osoby/os6.html\">")));
    EXPECT_EQ(html.count(QStringLiteral("../osoby/os")), 1);
    // The list still holds 6 and 8, but with the switch off it is ignored and both existing
    // persons are linked. The earlier call without the website argument gave no link at all.
    z.LinkPersonIdsOnly = false;
    EXPECT_EQ(groupPhotoToHtml(z, szablon, true).count(QStringLiteral("../osoby/os")), 2);
}

TEST_F(GroupPhotoOutputTest, SavedPageHoldsThePictureItself)
{
    ZG_Zdjecie z = photo(64, 48);
    z.AddElement(marker(QStringLiteral("1"), QStringLiteral("Jan"), 5, 5, 10, 10));
    const QString plik = outputs(QStringLiteral("strona.html"));
    ASSERT_TRUE(SaveHtml(z, plik));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    QFile obraz(z.Plik);
    ASSERT_TRUE(obraz.open(QIODevice::ReadOnly));
    // The expected text runs from the opening of the address to its closing quote, so it proves
    // that the picture's bytes went in complete and were not encoded again.
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"data:image/jpg;base64,") +
                              QString::fromLatin1(obraz.readAll().toBase64()) + QLatin1Char('"')));
    EXPECT_FALSE(html.contains(QStringLiteral("zg_7.jpg")));
    EXPECT_EQ(otwarte, QStringList{plik});

    // A missing picture still gives the page, with an empty address.
    z.Plik = zewnatrz + QStringLiteral("brak.jpg");
    // The third argument keeps the page from being handed to the desktop; it opens when the
    // argument is left out, as the first call shows.
    ASSERT_TRUE(SaveHtml(z, plik, false));
    // The file object is still open from the first reading and has to be closed before it can be
    // opened again for the new content.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("src=\"data:image/jpg;base64,\"")));
}

TEST_F(GroupPhotoOutputTest, SavedPageParsesAsOnePageWithItsMarkers)
{
    UstawieniaGlobalne::PokazSposobGrupoweListaOsob = 3;
    ZG_Zdjecie z = photo(64, 48, QStringLiteral("<b>Zjazd</b> & \"goście\""));
    z.Opis = QStringLiteral("<i>opis</i>");
    for (int i = 0; i < 3; ++i)
        z.AddElement(marker(QString::number(i + 1), QStringLiteral("<b>Osoba</b>"), 5 + 15 * i, 5, 10, 10));
    const QString plik = outputs(QStringLiteral("strona.html"));
    ASSERT_TRUE(SaveHtml(z, plik, false));
    const ParsedPage p = parse(plik);
    EXPECT_EQ(p.heads, 1);
    // The record texts stayed text: the name is the title as typed, and no
    // bold or italic element came from them.
    EXPECT_EQ(p.title, z.Nazwa);
    EXPECT_FALSE(p.tags.contains(GUMBO_TAG_B));
    EXPECT_FALSE(p.tags.contains(GUMBO_TAG_I));
    EXPECT_EQ(p.classes.value(QStringLiteral("ramkaOsoby")), 3);
    EXPECT_EQ(p.classes.value(QStringLiteral("div_Osoba")), 3);
    // Three persons alternate between the two row classes, so only the sum is fixed by the number
    // of markers.
    EXPECT_EQ(p.classes.value(QStringLiteral("odd_row")) + p.classes.value(QStringLiteral("even_row")), 3);
    EXPECT_EQ(QSet<QString>(p.ids.begin(), p.ids.end()).size(), p.ids.size());           // ids unique
    EXPECT_TRUE(p.imageSource.startsWith(QStringLiteral("data:image/jpg;base64,/9j/"))); // a JPEG's bytes
}

TEST_F(GroupPhotoOutputTest, MissingTemplateIsNamedAndWritesNothing)
{
    // Points the program folder at a place without templates. The fixture puts the former folder
    // back in TearDown, so later tests find theirs again.
    Foldery().ProgramFolder = path(QStringLiteral("brak/"));
    const QString plik = outputs(QStringLiteral("strona.html"));
    EXPECT_FALSE(SaveHtml(photo(64, 48), plik));
    EXPECT_FALSE(QFileInfo::exists(plik));
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_TRUE(MessageScript::texts().first().contains(QStringLiteral("szablonzdjecia.html")));
    EXPECT_TRUE(otwarte.isEmpty());
}

TEST_F(GroupPhotoOutputTest, ListWritesEveryPageAndPictureBesideIt)
{
    // The ids 3 and 4 differ on purpose from the positions 1 and 2: pictures are named by photo ID
    // and pages by their place in the list. The second page is therefore zg_2.html and shows
    // zg_4.jpg, and the files are named .jpg although the sources are PNG.
    for (int id : {3, 4}) {
        auto* z = new ZG_Zdjecie;
        z->ID = id;
        z->Nazwa = QStringLiteral("Zdjęcie <%1>").arg(id);
        z->Szerokosc = 64;
        z->Wysokosc = 48;
        z->Plik = picture(zewnatrz + QStringLiteral("p%1.png").arg(id), 64, 48);
        z->AddElement(marker(QStringLiteral("1"), QStringLiteral("Jan"), 5, 5, 10, 10));
        baza.AddZdjecieGrupowe(z);
    }
    const QString lista = path(QStringLiteral("eksport/lista.html"));
    ASSERT_TRUE(SaveHtmlList(baza, lista));
    QFile f(lista);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<H1>") + GetTekst(419) + QStringLiteral("</H1>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Zdjęcie &lt;3&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<#ZAWARTOSC_POLE>")));
    for (const char* name : {"zg/zg_3.jpg", "zg/zg_4.jpg", "zg/zg_1.html", "zg/zg_2.html"})
        EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("eksport/")) + QLatin1String(name))) << name;
    QFile strona(path(QStringLiteral("eksport/zg/zg_2.html")));
    ASSERT_TRUE(strona.open(QIODevice::ReadOnly));
    const QString s = QString::fromUtf8(strona.readAll());
    EXPECT_TRUE(s.contains(QStringLiteral("src=\"zg_4.jpg\"")));
    EXPECT_TRUE(s.contains(QStringLiteral("<title>Zdjęcie &lt;4&gt;</title>")));
    // No staging folder is left behind.
    EXPECT_EQ(QDir(path(QStringLiteral("eksport"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("lista.html"), QStringLiteral("zg")}));
    EXPECT_EQ(otwarte, QStringList{lista});
}

TEST_F(GroupPhotoOutputTest, OutputsAreNamedByThePhotoInsideTheirFolder)
{
    ZG_Zdjecie z;
    z.ID = 42;
    const struct
    {
        const char* name;
        // A slash or a colon becomes " - " and ".." becomes "__", so no name can lead out of the
        // outputs folder. The colon's own following space stays, which explains the two spaces
        // before the c. An empty or blank name falls back to the photo's ID.
        const char* file;
    } cases[] = {{"Zjazd", "Zjazd.pdf"}, {"a/../b: c", "a - __ - b -  c.pdf"}, {"", "zg_42.pdf"}, {"  ", "zg_42.pdf"}};
    for (const auto& c : cases) {
        z.Nazwa = QString::fromUtf8(c.name);
        EXPECT_EQ(PlikWyjsciaZdjecia(z, QStringLiteral(".pdf")).toStdString(),
                  outputs(QString::fromUtf8(c.file)).toStdString());
    }
}

// ---- small shared operations ------------------------------------------------------------

TEST_F(GroupPhotoOutputTest, NumberTextsCompareAsNumbers)
{
    // The function takes two positions in the list, not two texts. As numbers 10 comes after 2,
    // while as texts it would come before it. An entry that isn't a number, here "x", sorts before
    // the numbers.
    const QStringList lista{QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("x")};
    EXPECT_GT(CompareNumberTexts(lista, 0, 1), 0);
    EXPECT_LT(CompareNumberTexts(lista, 1, 0), 0);
    EXPECT_EQ(CompareNumberTexts(lista, 1, 2), 0);
    EXPECT_LT(CompareNumberTexts(lista, 3, 1), 0);
}

TEST_F(GroupPhotoOutputTest, PageBreakKeepsTheOrientationOnlyForTag2)
{
    const struct
    {
        int tag;
        QSizeF first, added;
    } cases[] = {{2, {842, 595}, {842, 595}}, {3, {842, 595}, {595, 842}}, {1, {595, 842}, {595, 842}}};
    for (const auto& c : cases) {
        StronyZdjecia s;
        s.doc.tag = c.tag;
        s.UstawPierwszaStrone(c.first);
        const int h = int(c.first.height());
        // The break comes as soon as the position reaches the page height less 70. On a 595 high
        // page, 524 is returned unchanged and no page is added, while 525 adds a page and returns
        // 70, the position to go on from.
        EXPECT_EQ(PdfPageBreak(s, h - 71, 70, 70), h - 71);
        EXPECT_EQ(s.LiczbaStron(), 1);
        EXPECT_EQ(PdfPageBreak(s, h - 70, 70, 70), 70);
        ASSERT_EQ(s.LiczbaStron(), 2);
        EXPECT_EQ(s.RozmiarStrony(0), c.first);
        // The new page copies the size of a landscape first page only for tag 2; with tag 3 the
        // text goes on upright. For tag 1 the first page is already upright, so both rules would
        // give the same size.
        EXPECT_EQ(s.RozmiarStrony(1), c.added) << c.tag;
    }
}

// ---- PDF and picture -----------------------------------------------------------------------

TEST_F(GroupPhotoOutputTest, PortraitPictureFillsTheWidthBetweenTheMargins)
{
    const ZG_Zdjecie z = photo(3000, 2000);
    EksportZdjeciaOpcje o;
    o.uklad = UkladZdjecia::Pionowy;
    StronyZdjecia s;
    ASSERT_TRUE(UlozPdfZdjecia(z, o, path(QStringLiteral("work/Temp")), s));
    // The first frame is the picture's, drawn 2 pt inside its rectangle.
    const QRectF ramka = frames(s.doc.pages.first()).value(0);
    // The frame is 2 pt inside on each side, so the picture is 4 pt wider than the frame and
    // starts 2 pt further left. The equal margins cancel out, which makes the left edge simply
    // (595 - 441) / 2 = 77.
    EXPECT_EQ(ramka.width() + 4, 441);
    EXPECT_EQ(ramka.left() - 2, 77); // (595 - 113.39 - 441) / 2 + 56.69, truncated
    EXPECT_EQ(ramka.top() - 2, 100);

    // Half a page for the picture: a tall photo is printed at half the size.
    const ZG_Zdjecie wysokie = photo(1000, 3000);
    StronyZdjecia pelna, polowa;
    ASSERT_TRUE(UlozPdfZdjecia(wysokie, o, path(QStringLiteral("work/Temp")), pelna));
    o.uklad = UkladZdjecia::PionowyPolowa;
    ASSERT_TRUE(UlozPdfZdjecia(wysokie, o, path(QStringLiteral("work/Temp")), polowa));
    EXPECT_EQ(frames(pelna.doc.pages.first()).value(0).height() + 4, 842 - 30 - 140);
    EXPECT_EQ(frames(polowa.doc.pages.first()).value(0).height() + 4, (842 - 30 - 140) / 2);
}

TEST_F(GroupPhotoOutputTest, AutoLayoutPutsTheTextOnAPortraitPageAfterAWidePicture)
{
    ZG_Zdjecie z = photo(1200, 600);
    z.Opis = QStringLiteral("Spotkanie w ogrodzie");
    // The markers are added as 10, 1, 2 so that each possible order gives a different list: as
    // added Alfa, Beta, Gamma; as texts Beta, Alfa, Gamma; as numbers Beta, Gamma, Alfa.
    z.AddElement(marker(QStringLiteral("10"), QStringLiteral("Alfa"), 100, 100));
    z.AddElement(marker(QStringLiteral("1"), QStringLiteral("Beta"), 300, 100));
    z.AddElement(marker(QStringLiteral("2"), QStringLiteral("Gamma"), 500, 100));
    EksportZdjeciaOpcje o;
    o.uklad = UkladZdjecia::Auto;
    o.plik = outputs(QStringLiteral("auto.pdf"));
    ASSERT_TRUE(ExportPdfJpeg(z, o));
    ASSERT_TRUE(qpdfCheck(o.plik));
    EXPECT_EQ(pageSizes(o.plik), (QList<QSize>{QSize(842, 595), QSize(595, 842)}));
    EXPECT_EQ(pdfInfo(o.plik, QStringLiteral("Title")), z.Nazwa);
    EXPECT_EQ(pdfInfo(o.plik, QStringLiteral("Author")), GetTekst(302));
    const QString pierwsza = pageText(o.plik, 1), druga = pageText(o.plik, 2);
    EXPECT_TRUE(pierwsza.contains(z.Nazwa));
    EXPECT_FALSE(pierwsza.contains(QStringLiteral("Spotkanie")));
    EXPECT_TRUE(druga.contains(QStringLiteral("Spotkanie w ogrodzie")));
    // The list in the numbers' order, not the text order.
    const int b = druga.indexOf(QStringLiteral("Beta")), g = druga.indexOf(QStringLiteral("Gamma")),
              a = druga.indexOf(QStringLiteral("Alfa"));
    // A name that isn't found has the index -1, so with Beta known to be there the two comparisons
    // below also prove that Gamma and Alfa are.
    ASSERT_GE(b, 0);
    EXPECT_LT(b, g);
    EXPECT_LT(g, a);
    EXPECT_TRUE(otwarte.isEmpty()); // not asked to open
}

TEST_F(GroupPhotoOutputTest, ChapterFootersNumberTheirPages)
{
    ZG_Zdjecie z = photo(600, 400);
    // Lines of their own, so the page count does not hang on the font's widths.
    QStringList wiersze;
    for (int i = 0; i < 120; ++i)
        wiersze << QStringLiteral("wiersz %1").arg(i);
    const struct
    {
        QString opis;
        QStringList stopki;
    } cases[] = {
        {QStringLiteral("krótko"), {QStringLiteral("3")}},
        {wiersze.join(QLatin1Char('\n')), {QStringLiteral("3.1"), QStringLiteral("3.2"), QStringLiteral("3.3")}}};
    // With a prefix, a chapter of one page is numbered by the prefix alone and a longer one by
    // prefix, dot and page. The choice depends on the final page count, so the footers can't be
    // settled before the whole text is laid out.
    for (const auto& c : cases) {
        z.Opis = c.opis;
        EksportZdjeciaOpcje o;
        o.uklad = UkladZdjecia::Pionowy;
        o.stopkaZawsze = true;
        o.zachowajStopke = false;
        o.prefiksStopki = QStringLiteral("3");
        o.naglowek = QStringLiteral("Kronika");
        o.plik = outputs(QStringLiteral("rozdzial.pdf"));
        ASSERT_TRUE(ExportPdfJpeg(z, o));
        ASSERT_TRUE(qpdfCheck(o.plik));
        ASSERT_EQ(pageSizes(o.plik).size(), c.stopki.size());
        for (int i = 0; i < c.stopki.size(); ++i) {
            QStringList tekst;
            // Blank lines and the padding from the layout mode are dropped, so the first and last
            // remaining lines are the outermost texts on the page, the header and the footer.
            for (const QString& w : pageText(o.plik, i + 1).split(QLatin1Char('\n')))
                if (!w.trimmed().isEmpty())
                    tekst << w.trimmed();
            ASSERT_FALSE(tekst.isEmpty());
            EXPECT_EQ(tekst.last(), c.stopki[i]);
            EXPECT_EQ(tekst.first(), QStringLiteral("Kronika"));
        }
    }
}

// The photo has a marker on purpose: without a picture its label must disappear as well, while the
// layout as a whole still succeeds.
TEST_F(GroupPhotoOutputTest, DescriptionOnlyLayoutHasNoPicture)
{
    ZG_Zdjecie z = photo(600, 400);
    z.Opis = QStringLiteral("Opis bez zdjęcia");
    z.AddElement(marker(QStringLiteral("1"), QStringLiteral("Jan"), 10, 10));
    EksportZdjeciaOpcje o;
    o.uklad = UkladZdjecia::TylkoOpis;
    StronyZdjecia s;
    ASSERT_TRUE(UlozPdfZdjecia(z, o, path(QStringLiteral("work/Temp")), s));
    for (const auto& item : s.doc.pages.first().items)
        EXPECT_FALSE(std::holds_alternative<ScenePicture>(item));
    EXPECT_TRUE(frames(s.doc.pages.first()).isEmpty()); // no labels either
}

// The PDF's list of the marked persons names them from the database the
// output is given (a chronicle's pruned copy), else from the one in use.
TEST_F(GroupPhotoOutputTest, PdfListNamesThePersonsOfTheDatabaseGiven)
{
    // This local function hides the fixture's helper of the same name. Both databases get a person
    // with Id 5, so only the database that was asked decides which name appears.
    const auto osoba = [](KVBaza& b, const QString& imie, const QString& nazwisko) {
        auto* o = new TDaneOsoby;
        o->Id = 5;
        o->ImiePierwsze = imie;
        o->Nazwisko = nazwisko;
        b.AddOsoba(o);
    };
    osoba(baza, QStringLiteral("Jan"), QStringLiteral("Nowak"));
    KVBaza kopia;
    osoba(kopia, QStringLiteral("Adam"), QStringLiteral("Lis"));
    ZG_Zdjecie z = photo(600, 400);
    // The marker has no title of its own, so any name in the output must have been looked up
    // through IdOsoby.
    ZG_Element e = marker(QStringLiteral("1"), QString(), 10, 10);
    e.IdOsoby = 5;
    z.AddElement(e);
    // Lays the pages out without writing a file and joins the texts of all pages, so a name is
    // found wherever it was placed. A null database means the one in use.
    const auto teksty = [&](const KVBaza* dana) {
        EksportZdjeciaOpcje o;
        o.uklad = UkladZdjecia::TylkoOpis;
        o.baza = dana;
        StronyZdjecia s;
        EXPECT_TRUE(UlozPdfZdjecia(z, o, path(QStringLiteral("work/Temp")), s));
        QStringList wynik;
        for (const auto& page : s.doc.pages)
            for (const auto& item : page.items)
                if (const auto* t = std::get_if<SceneText>(&item))
                    wynik << t->text;
        return wynik.join(QLatin1Char('|'));
    };
    const QString wUzyciu = teksty(nullptr);
    EXPECT_TRUE(wUzyciu.contains(QStringLiteral("Nowak"))) << wUzyciu.toStdString();
    const QString zKopii = teksty(&kopia);
    EXPECT_TRUE(zKopii.contains(QStringLiteral("Lis"))) << zKopii.toStdString();
    EXPECT_FALSE(zKopii.contains(QStringLiteral("Nowak"))) << zKopii.toStdString();
}

TEST_F(GroupPhotoOutputTest, PictureFileHasTheTitleBandAndTheMargins)
{
    ZG_Zdjecie z = photo(2400, 1200);
    z.AddElement(marker(QStringLiteral("1"), QStringLiteral("Jan"), 100, 100));
    EksportZdjeciaOpcje o;
    o.pdf = false;
    o.uklad = UkladZdjecia::Auto;
    o.lewyMm = o.prawyMm = 15;
    StronyZdjecia s;
    // The canvas size comes back separately, and the file exported below with the same options
    // must have exactly this size.
    QSize plotno;
    ASSERT_TRUE(UlozPdfZdjecia(z, o, path(QStringLiteral("work/Temp")), s, &plotno));
    const QRectF ramka = frames(s.doc.pages.first()).value(0);
    EXPECT_EQ(ramka.left(), 56); // 15 mm
    EXPECT_EQ(ramka.top(), 139); // (2 x 15 + 7) mm
    EXPECT_EQ(ramka.width(), 1200);
    // The millimetres are converted at 96 dots per inch and cut off: 15 mm gives 56, 37 mm gives
    // 139 and the two side margins together 113. The 2400 x 1200 photo is reduced to 1200 x 600,
    // so the canvas measures 1313 x 795.
    EXPECT_EQ(plotno, QSize(1200 + 113, 600 + 139 + 56));
    bool tytul = false;
    for (const auto& item : s.doc.pages.first().items)
        if (const auto* t = std::get_if<SceneText>(&item); t && t->text == z.Nazwa) {
            tytul = true;
            // Its baseline inside the band's title line.
            EXPECT_GT(t->lines.first().origin.y(), 56);
            // The title line is 7 mm high below the 15 mm margin, and 22 mm is 83 pixels, so the
            // baseline lies between 56 and 83.
            EXPECT_LT(t->lines.first().origin.y(), 83);
        }
    EXPECT_TRUE(tytul);

    o.plik = outputs(QStringLiteral("zjazd.jpeg"));
    ASSERT_TRUE(ExportPdfJpeg(z, o));
    const QImage zapisany(o.plik);
    EXPECT_EQ(zapisany.size(), plotno);
    // The picture (red) inside the frame, white margin outside it.
    EXPECT_GT(qRed(zapisany.pixel(300, 500)), 200);
    EXPECT_GT(qGreen(zapisany.pixel(20, 500)), 240);
    EXPECT_EQ(otwarte, QStringList{o.plik}); // the picture file always opens
}

TEST_F(GroupPhotoOutputTest, NeighbouringLabelsAreStaggered)
{
    ZG_Zdjecie z = photo(600, 400);
    // The markers are 2 pixels wide and 2 apart, far less than a label's width, so the labels
    // would cover each other if all stood at the same height.
    z.AddElement(marker(QStringLiteral("1"), QString(), 100, 100, 2, 40));
    z.AddElement(marker(QStringLiteral("2"), QString(), 102, 100, 2, 40));
    z.AddElement(marker(QStringLiteral("3"), QString(), 104, 100, 2, 40));
    StronyZdjecia s;
    ASSERT_TRUE(UlozJednaStrone(z, path(QStringLiteral("work/Temp")), s));
    const QList<QRectF> f = frames(s.doc.pages.first());
    // The picture's frame, then label 1, label 2, label 1 again over 2's line, label 3.
    ASSERT_EQ(f.size(), 5);
    const double krawedz = 50 + 0; // the picture's top
    EXPECT_EQ(f[1].top(), krawedz - 8);
    // The second label goes 10 higher, from 42 to 32, because its neighbour holds the usual
    // height. The third has a raised neighbour and can return to 42, so the labels alternate
    // between two heights instead of climbing further.
    EXPECT_EQ(f[2].top(), krawedz - 18);
    EXPECT_EQ(f[3], f[1]);
    EXPECT_EQ(f[4].top(), krawedz - 8); // a third neighbour is not raised again
}

TEST_F(GroupPhotoOutputTest, LabelsAtTheMarkersDrawNoLines)
{
    ZG_Zdjecie z = photo(600, 400);
    z.AddElement(marker(QStringLiteral("1"), QString(), 100, 100, 40, 40, ZG_Element::DoDolu));
    // The setting is global, so its value is kept here and put back after the loop.
    const bool przedtem = UstawieniaGlobalne::PokazZdjecieGrupoweZnacznikKrawedz;
    for (bool przyZnaczniku : {false, true}) {
        UstawieniaGlobalne::PokazZdjecieGrupoweZnacznikKrawedz = przyZnaczniku;
        StronyZdjecia s;
        ASSERT_TRUE(UlozJednaStrone(z, path(QStringLiteral("work/Temp")), s));
        int kreski = 0;
        for (const auto& item : s.doc.pages.first().items)
            if (const auto* l = std::get_if<SceneLine>(&item); l && l->dashed)
                ++kreski;
        // A label at the picture's edge needs a dashed line to its marker; one that stands right
        // at the marker doesn't. The frame's top is in both cases 1 below the edge it follows, so
        // 451 or 191.
        EXPECT_EQ(kreski, przyZnaczniku ? 0 : 1);
        // The label just below the picture's bottom edge (50 + 400), or
        // below the marker's (50 + 100 + 40).
        const QRectF etykieta = frames(s.doc.pages.first()).value(1);
        EXPECT_EQ(etykieta.top(), (przyZnaczniku ? 190 : 450) + 1) << przyZnaczniku;
    }
    UstawieniaGlobalne::PokazZdjecieGrupoweZnacznikKrawedz = przedtem;
}

TEST_F(GroupPhotoOutputTest, FittedPageIsAsHighAsItsContent)
{
    ZG_Zdjecie z = photo(1400, 700);
    z.Opis = QStringLiteral("Opis");
    for (int i = 1; i <= 12; ++i)
        z.AddElement(marker(QString::number(i), QStringLiteral("Osoba %1").arg(i), 100 * i, 100));
    StronyZdjecia s;
    int koniec = 0;
    // The layout is done once by itself to learn where the content ends, since that depends on the
    // text. The saved PDF must then have the same height of that end plus 40, and the same fixed
    // width of 842.
    ASSERT_TRUE(UlozJednaStrone(z, path(QStringLiteral("work/Temp")), s, &koniec));
    EXPECT_EQ(s.LiczbaStron(), 1);
    EXPECT_EQ(s.RozmiarStrony(0), QSizeF(842, koniec + 40));
    const QString plik = outputs(QStringLiteral("jedna.pdf"));
    ASSERT_TRUE(ZapiszJakoPdf(z, plik, true));
    ASSERT_TRUE(qpdfCheck(plik));
    EXPECT_EQ(pageSizes(plik), QList<QSize>{QSize(842, koniec + 40)});
    // The last person in the list is looked for, as that entry would be the first to be lost if
    // the page were too short.
    EXPECT_TRUE(pageText(plik, 1).contains(QStringLiteral("Osoba 12")));
    EXPECT_EQ(otwarte, QStringList{plik});
}

TEST_F(GroupPhotoOutputTest, FailuresNameTheFileAndOpenNothing)
{
    ZG_Zdjecie z = photo(300, 200);
    EksportZdjeciaOpcje o;
    // Opening is asked for, so the empty list at the end means that the failures held it back, not
    // that nobody wanted it.
    o.otworz = true;

    // A missing picture.
    ZG_Zdjecie bez = z;
    bez.Plik = zewnatrz + QStringLiteral("brak.jpg");
    o.plik = outputs(QStringLiteral("brak.pdf"));
    EXPECT_FALSE(ExportPdfJpeg(bez, o));
    EXPECT_FALSE(ZapiszJakoPdf(bez, o.plik, true));
    EXPECT_FALSE(QFileInfo::exists(o.plik));
    // Each of the two outputs reports its failure once, and the message gives both the photo's
    // name and the picture file that is missing.
    ASSERT_EQ(MessageScript::texts().size(), 2);
    EXPECT_TRUE(MessageScript::texts()[0].startsWith(GetTekst(350) + QStringLiteral(": ") + z.Nazwa));
    EXPECT_TRUE(MessageScript::texts()[0].contains(QStringLiteral("brak.jpg")));
    MessageScript::reset();

    // A target that cannot be written: a file stands where its folder should.
    textFile(path(QStringLiteral("zajete")), "x");
    for (bool pdf : {true, false}) {
        o.pdf = pdf;
        o.plik = path(QStringLiteral("zajete/wynik.") + (pdf ? QStringLiteral("pdf") : QStringLiteral("jpeg")));
        EXPECT_FALSE(ExportPdfJpeg(z, o));
        ASSERT_FALSE(MessageScript::texts().isEmpty()) << pdf;
        EXPECT_TRUE(MessageScript::texts().last().contains(QStringLiteral("wynik."))) << pdf;
        MessageScript::reset();
    }
    EXPECT_TRUE(otwarte.isEmpty());
}

// ---- the cut-out ------------------------------------------------------------------------------

TEST_F(GroupPhotoOutputTest, CutOutBecomesThePersonsPublicPicture)
{
    TDaneOsoby* jan = osoba(1);
    ZG_Zdjecie z = photo(400, 300);
    // A plain light picture: JPEG keeps the frame's grey close beside it.
    z.Plik = picture(zewnatrz + QStringLiteral("jasne.png"), 400, 300, QColor(200, 200, 200));
    z.Opis = QStringLiteral("Opis zdjęcia");
    // The box ends at 320 x 250 inside the 400 x 300 picture, so the cut-out keeps the marker's
    // full size, which is checked below.
    ZG_Element e = marker(QStringLiteral("1"), QStringLiteral("Jan"), 200, 100, 120, 150);
    e.IdOsoby = 1;
    const int idZnacznika = z.AddElement(e);
    const QImage obraz = LoadPicture(z.Plik);

    // The answer has to be queued before the call, because the question is asked and answered
    // inside it.
    MessageScript::push(Button::Yes);
    bool edytorDomyslne = false;
    // The callback is offered the default choice already set to true, since the person has no
    // default picture yet. It returns false here, and the new picture is still kept and its id
    // returned.
    const int id = UtworzZdjecieOsoby(baza, z, idZnacznika, obraz, [&](int, bool& domyslne) {
        edytorDomyslne = domyslne;
        return false;
    });
    ASSERT_NE(id, -1);
    const TZdjecie* nowe = baza.FindZdjecie(id);
    ASSERT_TRUE(nowe);
    EXPECT_EQ(nowe->Nazwa, z.Nazwa);
    EXPECT_EQ(nowe->Kategoria, GetTekst(1160));
    EXPECT_EQ(nowe->Prywatne, 10);
    EXPECT_EQ(nowe->Typ, TZdjecie::TypZdjecie);
    EXPECT_EQ(nowe->Opis, z.Opis);
    EXPECT_TRUE(nowe->Plik.startsWith(multimedia + QLatin1Char('/'))) << nowe->Plik.toStdString();
    EXPECT_NE(QFileInfo(nowe->Plik).absoluteFilePath(), QFileInfo(orma::media::PlikSchowka()).absoluteFilePath());
    EXPECT_EQ(jan->IdZdjecieDomyslne, id);
    EXPECT_TRUE(jan->Zdjecia.contains(id));
    EXPECT_TRUE(edytorDomyslne);

    const QImage kadr(nowe->Plik);
    ASSERT_EQ(kadr.size(), QSize(120, 150));
    for (QPoint p : {QPoint(0, 0), QPoint(119, 0), QPoint(0, 149), QPoint(119, 149)}) {
        // The grey frame, as near to (160, 160, 160) as JPEG keeps a line
        // one pixel wide: neutral, and darker than the picture beside it.
        const QColor c = kadr.pixelColor(p);
        // The tolerance reaches from 130 to 190 and so stays below the picture's own 200; a
        // cut-out without a frame would fail here.
        EXPECT_NEAR(c.red(), 160, 30);
        EXPECT_NEAR(c.green(), c.red(), 6);
        EXPECT_NEAR(c.blue(), c.red(), 6);
    }

    // A second cut-out leaves the default picture as it is.
    MessageScript::push(Button::Yes);
    // An empty callback is accepted. The person gets the second picture in the list, but
    // IdZdjecieDomyslne is only filled while it is unset and keeps the first id.
    const int drugie = UtworzZdjecieOsoby(baza, z, idZnacznika, obraz, {});
    ASSERT_NE(drugie, -1);
    EXPECT_EQ(jan->IdZdjecieDomyslne, id);
    EXPECT_TRUE(jan->Zdjecia.contains(drugie));
}

TEST_F(GroupPhotoOutputTest, CutOutCreatesNothingWithoutAYesOrAPlace)
{
    osoba(1);
    ZG_Zdjecie z = photo(400, 300);
    ZG_Element e = marker(QStringLiteral("1"), QStringLiteral("Jan"), 50, 40, 120, 150);
    e.IdOsoby = 1;
    const int zOsoba = z.AddElement(e);
    const int bezOsoby = z.AddElement(marker(QStringLiteral("2"), QStringLiteral("Ktoś"), 200, 40));
    const QImage obraz = LoadPicture(z.Plik);
    const int przed = baza.Zdjecia.Count();

    // The cases cover both refusing answers, a marker without a person, a multimedia folder that
    // doesn't exist and a marker id that isn't in the photo. Only the person and folder cases show
    // a message of their own; all must return -1 and leave the picture count as it was.
    const struct
    {
        int marker;
        Button answer;
        bool folder;
        int text; // the message shown, 0 none
    } cases[] = {
        {zOsoba, Button::No, true, 0},     {zOsoba, Button::Cancel, true, 0}, {bezOsoby, Button::Yes, true, 623},
        {zOsoba, Button::Yes, false, 266}, {-5, Button::Yes, true, 0},
    };
    for (const auto& c : cases) {
        MessageScript::reset();
        UstawieniaGlobalne::PictureFolder = c.folder ? multimedia : path(QStringLiteral("nie-ma"));
        MessageScript::push(c.answer);
        EXPECT_EQ(UtworzZdjecieOsoby(baza, z, c.marker, obraz, {}), -1);
        EXPECT_EQ(baza.Zdjecia.Count(), przed);
        if (c.text) {
            EXPECT_TRUE(MessageScript::texts().contains(GetTekst(c.text))) << c.text;
        }
        // Some cases end before the question is asked, and the answer left in the queue would
        // otherwise be taken by the next one.
        MessageScript::reset(); // an answer not asked for
    }
    // Not only the database but also the folder must be untouched; the photo's own file lies
    // outside it, so any file found here would be a leftover cut-out.
    EXPECT_TRUE(QDir(multimedia).isEmpty());
}

TEST_F(GroupPhotoOutputTest, CutOutOfAnUnsetSizeIsSixteenSquare)
{
    const QImage obraz = LoadPicture(picture(zewnatrz + QStringLiteral("a.png"), 100, 100));
    // A marker whose size was never set has -1 for both sides and is cut as 16 x 16, the same size
    // in which the canvas draws it.
    EXPECT_EQ(WytnijKadrZnacznika(obraz, 10, 10, -1, -1).size(), QSize(16, 16));
    const QImage kadr = WytnijKadrZnacznika(obraz, 10, 10, 30, 20);
    // This image never went through JPEG, so the frame's grey and the red inside it can be
    // compared exactly.
    EXPECT_EQ(kadr.pixelColor(0, 0), QColor(160, 160, 160));
    EXPECT_EQ(kadr.pixelColor(15, 10), QColor(Qt::red));
}

} // namespace
