#pragma once

#include <QList>
#include <QString>

#include "foundation/RaportItem.h"
#include "model/FieldLists.h"
#include "model/IdLists.h"
#include "model/ReferenceFields.h"

class KVBaza;

// One use of a place name: which field of which record names the place.
//  kind 1..6   a person's birth, death, burial, funeral, christening place and
//              town of residence (owner the person, second id -1);
//  kind 11..14 a union's ceremony #1 and #2, engagement and end place (owner
//              the union, second id -2);
//  kind 21..23 the place of an event of a person, of a union, of the family
//              history (owner the event, second id the person, the union or
//              the event).
// Class codes 0, 10 and 20 stand for all person, union and event kinds; a
// negative code for every kind.
class TMiejsceOdw
{
public:
    static constexpr int KodWszystkie = -2; // the "all places" entry of kind lists

    TMiejsceOdw() = default;
    TMiejsceOdw(const TMiejsceOdw&) = default;
    TMiejsceOdw& operator=(const TMiejsceOdw&) = default;
    // Uses move only within their place's list (a use taken out closes the
    // gap, the list grows into new room): not heard as new references.
    TMiejsceOdw(TMiejsceOdw&& o) noexcept
        : Rodzaj(o.Rodzaj)
    {
        IdObiektu.MoveWithinRecord(o.IdObiektu);
        IdDrugie.MoveWithinRecord(o.IdDrugie);
    }
    TMiejsceOdw& operator=(TMiejsceOdw&& o) noexcept
    {
        Rodzaj = o.Rodzaj;
        IdObiektu.MoveWithinRecord(o.IdObiektu);
        IdDrugie.MoveWithinRecord(o.IdDrugie);
        return *this;
    }

    int Rodzaj = 0;
    PlaceUseRefId IdObiektu; // the record whose field names the place
    PlaceUseRefId IdDrugie;  // the second id (see above)

    // True when the code covers this use's kind.
    bool MatchesKind(int kod) const { return MatchesKind(kod, Rodzaj); }
    static bool MatchesKind(int kod, int rodzaj);
    // Caption of the code, or of this use's own kind for -1: text 670 + code,
    // text 700 + code in the English interface.
    QString GetKindName(int kod = -1) const;
    static QString GetKindCaption(int kod);
    // With withAll first "Wszystkie miejsca" (code -2); then the codes 0, 1..6,
    // 10, 11..14, 20, 21..23 with their captions.
    static void FillKindList(FieldList& lista, bool wyczysc, bool zWszystkimi);
};

// One entry of the place dictionary: one per place name that the persons,
// unions and events write, with its address, parish, coordinates, multimedia
// and the uses of the name (kept in memory only, rebuilt after loading).
class TMiejsce
{
public:
    // Field ids without an attribute.
    static constexpr int PoleLiczbaOdwolan = 18; // uses of the kind chosen in the places list
    static constexpr int PoleId = 99999;

    TMiejsce() = default;

    // ---- fields by id -----------------------------------------------------------
    // Appends the catalogue (attribute name and field id) in data-file order.
    static void FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc);
    // Text fields as they stand; 60 and 99999 in decimal; 18 the number of
    // uses of the places list's kind ("-" for none); any other id empty.
    QString GetFieldText(int fieldId) const;
    QString GetAttributeText(int fieldId) const { return GetFieldText(fieldId); }
    // Sets a catalogue field (60 read leniently, -1 when not a number); other
    // ids are ignored. Counts the change while the database in use counts.
    void SetAttributeText(int fieldId, const QString& text);
    // The same by position in the attribute catalogue, as the data file's
    // reader walks it, counting the change in licznikZmian while that
    // database counts changes (null: no database counts).
    void SetAttributeTextAt(int position, const QString& text, KVBaza* licznikZmian);
    // Text 8000 + id; "ID" for 99999.
    static QString GetFieldName(int fieldId);
    static void FillColumnList(FieldList& lista);
    static void FillDefaultColumns(QList<RaportItem>& kolumny);
    // 1 the street, 2 the house number, otherwise both joined by a blank, trimmed.
    QString GetAdresText(int ktory) const;
    // Negative, 0 or positive as this place sorts before, with or after the
    // other by the field; -1/0/1 reversed when descending.
    int Compare(const TMiejsce& inny, int fieldId, bool malejaco) const;

    // ---- uses of the name ----------------------------------------------------
    // The number of uses the code covers (every use for a negative code).
    int GetReferenceCount(int kod) const;
    int GetOdwCount() const { return static_cast<int>(Odwolania.size()); }
    // A copy of the use at the index; an empty use outside the list.
    TMiejsceOdw GetOdw(int index) const;
    void AddOdw(int rodzaj, int idObiektu, int idDrugie);
    void ClearOdw() { Odwolania.clear(); }

    // ---- data, in this order ---------------------------------------------------------
    QList<TMiejsceOdw> Odwolania;
    RefIdList Zdjecia;
    bool Widoczne = true; // passes the places quick search
    // -1 until the dictionary gives it an id; places read from a file keep theirs.
    int ID = -1;
    QString Nazwa; // the place name as records write it: the key of the place index
    QString Kategoria;
    QString Opis;
    QString Ulica;
    QString Numer;       // house number
    QString Miejscowosc; // town
    QString Kod;         // postcode
    QString Poczta;
    QString Parafia;
    QString Wojewodztwo;
    QString Panstwo;
    QString Szerokosc; // latitude, decimal degrees as entered
    QString Dlugosc;   // longitude
    RefId IdZdjecieDom;
};
