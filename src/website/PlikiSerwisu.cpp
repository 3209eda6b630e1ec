#include "website/PlikiSerwisu.h"

#include "platform/AtomicBatchWriter.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Staging folders are hidden folders of the website's folder by this prefix.
const QString kPrefiksRoboczy = QStringLiteral(".ormadesk-serwis-nowy-");
// The staged files are committed to the staging folder in batches of this
// many, so that the waits for the disk stay few and the pending list short.
constexpr int kWsad = 2000;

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
    m_wsad = std::make_unique<AtomicBatchWriter>();
    if (awariaDlaTestow)
        m_wsad->SetFaultHookForTests(awariaDlaTestow);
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

bool PlikiSerwisu::zapiszWsadem(const QString& nazwa, const std::function<bool(QIODevice&, QString*)>& pisz)
{
    if (!m_wsad)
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
    if (!m_wsad->Write(sciezka, pisz))
        return blad(m_wsad->Error());
    if (!m_zapisane.contains(nazwa)) {
        m_zapisane.insert(nazwa);
        m_lista << nazwa;
    }
    if (m_wsad->Pending() >= kWsad && !m_wsad->Commit())
        return blad(m_wsad->Error());
    return true;
}

bool PlikiSerwisu::Zapisz(const QString& nazwa, const QByteArray& bytes)
{
    return zapiszWsadem(nazwa, [&bytes](QIODevice& f, QString*) { return f.write(bytes) == bytes.size(); });
}

bool PlikiSerwisu::Kopiuj(const QString& nazwa, const QString& zrodlo)
{
    QFile in(zrodlo);
    // A source that cannot be read is left out; the run goes on.
    if (!in.open(QIODevice::ReadOnly))
        return false;
    return zapiszWsadem(nazwa,
                        [&in](QIODevice& f, QString* error) { return AtomicBatchWriter::CopyStream(in, f, error); });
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
    for (const QFileInfo& e : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (e.fileName() == NazwaListy() || (e.isDir() && e.fileName().startsWith(kPrefiksRoboczy)))
            continue;
        return true;
    }
    return false;
}

bool PlikiSerwisu::Zatwierdz()
{
    if (!m_wsad)
        return blad(QStringLiteral("no run"));
    if (!m_blad.isEmpty() || !m_wsad->Commit()) {
        blad(m_wsad->Error());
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

    QSet<QString> foldery;
    for (const QString& nazwa : std::as_const(m_lista)) {
        const QString cel = sciezkaDocelowa(nazwa);
        const QString folder = QFileInfo(cel).absolutePath();
        if (!foldery.contains(folder)) {
            if (!QDir().mkpath(folder)) {
                blad(QDir::toNativeSeparators(folder) + QStringLiteral(": ") + bladSystemu());
                usunRoboczy();
                return false;
            }
            foldery.insert(folder);
        }
        if (!wewnatrzFolderu(cel)) {
            blad(QDir::toNativeSeparators(cel) + QStringLiteral(": ") +
                 QStringLiteral("the folder leads outside the website's folder"));
            usunRoboczy();
            return false;
        }
        if (::rename(QFile::encodeName(m_roboczy + nazwa).constData(), QFile::encodeName(cel).constData()) != 0) {
            blad(QDir::toNativeSeparators(cel) + QStringLiteral(": ") + bladSystemu());
            usunRoboczy();
            return false;
        }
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

void PlikiSerwisu::usunRoboczy()
{
    if (m_wsad)
        m_wsad->Discard();
    m_wsad.reset();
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
