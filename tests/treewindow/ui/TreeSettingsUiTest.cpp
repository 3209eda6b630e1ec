// The tree settings dialog, the parameter-set dialog and the tree window's
// persons list and set menus, offscreen with scripted answers.

#include "../TreeWindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include "chart/TWidokChart.h"
#include "datafile/ZestawyFile.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "model/ZestawParametrow.h"
#include "treewindow/ListaOsobWidoku.h"
#include "treewindow/ui/TFormGenWidok.h"
#include "treewindow/ui/TFormWidokDrzewa.h"
#include "treewindow/ui/TFormZestawyParametrow.h"

using namespace orma::test;
using orma::Button;
using orma::MessageScript;

namespace {

// Most tests act on dialogs through public methods and child widgets found by object name, then
// check the view, the parameter sets, the written files and the message texts. Each test starts
// from a fresh global list of parameter sets holding the default one, and the list found before is
// put back afterwards. Services reach a dialog when it is constructed, so a test sets its
// callbacks first and makes the dialog next. Answers to questions are queued in MessageScript
// before the call that asks them.
class TreeSettingsUiTest : public TreeWindowTest
{
protected:
    // The base fixture is set up first. The global list and ID counter are then put aside, and the
    // counter starts at 100, so the first set a dialog creates gets 101.
    void SetUp() override
    {
        TreeWindowTest::SetUp();
        m_lista = ListaZestawowParametrow;
        m_id = OstatnieIdZestawu;
        // Clearing a list of raw pointers deletes no set; the earlier ones live on through
        // m_lista.
        ListaZestawowParametrow.clear();
        OstatnieIdZestawu = 100;
        DodajDomyslnyZestawParametrow(ListaZestawowParametrow);
        folder = m_dir.path() + QLatin1Char('/');
        // The lambda reads the member when it is called, so a dialog asking later gets the
        // folder's current value.
        uslugiZestawow.folderKonfiguracji = [this] { return folder; };
    }
    void TearDown() override
    {
        // Both dialogs are destroyed before the sets they may still be showing.
        zestawy.reset();
        gen.reset();
        // The test's own sets are cleared before the saved pointers return; in the other order the
        // saved sets would be the ones cleared.
        ClearZestawyParametrow(ListaZestawowParametrow);
        ListaZestawowParametrow = m_lista;
        OstatnieIdZestawu = m_id;
        TreeWindowTest::TearDown();
    }

    // Finds a child by type and object name. A function returning a value cannot use ASSERT, so a
    // wrong name is recorded as a failure and null goes back to the caller.
    template <typename T>
    T* control(QWidget* okno, const char* nazwa)
    {
        T* w = okno->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_TRUE(w) << nazwa;
        return w;
    }
    // Searches the settings dialog alone, so gen has to exist; the parameter-set dialog's controls
    // go through control() with zestawy.
    QLineEdit* edit(const char* n) { return control<QLineEdit>(gen.get(), n); }

    // The list takes the raw pointer, and TearDown clears it. OstatnieIdZestawu is not moved on by
    // the ID given here, so IDs chosen by a test should stay clear of 101 and those following it.
    ZestawParametrow* addSet(int id, const char* nazwa)
    {
        auto* z = new ZestawParametrow;
        z->ID = id;
        z->Nazwa = QString::fromUtf8(nazwa);
        ListaZestawowParametrow.append(z);
        return z;
    }

    // The settings dialog made anew with the services as they are now.
    void utworzGen() { gen = std::make_unique<TFormGenWidok>(uslugiGen); }

    // Ends with a slash, so file names are appended to it directly.
    QString folder;
    TreeSettingsServices uslugiGen;
    ParameterSetServices uslugiZestawow;
    // Member initialisers run before SetUp, so this first dialog is made without services and
    // before the test's sets are in the list. Tests that need callbacks replace it through
    // utworzGen.
    std::unique_ptr<TFormGenWidok> gen = std::make_unique<TFormGenWidok>();
    // Left empty here because a test adds its sets first and then makes the dialog.
    std::unique_ptr<TFormZestawyParametrow> zestawy;

private:
    // Deletes the folder with zestawy.xml and the copied textures when the fixture is destroyed,
    // which is after TearDown.
    QTemporaryDir m_dir;
    QList<ZestawParametrow*> m_lista;
    int m_id = 0;
};

TEST_F(TreeSettingsUiTest, NewViewHidesApplyAndSavesANewView)
{
    // With no view given, Widok() stays null until the settings are applied successfully.
    gen->EdytujUstawieniaWidoku(nullptr, true);
    EXPECT_TRUE(control<QPushButton>(gen.get(), "BitBtnZastosuj")->isHidden());
    EXPECT_EQ(control<QComboBox>(gen.get(), "Typ")->currentIndex(), 3);
    EXPECT_TRUE(control<QRadioButton>(gen.get(), "SrodekPion")->isChecked());
    // No name: the message, the tab "Ogólne" and no view.
    gen->PageControl1->setCurrentIndex(2);
    // Tab 2 was chosen just before, so index 0 below shows that the refused call itself switched
    // the tab.
    EXPECT_FALSE(gen->ZastosujUstawienia(false));
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Podaj nazwę drzewa!"));
    EXPECT_EQ(gen->PageControl1->currentIndex(), 0);
    EXPECT_EQ(gen->Widok(), nullptr);
    edit("Nazwa")->setText(QStringLiteral("Nowe drzewo"));
    EXPECT_TRUE(gen->ZastosujUstawienia(false));
    // The test takes over the view the dialog made and deletes it at the end of the scope.
    std::unique_ptr<TWidok> nowy(gen->Widok());
    ASSERT_TRUE(nowy);
    EXPECT_EQ(nowy->Nazwa, QStringLiteral("Nowe drzewo"));
    EXPECT_EQ(nowy->Ustawienia.Tryb, 3);
    EXPECT_EQ(nowy->Ustawienia.Skala, 100);
    EXPECT_GT(nowy->ID, 0);
    // The dialog outlives this test body, so it lets go of the view before the unique_ptr deletes
    // it.
    gen->ZwolnijWidok();
}

TEST_F(TreeSettingsUiTest, ExistingViewFailsValidationWithoutChangesThenApplies)
{
    TWidok w;
    w.Nazwa = QStringLiteral("Widok");
    w.cIdOsoby = Borys;
    // A distance of 5 is raised to 10 by the opening itself: both the view and the edit show 10
    // before anything is applied.
    w.Ustawienia.OdstepOsobyOrg = 5;
    // Orientation 3 opens as SrodekPion, and applying stores 2 for that button, as checked further
    // down.
    w.Ustawienia.OrientacjaGrafuDrzewa = 3;
    gen->EdytujUstawieniaWidoku(&w, false);
    EXPECT_FALSE(control<QPushButton>(gen.get(), "BitBtnZastosuj")->isHidden());
    EXPECT_EQ(w.Ustawienia.OdstepOsobyOrg, 10);
    EXPECT_EQ(edit("OdstepOsoby")->text(), QStringLiteral("10"));
    EXPECT_TRUE(control<QRadioButton>(gen.get(), "SrodekPion")->isChecked());
    EXPECT_FALSE(edit("Osoba")->text().isEmpty());

    // 41 is one above the allowed range. The name is changed in the same attempt to show that a
    // refused apply stores none of the fields, not even the valid ones.
    edit("WysNag")->setText(QStringLiteral("41"));
    edit("Nazwa")->setText(QStringLiteral("Zmieniona"));
    EXPECT_FALSE(gen->ZastosujUstawienia(false));
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Wysokość linii z tytułem musi być z zakresu 10-40!"));
    EXPECT_EQ(w.Nazwa, QStringLiteral("Widok"));

    edit("WysNag")->setText(QStringLiteral("40"));
    control<QCheckBox>(gen.get(), "MaksSzerokosc")->setChecked(false);
    edit("Szerokosc")->setText(QStringLiteral("50"));
    control<QComboBox>(gen.get(), "Typ")->setCurrentIndex(6);
    edit("PrzeM")->setText(QStringLiteral("-3"));
    // "Zastosuj" rebuilds through the caller's callback given with the view.
    int przebudowy = 0;
    gen->EdytujUstawieniaWidoku(&w, false, [&] { ++przebudowy; });
    // The entries are made again after the second opening, so the result does not depend on
    // whether that opening kept the earlier ones.
    edit("WysNag")->setText(QStringLiteral("40"));
    edit("Nazwa")->setText(QStringLiteral("Zmieniona"));
    control<QCheckBox>(gen.get(), "MaksSzerokosc")->setChecked(false);
    edit("Szerokosc")->setText(QStringLiteral("50"));
    control<QComboBox>(gen.get(), "Typ")->setCurrentIndex(6);
    edit("PrzeM")->setText(QStringLiteral("-3"));
    EXPECT_TRUE(gen->ZastosujUstawienia(true));
    EXPECT_EQ(przebudowy, 1);
    EXPECT_EQ(w.Nazwa, QStringLiteral("Zmieniona"));
    // With MaksSzerokosc unchecked the typed width is stored negated: 50 becomes -50. Setting the
    // text by code sends no focus event, so the correction to 100 has not run yet.
    EXPECT_EQ(w.Ustawienia.SzerokoscOrg, -50);
    // A list index is not the stored type: index 6 is kept as the pair Tryb 2 and TypZob 2, and
    // the last check of this test turns the pair back into 6.
    EXPECT_EQ(w.Ustawienia.Tryb, 2);
    EXPECT_EQ(w.TypZob, 2);
    EXPECT_EQ(w.Ustawienia.OrientacjaGrafuDrzewa, 2);
    // The minus sign is dropped and the edit is rewritten with two decimals in the current locale,
    // so -3 is shown as 3.00 or 3,00.
    EXPECT_EQ(edit("PrzeM")->text(), QLocale().toString(3.0, 'f', 2));
    // Leaving the width edit corrects 50 to 100.
    QFocusEvent wyjscie(QEvent::FocusOut);
    // The dialog is not on screen and the edit never had the focus, so the event is delivered by
    // hand.
    QApplication::sendEvent(edit("Szerokosc"), &wyjscie);
    EXPECT_EQ(edit("Szerokosc")->text(), QStringLiteral("100"));
    // The next opening shows index 6 again.
    gen->EdytujUstawieniaWidoku(&w, false);
    EXPECT_EQ(control<QComboBox>(gen.get(), "Typ")->currentIndex(), 6);
}

TEST_F(TreeSettingsUiTest, NameProposalGoesInSilentlyOnlyIntoAnEmptyName)
{
    // Takes the place of the person chooser and answers with Ela at once.
    uslugiGen.wybierzOsobe = [](QWidget*) { return QList<int>{Ela}; };
    utworzGen();
    gen->EdytujUstawieniaWidoku(nullptr, true);
    control<QPushButton>(gen.get(), "ButtonWybierzOsobe")->click();
    // The name was empty, so the proposal went in without a question.
    EXPECT_TRUE(MessageScript::texts().isEmpty());
    const QString nazwa = edit("Nazwa")->text();
    EXPECT_TRUE(nazwa.endsWith(QStringLiteral(": Drzewo przodków i potomków"))) << nazwa.toStdString();
    EXPECT_TRUE(nazwa.contains(QStringLiteral("Ela")));
    control<QComboBox>(gen.get(), "Typ")->setCurrentIndex(1);
    // The name is now filled, so ZmianaTypu(true) asks before replacing it. The answer has to be
    // queued before the call, because the question is answered while the call runs.
    MessageScript::push(Button::No);
    gen->ZmianaTypu(true);
    EXPECT_EQ(edit("Nazwa")->text(), nazwa);
    EXPECT_TRUE(MessageScript::texts().last().startsWith(QStringLiteral("Czy chcesz zmienić nazwę drzewa na:\n\n")));
    MessageScript::push(Button::Yes);
    gen->ZmianaTypu(true);
    EXPECT_TRUE(edit("Nazwa")->text().endsWith(QStringLiteral(": Drzewo potomków")));
}

TEST_F(TreeSettingsUiTest, TitlePageDefaultsAndSettingsForAllViews)
{
    auto* a = new TWidok;
    a->ID = 900;
    baza.Widoki.Append(a);
    gen->EdytujUstawieniaWidoku(nullptr, true);
    gen->WstawWartoscDomyslna(3);
    // Splitting keeps empty parts, so blank lines count towards the 18.
    EXPECT_EQ(control<QPlainTextEdit>(gen.get(), "MetrykaText")->toPlainText().split(QLatin1Char('\n')).size(), 18);
    edit("MetrykaTytul")->setText(QStringLiteral("Ród"));
    // Clears the flag so that the two checks below show which call marked the database as changed.
    baza.SetModified(false);
    // What is written to all views depends on the tab shown: from tab 0 the title stays out and
    // the database stays unmodified, while from tab 4 the title reaches view 900.
    gen->PageControl1->setCurrentIndex(0);
    gen->ZapiszDlaWszystkich();
    EXPECT_FALSE(baza.IsModified());
    EXPECT_TRUE(a->Ustawienia.MetrykaTytul.isEmpty());
    gen->PageControl1->setCurrentIndex(4);
    gen->ZapiszDlaWszystkich();
    EXPECT_EQ(a->Ustawienia.MetrykaTytul, QStringLiteral("Ród"));
    EXPECT_TRUE(baza.IsModified());
}

TEST_F(TreeSettingsUiTest, TitlePageFontColourAndPictureComeFromTheirDialogs)
{
    TWidok w;
    w.Nazwa = QStringLiteral("Widok");
    w.Ustawienia.Metryka.ParamS.font = QStringLiteral("Arial, 14pt");
    w.Ustawienia.Metryka.ParamS.colour = 0x112233;
    QStringList pytania;
    bool zgoda = true;
    // Records what the dialog passed in, then either refuses or overwrites both references. It
    // captures locals of the test, so it may be called only while the test body runs.
    uslugiGen.wybierzCzcionkeDialog = [&](QWidget*, QString& czcionka, int& kolor) {
        // The colour is written in base 16 without a prefix, so 0x112233 is recorded as 112233.
        pytania << QStringLiteral("%1|%2").arg(czcionka).arg(kolor, 0, 16);
        if (!zgoda)
            return false;
        czcionka = QStringLiteral("Tahoma, 18pt, Pogrubienie");
        kolor = 0x0000FF;
        return true;
    };
    uslugiGen.wybierzKolorDialog = [](QWidget*, int& kolor) {
        kolor = 0x00FF00;
        return true;
    };
    QStringList obecne;
    QString wybrany = QStringLiteral("/zdjecia/ród.png");
    uslugiGen.wybierzZdjecieDialog = [&](QWidget*, const QString& obecny) {
        obecne << obecny;
        return wybrany;
    };
    utworzGen();
    gen->EdytujUstawieniaWidoku(&w, true);

    // The font chooser gets the sentence's font text and colour; OK puts
    // its answer into both, Cancel changes nothing.
    control<QToolButton>(gen.get(), "ButtonFontS")->click();
    EXPECT_EQ(pytania, QStringList{QStringLiteral("Arial, 14pt|112233")});
    EXPECT_EQ(edit("FontS")->text(), QStringLiteral("Tahoma, 18pt, Pogrubienie"));
    // The chooser records its call before it refuses, so the count rises to 2 while the font of M
    // stays as the view has it.
    zgoda = false;
    gen->WybierzCzcionke(QStringLiteral("M"));
    EXPECT_EQ(pytania.size(), 2);
    EXPECT_EQ(edit("FontM")->text(), w.Ustawienia.Metryka.ParamM.font);

    // The separator line's colour panel through the colour dialog.
    control<QToolButton>(gen.get(), "KolorLinii")->click();

    // The picture file: the dialog starts from the file named now; an empty
    // answer (cancelled) keeps it. The button follows the title page's switch.
    QCheckBox* pokaz = control<QCheckBox>(gen.get(), "MetrykaPokaz");
    QToolButton* plik = control<QToolButton>(gen.get(), "ButtonZdjecie");
    // Switched off and on again, so the result does not depend on the state the dialog opened
    // with.
    pokaz->setChecked(false);
    EXPECT_FALSE(plik->isEnabled());
    pokaz->setChecked(true);
    ASSERT_TRUE(plik->isEnabled());
    edit("MetrykaZdjecie")->setText(QStringLiteral("/stare.jpg"));
    plik->click();
    wybrany.clear();
    gen->WybierzZdjecie();
    // The first call started from /stare.jpg and took the picture chosen. The second started from
    // that picture and got an empty answer, which left the edit alone.
    EXPECT_EQ(obecne, (QStringList{QStringLiteral("/stare.jpg"), QStringLiteral("/zdjecia/ród.png")}));
    EXPECT_EQ(edit("MetrykaZdjecie")->text(), QStringLiteral("/zdjecia/ród.png"));

    EXPECT_TRUE(gen->ZastosujUstawienia(false));
    EXPECT_EQ(w.Ustawienia.Metryka.ParamS.font, QStringLiteral("Tahoma, 18pt, Pogrubienie"));
    EXPECT_EQ(w.Ustawienia.Metryka.ParamS.colour, 0x0000FF);
    // The separator line's colour, picked through KolorLinii, is stored in Metryka.LC.
    EXPECT_EQ(w.Ustawienia.Metryka.LC, 0x00FF00);
    EXPECT_EQ(w.Ustawienia.MetrykaZdjecie, QStringLiteral("/zdjecia/ród.png"));
    gen->ZwolnijWidok();
}

TEST_F(TreeSettingsUiTest, ArrowsStepTheTitlePageNumbersWithinTheirRange)
{
    gen->EdytujUstawieniaWidoku(nullptr, true);
    const auto wartosc = [this](const char* n) {
        return edit(n)->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    // Without the focus an edit steps by 0.1; either decimal separator is read.
    edit("PrzeT")->setText(QStringLiteral("2,5"));
    control<QToolButton>(gen.get(), "PrzeTGora")->click();
    EXPECT_DOUBLE_EQ(wartosc("PrzeT"), 2.6);
    control<QToolButton>(gen.get(), "PrzeTDol")->click();
    control<QToolButton>(gen.get(), "PrzeTDol")->click();
    EXPECT_DOUBLE_EQ(wartosc("PrzeT"), 2.4);
    // Held between 0 and 100, shown with two decimals.
    edit("WysP")->setText(QStringLiteral("0"));
    gen->KrokLiczby(gen->WysP, false);
    EXPECT_DOUBLE_EQ(wartosc("WysP"), 0.0);
    // Four characters are 0.00 or 0,00, so the check holds with either separator.
    EXPECT_EQ(edit("WysP")->text().size(), 4);
    edit("SzerStrony")->setText(QStringLiteral("100"));
    gen->KrokLiczby(gen->SzerStrony, true);
    EXPECT_DOUBLE_EQ(wartosc("SzerStrony"), 100.0);
    // Each of the seven numbers has its arrows.
    for (const char* n : {"PrzeT", "PrzeTS", "PrzeS", "PrzeM", "PrzesP", "WysP", "SzerStrony"}) {
        EXPECT_TRUE(gen->findChild<QToolButton*>(QString::fromLatin1(n) + QStringLiteral("Gora"))) << n;
        EXPECT_TRUE(gen->findChild<QToolButton*>(QString::fromLatin1(n) + QStringLiteral("Dol"))) << n;
    }
}

TEST_F(TreeSettingsUiTest, HiddenControlsStayHiddenAndAreStoredAsTheyStand)
{
    TWidok w;
    w.Nazwa = QStringLiteral("Widok");
    // Set to 1 so that the 0 found after applying can only come from the dialog's unchecked box.
    w.Ustawienia.UkladPionowoPoziomy = 1;
    gen->EdytujUstawieniaWidoku(&w, false);
    gen->show();
    // isVisibleTo looks at hiding between a control and the dialog, not at whether the dialog is
    // on screen. BitBtnZapisz below is the counter-example that gives true.
    for (const char* n : {"BitBtnResetuj", "Dol", "Lewo", "Prawo", "UkladPionowoPoziomy", "UkladPionowoPoziomySingle",
                          "LabelUkladOpis", "DrzewoPrzodkow", "DrzewoPotomkow", "ButtonOblicz", "SzerokoscEtykiety",
                          "LiczbaLiniiOpisu", "GroupBoxWyswietlajZdjecie", "PokazRodzenstwo"})
        EXPECT_FALSE(gen->findChild<QWidget*>(QString::fromLatin1(n))->isVisibleTo(gen.get())) << n;
    EXPECT_TRUE(control<QPushButton>(gen.get(), "BitBtnZapisz")->isVisibleTo(gen.get()));
    // "Resetuj" does nothing.
    edit("Nazwa")->setText(QStringLiteral("Inna"));
    control<QPushButton>(gen.get(), "BitBtnResetuj")->click();
    EXPECT_EQ(edit("Nazwa")->text(), QStringLiteral("Inna"));
    EXPECT_TRUE(gen->isVisible());
    // The hidden line-count list follows "Opis związku".
    QComboBox* typ = control<QComboBox>(gen.get(), "Typ");
    // Setting the index is followed by an explicit ZmianaTypu, which brings the dependent controls
    // up to date.
    typ->setCurrentIndex(4);
    gen->ZmianaTypu(false);
    EXPECT_FALSE(gen->LiczbaLiniiOpisu->isEnabled());
    typ->setCurrentIndex(3);
    gen->ZmianaTypu(false);
    EXPECT_TRUE(gen->LiczbaLiniiOpisu->isEnabled());

    // Not taken from the view: the layout boxes are stored off.
    EXPECT_TRUE(gen->ZastosujUstawienia(true));
    EXPECT_EQ(w.Ustawienia.UkladPionowoPoziomy, 0);
    // The hidden positions store their own numbers.
    const struct
    {
        const char* przycisk;
        int orientacja;
    } pozycje[] = {{"Dol", 3}, {"Lewo", 5}, {"Prawo", 5}, {"Gora", 1}};
    // Lewo and Prawo both store 5, so the stored number alone does not tell them apart.
    for (const auto& p : pozycje) {
        control<QRadioButton>(gen.get(), p.przycisk)->setChecked(true);
        EXPECT_TRUE(gen->ZastosujUstawienia(true));
        EXPECT_EQ(w.Ustawienia.OrientacjaGrafuDrzewa, p.orientacja) << p.przycisk;
    }
    gen->hide();
    // w is a local and the dialog is not, so the dialog gives the view up before it goes out of
    // scope.
    gen->ZwolnijWidok();
}

TEST_F(TreeSettingsUiTest, ApplyRebuildsUnderTheWaitCursor)
{
    TWidok w;
    w.Nazwa = QStringLiteral("Widok");
    // No cursor shape has the value -1, so the check also fails if the callback did not run or
    // found no override cursor.
    int ksztalt = -1;
    gen->EdytujUstawieniaWidoku(&w, false, [&] {
        // The shape has to be read inside the callback, since the override is gone once
        // ZastosujUstawienia returns.
        if (const QCursor* c = QGuiApplication::overrideCursor())
            ksztalt = c->shape();
    });
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(gen->ZastosujUstawienia(true));
    EXPECT_EQ(ksztalt, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    gen->ZwolnijWidok();
}

TEST_F(TreeSettingsUiTest, SetDialogShowsAndStoresItsFields)
{
    ZestawParametrow* z = addSet(105, "Mój");
    // 13 has the same visible format as 1, so it is shown as "[Imię] [Nazwisko]" and saving writes
    // 1.
    z->Tytul = 13;
    z->LinieOpisu[1].attribute1 = -2;
    z->LinieOpisu[2].attribute1 = 12;
    z->POKPRZOD_CO = 3;
    z->POKKOL = 1;
    z->Tekstura = true;
    z->NazwaTekstury = QStringLiteral("Image7");
    zestawy = std::make_unique<TFormZestawyParametrow>(uslugiZestawow);
    // -1 is the ID of the default set, for which deleting is disabled.
    zestawy->OtworzZestaw(-1);
    EXPECT_EQ(zestawy->IdWybranego(), -1);
    EXPECT_FALSE(control<QPushButton>(zestawy.get(), "BitBtnUsun")->isEnabled());
    zestawy->OtworzZestaw(105);
    EXPECT_TRUE(control<QPushButton>(zestawy.get(), "BitBtnUsun")->isEnabled());
    EXPECT_EQ(control<QComboBox>(zestawy.get(), "AdvComboBoxTytul")->currentText(),
              QStringLiteral("[Imię] [Nazwisko]"));
    QComboBox* atr = control<QComboBox>(zestawy.get(), "AdvComboBox3LOA1");
    EXPECT_EQ(atr->currentIndex(), 0);
    // PodajWartoscListy gives the attribute behind the chosen entry, not its index. The stored -2
    // selects entry 0, whose value is -1, so saving turns -2 into -1.
    EXPECT_EQ(TFormZestawyParametrow::PodajWartoscListy(atr), -1);
    // The number in the list's name is the line's index plus two: list 4 shows LinieOpisu[2].
    EXPECT_EQ(TFormZestawyParametrow::PodajWartoscListy(control<QComboBox>(zestawy.get(), "AdvComboBox4LOA1")), 12);
    // Counts the panels from Panel12 to Panel21 that are not hidden. isHidden is asked because
    // isVisible would be false for them all while the dialog itself is not shown.
    int widoczne = 0;
    for (int i = 0; i < 10; ++i)
        widoczne +=
            !control<QWidget>(zestawy.get(), QStringLiteral("Panel%1").arg(12 + i).toLatin1().constData())->isHidden();
    EXPECT_EQ(widoczne, 3);
    EXPECT_EQ(zestawy->WybranaTekstura(), QStringLiteral("Image7"));
    EXPECT_TRUE(zestawy->ZnajdzTeksture(QStringLiteral("Image34")));
    // The name has to match whole: Image3 is the beginning of Image34 and still is not found.
    EXPECT_FALSE(zestawy->ZnajdzTeksture(QStringLiteral("Image3")));

    zestawy->WybierzTeksture(QStringLiteral("Image15"));
    zestawy->Zapisz();
    EXPECT_EQ(z->LinieOpisu[1].attribute1, -1);
    EXPECT_EQ(z->Tytul, 1);
    EXPECT_EQ(z->NazwaTekstury, QStringLiteral("Image15"));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("zestawy.xml")));
    EXPECT_EQ(TFormZestawyParametrow::PodajFormatTytulu(12),
              QStringLiteral("[Imię] NL [Nazwisko] / [Nazwisko rodowe]"));
}

// A set whose texture file is gone: showing it changes nothing, the texture
// is shown as none and said once, and saving keeps the set's choice.
TEST_F(TreeSettingsUiTest, ShowingASetWithAMissingTextureChangesNothing)
{
    ZestawParametrow* z = addSet(105, "Pergamin");
    z->Tekstura = true;
    z->NazwaTekstury = QStringLiteral("105_zaginiona.jpg");
    // A full copy, so the comparison after opening covers each field that the set's operator==
    // compares.
    const ZestawParametrow przed = *z;
    zestawy = std::make_unique<TFormZestawyParametrow>(uslugiZestawow);
    // Counted after the dialog is made, so a message from its construction would not disturb the
    // check.
    const int komunikaty = MessageScript::texts().size();
    zestawy->OtworzZestaw(105);
    EXPECT_EQ(*FindZestawParametrow(ListaZestawowParametrow, 105), przed);
    EXPECT_TRUE(control<QCheckBox>(zestawy.get(), "RadioButtonTekstura")->isChecked());
    ASSERT_EQ(MessageScript::texts().size(), komunikaty + 1);
    EXPECT_TRUE(MessageScript::texts().last().contains(QStringLiteral("105_zaginiona.jpg")));
    // Another set and back: not said again.
    zestawy->OtworzZestaw(-1);
    zestawy->OtworzZestaw(105);
    EXPECT_EQ(MessageScript::texts().size(), komunikaty + 1);
    zestawy->Zapisz();
    // Looked up again by ID, so the checks apply to the set the list holds after saving.
    z = FindZestawParametrow(ListaZestawowParametrow, 105);
    EXPECT_TRUE(z->Tekstura);
    EXPECT_EQ(z->NazwaTekstury, QStringLiteral("105_zaginiona.jpg"));
}

TEST_F(TreeSettingsUiTest, PasteWaitsForCopyAndGoesIntoTheShownGroup)
{
    zestawy = std::make_unique<TFormZestawyParametrow>(uslugiZestawow);
    zestawy->OtworzZestaw(-1);
    QPushButton* wklej = control<QPushButton>(zestawy.get(), "SBSchowekWstaw");
    EXPECT_FALSE(wklej->isEnabled());
    // Switching the element off before copying puts -1 as OpisKolor on the clipboard, a value that
    // is easy to recognise after pasting.
    control<QCheckBox>(zestawy.get(), "CheckBoxElement")->setChecked(false);
    zestawy->Kopiuj();
    EXPECT_TRUE(wklej->isEnabled());
    zestawy->ZmienGrupe(1);
    zestawy->Wklej();
    // Group 1 is shown, and the paste reaches element 2 of the working copy but not element 9. The
    // element keeps its own kind, so 2 is still 2. WklejDoWszystkich then reaches element 9 too.
    EXPECT_EQ(zestawy->KopiaRobocza()[2].OpisKolor, -1);
    EXPECT_EQ(zestawy->KopiaRobocza()[2].kind, 2);
    EXPECT_NE(zestawy->KopiaRobocza()[9].OpisKolor, -1);
    zestawy->WklejDoWszystkich();
    EXPECT_EQ(zestawy->KopiaRobocza()[9].OpisKolor, -1);
    // A new opening keeps the clipboard.
    zestawy->OtworzZestaw(-1);
    EXPECT_TRUE(wklej->isEnabled());
}

TEST_F(TreeSettingsUiTest, RenameSaveAsDeleteAndAChosenTextureFile)
{
    addSet(105, "Pierwszy");
    addSet(106, "Drugi");
    zestawy = std::make_unique<TFormZestawyParametrow>(uslugiZestawow);
    zestawy->OtworzZestaw(105);
    // A name of spaces is refused with text 1810, and the name of another set with text 1820.
    MessageScript::push(Button::Ok, QStringLiteral("   "));
    zestawy->ZmienNazwe();
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(1810));
    MessageScript::push(Button::Ok, QStringLiteral("Drugi"));
    zestawy->ZmienNazwe();
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(1820));
    const int przed = MessageScript::texts().size();
    // A set's own name is not a duplicate of itself. The prompt is recorded as a text as well, so
    // one more text means that no refusal followed.
    MessageScript::push(Button::Ok, QStringLiteral("Pierwszy"));
    zestawy->ZmienNazwe();
    EXPECT_EQ(MessageScript::texts().size(), przed + 1); // the prompt only
    // Zapisz has not been called yet, so renaming alone wrote the file.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("zestawy.xml")));

    QImage obraz(8, 8, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    // The source lies in a subfolder, so the copy in the configuration folder is clearly a
    // different file.
    QDir().mkpath(folder + QStringLiteral("zrodlo"));
    const QString wood = folder + QStringLiteral("zrodlo/Wood.JPG");
    ASSERT_TRUE(obraz.save(wood, "JPG"));
    zestawy->WybierzPlikTekstury(wood);
    zestawy->Zapisz();
    ZestawParametrow* z = FindZestawParametrow(ListaZestawowParametrow, 105);
    // The copy's name is the set's ID, an underscore and the file name in lower case: Wood.JPG of
    // set 105 becomes 105_wood.jpg.
    EXPECT_EQ(z->NazwaTekstury, QStringLiteral("105_wood.jpg"));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("105_wood.jpg")));
    // Saving again keeps the copy and the name.
    zestawy->OtworzZestaw(105);
    zestawy->Zapisz();
    // The stored name already carries the prefix, and saving again does not add a second one.
    EXPECT_EQ(z->NazwaTekstury, QStringLiteral("105_wood.jpg"));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("105_wood.jpg")));

    // A taken name is refused here too, but with text 24 instead of the 1820 that renaming gives.
    MessageScript::push(Button::Ok, QStringLiteral("Drugi"));
    zestawy->ZapiszJako();
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(24));
    MessageScript::push(Button::Ok, QStringLiteral("Trzeci"));
    zestawy->ZapiszJako();
    // The new set gets the counter's next value, 100 + 1, and becomes the chosen one. That is why
    // 105 is opened again before it is deleted.
    EXPECT_EQ(zestawy->IdWybranego(), 101);

    zestawy->OtworzZestaw(105);
    MessageScript::push(Button::Yes);
    zestawy->Usun();
    EXPECT_FALSE(FindZestawParametrow(ListaZestawowParametrow, 105));
    // Deleting the set also removes the texture copy made for it.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("105_wood.jpg")));
    // Reads the file back into a separate list to show that the deletion was saved without a call
    // to Zapisz. The sets read belong to the test, which clears them at the end.
    QList<ZestawParametrow*> czytane;
    int ostatnie = 0;
    ASSERT_TRUE(WczytajZestawy(folder + QStringLiteral("zestawy.xml"), czytane, ostatnie, QStringLiteral("/none/")));
    EXPECT_EQ(czytane.size(), ListaZestawowParametrow.size());
    ClearZestawyParametrow(czytane);
}

TEST_F(TreeSettingsUiTest, WindowListsThePersonsAndOffersTheSets)
{
    addSet(105, "Zestaw B");
    addSet(106, "Zestaw A");
    TFormWidokDrzewa okno;
    TWidokChart& w = build(1, Borys, [](TWidok& v) { v.Ustawienia.Skala = 100; });
    // The parameter set is applied and the descriptions are built before the window gets the
    // chart.
    w.ApplyZestawParametrow(w.Widok.Ustawienia.IDZestaw);
    w.BuildOpisy();
    okno.Otworz(w);
    okno.resize(900, 600);
    okno.show();
    QApplication::processEvents();
    EXPECT_EQ(okno.ModelOsob()->rowCount(), 8);
    QHeaderView* h = okno.ListViewOsoby()->header();
    EXPECT_TRUE(h->isSectionHidden(4));
    okno.ZakresDanych()->setCurrentIndex(ListaOsobModel::ZakresPodstawowe);
    okno.CheckBoxTylkoOpisClick(true);
    // With the basic range and descriptions only, column 7 is shown and column 9 stays hidden.
    EXPECT_FALSE(h->isSectionHidden(7));
    EXPECT_TRUE(h->isSectionHidden(9));
    QMenu menu;
    okno.Zmiezestaw1Click(&menu, true);
    QStringList nazwy;
    for (QAction* a : menu.actions())
        nazwy.append(a->text());
    // The first two actions are skipped. The default set comes first and the others follow by
    // name, although "Zestaw B" was added before "Zestaw A".
    EXPECT_EQ(nazwy.mid(2), (QStringList{GetNazwaZestawu(ListaZestawowParametrow, -1), "Zestaw A", "Zestaw B"}));
    okno.Predefiniowanewidoki1Click();
    EXPECT_TRUE(okno.Akcja(QStringLiteral("Prostybezzdjcia1"))->isEnabled());
    // Editors not yet present: their items stay disabled.
    okno.PopupMenuStrukturaPopup(true);
    EXPECT_FALSE(okno.Akcja(QStringLiteral("Edytujdaneosoby1"))->isEnabled());
    okno.close();
}

} // namespace
