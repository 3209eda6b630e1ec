// The group-photo tab's buttons tied to their commands in the main window:
// enabled by the selection, "&Edytuj" and a double click opening the editor
// without insertion, "&Dodaj   (Ins)" with one file opening it inserting,
// "Pokaż (F8)" showing the picture, and the editor's changes kept.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTemporaryDir>

#include "../../editors/ui/EditorMainWindow.h"
#include "commands/ui/MainWindowCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/ZG_Zdjecie.h"
#include "shell/RecordLists.h"

namespace {

// Follows a photo from the button to the editor or viewer and back into the database. The editor
// and both viewers are replaced by lambdas that write into the fixture's lists, and the file
// dialog by one that returns a new picture.
class GroupPhotoTabWindow : public ::testing::Test
{
protected:
    orma::MessageScriptScope script;
    QTemporaryDir root;
    std::unique_ptr<TFormSlownikDrzew> okno;
    QList<QPair<int, bool>> editorRuns; // photo id, insertion
    // shown takes the files of photos shown as group photos, plainFiles those sent to the window's
    // plain picture viewer; the "BitBtn10" check must tell the two apart.
    QStringList shown, plainFiles;
    QList<QPair<int, QString>> shownPhotos; // id, title
    QString folder;
    int pictureType = 0;

    void SetUp() override
    {
        folder = UstawieniaGlobalne::PictureFolder;
        pictureType = UstawieniaGlobalne::PictureType;
        QDir().mkpath(root.filePath(QStringLiteral("Multimedia")));
        UstawieniaGlobalne::PictureFolder = root.filePath(QStringLiteral("Multimedia"));
        UstawieniaGlobalne::PictureType = 0;
        KVBaza& b = ProgramDatabase();
        b.Clear();
        for (int id : {10, 11}) {
            auto* z = new ZG_Zdjecie;
            z->ID = id;
            z->Nazwa = QStringLiteral("Zdjęcie %1").arg(id);
            z->SetPlik(picture(QStringLiteral("p%1.jpg").arg(id)));
            b.AddZdjecieGrupowe(z);
        }
        b.ID = 100;
        // Cleared after the photos are added, so a modified database at the end of the test is due
        // to what ran since.
        b.SetModified(false);
        MainWindowCommandHost::zdjeciaGrupowe.edytor = [this](ZG_Zdjecie& kopia, bool wstawianie) {
            editorRuns.append({kopia.ID, wstawianie});
            // Gives the copy a visible change. The stored photos start with no element, so a count
            // of 1 in the database afterwards must have come from this copy.
            kopia.AddElement(ZG_Element::Make(QStringLiteral("A"), {}, -1, 1, 1, 10, 10, 1, 2));
        };
        MainWindowCommandHost::multimedia.pokazZdjecieGrupowe = [this](int id, const QString& plik,
                                                                       const QString& tytul, const QString&) {
            shownPhotos.append({id, tytul});
            shown << plik;
            return true;
        };
        MainWindowServices uslugi;
        uslugi.pictureViewer = [this](const QString& plik) {
            plainFiles << plik;
            return true;
        };
        UslugiPolecenOknaGlownego(uslugi);
        okno = MainWindowForEditors(root, std::move(uslugi));
        CommandHostServices polecenia;
        // The picture is made in root itself, outside Multimedia, when the dialog is asked for.
        // One path is returned because a single added file is the case that opens the editor.
        polecenia.wybierzZdjeciaGrupowe = [this] { return QStringList{picture(QStringLiteral("nowe.jpg"))}; };
        InstallMainWindowCommands(*okno, std::move(polecenia));
        okno->OdswiezListeZdjecGrupowych(-1, true);
    }
    void TearDown() override
    {
        // The window goes first, while the hooks its commands may call are still set.
        okno.reset();
        MainWindowCommandHost::zdjeciaGrupowe = {};
        MainWindowCommandHost::multimedia.pokazZdjecieGrupowe = nullptr;
        UstawieniaGlobalne::PictureFolder = folder;
        UstawieniaGlobalne::PictureType = pictureType;
        ProgramDatabase().Clear();
        ProgramDatabase().SetModified(false);
    }
    // Writes a 60 by 40 picture, replacing one of the same name, and returns its path. save()
    // picks the format from the suffix, so name needs one such as .jpg.
    QString picture(const QString& name)
    {
        const QString plik = root.filePath(name);
        QImage img(60, 40, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.save(plik);
        return plik;
    }
    // Leaves exactly one row selected. The Rows flag widens the index in column 1 to the full row;
    // unlike selectRow, this does not move the current index.
    void Zaznacz(int wiersz)
    {
        QTableView* v = okno->ListaWgIndeksu(ListaRodzaj::ZdjeciaGrupowe);
        v->clearSelection();
        v->selectionModel()->select(v->model()->index(wiersz, 1),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QAbstractButton* przycisk(const char* nazwa) const { return okno->Przycisk(QLatin1String(nazwa)); }
};

} // namespace

TEST_F(GroupPhotoTabWindow, TheButtonsFollowTheSelectionAndReachTheEditorAndTheViewer)
{
    // The checks below use the buttons' pointers directly, so a missing one has to stop the test
    // here.
    for (const char* nazwa : {"BitBtn11", "BitBtn10", "BitBtnEdytujZG", "BitBtnUsunZG", "Wlasciwosci"})
        ASSERT_NE(przycisk(nazwa), nullptr) << nazwa;
    EXPECT_TRUE(przycisk("BitBtn11")->isEnabled());
    Zaznacz(0);
    // Either photo may be in row 0, so its id is read from the model; for 10 the viewer must later
    // get the title "Zdjęcie 10".
    const int id = okno->ModelListy(ListaRodzaj::ZdjeciaGrupowe)->IdOfRow(0);
    for (const char* nazwa : {"BitBtn10", "BitBtnEdytujZG", "BitBtnUsunZG", "Wlasciwosci"})
        EXPECT_TRUE(przycisk(nazwa)->isEnabled()) << nazwa;

    przycisk("BitBtnEdytujZG")->click();
    ASSERT_EQ(editorRuns.size(), 1);
    EXPECT_FALSE(editorRuns.first().second);
    const ZG_Zdjecie* z = ProgramDatabase().FindZdjecieGrupowe(editorRuns.first().first);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->ID, id);
    EXPECT_EQ(z->GetElementCount(), 1); // the editor's photo was copied back

    // Selected afresh, since the edit may have refreshed the list.
    Zaznacz(0);
    przycisk("BitBtn10")->click();
    EXPECT_EQ(shown.size(), 1);
    // The photo itself, named, not its file alone.
    EXPECT_EQ(shownPhotos, (QList<QPair<int, QString>>{{id, QStringLiteral("Zdjęcie %1").arg(id)}}));
    EXPECT_TRUE(plainFiles.isEmpty());

    const int przed = ProgramDatabase().ZdjeciaGrupowe.Count();
    orma::MessageScript::push(orma::Button::Yes); // copy the file into the multimedia folder
    // click() runs the command to its end, so the answer pushed above must already be waiting, and
    // the results can be checked at once.
    przycisk("BitBtn11")->click();
    EXPECT_EQ(ProgramDatabase().ZdjeciaGrupowe.Count(), przed + 1);
    ASSERT_EQ(editorRuns.size(), 2);
    EXPECT_TRUE(editorRuns.last().second); // one file: the editor inserts markers
    EXPECT_TRUE(ProgramDatabase().IsModified());
    EXPECT_TRUE(orma::MessageScript::failures().isEmpty());
}
