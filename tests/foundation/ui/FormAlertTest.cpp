/*
 * Checks where an alert window appears, how it slides into view, and which flag and dialog result
 * each way of closing it leaves behind. The fixture shows its window before a test body runs, so
 * the tests begin with an open window whose timers are started. To avoid real waiting, the tests
 * call the timer slot themselves or shorten the wait. The last test instead hides the window and
 * runs it through exec(), with the answers queued beforehand in orma::MessageScript.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "foundation/ui/FormAlert.h"
#include "foundation/Messages.h"

namespace {

class FormAlertTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Must be true here: with false, closing schedules the window for deletion, but this one
        // is a member of the fixture and not a heap object.
        window.Modalny = true;
        window.show();
    }

    static QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Uses y + height because QRect::bottom() is one less: an area at y 0 and 1040 high gives 1040
    // here, the first row below it, not 1039.
    static int workBottom() { return workArea().y() + workArea().height(); }

    // Sends both halves of a click straight to the widget, so no event loop is needed. The release
    // reports no held buttons, as a real one does.
    static void click(QWidget* target)
    {
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }

    // Declared before the window, so it is destroyed after it.
    orma::MessageScriptScope script;
    TFormAlert window;
};

} // namespace

TEST_F(FormAlertTest, OpensBelowTheWorkAreaAtItsRightEdge)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Komunikat"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.size(), QSize(366, 85));
    EXPECT_EQ(window.x(), workArea().x() + workArea().width() - 366);
    EXPECT_EQ(window.y(), workBottom());
    EXPECT_EQ(window.workAreaBottom(), workBottom());
    EXPECT_FALSE(window.PokazRaport);
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_TRUE(window.Timer2->isActive());
    EXPECT_EQ(window.Timer1->interval(), 5);
    EXPECT_EQ(window.Timer2->interval(), 20000);
    EXPECT_TRUE(window.HTMLStaticText1->text().contains(
        QStringLiteral("<A href=\"Raport\">kliknij, aby zobaczyć szczegóły</A>")));
}

TEST_F(FormAlertTest, SlidesUpTwoPixelsATickAndStopsWhenFullyShown)
{
    // 85 pixels high: shown after 43 ticks, the last one clamped.
    for (int tick = 1; tick <= 42; ++tick)
        window.Timer1Timer();
    // 42 steps of 2 make 84, one pixel short. A full 43rd step would overshoot to 86, so the
    // window has to stop at 85 and end its timer there.
    EXPECT_EQ(window.y(), workBottom() - 84);
    EXPECT_TRUE(window.Timer1->isActive());
    window.Timer1Timer();
    EXPECT_EQ(window.y(), workBottom() - 85);
    EXPECT_FALSE(window.Timer1->isActive());
}

TEST_F(FormAlertTest, ClicksCloseItWithTheRightResult)
{
    struct Case
    {
        const char* name;
        void (*act)(TFormAlert&);
        bool report;
        int result;
    };
    const Case cases[] = {
        {"report link", [](TFormAlert& w) { Q_EMIT w.HTMLStaticText1->linkActivated(QStringLiteral("Raport")); }, true,
         QDialog::Accepted},
        {"close picture", [](TFormAlert& w) { click(w.Image1); }, false, QDialog::Accepted},
        {"left picture", [](TFormAlert& w) { click(w.Image2); }, false, QDialog::Accepted},
        {"close timer", [](TFormAlert& w) { w.Zamknij(); }, false, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One window serves all the cases, so the report flag set by the link in the first case
        // must be false again after the second.
        window.show();
        c.act(window);
        EXPECT_EQ(window.PokazRaport, c.report);
        EXPECT_EQ(window.result(), c.result);
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(window.Timer1->isActive());
    }
}

TEST_F(FormAlertTest, OtherAnchorsDoNothing)
{
    window.HTMLStaticText1AnchorClick(QStringLiteral("Inne"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.PokazRaport);
}

TEST_F(FormAlertTest, ClosesItselfWhenTheCloseTimerRunsOut)
{
    window.Timer2->start(0); // the 20 s wait, shortened
    // Bounds the loop: if the window stays open, the test fails after 5 seconds instead of
    // hanging.
    const QDeadlineTimer guard(5000);
    while (window.isVisible() && !guard.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.PokazRaport);
}

TEST_F(FormAlertTest, AWindowThatIsNotModalFreesItselfAndLeavesTheGlobalEmpty)
{
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal);
        QPointer<TFormAlert> alert = new TFormAlert;
        FormAlert = alert;
        alert->Modalny = modal;
        alert->show();
        alert->Zamknij();
        // Objects given to deleteLater() go when control returns to an event loop. None runs here,
        // so the pending deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(alert.isNull(), !modal);
        EXPECT_EQ(FormAlert == nullptr, !modal);
        // In the modal case the alert is still alive and is freed here, which must empty the
        // global too. Otherwise the QPointer is already null and the delete does nothing.
        delete alert.data();
        EXPECT_EQ(FormAlert, nullptr);
    }
}

TEST_F(FormAlertTest, ModalDisplayIsAnsweredFromTheScript)
{
    window.hide();
    struct Case
    {
        orma::Button button;
        QString text;
        bool report;
        int result;
    };
    const Case cases[] = {
        {orma::Button::Ok, QStringLiteral("Raport"), true, QDialog::Accepted},
        {orma::Button::Ok, QString(), false, QDialog::Accepted},
        {orma::Button::Cancel, QString(), false, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        // The answer has to be queued first, because exec() returns only once the dialog is
        // finished. Ok with the text "Raport" counts as following the link.
        orma::MessageScript::push(c.button, c.text);
        EXPECT_EQ(window.exec(), c.result);
        EXPECT_EQ(window.PokazRaport, c.report);
    }
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
    EXPECT_EQ(orma::MessageScript::records().last().kind, orma::MessageKind::Alert);
}
