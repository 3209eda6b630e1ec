/*
 * Checks the GEDCOM export largely by round trip: a base is built by hand or imported,
 * GedcomExport fills Lines from it, and those lines are read back by _Gedcom into a second base
 * that is compared with the first. Other tests look at Lines directly, where the exact wording
 * matters. Options go to the constructor, WriteAll comes next, and the counters Pominiete and
 * ZaDlugie are read after it. Records are paired by index, so the tests rely on export and import
 * keeping the order of persons and unions.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

#include "FamilyBuilder.h"
#include "GedcomTestSupport.h"
#include "TestSupport.h"
#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/UstawieniaGlobalne.h"
#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"

using gedtest::u;

namespace {

// Turns the exporter's lines into the bytes the reader takes, without a file in between. The last
// line gets its CRLF too, as in a saved file.
QByteArray toBytes(const QStringList& lines)
{
    QByteArray b;
    for (const QString& l : lines)
        b += l.toUtf8() + "\r\n";
    return b;
}

// Reduces notes to what a round trip can keep: line ends become LF, blanks at both ends of a line
// go, and empty lines go at the start and end but stay in the middle. An a with blanks around it,
// an empty line and a b give a, LF, LF, b.
QString normalizedNotes(const QString& s)
{
    QStringList lines = QString(s).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (QString& l : lines)
        l = l.trimmed();
    return lines.join(QLatin1Char('\n')).trimmed();
}

// Adds the person to b with a fresh id and returns it for the test to fill in further. plec is 1
// for a man and 0 for a woman; for a woman, rodowe left empty stands for a maiden name that is not
// known.
TDaneOsoby* newPerson(KVBaza& b, int plec, const char* imie, const char* nazwisko, const char* rodowe)
{
    TDaneOsoby* o = orma::test::Osoba(b, b.NextId(), u(nazwisko), u(imie), plec);
    o->Rodowe = u(rodowe);
    return o;
}

// Returns one record: its level 0 line and the lines up to the next level 0 line. The flag is set
// anew at each level 0 line, so the record ends by itself; a record that is not there gives an
// empty list, on which contains is false.
QStringList linesOf(const QStringList& all, const QString& recordStart)
{
    QStringList out;
    bool in = false;
    for (const QString& l : all) {
        if (l.startsWith(QLatin1String("0 ")))
            in = l == recordStart;
        if (in)
            out << l;
    }
    return out;
}

} // namespace

TEST(GedcomExport, RealFilesRoundTrip)
{
    const char* files[] = {"royal92.ged", "pres2020.ged", "bach.ged", "kennedy/kennedy.ged"};
    QTemporaryDir dir;
    for (const char* file : files) {
        SCOPED_TRACE(file);
        _Gedcom g;
        ASSERT_TRUE(g.WczytajPlikGedcom(orma::test::sharedDataPath(QStringLiteral("gedcom/") + u(file))));
        g.ParsujGedcom();
        KVBaza b;
        importGedcomFamilies(g, b, {});

        GedcomExportOptions opt;
        opt.KopiowaniePlikow = 0;
        opt.FiltrMultimediow = 0;
        opt.PlikGedcom = dir.filePath(QStringLiteral("out.ged"));
        GedcomExport ex(b, opt);
        ex.WriteAll();
        ASSERT_TRUE(ex.Save(opt.PlikGedcom));
        EXPECT_EQ(ex.Lines.last(), u("0 TRLR"));
        {
            QFile f(opt.PlikGedcom);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            // The literal is split because a hex escape takes in all the hex digits after it:
            // written in one piece, \xBF0 would swallow the 0 that begins the HEAD line.
            EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                         "0 HEAD\r\n"));
            EXPECT_TRUE(bytes.endsWith("\r\n0 TRLR\r\n"));
            EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
        }

        // What other programs check: the submitter has a name, every CHIL
        // line has its FAMC line back, and no line ends with a delimiter.
        QHash<QString, QSet<QString>> famc;      // person -> the families it names as a child
        QList<std::pair<QString, QString>> chil; // (family, child)
        QString record;
        bool submitterName = false;
        for (const QString& l : ex.Lines) {
            EXPECT_FALSE(l.endsWith(QLatin1Char(' '))) << l.toStdString();
            // The words of a line are level, tag and value, but a record's level 0 line has its id
            // in second place. So 0 @F1@ FAM sets record to @F1@, and a following 1 CHIL @I5@ is
            // stored as the pair @F1@, @I5@.
            const QStringList w = l.split(QLatin1Char(' '));
            if (w[0] == u("0"))
                record = w.value(1);
            else if (w.value(1) == u("FAMC"))
                famc[record].insert(w.value(2));
            else if (w.value(1) == u("CHIL"))
                chil.append({record, w.value(2)});
            else if (record == u("@SUB1@") && w.value(0) == u("1") && w.value(1) == u("NAME") && w.size() > 2)
                submitterName = true;
        }
        EXPECT_TRUE(submitterName);
        // No line is longer than GEDCOM 5.5 allows, but for the values the
        // closing message counts (none in these files).
        int overLong = 0;
        for (const QString& l : ex.Lines)
            overLong += GedcomLineLength(l) > GedcomMaxLineLength ? 1 : 0;
        EXPECT_EQ(overLong, ex.ZaDlugie.Wiersze);
        EXPECT_EQ(overLong, 0);
        int withoutFamc = 0;
        // value gives an empty set for a child that named no family at all, so such a child counts
        // as lacking its FAMC line instead of being passed over.
        for (const auto& [fam, child] : chil)
            withoutFamc += famc.value(child).contains(fam) ? 0 : 1;
        EXPECT_EQ(withoutFamc, 0);

        _Gedcom g2;
        ASSERT_TRUE(g2.WczytajPlikGedcom(opt.PlikGedcom));
        EXPECT_EQ(g2.Charset, GedcomCharset::Utf8);
        g2.ParsujGedcom();
        EXPECT_TRUE(g2.Errors.isEmpty());
        KVBaza b2;
        importGedcomFamilies(g2, b2, {});
        // Hard stops, since the loops below pair the records of both bases by index and would read
        // past the shorter one.
        ASSERT_EQ(b2.GetOsobaCount(false), b.GetOsobaCount(false));
        ASSERT_EQ(b2.GetZwiazekCount(false), b.GetZwiazekCount(false));
        ASSERT_EQ(b2.GetZdarzenieCount(), b.GetZdarzenieCount());
        for (int i = 0; i < b.GetZdarzenieCount(); ++i) {
            const TZdarzenie* a = b.GetZdarzenieItem(i);
            const TZdarzenie* c = b2.GetZdarzenieItem(i);
            EXPECT_EQ(c->Nazwa, a->Nazwa);
            EXPECT_EQ(c->Grupa, a->Grupa);
            EXPECT_EQ(c->Data, a->Data);
        }
        int mismatches = 0;
        // Stops after five differing persons, so that a difference common to a large file does not
        // flood the output.
        for (int i = 0; i < b.GetOsobaCount(false) && mismatches < 5; ++i) {
            const TDaneOsoby* a = b.GetOsobaItem(i, false);
            const TDaneOsoby* c = b2.GetOsobaItem(i, false);
            // Dates of birth and death are compared by the GEDCOM text they give, as that is what
            // the file carries. The original surname is trimmed because blanks at its ends are not
            // expected to come back.
            const bool same = a->ImiePierwsze == c->ImiePierwsze && a->ImieDrugie == c->ImieDrugie &&
                              a->Nazwisko.trimmed() == c->Nazwisko && a->Plec == c->Plec &&
                              a->Dataur.ToGedcomText() == c->Dataur.ToGedcomText() && a->Miejsceur == c->Miejsceur &&
                              a->Zmarla == c->Zmarla && a->Datazg.ToGedcomText() == c->Datazg.ToGedcomText() &&
                              a->Miejscezg == c->Miejscezg && a->Miejscepochowku() == c->Miejscepochowku() &&
                              a->Datapoc == c->Datapoc && a->Zawodwykonywany == c->Zawodwykonywany &&
                              a->Zdjecia.size() == c->Zdjecia.size() &&
                              normalizedNotes(a->Notatki) == normalizedNotes(c->Notatki);
            if (!same) {
                ++mismatches;
                ADD_FAILURE() << "person " << i << ": " << a->ImiePierwsze.toStdString() << " "
                              << a->Nazwisko.toStdString() << " / " << c->ImiePierwsze.toStdString() << " "
                              << c->Nazwisko.toStdString() << " | " << a->Dataur.ToGedcomText().toStdString() << "/"
                              << c->Dataur.ToGedcomText().toStdString() << " " << a->Miejsceur.toStdString() << "/"
                              << c->Miejsceur.toStdString() << " " << a->Datazg.ToGedcomText().toStdString() << "/"
                              << c->Datazg.ToGedcomText().toStdString() << " " << a->Miejscezg.toStdString() << "/"
                              << c->Miejscezg.toStdString() << " " << a->Miejscepochowku().toStdString() << "/"
                              << c->Miejscepochowku().toStdString() << " z" << a->Zdjecia.size() << "/"
                              << c->Zdjecia.size() << " " << a->Zmarla << c->Zmarla
                              << "\n notes: " << a->Notatki.left(300).toStdString()
                              << "\n back:  " << c->Notatki.left(300).toStdString();
            }
        }
        for (int i = 0; i < b.GetZwiazekCount(false); ++i) {
            const TRodzina* a = b.GetZwiazekItem(i, false);
            const TRodzina* c = b2.GetZwiazekItem(i, false);
            // Leaves ids out of the comparison: a husband only has to be present in both or
            // missing in both, -1 meaning none, and children are compared by number.
            EXPECT_EQ(a->Maz == -1, c->Maz == -1);
            EXPECT_EQ(a->Dzieci.size(), c->Dzieci.size());
            EXPECT_EQ(a->Ceremonia1.DataCeremonii.ToGedcomText(), c->Ceremonia1.DataCeremonii.ToGedcomText());
            EXPECT_EQ(a->Ceremonia1.MiejsceCeremonii, c->Ceremonia1.MiejsceCeremonii);
            EXPECT_EQ(a->END, c->END);
        }
    }
}

TEST(GedcomExport, LongTextSplitting)
{
    struct Case
    {
        QString text;
        QStringList lines;
    };
    // Two pieces of exactly 200 characters and one of 50, each of its own letter, so a cut one
    // place off shows up as a mixed line. The 450 characters must give one NOTE line and two CONC
    // lines.
    const QString a200(200, QLatin1Char('a'));
    const QString b200(200, QLatin1Char('b'));
    const QString c50(50, QLatin1Char('c'));
    const Case cases[] = {
        {a200 + b200 + c50, {u("1 NOTE ") + a200, u("2 CONC ") + b200, u("2 CONC ") + c50}},
        {a200, {u("1 NOTE ") + a200}},
        // An empty line is a CONT line without a value and without a delimiter.
        {u("one\r\n\r\ntwo\n"), {u("1 NOTE one"), u("2 CONT"), u("2 CONT two")}},
        {u("\r\ntwo"), {u("1 NOTE"), u("2 CONT two")}},
        {u("one  \r\ntwo"), {u("1 NOTE one"), u("2 CONT two")}},
        {u("  \r\n \n"), {}},
        {u("mail a@b"), {u("1 NOTE mail a@@b")}},
        // Pieces are measured as written: an at-sign is written doubled.
        {QString(150, QLatin1Char('@')),
         {u("1 NOTE ") + QString(200, QLatin1Char('@')), u("2 CONC ") + QString(100, QLatin1Char('@'))}},
    };
    // In the last case 150 at-signs become 300 written characters, so the cut comes at 200 written
    // ones, after 100 signs of the text; measured before doubling, the text would have stayed on
    // one line of 300.
    for (const Case& c : cases) {
        KVBaza b;
        GedcomExport ex(b, {});
        // Called on its own, without WriteAll, so Lines holds just what this call produced. Text
        // made of blanks and line ends alone writes nothing, and a line end at the close of the
        // text adds no empty CONT.
        ex.writeGedcomLongText(1, u("NOTE"), c.text);
        EXPECT_EQ(ex.Lines, c.lines);
    }
}

TEST(GedcomExport, PiecesNeverCutNextToBlanksOrInsidePairs)
{
    // words with blanks right at the 200th character, and characters beyond U+FFFF
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Each text puts a bad spot at the 200 mark: a blank as the 200th character, a blank as the
    // 201st, an emoji whose two UTF-16 units are the 200th and 201st, and a blank at each fifth
    // place, the 200th among them. Cutting plainly at 200 would fail for each.
    const QString texts[] = {
        QString(199, QLatin1Char('x')) + u(" ") + QString(300, QLatin1Char('y')),
        QString(200, QLatin1Char('x')) + u(" tail"),
        QString(199, QLatin1Char('x')) + emoji + QString(10, QLatin1Char('z')),
        u("word ").repeated(120),
    };
    for (const QString& t : texts) {
        const QStringList pieces = SplitGedcomPieces(t);
        EXPECT_EQ(pieces.join(QString()), t);
        for (const QString& p : pieces) {
            EXPECT_FALSE(p.isEmpty());
            // A low surrogate at the front or a high one at the back means that a character beyond
            // U+FFFF was cut in two, and neither half can be written as UTF-8.
            EXPECT_FALSE(p.front().isLowSurrogate());
            EXPECT_FALSE(p.back().isHighSurrogate());
        }
        for (int i = 0; i + 1 < pieces.size(); ++i) {
            EXPECT_FALSE(pieces[i].back().isSpace());
            EXPECT_FALSE(pieces[i + 1].front().isSpace());
        }
        // and the reader joins them back to the same text
        KVBaza b;
        GedcomExport ex(b, {});
        // The note is at level 1 and needs a record above it to belong to, so the INDI line is put
        // in by hand. The text goes in trimmed, and is compared trimmed, because the repeated word
        // leaves a blank at its end.
        ex.Lines << u("0 @I1@ INDI") << u("1 NAME /X/");
        ex.writeGedcomLongText(1, u("NOTE"), t.trimmed());
        _Gedcom g;
        gedtest::parse(g, toBytes(QStringList{u("0 HEAD"), u("1 CHAR UTF-8")} + ex.Lines + QStringList{u("0 TRLR")}));
        ASSERT_EQ(g.Persons.size(), 1);
        EXPECT_EQ(g.Persons[0].Notes, t.trimmed());
    }
}

TEST(GedcomExport, NameLines)
{
    KVBaza b;
    TDaneOsoby* married = newPerson(b, 0, "Anna", "Kowalska", "");
    // No union 99 is in the base; the entry only makes the list of unions non-empty, which is what
    // sets a married woman apart from a single one in the name lines. The 98 and 97 below do the
    // same.
    married->Zwiazki.append(99);
    TDaneOsoby* single = newPerson(b, 0, "Ewa", "Nowak", "");
    TDaneOsoby* maiden = newPerson(b, 0, "Ola", "Kowalska", "Zielińska");
    TDaneOsoby* nameless = newPerson(b, 1, "", "", "");
    TDaneOsoby* kept = newPerson(b, 0, "Margaret", "STEWART", "STEWART");
    kept->Zwiazki.append(98);
    TDaneOsoby* keptCase = newPerson(b, 0, "Isabel", "STEWART", "Stewart");
    keptCase->Zwiazki.append(97);
    struct Case
    {
        TDaneOsoby* osoba;
        bool rodowe;
        QStringList expected; // lines of the record after the INDI line, up to SEX
    };
    // With rodowe true the NAME line carries the maiden name, so Anna, whose maiden name is not
    // known, gets an empty surname there. With false it carries the present surname, and a maiden
    // name that differs follows on a second NAME of type MAIDEN; for Isabel a difference in letter
    // case is enough for that.
    const Case cases[] = {
        // An empty surname carries nothing: no SURN line.
        {married, true, {u("1 NAME Anna //"), u("2 GIVN Anna"), u("2 _MARNM Kowalska")}},
        {single, true, {u("1 NAME Ewa /Nowak/"), u("2 GIVN Ewa"), u("2 SURN Nowak")}},
        {maiden,
         false,
         {u("1 NAME Ola /Kowalska/"), u("2 GIVN Ola"), u("2 SURN Kowalska"), u("1 NAME Zielińska"),
          u("2 TYPE MAIDEN")}},
        {nameless, true, {u("1 NAME //")}},
        // A married name whose maiden name is not known stands on _MARNM
        // under either option, never on SURN.
        {married, false, {u("1 NAME Anna /Kowalska/"), u("2 GIVN Anna"), u("2 _MARNM Kowalska")}},
        // A wife who kept her name (letter case aside) has it on _MARNM too,
        // so that an import giving wives their husband's surname keeps hers.
        {kept,
         true,
         {u("1 NAME Margaret /STEWART/"), u("2 GIVN Margaret"), u("2 SURN STEWART"), u("2 _MARNM STEWART")}},
        {kept,
         false,
         {u("1 NAME Margaret /STEWART/"), u("2 GIVN Margaret"), u("2 SURN STEWART"), u("2 _MARNM STEWART")}},
        {keptCase,
         false,
         {u("1 NAME Isabel /STEWART/"), u("2 GIVN Isabel"), u("2 SURN STEWART"), u("2 _MARNM STEWART"),
          u("1 NAME Stewart"), u("2 TYPE MAIDEN")}},
    };
    for (const Case& c : cases) {
        GedcomExportOptions opt;
        opt.NazwiskoRodowe = c.rodowe;
        GedcomExport ex(b, opt);
        ex.writeGedcomIndi(*c.osoba);
        // Leaves out the INDI line at the front, then cuts from the end back to the SEX line and
        // takes that away too, so only the name lines are compared.
        QStringList got = ex.Lines.mid(1);
        while (!got.isEmpty() && !got.last().startsWith(u("1 SEX")))
            got.removeLast();
        got.removeLast();
        EXPECT_EQ(got, c.expected) << c.osoba->ImiePierwsze.toStdString();
    }
}

TEST(GedcomExport, OverLongValuesAreWrittenWholeAndCounted)
{
    KVBaza b;
    const QString longName = u("Nowak-").repeated(50) + u("Nowak"); // 305 characters
    TDaneOsoby* jan = newPerson(b, 1, "Jan", "Kowalski", "");
    // Long in two ways: 100 words with at-signs, each written doubled, then a single line of 300
    // letters with no blank to cut at. Both must go on over CONC lines and so stay out of the
    // count.
    jan->Notatki = u("słowo@ ").repeated(100).trimmed() + u("\r\n") + QString(300, QLatin1Char('x'));
    jan->Miejsceur = QString(260, QLatin1Char('K'));
    TDaneOsoby* maria = newPerson(b, 0, "Maria", "", "");
    maria->Nazwisko = longName;
    maria->Rodowe = longName;
    TDaneOsoby* ewa = newPerson(b, 0, "Ewa", "Zielińska", "Zielińska");
    auto* z = new TRodzina;
    z->ID = b.NextId();
    z->Maz = jan->Id;
    z->Zona = ewa->Id;
    z->Ceremonia1.MiejsceCeremonii = QString(256, QLatin1Char('M'));
    b.AddZwiazek(z);

    GedcomExportOptions opt;
    // The first row is the name, six rows are empty, and the eighth is a text of 300 characters
    // that ends up in the submitter's note.
    opt.Nadawca = QStringList{u("Jan")} + QStringList(6) + QStringList{QString(300, QLatin1Char('u'))};
    GedcomExport ex(b, opt);
    ex.WriteAll();
    // Collects level and tag of each line that is too long, in file order: Jan's birthplace,
    // Maria's name and surname, then the union's place. Maria has no union, so there is no _MARNM
    // line to make a fifth.
    QStringList overLong;
    for (const QString& l : ex.Lines)
        if (GedcomLineLength(l) > GedcomMaxLineLength)
            overLong << l.section(QLatin1Char(' '), 0, 1);
    // Notes (the submitter's too) go on CONC lines; names and places may not
    // continue and are written whole.
    EXPECT_EQ(overLong, (QStringList{u("2 PLAC"), u("1 NAME"), u("2 SURN"), u("2 PLAC")}));
    EXPECT_TRUE(ex.Lines.contains(u("2 PLAC ") + jan->Miejsceur));
    EXPECT_TRUE(ex.Lines.contains(u("1 NAME Maria /") + longName + u("/")));
    // Four lines but three records below, since Maria's two lines name her once.
    EXPECT_EQ(ex.ZaDlugie.Wiersze, 4);
    const QString janText = u("Jan Kowalski (ID: ") + QString::number(jan->Id) + u(")");
    const QString mariaText = u("Maria ") + longName + u(" (ID: ") + QString::number(maria->Id) + u(")");
    const QString zText = janText + u(" – Ewa Zielińska (ID: ") + QString::number(ewa->Id) + u(")");
    EXPECT_EQ(ex.ZaDlugie.Rekordy, (QStringList{janText, mariaText, zText}));
    EXPECT_EQ(gedcomExportClosingMessage(ex.Pominiete, ex.ZaDlugie),
              GetTekst(44) +
                  u("\n\nWiersze dłuższe niż 255 znaków, zapisane w całości (nie każdy program je "
                    "wczyta): 4\n") +
                  janText + u("; ") + mariaText + u("; ") + zText);

    // The reader joins the pieces back and takes the values whole.
    _Gedcom g;
    gedtest::parse(g, toBytes(ex.Lines));
    KVBaza b2;
    importGedcomFamilies(g, b2, {});
    ASSERT_EQ(b2.GetOsobaCount(false), 3);
    EXPECT_EQ(b2.GetOsobaItem(0, false)->Notatki, jan->Notatki.trimmed());
    EXPECT_EQ(b2.GetOsobaItem(0, false)->Miejsceur, jan->Miejsceur);
    EXPECT_EQ(b2.GetOsobaItem(1, false)->Nazwisko, longName);
    EXPECT_TRUE(g.Skipped.isEmpty());

    // Ten records are named, then an ellipsis.
    GedcomOverLongLines many;
    many.Wiersze = 12;
    for (int i = 1; i <= 12; ++i)
        many.Rekordy << QString::number(i);
    EXPECT_TRUE(gedcomExportClosingMessage({}, many).endsWith(u(": 12\n1; 2; 3; 4; 5; 6; 7; 8; 9; 10; …")));
}

TEST(GedcomExport, TitlesGoIntoTheTitleFieldAndComeBack)
{
    struct Case
    {
        const char* name;
        std::initializer_list<const char*> lines; // of the person
        const char* title;                        // the title field
    };
    const Case cases[] = {
        {"one title", {"1 NAME Jan /Nowak/", "1 TITL Queen of England"}, "Queen of England"},
        {"titles joined as GEDCOM joins name parts", {"1 TITL Duke", "1 TITL Earl of Ulster"}, "Duke, Earl of Ulster"},
        {"a title repeated is kept once", {"1 TITL Duke", "1 TITL Duke"}, "Duke"},
        {"the prefix first", {"1 TITL Prince", "1 NAME Jan /Nowak/", "2 NPFX Sir"}, "Sir, Prince"},
        {"a title the prefix holds is not repeated", {"1 TITL Sir", "1 NAME Jan /Nowak/", "2 NPFX Sir"}, "Sir"},
        {"a title with commas of its own", {"1 TITL Sir, 1st Duke of Marlborough"}, "Sir, 1st Duke of Marlborough"},
        {"an empty TITL adds nothing", {"1 NAME Jan /Nowak/", "1 TITL"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = gedtest::crlf({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI"});
        for (const char* l : c.lines)
            bytes += QByteArray(l) + "\r\n";
        bytes += "0 TRLR\r\n";
        _Gedcom g;
        gedtest::parse(g, bytes);
        KVBaza b;
        importGedcomFamilies(g, b, {});
        ASSERT_EQ(b.GetOsobaCount(false), 1);
        EXPECT_EQ(b.GetOsobaItem(0, false)->Tytul(), u(c.title));
        // Titles that were merged or dropped as repeats must not be reported as skipped values.
        // Only TITL is checked, so other tags in the list do not matter here.
        for (const GedcomSkippedValue& v : g.Skipped)
            EXPECT_NE(v.Tag, u("TITL")) << v.Value.toStdString();

        // Written back on NPFX and TITL alike, and read back the same.
        GedcomExport ex(b, {});
        ex.WriteAll();
        if (*c.title) {
            // Joined titles come out on one TITL line, so Duke and Earl of Ulster are written as
            // Duke, Earl of Ulster, and the second import must neither split nor double them.
            EXPECT_TRUE(ex.Lines.contains(u("1 TITL ") + u(c.title)));
        }
        _Gedcom g2;
        gedtest::parse(g2, toBytes(ex.Lines));
        KVBaza b2;
        importGedcomFamilies(g2, b2, {});
        ASSERT_EQ(b2.GetOsobaCount(false), 1);
        EXPECT_EQ(b2.GetOsobaItem(0, false)->Tytul(), u(c.title));
        EXPECT_TRUE(g2.Skipped.isEmpty());
    }
}

TEST(GedcomExport, SurnamesAndMaidenNamesComeBackUnderEitherOption)
{
    // Wives named after their first husband, whose maiden name is not known,
    // with and without given names; a wife with her maiden name; a man.
    KVBaza b;
    TDaneOsoby* cicely = newPerson(b, 0, "Cicely", "Welles", "");
    TDaneOsoby* nameless = newPerson(b, 0, "", "Welles", "");
    TDaneOsoby* ola = newPerson(b, 0, "Ola", "Kowalska", "Zielińska");
    TDaneOsoby* welles = newPerson(b, 1, "John", "Welles", "");
    TDaneOsoby* kyme = newPerson(b, 1, "Thomas", "Kyme", "Kyme");
    // Links are kept on both sides: the union holds the ids of husband and wife, and each spouse's
    // Zwiazki holds the union's id. The order of the calls below is the order of the unions, which
    // makes Welles the first husband of each wife.
    const auto marry = [&b](TDaneOsoby* m, TDaneOsoby* k) {
        auto* z = new TRodzina;
        z->ID = b.NextId();
        z->Maz = m->Id;
        z->Zona = k->Id;
        m->Zwiazki.append(z->ID);
        k->Zwiazki.append(z->ID);
        b.AddZwiazek(z);
    };
    for (TDaneOsoby* k : {cicely, nameless, ola}) {
        marry(welles, k);
        marry(kyme, k);
    }
    for (const bool rodowe : {true, false}) {
        SCOPED_TRACE(rodowe);
        GedcomExportOptions opt;
        opt.NazwiskoRodowe = rodowe;
        GedcomExport ex(b, opt);
        ex.WriteAll();
        _Gedcom g;
        gedtest::parse(g, toBytes(ex.Lines));
        KVBaza b2;
        GedcomImportOptions imp;
        // With this on, an import gives wives their husband's surname, which makes it the harder
        // case: Ola must come back as Kowalska although her husbands are Welles and Kyme.
        imp.ZmienNazwiskaKobiet = true; // the import window's default
        importGedcomFamilies(g, b2, imp);
        ASSERT_EQ(b2.GetOsobaCount(false), b.GetOsobaCount(false));
        for (int i = 0; i < b.GetOsobaCount(false); ++i) {
            const TDaneOsoby* a = b.GetOsobaItem(i, false);
            const TDaneOsoby* c = b2.GetOsobaItem(i, false);
            SCOPED_TRACE(a->ImiePierwsze.toStdString());
            EXPECT_EQ(c->ImiePierwsze, a->ImiePierwsze);
            EXPECT_EQ(c->Nazwisko, a->Nazwisko);
            // A man's maiden name is his surname when the database leaves it empty.
            EXPECT_EQ(c->Rodowe, a->Rodowe.isEmpty() && a->Plec == 1 ? a->Nazwisko : a->Rodowe);
        }
    }
}

TEST(GedcomExport, BurialDeathAndCeremonies)
{
    KVBaza b;
    TDaneOsoby* living = newPerson(b, 1, "Jan", "A", "");
    // Buried but not marked Zmarla. The export must write the burial without adding a DEAT line,
    // as the person has to come back from the import still living.
    living->SetRareText(TDaneOsoby::PoleMiejscepochowku, u("Rakowice"));
    TDaneOsoby* dead = newPerson(b, 1, "Piotr", "B", "");
    dead->Zmarla = true;
    dead->Datapoc.FromPlainText(u("03-04-1950"));
    TDaneOsoby* funeral = newPerson(b, 1, "Adam", "C", "");
    funeral->Zmarla = true;
    // Only the funeral place is set, not the burial place, so BURI has to fall back on it;
    // livingFuneral below does the same with the date.
    funeral->SetRareText(TDaneOsoby::PoleMiejscepog, u("Kościół"));

    auto* z = new TRodzina;
    z->ID = b.NextId();
    // Ceremonia1 has a name but neither date nor place, which gives MARR Y, the form for an event
    // known to have happened. Ceremonia2 has only a year and is written as an EVEN of type
    // Ceremonia #2.
    z->Ceremonia1.NazwaCeremonii = u("Ślub");
    z->Ceremonia2.DataCeremonii.FromPlainText(u("1920"));
    // END 3 is written as DIV; the 1 on the next union is written as ANUL.
    z->END = 3;
    b.AddZwiazek(z);
    TDaneOsoby* livingFuneral = newPerson(b, 0, "Ewa", "D", "D");
    livingFuneral->Datapog.FromPlainText(u("1960"));
    auto* z2 = new TRodzina;
    z2->ID = b.NextId();
    // With TYPE_F 2 no MARR line is written, although a place for the ceremony is given.
    z2->TYPE_F = 2;
    z2->Ceremonia1.MiejsceCeremonii = u("Kraków");
    z2->END = 1;
    z2->ENGA = 1; // engaged, neither date nor place known
    b.AddZwiazek(z2);
    auto* z3 = new TRodzina;
    z3->ID = b.NextId();
    z3->ENGA = 1;
    z3->ENGA_P = u("Gdańsk");
    b.AddZwiazek(z3);

    GedcomExport ex(b, {});
    ex.WriteAll();
    const QStringList& all = ex.Lines;
    const auto rec = [&](char k, int id) {
        return linesOf(all,
                       u("0 @") + QLatin1Char(k) + QString::number(id) + u("@ ") + (k == 'I' ? u("INDI") : u("FAM")));
    };
    // A burial without a recorded death is written all the same, and so is
    // the funeral it falls back on; the person is not made deceased.
    const QStringList l = rec('I', living->Id);
    EXPECT_EQ(l.mid(l.indexOf(u("1 BURI")), 2), (QStringList{u("1 BURI"), u("2 PLAC Rakowice")}));
    EXPECT_FALSE(l.contains(u("1 DEAT Y")));
    const QStringList lf = rec('I', livingFuneral->Id);
    EXPECT_EQ(lf.mid(lf.indexOf(u("1 BURI")), 2), (QStringList{u("1 BURI"), u("2 DATE 1960")}));
    EXPECT_FALSE(lf.contains(u("1 DEAT Y")));
    const QStringList d = rec('I', dead->Id);
    const int at = int(d.indexOf(u("1 BURI")));
    ASSERT_GE(at, 0);
    // A burial without a place writes no PLAC line.
    EXPECT_EQ(d.mid(at, 2), (QStringList{u("1 BURI"), u("2 DATE 3 APR 1950")}));
    EXPECT_FALSE(d.join(u("|")).contains(u("PLAC")));
    const QStringList f = rec('I', funeral->Id);
    EXPECT_TRUE(f.contains(u("2 PLAC Kościół")));
    const QStringList fam = rec('F', z->ID);
    EXPECT_TRUE(fam.contains(u("1 MARR Y")));
    EXPECT_TRUE(fam.contains(u("1 EVEN")));
    EXPECT_TRUE(fam.contains(u("2 TYPE Ceremonia #2")));
    EXPECT_TRUE(fam.contains(u("2 DATE 1920")));
    EXPECT_TRUE(fam.contains(u("1 DIV")));
    const QStringList fam2 = rec('F', z2->ID);
    EXPECT_FALSE(fam2.join(u("|")).contains(u("MARR")));
    EXPECT_TRUE(fam2.contains(u("1 ANUL")));
    // An engagement is written whenever the union is marked engaged.
    EXPECT_TRUE(fam2.contains(u("1 ENGA Y")));
    const QStringList fam3 = rec('F', z3->ID);
    EXPECT_EQ(fam3.mid(fam3.indexOf(u("1 ENGA")), 2), (QStringList{u("1 ENGA"), u("2 PLAC Gdańsk")}));

    // And the import reads each back as it was.
    _Gedcom g;
    gedtest::parse(g, toBytes(all));
    KVBaza b2;
    importGedcomFamilies(g, b2, {});
    ASSERT_EQ(b2.GetOsobaCount(false), b.GetOsobaCount(false));
    for (int i = 0; i < b.GetOsobaCount(false); ++i) {
        const TDaneOsoby* a = b.GetOsobaItem(i, false);
        const TDaneOsoby* c = b2.GetOsobaItem(i, false);
        SCOPED_TRACE(a->ImiePierwsze.toStdString());
        EXPECT_EQ(c->Zmarla, a->Zmarla);
        // the funeral comes back as the burial it was written as
        EXPECT_EQ(c->Miejscepochowku(), a->Miejscepochowku().isEmpty() ? a->Miejscepog() : a->Miejscepochowku());
        // The burial date wins over the funeral date, and the file has one BURI for both, so a
        // date given only as Datapog returns as Datapoc.
        EXPECT_EQ(c->Datapoc, a->Datapoc.IsEmpty() ? a->Datapog : a->Datapoc);
    }
    ASSERT_EQ(b2.GetZwiazekCount(false), 3);
    EXPECT_EQ(b2.GetZwiazekItem(0, false)->ENGA, 0);
    EXPECT_EQ(b2.GetZwiazekItem(1, false)->ENGA, 1);
    EXPECT_EQ(b2.GetZwiazekItem(2, false)->ENGA, 1);
    EXPECT_EQ(b2.GetZwiazekItem(2, false)->ENGA_P, u("Gdańsk"));
    EXPECT_TRUE(g.Skipped.isEmpty()) << g.Skipped.value(0).Value.toStdString();
}

TEST(GedcomExport, ScopeLimitsRecordsAndLinks)
{
    KVBaza b;
    TDaneOsoby* m = newPerson(b, 1, "Jan", "A", "");
    TDaneOsoby* k = newPerson(b, 0, "Ewa", "A", "B");
    auto* z = new TRodzina;
    z->ID = b.NextId();
    z->Maz = m->Id;
    z->Zona = k->Id;
    m->Zwiazki.append(z->ID);
    k->Zwiazki.append(z->ID);
    b.AddZwiazek(z);
    GedcomExportOptions opt;
    // Persons and unions share one set of ids, which works because both take theirs from NextId.
    // The wife's id is left out: her record must be missing, and so must the WIFE line, which
    // would point at a record not in the file.
    opt.Zakres = QSet<int>{m->Id, z->ID};
    GedcomExport ex(b, opt);
    ex.WriteAll();
    const QString all = ex.Lines.join(u("\n"));
    EXPECT_TRUE(all.contains(u("0 @I") + QString::number(m->Id) + u("@ INDI")));
    EXPECT_FALSE(all.contains(u("0 @I") + QString::number(k->Id) + u("@ INDI")));
    EXPECT_TRUE(all.contains(u("1 HUSB @I") + QString::number(m->Id) + u("@")));
    EXPECT_FALSE(all.contains(u("1 WIFE")));
}

TEST(GedcomExport, AnonymizedCopyOfDates)
{
    struct Case
    {
        const char* plain;
        int year;
    };
    const Case cases[] = {{"12-03-1900", 1900}, {"1850", 1850}, {"przed 05-1700", 1700}, {"1800 - 1810", 1800}};
    for (const Case& c : cases) {
        KVData d;
        d.FromPlainText(u(c.plain));
        // The new date can differ from call to call, so each source date is tried a hundred times
        // against the bounds. 12-03-1900 must become a day from 1 to 27 in a month from 1 to 11 of
        // 1901 or 1902.
        for (int i = 0; i < 100; ++i) {
            const KVData a = GetAnonymizedCopy(d);
            // Qualifier and range end are dropped: przed 05-1700 and 1800 - 1810 both come out as
            // one exact date counted from the first year, and 1850 gains a day and a month it did
            // not have.
            EXPECT_EQ(a.Qualifier, KVData::QualifierExact);
            EXPECT_TRUE(KVData::IsPartEmpty(a.Part2));
            const int y = a.GetYear();
            EXPECT_TRUE(y == c.year + 1 || y == c.year + 2) << c.plain << " " << y;
            EXPECT_GE(a.GetPart(2), 1);
            EXPECT_LE(a.GetPart(2), 11);
            EXPECT_GE(a.GetPart(1), 1);
            EXPECT_LE(a.GetPart(1), 27);
        }
    }
}

TEST(GedcomExport, AnonymizedRecordsKeepOnlyNamesSexBirthDeathAndLinks)
{
    KVBaza b;
    TDaneOsoby* m = newPerson(b, 1, "Jan", "Kowalski", "");
    m->Dataur.FromPlainText(u("12-03-1900"));
    m->Miejsceur = u("Kraków");
    m->Zawodwykonywany = u("stolarz");
    m->Notatki = u("secret");
    m->Zmarla = true;
    m->Datazg.FromPlainText(u("1950"));
    m->SetRareText(TDaneOsoby::PoleMiejscepochowku, u("Rakowice"));
    TDaneOsoby* k = newPerson(b, 0, "Ewa", "Kowalska", "Nowak");
    auto* z = new TRodzina;
    z->ID = b.NextId();
    z->Maz = m->Id;
    z->Zona = k->Id;
    z->Ceremonia1.MiejsceCeremonii = u("Kraków");
    z->Notatki = u("secret");
    m->Zwiazki.append(z->ID);
    k->Zwiazki.append(z->ID);
    b.AddZwiazek(z);

    // Both exports below write the same header time.
    Clock::SetFixedNow(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
    // The fixed time is global; the guard gives the system clock back on each way out of the test,
    // the ASSERT below included.
    const auto systemClock = qScopeGuard([] { Clock::UseSystemClock(); });
    GedcomExportOptions opt;
    opt.Anonimizacja = true;
    GedcomExport ex(b, opt);
    ex.WriteAll();
    // The header and the submitter record end where the first person starts.
    const qsizetype header = ex.Lines.indexOf(u("0 @I") + QString::number(m->Id) + u("@ INDI"));
    // Stops on -1, when the person's record is not found, and on 0, which would mean no header
    // before it; mid below needs a real position.
    ASSERT_GT(header, 0);
    // The forbidden words are looked for only after the header, which may hold such text of its
    // own. The search minds letter case, so the month JAN in a date is not taken for the name Jan.
    const QString all = ex.Lines.mid(header).join(u("\n")); // the records after the header
    for (const char* gone :
         {"secret", "stolarz", "Kraków", "Rakowice", "1 BURI", "1 OCCU", "1 MARR", "1 NOTE", "1900", "Jan", "Kowalski"})
        EXPECT_FALSE(all.contains(u(gone))) << gone;
    const QStringList indi = linesOf(ex.Lines, u("0 @I") + QString::number(m->Id) + u("@ INDI"));
    // The id takes the place of the name, so records can still be told apart in the anonymised
    // file.
    EXPECT_TRUE(indi.contains(u("2 NSFX ") + QString::number(m->Id)));
    EXPECT_TRUE(indi.contains(u("1 SEX M")));
    EXPECT_TRUE(indi.contains(u("1 BIRT")));
    EXPECT_TRUE(indi.contains(u("1 DEAT Y")));
    EXPECT_TRUE(indi.contains(u("1 FAMS @F") + QString::number(z->ID) + u("@")));
    EXPECT_FALSE(indi.join(u("|")).contains(u("PLAC"))); // ten places or fewer: no place at all
    const QStringList fam = linesOf(ex.Lines, u("0 @F") + QString::number(z->ID) + u("@ FAM"));
    // The record line and two more, which leaves no room for the place or notes of the union
    // beside the two spouses.
    EXPECT_EQ(fam.size(), 3);
    // the header does not change
    GedcomExport plain(b, {});
    plain.WriteAll();
    // Compared whole with a plain export, so anonymising may change the person and union records
    // but not one line ahead of them.
    EXPECT_EQ(ex.Lines.mid(0, header), plain.Lines.mid(0, header));
}

TEST(GedcomExport, MultimediaCopiedWithRelativePaths)
{
    _Gedcom g;
    ASSERT_TRUE(g.WczytajPlikGedcom(orma::test::sharedDataPath(QStringLiteral("gedcom/kennedy/kennedy.ged"))));
    g.ParsujGedcom();
    KVBaza b;
    importGedcomFamilies(g, b, {});
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(u("media"));
    GedcomExportOptions opt;
    opt.FiltrMultimediow = 0;
    opt.KopiowaniePlikow = 1;
    opt.WzglednaSciezka = true;
    opt.FolderMultimediow = dir.filePath(u("media/"));
    opt.PlikGedcom = dir.filePath(u("out.ged"));
    GedcomExport ex(b, opt);
    ex.WriteAll();
    // The folder option is an absolute path, yet with WzglednaSciezka the FILE line is relative to
    // out.ged, which lies one level above the copied picture.
    EXPECT_TRUE(ex.Lines.contains(u("2 FILE ./media/joseph_patrick_kennedy.jpg")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u("media/joseph_patrick_kennedy.jpg"))));
    EXPECT_TRUE(ex.Lines.contains(u("2 FORM JPG")));
}

TEST(GedcomExport, SubmitterFieldsLeftEmptyWriteNoLinesButTheNameIsAlwaysThere)
{
    struct Case
    {
        const char* name;
        // Rows stand in fixed places: name, three address rows, country, phone, e-mail, with the
        // tenth a continuation of the note. Missing rows count as empty ones, so the case without
        // any rows gives the same lines as ten empty ones.
        QStringList nadawca;   // rows 1 to 10
        const char* autor;     // the program's author setting
        QStringList submitter; // the lines after "0 @SUB1@ SUBM"
    };
    const QString e;
    const QString unknown = GetTekst(96300);
    const Case cases[] = {
        // GEDCOM requires a name: the author setting, else "Nieznany".
        {"all empty", {e, e, e, e, e, e, e, e, e, e}, "", {u("1 NAME ") + unknown}},
        {"nothing given", {}, "", {u("1 NAME ") + unknown}},
        {"author setting", {}, " Jan Autor ", {u("1 NAME Jan Autor")}},
        {"blanks only", {u("  "), e, e, e, e, u(" "), e, e, e, e}, "", {u("1 NAME ") + unknown}},
        {"name and phone",
         {u("Jan Kowalski"), e, e, e, e, u("123 456"), e, e, e, e},
         "Jan Autor",
         {u("1 NAME Jan Kowalski"), u("1 PHON 123 456")}},
        {"whole address",
         {e, u("Długa 5"), u("00-001"), u("Warszawa"), u("Polska"), e, u("jan@example.org"), e, e, e},
         "",
         {u("1 NAME ") + unknown, u("1 ADDR Długa 5"), u("2 CONT 00-001"), u("2 CONT Warszawa"), u("1 CTRY Polska"),
          u("1 _EMAIL jan@@example.org")}},
        // A continuation without the row before it moves up to the tag's line.
        {"continuations alone",
         {e, e, u("Warszawa"), e, e, e, e, e, e, u("do 18:00")},
         "",
         {u("1 NAME ") + unknown, u("1 ADDR Warszawa"), u("1 NOTE do 18:00")}},
    };
    EXPECT_EQ(unknown, u("Nieznany"));
    const QString autor = UstawieniaGlobalne::Autor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The author setting is global and serves as the name when the first row is empty or
        // blank. It is set anew in each case and put back after the loop.
        UstawieniaGlobalne::Autor = u(c.autor);
        KVBaza b;
        GedcomExportOptions opt;
        opt.Nadawca = c.nadawca;
        GedcomExport ex(b, opt);
        ex.WriteAll();
        QStringList submitter = linesOf(ex.Lines, u("0 @SUB1@ SUBM"));
        ASSERT_FALSE(submitter.isEmpty());
        submitter.removeFirst();
        EXPECT_EQ(submitter, c.submitter);
        // No prompt of the entry rows may turn up in the file, neither for a row left empty nor
        // beside a filled one.
        for (const GedcomSubmitterRow& row : GedcomSubmitterRows())
            for (const QString& line : ex.Lines)
                EXPECT_FALSE(line.contains(row.Prompt)) << line.toStdString();
    }
    UstawieniaGlobalne::Autor = autor;
}

TEST(GedcomExport, TheProgramsOwnRoundTripKeepsEventsAndMultimedia)
{
    // Events of a tag of the table, with and without a name of their own,
    // EVEN events, multimedia links and links to multimedia records.
    _Gedcom g;
    gedtest::parse(g, gedtest::crlf({"0 HEAD",
                                     "1 CHAR UTF-8",
                                     "0 @I1@ INDI",
                                     "1 NAME Jan /Nowak/",
                                     "1 SEX M",
                                     "1 IMMI",
                                     "2 DATE 2 APR 742",
                                     "2 PLAC Gdynia",
                                     "1 EMIG",
                                     "2 TYPE Wyjazd za chlebem",
                                     "1 EVEN",
                                     "2 TYPE Powołanie do wojska",
                                     "2 DATE ABT 1920",
                                     "1 OBJE @M1@",
                                     "1 OBJE",
                                     "2 FILE dokumenty/akt.pdf",
                                     "2 TITL Akt",
                                     "0 @I2@ INDI",
                                     "1 NAME Ewa /Nowak/",
                                     "1 SEX F",
                                     "0 @F1@ FAM",
                                     "1 HUSB @I1@",
                                     "1 WIFE @I2@",
                                     "1 MARB",
                                     "2 DATE 1 MAY 1925",
                                     "1 OBJE @M2@",
                                     "0 @M1@ OBJE",
                                     "1 FILE jan.jpg",
                                     "2 FORM jpg",
                                     "2 TITL Portret Jana",
                                     "0 @M2@ OBJE",
                                     "1 FORM jpg",
                                     "1 TITL Ślub",
                                     "1 FILE slub.jpg",
                                     "0 TRLR"}));
    KVBaza b;
    importGedcomFamilies(g, b, {});
    // Events made in the program: a kind that is no GEDCOM tag, a tag of a
    // family's event on a person, and a person's tag on a union.
    TDaneOsoby* jan = b.GetOsobaItem(0, false);
    TRodzina* z = b.GetZwiazekItem(0, false);
    // An event is tied to its owner from both sides: IDDotyczy holds the owner's id, and the
    // owner's own list, passed as lista, gets the event's id. The comparison further down walks
    // the owners' lists.
    const auto event = [&b](const char* nazwa, const char* grupa, int dotyczy, int id, RefIdList& lista) {
        auto* e = new TZdarzenie;
        e->ID = b.NextId();
        e->Nazwa = u(nazwa);
        e->Grupa = u(grupa);
        e->Dotyczy = dotyczy;
        e->IDDotyczy = id;
        e->Data.FromPlainText(u("1930"));
        b.AddZdarzenie(e);
        lista.append(e->ID);
    };
    // The tag must fit the kind of owner. MARB on a person and IMMI on a union do not, nor is
    // Wojsko a tag, so these three are written as EVEN with the kind kept on _GRUPA; CENS on a
    // union stays CENS. The last has neither name nor kind and leaves a bare EVEN with its date.
    event("Służba", "Wojsko", TZdarzenie::DotyczyOsoba, jan->Id, jan->Zdarzenia);
    event("Zapowiedzi brata", "MARB", TZdarzenie::DotyczyOsoba, jan->Id, jan->Zdarzenia);
    event("Wspólny spis", "CENS", TZdarzenie::DotyczyZwiazek, z->ID, z->Zdarzenia);
    event("Przeprowadzka", "IMMI", TZdarzenie::DotyczyZwiazek, z->ID, z->Zdarzenia);
    event("", "", TZdarzenie::DotyczyOsoba, jan->Id, jan->Zdarzenia);

    QTemporaryDir dir;
    GedcomExportOptions opt;
    opt.KopiowaniePlikow = 0;
    opt.FiltrMultimediow = 0;
    opt.PlikGedcom = dir.filePath(u("own.ged"));
    GedcomExport ex(b, opt);
    ex.WriteAll();
    ASSERT_TRUE(ex.Save(opt.PlikGedcom));
    // The lines other programs read: a standard tag keeps its tag with the
    // name as TYPE, any other event is EVEN with its name as TYPE.
    const QString all = ex.Lines.join(u("\n"));
    // Whole blocks are matched in the joined text, so the order of the lines is checked too. A
    // year is written with four digits: 742 becomes 0742.
    for (const char* block :
         {"1 IMMI\n2 TYPE Imigracja\n2 DATE 2 APR 0742\n2 PLAC Gdynia", "1 EMIG\n2 TYPE Wyjazd za chlebem",
          "1 EVEN\n2 TYPE Powołanie do wojska\n2 DATE ABT 1920", "1 EVEN\n2 TYPE Służba\n2 _GRUPA Wojsko",
          "1 EVEN\n2 TYPE Zapowiedzi brata\n2 _GRUPA MARB", "1 MARB\n2 TYPE Zapowiedzi\n2 DATE 1 MAY 1925",
          "1 CENS\n2 TYPE Wspólny spis", "1 EVEN\n2 TYPE Przeprowadzka\n2 _GRUPA IMMI", "1 EVEN\n2 DATE 1930"})
        EXPECT_TRUE(all.contains(u(block))) << block;

    _Gedcom g2;
    ASSERT_TRUE(g2.WczytajPlikGedcom(opt.PlikGedcom));
    g2.ParsujGedcom();
    // Every value is read back (the creation stamps, which an import sets
    // anew, are not listed, as change stamps are not).
    EXPECT_GT(ex.Lines.count(u("1 _CRE")), 0);
    EXPECT_TRUE(g2.Skipped.isEmpty()) << g2.Skipped.value(0).Tag.toStdString() << " "
                                      << g2.Skipped.value(0).Value.toStdString();
    KVBaza b2;
    importGedcomFamilies(g2, b2, {});
    ASSERT_EQ(b2.GetZdarzenieCount(), b.GetZdarzenieCount());
    // The events of each person and union, in their order.
    const auto events = [](const KVBaza& baza) {
        // Collected through the lists of the owners, persons first and then unions, because the
        // file writes events under their owner; the base's own order of events may differ after
        // the import.
        QList<const TZdarzenie*> list;
        for (int i = 0; i < baza.GetOsobaCount(false); ++i)
            for (int id : baza.GetOsobaItem(i, false)->Zdarzenia)
                list.append(baza.FindZdarzenie(id));
        for (int i = 0; i < baza.GetZwiazekCount(false); ++i)
            for (int id : baza.GetZwiazekItem(i, false)->Zdarzenia)
                list.append(baza.FindZdarzenie(id));
        return list;
    };
    const QList<const TZdarzenie*> before = events(b);
    const QList<const TZdarzenie*> after = events(b2);
    // Four events come from the file, three of Jan's and the union's MARB, and five were made by
    // the lambda.
    ASSERT_EQ(before.size(), 9);
    ASSERT_EQ(after.size(), 9);
    for (int i = 0; i < before.size(); ++i) {
        const TZdarzenie* a = before[i];
        const TZdarzenie* c = after[i];
        ASSERT_TRUE(a && c);
        SCOPED_TRACE(a->Nazwa.toStdString());
        // An event without a name or a kind comes back as the EVEN it was written as.
        EXPECT_EQ(c->Nazwa, a->Nazwa.isEmpty() ? u("Zadarzenie") : a->Nazwa);
        EXPECT_EQ(c->Grupa, a->Grupa.isEmpty() ? u("EVEN") : a->Grupa);
        EXPECT_EQ(c->Data, a->Data);
        EXPECT_EQ(c->Miejsce, a->Miejsce);
        EXPECT_EQ(c->Dotyczy, a->Dotyczy);
    }
    // The three are the linked record M1, the item given inline on Jan and the record M2 linked
    // from the union.
    ASSERT_EQ(b.GetZdjecieCount(false), 3);
    ASSERT_EQ(b2.GetZdjecieCount(false), 3);
    for (int i = 0; i < 3; ++i) {
        const TZdjecie* a = b.GetZdjecieItem(i, false);
        const TZdjecie* c = b2.GetZdjecieItem(i, false);
        EXPECT_FALSE(a->GetFilePath(false).isEmpty());
        EXPECT_FALSE(a->Nazwa.isEmpty());
        EXPECT_EQ(c->GetFilePath(false), a->GetFilePath(false));
        EXPECT_EQ(c->Nazwa, a->Nazwa);
    }
    // The person's first picture is expected to be the default one after the import; value(0)
    // gives 0 instead of failing when the list is empty.
    EXPECT_EQ(b2.GetOsobaItem(0, false)->IdZdjecieDomyslne, b2.GetOsobaItem(0, false)->Zdjecia.value(0));
}

TEST(GedcomExport, CountsWhatTheFileDoesNotHold)
{
    // Sources and citations are never written; multimedia items of the
    // written records only as the multimedia choices allow.
    KVBaza b;
    TDaneOsoby* jan = newPerson(b, 1, "Jan", "A", "");
    TDaneOsoby* ewa = newPerson(b, 0, "Ewa", "B", "B");
    auto* z = new TRodzina;
    z->ID = b.NextId();
    z->Maz = jan->Id;
    z->Zona = ewa->Id;
    b.AddZwiazek(z);
    QList<int> zrodla;
    // Three sources are made but only the first two are cited, so the case without a limit must
    // count the third as well, while the one for Jan counts just the source he cites.
    for (int i = 0; i < 3; ++i) {
        auto* s = new TZrodlo;
        s->ID = b.NextId();
        b.AddZrodlo(s);
        zrodla << s->ID;
    }
    const auto cite = [&b](int owner, int kind, int source) {
        auto* o = new TZrodloOdwolanie;
        o->ID = b.NextId();
        o->IdObiektu = owner;
        o->TypObiektu = kind;
        o->IdZrodla = source;
        b.AddOdwolanie(o);
    };
    cite(jan->Id, TZrodloOdwolanie::TypOsoba, zrodla[0]);
    cite(ewa->Id, TZrodloOdwolanie::TypOsoba, zrodla[1]);
    cite(z->ID, TZrodloOdwolanie::TypZwiazek, zrodla[0]);
    // Prywatne 0 marks an item as private, 10 does not. Of the four items the private one and the
    // web page are left out, which gives the 2 in the first case; without multimedia or when
    // anonymised all 4 are.
    const auto item = [&b](TDaneOsoby* o, int prywatne, int typ) {
        auto* m = new TZdjecie;
        m->ID = b.NextId();
        m->SetPlik(u("/zdjecia/%1.jpg").arg(m->ID));
        m->Prywatne = prywatne;
        m->Typ = typ;
        b.AddZdjecie(m);
        o->Zdjecia.append(m->ID);
    };
    item(jan, 10, TZdjecie::TypZdjecie);
    item(jan, 0, TZdjecie::TypZdjecie); // private
    item(jan, 10, TZdjecie::TypStronaWWW);
    item(ewa, 10, TZdjecie::TypZdjecie);

    struct Case
    {
        const char* name;
        bool multimedia;
        bool anonim;
        // nullopt exports the whole base; a set limits the export to the ids in it.
        std::optional<QSet<int>> zakres;
        GedcomExportLeftOut expected;
    };
    const Case cases[] = {
        {"everything", true, false, std::nullopt, {3, 3, 2}},
        // One person: the sources its citations name.
        {"one person", true, false, QSet<int>{jan->Id}, {1, 1, 2}},
        {"no multimedia", false, false, std::nullopt, {3, 3, 4}},
        {"anonymised", true, true, std::nullopt, {3, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GedcomExportOptions opt;
        opt.KopiowaniePlikow = 0;
        opt.Multimedia = c.multimedia;
        opt.Anonimizacja = c.anonim;
        opt.Zakres = c.zakres;
        GedcomExport ex(b, opt);
        ex.WriteAll();
        EXPECT_EQ(ex.Pominiete.Zrodla, c.expected.Zrodla);
        EXPECT_EQ(ex.Pominiete.Odwolania, c.expected.Odwolania);
        EXPECT_EQ(ex.Pominiete.Multimedia, c.expected.Multimedia);
    }
    EXPECT_EQ(gedcomExportClosingMessage({3, 3, 2}),
              GetTekst(44) + u("\n\nNie zapisano w pliku GEDCOM:\nźródła: 3\nodwołania do źródeł: 3\n"
                               "multimedia (prywatne, strony WWW lub niewybrane): 2"));
    // Lines with a count of 0 are left out, and with three zeros the heading goes too, leaving the
    // plain closing text.
    EXPECT_EQ(gedcomExportClosingMessage({0, 1, 0}),
              GetTekst(44) + u("\n\nNie zapisano w pliku GEDCOM:\nodwołania do źródeł: 1"));
    EXPECT_EQ(gedcomExportClosingMessage({}), GetTekst(44));
}
