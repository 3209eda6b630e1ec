// The group-photo tab's output buttons in the main window: each one writes
// its file for the selected photo into the group-photo outputs' folder and
// opens it; "Eksport HTML (lista)" follows the list's rows.

#include <gtest/gtest.h>

#include "../../editors/ui/EditorMainWindow.h"
#include "commands/ui/MainWindowCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/DesktopOpen.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/ZG_Zdjecie.h"
#include "program/ProgramFolders.h"

#include <QAbstractButton>
#include <QImage>
#include <QTableView>

namespace {

// Runs the output commands on photos 30 and 31 but takes over the points that would reach the
// user's desktop: the save dialog answers with one fixed path, and the opener only records what it
// is given. The output goes below m_root, so it vanishes with the temporary folder.
class GroupPhotoOutputButtons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        KVBaza& b = ProgramDatabase();
        b.Clear();
        gBaza = &b;
        QImage obraz(300, 200, QImage::Format_RGB32);
        obraz.fill(Qt::darkGreen);
        const QString plik = m_root.filePath(QStringLiteral("zjazd.jpg"));
        ASSERT_TRUE(obraz.save(plik));
        // Both photos use the same picture file; ID and Nazwa tell them apart, and the name
        // becomes the output's file name.
        for (int id : {30, 31}) {
            auto* z = new ZG_Zdjecie;
            z->ID = id;
            z->Nazwa = QStringLiteral("Zjazd %1").arg(id);
            z->Plik = plik;
            z->Szerokosc = 300;
            z->Wysokosc = 200;
            z->AddElement(ZG_Element::Make(QStringLiteral("Jan"), QString(), -1, 10, 10, 40, 40, 1, 2));
            b.AddZdjecieGrupowe(z);
        }
        MainWindowServices uslugiPolecen;
        UslugiPolecenOknaGlownego(uslugiPolecen);
        m_window = MainWindowForEditors(m_root, std::move(uslugiPolecen));
        CommandHostServices uslugi;
        uslugi.wybierzPlikZapisu = [this](const QString&, const QString&) {
            return m_root.filePath(QStringLiteral("wybrany.html"));
        };
        m_commands = InstallMainWindowCommands(*m_window, std::move(uslugi));
        // Foldery() is shared by the whole process, so the old paths are kept for TearDown.
        m_program = Foldery().ProgramFolder;
        m_work = Foldery().WorkFolder;
        // Changed after the commands are installed, so they must read Foldery() when they run.
        // Both paths end with a slash because file names are appended to them directly.
        Foldery().ProgramFolder = QStringLiteral(ORMA_BIN_DIR "/");
        Foldery().WorkFolder = m_root.filePath(QStringLiteral("work")) + QLatin1Char('/');
        orma::desktop::przekazanie = [this](const QString& p) {
            otwarte << p;
            return true;
        };
        // Every question gets a definite true, so the result does not depend on the machine
        // running the test.
        orma::desktop::zapytanieOProgram = [](const QString&) { return std::optional<bool>(true); };
        m_window->OdswiezListeZdjecGrupowych(-1, true);
    }
    void TearDown() override
    {
        // The hooks are global and the opener captures this; left set, it could be called on a
        // destroyed fixture.
        orma::desktop::przekazanie = {};
        orma::desktop::zapytanieOProgram = {};
        Foldery().ProgramFolder = m_program;
        Foldery().WorkFolder = m_work;
        m_window.reset();
        ProgramDatabase().Clear();
    }
    // Reads WorkFolder at the time of the call, so it gives the right path only after SetUp has
    // redirected it. For ".pdf" the result is work/Zdjecia Grupowe/Zjazd 31.pdf below m_root.
    QString wyjscie(const QString& rozszerzenie) const
    {
        return Foldery().WorkFolder + QStringLiteral("Zdjecia Grupowe/") + QStringLiteral("Zjazd 31") + rozszerzenie;
    }

    orma::MessageScriptScope script;
    QTemporaryDir m_root;
    std::unique_ptr<TFormSlownikDrzew> m_window;
    MainWindowCommands* m_commands = nullptr;
    QStringList otwarte;
    QString m_program, m_work;
};

} // namespace

TEST_F(GroupPhotoOutputButtons, EveryOutputButtonWritesAndOpensItsFile)
{
    QTableView* lista = m_window->ListaWgIndeksu(ListaRodzaj::ZdjeciaGrupowe);
    ASSERT_NE(lista, nullptr);
    lista->selectRow(1);
    // wyjscie has the name Zjazd 31 built in, so the test stops here if row 1 holds another photo.
    ASSERT_EQ(m_window->SelectedIds(ListaRodzaj::ZdjeciaGrupowe), QList<int>{31});
    const struct
    {
        const char* button;
        QString file;
    } cases[] = {
        {"PodgladHTML", wyjscie(QStringLiteral(".html"))},
        {"EksportHTML", m_root.filePath(QStringLiteral("wybrany.html"))},
        {"ZapiszDoPliku", m_root.filePath(QStringLiteral("wybrany.html"))},
        {"EksportPDF", wyjscie(QStringLiteral(".pdf"))},
        {"PDFA4Pionowy", wyjscie(QStringLiteral(".pdf"))},
        {"PDFA4Pionowy12", wyjscie(QStringLiteral(".pdf"))},
        {"PDFA4Poziomy", wyjscie(QStringLiteral(".pdf"))},
        {"PDFA4Auto", wyjscie(QStringLiteral(".pdf"))},
        {"PDFOpisZdjecia", wyjscie(QStringLiteral(".pdf"))},
        {"JPEGZdjecie", wyjscie(QStringLiteral(".jpeg"))},
    };
    for (const auto& c : cases) {
        QAbstractButton* b = m_window->Przycisk(QLatin1String(c.button));
        ASSERT_NE(b, nullptr) << c.button;
        EXPECT_TRUE(b->isEnabled()) << c.button;
        otwarte.clear();
        // Six of the buttons write the same Zjazd 31.pdf and two the same wybrany.html. Without
        // the removal, a file left by an earlier button would pass the size check for one that
        // wrote nothing.
        QFile::remove(c.file);
        b->click();
        EXPECT_EQ(otwarte, QStringList{c.file}) << c.button;
        // size() is 0 for a missing file too, so this catches both no file and an empty one.
        EXPECT_TRUE(QFileInfo(c.file).size() > 0) << c.button;
    }
    EXPECT_TRUE(orma::MessageScript::texts().isEmpty());
}

TEST_F(GroupPhotoOutputButtons, ListExportFollowsTheRows)
{
    QAbstractButton* b = m_window->Przycisk(QStringLiteral("BitBtn3"));
    ASSERT_NE(b, nullptr);
    m_window->ListaWgIndeksu(ListaRodzaj::ZdjeciaGrupowe)->selectRow(0);
    EXPECT_TRUE(b->isEnabled());
    b->click();
    EXPECT_EQ(otwarte, QStringList{m_root.filePath(QStringLiteral("wybrany.html"))});
    // These files land in a zg folder beside the chosen file, while only the chosen file itself is
    // opened.
    EXPECT_TRUE(QFileInfo::exists(m_root.filePath(QStringLiteral("zg/zg_30.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(m_root.filePath(QStringLiteral("zg/zg_2.html"))));
}
