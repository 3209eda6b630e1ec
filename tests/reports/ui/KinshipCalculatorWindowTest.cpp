#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "foundation/GenTeksty.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/ReportsWindowsWiring.h"
#include "reports/ui/TFormKalkulatorPokre.h"
#include "reports/ui/TFormRaportHistoriaRodziny.h"

namespace {

class KalkulatorOkno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_baza = gBaza;
        gBaza = &baza;
        m_preview = ReportCanvas::instance().Uslugi.showPreview;
        ReportCanvas::instance().Uslugi.showPreview = [this](std::shared_ptr<const ReportDocument> d) {
            shown.push_back(d);
        };
        // Parents 1 and 2 with the children 3 and 4 (3 of unknown sex).
        for (int i = 1; i <= 4; ++i) {
            auto* o = new TDaneOsoby;
            o->Id = i;
            o->ImiePierwsze = QStringLiteral("Osoba%1").arg(i);
            o->Plec = i == 3 ? 2 : i % 2;
            baza.AddOsoba(o);
        }
        auto* z = new TRodzina;
        z->ID = 10;
        z->Maz = 1;
        z->Zona = 2;
        baza.AddZwiazek(z);
        z->ResolveSpouses();
        for (int c : {3, 4}) {
            auto* d = new TDziecko;
            d->IdOsoby = c;
            z->AddDziecko(d);
        }
        m_opis = OpisOsobyRaportu;
    }
    void TearDown() override
    {
        OpisOsobyRaportu = m_opis;
        ReportCanvas::instance().Uslugi.showPreview = m_preview;
        gBaza = m_baza;
    }

    KVBaza baza;
    QList<int> wybor;
    // The calculator's picker answers with `wybor`.
    KinshipCalculatorServices uslugi()
    {
        KinshipCalculatorServices u;
        u.wybierzOsoby = [this](QWidget*) { return wybor; };
        return u;
    }
    std::vector<std::shared_ptr<const ReportDocument>> shown;

private:
    KVBaza* m_baza = nullptr;
    KV_OpisOsoby m_opis;
    std::function<void(std::shared_ptr<const ReportDocument>)> m_preview;
};

} // namespace

TEST_F(KalkulatorOkno, PersonsResultAndReports)
{
    TFormKalkulatorPokre form(nullptr, uslugi());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kalkulator pokrewieństwa"));
    EXPECT_FALSE(form.BitBtnOblicz->isEnabled());
    EXPECT_TRUE(form.ButtonSkrocony->isHidden());

    form.UstawOsoby(3, true);
    EXPECT_EQ(form.IdOsoby1, 3);
    EXPECT_TRUE(form.Label4->text().contains(QStringLiteral("Osoba3")));
    wybor = {99, 1}; // an unknown id is ignored, the last known one wins
    form.BitBtn3Click();
    EXPECT_EQ(form.IdOsoby2, 1);
    EXPECT_TRUE(form.BitBtnOblicz->isEnabled());

    form.BitBtnObliczClick(form.BitBtnOblicz);
    EXPECT_EQ(form.Label7->text(), GetTekst(204));
    EXPECT_FALSE(form.MemoOpisWynik->isHidden());
    const QStringList linie = form.MemoOpisWynik->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(linie.value(0), QStringLiteral("Pokrewieństwo 1 stopnia.")) << linie.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(linie.value(1).endsWith(QStringLiteral(" to syn.")))
        << linie.join(QLatin1Char('|')).toStdString(); // unknown sex: the male word
    EXPECT_TRUE(linie.value(2).endsWith(QStringLiteral(" to ojciec.")));
    EXPECT_FALSE(form.ButtonPokazRaportPelny->isHidden());
    EXPECT_TRUE(shown.empty()); // "Oblicz" composes nothing

    form.ButtonPokazRaportPelnyClick(form.ButtonSkrocony);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(OpisOsobyRaportu.maidenName);

    // -1 keeps both persons and clears the result.
    form.UstawOsoby(-1, true);
    EXPECT_EQ(form.IdOsoby1, 3);
    EXPECT_EQ(form.IdOsoby2, 1);
    EXPECT_TRUE(form.Label7->text().isEmpty());
    EXPECT_TRUE(form.MemoOpisWynik->isHidden());

    // Siblings, then the same person.
    wybor = {4};
    form.BitBtn3Click();
    form.BitBtnObliczClick(form.BitBtnOblicz);
    EXPECT_EQ(form.Label7->text(), GetTekst(254));
    EXPECT_TRUE(form.ButtonPokazRaportPelny->isHidden());
    wybor = {3};
    form.BitBtn3Click();
    form.BitBtnObliczClick(form.BitBtnOblicz);
    EXPECT_EQ(form.Label7->text(), GetTekst(251));

    // The person editor's call clears the second person.
    form.UstawOsoby(4, true);
    EXPECT_EQ(form.IdOsoby1, 4);
    EXPECT_EQ(form.IdOsoby2, -1);
    EXPECT_FALSE(form.BitBtnOblicz->isEnabled());
}

// Opened from a modal window (the person editor's "Kalkulator"), the
// calculator comes in front of it and takes input; when that window closes
// the calculator stays open, a window of the main window again.
TEST_F(KalkulatorOkno, OpenedFromAModalWindowItIsThatWindowsOwnUntilItCloses)
{
    QWidget glowne;
    glowne.show();
    auto* form = new TFormKalkulatorPokre(&glowne, uslugi());
    QDialog edytor(&glowne);
    edytor.setModal(true);
    edytor.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &edytor);
    PokazKalkulator(3, true);
    EXPECT_EQ(form->IdOsoby1, 3);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isWindow());
    EXPECT_EQ(form->parentWidget(), &edytor);
    EXPECT_FALSE(form->isModal());

    edytor.hide();
    EXPECT_EQ(form->parentWidget(), &glowne);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isWindow());
    // Shown again from the main window: it stays the main window's.
    PokazKalkulator(4, true);
    EXPECT_EQ(form->parentWidget(), &glowne);
    EXPECT_EQ(form->IdOsoby1, 4);
    EXPECT_TRUE(form->isVisible());
}

// The reports' wiring makes the calculator with the person picker the
// program lends it: the window asks that picker and takes its answer.
TEST_F(KalkulatorOkno, TheWiringHandsItsWindowsThePickerTheProgramLends)
{
    const auto szerokosc = ReportCanvas::printerPageWidth;
    {
        QWidget glowne;
        int pytania = 0;
        UtworzOknaRaportow(&glowne, {[&pytania] {
            ++pytania;
            return QList<int>{3};
        }});
        TFormKalkulatorPokre* k = TFormKalkulatorPokre::instance();
        ASSERT_NE(k, nullptr);
        ASSERT_NE(TFormRaportHistoriaRodziny::instance(), nullptr);
        k->PierwszaOsoba();
        EXPECT_EQ(pytania, 1);
        EXPECT_EQ(k->IdOsoby1, 3);
    }
    EXPECT_EQ(TFormKalkulatorPokre::instance(), nullptr);
    ReportCanvas::printerPageWidth = szerokosc;
}
