#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <map>

#include "model/IdLists.h"
#include "model/KVCommentList.h"
#include "model/KVFiltr.h"
#include "model/KVSortSettings.h"
#include "model/KVTodoItem.h"
#include "model/OwnedList.h"
#include "model/TextOrder.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TMonografia.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"

// The in-memory database of one open family file: it owns every record of the
// file, the header texts, comments, monographs and to-do items, hands out ids
// from its one counter, finds records by id, and keeps the change flags by
// which the rest of the program learns that the data changed.
//
// Records refer to one another by id. The lists own their records; a record
// belongs to exactly one database.
class KVBaza
{
public:
    KVBaza();
    ~KVBaza();
    KVBaza(const KVBaza&) = delete;
    KVBaza& operator=(const KVBaza&) = delete;

    // Empties the database before a file is loaded into it. Header texts, the
    // id counter, the flags, the id scope, the sort settings and the filters
    // stay as they are.
    void Clear();

    // ---- counts, items and finds -------------------------------------------
    // A visible-only count counts the records that pass the list's filter or
    // search; a visible-only item is the (index+1)-th such record. Outside the
    // list an item is null.
    int GetOsobaCount(bool tylkoWidoczne) const;
    TDaneOsoby* GetOsobaItem(int index, bool tylkoWidoczne) const;
    int GetZwiazekCount(bool tylkoWidoczne) const;
    TRodzina* GetZwiazekItem(int index, bool tylkoWidoczne) const;
    int GetZdjecieCount(bool tylkoWidoczne) const;
    TZdjecie* GetZdjecieItem(int index, bool tylkoWidoczne) const;
    int GetZdarzenieCount() const;
    TZdarzenie* GetZdarzenieItem(int index) const;
    int GetZdjecieGrupoweCount(bool tylkoWidoczne) const;
    ZG_Zdjecie* GetZdjecieGrupoweItem(int index, bool tylkoWidoczne) const;
    int GetZrodloCount(bool tylkoWidoczne) const;
    TZrodlo* GetZrodloItem(int index, bool tylkoWidoczne) const;
    int GetOdwolanieCount() const;
    TZrodloOdwolanie* GetOdwolanieItem(int index) const;
    int GetKartaGrobuCount(bool tylkoWidoczne) const;
    TKartaGrobu* GetKartaGrobuItem(int index, bool tylkoWidoczne) const;
    int GetMiejsceCount(bool tylkoWidoczne) const;
    TMiejsce* GetMiejsceItem(int index, bool tylkoWidoczne) const;
    int GetWidokCount(bool tylkoWidoczne) const;
    TWidok* GetWidokItem(int index, bool tylkoWidoczne) const;

    TDaneOsoby* FindOsoba(int id) const;
    TRodzina* FindZwiazek(int id) const;
    TZdjecie* FindZdjecie(int id) const;
    TZdarzenie* FindZdarzenie(int id) const;
    ZG_Zdjecie* FindZdjecieGrupowe(int id) const;
    TZrodlo* FindZrodlo(int id) const;
    TZrodloOdwolanie* FindOdwolanie(int id) const;
    TKartaGrobu* FindKartaGrobu(int id) const;
    TMiejsce* FindMiejsce(int id) const;
    TWidok* FindWidok(int id) const;

    // The first grave card (list order) that lists the person.
    TKartaGrobu* FindKartaGrobuForOsoba(int idOsoby) const;
    // Group photos on which the first person, or failing that the second, is marked.
    int CountZdjeciaGrupoweForOsoba(int idOsoby1, int idOsoby2) const;
    // The first dictionary place whose name equals the text exactly, or null.
    TMiejsce* FindMiejsceByName(const QString& nazwa) const;
    // With townOnly and a dictionary place of that name with a town: the town;
    // otherwise the name itself.
    QString GetMiejscowoscMiejsca(bool tylkoMiejscowosc, const QString& nazwa) const;

    // Id of the next (previous) visible person or union in list order, or -1;
    // -1 too when fewer than two are visible or the record is not in the list.
    int GetNextOsobaId(const TDaneOsoby* osoba) const;
    int GetPrevOsobaId(const TDaneOsoby* osoba) const;
    int GetNextZwiazekId(const TRodzina* zwiazek) const;
    int GetPrevZwiazekId(const TRodzina* zwiazek) const;

    // ---- adding -------------------------------------------------------------
    // The record is handed over to the database, its id already set. Persons
    // and unions enter the id map unless their id is -1 or taken already.
    void AddOsoba(TDaneOsoby* osoba);
    void AddZwiazek(TRodzina* zwiazek);
    void AddZdjecie(TZdjecie* zdjecie);
    void AddZdarzenie(TZdarzenie* zdarzenie);
    void AddZrodlo(TZrodlo* zrodlo);
    void AddOdwolanie(TZrodloOdwolanie* odwolanie);
    void AddKartaGrobu(TKartaGrobu* karta);
    void AddZdjecieGrupowe(ZG_Zdjecie* zdjecie);

    // ---- ids and change flags ----------------------------------------------
    int NextId();

    void SetModified(bool zmodyfikowana) { Zmodyfikowana = zmodyfikowana; }
    bool IsModified() const { return Zmodyfikowana; }
    void MarkModified();
    void SetPulpitDirty(bool dirty) { PulpitNieaktualny = dirty; }
    bool IsPulpitDirty() const { return PulpitNieaktualny; }
    void MarkTreeDataChanged();
    bool IsTreeDataChanged() const { return DaneDrzewaZmienione; }
    void ClearTreeDataChanged() { DaneDrzewaZmienione = false; }
    void SetChangeCounting(bool liczenie);
    // Records call this from their stored-text setters.
    void CountChange(const QString& przed, const QString& po);

    // ---- colour marks and website file names --------------------------------
    void BuildSelectColorList(bool osoby, bool zwiazki, QStringList* koloryWlasne = nullptr);
    void ClearNazwyPlikow() { NazwyPlikow.Clear(); }
    bool AddNazwaPliku(const QString& sciezka);
    QString GetNazwaPlikuWWW(int numer, const QString& sufiks, const QString& sciezka) const;

    // ---- id scope -------------------------------------------------------------
    bool IsInZakres(int idOsoby) const;
    void AddToZakres(int idOsoby);
    // Empties the scope (it returns nothing, whatever its name says).
    void GetZakres() { Zakres.clear(); }

    // ---- the eight sort settings under the names they are stored by ---------
    // The members carry a "SortSettings" prefix because the list sorts own the
    // plain names (SortOsoby() and its sisters); settings are stored under the
    // plain names.
    struct SortSettingsName
    {
        const char* name;
        KVSortSettings KVBaza::*settings;
    };
    static const std::array<SortSettingsName, 8>& SortSettingsTable();

    // ---- hooks set by the layers above ---------------------------------------
    // Refreshes the main window's caption whenever a database is marked modified.
    static void (*CaptionRefresh)(KVBaza& baza);
    // Stores the eight sort settings when a database is destroyed.
    static void (*SaveSortSettings)(const KVBaza& baza);

    // ---- data, in this order -------------------------------------------------
    OwnedList<TDaneOsoby> Osoby;
    OwnedList<TRodzina> Zwiazki;
    OwnedList<TZdjecie> Zdjecia;
    OwnedList<TZdarzenie> Zdarzenia;
    OwnedList<ZG_Zdjecie> ZdjeciaGrupowe;
    OwnedList<TZrodlo> Zrodla;
    OwnedList<TZrodloOdwolanie> Odwolania;
    OwnedList<TKartaGrobu> KartyGrobow;
    OwnedList<TMiejsce> Miejsca;
    std::map<int, TDaneOsoby*> MapaOsob;
    std::map<int, TRodzina*> MapaZwiazkow;
    SortedStringList NazwyPlikow;    // lower-case media paths for website file names
    bool Zmodyfikowana = false;
    bool JestDokumentacja = false;
    QStringList KoloryZaznaczenia;   // colour marks in use, decimal, ascending as texts
    bool Zapisywanie = false;
    bool Wczytywanie = false;
    bool ZmianyMultimediow = false;
    IdList Historia;
    IdList MonografiePrywatne;
    QList<TMonografia> Monografie;
    bool JestSekcjaMonografii = false;
    bool ZmianyMonografii = false;
    KVCommentList Komentarze;
    OwnedList<KVTodoItem> Zadania;
    bool ToDoListOldVersionLoaded = false;
    bool LiczenieZmian = false;
    int LiczbaZmian = 0;
    bool DaneDrzewaZmienione = false;
    IdList MonografieEksportu;
    IdList Zakres;
    bool ZakresAktywny = false;
    QString Data;
    QString Nazwa;
    QString Autor;
    QString Kontakt;
    QString Uwagi;
    bool MiejscaNieaktualne = false;
    bool NoweMiejsca = false;
    int RodzajMiejsc = -2;
    QString PlikDanych;
    SortedStringList Rodziny;
    OwnedList<TWidok> Widoki;
    int ID = 10000;
    QString GUID;
    QString NazwaBackup;
    bool ZmianyWidokow = false;
    int LiczbaZmianGrup = 0;
    QString FolderUstawien;
    KVSortSettings SortSettingsOsoby;
    KVSortSettings SortSettingsZdjecia;
    KVSortSettings SortSettingsZG;
    KVSortSettings SortSettingsWidoki;
    KVSortSettings SortSettingsZrodla;
    KVSortSettings SortSettingsKG;
    KVSortSettings SortSettingsMiejsca;
    KVSortSettings SortSettingsZwiazki;
    KVFiltr FiltrOsob;
    KVFiltr FiltrZdjec;
    KVFiltr FiltrZwiazkow;
    bool PulpitNieaktualny = false;
};

// The one program-wide database object, made on first use and destroyed at
// program end; gBaza (foundation/Globals.h) normally points at it.
KVBaza& ProgramDatabase();
