/*
 * Drives the kinship report form through its widgets and checks the scope, the titles and the
 * number of previews that come out. The fixture puts its own database behind the global gBaza and
 * replaces the canvas's preview service with a counter, so a generated report shows up as a number
 * and not as a window. Each test builds its form after SetUp, so the form works on the one-person
 * database. TearDown puts the shared state back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "datafile/Pokrewienstwo.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/TFormRaportPokrewienstwo.h"

namespace {

class KinshipForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The database pointer and the preview service are process-wide, so both are kept here and
        // given back in TearDown; the lambda captures this and must not outlive the fixture.
        m_baza = gBaza;
        gBaza = &baza;
        m_preview = ReportCanvas::instance().Uslugi.showPreview;
        ReportCanvas::instance().Uslugi.showPreview = [this](std::shared_ptr<const ReportDocument>) { ++shown; };
        auto* o = new TDaneOsoby;
        o->Id = 1;
        o->ImiePierwsze = QStringLiteral("Anna");
        o->Nazwisko = QStringLiteral("Lipska");
        baza.AddOsoba(o);
        orma::MessageScript::reset();
    }
    void TearDown() override
    {
        ReportCanvas::instance().Uslugi.showPreview = m_preview;
        gBaza = m_baza;
        orma::MessageScript::reset();
        ReportCanvas::instance().WczytajProfil();
    }
    KVBaza baza;
    int shown = 0;

private:
    KVBaza* m_baza = nullptr;
    std::function<void(std::shared_ptr<const ReportDocument>)> m_preview;
};

} // namespace

TEST_F(KinshipForm, CouplingOfTheLinesGivesTheScope)
{
    TFormRaportPokrewienstwo f;
    namespace Z = ZakresPokrewienstwa;
    f.CheckBoxLiniaBoczna->setChecked(false);
    for (QCheckBox* c :
         {f.CheckBoxRodzenstwo, f.CheckBoxRodzenstwoPrzyrodnie, f.CheckBoxKrewni3Stopien, f.CheckBoxKrewni4Stopien})
        EXPECT_FALSE(c->isChecked());
    // Ticking one degree pulls its parent box in but leaves the sibling boxes as they were, so the
    // scope holds just the parent flag and that degree.
    f.CheckBoxKrewni4Stopien->setChecked(true);
    EXPECT_TRUE(f.CheckBoxLiniaBoczna->isChecked());
    EXPECT_FALSE(f.CheckBoxRodzenstwo->isChecked());
    f.CheckBoxLiniaProsta->setChecked(false);
    EXPECT_EQ(FormularzPokrewienstwa::Zakres(f.Opcje()), Z::LiniaBoczna | Z::KrewniIV);

    // The straight line is coupled the same way: its box follows the first child ticked and drops
    // again when the last one is cleared.
    f.CheckBoxLiniaWstepna->setChecked(true);
    EXPECT_TRUE(f.CheckBoxLiniaProsta->isChecked());
    EXPECT_FALSE(f.CheckBoxLiniaZstepna->isChecked());
    f.CheckBoxLiniaWstepna->setChecked(false);
    EXPECT_FALSE(f.CheckBoxLiniaProsta->isChecked());

    f.CheckBoxKrewni4Stopien->setChecked(false);
    EXPECT_FALSE(f.CheckBoxLiniaBoczna->isChecked());
    f.CheckBoxRodzenstwoPrzyrodnie->setChecked(true);
    EXPECT_EQ(FormularzPokrewienstwa::Zakres(f.Opcje()), Z::LiniaBoczna | Z::RodzenstwoPrzyrodnie);
}

TEST_F(KinshipForm, OpeningsTitlesAndTheUnionBoxes)
{
    TFormRaportPokrewienstwo f;
    f.UstawOsobe(1, 1);
    EXPECT_TRUE(f.LabeledEditRaportName->text().contains(QStringLiteral("Lipska")));
    EXPECT_TRUE(f.GroupBox1->isVisibleTo(&f));
    f.CheckBoxDataZwiazku->setChecked(true);
    f.UstawOsobe(-100, 2);
    EXPECT_EQ(f.LabeledEditRaportName->text(), QStringLiteral("Raport rodzice chrzestni"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Raport rodzice chrzestni"));
    EXPECT_FALSE(f.CheckBoxDataZwiazku->isVisibleTo(&f));
    EXPECT_TRUE(f.AdvComboBoxDatyZwiazku->isVisibleTo(&f)); // left ticked in the kinship report
    EXPECT_TRUE(f.GroupBoxRCH->isVisibleTo(&f));
    // Id 77 is not in the database, so the title has no name to add.
    f.UstawOsobe(77, 1);
    EXPECT_EQ(f.LabeledEditRaportName->text(), QStringLiteral("Pokrewieństwo"));

    f.GenerujRaport(); // kinship of an unknown person: the body still previews
    EXPECT_EQ(shown, 1);
    f.UstawOsobe(-100, 2);
    f.GenerujRaport();
    // The counter runs on through the test, so the second report takes it from 1 to 2.
    EXPECT_EQ(shown, 2);
}

TEST_F(KinshipForm, CommentsWithNoScopeSayWhyAndShowNothing)
{
    TFormRaportPokrewienstwo f;
    f.UstawOsobe(-100, 3);
    EXPECT_TRUE(f.GroupBoxKomentarze->isVisibleTo(&f));
    for (QCheckBox* c : {f.CheckBoxKomOsoby, f.CheckBoxKomZwiazki, f.CheckBoxKomOgolne})
        c->setChecked(false);
    f.GenerujRaport();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{"Brak przypisanych komentarzy do wybranych obiektów"});
}
