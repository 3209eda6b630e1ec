#include "foundation/ui/FormPosition.h"

#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>

FormPosition gPolozenieOkien;

namespace {

constexpr const char* kRuleProperty = "ormaPositionRule";
constexpr const char* kSection = "Ogolne";
constexpr const char* kLeft = "Left";
constexpr const char* kTop = "Top";
constexpr const char* kWidth = "Width";
constexpr const char* kHeight = "Height";

// Where a window stands and how large it is, as saved and restored.
struct Placement
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

Placement placementOf(const QWidget* w)
{
    return {w->x(), w->y(), w->width(), w->height()};
}

void apply(QWidget* w, const Placement& p)
{
    w->move(p.left, p.top);
    if (p.width != w->width() || p.height != w->height())
        w->resize(p.width, p.height);
}

QRect screenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

// The desktop without the task bar and other reserved areas.
QRect workArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool isSizeable(const QWidget* w)
{
    return w->minimumSize() != w->maximumSize() && !(w->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
}

// Only real windows are remembered: menus, tooltips and the like are not.
bool isRememberedWindow(const QWidget* w)
{
    if (!w || !w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

// Centred in the area: integer halves, each rounded toward zero, then
// subtracted, from the area's corner.
QPoint centredIn(const QRect& area, const QSize& size)
{
    return {area.x() + area.width() / 2 - size.width() / 2, area.y() + area.height() / 2 - size.height() / 2};
}

// The saved and restored places count from the screen's origin, whatever
// the area's own corner.
QPoint centredFromOrigin(const QRect& area, int width, int height)
{
    return centredIn(QRect(QPoint(0, 0), area.size()), QSize(width, height));
}

void centreOnWorkArea(Placement& p, const QRect& area)
{
    const QPoint c = centredFromOrigin(area, p.width, p.height);
    p.left = c.x();
    p.top = c.y();
}

// One edge of a place kept within the area's: a place larger than the area
// starts at its start.
int keptWithin(int start, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    return qBound(areaStart, start, areaStart + areaLength - length);
}

// The menu bars of the main windows shown on the desktop, in screen coordinates.
QList<QRect> menuBarsShown(const QWidget* except)
{
    QList<QRect> bars;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        const auto* main = qobject_cast<const QMainWindow*>(top);
        if (!main || main == except || !main->isVisible())
            continue;
        // menuWidget(), unlike menuBar(), never makes a bar that is not there.
        const QWidget* bar = main->menuWidget();
        if (bar && bar->isVisible())
            bars.append(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()));
    }
    return bars;
}

} // namespace

FormPosition::FormPosition() = default;
FormPosition::~FormPosition() = default;

void FormPosition::SetPositionRule(QWidget* window, PositionRule rule)
{
    if (window)
        window->setProperty(kRuleProperty, static_cast<int>(rule));
}

FormPosition::PositionRule FormPosition::GetPositionRule(const QWidget* window)
{
    if (!window)
        return PositionRule::Designed;
    const QVariant v = window->property(kRuleProperty);
    if (!v.isValid())
        return PositionRule::Designed;
    switch (v.toInt()) {
    case static_cast<int>(PositionRule::ScreenCenter):
        return PositionRule::ScreenCenter;
    case static_cast<int>(PositionRule::DesktopCenter):
        return PositionRule::DesktopCenter;
    case static_cast<int>(PositionRule::OwnerCenter):
        return PositionRule::OwnerCenter;
    default:
        return PositionRule::Designed;
    }
}

void FormPosition::PlaceByRule(QWidget* window, const QWidget* owner)
{
    if (!window)
        return;
    const PositionRule rule = GetPositionRule(window);
    if (rule == PositionRule::Designed)
        return;
    const QWidget* over = rule == PositionRule::OwnerCenter && owner ? owner->window() : nullptr;
    const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame is known once the window has been shown; before that it is
    // taken to be as wide as the owner's, which the same desktop draws, and a
    // move places the inside of the window, not its frame.
    const bool frameKnown = window->frameGeometry() != window->geometry();
    const QWidget* framed = frameKnown || !over ? window : over;
    const QMargins margins(framed->geometry().left() - framed->frameGeometry().left(),
                           framed->geometry().top() - framed->frameGeometry().top(),
                           framed->frameGeometry().right() - framed->geometry().right(),
                           framed->frameGeometry().bottom() - framed->geometry().bottom());
    const QSize frame = window->size().grownBy(margins);
    QRect place(QPoint(), frame);
    if (rule == PositionRule::DesktopCenter)
        place.moveTopLeft(centredIn(area, frame));
    else if (over)
        place.moveTopLeft(centredIn(over->frameGeometry(), frame));
    else
        place.moveTopLeft(centredIn(screen->geometry(), frame));

    place.moveLeft(keptWithin(place.left(), place.width(), area.left(), area.width()));
    place.moveTop(keptWithin(place.top(), place.height(), area.top(), area.height()));
    // Below a menu bar it would cover, shorter when the room there is less
    // than its height and it can shrink.
    for (const QRect& bar : menuBarsShown(window)) {
        if (!place.intersects(bar))
            continue;
        place.moveTop(bar.bottom() + 1);
        const int room = area.bottom() - place.top() + 1;
        if (place.height() > room)
            place.setHeight(qMax(room, frame.height() - window->height() + window->minimumHeight()));
    }
    window->move(frameKnown ? place.topLeft() : place.topLeft() + QPoint(margins.left(), margins.top()));
    if (place.height() != frame.height())
        window->resize(window->width(), window->height() - (frame.height() - place.height()));
}

void FormPosition::beginRun()
{
    m_inRun = true;
    m_registry.reset();
    m_folder.clear();
    if (gWersjaMobilna) {
        const QString config = IncludeTrailingSlash(NormalizePath(gConfigFolder));
        // Without a configuration folder the files would land in whatever
        // the current folder happens to be; m_folder stays empty and every
        // window then fails the run.
        if (!config.isEmpty())
            m_folder = config + QLatin1String("FormPosition/");
    } else {
        m_registry = std::make_unique<Registry>();
    }
}

void FormPosition::endRun()
{
    m_registry.reset();
    m_inRun = false;
}

bool FormPosition::SaveAll(const QList<QWidget*>& windows, const QWidget* mainWindow)
{
    return runAll(windows, mainWindow, &FormPosition::saveOne);
}

bool FormPosition::RestoreAll(const QList<QWidget*>& windows, const QWidget* mainWindow)
{
    return runAll(windows, mainWindow, &FormPosition::restoreOne);
}

bool FormPosition::Save(QWidget* window)
{
    return runOne(window, &FormPosition::saveOne);
}

bool FormPosition::Restore(QWidget* window)
{
    return runOne(window, &FormPosition::restoreOne);
}

bool FormPosition::runAll(const QList<QWidget*>& windows, const QWidget* mainWindow, Step step)
{
    beginRun();
    bool ok = true;
    for (QWidget* w : windows) {
        if (w == mainWindow || !isRememberedWindow(w))
            continue;
        if (!(this->*step)(w)) {
            ok = false;
            break;
        }
    }
    endRun();
    return ok;
}

bool FormPosition::runOne(QWidget* window, Step step)
{
    if (m_inRun)
        return (this->*step)(window);
    beginRun();
    const bool ok = (this->*step)(window);
    endRun();
    return ok;
}

bool FormPosition::saveOne(QWidget* w)
{
    if (!w)
        return true;
    const QString name = w->objectName();
    if (name.size() < 2)
        return true;

    Placement p = placementOf(w);
    // A window centred by its own rule is stored where that rule puts it, not
    // where it happens to stand.
    const PositionRule rule = GetPositionRule(w);
    if (rule == PositionRule::ScreenCenter || rule == PositionRule::DesktopCenter) {
        const QPoint c = centredFromOrigin(screenGeometry(), p.width, p.height);
        p.left = c.x();
        p.top = c.y();
    }

    if (m_registry) {
        if (!m_registry->OpenKey(QLatin1String("AppForm/") + name, true))
            return true; // a key that cannot be opened is skipped
        m_registry->WriteInteger(QLatin1String(kLeft), p.left);
        m_registry->WriteInteger(QLatin1String(kTop), p.top);
        m_registry->WriteInteger(QLatin1String(kWidth), p.width);
        m_registry->WriteInteger(QLatin1String(kHeight), p.height);
        // It keeps this place for the rest of the run.
        SetPositionRule(w, PositionRule::Designed);
        m_registry->CloseKey();
        return m_registry->Flush();
    }

    if (m_folder.isEmpty())
        return false;
    IniFile ini(m_folder + name);
    const QString section = QLatin1String(kSection);
    ini.WriteInteger(section, QLatin1String(kLeft), p.left);
    ini.WriteInteger(section, QLatin1String(kTop), p.top);
    ini.WriteInteger(section, QLatin1String(kWidth), p.width);
    ini.WriteInteger(section, QLatin1String(kHeight), p.height);
    return ini.UpdateFile();
}

bool FormPosition::restoreOne(QWidget* w)
{
    if (!w)
        return true;
    const QString name = w->objectName();
    if (name.size() < 2)
        return true;

    const QRect area = workArea();
    const bool sizeable = isSizeable(w);
    Placement p = placementOf(w);

    if (m_registry) {
        if (!m_registry->OpenKey(QLatin1String("AppForm/") + name, false)) {
            // Never saved: centred on the work area.
            centreOnWorkArea(p, area);
            apply(w, p);
            SetPositionRule(w, PositionRule::Designed);
            return true;
        }
        // A missing or damaged value ends the run, before anything of this
        // window has changed.
        bool ok = false;
        const int left = m_registry->ReadInteger(QLatin1String(kLeft), 0, &ok);
        if (!ok)
            return false;
        const int top = m_registry->ReadInteger(QLatin1String(kTop), 0, &ok);
        if (!ok)
            return false;
        int width = p.width;
        int height = p.height;
        if (sizeable) {
            width = m_registry->ReadInteger(QLatin1String(kWidth), 0, &ok);
            if (!ok)
                return false;
            height = m_registry->ReadInteger(QLatin1String(kHeight), 0, &ok);
            if (!ok)
                return false;
        }
        m_registry->CloseKey();
        p = {left, top, width, height};
    } else {
        if (m_folder.isEmpty())
            return false;
        // A missing file or key leaves the window's own value.
        const IniFile ini(m_folder + name);
        const QString section = QLatin1String(kSection);
        p.left = ini.ReadInteger(section, QLatin1String(kLeft), p.left);
        p.top = ini.ReadInteger(section, QLatin1String(kTop), p.top);
        if (sizeable) {
            p.width = ini.ReadInteger(section, QLatin1String(kWidth), p.width);
            p.height = ini.ReadInteger(section, QLatin1String(kHeight), p.height);
        }
    }

    // A place that was fine on another screen may not be on this one: a window
    // too near the corner or mostly off the work area is centred, one larger
    // than the work area is cut to it.
    const bool centre =
        p.left < 100 || p.top < 100 || p.left + p.width / 5 > area.width() || p.top + p.height / 5 > area.height();
    if (p.width > area.width()) {
        p.width = area.width();
        p.left = 0;
    }
    if (p.height > area.height()) {
        p.height = area.height();
        p.top = 0;
    }
    if (centre)
        centreOnWorkArea(p, area);
    apply(w, p);
    SetPositionRule(w, PositionRule::Designed);
    return true;
}
