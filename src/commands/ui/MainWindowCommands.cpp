/*
 * Ties the main window's controls to commands and routes the window's service hooks to them
 * through one pointer, gCommands. UslugiPolecenOknaGlownego fills the hooks with lambdas that read
 * the pointer when called, so it can run before the commands exist. InstallMainWindowCommands
 * later makes the object, sets the pointer and lets each group register its handlers, either in
 * the tables keyed by name or list, or as direct connections to buttons, menu items and views.
 * Before that, and once the object is destroyed, a hook does nothing or returns a default value.
 */
#include "commands/ui/MainWindowCommands.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QKeyEvent>

#include "commands/ui/BulkEditCommands.h"
#include "commands/ui/ChronicleWiring.h"
#include "commands/ui/FilterSortCommands.h"
#include "commands/ui/GraveCardMonographWiring.h"
#include "commands/ui/GroupPhotoOutputButtons.h"
#include "commands/ui/KvViewWiring.h"
#include "commands/ui/MultimediaWiring.h"
#include "commands/ui/GroupPhotoButtons.h"
#include "commands/ui/OnlineWiring.h"
#include "commands/ui/RecordTabCommands.h"
#include "commands/ui/PlacesMapAndLaunchers.h"
#include "commands/ui/TreeCommandsWiring.h"
#include "reports/ui/TFormKronika.h"
#include "shell/ui/TFormSlownikDrzew.h"

namespace {
// The commands the shell's hooks lead to (one main window at a time).
MainWindowCommands* gCommands = nullptr;

// Enter on a list runs its command (a double click has its own signal).
class KlawiszEnter : public QObject
{
public:
    KlawiszEnter(QObject* parent, std::function<void()> polecenie)
        : QObject(parent),
          m_polecenie(std::move(polecenie))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            // The keypad's Enter arrives with KeypadModifier set, so that bit is masked out first;
            // Ctrl+Enter or Shift+Enter still fails the test and goes on to the list.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                m_polecenie();
                // Returning true ends the event here, so the list does not act on the same key
                // press as well.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_polecenie;
};

// The result points into the current commands object, so it is fetched for each call and not kept.
CelePolecenOkna* celePolecen()
{
    return gCommands ? &gCommands->Cele() : nullptr;
}

PoleceniaDrzew* celeDrzew()
{
    return gCommands ? &gCommands->Cele().polecenieDrzew : nullptr;
}

// A service of the main window made before its commands: the call goes to
// the target the commands of the moment set, and does nothing (a default
// result) while there are none or they set none.
template <class S, class R, class... A>
std::function<R(A...)> doCelu(S* (*cele)(), std::function<R(A...)> S::*pole)
{
    // Captures the accessor and the member pointer, not the target itself, so a target set or
    // replaced after the hook was filled is still found. The empty check avoids the exception an
    // empty std::function throws; R() then gives false for a bool hook and nothing for a void one.
    return [cele, pole](A... a) -> R {
        S* s = cele();
        if (!s || !(s->*pole))
            return R();
        return (s->*pole)(std::forward<A>(a)...);
    };
}
} // namespace

// Being a child of the window, the object is deleted with it. Constructing it alone does not
// redirect the hooks; InstallMainWindowCommands does that.
MainWindowCommands::MainWindowCommands(TFormSlownikDrzew& okno, CommandHostServices uslugi)
    : QObject(&okno),
      m_okno(okno),
      m_host(okno, std::move(uslugi))
{
}

MainWindowCommands::~MainWindowCommands()
{
    // If a newer object has been installed meanwhile, the pointer is no longer this one and must
    // stay, or the newer commands would lose their hooks.
    if (gCommands == this) {
        gCommands = nullptr;
    }
}

void MainWindowCommands::NaPozycjiListy(const QString& nazwa, std::function<void(int, int)> polecenie)
{
    // insert replaces an earlier handler of the same name, so the last registration wins; NaDodaj
    // and NaUsun work the same way per list.
    m_pozycje.insert(nazwa, std::move(polecenie));
}

void MainWindowCommands::NaDodaj(int lista, std::function<bool()> polecenie)
{
    m_dodaj.insert(lista, std::move(polecenie));
}

void MainWindowCommands::NaUsun(int lista, std::function<bool()> polecenie)
{
    m_usun.insert(lista, std::move(polecenie));
}

bool MainWindowCommands::NaPrzycisk(const QString& nazwa, std::function<void()> polecenie)
{
    QAbstractButton* b = m_okno.Przycisk(nazwa);
    if (!b)
        return false;
    // Each call adds a connection, so a button tied twice runs both commands. With this as the
    // context object, the connection ends when the commands are destroyed.
    connect(b, &QAbstractButton::clicked, this, [polecenie = std::move(polecenie)] { polecenie(); });
    return true;
}

QAction* MainWindowCommands::NaPozycjiMenu(const QString& nazwa, std::function<void()> polecenie)
{
    QAction* a = m_okno.Akcja(nazwa);
    if (!a)
        return nullptr;
    a->setEnabled(true);
    connect(a, &QAction::triggered, this, [polecenie = std::move(polecenie)] { polecenie(); });
    return a;
}

void MainWindowCommands::NaEnter(QAbstractItemView* lista, std::function<void()> polecenie)
{
    // The list owns the filter and deletes it with itself.
    if (lista)
        lista->installEventFilter(new KlawiszEnter(lista, std::move(polecenie)));
}

void MainWindowCommands::NaDwuklik(QAbstractItemView* lista, std::function<void()> polecenie)
{
    if (lista)
        connect(lista, &QAbstractItemView::doubleClicked, this, [polecenie = std::move(polecenie)] { polecenie(); });
}

// True means only that a handler was registered and run; the handler itself reports no result.
bool MainWindowCommands::PozycjaListy(const QString& nazwa, int lista, int id) const
{
    const auto it = m_pozycje.constFind(nazwa);
    if (it == m_pozycje.cend())
        return false;
    (*it)(lista, id);
    return true;
}

bool MainWindowCommands::Dodaj(int lista) const
{
    const auto it = m_dodaj.constFind(lista);
    // False covers two cases: no command is registered for the list, or the command ran and
    // declined the key.
    return it != m_dodaj.cend() && (*it)();
}

bool MainWindowCommands::Usun(int lista) const
{
    const auto it = m_usun.constFind(lista);
    return it != m_usun.cend() && (*it)();
}

void UslugiPolecenOknaGlownego(MainWindowServices& uslugi)
{
    uslugi.polecenieListy = [](const QString& nazwa, int lista, int id) {
        if (gCommands)
            gCommands->PozycjaListy(nazwa, lista, id);
    };
    // Asked anew on each call, so an item becomes available as soon as its handler is registered.
    uslugi.polecenieListyDostepne = [](const QString& nazwa) { return gCommands && gCommands->MaPozycjeListy(nazwa); };
    uslugi.polecenieDodaj = [](int lista) { return gCommands && gCommands->Dodaj(lista); };
    uslugi.polecenieUsun = [](int lista) { return gCommands && gCommands->Usun(lista); };
    uslugi.filterEditor = doCelu(celePolecen, &CelePolecenOkna::filterEditor);
    uslugi.filterPreset = doCelu(celePolecen, &CelePolecenOkna::filterPreset);
    uslugi.placesMapPage = doCelu(celePolecen, &CelePolecenOkna::placesMapPage);
    uslugi.groupPhotoViewer = doCelu(celePolecen, &CelePolecenOkna::groupPhotoViewer);
    uslugi.dodajDoKategorii = doCelu(celePolecen, &CelePolecenOkna::dodajDoKategorii);
    PoleceniaDrzew& drzewa = uslugi.polecenieDrzew;
    drzewa.otworzWidok = doCelu(celeDrzew, &PoleceniaDrzew::otworzWidok);
    drzewa.edytujWidok = doCelu(celeDrzew, &PoleceniaDrzew::edytujWidok);
    drzewa.pokazDrzewo = doCelu(celeDrzew, &PoleceniaDrzew::pokazDrzewo);
    drzewa.utworzDrzewoOsoby = doCelu(celeDrzew, &PoleceniaDrzew::utworzDrzewoOsoby);
    drzewa.drzewoOsoby = doCelu(celeDrzew, &PoleceniaDrzew::drzewoOsoby);
    drzewa.otworzFormularzRodzinny = doCelu(celeDrzew, &PoleceniaDrzew::otworzFormularzRodzinny);
}

// Sets only the chronicle; the file pickers stay empty, which makes the host fall back to the
// desktop's dialogs.
CommandHostServices UslugiPolecenProgramu()
{
    CommandHostServices u;
    u.kronikaRodzinna = [](QWidget* parent) { TFormKronika::Pokaz(parent, UslugiOknaKroniki()); };
    return u;
}

MainWindowCommands* InstallMainWindowCommands(TFormSlownikDrzew& okno, CommandHostServices uslugi)
{
    auto* c = new MainWindowCommands(okno, std::move(uslugi));
    // A second call moves the hooks to the new object at this point; the earlier one still lives
    // until it is deleted.
    gCommands = c;

    // Each group of commands ties its controls here.
    // ---- persons and unions ---------------------------------------------------
    PodlaczOsobyIZwiazki(*c);

    // ---- sources, citations and places ------------------------------------------
    PodlaczZrodlaIMiejsca(*c);

    // ---- grave cards and monographs ---------------------------------------------
    PodlaczKartyGrobowIMonografie(*c);

    // ---- tree views, person trees and the family form -----------------------------
    PodlaczDrzewaIFormularz(*c);

    // ---- bulk edits, find and replace, corrections -------------------------------
    PodlaczZbiorczeEdycje(*c);

    // ---- filter presets and the sort dialog ----------------------------------------
    PodlaczFiltrySortowanie(*c);

    // ---- the places map and the launchers -------------------------------------------
    PodlaczMapeMiejsc(*c);
    PodlaczNarzedzia(*c);

    // ---- multimedia and group photos --------------------------------------------------
    PodlaczMultimedia(*c);
    PodlaczWyjsciaZdjecGrupowych(*c);
    PodlaczZdjeciaGrupowe(*c);

    // ---- online backup and the portal -------------------------------------------------
    PodlaczOnline(*c);

    // ---- the viewer package, the exports and the portal upload ------------------------
    PodlaczKvView(*c);

    return c;
}
