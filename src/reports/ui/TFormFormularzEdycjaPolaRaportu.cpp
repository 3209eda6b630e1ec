/*
 * Lets the user edit one report field, held in Pole, and says through Pole.Wynik whether the edit
 * was saved. Fill copies Pole into the controls and shows only the rows its kind uses, so it has
 * to run before the dialog is shown. The save button checks the name and width first, and only
 * when both pass does it write the controls back to Pole and accept. Leaving by the other button
 * rejects the dialog and writes nothing back.
 */
#include "reports/ui/TFormFormularzEdycjaPolaRaportu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"

namespace {
// Points to the dialog made last: the constructor overwrites it without looking at an earlier one.
TFormFormularzEdycjaPolaRaportu* gEdycjaPola = nullptr;
}

TFormFormularzEdycjaPolaRaportu::TFormFormularzEdycjaPolaRaportu(QWidget* parent)
    : ProgramDialog(parent)
{
    gEdycjaPola = this;
    setWindowTitle(tr("Edycja wpisu"));
    DesignedCaption = windowTitle();
    setPositionRule(PositionRule::ScreenCenter);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    LabeledEditOpis = edit("LabeledEditOpis");
    LabeledEditSzerokosc = edit("LabeledEditSzerokosc");
    LabeledEditEtykieta = edit("LabeledEditEtykieta");
    LabeledEditDomyslnaWartosc = edit("LabeledEditDomyslnaWartosc");
    AdvComboBoxZakres = new QComboBox(this);
    AdvComboBoxZakres->setObjectName(QStringLiteral("AdvComboBoxZakres"));
    AdvComboBoxZakres->addItems(
        {tr("wszystkich osób"), tr("tylko żyjących"), tr("tylko zmarłych"), tr("inne naz. rodowe")});
    m_lSzerokosc = new QLabel(tr("Szerokość"), this);
    m_lEtykieta = new QLabel(tr("Etykieta"), this);
    m_lZakres = new QLabel(tr("Dotyczy"), this);
    m_lDomyslna = new QLabel(tr("Domyślna wartość"), this);
    form->addRow(tr("Nazwa pola"), LabeledEditOpis);
    form->addRow(m_lSzerokosc, LabeledEditSzerokosc);
    form->addRow(m_lEtykieta, LabeledEditEtykieta);
    form->addRow(m_lZakres, AdvComboBoxZakres);
    form->addRow(m_lDomyslna, LabeledEditDomyslnaWartosc);
    top->addLayout(form);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(tr("Zapisz"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(tr("Zamknij"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    top->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormFormularzEdycjaPolaRaportu::SpeedButton1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TFormFormularzEdycjaPolaRaportu::~TFormFormularzEdycjaPolaRaportu()
{
    // An older dialog destroyed after a newer one was made must leave the newer one's pointer in
    // place.
    if (gEdycjaPola == this)
        gEdycjaPola = nullptr;
}

TFormFormularzEdycjaPolaRaportu* TFormFormularzEdycjaPolaRaportu::instance()
{
    return gEdycjaPola;
}

void TFormFormularzEdycjaPolaRaportu::Fill(int rodzaj)
{
    // Runs before the controls are loaded, so whatever it puts into Pole is what the user sees.
    EdycjaPolaRaportu::Wypelnij(Pole, rodzaj);
    LabeledEditOpis->setText(Pole.NazwaPola);
    LabeledEditEtykieta->setText(Pole.Etykieta);
    LabeledEditSzerokosc->setText(QString::number(Pole.Szerokosc));
    AdvComboBoxZakres->setCurrentIndex(Pole.Zakres);
    LabeledEditDomyslnaWartosc->setText(Pole.DomyslnaWartosc);
    // Kind 2 shows label, scope and default value, hides the width and locks the name; any other
    // kind shows name and width only. The captions are separate widgets, so they are switched
    // together with their fields.
    const bool kafelek = rodzaj == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{LabeledEditEtykieta, m_lEtykieta, AdvComboBoxZakres, m_lZakres,
                                                      LabeledEditDomyslnaWartosc, m_lDomyslna})
        w->setVisible(kafelek);
    LabeledEditSzerokosc->setVisible(!kafelek);
    m_lSzerokosc->setVisible(!kafelek);
    LabeledEditOpis->setReadOnly(kafelek);
}

void TFormFormularzEdycjaPolaRaportu::FormActivate()
{
    QLineEdit* cel = Pole.Rodzaj == 1 ? LabeledEditOpis : LabeledEditEtykieta;
    if (cel->isVisible() && cel->isEnabled())
        cel->setFocus();
}

void TFormFormularzEdycjaPolaRaportu::SpeedButton1Click()
{
    // The check gets a local copy, so a rejected entry leaves Pole.Szerokosc as it was.
    int szerokosc = Pole.Szerokosc;
    const int blad =
        EdycjaPolaRaportu::Sprawdz(Pole.Rodzaj, LabeledEditOpis->text(), LabeledEditSzerokosc->text(), &szerokosc);
    if (blad != 0) {
        // Code 20 concerns the name; any other non-zero code sends the focus to the width. The
        // same code picks the message text.
        QLineEdit* pole = blad == 20 ? LabeledEditOpis : LabeledEditSzerokosc;
        pole->setFocus();
        orma::showMessage(GetTekst(blad));
        return;
    }
    Pole.NazwaPola = LabeledEditOpis->text();
    Pole.Etykieta = LabeledEditEtykieta->text();
    // For kind 2 the width box is hidden, so the stored width is kept.
    if (Pole.Rodzaj == 1)
        Pole.Szerokosc = szerokosc;
    // A combo box without a selection reports -1, as after Fill with a Zakres outside 0 to 3; that
    // is saved as 0.
    Pole.Zakres = std::max(0, AdvComboBoxZakres->currentIndex());
    Pole.DomyslnaWartosc = LabeledEditDomyslnaWartosc->text();
    Pole.Wynik = 1;
    accept();
}
