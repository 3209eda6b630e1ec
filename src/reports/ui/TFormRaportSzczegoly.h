/*
 * Declares the dialog that edits a FiltrDanych profile through lists and check boxes and can write
 * a report with it. PokazRaport does a whole opening; code that opens the dialog itself calls
 * UstawProfil first and then DodajId for the ids wanted. From loading to saving the profile is
 * held in EdytowanyProfil, and the tables m_combos and m_checks tie the controls to its members.
 */
#pragma once

#include <QList>
#include <QString>

#include "datafile/FiltrDanych.h"
#include "foundation/ui/ProgramWindow.h"
#include "model/IdLists.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QToolButton;
class QTreeView;

// "Raport danych szczegółowych": edits one numbered data-scope profile; for
// profiles 1 (persons) and 2 (unions) it is also the detailed report, which
// "Generuj raport" writes into the report canvas and shows in the preview.
class TFormRaportSzczegoly : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormRaportSzczegoly(QWidget* parent = nullptr);
    ~TFormRaportSzczegoly() override;

    // Null while no dialog is registered, so the result needs a test before use.
    static TFormRaportSzczegoly* instance();
    // The launchers of the main window: profile 1 or 2 over the listed ids
    // (idObiektu 0) or over every person or union (-1); afterwards the canvas
    // takes the display profile back.
    static void PokazRaport(QWidget* parent, int numer, int idObiektu, const IdList& ids, const QString& tytul);

    // Starts a new opening and drops the ids collected for the last one.
    void UstawProfil(int numer, int idObiektu);
    // Ids are neither sorted nor checked for repeats; the report follows the order of adding.
    void DodajId(int id) { ListaId.append(id); }

    // "Generuj raport" and "Zapisz": stores the profile first; a profile that
    // could not be stored is reported and nothing else happens.
    void BitBtnGenerujClick();
    // Sets the enabled state of the list buttons; the code calls it after changing rows, not just
    // the selection signal.
    void ListViewPolaSelectItem();
    void SpeedButtonGoraClick();
    void SpeedButtonDolClick();
    void SpeedButton5Click();
    void CheckBoxUsunDaneZastrzezoneClick();
    void CheckBoxDolaczZdjDomyslneClick();

    // Names the profile to store and decides whether a report follows the saving.
    int NumerProfilu = 1;
    // -1 means all objects; another value serves as the single id when ListaId is empty.
    int IdObiektu = -1;
    IdList ListaId;
    // Passed to the progress window when the report covers all objects.
    QString TytulZadania;
    // Not updated while the user clicks: it holds the values last loaded or last read from the
    // controls at a save.
    FiltrDanych EdytowanyProfil;

    QTabWidget* PageControl = nullptr;
    QComboBox* AdvComboBoxOpis = nullptr;
    QComboBox* AdvComboBoxZd = nullptr;
    QComboBox* AdvComboBoxMultimedia = nullptr;
    QComboBox* AdvComboBoxMonografie = nullptr;
    QComboBox* AdvComboBoxZrodla = nullptr;
    QComboBox* AdvComboBoxDataUrZyjacych = nullptr;
    QComboBox* AdvComboBoxDataUrZmarlych = nullptr;
    QComboBox* AdvComboBoxDataZg = nullptr;
    QComboBox* AdvComboBoxHistoria = nullptr;
    QComboBox* AdvComboBoxZdjeciaG = nullptr;
    QComboBox* AdvComboBoxKartyGrobow = nullptr;
    QComboBox* AdvComboBoxKomentarze = nullptr;
    QComboBox* AdvComboBoxZadania = nullptr;
    QCheckBox* CheckBoxZdjeciaGWithPerson = nullptr;
    QCheckBox* CheckBoxUsunDaneZastrzezone = nullptr;
    QCheckBox* CheckBoxPokazTylkoImieNazwisko = nullptr;
    QCheckBox* CheckBoxDolaczZdjDomyslne = nullptr;
    QCheckBox* CheckBoxPokazWKolumnach = nullptr;
    QCheckBox* CheckBoxPokazZdjeciaBezNazwy = nullptr;
    QCheckBox* CheckBoxShowBPlace = nullptr;
    QCheckBox* CheckBoxShowDPlace = nullptr;
    QCheckBox* CheckBoxShowBuPlace = nullptr;
    QCheckBox* CheckBoxPokazTytulOsoby = nullptr;
    QCheckBox* CheckBoxPokazPrzyrostekOsoby = nullptr;
    QTreeView* ListViewPola = nullptr;
    QStandardItemModel* ModelPola = nullptr;
    QLabel* LabelWyswietlanie = nullptr;
    QLabel* LabelEksport = nullptr;
    QPushButton* SpeedButton2 = nullptr; // "Dodaj atrybuty"
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QPushButton* SpeedButton5 = nullptr; // "Usuń"
    QCheckBox* CheckBoxPokazPuste = nullptr;
    QComboBox* AdvComboBoxRodzice = nullptr;
    QComboBox* AdvComboBoxZwiazkiInfo = nullptr;
    QComboBox* AdvComboBoxRodzenstwo = nullptr;
    QComboBox* AdvComboBoxRodzPrzyr = nullptr;
    QComboBox* AdvComboBoxDokumentacja = nullptr;
    QComboBox* AdvComboBoxOsobaNotatki = nullptr;
    QComboBox* AdvComboBoxOsobaKartaGrobu = nullptr;
    QComboBox* AdvComboBoxMonografieOsoby = nullptr;
    QComboBox* AdvComboBoxZwiazekOpis = nullptr;
    QComboBox* AdvComboBoxZwiazekNotatki = nullptr;
    QComboBox* AdvComboBoxDatyZwiazku = nullptr;
    QComboBox* AdvComboBoxZwMiejsca = nullptr;
    QComboBox* AdvComboBoxInformacjaOSwiadkach = nullptr;
    QComboBox* AdvComboBoxDaneDodatkowe = nullptr;
    QComboBox* AdvComboBoxZwiazkiDaneWyliczeniowe = nullptr;
    QComboBox* AdvComboBoxMonografieZwiazkow = nullptr;
    QComboBox* AdvComboBoxMonografieZdarzen = nullptr;
    QPushButton* BitBtnGeneruj = nullptr;
    QPushButton* BitBtnZamknij = nullptr;
    QPushButton* BitBtnZapisz = nullptr;

private:
    // The answers the lists of the pages offer.
    struct Wybory
    {
        // Stored as 0 for no and 1 for yes.
        QStringList nieTak;
        // Stored as 0 none, 1 everything, 2 public only.
        QStringList zakres;
        // Stored as 0 none, 1 full date, 2 year only.
        QStringList daty;
    };
    // The constructor's parts: a page each.
    void BudujUstawieniaOgolne(const Wybory& w);
    void BudujUstawieniaOsob(const Wybory& w);
    void BudujUstawieniaZwiazkow(const Wybory& w);
    void BudujUstawieniaHistorii(const Wybory& w);
    void Polacz();
    QWidget* DodajStrone(const QString& caption);
    QFormLayout* NowyFormularz(QWidget* page);
    void DodajListe(QFormLayout* form, QComboBox*& box, const char* name, const QString& label,
                    const QStringList& items, int FiltrDanych::*field);
    void DodajPole(QBoxLayout* layout, QCheckBox*& box, const char* name, const QString& caption,
                   int FiltrDanych::*field);
    // The member pointer names a place in the class, not in one object, so the pair stays valid
    // when UstawProfil assigns a new EdytowanyProfil.
    struct ComboField
    {
        QComboBox* box;
        int FiltrDanych::*field;
    };
    // The same link for a box, whose tick is kept as 1 or 0.
    struct CheckField
    {
        QCheckBox* box;
        int FiltrDanych::*field;
    };
    void profilDoKontrolek();
    void kontrolkiDoProfilu();
    void pokazWiersz(QWidget* field, bool visible);
    void dodajWierszPola(int id);
    // Gives -1 when no row is selected; callers test for it before touching the model.
    int wybranyWiersz() const;
    void wybierzWiersz(int row);

    // Filled while the pages are built; a control missing here is not copied by the loops.
    QList<ComboField> m_combos;
    QList<CheckField> m_checks;
    // The layouts belong to their pages; this list merely points at them.
    QList<QFormLayout*> m_forms;
    // Tab positions that must agree with the order in which the constructor adds the pages.
    int m_tabOsoby = 1;
    int m_tabZwiazki = 2;
};
