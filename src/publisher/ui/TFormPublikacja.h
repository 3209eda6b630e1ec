#pragma once

#include <QString>
#include <QUrl>

#include <functional>

#include "foundation/UstawieniaUslug.h"
#include "foundation/ui/ProgramWindow.h"
#include "publisher/AktualizacjaOrmaweb.h"
#include "publisher/DoListyPublikacji.h"
#include "publisher/GrupyDrzew.h"
#include "publisher/OpcjePublikacji.h"
#include "publisher/StartOrmaweb.h"

class KVBaza;
class ModelGrupDrzew;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QTreeView;

// What the main window hands its prepared publication to, given when it is
// made: the publication file list window, shown modally by "Dalej  >>" once
// the preparation ended well (unset, "Dalej  >>" only prepares).
struct PublicationWindowServices
{
    std::function<void(QWidget* parent, const DoListyPublikacji& dane)> pokazListePublikacji;
};

// Ormaweb's main window: the data file, the work folder, the scope and
// privacy options of the publication, the families to publish and the tree
// groups; "Dalej  >>" prepares the publication and hands it to the
// publication file list window. The options are written to Ormaweb.ini at
// the end of each "Dalej  >>" only, never when the window closes.
class TFormPublikacja : public ProgramMainWindow
{
    Q_OBJECT

public:
    // The start-up: folders of the edition, Ormaweb.ini, kv8.ini, the header
    // of the chosen data file and the tree groups. baza is the program's one
    // database; it holds the header of the chosen file, after "Dalej  >>"
    // the filtered copy of its data.
    TFormPublikacja(const FolderyOrmaweb& foldery, KVBaza& baza, QWidget* parent = nullptr,
                    PublicationWindowServices uslugiOkna = {});
    ~TFormPublikacja() override;

    // Seams of the dialogs and the browser (tests replace them): the data
    // file to open (empty: cancelled), the work folder, an address to open.
    std::function<QString(QWidget*, const QString& start)> wybierzPlik;
    std::function<QString(QWidget*, const QString& start)> wybierzFolder;
    std::function<void(const QUrl&)> otworzAdres;
    // The update check's addresses (from kv8.ini) and its trust.
    SprawdzenieWersjiOrmaweb sprawdzenieWersji;

    const FolderyOrmaweb& Foldery() const { return m_foldery; }
    // The maker's services from Ormadesk's settings file, read at start.
    const UstawieniaUslug& Uslugi() const { return m_uslugi; }
    bool Przenosna() const { return m_foldery.przenosna; }
    QString FolderRoboczy() const { return m_folderRoboczy; }
    QString FolderDanych() const { return m_folderDanych; }
    QString PlikUstawien() const;
    GrupyDrzew& Grupy() { return m_grupy; }

    // The options as the controls hold them, and the other way round.
    OpcjePublikacji Opcje() const;
    void PokazOpcje(const OpcjePublikacji& opcje);

    // The family filter of the privacy filter.
    bool CzyRodzinaWybrana(const QString& rodzina) const;

    // Controls (the names are those the settings keys follow).
    QLineEdit* AdvFileNameEditNazwaPliku = nullptr;
    QToolButton* ButtonWskazPlik = nullptr;
    QPushButton* ButtonPobierzKV = nullptr;
    QLineEdit* AdvDirectoryEdit = nullptr;
    QToolButton* ButtonWskazKatalog = nullptr;
    QGroupBox* GroupBoxZakres = nullptr;
    QCheckBox* CheckBoxDokumentacja = nullptr;
    QComboBox* ComboBoxDokumentacjaOsoby = nullptr;
    QCheckBox* CheckBoxZG = nullptr;
    QComboBox* ComboBoxZG = nullptr;
    QCheckBox* CheckBoxZdarzenia = nullptr;
    QComboBox* ComboBoxZdarzenia = nullptr;
    QCheckBox* CheckBoxMultimedia = nullptr;
    QComboBox* ComboBoxMultimdia = nullptr;
    QCheckBox* CheckBoxOdwolania = nullptr;
    QComboBox* ComboBoxOdwolania = nullptr;
    QCheckBox* CheckBoxMonografie = nullptr;
    QComboBox* ComboBoxMonografie = nullptr;
    QCheckBox* CheckBoxWidokiDrzewo = nullptr;
    QCheckBox* CheckBoxKartaGrobu = nullptr;
    QCheckBox* CheckBoxOpisZwiazku = nullptr;
    QRadioButton* RadioButtonBezDUR = nullptr;
    QRadioButton* RadioButtonURAll = nullptr;
    QRadioButton* RadioButtonURTylkoRok = nullptr;
    QCheckBox* CheckBoxTylkoRokZgonu = nullptr;
    QCheckBox* CheckBoxRokUrodzeniaDlaZmarlych = nullptr;
    QCheckBox* CheckBoxDaneZastrzezone = nullptr;
    QCheckBox* CheckBoxWszystkieOsobyIZwiazki = nullptr;
    QListWidget* CheckListBoxRodziny = nullptr;
    QTreeView* TreeViewGrupyDrzew = nullptr;
    QPushButton* ButtonNowaGrupa = nullptr;
    QPushButton* ButtonDodajDrzewo = nullptr;
    QPushButton* ButtonEdytuj = nullptr;
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QPushButton* ButtonUsunItem = nullptr;
    QCheckBox* CheckBoxSkalujZdjecia = nullptr;
    QSpinBox* AdvEditSkalujDo = nullptr;
    QPushButton* Button2 = nullptr; // "Pomoc"
    QPushButton* ButtonWersja = nullptr;
    QPushButton* Button1 = nullptr; // "Dalej  >>"

public Q_SLOTS:
    void AdvFileNameEditNazwaPlikuChange();
    void ButtonPobierzKVClick();
    void AdvDirectoryEditChange();
    void CheckBoxWszystkieOsobyIZwiazkiClick();
    void Pomoc();
    void Button1Click();
    void NowaWersja();
    // Writes Ormaweb.ini; false (after telling the user) when it cannot.
    bool ZapiszUstawienia();

    void ButtonNowaGrupaClick();
    void ButtonDodajDrzewoClick();
    void Edycja();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void ButtonUsunItemClick();
    void TreeViewGrupyDrzewChange();

private:
    void zbudujOkno();
    QLayout* zbudujPliki(QWidget* konfiguracja);
    QGroupBox* zbudujZakres(QWidget* konfiguracja);
    void zbudujDaty(QWidget* konfiguracja, QGroupBox*& zyjacy, QGroupBox*& zmarli);
    QTabWidget* zbudujListy(QWidget* konfiguracja);
    void polaczOkno();
    void pokazGrupy();
    void ustawPrzyciskiGrup(bool wszystkieWylaczone = false);

    FolderyOrmaweb m_foldery;
    KVBaza& m_baza;
    PublicationWindowServices m_uslugiOkna;
    GrupyDrzew m_grupy;
    ModelGrupDrzew* m_model = nullptr;
    // What the controls do not hold: the news channel texts, kept unchanged.
    OpcjePublikacji m_opcje;
    QString m_folderRoboczy;
    QString m_folderDanych;
    UstawieniaUslug m_uslugi;
    bool m_wBudowie = true;
};
