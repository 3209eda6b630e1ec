/*
 * Makes a copy of an open family database and delivers it as a viewer package, as a data file with
 * its media, or as an upload to a portal. run() reads the copy back from a snapshot, prunes it
 * unless a full copy is wanted, handles the media and writes the data last, because copying media
 * changes the paths held in the records. Files meant for a folder are staged in one
 * AtomicBatchWriter and put in place by a single commit; the portal gets its files one at a time
 * and then the JSON that PortalJson builds. The steps share m_blad for an error that ends the job,
 * m_nieskopiowane for files left out and m_przerwano for a stop.
 */
#include "online/KvViewJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>
#include <QTemporaryDir>

#include <optional>
#include <unordered_map>

#include "datafile/KV_ColumnsSettings.h"
#include "datafile/KV_ListaOpisowOsoby.h"
#include "chart/TeksturyWbudowane.h"
#include "datafile/TDM.h"
#include "datafile/ZestawyFile.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/Utilities.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "model/TMiejsce.h"
#include "model/TZdjecie.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"
#include "model/ZestawParametrow.h"
#include "online/Http_manager.h"
#include "platform/AtomicBatchWriter.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/HttpsClient.h"
#include "program/ProgramFolders.h"

namespace orma::online {
namespace {

const QString kPortalPath = QStringLiteral("/rd.php");

// The eight list kinds whose column sets travel with the viewer, in order.
const char* const kListy[] = {"zdjecia",        "osoby",  "widoki",      "zwiazki",
                              "zdjeciagrupowe", "zrodla", "kartygrobow", "miejsca"};

QString dateTimeText(const QDateTime& t)
{
    // Used in file and folder names, so the time has a dash where a colon would be refused by some
    // file systems.
    return t.toString(QStringLiteral("yyyy-MM-dd hh-mm"));
}

// The path with a folder's separator at its end, "." and doubled
// separators folded, so "x/" and "x" name one folder.
QString folderPath(const QString& folder)
{
    return IncludeTrailingSlash(QDir::cleanPath(NormalizePath(folder)));
}

// A made name stays a plain name inside its folder.
bool insideFolder(const QString& folder, const QString& path)
{
    // Compares cleaned texts, so ".." is resolved first. For the folder "/x/", "/x/a.kv" passes,
    // "/x/b/a.kv" fails on the slash that remains, "/x/../a.kv" becomes "/a.kv" and fails on the
    // prefix, and the bare folder fails on its length.
    const QString f = folderPath(folder);
    const QString p = QDir::cleanPath(path);
    return p.startsWith(f) && !p.mid(f.size()).contains(QLatin1Char('/')) && p.size() > f.size();
}

// The key goes before the last extension: "/m/a.tar.gz" with the key "12" becomes
// "/m/a.tar_12.gz". A name without an extension gets the key at its end and no dot.
QString withKey(const QString& path, const QString& key)
{
    const QFileInfo fi(path);
    const QString ext = fi.suffix();
    const QString base = fi.path() + QLatin1Char('/') + fi.completeBaseName() + QLatin1Char('_') + key;
    return ext.isEmpty() ? base : base + QLatin1Char('.') + ext;
}

} // namespace

// Works on the lower-cased path throughout, so two spellings that differ in case alone lead to one
// name. NazwaMiniatury is given the whole path, folder included, and its text goes between the
// base name and the extension.
QString viewerFileName(const QString& path)
{
    const QString lower = path.toLower();
    const QFileInfo fi(lower);
    QString name = fi.completeBaseName() + QLatin1Char('_') + NazwaMiniatury(lower);
    if (!fi.suffix().isEmpty())
        name += QLatin1Char('.') + fi.suffix();
    return name;
}

// The position counts from 0 and is shown from 1: position 0, "Main", 12 persons and ID 7 give "1)
// Main {osób: 12 ID: 7}". A negative number of persons stands for an unknown one and shows as "?".
// Keep the first blank right after the bracket, since exportTargetName cuts a row at its first
// blank.
QString viewRowText(int pozycja, const QString& nazwa, int liczbaOsob, int id)
{
    const QString liczba = liczbaOsob < 0 ? QStringLiteral("?") : QString::number(liczbaOsob);
    return QStringLiteral("%1) %2 {osób: %3 ID: %4}").arg(pozycja + 1).arg(nazwa, liczba).arg(id);
}

QString exportTargetName(const QString& otwartyPlik, const ExportNameOptions& o, const QDateTime& teraz)
{
    QString suffix;
    // For a row "1) Main {osób: 12 ID: 7}" the blank is at index 2, and the text from there on,
    // blank included, becomes the suffix; the blank then parts it from the base name. A row
    // without a blank adds nothing.
    const int blank = o.wierszWidoku.indexOf(QLatin1Char(' '));
    const QString odWidoku = blank < 0 ? QString() : o.wierszWidoku.mid(blank);
    if (o.nazwaWidoku && o.ograniczenie == Ograniczenie::Widok)
        suffix = odWidoku;
    if (o.nazwaRodziny) {
        if (o.ograniczenie == Ograniczenie::Rodziny)
            suffix = o.rodziny;
        else if (o.ograniczenie == Ograniczenie::Widok)
            suffix = odWidoku;
    }
    if (o.data)
        suffix += QLatin1Char(' ') + dateTimeText(teraz);
    // Cleaned after the date is added and before the base name is joined, so the base name of the
    // open file stays untouched. With no option set the suffix is empty and "rod.kv" gives
    // "rod.kv" again, a clash that exportTarget looks for.
    suffix = CleanFileName(suffix, false);
    return QFileInfo(otwartyPlik).completeBaseName() + suffix + QStringLiteral(".kv");
}

// ---------------------------------------------------------------------------

KvViewJob::KvViewJob(KVBaza& otwarta, KvViewOptions opcje, Http_manager& http)
    : m_otwarta(otwarta),
      m_o(std::move(opcje)),
      m_http(http),
      m_batch(std::make_unique<AtomicBatchWriter>())
{
    // The time is settled once for the whole job, so the file name and the media folder carry the
    // same minute even if the work runs past it.
    if (!m_o.teraz.isValid())
        m_o.teraz = QDateTime::currentDateTime();
}

// Defaulted here, where AtomicBatchWriter is a complete type, as the unique_ptr needs that to
// delete it.
KvViewJob::~KvViewJob() = default;

// A latch: after the first true answer m_stop is not asked again and the job stays stopped, even
// if the callback would now say false. Without a callback the job runs to its end.
bool KvViewJob::stopped()
{
    if (!m_przerwano && m_stop && m_stop())
        m_przerwano = true;
    return m_przerwano;
}

void KvViewJob::status(const QString& tekst, int pozycja, int maksimum)
{
    if (m_status)
        m_status(tekst, pozycja, maksimum);
}

// There are two kinds of false. A source that cannot be opened is listed in m_nieskopiowane and
// leaves m_blad alone, so the caller may go on; a failed write sets m_blad, which ends the job.
// Callers therefore test m_blad after a false. The first error is kept, as later ones are often
// its consequences.
bool KvViewJob::stage(const QString& zrodlo, const QString& cel)
{
    QFile in(zrodlo);
    if (!QFileInfo(zrodlo).isFile() || !in.open(QIODevice::ReadOnly)) {
        m_nieskopiowane.append(zrodlo);
        return false;
    }
    const bool ok = m_batch->Write(
        cel, [&in](QIODevice& out, QString* error) { return AtomicBatchWriter::CopyStream(in, out, error); });
    if (!ok && m_blad.isEmpty())
        m_blad = m_batch->Error();
    return ok;
}

bool KvViewJob::stageBytes(const QString& cel, const QByteArray& bytes)
{
    const bool ok = m_batch->Write(cel, bytes);
    if (!ok && m_blad.isEmpty())
        m_blad = m_batch->Error();
    return ok;
}

QString KvViewJob::copyExportFile(const QString& klucz, const QString& zrodlo, const QString& proponowany)
{
    // Files are told apart by their SHA-256, read only when two sources
    // meet at one name: most names are taken once.
    auto digest = [this](const QString& path) {
        // Digests are cached by path, an empty one for an unreadable file too, so a source is read
        // for this at most once however often names clash.
        auto it = m_skroty.constFind(path);
        if (it == m_skroty.constEnd())
            it = m_skroty.insert(path, BackupApiFileSha256(path));
        return it.value();
    };
    // The proposed name, then "_" + key, then (a file of that name met
    // already) "_" + key + "_2" and so on: a copy never replaces another.
    QString cel = proponowany;
    // Two different files proposed as "a.jpg", the second with the key 9: the first keeps "a.jpg",
    // the second finds it taken and gets "a_9.jpg". If that is taken as well, the next attempts
    // are "a_9_2.jpg" and "a_9_3.jpg". Names are compared in lower case, since "A.jpg" and "a.jpg"
    // are one file on some file systems.
    for (int proba = 1;; ++proba) {
        const auto it = m_uzyte.constFind(cel.toLower());
        if (it == m_uzyte.constEnd())
            break;
        // The same source at its own name needs no digest. This is the usual case of several
        // records that point to one file.
        if (it.value() == zrodlo)
            return cel;
        const QString hash = digest(zrodlo);
        if (hash.isEmpty()) {
            m_nieskopiowane.append(zrodlo);
            return {};
        }
        // If the earlier source can no longer be read, its digest is empty and cannot equal the
        // non-empty hash, so the search moves on to another name.
        if (digest(it.value()) == hash)
            return cel; // the same content, copied already: the records share it
        cel = withKey(proponowany, proba == 1 ? klucz : klucz + QLatin1Char('_') + QString::number(proba));
    }
    if (!stage(zrodlo, cel))
        return {};
    // Recorded after staging has succeeded; recorded earlier, a failed copy would be handed to
    // later records as if it were there.
    m_uzyte.insert(cel.toLower(), zrodlo);
    return cel;
}

// ---------------------------------------------------------------------------
// The pipeline

KvViewResult KvViewJob::run()
{
    // r.ok is set to true in one place near the end. The returns before it leave it untouched and
    // give their reason in r.komunikat.
    KvViewResult r;
    const bool portal = m_o.mode == KvViewMode::Portal;
    // The login and every upload of the job go on one connection.
    const HttpsRun polaczenie(m_http.klient);
    if (!portal && (m_o.folder.trimmed().isEmpty() || !QFileInfo(m_o.folder).isDir())) {
        r.komunikat = QStringLiteral("Wskaż prawidłowy katalog!");
        return r;
    }
    // The login comes before the snapshot, so a refused account costs no work on the data. It also
    // fills m_token and m_accountItems, which the uploads need.
    if (portal) {
        if (!portalLogin(r.komunikat))
            return r;
        r.zalogowano = true;
    }

    // The portal has no target folder. The paths p and dane are still formed from the empty text,
    // but only branches for the other modes use them.
    const QString folder = portal ? QString() : folderPath(m_o.folder);
    const bool pakiet = m_o.mode == KvViewMode::Przegladarka;
    const QString p = folder + QStringLiteral("KVVIEW/");
    const QString dane = pakiet ? p + QStringLiteral("dane/") : folder;
    m_plik = m_o.otwartyPlik.isEmpty() ? m_otwarta.PlikDanych : m_o.otwartyPlik;
    m_monografie = m_o.folderMonografii;
    if (m_monografie.isEmpty() && !m_plik.isEmpty()) {
        const QFileInfo fi(m_plik);
        // The monographs lie beside the data file in a folder named after it: "/x/rod.kv" leads to
        // "/x/rod_monografie/". Without a data file and without a given folder there is nothing to
        // derive this from.
        m_monografie = fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral("_monografie/");
    }
    m_monografie = IncludeTrailingSlash(m_monografie);

    // The export's target, checked before anything is read.
    QString cel;
    QString folderMedia;
    if (!portal && !pakiet && !exportTarget(folder, cel, folderMedia, r.komunikat))
        return r;

    if (!portal)
        QDir().mkpath(dane);

    // The copy is read from a snapshot in a temporary file: the user's file
    // and unsaved flag stay as they were. The snapshot and the written data
    // file are throw-away files of this folder, not synced on their own: the
    // batch's commit makes the result durable, and a crash before it loses
    // only temporaries.
    QTemporaryDir tmp(TempFolder() + QStringLiteral("kvview-XXXXXX"));
    if (!tmp.isValid()) {
        r.komunikat = QStringLiteral("Nie można utworzyć folderu tymczasowego.");
        return r;
    }
    m_tmp = IncludeTrailingSlash(tmp.path());
    KVBaza kopia;
    if (!readSnapshot(kopia, r.komunikat))
        return r;
    if (stopped()) {
        r.przerwano = true;
        r.komunikat = QStringLiteral("Przerwano. Poprzednie pliki pozostały bez zmian.");
        return r;
    }

    // A full copy is not pruned, so the list of monographs that copyMonografie works from has to
    // be made here.
    if (m_o.mode == KvViewMode::PelnaKopia)
        monografiePelnejKopii(kopia);
    else
        prune(kopia);

    bool ok = true;
    if (pakiet) {
        ok = viewerPackage(kopia, folder, p, dane);
        r.cel = p;
    } else if (portal) {
        ok = uploadPortalData(kopia, r.komunikat);
    } else {
        // Media first: exportMedia writes the new paths into the records of the copy, and the data
        // file must be written with them. In the other order it would still name the old places.
        ok = exportMedia(kopia, cel, folderMedia);
        if (ok) {
            status(QStringLiteral("kopiowanie danych do nowego pliku ..."));
            ok = writeDatabase(kopia, cel);
        }
        r.cel = cel;
    }

    // Asked once more after the last step, so that a stop pressed during it still keeps the staged
    // files from being committed.
    if (stopped())
        ok = false;
    r.przerwano = m_przerwano;
    if (!ok) {
        failed(r, portal);
        return r;
    }
    if (!portal) {
        // Up to this point the files of an earlier run in the target folder have not been
        // replaced. If the commit fails, the removals below are skipped as well.
        if (!m_batch->Commit()) {
            r.komunikat = m_batch->Error();
            status(QStringLiteral("zakończono"));
            return r;
        }
        // Leftovers of an older package are deleted after the commit has succeeded; deleted
        // earlier, they would be missing from the old package if the new one failed.
        for (const QString& f : std::as_const(m_doUsuniecia))
            QFile::remove(f);
        if (pakiet) {
            // This is rwxr-xr-x. The files are staged by content, while the script and the viewer
            // it starts must both be executable.
            const auto exe = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                             QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                             QFileDevice::ExeOther;
            QFile::setPermissions(p + QStringLiteral("KVView"), exe);
            QFile::setPermissions(folder + QStringLiteral("start.sh"), exe);
        }
    }
    r.ok = true;
    r.nieskopiowane = m_nieskopiowane;
    // Files left out do not make the run a failure: r.ok is true and r.komunikat lists them, so
    // the message alone says nothing about success.
    if (!m_nieskopiowane.isEmpty())
        r.komunikat = QString(portal ? QStringLiteral("Nie wysłano plików (%1):\n%2")
                                     : QStringLiteral("Nie skopiowano plików (%1):\n%2"))
                          .arg(m_nieskopiowane.size())
                          .arg(m_nieskopiowane.join(QLatin1Char('\n')));
    else if (portal)
        r.komunikat = QStringLiteral("Operacja została wykonana pomyślnie!");
    status(QStringLiteral("zakończono"));
    return r;
}

// The export's target, checked before anything is read: never over the
// open data file itself; false with `komunikat` when it cannot be used.
bool KvViewJob::exportTarget(const QString& folder, QString& cel, QString& folderMedia, QString& komunikat)
{
    // The options are copied and then narrowed to the mode: the family name counts for EksportKv,
    // the view name for EksportWidoku, and a full copy can get just the date. Choices left over
    // from another mode thus have no effect on the name.
    ExportNameOptions n = m_o.nazwa;
    n.ograniczenie = m_o.mode == KvViewMode::EksportWidoku ? Ograniczenie::Widok : m_o.ograniczenie;
    n.rodziny = m_o.rodziny;
    n.wierszWidoku = m_o.wierszWidoku;
    if (m_o.mode != KvViewMode::EksportKv)
        n.nazwaRodziny = false;
    if (m_o.mode != KvViewMode::EksportWidoku)
        n.nazwaWidoku = false;
    // A database with no file yet still needs a base name for its export.
    const QString nazwaOtwartego = m_plik.isEmpty() ? QStringLiteral("dane.kv") : m_plik;
    cel = folder + exportTargetName(nazwaOtwartego, n, m_o.teraz);
    if (!insideFolder(folder, cel)) {
        komunikat = QStringLiteral("Nieprawidłowa nazwa pliku: %1").arg(cel);
        return false;
    }
    // The absolute paths catch the plain case; the canonical ones catch a symbolic link or another
    // spelling that leads to the open file. canonicalFilePath() is empty for a file that does not
    // exist, hence the test for existence first.
    if (!m_plik.isEmpty() &&
        (QFileInfo(cel).absoluteFilePath() == QFileInfo(m_plik).absoluteFilePath() ||
         (QFileInfo::exists(cel) && QFileInfo(cel).canonicalFilePath() == QFileInfo(m_plik).canonicalFilePath()))) {
        komunikat = QStringLiteral("Eksport zastąpiłby otwarty plik danych. Wybierz inny folder lub "
                                   "zaznacz dodanie nazwy albo daty do nazwy pliku.");
        return false;
    }
    folderMedia = QStringLiteral("multimedia");
    if (m_o.folderMultimediowZData)
        folderMedia += QLatin1Char(' ') + dateTimeText(m_o.teraz);
    return true;
}

// The copy, read from a snapshot of the open database written into the
// job's temporary folder; false with `komunikat` when either step fails.
bool KvViewJob::readSnapshot(KVBaza& kopia, QString& komunikat)
{
    // Because the copy is read back from a file, it has its own records. Pruning and the change of
    // media paths can therefore alter it while the open database, which the user may be editing,
    // keeps its own.
    status(QStringLiteral("zapisywanie zmian do pliku ..."));
    const QString migawka = m_tmp + QStringLiteral("kopia.kv");
    TDM dm;
    QString blad;
    if (!dm.ZapiszKopieRobocza(m_otwarta, migawka, &blad)) {
        komunikat = blad;
        return false;
    }
    status(QStringLiteral("wczytywanie kopii danych ..."));
    if (!dm.WczytajBaze(kopia, migawka, true, &blad)) {
        komunikat = blad;
        return false;
    }
    return true;
}

// The viewer package: the viewer's files in `p`, the media and the data
// file in `dane`, the start script in `folder`.
bool KvViewJob::viewerPackage(KVBaza& kopia, const QString& folder, const QString& p, const QString& dane)
{
    status(QStringLiteral("kopiowanie plików przeglądarki ..."));
    // The steps are chained by ok, so after a failure or a stop the later ones do not run. The
    // data file follows viewerMedia, whose new paths it has to contain.
    bool ok = viewerFiles(p) && !stopped();
    ok = ok && viewerMedia(kopia, dane);
    if (ok) {
        status(QStringLiteral("kopiowanie danych do nowego pliku ..."));
        ok = writeDatabase(kopia, dane + QStringLiteral("dane.xml"));
    }
    return ok && stageBytes(folder + QStringLiteral("start.sh"), viewerStartScript());
}

// A run that did not end well: nothing of it is put in place, and the
// message and the status line say why.
void KvViewJob::failed(KvViewResult& r, bool portal)
{
    m_batch->Discard();
    // A stop takes precedence over a message already set, since a request broken off by the user
    // also reports an error of its own. m_blad fills in for steps that return no text.
    if (r.przerwano)
        r.komunikat = portal ? QStringLiteral("Przerwano. Dane w serwisie nie zostały zaktualizowane.")
                             : QStringLiteral("Przerwano. Poprzednie pliki pozostały bez zmian.");
    else if (r.komunikat.isEmpty())
        r.komunikat = m_blad;
    // The status line keeps what went wrong rather than a plain end.
    const QString pierwszy = r.komunikat.section(QLatin1Char('\n'), 0, 0);
    status(r.przerwano ? QStringLiteral("przerwano") : pierwszy.isEmpty() ? QStringLiteral("błąd") : pierwszy);
}

void KvViewJob::prune(KVBaza& kopia)
{
    // The clamp keeps both derived numbers in range: a profile of 2 reads number 32 and falls back
    // on preset 12, while a profile of 7 is taken as 3 and gives 33 and 13.
    const int k = std::clamp(m_o.profil, 0, 3);
    if (!loadFiltrDanych(m_profil, FiltrDanychProfilName(30 + k))) {
        // The kind never adjusted: its preset is what the user sees of it in
        // the display-scope dialog as well.
        applyFiltrPreset(m_profil, k + 10, true);
        if (m_o.profilWyswietlania)
            applyFiltrPreset(*m_o.profilWyswietlania, k + 10, true);
    }
    m_profil.Profil = k;
    const Ograniczenie ogr = m_o.mode == KvViewMode::EksportWidoku ? Ograniczenie::Widok : m_o.ograniczenie;
    // Families and a view exclude each other, so setting one clears the other, which the loaded
    // profile might still hold. For another kind of restriction both stay as the profile has them.
    if (ogr == Ograniczenie::Rodziny) {
        m_profil.ListaRodzin = m_o.rodziny;
        m_profil.IdWidoku = 0;
    } else if (ogr == Ograniczenie::Widok) {
        m_profil.ListaRodzin.clear();
        m_profil.IdWidoku = m_o.idWidoku;
    }
    status(QStringLiteral("usuwanie danych zgodnie z filtrem ..."));
    // The mode is set for the pruning alone and goes back to 1 afterwards, because m_profil lives
    // on and is handed to portalJson in a portal run.
    m_profil.TrybKopii = m_o.mode == KvViewMode::Portal ? 100 : 1;
    PruneByFiltrDanych(kopia, m_profil, false, m_otwarta, m_o.zakresWidoku);
    m_profil.TrybKopii = 1;
}

void KvViewJob::monografiePelnejKopii(KVBaza& kopia)
{
    kopia.MonografieEksportu.clear();
    // An id is taken when the open database reports a monograph for it and the file is there, so
    // 17 needs "17.rvf" in m_monografie. Persons, unions, views, history entries and places share
    // the one list, since their files share one folder and one way of naming.
    auto consider = [&](int id) {
        if (m_otwarta.HasMonografia(id) &&
            QFileInfo::exists(m_monografie + QString::number(id) + QStringLiteral(".rvf")))
            kopia.MonografieEksportu.append(id);
    };
    for (const auto& o : kopia.Osoby)
        consider(o->Id);
    for (const auto& z : kopia.Zwiazki)
        consider(z->ID);
    for (const auto& w : kopia.Widoki)
        consider(w->ID);
    for (int id : kopia.Historia)
        consider(id);
    for (const auto& m : kopia.Miejsca)
        consider(m->ID);
}

bool KvViewJob::writeDatabase(KVBaza& kopia, const QString& cel)
{
    // The data file is written whole into the job's temporary folder first
    // and staged from there with the other files.
    TDM dm;
    QString blad;
    const QString plik = m_tmp + QStringLiteral("wynik.kv");
    if (!dm.ZapiszKopieRobocza(kopia, plik, &blad)) {
        m_blad = blad;
        return false;
    }
    if (!stage(plik, cel)) {
        // stage() reports an unreadable source just by listing it. For the data file that would
        // leave the job failing without a reason, so a message is made here.
        if (m_blad.isEmpty())
            m_blad = QStringLiteral("%1: nie można zapisać").arg(cel);
        return false;
    }
    return true;
}

bool KvViewJob::copyMonografie(const KVBaza& kopia, const QString& doFolderu)
{
    // A sorted copy of the list: the files go in order of their ids, while the database passed as
    // const keeps its own order.
    IdList ids = kopia.MonografieEksportu;
    std::sort(ids.begin(), ids.end());
    status(QStringLiteral("kopiowanie monografii..."), 0, static_cast<int>(ids.size()));
    if (!ids.isEmpty())
        QDir().mkpath(doFolderu);
    int n = 0;
    for (int id : ids) {
        const QString name = QString::number(id) + QStringLiteral(".rvf");
        const QString src = m_monografie + name;
        // A missing monograph is passed over and an unreadable one is listed by stage(); a failed
        // write, recognised by m_blad, ends the job.
        if (QFileInfo::exists(src) && !stage(src, doFolderu + name) && !m_blad.isEmpty())
            return false;
        status(QStringLiteral("kopiowanie monografii..."), ++n, static_cast<int>(ids.size()));
        if (stopped())
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Viewer package

bool KvViewJob::viewerFiles(const QString& p)
{
    for (const char* f : {"dane", "dane/pliki", "RaportySzablony", "HTMLSzablony", "Ramki", "korvex", "Ramki/male",
                          "Ramki/duze", "columns", "Filtry"})
        QDir().mkpath(p + QLatin1String(f));
    const QString prog = m_o.folderProgramu.isEmpty() ? ProgramFolder() : IncludeTrailingSlash(m_o.folderProgramu);
    // Optional files: a missing one is not copied, as the program runs without it.
    auto optional = [&](const QString& rel) {
        const QString src = prog + rel;
        if (QFileInfo(src).isFile())
            stage(src, p + rel);
    };
    for (const char* f : {"r_naglowek_rodz.htm", "r_widok.htm", "r_widok_html.htm", "no_photo.png", "z2.png", "m2.png",
                          "locked.png", "k2.png", "n2.png", "arrow.png", "invisible.png", "r_lista_osob.htm",
                          "r_pokrewienstwo.htm", "szablon_raport.htm", "strzalka.gif", "zamknij.bmp"})
        optional(QStringLiteral("RaportySzablony/") + QLatin1String(f));
    for (const char* f : {"szablonzdjecia.html", "znakzwiazku.png", "znakzgonu.gif", "tree.png"})
        optional(QStringLiteral("HTMLSzablony/") + QLatin1String(f));
    // Eighteen names come out of this, three formats in two languages with three numbers, from
    // "korvex_1_pl.pdf" to "korvex_3_en.rtf".
    for (const char* ext : {"pdf", "doc", "rtf"})
        for (const char* lang : {"pl", "en"})
            for (int i = 1; i <= 3; ++i)
                optional(QStringLiteral("korvex/korvex_%1_%2.%3").arg(i).arg(QLatin1String(lang), QLatin1String(ext)));
    for (const char* f : {"kv.pdf", "zestaw_predefiniowany.xml", "emptyfile.jpg", "raportListaSzablon.ini",
                          "ormadesk_en.txt", "ormadesk_en.qm"})
        optional(QLatin1String(f));

    // Position i here belongs to kListy[i], and viewerIni pairs them by index. A name is therefore
    // added even when the list's own file is missing; skipping it would shift the later names to
    // the wrong lists. The current size plus one is the kind to ask for: an empty list asks for
    // kind 1.
    QStringList kolumny;
    const QString folderKolumn =
        m_o.folderKolumn.isEmpty() ? Foldery().ColumnSetFolder : IncludeTrailingSlash(m_o.folderKolumn);
    for (const char* lista : kListy) {
        const QString name = QLatin1String(lista) +
                             (m_o.jezykAngielski ? QStringLiteral("_Kolumny_en.ini") : QStringLiteral("_Kolumny.ini"));
        if (m_o.kopiujKolumny) {
            if (QFileInfo(folderKolumn + name).isFile())
                stage(folderKolumn + name, p + QStringLiteral("columns/") + name);
            // The set chosen for the list (kinds 1 to 8 in this order).
            kolumny.append(ProgramColumnsSettings().GetColumn(kolumny.size() + 1).Nazwa);
        } else if (QFileInfo::exists(p + QStringLiteral("columns/") + name)) {
            // Only noted here. The file belongs to the package already in the folder, which has to
            // stay whole until the new one is committed.
            m_doUsuniecia.append(p + QStringLiteral("columns/") + name);
        }
    }
    const QString folderFiltrow =
        m_o.folderFiltrow.isEmpty() ? Foldery().FilterFolder : IncludeTrailingSlash(m_o.folderFiltrow);
    for (const char* f : {"f_osoby.ini", "f_zwiazki.ini", "f_multimedia.ini"}) {
        const QString name = QLatin1String(f);
        if (m_o.kopiujFiltry) {
            if (QFileInfo(folderFiltrow + name).isFile())
                stage(folderFiltrow + name, p + QStringLiteral("Filtry/") + name);
        } else if (QFileInfo::exists(p + QStringLiteral("Filtry/") + name)) {
            m_doUsuniecia.append(p + QStringLiteral("Filtry/") + name);
        }
    }
    // The start page: a removed choice deletes an older package's page.
    const QString start = p + QStringLiteral("strona_start.rvf");
    if (!m_o.stronaStartowa.isEmpty() && QFileInfo(m_o.stronaStartowa).isFile())
        stage(m_o.stronaStartowa, start);
    else if (QFileInfo::exists(start))
        m_doUsuniecia.append(start);

    // The parameter sets as the program holds them now, and the pictures
    // of their own that the viewer reads beside them.
    if (!viewerParameterSets(p + QStringLiteral("dane/")))
        return false;

    // The program itself: without it there is no package.
    const QString program = m_o.plikProgramu.isEmpty() ? QCoreApplication::applicationFilePath() : m_o.plikProgramu;
    // Unlike the optional files above, a program that cannot be read ends the job. stage() sets no
    // message in that case, so one is made here.
    if (!stage(program, p + QStringLiteral("KVView"))) {
        if (m_blad.isEmpty())
            m_blad = QStringLiteral("Nie można skopiować programu: %1").arg(program);
        return false;
    }

    const QString ini = p + QStringLiteral("kvview.ini");
    QFile old(ini);
    QByteArray starszy;
    // A first package has no older file; the empty text then adds no keys to the new one.
    if (old.open(QIODevice::ReadOnly))
        starszy = old.readAll();
    return stageBytes(ini, viewerIni(starszy, m_o, m_o.kopiujKolumny ? kolumny : QStringList()));
}

bool KvViewJob::viewerParameterSets(const QString& dane)
{
    const QString plik = m_tmp + QStringLiteral("zestawy.xml");
    QString blad;
    // Written to the temporary folder first, then staged like the other files, so an older
    // zestawy.xml is not touched before the commit. blad holds the reason when the writing fails,
    // m_blad when the staging does.
    if (!ZapiszZestawyProgramu(plik, &blad) || !stage(plik, dane + QStringLiteral("zestawy.xml"))) {
        if (m_blad.isEmpty())
            m_blad = blad.isEmpty() ? QStringLiteral("%1: nie można zapisać").arg(dane + QStringLiteral("zestawy.xml"))
                                    : blad;
        return false;
    }
    const QString folder =
        m_o.folderZestawow.isEmpty() ? Foldery().ParameterSetFolder : IncludeTrailingSlash(m_o.folderZestawow);
    // Several sets may share a picture. Lower-cased names are remembered, so it is staged once,
    // also when the sets spell it differently.
    QSet<QString> skopiowane;
    for (const ZestawParametrow* z : std::as_const(ListaZestawowParametrow)) {
        const QString nazwa = z ? ObrazWlasnyZestawu(*z) : QString();
        if (nazwa.isEmpty() || skopiowane.contains(nazwa.toLower()))
            continue;
        skopiowane.insert(nazwa.toLower());
        // A missing picture is listed as not copied; the set still shows
        // its colours.
        if (!stage(folder + nazwa, dane + nazwa) && !m_blad.isEmpty())
            return false;
    }
    return true;
}

// Gives the name of a picture that must travel with the sets, or an empty text when none is
// needed: the texture is off or unnamed, is built in, or is found by ZnajdzTeksture. The trimmed
// name is returned, and viewerParameterSets uses it for both the source and the copy.
QString ObrazWlasnyZestawu(const ZestawParametrow& zestaw)
{
    const QString nazwa = zestaw.NazwaTekstury.trimmed();
    if (!zestaw.Tekstura || nazwa.isEmpty() || NazwyTeksturWbudowanych().contains(nazwa, Qt::CaseInsensitive) ||
        !ZnajdzTeksture(nazwa).isEmpty())
        return {};
    // Only a plain file name: the copy lands beside zestawy.xml, never
    // elsewhere.
    if (nazwa == QLatin1String(".") || nazwa == QLatin1String("..") || nazwa.contains(QLatin1Char('/')) ||
        nazwa.contains(QLatin1Char('\\')) || nazwa.contains(QLatin1Char(':')))
        return {};
    return nazwa;
}

bool KvViewJob::viewerMedia(KVBaza& kopia, const QString& dane)
{
    const QString pliki = dane + QStringLiteral("pliki/");
    // The records get a path relative to KVVIEW/, while the copying uses the full one: a file
    // stored as KVVIEW/dane/pliki/a.jpg is named "dane/pliki/a.jpg" in the data. This lets the
    // package be moved to another folder.
    const QString prefix = QStringLiteral("dane/pliki/");
    QHash<QString, bool> staged;
    // One file at its one name, however many records name it.
    auto copy = [&](const QString& src) -> QString {
        if (src.isEmpty() || !QFileInfo(src).isFile()) {
            // Text with "://" is a web address, which cannot be copied but is not missing either,
            // so it is not reported.
            if (!src.isEmpty() && !src.contains(QStringLiteral("://")))
                m_nieskopiowane.append(src);
            return {};
        }
        const QString name = viewerFileName(src);
        if (!staged.contains(name)) {
            if (!stage(src, pliki + name))
                return {};
            staged.insert(name, true);
        }
        return prefix + name;
    };
    const int no = kopia.GetOdwolanieCount();
    const QString t1 = QStringLiteral("kopiowanie plików multimedialnych : odwołania do źródeł ...");
    for (int i = 0; i < no; ++i) {
        TZrodloOdwolanie* o = kopia.GetOdwolanieItem(i);
        for (int n = 1; n <= 2; ++n) {
            const QString src = o->GetPlik(n, false);
            if (src.isEmpty())
                continue;
            const QString c = copy(src);
            // When nothing was copied the record keeps its old path, so the reference itself is
            // not lost.
            if (!c.isEmpty())
                o->SetPlik(n, c);
        }
        status(t1, i + 1, no);
        // m_blad is tested instead of the result of copy(), because an empty result may just mean
        // a missing file, and that does not end the job.
        if (!m_blad.isEmpty() || stopped())
            return false;
    }
    const int nz = kopia.GetZdjecieCount(false);
    const QString t2 = QStringLiteral("kopiowanie plików multimedialnych : zdjęcia ...");
    for (int i = 0; i < nz; ++i) {
        TZdjecie* z = kopia.GetZdjecieItem(i, false);
        if (z->Typ != TZdjecie::TypStronaWWW) {
            const QString c = copy(z->GetFilePath(false));
            if (!c.isEmpty())
                z->Plik = c;
        }
        status(t2, i + 1, nz);
        if (!m_blad.isEmpty() || stopped())
            return false;
    }
    const int ng = kopia.GetZdjecieGrupoweCount(false);
    const QString t3 = QStringLiteral("kopiowanie plików multimedialnych : zdjęcia grupowe...");
    for (int i = 0; i < ng; ++i) {
        ZG_Zdjecie* g = kopia.GetZdjecieGrupoweItem(i, false);
        const QString c = copy(g->GetPlik(false));
        if (!c.isEmpty())
            g->SetPlik(c);
        status(t3, i + 1, ng);
        if (!m_blad.isEmpty() || stopped())
            return false;
    }
    const bool ok = copyMonografie(kopia, dane + QStringLiteral("dane_monografie/"));
    status(QString());
    return ok;
}

// The keys written by the program go in first, then the older file adds those it alone has. An
// older "Autor" under [Etykiety] is dropped in favour of the current one, while an unknown key in
// that section is put after it. Section and key names are compared without regard to case.
QByteArray viewerIni(const QByteArray& starszy, const KvViewOptions& o, const QStringList& kolumny)
{
    using namespace UstawieniaGlobalne;
    // Sections in the order of their first key; keys in the order written.
    struct Section
    {
        QString name;
        QList<QPair<QString, QString>> keys;
    };
    QList<Section> sections;
    // Replaces the value in place if the key exists, so the key keeps its position; otherwise the
    // key goes to the end of its section, or a new section is opened at the end.
    auto set = [&sections](const QString& sekcja, const QString& klucz, const QString& wartosc) {
        for (Section& s : sections)
            if (s.name.compare(sekcja, Qt::CaseInsensitive) == 0) {
                for (auto& kv : s.keys)
                    if (kv.first.compare(klucz, Qt::CaseInsensitive) == 0) {
                        kv.second = wartosc;
                        return;
                    }
                s.keys.append({klucz, wartosc});
                return;
            }
        sections.append({sekcja, {{klucz, wartosc}}});
    };
    auto b = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    auto n = [](int v) { return QString::number(v); };
    const QString U = QStringLiteral("Ustawienia");
    set(QStringLiteral("Widok"), QStringLiteral("Modul"), QStringLiteral("0"));
    set(U, QStringLiteral("LiczbaGrupa"), n(LiczbaGrupa));
    set(U, QStringLiteral("DomyslnaSzerokoscRamekOsob"), n(DomyslnaSzerokoscRamekOsob));
    set(U, QStringLiteral("gDomyslnaSzerokoscRamekOsobNag"), n(gDomyslnaSzerokoscRamekOsobNag));
    set(U, QStringLiteral("gDomyslnaSzerokoscRamekOsobWiersz"), n(gDomyslnaSzerokoscRamekOsobWiersz));
    set(U, QStringLiteral("gDomyslnaSzerokoscRamekOpisZwiazkuWiersz"), n(gDomyslnaSzerokoscRamekOpisZwiazkuWiersz));
    set(U, QStringLiteral("DomyslnaSzerokoscRamekOsobZdjecia"), n(DomyslnaSzerokoscRamekOsobZdjecia));
    set(QStringLiteral("Etykiety"), QStringLiteral("RaportNaglowek"), RaportNaglowek);
    set(QStringLiteral("Etykiety"), QStringLiteral("RaportStopka"), RaportStopka);
    set(QStringLiteral("Etykiety"), QStringLiteral("Autor"), Autor);
    set(U, QStringLiteral("MaksymalnaSzerokoscMiniaturek"), MaksymalnaSzerokoscMiniaturek);
    set(U, QStringLiteral("RozdzielczoscZdjecRaporty"), n(RozdzielczoscZdjecRaporty));
    set(U, QStringLiteral("AddIDToList"), b(AddIDToList));
    set(U, QStringLiteral("ShowUserIDZamiastSystemID"), b(ShowUserIDZamiastSystemID));
    set(U, QStringLiteral("gDolaczOznaczenieDzieciRodzenstwa"), b(gDolaczOznaczenieDzieciRodzenstwa));
    set(QStringLiteral("Kalendarz"), QStringLiteral("gCheckBoxZwiazkiTejSamejPlciDozwolone"),
        b(gCheckBoxZwiazkiTejSamejPlciDozwolone));
    set(QStringLiteral("Kalendarz"), QStringLiteral("CheckBoxTylkoZWlaczonaOpcja"), b(false));
    set(U, QStringLiteral("gCheckBoxPokazOknoMax"), b(o.pokazOknoMax));
    set(U, QStringLiteral("gKVVIewFormularzIdOsoba"), n(o.idOsobyFormularza));
    // The bound of 8 is the length of kListy, and a longer list of names would read past it. An
    // empty list writes no [Kolumny] keys here.
    for (int i = 0; i < kolumny.size() && i < 8; ++i)
        set(QStringLiteral("Kolumny"), QLatin1String(kListy[i]) + QStringLiteral("_Kolumny"), kolumny[i]);

    // Keys of the older file that are not written now stay, after ours.
    QString sekcja;
    for (const QByteArray& raw : starszy.split('\n')) {
        // Trimming also removes the carriage return of a file with Windows line ends, which would
        // otherwise become part of the value.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sekcja = line.mid(1, line.size() - 2);
            continue;
        }
        // The split is at the first "=", so a value may contain more of them. Lines before the
        // first section, without "=" or with nothing before it are not carried over.
        const int eq = line.indexOf(QLatin1Char('='));
        if (sekcja.isEmpty() || eq <= 0)
            continue;
        const QString klucz = line.left(eq);
        // Looked up in the list as it stands now, including keys already carried over, so when the
        // older file repeats an unknown key its first value wins.
        bool known = false;
        for (const Section& s : std::as_const(sections))
            if (s.name.compare(sekcja, Qt::CaseInsensitive) == 0)
                for (const auto& kv : s.keys)
                    known = known || kv.first.compare(klucz, Qt::CaseInsensitive) == 0;
        if (!known)
            set(sekcja, klucz, line.mid(eq + 1));
    }
    QByteArray out;
    for (const Section& s : std::as_const(sections)) {
        out += '[' + s.name.toUtf8() + "]\n";
        // A line break inside a value, such as a report header of two lines, would end it and
        // start a false key, so it is written as a blank.
        for (const auto& kv : s.keys)
            out += kv.first.toUtf8() + '=' + QString(kv.second).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8() +
                   '\n';
        out += '\n';
    }
    return out;
}

QByteArray viewerStartScript()
{
    // The script changes to its own folder first, so the relative KVVIEW path holds wherever it is
    // started from. If ldd reports missing libraries it names them on the error output and ends
    // with 1; if ldd itself is absent the list is empty and the viewer is tried anyway. exec
    // replaces the shell, so the caller sees the viewer's own exit code.
    return QByteArrayLiteral(
        "#!/bin/sh\n"
        "# Starts the read-only viewer of the family data beside this script.\n"
        "cd \"$(dirname \"$0\")\" || exit 1\n"
        "missing=$(ldd KVVIEW/KVView 2>/dev/null | grep 'not found')\n"
        "if [ -n \"$missing\" ]; then\n"
        "  echo \"Brakuje bibliotek potrzebnych przeglądarce:\" >&2\n"
        "  echo \"$missing\" >&2\n"
        "  echo \"Zainstaluj pakiety: sudo apt-get install libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 "
        "libqt6svg6 libqt6printsupport6 libqt6webenginewidgets6 libqt6pdf6 qt6-qpa-plugins "
        "qt6-image-formats-plugins libpugixml1v5 libqpdf29 libssl3 libarchive13 libgvc6\" >&2\n"
        "  exit 1\n"
        "fi\n"
        "exec KVVIEW/KVView \"$@\"\n");
}

// ---------------------------------------------------------------------------
// Export and full copy

bool KvViewJob::exportMedia(KVBaza& kopia, const QString& cel, const QString& m)
{
    // The target names the other places: "/x/rod.kv" with m as "multimedia" puts media under
    // "/x/multimedia/" and monographs under "/x/rod_monografie/".
    const QFileInfo fi(cel);
    const QString b = IncludeTrailingSlash(fi.path());
    const QString media = b + m + QLatin1Char('/');
    for (const char* f : {"zdjecia", "inne", "zdjeciagrupowe", "zrodla"})
        QDir().mkpath(media + QLatin1String(f));
    // Copies one file into a subfolder under its own name and returns where it went;
    // copyExportFile changes the name on a clash. An empty result tells the loops below to leave
    // the record's path as it is.
    auto file = [&](const QString& klucz, const QString& src, const QString& sub) -> QString {
        if (src.isEmpty() || !QFileInfo(src).isFile()) {
            if (!src.isEmpty() && !src.contains(QStringLiteral("://")))
                m_nieskopiowane.append(src);
            return {};
        }
        const QString proposed = media + sub + QLatin1Char('/') + QFileInfo(src).fileName();
        if (!insideFolder(media + sub, proposed))
            return {};
        return copyExportFile(klucz, src, proposed);
    };
    const int no = kopia.GetOdwolanieCount();
    for (int i = 0; i < no; ++i) {
        TZrodloOdwolanie* o = kopia.GetOdwolanieItem(i);
        for (int n = 1; n <= 2; ++n) {
            // A source reference has two files, so the slot is part of the key: the files of
            // reference 12 use "12_1" and "12_2" if their names clash with others.
            const QString c = file(QString::number(o->ID) + QLatin1Char('_') + QString::number(n), o->GetPlik(n, false),
                                   QStringLiteral("zrodla"));
            if (!c.isEmpty())
                o->SetPlik(n, c);
        }
        status(QStringLiteral("kopiowanie plików multimedialnych : odowłania do żródeł ..."), i + 1, no);
        if (!m_blad.isEmpty() || stopped())
            return false;
    }
    const int nz = kopia.GetZdjecieCount(false);
    for (int i = 0; i < nz; ++i) {
        TZdjecie* z = kopia.GetZdjecieItem(i, false);
        // A web page record holds an address and has no file to copy.
        if (z->Typ != TZdjecie::TypStronaWWW) {
            const QString c = file(QString::number(z->ID), z->GetFilePath(false),
                                   z->Typ == TZdjecie::TypZdjecie ? QStringLiteral("zdjecia") : QStringLiteral("inne"));
            if (!c.isEmpty())
                z->Plik = c;
        }
        status(QStringLiteral("kopiowanie plików multimedialnych : zdjęcia ..."), i + 1, nz);
        if (!m_blad.isEmpty() || stopped())
            return false;
    }
    const int ng = kopia.GetZdjecieGrupoweCount(false);
    for (int i = 0; i < ng; ++i) {
        ZG_Zdjecie* g = kopia.GetZdjecieGrupoweItem(i, false);
        const QString c = file(QString::number(g->ID), g->GetPlik(false), QStringLiteral("zdjeciagrupowe"));
        if (!c.isEmpty())
            g->SetPlik(c);
        status(QStringLiteral("kopiowanie plików multimedialnych : zdjęcia grupowe..."), i + 1, ng);
        if (!m_blad.isEmpty() || stopped())
            return false;
    }
    const bool ok = copyMonografie(kopia, b + fi.completeBaseName() + QStringLiteral("_monografie/"));
    status(QString());
    return ok;
}

// ---------------------------------------------------------------------------
// Portal

bool KvViewJob::portalLogin(QString& komunikat)
{
    UTILStrStrList pola;
    pola.Add(QStringLiteral("action"), QStringLiteral("login"));
    pola.Add(QStringLiteral("folder"), m_o.konto);
    pola.Add(QStringLiteral("username"), m_o.uzytkownik);
    pola.Add(QStringLiteral("password"), m_o.haslo);
    // WyslijFormularz appends to the list it is given, so entries of an earlier login must be
    // cleared first.
    m_accountItems.clear();
    m_token = m_http.WyslijFormularz(m_o.portalHost, kPortalPath, pola, &m_accountItems,
                                     QStringLiteral("account.items"), false);
    // The token is the sign of success: it is empty without a reply, on a reply other than 200 and
    // when the service sends none. The service's message is shown when there is one.
    if (m_token.isEmpty()) {
        komunikat =
            m_http.OstatniKomunikat.isEmpty() ? QStringLiteral("Błąd połączenia z serwerem!") : m_http.OstatniKomunikat;
        status(QStringLiteral("Logowanie: ") + komunikat);
        return false;
    }
    status(QStringLiteral("Logowanie: Użytkownik został zalogowany."));
    return true;
}

// Returns the digest of the file as the sign of success, or an empty text with the reason in
// komunikat. The digest is also the name under which the file is sent, so the portal knows it by
// content and not by its local path.
QString KvViewJob::uploadFileToPortal(bool plikDanych, const QString& plik, const QString& nazwa, QString& komunikat)
{
    const QString hash = m_http.HashPliku(plik);
    if (hash.isEmpty()) {
        komunikat = QStringLiteral("Nie można odczytać pliku: %1").arg(plik);
        return {};
    }
    // A file whose digest was listed at the login is there already and is not sent again. The data
    // file skips this test and is sent on every run.
    if (!plikDanych && m_accountItems.contains(hash))
        return hash;
    UTILStrStrList pola;
    pola.Add(QStringLiteral("action"), plikDanych ? QStringLiteral("adddatabase") : QStringLiteral("addfile"));
    pola.Add(QStringLiteral("folder"), m_o.konto);
    pola.Add(QStringLiteral("username"), m_o.uzytkownik);
    pola.Add(QStringLiteral("token"), m_token);
    pola.Add(QStringLiteral("filehash"), hash);
    m_http.WyslijPlik(m_o.portalHost, kPortalPath, pola, plik, hash);
    // Anything but "OK" is a failure, including the "ERROR" that Http_manager sets itself when no
    // reply comes or the file cannot be read.
    if (m_http.OstatniStatus == QLatin1String("OK"))
        return hash;
    const QString kto = nazwa.isEmpty() ? plik : nazwa;
    komunikat = QStringLiteral("Plik [") + kto + QStringLiteral("] Status: ") + m_http.OstatniKomunikat;
    status(komunikat);
    return {};
}

// Pictures go first, then group pictures, and the data last. The JSON refers to pictures by their
// digest, so the files are there before the data that names them, and a failure on the way means
// the new data is not sent.
bool KvViewJob::uploadPortalData(KVBaza& kopia, QString& komunikat)
{
    // A stop ends the file that is going, not only the next one.
    struct Przerwanie
    {
        Http_manager& http;
        std::function<bool()> poprzednie;
        // Runs on every return from this method. The callback set below holds a pointer to this
        // job, while the Http_manager belongs to the caller and outlives it; left in place, it
        // could be called after the job is gone.
        ~Przerwanie() { http.przerwij = std::move(poprzednie); }
    } przerwanie{m_http, m_http.przerwij};
    m_http.przerwij = [this] { return stopped(); };
    const int nz = kopia.GetZdjecieCount(false);
    const QString t1 = QStringLiteral("kopiowanie plików multimedialnych : zdjęcia ...");
    status(t1, 0, nz);
    for (int i = 0; i < nz; ++i) {
        TZdjecie* z = kopia.GetZdjecieItem(i, false);
        const QString f = z->GetFilePath(false);
        // A file missing on this computer is listed and the run goes on; an upload that fails ends
        // the run. Web page records send nothing.
        if (z->Typ != TZdjecie::TypStronaWWW && !f.isEmpty() && !QFileInfo(f).isFile())
            m_nieskopiowane.append(f);
        else if (z->Typ != TZdjecie::TypStronaWWW && !f.isEmpty() &&
                 uploadFileToPortal(false, f, QString(), komunikat).isEmpty())
            return false;
        status(t1, i + 1, nz);
        if (stopped())
            return false;
    }
    const int ng = kopia.GetZdjecieGrupoweCount(false);
    const QString t2 = QStringLiteral("kopiowanie plików multimedialnych : zdjęcia grupowe...");
    status(t2, 0, ng);
    for (int i = 0; i < ng; ++i) {
        const QString f = kopia.GetZdjecieGrupoweItem(i, false)->GetPlik(false);
        if (!f.isEmpty() && !QFileInfo(f).isFile())
            m_nieskopiowane.append(f);
        else if (!f.isEmpty() && uploadFileToPortal(false, f, QString(), komunikat).isEmpty())
            return false;
        status(t2, i + 1, ng);
        if (stopped())
            return false;
    }
    const QString folder =
        IncludeTrailingSlash(m_o.folderDokumentow.isEmpty() ? Foldery().ConfigFolder : m_o.folderDokumentow) +
        QStringLiteral("RD/");
    QDir().mkpath(folder);
    // The data has to be on disk before it is sent, since uploadFileToPortal takes the digest and
    // the content from a file. The file stays in the RD folder afterwards.
    const QString plik = folder + QStringLiteral("baza.json");
    QString blad;
    if (!WriteFileAtomically(plik, portalJson(kopia, m_profil), &blad)) {
        komunikat = blad;
        return false;
    }
    return !uploadFileToPortal(true, plik, QStringLiteral("baza danych"), komunikat).isEmpty();
}

// ---------------------------------------------------------------------------
// baza.json

namespace {

// Members in the order given, each value escaped as QJsonValue would.
class OrderedJson
{
public:
    // comma() runs before the new level is added, so the container counts as one member of its
    // parent. The caller must close it with the matching bracket, as that is not checked.
    void begin(char c)
    {
        comma();
        m_out += c;
        m_first.append(true);
    }
    // The parent's flag needs no change here: begin() has already marked it as having a member.
    void end(char c)
    {
        m_out += c;
        m_first.removeLast();
    }
    void key(const char* k)
    {
        comma();
        appendString(QByteArrayView(k));
        m_out += ':';
        m_afterKey = true;
    }
    void value(const QJsonValue& v)
    {
        comma();
        // Whole numbers go out as digits. For 2.5 toInteger() gives its default of 0, the
        // comparison fails and scalar() writes the number.
        if (v.isString())
            appendText(v.toString());
        else if (v.isBool())
            m_out += v.toBool() ? "true" : "false";
        else if (v.isDouble() && v.toDouble() == double(v.toInteger()))
            m_out += QByteArray::number(v.toInteger());
        else
            m_out += scalar(v);
    }
    // The values most of the file is made of, written as the above would
    // write them without a QJsonValue made for each.
    void value(const QString& v)
    {
        comma();
        appendText(v);
    }
    void value(int v)
    {
        comma();
        m_out += QByteArray::number(v);
    }
    // Takes the types that have no overload of their own below. For a QString, an int or a bool
    // C++ prefers the plain overload to the template when both match equally well.
    template <class T>
    void member(const char* k, const T& v)
    {
        key(k);
        value(QJsonValue(v));
    }
    void member(const char* k, const QString& v)
    {
        key(k);
        value(v);
    }
    void member(const char* k, int v)
    {
        key(k);
        value(v);
    }
    void member(const char* k, bool v)
    {
        key(k);
        comma();
        // Written out here because value(v) would turn the bool into an int, the closest overload,
        // and write 1 in place of true.
        m_out += v ? "true" : "false";
    }
    // A value already written as JSON, in its place among the members.
    void raw(const QByteArray& json)
    {
        // The text goes in unescaped and unchecked, so it must be one complete JSON value. comma()
        // makes it count as a member like the others.
        comma();
        m_out += json;
    }
    // Moves the buffer out, so the writer is finished after this call.
    QByteArray take() { return std::move(m_out); }

private:
    // Decides what separates two values. For {"a":1,"b":2}: "{" adds a level marked as first, the
    // key "a" clears the mark without a comma, its value sees m_afterKey and writes nothing, and
    // the key "b" finds the mark cleared and writes the comma. Everything that writes a key or a
    // value must pass through here once.
    void comma()
    {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (!m_first.isEmpty()) {
            if (!m_first.last())
                m_out += ',';
            m_first.last() = false;
        }
    }
    // A string as JSON writes it: the quote, the backslash and the control
    // characters escaped, everything else as its UTF-8 bytes. Most of the
    // file is strings, and a document per string cost more than the rest.
    void appendString(QByteArrayView utf8)
    {
        m_out += '"';
        // Runs of characters that need no escape go in whole.
        const char* run = utf8.data();
        const char* const stop = run + utf8.size();
        for (const char* p = run; p != stop; ++p) {
            // Unsigned matters: the bytes of a UTF-8 letter are 0x80 and above, which as signed
            // chars would be negative and be taken for control characters.
            const auto c = static_cast<unsigned char>(*p);
            if (c >= 0x20 && c != '"' && c != '\\')
                continue;
            // Writes the run collected so far and starts the next one after the escaped character:
            // for ab"c, first ab, then the escaped quote, and the c after the loop.
            m_out.append(run, p - run);
            run = p + 1;
            switch (c) {
            case '"':
                m_out += "\\\"";
                break;
            case '\\':
                m_out += "\\\\";
                break;
            case '\b':
                m_out += "\\b";
                break;
            case '\f':
                m_out += "\\f";
                break;
            case '\n':
                m_out += "\\n";
                break;
            case '\r':
                m_out += "\\r";
                break;
            case '\t':
                m_out += "\\t";
                break;
            default:
                static const char hex[] = "0123456789abcdef";
                m_out += "\\u00";
                m_out += hex[c >> 4];
                m_out += hex[c & 0xf];
            }
        }
        m_out.append(run, stop - run);
        m_out += '"';
    }
    // The same from the UTF-16 text straight, without a UTF-8 copy made
    // first; a text holding a surrogate goes through toUtf8(), whose
    // handling of an unpaired one the file keeps.
    void appendText(const QString& text)
    {
        const char16_t* const begin = reinterpret_cast<const char16_t*>(text.utf16());
        const char16_t* const end = begin + text.size();
        // A surrogate needs its partner to form one character of four bytes, which the loop below
        // does not do. One such unit sends the whole text the other way before anything has been
        // written.
        for (const char16_t* p = begin; p != end; ++p)
            if (*p >= 0xd800 && *p <= 0xdfff)
                return appendString(QByteArrayView(text.toUtf8()));
        // At most six bytes per character (a control character's \u00XX).
        m_scratch.resize(2 + 6 * text.size());
        char* out = m_scratch.data();
        *out++ = '"';
        for (const char16_t* p = begin; p != end; ++p) {
            const char16_t c = *p;
            // The three UTF-8 lengths needed without surrogates. "ż" is 0x17C, so it takes two
            // bytes: 0xC0 | 5 = 0xC5 and 0x80 | 0x3C = 0xBC. From 0x800 on it takes three: "€",
            // 0x20AC, gives E2 82 AC.
            if (c >= 0x800) {
                *out++ = char(0xe0 | (c >> 12));
                *out++ = char(0x80 | ((c >> 6) & 0x3f));
                *out++ = char(0x80 | (c & 0x3f));
            } else if (c >= 0x80) {
                *out++ = char(0xc0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3f));
            } else if (c >= 0x20 && c != '"' && c != '\\') {
                *out++ = char(c);
            } else {
                const char* escape = nullptr;
                // Must match the escapes in appendString, as a text goes one way or the other
                // depending on whether it holds a surrogate.
                switch (c) {
                case '"':
                    escape = "\\\"";
                    break;
                case '\\':
                    escape = "\\\\";
                    break;
                case '\b':
                    escape = "\\b";
                    break;
                case '\f':
                    escape = "\\f";
                    break;
                case '\n':
                    escape = "\\n";
                    break;
                case '\r':
                    escape = "\\r";
                    break;
                case '\t':
                    escape = "\\t";
                    break;
                default:
                    break;
                }
                if (escape) {
                    *out++ = escape[0];
                    *out++ = escape[1];
                } else {
                    static const char hex[] = "0123456789abcdef";
                    for (const char h : {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xf]})
                        *out++ = h;
                }
            }
        }
        *out++ = '"';
        // Only the part that was filled is taken; the buffer was sized for the worst case and the
        // rest of it holds no text.
        m_out.append(m_scratch.constData(), out - m_scratch.constData());
    }
    static QByteArray scalar(const QJsonValue& v)
    {
        // QJsonDocument takes an array or an object at its top and no bare value, so the value is
        // put in an array and the brackets are cut off: [2.5] becomes 2.5.
        QByteArray a = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
        return a.mid(1, a.size() - 2);
    }
    QByteArray m_out;
    // Kept between calls so that writing a text need not allocate a new buffer.
    QByteArray m_scratch;
    // One entry for each open object or array, true until its first member is written.
    QList<bool> m_first;
    // True between a key and its value, so that no comma comes after the colon.
    bool m_afterKey = false;
};

} // namespace

namespace {

// The portal's JSON of the pruned copy, part by part. A person is named under
// each parent, partner and sibling, and a union's children under each parent
// and each child: the names, the union each person is a child of, the
// pictures by id and the children's lists are found once.
class PortalJson
{
public:
    // Keeps references to the copy and the profile, and the maps below hold plain pointers to the
    // copy's records. Both arguments must outlive the object, and records must not be removed
    // meanwhile.
    PortalJson(KVBaza& kopia, const FiltrDanych& profil)
        : m_kopia(kopia),
          m_profil(profil),
          m_opis(ListaOpisowOsoby().GetOpis(profil.RodzajOpisu))
    {
        m_nazwy.reserve(kopia.GetOsobaCount(false));
        // The first union in list order, adopted children too.
        m_rodzinaDziecka.reserve(kopia.GetOsobaCount(false));
        for (const auto& z : kopia.Zwiazki)
            for (const auto& d : z->Dzieci)
                if (!m_rodzinaDziecka.contains(d->IdOsoby))
                    m_rodzinaDziecka.insert(d->IdOsoby, z.get());
        m_zdjecia.reserve(kopia.GetZdjecieCount(false));
        for (const auto& z : kopia.Zdjecia)
            m_zdjecia.insert(z->ID, z.get());
    }

    QByteArray write()
    {
        m_j.begin('{');
        m_j.member("Version", 1);
        // The pictures are written before the desktop, because their number is needed for its
        // tile.
        const int zdjec = pictures();
        desktop(zdjec);
        m_j.key("PersonsList");
        m_j.begin('[');
        for (const auto& op : m_kopia.Osoby)
            person(*op);
        m_j.end(']');
        m_j.end('}');
        return m_j.take();
    }

private:
    // Whether the copy holds the id, and the name ("N.N." for an id it does
    // not hold).
    struct Nazwa
    {
        bool jest = false;
        QString tekst;
    };

    // Looks a name up once and keeps it, also for ids the copy does not hold. The returned
    // reference stays valid while more names are added, since std::unordered_map does not move its
    // elements when it grows; parents() relies on this, holding the father's name while it asks
    // for the mother's.
    const Nazwa& osoba(int id)
    {
        auto it = m_nazwy.find(id);
        if (it == m_nazwy.end()) {
            TDaneOsoby* o = m_kopia.FindOsoba(id);
            it = m_nazwy.emplace(id, Nazwa{o != nullptr, o ? o->GetDisplayName(m_opis) : QStringLiteral("N.N.")}).first;
        }
        return it->second;
    }

    // The children of a union that the copy holds (a child the profile left
    // out is not listed), in the union's order; written once, its bytes
    // reused.
    void dzieci(const TRodzina& r)
    {
        auto it = m_listyDzieci.find(&r);
        if (it == m_listyDzieci.end()) {
            // A separate writer, so the list stands on its own and can be reused; raw() adds the
            // comma its place calls for. For two parents and four children the same bytes can
            // serve six times, under both parents and as the siblings of each child.
            OrderedJson lista;
            lista.begin('[');
            for (const auto& d : r.Dzieci) {
                const int id = d->IdOsoby;
                const Nazwa& dziecko = osoba(id);
                if (!dziecko.jest)
                    continue;
                lista.begin('{');
                lista.member("ID", id);
                lista.member("Opis", dziecko.tekst);
                lista.end('}');
            }
            lista.end(']');
            it = m_listyDzieci.emplace(&r, lista.take()).first;
        }
        m_j.raw(it->second);
    }

    // The pictures (of the multimedia, only the pictures); their number.
    int pictures()
    {
        OrderedJson& j = m_j;
        j.key("PicturesList");
        j.begin('[');
        int zdjec = 0;
        for (const auto& z : m_kopia.Zdjecia) {
            // Documents and web addresses are passed over before the count, so the number returned
            // equals the entries written.
            if (z->Typ != TZdjecie::TypZdjecie)
                continue;
            ++zdjec;
            j.begin('{');
            j.member("ID", z->ID);
            j.member("Hash", z->Hash);
            j.member("Name", z->Nazwa);
            j.member("Desctiption", z->Opis);
            j.end('}');
        }
        j.end(']');
        return zdjec;
    }

    // The portal's desktop: the persons' and the pictures' tiles.
    void desktop(int zdjec)
    {
        OrderedJson& j = m_j;
        j.key("PulpitItems");
        j.begin('[');
        j.begin('{');
        j.member("ID", QStringLiteral("osoby"));
        j.member("Name", QStringLiteral("Osoby"));
        j.member("Desctiption", QStringLiteral("Lista osób"));
        j.member("Count", m_kopia.GetOsobaCount(false));
        j.end('}');
        j.begin('{');
        j.member("ID", QStringLiteral("zdjecia"));
        j.member("Name", QStringLiteral("Zdjęcia"));
        j.member("Desctiption", QStringLiteral("Lista zdjęć"));
        j.member("Count", zdjec);
        j.end('}');
        j.end(']');
    }

    void person(TDaneOsoby& o)
    {
        m_j.begin('{');
        personData(o);
        // The families come from the pruned copy: what the profile left out
        // does not reach the portal.
        parents(o);
        families(o);
        if (m_profil.Multimedia > 0)
            multimedia(o);
        attributes(o);
        m_j.end('}');
    }

    // The id, sex, notes, picture, names, birth and death.
    void personData(TDaneOsoby& o)
    {
        OrderedJson& j = m_j;
        // Written as a string, while the ids in the lists of children and unions are numbers:
        // person 12 has "12" here and 12 there.
        j.member("ID", QString::number(o.Id));
        j.member("Sex", o.Plec);
        if (m_profil.OsobaNotatki != 0)
            j.member("Notatki", o.Notatki);
        QString picture;
        // The person's default picture is used if the copy holds it and it has a digest; an id not
        // found gives a null pointer. Otherwise an avatar is chosen by sex, and with a value other
        // than 0, 1 or 2 the Picture member is left out.
        if (TZdjecie* z = m_zdjecia.value(o.IdZdjecieDomyslne); z && !z->Hash.isEmpty())
            picture = z->Hash;
        else if (o.Plec == 0)
            picture = QStringLiteral("avatarfemale");
        else if (o.Plec == 1)
            picture = QStringLiteral("avatarmale");
        else if (o.Plec == 2)
            picture = QStringLiteral("avatarunknown");
        if (!picture.isEmpty())
            j.member("Picture", picture);
        j.key("Name");
        j.begin('{');
        j.member("Imię", o.GetImiona());
        j.member("Nazwisko", o.Nazwisko);
        j.member("Rodowe", o.Rodowe);
        j.end('}');
        j.key("Birth");
        j.begin('{');
        j.member("Data", o.Dataur.ToDisplayText());
        j.member("Miejsce", o.Miejsceur);
        j.end('}');
        j.key("Death");
        j.begin('{');
        j.member("Status", o.Zmarla);
        j.member("Data zgonu", o.Datazg.ToDisplayText());
        j.member("Miejsce zgonu", o.Miejscezg);
        j.member("Data pochówku", o.Datapoc.ToDisplayText());
        j.member("Miejsce pochówku", o.Miejscepochowku());
        j.end('}');
    }

    // The parents and the siblings.
    void parents(const TDaneOsoby& o)
    {
        OrderedJson& j = m_j;
        // Null for someone who is no child of any union in the copy; the Parents and Siblings
        // members are then left out altogether.
        TRodzina* r = m_rodzinaDziecka.value(o.Id);
        if (!r || m_profil.Rodzice == 0)
            return;
        const Nazwa& ojciec = osoba(r->Maz);
        const Nazwa& matka = osoba(r->Zona);
        // A parent the copy does not hold gets -1 and the name "N.N.". With father 12 kept and
        // mother 15 left out, FID is 12, MID is -1 and Matka is "N.N.".
        const int fid = ojciec.jest ? int(r->Maz) : -1;
        const int mid = matka.jest ? int(r->Zona) : -1;
        j.key("Parents");
        j.begin('{');
        j.member("FID", fid);
        j.member("MID", mid);
        j.member("Ojciec", ojciec.tekst);
        j.member("Matka", matka.tekst);
        j.member("Opis", QStringLiteral("Opis związku"));
        j.end('}');
        // One child means no siblings. The list written is that of the whole union, so the person
        // is in it too.
        if (m_profil.Rodzenstwo != 0 && r->GetDzieckoCount() > 1) {
            j.key("Siblings");
            dzieci(*r);
        }
    }

    // The unions with their spouse and children.
    void families(const TDaneOsoby& o)
    {
        OrderedJson& j = m_j;
        if (o.Zwiazki.isEmpty() || m_profil.Zwiazki == 0)
            return;
        j.key("Families");
        j.begin('[');
        for (int idZ : o.Zwiazki) {
            TRodzina* z = m_kopia.FindZwiazek(idZ);
            // The person may still name a union that the copy does not hold; it is left out
            // instead of being written empty.
            if (!z)
                continue;
            // The other side of the union: for the husband the wife, otherwise the husband.
            const int partner = int(z->Maz) == o.Id ? int(z->Zona) : int(z->Maz);
            const Nazwa& wspolmalzonek = osoba(partner);
            const int spouse = wspolmalzonek.jest ? partner : -1;
            j.begin('{');
            j.member("ID", z->ID);
            j.member("Spouse", spouse);
            j.member("DaneWsp", wspolmalzonek.tekst);
            j.member("Opis", QStringLiteral("Opis związku"));
            j.key("Childern");
            // The member is written in both cases; a profile without children gives an empty
            // array, not a missing key.
            if (m_profil.Dzieci != 0) {
                dzieci(*z);
            } else {
                j.begin('[');
                j.end(']');
            }
            j.end('}');
        }
        j.end(']');
    }

    // The person's multimedia by kind: pictures, documents, web addresses.
    void multimedia(const TDaneOsoby& o)
    {
        OrderedJson& j = m_j;
        QList<int> pictures, documents, urls;
        for (int idZ : o.Zdjecia) {
            const TZdjecie* z = m_zdjecia.value(idZ);
            // Ids of multimedia that the copy does not hold are dropped, so the lists name no
            // record that was pruned.
            if (!z)
                continue;
            if (z->Typ == TZdjecie::TypZdjecie)
                pictures.append(idZ);
            else if (z->Typ == TZdjecie::TypStronaWWW)
                urls.append(idZ);
            else
                documents.append(idZ);
        }
        // The three arrays are written even when empty. The lists are held by pointer to spare
        // copying them into the pairs.
        for (const auto& [k, a] :
             {std::pair{"Pictures", &pictures}, std::pair{"Documents", &documents}, std::pair{"Url", &urls}}) {
            j.key(k);
            j.begin('[');
            for (const int v : std::as_const(*a))
                j.value(v);
            j.end(']');
        }
    }

    // The profile's attributes that hold a value (the notes field aside).
    void attributes(TDaneOsoby& o)
    {
        OrderedJson& j = m_j;
        // Collected before anything is written, because the Attributes member is left out when no
        // attribute has a value.
        QList<QPair<QString, QString>> atrybuty;
        for (int id : m_profil.KodAtrybutow) {
            if (id == 80)
                continue;
            const QString text = TDaneOsoby::GetFieldText(&o, id, false, false);
            // A lone "-" counts as no value, the same as an empty text.
            if (text.isEmpty() || text == QLatin1String("-"))
                continue;
            atrybuty.append({TDaneOsoby::GetFieldName(id, true, &o), text});
        }
        if (atrybuty.isEmpty())
            return;
        j.key("Attributes");
        j.begin('{');
        for (const auto& a : std::as_const(atrybuty)) {
            // The temporary from toUtf8() lives until the end of this statement, and key() has
            // copied the bytes by then.
            j.key(a.first.toUtf8().constData());
            j.value(a.second);
        }
        j.end('}');
    }

    KVBaza& m_kopia;
    const FiltrDanych& m_profil;
    const KV_OpisOsoby m_opis;
    // Must stay a map whose elements keep their address, because osoba() hands out references into
    // it.
    std::unordered_map<int, Nazwa> m_nazwy;
    QHash<int, TRodzina*> m_rodzinaDziecka;
    QHash<int, TZdjecie*> m_zdjecia;
    std::unordered_map<const TRodzina*, QByteArray> m_listyDzieci;
    OrderedJson m_j;
};

} // namespace

QByteArray portalJson(KVBaza& kopia, const FiltrDanych& profil)
{
    // A new object for each call, since its lookups fit one copy and its writer is used up by
    // write().
    return PortalJson(kopia, profil).write();
}

} // namespace orma::online
