// The benchmarks' generated GEDCOM file is what other programs import for a
// comparison: its links must agree from both ends, or each importer resolves
// the contradiction its own way and the comparison measures that instead.

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <utility>
#include <vector>

#include "BenchGedcom.h"

namespace {

using Links = std::vector<std::pair<int, int>>; // (person, family)

// The number of a cross-reference "@I12@" or "@F7@" of the kind; 0 for another.
int reference(const char* at, const char* end, char kind)
{
    if (end - at < 4 || at[0] != '@' || at[1] != kind)
        return 0;
    int n = 0;
    for (at += 2; at < end && *at >= '0' && *at <= '9'; ++at)
        n = n * 10 + (*at - '0');
    return at < end && *at == '@' ? n : 0;
}

// Both ends of every family link, each as (person, family), sorted.
struct BothEnds
{
    Links famc, chil;    // a person's FAMC; a family's CHIL
    Links fams, spouses; // a person's FAMS; a family's HUSB and WIFE
    int persons = 0;
    int families = 0;
    int wrongKind = 0; // links naming no record of the right kind
};

BothEnds readLinks(const QByteArray& file)
{
    BothEnds b;
    int person = 0;
    int family = 0;
    const char* p = file.constData();
    const char* const end = p + file.size();
    while (p < end) {
        const char* eol = std::find(p, end, '\n');
        const char* line = p;
        const char* lineEnd = eol > p && eol[-1] == '\r' ? eol - 1 : eol;
        p = eol + 1;
        const auto starts = [&](const char* tag) {
            const size_t n = std::char_traits<char>::length(tag);
            return size_t(lineEnd - line) > n && std::equal(tag, tag + n, line);
        };
        if (line[0] == '0') {
            person = reference(line + 2, lineEnd, 'I');
            family = person ? 0 : reference(line + 2, lineEnd, 'F');
            b.persons += person ? 1 : 0;
            b.families += family ? 1 : 0;
            continue;
        }
        struct Tag
        {
            const char* tag;
            char kind;
            Links* links;
            bool fromPerson;
        };
        const Tag tags[] = {{"1 FAMC ", 'F', &b.famc, true},
                            {"1 FAMS ", 'F', &b.fams, true},
                            {"1 CHIL ", 'I', &b.chil, false},
                            {"1 HUSB ", 'I', &b.spouses, false},
                            {"1 WIFE ", 'I', &b.spouses, false}};
        for (const Tag& t : tags) {
            if (!starts(t.tag))
                continue;
            const int other = reference(line + 7, lineEnd, t.kind);
            const int own = t.fromPerson ? person : family;
            if (!other || !own)
                ++b.wrongKind;
            else
                t.links->push_back(t.fromPerson ? std::pair{own, other} : std::pair{other, own});
        }
    }
    for (Links* l : {&b.famc, &b.chil, &b.fams, &b.spouses})
        std::sort(l->begin(), l->end());
    return b;
}

} // namespace

TEST(GeneratedGedcom, EveryLinkIsNamedFromBothEnds)
{
    // The benchmarks' size, and small odd and even ones at the edges of a family.
    for (const int persons : {orma::bench::GeneratedPersons, 1, 2, 3, 7, 10, 101}) {
        SCOPED_TRACE(persons);
        const BothEnds b = readLinks(orma::bench::generateGedcom(persons));
        EXPECT_EQ(b.persons, persons);
        EXPECT_EQ(b.wrongKind, 0);
        // Every FAMC is a CHIL of that family and every CHIL a FAMC.
        EXPECT_TRUE(b.famc == b.chil);
        // Every FAMS is a HUSB or WIFE of that family and the other way round.
        EXPECT_TRUE(b.fams == b.spouses);
        // Every person but the first couple is a child of one family, every
        // person a spouse in one, and every link names a family of the file.
        EXPECT_EQ(int(b.famc.size()), std::max(0, persons - 2));
        EXPECT_EQ(int(b.fams.size()), persons);
        EXPECT_TRUE(std::adjacent_find(b.famc.begin(), b.famc.end(), [](const auto& x, const auto& y) {
                        return x.first == y.first;
                    }) == b.famc.end());
        for (const Links* l : {&b.famc, &b.fams})
            for (const auto& [osoba, rodzina] : *l)
                ASSERT_TRUE(rodzina >= 1 && rodzina <= b.families) << osoba << " " << rodzina;
    }
}
