/*
 * Checks the scripted mode of the message windows, in which queued answers stand in for a user. A
 * test pushes answers, calls the ask, show or execModal functions, and then reads what
 * MessageScript kept: pending answers, records and failures. That state is reached through static
 * calls and so is shared between tests, which is why a MessageScriptScope surrounds them. Pushes
 * must come before the question they are meant for, since a question that meets an empty queue
 * gets the refusing answer and counts as a failure.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include <functional>

#include "foundation/ui/FormPytanie.h"
#include "foundation/ui/FormSelectFamily.h"
#include "foundation/ui/FormTekst.h"
#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"

using orma::MessageKind;
using orma::MessageScript;

namespace {

class MessagesTest : public ::testing::Test
{
protected:
    orma::MessageScriptScope script;
};

} // namespace

TEST_F(MessagesTest, QueuedAnswersComeBackInOrderAndTextsAreRecorded)
{
    MessageScript::push(orma::Button::No);
    MessageScript::push(orma::Button::Yes);
    MessageScript::push(orma::Button::Cancel);
    MessageScript::push(orma::Button::Yes); // TAK

    EXPECT_EQ(orma::askYesNoCancel(QStringLiteral("Czy zapisać dane?")), orma::Button::No);
    // Plain messages are recorded but take no answer from the queue.
    orma::showMessage(QStringLiteral("Zapisano."));
    EXPECT_EQ(orma::askYesNo(QStringLiteral("Czy skopiować plik?"), QStringLiteral("Pliki")), orma::Button::Yes);
    orma::showError(QStringLiteral("Brak pliku <b>x</b>"), QStringLiteral("Błąd"));
    EXPECT_EQ(orma::askYesNoCancel(QStringLiteral("Czy zamknąć program?")), orma::Button::Cancel);
    EXPECT_TRUE(orma::askTakNie(QStringLiteral("Czy chcesz usunąć wybraną pozycję?")));

    // Four answers went in and four questions were asked, so nothing is left. Had one of the two
    // plain messages taken an answer, the last question would have met an empty queue and shown up
    // in failures.
    EXPECT_EQ(MessageScript::pending(), 0);
    EXPECT_TRUE(MessageScript::failures().isEmpty());
    EXPECT_EQ(MessageScript::texts(),
              (QStringList{"Czy zapisać dane?", "Zapisano.", "Czy skopiować plik?", "Brak pliku <b>x</b>",
                           "Czy zamknąć program?", "Czy chcesz usunąć wybraną pozycję?"}));

    const auto& records = MessageScript::records();
    // A hard stop, because the loop below runs over records and indexes expected with the same
    // number; a seventh record would read past the six entries.
    ASSERT_EQ(records.size(), 6);
    struct Expected
    {
        MessageKind kind;
        QString caption;
        orma::Button answer;
    };
    // Questions asked without a caption get Uwaga, the TAK/NIE one Ostrzeżenie and the plain
    // message the application's display name; a caption passed in is kept. The two messages record
    // Ok although no answer was queued for them.
    const Expected expected[] = {
        {MessageKind::Question, QStringLiteral("Uwaga"), orma::Button::No},
        {MessageKind::Message, QGuiApplication::applicationDisplayName(), orma::Button::Ok},
        {MessageKind::Question, QStringLiteral("Pliki"), orma::Button::Yes},
        {MessageKind::Error, QStringLiteral("Błąd"), orma::Button::Ok},
        {MessageKind::Question, QStringLiteral("Uwaga"), orma::Button::Cancel},
        {MessageKind::TakNie, QStringLiteral("Ostrzeżenie"), orma::Button::Yes},
    };
    for (int i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].kind, expected[i].kind);
        EXPECT_EQ(records[i].caption, expected[i].caption);
        EXPECT_EQ(records[i].answer, expected[i].answer);
        EXPECT_FALSE(records[i].unexpected);
    }
}

TEST_F(MessagesTest, EmptyQueueGivesTheSafeAnswerAndARecordedFailure)
{
    struct Case
    {
        const char* name;
        std::function<bool()> run; // true when the safe answer came back
    };
    const Case cases[] = {
        {"Yes/No/Cancel gives Cancel",
         [] { return orma::askYesNoCancel(QStringLiteral("q1")) == orma::Button::Cancel; }},
        {"Yes/No gives No", [] { return orma::askYesNo(QStringLiteral("q2")) == orma::Button::No; }},
        {"TAK/NIE gives NIE", [] { return !orma::askTakNie(QStringLiteral("q3")); }},
        {"text prompt gives false and the value unchanged",
         [] {
             TFormTekst prompt;
             QString value = QStringLiteral("stary");
             return !prompt.Pytaj(QStringLiteral("q4"), QStringLiteral("Nazwa"), value) &&
                    value == QStringLiteral("stary");
         }},
        {"list dialog gives Cancel",
         [] {
             TFormSelectFamily dialog;
             const QStringList names{QStringLiteral("Nowak")};
             dialog.WybierzZListy(&names, QStringLiteral("Nowak"));
             return dialog.exec() == QDialog::Rejected && dialog.Wynik.isEmpty();
         }},
        {"any window is rejected",
         [] {
             QDialog dialog;
             dialog.setWindowTitle(QStringLiteral("q6"));
             return orma::execModal(dialog) == QDialog::Rejected;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Failures pile up across the cases within the one scope, so a case is measured by the
        // difference: the third goes from 2 to 3.
        const int before = MessageScript::failures().size();
        EXPECT_TRUE(c.run());
        EXPECT_EQ(MessageScript::failures().size(), before + 1);
        ASSERT_FALSE(MessageScript::records().isEmpty());
        EXPECT_TRUE(MessageScript::records().last().unexpected);
    }
    EXPECT_TRUE(MessageScript::failures().first().contains(QStringLiteral("q1")));
}

TEST_F(MessagesTest, AnswerWithAButtonTheQuestionLacksIsAFailure)
{
    // A yes/no question has no Cancel button, so the queued Cancel is turned down and the answer
    // falls back to No, the same one an empty queue gives.
    MessageScript::push(orma::Button::Cancel);
    EXPECT_EQ(orma::askYesNo(QStringLiteral("Czy skopiować?")), orma::Button::No);
    ASSERT_EQ(MessageScript::failures().size(), 1);
    EXPECT_TRUE(MessageScript::records().last().unexpected);
}

TEST_F(MessagesTest, OffscreenRunsAreAlwaysScripted)
{
    // Asking to leave test mode is expected to have no effect here: testMode still reports true
    // straight afterwards.
    MessageScript::setTestMode(false);
    EXPECT_TRUE(MessageScript::testMode());
    EXPECT_TRUE(MessageScript::isActive());
}

TEST_F(MessagesTest, AnAnswerCanActOnAnyWindow)
{
    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    orma::MessageAnswer answer;
    // The action gets the window being run and ends it itself with accept; edit is captured as a
    // pointer, which stays valid as the dialog that owns it outlives both calls.
    answer.act = [edit](QDialog& window) {
        edit->setText(QStringLiteral("wpisane"));
        window.accept();
    };
    MessageScript::push(answer);
    MessageScript::push(orma::Button::Ok);

    EXPECT_EQ(orma::execModal(dialog), QDialog::Accepted);
    EXPECT_EQ(edit->text(), QStringLiteral("wpisane"));
    EXPECT_EQ(orma::execModal(dialog), QDialog::Accepted);
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}

TEST_F(MessagesTest, TakNieUsesTheProgramsWindowWhenThereIsOne)
{
    TFormPytanie window;
    // FormPytanie is a global pointer, aimed here at a local window. It goes back to null before
    // that window is destroyed, or a later question would reach a dead object; the EXPECT checks
    // in between do not return early, so the reset is reached.
    FormPytanie = &window;
    MessageScript::push(orma::Button::No);
    EXPECT_FALSE(orma::askTakNie(QStringLiteral("Usunąć?")));
    EXPECT_EQ(window.LabelTekstPytania->text(), QStringLiteral("Usunąć?"));
    FormPytanie = nullptr;
}

TEST(MessageScriptScope, LeavesNothingBehind)
{
    {
        orma::MessageScriptScope scope;
        MessageScript::push(orma::Button::Yes);
        orma::showMessage(QStringLiteral("x"));
        orma::askYesNo(QStringLiteral("takes the queued Yes"));
        // Leaves something to clear: by the end of the block there are three records and one
        // failure, and the queued Yes has been used up.
        orma::askYesNo(QStringLiteral("finds the queue empty"));
    }
    EXPECT_EQ(MessageScript::pending(), 0);
    EXPECT_TRUE(MessageScript::records().isEmpty());
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}
