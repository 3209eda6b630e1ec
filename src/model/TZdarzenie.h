#pragma once

#include <QString>

#include "foundation/KVData.h"
#include "model/FieldLists.h"
#include "model/IdLists.h"
#include "model/ReferenceFields.h"
#include "model/ReportScope.h"

// An event: a dated happening with a name, a place, a kind, a family, a
// description, a privacy status and multimedia, owned by the family history,
// by one person or by one union. The database keeps every event in one list;
// owners keep the ids of their events. Fields are reached by numeric field id
// through one table (stored texts of the data file, display texts, captions).
class TZdarzenie
{
public:
    // Owner kinds.
    static constexpr int DotyczyHistoria = -1;
    static constexpr int DotyczyOsoba = 1;
    static constexpr int DotyczyZwiazek = 2;

    static void FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc);
    // Caption of a field: text 7400 + id, "ID" for 99999.
    static QString GetFieldName(int fieldId);
    QString GetFieldText(int fieldId) const;
    QString GetAttributeText(int fieldId) const;
    void SetAttributeText(int fieldId, const QString& text);
    // The same by position in the attribute catalogue (FillAttributeCatalog's
    // order), as the data file's reader and writer walk it. The text is the
    // record's own or the one made into `scratch`: valid until either changes.
    const QString& GetAttributeTextAt(int position, QString& scratch) const;
    void SetAttributeTextAt(int position, const QString& text);

    bool IsPrywatne() const { return Prywatne != StatusPubliczny; }

    // ---- data, in this order ---------------------------------------------------
    QString MON;  // monograph text, written only by the export variant of the writer
    int ID = -1;  // given by the creator from the database's id counter
    RefId ZdjDom; // default multimedia item, -1 none
    QString Nazwa;
    QString Miejsce; // place name, registered in the place index
    QString Grupa;   // kind, shown under the caption "Typ"
    QString Rodzina; // family name the event belongs to
    KVData Data;
    QString Opis;
    // Privacy status: 10 public, anything else private. A new event is public,
    // as an event saved from the events window with "Prywatne" unticked is.
    int Prywatne = StatusPubliczny;
    int Dotyczy = DotyczyHistoria; // owner kind
    int IDDotyczy = -1;            // owning person or union, -1 for the family history
    RefIdList Zdjecia;             // multimedia of the event
};
