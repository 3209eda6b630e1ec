#pragma once

#include <QList>
#include <QString>

#include "foundation/RaportItem.h"
#include "model/FieldLists.h"
#include "model/IdLists.h"
#include "model/ReferenceFields.h"

class KVBaza;

// A grave card: the grave with its name, family and characteristics, the
// cemetery and the location of the grave in it, the inscription, the keeper,
// the date until which the grave is paid, notes, a description, geographic
// coordinates, the persons of the grave and multimedia. The database owns
// every card of its grave-card list. Fields are reached by numeric field id
// through one table (stored texts, display texts, comparisons, captions).
class TKartaGrobu
{
public:
    // Appends the catalogue (attribute name with field id) in the data file's
    // attribute order, after emptying the list when asked (the default).
    static void FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc = true);
    // Caption of a field: text 7200 + id, "ID" for 99999.
    static QString GetFieldName(int fieldId);
    static void FillColumnList(FieldList& lista);
    // The fields the find-and-replace tool may change; without
    // bezWierszaWyboru the choice entry (id -2) comes first.
    static void FillReplaceFieldList(FieldList& lista, bool bezWierszaWyboru = true);
    static void FillDefaultColumns(QList<RaportItem>& kolumny);

    QString GetFieldText(int fieldId) const;
    // The stored text, which for a grave card equals the display text.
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

    // A short text of the card: 0 name and id, 1 cemetery and address,
    // 2 cemetery, 3 cemetery, address and location, 4 family; else empty.
    QString GetOpis(int which) const;
    // The non-empty characteristics (cemetery types) joined by "/".
    QString GetCharakterystyka() const;
    QString GetTypCmentarza() const;

    bool ConcernsOsoba(int idOsoby) const { return Osoby.contains(idOsoby); }
    // Removes every occurrence of the person (used when the person is deleted).
    void RemoveOsoba(int idOsoby) { Osoby.removeAll(idOsoby); }

    // Negative, 0 or positive as this card sorts before, with or after the
    // other by the field; reversed when descending.
    int Compare(const TKartaGrobu& inna, int fieldId, bool malejaco) const;

    // ---- data, in this order ---------------------------------------------------
    bool Widoczne = true; // passes the grave-card quick search
    int ID = -1;          // given by the creator
    QString Nazwa;
    QString Chara1;
    QString Chara2;
    QString Chara3;
    QString Rodzina;   // family name the card belongs to
    QString CmNazwa;   // cemetery name
    QString CmAdres;   // cemetery address
    QString CmKwatera; // location of the grave in the cemetery
    QString CmKartaNr; // card number
    QString CmTyp1;
    QString CmTyp2;
    QString CmTyp3;
    QString Inskrypcja;
    QString Opiekun;       // person who looks after the grave
    QString DataOplacenia; // paid until, as entered
    QString Uwagi;
    QString Opis;
    QString Fi;        // latitude, decimal degrees as entered
    QString La;        // longitude, decimal degrees as entered
    IdList Osoby;      // persons of the grave, in the order added
    RefIdList Zdjecia; // multimedia of the card
    RefId IdDomyslne;  // multimedia item shown for the card, -1 none
};
