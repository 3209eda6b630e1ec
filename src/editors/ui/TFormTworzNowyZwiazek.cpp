/*
 * Offers three ways of creating a union for one person in a modal dialog. Ustaw passes the person
 * to m_logika before the dialog is shown, and the three choice buttons each run one m_logika
 * method. PoProbie closes the dialog only if that method returns true, so after a false result the
 * user can choose another way or leave with the close button.
 */
#include "editors/ui/TFormTworzNowyZwiazek.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/KVBaza.h"

// Points at the first instance constructed and does not own it.
TFormTworzNowyZwiazek* FormTworzNowyZwiazek = nullptr;

TFormTworzNowyZwiazek* TFormTworzNowyZwiazek::instance()
{
    return FormTworzNowyZwiazek;
}

TFormTworzNowyZwiazek::TFormTworzNowyZwiazek(QWidget* parent)
    : ProgramDialog(parent)
{
    if (!FormTworzNowyZwiazek)
        FormTworzNowyZwiazek = this;
    setWindowTitle(tr("Tworzenie nowego zwiąku"));
    setModal(true);
    setPositionRule(FormPosition::PositionRule::ScreenCenter);
    auto* glowny = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(tr(" Wybierz rodzaj związku, który chcesz utworzyć  "), this);
    auto* g = new QVBoxLayout(grupa);
    // Takes the member pointer by reference, so one call creates the button and stores it in its
    // field. Auto-default is off so that Enter does not press a button by itself.
    const auto przycisk = [this, g](QPushButton*& b, const char* nazwa, const QString& tekst) {
        b = new QPushButton(tekst, this);
        b->setObjectName(QLatin1String(nazwa));
        b->setAutoDefault(false);
        g->addWidget(b);
    };
    przycisk(BitBtn3, "BitBtn3", tr("Związek z nową osobą"));
    przycisk(BitBtn4, "BitBtn4", tr("Związek z osobą, która jest już w bazie danych"));
    przycisk(BitBtn5, "BitBtn5", tr("Związek bez określenia współmałżonka"));
    glowny->addWidget(grupa);
    auto* dol = new QHBoxLayout;
    BitBtnZamknij = new QPushButton(tr("Zamknij"), this);
    BitBtnZamknij->setObjectName(QStringLiteral("BitBtnZamknij"));
    BitBtnZamknij->setAutoDefault(false);
    dol->addStretch(1);
    dol->addWidget(BitBtnZamknij);
    glowny->addLayout(dol);

    connect(BitBtn3, &QPushButton::clicked, this,
            [this] { PoProbie(m_logika.ZNowaOsoba(ProgramDatabase(), ProgramOknaOsob())); });
    connect(BitBtn4, &QPushButton::clicked, this,
            [this] { PoProbie(m_logika.ZOsobaZBazy(ProgramDatabase(), ProgramOknaOsob())); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { PoProbie(m_logika.BezWspolmalzonka(ProgramDatabase())); });
    connect(BitBtnZamknij, &QPushButton::clicked, this, [this] { reject(); });
}

TFormTworzNowyZwiazek::~TFormTworzNowyZwiazek()
{
    // Destroying a second instance must leave the pointer to the first one intact.
    if (FormTworzNowyZwiazek == this)
        FormTworzNowyZwiazek = nullptr;
}

void TFormTworzNowyZwiazek::Ustaw(int idOsoby, int plec, const QString& nazwisko, const QString& rodowe)
{
    m_logika.Ustaw(idOsoby, plec, nazwisko, rodowe);
    const OknaOsob& okna = ProgramOknaOsob();
    // Two of the ways need a person window and are disabled while its callback is unset. BitBtn5
    // needs none and stays enabled.
    BitBtn3->setEnabled(static_cast<bool>(okna.edytorOsoby));
    BitBtn4->setEnabled(static_cast<bool>(okna.wybierzOsoby));
}

void TFormTworzNowyZwiazek::PoProbie(bool utworzono)
{
    if (utworzono)
        accept();
}

void TFormTworzNowyZwiazek::FormActivate()
{
    BitBtn3->setFocus();
}
