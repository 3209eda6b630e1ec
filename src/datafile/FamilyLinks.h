#pragma once

#include <QString>

class KVBaza;
class TDaneOsoby;
class TRodzina;

// The family links the database derives from the direct ones (a union names
// its spouses and lists its children, a person lists its unions): lookups,
// the relationship tests, and the consistency checks the editors run before
// they link persons. The checks answer whether the link may be made and, when
// not, put the message to show into their text argument (the caller shows
// it). Every operation works on the database it is given.

// The next union, from the position on (start with 0), whose husband or wife
// is the person; the position becomes its index + 1. Null, position
// unchanged, when there is none or for the id -1.
TRodzina* FindNextZwiazekOsoby(const KVBaza& baza, int& pozycja, int idOsoby);
// The next union, from the position on, other than the given one (by id) with
// the same husband or, failing that, the same wife (ids not -1); the position
// becomes its index + 1. Null when there is none or for no union.
TRodzina* FindNextZwiazekRodzica(const KVBaza& baza, int& pozycja, const TRodzina* zwiazek);
// Some union has husband A and wife B, or husband B and wife A.
bool HasZwiazekPary(const KVBaza& baza, int idA, int idB);
// The number of the person's siblings: the child entries (adopted ones
// included) of the union the person is a child of, less the person; 0 for
// none or no person.
int GetLiczbaRodzenstwa(const KVBaza& baza, const TDaneOsoby* osoba);
// Both persons are women, or both are men.
bool IsTejSamejPlci(const KVBaza& baza, int idA, int idB);

// B appears in the ancestors chart of A: A and, upwards, both spouses of the
// union each person is a (not adopted) child of.
bool IsPrzodkiem(const KVBaza& baza, int idA, int idB, bool zPartnerami);
// B appears in the descendants chart of A: A, the children of A's unions and
// so on down (children reached only as adopted ones are shown but not
// followed, as a new tree view does), and with partners the other spouse of
// every union of a person that is followed.
bool IsPotomkiem(const KVBaza& baza, int idA, int idB, bool zPartnerami);

// The union's spouses may be parents of the child by their dates (the husband
// tested first); a spouse id that names nobody is skipped.
bool CanBeRodzice(const KVBaza& baza, const TRodzina* zwiazek, TDaneOsoby* dziecko, QString& komunikat);
// The person may become a child of the union: not yet its child, not a
// spouse, not a sibling of a spouse, not in a spouse's ancestors or
// descendants charts. The message is left as it was when the answer is yes.
bool CheckDzieckoZwiazku(const KVBaza& baza, const TRodzina* zwiazek, int idOsoby, QString& komunikat);
// The person may complete the union that has one spouse: CanBeMalzonkami of
// the present spouse (the wife when there is one) and the person.
bool CanJoinZwiazek(const KVBaza& baza, const TRodzina* zwiazek, int idOsoby, QString& komunikat);
// The two persons may form a union. When they form one already the user is
// asked whether to make another: Yes gives true, No and Cancel false, both
// with an empty message (the caller then shows nothing).
bool CanBeMalzonkami(const KVBaza& baza, int idA, int idB, QString& komunikat);
