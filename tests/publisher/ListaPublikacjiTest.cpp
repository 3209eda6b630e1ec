// The publication file list: its rows, the trees page, the preparation of a
// file before it goes, and "Wszystko" / "Wybrany plik" against a scripted
// portal on a local https server of the test.

#include "LocalHttpsServer.h"
#include "PublicationTestSupport.h"

#include "datafile/MonografieRegistry.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"
#include "platform/RichTextDocument.h"
#include "publisher/ListaPublikacji.h"

#include <QBuffer>
#include <QImageReader>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrlQuery>

#include <algorithm>

using namespace orma::test;

namespace {

QImage obraz(int w, int h)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(Qt::darkCyan);
    return i;
}

// Fixture for the list itself. A test fills baza, the files on disk and grupy, and then calls
// zbuduj(); the rows, the page and the sizes reflect that moment, so a later change needs another
// build.
class Lista : public PublicationTest
{
protected:
    void SetUp() override
    {
        PublicationTest::SetUp();
        parametry.baza = &baza;
        parametry.folderRoboczy = work(QString());
        // The closing slash matters: monografiaZObrazem appends the file name straight to this
        // path.
        parametry.folderMonografii = root + QStringLiteral("rodzina_monografie/");
        parametry.plikIni = root + QStringLiteral("config/Ormaweb.ini");
        // Gives the first fixed row a real file, so that its status starts empty and not as a
        // missing file.
        writeAll(work(QStringLiteral("dane.xml")), "<dane/>");
    }
    void zbuduj()
    {
        // The groups are copied into the parameters here, so edits made to grupy after this call
        // do not reach the built list.
        parametry.grupy = grupy;
        lista.Zbuduj(parametry);
    }
    QStringList kolumna(int k) const
    {
        QStringList t;
        for (int r = 0; r < lista.rowCount(); ++r)
            t << lista.data(lista.index(r, k)).toString();
        return t;
    }
    QStringList zdalne() const
    {
        QStringList t;
        for (const WierszPublikacji& w : lista.Wiersze())
            t << w.nazwaZdalna;
        return t;
    }
    QString strona() const
    {
        // Reads the page that the build wrote to the work folder. It must open with the three-byte
        // UTF-8 mark, which is cut off so that tests can compare the text from its first
        // character.
        QByteArray b = readAll(work(QStringLiteral("dane_widoki.txt")));
        EXPECT_TRUE(b.startsWith("\xEF\xBB\xBF"));
        return QString::fromUtf8(b.mid(3));
    }
    // A tree view with its PDF as the preparation leaves it.
    TWidok* drzewo(int id, const QString& nazwa, bool pdf = true)
    {
        TWidok* w = view(id, 1, 1, nazwa);
        // Both halves are needed: the file in the work folder and the id in pdfyDrzew. With pdf
        // false the tree has neither, and its row is reported as lacking its file.
        if (pdf) {
            writeAll(work(NazwaPdfDrzewa(id)), "%PDF-1.4 drzewo");
            parametry.pdfyDrzew << id;
        }
        return w;
    }
    // A monograph document with one picture, in the monograph folder.
    QString monografiaZObrazem(int id)
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("Dzieje rodu "));
        QByteArray png;
        {
            // The inner scope ends the buffer's life before png is read.
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            obraz(30, 20).save(&b, "PNG");
        }
        c.insertImage(AddRichTextPicture(doc, png));
        const QString path = parametry.folderMonografii + QString::number(id) + QStringLiteral(".rvf");
        QDir().mkpath(parametry.folderMonografii);
        // The document is named by its id alone, and the database record added next carries the
        // same id; that is how the two are matched.
        EXPECT_TRUE(WriteRichTextDocument(path, doc));
        AddMonografia(baza, id, 3, 0);
        return path;
    }

    // Declared ahead of the list, so it is constructed before it and destroyed after it, and
    // messages are captured for the list's whole life.
    orma::MessageScriptScope script;
    ParametryListy parametry;
    ListaPublikacji lista;
};

TEST_F(Lista, AnEmptyDatabaseGivesTheTwoFixedRows)
{
    zbuduj();
    EXPECT_EQ(kolumna(ListaPublikacji::KolumnaLp), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(kolumna(ListaPublikacji::KolumnaNazwa),
              (QStringList{QStringLiteral("Dane programu"), QStringLiteral("Drzewa")}));
    EXPECT_EQ(kolumna(ListaPublikacji::KolumnaStatus), (QStringList{QString(), QString()}));
    EXPECT_EQ(zdalne(), (QStringList{QStringLiteral("dane.xml"), QStringLiteral("dane_widoki.txt")}));
    // Without groups the page is still written, with an empty script block.
    EXPECT_EQ(strona(), QStringLiteral("\n\r\n<script>\n\r\n</script>\n\r\n"));
    EXPECT_TRUE(orma::MessageScript::texts().isEmpty());
}

TEST_F(Lista, RowsOfEveryKindInTheirOrderWithTheirNamesAndSizes)
{
    // The upper-case extension is deliberate: the remote name is the id plus the extension as
    // spelled, giving "11.JPG".
    const QString jpg = picture(QStringLiteral("a.JPG"));
    medium(11, jpg);
    // A medium that is a web page has nothing to send, so no row 12 appears below.
    TZdjecie* www = medium(12, QStringLiteral("https://example.invalid/x.jpg"));
    www->Typ = TZdjecie::TypStronaWWW;
    medium(13, root + QStringLiteral("multimedia/list.pdf"))->Typ = TZdjecie::TypDokument;
    writeAll(root + QStringLiteral("multimedia/list.pdf"), QByteArray(2048, 'd'));
    // This file is not created. Unlike a monograph without its file, such a medium keeps its row,
    // with a missing-file status and size 0,00.
    medium(14, root + QStringLiteral("multimedia/brak.png"));
    auto* g = new ZG_Zdjecie;
    g->ID = 21;
    g->SetPlik(jpg);
    baza.AddZdjecieGrupowe(g);
    struct Skany
    {
        int id;
        QString s1, s2;
    };
    const QString skan = picture(QStringLiteral("skan.png"));
    const Skany skany[] = {
        {31, QStringLiteral("http://a.pl/1.jpg"), skan}, // web then local: one row "_1"
        {32, skan, QStringLiteral("FTP://a.pl/2.jpg")},  // local then web: one row "_1"
        {33, skan, skan},                                // both: "_1" and "_2"
        {34, QStringLiteral("http"), QString()},         // 4 characters are no web address
        {35, QString(), QString()},
    };
    for (const Skany& s : skany) {
        auto* o = new TZrodloOdwolanie;
        o->ID = s.id;
        o->SetPlik(1, s.s1);
        o->SetPlik(2, s.s2);
        baza.Odwolania.Append(o);
    }
    monograph(41);
    AddMonografia(baza, 41, 1, 0);
    AddMonografia(baza, 42, 1, 0); // no file: no row
    drzewo(51, QStringLiteral("Drzewo"));
    grupy.NowaGrupa();
    grupy.DodajDrzewa({{51, QStringLiteral("Drzewo")}});
    zbuduj();

    // The rows run in a fixed order of kinds: program data, media, group pictures, source scans,
    // monographs, tree PDFs and last the trees page. The "http" of 34 counts as a local path
    // without an extension, hence the name "34_1".
    EXPECT_EQ(zdalne(), (QStringList{QStringLiteral("dane.xml"), QStringLiteral("11.JPG"), QStringLiteral("13.pdf"),
                                     QStringLiteral("14.png"), QStringLiteral("21.JPG"), QStringLiteral("31_1.png"),
                                     QStringLiteral("32_1.png"), QStringLiteral("33_1.png"), QStringLiteral("33_2.png"),
                                     QStringLiteral("34_1"), QStringLiteral("41"), QStringLiteral("drzewo_51.pdf"),
                                     QStringLiteral("dane_widoki.txt")}));
    QStringList kody;
    for (const WierszPublikacji& w : lista.Wiersze())
        kody << w.kod;
    // The codes go by kind: pictures "0", the two fixed rows "1", the monograph "2", documents and
    // tree PDFs "5", and scans an empty code.
    EXPECT_EQ(kody, (QStringList{"1", "0", "5", "0", "0", "", "", "", "", "", "2", "5", "1"}));
    const QStringList lp = kolumna(ListaPublikacji::KolumnaLp);
    for (int i = 0; i < lp.size(); ++i)
        EXPECT_EQ(lp[i], QString::number(i + 1));
    const QStringList stan = kolumna(ListaPublikacji::KolumnaStatus);
    // Row 3 is 14.png and row 9 is 34_1; neither file exists on disk.
    EXPECT_EQ(stan[3], StanPliku::BrakPliku);
    EXPECT_EQ(stan[9], StanPliku::BrakPliku);
    EXPECT_EQ(stan[1], QString());
    // 2048 bytes are 2 KB, written with two decimals and a Polish decimal comma.
    EXPECT_EQ(kolumna(ListaPublikacji::KolumnaRozmiar)[2], QStringLiteral("2,00"));
    EXPECT_EQ(kolumna(ListaPublikacji::KolumnaRozmiar)[3], QStringLiteral("0,00"));

    double suma = 0;
    for (const WierszPublikacji& w : lista.Wiersze())
        suma += w.rozmiarKB;
    EXPECT_DOUBLE_EQ(lista.RozmiarKB(), suma);
    EXPECT_DOUBLE_EQ(lista.RozmiarMB(), suma / 1024);
    // The thousands separator is asked of the locale instead of being typed in, because which
    // space character it is depends on Qt's locale data. The value rounds to two decimals:
    // 12345.678 ends in 345,68.
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    EXPECT_EQ(ListaPublikacji::RozmiarTekst(12345.678),
              QStringLiteral("12") + pl.groupSeparator() + QStringLiteral("345,68"));
}

TEST_F(Lista, TreesPageTablesOpenersAndDialogs)
{
    // The ids are picked so that text order and number order differ: as text "10000" comes before
    // "777" and "777" before "9999".
    drzewo(10000, QStringLiteral("Pierwsze <i>"));
    drzewo(9999, QStringLiteral("Drugie"));
    drzewo(777, QStringLiteral("Trzecie"));
    monografiaZObrazem(9999);
    grupy.NowaGrupa();
    grupy.ZmienNazwe(QStringLiteral("<b>x"));
    // The nodes carry empty names, so the names found on the page must come from the views in the
    // database. No view has the id 4242.
    grupy.DodajDrzewa({{10000, {}}, {9999, {}}, {4242, {}}});
    grupy.NowaGrupa();
    grupy.ZmienNazwe(QStringLiteral("Druga"));
    grupy.DodajDrzewa({{9999, {}}, {777, {}}});
    // Kept to show at the end of the test that the build did not rewrite the source document.
    const QByteArray rvf = readAll(parametry.folderMonografii + QStringLiteral("9999.rvf"));
    zbuduj();

    const QString t = strona();
    // Names arrive escaped.
    EXPECT_TRUE(t.startsWith(QStringLiteral("&lt;b&gt;x<div  class=\"opisTekstowy\" ><table width=\"600\">")));
    EXPECT_TRUE(t.contains(QStringLiteral("<td   align=\"left\">Pierwsze &lt;i&gt;</td>")));
    EXPECT_FALSE(t.contains(QStringLiteral("<b>x")));
    // Each table numbers from 1, the first row "NaglowekParzysty".
    EXPECT_EQ(t.count(QStringLiteral("<tr class=\"NaglowekParzysty\"><td width=25  align=\"right\">1. </td>")), 2);
    EXPECT_EQ(t.count(QStringLiteral("<tr class=\"NaglowekNieParzysty\"><td width=25  align=\"right\">2. </td>")), 2);
    EXPECT_EQ(t.count(QStringLiteral("Druga<div")), 1);
    EXPECT_TRUE(t.contains(
        QStringLiteral("<td width=\"100\"><a href=\"index.php?show=ods&name=drzewo_9999.pdf\">PDF</a></td>")));
    // One tree in two groups: two openers, one dialog, one row.
    EXPECT_TRUE(t.contains(QStringLiteral("id=\"opener_1\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("id=\"opener_2\"")));
    // Openers are numbered across the whole page and go to trees with a monograph. Just 9999 has
    // one and it stands in both groups, which makes two openers and no third.
    EXPECT_FALSE(t.contains(QStringLiteral("opener_3")));
    EXPECT_EQ(t.count(QStringLiteral("<div id=\"monografia_9999\" title=\"Monografia\">")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("Dzieje rodu")));
    // The second opener leads to the same dialog as the first, since the dialog's id is built from
    // the tree's id and not from the opener's number.
    EXPECT_TRUE(t.contains(QStringLiteral(
        "$( \"#opener_2\" ).click(function() { $( \"#monografia_9999\" ).dialog( \"open\" );});\n\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("$( \"#monografia_9999\").dialog({ autoOpen: false });\n\r\n")));
    // A tree without a monograph keeps its table cell, filled with a blank, so the columns stay
    // aligned.
    EXPECT_TRUE(t.contains(QStringLiteral("<td width=\"80\">&nbsp;</td>")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("</script>\n\r\n")));
    EXPECT_EQ(t.count(QStringLiteral("<script>")), 1);
    // The missing view is named, once per occurrence.
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{QStringLiteral("Brak Drzewa o ID: 4242")});
    // The PDF rows in text order of their ids: 9999 after 10000.
    QStringList pdfy;
    for (const WierszPublikacji& w : lista.Wiersze())
        if (w.nazwaZdalna.startsWith(QStringLiteral("drzewo_")))
            pdfy << w.nazwaZdalna;
    EXPECT_EQ(pdfy, (QStringList{QStringLiteral("drzewo_10000.pdf"), QStringLiteral("drzewo_777.pdf"),
                                 QStringLiteral("drzewo_9999.pdf")}));
    // Converting the monograph leaves the document as it was.
    EXPECT_EQ(readAll(parametry.folderMonografii + QStringLiteral("9999.rvf")), rvf);
}

TEST_F(Lista, ATreeWithoutItsPdfIsNamedOnceAndLeftOutOfThePage)
{
    drzewo(61, QStringLiteral("Jest"));
    drzewo(62, QStringLiteral("Bez PDF"), false);
    drzewo(63, QStringLiteral("Też bez"), false);
    // An older PDF in the folder is not this publication's.
    writeAll(work(NazwaPdfDrzewa(63)), "%PDF stary");
    grupy.NowaGrupa();
    grupy.DodajDrzewa({{61, {}}, {62, {}}, {63, {}}});
    zbuduj();
    const QString t = strona();
    EXPECT_TRUE(t.contains(QStringLiteral("drzewo_61.pdf")));
    EXPECT_FALSE(t.contains(QStringLiteral("drzewo_62.pdf")));
    EXPECT_FALSE(t.contains(QStringLiteral("drzewo_63.pdf")));
    // Both trees are named in one message, not in one message each.
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts()[0].contains(QStringLiteral("Bez PDF [ID: 62]")));
    EXPECT_TRUE(orma::MessageScript::texts()[0].contains(QStringLiteral("Też bez [ID: 63]")));
    QStringList stany;
    for (const WierszPublikacji& w : lista.Wiersze())
        if (w.nazwaZdalna.startsWith(QStringLiteral("drzewo_")))
            stany << w.stan;
    // The two trees vanish from the page but not from the list: their rows stay and carry the
    // missing-file status.
    EXPECT_EQ(stany, (QStringList{QString(), StanPliku::BrakPliku, StanPliku::BrakPliku}));
}

TEST_F(Lista, PicturesAreScaledInTheirOwnFormatOrSentAsTheyAre)
{
    const QString folder = root + QStringLiteral("obrazy/");
    QDir().mkpath(folder);
    struct Przypadek
    {
        const char* nazwa;
        const char* format;
        QSize rozmiar;
        bool skaluj;
        bool przeskalowano;
        QSize wynik;
    };
    // The limit is a width of 800 and the height follows in proportion: 2000x1500 shrinks by 0.4
    // to 800x600, and 1600x100 by half to 800x50. The picture 600 wide is within the limit and is
    // not enlarged.
    const Przypadek przypadki[] = {
        {"duzy.jpg", "JPEG", {2000, 1500}, true, true, {800, 600}},
        {"maly.jpg", "JPEG", {600, 400}, true, false, {}},
        {"duzy2.jpg", "JPEG", {2000, 1500}, false, false, {}},
        {"szeroki.png", "PNG", {1600, 100}, true, true, {800, 50}},
        {"obraz.pdf", "PNG", {1600, 100}, true, false, {}}, // the extension decides
        {"uszkodzony.jpg", nullptr, {}, true, false, {}},
        {"brak.jpg", nullptr, {}, true, false, {}},
    };
    for (const Przypadek& p : przypadki) {
        const QString zrodlo = folder + QString::fromLatin1(p.nazwa);
        if (p.format) {
            // The format is passed explicitly because obraz.pdf must hold PNG data under a name
            // that does not say so.
            ASSERT_TRUE(obraz(p.rozmiar.width(), p.rozmiar.height()).save(zrodlo, p.format));
        } else if (QByteArray(p.nazwa) == "uszkodzony.jpg") {
            // A file that exists but does not decode as a picture. The result is false, as for the
            // absent file, and not a partial target.
            writeAll(zrodlo, "\xFF\xD8\xFF nie obraz");
        }
        const QString cel = folder + QStringLiteral("wynik_") + QString::fromLatin1(p.nazwa);
        EXPECT_EQ(PrzeskalujZdjecie(zrodlo, cel, p.skaluj, 800), p.przeskalowano) << p.nazwa;
        if (p.przeskalowano) {
            QImageReader r(cel);
            EXPECT_EQ(r.size(), p.wynik) << p.nazwa;
            EXPECT_EQ(r.format(), QByteArray(p.format).toLower()) << p.nazwa;
        } else {
            // False means that no target was written, so a caller has to go on with the source
            // file.
            EXPECT_FALSE(QFile::exists(cel)) << p.nazwa;
        }
    }
}

TEST_F(Lista, PreparedFilesGoThroughTempAndTheSourcesStayAsTheyWere)
{
    const QString duzy = root + QStringLiteral("multimedia/duzy.jpg");
    QDir().mkpath(root + QStringLiteral("multimedia"));
    ASSERT_TRUE(obraz(2000, 1500).save(duzy, "JPEG"));
    medium(1, duzy);
    // The same large file is listed twice, as a picture and as a document, so the type alone
    // explains why one is scaled and the other is not.
    medium(2, duzy)->Typ = TZdjecie::TypDokument;
    const QString rvf = monografiaZObrazem(77);
    const QByteArray rvfPrzed = readAll(rvf);
    parametry.skalujZdjecia = true;
    parametry.szerokoscZdjec = 800;
    zbuduj();
    ASSERT_EQ(zdalne().mid(1, 3),
              (QStringList{QStringLiteral("1.jpg"), QStringLiteral("2.jpg"), QStringLiteral("77")}));

    QString plik, blad;
    QStringList dodatkowe;
    ASSERT_TRUE(lista.PrzygotujPlik(1, &plik, &dodatkowe, &blad)) << blad.toStdString();
    // The scaled copy lies in temp under its remote name, which leaves the source in multimedia
    // untouched.
    EXPECT_EQ(plik, work(QStringLiteral("temp/1.jpg")));
    EXPECT_EQ(QImageReader(plik).size(), QSize(800, 600));
    EXPECT_TRUE(dodatkowe.isEmpty());

    ASSERT_TRUE(lista.PrzygotujPlik(2, &plik, &dodatkowe, &blad));
    EXPECT_EQ(plik, duzy) << "a document goes byte for byte";

    ASSERT_TRUE(lista.PrzygotujPlik(3, &plik, &dodatkowe, &blad)) << blad.toStdString();
    EXPECT_EQ(plik, work(QStringLiteral("temp/monografia_77.txt")));
    // The monograph goes out as text whose picture is a portal address; inside the markup the
    // ampersands are escaped as &amp;.
    EXPECT_TRUE(QString::fromUtf8(readAll(plik))
                    .contains(QStringLiteral("index.php?show=zdj&amp;zoom=1&amp;name=monogr77_1.jpg")))
        << readAll(plik).constData();
    // The embedded picture becomes a file of its own, handed back in the extra list so that it can
    // be sent along with the text. The name used in the text and the name of this file must agree.
    EXPECT_EQ(dodatkowe, QStringList{work(QStringLiteral("temp/monogr77_1.jpg"))});
    EXPECT_TRUE(QFile::exists(dodatkowe.value(0)));
    EXPECT_EQ(readAll(rvf), rvfPrzed);
    // No staging folder stays behind.
    for (const QString& f : filesBelow(work(QString())))
        EXPECT_FALSE(f.startsWith(QLatin1Char('.'))) << f.toStdString();
}

// The scripted portal: a login gives a token; a check answers by the name
// asked (default "PLIK_INVALID"), an upload by the name (default "UPLOADED_OK").
class Wysylanie : public Lista
{
protected:
    void SetUp() override
    {
        // The base SetUp fills parametry, and the login callback is added to it afterwards.
        Lista::SetUp();
        ASSERT_TRUE(server.ok());
        sesja.host = server.host();
        // The test server's own certificate is handed to the session as a trusted one, so that the
        // https connection to it can be verified.
        sesja.zaufaneCa = {server.certificate()};
        sesja.czasBezruchuMs = 3000;
        // Counts its calls, so a test can tell whether a login was asked for at all.
        parametry.logowanie = [this](const QString&, const QString&, bool) {
            ++logowania;
            return DaneLogowania{true, QStringLiteral("jan"), QStringLiteral("tajne"), false};
        };
        // Requests are told apart by "akcja": login, check, and anything else is taken as an
        // upload. The tests change sprawdz, wyslij and zerwij between commands, and the handler
        // reads them afresh at each request.
        server.handler = [this](const LocalHttpsServer::Request& rq) -> std::optional<LocalHttpsServer::Response> {
            LocalHttpsServer::Response r;
            r.contentType = "text/html";
            const QUrlQuery q(QUrl(rq.path).query());
            if (q.queryItemValue(QStringLiteral("akcja")) == QStringLiteral("login")) {
                r.body = "TOKEN" + QByteArray(34, 't');
            } else if (q.queryItemValue(QStringLiteral("akcja")) == QStringLiteral("sprawdz")) {
                r.body = sprawdz.value(q.queryItemValue(QStringLiteral("plikSpr")), "PLIK_INVALID");
            } else {
                const QString nazwa = q.queryItemValue(QStringLiteral("newname"));
                // A dropped upload does not reach otrzymane, yet it still shows in
                // server.received, so wyslane() counts the attempt.
                if (zerwij.contains(nazwa)) {
                    r.close = true;
                    return r;
                }
                r.body = wyslij.value(nazwa, "UPLOADED_OK");
                if (rq.file(QStringLiteral("FileName")))
                    otrzymane.insert(nazwa, rq.file(QStringLiteral("FileName"))->data);
            }
            return r;
        };
        // With three media the rows are dane.xml, 1.jpg, 2.jpg, 3.jpg and dane_widoki.txt, so the
        // row index of a picture equals its id. The tests below rely on this.
        medium(1, picture(QStringLiteral("a.jpg")));
        medium(2, picture(QStringLiteral("b.jpg")));
        medium(3, picture(QStringLiteral("c.jpg")));
    }
    void zaloguj()
    {
        // Logs in ahead of the command under test and then clears the messages, so that later
        // checks see just what that command said.
        ASSERT_TRUE(sesja.Zaloguj(parametry.logowanie, parametry.plikIni));
        orma::MessageScript::reset();
    }
    QStringList stany() const { return kolumna(ListaPublikacji::KolumnaStatus); }
    QStringList wyslane() const
    {
        // Lists the uploads in order of arrival, repeats included; logins and checks carry no
        // "newname" and are passed over.
        QStringList n;
        for (const auto& rq : server.received)
            if (rq.path.contains(QStringLiteral("newname=")))
                n << QUrlQuery(QUrl(rq.path).query()).queryItemValue(QStringLiteral("newname"));
        return n;
    }

    LocalHttpsServer server;
    SesjaPortalu sesja;
    int logowania = 0;
    QHash<QString, QByteArray> sprawdz, wyslij;
    QSet<QString> zerwij;
    QHash<QString, QByteArray> otrzymane;
};

TEST_F(Wysylanie, WithoutATokenTheCommandsLogInAndEnd)
{
    zbuduj();
    // The first command spends itself on the login: the user has a token afterwards, but no file
    // went. The next command finds the token and sends without a second login.
    lista.Wszystko(sesja);
    EXPECT_EQ(logowania, 1);
    EXPECT_EQ(orma::MessageScript::texts().first(), KomunikatZaloguj());
    EXPECT_TRUE(sesja.Zalogowany());
    EXPECT_TRUE(wyslane().isEmpty());
    lista.WybranyPlik(sesja, 1);
    EXPECT_EQ(logowania, 1);
    EXPECT_EQ(wyslane(), QStringList{QStringLiteral("1.jpg")});
}

TEST_F(Wysylanie, EverythingChecksPlainRowsSendsWhatIsNewAndCountsTheOutcome)
{
    // The portal already has 2.jpg, so its row becomes sent without an upload. Being found is not
    // counted as sending: the summary says 3, for dane.xml, 1.jpg and dane_widoki.txt, with 3.jpg
    // as the one error.
    sprawdz.insert(QStringLiteral("2.jpg"), "PLIK_VALID");
    wyslij.insert(QStringLiteral("3.jpg"), "UPLOADED_NOTOK");
    zbuduj();
    zaloguj();
    lista.Wszystko(sesja);
    EXPECT_EQ(stany(), (QStringList{StanPliku::Wyslano, StanPliku::Wyslano, StanPliku::Wyslano, StanPliku::Blad,
                                    StanPliku::Wyslano}));
    EXPECT_EQ(wyslane(), (QStringList{QStringLiteral("dane.xml"), QStringLiteral("1.jpg"), QStringLiteral("3.jpg"),
                                      QStringLiteral("dane_widoki.txt")}));
    // The fixed rows are never checked.
    for (const auto& rq : server.received)
        EXPECT_FALSE(rq.path.contains(QStringLiteral("plikSpr=dane"))) << rq.path.toStdString();
    EXPECT_EQ(orma::MessageScript::texts(),
              (QStringList{QStringLiteral("Wysąpił błąd podczas przesłania pliku na serwer."),
                           QStringLiteral("Wysłano plików: 3, z błędem: 1.")}));
    // Scaling is off here, so the bytes received are those of the source file.
    EXPECT_EQ(otrzymane.value(QStringLiteral("1.jpg")), readAll(root + QStringLiteral("multimedia/a.jpg")));

    // A second run takes up nothing and says so.
    orma::MessageScript::reset();
    const auto liczba = server.received.size();
    // The rows are now either sent or refused by the portal, and a full run takes up neither kind,
    // so not even a check goes out.
    lista.Wszystko(sesja);
    EXPECT_EQ(server.received.size(), liczba);
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{KomunikatZakonczono()});

    // "Wybrany plik" sends a row again whatever its state, but no missing file.
    lista.WybranyPlik(sesja, 2);
    EXPECT_EQ(wyslane().last(), QStringLiteral("2.jpg"));
    EXPECT_EQ(stany()[2], StanPliku::Wyslano);
}

// An upload whose connection the portal drops may have arrived: it goes
// once, its row says "błąd" with the message, and the next command sends it
// (without a check: the check could find a file that came only in part).
TEST_F(Wysylanie, ABrokenUploadIsSentOnceMarkedAndSentByTheNextCommand)
{
    zerwij.insert(QStringLiteral("2.jpg"));
    zbuduj();
    zaloguj();
    lista.Wszystko(sesja);
    // The run ends at the break, and its count is joined to the interruption message. Two files
    // had gone by then, dane.xml and 1.jpg.
    EXPECT_EQ(orma::MessageScript::texts(),
              QStringList{KomunikatPrzerwania() + QStringLiteral("\nWysłano plików: 2, z błędem: 1.")});
    // The last two rows stay blank because the run did not reach them; this sets them apart from
    // the row that failed.
    EXPECT_EQ(stany(), (QStringList{StanPliku::Wyslano, StanPliku::Wyslano, StanPliku::Blad, QString(), QString()}));
    EXPECT_EQ(wyslane().count(QStringLiteral("2.jpg")), 1);
    const auto sprawdzenia = [this](const QString& nazwa) {
        return std::count_if(server.received.cbegin(), server.received.cend(),
                             [&](const auto& rq) { return rq.path.contains(QStringLiteral("plikSpr=") + nazwa); });
    };
    // This one check preceded the first attempt. The number must still be 1 after the second run,
    // which shows that the repeat skipped it.
    EXPECT_EQ(sprawdzenia(QStringLiteral("2.jpg")), 1);

    zerwij.clear();
    orma::MessageScript::reset();
    lista.Wszystko(sesja);
    EXPECT_EQ(stany(), QStringList(5, StanPliku::Wyslano));
    EXPECT_EQ(wyslane().count(QStringLiteral("2.jpg")), 2);
    EXPECT_EQ(sprawdzenia(QStringLiteral("2.jpg")), 1);
    // Three files: the repeated 2.jpg, then 3.jpg and dane_widoki.txt, which the first run had not
    // reached.
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{QStringLiteral("Wysłano plików: 3, z błędem: 0.")});

    // "Wybrany plik" the same way; a row the portal refused stays passed over.
    zerwij.insert(QStringLiteral("3.jpg"));
    orma::MessageScript::reset();
    lista.WybranyPlik(sesja, 3);
    // For a single file the interruption message stands alone, without the count that a full run
    // adds.
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{KomunikatPrzerwania()});
    EXPECT_EQ(stany()[3], StanPliku::Blad);
    // The first upload of 3.jpg was in the run before and the second is the broken one; the full
    // run below makes the third.
    EXPECT_EQ(wyslane().count(QStringLiteral("3.jpg")), 2);
    zerwij.clear();
    orma::MessageScript::reset();
    lista.Wszystko(sesja);
    EXPECT_EQ(stany()[3], StanPliku::Wyslano);
    EXPECT_EQ(wyslane().count(QStringLiteral("3.jpg")), 3);
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{QStringLiteral("Wysłano plików: 1, z błędem: 0.")});
}

// Without a portal host every command says where it is set, and nothing
// else: no login is asked for, nothing is sent.
TEST_F(Wysylanie, WithoutAPortalHostEveryCommandSaysWhereItIsSet)
{
    zbuduj();
    sesja.host.clear();
    const QString brak = sesja.KomunikatBrakuAdresu();
    EXPECT_TRUE(brak.contains(QStringLiteral("PortalHost")));
    lista.Zaloguj(sesja);
    lista.Wszystko(sesja);
    lista.WybranyPlik(sesja, 1);
    // Three commands, three identical messages: each one checks the host before it looks at the
    // token.
    EXPECT_EQ(orma::MessageScript::texts(), QStringList(3, brak));
    EXPECT_EQ(logowania, 0);
    EXPECT_TRUE(server.received.isEmpty());
    EXPECT_EQ(stany()[1], QString());
}

TEST_F(Wysylanie, ExactlyTheMaximumIsSentAndAHundredthMoreIsRefused)
{
    zbuduj();
    zaloguj();
    sesja.maksimumMB = 1;
    // dane.xml fills the megabyte up to the other files.
    const double inne = lista.RozmiarKB() - lista.Wiersze()[0].rozmiarKB;
    // A hundredth of a megabyte is 10485.76 bytes, rounded up to 10486, so the total is just over
    // 1.01 MB.
    writeAll(work(QStringLiteral("dane.xml")), QByteArray(qint64(1024 * 1024 - inne * 1024 + 10486), 'x'));
    // Sizes are taken when the list is built, so the new dane.xml counts after this call.
    zbuduj();
    const auto liczba = server.received.size();
    lista.Wszystko(sesja);
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{QStringLiteral("Rozmiar publikacji jest większy niż 1MB")});
    lista.WybranyPlik(sesja, 1);
    // The limit applies to the whole publication, so sending one small file is refused too, and no
    // check request goes out either.
    EXPECT_EQ(server.received.size(), liczba);

    writeAll(work(QStringLiteral("dane.xml")), QByteArray(qint64(1024 * 1024 - inne * 1024), 'x'));
    zbuduj();
    EXPECT_DOUBLE_EQ(lista.RozmiarMB(), 1.0);
    orma::MessageScript::reset();
    lista.Wszystko(sesja);
    // Exactly 1.0 MB is within the limit: the five files go.
    EXPECT_EQ(wyslane().size(), 5);
}

TEST_F(Wysylanie, AMissingFileIsNeverSent)
{
    medium(4, root + QStringLiteral("multimedia/brak.jpg"));
    zbuduj();
    zaloguj();
    ASSERT_EQ(lista.Wiersze()[4].stan, StanPliku::BrakPliku);
    const auto liczba = server.received.size();
    lista.WybranyPlik(sesja, 4);
    EXPECT_EQ(server.received.size(), liczba);
    lista.Wszystko(sesja);
    EXPECT_FALSE(wyslane().contains(QStringLiteral("4.jpg")));
    EXPECT_EQ(lista.Wiersze()[4].stan, StanPliku::BrakPliku);
    // Of six rows five are sent. A file known to be missing since the build is passed over and
    // does not count as an error.
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{QStringLiteral("Wysłano plików: 5, z błędem: 0.")});
}

// A file removed after the list was built is no broken connection: its row
// says "brak pliku" and the others go on.
TEST_F(Wysylanie, AFileGoneSinceTheListWasBuiltIsToldByItsRow)
{
    zbuduj();
    zaloguj();
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("multimedia/b.jpg")));
    lista.WybranyPlik(sesja, 2);
    EXPECT_EQ(stany()[2], StanPliku::BrakPliku);
    EXPECT_FALSE(orma::MessageScript::texts().contains(KomunikatPrzerwania()));
    EXPECT_TRUE(wyslane().isEmpty());
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("multimedia/c.jpg")));
    orma::MessageScript::reset();
    lista.Wszystko(sesja);
    EXPECT_EQ(stany(), (QStringList{StanPliku::Wyslano, StanPliku::Wyslano, StanPliku::BrakPliku, StanPliku::BrakPliku,
                                    StanPliku::Wyslano}));
    // The one error is c.jpg, found gone during this run. b.jpg was marked by the single-file
    // command before, so this run passes over it without counting it.
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{QStringLiteral("Wysłano plików: 3, z błędem: 1.")});
}

TEST_F(Wysylanie, StopDuringAnUploadEndsTheRun)
{
    zbuduj();
    zaloguj();
    // The stop is pressed while the first picture's body goes.
    QObject::connect(&lista, &ListaPublikacji::postep, &lista, [this](qint64 a, qint64) {
        if (a > 0 && lista.Wiersze()[1].stan == StanPliku::WTrakcie)
            lista.Stop();
    });
    QList<bool> zajety;
    QObject::connect(&lista, &ListaPublikacji::zajety, &lista, [&](bool trwa) {
        zajety << trwa;
        EXPECT_EQ(lista.StopAktywny(), trwa);
    });
    lista.Wszystko(sesja);
    EXPECT_EQ(stany()[0], StanPliku::Wyslano);
    // A stopped upload is neither sent nor failed: its row goes to Nowy, and the rows after it are
    // left untouched.
    EXPECT_EQ(stany()[1], StanPliku::Nowy);
    EXPECT_EQ(stany()[2], QString());
    // Stop is usable only while the command runs.
    EXPECT_EQ(zajety, (QList<bool>{true, false}));
    EXPECT_FALSE(lista.StopAktywny());
    // The stop request does not outlive the run it ended.
    EXPECT_FALSE(lista.Zatrzymano());
}

} // namespace
