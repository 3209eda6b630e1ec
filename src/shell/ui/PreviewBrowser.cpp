#include "shell/ui/PreviewBrowser.h"

#include <QGuiApplication>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

bool PreviewBrowser::Accept(const QUrl& address)
{
    const bool ok = m_handler ? m_handler(address) : false;
    if (ok)
        m_loaded << address;
    return ok;
}

namespace {

class GuardedPage : public QWebEnginePage
{
public:
    GuardedPage(std::function<bool(const QUrl&)> accept, BrowserKind kind, QObject* parent)
        : QWebEnginePage(parent),
          m_accept(std::move(accept))
    {
        const bool map = kind == BrowserKind::Map;
        QWebEngineSettings* s = settings();
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, map || kind == BrowserKind::Desktop);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, map);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        Q_UNUSED(type);
        if (!isMainFrame)
            return false; // the pages have no frames of their own
        return m_accept(url);
    }

    // Pages never open windows of their own.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    std::function<bool(const QUrl&)> m_accept;
};

class WebEngineBrowser : public PreviewBrowser
{
public:
    WebEngineBrowser(QWidget* parent, BrowserKind kind)
        : PreviewBrowser(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_view = new QWebEngineView(this);
        m_view->setPage(new GuardedPage([this](const QUrl& u) { return Accept(u); }, kind, m_view));
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        layout->addWidget(m_view);
        connect(m_view, &QWebEngineView::loadFinished, this, &PreviewBrowser::loadFinished);
        // The engine does not ask before moving to an anchor of the same
        // page; the handler hears of it when the address has changed.
        connect(m_view, &QWebEngineView::urlChanged, this, [this](const QUrl& u) {
            const QUrl dokument = u.adjusted(QUrl::RemoveFragment);
            if (u.hasFragment() && dokument == m_dokument.adjusted(QUrl::RemoveFragment) && u != m_dokument)
                Accept(u);
            m_dokument = u;
        });
    }
    void Navigate(const QUrl& address) override { m_view->setUrl(address); }
    void Back() override { m_view->back(); }
    QWebEngineView* View() const { return m_view; }

private:
    QWebEngineView* m_view;
    QUrl m_dokument;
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
    return new WebEngineBrowser(parent, kind);
}

PreviewBrowser* CreateRecordingBrowser(QWidget* parent)
{
    return new RecordingBrowser(parent);
}

PreviewBrowser* CreateBrowser(QWidget* parent, const std::function<PreviewBrowser*(QWidget*)>& factory,
                              BrowserKind kind)
{
    if (factory)
        return factory(parent);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return CreateRecordingBrowser(parent);
    return CreateWebEngineBrowser(parent, kind);
}
