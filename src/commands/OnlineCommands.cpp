#include "commands/OnlineCommands.h"

#include "commands/CommandHost.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/UstawieniaUslug.h"
#include "foundation/Utilities.h"
#include "model/KVBaza.h"
#include "model/TMonografia.h"
#include "model/TZdjecie.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"
#include "online/BackupOnline.h"
#include "online/Http_manager.h"
#include "program/ProgramFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace orma::commands {

namespace {

QString tekst(const char* text)
{
    return QCoreApplication::translate("TFormSlownikDrzew", text);
}

// One file the backup covers: its record, where it lies, the digest the
// record keeps and how the window names it.
struct PlikRekordu
{
    int rodzaj; // 1 multimedia item, 2 group photo, 3 and 4 a citation's files, 5 monograph
    int id;
    QString sciezka;
    QString skrot;
    QString opisKopii;
    QString opisOdtwarzania;
};

// Every file of the database in the backup's order: the multimedia items,
// the group photos, each citation's first and second file, the monographs.
QList<PlikRekordu> plikiBazy(const KVBaza& baza, const QString& folderMonografii)
{
    QList<PlikRekordu> pliki;
    for (int i = 0; i < baza.Zdjecia.Count(); ++i) {
        const TZdjecie* z = baza.Zdjecia.At(i);
        const QString id = QString::number(z->ID);
        pliki.append({1, z->ID, z->GetFilePath(false), z->Hash,
                      tekst(QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Multimedia ID: ")) + id,
                      tekst(QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Zdjęcie ID: ")) + id});
    }
    for (int i = 0; i < baza.ZdjeciaGrupowe.Count(); ++i) {
        const ZG_Zdjecie* z = baza.ZdjeciaGrupowe.At(i);
        const QString opis =
            tekst(QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Zdjęcie grupowe ID: ")) + QString::number(z->ID);
        pliki.append({2, z->ID, z->GetPlik(false), z->Hash, opis, opis});
    }
    for (int i = 0; i < baza.Odwolania.Count(); ++i) {
        const TZrodloOdwolanie* o = baza.Odwolania.At(i);
        const QString id = QString::number(o->ID);
        const QString opis1 = tekst(QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Odwołanie #1 ID: ")) + id;
        const QString opis2 = tekst(QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Odwołanie #2 ID: ")) + id;
        pliki.append({3, o->ID, o->GetPlik(1, false), o->PlikHash1, opis1, opis1});
        pliki.append({4, o->ID, o->GetPlik(2, false), o->PlikHash2, opis2, opis2});
    }
    for (const TMonografia& m : baza.Monografie) {
        const QString opis = tekst(QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Monografia ID: ")) + QString::number(m.ID);
        const QString sciezka =
            folderMonografii.isEmpty() ? QString() : folderMonografii + QString::number(m.ID) + QStringLiteral(".rvf");
        pliki.append({5, m.ID, sciezka, m.Hash, opis, opis});
    }
    return pliki;
}

void ustawSkrot(KVBaza& baza, const PlikRekordu& p, const QString& skrot)
{
    switch (p.rodzaj) {
    case 1:
        if (TZdjecie* z = baza.FindZdjecie(p.id))
            z->Hash = skrot;
        break;
    case 2:
        if (ZG_Zdjecie* z = baza.FindZdjecieGrupowe(p.id))
            z->Hash = skrot;
        break;
    case 3:
    case 4:
        if (TZrodloOdwolanie* o = baza.FindOdwolanie(p.id))
            (p.rodzaj == 3 ? o->PlikHash1 : o->PlikHash2) = skrot;
        break;
    default:
        for (TMonografia& m : baza.Monografie)
            if (m.ID == p.id)
                m.Hash = skrot;
        break;
    }
}

QString folderTymczasowy(const OknaOnline& okna)
{
    return okna.folderRoboczy + QStringLiteral("temp/");
}

void przygotujOkno(BackupOnline& okno, int tryb, const OknaOnline& okna)
{
    okno.LoadSettings(okna.plikUstawien);
    okno.Setup(tryb, KodProgramuKopiiOnline(), folderTymczasowy(okna), UstawieniaGlobalne::PictureFolder, GetTekst(266),
               gWersjaMobilna);
}

// Copies the file whole into the target through a temporary beside it.
bool przeniesPlik(const QString& z, const QString& do_)
{
    QFile wejscie(z);
    if (!wejscie.open(QIODevice::ReadOnly))
        return false;
    QSaveFile cel(do_);
    cel.setDirectWriteFallback(false);
    if (!cel.open(QIODevice::WriteOnly))
        return false;
    for (;;) {
        const QByteArray porcja = wejscie.read(1 << 20);
        if (porcja.isEmpty())
            break;
        if (cel.write(porcja) != porcja.size()) {
            cel.cancelWriting();
            return false;
        }
    }
    if (wejscie.error() != QFileDevice::NoError || !cel.commit())
        return false;
    wejscie.close();
    QFile::remove(z);
    return true;
}

} // namespace

QString KodProgramuKopiiOnline()
{
    return gWersjaMobilna ? QStringLiteral("KVM") : QStringLiteral("KVS");
}

void PelnaKopiaOnline(KVBaza& baza, CommandHost& host, const OknaOnline& okna)
{
    if (host.Przegladarka() || WersjaPrzegladarki() || !okna.kopia)
        return;
    if (baza.IsModified()) {
        if (orma::askTakNie(GetTekst(605)))
            host.Zapisz();
        if (baza.IsModified())
            return;
    }
    BackupOnline& okno = *okna.kopia;
    {
        orma::online::KursorOczekiwania kursor;
        const QList<PlikRekordu> pliki = plikiBazy(baza, host.FolderMonografii());
        const int wpisy = static_cast<int>(baza.Monografie.size()) + baza.Zdjecia.Count() +
                          baza.ZdjeciaGrupowe.Count() + baza.Odwolania.Count();
        // The digests of many files take a while: above 1,000 entries the
        // work shows its progress, and it can be stopped.
        std::unique_ptr<orma::Progress> postep;
        if (wpisy > 1000)
            postep = orma::beginProgress(tekst(QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Analiza zdjeć:")), wpisy);

        przygotujOkno(okno, BackupOnline::Kopia, okna);
        const QString nazwa =
            baza.NazwaBackup.isEmpty() ? QFileInfo(gDataFilePath).completeBaseName() : baza.NazwaBackup;
        okno.SetDataFile(gDataFilePath, nazwa, baza.GUID);
        bool zmiana = false;
        bool przerwana = false;
        int krok = 0;
        for (int i = 0; i < pliki.size(); ++i) {
            const PlikRekordu& p = pliki[i];
            const QString skrot = okno.AddFileToCopy(p.sciezka, p.opisKopii, p.skrot);
            if (skrot != p.skrot) {
                ustawSkrot(baza, p, skrot);
                zmiana = true;
            }
            // A citation counts one step for both of its files.
            if (p.rodzaj != 3)
                ++krok;
            if (postep) {
                postep->setValue(krok);
                if (postep->stopRequested()) {
                    przerwana = true;
                    break;
                }
            }
        }
        if (zmiana) {
            baza.SetModified(true);
            host.UstawTytulOkna();
        }
        if (przerwana)
            return;
    }
    // The copy's data file carries the digests just computed.
    if (baza.IsModified())
        host.Zapisz();
    if (!baza.IsModified() && okna.pokazKopie)
        okna.pokazKopie();
}

void OdtworzPlikDanychZKopii(KVBaza& baza, CommandHost& host, const OknaOnline& okna)
{
    if (host.Przegladarka() || WersjaPrzegladarki() || !okna.kopia)
        return;
    BackupOnline& okno = *okna.kopia;
    przygotujOkno(okno, BackupOnline::Odtwarzanie, okna);
    if (okna.pokazKopie)
        okna.pokazKopie();
    if (!okno.restored || !QFileInfo(okno.downloadedCopyPath).isFile())
        return;
    const QString pobrany = okno.downloadedCopyPath;
    // The restored file replaces the open database: its unsaved changes are
    // asked about first, and the file is kept where the user says (as .kv),
    // not in the temporary folder under a made-up name.
    if ((okna.zapytajOZapis && !okna.zapytajOZapis()) || !okna.wybierzPlikDanych) {
        QFile::remove(pobrany);
        return;
    }
    const QString nazwa =
        CleanFileName(okno.restoredName.isEmpty() ? QStringLiteral("kopia") : okno.restoredName, false);
    QString cel = okna.wybierzPlikDanych(okna.folderDanych + nazwa + QStringLiteral(".kv"));
    if (cel.isEmpty()) {
        QFile::remove(pobrany);
        return;
    }
    if (QFileInfo(cel).suffix().compare(QLatin1String("kv"), Qt::CaseInsensitive) != 0)
        cel += QStringLiteral(".kv");
    if (QFileInfo::exists(cel) &&
        orma::askYesNo(
            tekst(QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Plik %1 już istnieje. Czy chcesz go zastąpić?")).arg(cel),
            orma::questionCaption(), orma::Button::No) != orma::Button::Yes) {
        QFile::remove(pobrany);
        return;
    }
    if (!przeniesPlik(pobrany, cel)) {
        orma::showError(tekst(QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Nie można zapisać pliku:")) + QLatin1Char(' ') +
                        cel);
        QFile::remove(pobrany);
        return;
    }
    if (!okna.otworzPlikDanych || !okna.otworzPlikDanych(cel))
        return;
    orma::showMessage(tekst(QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Dane zostały wczytane poprawnie!")));
    host.UstawTytulOkna();
    if (OdtworzMultimediaZKopii(baza, host, okna, false) > 0 &&
        orma::askYesNoCancel(GetTekst(1670), GetTekst(49)) == orma::Button::Yes)
        OdtworzMultimediaZKopii(baza, host, okna, true);
}

int OdtworzMultimediaZKopii(KVBaza& baza, CommandHost& host, const OknaOnline& okna, bool pokaz)
{
    if (host.Przegladarka() || WersjaPrzegladarki() || !okna.kopia)
        return 0;
    BackupOnline& okno = *okna.kopia;
    {
        orma::online::KursorOczekiwania kursor;
        przygotujOkno(okno, BackupOnline::Import, okna);
        PrzygotujOdtwarzanieMultimediow(baza, host, okno);
    }
    const int liczba = okno.GetMultimediaCount();
    if (!pokaz)
        return liczba;
    if (liczba > 0) {
        okno.SetRelinkCallback([&baza, &host, &okno](int zdarzenie, int rodzaj, int rekord, const QString& sciezka) {
            return ObslugaZdarzenKopiiOnline(baza, host, okno, zdarzenie, rodzaj, rekord, sciezka);
        });
        if (okna.pokazKopie)
            okna.pokazKopie();
    } else {
        orma::showMessage(GetTekst(1680));
    }
    return liczba;
}

void PrzygotujOdtwarzanieMultimediow(KVBaza& baza, CommandHost& host, BackupOnline& okno)
{
    for (const PlikRekordu& p : plikiBazy(baza, host.FolderMonografii()))
        okno.AddFileToRestore(p.rodzaj, p.id, p.sciezka, p.opisOdtwarzania, p.skrot);
}

int ObslugaZdarzenKopiiOnline(KVBaza& baza, CommandHost& host, BackupOnline& okno, int zdarzenie, int rodzaj,
                              int rekord, const QString& sciezka)
{
    if (zdarzenie == 1) {
        PrzygotujOdtwarzanieMultimediow(baza, host, okno);
        return 1;
    }
    if (zdarzenie != 2)
        return 0;
    switch (rodzaj) {
    case 1:
        if (TZdjecie* z = baza.FindZdjecie(rekord))
            z->SetPlik(sciezka);
        break;
    case 2:
        if (ZG_Zdjecie* z = baza.FindZdjecieGrupowe(rekord))
            z->SetPlik(sciezka);
        break;
    case 3:
    case 4:
        if (TZrodloOdwolanie* o = baza.FindOdwolanie(rekord))
            o->SetPlik(rodzaj == 3 ? 1 : 2, sciezka);
        break;
    default:
        break;
    }
    baza.MarkModified();
    host.UstawTytulOkna();
    return 1;
}

void OtworzStronePortalu(StronaPortalu strona, const OknaOnline& okna)
{
    QString adres = okna.adresPortalu.trimmed();
    while (adres.endsWith(QLatin1Char('/')))
        adres.chop(1);
    const QUrl baza(adres);
    const QString schemat = baza.scheme().toLower();
    if (adres.isEmpty() || !baza.isValid() || baza.host().isEmpty() ||
        (schemat != QLatin1String("https") && schemat != QLatin1String("http"))) {
        // Without the setting no page can be opened; silence would look like
        // a dead menu item.
        orma::showMessage(KomunikatBrakuAdresuUslugi(KluczeUslug::PortalAddress, adres, Foldery().SettingsFile));
        return;
    }
    if (strona == StronaPortalu::Rejestracja)
        adres += QStringLiteral("/rejestracja.html");
    else if (strona == StronaPortalu::Pomoc)
        adres += QStringLiteral("/pomoc.html");
    if (okna.otworzAdres)
        okna.otworzAdres(QUrl(adres));
}

QString PlikOrmaweb(const QString& folderProgramu, bool przenosna)
{
    // The names the build lays out beside the program (the portable one as a link).
    return folderProgramu + (przenosna ? QStringLiteral("ORMAWEBMOBILE") : QStringLiteral("ormaweb"));
}

void UruchomOrmaweb(const OknaOnline& okna)
{
    const QString program = PlikOrmaweb(okna.folderProgramu, gWersjaMobilna);
    // A program that does not start says so, rather than leave the user
    // waiting for a window that never comes.
    if (!okna.uruchomProgram || !okna.uruchomProgram(program))
        orma::showError(tekst(QT_TRANSLATE_NOOP("TFormSlownikDrzew", "Nie można uruchomić programu Ormaweb:")) +
                        QLatin1Char(' ') + program);
}

} // namespace orma::commands
