#include "shell/DataFileOpenSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <exception>

#include "datafile/DaneDynamiczne.h"
#include "datafile/TDM.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"
#include "program/ProgramFolders.h"

namespace orma::shell {

namespace {

WynikPlikuDanych Wynik(WynikPlikuDanych::Wynik w, const QString& komunikat, const QString& plik)
{
    WynikPlikuDanych r;
    r.wynik = w;
    r.komunikat = komunikat;
    r.plik = plik;
    return r;
}

WynikPlikuDanych Otworz(KVBaza& baza, TDM& dm, QString& plik, const OpcjeOtwarcia& opcje)
{
    if (JestStarymPlikiem(plik, opcje)) {
        const QString nowy = ZmienRozszerzenie(plik, QStringLiteral(".kv"));
        if (QFileInfo::exists(nowy))
            // The main window's text, in its translation context.
            return Wynik(WynikPlikuDanych::Wynik::Informacja,
                         QCoreApplication::translate("TFormSlownikDrzew",
                                                     "Nie można zmienić rozszerzenia pliku. Plik z takim "
                                                     "rozszerzeniem już został utworzony."),
                         plik);
        if (!QFile::copy(plik, nowy))
            return Wynik(WynikPlikuDanych::Wynik::Blad, GetTekst(7) + nowy, plik);
        plik = nowy;
    }

    MiniaturyUnit::Instance().Clear(-1);
    baza.SetPulpitDirty(true);
    QString blad;
    if (opcje.oknoWczytywania)
        dm.OtworzPostep = [] { return orma::openLoadProgress(); };
    const bool wczytana = dm.WczytajBaze(baza, plik, true, &blad);
    dm.OtworzPostep = nullptr;
    // The loading window has done its work once the file is read or refused.
    orma::closeLoadProgress();
    if (!wczytana)
        return Wynik(WynikPlikuDanych::Wynik::Blad, GetTekst(7) + plik + QStringLiteral("\n\n") + blad, plik);
    // The names the file gives the user fields become the program's, and
    // the open database is written with the program's names from now on
    // (the settings dialog may change them).
    if (dm.NazwyPol.present) {
        UstawieniaGlobalne::Pole1 = dm.NazwyPol.names[0];
        UstawieniaGlobalne::Pole2 = dm.NazwyPol.names[1];
        UstawieniaGlobalne::Pole3 = dm.NazwyPol.names[2];
        UstawieniaGlobalne::Pole4 = dm.NazwyPol.names[3];
    }
    baza.NazwyPol = {};

    if (opcje.rejestruj) {
        const QFileInfo fi(plik);
        ProgramFolders& f = Foldery();
        f.DataFileFolder = IncludeTrailingSlash(fi.absolutePath());
        gDataFilePath = fi.absoluteFilePath();
        f.MonographFolder = f.DataFileFolder + fi.completeBaseName() + QStringLiteral("_monografie/");
    }
    AfterDataLoaded(baza, DataArrival::Loaded);
    return Wynik(WynikPlikuDanych::Wynik::Gotowe, QString(), plik);
}

} // namespace

bool JestStarymPlikiem(const QString& plik, const OpcjeOtwarcia& opcje)
{
    return opcje.rejestruj && QFileInfo(plik).suffix().toUpper() == QLatin1String("KV8") && !opcje.trybPrzypomnien;
}

WynikPlikuDanych OtworzPlikDanych(KVBaza& baza, TDM& dm, const QString& plik, const OpcjeOtwarcia& opcje)
{
    // A missing file opens nothing; reporting success here would leave the
    // caller believing a file is open.
    if (plik.isEmpty() || !QFileInfo(plik).isFile())
        return Wynik(WynikPlikuDanych::Wynik::BrakPliku, QString(), plik);
    QString biezacy = plik;
    try {
        return Otworz(baza, dm, biezacy, opcje);
    } catch (const std::exception& e) {
        return Wynik(WynikPlikuDanych::Wynik::Blad,
                     GetTekst(7) + biezacy + QStringLiteral("\n\n") + QString::fromLocal8Bit(e.what()), biezacy);
    } catch (...) {
        return Wynik(WynikPlikuDanych::Wynik::Blad, GetTekst(7) + biezacy, biezacy);
    }
}

WynikPlikuDanych ZapiszPlikDanych(KVBaza& baza, TDM& dm, const QString& plik)
{
    QString blad;
    if (!dm.ZapiszBaze(baza, plik, false, false, false, &blad))
        return Wynik(WynikPlikuDanych::Wynik::Blad, blad, plik);
    // Saved, though the system did not confirm the file's name on the disk:
    // the user hears it here, whichever command (or the autosave) saved.
    if (!dm.LastWarning.isEmpty())
        orma::showMessage(dm.LastWarning);
    return Wynik(WynikPlikuDanych::Wynik::Gotowe, QString(), plik);
}

} // namespace orma::shell
