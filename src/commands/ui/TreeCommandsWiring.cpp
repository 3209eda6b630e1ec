/*
 * Connects the main window's tree and family-form controls to command functions.
 * PodlaczDrzewaIFormularz registers small handlers by object name, list kind or menu caption, and
 * each handler passes the current database and the host to its command. PokazMenuDrzewa builds the
 * menu of tree kinds for one person; its entries call back into the window with only a kind
 * number, so the person has to be stored in the window beforehand.
 */
#include "commands/ui/TreeCommandsWiring.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include "commands/FamilyFormCommands.h"
#include "commands/PersonTreeCommands.h"
#include "commands/TreeViewCommands.h"
#include "commands/ui/MainWindowCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "reports/ui/TFormRaportHistoriaRodziny.h"
#include "shell/ui/TFormSlownikDrzew.h"

using namespace orma::commands;

namespace {

// The count refresh of the views chosen last.
OdswiezanieWidokow gOdswiezanie;

} // namespace

// Does nothing when the window has no such menu or the id names no person, so a menu filled
// earlier is left as it was.
void PokazMenuDrzewa(TFormSlownikDrzew& okno, const QPoint& pozycja, int idOsoby)
{
    QMenu* menu = okno.MenuRodzajowDrzewa();
    KVBaza& baza = ProgramDatabase();
    const TDaneOsoby* osoba = baza.FindOsoba(idOsoby);
    if (!menu || !osoba)
        return;
    // QMenu::clear deletes the actions the menu owns, which are the kinds added below. The recount
    // action belongs elsewhere and is only shown here, so it survives and can be added again.
    menu->clear();
    const bool graphviz = CzyJestGraphviz();
    for (const PozycjaMenuDrzewa& p : PozycjeMenuDrzewa(baza, *osoba)) {
        // Copied by value because the handler runs after the loop's list is gone.
        const int tag = p.rodzaj;
        QAction* a = menu->addAction(p.podpis, &okno, [&okno, tag] { okno.Drzewoprzodkwipotomkw1Click(tag); });
        a->setProperty("tag", tag);
        // The entry is added in either case and only hidden without Graphviz.
        if (tag == DrzewoAllInOne)
            a->setVisible(graphviz);
    }
    // The tools menu's recount of the counts ends the kinds: the counts the
    // captions show may be stale.
    if (QAction* a = okno.Akcja(QStringLiteral("Wylicz liczbę przodków i potomków dla wszystkich osób"))) {
        menu->addSeparator();
        menu->addAction(a);
    }
    // popup() returns at once and the choice arrives later, so the handlers may not refer to
    // locals of this function. Using the window as context drops them if it is destroyed.
    menu->popup(pozycja);
}

// The handlers keep references to the window and the host, so both must outlive the wiring.
void PodlaczDrzewaIFormularz(MainWindowCommands& polecenia)
{
    TFormSlownikDrzew& okno = polecenia.Okno();
    CommandHost& host = polecenia.Host();
    // Asks for the database at each call instead of keeping a reference, so a handler works on
    // whatever ProgramDatabase() returns when it runs.
    const auto baza = []() -> KVBaza& { return ProgramDatabase(); };

    PoleceniaDrzew& h = polecenia.Cele().polecenieDrzew;
    h.otworzWidok = [&host, baza](int id) { OtworzWidok(baza(), host, id); };
    h.edytujWidok = [&host, baza] { edytujWidok(baza(), host); };
    h.pokazDrzewo = [&host, baza](int przycisk) { PokazDrzewo(baza(), host, przycisk); };
    h.utworzDrzewoOsoby = [&okno](const QPoint& pozycja, int idOsoby) {
        // Must precede the menu: the chosen entry hands over only its kind, not the person.
        okno.IdOsobyPolecenia = idOsoby;
        PokazMenuDrzewa(okno, pozycja, idOsoby);
    };
    h.drzewoOsoby = [&host, baza](int tag) { Drzewoprzodkwipotomkw1Click(baza(), host, tag); };
    h.otworzFormularzRodzinny = [&host, baza] { return OtworzFormularzRodzinny(baza(), host); };

    // The "Drzewa" tab.
    const bool przegladarka = WersjaPrzegladarki();
    polecenia.NaPrzycisk(QStringLiteral("BitBtn9"), [&host, baza] { DajNowyWidok(baza(), host); });
    polecenia.NaPrzycisk(QStringLiteral("BitBtnEdytujWidok"), [&host, baza] { edytujWidok(baza(), host); });
    polecenia.NaPrzycisk(QStringLiteral("BitBtnUsunWidok"), [&host, baza] { UsunWidoki(baza(), host); });
    polecenia.NaPrzycisk(QStringLiteral("BitBtnWidokWlasciwosci"),
                         [&host, baza] { BitBtnWidokWlasciwosciClick(baza(), host); });
    // The refresh state lives at file level because it is shared by all presses and must outlast
    // this function, whose locals are gone when the button is used.
    polecenia.NaPrzycisk(QStringLiteral("BitBtnOdwiezWidokiInfo"),
                         [&host, baza] { OdswiezWidoki(baza(), host, gOdswiezanie); });
    // Set once, at wiring time. The button is looked up by name and may be absent, hence the null
    // test.
    if (QAbstractButton* b = okno.Przycisk(QStringLiteral("BitBtn9")))
        b->setEnabled(!przegladarka);
    // Insert and the button run the same command. The handler returns true whether or not a view
    // was created.
    polecenia.NaDodaj(ListaRodzaj::Widoki, [&host, baza] {
        DajNowyWidok(baza(), host);
        return true;
    });
    polecenia.NaUsun(ListaRodzaj::Widoki, [&host, baza] {
        UsunWidoki(baza(), host);
        return true;
    });

    // The tree buttons of the persons ("Drzewo", the shell's) and unions tabs.
    if (QAbstractButton* b = okno.Przycisk(QStringLiteral("BitBtn6")))
        b->setEnabled(static_cast<bool>(okno.Services().pokazWidokDrzewa));
    // The two buttons differ only in the number passed on: 1 for BitBtnDrzewoMeza, 2 for
    // BitBtnDrzewoZony.
    polecenia.NaPrzycisk(QStringLiteral("BitBtnDrzewoMeza"), [&host, baza] { PokazDrzewo(baza(), host, 1); });
    polecenia.NaPrzycisk(QStringLiteral("BitBtnDrzewoZony"), [&host, baza] { PokazDrzewo(baza(), host, 2); });

    // The family form.
    polecenia.NaPrzycisk(QStringLiteral("BitBtnWidokRodznyOsoby"),
                         [&host, baza] { BitBtnWidokRodznyOsobyClick(baza(), host, NadawcaFormularza::Lista); });
    if (QAbstractButton* b = okno.Przycisk(QStringLiteral("BitBtnWidokRodznyOsoby")))
        b->setEnabled(true);
    polecenia.NaPrzycisk(QStringLiteral("BitBtnWidokRodznyZwiazku"),
                         [&host, baza] { BitBtnWidokRodznyZwiazkuClick(baza(), host); });
    // List handlers receive the list and the id of the row. Opening the form uses only the list,
    // the printouts below only the id, and the empty form neither.
    polecenia.NaPozycjiListy(QStringLiteral("Otwórz"),
                             [&host, baza](int lista, int) { Formularz1Click(baza(), host, lista); });
    polecenia.NaPozycjiListy(QStringLiteral("Pusty formularz"), [&host, baza](int, int) {
        BitBtnWidokRodznyOsobyClick(baza(), host, NadawcaFormularza::PustyFormularz);
    });
    // These captions are plain char literals with Polish letters, so they need fromUtf8 to match
    // the menu's texts.
    for (const char* dziecko :
         {"Wydruk PDF: Widok dziecka", "Wydruk PDF: Widok dziecka - mąż", "Wydruk PDF: Widok dziecka - żona"})
        polecenia.NaPozycjiListy(QString::fromUtf8(dziecko),
                                 [&host](int, int id) { WydrukFormularzRodzinnyUkladDzieckaClick(host, id); });
    polecenia.NaPozycjiListy(QStringLiteral("Wydruk PDF: Widok związku"),
                             [&host](int, int id) { WydrukFormularzRodzinnyUkladZwiazkuClick(host, id); });
    polecenia.NaPozycjiListy(QStringLiteral("Ustawienia wydruku..."),
                             [&okno](int, int) { UstawieniaWydrukuFormularza(&okno); });
}
