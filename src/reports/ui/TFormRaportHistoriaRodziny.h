#pragma once

#include <functional>
#include <memory>

#include <QList>

#include "foundation/ui/ProgramWindow.h"
#include "reports/RaportHub.h"
#include "reports/RaportyDanych.h"
#include "reports/UstawieniaWidokuRodziny.h"

class KVBaza;
class TParamDrawPDFWidokRodziny;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QFormLayout;
class QLayout;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

// What the report hub reaches outside itself, handed in when it is made.
struct ReportHubServices
{
    // Asks for a file to write (proposed path in, chosen path out, "" cancels);
    // the desktop's save dialog unless set.
    std::function<QString(QWidget* parent, const QString& proposed, const QString& filter)> chooseSaveFile;
    // The person picker over the open database (one person), of the editors
    // above the reports.
    std::function<QList<int>(QWidget* parent)> wybierzOsoby;
    // The colour dialog (an invalid colour cancels) and the picture dialog of
    // "Wybierz domyślne" (empty: cancelled); the desktop's own unless set.
    std::function<QColor(const QColor& start, QWidget* parent)> wyborKoloru;
    std::function<QString(QWidget* parent, const QString& folder)> wyborTla;
};

// The report hub: one modal window carrying the option pages of the reports
// and tools without a window of their own. A caller writes Tryb (and maybe
// the caption), shows it, and on OK reads the options. Made once for the run,
// so the controls keep what the user gave them.
class TFormRaportHistoriaRodziny : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormRaportHistoriaRodziny(QWidget* parent = nullptr, ReportHubServices uslugi = {});
    ~TFormRaportHistoriaRodziny() override;
    static TFormRaportHistoriaRodziny* instance();

    // Prepares the page of the mode (done each time the window is shown).
    void Aktywuj();
    void FormShow() override { Aktywuj(); }
    // The generate button; fromPdf: started by "Eksport do PDF".
    void BitBtn2Click(bool fromPdf = false);
    void BitBtn4Click() { BitBtn2Click(true); }
    void CheckBoxDuplicatDataURClick();
    void CheckValidPersonMaleNameClick();
    void RadioButtonKGZakresFiltrSingleClick();

    // The import page: read the source (and with choose, pick the person),
    // the file name changed, the enabling rules, the import itself.
    bool BitBtn1Click(bool choose = true);
    void AdvFileNameEditKVChange();
    void RadioButtonImportDrzewoPrzodkowClick();
    void CheckBoxOznaczClick();
    void Importuj();

    // The family-form page: its settings into and out of the controls, and
    // the page written (PDF, or JPEG from "Generuj JPG") and opened.
    void WczytajUstawieniaWidokuRodziny();
    void ZapiszUstawieniaWidokuRodziny();
    UstawieniaWidokuRodziny WidokRodzinyZOkna() const;
    void GenerujStroneRodziny(bool jpeg);
    void AdvComboBoxShowGrandParentsChange();
    // The nine colour panels: the colour dialog starts at the clicked
    // panel's colour and OK gives the panel the chosen one.
    void PanelZdjeciaKolorTloClick(QPushButton* panel);
    // Swaps the gradient's two colours.
    void SpeedButtonZamienKoloryClick();
    // The fill kind shows its own controls: the gradient's or the picture's.
    void AdvComboBoxRodzajWypelnieniaChange();
    // The picture background and border follow the frame style.
    void CheckBoxDodajTloClick();
    // "Wybierz domyślne": a picture of the program's backgrounds folder, by name.
    void ButtonDomyslnyClick();
    // A panel's colour (red in the low byte) and setting it.
    static int KolorPanelu(const QPushButton* panel);
    static void UstawKolorPanelu(QPushButton* panel, int kolor);

    OpcjeKartGrobow OpcjeKart() const;
    UstawieniaDuplikatow OpcjeDuplikatowZOkna() const;
    UstawieniaMapyMiejsc MapaZOkna() const;

    int Tryb = 1;
    bool PdfRequested = false;
    OpcjeHistoriiRodziny Historia;
    UstawieniaWeryfikacji Weryfikacja;
    // Import state: the source copy, whether it is read, the chosen person,
    // whether an import happened since the page was opened.
    std::unique_ptr<KVBaza> Zrodlo;
    bool ZrodloWczytane = false;
    int IdWybranejOsoby = -1;
    bool Zaimportowano = false;
    int KolorOznaczenia = 0x0000FF;
    // The family-form page's parameters (persons, title, output path set by
    // the caller of mode 7; the look by the page).
    std::unique_ptr<TParamDrawPDFWidokRodziny> ParametryStrony;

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
    // import
    QLineEdit* AdvFileNameEditKV = nullptr;
    QLineEdit* AdvEditOsoba = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButtonImportDrzewoPrzodkow = nullptr;
    QCheckBox* CheckBoxImportujZwiazkiIDzieci = nullptr;
    QCheckBox* CheckBoxImportujPrzodkowWsp = nullptr;
    QCheckBox* CheckBoxOznacz = nullptr;
    QPushButton* PanelOznaczenieKolor = nullptr;
    QCheckBox* CheckBoxUsun = nullptr;
    // family form (the boxes of numbers are editable combo boxes)
    QComboBox* AdvComboBoxTitleFont = nullptr;
    QComboBox* AdvComboBoxTitleFontSize = nullptr;
    QComboBox* AdvComboBoxTitleSpaceYPage = nullptr;
    QComboBox* AdvComboBoxTitleSpaceYWidok = nullptr;
    QCheckBox* CheckBoxRodzenstwoMeza = nullptr;
    QCheckBox* CheckBoxRodzenstwoZony = nullptr;
    QCheckBox* CheckBoxRodzenstwoDaneInne = nullptr;
    QCheckBox* CheckBoxDzieciDaneInne = nullptr;
    QCheckBox* CheckBoxPokazID = nullptr;
    QCheckBox* CheckBoxWstawPusteWiersze = nullptr;
    QCheckBox* CheckBoxDaneZastrzezoneTylkoImieNazwisko = nullptr;
    QComboBox* AdvComboBoxMiejsceZgnPoch = nullptr;
    QCheckBox* CheckBoxDopasujZdjecia = nullptr;
    QComboBox* AdvComboBoxStylRamki = nullptr;
    QComboBox* AdvComboBoxOpcjaWydrukuZdjec = nullptr;
    QCheckBox* CheckBoxDodajTlo = nullptr;
    QCheckBox* CheckBoxRamkaDane = nullptr;
    QComboBox* CheckBoxRamkaDaneWidocznosc = nullptr;
    QComboBox* AdvComboBoxRamkaDanePowieksz = nullptr;
    QComboBox* AdvComboBoxGrubosc = nullptr;
    QComboBox* AdvComboBoxCzcionka = nullptr;
    QComboBox* AdvComboBoxCzcionkaSize = nullptr;
    QLineEdit* AdvFileNameEditPlikGraficzny = nullptr;
    QCheckBox* CheckBoxRozciagnij = nullptr;
    QComboBox* AdvComboBoxRodzajWypelnienia = nullptr;
    QComboBox* ComboBoxGradientTyp = nullptr;
    QComboBox* AdvComboBoxUklad = nullptr;
    QComboBox* AdvComboBoxShowGrandParents = nullptr;
    QComboBox* AdvComboBoxShowParents = nullptr;
    QCheckBox* CheckBoxWidokCentralny = nullptr;
    QPushButton* AdvComboBoxTitleFontColor = nullptr;
    QPushButton* PanelZdjeciaKolorTlo = nullptr;
    QPushButton* PanelZdjeciaKolorBorder = nullptr;
    QLabel* LabelZdjecieTlo = nullptr;
    QLabel* LabelZdjecieObramowanie = nullptr;
    QPushButton* CheckBoxRamkaDaneTlo = nullptr;
    QPushButton* CheckBoxRamkaDaneBorder = nullptr;
    QPushButton* PanelLinieKolor = nullptr;
    QPushButton* PanelTextColor = nullptr;
    QPushButton* PanelElementKolorFrom = nullptr;
    QPushButton* PanelElementKolorTo = nullptr;
    QPushButton* SpeedButtonZamienKolory = nullptr;
    QPushButton* ButtonDomyslny = nullptr;
    // The settings read last, which the page's controls overwrite.
    UstawieniaWidokuRodziny KoloryWidokuRodziny;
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
    ReportHubServices m_uslugi;
    // The constructor's parts: one page each, the family form's in groups.
    void BudujStroneHistorii();
    void BudujStroneImportu();
    void BudujStroneFormularza();
    void BudujStroneMapy();
    void BudujStroneWeryfikacji();
    void BudujStroneVCard();
    void BudujStroneDuplikatow();
    void BudujStroneKartGrobow();
    QPushButton* PrzyciskKoloru(const char* name);
    void BudujFormularzTytul(QFormLayout* f, const QStringList& czcionki);
    void BudujFormularzOsoby(QFormLayout* f);
    void BudujFormularzZdjecia(QFormLayout* f);
    void BudujFormularzLinieITekst(QFormLayout* f, const QStringList& czcionki);
    void BudujFormularzWypelnienie(QFormLayout* f);
    void BudujFormularzUklad(QFormLayout* f);
    void pokazStrone(QWidget* strona);
    bool eksportVCard();
    bool eksportGraphviz();
    QWidget* m_historia = nullptr;
    QWidget* m_import = nullptr;
    QWidget* m_formularz = nullptr;
    QFormLayout* m_formularzLayout = nullptr;
    QLayout* m_wierszTla = nullptr;     // the background picture's file and "Wybierz domyślne"
    QLayout* m_wierszKolorow = nullptr; // the gradient's two colours and their swap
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
// The import from another data file (3); afterRefresh runs when at least
// one import happened (the main window refreshes its lists).
void ImportZHubu(QWidget* parent, const std::function<void()>& afterImport);
// "Ustawienia wydruku...": the family-form page with default parameters;
// its sample page goes to the reports folder.
void UstawieniaWydrukuFormularza(QWidget* parent);
// The family-form printout of a filled page (persons, output path): the
// caption "Formularz rodzinny. " + tekst, the settings loaded, the hub shown.
void WydrukFormularzaRodzinnego(const TParamDrawPDFWidokRodziny& strona, const QString& tekst, QWidget* parent);
// The vCard (5) and Graphviz (50) exports.
void EksportZHubu(int tryb, QWidget* parent);
