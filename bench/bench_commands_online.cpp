// The online backup's work on many files, against a local https server in the
// same process (its side of each request counts in the figures):
// - the full copy's analysis of a database of 10,000 multimedia files of
//   100 KB (every file read for its size and SHA-256 before the window
//   opens; bound 3 s), with the same files read and digested by hand as
//   the reference;
// - a copy of 1,000 files of 100 KB, each encrypted and uploaded (bound 10 s),
//   with 1,000 plain uploads of the same bytes by one https client (a run's,
//   as the copy's) as the reference;
// - the memory of a copy whose largest file is 64 MB among small ones: the
//   growth of the peak resident size during the copy, against that file's
//   size (bound: a few times the largest file, never the sum of the files).

#include "ProcessStatus.h"
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>

#include "LocalHttpsServer.h"
#include "commands/CommandHost.h"
#include "commands/OnlineCommands.h"
#include "foundation/FileHash.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TZdjecie.h"
#include "online/BackupOnline.h"
#include "platform/HttpsClient.h"
#include "platform/IniFile.h"

namespace {

constexpr int kFileBytes = 100 * 1024;

QByteArray content(int i, int size = kFileBytes)
{
    QByteArray b(size, char('a' + i % 26));
    const QByteArray n = QByteArray::number(i);
    b.replace(0, n.size(), n);
    return b;
}

// count files of kFileBytes in a folder of their own, written once per process.
const QStringList& files(int count)
{
    static QTemporaryDir dir;
    static QHash<int, QStringList> made;
    auto it = made.find(count);
    if (it != made.end())
        return *it;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString p = dir.filePath(QStringLiteral("%1/%2.jpg").arg(count).arg(i));
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write(content(i));
        paths << p;
    }
    return *made.insert(count, paths);
}

struct Host : CommandHost
{
    KVBaza* baza = nullptr;
    void Zapisz() override { baza->SetModified(false); }
};

// The account, the data file and the settings of a copy, in a folder of the run's own.
struct Account
{
    QTemporaryDir dir;
    QString settings = dir.filePath(QStringLiteral("kv8.ini"));
    QString dataFile = dir.filePath(QStringLiteral("Rodzina.kv"));
    Account()
    {
        IniFile ini(settings);
        ini.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Email"), QStringLiteral("jan@example.pl"));
        ini.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Pin"), QStringLiteral("123456"));
        ini.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Token"), QStringLiteral("t"));
        ini.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Password"), QStringLiteral("hasło"));
        ini.UpdateFile();
        QFile f(dataFile);
        if (f.open(QIODevice::WriteOnly))
            f.write("<BazaKVKorvex Wersja=\"2\"/>");
    }
};

// A service that takes every upload and keeps nothing: the server forgets
// each request once answered.
void serviceThatForgets(orma::test::LocalHttpsServer& server)
{
    server.keepAlive = true;
    server.handler = [&server](const orma::test::LocalHttpsServer::Request& r) {
        orma::test::LocalHttpsServer::Response a;
        a.contentType = "application/json";
        a.body = r.field(QStringLiteral("action")) == QLatin1String("account_info")
                     ? QByteArray(R"({"status":"OK","msg":"","account":{"count":0,"items":[]}})")
                     : QByteArray(R"({"status":"OK","msg":"Plik zapisany"})");
        server.received.clear();
        server.requests.clear();
        return std::optional<orma::test::LocalHttpsServer::Response>(a);
    };
}

void BM_AnalizaPelnejKopii(benchmark::State& state)
{
    orma::MessageScriptScope script;
    const QStringList& paths = files(10000);
    Account account;
    KVBaza baza;
    for (int i = 0; i < paths.size(); ++i) {
        auto* z = new TZdjecie;
        z->ID = i + 1;
        z->Plik = paths[i];
        baza.AddZdjecie(z);
    }
    baza.SetModified(false);
    Host host;
    host.baza = &baza;
    BackupOnline okno;
    orma::commands::OknaOnline okna;
    okna.kopia = &okno;
    okna.plikUstawien = account.settings;
    okna.folderRoboczy = account.dir.filePath(QStringLiteral("KV/"));
    int listed = 0;
    okna.pokazKopie = [&] { listed = static_cast<int>(okno.files.size()); };
    const QString before = gDataFilePath;
    gDataFilePath = account.dataFile;
    for (auto _ : state)
        orma::commands::PelnaKopiaOnline(baza, host, okna);
    gDataFilePath = before;
    if (listed != paths.size())
        state.SkipWithError("not every file was listed");
    state.counters["files"] = double(listed);
}

void BM_AnalizaReferencja(benchmark::State& state)
{
    const QStringList& paths = files(10000);
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QString& p : paths) {
            bytes += QFileInfo(p).size();
            benchmark::DoNotOptimize(HashPliku(p));
        }
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_Wyslanie1000Plikow(benchmark::State& state)
{
    orma::MessageScriptScope script;
    orma::test::LocalHttpsServer server;
    if (!server.ok()) {
        state.SkipWithError("no local server");
        return;
    }
    serviceThatForgets(server);
    Account account;
    Backuonlineapi api;
    api.uslugi.BackupHost = server.host();
    api.zaufaneCa = {server.certificate()};
    BackupOnline okno(api);
    okno.przetworzZdarzenia = [] {};
    okno.LoadSettings(account.settings);
    const QStringList& paths = files(1000);
    for (auto _ : state) {
        state.PauseTiming();
        okno.Setup(BackupOnline::Kopia, QStringLiteral("KVS"), account.dir.filePath(QStringLiteral("temp/")), QString(),
                   QString(), false);
        okno.SetDataFile(account.dataFile, QStringLiteral("Rodzina"), QStringLiteral("{G}"));
        for (const QString& p : paths)
            okno.AddFileToCopy(p, QStringLiteral("Multimedia ID: 1"), QString());
        okno.FormActivate();
        state.ResumeTiming();
        okno.ButtonTworzKopieClick();
        if (okno.log.last() != QStringLiteral("Operacja została zakończona poprawnie")) {
            static std::string last;
            last = "the copy failed: " + okno.log.join(QLatin1Char('|')).right(400).toStdString();
            state.SkipWithError(last.c_str());
            break;
        }
    }
    state.counters["uploads"] = double(paths.size() + 1);
}

void BM_Wyslanie1000Referencja(benchmark::State& state)
{
    orma::test::LocalHttpsServer server;
    if (!server.ok()) {
        state.SkipWithError("no local server");
        return;
    }
    serviceThatForgets(server);
    const QStringList& paths = files(1000);
    for (auto _ : state) {
        HttpsClient client;
        for (const QString& p : paths) {
            QFile f(p);
            f.open(QIODevice::ReadOnly);
            MultipartBody body;
            body.addField(QStringLiteral("action"), QStringLiteral("putfile"));
            body.addFile(QStringLiteral("file"), QFileInfo(p).fileName(), f.readAll());
            HttpsRequest rq;
            rq.url = QUrl(QStringLiteral("https://%1/index.php").arg(server.host()));
            rq.method = "POST";
            rq.contentType = body.contentType();
            rq.body = body.finish();
            rq.extraTrustedCa = {server.certificate()};
            if (!client.send(rq).replied) {
                state.SkipWithError("an upload failed");
                return;
            }
        }
    }
}

using orma::bench::resetPeakResident;
using orma::bench::statusKb;

void BM_PamiecKopii(benchmark::State& state)
{
    orma::MessageScriptScope script;
    orma::test::LocalHttpsServer server;
    if (!server.ok()) {
        state.SkipWithError("no local server");
        return;
    }
    serviceThatForgets(server);
    Account account;
    const QString duzy = account.dir.filePath(QStringLiteral("duzy.bin"));
    {
        QFile f(duzy);
        if (f.open(QIODevice::WriteOnly))
            f.write(content(1, 64 << 20));
    }
    Backuonlineapi api;
    api.uslugi.BackupHost = server.host();
    api.zaufaneCa = {server.certificate()};
    BackupOnline okno(api);
    okno.przetworzZdarzenia = [] {};
    okno.pominDuze = false;
    okno.LoadSettings(account.settings);
    double growthMb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        okno.Setup(BackupOnline::Kopia, QStringLiteral("KVS"), account.dir.filePath(QStringLiteral("temp/")), QString(),
                   QString(), false);
        okno.SetDataFile(account.dataFile, QStringLiteral("Rodzina"), QStringLiteral("{G}"));
        const QStringList& male = files(1000);
        for (int i = 0; i < 200; ++i)
            okno.AddFileToCopy(male[i], QStringLiteral("Multimedia ID: 1"), QString());
        okno.AddFileToCopy(duzy, QStringLiteral("Multimedia ID: 2"), QString());
        okno.FormActivate();
        // The peak is counted from here.
        resetPeakResident();
        const long start = statusKb("VmRSS");
        state.ResumeTiming();
        okno.ButtonTworzKopieClick();
        state.PauseTiming();
        growthMb = (statusKb("VmHWM") - start) / 1024.0;
        state.ResumeTiming();
    }
    state.counters["largest_file_MB"] = 64;
    state.counters["peak_growth_MB"] = growthMb;
    state.counters["growth_per_largest"] = growthMb / 64.0;
}

} // namespace

// Medians: --benchmark_repetitions=5 (scripts/bench); each upload run is one copy.
BENCHMARK(BM_AnalizaPelnejKopii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalizaReferencja)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wyslanie1000Plikow)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Wyslanie1000Referencja)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PamiecKopii)->Unit(benchmark::kMillisecond)->Iterations(1);
