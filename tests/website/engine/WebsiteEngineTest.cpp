// Every page of a generated website loaded by the real web engine. The
// engine needs a display: the program starts its own Xvfb and runs on it
// (offscreen when there is no Xvfb).

#include "../WebsiteFixture.h"
#include "EngineDisplay.h"
#include "TemporaryHome.h"
#include "TestSupport.h"
#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"
#include "platform/ProcessSetup.h"
#include "reports/ReportCanvas.h"
#include "website/SerwisWWW.h"

#include <QApplication>
#include <QDirIterator>
#include <QLocale>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <gtest/gtest.h>

#include <filesystem>

using namespace website_test;

namespace {

using orma::test::WaitFor;

// A page that keeps what its scripts report as errors.
class Strona : public QWebEnginePage
{
public:
    // Collects over the whole test, since one page object loads all the pages. The test checks at
    // the end that it is still empty.
    QStringList bledy;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override
    {
        // Warnings and plain messages are dropped. An error is kept as source, line and text, so a
        // failure names the script at fault.
        if (level == ErrorMessageLevel)
            bledy << source + QLatin1Char(':') + QString::number(line) + QStringLiteral(": ") + message;
    }
};

} // namespace

// Builds the site once, loads its pages one after another, then runs three scripts in chosen pages
// to see that they act and do not merely load.
TEST(WebsiteEngine, EveryPageOfTheFixtureWebsiteLoads)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString config = gConfigFolder;
    gConfigFolder = root.filePath(QStringLiteral("config")) + QLatin1Char('/');
    QDir().mkpath(gConfigFolder);
    QDir().mkpath(root.filePath(QStringLiteral("dane")));
    UstawieniaGlobalne::NazwiskoDuzeLitery = false;
    ZapiszProfil();
    KVBaza baza;
    BudujRodzine(baza, root.filePath(QStringLiteral("dane")));
    DodajStronySerwisu(baza, root.filePath(QStringLiteral("dane")));
    // The global points at a local object, so it is cleared at the end, before baza is destroyed.
    gBaza = &baza;
    SrodowiskoSerwisu sr;
    sr.folderProgramu = QStringLiteral(ORMA_BIN_DIR) + QLatin1Char('/');
    sr.folderKonfiguracji = gConfigFolder;
    sr.plikDanych = baza.PlikDanych;
    sr.folderDomowy = root.filePath(QStringLiteral("home"));
    UstawieniaSerwisuWWW u;
    u.FolderSerwisu = root.filePath(QStringLiteral("www"));
    u.ProfilDanych = 3;
    u.ObrazStartowy = sr.folderProgramu + QStringLiteral("HTMLSzablony/zdjecie.gif");
    ReportCanvas canvas;
    // The data, canvas, settings and environment are declared earlier and therefore outlive the
    // run that is given them.
    SerwisWWW run(baza, canvas, u, sr);
    ASSERT_EQ(run.Sprawdz().stan, PrzygotowanieSerwisu::Gotowe);
    ASSERT_TRUE(run.GenerujStrony({}, {})) << run.Blad.toStdString();

    Strona page;
    int strony = 0;
    QDirIterator it(u.FolderSerwisu, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plik = it.next();
        SCOPED_TRACE(plik.toStdString());
        bool skonczona = false;
        bool ok = false;
        // Connected before the load starts, so the signal cannot be missed. The lambda refers to
        // this round's local flags, which is why it is disconnected below: the next page's signal
        // would otherwise write to variables that are gone.
        const auto polaczenie = QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool wynik) {
            skonczona = true;
            ok = wynik;
        });
        page.load(QUrl::fromLocalFile(plik));
        // These checks do not stop the test, so one page that fails does not hide the others.
        EXPECT_TRUE(WaitFor([&] { return skonczona; }, 60000));
        EXPECT_TRUE(ok);
        QObject::disconnect(polaczenie);
        ++strony;
    }
    // An exact count, because the loop alone would also pass if pages were missing or none were
    // generated.
    EXPECT_EQ(strony, 131);

    // The picture window opens a picture's page over the person's page.
    bool skonczona = false;
    // This connection stays for the rest of the test, so the flag has to be set back to false
    // before the next load.
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { skonczona = true; });
    page.load(QUrl::fromLocalFile(u.FolderSerwisu + QStringLiteral("/osoby/os1.html")));
    ASSERT_TRUE(WaitFor([&] { return skonczona; }, 60000));
    QString widoczne;
    // Clicks the first link whose handler starts with tt_show. The last expression of the script
    // is its result and arrives later through the callback, hence the wait for text that is not
    // empty.
    page.runJavaScript(QStringLiteral("document.querySelector('a[onclick^=\"tt_show\"]').click();"
                                      "document.getElementById('tt_okno').style.display"),
                       [&](const QVariant& v) { widoczne = v.toString(); });
    EXPECT_TRUE(WaitFor([&] { return !widoczne.isEmpty(); }, 10000));
    EXPECT_EQ(widoczne, QStringLiteral("block"));

    // A tree page opened at a person: its script drew the chart's lines and
    // boxes, and the person's box is the one marked.
    skonczona = false;
    QUrl drzewo = QUrl::fromLocalFile(u.FolderSerwisu + QStringLiteral("/drzewa/h_drzewo_201.html"));
    // The person's id goes in as a fragment, because a # inside a local file path would be encoded
    // as part of the name.
    drzewo.setFragment(QStringLiteral("3"));
    page.load(drzewo);
    ASSERT_TRUE(WaitFor([&] { return skonczona; }, 60000));
    QString wynik;
    // The answer joins the number of drawn nodes and the marked ids, such as "40:divos_3". A
    // second marked box would add a comma and another id, and the exact comparison would fail.
    page.runJavaScript(QStringLiteral("document.getElementById('canvas_layer').childNodes.length + ':' + "
                                      "Array.from(document.getElementsByClassName('OsobaWskazana'))"
                                      ".map(function(e) { return e.id; }).join(',')"),
                       [&](const QVariant& v) { wynik = v.toString(); });
    EXPECT_TRUE(WaitFor([&] { return !wynik.isEmpty(); }, 10000));
    EXPECT_GT(wynik.section(QLatin1Char(':'), 0, 0).toInt(), 0) << wynik.toStdString();
    EXPECT_EQ(wynik.section(QLatin1Char(':'), 1), QStringLiteral("divos_3"));
    // The same script, called without arguments as the anniversary pages
    // call it, marks the cells of today's date.
    QString dzis;
    // The cell's id is day-month-year without leading zeros, and getMonth counts from 0, so March
    // gives 2 and is written as 3. The "klasy:" prefix keeps the answer from being empty when no
    // class was set, so the wait ends and the comparison shows it.
    page.runJavaScript(QStringLiteral("var d = new Date(); var t = document.createElement('td');"
                                      "t.id = d.getDate() + '-' + (d.getMonth() + 1) + '-' + d.getFullYear();"
                                      "var r = document.createElement('tr'); r.appendChild(t);"
                                      "var tb = document.createElement('table'); tb.appendChild(r);"
                                      "document.body.appendChild(tb); zmien_klase_CSS(); 'klasy:' + t.className"),
                       [&](const QVariant& v) { dzis = v.toString(); });
    EXPECT_TRUE(WaitFor([&] { return !dzis.isEmpty(); }, 10000));
    EXPECT_EQ(dzis, QStringLiteral("klasy:Dzisiaj"));
    EXPECT_TRUE(page.bledy.isEmpty()) << page.bledy.join(QLatin1Char('\n')).toStdString();
    gBaza = nullptr;
    gConfigFolder = config;
}

int main(int argc, char** argv)
{
    InitProcessEnvironment();
    const std::string home = orma::test::makeTemporaryHome();
    orma::test::setTestHome(QString::fromStdString(home));
    int rc = 0;
    {
        // The display must exist before QApplication connects to it, and being declared first it
        // is also destroyed last.
        const orma::test::EngineDisplay display(argc, argv);
        // Qt takes this attribute only before the application object exists, and the web engine
        // needs it to share its graphics contexts.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QApplication app(argc, argv);
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    std::error_code ec;
    // The inner block has ended the application and display by now, so they no longer use the
    // folder. The error code form does not throw, and a failed removal leaves the test result as
    // it was.
    std::filesystem::remove_all(home, ec);
    return rc;
}
