#pragma once

// The browser of the preview panes: every navigation, typed or clicked, is
// first put to the link handler, which says whether the address loads.

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>

class PreviewBrowser : public QWidget
{
    Q_OBJECT

public:
    using Handler = std::function<bool(const QUrl& address)>;
    explicit PreviewBrowser(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

    void SetHandler(Handler handler) { m_handler = std::move(handler); }
    virtual void Navigate(const QUrl& address) = 0;
    virtual void Back() = 0;
    // The addresses the handler let load, in order.
    const QList<QUrl>& Loaded() const { return m_loaded; }

Q_SIGNALS:
    void loadFinished(bool ok);

protected:
    // Asks the handler; records the address when it may load.
    bool Accept(const QUrl& address);

private:
    Handler m_handler;
    QList<QUrl> m_loaded;
};

// What a browser shows: the preview panes' pages (JavaScript off, local
// pages may not reach remote addresses), the places map page, whose
// embedded map script runs and loads its map tiles from the web, or the
// desktop page, whose own local script runs and which reaches nothing
// remote.
enum class BrowserKind { Preview, Map, Desktop };
// The embedded web engine, from its module in the program folder, loaded on
// the first call (PreviewBrowserEngine.h). Navigations the page makes within
// itself (a link to an anchor) reach the handler as well. When the module
// cannot be loaded the browser says so in place of the page and loads
// nothing.
PreviewBrowser* CreateWebEngineBrowser(QWidget* parent, BrowserKind kind = BrowserKind::Preview);
// The same with the module looked for in this folder.
PreviewBrowser* CreateWebEngineBrowser(const QString& moduleFolder, QWidget* parent, BrowserKind kind);
// A browser that loads nothing: it asks the handler and keeps the history
// (the offscreen platform, where no engine can show a page).
PreviewBrowser* CreateRecordingBrowser(QWidget* parent);
// The browser a window shows: the factory's when one is set, the recording
// browser on the offscreen platform, else the web engine of the kind.
PreviewBrowser* CreateBrowser(QWidget* parent, const std::function<PreviewBrowser*(QWidget*)>& factory,
                              BrowserKind kind = BrowserKind::Preview);
