/*
 * Declares a dialog that gathers the options of a report form and hands them on. UstawOsobe takes
 * the person and the mode, Opcje returns the options by value, and GenerujRaport starts the
 * report. The controls are public raw pointers, so other code can reach them without going through
 * a method.
 */
#pragma once

#include "foundation/ui/ProgramWindow.h"
#include "reports/FormularzPokrewienstwa.h"

// Pointers need no more than these forward declarations; a source file that touches a control has
// to include its Qt header itself.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Pokrewieństwo": the options of the kinship (mode 1), godparents (2) and
// comments (3) reports. Made once; UstawOsobe prepares an opening and the
// options stay as the user left them for the whole run.
class TFormRaportPokrewienstwo : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormRaportPokrewienstwo(QWidget* parent = nullptr);
    ~TFormRaportPokrewienstwo() override;
    static TFormRaportPokrewienstwo* instance();

    void UstawOsobe(int idOsoby, int tryb);
    void FormActivate() override;
    // A const copy: changing the result changes nothing in the dialog.
    OpcjeFormularzaPokrewienstwa Opcje() const;
    // The report of the current options ("Generuj raport").
    void GenerujRaport();
    void CheckBoxDataZwiazkuClick();
    void CheckBoxLiniaProstaClick();
    void CheckBoxLiniaWstepnaClick();
    void CheckBoxLiniaBocznaClick();
    void CheckBoxRodzenstwoClick();

    // Starts as the kinship report, mode 1 of the list above.
    int Tryb = 1;
    // Holds -100 until a person is assigned.
    int IdOsoby = -100;

    // This pointer and those below are null until the controls are created, so none may be
    // dereferenced earlier.
    QLineEdit* LabeledEditRaportName = nullptr;
    QCheckBox* CheckBoxDataZwiazku = nullptr;
    QCheckBox* CheckBoxukladWydruku = nullptr;
    QComboBox* AdvComboBoxOpis = nullptr;
    QComboBox* AdvComboBoxDataUrZyjacych = nullptr;
    QComboBox* AdvComboBoxDataUrZmarlych = nullptr;
    QComboBox* AdvComboBoxDataZg = nullptr;
    QComboBox* AdvComboBoxDatyZwiazku = nullptr;
    QComboBox* AdvComboBoxZwMiejsca = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBoxLiniaProsta = nullptr;
    QCheckBox* CheckBoxLiniaWstepna = nullptr;
    QCheckBox* CheckBoxLiniaZstepna = nullptr;
    QCheckBox* CheckBoxLiniaBoczna = nullptr;
    QCheckBox* CheckBoxRodzenstwo = nullptr;
    QCheckBox* CheckBoxRodzenstwoPrzyrodnie = nullptr;
    QCheckBox* CheckBoxKrewni3Stopien = nullptr;
    QCheckBox* CheckBoxKrewni4Stopien = nullptr;
    QGroupBox* GroupBoxRCH = nullptr;
    QCheckBox* CheckBoxMCH = nullptr;
    QCheckBox* CheckBoxOCH = nullptr;
    QGroupBox* GroupBoxKomentarze = nullptr;
    QCheckBox* CheckBoxKomOsoby = nullptr;
    QCheckBox* CheckBoxKomZwiazki = nullptr;
    QCheckBox* CheckBoxKomOgolne = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;

private:
    QLabel* m_lDatyZwiazku = nullptr;
    QLabel* m_lZwMiejsca = nullptr;
    bool m_blokada = false;
};
