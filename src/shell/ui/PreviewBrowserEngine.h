#pragma once

// What the program and its web engine module share. The module, a library
// beside the program, holds the embedded web engine and is loaded when the
// first window that shows a web page is made, so a run that shows none never
// maps the engine and the libraries it needs. Everything here is inline: the
// module needs none of the program's own code, only Qt's libraries.

#include <QUrl>
#include <QWidget>

#include <functional>

namespace orma::webengine {

// How the browser hears of the engine's view.
struct Hooks
{
    // Asked before every navigation of the page's main frame; true lets the
    // address load.
    std::function<bool(const QUrl& address)> accept;
    // The view's address changed (a link to an anchor does not ask first).
    std::function<void(const QUrl& address)> urlChanged;
    std::function<void(bool ok)> loadFinished;
};

// The engine's view of one browser. The widget is a child of the parent the
// view was made with and goes with it; the object itself belongs to the
// browser.
class View
{
public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() = default;
    virtual QWidget* Widget() const = 0;
    virtual void Navigate(const QUrl& address) = 0;
    virtual void Back() = 0;
};

// The module's one entry: the view of a browser of this kind (BrowserKind's
// value) for the parent, its hooks copied. Null when the engine cannot make
// one.
using CreateViewFunction = View* (*)(QWidget* parent, int kind, const Hooks* hooks);
inline constexpr char CreateViewSymbol[] = "orma_create_web_engine_view";
// The module's file name in the program folder.
inline constexpr char ModuleFileName[] = "ormawebengine.so";
// The version of this interface the module was built with: a module of
// another build is not used.
inline constexpr int InterfaceVersion = 1;
using InterfaceVersionFunction = int (*)();
inline constexpr char InterfaceVersionSymbol[] = "orma_web_engine_interface_version";

} // namespace orma::webengine
