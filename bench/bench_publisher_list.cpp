// The publication file list of a publication with 10,000 pictures and 200
// trees in two groups (the PDFs stubbed, as the preparation left them):
// the rows of every file with its size, the trees page written (bound:
// under 2 s).
//
// BM_FileSizes is the reference, measured on the same files in the same run:
// the size of every file read once, which the list must do anyway.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TWidok.h"
#include "model/TZdjecie.h"
#include "publisher/GrupyDrzew.h"
#include "publisher/ListaPublikacji.h"
#include "publisher/PrzygotowaniePublikacji.h"

namespace {

constexpr int kZdjecia = 10000;
constexpr int kDrzewa = 200;

struct Data
{
    QTemporaryDir dir;
    KVBaza baza;
    ParametryListy parametry;
    QStringList pliki;
    Data()
    {
        const QString praca = dir.filePath(QStringLiteral("praca")) + QLatin1Char('/');
        const QString media = dir.filePath(QStringLiteral("multimedia")) + QLatin1Char('/');
        QDir().mkpath(praca);
        QDir().mkpath(media);
        const QByteArray bajty(20000, 'j');
        const auto zapisz = [&](const QString& p) {
            QFile f(p);
            if (f.open(QIODevice::WriteOnly))
                f.write(bajty);
            pliki << p;
        };
        zapisz(praca + QStringLiteral("dane.xml"));
        for (int i = 0; i < kZdjecia; ++i) {
            const QString p = media + QStringLiteral("zdjecie_%1.jpg").arg(i);
            zapisz(p);
            auto* z = new TZdjecie;
            z->ID = 10000 + i;
            z->Plik = p;
            baza.AddZdjecie(z);
        }
        GrupyDrzew grupy;
        grupy.NowaGrupa();
        QList<GrupyDrzew::WidokDoWyboru> pierwsze, drugie;
        for (int i = 0; i < kDrzewa; ++i) {
            auto* w = new TWidok;
            w->ID = 50000 + i;
            w->cIdOsoby = 1;
            w->Nazwa = QStringLiteral("Drzewo %1").arg(i);
            baza.Widoki.Append(w);
            zapisz(praca + NazwaPdfDrzewa(w->ID));
            parametry.pdfyDrzew << w->ID;
            (i < kDrzewa / 2 ? pierwsze : drugie) << GrupyDrzew::WidokDoWyboru{w->ID, w->Nazwa};
        }
        grupy.DodajDrzewa(pierwsze);
        grupy.NowaGrupa();
        grupy.DodajDrzewa(drugie);
        parametry.baza = &baza;
        parametry.grupy = grupy;
        parametry.folderRoboczy = praca;
        parametry.folderMonografii = dir.filePath(QStringLiteral("monografie")) + QLatin1Char('/');
    }
};

Data& data()
{
    static Data d;
    return d;
}

void BM_FileSizes(benchmark::State& state)
{
    Data& d = data();
    for (auto _ : state) {
        qint64 suma = 0;
        for (const QString& p : std::as_const(d.pliki))
            suma += QFileInfo(p).size();
        benchmark::DoNotOptimize(suma);
    }
}
BENCHMARK(BM_FileSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListaPublikacji(benchmark::State& state)
{
    Data& d = data();
    orma::MessageScriptScope script;
    int wiersze = 0;
    for (auto _ : state) {
        ListaPublikacji lista;
        lista.Zbuduj(d.parametry);
        wiersze = lista.rowCount();
    }
    state.counters["rows"] = wiersze;
}
BENCHMARK(BM_ListaPublikacji)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
