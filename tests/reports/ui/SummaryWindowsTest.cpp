/*
 * Drives the report windows without a user, pressing their buttons through code and looking at
 * what comes out. The fixture points the program-wide database, configuration folder, reports
 * folder and preview hook at a temporary folder and a tiny family, then puts the old values back.
 * A button press therefore ends in one of three places: a message kept by MessageScript, a file in
 * the temporary folder, or a document appended to the shown list.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/SummaryReportWindows.h"

namespace {

class SummaryWindows : public ::testing::Test
{
protected:
    // Every global is saved just before it is replaced, because TearDown can only put back what
    // was saved here.
    void SetUp() override
    {
        m_baza = gBaza;
        gBaza = &baza;
        m_config = gConfigFolder;
        gConfigFolder = dir.path() + QLatin1Char('/');
        m_reports = ReportCanvas::reportsFolder;
        ReportCanvas::reportsFolder = [this]() -> QString { return dir.path() + QLatin1Char('/'); };
        m_preview = ReportCanvas::instance().Uslugi.showPreview;
        ReportCanvas::instance().Uslugi.showPreview = [this](std::shared_ptr<const ReportDocument> d) {
            shown.push_back(d);
        };
        auto* o = new TDaneOsoby;
        o->Id = 1;
        o->ImiePierwsze = QStringLiteral("Anna");
        o->Nazwisko = QStringLiteral("Lipska");
        o->Plec = 0;
        baza.AddOsoba(o);
        auto* z = new TRodzina;
        z->ID = 10;
        z->Zona = 1;
        baza.AddZwiazek(z);
        // Called last, when both the person with Id 1 and the union whose Zona is 1 are in the
        // database.
        z->ResolveSpouses();
        orma::MessageScript::reset();
    }
    // Runs before the members are destroyed, so gBaza and the two hooks that capture this never
    // outlive the fixture they refer to.
    void TearDown() override
    {
        ReportCanvas::instance().Uslugi.showPreview = m_preview;
        ReportCanvas::reportsFolder = m_reports;
        gBaza = m_baza;
        gConfigFolder = m_config;
        orma::MessageScript::reset();
    }

    QTemporaryDir dir;
    KVBaza baza;
    std::vector<std::shared_ptr<const ReportDocument>> shown;

private:
    KVBaza* m_baza = nullptr;
    QString m_config;
    std::function<QString()> m_reports;
    std::function<void(std::shared_ptr<const ReportDocument>)> m_preview;
};

} // namespace

TEST_F(SummaryWindows, UnionListCsvNeedsTheListAndRestoresTheEnding)
{
    TFormRaportListaZwiazkow form;
    form.WypelnijOpisy(0);
    EXPECT_GT(form.AdvComboBoxOpis->count(), 0);
    form.CheckBoxListaZw->setChecked(false);
    EXPECT_FALSE(form.CheckBoxDzieci->isEnabled());
    EXPECT_TRUE(form.BitBtnCSV->isEnabled()); // the summary is still ticked
    int asked = 0;
    // Takes the place of the file dialog and counts its calls: the count of 0 below proves that
    // the missing list is reported before a file name is asked for.
    form.chooseCsvFile = [&asked](const QString&) {
        ++asked;
        return QString();
    };
    form.BitBtnCSVClick();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(242)});

    orma::MessageScript::reset();
    form.CheckBoxListaZw->setChecked(true);
    const QString path = dir.path() + QStringLiteral("/lista.csv");
    form.chooseCsvFile = [&path](const QString& proposed) {
        EXPECT_TRUE(proposed.endsWith(QStringLiteral(".csv")));
        return path;
    };
    // Set to true first, since a value left false by the export could not be told from a restored
    // one.
    KVData::AddYearEnding = true;
    form.BitBtnCSVClick();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(KVData::AddYearEnding);
    EXPECT_FALSE(KVData::PlainSigns);
    // TearDown does not touch this static, so the test clears it itself.
    KVData::AddYearEnding = false;

    form.BitBtn2Click(false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown.front()->landscape);
}

TEST_F(SummaryWindows, SummaryChecksAndAnniversaryChoices)
{
    TFormRaportOsobyZestawien form;
    // findData returns -1 when no entry carries the value, hence the check before the index is
    // used.
    const int pole = form.ComboBoxPole->findData(7);
    ASSERT_GE(pole, 0);
    form.ComboBoxPole->setCurrentIndex(pole);
    EXPECT_TRUE(form.CheckBoxLataGrupuj->isEnabled());
    EXPECT_FALSE(form.CheckBoxScalajPola->isEnabled());
    form.CheckBoxDolaczLata->setChecked(true);
    EXPECT_TRUE(form.Opcje().dolaczLata); // the summary's years say how long ago they were
    // The two options exclude each other: ticking this box unticks CheckBoxDolaczLata.
    form.CheckBoxLataGrupuj->setChecked(true);
    EXPECT_FALSE(form.CheckBoxDolaczLata->isChecked());
    EXPECT_FALSE(form.Opcje().dolaczLata);
    // Text that is no number gives one message and no document; "25" in the same window then goes
    // through.
    form.ComboBoxLata->setEditText(QStringLiteral("x"));
    form.BitBtn2Click();
    EXPECT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(shown.empty());
    form.ComboBoxLata->setEditText(QStringLiteral("25"));
    form.BitBtn2Click();
    EXPECT_EQ(shown.size(), 1u);

    TFormRaportRocznice rocznice;
    EXPECT_EQ(rocznice.ComboBoxRok->count(), 3);
    EXPECT_EQ(rocznice.ComboBoxRok->currentText().toInt(), Clock::Today().year());
    // The list index starts at 0, so May is index 4 and month 5.
    EXPECT_EQ(rocznice.ComboBoxMiesiac->currentIndex() + 1, Clock::Today().month());
    rocznice.BitBtn2Click();
    // The count is 2 because the summary shown above is still in the list.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(rocznice.LabeledEditRaportName->text(), GetTekst(144));
}
