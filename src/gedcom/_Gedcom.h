#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "gedcom/GedcomLineParser.h"
#include "gedcom/GedcomRecords.h"
#include "gedcom/GedcomText.h"

// The program's GEDCOM reader. It never touches the family database: it
// turns the lines of one file into the plain records of GedcomRecords.h,
// which the import then converts. One reader serves the whole run; an import
// clears it (WyczyscGedcom), sets the citation contexts, loads a file and
// parses it. Levels, tags and keywords are compared exactly as written
// (letter case matters) except inside dates.
//
// Reading never fails on the content of a file: lines that fit no rule are
// skipped, and a record that cannot be read (a citation or PICTURES list
// running to the end of the file) is dropped with an entry in Errors.
//
// Nothing is dropped unnoticed, though: the passes mark every line whose
// value reaches a record, and Skipped lists the values that reached none (a
// tag that is not read, a date that gives no date, a value that a later line
// of its kind replaced, a spouse or child without an INDI record).
class _Gedcom
{
public:
    // Progress of parsing: stage (1 persons, 2 families, 3 pictures,
    // 4 sources, 5 notes, 6 multimedia records), current line, line count.
    using ProgressCallback = std::function<void(int stage, int current, int count)>;

    _Gedcom();

    _gedcom_events EventTable;
    QString FileName;
    ProgressCallback Progress;
    // Context texts of citations inside a marriage, engagement, annulment,
    // divorce, birth, baptism, death, burial and adoption structure.
    QStringList Contexts;
    int LineCount = 0;
    int Stage = 0;
    int CurrentLine = 0;
    QList<_Osoba> Persons;
    QList<_Fam> Families;
    QList<_SOURCE> Sources;
    QList<_PICTURE> Pictures;
    QList<_NOTE> Notes;
    QList<_OBJE> MediaRecords;
    int MediaCount = 0; // OBJE links read in INDI and FAM records (links to a missing record not counted)
    QStringList Lines;  // the cleaned lines of the file
    // On while the file being read names AgelongTree as its source program,
    // whose NAME lines carry the maiden name in parentheses.
    bool AgelongTreeMode = false;

    // The file line (from 1) of each of Lines, for messages.
    QList<int> LineNumbers;
    // The character set the file was read in.
    GedcomCharset Charset = GedcomCharset::Utf8;
    // Records that could not be read, in the order met.
    QList<GedcomError> Errors;
    // The values of the file that the import does not take, in file order
    // (filled by ParsujGedcom). Left out: the header and submitter records,
    // which describe the file; CHAN and _CRE structures, the writers' change
    // and creation stamps; and a person's FAMS and FAMC lines, whose links
    // the FAM records give.
    QList<GedcomSkippedValue> Skipped;
    // The dates the import takes only in part, with the date each is read
    // as, in file order (filled by ParsujGedcom): nothing is narrowed unseen.
    QList<GedcomNarrowedDate> Narrowed;
    // The coordinates of places, in file order (filled by ParsujGedcom).
    // Their LATI and LONG lines count as taken when they give a coordinate;
    // the import lists those it does not take (a place of the dictionary
    // whose coordinates differ keeps them).
    QList<_PlaceMap> PlaceMaps;

    // Empties the record lists, MediaCount, Errors, Skipped, Narrowed and
    // PlaceMaps; Lines, the event table and Contexts stay.
    void WyczyscGedcom();

    bool CzyZdarzenieGedcom(const QString& tag) const;
    QString NazwaZdarzeniaGedcom(const QString& tag) const;
    // Lookups by identifier (compared exactly); the first match wins.
    int IdZrodlaGedcom(const QString& xref) const;
    QString TekstNotatkiGedcom(const QString& xref) const;
    const _PICTURE* ZnajdzZdjecieGedcom(const QString& xref) const;

    // Loads the file into Lines. False, with the system's reason in `error`,
    // when the file cannot be read; Lines are then left empty.
    bool WczytajPlikGedcom(const QString& path, QString* error = nullptr);
    // Loads a file's bytes (FileName is left as it is).
    void WczytajDaneGedcom(const QByteArray& bytes);

    // Splits one line, continuing from the line parsed last.
    GedcomLine RozbierzLinieGedcom(const QString& line);
    // The value of the first line with the tag inside the structure of a
    // level-L line, searching from `start` to any depth; the line that ends
    // the structure is looked at too. Lines of citations (SOUR structures)
    // inside the structure are passed over: a citation's DATE is not the
    // event's date.
    QString ZnajdzWartoscGedcom(int start, const QString& tag, int level) const;
    // The text of the first NOTE line of level `noteLevel` from `start` on,
    // with its CONC and CONT lines; a line of level `bound` or less before it
    // ends the search.
    QString CzytajNotatkeGedcom(int start, int bound, int noteLevel) const;

    // Fills the record lists from Lines: the NOTE, OBJE, INDI, FAM, SOUR and
    // Picture passes, with progress reports; then lists what no record took.
    void ParsujGedcom();
    // Lets the file's lines and their parse go once the records are read
    // (they are most of the reader's memory; converting the records needs
    // the records alone). The line count stays.
    void ReleaseLines();
    void PostepGedcom(int stage, int current);

    void CzytajNotatkiGedcom();
    // Multimedia records, read before the persons and families whose links
    // point to them; progress is reported for each record's level-0 line.
    void CzytajMultimediaGedcom();
    void CzytajOsobyGedcom();
    void CzytajRodzinyGedcom();
    void CzytajZrodlaGedcom();
    void CzytajZdjeciaGedcom();
    // The MAP structures of PLAC lines outside the header (PlaceMaps).
    void CzytajWspolrzedneGedcom();

    // A FILE path: an existing absolute path as it is, else the path taken
    // relative to the GEDCOM file's folder when that file exists, else the
    // path as written.
    QString ZnajdzPlikGedcom(const QString& path) const;
    // Completes given names, surname, suffix and maiden name from FullName.
    void UzupelnijNazwiskoGedcom(_Osoba& osoba) const;

    // For a file that ends inside a record (no trailer closes it), after
    // ParsujGedcom: the error of a record that cannot be read, for the record
    // that the file's last level-0 line opens, with the person's NAME when it
    // is a person.
    GedcomError UnfinishedRecordError() const;

    // Splits Lines once, in file order, unless that has been done for them.
    // ParsujGedcom always splits them anew.
    void EnsureParsed();
    // The split line at an index of Lines (after EnsureParsed).
    const GedcomLine& Line(int index) const { return m_parsed[index]; }

private:
    GedcomLineParser m_parser;
    // Lines split once, in file order, so that a continuation line always
    // follows the line before it in the file, whichever pass looks at it.
    QList<GedcomLine> m_parsed;
    // For each of m_parsed, how many values of records it gave (see Skipped).
    QList<int> m_taken;
    // The DATE lines whose date was taken in part (see Narrowed).
    QSet<int> m_narrowed;
    // The lines that gave the single-valued fields of the record being read,
    // each with the field's address: a later line that replaces the value
    // takes the mark from the lines before.
    struct FieldLine
    {
        const void* Field;
        int Line;
    };
    using FieldLines = std::vector<FieldLine>;
    // Those of the event or citation being read.
    FieldLines m_localFields;
    // Identifier indexes of the lookups (see findXref).
    mutable QHash<QString, int> m_sourceIndex;
    mutable QHash<QString, int> m_noteIndex;
    mutable QHash<QString, int> m_pictureIndex;
    mutable QHash<QString, int> m_mediaIndex;
    mutable qsizetype m_sourceIndexSize = -1;
    mutable qsizetype m_noteIndexSize = -1;
    mutable qsizetype m_pictureIndexSize = -1;
    mutable qsizetype m_mediaIndexSize = -1;
    // For each of MediaRecords, the lines that gave its values: taken once a
    // link points to the record.
    QList<QList<int>> m_mediaLines;
    // The level-0 lines that open a multimedia record, found by the split.
    QList<int> m_mediaRecordStarts;

    int count() const { return int(m_parsed.size()); }
    int fileLine(int index) const;
    void parseAllLines();
    // The index of the line ZnajdzWartoscGedcom takes the value of; -1 for none.
    int findValueLine(int start, const QString& tag, int level) const;
    // The value of the line at an index; empty for -1.
    QString valueAt(int index) const;
    // CzytajNotatkeGedcom, adding the indexes of the lines read to `lines`.
    QString readNote(int start, int bound, int noteLevel, QList<int>* lines) const;
    // Text of a level-2 NOTE inside the structure of the level-1 line at i.
    QString structureNote(int i, QList<int>& lines) const;
    // Text of a level-1 NOTE line: its own text and continuations, or the
    // NOTE record it points to.
    QString recordNote(int i, QList<int>& lines) const;
    // The link of the OBJE line at i; false for a link to a multimedia
    // record the file does not have, which gives no item.
    bool readMultimedia(int i, _Multimedia& m);
    void appendMultimedia(int i, QList<_Multimedia>& media);
    // An event of the event table, of the line at i.
    _event readEvent(int i);
    bool readCitation(int i, const QString& context, QList<_ODWOLANIE>& citations);
    // ZW(T): the line of the first T inside the structure of the line at i.
    int zw(int i, const char* tag) const;
    // The parts of CzytajOsobyGedcom, each of one line of an INDI record.
    struct PersonRead;
    void readPersonName(int i, _Osoba& rec, PersonRead& st);
    void readPersonEvents(int i, _Osoba& rec, PersonRead& st);
    void readPersonFacts(int i, _Osoba& rec, PersonRead& st);
    bool readPersonPictures(int i, _Osoba& rec, FieldLines& fields);

    // Marks for Skipped. Indexes of -1 are passed over.
    void take(int index);
    void takeAll(const QList<int>& indexes);
    // "Y" on an event's line says the event happened; that much is taken.
    void takeYes(int index);
    // The field no longer comes from the lines it came from.
    void releaseField(FieldLines& fields, const void* field);
    // The field now comes from these lines.
    void giveField(FieldLines& fields, const void* field, int index, int second = -1);
    // The line adds to the field's value (a continuation, a middle name).
    void addToField(FieldLines& fields, const void* field, int index);
    // The field := the value of the line at the index (empty for -1).
    void setField(FieldLines& fields, QString& field, int index);
    // A DATE line counts when it gives a date; one whose date does not carry
    // the whole value is listed as narrowed.
    void setDateField(FieldLines& fields, QString& field, int index);
    // The date, place and note of the structure of the line at i (birth,
    // marriage, ...); "Y" on the line says the event happened.
    void readStructure(FieldLines& fields, int i, QString& date, QString& place, QString& note);
    void collectSkipped();
};

// True for a value of the form "@...@", an identifier of a record.
bool IsGedcomXref(const QString& value);

// A LATI (latitude) or LONG value ("N18.150944", "W0.5"; a signed number
// without the letter is read too) as the place editor stores coordinates:
// decimal degrees with a point, negative to the south and the west. Empty
// for a value that is no coordinate of its kind or lies outside -90 to 90
// (latitude) or -180 to 180 (longitude).
QString GedcomCoordinateText(const QString& value, bool latitude);
