/*
 * Imports a shared GEDCOM file, exports the result, imports that export again and compares the two
 * databases field by field. The test body runs once per file and exports twice, with the two
 * choices of name between the slashes. Comparing goes in two stages: compare() first pairs the
 * records of both databases by position into one id map, then walks the records and translates ids
 * through that map before setting values side by side. Differences collects the mismatches as a
 * count and a readable text, and the test passes when the count is zero.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "GedcomTestSupport.h"
#include "TestSupport.h"
#include "gedcom/GedcomExport.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/FieldLists.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"

using gedtest::u;

// Every real file through the program's own export and import: the second
// import gives the same records, and every field of the field catalogues the
// value of the first import. The catalogues are walked, not a hand-made list
// of fields, so a field added later is compared too. What the export leaves
// out by design (sources and citations) is not compared, nor are the stamps
// every import sets anew (the time of insertion and of the last change).

namespace {

// The GEDCOM files of the shared data, found where they lie.
std::vector<std::string> sharedGedcomFiles()
{
    // The paths are kept relative to the gedcom folder; the test puts the folder back in front
    // when it loads the file. A folder without .ged files gives an empty list.
    std::vector<std::string> files;
    const QString root = orma::test::sharedDataPath(QStringLiteral("gedcom"));
    QDirIterator it(root, {QStringLiteral("*.ged")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.push_back(QDir(root).relativeFilePath(it.next()).toStdString());
    // QDirIterator promises no order, so sorting keeps the sequence of tests the same from run to
    // run and between machines.
    std::sort(files.begin(), files.end());
    return files;
}

// The ids of the first import's records and the ids the second gave them,
// paired by their place in the lists.
using IdMap = QHash<int, int>;

// Pairs up to the length of the shorter list; surplus ids stay out of the map, and the difference
// in length shows up later in Differences::ids. An id inserted again takes the newer partner.
void pairIds(IdMap& map, const RefIdList& a, const RefIdList& b)
{
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        map.insert(a[i], b[i]);
}

// Works in one direction: values from the first import are translated into the second import's
// ids, values from the second are taken as they are. Swapping the arguments a and b would
// translate the wrong side.
class Differences
{
public:
    explicit Differences(const IdMap& ids)
        : m_ids(ids)
    {
    }

    void note(const QString& where, const QString& field, const QString& a, const QString& b)
    {
        // The count goes up before the limit is tested, so it stays exact while the text stops
        // growing: with 45 differences, count() gives 45 and text() holds the first 30. Both
        // values are cut to 120 characters, so two long notes may look alike here and still differ
        // further on.
        if (++m_count <= 30)
            m_text += where + u(" ") + field + u(": [") + a.left(120) + u("] -> [") + b.left(120) + u("]\n");
    }

    // An id field: the first import's id as the second import renumbered it.
    QString mapped(const QString& id) const
    {
        // With 7 paired to 12, "7" becomes "12". Text that is not a number, an empty value
        // included, and ids without a partner come back unchanged, so a reference to an unpaired
        // record matches only if the second import holds the very same text.
        bool ok = false;
        const int n = id.toInt(&ok);
        return ok && m_ids.contains(n) ? QString::number(m_ids.value(n)) : id;
    }

    // Every catalogue field of two records, the fields naming records
    // through the map; the fields by their attributes in the data file.
    template <class Record>
    void fields(const QString& where, const Record& a, const Record& b, const AttributeCatalog& catalog,
                const QStringList& idFields, const QStringList& stamps = {})
    {
        for (int k = 0; k < catalog.Count(); ++k) {
            const int id = catalog.Id(k);
            // Names are matched exactly, letter case and punctuation included. A stamp spelled
            // differently from its catalogue name would be compared like other fields.
            if (stamps.contains(catalog.Name(k)))
                continue;
            QString x = a.GetAttributeText(id);
            if (idFields.contains(catalog.Name(k)))
                x = mapped(x);
            const QString y = b.GetAttributeText(id);
            if (x != y)
                note(where, catalog.Name(k), x, y);
        }
    }

    // Compares order as well as content. With 3 paired to 4 and 5 paired to 6, the lists 3,5 and
    // 4,6 are equal, while 3,5 and 6,4 are reported.
    void ids(const QString& where, const char* list, const RefIdList& a, const RefIdList& b)
    {
        QStringList x, y;
        for (int id : a)
            x << mapped(QString::number(id));
        for (int id : b)
            y << QString::number(id);
        if (x != y)
            note(where, QString::fromLatin1(list), x.join(u(",")), y.join(u(",")));
    }

    int count() const { return m_count; }
    const QString& text() const { return m_text; }

private:
    // A reference, not a copy: the map has to outlive this object, which is why compare() fills a
    // map owned by its caller instead of a local one.
    const IdMap& m_ids;
    int m_count = 0;
    QString m_text;
};

QString personText(const TDaneOsoby& o)
{
    return u("person ") + QString::number(o.Id) + u(" (") + o.GetImiona() + u(" ") + o.Nazwisko + u(")");
}

// The differences between the first import (a) and the second (b).
Differences compare(const KVBaza& a, const KVBaza& b, IdMap& ids)
{
    // The map must be complete before the first field is compared, since a person can refer to a
    // union or to a person further down the list. Persons, unions, events and multimedia share
    // this one map, so an id is looked up without regard to its kind.
    ids.clear();
    // Records are partners by index alone. If the second import lost one in the middle, those
    // after it would be compared with the wrong partner and a long run of differences would
    // follow.
    for (int i = 0; i < std::min(a.GetOsobaCount(false), b.GetOsobaCount(false)); ++i) {
        const TDaneOsoby* x = a.GetOsobaItem(i, false);
        const TDaneOsoby* y = b.GetOsobaItem(i, false);
        ids.insert(x->Id, y->Id);
        pairIds(ids, x->Zdarzenia, y->Zdarzenia);
        pairIds(ids, x->Zdjecia, y->Zdjecia);
    }
    for (int i = 0; i < std::min(a.GetZwiazekCount(false), b.GetZwiazekCount(false)); ++i) {
        const TRodzina* x = a.GetZwiazekItem(i, false);
        const TRodzina* y = b.GetZwiazekItem(i, false);
        ids.insert(x->ID, y->ID);
        pairIds(ids, x->Zdarzenia, y->Zdarzenia);
        pairIds(ids, x->Zdjecia, y->Zdjecia);
    }

    Differences d(ids);
    // The loops stop at the shorter list, so without these totals a record missing at the end
    // could go unnoticed. They are noted first and thus stay within the text limit.
    if (a.GetOsobaCount(false) != b.GetOsobaCount(false))
        d.note(u("database"), u("persons"), QString::number(a.GetOsobaCount(false)),
               QString::number(b.GetOsobaCount(false)));
    if (a.GetZwiazekCount(false) != b.GetZwiazekCount(false))
        d.note(u("database"), u("unions"), QString::number(a.GetZwiazekCount(false)),
               QString::number(b.GetZwiazekCount(false)));
    if (a.GetZdarzenieCount() != b.GetZdarzenieCount())
        d.note(u("database"), u("events"), QString::number(a.GetZdarzenieCount()),
               QString::number(b.GetZdarzenieCount()));
    if (a.GetZdjecieCount(false) != b.GetZdjecieCount(false))
        d.note(u("database"), u("multimedia"), QString::number(a.GetZdjecieCount(false)),
               QString::number(b.GetZdjecieCount(false)));

    AttributeCatalog osoby, zwiazki, zdarzenia, zdjecia;
    TDaneOsoby::FillAttributeCatalog(osoby, true);
    TRodzina::FillAttributeCatalog(zwiazki, true);
    TZdarzenie::FillAttributeCatalog(zdarzenia, true);
    TZdjecie::FillAttributeCatalog(zdjecia, true);
    const auto events = [&](const QString& where, const RefIdList& x, const RefIdList& y) {
        for (int k = 0; k < std::min(x.size(), y.size()); ++k) {
            const TZdarzenie* e = a.FindZdarzenie(x[k]);
            const TZdarzenie* f = b.FindZdarzenie(y[k]);
            // An id that finds no record on either side is passed over here; lists of unequal
            // length are reported by the ids() call made before this one.
            if (e && f)
                d.fields(where + u(", event ") + QString::number(k + 1), *e, *f, zdarzenia,
                         {u("IDDotyczy"), u("ZdjDom")});
        }
    };
    const auto media = [&](const QString& where, const RefIdList& x, const RefIdList& y) {
        for (int k = 0; k < std::min(x.size(), y.size()); ++k) {
            const TZdjecie* e = a.FindZdjecie(x[k]);
            const TZdjecie* f = b.FindZdjecie(y[k]);
            if (e && f)
                d.fields(where + u(", multimedia ") + QString::number(k + 1), *e, *f, zdjecia, {});
        }
    };

    for (int i = 0; i < std::min(a.GetOsobaCount(false), b.GetOsobaCount(false)); ++i) {
        const TDaneOsoby* x = a.GetOsobaItem(i, false);
        const TDaneOsoby* y = b.GetOsobaItem(i, false);
        const QString where = personText(*x);
        d.fields(where, *x, *y, osoby, {u("IdZdjecieDomyslne"), u("IdMatkaCh"), u("IdOjciecCh")},
                 {u("Datawstawienia."), u("Dataaktualizacji")});
        // Union ids were paired in the second loop above, not through the persons, so this also
        // checks that a person is tied to the matching unions in the same order.
        d.ids(where, "unions", x->Zwiazki, y->Zwiazki);
        d.ids(where, "events", x->Zdarzenia, y->Zdarzenia);
        d.ids(where, "multimedia", x->Zdjecia, y->Zdjecia);
        events(where, x->Zdarzenia, y->Zdarzenia);
        media(where, x->Zdjecia, y->Zdjecia);
    }
    for (int i = 0; i < std::min(a.GetZwiazekCount(false), b.GetZwiazekCount(false)); ++i) {
        const TRodzina* x = a.GetZwiazekItem(i, false);
        const TRodzina* y = b.GetZwiazekItem(i, false);
        const QString where = u("union ") + QString::number(x->ID);
        d.fields(where, *x, *y, zwiazki, {u("Maz"), u("Zona"), u("IdZdjecieDom"), u("SwMID"), u("SwZID")},
                 {u("DataWstawienia"), u("DataAktualizacji")});
        // A child is written as id/Pozycja/Adopcja/Watpliwe with just the id translated: child 3,
        // paired with 8, at position 1 with zeros for the rest gives "8/1/0/0" and must equal the
        // second import's text.
        QStringList cx, cy;
        for (const auto& c : x->Dzieci)
            cx << d.mapped(QString::number(c->IdOsoby)) + u("/") + QString::number(c->Pozycja) + u("/") +
                      QString::number(c->Adopcja) + u("/") + QString::number(c->Watpliwe);
        for (const auto& c : y->Dzieci)
            cy << QString::number(c->IdOsoby) + u("/") + QString::number(c->Pozycja) + u("/") +
                      QString::number(c->Adopcja) + u("/") + QString::number(c->Watpliwe);
        if (cx != cy)
            d.note(where, u("children"), cx.join(u(",")), cy.join(u(",")));
        d.ids(where, "events", x->Zdarzenia, y->Zdarzenia);
        d.ids(where, "multimedia", x->Zdjecia, y->Zdjecia);
        events(where, x->Zdarzenia, y->Zdarzenia);
        media(where, x->Zdjecia, y->Zdjecia);
    }
    return d;
}

class GedcomOwnRoundTrip : public ::testing::TestWithParam<std::string>
{
};

} // namespace

TEST_P(GedcomOwnRoundTrip, GivesBackEveryRecordAndField)
{
    const QString file = QString::fromStdString(GetParam());
    // The import window's choice: wives without a married name take their
    // husband's surname.
    GedcomImportOptions imp;
    imp.ZmienNazwiskaKobiet = true;
    _Gedcom g;
    ASSERT_TRUE(g.WczytajPlikGedcom(orma::test::sharedDataPath(u("gedcom/") + file)));
    g.ParsujGedcom();
    KVBaza first;
    importGedcomFamilies(g, first, imp);
    // An import without persons would leave almost nothing to compare, and the test would pass
    // without having checked the file.
    ASSERT_GT(first.GetOsobaCount(false), 0);
    // Two wives who kept their names, their married names given on _MARNM as
    // public files give them (one differs from her maiden name in letter case
    // only): their own record's surname must not turn into their husband's.
    _Gedcom wives;
    gedtest::parse(wives, gedtest::crlf({"0 HEAD",
                                         "1 CHAR UTF-8",
                                         "0 @I1@ INDI",
                                         "1 NAME William /MURRAY/",
                                         "1 SEX M",
                                         "1 FAMS @F1@",
                                         "0 @I2@ INDI",
                                         "1 NAME Margaret /STEWART/",
                                         "2 _MARNM STEWART",
                                         "1 SEX F",
                                         "1 FAMS @F1@",
                                         "0 @I3@ INDI",
                                         "1 NAME John /WYNTOUN/",
                                         "1 SEX M",
                                         "1 FAMS @F2@",
                                         "0 @I4@ INDI",
                                         "1 NAME Isabel /Stewart/",
                                         "2 _MARNM STEWART",
                                         "1 SEX F",
                                         "1 FAMS @F2@",
                                         "0 @F1@ FAM",
                                         "1 HUSB @I1@",
                                         "1 WIFE @I2@",
                                         "0 @F2@ FAM",
                                         "1 HUSB @I3@",
                                         "1 WIFE @I4@",
                                         "0 TRLR"}));
    ASSERT_TRUE(wives.Errors.isEmpty());
    // They go into the same database as the file's records, so a single export and comparison
    // covers both.
    importGedcomFamilies(wives, first, imp);

    QTemporaryDir dir;
    for (const bool rodowe : {true, false}) {
        SCOPED_TRACE(rodowe ? "maiden name between the slashes" : "surname between the slashes");
        // Every multimedia item, each file where it lies.
        GedcomExportOptions opt;
        opt.NazwiskoRodowe = rodowe;
        opt.FiltrMultimediow = 0;
        opt.KopiowaniePlikow = 0;
        opt.PlikGedcom = dir.filePath(u("own.ged"));
        GedcomExport ex(first, opt);
        // The records are written out before Save puts the result on disk. Both passes use the
        // same file name, which works because a pass reads its file back before the next one
        // begins.
        ex.WriteAll();
        ASSERT_TRUE(ex.Save(opt.PlikGedcom));

        _Gedcom g2;
        ASSERT_TRUE(g2.WczytajPlikGedcom(opt.PlikGedcom));
        g2.ParsujGedcom();
        // Parse errors fail the test without ending it, so the comparison below still runs and can
        // show which fields suffered.
        EXPECT_TRUE(g2.Errors.isEmpty());
        KVBaza second;
        // The same options as for the first import; with others, surnames could differ through the
        // choice made and not through the round trip.
        importGedcomFamilies(g2, second, imp);

        IdMap ids;
        const Differences d = compare(first, second, ids);
        EXPECT_EQ(d.count(), 0) << d.text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(SharedFiles, GedcomOwnRoundTrip, ::testing::ValuesIn(sharedGedcomFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them unique, so files in different subfolders need
                             // different base names. "old/My tree-1.ged" becomes "My_tree_1".
                             // Without a slash rfind gives npos, and adding 1 wraps to 0, which
                             // keeps the whole name.
                             std::string name = info.param;
                             name = name.substr(name.rfind('/') + 1);
                             name = name.substr(0, name.rfind('.'));
                             // The cast matters for non-ASCII names: isalnum is undefined for
                             // negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
