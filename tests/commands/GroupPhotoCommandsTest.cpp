// The group-photo tab's commands over a fake main window: adding picture
// files, editing in the editor (whose photo is copied back however it
// closed), deleting after one question, the properties, showing a photo and
// re-sorting the persons after the editor numbered them.

#include "../media/MediaFixture.h"

#include "commands/CommandHost.h"
#include "commands/GroupPhotoCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/FileHash.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "media/GroupPhotoEditing.h"
#include "model/ZG_Zdjecie.h"

using orma::Button;
using orma::MessageScript;
using namespace orma::commands;

namespace {

// Stands in for the main window in both directions: a test sets the answers in advance (selection,
// files, editorDoes, propertiesDo, showable), and the overrides log what a command asked for so
// that the test can check it afterwards.
struct GroupPhotoHost : CommandHost
{
    QHash<int, QList<int>> selected;
    QStringList files;
    QList<QPair<int, int>> refreshes; // list, id
    QList<bool> editorRuns;           // the insertion flag of each run
    std::function<void(ZG_Zdjecie&)> editorDoes;
    std::function<bool(orma::media::PhotoProperties&)> propertiesDo;
    QStringList shown, opened, plainFiles;
    QList<QStringList> shownPhotos; // id, title, description
    bool showable = true;
    bool numbers = false;
    QList<int> editedPersons;

    QList<int> ZaznaczoneId(int lista) const override { return selected.value(lista); }
    // The remembered row is taken from the same selection, so the two can't disagree: {2, 3, 4}
    // gives 2, and an empty selection gives -1.
    int ZapamietaneId(int lista) const override { return selected.value(lista).value(0, -1); }
    void OdswiezListe(int lista, int id, bool) override { refreshes.append({lista, id}); }
    QStringList WybierzZdjeciaGrupowe() override { return files; }
    void EdytorZdjeciaGrupowego(ZG_Zdjecie& kopia, bool wstawianie) override
    {
        // The run is logged before the callback, so a run whose editor changes nothing still
        // counts.
        editorRuns << wstawianie;
        if (editorDoes)
            editorDoes(kopia);
    }
    bool WlasciwosciZdjeciaGrupowego(orma::media::PhotoProperties& v) override
    {
        // An unset callback reads as a cancelled window. The test before the call matters, because
        // calling an empty std::function throws.
        return propertiesDo && propertiesDo(v);
    }
    bool PokazZdjecie(const QString& plik) override
    {
        // Kept apart from the group-photo log below, so a test can tell through which of the two
        // viewer calls a photo was shown.
        plainFiles << plik;
        return showable;
    }
    // A group photo reaches the viewer as itself: id, name and description.
    bool PokazZdjecieGrupowe(int id, const QString& plik, const QString& tytul, const QString& opis) override
    {
        shown << plik;
        shownPhotos << QStringList{QString::number(id), tytul, opis};
        return showable;
    }
    bool OtworzPlik(const QString& plik) override
    {
        opened << plik;
        return true;
    }
    // The numbering flag is only stored here. The editor callback raises it, and the command under
    // test has to read it and lower it again.
    bool NumeryZmienione() const override { return numbers; }
    void UstawNumeryZmienione(bool on) override { numbers = on; }
    bool EdytujOsobe(int id, bool, bool) override
    {
        editedPersons << id;
        return true;
    }
};

class GroupPhotoCommandsTest : public orma::test::MediaFixture
{
protected:
    // Returns the same object that was handed to baza, so a test can read through this pointer
    // what a command later changed in the stored photo.
    ZG_Zdjecie* photo(int id, const QString& nazwa = QString())
    {
        auto* z = new ZG_Zdjecie;
        z->ID = id;
        z->Nazwa = nazwa;
        baza.AddZdjecieGrupowe(z);
        return z;
    }
    GroupPhotoHost host;
};

} // namespace

TEST_F(GroupPhotoCommandsTest, ThreeFilesAddThreePhotosWithoutTheEditorOneOpensItInserting)
{
    // The first two pictures have different sizes, so a measurement taken from the wrong file
    // would show. The third path is never created, which exercises the failing import.
    host.files = {picture(zewnatrz + QStringLiteral("zjazd 1.jpg"), 120, 80),
                  picture(zewnatrz + QStringLiteral("zjazd 2.png"), 50, 40), zewnatrz + QStringLiteral("nie-ma.jpg")};
    // The file that is missing counts too: the result is the number of photos added, not the
    // number of files brought in.
    EXPECT_EQ(DodajzdjecieGrupowe(baza, host), 3);
    ASSERT_EQ(baza.ZdjeciaGrupowe.Count(), 3);
    EXPECT_TRUE(host.editorRuns.isEmpty());
    const ZG_Zdjecie* pierwsze = baza.ZdjeciaGrupowe[0];
    EXPECT_EQ(pierwsze->Nazwa, QStringLiteral("zjazd 1"));
    EXPECT_EQ(pierwsze->Szerokosc, 120);
    EXPECT_EQ(pierwsze->Wysokosc, 80);
    // The source lay under zewnatrz, so a resolved path under multimedia shows that the photo
    // refers to an imported file and not to the picked one.
    EXPECT_TRUE(ResolveMediaPath(pierwsze->GetPlik(false)).startsWith(multimedia));
    EXPECT_EQ(pierwsze->Hash, HashPliku(ResolveMediaPath(pierwsze->GetPlik(false))));
    // A file that cannot be brought in makes a photo without a file, of unknown size.
    const ZG_Zdjecie* trzecie = baza.ZdjeciaGrupowe[2];
    EXPECT_TRUE(trzecie->Plik.isEmpty());
    // Unknown size is -1 on adding. The properties command stores 0 for a file it can't read, so
    // code that tests for a missing size meets both values.
    EXPECT_EQ(trzecie->Szerokosc, -1);
    EXPECT_TRUE(trzecie->Hash.isEmpty());
    // The last refresh has to name the last photo added, even though that one has no file. The
    // extra parentheses keep the macro from splitting its argument at the comma in the template
    // list.
    EXPECT_EQ(host.refreshes.last(), (QPair<int, int>{ListaRodzaj::ZdjeciaGrupowe, trzecie->ID}));
    EXPECT_TRUE(baza.IsModified());

    // Exactly one file is the case that opens the editor. The run above with three files left
    // editorRuns empty.
    host.files = {picture(zewnatrz + QStringLiteral("jedno.jpg"), 30, 30)};
    host.editorDoes = [](ZG_Zdjecie& z) {
        z.AddElement(ZG_Element::Make(QStringLiteral("A"), {}, -1, 1, 1, 10, 10, 1, 2));
    };
    EXPECT_EQ(DodajzdjecieGrupowe(baza, host), 1);
    EXPECT_EQ(host.editorRuns, QList<bool>{true});
    // Index 3 follows the three photos added before. The single element was put on the editor's
    // object, so finding it here proves that the editor's result reached the stored photo.
    EXPECT_EQ(baza.ZdjeciaGrupowe[3]->GetElementCount(), 1);
    // Cancelled: nothing.
    host.files.clear();
    // An empty file list is how a cancelled picker looks to the command. It adds nothing, so the
    // count stays at 4.
    EXPECT_EQ(DodajzdjecieGrupowe(baza, host), 0);
    EXPECT_EQ(baza.ZdjeciaGrupowe.Count(), 4);
}

TEST_F(GroupPhotoCommandsTest, TheEditorsPhotoIsCopiedBackHoweverTheWindowClosed)
{
    ZG_Zdjecie* z = photo(5, QStringLiteral("Ślub"));
    // The editor callback below writes to Znaczniki[0], so the photo needs one element before the
    // command runs.
    z->AddElement(ZG_Element::Make(QStringLiteral("stary"), {}, -1, 1, 1, 10, 10, 1, 2));
    host.selected[ListaRodzaj::ZdjeciaGrupowe] = {5};
    // The window's close box: the window returns no OK, its changes stay.
    host.editorDoes = [](ZG_Zdjecie& kopia) {
        // One existing element is changed and one is added, so the check covers both: a copy-back
        // that only appended, or only updated, would fail.
        kopia.Znaczniki[0].Tytul = QStringLiteral("nowy");
        kopia.AddElement(ZG_Element::Make(QStringLiteral("drugi"), {}, -1, 50, 50, 10, 10, 2, 2));
    };
    edytujZdjecieGrupowe(baza, host, false);
    EXPECT_EQ(host.editorRuns, QList<bool>{false});
    // Stops the test here if the count is wrong, because the next check dereferences element 0.
    ASSERT_EQ(z->GetElementCount(), 2);
    EXPECT_EQ(z->GetElement(0)->Tytul, QStringLiteral("nowy"));
    EXPECT_EQ(host.refreshes.last(), (QPair<int, int>{ListaRodzaj::ZdjeciaGrupowe, 5}));
    // Nothing selected: nothing opens.
    host.selected.clear();
    edytujZdjecieGrupowe(baza, host, false);
    // Still the one run from before: with no selection the command returns without reaching the
    // editor.
    EXPECT_EQ(host.editorRuns.size(), 1);
}

TEST_F(GroupPhotoCommandsTest, NumbersWrittenByTheEditorReSortAPersonsListSortedByThem)
{
    photo(5);
    host.selected[ListaRodzaj::ZdjeciaGrupowe] = {5};
    // The marker numbers run against the ids: Zenon has id 1 and number 2, Adam id 2 and number 1.
    // Sorting by number must therefore swap them, while leaving the insertion order would be
    // noticed.
    osoba(1, QStringLiteral("Zenon"))->NumerZnacznika = 2;
    osoba(2, QStringLiteral("Adam"))->NumerZnacznika = 1;
    constexpr int kNumerZnacznika = 480;
    // The persons list has to be sorted by the marker number beforehand, since the re-sort is
    // expected for a list ordered by that column.
    baza.SortSettingsOsoby.Set(kNumerZnacznika, 0, -1, 0, -1, 0);
    // Plays an editor that renumbered persons. The flag is raised while the editor is open, so the
    // command has to look at it after the editor returns.
    host.editorDoes = [this](ZG_Zdjecie&) { host.numbers = true; };
    edytujZdjecieGrupowe(baza, host, false);
    // The command lowers the flag once it has acted on it. Left raised, it would make the next
    // edit refresh the persons again, which the second half of this test rules out.
    EXPECT_FALSE(host.numbers);
    EXPECT_EQ(host.refreshes.last().first, ListaRodzaj::Osoby);
    // Adam, id 2, carries number 1 and so comes first. The order is checked in baza itself, not
    // just through the refresh.
    EXPECT_EQ(baza.Osoby[0]->Id, 2);
    // Without numbering the persons list stays as it is.
    host.refreshes.clear();
    host.editorDoes = nullptr;
    edytujZdjecieGrupowe(baza, host, false);
    // One refresh, for the photos' own list. A second entry would mean that the persons were
    // refreshed without a renumbering.
    EXPECT_EQ(host.refreshes.size(), 1);
    EXPECT_EQ(host.refreshes.first().first, ListaRodzaj::ZdjeciaGrupowe);
}

TEST_F(GroupPhotoCommandsTest, DeletingAsksOnceWithTheCountAndSelectsThePhotoBefore)
{
    photo(1);
    photo(2);
    photo(3);
    photo(4);
    // Clears the flag after the setup, so that the later check for modified data can be met only
    // by the commands that follow.
    baza.SetModified(false);
    // Photo 1 stays unselected on purpose: it is the one before the first deleted photo and should
    // be selected afterwards.
    host.selected[ListaRodzaj::ZdjeciaGrupowe] = {2, 3, 4};
    // The answer is queued before the command runs, because the question is asked and answered
    // inside the call.
    MessageScript::push(Button::No);
    EXPECT_FALSE(BitBtnUsunZGClick(baza, host));
    // The number in the question is that of the selected photos, 3, and not of all 4 in the data.
    EXPECT_EQ(MessageScript::records().last().text, GetTekst(55) + QStringLiteral(" (3)"));
    EXPECT_EQ(baza.ZdjeciaGrupowe.Count(), 4);
    MessageScript::push(Button::Yes);
    EXPECT_TRUE(BitBtnUsunZGClick(baza, host));
    EXPECT_EQ(baza.ZdjeciaGrupowe.Count(), 1);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_EQ(host.refreshes.last(), (QPair<int, int>{ListaRodzaj::ZdjeciaGrupowe, 1}));
    // The first photo has none before it.
    host.selected[ListaRodzaj::ZdjeciaGrupowe] = {1};
    MessageScript::push(Button::Yes);
    EXPECT_TRUE(BitBtnUsunZGClick(baza, host));
    // With nothing before the deleted photo, the list is refreshed with -1 in place of an id.
    EXPECT_EQ(host.refreshes.last(), (QPair<int, int>{ListaRodzaj::ZdjeciaGrupowe, -1}));
}

TEST_F(GroupPhotoCommandsTest, PropertiesTakeTheValuesBackAndMeasureOnlyANewFile)
{
    // The picture is really 40 x 30 while 999 x 888 is stored below, so an unwanted new
    // measurement of the unchanged file would show at once.
    const QString plik = picture(multimedia + QStringLiteral("/a.jpg"), 40, 30);
    ZG_Zdjecie* z = photo(7);
    z->SetPlik(plik);
    z->Szerokosc = 999; // as stored: an unchanged path keeps it
    z->Wysokosc = 888;
    // A value other than 0 and 1, to show how the window's yes/no field is derived: 10 has to
    // arrive as not private.
    z->Prywatne = 10;
    z->AddElement(ZG_Element::Make(QStringLiteral("A"), {}, -1, 1, 1, 10, 10, 1, 2));
    host.selected[ListaRodzaj::ZdjeciaGrupowe] = {7};
    orma::media::PhotoProperties seen;
    host.propertiesDo = [&seen](orma::media::PhotoProperties& v) {
        // Copies the properties before changing them, so the checks below see what the command
        // filled in and not what the window returned.
        seen = v;
        v.nazwa = QStringLiteral("Nowa");
        v.prywatneWartosc = 1;
        return true;
    };
    baza.SetModified(false);
    EXPECT_TRUE(BitBtnWlasciwosciZGClick(baza, host));
    EXPECT_FALSE(seen.prywatne);
    EXPECT_EQ(seen.plik, plik);
    EXPECT_EQ(z->Nazwa, QStringLiteral("Nowa"));
    EXPECT_EQ(z->Prywatne, 1);
    EXPECT_EQ(z->Szerokosc, 999);
    // The markers aren't among the values this window edits, so they have to survive the
    // write-back.
    EXPECT_EQ(z->GetElementCount(), 1);
    // The hash must match the file after the command even though the path stayed the same. Only
    // the size is left as stored.
    EXPECT_EQ(z->Hash, HashPliku(plik));
    EXPECT_TRUE(baza.IsModified());
    // A new path to an unreadable file: 0 x 0.
    host.propertiesDo = [this](orma::media::PhotoProperties& v) {
        // Changing the path is what triggers measuring. As the file doesn't exist, the old 999 x
        // 888 must give way to 0 x 0 rather than stay behind.
        v.plik = zewnatrz + QStringLiteral("nie-ma.jpg");
        return true;
    };
    EXPECT_TRUE(BitBtnWlasciwosciZGClick(baza, host));
    EXPECT_EQ(z->Szerokosc, 0);
    EXPECT_EQ(z->Wysokosc, 0);
    // Cancelled: nothing changes.
    host.propertiesDo = [](orma::media::PhotoProperties& v) {
        // The window changes its values and then reports a cancel, so this fails if the command
        // writes the values back without looking at the result.
        v.nazwa = QStringLiteral("nie");
        return false;
    };
    EXPECT_FALSE(BitBtnWlasciwosciZGClick(baza, host));
    EXPECT_EQ(z->Nazwa, QStringLiteral("Nowa"));
}

TEST_F(GroupPhotoCommandsTest, ShowingUsesTheViewerAndTheSystemForWhatItCannotShow)
{
    const QString plik = picture(multimedia + QStringLiteral("/p.jpg"));
    ZG_Zdjecie* z = photo(3, QStringLiteral("Zjazd rodzinny 1938"));
    z->Opis = QStringLiteral("Przed domem w Kielcach");
    z->SetPlik(plik);
    host.selected[ListaRodzaj::ZdjeciaGrupowe] = {3};
    PowiekszZdjecieGrupowe(baza, host);
    EXPECT_EQ(host.shown, QStringList{plik});
    EXPECT_EQ(host.shownPhotos,
              (QList<QStringList>{{QStringLiteral("3"), z->Nazwa, QStringLiteral("Przed domem w Kielcach")}}));
    EXPECT_TRUE(host.plainFiles.isEmpty()); // not as a plain file with its path for a title
    EXPECT_TRUE(host.opened.isEmpty());
    // The viewer now refuses the photo. The command has to act on that result and hand the same
    // path to the system's opener.
    host.showable = false;
    PowiekszZdjecieGrupowe(baza, host);
    EXPECT_EQ(host.opened, QStringList{plik});
    // The persons list: only an existing person opens.
    osoba(12);
    // Three cases: 12 exists, 13 has no person and -1 stands for no row. Only the first may reach
    // the person editor.
    ListViewZgListaOsobDblClick(baza, host, 12);
    ListViewZgListaOsobDblClick(baza, host, 13);
    ListViewZgListaOsobDblClick(baza, host, -1);
    EXPECT_EQ(host.editedPersons, QList<int>{12});
}
