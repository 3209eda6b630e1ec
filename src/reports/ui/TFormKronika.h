#pragma once

#include <QString>

#include <functional>

#include "foundation/ui/ProgramWindow.h"
#include "reports/KronikaRodzinna.h"

class KVBaza;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QTreeWidget;

// What the chronicle window reaches outside the reports library, handed in
// when it is made.
struct ChronicleWindowServices
{
    // Opens the data-scope dialog on profile 21; unset (Ormaweb), the button
    // does nothing.
    std::function<void(QWidget* parent)> dostosujZakres;
    // The run's own: the group-photo output.
    Kronika::Uslugi kronika;
};

// "Kronika rodzinna": the chronicle's folder, chapters and their texts, the
// attached PDF files, the restriction of the data, the page options and
// the book's name; "Generuj" runs the chronicle (Kronika) with its
// questions and progress through the message layer.
class TFormKronika : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormKronika(QWidget* parent = nullptr, ChronicleWindowServices uslugi = {});
    ~TFormKronika() override;

    // The main window's command: the folder from the settings, then shown modally.
    static void Pokaz(QWidget* parent, ChronicleWindowServices uslugi);
    void UstawFolder();
    // The folder box's folder, set up when editing ends or a folder is chosen.
    void UstawKatalogKroniki();
    // The controls from and into the options.
    void ZKontrolek();
    void DoKontrolek();

    // Handlers.
    void ButtonSTClick(int tag);
    void SpeedButton1Click(const QString& plik = QString());
    void SpeedButtonUsunClick();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void ListViewPlikiSelectItem();
    void CheckBoxSTClick();
    void AdvComboBoxTypFiltruChange();
    void Button2Click();
    void Button3Click();
    void ButtonStopClick();

    Kronika K;

    QLineEdit* AdvDirectoryEdit = nullptr;
    QToolButton* WybierzFolder = nullptr;
    QLineEdit* AdvEditKronikaPlik = nullptr;
    QLineEdit* AdvEditNaglowek = nullptr;
    QTabWidget* Zakladki = nullptr;
    QWidget* TabSheet1 = nullptr;
    QCheckBox *CheckBoxST, *CheckBoxSpisTresci, *CheckBoxOD, *CheckBoxWS, *CheckBoxHistoriaRodziny, *CheckBoxOS,
        *CheckBoxIO, *CheckBoxZW, *CheckBoxIZ, *CheckBoxMonografie, *CheckBoxMonografieZdarzen, *CheckBoxMonografieOsob,
        *CheckBoxMonografieZwiazkow, *CheckBoxMonografieWidokow, *CheckBoxMonografieMiejsc, *CheckBoxZdjeciaGrupwe,
        *CheckBoxZdjeciaGrupweA412, *CheckBoxKartyGrobow, *CheckBoxZrodla, *CheckBoxGenIO, *CheckBoxDR, *CheckBoxZA;
    QPushButton* PrzyciskiOpisow[6] = {};
    QTreeWidget* ListViewPliki = nullptr;
    QToolButton *SpeedButton1, *SpeedButtonUsun, *SpeedButtonGora, *SpeedButtonDol, *SpeedButtonEdit;
    QSpinBox *AdvEditMarginLeft, *AdvEditMarginRight, *AdvEditMaxPictureSize;
    QCheckBox *CheckBoxNumeracja, *CheckBoxOsobySortyByID, *CheckBoxZwiazkiSortyByID, *CheckBoxDodajTytulRozdzialu,
        *CheckBoxNaglowekSrodek, *CheckBoxStopkaSrodek, *CheckBoxStopkaAddData, *CheckBoxPokazDateNaStronieTytulowej,
        *CheckBoxAddTloDoKroniki, *CheckBoxPokazPoWygenerowaniu;
    QLabel* Label1 = nullptr;
    QLabel* LabelTemat = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* ButtonStop = nullptr;
    QPushButton* Button3 = nullptr;
    QComboBox* AdvComboBoxTypFiltru = nullptr;
    QLineEdit* EditGrupa = nullptr;
    QPushButton* BitBtnWybierz = nullptr;
    QComboBox* AdvComboBoxNazwaDrzewa = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* ButtonPokazFolderZKronikami = nullptr;

    // Picks the families for the restriction (the family picker).
    void BitBtnWybierzClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // The constructor's parts.
    QWidget* BudujZakladkeRozdzialow();
    QWidget* BudujZakladkeZalacznikow();
    QWidget* BudujZakladkeUstawien();
    QGridLayout* BudujPanelAkcji();
    QHBoxLayout* BudujDol();
    void Polacz();
    void wypelnijListeWidokow();
    void zaproponujNazwePliku();
    void wypelnijListePlikow();
    // The program's open database: the views and families the options
    // offer, and the one the run is given.
    static KVBaza* otwartaBaza();
    int m_idWidokuNazwy = -1;
    std::function<void(QWidget* parent)> m_dostosujZakres;
};
