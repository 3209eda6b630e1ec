/*
 * Lists the files that records refer to, then either points the records at files found elsewhere
 * or copies the files and writes a new data file. SetTryb picks the mode, and Baza turns it into
 * the database that the other methods work on. OdswiezListe builds the rows, Szukaj fills in their
 * folders in relink mode, and Zastosuj carries the result into the records through
 * ustawNowaSciezke. In import mode Wczytaj must have loaded a copy first, since without one there
 * are no rows and Zastosuj does nothing to the files. The long loops report through krok, whose
 * callback can set the stop flag they share.
 */
#include "media/MediaRelink.h"

#include "datafile/TDM.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TZdarzenie.h"
#include "platform/FileWalk.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orma::media {

namespace {

// "/foto/a.jpg" gives "/foto". A path with no slash and a file directly under "/" both give an
// empty string.
QString folderOf(const QString& path)
{
    const QString p = NormalizePath(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QString() : p.left(slash);
}

// Three letters are compared after trimming and upper-casing, so "http", "https" and "ftp"
// addresses match in any letter case.
bool webPath(const QString& resolved)
{
    const QString u = resolved.trimmed().toUpper();
    return u.startsWith(QLatin1String("HTT")) || u.startsWith(QLatin1String("FTP"));
}

// Every regular file of the folder tree goes, the data file itself never;
// the emptied subfolders go after.
void deleteAllFiles(const QString& folder)
{
    const QString root = IncludeTrailingSlash(NormalizePath(folder));
    // An empty path, the file system root or something that is not a folder ends the call before
    // anything is deleted.
    if (root.isEmpty() || root == QLatin1String("/") || !QFileInfo(root).isDir())
        return;
    // Canonical paths are compared so that the data file is recognised even when it is reached
    // through a link or a differently written path.
    const QString dataFile = QFileInfo(NormalizePath(gDataFilePath)).canonicalFilePath();
    FileWalk walk;
    walk.fileFound = [&dataFile](const QFileInfo& f) {
        if (f.canonicalFilePath() != dataFile)
            QFile::remove(f.absoluteFilePath());
    };
    walk.Walk(root, QStringLiteral("*"), true);
    RemoveSubfolders(root);
}

QString monographFolderOf(const QString& dataFile)
{
    const QString path = NormalizePath(dataFile);
    const QFileInfo f(path);
    if (path.isEmpty())
        return QString();
    // Only the last suffix is dropped: "/d/rod.2.dat" gives "/d/rod.2_monografie/".
    return f.absolutePath() + QLatin1Char('/') + f.completeBaseName() + QStringLiteral("_monografie/");
}

} // namespace

MediaRelink::MediaRelink(KVBaza* baza)
    : m_baza(baza)
{
}

MediaRelink::~MediaRelink() = default;

KVBaza* MediaRelink::Baza() const
{
    // Import mode never falls back to the program's database: with no copy loaded the result is
    // null, which callers have to check.
    if (m_tryb == 1)
        return m_kopia.get();
    return m_baza ? m_baza : gBaza;
}

void MediaRelink::SetTryb(const QString& plik, int tryb)
{
    m_tryb = tryb;
    Zmieniono = false;
    m_plik = tryb == 1 && QFileInfo(NormalizePath(plik)).isFile() ? plik : QString();
    DzielPliki = UstawieniaGlobalne::WersjaMobilnaDzielPliki;
    ZachowajStrukture = UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow;
    // A target set beforehand is kept; the current data file is only the default.
    if (PlikDocelowy.isEmpty())
        PlikDocelowy = gDataFilePath;
}

bool MediaRelink::Wczytaj(const QString& plik)
{
    // The old copy is dropped before the read and the new one is handed over only on success, so
    // after a failed load Baza() is null and the refresh below leaves an empty list.
    m_kopia.reset();
    m_plik = plik;
    auto kopia = std::make_unique<KVBaza>();
    TDM modul;
    QString blad;
    const bool ok = !plik.isEmpty() && modul.WczytajBaze(*kopia, NormalizePath(plik), true, &blad);
    // The loading window the read leaves open belongs to this load alone.
    orma::closeLoadProgress();
    // The loader shows nothing: a file that cannot be read is named here, as
    // the main window names the file it cannot open.
    if (!ok && !plik.isEmpty())
        orma::showError(GetTekst(7) + plik + QStringLiteral("\n\n") + blad);
    if (ok)
        m_kopia = std::move(kopia);
    OdswiezListe();
    return ok;
}

void MediaRelink::dodaj(int kind, int id, const QString& caption, const QString& resolved, int typ)
{
    // The path is split so that folder, "/" and file name put together give it back, which the
    // import relies on to find its source.
    const QString path = NormalizePath(resolved);
    RelinkRow w;
    w.kind = kind;
    w.id = id;
    w.caption = caption;
    w.fileName = FileNameOf(path);
    w.folder = folderOf(path);
    w.typ = typ;
    m_wiersze.append(w);
}

void MediaRelink::OdswiezListe()
{
    m_wiersze.clear();
    m_znalezione = 0;
    KVBaza* b = Baza();
    if (!b)
        return;
    const bool import = m_tryb == 1;
    // Import takes every file named, because all of them have to be copied; relink takes just
    // those missing from disk.
    const auto brak = [import](const QString& resolved) { return import || !FileExistsEx(resolved); };

    if (import) {
        const QString folder = monographFolderOf(m_plik);
        // Monographs are found by file name, the record's id plus ".rvf", as in "17.rvf". The row
        // carries -1 because no record field holds the path.
        const auto monografia = [&](int id) {
            const QString name = QString::number(id) + QStringLiteral(".rvf");
            if (!folder.isEmpty() && QFileInfo(folder + name).isFile())
                dodaj(RelinkRow::Monografia, -1, GetTekst(294), folder + name);
        };
        for (const auto& o : b->Osoby)
            monografia(o->Id);
        for (const auto& z : b->Zwiazki)
            monografia(z->ID);
        for (const auto& w : b->Widoki)
            monografia(w->ID);
        for (int id : b->Historia)
            monografia(id);
        for (const auto& m : b->Miejsca)
            monografia(m->ID);
    }
    for (const auto& z : b->Zdjecia) {
        // Type 4 is a web page, which has no file to find or copy.
        if (z->Typ == 4)
            continue;
        // Cleared before the tests below, so a path left from an earlier run goes even when the
        // record gets no row.
        z->NowaSciezka.clear();
        const QString sciezka = z->GetFilePath(false);
        if (!sciezka.trimmed().isEmpty() && brak(sciezka))
            dodaj(RelinkRow::Multimedium, z->ID, TZdjecie::GetTypName(z->Typ, false), sciezka, z->Typ);
    }
    for (const auto& zg : b->ZdjeciaGrupowe) {
        zg->NowyPlik.clear();
        const QString sciezka = zg->GetPlik(false);
        if (!sciezka.trimmed().isEmpty() && brak(sciezka))
            dodaj(RelinkRow::ZdjecieGrupowe, zg->ID, GetTekst(350), sciezka);
    }
    for (const auto& o : b->Odwolania) {
        // A citation has two scan slots and can give two rows with the same id; the row's kind
        // tells them apart.
        for (int numer : {1, 2}) {
            const QString sciezka = o->GetPlik(numer, false);
            if (sciezka.trimmed().isEmpty() || webPath(sciezka))
                continue;
            (numer == 1 ? o->NowaSciezka1 : o->NowaSciezka2).clear();
            if (brak(sciezka))
                dodaj(numer == 1 ? RelinkRow::Skan1 : RelinkRow::Skan2, o->ID, GetTekst(349), sciezka);
        }
    }
}

QString MediaRelink::Podsumowanie() const
{
    return QCoreApplication::translate("TFormZdjeciaAktualizujLacza", "Liczba pozycji: ") +
           QString::number(m_wiersze.size());
}

bool MediaRelink::krok(const QString& linia)
{
    // The callback may let Stop() run, so the flag is read after it, not before.
    if (postep)
        postep(linia);
    return !m_stop;
}

bool MediaRelink::Szukaj(const QString& folder)
{
    const QString korzen = NormalizePath(folder.trimmed());
    if (korzen.isEmpty()) {
        orma::showMessage(GetTekst(27));
        return false;
    }
    if (!QFileInfo(korzen).isDir()) {
        orma::showMessage(GetTekst(28));
        return false;
    }
    if (m_wiersze.isEmpty()) {
        orma::showMessage(QCoreApplication::translate(
            "TFormZdjeciaAktualizujLacza", "Brak plików do wyszukiwania. Lista brakujących plików jest pusta!"));
        return false;
    }
    m_stop = false;
    // Upper-case file name → the file found; the first file met keeps the name.
    QHash<QString, QFileInfo> indeks;
    FileWalk walk;
    // The result of krok is not used here; the walk is stopped from entryDone.
    walk.folderEntered = [this](const QString& f) { krok(QDir::toNativeSeparators(f)); };
    walk.fileFound = [&indeks](const QFileInfo& f) {
        const QString klucz = f.fileName().toUpper();
        if (!indeks.contains(klucz))
            indeks.insert(klucz, f);
    };
    walk.entryDone = [this, &walk] {
        if (postep)
            postep(QString());
        if (m_stop)
            walk.RequestStop();
    };
    walk.Walk(korzen, QStringLiteral("*"), true);
    const int n = static_cast<int>(m_wiersze.size());
    for (int i = 0; i < n && !m_stop; ++i) {
        RelinkRow& w = m_wiersze[i];
        // A row filled by an earlier search is passed over, so searching a second folder only
        // fills the gaps.
        if (w.fourth != QLatin1String("-"))
            continue;
        const QString klucz = w.fileName.toUpper();
        const auto it = indeks.constFind(klucz);
        if (it != indeks.cend()) {
            // For the row "IMG_1.JPG" and the file "/foto/img_1.jpg" this stores "/foto/" and
            // "img_1.jpg". The slash at the end matters, as zastosujRelink joins the two without
            // adding one.
            w.fourth = it->absolutePath() + QLatin1Char('/');
            w.foundName = it->fileName();
            // The count grows over successive searches and returns to zero when the list is
            // rebuilt.
            ++m_znalezione;
        }
        krok(QStringLiteral("%1/%2 %3").arg(i + 1).arg(n).arg(klucz));
    }
    // A stopped search also returns true and keeps the rows matched so far; the flag is cleared so
    // that it does not carry over.
    m_stop = false;
    return true;
}

void MediaRelink::ustawNowaSciezke(const RelinkRow& w, const QString& sciezka)
{
    KVBaza* b = Baza();
    if (!b)
        return;
    // Import puts the path in the record's separate new-path field and leaves the old one alone;
    // relink replaces the file path itself.
    const bool import = m_tryb == 1;
    switch (w.kind) {
    case RelinkRow::Multimedium:
        if (TZdjecie* z = b->FindZdjecie(w.id)) {
            if (import)
                z->NowaSciezka = sciezka;
            else
                z->SetPlik(sciezka);
        }
        break;
    case RelinkRow::ZdjecieGrupowe:
        if (ZG_Zdjecie* z = b->FindZdjecieGrupowe(w.id)) {
            if (import)
                z->NowyPlik = sciezka;
            else
                z->SetPlik(sciezka);
        }
        break;
    case RelinkRow::Skan1:
    case RelinkRow::Skan2:
        for (const auto& o : b->Odwolania) {
            if (o->ID != w.id)
                continue;
            const int numer = w.kind == RelinkRow::Skan1 ? 1 : 2;
            if (import)
                (numer == 1 ? o->NowaSciezka1 : o->NowaSciezka2) = sciezka;
            else
                o->SetPlik(numer, sciezka);
            break;
        }
        break;
    // Monograph rows end here, having no record to update.
    default:
        break;
    }
}

void MediaRelink::Zastosuj()
{
    // The options are stored before the work starts, so they stay saved even when the run is
    // stopped.
    UstawieniaGlobalne::WersjaMobilnaDzielPliki = DzielPliki;
    UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow = ZachowajStrukture;
    m_stop = false;
    if (m_tryb == 1)
        zastosujImport();
    else
        zastosujRelink();
    m_stop = false;
}

void MediaRelink::zastosujRelink()
{
    for (const RelinkRow& w : m_wiersze) {
        if (w.fourth == QLatin1String("-"))
            continue;
        // The name found on disk is preferred, since its letter case can differ from the recorded
        // one.
        ustawNowaSciezke(w, w.fourth + (w.foundName.isEmpty() ? w.fileName : w.foundName));
        Zmieniono = true;
    }
    if (Zmieniono)
        if (KVBaza* b = Baza())
            b->MarkModified();
    // Rebuilding drops the rows whose files now exist; those still missing come back with "-" and
    // can be searched for again.
    OdswiezListe();
}

void MediaRelink::zastosujImport()
{
    KVBaza* kopia = Baza();
    if (!kopia)
        return;
    if (UsunPliki) {
        // Emptying comes before the copy loop, as afterwards it would delete the files just
        // copied. Each folder is asked about separately, and a refusal leaves that one untouched.
        for (const QString& folder : {UstawieniaGlobalne::PictureFolder, monographFolderOf(gDataFilePath)}) {
            if (!folder.isEmpty() &&
                orma::askTakNie(GetTekstFormat1(1520, QDir::toNativeSeparators(NormalizePath(folder)))))
                deleteAllFiles(folder);
        }
    }
    for (RelinkRow& w : m_wiersze) {
        // The stop is read before each copy: stopping at the fifth row leaves the first four files
        // copied, and the check after the loop then returns before the data file is written.
        if (!krok(w.fileName))
            break;
        const QString zrodlo = w.folder + QLatin1Char('/') + w.fileName;
        int rodzaj = MediaKind::Inne;
        switch (w.kind) {
        case RelinkRow::Multimedium:
            // Among multimedia items only type 1, a picture, gets the picture kind; audio, video
            // and documents go as Inne.
            rodzaj = w.typ == 1 ? MediaKind::Zdjecie : MediaKind::Inne;
            break;
        case RelinkRow::ZdjecieGrupowe:
            rodzaj = MediaKind::ZdjecieGrupowe;
            break;
        case RelinkRow::Skan1:
        case RelinkRow::Skan2:
            rodzaj = MediaKind::Zrodlo;
            break;
        default:
            rodzaj = MediaKind::Monografia;
            break;
        }
        // An empty result means the copy failed. The row then shows a status text where relink
        // mode keeps a folder, its record gets no new path, and the loop goes on with the next
        // file.
        const QString wynik = MakeMediaPathRelative(zrodlo, false, w.fileName, rodzaj);
        // A monograph that could not be copied is reported as any other file.
        w.fourth = wynik.isEmpty() ? GetTekst(523) : QStringLiteral("OK");
        if (wynik.isEmpty())
            continue;
        if (w.kind != RelinkRow::Monografia)
            ustawNowaSciezke(w, wynik);
        Zmieniono = true;
    }
    if (m_stop)
        return;
    TDM modul;
    // Written only after the loop, when the copy's records already hold their new paths. A failed
    // write ends the import before the to-do files are offered.
    if (!modul.ZapiszBaze(*kopia, NormalizePath(PlikDocelowy), false, true, false))
        return;
    if (orma::askTakNie(GetTekst(1790))) {
        for (const char* nazwa : {"todoList.bin", "todoList.txt", "todoList.xml"}) {
            const QString z = FolderKonfiguracjiStacjonarnej + QLatin1String(nazwa);
            // Both folders must be known and the source must exist, so whichever of the three
            // files is absent is skipped quietly.
            if (!FolderKonfiguracjiStacjonarnej.isEmpty() && !FolderKonfiguracji.isEmpty() && QFileInfo(z).isFile())
                CopyFileTo(z, FolderKonfiguracji + QLatin1String(nazwa), false);
        }
    }
    Zmieniono = true;
    orma::showMessage(QCoreApplication::translate("TFormZdjeciaAktualizujLacza",
                                                  "Dane zostały skopiowane do wersji mobilnej programu KV"));
}

QString OstatniPlikWersjiStacjonarnej(const QString& folderKonfiguracji)
{
    if (folderKonfiguracji.isEmpty())
        return QString();
    const IniFile ini(IncludeTrailingSlash(folderKonfiguracji) + QStringLiteral("kv8.ini"));
    // A missing key falls back to the empty default. The path is normalized here, so callers need
    // not do it.
    return NormalizePath(ini.ReadString(QStringLiteral("Dane"), QStringLiteral("Baza"), QString()));
}

} // namespace orma::media
