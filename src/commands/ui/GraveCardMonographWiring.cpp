/*
 * Ties the grave-card and monograph controls of the main window to their commands, and the menu
 * action for finding data files to a finder dialog. PodlaczKartyGrobowIMonografie builds small
 * lambdas, then registers the same lambda for a button, a list key and a double click, so that the
 * routes to one command cannot drift apart. The lambdas hold references to the host and the
 * window, so both must outlive the registrations.
 */
#include "commands/ui/GraveCardMonographWiring.h"

#include "commands/GraveCardCommands.h"
#include "commands/MonographCommands.h"
#include "commands/ui/MainWindowCommands.h"
#include "commands/ui/TFormSzukajPlikow.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QAction>
#include <QKeyEvent>
#include <QListView>
#include <QTableView>

#include <functional>

using namespace orma::commands;

namespace {

// The same number for which MainWindowCommandHost::OdswiezListe refreshes the monographs list; the
// two have to stay equal.
constexpr int ListaMonografii = 9;

} // namespace

void PodlaczKartyGrobowIMonografie(MainWindowCommands& polecenia)
{
    TFormSlownikDrzew& okno = polecenia.Okno();
    CommandHost& host = polecenia.Host();
    // A lambda rather than a stored reference: the database is asked for at the moment of each
    // click.
    const auto baza = []() -> KVBaza& { return ProgramDatabase(); };

    // ---- grave cards.
    const auto dodaj = [&host, baza] {
        // The result is always true, whatever the command did. It gives NaDodaj a handler with a
        // result, while the button shares the same lambda.
        BitBtnKGDodajClick(baza(), host);
        return true;
    };
    const auto edytuj = [&host, baza] { BitBtnKGEdytujClick(baza(), host); };
    const auto usun = [&host, baza] {
        BitBtnKGUsunClick(baza(), host);
        return true;
    };
    polecenia.NaPrzycisk(QStringLiteral("BitBtnKGDodaj"), dodaj);
    polecenia.NaPrzycisk(QStringLiteral("BitBtnKGEdytuj"), edytuj);
    polecenia.NaPrzycisk(QStringLiteral("BitBtnKGUsun"), usun);
    polecenia.NaDodaj(ListaRodzaj::KartyGrobow, dodaj);
    polecenia.NaUsun(ListaRodzaj::KartyGrobow, usun);
    // The cards have both a table and a tile view, and each needs its own double-click
    // registration.
    polecenia.NaDwuklik(okno.ListaWgIndeksu(ListaRodzaj::KartyGrobow), edytuj);
    polecenia.NaDwuklik(okno.WidokKafelkow(ListaRodzaj::KartyGrobow), edytuj);
    polecenia.NaEnter(okno.ListaWgIndeksu(ListaRodzaj::KartyGrobow), edytuj);
    polecenia.NaDwuklik(okno.OsobyKarty(), [&host, baza] { ListViewKGDotyczyDblClick(baza(), host); });

    // ---- monographs.
    const auto podglad = [&host, baza] { ListViewMonografieDblClick(baza(), host, true); };
    // The flag is the one difference between the two: true for the preview, false for editing. A
    // double click on the list previews, Enter edits.
    const auto edycja = [&host, baza] { ListViewMonografieDblClick(baza(), host, false); };
    const auto usunMonografie = [&host, baza] {
        BitBtnUsunMonografieClick(baza(), host);
        return true;
    };
    polecenia.NaPrzycisk(QStringLiteral("BitBtnEdytujMonografie"), edycja);
    polecenia.NaPrzycisk(QStringLiteral("BitBtnMonografiaPodglad"), podglad);
    polecenia.NaPrzycisk(QStringLiteral("BitBtnPokazDane"), [&host, baza] { BitBtnMonografiaClick(baza(), host); });
    polecenia.NaPrzycisk(QStringLiteral("BitBtnUsunMonografie"), usunMonografie);
    polecenia.NaUsun(ListaMonografii, usunMonografie);
    polecenia.NaDwuklik(okno.ListaMonografii(), podglad);
    polecenia.NaEnter(okno.ListaMonografii(), edycja);
    // The popup's items are found by their caption, so these texts must match the menu's exactly.
    // The handler passes on the number of the list the popup was opened for and drops the second
    // argument.
    polecenia.NaPozycjiListy(QStringLiteral("Dodaj"),
                             [&host, baza](int lista, int) { MonografiaDodajClick(baza(), host, lista); });
    polecenia.NaPozycjiListy(QStringLiteral("Usuń"),
                             [&host, baza](int lista, int) { MonografiaUsunClick(baza(), host, lista); });
    polecenia.NaPozycjiListy(QStringLiteral("Porządkuj folder monografii"),
                             [&host, baza](int, int) { Usu2Click(baza(), host); });

    // The viewer edition only looks.
    if (WersjaPrzegladarki())
        for (const char* nazwa : {"BitBtnKGDodaj", "BitBtnKGUsun", "BitBtnUsunMonografie", "BitBtnMonografiaPodglad"})
            if (QAbstractButton* b = okno.Przycisk(QLatin1String(nazwa)))
                b->hide();

    // ---- the data-file finder, made once for the run.
    if (QAction* szukaj = okno.Akcja(QStringLiteral("Szukaj plików programu Ormadel ..."))) {
        // The main window is the parent and deletes the finder. The dialog is reused at each
        // triggering of the action.
        auto* finder = new TFormSzukajPlikow(&okno);
        finder->setObjectName(QStringLiteral("FormSzukajPlikow"));
        // The window's own opener, when set, goes before the desktop's. It is looked up at each
        // call, so it may be set after this wiring.
        finder->openExternal = [&okno](const QUrl& adres) {
            if (okno.Services().openExternal)
                okno.Services().openExternal(adres);
            else
                QDesktopServices::openUrl(adres);
        };
        szukaj->setEnabled(true);
        // With polecenia as the context object, Qt drops the connection when the commands are
        // destroyed.
        QObject::connect(szukaj, &QAction::triggered, &polecenia, [&okno, finder] {
            if (finder->exec() != TFormSzukajPlikow::WynikOtworz || finder->WybranyPlik().isEmpty())
                return;
            // The question about unsaved data comes after a file has been chosen, so leaving the
            // finder without a choice asks nothing. A refusal here keeps the present file open.
            if (okno.ZapytajOZapis())
                okno.OtworzPlikDanych(finder->WybranyPlik(), 0, true);
        });
    }
}
