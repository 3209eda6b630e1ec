/*
 * Connects the buttons, lists and keys of the record tabs to the record commands. The two public
 * functions describe each tab with a PoleceniaListy, and podlaczListe spreads its add, edit and
 * delete over the matching controls; the remaining buttons are tied one by one. The handlers fetch
 * the open database through ProgramDatabase() when they run and pass it to the command with the
 * window's host. Nothing is computed or changed here beyond the wiring.
 */
#include "commands/ui/RecordTabCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QTableView>

#include "commands/PersonCommands.h"
#include "commands/SourceCommands.h"
#include "commands/ui/MainWindowCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"

using namespace orma::commands;

namespace {

// A button running a command of the open database.
void naPrzycisk(MainWindowCommands& p, const char* nazwa, void (*polecenie)(KVBaza&, CommandHost&))
{
    // The host is captured by reference and must outlive the button. The database is fetched at
    // the click, not at the time of wiring.
    p.NaPrzycisk(QLatin1String(nazwa), [&h = p.Host(), polecenie] { polecenie(ProgramDatabase(), h); });
}

// A record tab's add, edit and delete: the buttons, the list's double click
// and Enter, the Ins and Del keys. A command left empty is not tied.
struct PoleceniaListy
{
    // The calls below fill this structure by position, so the order of the fields matters: the
    // list, then a button name and its action for add, edit and delete.
    int lista = 0;
    const char* dodaj = nullptr;
    std::function<void()> naDodaj;
    const char* edytuj = nullptr;
    std::function<void()> naEdytuj;
    const char* usun = nullptr;
    std::function<void()> naUsun;
};

void podlaczListe(MainWindowCommands& p, const PoleceniaListy& l)
{
    // Double click and Enter are tied to the view itself, while add and delete by key are tied by
    // the list's index.
    QAbstractItemView* lista = p.Okno().ListaWgIndeksu(l.lista);
    // An empty std::function tests as false, so the button name beside it is never read and may be
    // null.
    if (l.naDodaj) {
        p.NaPrzycisk(QLatin1String(l.dodaj), l.naDodaj);
        // The key handler needs a result that the command doesn't give, so the wrapper reports
        // true whatever the command did, even if the user cancelled.
        p.NaDodaj(l.lista, [f = l.naDodaj] {
            f();
            return true;
        });
    }
    // One edit action serves three triggers, so the button, the double click and Enter can't drift
    // apart.
    if (l.naEdytuj) {
        p.NaPrzycisk(QLatin1String(l.edytuj), l.naEdytuj);
        p.NaDwuklik(lista, l.naEdytuj);
        p.NaEnter(lista, l.naEdytuj);
    }
    if (l.naUsun) {
        p.NaPrzycisk(QLatin1String(l.usun), l.naUsun);
        // Del is wrapped like Ins above: the same action as the button, with true as the fixed
        // result.
        p.NaUsun(l.lista, [f = l.naUsun] {
            f();
            return true;
        });
    }
}

} // namespace

void PodlaczOsobyIZwiazki(MainWindowCommands& p)
{
    // Capturing h by reference binds the handlers to the host itself, not to this local name, so
    // they stay valid after the function returns for as long as the host lives.
    CommandHost& h = p.Host();
    podlaczListe(p, {ListaRodzaj::Osoby, "BitBtnNowaOsoba", [&h] { BitBtnNowaOsobaClick(ProgramDatabase(), h); },
                     "BitBtnEdytujDaneOsoby", [&h] { BitBtnEdytujDaneOsobyClick(ProgramDatabase(), h); },
                     "BitBtnUsunOsobe", [&h] { BitBtnUsunOsobeClick(ProgramDatabase(), h); }});
    p.NaPrzycisk(QStringLiteral("BitBtnZwiazkiOsoby"), [&h] { edytujDane(ProgramDatabase(), h); });
    naPrzycisk(p, "BitBtnRodziceOsoby", BitBtnRodziceOsobyClick);
    p.NaPrzycisk(QStringLiteral("BitBtnKopiaDanych"), [&h] { BitBtnKopiaDanychClick(ProgramDatabase(), h); });

    // The unions tab has no add command of its own here: the null name with the empty action
    // leaves both the button and Ins untied.
    podlaczListe(p, {ListaRodzaj::Zwiazki,
                     nullptr,
                     {},
                     "BitBtnEdytujDaneZwiazku",
                     [&h] { BitBtnEdytujDaneZwiazkuClick(ProgramDatabase(), h); },
                     "BitBtnUsunZwiazek",
                     [&h] { BitBtnUsunZwiazekClick(ProgramDatabase(), h); }});
    naPrzycisk(p, "BitBtnZwiazkiMeza", BitBtnZwiazkiMezaClick);
    naPrzycisk(p, "BitBtnZwiazkiZony", BitBtnZwiazkiZonyClick);
    naPrzycisk(p, "BitBtnDaneMeza", DaneMeza);
    naPrzycisk(p, "BitBtnDaneZony", DaneZony);
    // The two numbers handed over by the list popup are ignored; the command gets just the
    // database and the host.
    p.NaPozycjiListy(QStringLiteral("Zamień miejscami   [Maż <--> Żona]"),
                     [&h](int, int) { Zamieosobymiejscami1Click(ProgramDatabase(), h); });
}

void PodlaczZrodlaIMiejsca(MainWindowCommands& p)
{
    TFormSlownikDrzew& okno = p.Okno();
    CommandHost& h = p.Host();
    podlaczListe(p, {ListaRodzaj::Zrodla, "Dodajzrodlo", [&h] { Dodajzrodlo(ProgramDatabase(), h); }, "edytujZrodlo",
                     [&h] { edytujZrodlo(ProgramDatabase(), h); }, "BitBtnUsunZrodlo",
                     [&h] { BitBtnUsunZrodloClick(ProgramDatabase(), h); }});
    p.NaPrzycisk(QStringLiteral("KopiaZrodla"), [&h] { KopiaZrodla(ProgramDatabase(), h); });
    // Both buttons share one command and differ in the tag, 1 for a person and 2 for a union. The
    // tag is copied into each handler because the list of pairs ends with the loop.
    for (const auto& [nazwa, tag] :
         {std::pair{"ButtonDolaczOsobeDoZrodla", 1}, std::pair{"ButtonDolaczZwiazekDoZrodla", 2}})
        p.NaPrzycisk(QLatin1String(nazwa),
                     [&h, tag = tag] { ButtonDolaczOsobeDoZrodlaClick(ProgramDatabase(), h, tag); });
    p.NaPrzycisk(QStringLiteral("ButtonOdwolanieEdit"), [&h] { EdycjaOdwolania(ProgramDatabase(), h); });
    p.NaPrzycisk(QStringLiteral("ButtonOdwolanieUsun"), [&h] { ButtonOdwolanieUsunClick(ProgramDatabase(), h); });
    // This button and the double click on the list of references, tied further down, run two
    // different commands.
    naPrzycisk(p, "ButtonDaneOdwolanie", ListViewOdwolaniaZrodlaDblClick);
    naPrzycisk(p, "ButtonEdytujZrodlo", ButtonEdytujZrodloClick);
    // The same pattern as above: the number passed on tells the command which of the two scan
    // buttons was pressed.
    for (const auto& [nazwa, numer] : {std::pair{"ButtonPokazSkan", 1}, std::pair{"ButtonPokazSkan2", 2}})
        p.NaPrzycisk(QLatin1String(nazwa), [&h, numer = numer] { ButtonPokazSkanClick(ProgramDatabase(), h, numer); });
    p.NaDwuklik(okno.ListaOdwolan(), [&h] { Odwolaniepokazdoubleclick(ProgramDatabase(), h); });

    podlaczListe(p, {ListaRodzaj::Miejsca, "MiejsceDodaj", [&h] { MiejsceDodaj(ProgramDatabase(), h); },
                     "BitBtnMSCEdytuj", [&h] { BitBtnMSCEdytujClick(ProgramDatabase(), h); }, "BitBtnMSCUsun",
                     [&h] { BitBtnMSCUsunClick(ProgramDatabase(), h); }});
    p.NaDwuklik(okno.UzyciaMiejsca(), [&h] { ListViewMSCDotyczyDblClick(ProgramDatabase(), h); });
    // Checked once, at wiring: in the viewer edition the menu item for removing all references to
    // a place gets no handler from here.
    if (!WersjaPrzegladarki())
        p.NaPozycjiMenu(QStringLiteral("Usuń wszystkie odwołania do wybranego miejsca ..."),
                        [&h] { Usuwszystkieodwoaniadowybranegomiejsca1Click(ProgramDatabase(), h); });
}
