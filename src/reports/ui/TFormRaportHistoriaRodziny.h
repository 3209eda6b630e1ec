#pragma once

#include <functional>

#include "foundation/ui/ProgramWindow.h"
#include "reports/RaportHub.h"
#include "reports/RaportyDanych.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

// The report hub: one modal window carrying the option pages of the reports
// and tools without a window of their own. A caller writes Tryb (and maybe
// the caption), shows it, and on OK reads the options. Made once for the run,
// so the controls keep what the user gave them.
class TFormRaportHistoriaRodziny : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormRaportHistoriaRodziny(QWidget* parent = nullptr);
    ~TFormRaportHistoriaRodziny() override;
    static TFormRaportHistoriaRodziny* instance();

    // Asks for a file to write (proposed path in, chosen path out, "" cancels).
    static inline std::function<QString(QWidget* parent, const QString& proposed, const QString& filter)> chooseSaveFile;

    // Prepares the page of the mode (done each time the window is shown).
    void Aktywuj();
    void FormShow() override { Aktywuj(); }
    // The generate button; fromPdf: started by "Eksport do PDF".
    void BitBtn2Click(bool fromPdf = false);
    void BitBtn4Click() { BitBtn2Click(true); }
    void CheckBoxDuplicatDataURClick();
    void CheckValidPersonMaleNameClick();
    void RadioButtonKGZakresFiltrSingleClick();

    OpcjeKartGrobow OpcjeKart() const;
    UstawieniaDuplikatow OpcjeDuplikatowZOkna() const;
    UstawieniaMapyMiejsc MapaZOkna() const;

    int Tryb = 1;
    bool PdfRequested = false;
    OpcjeHistoriiRodziny Historia;
    UstawieniaWeryfikacji Weryfikacja;

    QStackedWidget* Strony = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtnJPEG = nullptr;
    // family history
    QLineEdit* EditGrupa = nullptr;
    QComboBox* AdvComboBoxZd = nullptr;
    QComboBox* AdvComboBoxMultimedia = nullptr;
    QComboBox* AdvComboBoxMonografie = nullptr;
    // places map
    QLineEdit* LabeledEditRaportName = nullptr;
    QLineEdit* AdvEditSzerokoscMapy = nullptr;
    QLineEdit* AdvEditWysokoscMapy = nullptr;
    QLineEdit* AdvEditSzerokoscListy = nullptr;
    QLineEdit* AdvFileNameEditPlikStartowy = nullptr;
    // verification
    QCheckBox* CheckPersonWiekOsoby = nullptr;
    QSpinBox* PersonAge = nullptr;
    QCheckBox* CheckValidPersonMaleName = nullptr;
    QCheckBox* CheckValidPersonFemaleName = nullptr;
    QCheckBox* CheckPersonSex = nullptr;
    QCheckBox* CheckPersonDate = nullptr;
    QCheckBox* CheckFamilyDateStart = nullptr;
    QSpinBox* CheckFamilyDateStartWifeAge = nullptr;
    QSpinBox* CheckFamilyDateStartHusbandAge = nullptr;
    QCheckBox* CheckFamilyDate = nullptr;
    QCheckBox* CheckFamilyChilderen = nullptr;
    QSpinBox* CheckFamilyChilderenWifeAge = nullptr;
    QSpinBox* CheckFamilyChilderenHusbandAge = nullptr;
    QCheckBox* CheckFamilyChilderenAfterDeath = nullptr;
    QCheckBox* CheckBoxPominDaneKompletne = nullptr;
    QLineEdit* AdvEditMaleWyjatki = nullptr;
    QLineEdit* AdvEditFmaleWyjatki = nullptr;
    // vCard and Graphviz
    QLineEdit* AdvFileNameEditPlikvCard = nullptr;
    QCheckBox* CheckBoxdodajDateUr = nullptr;
    QCheckBox* CheckBoxTylkoZyjace = nullptr;
    QCheckBox* CheckBoxTylkoZFlagaPrzypominaj = nullptr;
    QCheckBox* CheckBoxTylkoPosiadajaceTelefon = nullptr;
    QCheckBox* CheckBoxdodajRocznice = nullptr;
    // duplicates
    QCheckBox* CheckBoxDuplicatNaz = nullptr;
    QCheckBox* CheckBoxDuplicatImie = nullptr;
    QCheckBox* CheckBoxDuplicatRodz = nullptr;
    QCheckBox* CheckBoxDuplicatPrzyrostek = nullptr;
    QCheckBox* CheckBoxDuplicatDataUR = nullptr;
    QCheckBox* CheckBoxDuplicatDataZG = nullptr;
    QComboBox* AdvComboBoxDataUrType = nullptr;
    QComboBox* AdvComboBoxDataZgType = nullptr;
    QCheckBox* CheckBoxDuplicatImieOjca = nullptr;
    QCheckBox* CheckBoxDuplicatImieMatki = nullptr;
    QCheckBox* CheckBoxDuplicatDaneRodz = nullptr;
    QCheckBox* CheckBoxDuplicatDaneZwiazkow = nullptr;
    QCheckBox* CheckBoxIDFirst = nullptr;
    // grave cards
    QCheckBox* RadioButtonKGAddInskrypcja = nullptr;
    QCheckBox* RadioButtonKGAddOpiekun = nullptr;
    QCheckBox* RadioButtonKGAddUwagi = nullptr;
    QCheckBox* RadioButtonKGAddZdjecia = nullptr;
    QCheckBox* RadioButtonKGAddOplacony = nullptr;
    QCheckBox* RadioButtonKGAddID = nullptr;
    QCheckBox* RadioButtonKGAddOpis = nullptr;
    QRadioButton* RadioButtonKGGrupujCmAdres = nullptr;
    QRadioButton* RadioButtonKGGrupujCm = nullptr;
    QRadioButton* RadioButtonKGGrupuBrak = nullptr;
    QRadioButton* RadioButtonKGGrupujCmAdresLikalilzacja = nullptr;
    QRadioButton* RadioButtonKGGrupujRodzina = nullptr;
    QRadioButton* RadioButtonKGZakresFiltr = nullptr;
    QRadioButton* RadioButtonKGZakresAll = nullptr;
    QRadioButton* RadioButtonKGZakresFiltrSingle = nullptr;

private:
    void pokazStrone(QWidget* strona);
    bool eksportVCard();
    bool eksportGraphviz();
    QWidget* m_historia = nullptr;
    QWidget* m_mapa = nullptr;
    QWidget* m_weryfikacja = nullptr;
    QWidget* m_vcard = nullptr;
    QWidget* m_duplikaty = nullptr;
    QWidget* m_karty = nullptr;
    QWidget* m_filtryVCard = nullptr;
    QString m_generuj;
};

// The main window's launchers. The hub loop of the grave-card list (8), the
// data verification (4) and the duplicate search (6): the hub again after
// each report until the user closes it. currentCard: the selected grave
// card, -1 none.
void PetlaRaportowHubu(int tryb, int currentCard, QWidget* parent);
// "Generuj raport ..." of the family history.
void RaportHistoriiRodzinyZHubu(QWidget* parent);
// The vCard (5) and Graphviz (50) exports.
void EksportZHubu(int tryb, QWidget* parent);
