#pragma once

#include <functional>

class FiltrDanych;
class KVBaza;
class TWidok;

// Builds a stored tree view on the open database as the chart engine builds
// it for the tree window (its parameter set, descriptions and hidden branches
// applied) and adds the persons and unions the view shows to that database's
// id scope. The chart layer supplies it; the data services cannot build
// charts themselves.
using ZakresWidoku = std::function<void(KVBaza& otwarta, const TWidok& widok)>;

// Reduces a loaded copy of a data file to what the data-scope profile
// admits: records outside the profile's families (or outside the chosen tree
// view), private items the profile leaves out, the restricted data of
// restricted persons and unions, the details the profile switches off, and
// then whatever no longer has an owner (sources without citations, places
// nobody names, grave cards and group photos of nobody in scope, monographs
// of records that went). Record ids, the id counter and the header are kept;
// nothing is renumbered. Afterwards the copy's id scope is on and holds the
// persons and unions that stayed.
//
// With zakresWypelniony the caller has filled the copy's id scope with the
// persons and unions it wants (the import from another data file): family
// tests of grave cards and group photos, person attributes and monographs
// are then left as they are.
//
// The profile is only read, except that a chosen view (IdWidoku above 0)
// replaces its family list by a text no family field holds. Views are built
// through zakresWidoku on `otwarta`, the open database, whose id scope is
// emptied first and then holds the persons and unions of those views; an
// empty zakresWidoku builds nothing.
//
// Restricted persons (IsOsobaHidden) lose their restricted data in every
// output kind while "_UsunDaneZastrzezone" is on, the portal's kind 100
// included: that kind passes the other persons' attributes on unchanged.
void PruneByFiltrDanych(KVBaza& kopia, FiltrDanych& profil, bool zakresWypelniony, KVBaza& otwarta,
                        const ZakresWidoku& zakresWidoku);
