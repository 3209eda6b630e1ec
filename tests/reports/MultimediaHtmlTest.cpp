// The HTML of the records that link files: a multimedia item's thumbnail
// and picture in reports, the item on the website with its picture's page,
// and a citation with its scans.

#include "../model/ModelTestSupport.h"

#include "model/KontekstSerwisu.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "reports/MultimediaHtml.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace orma::test;

namespace {

// Compares the HTML built for multimedia items and citations with whole expected strings, so a
// changed attribute, blank or escape fails a test. Two fixtures extend the model fixture: one
// saves a real picture in a temporary folder, the other adds source records to the database that
// the citations look up by ID. Both hold the global gWersjaMobilna at false during a test and put
// it back afterwards. Website cases also pass a KontekstSerwisu, whose template, folder and naming
// settings shape the links; for pictures the call writes a page to disk as well, which is read
// back and compared.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, so a page that was never written shows up
    // as a failed comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Pictures of known sizes in a temporary folder, and the HTML settings put
// back afterwards.
class MultimediaHtmlTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Saved before the first ASSERT below: a fatal failure in SetUp skips the test body but
        // still runs TearDown, which must find the real old value here.
        m_mobile = gWersjaMobilna;
        gWersjaMobilna = false;
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/Rodzina");
        QDir().mkpath(folder);
        // The blank, the capitals and the upper-case extension are deliberate input: local links
        // must keep them, while the website name must come out as portret_ab_1.png.
        picture = folder + QStringLiteral("/Portret Ab.PNG");
        // The 2:1 shape fixes the expected heights. At the size of 200 that the tests pass, the
        // picture would be 400 wide; the limit of 300 set below allows a height of 150, the value
        // in each expected image tag.
        ASSERT_TRUE(QImage(200, 100, QImage::Format_RGB32).save(picture, "PNG"));
        UstawieniaGlobalne::MaksymalnaSzerokoscMiniaturek = QStringLiteral("300");
        // With the ending on, a date may carry a suffix after the year; the picture page is
        // expected to show the bare 15-03-1900.
        KVData::AddYearEnding = false;
    }
    void TearDown() override
    {
        // Own setting first, base fixture last: the reverse of SetUp.
        gWersjaMobilna = m_mobile;
        ModelTest::TearDown();
    }

    // The part of a file URL after "file:///".
    QString url(const QString& path) const { return QStringLiteral("file:///") + path.mid(1); }

    // Deleted with its contents when the fixture object goes. Each test gets its own fixture, so a
    // page written by one test cannot satisfy or upset another.
    QTemporaryDir dir;
    QString folder;
    QString picture;
    // Holds the characters HTML must escape (both quotes, angle brackets, ampersand) and also the
    // text of a template placeholder, which has to come through as plain text. A change here must
    // be repeated in nazwaHtml.
    const QString nazwa = QStringLiteral("Jan \"Kowal\" <Nowak> & syn's #ZDJECIE_OPIS");
    const QString nazwaHtml = QStringLiteral("Jan &quot;Kowal&quot; &lt;Nowak&gt; &amp; syn&#39;s #ZDJECIE_OPIS");

private:
    bool m_mobile = false;
};

// Citations of the sources added to the database.
class CitationHtmlTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_mobilna = gWersjaMobilna;
        // The flag is global, so its value at the start depends on whatever ran before; the
        // expected strings are those for false.
        gWersjaMobilna = false;
    }
    void TearDown() override
    {
        gWersjaMobilna = m_mobilna;
        ModelTest::TearDown();
    }

    // Adds a source that citations reach through IdZrodla. With the title left empty the citation
    // shows the name; with a title, the title replaces it. A type appears in square brackets at
    // the end of the citation's head.
    TZrodlo* zrodlo(int id, const QString& nazwa, const QString& tytul = {}, const QString& typ = {})
    {
        auto* z = new TZrodlo;
        z->ID = id;
        z->Nazwa = nazwa;
        z->Tytul = tytul;
        z->Typ = typ;
        baza.AddZrodlo(z);
        return z;
    }

private:
    bool m_mobilna = false;
};

} // namespace

// One record is reused for three kinds: first a picture, which is the kind it has without Typ
// being set, then 5 and 4. Each part relies on the fields left by the part before, so the blocks
// cannot be reordered freely.
TEST_F(MultimediaHtmlTest, ThumbnailsAndAnniversaryPictures)
{
    TZdjecie z;
    z.ID = 10050;
    z.Nazwa = nazwa;
    z.Plik = picture;
    const QString img = QStringLiteral("<img style=\"vertical-align: top;padding: 0px;border:1px solid #bebebe;"
                                       "background-color: #ffffff; \" src=\"") +
                        url(picture) + QStringLiteral("\" height=\"150\">");
    EXPECT_EQ(HtmlMiniaturyRaportu(z, false, 200), img);
    // The link flag only wraps the same image tag; the target page is named from the record's ID.
    EXPECT_EQ(HtmlMiniaturyRaportu(z, true, 200),
              QStringLiteral("<a href=\"zd10050.html\">") + img + QStringLiteral("</a>"));
    EXPECT_EQ(HtmlObrazuRaportu(z, 200), QStringLiteral("<img src=\"") + url(picture) +
                                             QStringLiteral("\" align=\"top\" height=\"150\" border=\"0\">"));

    // This kind is shown as text, and the file is never created here, so the output does not
    // depend on its existence.
    z.Typ = 5;
    z.Plik = folder + QStringLiteral("/Akt & <1>.PDF");
    // Written with the escapes already in place, and used in both the visible text and the link.
    // The expected link is therefore HTML-escaped but not percent-encoded: its blanks stay blanks.
    const QString plikHtml = folder + QStringLiteral("/Akt &amp; &lt;1&gt;.PDF");
    EXPECT_EQ(HtmlMiniaturyRaportu(z, false, 200),
              nazwaHtml + QStringLiteral(": ") + plikHtml + QStringLiteral("<BR>"));
    EXPECT_EQ(HtmlMiniaturyRaportu(z, true, 200), QStringLiteral("<a href=\"") + url(plikHtml) + QStringLiteral("\">") +
                                                      nazwaHtml + QStringLiteral("</a><BR>"));
    EXPECT_EQ(HtmlObrazuRaportu(z, 200), plikHtml + QStringLiteral("<BR>"));

    z.Typ = 4;
    z.Plik = QStringLiteral("https://example.com/Drzewo?a=1&b=2");
    EXPECT_EQ(HtmlMiniaturyRaportu(z, true, 200),
              QStringLiteral("<a href=\"https://example.com/Drzewo?a=1&amp;b=2\">") + nazwaHtml +
                  QStringLiteral("</a><BR>"));
    // An address that would run script is not made a link.
    z.Plik = QStringLiteral("javascript:alert(document.cookie)");
    EXPECT_EQ(HtmlMiniaturyRaportu(z, true, 200), nazwaHtml + QStringLiteral("<BR>"));
}

TEST_F(MultimediaHtmlTest, LocalReportPicture)
{
    TZdjecie z;
    z.ID = 10050;
    z.Nazwa = nazwa;
    z.Plik = picture;
    // No website context is passed, so the picture links straight to its own file in a new window
    // and the escaped name becomes the tooltip.
    EXPECT_EQ(HtmlMultimediow(z, &baza, true, 200, false),
              QStringLiteral("<a href=\"") + url(picture) + QStringLiteral("\" target=\"_blank\"><img src=\"") +
                  url(picture) + QStringLiteral("\" title=\"") + nazwaHtml +
                  QStringLiteral("\" height=\"150\" border=\"0\"></a>"));
    // No picture page outside the website.
    EXPECT_FALSE(QDir(dir.path() + QStringLiteral("/zdjecia")).exists());
}

// With a website context the picture opens its page through tt_show, and it does so even in the
// call below whose third argument, the link flag, is false. The three calls share one record and
// one context, so each builds on the settings left by the last.
TEST_F(MultimediaHtmlTest, WebsitePictureWithItsPage)
{
    KontekstSerwisu serwis;
    // The name's placeholder comes before the description's. As the name itself contains
    // #ZDJECIE_OPIS, replacing placeholders one after another over the whole text would put the
    // description inside the heading; the expected page keeps those characters there.
    serwis.szablonZdjecia = QStringLiteral("<h1>#ZDJECIE_NAZWA</h1>#ZDJECIE_OPIS<img src=\"#ZDJECIE_PLIK\">");
    serwis.folder = dir.path() + QStringLiteral("/www");
    // Must come before the first call: the number in the website name is the file's position in
    // this list. "Portret Ab.PNG" is the first entry, so it becomes portret_ab_1.png, and its
    // thumbnail portret_ab_1_min.bmp.
    baza.AddNazwaPliku(picture);
    TZdjecie z;
    z.ID = 10050;
    z.Nazwa = nazwa;
    z.Plik = picture;
    z.Data = typed(QStringLiteral("15-03-1900"));
    z.Kategoria = QStringLiteral("Rodzinne & inne");
    // The tag must be shown, not applied, and the line break has to turn into a single <BR>.
    z.Opis = QStringLiteral("Opis <b>\r\ndrugi");

    EXPECT_EQ(HtmlMultimediow(z, &baza, true, 200, true, &serwis),
              QStringLiteral("<a onclick=\"tt_show('../zdjecia/zdjecie_10050.html')\" href=\"javascript:void(0);\">"
                             "<img src=\"../media/portret_ab_1_min.bmp\" title=\"") +
                  nazwaHtml + QStringLiteral("\" height=\"150\" border=\"0\"  ></a>"));
    // The www folder is not created by the test, so the call has to make the folders as well as
    // the page.
    const QString page = dir.path() + QStringLiteral("/www/zdjecia/zdjecie_10050.html");
    // The byte order mark in front and the line break at the end are not in the template; they
    // belong to how the page is written.
    const QByteArray expected = QByteArray("\xEF\xBB\xBF") +
                                (QStringLiteral("<h1>") + nazwaHtml +
                                 QStringLiteral("</h1>Data: 15-03-1900<BR>Kategoria: Rodzinne &amp; inne<BR><BR>"
                                                "Opis &lt;b&gt;<BR>drugi<img src=\"../media/portret_ab_1.png\">\r\n"))
                                    .toUtf8();
    EXPECT_EQ(readFile(page), expected);

    // Not copied: the page and the thumbnail point at the file itself.
    EXPECT_EQ(HtmlMultimediow(z, &baza, false, 200, false, &serwis),
              QStringLiteral("<a onclick=\"tt_show('../zdjecia/zdjecie_10050.html')\" href=\"javascript:void(0);\">"
                             "<img src=\"") +
                  url(picture) + QStringLiteral("\" title=\"") + nazwaHtml +
                  QStringLiteral("\" height=\"150\" border=\"0\"></a>"));
    // Read from the same path as before, so this passes only if the second call replaced the page
    // written by the first.
    EXPECT_TRUE(readFile(page).contains(QStringLiteral("<img src=\"%1\">").arg(url(picture)).toUtf8()));

    // The places map page lies in the website's root folder.
    serwis.stronaWKorzeniu = true;
    // Both links lose their "../" and nothing else, since a page in the root reaches the zdjecia
    // and media folders directly.
    EXPECT_EQ(HtmlMultimediow(z, &baza, true, 200, true, &serwis),
              QStringLiteral("<a onclick=\"tt_show('zdjecia/zdjecie_10050.html')\" href=\"javascript:void(0);\">"
                             "<img src=\"media/portret_ab_1_min.bmp\" title=\"") +
                  nazwaHtml + QStringLiteral("\" height=\"150\" border=\"0\"  ></a>"));
}

TEST_F(MultimediaHtmlTest, WebsiteOtherKinds)
{
    KontekstSerwisu serwis;
    // Names now come from the record's ID, so no file needs registering in the database: Film.MP4
    // of record 10051 becomes 10051.mp4, with the extension in lower case.
    serwis.nazwyPlikowZId = true;
    TZdjecie z;
    z.ID = 10051;
    z.Nazwa = nazwa;
    z.Typ = 2;
    z.Plik = folder + QStringLiteral("/Film.MP4");

    EXPECT_EQ(HtmlMultimediow(z, &baza, true, 200, true, &serwis),
              QStringLiteral("<a target=\"_blank\" href=\"../media/10051.mp4\">") + nazwaHtml +
                  QStringLiteral("</a><BR>"));
    // While this template was empty the film was a plain link. Once set, the name turns into a
    // caption and the template follows it, with {FILE-NAME} replaced by the path under media.
    serwis.szablonWideo = QStringLiteral("<video src=\"{FILE-NAME}\"></video>");
    EXPECT_EQ(HtmlMultimediow(z, &baza, true, 200, true, &serwis),
              nazwaHtml + QStringLiteral("<BR><video src=\"../media/10051.mp4\"></video>"));
    // Without a link only the path is given.
    EXPECT_EQ(HtmlMultimediow(z, &baza, false, 200, true, &serwis), z.Plik + QStringLiteral("<BR>"));

    // Plik still holds the film's path; only the kind changes. The fifth argument is now false, so
    // the link leads to the original file and not to media.
    z.Typ = 5;
    EXPECT_EQ(HtmlMultimediow(z, &baza, true, 200, false, &serwis), QStringLiteral("<a target=\"_blank\" href=\"") +
                                                                        url(z.Plik) + QStringLiteral("\">") +
                                                                        nazwaHtml + QStringLiteral("</a><BR>"));

    // An address stays as it is even with the fifth argument true, because there is no file to
    // rename.
    z.Typ = 4;
    z.Plik = QStringLiteral("https://example.com/Strona");
    EXPECT_EQ(HtmlMultimediow(z, &baza, true, 200, true, &serwis),
              QStringLiteral("<a target=\"_blank\" href=\"https://example.com/Strona\">") + nazwaHtml +
                  QStringLiteral("</a><BR>"));
    z.Plik = QStringLiteral("javascript:alert(1)");
    EXPECT_EQ(HtmlMultimediow(z, &baza, true, 200, false, &serwis), nazwaHtml + QStringLiteral("<BR>"));
    // Only pictures get a page.
    EXPECT_FALSE(QDir(dir.path() + QStringLiteral("/www")).exists());
}

TEST_F(CitationHtmlTest, HtmlHeadAndDetail)
{
    // The three sources cover the choices in the head: a name with a type, a title that wins over
    // the name, and special characters in both name and type.
    zrodlo(500, QStringLiteral("Księga chrztów"), QString(), QStringLiteral("metryka"));
    zrodlo(501, QStringLiteral("Nazwa"), QStringLiteral("Tytuł"));
    zrodlo(502, QStringLiteral("A & B <i>"), QString(), QStringLiteral("\"x\""));

    const struct
    {
        int source;
        const char* numer;
        const char* strona;
        const char* typ;
        const char* tekst;
        const char* uwagi;
        // The head joins the non-empty parts with commas: title, record number, page, then the
        // citation's type after "dot.". So 12, s. 4 and chrzest give "Tytuł, 12, s. 4, dot.
        // chrzest". The entry is in italics, and two <BR> separate it from the notes only when
        // both have text; notes of blanks count as empty. A source that cannot be found replaces
        // everything, whatever the citation holds.
        const char* expected;
    } cases[] = {
        {999, "1", "2", "3", "t", "u", "{brak źródła}"}, // the source was deleted
        {500, "", "", "", "", "", "Księga chrztów [metryka]"},
        {501, "12", "s. 4", "chrzest", "", "", "Tytuł, 12, s. 4, dot. chrzest"},
        {501, "", "", "", "Jan syn", "", "Tytuł<div style=\"padding-left:30;font-size:8pt\"><I>Jan syn</I></div>"},
        {501, "", "", "", "Jan", "uwaga",
         "Tytuł<div style=\"padding-left:30;font-size:8pt\"><I>Jan</I><BR><BR>uwaga</div>"},
        {501, "", "", "", "", "uwaga", "Tytuł<div style=\"padding-left:30;font-size:8pt\">uwaga</div>"},
        {501, "", "", "", "Jan", "  ", "Tytuł<div style=\"padding-left:30;font-size:8pt\"><I>Jan</I></div>"},
        // Record texts are escaped; only the program's own markup stays markup.
        {502, "<1>", "", "a'b", "x<y\r\nz", "&",
         "A &amp; B &lt;i&gt;, &lt;1&gt;, dot. a&#39;b [&quot;x&quot;]"
         "<div style=\"padding-left:30;font-size:8pt\"><I>x&lt;y<BR>z</I><BR><BR>&amp;</div>"},
    };
    for (const auto& c : cases) {
        TZrodloOdwolanie o;
        o.ID = 800;
        o.IdZrodla = c.source;
        o.NumerAktu = QString::fromUtf8(c.numer);
        o.Strona = QString::fromUtf8(c.strona);
        o.Typ = QString::fromUtf8(c.typ);
        o.WpisTekst = QString::fromUtf8(c.tekst);
        o.WpisUwagi = QString::fromUtf8(c.uwagi);
        // Links are asked for, yet none appear, as these citations have no scans.
        EXPECT_EQ(HtmlOdwolania(o, baza, true, false, false), QString::fromUtf8(c.expected)) << c.source;
    }
}

TEST_F(CitationHtmlTest, HtmlScans)
{
    zrodlo(500, QStringLiteral("Księga"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("akt 12.JPG"));
    {
        // The inner block closes the file before it is used. Its content is no real picture, which
        // is enough because a scan is only linked by name and never shown as an image.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg");
    }
    const QString open = QStringLiteral("Księga<div style=\"padding-left:30;font-size:8pt\">");
    const QString close = QStringLiteral("</div>");
    // A path that does not exist still gets a link; its label is the file name without folder and
    // extension.
    const QString missing = QStringLiteral("/nie/ma/akt 7.jpg");
    const QString web = QStringLiteral("https://example.org/skan?id=1&s=2");

    const struct
    {
        QString plik;
        QString plik2;
        // This and the next two flags go to HtmlOdwolania in the same order. The plain form is
        // tested with links off, and links off alone changes nothing.
        bool withLinks;
        bool plain;
        bool copied;
        QString expected;
    } cases[] = {
        // A web address keeps the whole address as its label; a file its name.
        {web,
         {},
         true,
         false,
         false,
         open + "<a href=\"https://example.org/skan?id=1&amp;s=2\">https://example.org/skan?id=1&amp;s=2</a>" + close},
        {missing, {}, true, false, false, open + "<a href=\"" + missing + "\">akt 7</a>" + close},
        {QStringLiteral("C:\\skany\\akt 12.jpg"),
         {},
         true,
         false,
         false,
         open + "<a href=\"C:\\skany\\akt 12.jpg\">akt 12</a>" + close},
        // Plain paths without links.
        {missing, web, false, true, false, open + missing + "<BR>https://example.org/skan?id=1&amp;s=2" + close},
        // Without links and without the plain form the links stay.
        {missing, {}, false, false, false, open + "<a href=\"" + missing + "\">akt 7</a>" + close},
        // Copied to the website: an existing file links into its media folder
        // under its website name; a missing one keeps its own path.
        {file, missing, true, false, true,
         open + "<a href=\"../media/800_1.jpg\">akt 12</a><BR><a href=\"" + missing + "\">akt 7</a>" + close},
        // A script address never becomes a link.
        {QStringLiteral("javascript:alert(1)"), {}, true, false, false, open + "javascript:alert(1)" + close},
    };
    KontekstSerwisu serwis;
    // Gives 800_1.jpg: the citation's ID, then _1 for the file in Plik. The extension is lowered
    // from .JPG, while the label keeps the original name, akt 12.
    serwis.nazwyPlikowZId = true;
    for (const auto& c : cases) {
        TZrodloOdwolanie o;
        o.ID = 800;
        o.IdZrodla = 500;
        o.Plik = c.plik;
        o.Plik2 = c.plik2;
        EXPECT_EQ(HtmlOdwolania(o, baza, c.withLinks, c.plain, c.copied, &serwis), c.expected) << c.plik.toStdString();
    }

    // With the detail, the scans follow it after a line break.
    TZrodloOdwolanie o;
    o.IdZrodla = 500;
    o.WpisTekst = QStringLiteral("wpis");
    // Only the second scan is set; the empty first one must leave no stray <BR> behind.
    o.Plik2 = missing;
    EXPECT_EQ(HtmlOdwolania(o, baza, true, false, false),
              open + "<I>wpis</I><BR><a href=\"" + missing + "\">akt 7</a>" + close);

    // Website names by file name: the position of the path among the site's files.
    serwis.nazwyPlikowZId = false;
    // Empties the list so that the next file is at position 1. In akt_12_1.jpg the last number is
    // that position, unlike the _1 in 800_1.jpg.
    baza.ClearNazwyPlikow();
    baza.AddNazwaPliku(file);
    o.Plik = file;
    o.Plik2.clear();
    EXPECT_EQ(HtmlOdwolania(o, baza, true, false, true),
              open + "<I>wpis</I><BR><a href=\"../media/akt_12_1.jpg\">akt 12</a>" + close);
}
