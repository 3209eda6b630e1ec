#pragma once

#include <QList>
#include <QString>

#include <memory>

class QWidget;
class Registry;

// Remembers where the program's windows were. The desktop edition keeps each
// window's "Left", "Top", "Width" and "Height" under the registry key
// AppForm/<window name>; the portable edition keeps them in section [Ogolne]
// of one file per window, <configuration folder>FormPosition/<window name>.
// A window's name is its objectName(); names shorter than two characters are
// not remembered. The main window itself is never saved or restored here.
class FormPosition
{
public:
    // How a window is placed when it is shown: where it was put (Designed),
    // or centred on the screen, the desktop or over the window it was opened
    // from (its owner) by its own rule. Windows that centre themselves say so
    // with SetPositionRule; a window without a rule counts as Designed.
    enum class PositionRule { Designed, ScreenCenter, DesktopCenter, OwnerCenter };

    FormPosition();
    ~FormPosition();

    FormPosition(const FormPosition&) = delete;
    FormPosition& operator=(const FormPosition&) = delete;

    // Saves (restores) every window of the list except the main window, in
    // the list's order (the main window passes QApplication::topLevelWidgets()
    // and itself). The first error (an unwritable file, a missing or damaged
    // saved value) ends the run; the windows after it are left as they are.
    // False when the run ended on an error.
    bool SaveAll(const QList<QWidget*>& windows, const QWidget* mainWindow);
    bool RestoreAll(const QList<QWidget*>& windows, const QWidget* mainWindow);

    // One window (outside a run: a run of its own). False on an error.
    bool Save(QWidget* window);
    bool Restore(QWidget* window);

    static void SetPositionRule(QWidget* window, PositionRule rule);
    static PositionRule GetPositionRule(const QWidget* window);

    // Puts a window about to be shown where its rule says (a Designed one
    // stays). OwnerCenter centres it over owner, or on the screen without
    // one. A window placed so lies fully in the work area where it fits, and
    // never over the menu bar of a main window shown beneath it.
    static void PlaceByRule(QWidget* window, const QWidget* owner);

private:
    void beginRun();
    void endRun();
    bool saveOne(QWidget* window);
    bool restoreOne(QWidget* window);
    // Saving and restoring differ only in the step taken for each window.
    using Step = bool (FormPosition::*)(QWidget*);
    bool runAll(const QList<QWidget*>& windows, const QWidget* mainWindow, Step step);
    bool runOne(QWidget* window, Step step);

    // Open only during a save or restore run of the desktop edition.
    std::unique_ptr<Registry> m_registry;
    // Portable edition: the configuration folder followed by "FormPosition/".
    QString m_folder;
    bool m_inRun = false;
};

// The program-wide instance.
extern FormPosition gPolozenieOkien;
