// The main window's services the commands' library fills: complete when the
// window is made, they lead to the commands installed after it and to
// nothing before or once those are gone.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "../../editors/ui/EditorMainWindow.h"
#include "commands/ui/MainWindowCommands.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"

TEST(MainWindowServicesOfTheCommands, LeadToTheCommandsInstalledAfterTheWindow)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    orma::MessageScriptScope script;
    ProgramDatabase().Clear();
    MainWindowServices uslugi;
    UslugiPolecenOknaGlownego(uslugi);
    auto okno = MainWindowForEditors(root, std::move(uslugi));
    const MainWindowServices& s = okno->Services();
    const QString mapa = root.filePath(QStringLiteral("mapa.html"));
    const auto edytorFiltrow = [&okno] { return okno->findChild<QWidget*>(QStringLiteral("FormSzukajOsoby")); };

    // Before the commands exist: every share is there, and does nothing.
    ASSERT_TRUE(s.polecenieListy && s.polecenieListyDostepne && s.polecenieDodaj && s.polecenieUsun);
    ASSERT_TRUE(s.filterEditor && s.filterPreset && s.placesMapPage && s.groupPhotoViewer && s.dodajDoKategorii);
    ASSERT_TRUE(s.polecenieDrzew.otworzWidok && s.polecenieDrzew.edytujWidok && s.polecenieDrzew.pokazDrzewo &&
                s.polecenieDrzew.utworzDrzewoOsoby && s.polecenieDrzew.drzewoOsoby &&
                s.polecenieDrzew.otworzFormularzRodzinny);
    s.filterEditor(1);
    EXPECT_EQ(edytorFiltrow(), nullptr);
    EXPECT_FALSE(s.placesMapPage(mapa, 0, 900, 600));
    EXPECT_FALSE(QFile::exists(mapa));

    // Installed: the same services, unchanged, reach them.
    MainWindowCommands* polecenia = InstallMainWindowCommands(*okno);
    s.filterEditor(1);
    ASSERT_NE(edytorFiltrow(), nullptr);
    EXPECT_TRUE(edytorFiltrow()->isVisible());
    edytorFiltrow()->close();
    EXPECT_TRUE(s.placesMapPage(mapa, 0, 900, 600));
    EXPECT_TRUE(QFile::exists(mapa));

    // Gone with their commands: nothing again.
    delete polecenia;
    QFile::remove(mapa);
    EXPECT_FALSE(s.placesMapPage(mapa, 0, 900, 600));
    EXPECT_FALSE(QFile::exists(mapa));
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}
