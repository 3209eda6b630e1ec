// The texts that describe a union: the wedding line, the end-of-union line,
// the labelled sections and the children's names, in Polish and English.

#include "ModelTestSupport.h"

#include "model/TMiejsce.h"

#include <functional>

using namespace orma::test;

namespace {

// Both signs stand in place of the Polish label in the sign layouts. A sign and its data are
// joined by one space, and a sign without data stands alone with no trailing space.
const QString Slub = QString(QChar(0x221E));
const QString Koniec = QString(QChar(0x00F8));

// Expected texts hold Polish letters, so they are decoded as UTF-8; a Latin-1 conversion would
// turn each such letter into two wrong characters.
QString u(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Husband 1 and wife 2, both living; union 100, a marriage with ceremony #1
// on 12-05-1970 in Kraków.
class UnionDescriptionTest : public ModelTest
{
protected:
    // The two settings are pinned because the expected texts depend on them: 0 makes ceremony #1
    // the wedding, and hiding drops lines that have no data to show. The spouses are made before
    // the union, so that ids 1 and 2 already name people when it is built.
    void SetUp() override
    {
        ModelTest::SetUp();
        UstawieniaGlobalne::UkryjDaneZwiazku = true;
        UstawieniaGlobalne::PokazOpisZwiazekSposob = 0;
        maz = osoba(1, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Jan");
            o.Plec = 1;
        });
        zona = osoba(2, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Anna");
            o.Plec = 0;
        });
        z = zwiazek(100, 1, 2, [](TRodzina& r) {
            r.TYPE_F = 1;
            r.Ceremonia1.DataCeremonii = typed(QStringLiteral("12-05-1970"));
            r.Ceremonia1.MiejsceCeremonii = QStringLiteral("Kraków");
        });
    }
    // EndLine and SectionOptions finish with the English texts loaded and do not switch back
    // themselves. Without this step the Polish expectations of a test run after them would meet
    // English labels.
    void TearDown() override
    {
        UsePolishTexts();
        ModelTest::TearDown();
    }

    // ASSERT_TRUE leaves only this helper when the load fails; the calling test is marked as
    // failed but carries on with its next lines.
    void english() { ASSERT_TRUE(LoadLanguageModule(QStringLiteral(ORMA_BIN_DIR "/ormadesk_en.txt"))); }

    // The tests change these records in place through the pointers. SetUp fills them anew for each
    // test, so a change does not reach the next one.
    TDaneOsoby* maz = nullptr;
    TDaneOsoby* zona = nullptr;
    TRodzina* z = nullptr;
};

TEST_F(UnionDescriptionTest, WeddingLine)
{
    struct Case
    {
        const char* what;
        std::function<void()> setup;
        // 0 puts a colon between label and data, 2 puts <BR> there and escapes the record's texts,
        // 4 replaces the label with the sign.
        int uklad;
        // 0 leaves the date out, 1 gives it in full, 2 gives the year only, and 3 gives the year
        // while a spouse lives but the full date once both have died: 12-05-1970 becomes 1970 for
        // a living couple.
        int trybDaty;
        bool zMiejscem;
        // Asks for the restriction to be respected: a union with DaneZa = 1 then gives an empty
        // text. With false the same union is described as usual.
        bool sprawdz;
        // Replaces the recorded place with the town of its entry in the place dictionary, or keeps
        // the recorded place when there is no such entry.
        bool jakoMiejscowosc;
        QString expected;
    };
    const auto none = [] {};
    const auto noData = [this] { z->Ceremonia1.Reset(1); };
    const auto deceased = [this] { maz->Zmarla = zona->Zmarla = true; };
    // The returned lambda runs long after this call has ended, so it holds typ by value.
    const auto type = [this](int typ) { return [this, typ] { z->TYPE_F = typ; }; };
    // Type 7 has no label, so the plain and HTML layouts give nothing even though the date and
    // place are there; the sign layout needs no label and still prints them.
    const Case cases[] = {
        {"plain", none, 0, 1, true, false, false, u("Małżeństwo: 12-05-1970 Kraków")},
        {"HTML", none, 2, 1, true, false, false, u("Małżeństwo<BR> 12-05-1970 Kraków")},
        {"sign", none, 4, 1, true, false, false, Slub + u(" 12-05-1970 Kraków")},
        {"no date", none, 0, 0, true, false, false, u("Małżeństwo: Kraków")},
        {"year", none, 0, 2, true, false, false, u("Małżeństwo: 1970 Kraków")},
        {"year while a spouse lives", none, 0, 3, true, false, false, u("Małżeństwo: 1970 Kraków")},
        {"full date when both died", deceased, 0, 3, true, false, false, u("Małżeństwo: 12-05-1970 Kraków")},
        {"without the place", none, 0, 1, false, false, false, u("Małżeństwo: 12-05-1970")},
        {"neither date nor place", none, 0, 0, false, false, false, u("Małżeństwo")},
        {"no wedding data", noData, 0, 1, true, false, false, u("Małżeństwo")},
        {"no wedding data, HTML", noData, 2, 1, true, false, false, u("Małżeństwo<BR>")},
        {"no wedding data, sign, hidden", noData, 4, 1, true, false, false, QString()},
        {"no wedding data, sign, shown",
         [this] {
             // Paired with the row above: the same empty ceremony gives no text while hiding is
             // on, and the bare sign once it is off.
             z->Ceremonia1.Reset(1);
             UstawieniaGlobalne::UkryjDaneZwiazku = false;
         },
         4, 1, true, false, false, Slub},
        {"undetermined union", type(0), 0, 1, true, false, false, u("Związek nieokreślony: 12-05-1970 Kraków")},
        {"cohabitation", type(2), 0, 0, true, false, false, u("Konkubinat: Kraków")},
        {"partnership", type(3), 0, 0, true, false, false, u("Związek partnerski: Kraków")},
        {"type 7 plain", type(7), 0, 1, true, false, false, QString()},
        {"type 7 HTML", type(7), 2, 1, true, false, false, QString()},
        {"type 7 sign", type(7), 4, 1, true, false, false, Slub + u(" 12-05-1970 Kraków")},
        {"restricted, checked", [this] { z->DaneZa = 1; }, 4, 1, true, true, false, QString()},
        {"restricted, not checked", [this] { z->DaneZa = 1; }, 0, 0, true, false, false, u("Małżeństwo: Kraków")},
        {"place as town",
         [this] {
             // The entry is found by Nazwa, which equals the ceremony's place; the text then shows
             // Miejscowosc, which is made different here so that the two can be told apart.
             auto* m = new TMiejsce;
             m->Nazwa = QStringLiteral("Kraków");
             m->Miejscowosc = QStringLiteral("Kraków-Podgórze");
             baza.Miejsca.Append(m);
         },
         0, 0, true, false, true, u("Małżeństwo: Kraków-Podgórze")},
        {"place as town without a dictionary entry", none, 0, 0, true, false, true, u("Małżeństwo: Kraków")},
        {"ceremony #2 by the setting",
         [this] {
             // Ceremony #2 gets a place but no date. The line reads "Małżeństwo: Tarnów", so the
             // date of ceremony #1 is not borrowed to fill the gap.
             UstawieniaGlobalne::PokazOpisZwiazekSposob = 1;
             z->Ceremonia2.MiejsceCeremonii = QStringLiteral("Tarnów");
         },
         0, 1, true, false, false, u("Małżeństwo: Tarnów")},
        {"record texts escaped in HTML", [this] { z->Ceremonia1.MiejsceCeremonii = QStringLiteral("<b>A & 'B'</b>"); },
         2, 0, true, false, false, u("Małżeństwo<BR> &lt;b&gt;A &amp; &#39;B&#39;&lt;/b&gt;")},
        {"record texts as they stand in plain text",
         [this] { z->Ceremonia1.MiejsceCeremonii = QStringLiteral("<b>A & B</b>"); }, 0, 0, true, false, false,
         u("Małżeństwo: <b>A & B</b>")},
    };
    for (const Case& c : cases) {
        // Some rows change the global settings in their setup. The snapshot lives for one pass, so
        // the HTML row after "ceremony #2 by the setting" finds ceremony #1 chosen again.
        SettingsSnapshot restore;
        // One union serves the whole table, so whatever a row may change is put back here, before
        // c.setup() applies the next change. A new row that touches another field needs its reset
        // added to this block.
        z->Ceremonia1.DataCeremonii = typed(QStringLiteral("12-05-1970"));
        z->Ceremonia1.MiejsceCeremonii = QStringLiteral("Kraków");
        z->Ceremonia2.Reset(2);
        z->TYPE_F = 1;
        z->DaneZa = 0;
        maz->Zmarla = zona->Zmarla = false;
        // An entry left by "place as town" would make the following row find Kraków-Podgórze
        // instead of falling back on Kraków.
        baza.Miejsca.Clear();
        c.setup();
        EXPECT_EQ(z->GetSlubText(c.uklad, c.trybDaty, c.zMiejscem, c.sprawdz, c.jakoMiejscowosc), c.expected) << c.what;
    }
}

TEST_F(UnionDescriptionTest, EndLine)
{
    struct Case
    {
        const char* what;
        // 1 is annulment, 2 divorce, 3 breakup, 4 and 5 a missing husband or wife. 0 means no
        // recorded end, yet the union still counts as ended when a spouse is dead. 7 is a kind
        // without a text.
        int end;           // END
        const char* data;  // END_D as typed
        const char* place; // END_P
        bool mazZmarly;
        bool ukryj; // UkryjDaneZwiazku
        // 0 sets the cause before the colon, 2 moves it behind <BR> and drops the colon, 3 prints
        // the sign and the data without naming the cause.
        int uklad;
        QString expected;
    };
    // A death with END = 0 names the cause but leaves out the recorded date and place. Those data
    // still count for hiding: in the last row 1990 and Gdańsk keep the line visible, while the
    // same death without them gives an empty text.
    const Case cases[] = {
        {"divorce", 2, "1980", "Gdańsk", false, true, 0, u("Związek zakończony /rozwód/: 1980 Gdańsk")},
        {"divorce, HTML", 2, "1980", "Gdańsk", false, true, 2, u("Związek zakończony<BR> /rozwód/ 1980 Gdańsk")},
        {"divorce, sign", 2, "1980", "Gdańsk", false, true, 3, Koniec + u(" 1980 Gdańsk")},
        {"annulment", 1, "", "Gdańsk", false, true, 0, u("Związek zakończony /unieważnienie/: Gdańsk")},
        {"breakup", 3, "1980", "", false, true, 0, u("Związek zakończony /zerwanie/: 1980")},
        {"husband missing", 4, "1980", "", false, true, 0, u("Związek zakończony /zaginięcie męża/: 1980")},
        {"wife missing", 5, "1980", "", false, true, 0, u("Związek zakończony /zaginięcie żony/: 1980")},
        {"divorce without data, hidden", 2, "", "", false, true, 0, QString()},
        {"divorce without data, sign, hidden", 2, "", "", false, true, 3, QString()},
        {"divorce without data, shown", 2, "", "", false, false, 0, u("Związek zakończony /rozwód/")},
        {"divorce without data, sign, shown", 2, "", "", false, false, 3, Koniec},
        {"end kind 7", 7, "1980", "", false, true, 0, QString()},
        {"end kind 7, sign", 7, "1980", "", false, true, 3, Koniec + u(" 1980")},
        {"living couple", 0, "", "", false, false, 0, QString()},
        {"living couple with a place", 0, "", "Gdańsk", false, true, 0, QString()},
        {"husband died", 0, "", "", true, false, 0, u("Związek zakończony /śmierć współmałżonka/")},
        {"husband died, HTML", 0, "", "", true, false, 2, u("Związek zakończony<BR> /śmierć współmałżonka/")},
        {"husband died, sign", 0, "", "", true, false, 3, QString()},
        {"husband died, no end data, hidden", 0, "", "", true, true, 0, QString()},
        {"husband died, the body is not added", 0, "1990", "Gdańsk", true, true, 0,
         u("Związek zakończony /śmierć współmałżonka/")},
    };
    for (const Case& c : cases) {
        // No snapshot is needed here, since each pass sets all five inputs itself. The last row
        // leaves hiding switched on for the checks below the loop.
        UstawieniaGlobalne::UkryjDaneZwiazku = c.ukryj;
        z->END = c.end;
        // An empty string in the table stands for no date at all, so it becomes a default KVData
        // and is not passed through typed().
        z->END_D = *c.data ? typed(u(c.data)) : KVData();
        z->END_P = u(c.place);
        maz->Zmarla = c.mazZmarly;
        EXPECT_EQ(z->GetZakonczenieText(c.uklad, 1, true, false, false), c.expected) << c.what;
    }

    // Date modes and the place switch apply as on the wedding line.
    z->END = 2;
    z->END_D = typed(QStringLiteral("03-04-1980"));
    z->END_P = QStringLiteral("Gdańsk");
    // The last row left the husband dead. With both spouses living, date mode 3 shortens
    // 03-04-1980 to 1980.
    maz->Zmarla = false;
    EXPECT_EQ(z->GetZakonczenieText(0, 3, false, false, false), u("Związek zakończony /rozwód/: 1980"));
    EXPECT_EQ(z->GetZakonczenieText(0, 0, true, false, false), u("Związek zakończony /rozwód/: Gdańsk"));
    // The ampersand comes from the record and is escaped in the HTML layout, whereas the <BR> of
    // the layout itself stays as markup.
    z->END_P = QStringLiteral("A&B");
    EXPECT_EQ(z->GetZakonczenieText(2, 0, true, false, false), u("Związek zakończony<BR> /rozwód/ A&amp;B"));
    z->DaneZa = 1;
    EXPECT_EQ(z->GetZakonczenieText(0, 1, true, true, false), QString());

    // The same record now gives English labels, so the label is taken from the current language at
    // the time of the call.
    english();
    z->DaneZa = 0;
    z->END_P = QStringLiteral("Gdańsk");
    EXPECT_EQ(z->GetZakonczenieText(0, 2, true, false, false), u("Union ended /divorce/: 1980 Gdańsk"));
    // Gdańsk and the 1980 date are still in the record. They keep the line from being hidden but
    // are not printed, as in the last row of the table.
    z->END = 0;
    maz->Zmarla = true;
    EXPECT_EQ(z->GetZakonczenieText(0, 2, true, false, false), u("Union ended /death of spouse/"));
}

TEST_F(UnionDescriptionTest, Sections)
{
    struct Case
    {
        const char* what;
        std::function<void(TRodzina&, TDaneOsoby& maz)> setup;
        // 0 and 1 are the ceremonies, 2 the engagement, 3 the end of the union, 4 and 5 the
        // surnames of husband and wife, 6 and 7 the attributes. From 110 on the numbers match the
        // field ids of the derived data.
        int sekcja;
        // 1 gives a plain line and 2 a table row. With 0 the returned text is empty, but the label
        // and value are still handed out.
        int uklad;
        QString expected;
        // In layout 1 the label carries its colon only if a value follows. In layout 2 it comes
        // without the colon, which the row adds itself. "untouched" means that an absent section
        // must not write to the caller's strings at all.
        QString label; // expected etykieta of a present section
        QString value;
    };
    const auto none = [](TRodzina&, TDaneOsoby&) {};
    const auto named = [](TRodzina& r, TDaneOsoby&) { r.Ceremonia1.NazwaCeremonii = u("Ślub cywilny"); };
    const auto divorce = [](TRodzina& r, TDaneOsoby&) {
        r.END = 2;
        r.END_D = typed(QStringLiteral("1980"));
        r.END_P = QStringLiteral("Gdańsk");
    };
    // Escaping concerns the returned row only: the label and value handed out keep the raw "<i>"
    // and "A & B".
    const Case cases[] = {
        {"ceremony #1", named, 0, 1, u("Ślub cywilny: 12-05-1970 Kraków"), u("Ślub cywilny:"), u("12-05-1970 Kraków")},
        {"ceremony #1, HTML row", named, 0, 2,
         u("<tr><td align=\"right\" width=\"150px\">Ślub cywilny:  </td><td width=\"5\" valign=\"top\">&nbsp;</td>"
           "<td>12-05-1970 Kraków</td></tr>"),
         u("Ślub cywilny"), u("12-05-1970 Kraków")},
        {"ceremony #1 with a name only",
         [](TRodzina& r, TDaneOsoby&) {
             // The loop has already filled in a date and a place, so they are wiped before the
             // name is set. A name alone is enough for the section to appear.
             r.Ceremonia1.Reset(1);
             r.Ceremonia1.NazwaCeremonii = u("Ślub cywilny");
         },
         0, 1, u("Ślub cywilny"), u("Ślub cywilny"), QString()},
        {"unnamed ceremony", none, 0, 1, u("Ceremonia #1: 12-05-1970 Kraków"), u("Ceremonia #1:"),
         u("12-05-1970 Kraków")},
        {"ceremony #1 without data", [](TRodzina& r, TDaneOsoby&) { r.Ceremonia1.Reset(1); }, 0, 1, QString(),
         u("untouched"), u("untouched")},
        {"ceremony #2",
         [](TRodzina& r, TDaneOsoby&) {
             r.Ceremonia2.NazwaCeremonii = u("Ślub kościelny");
             r.Ceremonia2.MiejsceCeremonii = u("Tyniec");
         },
         1, 1, u("Ślub kościelny: Tyniec"), u("Ślub kościelny:"), u("Tyniec")},
        {"ceremony #2 without data", none, 1, 1, QString(), u("untouched"), u("untouched")},
        {"engagement",
         [](TRodzina& r, TDaneOsoby&) {
             // ENGA has to be 1 for the section to exist; the next row shows that an engagement
             // place without it gives nothing.
             r.ENGA = 1;
             r.ENGA_D = typed(QStringLiteral("1969"));
             r.ENGA_P = u("Poznań");
         },
         2, 1, u("Zaręczyny: 1969 Poznań"), u("Zaręczyny:"), u("1969 Poznań")},
        {"no engagement", [](TRodzina& r, TDaneOsoby&) { r.ENGA_P = u("Poznań"); }, 2, 1, QString(), u("untouched"),
         u("untouched")},
        {"divorce", divorce, 3, 1, u("Związek zakończony: 1980 Gdańsk /rozwód/"), u("Związek zakończony:"),
         u("1980 Gdańsk /rozwód/")},
        {"husband died", [](TRodzina&, TDaneOsoby& m) { m.Zmarla = true; }, 3, 1,
         u("Związek zakończony: /śmierć współmałżonka/"), u("Związek zakończony:"), u("/śmierć współmałżonka/")},
        {"living couple", none, 3, 1, QString(), u("untouched"), u("untouched")},
        {"end kind 7 without a suffix",
         [](TRodzina& r, TDaneOsoby&) {
             // This section has a label of its own, so an unknown kind loses only the cause
             // between slashes. GetZakonczenieText in the plain layout returns an empty text for
             // the same kind.
             r.END = 7;
             r.END_P = u("Gdańsk");
         },
         3, 1, u("Związek zakończony: Gdańsk"), u("Związek zakończony:"), u("Gdańsk")},
        {"husband's surname", [](TRodzina& r, TDaneOsoby&) { r.MName = u("Nowak"); }, 4, 1, u("Nazwisko męża: Nowak"),
         u("Nazwisko męża:"), u("Nowak")},
        {"wife's surname", [](TRodzina& r, TDaneOsoby&) { r.ZName = u("Nowakowa"); }, 5, 1,
         u("Nazwisko żony: Nowakowa"), u("Nazwisko żony:"), u("Nowakowa")},
        {"no wife's surname in the union", none, 5, 1, QString(), u("untouched"), u("untouched")},
        {"attribute #1",
         [](TRodzina& r, TDaneOsoby&) {
             // Name and value do not weigh the same: a value without a name is shown alone with an
             // empty label, while a name without a value drops the section.
             r.Atr1N = u("Herb");
             r.Atr1V = u("Lis");
         },
         6, 1, u("Herb: Lis"), u("Herb:"), u("Lis")},
        {"attribute #2 without a name", [](TRodzina& r, TDaneOsoby&) { r.Atr2V = u("Lis"); }, 7, 1, u("Lis"), QString(),
         u("Lis")},
        {"attribute #1 without a value", [](TRodzina& r, TDaneOsoby&) { r.Atr1N = u("Herb"); }, 6, 1, QString(),
         u("untouched"), u("untouched")},
        {"duration", [](TRodzina& r, TDaneOsoby&) { r.CzasTrwania = 10; }, 110, 1, u("Czas trwania zw.: 10"),
         u("Czas trwania zw.:"), u("10")},
        {"age difference", [](TRodzina& r, TDaneOsoby&) { r.RoznicaWieku = -3; }, 113, 1, u("Różnica wieku: 3"),
         u("Różnica wieku:"), u("3")},
        {"unknown husband's age", none, 111, 1, QString(), u("untouched"), u("untouched")},
        {"another section", none, 8, 1, QString(), u("untouched"), u("untouched")},
        {"another layout", named, 0, 0, QString(), u("Ślub cywilny"), u("12-05-1970 Kraków")},
        {"record texts escaped in the HTML row",
         [](TRodzina& r, TDaneOsoby&) {
             r.Atr1N = u("<i>");
             r.Atr1V = u("A & B");
         },
         6, 2,
         u("<tr><td align=\"right\" width=\"150px\">&lt;i&gt;:  </td><td width=\"5\" valign=\"top\">&nbsp;</td>"
           "<td>A &amp; B</td></tr>"),
         u("<i>"), u("A & B")},
        {"restricted", [](TRodzina& r, TDaneOsoby&) { r.DaneZa = 1; }, 0, 1, QString(), u("untouched"), u("untouched")},
    };
    for (const Case& c : cases) {
        // A new union for each row saves resetting its many fields. It is not added to the
        // database, so the loop deletes it; the EXPECT checks do not leave the loop early, and the
        // delete is reached.
        auto* r = new TRodzina;
        r->ID = 200;
        r->Maz = 1;
        r->Zona = 2;
        r->Ceremonia1.DataCeremonii = typed(QStringLiteral("12-05-1970"));
        r->Ceremonia1.MiejsceCeremonii = QStringLiteral("Kraków");
        // The ids were set by hand, so the links to the persons must be resolved before the end
        // section can learn that the husband has died.
        r->ResolveSpouses();
        // Unlike the union, the husband is shared by the rows, and the "husband died" row would
        // otherwise end the unions of the rows after it.
        maz->Zmarla = false;
        c.setup(*r, *maz);
        QString label = u("untouched");
        QString value = u("untouched");
        EXPECT_EQ(r->GetSectionHtml(c.sekcja, c.uklad, 1, true, true, &label, &value, false), c.expected) << c.what;
        EXPECT_EQ(label, c.label) << c.what;
        EXPECT_EQ(value, c.value) << c.what;
        delete r;
    }
}

TEST_F(UnionDescriptionTest, SectionOptions)
{
    // Here the last argument matters: true asks for an unnamed ceremony without its numbered
    // caption, false brings "Ceremonia #1" back.
    z->Ceremonia1.NazwaCeremonii.clear();
    QString label;
    // An unnamed ceremony asked without a name: no label, no separator.
    EXPECT_EQ(z->GetSectionHtml(0, 1, 1, true, false, &label, nullptr, true), u("12-05-1970 Kraków"));
    EXPECT_EQ(label, QString());
    // Date mode 2 cuts 12-05-1970 to 1970, mode 0 drops it, and a false place switch leaves the
    // date alone. Null output pointers are allowed when the caller wants only the text.
    EXPECT_EQ(z->GetSectionHtml(0, 1, 2, true, false, nullptr, nullptr, false), u("Ceremonia #1: 1970 Kraków"));
    EXPECT_EQ(z->GetSectionHtml(0, 1, 0, true, false, nullptr, nullptr, false), u("Ceremonia #1: Kraków"));
    EXPECT_EQ(z->GetSectionHtml(0, 1, 1, false, false, nullptr, nullptr, false), u("Ceremonia #1: 12-05-1970"));
    // The place switch leaves the other sections alone.
    z->MName = u("Nowak");
    EXPECT_EQ(z->GetSectionHtml(4, 1, 0, false, false, nullptr, nullptr, false), u("Nazwisko męża: Nowak"));
    // Restricted: only when asked to check.
    z->DaneZa = 1;
    EXPECT_EQ(z->GetSectionHtml(4, 1, 0, false, false, nullptr, nullptr, false), u("Nazwisko męża: Nowak"));
    EXPECT_EQ(z->GetSectionHtml(4, 1, 0, false, true, nullptr, nullptr, false), QString());
    z->DaneZa = 0;

    english();
    z->ENGA = 1;
    z->ENGA_P = u("Poznań");
    EXPECT_EQ(z->GetSectionHtml(2, 1, 1, true, false, nullptr, nullptr, false), u("Engagement: Poznań"));
    // Labels are escaped like the record's texts, which the apostrophe in "Husband's surname"
    // makes visible.
    EXPECT_EQ(z->GetSectionHtml(4, 2, 1, true, false, nullptr, nullptr, false),
              u("<tr><td align=\"right\" width=\"150px\">Husband&#39;s surname:  </td>"
                "<td width=\"5\" valign=\"top\">&nbsp;</td><td>Nowak</td></tr>"));
    // An end without date and place still forms a section, whose value is then just the cause.
    z->END = 1;
    EXPECT_EQ(z->GetSectionHtml(3, 1, 1, true, false, nullptr, nullptr, false), u("Union ended: /annulment/"));
    EXPECT_EQ(z->GetSlubText(0, 0, true, false, false), u("Marriage: Kraków"));
}

TEST_F(UnionDescriptionTest, ChildrensNames)
{
    osoba(3, [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Piotr"); });
    osoba(4, [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("  "); });
    osoba(5, [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Ewa"); });
    // Of the four children only 3 and 5 can give a name: 4 has a blank one and 999 is not in the
    // database. Adoption does not keep 5 out of the text.
    for (const auto& [id, adopcja] : {std::pair{3, 0}, {4, 0}, {999, 0}, {5, 1}}) {
        auto* d = new TDziecko;
        d->IdOsoby = id;
        d->Adopcja = adopcja;
        z->AddDziecko(d);
    }
    EXPECT_EQ(z->GetDzieciText(), u("Piotr, Ewa"));
    // The text is kept in the union after the first request, so later requests need not look up
    // the children.
    EXPECT_EQ(z->DzieciTekst, u("Piotr, Ewa"));

    // Children missing from the database: an empty text, built once.
    TRodzina* inny = zwiazek(101, -1, -1);
    auto* d = new TDziecko;
    d->IdOsoby = 777;
    inny->AddDziecko(d);
    EXPECT_EQ(inny->GetDzieciText(), QString());
    // An empty DzieciTekst means "not built yet", so a text that was built and came out empty
    // needs this marker. GetDzieciText still returns an empty string for it.
    EXPECT_EQ(inny->DzieciTekst, u("!@!"));
    // Adding a person does not touch the union's list, so the kept marker stays in force even
    // though child 777 could now be named.
    osoba(777, [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Adam"); });
    EXPECT_EQ(inny->GetDzieciText(), QString()); // the list is not walked again
    auto* e = new TDziecko;
    e->IdOsoby = 3;
    inny->AddDziecko(e); // a change of the list builds it anew
    EXPECT_EQ(inny->GetDzieciText(), u("Adam, Piotr"));
}
