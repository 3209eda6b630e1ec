/*
 * Turns photographs into the numbered banner files of the start page. UtworzBaneryPulpitu collects
 * and shuffles the photo ids, and UtworzBanery walks them, scales each picture through a temporary
 * file and hands the bytes to one batch that is committed at the end.
 */
#include "dashboard/BaneryPulpitu.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <random>

#include "dashboard/StronaPulpitu.h"
#include "foundation/Globals.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "model/TZdjecie.h"
#include "platform/AtomicBatchWriter.h"
#include "program/ProgramFolders.h"

namespace orma::pulpit {

namespace {

constexpr int LiczbaBanerow = 5;
constexpr int SzerokoscBanera = 250;
constexpr int WysokoscBanera = 300;

QString plikBanera(int n)
{
    return FolderStronyPulpitu() + QStringLiteral("baner%1.bmp").arg(n);
}

// The bytes of the banner of the photograph, or nothing when its picture
// cannot be read.
QByteArray banerZdjecia(const TZdjecie& z, const QString& folder)
{
    const QString tymczasowy =
        UtworzMiniature(z.GetFilePath(false), QString(), folder, SzerokoscBanera, WysokoscBanera, true);
    if (tymczasowy.isEmpty())
        return {};
    // The miniature exists only as a file, so it is read back and then removed, whether or not the
    // reading worked. It is closed first because Windows does not delete an open file.
    QFile f(tymczasowy);
    QByteArray bajty;
    if (f.open(QIODevice::ReadOnly))
        bajty = f.readAll();
    f.close();
    QFile::remove(tymczasowy);
    return bajty;
}

} // namespace

int UtworzBanery(const KVBaza& baza, const QList<int>& ids)
{
    const QString folder = FolderStronyPulpitu();
    UtworzFolder(folder);
    AtomicBatchWriter zapis;
    int zrobione = 0;
    // Shared by both loops, so no list position is used twice. With ids 7, 8, 9 and 8 unreadable,
    // banner 1 comes from 7, banner 2 from 9, and banners 3 to 5 are deleted.
    qsizetype pozycja = 0;
    for (int n = 1; n <= LiczbaBanerow && pozycja < ids.size(); ++n) {
        while (pozycja < ids.size()) {
            const TZdjecie* z = baza.FindZdjecie(ids[pozycja++]);
            if (!z || z->Typ != TZdjecie::TypZdjecie)
                continue;
            const QByteArray bajty = banerZdjecia(*z, folder);
            if (bajty.isEmpty())
                continue;
            if (!zapis.Write(plikBanera(n), bajty))
                return 0;
            ++zrobione;
            break;
        }
    }
    if (!zapis.Commit())
        return 0;
    // Only after the commit, so a failed write does not cost the old banners.
    for (int n = zrobione + 1; n <= LiczbaBanerow; ++n)
        QFile::remove(plikBanera(n));
    return zrobione;
}

int UtworzBaneryPulpitu(const KVBaza& baza, const std::function<void(QList<int>&)>& tasuj)
{
    if (WersjaPrzegladarki() || gTrybPrzypomnien)
        return 0;
    QList<int> ids;
    const int n = baza.GetZdjecieCount(false);
    for (int i = 0; i < n; ++i)
        if (const TZdjecie* z = baza.GetZdjecieItem(i, false); z && z->Typ == TZdjecie::TypZdjecie)
            ids.append(z->ID);
    if (tasuj) {
        tasuj(ids);
    } else {
        std::mt19937 los(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::shuffle(ids.begin(), ids.end(), los);
    }
    return UtworzBanery(baza, ids);
}

} // namespace orma::pulpit
