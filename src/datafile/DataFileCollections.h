#pragma once

// The collections of the database file: one reader and one writer per
// collection element, called by the data module's load and save in their
// orders. Internal to the data module.

#include <QHash>
#include <QSet>
#include <QString>

#include <pugixml.hpp>

#include <array>
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datafile/DataFileIo.h"
#include "datafile/IdTable.h"
#include "datafile/UserFieldNames.h"
#include "model/KV_OpisOsoby.h"

class KVBaza;
namespace orma {
class LoadProgress;
}
class TDaneOsoby;
class TKartaGrobu;
class TMiejsce;
class TRodzina;
class TZdjecie;

namespace datafile {

// What the readers of one load share.
struct ReadContext
{
    explicit ReadContext(KVBaza& target)
        : baza(target)
    {
    }

    // The fresh database the file is read into.
    KVBaza& baza;
    // The database in use when it counts the changes of the stored texts set
    // (KVBaza::LiczenieZmian), else null; read once when the load starts, so
    // that the reading threads never look at the database in use. While it
    // counts, the records are read on the calling thread alone: the count is
    // not made to be raised by several threads.
    KVBaza* licznikZmian = nullptr;
    // The root carries "UserAtr": a file of the current program, whose unions
    // need no legacy conversion.
    bool currentFile = false;
    // The loading-progress window, when the load shows one.
    orma::LoadProgress* progress = nullptr;
    // The largest record id read so far; the id counter is raised to it.
    int largestId = INT_MIN;
    // Set when a record had to be given a fresh id (the data module's
    // ids-assigned flag).
    bool idsAssigned = false;
    // The places read without an id, in reading order, waiting for their
    // fresh ids until every id of the file is known.
    std::vector<TMiejsce*> placesWithoutId;
    // Scratch space for the attributes of one element at a time.
    ElementAttributes attributes;
    // The persons read, by id, as the database's id map holds them: the
    // unions read after them find their partners here. Made when first asked,
    // once the persons are read.
    std::optional<IdTable<TDaneOsoby>> osoby;

    // The persons read, by id (made on first use, once the persons are read):
    // a person read with an id, or null (also for -1).
    const IdTable<TDaneOsoby>& OsobyById();

    void NoteId(int id)
    {
        if (id > largestId)
            largestId = id;
    }
    // Advances the progress window's row of a record family, when there is a window.
    void Progress(int family, int index, int count) const;
    // The number of children of a collection element (the progress maximum);
    // 0 without a window, where nobody needs it.
    int ProgressCount(const pugi::xml_node& collection) const;
};

// What the writers of one save share.
class WriteContext
{
public:
    WriteContext(KVBaza& source, bool exportMode, bool relinkMode, bool graveCardIdMode);

    KVBaza& baza;
    const bool exportMode;
    const bool relinkMode;
    const bool graveCardIdMode;
    // The description format of the names the export writes: that of the
    // display-scope dialog reset to preset 1.
    KV_OpisOsoby opis;

    // Lookups of the save, each built on first use: a save of a large file
    // asks them for every record.
    TZdjecie* FindZdjecie(int id);
    // The first union in list order that lists the person as a child, adopted entries not counted.
    TRodzina* FindRodzinaByDziecko(int idOsoby);
    // The first grave card in list order that lists the person.
    TKartaGrobu* FindKartaGrobuForOsoba(int idOsoby);
    // Adds the id to the database's export id scope unless it is -1 or already there.
    void AddToZakres(int id);

    // The elements of a collection made apart from the document (the large
    // record collections, made in runs by several threads): their text, run
    // by run, which the save writes inside the collection's element.
    void AddRecordTexts(const pugi::xml_node& collection, std::vector<std::string> texts);
    // Writes the document as the save stores it (no declaration, no
    // indentation, UTF-8), with the record texts inside their collections:
    // the same bytes as the document holding those elements itself.
    void WriteDocument(const pugi::xml_document& document, pugi::xml_writer& writer) const;

private:
    bool m_zdjeciaBuilt = false;
    QHash<int, TZdjecie*> m_zdjecia;
    bool m_rodzinyBuilt = false;
    QHash<int, TRodzina*> m_rodzinyDzieci;
    bool m_kartyBuilt = false;
    QHash<int, TKartaGrobu*> m_karty;
    bool m_zakresBuilt = false;
    QSet<int> m_zakres;
    std::vector<std::pair<pugi::xml_node, std::vector<std::string>>> m_recordTexts;
};

using CollectionReader = void (*)(ReadContext&, const pugi::xml_node&);
using CollectionWriter = void (*)(WriteContext&, pugi::xml_node&);

// One collection element of the root. A collection without a reader is
// skipped on reading; one without a writer is written as an empty element.
struct CollectionIo
{
    const char* element;
    int family; // row of the loading-progress window (0: none)
    CollectionReader read;
    CollectionWriter write;
};

// Every collection, in the order the writer adds them to the root.
const std::array<CollectionIo, 13>& Collections();
// The collection of that element name, or null.
const CollectionIo* FindCollection(const char* element);
// The order in which the reader takes the collections after "Historia" and the
// loading-progress window: persons first, unions after them (they link their
// partners), and multimedia before the final steps that pick the events'
// default pictures.
inline constexpr std::array<const char*, 12> ReadOrder{"Osoby",   "Monografie",     "Rodziny",   "Zdarzenia",
                                                       "Zdjecia", "Widoki",         "Miejsca",   "Zrodla",
                                                       "KartyG",  "ZdjeciaGrupowe", "Odwolania", "ToDo"};

// ---- the readers and writers ----------------------------------------------------------------

void ReadHistoria(ReadContext& ctx, const pugi::xml_node& collection);
void WriteHistoria(WriteContext& ctx, pugi::xml_node& collection);
void ReadMonografie(ReadContext& ctx, const pugi::xml_node& collection);
void WriteMonografie(WriteContext& ctx, pugi::xml_node& collection);
void ReadOsoby(ReadContext& ctx, const pugi::xml_node& collection);
void WriteOsoby(WriteContext& ctx, pugi::xml_node& collection);
void ReadRodziny(ReadContext& ctx, const pugi::xml_node& collection);
void WriteRodziny(WriteContext& ctx, pugi::xml_node& collection);
void ReadZdarzenia(ReadContext& ctx, const pugi::xml_node& collection);
void WriteZdarzenia(WriteContext& ctx, pugi::xml_node& collection);
void ReadZdjecia(ReadContext& ctx, const pugi::xml_node& collection);
void WriteZdjecia(WriteContext& ctx, pugi::xml_node& collection);
void ReadZrodla(ReadContext& ctx, const pugi::xml_node& collection);
void WriteZrodla(WriteContext& ctx, pugi::xml_node& collection);
void ReadOdwolania(ReadContext& ctx, const pugi::xml_node& collection);
void WriteOdwolania(WriteContext& ctx, pugi::xml_node& collection);

// Final step of the reader for events: an event whose file gave no default
// picture gets the first photo it lists.
void PickDefaultPicturesOfEvents(KVBaza& baza);
// Step of the reader after the last collection: the places read without an id
// get fresh ids in reading order, above every id of the file, so a fresh id
// never repeats one the file holds.
void AssignPlaceIds(ReadContext& ctx);

// ---- root and header --------------------------------------------------------------------------

// The root's header, comments and the legacy list of private monographs into
// the fresh database. The names of the user fields are handed back rather
// than set, so that a load that fails later leaves the program's names alone.
UserFieldNames ReadRoot(ReadContext& ctx, const pugi::xml_node& root);
void WriteRoot(WriteContext& ctx, pugi::xml_node& root);

} // namespace datafile
