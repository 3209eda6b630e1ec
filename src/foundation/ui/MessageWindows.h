#pragma once

#include <QMessageBox>

#include <functional>
#include <optional>

#include "foundation/Messages.h"

class QDialog;

// The windows that show the message layer's prompts to a person, and the
// scripted running of the program's own modal windows.
namespace orma {

// Installs the real windows as the program's user interaction (once a
// QApplication exists). Ormadesk's start and the window tests call it.
void installWindowInteraction();

inline QMessageBox::StandardButton toQt(Button button)
{
    return static_cast<QMessageBox::StandardButton>(static_cast<unsigned>(button));
}
inline Button fromQt(QMessageBox::StandardButton button)
{
    return static_cast<Button>(static_cast<unsigned>(button));
}

// Runs a modal window as exec() would, or answers it from the script (the
// program's own windows, ProgramDialog, as their exec() does).
int execModal(QDialog& dialog);

// For windows that answer the script in their own way (ProgramDialog's
// exec()): nullopt when not scripted; otherwise records the prompt, takes
// the answer and applies it: the answer's action when it has one, else
// apply(answer), else a confirming button accepts and any other rejects.
// Returns the window's result.
std::optional<int> runScripted(QDialog& dialog, MessageKind kind, const QString& text,
                               const std::function<void(const MessageAnswer&)>& apply = {}, const QString& detail = {});

} // namespace orma
