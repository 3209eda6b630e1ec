// The import from another data file: scopes, new ids, links that must not
// name unrelated records, media copies, cycles, and the open data replaced
// only by a finished import.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../model/ModelTestSupport.h"
#include "FamilyBuilder.h"
#include "ReportTestSupport.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/TDM.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/TKartaGrobu.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"
#include "reports/ImportDanych.h"

namespace {

class Import : public orma::test::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_ukryj = UstawieniaGlobalne::UkryjOknoWczytywania;
        UstawieniaGlobalne::UkryjOknoWczytywania = true;
        QDir(dir.path()).mkpath(QStringLiteral("zrodlo/multimedia"));
        QDir(dir.path()).mkpath(QStringLiteral("otwarta/multimedia"));
        QDir(dir.path()).mkpath(QStringLiteral("zrodlo/rodzina_monografie"));
        zapisz(QStringLiteral("zrodlo/zdjecie.jpg"), reports_test::jpegOf(8, 8));
        zapisz(QStringLiteral("zrodlo/multimedia/skan.jpg"), reports_test::jpegOf(9, 9));
        zapisz(QStringLiteral("zrodlo/klucz.pem"), "-----BEGIN PRIVATE KEY-----");
        zapisz(QStringLiteral("tajne.jpg"), reports_test::jpegOf(4, 4));
        zapisz(QStringLiteral("zrodlo/rodzina_monografie/1.rvf"), "monografia");
        plik = dir.filePath(QStringLiteral("zrodlo/rodzina.kv"));
        zbudujZrodlo();
    }
    void TearDown() override
    {
        UstawieniaGlobalne::UkryjOknoWczytywania = m_ukryj;
        ModelTest::TearDown();
    }
    void zapisz(const QString& nazwa, const QByteArray& bajty)
    {
        QFile f(dir.filePath(nazwa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    }
    // Jan (1) and Anna (2) with the child Ela (3), whose godmother is Piotr
    // (4) of no union; Piotr witnesses the wedding. An event and a picture
    // of Jan, a source cited for him, a grave card and a group photo; three
    // media paths: a picture beside the file, a key file, and a "[#]" path
    // that climbs out of the multimedia folder.
    void zbudujZrodlo()
    {
        KVBaza z;
        const auto nowa = [&z](int id, const QString& imie, int plec) {
            return orma::test::Osoba(z, id, QStringLiteral("Nowak"), imie, plec);
        };
        TDaneOsoby* jan = nowa(1, QStringLiteral("Jan"), 1);
        nowa(2, QStringLiteral("Anna"), 0);
        TDaneOsoby* ela = nowa(3, QStringLiteral("Ela"), 0);
        nowa(4, QStringLiteral("Piotr"), 1);
        ela->IdMatkaCh = 4;
        TRodzina* u = orma::test::Zwiazek(z, 10, 1, 2);
        u->SwMID = 4;
        orma::test::Dziecko(*u, 3);
        const auto media = [&z](int id, const QString& sciezka) {
            auto* m = new TZdjecie;
            m->ID = id;
            m->Plik = sciezka;
            m->Typ = 1;
            m->Prywatne = 10;
            z.AddZdjecie(m);
        };
        media(30, dir.filePath(QStringLiteral("zrodlo/zdjecie.jpg")));
        media(31, dir.filePath(QStringLiteral("zrodlo/klucz.pem")));
        media(32, QStringLiteral("[#] ../../tajne.jpg"));
        media(33, QStringLiteral("[#] skan.jpg"));
        jan->Zdjecia = {30, 31, 32, 33};
        jan->IdZdjecieDomyslne = 30;
        auto* e = new TZdarzenie;
        e->ID = 20;
        e->Dotyczy = TZdarzenie::DotyczyOsoba;
        e->IDDotyczy = 1;
        e->Prywatne = 10;
        z.AddZdarzenie(e);
        jan->Zdarzenia = {20};
        auto* s = new TZrodlo;
        s->ID = 40;
        s->Odwolania = {41};
        z.AddZrodlo(s);
        auto* c = new TZrodloOdwolanie;
        c->ID = 41;
        c->IdObiektu = 1;
        c->IdZrodla = 40;
        z.AddOdwolanie(c);
        jan->Odwolania = {41};
        auto* k = new TKartaGrobu;
        k->ID = 50;
        k->Osoby = {1};
        z.AddKartaGrobu(k);
        AddMonografia(z, 1, 1, 0);
        z.ID = 100;
        TDM dm;
        ASSERT_TRUE(dm.ZapiszBaze(z, plik, false, false, false));
    }
    KVBaza& wczytaj()
    {
        zrodlo = std::make_unique<KVBaza>();
        TDM dm;
        EXPECT_TRUE(dm.WczytajBaze(*zrodlo, plik, true));
        return *zrodlo;
    }
    WynikImportu importuj(OpcjeImportu o)
    {
        FolderyImportu f;
        f.plikZrodla = plik;
        f.multimedia = dir.filePath(QStringLiteral("otwarta/multimedia")) + QLatin1Char('/');
        f.monografie = dir.filePath(QStringLiteral("otwarta/monografie")) + QLatin1Char('/');
        return ImportujDane(wczytaj(), baza, o, f);
    }
    TDaneOsoby* poImieniu(const QString& imie)
    {
        for (int i = 0; i < baza.GetOsobaCount(false); ++i)
            if (baza.GetOsobaItem(i, false)->ImiePierwsze == imie)
                return baza.GetOsobaItem(i, false);
        return nullptr;
    }

    QTemporaryDir dir;
    QString plik;
    std::unique_ptr<KVBaza> zrodlo;

private:
    bool m_ukryj = false;
};

QStringList imiona(const KVBaza& b)
{
    QStringList out;
    for (int i = 0; i < b.GetOsobaCount(false); ++i)
        out << b.GetOsobaItem(i, false)->ImiePierwsze;
    return out;
}

} // namespace

TEST_F(Import, ScopesTakeTheirRecords)
{
    const struct
    {
        OpcjeImportu::Zakres zakres;
        int osoba;
        bool zwiazki;
        const char* imiona;
    } cases[] = {
        {OpcjeImportu::Osoba, 3, false, "Ela"},
        {OpcjeImportu::ZwiazkiIDzieci, 1, false, "Jan,Anna,Ela"},
        {OpcjeImportu::Potomkowie, 1, false, "Jan,Anna,Ela"},
        {OpcjeImportu::Przodkowie, 3, false, "Anna,Ela,Jan"},
        {OpcjeImportu::Przodkowie, 1, true, "Jan,Anna,Ela"},
        {OpcjeImportu::Wszystko, -1, false, "Jan,Anna,Ela,Piotr"},
    };
    for (const auto& c : cases) {
        baza.Clear();
        OpcjeImportu o;
        o.zakres = c.zakres;
        o.idOsoby = c.osoba;
        o.zwiazkiIDzieci = c.zwiazki;
        importuj(o);
        QStringList got = imiona(baza);
        QStringList want = QString::fromLatin1(c.imiona).split(QLatin1Char(','));
        got.sort();
        want.sort();
        EXPECT_EQ(got, want) << c.zakres << ' ' << c.osoba;
        EXPECT_EQ(zrodlo->GetOsobaCount(false), 0); // the source gave its records up
    }
}

TEST_F(Import, NewIdsLinksAndCounts)
{
    osoba(5, [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Obcy"); });
    baza.ID = 1000;
    OpcjeImportu o;
    o.zakres = OpcjeImportu::ZwiazkiIDzieci;
    o.idOsoby = 1;
    o.oznacz = true;
    o.kolor = 0xFF;
    const WynikImportu w = importuj(o);
    EXPECT_EQ(w.osoby, 3);
    EXPECT_EQ(w.zwiazki, 1);
    EXPECT_EQ(w.zdarzenia, 1);
    EXPECT_EQ(w.zrodla, 1);
    EXPECT_EQ(w.kartyGrobow, 1);
    TDaneOsoby* jan = poImieniu(QStringLiteral("Jan"));
    TDaneOsoby* ela = poImieniu(QStringLiteral("Ela"));
    ASSERT_TRUE(jan && ela);
    EXPECT_GE(jan->Id, 1000);
    EXPECT_EQ(jan->SelectColor, 0xFF);
    ASSERT_EQ(jan->Zwiazki.size(), 1);
    TRodzina* u = baza.FindZwiazek(jan->Zwiazki[0]);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Maz, jan->Id);
    EXPECT_EQ(u->Dzieci.at(0)->IdOsoby, ela->Id);
    // Piotr stayed behind: his links become names.
    EXPECT_EQ(ela->IdMatkaCh, -1);
    EXPECT_EQ(ela->MatkaCh(), QStringLiteral("Piotr Nowak"));
    EXPECT_EQ(u->SwMID, -1);
    EXPECT_EQ(u->SwMTXT, QStringLiteral("Piotr Nowak"));
    EXPECT_TRUE(baza.FindZdarzenie(jan->Zdarzenia.value(0)));
    EXPECT_EQ(baza.FindZdarzenie(jan->Zdarzenia.value(0))->IDDotyczy, jan->Id);
    EXPECT_TRUE(baza.FindOsoba(5)); // the open data stays
    EXPECT_TRUE(HasMonografia(baza, jan->Id));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("otwarta/monografie/%1.rvf").arg(jan->Id))));

    // Media: the picture beside the file and the one in the multimedia
    // folder are copied; the key file and the path out of the folder not.
    const QDir media(dir.filePath(QStringLiteral("otwarta/multimedia")));
    QStringList pliki = media.entryList(QDir::Files);
    pliki.sort();
    EXPECT_EQ(pliki, (QStringList{QStringLiteral("skan.jpg"), QStringLiteral("zdjecie.jpg")}));
    EXPECT_TRUE(baza.FindZdjecie(jan->IdZdjecieDomyslne)->Plik.startsWith(media.path()));

    // Twice: a second, separate copy.
    importuj(o);
    EXPECT_EQ(imiona(baza).count(QStringLiteral("Jan")), 2);
    EXPECT_EQ(baza.GetOsobaCount(false), 7);
}

TEST_F(Import, ReplacingAndCycles)
{
    osoba(5, [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Obcy"); });
    OpcjeImportu o;
    o.zakres = OpcjeImportu::Wszystko;
    o.usunPrzed = true;
    importuj(o);
    EXPECT_FALSE(poImieniu(QStringLiteral("Obcy")));
    EXPECT_EQ(baza.GetOsobaCount(false), 4);

    // A source in which Jan is his own grandchild's child: the walks end.
    {
        KVBaza z;
        TDM dm;
        ASSERT_TRUE(dm.WczytajBaze(z, plik, true));
        auto* u = new TRodzina;
        u->ID = 11;
        u->Maz = 3;
        auto* d = new TDziecko;
        d->IdOsoby = 1;
        u->AddDziecko(d);
        z.AddZwiazek(u);
        z.FindOsoba(3)->Zwiazki.append(11);
        ASSERT_TRUE(dm.ZapiszBaze(z, plik, false, false, false));
    }
    for (const auto zakres : {OpcjeImportu::Potomkowie, OpcjeImportu::Przodkowie}) {
        OpcjeImportu c;
        c.zakres = zakres;
        c.idOsoby = 1;
        c.zwiazkiIDzieci = true;
        c.przodkowieWspolmalzonkow = true;
        EXPECT_EQ(ZakresImportu(wczytaj(), c).size(), 5) << zakres; // 1, 2, 3, unions 10 and 11
    }
}

TEST(ImportPaths, OnlyMediaInsideTheSourceFolders)
{
    QTemporaryDir dir;
    const QString zrodlo = dir.path() + QStringLiteral("/z/");
    QDir().mkpath(zrodlo + QStringLiteral("multimedia/a"));
    for (const QString& n :
         {QStringLiteral("multimedia/a/b.png"), QStringLiteral("x.txt"), QStringLiteral("ini.ini")}) {
        QFile f(zrodlo + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    EXPECT_EQ(PlikDoSkopiowania(QStringLiteral("[#] a\\b.png"), zrodlo), zrodlo + QStringLiteral("multimedia/a/b.png"));
    EXPECT_TRUE(PlikDoSkopiowania(QStringLiteral("[#]../x.txt"), zrodlo).isEmpty());
    EXPECT_TRUE(PlikDoSkopiowania(zrodlo + QStringLiteral("ini.ini"), zrodlo).isEmpty());
    EXPECT_EQ(PlikDoSkopiowania(QStringLiteral("C:\\stary\\x.txt"), zrodlo), zrodlo + QStringLiteral("x.txt"));
}
