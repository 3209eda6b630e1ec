// To-do items in the database file.

#include "DataFileTestSupport.h"

#include "foundation/Clock.h"

using namespace orma::test;

namespace {

// Keeps the test bodies down to the part below the root; the text is inserted as it is.
QString kvFile(const QString& body)
{
    return QStringLiteral("<BazaKVKorvex ID=\"100\" Wersja=\"2\">") + body + QStringLiteral("</BazaKVKorvex>");
}

// The numbers go through arg(), the texts are appended afterwards, so a percent sign in a text is
// not taken for a placeholder.
QStringList describeTasks(const KVBaza& b)
{
    QStringList out;
    for (const auto& t : b.Zadania)
        out << QStringLiteral("task %1 %2 %3 %4 %5 ")
                       .arg(t->ID)
                       .arg(t->DotyczyID)
                       .arg(t->DotyczyTyp)
                       .arg(t->Priorytet)
                       .arg(t->Status) +
                   QStringList{t->Temat, t->Uwagi, t->Data}.join(QLatin1Char('|'));
    return out;
}

} // namespace

class DataFileZadania : public DataFileTest
{
};

TEST_F(DataFileZadania, SaveAndLoadGiveBackEveryTask)
{
    KVTodoItem t;
    t.ID = 901;
    t.DotyczyID = 5;
    t.DotyczyTyp = KVTodoItem::DotyczyOsoba;
    t.Temat = sampleText(QStringLiteral("Temat"));
    // Contains a CR LF and angle brackets, which survive an XML attribute only when they are
    // escaped.
    t.Uwagi = QStringLiteral("pierwszy wiersz\r\ndrugi <wiersz>");
    t.Priorytet = KVTodoItem::PriorytetWysoki;
    t.Status = KVTodoItem::StatusOczekujace;
    t.Data = QStringLiteral("01-02-2003");
    AppendTodoItem(baza, t);
    KVTodoItem pusty; // empty texts are written too
    pusty.ID = 902;
    // An empty date must come back empty. Only a missing "Data" is filled with the current day, as
    // the next test shows.
    pusty.Data = QString();
    AppendTodoItem(baza, pusty);
    const QStringList before = describeTasks(baza);

    const QString a = path(QStringLiteral("a.kv"));
    const QString b = path(QStringLiteral("b.kv"));
    const QString c = path(QStringLiteral("c.kv"));
    ASSERT_TRUE(save(a));
    // Fixes the order of the attributes as well as the values of a new item: no subject (-1),
    // priority 1, status 0.
    EXPECT_TRUE(QString::fromUtf8(readBytes(a))
                    .contains(QStringLiteral("<ToDoItem ID=\"902\" DotyczyID=\"-1\" DotyczyTyp=\"0\" Temat=\"\" "
                                             "Uwagi=\"\" Priorytet=\"1\" Status=\"0\" Data=\"\"/>")));
    ASSERT_TRUE(load(a));
    EXPECT_EQ(describeTasks(baza), before);
    ASSERT_TRUE(save(b));
    ASSERT_TRUE(load(b));
    ASSERT_TRUE(save(c));
    EXPECT_EQ(QString::fromUtf8(readBytes(c)), QString::fromUtf8(readBytes(b)));
}

TEST_F(DataFileZadania, OlderAndHandEditedItems)
{
    // Items without "Data" get the current day, so the clock is held at 4 March 2026 and the
    // expected text is 04-03-2026.
    Clock::SetFixedNow(QDateTime(QDate(2026, 3, 4), QTime(12, 0)));
    struct Case
    {
        const char* attributes;
        const char* uwagi;
        int priorytet;
        const char* data;
    };
    const Case cases[] = {
        {"Uwagi=\"a&#10;b&#10;c\" Data=\"05-06-2007\"", "a\r\nb\r\nc", 1, "05-06-2007"},
        {"Uwagi=\"a&#13;&#10;b&#10;c\" Priorytet=\"2\"", "a\r\nb\nc", 2, "04-03-2026"},
        {"", "", 1, "04-03-2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // The first item has no id and is dropped, which leaves a count of 1.
        const QString body = QStringLiteral("<ToDo><ToDoItem Temat=\"bez id\"/><ToDoItem ID=\"7\" %1/></ToDo>")
                                 .arg(QLatin1String(c.attributes));
        ASSERT_TRUE(load(file(QStringLiteral("t.kv"), kvFile(body))));
        ASSERT_EQ(baza.Zadania.Count(), 1);
        const KVTodoItem& t = *baza.Zadania.At(0);
        EXPECT_EQ(t.ID, 7);
        EXPECT_EQ(t.Uwagi, QString::fromUtf8(c.uwagi));
        EXPECT_EQ(t.Priorytet, c.priorytet);
        EXPECT_EQ(t.Data, QString::fromUtf8(c.data));
    }
    // The fixed time is shared state and would otherwise reach the tests that run later.
    Clock::UseSystemClock();
    QString blad;
    // The items above load without any "Status". An empty one is different: it is not a number and
    // fails the whole load.
    EXPECT_FALSE(load(
        file(QStringLiteral("t.kv"), kvFile(QStringLiteral("<ToDo><ToDoItem ID=\"7\" Status=\"\"/></ToDo>"))), &blad));
}
