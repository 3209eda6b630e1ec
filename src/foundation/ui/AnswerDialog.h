#pragma once

#include "foundation/ui/ProgramWindow.h"

class QPushButton;

// A small fixed-size window centred on the screen, titled "Ostrzeżenie" until
// the caller says otherwise, that the user answers with one of two buttons:
// ButtonTak sets Odpowiedz and accepts, ButtonNie clears it and rejects, as
// does every other way of cancelling the window (Escape, the close button).
// A confirming answer of the message script presses ButtonTak, any other
// ButtonNie.
class AnswerDialog : public ProgramDialog
{
    Q_OBJECT

public:
    QPushButton* ButtonTak = nullptr;
    QPushButton* ButtonNie = nullptr;

    bool Odpowiedz = false;

public Q_SLOTS:
    void ButtonTakClick();
    void ButtonNieClick();
    void reject() override;

protected:
    explicit AnswerDialog(QWidget* parent);

    // Makes the two buttons; a window calls it where the buttons belong in
    // its focus order (after the controls made before them).
    void makeAnswerButtons(const QString& tak, const QString& nie);

    void answerScript(const orma::MessageAnswer& answer) override;
};
