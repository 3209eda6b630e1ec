// The main window's tree commands as the tree window's hook sees them: a new
// chart for a person made from the default view, a stored view opened as a
// working copy, and nothing for a view id that does not exist.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "chart/TWidokChart.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "shell/ui/TFormSlownikDrzew.h"

namespace {

// Creates the real main window on a small family and calls its tree commands, with the static hook
// that shows a chart replaced by a recorder. The recorder counts its calls and copies the view,
// the root person and whether a tree was built, and the tests read only these copies. Hook and
// program database are shared by the whole process, so setup empties the database and teardown
// restores the hook and empties the database again.
class TreeOpenersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        ProgramDatabase().Clear();
        ProgramDatabase().SetModified(false);
        gDataFilePath.clear();
        m_poprzedni = TFormSlownikDrzew::pokazWidokDrzewa;
        // Values are copied out during the call, so no test touches the chart after the hook has
        // returned.
        TFormSlownikDrzew::pokazWidokDrzewa = [this](TWidokChart& w, QWidget*) {
            ++pokazane;
            widok = w.Widok;
            korzen = w.Korzen.Id;
            // A root that already has children counts as built even if its own flag is not set.
            zbudowany = w.Korzen.Zbudowany || !w.Korzen.Dzieci.empty();
        };
        ShellStartOptions o;
        o.programPath = m_root.filePath(QStringLiteral("prog/bin/ormadesk"));
        // Only the directory of the program path is made; the program file itself does not exist.
        QDir().mkpath(QFileInfo(o.programPath).absolutePath());
        o.editionName = QStringLiteral("ORMADESK");
        o.useArguments = true;
        m_window = std::make_unique<TFormSlownikDrzew>(nullptr, o);
        KVBaza& b = ProgramDatabase();
        for (auto [id, plec, imie] : {std::tuple{1, 1, "Adam"}, std::tuple{2, 0, "Zofia"}, std::tuple{3, 1, "Piotr"}}) {
            auto* os = new TDaneOsoby;
            os->Id = id;
            os->Plec = plec;
            os->ImiePierwsze = QString::fromLatin1(imie);
            os->Nazwisko = QStringLiteral("Kowalski");
            b.AddOsoba(os);
        }
        auto* z = new TRodzina;
        z->ID = 10;
        // Adam (1) and Zofia (2) are the couple of family 10, with Piotr (3) as their child.
        z->Maz = 1;
        z->Zona = 2;
        auto* d = new TDziecko;
        d->IdOsoby = 3;
        z->AddDziecko(d);
        b.AddZwiazek(z);
        // The family names its spouses by id, and each spouse in turn lists the family's id; the
        // test data sets both directions itself.
        b.FindOsoba(1)->Zwiazki.append(10);
        b.FindOsoba(2)->Zwiazki.append(10);
        z->ResolveSpouses(&b);
        // Clears the flag after filling the database, so a later IsModified() tells only about the
        // command under test.
        b.SetModified(false);
    }

    void TearDown() override
    {
        // The window goes first, while the hook and the database it works with are still there.
        // The hook must then be restored, because the recorder captures this fixture.
        m_window.reset();
        TFormSlownikDrzew::pokazWidokDrzewa = m_poprzedni;
        ProgramDatabase().Clear();
        ProgramDatabase().SetModified(false);
    }

    QTemporaryDir m_root;
    std::unique_ptr<TFormSlownikDrzew> m_window;
    std::function<void(TWidokChart&, QWidget*)> m_poprzedni;
    orma::MessageScriptScope m_script;
    int pokazane = 0;
    TWidok widok;
    // -1 is no person's id, so it shows that no chart has been recorded yet.
    int korzen = -1;
    bool zbudowany = false;
};

} // namespace

TEST_F(TreeOpenersTest, NewChartTakesTheDefaultViewAndTheKind)
{
    KVBaza& b = ProgramDatabase();
    // The default view is absent at the start; finding it further down proves that the command
    // created it.
    ASSERT_EQ(b.FindWidok(TWidok::IdDomyslny), nullptr);
    m_window->Drzewoprzodkwipotomkw1Click(1, 1);
    ASSERT_EQ(pokazane, 1);
    EXPECT_EQ(widok.ID, TWidok::IdDomyslny);
    EXPECT_EQ(widok.cIdOsoby, 1);
    EXPECT_EQ(widok.Ustawienia.Tryb, 1);
    EXPECT_EQ(widok.TypZob, 1);
    EXPECT_EQ(korzen, 1);
    EXPECT_TRUE(zbudowany);
    EXPECT_TRUE(widok.Nazwa.startsWith(GetTekst(209) + QStringLiteral(": "))) << widok.Nazwa.toStdString();
    // The defaults of new charts were added, kept out of the list and of the
    // unsaved changes.
    EXPECT_NE(b.FindWidok(TWidok::IdDomyslny), nullptr);
    EXPECT_FALSE(b.IsModified());

    // The fan: ancestors' fan type with the default set and no relatives.
    b.FindWidok(TWidok::IdDomyslny)->Ustawienia.IDZestaw = 7;
    m_window->Drzewoprzodkwipotomkw1Click(5, 3);
    // The command's kind is not the stored mode: kind 5 gives mode 4, while kind 1 above gave mode
    // 1.
    EXPECT_EQ(widok.Ustawienia.Tryb, 4);
    EXPECT_EQ(widok.Ustawienia.IDZestaw, -1);
    EXPECT_EQ(widok.Ustawienia.TrybDolaczWspl, 0);
    EXPECT_EQ(widok.Ustawienia.PokazPotomkiNaWidoku, 0);
    EXPECT_TRUE(widok.Nazwa.startsWith(GetTekst(208) + QStringLiteral(" [") + GetTekst(627) + QStringLiteral("]: ")));

    // A person who does not exist gives an empty chart.
    m_window->Drzewoprzodkwipotomkw1Click(2, 999);
    // The unknown id 999 is not kept in the view; -1 takes its place.
    EXPECT_EQ(widok.cIdOsoby, -1);
}

TEST_F(TreeOpenersTest, StoredViewOpensAsAWorkingCopy)
{
    KVBaza& b = ProgramDatabase();
    auto v = std::make_unique<TWidok>();
    v->ID = 500;
    v->cIdOsoby = 1;
    v->Ustawienia.Tryb = 1;
    v->Nazwa = QStringLiteral("Ród Adama");
    v->Ukryte = QStringLiteral(",3,");
    // The list takes over the view and v is empty afterwards, so the test refers to it by its id
    // 500.
    b.Widoki.Append(std::move(v));
    m_window->OtworzWidok(500);
    ASSERT_EQ(pokazane, 1);
    EXPECT_EQ(widok.ID, 500);
    EXPECT_EQ(widok.Nazwa, QStringLiteral("Ród Adama"));
    EXPECT_EQ(korzen, 1);
    m_window->OtworzWidok(501);
    EXPECT_EQ(pokazane, 1) << "no view with that id: nothing opens";
}
