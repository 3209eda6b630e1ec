/*
 * Drives the person dialogs (picker, events, contact data, other data, documentation) without a
 * user and checks both their widgets and what they write to the database. A test pushes a scripted
 * answer whose callback receives the open dialog, then calls exec() or the function that opens the
 * dialog; the callback does the clicking and closes the dialog. The answer therefore has to be
 * pushed before the call that opens the dialog. The records live in a KVBaza owned by the fixture,
 * which the dialogs reach through the global gBaza. FormZdarzenia() and FormListaOsob() hand out
 * forms that stay alive between uses, so tests working with them first put mode, ids or filters
 * into a known state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "FamilyBuilder.h"
#include "editors/ui/PersonDialogs.h"
#include "editors/ui/TFormAdresKontakt.h"
#include "editors/ui/TFormDaneDodoatkowe.h"
#include "editors/ui/TFormDokumentacja.h"
#include "editors/ui/TFormListaOsob.h"
#include "editors/ui/TFormZdarzenia.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TRodzina.h"

namespace {

// Turns a callback for one concrete form into the answer type of the message script, which knows
// only QDialog. The cast is unchecked: Form must be the class of the dialog that will consume this
// answer, so pushes have to follow the order in which the dialogs open.
template <class Form>
orma::MessageAnswer working(std::function<void(Form&)> act)
{
    orma::MessageAnswer a;
    a.act = [act](QDialog& d) { act(static_cast<Form&>(d)); };
    return a;
}

// Selects whole rows by their position in the view's current model, so the numbers count rows
// after filtering. The earlier selection is cleared once, before the loop; each pass then only
// adds, which lets {1, 0} end with both rows selected. The index uses column 1, and the Rows flag
// widens it to the full row.
void wybierzWiersze(QTableView* v, const QList<int>& rows)
{
    v->selectionModel()->clearSelection();
    for (int r : rows)
        v->selectionModel()->select(v->model()->index(r, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Sends one key press without modifiers and without a release. sendEvent delivers it synchronously
// and does not take ownership, so the event can live on the stack and its effect can be checked on
// the next line.
void klawisz(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Gives a test its own empty database and puts the previous one back in TearDown, which runs
// before the members are destroyed, so gBaza does not point at a dead baza. m_script comes first
// among the members and therefore outlives baza.
class PersonDialogWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = gBaza;
        gBaza = &baza;
        // The remembered contact data is static and survives a test. Emptying it lets the contact
        // test expect a disabled paste button whatever ran before.
        ContactData::Zapamietany() = {};
        // This hook is global too. The documentation test stores a lambda in it, so it is cleared
        // on both sides of a test.
        PersonDialogHooks::EdytujTekst = nullptr;
    }
    void TearDown() override
    {
        // The collected script failures are printed one per line. EXPECT is used rather than
        // ASSERT, so the restoring below runs even when this check fails.
        EXPECT_TRUE(orma::MessageScript::failures().isEmpty())
            << orma::MessageScript::failures().join('\n').toStdString();
        gBaza = m_previous;
        PersonDialogHooks::EdytujTekst = nullptr;
    }

    // Adds a person and raises baza.ID to the highest id used so far: ids 1, 2 and 3 leave it at
    // 3, and a lower id added afterwards does not pull it back.
    TDaneOsoby* osoba(int id, const QString& nazwisko, const QString& imie, int plec = 2)
    {
        TDaneOsoby* o = orma::test::Osoba(baza, id, nazwisko, imie, plec);
        if (baza.ID < id)
            baza.ID = id;
        return o;
    }
    // Adds an event and returns its id, so calls can stand directly inside an IdList initialiser.
    // With empty data the date is not parsed at all, which gives the sorting test an event without
    // a date. baza.ID is raised as in osoba().
    int zdarzenie(int id, const QString& nazwa, const QString& data = {})
    {
        auto* z = new TZdarzenie;
        z->ID = id;
        z->Nazwa = nazwa;
        if (!data.isEmpty())
            z->Data.Parse(data);
        baza.AddZdarzenie(z);
        if (baza.ID < id)
            baza.ID = id;
        return id;
    }

    orma::MessageScriptScope m_script;
    KVBaza baza;
    KVBaza* m_previous = nullptr;
};

} // namespace

// One form object is used twice, first with several rows allowed and then with one, to show what
// SetupMode resets and what it leaves alone.
TEST_F(PersonDialogWindowsTest, PickerBuildsFiltersAndChooses)
{
    osoba(1, QStringLiteral("Kowalski"), QStringLiteral("Jan"), 1);
    osoba(2, QStringLiteral("Kowalska"), QStringLiteral("Anna"), 0);
    osoba(3, QStringLiteral("Nowak"), QStringLiteral("Ewa"), 0);
    TFormListaOsob f;
    f.SetupMode(PersonPicker::TrybOsoby, false, QString());
    EXPECT_EQ(f.windowTitle(), GetTekst(760));
    EXPECT_TRUE(f.ButtonDodajOsobe->isHidden()); // made without the adding service
    // This callback runs inside f.exec(), and w is the same object as f. FormActivate() only has
    // to start TimerLista; the callback then fills the list itself through ShowListaObiektow()
    // instead of waiting for the timer.
    orma::MessageScript::push(working<TFormListaOsob>([](TFormListaOsob& w) {
        w.FormActivate();
        EXPECT_TRUE(w.TimerLista->isActive());
        w.ShowListaObiektow();
        // The status reads as rows shown, text 478, rows in total.
        EXPECT_EQ(w.StatusOsoby->text(), QString(QStringLiteral("3") + GetTekst(478) + QStringLiteral("3")));
        // The first order: descending by name, image 12 on its header.
        auto* m = w.ListViewOsoby->model();
        // Column 2 carries the name, so with descending order Nowak comes before both Kowalski and
        // Kowalska.
        EXPECT_TRUE(m->data(m->index(0, 2)).toString().toUpper().startsWith(QStringLiteral("NOWAK")));
        EXPECT_FALSE(m->headerData(2, Qt::Horizontal, Qt::DecorationRole).isNull());
        w.EditNazwisko->setText(QStringLiteral("kow"));
        // The filter ignores case: "kow" matches Kowalski and Kowalska but not Nowak, which leaves
        // 2 of 3 rows. It acts as soon as the text changes.
        EXPECT_EQ(w.ListViewOsoby->model()->rowCount(), 2);
        wybierzWiersze(w.ListViewOsoby, {1, 0});
        w.wybierzOsobe();
    }));
    f.exec();
    EXPECT_EQ(f.WybraneId().size(), 2);

    // The filter is still in force at the next use; F10 clears it.
    f.SetupMode(PersonPicker::TrybOsoby, true, QString());
    orma::MessageScript::push(working<TFormListaOsob>([](TFormListaOsob& w) {
        w.FormActivate();
        w.ShowListaObiektow();
        EXPECT_EQ(w.ListViewOsoby->model()->rowCount(), 2);
        EXPECT_EQ(w.ListViewOsoby->selectionMode(), QAbstractItemView::SingleSelection);
        klawisz(&w, Qt::Key_F10);
        EXPECT_TRUE(w.EditNazwisko->text().isEmpty());
        EXPECT_EQ(w.ListViewOsoby->model()->rowCount(), 3);
        w.reject();
    }));
    f.exec();
    // A rejected use must not hand back the two ids chosen in the first one.
    EXPECT_TRUE(f.WybraneId().isEmpty());
}

// The add button shows only when three things hold together: the picker was made with an adding
// service, the mode is TrybOsoby, and the person editor is not already visible. The test breaks
// the last two in turn before using the button.
TEST_F(PersonDialogWindowsTest, PickerAddsANewPersonThroughTheHook)
{
    osoba(1, QStringLiteral("Kowalski"), QStringLiteral("Jan"), 1);
    int wywolania = 0;
    bool edytorWidoczny = false;
    PersonPickerServices uslugi;
    // Stands in for the person editor: DodajOsobePrzezEdytor passes a new person to the inner
    // lambda, which sets the surname and returns true to accept it. The result goes back to the
    // picker as the new person's id.
    uslugi.dodajNowaOsobe = [&](QWidget*) {
        ++wywolania;
        return DodajOsobePrzezEdytor(baza, [](TDaneOsoby& o) {
            o.Nazwisko = QStringLiteral("Nowy");
            return true;
        });
    };
    // The flag is captured by reference, so changing it below changes what the picker learns, but
    // the button follows only at the next SetupMode().
    uslugi.czyEdytorOsobyWidoczny = [&edytorWidoczny] { return edytorWidoczny; };
    TFormListaOsob f(nullptr, uslugi);
    f.SetupMode(PersonPicker::TrybZwiazki, false, QString());
    EXPECT_TRUE(f.ButtonDodajOsobe->isHidden());
    f.SetupMode(PersonPicker::TrybOsoby, true, QString());
    EXPECT_FALSE(f.ButtonDodajOsobe->isHidden());
    edytorWidoczny = true;
    f.SetupMode(PersonPicker::TrybOsoby, true, QString());
    EXPECT_TRUE(f.ButtonDodajOsobe->isHidden());
    edytorWidoczny = false;
    f.SetupMode(PersonPicker::TrybOsoby, true, QString());
    // The callback neither selects a row nor accepts. A successful addition has to close the
    // picker by itself, with the new person as the only choice.
    orma::MessageScript::push(working<TFormListaOsob>([](TFormListaOsob& w) { w.ButtonDodajOsobeClick(); }));
    EXPECT_EQ(f.exec(), QDialog::Accepted);
    EXPECT_EQ(wywolania, 1);
    // ASSERT stops the test here, because first() on an empty list and the dereference below would
    // not be valid.
    ASSERT_EQ(f.WybraneId().size(), 1);
    ASSERT_NE(baza.FindOsoba(f.WybraneId().first()), nullptr);
    EXPECT_EQ(baza.FindOsoba(f.WybraneId().first())->Nazwisko, QStringLiteral("Nowy"));
}

// Covers two openings of the same window: a person's events with an empty list, where editing and
// sorting are unavailable, and the family history, where both ids are -1 and column 2 is headed
// "Rodzina".
TEST_F(PersonDialogWindowsTest, EventsWithoutEventsAndFamilyHistory)
{
    IdList ids;
    orma::MessageScript::push(working<TFormZdarzenia>([](TFormZdarzenia& w) {
        EXPECT_TRUE(w.PanelEdycji->isHidden());
        EXPECT_FALSE(w.SpeedButtonSort->isEnabled());
        EXPECT_EQ(w.windowTitle(), GetTekst(66));
        w.reject();
    }));
    EXPECT_FALSE(EdytujZdarzenia(nullptr, 1, 5, ids, QStringLiteral("Jan"), 1, false));

    ids = {zdarzenie(11, QStringLiteral("Ślub"), QStringLiteral("1900")), zdarzenie(12, QStringLiteral("Wojna"))};
    orma::MessageScript::push(working<TFormZdarzenia>([](TFormZdarzenia& w) {
        EXPECT_EQ(w.windowTitle(), GetTekst(191));
        EXPECT_EQ(w.ListViewZdjecia->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Rodzina"));
        EXPECT_FALSE(w.PanelEdycji->isHidden());
        EXPECT_TRUE(w.SpeedButtonSort->isEnabled());
        w.SpeedButtonSortClick(); // ascending: no date first
        w.reject();
    }));
    // The result is true although the callback rejected the window, because sorting had already
    // changed the order. ids is passed in and out: event 11 has the date 1900 and 12 has none, so
    // {11, 12} comes back as {12, 11}.
    EXPECT_TRUE(EdytujZdarzenia(nullptr, -1, -1, ids, QString(), -1, false));
    EXPECT_EQ(ids, (IdList{12, 11}));
}

TEST_F(PersonDialogWindowsTest, EventsKeepEditsOnCancel)
{
    IdList ids = {zdarzenie(11, QStringLiteral("A")), zdarzenie(12, QStringLiteral("B"))};
    // The form is filled by hand and never run with exec(), so the test keeps control between
    // steps and only the questions the form asks need scripted answers.
    TFormZdarzenia& f = FormZdarzenia();
    f.Przegladarka = false;
    f.ZdarzeniaId() = ids;
    // The third argument names the event whose data the fields start with: 11 makes row 0 current
    // here, while 12 further down sends the typed family to event 12.
    f.FillZdarzenia(1, 5, 11, true);
    int zamkniete = 0;
    // The form outlives this test while the lambda holds a reference to the local counter, so the
    // connection is kept and cut at the end. Without that, a later closing would write to a dead
    // variable.
    const auto polaczenie = QObject::connect(&f, &QDialog::finished, [&] { ++zamkniete; });
    f.EditNazwa->setText(QStringLiteral("A2"));
    EXPECT_TRUE(f.BitBtnZapiszZmiany->isEnabled());

    // Cancel to the selection change: the edited row stays with its edits.
    orma::MessageScript::push(orma::Button::Cancel);
    f.ListViewZdjecia->selectionModel()->setCurrentIndex(
        f.ListViewZdjecia->model()->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(f.ListViewZdjecia->selectionModel()->currentIndex().row(), 0);
    EXPECT_EQ(f.EditNazwa->text(), QStringLiteral("A2"));

    // Closing with Cancel keeps the dialog and the change.
    orma::MessageScript::push(orma::Button::Cancel);
    f.reject();
    EXPECT_EQ(zamkniete, 0);
    EXPECT_EQ(f.EditNazwa->text(), QStringLiteral("A2"));

    // Typing a family marks the event changed (family history).
    f.ZdarzeniaId() = ids;
    f.FillZdarzenia(-1, -1, 12, true);
    // Filling again leaves no change pending, so the disabled button is the starting point that
    // shows the family field alone enables it.
    EXPECT_FALSE(f.BitBtnZapiszZmiany->isEnabled());
    f.EditRodzina->setText(QStringLiteral("Kowalscy"));
    EXPECT_TRUE(f.BitBtnZapiszZmiany->isEnabled());
    f.BitBtnZapiszZmianyClick();
    EXPECT_EQ(baza.FindZdarzenie(12)->Rodzina, QStringLiteral("Kowalscy"));
    // Nothing is unsaved now, so this closing asks no question, needs no scripted answer and
    // raises the counter from 0 to 1.
    f.reject();
    EXPECT_EQ(zamkniete, 1);
    QObject::disconnect(polaczenie);
}

// The last argument of EdytujZdarzenia opens the window for viewing only. Hiding the buttons is
// not enough, so the Insert key is tried as well and must leave the number of events unchanged.
TEST_F(PersonDialogWindowsTest, EventsInTheViewerAreReadOnly)
{
    IdList ids = {zdarzenie(11, QStringLiteral("A")), zdarzenie(12, QStringLiteral("B"))};
    orma::MessageScript::push(working<TFormZdarzenia>([](TFormZdarzenia& w) {
        EXPECT_TRUE(w.PanelPrzyciski->isHidden()); // no add, delete, move or sort
        EXPECT_TRUE(w.EditNazwa->isReadOnly());
        EXPECT_TRUE(w.ComboBoxTyp->isHidden());
        const int przed = int(w.ZdarzeniaId().size());
        klawisz(w.ListViewZdjecia, Qt::Key_Insert);
        EXPECT_EQ(int(w.ZdarzeniaId().size()), przed);
        w.reject();
    }));
    EXPECT_FALSE(EdytujZdarzenia(nullptr, 1, 5, ids, QString(), 1, true));
    // The form is shared, so the viewing flag is taken off again for whoever uses it next.
    FormZdarzenia().Przegladarka = false;
}

// Follows an address from one person to another: the first dialog remembers it, the second pastes
// it. Between the two, the web address field is checked for what a double click would open.
TEST_F(PersonDialogWindowsTest, ContactPutOnlyAfterRemember)
{
    TDaneOsoby* o = osoba(1, QStringLiteral("K"), QStringLiteral("J"));
    o->SetRareText(TDaneOsoby::PoleMiejscowosc, QStringLiteral("Wola"));
    orma::MessageScript::push(working<TFormAdresKontakt>([](TFormAdresKontakt& w) {
        EXPECT_FALSE(w.SBPaseAdress->isEnabled());
        w.SpeedButton2Click();
        EXPECT_TRUE(w.SBPaseAdress->isEnabled());
        EXPECT_FALSE(w.AdresDwukliku(0).isValid()); // empty e-mail: nothing
        w.LEWWW->setText(QStringLiteral("javascript:alert(1)"));
        EXPECT_FALSE(w.AdresDwukliku(2).isValid());
        w.LEWWW->setText(QStringLiteral("www.example.pl"));
        EXPECT_EQ(w.AdresDwukliku(2).toString(), QStringLiteral("http://www.example.pl"));
        w.BitBtn1Click();
    }));
    EXPECT_TRUE(EdytujKontakt(nullptr, *o, QStringLiteral("Jan"), false));
    EXPECT_EQ(o->WWW(), QStringLiteral("www.example.pl"));

    // Another person's dialog takes the remembered address.
    TDaneOsoby* inna = osoba(2, QStringLiteral("N"), QStringLiteral("E"));
    orma::MessageScript::push(working<TFormAdresKontakt>([](TFormAdresKontakt& w) {
        // ASSERT in a lambda leaves only the lambda, not the test, so the paste and the save below
        // it would be skipped.
        ASSERT_TRUE(w.SBPaseAdress->isEnabled());
        w.SBPaseAdressClick();
        EXPECT_TRUE(w.ZmienioneDane());
        w.BitBtn1Click();
    }));
    EXPECT_TRUE(EdytujKontakt(nullptr, *inna, QString(), false));
    EXPECT_EQ(inna->Miejscowosc(), QStringLiteral("Wola"));
}

TEST_F(PersonDialogWindowsTest, ContactThroughTheEditorCancelRestoresTown)
{
    TDaneOsoby* o = osoba(1, QStringLiteral("K"), QStringLiteral("J"));
    o->SetRareText(TDaneOsoby::PoleMiejscowosc, QStringLiteral("Stara"));
    // Holds the town typed in the person editor but not yet written to the person, who still has
    // "Stara". The contact dialog has to start from the typed value.
    KontaktWEdytorze edytor{QStringLiteral("Wpisana"), QString(), QString()};
    orma::MessageScript::push(working<TFormAdresKontakt>([](TFormAdresKontakt& w) {
        EXPECT_EQ(w.LEAdresMiasto->currentText(), QStringLiteral("Wpisana"));
        w.LEAdresMiasto->setEditText(QStringLiteral("Inna"));
        // The answer is pushed from inside the callback, after the dialog's own answer was
        // consumed, so it goes to the save question that reject() raises.
        orma::MessageScript::push(orma::Button::No);
        w.reject();
    }));
    // Preset to true so that the false expected after the cancelled call proves the function
    // writes it.
    bool nowyPlace = true;
    EXPECT_FALSE(KontaktZEdytora(nullptr, *o, edytor, QString(), false, &nowyPlace));
    EXPECT_EQ(o->Miejscowosc(), QStringLiteral("Stara"));
    EXPECT_FALSE(nowyPlace);

    orma::MessageScript::push(working<TFormAdresKontakt>([](TFormAdresKontakt& w) {
        w.LEAdresMiasto->setEditText(QStringLiteral("Nowe Miasto"));
        w.BitBtn1Click();
    }));
    // On saving, the new town goes back into edytor so the person editor can show it, and the
    // database's places are marked out of date.
    EXPECT_TRUE(KontaktZEdytora(nullptr, *o, edytor, QString(), false, &nowyPlace));
    EXPECT_EQ(edytor.miejscowosc, QStringLiteral("Nowe Miasto"));
    EXPECT_TRUE(nowyPlace);
    EXPECT_TRUE(baza.MiejscaNieaktualne);
}

// Escape with a pending change asks the question of text 47, and Cancel keeps both the dialog and
// the edit, so the same callback can go on to save.
TEST_F(PersonDialogWindowsTest, OtherDataEscapeAsksAndEmptyNameDayKeepsMask)
{
    TDaneOsoby* o = osoba(1, QStringLiteral("K"), QStringLiteral("J"));
    orma::MessageScript::push(working<TFormDaneDodoatkowe>([](TFormDaneDodoatkowe& w) {
        w.UstawTekst(240, QStringLiteral("szachy"));
        orma::MessageScript::push(orma::Button::Cancel);
        klawisz(&w, Qt::Key_Escape);
        EXPECT_EQ(orma::MessageScript::records().last().text, GetTekst(47));
        EXPECT_TRUE(w.ZmienioneDane());
        w.BitBtn1Click();
    }));
    EXPECT_TRUE(EdytujDaneDodatkowe(nullptr, *o, QString(), false));
    // The name day was never filled in, yet saving stores the bare mask, two spaces on each side
    // of the dash, and not an empty string.
    EXPECT_EQ(o->Dataimienin(), QStringLiteral("  -  "));
    EXPECT_EQ(o->Zainteresowania(), QStringLiteral("szachy"));
}

// Row n of the dialog, counted from 1, keeps its name in attribute 50 + n, its private mark in 60
// + n and its text in 70 + n. The widget arrays count from 0, so row 3 is EditDane[2] with
// attributes 53, 63 and 73.
TEST_F(PersonDialogWindowsTest, DocumentationRowsAndTexts)
{
    TDaneOsoby* o = osoba(1, QStringLiteral("K"), QStringLiteral("J"));
    o->SetAttributeText(52, QStringLiteral("Akt"));
    o->SetAttributeText(72, QStringLiteral("tekst"));
    o->SetAttributeText(55, QStringLiteral("Inny"));
    o->SetAttributeText(75, QStringLiteral("tekst 5"));
    o->SetAttributeText(56, QStringLiteral("Pusty"));
    orma::MessageScript::push(working<TFormDokumentacja>([](TFormDokumentacja& w) {
        // In viewing mode a row shows only when it has a text. Attributes 52 and 72 give index 1,
        // 55 and 75 give index 4; 56 has a name but no 76, so index 5 stays hidden.
        for (int i = 0; i < TFormDokumentacja::N; ++i)
            EXPECT_EQ(w.Wiersze[size_t(i)]->isHidden(), i != 1 && i != 4) << i;
        EXPECT_TRUE(w.BitBtn1->isHidden());
        w.reject();
    }));
    EXPECT_FALSE(EdytujDokumentacje(nullptr, *o, QString(), true));

    // Replaces the text editor window. It receives the row's name as title and changes the text
    // through the reference; returning true accepts the change.
    PersonDialogHooks::EdytujTekst = [](QWidget*, const QString& tytul, QString& tekst) {
        EXPECT_EQ(tytul, QStringLiteral("Parafia"));
        tekst = QStringLiteral("księga");
        return true;
    };
    orma::MessageScript::push(working<TFormDokumentacja>([](TFormDokumentacja& w) {
        // A flat button marks a row without text: index 2 is empty at first, while index 1 has
        // attribute 72. After the hook supplies a text, the button of index 2 is raised.
        EXPECT_TRUE(w.sb[2]->isFlat());
        EXPECT_FALSE(w.sb[1]->isFlat());
        w.EditDane[2]->setText(QStringLiteral("Parafia"));
        w.sb1Click(3);
        EXPECT_FALSE(w.sb[2]->isFlat());
        w.Prywatny[2]->setChecked(false);
        w.BitBtn1Click();
    }));
    EXPECT_TRUE(EdytujDokumentacje(nullptr, *o, QString(), false));
    EXPECT_EQ(o->GetAttributeText(53), QStringLiteral("Parafia"));
    EXPECT_EQ(o->GetAttributeText(73), QStringLiteral("księga"));
    // Unchecking the private box is what stores "1", so the attribute marks a row as not private.
    EXPECT_EQ(o->GetAttributeText(63), QStringLiteral("1"));
}

TEST_F(PersonDialogWindowsTest, PickerWarnsOfLeftOutRecordsOnlyWhileTheFiltersLeaveSomeOut)
{
    osoba(1, QStringLiteral("Kowalski"), QStringLiteral("Jan"), 1);
    osoba(2, QStringLiteral("Kowalska"), QStringLiteral("Anna"), 0);
    osoba(3, QStringLiteral("Nowak"), QStringLiteral("Ewa"), 0);
    // Person 1 becomes the husband in two marriages: 10 with person 2 (Kowalska) and 11 with
    // person 3 (Nowak). This gives the marriage list two rows that the wife filter can tell apart.
    for (int i = 0; i < 2; ++i) {
        auto* z = new TRodzina;
        z->ID = 10 + i;
        z->Maz = 1;
        z->Zona = i == 0 ? 2 : 3;
        baza.AddZwiazek(z);
    }
    TFormListaOsob& f = FormListaOsob();
    f.SetupMode(PersonPicker::TrybOsoby, false, QString());
    orma::MessageScript::push(working<TFormListaOsob>([](TFormListaOsob& w) {
        w.FormActivate();
        w.ShowListaObiektow();
        w.wyczyscfiltr(); // filters of an earlier use
        // "3 z 3": every person is listed, nothing to warn of.
        EXPECT_EQ(w.StatusOsoby->text(), QString(QStringLiteral("3") + GetTekst(478) + QStringLiteral("3")));
        EXPECT_TRUE(w.LabelUwagaOsoby->isHidden());
        w.EditNazwisko->setText(QStringLiteral("kow"));
        EXPECT_EQ(w.StatusOsoby->text(), QString(QStringLiteral("2") + GetTekst(478) + QStringLiteral("3")));
        EXPECT_FALSE(w.LabelUwagaOsoby->isHidden());
        klawisz(&w, Qt::Key_F10);
        EXPECT_TRUE(w.LabelUwagaOsoby->isHidden());
        w.reject();
    }));
    f.exec();

    f.SetupMode(PersonPicker::TrybZwiazki, false, QString());
    orma::MessageScript::push(working<TFormListaOsob>([](TFormListaOsob& w) {
        w.FormActivate();
        w.ShowListaObiektow();
        w.wyczyscfiltr();
        EXPECT_TRUE(w.LabelUwagaZwiazki->isHidden());
        // Only marriage 11 has a wife called Nowak, so 1 of 2 rows remains and the warning
        // appears. Emptying the field by hand removes it, just as F10 did in the person list.
        w.EditZona->setText(QStringLiteral("nowak"));
        EXPECT_EQ(w.StatusZwiazki->text(), QString(QStringLiteral("1") + GetTekst(478) + QStringLiteral("2")));
        EXPECT_FALSE(w.LabelUwagaZwiazki->isHidden());
        w.EditZona->clear();
        EXPECT_TRUE(w.LabelUwagaZwiazki->isHidden());
        w.reject();
    }));
    f.exec();
}
