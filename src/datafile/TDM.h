#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

class KVBaza;
class KVCommentList;

namespace datafile {
struct ReadContext;
struct UserFieldNames;
} // namespace datafile

// The data module: loads the family database file (*.kv, one XML document)
// into a database object and writes a database object back to it. The
// program has one (DataModule()); a caller that loads a copy of a data file
// into a database of its own uses the same module.
//
// A load reads into a fresh database and hands the result to the target only
// when the whole file was read: a damaged file leaves the target as it was.
// A save writes a temporary file beside the target, flushes it and renames
// it over the target: a failed save leaves the old file as it was.
class TDM
{
public:
    TDM() = default;
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // Loads the file into the database; true on success. przebuduj asks for
    // the rebuild of the derived data after reading (every caller asks).
    //
    // On failure the database keeps its previous content and false is
    // returned:
    //  - a file that is missing, cannot be read or is not well-formed XML:
    //    the message is shown here (for bad XML with its place in the file);
    //  - a document without a database root, a value that cannot be converted
    //    (a non-numeric id, a missing entry of a counted list) or a file
    //    version this program does not know: nothing is shown here; *blad
    //    receives the text for the caller to report after its own "cannot
    //    load" message.
    // LastError describes every failure, shown or not, in the interface
    // language (the program's text table).
    bool WczytajBaze(KVBaza& baza, const QString& plik, bool przebuduj, QString* blad = nullptr);

    // Writes the database to the file, replacing it. The modes: export (the
    // publication data file: publication attributes, exported file names),
    // relink (the media relink tool's new paths; the unsaved-changes flag is
    // kept) and grave-card id ("KG_ID" on the persons of grave cards). On
    // success the database's unsaved-changes flag is cleared (not in relink
    // mode). A failure is shown here, left in *blad and LastError, and the old
    // file stays as it was.
    bool ZapiszBaze(KVBaza& baza, const QString& plik, bool eksport, bool przelinkowanie, bool idKartGrobow,
                    QString* blad = nullptr);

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
    // What went wrong in the last load or save; empty after a success.
    QString LastError;

private:
    // The readers of the file versions, called with the document parsed and
    // the fresh database in the context; a value they cannot convert ends the
    // load by an exception that WczytajBaze catches.
    void WczytajWersja1(datafile::ReadContext& ctx);
    void WczytajWersja2(datafile::ReadContext& ctx, const pugi::xml_node& root, const QString& plik,
                        datafile::UserFieldNames& names);
    bool Load(KVBaza& baza, const QString& plik, bool przebuduj, QString* blad);
    // Reads and parses the file into XMLDocument; false with LastError set.
    bool ParseFile(const QString& plik);
    bool ReadFileBytes(const QString& plik, QByteArray& bytes, int& encoding);
    void ReleaseDocument();

    QByteArray m_buffer; // the text of XMLDocument, parsed in place
};

// The program's one data module.
TDM& DataModule();
