#include "foundation/ui/FormPytanie.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"

TFormPytanie* FormPytanie = nullptr;

TFormPytanie::TFormPytanie(QWidget* parent)
    : AnswerDialog(parent)
{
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
    if (FormPytanie == this)
        FormPytanie = nullptr;
}

bool TFormPytanie::ZapytajTakNie(const QString& text)
{
    Odpowiedz = false;
    LabelTekstPytania->setText(text);
    exec();
    return Odpowiedz;
}

int TFormPytanie::exec()
{
    const auto scripted = orma::runScripted(*this, orma::MessageKind::TakNie, LabelTekstPytania->text(),
                                            [this](const orma::MessageAnswer& answer) {
                                                if (answer.confirms())
                                                    ButtonTakClick();
                                                else
                                                    ButtonNieClick();
                                            });
    if (scripted)
        return *scripted;
    return QDialog::exec();
}

void TFormPytanie::FormActivate()
{
    ButtonNie->setFocus();
}

void TFormPytanie::keyPressEvent(QKeyEvent* event)
{
    // The window has no cancel button: Esc leaves the question open.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
