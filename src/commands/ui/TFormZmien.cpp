/*
 * Builds the find-and-replace dialog and turns the state of its controls into one settings record
 * for m_logika, which does the replacing. The constructor creates the controls and ties their
 * signals to two refreshers, UstawDostepnosc for what can be used and PokazLiczbe for the count.
 * SetRodzaj must run before each showing, because it fills the attribute lists and the count. A
 * press of the button goes through ButtonZamienClick, which collects Ustawienia and passes it to
 * m_logika, and the dialog stays open.
 */
#include "commands/ui/TFormZmien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace orma::commands;

namespace {

// Refills the box with captions, keeping each entry's id as item data, so Pole can read the id
// back without the list. An empty list leaves no selection (-1). For a connected box, clear() and
// the first addItem already emit currentIndexChanged, so its handlers run while the box is only
// partly filled.
void Wypelnij(QComboBox* box, const FieldList& lista)
{
    box->clear();
    for (const FieldListEntry& e : lista)
        box->addItem(e.caption, e.id);
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

// Gives the id stored with the chosen entry, not its row number, and -1 when nothing is chosen.
// The index test is needed because toInt() on missing data would give 0, which could be taken for
// an id.
int Pole(const QComboBox* box)
{
    return box->currentIndex() >= 0 ? box->currentData().toInt() : -1;
}

} // namespace

TFormZmien::TFormZmien(KVBaza& baza, QWidget* parent)
    : ProgramDialog(parent),
      m_logika(baza)
{
    setObjectName(QStringLiteral("FormZmien"));
    setWindowTitle(tr("Zamienianie"));

    auto* formularz = new QFormLayout;
    AdvEditWartoscSzukaj = new QLineEdit(this);
    AdvEditWartoscSzukaj->setObjectName(QStringLiteral("AdvEditWartoscSzukaj"));
    formularz->addRow(tr("Znajdź"), AdvEditWartoscSzukaj);
    AdvComboBoxPole = new QComboBox(this);
    AdvComboBoxPole->setObjectName(QStringLiteral("AdvComboBoxPole"));
    formularz->addRow(tr("w atrybucie"), AdvComboBoxPole);

    CheckBoxCaleWyrazy = new QCheckBox(tr("Uwzględnij tylko całe wyrazy"), this);
    CheckBoxPomijajSpacje = new QCheckBox(tr("Pomiń spacje w szukanych polach"), this);
    // The initial checks are set before any connect, so they trigger no handler; the
    // UstawDostepnosc call at the end applies them.
    CheckBoxPomijajSpacje->setChecked(true);
    CheckBoxDowolnyTekst = new QCheckBox(tr("dowolny tekst"), this);
    formularz->addRow(CheckBoxCaleWyrazy);
    formularz->addRow(CheckBoxPomijajSpacje);
    formularz->addRow(CheckBoxDowolnyTekst);

    AdvComboBoxTrybZamiany = new QComboBox(this);
    AdvComboBoxTrybZamiany->setObjectName(QStringLiteral("AdvComboBoxTrybZamiany"));
    // Row numbers carry meaning: Ustawienia reads row 1 as "append", and the same number goes to
    // PokazSeparator. Keep the order when adding modes.
    AdvComboBoxTrybZamiany->addItems({tr("zamień na"), tr("dołącz do wartości tego atrybuty")});
    formularz->addRow(AdvComboBoxTrybZamiany);

    RadioButtonTekst = new QRadioButton(tr("tekst"), this);
    RadioButtonTekst->setChecked(true);
    AdvEditZamienNaText = new QLineEdit(this);
    AdvEditZamienNaText->setObjectName(QStringLiteral("AdvEditZamienNaText"));
    formularz->addRow(RadioButtonTekst, AdvEditZamienNaText);
    // Both radio buttons have the dialog as parent, so Qt makes them exclude each other.
    RadioButtonAtrybut = new QRadioButton(tr("wartość z innego atrybutu"), this);
    AdvComboBoxZMNAATR = new QComboBox(this);
    AdvComboBoxZMNAATR->setObjectName(QStringLiteral("AdvComboBoxZMNAATR"));
    formularz->addRow(RadioButtonAtrybut, AdvComboBoxZMNAATR);

    PanelSeparator = new QWidget(this);
    auto* separator = new QHBoxLayout(PanelSeparator);
    separator->setContentsMargins(0, 0, 0, 0);
    separator->addWidget(new QLabel(tr("Separator"), PanelSeparator));
    AdvEditSeperator = new QLineEdit(PanelSeparator);
    AdvEditSeperator->setObjectName(QStringLiteral("AdvEditSeperator"));
    separator->addWidget(AdvEditSeperator);
    CheckBoxNowyWiersz = new QCheckBox(tr("Dołącz od nowego wiersza"), PanelSeparator);
    CheckBoxNowyWiersz->setChecked(true);
    separator->addWidget(CheckBoxNowyWiersz);
    formularz->addRow(PanelSeparator);
    PanelWartosc = new QWidget(this);
    auto* wartosc = new QHBoxLayout(PanelWartosc);
    wartosc->setContentsMargins(0, 0, 0, 0);
    wartosc->addWidget(new QLabel(tr("Poprzedź dołączany tekst wartością"), PanelWartosc));
    AdvEditWartosc = new QLineEdit(PanelWartosc);
    AdvEditWartosc->setObjectName(QStringLiteral("AdvEditWartosc"));
    wartosc->addWidget(AdvEditWartosc);
    formularz->addRow(PanelWartosc);

    ComboBoxZakres = new QComboBox(this);
    ComboBoxZakres->setObjectName(QStringLiteral("ComboBoxZakres"));
    // The row number itself is the range passed to LiczbaWZakresie and stored in Ustawienia, so
    // the order must agree with constants such as ZakresZaznaczone.
    ComboBoxZakres->addItems(
        {tr("pozcje zaznaczone"), tr("pozycje zgodnie z ustawionym filtrem"), tr("wszystkie pozycje")});
    LabelNum = new QLabel(this);
    LabelNum->setObjectName(QStringLiteral("LabelNum"));
    auto* zakres = new QHBoxLayout;
    zakres->addWidget(ComboBoxZakres, 1);
    zakres->addWidget(LabelNum);
    formularz->addRow(tr("Zakres zmiany"), zakres);

    ButtonZamien = new QPushButton(tr("Zamień"), this);
    ButtonZamien->setDefault(true);
    ButtonZamknij = new QPushButton(tr("Zamknij"), this);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(ButtonZamien);
    przyciski->addWidget(ButtonZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(formularz);
    uklad->addLayout(przyciski);

    connect(ButtonZamien, &QPushButton::clicked, this, [this] { ButtonZamienClick(); });
    connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(CheckBoxDowolnyTekst, &QCheckBox::toggled, this, [this] { UstawDostepnosc(); });
    // One connection serves both radio buttons, since choosing either one toggles this one too.
    connect(RadioButtonTekst, &QRadioButton::toggled, this, [this] { UstawDostepnosc(); });
    connect(AdvComboBoxTrybZamiany, &QComboBox::currentIndexChanged, this, [this] { UstawDostepnosc(); });
    // The chosen attribute matters here because it helps decide whether the new-line box is
    // offered.
    connect(AdvComboBoxPole, &QComboBox::currentIndexChanged, this, [this] { UstawDostepnosc(); });
    connect(ComboBoxZakres, &QComboBox::currentIndexChanged, this, [this] { PokazLiczbe(); });
    UstawDostepnosc();
}

// Prepares the dialog for an opening. The logic gets the kind first, because the field lists and
// the signal handlers below ask it. When it reports true, the lists are refilled and the search is
// reset; otherwise the last entries stay for reuse. Mode, separator, prefix, whole-word and space
// options survive in both cases.
void TFormZmien::SetRodzaj(int rodzaj)
{
    const bool nowyRodzaj = m_logika.SetRodzaj(rodzaj);
    ComboBoxZakres->setCurrentIndex(ZakresZaznaczone);
    // Called directly because setting an index that is already current emits no signal, while the
    // number of records may have changed since the last opening.
    PokazLiczbe();
    if (nowyRodzaj) {
        Wypelnij(AdvComboBoxPole, m_logika.PolaDocelowe());
        Wypelnij(AdvComboBoxZMNAATR, m_logika.PolaZrodlowe());
        AdvEditZamienNaText->clear();
        AdvEditWartoscSzukaj->clear();
        CheckBoxDowolnyTekst->setChecked(false);
        RadioButtonTekst->setChecked(true);
    }
    UstawDostepnosc();
}

UstawieniaZamiany TFormZmien::Ustawienia() const
{
    UstawieniaZamiany u;
    u.pole = Pole(AdvComboBoxPole);
    // The source attribute is filled only for copying from another attribute; with plain text it
    // keeps the default of UstawieniaZamiany.
    if (RadioButtonAtrybut->isChecked())
        u.poleZrodlowe = Pole(AdvComboBoxZMNAATR);
    u.dolacz = AdvComboBoxTrybZamiany->currentIndex() == 1;
    u.zamienNa = AdvEditZamienNaText->text();
    u.szukaj = AdvEditWartoscSzukaj->text();
    u.caleWyrazy = CheckBoxCaleWyrazy->isChecked();
    u.pomijajSpacje = CheckBoxPomijajSpacje->isChecked();
    u.dowolnyTekst = CheckBoxDowolnyTekst->isChecked();
    u.separator = AdvEditSeperator->text();
    // A hidden box counts as off even if it is still checked. isHidden() reads the box's own flag,
    // set in UstawDostepnosc, so the result also holds while the dialog is not on screen, when
    // isVisible() would be false.
    u.odNowegoWiersza = !CheckBoxNowyWiersz->isHidden() && CheckBoxNowyWiersz->isChecked();
    u.poprzedz = AdvEditWartosc->text();
    u.zakres = ComboBoxZakres->currentIndex();
    return u;
}

int TFormZmien::ButtonZamienClick()
{
    return m_logika.Zamien(Ustawienia());
}

// Recomputes everything from the current controls, so it can be called at any time and in any
// order. Entries are disabled or hidden but not erased, and come back when the option is switched
// back.
void TFormZmien::UstawDostepnosc()
{
    const bool dowolny = CheckBoxDowolnyTekst->isChecked();
    AdvEditWartoscSzukaj->setEnabled(!dowolny);
    CheckBoxCaleWyrazy->setEnabled(!dowolny);
    CheckBoxPomijajSpacje->setEnabled(!dowolny);
    AdvEditZamienNaText->setEnabled(RadioButtonTekst->isChecked());
    AdvComboBoxZMNAATR->setEnabled(RadioButtonAtrybut->isChecked());
    const int tryb = AdvComboBoxTrybZamiany->currentIndex();
    PanelSeparator->setHidden(!PokazSeparator(tryb));
    PanelWartosc->setHidden(!PokazSeparator(tryb));
    CheckBoxNowyWiersz->setHidden(!PokazOdNowegoWiersza(m_logika.Rodzaj(), tryb, Pole(AdvComboBoxPole)));
}

void TFormZmien::PokazLiczbe()
{
    LabelNum->setText(QString::number(m_logika.LiczbaWZakresie(ComboBoxZakres->currentIndex())));
}
