// The main window's items of the viewer package, the two exports and the
// full copy, and the tree window's export of its view, tied at start: each
// is enabled and opens the viewer and export window in its mode.

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

#include "../../editors/ui/EditorMainWindow.h"
#include "commands/ui/KvViewWiring.h"
#include "commands/ui/MainWindowCommands.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "treewindow/ui/TFormWidokDrzewa.h"

TEST(KvViewWiringTest, EveryItemIsEnabledAndOpensItsMode)
{
    orma::MessageScriptScope script;
    QTemporaryDir root;
    ProgramDatabase().Clear();
    ProgramDatabase().SetModified(false);
    struct Opened
    {
        int tryb;
        int idWidoku;
        QString tytul;
    };
    QList<Opened> otwarte;
    orma::commands::OknoKvView& o = OknoKvViewProgramu();
    o.pokaz = [&otwarte](int tryb, int idWidoku, const QString&, const QString& tytul) {
        otwarte.append({tryb, idWidoku, tytul});
    };
    int pytania = 0;
    o.zapytajOZapis = [&pytania] {
        ++pytania;
        return true;
    };
    {
        MainWindowServices uslugiPolecen;
        UslugiPolecenOknaGlownego(uslugiPolecen);
        std::unique_ptr<TFormSlownikDrzew> glowne = MainWindowForEditors(root, std::move(uslugiPolecen));
        InstallMainWindowCommands(*glowne);
        for (const char* nazwa : {"Dozodizadevu RU ...", "do pliku KV (*.kv) ...",
                                  "Pełna kopia danych - Lokalna (na dysku)...", "do serwisu Rodelia..."}) {
            QAction* a = glowne->Akcja(QString::fromUtf8(nazwa));
            ASSERT_NE(a, nullptr) << nazwa;
            EXPECT_TRUE(a->isEnabled()) << nazwa;
            a->trigger();
        }
        ASSERT_EQ(otwarte.size(), 4);
        EXPECT_EQ(otwarte[0].tryb, 1);
        EXPECT_EQ(otwarte[1].tryb, 2);
        EXPECT_EQ(otwarte[2].tryb, 4);
        EXPECT_EQ(otwarte[2].tytul, QStringLiteral("Tworzenie pełnej kopii danych"));
        EXPECT_EQ(otwarte[3].tryb, 100);
        EXPECT_EQ(pytania, 1) << "only the viewer package asks to save first";

        // The tree window's export: its view, and a view never saved refused.
        const auto eksportKv = EksportWidokuKvProgramu();
        eksportKv(10450, nullptr);
        ASSERT_EQ(otwarte.size(), 5);
        EXPECT_EQ(otwarte[4].tryb, 3);
        EXPECT_EQ(otwarte[4].idWidoku, 10450);
        eksportKv(-1, nullptr);
        EXPECT_EQ(otwarte.size(), 5);
        EXPECT_EQ(orma::MessageScript::texts().size(), 1);
    }
    o = orma::commands::OknoKvView();
}
