/*
 * Checks the window that generates genealogical sheets: which scopes it offers for a person or a
 * union, where it puts its folder, and what it leaves behind in the shared display profile. The
 * reports folder is redirected to a temporary directory, and modal windows are answered by
 * orma::MessageScript. Both the folder hook and ArkuszePath are global, so each test saves them
 * first and restores them at the end.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "reports/ReportCanvas.h"
#include "reports/ui/TFormArkuszeGenerator.h"

TEST(ArkuszeOkno, ScopeChoicesAndFolder)
{
    QTemporaryDir dir;
    const auto raporty = ReportCanvas::reportsFolder;
    ReportCanvas::reportsFolder = [&dir]() -> QString { return dir.path() + QLatin1Char('/'); };
    const QString sciezka = UstawieniaGlobalne::ArkuszePath;
    // Starts without a folder, so the path checked below must have been derived from the reports
    // folder by UstawZakres.
    UstawieniaGlobalne::ArkuszePath.clear();
    orma::MessageScript::reset();

    TFormArkuszeGenerator form;
    EXPECT_TRUE(form.RadioButtonAll->isChecked());
    // The person editor: only the person.
    form.UstawZakres(5, -1, true, true);
    EXPECT_EQ(UstawieniaGlobalne::ArkuszePath, dir.path() + QStringLiteral("/Arkusze Genealogiczne/"));
    EXPECT_TRUE(QDir(UstawieniaGlobalne::ArkuszePath).exists());
    EXPECT_TRUE(form.RadioButtonAllWO->isChecked());
    EXPECT_FALSE(form.RadioButtonAll->isEnabled());
    EXPECT_FALSE(form.RadioButtonAllWZ->isEnabled());
    form.FormShow();
    EXPECT_FALSE(form.CheckBoxDodajArkuszeOsoby->isEnabled());
    // The unions tab without a selected union: the chosen-union scope goes.
    form.UstawZakres(-1, -1, false, false);
    EXPECT_TRUE(form.RadioButtonAll->isChecked());
    // A real click rather than setChecked, so handlers tied to the click run as they do for a
    // user.
    form.RadioButtonAllZ->click();
    EXPECT_TRUE(form.CheckBoxDodajArkuszeOsoby->isEnabled());
    form.FormShow();
    EXPECT_FALSE(form.RadioButtonAllWZ->isEnabled());

    // A folder that does not exist: said, nothing written.
    form.WWWKat->setText(dir.path() + QStringLiteral("/nie-ma"));
    form.BitBtn2Click();
    // The list covers everything since the reset at the top, so the earlier scope changes must
    // have been silent.
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(388)});

    orma::MessageScript::reset();
    UstawieniaGlobalne::ArkuszePath = sciezka;
    ReportCanvas::reportsFolder = raporty;
}

// After the sheets window, opened from a person, a union or a list, the
// display profile that report windows share is loaded again.
TEST(ArkuszeOkno, TheDisplayProfileComesBackAfterTheSheets)
{
    QTemporaryDir dir;
    const auto raporty = ReportCanvas::reportsFolder;
    ReportCanvas::reportsFolder = [&dir]() -> QString { return dir.path() + QLatin1Char('/'); };
    const QString sciezka = UstawieniaGlobalne::ArkuszePath;
    TFormArkuszeGenerator form;
    // The opening functions below receive no form, so this one has to be the registered instance.
    ASSERT_EQ(TFormArkuszeGenerator::instance(), &form);
    ReportCanvas& canvas = ReportCanvas::instance();
    canvas.WczytajProfil();
    // A copy, so it keeps the loaded values while the canvas profile is changed in the loop.
    const FiltrDanych wyswietlania = canvas.ProfilWyswietlania;
    const std::function<void()> otwarcia[] = {[] { PokazArkuszeOsoby(5, nullptr); },
                                              [] { PokazArkuszeZwiazku(7, nullptr); },
                                              [] { PokazArkusze(5, 7, true, nullptr); }};
    for (const auto& otworz : otwarcia) {
        FiltrDanych inny = wyswietlania;
        // Makes the profile differ for certain: 0 becomes 1, anything else becomes 0. Without this
        // the last check would pass even if nothing were loaded again.
        inny.Multimedia = wyswietlania.Multimedia == 0 ? 1 : 0;
        canvas.UstawProfil(inny);
        orma::MessageScriptScope script;
        orma::MessageScript::push(orma::Button::Cancel);
        otworz();
        // The pushed Cancel must have been used, which proves that the window really opened and
        // closed.
        EXPECT_EQ(orma::MessageScript::pending(), 0);
        EXPECT_EQ(canvas.ProfilWyswietlania.Multimedia, wyswietlania.Multimedia);
    }
    UstawieniaGlobalne::ArkuszePath = sciezka;
    ReportCanvas::reportsFolder = raporty;
}
