// The web engine module (ormawebengine.so beside the program): the engine's
// view for the browsers of PreviewBrowser.h, made when the program first
// shows a web page. Only this file includes the engine's headers.

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "shell/ui/PreviewBrowserEngine.h"

namespace {

using orma::webengine::Hooks;

// BrowserKind's values (PreviewBrowser.h).
constexpr int KindMap = 1;
constexpr int KindDesktop = 2;

class GuardedPage : public QWebEnginePage
{
public:
    GuardedPage(std::function<bool(const QUrl&)> accept, int kind, QObject* parent)
        : QWebEnginePage(parent),
          m_accept(std::move(accept))
    {
        const bool map = kind == KindMap;
        QWebEngineSettings* s = settings();
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, map || kind == KindDesktop);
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
        return m_accept && m_accept(url);
    }

    // Pages never open windows of their own.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

private:
    std::function<bool(const QUrl&)> m_accept;
};

class EngineView : public orma::webengine::View
{
public:
    EngineView(QWidget* parent, int kind, const Hooks& hooks)
    {
        m_view = new QWebEngineView(parent);
        m_view->setPage(new GuardedPage(hooks.accept, kind, m_view));
        m_view->setContextMenuPolicy(Qt::NoContextMenu);
        if (hooks.loadFinished)
            QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, hooks.loadFinished);
        if (hooks.urlChanged)
            QObject::connect(m_view, &QWebEngineView::urlChanged, m_view, hooks.urlChanged);
    }
    QWidget* Widget() const override { return m_view; }
    void Navigate(const QUrl& address) override { m_view->setUrl(address); }
    void Back() override { m_view->back(); }

private:
    QWebEngineView* m_view;
};

} // namespace

extern "C" Q_DECL_EXPORT int orma_web_engine_interface_version()
{
    return orma::webengine::InterfaceVersion;
}

extern "C" Q_DECL_EXPORT orma::webengine::View* orma_create_web_engine_view(QWidget* parent, int kind,
                                                                            const Hooks* hooks)
{
    // Linked at the start, the engine picks the OpenGL scene graph for its
    // views before the application is made; loaded later, it is picked here,
    // before the first of them.
    static const bool graphics = [] {
        const QSGRendererInterface::GraphicsApi api = QQuickWindow::graphicsApi();
        if (api != QSGRendererInterface::OpenGLRhi && api != QSGRendererInterface::VulkanRhi)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
        return true;
    }();
    Q_UNUSED(graphics);
    return new EngineView(parent, kind, hooks ? *hooks : Hooks{});
}
