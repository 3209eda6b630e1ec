// The quick searches with threads lent (ListSortThreads): the texts made in
// parts and the rows matched in parts give exactly what one thread gives,
// row for row, on a generated database of a few thousand records.

#include "ModelTestSupport.h"

#include <QSet>

#include "model/ListSort.h"
#include "model/SearchTexts.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/UnitBuffer.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace orma::test;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// A runner on four threads of its own, taking the parts in turn, as the data
// module's does; it counts the calls that had several parts.
class ThreadedRunner
{
public:
    ThreadedRunner()
        : m_runner([this](size_t parts, const std::function<void(size_t)>& work) { run(parts, work); })
    {
    }
    const ListSortRunner& Runner() const { return m_runner; }
    int CallsInParts() const { return m_callsInParts; }

private:
    void run(size_t parts, const std::function<void(size_t)>& work)
    {
        if (parts > 1)
            ++m_callsInParts;
        std::atomic<size_t> next{0};
        std::exception_ptr failure;
        std::mutex lock;
        const auto take = [&] {
            for (size_t part = next++; part < parts; part = next++) {
                try {
                    work(part);
                } catch (...) {
                    const std::lock_guard guard(lock);
                    if (!failure)
                        failure = std::current_exception();
                }
            }
        };
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back(take);
        for (std::thread& t : threads)
            t.join();
        if (failure)
            std::rethrow_exception(failure);
    }

    std::atomic<int> m_callsInParts{0};
    ListSortRunner m_runner;
};

QString storedDate(std::mt19937& rng, int from, int to)
{
    const int year = from + static_cast<int>(rng() % static_cast<unsigned>(to - from + 1));
    const int day = 1 + static_cast<int>(rng() % 28);
    const int month = 1 + static_cast<int>(rng() % 12);
    switch (rng() % 8) {
    case 0:
        return QString();
    case 1: // about the year
        return QStringLiteral("#70000%1").arg(year, 4, 10, QLatin1Char('0'));
    case 2: // before, after: "<" and ">" while a search makes its texts
    case 3:
        return QStringLiteral("#%1%2%3%4")
            .arg(rng() % 2 ? 2 : 3)
            .arg(day, 2, 10, QLatin1Char('0'))
            .arg(month, 2, 10, QLatin1Char('0'))
            .arg(year, 4, 10, QLatin1Char('0'));
    default:
        return QStringLiteral("#1%1%2%3")
            .arg(day, 2, 10, QLatin1Char('0'))
            .arg(month, 2, 10, QLatin1Char('0'))
            .arg(year, 4, 10, QLatin1Char('0'));
    }
}

} // namespace

// 3,000 persons, 1,200 unions (some with a spouse missing), 20 sources with
// 2,500 citations: names with Polish letters, dates of every kind, the
// deceased, hidden persons, godparents and spouses.
class SearchPartsTest : public ModelTest
{
protected:
    static constexpr int Osoby = 3000;
    static constexpr int Zwiazki = 1200;

    void SetUp() override
    {
        ModelTest::SetUp();
        std::mt19937 rng(2024);
        const char* imiona[] = {"Jan", "Anna", "Zofia", "Józef", "Łucja", "Stanisław", "Ewa", ""};
        const char* nazwiska[] = {"Kowalski", "Nowak", "Wiśniewska",        "Łącka", "Kowalczyk", "Żak",
                                  "Lis",      "",      "Nowak-Jeziorańska", " ",     "de Łoś"};
        const char* dopiski[] = {"", "", "", "  ", "\t", "jr. ", " II", "z d/o", "kawaler", "x\ny"};
        for (int i = 1; i <= Osoby; ++i) {
            osoba(i, [&](TDaneOsoby& o) {
                o.Plec = i % 2;
                o.ImiePierwsze = u(imiona[rng() % 8]);
                if (rng() % 3 == 0)
                    o.ImieDrugie = u(imiona[rng() % 8]);
                o.Nazwisko = u(nazwiska[rng() % 11]);
                if (rng() % 4 == 0)
                    o.Rodowe = u(nazwiska[rng() % 11]);
                if (rng() % 10 == 0)
                    o.SetRareText(TDaneOsoby::PoleIdentyfikator, QString::number(5000 + i));
                if (rng() % 15 == 0)
                    o.SetRareText(TDaneOsoby::PoleTytul, u("dr"));
                o.SetRareText(TDaneOsoby::PoleSufiks, u(dopiski[rng() % 10]));
                o.SetRareText(TDaneOsoby::PoleObecnystatus, u(dopiski[rng() % 10]));
                if (rng() % 4 == 0)
                    o.ImieDrugie = u(dopiski[rng() % 10]);
                o.Dataur.FromStoredText(storedDate(rng, 1800, 2030));
                if (rng() % 5 == 0)
                    o.DataChrztu.FromStoredText(storedDate(rng, 1800, 2020));
                o.Miejsceur = u("Miejscowość %1").arg(i % 40);
                if (rng() % 2 == 0) {
                    o.Zmarla = true;
                    o.Datazg.FromStoredText(storedDate(rng, 1850, 2030));
                    o.Miejscezg = u("Gród %1").arg(i % 30);
                    if (rng() % 3 == 0)
                        o.Datapoc.FromStoredText(storedDate(rng, 1850, 2023));
                    if (rng() % 3 == 0) {
                        o.Datapog.FromStoredText(storedDate(rng, 1850, 2023));
                        o.SetRareText(TDaneOsoby::PoleMiejscepochowku,
                                      u("Cmentarz w Ząbkach-Dolnych / kw. %1").arg(i % 9));
                    }
                }
                if (rng() % 12 == 0)
                    o.Publikacja = u("+");
                if (rng() % 40 == 0)
                    o.Dataur.FromStoredText(u("#NN#"));
                if (rng() % 6 == 0)
                    o.IdMatkaCh = 1 + static_cast<int>(rng() % Osoby);
                else if (rng() % 6 == 0)
                    o.SetRareText(TDaneOsoby::PoleMatkaCh, u("Maria Ślusarz"));
                if (rng() % 5 == 0)
                    o.SetRareText(TDaneOsoby::PoleNick, u("Nick %1").arg(i % 13));
            });
        }
        for (int i = 0; i < Zwiazki; ++i) {
            const int maz = rng() % 20 == 0 ? -1 : 1 + 2 * static_cast<int>(rng() % (Osoby / 2));
            const int zona = rng() % 20 == 0 ? -1 : 2 + 2 * static_cast<int>(rng() % (Osoby / 2));
            zwiazek(10001 + i, maz, zona, [&](TRodzina& z) {
                z.Ceremonia1.DataCeremonii.FromStoredText(storedDate(rng, 1850, 2020));
                z.Ceremonia1.MiejsceCeremonii = u("Parafia %1").arg(i % 25);
                if (rng() % 4 == 0) {
                    z.END = 1;
                    z.END_D.FromStoredText(storedDate(rng, 1870, 2020));
                }
            });
        }
        for (int i = 0; i < 20; ++i) {
            auto* z = new TZrodlo;
            z->ID = 20001 + i;
            z->Nazwa = u("Księgi parafii %1").arg(i);
            baza.AddZrodlo(z);
        }
        for (int i = 0; i < 2500; ++i) {
            auto* c = new TZrodloOdwolanie;
            c->ID = 30001 + i;
            c->IdZrodla = 20001 + static_cast<int>(rng() % 20);
            c->Strona = u("k. %1").arg(rng() % 300);
            c->NumerAktu = u("%1/%2").arg(rng() % 200).arg(1850 + rng() % 150);
            baza.AddOdwolanie(c);
            baza.FindZrodlo(c->IdZrodla)->Odwolania.append(c->ID);
        }
    }

    // What a search leaves visible: persons, unions, sources and citations.
    struct Visible
    {
        QSet<int> osoby;
        QSet<int> zwiazki;
        QSet<int> zrodla;
        QSet<int> odwolania;
        bool operator==(const Visible&) const = default;
    };
    // Every flag of the list the other way.
    void flipFlags(bool osoby, bool zwiazki, bool zrodla)
    {
        for (const auto& o : baza.Osoby)
            o->Widoczna = o->Widoczna != osoby;
        for (const auto& z : baza.Zwiazki)
            z->Widoczny = z->Widoczny != zwiazki;
        for (const auto& z : baza.Zrodla)
            z->Widoczne = z->Widoczne != zrodla;
        for (const auto& o : baza.Odwolania)
            o->Widoczne = o->Widoczne != zrodla;
    }
    Visible visible() const
    {
        return {visibleIds(baza.Osoby, &TDaneOsoby::Widoczna, &TDaneOsoby::Id),
                visibleIds(baza.Zwiazki, &TRodzina::Widoczny, &TRodzina::ID),
                visibleIds(baza.Zrodla, &TZrodlo::Widoczne, &TZrodlo::ID),
                visibleIds(baza.Odwolania, &TZrodloOdwolanie::Widoczne, &TZrodloOdwolanie::ID)};
    }
};

// Every search, first on one thread, then after a change with a runner
// installed (texts made anew in parts), then again with the texts kept: the
// same records visible each time. The godparent (302, 303), spouse name
// (460) and age (8) fields make their texts on one thread even with a
// runner; their rows are still matched in parts.
TEST_F(SearchPartsTest, PartsGiveTheRowsOfOneThread)
{
    enum List {
        Persons,
        Unions,
        Citations,
    };
    struct Search
    {
        const char* name;
        List list;
        std::function<void(KVBaza&)> run;
    };
    const Search searches[] = {
        {"persons words", Persons, [](KVBaza& b) { b.FilterOsoby(true, 10000, u("jan n.kow"), true, false); }},
        {"persons words signs", Persons,
         [](KVBaza& b) { b.FilterOsoby(true, 10000, u("-i.anna r.łąc"), true, false); }},
        {"persons words contain", Persons, [](KVBaza& b) { b.FilterOsoby(true, 10000, u("ska <"), true, true); }},
        {"persons surname", Persons, [](KVBaza& b) { b.FilterOsoby(false, 2, u("*ski"), true, false); }},
        // The words narrowing what a pattern left, as the persons' tab searches.
        {"persons pattern then words", Persons,
         [](KVBaza& b) {
             b.FilterOsoby(false, 500, u("*miejscowość 1*"), true, false);
             b.FilterOsoby(true, 10000, u("-n.nowak"), false, false);
         }},
        {"persons birth date", Persons, [](KVBaza& b) { b.FilterOsoby(false, 7, u("*-18??"), true, false); }},
        {"persons age", Persons, [](KVBaza& b) { b.FilterOsoby(false, 8, u(">=60"), true, false); }},
        {"persons godmother", Persons, [](KVBaza& b) { b.FilterOsoby(false, 302, u("*an*"), true, false); }},
        {"persons spouse", Persons, [](KVBaza& b) { b.FilterOsoby(false, 460, u("*kow*"), true, false); }},
        {"persons description", Persons, [](KVBaza& b) { b.FilterOsoby(false, 420, u("*ż*"), true, false); }},
        {"persons birth", Persons, [](KVBaza& b) { b.FilterOsoby(false, 500, u("*miejscowość 1*"), true, false); }},
        {"unions words", Unions, [](KVBaza& b) { b.FilterZwiazki(true, 10000, u("kow anna"), true, false); }},
        {"unions words without", Unions, [](KVBaza& b) { b.FilterZwiazki(true, 10000, u("-n.nowak"), true, false); }},
        {"unions husband", Unions, [](KVBaza& b) { b.FilterZwiazki(false, 1, u("*Jan*"), true, false); }},
        {"unions pattern then words", Unions,
         [](KVBaza& b) {
             b.FilterZwiazki(false, 41, u("*19*"), true, false);
             b.FilterZwiazki(true, 10000, u("ska"), false, true);
         }},
        {"unions end", Unions, [](KVBaza& b) { b.FilterZwiazki(false, 41, u("*19*"), true, false); }},
        {"unions wife surname", Unions, [](KVBaza& b) { b.FilterZwiazki(false, 161, u("n*"), true, false); }},
        {"citation page", Citations, [](KVBaza& b) { b.FilterZrodla(TZrodloOdwolanie::PoleStrona, u("k. 1*"), true); }},
        {"citation act", Citations,
         [](KVBaza& b) { b.FilterZrodla(TZrodloOdwolanie::PoleNumerAktu, u("*/18*"), true); }},
    };
    ThreadedRunner runner;
    for (const Search& s : searches) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(CurrentListSortRunner(), nullptr);
        baza.NoteDataChanged(); // not the texts the last search made in parts
        s.run(baza);
        const Visible alone = visible();
        baza.NoteDataChanged();
        const int before = runner.CallsInParts();
        {
            const ListSortThreads threads(runner.Runner());
            // The list's flags the other way first: a row the search missed shows.
            const auto flip = [&] { flipFlags(s.list == Persons, s.list == Unions, s.list == Citations); };
            flip();
            s.run(baza);
            EXPECT_EQ(visible(), alone);
            flip();
            s.run(baza); // the texts kept
            EXPECT_EQ(visible(), alone);
        }
        EXPECT_GT(runner.CallsInParts(), before);
        // A search that keeps all or nothing would prove little.
        const QSet<int>& shown = s.list == Persons ? alone.osoby : (s.list == Unions ? alone.zwiazki : alone.odwolania);
        const int all = s.list == Persons ? Osoby : (s.list == Unions ? Zwiazki : baza.Odwolania.Count());
        EXPECT_GT(shown.size(), all / 100);
        EXPECT_LT(shown.size(), all - all / 100);
    }
}

// A list's search texts appended straight into the buffers are the fields'
// texts, for every person and union of the fixture (restricted persons,
// blank and multi-line parts, missing spouses) and the fields whose texts
// are written in (10000) or copied in; the person's hidden-name mark is
// left as the text's making leaves it.
TEST_F(SearchPartsTest, AppendedSearchTextsAreTheFieldTexts)
{
    for (const auto& o : baza.Osoby) {
        for (int field : {10000, 2, 8, 420, 302}) {
            for (const bool markBefore : {false, true}) {
                o->UkrytaWOpisie = markBefore;
                const QString expected = TDaneOsoby::GetFieldText(o.get(), field, true, false);
                const bool mark = o->UkrytaWOpisie;
                o->UkrytaWOpisie = markBefore;
                UnitBuffer out;
                out.Put(u("ab"));
                o->AppendSearchText(field, out);
                ASSERT_EQ(out.View(), QString(u("ab") + expected)) << o->Id << " " << field;
                ASSERT_EQ(o->UkrytaWOpisie, mark) << o->Id << " " << field;
            }
        }
    }
    for (const auto& z : baza.Zwiazki) {
        for (int field : {10000, 1, 2, 161}) {
            UnitBuffer out;
            z->AppendSearchText(field, out);
            ASSERT_EQ(out.View(), z->GetFieldText(field, true)) << z->ID << " " << field;
        }
    }
}

// Every length of text put after every length already there, across the
// buffer's growth: the units copied in pieces of a fixed width are the text.
TEST(UnitBufferTest, PutsEveryLengthAfterEveryStart)
{
    QString all;
    for (int i = 0; i < 40; ++i)
        all += QChar(u'A' + i);
    for (int before = 0; before < 10; ++before) {
        UnitBuffer buffer;
        QString expected;
        for (int n = 0; n < 40; ++n) {
            buffer.Truncate(before);
            expected.truncate(before);
            while (buffer.Size() < before) {
                buffer.Put(u'.');
                expected += QLatin1Char('.');
            }
            buffer.Put(QStringView(all).first(n));
            buffer.Put(QLatin1String("l1"));
            expected += all.first(n) + QLatin1String("l1");
            ASSERT_EQ(buffer.View(), expected) << before << " " << n;
        }
        const UnitBuffer copy = buffer;
        EXPECT_EQ(copy.View(), buffer.View());
    }
}

// The texts made in parts are those made in one run, row for row, record for
// record, the empty ones too; a part's failure leaves no texts.
TEST(PreparedTextsTest, PartsJoinInRowOrder)
{
    std::mt19937 rng(7);
    std::vector<QString> source;
    std::vector<int> records(5000);
    for (int r = 0; r < 5000; ++r) {
        QString t;
        for (int n = static_cast<int>(rng() % 12); n > 0; --n)
            t += QChar(u"aBcŁżÓ #"[rng() % 8]);
        source.push_back(t);
    }
    SearchKey key;
    key.fieldId = 1;
    const auto recordOf = [&records](int r) -> void* { return &records[static_cast<size_t>(r)]; };
    const auto textOf = [&source](int r) { return source[static_cast<size_t>(r)]; };

    PreparedTexts alone;
    alone.Make(key, 5000, true, nullptr, recordOf, textOf);
    ThreadedRunner runner;
    PreparedTexts inParts;
    inParts.Make(key, 5000, true, &runner.Runner(), recordOf, textOf);
    EXPECT_GT(runner.CallsInParts(), 0);
    ASSERT_TRUE(inParts.Holds(key));
    ASSERT_EQ(inParts.Count(), 5000);
    for (int r = 0; r < 5000; ++r) {
        ASSERT_EQ(inParts.Record(r), &records[static_cast<size_t>(r)]) << r;
        ASSERT_EQ(inParts.Text(r), alone.Text(r)) << r;
        ASSERT_EQ(inParts.Text(r), FoldForSearch(source[static_cast<size_t>(r)])) << r;
    }

    // Matched part by part as the searches do, the rows of every pattern kind.
    for (const char* p : {"*łż*", "a*", "*b", "*c#*", "?b*", "", "*", "ab?", "*a*ó*"}) {
        const FoldedPattern pattern(u(p));
        const std::vector<char> whole = pattern.MatchRows(alone);
        std::vector<char> parts(whole.size(), 2);
        for (int from = 0; from < 5000; from += 777)
            pattern.MatchRows(inParts, from, std::min(5000, from + 777), parts);
        EXPECT_EQ(parts, whole) << p;
    }

    // Appended straight into the parts' buffers: the same texts.
    PreparedTexts appended;
    appended.Make(key, 5000, true, &runner.Runner(), recordOf,
                  [&source](int r, UnitBuffer& out) { out.Put(source[static_cast<size_t>(r)]); });
    for (int r = 0; r < 5000; ++r)
        ASSERT_EQ(appended.Text(r), alone.Text(r)) << r;

    // A text that cannot be made: the failure comes out, no texts are kept.
    SearchKey other = key;
    other.fieldId = 2;
    EXPECT_THROW(inParts.Make(other, 5000, true, &runner.Runner(), recordOf,
                              [&source](int r) {
                                  if (r == 4321)
                                      throw std::runtime_error("no text");
                                  return source[static_cast<size_t>(r)];
                              }),
                 std::runtime_error);
    EXPECT_FALSE(inParts.Holds(other));
    EXPECT_FALSE(inParts.Holds(key));

    // Made again over what the last texts left, in fewer parts and then in
    // one: no text of the last time shows through.
    for (const ListSortRunner* again : {&runner.Runner(), static_cast<const ListSortRunner*>(nullptr)}) {
        inParts.Make(key, 1300, false, again, recordOf,
                     [&source](int r) -> QString { return source[static_cast<size_t>(r)] + QString::number(r); });
        ASSERT_EQ(inParts.Count(), 1300);
        for (int r = 0; r < 1300; ++r)
            ASSERT_EQ(inParts.Text(r), QString(source[static_cast<size_t>(r)] + QString::number(r))) << r;
        std::vector<char> rows(1300, 2);
        FoldedPattern(u("*7*")).MatchRows(inParts, 0, 1300, rows);
        for (int r = 0; r < 1300; ++r)
            ASSERT_EQ(rows[static_cast<size_t>(r)], inParts.Text(r).contains(u'7') ? 1 : 0) << r;
    }
}
