/*
 * Carries out the tool launchers that need steps around the window they open. Each works through
 * the host for windows, files and list refreshes, and through the database for the data. Data are
 * changed before the lists or the caption are refreshed, so that the display shows the new state.
 * Commands that can be cancelled report it with false.
 */
#include "commands/Launchers.h"

#include "commands/BlankSheets.h"
#include "commands/CommandHost.h"
#include "commands/CommandSteps.h"
#include "datafile/DaneDynamiczne.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "reports/ReportCanvas.h"

namespace orma::commands {

QString PlikArkusza(int tag, const QString& folderProgramu, const QString& kodJezyka)
{
    // The tens digit is the sheet and the units digit the file type: 21 gives sheet 2 as a .doc,
    // while 12 is refused for its type and 40 for its sheet.
    const int numer = tag / 10;
    const int rodzaj = tag % 10;
    if (numer < 1 || numer > 3 || rodzaj > 1 || tag < 0)
        return {};
    QString folder = folderProgramu;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // Every language code other than "pl", in any letter case, selects the sheet that is not
    // Polish.
    const bool polski = kodJezyka.toLower() == QLatin1String("pl");
    return folder + QStringLiteral("korvex/") + NazwaPlikuArkusza(numer, polski, rodzaj == 1);
}

void ArkuszeGenealogiczne(CommandHost& host, int tag, const QString& folderProgramu, const QString& kodJezyka)
{
    const QString plik = PlikArkusza(tag, folderProgramu, kodJezyka);
    if (!plik.isEmpty())
        host.OtworzPlik(plik);
}

bool Komentarze1Click(KVBaza& baza, CommandHost& host)
{
    // The editor works on a copy, so a cancelled edit leaves the database's list as it was.
    KVCommentList kopia = baza.Komentarze;
    if (!host.EdytujKomentarze(kopia, GetTekst(595)))
        return false;
    baza.Komentarze = kopia;
    // The desktop page shows no comments: it is not marked out of date.
    baza.SetModified(true);
    host.UstawTytulOkna();
    return true;
}

bool Listazdarze1Click(KVBaza& baza, CommandHost& host)
{
    const bool zmiana = EdytujHistorieRodziny(baza, host, -1);
    // Tested whatever the event list returned: the index may be out of date even when no change is
    // reported.
    if (host.ListaAktywnejZakladki() == ListaRodzaj::Miejsca && baza.MiejscaNieaktualne) {
        baza.RebuildMiejscaIndex();
        host.OdswiezListe(ListaRodzaj::Miejsca, host.ZapamietaneId(ListaRodzaj::Miejsca), true);
    }
    return zmiana;
}

void Wyliczdanedynamiczne(KVBaza& baza, CommandHost& host)
{
    ComputeDaneDynamiczne(baza, true, 1);
    host.OdswiezWszystkieListy();
}

void WyliczLiczbePrzodkowIPotomkow(KVBaza& baza, CommandHost& host)
{
    ComputeLiczbaPrzodkow(baza, false);
    ComputeLiczbaPotomkow(baza, false);
    host.OdswiezWszystkieListy();
}

bool Kronikarodzinna1Click(KVBaza& baza, CommandHost& host)
{
    if (!host.Przegladarka()) {
        if (baza.IsModified() && orma::askTakNie(GetTekst(605)))
            host.Zapisz();
        // Asked a second time on purpose: data are still modified both after a refusal and after a
        // save that did not succeed, and either must keep the chronicle closed.
        if (baza.IsModified())
            return false;
    }
    host.PokazKronike();
    ReportCanvas::instance().WczytajProfil();
    // Whatever the chronicle window changed stays unsaved until the user
    // saves it: the flag is not cleared here.
    host.UstawTytulOkna();
    return true;
}

} // namespace orma::commands
