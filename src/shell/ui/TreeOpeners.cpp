// The main window's tree commands: opening a stored tree view and making a
// new chart for a person, both shown in the tree window through its hook.

#include "shell/ui/TFormSlownikDrzew.h"

#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include "chart/BudujWidok.h"
#include "chart/TWidokChart.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/IdLists.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "shell/RecordLists.h"

namespace {

// The steps every opened chart goes through before the tree window binds it.
void przygotuj(TWidokChart& w)
{
    // Reads the view's settings as they stand, so callers must finish changing them before this
    // call. The parameter set named by IDZestaw is applied both before the descriptions are built
    // and after the hidden items are handled.
    ChartBuildContext kontekst;
    BudujWidok(kontekst, w);
    w.ApplyZestawParametrow(w.Widok.Ustawienia.IDZestaw);
    w.BuildOpisy();
    w.ApplyUkryte(nullptr, true);
    w.ApplyZestawParametrow(w.Widok.Ustawienia.IDZestaw);
}

} // namespace

void TFormSlownikDrzew::PokazWidokDrzewa(TWidokChart& widok)
{
    if (pokazWidokDrzewa)
        pokazWidokDrzewa(widok, this);
}

void TFormSlownikDrzew::OtworzWidok(int idWidoku)
{
    KVBaza& b = ProgramDatabase();
    const TWidok* zapisany = b.FindWidok(idWidoku);
    // An unknown id or an unset hook ends the command here, before a chart is copied and built for
    // nothing.
    if (!zapisany || !pokazWidokDrzewa)
        return;
    // The window works on a copy; the stored view changes only by its save commands.
    auto kopia = std::make_unique<TWidokChart>(*zapisany, &b);
    przygotuj(*kopia);
    PokazWidokDrzewa(*kopia);
    // The chart is destroyed as soon as the hook returns, so the hook must not keep a reference to
    // it. The title is refreshed only after that.
    kopia.reset();
    UstawTytulOkna();
}

void TFormSlownikDrzew::edytujWidok()
{
    const QList<int> ids = SelectedIds(ListaRodzaj::Widoki);
    if (ids.isEmpty())
        return;
    const int id = ids.first();
    // Just the first of the selected views is opened. The flag below is read after the hook has
    // returned, so view changes saved while the window was open are seen.
    OtworzWidok(id);
    KVBaza& b = ProgramDatabase();
    if (b.ZmianyWidokow)
        OdswiezListeDrzew(id, true);
}

void TFormSlownikDrzew::PokazDrzewo()
{
    const QList<int> ids = SelectedIds(ListaRodzaj::Osoby);
    KVBaza& b = ProgramDatabase();
    // An empty selection and an id that is no longer in the database end in the same message.
    TDaneOsoby* osoba = ids.isEmpty() ? nullptr : b.FindOsoba(ids.first());
    if (!osoba) {
        orma::showMessage(GetTekst(609));
        return;
    }
    // The menu serves the main window again.
    MenuWidokuZEdytora = false;
    WypelnijMenuDrzewa(*osoba);
    // The menu is filled even when the button is missing or hidden; only the popup depends on it.
    // The point (0, height) places the menu right under the button's left edge.
    if (auto* przycisk = findChild<QPushButton*>(QStringLiteral("BitBtn6")); przycisk && przycisk->isVisible())
        m_menuDrzewa->popup(przycisk->mapToGlobal(QPoint(0, przycisk->height())));
}

void TFormSlownikDrzew::WypelnijMenuDrzewa(TDaneOsoby& osoba)
{
    const int id = osoba.Id;
    // Adds two counts, but a negative one makes the whole sum -1: 5 and 7 give 12, while -1 and 7
    // give -1 and not a misleading 6.
    const auto liczba = [](int a, int d) {
        return IntToStrAbove(a < 0 || d < 0 ? -1 : a + d, -1, QStringLiteral("?"));
    };
    const int przodkowie = osoba.LiczbaPrzodkow;
    const int potomkowie = osoba.LiczbaPotomkow;
    m_menuDrzewa->clear();
    const struct
    {
        int rodzaj;
        QString tekst;
    } rodzaje[] = {
        {1, GetTekst(209) + QStringLiteral(" (") + IntToStrAbove(potomkowie, -1, QStringLiteral("?")) + ')'},
        {2, GetTekst(208) + QStringLiteral(" (") + IntToStrAbove(przodkowie, -1, QStringLiteral("?")) + ')'},
        {3, GetTekst(287) + QStringLiteral(" (") + liczba(przodkowie, potomkowie) + ')'},
        {5, GetTekst(208) + ' ' + GetTekst(289) + QStringLiteral(" (")
                + IntToStrAbove(przodkowie, -1, QStringLiteral("?")) + ')'},
    };
    for (const auto& r : rodzaje) {
        const int rodzaj = r.rodzaj;
        // The action keeps the person's id, not the reference, so a later click does not rely on
        // the object still being there.
        QAction* a = m_menuDrzewa->addAction(r.tekst, this, [this, rodzaj, id] { WybierzRodzajDrzewa(rodzaj, id); });
        a->setProperty("tag", rodzaj);
    }
}

void TFormSlownikDrzew::Drzewoprzodkwipotomkw1Click(int rodzaj, int idOsoby)
{
    if (!pokazWidokDrzewa)
        return;
    KVBaza& b = ProgramDatabase();
    // The default view is the pattern for a new chart. It is created on first need and found by
    // its id from then on.
    TWidok* wzor = b.FindWidok(TWidok::IdDomyslny);
    if (!wzor) {
        // The defaults of new charts: kept in the list of views, never shown
        // there, and no change of the data the user has to save.
        auto nowy = std::make_unique<TWidok>();
        nowy->ID = TWidok::IdDomyslny;
        wzor = b.Widoki.Append(std::move(nowy));
    }
    auto w = std::make_unique<TWidokChart>(*wzor, &b);
    TWidok& v = w->Widok;
    TUstawiniaWidoku& u = v.Ustawienia;
    TDaneOsoby* osoba = b.FindOsoba(idOsoby);
    // A person who cannot be found does not stop the command: the chart gets -1 and its name stays
    // without the part after the colon.
    v.cIdOsoby = osoba ? idOsoby : -1;
    u.Tryb = rodzaj;
    v.TypZob = 1;
    int typNazwy = rodzaj;
    // Kind 5 exists only as a menu choice and is stored as mode 4 with its own settings. The
    // menu's 5 thus becomes Tryb 4 and typNazwy 4, which takes the default branch of the name
    // switch; kinds 1 to 3 pass through unchanged.
    if (rodzaj == 5) {
        u.Tryb = 4;
        u.RodzOsoby = 0;
        u.RodzWsp = 0;
        u.PokazWspOsoby = 0;
        u.TrybDolaczWspl = 0;
        u.PokazPotomkiNaWidoku = 0;
        u.IDZestaw = -1;
        typNazwy = 4;
    }
    przygotuj(*w);
    QString nazwa;
    switch (typNazwy) {
    case 1: nazwa = GetTekst(209); break;
    case 2: nazwa = GetTekst(208); break;
    case 3: nazwa = GetTekst(287); break;
    default: nazwa = GetTekst(208) + QStringLiteral(" [") + GetTekst(627) + ']'; break;
    }
    if (osoba) {
        KV_OpisOsoby opis;
        opis.InitByType(1);
        nazwa += QStringLiteral(": ") + osoba->GetDisplayName(opis);
    }
    v.Nazwa = nazwa;
    PokazWidokDrzewa(*w);
    w.reset();
    UstawTytulOkna();
    if (b.ZmianyWidokow)
        OdswiezListeDrzew(-1, true);
}
