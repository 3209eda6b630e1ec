#pragma once

// The reading of the large record collections of the database file (persons,
// unions, events, multimedia, citations): every child element of the given
// name that has an "ID" becomes one record. The records of a large
// collection are made by several threads at once, each taking runs of
// consecutive elements; the records are added to the database on the
// calling thread, in document order, so the database, its id maps, the
// progress window and a failure's message are exactly those of reading the
// elements one by one. Internal to the data module.

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "datafile/DataFileCollections.h"

namespace datafile {

// What the record reader of one thread keeps from element to element.
struct RecordScratch
{
    // The attributes of the element being read that lie outside its catalogue.
    ElementAttributes attributes;
    // The largest id this thread read.
    int largestId = INT_MIN;
};

// How many threads read one collection at most, 1 reading on the calling
// thread alone. Starts at the number of processors the process may use, at
// most 8; tests set it.
int& RecordReadThreads();
// The fewest elements one thread takes at a time; a collection of fewer than
// twice this many is read on the calling thread. Tests lower it.
int& RecordReadRun();

// Reads the records of `collection`. `makeReader()` gives each thread its own
// reader, a callable (RecordScratch&, const pugi::xml_node& element, int id)
// -> std::unique_ptr<Record> that fills a record from an element whose id
// was read already; it runs on any thread and must touch nothing shared but
// what stays unchanged during the read. `add(std::unique_ptr<Record>)` takes
// each record, on the calling thread, in document order. `progressMaximum`
// is the maximum of the progress row `family` (0: the collection shows no
// progress), -1 for the number of child elements. A failure (ReadFailure or any other exception) of the first
// element that fails in document order ends the read, as if the elements had
// been read one by one.
template <class MakeReader, class Add>
void ReadRecords(ReadContext& ctx, const pugi::xml_node& collection, const char* element, int family,
                 int progressMaximum, MakeReader makeReader, Add add)
{
    using Reader = decltype(makeReader());
    using Record = typename decltype(std::declval<Reader&>()(std::declval<RecordScratch&>(),
                                                              std::declval<const pugi::xml_node&>(), 0))::element_type;

    std::vector<pugi::xml_node> nodes;
    for (const pugi::xml_node& child : collection.children())
        nodes.push_back(child);
    const int maximum = progressMaximum >= 0 ? progressMaximum : static_cast<int>(nodes.size());
    if (family != 0)
        ctx.Progress(family, 0, maximum);

    const size_t count = nodes.size();
    const size_t threads = static_cast<size_t>(std::max(1, RecordReadThreads()));
    const size_t minimumRun = static_cast<size_t>(std::max(1, RecordReadRun()));
    const size_t run = threads > 1 && count >= 2 * minimumRun
                           ? std::max(minimumRun, (count + threads * 4 - 1) / (threads * 4))
                           : std::max<size_t>(count, 1);
    const size_t runs = (count + run - 1) / run;

    struct Run
    {
        std::vector<std::unique_ptr<Record>> records;
        std::promise<void> done;
    };
    std::vector<Run> results(runs);

    const auto readRun = [&](Reader& reader, RecordScratch& scratch, size_t index) {
        Run& r = results[index];
        const size_t end = std::min(count, (index + 1) * run);
        for (size_t i = index * run; i < end; ++i) {
            const pugi::xml_node& child = nodes[i];
            if (std::strcmp(child.name(), element) != 0)
                continue;
            const pugi::xml_attribute idAttribute = child.attribute("ID");
            if (!idAttribute)
                continue;
            const int id = RequireInt(child, "ID", idAttribute.value());
            scratch.largestId = std::max(scratch.largestId, id);
            scratch.attributes.Clear();
            r.records.push_back(reader(scratch, child, id));
        }
    };
    // The records of a run into the database, with the progress of each of its elements.
    size_t progressed = 0;
    const auto addRun = [&](size_t index) {
        for (std::unique_ptr<Record>& record : results[index].records)
            add(std::move(record));
        results[index].records.clear();
        results[index].records.shrink_to_fit();
        const size_t end = std::min(count, (index + 1) * run);
        for (; family != 0 && progressed < end; ++progressed)
            ctx.Progress(family, static_cast<int>(progressed) + 1, maximum);
    };

    if (runs <= 1) {
        Reader reader = makeReader();
        RecordScratch scratch;
        if (runs == 1) {
            readRun(reader, scratch, 0);
            addRun(0);
        }
        ctx.NoteId(scratch.largestId);
        return;
    }

    // Each thread takes the next run not taken; the calling thread adds the
    // runs in order as they are done. After a failure no further run is
    // started, and the threads are joined before the failure goes on.
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    std::vector<int> largest(threads, INT_MIN);
    std::vector<std::future<void>> done;
    done.reserve(runs);
    for (Run& r : results)
        done.push_back(r.done.get_future());
    {
        struct Threads
        {
            std::vector<std::thread> list;
            std::atomic<bool>& stop;
            ~Threads()
            {
                stop = true;
                for (std::thread& t : list)
                    t.join();
            }
        } pool{{}, stop};
        pool.list.reserve(threads);
        for (size_t t = 0; t < threads && t < runs; ++t) {
            pool.list.emplace_back([&, t] {
                std::unique_ptr<Reader> reader;
                RecordScratch scratch;
                for (size_t index = next++; index < runs; index = next++) {
                    Run& r = results[index];
                    if (stop) {
                        r.done.set_value(); // never added: the read has failed
                        continue;
                    }
                    try {
                        if (!reader)
                            reader = std::make_unique<Reader>(makeReader());
                        readRun(*reader, scratch, index);
                        r.done.set_value();
                    } catch (...) {
                        r.done.set_exception(std::current_exception());
                    }
                }
                largest[t] = scratch.largestId;
            });
        }
        for (size_t index = 0; index < runs; ++index) {
            done[index].get(); // a run's failure ends the read here
            addRun(index);
        }
    }
    for (int id : largest)
        ctx.NoteId(id);
}

} // namespace datafile
