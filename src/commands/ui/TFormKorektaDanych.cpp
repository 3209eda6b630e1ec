/*
 * Shows the dialog of bulk corrections and runs the ticked ones over the database given to the
 * constructor. The constructor lays out the tick boxes with their extra fields; Ustawienia turns
 * the state of the controls into a plain settings structure; ButtonWykonajClick hands that to
 * WykonajKorekte and follows its progress on the bar. The dialog stays open after a run, and as
 * the object is kept between uses, ResetPostepu lets its owner clear the bar. The database is held
 * by reference and must outlive the dialog.
 */
#include "commands/ui/TFormKorektaDanych.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>

#include "foundation/DayNumber.h"
#include "foundation/KVData.h"

using namespace orma::commands;

namespace {

double Dzien(const QDateEdit* picker)
{
    // The chosen day at midnight.
    return DateToDayNumber(picker->date());
}

} // namespace

TFormKorektaDanych::TFormKorektaDanych(KVBaza& baza, QWidget* parent)
    : ProgramDialog(parent),
      m_baza(baza)
{
    setObjectName(QStringLiteral("FormKorektaDanych"));
    setWindowTitle(tr("Korekta danych"));

    auto* grupa = new QGroupBox(tr(" Zaznacz co ma być wykonane  "), this);
    auto* siatka = new QGridLayout(grupa);
    // The next free row. The helper below advances it after placing a tick box, so wiersz - 1 is
    // the row of the box added last.
    int wiersz = 0;
    auto pole = [&](const QString& napis) {
        auto* c = new QCheckBox(napis, grupa);
        siatka->addWidget(c, wiersz++, 0);
        return c;
    };
    CheckBoxSortujDzieci = pole(tr("Uporządkuj dzieci w związkach według daty urodzenia"));
    CheckBoxSortujZwiazki = pole(tr("Uporządkuj związki osób według daty zawarcia małżeństwa"));
    AdvComboBoxKierunek = new QComboBox(grupa);
    AdvComboBoxKierunek->addItems({tr("rosnąco"), tr("malejąco")});
    // Index 1 is the descending order; Ustawienia treats index 0 as ascending, so the two entries
    // must keep their places.
    AdvComboBoxKierunek->setCurrentIndex(1);
    // Puts the direction beside the tick box for sorting unions: that box took row 1 and left
    // wiersz at 2, so 2 - 1 gives row 1. A box added in between would shift the direction to the
    // wrong row.
    siatka->addWidget(AdvComboBoxKierunek, wiersz - 1, 1);
    CheckBoxZmienNazwisko = pole(tr("Zmień pierwszą literę nazwiska i nazwiska rodowego na dużą"));
    CheckBoxZmienImiona = pole(tr("Zmień pierwszą literę imion na dużą"));
    CheckBoxGrupa = pole(tr("Usuń zawartość pola [Rodzina] (osoby, związki, widoki, karty grobów, zdjęcia grupowe)"));
    CheckBoxNazUpper = pole(tr("Zamień nazwisko i nazwisko rodowe na duże litery"));
    CheckBoxImieUpper = pole(tr("Zamień imiona na duże litery"));
    CheckBoxNazwiskoMale = pole(tr("Zamień nazwisko i nazwisko rodowe na małe litery"));
    CheckBoxImionaMale = pole(tr("Zamień imiona na małe litery"));
    CheckBoxDataAkt = pole(tr("Ustaw wartość w polu [Data aktualizacji] (osoby, związki) na"));
    // Today's date is taken when the dialog is made, not each time it is shown.
    DateTimePickerDataAkt = new QDateEdit(QDate::currentDate(), grupa);
    DateTimePickerDataAkt->setCalendarPopup(true);
    DateTimePickerDataAkt->setDisplayFormat(KVData::FormatText);
    // The same placing rule: ten boxes are in by now, so the date lands in row 9 beside its tick.
    siatka->addWidget(DateTimePickerDataAkt, wiersz - 1, 1);
    CheckBoxDataWpr = pole(tr("Ustaw wartość w polu [Data wprowadzenia] (osoby, związki) na "));
    DateTimePickerDataWpr = new QDateEdit(QDate::currentDate(), grupa);
    DateTimePickerDataWpr->setCalendarPopup(true);
    DateTimePickerDataWpr->setDisplayFormat(KVData::FormatText);
    siatka->addWidget(DateTimePickerDataWpr, wiersz - 1, 1);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setValue(0);
    ButtonWykonaj = new QPushButton(tr("Wykonaj"), this);
    ButtonZamknij = new QPushButton(tr("Zamknij"), this);
    // Enter closes the dialog unless another button has the focus, so a run over the whole
    // database isn't started by a stray key.
    ButtonZamknij->setDefault(true);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(ProgressBar1, 1);
    przyciski->addWidget(ButtonWykonaj);
    przyciski->addWidget(ButtonZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);

    // The lambda drops the count of changed records, which only a direct caller of
    // ButtonWykonajClick receives.
    connect(ButtonWykonaj, &QPushButton::clicked, this, [this] { ButtonWykonajClick(); });
    connect(ButtonZamknij, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormKorektaDanych::ResetPostepu()
{
    // A finished run leaves the bar full, and the dialog lives on, so the bar would still show the
    // old run at the next opening.
    ProgressBar1->setValue(0);
}

// A plain reading of the controls with no checks: ticks that oppose each other, such as upper and
// lower case for surnames, are both passed on.
UstawieniaKorekty TFormKorektaDanych::Ustawienia() const
{
    UstawieniaKorekty u;
    u.sortujDzieci = CheckBoxSortujDzieci->isChecked();
    u.sortujZwiazki = CheckBoxSortujZwiazki->isChecked();
    u.zwiazkiRosnaco = AdvComboBoxKierunek->currentIndex() == 0;
    u.zmienNazwisko = CheckBoxZmienNazwisko->isChecked();
    u.zmienImiona = CheckBoxZmienImiona->isChecked();
    u.grupa = CheckBoxGrupa->isChecked();
    u.nazUpper = CheckBoxNazUpper->isChecked();
    u.imieUpper = CheckBoxImieUpper->isChecked();
    u.nazwiskoMale = CheckBoxNazwiskoMale->isChecked();
    u.imionaMale = CheckBoxImionaMale->isChecked();
    u.dataAkt = CheckBoxDataAkt->isChecked();
    u.dataWpr = CheckBoxDataWpr->isChecked();
    // Both days are filled in even when their boxes are unticked; dataAkt and dataWpr tell whether
    // they count.
    u.dzienAkt = Dzien(DateTimePickerDataAkt);
    u.dzienWpr = Dzien(DateTimePickerDataWpr);
    return u;
}

// The work runs in the interface thread and returns when it is finished, with the number of
// records changed.
int TFormKorektaDanych::ButtonWykonajClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PostepKorekty postep;
    // Called at the start of a stage with its number of steps. The maximum is kept at 1 or more
    // because a QProgressBar with a range of 0 to 0 shows a busy animation: a stage of 0 steps
    // gives an empty bar instead.
    postep.etap = [this](int n) {
        ProgressBar1->setValue(0);
        ProgressBar1->setMaximum(std::max(n, 1));
    };
    // One step forward; in a stage of 4 steps, the third call brings the bar to 75 percent.
    postep.krok = [this] { ProgressBar1->setValue(ProgressBar1->value() + 1); };
    const int zmiany = WykonajKorekte(m_baza, Ustawienia(), postep);
    // Override cursors form a stack, so this must pair with the call at the top, or the wait
    // cursor stays on.
    QApplication::restoreOverrideCursor();
    return zmiany;
}
