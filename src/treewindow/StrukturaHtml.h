#pragma once

#include <QString>

class ObiektGraficzny;
class TElement;
class TWidokChart;

// The structure section of the HTML structure report of a view: the
// ancestors stepped (blocks placed by column, joined by DrawLine calls of the
// page's script), the ancestors as nested tables, or the descendants with
// their partners and numbered children. Each starts at the element given.

// One person as a one-row table. `czesc` none: an unknown partner ("N.N.").
// `zwiazek`: the row stands for a union entry (its union lines are added when
// `linieZwiazku`); `numer` -1 none.
QString HtmlKomorkaOsoby(const TElement& element, const ObiektGraficzny* czesc, bool zwiazek, bool wierszOsoby,
                         bool komorkaZdjecia, TWidokChart& widok, bool stylPrzodkow, int numer, bool linieZwiazku,
                         int wysokosc);
QString HtmlStrukturaPrzodkowLiniowa(TElement& element, TWidokChart& widok, const ObiektGraficzny& czesc, int idOsoby,
                                     bool zdjecia, bool linieZwiazku, bool pierwszy);
QString HtmlStrukturaPrzodkow(TElement& korzen, TWidokChart& widok, bool zdjecia, bool linieZwiazku);
QString HtmlStrukturaPotomkow(TElement& element, TWidokChart& widok, int numer, bool zdjecia, bool linieZwiazku);
