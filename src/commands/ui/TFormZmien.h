#pragma once

#include "commands/FindReplace.h"
#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class KVBaza;

// "Zamienianie": finds a text in one attribute of the records of one kind
// and replaces it, replaces or extends the whole value, or copies another
// attribute into it. Made once; the main window fills the selected ids and
// the shown count, calls SetRodzaj and shows it modally.
class TFormZmien : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormZmien(KVBaza& baza, QWidget* parent = nullptr);

    orma::commands::ZamianaWAtrybucie& Logika() { return m_logika; }
    void SetRodzaj(int rodzaj);
    // Some "Zamień" of this opening changed a value.
    bool Zmieniono() const { return m_logika.Zmieniono(); }
    // What the controls hold now.
    orma::commands::UstawieniaZamiany Ustawienia() const;
    // "Zamień".
    int ButtonZamienClick();

    QLineEdit* AdvEditWartoscSzukaj = nullptr;
    QComboBox* AdvComboBoxPole = nullptr;
    QCheckBox* CheckBoxCaleWyrazy = nullptr;
    QCheckBox* CheckBoxPomijajSpacje = nullptr;
    QCheckBox* CheckBoxDowolnyTekst = nullptr;
    QComboBox* AdvComboBoxTrybZamiany = nullptr;
    QRadioButton* RadioButtonTekst = nullptr;
    QRadioButton* RadioButtonAtrybut = nullptr;
    QLineEdit* AdvEditZamienNaText = nullptr;
    QComboBox* AdvComboBoxZMNAATR = nullptr;
    QWidget* PanelSeparator = nullptr;
    QLineEdit* AdvEditSeperator = nullptr;
    QCheckBox* CheckBoxNowyWiersz = nullptr;
    QWidget* PanelWartosc = nullptr;
    QLineEdit* AdvEditWartosc = nullptr;
    QComboBox* ComboBoxZakres = nullptr;
    QLabel* LabelNum = nullptr;
    QPushButton* ButtonZamien = nullptr;
    QPushButton* ButtonZamknij = nullptr;

private:
    void UstawDostepnosc();
    void PokazLiczbe();

    orma::commands::ZamianaWAtrybucie m_logika;
};
