/*
 * Ties the bulk edit items of the menu and popups to their commands and keeps the dialogs they
 * use. PodlaczZbiorczeEdycje makes each dialog once, as a child of the main window, and the
 * handlers reuse it through a captured pointer. A handler works out the list and the scope, then
 * calls a command on the program database with the host, or runs a dialog and refreshes the
 * caption and lists itself. Which items are enabled is settled again whenever the edit menu opens,
 * from the active tab.
 */
#include "commands/ui/BulkEditCommands.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTableView>

#include "commands/BulkEdits.h"
#include "commands/FindReplace.h"
#include "commands/ui/MainWindowCommands.h"
#include "commands/ui/TFormKorektaDanych.h"
#include "commands/ui/TFormZmien.h"
#include "commands/ui/TFormsoundex.h"
#include "datafile/KV_ColumnsSettings.h"
#include "editors/ui/RecordEditorsOpening.h"
#include "shell/RecordLists.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"

using namespace orma::commands;

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below: those only mark the texts, and the
// lookup in PodmenuIdentyfikatora uses this one.
const char* const kKontekst = "ZbiorczeEdycje";

// The lists whose records "Zamień ..." works on.
bool ListaZamiany(int lista)
{
    return QList<int>{ListaRodzaj::KartyGrobow,    ListaRodzaj::Osoby,   ListaRodzaj::Zdjecia,
                      ListaRodzaj::ZdjeciaGrupowe, ListaRodzaj::Zwiazki, ListaRodzaj::Zrodla}
        .contains(lista);
}

// The citations list while the sources tab shows citations, else none.
QTableView* WidokOdwolan(MainWindowCommands& polecenia, int lista)
{
    // Null tells ZamienNaLiscie to use the ordinary list, so the sources list itself is worked on
    // when the citations mode is off.
    if (lista != ListaRodzaj::Zrodla || !polecenia.Host().TrybOdwolan())
        return nullptr;
    return polecenia.Okno().ListaOdwolan();
}

// The submenu "Osoby" or "Związki" of "Wypełnij pole identyfikator" with
// its items by tag.
void PodmenuIdentyfikatora(QMenu* menu, const char* tytul, const QList<std::pair<const char*, int>>& pozycje,
                           std::function<void(int tag)> polecenie)
{
    QMenu* sub = menu->addMenu(QCoreApplication::translate(kKontekst, tytul));
    sub->setObjectName(QString::fromUtf8(tytul));
    for (const auto& [napis, tag] : pozycje) {
        QAction* a = sub->addAction(QCoreApplication::translate(kKontekst, napis));
        a->setObjectName(QString::fromUtf8(napis));
        // The command and the tag are copied into the handler, which runs long after the loop and
        // its list are gone. Naming the tag anew in the capture is needed because C++17 does not
        // let a lambda capture a structured binding directly.
        QObject::connect(a, &QAction::triggered, sub, [polecenie, tag = tag] { polecenie(tag); });
    }
}

} // namespace

// Hands the dialog its selected ids and shown count first, then the kind, and only then runs it. A
// list outside ListaZamiany is ignored, which matters because the menu passes whatever tab is
// active.
void ZamienNaLiscie(MainWindowCommands& polecenia, TFormZmien& okno, int lista)
{
    if (!ListaZamiany(lista))
        return;
    TFormSlownikDrzew& glowne = polecenia.Okno();
    QTableView* odwolania = WidokOdwolan(polecenia, lista);
    if (odwolania) {
        // The sources tab shows the citations: the tool works on them.
        QList<int> ids;
        QModelIndexList wiersze = odwolania->selectionModel()->selectedRows();
        // selectedRows() promises no order, so the ids are put in list order: rows picked as 7, 2,
        // 5 are handed over as 2, 5, 7.
        std::sort(wiersze.begin(), wiersze.end(),
                  [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        // Column 0 of the row holds the citation's id, whichever column the index came from.
        for (const QModelIndex& w : wiersze)
            ids.append(odwolania->model()->index(w.row(), 0).data().toInt());
        okno.Logika().UstawZaznaczone(ids);
        okno.Logika().UstawLiczbePokazanych(odwolania->model()->rowCount());
        // From here lista is a kind for the dialog and no longer a tab; it must not be used to
        // look up a list of the main window.
        lista = ZamianaOdwolania;
    } else {
        okno.Logika().UstawZaznaczone(glowne.SelectedIds(lista));
        const auto* model = glowne.ModelListy(lista);
        okno.Logika().UstawLiczbePokazanych(model ? model->rowCount() : 0);
    }
    okno.SetRodzaj(lista);
    okno.exec();
    // The dialog is modal, so its answer is final here. Without a change the lists are not
    // rebuilt.
    if (okno.Zmieniono()) {
        polecenia.Host().UstawTytulOkna();
        polecenia.Host().OdswiezWszystkieListy();
    }
}

void PodlaczZbiorczeEdycje(MainWindowCommands& polecenia)
{
    TFormSlownikDrzew& okno = polecenia.Okno();
    CommandHost& host = polecenia.Host();
    // Children of the main window, which deletes them, so the raw pointers in the handlers need no
    // cleanup of their own.
    auto* zmien = new TFormZmien(ProgramDatabase(), &okno);
    auto* korekta = new TFormKorektaDanych(ProgramDatabase(), &okno);
    auto* soundex = new TFormsoundex(&okno);

    // "Zamień ..." of the menu for the active tab, of the popup for its list.
    QAction* zamien = polecenia.NaPozycjiMenu(QStringLiteral("Zamień ..."), [&polecenia, zmien] {
        ZamienNaLiscie(polecenia, *zmien, polecenia.Okno().IndeksAktywnejListy());
    });
    polecenia.NaPozycjiListy(QStringLiteral("Zamień ..."),
                             [&polecenia, zmien](int lista, int) { ZamienNaLiscie(polecenia, *zmien, lista); });
    // The last argument false means the selected rows only, as with kind 0 in the families table
    // below.
    polecenia.NaPozycjiListy(QStringLiteral("Dodaj do rodziny"), [&host](int lista, int) {
        PolecenieDodajDoRodziny(ProgramDatabase(), host, lista, false);
    });

    // "Wypełnij pole identyfikator".
    if (QAction* identyfikator = okno.Akcja(QStringLiteral("Wypełnij pole identyfikator"));
        identyfikator && identyfikator->menu()) {
        // Reached only when the item exists and has a menu, since the submenus are added to that
        // menu.
        identyfikator->setEnabled(true);
        PodmenuIdentyfikatora(
            identyfikator->menu(), QT_TRANSLATE_NOOP("ZbiorczeEdycje", "Osoby"),
            {{QT_TRANSLATE_NOOP("ZbiorczeEdycje", "Zawartością pola [Pole 1]"), 1},
             {QT_TRANSLATE_NOOP("ZbiorczeEdycje", "Wynikiem funkcji SOUNDEX na polu [Nazwisko]"), 2},
             {QT_TRANSLATE_NOOP("ZbiorczeEdycje", "Wynikiem funkcji SOUNDEX na polu [Nazwisko i imię]"), 3},
             {QT_TRANSLATE_NOOP("ZbiorczeEdycje", "Unikalnym identyfikatorem nadawanym przez program"), 4},
             {QT_TRANSLATE_NOOP("ZbiorczeEdycje", "Kolejną liczbą porządkową"), 5}},
            [&host](int tag) {
                QApplication::setOverrideCursor(Qt::WaitCursor);
                PolecenieIdentyfikatorOsob(ProgramDatabase(), host, tag);
                QApplication::restoreOverrideCursor();
            });
        // Tags are numbered separately for each submenu: the program's unique identifier is 4 for
        // persons but 1 for unions, so a tag only makes sense with its own command.
        PodmenuIdentyfikatora(
            identyfikator->menu(), QT_TRANSLATE_NOOP("ZbiorczeEdycje", "Związki"),
            {{QT_TRANSLATE_NOOP("ZbiorczeEdycje", "Unikalnym identyfikatorem nadawanym przez program"), 1},
             {QT_TRANSLATE_NOOP("ZbiorczeEdycje", "Kolejną liczbą porządkową"), 2}},
            [&host](int tag) {
                // Qt stacks override cursors, so each set needs its own restore.
                QApplication::setOverrideCursor(Qt::WaitCursor);
                PolecenieIdentyfikatorZwiazkow(ProgramDatabase(), host, tag);
                QApplication::restoreOverrideCursor();
            });
    }

    // "Wypełnij pole Status ...".
    if (QAction* status =
            okno.Akcja(QStringLiteral("Wypełnij pole Status wartościami /panna, kawaler/ lub wdowa, wdowiec")))
        status->setEnabled(true);
    // The last argument chooses the scope: true for everyone, false for the persons who pass the
    // filter.
    polecenia.NaPozycjiMenu(QStringLiteral("Dla wszystkich"),
                            [&host] { PolecenieStatus(ProgramDatabase(), host, true); });
    polecenia.NaPozycjiMenu(QStringLiteral("Tylko dla osób spełniających warunki filtru"),
                            [&host] { PolecenieStatus(ProgramDatabase(), host, false); });

    // Families.
    polecenia.NaPozycjiMenu(QStringLiteral("Edytuj listę rodzin ..."),
                            [&okno] { PokazWlasciwosciPliku(&okno, QStringLiteral("Lista")); });
    const struct
    {
        const char* nazwa;
        int lista;
        int rodzaj; // 0 the selected rows, 1 the whole list, 2 empty the field
    } rodziny[] = {
        {"Osoby - Dodaj wszystkie zaznaczone osoby na liście do rodziny ...", ListaRodzaj::Osoby, 0},
        {"Osoby - Dodaj wszystkie osoby z listy do rodziny ...", ListaRodzaj::Osoby, 1},
        {"Osoby - Usuń zawartość pola [Rodzina] dla wszystkich osób z listy", ListaRodzaj::Osoby, 2},
        {"Związki - Dodaj wszystkie zaznaczone związki na liście do rodziny ...", ListaRodzaj::Zwiazki, 0},
        {"Związki - Dodaj wszystkie związki z listy do rodziny ...", ListaRodzaj::Zwiazki, 1},
        {"Związki - Usuń zawartość pola [Rodzina] dla wszystkich związków z listy", ListaRodzaj::Zwiazki, 2},
    };
    QList<std::pair<QAction*, int>> pozycjeRodzin;
    for (const auto& r : rodziny) {
        // The list and the kind are copied because the table is local to this function. Kind 1
        // passes true for the whole list, kind 0 passes false, and kind 2 goes to the command that
        // empties the field.
        const auto polecenie = [&host, lista = r.lista, rodzaj = r.rodzaj] {
            if (rodzaj == 2)
                PolecenieUsunZawartoscRodziny(ProgramDatabase(), host, lista);
            else
                PolecenieDodajDoRodziny(ProgramDatabase(), host, lista, rodzaj == 1);
        };
        QAction* a = polecenia.NaPozycjiMenu(QString::fromUtf8(r.nazwa), polecenie);
        // Only items found in the menu are collected, so the enabling loop below needs no null
        // check.
        if (a)
            pozycjeRodzin.append({a, r.lista});
    }

    // "Korekta danych" and the calculator.
    polecenia.NaPozycjiMenu(QStringLiteral("Korekta danych"), [&okno, korekta] {
        // The same window serves every run, so the progress of the last one is cleared before it
        // is shown again.
        korekta->ResetPostepu();
        korekta->exec();
        okno.UstawTytulOkna();
        okno.OdswiezWszystkieListy();
    });
    polecenia.NaPozycjiMenu(QStringLiteral("Kalkulator Soundex ..."), [soundex] {
        // Shown without blocking the main window; raising and activating bring it forward when it
        // is already open.
        soundex->show();
        soundex->raise();
        soundex->activateWindow();
    });

    // The menu's items follow the active tab when it opens.
    if (QAction* edycja = okno.Akcja(QStringLiteral("&Edycja")); edycja && edycja->menu())
        QObject::connect(edycja->menu(), &QMenu::aboutToShow, &okno, [&okno, zamien, pozycjeRodzin] {
            const int lista = okno.IndeksAktywnejListy();
            if (zamien)
                zamien->setEnabled(ListaZamiany(lista));
            // On the persons tab the three persons items are enabled and the three unions items
            // disabled; on a tab of neither kind all six are disabled.
            for (const auto& [a, dlaListy] : pozycjeRodzin)
                a->setEnabled(lista == dlaListy);
        });
}
