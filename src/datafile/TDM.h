#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <functional>
#include <memory>

#include "datafile/UserFieldNames.h"

class KVBaza;
class KVCommentList;
struct FileWriteFailure;

namespace datafile {
struct ReadContext;
} // namespace datafile

namespace orma {
class LoadProgress;
}

// The data module: loads the family database file (*.kv, one XML document)
// into a database object and writes a database object back to it. The
// program has one (DataModule()); a caller that loads a copy of a data file
// into a database of its own uses the same module.
//
// A load reads into a fresh database and hands the result to the target only
// when the whole file was read: a damaged file leaves the target as it was.
// A save writes a new file beside the target, syncs it to the disk and
// renames it over the target: a failed save (a full disk, a device error at
// the write, the sync or the close) leaves the old file as it was and says
// why in the interface language.
namespace datafile {
class DocumentParts;
}

class TDM
{
public:
    TDM();
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // Loads the file into the database; true on success. przebuduj asks for
    // the rebuild of the derived data after reading (every caller asks).
    //
    // The loader shows no failure: on failure the database keeps its previous
    // content, false is returned and the failure's text (a file that is
    // missing or cannot be read, XML that is not well-formed with its place
    // in the file, a document without a database root, a value that cannot
    // be converted, a file version this program does not know) is in
    // LastError and *blad, in the interface language, for the caller to
    // show. A large file read in parts is taken or refused as it would be
    // read whole, with the same message. What the file says of the
    // program's settings (the user fields' names, NazwyPol) is handed back
    // too, not applied.
    //
    // A well-formed file of the first version (a root without "Wersja")
    // holds nothing this program reads: it opens as an empty database, and
    // when its root holds elements a message here says so (the program's own
    // new empty file has no version either, and opens without a word).
    bool WczytajBaze(KVBaza& baza, const QString& plik, bool przebuduj, QString* blad = nullptr);

    // Ormaweb's quick look at a data file: only the root's header texts, the
    // id counter, the family names and the saved tree views (not the working
    // view -100) go into the database; no other record is made. The caller
    // empties the database first (KVBaza::Clear). False, with nothing read
    // and no message, when the file cannot be parsed or has neither database
    // root. An id that is not a whole number does not end the reading: a
    // root's reads as absent (11000), such a view is skipped. A view whose
    // id is above the counter gets a fresh one.
    bool WczytajNaglowekBazy(KVBaza& baza, const QString& plik);

    // Writes the database to the file, replacing it. The modes: export (the
    // publication data file: publication attributes, exported file names),
    // relink (the media relink tool's new paths; the unsaved-changes flag is
    // kept) and grave-card id ("KG_ID" on the persons of grave cards). On
    // success the database's unsaved-changes flag is cleared (not in relink
    // mode). A failure is left in *blad and LastError for the caller to
    // show, and the old file stays as it was.
    bool ZapiszBaze(KVBaza& baza, const QString& plik, bool eksport, bool przelinkowanie, bool idKartGrobow,
                    QString* blad = nullptr);

    // Writes the database as ZapiszBaze does without a mode, into a
    // throw-away file of a job's own temporary folder that the job reads
    // back or copies on (WriteTemporaryFile: no wait for the disk, a failed
    // write removes the file). Not a save: the database's unsaved-changes
    // flag stays as it was. Never for the user's data file.
    bool ZapiszKopieRobocza(KVBaza& baza, const QString& plik, QString* blad = nullptr);

    // Registers the monograph files found beside the data file (for a file
    // without a monograph registry): persons, unions, tree views (but the
    // stored default view -100), family-history events and places, each file
    // named by the record id and ".rvf" in "<data file without extension>_monografie/".
    void WczytajMonografie(KVBaza& baza, const QString& plik);

    // The comment attributes of the root, of persons and of unions: for each
    // comment "CM_N_"/"CM_V_" with its position from 1, then "CM" (nothing
    // for an empty list).
    static void ZapiszKomentarze(const KVCommentList& komentarze, pugi::xml_node& element);
    // Empties the list and reads the element's comments into it; false (with
    // *blad) when "CM" is not a number or counts a comment that is missing.
    static bool WczytajKomentarze(KVCommentList& komentarze, const pugi::xml_node& element, QString* blad = nullptr);
    // Appends one comment at the end (also used by the comment editor).
    static void DodajKomentarz(KVCommentList& komentarze, const QString& nazwa, const QString& tekst);

    // The document of the last file read or written. It is emptied after
    // each load and save: nothing reads it afterwards, and a large file's
    // document is large.
    pugi::xml_document XMLDocument;
    // Set by a load that had to give a record a fresh id because the file
    // gave it none; the open command turns it into the unsaved-changes state.
    bool IdsAssigned = false;
    // The user fields' names the last successful load read from its file
    // (present false: the file gives none, or the load failed); the open
    // command makes them the program's.
    datafile::UserFieldNames NazwyPol;
    // Opens the loading-progress window of a load, once its file proved to
    // be a database (the caller's window: it stays after the load for the
    // caller to close); none, or null from it: the load shows no progress.
    std::function<orma::LoadProgress*()> OtworzPostep;
    // What went wrong in the last load or save; empty after a success.
    QString LastError;
    // A save that wrote its file but whose folder the system did not sync:
    // what the user is to hear (a power loss may bring the old file back).
    // Empty otherwise.
    QString LastWarning;

    // A file of CzesciOd bytes or more in UTF-8 is read in parts: each of its
    // collections of NajmniejszaCzesc bytes or more parsed just before it is
    // read (tests lower both). WczesciachOstatnio tells whether the last load
    // read its file so to the end.
    static inline qsizetype CzesciOd = qsizetype(8) << 20;
    static inline size_t NajmniejszaCzesc = size_t(1) << 20;
    bool WczesciachOstatnio = false;

private:
    // The readers of the file versions, called with the document parsed and
    // the fresh database in the context; a value they cannot convert ends the
    // load by an exception that WczytajBaze catches.
    void WczytajWersja1(datafile::ReadContext& ctx);
    void WczytajWersja2(datafile::ReadContext& ctx, const pugi::xml_node& root, const QString& plik,
                        datafile::UserFieldNames& names);
    bool Load(KVBaza& baza, const QString& plik, bool przebuduj, QString* blad);
    // One load; with `wCzesciach` a large file is read in parts, and a part
    // that does not parse sets `caly` (the file is then read again whole,
    // which reports the fault as ever).
    bool LoadOnce(KVBaza& baza, const QString& plik, bool przebuduj, QString* blad, bool wCzesciach, bool& caly);
    // Reads and parses the file into XMLDocument, or with `wCzesciach` a
    // large one into m_parts; false with LastError set.
    bool ParseFile(const QString& plik, bool wCzesciach);
    // The root element of the parsed file (either way), or null.
    pugi::xml_node DocumentRoot() const;
    // The root's first child of the name; a part of m_parts is parsed now
    // and let go by ReleaseChild.
    pugi::xml_node Child(const pugi::xml_node& root, const char* name);
    void ReleaseChild(const char* name);
    bool HasChild(const pugi::xml_node& root, const char* name) const;
    bool ReadFileBytes(const QString& plik, QByteArray& bytes, int& encoding);
    void ReleaseDocument();
    // The document of the database written to `plik`: `trwale` replaces it
    // atomically and synced (a save), else as a throw-away temporary.
    bool Save(KVBaza& baza, const QString& plik, bool eksport, bool przelinkowanie, bool idKartGrobow, bool trwale,
              QString* blad);

    QByteArray m_buffer; // the text of XMLDocument or m_parts, parsed in place
    std::unique_ptr<datafile::DocumentParts> m_parts;
};

// The program's one data module.
TDM& DataModule();

namespace datafile {

// The words in which the program tells why a file could not be written, in
// the interface language, for every writer of a single file (the data file,
// its backup copy, the settings file, the GEDCOM file). The reason is the
// system's (no space left, a quota, a device error, a read-only disk, no
// permission, a missing folder); a writer's own failure gives its own text,
// writerText. Empty when nothing failed.
QString PowodBleduZapisu(const FileWriteFailure& failure, const QString& writerText = QString());
// The notice of a file written whose folder the system did not sync (the
// file, then the reason); empty for any other outcome.
QString UwagaZapisuNietrwalego(const FileWriteFailure& failure);

namespace texts {
constexpr int NieZapisanoPliku = 2909;  // %s: the data file
constexpr int ZapisNietrwaly = 2910;    // %s: the file
constexpr int BrakMiejsca = 2911;       // ENOSPC
constexpr int PrzekroczonyLimit = 2912; // EDQUOT
constexpr int BladUrzadzenia = 2913;    // EIO
constexpr int TylkoDoOdczytu = 2914;    // EROFS
constexpr int BrakUprawnien = 2915;     // EACCES, EPERM
constexpr int BrakKatalogu = 2916;      // ENOENT, ENOTDIR
constexpr int PlikZaDuzy = 2917;        // EFBIG
constexpr int NazwaKatalogu = 2918;     // EISDIR
constexpr int BladSystemu = 2919;       // %s: the system's own words
constexpr int NieUtworzonoKopii = 2920; // %s: the backup copy
} // namespace texts

} // namespace datafile
