/*
 * Drives the rich text editor window and the symbol picker through their own widgets and checks
 * what reaches the disk, the database and the scripted message record. The fixture swaps the
 * global database for its own and gives each test a temporary folder. A test that opens through
 * OtworzOpisWEdytorze queues a working() answer first, whose lambda then plays the user; the
 * others set the Edytor* globals and only then construct TFormEdytorHTML, which takes its folder
 * and file from them. The picker tests use no fixture, just a message script scope and a host
 * widget with possible targets.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QTextFrame>
#include <QTextTable>
#include <QBuffer>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "datafile/MonografieRegistry.h"
#include "editors/ui/EditorOpenings.h"
#include "editors/ui/TFormEdytorHTML.h"
#include "editors/ui/TFormInsertSymbol.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "platform/RichTextDocument.h"

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so the tests
// compare the result with known, non-empty content.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The helper has to return void, because ASSERT_TRUE leaves a function with a plain return. A
// failed open therefore ends the helper and marks the failure, but the calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Types text into a widget key by key, as a user would.
void type(QWidget* w, const QString& text)
{
    for (QChar ch : text) {
        // Qt names letter keys by their capitals while the event's text keeps the character as
        // typed: 'z' is sent as Qt::Key_Z with the text "z".
        const int key = ch == QLatin1Char(' ') ? int(Qt::Key_Space) : int(ch.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        // sendEvent delivers at once, so each key is fully handled before the next and the event
        // may live on the stack.
        QApplication::sendEvent(w, &press);
    }
}

// One scripted opening: the window is worked on by `act` in place of the user.
orma::MessageAnswer working(std::function<void(TFormEdytorHTML&)> act)
{
    orma::MessageAnswer a;
    // The cast is unchecked, so such an answer may be queued only for an opening that shows a
    // TFormEdytorHTML. The lambda is copied into the answer, but what it captured by reference
    // must live until the window has run.
    a.act = [act](QDialog& d) { act(static_cast<TFormEdytorHTML&>(d)); };
    return a;
}

// Gives each test an empty database, a temporary folder and a message script of its own. The
// Edytor* globals other than the language are not reset here, so a test sets the ones it depends
// on.
class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kept for TearDown, which puts it back while m_baza still exists; otherwise the global
        // would point at a destroyed database after the test.
        m_previous = gBaza;
        gBaza = &m_baza;
        // Set anew for each test because EnglishCaptions changes this global.
        EdytorJezyk = QStringLiteral("PL");
    }
    void TearDown() override { gBaza = m_previous; }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    orma::MessageScriptScope m_script;
    QTemporaryDir m_dir;
    KVBaza m_baza;
    KVBaza* m_previous = nullptr;
};

} // namespace

// A monograph whose file is missing opens empty; closing it unchanged asks
// nothing, writes nothing and registers nothing.
TEST_F(EditorTest, MissingMonographOpensEmptyAndLeavesNothing)
{
    // Each flag starts as the opposite of what is expected below, so the test also fails if the
    // scripted lambda never runs.
    bool empty = false;
    bool saveEnabled = true;
    bool boxVisible = false;
    orma::MessageScript::push(working([&](TFormEdytorHTML& e) {
        empty = e.document()->isEmpty();
        saveEnabled = e.ButtonZapisz->isEnabled();
        // isHidden looks at the box's own flag only, while isVisible would also depend on whether
        // its parents are shown.
        boxVisible = !e.CheckBoxMonografiaPrywatna->isHidden();
        e.Button1->click();
    }));
    // The folder ends in a backslash here and has no separator at the end in other tests; the
    // opening has to succeed with both forms.
    ASSERT_TRUE(OtworzOpisWEdytorze(5, m_dir.path() + QStringLiteral("\\"), QStringLiteral("Jan Kowalski"),
                                    QStringLiteral("12.rvf"), 1, nullptr));
    EXPECT_TRUE(empty);
    EXPECT_FALSE(saveEnabled);
    EXPECT_TRUE(boxVisible);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("12.rvf"))));
    EXPECT_FALSE(HasMonografia(m_baza, 12));
    EXPECT_EQ(orma::MessageScript::records().size(), 1); // the editor itself, no question
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
    // With 100 as the first argument the call must return false. No scripted answer is queued for
    // it.
    EXPECT_FALSE(OtworzOpisWEdytorze(100, m_dir.path(), QString(), QStringLiteral("12.rvf"), 1, nullptr));
}

// The close question: Cancel keeps the window and the changes, No leaves
// the file as it was, Yes writes the document and its HTML export.
TEST_F(EditorTest, CloseQuestionAnswers)
{
    const QString rvf = path(QStringLiteral("strona_start.rvf"));
    const QString txt = path(QStringLiteral("strona_start.txt"));
    bool keptAfterCancel = false;
    orma::MessageScript::push(working([&](TFormEdytorHTML& e) {
        e.RichViewEdit1->insertPlainText(QStringLiteral("Witamy"));
        // The answer has to be queued before the click, because the click raises the question at
        // once, inside the running lambda.
        orma::MessageScript::push(orma::Button::Cancel);
        e.Button1->click();
        // Read between the two clicks: the changes are still pending and the dialog has not been
        // accepted, so the second click meets the same open window.
        keptAfterCancel = e.document()->isModified() && e.result() == 0;
        orma::MessageScript::push(orma::Button::No);
        e.Button1->click();
    }));
    ASSERT_TRUE(
        OtworzOpisWEdytorze(4, m_dir.path(), QStringLiteral("Start"), QStringLiteral("strona_start.rvf"), -1, nullptr));
    EXPECT_TRUE(keptAfterCancel);
    EXPECT_FALSE(QFile::exists(rvf));
    EXPECT_FALSE(QFile::exists(txt));
    const QStringList texts = orma::MessageScript::texts();
    // Two questions, one answered with Cancel and one with No: after Cancel the next attempt to
    // close has to ask again.
    EXPECT_EQ(texts.count(QStringLiteral("Wprowadzono zmiany. Czy zapisać?")), 2);

    orma::MessageScript::reset();
    orma::MessageScript::push(working([&](TFormEdytorHTML& e) {
        e.RichViewEdit1->insertPlainText(QStringLiteral("Witamy na stronie"));
        orma::MessageScript::push(orma::Button::Yes);
        e.Button1->click();
    }));
    ASSERT_TRUE(
        OtworzOpisWEdytorze(4, m_dir.path(), QStringLiteral("Start"), QStringLiteral("strona_start.rvf"), -1, nullptr));
    QTextDocument back;
    // The document is read back with the program's own reader, so the test depends on its content
    // and not on the exact bytes of the format.
    ASSERT_EQ(ReadRichTextDocument(rvf, back).status, RichTextReadResult::Ok);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Witamy na stronie"));
    EXPECT_TRUE(QString::fromUtf8(readFile(txt)).contains(QStringLiteral("Witamy na stronie")));
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}

// "Zapisz" writes the document only; the HTML export waits for the close
// question or a program-driven save.
TEST_F(EditorTest, SaveButtonWritesOnlyTheDocument)
{
    // Neither "nowy" nor "nowy/folder" exists yet, so the save has to create both levels.
    EdytorFolder = m_dir.path() + QStringLiteral("/nowy/folder/");
    EdytorPlik = QStringLiteral("a.rvf");
    EdytorTytul = QStringLiteral("Strona");
    // The export goes to the test folder itself and not beside the document, so the two files are
    // looked for at separate paths.
    EdytorPlikHtml = path(QStringLiteral("a.txt"));
    // Set before the window is made, like the other globals; the picture command is expected to be
    // hidden right after construction.
    EdytorBezZdjec = true;
    TFormEdytorHTML e;
    EXPECT_FALSE(e.actInsertPicture->isVisible());
    e.RichViewEdit1->insertPlainText(QStringLiteral("Treść"));
    EXPECT_TRUE(e.ButtonZapisz->isEnabled());
    e.ButtonZapisz->click();
    EXPECT_TRUE(QFile::exists(m_dir.path() + QStringLiteral("/nowy/folder/a.rvf")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("a.txt"))));
    EXPECT_TRUE(e.Zapisano);
    EXPECT_FALSE(e.ButtonZapisz->isEnabled());
    // Called directly, the save writes the export even though the document has no unsaved changes
    // left and the button is disabled.
    EXPECT_TRUE(e.ButtonZapiszClick(false));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("a.txt"))));
    // This global outlives the test and the fixture does not restore it. The checks above are all
    // EXPECT, which carries on after a failure, so this line is reached; an ASSERT could skip it
    // and leave later windows without the picture command.
    EdytorBezZdjec = false;
}

// A document that cannot be written is told, naming the file; it stays
// modified and does not count as saved.
TEST_F(EditorTest, FailedSaveIsToldAndKeepsTheChanges)
{
    // A plain file named "plik" means that the folder "plik/" cannot be created, so the save fails
    // without any need to change access rights.
    writeFile(path(QStringLiteral("plik")), "x"); // a file where the folder should be
    EdytorFolder = path(QStringLiteral("plik")) + QLatin1Char('/');
    EdytorPlik = QStringLiteral("9.rvf");
    EdytorTytul = QStringLiteral("Monografia");
    // Cleared because an earlier test may have left its export path in this global.
    EdytorPlikHtml.clear();
    TFormEdytorHTML e;
    e.RichViewEdit1->insertPlainText(QStringLiteral("Ważny tekst"));
    EXPECT_FALSE(e.ButtonZapiszClick(true));
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts()[0].contains(path(QStringLiteral("plik/9.rvf"))));
    EXPECT_FALSE(e.Zapisano);
    EXPECT_TRUE(e.document()->isModified());
    EXPECT_TRUE(e.ButtonZapisz->isEnabled());
    // Closing asks again; Yes fails again and the window stays open.
    orma::MessageScript::push(orma::Button::Yes);
    // False means that the window must not close: the user chose to save, the write failed, and
    // closing now would lose the text.
    EXPECT_FALSE(e.FormCloseQuery());
}

// A file not of our form is told and kept: the first save moves it aside.
TEST_F(EditorTest, ForeignFileIsKeptAside)
{
    // Six characters, two control bytes and fifteen more characters make 23; the length of 24 also
    // takes in the literal's closing null byte. The explicit length is what keeps that zero byte
    // in the array.
    const QByteArray old("-8 1 0\x01\x02 stary dokument", 24);
    writeFile(path(QStringLiteral("3.rvf")), old);
    EdytorFolder = m_dir.path() + QLatin1Char('/');
    EdytorPlik = QStringLiteral("3.rvf");
    EdytorTytul = QStringLiteral("Monografia");
    EdytorPlikHtml.clear();
    TFormEdytorHTML e;
    // The message comes from the constructor, before anything is typed or saved.
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts()[0].contains(path(QStringLiteral("3.rvf"))));
    EXPECT_TRUE(e.document()->isEmpty());
    // Opening alone must leave the foreign file byte for byte as it was; it is moved only when a
    // save needs its name.
    EXPECT_EQ(readFile(path(QStringLiteral("3.rvf"))), old);
    e.RichViewEdit1->insertPlainText(QStringLiteral("Nowy"));
    ASSERT_TRUE(e.ButtonZapiszClick(true));
    // The suffix is added to the whole name, so 3.rvf becomes 3.rvf.old, and the new document
    // takes the old name.
    EXPECT_EQ(readFile(path(QStringLiteral("3.rvf.old"))), old);
    QTextDocument back;
    EXPECT_EQ(ReadRichTextDocument(path(QStringLiteral("3.rvf")), back).status, RichTextReadResult::Ok);
    EXPECT_EQ(back.toPlainText(), QStringLiteral("Nowy"));
}

// A monograph registered as private opens with "Zapisz" enabled; saving a
// new one registers it with the owner's kind and the file's hash.
TEST_F(EditorTest, MonographRegistration)
{
    // The number in the file name is the key of the entry: 7.rvf below opens with the state
    // registered here for 7, and 40.rvf later registers 40.
    AddMonografia(m_baza, 7, 1, 1);
    bool enabled = false;
    bool ticked = false;
    orma::MessageScript::push(working([&](TFormEdytorHTML& e) {
        enabled = e.ButtonZapisz->isEnabled();
        ticked = e.CheckBoxMonografiaPrywatna->isChecked();
        // No save follows, yet the entry is no longer private once the window has closed. The box
        // is thus kept apart from the document's modified state.
        e.CheckBoxMonografiaPrywatna->setChecked(false);
        e.Button1->click(); // unchanged content: no question
    }));
    OtworzOpisWEdytorze(5, m_dir.path(), QStringLiteral("Jan"), QStringLiteral("7.rvf"), 1, nullptr);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(ticked);
    EXPECT_FALSE(IsMonografiaPrywatna(m_baza, 7));

    orma::MessageScript::push(working([&](TFormEdytorHTML& e) {
        e.RichViewEdit1->insertPlainText(QStringLiteral("Dzieje miejsca"));
        e.CheckBoxMonografiaPrywatna->setChecked(true);
        // Saving first means that the close on the next line finds no changes and needs no queued
        // answer.
        e.ButtonZapisz->click();
        e.Button1->click();
    }));
    OtworzOpisWEdytorze(5, m_dir.path(), QStringLiteral("Kraków"), QStringLiteral("40.rvf"), 5, nullptr);
    const TMonografia* m = FindMonografia(m_baza, 40);
    // An ASSERT, because the pointer is dereferenced below and a missing entry would crash the
    // test program.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Dotyczy, 5);
    EXPECT_EQ(m->Prywatne, 1);
    // Only the length of the hash is checked, so the test does not depend on the exact bytes of
    // the saved document.
    EXPECT_EQ(m->Hash.size(), 64);
}

// Commands as the component's English texts name them, and none of New,
// Open or Save.
TEST_F(EditorTest, EnglishCaptions)
{
    // The language has to be set before the window is made, since the captions are read straight
    // after construction.
    EdytorJezyk = QStringLiteral("EN");
    EdytorFolder = m_dir.path() + QLatin1Char('/');
    EdytorPlik = QStringLiteral("x.rvf");
    TFormEdytorHTML e;
    QStringList menus;
    for (QAction* a : e.MainMenu->actions())
        menus << a->text();
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Font", "&Paragraph", "F&ormat", "&Insert", "&Table"}));
    // Two commands may share one caption, as these two do, so Akcja finds them by name and not by
    // the text shown.
    EXPECT_EQ(e.Akcja(QStringLiteral("Font (Standard)"))->text(), QStringLiteral("&Font..."));
    EXPECT_EQ(e.Akcja(QStringLiteral("Font (Advanced)"))->text(), QStringLiteral("&Font..."));
    EXPECT_EQ(e.Akcja(QStringLiteral("Print Preview"))->text(), QStringLiteral("P&rint Preview..."));
    // Akcja gives a null pointer for a name it does not know, which is how a missing command shows
    // itself here.
    for (const char* absent : {"New", "Open", "Save", "Save As"})
        EXPECT_EQ(e.Akcja(QString::fromLatin1(absent)), nullptr) << absent;
    // Ctrl+S changes nothing on disk.
    e.RichViewEdit1->insertPlainText(QStringLiteral("x"));
    // The text is what a keyboard sends with Ctrl+S: S is the nineteenth letter, so it is control
    // character 19, or 0x13.
    QKeyEvent save(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    QApplication::sendEvent(e.RichViewEdit1, &save);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.rvf"))));
}

// A typed web address followed by a space or a comma becomes a link and the
// text after it is plain.
TEST_F(EditorTest, TypedAddressBecomesLink)
{
    EdytorFolder = m_dir.path() + QLatin1Char('/');
    EdytorPlik = QStringLiteral("l.rvf");
    TFormEdytorHTML e;
    type(e.RichViewEdit1, QStringLiteral("zobacz www.rodelia.pl, dalej"));
    QTextDocument* doc = e.document();
    const QTextCursor link = doc->find(QStringLiteral("www.rodelia.pl"));
    // A null cursor means that the text was not found; without this check the positions below
    // would be meaningless.
    ASSERT_FALSE(link.isNull());
    QTextCursor inside(doc);
    // charFormat describes the character before the cursor, so at the very start of the link it
    // would report the plain space. Two characters in, it reports the second "w".
    inside.setPosition(link.selectionStart() + 2);
    EXPECT_EQ(inside.charFormat().anchorHref(), QStringLiteral("http://www.rodelia.pl"));
    QTextCursor after(doc);
    after.setPosition(doc->find(QStringLiteral("dalej")).selectionStart() + 2);
    EXPECT_FALSE(after.charFormat().isAnchor());
    QTextCursor before(doc);
    before.setPosition(2);
    EXPECT_FALSE(before.charFormat().isAnchor());
}

// Links open only web addresses and documents; anything else is refused
// with a message. A bad font name or size beeps and changes nothing.
TEST_F(EditorTest, LinksAndFontBoxes)
{
    EdytorFolder = m_dir.path() + QLatin1Char('/');
    EdytorPlik = QStringLiteral("f.rvf");
    int beeps = 0;
    HtmlEditorServices uslugi;
    // The beep is handed in as a counter, so a refused entry can be checked without sound.
    uslugi.beep = [&] { ++beeps; };
    TFormEdytorHTML e(nullptr, uslugi);
    e.RichViewEdit1Jump(QStringLiteral("javascript:alert(1)"));
    e.RichViewEdit1Jump(QStringLiteral("/bin/sh"));
    EXPECT_EQ(orma::MessageScript::texts().size(), 2);

    e.RichViewEdit1->insertPlainText(QStringLiteral("tekst"));
    e.RichViewEdit1->selectAll();
    // The HTML includes the character formats, so an equal text later proves that neither refused
    // entry touched the selected text's font.
    const QString html = e.document()->toHtml();
    e.cmbFont->setEditText(QStringLiteral("Nie Ma Takiej Czcionki"));
    e.cmbFontClick();
    // A size with a decimal comma is refused as a whole; it is not cut down to 12.
    e.cmbFontSize->setEditText(QStringLiteral("12,5"));
    e.cmbFontSizeClick();
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(e.document()->toHtml(), html);
    e.cmbFontSize->setEditText(QStringLiteral("18"));
    e.cmbFontSizeClick();
    // Still two beeps, so the valid size 18 was taken silently.
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(e.RichViewEdit1->textCursor().charFormat().fontPointSize(), 18);
}

// Tab and Shift+Tab in a table move between its cells (a merged cell once);
// outside a table Tab is typed.
TEST_F(EditorTest, TabMovesBetweenTableCells)
{
    EdytorFolder = m_dir.path() + QLatin1Char('/');
    EdytorPlik = QStringLiteral("t.rvf");
    TFormEdytorHTML e;
    QTextCursor c = e.RichViewEdit1->textCursor();
    QTextTable* table = c.insertTable(2, 3);
    // The cells as (column, row) are now (0,0), (1,0), (0,1), (1,1) and (2,1); position (2,0)
    // belongs to the merged cell and is no stop of its own.
    table->mergeCells(0, 1, 1, 2); // the first row: one cell, then a cell of two columns
    const auto cellOfCaret = [&] {
        const QTextTableCell cell = table->cellAt(e.RichViewEdit1->textCursor());
        // The point holds the column as x and the row as y, so QPoint(0, 1) is the first cell of
        // the second row.
        return QPoint(cell.column(), cell.row());
    };
    e.RichViewEdit1->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
        // Qt reports Shift+Tab as its own key, Key_Backtab, and only the plain Tab carries a tab
        // character as text.
        QKeyEvent ev(QEvent::KeyPress, key, mods, key == Qt::Key_Tab ? QStringLiteral("\t") : QString());
        QApplication::sendEvent(e.RichViewEdit1, &ev);
    };
    press(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(cellOfCaret(), QPoint(1, 0));
    press(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(cellOfCaret(), QPoint(0, 1));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(cellOfCaret(), QPoint(1, 0));
    // From (1,0) three presses lead through (0,1) and (1,1) to (2,1); the remaining two have no
    // next cell and must neither add a row nor leave the table.
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(cellOfCaret(), QPoint(2, 1)); // the last cell: the caret stays
    EXPECT_FALSE(e.document()->toPlainText().contains(QLatin1Char('\t')));
    // Outside a table a tab is text.
    QTextCursor after(e.document());
    // The end of the document lies in the paragraph that Qt keeps after a table, so the caret is
    // outside it.
    after.movePosition(QTextCursor::End);
    e.RichViewEdit1->setTextCursor(after);
    press(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_TRUE(e.document()->toPlainText().endsWith(QLatin1Char('\t')));
}

// A link under the mouse is drawn red, without changing the text's format.
TEST_F(EditorTest, AHoveredLinkIsDrawnRed)
{
    EdytorFolder = m_dir.path() + QLatin1Char('/');
    EdytorPlik = QStringLiteral("h.rvf");
    TFormEdytorHTML e;
    // The window is given a size and shown so that the text is laid out and cursorRect gives
    // usable points.
    e.resize(700, 500);
    e.show();
    QTextCursor c = e.RichViewEdit1->textCursor();
    c.insertText(QStringLiteral("przed "));
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://rodelia.example/"));
    // The link has a colour of its own, so the red found later can come only from the hover.
    link.setForeground(QColor(Qt::blue));
    c.insertText(QStringLiteral("łącze"), link);
    // The plain format is given outright; otherwise the text would go on in the link's format.
    c.insertText(QStringLiteral(" po"), QTextCharFormat());
    const QString html = e.document()->toHtml();
    QTextCursor onLink(e.document());
    // "przed " fills positions 0 to 5 and the link's five letters 6 to 10, so position 8 lies
    // inside the link, between "ą" and "c".
    onLink.setPosition(8);
    const QPoint at = e.RichViewEdit1->cursorRect(onLink).center();
    e.RichViewEdit1->HoverAt(at);
    EXPECT_EQ(e.RichViewEdit1->HoveredLink(), QStringLiteral("https://rodelia.example/"));
    ASSERT_EQ(e.RichViewEdit1->extraSelections().size(), 1);
    const QTextEdit::ExtraSelection sel = e.RichViewEdit1->extraSelections().first();
    EXPECT_EQ(sel.format.foreground().color(), QColor(Qt::red));
    // The selection spans the whole link, not just the letter under the mouse.
    EXPECT_EQ(sel.cursor.selectedText(), QStringLiteral("łącze"));
    // The red is an extra selection, which is drawn over the text and is not part of the document,
    // so the hover cannot be saved or count as a change.
    EXPECT_EQ(e.document()->toHtml(), html);
    // Off the link: back to its own colour.
    QTextCursor onText(e.document());
    onText.setPosition(2);
    e.RichViewEdit1->HoverAt(e.RichViewEdit1->cursorRect(onText).center());
    EXPECT_TRUE(e.RichViewEdit1->HoveredLink().isEmpty());
    EXPECT_TRUE(e.RichViewEdit1->extraSelections().isEmpty());
}

// Format > background picture: tiled behind the page, saved with the
// document and read back; removing it leaves the colour; a file that is no
// picture changes nothing and is told.
TEST_F(EditorTest, BackgroundPictureIsKeptWithTheDocument)
{
    EdytorFolder = m_dir.path() + QLatin1Char('/');
    EdytorPlik = QStringLiteral("b.rvf");
    QByteArray png;
    {
        // The picture is made in memory and its bytes are kept in png, so later checks can compare
        // byte for byte. The block closes the buffer before png is used.
        QImage obraz(6, 6, QImage::Format_RGB32);
        obraz.fill(Qt::yellow);
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        obraz.save(&buf, "PNG");
    }
    writeFile(path(QStringLiteral("tlo.png")), png);
    // The name ends like a picture's but the content is plain text, so the refusal has to come
    // from reading the file and not from its suffix.
    writeFile(path(QStringLiteral("tekst.png")), "nie obraz");
    QString wybrany = path(QStringLiteral("tlo.png"));
    HtmlEditorServices uslugi;
    // Captured by reference, so the test changes the next choice by assigning to wybrany. The
    // variable is declared outside both blocks and outlives the windows that use it.
    uslugi.chooseBackgroundPicture = [&wybrany](QWidget*) { return wybrany; };
    {
        TFormEdytorHTML e(nullptr, uslugi);
        e.RichViewEdit1->insertPlainText(QStringLiteral("Tekst"));
        e.Akcja(QStringLiteral("Background Picture"))->trigger();
        EXPECT_EQ(RichTextPageOf(*e.document()).backgroundPicture, png);
        EXPECT_EQ(e.document()->rootFrame()->frameFormat().background().style(), Qt::TexturePattern);
        EXPECT_TRUE(e.ButtonZapisz->isEnabled());
        wybrany = path(QStringLiteral("tekst.png"));
        e.Akcja(QStringLiteral("Background Picture"))->trigger();
        // One message in all: the good picture raised none and the bad one exactly one.
        EXPECT_EQ(orma::MessageScript::texts().size(), 1);
        EXPECT_EQ(RichTextPageOf(*e.document()).backgroundPicture, png);
        ASSERT_TRUE(e.ButtonZapiszClick(true));
    }
    {
        // A second window on the same file, made after the first is gone, so the picture can only
        // have come from the disk.
        TFormEdytorHTML e(nullptr, uslugi);
        EXPECT_EQ(RichTextPageOf(*e.document()).backgroundPicture, png);
        e.Akcja(QStringLiteral("Remove Background Picture"))->trigger();
        EXPECT_TRUE(RichTextPageOf(*e.document()).backgroundPicture.isEmpty());
        EXPECT_NE(e.document()->rootFrame()->frameFormat().background().style(), Qt::TexturePattern);
        // Removing the picture counts as a change that can be saved, though no text was edited.
        EXPECT_TRUE(e.ButtonZapisz->isEnabled());
    }
}

// ---- symbol picker ----------------------------------------------------------------------

namespace {

// It has no Q_OBJECT, so its meta-object still says "QLineEdit". Refusing it, as the cases below
// expect, needs a check of the exact C++ type; a comparison of class names would let it through.
class DerivedEdit : public QLineEdit
{
};

void choose(TFormInsertSymbol& p, const QString& block, int code)
{
    p.AdvComboBoxBloki->setCurrentText(block);
    // The block has to be chosen before this line, because BiezacyPoczatek, the code of the first
    // cell, changes with it. With 28 cells to a row, 0x141 in a block starting at 0x100 has offset
    // 65, which is row 2, column 9.
    const int offset = code - p.BiezacyPoczatek;
    p.dg->setCurrentIndex(p.model()->index(offset / 28, offset % 28));
}

} // namespace

// Checks the size of the character table per block and which kinds of widget the picker accepts as
// a target. One picker goes through all the cases, so each ShowFor has to replace the state left
// by the one before.
TEST(TFormInsertSymbol, TableAndTargets)
{
    orma::MessageScriptScope script;
    // Owns all the targets. It is declared before the picker, so the picker is destroyed first,
    // while the fields it was shown for still exist.
    QWidget host;
    auto* line = new QLineEdit(&host);
    auto* memo = new QPlainTextEdit(&host);
    auto* combo = new QComboBox(&host);
    combo->setEditable(true);
    auto* fixedCombo = new QComboBox(&host);
    auto* rich = new QTextEdit(&host);
    auto* date = new QDateEdit(&host);
    auto* derived = new DerivedEdit;
    // The parent is set afterwards because DerivedEdit has no constructor that takes one.
    derived->setParent(&host);
    auto* fontBox = new QFontComboBox(&host);

    TFormInsertSymbol p;
    p.ShowFor(line);
    EXPECT_EQ(p.AdvComboBoxBloki->count(), 122);
    EXPECT_EQ(p.AdvComboBoxBloki->currentText(), QStringLiteral("All"));
    EXPECT_EQ(p.model()->rowCount(), 2340);
    choose(p, QStringLiteral("Basic Latin"), 0x20);
    // The 96 codes from 0x20 to 0x7F fill three rows of 28 and part of a fourth. Counted from 0,
    // the block would need five rows.
    EXPECT_EQ(p.model()->rowCount(), 4);
    choose(p, QStringLiteral("Thaana"), 0x780);
    // Thaana has 64 codes, 0x780 to 0x7BF: two full rows and eight cells of a third.
    EXPECT_EQ(p.model()->rowCount(), 3);

    struct Case
    {
        QWidget* target;
        bool enabled;
    };
    // A viewport stands for the field it belongs to, so the memo's is accepted and the rich text's
    // refused. A combo box has to be editable, and subclasses of accepted types are refused, as
    // the font box and the derived edit show.
    const Case cases[] = {{line, true},
                          {memo, true},
                          {combo, true},
                          {combo->lineEdit(), true},
                          {memo->viewport(), true},
                          {fixedCombo, false},
                          {rich, false},
                          {rich->viewport(), false},
                          {date, false},
                          {derived, false},
                          {fontBox, false},
                          {nullptr, false}};
    for (const Case& c : cases) {
        p.ShowFor(c.target);
        // The failure message names the target's class, with a guard for the last case, which has
        // no target.
        EXPECT_EQ(p.Button3->isEnabled(), c.enabled) << (c.target ? c.target->metaObject()->className() : "none");
        EXPECT_EQ(p.Button1->isEnabled(), c.enabled);
    }
}

// Two insertions after a combo box's third character keep their order; the
// block stays chosen for the next opening.
TEST(TFormInsertSymbol, InsertsIntoTheRememberedField)
{
    orma::MessageScriptScope script;
    QWidget host;
    auto* combo = new QComboBox(&host);
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("abcdef"));
    // The caret stands between "c" and "d"; the picker has to insert there although the combo box
    // itself, not its inner edit, is given as the target.
    combo->lineEdit()->setCursorPosition(3);
    auto* line = new QLineEdit(QStringLiteral("xy"), &host);
    line->setCursorPosition(1);

    TFormInsertSymbol p;
    p.ShowFor(combo);
    choose(p, QStringLiteral("Latin Extended-A"), 0x141); // Ł
    // Inserts and leaves the window open. The caret has to move past the new letter, or the next
    // one would land before it and give "żŁ".
    p.TylkoWstaw();
    choose(p, QStringLiteral("Latin Extended-A"), 0x17C); // ż
    p.Panel4Click();
    EXPECT_EQ(combo->currentText(), QStringLiteral("abcŁżdef"));
    EXPECT_EQ(p.AdvEditBufor->text(), QStringLiteral("Łż"));
    EXPECT_TRUE(p.isVisible());

    p.ShowFor(line);
    EXPECT_EQ(p.AdvComboBoxBloki->currentText(), QStringLiteral("Latin Extended-A"));
    // No character is chosen after ShowFor, so the "ż" chosen last is inserted again, this time
    // between "x" and "y".
    p.Button1->click(); // "Wstaw i zamknij"
    EXPECT_EQ(line->text(), QStringLiteral("xży"));
    EXPECT_FALSE(p.isVisible());

    // A lone surrogate, U+FFFF and an empty cell insert nothing.
    p.ShowFor(line);
    for (auto [block, code] : {std::pair{"Low Surrogates", 0xDC05}, std::pair{"Specials", 0xFFFF}}) {
        choose(p, QString::fromLatin1(block), code);
        // The preview does show something for these codes, so the refusal happens at the insertion
        // and not because the cell is empty.
        EXPECT_FALSE(p.Panel4->text().isEmpty());
        p.TylkoWstaw();
    }
    choose(p, QStringLiteral("Thaana"), 0x780);
    // Row 2, column 20 is offset 76, while the block's last code has offset 63, so the cell exists
    // in the table but has no character.
    p.dg->setCurrentIndex(p.model()->index(2, 20)); // beyond the block's end
    EXPECT_TRUE(p.Panel4->text().isEmpty());
    p.TylkoWstaw();
    EXPECT_EQ(line->text(), QStringLiteral("xży"));
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    // The buffer gathers the insertions of all three showings, for both fields, and the refused
    // ones have left nothing in it.
    EXPECT_EQ(p.AdvEditBufor->text(), QStringLiteral("Łżż"));
}
