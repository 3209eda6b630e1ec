// The benchmarks' helper, for scripts/bench:
//   orma_bench_tool write-family-file FILE
//     writes the generated family database (BenchDatabase.h) to FILE, once
//     for all the runs that open it;
//   orma_bench_tool open-memory FILE
//     starts Ormadesk offscreen with FILE as its argument, as a user starts
//     it, and prints the resident size of the process before the start, at
//     its peak and once the open has settled (kB, from /proc/self/status);
//   orma_bench_tool write-gedcom-file FILE
//     writes the generated GEDCOM file of 100,000 persons (BenchGedcom.h);
//   orma_bench_tool import-memory FILE
//     starts Ormadesk offscreen without a file, imports the GEDCOM file FILE
//     through the import window into the empty database, as a user does, and
//     prints the same sizes for the import;
//   orma_bench_tool write-royal92-file FILE
//     imports royal92.ged and writes it as a family file, with one saved view
//     of Queen Victoria's descendants for the tree pages;
//   orma_bench_tool website FILE [FOLDER]
//     starts Ormadesk offscreen with FILE as its argument, as a user starts
//     it, writes the website of every option (the default public profile)
//     into FOLDER (kept) or a folder beside FILE (removed at the end), closes
//     the window and ends; prints the
//     milliseconds of each step from the start of main (start, open, run,
//     close) so that a caller timing the whole process sees where the time
//     outside the run goes;
//   orma_bench_tool start-exit -
//     the bare start and exit of a process of the program: its libraries
//     loaded, the application made offscreen, nothing else done;
//   orma_bench_tool person-list-csv FILE
//     a job of the program as a script runs it, with no window: opens FILE
//     into the program's database with its derived data, writes the person
//     list's CSV file of ten columns beside FILE and ends; prints the
//     milliseconds of the open and of the export;
//   orma_bench_tool bare-parse FILE
//     for bench_datafile_load's BM_BareParse: prints "ready", waits for a
//     line on its input, has the XML library read and parse FILE once in
//     this fresh process and free it, and prints "done" (or "failed").

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <malloc.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>

#include "BenchFamilyFile.h"
#include "BenchGedcom.h"
#include "BenchRoyal92.h"
#include "ProgramStart.h"
#include "TemporaryHome.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "datafile/TDM.h"
#include "foundation/Globals.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "gedcom/ui/TFormGedcomImport.h"
#include "model/TWidok.h"
#include "reports/RaportListaOsob.h"
#include "reports/ReportCanvas.h"
#include "website/SerwisWWW.h"
#include "model/KVBaza.h"
#include "platform/ProcessSetup.h"

namespace {

// A "VmRSS:"-style line of /proc/self/status in kB; -1 when missing.
long statusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Lets what the window does after the work (deferred work on timers) run,
// then prints the figures.
void printSizes(const char* step, qint64 ms, long before)
{
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    std::printf("persons %d\n", ProgramDatabase().GetOsobaCount(false));
    std::printf("%s_ms %lld\n", step, static_cast<long long>(ms));
    std::printf("rss_before_kb %ld\n", before);
    std::printf("rss_peak_kb %ld\n", statusKb("VmHWM"));
    std::printf("rss_settled_kb %ld\n", statusKb("VmRSS"));
    // What of it the heap holds for live blocks and what it keeps freed (all
    // arenas; blocks mapped on their own count as live).
    const struct mallinfo2 heap = mallinfo2();
    std::printf("heap_live_kb %zu\n", (heap.uordblks + heap.hblkhd) / 1024);
    std::printf("heap_free_kb %zu\n", heap.fordblks / 1024);
}

int openMemory(const QString& file)
{
    const long before = statusKb("VmRSS");
    const orma::bench::ProgramStart program(file);
    QElapsedTimer clock;
    clock.start();
    auto window = program.Start();
    if (!window) {
        std::fprintf(stderr, "the file was not opened: %s\n", qPrintable(file));
        return 1;
    }
    printSizes("open", clock.elapsed(), before);
    orma::bench::ProgramStart::Close(std::move(window));
    return 0;
}

int importMemory(const QString& file)
{
    const long before = statusKb("VmRSS");
    const orma::MessageScriptScope script;
    const orma::bench::ProgramStart program;
    auto window = program.Make();
    // The user picks the file and starts the import; nothing else is asked
    // (no emptying first, no multimedia to copy).
    orma::MessageScript::push(orma::MessageAnswer{orma::Button::Ok, std::nullopt, [&file](QDialog& d) {
                                                      auto& okno = dynamic_cast<TFormGedcomImport&>(d);
                                                      okno.show();
                                                      okno.AdvFileNameEditProgram->setText(file);
                                                      okno.CheckBoxUsun->setChecked(false);
                                                      okno.CheckBoxImportujPlikiMultimedialne->setChecked(false);
                                                      okno.BitBtn1Click();
                                                  }});
    QElapsedTimer clock;
    clock.start();
    window->Import1Click();
    if (!window->GedcomImportWindow()->Zaimportowano) {
        std::fprintf(stderr, "the file was not imported: %s\n", qPrintable(file));
        orma::bench::ProgramStart::Close(std::move(window));
        return 1;
    }
    printSizes("import", clock.elapsed(), before);
    orma::bench::ProgramStart::Close(std::move(window));
    return 0;
}

// One parse in a process whose heap holds nothing else, between the lines
// its caller times.
int bareParse(const char* file)
{
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 1;
    bool parsed = false;
    {
        pugi::xml_document doc;
        parsed = bool(doc.load_file(file));
    }
    std::printf(parsed ? "done\n" : "failed\n");
    std::fflush(stdout);
    return parsed ? 0 : 1;
}

bool writeGedcomFile(const QString& file)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly) &&
           out.write(orma::bench::generateGedcom(orma::bench::GeneratedPersons)) >= 0 && out.flush();
}

bool writeRoyal92File(const QString& file)
{
    KVBaza baza;
    KVBaza* previous = gBaza;
    gBaza = &baza;
    bool ok = orma::bench::LoadRoyal92WithVictoriasView(baza);
    ok = ok && DataModule().ZapiszBaze(baza, file, false, false, false);
    gBaza = previous;
    return ok;
}

int website(const QString& file, const QString& folder, const QElapsedTimer& sinceMain)
{
    const qint64 started = sinceMain.elapsed();
    const orma::bench::ProgramStart program(file);
    auto window = program.Start();
    if (!window) {
        std::fprintf(stderr, "the file was not opened: %s\n", qPrintable(file));
        return 1;
    }
    const qint64 opened = sinceMain.elapsed();
    SrodowiskoSerwisu sr = SrodowiskoSerwisu::Programu();
    // The templates lie beside the programs in bin/, this tool in bench/.
    sr.folderProgramu =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath() + QLatin1Char('/');
    UstawieniaSerwisuWWW u;
    u.ProfilDanych = 0;
    u.FolderSerwisu =
        folder.isEmpty() ? QFileInfo(file).absolutePath() + QStringLiteral("/www-") + QFileInfo(file).completeBaseName()
                         : QFileInfo(folder).absoluteFilePath();
    QDir(u.FolderSerwisu).removeRecursively();
    int rc = 0;
    {
        SerwisWWW run(ProgramDatabase(), ReportCanvas::instance(), u, sr);
        if (run.Sprawdz().stan == PrzygotowanieSerwisu::Odmowa || !run.GenerujStrony({}, {})) {
            std::fprintf(stderr, "the website was not written: %s\n", qPrintable(run.Blad));
            rc = 1;
        } else {
            std::printf("files %lld\n", static_cast<long long>(run.Pliki().size()));
        }
    }
    const qint64 generated = sinceMain.elapsed();
    orma::bench::ProgramStart::Close(std::move(window));
    const qint64 closed = sinceMain.elapsed();
    std::printf("before_start_ms %lld\n", static_cast<long long>(started));
    std::printf("start_and_open_ms %lld\n", static_cast<long long>(opened - started));
    std::printf("run_ms %lld\n", static_cast<long long>(generated - opened));
    std::printf("close_ms %lld\n", static_cast<long long>(closed - generated));
    std::fflush(stdout);
    if (folder.isEmpty())
        QDir(u.FolderSerwisu).removeRecursively();
    return rc;
}

// A job as a script runs it, with no window: the data module opens the file
// into the program's database with its derived data, as the open does, and
// the person list's CSV file of ten columns is written beside it; the
// steps' times as website prints them.
int personListCsv(const QString& file, const QElapsedTimer& sinceMain)
{
    const qint64 started = sinceMain.elapsed();
    KVBaza& baza = ProgramDatabase();
    gBaza = &baza;
    QString blad;
    if (!DataModule().WczytajBaze(baza, file, true, &blad)) {
        std::fprintf(stderr, "the file was not opened: %s: %s\n", qPrintable(file), qPrintable(blad));
        return 1;
    }
    const qint64 opened = sinceMain.elapsed();
    UstawieniaGlobalne::KodowanieCSV = QStringLiteral("UTF-8");
    UstawieniaGlobalne::SeparatorCSV = QStringLiteral(";");
    QList<RaportItem> kolumny;
    const int ids[] = {2, 4, 5, 3, 6, 7, 12, 10, 13, 8};
    for (int id : ids)
        AddRaportItem(kolumny, QStringLiteral("Kolumna %1").arg(id), id, 100, QString());
    const QString csv =
        QFileInfo(file).absolutePath() + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral(".csv");
    int rc = 0;
    {
        // The export's closing notice is answered by the script.
        const orma::MessageScriptScope script;
        if (!ListaOsob::EksportujCsv(baza, csv, kolumny, false) || !QFileInfo::exists(csv)) {
            std::fprintf(stderr, "the CSV file was not written: %s\n", qPrintable(csv));
            rc = 1;
        }
    }
    const qint64 written = sinceMain.elapsed();
    std::printf("persons %d\n", baza.GetOsobaCount(false));
    std::printf("before_start_ms %lld\n", static_cast<long long>(started));
    std::printf("open_ms %lld\n", static_cast<long long>(opened - started));
    std::printf("run_ms %lld\n", static_cast<long long>(written - opened));
    std::fflush(stdout);
    return rc;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    const char* const commands[] = {"write-family-file", "open-memory", "write-gedcom-file",
                                    "import-memory",     "bare-parse",  "write-royal92-file",
                                    "website",           "start-exit",  "person-list-csv"};
    const bool folderGiven = argc == 4 && std::strcmp(argv[1], "website") == 0;
    if ((argc != 3 && !folderGiven) || std::none_of(std::begin(commands), std::end(commands),
                                                    [&](const char* c) { return std::strcmp(argv[1], c) == 0; })) {
        std::fprintf(stderr,
                     "usage: %s write-family-file FILE | open-memory FILE | write-gedcom-file FILE"
                     " | import-memory FILE | bare-parse FILE | write-royal92-file FILE | website FILE [FOLDER]"
                     " | start-exit - | person-list-csv FILE\n",
                     argv[0]);
        return 2;
    }
    if (std::strcmp(argv[1], "bare-parse") == 0)
        return bareParse(argv[2]); // nothing of the program set up: the library alone

    InitProcessEnvironment();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string home = orma::test::makeTemporaryHome();
    int rc = 0;
    {
        QApplication app(argc, argv);
        // As in the program's main: ends just before the application.
        const EmptyFontConfigurationAtExit fontsAtExit;
        const QString file = QFile::decodeName(argv[2]);
        const std::string command = argv[1];
        if (command == "write-family-file")
            rc = orma::bench::WriteFamilyFile(file).isEmpty() ? 1 : 0;
        else if (command == "write-gedcom-file")
            rc = writeGedcomFile(file) ? 0 : 1;
        else if (command == "import-memory")
            rc = importMemory(file);
        else if (command == "write-royal92-file")
            rc = writeRoyal92File(file) ? 0 : 1;
        else if (command == "website")
            rc = website(file, folderGiven ? QFile::decodeName(argv[3]) : QString(), sinceMain);
        else if (command == "person-list-csv")
            rc = personListCsv(file, sinceMain);
        else if (command == "start-exit")
            rc = 0;
        else
            rc = openMemory(file);
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
