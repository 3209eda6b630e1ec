// An item whose file is missing (or is a folder) is never linked but named
// in the run's summary.

#include <gtest/gtest.h>

#include <QFile>

#include "PrivacyFamily.h"
#include "WebsiteRunFixture.h"
#include "datafile/FiltrDanych.h"
#include "foundation/UstawieniaGlobalne.h"

using namespace website_test;
using namespace privacy_test;

namespace {

class WebsitePrivacy : public WebsiteRunFixture
{
protected:
    void SetUp() override
    {
        WebsiteRunFixture::SetUp();
        teksty = DodajRodzinePrywatnosci(baza, root.filePath(QStringLiteral("dane")),
                                         root.filePath(QStringLiteral("dane/multimedia")));
        // Group-photo markers captioned by their title and description.
        m_sposob = std::exchange(UstawieniaGlobalne::PokazSposobGrupoweListaOsob, 3);
        u.CheckBoxZyjaceJakZastrzezone = true;
        profil([](FiltrDanych& p) { p.Multimedia = 2; }); // public items only
    }
    void TearDown() override
    {
        UstawieniaGlobalne::PokazSposobGrupoweListaOsob = m_sposob;
        WebsiteRunFixture::TearDown();
    }
    // The fixture's website profile, changed.
    static void profil(const std::function<void(FiltrDanych&)>& zmiana)
    {
        FiltrDanych p;
        ASSERT_TRUE(loadFiltrDanych(p, FiltrDanychProfilName(13)));
        zmiana(p);
        saveFiltrDanych(p, FiltrDanychProfilName(13));
    }
    // Every file the run wrote, as text, each after its name.
    QString witryna() const
    {
        QString s;
        const QMap<QString, QByteArray> pliki = Zawartosc(site());
        for (auto it = pliki.cbegin(); it != pliki.cend(); ++it)
            s += it.key() + QLatin1Char('\n') + QString::fromUtf8(it.value()) + QLatin1Char('\n');
        return s;
    }
    TekstyUkrytych teksty;

private:
    int m_sposob = 0;
};

} // namespace

TEST_F(WebsitePrivacy, TheSummaryNamesTheFirstTenMissingFiles)
{
    TDaneOsoby* jawny = baza.FindOsoba(kJawny);
    for (int i = 0; i < 12; ++i) {
        auto* m = new TZdjecie;
        m->ID = 5450 + i;
        m->Typ = i % 2 == 0 ? TZdjecie::TypZdjecie : TZdjecie::TypDokument;
        m->Nazwa = QStringLiteral("Brak%1").arg(i, 2, 10, QLatin1Char('0'));
        m->Plik = i == 11 ? root.filePath(QStringLiteral("dane")) : root.filePath(QStringLiteral("brak%1.jpg").arg(i));
        m->Prywatne = 10;
        baza.AddZdjecie(m);
        jawny->Zdjecia.append(m->ID);
    }
    ASSERT_TRUE(generate()) << error.toStdString();
    // Thirteen in all, the folder among them: the count, ten of them by name.
    EXPECT_TRUE(summary.contains(QStringLiteral("(13): "))) << summary.toStdString();
    EXPECT_TRUE(summary.endsWith(QStringLiteral(", …"))) << summary.toStdString();
    QStringList nazwy{QStringLiteral("BrakujaceFoto")};
    for (int i = 0; i < 12; ++i)
        nazwy << QStringLiteral("Brak%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString strona = witryna();
    int nazwane = 0;
    for (const QString& n : nazwy) {
        nazwane += summary.contains(n) ? 1 : 0;
        EXPECT_FALSE(strona.contains(n)) << n.toStdString();
    }
    EXPECT_EQ(nazwane, 10);
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
}
