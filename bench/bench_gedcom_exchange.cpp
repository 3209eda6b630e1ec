// GEDCOM exchange: importing a real file (pres2020.ged) and a generated file of
// 100,000 persons into a database, and exporting the same databases again.
// Each reports persons per second.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <random>

#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/KVBaza.h"

namespace {

constexpr int GeneratedPersons = 100000;

const char* const kGiven[] = {"Jan", "Piotr", "Anna", "Maria", "Józef", "Zofia", "Stanisław", "Jadwiga"};
const char* const kSurnames[] = {"Nowak", "Kowalski", "Wiśniewski", "Wójcik", "Kamiński", "Lewandowski"};
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kPlaces[] = {"Kraków", "Warszawa", "Poznań", "Lwów", "Wilno", "Gdańsk"};

// A lineage-linked file: persons in couples, each couple a family with the
// next two persons as children, so every person but the first couples is a
// child of one family.
QByteArray generateGedcom(int persons)
{
    std::mt19937 rng(77);
    auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    QByteArray out;
    out.reserve(persons * 220);
    out += "0 HEAD\r\n1 SOUR BENCH\r\n1 GEDC\r\n2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n1 CHAR UTF-8\r\n";
    const int families = persons / 2;
    auto date = [&](int from) -> QByteArray {
        return QByteArray::number(1 + pick(28)) + ' ' + kMonths[pick(12)] + ' ' + QByteArray::number(from + pick(60));
    };
    for (int i = 1; i <= persons; ++i) {
        const bool male = (i % 2) == 1;
        out += "0 @I" + QByteArray::number(i) + "@ INDI\r\n";
        out += QByteArray("1 NAME ") + kGiven[pick(8)] + " /" + kSurnames[pick(6)] + "/\r\n";
        out += male ? "1 SEX M\r\n" : "1 SEX F\r\n";
        out += "1 BIRT\r\n2 DATE " + date(1800) + "\r\n2 PLAC " + kPlaces[pick(6)] + "\r\n";
        if (pick(3) == 0)
            out += "1 DEAT\r\n2 DATE " + date(1880) + "\r\n";
        if (pick(10) == 0)
            out += "1 NOTE Notatka o osobie " + QByteArray::number(i) + "\r\n2 CONT dalszy wiersz\r\n";
        out += "1 FAMS @F" + QByteArray::number((i + 1) / 2) + "@\r\n";
        if (i > 2)
            out += "1 FAMC @F" + QByteArray::number((i - 1) / 4 + 1) + "@\r\n";
    }
    for (int f = 1; f <= families; ++f) {
        out += "0 @F" + QByteArray::number(f) + "@ FAM\r\n";
        out += "1 HUSB @I" + QByteArray::number(2 * f - 1) + "@\r\n1 WIFE @I" + QByteArray::number(2 * f) + "@\r\n";
        out += "1 MARR\r\n2 DATE " + date(1820) + "\r\n";
        for (int c = 4 * (f - 1) + 3; c <= 4 * (f - 1) + 6 && c <= persons; ++c)
            out += "1 CHIL @I" + QByteArray::number(c) + "@\r\n";
    }
    out += "0 TRLR\r\n";
    return out;
}

struct Files
{
    QTemporaryDir dir;
    QString generated;
    QString pres2020;
};

const Files& files()
{
    static const std::unique_ptr<Files> f = [] {
        auto f = std::make_unique<Files>();
        f->generated = f->dir.filePath(QStringLiteral("generated.ged"));
        QFile out(f->generated);
        if (out.open(QIODevice::WriteOnly))
            out.write(generateGedcom(GeneratedPersons));
        // A copy: an import writes the list of values it did not take beside
        // the file, and the shared folder is read-only.
        f->pres2020 = f->dir.filePath(QStringLiteral("pres2020.ged"));
        QFile::copy(QStringLiteral(ORMA_SHARED_DATA_DIR "/gedcom/pres2020.ged"), f->pres2020);
        return f;
    }();
    return *f;
}

const QString& pathFor(int which) { return which == 0 ? files().pres2020 : files().generated; }

// Reads, parses and converts one file into a fresh database.
std::unique_ptr<KVBaza> importFile(const QString& path)
{
    auto baza = std::make_unique<KVBaza>();
    _Gedcom gedcom;
    const GedcomImportRun run = importGedcomFile(gedcom, *baza, path, false, {});
    if (!run.Ok)
        return nullptr;
    return baza;
}

void BM_Import(benchmark::State& state)
{
    const QString& path = pathFor(int(state.range(0)));
    int persons = 0;
    for (auto _ : state) {
        auto baza = importFile(path);
        if (!baza) {
            state.SkipWithError("the GEDCOM file could not be imported");
            return;
        }
        persons = baza->GetOsobaCount(false);
        state.PauseTiming();
        baza.reset();
        state.ResumeTiming();
    }
    state.counters["persons"] = persons;
    state.counters["persons_per_second"] =
        benchmark::Counter(double(persons), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Export(benchmark::State& state)
{
    auto baza = importFile(pathFor(int(state.range(0))));
    if (!baza) {
        state.SkipWithError("the GEDCOM file could not be imported");
        return;
    }
    QTemporaryDir dir;
    GedcomExportOptions opt;
    opt.KopiowaniePlikow = 0;
    opt.FiltrMultimediow = 0;
    opt.PlikGedcom = dir.filePath(QStringLiteral("export.ged"));
    for (auto _ : state) {
        GedcomExport ex(*baza, opt);
        ex.WriteAll();
        if (!ex.Save(opt.PlikGedcom)) {
            state.SkipWithError("the GEDCOM file could not be written");
            return;
        }
    }
    const int persons = baza->GetOsobaCount(false);
    state.counters["persons"] = persons;
    state.counters["persons_per_second"] =
        benchmark::Counter(double(persons), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

// Argument 0: pres2020.ged; 1: the generated file of 100,000 persons.
BENCHMARK(BM_Import)->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->ArgName("file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
