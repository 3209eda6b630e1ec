/*
 * Lets the user edit a name and a program through public fields: the caller fills Nazwa and
 * Program, FormShow copies them into the edits, and ButtonZapiszClick copies them back once both
 * are filled in. Zapisano tells the caller whether that happened; on any other close both fields
 * keep the values passed in.
 */
#include "shell/ui/TFormEdycjaNarzedzia.h"

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormEdycjaNarzedzia::TFormEdycjaNarzedzia(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(tr("Edycja"));
    AdvEditNazwa = new QLineEdit(this);
    AdvFileNameEditProgram = new QLineEdit(this);
    ButtonWybierz = new QPushButton(QStringLiteral("..."), this);
    ButtonZapisz = new QPushButton(tr("Zapisz"), this);
    ButtonZamknij = new QPushButton(tr("Zamknij"), this);
    ButtonZapisz->setDefault(true);

    auto* program = new QHBoxLayout;
    program->addWidget(AdvFileNameEditProgram, 1);
    program->addWidget(ButtonWybierz);
    auto* form = new QFormLayout;
    form->addRow(tr("Nazwa"), AdvEditNazwa);
    form->addRow(tr("Program"), program);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonZapisz);
    buttons->addWidget(ButtonZamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(460, height());

    connect(ButtonZapisz, &QPushButton::clicked, this, &TFormEdycjaNarzedzia::ButtonZapiszClick);
    // Closing any other way (Esc, the title bar) reports nothing saved.
    connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonWybierz, &QPushButton::clicked, this, [this] {
        // The file dialog starts from the path already typed; cancelling it returns an empty
        // string, and the edit then keeps its text.
        const QString file = QFileDialog::getOpenFileName(this, QString(), AdvFileNameEditProgram->text());
        if (!file.isEmpty())
            AdvFileNameEditProgram->setText(file);
    });
}

void TFormEdycjaNarzedzia::FormShow()
{
    // Reset on each showing, so a save from an earlier use of the same window is not reported
    // again.
    Zapisano = false;
    AdvEditNazwa->setText(Nazwa);
    AdvFileNameEditProgram->setText(Program);
    AdvEditNazwa->setFocus();
}

void TFormEdycjaNarzedzia::ButtonZapiszClick()
{
    // Only an empty text is refused; a single space passes. Returning before accept() keeps the
    // window open with what was typed.
    if (AdvEditNazwa->text().isEmpty()) {
        orma::showMessage(GetTekst(33));
        AdvEditNazwa->setFocus();
        return;
    }
    if (AdvFileNameEditProgram->text().isEmpty()) {
        orma::showMessage(GetTekst(34));
        AdvFileNameEditProgram->setFocus();
        return;
    }
    Nazwa = AdvEditNazwa->text();
    Program = AdvFileNameEditProgram->text();
    Zapisano = true;
    accept();
}
