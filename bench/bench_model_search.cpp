// The quick searches of the record lists, each as the user starts one (the
// list reset, then every record matched against the text), on the generated
// family database of 100,000 persons, 40,000 unions, 28,000 media, 500
// sources with 70,000 citations, 1,000 places, 200 tree views, 100 group
// photos and 2,000 grave cards (BenchDatabase.h). Each reports the records
// searched and how many stayed visible. The searches run with threads lent
// as the program's list windows lend the data module's (ListPartsRunner).

#include <benchmark/benchmark.h>

#include <QString>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BenchDatabase.h"
#include "foundation/Globals.h"
#include "model/KVBaza.h"
#include "model/ListSort.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"

namespace {

KVBaza& database()
{
    return orma::bench::SharedDatabase();
}

// The data module's runner as the windows install it (its library is above
// this benchmark's): as many threads as the processors the process may use,
// 8 at most, the calling thread one of them and the others started for each
// call, taking the parts in turn.
void runParts(size_t parts, const std::function<void(size_t)>& work)
{
    const auto processors = static_cast<size_t>(std::clamp(QThread::idealThreadCount(), 1, 8));
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto take = [&] {
        for (size_t part = next++; part < parts; part = next++) {
            try {
                work(part);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (size_t t = 1; t < std::min(parts, processors); ++t)
            threads.emplace_back(take);
        take();
    }
    if (failure)
        std::rethrow_exception(failure);
}

const ListSortRunner kRunner = runParts;

struct Search
{
    std::string name;
    std::function<void(KVBaza&)> run;
    // Records searched and how many are visible afterwards.
    std::function<int(const KVBaza&)> records;
    std::function<int(const KVBaza&)> visible;
};

const std::vector<Search>& searches()
{
    const auto persons = [](const KVBaza& b) { return b.Osoby.Count(); };
    const auto visiblePersons = [](const KVBaza& b) {
        return orma::bench::CountVisible(b.Osoby, &TDaneOsoby::Widoczna);
    };
    const auto unions = [](const KVBaza& b) { return b.Zwiazki.Count(); };
    const auto visibleUnions = [](const KVBaza& b) {
        return orma::bench::CountVisible(b.Zwiazki, &TRodzina::Widoczny);
    };
    const auto media = [](const KVBaza& b) { return b.Zdjecia.Count(); };
    const auto visibleMedia = [](const KVBaza& b) { return orma::bench::CountVisible(b.Zdjecia, &TZdjecie::Widoczne); };
    const auto sources = [](const KVBaza& b) { return b.Zrodla.Count(); };
    const auto visibleSources = [](const KVBaza& b) { return orma::bench::CountVisible(b.Zrodla, &TZrodlo::Widoczne); };
    static const std::vector<Search> list{
        // Words mode: every word begins a part of the name.
        {"persons_words", [](KVBaza& b) { b.FilterOsoby(true, 10000, QStringLiteral("now jan"), true, false); },
         persons, visiblePersons},
        {"persons_words_contain", [](KVBaza& b) { b.FilterOsoby(true, 10000, QStringLiteral("ows"), true, true); },
         persons, visiblePersons},
        // A pattern on one column, and the age comparison.
        {"persons_surname_pattern", [](KVBaza& b) { b.FilterOsoby(false, 2, QStringLiteral("*ski"), true, false); },
         persons, visiblePersons},
        {"persons_age", [](KVBaza& b) { b.FilterOsoby(false, 8, QStringLiteral(">=60"), true, false); }, persons,
         visiblePersons},
        {"unions_words", [](KVBaza& b) { b.FilterZwiazki(true, 10000, QStringLiteral("kow anna"), true, false); },
         unions, visibleUnions},
        {"unions_husband_pattern", [](KVBaza& b) { b.FilterZwiazki(false, 1, QStringLiteral("*Jan*"), true, false); },
         unions, visibleUnions},
        {"media_name", [](KVBaza& b) { b.FilterZdjecia(1, QStringLiteral("skan 41*"), true); }, media, visibleMedia},
        // The kinds mask: documents, without a default mark, public.
        {"media_kinds", [](KVBaza& b) { b.FilterZdjecia(KVBaza::MaskaTypow, QStringLiteral("00100101"), true); }, media,
         visibleMedia},
        {"group_photos",
         [](KVBaza& b) { b.FilterZdjeciaGrupowe(ZG_Zdjecie::PoleNazwa, QStringLiteral("*grupowe 1*"), true); },
         [](const KVBaza& b) { return b.ZdjeciaGrupowe.Count(); },
         [](const KVBaza& b) { return orma::bench::CountVisible(b.ZdjeciaGrupowe, &ZG_Zdjecie::Widoczne); }},
        {"tree_views", [](KVBaza& b) { b.FilterWidoki(1, QStringLiteral("drzewo rodziny now*"), true); },
         [](const KVBaza& b) { return b.Widoki.Count(); },
         [](const KVBaza& b) { return orma::bench::CountVisible(b.Widoki, &TWidok::Widoczny); }},
        {"grave_cards", [](KVBaza& b) { b.FilterKartyGrobow(1, QStringLiteral("*nowak*"), true); },
         [](const KVBaza& b) { return b.KartyGrobow.Count(); },
         [](const KVBaza& b) { return orma::bench::CountVisible(b.KartyGrobow, &TKartaGrobu::Widoczne); }},
        {"sources_name", [](KVBaza& b) { b.FilterZrodla(1, QStringLiteral("*parafii 1*"), true); }, sources,
         visibleSources},
        // A citation field: each source shows only its matching citations.
        {"sources_citation_page",
         [](KVBaza& b) { b.FilterZrodla(TZrodloOdwolanie::PoleStrona, QStringLiteral("k. 1*"), true); },
         [](const KVBaza& b) { return b.Odwolania.Count(); }, visibleSources},
        {"places", [](KVBaza& b) { b.FilterMiejsca(5, QStringLiteral("ść 12"), true, -1, true); },
         [](const KVBaza& b) { return b.Miejsca.Count(); },
         [](const KVBaza& b) { return orma::bench::CountVisible(b.Miejsca, &TMiejsce::Widoczne); }},
    };
    return list;
}

void BM_QuickSearch(benchmark::State& state, const Search& search)
{
    KVBaza& baza = database();
    const ListSortThreads threads(kRunner);
    for (auto _ : state)
        search.run(baza);
    state.counters["records"] = search.records(baza);
    state.counters["visible"] = search.visible(baza);
}

// The first search after a change to the data: the list's search texts are
// made anew before the search (the later keystrokes are BM_QuickSearch).
void BM_QuickSearchAfterChange(benchmark::State& state, const Search& search)
{
    KVBaza& baza = database();
    const ListSortThreads threads(kRunner);
    for (auto _ : state) {
        state.PauseTiming();
        baza.NoteDataChanged(); // an edit in between
        state.ResumeTiming();
        search.run(baza);
    }
    state.counters["records"] = search.records(baza);
    state.counters["visible"] = search.visible(baza);
}

const bool registered = [] {
    for (const Search& s : searches()) {
        benchmark::RegisterBenchmark(("BM_QuickSearch/" + s.name).c_str(), BM_QuickSearch, s)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Search& s : searches()) {
        benchmark::RegisterBenchmark(("BM_QuickSearchAfterChange/" + s.name).c_str(), BM_QuickSearchAfterChange, s)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
