/*
 * Builds the report windows in one pass and fills in the services they call back later. The plain
 * windows come first, then the calculator and the hub with the person picker, then the person list
 * with its tile printing callback.
 */
#include "reports/ui/ReportsWindowsWiring.h"

#include "foundation/FontInfo.h"
#include "model/KVBaza.h"
#include "reports/RaportRamki.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/ReportListsOpening.h"
#include "reports/ui/ReportWindows.h"
#include "reports/ui/ReportsTwoOpening.h"
#include "reports/ui/SummaryReportWindows.h"

void UtworzOknaRaportow(QWidget* mainWindow, const ReportsWindowsProgram& program)
{
    InstallReportWindows(mainWindow);
    InstallSummaryReportWindows(mainWindow);

    const auto wybierz = program.wybierzOsobe;
    // Holds its own copy of the picker, so it outlives the program argument. The widget passed in
    // is ignored, and an unset picker answers with an empty list, the same as a cancelled choice.
    const auto wybierzOsoby = [wybierz](QWidget*) { return wybierz ? wybierz() : QList<int>(); };
    KinshipCalculatorServices kalkulator;
    kalkulator.wybierzOsoby = wybierzOsoby;
    ReportHubServices hub;
    hub.wybierzOsoby = wybierzOsoby;
    InstallReportsTwoWindows(mainWindow, std::move(kalkulator), {}, std::move(hub));

    // The tiles report draws its frames with the reports' frame renderer.
    PersonListWindowServices lista;
    lista.listaDoPdfJpeg = [](const RaportWydruk& opis, const QList<GrupaOsobRaportu>& grupy,
                              const UstawieniaKafelkow& u, bool pionowo) {
        OpcjeRamekRaportu o;
        o.podzial = u.podzial;
        o.przytnijZdjecia = u.przytnijZdjecia;
        o.ramkaZdjecia = u.ramkaZdjecia;
        o.awatar = u.awatar;
        o.skalujCzcionke = u.skalujCzcionke;
        o.kolumny = u.kolumny;
        o.wiersze = u.wiersze;
        o.kolorKobiet = u.kolorKobiet;
        o.kolorMezczyzn = u.kolorMezczyzn;
        ParseFontInfo(o.czcionka, u.czcionka, u.kolorCzcionki, QStringLiteral("Tahoma"), 12);
        QList<RaportWydruk> wiersze;
        // The renderer takes one flat list, so the rows of all groups are joined in group order.
        for (const TabularGroup& g : ListaOsob::DoTabeli(grupy))
            wiersze.append(g.rows);
        // The database and the folder are looked up when the report runs, not when the windows are
        // made. Without a folder hook an empty path is passed, and any result but Zapisano is
        // reported as false.
        return RaportDoPdfJpeg(ProgramDatabase(), opis, wiersze, o, pionowo, QString(), true,
                               ReportCanvas::reportsFolder ? ReportCanvas::reportsFolder() : QString())
                   .wynik == WynikWydruku::Zapisano;
    };
    InstallReportListWindows(mainWindow, std::move(lista));
}
