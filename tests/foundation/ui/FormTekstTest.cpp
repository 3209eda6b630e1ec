/*
 * Drives one live text-entry dialog through its buttons, its keys and its close action, and then
 * through the prompt call with scripted answers. The fixture holds a message script scope and the
 * window, so both last for one test. The first two tests show the window through open(), which
 * also resets the answer flag; the third pushes a button and a text before each Pytaj call and
 * reads the recorded prompt afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/ui/FormTekst.h"
#include "foundation/Messages.h"

namespace {

// Members are public because the lambdas in the case table reach them through a FormTekstTest
// reference, which protected access would not allow from the derived test class.
class FormTekstTest : public ::testing::Test
{
public:
    void open()
    {
        // One window serves several cases, so the true left by Zapisz is cleared here and cannot
        // be taken for the next case's answer.
        window.Odpowiedz = false;
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    void press(QWidget* target, Qt::Key key)
    {
        // sendEvent delivers before it returns and takes no ownership, so the event can live on
        // the stack and the effect can be checked at once.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    orma::MessageScriptScope script;
    TFormTekst window;
};

} // namespace

TEST_F(FormTekstTest, OpensWithTheFocusInTheEdit)
{
    open();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ostrzeżenie"));
    EXPECT_EQ(window.LabelCaption->text(), QStringLiteral("Tekst"));
    EXPECT_EQ(window.ButtonTak->text(), QStringLiteral("Zapisz"));
    EXPECT_EQ(window.ButtonNie->text(), QStringLiteral("Anuluj"));
    EXPECT_EQ(window.focusWidget(), window.AdvEdit1);
}

TEST_F(FormTekstTest, ButtonsAndKeysAnswerAndClose)
{
    struct Case
    {
        const char* name;
        void (*act)(FormTekstTest&);
        bool answer;
        int result;
    };
    const Case cases[] = {
        {"Zapisz", [](FormTekstTest& t) { t.window.ButtonTakClick(); }, true, QDialog::Accepted},
        {"Anuluj", [](FormTekstTest& t) { t.window.ButtonNieClick(); }, false, QDialog::Rejected},
        {"Enter in the edit", [](FormTekstTest& t) { t.press(t.window.AdvEdit1, Qt::Key_Return); }, true,
         QDialog::Accepted},
        {"Esc in the edit", [](FormTekstTest& t) { t.press(t.window.AdvEdit1, Qt::Key_Escape); }, false,
         QDialog::Rejected},
        {"Esc on the window", [](FormTekstTest& t) { t.press(&t.window, Qt::Key_Escape); }, false, QDialog::Rejected},
        {"close button", [](FormTekstTest& t) { t.window.close(); }, false, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        c.act(*this);
        EXPECT_EQ(window.Odpowiedz, c.answer);
        EXPECT_EQ(window.result(), c.result);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(FormTekstTest, PytajSetsThePromptAndAlwaysHandsTheTextBack)
{
    struct Case
    {
        orma::Button button;
        QString typed;
        bool result;
    };
    const Case cases[] = {
        {orma::Button::Save, QStringLiteral("Drzewo Nowaków"), true},
        // Cancelled: the edited text still comes back, with false.
        {orma::Button::Cancel, QStringLiteral("porzucone"), false},
    };
    for (const Case& c : cases) {
        orma::MessageScript::push(c.button, c.typed);
        // Set afresh in each pass because Pytaj overwrites it: this start text is found later in
        // record.detail, the typed text in value.
        QString value = QStringLiteral("Zestaw 1");
        EXPECT_EQ(window.Pytaj(QStringLiteral("Nowy zestaw"), QStringLiteral("Nazwa zestawu"), value), c.result);
        EXPECT_EQ(value, c.typed);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Nowy zestaw"));
        EXPECT_EQ(window.LabelCaption->text(), QStringLiteral("Nazwa zestawu"));
        const orma::MessageRecord& record = orma::MessageScript::records().last();
        EXPECT_EQ(record.kind, orma::MessageKind::TextPrompt);
        EXPECT_EQ(record.caption, QStringLiteral("Nowy zestaw"));
        EXPECT_EQ(record.text, QStringLiteral("Nazwa zestawu"));
        EXPECT_EQ(record.detail, QStringLiteral("Zestaw 1"));
    }
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}
