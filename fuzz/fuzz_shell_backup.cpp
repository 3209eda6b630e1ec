// Arbitrary bytes as a backup copy (a cabinet archive): the reader may refuse
// them but never crash, never writes outside the folder it makes below the
// temporary root, leaves nothing there when it refuses, and takes only one
// file of a plain name within the size limit.

#include "FuzzSupport.h"

#include <QDir>
#include <QFileInfo>

#include "shell/BackupArchive.h"

using orma::fuzz::check;

namespace {

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const orma::fuzz::Process& process = orma::fuzz::Process::get();
    static const QString archive = process.path(QStringLiteral("kopia.cab"));
    static const QString temp = process.path(QStringLiteral("Temp"));
    check(orma::fuzz::writeFile(archive, orma::fuzz::bytesOf(data, size)));
    static const QStringList around = [&] {
        QDir().mkpath(temp);
        return entries(process.home());
    }();

    constexpr qint64 limit = 64 * 1024;
    const BackupExtraction r = RozpakujKopie(archive, temp, limit);
    if (r.ok) {
        const QFileInfo file(r.file);
        check(r.folder.startsWith(temp + QLatin1Char('/')));
        check(QFileInfo(file.absolutePath()).canonicalFilePath() == QFileInfo(r.folder).canonicalFilePath());
        check(JestProstaNazwaPliku(file.fileName()));
        check(file.isFile() && file.size() <= limit);
        check(entries(r.folder) == QStringList{file.fileName()});
        check(QDir(r.folder).removeRecursively());
    }
    // Nothing left in the temporary root, nothing new beside it.
    check(entries(temp).isEmpty());
    check(entries(process.home()) == around);
    return 0;
}
