#include "datafile/DataFileCollections.h"
#include "foundation/Messages.h"
#include "datafile/DataFileRecords.h"

#include "model/KVBaza.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include <unistd.h>

namespace datafile {

int& RecordThreads()
{
    // The processors this process may run on (a thread per processor at
    // most: more only wait for each other's memory).
    static int threads = std::clamp(QThread::idealThreadCount(), 1, 8);
    return threads;
}

int& RecordRun()
{
    static int run = 2048;
    return run;
}

RunPlan PlanRuns(size_t count, bool threads)
{
    RunPlan plan;
    plan.count = count;
    const size_t most = threads ? static_cast<size_t>(std::max(1, RecordThreads())) : 1;
    const size_t fewest = static_cast<size_t>(std::max(1, RecordRun()));
    if (most > 1 && count >= 2 * fewest) {
        // Four runs per thread: a thread that took quick runs takes more,
        // and the calling thread takes over the first runs early.
        plan.run = std::max(fewest, (count + most * 4 - 1) / (most * 4));
        plan.threads = most;
    } else {
        // On one thread too the records are taken over run by run, while
        // what was made of them is still in the processor's cache.
        plan.run = fewest;
    }
    plan.runs = (count + plan.run - 1) / plan.run;
    return plan;
}

bool ReadWholeFile(QFile& file, QByteArray& bytes, qint64 smallestSliced)
{
    constexpr qint64 SmallestSlice = qint64(1) << 20;
    const qint64 size = file.size();
    const int fd = file.handle();
    const qint64 slices = std::min<qint64>(RecordThreads(), size / SmallestSlice);
    if (size >= smallestSliced && fd >= 0 && slices > 1) {
        bytes = QByteArray(size, Qt::Uninitialized);
        std::vector<char> whole(static_cast<size_t>(slices), 0);
        RunParts(static_cast<size_t>(slices), [&](size_t k) {
            qint64 at = size * static_cast<qint64>(k) / slices;
            const qint64 end = size * static_cast<qint64>(k + 1) / slices;
            while (at < end) {
                const ssize_t n = ::pread(fd, bytes.data() + at, static_cast<size_t>(end - at), static_cast<off_t>(at));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    return; // an error, or a file cut short meanwhile
                at += n;
            }
            whole[k] = 1;
        });
        // A file that changed its length meanwhile, or a failed slice: read
        // again as a stream, which takes what the file holds now.
        if (std::all_of(whole.begin(), whole.end(), [](char c) { return c != 0; }) && file.size() == size)
            return true;
        if (!file.seek(0))
            return false;
    }
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

std::string ElementContentText(const pugi::xml_node& element)
{
    StringWriter text;
    element.print(text, "", SaveFormat, pugi::encoding_utf8);
    // "<name>" ... "</name>", or "<name/>" without children.
    const size_t name = std::strlen(element.name());
    if (!element.first_child())
        return {};
    text.bytes.erase(text.bytes.size() - (name + 3));
    text.bytes.erase(0, name + 2);
    return std::move(text.bytes);
}

const IdTable<TDaneOsoby>& ReadContext::OsobyById()
{
    if (!osoby) {
        // The persons are in the list in the order they were added, which is
        // how the id map took them; the list is quicker to walk.
        std::vector<std::pair<int, TDaneOsoby*>> records;
        records.reserve(static_cast<size_t>(baza.Osoby.Count()));
        for (const auto& o : baza.Osoby)
            records.emplace_back(o->Id, o.get());
        osoby.emplace(std::move(records));
    }
    return *osoby;
}

void ReadContext::Progress(int family, int index, int count) const
{
    if (progress)
        progress->PokazPostep(family, index, count);
}

int ReadContext::ProgressCount(const pugi::xml_node& collection) const
{
    if (!progress)
        return 0;
    const auto children = collection.children();
    return static_cast<int>(std::distance(children.begin(), children.end()));
}

WriteContext::WriteContext(KVBaza& source, bool exportMode_, bool relinkMode_, bool graveCardIdMode_)
    : baza(source),
      exportMode(exportMode_),
      relinkMode(relinkMode_),
      graveCardIdMode(graveCardIdMode_),
      opis(OpisOsobyRaportu)
{
    opis.InitByType(1);
}

TZdjecie* WriteContext::FindZdjecie(int id)
{
    if (!m_zdjeciaBuilt) {
        m_zdjeciaBuilt = true;
        m_zdjecia.reserve(baza.Zdjecia.Count());
        for (const auto& z : baza.Zdjecia) {
            if (!m_zdjecia.contains(z->ID)) // the first item of an id, as a search of the list finds it
                m_zdjecia.insert(z->ID, z.get());
        }
    }
    return m_zdjecia.value(id, nullptr);
}

TRodzina* WriteContext::FindRodzinaByDziecko(int idOsoby)
{
    if (!m_rodzinyBuilt) {
        m_rodzinyBuilt = true;
        for (const auto& r : baza.Zwiazki) {
            for (const auto& d : r->Dzieci) {
                if (d->Adopcja == 0 && d->IdOsoby != -1 && !m_rodzinyDzieci.contains(d->IdOsoby))
                    m_rodzinyDzieci.insert(d->IdOsoby, r.get());
            }
        }
    }
    return m_rodzinyDzieci.value(idOsoby, nullptr);
}

TKartaGrobu* WriteContext::FindKartaGrobuForOsoba(int idOsoby)
{
    if (!m_kartyBuilt) {
        m_kartyBuilt = true;
        for (const auto& k : baza.KartyGrobow) {
            for (int id : k->Osoby) {
                if (!m_karty.contains(id))
                    m_karty.insert(id, k.get());
            }
        }
    }
    return m_karty.value(idOsoby, nullptr);
}

void WriteContext::AddRecordTexts(const pugi::xml_node& collection, std::vector<std::string> texts)
{
    m_recordTexts.emplace_back(collection, std::move(texts));
}

namespace {

// The start tag of the element with its attributes, as the element is
// written when it has children.
void writeStartTag(const pugi::xml_node& element, pugi::xml_writer& writer)
{
    pugi::xml_document scratch;
    pugi::xml_node copy = scratch.append_child(element.name());
    for (const pugi::xml_attribute& a : element.attributes())
        copy.append_copy(a);
    StringWriter text;
    copy.print(text, "", SaveFormat | pugi::format_no_empty_element_tags, pugi::encoding_utf8);
    text.bytes.erase(text.bytes.size() - (std::strlen(element.name()) + 3)); // "</name>"
    writer.write(text.bytes.data(), text.bytes.size());
}

void writeEndTag(const pugi::xml_node& element, pugi::xml_writer& writer)
{
    const std::string tag = std::string("</") + element.name() + '>';
    writer.write(tag.data(), tag.size());
}

} // namespace

void WriteContext::WriteDocument(const pugi::xml_document& document, pugi::xml_writer& writer) const
{
    const auto textsOf = [this](const pugi::xml_node& collection) -> const std::vector<std::string>* {
        for (const auto& [node, texts] : m_recordTexts) {
            if (node == collection)
                return &texts;
        }
        return nullptr;
    };
    const auto hasText = [](const std::vector<std::string>* texts) {
        return texts && std::any_of(texts->begin(), texts->end(), [](const std::string& t) { return !t.empty(); });
    };
    for (const pugi::xml_node& top : document.children()) {
        if (top.type() != pugi::node_element) {
            top.print(writer, "", SaveFormat, pugi::encoding_utf8);
            continue;
        }
        if (!top.first_child()) {
            top.print(writer, "", SaveFormat, pugi::encoding_utf8);
            continue;
        }
        writeStartTag(top, writer);
        for (const pugi::xml_node& child : top.children()) {
            const std::vector<std::string>* texts = textsOf(child);
            if (!hasText(texts)) {
                child.print(writer, "", SaveFormat, pugi::encoding_utf8);
                continue;
            }
            // The records are the collection's only children.
            writeStartTag(child, writer);
            for (const std::string& text : *texts)
                writer.write(text.data(), text.size());
            writeEndTag(child, writer);
        }
        writeEndTag(top, writer);
    }
}

void WriteContext::AddToZakres(int id)
{
    // Same result as the scope's own add; the set spares a search of the
    // scope for every multimedia id of every event.
    if (!m_zakresBuilt) {
        m_zakresBuilt = true;
        for (int z : baza.Zakres)
            m_zakres.insert(z);
    }
    if (id == -1 || m_zakres.contains(id))
        return;
    m_zakres.insert(id);
    baza.Zakres.append(id);
}

// Places, grave cards, tree views, group photos and to-do items.
void ReadMiejsca(ReadContext& ctx, const pugi::xml_node& collection);
void WriteMiejsca(WriteContext& ctx, pugi::xml_node& collection);
void ReadKartyGrobu(ReadContext& ctx, const pugi::xml_node& collection);
void WriteKartyGrobu(WriteContext& ctx, pugi::xml_node& collection);
void ReadWidoki(ReadContext& ctx, const pugi::xml_node& collection);
void WriteWidoki(WriteContext& ctx, pugi::xml_node& collection);
void ReadZdjeciaGrupowe(ReadContext& ctx, const pugi::xml_node& collection);
void WriteZdjeciaGrupowe(WriteContext& ctx, pugi::xml_node& collection);
void ReadZadania(ReadContext& ctx, const pugi::xml_node& collection);
void WriteZadania(WriteContext& ctx, pugi::xml_node& collection);

const std::array<CollectionIo, 13>& Collections()
{
    static const std::array<CollectionIo, 13> table{{
        {"Historia", 0, &ReadHistoria, &WriteHistoria},
        {"Monografie", 0, &ReadMonografie, &WriteMonografie},
        {"Osoby", 1, &ReadOsoby, &WriteOsoby},
        {"Rodziny", 2, &ReadRodziny, &WriteRodziny},
        {"Zdarzenia", 3, &ReadZdarzenia, &WriteZdarzenia},
        {"Zdjecia", 4, &ReadZdjecia, &WriteZdjecia},
        {"Zrodla", 7, &ReadZrodla, &WriteZrodla},
        {"Miejsca", 9, &ReadMiejsca, &WriteMiejsca},
        {"KartyG", 8, &ReadKartyGrobu, &WriteKartyGrobu},
        {"Widoki", 6, &ReadWidoki, &WriteWidoki},
        {"ZdjeciaGrupowe", 5, &ReadZdjeciaGrupowe, &WriteZdjeciaGrupowe},
        {"Odwolania", 0, &ReadOdwolania, &WriteOdwolania},
        {"ToDo", 0, &ReadZadania, &WriteZadania},
    }};
    return table;
}

const CollectionIo* FindCollection(const char* element)
{
    for (const CollectionIo& c : Collections()) {
        if (std::strcmp(c.element, element) == 0)
            return &c;
    }
    return nullptr;
}

} // namespace datafile
