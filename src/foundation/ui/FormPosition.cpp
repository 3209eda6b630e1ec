#include "foundation/ui/FormPosition.h"

#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

#include <QGuiApplication>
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
struct Placement {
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

// Integer halves: each half rounded toward zero, then subtracted.
void centreOnWorkArea(Placement& p, const QRect& area)
{
    p.left = area.width() / 2 - p.width / 2;
    p.top = area.height() / 2 - p.height / 2;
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
    default:
        return PositionRule::Designed;
    }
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
        const QRect screen = screenGeometry();
        p.left = screen.width() / 2 - p.width / 2;
        p.top = screen.height() / 2 - p.height / 2;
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
    const bool centre = p.left < 100 || p.top < 100 || p.left + p.width / 5 > area.width()
        || p.top + p.height / 5 > area.height();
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
