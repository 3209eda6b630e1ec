#pragma once

#include <QPointer>

#include <memory>

struct MainWindowServices;
class TFormSlownikDrzew;
class TFormDOsobowe;
class TFormGenWidok;
class TFormInsertSymbol;
class TFormKonfiguratorNarzedzi;
class TFormWidokDrzewa;
class TFormZestawyParametrow;
class TSelectFunkcja;

// How the program puts its libraries together around the main window. The
// libraries below the shell (reports, editors, media, online) cannot name its
// services, so the program hands them their shares here; each call runs in
// the order the windows it reaches are made.

// The windows made once for the whole run, children of the main window; they
// go in the reverse order of their making, before the main window.
struct OknaProgramu
{
    std::unique_ptr<TFormInsertSymbol> symbole;
    std::unique_ptr<TFormDOsobowe> osoba;
    std::unique_ptr<TFormWidokDrzewa> drzewo;
    std::unique_ptr<TFormGenWidok> ustawieniaDrzewa;
    std::unique_ptr<TFormZestawyParametrow> zestawyParametrow;
    std::unique_ptr<TFormKonfiguratorNarzedzi> konfiguratorNarzedzi;
    std::unique_ptr<TSelectFunkcja> wyborFunkcji;

    OknaProgramu();
    ~OknaProgramu();
};

// The main window for the calls filled before it is made: main points it at
// the window once the window exists; until then the calls reach no window.
using OknoGlowneProgramu = std::shared_ptr<QPointer<TFormSlownikDrzew>>;

// Before the main window is made (it enables their commands as it is made):
// the report engine's reports, lists and where they go; the record editors
// and the symbol picker.
void UslugiRaportow(MainWindowServices& uslugi);
void UslugiEdytorow(MainWindowServices& uslugi, const OknoGlowneProgramu& glowne);
// Before the first editor window is made: the editors' windows' services,
// from the editors' and the multimedia library's wirings and the main window.
void UslugiOkienEdytorow(const OknoGlowneProgramu& glowne);

// Once the main window exists, in this order.
// The maker's services the settings file gave, for the backup client and the HTTP layer.
void PodajUslugiSieciowe(TFormSlownikDrzew& mainWindow);
// The symbol picker, the person, union, place, grave-card and family-form editors.
void PodlaczEdytory(TFormSlownikDrzew& mainWindow, OknaProgramu& okna);
// The report windows made once, and the persons they pick.
void PodlaczOknaRaportow(TFormSlownikDrzew& mainWindow, OknaProgramu& okna);
// The tree window, its settings and parameter-set dialogs, the tools' dialogs.
void PodlaczOknoDrzewa(TFormSlownikDrzew& mainWindow, OknaProgramu& okna);
// The multimedia and group-photo windows and outputs.
void PodlaczMultimedia(TFormSlownikDrzew& mainWindow);
// The online backup and the print order.
void PodlaczOnline(TFormSlownikDrzew& mainWindow);
// The viewer and export window, and the viewer edition's start.
void PodlaczPrzegladarke(TFormSlownikDrzew& mainWindow);
// The tabs' commands, the desktop page and the website form, once every window they open exists.
void PodlaczPolecenia(TFormSlownikDrzew& mainWindow);
