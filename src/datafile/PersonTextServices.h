#pragma once

#include <QString>

#include "datafile/RaportWydruk.h"
#include "model/IdLists.h"

class KVBaza;
class TDaneOsoby;
class TZdjecie;

// Person services that need the database or the report description: the
// person's list of unions, the lookups of exports and reports, and the text
// lines of the all-in-one chart boxes.

// ---- a person's unions ------------------------------------------------------------

bool HasZwiazek(const TDaneOsoby& osoba, int idZwiazku);
// Orders the person's unions by wedding date (an id that names no union
// sorts as an empty date) when it has more than one, and marks the tree
// data of the database changed.
void SortZwiazkiByData(KVBaza& baza, TDaneOsoby& osoba, bool rosnaco);

// ---- lookups ------------------------------------------------------------------

// Kinds of FilterExistingIds.
enum class RodzajIdentyfikatorow {
    Multimedia = 1,
    Zdarzenia = 2,
    Odwolania = 3,
    Zwiazki = 4,
};
// The ids of the list, in order and with repeats, that name a record of the
// kind (1 multimedia, 2 events, 3 citations, 4 unions); any other kind gives
// an empty list.
IdList FilterExistingIds(const KVBaza& baza, const IdList& ids, int rodzaj);

// Whether an export takes a multimedia item: rule 0 nothing; a picture file
// larger than the size limit (MB, when above 0) never; then rule 3 only the
// owners' default items, rule 2 only public items, any other rule every item.
bool IsZdjecieIncluded(const TZdjecie& zdjecie, int regula, int limitMB);
bool IsZdjecieExcluded(const TZdjecie& zdjecie, int regula, int limitMB);

// ---- box description lines ------------------------------------------------------

// The default lines of a person box of the all-in-one chart: given name,
// surname, "z d." maiden name, birth and death with their prefixes, and the
// age of the deceased; font Tahoma 12 pt. Each entry carries its caption,
// the person field id, the person kind (in Width, as TDaneOsoby::MatchesKind
// reads it) and the text for an empty value.
RaportWydruk GetDefaultRaportWydruk();
// The person's lines of the description: for each entry whose kind fits the
// person, the caption and the field's display text, or the entry's text for
// an empty value; blank lines left out; CR LF between lines.
QString GetRaportItemsText(TDaneOsoby& osoba, const RaportWydruk& raport);
