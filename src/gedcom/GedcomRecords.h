#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Plain records the GEDCOM reader fills from one file. They hold the texts
// the file gives; the import turns them into database records afterwards.
// Dates stay as written: the import converts every one of them, of persons,
// families, events and citations alike, with GedcomDateToKVData
// (GedcomDate.h). The only conversions made while reading are the resolved
// FILE paths and the "/" removed from maiden names. A working record is
// cleared by assigning `{}`.

// One row of the event table: a GEDCOM tag and the event name the database
// stores for it.
struct _gedcom_event
{
    QString Tag;
    QString Name;
};

// The event table: the tags read as events of persons and families. Birth,
// baptism, death, burial, marriage, engagement, annulment and divorce are
// not in it: they go into dedicated fields of the records.
struct _gedcom_events
{
    QList<_gedcom_event> Items;

    // Fills the table with its 19 rows (emptied first).
    void UstawZdarzeniaGedcom();
};

// One event of a person or family.
struct _event
{
    QString Tag;  // the GEDCOM tag
    QString Type; // TYPE
    QString Name; // a non-empty TYPE, else the table's name for the tag
    // The program's own _GRUPA line: the event's kind when the tag does not
    // give it (empty: the tag is the kind).
    QString Kind;
    QString Date; // DATE as written
    QString Place;
    QString Note;
};

// One OBJE link: its own lines, or those of the multimedia record it points to.
struct _Multimedia
{
    QString Form;
    QString File; // resolved against the GEDCOM file's folder
    QString Title;
    QString Note;
};

// One citation of a source.
struct _ODWOLANIE
{
    QString Source; // a SOUR record's identifier, or the source as text
    int Quality = 0;
    QString Page;
    QString Context; // the enclosing structure's context text, or EVEN
    QString Date;    // DATE as written
    QString Text;
};

struct _Adres
{
    QString Street;
    QString City;
    QString State;
    QString PostalCode;
    QString Country;
};

// One INDI record.
struct _Osoba
{
    int Id = -1; // set by the import to the id of the person it creates
    QString FullName;
    QString MaidenName;
    QString Xref; // with its at-signs
    QString GivenNames;
    QString Surname;
    QString Prefix;
    QString Suffix;
    QString Title; // level-1 TITL values, each once and not the prefix again, joined by ", "
    QString Nationality;
    QString Religion;
    QString Nickname;
    bool HasMarriedName = false;
    QString MarriedName;
    QString Sex;
    QString BirthDate;
    QString BirthPlace;
    QString BirthNote;
    QString BaptismDate;
    QString BaptismPlace;
    QString Godparents;
    QString BaptismNote;
    bool Deceased = false;
    QString DeathDate;
    QString DeathPlace;
    QString DeathCause;
    QString DeathNote;
    QString Occupation;
    QString BurialDate;
    QString BurialPlace;
    QString BurialNote;
    QString PictureList; // identifiers of Picture records, comma-separated
    QString PrimaryPicture;
    QString AdoptionFamily;
    QString Notes; // parts joined by CR LF
    _Adres Address;
    QList<_ODWOLANIE> Citations;
    QList<_Multimedia> Media;
    QList<_event> Events;
    int FirstLine = 0; // indexes into the reader's Lines of the body
    int LastLine = 0;
};

// One FAM record.
struct _Fam
{
    QString Xref;
    QString Husband;
    QString Wife;
    int Married = 0;
    QString WeddingDate;
    QString WeddingPlace;
    QString WeddingNote;
    int Engaged = 0;
    QString EngagementDate;
    QString EngagementPlace;
    QString EngagementNote;
    int EndKind = 0; // 0 none, 1 annulment, 2 divorce
    QString EndDate;
    QString EndPlace;
    QString EndNote;
    QString Notes;
    int FirstLine = 0;
    int LastLine = 0;
    QStringList Children; // CHIL identifiers in file order
    QList<_ODWOLANIE> Citations;
    QList<_Multimedia> Media;
    QList<_event> Events;
};

// One SOUR record.
struct _SOURCE
{
    int Id = -1; // set by the import to the id of the source it creates
    QString Xref;
    QString Title;
    QString Publication;
    QString Author;
    QString Abbreviation;
    QString CallNumber;
    QString MediaType;
    QString Text;
    int FirstLine = 0;
    int LastLine = 0;
};

// One "Picture" record, a record kind some programs write beside GEDCOM 5.5.
struct _PICTURE
{
    int Id = -1;
    QString Xref;
    QString Path;
    QString Name;
    QString Description;
    int FirstLine = 0;
    int LastLine = 0;
};

// One multimedia record (a level-0 OBJE), which OBJE links of persons and
// families point to. FORM and TITL stand under FILE or beside it.
struct _OBJE
{
    QString Xref;
    QString File; // resolved against the GEDCOM file's folder
    QString Form;
    QString Title;
    QString Note;
    int FirstLine = 0;
    int LastLine = 0;
};

// One NOTE record.
struct _NOTE
{
    QString Xref;
    QString Text;
    int FirstLine = 0;
    int LastLine = 0;
};

// A record the reader could not read: the message to show and the file line
// of the record's level-0 line.
struct GedcomError
{
    int Line = 0;
    QString Message;
};

// A value of the file that the import does not take: the file line (from 1),
// the tag and the value as written.
struct GedcomSkippedValue
{
    int Line = 0;
    QString Tag;
    QString Value;

    bool operator==(const GedcomSkippedValue&) const = default;
};

// A date the import takes only in part: the file line, the tag and the value
// as written, and the date it was read as (its GEDCOM text): a dual year read
// as its later year, a range whose end cannot be read, a date after a word
// the reading passes over.
struct GedcomNarrowedDate
{
    int Line = 0;
    QString Tag;
    QString Value;
    QString ReadAs;

    bool operator==(const GedcomNarrowedDate&) const = default;
};

// The coordinates a PLAC line gives (GEDCOM 5.5.1's MAP with LATI and LONG
// below it), wherever the place stands. The import takes them into the place
// of that name in the place dictionary.
struct _PlaceMap
{
    QString Place; // the PLAC value
    // As the place editor stores them (GedcomCoordinateText); empty when the
    // line is missing or gives no coordinate.
    QString Latitude;
    QString Longitude;
    // The LATI and LONG lines as written, with their file lines (0: none),
    // for the list of values not taken.
    GedcomSkippedValue LatitudeLine;
    GedcomSkippedValue LongitudeLine;
};
