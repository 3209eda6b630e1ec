// The publication of the generated family file (100,000 persons): the privacy
// filter with the first-start options (bound: under 1 s), the filter with a
// family filter that removes half of the persons and their unions (under
// 2 s), and "Dalej" without the tree PDFs, that is load, filter, monographs
// and dane.xml through the staging folder (within 3 times the reference).
//
// BM_LoadAndSave is the reference, measured on the same file in the same
// run: the data file loaded and written back, which "Dalej" must do anyway.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>

#include "BenchFamilyFile.h"
#include "datafile/TDM.h"
#include "foundation/Globals.h"
#include "foundation/ProgramProfile.h"
#include "model/KVBaza.h"
#include "publisher/FiltrPublikacji.h"
#include "publisher/GrupyDrzew.h"
#include "publisher/OpcjePublikacji.h"
#include "publisher/PrzygotowaniePublikacji.h"

namespace {

// The generated family's data file (shared with the other benchmarks), and
// the work and configuration folders of the publication.
struct Data
{
    QTemporaryDir dir;
    QString plik = orma::bench::FamilyFile();
    Data()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("praca")));
        QDir().mkpath(dir.filePath(QStringLiteral("config")));
    }
};

Data& data()
{
    static Data d;
    return d;
}

// Every second person, and the unions of two such persons, in the family
// "Wybrani".
void markHalf(KVBaza& baza)
{
    for (int i = 0; i < baza.GetOsobaCount(false); ++i) {
        TDaneOsoby* o = baza.GetOsobaItem(i, false);
        o->SetRareText(TDaneOsoby::PoleGrupa, o->Id % 2 ? QStringLiteral("Wybrani") : QString());
    }
    for (int i = 0; i < baza.GetZwiazekCount(false); ++i) {
        TRodzina* z = baza.GetZwiazekItem(i, false);
        z->GRUPA = z->Maz % 2 && z->Zona % 2 ? QStringLiteral("Wybrani") : QString();
    }
}

void filter(benchmark::State& state, bool halfTheFamilies)
{
    Data& d = data();
    if (d.plik.isEmpty()) {
        state.SkipWithError("the data file could not be written");
        return;
    }
    SetProgramProfile(ProgramProfile::Ormaweb);
    OpcjePublikacji opcje;
    if (halfTheFamilies) {
        opcje.CheckBoxWszystkieOsobyIZwiazki = true;
        opcje.RodzinyWybrane = {QStringLiteral("Wybrani")};
    }
    int persons = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KVBaza baza;
        gBaza = &baza;
        if (!DataModule().WczytajBaze(baza, d.plik, true)) {
            state.SkipWithError("the data file could not be read");
            break;
        }
        if (halfTheFamilies)
            markHalf(baza);
        state.ResumeTiming();
        FiltrujDane(baza, opcje);
        state.PauseTiming();
        persons = baza.GetOsobaCount(false);
        gBaza = nullptr;
        state.ResumeTiming();
    }
    SetProgramProfile(ProgramProfile::Ormadesk);
    state.counters["persons_left"] = persons;
}

void BM_FilterDefaults(benchmark::State& state)
{
    filter(state, false);
}

void BM_FilterHalfTheFamilies(benchmark::State& state)
{
    filter(state, true);
}

void BM_LoadAndSave(benchmark::State& state)
{
    Data& d = data();
    const QString kopia = d.dir.filePath(QStringLiteral("kopia.kv"));
    for (auto _ : state) {
        KVBaza baza;
        gBaza = &baza;
        if (!DataModule().WczytajBaze(baza, d.plik, true) || !DataModule().ZapiszBaze(baza, kopia, false, false, false))
            state.SkipWithError("the data file could not be read or written");
        gBaza = nullptr;
    }
}

void BM_DalejWithoutPdfs(benchmark::State& state)
{
    Data& d = data();
    OpcjePublikacji opcje;
    opcje.Plik = d.plik;
    opcje.Katalog = d.dir.filePath(QStringLiteral("praca"));
    const GrupyDrzew grupy;
    for (auto _ : state) {
        KVBaza baza;
        gBaza = &baza;
        SetProgramProfile(ProgramProfile::Ormaweb);
        const PrzekazaniePublikacji p =
            PrzygotujPublikacje(baza, opcje, grupy, d.dir.filePath(QStringLiteral("config")), nullptr, false);
        SetProgramProfile(ProgramProfile::Ormadesk);
        if (p.wynik != PrzekazaniePublikacji::Wynik::Gotowe)
            state.SkipWithError(p.komunikat.toStdString().c_str());
        gBaza = nullptr;
    }
}

} // namespace

BENCHMARK(BM_FilterDefaults)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FilterHalfTheFamilies)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadAndSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DalejWithoutPdfs)->Unit(benchmark::kMillisecond)->UseRealTime();
