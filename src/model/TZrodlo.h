#pragma once

#include <QList>
#include <QString>

#include "foundation/RaportItem.h"
#include "model/FieldLists.h"
#include "model/IdLists.h"
#include "model/ReferenceFields.h"

class KVBaza;

// A source the family data rests on: a register, a book, an archive fond.
// The database owns every source of its source list. A source keeps the ids
// of its citations and of its multimedia items; the records those ids name
// are not its own (deleting them with the source is the database's job).
//
// Fields are reached by numeric field id through one table (stored text,
// display text, comparison); the stored and the display text of every
// catalogue field are the same.
class TZrodlo
{
public:
    // Field ids without an attribute.
    static constexpr int PoleLiczbaOdwolan = 9; // number of citations
    static constexpr int PoleId = 99999;
    static constexpr int PoleWybierz = -2; // the "choose" row of field lists

    TZrodlo() = default;

    // ---- fields by id -----------------------------------------------------------
    // Clears the list and fills it with the catalogue, in data-file order.
    static void FillAttributeCatalog(AttributeCatalog& lista);
    // Catalogue fields as stored; 9 the citation count ("-" for none); 20
    // and 99999 in decimal; any other id empty.
    QString GetFieldText(int fieldId) const;
    QString GetAttributeText(int fieldId) const { return GetFieldText(fieldId); }
    // Sets a catalogue field (20 read leniently, -1 when not a number); other
    // ids are ignored. Counts the change while the database in use counts.
    void SetAttributeText(int fieldId, const QString& text);
    // The same by position in the attribute catalogue, as the data file's
    // reader walks it, counting the change in licznikZmian while that
    // database counts changes (null: no database counts).
    void SetAttributeTextAt(int position, const QString& text, KVBaza* licznikZmian);
    // Text 7000 + id; "ID" for 99999.
    static QString GetFieldName(int fieldId);

    // ---- field lists -------------------------------------------------------------
    // Columns of the source list: the choose row unless bezWierszaWyboru; the
    // source's own fields with zrodla; the citation fields with odwolania
    // (their captions prefixed with "Odwołania do źródła: " when both are asked).
    static void FillColumnList(FieldList& lista, bool bezWierszaWyboru, bool zrodla, bool odwolania);
    // The fields the bulk replace tool may change.
    static void FillReplaceFieldList(FieldList& lista, bool bezWierszaWyboru);
    static void FillDefaultColumns(QList<RaportItem>& kolumny);
    // The initial entry of the source list's search-field box: 1 when the
    // list's citation button is down, else 0.
    static int DefaultSearchIndex(bool flag) { return flag ? 1 : 0; }

    // Negative, 0 or positive as a sorts before, with or after b by the field;
    // -1/0/1 reversed when descending. No tie-break.
    static int Compare(const TZrodlo* a, const TZrodlo* b, int fieldId, bool malejaco);

    // ---- data, in this order ---------------------------------------------------------
    bool Widoczne = true;                // passes the source list's quick search
    bool PokazWszystkieOdwolania = true; // all citations shown under it (false: only those matching a citation search)
    int ID = -1;
    QString Nazwa;
    QString Tytul;
    QString Autor;
    QString Publikacja;
    QString Numer; // signature
    QString Typ;
    QString Tekst;
    QString Uwagi;
    QString ZespolKod;
    QString ZespolNazwa;
    QString Miejsce;
    QString MiejsceAdres;
    RefId IdDomyslne; // default multimedia item, -1 none
    RefIdList Zdjecia;
    RefIdList Odwolania;
};
