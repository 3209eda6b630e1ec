#include "treewindow/ui/TreeWindowWiring.h"

#include "chart/TWidokChart.h"
#include "chart/TeksturyWbudowane.h"
#include "chart/WidokOperacje.h"
#include "editors/ui/FamilyFormOpening.h"
#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/TFormListaOsob.h"
#include "editors/ui/UnionEditorOpening.h"
#include "foundation/DesktopOpen.h"
#include "gedcom/ui/TFormGedcomEksport.h"
#include "model/KVBaza.h"
#include "program/ProgramFolders.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/ReportListsOpening.h"
#include "reports/ui/SummaryReportWindows.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "treewindow/ui/TFormGenWidok.h"
#include "treewindow/ui/TFormWidokDrzewa.h"
#include "treewindow/ui/TFormZestawyParametrow.h"

namespace {

// The record editors, the family form and the picker of the run.
void UslugiEdytorow(TreeWindowServices& u)
{
    u.pokazOsobe = [](int idOsoby, int kod, QWidget*) {
        TFormDOsobowe* edytor = TFormDOsobowe::instance();
        TDaneOsoby* osoba = ProgramDatabase().FindOsoba(idOsoby);
        if (!edytor || !osoba)
            return;
        edytor->PokazOsobe(*osoba, kod, true, false);
        edytor->exec();
    };
    u.wybierzOsoby = [](QWidget*) { return WybierzOsobyZListy(false); };
    u.zwiazkiOsoby = [](int idOsoby, QWidget*) { PokazZwiazkiOsoby(idOsoby); };
    u.edycjaZwiazku = [](int idZwiazku, QWidget*) { EdytujZwiazek(idZwiazku, false); };
    u.formularzRodzinny = [](int idOsoby, QWidget*) { return PokazFormularzRodzinny(idOsoby, -1); };
    u.formularzDanych = [](int idOsoby, int idZwiazku, QWidget*) { PokazFormularzRodzinny(idOsoby, idZwiazku); };
}

// The kinship report and the person and union lists of the view.
void UslugiRaportow(TreeWindowServices& u)
{
    u.raportPokrewienstwa = [](int idOsoby, QWidget* parent) { PokazRaportPokrewienstwa(parent, idOsoby, 1); };
    u.drukujListeOsob = [](const QString& tytul, const QStringList& naglowki, const QList<QStringList>& wiersze,
                           bool poziomo, QWidget* okno) {
        // From the tree window the list itself is printed: its hidden
        // columns keep the places that give the others their widths.
        auto* drzewo = qobject_cast<TFormWidokDrzewa*>(okno);
        if (drzewo && drzewo->ListViewOsoby())
            DrukujListeOsobWidoku(tytul, *drzewo->ListViewOsoby(), poziomo);
        else
            DrukujListeOsob(tytul, naglowki, wiersze, poziomo);
    };
    u.raportListy = [](TWidokChart& widok, bool zwiazki, QWidget* parent) {
        KVBaza& baza = ProgramDatabase();
        baza.GetZakres();
        baza.ZakresAktywny = true;
        MarkOsobyWidoku(widok);
        if (zwiazki) {
            TFormRaportListaZwiazkow* f = TFormRaportListaZwiazkow::instance();
            if (f) {
                f->ZakresWidoku = true;
                f->WypelnijOpisy(0);
                f->exec();
                f->ZakresWidoku = false;
            }
            ReportCanvas::instance().WczytajProfil();
        } else {
            PokazListeOsobWidoku(parent, widok.Widok.Nazwa);
        }
        baza.ZakresAktywny = false;
    };
}

} // namespace

void UtworzOknaDrzewa(TFormSlownikDrzew& glowne, std::unique_ptr<TFormWidokDrzewa>& drzewo,
                      std::unique_ptr<TFormGenWidok>& ustawienia, std::unique_ptr<TFormZestawyParametrow>& zestawy,
                      std::function<void(const QString& plik, int dlugoscCm)> zamowienieWydruku,
                      std::function<void(int idWidoku, QWidget* parent)> eksportKv)
{
    // A chart's file shown after it is made says so when the desktop has
    // no program for its kind.
    const auto otworzPlik = [](const QString& path) { orma::desktop::PokazUtworzonyPlik(path); };
    TreePrintServices wydruk;
    wydruk.otworzPlik = otworzPlik;
    wydruk.zamowienieWydruku = std::move(zamowienieWydruku);

    TreeWindowServices u;
    u.eksportKv = std::move(eksportKv);
    u.odswiezListeDrzew = [&glowne](int id) { glowne.OdswiezListeDrzewZaznacz(id); };
    u.pomoc = [&glowne] { glowne.Pomoc2Click(); };
    // The GEDCOM export window of the main window, with the view preselected.
    u.eksportGedcom = [&glowne](int idWidoku, QWidget*) {
        if (!glowne.GedcomEksportWindow())
            return;
        TFormGedcomEksport& okno = *glowne.GedcomEksportWindow();
        okno.Baza = &ProgramDatabase();
        okno.IdWidoku = idWidoku;
        if (okno.isVisible())
            okno.PrzygotujOkno();
        okno.show();
        okno.raise();
        okno.activateWindow();
    };
    UslugiEdytorow(u);
    UslugiRaportow(u);
    u.drukujDrzewo = [wydruk](TWidokChart& widok, int strony, QWidget* parent) {
        PokazWydrukDrzewa(widok, strony, parent, wydruk);
    };
    u.otworzPlik = otworzPlik;
    u.wydruk = wydruk;
    drzewo = std::make_unique<TFormWidokDrzewa>(std::move(u), &glowne);

    // The tree settings dialog and the parameter-set dialog live for the
    // whole run; the users' texture copies lie in the folder of zestawy.xml.
    TreeSettingsServices us;
    us.wybierzOsobe = [](QWidget*) { return WybierzOsobyZListy(true); };
    ustawienia = std::make_unique<TFormGenWidok>(std::move(us), &glowne);
    drzewo->OknoUstawien = ustawienia.get();
    ParameterSetServices uz;
    uz.folderKonfiguracji = [] { return Foldery().ParameterSetFolder; };
    uz.zastosujWWidoku = [okno = drzewo.get()](int id) {
        if (okno->Widok())
            okno->Nawigacja().ZastosujZestaw(id);
    };
    zestawy = std::make_unique<TFormZestawyParametrow>(std::move(uz), &glowne);
    UstawFolderTekstur(Foldery().ParameterSetFolder);
}
