// A publication from the data file to the portal: the preparation, the file
// list and "Wszystko" to a scripted portal on a local https server; nothing
// of a restricted person reaches any file the portal received.

#include "LocalHttpsServer.h"
#include "PublicationTestSupport.h"

#include "datafile/MonografieRegistry.h"
#include "platform/RichTextDocument.h"
#include "publisher/ListaPublikacji.h"

#include <QTextDocument>

#include <QUrlQuery>

using namespace orma::test;

namespace {

// These ids come back in the names the portal receives, such as monografia_1002.txt and
// drzewo_3002.pdf, so a changed id also needs a change in kTajne and in the expected list.
constexpr int Tajemir = 1001; // restricted
constexpr int Jawna = 1002;
constexpr int Syn = 1003;
constexpr int WidokTajny = 3001;
constexpr int WidokJawny = 3002;

const char* const kTajne[] = {"Tajemir",         "Zastrzeżykowski", "1937",           "sekret", "Drzewo Tajemira",
                              "monografia_1001", "monografia_3001", "TajnaMonografia"};

class PublikacjaPortalu : public PublicationTest
{
};

TEST_F(PublikacjaPortalu, NothingRestrictedReachesThePortal)
{
    osoba(Tajemir, [](TDaneOsoby& o) {
        // This mark is what sets the person apart from the other two, who leave the field alone.
        o.Publikacja = QStringLiteral("+");
        o.Plec = 1;
        o.ImiePierwsze = QStringLiteral("Tajemir");
        o.Nazwisko = QStringLiteral("Zastrzeżykowski");
        o.Dataur = data(QStringLiteral("13-07-1937"));
        o.Zdjecia = QList<int>{500};
        o.IdZdjecieDomyslne = 500;
    });
    osoba(Jawna, [](TDaneOsoby& o) {
        o.Plec = 0;
        o.ImiePierwsze = QStringLiteral("Jawna");
        o.Nazwisko = QStringLiteral("Otwarta");
        // The portal name is built from this id, not from the file: jawna.jpg is expected as
        // 10500.jpg.
        o.Zdjecia = QList<int>{10500};
        o.IdZdjecieDomyslne = 10500;
    });
    osoba(Syn, [](TDaneOsoby& o) {
        o.Plec = 1;
        o.ImiePierwsze = QStringLiteral("Syn");
        o.Nazwisko = QStringLiteral("Otwarty");
    });
    // The open son is a child of the restricted person, so his ancestor view leads straight to the
    // father. The PDF of a permitted view is therefore tested for the father's name as well.
    TRodzina* z = zwiazek(2001, Tajemir, Jawna);
    auto* dz = new TDziecko;
    dz->IdOsoby = Syn;
    z->AddDziecko(dz);
    medium(500, picture(QStringLiteral("sekret.jpg")));
    medium(10500, picture(QStringLiteral("jawna.jpg")));
    view(WidokTajny, Tajemir, 1, QStringLiteral("Drzewo Tajemira"));
    view(WidokJawny, Syn, 2, QStringLiteral("Przodkowie Syna"));
    grupy.NowaGrupa();
    // The restricted title is stored in the group as well as in the view. The open view is called
    // "P" here, so "Przodkowie Syna" can reach the portal only from the view itself.
    grupy.DodajDrzewa({{WidokTajny, QStringLiteral("Drzewo Tajemira")}, {WidokJawny, QStringLiteral("P")}});
    // Both monographs are written the same way, so only the person they belong to can explain why
    // one is sent and the other is not.
    for (const auto& m : {std::pair<int, QString>{Tajemir, QStringLiteral("TajnaMonografia")},
                          std::pair<int, QString>{Jawna, QStringLiteral("jawna")}}) {
        QTextDocument doc;
        doc.setPlainText(m.second);
        QDir().mkpath(root + QStringLiteral("rodzina_monografie"));
        ASSERT_TRUE(WriteRichTextDocument(
            root + QStringLiteral("rodzina_monografie/") + QString::number(m.first) + QStringLiteral(".rvf"), doc));
    }
    opcje.CheckBoxMonografie = true;
    // save() empties baza after writing, so the people, pictures and views published below have to
    // come back from the data file. The groups stay in memory.
    save();

    orma::MessageScriptScope script;
    const PrzekazaniePublikacji p = prepare();
    ASSERT_EQ(p.wynik, PrzekazaniePublikacji::Wynik::Gotowe) << p.komunikat.toStdString();

    const ParametryListy parametry = ParametryZPrzygotowania(
        baza, grupy, opcje, p, root + QStringLiteral("config/Ormaweb.ini"), [](const QString&, const QString&, bool) {
            return DaneLogowania{true, QStringLiteral("jan"), QStringLiteral("tajne"), false};
        });
    EXPECT_EQ(parametry.pdfyDrzew, QList<int>{WidokJawny});
    ListaPublikacji lista;
    lista.Zbuduj(parametry);

    LocalHttpsServer server;
    ASSERT_TRUE(server.ok());
    QHash<QString, QByteArray> otrzymane;
    // An upload is recognised by its FileName part once the two named actions are ruled out. Each
    // check gets PLIK_INVALID, and the rows are still expected to end as sent.
    server.handler = [&](const LocalHttpsServer::Request& rq) -> std::optional<LocalHttpsServer::Response> {
        LocalHttpsServer::Response r;
        const QUrlQuery q(QUrl(rq.path).query());
        if (q.queryItemValue(QStringLiteral("akcja")) == QStringLiteral("login"))
            r.body = "TOKEN" + QByteArray(34, 't');
        else if (q.queryItemValue(QStringLiteral("akcja")) == QStringLiteral("sprawdz"))
            r.body = "PLIK_INVALID";
        else if (const auto* f = rq.file(QStringLiteral("FileName"))) {
            otrzymane.insert(q.queryItemValue(QStringLiteral("newname")), f->data);
            r.body = "UPLOADED_OK";
        }
        return r;
    };
    SesjaPortalu sesja;
    sesja.host = server.host();
    // The session has to accept the local server's own certificate before Zaloguj makes the first
    // connection.
    sesja.zaufaneCa = {server.certificate()};
    ASSERT_TRUE(sesja.Zaloguj(parametry.logowanie, parametry.plikIni));
    lista.Wszystko(sesja);

    // QHash has no fixed order, hence the sort. Comparing the whole list also rules out extra
    // files such as 500.jpg or drzewo_3001.pdf.
    QStringList nazwy = otrzymane.keys();
    nazwy.sort();
    EXPECT_EQ(nazwy,
              (QStringList{QStringLiteral("10500.jpg"), QStringLiteral("dane.xml"), QStringLiteral("dane_widoki.txt"),
                           QStringLiteral("drzewo_3002.pdf"), QStringLiteral("monografia_1002.txt")}));
    QString wszystko;
    for (auto it = otrzymane.cbegin(); it != otrzymane.cend(); ++it) {
        wszystko += it.key() + QLatin1Char('\n') + QString::fromUtf8(it.value()) + QLatin1Char('\n');
        if (it.key().endsWith(QStringLiteral(".pdf"))) {
            const QString pdf = root + QStringLiteral("otrzymany.pdf");
            writeAll(pdf, it.value());
            // Text inside a PDF is usually compressed and escapes a search of the raw bytes. The
            // "-" sends the extracted text to standard output, which runTool returns.
            wszystko += runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        }
    }
    // Shows that the collected text is not empty; with nothing in it the checks for forbidden
    // words would pass by themselves.
    EXPECT_TRUE(wszystko.contains(QStringLiteral("Przodkowie Syna")));
    for (const char* s : kTajne)
        EXPECT_FALSE(wszystko.contains(QString::fromUtf8(s))) << s;
    for (const WierszPublikacji& w : lista.Wiersze())
        EXPECT_EQ(w.stan, StanPliku::Wyslano) << w.nazwa.toStdString();
}

} // namespace
