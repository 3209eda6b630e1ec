// The family-form printout settings: conversions, the stored section, the
// output name, and a page written and checked.

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../model/ModelTestSupport.h"
#include "ReportTestSupport.h"
#include "platform/IniFile.h"
#include "reports/StronaRodziny.h"
#include "reports/UstawieniaWidokuRodziny.h"

TEST(WidokRodziny, ConversionsAndPictureBox)
{
    const std::pair<const char*, int> powiekszenia[] = {{"55", 55}, {"200", 100}, {"-80", -50}, {"abc", 0}, {"", 0}};
    for (const auto& [tekst, wynik] : powiekszenia)
        EXPECT_EQ(PowiekszenieRamek(QString::fromLatin1(tekst)), wynik) << tekst;
    UstawieniaWidokuRodziny u;
    TParamDrawPDFWidokRodziny p;
    u.opcjaZdjec = 0; // "brak zdjęć"
    u.tytulPrzed = QStringLiteral("x");
    u.tytulRozmiar = QStringLiteral("500");
    UstawParametryStrony(u, p);
    EXPECT_EQ(p.WysokoscZdjecia, 0);
    EXPECT_EQ(p.SzerokoscZdjecia, 0);
    EXPECT_EQ(p.TytulPrzed, 20);   // drawn with 20 ...
    EXPECT_EQ(p.TytulRozmiar, 20); // out of bounds: the default
    EXPECT_EQ(p.Powiekszenie, 20);
    EXPECT_EQ(p.TypGradientu, 1);
    u.opcjaZdjec = 1;
    UstawParametryStrony(u, p);
    EXPECT_EQ(p.WysokoscZdjecia, 150);
    EXPECT_EQ(p.SzerokoscZdjecia, 116);

    u.rodzice = 1;
    u.ustawDziadkow(0); // "zawsze" takes the parents along
    EXPECT_EQ(u.rodzice, 0);
    u.rodzice = 1;
    u.ustawDziadkow(2);
    EXPECT_EQ(u.rodzice, 1);

    EXPECT_EQ(PlikStronyRodziny(QStringLiteral("/a/b/rodzina.pdf"), true), QStringLiteral("/a/b/rodzina.jpg"));
    EXPECT_EQ(PlikStronyRodziny(QStringLiteral("/a/b.c/rodzina"), false), QStringLiteral("/a/b.c/rodzina.pdf"));
}

TEST(WidokRodziny, StoredSectionInOrder)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("kv8.ini"));
    UstawieniaWidokuRodziny u;
    {
        IniFile ini(plik);
        const UstawieniaWidokuRodziny pierwsze = WczytajUstawieniaWidokuRodziny(ini);
        EXPECT_EQ(pierwsze.tytulCzcionka, QStringLiteral("Georgia"));
        EXPECT_EQ(pierwsze.tytulPrzed, QStringLiteral("15"));
        EXPECT_EQ(pierwsze.gruboscLinii, 5);
        EXPECT_EQ(pierwsze.plikTla, QStringLiteral("tlo_drzewo.png"));
        u.tytulPrzed = QStringLiteral("nie liczba");
        u.powiekszenie = QStringLiteral("200");
        u.stylRamki = 0;
        ZapiszUstawieniaWidokuRodziny(ini, u);
        ASSERT_TRUE(ini.UpdateFile());
    }
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(f.readAll());
    EXPECT_LT(tekst.indexOf(QStringLiteral("Title_FontName=")), tekst.indexOf(QStringLiteral("Title_FontSize=")));
    EXPECT_LT(tekst.indexOf(QStringLiteral("ShowParents=")), tekst.indexOf(QStringLiteral("WidokCentralny=")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Układ=0")));
    IniFile ini(plik);
    const UstawieniaWidokuRodziny z = WczytajUstawieniaWidokuRodziny(ini);
    EXPECT_EQ(z.tytulPrzed, QStringLiteral("15"));    // stored as 15 ...
    EXPECT_EQ(z.powiekszenie, QStringLiteral("200")); // the number as typed; the page limits it
    EXPECT_EQ(z.stylRamki, 0);
}

class WidokRodzinyStrona : public orma::test::ModelTest
{
};

TEST_F(WidokRodzinyStrona, PageIsWrittenAsPdfAndJpeg)
{
    TDaneOsoby* maz = osoba(1, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Jan");
        o.Plec = 1;
    });
    TDaneOsoby* zona = osoba(2, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Anna");
        o.Plec = 0;
    });
    TRodzina* z = zwiazek(10, 1, 2);
    UstawieniaWidokuRodziny u;
    u.opcjaZdjec = 0;
    u.rodzajTla = 0;
    TParamDrawPDFWidokRodziny p;
    UstawParametryStrony(u, p);
    p.Tytul = QStringLiteral("Rodzina");
    p.Zwiazek = z;
    p.Maz = maz;
    p.Zona = zona;
    QTemporaryDir dir;
    const QString pdf = PlikStronyRodziny(dir.filePath(QStringLiteral("rodzina.x")), false);
    ASSERT_TRUE(RenderujStroneRodziny(baza, p, pdf, false));
    int rc = -1;
    reports_test::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &rc);
    EXPECT_EQ(rc, 0);
    const QString jpg = PlikStronyRodziny(pdf, true);
    ASSERT_TRUE(RenderujStroneRodziny(baza, p, jpg, true));
    EXPECT_TRUE(QFile::exists(jpg));
    // A page that cannot be written says so.
    EXPECT_FALSE(RenderujStroneRodziny(baza, p, QStringLiteral("/proc/nie-ma/rodzina.pdf"), false));
}
