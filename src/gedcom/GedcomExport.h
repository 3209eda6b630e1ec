#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

#include "foundation/KVData.h"

struct FileWriteFailure;
class KVBaza;
class RefIdList;
class TDaneOsoby;
class TRodzina;
class TZdarzenie;
class TZdjecie;

// Choices of the export window that the GEDCOM writers read.
struct GedcomExportOptions
{
    // Persons keep only names (replaced by random ones), sex, birth, death and
    // links; unions keep only their links.
    bool Anonimizacja = false;
    bool Multimedia = true;
    int FiltrMultimediow = 1;     // 0 everything, 1 only public items, 2 only the default picture
    int KopiowaniePlikow = 1;     // 0 files where they are, 1 copied into the multimedia folder
    bool WzglednaSciezka = false; // FILE lines of copies relative to the GEDCOM file's folder
    bool Avatary = false;         // a placeholder picture for a record without a default picture (only when copying)
    bool NazwiskoRodowe = true;   // the maiden name stands between the slashes of NAME
    bool AdresJakoADDR = true;
    bool AdresJakoRESI = false;
    QStringList Nadawca;       // submitter rows 1 to 10 (GedcomSubmitterRows); empty: no line
    QString FolderMultimediow; // destination of copied files
    QString PlikGedcom;        // the GEDCOM file being written
    QString WersjaProgramu = QStringLiteral("1.0");
    QString AdresProducenta1; // maker's address, two lines
    QString AdresProducenta2;
    // Persons and unions to write; none: every person and union.
    std::optional<QSet<int>> Zakres;
};

// One row of the submitter data: the tag the header writes and the prompt the
// export window shows in the field while it is empty. A prompt is a hint for
// the user, never a value.
struct GedcomSubmitterRow
{
    QString Tag;
    QString Prompt;
};

// The ten rows in the order of GedcomExportOptions::Nadawca: name, address
// and its two continuations, country, phone, e-mail, notes and their two
// continuations.
const QList<GedcomSubmitterRow>& GedcomSubmitterRows();

// What one export did not write of the records it wrote: the sources and
// their citations, which the file never carries, and the multimedia items of
// the written persons and unions that the multimedia choices left out
// (private, not the default picture, web pages, multimedia not chosen or
// anonymised records).
struct GedcomExportLeftOut
{
    int Zrodla = 0;    // all sources; for one tree view, those its records cite
    int Odwolania = 0; // citations of the persons and unions written
    int Multimedia = 0;

    bool IsEmpty() const { return Zrodla == 0 && Odwolania == 0 && Multimedia == 0; }
};

// The lines of one export longer than GEDCOM 5.5 allows (GedcomMaxLineLength).
// Values that GEDCOM lets continue on CONC lines (notes) are cut into
// pieces; any other value is written whole, nothing of it cut. A strict
// reader may refuse such a line, so the records they stand in are named.
struct GedcomOverLongLines
{
    int Wiersze = 0;
    QStringList Rekordy; // the records of those lines, in file order, each once
};

// The longest line GEDCOM 5.5 allows, in characters.
constexpr int GedcomMaxLineLength = 255;
// The length of a line in characters (a character beyond U+FFFF counts one).
qsizetype GedcomLineLength(const QString& line);

// The message that closes a successful export: "Eksport danych został
// wykonany pomyślnie." (text 44), then the counts of what was not written,
// then the over-long lines with their records (the first ten named).
QString gedcomExportClosingMessage(const GedcomExportLeftOut& pominiete, const GedcomOverLongLines& zaDlugie = {});

// Builds a GEDCOM 5.5 lineage-linked file (UTF-8) from the persons and unions
// of a database as a list of lines; Save writes them in one go.
class GedcomExport
{
public:
    GedcomExport(KVBaza& baza, GedcomExportOptions opcje);

    // The whole file: header, persons, unions and trailer.
    void WriteAll();

    void writeGedcomHeader();
    void writeGedcomIndi(TDaneOsoby& osoba);
    void writeGedcomFam(TRodzina& zwiazek);
    // One event block at level 1: the tag, the event's name as TYPE, and its
    // kind in the program's own _GRUPA line when the tag does not say it.
    void writeGedcomEven(const QString& tag, const QString& nazwa, const QString& grupa, const QString& data,
                         const QString& miejsce, const QString& opis);
    // An event of a person or a union: a kind that is a GEDCOM tag of such a
    // record keeps its tag, any other kind is written as EVEN.
    void writeGedcomEvent(const TZdarzenie& zdarzenie, bool zwiazek);
    void writeGedcomFact(const QString& etykieta, const QString& wartosc);
    // One OBJE block for a multimedia item; for -100 (no default picture) the
    // avatar of the kind (0 woman, 1 man, 2 undetermined, -1 union) when asked for.
    // True when the item's block was written.
    bool writeGedcomObje(int idMultimediow, int idDomyslnego, int rodzajAvatara = -100);
    // A multi-line text as one line of the level and tag followed by CONT
    // lines for its further lines and CONC lines for pieces beyond 200
    // characters; a piece never ends or starts with a blank (readers trim
    // values) and never splits a surrogate pair.
    void writeGedcomLongText(int level, const QString& tag, const QString& text);

    // Writes the lines (CR LF, byte-order mark) atomically; false with the
    // reason in *error (and the step and the system's reason in *failure)
    // when the file could not be written.
    bool Save(const QString& path, QString* error = nullptr, FileWriteFailure* failure = nullptr) const;

    QStringList Lines;
    // Filled by WriteAll.
    GedcomExportLeftOut Pominiete;
    GedcomOverLongLines ZaDlugie;

private:
    KVBaza& m_baza;
    GedcomExportOptions m_opt;
    QList<QPair<int, int>> m_adopcje; // (child, union)
    // Looked up once per run instead of walking every union for every person:
    // the unions (list order) naming the person as a born child, and the
    // unions that adopted the person, in the order of m_adopcje.
    QHash<int, QList<int>> m_rodzinyDziecka;
    QHash<int, QList<int>> m_adopcjeOsoby;
    bool m_indeksy = false;
    void buildLinkIndexes();
    // The events and multimedia items by id, made once per run: the database
    // finds them by walking its lists, once per reference. The first record
    // of an id counts, as in the database's lookup.
    QHash<int, const TZdarzenie*> m_zdarzenia;
    QHash<int, const TZdjecie*> m_zdjecia;
    bool m_indeksyRekordow = false;
    void buildRecordIndexes();
    const TZdarzenie* findZdarzenie(int id);
    const TZdjecie* findZdjecie(int id);

    // The records written and the multimedia items they refer to and that
    // were written, for the counts of Pominiete.
    QSet<int> m_zapisane;
    QSet<int> m_multimediaRekordow;
    QSet<int> m_multimediaZapisane;
    void noteMultimedia(const RefIdList& ids, int idDomyslnego);
    void countLeftOut();

    bool inScope(int id) const;
    // Appends a line without trailing blanks; an over-long one is counted
    // for the record being written.
    void add(const QString& line);
    // The record being written (none: the header), and how the closing
    // message names it.
    const TDaneOsoby* m_osoba = nullptr;
    const TRodzina* m_zwiazek = nullptr;
    QString recordName() const;
    // The prefix and the clean value; nothing for a value that is blank.
    void addValue(const char* prefix, const QString& value);
    void writeStamp(const char* tag, double dayNumber);
    // A random place name of the place dictionary; empty when it holds 10 entries or fewer.
    QString randomPlace() const;
    // FAMS, FAMC and ADOPT lines of a person.
    void writeLinks(const TDaneOsoby& o);
    // The parts of a person's INDI record, in the record's order.
    void writeIndiNames(const TDaneOsoby& o);
    void writeIndiDeath(const TDaneOsoby& o);
    void writeIndiBurial(const TDaneOsoby& o);
    void writeIndiBirth(const TDaneOsoby& o);
    void writeIndiChristening(TDaneOsoby& o);
    void writeIndiFacts(const TDaneOsoby& o);
    void writeIndiAddress(const TDaneOsoby& o);
    void writeIndiContacts(const TDaneOsoby& o);
    void writeIndiNotes(TDaneOsoby& o);
};

// A changed copy of a date for anonymised output: an exact date one or two
// years later, with a random month 1 to 11 and day 1 to 27 (a date without a
// year becomes year 1 or 2); the undetermined flag is kept.
KVData GetAnonymizedCopy(const KVData& data);

// CR and LF become blanks and every "@" is doubled; nothing else changes.
QString cleanGedcomText(const QString& text);

// One line cut into CONC pieces of at most `width` characters as they are
// written (an at-sign is written doubled and counts two), each cut between
// whole characters and away from blanks (longer only when the line offers
// no such place within the width).
QStringList SplitGedcomPieces(const QString& line, int width = 200);
