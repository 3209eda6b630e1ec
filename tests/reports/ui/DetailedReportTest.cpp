/*
 * Exercises TFormRaportSzczegoly from choosing a profile to storing it or composing a report.
 * UstawProfil prepares the dialog, DodajId queues persons, and generating stores the profile and
 * sends a document to the canvas's showPreview hook, which the fixture redirects into a list.
 * Since the database, profile folder and canvas are shared by the whole process, SetUp saves what
 * it replaces and TearDown restores it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QTabWidget>
#include <QTemporaryDir>

#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/TFormRaportSzczegoly.h"

namespace {

// A small database in use, the portable store of profiles in a temporary
// folder, and the previews the canvas would show.
class DetailedReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_baza = gBaza;
        gBaza = &baza;
        m_config = gConfigFolder;
        m_mobilna = gWersjaMobilna;
        gConfigFolder = dir.path() + QLatin1Char('/');
        gWersjaMobilna = true;
        for (int id : {1, 2, 3}) {
            auto* o = new TDaneOsoby;
            o->Id = id;
            o->ImiePierwsze = QStringLiteral("Osoba%1").arg(id);
            o->Nazwisko = QStringLiteral("Testowa");
            baza.AddOsoba(o);
        }
        m_preview = ReportCanvas::instance().Uslugi.showPreview;
        // The lambda captures the fixture, so TearDown has to take it out again before the fixture
        // is destroyed. The shared pointers keep the documents readable for the assertions.
        ReportCanvas::instance().Uslugi.showPreview = [this](std::shared_ptr<const ReportDocument> d) {
            shown.push_back(d);
        };
        orma::MessageScript::reset();
    }
    void TearDown() override
    {
        ReportCanvas::instance().Uslugi.showPreview = m_preview;
        gBaza = m_baza;
        gConfigFolder = m_config;
        gWersjaMobilna = m_mobilna;
        orma::MessageScript::reset();
        // Comes last on purpose: the canvas is a shared instance, and its profile is loaded again
        // only once the folder and the portable switch have their former values back.
        ReportCanvas::instance().WczytajProfil();
    }

    QTemporaryDir dir;
    KVBaza baza;
    std::vector<std::shared_ptr<const ReportDocument>> shown;

private:
    KVBaza* m_baza = nullptr;
    QString m_config;
    bool m_mobilna = false;
    std::function<void(std::shared_ptr<const ReportDocument>)> m_preview;
};

} // namespace

TEST_F(DetailedReport, PlacesProfileHidesTabsAndDisablesScopes)
{
    TFormRaportSzczegoly form;
    form.UstawProfil(40, -1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zakres danych dla raportu: Miejsca"));
    EXPECT_FALSE(form.PageControl->isTabVisible(1));
    EXPECT_FALSE(form.PageControl->isTabVisible(2));
    for (QWidget* w : {static_cast<QWidget*>(form.AdvComboBoxZd), static_cast<QWidget*>(form.AdvComboBoxMultimedia),
                       static_cast<QWidget*>(form.AdvComboBoxMonografie), static_cast<QWidget*>(form.AdvComboBoxZrodla),
                       static_cast<QWidget*>(form.CheckBoxDolaczZdjDomyslne)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The form is never shown here, so isVisible would be false for both buttons. isVisibleTo asks
    // whether a button would appear if the form did.
    EXPECT_FALSE(form.BitBtnGeneruj->isVisibleTo(&form));
    EXPECT_TRUE(form.BitBtnZapisz->isVisibleTo(&form));

    // Uses the same form again, so the second call also has to undo what the first one hid or
    // disabled.
    form.UstawProfil(1, 0);
    EXPECT_TRUE(form.PageControl->isTabVisible(1));
    EXPECT_FALSE(form.PageControl->isTabVisible(2));
    EXPECT_TRUE(form.AdvComboBoxZd->isEnabled());
    EXPECT_TRUE(form.BitBtnGeneruj->isVisibleTo(&form));
    EXPECT_FALSE(form.BitBtnZapisz->isVisibleTo(&form));
}

TEST_F(DetailedReport, ThreeIdsAreDescribedInOrder)
{
    TFormRaportSzczegoly form;
    form.UstawProfil(1, 0);
    // Added out of numeric order, so a report that sorted by id would fail the heading check
    // below.
    for (int id : {3, 1, 2})
        form.DodajId(id);
    form.BitBtnGenerujClick();
    ASSERT_EQ(shown.size(), 1u);
    QStringList headings;
    QList<bool> breaks;
    // Picks out the person headings: paragraphs whose first run has style 10. The check for empty
    // runs must precede front(), which is undefined on an empty vector.
    for (const ReportBlock& b : shown[0]->blocks)
        if (b.kind == ReportBlock::Paragraph && !b.runs.empty() && b.runs.front().style == 10) {
            headings << b.plainText();
            breaks << b.pageBreakBefore;
        }
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Osoba3 Testowa"), QStringLiteral("Osoba1 Testowa"),
                                     QStringLiteral("Osoba2 Testowa")}));
    // The first person starts without a page break; the second and third each begin a new page.
    EXPECT_EQ(breaks, (QList<bool>{false, true, true}));
    // The profile was stored before the report.
    FiltrDanych stored;
    EXPECT_TRUE(loadFiltrDanych(stored, QStringLiteral("profil_1")));
}

TEST_F(DetailedReport, CloseSavesNothingAndAFailedSaveKeepsTheDialog)
{
    TFormRaportSzczegoly form;
    form.UstawProfil(20, -1);
    form.AdvComboBoxZd->setCurrentIndex(0);
    form.BitBtnZamknij->click();
    FiltrDanych stored;
    EXPECT_FALSE(loadFiltrDanych(stored, QStringLiteral("profil_20")));

    // The profile store cannot be written: said so, the dialog stays open.
    form.UstawProfil(20, -1);
    // The form must really be on screen, otherwise the isVisible check after the failed save could
    // not tell an open dialog from a closed one.
    form.show();
    const QString config = gConfigFolder;
    // Ordinary folders cannot be created under /proc, so the write fails even when the tests run
    // as root.
    gConfigFolder = QStringLiteral("/proc/nie-ma/");
    form.BitBtnZapisz->click();
    // Put back at once, because the successful save further down needs the working folder.
    gConfigFolder = config;
    EXPECT_TRUE(form.isVisible());
    // 0 is QDialog::Rejected, so the failed save has not accepted the dialog.
    EXPECT_EQ(form.result(), 0);
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts()[0].contains(QStringLiteral("profil_20")));

    // A working store: saved and closed with OK.
    form.AdvComboBoxZd->setCurrentIndex(0);
    form.BitBtnZapisz->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    ASSERT_TRUE(loadFiltrDanych(stored, QStringLiteral("profil_20")));
    EXPECT_EQ(stored.Zdarzenia, 0);
}

TEST_F(DetailedReport, AttributeListButtons)
{
    TFormRaportSzczegoly form;
    form.UstawProfil(1, 0);
    const int rows = form.ModelPola->rowCount();
    ASSERT_GE(rows, 2);
    EXPECT_FALSE(form.SpeedButtonGora->isEnabled());
    // The value under Qt::UserRole identifies the attribute, so the test can follow it from row 1
    // to row 0 whatever its caption.
    const int second = form.ModelPola->item(1)->data(Qt::UserRole).toInt();
    form.ListViewPola->setCurrentIndex(form.ModelPola->index(1, 0));
    EXPECT_TRUE(form.SpeedButtonGora->isEnabled());
    form.SpeedButtonGoraClick();
    EXPECT_EQ(form.ModelPola->item(0)->data(Qt::UserRole).toInt(), second);
    // The moved row stays current and is now the first, so it cannot go up any further.
    EXPECT_FALSE(form.SpeedButtonGora->isEnabled());
    // Ends only because each click removes a row, which requires a current row to remain after
    // every removal; a click that removed nothing would loop forever.
    while (form.ModelPola->rowCount() > 0)
        form.SpeedButton5Click();
    EXPECT_FALSE(form.SpeedButton5->isEnabled());
    EXPECT_FALSE(form.SpeedButton2->isEnabled());
}
