#pragma once

#include "commands/DataCorrections.h"
#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QProgressBar;
class QPushButton;
class KVBaza;

// "Korekta danych": the chosen corrections over every record of the open
// database. Made once; the ticks and dates stay between uses.
class TFormKorektaDanych : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormKorektaDanych(KVBaza& baza, QWidget* parent = nullptr);

    void ResetPostepu();
    orma::commands::UstawieniaKorekty Ustawienia() const;
    // "Wykonaj": the number of records changed.
    int ButtonWykonajClick();

    QCheckBox* CheckBoxSortujDzieci = nullptr;
    QCheckBox* CheckBoxSortujZwiazki = nullptr;
    QComboBox* AdvComboBoxKierunek = nullptr;
    QCheckBox* CheckBoxZmienNazwisko = nullptr;
    QCheckBox* CheckBoxZmienImiona = nullptr;
    QCheckBox* CheckBoxGrupa = nullptr;
    QCheckBox* CheckBoxNazUpper = nullptr;
    QCheckBox* CheckBoxImieUpper = nullptr;
    QCheckBox* CheckBoxNazwiskoMale = nullptr;
    QCheckBox* CheckBoxImionaMale = nullptr;
    QCheckBox* CheckBoxDataAkt = nullptr;
    QDateEdit* DateTimePickerDataAkt = nullptr;
    QCheckBox* CheckBoxDataWpr = nullptr;
    QDateEdit* DateTimePickerDataWpr = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* ButtonWykonaj = nullptr;
    QPushButton* ButtonZamknij = nullptr;

private:
    KVBaza& m_baza;
};
