// Parsing, storing and showing genealogical dates: every list fill, load and
// save goes through these, so they are measured over a million typed dates of
// every form.

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <vector>

#include "foundation/KVData.h"

namespace {

// Builds one list of date texts and times a pass over the whole list per iteration. Parsing works
// straight from the texts, while the other benchmarks first turn them into KVData values outside
// the clock, so parsing time stays out of their figures. Throughput is iterations times this
// count, which holds because both lists have exactly this many entries.
constexpr int DateCount = 1000000;

// One million typed dates cycling through every form the parser reads.
const std::vector<QString>& typedDates()
{
    static const std::vector<QString> dates = [] {
        const QStringList patterns = {
            QStringLiteral("%1-%2-%3"),
            QStringLiteral("%1.%2.%3"),
            QStringLiteral("%1/%2/%3"),
            QStringLiteral("%3-%2-%1"),
            QStringLiteral("%1 mar %3"),
            QStringLiteral("%2-%3"),
            QStringLiteral("%3"),
            QStringLiteral("przed %3"),
            QStringLiteral("po %2-%3"),
            QStringLiteral("około %1-%2-%3"),
            QStringLiteral("~ %3"),
            QStringLiteral("? %3"),
            QStringLiteral("do około %3"),
            QStringLiteral("od %3 do %4"),
            QStringLiteral("od około %3 do około %4"),
            QStringLiteral("od około %2-%3 do %4"),
            QStringLiteral("from %3 to %4"),
            QStringLiteral("N.N."),
        };
        std::vector<QString> out;
        out.reserve(DateCount);
        for (int i = 0; i < DateCount; ++i) {
            // The day stays within 1 to 28, so it exists in every month, and the month moves on
            // after each 28 texts. For i = 36 this gives day 9, month 2 and year 1536, which
            // pattern 0 turns into "09-02-1536".
            const int day = 1 + i % 28;
            const int month = 1 + (i / 28) % 12;
            const int year = 1500 + i % 500;
            const QString dd = QString::number(day).rightJustified(2, QLatin1Char('0'));
            const QString mm = QString::number(month).rightJustified(2, QLatin1Char('0'));
            // Plain replacement: the patterns use only some of the four values.
            QString text = patterns[i % patterns.size()];
            text.replace(QLatin1String("%1"), dd).replace(QLatin1String("%2"), mm);
            text.replace(QLatin1String("%3"), QString::number(year));
            // The range end is ten years after the start, so ranges run forward: i = 31 gives "od
            // 1531 do 1541".
            text.replace(QLatin1String("%4"), QString::number(year + 10));
            out.push_back(text);
        }
        return out;
    }();
    return dates;
}

std::vector<KVData> parsedDates()
{
    std::vector<KVData> out;
    out.reserve(DateCount);
    for (const QString& t : typedDates()) {
        KVData d;
        d.Parse(t);
        // Kept whatever Parse returned, so the result has one value for each text.
        out.push_back(d);
    }
    return out;
}

void BM_Parse(benchmark::State& state)
{
    // Fetched before the loop, since the first call builds the million texts.
    const auto& dates = typedDates();
    for (auto _ : state) {
        for (const QString& t : dates) {
            KVData d;
            benchmark::DoNotOptimize(d.Parse(t));
        }
    }
    state.SetItemsProcessed(state.iterations() * DateCount);
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

void BM_StoredRoundTrip(benchmark::State& state)
{
    const std::vector<KVData> dates = parsedDates();
    for (auto _ : state) {
        for (const KVData& d : dates) {
            // A fresh value for each date, so nothing read from the previous text remains.
            KVData back;
            back.FromStoredText(d.ToStoredText());
            benchmark::DoNotOptimize(back);
        }
    }
    state.SetItemsProcessed(state.iterations() * DateCount);
}
BENCHMARK(BM_StoredRoundTrip)->Unit(benchmark::kMillisecond);

void BM_Display(benchmark::State& state)
{
    const std::vector<KVData> dates = parsedDates();
    KVData::ApplyFormatNumber(int(state.range(0)));
    for (auto _ : state) {
        for (const KVData& d : dates)
            benchmark::DoNotOptimize(d.ToDisplayText(false, true));
    }
    // The format is set on the class, not on a date, and would otherwise stay at 3 after the
    // second run.
    KVData::ApplyFormatNumber(1);
    state.SetItemsProcessed(state.iterations() * DateCount);
}
BENCHMARK(BM_Display)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_SortKeyAndGedcom(benchmark::State& state)
{
    const std::vector<KVData> dates = parsedDates();
    for (auto _ : state) {
        for (const KVData& d : dates) {
            // One item covers both conversions, so the rate is for the pair.
            benchmark::DoNotOptimize(d.GetSortKey());
            benchmark::DoNotOptimize(d.ToGedcomText());
        }
    }
    state.SetItemsProcessed(state.iterations() * DateCount);
}
BENCHMARK(BM_SortKeyAndGedcom)->Unit(benchmark::kMillisecond);

} // namespace
