/*
 * Builds the yes/no window and runs it modally, handing the choice back as a bool. The text label
 * is the only place the question is kept: ZapytajTakNie writes it there before exec() and
 * scriptText reads it back from there. The window can be asked again and again, each call
 * replacing the former text and answer.
 */
#include "foundation/ui/FormPytanie.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormPytanie* FormPytanie = nullptr;

TFormPytanie::TFormPytanie(QWidget* parent)
    : AnswerDialog(parent)
{
    setClosesOnEscape(false);
    LabelTekstPytania = new QLabel(this);
    LabelTekstPytania->setObjectName(QStringLiteral("LabelTekstPytania"));
    LabelTekstPytania->setAlignment(Qt::AlignCenter);
    LabelTekstPytania->setWordWrap(true);
    // The question often quotes record data; it is shown as it stands.
    LabelTekstPytania->setTextFormat(Qt::PlainText);
    LabelTekstPytania->setMinimumWidth(360);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    makeAnswerButtons(tr("TAK"), tr("NIE"));
    // Enter presses NIE unless the user moved the focus to TAK.
    ButtonNie->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonTak);
    buttons->addSpacing(24);
    buttons->addWidget(ButtonNie);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelTekstPytania, 1);
    layout->addWidget(Bevel1);
    layout->addLayout(buttons);
}

TFormPytanie::~TFormPytanie()
{
    // Another instance may be destroyed while the global one lives, so only the window it points
    // at clears it.
    if (FormPytanie == this)
        FormPytanie = nullptr;
}

bool TFormPytanie::ZapytajTakNie(const QString& text)
{
    // Reset first, or a TAK from the previous question would be returned when this one is closed
    // unanswered.
    Odpowiedz = false;
    LabelTekstPytania->setText(text);
    exec();
    return Odpowiedz;
}

QString TFormPytanie::scriptText() const
{
    return LabelTekstPytania->text();
}

void TFormPytanie::FormActivate()
{
    ButtonNie->setFocus();
}
