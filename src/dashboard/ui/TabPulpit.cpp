/*
 * Builds the dashboard tab and connects its page, buttons and person menu to the program's
 * commands. The constructor makes the widgets and fills m_okna with the callbacks that page links
 * use to act on the tab and the main window. The buttons and the generuj callback meet in
 * GenerujPulpit, which has the page built as a local file and loads it in the browser. A clicked
 * link goes the other way, through the browser's handler to ObsluzLinkPulpitu. The person menu is
 * made once and shared by all persons: its items read Stan.IdOsobyPulpitu, so Stan must name the
 * person before the menu opens.
 */
#include "dashboard/ui/TabPulpit.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "commands/CommandHost.h"
#include "commands/FamilyFormCommands.h"
#include "commands/PersonCommands.h"
#include "commands/PersonTreeCommands.h"
#include "dashboard/StronaPulpitu.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ui/MessageWindows.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "reports/ui/TFormRaportHistoriaRodziny.h"
#include "shell/KorvexApps.h"
#include "program/ProgramFolders.h"
#include "shell/ui/PreviewBrowser.h"
#include "shell/ui/TFormSlownikDrzew.h"

using namespace orma::commands;

namespace {

// Non-owning pointer to the tab constructed last; null before the first one and again after that
// tab is destroyed.
TabPulpit* gTabPulpit = nullptr;

// The explanation of the quality index of the "GQI" row.
QString tekstStopnia()
{
    // A free function has no tr(), so the translation context is named here. By the points listed,
    // a living man with a first name, a surname and an incomplete birth date has 3 of 6 points;
    // alone in the database he gives an index of 50.
    return QCoreApplication::translate(
        "TabPulpit",
        "<h3>Stopień wypełnienia danych (GQI)</h3>"
        "<p>Stopień wypełnienia bazy danych to suma stopni wypełnienia wszystkich osób podzielona przez liczbę "
        "osób i pomnożona przez 100.</p>"
        "<p>Stopień wypełnienia danych osoby to liczba zdobytych punktów podzielona przez liczbę punktów, które "
        "osoba może zdobyć:</p>"
        "<ul><li>imię &ndash; 1 punkt,</li><li>nazwisko &ndash; 1 punkt,</li>"
        "<li>nazwisko rodowe &ndash; 1 punkt (tylko kobiety, które mają co najmniej jeden związek),</li>"
        "<li>domyślne zdjęcie &ndash; 1 punkt,</li>"
        "<li>data urodzenia &ndash; 2 punkty za pełną datę, 1 punkt za niepełną,</li>"
        "<li>miejsce urodzenia &ndash; 1 punkt,</li>"
        "<li>dla osób zmarłych także data zgonu (2 lub 1 punkt) i miejsce zgonu (1 punkt).</li></ul>");
}

} // namespace

TabPulpit* TabPulpit::instance()
{
    return gTabPulpit;
}

TabPulpit::TabPulpit(TFormSlownikDrzew& okno, CommandHost& host, QWidget* parent, TabPulpitServices uslugi)
    : QWidget(parent),
      m_okno(okno),
      m_host(host),
      m_uslugi(std::move(uslugi))
{
    setObjectName(QStringLiteral("TabPulpit"));
    gTabPulpit = this;

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* pasek = new QHBoxLayout;
    pasek->setContentsMargins(6, 4, 6, 0);
    SpeedButton8 = new QPushButton(tr("Odśwież listę (F5)"), this);
    SpeedButton8->setObjectName(QStringLiteral("SpeedButton8"));
    Button8 = new QPushButton(tr("Pokaż panel startowy"), this);
    Button8->setObjectName(QStringLiteral("Button8"));
    pasek->addWidget(SpeedButton8);
    pasek->addWidget(Button8);
    pasek->addStretch();
    uklad->addLayout(pasek);
    CppWebBrowserPulpit = m_uslugi.browserFactory
                              ? m_uslugi.browserFactory(this)
                              : CreateBrowser(this, m_okno.Services().previewBrowserFactory, BrowserKind::Desktop);
    CppWebBrowserPulpit->setObjectName(QStringLiteral("CppWebBrowserPulpit"));
    CppWebBrowserPulpit->SetHandler([this](const QUrl& u) { return CppWebBrowserPulpitBeforeNavigate2(u); });
    uklad->addWidget(CppWebBrowserPulpit, 1);
    connect(SpeedButton8, &QPushButton::clicked, this, &TabPulpit::SpeedButton8Click);
    connect(Button8, &QPushButton::clicked, this, &TabPulpit::Button8Click);

    // The explanation of the quality index: a fixed page, no buttons.
    HTMLDialogStopien = new QDialog(this);
    HTMLDialogStopien->setObjectName(QStringLiteral("HTMLDialogStopien"));
    HTMLDialogStopien->setWindowTitle(tr("Stopień wypełnienia danych"));
    HTMLDialogStopien->resize(750, 470);
    auto* tekst = new QTextBrowser(HTMLDialogStopien);
    QFont czcionka(QStringLiteral("Tahoma"));
    czcionka.setPixelSize(13);
    tekst->setFont(czcionka);
    tekst->setHtml(tekstStopnia());
    auto* ukladStopnia = new QVBoxLayout(HTMLDialogStopien);
    ukladStopnia->addWidget(tekst);

    // The person menu of the family-form links.
    PopupMenuPulpit = new QMenu(this);
    PopupMenuPulpit->setObjectName(QStringLiteral("PopupMenuPulpit"));
    // Adds one item whose command gets the person id read from Stan at the click, not when the
    // item is made. The object name matters too, because pozycja() finds the item by it later.
    auto dodaj = [this](QMenu* menu, const char* nazwa, const QString& podpis, std::function<void(int id)> polecenie) {
        QAction* a = menu->addAction(podpis);
        a->setObjectName(QString::fromLatin1(nazwa));
        connect(a, &QAction::triggered, this,
                [this, polecenie = std::move(polecenie)] { polecenie(Stan.IdOsobyPulpitu); });
        return a;
    };
    dodaj(PopupMenuPulpit, "EdytujPersonFromPulpit", tr("Edytuj..."),
          [this](int id) { BitBtnEdytujDaneOsobyClick(ProgramDatabase(), m_host, id); });
    QMenu* formularz = PopupMenuPulpit->addMenu(tr("Formularz rodzinny"));
    formularz->setObjectName(QStringLiteral("FormularzRodzinnyPulpit"));
    dodaj(formularz, "FormularzRodzinyFromPulpit", tr("Otwórz"),
          [this](int id) { BitBtnWidokRodznyOsobyClick(ProgramDatabase(), m_host, NadawcaFormularza::Pulpit, id); });
    // The printouts' items carry their person or union, set when the menu opens.
    const std::pair<const char*, QString> wydruki[] = {
        {"WydrukFormularzRodzinnyUkladDzieckaPulpit", tr("Wydruk PDF: Widok dziecka")},
        {"WydrukFormularzRodzinnyUkladDzieckaMazPulpit", tr("Wydruk PDF: Widok dziecka - mąż")},
        {"WydrukFormularzRodzinnyUkladDzieckaZonaPulpit", tr("Wydruk PDF: Widok dziecka - żona")},
        {"WydrukFormularzRodzinnyUkladZwiazkuPulpit", tr("Wydruk PDF: Widok związku")},
    };
    for (const auto& w : wydruki) {
        QAction* a = formularz->addAction(w.second);
        a->setObjectName(QString::fromLatin1(w.first));
        // The union layout takes a union id and the child layouts a person id, so the two kinds of
        // tag must not reach the same command.
        const bool ukladZwiazku = QLatin1String(w.first) == QLatin1String("WydrukFormularzRodzinnyUkladZwiazkuPulpit");
        connect(a, &QAction::triggered, this, [this, a, ukladZwiazku] {
            // An action without data would give 0 from toInt(), which could be taken for an id; -1
            // stands for no record throughout this menu.
            const int tag = a->data().isValid() ? a->data().toInt() : -1;
            if (ukladZwiazku)
                WydrukFormularzRodzinnyUkladZwiazkuClick(m_host, tag);
            else
                WydrukFormularzRodzinnyUkladDzieckaClick(m_host, tag);
        });
    }
    dodaj(formularz, "Ustawieniawydruku2", tr("Ustawienia wydruku..."),
          [this](int) { UstawieniaWydrukuFormularza(&m_okno); });
    // The person in Stan is ignored here, and the command is called without an id.
    dodaj(formularz, "PulpitPustyformularz1", tr("Pusty formularz"),
          [this](int) { BitBtnWidokRodznyOsobyClick(ProgramDatabase(), m_host, NadawcaFormularza::PulpitPusty); });
    QMenu* otworzW = PopupMenuPulpit->addMenu(tr("Otwórz w"));
    otworzW->setObjectName(QStringLiteral("Otwrzw1"));
    QMenu* drzewo = PopupMenuPulpit->addMenu(tr("Pokaż drzewo"));
    drzewo->setObjectName(QStringLiteral("PokazDrzewoPulpit"));
    const std::pair<const char*, std::pair<QString, int>> drzewa[] = {
        {"PulpitPrzodkw1", {tr("Przodków"), 10 + DrzewoPrzodkow}},
        {"PulpitPrzodkwWachlarz1", {tr("Przodków [układ wachlarza]"), 10 + DrzewoWachlarz}},
        {"PulpitPrzodkwRodzestwo1", {tr("Przodków + rodzeństwo probanta"), 10 + DrzewoRodzenstwo}},
        {"PulpitPotomkw1", {tr("Potomków"), 10 + DrzewoPotomkow}},
        {"PulpitPrzodkwPotomkw1", {tr("Przodków i Potomków"), 10 + DrzewoPrzodkowIPotomkow}},
    };
    for (const auto& d : drzewa) {
        // Copied into a local so that the lambda can capture it by value; the table of trees is
        // gone by the time an item is clicked.
        const int tag = d.second.second;
        dodaj(drzewo, d.first, d.second.first,
              [this, tag](int id) { Drzewoprzodkwipotomkw1Click(ProgramDatabase(), m_host, tag, id); });
    }
    dodaj(PopupMenuPulpit, "RaortFromPulpit", tr("Raport: Dane szczegółowe"), [this](int id) {
        // Tested again at the click, because the enabled state below is set only once, during
        // construction. An id of -1 means no person, and then no report is made.
        if (m_okno.Services().detailedReport && id != -1)
            m_okno.Services().detailedReport(&m_okno, 1, 0, {id}, QString());
    });
    dodaj(PopupMenuPulpit, "UsuPersonFromPulpit", tr("Usuń osobę"),
          [this](int id) { BitBtnUsunOsobeClick(ProgramDatabase(), m_host, id); });
    // These lookups go by object name and use the result unchecked, so they must come after the
    // items are added and the names must match exactly.
    pozycja("RaortFromPulpit")->setEnabled(static_cast<bool>(m_okno.Services().detailedReport));
    pozycja("UsuPersonFromPulpit")->setVisible(!WersjaPrzegladarki());
    connect(PopupMenuPulpit, &QMenu::aboutToShow, this, &TabPulpit::PopupMenuPulpitPopup);

    // Callbacks for the page's links. Through generuj a link can rebuild the page it was clicked
    // on, by the same path as the buttons. The kopiaOnline callback is not set here but before
    // each link is handled.
    m_okna.generuj = [this](int rodzaj, bool a, bool b) { GenerujPulpit(rodzaj, a, b); };
    m_okna.otworzZewnetrznie = [this](const QUrl& u) { m_okno.OtworzZewnetrznie(u); };
    m_okna.pokazStopien = [this] { orma::execModal(*HTMLDialogStopien); };
    m_okna.importGedcom = [this] { m_okno.Import1Click(); };
    m_okna.menuOsoby = [this](int id) { PokazMenuOsoby(id); };
    m_okna.stronaProduktu = orma::pulpit::StronaProduktu(Foldery().SettingsFile);
}

TabPulpit::~TabPulpit()
{
    // Only the registered tab clears the pointer: if A is made and then B, destroying A leaves B
    // registered.
    if (gTabPulpit == this)
        gTabPulpit = nullptr;
}

// Searches the submenus as well, since findChild is recursive and each action is a child of the
// menu that created it. Returns null for an unknown name.
QAction* TabPulpit::pozycja(const char* nazwa) const
{
    return PopupMenuPulpit->findChild<QAction*>(QString::fromLatin1(nazwa));
}

void TabPulpit::GenerujPulpit(int rodzaj, bool animA, bool animB)
{
    using namespace orma::pulpit;
    // The full page of a tab not on show would be built for nobody; the
    // page stays out of date and the tab's activation builds it.
    const QTabWidget* zakladki = m_okno.PageControl();
    // Only a full page is held back, and only when a different current tab is known. Without a tab
    // control, or with an empty one, the page is built at once.
    if (rodzaj == StronaPelna && zakladki && zakladki->currentWidget() &&
        zakladki->currentWidget()->objectName() != QLatin1String("TabSheetPulpit"))
        return;
    // Read again with each full build, so the links follow a settings file changed since the
    // constructor ran.
    if (rodzaj == StronaPelna)
        m_okna.stronaProduktu = StronaProduktu(Foldery().SettingsFile);
    // The qualified name is needed: unqualified, it would find this member function, not the free
    // function that builds the page.
    const WynikPulpitu w =
        orma::pulpit::GenerujPulpit(ProgramDatabase(), rodzaj, animA, animB, Stan.NumerPanelaStatystyk);
    // The message and the page are tested separately, so one result can bring both. When nothing
    // was built there is no navigation, and the browser keeps what it shows.
    if (!w.blad.isEmpty())
        orma::showError(w.blad);
    if (w.zbudowano)
        CppWebBrowserPulpit->Navigate(QUrl::fromLocalFile(w.plik));
}

bool TabPulpit::CppWebBrowserPulpitBeforeNavigate2(const QUrl& adres)
{
    // Without the online backup the link only cancels.
    m_okna.kopiaOnline = m_uslugi.kopiaOnline;
    return orma::pulpit::ObsluzLinkPulpitu(adres, orma::pulpit::PlikStronyPulpitu(), ProgramDatabase(), m_host, Stan,
                                           m_okna);
}

void TabPulpit::SpeedButton8Click()
{
    // Marked before the build, so that the page still counts as out of date if GenerujPulpit
    // returns early because another tab is shown.
    ProgramDatabase().SetPulpitDirty(true);
    GenerujPulpit(orma::pulpit::StronaPelna, true, true);
}

void TabPulpit::Button8Click()
{
    // The empty panel is not subject to the current-tab test, so it is built even while another
    // tab is shown.
    GenerujPulpit(orma::pulpit::StronaPusta, true, true);
}

// The id given here only chooses the tree labels and stops the menu for an unknown person. The
// commands and PopupMenuPulpitPopup use Stan.IdOsobyPulpitu, so both must name the same person.
void TabPulpit::PokazMenuOsoby(int idOsoby)
{
    // Taken before the lookup and the label texts, so that moving the mouse meanwhile does not
    // shift the menu.
    const QPoint mysz = QCursor::pos();
    const KVBaza& baza = ProgramDatabase();
    const TDaneOsoby* osoba = baza.FindOsoba(idOsoby);
    if (!osoba)
        return;
    const QStringList podpisy = orma::pulpit::PodpisyDrzewPulpitu(baza, *osoba);
    // Label i goes to the item named at index i, so both lists must keep the same order. With
    // fewer than five labels, value() gives an empty text for the rest instead of reading past the
    // end.
    for (int i = 0; i < 5; ++i)
        if (QAction* a = pozycja(orma::pulpit::kPozycjeDrzewPulpitu[i]))
            a->setText(podpisy.value(i));
    // Slightly right of and above the pointer: a mouse at (200, 100) opens the menu at (210, 95).
    const QPoint gdzie = mysz + QPoint(10, -5);
    if (m_uslugi.pokazMenu)
        m_uslugi.pokazMenu(PopupMenuPulpit, gdzie);
    else
        PopupMenuPulpit->popup(gdzie);
}

// Runs before each showing of the menu and overwrites what the previous person left in the items.
// An id that names nobody gives -1 as data and disables both printouts.
void TabPulpit::PopupMenuPulpitPopup()
{
    const KVBaza& baza = ProgramDatabase();
    const int id = Stan.IdOsobyPulpitu;
    const TDaneOsoby* osoba = baza.FindOsoba(id);
    if (QMenu* otworzW = PopupMenuPulpit->findChild<QMenu*>(QStringLiteral("Otwrzw1")))
        KorvexApps().BuildMenu(gDataFilePath, otworzW, osoba ? id : -1, {});
    // The family-form printouts of the person: as a child of its parents'
    // union, and of its first own union.
    QAction* dziecko = pozycja("WydrukFormularzRodzinnyUkladDzieckaPulpit");
    dziecko->setText(tr("Widok dziecka dla: ") + (osoba ? GetOsobaNazwaPelna(*osoba) : QStringLiteral("?")));
    dziecko->setData(osoba ? id : -1);
    dziecko->setEnabled(osoba && baza.FindRodzinaByDziecko(id, false));
    pozycja("WydrukFormularzRodzinnyUkladDzieckaMazPulpit")->setVisible(false);
    pozycja("WydrukFormularzRodzinnyUkladDzieckaZonaPulpit")->setVisible(false);
    QAction* zwiazek = pozycja("WydrukFormularzRodzinnyUkladZwiazkuPulpit");
    const bool maZwiazek = osoba && !osoba->Zwiazki.isEmpty();
    // first() must not be called on an empty list, hence the test before it. Unions 7 and 12 give
    // 7; a person without unions gives -1 and a disabled item.
    zwiazek->setData(maZwiazek ? osoba->Zwiazki.first() : -1);
    zwiazek->setEnabled(maZwiazek);
}
