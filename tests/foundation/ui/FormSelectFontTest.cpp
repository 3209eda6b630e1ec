#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "foundation/FontInfo.h"
#include "foundation/FontSetup.h"
#include "foundation/ui/FormSelectFont.h"
#include "foundation/Messages.h"
#include "foundation/Utilities.h"

namespace {

const QString Sans = QStringLiteral("DejaVu Sans");
const QString Serif = QStringLiteral("DejaVu Serif");
constexpr int Red = 0x0000FF; // colour values hold red in the lowest byte

class FormSelectFontTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        if (!QFontDatabase::families().contains(Sans) || !QFontDatabase::families().contains(Serif))
            GTEST_SKIP() << "the DejaVu fonts are not installed";
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    void key(QEvent::Type type, Qt::Key k, const QString& text = {})
    {
        QKeyEvent event(type, k, Qt::NoModifier, text);
        QApplication::sendEvent(window.AdvEditFontName, &event);
    }
    void press(Qt::Key k)
    {
        key(QEvent::KeyPress, k);
        key(QEvent::KeyRelease, k);
    }
    // Types into the name edit as the keyboard does: each key pressed and released.
    void type(const QString& text)
    {
        for (QChar c : text) {
            key(QEvent::KeyPress, Qt::Key_A, QString(c));
            key(QEvent::KeyRelease, Qt::Key_A, QString(c));
        }
    }
    void clearName()
    {
        window.AdvEditFontName->clear();
        press(Qt::Key_Backspace);
    }

    int rowOf(const QString& name) const
    {
        const auto items = window.ListBoxChcionki->findItems(name, Qt::MatchFixedString);
        return items.isEmpty() ? -1 : window.ListBoxChcionki->row(items.first());
    }
    int firstRowStartingWith(const QString& prefix) const
    {
        for (int row = 0; row < window.ListBoxChcionki->count(); ++row)
            if (window.ListBoxChcionki->item(row)->text().startsWith(prefix, Qt::CaseInsensitive))
                return row;
        return -1;
    }
    QString selectedName() const
    {
        const auto selected = window.ListBoxChcionki->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text();
    }
    QColor sampleColour() const { return window.LabelPodglad->palette().color(QPalette::WindowText); }

    orma::MessageScriptScope script;
    TFormSelectFont window;
};

} // namespace

TEST_F(FormSelectFontTest, OpensWithTheInstalledFontsAndItsControls)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Wybór czcionki"));
    EXPECT_EQ(window.LabelFontName->text(), QStringLiteral("Czcionka"));
    EXPECT_EQ(window.LabelFontSize->text(), QStringLiteral("Rozmiar"));
    EXPECT_EQ(window.LabelColor->text(), QStringLiteral("Kolor"));
    EXPECT_EQ(window.GroupBoxPodglad->title(), QStringLiteral("  Podgląd  "));
    EXPECT_EQ(window.LabelPodglad->text(), QStringLiteral("A ą B ć Y ź"));
    EXPECT_EQ(window.LabelPodglad->alignment(), Qt::AlignCenter);
    EXPECT_EQ(window.AdvGlowButtonOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(window.AdvGlowButtonAnuluj->text(), QStringLiteral("Anuluj"));
    EXPECT_EQ(window.AdvOfficeCheckBoxPogrubienie->text(), QStringLiteral("Pogrubienie"));
    EXPECT_EQ(window.AdvOfficeCheckBoxPochylenie->text(), QStringLiteral("Pochylenie"));
    EXPECT_EQ(window.AdvOfficeCheckBoxPodkreslenie->text(), QStringLiteral("Podkreślenie"));
    EXPECT_FALSE(window.AdvOfficeCheckBoxPodkreslenie->isVisible());
    EXPECT_TRUE(window.AdvComboBoxFontSize->isEditable());
    EXPECT_EQ(window.AdvComboBoxFontSize->currentText(), QStringLiteral("12"));
    QStringList sizes;
    for (int i = 0; i < window.AdvComboBoxFontSize->count(); ++i)
        sizes << window.AdvComboBoxFontSize->itemText(i);
    EXPECT_EQ(sizes.join(QLatin1Char(' ')), QStringLiteral("6 7 8 9 10 12 14 16 18 20 24 28 32 64"));
    EXPECT_EQ(window.GetColor(), 0);

    EXPECT_GE(rowOf(Sans), 0);
    EXPECT_GE(rowOf(Serif), 0);
    EXPECT_EQ(window.ListBoxChcionki->count(), [] {
        int n = 0;
        for (const QString& family : QFontDatabase::families())
            n += QFontDatabase::isPrivateFamily(family) ? 0 : 1;
        return n;
    }());
    // The stand-ins for the Windows fonts are listed when the system has them.
    if (QDir(SubstituteFontFolder()).exists(QStringLiteral("tahoma.ttf"))) {
        EXPECT_GE(rowOf(QStringLiteral("Tahoma")), 0);
    }
}

TEST_F(FormSelectFontTest, RegisteringTheSubstituteFontsHappensOnce)
{
    if (!QDir(SubstituteFontFolder()).exists(QStringLiteral("wingding.ttf")))
        GTEST_SKIP() << "no substitute fonts on this system";
    // The window registered them already; they resolve by their Windows names.
    EXPECT_EQ(RegisterSubstituteFonts(), 0);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Tahoma")));
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Wingdings")));
}

TEST_F(FormSelectFontTest, LoadFontShowsTheDescription)
{
    struct Case
    {
        const char* text;
        int colour;
        bool showSize;
        const char* name;  // in the edit
        const char* entry; // selected in the list
        const char* size;
        bool bold, italic;
        const char* fontText; // GetFontText
    };
    const Case cases[] = {
        {"DejaVu Sans, 14pt, Pogrubienie", Red, true, "DejaVu Sans", "DejaVu Sans", "14", true, false,
         "DejaVu Sans, 14pt, Pogrubienie"},
        {"DejaVu Sans, 9pt, Pogrubienie, Pochylenie", 0x00FF00, false, "DejaVu Sans", "DejaVu Sans", "9", true, true,
         "DejaVu Sans, 9pt, Pogrubienie, Pochylenie"},
        // Not installed: the default name, selected in the list, and the default size.
        {"No Such Font Anywhere", 0, true, "DejaVu Serif", "DejaVu Serif", "11", false, false, "DejaVu Serif, 11pt"},
        // Named in another letter case: the list entry is found all the same.
        {"dejavu sans, 8pt, pochylenie", 0, true, "dejavu sans", "DejaVu Sans", "8", false, true,
         "dejavu sans, 8pt, Pochylenie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        window.LoadFont(QString::fromUtf8(c.text), c.colour, c.showSize, Serif, 11);
        EXPECT_EQ(window.AdvEditFontName->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(selectedName(), QString::fromUtf8(c.entry));
        EXPECT_EQ(window.AdvComboBoxFontSize->currentText(), QString::fromLatin1(c.size));
        EXPECT_EQ(window.AdvComboBoxFontSize->isVisible(), c.showSize);
        EXPECT_EQ(window.LabelFontSize->isVisible(), c.showSize);
        EXPECT_EQ(window.AdvOfficeCheckBoxPogrubienie->isChecked(), c.bold);
        EXPECT_EQ(window.AdvOfficeCheckBoxPochylenie->isChecked(), c.italic);
        EXPECT_EQ(window.GetColor(), c.colour);
        EXPECT_EQ(window.GetFontText(), QString::fromUtf8(c.fontText));

        ASSERT_TRUE(window.LabelPodglad->isVisible());
        const QFont sample = window.LabelPodglad->font();
        EXPECT_EQ(sample.family(), QString::fromUtf8(c.entry));
        EXPECT_EQ(sample.pointSize(), QByteArray(c.size).toInt());
        EXPECT_EQ(sample.bold(), c.bold);
        EXPECT_EQ(sample.italic(), c.italic);
        EXPECT_FALSE(sample.underline());
        EXPECT_EQ(sampleColour(), QColor(c.colour & 0xFF, (c.colour >> 8) & 0xFF, (c.colour >> 16) & 0xFF));

        // The text handed back reads as the same font.
        FontInfo back;
        ParseFontInfo(back, window.GetFontText(), 0, QString(), 0);
        EXPECT_EQ(back.Size, QByteArray(c.size).toInt());
        EXPECT_EQ(back.Bold, c.bold);
        EXPECT_EQ(back.Italic, c.italic);
    }
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

TEST_F(FormSelectFontTest, ButtonsAndExecCloseWithTheirResult)
{
    struct Case
    {
        const char* name;
        void (*act)(TFormSelectFont&);
        int result;
    };
    const Case cases[] = {
        {"OK", [](TFormSelectFont& w) { w.AdvGlowButtonOK->click(); }, QDialog::Accepted},
        {"Anuluj", [](TFormSelectFont& w) { w.AdvGlowButtonAnuluj->click(); }, QDialog::Rejected},
        {"close button", [](TFormSelectFont& w) { w.close(); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.show();
        c.act(window);
        EXPECT_EQ(window.result(), c.result);
        EXPECT_FALSE(window.isVisible());
    }

    window.LoadFont(QStringLiteral("DejaVu Sans, 10pt"), Red, true, Serif, 10);
    orma::MessageScript::push(orma::Button::Ok);
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    orma::MessageScript::push(orma::Button::Cancel);
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    ASSERT_EQ(orma::MessageScript::records().size(), 2);
    EXPECT_EQ(orma::MessageScript::records()[0].caption, QStringLiteral("Wybór czcionki"));
    EXPECT_EQ(orma::MessageScript::records()[0].detail, QStringLiteral("DejaVu Sans, 10pt"));
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}

TEST_F(FormSelectFontTest, TypingSearchesTheListAndSelectsOnlyAWholeName)
{
    window.LoadFont(Serif, 0, true, Serif, 12);
    clearName();
    const QString prefix = QStringLiteral("dejavu s");
    type(prefix);
    const int first = firstRowStartingWith(prefix);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(window.ListBoxChcionki->selectedItems().isEmpty());
    // The first match is scrolled to the top as far as the list can scroll.
    const QScrollBar* bar = window.ListBoxChcionki->verticalScrollBar();
    if (bar->value() < bar->maximum()) {
        EXPECT_EQ(window.ListBoxChcionki->indexAt(QPoint(2, 2)).row(), first);
    }
    // A prefix is no font: the sample is hidden.
    EXPECT_FALSE(window.LabelPodglad->isVisible());

    clearName();
    type(QStringLiteral("dejavu serif"));
    EXPECT_EQ(selectedName(), Serif);
    EXPECT_TRUE(window.LabelPodglad->isVisible());
    EXPECT_EQ(window.LabelPodglad->font().family(), Serif);
    // Typing never rewrites what the user typed.
    EXPECT_EQ(window.AdvEditFontName->text(), QStringLiteral("dejavu serif"));

    // No entry begins with the text: the selection goes, the sample is not redrawn.
    type(QStringLiteral("xyz"));
    EXPECT_TRUE(window.ListBoxChcionki->selectedItems().isEmpty());
    EXPECT_EQ(window.LabelPodglad->font().family(), Serif);
}

TEST_F(FormSelectFontTest, ArrowKeysMoveTheSelectionFromTheTypedText)
{
    const int count = window.ListBoxChcionki->count();
    ASSERT_GE(count, 2);
    struct Case
    {
        const char* typed;
        Qt::Key key;
        int expectedRow; // -2: the first entry beginning with the typed text
    };
    const Case cases[] = {
        {"dejavu", Qt::Key_Down, -2},
        {"dejavu", Qt::Key_Up, -2},
        {"zzzz no such font", Qt::Key_Down, 0},
        {"zzzz no such font", Qt::Key_Up, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.key == Qt::Key_Down ? " Down" : " Up"));
        clearName();
        type(QString::fromLatin1(c.typed));
        ASSERT_TRUE(window.ListBoxChcionki->selectedItems().isEmpty());
        press(c.key);
        const int row = c.expectedRow == -2 ? firstRowStartingWith(QString::fromLatin1(c.typed)) : c.expectedRow;
        ASSERT_GE(row, 0);
        EXPECT_EQ(window.ListBoxChcionki->currentRow(), row);
        EXPECT_EQ(window.AdvEditFontName->text(), window.ListBoxChcionki->item(row)->text());
        EXPECT_EQ(window.LabelPodglad->font().family(), window.ListBoxChcionki->item(row)->text());
    }

    // From a selected entry Down and Up step by one; Up on the first stays there
    // and Down on the last changes nothing.
    window.LoadFont(window.ListBoxChcionki->item(0)->text() + QStringLiteral(", 10pt"), 0, true, Sans, 10);
    press(Qt::Key_Down);
    EXPECT_EQ(window.ListBoxChcionki->currentRow(), 1);
    press(Qt::Key_Up);
    EXPECT_EQ(window.ListBoxChcionki->currentRow(), 0);
    press(Qt::Key_Up);
    EXPECT_EQ(window.ListBoxChcionki->currentRow(), 0);
    const QString last = window.ListBoxChcionki->item(count - 1)->text();
    window.LoadFont(last + QStringLiteral(", 10pt"), 0, true, Sans, 10);
    press(Qt::Key_Down);
    EXPECT_EQ(window.ListBoxChcionki->currentRow(), count - 1);
    EXPECT_EQ(window.AdvEditFontName->text(), last);
}

TEST_F(FormSelectFontTest, PickingFromTheListFillsTheName)
{
    window.LoadFont(Sans, 0, true, Sans, 12);
    const int row = rowOf(Serif);
    QListWidgetItem* item = window.ListBoxChcionki->item(row);
    const QRect rect = window.ListBoxChcionki->visualItemRect(item);
    window.ListBoxChcionki->scrollToItem(item);
    const QPoint at = window.ListBoxChcionki->visualItemRect(item).center();
    ASSERT_TRUE(rect.isValid());
    QMouseEvent pressEvent(QEvent::MouseButtonPress, at, window.ListBoxChcionki->viewport()->mapToGlobal(at),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent releaseEvent(QEvent::MouseButtonRelease, at, window.ListBoxChcionki->viewport()->mapToGlobal(at),
                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.ListBoxChcionki->viewport(), &pressEvent);
    QApplication::sendEvent(window.ListBoxChcionki->viewport(), &releaseEvent);
    EXPECT_EQ(window.AdvEditFontName->text(), Serif);
    EXPECT_EQ(window.LabelPodglad->font().family(), Serif);

    // Nothing selected: a click leaves the name alone.
    window.ListBoxChcionki->clearSelection();
    window.AdvEditFontName->setText(QStringLiteral("typed"));
    window.ListBoxChcionkiClick();
    EXPECT_EQ(window.AdvEditFontName->text(), QStringLiteral("typed"));
}

TEST_F(FormSelectFontTest, SizeAndStyleBoxesRefreshTheSampleAndABadSizeGivesAMessage)
{
    window.LoadFont(QStringLiteral("DejaVu Sans, 10pt"), 0, true, Sans, 10);
    window.AdvComboBoxFontSize->setCurrentText(QStringLiteral("20"));
    EXPECT_EQ(window.LabelPodglad->font().pointSize(), 20);
    window.AdvOfficeCheckBoxPochylenie->click();
    EXPECT_TRUE(window.LabelPodglad->font().italic());
    window.AdvOfficeCheckBoxPogrubienie->click();
    EXPECT_TRUE(window.LabelPodglad->font().bold());
    EXPECT_EQ(window.GetFontText(), QStringLiteral("DejaVu Sans, 20pt, Pogrubienie, Pochylenie"));
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());

    // Not a whole number: a message, and the sample keeps its look.
    for (const char* bad : {"abc", "12.5", "1x"}) {
        SCOPED_TRACE(bad);
        orma::MessageScript::reset();
        window.AdvComboBoxFontSize->setCurrentText(QString::fromLatin1(bad));
        EXPECT_EQ(orma::MessageScript::texts(), QStringList{QStringLiteral("Popraw wartość w tym polu!")});
        EXPECT_EQ(window.LabelPodglad->font().pointSize(), 20);
        EXPECT_TRUE(window.LabelPodglad->isVisible());
    }
    // A box emptied to type a new size, or a size no font can take, only
    // leaves the sample as it was.
    orma::MessageScript::reset();
    for (const char* pending : {"", " ", "0", "-3"}) {
        window.AdvComboBoxFontSize->setCurrentText(QString::fromLatin1(pending));
        EXPECT_EQ(window.LabelPodglad->font().pointSize(), 20);
    }
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
    window.AdvComboBoxFontSize->setCurrentText(QStringLiteral("8"));
    EXPECT_EQ(window.LabelPodglad->font().pointSize(), 8);
}

TEST_F(FormSelectFontTest, TheSwatchOpensTheColourDialog)
{
    window.LoadFont(Sans, Red, true, Sans, 10);
    orma::MessageAnswer pick;
    pick.act = [](QDialog& dialog) {
        auto& colours = dynamic_cast<QColorDialog&>(dialog);
        EXPECT_EQ(colours.currentColor(), QColor(255, 0, 0)); // opened on the swatch's colour
        colours.setCurrentColor(QColor(0x12, 0x34, 0x56));
        colours.accept();
    };
    orma::MessageScript::push(pick);
    const QPoint centre = window.PanelColor->rect().center();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, window.PanelColor->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.PanelColor, &release);
    EXPECT_EQ(window.GetColor(), 0x563412);
    EXPECT_EQ(window.Font.Color, 0x563412);
    EXPECT_EQ(sampleColour(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(window.PanelColor->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));

    // Cancelled: the colour stays.
    orma::MessageScript::push(orma::Button::Cancel);
    window.PanelColorClick();
    EXPECT_EQ(window.GetColor(), 0x563412);
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}

TEST(StepNumericEditTest, StepsTheWholePartOrTheDecimalsAndSelectsThem)
{
    QWidget window;
    QLineEdit edit(&window);
    QLineEdit other(&window);
    window.show();
    window.activateWindow();
    QApplication::processEvents();

    struct Case
    {
        const char* text;
        int caret; // -1: the edit has no focus
        int tag;
        bool up;
        double result;
        const char* selected;
    };
    const Case cases[] = {
        {"1.25", 0, 0, true, 2.25, "2"},   {"1,25", 1, 0, true, 2.25, "2"},    {"1.25", 2, 0, true, 1.35, "35"},
        {"1.25", 4, 0, false, 1.15, "15"}, {"12.50", 1, 0, false, 11.5, "11"}, {"12", 1, 0, true, 13, "13"},
        {"12", 2, 0, true, 12.1, "10"},   // a caret at the end is past the whole part
        {"", 0, 0, true, 0.1, "10"},      // empty counts 0
        {"abc", 0, 0, true, 1, "1"},      // unreadable counts 0
        {"99.5", 0, 0, true, 100, "100"}, // capped at the maximum
        {"0.05", 3, 0, false, 0, "00"},   // raised to the minimum
        {"250", 0, 0, false, 99, "99"},   // held within the bounds first
        {"3.5", -1, 1, true, 4.5, "4"},   // without the focus the tag decides
        {"3.5", -1, 0, true, 3.6, "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " caret " + std::to_string(c.caret) + (c.up ? " up" : " down"));
        edit.setProperty("Tag", c.tag);
        edit.setText(QString::fromLatin1(c.text));
        if (c.caret < 0) {
            other.setFocus();
        } else {
            edit.setFocus();
            edit.setCursorPosition(c.caret);
        }
        ASSERT_EQ(edit.hasFocus(), c.caret >= 0);
        StepNumericEdit(&edit, c.up, 0, 100);
        EXPECT_EQ(edit.text(), FormatFloatRounded(c.result, 2));
        EXPECT_EQ(edit.selectedText(), QString::fromLatin1(c.selected));
        EXPECT_TRUE(edit.hasFocus()); // the edit takes the focus
    }
    // The locale's separator in the result (the tests run in Polish).
    edit.setText(QStringLiteral("1.25"));
    edit.setFocus();
    edit.setCursorPosition(3);
    StepNumericEdit(&edit, true, 0, 100);
    EXPECT_EQ(edit.text(), QStringLiteral("1,35"));
}

// A list row in bold keeps the spacing of its text: the stand-in Tahoma's
// bold face puts a gap after every slash of a path, so its bold comes from
// the regular face; other families keep their own bold face.
TEST(ListRowBoldTest, BoldRowsKeepTheSpacingOfPaths)
{
    if (!QDir(SubstituteFontFolder()).exists(QStringLiteral("tahomabd.ttf")))
        GTEST_SKIP() << "no stand-in Tahoma in " << SubstituteFontFolder().toStdString();
    RegisterSubstituteFonts();
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    const QFont bold = ListRowBold(tahoma);
    EXPECT_TRUE(bold.bold());
    EXPECT_TRUE(QFontInfo(bold).bold());
    const QString sciezka = QStringLiteral("/tmp/uihome/pics/Rose-kennedy.jpg");
    const QFontMetrics zwykle(tahoma), pogrubione(bold);
    // The slash no wider than the regular one, give or take the emboldening.
    EXPECT_LE(pogrubione.horizontalAdvance(QLatin1Char('/')), zwykle.horizontalAdvance(QLatin1Char('/')) + 1);
    EXPECT_LE(pogrubione.horizontalAdvance(sciezka), zwykle.horizontalAdvance(sciezka) * 11 / 10);
    // A family with a sound bold face keeps it.
    QFont dejavu(QStringLiteral("DejaVu Sans"));
    dejavu.setPixelSize(13);
    if (QFontInfo(dejavu).family() == QLatin1String("DejaVu Sans")) {
        EXPECT_EQ(QFontInfo(ListRowBold(dejavu)).styleName(), QStringLiteral("Bold"));
    }
}
