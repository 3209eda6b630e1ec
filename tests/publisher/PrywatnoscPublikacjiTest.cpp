// Nothing of the restricted person reaches a file of the publication: the
// preparation and the file list's preparation of every file it would send
// (dane.xml, the trees page, the monograph texts, the pictures and the tree
// PDFs through pdftotext) are searched for every text of him, including
// where other records name him (a witness, a godparent, a group-photo
// marker, his union with a visible person, a grave card, a citation, a
// task). The same family without the restricted mark publishes every one
// of those texts, so the search can fail.

#include "PrivacyFamily.h"
#include "PublicationTestSupport.h"

#include "foundation/Messages.h"
#include "publisher/ListaPublikacji.h"

using namespace orma::test;
using namespace privacy_test;

namespace {

class PrywatnoscPublikacji : public PublicationTest
{
protected:
    void SetUp() override
    {
        PublicationTest::SetUp();
        teksty = DodajRodzinePrywatnosci(baza, dir.path(), root + QStringLiteral("multimedia"));
        grupy.NowaGrupa();
        grupy.DodajDrzewa({{kWidokPrzodka, QStringLiteral("A")},
                           {kWidokZastrzezonego, QStringLiteral("B")},
                           {kWidokZyjacego, QStringLiteral("C")}});
        opcje.CheckBoxMonografie = true;
    }

    // The publication prepared, every file of the list prepared as for
    // sending, and then every file of the work folder as text.
    QString opublikowane()
    {
        orma::MessageScriptScope script;
        const PrzekazaniePublikacji p = prepare();
        EXPECT_EQ(p.wynik, PrzekazaniePublikacji::Wynik::Gotowe) << p.komunikat.toStdString();
        const ParametryListy parametry =
            ParametryZPrzygotowania(baza, grupy, opcje, p, root + QStringLiteral("config/Ormaweb.ini"),
                                    [](const QString&, const QString&, bool) { return DaneLogowania{}; });
        ListaPublikacji lista;
        lista.Zbuduj(parametry);
        for (int i = 0; i < lista.Wiersze().size(); ++i) {
            QString plik, blad;
            QStringList dodatkowe;
            lista.PrzygotujPlik(i, &plik, &dodatkowe, &blad);
        }
        QString wszystko;
        for (const QString& nazwa : filesBelow(root + QStringLiteral("praca"))) {
            const QString sciezka = work(nazwa);
            wszystko += nazwa + QLatin1Char('\n');
            wszystko += nazwa.endsWith(QStringLiteral(".pdf"))
                            ? runTool(QStringLiteral("pdftotext"), {sciezka, QStringLiteral("-")})
                            : QString::fromUtf8(readAll(sciezka));
            wszystko += QLatin1Char('\n');
        }
        return wszystko;
    }

    TekstyUkrytych teksty;
};

} // namespace

TEST_F(PrywatnoscPublikacji, TheRestrictedPersonReachesNoFile)
{
    save();
    const QString wszystko = opublikowane();
    EXPECT_TRUE(QFile::exists(work(NazwaPdfDrzewa(kWidokPrzodka))));
    EXPECT_FALSE(QFile::exists(work(NazwaPdfDrzewa(kWidokZastrzezonego))));
    for (const QString& t : teksty.zastrzezonego + QStringList{QStringLiteral("ZadanieUtajonskiego")})
        EXPECT_FALSE(wszystko.contains(t, Qt::CaseInsensitive)) << t.toStdString();
    // Living persons are not hidden by the publication: only the mark is.
    for (const QString& t : teksty.jawne + QStringList{QStringLiteral("Zyjmaz"), QStringLiteral("Swiadekzyjacy"),
                                                       QStringLiteral("Markerzyjacy")})
        EXPECT_TRUE(wszystko.contains(t)) << t.toStdString();
    // The restricted person stays with his id and the restricted text; his
    // union with the visible person is published as a restricted one.
    const QString dane = daneXml();
    EXPECT_TRUE(dane.contains(QStringLiteral("{dane zastrzeżone}")));
    EXPECT_TRUE(dane.contains(QStringLiteral("ID=\"5102\"")));
}

TEST_F(PrywatnoscPublikacji, WithoutTheMarkEveryTextIsPublished)
{
    baza.FindOsoba(kZastrzezony)->Publikacja.clear();
    save();
    const QString wszystko = opublikowane();
    QStringList teksty_ = teksty.zastrzezonego + QStringList{QStringLiteral("ZadanieUtajonskiego")};
    teksty_.removeAll(QStringLiteral("NotatkaUtajonskiego")); // nobody's notes are published
    for (const QString& t : teksty_)
        EXPECT_TRUE(wszystko.contains(t, Qt::CaseInsensitive)) << t.toStdString();
}
