#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QDialog;

// Everything the program tells or asks the user goes through here: plain
// messages, the "Uwaga" questions, the program's own "Ostrzeżenie" window,
// text prompts, picks from a list and progress of long work. The logic asks
// through these functions only; how the question reaches a person is the
// business of the installed UserInteraction (the windows library installs the
// real windows; without one, nothing is shown and every question gets the
// answer that changes nothing). One hook sits in front of them all
// (MessageScript): while it is active nothing is shown; the text that would
// have been shown is recorded and the answer comes from a queue, so tests
// and any code run without a user never wait on a window.
namespace orma {

// The buttons of a question. The values are those of the widget toolkit's
// standard buttons, so the windows library hands them over unchanged.
enum class Button : unsigned {
    NoButton = 0x00000000,
    Ok = 0x00000400,
    Save = 0x00000800,
    Yes = 0x00004000,
    No = 0x00010000,
    Abort = 0x00040000,
    Retry = 0x00080000,
    Ignore = 0x00100000,
    Close = 0x00200000,
    Cancel = 0x00400000,
};
using Buttons = QFlags<Button>;
Q_DECLARE_OPERATORS_FOR_FLAGS(Buttons)

enum class MessageIcon { NoIcon, Information, Warning, Critical, Question };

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
struct MessageAnswer
{
    Button button = Button::Cancel;
    std::optional<QString> text;
    std::function<void(QDialog&)> act;

    // Yes, Ok and Save confirm (TAK, "Zapisz", "Wybierz", the report link).
    bool confirms() const { return button == Button::Yes || button == Button::Ok || button == Button::Save; }
};

// What a prompt would have shown, as the script records it.
struct MessageRecord
{
    MessageKind kind = MessageKind::Message;
    QString caption;
    QString text;
    QString detail; // the text prompt's value, the list dialog's entries (";" between them)
    Button answer = Button::NoButton;
    bool unexpected = false; // no answer was queued, or the queued one did not fit
};

// One prompt as the helpers hand it to the script and to the installed
// interaction.
struct MessagePrompt
{
    MessageKind kind = MessageKind::Message;
    QString caption;
    QString text;
    QString detail;
    // Buttons a message box offers; an answer with another button is a
    // script error. Empty for windows (any button is mapped by the window).
    Buttons offered;
    // Returned when the queue is empty or the answer does not fit: the
    // answer that changes nothing (Cancel, No, NIE, closing the window).
    Button safeDefault = Button::Cancel;
    Button defaultButton = Button::NoButton;
    MessageIcon icon = MessageIcon::NoIcon;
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

    static void push(Button button);
    static void push(Button button, const QString& text);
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

// Progress of reading a data file: one bar per record family (codes 1..9)
// and a line naming the phase of the work after reading (codes 20..24, 30).
class LoadProgress
{
public:
    virtual ~LoadProgress() = default;
    virtual void ResetPostep() = 0;
    virtual void PokazPostep(int code, int index, int value) = 0;
};

// Progress of any other long work, with a stop request. The work asks
// stopRequested() between its steps and stops there when it is true.
class Progress
{
public:
    virtual ~Progress() = default;
    virtual void setText(const QString& text) = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual void setValue(int value) = 0;
    virtual bool stopRequested() const = 0;
};

// How prompts reach a person. Only asked when the script is not active.
class UserInteraction
{
public:
    virtual ~UserInteraction() = default;
    // Message and Error prompts.
    virtual void message(const MessagePrompt& prompt) = 0;
    // A Question prompt; one of prompt.offered (prompt.safeDefault when closed).
    virtual Button question(const MessagePrompt& prompt) = 0;
    // The "Ostrzeżenie" window: true only after TAK.
    virtual bool askTakNie(const QString& text) = 0;
    // One-line text prompt; false when cancelled (value unchanged then).
    virtual bool askText(const QString& caption, const QString& label, QString& value) = 0;
    // Pick any of the entries; `ticked` holds the entries ticked at the start
    // and those ticked at the end. False when cancelled.
    virtual bool pickFromList(const QString& caption, const QStringList& entries, QStringList& ticked) = 0;
    // The loading window of a data file: shown (created when missing) and reset.
    virtual LoadProgress* openLoadProgress() = 0;
    // Closes and frees the loading window, if one is open.
    virtual void closeLoadProgress() = 0;
    // A progress window for long work until the returned object is destroyed.
    virtual std::unique_ptr<Progress> beginProgress(const QString& caption, int maximum) = 0;
};

// Installs the interaction (not owned; null puts back the one without a
// person: nothing shown, safe answers). The windows library installs its own at
// start; tests may install a recording one.
void setUserInteraction(UserInteraction* interaction);
UserInteraction& userInteraction();

// The caption of questions: "Uwaga" (text 49 of the text table when present).
QString questionCaption();

// Plain message, OK only. An empty caption gives the program's title.
void showMessage(const QString& text, const QString& caption = {});
// The same with the error icon.
void showError(const QString& text, const QString& caption = {});

// Questions with the standard buttons (captions in the interface language).
// An empty caption gives "Uwaga". The result is one of the offered buttons;
// closing the box gives Cancel (Yes/No/Cancel) or No (Yes/No).
Button askYesNoCancel(const QString& text, const QString& caption = {}, Button defaultButton = Button::Yes,
                      MessageIcon icon = MessageIcon::NoIcon);
Button askYesNo(const QString& text, const QString& caption = {}, Button defaultButton = Button::Yes,
                MessageIcon icon = MessageIcon::NoIcon);

// The "Ostrzeżenie" window with TAK and NIE (NIE the default): true only
// after TAK.
bool askTakNie(const QString& text);

// One-line text prompt: true with the typed text in value, false when cancelled.
bool askText(const QString& caption, const QString& label, QString& value);

// Pick from a list of entries; see UserInteraction::pickFromList.
bool pickFromList(const QString& caption, const QStringList& entries, QStringList& ticked);

// The loading window of a data file (null when no window can be shown), and
// its closing.
LoadProgress* openLoadProgress();
void closeLoadProgress();

// Progress with a stop request for long work; never null (without a window
// it only remembers the stop request, which nothing sets).
std::unique_ptr<Progress> beginProgress(const QString& caption, int maximum);

} // namespace orma
