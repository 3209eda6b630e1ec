/*
 * Opens, registers and removes monographs, which are rich-text files named by the id of the object
 * they describe. A registration in the database gives the kind of that object, and the kind
 * decides which record supplies the title and which editor opens. The commands take their id from
 * the host's lists, check it against the database and then hand the work to the host.
 * Registrations and files are separate: removing a registration leaves the file, and only the
 * tidying command deletes files. After a change the monographs list is refreshed before the
 * caption.
 */
#include "commands/MonographCommands.h"

#include "commands/CommandHost.h"
#include "commands/CommandSteps.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/KV_ListaOpisowOsoby.h"
#include "datafile/MonografieRegistry.h"
#include "editors/MonografiaOpening.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "platform/FileWalk.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TMiejsce.h"
#include "model/TMonografia.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace orma::commands {

namespace {

constexpr int ListaMonografii = 9;
constexpr int TrybEdycji = 5;
constexpr int TrybPodgladu = 100;

// Gives 0 when the object has no registration; the title is then empty and showing the record does
// nothing, since both switch on the kind.
int rodzajZarejestrowany(const KVBaza& baza, int idObiektu)
{
    const TMonografia* m = FindMonografia(baza, idObiektu);
    return m ? m->Dotyczy : 0;
}

// The selected monograph row's object, -1 without one.
int wybranaMonografia(CommandHost& host)
{
    // The remembered id alone does not prove a selection, so the selected rows are tested first.
    if (host.ZaznaczoneId(ListaMonografii).isEmpty())
        return -1;
    return host.ZapamietaneId(ListaMonografii);
}

} // namespace

QString TytulMonografii(const KVBaza& baza, int rodzaj, int idObiektu)
{
    const KV_OpisOsoby opis = ListaOpisowOsoby().GetOpis(0);
    switch (rodzaj) {
    case MonografiaOsoby:
        if (TDaneOsoby* o = baza.FindOsoba(idObiektu))
            return o->GetDisplayName(opis);
        break;
    case MonografiaZwiazku:
        if (const TRodzina* r = baza.FindZwiazek(idObiektu))
            return r->GetMazName(&opis) + QLatin1Char(' ') + r->GetZonaName(&opis);
        break;
    case MonografiaWidoku:
        if (const TWidok* w = baza.FindWidok(idObiektu))
            return w->Nazwa;
        break;
    case MonografiaZdarzenia:
        if (const TZdarzenie* z = baza.FindZdarzenie(idObiektu))
            return z->Nazwa;
        break;
    case MonografiaMiejsca:
        if (const TMiejsce* m = baza.FindMiejsce(idObiektu))
            return m->Nazwa;
        break;
    default:
        break;
    }
    return {};
}

// No list leads to the event kind, so the popup commands below never add or remove an event's
// monograph; both take 0 as a refusal.
int RodzajMonografiiListy(int lista)
{
    switch (lista) {
    case ListaRodzaj::Osoby:
        return MonografiaOsoby;
    case ListaRodzaj::Zwiazki:
        return MonografiaZwiazku;
    case ListaRodzaj::Widoki:
        return MonografiaWidoku;
    case ListaRodzaj::Miejsca:
        return MonografiaMiejsca;
    default:
        return 0;
    }
}

namespace {

// Guards the popup command against a remembered id whose record is gone, which would otherwise
// open a monograph without a subject.
bool obiektIstnieje(const KVBaza& baza, int rodzaj, int id)
{
    switch (rodzaj) {
    case MonografiaOsoby:
        return baza.FindOsoba(id) != nullptr;
    case MonografiaZwiazku:
        return baza.FindZwiazek(id) != nullptr;
    case MonografiaWidoku:
        return baza.FindWidok(id) != nullptr;
    case MonografiaZdarzenia:
        return baza.FindZdarzenie(id) != nullptr;
    case MonografiaMiejsca:
        return baza.FindMiejsce(id) != nullptr;
    default:
        return false;
    }
}

} // namespace

bool ListViewMonografieDblClick(KVBaza& baza, CommandHost& host, bool podglad)
{
    const int id = wybranaMonografia(host);
    const QString folder = host.FolderMonografii();
    if (id == -1 || folder.isEmpty())
        return false;
    // Must come before the file test: in the viewer edition a missing file then ends in the
    // message and never in the offer to create it.
    podglad = podglad || host.Przegladarka();
    const QString plik = MonografiaFileName(id);
    // The folder and the name are joined as they stand, so the host's folder has to end with a
    // slash.
    if (!QFileInfo::exists(folder + plik)) {
        if (podglad) {
            orma::showMessage(GetTekst(1661));
            return false;
        }
        // "Yes" creates nothing here: the editor is opened on a name that has no file yet.
        if (orma::askYesNoCancel(GetTekst(1660)) != orma::Button::Yes)
            return false;
    }
    const int rodzaj = rodzajZarejestrowany(baza, id);
    // A preview passes -1 instead of the kind; editing passes the registered kind, which is 0 for
    // an object without a registration.
    host.OtworzOpisMonografii(podglad ? TrybPodgladu : TrybEdycji, folder, TytulMonografii(baza, rodzaj, id), plik,
                              podglad ? -1 : rodzaj);
    if (!host.Przegladarka()) {
        // The row's private mark follows the editor's check box.
        host.OdswiezListe(ListaMonografii, id, true);
        host.UstawTytulOkna();
    }
    return true;
}

void BitBtnMonografiaClick(KVBaza& baza, CommandHost& host)
{
    const int id = wybranaMonografia(host);
    if (id == -1)
        return;
    switch (rodzajZarejestrowany(baza, id)) {
    case MonografiaOsoby:
        if (baza.FindOsoba(id)) {
            host.EdytujOsobe(id, true, true);
            // Follows the person editor whether or not anything was changed in it.
            host.OtworzFormularzRodzinny();
        }
        break;
    case MonografiaZwiazku:
        if (baza.FindZwiazek(id))
            host.EdytujZwiazek(id, 0);
        break;
    case MonografiaWidoku:
        host.PokazWidokMonografii(id);
        // A parameter set renamed in the tree window shows in the views list.
        if (baza.ZmianyWidokow)
            host.OdswiezListe(ListaRodzaj::Widoki, id, true);
        break;
    case MonografiaZdarzenia:
        // The family-history list is opened for this one event, where the main menu's command
        // passes -1 instead.
        if (EdytujHistorieRodziny(baza, host, id))
            host.UstawTytulOkna();
        break;
    case MonografiaMiejsca:
        // The tab has no other way to the place; its name is the row's title.
        if (baza.FindMiejsce(id) && host.EdytujMiejsceMonografii(id)) {
            host.OdswiezListe(ListaMonografii, id, true);
            host.UstawTytulOkna();
        }
        break;
    default:
        break;
    }
}

bool MonografiaDodajClick(KVBaza& baza, CommandHost& host, int lista)
{
    // The kind comes from the list and not from a registration, because the record may have no
    // monograph yet.
    const int rodzaj = RodzajMonografiiListy(lista);
    const int id = host.ZapamietaneId(lista);
    const QString folder = host.FolderMonografii();
    if (rodzaj == 0 || id == -1 || folder.isEmpty() || !obiektIstnieje(baza, rodzaj, id))
        return false;
    // There is no question about a missing file as in the monographs tab: adding the first
    // monograph is the normal case here. The kind is passed in the viewer edition as well.
    host.OtworzOpisMonografii(host.Przegladarka() ? TrybPodgladu : TrybEdycji, folder,
                              TytulMonografii(baza, rodzaj, id), MonografiaFileName(id), rodzaj);
    if (!host.Przegladarka()) {
        // The refresh keeps the monographs tab on its own remembered row, which need not be the
        // object just edited.
        host.OdswiezListe(ListaMonografii, host.ZapamietaneId(ListaMonografii), true);
        host.UstawTytulOkna();
    }
    return true;
}

bool MonografiaUsunClick(KVBaza& baza, CommandHost& host, int lista)
{
    if (host.Przegladarka() || RodzajMonografiiListy(lista) == 0)
        return false;
    const int id = host.ZapamietaneId(lista);
    // Checked before the question, so the user is not asked about a record that has no monograph.
    if (id == -1 || !HasMonografia(baza, id))
        return false;
    // Removing a registration is not undone by anything in the program:
    // the user says so first.
    if (!orma::askTakNie(GetTekst(54)))
        return false;
    DeleteMonografia(baza, id);
    host.OdswiezListe(ListaMonografii, host.ZapamietaneId(ListaMonografii), true);
    host.UstawTytulOkna();
    return true;
}

DeleteResult BitBtnUsunMonografieClick(KVBaza& baza, CommandHost& host)
{
    return DeleteSelected(baza, host, ListaMonografii, GetTekst(55));
}

int Usu2Click(KVBaza& baza, CommandHost& host)
{
    const QString folder = host.FolderMonografii();
    if (host.Przegladarka() || folder.isEmpty())
        return 0;
    // Only files named by a number nothing registers: any other file of the
    // folder is the user's own.
    QStringList zbedne;
    // The walk only collects the paths. The question needs their number, and the folder is not
    // changed while it is being read.
    FileWalk walk;
    walk.extensions = {QStringLiteral("rvf")};
    walk.fileFound = [&](const QFileInfo& f) {
        // An id of -1 marks a name that is not a monograph's. With 12 registered and 15 not, the
        // files of those two ids give one entry in the list, that of 15.
        const int id = MonografiaObjectId(f.fileName());
        if (id != -1 && !HasMonografia(baza, id))
            zbedne << f.absoluteFilePath();
    };
    walk.Walk(folder, QStringLiteral("*.rvf"), false);
    // Nothing to tidy returns 0, while a refusal below returns -1, so a caller can tell the two
    // apart.
    if (zbedne.isEmpty()) {
        orma::showMessage(GetTekst(910));
        return 0;
    }
    // The files go for good: the user sees how many first.
    if (!orma::askTakNie(
            QCoreApplication::translate("MonographCommands", "Czy chcesz usunąć zbędne pliki monografii?") +
            QStringLiteral(" (") + QString::number(zbedne.size()) + QLatin1Char(')')))
        return -1;
    int usuniete = 0;
    // A file that cannot be removed is passed over without ending the loop: of three files with
    // one locked, two are deleted and 2 is both reported and returned.
    for (const QString& plik : zbedne)
        if (QFile::remove(plik))
            ++usuniete;
    if (usuniete == 0)
        orma::showMessage(GetTekst(910));
    else
        orma::showMessage(GetTekstFormat1(920, QString::number(usuniete)));
    host.OdswiezListe(ListaMonografii, host.ZapamietaneId(ListaMonografii), true);
    return usuniete;
}

} // namespace orma::commands
