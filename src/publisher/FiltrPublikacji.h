#pragma once

class TDaneOsoby;

// The text a restricted person's surname reads in a publication when the
// names are not kept.
inline constexpr const char* kDaneZastrzezone = "{dane zastrzeżone}";

// Blanks one person field (by its id in the person attribute catalogue) for
// the publication: contact, address, occupation, notes and the user fields
// of everybody; for a restricted person also every date, place, description,
// documentation entry, godparent, the deceased flag and the four custom
// attributes, and, unless the names are kept, the names (the surname then
// reads "{dane zastrzeżone}"). Fields not named keep their value.
void ClearOsobaField(TDaneOsoby& osoba, int fieldId, bool zostawNazwiska);

class KVBaza;
struct OpcjePublikacji;

// Cuts the loaded database down for the publication by the options and the
// family filter: removes what is not to be published (places, the views,
// grave cards, group photos, multimedia, events and citations the options
// exclude, the persons and unions of families not chosen, sources left
// without citations), shortens dates, blanks person fields and stamps the
// kept multimedia with their owner. A restricted person loses its pictures,
// events, dates and places; a restricted union its ceremonies' and ending's
// dates and places, its description, events and pictures; a saved view
// whose root is a restricted person is left out, as its name is often that
// person's. Works in memory only: the data file is never written.
void FiltrujDane(KVBaza& baza, const OpcjePublikacji& opcje);
