#pragma once

#include <QList>
#include <QString>

#include <utility>

#include "model/FieldLists.h"
#include "model/TUstawiniaWidoku.h"

class KV_OpisOsoby;
class KVBaza;

// A saved tree view (chart) as the database keeps it in its list of views:
// its name and labels, root person, generation limits, hidden branches, dates,
// the counts of the last statistics pass and all its settings. A plain value
// that copies field by field; the chart engine builds, lays out and draws a
// chart from it and keeps its own working state apart.
//
// The view's parameters are stored by name as texts (the view-parameter text
// format): 79 named parameters, each with a numeric id; display texts of the
// same ids (and of a few display-only ids) feed the list of saved trees, its
// quick search and its sorting.
class TWidok
{
public:
    // Ids with a special meaning.
    static constexpr int IdDomyslny = -100;  // the default view new charts take their settings from
    static constexpr int IdNiezapisany = -1; // a view never stored

    // A new view: every default, view type 3 (ancestors and descendants),
    // orientation 5, scale 75, named after the tree word and its type.
    TWidok();

    // ---- the view-parameter text ------------------------------------------------
    // The stored text of one parameter; empty for an unknown id and for the
    // parameters never written.
    QString GetParametrAsText(int id) const;
    // Sets one parameter from its stored text with the parameter's default,
    // limits and legacy mappings; an unknown id changes nothing.
    void SetParametrFromText(int id, const QString& text);
    // Before a stored view is read: marks the four parameters that older files
    // lack (union description lines, picture width, picture kind, union
    // picture) as not stored, so that FillMissingParametry derives them.
    void MarkMissingParametry();
    // After a stored view was read: derives each of those four that is still
    // unmarked from the others and from the view's parameter set.
    void FillMissingParametry();
    // The union description lines of a view that does not store them: 2, or 0
    // when the view's parameter set (else the default set) hides union descriptions.
    int DerivedOpisZwLiczbaLinii() const;

    // Reading and writing a whole view. The names are matched without regard to
    // letter case; unknown names ("ID" among them) are skipped. Load runs the
    // mark, set and fill steps in this order.
    void LoadStoredParametry(const QList<std::pair<QString, QString>>& atrybuty);
    // (name, text) of every parameter whose text is not empty, in catalogue order.
    QList<std::pair<QString, QString>> StoredParametry() const;

    // ---- parameter set ------------------------------------------------------------
    // Makes the set with that id the view's set (the default set, id -1, when
    // no set has that id): IDZestaw and the working copy Zestaw. A set whose
    // frame kind is below 0 widens the three stored margins to at least 50.
    // False, with IDZestaw -1 and the working copy unchanged, when neither set
    // exists. The chart engine then restyles the boxes of a built chart.
    bool ApplyZestawParametrow(int idZestawu);
    // The same with the set already found (its id, -1 for the default set;
    // none: false, the working copy unchanged).
    bool ApplyZestaw(int idZestawu, const ZestawParametrow* zestaw);

    // ---- list of saved trees ---------------------------------------------------
    // Display text of a parameter or display id (see ParametrWidokuTekst);
    // the root person looked up in `baza`, none being the database in use.
    QString GetFieldText(int fieldId, const KVBaza* baza = nullptr);
    // The same with the root person (id 100) in the given format instead of
    // the program's (OpisOsobyRaportu).
    QString GetFieldText(int fieldId, const KV_OpisOsoby& opis, const KVBaza* baza = nullptr);
    // Comparison by a column of the list of saved trees, reversed for descending.
    int Compare(TWidok& inny, int fieldId, bool malejaco);
    // The view type as shown: "Przodków i Potomków", "Potomków [Struktura liniowa]" ...
    QString GetTypText() const;

    // ---- data ----------------------------------------------------------------------
    int ID = IdNiezapisany;
    bool Widoczny = true; // passes the quick search of the list of saved trees
    QString Nazwa;
    QString Oznaczenie;    // label
    int cIdOsoby = -1;     // root person
    int LiczbaOsob = -1;   // persons at the last statistics pass (-1 unknown)
    int LiczbaOsobV = -1;  // visible persons
    int LiczbaOsobZ = -1;  // persons with a default picture
    int TypZob = 1;        // 1 boxes, 2 linear structure
    QString Ukryte;        // hidden ids: ",12,34," (a comma before each, one after the last)
    int MaxPrzodkow = 10;  // ancestor generations; 10 = no limit
    int MaxPotomkow = 10;  // descendant levels counting the root's; 10 = no limit
    int SkalaDruk = 0;     // print scale
    double DataAkt = -1.0; // update date (day number; 10 or less = not set)
    double DataUtw = -1.0; // creation date
    QString Rodzina;       // family name
    TUstawiniaWidoku Ustawienia;
};

// The 79 parameter names with their ids, in catalogue order (the attribute
// order of the data file); emptied first when the flag is set.
void KatalogParametrowWidoku(AttributeCatalog& lista, bool wyczysc);

// Text of a parameter in lists, reports and pages: ids 1, 6, 9, 10, 14, 140,
// 145, 146, 160, 162, 240, 241 show their parameter; 100 the root person in
// the report's description format, 1001 in the default format ("Brak danych"
// when missing), 101 the person's id text ("-" when missing), 270 the name of
// the view's parameter set, 99999 the view id. Other ids: empty.
// A website run hands its person-description format (opisSerwisu): the
// root is described in it, and no text of the root is shown while the
// format hides the root (hideRestricted, the living too with hideLiving).
// The root is looked up in `baza`; none is the database in use.
QString ParametrWidokuTekst(TWidok& widok, int id, const KV_OpisOsoby* opisSerwisu = nullptr,
                            const KVBaza* baza = nullptr);

// Caption of a column of the list of saved trees: the text table at 7800 + id;
// "ID" for 99999.
QString GetNazwaKolumnyWidoku(int id);
// The columns offered for the list of saved trees, in their fixed order.
void FillWidokColumns(FieldList& lista, bool wyczysc);
