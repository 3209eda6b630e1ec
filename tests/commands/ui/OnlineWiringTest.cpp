// The main window's online backup and portal items, tied at start: each is
// enabled and runs its command.

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

#include "../../editors/ui/EditorMainWindow.h"
#include "commands/ui/MainWindowCommands.h"
#include "commands/ui/OnlineWiring.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "online/BackupOnline.h"
#include "shell/ui/TFormSlownikDrzew.h"

TEST(OnlineWiringTest, EveryOnlineItemIsEnabledAndRunsItsCommand)
{
    orma::MessageScriptScope script;
    QTemporaryDir root;
    ProgramDatabase().Clear();
    ProgramDatabase().SetModified(false);
    Backuonlineapi api;
    BackupOnline okno(api);
    orma::commands::OknaOnline& o = OknaOnlineProgramu();
    o.kopia = &okno;
    QList<int> tryby;
    o.pokazKopie = [&] { tryby << okno.Mode(); };
    QList<QUrl> adresy;
    o.otworzAdres = [&](const QUrl& u) { adresy << u; };
    QStringList programy;
    o.uruchomProgram = [&](const QString& p) {
        programy << p;
        return true;
    };
    {
        MainWindowServices uslugiPolecen;
        UslugiPolecenOknaGlownego(uslugiPolecen);
        std::unique_ptr<TFormSlownikDrzew> glowne = MainWindowForEditors(root, std::move(uslugiPolecen));
        InstallMainWindowCommands(*glowne);
        // After the window read its settings.
        o.adresPortalu = QStringLiteral("https://portal.example.pl");
        const auto uruchom = [&](const char* nazwa) {
            QAction* a = glowne->Akcja(QString::fromUtf8(nazwa));
            ASSERT_NE(a, nullptr) << nazwa;
            EXPECT_TRUE(a->isEnabled()) << nazwa;
            a->trigger();
        };
        // The copy opens the window in its mode (the database has nothing
        // unsaved); the restore too; the two multimedia items, with nothing
        // to restore, say so instead.
        uruchom("Pełna kopia danych - Online ...");
        uruchom("Wczytaj plik danych z kopii Online ...");
        EXPECT_EQ(tryby, (QList<int>{BackupOnline::Kopia, BackupOnline::Odtwarzanie}));
        uruchom("Wczytaj multimedia z kopii Online ...");
        uruchom("Importuj brakujące multimedia z kopii Online ...");
        EXPECT_EQ(tryby.size(), 2);
        EXPECT_EQ(orma::MessageScript::texts().size(), 2);
        EXPECT_EQ(okno.Mode(), BackupOnline::Import);
        uruchom("Załóż konto w portalu ...");
        uruchom("Zobacz listę opublikowanych stron");
        uruchom("Informacje o serwisie");
        EXPECT_EQ(adresy, (QList<QUrl>{QUrl(QStringLiteral("https://portal.example.pl/rejestracja.html")),
                                       QUrl(QStringLiteral("https://portal.example.pl")),
                                       QUrl(QStringLiteral("https://portal.example.pl/pomoc.html"))}));
        uruchom("Opublikuj dane w serwisie ");
        ASSERT_EQ(programy.size(), 1);
        EXPECT_TRUE(programy[0].endsWith(QStringLiteral("/ormaweb")));
        // The desktop page's link runs the same copy.
        PelnaKopiaOnlineZPulpitu();
        EXPECT_EQ(tryby.size(), 3);
    }
    PelnaKopiaOnlineZPulpitu();
    EXPECT_EQ(tryby.size(), 3);
    o = orma::commands::OknaOnline();
}
