// The preview pane's browser with the real web engine. The engine needs a
// display: the program starts its own Xvfb and runs on it.

#include "TestSupport.h"
#include "EngineDisplay.h"
#include "TemporaryHome.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "platform/ProcessSetup.h"
#include "shell/PreviewPages.h"
#include "program/ProgramFolders.h"
#include "shell/ui/PreviewBrowser.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

namespace {

bool g_display = false;

// The test's steps share one time limit, against a hang only: each waits as
// long as it needs. A limit of its own for each step (ten seconds for a step
// that takes a fraction of one alone) is a guess a loaded machine stretches
// past. The limit ends before the test's TIMEOUT (CMakeLists.txt), so a hang
// still names its step.
class Steps
{
public:
    bool WaitFor(const std::function<bool()>& done) const
    {
        return orma::test::WaitFor(done, static_cast<int>(std::max<qint64>(0, m_limit.remainingTime())));
    }

private:
    QDeadlineTimer m_limit{std::chrono::seconds(150)};
};

} // namespace

TEST(PreviewEngine, PersonPageLinkClickedLoadsTheNextPage)
{
    if (!g_display)
        GTEST_SKIP() << "no Xvfb binary: the embedded web engine needs a display";
    const Steps steps;
    orma::MessageScriptScope script;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    Foldery().WorkFolder = root.path() + QLatin1Char('/');
    KVBaza& b = ProgramDatabase();
    b.Clear();
    for (int id : {17, 18}) {
        auto* o = new TDaneOsoby;
        o->Id = id;
        o->Nazwisko = id == 17 ? QStringLiteral("Kowalski") : QStringLiteral("Nowak");
        o->ImiePierwsze = QStringLiteral("Jan");
        o->Plec = id == 17 ? 1 : 0;
        o->Zwiazki << 20;
        b.AddOsoba(o);
    }
    auto* r = new TRodzina;
    r->ID = 20;
    r->Maz = 17;
    r->Zona = 18;
    b.AddZwiazek(r);

    const QString temp = orma::preview::FolderTemp();
    QList<QUrl> external;
    orma::preview::Okna okna;
    okna.otworzZewnetrznie = [&](const QUrl& u) { external << u; };
    std::unique_ptr<PreviewBrowser> browser(CreateWebEngineBrowser(nullptr));
    browser->SetHandler([&](const QUrl& u) { return orma::preview::ObsluzLink(u, temp, okna); });
    int loads = 0;
    QObject::connect(browser.get(), &PreviewBrowser::loadFinished, [&](bool ok) { loads += ok ? 1 : 0; });
    browser->resize(600, 500);
    browser->show();

    auto* view = browser->findChild<QWebEngineView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->page()->settings()->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_FALSE(view->page()->settings()->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));

    browser->Navigate(QUrl::fromLocalFile(temp + QStringLiteral("os17.html")));
    ASSERT_TRUE(steps.WaitFor([&] { return loads >= 1; }));
    EXPECT_EQ(QFileInfo(browser->Loaded().last().toLocalFile()).fileName(), QStringLiteral("os17.html"));
    QString title;
    ASSERT_TRUE(steps.WaitFor([&] {
        title = view->page()->title();
        return title.contains(QStringLiteral("Kowalski"));
    })) << title.toStdString();

    // A web link never loads in the pane: it goes out.
    view->page()->runJavaScript(QStringLiteral("location.href = 'https://example.org/x';"),
                                QWebEngineScript::ApplicationWorld);
    ASSERT_TRUE(steps.WaitFor([&] { return !external.isEmpty(); }));
    EXPECT_EQ(external.first(), QUrl(QStringLiteral("https://example.org/x")));

    // A click on the union link of the page reaches the handler, which
    // writes the union's page, and the pane shows it.
    view->page()->runJavaScript(QStringLiteral("document.querySelector('a[href=\"zw20.html\"]').click();"),
                                QWebEngineScript::ApplicationWorld);
    ASSERT_TRUE(steps.WaitFor([&] { return loads >= 2; }));
    EXPECT_EQ(QFileInfo(browser->Loaded().last().toLocalFile()).fileName(), QStringLiteral("zw20.html"));
    EXPECT_TRUE(QFile::exists(temp + QStringLiteral("zw20.html")));
    EXPECT_EQ(QFileInfo(view->url().toLocalFile()).fileName(), QStringLiteral("zw20.html"));
    browser.reset();
    b.Clear();
}

int main(int argc, char** argv)
{
    InitProcessEnvironment();
    const std::string home = orma::test::makeTemporaryHome();
    orma::test::setTestHome(QString::fromStdString(home));
    int rc = 0;
    {
        const orma::test::EngineDisplay display(argc, argv);
        g_display = display.hasDisplay();
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QApplication app(argc, argv);
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
