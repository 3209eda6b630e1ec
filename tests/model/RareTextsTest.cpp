// The person's rarely filled texts, kept by field id in one store: filled,
// changed and emptied in any order through the catalogue, copied with the
// record, and cleared by the copy as a new person where they belong to the
// other person alone.

#include "ModelTestSupport.h"

#include "model/TDaneOsoby.h"

using namespace orma::test;

class RareTextsTest : public ModelTest
{
};

TEST_F(RareTextsTest, FieldsKeepTheirOwnTextsInAnyOrder)
{
    TDaneOsoby o;
    // Filled out of id order, one of them twice, one emptied again.
    o.SetAttributeText(TDaneOsoby::PoleRel, QStringLiteral("rzymskokatolickie"));
    o.SetAttributeText(TDaneOsoby::PoleEmail, QStringLiteral("jan@example.org"));
    o.SetAttributeText(TDaneOsoby::PoleAtrValue3, QStringLiteral("wartość"));
    o.SetAttributeText(TDaneOsoby::PoleNick, QStringLiteral("Janek"));
    o.SetAttributeText(TDaneOsoby::PoleEmail, QStringLiteral("jan@example.com"));
    o.SetAttributeText(TDaneOsoby::PoleNick, QString());

    EXPECT_EQ(o.GetAttributeText(TDaneOsoby::PoleRel), QStringLiteral("rzymskokatolickie"));
    EXPECT_EQ(o.Email(), QStringLiteral("jan@example.com"));
    EXPECT_EQ(o.AtrValue3(), QStringLiteral("wartość"));
    EXPECT_TRUE(o.Nick().isEmpty());
    EXPECT_TRUE(o.Woj().isEmpty());
    EXPECT_TRUE(o.HasDaneKontaktowe());
    EXPECT_TRUE(o.HasDaneDodatkowe());

    for (int id : {TDaneOsoby::PoleRel, TDaneOsoby::PoleEmail, TDaneOsoby::PoleAtrValue3})
        o.SetAttributeText(id, QString());
    EXPECT_FALSE(o.HasDaneKontaktowe());
    EXPECT_FALSE(o.HasDaneDodatkowe());
}

TEST_F(RareTextsTest, CopiesAreIndependentAndNewCopiesDropTheDocumentation)
{
    TDaneOsoby o;
    o.SetAttributeText(TDaneOsoby::PoleNick, QStringLiteral("Janek"));
    o.SetAttributeText(TDaneOsoby::PoleO5, QStringLiteral("Metryka"));
    o.SetAttributeText(TDaneOsoby::PoleO5Tekst, QStringLiteral("Akt 12/1890"));
    o.SetAttributeText(TDaneOsoby::PoleAtrName3, QStringLiteral("Wzrost"));

    TDaneOsoby kopia;
    kopia.Assign(o);
    kopia.SetAttributeText(TDaneOsoby::PoleNick, QStringLiteral("Jasiek"));
    EXPECT_EQ(o.Nick(), QStringLiteral("Janek"));
    EXPECT_EQ(kopia.Nick(), QStringLiteral("Jasiek"));
    EXPECT_EQ(kopia.O5(), QStringLiteral("Metryka"));
    EXPECT_EQ(o.GetDokumentacjaCount(), 1);

    TDaneOsoby nowa;
    nowa.CopyAsNew(o);
    EXPECT_EQ(nowa.Nick(), QStringLiteral("Janek"));
    EXPECT_TRUE(nowa.O5().isEmpty());
    EXPECT_TRUE(nowa.O5Tekst().isEmpty());
    EXPECT_TRUE(nowa.AtrName3().isEmpty());
    EXPECT_EQ(nowa.GetDokumentacjaCount(), 0);
    EXPECT_EQ(o.O5Tekst(), QStringLiteral("Akt 12/1890"));
}
