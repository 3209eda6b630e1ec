// The logic libraries without any window: open a data file, import a GEDCOM
// file answering its question from the script, build a tree view and save,
// in a QCoreApplication with no widget library linked.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "chart/BudujWidok.h"
#include "chart/TWidokChart.h"
#include "datafile/TDM.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"

using namespace orma::test;

namespace {

// Points the global gBaza at a database of its own for the length of one test, for code that
// reaches the open data through the global instead of a parameter.
class Headless : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The cast gives null for a plain QCoreApplication. With a GUI application running, the
        // tests would no longer show that the logic works without one.
        ASSERT_EQ(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), nullptr);
        m_previous = gBaza;
        gBaza = &baza;
        ASSERT_TRUE(dir.isValid());
    }
    // Runs before the members are destroyed, so gBaza does not point to a dead database between
    // tests.
    void TearDown() override { gBaza = m_previous; }

    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    KVBaza baza;
    orma::MessageScriptScope script;

private:
    KVBaza* m_previous = nullptr;
};

int countPersonsNamed(const KVBaza& b, const QString& surname)
{
    int n = 0;
    for (const auto& o : b.Osoby)
        n += o->Nazwisko == surname ? 1 : 0;
    return n;
}

} // namespace

TEST_F(Headless, OpensImportsBuildsAChartAndSaves)
{
    // A data file of the program, written and opened again.
    {
        // The source database lives in this block alone, so what is read afterwards can come only
        // from the file.
        KVBaza zrodlo;
        auto* o = new TDaneOsoby;
        o->Id = zrodlo.NextId();
        o->ImiePierwsze = QStringLiteral("Jan");
        o->Nazwisko = QStringLiteral("Testowy");
        zrodlo.AddOsoba(o);
        ASSERT_TRUE(DataModule().ZapiszBaze(zrodlo, path(QStringLiteral("rodzina.kv")), false, false, false));
    }
    QString blad;
    ASSERT_TRUE(DataModule().WczytajBaze(baza, path(QStringLiteral("rodzina.kv")), true, &blad)) << blad.toStdString();
    ASSERT_EQ(baza.Osoby.Count(), 1);

    // The import asks before it empties the open data; the script answers.
    const QString ged = path(QStringLiteral("bach.ged"));
    // Imported from a copy in the temporary folder, which keeps the shared test data out of the
    // run.
    ASSERT_TRUE(QFile::copy(sharedDataPath(QStringLiteral("gedcom/bach.ged")), ged));
    orma::MessageScript::push(orma::Button::No);
    _Gedcom gedcom;
    GedcomImportRun run = importGedcomFile(
        gedcom, baza, ged, true, {}, [] { return orma::askTakNie(QStringLiteral("Usunąć dane przed importem?")); });
    // A refusal is reported by its own flag, and the one person loaded from the file must still be
    // there.
    EXPECT_TRUE(run.Anulowano);
    EXPECT_EQ(baza.Osoby.Count(), 1);

    orma::MessageScript::push(orma::Button::Yes);
    // A new object, so nothing held by the one from the refused import takes part in this run.
    _Gedcom again;
    run = importGedcomFile(again, baza, ged, true, {},
                           [] { return orma::askTakNie(QStringLiteral("Usunąć dane przed importem?")); });
    ASSERT_TRUE(run.Ok) << run.Blad.toStdString();
    // 33 and not 34: the person loaded before is gone, which the search for the surname below
    // confirms.
    EXPECT_EQ(baza.Osoby.Count(), 33);
    EXPECT_EQ(baza.Zwiazki.Count(), 14);
    EXPECT_EQ(countPersonsNamed(baza, QStringLiteral("Testowy")), 0);
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
    // Two imports, two records: each asked its question once and showed nothing else.
    ASSERT_EQ(orma::MessageScript::records().size(), 2);

    // A descendant chart of the first person of a union with children.
    int root = -1;
    // A union without children could leave the chart with a single person, and the size check
    // below would then say nothing about the descendants. The husband's id must be positive as
    // well, since it becomes the root.
    for (const auto& z : baza.Zwiazki)
        if (z->GetDzieckoCount() > 0 && z->Maz > 0) {
            root = z->Maz;
            break;
        }
    // Stays at -1 when no union fits; the test then ends here instead of building a chart for
    // nobody.
    ASSERT_GT(root, 0);
    TWidokChart chart(TWidok(), &baza);
    // The root and the mode go into the view before the build. The placed persons are then read
    // from the context, not from the chart.
    chart.Widok.cIdOsoby = root;
    chart.Widok.Ustawienia.Tryb = 1;
    ChartBuildContext context;
    BudujWidok(context, chart);
    // More than the root alone must have been placed.
    EXPECT_GT(context.UmieszczoneOsoby.size(), 1u);

    // Saved and read back whole.
    ASSERT_TRUE(DataModule().ZapiszBaze(baza, path(QStringLiteral("rodzina.kv")), false, false, false, &blad))
        << blad.toStdString();
    // A fresh database, so the counts come from the file. The same path held one person before, so
    // 33 also shows that the save replaced the old contents.
    KVBaza odczytana;
    ASSERT_TRUE(DataModule().WczytajBaze(odczytana, path(QStringLiteral("rodzina.kv")), true, &blad));
    EXPECT_EQ(odczytana.Osoby.Count(), 33);
    EXPECT_EQ(odczytana.Zwiazki.Count(), 14);
}

TEST_F(Headless, MessagesWithoutWindowsNeverWait)
{
    // Outside the script a program without windows logs messages and takes
    // the answer that changes nothing.
    orma::MessageScript::setTestMode(false);
    EXPECT_FALSE(orma::MessageScript::isActive());
    orma::showMessage(QStringLiteral("komunikat"));
    // Cancel is taken where the question offers it; the yes/no questions below fall back to No, or
    // to false.
    EXPECT_EQ(orma::askYesNoCancel(QStringLiteral("pytanie")), orma::Button::Cancel);
    EXPECT_EQ(orma::askYesNo(QStringLiteral("pytanie")), orma::Button::No);
    EXPECT_FALSE(orma::askTakNie(QStringLiteral("pytanie")));
    QString value = QStringLiteral("bez zmian");
    EXPECT_FALSE(orma::askText(QStringLiteral("Tytuł"), QStringLiteral("Podaj"), value));
    // After a refused prompt the caller's text must be as it was, so it can be used without a
    // check.
    EXPECT_EQ(value, QStringLiteral("bez zmian"));
    // The two progress calls differ: this one gives null without windows, so its callers have to
    // test the pointer, while beginProgress() still returns a usable object that never asks to
    // stop here.
    EXPECT_EQ(orma::openLoadProgress(), nullptr);
    auto progress = orma::beginProgress(QStringLiteral("Praca"), 10);
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->stopRequested());
    // Messages shown while the script is off leave no records.
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

TEST_F(Headless, ScriptAnswersTextAndListPrompts)
{
    orma::MessageScript::push(orma::Button::Ok, QStringLiteral("Nowak"));
    QString value;
    EXPECT_TRUE(orma::askText(QStringLiteral("Nazwisko"), QStringLiteral("Podaj nazwisko"), value));
    EXPECT_EQ(value, QStringLiteral("Nowak"));

    // The answer text names the entries to tick, separated by semicolons. Of "B;Z" only B is on
    // offer, so Z is dropped without counting as a failure, and the earlier tick on A is replaced,
    // not added to.
    orma::MessageScript::push(orma::Button::Ok, QStringLiteral("B;Z"));
    QStringList ticked{QStringLiteral("A")};
    EXPECT_TRUE(orma::pickFromList(QStringLiteral("Rodziny"),
                                   {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, ticked));
    EXPECT_EQ(ticked, QStringList{QStringLiteral("B")});

    orma::MessageScript::push(orma::Button::Cancel);
    EXPECT_FALSE(orma::pickFromList(QStringLiteral("Rodziny"), {QStringLiteral("A")}, ticked));
    // The list keeps B from the call before, although the cancelled prompt offered only A.
    EXPECT_EQ(ticked, QStringList{QStringLiteral("B")});
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}
