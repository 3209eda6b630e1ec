// The one-line display name and the other descriptive texts of a person.

#include "ModelTestSupport.h"

#include "model/TDaneOsoby.h"

using namespace orma::test;

// Runs the person's text methods on small hand-built persons and compares whole strings, so a
// changed blank or sign shows up as a failure. The fixture adds only a shortcut for building a
// description from a numbered preset.
class PersonNamesTest : public ModelTest
{
protected:
    // The flag is ORed with what the preset chose, so it can turn surname-first order on but not
    // off. With the default false, the order of the kind stands, as with kinds 2 and 3, which put
    // the surname first.
    static KV_OpisOsoby preset(int kind, bool surnameFirst = false)
    {
        KV_OpisOsoby opis;
        opis.InitByType(kind);
        opis.surnameFirst = surnameFirst || opis.surnameFirst;
        return opis;
    }
};

TEST_F(PersonNamesTest, DisplayNameUnderFormats)
{
    // The descriptions are prepared here because each needs a field changed after the preset is
    // applied. Those built on preset 0 start with dates and id off, so the one field switched on
    // is tested alone.
    KV_OpisOsoby withId = preset(1);
    withId.showId = true;
    KV_OpisOsoby idFirst = withId;
    idFirst.idFirst = true;
    KV_OpisOsoby withSuffix = preset(3);
    withSuffix.suffix = true;
    KV_OpisOsoby years = preset(4);
    KV_OpisOsoby placesOnly = preset(0);
    placesOnly.birthPlace = true;
    KV_OpisOsoby death = preset(0);
    death.deathDate = true;
    // Starts from the default description, not preset 0, because this case needs the death date
    // and place printed ahead of the burial place.
    KV_OpisOsoby burial;
    burial.burialPlace = true;
    KV_OpisOsoby idOnly = preset(0);
    idOnly.showId = true;
    // Without the prefix the id is printed as a bare "10001" instead of "ID: 10001".
    idOnly.idWithPrefix = false;

    struct Case
    {
        const char* what;
        // Takes the person by reference, so the values set by the lambda reach the object that the
        // loop then prints.
        std::function<void(TDaneOsoby&)> setup;
        KV_OpisOsoby opis;
        QString expected;
    };
    const auto jan = [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Jan");
        o.ImieDrugie = QStringLiteral("Piotr");
        o.Nazwisko = QStringLiteral("Kowalski");
    };
    // Expected texts include the joining blank even when one side of the name is empty: a lone
    // "Jan" gives "Jan " with the first name first and " Jan" with the surname first. Trimming the
    // result would break both rows.
    const Case cases[] = {
        {"given names without surname, first name first", [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Jan"); },
         preset(1), QStringLiteral("Jan ")},
        {"given names without surname, surname first", [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Jan"); },
         preset(2), QStringLiteral(" Jan")},
        {"a lone second name has no leading blank",
         [](TDaneOsoby& o) {
             o.ImieDrugie = QStringLiteral("Piotr");
             o.Nazwisko = QStringLiteral("Nowak");
         },
         preset(1), QStringLiteral("Piotr Nowak")},
        {"maiden name equal but for case a-z",
         [](TDaneOsoby& o) {
             // "Nowak" and "NOWAK" count as the same surname, so no "z d." part is added.
             o.ImiePierwsze = QStringLiteral("Anna");
             o.Nazwisko = QStringLiteral("Nowak");
             o.Rodowe = QStringLiteral("NOWAK");
         },
         preset(1), QStringLiteral("Anna Nowak")},
        {"maiden name differing in a Polish letter",
         [](TDaneOsoby& o) {
             // The comparison does not fold letters outside a-z: "Ł" and "ł" differ, so "łoś" is
             // treated as another surname and printed after "z d.".
             o.ImiePierwsze = QStringLiteral("Anna");
             o.Nazwisko = QStringLiteral("Łoś");
             o.Rodowe = QStringLiteral("łoś");
         },
         preset(1), QStringLiteral("Anna Łoś z d. łoś")},
        {"maiden name",
         [](TDaneOsoby& o) {
             o.ImiePierwsze = QStringLiteral("Anna");
             o.Nazwisko = QStringLiteral("Nowak");
             o.Rodowe = QStringLiteral("Lis");
         },
         preset(2), QStringLiteral("Nowak Anna z d. Lis")},
        {"maiden name not asked for",
         [](TDaneOsoby& o) {
             o.ImiePierwsze = QStringLiteral("Anna");
             o.Nazwisko = QStringLiteral("Nowak");
             o.Rodowe = QStringLiteral("Lis");
         },
         preset(3), QStringLiteral("Nowak Anna")},
        {"suffix",
         [](TDaneOsoby& o) {
             o.ImiePierwsze = QStringLiteral("Jan");
             o.Nazwisko = QStringLiteral("Nowak");
             o.SetRareText(TDaneOsoby::PoleSufiks, QStringLiteral("Jr."));
         },
         withSuffix, QStringLiteral("Nowak Jan Jr.")},
        {"id after the name", jan, withId, QStringLiteral("Jan Piotr Kowalski ID: 10001")},
        {"id before the name", jan, idFirst, QStringLiteral("ID: 10001 Jan Piotr Kowalski")},
        {"living, no birth data: no parentheses", jan, KV_OpisOsoby(), QStringLiteral("Jan Piotr Kowalski")},
        {"birth and death",
         [](TDaneOsoby& o) {
             o.ImiePierwsze = QStringLiteral("Jan");
             o.Nazwisko = QStringLiteral("Nowak");
             // In this stored form the day, month and year follow "#1", so "#115031900" prints as
             // 15-03-1900. A bare "1970" prints as the year alone. Two blanks separate the name
             // from the parentheses.
             o.Dataur = data(QStringLiteral("#115031900"));
             o.Miejsceur = QStringLiteral("Kraków");
             o.Zmarla = true;
             o.Datazg = data(QStringLiteral("1970"));
         },
         KV_OpisOsoby(), QStringLiteral("Jan Nowak  (*15-03-1900 Kraków, +1970)")},
        {"years only",
         [](TDaneOsoby& o) {
             o.ImiePierwsze = QStringLiteral("Jan");
             o.Nazwisko = QStringLiteral("Nowak");
             // Both dates are stored with day and month, so the expected 1900 and 1970 show that
             // preset 4 shortens them, not that the data lacked the rest.
             o.Dataur = data(QStringLiteral("#115031900"));
             o.Zmarla = true;
             o.Datazg = data(QStringLiteral("#101021970"));
         },
         years, QStringLiteral("Jan Nowak  (*1900, +1970)")},
        {"deceased without death data",
         [](TDaneOsoby& o) {
             o.ImiePierwsze = QStringLiteral("Jan");
             o.Nazwisko = QStringLiteral("Nowak");
             // Being marked as deceased is enough to open the death part when the death date is
             // asked for; the missing date becomes "?".
             o.Zmarla = true;
         },
         death, QStringLiteral("Jan Nowak  (+?)")},
        {"place without date flag",
         [](TDaneOsoby& o) {
             o.ImiePierwsze = QStringLiteral("Jan");
             o.Nazwisko = QStringLiteral("Nowak");
             o.Miejsceur = QStringLiteral("Kraków");
         },
         placesOnly, QStringLiteral("Jan Nowak  (* Kraków)")},
        {"burial place after the death place",
         [](TDaneOsoby& o) {
             o.ImiePierwsze = QStringLiteral("Jan");
             o.Nazwisko = QStringLiteral("Nowak");
             o.Zmarla = true;
             o.Datazg = data(QStringLiteral("1970"));
             o.Miejscezg = QStringLiteral("Kraków");
             o.SetRareText(TDaneOsoby::PoleMiejscepochowku, QStringLiteral("Tyniec"));
         },
         burial, QStringLiteral("Jan Nowak  (+1970 Kraków /Tyniec/)")},
        {"blank second name and birth place",
         [](TDaneOsoby& o) {
             o.ImiePierwsze = QStringLiteral("Jan");
             // A second name of one blank counts as empty and adds no extra gap. A birth place of
             // one blank still opens the birth part, though, and leaves "(*)", whereas a person
             // with no birth data at all gets no parentheses.
             o.ImieDrugie = QStringLiteral(" ");
             o.Nazwisko = QStringLiteral("Nowak");
             o.Miejsceur = QStringLiteral(" ");
         },
         KV_OpisOsoby(), QStringLiteral("Jan Nowak  (*)")},
        {"id with no dates shown", jan, idOnly, QStringLiteral("Jan Piotr Kowalski 10001")},
    };
    for (const Case& c : cases) {
        // A new person for each row keeps values from one case out of the next. The id is set
        // before the setup runs, so the rows that show it can rely on 10001.
        TDaneOsoby p;
        p.Id = 10001;
        c.setup(p);
        EXPECT_EQ(p.GetDisplayName(c.opis), c.expected) << c.what;
    }
}

// GetDisplayName also writes UkrytaWOpisie on the person, so the flag describes the latest call
// and must be read before the next one.
TEST_F(PersonNamesTest, RestrictedPersonsAreHiddenOrMarked)
{
    TDaneOsoby p;
    p.ImiePierwsze = QStringLiteral("Jan");
    p.Nazwisko = QStringLiteral("Nowak");
    p.Publikacja = QStringLiteral("+");
    p.Dataur = data(QStringLiteral("1900"));
    KV_OpisOsoby opis;
    opis.hideRestricted = true;
    EXPECT_EQ(p.GetDisplayName(opis), QStringLiteral("{dane zastrzeżone}"));
    EXPECT_TRUE(p.UkrytaWOpisie);
    // With this on, the name stays readable and a mark takes the place of the dates. The flag must
    // drop back to false here, although the call before had set it.
    opis.restrictedShowsName = true;
    EXPECT_EQ(p.GetDisplayName(opis), QStringLiteral("Jan Nowak [0\u00AC]"));
    EXPECT_FALSE(p.UkrytaWOpisie);
    // With hiding off, the "+" in Publikacja has no effect on the text: the birth year returns and
    // the mark is gone.
    opis.hideRestricted = false;
    EXPECT_EQ(p.GetDisplayName(opis), QStringLiteral("Jan Nowak  (*1900)"));
}

// Inner signs become the same "#" that divides the parts, so "Nowak-Lis" and "Nowy Sącz" each fill
// two slots. A reader of the line cannot count slots to find a part; the "i." and "n." markers
// show where given names and surname start.
TEST_F(PersonNamesTest, TaggedFormHasNoBlanksDashesOrSlashes)
{
    KV_OpisOsoby opis;
    opis.InitByType(100);
    TDaneOsoby p;
    p.Id = 10001;
    p.ImiePierwsze = QStringLiteral("Jan");
    p.Nazwisko = QStringLiteral("Nowak-Lis");
    p.Miejsceur = QStringLiteral("Nowy Sącz");
    p.SetRareText(TDaneOsoby::PoleMiejscepochowku, QStringLiteral("a/b"));
    p.Dataur = data(QStringLiteral("#115031900"));
    const QString t = p.GetDisplayName(opis);
    EXPECT_EQ(t, QStringLiteral("##i.#Jan#10001#n.#Nowak#Lis#Nowy#Sącz#a#b#15#03#1900#"));
    for (QChar c : {QChar(u' '), QChar(u'-'), QChar(u'/')})
        EXPECT_FALSE(t.contains(c));
    EXPECT_TRUE(t.endsWith(QLatin1Char('#')));
}

// Every date of a deceased person in its place, each in its own form: the
// common ones and those with a qualifier or a range side by side.
TEST_F(PersonNamesTest, TaggedFormDatesOfEveryForm)
{
    KV_OpisOsoby opis;
    opis.InitByType(100);
    TDaneOsoby p;
    p.Id = 3;
    p.Nazwisko = QStringLiteral("Nowak");
    p.Zmarla = true;
    // The four dates use different stored forms on purpose. They must come out in the order birth,
    // death, Datapoc, Datapog, whatever form each has.
    p.Dataur = data(QStringLiteral("#200001900"));
    p.Datazg = data(QStringLiteral("#112031950"));
    p.Datapoc = data(QStringLiteral("#400031950#25051951"));
    p.Datapog = data(QStringLiteral("#700001952"));
    // The texts of the qualified dates are taken from ToDisplayText, so this test fixes their
    // place in the line and not their wording. The plain death date is spelled out as 12, 03,
    // 1950. With no given names, the "i." marker is missing and the id comes first.
    const QString expected = QStringLiteral("##3#n.#Nowak#") + p.Dataur.ToDisplayText() +
                             QStringLiteral("#12#03#1950#") + p.Datapoc.ToDisplayText() + QLatin1Char('#') +
                             p.Datapog.ToDisplayText() + QLatin1Char('#');
    // Applies the same replacement to the expected line, since the date texts may hold blanks,
    // dashes or slashes that the tagged form turns into "#".
    QString tagged = expected;
    for (const QChar c : {QChar(u' '), QChar(u'-'), QChar(u'/')})
        tagged.replace(c, QLatin1Char('#'));
    EXPECT_EQ(p.GetDisplayName(opis), tagged);
    // Each of the three general texts stands apart from the others.
    EXPECT_NE(p.Dataur.ToDisplayText(), p.Datapog.ToDisplayText());
    // The later end of the range has to be visible, not just its start in 1950.
    EXPECT_TRUE(p.Datapoc.ToDisplayText().contains(QLatin1String("1951")));
}

// Blanks inside a part and signs at the line's ends: the blanks, "-" and
// "/" all become the separator, the line's ends are not trimmed of them.
TEST_F(PersonNamesTest, TaggedFormReplacesInsideParts)
{
    KV_OpisOsoby opis;
    opis.InitByType(100);
    TDaneOsoby p;
    p.Id = 7;
    // The blanks around the name survive as separators: "i.", a separator, then "#Jan#Maria#",
    // then another separator before the 7, which gives "i.##Jan#Maria##7".
    p.ImiePierwsze = QStringLiteral(" Jan-Maria ");
    p.Nazwisko = QStringLiteral("Nowak");
    p.SetRareText(TDaneOsoby::PoleSufiks, QStringLiteral("/jr/"));
    EXPECT_EQ(p.GetDisplayName(opis), QStringLiteral("##i.##Jan#Maria##7#n.#Nowak##jr##"));
    // A separator of two signs takes the steps one after another.
    opis.separator = QStringLiteral("+ ");
    // Blanks are replaced first, so the "+ " between parts turns into "++ ". Dashes and slashes
    // come later, and the blank they bring in is left alone: "Jan-Maria" gives "Jan+ Maria", not
    // "Jan++ Maria". The closing separator stays a plain "+ ".
    EXPECT_EQ(p.GetDisplayName(opis), QStringLiteral("++ ++ i.++ + Jan+ Maria+ ++ 7++ n.++ Nowak++ + jr+ + "));
}

// Blanks and control signs ending the last part are trimmed, not made the
// separator, with a separator of one sign and of two.
TEST_F(PersonNamesTest, TaggedFormTrimsTheLineEnd)
{
    KV_OpisOsoby opis;
    opis.InitByType(100);
    TDaneOsoby p;
    p.Id = 7;
    // This trailing blank is not at the line's end, because the suffix follows, so it becomes a
    // separator of its own and "Nowak##jr." has two signs.
    p.Nazwisko = QStringLiteral("Nowak ");
    p.SetRareText(TDaneOsoby::PoleSufiks, QStringLiteral("jr. \t\n"));
    EXPECT_EQ(p.GetDisplayName(opis), QStringLiteral("##7#n.#Nowak##jr.#"));
    opis.separator = QStringLiteral("+ ");
    // The closing "+ " keeps its own blank, so the trimming must not reach the separator that ends
    // the line.
    EXPECT_EQ(p.GetDisplayName(opis), QStringLiteral("++ ++ 7++ n.++ Nowak+ ++ jr.+ "));
}

// Without a separator the tagged form's parts follow one another; a part
// that begins the line goes without its marker, and blank parts are left out.
TEST_F(PersonNamesTest, TaggedFormWithoutSeparator)
{
    KV_OpisOsoby opis;
    opis.InitByType(100);
    // An empty separator also has to switch the replacement off; otherwise the dash in "Nowak-Lis"
    // would vanish instead of being kept.
    opis.separator.clear();
    TDaneOsoby p;
    p.Id = 10001;
    p.ImiePierwsze = QStringLiteral("Jan");
    p.ImieDrugie = QStringLiteral("  ");
    p.Nazwisko = QStringLiteral("Nowak-Lis");
    EXPECT_EQ(p.GetDisplayName(opis), QStringLiteral("Jan10001n.Nowak-Lis"));
    // The status goes ahead of the given names, so "Jan" no longer begins the line and its "i."
    // marker appears.
    p.SetRareText(TDaneOsoby::PoleObecnystatus, QStringLiteral("dr"));
    EXPECT_EQ(p.GetDisplayName(opis), QStringLiteral("dri.Jan10001n.Nowak-Lis"));
}

TEST_F(PersonNamesTest, DateEndingIsSwitchedOffForOneCallOnly)
{
    // AddYearEnding is a static switch shared by all dates. The call that suppresses the ending
    // must leave it on afterwards, or later texts would lose their "r.". The three blanks before
    // the parenthesis are one from the missing surname and two from the usual gap.
    KVData::AddYearEnding = true;
    TDaneOsoby p;
    p.ImiePierwsze = QStringLiteral("Jan");
    p.Dataur = data(QStringLiteral("1900"));
    KV_OpisOsoby opis;
    EXPECT_EQ(p.GetDisplayName(opis, true), QStringLiteral("Jan   (*1900)"));
    EXPECT_TRUE(KVData::AddYearEnding);
    EXPECT_EQ(p.GetDisplayName(opis, false), QStringLiteral("Jan   (*1900\u00A0r.)"));
}

TEST_F(PersonNamesTest, BirthAndDeathTexts)
{
    // This global prefix replaces the "*" passed by the caller, but only when the caller passes a
    // prefix: with an empty one the text is just "1900".
    UstawieniaGlobalne::PrefixDataUr = QStringLiteral("ur. ");
    TDaneOsoby p;
    p.Dataur = data(QStringLiteral("#115031900"));
    p.Miejsceur = QStringLiteral("Kraków");
    // The first number sets the date form for a deceased person and the second for a living one,
    // where 2 gives the full date and 1 the year. This person is living, so (1, 2) prints
    // 15-03-1900 and (2, 1) prints 1900.
    EXPECT_EQ(p.GetUrodzenieText(1, 2, true, false, QStringLiteral("*"), QStringLiteral(", ")),
              QStringLiteral("ur. 15-03-1900, Kraków"));
    EXPECT_EQ(p.GetUrodzenieText(2, 1, false, false, QString(), QStringLiteral(" ")), QStringLiteral("1900"));
    EXPECT_EQ(TDaneOsoby().GetUrodzenieText(1, 1, true, false, QStringLiteral("*"), QStringLiteral(" ")), QString());
    // From here the first number counts, so the same (2, 1) that gave 1900 above now gives the
    // full date.
    p.Zmarla = true;
    p.Miejscezg = QStringLiteral("Sopot");
    p.SetRareText(TDaneOsoby::PoleMiejscepochowku, QStringLiteral("Gdańsk"));
    EXPECT_EQ(p.GetUrodzenieText(2, 1, false, false, QStringLiteral("*"), QStringLiteral(" ")),
              QStringLiteral("ur. 15-03-1900"));
    EXPECT_EQ(p.GetZgonText(1, true, true, false, QStringLiteral("+"), QStringLiteral(" ")),
              QStringLiteral("+ Sopot /Gdańsk/"));
    // The last flag hides restricted persons: both texts become empty, prefix included, although
    // places and dates are set.
    p.Publikacja = QStringLiteral("+");
    EXPECT_EQ(p.GetZgonText(1, true, true, true, QStringLiteral("+"), QStringLiteral(" ")), QString());
    EXPECT_EQ(p.GetUrodzenieText(1, 1, true, true, QStringLiteral("*"), QStringLiteral(" ")), QString());
    EXPECT_EQ(TDaneOsoby().GetZgonText(1, true, true, false, QStringLiteral("+"), QStringLiteral(" ")), QString());
}

TEST_F(PersonNamesTest, FormattedTexts)
{
    // Upper-cases surnames, maiden names included, for codes 200, 201 and 510; code 1000 keeps
    // "Nowak" as entered.
    UstawieniaGlobalne::NazwiskoDozeLitery = true;
    TDaneOsoby p;
    p.ImiePierwsze = QStringLiteral("Anna");
    p.Nazwisko = QStringLiteral("Nowak");
    p.Rodowe = QStringLiteral("Lis & <Syn>");
    p.Dataur = data(QStringLiteral("#115031900"));
    p.Miejsceur = QStringLiteral("Kraków");
    TDaneOsoby zmarly;
    zmarly.Zmarla = true;
    zmarly.Datazg = data(QStringLiteral("1970"));
    zmarly.Miejscezg = QStringLiteral("A&B");
    struct Case
    {
        // The rows point at the two persons above, so several codes can be tried on the same data
        // without copying it.
        TDaneOsoby* p;
        int kod;
        bool rodowe;
        QString expected;
    };
    // Code 200 with the maiden flag prints the maiden name in place of the surname, while 201
    // ignores the flag here. Codes 500 and 501 build HTML, so "A&B" becomes "A&amp;B"; code 200
    // leaves "&" and "<" as they are. A person lacking birth data for 500, a living one for 501
    // and the unknown code 999 give an empty text.
    const Case cases[] = {
        {&p, 150, false, QStringLiteral("(*1900)")},
        {&zmarly, 150, false, QStringLiteral("(*? +1970)")},
        {&p, 200, true, QStringLiteral("Anna z d. LIS & <SYN>")},
        {&p, 200, false, QStringLiteral("Anna NOWAK")},
        {&p, 201, true, QStringLiteral("Anna NOWAK")},
        {&p, 510, false, QStringLiteral("NOWAK Anna")},
        {&p, 1000, false, QStringLiteral("Anna Nowak")},
        {&p, 500, false, QStringLiteral("* 15-03-1900<BR>&nbsp;&nbsp;&nbsp;&nbsp;Kraków")},
        {&zmarly, 500, false, QString()},
        {&p, 501, false, QString()},
        {&zmarly, 501, false, QStringLiteral("+ 1970<BR>&nbsp;&nbsp;&nbsp;&nbsp;m. zgonu: A&amp;B")},
        {&p, 999, false, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.p->GetFormattedText(c.kod, c.rodowe), c.expected) << c.kod;
}

TEST_F(PersonNamesTest, KindsAndSex)
{
    TDaneOsoby p;
    p.Nazwisko = QStringLiteral("Nowak");
    // A maiden name that differs only in case does not count as another name, so kind 3 fails here
    // and holds once it becomes "Lis".
    p.Rodowe = QStringLiteral("NOWAK");
    EXPECT_TRUE(p.MatchesKind(1));
    EXPECT_FALSE(p.MatchesKind(2));
    EXPECT_FALSE(p.MatchesKind(3));
    EXPECT_TRUE(p.MatchesKind(0));
    p.Rodowe = QStringLiteral("Lis");
    EXPECT_TRUE(p.MatchesKind(3));

    struct Case
    {
        int plec;
        QString longText;
        QString shortText;
    };
    // The row with 7 covers a value outside the known ones: both texts are empty and the person is
    // neither a woman nor a man.
    const Case cases[] = {{0, QStringLiteral("Kobieta"), QStringLiteral("K")},
                          {1, QStringLiteral("Mężczyzna"), QStringLiteral("M")},
                          {2, QStringLiteral("Nieznana"), QStringLiteral("?")},
                          {7, QString(), QString()}};
    for (const Case& c : cases) {
        p.Plec = c.plec;
        EXPECT_EQ(p.GetPlecText(false), c.longText);
        EXPECT_EQ(p.GetPlecText(true), c.shortText);
        EXPECT_EQ(p.IsKobieta(), c.plec == 0);
        EXPECT_EQ(p.IsMezczyzna(), c.plec == 1);
    }
}

TEST_F(PersonNamesTest, DescriptionPresetsAndNames)
{
    KV_OpisOsoby opis(true, true, true, false, true, false, false, false);
    EXPECT_EQ(opis.name, QStringLiteral("naz. imię [z d. rod.] (*d. ur., +d. zg.)"));
    // Preset 0 clears the dates and the id but leaves the name order and the descriptive name from
    // the constructor. That name can therefore still mention dates that are now off.
    opis.InitByType(0);
    EXPECT_TRUE(opis.surnameFirst);
    EXPECT_FALSE(opis.birthDate || opis.deathDate || opis.showId);
    EXPECT_EQ(opis.name, QStringLiteral("naz. imię [z d. rod.] (*d. ur., +d. zg.)"));
    opis.InitByType(100);
    EXPECT_TRUE(opis.fieldList);
    EXPECT_EQ(opis.separator, QStringLiteral("#"));
    EXPECT_FALSE(opis.idWithPrefix);
    EXPECT_EQ(opis.birthDateLiving, KV_OpisOsoby::DataPelna);
    // Applying another preset to the same object must leave the tagged form, or every later text
    // would be printed with separators.
    opis.InitByType(10);
    EXPECT_FALSE(opis.fieldList);
    // Only the death place is asked for, yet the built name keeps a bare "*" in front of it, so
    // the parentheses hold both halves.
    KV_OpisOsoby tylkoMiejsce(false, false, false, false, false, true, false, false);
    EXPECT_EQ(tylkoMiejsce.name, QStringLiteral("imię naz. (*, +m. zg.)"));
}
