// The desktop page, the calendar and the reminders in the main window: the
// tabs' pages and links, the menus in their places, the calendar's options,
// stop and printout, the reminder's dialog and the reminder start mode.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

#include "../../editors/ui/EditorMainWindow.h"
#include "../DashboardFixtures.h"
#include "commands/PersonCommands.h"
#include "commands/ui/MainWindowCommands.h"
#include "dashboard/MonitorRocznic.h"
#include "dashboard/StronaPulpitu.h"
#include "dashboard/ui/DashboardWindows.h"
#include "dashboard/ui/TFormMonitorKV.h"
#include "dashboard/ui/TabKalendarz.h"
#include "dashboard/ui/TabPulpit.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/TDM.h"
#include "foundation/GenTeksty.h"
#include "platform/IniFile.h"
#include "reports/ReportCanvas.h"
#include "shell/ui/PreviewBrowser.h"

using namespace dashboard_fixtures;
using orma::Button;
using orma::MessageAnswer;
using orma::MessageScript;
using namespace orma::przypomnienia;

namespace {

// Each test gets a whole main window whose ways out lead back to the test: addresses meant for the
// system's browser land in zewnetrzne, requests for the desktop page are counted in budowy, and a
// menu can be caught instead of shown. The page's content is checked in the file it is written to,
// its loads in the browser's Loaded() list.
class DashboardWindows : public DashboardTest
{
protected:
    void SetUp() override
    {
        DashboardTest::SetUp();
        MainWindowServices uslugiOkna;
        UslugiPulpituOknaGlownego(uslugiOkna);
        UslugiPolecenOknaGlownego(uslugiOkna);
        // Assigned after the two calls that fill the services, so that this recorder is what the
        // window receives. The struct is moved into the window below, and a change made to it
        // after that would have no effect.
        uslugiOkna.openExternal = [this](const QUrl& u) { zewnetrzne << u; };
        // The test counts the desktop page's builds.
        uslugiOkna.desktopPage = [this](int rodzaj, bool a, bool b) {
            // Counts requests: the number goes up on each call, whatever GenerujPulpitOkna then
            // does with it.
            ++budowy;
            GenerujPulpitOkna(rodzaj, a, b);
        };
        m_window = MainWindowForEditors(m_root, std::move(uslugiOkna));
        // The main window set the folders of its own program; the templates
        // are the shipped ones and the configuration the test's own.
        ProgramFolders& f = Foldery();
        f.ProgramFolder = QStringLiteral(ORMA_BIN_DIR "/");
        f.ConfigFolder = m_root.filePath(QStringLiteral("cfg")) + QLatin1Char('/');
        f.SettingsFile = f.ConfigFolder + QStringLiteral("kv8.ini");
        // This global holds the configuration folder apart from Foldery(), so the two are set
        // together; left alone it would still name the earlier folder.
        gConfigFolder = f.ConfigFolder;
        m_polecenia = InstallMainWindowCommands(*m_window);
        // The person menu goes to the test's recorder where it set one.
        TabPulpitServices uslugi;
        // The recorder is looked up when a menu is to be shown, not now, so a test can set
        // pokazMenu after SetUp. Without one the menu opens with popup(), which returns at once
        // and does not hold up the test.
        uslugi.pokazMenu = [this](QMenu* m, const QPoint& p) {
            if (pokazMenu)
                pokazMenu(m, p);
            else
                m->popup(p);
        };
        // Needs the commands object made above, and has to come before the two instance() calls
        // below, which fetch the tabs.
        InstallDashboard(*m_polecenia, std::move(uslugi));
        // Page requests made while the window was being set up are not to count in a test.
        budowy = 0;
        pulpit = TabPulpit::instance();
        kalendarz = TabKalendarz::instance();
        // A failed ASSERT in SetUp keeps the test's body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_NE(pulpit, nullptr);
        ASSERT_NE(kalendarz, nullptr);
    }
    void TearDown() override
    {
        // The window goes first, while the base's database and folders and the members its lambdas
        // write to still exist.
        m_window.reset();
        DashboardTest::TearDown();
    }

    // The address loaded last, or an empty one when nothing was loaded: last() must not be called
    // on an empty list.
    QUrl Ostatni() const
    {
        const QList<QUrl>& w = pulpit->CppWebBrowserPulpit->Loaded();
        return w.isEmpty() ? QUrl() : w.last();
    }
    // Reads the file anew on each call, so a check after a click sees the page as that click left
    // it.
    QString Strona() const { return Czytaj(orma::pulpit::PlikStronyPulpitu()); }
    // Stands in for a click: a relative link on the page resolves to the page's folder plus the
    // link's text, and that address is what the browser is given. The text is appended as it is,
    // so one with "../" leads out of the folder.
    void Klik(const QString& nazwa)
    {
        pulpit->CppWebBrowserPulpit->Navigate(QUrl::fromLocalFile(orma::pulpit::FolderStronyPulpitu() + nazwa));
    }
    QMenu* Menu(const QString& nazwa) const { return m_window->findChild<QMenu*>(nazwa); }
    // Captions in menu order, without separators and hidden entries. A position in this list
    // therefore equals one in actions() only up to the first entry left out.
    static QStringList Podpisy(QMenu* menu)
    {
        QStringList p;
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible())
                p << a->text();
        return p;
    }

    // The one owning pointer here. The raw pointers below are borrowed, and no test uses them
    // after resetting the window.
    std::unique_ptr<TFormSlownikDrzew> m_window;
    MainWindowCommands* m_polecenia = nullptr;
    TabPulpit* pulpit = nullptr;
    std::function<void(QMenu*, const QPoint&)> pokazMenu;
    TabKalendarz* kalendarz = nullptr;
    // Grows through a test and is mostly compared as a whole, so an address that should not have
    // gone out fails the check as well.
    QList<QUrl> zewnetrzne;
    int budowy = 0;
};

} // namespace

TEST_F(DashboardWindows, TheDesktopTabShowsThePageAndItsButtons)
{
    Osoba(7, "Nowak");
    // Marks the page as out of date; the check at the end of this step shows that building it
    // clears the mark.
    baza().SetPulpitDirty(true);
    m_window->PageControl()->setCurrentIndex(1);
    m_window->GenerujPulpit(0, true, true);
    EXPECT_TRUE(pulpit->CppWebBrowserPulpit->Loaded().isEmpty()) << "a full page waits while another tab is shown";
    // Coming back to the desktop tab is what sets off the load that was held back.
    m_window->PageControl()->setCurrentIndex(0);
    ASSERT_FALSE(pulpit->CppWebBrowserPulpit->Loaded().isEmpty());
    EXPECT_EQ(Ostatni(), QUrl::fromLocalFile(orma::pulpit::PlikStronyPulpitu()));
    EXPECT_TRUE(Strona().contains(QStringLiteral("person_edit_7")));
    EXPECT_FALSE(baza().IsPulpitDirty());

    pulpit->Button8->click();
    EXPECT_TRUE(Strona().contains(QStringLiteral("person_form_nowy"))) << "the empty panel";
    // The page is rewritten in the same file, so its address cannot show a reload; the number of
    // loads can, and it must grow by exactly one.
    const qsizetype przed = pulpit->CppWebBrowserPulpit->Loaded().size();
    pulpit->SpeedButton8->click();
    EXPECT_EQ(pulpit->CppWebBrowserPulpit->Loaded().size(), przed + 1);
    EXPECT_TRUE(Strona().contains(QStringLiteral("person_edit_7")));
    EXPECT_EQ(pulpit->SpeedButton8->text(), QStringLiteral("Odśwież listę (F5)"));
    EXPECT_EQ(pulpit->Button8->text(), QStringLiteral("Pokaż panel startowy"));
}

TEST_F(DashboardWindows, TheLinksOfThePageRunTheMainWindowsCommands)
{
    Osoba(7, "Nowak");
    Osoba(8, "Kowal");
    m_window->PageControl()->setCurrentIndex(0);
    baza().SetPulpitDirty(true);
    pulpit->SpeedButton8Click();

    Klik(QStringLiteral("person_last_edit"));
    EXPECT_EQ(UstawieniaGlobalne::CurrentLastStatus, 2);
    EXPECT_TRUE(Strona().contains(QStringLiteral("href=\"person_last_add\"")));
    Klik(QStringLiteral("stat_surname"));
    EXPECT_EQ(pulpit->Stan.NumerPanelaStatystyk, 1);
    EXPECT_TRUE(Strona().contains(QStringLiteral("class=\"dropdown-item disabled\" href=\"stat_surname\"")));

    // The family-form link: the person menu with the person's counts.
    QMenu* pokazane = nullptr;
    // The menu is only noted and never opens; the test triggers its entries directly.
    pokazMenu = [&pokazane](QMenu* m, const QPoint&) { pokazane = m; };
    // Only this count is set, so one caption below ends in "(2)" and the other, whose count the
    // test leaves alone, in "(?)".
    baza().FindOsoba(8)->LiczbaPotomkow = 2;
    Klik(QStringLiteral("person_form_8"));
    ASSERT_EQ(pokazane, pulpit->PopupMenuPulpit);
    // The id comes from the end of the link, person_form_8, and is the person the menu's entries
    // act on: the deletion below removes 8 and leaves 7.
    EXPECT_EQ(pulpit->Stan.IdOsobyPulpitu, 8);
    // Looks an entry up by object name, since captions change with the counts. It gives null for
    // an unknown name, hence the check before the first use.
    auto pozycja = [this](const char* nazwa) {
        return pulpit->PopupMenuPulpit->findChild<QAction*>(QString::fromLatin1(nazwa));
    };
    ASSERT_NE(pozycja("PulpitPotomkw1"), nullptr);
    EXPECT_EQ(pozycja("PulpitPotomkw1")->text(), GetTekst(209) + QStringLiteral(" (2)"));
    EXPECT_EQ(pozycja("PulpitPrzodkwPotomkw1")->text(), GetTekst(287) + QStringLiteral(" (?)"));
    for (const char* nazwa : {"EdytujPersonFromPulpit", "FormularzRodzinyFromPulpit", "Ustawieniawydruku2",
                              "PulpitPustyformularz1", "RaortFromPulpit", "UsuPersonFromPulpit",
                              "WydrukFormularzRodzinnyUkladDzieckaPulpit", "WydrukFormularzRodzinnyUkladZwiazkuPulpit"})
        EXPECT_NE(pozycja(nazwa), nullptr) << nazwa;
    EXPECT_EQ(pozycja("UsuPersonFromPulpit")->text(), QStringLiteral("Usuń osobę"));

    // "Usuń osobę": that person, after the question, and the page follows.
    MessageScript::push(Button::Yes);
    // The question is asked inside trigger(), so its answer has to be waiting in the script by
    // now.
    pozycja("UsuPersonFromPulpit")->trigger();
    EXPECT_EQ(baza().FindOsoba(8), nullptr);
    EXPECT_NE(baza().FindOsoba(7), nullptr);
    // The closing quote ends the id: without it the text would also match a link such as
    // person_edit_80.
    EXPECT_FALSE(Strona().contains(QStringLiteral("person_edit_8\"")));

    // Web addresses go to the system's browser; a program does not run.
    Klik(QStringLiteral("../../../../bin/sh"));
    pulpit->CppWebBrowserPulpit->Navigate(QUrl(QStringLiteral("https://x.example/strona")));
    // Comparing the whole list covers both steps: the web address went out, and the path to sh
    // left nothing behind.
    EXPECT_EQ(zewnetrzne, QList<QUrl>{QUrl(QStringLiteral("https://x.example/strona"))});
}

TEST_F(DashboardWindows, APersonEditedFromTheListRebuildsThePage)
{
    Osoba(7, "Nowak");
    m_window->OdswiezListeOsob(7, true);
    // Another tab is in front during the edit, so the request counted below does not depend on the
    // desktop tab being shown.
    m_window->PageControl()->setCurrentIndex(1);
    budowy = 0;
    orma::commands::BitBtnEdytujDaneOsobyClick(baza(), m_polecenia->Host());
    EXPECT_EQ(budowy, 1);
}

TEST_F(DashboardWindows, TheReminderItemsHaveTheirCaptionsInTheirPlaces)
{
    // The two spaces before "listy" belong to the caption: contains() compares whole strings, and
    // a single space would not match.
    const char* ustaw = "Ustaw opcję Przypominaj o rocznicach dla wszystkich osób z  listy";
    const char* usun = "Usuń opcję Przypominaj o rocznicach dla wszystkich osób z  listy";
    // The object name includes the ampersand, and findChild matches the name in full.
    QMenu* edycja = Menu(QStringLiteral("&Edycja"));
    ASSERT_NE(edycja, nullptr);
    EXPECT_TRUE(Podpisy(edycja).contains(QString::fromUtf8(ustaw)));
    EXPECT_TRUE(Podpisy(edycja).contains(QString::fromUtf8(usun)));
    EXPECT_TRUE(m_window->Akcja(QString::fromUtf8(ustaw))->isEnabled());
    QMenu* narzedzia = Menu(QStringLiteral("&Narzędzia"));
    ASSERT_NE(narzedzia, nullptr);
    for (const char* c : {"Kalendarz rocznic - konfiguracja ...", "Nazwy rocznic ślubnych", "Kartka z kalendarza"}) {
        EXPECT_TRUE(Podpisy(narzedzia).contains(QString::fromUtf8(c))) << c;
        EXPECT_TRUE(m_window->Akcja(QString::fromUtf8(c))->isEnabled()) << c;
    }
    for (QAction* a : m_window->menuBar()->actions())
        EXPECT_NE(a->text(), QStringLiteral("Kalendarz rocznic")) << "no top-level menu of its own";

    // The person list's submenu.
    Osoba(1, "Nowak");
    Osoba(2, "Kowal")->Widoczna = false; // a filter shows only the first
    // The test owns the popup, and the submenu found in it lives only as long as it does.
    std::unique_ptr<QMenu> popup(m_window->PopupListy(ListaRodzaj::Osoby));
    QMenu* podmenu = popup->findChild<QMenu*>(QStringLiteral("Kalendarz rocznic"));
    ASSERT_NE(podmenu, nullptr);
    EXPECT_EQ(
        Podpisy(podmenu),
        (QStringList{QStringLiteral("Pokaż na liście osób, osoby z włączoną opcją Przypominaj o  rocznicach"),
                     QStringLiteral("Pokaż na liście osób, osoby z wyłączoną opcją Przypominaj o  rocznicach"),
                     QString::fromUtf8(ustaw), QString::fromUtf8(usun), QStringLiteral("Konfiguruj kalendarz ...")}));
    for (QAction* a : podmenu->actions())
        EXPECT_TRUE(a->isSeparator() || a->isEnabled()) << a->text().toStdString();

    // Entries are taken by position, in the order checked above. Person 1 is shown and gets the
    // flag, hidden person 2 stays at 0. Showing those without it leaves only person 2, so
    // switching the flag off from Edycja misses person 1, who comes back with the last filter.
    podmenu->actions()[2]->trigger(); // the flag on for the persons shown
    EXPECT_EQ(baza().FindOsoba(1)->Rocznice, 1);
    EXPECT_EQ(baza().FindOsoba(2)->Rocznice, 0);
    podmenu->actions()[1]->trigger(); // show those with the flag off
    EXPECT_FALSE(baza().FindOsoba(1)->Widoczna);
    EXPECT_TRUE(baza().FindOsoba(2)->Widoczna);
    m_window->Akcja(QString::fromUtf8(usun))->trigger(); // Edycja: off for the persons shown
    podmenu->actions()[0]->trigger();
    EXPECT_TRUE(baza().FindOsoba(1)->Widoczna) << "still on: only person 2 was shown";
    EXPECT_FALSE(baza().FindOsoba(2)->Widoczna);
}

TEST_F(DashboardWindows, ThePortableEditionHidesTheToolsMenusConfiguration)
{
    ShellStartOptions o;
    o.programPath = m_root.filePath(QStringLiteral("przenosna/bin/ormadesk"));
    QDir().mkpath(QFileInfo(o.programPath).absolutePath());
    o.editionName = QStringLiteral("RUDEZIRO");
    o.useArguments = true;
    TFormSlownikDrzew okno(MainWindowServices{}, nullptr, o);
    // The entry is hidden, not removed: Akcja() still has to find it.
    EXPECT_FALSE(okno.Akcja(QStringLiteral("Kalendarz rocznic - konfiguracja ..."))->isVisible());
    // This global outlives the window; it is put back so that later tests in the same process do
    // not run as the portable edition.
    gWersjaMobilna = false;
}

TEST_F(DashboardWindows, TheCalendarTabFillsAndRefreshes)
{
    Osoba(1, "Nowak")->Dataur = Data(1949, 6, 20); // 75: a round one
    UstawieniaGlobalne::CheckBoxOkragleRocznice = true;
    m_window->PageControl()->setCurrentIndex(7);
    ASSERT_EQ(kalendarz->Planer().items.size(), 1);
    EXPECT_EQ(kalendarz->Model->rowCount(), 36);
    EXPECT_EQ(kalendarz->Model->columnCount(), 5);
    // Today is 15 June in these tests and the birthday is on the 20th, five days later, in row 10.
    // The number in "osoba:0" is the entry's index in Planer().items, not the person's id, which
    // is 1.
    const QModelIndex komorka = kalendarz->Model->index(10, 1);
    EXPECT_TRUE(komorka.data(ModelPlanera::RolaHtml)
                    .toString()
                    .contains(QStringLiteral("<a href=\"osoba:0\"><b>Jan Nowak</b>")));

    // Karta > "Kalendarz rocznic" (Ctrl+9) fills it again while it is shown.
    Osoba(2, "Kowal")->Dataur = Data(1974, 6, 21);
    QAction* karta = m_window->Akcja(QStringLiteral("Karta/Kalendarz rocznic"));
    ASSERT_NE(karta, nullptr);
    EXPECT_EQ(karta->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_9));
    // The calendar is already the current tab, and QTabWidget reports no change when the index
    // stays the same, so the command itself has to refill it. The second person turns 50, also a
    // round one.
    karta->trigger();
    EXPECT_EQ(kalendarz->Planer().items.size(), 2);

    // The day count.
    kalendarz->AdvComboBoxIleDni->setCurrentText(QStringLiteral("365"));
    // Six rows more than the days asked for: 365 + 6 = 371. The 36 rows at the start fit 30 days
    // in the same way.
    EXPECT_EQ(kalendarz->Model->rowCount(), 371);
}

TEST_F(DashboardWindows, TheCalendarsOptions)
{
    // These three clicks each switch off one kind of entry without a word. Switching off the last
    // kind, 1, would leave the calendar with nothing to show, so it brings a message and birthdays
    // come back.
    kalendarz->Imieniny2Click(2);
    kalendarz->Imieniny2Click(3);
    kalendarz->Imieniny2Click(4);
    EXPECT_TRUE(MessageScript::texts().isEmpty());
    kalendarz->Imieniny2Click(1);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(1180)});
    EXPECT_TRUE(UstawieniaGlobalne::KalendarzPokazUr) << "birthdays are shown again";
    EXPECT_EQ(kalendarz->Planer().captions, (QStringList{GetTekst(118), GetTekst(492)}));

    baza().SetPulpitDirty(false);
    // The starting value is read, not assumed: the setting is global, and the click only has to
    // turn it round.
    const bool byla = UstawieniaGlobalne::CheckBoxOkragleRocznice;
    kalendarz->MCheckBoxroczinceTylkoDlaZyjacychClick(24);
    EXPECT_NE(UstawieniaGlobalne::CheckBoxOkragleRocznice, byla);
    EXPECT_TRUE(baza().IsPulpitDirty()) << "the desktop page follows three of these";
    // Called directly because the menu is not opened here; this handler sets the ticks from the
    // settings.
    kalendarz->PopupMenuAkcjaKalendarzPopup();
    const QAction* okragle =
        kalendarz->PopupMenuAkcjaKalendarz->findChild<QAction*>(QStringLiteral("MCheckBoxOkragleRocznice"));
    ASSERT_NE(okragle, nullptr);
    EXPECT_EQ(okragle->isChecked(), UstawieniaGlobalne::CheckBoxOkragleRocznice);
}

TEST_F(DashboardWindows, EscapeStopsAFill)
{
    for (int i = 1; i <= 600; ++i)
        Osoba(i, "Nowak")->Dataur = Data(1950, 6, 20);
    // Born in 1950, these persons turn 74, which is not a round anniversary; with the option on,
    // none of them would be entered.
    UstawieniaGlobalne::CheckBoxOkragleRocznice = false;
    // The key press waits in the event queue, so it can stop the fill only if the fill handles
    // events while it runs. The queue takes ownership of the event, so nothing deletes it here.
    QCoreApplication::postEvent(kalendarz->Planner1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    kalendarz->OdswiezKalendarz();
    EXPECT_EQ(MessageScript::texts(), QStringList{QStringLiteral("Przerwano wyświetlanie danych do kalendarza!")});
    // Where the fill stops is not fixed, only that it stops before the end.
    EXPECT_LT(kalendarz->Planer().items.size(), 600);
    MessageScript::reset();
    kalendarz->OdswiezKalendarz();
    EXPECT_EQ(kalendarz->Planer().items.size(), 600) << "the request lives until the next fill";
    EXPECT_TRUE(MessageScript::texts().isEmpty());
}

TEST_F(DashboardWindows, EntriesLeadToTheEditorAndTheFamilyForm)
{
    NagrywajacyHost host;
    // A tab of its own, beside the installed one, with a host that only records, so that no editor
    // or form opens.
    TabKalendarz tab(*m_window, host, nullptr);
    Osoba(1, "Nowak", "Jan", 1)->Dataur = Data(1950, 6, 20);
    Osoba(2, "Nowak", "Ewa", 0);
    Zwiazek(10, 1, 2)->Ceremonia1.DataCeremonii = Data(1980, 6, 20);
    UstawieniaGlobalne::CheckBoxOkragleRocznice = false;
    tab.OdswiezKalendarz();
    // One entry for Jan's birthday and one for the wedding; Ewa has no birth date and adds none.
    // The anniversaries are 74 and 44, hence the round-only option is off.
    ASSERT_EQ(tab.Planer().items.size(), 2);
    tab.ObsluzLink(QStringLiteral("osoba:0"));
    EXPECT_EQ(host.edytowaneOsoby, QList<int>{1});
    tab.ObsluzLink(QStringLiteral("dane:0"));
    tab.ObsluzLink(QStringLiteral("dane:1"));
    // Pairs of person and union: the birthday gives person 1 with -1 for no union, the wedding
    // person 1 with union 10.
    EXPECT_EQ(host.formularze, (QList<std::pair<int, int>>{{1, -1}, {1, 10}}));
    tab.ObsluzLink(QStringLiteral("osoba:1"));
    EXPECT_EQ(host.edytowaneZwiazki, QList<int>{10});
    EXPECT_EQ(host.nastepstwa, 3) << "after the editor and the two forms";

    // The menu of an entry acts on it: the family form, or the editor.
    tab.PozycjaMenu = 0;
    tab.PopupMenuWidoki->findChild<QAction*>(QStringLiteral("Formularzrodzinny1"))->trigger();
    EXPECT_EQ(host.formularze.size(), 3);
    tab.PopupMenuWidoki->findChild<QAction*>(QStringLiteral("Lista1"))->trigger();
    EXPECT_EQ(host.edytowaneOsoby, (QList<int>{1, 1}));
    EXPECT_EQ(tab.PopupMenuWidoki->actions().value(0)->text(), QStringLiteral("Formularz rodzinny"));
    EXPECT_EQ(tab.PopupMenuWidoki->actions().value(1)->text(), QStringLiteral("Formularz z danymi"));

    // A union deleted meanwhile: nothing happens.
    baza().DeleteZwiazek(baza().FindZwiazek(10));
    // The calendar was not refilled, so entry 1 still stands for the deleted union and the link
    // has to cope with its absence. The next link, 7, lies past the end of the two entries.
    tab.ObsluzLink(QStringLiteral("dane:1"));
    tab.ObsluzLink(QStringLiteral("osoba:7"));
    EXPECT_EQ(host.formularze.size(), 3);
    tab.ObsluzLink(QStringLiteral("mailto:jan@x.example"));
    tab.ObsluzLink(QStringLiteral("file:///bin/sh"));
    // The mail address goes out through the main window's service; the file address does not.
    EXPECT_EQ(zewnetrzne, QList<QUrl>{QUrl(QStringLiteral("mailto:jan@x.example"))});
}

TEST_F(DashboardWindows, ThePrintoutAndTheToolsMenusExtras)
{
    Osoba(1, "Nowak")->Dataur = Data(1950, 6, 20);
    kalendarz->OdswiezKalendarz();
    std::shared_ptr<const ReportDocument> podglad;
    auto poprzedni = ReportCanvas::instance().Uslugi.showPreview;
    ReportCanvas::instance().Uslugi.showPreview = [&podglad](std::shared_ptr<const ReportDocument> d) {
        podglad = std::move(d);
    };
    kalendarz->Wydrukuj1->click();
    // Put back before the first ASSERT, which would leave the test on failure: the canvas is a
    // shared instance, and the lambda refers to a local variable.
    ReportCanvas::instance().Uslugi.showPreview = poprzedni;
    ASSERT_NE(podglad, nullptr);
    EXPECT_TRUE(podglad->landscape);

    m_window->Akcja(QStringLiteral("Kartka z kalendarza"))->trigger();
    ASSERT_EQ(zewnetrzne.size(), 1);
    EXPECT_EQ(zewnetrzne[0].toEncoded(), QByteArray("https://pl.wikipedia.org/wiki/15_czerwca"));

    MessageScript::push(Button::Cancel);
    m_window->Akcja(QStringLiteral("Nazwy rocznic ślubnych"))->trigger();
    ASSERT_FALSE(MessageScript::records().isEmpty());
    EXPECT_EQ(MessageScript::records().last().caption, QStringLiteral("Rocznice ślubu"));
}

TEST_F(DashboardWindows, TheReminderDialog)
{
    TFormMonitorKV* okno = TFormMonitorKV::instance();
    ASSERT_NE(okno, nullptr);
    // Moves the autostart entry into the test's own folder, so "Zastosuj" does not write to the
    // user's real one.
    okno->PlikWpisu = m_root.filePath(QStringLiteral("autostart/ormadesk-reminder.desktop"));
    okno->Program = QStringLiteral("/opt/Ormadel/ormadesk");
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Kalendarz rocznic  - Konfiguracja"));
    {
        IniFile ini(Foldery().SettingsFile);
        ini.WriteBool(QStringLiteral("Monitor"), QStringLiteral("Wlaczony"), false);
        ini.WriteBool(QStringLiteral("Monitor"), QStringLiteral("DataZW"), true);
        ini.WriteInteger(QStringLiteral("Monitor"), QStringLiteral("LiczbaDni"), 45);
        ASSERT_TRUE(ini.UpdateFile());
    }
    okno->WczytajUstawienia();
    EXPECT_TRUE(okno->CheckBoxDataZw->isChecked());
    // The stored 45 is over the field's upper limit and comes out as 30.
    EXPECT_EQ(okno->AdvSpinEditLiczbaDni->value(), 30);
    EXPECT_FALSE(okno->CheckBoxDataZw->isEnabled()) << "the options follow the main check box";
    EXPECT_TRUE(okno->CheckBoxPokazOkragleRocznice->isEnabled()) << "whatever the main check box says";

    // "Zamknij" keeps nothing.
    okno->CheckBoxWlaczMonitor->setChecked(true);
    EXPECT_TRUE(okno->CheckBoxDataZw->isEnabled());
    okno->BitBtn2->click();
    // A new IniFile reads the settings from disk, so this shows what was saved and not what the
    // dialog still holds.
    EXPECT_FALSE(
        IniFile(Foldery().SettingsFile).ReadBool(QStringLiteral("Monitor"), QStringLiteral("Wlaczony"), false));

    // "Zastosuj": saved, the entry made, the user told where.
    okno->WczytajUstawienia();
    okno->CheckBoxWlaczMonitor->setChecked(true);
    okno->CheckBoxDataUr->setChecked(true);
    okno->BitBtn1->click();
    EXPECT_EQ(okno->result(), QDialog::Accepted);
    EXPECT_TRUE(IniFile(Foldery().SettingsFile).ReadBool(QStringLiteral("Monitor"), QStringLiteral("DataUR"), false));
    EXPECT_TRUE(m_window->Przypomnienie().DataUR) << "the main window keeps what was applied";
    EXPECT_TRUE(QFileInfo::exists(okno->PlikWpisu));
    // One message in the whole test, so closing with "Zamknij" brought none.
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_TRUE(MessageScript::texts()[0].contains(okno->PlikWpisu));
}

TEST_F(DashboardWindows, TheReminderStartModeRunsAndTheOtherSpellingStartsNormally)
{
    // The data file the settings name.
    {
        KVBaza dane;
        auto* o = new TDaneOsoby;
        o->Id = 11;
        o->Nazwisko = QStringLiteral("Przypomniany");
        o->ImiePierwsze = QStringLiteral("Jan");
        o->Dataur = Data(1950, 6, 17);
        dane.AddOsoba(o);
        dane.ID = 100;
        ASSERT_TRUE(DataModule().ZapiszBaze(dane, m_root.filePath(QStringLiteral("dane.kv")), false, false, false));
    }
    const QString folderProgramu = m_root.filePath(QStringLiteral("tryb/bin/"));
    QDir().mkpath(folderProgramu + QStringLiteral("korvex/kv"));
    {
        IniFile ini(folderProgramu + QStringLiteral("korvex/kv/kv8.ini"));
        ini.WriteString(QStringLiteral("Dane"), QStringLiteral("Baza"), m_root.filePath(QStringLiteral("dane.kv")));
        ini.WriteBool(QStringLiteral("Monitor"), QStringLiteral("Wlaczony"), true);
        ini.WriteBool(QStringLiteral("Monitor"), QStringLiteral("DataUR"), true);
        // The person in the data file has no reminder flag, so with this option on there would be
        // nobody to report.
        ini.WriteBool(QStringLiteral("Monitor"), QStringLiteral("TylkoZFlaga"), false);
        ASSERT_TRUE(ini.UpdateFile());
    }
    ShellStartOptions o;
    o.programPath = folderProgramu + QStringLiteral("ormadesk");
    o.editionName = QStringLiteral("ORMADESK");
    o.useArguments = true;
    o.arguments = {QStringLiteral("CheckCalendar")};
    MainWindowServices uslugi;
    uslugi.openExternal = [this](const QUrl& u) { zewnetrzne << u; };
    {
        TFormSlownikDrzew okno(uslugi, nullptr, o);
        // An empty function in place of the one that ends the program, so the window cannot end
        // the test with it.
        okno.SetTerminate([] {});
        EXPECT_FALSE(gTrybPrzypomnien) << "another letter case starts the program normally";
        EXPECT_EQ(MonitorRocznic(okno), 0);
    }
    m_window.reset();
    o.arguments = {QStringLiteral("checkCalendar")};
    TFormSlownikDrzew okno(uslugi, nullptr, o);
    okno.SetTerminate([] {});
    ASSERT_TRUE(gTrybPrzypomnien);
    // The new window has set the folders of its own program, tryb/bin, which has no templates; the
    // page and the PDF need the shipped ones.
    Foldery().ProgramFolder = QStringLiteral(ORMA_BIN_DIR "/");
    // The alert's link asks for the details.
    MessageScript::push(MessageAnswer{Button::Ok, QStringLiteral("Raport"), {}});
    EXPECT_EQ(MonitorRocznic(okno), 1);
    // value(0) gives a default record when there is none, so a missing alert fails the check
    // instead of reading past the list.
    EXPECT_EQ(MessageScript::records().value(0).kind, orma::MessageKind::Alert);
    EXPECT_TRUE(QFileInfo::exists(PlikPdfRocznic()));
    const QString strona = Czytaj(PlikStronyRocznic());
    EXPECT_TRUE(strona.contains(QStringLiteral("Rocznice urodzin (1)")));
    EXPECT_TRUE(strona.contains(QStringLiteral("Jan Przypomniany")));
    EXPECT_EQ(zewnetrzne, QList<QUrl>{QUrl::fromLocalFile(PlikStronyRocznic())});
    EXPECT_TRUE(okno.PageControl()->isHidden() || !okno.isVisible()) << "no window but the alert";
}
