// Saved tree views in the database file: all parameters come back, ids above
// the counter stay, and the legacy forms of older files.

#include "DataFileTestSupport.h"

#include "model/TWidok.h"

using namespace orma::test;

namespace {

// The root carries the id counter, here 100, so a body can hold ids on either side of it. The body
// goes in unescaped and has to be well-formed XML.
QString kvFile(const QString& body)
{
    return QStringLiteral("<BazaKVKorvex ID=\"100\" Wersja=\"2\">") + body + QStringLiteral("</BazaKVKorvex>");
}

// Turns each view into one line of text, because a load replaces the records and leaves nothing to
// compare by pointer.
QStringList describeViews(const KVBaza& b)
{
    QStringList out;
    for (const auto& w : b.Widoki) {
        QStringList p;
        for (const auto& [name, text] : w->StoredParametry())
            p << name + QLatin1Char('=') + text;
        out << QStringLiteral("view %1 ").arg(w->ID) + p.join(QLatin1Char(';'));
    }
    return out;
}

} // namespace

class DataFileWidoki : public DataFileTest
{
};

TEST_F(DataFileWidoki, SaveAndLoadGiveBackEveryParameter)
{
    // Every parameter away from its default where its form allows.
    AttributeCatalog katalog;
    KatalogParametrowWidoku(katalog, true);
    // Stops the test when the catalogue grows or shrinks, before the loop below relies on it.
    ASSERT_EQ(katalog.Count(), 79);
    auto* w = new TWidok;
    w->ID = 701;
    // Alternates by position in the catalogue, not by parameter id. The lines after the loop must
    // stay after it, or their texts would be overwritten with 0 or 1.
    for (int i = 0; i < katalog.Count(); ++i)
        w->SetParametrFromText(katalog.Id(i), QString::number(i % 2 ? 1 : 0));
    w->SetParametrFromText(1, QStringLiteral("Drzewo \"Kowalskich\" <1>"));
    w->SetParametrFromText(6, QStringLiteral("150"));
    w->SetParametrFromText(50, QStringLiteral(",12,34,"));
    w->SetParametrFromText(240, QStringLiteral("03-04-2020"));
    w->SetParametrFromText(281, QStringLiteral("Tytuł\r\nw dwóch wierszach"));
    baza.Widoki.Append(w);
    const QStringList before = describeViews(baza);
    // Keeps the comparison below from passing on views that store next to nothing.
    EXPECT_GE(w->StoredParametry().size(), 70);

    const QString a = path(QStringLiteral("a.kv"));
    const QString b = path(QStringLiteral("b.kv"));
    const QString c = path(QStringLiteral("c.kv"));
    ASSERT_TRUE(save(a));
    EXPECT_FALSE(QString::fromUtf8(readBytes(a)).contains(QStringLiteral(" LiczbaLinii=")));
    ASSERT_TRUE(load(a));
    EXPECT_EQ(describeViews(baza), before);
    ASSERT_TRUE(save(b));
    ASSERT_TRUE(load(b));
    ASSERT_TRUE(save(c));
    // Compares the two files written after a load: from then on, saving and loading must no longer
    // change the text.
    EXPECT_EQ(QString::fromUtf8(readBytes(c)), QString::fromUtf8(readBytes(b)));
}

TEST_F(DataFileWidoki, ParametersOfOlderAndHandEditedFiles)
{
    struct Case
    {
        const char* attributes;
        const char* parameter;
        const char* expected;
    };
    // Worked values: 150 / 2 = 75 when the picture width is missing, 20 * 2 = 40 when it is there,
    // and 75.9 is cut to 75, not rounded. A lone line feed becomes CR LF only in a text that has
    // no CR LF yet.
    const Case cases[] = {
        {"SzerokoscOrg=\"150\"", "SzerokoscOrgPicture", "75"}, // older files: half the box width
        {"SzerokoscOrg=\"150\" SzerokoscOrgPicture=\"20\"", "SzerokoscOrgPicture",
         "40"}, // stored in the older half scale
        {"Skala=\"300\"", "Skala", "100"},
        {"Skala=\"75.9\"", "Skala", "75"},
        {"skala=\"120\"", "Skala", "120"}, // names without regard to letter case
        {"LiczbaLinii=\"7\" Nazwa=\"N\"", "Nazwa", "N"},
        {"MetrykaTytul=\"a&#10;b\"", "MetrykaTytul", "a\r\nb"},
        {"MetrykaTytul=\"a&#13;&#10;b&#10;c\"", "MetrykaTytul", "a\r\nb\nc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const QString body = QStringLiteral("<Widoki><Widok ID=\"5\" %1/></Widoki>").arg(QLatin1String(c.attributes));
        ASSERT_TRUE(load(file(QStringLiteral("w.kv"), kvFile(body))));
        ASSERT_EQ(baza.Widoki.Count(), 1);
        const TWidok& w = *baza.Widoki.At(0);
        // Stays empty when the parameter is not stored, which fails the check since no case
        // expects an empty text.
        QString value;
        for (const auto& [name, text] : w.StoredParametry()) {
            if (name == QLatin1String(c.parameter))
                value = text;
        }
        EXPECT_EQ(value, QString::fromUtf8(c.expected));
    }
}

TEST_F(DataFileWidoki, IdAboveTheCounterIsKeptAndRaisesIt)
{
    // Parameter sets and the website refer to a view by its id: renumbering
    // it would break those links.
    ASSERT_TRUE(
        load(file(QStringLiteral("w.kv"),
                  kvFile(QStringLiteral("<Widoki><Widok Nazwa=\"bez id\"/><Widok ID=\"500\" IDZestaw=\"98765\"/>"
                                        "</Widoki>")))));
    // The view without an id is dropped. The other one stays, although the file holds no set
    // 98765.
    ASSERT_EQ(baza.Widoki.Count(), 1);
    EXPECT_EQ(baza.Widoki.At(0)->ID, 500);
    EXPECT_GE(baza.ID, 500);
    EXPECT_GT(baza.NextId(), 500);
}
