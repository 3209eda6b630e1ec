#include "foundation/ui/AnswerDialog.h"

#include <QPushButton>

#include "foundation/ui/FormPosition.h"

AnswerDialog::AnswerDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Ostrzeżenie"));
    // Opens centred on the screen; remembered positions store it so.
    FormPosition::SetPositionRule(this, FormPosition::PositionRule::ScreenCenter);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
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
    Odpowiedz = true;
    accept();
}

void AnswerDialog::ButtonNieClick()
{
    Odpowiedz = false;
    reject();
}

void AnswerDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}
