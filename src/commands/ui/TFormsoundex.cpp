/*
 * Shows the code that Soundex returns for a typed text in a small modeless dialog. The button and
 * Enter in either box lead to Wylicz, which reads the input box and overwrites the read-only one.
 */
#include "commands/ui/TFormsoundex.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/Soundex.h"

TFormsoundex::TFormsoundex(QWidget* parent)
    : ProgramDialog(parent)
{
    setObjectName(QStringLiteral("Formsoundex"));
    setWindowTitle(tr("Soundex"));
    setModal(false);

    LabeledEditsoundex = new QLineEdit(this);
    LabeledEditsoundex->setObjectName(QStringLiteral("LabeledEditsoundex"));
    LabelSoundex = new QLineEdit(this);
    LabelSoundex->setObjectName(QStringLiteral("LabelSoundex"));
    LabelSoundex->setReadOnly(true);
    ButtonWylicz = new QPushButton(tr("Wylicz"), this);
    // A QDialog would otherwise let Enter press an auto-default button on top of returnPressed, so
    // one key press would calculate twice.
    ButtonWylicz->setAutoDefault(false);
    ButtonZamknij = new QPushButton(tr("Zamknij"), this);
    ButtonZamknij->setAutoDefault(false);

    auto* formularz = new QFormLayout;
    formularz->addRow(tr("Wpisz tekst"), LabeledEditsoundex);
    formularz->addRow(tr("Soundex :"), LabelSoundex);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ButtonWylicz);
    przyciski->addWidget(ButtonZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(formularz);
    uklad->addLayout(przyciski);

    connect(ButtonWylicz, &QPushButton::clicked, this, &TFormsoundex::Wylicz);
    connect(LabeledEditsoundex, &QLineEdit::returnPressed, this, &TFormsoundex::Wylicz);
    connect(LabelSoundex, &QLineEdit::returnPressed, this, &TFormsoundex::Wylicz);
    connect(ButtonZamknij, &QPushButton::clicked, this, &QWidget::close);
}

void TFormsoundex::Wylicz()
{
    // The text as typed, blanks included.
    LabelSoundex->setText(Soundex(LabeledEditsoundex->text(), 4));
}

// Runs at every showing, so a reopened dialog has the cursor in the input box again. Nothing here
// clears the boxes: the last text and its code are still there.
void TFormsoundex::showEvent(QShowEvent* event)
{
    ProgramDialog::showEvent(event);
    LabeledEditsoundex->setFocus();
}
