#include "website/PlikiSerwisu.h"

#include "platform/AtomicBatchWriter.h"
#include "platform/AtomicFile.h"
#include "foundation/FileHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Staging folders are hidden folders of the website's folder by this prefix.
const QString kPrefiksRoboczy = QStringLiteral(".ormadesk-serwis-nowy-");
// The staged files are committed to the staging folder in batches of this
// many, so that the waits for the disk stay few and the pending list short.
// Each commit waits for the whole file system to reach the disk, which on a
// busy disk costs a good part of a second whatever the batch holds: a site of
// a hundred thousand pages makes a few of them, not seventy (the pending
// entries of a batch are a few megabytes).
constexpr int kWsad = 20000;
// What the composing may run ahead of the disk: pages waiting to be written
// hold at most about this many bytes.
constexpr qint64 kKolejkaBajtow = 32 * 1024 * 1024;
// A writer asleep is woken once this many files wait for it, not for each
// (a wake-up costs the composing more than a small page's writing): the
// files of a writer left asleep stay few and small, as the queue is woken
// for each file once it holds half its bytes.
constexpr size_t kBudzOd = 8;

// Writers for the processors the composing leaves, at most four: beyond
// that the file system's own locks take the gain.
size_t liczbaPisarzy()
{
    return size_t(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
}

QString bladSystemu()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The renames of a folder's entries on disk.
void synchronizujFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString kanoniczna(const QString& sciezka)
{
    const QString c = QFileInfo(sciezka).canonicalFilePath();
    return c.isEmpty() ? QString() : (c.endsWith(QLatin1Char('/')) ? c : c + QLatin1Char('/'));
}

} // namespace

QString PlikiSerwisu::NazwaListy()
{
    return QStringLiteral(".ormadesk-serwis.lst");
}

PlikiSerwisu::PlikiSerwisu(const QString& folder)
    : m_folder(QDir::cleanPath(folder) + QLatin1Char('/'))
{
    if (m_folder == QLatin1String("//"))
        m_folder = QStringLiteral("/");
}

PlikiSerwisu::~PlikiSerwisu()
{
    if (!m_roboczy.isEmpty())
        Porzuc();
}

bool PlikiSerwisu::CzyNazwaWewnatrz(const QString& nazwa)
{
    if (nazwa.isEmpty() || nazwa.startsWith(QLatin1Char('/')) || nazwa == NazwaListy())
        return false;
    for (const QChar c : nazwa)
        if (c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    const QStringList czesci = nazwa.split(QLatin1Char('/'));
    if (czesci.first().startsWith(kPrefiksRoboczy))
        return false;
    for (const QString& c : czesci)
        if (c.isEmpty() || c == QLatin1String(".") || c == QLatin1String(".."))
            return false;
    return true;
}

bool PlikiSerwisu::blad(const QString& tekst)
{
    if (m_blad.isEmpty())
        m_blad = tekst;
    return false;
}

bool PlikiSerwisu::Rozpocznij()
{
    zakonczPisanie(true);
    m_blad.clear();
    const QFileInfo info(m_folder);
    if (!info.exists()) {
        if (!QDir().mkpath(m_folder))
            return blad(QDir::toNativeSeparators(m_folder) + QStringLiteral(": ") + bladSystemu());
        m_utworzonyFolder = true;
    }
    // Staging folders of a run that never ended (the program stopped).
    const QDir dir(m_folder);
    for (const QString& stary : dir.entryList({kPrefiksRoboczy + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden))
        QDir(dir.filePath(stary)).removeRecursively();
    QTemporaryDir roboczy(m_folder + kPrefiksRoboczy + QStringLiteral("XXXXXX"));
    if (!roboczy.isValid())
        return blad(QDir::toNativeSeparators(m_folder) + QStringLiteral(": ") + roboczy.errorString());
    roboczy.setAutoRemove(false);
    m_roboczy = roboczy.path() + QLatin1Char('/');
    m_wKolejce = 0;
    m_koniec = false;
    m_bladPisania.clear();
    m_pisarze = std::vector<Pisarz>(liczbaPisarzy());
    for (Pisarz& p : m_pisarze) {
        p.wsad = std::make_unique<AtomicBatchWriter>();
        // The staging folder is the run's own until its files move into place.
        p.wsad->SetStagingFolder(true);
        if (awariaDlaTestow)
            p.wsad->SetFaultHookForTests(awariaDlaTestow);
    }
    for (size_t i = 0; i < m_pisarze.size(); ++i)
        m_pisarze[i].watek = std::thread([this, i] { pisz(i); });
    m_lista.clear();
    m_zapisane.clear();
    m_foldery.clear();
    m_wewnatrz.clear();
    return true;
}

QString PlikiSerwisu::SciezkaRobocza(const QString& nazwa) const
{
    if (m_roboczy.isEmpty() || !CzyNazwaWewnatrz(nazwa))
        return {};
    return m_roboczy + nazwa;
}

QString PlikiSerwisu::sciezkaDocelowa(const QString& nazwa) const
{
    return CzyNazwaWewnatrz(nazwa) ? m_folder + nazwa : QString();
}

bool PlikiSerwisu::wewnatrzFolderu(const QString& sciezka) const
{
    // The folder that holds the file, its links followed, lies in the
    // website's folder: a folder of the site replaced by a link to another
    // place takes no file. Asked once per folder.
    const QString rodzic = QFileInfo(sciezka).absolutePath();
    const auto it = m_wewnatrz.constFind(rodzic);
    if (it != m_wewnatrz.cend())
        return *it;
    const QString folder = kanoniczna(m_folder);
    const QString kanonicznyRodzic = kanoniczna(rodzic);
    const bool wewnatrz = !folder.isEmpty() && !kanonicznyRodzic.isEmpty() && kanonicznyRodzic.startsWith(folder);
    m_wewnatrz.insert(rodzic, wewnatrz);
    return wewnatrz;
}

qint64 PlikiSerwisu::Zadanie::rozmiar() const
{
    // A copy streams through a buffer of its own.
    qint64 n = 256 + bajty.size() + (zrodlo ? 64 * 1024 : 0);
    for (const QString& c : czesci)
        n += c.size() * qint64(sizeof(QChar));
    for (const QByteArray& c : czesciUtf8)
        n += c.size();
    return n;
}

bool PlikiSerwisu::dodaj(const QString& nazwa, Zadanie zadanie, bool czekaj)
{
    if (m_pisarze.empty())
        return blad(QStringLiteral("no run"));
    if (!m_blad.isEmpty())
        return false;
    const QString sciezka = SciezkaRobocza(nazwa);
    if (sciezka.isEmpty())
        return blad(nazwa + QStringLiteral(": ") + QStringLiteral("the name leaves the website's folder"));
    const QString folder = QFileInfo(sciezka).absolutePath();
    if (!m_foldery.contains(folder)) {
        if (!QDir().mkpath(folder))
            return blad(QDir::toNativeSeparators(folder) + QStringLiteral(": ") + bladSystemu());
        m_foldery.insert(folder);
    }
    zadanie.sciezka = sciezka;
    {
        // The composing waits while the queue is full. A page in parts is
        // waited for until it is written: the next page is not composed while
        // a huge one is still held.
        std::unique_lock<std::mutex> zamek(m_zamek);
        const auto wolne = [this] { return m_wKolejce < kKolejkaBajtow || !m_bladPisania.isEmpty(); };
        m_zmiana.wait(zamek, wolne);
        if (!m_bladPisania.isEmpty())
            return blad(m_bladPisania);
        m_wKolejce += zadanie.rozmiar();
        Pisarz& pisarz = m_pisarze[qHash(sciezka) % m_pisarze.size()];
        pisarz.kolejka.push_back(std::move(zadanie));
        if (czekaj || pisarz.kolejka.size() >= kBudzOd || m_wKolejce >= kKolejkaBajtow / 2)
            pisarz.praca->notify_one();
        if (czekaj)
            m_zmiana.wait(zamek, wolne);
        if (!m_bladPisania.isEmpty())
            return blad(m_bladPisania);
    }
    if (!m_zapisane.contains(nazwa)) {
        m_zapisane.insert(nazwa);
        m_lista << nazwa;
    }
    return true;
}

void PlikiSerwisu::pisz(size_t pisarz)
{
    std::deque<Zadanie>& kolejka = m_pisarze[pisarz].kolejka;
    AtomicBatchWriter& wsad = *m_pisarze[pisarz].wsad;
    std::condition_variable& praca = *m_pisarze[pisarz].praca;
    std::unique_lock<std::mutex> zamek(m_zamek);
    for (;;) {
        praca.wait(zamek, [&] { return m_koniec || !kolejka.empty(); });
        if (kolejka.empty())
            return;
        Zadanie z = std::move(kolejka.front());
        kolejka.pop_front();
        zamek.unlock();
        bool ok = false;
        if (z.zrodlo) {
            QFile& in = *z.zrodlo;
            ok = wsad.Write(
                z.sciezka, [&in](QIODevice& f, QString* error) { return AtomicBatchWriter::CopyStream(in, f, error); });
        } else if (!z.czesci.isEmpty()) {
            const QStringList& czesci = z.czesci;
            ok = wsad.Write(z.sciezka, [&czesci](QIODevice& f, QString*) {
                return TextFileBytesInParts(czesci, [&f](const QByteArray& b) { return f.write(b) == b.size(); });
            });
        } else if (!z.czesciUtf8.isEmpty()) {
            const QByteArrayList& czesci = z.czesciUtf8;
            ok = wsad.Write(z.sciezka, [&czesci](QIODevice& f, QString*) {
                return Utf8TextFileBytesInParts(czesci, [&f](const QByteArray& b) { return f.write(b) == b.size(); });
            });
        } else {
            ok = wsad.Write(z.sciezka, z.bajty);
        }
        if (ok && wsad.Pending() >= kWsad)
            ok = wsad.Commit();
        const QString error = ok ? QString() : (wsad.Error().isEmpty() ? z.sciezka : wsad.Error());
        const qint64 rozmiar = z.rozmiar();
        z = Zadanie();
        zamek.lock();
        m_wKolejce -= rozmiar;
        if (!ok && m_bladPisania.isEmpty()) {
            // The run ends at this file: what waits is not written.
            m_bladPisania = error;
            for (Pisarz& p : m_pisarze) {
                for (const Zadanie& reszta : p.kolejka)
                    m_wKolejce -= reszta.rozmiar();
                p.kolejka.clear();
            }
        }
        m_zmiana.notify_all();
    }
}

bool PlikiSerwisu::zakonczPisanie(bool porzuc)
{
    {
        const std::lock_guard<std::mutex> zamek(m_zamek);
        if (porzuc) {
            for (Pisarz& p : m_pisarze)
                p.kolejka.clear();
            m_wKolejce = 0;
        }
        m_koniec = true;
        for (Pisarz& p : m_pisarze)
            p.praca->notify_all();
    }
    m_zmiana.notify_all();
    for (Pisarz& p : m_pisarze)
        if (p.watek.joinable())
            p.watek.join();
    const std::lock_guard<std::mutex> zamek(m_zamek);
    if (!m_bladPisania.isEmpty())
        return blad(m_bladPisania);
    return true;
}

bool PlikiSerwisu::Zapisz(const QString& nazwa, const QByteArray& bytes)
{
    Zadanie z;
    z.bajty = bytes;
    return dodaj(nazwa, std::move(z));
}

bool PlikiSerwisu::ZapiszTekst(const QString& nazwa, const QString& tekst)
{
    Zadanie z;
    z.czesci << tekst;
    return dodaj(nazwa, std::move(z));
}

bool PlikiSerwisu::dodajCzesci(const QString& nazwa, const QStringList& czesci, bool czekaj)
{
    Zadanie z;
    z.czesci = czesci;
    if (z.czesci.isEmpty()) // still a text file: its byte-order mark
        z.czesci << QString();
    return dodaj(nazwa, std::move(z), czekaj);
}

bool PlikiSerwisu::ZapiszTekst(const QString& nazwa, const QStringList& czesci)
{
    return dodajCzesci(nazwa, czesci, false);
}

bool PlikiSerwisu::ZapiszCzesci(const QString& nazwa, const QStringList& czesci)
{
    return dodajCzesci(nazwa, czesci, true);
}

bool PlikiSerwisu::ZapiszTekstUtf8(const QString& nazwa, QByteArrayList czesci)
{
    Zadanie z;
    z.czesciUtf8 = std::move(czesci);
    if (z.czesciUtf8.isEmpty()) // still a text file: its byte-order mark
        z.czesciUtf8 << QByteArray();
    return dodaj(nazwa, std::move(z));
}

bool PlikiSerwisu::Kopiuj(const QString& nazwa, const QString& zrodlo)
{
    auto in = std::make_unique<QFile>(zrodlo);
    // A source that cannot be read is left out; the run goes on.
    if (!in->open(QIODevice::ReadOnly))
        return false;
    Zadanie z;
    z.zrodlo = std::move(in);
    return dodaj(nazwa, std::move(z));
}

QStringList PlikiSerwisu::ListaPoprzednia(const QString& folder)
{
    QFile f(QDir(folder).filePath(NazwaListy()));
    QStringList lista;
    if (!f.open(QIODevice::ReadOnly))
        return lista;
    for (const QByteArray& linia : f.readAll().split('\n')) {
        const QString nazwa = QString::fromUtf8(linia).trimmed();
        if (!nazwa.startsWith(QLatin1Char('#')) && CzyNazwaWewnatrz(nazwa))
            lista << nazwa;
    }
    return lista;
}

bool PlikiSerwisu::MaInnePliki(const QString& folder)
{
    const QDir dir(folder);
    for (const QFileInfo& e :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (e.fileName() == NazwaListy() || (e.isDir() && e.fileName().startsWith(kPrefiksRoboczy)))
            continue;
        return true;
    }
    return false;
}

bool PlikiSerwisu::Zatwierdz()
{
    if (m_pisarze.empty())
        return blad(QStringLiteral("no run"));
    bool zapisane = zakonczPisanie(false) && m_blad.isEmpty();
    for (Pisarz& p : m_pisarze) {
        if (zapisane && !p.wsad->Commit()) {
            blad(p.wsad->Error());
            zapisane = false;
        }
    }
    if (!zapisane) {
        Porzuc();
        return false;
    }
    const auto zapiszListe = [this](const QStringList& nazwy) {
        QByteArray tekst = "# Ormadesk: the files of the website generated into this folder\n";
        for (const QString& n : nazwy)
            tekst += n.toUtf8() + '\n';
        QString error;
        if (!WriteFileAtomically(m_folder + NazwaListy(), tekst, &error))
            return blad(error);
        return true;
    };

    // The list first names the files of both runs, so that a move that stops
    // half-way still leaves every file of the program listed.
    const QStringList poprzednie = ListaPoprzednia(m_folder);
    QStringList obie = m_lista;
    for (const QString& n : poprzednie)
        if (!m_zapisane.contains(n))
            obie << n;
    if (!zapiszListe(obie)) {
        Porzuc();
        return false;
    }

    // Every move is planned and checked before anything moves; a move that
    // fails stops the rest and is named.
    std::vector<Ruch> ruchy;
    QStringList foldery;
    const QSet<QString> nasze(poprzednie.cbegin(), poprzednie.cend());
    const DrzewoRobocze drzewo = drzewoRobocze();
    if (!planujRuchy(drzewo, QString(), nasze, ruchy, foldery)) {
        usunRoboczy();
        return false;
    }
    if (!wykonajRuchy(ruchy, drzewo, nasze, foldery)) {
        usunRoboczy();
        return false;
    }
    for (const QString& folder : std::as_const(foldery))
        synchronizujFolder(folder);

    // What the earlier run made and this one did not make again.
    for (const QString& nazwa : poprzednie) {
        if (m_zapisane.contains(nazwa))
            continue;
        const QString cel = sciezkaDocelowa(nazwa);
        const QFileInfo info(cel);
        if ((info.isFile() || info.isSymLink()) && wewnatrzFolderu(cel))
            QFile::remove(cel);
    }
    const bool ok = zapiszListe(m_lista);
    usunRoboczy();
    return ok;
}

PlikiSerwisu::DrzewoRobocze PlikiSerwisu::drzewoRobocze() const
{
    DrzewoRobocze d;
    d.insert(QString(), {});
    // A folder met for the first time is named in its parent's, up to the
    // website's folder.
    const auto dodajFolder = [&d](const QString& folder, const auto& samo) -> void {
        if (d.contains(folder))
            return;
        const qsizetype ukosnik = folder.lastIndexOf(QLatin1Char('/'));
        const QString rodzic = ukosnik < 0 ? QString() : folder.left(ukosnik);
        samo(rodzic, samo);
        d[rodzic].foldery << folder.mid(ukosnik + 1);
        d.insert(folder, {});
    };
    for (const QString& nazwa : m_lista) {
        const qsizetype ukosnik = nazwa.lastIndexOf(QLatin1Char('/'));
        const QString folder = ukosnik < 0 ? QString() : nazwa.left(ukosnik);
        dodajFolder(folder, dodajFolder);
        d[folder].pliki << nazwa.mid(ukosnik + 1);
    }
    return d;
}

bool PlikiSerwisu::tylkoNaszePliki(const QString& folder, const QSet<QString>& nasze) const
{
    DIR* dir = ::opendir(QFile::encodeName(m_folder + folder).constData());
    if (!dir)
        return false;
    bool nasz = true;
    bool pusty = true;
    while (nasz) {
        const dirent* e = ::readdir(dir);
        if (!e)
            break;
        const QByteArray n(e->d_name);
        if (n == "." || n == "..")
            continue;
        pusty = false;
        const QString nazwa = folder + QLatin1Char('/') + QFile::decodeName(n);
        unsigned char typ = e->d_type;
        if (typ == DT_UNKNOWN) {
            struct stat st;
            if (::lstat(QFile::encodeName(m_folder + nazwa).constData(), &st) != 0)
                typ = DT_UNKNOWN;
            else
                typ = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : S_ISLNK(st.st_mode) ? DT_LNK : 0;
        }
        if (typ == DT_DIR)
            nasz = tylkoNaszePliki(nazwa, nasze);
        else
            nasz = (typ == DT_REG || typ == DT_LNK) && (nasze.contains(nazwa) || m_zapisane.contains(nazwa));
    }
    ::closedir(dir);
    return nasz && !pusty;
}

bool PlikiSerwisu::planujRuchy(const DrzewoRobocze& drzewo, const QString& folder, const QSet<QString>& nasze,
                               std::vector<Ruch>& ruchy, QStringList& foldery, bool zamiany)
{
    const auto odmowa = [this](const QString& cel, const QString& powod) {
        return blad(QDir::toNativeSeparators(cel) + QStringLiteral(": ") + powod);
    };
    const QString poza = QStringLiteral("the folder leads outside the website's folder");
    // The folders of a tree moved whole, at their new places.
    const auto dodajDrzewo = [&](const QString& nazwa, const auto& samo) -> void {
        foldery << m_folder + nazwa;
        for (const QString& pod : drzewo.value(nazwa).foldery)
            samo(nazwa + QLatin1Char('/') + pod, samo);
    };
    const FolderRoboczy wezel = drzewo.value(folder);
    const QString prefiks = folder.isEmpty() ? QString() : folder + QLatin1Char('/');
    foldery << m_folder + folder;
    for (const QString& plik : wezel.pliki) {
        if (!wewnatrzFolderu(m_folder + prefiks + plik))
            return odmowa(m_folder + prefiks + plik, poza);
        ruchy.push_back({prefiks + plik, Ruch::Plik});
    }
    for (const QString& pod : wezel.foldery) {
        const QString nazwa = prefiks + pod;
        const QString cel = m_folder + nazwa;
        struct stat st;
        if (::lstat(QFile::encodeName(cel).constData(), &st) != 0) {
            if (errno != ENOENT)
                return odmowa(cel, bladSystemu());
            if (!wewnatrzFolderu(cel))
                return odmowa(cel, poza);
            ruchy.push_back({nazwa, Ruch::Folder});
            dodajDrzewo(nazwa, dodajDrzewo);
            continue;
        }
        if (S_ISDIR(st.st_mode) && zamiany && wewnatrzFolderu(cel) && tylkoNaszePliki(nazwa, nasze)) {
            ruchy.push_back({nazwa, Ruch::Zamiana});
            dodajDrzewo(nazwa, dodajDrzewo);
            continue;
        }
        // A folder with other files (or a link to one) takes the files one
        // by one.
        if (!QFileInfo(cel).isDir())
            return odmowa(cel, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
        if (!planujRuchy(drzewo, nazwa, nasze, ruchy, foldery, zamiany))
            return false;
    }
    return true;
}

bool PlikiSerwisu::wykonajRuchy(const std::vector<Ruch>& ruchy, const DrzewoRobocze& drzewo, const QSet<QString>& nasze,
                                QStringList& foldery)
{
    for (const Ruch& r : ruchy) {
        const QByteArray z = QFile::encodeName(m_roboczy + r.nazwa);
        const QByteArray c = QFile::encodeName(m_folder + r.nazwa);
        if (r.rodzaj == Ruch::Zamiana) {
            // The old folder goes into the staging folder, which goes with
            // the run.
            if (::renameat2(AT_FDCWD, z.constData(), AT_FDCWD, c.constData(), RENAME_EXCHANGE) == 0)
                continue;
            if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
                // A file system that cannot swap two names: the folder's
                // entries one by one.
                std::vector<Ruch> pojedyncze;
                if (!planujRuchy(drzewo, r.nazwa, nasze, pojedyncze, foldery, false) ||
                    !wykonajRuchy(pojedyncze, drzewo, nasze, foldery))
                    return false;
                continue;
            }
        } else if (::rename(z.constData(), c.constData()) == 0) {
            continue;
        }
        return blad(QDir::toNativeSeparators(QFile::decodeName(c)) + QStringLiteral(": ") + bladSystemu());
    }
    return true;
}

void PlikiSerwisu::usunRoboczy()
{
    zakonczPisanie(true);
    for (Pisarz& p : m_pisarze)
        p.wsad->Discard();
    m_pisarze.clear();
    if (!m_roboczy.isEmpty())
        QDir(m_roboczy).removeRecursively();
    m_roboczy.clear();
}

void PlikiSerwisu::Porzuc()
{
    usunRoboczy();
    // A folder this run made and left empty goes too.
    if (m_utworzonyFolder && !MaInnePliki(m_folder)) {
        QDir().rmdir(m_folder);
        m_utworzonyFolder = false;
    }
}
