// The preparation of a publication on a data file of the test: nothing of a
// restricted person or union reaches any file it makes, the monographs it
// selects, the messages of its checks, and the work folder after runs that
// end well, are stopped or fail.

#include "PublicationTestSupport.h"

#include "foundation/KVDataPlain.h"
#include "foundation/UstawieniaGlobalne.h"
#include "datafile/MonografieRegistry.h"
#include "model/TZdarzenie.h"
#include "publisher/FiltrPublikacji.h"

#include <QRegularExpression>

using namespace orma::test;

namespace {

// Builds a small family around one restricted person, runs the publication's preparation on it and
// searches what lands in the work folder. The tests change the records in memory, call save() and
// then prepare(), which reads the saved data file; options set after save() still count, as they
// are not part of that file. Results are judged by the outcome and message returned, by the text
// of dane.xml and the PDFs, and by which files and bytes remain. The last test stands apart and
// checks the plain text form of dates.
constexpr int Tajemir = 1001; // restricted
constexpr int Jawna = 1002;   // his wife, public
constexpr int Syn = 1003;     // their son, public
// The setup puts no mark on the union itself; it is restricted because one of the pair is.
constexpr int ZwiazekTajny = 2001;
constexpr int WidokTajny = 3001; // centred on the restricted person
constexpr int WidokJawny = 3002; // centred on his son: the restricted person is in it

// What only the restricted person and union hold.
const char* const kDatyTajne[] = {"1937", "1961", "1980"};
// Names are kept apart from dates because one test wants the names published and the dates still
// gone. The dates are bare years, so they are found in whatever layout a full date is written.
const char* const kNazwyTajne[] = {"Tajemir", "Zastrzeżykowski", "Ukrywacz"};
// Each text occurs in the restricted records alone, so a hit means a leak. The monograph names are
// built from the ids 1001, 2001 and 3001.
const char* const kInneTajne[] = {
    "Tajnowo",      "555-123-987",         "AtrSekretny",         "WartośćSekretna",     "sekret.jpg",
    "Ukrytowo",     "Rozwodowo",           "OpisTajny",           "slubtajny.jpg",       "Drzewo Tajemira",
    "ChrzestTajny", "monografia_1001.txt", "monografia_2001.txt", "monografia_3001.txt",
};

class Przygotowanie : public PublicationTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, as the records, options and folders used below are its
        // members.
        PublicationTest::SetUp();
        // The file's identifier is random and goes into dane.xml: a fixed one,
        // or the searches for the restricted dates below meet them by chance
        // among its hex digits.
        baza.GUID = QStringLiteral("{00000000-0000-4000-8000-000000000000}");
        osoba(Tajemir, [](TDaneOsoby& o) {
            // This mark alone makes the person restricted; no other person here has it.
            o.Publikacja = QStringLiteral("+");
            o.Plec = 1;
            o.ImiePierwsze = QStringLiteral("Tajemir");
            o.ImieDrugie = QStringLiteral("Ukrywacz");
            o.Nazwisko = QStringLiteral("Zastrzeżykowski");
            o.Dataur = data(QStringLiteral("13-07-1937"));
            o.Zmarla = true;
            o.Datazg = data(QStringLiteral("02-02-1980"));
            // Attribute values found in no other record, so a hit in the output leads straight
            // back to this person.
            o.SetAttributeText(12, QStringLiteral("Tajnowo"));
            o.SetAttributeText(15, QStringLiteral("555-123-987"));
            o.SetAttributeText(410, QStringLiteral("AtrSekretny"));
            o.SetAttributeText(411, QStringLiteral("WartośćSekretna"));
            o.Zdjecia = QList<int>{500};
            o.IdZdjecieDomyslne = 500;
            o.Zdarzenia = QList<int>{700};
        });
        osoba(Jawna, [](TDaneOsoby& o) {
            o.Plec = 0;
            o.ImiePierwsze = QStringLiteral("Jawna");
            o.Nazwisko = QStringLiteral("Otwarta");
            o.Zmarla = true;
            o.Dataur = data(QStringLiteral("05-06-1940"));
            // The public person has a picture too, as a control: hers must be published while 500
            // and 501 are not.
            o.Zdjecia = QList<int>{10500};
            o.IdZdjecieDomyslne = 10500;
        });
        osoba(Syn, [](TDaneOsoby& o) {
            o.Plec = 1;
            o.ImiePierwsze = QStringLiteral("Syn");
            o.Nazwisko = QStringLiteral("Otwarty");
        });
        TRodzina* z = zwiazek(ZwiazekTajny, Tajemir, Jawna, [](TRodzina& r) {
            r.DaneZa = 1;
            r.Ceremonia1.DataCeremonii = data(QStringLiteral("10-10-1961"));
            r.Ceremonia1.MiejsceCeremonii = QStringLiteral("Ukrytowo");
            r.END = 1;
            r.END_P = QStringLiteral("Rozwodowo");
            r.Opis = QStringLiteral("OpisTajny");
            r.Zdjecia = QList<int>{501};
            r.IdZdjecieDom = 501;
        });
        auto* dz = new TDziecko;
        dz->IdOsoby = Syn;
        // Joins the son to the union, which puts the restricted father into the tree drawn for the
        // son; that tree is published and must hide him.
        z->AddDziecko(dz);
        medium(500, picture(QStringLiteral("sekret.jpg")));
        medium(501, picture(QStringLiteral("slubtajny.jpg")));
        medium(10500, picture(QStringLiteral("jawna.JPG")));
        auto* e = new TZdarzenie;
        // The event is tied to the person from both sides, by this id in his list and by IDDotyczy
        // below, so neither way may carry its name out.
        e->ID = 700;
        e->Nazwa = QStringLiteral("ChrzestTajny");
        e->Dotyczy = 1;
        e->IDDotyczy = Tajemir;
        e->Prywatne = 10;
        baza.AddZdarzenie(e);
        view(WidokTajny, Tajemir, 1, QStringLiteral("Drzewo Tajemira"));
        view(WidokJawny, Syn, 2, QStringLiteral("Przodkowie Syna"));
        grupy.NowaGrupa();
        // The restricted view's title is given to the group as well, so a leak through the list of
        // trees would be found like one through the view.
        grupy.DodajDrzewa({{WidokTajny, QStringLiteral("Drzewo Tajemira")}, {WidokJawny, QStringLiteral("P")}});
        // Three texts belong to restricted records and one to the public wife, so a run that
        // selected nothing at all would not pass for a correct one.
        for (int id : {Tajemir, ZwiazekTajny, WidokTajny, Jawna})
            monograph(id);
    }

    // Every text of the work folder: the files as they are, and the PDFs' text.
    QString everything() const
    {
        QString all;
        const QString folder = root + QStringLiteral("praca");
        for (const QString& name : filesBelow(folder)) {
            const QString path = folder + QLatin1Char('/') + name;
            // File names are part of the searched text, so a file named after a restricted record
            // counts as a leak even when its content is harmless.
            all += name + QLatin1Char('\n') + QString::fromUtf8(readAll(path)) + QLatin1Char('\n');
            // Text in a PDF is commonly stored compressed, where a search of the raw bytes would
            // miss it, so the extracted text is added to the bytes.
            if (name.endsWith(QStringLiteral(".pdf")))
                all += runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        }
        return all;
    }
};

TEST_F(Przygotowanie, NothingRestrictedReachesAnyFileOfThePublication)
{
    save();
    const PrzekazaniePublikacji p = prepare();
    ASSERT_EQ(p.wynik, PrzekazaniePublikacji::Wynik::Gotowe) << p.komunikat.toStdString();
    // The restricted person's view is left out; the other one is drawn.
    EXPECT_FALSE(QFile::exists(work(NazwaPdfDrzewa(WidokTajny))));
    ASSERT_TRUE(QFile::exists(work(NazwaPdfDrzewa(WidokJawny))));
    // Starts at -1, so a tool that could not run at all is not taken for a passed check.
    int rc = -1;
    runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), work(NazwaPdfDrzewa(WidokJawny))}, &rc);
    EXPECT_EQ(rc, 0);

    const QString all = everything();
    // The braces hold pointers to two arrays, which compiles only while both have the same length,
    // now three each. An entry added to one list needs its own loop, as kInneTajne below has.
    for (const auto* list : {&kDatyTajne, &kNazwyTajne})
        for (const char* s : *list)
            EXPECT_FALSE(all.contains(QString::fromUtf8(s))) << s;
    for (const char* s : kInneTajne)
        EXPECT_FALSE(all.contains(QString::fromUtf8(s))) << s;
    const QString dane = daneXml();
    // The person is not dropped: the record stays under its id with the restricted text in place
    // of the data, so links from other records still find it.
    EXPECT_TRUE(dane.contains(QStringLiteral("ID=\"1001\"")));
    EXPECT_TRUE(dane.contains(QString::fromUtf8(kDaneZastrzezone)));
    // The restricted person in the public tree reads as restricted.
    const QString pdf = runTool(QStringLiteral("pdftotext"), {work(NazwaPdfDrzewa(WidokJawny)), QStringLiteral("-")});
    EXPECT_TRUE(pdf.contains(QStringLiteral("Syn")));
    // The extracted text may break the label over lines or spaces, so all white space is removed
    // on this side and the expected text is written without its space.
    EXPECT_TRUE(pdf.simplified().remove(QLatin1Char(' ')).contains(QStringLiteral("{danezastrzeżone}")))
        << pdf.toStdString();
}

TEST_F(Przygotowanie, KeptNamesButNoDatesOfTheRestricted)
{
    save();
    // Set after save() without harm, since it is an option of the run. It keeps the names of the
    // restricted but must not let their dates through.
    opcje.CheckBoxDaneZastrzezone = true;
    const PrzekazaniePublikacji p = prepare();
    ASSERT_EQ(p.wynik, PrzekazaniePublikacji::Wynik::Gotowe) << p.komunikat.toStdString();
    const QString all = everything();
    for (const char* s : kNazwyTajne)
        EXPECT_TRUE(all.contains(QString::fromUtf8(s))) << s;
    for (const char* s : kDatyTajne)
        EXPECT_FALSE(all.contains(QString::fromUtf8(s))) << s;
}

TEST_F(Przygotowanie, MonographsByTheChoice)
{
    // 10234 is private: "Tylko publiczne" leaves it out, "Wszystko" names
    // and registers it; the restricted records' monographs never go.
    osoba(10234, [](TDaneOsoby& o) { o.ImiePierwsze = QStringLiteral("Prywatny"); });
    monograph(10234);
    // 10234 and Jawna are registered alike except for the last argument, which makes the first one
    // private.
    AddMonografia(baza, 10234, 1, 1);
    AddMonografia(baza, Jawna, 1, 0);
    save();
    const struct
    {
        int wybor;
        bool monografie;
        bool prywatna; // 10234 selected
        // Apart from the selection: with the box off a monograph can be selected and still be
        // named nowhere in dane.xml.
        bool zapisane; // the records name their texts and the registry holds them
    } cases[] = {
        {OpcjePublikacji::TylkoPubliczne, true, false, true},
        {OpcjePublikacji::Wszystko, true, true, true},
        {OpcjePublikacji::Wszystko, false, true, false},
    };
    for (const auto& c : cases) {
        // Gives each case its own number in a failure message, the choice in the tens and the box
        // in the units.
        SCOPED_TRACE(c.wybor * 10 + c.monografie);
        opcje.ComboBoxMonografie = c.wybor;
        opcje.CheckBoxMonografie = c.monografie;
        // The second argument false leaves the tree PDFs out, which this test does not need.
        const PrzekazaniePublikacji p = prepare(nullptr, false);
        ASSERT_EQ(p.wynik, PrzekazaniePublikacji::Wynik::Gotowe) << p.komunikat.toStdString();
        // The selection follows the choice alone: the third case has the box off and still expects
        // 10234 in it.
        EXPECT_EQ(p.monografie.contains(10234), c.prywatna);
        EXPECT_TRUE(p.monografie.contains(Jawna));
        // Checked in each case, so "Wszystko" widens the choice to private monographs but not to
        // those of restricted records.
        for (int id : {Tajemir, ZwiazekTajny, WidokTajny})
            EXPECT_FALSE(p.monografie.contains(id)) << id;
        const QString dane = daneXml();
        EXPECT_EQ(dane.contains(QStringLiteral("MON=\"monografia_10234.txt\"")), c.prywatna && c.zapisane);
        EXPECT_EQ(dane.contains(QStringLiteral("MON=\"monografia_1002.txt\"")), c.zapisane);
        // The setup registered two entries, yet the third case expects 0, so the run must leave in
        // the registry only what it published and not add to what was there.
        EXPECT_EQ(GetMonografiaCount(baza), c.zapisane ? p.monografie.size() : 0);
        if (c.zapisane) {
            // [^>]* keeps the match within one tag and lets the attributes stand in any order.
            const QRegularExpression wpis(QStringLiteral("<Monografia [^>]*ID=\"1002\"[^>]*>"));
            const QString el = wpis.match(dane).captured(0);
            EXPECT_TRUE(el.contains(QStringLiteral("DOTYCZY=\"1\""))) << el.toStdString();
            EXPECT_TRUE(el.contains(QStringLiteral("PRIVATE=\"1\""))) << el.toStdString();
        }
    }
}

TEST_F(Przygotowanie, ChecksBeforeReading)
{
    save();
    // Kept because the loop below overwrites the option, while the real folder is still needed to
    // see that nothing was written there.
    const QString katalog = opcje.Katalog;
    // Each row spoils one option and leaves the other good, so its message can only come from the
    // check meant. The brackets quote the path and stay empty for an empty one.
    const struct
    {
        QString katalog;
        QString plik;
        QString komunikat;
    } cases[] = {
        {root + QStringLiteral("brak"), opcje.Plik, QStringLiteral("Wskaż poprawny katalog na pliki publikacji!")},
        {katalog, QString(), QStringLiteral("Nie można odnaleźć pliku ! []")},
        {katalog, root + QStringLiteral("brak.kv"),
         QStringLiteral("Nie można odnaleźć pliku ! [") + root + QStringLiteral("brak.kv]")},
    };
    for (const auto& c : cases) {
        opcje.Katalog = c.katalog;
        opcje.Plik = c.plik;
        const PrzekazaniePublikacji p = prepare();
        EXPECT_EQ(p.wynik, PrzekazaniePublikacji::Wynik::Blad);
        EXPECT_EQ(p.komunikat, c.komunikat);
        EXPECT_TRUE(filesBelow(katalog).isEmpty() || filesBelow(katalog) == QStringList());
    }
    // A file that is no data file.
    writeAll(root + QStringLiteral("zly.kv"), "to nie XML");
    opcje.Katalog = katalog;
    opcje.Plik = root + QStringLiteral("zly.kv");
    const PrzekazaniePublikacji p = prepare();
    EXPECT_EQ(p.wynik, PrzekazaniePublikacji::Wynik::Blad);
    // Only the end is compared, as the message may begin with details of the reading error.
    EXPECT_TRUE(p.komunikat.endsWith(QStringLiteral("Nie można wczytać danych z pliku!"))) << p.komunikat.toStdString();
    EXPECT_FALSE(QFile::exists(work(QStringLiteral("dane.xml"))));
}

TEST_F(Przygotowanie, ScalingWidthAtLeast600)
{
    save();
    opcje.ZdjeciaSkalujDoSzer = 450;
    opcje.ZdjeciaSkaluj = false;
    // With scaling off the width is passed on as it is, 450; the lower bound applies only to a run
    // that scales.
    EXPECT_EQ(prepare(nullptr, false).szerokoscZdjec, 450);
    EXPECT_EQ(opcje.ZdjeciaSkalujDoSzer, 450);
    opcje.ZdjeciaSkaluj = true;
    const PrzekazaniePublikacji p = prepare(nullptr, false);
    EXPECT_TRUE(p.skalujZdjecia);
    EXPECT_EQ(p.szerokoscZdjec, 600);
    // The raised width is written back into the options too, so after a scaling run the 450 is
    // gone for later runs.
    EXPECT_EQ(opcje.ZdjeciaSkalujDoSzer, 600);
}

TEST_F(Przygotowanie, AStopOrAFailureLeavesThePreviousPublication)
{
    save();
    ASSERT_EQ(prepare().wynik, PrzekazaniePublikacji::Wynik::Gotowe);
    const QStringList pierwsze = filesBelow(root + QStringLiteral("praca"));
    // The restricted view has no PDF, and equality with the whole list also rules out a staging
    // folder left behind.
    EXPECT_EQ(pierwsze, (QStringList{QStringLiteral("dane.xml"), NazwaPdfDrzewa(WidokJawny)}));
    QList<QByteArray> bajty;
    for (const QString& n : pierwsze)
        bajty << readAll(work(n));

    // A second run replaces them: still one dane.xml, no staging left.
    ASSERT_EQ(prepare().wynik, PrzekazaniePublikacji::Wynik::Gotowe);
    EXPECT_EQ(filesBelow(root + QStringLiteral("praca")), pierwsze);
    // The bytes are taken again because the second run wrote the files anew, and it is those that
    // the failed runs below must leave untouched.
    bajty.clear();
    for (const QString& n : pierwsze)
        bajty << readAll(work(n));

    opcje.CheckBoxDaneZastrzezone = true; // a run that would change dane.xml
    // Each round stops at a later question of the run, the first, second and third, so the stop
    // falls at different stages of the work.
    for (int pytanie = 1; pytanie <= 3; ++pytanie) {
        SCOPED_TRACE(pytanie);
        StopAt stop(pytanie);
        const PrzekazaniePublikacji p = prepare(&stop);
        EXPECT_EQ(p.wynik, PrzekazaniePublikacji::Wynik::Przerwano);
        EXPECT_FALSE(p.komunikat.isEmpty());
        EXPECT_EQ(filesBelow(root + QStringLiteral("praca")), pierwsze);
        // Equal names are not enough: with the option changed above, a dane.xml already replaced
        // would differ only in its bytes.
        for (int i = 0; i < pierwsze.size(); ++i)
            EXPECT_EQ(readAll(work(pierwsze[i])), bajty[i]) << pierwsze[i].toStdString();
    }

    // Placing a file fails: the run names it and nothing changed.
    AwariaPublikacjiDlaTestow() = [](AtomicBatchWriter::Step step, const QString& path) {
        // False makes the step fail, here just the writing of a PDF; the other steps go on as
        // usual. So the failure comes in the middle of a batch, and the files already in place
        // must survive it.
        return !(step == AtomicBatchWriter::Step::Write && path.endsWith(QStringLiteral(".pdf")));
    };
    const PrzekazaniePublikacji p = prepare();
    EXPECT_EQ(p.wynik, PrzekazaniePublikacji::Wynik::Blad);
    EXPECT_TRUE(p.komunikat.contains(NazwaPdfDrzewa(WidokJawny))) << p.komunikat.toStdString();
    EXPECT_EQ(filesBelow(root + QStringLiteral("praca")), pierwsze);
    for (int i = 0; i < pierwsze.size(); ++i)
        EXPECT_EQ(readAll(work(pierwsze[i])), bajty[i]) << pierwsze[i].toStdString();
}

TEST_F(Przygotowanie, TheDataFileNamesFilesAsPublishedAndWritesPlainDates)
{
    osoba(1004, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Synowa");
        o.Plec = 0;
        o.Zmarla = true;
    });
    // Two ceremonies with different dates and places, so it can be seen which of them is published
    // as the wedding.
    zwiazek(2002, Syn, 1004, [](TRodzina& r) {
        r.Ceremonia1.DataCeremonii = data(QStringLiteral("01-01-2000"));
        r.Ceremonia1.MiejsceCeremonii = QStringLiteral("Pierwszewo");
        r.Ceremonia2.DataCeremonii = data(QStringLiteral("02-02-2001"));
        r.Ceremonia2.MiejsceCeremonii = QStringLiteral("Drugowo");
    });
    save();
    // A process-wide setting. It is put back right after the run and before the ASSERT, which
    // could leave the test early and pass the changed value on.
    const int sposob = UstawieniaGlobalne::PokazOpisZwiazekSposob;
    UstawieniaGlobalne::PokazOpisZwiazekSposob = 1; // the wedding is the second ceremony
    const PrzekazaniePublikacji p = prepare(nullptr, false);
    UstawieniaGlobalne::PokazOpisZwiazekSposob = sposob;
    ASSERT_EQ(p.wynik, PrzekazaniePublikacji::Wynik::Gotowe) << p.komunikat.toStdString();
    EXPECT_EQ(p.folderMultimediow, root + QStringLiteral("multimedia/"));
    EXPECT_EQ(p.folderMonografii, root + QStringLiteral("rodzina_monografie/"));

    const QString dane = daneXml();
    // Returns the whole opening tag, found by name and id, with ID required as the first
    // attribute. Without a match the text is empty, so the checks on it fail instead of reading
    // another record.
    const auto element = [&dane](const char* name, int id) {
        return QRegularExpression(QStringLiteral("<%1 ID=\"%2\"[^>]*>").arg(QLatin1String(name)).arg(id))
            .match(dane)
            .captured(0);
    };
    const QString zdjecie = element("Zdjecie", 10500);
    // The published name is the id with the original extension, its case kept: jawna.JPG becomes
    // 10500.JPG.
    EXPECT_TRUE(zdjecie.contains(QStringLiteral("Plik=\"10500.JPG\""))) << zdjecie.toStdString();
    EXPECT_TRUE(zdjecie.contains(QStringLiteral("WWWTYP=\"1\""))) << zdjecie.toStdString();
    EXPECT_TRUE(element("Osoba", Jawna).contains(QStringLiteral("ZdjecieDom=\"10500.JPG\"")));
    EXPECT_TRUE(element("Osoba", Jawna).contains(QStringLiteral("\"05-06-1940\"")));
    // The union's own picture 501 is hidden, but the picture of the public partner still goes with
    // her side of the record.
    EXPECT_TRUE(element("Rodzina", ZwiazekTajny).contains(QStringLiteral("Z_ZDJECIE=\"10500.JPG\"")));
    const QString slub = element("Rodzina", 2002);
    EXPECT_TRUE(slub.contains(QStringLiteral("MARRY_D=\"02-02-2001\""))) << slub.toStdString();
    EXPECT_TRUE(slub.contains(QStringLiteral("MARRY_P=\"Drugowo\""))) << slub.toStdString();
    // The first ceremony is not lost when the second counts as the wedding: its date stands in the
    // same tag under another attribute.
    EXPECT_TRUE(slub.contains(QStringLiteral("\"01-01-2000\""))) << slub.toStdString();
    // No date in the data file's own coded form.
    EXPECT_FALSE(dane.contains(QRegularExpression(QStringLiteral("=\"#.[0-9]{8}"))));
    // The data file itself is only read.
    EXPECT_FALSE(readAll(opcje.Plik).contains("10500.JPG"));
}

// The published data file names the user fields as the data file it was made
// from does, whatever the publishing program's own settings say; a file that
// names none takes the program's names.
TEST_F(Przygotowanie, TheDataFileKeepsTheUserFieldNamesOfTheFileItRead)
{
    QString* program[] = {&UstawieniaGlobalne::Pole1, &UstawieniaGlobalne::Pole2, &UstawieniaGlobalne::Pole3,
                          &UstawieniaGlobalne::Pole4};
    const QStringList plikowe{QStringLiteral("Parafia"), QStringLiteral("Herb"), QStringLiteral("Przydomek"),
                              QStringLiteral("Ród")};
    // Set before save(), as the program's current names are what goes into the data file.
    for (int n = 0; n < 4; ++n)
        *program[n] = plikowe[n];
    save();
    // Changed only after the save, so that file and program now disagree and the output shows
    // which one was followed.
    for (int n = 0; n < 4; ++n)
        *program[n] = QStringLiteral("Ustawienie %1").arg(n + 1);
    ASSERT_EQ(prepare(nullptr, false).wynik, PrzekazaniePublikacji::Wynik::Gotowe);
    QString dane = daneXml();
    // The loop counts from 0 and the attributes from 1, so n = 0 looks for Pole1="Parafia".
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(dane.contains(QStringLiteral("Pole%1=\"%2\"").arg(n + 1).arg(plikowe[n]))) << n;
    EXPECT_FALSE(dane.contains(QStringLiteral("Ustawienie")));

    // An older file without the names.
    QString tekst = QString::fromUtf8(readAll(opcje.Plik));
    tekst.remove(QRegularExpression(QStringLiteral(" (UserAtr|Pole[1-4])=\"[^\"]*\"")));
    // Makes sure the pattern really matched; without it an unchanged file would be taken for an
    // older one.
    ASSERT_FALSE(tekst.contains(QStringLiteral("UserAtr")));
    // Written straight to the file, since another save() would put the names back.
    writeAll(opcje.Plik, tekst.toUtf8());
    ASSERT_EQ(prepare(nullptr, false).wynik, PrzekazaniePublikacji::Wynik::Gotowe);
    dane = daneXml();
    // arg() fills both places marked %1, so n = 0 gives Pole1="Ustawienie 1".
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(dane.contains(QStringLiteral("Pole%1=\"Ustawienie %1\"").arg(n + 1))) << n;
}

TEST_F(Przygotowanie, StagingLeftByARunThatNeverEndedGoes)
{
    save();
    // A staging folder of a run that stopped with the program, and a link of
    // such a name leading outside: the folder goes, the link only is removed.
    writeAll(work(QStringLiteral(".ormaweb-publikacja-stary/dane.xml")), "stary");
    // Lies outside the work folder and is reached only through the link, so its fate shows whether
    // the clearing follows links.
    writeAll(root + QStringLiteral("obcy/plik.txt"), "obcy");
    ASSERT_TRUE(QFile::link(root + QStringLiteral("obcy"), work(QStringLiteral(".ormaweb-publikacja-link"))));
    ASSERT_EQ(prepare(nullptr, false).wynik, PrzekazaniePublikacji::Wynik::Gotowe);
    // No trees are drawn in this run, so dane.xml must be the only file left.
    EXPECT_EQ(filesBelow(root + QStringLiteral("praca")), QStringList{QStringLiteral("dane.xml")});
    // Asks about the link itself and not its target, which still exists and would make a plain
    // existence check unclear.
    EXPECT_FALSE(QFileInfo(work(QStringLiteral(".ormaweb-publikacja-link"))).isSymLink());
    // Removing a folder's content through the link would have deleted this file.
    EXPECT_EQ(readAll(root + QStringLiteral("obcy/plik.txt")), QByteArray("obcy"));
}

TEST(PlainStoredDate, Forms)
{
    // The qualifier in words (the sign setting off, as the test sets it).
    SettingsSnapshot settings;
    // A process-wide switch, changed only after the snapshot has been taken.
    KVData::UseSigns = false;
    const struct
    {
        const char* typed;
        // The form is not always what was typed: "od 1900 do 1910" is written as "1900 - 1910",
        // and an empty date stays an empty text.
        const char* plain;
    } cases[] = {
        {"05-06-1940", "05-06-1940"},
        {"1940", "1940"},
        {"06-1940", "06-1940"},
        {"przed 05-06-1940", "przed 05-06-1940"},
        {"od 1900 do 1910", "1900 - 1910"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        KVData d;
        d.Parse(QString::fromUtf8(c.typed));
        EXPECT_EQ(ToPlainStoredText(d), QString::fromUtf8(c.plain));
        KVData back;
        back.FromStoredText(ToPlainStoredText(d));
        // Reading the plain text back and writing it again must change nothing, so a published
        // file that is opened and saved keeps its dates. Texts are compared, because the typed
        // wording need not survive the first step.
        EXPECT_EQ(ToPlainStoredText(back), ToPlainStoredText(d));
    }
}

} // namespace
