#pragma once

#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <vector>

#include "foundation/KVData.h"
#include "foundation/RaportItem.h"
#include "model/FieldLists.h"
#include "model/IdLists.h"
#include "model/KVCommentList.h"
#include "model/KV_OpisOsoby.h"
#include "model/ReferenceFields.h"

class KVBaza;
class TDaneOsoby;
class UnitBuffer;

// One child entry of a union.
class TDziecko
{
public:
    ChildEntryRefId IdOsoby;
    int Pozycja = 0;  // 1-based position as last renumbered
    int Adopcja = 0;  // non-zero: adopted
    int Watpliwe = 0; // non-zero: uncertain whether the child belonged to this family
};

// One ceremony of a union (number 1 or 2).
class TCeremonial
{
public:
    explicit TCeremonial(int numer = 1) { Reset(numer); }

    void Reset(int numer);
    bool HasData() const;
    bool HasDateOrPlace() const;
    QString GetName(bool pustaGdyBezNazwy) const;
    // The date's display text and the place, joined by a blank and trimmed.
    QString GetDataMiejsceText() const;

    int NumerCeremonii = 1;
    KVData DataCeremonii;
    QString MiejsceCeremonii;
    QString NazwaCeremonii;
};

// One union between a husband and a wife, with its children, ceremonies,
// engagement, end, witnesses and links. The database owns every union of its
// union list; the spouses are person ids, resolved into two cached links.
class TRodzina
{
public:
    static constexpr int Nieznany = -99999;

    TRodzina();
    ~TRodzina();
    TRodzina(const TRodzina&) = delete;
    TRodzina& operator=(const TRodzina&) = delete;

    // ---- children (each change empties DzieciTekst) -------------------------
    void AddDziecko(TDziecko* dziecko);
    bool RemoveDziecko(TDziecko* dziecko);
    void ExchangeDzieci(int i, int j);
    void SortDzieci();
    void RenumberDzieci();
    int GetDzieckoCount() const { return static_cast<int>(Dzieci.size()); }
    TDziecko* GetDzieckoItem(int index) const;
    TDziecko* FindDziecko(int idOsoby) const;
    bool HasDziecko(int idOsoby, bool zAdoptowanymi) const;
    QString GetDzieciIds() const;

    // ---- spouses --------------------------------------------------------------
    // Resolves both spouse links from the ids in the given database (the
    // database in use when none is given; a reader filling a fresh database
    // passes that one).
    void ResolveSpouses(const class KVBaza* baza = nullptr);
    TDaneOsoby* GetPartner(int idOsoby) const;
    bool IsNiepelny() const { return Maz == -1 || Zona == -1; }
    // The husband's and the wife's ids (-1 for none), as ints to walk over.
    std::array<int, 2> SpouseIds() const { return {Maz, Zona}; }
    int GetSpouseNumber(bool maz) const;
    bool IsMazZmarly() const;
    bool IsZonaZmarla() const;
    bool IsAnySpouseLiving() const;
    bool IsAnySpouseDeceased() const;
    bool IsDaneZastrzezone() const { return DaneZa == 1; }

    // ---- fields by id ---------------------------------------------------------
    static void FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc);
    QString GetAttributeText(int fieldId) const;
    void SetAttributeText(int fieldId, const QString& text);
    // The same by position in the attribute catalogue (FillAttributeCatalog's
    // order), as the data file's reader and writer walk it. The text is the
    // record's own or the one made into `scratch`: valid until either changes.
    // The setter counts the change in licznikZmian while that database counts
    // changes (null: no database counts); the reader decides that once per
    // load instead of asking the database in use for every attribute.
    const QString& GetAttributeTextAt(int position, QString& scratch) const;
    void SetAttributeTextAt(int position, const QString& text, KVBaza* licznikZmian);
    static QString GetFieldName(int fieldId, bool zNazwamiZwiazku = false, const TRodzina* zwiazek = nullptr);

    // ---- identifiers ------------------------------------------------------------
    void AssignNextUserId();
    QString GetIdText(bool zEtykieta) const;

    // ---- derived data, texts and ordering ------------------------------------
    bool ComputeDurationAndAges();
    const TCeremonial& GetSlubCeremonial(int numer, bool wgUstawienia) const;
    KVData GetDataSlubu() const;
    QString GetMiejsceSlubu() const;
    KVData GetDataZakonczenia() const;
    QString GetMazName(const KV_OpisOsoby* opis) const;
    QString GetZonaName(const KV_OpisOsoby* opis) const;
    QString GetSpouseName(int idOsoby, const KV_OpisOsoby* opis) const;
    QString GetSpouseFieldText(bool maz, int fieldId) const;
    QString GetFieldText(int fieldId, bool zNazwamiAtrybutow);
    // GetFieldText(fieldId, true) appended to `out`, as the quick search
    // makes it for every union of a list: the spouses' tagged words texts
    // (10000) written straight in.
    void AppendSearchText(int fieldId, UnitBuffer& out);
    QString GetTypText() const;
    QString GetStatusText(int forma) const;
    static void FillColumnList(FieldList& lista, bool bezWierszaWyboru);
    static void FillReplaceFieldList(FieldList& lista, bool bezWierszaWyboru);
    static void FillDefaultColumns(QList<RaportItem>& kolumny);
    int Compare(TRodzina& inny, int fieldId, bool malejaco);
    // The union's value of the field as a sort key, in the order of Compare;
    // false for a field without an order. The list sort computes it once per union.
    bool GetSortKey(int fieldId, class SortKey& key);

    // --- filter: union descriptions, filter matching and spouse check ---
    // The children's first given names in list order, joined by ", "; children
    // missing from the database in use add nothing. Kept in DzieciTekst until
    // the child list changes.
    QString GetDzieciText();
    // The wedding line and the end-of-union line. Layouts: 0 plain, 2 HTML
    // (record texts escaped), 4 (wedding) and 3 (end) the sign forms. Date
    // modes: 0 none, 1 full, 2 the year alone, 3 the year alone while a
    // spouse lives. With checkRestricted a restricted union gives "". A
    // place shown as its town is looked up in `baza` (none: the database in
    // use).
    QString GetSlubText(int uklad, int trybDaty, bool zMiejscem, bool sprawdzZastrzezenie, bool miejsceJakoMiejscowosc,
                        const KVBaza* baza = nullptr);
    QString GetZakonczenieText(int uklad, int trybDaty, bool zMiejscem, bool sprawdzZastrzezenie,
                               bool miejsceJakoMiejscowosc, const KVBaza* baza = nullptr);
    // One labelled section of the union (0, 1 the ceremonies, 2 the
    // engagement, 3 the end, 4, 5 the names borne in the union, 6, 7 the free
    // attributes, 110 to 113 the derived values) as a plain line (layout 1)
    // or an HTML table row (layout 2, record texts escaped); "" when the
    // section has nothing to show. The label (with its separator) and the
    // value of a present section go to etykieta and wartosc as plain texts.
    QString GetSectionHtml(int sekcja, int uklad, int trybDaty, bool zMiejscem, bool sprawdzZastrzezenie,
                           QString* etykieta, QString* wartosc, bool pustaGdyBezNazwy);
    // The union passes the union list filter. Lookups answer the questions
    // about the rest of the database (the database in use when none given).
    bool MatchesFiltr(const class KVFiltr& filtr, class FilterLookups* lookups = nullptr);
    // The field against a filter value: negative, 0 or positive; -100 when a
    // date field cannot be compared.
    int CompareWithText(int fieldId, const QString& wartosc);
    // The spouses make a plausible couple; otherwise false with the reason.
    bool CheckMalzonkowie(QString& komunikat) const;
    // --- end filter ---

    // ---- data, in this order ---------------------------------------------------
    std::vector<std::unique_ptr<TDziecko>> Dzieci;
    int ID = -1;
    int NumerKolejny = -1;
    int SelectColor = 0;
    QString DzieciTekst; // cached children's names; "!@!" built and empty
    RefId Maz;
    RefId Zona;
    QString MON;
    KVCommentList Komentarze;
    RefLink<TDaneOsoby> MazOsoba;
    RefLink<TDaneOsoby> ZonaOsoba;
    QString USERID;
    QString GRUPA;
    RefId IdZdjecieDom;
    QString ZdjecieDom;
    int DaneZa = 0;
    int TYPE_F = 1;
    int ENGA = 0;
    KVData ENGA_D;
    QString ENGA_P;
    TCeremonial Ceremonia1{1};
    TCeremonial Ceremonia2{2};
    int END = 0;
    KVData END_D;
    QString END_P;
    QString Opis;
    QString Notatki;
    int DaneKompletne = 0;
    int BezCh = 0;
    RefId SwMID;
    RefId SwZID;
    QString SwMTXT;
    QString SwZTXT;
    QString MName;
    QString ZName;
    QString Atr1N;
    QString Atr2N;
    QString Atr1V;
    QString Atr2V;
    double DataAktualizacji = 0; // days since 30 December 1899; 10 or less: no stamp
    double DataWstawienia = 0;
    int CzasTrwania = Nieznany;
    int WiekMeza = Nieznany;
    int WiekZony = Nieznany;
    int RoznicaWieku = Nieznany;
    RefIdList Zdjecia;
    RefIdList Zdarzenia;
    RefIdList Odwolania;
    bool Widoczny = true;
};

// Order of two children by their birth dates (or the stand-in baptism dates),
// the persons looked up in the database in use: -1, 0 or 1; 0 when either is
// missing.
int CompareDzieciByDataUr(int idOsoby1, int idOsoby2);
