/*
 * Drives the editor windows for sources, citations, comments, long texts, families, tasks and
 * ceremonies against a small in-memory database. A test queues its answers first, then calls the
 * function that opens a dialog; the queued callback works the form's fields and buttons from
 * inside that call, and the test checks the records afterwards. Forms are reached through shared
 * instances and the database through the global gBaza, so the fixture swaps that pointer around
 * each test. A few tests skip the queue and call methods on the shared form directly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QStandardItemModel>
#include <QLineEdit>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "FamilyBuilder.h"
#include "editors/ui/PersonDialogs.h"
#include "editors/ui/RecordEditorsOpening.h"
#include "editors/ui/TFormKomentarzeLista.h"
#include "editors/ui/TFormOdwolanie.h"
#include "editors/ui/TFormPoleWlasciwosciPliku.h"
#include "editors/ui/TFormReligiaCeremonia.h"
#include "editors/ui/TFormToDoList.h"
#include "editors/ui/TFormZrodlaList.h"
#include "editors/ui/TFormZrodlo.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "model/KVTodoItem.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "reports/ReportCanvas.h"

using orma::Button;
using orma::MessageAnswer;
using orma::MessageScript;

namespace {

// Wraps a callback for one kind of form as a queued answer. The cast is unchecked, so Form must be
// the class of the dialog that really takes this answer, which makes the order of pushes matter.
// Locals captured by reference must outlive the call that opens the dialog.
template <class Form>
MessageAnswer working(std::function<void(Form&)> act)
{
    MessageAnswer a;
    a.act = [act](QDialog& d) { act(static_cast<Form&>(d)); };
    return a;
}

// Delivers a key press synchronously, so its effects can be checked on the next line. sendEvent
// does not take ownership, which is why the event may live on the stack. No release event follows.
void klawisz(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &press);
}

class RecordEditorWindowsTest : public ::testing::Test
{
protected:
    // Keeps the old database pointer for TearDown and has the source list read the Ctrl key from
    // m_ctrl, so a test can hold the key down by setting a flag.
    void SetUp() override
    {
        m_previous = gBaza;
        gBaza = &baza;
        TFormZrodlaList::instance()->CtrlWcisniety = [this] { return m_ctrl; };
    }
    // Script failures are checked here once for every test of this fixture, so the tests need no
    // such check themselves. The global pointer must go back before the member baza is destroyed.
    void TearDown() override
    {
        EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
        gBaza = m_previous;
    }

    // Adds a source under a chosen id and lifts the database's id counter to at least that id, so
    // the next number given out cannot collide: after id 40 the next one is 41.
    TZrodlo* zrodlo(int id, const QString& nazwa)
    {
        auto* z = new TZrodlo;
        z->ID = id;
        z->Nazwa = nazwa;
        baza.AddZrodlo(z);
        baza.ID = std::max(baza.ID, id);
        return z;
    }
    // Builds a person through the shared helper and lifts the id counter in the same way as
    // zrodlo().
    TDaneOsoby* osoba(int id, const QString& nazwisko = {}, int plec = 1)
    {
        TDaneOsoby* o = orma::test::Osoba(baza, id, nazwisko, {}, plec);
        baza.ID = std::max(baza.ID, id);
        return o;
    }

    orma::MessageScriptScope m_script;
    KVBaza baza;
    KVBaza* m_previous = nullptr;
    bool m_ctrl = false;
};

} // namespace

// The new source must get the counter's next value, 41 here, and be appended after the existing
// one. DodajZrodlo returns the new id, or -1 when the window is closed without saving.
TEST_F(RecordEditorWindowsTest, NewSourceSavedClosesAndIsAppendedWithNextId)
{
    zrodlo(40, QStringLiteral("A"));
    const int next = baza.ID + 1;
    // Starts as true so that the check after the call also fails if the callback never runs.
    bool otwarte = true;
    MessageScript::push(working<TFormZrodlo>([&](TFormZrodlo& f) {
        // A source not yet in the list has no neighbours to walk to, and saving stays disabled
        // until something is typed.
        EXPECT_FALSE(f.SpeedButtonPrev->isEnabled());
        EXPECT_FALSE(f.SpeedButtonNext->isEnabled());
        EXPECT_FALSE(f.ButtonZapisz->isEnabled());
        f.UstawTekst(SourceEditor::Nazwa, QStringLiteral("Księga chrztów"));
        EXPECT_TRUE(f.ButtonZapisz->isEnabled());
        f.ButtonZapisz->click();
        otwarte = f.result() != QDialog::Accepted;
    }));
    const int id = DodajZrodlo(nullptr);
    EXPECT_FALSE(otwarte);
    EXPECT_EQ(id, next);
    ASSERT_EQ(baza.Zrodla.Count(), 2);
    EXPECT_EQ(baza.Zrodla.At(1)->Nazwa, QStringLiteral("Księga chrztów"));

    // Closing unsaved drops the new source.
    MessageScript::push(working<TFormZrodlo>([](TFormZrodlo& f) { f.ButtonZamknij->click(); }));
    EXPECT_EQ(DodajZrodlo(nullptr), -1);
    EXPECT_EQ(baza.Zrodla.Count(), 2);
}

// Opens the middle one of three sources, so there is a neighbour on both sides. Saving keeps the
// window open here, unlike for a new source.
TEST_F(RecordEditorWindowsTest, SourceFromListSavesWithoutClosingAndWalksWithKeys)
{
    zrodlo(1, QStringLiteral("A"));
    zrodlo(2, QStringLiteral("B"));
    zrodlo(3, QStringLiteral("C"));
    QList<int> powiadomienia;
    MessageScript::push(working<TFormZrodlo>([&](TFormZrodlo& f) {
        // Keyboard focus only takes effect in an active window, so the form is shown and activated
        // before setFocus() is used below.
        f.show();
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(f.SpeedButtonPrev->isEnabled());
        f.UstawTekst(SourceEditor::Autor, QStringLiteral("Nowak"));
        f.ButtonZapisz->click();
        EXPECT_NE(f.result(), QDialog::Accepted); // stays open
        EXPECT_FALSE(f.ButtonZapisz->isEnabled());
        // Enter in a one-line field saves without closing.
        f.UstawTekst(SourceEditor::Numer, QStringLiteral("S-1"));
        f.Pole(SourceEditor::Numer)->setFocus();
        // The key goes to the form, not to the field, so it is the focus set just before that
        // marks a one-line field as the current one.
        klawisz(&f, Qt::Key_Return);
        // The Enter press has just saved, so this move meets no unsaved edits and needs no queued
        // answer.
        klawisz(&f, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(f.Tekst(SourceEditor::Nazwa), QStringLiteral("C"));
        EXPECT_FALSE(f.SpeedButtonNext->isEnabled());
        // Unsaved edits and Cancel at the move question: stay with them.
        f.UstawTekst(SourceEditor::Autor, QStringLiteral("X"));
        MessageScript::push(Button::Cancel);
        f.SpeedButtonPrev->click();
        EXPECT_EQ(f.Tekst(SourceEditor::Nazwa), QStringLiteral("C"));
        EXPECT_EQ(f.Tekst(SourceEditor::Autor), QStringLiteral("X"));
        // Answering No on closing throws away the "X" typed for source 3, which is why its author
        // is still empty at the end.
        MessageScript::push(Button::No);
        f.ButtonZamknij->click();
        f.hide();
    }));
    // The callback receives the number 6 and the id of the source moved to. Only the step from 2
    // to 3 is reported; the two saves of source 2 and the cancelled move add nothing, so the list
    // is exactly {3}.
    EXPECT_TRUE(EdytujZrodlo(nullptr, 2, 1, [&](int rodzaj, int id) {
        EXPECT_EQ(rodzaj, 6);
        powiadomienia.append(id);
    }));
    EXPECT_EQ(baza.FindZrodlo(2)->Autor, QStringLiteral("Nowak"));
    EXPECT_EQ(baza.FindZrodlo(2)->Numer, QStringLiteral("S-1"));
    EXPECT_EQ(baza.FindZrodlo(3)->Autor, QString());
    EXPECT_EQ(powiadomienia, QList<int>{3});
}

// Saving checks in turn for a missing source (text 383) and a bad date (text 1). Either one leaves
// the window open and the citation unsaved.
TEST_F(RecordEditorWindowsTest, CitationWithoutSourceAndBadDateStaysOpen)
{
    zrodlo(5, QStringLiteral("Księga"));
    TZrodloOdwolanie o;
    TFormOdwolanie* f = TFormOdwolanie::instance();
    f->EdytujOdwolanie(&o, true);
    EXPECT_EQ(f->windowTitle(), GetTekst(347));
    f->AdvEditStrona->setText(QStringLiteral("12"));
    f->ButtonZapiszClick();
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(383));
    // The close question's Yes runs the same check and keeps the window.
    MessageScript::push(Button::Yes);
    // -1 is neither Accepted (1) nor Rejected (0), so if reject() really closed the dialog it
    // would overwrite the value. Finding -1 afterwards proves the window stayed.
    f->setResult(-1);
    f->reject();
    EXPECT_EQ(f->result(), -1);
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(383));

    // The database holds one source, so index 0 is source 5, whose id is expected in the citation
    // after the save.
    f->AdvComboBoxNazwaZrodla->setCurrentIndex(0);
    f->EditDataWpisu->setText(QStringLiteral("abc"));
    EXPECT_EQ(f->EditDataWpisu->palette().color(QPalette::Text), QColor(Qt::red));
    f->ButtonZapiszClick();
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(1));
    EXPECT_FALSE(f->Zapisano());
    // "N.N." is not a calendar date, yet it is accepted where "abc" was refused.
    f->EditDataWpisu->setText(QStringLiteral("N.N."));
    f->CheckBoxPrywatne->setChecked(true);
    f->ButtonZapiszClick();
    EXPECT_TRUE(f->Zapisano());
    EXPECT_EQ(o.IdZrodla, 5);
    // The box was ticked above and the record holds 0, so a ticked box is not stored as 1.
    EXPECT_EQ(o.Prywatne, 0);
    EXPECT_EQ(o.Strona, QStringLiteral("12"));
    EXPECT_FALSE(f->ButtonZapisz->isEnabled());
}

// EdytujOdwolania returns whether the citations changed and hands the new id back through ids. An
// added citation must be tied both to its owner and to its source.
TEST_F(RecordEditorWindowsTest, CitationListAddLinksOwnerAndSourceCancelChangesNothing)
{
    zrodlo(5, QStringLiteral("Księga"));
    TDaneOsoby* o = osoba(7, QStringLiteral("Nowak"));
    IdList ids = o->Odwolania;

    // Cancelled citation editor: nothing changes.
    MessageScript::push(working<TFormZrodlaList>([](TFormZrodlaList& l) {
        // The editor's answer is queued from inside the list's callback, just before the click
        // that opens the editor, so the list cannot take it by mistake.
        MessageScript::push(working<TFormOdwolanie>([](TFormOdwolanie& e) { e.ButtonZamknij->click(); }));
        l.BitBtndodaj->click();
        EXPECT_EQ(l.Model->rowCount(), 0);
        l.BitBtn4->click();
    }));
    EXPECT_FALSE(EdytujOdwolania(1, 7, QStringLiteral("Nowak"), ids));
    EXPECT_EQ(baza.Odwolania.Count(), 0);

    // Added with the Ctrl key held: the list closes too.
    m_ctrl = true;
    bool zamknieta = false;
    MessageScript::push(working<TFormZrodlaList>([&zamknieta](TFormZrodlaList& l) {
        MessageScript::push(working<TFormOdwolanie>([](TFormOdwolanie& e) {
            e.AdvComboBoxNazwaZrodla->setCurrentIndex(0);
            e.AdvComboBoxDotyczy->setEditText(QStringLiteral("chrztu"));
            e.ButtonZapisz->click();
            e.ButtonZamknij->click();
        }));
        // Watches the dialog's finished signal, because this callback never presses the list's
        // close button: the closing has to come from the add button with Ctrl held.
        const auto polaczenie = QObject::connect(&l, &QDialog::finished, [&zamknieta] { zamknieta = true; });
        l.BitBtndodaj->click();
        // The list form is shared and the lambda refers to a local variable, so the connection
        // must not outlive this callback.
        QObject::disconnect(polaczenie);
    }));
    EXPECT_TRUE(EdytujOdwolania(1, 7, QStringLiteral("Nowak"), ids));
    EXPECT_TRUE(zamknieta);
    ASSERT_EQ(ids.size(), 1);
    const TZrodloOdwolanie* c = baza.FindOdwolanie(ids.first());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->IdObiektu, 7);
    EXPECT_EQ(c->TypObiektu, 1);
    EXPECT_EQ(c->Typ, QStringLiteral("chrztu"));
    // The source keeps its own list of citation ids, which must match the owner's list exactly.
    EXPECT_EQ(baza.FindZrodlo(5)->Odwolania, ids);
}

// Starts with comment "a" in row 0. Adding "b" puts it in row 1, the up button moves it to row 0,
// and deleting row 1 then removes "a", so only "b" is left.
TEST_F(RecordEditorWindowsTest, CommentListThroughThePersonEditorsOpener)
{
    KVCommentList lista;
    lista.Add(QStringLiteral("a"), QStringLiteral("x\ny"));
    MessageScript::push(working<TFormKomentarzeLista>([](TFormKomentarzeLista& l) {
        EXPECT_EQ(l.MemoOpis->toPlainText(), QStringLiteral("x\ny"));
        MessageScript::push(working<TFormComments>([](TFormComments& c) {
            c.AdvEditKomentarz->setText(QStringLiteral("b"));
            c.ButtonZapisz->click();
        }));
        l.BitBtnNowyClick();
        EXPECT_EQ(l.Wybrany(), 1);
        l.SpeedButtonGora->click();
        EXPECT_EQ(l.Wybrany(), 0);
        // Answers the question asked by the delete below; it has to be queued before that click.
        MessageScript::push(Button::Yes);
        l.Wybierz(1);
        l.BitBtnUsunClick();
        // After the deletion nothing is selected, although one comment remains in the list.
        EXPECT_EQ(l.Wybrany(), -1);
        l.BitBtnZamknij->click();
    }));
    EXPECT_TRUE(EdytujKomentarze(lista, QStringLiteral("T")));
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.GetItem(0).Nazwa, QStringLiteral("b"));
}

// The text goes in with LF line ends and comes back with CRLF ones, so a caller that compares
// before and after sees a difference even on untouched lines.
TEST_F(RecordEditorWindowsTest, PlainTextEditorReturnsCrLfThroughTheSubDialogHook)
{
    InstallRecordEditorWindows();
    // The hook is called further down, so an empty one must stop the test here.
    ASSERT_TRUE(PersonDialogHooks::EdytujTekst);
    QString tekst = QStringLiteral("a\nb");
    MessageScript::push(working<TFormPoleTekstowe>([](TFormPoleTekstowe& f) {
        EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("a\nb"));
        f.Memo1->appendPlainText(QStringLiteral("c"));
        // BitBtn2 closes and therefore asks about the appended line. Cancel keeps the window open,
        // so BitBtn1 can still save.
        MessageScript::push(Button::Cancel);
        f.BitBtn2->click();
        EXPECT_NE(f.result(), QDialog::Accepted);
        f.BitBtn1->click();
    }));
    EXPECT_TRUE(PersonDialogHooks::EdytujTekst(nullptr, QStringLiteral("Uwagi"), tekst));
    EXPECT_EQ(tekst, QStringLiteral("a\r\nb\r\nc"));
}

// The expected count of 4 is made of three persons in the group "Kowalscy" and one union that
// names it in lower case as one part of a list separated by semicolons.
TEST_F(RecordEditorWindowsTest, FamilyListButtonsAndReferenceRemovalCount)
{
    baza.Rodziny.Add(QStringLiteral("Kowalscy"));
    for (int i = 1; i <= 3; ++i)
        osoba(i)->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("Kowalscy"));
    auto* z = new TRodzina;
    z->ID = 10;
    z->GRUPA = QStringLiteral("kowalscy;Nowakowie");
    baza.AddZwiazek(z);
    // Clears the flag after the setup, so a modified database at the end can only come from the
    // dialog.
    baza.SetModified(false);
    MessageScript::push(working<TFormPoleWlasciwosciPliku>([](TFormPoleWlasciwosciPliku& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Lista rodzin"));
        EXPECT_FALSE(f.BitBtnZapisz->isVisibleTo(&f));
        // A name that differs from an existing one only in case counts as a duplicate, so it
        // cannot be added.
        f.AdvEditNazwa->setText(QStringLiteral("KOWALSCY"));
        EXPECT_FALSE(f.BitBtnDodaj->isEnabled());
        f.Wybierz(0);
        EXPECT_TRUE(f.BitBtnUaunOdwolania->isEnabled());
        MessageScript::push(Button::Yes);
        f.BitBtnUaunOdwolaniaClick();
        f.BitBtnZamknij->click();
    }));
    PokazWlasciwosciPliku(nullptr, QStringLiteral("Lista"));
    EXPECT_TRUE(MessageScript::texts().last().contains(QStringLiteral("[4]")));
    // Only the matching part is cut out of the union's list, together with its separator; the
    // other family name stays.
    EXPECT_EQ(z->GRUPA, QStringLiteral("Nowakowie"));
    EXPECT_TRUE(baza.IsModified());
    // Removing the references leaves the family name itself in the list.
    EXPECT_EQ(baza.Rodziny.Count(), 1);
}

// Closing an untouched window must not mark the database as modified, while a typed author is
// stored on closing with no question asked, as no answer is queued for one.
TEST_F(RecordEditorWindowsTest, FilePropertiesKeepTypingOnClose)
{
    baza.SetModified(false);
    MessageScript::push(
        working<TFormPoleWlasciwosciPliku>([](TFormPoleWlasciwosciPliku& f) { f.BitBtnZamknij->click(); }));
    PokazWlasciwosciPliku(nullptr, QString());
    EXPECT_FALSE(baza.IsModified());
    MessageScript::push(working<TFormPoleWlasciwosciPliku>([](TFormPoleWlasciwosciPliku& f) {
        f.AdvEditAutor->setText(QStringLiteral("Jan"));
        f.BitBtnZamknij->click();
    }));
    PokazWlasciwosciPliku(nullptr, QString());
    EXPECT_EQ(baza.Autor, QStringLiteral("Jan"));
    EXPECT_TRUE(baza.IsModified());
}

// Builds task 100 (done) and tasks 101 and 102 (not started), dated on the first three days of
// January 2020. The rows are then filtered, sorted, edited and deleted, and finally the printed
// PDF is read back with outside tools.
TEST_F(RecordEditorWindowsTest, TaskListCountsSortsDeletesAndPrints)
{
    QTemporaryDir dir;
    // Reports go to the temporary directory; the path is handed over with its closing slash.
    ReportCanvas::reportsFolder = [&]() -> QString { return dir.path() + QLatin1Char('/'); };
    ReportCanvas::instance().Uslugi.openFile = nullptr;
    for (int i = 0; i < 3; ++i) {
        KVTodoItem z;
        z.ID = 100 + i;
        z.Temat = i == 0 ? QStringLiteral("Nowe zadanie #1") : i == 1 ? QStringLiteral("nowe zadanie #2") : "Inne";
        z.Data = QStringLiteral("0%1-01-2020").arg(i + 1);
        z.Status = i == 0 ? KVTodoItem::StatusWykonane : KVTodoItem::StatusNierozpoczete;
        AppendTodoItem(baza, z);
    }
    baza.ToDoListOldVersionLoaded = true;
    MessageScript::push(working<TFormToDoList>([&](TFormToDoList& f) {
        f.ComboBoxStatusFiltr->setCurrentIndex(1);
        f.FormActivate();
        // While a filter is on, the label shows the filtered count followed by the total, here 2
        // and 3. Without a filter only the total is shown.
        EXPECT_EQ(f.LabelStatus->text(), QStringLiteral("Liczba pozycji: 2") + GetTekst(478) + QStringLiteral("3"));
        EXPECT_TRUE(f.SpeedButtonUsunFiltr->isEnabled());
        EXPECT_EQ(f.Model->data(f.Model->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 225));
        f.SpeedButtonUsunFiltrClick();
        EXPECT_EQ(f.LabelStatus->text(), QStringLiteral("Liczba pozycji: 3"));
        EXPECT_EQ(f.Lista().Wiersze.first().id, 102);
        // Clicking the same column again turns the order round: task 100 comes first after one
        // click and task 102 after two.
        f.ColumnClick(1);
        EXPECT_EQ(f.Lista().Wiersze.first().id, 100);
        f.ColumnClick(1);
        EXPECT_EQ(f.Lista().Wiersze.first().id, 102);

        f.BitBtnNowaOsobaClick();
        // Two tasks already use this title with the numbers 1 and 2, the second in lower case, so
        // the new one must get 3 and not 2.
        EXPECT_EQ(f.AdvEditTemat->text(), QStringLiteral("Nowe zadanie #3"));
        f.AdvEditTemat->setText(QStringLiteral("Zapytać w parafii"));
        const int wiersz = f.WybranyWiersz();
        // Typing in the subject field shows up in the list row at once, without a save.
        EXPECT_EQ(f.Lista().Wiersze[wiersz].teksty[2], QStringLiteral("Zapytać w parafii"));

        f.WybierzWiersz(2);
        // The id is read before the deletion because row numbers shift afterwards; the selection
        // must land on the row above the deleted one.
        const int powyzej = f.Lista().Wiersze[1].id;
        MessageScript::push(Button::Yes);
        f.BitBtnUsunOsobeClick();
        EXPECT_EQ(f.Lista().Wiersze[f.WybranyWiersz()].id, powyzej);
        f.BitBtn3Click();
        f.BitBtn1->click();
    }));
    PokazZadania(0, -1);
    // Three tasks to begin with, one added and one deleted.
    EXPECT_EQ(baza.Zadania.Count(), 3);
    const QString pdf = TFormToDoList::instance()->OstatniPdf;
    ASSERT_TRUE(pdf.endsWith(QStringLiteral("Lista zadań.pdf"))) << pdf.toStdString();
    QProcess qpdf;
    // qpdf checks the structure of the file and exits with 0 when it finds nothing wrong. It and
    // pdftotext must both be installed: a program that cannot start makes waitForFinished() return
    // false and fails the assertion.
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    ASSERT_TRUE(qpdf.waitForFinished(30000));
    EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardOutput().toStdString();
    QProcess text;
    // The "-" sends the extracted text to standard output, so it can be searched for the subject
    // typed above.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("Zapytać w parafii"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Lista zadań")));
    // The lambda refers to the local directory object, so it must be dropped before that object
    // goes away.
    ReportCanvas::reportsFolder = nullptr;
}

// The godmother is linked to person 2, so her name cannot be typed over; the godfather is plain
// text and can be.
TEST_F(RecordEditorWindowsTest, CeremonyLinkedGodmotherReadOnlyAndCloseChangesNothing)
{
    osoba(2, QStringLiteral("Kowalska"), 0);
    CeremoniaChrztu c;
    c.IdOsoby = 1;
    c.IdMatkaCh = 2;
    c.MatkaCh = QStringLiteral("Anna Kowalska");
    c.OjciecCh = QStringLiteral("Jan");
    const CeremoniaChrztu przed = c;
    MessageScript::push(working<TFormReligiaCeremonia>([](TFormReligiaCeremonia& f) {
        f.FormShow();
        EXPECT_TRUE(f.EditMCh->isReadOnly());
        EXPECT_FALSE(f.EditOCh->isReadOnly());
        // The menu depends on whose field it is opened for: with a linked person only removal is
        // offered, while for a plain name picking from the list is possible.
        f.OtworzMenu(true);
        EXPECT_FALSE(f.Doczzlisty->isEnabled());
        EXPECT_TRUE(f.Usun->isEnabled());
        f.OtworzMenu(false);
        EXPECT_TRUE(f.Doczzlisty->isEnabled());
        f.EditOCh->setText(QStringLiteral("Piotr"));
        f.EditDataChrztu->setText(QStringLiteral("abc"));
        // Closing through BitBtn2 does not stop on the bad date, and the record keeps "Jan"
        // despite the typed "Piotr".
        f.BitBtn2->click();
    }));
    EXPECT_FALSE(EdytujCeremonie(c));
    EXPECT_EQ(c.OjciecCh, przed.OjciecCh);

    // A date that is not one is refused; the dialog stays open.
    MessageScript::push(working<TFormReligiaCeremonia>([](TFormReligiaCeremonia& f) {
        f.FormShow();
        f.EditDataChrztu->setText(QStringLiteral("abc"));
        f.BitBtn1->click();
        EXPECT_NE(f.result(), QDialog::Accepted);
        f.EditDataChrztu->setText(QStringLiteral("3-4-1901"));
        f.BitBtn1->click();
    }));
    EXPECT_TRUE(EdytujCeremonie(c));
    EXPECT_TRUE(MessageScript::texts().contains(GetTekst(1)));
    // The date typed as 3-4-1901 is shown with two-digit day and month.
    EXPECT_EQ(c.Data.ToDisplayText(), QStringLiteral("03-04-1901"));
    EXPECT_EQ(c.IdMatkaCh, 2);
}

// In the viewer state the same shared forms open with their editing controls hidden, disabled or
// read-only. The program state is a global, so it is remembered first and put back at the end.
TEST_F(RecordEditorWindowsTest, ViewerEditionShowsWithoutSavingControls)
{
    const int stan = gStanProgramu;
    gStanProgramu = StanPrzegladarka;
    TZrodlo* z = zrodlo(1, QStringLiteral("A"));
    TFormZrodlo* zf = TFormZrodlo::instance();
    zf->ShowZrodlo(z, -1, true);
    EXPECT_EQ(zf->windowTitle(), GetTekst(353));
    // The form is never shown in this test, so isVisible() would be false for every control.
    // isVisibleTo() tells whether the button would appear once its form does.
    EXPECT_FALSE(zf->ButtonZapisz->isVisibleTo(zf));
    EXPECT_TRUE(static_cast<QLineEdit*>(zf->Pole(SourceEditor::Nazwa))->isReadOnly());
    EXPECT_FALSE(zf->BitBtn1zd->isEnabled());
    // Typing into a list box does not survive; closing asks nothing.
    static_cast<QComboBox*>(zf->Pole(SourceEditor::Typ))->setEditText(QStringLiteral("inne"));
    EXPECT_EQ(zf->Tekst(SourceEditor::Typ), QString());
    // With -1 set beforehand, finding Rejected shows that the form did close, although text had
    // been typed and no answer was queued.
    zf->setResult(-1);
    zf->reject();
    EXPECT_EQ(zf->result(), QDialog::Rejected);

    TFormZrodlaList* lf = TFormZrodlaList::instance();
    // The list form is shared between tests, so ids left by an earlier one are cleared first.
    lf->Lista().clear();
    lf->FillOdwolania(QStringLiteral("T"), 1, 7, -1, true);
    EXPECT_EQ(lf->BitBtnEdytujZrodlo->text(), GetTekst(146));
    EXPECT_FALSE(lf->BitBtndodaj->isVisibleTo(lf));
    EXPECT_FALSE(lf->BitBtnUsun->isVisibleTo(lf));

    TFormKomentarzeLista* kf = TFormKomentarzeLista::instance();
    kf->PokazKomentarze(KVCommentList(), true, QString(), 0);
    EXPECT_FALSE(kf->Panel2->isVisibleTo(kf));

    TFormPoleTekstowe* tf = TFormPoleTekstowe::instance();
    tf->EdytujTekst(QStringLiteral("x"), QStringLiteral("Uwagi"));
    EXPECT_FALSE(tf->BitBtn1->isVisibleTo(tf));
    EXPECT_TRUE(tf->Memo1->isReadOnly());
    gStanProgramu = stan;
}

// Adding a source from within the citation window selects it there without counting as an edit,
// whereas taking or removing a scan works on the citation's own fields.
TEST_F(RecordEditorWindowsTest, CitationAddsSourceWithoutChangeAndTakesScan)
{
    zrodlo(5, QStringLiteral("Księga"));
    TZrodloOdwolanie o;
    o.IdZrodla = 5;
    TFormOdwolanie* f = TFormOdwolanie::instance();
    f->EdytujOdwolanie(&o, false);
    EXPECT_EQ(f->windowTitle(), GetTekst(348));
    EXPECT_FALSE(f->ButtonZapisz->isEnabled());
    MessageScript::push(working<TFormZrodlo>([](TFormZrodlo& z) {
        z.UstawTekst(SourceEditor::Nazwa, QStringLiteral("Nowe źródło"));
        z.ButtonZapisz->click();
    }));
    f->ButtonDodajClick();
    ASSERT_EQ(baza.Zrodla.Count(), 2);
    EXPECT_EQ(f->AdvComboBoxNazwaZrodla->currentData().toInt(), baza.Zrodla.At(1)->ID);
    EXPECT_FALSE(f->ButtonZapisz->isEnabled());

    // A scan handed in fills its field, locked against typing, and counts as a change.
    QTemporaryDir dir;
    const QString skan = dir.filePath(QStringLiteral("skan.jpg"));
    // Writes a real, tiny JPEG, so the path handed over leads to an image that can be opened.
    QImage obraz(4, 4, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    ASSERT_TRUE(obraz.save(skan, "JPG"));
    // Scans are numbered from 1 in the calls but from 0 in the arrays of controls, so scan 1
    // belongs to index 0.
    f->PrzyjmijSkan(1, skan);
    EXPECT_EQ(f->AdvFileNameEditNazwaPliku[0]->text(), skan);
    EXPECT_TRUE(f->AdvFileNameEditNazwaPliku[0]->isReadOnly());
    EXPECT_TRUE(f->ButtonPokazSkan[0]->isEnabled());
    EXPECT_TRUE(f->ButtonZapisz->isEnabled());
    f->ButtonUsunClick(1);
    EXPECT_TRUE(f->AdvFileNameEditNazwaPliku[0]->text().isEmpty());
    EXPECT_FALSE(f->AdvFileNameEditNazwaPliku[0]->isReadOnly());
    // Refusing to save keeps source 5 in the citation, even though the box already stands on the
    // newly added source.
    MessageScript::push(Button::No);
    f->reject();
    EXPECT_EQ(o.IdZrodla, 5);
}
