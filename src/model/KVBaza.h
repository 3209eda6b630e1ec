#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/IdLists.h"
#include "model/IndeksPoId.h"
#include "model/KVCommentList.h"
#include "model/KVFiltr.h"
#include "model/KVSortSettings.h"
#include "model/KVTodoItem.h"
#include "model/OwnedList.h"
#include "model/TextOrder.h"
#include "model/UserFieldNames.h"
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
#include "model/ZakresId.h"

struct ReferenceIndex;
struct SearchKey;
struct SearchTexts;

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
    // stay as they are. With `records`, the records of the ten record lists
    // go to that database's lists (whose own records are freed) instead of
    // being freed here, for a caller that frees many records at once on
    // several threads.
    void Clear(KVBaza* records = nullptr);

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
    // Adds the person, then puts the person list in its sort order (nothing
    // moves while sorting is off).
    void AddOsobaSorted(TDaneOsoby* osoba);
    void AddZwiazek(TRodzina* zwiazek);
    void AddZdjecie(TZdjecie* zdjecie);
    void AddZdarzenie(TZdarzenie* zdarzenie);
    void AddZrodlo(TZrodlo* zrodlo);
    void AddOdwolanie(TZrodloOdwolanie* odwolanie);
    void AddKartaGrobu(TKartaGrobu* karta);
    void AddZdjecieGrupowe(ZG_Zdjecie* zdjecie);

    // ---- deleting (KVBazaDelete.cpp) ----------------------------------------
    // Each delete takes a record of the database (null does nothing; one that
    // was never added is freed all the same), takes it out of its list and id
    // map and frees it together with what belongs to it alone: its multimedia
    // items, its events (with theirs) and its citations. Every id and cached
    // link that the remaining records keep of what went is cleared in the
    // same step: id lists, default pictures, godparents, witnesses, grave
    // cards, group-photo markers, place uses, to-do items, tree-view roots and
    // hidden branches, the family history and the id scope. Two kinds of link
    // have a step of their own that the callers run first, because that step
    // deletes other records: taking a person out of its unions deletes a
    // union left without either spouse (DeleteOsobaZwiazki), and the
    // citations of a source go with it (DeleteZrodloOdwolania). A caller that
    // throws away a record it never linked has nothing for that step to do.
    //
    // A silent person delete leaves the modified flag alone (the editors use it
    // for a spouse record they made and throw away); the tree data still count
    // as changed.
    void DeleteOsoba(TDaneOsoby* osoba, bool cichy = false);
    void DeleteZwiazek(TRodzina* zwiazek);
    void DeleteZdjecie(TZdjecie* zdjecie);
    void DeleteZdarzenie(TZdarzenie* zdarzenie);
    void DeleteZrodlo(TZrodlo* zrodlo);
    void DeleteOdwolanie(TZrodloOdwolanie* odwolanie);
    void DeleteKartaGrobu(TKartaGrobu* karta);
    void DeleteMiejsce(TMiejsce* miejsce);
    void DeleteWidok(TWidok* widok);
    void DeleteZdjecieGrupowe(ZG_Zdjecie* zdjecie);
    // By id; an id that finds nothing does nothing.
    void DeleteWidokById(int id);
    void DeleteZrodloById(int id);
    void DeleteKartaGrobuById(int id);

    // Many records in one pass over the database, each deleted as its callers
    // delete it one at a time: a person taken out of its unions first
    // (DeleteOsobaZwiazki), a source's citations deleted with it
    // (DeleteZrodloOdwolania). One delete walks the whole database to clear
    // what refers to it; deleting a thousand records one by one walks it a
    // thousand times, this walks it once.
    struct DeleteSet
    {
        QList<TDaneOsoby*> persons;
        QList<TRodzina*> unions;
        QList<TZdjecie*> media;
        QList<TZdarzenie*> events;
        QList<TZrodlo*> sources;
        QList<TZrodloOdwolanie*> citations;
        QList<TKartaGrobu*> graveCards;
        QList<TMiejsce*> places;
        QList<TWidok*> views;
        QList<ZG_Zdjecie*> groupPhotos;
        bool silent = false; // the persons' own deletes leave the modified flag alone
    };
    void DeleteRecords(const DeleteSet& zbior);

    // ---- links and detaching -----------------------------------------------
    // Takes the multimedia id out of the first record (persons, unions,
    // events, grave cards, places, sources, in this order) whose list holds it,
    // every occurrence; false when none does. Nothing is marked modified.
    bool DetachZdjecie(int idZdjecia);
    // Takes the person out of every union: out of the children, and out of the
    // husband's or wife's place (id -1); a union left with neither is deleted.
    void DeleteOsobaZwiazki(int idOsoby);
    // Deletes the source's citations, each taken out of its person or union.
    void DeleteZrodloOdwolania(TZrodlo* zrodlo);
    // Appends the citation to the source's list (a repeat too) and marks the
    // database modified; nothing when the source does not exist.
    void AttachOdwolanieToZrodlo(int idOdwolania, int idZrodla);
    // Removes every occurrence of the citation from the source's list, or from
    // its person's or union's list (TypObiektu 1 or 2). Nothing is marked.
    void DetachOdwolanieFromZrodlo(int idOdwolania, int idZrodla);
    void DetachOdwolanieFromObject(const TZrodloOdwolanie* odwolanie);
    // Swaps two group photos of the list (the move up and down commands);
    // nothing when either is not in the list.
    void ExchangeZdjeciaGrupowe(ZG_Zdjecie* a, ZG_Zdjecie* b);

    // ---- place index (MiejscaIndex.h) and list neighbours (PrevVisible.h) -----
    void RegisterMiejsce(TMiejsce* miejsce, const QString& nazwa, int rodzaj, int idObiektu, int idDrugie);
    void RegisterMiejscaOsoby(const TDaneOsoby& osoba);
    void RegisterMiejscaZwiazku(const TRodzina& zwiazek);
    void RegisterMiejsceZdarzenia(const TZdarzenie& zdarzenie);
    void RebuildMiejscaIndex();
    // While the places are out of date: the index rebuilt and the places
    // sorted; true when that was done (the places list then wants filling).
    bool RebuildMiejscaIfStale();
    void RenameMiejsce(const QString& stary, const QString& nowy);
    int FindPrevVisibleZrodlo(const TZrodlo* zrodlo) const;
    int FindPrevVisibleZdjecieGrupowe(const ZG_Zdjecie* zdjecie) const;
    int FindPrevVisibleKartaGrobu(const TKartaGrobu* karta) const;

    // ---- ids and change flags ----------------------------------------------
    // The next id of the counter (the counter plus one, which becomes the
    // counter), or -1 (no id) once the counter has reached 2147483647: ids are
    // never given out twice, and the counter never wraps round.
    int NextId();

    // Sets or clears the unsaved-changes flag only (no caption, no desktop
    // page: MarkModified does those too); returns the flag given.
    bool SetModified(bool zmodyfikowana)
    {
        Zmodyfikowana = zmodyfikowana;
        ++m_dataStamp;
        return zmodyfikowana;
    }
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
    // Moves on with every change the database learns of: the change flags
    // set (or the modified flag cleared), a record's stored text set, the
    // lists' adds and deletes, the link operations, the place index and the
    // derived data made anew. What is kept about the records (the quick
    // searches' texts, the deletes' reference index) holds while it and the
    // lists' change counts stay. Code that writes a record's fields directly
    // ends with MarkModified (as the save needs anyway) or NoteDataChanged.
    quint64 DataStamp() const { return m_dataStamp.load(std::memory_order_relaxed); }
    // Safe from the derived-data passes that run side by side after a load.
    void NoteDataChanged() { m_dataStamp.fetch_add(1, std::memory_order_relaxed); }

    // ---- the deletes' reference index (ReferenceIndex.h) ---------------------
    // The deletes find the records that name what goes through it, made at
    // the open (or by the first delete) and kept across the changes that
    // follow (see there).
    // False: every delete walks the whole database (what the index is
    // checked against).
    bool UseReferenceIndex = true;
    // The index when it holds for the database as it is now, the records
    // appended since filed, else null.
    ReferenceIndex* HeldReferenceIndex();
    // The index held, or made now (null when not used).
    ReferenceIndex* ReferenceIndexForDelete();
    // Made anew from the database as it is now (too much heard since it was
    // made, or a record's id changed under it).
    void RemakeReferenceIndex();
    // After each delete: with indexKept the delete kept the index up to
    // date, and it holds for the database as it is now.
    void AfterDelete(bool indexKept);

    // ---- colour marks and website file names --------------------------------
    void BuildSelectColorList(bool osoby, bool zwiazki, QStringList* koloryWlasne = nullptr);
    void ClearNazwyPlikow() { NazwyPlikow.Clear(); }
    bool AddNazwaPliku(const QString& sciezka);
    // AddNazwaPliku of every path, sorted once.
    void AddNazwyPlikow(const QStringList& sciezki);
    // The website's name of a copied file: the record's number with the
    // suffix when the run names files by id (poId), else the file's own
    // name with its place among the site's files.
    QString GetNazwaPlikuWWW(int numer, const QString& sufiks, const QString& sciezka, bool poId = false) const;

    // ---- id scope -------------------------------------------------------------
    // The program's scope, for its exports and reports of one tree view (a
    // website run keeps one of its own, a ZakresId). A set beside the list
    // answers for the ids added through AddToZakres; while the list was
    // changed otherwise since, the list itself is searched. Empty the scope
    // through GetZakres or ClearZakres only.
    bool IsInZakres(int idOsoby) const;
    void AddToZakres(int idOsoby);
    // The id is in the scope's list, whether or not the scope is on.
    bool ZakresZawiera(int id) const;
    // Empties the scope (it returns nothing, whatever its name says).
    void GetZakres();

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

    // --- filter: lookups of the list filters ---
    // The first union (list order) whose children name the person, adopted
    // children counted only when asked; null for the id -1.
    TRodzina* FindRodzinaByDziecko(int idOsoby, bool zAdoptowanymi) const;
    // While one is held, FindRodzinaByDziecko answers from an index of the
    // unions' children made when it was taken, not by a walk over every
    // union: for a run that reads the database a hundred thousand times and
    // changes no union's children while it lasts (the website's pages and
    // trees). Nested holders each make their own and give the previous back.
    class IndeksDzieci
    {
    public:
        explicit IndeksDzieci(KVBaza& baza);
        ~IndeksDzieci();
        IndeksDzieci(const IndeksDzieci&) = delete;
        IndeksDzieci& operator=(const IndeksDzieci&) = delete;

    private:
        KVBaza& m_baza;
        std::shared_ptr<const IndeksPoId<std::pair<TRodzina*, TRodzina*>>> m_poprzedni;
    };
    // One is held now: FindRodzinaByDziecko costs a lookup, not a walk.
    bool MaIndeksDzieci() const { return m_indeksDzieci != nullptr; }
    // A monograph is registered for the object id (any record kind).
    bool HasMonografia(int idObiektu) const;
    // --- end filter ---

    // --- sort: list order, quick searches and list filters (KVBazaSort.cpp) ---
    // Each sort puts its list in the order of the sort settings of
    // `ustawienia`: a temporary copy passes the open database to be ordered
    // as the open file is, or itself for an order of its own. The forms
    // without it take the database in use (gBaza, else this one). Nothing
    // moves while this database's own settings are not active; records that
    // compare equal keep their order. Sorting places by the reference count
    // (field 18) makes the name (field 5) its second key for good.
    void SortOsoby(const KVBaza& ustawienia);
    void SortZwiazki(const KVBaza& ustawienia);
    void SortZdjecia(const KVBaza& ustawienia);
    void SortZdjeciaGrupowe(const KVBaza& ustawienia);
    void SortWidoki(const KVBaza& ustawienia);
    void SortZrodla(const KVBaza& ustawienia);
    void SortKartyGrobow(const KVBaza& ustawienia);
    void SortMiejsca(const KVBaza& ustawienia);
    void SortOsoby();
    void SortZwiazki();
    void SortZdjecia();
    void SortZdjeciaGrupowe();
    void SortWidoki();
    void SortZrodla();
    void SortKartyGrobow();
    void SortMiejsca();

    // Quick searches. With reset every record of the list is made visible
    // first; then only the visible records are looked at and those that do
    // not match are hidden, so a search without reset narrows an earlier
    // search or filter. A record matches when its field's display text
    // matches the text as a wildcard pattern (MatchWildcard), letter case
    // ignored. Words mode (persons and unions, on the tagged name text of
    // field 10000) splits the text at blanks into words that must all match
    // the beginning of a name part ("n.", "i.", "r." in front: of the
    // surname, first given name, maiden name; "-" in front: must not match;
    // zawiera: anywhere). On the person age (field 8) ">=30", "<5" and the
    // like compare numbers.
    void FilterOsoby(bool trybSlow, int fieldId, const QString& tekst, bool reset, bool zawiera);
    void FilterZwiazki(bool trybSlow, int fieldId, const QString& tekst, bool reset, bool zawiera);
    // The field id MaskaTypow makes the text a mask of eight "1"/other
    // characters: kinds (pictures, audio and video, documents, web pages),
    // default mark set / clear, private / public.
    static constexpr int MaskaTypow = -1000;
    void FilterZdjecia(int fieldId, const QString& tekst, bool reset);
    void FilterZdjeciaGrupowe(int fieldId, const QString& tekst, bool reset);
    void FilterWidoki(int fieldId, const QString& tekst, bool reset);
    void FilterKartyGrobow(int fieldId, const QString& tekst, bool reset);
    // Field ids from 1000 (but 99999) search the citations: a source stays
    // visible when one of its citations matches, and shows only those.
    void FilterZrodla(int fieldId, const QString& tekst, bool reset);
    // Places: the field text begins with (or, with zawiera, contains) the
    // text, letter case ignored, no wildcards; a kind above 0 also asks for
    // at least one use of that kind. The kind is kept in RodzajMiejsc.
    void FilterMiejsca(int fieldId, const QString& tekst, bool reset, int rodzaj, bool zawiera);

    // The person, union and multimedia filters (FiltrOsob, FiltrZwiazkow,
    // FiltrZdjec) applied to their whole list: every record visible exactly
    // when it passes.
    void ApplyFiltr();
    void ApplyFiltrZwiazkow();
    void ApplyFiltrZdjec();
    // --- end sort ---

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
    // Persons and unions by id: hashed, as the walks through a family look
    // up thousands of ids in a row.
    std::unordered_map<int, TDaneOsoby*> MapaOsob;
    std::unordered_map<int, TRodzina*> MapaZwiazkow;
    SortedPathList NazwyPlikow; // lower-case media paths for website file names
    bool Zmodyfikowana = false;
    bool JestDokumentacja = false;
    QStringList KoloryZaznaczenia; // colour marks in use, decimal, ascending as texts
    bool Zapisywanie = false;
    bool Wczytywanie = false;
    bool ZmianyMultimediow = false;
    IdList Historia;
    IdList MonografiePrywatne;
    QList<TMonografia> Monografie;
    bool JestSekcjaMonografii = false;
    bool ZmianyMonografii = false;
    KVCommentList Komentarze;
    KVTodoItemList Zadania;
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
    // The user fields' names of the file this database was read from, which
    // a write of it keeps; none (a new database, a file that gives none, or
    // the program's open one, whose names the program took): the program's
    // names are written.
    UserFieldNames NazwyPol;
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

private:
    // By the child's id, each union that names it in list order, with the
    // union again where it names the child not adopted (else null); held by
    // an IndeksDzieci.
    std::shared_ptr<const IndeksPoId<std::pair<TRodzina*, TRodzina*>>> m_indeksDzieci;
    SearchTexts& searchTexts();
    SearchKey searchKey(quint64 listChanges, int fieldId, quint64 otherChanges = 0) const;

    std::atomic<quint64> m_dataStamp{0};
    std::unique_ptr<SearchTexts> m_searchTexts; // made by the first quick search
    quint64 referenceListRemovals() const;
    void logReferenceAppends(bool on);
    void dropReferenceIndex();
    std::unique_ptr<ReferenceIndex> m_referenceIndex;
    // The ids of Zakres as a set, valid while the list still has the size and
    // the buffer it had when the set was last brought up to date.
    struct ZakresIndex
    {
        ZbiorId ids;
        const int* dane = nullptr;
        qsizetype rozmiar = 0;
        void wypelnij(const IdList& lista);
    };
    bool zakresIndexAktualny() const;
    ZakresIndex m_zakresIndex;
};

// The one program-wide database object, made on first use and destroyed at
// program end; gBaza normally points at it.
KVBaza& ProgramDatabase();

// Whether the id is in `zakres` when one is given (a website run's own
// scope), else in the database's (every id when there is no database).
bool IsInZakres(const KVBaza* baza, const ZakresId* zakres, int id);

// The database every subsystem works on, so that the records' own operations
// (sorting, texts, lookups of other records) need not be handed it. The main
// window points it at the program-wide database; a few reports point it at a
// temporary copy while they run and point it back afterwards. Only the
// user-interface thread reads it; the data file's reading threads are handed
// what they need of it.
extern KVBaza* gBaza;
