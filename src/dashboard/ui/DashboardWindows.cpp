#include "dashboard/ui/DashboardWindows.h"

#include <QAction>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

#include "commands/ui/MainWindowCommands.h"
#include "commands/ui/OnlineWiring.h"
#include "dashboard/BaneryPulpitu.h"
#include "dashboard/MonitorRocznic.h"
#include "dashboard/PrzypomnieniaOsob.h"
#include "dashboard/ui/TFormMonitorKV.h"
#include "dashboard/ui/TabKalendarz.h"
#include "dashboard/ui/TabPulpit.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/Clock.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/ui/FormAlert.h"
#include "foundation/ui/MessageWindows.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"

using namespace orma::przypomnienia;

namespace {

// Puts the widget into the tab page of that object name, filling it.
void naZakladce(TFormSlownikDrzew& okno, const char* nazwa,
                const std::function<QWidget*(TFormSlownikDrzew&, CommandHost&, QWidget*)>& zrob, CommandHost& host)
{
    QTabWidget* zakladki = okno.PageControl();
    QWidget* strona = zakladki ? zakladki->findChild<QWidget*>(QString::fromLatin1(nazwa)) : nullptr;
    if (!strona)
        return;
    auto* uklad = qobject_cast<QVBoxLayout*>(strona->layout());
    if (!uklad) {
        uklad = new QVBoxLayout(strona);
        uklad->setContentsMargins(0, 0, 0, 0);
    }
    uklad->addWidget(zrob(okno, host, strona));
}

} // namespace

TabPulpitServices UslugiPulpituProgramu()
{
    TabPulpitServices u;
    u.kopiaOnline = [] { PelnaKopiaOnlineZPulpitu(); };
    return u;
}

void InstallDashboard(MainWindowCommands& polecenia, TabPulpitServices uslugi)
{
    TFormSlownikDrzew& okno = polecenia.Okno();
    CommandHost& host = polecenia.Host();
    naZakladce(
        okno, "TabSheetPulpit",
        [&uslugi](TFormSlownikDrzew& o, CommandHost& h, QWidget* p) -> QWidget* {
            return new TabPulpit(o, h, p, std::move(uslugi));
        },
        host);
    naZakladce(
        okno, "TabSheetKalendarz",
        [](TFormSlownikDrzew& o, CommandHost& h, QWidget* p) -> QWidget* { return new TabKalendarz(o, h, p); }, host);
    auto* monitor = new TFormMonitorKV(&okno);
    // The main window keeps the settings the user applied.
    monitor->zastosowano = [glowne = &okno](const UstawieniaMonitora& u) { glowne->UstawPrzypomnienie(u); };

    // F5 on the desktop tab rebuilds the page, as its button says.
    if (QAction* odswiez = okno.Akcja(QStringLiteral("Odswież")))
        QObject::connect(odswiez, &QAction::triggered, &polecenia, [&okno] {
            if (okno.PageControl() && okno.PageControl()->currentIndex() == 0)
                if (TabPulpit* p = TabPulpit::instance())
                    p->SpeedButton8Click();
        });

    // The reminder flag of the persons the list shows, from "Edycja" and the
    // person list's submenu.
    const auto flaga = [&host](int tag) { return [&host, tag] { PrzypomieniaMenu(ProgramDatabase(), host, tag); }; };
    const char* ustaw = "Ustaw opcję Przypominaj o rocznicach dla wszystkich osób z  listy";
    const char* usun = "Usuń opcję Przypominaj o rocznicach dla wszystkich osób z  listy";
    if (!WersjaPrzegladarki()) {
        polecenia.NaPozycjiMenu(QString::fromUtf8(ustaw), flaga(UstawDlaListy));
        polecenia.NaPozycjiMenu(QString::fromUtf8(usun), flaga(UsunDlaListy));
    }
    const std::pair<const char*, int> pozycje[] = {
        {"Pokaż na liście osób, osoby z włączoną opcją Przypominaj o  rocznicach", PokazZWlaczona},
        {"Pokaż na liście osób, osoby z wyłączoną opcją Przypominaj o  rocznicach", PokazZWylaczona},
        {ustaw, UstawDlaListy},
        {usun, UsunDlaListy},
    };
    for (const auto& p : pozycje) {
        const int tag = p.second;
        polecenia.NaPozycjiListy(QString::fromUtf8(p.first), [&host, tag](int lista, int) {
            if (lista == ListaRodzaj::Osoby)
                PrzypomieniaMenu(ProgramDatabase(), host, tag);
        });
    }
    polecenia.NaPozycjiListy(QStringLiteral("Konfiguruj kalendarz ..."), [](int, int) { Monitordanych1Click(); });
    polecenia.NaPozycjiMenu(QStringLiteral("Kalendarz rocznic - konfiguracja ..."), [] { Monitordanych1Click(); });

    // The calendar's extras of "Narzędzia".
    polecenia.NaPozycjiMenu(QStringLiteral("Nazwy rocznic ślubnych"), [] {
        if (TabKalendarz* k = TabKalendarz::instance())
            k->Rocznicelubne1Click();
    });
    polecenia.NaPozycjiMenu(QStringLiteral("Kartka z kalendarza"), [] {
        if (TabKalendarz* k = TabKalendarz::instance())
            k->Kartkazkalendarza1Click();
    });
}

void UslugiPulpituOknaGlownego(MainWindowServices& uslugi)
{
    uslugi.desktopPage = [](int rodzaj, bool animA, bool animB) { GenerujPulpitOkna(rodzaj, animA, animB); };
    uslugi.calendarRefresh = [] {
        if (TabKalendarz* k = TabKalendarz::instance())
            k->OdswiezKalendarz();
    };
    uslugi.calendarStop = [] {
        if (TabKalendarz* k = TabKalendarz::instance())
            k->PrzerwijWypelnianie();
    };
    uslugi.desktopBanners = [] { orma::pulpit::UtworzBaneryPulpitu(ProgramDatabase()); };
}

void GenerujPulpitOkna(int rodzaj, bool animA, bool animB)
{
    if (TabPulpit* p = TabPulpit::instance())
        p->GenerujPulpit(rodzaj, animA, animB);
}

int MonitorRocznic(TFormSlownikDrzew& okno)
{
    if (!gTrybPrzypomnien)
        return 0;
    okno.StartProgramu();
    const StanPrzypomnien stan = StanZUstawien(okno.Przypomnienie(), gWersjaMobilna);
    const Przypomnienie p = PrzygotujPrzypomnienie(ProgramDatabase(), stan, Clock::Today());
    if (p.strona.suma() > 0) {
        TFormAlert alert;
        alert.Modalny = true;
        orma::execModal(alert);
        if (alert.PokazRaport) {
            QString blad;
            if (ZapiszStroneRocznic(p, &blad))
                okno.OtworzZewnetrznie(QUrl::fromLocalFile(PlikStronyRocznic()));
            else
                orma::showError(blad);
        }
    }
    return 1;
}
