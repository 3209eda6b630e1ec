// The data-file finder over 10,000 files in 1,000 folders (ten folders of a
// hundred subfolders, ten files each, one in ten a data file by its
// extension): the walk alone, and the finder's whole search as "Szukaj"
// runs it, with the rows, the status line and the window kept live between
// entries. The tree is made once, before the clock starts.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "commands/DataFileFinder.h"
#include "commands/ui/TFormSzukajPlikow.h"
#include "platform/FileWalk.h"

namespace {

constexpr int kTop = 10;
constexpr int kSub = 100;
constexpr int kFiles = 10;

const QTemporaryDir& tree()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        for (int t = 0; t < kTop; ++t)
            for (int s = 0; s < kSub; ++s) {
                const QString folder = QStringLiteral("%1/r%2/f%3/").arg(dir.path()).arg(t).arg(s);
                QDir().mkpath(folder);
                for (int f = 0; f < kFiles; ++f) {
                    const char* ext = f == 0 ? ".kv" : f == 1 ? ".kv.bak" : ".jpg";
                    QFile file(folder + QStringLiteral("plik%1").arg(f) + QString::fromLatin1(ext));
                    file.open(QIODevice::WriteOnly);
                    file.write("x");
                }
            }
    }
    return dir;
}

void BM_FileWalk(benchmark::State& state)
{
    const QString root = tree().path();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        FileWalk walk;
        walk.extensions = orma::commands::DataFileExtensions();
        walk.fileFound = [&](const QFileInfo&) { ++found; };
        walk.Walk(root, QStringLiteral("*.kv*"), true);
    }
    state.counters["files"] = found;
}
BENCHMARK(BM_FileWalk)->Unit(benchmark::kMillisecond);

void BM_FinderSearch(benchmark::State& state)
{
    TFormSzukajPlikow okno;
    okno.AdvDirectoryEdit1->setText(tree().path());
    for (auto _ : state)
        okno.SzukajClick();
    state.counters["rows"] = okno.Model()->rowCount();
}
BENCHMARK(BM_FinderSearch)->Unit(benchmark::kMillisecond);

} // namespace
