#include "foundation/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QtGlobal>

#include <deque>

#include "foundation/FormPytanie.h"
#include "foundation/GenTeksty.h"

namespace orma {

namespace {

struct ScriptState {
    bool testMode = false;
    std::deque<MessageAnswer> queue;
    QList<MessageRecord> records;
    QStringList failures;
};

ScriptState& script()
{
    static ScriptState state;
    return state;
}

QString kindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Message: return QStringLiteral("message");
    case MessageKind::Error: return QStringLiteral("error message");
    case MessageKind::Question: return QStringLiteral("question");
    case MessageKind::TakNie: return QStringLiteral("TAK/NIE question");
    case MessageKind::TextPrompt: return QStringLiteral("text prompt");
    case MessageKind::ListPick: return QStringLiteral("list dialog");
    case MessageKind::Alert: return QStringLiteral("alert");
    case MessageKind::Dialog: return QStringLiteral("window");
    }
    return {};
}

// Modal boxes belong to the window the user is working in.
QWidget* promptParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QString programTitle()
{
    return QGuiApplication::applicationDisplayName();
}

void showPlain(MessageKind kind, const QString& text, const QString& caption)
{
    const QString title = caption.isEmpty() ? programTitle() : caption;
    MessagePrompt prompt;
    prompt.kind = kind;
    prompt.caption = title;
    prompt.text = text;
    prompt.offered = QMessageBox::Ok;
    prompt.safeDefault = QMessageBox::Ok;
    if (MessageScript::intercept(prompt))
        return;
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                    text, QMessageBox::Ok, promptParent());
    // Texts carry record data (names, paths): never let them turn into markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QMessageBox::StandardButton ask(const QString& text, const QString& caption,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton, QMessageBox::Icon icon,
                                QMessageBox::StandardButton safe)
{
    const QString title = caption.isEmpty() ? questionCaption() : caption;
    MessagePrompt prompt;
    prompt.kind = MessageKind::Question;
    prompt.caption = title;
    prompt.text = text;
    prompt.offered = buttons;
    prompt.safeDefault = safe;
    if (const auto answer = MessageScript::intercept(prompt))
        return answer->button;

    QMessageBox box(icon, title, text, buttons, promptParent());
    box.setTextFormat(Qt::PlainText);
    if (buttons.testFlag(defaultButton))
        box.setDefaultButton(defaultButton);
    // Esc and the close button give the answer that changes nothing.
    box.setEscapeButton(safe);
    const auto result = static_cast<QMessageBox::StandardButton>(box.exec());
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

bool MessageScript::isActive()
{
    return testMode() || !script().queue.empty();
}

void MessageScript::push(QMessageBox::StandardButton button)
{
    MessageAnswer answer;
    answer.button = button;
    push(std::move(answer));
}

void MessageScript::push(QMessageBox::StandardButton button, const QString& text)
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

void MessageScript::reset()
{
    ScriptState& state = script();
    state.queue.clear();
    state.records.clear();
    state.failures.clear();
}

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

    if (prompt.kind == MessageKind::Message || prompt.kind == MessageKind::Error) {
        record.answer = QMessageBox::Ok;
        state.records.append(record);
        MessageAnswer ok;
        ok.button = QMessageBox::Ok;
        return ok;
    }

    QString problem;
    MessageAnswer answer;
    if (state.queue.empty()) {
        problem = QStringLiteral("no answer queued");
    } else {
        answer = std::move(state.queue.front());
        state.queue.pop_front();
        if (prompt.offered.toInt() != 0 && !prompt.offered.testFlag(answer.button))
            problem = QStringLiteral("queued answer 0x%1 is not one of its buttons")
                          .arg(static_cast<uint>(answer.button), 0, 16);
    }
    if (!problem.isEmpty()) {
        answer = MessageAnswer();
        answer.button = prompt.safeDefault;
        record.unexpected = true;
        const QString line = QStringLiteral("Unexpected %1 \"%2\": %3")
                                 .arg(kindName(prompt.kind), prompt.text, problem);
        state.failures.append(line);
        qWarning("%s", qUtf8Printable(line));
    }
    record.answer = answer.button;
    state.records.append(record);
    return answer;
}

MessageScriptScope::MessageScriptScope()
    : m_previousMode(script().testMode)
{
    MessageScript::reset();
    MessageScript::setTestMode(true);
}

MessageScriptScope::~MessageScriptScope()
{
    MessageScript::reset();
    MessageScript::setTestMode(m_previousMode);
}

QString questionCaption()
{
    const QString text = GetTekst(49);
    return text.isEmpty() ? QStringLiteral("Uwaga") : text;
}

void showMessage(const QString& text, const QString& caption)
{
    showPlain(MessageKind::Message, text, caption);
}

void showError(const QString& text, const QString& caption)
{
    showPlain(MessageKind::Error, text, caption);
}

QMessageBox::StandardButton askYesNoCancel(const QString& text, const QString& caption,
                                           QMessageBox::StandardButton defaultButton,
                                           QMessageBox::Icon icon)
{
    return ask(text, caption, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               defaultButton, icon, QMessageBox::Cancel);
}

QMessageBox::StandardButton askYesNo(const QString& text, const QString& caption,
                                     QMessageBox::StandardButton defaultButton, QMessageBox::Icon icon)
{
    return ask(text, caption, QMessageBox::Yes | QMessageBox::No, defaultButton, icon, QMessageBox::No);
}

bool askTakNie(const QString& text)
{
    if (FormPytanie)
        return FormPytanie->ZapytajTakNie(text);
    TFormPytanie window;
    return window.ZapytajTakNie(text);
}

int execModal(QDialog& dialog)
{
    if (const auto result = runScripted(dialog, MessageKind::Dialog, dialog.windowTitle()))
        return *result;
    return dialog.exec();
}

std::optional<int> runScripted(QDialog& dialog, MessageKind kind, const QString& text,
                               const std::function<void(const MessageAnswer&)>& apply,
                               const QString& detail)
{
    MessagePrompt prompt;
    prompt.kind = kind;
    prompt.caption = dialog.windowTitle();
    prompt.text = text;
    prompt.detail = detail;
    prompt.safeDefault = QMessageBox::Cancel;
    const auto answer = MessageScript::intercept(prompt);
    if (!answer)
        return std::nullopt;

    dialog.setResult(QDialog::Rejected);
    if (answer->act)
        answer->act(dialog);
    else if (apply)
        apply(*answer);
    else
        dialog.done(answer->confirms() ? QDialog::Accepted : QDialog::Rejected);
    return dialog.result();
}

} // namespace orma
