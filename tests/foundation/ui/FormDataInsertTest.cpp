/*
 * Follows a date from the text box to the result: typing colours the text by validity, saving
 * parses it into ResultDate and sets Accepted, and closing in other ways leaves both alone. Some
 * tests open the window and use its buttons or slots. Others call EditDate(), whose user answer is
 * queued in orma::MessageScript before the call. Results are compared in the stored text form,
 * which does not depend on the display language. Date settings and clock are program-wide, so the
 * fixture restores them after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "foundation/Clock.h"
#include "foundation/ui/FormDataInsert.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"

namespace {

const QString BadDateMessage = QStringLiteral("Wprowadzono błędną datę");

// The program-wide date settings the tests change, restored afterwards.
class DateSettingsScope
{
public:
    DateSettingsScope()
        : m_format(KVData::FormatNumber),
          m_formatText(KVData::FormatText),
          m_language(KVData::Language),
          m_signs(KVData::UseSigns),
          m_about(KVData::AboutWord)
    {
    }
    ~DateSettingsScope()
    {
        // Number and text go back together, since the tests change them as a pair through
        // ApplyFormatNumber().
        KVData::FormatNumber = m_format;
        KVData::FormatText = m_formatText;
        KVData::Language = m_language;
        KVData::UseSigns = m_signs;
        KVData::AboutWord = m_about;
        Clock::UseSystemClock();
    }

private:
    int m_format;
    QString m_formatText;
    QString m_language;
    bool m_signs;
    QString m_about;
};

class FormDataInsertTest : public ::testing::Test
{
public:
    // Accepted is cleared first because the loops reopen one window: a true left by the previous
    // case would let a failed save pass. The events are processed so that showing and activation
    // have taken effect before a test reads the window.
    void open()
    {
        window.Accepted = false;
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    QColor editColor() const { return window.Edit4->palette().color(QPalette::Text); }
    // Asks the application for the palette of this kind of widget. That answer stays the same
    // while the box itself is red, so no colour has to be hard-coded.
    QColor normalColor() const { return QApplication::palette(window.Edit4).color(QPalette::Text); }

    // Members are destroyed in reverse order, so the window goes first and the settings are
    // restored last.
    DateSettingsScope settings;
    orma::MessageScriptScope script;
    TFormDataInsert window;
};

KVData stored(const char* text)
{
    KVData date;
    date.FromStoredText(QString::fromLatin1(text));
    return date;
}

} // namespace

TEST_F(FormDataInsertTest, OpensWithItsCaptionsAndTheFocusInTheDateBox)
{
    open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Podaj datę"));
    const std::pair<QLabel*, const char*> labels[] = {
        {window.Label1, "UWAGA! Podaj datę w formacie:"},
        {window.Label2, "dd-MM-yyyy, MMM-dd-yyyy, dd-MM-yyyy"},
        {window.Label3, "MM-yyyy, MMM-yyyy"},
        {window.Label4, "yyyy"},
        {window.Label5, "Błędna data wyświetlana jest w kolorze czerwonym."},
        {window.Label6, "Aby wprowadzić przedział wpisz np.       "},
        {window.Label10, "od 2006 do 2007 lub od około 2006 do około 2009"},
        {window.Label8, "Możesz użyć przedrostków:  "},
        {window.Label9, "przed, po, około lub ~, od, do, od około, do około"},
        {window.Label11, "Jeżeli data jest nieznana to możesz wpisać N.N.    "},
        {window.Label7, "Data"},
    };
    for (const auto& [label, text] : labels)
        EXPECT_EQ(label->text(), QString::fromUtf8(text)) << label->objectName().toStdString();
    EXPECT_EQ(window.GroupBox1->title(), QStringLiteral(" Wprowadź datę "));
    EXPECT_EQ(window.SpeedButton1->toolTip(), QStringLiteral("Wstaw dzisiejszą datę"));
    EXPECT_EQ(window.Button1->text(), QStringLiteral("Wyczyść"));
    EXPECT_EQ(window.BitBtn6->text(), QStringLiteral("Zapisz"));
    EXPECT_EQ(window.BitBtn7->text(), QStringLiteral("Zamknij"));
    // Asks the window for its own focus child, which is known even if the desktop has not made the
    // window active.
    EXPECT_EQ(window.focusWidget(), window.Edit4);
}

TEST_F(FormDataInsertTest, TypingColoursInvalidTextsRed)
{
    struct Case
    {
        const char* text;
        bool valid;
    };
    // Empty text and "N.N." count as valid, so red means "cannot be saved", not "no date".
    // 31-02-1900 has the right shape but names a day that does not exist.
    const Case cases[] = {
        {"", true},
        {"N.N.", true},
        {"12-05-1900", true},
        {"1900", true},
        {"przed 1900", true},
        {"od 2006 do 2007", true},
        {"31-02-1900", false},
        {"abc", false},
        {"32-01-1900", false},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        window.Edit4->setText(QStringLiteral("x")); // every case starts from a change
        window.Edit4->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(editColor() == normalColor(), c.valid);
        if (!c.valid) {
            EXPECT_EQ(editColor(), QColor(Qt::red));
        }
    }
}

TEST_F(FormDataInsertTest, ZapiszAcceptsValidTextsAndClosesWithOk)
{
    struct Case
    {
        const char* text;
        const char* storedResult;
    };
    // The stored form is "#", a kind character, then day, month and year as ddMMyyyy, with zeros
    // for what is not given. So 12-05-1900 becomes 1 + 12051900, "przed 1900" becomes 2 +
    // 00001900, and a range adds "#" and a second date without a kind.
    const Case cases[] = {
        {"", ""},
        {"N.N.", "#NN#"},
        {"12-05-1900", "#112051900"},
        {"przed 1900", "#200001900"},
        {"od 2006 do 2007", "#400002006#00002007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        open();
        window.Edit4->setText(QString::fromUtf8(c.text));
        window.BitBtn6->click();
        EXPECT_TRUE(window.Accepted);
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.ResultDate.ToStoredText(), QString::fromLatin1(c.storedResult));
    }
    // Looks at the range saved by the last case: its end year must arrive in Part2.
    EXPECT_TRUE(window.ResultDate.Part2.Year == 2007);
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

TEST_F(FormDataInsertTest, ZapiszRefusesAnInvalidDateWithTheMessageAndStaysOpen)
{
    for (const char* text : {"31-02-1900", "abc", "przed"}) {
        SCOPED_TRACE(text);
        // Drops the messages of the previous case, so the comparison below also proves that this
        // refusal gave exactly one.
        orma::MessageScript::reset();
        open();
        window.Edit4->setText(QString::fromUtf8(text));
        // Moves the focus away first. Only then does finding it in Edit4 afterwards show that the
        // refusal brought it back.
        window.BitBtn6->setFocus();
        window.BitBtn2Click();
        EXPECT_EQ(orma::MessageScript::texts(), QStringList{BadDateMessage});
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.Accepted);
        // Rejected is 0, which is also the result of a dialog that has not finished, so this says
        // "not accepted" and the visibility check says "still open".
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_EQ(editColor(), QColor(Qt::red));
        EXPECT_EQ(window.focusWidget(), window.Edit4);
        EXPECT_TRUE(window.ResultDate.IsEmpty());
    }
    // Corrected, the same window accepts.
    window.Edit4->setText(QStringLiteral("1900"));
    window.BitBtn2Click();
    EXPECT_TRUE(window.Accepted);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(editColor(), normalColor());
}

TEST_F(FormDataInsertTest, ZamknijAndTheCloseButtonNeverAccept)
{
    struct Case
    {
        const char* name;
        void (*act)(TFormDataInsert&);
    };
    const Case cases[] = {
        {"Zamknij", [](TFormDataInsert& w) { w.BitBtn7->click(); }},
        {"close button", [](TFormDataInsert& w) { w.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        // The text is a date that "Zapisz" would take, so a false Accepted can only come from the
        // way of closing.
        window.Edit4->setText(QStringLiteral("12-05-1900"));
        c.act(window);
        EXPECT_FALSE(window.Accepted);
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(FormDataInsertTest, TodayAndClearFillTheBox)
{
    // Day and month are different single digits, so swapped parts or missing zeros would show in
    // the text.
    Clock::SetFixedNow(QDateTime(QDate(2024, 3, 7), QTime(10, 0)));
    open();
    window.SpeedButton1->click();
    EXPECT_EQ(window.Edit4->text(), QStringLiteral("07-03-2024"));
    EXPECT_EQ(editColor(), normalColor());

    // Picks a format other than the current one: 1 becomes 2, anything else becomes 1. The button
    // has to follow the setting at the time of the click.
    KVData::ApplyFormatNumber(KVData::FormatNumber == 1 ? 2 : 1);
    window.SpeedButton1Click();
    EXPECT_EQ(window.Edit4->text(), FormatDateTimeText(QDate(2024, 3, 7), KVData::FormatText));
    KVData today;
    // An ASSERT, because Part1 is only worth reading if the text was parsed.
    ASSERT_EQ(today.Parse(window.Edit4->text()), 1);
    EXPECT_EQ(today.Part1.Value, QDate(2024, 3, 7));

    window.Button1->click();
    EXPECT_TRUE(window.Edit4->text().isEmpty());
    EXPECT_TRUE(window.isVisible());
}

// What EditDate shows reads back as the same date through "Zapisz", in both
// languages and with the signs on and off.
TEST_F(FormDataInsertTest, EditDateShowsTheDateAndZapiszGivesItBack)
{
    // Covers empty, unknown, whole and partial dates, the different kind characters and ranges.
    // "#100000012" is the bare year 12, which must come back as 12 and not as a year of some later
    // century.
    const char* dates[] = {
        "",
        "#NN#",
        "#112051900",
        "#100051900",
        "#100001900",
        "#212051900",
        "#300001900",
        "#412051900",
        "#512051900",
        "#712051900",
        "#812051900",
        "#912051900",
        "#A12051900",
        "#400002006#00002007",
        "#800002006#00002009",
        "#001051900#02061910",
        "#100000012",
    };
    struct Mode
    {
        const char* language;
        bool signs;
    };
    const Mode modes[] = {{"PL", false}, {"PL", true}, {"EN", false}, {"EN", true}};
    for (const Mode& mode : modes) {
        KVData::Language = QString::fromLatin1(mode.language);
        KVData::UseSigns = mode.signs;
        for (const char* text : dates) {
            const KVData date = stored(text);
            SCOPED_TRACE(std::string(mode.language) + (mode.signs ? " signs " : " words ") + text + " shown as " +
                         date.ToDisplayText().toStdString());
            window.Accepted = false;
            // Presets a result that is not taken from the list, so the comparison below depends on
            // what saving writes.
            window.ResultDate = stored("#11111111");
            // Pushed without a text, so the box keeps what EditDate() put there and saving has to
            // read that display text back.
            orma::MessageScript::push(orma::Button::Save);
            window.EditDate(date);
            EXPECT_EQ(window.Edit4->text(), date.ToDisplayText(false, false));
            EXPECT_TRUE(window.Accepted);
            EXPECT_EQ(window.ResultDate.ToStoredText(), date.ToStoredText());
            EXPECT_EQ(orma::MessageScript::records().last().detail, date.ToDisplayText(false, false));
        }
    }
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}

TEST_F(FormDataInsertTest, EditDateStartsUnacceptedAndKeepsTheOldResultAfterZamknij)
{
    // An answer with a text stands for typing it before pressing the button, so 1900 is saved
    // although an empty date was passed in.
    orma::MessageScript::push(orma::Button::Save, QStringLiteral("1900"));
    window.EditDate(KVData());
    ASSERT_TRUE(window.Accepted);
    EXPECT_EQ(window.ResultDate.ToStoredText(), QStringLiteral("#100001900"));

    // A valid date typed, then "Zamknij": not accepted, result untouched.
    orma::MessageScript::push(orma::Button::Cancel, QStringLiteral("1950"));
    // Three dates are in play: 1900 from the first call, 12-05-1900 passed in and 1950 typed. Only
    // the first may remain in ResultDate, and the true Accepted of that call must be gone.
    window.EditDate(stored("#112051900"));
    EXPECT_FALSE(window.Accepted);
    EXPECT_EQ(window.ResultDate.ToStoredText(), QStringLiteral("#100001900"));

    // An invalid date confirmed: the message, no acceptance.
    orma::MessageScript::push(orma::Button::Save, QStringLiteral("31-02-1900"));
    window.EditDate(KVData());
    EXPECT_FALSE(window.Accepted);
    EXPECT_EQ(orma::MessageScript::texts().last(), BadDateMessage);
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}
