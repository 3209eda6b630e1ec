// The description bodies, compared as structural dumps of the document tree.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "../model/ModelTestSupport.h"
#include "ReportTestSupport.h"
#include "datafile/MonografieRegistry.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/TemplateTags.h"
#include "foundation/UstawieniaGlobalne.h"
#include "platform/RichTextFile.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportCanvas.h"
#include "reports/ReportLayout.h"
#include "reports/RichTextImport.h"
#include "reports/RtfWriter.h"
#include "reports/TFormRaportGenearator.h"

using namespace reports_test;

namespace {

// One line per block: page break "^", "P<para>" with "[<text style>]text" runs,
// "IMG<para> WxH", tables "T" with rows, cells (width, span, colour) and
// their blocks indented.
void dump(const std::vector<ReportBlock>& blocks, QStringList& out, int indent)
{
    // Table cells call this function again with three more blanks of indent, so a line's depth
    // shows how deeply its block is nested. Tests that expect a line from inside a cell must
    // include those blanks or trim them.
    const QString pad(indent, QLatin1Char(' '));
    for (const ReportBlock& b : blocks) {
        // The page break mark stands before the block kind, so a heading that starts a new page
        // reads "^P7 ...".
        const QString brk = b.pageBreakBefore ? QStringLiteral("^") : QString();
        switch (b.kind) {
        case ReportBlock::Paragraph: {
            QString line = pad + brk + QStringLiteral("P%1").arg(b.paraStyle);
            // Each run adds a blank, its style in brackets and its text. A run with empty text
            // still shows, as in "P0 [11]", and a text with a leading blank gives "[16] O-7".
            for (const ReportRun& r : b.runs)
                line += QStringLiteral(" [%1]%2").arg(r.style).arg(r.text);
            out << line;
            break;
        }
        case ReportBlock::Picture:
            out << pad + brk +
                       QStringLiteral("IMG%1 %2x%3").arg(b.paraStyle).arg(b.picture.width).arg(b.picture.height);
            break;
        case ReportBlock::Table: {
            const ReportTable& t = b.asTable();
            out << pad + brk +
                       QStringLiteral("T%1").arg(t.headingRows ? QStringLiteral(" h%1").arg(t.headingRows) : QString());
            for (size_t r = 0; r < t.rows.size(); ++r) {
                out << pad + QStringLiteral(" R%1").arg(r);
                for (size_t c = 0; c < t.rows[r].cells.size(); ++c) {
                    const ReportCell& cell = t.rows[r].cells[c];
                    // Width is printed for each cell; span, covered mark and colour appear only
                    // where they differ from the plain case, which keeps the expected lists short.
                    QString line = pad + QStringLiteral("  C%1 w%2").arg(c).arg(cell.bestWidth);
                    if (cell.colSpan > 1)
                        line += QStringLiteral(" span%1").arg(cell.colSpan);
                    if (cell.covered)
                        line += QStringLiteral(" covered");
                    // Six hex digits padded with zeros, so 0x0000FF would read "bg0000ff".
                    if (cell.background != kNoColour)
                        line += QStringLiteral(" bg%1").arg(cell.background, 6, 16, QLatin1Char('0'));
                    out << line;
                    dump(cell.blocks, out, indent + 3);
                }
            }
            break;
        }
        }
    }
}

QStringList dump(const ReportDocument& d)
{
    QStringList out;
    dump(d.blocks, out, 0);
    return out;
}

// Only the texts, in order, runs of blanks and tabs as one blank.
QStringList texts(const std::vector<ReportBlock>& blocks)
{
    // Used to compare a document with the same one read back from a file: styles, widths and
    // colours are ignored, while the order of the texts, including those in nested table cells,
    // must agree.
    QStringList out;
    for (const ReportBlock& b : blocks) {
        if (b.kind == ReportBlock::Paragraph && !b.plainText().trimmed().isEmpty())
            out << b.plainText().simplified();
        if (b.kind == ReportBlock::Table)
            for (const ReportRow& r : b.asTable().rows)
                for (const ReportCell& c : r.cells)
                    out << texts(c.blocks);
    }
    return out;
}

QString picture(const QString& folder, const QString& name, int w, int h)
{
    // One flat colour is enough, because the tests look at sizes and paths. QImage::save picks the
    // format from the suffix of the name, so callers choose JPEG or PNG by it.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    const QString path = folder + QLatin1Char('/') + name;
    img.save(path);
    return path;
}

// Tests fill baza, set the profile p and let the canvas write into its document RVR, whose dump is
// then compared. SetUp() pins the global settings that shape the texts, and TearDown() puts the
// configuration folder back.
class Description : public orma::test::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Kept before it is overwritten, since TearDown() must give the next fixture the folder it
        // had.
        m_config = gConfigFolder;
        // The slash at the end is needed because file names are appended directly, as in
        // gConfigFolder + "temp/historia_rodziny.rvf".
        gConfigFolder = dir.path() + QLatin1Char('/');
        UstawieniaGlobalne::NazwiskoDuzeLitery = false;
        UstawieniaGlobalne::gDolaczOznaczenieDzieciRodzenstwa = true;
        UstawieniaGlobalne::RozdzielczoscZdjecRaporty = 100;
        // No attribute codes to begin with, so a test sees a basic data table only after it names
        // the codes itself.
        p.KodAtrybutow.clear();
        canvas.UstawProfil(p);
        // Built afresh for each test, so a name format changed elsewhere cannot alter the expected
        // names.
        OpisOsobyRaportu = KV_OpisOsoby();
        OpisOsobyRaportu.InitByType(0);
        canvas.UstawOpisOsoby(OpisOsobyRaportu);
        canvas.UstawBaze(&baza);
        // Messages recorded earlier are dropped, because some tests count them exactly.
        orma::MessageScript::reset();
    }
    void TearDown() override
    {
        gConfigFolder = m_config;
        orma::MessageScript::reset();
        ModelTest::TearDown();
    }
    // The profile in p into the canvas, names without dates.
    void apply() { canvas.ProfilWyswietlania = p; }
    TDaneOsoby* person(int id, const QString& first, const QString& surname, int plec = 1)
    {
        return osoba(id, [&](TDaneOsoby& o) {
            o.ImiePierwsze = first;
            o.Nazwisko = surname;
            o.Plec = plec;
        });
    }
    void child(TRodzina* z, int id)
    {
        auto* d = new TDziecko;
        d->IdOsoby = id;
        z->AddDziecko(d);
    }
    QStringList describe(int id, bool newPage = false)
    {
        // A new document for each call, so the dump holds this one description and can be compared
        // line by line from the start.
        canvas.RVR = std::make_shared<ReportDocument>();
        canvas.OpisSzczegolowyOsoby(baza.FindOsoba(id), newPage);
        return dump(*canvas.RVR);
    }

    QTemporaryDir dir;
    // Edited by the tests and handed over again with apply() before the next description; SetUp()
    // passes on its first state.
    FiltrDanych p;
    ReportCanvas canvas;

private:
    QString m_config;
};

QStringList paragraphsWith(const QStringList& lines, const QString& text)
{
    QStringList out;
    // Indent is trimmed, so lines inside table cells and lines on the page compare alike.
    // Searching for ") " picks out numbered lines such as "1) Anna A".
    for (const QString& l : lines)
        if (l.contains(text))
            out << l.trimmed();
    return out;
}

} // namespace

TEST_F(Description, PersonWithOnlyANameHasHeadingAndIdentityTable)
{
    // With no picture, union, parents or data, two blocks remain: the heading and a table of three
    // columns, 200, 10 and 400 wide. The first cell has no block at all; the other two hold a
    // paragraph with one empty run.
    person(1, QStringLiteral("Adam"), QStringLiteral("Samotny"));
    const QStringList expected = {
        QStringLiteral("P7 [10]Adam Samotny"), QStringLiteral("T"),          QStringLiteral(" R0"),
        QStringLiteral("  C0 w200"),           QStringLiteral("  C1 w10"),   QStringLiteral("   P0 [11]"),
        QStringLiteral("  C2 w400"),           QStringLiteral("   P7 [11]"),
    };
    EXPECT_EQ(describe(1), expected);
}

TEST_F(Description, RestrictedPersonHeading)
{
    // The "+" restricts this person, but it takes effect only together with UsunDaneZastrzezone.
    // The test goes through three states: name hidden, name shown with a mark, and restriction
    // ignored.
    person(1, QStringLiteral("Adam"), QStringLiteral("Tajny"))->Publikacja = QStringLiteral("+");
    p.UsunDaneZastrzezone = true;
    apply();
    // With newPage set, the page break must sit on the replacement heading too.
    EXPECT_EQ(describe(1, true), QStringList{QStringLiteral("^P7 [10]{dane zastrzeżone}")});
    p.DlaZastrzezonychPokazImieiNazwisko = true;
    apply();
    EXPECT_EQ(describe(1),
              (QStringList{QStringLiteral("P7 [10]Adam Tajny"), QStringLiteral("P7 [11] {dane zastrzeżone}")}));
    // Without the option the person is described as anyone else.
    p.UsunDaneZastrzezone = false;
    apply();
    // A restricted person gives at most two lines, so more than two shows that the full
    // description was written.
    EXPECT_GT(describe(1).size(), 2);
}

TEST_F(Description, UnionsAreNumberedByTheirPlaceInTheList)
{
    // Kept because the test later replaces Jan's list of unions directly, to put an unknown id
    // into it.
    TDaneOsoby* jan = person(1, QStringLiteral("Jan"), QStringLiteral("Kowalski"));
    person(2, QStringLiteral("Anna"), QStringLiteral("A"), 0);
    person(3, QStringLiteral("Beata"), QStringLiteral("B"), 0);
    person(4, QStringLiteral("Celina"), QStringLiteral("C"), 0);
    zwiazek(101, 1, 2);
    zwiazek(102, 1, 3);
    zwiazek(103, 1, 4);
    QStringList out = describe(1);
    EXPECT_TRUE(out.contains(QStringLiteral("P13 [12]Związki {3}:")));
    EXPECT_EQ(paragraphsWith(out, QStringLiteral(") ")),
              (QStringList{QStringLiteral("P11 [11]1) Anna A"), QStringLiteral("P11 [11]2) Beata B"),
                           QStringLiteral("P11 [11]3) Celina C")}));
    // An id that names no union uses up its number.
    jan->Zwiazki = {101, 999, 103};
    out = describe(1);
    EXPECT_EQ(paragraphsWith(out, QStringLiteral(") ")),
              (QStringList{QStringLiteral("P11 [11]1) Anna A"), QStringLiteral("P11 [11]3) Celina C")}));
    // A single union changes both the heading, now in the singular and without a count, and the
    // line, which loses its number.
    jan->Zwiazki = {102};
    out = describe(1);
    EXPECT_TRUE(out.contains(QStringLiteral("P13 [12]Związek:")));
    EXPECT_TRUE(out.contains(QStringLiteral("P11 [11]Beata B")));
}

TEST_F(Description, SiblingsAndHalfSiblings)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Ojciec"));
    person(2, QStringLiteral("Anna"), QStringLiteral("Matka"), 0);
    person(3, QStringLiteral("Piotr"), QStringLiteral("Syn"));
    person(4, QStringLiteral("Ewa"), QStringLiteral("Córka"), 0);
    person(5, QStringLiteral("Barbara"), QStringLiteral("Druga"), 0);
    person(6, QStringLiteral("Celina"), QStringLiteral("Trzecia"), 0);
    person(7, QStringLiteral("Karol"), QStringLiteral("Przyrodni"));
    // Jan has three unions: Piotr and the adopted Ewa with Anna, then Karol entered once with
    // Barbara and once with Celina.
    TRodzina* rodzice = zwiazek(100, 1, 2);
    child(rodzice, 3);
    child(rodzice, 4);
    // The last child in the list is Ewa only because she was added just before; another child in
    // between would take the adoption mark instead.
    rodzice->Dzieci.back()->Adopcja = 1;
    child(zwiazek(101, 1, 5), 7);
    child(zwiazek(102, 1, 6), 7);
    const QStringList out = describe(3);
    const int at = out.indexOf(QStringLiteral("P13 [12]Rodzeństwo:"));
    ASSERT_GE(at, 0);
    // Piotr, who is being described, stands in his own sibling list, set apart by text style 13
    // and without a relation mark; Ewa has style 11 and {siostra}.
    EXPECT_EQ(out.mid(at + 1, 2), (QStringList{QStringLiteral("P11 [13]1.  Piotr Syn"),
                                               QStringLiteral("P11 [11]2.  Ewa Córka [Adop.] {siostra}")}));
    const int half = out.indexOf(QStringLiteral("P13 [12]Rodzeństwo przyrodnie:"));
    ASSERT_GE(half, 0);
    // A half-brother entered in two of the father's unions is listed once for each, with its own
    // number; duplicates are not merged.
    EXPECT_EQ(out.mid(half + 1, 2), (QStringList{QStringLiteral("P11 [11]1.  Karol Przyrodni {brat}"),
                                                 QStringLiteral("P11 [11]2.  Karol Przyrodni {brat}")}));
    // Parents come first, with both names.
    const int parents = out.indexOf(QStringLiteral("P13 [12]Rodzice:"));
    EXPECT_EQ(out.mid(parents + 1, 2),
              (QStringList{QStringLiteral("P11 [11]Jan Ojciec"), QStringLiteral("P11 [11]Anna Matka")}));
    // Within a report the links come from the run's index: the same description.
    canvas.RozpocznijRaport(&baza, false);
    canvas.OpisSzczegolowyOsoby(baza.FindOsoba(3), false);
    canvas.ZakonczRaport();
    EXPECT_EQ(dump(*canvas.RVR), out);
    // Without relation marks the siblings keep only their names.
    UstawieniaGlobalne::gDolaczOznaczenieDzieciRodzenstwa = false;
    EXPECT_TRUE(describe(3).contains(QStringLiteral("P11 [11]2.  Ewa Córka [Adop.]")));
}

TEST_F(Description, BasicDataTableAndIdLines)
{
    // A note is really present, so its absence from the output below is due to the table and not
    // to missing data.
    person(1, QStringLiteral("Jan"), QStringLiteral("Kowalski"))->Notatki = QStringLiteral("notatka");
    person(2, QStringLiteral("Anna"), QStringLiteral("Nowak"), 0)->NumerKolejny = 7;
    zwiazek(100, 1, 2);
    p.KodAtrybutow = {80, 10, 4};
    apply();
    QStringList out = describe(1);
    // The notes (80) never appear in the table; empty values are left out.
    EXPECT_FALSE(out.join(QLatin1Char('\n')).contains(QStringLiteral("notatka")));
    const int at = out.indexOf(QStringLiteral("P13 [12]Podstawowe informacje o osobie:"));
    // The position is used in the next check, so the test has to stop here if the heading is
    // missing.
    ASSERT_GE(at, 0);
    EXPECT_EQ(out.mid(at + 1, 1), QStringList{QStringLiteral("T")});
    // With the chronicle's prefixes the partner gets an ID line, raised and
    // set off from the name by a blank.
    canvas.PrefiksOsob = QStringLiteral("O-");
    out = describe(1);
    EXPECT_TRUE(out.contains(QStringLiteral("P11 [11]Anna Nowak [16] O-7")))
        << out.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Description, UnionColumnsAndChildrenNumbering)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Kowalski"));
    person(2, QStringLiteral("Anna"), QStringLiteral("Nowak"), 0);
    person(3, QStringLiteral("Piotr"), QStringLiteral("Kowalski"));
    person(5, QStringLiteral("Zofia"), QStringLiteral("Kowalska"), 0);
    TRodzina* z = zwiazek(100, 1, 2);
    child(z, 3);
    // The id 4 has no person. Unlike an unknown union in a person's list, it takes no number:
    // Piotr is 1. and Zofia is 2.
    child(z, 4); // deleted person
    child(z, 5);
    canvas.RVR = std::make_shared<ReportDocument>();
    canvas.OpisSzczegolowyZwiazku(z, true);
    const QStringList out = dump(*canvas.RVR);
    // The two outer columns share the page width with a gap of 20 between them: at 642 that is 311
    // + 20 + 311. The expected widths are derived from the same function, and the last check pins
    // its value.
    const int w = ReportCanvas::SzerokoscStrony();
    ASSERT_GE(out.size(), 4);
    EXPECT_EQ(out[0], QStringLiteral("^P7 [10]Jan Kowalski i Anna Nowak"));
    EXPECT_EQ(out[1], QStringLiteral("T"));
    EXPECT_EQ(out[3], QStringLiteral("  C0 w%1").arg(w / 2 - 10));
    EXPECT_TRUE(out.contains(QStringLiteral("  C1 w20")));
    EXPECT_TRUE(out.contains(QStringLiteral("  C2 w%1").arg(w / 2 - 10)));
    const int at = out.indexOf(QStringLiteral("P13 [12]Dzieci:"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(out.mid(at + 1, 2), (QStringList{QStringLiteral("P11 [11]1.  Piotr Kowalski {syn}"),
                                               QStringLiteral("P11 [11]2.  Zofia Kowalska {córka}")}));
    // No printer: A4 with 20 mm margins in 96-dpi pixels.
    EXPECT_EQ(w, 642);
}

// A canvas reads the database it is given, the one a report is begun with or
// the one it was handed, never the one in use (gBaza): another database in
// use, with other persons under the same ids, changes no description.
TEST_F(Description, DescriptionsReadTheCanvasDatabaseNotTheOneInUse)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Ojciec"));
    person(2, QStringLiteral("Anna"), QStringLiteral("Matka"), 0);
    person(3, QStringLiteral("Piotr"), QStringLiteral("Syn"));
    person(4, QStringLiteral("Ewa"), QStringLiteral("Córka"), 0);
    TRodzina* z = zwiazek(100, 1, 2);
    child(z, 3);
    child(z, 4);
    p.KodAtrybutow = {302};
    apply();
    // The same ids 1 to 4 with a different name: any lookup in the wrong database would find a
    // person and print "Obcy" instead of failing unnoticed.
    KVBaza inna;
    for (int id = 1; id <= 4; ++id) {
        auto* o = new TDaneOsoby;
        o->Id = id;
        o->ImiePierwsze = QStringLiteral("Obcy");
        inna.AddOsoba(o);
    }
    // Runs the same four descriptions either inside a report or on a bare document. The two that
    // return text are joined and added as the last entry, so one list comparison covers them all.
    const auto opisy = [&](bool wRaporcie) {
        if (wRaporcie)
            canvas.RozpocznijRaport(&baza, false);
        else
            canvas.RVR = std::make_shared<ReportDocument>();
        canvas.OpisSzczegolowyOsoby(baza.FindOsoba(3), false);
        canvas.OpisSzczegolowyZwiazku(z, false);
        const QString bloki = canvas.OpisOsobyRaport(baza.FindOsoba(3), false, true, true) +
                              canvas.OpisZwiazkuRaport(z, false, true, true);
        if (wRaporcie)
            canvas.ZakonczRaport();
        return dump(*canvas.RVR) << bloki;
    };
    canvas.UstawBaze(&baza);
    // The reference is made while the canvas database and the one in use are the same.
    const QStringList sama = opisy(false);
    // Makes sure that the parents are named at all; otherwise the comparisons below could agree on
    // texts without any looked-up person.
    ASSERT_TRUE(sama.join(QString()).contains(QStringLiteral("Jan Ojciec")));
    for (const bool wRaporcie : {false, true}) {
        SCOPED_TRACE(wRaporcie ? "begun with the database" : "handed the database");
        // In the second round the canvas has no database beforehand, so the one passed to
        // RozpocznijRaport() must be enough.
        canvas.UstawBaze(wRaporcie ? nullptr : &baza);
        // Swapped just around the call and put back before the checks, because inna lives only as
        // long as this test and the fixture goes on using baza.
        gBaza = &inna;
        const QStringList obok = opisy(wRaporcie);
        gBaza = &baza;
        EXPECT_EQ(obok, sama);
        EXPECT_FALSE(obok.join(QString()).contains(QStringLiteral("Obcy")));
    }
}

// The canvas names persons by its own format, not by the program's.
TEST_F(Description, DescriptionsNameByTheCanvasFormat)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Ojciec"));
    person(2, QStringLiteral("Anna"), QStringLiteral("Matka"), 0);
    person(3, QStringLiteral("Piotr"), QStringLiteral("Syn"));
    child(zwiazek(100, 1, 2), 3);
    // A changed copy, so the global format keeps first name before surname and the two orders can
    // be told apart in the output.
    KV_OpisOsoby nazwiskoPierwsze = OpisOsobyRaportu;
    nazwiskoPierwsze.surnameFirst = true;
    // Called after the flag is set and before the canvas gets the format, so that the name is
    // built with the surname first.
    nazwiskoPierwsze.BuildName();
    canvas.UstawOpisOsoby(nazwiskoPierwsze);
    const QStringList out = describe(3);
    const int parents = out.indexOf(QStringLiteral("P13 [12]Rodzice:"));
    ASSERT_GE(parents, 0);
    EXPECT_EQ(out.mid(parents + 1, 2),
              (QStringList{QStringLiteral("P11 [11]Ojciec Jan"), QStringLiteral("P11 [11]Matka Anna")}));
    canvas.RVR = std::make_shared<ReportDocument>();
    canvas.OpisSzczegolowyZwiazku(baza.FindZwiazek(100), false);
    // The surname is "Syn" and the relation is {syn}, so the line reads surname, first name,
    // relation.
    EXPECT_TRUE(dump(*canvas.RVR).contains(QStringLiteral("P11 [11]1.  Syn Piotr {syn}")))
        << dump(*canvas.RVR).join(QLatin1Char('\n')).toStdString();
}

TEST_F(Description, PicturesAreScaledIntoTheirBox)
{
    // Twice as high as wide, so the height is the limit: 2000 shrinks to 150, and the width by the
    // same factor from 1000 to 75.
    const QString big = picture(dir.path(), QStringLiteral("duze.jpg"), 1000, 2000);
    // The table starts empty; placing the picture creates the cell (0, 0) that is read below.
    ReportTable t;
    ASSERT_TRUE(canvas.WstawZdjecieWKomorce(150, 2, &t, 10, 0, 0, big));
    const ReportBlock& img = t.cell(0, 0).blocks.front();
    EXPECT_EQ(img.picture.width, 75);
    EXPECT_EQ(img.picture.height, 150);
    // Twice the resolution: the same display size, twice the pixels.
    UstawieniaGlobalne::RozdzielczoscZdjecRaporty = 200;
    ReportTable t2;
    ASSERT_TRUE(canvas.WstawZdjecieWKomorce(150, 2, &t2, 10, 0, 0, big));
    const ReportPicture& pic = t2.cell(0, 0).blocks.front().picture;
    EXPECT_EQ(QSize(pic.width, pic.height), QSize(75, 150));
    // At setting 200 the stored JPEG has 150 x 300 pixels for a display size of 75 x 150, so print
    // gets finer while the layout stays put.
    EXPECT_EQ(QImage::fromData(pic.jpeg).size(), QSize(150, 300));
    // Not a picture: false, nothing added.
    QFile text(dir.filePath(QStringLiteral("tekst.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("nie obraz");
    text.close();
    ReportTable t3;
    // The suffix says JPEG but the content is text, so the decision has to come from reading the
    // data. The table must stay without rows, or an empty cell would be left in the report.
    EXPECT_FALSE(canvas.WstawZdjecieWKomorce(150, 2, &t3, 10, 0, 0, text.fileName()));
    EXPECT_TRUE(t3.rows.empty());
}

TEST_F(Description, PicturesInColumnsAndMultimediaScope)
{
    IdList ids;
    for (int i = 0; i < 5; ++i) {
        auto* z = new TZdjecie;
        z->ID = 500 + i;
        z->Prywatne = 10;
        // Smaller than the boxes used below, so these pictures can appear at their own size of 40
        // x 30.
        z->Plik = picture(dir.path(), QStringLiteral("p%1.png").arg(i), 40, 30);
        baza.AddZdjecie(z);
        ids << z->ID;
    }
    // A document rather than a picture: it has its own section and is listed as name and path, so
    // the file need not exist.
    auto* doc = new TZdjecie;
    doc->ID = 600;
    doc->Typ = TZdjecie::TypDokument;
    doc->Nazwa = QStringLiteral("Akt");
    doc->Plik = QStringLiteral("/tmp/akt.pdf");
    doc->Prywatne = 10;
    baza.AddZdjecie(doc);
    p.Multimedia = 1;
    apply();
    // Counts the cells that hold something, so empty cells filling up the last row do not hide how
    // many pictures it has.
    auto rowSizes = [](const ReportTable& t) {
        QList<int> sizes;
        for (const ReportRow& r : t.rows) {
            int n = 0;
            for (const ReportCell& c : r.cells)
                n += c.blocks.empty() ? 0 : 1;
            sizes << n;
        }
        return sizes;
    };
    ReportTable holder;
    // Inside a table cell the pictures go two to a row, so five make rows of 2, 2 and 1. On the
    // page further down it is three to a row: 3 and 2.
    EXPECT_EQ(canvas.SekcjaMultimediowKolumny(ids, -1, &holder, 0, 1), 5);
    EXPECT_EQ(rowSizes(holder.cell(0, 1).blocks.front().asTable()), (QList<int>{2, 2, 1}));
    canvas.RVR = std::make_shared<ReportDocument>();
    // The return value counts pictures and documents together, five and one.
    EXPECT_EQ(canvas.SekcjaMultimediowKolumny(ids + IdList{600}, -1), 6);
    ASSERT_EQ(canvas.RVR->blocks.size(), 4u); // heading, table, documents heading, line
    EXPECT_EQ(rowSizes(canvas.RVR->blocks[1].asTable()), (QList<int>{3, 2}));
    EXPECT_EQ(canvas.RVR->blocks[3].plainText(), QStringLiteral("Akt: /tmp/akt.pdf"));

    // One picture per row: a silver rule above every row but the first, in
    // the pages, the RTF and the HTML alike (the cells show no borders).
    canvas.RVR = std::make_shared<ReportDocument>();
    // Three pictures in rows of two cells give a rule over both cells of rows 1 and 2, four in
    // all; each output format below has to show the same four.
    EXPECT_EQ(canvas.SekcjaMultimediow(IdList{500, 501, 502}, -1), 3);
    const ReportTable& wiersze = canvas.RVR->blocks[1].asTable();
    ASSERT_EQ(wiersze.rows.size(), 3u);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            EXPECT_EQ(wiersze.rows[r].cells[c].topRule, r > 0) << r << c;
    {
        const ReportLayout layout(canvas.RVR, ReportPageSetup::a4(false));
        int reguly = 0;
        for (const ReportPageItem& it : layout.pageItems(0))
            if (it.kind == ReportPageItem::Rule && it.colour == 0xC0C0C0)
                ++reguly;
        EXPECT_EQ(reguly, 4); // two cells of each of the rows 2 and 3
        const QByteArray rtf = WriteReportRtf(*canvas.RVR);
        // RTF measures borders in twips: 15 are one pixel at 96 dpi, which matches the 1px of the
        // HTML.
        EXPECT_EQ(rtf.count("\\clbrdrt\\brdrs\\brdrw15"), 4) << rtf.constData();
        EXPECT_EQ(WriteReportHtmlBody(*canvas.RVR).count(QStringLiteral("border-top: 1px solid")), 4);
    }

    // Multimedia 0: no picture, no list; citation scans as their paths.
    auto* zrodlo = new TZrodlo;
    zrodlo->ID = 700;
    zrodlo->Nazwa = QStringLiteral("Księga");
    baza.AddZrodlo(zrodlo);
    auto* odw = new TZrodloOdwolanie;
    odw->ID = 701;
    odw->IdZrodla = 700;
    // The scan is the file of picture 500, so the same citation can be shown first as a path and
    // later as a picture.
    odw->Plik = baza.FindZdjecie(500)->Plik;
    baza.AddOdwolanie(odw);
    p.Multimedia = 0;
    p.OdwolaniaZrodla = 1;
    apply();
    canvas.RVR = std::make_shared<ReportDocument>();
    // Neither section may leave anything in the document, not even a heading: the dump below
    // begins with the sources.
    EXPECT_EQ(canvas.SekcjaMultimediow(ids + IdList{600}, -1), 0);
    EXPECT_EQ(canvas.SekcjaMultimediowKolumny(ids, -1), 0);
    canvas.SekcjaOdwolan({701});
    EXPECT_EQ(dump(*canvas.RVR), (QStringList{QStringLiteral("P13 [12]Źródła:"), QStringLiteral("P11 [11]1) Księga"),
                                              QStringLiteral("P14 [11]") + odw->Plik}));
    // With pictures admitted the scan is placed as a picture.
    p.Multimedia = 1;
    apply();
    canvas.RVR = std::make_shared<ReportDocument>();
    canvas.SekcjaOdwolan({701});
    // The scan keeps its size of 40 x 30, being smaller than its box, and takes the paragraph
    // style 14 that the path had.
    EXPECT_EQ(dump(*canvas.RVR).last(), QStringLiteral("IMG14 40x30"));
}

TEST_F(Description, UnreadableMonographIsSkippedWithAWarning)
{
    // The folder of the monographs is named after the data file and lies beside it: rodzina.kv
    // leads to rodzina_monografie. This has to be set before PlikMonografii() is asked for a path.
    baza.PlikDanych = dir.filePath(QStringLiteral("rodzina.kv"));
    person(1, QStringLiteral("Jan"), QStringLiteral("Kowalski"));
    person(2, QStringLiteral("Anna"), QStringLiteral("Nowak"));
    AddMonografia(baza, 1, 1, 0);
    AddMonografia(baza, 2, 1, 0);
    // Created first, because both monograph files are put into it.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("rodzina_monografie"))));
    ASSERT_TRUE(WriteRichTextFile(ReportCanvas::PlikMonografii(&baza, 2), QStringLiteral("<p>Życiorys Anny</p>")));
    // The first monograph is a file that cannot be opened for reading: a
    // write-only file of the system (refused even to the administrator), or
    // one without read permission.
    const QString bad = ReportCanvas::PlikMonografii(&baza, 1);
    if (QFileInfo(QStringLiteral("/proc/sys/vm/drop_caches")).isFile()) {
        ASSERT_TRUE(QFile::link(QStringLiteral("/proc/sys/vm/drop_caches"), bad));
    } else {
        // Opening for writing creates the file; its read permission can be taken away only once it
        // exists.
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        f.setPermissions(QFileDevice::WriteOwner);
    }
    // Tried out rather than assumed, since some accounts may read a file in spite of its
    // permissions. The expected counts below depend on the result.
    const bool unreadable = !QFile(bad).open(QIODevice::ReadOnly);
    EXPECT_TRUE(unreadable);
    p.MonografieStatus = 1;
    apply();
    canvas.RozpocznijRaport(&baza, false);
    canvas.OpisSzczegolowyOsoby(baza.FindOsoba(1), false);
    // The report must go on after the failure: the second person's monograph appears although the
    // first could not be read.
    canvas.OpisSzczegolowyOsoby(baza.FindOsoba(2), true);
    canvas.ZakonczRaport();
    const QStringList out = dump(*canvas.RVR);
    // The heading is left out along with the unreadable text, so just one of the two monographs
    // has one.
    EXPECT_EQ(out.filter(QStringLiteral("Monografia:")).size(), unreadable ? 1 : 2);
    EXPECT_TRUE(out.join(QLatin1Char('\n')).contains(QStringLiteral("Życiorys Anny")));
    if (unreadable) {
        EXPECT_EQ(orma::MessageScript::texts().size(), 1);
        EXPECT_TRUE(orma::MessageScript::texts().value(0).contains(QStringLiteral("Nie można odczytać monografii")));
    }
}

TEST_F(Description, SourceChapterAndFamilyHistory)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Kowalski"));
    auto* zrodlo = new TZrodlo;
    zrodlo->ID = 700;
    zrodlo->Nazwa = QStringLiteral("Księga chrztów");
    // The id 799 names no citation, so the chapter has to cope with a gap in the list.
    zrodlo->Odwolania = {701, 799};
    baza.AddZrodlo(zrodlo);
    auto* odw = new TZrodloOdwolanie;
    odw->ID = 701;
    odw->IdZrodla = 700;
    odw->IdObiektu = 1;
    odw->Strona = QStringLiteral("12");
    // A path that leads to no file; the chapter prints it as text.
    odw->Plik = QStringLiteral("/nie/ma/akt.pdf");
    baza.AddOdwolanie(odw);
    const QString plik = dir.filePath(QStringLiteral("zrodlo.rvf"));
    // The first argument becomes the chapter number in the heading, "3. Księga chrztów".
    ASSERT_TRUE(canvas.ZapiszZrodloRvf(3, 700, plik));
    const QStringList out = dump(*canvas.RVR);
    EXPECT_EQ(out[0], QStringLiteral("P7 [10]3. Księga chrztów"));
    EXPECT_TRUE(out.contains(QStringLiteral("   P11 [18]Strona: 12")));
    EXPECT_TRUE(out.contains(QStringLiteral("   P11 [11]/nie/ma/akt.pdf")));
    // The saved file is read back and must hold the same texts in the same order as the document
    // on the canvas.
    const std::vector<ReportBlock> back = ImportRichTextFile(plik);
    EXPECT_EQ(texts(back), texts(canvas.RVR->blocks));

    // Family history: entries of the chosen families, the list shown as "A - B".
    auto entry = [&](int id, const QString& name, const QString& family, int status) {
        auto* z = new TZdarzenie;
        z->ID = id;
        z->Nazwa = name;
        z->Rodzina = family;
        z->Prywatne = status;
        baza.AddZdarzenie(z);
        baza.Historia << id;
    };
    entry(801, QStringLiteral("Przybycie"), QStringLiteral("A"), 10);
    entry(802, QStringLiteral("Wyjazd"), QStringLiteral("C"), 10);
    // The families are a list separated by semicolons, and one match is enough: "B;D" fits the
    // choice "A;B" through B. Status 0 keeps the entry out unless the third argument is true.
    entry(803, QStringLiteral("Ślub"), QStringLiteral("B;D"), 0);
    ASSERT_TRUE(canvas.RaportHistoriaRodziny(-1, QStringLiteral("A;B"), false, false, false, QString()));
    // An empty file name sends the report to this temporary file in the configuration folder.
    const QString temp = gConfigFolder + QStringLiteral("temp/historia_rodziny.rvf");
    EXPECT_EQ(canvas.PlikRaportu, temp);
    const QStringList history = dump(*canvas.RVR);
    EXPECT_EQ(history.mid(0, 4), (QStringList{QStringLiteral("P10 [10]Historia rodziny"), QStringLiteral("P1 [6]"),
                                              QStringLiteral("P7 [11]A - B"), QStringLiteral("P1 [6]")}));
    EXPECT_TRUE(history.contains(QStringLiteral("P7 [13]1) Przybycie")));
    EXPECT_FALSE(history.join(QLatin1Char('\n')).contains(QStringLiteral("Wyjazd")));
    EXPECT_FALSE(history.join(QLatin1Char('\n')).contains(QStringLiteral("Ślub")));
    ASSERT_TRUE(canvas.RaportHistoriaRodziny(-1, QStringLiteral("A;B"), true, false, false, QString()));
    // The entry for family C lies between the two in Historia but takes no number, so Ślub is 2).
    EXPECT_TRUE(dump(*canvas.RVR).contains(QStringLiteral("P7 [13]2) Ślub")));
    EXPECT_EQ(texts(ImportRichTextFile(temp)), texts(canvas.RVR->blocks));
    // The labels and values of an entry keep their tabs through the saved file.
    baza.FindZdarzenie(801)->Miejsce = QStringLiteral("Kraków");
    // An id instead of -1 as first argument, with no families given; the report still has to
    // contain that entry.
    ASSERT_TRUE(canvas.RaportHistoriaRodziny(801, QString(), true, false, false, QString()));
    // Label and value are separated by two tabs, which is the part that could be lost when the
    // file is written and read.
    const QString miejsce = GetTekst(7402) + QStringLiteral("\t\tKraków");
    // texts() would turn the tabs into blanks, so this variant trims the ends alone and keeps what
    // lies between. It looks at paragraphs on the page and not into tables.
    const auto akapity = [](const std::vector<ReportBlock>& blocks) {
        QStringList out;
        for (const ReportBlock& b : blocks)
            if (b.kind == ReportBlock::Paragraph)
                out << b.plainText().trimmed();
        return out;
    };
    EXPECT_TRUE(akapity(canvas.RVR->blocks).contains(miejsce));
    EXPECT_TRUE(akapity(ImportRichTextFile(temp)).contains(miejsce))
        << akapity(ImportRichTextFile(temp)).join('|').toStdString();

    // A chapter that cannot be written says so and gives false.
    orma::MessageScript::reset();
    EXPECT_FALSE(canvas.RaportHistoriaRodziny(-1, QString(), true, false, false,
                                              dir.filePath(QStringLiteral("brak/folderu/h.rvf"))));
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts()[0].contains(QStringLiteral("h.rvf")));
}

TEST_F(Description, GraveCardHtmlEscapesEveryMarkupCharacter)
{
    auto* karta = new TKartaGrobu;
    karta->ID = 900;
    karta->Nazwa = QStringLiteral("Grób \"Kowalskich\" & <rodziny> 'A'");
    karta->CmNazwa = QStringLiteral("-");
    baza.AddKartaGrobu(karta);
    const QString html = canvas.KartaGrobuHtml(karta, 0, 0, 0, false);
    // The apostrophe may come out as a numeric or a named reference; both mean the same in HTML,
    // so either is accepted.
    EXPECT_TRUE(html.contains(QStringLiteral("Grób &quot;Kowalskich&quot; &amp; &lt;rodziny&gt; &#39;A&#39;")) ||
                html.contains(QStringLiteral("Grób &quot;Kowalskich&quot; &amp; &lt;rodziny&gt; &apos;A&apos;")))
        << html.toStdString();
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 1); // "-" counts as empty
    // With the last argument true this card yields an empty string, as does a null card.
    EXPECT_EQ(canvas.KartaGrobuHtml(karta, 0, 0, 0, true), QString());
    EXPECT_EQ(canvas.KartaGrobuHtml(nullptr, 0, 0, 0, false), QString());
}

TEST_F(Description, PersonListAndUnionListBands)
{
    for (int i = 1; i <= 6; ++i)
        person(i, QStringLiteral("Osoba%1").arg(i), QStringLiteral("X"));
    RaportWydruk opis;
    // Red lies in the low byte here, while report cells have it in the high byte, so the two ends
    // are swapped on the way: 0x0000FF becomes 0xFF0000.
    opis.KolorWiersza = 0x0000FF; // red as the settings store it
    AddRaportItem(opis.Kolumny, QStringLiteral("LP"), -1, 30, {});
    AddRaportItem(opis.Kolumny, QStringLiteral("Imię"), 2, 100, {});
    canvas.RVR = std::make_shared<ReportDocument>();
    canvas.RaportListaOsob(opis, {GrupaOsobRaportu{QStringLiteral("G"), {1, 2, 3, 4, 5, 6}}}, false);
    const ReportTable& t = canvas.RVR->blocks.front().asTable();
    EXPECT_EQ(t.headingRows, 1);
    QList<int> coloured;
    for (size_t r = 0; r < t.rows.size(); ++r)
        if (t.rows[r].cells[0].background != kNoColour)
            coloured << static_cast<int>(r);
    // Row 0 is the heading, so persons 1 to 6 are in rows 1 to 6 and every second one, starting
    // with the second, is coloured.
    EXPECT_EQ(coloured, (QList<int>{2, 4, 6}));
    EXPECT_EQ(t.rows[2].cells[0].background, 0xFF0000);

    ListaZwiazkowWidok widok;
    widok.kolumny = {{QStringLiteral("Lp"), 30},
                     {QStringLiteral("Małżonkowie"), 200},
                     {QStringLiteral("Ślub"), 80},
                     {QStringLiteral("ID"), 40}};
    // The first cell tells the kind of row: a number is a union, "-2" the children of the union
    // above with their ids last, and "-5" a line of the statistics.
    widok.wiersze = {{QStringLiteral("1"), QStringLiteral("Jan<br>Anna"), QStringLiteral("1900"), QStringLiteral("5")},
                     {QStringLiteral("-2"), QStringLiteral("Piotr<BR>Ewa"), QStringLiteral("3,4")},
                     {QStringLiteral("2"), QStringLiteral("Adam"), QStringLiteral("1910"), QStringLiteral("6")},
                     {QStringLiteral("3"), QStringLiteral("Karol"), QStringLiteral(""), QStringLiteral("7")},
                     {QStringLiteral("-2"), QStringLiteral("Zofia"), QStringLiteral("8")},
                     {QStringLiteral("-5"), QStringLiteral("Liczba związków"), QStringLiteral("3")}};
    opis.Tytul = QStringLiteral("Lista związków");
    opis.PokazListeZwiazkow = true;
    opis.DodajInfoOZwiazku = true;
    canvas.RVR = std::make_shared<ReportDocument>();
    canvas.RaportListaZwiazkow(opis, widok, true);
    const QStringList out = dump(*canvas.RVR);
    ASSERT_EQ(canvas.RVR->blocks.size(), 5u);
    const ReportTable& u = canvas.RVR->blocks[2].asTable();
    // One heading, three unions and two rows of children make six; the "-5" row goes to the
    // statistics instead.
    ASSERT_EQ(u.rows.size(), 6u);
    QList<int> bands;
    for (size_t r = 1; r < u.rows.size(); ++r)
        if (u.rows[r].cells[0].background != kNoColour)
            bands << static_cast<int>(r);
    // Bands count unions and not rows: the second union, in row 3, has no children row and stays
    // plain, so the third takes up the colour again in row 4.
    EXPECT_EQ(bands, (QList<int>{1, 2, 4, 5})); // 1st and 3rd union, each with its children row
    EXPECT_EQ(u.rows[2].cells[0].colSpan, 3);   // all columns but the id column
    EXPECT_EQ(u.rows[2].cells[3].blocks.front().plainText(), QStringLiteral("3,4"));
    EXPECT_EQ(u.rows[1].cells[1].blocks.size(), 2u); // "<br>" in lower case splits too
    EXPECT_EQ(u.rows[2].cells[0].blocks.size(), 2u);
    EXPECT_TRUE(out.contains(QStringLiteral("P13 [12]Statystyka:")));
    // Without the id column the children row spans the whole row.
    canvas.RVR = std::make_shared<ReportDocument>();
    canvas.RaportListaZwiazkow(opis, widok, false);
    // The wider span takes over the place of the id column, so the row still fills the four
    // columns.
    EXPECT_EQ(canvas.RVR->blocks[2].asTable().rows[2].cells[0].colSpan, 4);
}

TEST_F(Description, PageTemplateAndHtmlFile)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Kowalski"));
    TFormRaportGenearator g;
    // The known tag appears twice and must be filled in both times; a tag the page does not know
    // is removed together with its parameters.
    g.Szablon = QStringLiteral("<html><#ZAWARTOSC_POLE><hr><#INNY a=\"1\"><#ZAWARTOSC_POLE></html>");
    // Database and person are set before Content() is called, as the person block is made from
    // them.
    g.Baza = &baza;
    g.AktualnaOsoba = baza.FindOsoba(1);
    const QString page = g.Content();
    // The person block in each place of the tag: its edit link and the surname.
    EXPECT_EQ(page.count(QStringLiteral("edos1.html")), 2);
    EXPECT_EQ(page.count(QStringLiteral("Kowalski")), 2);
    EXPECT_FALSE(page.contains(QStringLiteral("INNY")));
    EXPECT_TRUE(page.startsWith(QStringLiteral("<html>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<hr>")));
    // Parameters reach the handler by name; an absent one reads as "".
    QString seen;
    // Only the call of the handler matters here. It joins the tag name with a, b and the absent c,
    // which gives "T:" + "1" + "dwa" + "".
    ReplaceTemplateTags(QStringLiteral("x<#T a=\"1\" b=\"dwa\">y"),
                        [&](const QString& n, const QMap<QString, QString>& p) {
                            seen = n + QLatin1Char(':') + p.value(QStringLiteral("a")) + p.value(QStringLiteral("b")) +
                                   p.value(QStringLiteral("c"));
                            return QString();
                        });
    EXPECT_EQ(seen, QStringLiteral("T:1dwa"));

    const QString path = dir.filePath(QStringLiteral("strona.html"));
    ASSERT_TRUE(TFormRaportGenearator::ZapiszHtml(QStringLiteral("pierwsza\nlinia"), path));
    // Written to the same path again: the second text has to replace the first completely, not
    // follow it.
    ASSERT_TRUE(TFormRaportGenearator::ZapiszHtml(QStringLiteral("druga\nstrona"), path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file begins with a UTF-8 byte order mark, line feeds become CR LF, and the last line is
    // ended even though the text has no final line break.
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF"
                                      "druga\r\nstrona\r\n"));
    EXPECT_FALSE(TFormRaportGenearator::ZapiszHtml(QStringLiteral("x"), dir.filePath(QStringLiteral("brak/a.html"))));
    // An unknown id gives an empty text instead of an error.
    EXPECT_EQ(OpisOsobyRaport(baza, 999), QString());
}

TEST_F(Description, DescriptionsAsPdfAndRtf)
{
    TDaneOsoby* jan = person(1, QStringLiteral("Jan"), QStringLiteral("Kowalski"));
    jan->Zmarla = true;
    person(2, QStringLiteral("Anna"), QStringLiteral("Nowak"), 0);
    person(3, QStringLiteral("Piotr"), QStringLiteral("Kowalski"));
    child(zwiazek(100, 1, 2), 3);
    auto* z = new TZdjecie;
    z->ID = 500;
    z->Prywatne = 10;
    z->Nazwa = QStringLiteral("Portret");
    z->Plik = picture(dir.path(), QStringLiteral("portret.jpg"), 300, 400);
    baza.AddZdjecie(z);
    // The picture is entered both in Jan's list and as his default picture; the first page is
    // expected to carry the heading "Zdjęcia:".
    jan->Zdjecia = {500};
    jan->IdZdjecieDomyslne = 500;
    p.DolaczZdjDomyslne = 1;
    apply();
    canvas.RozpocznijRaport(&baza, false);
    // The first person starts without a page break, the others and the union with one, so four
    // descriptions fill exactly four pages.
    for (int id : {1, 2, 3})
        canvas.OpisSzczegolowyOsoby(baza.FindOsoba(id), id != 1);
    canvas.OpisSzczegolowyZwiazku(baza.FindZwiazek(100), true);
    canvas.ZakonczRaport();
    const QString pdf = dir.filePath(QStringLiteral("opisy.pdf"));
    ASSERT_TRUE(canvas.PokazPodglad(true, pdf, false));
    // Starts at -1, so a 0 has to come from the tool that was run.
    int rc = -1;
    runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &rc);
    EXPECT_EQ(rc, 0);
    const QStringList pages = pdfPages(pdf);
    // The checks below index the pages, so the test must stop here if there are fewer.
    ASSERT_EQ(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Jan Kowalski")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Związek:")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Zdjęcia:")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Rodzice:")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("Jan Kowalski i Anna Nowak")));

    const QString rtf = dir.filePath(QStringLiteral("opisy.rtf"));
    QFile out(rtf);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(WriteReportRtf(*canvas.RVR, RtfPageBlocks{}));
    // Closed before the converter starts, so that buffered data is on disk when the other process
    // reads it.
    out.close();
    // A profile folder of its own keeps the converter apart from the user's settings and from an
    // instance already running.
    runTool(QStringLiteral("soffice"),
            {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("lo")),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
             QStringLiteral("--outdir"), dir.path(), rtf},
            &rc, 240000);
    ASSERT_EQ(rc, 0);
    // The converter keeps the base name and changes the suffix, so opisy.rtf becomes opisy.txt in
    // the output folder.
    QFile txt(dir.filePath(QStringLiteral("opisy.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(txt.readAll());
    // The list has names as well as headings, so a converted file that lost either would be
    // noticed.
    for (const char* expected : {"Jan Kowalski", "Anna Nowak", "Rodzice:", "Dzieci:", "Dane podstawowe:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}
