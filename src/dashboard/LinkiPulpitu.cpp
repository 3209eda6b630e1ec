/*
 * Interprets a link clicked on the desktop page as a command name and runs it. NazwaPolecenia
 * takes the name from the address, and ObsluzLinkPulpitu compares it with the known names, calling
 * either a main window command or a callback in OknaPulpitu. Commands that change what the page
 * shows first mark it dirty and then ask for a rebuild. The remaining functions supply the menu
 * captions with counts and the product page address.
 */
#include "dashboard/LinkiPulpitu.h"

#include <QDir>
#include <QFileInfo>

#include "commands/CommandHost.h"
#include "commands/FamilyFormCommands.h"
#include "commands/PersonCommands.h"
#include "dashboard/PanelStatystyk.h"
#include "dashboard/StronaPulpitu.h"
#include "datafile/FamilyLinks.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/IdLists.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "platform/IniFile.h"
#include "shell/PreviewPages.h"

namespace orma::pulpit {

const char* const kPozycjeDrzewPulpitu[5] = {"PulpitPotomkw1", "PulpitPrzodkw1", "PulpitPrzodkwPotomkw1",
                                             "PulpitPrzodkwWachlarz1", "PulpitPrzodkwRodzestwo1"};

namespace {

// The whole rest of the name as a decimal number.
bool liczbaPoPrefiksie(const QString& nazwa, qsizetype dlugosc, int& liczba)
{
    const QString reszta = nazwa.mid(dlugosc);
    if (reszta.isEmpty())
        return false;
    // Checked by hand because toInt() would also accept a sign or surrounding blanks. A number too
    // large for int passes this loop and is refused by toInt().
    for (const QChar c : reszta)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    liczba = reszta.toInt(&ok);
    return ok;
}

QString licznik(int x)
{
    return IntToStrAbove(x, -1, QStringLiteral("?"));
}

// A sum of counts, unknown as soon as one part is.
int suma(int a, int b)
{
    // Counts below zero mean "unknown": 4 and 3 give 7, but 4 and -1 give -1 and not 3, which the
    // caption shows as "?".
    return a < 0 || b < 0 ? -1 : a + b;
}

void generuj(const OknaPulpitu& okna, int rodzaj, bool a, bool b)
{
    if (okna.generuj)
        okna.generuj(rodzaj, a, b);
}

} // namespace

// Only the last extension is cut off, so "person_edit_12.html" gives "person_edit_12".
QString NazwaPolecenia(const QUrl& adres)
{
    if (!adres.isLocalFile())
        return {};
    return QFileInfo(adres.toLocalFile()).completeBaseName();
}

QStringList PodpisyDrzewPulpitu(const KVBaza& baza, const TDaneOsoby& osoba)
{
    const int a = osoba.LiczbaPrzodkow;
    const int d = osoba.LiczbaPotomkow;
    const auto podpis = [](const QString& tekst, int liczba) -> QString {
        return tekst + QStringLiteral(" (") + licznik(liczba) + QLatin1Char(')');
    };
    // The order must match kPozycjeDrzewPulpitu, since captions and menu items are paired by
    // position. With 4 ancestors and unknown descendants, the first caption ends in "(?)", the
    // second in "(4)" and the third in "(?)".
    return {
        podpis(GetTekst(209), d),
        podpis(GetTekst(208), a),
        podpis(GetTekst(287), suma(a, d)),
        podpis(GetTekst(208) + QLatin1Char(' ') + GetTekst(289), a),
        podpis(GetTekst(208) + QLatin1Char(' ') + GetTekst(1700), suma(a, GetLiczbaRodzenstwa(baza, &osoba))),
    };
}

QUrl StronaProduktu(const QString& plikUstawien)
{
    const QUrl domyslna(QStringLiteral("https://korvex.example/ormadel/"));
    if (plikUstawien.isEmpty())
        return domyslna;
    const IniFile ini(plikUstawien);
    const QUrl adres(
        ini.ReadString(QStringLiteral("Ustawienia"), QStringLiteral("StronaProduktu"), QString()).trimmed());
    // A missing, malformed or hostless entry, or one with another scheme, falls back to the
    // built-in page.
    const QString schemat = adres.scheme().toLower();
    if (adres.isValid() && !adres.host().isEmpty() &&
        (schemat == QLatin1String("https") || schemat == QLatin1String("http")))
        return adres;
    return domyslna;
}

// Returns true only for the page itself. The first four commands return at once; the later ones
// set anulowano and are stopped together before the address checks.
bool ObsluzLinkPulpitu(const QUrl& adres, const QString& plikStrony, KVBaza& baza, CommandHost& host, StanPulpitu& stan,
                       const OknaPulpitu& okna)
{
    const QString nazwa = NazwaPolecenia(adres);

    if (nazwa == QLatin1String("showChmura")) {
        if (okna.kopiaOnline) {
            okna.kopiaOnline();
            baza.SetPulpitDirty(true);
            generuj(okna, StronaPelna, true, false);
        }
        return false;
    }
    if (nazwa == QLatin1String("korvex")) {
        if (okna.otworzZewnetrznie && okna.stronaProduktu.isValid())
            okna.otworzZewnetrznie(okna.stronaProduktu);
        return false;
    }
    if (nazwa == QLatin1String("info_stopien_bazy_danych")) {
        if (okna.pokazStopien)
            okna.pokazStopien();
        return false;
    }
    // Matches by prefix, so names with something after "import_gedcom" start the import as well.
    if (nazwa.startsWith(QLatin1String("import_gedcom"))) {
        if (okna.importGedcom)
            okna.importGedcom();
        return false;
    }

    bool anulowano = false;
    if (nazwa == QLatin1String("person_last_add") || nazwa == QLatin1String("person_last_edit")) {
        anulowano = true;
        baza.SetPulpitDirty(true);
        // Set before the rebuild, so that the page is built with the new choice: 1 for last added,
        // 2 for last edited.
        UstawieniaGlobalne::CurrentLastStatus = nazwa == QLatin1String("person_last_add") ? 1 : 2;
        generuj(okna, StronaPelna, false, false);
    }
    if (const int panel = PanelKlucza(nazwa); panel != -1) {
        anulowano = true;
        baza.SetPulpitDirty(true);
        stan.NumerPanelaStatystyk = panel;
        generuj(okna, StronaPelna, false, true);
    }
    static const QString edycja = QStringLiteral("person_edit_");
    if (nazwa.startsWith(edycja)) {
        // A link without a whole number after the prefix names nobody.
        anulowano = true;
        int id = -1;
        if (liczbaPoPrefiksie(nazwa, edycja.size(), id) && baza.FindOsoba(id))
            orma::commands::BitBtnEdytujDaneOsobyClick(baza, host, id);
    }
    static const QString formularz = QStringLiteral("person_form_");
    if (nazwa.startsWith(formularz)) {
        anulowano = true;
        baza.ClearTreeDataChanged();
        int id = -1;
        if (liczbaPoPrefiksie(nazwa, formularz.size(), id)) {
            // Remembered even when the person no longer exists; the lookup follows.
            stan.IdOsobyPulpitu = id;
            if (!baza.FindOsoba(id)) {
                // The page still listed a person the database does not have, so after the message
                // it is built anew.
                orma::showMessage(GetTekst(202));
                baza.SetPulpitDirty(true);
                generuj(okna, StronaPelna, false, true);
            } else if (okna.menuOsoby) {
                okna.menuOsoby(id);
            }
        } else {
            // Anything but a whole number after the prefix, including nothing at all, opens the
            // empty form.
            orma::commands::BitBtnWidokRodznyOsobyClick(baza, host, orma::commands::NadawcaFormularza::PulpitPusty);
        }
    }
    if (anulowano)
        return false;

    if (nazwa == QLatin1String("index")) {
        // Fragment and query are dropped and both paths normalised, so a jump to an anchor inside
        // the page still counts as the page. Another file named "index" does not load.
        const QString plik = adres.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery).toLocalFile();
        if (!plikStrony.isEmpty() && QDir::cleanPath(QFileInfo(plik).absoluteFilePath()) ==
                                         QDir::cleanPath(QFileInfo(plikStrony).absoluteFilePath()))
            return true;
    }
    // Reached only by addresses that are no command. Even when the address is handed to the
    // system, the page's own browser stays where it is.
    if (orma::preview::DecyzjaLinku(adres, QString()).akcja == orma::preview::Akcja::Zewnetrzny &&
        okna.otworzZewnetrznie)
        okna.otworzZewnetrznie(adres);
    return false;
}

} // namespace orma::pulpit
