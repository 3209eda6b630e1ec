// Arbitrary bytes as a data file: the reader may refuse them but never
// crash; a refused file leaves the database it was to fill as it was, and a
// file it takes can be written and read back. Read again by several threads
// taking one record at a time, and read in parts as a large file is (every
// collection a part of its own, the size limits lowered as the tests lower
// them), the file gives the same answer, the same message and, written
// again, the same bytes.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "datafile/DataFileRecords.h"
#include "datafile/TDM.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "TemporaryHome.h"

namespace {

// A scratch file inside the fuzzer's own temporary home (HOME is set first).
QString tempPath(const char* name)
{
    return QDir::home().filePath(QStringLiteral("fuzz_datafile_%1").arg(QLatin1String(name)));
}

bool writeFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void useThreads(int threads, int run)
{
    datafile::RecordThreads() = threads;
    datafile::RecordRun() = run;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A database that read the sort settings stores them when it goes: keep
    // that away from the real user's settings.
    // (Kept alive to the very end: the removal runs among the exit handlers.)
    static const std::string* home = [] {
        auto* h = new std::string(orma::test::makeTemporaryHome());
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*home, ec);
        });
        return h;
    }();
    static int argc = 1;
    static char name[] = "fuzz_datafile_load";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static const bool ready = [] {
        orma::MessageScript::setTestMode(true); // nobody could answer a message box here
        UstawieniaGlobalne::UkryjOknoWczytywania = true;
        return true;
    }();
    (void)ready;
    static const QString input = tempPath("in.kv");
    static const QString output = tempPath("out.kv");
    static const QString threadedOutput = tempPath("out_threads.kv");
    if (!writeFile(input, data, size))
        return 0;

    KVBaza baza;
    gBaza = &baza;
    baza.Nazwa = QStringLiteral("przed");
    baza.ID = 77;
    TDM& dm = DataModule();
    useThreads(1, 2048);
    orma::MessageScript::reset();
    const bool taken = dm.WczytajBaze(baza, input, true);
    const QString message = dm.LastError;
    const QStringList shown = orma::MessageScript::texts();

    KVBaza threaded;
    useThreads(3, 1);
    orma::MessageScript::reset();
    if (dm.WczytajBaze(threaded, input, true) != taken || dm.LastError != message ||
        orma::MessageScript::texts() != shown)
        std::abort();

    KVBaza inParts;
    inParts.Nazwa = QStringLiteral("przed");
    inParts.ID = 77;
    {
        const qsizetype from = TDM::CzesciOd;
        const size_t smallest = TDM::NajmniejszaCzesc;
        TDM::CzesciOd = 0;
        TDM::NajmniejszaCzesc = 1;
        orma::MessageScript::reset();
        const bool partsTaken = dm.WczytajBaze(inParts, input, true);
        TDM::CzesciOd = from;
        TDM::NajmniejszaCzesc = smallest;
        if (partsTaken != taken || dm.LastError != message || orma::MessageScript::texts() != shown)
            std::abort();
        if (!taken && (inParts.Nazwa != QStringLiteral("przed") || inParts.ID != 77 || inParts.Osoby.Count() != 0))
            std::abort();
    }

    if (!taken) {
        if (baza.Nazwa != QStringLiteral("przed") || baza.ID != 77 || baza.Osoby.Count() != 0 || baza.Wczytywanie)
            std::abort();
    } else {
        // Whatever was read can be written and read back.
        useThreads(1, 2048);
        if (!dm.ZapiszBaze(baza, output, false, false, false))
            std::abort();
        // A file without a GUID gets a new one at each load.
        threaded.GUID = baza.GUID;
        useThreads(3, 1);
        if (!dm.ZapiszBaze(threaded, threadedOutput, false, false, false) ||
            readFile(threadedOutput) != readFile(output))
            std::abort();
        inParts.GUID = baza.GUID;
        if (!dm.ZapiszBaze(inParts, threadedOutput, false, false, false) ||
            readFile(threadedOutput) != readFile(output))
            std::abort();
        KVBaza again;
        if (!dm.WczytajBaze(again, output, true) || again.Osoby.Count() != baza.Osoby.Count() ||
            again.Zwiazki.Count() != baza.Zwiazki.Count())
            std::abort();
    }
    gBaza = nullptr;
    orma::MessageScript::reset();
    return 0;
}
