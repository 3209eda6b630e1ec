// The multimedia tab's commands over the generated database (about 28,000
// multimedia items): the CSV list of all of them (bound 1 s; the reference
// writes the same text without building it), deleting 1,000 selected items
// with one refresh of the list (bound 1 s), moving a picture to the group
// photos (bound 0.2 s), the relink window's list of missing files and its
// index of a tree of 10,000 files (bound 1 s each).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

#include "BenchDatabase.h"
#include "commands/CommandHost.h"
#include "commands/MultimediaCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/FileHelpers.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "media/MediaRelink.h"
#include "shell/RecordLists.h"

namespace {

// The part of the main window the commands reach: the selection, the
// multimedia list (a model taken anew on its refresh) and its columns.
struct MediaHost : CommandHost
{
    // Held by reference, so the database must be declared before the host and outlive its use.
    KVBaza& baza;
    // Returned for whatever list number a command asks about. The first entry doubles as the
    // remembered id, and an empty selection gives -1.
    QList<int> selected;
    // Takes the place of the save dialog's answer, so it has to be set before a command that asks
    // where to write.
    QString savePath;
    std::unique_ptr<orma::lists::RecordListModel> list;
    // Counts only the refreshes a command asks for on the multimedia list. The first fill in the
    // constructor goes straight to the model and leaves this at 0, which lets the delete benchmark
    // demand exactly 1.
    int refreshes = 0;
    explicit MediaHost(KVBaza& b)
        : baza(b),
          list(std::make_unique<orma::lists::RecordListModel>(ListaRodzaj::Zdjecia))
    {
        list->SetBaza(&baza);
        list->Refresh();
    }
    QList<int> ZaznaczoneId(int) const override { return selected; }
    int ZapamietaneId(int) const override { return selected.value(0, -1); }
    void OdswiezListe(int lista, int, bool) override
    {
        if (lista == ListaRodzaj::Zdjecia) {
            list->Refresh();
            ++refreshes;
        }
    }
    QList<RaportItem> KolumnyListy(int) const override
    {
        QList<RaportItem> k;
        AddRaportItem(k, QStringLiteral("LP"), -1, 40, QString());
        for (int id : {1, 2, 20, 5, 4})
            AddRaportItem(k, TZdjecie::GetFieldName(id), id, 100, QString());
        return k;
    }
    QString WybierzPlikZapisu(const QString&, const QString&) override { return savePath; }
    bool OtworzPlik(const QString&) override { return true; }
};

// A freshly generated database for one benchmark run, made the program's global one for as long as
// the object lives. The commands change their data, so each run gets its own.
struct Generated
{
    KVBaza baza;
    // Initialised before the constructor body redirects gBaza, so it keeps the earlier pointer.
    // The destructor puts that back before the baza member is destroyed, and gBaza never points at
    // a dead database.
    KVBaza* previous = gBaza;
    Generated()
    {
        orma::bench::generate(baza);
        gBaza = &baza;
    }
    ~Generated() { gBaza = previous; }
};

void BM_MultimediaCsvOfAll(benchmark::State& state)
{
    orma::MessageScriptScope script;
    Generated g;
    QTemporaryDir dir;
    MediaHost host(g.baza);
    host.savePath = dir.filePath(QStringLiteral("lista.csv"));
    for (auto _ : state) {
        if (!orma::commands::MultimediaLista(g.baza, host, false))
            state.SkipWithError("the list was not written");
        orma::MessageScript::reset();
    }
    state.counters["items"] = g.baza.Zdjecia.Count();
    state.counters["bytes"] = static_cast<double>(QFileInfo(host.savePath).size());
}
BENCHMARK(BM_MultimediaCsvOfAll)->Unit(benchmark::kMillisecond);

void BM_ReferenceWriteTheSameText(benchmark::State& state)
{
    orma::MessageScriptScope script;
    Generated g;
    QTemporaryDir dir;
    MediaHost host(g.baza);
    // Built once ahead of the loop, so the timed part is only the encoding and writing of the
    // finished text.
    const QString text =
        orma::commands::MultimediaCsv(g.baza, host.KolumnyListy(1), false, UstawieniaGlobalne::SeparatorCSV);
    const QString plik = dir.filePath(QStringLiteral("lista.csv"));
    for (auto _ : state)
        WriteTextFile(text, plik, UstawieniaGlobalne::KodowanieCSV == QLatin1String("Ansi"));
}
BENCHMARK(BM_ReferenceWriteTheSameText)->Unit(benchmark::kMillisecond);

void BM_Delete1000MultimediaItems(benchmark::State& state)
{
    orma::MessageScriptScope script;
    for (auto _ : state) {
        state.PauseTiming();
        // Deleting uses the items up, so every pass needs a new database. It is on the heap so
        // that g.reset() can free it while the clock is stopped.
        auto g = std::make_unique<Generated>();
        MediaHost host(g->baza);
        const int count = g->baza.Zdjecia.Count();
        // Spreads the selection evenly over the list: with 28,000 items the step is 28 and the
        // picks are 0, 28, 56 up to 27,972. The ids are distinct only with at least 1,000 items,
        // since a smaller count makes the step 0.
        for (int i = 0; i < 1000; ++i)
            host.selected << g->baza.Zdjecia.At(i * (count / 1000))->ID;
        orma::MessageScript::push(orma::Button::Yes);
        state.ResumeTiming();

        orma::commands::Usunmultimedia(g->baza, host);

        state.PauseTiming();
        if (g->baza.Zdjecia.Count() != count - 1000 || host.refreshes != 1)
            state.SkipWithError("not every selected item was deleted with one refresh");
        g.reset();
        state.ResumeTiming();
    }
}
// The pass count is fixed because the untimed generation of a database costs real time on every
// pass.
BENCHMARK(BM_Delete1000MultimediaItems)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MovePictureToGroupPhotos(benchmark::State& state)
{
    orma::MessageScriptScope script;
    Generated g;
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("zjazd.jpg"));
    QImage img(1600, 1200, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    img.save(plik);
    MediaHost host(g.baza);
    TZdjecie* z = g.baza.Zdjecia.At(g.baza.Zdjecia.Count() / 2);
    // Type and file are set by hand, so the command gets a picture that exists on disk whatever
    // the generator put in this item.
    z->Typ = TZdjecie::TypZdjecie;
    z->SetPlik(plik);
    host.selected = {z->ID};
    for (auto _ : state) {
        // The answers are queued in the order the command asks its questions. Keeping the item is
        // what lets the next pass move the same id again.
        orma::MessageScript::push(orma::Button::Yes); // move
        orma::MessageScript::push(orma::Button::No);  // keep the item
        if (orma::commands::Przeniezdjciedozdjgrupowych1Click(g.baza, host) == -1)
            state.SkipWithError("no group photo was made");
        // Clears the script so that nothing from this pass carries over into the next.
        orma::MessageScript::reset();
    }
}
BENCHMARK(BM_MovePictureToGroupPhotos)->Unit(benchmark::kMillisecond);

void BM_RelinkListOfMissingFiles(benchmark::State& state)
{
    orma::MessageScriptScope script;
    Generated g;
    orma::media::MediaRelink relink(&g.baza);
    relink.SetTryb(QString(), 0);
    for (auto _ : state)
        relink.OdswiezListe();
    state.counters["rows"] = static_cast<double>(relink.Wiersze().size());
}
BENCHMARK(BM_RelinkListOfMissingFiles)->Unit(benchmark::kMillisecond);

void BM_RelinkIndexOf10000Files(benchmark::State& state)
{
    orma::MessageScriptScope script;
    Generated g;
    // 10,000 files in 100 folders of two levels, some of the items' names.
    QTemporaryDir dir;
    for (int f = 0; f < 100; ++f) {
        // Folder 37 becomes rok3/teczka7. The closing slash matters, as the file name is appended
        // directly.
        const QString folder = dir.filePath(QStringLiteral("rok%1/teczka%2/").arg(f / 10).arg(f % 10));
        QDir().mkpath(folder);
        for (int i = 0; i < 100; ++i) {
            // The numbers run without a gap or repeat from 400001 to 410000: folder 37, file 5
            // gives skan_403706.jpg. The files stay empty, so only their names can tie them to
            // items.
            QFile plik(folder + QStringLiteral("skan_%1.jpg").arg(400001 + f * 100 + i));
            plik.open(QIODevice::WriteOnly);
        }
    }
    orma::media::MediaRelink relink(&g.baza);
    relink.SetTryb(QString(), 0);
    relink.OdswiezListe();
    for (auto _ : state) {
        state.PauseTiming();
        // Rebuilds the list off the clock, so that each search starts from a fresh one and not
        // from the results of the last.
        relink.OdswiezListe();
        state.ResumeTiming();
        relink.Szukaj(dir.path());
    }
    state.counters["found"] = relink.Znalezione();
}
BENCHMARK(BM_RelinkIndexOf10000Files)->Unit(benchmark::kMillisecond);

} // namespace
