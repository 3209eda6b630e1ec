/*
 * Asks a two-button question and leaves the answer in Odpowiedz. Clicks and scripted answers go
 * through the same slots, and refusals meet in reject(). The constructor makes no buttons, so a
 * derived window has to call makeAnswerButtons itself.
 */
#include "foundation/ui/AnswerDialog.h"

#include <QPushButton>

AnswerDialog::AnswerDialog(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Ostrzeżenie"));
    // Opens centred on the screen; remembered positions store it so.
    setPositionRule(PositionRule::ScreenCenter);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void AnswerDialog::makeAnswerButtons(const QString& tak, const QString& nie)
{
    ButtonTak = new QPushButton(tak, this);
    ButtonTak->setObjectName(QStringLiteral("ButtonTak"));
    ButtonNie = new QPushButton(nie, this);
    ButtonNie->setObjectName(QStringLiteral("ButtonNie"));
    connect(ButtonTak, &QPushButton::clicked, this, &AnswerDialog::ButtonTakClick);
    connect(ButtonNie, &QPushButton::clicked, this, &AnswerDialog::ButtonNieClick);
}

void AnswerDialog::ButtonTakClick()
{
    // Set before accept(), so whatever reacts to the closing already finds the answer.
    Odpowiedz = true;
    accept();
}

void AnswerDialog::ButtonNieClick()
{
    reject();
}

void AnswerDialog::reject()
{
    // Clears a yes left from an earlier showing.
    Odpowiedz = false;
    ProgramDialog::reject();
}

void AnswerDialog::answerScript(const orma::MessageAnswer& answer)
{
    if (answer.confirms())
        ButtonTakClick();
    else
        ButtonNieClick();
}
