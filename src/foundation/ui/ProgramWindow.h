#pragma once

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "foundation/Messages.h"
#include "foundation/ui/FormPosition.h"

// What every window of the program has, whatever its kind: a window derives
// from ProgramDialog, ProgramMainWindow or ProgramWidget and adds only its
// controls and logic.
//
// - Name: the window's object name is its class name without the leading
//   "T" (TFormKalendarz is "FormKalendarz"), the name its position is
//   remembered under. A name given by hand is kept.
// - Position: the window's rule (FormPosition) places it each time it is
//   shown; savePosition and restorePosition remember it.
// - Hooks: FormShow runs each time the window is shown, FormActivate when it
//   is shown and each time it becomes the active window again afterwards.
// - Keys: F7 opens the date calculator through the hook the program sets;
//   Escape closes the window unless it says it does not (setClosesOnEscape).
// - Message layer: a ProgramDialog run modally is answered from the message
//   script when one is active (see Messages.h), like every other prompt.
class ProgramWindow
{
public:
    using PositionRule = FormPosition::PositionRule;

    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    virtual void FormShow() {}
    virtual void FormActivate() {}

    PositionRule positionRule() const;
    void setPositionRule(PositionRule rule);
    // The window it was opened from; a window centred over its owner is
    // placed over this one (its parent's window when none is set).
    void setCaller(QWidget* caller) { m_caller = caller; }
    QWidget* caller() const;
    bool savePosition();
    bool restorePosition();

    bool closesOnEscape() const { return m_closesOnEscape; }
    void setClosesOnEscape(bool on) { m_closesOnEscape = on; }

    // Shows the date calculator for F7 pressed in the window `from`. The
    // program shell sets it; without it F7 is left to the window.
    using DateCalculator = std::function<void(QWidget* from)>;
    static void setDateCalculator(DateCalculator show);

    // The name a window of the class gets: "TFormX" gives "FormX".
    static QString windowName(const char* className);

protected:
    ProgramWindow(QWidget& self, bool closesOnEscape);
    virtual ~ProgramWindow() = default;

    // Called by the window kinds: before the toolkit has seen an event, and
    // after it for the events the window watches.
    void beforeEvent();
    static bool watches(const QEvent* event);
    void afterEvent(QEvent* event);
    // F7, and Escape when the window closes on it; true when consumed.
    bool programKey(QKeyEvent* event);
    // How Escape closes the window.
    virtual void closeOnEscape();

private:
    QWidget& m_self;
    QPointer<QWidget> m_caller;
    const QMetaObject* m_namedAfter = nullptr;
    QString m_givenName;
    bool m_closesOnEscape;
    // Set while the activation that follows a show is still to come: the
    // show has run FormActivate already.
    bool m_activatedByShow = false;
};

// One window kind (QDialog, QMainWindow, QWidget) with the shared part.
template <class Kind>
class ProgramWindowOf : public Kind, public ProgramWindow
{
public:
    ProgramWindowOf(QWidget* parent, Qt::WindowFlags flags, bool closesOnEscape)
        : Kind(parent, flags),
          ProgramWindow(*this, closesOnEscape)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        beforeEvent();
        if (!watches(event))
            return Kind::event(event);
        const bool handled = Kind::event(event);
        afterEvent(event);
        return handled;
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (!programKey(event))
            Kind::keyPressEvent(event);
    }
};

class ProgramDialog : public ProgramWindowOf<QDialog>
{
    Q_OBJECT

public:
    explicit ProgramDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Modal run; answered from the message script when it is active.
    int exec() override;

protected:
    // What the script sees of the window: the kind of prompt, its text
    // (the caption unless said otherwise) and its detail.
    virtual orma::MessageKind scriptKind() const { return orma::MessageKind::Dialog; }
    virtual QString scriptText() const { return windowTitle(); }
    virtual QString scriptDetail() const { return {}; }
    // How an answer of the script works on the window (an answer with its
    // own action never comes here): a confirming button accepts, any other
    // rejects.
    virtual void answerScript(const orma::MessageAnswer& answer);

    void keyPressEvent(QKeyEvent* event) override;
    void closeOnEscape() override;
};

class ProgramMainWindow : public ProgramWindowOf<QMainWindow>
{
    Q_OBJECT

public:
    // A main window does not close on Escape.
    explicit ProgramMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};

class ProgramWidget : public ProgramWindowOf<QWidget>
{
    Q_OBJECT

public:
    explicit ProgramWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);
};
