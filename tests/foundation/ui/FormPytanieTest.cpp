#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "foundation/ui/FormPytanie.h"
#include "foundation/Messages.h"

namespace {

class FormPytanieTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        window.Odpowiedz = false;
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    void press(QWidget* target, Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    orma::MessageScriptScope script;
    TFormPytanie window;
};

} // namespace

TEST_F(FormPytanieTest, OpensWithItsCaptionButtonsAndTheFocusOnNie)
{
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(window.ButtonTak->text(), QStringLiteral("TAK"));
    EXPECT_EQ(window.ButtonNie->text(), QStringLiteral("NIE"));
    EXPECT_LT(window.ButtonTak->x(), window.ButtonNie->x());
    EXPECT_TRUE(window.ButtonNie->isDefault());
    EXPECT_EQ(window.focusWidget(), window.ButtonNie);
}

TEST_F(FormPytanieTest, HandlersAnswerAndClose)
{
    struct Case
    {
        const char* name;
        void (*act)(TFormPytanie&);
        bool answer;
        int result;
    };
    const Case cases[] = {
        {"TAK", [](TFormPytanie& w) { w.ButtonTakClick(); }, true, QDialog::Accepted},
        {"NIE", [](TFormPytanie& w) { w.ButtonNieClick(); }, false, QDialog::Rejected},
        {"click on TAK", [](TFormPytanie& w) { w.ButtonTak->click(); }, true, QDialog::Accepted},
        {"close button", [](TFormPytanie& w) { w.close(); }, false, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.Odpowiedz = false;
        window.show();
        c.act(window);
        EXPECT_EQ(window.Odpowiedz, c.answer);
        EXPECT_EQ(window.result(), c.result);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(FormPytanieTest, EnterAnswersNoUnlessTheFocusIsOnTak)
{
    press(window.focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(window.Odpowiedz);
    EXPECT_FALSE(window.isVisible());

    window.show();
    window.activateWindow();
    QApplication::processEvents();
    window.ButtonTak->setFocus();
    press(window.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(window.Odpowiedz);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FormPytanieTest, EscDoesNothing)
{
    press(window.focusWidget(), Qt::Key_Escape);
    press(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.Odpowiedz);
}

TEST_F(FormPytanieTest, ZapytajTakNieShowsTheTextAndReturnsTheAnswer)
{
    window.hide();
    orma::MessageScript::push(orma::Button::Yes);
    orma::MessageScript::push(orma::Button::No);
    const QString text = QStringLiteral("Czy chcesz usunąć <b>Kowalski</b>?");
    EXPECT_TRUE(window.ZapytajTakNie(text));
    EXPECT_FALSE(window.ZapytajTakNie(text));
    EXPECT_EQ(window.LabelTekstPytania->text(), text);
    // Record texts are not markup.
    EXPECT_EQ(window.LabelTekstPytania->textFormat(), Qt::PlainText);
    ASSERT_EQ(orma::MessageScript::records().size(), 2);
    EXPECT_EQ(orma::MessageScript::records()[0].text, text);
    EXPECT_EQ(orma::MessageScript::records()[0].caption, QStringLiteral("Ostrzeżenie"));
}
