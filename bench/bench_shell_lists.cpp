// The persons list of the main window on the generated 100,000-person
// database, offscreen, the table painted into an image: filling the list, a
// column click, a keystroke in the search bar and the search it starts, and
// scrolling to the end with a paint of the list and the description column
// beside it. The model's own sort and search are
// measured apart, so the list's share shows: it should stay under 100 ms per
// sort or search step, under 1 ms per keystroke, under 50 ms per scroll and
// paint, and hold under 16 bytes a record.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include "BenchDatabase.h"
#include "ProgramStart.h"
#include "datafile/KV_ColumnsSettings.h"
#include "model/KVBaza.h"
#include "shell/RecordLists.h"
#include "shell/ui/TFormSlownikDrzew.h"

namespace {

using orma::lists::FieldRole;

// One window over the generated database for all the benchmarks.
struct Lists
{
    orma::bench::ProgramStart program;
    std::unique_ptr<TFormSlownikDrzew> window;

    Lists()
    {
        window = program.Make();
        window->resize(1280, 900);
        window->show();
        // The lists are measured over a generated database: the deferred start,
        // which would ask for a data file, is not wanted here.
        window->TimerActivate()->stop();
        QApplication::processEvents();
        window->TimerActivate()->stop();
        orma::bench::generate(ProgramDatabase());
        window->PageControl()->setCurrentIndex(1);
        window->OdswiezWszystkieListy();
        QApplication::processEvents();
    }
    QTableView* view() const { return window->ListaWgIndeksu(ListaRodzaj::Osoby); }
    orma::lists::RecordListModel* model() const { return window->ModelListy(ListaRodzaj::Osoby); }
    int column(int field) const
    {
        for (int c = 1; c < model()->columnCount(); ++c)
            if (model()->headerData(c, Qt::Horizontal, FieldRole).toInt() == field)
                return c;
        return -1;
    }
    // The list with its fixed description column at the left.
    QSize paintSize() const { return {window->StalaKolumnaOsob()->width() + view()->width(), view()->height()}; }
    void paint(QImage& image) const
    {
        QPainter p(&image);
        window->StalaKolumnaOsob()->render(&p);
        view()->render(&p, QPoint(window->StalaKolumnaOsob()->width(), 0));
    }
};

Lists& Shared()
{
    static Lists lists;
    // The window goes while the application still exists, not after it at exit.
    static const bool cleanup = [] {
        qAddPostRoutine([] {
            if (lists.window)
                orma::bench::ProgramStart::Close(std::move(lists.window));
        });
        return true;
    }();
    (void)cleanup;
    return lists;
}

void BM_ListsFillPersons(benchmark::State& state)
{
    Lists& l = Shared();
    for (auto _ : state)
        l.window->OdswiezListeOsob(-1, true);
    state.counters["rows"] = l.model()->rowCount();
    state.counters["bytes_per_record"] =
        double(l.model()->RowMemory()) / double(std::max(1, ProgramDatabase().GetOsobaCount(false)));
}

// The model's own sort, for the share of a column click that is not the list's.
void BM_ListsModelSortPersons(benchmark::State& state)
{
    Lists& l = Shared();
    KVBaza& b = ProgramDatabase();
    for (auto _ : state) {
        b.SortSettingsOsoby.SetSortColumn(2);
        b.SortOsoby();
    }
    (void)l;
}

// A column click: the model's sort plus the list's refresh with the selection kept.
void BM_ListsColumnClick(benchmark::State& state)
{
    Lists& l = Shared();
    const int nazwisko = l.column(2);
    for (auto _ : state)
        l.window->ListColumnClick(ListaRodzaj::Osoby, nazwisko);
}

// One keystroke: the typing delay is started again, nothing searched yet.
void BM_ListsKeystroke(benchmark::State& state)
{
    Lists& l = Shared();
    QLineEdit* edit = l.window->PoleSzukaj(ListaRodzaj::Osoby);
    int i = 0;
    for (auto _ : state)
        edit->setText((i++ % 2) ? QStringLiteral("Ko") : QStringLiteral("K"));
    l.window->TimerWyszukaj()->stop();
}

// The model's own quick search, for the share of a search that is not the list's.
void BM_ListsModelSearch(benchmark::State& state)
{
    Shared();
    KVBaza& b = ProgramDatabase();
    for (auto _ : state)
        b.FilterOsoby(false, 2, QStringLiteral("Kow*"), true, false);
    b.FilterOsoby(false, -1, QString(), true, false);
}

// The search the delay starts: the model's search and the list's refresh.
void BM_ListsSearch(benchmark::State& state)
{
    Lists& l = Shared();
    QComboBox* pole = l.window->PolaWyszukiwania(ListaRodzaj::Osoby);
    pole->setCurrentIndex(pole->findData(2));
    l.window->PoleSzukaj(ListaRodzaj::Osoby)->setText(QStringLiteral("Kow"));
    l.window->TimerWyszukaj()->stop();
    for (auto _ : state)
        l.window->WyszukajOsoby();
    state.counters["rows"] = l.model()->rowCount();
    l.window->WyczyscFiltrOsob();
}

// The list's part of a search or sort step alone: the refresh of all rows.
void BM_ListsRefreshAfterStep(benchmark::State& state)
{
    Lists& l = Shared();
    for (auto _ : state)
        l.window->ResetujListeOsob(l.model()->IdOfRow(500));
}

// Scrolling to the end and painting the visible rows into an image.
void BM_ListsScrollAndPaint(benchmark::State& state)
{
    Lists& l = Shared();
    QImage image(l.paintSize(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = l.view()->verticalScrollBar();
    int i = 0;
    for (auto _ : state) {
        bar->setValue((i++ % 2) ? bar->maximum() : bar->maximum() / 2);
        l.paint(image);
    }
    state.counters["rows"] = l.model()->rowCount();
}

} // namespace

BENCHMARK(BM_ListsFillPersons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListsModelSortPersons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListsColumnClick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListsKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListsModelSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListsSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListsRefreshAfterStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListsScrollAndPaint)->Unit(benchmark::kMillisecond);
