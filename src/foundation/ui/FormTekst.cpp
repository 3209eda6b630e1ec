#include "foundation/ui/FormTekst.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"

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

int TFormTekst::exec()
{
    const auto scripted = orma::runScripted(
        *this, orma::MessageKind::TextPrompt, LabelCaption->text(),
        [this](const orma::MessageAnswer& answer) {
            if (answer.text)
                AdvEdit1->setText(*answer.text);
            if (answer.confirms())
                ButtonTakClick();
            else
                ButtonNieClick();
        },
        AdvEdit1->text());
    if (scripted)
        return *scripted;
    return QDialog::exec();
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

bool TFormTekst::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        ButtonNieClick();
        return true;
    }
    return false;
}

void TFormTekst::keyPressEvent(QKeyEvent* event)
{
    if (FormKeyDown(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFormTekst::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == AdvEdit1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The window sees its keys first, as a form with key preview does.
        if (FormKeyDown(key) || AdvEdit1KeyDown(key))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
