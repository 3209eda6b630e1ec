#include "foundation/ui/FormTekst.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormTekst* FormTekst = nullptr;

TFormTekst::TFormTekst(QWidget* parent)
    : AnswerDialog(parent)
{
    LabelCaption = new QLabel(tr("Tekst"), this);
    LabelCaption->setObjectName(QStringLiteral("LabelCaption"));
    LabelCaption->setTextFormat(Qt::PlainText);
    AdvEdit1 = new QLineEdit(this);
    AdvEdit1->setObjectName(QStringLiteral("AdvEdit1"));
    AdvEdit1->setMinimumWidth(360);
    LabelCaption->setBuddy(AdvEdit1);
    AdvEdit1->installEventFilter(this);

    makeAnswerButtons(tr("Zapisz"), tr("Anuluj"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonTak);
    buttons->addWidget(ButtonNie);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelCaption);
    layout->addWidget(AdvEdit1);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

TFormTekst::~TFormTekst()
{
    if (FormTekst == this)
        FormTekst = nullptr;
}

bool TFormTekst::Pytaj(const QString& caption, const QString& label, QString& value)
{
    LabelCaption->setText(label);
    setWindowTitle(caption);
    AdvEdit1->setText(value);
    Odpowiedz = false;
    exec();
    value = AdvEdit1->text();
    return Odpowiedz;
}

QString TFormTekst::scriptText() const
{
    return LabelCaption->text();
}

QString TFormTekst::scriptDetail() const
{
    return AdvEdit1->text();
}

void TFormTekst::answerScript(const orma::MessageAnswer& answer)
{
    if (answer.text)
        AdvEdit1->setText(*answer.text);
    AnswerDialog::answerScript(answer);
}

void TFormTekst::FormActivate()
{
    AdvEdit1->setFocus();
}

bool TFormTekst::AdvEdit1KeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ButtonTakClick();
        return true;
    }
    return false;
}

bool TFormTekst::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == AdvEdit1 && event->type() == QEvent::KeyPress) {
        if (AdvEdit1KeyDown(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
