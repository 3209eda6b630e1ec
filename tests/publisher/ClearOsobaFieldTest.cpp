// Blanking a person's fields for the publication: what every person loses,
// what only a restricted person loses, the names kept or not, and the fields
// nobody loses.

#include "model/FieldLists.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "publisher/FiltrPublikacji.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// A person with every catalogue field given a value of its kind.
void Fill(TDaneOsoby& o)
{
    AttributeCatalog katalog;
    TDaneOsoby::FillAttributeCatalog(katalog, true);
    for (int i = 0; i < katalog.Count(); ++i) {
        const int id = katalog.Id(i);
        // The restriction mark is left to Blank, which sets it right after filling.
        if (id == 110)
            continue;
        // Each field needs a value, because one that was empty beforehand shows no change when it
        // is blanked and would look as if it had been kept. Field 12, for instance, gets
        // "Wartość12"; dates and numbers get a text of their own kind below.
        QString value = QStringLiteral("Wartość%1").arg(id);
        if (QSet<int>{7, 10, 321, 320, 300, 16}.contains(id))
            value = QStringLiteral("12-03-1950");
        else if (QSet<int>{9, 332, 333, 6, 36, 340, 341, 1000}.contains(id))
            value = QStringLiteral("1");
        else if (QSet<int>{302, 303, 42}.contains(id))
            value = QStringLiteral("15");
        else if (QSet<int>{37, 38}.contains(id))
            continue;
        o.SetAttributeText(id, value);
    }
}

// Clears each catalogue field in turn and returns those whose text differs afterwards, with the
// new text. An empty value means the field was blanked, another one that it was replaced.
QMap<int, QString> Blank(bool restricted, bool keepNames)
{
    TDaneOsoby o;
    Fill(o);
    o.Publikacja = restricted ? QStringLiteral("+") : QString();
    AttributeCatalog katalog;
    TDaneOsoby::FillAttributeCatalog(katalog, true);
    // The whole snapshot is taken before the first clearing, so a clearing that touches a
    // different field shows up as well.
    QMap<int, QString> before;
    for (int i = 0; i < katalog.Count(); ++i)
        before[katalog.Id(i)] = o.GetAttributeText(katalog.Id(i));
    for (int i = 0; i < katalog.Count(); ++i)
        ClearOsobaField(o, katalog.Id(i), keepNames);
    QMap<int, QString> changed;
    for (int i = 0; i < katalog.Count(); ++i) {
        const int id = katalog.Id(i);
        if (o.GetAttributeText(id) != before[id])
            changed[id] = o.GetAttributeText(id);
    }
    return changed;
}

// Listed by subject, not by number; the test sorts a copy, since QMap gives its keys in ascending
// order.
const QList<int> kEverybody = {1,  27, 28, 29,  102, 15, 32, 17, 33, 18, 222, 43,
                               34, 39, 40, 440, 41,  19, 20, 22, 23, 80, 90};

TEST(ClearOsobaField, EverybodyLosesContactAddressWorkNotesAndUserFields)
{
    KVBaza baza;
    const QMap<int, QString> changed = Blank(false, false);
    // Compares complete lists, so a field lost in excess fails just like one that was kept by
    // mistake.
    EXPECT_EQ(QList<int>(changed.keyBegin(), changed.keyEnd()), [] {
        QList<int> l = kEverybody;
        std::sort(l.begin(), l.end());
        return l;
    }());
    for (const QString& v : changed)
        EXPECT_TRUE(v.isEmpty());
}

TEST(ClearOsobaField, ARestrictedPersonKeepsOnlyWhatIdentifiesTheRecord)
{
    KVBaza baza;
    // The expectations up to the name fields hold whether or not the names are kept.
    for (bool keepNames : {false, true}) {
        SCOPED_TRACE(keepNames);
        const QMap<int, QString> changed = Blank(true, keepNames);
        // Never changed: sex, the mark, completeness, dates of the record,
        // default picture, the two flags, the colour mark.
        for (int id : {6, 110, 36, 37, 38, 42, 340, 341, 1000})
            EXPECT_FALSE(changed.contains(id)) << id;
        for (int id : kEverybody)
            EXPECT_TRUE(changed.contains(id)) << id;
        // Dates, places, documentation, godparents, the custom attributes.
        for (int id :
             {7, 10, 321, 320, 300, 12, 13, 14, 322, 35, 101, 51, 57, 61, 71, 77, 301, 304, 305, 410, 413, 417})
            EXPECT_TRUE(changed.contains(id)) << id;
        // Numeric fields fall back to a number, not to an empty text: Fill gave 302 the value 15
        // and 333 the value 1.
        EXPECT_EQ(changed.value(302), QStringLiteral("-1"));
        EXPECT_EQ(changed.value(333), QStringLiteral("0"));
        EXPECT_TRUE(changed.contains(9));
        // These follow the names: gone without keepNames, untouched with it.
        for (int id : {3, 4, 5, 330, 331, 16})
            EXPECT_EQ(changed.contains(id), !keepNames) << id;
        if (keepNames) {
            EXPECT_FALSE(changed.contains(2));
        } else {
            // The surname is not blanked but gives way to the fixed notice.
            EXPECT_EQ(changed.value(2), QString::fromUtf8(kDaneZastrzezone));
        }
    }
}

} // namespace
