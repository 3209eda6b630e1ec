#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;

// Everything the program tells or asks the user goes through here: plain
// message boxes, the "Uwaga" questions, the program's own "Ostrzeżenie"
// window and every other modal prompt. One hook sits in front of them all
// (MessageScript): while it is active nothing is shown; the text that would
// have been shown is recorded and the answer comes from a queue, so tests
// and any code run without a user never wait on a window.
namespace orma {

enum class MessageKind {
    Message,    // plain message box, OK only
    Error,      // plain message box with the error icon, OK only
    Question,   // message box with Yes/No/Cancel or Yes/No
    TakNie,     // the "Ostrzeżenie" window (TFormPytanie), TAK = Yes, NIE = No
    TextPrompt, // one-line text prompt (TFormTekst)
    ListPick,   // pick-from-list dialog (TFormSelectFamily)
    Alert,      // anniversary alert popup (TFormAlert)
    Dialog,     // any other modal window run through execModal()
};

// One answer of the script.
// - button: the button the user presses. Yes answers TAK, No answers NIE; for
//   windows Yes, Ok and Save are the confirming buttons, anything else cancels.
// - text: for the text prompt the text typed into the edit; for the list
//   dialog the names to tick, ";" between them (only these end up ticked);
//   for the alert "Raport" clicks the report link.
// - act: when set, works on the window in place of the user instead of the
//   button (set controls, call handlers, close it); the window's result is
//   what the action leaves.
struct MessageAnswer {
    QMessageBox::StandardButton button = QMessageBox::Cancel;
    std::optional<QString> text;
    std::function<void(QDialog&)> act;

    // Yes, Ok and Save confirm (TAK, "Zapisz", "Wybierz", the report link).
    bool confirms() const
    {
        return button == QMessageBox::Yes || button == QMessageBox::Ok || button == QMessageBox::Save;
    }
};

// What a prompt would have shown, as the script records it.
struct MessageRecord {
    MessageKind kind = MessageKind::Message;
    QString caption;
    QString text;
    QString detail; // the text prompt's value, the list dialog's entries (";" between them)
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    bool unexpected = false; // no answer was queued, or the queued one did not fit
};

// The prompt handed to the hook by the helpers and windows.
struct MessagePrompt {
    MessageKind kind = MessageKind::Message;
    QString caption;
    QString text;
    QString detail;
    // Buttons a message box offers; an answer with another button is a
    // script error. Empty for windows (any button is mapped by the window).
    QMessageBox::StandardButtons offered;
    // Returned when the queue is empty or the answer does not fit: the
    // answer that changes nothing (Cancel, No, NIE, closing the window).
    QMessageBox::StandardButton safeDefault = QMessageBox::Cancel;
};

class MessageScript
{
public:
    // In test mode every prompt is answered from the queue. Test mode is
    // also on by itself on the offscreen platform, where nobody could answer.
    static void setTestMode(bool on);
    static bool testMode();
    // True when prompts are answered from the script rather than shown:
    // test mode, or answers are queued.
    static bool isActive();

    static void push(QMessageBox::StandardButton button);
    static void push(QMessageBox::StandardButton button, const QString& text);
    static void push(MessageAnswer answer);
    static int pending();

    static const QList<MessageRecord>& records();
    // The recorded texts, in order.
    static QStringList texts();
    // One line per prompt that found no fitting answer.
    static QStringList failures();
    // Empties the queue, the records and the failures.
    static void reset();

    // The hook. nullopt: not scripted, show the real window. Otherwise the
    // prompt is recorded and the answer returned; plain messages (Message,
    // Error) are recorded without taking an answer. An empty queue or an
    // answer that does not fit is recorded as a failure, warned about, and
    // gives the prompt's safe default.
    static std::optional<MessageAnswer> intercept(const MessagePrompt& prompt);
};

// Test helper: test mode on and an empty script for the scope's life; the
// script is emptied and the previous mode restored at its end.
class MessageScriptScope
{
public:
    MessageScriptScope();
    ~MessageScriptScope();
    MessageScriptScope(const MessageScriptScope&) = delete;
    MessageScriptScope& operator=(const MessageScriptScope&) = delete;

private:
    bool m_previousMode;
};

// The caption of questions: "Uwaga" (text 49 of the text table when present).
QString questionCaption();

// Plain message box, OK only. An empty caption gives the program's title.
void showMessage(const QString& text, const QString& caption = {});
// The same with the error icon.
void showError(const QString& text, const QString& caption = {});

// Questions with Qt's standard buttons (captions from Qt's translation). An
// empty caption gives "Uwaga". The result is one of the offered buttons;
// closing the box gives Cancel (Yes/No/Cancel) or No (Yes/No).
QMessageBox::StandardButton askYesNoCancel(const QString& text, const QString& caption = {},
                                           QMessageBox::StandardButton defaultButton = QMessageBox::Yes,
                                           QMessageBox::Icon icon = QMessageBox::NoIcon);
QMessageBox::StandardButton askYesNo(const QString& text, const QString& caption = {},
                                     QMessageBox::StandardButton defaultButton = QMessageBox::Yes,
                                     QMessageBox::Icon icon = QMessageBox::NoIcon);

// The "Ostrzeżenie" window with TAK and NIE (NIE the default): true only
// after TAK. Uses the program's FormPytanie, or a window of its own before
// that exists.
bool askTakNie(const QString& text);

// Runs a modal window as exec() would, or answers it from the script.
int execModal(QDialog& dialog);

// For windows that answer the script in their own way (their exec()
// overrides): nullopt when not scripted; otherwise records the prompt, takes
// the answer and applies it: the answer's action when it has one, else
// apply(answer), else a confirming button accepts and any other rejects.
// Returns the window's result.
std::optional<int> runScripted(QDialog& dialog, MessageKind kind, const QString& text,
                               const std::function<void(const MessageAnswer&)>& apply = {},
                               const QString& detail = {});

} // namespace orma
