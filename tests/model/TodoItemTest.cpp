// To-do items: construction, texts, the operations on the database's task
// list, tasks of the older grid file, and the line ends of stored notes.

#include "ModelTestSupport.h"

#include "model/KVTodoItem.h"
#include "model/LineBreaks.h"

using namespace orma::test;

// Fixture for the to-do tests, working on the database `baza` that ModelTest supplies. Tests fill
// the task list through task() and read it back in list order through subjects(), so one
// comparison checks both content and order.
class TodoItemTest : public ModelTest
{
protected:
    // Appends a task with a fresh id and returns the database's own item, not the local one. It
    // draws on the id counter, so a test that expects exact ids sets `baza.ID` after calling it.
    KVTodoItem* task(const QString& temat)
    {
        KVTodoItem t;
        t.ID = baza.NextId();
        t.Temat = temat;
        return AppendTodoItem(baza, t);
    }

    QStringList subjects() const
    {
        QStringList s;
        for (const auto& t : baza.Zadania)
            s << t->Temat;
        return s;
    }
};

TEST_F(TodoItemTest, NewItem)
{
    const KVTodoItem t;
    EXPECT_EQ(t.ID, -1);
    EXPECT_EQ(t.DotyczyID, -1);
    EXPECT_EQ(t.DotyczyTyp, 0);
    EXPECT_TRUE(t.Temat.isEmpty());
    EXPECT_TRUE(t.Uwagi.isEmpty());
    // Priority 1 reads as "Normalny" and status 0 as "Nierozpoczęte"; zero is therefore not the
    // neutral value for both fields.
    EXPECT_EQ(t.Priorytet, 1);
    EXPECT_EQ(t.Status, 0);
    EXPECT_EQ(t.Data, QStringLiteral("15-06-2024")); // the pinned today
    EXPECT_FALSE(t.IsDone());
}

TEST_F(TodoItemTest, PriorityAndStatusTexts)
{
    // Valid priorities run from 0 to 2. Anything outside that range gives an empty text instead of
    // an error or a neighbouring text.
    const std::pair<int, const char*> priorities[] = {
        {0, "Wysoki"}, {1, "Normalny"}, {2, "Niski"}, {3, ""}, {-1, ""}, {10, ""}, // 10 must not read 1850
    };
    for (const auto& [value, text] : priorities) {
        KVTodoItem t;
        t.Priorytet = value;
        EXPECT_EQ(t.GetPriorytetText(), QString::fromUtf8(text)) << value;
    }
    const std::pair<int, const char*> statuses[] = {
        {0, "Nierozpoczęte"}, {1, "W trakcie"}, {2, "Wykonane"}, {3, "Oczekujące"}, {4, "Odroczone"}, {5, ""}, {-1, ""},
    };
    for (const auto& [value, text] : statuses) {
        KVTodoItem t;
        t.Status = value;
        EXPECT_EQ(t.GetStatusText(), QString::fromUtf8(text)) << value;
        // Status 2 alone counts as done: a postponed task (4) is still open, and so is one with an
        // unknown status such as 5.
        EXPECT_EQ(t.IsDone(), value == 2);
    }
}

TEST_F(TodoItemTest, ConcernedRecordText)
{
    // Selects the description type before any name is read, so the expected strings do not depend
    // on what the program-wide object held before.
    OpisOsobyRaportu.InitByType(1);
    osoba(10001, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Jan");
        o.Nazwisko = QStringLiteral("Nowak");
    });
    osoba(10002, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Anna");
        o.Nazwisko = QStringLiteral("Nowak");
    });
    zwiazek(10010, 10001, 10002);
    zwiazek(10011, 10001, -1);
    // An id of -1 leaves that side of the union empty, and "N.N" takes its place in the text. The
    // order of the two sides is kept, so here "N.N" comes first.
    zwiazek(10012, -1, 10002);
    struct Case
    {
        int typ;
        int id;
        const char* expected;
    };
    // The kind decides where the id is looked up: 1 among persons, 2 among unions. Id 10001 with
    // kind 1 gives "Jan Nowak", but with kind 2 it gives an empty text, although a person has that
    // id.
    const Case cases[] = {
        {1, 10001, "Jan Nowak"},
        {2, 10010, "Jan Nowak Anna Nowak"},
        {2, 10011, "Jan Nowak N.N"},
        {2, 10012, "N.N Anna Nowak"},
        {0, 10001, ""}, // concerns nothing, whatever the id
        {1, 10099, ""}, // the person is gone
        {2, 10001, ""}, // no union of that id
        {1, 10010, ""}, // a union's id taken as a person
        {3, 10001, ""}, // no such kind
    };
    for (const Case& c : cases) {
        KVTodoItem t;
        t.DotyczyTyp = c.typ;
        t.DotyczyID = c.id;
        EXPECT_EQ(t.GetDotyczyText(), QString::fromUtf8(c.expected)) << c.typ << " " << c.id;
    }
}

TEST_F(TodoItemTest, NewSubjects)
{
    struct Case
    {
        QStringList existing;
        const char* expected;
    };
    // The lowest free number wins, not the highest plus one: with #1 and #3 taken the answer is
    // #2. Letter case is ignored, so "nowe ZADANIE #2" blocks number 2.
    const Case cases[] = {
        {{}, "Nowe zadanie #1"},
        {{"Nowe zadanie #1", "nowe ZADANIE #2"}, "Nowe zadanie #3"},
        {{"Nowe zadanie #2"}, "Nowe zadanie #1"},
        {{"Nowe zadanie #1", "Nowe zadanie #3"}, "Nowe zadanie #2"},
        {{"Nowe zadanie #1 "}, "Nowe zadanie #1"}, // only the whole subject counts
    };
    for (const Case& c : cases) {
        // The cases share one database, so tasks left from the previous case would occupy numbers
        // in this one.
        baza.Zadania.Clear();
        for (const QString& s : c.existing)
            task(s);
        EXPECT_EQ(NowyTematZadania(baza), QString::fromUtf8(c.expected)) << c.existing.join(u'|').toStdString();
    }
}

TEST_F(TodoItemTest, AddingATask)
{
    task(QStringLiteral("Nowe zadanie #1"));
    // Set after task() has taken its own id, so the next id handed out is 20001.
    baza.ID = 20000;
    // Cleared after the setup, so the IsModified check below can be met only by AddNewTodoItem.
    baza.SetModified(false);

    KVTodoItem* all = AddNewTodoItem(baza, 0, -1);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->ID, 20001);
    EXPECT_EQ(all->Temat, QStringLiteral("Nowe zadanie #2"));
    EXPECT_EQ(all->DotyczyTyp, 0);
    EXPECT_EQ(all->DotyczyID, -1);
    EXPECT_EQ(all->Priorytet, 1);
    EXPECT_EQ(all->Data, QStringLiteral("15-06-2024"));
    EXPECT_TRUE(baza.IsModified());

    // A task list opened for a person adds tasks concerning that person.
    KVTodoItem* forPerson = AddNewTodoItem(baza, 1, 10001);
    EXPECT_EQ(forPerson->DotyczyTyp, 1);
    EXPECT_EQ(forPerson->DotyczyID, 10001);
    EXPECT_EQ(forPerson->ID, 20002);
    EXPECT_EQ(subjects(), (QStringList{"Nowe zadanie #1", "Nowe zadanie #2", "Nowe zadanie #3"}));
    // Items are the database's own: a change through the pointer is a change of the database.
    forPerson->Status = 2;
    // Index 2 is the third task: the one from the setup, then `all`, then `forPerson`.
    EXPECT_TRUE(baza.Zadania.At(2)->IsDone());
}

TEST_F(TodoItemTest, AppendingDoesNotMarkTheDatabase)
{
    baza.SetModified(false);
    KVTodoItem t;
    t.ID = 12;
    t.Temat = QStringLiteral("z pliku");
    // The list receives a copy, so the later change to `t` must not reach it. Setting the modified
    // flag is left to the caller, in contrast to AddNewTodoItem.
    KVTodoItem* copy = AppendTodoItem(baza, t);
    t.Temat = QStringLiteral("zmieniony");
    EXPECT_EQ(copy->Temat, QStringLiteral("z pliku"));
    EXPECT_EQ(baza.Zadania.Count(), 1);
    EXPECT_FALSE(baza.IsModified());
}

TEST_F(TodoItemTest, DeletingATask)
{
    for (const char* s : {"a", "b", "c"})
        task(QString::fromLatin1(s));
    baza.SetModified(false);
    // With three tasks the valid indexes are 0 to 2. A refused index returns false and must leave
    // the modified flag alone.
    EXPECT_FALSE(DeleteTodoItemAt(baza, 3));
    EXPECT_FALSE(DeleteTodoItemAt(baza, -1));
    EXPECT_FALSE(baza.IsModified());
    EXPECT_TRUE(DeleteTodoItemAt(baza, 1));
    EXPECT_EQ(subjects(), (QStringList{"a", "c"}));
    EXPECT_TRUE(baza.IsModified());
    // The list closes up after a deletion: once "b" is gone, index 0 is "a" and "c" has moved from
    // 2 to 1.
    EXPECT_TRUE(DeleteTodoItemAt(baza, 0));
    EXPECT_EQ(subjects(), QStringList{"c"});
}

TEST_F(TodoItemTest, LegacyTexts)
{
    // Unknown texts become status 0. "Oczekuje" is among them, so no text in this table leads to
    // status 3.
    const std::pair<const char*, int> statuses[] = {
        {"Nie zaczęty", 0}, {"W trakcie", 1}, {"Wykonany", 2}, {"Odłożony", 4},
        {"Oczekuje", 0},    {"", 0},          {"wykonany", 0}, // the tests are case-sensitive
    };
    for (const auto& [text, expected] : statuses)
        EXPECT_EQ(LegacyTodoStatus(QString::fromUtf8(text)), expected) << text;
    // Unknown priorities fall back to 1, the new item's value, rather than to 0, which would make
    // them urgent.
    const std::pair<const char*, int> priorities[] = {
        {"Wysoki", 0}, {"Normalny", 1}, {"Niski", 2}, {"wysoki", 1}, {"Pilny", 1}, {"", 1},
    };
    for (const auto& [text, expected] : priorities)
        EXPECT_EQ(LegacyTodoPriorytet(QString::fromUtf8(text)), expected) << text;
}

TEST_F(TodoItemTest, LegacyGridRows)
{
    task(QStringLiteral("istniejące"));
    baza.ID = 30000;
    baza.SetModified(false);
    // The first row holds headings and is skipped. Cell 1 is the subject, 2 the notes, 4 the
    // priority, 5 the status and 6 the date.
    const QList<QStringList> grid = {
        {"", "Temat", "Uwagi", "?", "Priorytet", "Status", "Data"},
        {"x", "Akt urodzenia", "Parafia Wola", "y", "Wysoki", "W trakcie", "01-02-2010"},
        {"x", "Spis 1921", "", "y", "Niski", "Odłożony", "03-04-2011"},
        {"x", "Krótki wiersz"}, // cells missing at the end
    };
    // The result counts the tasks added, not the rows: four rows with one heading row give 3. They
    // go behind the existing task, so they start at index 1.
    EXPECT_EQ(AppendLegacyTodoRows(baza, grid), 3);
    ASSERT_EQ(baza.Zadania.Count(), 4);
    const KVTodoItem* a = baza.Zadania.At(1);
    EXPECT_EQ(a->ID, 30001);
    EXPECT_EQ(a->Temat, QStringLiteral("Akt urodzenia"));
    EXPECT_EQ(a->Uwagi, QStringLiteral("Parafia Wola"));
    EXPECT_EQ(a->Priorytet, 0);
    EXPECT_EQ(a->Status, 1);
    EXPECT_EQ(a->Data, QStringLiteral("01-02-2010"));
    EXPECT_EQ(a->DotyczyTyp, 0);
    EXPECT_EQ(a->DotyczyID, -1);
    const KVTodoItem* b = baza.Zadania.At(2);
    EXPECT_EQ(b->ID, 30002);
    EXPECT_EQ(b->Priorytet, 2);
    EXPECT_EQ(b->Status, 4);
    const KVTodoItem* c = baza.Zadania.At(3);
    // Missing cells read as empty texts, which give priority 1 and status 0. The date becomes
    // empty too and does not keep the current day that a new item starts with.
    EXPECT_EQ(c->Priorytet, 1);
    EXPECT_EQ(c->Status, 0);
    EXPECT_TRUE(c->Data.isEmpty());
    // Taking over old rows is part of loading, so it leaves the flag clear although three tasks
    // and three ids were added.
    EXPECT_FALSE(baza.IsModified());

    // A grid with nothing below its headings, or with no rows at all, adds no task.
    EXPECT_EQ(AppendLegacyTodoRows(baza, {{"header only"}}), 0);
    EXPECT_EQ(AppendLegacyTodoRows(baza, {}), 0);
}

TEST(LineBreaksTest, CrLfOnlyWhenTheTextHasNone)
{
    // The conversion is all or nothing. "a\nb\nc" has no CR LF, so both line feeds are converted;
    // a single CR LF anywhere leaves the remaining bare line feeds untouched. A lone CR is neither
    // converted nor counted as a CR LF.
    const std::pair<const char*, const char*> cases[] = {
        {"a\nb\nc", "a\r\nb\r\nc"},
        {"a\r\nb\nc", "a\r\nb\nc"}, // one CR LF: the text is left as it is
        {"\n", "\r\n"},
        {"a\rb", "a\rb"},
        {"", ""},
        {"jedna linia", "jedna linia"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WithCrLfLineBreaks(QString::fromLatin1(in)), QString::fromLatin1(out));
}
