#pragma once

// The large record collections of the database file (persons, unions,
// events, multimedia, citations), read and written by several threads at
// once, each taking runs of consecutive records. What a run makes is taken
// over on the calling thread in document order, so the database, its id
// maps, the progress window, the file's bytes and a failure's message are
// exactly those of working through the records one by one. Internal to the
// data module.

#include <QByteArray>
#include <QFile>

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "datafile/DataFileCollections.h"

namespace datafile {

// How many threads work on one collection at most, 1 working on the calling
// thread alone. Starts at the number of processors the process may use, at
// most 8; tests set it.
int& RecordThreads();
// The fewest records one thread takes at a time (a collection of fewer than
// twice this many is worked on by the calling thread), and the records of a
// run on the calling thread alone. Tests lower it.
int& RecordRun();

// How the items of one collection are split into runs.
struct RunPlan
{
    size_t count = 0;   // items
    size_t run = 1;     // items per run (the last run may have fewer)
    size_t runs = 0;    // runs
    size_t threads = 1; // threads to start; 1: all on the calling thread

    size_t Begin(size_t index) const { return index * run; }
    size_t End(size_t index) const { return std::min(count, (index + 1) * run); }
};

// The runs of `count` items; without `threads` all on the calling thread.
RunPlan PlanRuns(size_t count, bool threads);

// The bytes of an open file, all of it, into `bytes`; false when it cannot be
// read. A file of `smallestSliced` bytes or more is read in slices of a
// megabyte or more on the reader's threads: copying 100 MB into fresh memory,
// one page fault after another, is a good part of an open's wait on one thread.
bool ReadWholeFile(QFile& file, QByteArray& bytes, qint64 smallestSliced = qint64(16) << 20);

// Calls work(state, index) for every run, where state is what makeState()
// gives each thread (made on that thread when it takes its first run), and
// done(index) on the calling thread for each run in order, once that run is
// done. When work fails, the failure of the first failing run in order is
// thrown from here once done was called for every run before it; runs not
// started by then are not started, and every thread has ended before the
// throw.
template <class MakeState, class Work, class Done>
void ForEachRun(const RunPlan& plan, MakeState makeState, Work work, Done done)
{
    using State = decltype(makeState());
    if (plan.threads <= 1 || plan.runs <= 1) {
        if (plan.runs == 0)
            return;
        State state = makeState();
        for (size_t index = 0; index < plan.runs; ++index) {
            work(state, index);
            done(index);
        }
        return;
    }

    std::vector<std::promise<void>> finished(plan.runs);
    std::vector<std::future<void>> waits;
    waits.reserve(plan.runs);
    for (std::promise<void>& p : finished)
        waits.push_back(p.get_future());
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};

    // Joined on every way out, after the remaining runs were let go.
    struct Threads
    {
        std::atomic<bool>& stop;
        std::vector<std::thread> list;
        ~Threads()
        {
            stop = true;
            for (std::thread& t : list)
                t.join();
        }
    } pool{stop, {}};
    const size_t threads = std::min(plan.threads, plan.runs);
    pool.list.reserve(threads);
    for (size_t t = 0; t < threads; ++t) {
        pool.list.emplace_back([&] {
            std::unique_ptr<State> state;
            for (size_t index = next++; index < plan.runs; index = next++) {
                if (stop) {
                    finished[index].set_value(); // never taken over: the work has failed
                    continue;
                }
                try {
                    if (!state)
                        state = std::make_unique<State>(makeState());
                    work(*state, index);
                    finished[index].set_value();
                } catch (...) {
                    finished[index].set_exception(std::current_exception());
                }
            }
        });
    }
    for (size_t index = 0; index < plan.runs; ++index) {
        waits[index].get(); // a run's failure ends the work here
        done(index);
    }
}

// Calls work(part) for every part from 0 to parts - 1 on up to
// RecordThreads() threads (all on the calling thread with one), and returns
// once every part is done; the failure of the first failing part is thrown
// (the parts after it may not be started). The passes after a load, the
// list sorts and the quick searches use it for their independent parts.
// The calling thread takes parts like the threads it starts: waiting for
// them instead would leave its processor idle, and on two processors the
// two threads started may then share the other one for most of the work.
template <class Work>
void RunParts(size_t parts, Work work)
{
    const size_t threads = std::min(parts, static_cast<size_t>(std::max(1, RecordThreads())));
    if (threads <= 1) {
        for (size_t part = 0; part < parts; ++part)
            work(part);
        return;
    }
    std::atomic<size_t> next{0};
    // The first part that failed so far: the parts after it are not started.
    std::atomic<size_t> failedPart{SIZE_MAX};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto take = [&] {
        for (size_t part = next++; part < parts; part = next++) {
            if (part > failedPart)
                continue;
            try {
                work(part);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (part < failedPart) {
                    failedPart = part;
                    failure = std::current_exception();
                }
            }
        }
    };
    {
        std::vector<std::jthread> helpers; // joined on every way out
        helpers.reserve(threads - 1);
        for (size_t t = 1; t < threads; ++t)
            helpers.emplace_back(take);
        take();
    }
    if (failure)
        std::rethrow_exception(failure);
}

// ---- reading --------------------------------------------------------------------------------

// What the record reader of one thread keeps from element to element.
struct RecordScratch
{
    // The attributes of the element being read that lie outside its catalogue.
    ElementAttributes attributes;
};

// Reads the records of `collection`: every child element named `element`
// with an "ID" becomes a record. `makeReader()` gives each thread its own
// reader, a callable (RecordScratch&, const pugi::xml_node& element, int id)
// -> std::unique_ptr<Record> that fills a record from an element whose id
// was read already; it runs on any thread and must touch nothing shared but
// what stays unchanged during the read. `add(std::unique_ptr<Record>)` takes
// each record, on the calling thread, in document order. `progressMaximum`
// is the maximum of the progress row `family` (0: the collection shows no
// progress), -1 for the number of child elements. A failure of the first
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

    struct Run
    {
        std::vector<std::unique_ptr<Record>> records;
        int largestId = INT_MIN;
    };
    struct State
    {
        Reader reader;
        RecordScratch scratch;
    };
    const RunPlan plan = PlanRuns(nodes.size(), ctx.licznikZmian == nullptr);
    std::vector<Run> runs(plan.runs);
    size_t progressed = 0;
    ForEachRun(
        plan,
        [&] {
            return State{makeReader(), {}};
        },
        [&](State& state, size_t index) {
            Run& r = runs[index];
            for (size_t i = plan.Begin(index); i < plan.End(index); ++i) {
                const pugi::xml_node& child = nodes[i];
                if (std::strcmp(child.name(), element) != 0)
                    continue;
                const pugi::xml_attribute idAttribute = child.attribute("ID");
                if (!idAttribute)
                    continue;
                const int id = RequireInt(child, "ID", idAttribute.value());
                r.largestId = std::max(r.largestId, id);
                state.scratch.attributes.Clear();
                r.records.push_back(state.reader(state.scratch, child, id));
            }
        },
        [&](size_t index) {
            Run& r = runs[index];
            ctx.NoteId(r.largestId);
            for (std::unique_ptr<Record>& record : r.records)
                add(std::move(record));
            r.records.clear();
            r.records.shrink_to_fit();
            for (; family != 0 && progressed < plan.End(index); ++progressed)
                ctx.Progress(family, static_cast<int>(progressed) + 1, maximum);
        });
}

// ---- writing --------------------------------------------------------------------------------

// The text of the element's children as the save writes them (no
// indentation, UTF-8), without the element's own tags.
std::string ElementContentText(const pugi::xml_node& element);

// Writes one element `element` per record of `records` (an owned list of
// the database) into `collection`: `write(pugi::xml_node& element, const
// Record&)` fills the element. Each run of records is made in a document of
// its own, on any thread, and kept as its text for the save; `write` must
// touch nothing shared but what stays unchanged during the save. An export
// is made on the calling thread alone: it keeps lists of its own as it goes.
// Returns the number of elements written.
template <class List, class Write>
int WriteRecords(WriteContext& ctx, pugi::xml_node& collection, const List& records, const char* element, Write write)
{
    const RunPlan plan = PlanRuns(static_cast<size_t>(records.Count()), !ctx.exportMode);
    std::vector<std::string> texts(plan.runs);
    const std::string name = collection.name();
    ForEachRun(
        plan, [] { return 0; },
        [&](int&, size_t index) {
            pugi::xml_document document;
            pugi::xml_node holder = document.append_child(name.c_str());
            for (size_t i = plan.Begin(index); i < plan.End(index); ++i) {
                pugi::xml_node el = holder.append_child(element);
                write(el, *records[static_cast<int>(i)]);
            }
            texts[index] = ElementContentText(holder);
        },
        [](size_t) {});
    ctx.AddRecordTexts(collection, std::move(texts));
    return static_cast<int>(plan.count);
}

} // namespace datafile
