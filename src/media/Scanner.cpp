/*
 * Holds one scanned picture as a GUID-named JPEG in the temporary folder and moves it through
 * scan, turn and hand-over. A scan or a turn writes a new file first and gives up the old one only
 * when that worked, so a failed step leaves the current picture usable. The path, width and height
 * change together then. Deletion goes through one check of the file name, which spares pictures
 * already handed over under an ordinary name.
 */
#include "media/Scanner.h"

#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "foundation/Utilities.h"
#include "media/MediaOwners.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace orma::media {

namespace {

// The temporary pictures of a scan: "{GUID}.jpeg" in the temporary folder.
bool tymczasowy(const QString& plik)
{
    // Judges the name alone, not the folder: braces around 36 hex digits or hyphens, then ".jpeg".
    // A file called "rodzina.jpeg" does not match and so is left on disk by usunTymczasowy.
    static const QRegularExpression guid(QStringLiteral("^\\{[0-9A-Fa-f-]{36}\\}\\.jpeg$"));
    return guid.match(QFileInfo(plik).fileName()).hasMatch();
}

} // namespace

QString ScannerDevice::Label() const
{
    // With vendor and model both empty only the joining space is left, the trim removes it and the
    // bare name is shown.
    const QString opis = QStringLiteral("%1 %2").arg(vendor, model).trimmed();
    return opis.isEmpty() ? name : opis + QStringLiteral(" (") + name + QLatin1Char(')');
}

ScanSession::ScanSession(ScannerBackend* backend)
    : m_backend(backend)
{
}

ScanSession::~ScanSession()
{
    usunTymczasowy(PlikSkanu);
}

void ScanSession::SetCallback(std::function<void(int)> f, int n)
{
    callback = std::move(f);
    numer = n;
}

void ScanSession::Resetuj()
{
    // The file goes first, while its path is still known. The callback and its number survive a
    // reset.
    usunTymczasowy(PlikSkanu);
    PlikSkanu.clear();
    NazwaDokumentu.clear();
    Szerokosc = Wysokosc = 0;
}

QString ScanSession::nowyPlik() const
{
    return FolderTymczasowy() + NewGuidText(false) + QStringLiteral(".jpeg");
}

void ScanSession::usunTymczasowy(const QString& plik) const
{
    if (!plik.isEmpty() && tymczasowy(plik))
        QFile::remove(plik);
}

ScanResult::Kind ScanSession::Skanuj(const QString& device, const QList<ScanOption>& options,
                                     const std::function<bool(int)>& progress)
{
    if (!m_backend) {
        orma::showMessage(QCoreApplication::translate("TFormSkanuj", "Błąd podczas skanowania: [SANE]"));
        return ScanResult::Failed;
    }
    const ScanResult r = m_backend->Scan(device, options, progress);
    switch (r.kind) {
    case ScanResult::Failed:
        orma::showMessage(QCoreApplication::translate("TFormSkanuj", "Nie można połączyć się ze skanerem!") +
                          (r.status.isEmpty() ? QString() : QStringLiteral("\n\n") + r.status));
        return r.kind;
    case ScanResult::Cancelled:
        if (callback)
            callback(-1);
        return r.kind;
    case ScanResult::Picture:
        break;
    }
    const QString plik = nowyPlik();
    // A null image or a failed save leaves PlikSkanu and the size as they were, yet the callback
    // below still runs.
    if (r.image.isNull() || !SavePicture(r.image, plik, "JPEG")) {
        orma::showMessage(QCoreApplication::translate("TFormSkanuj", "Błąd podczas skanowania: Zamiana pliku"));
    } else {
        usunTymczasowy(PlikSkanu);
        PlikSkanu = plik;
        Szerokosc = r.image.width();
        Wysokosc = r.image.height();
    }
    if (callback)
        callback(-1);
    return r.kind;
}

bool ScanSession::Obroc(int kod)
{
    if (PlikSkanu.isEmpty())
        return false;
    const QString plik = nowyPlik();
    int w = 0, h = 0;
    // Writes to a fresh name, so the source stays intact until the turned file exists.
    if (!ObrocZdjecieDoPliku(false, PlikSkanu, kod, plik, w, h))
        return false;
    usunTymczasowy(PlikSkanu);
    PlikSkanu = plik;
    Szerokosc = w;
    Wysokosc = h;
    return true;
}

bool ScanSession::Wstaw(const QString& nazwa)
{
    if (nazwa.trimmed().isEmpty()) {
        orma::showMessage(QCoreApplication::translate("TFormSkanuj", "Podaj nazwę pliku!"));
        return false;
    }
    if (PlikSkanu.isEmpty() || !QFileInfo(PlikSkanu).isFile())
        return false;
    // Only the file name is cleaned: "Jan/Anna" gives "Jan_Anna.jpeg", while NazwaDokumentu keeps
    // "Jan/Anna".
    QString czysta = nazwa;
    for (const QChar c : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':'), QLatin1Char('*'), QLatin1Char('?'),
                          QLatin1Char('"'), QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('|')})
        czysta.replace(c, QLatin1Char('_'));
    const QString plik = czysta + QStringLiteral(".jpeg");
    const QString cel = FolderTymczasowy() + plik;
    // Handing over twice under one name makes source and target the same file, and the copy is
    // then skipped.
    const bool tenSam = QFileInfo(PlikSkanu).absoluteFilePath() == QFileInfo(cel).absoluteFilePath();
    if (!IsPlainFileName(plik) || (!tenSam && !CopyFileTo(PlikSkanu, cel, false))) {
        orma::showMessage(
            QCoreApplication::translate("TFormSkanuj", "Nie można zapisać zeskanowanego zdjęcia do pliku:\n%1")
                .arg(QDir::toNativeSeparators(cel)));
        return false;
    }
    NazwaDokumentu = nazwa;
    usunTymczasowy(PlikSkanu);
    PlikSkanu = cel;
    // Runs last, because the receiver reads PlikSkanu and must find the named copy there.
    if (callback)
        callback(numer);
    return true;
}

} // namespace orma::media
