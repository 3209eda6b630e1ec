/*
 * Puts the addresses a preview browser is to load through one handler and picks which browser a
 * window gets. Accept is the gate: the engine's hooks and RecordingBrowser call it, and it notes
 * what was let through. CreateBrowser chooses a factory's browser, the recording one or the web
 * engine; for the engine, LoadModule finds the entry function, WebEngineBrowser wraps the view it
 * makes, and UnavailableBrowser takes over when either step fails.
 */
#include "shell/ui/PreviewBrowser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

#include <memory>

#include "shell/ui/PreviewBrowserEngine.h"

bool PreviewBrowser::Accept(const QUrl& address)
{
    // With no handler set every address is refused, so SetHandler has to come before the first
    // Navigate.
    const bool ok = m_handler ? m_handler(address) : false;
    if (ok)
        m_loaded << address;
    return ok;
}

namespace {

namespace engine = orma::webengine;

// The module of a folder, loaded once for the run (it stays loaded, as the
// engine cannot be unloaded); the reason when it could not be.
struct Module
{
    engine::CreateViewFunction create = nullptr;
    QString failure;
};

// Results are cached under the module's absolute path, failures included: a file put in place
// after a failed try is not looked at until the program restarts.
Module LoadModule(const QString& folder)
{
    static QHash<QString, Module> modules;
    const QString path = QDir(folder).absoluteFilePath(QString::fromLatin1(engine::ModuleFileName));
    auto found = modules.constFind(path);
    if (found != modules.constEnd())
        return *found;
    Module m;
    QLibrary library(path);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!QFileInfo::exists(path)) {
        m.failure = QCoreApplication::translate("PreviewBrowser", "brak pliku %1").arg(QDir::toNativeSeparators(path));
    } else if (!library.load()) {
        m.failure = library.errorString();
    } else {
        const auto version =
            reinterpret_cast<engine::InterfaceVersionFunction>(library.resolve(engine::InterfaceVersionSymbol));
        const auto create = reinterpret_cast<engine::CreateViewFunction>(library.resolve(engine::CreateViewSymbol));
        // The order matters: version() is called only once both symbols are found, and create is
        // handed out only when the numbers match, since both sides must agree on Hooks and View.
        if (!version || !create || version() != engine::InterfaceVersion)
            m.failure = QCoreApplication::translate("PreviewBrowser", "plik %1 nie pochodzi z tej wersji programu")
                            .arg(QDir::toNativeSeparators(path));
        else
            m.create = create;
    }
    if (!m.create)
        qWarning("The web engine module could not be loaded: %s", qPrintable(m.failure));
    modules.insert(path, m);
    return m;
}

class WebEngineBrowser : public PreviewBrowser
{
public:
    WebEngineBrowser(QWidget* parent, BrowserKind kind, engine::CreateViewFunction create)
        : PreviewBrowser(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        engine::Hooks hooks;
        // The hooks capture this object, so they must not run after it is gone; the module copies
        // them, which lets the local Hooks end with the constructor.
        hooks.accept = [this](const QUrl& u) { return Accept(u); };
        hooks.loadFinished = [this](bool ok) { Q_EMIT loadFinished(ok); };
        // The engine does not ask before moving to an anchor of the same
        // page; the handler hears of it when the address has changed.
        hooks.urlChanged = [this](const QUrl& u) {
            // After a.html, a move to a.html#x passes the test (same document, new fragment), so
            // the handler hears of it, though its answer cannot stop a move already made. A first
            // address is compared with an empty m_dokument, so it is not put to the handler twice.
            const QUrl dokument = u.adjusted(QUrl::RemoveFragment);
            if (u.hasFragment() && dokument == m_dokument.adjusted(QUrl::RemoveFragment) && u != m_dokument)
                Accept(u);
            m_dokument = u;
        };
        m_view.reset(create(this, static_cast<int>(kind), &hooks));
        if (m_view)
            layout->addWidget(m_view->Widget());
    }
    // Deleting the widget also takes it off the child list, so QWidget's destructor does not
    // delete it again; the View object goes afterwards with m_view.
    ~WebEngineBrowser() override
    {
        // The engine's widget goes while the browser its hooks reach is whole.
        if (m_view)
            delete m_view->Widget();
    }
    WebEngineBrowser(const WebEngineBrowser&) = delete;
    WebEngineBrowser& operator=(const WebEngineBrowser&) = delete;

    bool Made() const { return m_view != nullptr; }
    void Navigate(const QUrl& address) override { m_view->Navigate(address); }
    void Back() override { m_view->Back(); }

private:
    std::unique_ptr<engine::View> m_view;
    QUrl m_dokument;
};

// Shown in place of the page when the engine's module is missing or broken:
// the window stays usable, its pages are not shown and nothing loads.
class UnavailableBrowser : public PreviewBrowser
{
public:
    UnavailableBrowser(QWidget* parent, const QString& reason)
        : PreviewBrowser(parent)
    {
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(
            QCoreApplication::translate("PreviewBrowser", "Nie można pokazać strony: nie wczytano przeglądarki (%1).")
                .arg(reason),
            this);
        label->setObjectName(QStringLiteral("unavailable"));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    // The handler is not asked, so Loaded() stays empty; the signal comes before Navigate returns,
    // so listeners must be connected first.
    void Navigate(const QUrl& address) override
    {
        Q_UNUSED(address);
        Q_EMIT loadFinished(false);
    }
    void Back() override {}
};

class RecordingBrowser : public PreviewBrowser
{
public:
    using PreviewBrowser::PreviewBrowser;
    void Navigate(const QUrl& address) override
    {
        if (Accept(address)) {
            m_history << address;
            Q_EMIT loadFinished(true);
        }
    }
    void Back() override
    {
        // The last entry is the current address, so a single entry leaves nowhere to go. With A
        // and B it drops B and reports a load, without asking the handler again.
        if (m_history.size() > 1) {
            m_history.removeLast();
            Q_EMIT loadFinished(true);
        }
    }

private:
    QList<QUrl> m_history;
};

} // namespace

PreviewBrowser* CreateWebEngineBrowser(QWidget* parent, BrowserKind kind)
{
    return CreateWebEngineBrowser(QCoreApplication::applicationDirPath(), parent, kind);
}

PreviewBrowser* CreateWebEngineBrowser(const QString& moduleFolder, QWidget* parent, BrowserKind kind)
{
    const Module module = LoadModule(moduleFolder);
    if (module.create) {
        auto* browser = new WebEngineBrowser(parent, kind, module.create);
        if (browser->Made())
            return browser;
        // Navigate and Back use the view unchecked, so a browser without one is never handed out.
        delete browser;
    }
    return new UnavailableBrowser(
        parent, module.create ? QCoreApplication::translate("PreviewBrowser", "widok nie powstał") : module.failure);
}

PreviewBrowser* CreateRecordingBrowser(QWidget* parent)
{
    return new RecordingBrowser(parent);
}

PreviewBrowser* CreateBrowser(QWidget* parent, const std::function<PreviewBrowser*(QWidget*)>& factory,
                              BrowserKind kind)
{
    // A factory wins even on the offscreen platform, and it is not told the kind.
    if (factory)
        return factory(parent);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return CreateRecordingBrowser(parent);
    return CreateWebEngineBrowser(parent, kind);
}
