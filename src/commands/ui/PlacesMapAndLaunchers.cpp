/*
 * Writes the places map as an HTML page, either for the map view of the main window or as an
 * export to a chosen file, and ties the tool items of the menu to their commands. Both map paths
 * fill a UstawieniaStronyMapy with the Leaflet library and a picture callback, generate the page
 * from the open database and save it. The export also swaps the profile of the shared ReportCanvas
 * for its own and reloads the display profile at the end. The callback works on a copy of that
 * canvas, so the profile has to be set before the callback is made. The members of
 * MainWindowCommandHost at the end pass requests from the commands on to the main window.
 */
#include "commands/ui/PlacesMapAndLaunchers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QUrl>
#include <QApplication>
#include <QDir>
#include <QFile>

#include <memory>

#include "commands/Launchers.h"
#include "commands/ui/MainWindowCommands.h"
#include "datafile/FiltrDanych.h"
#include "datafile/KV_ColumnsSettings.h"
#include "editors/ui/PersonDialogs.h"
#include "editors/ui/RecordEditorsOpening.h"
#include "foundation/ProgramState.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/TMiejsce.h"
#include "platform/IniFile.h"
#include "reports/RaportHub.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/TFormRaportHistoriaRodziny.h"
#include "program/ProgramFolders.h"
#include "shell/ui/TFormSlownikDrzew.h"

using namespace orma::commands;

namespace {

// The places' picture tables as the program canvas's profile admits them at
// the call, of the records of the open database.
std::function<QString(const TMiejsce&)> ZdjeciaMiejsc()
{
    // The callback owns its own copy of the program canvas. It sits in a shared_ptr so that copies
    // of the std::function share one canvas and keep it alive after this function returns.
    auto kanwa = std::make_shared<ReportCanvas>(ReportCanvas::instance());
    kanwa->UstawBaze(&ProgramDatabase());
    return [kanwa](const TMiejsce& m) { return kanwa->ZdjeciaHtml(-1, m.Zdjecia, -1, false, false, false, 4); };
}

QString CzytajTekst(const QString& plik)
{
    // A file that can't be opened gives the same empty string as an empty file;
    // BibliotekaMapyProgramu relies on this to move on to the next candidate.
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

int Liczba(const QString& tekst, int domyslna)
{
    // Text that isn't a whole number falls back to the default: " 640 " gives 640, while "640px"
    // and an empty field give domyslna. The range isn't checked here.
    bool ok = false;
    const int v = tekst.trimmed().toInt(&ok);
    return ok ? v : domyslna;
}

// "Eksport HTML" of the places tab.
void ZapiszDoPlikuMape(TFormSlownikDrzew& okno, MainWindowCommandHost& host)
{
    TFormRaportHistoriaRodziny* hub = TFormRaportHistoriaRodziny::instance();
    if (!hub)
        return;
    hub->Tryb = 2;
    hub->setCaller(&okno);
    QString przycisk;
    if (QAbstractButton* b = okno.Przycisk(QStringLiteral("ZapiszDoPlikuMape")))
        przycisk = b->text();
    hub->setWindowTitle(QCoreApplication::translate("TFormSlownikDrzew", "Miejsca") + QStringLiteral(" - ") + przycisk);
    // Leaving here on cancel is fine because the canvas profile hasn't been touched yet.
    if (hub->exec() != QDialog::Accepted)
        return;
    // The export's own data-scope profile decides the pictures and the
    // person texts; the display profile comes back afterwards.
    FiltrDanych profil;
    // When the export profile can't be loaded, preset 0 is put into profil instead.
    if (!loadFiltrDanych(profil, QStringLiteral("profil_40")))
        applyFiltrPreset(profil, 0, false);
    // This has to come before ZdjeciaMiejsc below, which copies the canvas together with the
    // profile in force.
    ReportCanvas::instance().UstawProfil(profil);

    const UstawieniaMapyMiejsc m = hub->MapaZOkna();
    UstawieniaStronyMapy u;
    // Without a type box the type is -2; a box whose current item has no number in its data gives
    // 0.
    u.typMiejsc = okno.TypMiejsca() ? okno.TypMiejsca()->currentData().toInt() : -2;
    u.tytul = m.tytul;
    u.szerokoscMapy = Liczba(m.szerokoscMapy, 500);
    u.wysokoscMapy = Liczba(m.wysokoscMapy, 500);
    u.szerokoscListy = Liczba(m.szerokoscListy, 440);
    u.biblioteka = BibliotekaMapyProgramu();
    u.zdjecia = ZdjeciaMiejsc();
    const QString plik = m.plik;
    QString blad;
    // The page is opened only after a successful save; otherwise the user sees the path in the
    // system's notation and the reason left in blad.
    if (ZapiszStroneMapy(GenerujMapeMiejsc(ProgramDatabase(), u), plik, &blad))
        host.OtworzPlik(plik);
    else
        orma::showError(QCoreApplication::translate("PlacesMap", "Nie można zapisać pliku: ") +
                        QDir::toNativeSeparators(plik) + QStringLiteral("\n") + blad);
    // Reached after both a saved and a failed export. A return added between UstawProfil and this
    // line would leave the export profile active for the rest of the program.
    ReportCanvas::instance().WczytajProfil();
}

} // namespace

BibliotekaMapy BibliotekaMapyProgramu()
{
    // The library files are read once, on the first call, and kept for the run; files put into the
    // folder later are noticed only after a restart.
    static BibliotekaMapy biblioteka = [] {
        BibliotekaMapy b;
        // The first folder that yields a script ends the search, and the style sheet is taken from
        // that same folder so that the two belong together. If neither folder has a script, both
        // texts stay empty.
        for (const QString& folder : QStringList{Foldery().ProgramFolder + QStringLiteral("leaflet/"),
                                                 QStringLiteral("/usr/share/javascript/leaflet/")}) {
            b.skrypt = CzytajTekst(folder + QStringLiteral("leaflet.min.js"));
            if (b.skrypt.isEmpty())
                b.skrypt = CzytajTekst(folder + QStringLiteral("leaflet.js"));
            if (!b.skrypt.isEmpty()) {
                b.styl = CzytajTekst(folder + QStringLiteral("leaflet.css"));
                break;
            }
        }
        return b;
    }();
    // The tile settings go into a copy, so they are read from the settings file on every call
    // while the cached library stays unchanged.
    BibliotekaMapy b = biblioteka;
    const IniFile ini(Foldery().SettingsFile);
    b.adresKafelkow = AdresKafelkowZUstawienia(
        ini.ReadString(QStringLiteral("Ustawienia"), QStringLiteral("MapaKafelki"), DomyslnyAdresKafelkow()));
    // The attribution setting is read only for a tile address other than the default one; it is
    // escaped because it is plain text going into HTML.
    if (b.adresKafelkow != DomyslnyAdresKafelkow())
        b.atrybucja =
            HtmlEscape(ini.ReadString(QStringLiteral("Ustawienia"), QStringLiteral("MapaKafelkiAtrybucja"), QString()));
    return b;
}

void PodlaczMapeMiejsc(MainWindowCommands& c)
{
    TFormSlownikDrzew& okno = c.Okno();
    // The main window's map view calls this with a file to write and its own size, and gets back
    // whether the page was saved.
    c.Cele().placesMapPage = [](const QString& plik, int typ, int szerokosc, int wysokosc) {
        UstawieniaStronyMapy u;
        u.trybKarty = true;
        u.typMiejsc = typ;
        u.szerokoscListy = 400;
        // The list's 400 and a further 50 come off the width, and 30 off the height: a view of
        // 1200 by 800 gets a map of 750 by 770.
        u.szerokoscMapy = szerokosc - 450;
        u.wysokoscMapy = wysokosc - 30;
        u.biblioteka = BibliotekaMapyProgramu();
        u.zdjecia = ZdjeciaMiejsc();
        return ZapiszStroneMapy(GenerujMapeMiejsc(ProgramDatabase(), u), plik);
    };
    okno.WlaczMapeMiejsc();
    MainWindowCommandHost* host = &c.Host();
    c.NaPrzycisk(QStringLiteral("ZapiszDoPlikuMape"), [&okno, host] { ZapiszDoPlikuMape(okno, *host); });
}

void PodlaczNarzedzia(MainWindowCommands& c)
{
    TFormSlownikDrzew& okno = c.Okno();
    MainWindowCommandHost* host = &c.Host();
    c.NaPozycjiMenu(QStringLiteral("Wylicz dane dynamiczne /imię ojca, imię matki, .../"),
                    [host] { Wyliczdanedynamiczne(ProgramDatabase(), *host); });
    c.NaPozycjiMenu(QStringLiteral("Wylicz liczbę przodków i potomków dla wszystkich osób"),
                    [host] { WyliczLiczbePrzodkowIPotomkow(ProgramDatabase(), *host); });
    // The blank sheets: the tag of the item (10 ... 31) names the file.
    const std::pair<const char*, int> arkusze[] = {{"(PDF)  Karta osoby", 10},   {"(PDF)  Karta związku", 20},
                                                   {"(PDF)  Karta grobu", 30},   {"(DOC)  Karta osoby", 11},
                                                   {"(DOC)  Karta związku", 21}, {"(DOC)  Karta grobu", 31}};
    // The init-capture gives each handler its own copy of the tag; the table itself is local and
    // is gone when the item is clicked.
    for (const auto& [nazwa, tag] : arkusze)
        c.NaPozycjiMenu(QString::fromUtf8(nazwa), [host, tag = tag] {
            // The language is looked up at the click, so a change made while the program runs is
            // respected; without loaded texts the code is empty.
            ArkuszeGenealogiczne(*host, tag, Foldery().ProgramFolder, gTeksty ? gTeksty->KodJezyka : QString());
        });
    c.NaPozycjiMenu(QStringLiteral("Komentarze ..."), [host] { Komentarze1Click(ProgramDatabase(), *host); });
    c.NaPozycjiMenu(QStringLiteral("Kalkulator dat ..."), [&okno] { okno.PokazKalkulatorDat(&okno); });
    c.NaPozycjiMenu(QStringLiteral("Lista zdarzeń"), [host] { Listazdarze1Click(ProgramDatabase(), *host); });
    // Decided once, at wiring: a chronicle service set later doesn't tie the menu item.
    if (c.Host().Uslugi().kronikaRodzinna)
        c.NaPozycjiMenu(QStringLiteral("Kronika rodzinna ..."),
                        [host] { Kronikarodzinna1Click(ProgramDatabase(), *host); });
}

// ---- the host's members of these commands ---------------------------------------

bool MainWindowCommandHost::EdytujKomentarze(KVCommentList& lista, const QString& tytul)
{
    // The leading :: picks the free function; without it the member would call itself without end.
    return ::EdytujKomentarze(lista, tytul);
}

void MainWindowCommandHost::Zapisz()
{
    m_okno.Zapisz1Click();
}

void MainWindowCommandHost::PokazKronike()
{
    // The service is optional, so a request without one is silently ignored.
    if (m_uslugi.kronikaRodzinna)
        m_uslugi.kronikaRodzinna(&m_okno);
}
