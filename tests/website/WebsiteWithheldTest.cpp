// What the site leaves out it does not write either, an id that names no
// record links nowhere, and the record texts reach the pages without the
// characters HTML counts as errors: the privacy family with a place used
// only by a living person (carrying a monograph and a picture), unions,
// group-photo markers and place uses naming ids of no record, and names and
// notes holding control characters.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <climits>

#include "FamilyBuilder.h"
#include "PrivacyFamily.h"
#include "WebsiteRunFixture.h"
#include "datafile/FiltrDanych.h"
#include "datafile/MonografieRegistry.h"
#include "model/TMiejsce.h"
#include "model/ZG_Zdjecie.h"
#include "platform/RichTextDocument.h"

using namespace website_test;
using namespace privacy_test;

namespace {

constexpr int kMiejsceZyjacego = 5501; // the living man's birth place only
constexpr int kZdjecieMiejsca = 5450;

class WebsiteWithheld : public WebsiteRunFixture
{
protected:
    void SetUp() override
    {
        WebsiteRunFixture::SetUp();
        DodajRodzinePrywatnosci(baza, root.filePath(QStringLiteral("dane")),
                                root.filePath(QStringLiteral("dane/multimedia")));
        u.ZyjaceJakZastrzezone = true;
        // The living man's birth place with a monograph and a public picture.
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("MonografiaTajnowa"));
        const QString monografie = root.filePath(QStringLiteral("dane/rodzina_monografie/"));
        QDir().mkpath(monografie);
        ASSERT_TRUE(WriteRichTextDocument(monografie + MonografiaFileName(kMiejsceZyjacego), doc));
        AddMonografia(baza, kMiejsceZyjacego, 5, 0);
        TMiejsce* tajnowo = miejsce(kMiejsceZyjacego);
        ASSERT_NE(tajnowo, nullptr);
        auto* foto = new TZdjecie;
        foto->ID = kZdjecieMiejsca;
        foto->Typ = TZdjecie::TypZdjecie;
        foto->Nazwa = QStringLiteral("FotoTajnowa");
        foto->Plik = root.filePath(QStringLiteral("dane/multimedia/publiczne.jpg"));
        foto->Prywatne = 10;
        baza.AddZdjecie(foto);
        tajnowo->Zdjecia.append(kZdjecieMiejsca);
    }
    TMiejsce* miejsce(int id) const
    {
        for (int i = 0; i < baza.GetMiejsceCount(false); ++i)
            if (TMiejsce* m = baza.GetMiejsceItem(i, false); m && m->ID == id)
                return m;
        return nullptr;
    }
    static void profil(const std::function<void(FiltrDanych&)>& zmiana)
    {
        FiltrDanych p;
        ASSERT_TRUE(loadFiltrDanych(p, FiltrDanychProfilName(13)));
        zmiana(p);
        saveFiltrDanych(p, FiltrDanychProfilName(13));
    }
    // The text files of the site (pages, scripts, style sheets, the list).
    QMap<QString, QString> teksty() const
    {
        QMap<QString, QString> t;
        QDirIterator it(site(), QDir::Files, QDirIterator::Subdirectories);
        static const QRegularExpression tekstowy(QStringLiteral("\\.(html?|js|css|lst)$"));
        while (it.hasNext()) {
            const QString plik = it.next();
            if (!tekstowy.match(plik).hasMatch())
                continue;
            QFile f(plik);
            if (f.open(QIODevice::ReadOnly))
                t.insert(QDir(site()).relativeFilePath(plik), QString::fromUtf8(f.readAll()));
        }
        return t;
    }
};

} // namespace

TEST_F(WebsiteWithheld, APlaceTheSiteLeavesOutHasNoMonographOrPicturePage)
{
    ASSERT_TRUE(generate()) << error.toStdString();
    const QString monografia =
        QStringLiteral("monografie/m_") + QString::number(kMiejsceZyjacego) + QStringLiteral(".html");
    const QString zdjecie =
        QStringLiteral("zdjecia/zdjecie_") + QString::number(kZdjecieMiejsca) + QStringLiteral(".html");
    EXPECT_FALSE(read(QStringLiteral("indeks_miejsc.html")).contains(QStringLiteral("Tajnowo")));
    EXPECT_FALSE(QFile::exists(at(monografia)));
    EXPECT_FALSE(QFile::exists(at(zdjecie)));
    const QMap<QString, QString> t = teksty();
    for (auto it = t.cbegin(); it != t.cend(); ++it) {
        EXPECT_FALSE(it.value().contains(QStringLiteral("MonografiaTajnowa"))) << it.key().toStdString();
        EXPECT_FALSE(it.value().contains(QStringLiteral("FotoTajnowa"))) << it.key().toStdString();
    }

    // With nothing hidden the place is published with both.
    u.ZyjaceJakZastrzezone = false;
    profil([](FiltrDanych& p) { p.UsunDaneZastrzezone = false; });
    ASSERT_TRUE(generate()) << error.toStdString();
    EXPECT_TRUE(read(QStringLiteral("indeks_miejsc.html")).contains(QStringLiteral("Tajnowo")));
    EXPECT_TRUE(read(monografia).contains(QStringLiteral("MonografiaTajnowa")));
    EXPECT_TRUE(QFile::exists(at(zdjecie)));
}

TEST_F(WebsiteWithheld, AnIdThatNamesNoRecordIsNeverLinked)
{
    // Unions, group-photo markers and place uses of ids no record has,
    // each beside the visible person so that its page is written.
    const int brak[] = {-5, 0, 99999, INT_MIN, INT_MAX};
    auto* grupa = new ZG_Zdjecie;
    grupa->ID = 5250;
    grupa->Nazwa = QStringLiteral("Nieznani");
    grupa->Prywatne = ZG_Zdjecie::Publiczne;
    grupa->SetPlik(root.filePath(QStringLiteral("dane/multimedia/publiczne.jpg")));
    auto* plac = new TMiejsce;
    plac->ID = 5550;
    plac->Nazwa = QStringLiteral("Nigdziebad");
    plac->AddOdw(1, kJawny, -1);
    int n = 0;
    for (int id : brak) {
        orma::test::Zwiazek(baza, 5150 + n, id, kJawny);
        grupa->AddElement(
            ZG_Element::Make(QStringLiteral("Nieznany%1").arg(n), QString(), id, 2 + 12 * n, 2, 10, 10, 1, 2));
        for (int rodzaj : {1, 11, 21, 22, 23})
            plac->AddOdw(rodzaj, id, rodzaj > 20 ? id : -1);
        ++n;
    }
    grupa->AddElement(ZG_Element::Make(QStringLiteral("Znany"), QString(), kJawny, 70, 2, 10, 10, 1, 2));
    baza.AddZdjecieGrupowe(grupa);
    baza.Miejsca.Append(plac);
    u.ZyjaceJakZastrzezone = false;
    profil([](FiltrDanych& p) { p.UsunDaneZastrzezone = false; });
    ASSERT_TRUE(generate()) << error.toStdString();

    // Every link of the site leads to a file that is there.
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
    const QMap<QString, QString> t = teksty();
    for (auto it = t.cbegin(); it != t.cend(); ++it)
        for (int id : brak)
            for (const QString& cel : {QStringLiteral("os%1.html").arg(id), QStringLiteral("zw%1.html").arg(id)})
                EXPECT_FALSE(it.value().contains(QLatin1Char('/') + cel))
                    << it.key().toStdString() << " links " << cel.toStdString();
    // The unknown stand as the model names them, without a link; the known
    // one keeps his.
    EXPECT_TRUE(read(QStringLiteral("zwiazki/zw5152.html")).contains(QStringLiteral("N.N")));
    const QString zg = read(QStringLiteral("zg/zg_5250.html"));
    EXPECT_TRUE(zg.contains(QStringLiteral("Nieznany2"))) << zg.toStdString();
    EXPECT_TRUE(zg.contains(QStringLiteral("../osoby/os%1.html").arg(kJawny)));
    // The place's one real use is listed; those of no record are not.
    const QString mapa = read(QStringLiteral("indeks_miejsc.html"));
    const qsizetype od = mapa.indexOf(QStringLiteral("Nigdziebad"));
    ASSERT_GE(od, 0);
    EXPECT_TRUE(mapa.mid(od, 600).contains(QStringLiteral("<b>1</b></td>"))) << mapa.mid(od, 600).toStdString();
}

TEST_F(WebsiteWithheld, RecordTextsReachThePagesWithoutControlCharacters)
{
    // Every kind of character a page leaves out, beside what it keeps: a
    // tab, a line break, a letter beyond the first plane and a right-to-left
    // override (text of its own, which HTML allows).
    const QString zle = QStringLiteral("A") + QChar(0) +
                        QStringLiteral("B\x1b"
                                       "C\x0b"
                                       "D\x7f"
                                       "E") +
                        QChar(0xD800) + QStringLiteral("F") + QChar(0xDC00) + QStringLiteral("G");
    const QString dobre =
        QStringLiteral("H\tI") + QString::fromUcs4(U"\U0001F600") + QChar(0x202E) + QStringLiteral("J");
    TDaneOsoby* jawny = baza.FindOsoba(kJawny);
    ASSERT_NE(jawny, nullptr);
    jawny->ImiePierwsze = QStringLiteral("Jawnomir") + zle + dobre;
    jawny->Notatki = QStringLiteral("Notatka") + zle + QStringLiteral("\r\nDruga");
    TMiejsce* jawnogrod = miejsce(5505);
    ASSERT_NE(jawnogrod, nullptr);
    jawnogrod->Nazwa = QStringLiteral("Jawnogrod") + zle;
    jawnogrod->Szerokosc = QStringLiteral("50.1");
    jawnogrod->Dlugosc = QStringLiteral("19.9");
    jawny->Miejsceur = jawnogrod->Nazwa;
    ASSERT_TRUE(generate()) << error.toStdString();

    const QMap<QString, QString> t = teksty();
    for (auto it = t.cbegin(); it != t.cend(); ++it) {
        const QString& s = it.value();
        for (qsizetype i = 0; i < s.size(); ++i) {
            const char16_t c = s[i].unicode();
            const bool para = QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate();
            if (para) {
                ++i;
                continue;
            }
            const bool zly =
                (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f || QChar::isSurrogate(c) || c == 0xFFFD;
            ASSERT_FALSE(zly) << it.key().toStdString() << " at " << i << ": U+" << std::hex << int(c);
            // Nor in the script data as an escape.
            ASSERT_FALSE(s.mid(i, 4) == QLatin1String("\\x1b") || s.mid(i, 4) == QLatin1String("\\x00"))
                << it.key().toStdString();
        }
    }
    // What is left is the text without them, on the person's page, in the
    // places list and in the map's script data.
    const QString osoba = read(QStringLiteral("osoby/os%1.html").arg(kJawny));
    EXPECT_TRUE(osoba.contains(QStringLiteral("JawnomirABCDEFG") + dobre)) << osoba.toStdString();
    EXPECT_TRUE(osoba.contains(QStringLiteral("NotatkaABCDEFG")));
    const QString mapa = read(QStringLiteral("indeks_miejsc.html"));
    EXPECT_TRUE(mapa.contains(QStringLiteral(">JawnogrodABCDEFG</A>")));
    EXPECT_TRUE(mapa.contains(QStringLiteral("new adressInfo('JawnogrodABCDEFG',")));
}
