#pragma once

// One website run over the fixture family in a temporary folder: the
// settings, the run's environment and what the run ended with; the
// program's globals it changes are restored after each test. The database in
// use while the run lasts is another one, whose persons share the fixture's
// ids under other names, so a page that read it instead of the run's database
// would show it.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "WebsiteFixture.h"
#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"
#include "reports/ReportCanvas.h"
#include "website/SerwisWWW.h"

namespace website_test {

class WebsiteRunFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        m_config = gConfigFolder;
        m_baza = gBaza;
        gConfigFolder = root.filePath(QStringLiteral("config")) + QLatin1Char('/');
        QDir().mkpath(gConfigFolder);
        QDir().mkpath(root.filePath(QStringLiteral("dane")));
        QDir().mkpath(root.filePath(QStringLiteral("home")));
        UstawieniaGlobalne::NazwiskoDuzeLitery = false;
        ZapiszProfil();
        plikDanych = BudujRodzine(baza, root.filePath(QStringLiteral("dane")));
        for (int id = 1; id <= 30; ++id)
            orma::test::Osoba(inUse, id, QStringLiteral("Obcy"), QStringLiteral("Inny%1").arg(id), id % 2);
        orma::test::Zwiazek(inUse, 31, 1, 2);
        gBaza = &inUse;
        sr.folderProgramu = QStringLiteral(ORMA_BIN_DIR) + QLatin1Char('/');
        sr.folderKonfiguracji = gConfigFolder;
        sr.plikDanych = plikDanych;
        sr.folderDomowy = root.filePath(QStringLiteral("home"));
        u.FolderSerwisu = site();
        u.ProfilDanych = 3;
        u.ObrazStartowy = sr.folderProgramu + QStringLiteral("HTMLSzablony/zdjecie.gif");
    }
    void TearDown() override
    {
        gConfigFolder = m_config;
        gBaza = m_baza;
    }
    QString site() const { return root.filePath(QStringLiteral("www")); }
    QString at(const QString& name) const { return site() + QLatin1Char('/') + name; }

    // One run; false when it did not end well.
    bool generate(const std::function<bool()>& stop = {})
    {
        SerwisWWW run(baza, canvas, u, sr);
        lastCheck = run.Sprawdz();
        if (lastCheck.stan == PrzygotowanieSerwisu::Odmowa)
            return false;
        positions.clear();
        const bool ok = run.GenerujStrony([this](int p) { positions << p; }, stop);
        stopped = run.Przerwano;
        error = run.Blad;
        summary = run.Podsumowanie();
        files = run.Pliki();
        return ok;
    }
    QString read(const QString& name) const
    {
        QFile f(at(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir root;
    KVBaza inUse; // the program's database in use, not the run's
    KVBaza baza;
    ReportCanvas canvas;
    UstawieniaSerwisuWWW u;
    SrodowiskoSerwisu sr;
    QString plikDanych;
    PrzygotowanieSerwisu lastCheck;
    QList<int> positions;
    bool stopped = false;
    QString error;
    QString summary;
    QStringList files;

private:
    QString m_config;
    KVBaza* m_baza = nullptr;
};

} // namespace website_test
