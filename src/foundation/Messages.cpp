#include "foundation/Messages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>

#include <deque>

#include "foundation/GenTeksty.h"

namespace orma {

namespace {

// Answers leave the queue from the front as questions come, while records and failures only grow
// until reset().
struct ScriptState
{
    bool testMode = false;
    std::deque<MessageAnswer> queue;
    QList<MessageRecord> records;
    QStringList failures;
};

// Built on first use, so it is ready even when called while other static objects are being
// initialised.
ScriptState& script()
{
    static ScriptState state;
    return state;
}

// Wording for the failure line in intercept(). The switch has no default, so a compiler can warn
// when a new kind is left out.
QString kindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Message:
        return QStringLiteral("message");
    case MessageKind::Error:
        return QStringLiteral("error message");
    case MessageKind::Question:
        return QStringLiteral("question");
    case MessageKind::TakNie:
        return QStringLiteral("TAK/NIE question");
    case MessageKind::TextPrompt:
        return QStringLiteral("text prompt");
    case MessageKind::ListPick:
        return QStringLiteral("list dialog");
    case MessageKind::Alert:
        return QStringLiteral("alert");
    case MessageKind::Dialog:
        return QStringLiteral("window");
    }
    return {};
}

// Prompts of windows answered without a window: from the script when it is
// active, else with the answer that changes nothing.
bool scriptedTakNie(const QString& text)
{
    MessagePrompt prompt;
    prompt.kind = MessageKind::TakNie;
    prompt.caption = QCoreApplication::translate("Messages", "Ostrzeżenie");
    prompt.text = text;
    prompt.safeDefault = Button::No;
    if (const auto answer = MessageScript::intercept(prompt))
        return answer->confirms();
    return false;
}

// The value changes only when the answer confirms and carries a text. A confirming answer without
// one returns true and keeps the value passed in, as if the suggestion had been accepted.
bool scriptedText(const QString& caption, const QString& label, QString& value)
{
    MessagePrompt prompt;
    prompt.kind = MessageKind::TextPrompt;
    prompt.caption = caption;
    prompt.text = label;
    prompt.detail = value;
    if (const auto answer = MessageScript::intercept(prompt)) {
        if (!answer->confirms())
            return false;
        if (answer->text)
            value = *answer->text;
        return true;
    }
    return false;
}

// A confirming answer without a text keeps the ticks passed in, and an empty text clears them all.
bool scriptedPick(const QString& caption, const QStringList& entries, QStringList& ticked)
{
    MessagePrompt prompt;
    prompt.kind = MessageKind::ListPick;
    prompt.caption = caption;
    prompt.detail = entries.join(QLatin1Char(';'));
    if (const auto answer = MessageScript::intercept(prompt)) {
        if (!answer->confirms())
            return false;
        if (answer->text) {
            ticked.clear();
            // The result follows the order of the entries, and unknown names are dropped: with
            // entries A, B, C the answer "C;A;X" ticks A and C.
            const QStringList names = answer->text->split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (const QString& entry : entries)
                if (names.contains(entry))
                    ticked.append(entry);
        }
        return true;
    }
    return false;
}

// Progress that nobody sees: work run without a window cannot be stopped by
// a person, so it only counts.
class SilentProgress final : public Progress
{
public:
    void setText(const QString&) override {}
    void setMaximum(int) override {}
    void setValue(int) override {}
    bool stopRequested() const override { return false; }
};

// The interaction of a program without windows (Ormaweb's shared code run
// without Ormadesk's windows, tools, tests that install nothing): messages go
// to the log, every question gets the answer that changes nothing.
class NoUserInteraction final : public UserInteraction
{
public:
    void message(const MessagePrompt& prompt) override
    {
        // The text goes through "%s" because a percent sign in it would otherwise be read as a
        // format.
        if (prompt.kind == MessageKind::Error)
            qWarning("%s", qUtf8Printable(prompt.text));
        else
            qInfo("%s", qUtf8Printable(prompt.text));
    }
    Button question(const MessagePrompt& prompt) override { return prompt.safeDefault; }
    bool askTakNie(const QString& text) override { return scriptedTakNie(text); }
    bool askText(const QString& caption, const QString& label, QString& value) override
    {
        return scriptedText(caption, label, value);
    }
    bool pickFromList(const QString& caption, const QStringList& entries, QStringList& ticked) override
    {
        return scriptedPick(caption, entries, ticked);
    }
    // Null means there is no load window, and openLoadProgress() hands it on unchanged, so callers
    // must test for it.
    LoadProgress* openLoadProgress() override { return nullptr; }
    void closeLoadProgress() override {}
    std::unique_ptr<Progress> beginProgress(const QString&, int) override { return std::make_unique<SilentProgress>(); }
};

// Returns the pointer by reference so that setUserInteraction can replace it. The object is not
// owned here and is never deleted.
UserInteraction*& installed()
{
    static UserInteraction* interaction = nullptr;
    return interaction;
}

QString programTitle()
{
    const QString title = QGuiApplication::applicationDisplayName();
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

void showPlain(MessageKind kind, const QString& text, const QString& caption)
{
    MessagePrompt prompt;
    prompt.kind = kind;
    prompt.caption = caption.isEmpty() ? programTitle() : caption;
    prompt.text = text;
    prompt.offered = Button::Ok;
    prompt.safeDefault = Button::Ok;
    prompt.icon = kind == MessageKind::Error ? MessageIcon::Critical : MessageIcon::NoIcon;
    if (MessageScript::intercept(prompt))
        return;
    userInteraction().message(prompt);
}

Button ask(const QString& text, const QString& caption, Buttons buttons, Button defaultButton, MessageIcon icon,
           Button safe)
{
    MessagePrompt prompt;
    prompt.kind = MessageKind::Question;
    prompt.caption = caption.isEmpty() ? questionCaption() : caption;
    prompt.text = text;
    prompt.offered = buttons;
    prompt.safeDefault = safe;
    prompt.defaultButton = defaultButton;
    prompt.icon = icon;
    // No button check is needed here: intercept() has already replaced an answer that was not
    // offered with the safe one.
    if (const auto answer = MessageScript::intercept(prompt))
        return answer->button;
    const Button result = userInteraction().question(prompt);
    // An interaction may return a button that was not offered. A Cancel returned to a Yes/No
    // question becomes No, so callers see only the buttons they asked for or the safe one.
    return buttons.testFlag(result) ? result : safe;
}

} // namespace

void MessageScript::setTestMode(bool on)
{
    script().testMode = on;
}

bool MessageScript::testMode()
{
    // A window on the offscreen platform can never be answered: treat it as a test.
    return script().testMode || QGuiApplication::platformName() == QLatin1String("offscreen");
}

// Queued answers activate the script even outside test mode. Once the last one is taken, the next
// question goes to the interaction again.
bool MessageScript::isActive()
{
    return testMode() || !script().queue.empty();
}

// Leaves the text unset, so a text prompt or list pick keeps its current value.
void MessageScript::push(Button button)
{
    MessageAnswer answer;
    answer.button = button;
    push(std::move(answer));
}

void MessageScript::push(Button button, const QString& text)
{
    MessageAnswer answer;
    answer.button = button;
    answer.text = text;
    push(std::move(answer));
}

void MessageScript::push(MessageAnswer answer)
{
    script().queue.push_back(std::move(answer));
}

int MessageScript::pending()
{
    return static_cast<int>(script().queue.size());
}

// A reference to the live list: it grows with later prompts and is emptied by reset(), so copy it
// to keep a snapshot.
const QList<MessageRecord>& MessageScript::records()
{
    return script().records;
}

QStringList MessageScript::texts()
{
    QStringList result;
    for (const MessageRecord& record : script().records)
        result.append(record.text);
    return result;
}

QStringList MessageScript::failures()
{
    return script().failures;
}

// Test mode is left as it is; MessageScriptScope sets and restores it separately.
void MessageScript::reset()
{
    ScriptState& state = script();
    state.queue.clear();
    state.records.clear();
    state.failures.clear();
}

// An empty result tells the caller to ask the interaction. Otherwise the prompt is recorded and
// the returned answer is final.
std::optional<MessageAnswer> MessageScript::intercept(const MessagePrompt& prompt)
{
    if (!isActive())
        return std::nullopt;
    ScriptState& state = script();

    MessageRecord record;
    record.kind = prompt.kind;
    record.caption = prompt.caption;
    record.text = prompt.text;
    record.detail = prompt.detail;

    // Messages take nothing from the queue, so a test queues answers for questions only, however
    // many messages appear between them.
    if (prompt.kind == MessageKind::Message || prompt.kind == MessageKind::Error) {
        record.answer = Button::Ok;
        state.records.append(record);
        MessageAnswer ok;
        ok.button = Button::Ok;
        return ok;
    }

    QString problem;
    MessageAnswer answer;
    if (state.queue.empty()) {
        problem = QStringLiteral("no answer queued");
    } else {
        answer = std::move(state.queue.front());
        state.queue.pop_front();
        // Prompts with no offered buttons accept any queued answer.
        if (prompt.offered.toInt() != 0 && !prompt.offered.testFlag(answer.button))
            problem = QStringLiteral("queued answer 0x%1 is not one of its buttons")
                          .arg(static_cast<uint>(answer.button), 0, 16);
    }
    // The whole answer is replaced, so a queued text is dropped with its button, and the rejected
    // answer stays consumed. The run goes on with the safe button, and the mismatch is kept in
    // failures().
    if (!problem.isEmpty()) {
        answer = MessageAnswer();
        answer.button = prompt.safeDefault;
        record.unexpected = true;
        // One arg() call with three strings fills all the places at once, so a "%3" inside the
        // prompt text is not replaced.
        const QString line =
            QStringLiteral("Unexpected %1 \"%2\": %3").arg(kindName(prompt.kind), prompt.text, problem);
        state.failures.append(line);
        qWarning("%s", qUtf8Printable(line));
    }
    record.answer = answer.button;
    state.records.append(record);
    return answer;
}

// Saves the stored flag rather than testMode(), which is also true on the offscreen platform.
// Scopes nest for the mode only: an inner one clears the outer one's queue, records and failures.
MessageScriptScope::MessageScriptScope()
    : m_previousMode(script().testMode)
{
    MessageScript::reset();
    MessageScript::setTestMode(true);
}

// Read failures() and records() before the scope ends, because they are cleared here along with
// unused answers.
MessageScriptScope::~MessageScriptScope()
{
    MessageScript::reset();
    MessageScript::setTestMode(m_previousMode);
}

// Null brings back the windowless interaction. The caller keeps ownership and must install another
// or null before destroying the object.
void setUserInteraction(UserInteraction* interaction)
{
    installed() = interaction;
}

UserInteraction& userInteraction()
{
    static NoUserInteraction none;
    UserInteraction* interaction = installed();
    return interaction ? *interaction : none;
}

QString questionCaption()
{
    const QString text = GetTekst(49);
    return text.isEmpty() ? QCoreApplication::translate("Messages", "Uwaga") : text;
}

void showMessage(const QString& text, const QString& caption)
{
    showPlain(MessageKind::Message, text, caption);
}

void showError(const QString& text, const QString& caption)
{
    showPlain(MessageKind::Error, text, caption);
}

// Cancel is the safe button, so an unexpected result is never taken as a Yes or a No.
Button askYesNoCancel(const QString& text, const QString& caption, Button defaultButton, MessageIcon icon)
{
    return ask(text, caption, Button::Yes | Button::No | Button::Cancel, defaultButton, icon, Button::Cancel);
}

Button askYesNo(const QString& text, const QString& caption, Button defaultButton, MessageIcon icon)
{
    return ask(text, caption, Button::Yes | Button::No, defaultButton, icon, Button::No);
}

// The TAK/NIE window, the text prompt and the list dialog answer the script
// themselves (their exec()), so that tests also drive the windows; without
// windows the script is answered here.
bool askTakNie(const QString& text)
{
    return userInteraction().askTakNie(text);
}

bool askText(const QString& caption, const QString& label, QString& value)
{
    return userInteraction().askText(caption, label, value);
}

bool pickFromList(const QString& caption, const QStringList& entries, QStringList& ticked)
{
    return userInteraction().pickFromList(caption, entries, ticked);
}

LoadProgress* openLoadProgress()
{
    return userInteraction().openLoadProgress();
}

void closeLoadProgress()
{
    userInteraction().closeLoadProgress();
}

// Never returns null: an interaction that gives no progress is covered by a silent one, so callers
// can use the result without a test.
std::unique_ptr<Progress> beginProgress(const QString& caption, int maximum)
{
    std::unique_ptr<Progress> progress = userInteraction().beginProgress(caption, maximum);
    return progress ? std::move(progress) : std::make_unique<SilentProgress>();
}

} // namespace orma
