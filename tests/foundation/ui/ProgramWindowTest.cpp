/*
 * Checks what the program's windows share through their common base: naming, F7, Escape, the show
 * and activation hooks, remembered positions, placement and scripted answers. TFormProbe is a
 * minimal window that makes hook calls countable, and the helpers in the anonymous namespace send
 * keys and wait for activation. Some tests change state that outlives a window, such as the
 * calculator hook, the position keys in the registry and a global flag, and put it back at their
 * end. The windows are real widgets on the running platform, so several checks first let pending
 * events run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <functional>
#include <memory>

#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ui/FormAlert.h"
#include "foundation/ui/FormDataInsert.h"
#include "foundation/ui/FormKalendarz.h"
#include "foundation/ui/FormPosition.h"
#include "foundation/ui/FormPytanie.h"
#include "foundation/ui/FormSelectFamily.h"
#include "foundation/ui/FormSelectFont.h"
#include "foundation/ui/FormTekst.h"
#include "foundation/ui/FormWczytywanieDanych.h"
#include "foundation/ui/MessageWindows.h"
#include "foundation/ui/ProgramWindow.h"
#include "platform/Registry.h"

// A window of the program that counts its hooks.
class TFormProbe : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormProbe(QWidget* parent = nullptr)
        : ProgramDialog(parent)
    {
        Edit = new QLineEdit(this);
        resize(300, 200);
    }
    void FormShow() override { ++shows; }
    void FormActivate() override { ++activations; }

    QLineEdit* Edit = nullptr;
    int shows = 0;
    int activations = 0;
};

namespace {

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// x and y include the window frame while width and height leave it out, the same mix that move and
// resize take. That is why the rectangle can be compared directly with the values a test passed to
// those two.
QRect placeOf(const QWidget& w)
{
    return {w.x(), w.y(), w.width(), w.height()};
}

// Sends a key press to the widget as the keyboard would; true when it was taken.
bool press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    // sendEvent delivers the key before it returns, so the accepted flag can be read at once. A
    // key the target ignores goes on to its parents up to the window, which is how a press in an
    // edit reaches the dialog.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// Shows the window and waits until it is the active window. The offscreen
// platform does not always activate a window shown again, so a window still
// inactive is activated as the window system would.
void showActive(QWidget& w)
{
    w.show();
    w.activateWindow();
    QElapsedTimer waited;
    waited.start();
    // Waits at most about a second, in event slices of up to 50 ms, so a platform that sends no
    // activation cannot hang the test.
    while (!w.isActiveWindow() && waited.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!w.isActiveWindow())
        QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    // In a helper this ASSERT returns only from the helper; the test that called it runs on with
    // the failure recorded.
    ASSERT_TRUE(w.isActiveWindow());
}

// The calculator hook for a test's life: records where F7 came from.
class CalculatorHook
{
public:
    CalculatorHook()
    {
        // The hook keeps a pointer to this object, so the destructor must remove it and copying is
        // forbidden: the end of a copy would take the hook away from the object still using it.
        ProgramWindow::setDateCalculator([this](QWidget* from) { calls.append(from); });
    }
    ~CalculatorHook() { ProgramWindow::setDateCalculator({}); }
    CalculatorHook(const CalculatorHook&) = delete;
    CalculatorHook& operator=(const CalculatorHook&) = delete;

    QList<QWidget*> calls;
};

} // namespace

TEST(ProgramWindowTest, WindowsAreNamedAfterTheirClass)
{
    struct Case
    {
        std::function<QWidget*()> make;
        const char* name;
    };
    const Case cases[] = {
        {[] { return new TFormProbe; }, "FormProbe"},
        {[] { return new TFormPytanie; }, "FormPytanie"},
        {[] { return new TFormTekst; }, "FormTekst"},
        {[] { return new TFormKalendarz; }, "FormKalendarz"},
        {[] { return new TFormDataInsert; }, "FormDataInsert"},
        {[] { return new TFormWczytywanieDanych; }, "FormWczytywanieDanych"},
        {[] { return new TFormAlert; }, "FormAlert"},
        {[] { return new TFormSelectFamily; }, "FormSelectFamily"},
        {[] { return new TFormSelectFont; }, "FormSelectFont"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Named as soon as it is made, shown or not: positions are restored
        // into windows that were never shown.
        std::unique_ptr<QWidget> window(c.make());
        EXPECT_EQ(window->objectName(), QString::fromLatin1(c.name));
    }

    // A name given by hand is kept.
    TFormProbe named;
    // Set before the first show, so the test sees whether showing or hiding puts the class name
    // back.
    named.setObjectName(QStringLiteral("Sonda"));
    named.show();
    named.hide();
    EXPECT_EQ(named.objectName(), QStringLiteral("Sonda"));

    // The namespace and the leading T are dropped from a class name such as orma::TFormX, but
    // Tabela keeps its T, so a first letter T alone does not make it a prefix.
    EXPECT_EQ(ProgramWindow::windowName("orma::TFormX"), QStringLiteral("FormX"));
    EXPECT_EQ(ProgramWindow::windowName("Tabela"), QStringLiteral("Tabela"));
}

TEST(ProgramWindowTest, F7OpensTheCalculatorThroughTheHookFromEveryWindow)
{
    orma::MessageScriptScope script;
    TFormProbe probe;
    TFormPytanie pytanie;
    TFormKalendarz kalendarz;
    for (QWidget* w :
         {static_cast<QWidget*>(&probe), static_cast<QWidget*>(&pytanie), static_cast<QWidget*>(&kalendarz)})
        w->show();

    // Without the program's hook the key is left to the window.
    EXPECT_FALSE(press(probe.Edit, Qt::Key_F7));

    CalculatorHook hook;
    struct Case
    {
        const char* label;
        QWidget* target;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        bool taken;
        QWidget* from; // null: the calculator is not asked for
    };
    const Case cases[] = {
        {"in a dialog's edit", probe.Edit, Qt::NoModifier, false, true, &probe},
        {"on the TAK/NIE question", pytanie.ButtonNie, Qt::NoModifier, false, true, &pytanie},
        {"in the calculator itself", kalendarz.EditStart, Qt::NoModifier, false, true, &kalendarz},
        {"held down", probe.Edit, Qt::NoModifier, true, true, nullptr},
        {"with Shift", probe.Edit, Qt::ShiftModifier, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        hook.calls.clear();
        // A repeated press from holding the key is taken but asks for nothing, so holding F7 does
        // not call the calculator again and again; with Shift the key is left alone.
        EXPECT_EQ(press(c.target, Qt::Key_F7, c.modifiers, c.autoRepeat), c.taken);
        EXPECT_EQ(hook.calls, c.from ? QList<QWidget*>{c.from} : QList<QWidget*>{});
    }
}

TEST(ProgramWindowTest, EscapeClosesTheWindowsThatCloseOnIt)
{
    orma::MessageScriptScope script;
    struct Case
    {
        std::function<QWidget*()> make;
        const char* label;
        bool closes;
    };
    const Case cases[] = {
        {[] { return new TFormProbe; }, "a dialog", true},
        {[] { return new TFormDataInsert; }, "the date entry", true},
        {[] { return new TFormTekst; }, "the text prompt", true},
        {[] { return new TFormKalendarz; }, "the date calculator (no dialog)", true},
        {[] { return new TFormPytanie; }, "the TAK/NIE question", false},
        {[] { return new TFormWczytywanieDanych; }, "the loading window", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<QWidget> window(c.make());
        window->show();
        QApplication::processEvents();
        QWidget* target = window->focusWidget() ? window->focusWidget() : window.get();
        press(target, Qt::Key_Escape);
        EXPECT_EQ(window->isVisible(), !c.closes);
        // The date calculator is no QDialog, so the cast gives null and its result is not looked
        // at.
        if (auto* dialog = qobject_cast<QDialog*>(window.get()); dialog && c.closes) {
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
        }
    }

    // Closing on Escape is what cancelling does: the answer windows answer no.
    TFormTekst tekst;
    // Starts from true so that a false below is a change, not the starting value.
    tekst.Odpowiedz = true;
    tekst.show();
    press(tekst.AdvEdit1, Qt::Key_Escape);
    EXPECT_FALSE(tekst.Odpowiedz);
}

TEST(ProgramWindowTest, ShowAndActivationHooksRunOncePerShowing)
{
    TFormProbe probe;
    showActive(probe);
    QApplication::processEvents();
    // The activation that follows the show does not run the hook again.
    EXPECT_EQ(probe.shows, 1);
    EXPECT_EQ(probe.activations, 1);

    probe.show(); // already shown
    EXPECT_EQ(probe.shows, 1);

    // Coming back from another window activates it again; it is not shown anew.
    TFormProbe other;
    showActive(other);
    QApplication::setActiveWindow(&probe);
    QApplication::processEvents();
    EXPECT_EQ(probe.shows, 1);
    // Two activations for one showing: the first with the show, the second on the return from the
    // other window. Hiding and showing below adds one to each counter, giving 2 and 3.
    EXPECT_EQ(probe.activations, 2);

    probe.hide();
    showActive(probe);
    QApplication::processEvents();
    EXPECT_EQ(probe.shows, 2);
    EXPECT_EQ(probe.activations, 3);
}

TEST(ProgramWindowTest, PositionIsRememberedAndRestoredThroughTheBase)
{
    const bool mobile = gWersjaMobilna;
    gWersjaMobilna = false;
    // Clears positions saved earlier, so the values read back below come from this test's
    // savePosition. The key read there ends in the window's object name, FormProbe.
    Registry().DeleteKey(QStringLiteral("AppForm"));

    TFormProbe probe;
    probe.move(150, 160);
    probe.resize(300, 200);
    ASSERT_TRUE(probe.savePosition());
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("AppForm/FormProbe"), false));
    EXPECT_EQ(QRect(reg.ReadInteger(QStringLiteral("Left")), reg.ReadInteger(QStringLiteral("Top")),
                    reg.ReadInteger(QStringLiteral("Width")), reg.ReadInteger(QStringLiteral("Height"))),
              QRect(150, 160, 300, 200));
    reg.CloseKey();

    probe.move(400, 300);
    probe.resize(100, 100);
    ASSERT_TRUE(probe.restorePosition());
    EXPECT_EQ(placeOf(probe), QRect(150, 160, 300, 200));

    // A window centred by its rule is centred each time it is shown, until a
    // restored place takes over.
    TFormProbe centred;
    centred.setPositionRule(ProgramWindow::PositionRule::ScreenCenter);
    centred.move(5, 5);
    centred.show();
    QApplication::processEvents();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // One pixel of slack, since halving an odd width or height rounds.
    EXPECT_LE(std::abs(centred.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(centred.frameGeometry().center().y() - screen.center().y()), 1);
    centred.hide();
    ASSERT_TRUE(centred.savePosition());
    centred.move(200, 150);
    ASSERT_TRUE(centred.restorePosition());
    // restorePosition changes the rule from ScreenCenter to Designed. Without that the next show
    // would centre the window again, wherever the restored place was.
    EXPECT_EQ(centred.positionRule(), ProgramWindow::PositionRule::Designed);
    const QPoint restored = centred.pos();
    centred.show();
    QApplication::processEvents();
    EXPECT_EQ(centred.pos(), restored);

    Registry().DeleteKey(QStringLiteral("AppForm"));
    gWersjaMobilna = mobile;
}

TEST(ProgramWindowTest, TheCalculatorOpensOverItsCallerOnScreenAndBelowTheMenuBar)
{
    const QRect area = workArea();
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("&Plik"));
    main.setGeometry(area.left(), area.top(), area.width() / 2, area.height() / 3);
    main.show();
    QApplication::processEvents();
    const QWidget* bar = main.menuWidget();
    const QRect barPlace(bar->mapToGlobal(QPoint(0, 0)), bar->size());

    struct Case
    {
        const char* label;
        QRect caller; // where the window F7 came from stands
    };
    const Case cases[] = {
        {"a window in the middle", QRect(area.center() - QPoint(100, 60), QSize(200, 120))},
        {"a small window under the menu bar", QRect(area.topLeft() + QPoint(10, 40), QSize(120, 80))},
        {"a window at the right edge", QRect(area.right() - 150, area.bottom() - 100, 150, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both windows are locals with main as parent. They are declared after it and so destroyed
        // first, which takes them off its child list before main deletes its children; the
        // calculator in turn goes before the caller it was given.
        TFormProbe caller(&main);
        caller.setGeometry(c.caller);
        caller.show();
        QApplication::processEvents();

        TFormKalendarz kalendarz(&main);
        kalendarz.setCaller(&caller);
        kalendarz.show();
        QApplication::processEvents();
        const QRect place = kalendarz.frameGeometry();
        EXPECT_FALSE(place.intersects(barPlace));
        if (place.width() <= area.width()) {
            // Only the top row of pixels is tested, so a calculator taller than the screen may
            // still run off the bottom while its upper edge stays on screen. The lower edge is
            // checked on its own below, when the height fits.
            EXPECT_TRUE(area.contains(QRect(place.left(), place.top(), place.width(), 1)));
        }
        if (place.height() <= area.bottom() - barPlace.bottom()) {
            EXPECT_LE(place.bottom(), area.bottom());
        }
        // Centred over the caller where the screen and the menu bar leave room.
        const QRect room(area.left(), barPlace.bottom() + 1, area.width(), area.bottom() - barPlace.bottom());
        const QRect centred(caller.frameGeometry().center() - QPoint(place.width() / 2, place.height() / 2),
                            place.size());
        // The room runs from the row under the menu bar to the last row of the work area. A
        // QRect's bottom is its last row, so with a bar ending at 29 and an area ending at 599 the
        // height is 570, rows 30 to 599. Where the centred place does not fit, the checks above
        // are the ones that count.
        if (room.contains(centred)) {
            // The slack of 2 is the sum over both axes, one pixel of rounding on each.
            EXPECT_LE((place.center() - centred.center()).manhattanLength(), 2);
        }
    }
}

TEST(ProgramWindowTest, ScriptedRunsGoThroughTheWindowsOwnAnswer)
{
    orma::MessageScriptScope script;
    TFormProbe probe;
    probe.setWindowTitle(QStringLiteral("Sonda"));
    orma::MessageScript::push(orma::Button::Ok);
    orma::MessageScript::push(orma::Button::Cancel);
    // One queued answer is used by exec on the window itself and the next by execModal, so both
    // ways of running a window read the same queue.
    EXPECT_EQ(probe.exec(), QDialog::Accepted);
    EXPECT_EQ(orma::execModal(probe), QDialog::Rejected);
    ASSERT_EQ(orma::MessageScript::records().size(), 2);
    EXPECT_EQ(orma::MessageScript::records()[0].kind, orma::MessageKind::Dialog);
    EXPECT_EQ(orma::MessageScript::records()[0].caption, QStringLiteral("Sonda"));

    // execModal hands a program window's answer to the window: the date
    // entry types the answer's text into its box before "Zapisz".
    TFormDataInsert data;
    orma::MessageScript::push(orma::Button::Ok, QStringLiteral("12-03-1900"));
    EXPECT_EQ(orma::execModal(data), QDialog::Accepted);
    EXPECT_TRUE(data.Accepted);
    EXPECT_EQ(data.Edit4->text(), QStringLiteral("12-03-1900"));
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty()) << orma::MessageScript::failures().join('\n').toStdString();
}

#include "ProgramWindowTest.moc"
