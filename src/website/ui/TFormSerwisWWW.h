#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

#include "foundation/ui/ProgramWindow.h"
#include "reports/ReportJobs.h"
#include "website/UstawieniaSerwisuWWW.h"

class MainWindowCommands;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolButton;
class QTreeView;
class SerwisWWW;

// What the website form reaches outside itself (the website's wiring fills
// them with the system's, UslugiSerwisuWWW): how the finished website and its
// folder are opened (the system's browser and file manager; unset, nothing
// opens) and the colour, file and folder choosers (a folder: an empty
// filter, not saving).
struct WebsiteFormServices
{
    std::function<void(const QString& path)> otworzPlik;
    std::function<bool(int& kolor, QWidget* parent)> wybierzKolor;
    std::function<QString(QWidget* parent, const QString& title, const QString& filter, bool save)> wybierzPlik;
};

// "Serwis WWW": every option of the website, kept in "serwisWWW.ini" and in
// ".ust" files, and "Generuj serwis", which runs the generation in the
// report progress window. The options live in one settings value; the
// controls only show and edit it.
class TFormSerwisWWW : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormSerwisWWW(QWidget* parent = nullptr, WebsiteFormServices uslugi = {});
    ~TFormSerwisWWW() override; // FormDestroy: the settings saved once the form was prepared

    static TFormSerwisWWW* instance();

    // The main window's command: prepare, show modally.
    void SerwisWWW1Click();
    // Before each showing: the settings file read the first time, the
    // family list rebuilt, the default start picture.
    void Przygotuj();
    void WczytajUstawieniaSerwisu(const QString& sciezka);
    void ZapiszUstawieniaSerwisu(const QString& sciezka);
    // "Generuj serwis".
    void BitBtn2Click();
    // The generation as the progress window's job 3.
    ReportJobs::LongJob Zadanie();

    void UstawElementyPodrzedne();
    void CheckBoxDaneWybranychRodzinClick();
    void CheckBoxKopiujClick();
    void CheckBoxMiejscaClick();
    void TreeViewGrupyDrzewChange();
    void ButtonNowaGrupaClick();
    void ButtonUsunItemClick();
    void ButtonDodajDrzewoClick();
    void Edycja();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Usunplikgraficny();
    void PanelKolorClick();
    void Resetuj();
    void BitBtnZapiszClick();
    void WczytajUstawienia();
    void PokazFolder();
    void AdvFileNameEditHomePageFileChange(QLineEdit* edit);

    // The settings as the controls show them.
    UstawieniaSerwisuWWW Ustawienia();
    void UstawUstawienia(const UstawieniaSerwisuWWW& u);

    bool Przygotowany = false;
    bool BlokadaZmianyPliku = false;
    QString PlikUstawien;

    QTabWidget* PageControl = nullptr;
    // "Dane podstawowe"
    QLineEdit* FolderSerwisu = nullptr;
    QToolButton* WWWKatWybierz = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLineEdit* PlikStronyStartowej = nullptr;
    QLineEdit* TytulSerwisu = nullptr;
    QComboBox* AdvComboBoxKodowanie = nullptr;
    QCheckBox* PokazPoGenerowaniu = nullptr;
    QCheckBox* KopiujMultimedia = nullptr;
    QCheckBox* NazwyPlikowZId = nullptr;
    QPushButton* KolorTla = nullptr;
    QLineEdit* PlikTla = nullptr;
    QToolButton* PlikGraficznyWybierz = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLineEdit* StylTla = nullptr;
    QCheckBox* PrzezroczysteTabele = nullptr;
    QTableView* OdnosnikiMenu = nullptr;
    QStandardItemModel* ModelURL = nullptr;
    QComboBox* AdvComboBoxPolozenieMenu = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    // "Rodziny i grupowanie widoków"
    QCheckBox* TylkoWybraneRodziny = nullptr;
    QLabel* Label1 = nullptr;
    QListView* ListViewWidoki = nullptr;
    QStandardItemModel* ModelRodzin = nullptr;
    QWidget* PanelFunkcjeRodziny = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QCheckBox* DrzewaWGrupach = nullptr;
    QTreeView* TreeViewGrupyDrzew = nullptr;
    QStandardItemModel* ModelGrup = nullptr;
    QWidget* PanelFunkcjeDrzewa = nullptr;
    QPushButton* SpeedButtonGora = nullptr;
    QPushButton* SpeedButtonDol = nullptr;
    QPushButton* ButtonNowaGrupa = nullptr;
    QPushButton* ButtonDodajDrzewo = nullptr;
    QPushButton* ButtonUsunItem = nullptr;
    QPushButton* ButtonEdytuj = nullptr;
    // "Zakres danych"
    QCheckBox* Drzewa = nullptr;
    QCheckBox* DrzewaLiniowe = nullptr;
    QCheckBox* DrzewaZeZdjeciami = nullptr;
    QCheckBox* DrzewaZNumeracja = nullptr;
    QCheckBox* DrzewaGraficzne = nullptr;
    QCheckBox* Statystyka = nullptr;
    QCheckBox* ScalajNazwiska = nullptr;
    QCheckBox* HistoriaRodziny = nullptr;
    QCheckBox* IndeksAlfabetyczny = nullptr;
    QCheckBox* IndeksChronologiczny = nullptr;
    QCheckBox* IndeksZwiazkow = nullptr;
    QCheckBox* IndeksMultimediow = nullptr;
    QCheckBox* TylkoIndeksZdjec = nullptr;
    QCheckBox* Rocznice = nullptr;
    QCheckBox* Kontakt = nullptr;
    QCheckBox* ZdjeciaGrupowe = nullptr;
    QCheckBox* Zrodla = nullptr;
    QCheckBox* KartyGrobow = nullptr;
    QCheckBox* IndeksMiejsc = nullptr;
    QCheckBox* Monografie = nullptr;
    QCheckBox* RoczniceSmierci = nullptr;
    QCheckBox* Urodziny = nullptr;
    QCheckBox* RoczniceZwiazkow = nullptr;
    QCheckBox* Imieniny = nullptr;
    QComboBox* SkokPrzedzialuLat = nullptr;
    QComboBox* PierwszyMiesiacRocznic = nullptr;
    QComboBox* LiczbaMiesiecyRocznic = nullptr;
    QLineEdit* LabeledEditGoogleMapsApiKey = nullptr;
    QComboBox* ProfilDanych = nullptr;
    QPushButton* Button3 = nullptr;
    QCheckBox* ZyjaceJakZastrzezone = nullptr;
    // "Strona startowa", "Kontakt"
    QPlainTextEdit* TrescStronyStartowej = nullptr;
    QLineEdit* ObrazStartowy = nullptr;
    QToolButton* HomePageFileWybierz = nullptr;
    QPushButton* Button4 = nullptr;
    QPlainTextEdit* TrescKontaktu = nullptr;
    // "Inne"
    QLineEdit* OpisStrony = nullptr;
    QLineEdit* WyrazyKluczowe = nullptr;
    QLineEdit* AutorStrony = nullptr;
    QLineEdit* TytulStrony = nullptr;
    QLineEdit* StopkaStrony = nullptr;
    QComboBox* WyrownanieStopki = nullptr;
    QLineEdit* SzablonOdtwarzaniaWideo = nullptr;
    QLineEdit* SzerokoscSerwisu = nullptr;
    QLineEdit* SzerokoscDanychOsobyIZwiazku = nullptr;
    // Below the tabs
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtnZapisz = nullptr;
    QPushButton* BitBtnWczytaj = nullptr;

private:
    // The tabs and the controls of each, and the handlers of the controls.
    void budujDanePodstawowe();
    void budujRodziny();
    void budujZakresDanych();
    void budujStroneStartowaIKontakt();
    void budujInne();
    void budujPrzyciski();
    void polaczSygnaly();
    // A new tab; a new control with its object name, tied to the setting it
    // shows (none for nullptr); a file name's line with its chooser button.
    QWidget* nowaZakladka(const QString& tytul);
    QLineEdit* nowePole(QLineEdit*& e, const char* nazwa, QString UstawieniaSerwisuWWW::*pole);
    QCheckBox* nowyWybor(QCheckBox*& c, const char* nazwa, const QString& tekst, bool UstawieniaSerwisuWWW::*pole);
    QComboBox* nowaLista(QComboBox*& c, const char* nazwa, const QStringList& pozycje, int UstawieniaSerwisuWWW::*pole);
    QPushButton* nowyPrzycisk(QPushButton*& b, const char* nazwa, const QString& tekst);
    std::pair<QWidget*, QHBoxLayout*> poleZWyborem(QLineEdit* e, QToolButton*& wybierz);
    void pokazKolor();
    void pokazGrupy();
    void odbudujRodziny();

    // The settings the controls do not show (the stored value of each page
    // option not built yet, the last loaded families) stay here.
    UstawieniaSerwisuWWW m_u;
    int m_kolor = 0;
    QList<std::pair<QCheckBox*, bool UstawieniaSerwisuWWW::*>> m_checks;
    QList<std::pair<QLineEdit*, QString UstawieniaSerwisuWWW::*>> m_edits;
    QList<std::pair<QComboBox*, int UstawieniaSerwisuWWW::*>> m_combos;
    QList<std::pair<QPlainTextEdit*, QStringList UstawieniaSerwisuWWW::*>> m_memos;
    SerwisWWW* m_run = nullptr; // the run the progress window's job works on
    WebsiteFormServices m_uslugi;
};

// Makes the website form (owned by the main window), ties "Serwis WWW ..."
// to it and gives the progress window its job 3.
TFormSerwisWWW* InstallWebsiteWindow(MainWindowCommands& polecenia);
// The same over the form's services given (a test's fakes).
TFormSerwisWWW* InstallWebsiteWindow(MainWindowCommands& polecenia, WebsiteFormServices uslugi);
// The website form's services of the program: the desktop's opening of a
// file and the system's colour and file dialogs.
WebsiteFormServices UslugiSerwisuWWW();
