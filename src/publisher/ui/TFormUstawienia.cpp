#include "publisher/ui/TFormUstawienia.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

TFormUstawienia* FormUstawienia = nullptr;

TFormUstawienia::TFormUstawienia(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(QStringLiteral("Logowanie"));
    setPositionRule(PositionRule::ScreenCenter);

    auto* grupa = new QGroupBox(QStringLiteral("  Dane konta  "), this);
    auto* pola = new QFormLayout(grupa);
    AdvEditNazwaKonta = new QLineEdit(grupa);
    AdvEditNazwaKonta->setObjectName(QStringLiteral("AdvEditNazwaKonta"));
    AdvEditHaslo = new QLineEdit(grupa);
    AdvEditHaslo->setObjectName(QStringLiteral("AdvEditHaslo"));
    AdvEditHaslo->setEchoMode(QLineEdit::Password);
    CheckBoxZapisz = new QCheckBox(QStringLiteral("Zapamiętaj dane do logowania"), grupa);
    CheckBoxZapisz->setObjectName(QStringLiteral("CheckBoxZapisz"));
    pola->addRow(QStringLiteral("Nazwa konta"), AdvEditNazwaKonta);
    pola->addRow(QStringLiteral("Hasło"), AdvEditHaslo);
    pola->addRow(CheckBoxZapisz);

    Button2 = new QPushButton(QStringLiteral("Zaloguj"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(Button2);
    przyciski->addWidget(Button1);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grupa);
    v->addLayout(przyciski);
    setFixedSize(291, 161);

    // Every typed letter goes in as a small letter, where it was typed.
    connect(AdvEditNazwaKonta, &QLineEdit::textEdited, this, [this](const QString& tekst) {
        const QString male = tekst.toLower();
        if (male == tekst)
            return;
        const int kursor = AdvEditNazwaKonta->cursorPosition();
        AdvEditNazwaKonta->setText(male);
        AdvEditNazwaKonta->setCursorPosition(qMin(kursor, int(male.size())));
    });
    connect(Button2, &QPushButton::clicked, this, &TFormUstawienia::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TFormUstawienia::Button1Click);
}

void TFormUstawienia::FormActivate()
{
    AdvEditNazwaKonta->setText(NazwaKonta);
    AdvEditHaslo->setText(Haslo);
    AdvEditNazwaKonta->setFocus();
}

void TFormUstawienia::Button2Click()
{
    NazwaKonta = AdvEditNazwaKonta->text();
    Haslo = AdvEditHaslo->text();
    done(QDialog::Accepted);
}

void TFormUstawienia::Button1Click()
{
    done(QDialog::Rejected);
}

void TFormUstawienia::answerScript(const orma::MessageAnswer& answer)
{
    if (answer.confirms())
        Button2Click();
    else
        Button1Click();
}

WynikLogowania PokazLogowanie(QWidget* parent, const QString& login, const QString& haslo, bool zapamietaj)
{
    std::unique_ptr<TFormUstawienia> wlasne;
    TFormUstawienia* okno = FormUstawienia;
    if (!okno) {
        wlasne = std::make_unique<TFormUstawienia>(parent);
        okno = wlasne.get();
    }
    okno->setCaller(parent);
    okno->NazwaKonta = login;
    okno->Haslo = haslo;
    okno->CheckBoxZapisz->setChecked(zapamietaj);
    // The fields show the texts handed in also when the script answers.
    okno->FormActivate();
    WynikLogowania w;
    w.zaakceptowano = okno->exec() == QDialog::Accepted;
    w.login = okno->NazwaKonta;
    w.haslo = okno->Haslo;
    w.zapamietaj = okno->CheckBoxZapisz->isChecked();
    return w;
}
