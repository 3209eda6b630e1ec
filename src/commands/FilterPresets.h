#pragma once

// The named filters (presets) of the persons, unions and multimedia lists and
// the editor that keeps them: one preset file per record kind in the filter
// folder, one section per preset named by its identifier (a GUID), the
// displayed name in the key Name, so two presets may share a name. The
// editor's window shows the state held here and hands every event to it.

#include <QList>
#include <QString>

#include <array>
#include <functional>

#include "datafile/SortFilterStorage.h"
#include "model/FieldLists.h"
#include "model/KVFiltr.h"

class IniFile;

namespace orma::commands {

// The editor's form as its controls hold it.
struct FiltrFormularz
{
    // Conditions, choices and check boxes. A condition's field -1 is the
    // field box's first entry; OperatorAnd is the opposite of "Suma"; the
    // persons' "Dane kompletne" and default-picture boxes are DaneKompletne
    // and ZdjecieDomyslne. Dokumentacja, Domyslne and Valid have no control.
    KVFiltr filtr;
    // The unions' "Dane kompletne" and default-picture boxes.
    int daneKompletneZwiazku = 0;
    int zdjecieDomyslneZwiazku = 0;
    QString nazwa; // the name box

    // The condition rows 0..3.
    int& Pole(int wiersz);
    int& Operator(int wiersz);
    QString& Wartosc(int wiersz);
    int Pole(int wiersz) const { return const_cast<FiltrFormularz*>(this)->Pole(wiersz); }
    int Operator(int wiersz) const { return const_cast<FiltrFormularz*>(this)->Operator(wiersz); }
    QString Wartosc(int wiersz) const { return const_cast<FiltrFormularz*>(this)->Wartosc(wiersz); }
};

// The operators of a condition, by index.
enum FiltrOperator { Wiekszy, Mniejszy, Rowny, WiekszyRowny, MniejszyRowny, Zawiera, NieZawiera, Puste, Niepuste };

class FilterPresets
{
public:
    enum Operacja {
        WypelnijListe = 1,
        Usun = 2,
        Zapisz = 3,
        WczytajZaznaczony = 4,
        Nowy = 5,
        Duplikuj = 6,
        WczytajId = 7
    };

    FilterPresets();

    // The folder of the preset files, with a trailing slash.
    void SetFolder(const QString& folder) { m_folder = folder; }
    const QString& Folder() const { return m_folder; }
    // Kind 1 persons, 2 unions, 3 multimedia; the form is read again at the
    // next activation.
    void SetRodzaj(int rodzaj);
    int Rodzaj() const { return m_rodzaj; }
    // The preset file of a kind (-1: the current kind); empty for another kind.
    QString PlikFiltrow(int rodzaj = -1) const;

    // One operation on the current kind's preset file: read whole, changed
    // in memory, written back. False when it was not carried out, also when
    // the file could not be written: the message names the file and the
    // file on disk stays as it was.
    bool ObslugaFiltrow(int operacja, const QString& id = {}, bool valid = false);

    // ---- the window's events ----
    // The window became active: after a change of kind the field lists, the
    // caption and the form are prepared anew; otherwise the form stays.
    void Aktywacja();
    // A click on a row of the preset list (-1: none).
    void KlikListy(int wiersz);
    void PrzyciskNowy();
    void PrzyciskDuplikuj();
    void PrzyciskUsun();
    void PrzyciskZapisz();
    void PrzyciskZapiszJakoNowy();
    void ZapiszIZastosuj();
    void WyczyscFormularz();
    // The window wrote an edit into Formularz(): a condition's field box
    // (zmianaPola, the row rules run), another control (marks the form
    // changed) or the name box (only the buttons change).
    void ZmianaPola();
    void ZmianaFormularza();
    void ZmianaNazwy();

    // ---- state ----
    // The working filter: after an apply the filter the main window took.
    const KVFiltr& Filtr() const { return m_filtr; }
    FiltrFormularz& Formularz() { return m_form; }
    const FiltrFormularz& Formularz() const { return m_form; }
    // The presets of the current kind, by name without regard to case.
    const QList<FiltrPreset>& Lista() const { return m_lista; }
    int Zaznaczony() const { return m_zaznaczony; }
    bool Zmieniony() const { return m_zmieniony; }
    // The remembered preset of a kind (1-3).
    QString Zapamietany(int rodzaj) const;
    // The kind's fields for the condition boxes; the first entry is no field.
    const FieldList& Pola() const { return m_pola; }
    // The caption: "Ustawienia filtrowania: " and the kind's name.
    QString Tytul() const;
    // "Filtr " and the first free number from 1 to 99, else "Filtr (Nowy)".
    QString NowaNazwa() const;

    struct StanWiersza
    {
        bool pole = false;    // the field box is enabled
        bool warunek = false; // the operator and value boxes are enabled
        bool wartosc = false; // the value box is visible
    };
    StanWiersza Wiersz(int wiersz) const;
    bool ZapiszDostepny() const;
    bool ZapiszJakoDostepny() const;
    bool ZaznaczonyDostepny() const { return m_zaznaczony >= 0; }

    // The main window applies the working filter (the kind plus 100).
    std::function<void(int kod)> zastosuj;
    // The state changed: the window shows it again.
    std::function<void()> odswiez;

private:
    bool zPlikiem(const std::function<bool(IniFile&)>& operacja);
    bool wykonaj(IniFile& ini, int operacja, const QString& id, bool valid);
    void wypelnijListe(IniFile& ini, const QString& id);
    void pokazZaznaczony(IniFile& ini);
    // "Nowy" and "Duplikuj": the preset made, the list filled again.
    void dodajPreset(int operacja);
    bool zachowajZmiany(IniFile& ini);
    void wczytaj(IniFile& ini, const QString& id, bool valid);
    void zapisz(IniFile& ini, const QString& id);
    void pokazFiltr();
    void zbierzFormularz();
    void regulyWierszy();
    int indeksNazwy(const QString& nazwa) const;
    void pokaz();

    QString m_folder;
    int m_rodzaj = 1;
    bool m_przeladuj = true;
    std::array<QString, 3> m_zapamietane;
    bool m_zmieniony = false;
    int m_ostatni = -1; // the row last shown in the form
    int m_zaznaczony = -1;
    KVFiltr m_filtr;
    FiltrFormularz m_form;
    QList<FiltrPreset> m_lista;
    FieldList m_pola;
};

} // namespace orma::commands
