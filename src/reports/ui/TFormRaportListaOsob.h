#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "foundation/ui/ProgramWindow.h"
#include "reports/RaportListaOsob.h"

class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QToolButton;
class QTreeView;
class QVBoxLayout;
class QWidget;

// What the person list window reaches outside itself, handed in when it is
// made.
struct PersonListWindowServices
{
    // Writes the tiles as PDF into the reports folder with the frames'
    // renderer. Unset, output 10 says so.
    std::function<bool(const RaportWydruk& opis, const QList<GrupaOsobRaportu>& grupy,
                       const UstawieniaKafelkow& ustawienia, bool pionowo)>
        listaDoPdfJpeg;
    // The program folder holding the default column-set files (unset: none
    // is copied).
    std::function<QString()> programFolder;
};

// "Raport lista osób": the person list report (mode 0), the column-set
// editor of one main-window list ("Dostosuj kolumny", mode 1) and the person
// tiles report (mode 10). Made once at start; every opening prepares it
// through PokazRaportListaOsob and the caller shows it modally.
class TFormRaportListaOsob : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormRaportListaOsob(QWidget* parent = nullptr, PersonListWindowServices uslugi = {});
    ~TFormRaportListaOsob() override;
    static TFormRaportListaOsob* instance();

    void PokazRaportListaOsob(int tryb, int rodzajListy, const QString& nazwaZestawu, const QString& nazwaListy);
    void FormActivate() override;
    void done(int result) override;
    // A double click or Enter in the tile font's box opens the font chooser.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- the report -----------------------------------------------------------------
    void BitBtnGenClick(int tag);
    // 1 preview, 2 PDF table, 10 tiles.
    void GenerujRaport(int wyjscie);
    void BitBtnCSVClick();
    void ComboBoxPoleChange();
    OpcjeListyOsob Opcje() const;
    bool Grupowanie() const;

    // ---- column sets ------------------------------------------------------------------
    void WczytajZestawy(const QString& nazwa);
    void AdvComboBoxZestawyChange();
    void Button1Click();
    void ButtonZapiszJakoClick();
    void Button2Click();
    void SpeedButtonSaveClick();
    void DodajPola();
    void UsunPole();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void SpeedButtonEdytujWpisClick();
    void ListViewPolaSelectItem();
    QString GetNazwaAtrybutu(int id) const;
    void UstawKolumneNazw();
    // The column-set file in force (configuration folder + relative path).
    QString PlikZestawow() const;
    int Zaznaczony() const;
    void Zaznacz(int wiersz);

    // ---- tiles ----------------------------------------------------------------------
    void WczytajKafelki();
    void ZapiszKafelki();
    void Button3Click();
    void SpeedButtonZdEdytujClick();
    UstawieniaKafelkow Ustawienia() const;
    int ZaznaczonyKafelek() const;
    void ZaznaczKafelek(int wiersz);
    QList<RaportItem> WpisyKafelkow;

    // ---- state ---------------------------------------------------------------------
    int Tryb = 0;
    int RodzajListy = 2;
    QString PlikWzgledny = QStringLiteral("raportListaOsob.ini");
    FieldList Katalog;
    bool ZakresWidoku = false;
    QString ZapamietanyZestaw;
    bool ZmianaZastosowanego = false;
    QList<RaportItem> Wpisy;
    int KolorPanel4 = 0xF2F2F2; // the even-row colour (colour reference)

    // Asks for the CSV file (proposed path in, chosen path out; "" cancels);
    // by default through SaveDialog1 (made at the first question).
    std::function<QString(const QString& proposed)> chooseCsvFile;

    // ---- controls ------------------------------------------------------------------
    QGroupBox* GroupBox5 = nullptr;
    QLineEdit* LabeledEditRaportName = nullptr;
    QCheckBox* CheckBoxTytul = nullptr;
    QCheckBox* CheckBoxukladWydruku = nullptr;
    QCheckBox* CheckBoxKolorujWiersze = nullptr;
    QPushButton* Panel4 = nullptr;
    QCheckBox* CheckBoxPokazJakoNaglowek = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheetDane = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheetUstawienia = nullptr;
    QComboBox* AdvComboBoxZestawy = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* ButtonZapiszJako = nullptr;
    QWidget* PanelPasek = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QToolButton* SpeedButtonSave = nullptr;
    QToolButton* SpeedButtonEdytujWpis = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QTreeView* ListViewPola = nullptr;
    QStandardItemModel* m_pola = nullptr;
    QComboBox* ComboBoxPole = nullptr;
    QCheckBox* CheckBoxDolaczLata = nullptr;
    QCheckBox* CheckBoxLataGrupuj = nullptr;
    QComboBox* ComboBoxLata = nullptr;
    QCheckBox* CheckBoxScalajPola = nullptr;
    QWidget* PanelPrzyciski = nullptr;
    QPushButton* BitBtnGen = nullptr;
    QPushButton* BitBtnPDF = nullptr;
    QPushButton* BitBtnCSV = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QFileDialog* SaveDialog1 = nullptr;
    QTreeView* ListViewZdAtr = nullptr;
    QStandardItemModel* m_kafelki = nullptr;
    QPushButton* Button3 = nullptr;
    QToolButton* SpeedButtonZdUp = nullptr;
    QToolButton* SpeedButtonZdDown = nullptr;
    QToolButton* SpeedButtonZdEdytuj = nullptr;
    QToolButton* ButtonZdjeciaUsun = nullptr;
    QComboBox* AdvComboBoxSzerokoscZdjecia = nullptr;
    QCheckBox* CheckBoxPrzytnijZdjecia = nullptr;
    QCheckBox* CheckBoxZdjeciaRamka = nullptr;
    QCheckBox* CheckBoxPokazAwatar = nullptr;
    QCheckBox* CheckBoxSkalujCzcionke = nullptr;
    QComboBox* AdvComboBoxRamkiWiersz = nullptr;
    QComboBox* AdvComboBoxRamkiKolumna = nullptr;
    QLineEdit* AdvEditCzcionka = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* PanelCzcionkaKolor = nullptr;
    QPushButton* PanelKobieta = nullptr;
    QPushButton* PanelMezczyzna = nullptr;
    int KolorCzcionki = 0;
    int KolorKobiet = 0xE1E1FF;
    int KolorMezczyzn = 0xFFEFDF;

private:
    PersonListWindowServices m_uslugi;
    // The constructor's parts.
    QGroupBox* BudujOgolne();
    QWidget* BudujZakladkeDanych();
    QWidget* BudujZakladkeGrupowania();
    void BudujPrzyciski(QVBoxLayout* top);
    void Polacz();
    // Asks for a new set's name; a name the list holds in any letter case
    // gives text 24. True when the name was added and chosen.
    bool nowaNazwaZestawu();
    void budujKafelki();
    void odswiezKafelki(int zaznacz);
    void PanelCzcionkaKolorClick();
    bool naKafelkach() const;
    void odswiezListe(int zaznacz);
    void paintPanel4();
    void zmienione();
    void sprawdzZastosowany();
    bool m_wczytywanie = false;
};
