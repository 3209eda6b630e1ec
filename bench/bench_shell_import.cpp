// Importing a GEDCOM file in the program as a user does: the main window's
// import command shows the import window, which reads, parses and converts
// the file into the open (empty) database; then the main window's pass over
// the imported records (multimedia owners, ancestors and descendants, derived
// data). For royal92.ged, pres2020.ged and a generated file of 100,000
// persons. The database is emptied again inside the clock, as a user's next
// import into a new file lets it go.

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QLineEdit>

#include <memory>

#include "BenchGedcom.h"
#include "ProgramStart.h"
#include "foundation/Messages.h"
#include "gedcom/ui/TFormGedcomImport.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"

namespace {

using orma::bench::GedcomFile;

void BM_ImportGedcom(benchmark::State& state, GedcomFile which)
{
    const QString path = orma::bench::gedcomPath(which);
    const orma::MessageScriptScope script;
    const orma::bench::ProgramStart program;
    auto window = program.Make();
    int persons = 0;
    for (auto _ : state) {
        // The user picks the file and starts the import; nothing else is
        // asked (no emptying first, no multimedia to copy).
        orma::MessageScript::push(orma::MessageAnswer{orma::Button::Ok, std::nullopt, [&path](QDialog& d) {
                                                          auto& okno = dynamic_cast<TFormGedcomImport&>(d);
                                                          okno.show();
                                                          okno.AdvFileNameEditProgram->setText(path);
                                                          okno.CheckBoxUsun->setChecked(false);
                                                          okno.CheckBoxImportujPlikiMultimedialne->setChecked(false);
                                                          okno.BitBtn1Click();
                                                      }});
        window->Import1Click();
        if (!window->GedcomImportWindow()->Zaimportowano) {
            state.SkipWithError("the GEDCOM file was not imported");
            break;
        }
        persons = ProgramDatabase().GetOsobaCount(false);
        ProgramDatabase().Clear();
        orma::MessageScript::reset();
    }
    orma::bench::ProgramStart::Close(std::move(window));
    state.counters["persons"] = persons;
    state.counters["persons_per_second"] =
        benchmark::Counter(double(persons), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK_CAPTURE(BM_ImportGedcom, royal92, GedcomFile::Royal92)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportGedcom, pres2020, GedcomFile::Pres2020)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportGedcom, generated, GedcomFile::Generated)->Unit(benchmark::kMillisecond);
