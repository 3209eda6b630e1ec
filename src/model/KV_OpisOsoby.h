#pragma once

#include <QString>

// The options of a one-line person description (TDaneOsoby::GetDisplayName):
// which name parts, dates, places and id it shows. A plain value, copied freely.
class KV_OpisOsoby
{
public:
    // Date styles of the three date options.
    static constexpr int DataBrak = 0;  // no date
    static constexpr int DataPelna = 1; // the full date
    static constexpr int DataRok = 2;   // the year only

    KV_OpisOsoby() = default;
    // The eight flags of the named formats; the rest at the defaults, the name built.
    KV_OpisOsoby(bool surnameFirst, bool maidenName, bool birthDate, bool birthPlace, bool deathDate, bool deathPlace,
                 bool burialPlace, bool showId);

    // Resets to a preset kind: 0 no dates, places or id (name order and maiden
    // name kept); 1 first name first with the maiden name; 2 surname first with
    // it; 3 surname first without it; 4 first name first, maiden name, birth
    // and death years; 10 every part with full dates and the id; 100 as 10 in
    // the tagged field-list form ("#" separator, id without prefix).
    void InitByType(int kind);
    // Rebuilds the caption from the flags.
    void BuildName();

    bool fieldList = false; // tagged mode: the fields joined by the separator
    QString name;           // caption shown in combo boxes
    bool surnameFirst = false;
    bool idFirst = false; // the id before the name (else at the end)
    bool maidenName = false;
    bool birthDate = true;
    bool deathDate = true;
    bool birthPlace = true;
    bool deathPlace = true;
    bool burialPlace = false;
    bool showId = false;
    bool idWithPrefix = true; // "ID: " / "Id: " before the id
    QString separator;        // separator of the tagged mode
    bool suffix = false;      // the name suffix after the name
    int birthDateLiving = DataPelna;
    int birthDateDeceased = DataPelna;
    int deathDateStyle = DataPelna;
    bool hideRestricted = false;      // persons hidden by the privacy rules get a restricted line
    bool restrictedShowsName = false; // that line is the name with a mark, not "{dane zastrzeżone}"
    bool hideLiving = false;          // the living are hidden as the restricted are (a website run's option)
};

// The person-description format of the display-scope dialog: the format of the
// godparent, spouse and person columns of the lists and of the union name
// columns. The dialog sets it from the active data-scope profile; the model
// reads it at every call.
extern KV_OpisOsoby OpisOsobyRaportu;
