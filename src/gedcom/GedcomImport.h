#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

#include "gedcom/GedcomRecords.h"

class KVBaza;
class _Gedcom;

// Choices of the import window that the conversion reads.
struct GedcomImportOptions
{
    bool Oznacz = false;              // mark the new persons and unions
    int KolorOznaczenia = 0;          // the mark colour
    bool ZmienNazwiskaKobiet = false; // give wives the feminine form of the husband's surname
    // The program's work folder: the list of the values an import did not
    // take goes to its "Gedcom" folder (gedcomSkippedListPath). Empty: no list.
    QString FolderRoboczy;
};

// What one conversion added, for the window and the multimedia phase.
struct GedcomImportResult
{
    int Osoby = 0;
    int Zwiazki = 0;
    int Zrodla = 0;
    int Odwolania = 0;
    int Zdarzenia = 0;
    int Multimedia = 0;
    int PierwszeNoweId = 0;        // every record the import created has an id from here on
    QHash<int, QString> IdImportu; // person id -> identifier of the INDI record it came from
    QSet<int> ZNazwiskiemPoMezu;   // persons whose record gave a married name
    int NoweMiejsca = 0;           // places the coordinates of the file made
    // LATI and LONG lines not taken: a place of the dictionary (or one the
    // file named before) holds other coordinates, which it keeps.
    QList<GedcomSkippedValue> PominieteWspolrzedne;
};

// Converts the records the reader holds (after ParsujGedcom) into new records
// of the database: sources, persons with their events, multimedia items and
// citations, and unions with their children. Existing records are never
// matched: an import always adds. The records are first built in a database
// of their own and only then handed over, so the open database is touched
// only by a conversion that has run to its end. The married-surname step
// only ever changes persons this import created.
//
// The coordinates of places go into the place dictionary, which holds one
// place per name: the place of the PLAC value, made (with the name as its
// name and town) when there is none, takes them when it holds none or only
// the same ones; a place that holds others keeps its own.
GedcomImportResult importGedcomFamilies(_Gedcom& gedcom, KVBaza& baza, const GedcomImportOptions& opcje);

// The married-surname step (ZmienNazwiskaKobiet) renames a wife whose record
// gave no married name when her surname and maiden name read as one: ASCII
// letters compared without case, every other character exactly. The export
// asks the same question to keep a wife's surname through its own round trip.
bool GedcomSurnameIsMaidenName(const QString& surname, const QString& maidenName);

// The outcome of one import run.
struct GedcomImportRun
{
    bool Ok = false;
    QString Blad;           // the message to show when the run failed
    bool Anulowano = false; // the user did not confirm emptying the database; nothing changed
    GedcomImportResult Wynik;
    QList<GedcomError> BledyCzytnika; // records the reader could not read
    // Values of the file that the import did not take (see _Gedcom::Skipped)
    // and dates it took in part (_Gedcom::Narrowed), and their list in the
    // work folder: its path (empty when there was nothing to list or no work
    // folder) and whether it was written.
    QList<GedcomSkippedValue> Skipped;
    QList<GedcomNarrowedDate> Narrowed;
    QString SkippedListPath;
    bool SkippedListWritten = false;
};

// One import of a GEDCOM file into the open database: loads and parses the
// file with the reader, converts it, and only then (when asked) empties the
// database before the converted records are added. The values the import did
// not take are then listed in the work folder (gedcomSkippedListPath), never
// beside the file, whose folder may not be the user's; a list that cannot be
// written does not undo the import. A file that cannot be
// read, holds no GEDCOM, ends inside a record (without its trailer) or has
// records the reader could not read leaves the database exactly as it was;
// a file that ends inside a record is reported as that record could not be
// read ("Error GEDCOM! ", the person's NAME, " line: " and the line of the
// record's level-0 line).
// `potwierdzUsuniecie`, when given, is asked once the file has been read,
// just before the database would be emptied; false ends the run with
// Anulowano set and the database untouched.
GedcomImportRun importGedcomFile(_Gedcom& gedcom, KVBaza& baza, const QString& plik, bool usunPrzed,
                                 const GedcomImportOptions& opcje,
                                 const std::function<bool()>& potwierdzUsuniecie = {});

// Where the values an import of the file did not take are listed: the work
// folder's "Gedcom" folder, "<the file's name without the extension>_pominiete.txt";
// empty without a work folder.
QString gedcomSkippedListPath(const QString& folderRoboczy, const QString& plik);

// The list: one line per value, its file line, tag and value separated by
// tabs, and for a date taken in part a fourth column, the date it was read
// as; in file order.
QString gedcomSkippedListText(const QList<GedcomSkippedValue>& values, const QList<GedcomNarrowedDate>& narrowed = {});

// The message that closes a successful run: "Dane z pliku zostały wczytane"
// (text 43); when values were not taken or dates taken in part, then their
// counts and where their list was written, or could not be written (nothing
// more without a list).
QString gedcomImportClosingMessage(const GedcomImportRun& run);

// Decides what to do with a multimedia file the import would copy but that
// does not lie under the GEDCOM file's folder or is no picture, audio, video
// or document file: true copies it anyway. Without a decider such files stay
// where they are.
using GedcomCopyDecider = std::function<bool(const QString& path)>;

// The path to store for one multimedia item of an import: a file found under
// the GEDCOM file's folder (no ".." escapes, no absolute paths elsewhere) and
// of a known media kind is copied into the destination folder and the copy's
// stored path returned; anything else (web addresses, missing files, files
// elsewhere that the decider does not allow) keeps its path.
QString copyGedcomMediaFile(const QString& path, const QString& gedcomFolder, const QString& destFolder,
                            const GedcomCopyDecider& decider = {});

// The multimedia phase: copies the files of the multimedia items whose ids
// are at least firstNewId into the destination folder and stores their
// hashes (of the resolved path). Returns the number of items whose file was
// copied. `stop`, when given, is asked before each file. `duplikaty`, when
// given, receives the new items whose owner already has an item with the same
// file content (both items stay; the window tells the user).
int copyGedcomMediaFiles(KVBaza& baza, int firstNewId, const QString& gedcomFolder, const QString& destFolder,
                         const GedcomCopyDecider& decider = {}, const std::function<bool()>& stop = {},
                         QList<int>* duplikaty = nullptr);
