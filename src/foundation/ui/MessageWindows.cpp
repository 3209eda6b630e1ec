/*
 * Answers the message layer's prompts with real Qt windows and lets modal dialogs be answered from
 * a script instead. installWindowInteraction registers one WindowInteraction, whose methods each
 * open a window over the one in use and turn its result back into the layer's own types.
 * Separately, execModal and runScripted ask the message script first, and a dialog is run for a
 * person only when the script gives no answer.
 */
#include "foundation/ui/MessageWindows.h"

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>

#include "foundation/ui/FormPytanie.h"
#include "foundation/ui/FormSelectFamily.h"
#include "foundation/ui/FormTekst.h"
#include "foundation/ui/FormWczytywanieDanych.h"
#include "foundation/ui/ProgramWindow.h"

namespace orma {

namespace {

// Modal boxes belong to the window the user is working in.
QWidget* promptParent()
{
    // The modal widget comes first because it blocks input to the windows beneath it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::NoIcon:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    // Reached only by a value outside the enumerators.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Buttons buttons)
{
    // The bits are carried over unchanged, so the layer's button values have to equal those of
    // QMessageBox.
    return QMessageBox::StandardButtons(static_cast<int>(buttons.toInt()));
}

// Progress of long work in a window with "Przerwij"; the work runs on the
// interface thread, so every update lets the window breathe.
class WindowProgress final : public Progress
{
public:
    WindowProgress(const QString& caption, int maximum)
        : m_dialog(caption, QCoreApplication::translate("MessageWindows", "Przerwij"), 0, maximum, promptParent())
    {
        m_dialog.setWindowTitle(caption);
        m_dialog.setWindowModality(Qt::ApplicationModal);
        // Shows the window without the usual delay; with reset and close turned off below,
        // reaching the maximum does not hide it. It goes away when this object is destroyed.
        m_dialog.setMinimumDuration(0);
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        m_dialog.show();
        // Handling events here also runs other pending slots and timers in the middle of the work,
        // so the caller's data must tolerate that. Application modality keeps user input away from
        // the other windows.
        QCoreApplication::processEvents();
    }
    void setText(const QString& text) override
    {
        m_dialog.setLabelText(text);
        QCoreApplication::processEvents();
    }
    void setMaximum(int maximum) override { m_dialog.setMaximum(maximum); }
    void setValue(int value) override
    {
        m_dialog.setValue(value);
        QCoreApplication::processEvents();
    }
    bool stopRequested() const override { return m_dialog.wasCanceled(); }

private:
    QProgressDialog m_dialog;
};

class WindowInteraction final : public UserInteraction
{
public:
    void message(const MessagePrompt& prompt) override
    {
        QMessageBox box(toQt(prompt.icon), prompt.caption, prompt.text, QMessageBox::Ok, promptParent());
        // Texts carry record data (names, paths): never let them turn into markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    Button question(const MessagePrompt& prompt) override
    {
        QMessageBox box(toQt(prompt.icon), prompt.caption, prompt.text, toQt(prompt.offered), promptParent());
        box.setTextFormat(Qt::PlainText);
        // A default that is not among the offered buttons is skipped, which leaves the choice to
        // Qt.
        if (prompt.offered.testFlag(prompt.defaultButton))
            box.setDefaultButton(orma::toQt(prompt.defaultButton));
        // Esc and the close button give the answer that changes nothing.
        box.setEscapeButton(orma::toQt(prompt.safeDefault));
        return fromQt(static_cast<QMessageBox::StandardButton>(box.exec()));
    }

    bool askTakNie(const QString& text) override
    {
        // Uses the shared window when it exists, otherwise a temporary one that lives for this
        // question only.
        if (FormPytanie)
            return FormPytanie->ZapytajTakNie(text);
        TFormPytanie window(promptParent());
        return window.ZapytajTakNie(text);
    }

    bool askText(const QString& caption, const QString& label, QString& value) override
    {
        // Editing works on a copy, so cancelling leaves the caller's value as it was.
        QString typed = value;
        bool confirmed = false;
        if (FormTekst) {
            confirmed = FormTekst->Pytaj(caption, label, typed);
        } else {
            TFormTekst window(promptParent());
            confirmed = window.Pytaj(caption, label, typed);
        }
        if (confirmed)
            value = typed;
        return confirmed;
    }

    bool pickFromList(const QString& caption, const QStringList& entries, QStringList& ticked) override
    {
        TFormSelectFamily window(promptParent());
        if (!caption.isEmpty())
            window.setWindowTitle(caption);
        // The ticked entries travel as one string joined by semicolons: "A" and "B" go in as "A;B"
        // and the result is split the same way.
        window.WybierzZListy(&entries, ticked.join(QLatin1Char(';')));
        if (window.exec() != QDialog::Accepted)
            return false;
        // Skipping empty parts makes an empty result an empty list, not a list with one empty
        // entry.
        ticked = window.Wynik.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        return true;
    }

    LoadProgress* openLoadProgress() override
    {
        // An existing window is reused and its progress reset. The returned pointer is not the
        // caller's to delete and is invalid after closeLoadProgress.
        if (!FormWczytywanieDanych)
            FormWczytywanieDanych = new TFormWczytywanieDanych;
        FormWczytywanieDanych->show();
        FormWczytywanieDanych->ResetPostep();
        return FormWczytywanieDanych;
    }

    void closeLoadProgress() override
    {
        // The window is only needed while a file is read; a hidden one left
        // behind would keep the program running after its main window closed.
        delete FormWczytywanieDanych;
        // Cleared so that the next openLoadProgress creates a new window; closing twice is
        // harmless, as deleting null does nothing.
        FormWczytywanieDanych = nullptr;
    }

    std::unique_ptr<Progress> beginProgress(const QString& caption, int maximum) override
    {
        return std::make_unique<WindowProgress>(caption, maximum);
    }
};

} // namespace

void installWindowInteraction()
{
    // Static, so the registered address stays valid after this function returns.
    static WindowInteraction windows;
    setUserInteraction(&windows);
}

int execModal(QDialog& dialog)
{
    // The program's own windows answer the script in their own way.
    if (auto* window = qobject_cast<ProgramDialog*>(&dialog))
        return window->exec();
    // Tests whether there is a result, not its value: Rejected is 0 and still counts as an answer.
    if (const auto result = runScripted(dialog, MessageKind::Dialog, dialog.windowTitle()))
        return *result;
    return dialog.exec();
}

std::optional<int> runScripted(QDialog& dialog, MessageKind kind, const QString& text,
                               const std::function<void(const MessageAnswer&)>& apply, const QString& detail)
{
    MessagePrompt prompt;
    prompt.kind = kind;
    prompt.caption = dialog.windowTitle();
    prompt.text = text;
    prompt.detail = detail;
    prompt.safeDefault = Button::Cancel;
    const auto answer = MessageScript::intercept(prompt);
    if (!answer)
        return std::nullopt;

    // Set before the answer is applied, so an action that never finishes the dialog yields
    // Rejected instead of the result of an earlier run.
    dialog.setResult(QDialog::Rejected);
    // The answer's own action wins over the window's handler. With neither, a confirming button
    // gives Accepted (1) and any other Rejected (0), without the dialog being shown.
    if (answer->act)
        answer->act(dialog);
    else if (apply)
        apply(*answer);
    else
        dialog.done(answer->confirms() ? QDialog::Accepted : QDialog::Rejected);
    return dialog.result();
}

} // namespace orma
