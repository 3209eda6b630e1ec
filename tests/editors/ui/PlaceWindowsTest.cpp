/*
 * Tests the windows for places and grave cards, including place lookup, the map link, and the
 * person and picture choices that the grave card asks for. Dialogs are worked by scripted
 * callbacks that run while the window is open, and a callback often pushes a further answer for a
 * question or second window it is about to raise. What normally leaves the program, such as
 * opening an address, fetching from the network or choosing a file, is replaced by lambdas stored
 * in globals or service structures. The results are checked in a database owned by the fixture and
 * reached through gBaza.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QImage>
#include <QTemporaryDir>
#include <QToolButton>

#include "editors/Coordinates.h"
#include "editors/Geocoding.h"
#include "editors/ui/TFormListaOsob.h"
#include "foundation/UstawieniaGlobalne.h"
#include "editors/ui/CoordinatesPart.h"
#include "editors/ui/PlacesOpening.h"
#include "editors/ui/TFormKartaGrobu.h"
#include "editors/ui/TFormMiejsceEdycja.h"
#include "editors/ui/TFormReligiaCeremonia.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TZdjecie.h"

#include "EditorServicesFakes.h"
#include "editors/ui/EditorsWiring.h"

using orma::Button;
using orma::MessageAnswer;
using orma::MessageScript;

namespace {

// Wraps a callback for a concrete form as a script answer. The default suits the place editor; for
// another window the template argument must match the dialog that opens, because the cast does not
// check it.
template <class Form = TFormMiejsceEdycja>
MessageAnswer working(std::function<void(Form&)> act)
{
    MessageAnswer a;
    a.act = [act](QDialog& d) { act(static_cast<Form&>(d)); };
    return a;
}

// Swaps in a private database for one test and installs the place windows before anything opens
// them. TearDown restores gBaza while baza is still alive and reports script failures.
class PlaceWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = gBaza;
        gBaza = &baza;
        InstallPlaceWindows();
    }
    void TearDown() override
    {
        EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join('\n').toStdString();
        gBaza = m_previous;
    }
    TMiejsce* miejsce(int id, const QString& nazwa)
    {
        auto* m = new TMiejsce;
        m->ID = id;
        m->Nazwa = nazwa;
        baza.RegisterMiejsce(m, QString(), -1, -1, -1);
        return m;
    }

    orma::MessageScriptScope m_script;
    KVBaza baza;
    KVBaza* m_previous = nullptr;
};

} // namespace

TEST_F(PlaceWindowsTest, NewPlaceWithPastedCoordinatesIsAddedOnce)
{
    miejsce(5, QStringLiteral("Kraków"));
    // Read before the window opens, since saving uses up this id; the id returned must be exactly
    // this one.
    const int next = baza.ID + 1;
    MessageScript::push(working<TFormMiejsceEdycja>([](TFormMiejsceEdycja& f) {
        EXPECT_FALSE(f.SpeedButtonPrev->isEnabled());
        EXPECT_FALSE(f.SpeedButtonNext->isEnabled());
        EXPECT_EQ(static_cast<QComboBox*>(f.Pole(PlaceEditor::Kategoria))->count(), 21);
        f.UstawTekst(PlaceEditor::Nazwa, QStringLiteral("Wola"));
        // Degrees, minutes and seconds become decimal degrees with seven places: 52 + 11/60 +
        // 12/3600 = 52.1866667 and 21 + 0/60 + 5/3600 = 21.0013889.
        QApplication::clipboard()->setText(QStringLiteral("N 52° 11' 12'' E 21° 0' 5''"));
        f.Wspolrzedne->Button2Click();
        EXPECT_EQ(f.Tekst(PlaceEditor::Szerokosc), QStringLiteral("52.1866667"));
        EXPECT_EQ(f.Tekst(PlaceEditor::Dlugosc), QStringLiteral("21.0013889"));
        // No letter: one message, the fields stay.
        QApplication::clipboard()->setText(QStringLiteral("52 11 12"));
        f.Wspolrzedne->Button2Click();
        EXPECT_EQ(MessageScript::texts().last(), GetTekst(564));
        EXPECT_EQ(f.Tekst(PlaceEditor::Szerokosc), QStringLiteral("52.1866667"));
        EXPECT_TRUE(f.ButtonZapisz->isEnabled());
        f.ButtonZapisz->click(); // no list callback: closes
    }));
    const int id = DodajMiejsceOkno(nullptr);
    EXPECT_EQ(id, next);
    const TMiejsce* m = baza.FindMiejsce(id);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Nazwa, QStringLiteral("Wola"));
    EXPECT_EQ(m->Szerokosc, QStringLiteral("52.1866667"));
    // The lookup by name returns the same object as the lookup by id, so the place was entered in
    // both ways.
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("Wola")), m);

    // Closing unsaved adds nothing.
    const int przed = baza.GetMiejsceCount(false);
    // Nothing was typed, so closing raises no question, and -1 tells the caller that no place was
    // made.
    MessageScript::push(working<TFormMiejsceEdycja>([](TFormMiejsceEdycja& f) { f.ButtonZamknij->click(); }));
    EXPECT_EQ(DodajMiejsceOkno(nullptr), -1);
    EXPECT_EQ(baza.GetMiejsceCount(false), przed);
}

TEST_F(PlaceWindowsTest, FromTheListSavingStaysOpenAndTheArrowsWalk)
{
    miejsce(1, QStringLiteral("A"));
    miejsce(2, QStringLiteral("B"));
    miejsce(3, QStringLiteral("C"));
    QList<int> powiadomienia;
    QList<QUrl> mapy;
    const auto poprzedni = OtwieranieAdresu;
    // OtwieranieAdresu is global. The lambda collects the addresses instead of opening them and
    // holds a reference to the local list, so the previous function must be put back before the
    // test ends.
    OtwieranieAdresu = [&](const QUrl& u) { mapy << u; };
    MessageScript::push(working<TFormMiejsceEdycja>([&](TFormMiejsceEdycja& f) {
        EXPECT_EQ(f.windowTitle(), GetTekst(210) + QStringLiteral(" [B]"));
        EXPECT_TRUE(f.SpeedButtonPrev->isEnabled());
        // Latitude ends at 90, so 91 is refused with text 562 and the window stays open for the
        // correction.
        f.UstawTekst(PlaceEditor::Szerokosc, QStringLiteral("91"));
        f.ButtonZapisz->click();
        EXPECT_EQ(MessageScript::texts().last(), GetTekst(562));
        f.UstawTekst(PlaceEditor::Szerokosc, QStringLiteral("50.5"));
        f.UstawTekst(PlaceEditor::Dlugosc, QStringLiteral("20"));
        // The map is opened before saving, so the 50.5 and 20 in its address come from the fields
        // and not from the stored place.
        f.SpeedButton2->click();
        f.ButtonZapisz->click();
        EXPECT_NE(f.result(), QDialog::Accepted); // stays open
        EXPECT_FALSE(f.ButtonZapisz->isEnabled());
        f.SpeedButtonNext->click();
        EXPECT_EQ(f.Tekst(PlaceEditor::Nazwa), QStringLiteral("C"));
        EXPECT_FALSE(f.SpeedButtonNext->isEnabled());
        f.ButtonZamknij->click();
    }));
    // Place 2 is opened at position 1, counted from 0, between A and C. That is why both
    // directions exist at first, and why one step forward reaches the end of the list.
    EXPECT_TRUE(EdytujMiejsceZListy(nullptr, 2, 1, [&](int rodzaj, int id) {
        EXPECT_EQ(rodzaj, 8);
        powiadomienia << id;
    }));
    OtwieranieAdresu = poprzedni;
    EXPECT_EQ(baza.FindMiejsce(2)->Szerokosc, QStringLiteral("50.5"));
    // A single notice arrives, with the id of C, where the arrows ended, although B was the place
    // that was saved.
    EXPECT_EQ(powiadomienia, QList<int>{3});
    ASSERT_EQ(mapy.size(), 1);
    // Comparing only the end of the address leaves the host out of the test.
    EXPECT_TRUE(mapy.first().toString().endsWith(QStringLiteral("/maps?q=50.5,20&hl=pl&t=h&z=19&maptype=satellite")));
}

// Two routes from a text box to a place: an unknown name creates the place, a known one opens it
// for editing. tekst is passed by reference, so a rename comes back to the box.
TEST_F(PlaceWindowsTest, PlaceBoxOfTheCeremonyGetsTheSavedName)
{
    miejsce(1, QStringLiteral("Kraków"));
    auto* jan = new TDaneOsoby;
    jan->Id = 10;
    // The person holds the place name as text, not as a link by id, so a rename has to be carried
    // over to this field separately.
    jan->Miejsceur = QStringLiteral("Kraków");
    baza.AddOsoba(jan);
    // A new place from the box: saved once under the typed name.
    MessageScript::push(working<TFormMiejsceEdycja>([](TFormMiejsceEdycja& f) {
        EXPECT_EQ(f.Tekst(PlaceEditor::Miejscowosc), QStringLiteral("Wawel"));
        f.UstawTekst(PlaceEditor::Kategoria, QStringLiteral("Kościół"));
        f.ButtonZapisz->click();
    }));
    QString tekst = QStringLiteral("Wawel");
    // The ceremony form's place box, as the editors' wiring fills it.
    EditorsServices wlasne;
    UslugiWlasneEdytorow(wlasne);
    // Calling an empty std::function would throw, so the test stops here if the wiring did not
    // fill the service.
    ASSERT_TRUE(wlasne.ceremonia.edytujMiejsce);
    EXPECT_TRUE(wlasne.ceremonia.edytujMiejsce(nullptr, tekst));
    ASSERT_NE(baza.FindMiejsceByName(QStringLiteral("Wawel")), nullptr);
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("Wawel"))->Kategoria, QStringLiteral("Kościół"));

    // Renaming an existing place through a box: TAK, and the box and the
    // person's field follow.
    MessageScript::push(working<TFormMiejsceEdycja>([](TFormMiejsceEdycja& f) {
        f.UstawTekst(PlaceEditor::Nazwa, QStringLiteral("Krakow"));
        // Pushed just before the click, this Yes answers the question about the rename that saving
        // raises.
        MessageScript::push(Button::Yes);
        f.ButtonZapisz->click();
    }));
    tekst = QStringLiteral("Kraków");
    EXPECT_TRUE(EdytujMiejscePolaOkno(nullptr, tekst));
    EXPECT_EQ(tekst, QStringLiteral("Krakow"));
    EXPECT_EQ(jan->Miejsceur, QStringLiteral("Krakow"));
}

TEST_F(PlaceWindowsTest, NewGraveCardWithTwoPersonsKeptOrDeleted)
{
    for (int id : {1, 2}) {
        auto* o = new TDaneOsoby;
        o->Id = id;
        o->Nazwisko = id == 1 ? QStringLiteral("Nowak") : QStringLiteral("Kowal");
        baza.AddOsoba(o);
    }
    // The list supplies one person per call of the picker: first 1, then 2. Once it is empty the
    // lambda returns -1, the value for no choice, and takeFirst() is not called on an empty list.
    QList<int> wybory = {1, 2};
    FakeEditorsScope fakes;
    fakes->kartaGrobu.wybierzOsobe = [&](QWidget*) { return wybory.isEmpty() ? -1 : wybory.takeFirst(); };
    MessageScript::push(working<TFormKartaGrobu>([](TFormKartaGrobu& f) {
        f.UstawTekst(GraveCardEditor::Nazwa, QStringLiteral("Grób rodzinny"));
        // Each click adds the next person from the list. After two clicks the order is {1, 2}, the
        // last one added is selected at row 1, and the tab shows the count.
        f.BitBtnEdytujClick();
        f.BitBtnEdytujClick();
        EXPECT_EQ(f.ModelOsob->rowCount(), 2);
        EXPECT_EQ(f.WybranyWiersz(), 1);
        EXPECT_EQ(f.Zakladki->tabText(0), QStringLiteral("Dotyczy (2)"));
        f.SpeedButtonGora->click(); // up on row 2 swaps the first two
        EXPECT_EQ(f.Editor().Osoby, (IdList{2, 1}));
        EXPECT_EQ(f.WybranyWiersz(), 0);
        // The selection moved up with the person to row 0, where there is nothing above to swap
        // with.
        EXPECT_FALSE(f.SpeedButtonGora->isEnabled());
        f.ButtonZapisz->click();
    }));
    const int id = DodajKarteGrobuOkno(nullptr);
    ASSERT_NE(id, -1);
    const TKartaGrobu* k = baza.FindKartaGrobu(id);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Osoby, (IdList{2, 1}));
    EXPECT_EQ(k->Nazwa, QStringLiteral("Grób rodzinny"));

    // Closed without Zapisz: the new card goes again.
    const int przed = baza.KartyGrobow.Count();
    MessageScript::push(working<TFormKartaGrobu>([](TFormKartaGrobu& f) { f.ButtonZamknij->click(); }));
    // The count is compared as well as the -1, because a card left behind in the database would
    // not show in the returned id.
    EXPECT_EQ(DodajKarteGrobuOkno(nullptr), -1);
    EXPECT_EQ(baza.KartyGrobow.Count(), przed);

    // From the tab: Zapisz keeps the window open.
    MessageScript::push(working<TFormKartaGrobu>([](TFormKartaGrobu& f) {
        f.UstawTekst(GraveCardEditor::Opiekun, QStringLiteral("Jan"));
        // A filled field puts " (...)" on its tab's title, so content can be seen without opening
        // the tab.
        EXPECT_TRUE(f.Zakladki->tabText(1).endsWith(QStringLiteral(" (...)")));
        f.ButtonZapisz->click();
        // Saving from the list does not accept the dialog, unlike the new card above, so the
        // callback has to close it itself.
        EXPECT_NE(f.result(), QDialog::Accepted);
        f.ButtonZamknij->click();
    }));
    EXPECT_TRUE(EdytujKarteGrobuZListy(nullptr, id, 0, [](int, int) {}));
    EXPECT_EQ(baza.FindKartaGrobu(id)->Opiekun, QStringLiteral("Jan"));
}

// The place editor opens the shared list window to show what was found. The test cancels the first
// lookup and accepts the second, so the two outcomes can be compared on the same fields.
TEST_F(PlaceWindowsTest, LookupWritesTheChosenRowAndCancelChangesNothing)
{
    miejsce(1, QStringLiteral("Wola"));
    const auto poprzedniePobieranie = PobierzGeokodowanie;
    const QString poprzedniKlucz = UstawieniaGlobalne::LIQAPIKEY;
    UstawieniaGlobalne::LIQAPIKEY = QStringLiteral("klucz");
    // Takes the place of the network fetch and answers any address with three fixed places. It is
    // global, as is the setting above, so both are restored at the end.
    PobierzGeokodowanie = [](const QUrl&, qint64, int, const QList<QSslCertificate>&) {
        HttpsFetchResult r;
        r.ok = true;
        r.status = 200;
        r.body = "<r><place lat=\"1.5\" lon=\"2.5\" display_name=\"A\" type=\"city\"/>"
                 "<place lat=\"52.25\" lon=\"21.0000001\" display_name=\"B\" type=\"village\"/>"
                 "<place lat=\"3\" lon=\"4\" display_name=\"C\" type=\"x\"/></r>";
        return r;
    };
    // Builds the answer for the list window. A negative row cancels; otherwise that row, counted
    // from 0, is chosen, so 1 means place B. The contents are checked on both routes before
    // anything is chosen.
    const auto wybor = [](int wiersz) {
        return working<TFormListaOsob>([wiersz](TFormListaOsob& w) {
            w.FormActivate();
            w.ShowListaObiektow();
            EXPECT_EQ(w.ListViewWybor->model()->rowCount(), 3);
            const QAbstractItemModel* m = w.ListViewWybor->model();
            EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Typ miejsca"));
            EXPECT_EQ(m->index(1, 2).data().toString(), QStringLiteral("village"));
            EXPECT_EQ(m->index(1, 3).data().toString(), QStringLiteral("B"));
            if (wiersz < 0) {
                w.reject();
                return;
            }
            w.ListViewWybor->selectionModel()->select(w.ListViewWybor->model()->index(wiersz, 1),
                                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
            w.wybierzOsobe();
        });
    };
    MessageScript::push(working<TFormMiejsceEdycja>([&](TFormMiejsceEdycja& f) {
        // The list window opens inside the place editor's callback, so its answer is pushed there,
        // right before each click.
        MessageScript::push(wybor(-1));
        f.ButtonLocationIQ->click();
        EXPECT_TRUE(f.Tekst(PlaceEditor::Szerokosc).isEmpty());
        EXPECT_FALSE(f.ButtonZapisz->isEnabled());
        MessageScript::push(wybor(1));
        f.ButtonLocationIQ->click();
        EXPECT_EQ(f.Tekst(PlaceEditor::Szerokosc), QStringLiteral("52.25"));
        // The coordinate arrives exactly as it was sent, with all seven decimals, and without
        // rounding to 21.
        EXPECT_EQ(f.Tekst(PlaceEditor::Dlugosc), QStringLiteral("21.0000001"));
        EXPECT_TRUE(f.ButtonZapisz->isEnabled());
        // The coordinates are unsaved at this point, so closing asks. No drops them, and
        // EdytujMiejsceOkno() returns false.
        MessageScript::push(Button::No);
        f.ButtonZamknij->click();
    }));
    TMiejsce* m = baza.FindMiejsce(1);
    EXPECT_FALSE(EdytujMiejsceOkno(nullptr, *m));
    PobierzGeokodowanie = poprzedniePobieranie;
    UstawieniaGlobalne::LIQAPIKEY = poprzedniKlucz;
}

// A new card normally disappears when its window closes without saving. Adding a picture changes
// that: the card stays, although the save button is disabled and no question is asked.
TEST_F(PlaceWindowsTest, PictureOnANewCardClosedWithoutSavingKeepsTheCard)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("grob.png"));
    // Writes a small real image, so the path given by the file choice points to an existing
    // picture.
    QImage(8, 8, QImage::Format_RGB32).save(plik);
    FakeEditorsScope fakes;
    fakes->kartaGrobu.wybierzPlikZdjecia = [&](QWidget*) { return plik; };
    // No multimedia folder, so no copy question (a main window made by an
    // earlier test of the run leaves the program's folder set).
    const QString folder = UstawieniaGlobalne::PictureFolder;
    UstawieniaGlobalne::PictureFolder.clear();
    // The guard restores the folder even when an ASSERT below leaves the test early. It holds its
    // own copy of the old value.
    const auto przywroc = qScopeGuard([folder] { UstawieniaGlobalne::PictureFolder = folder; });
    MessageScript::push(working<TFormKartaGrobu>([](TFormKartaGrobu& f) {
        f.PaintBoxZdjecieClick();
        EXPECT_EQ(f.BitBtnZdjecia->text(), QStringLiteral("&Multimedia (1)"));
        EXPECT_FALSE(f.ButtonZapisz->isEnabled()); // closing does not ask
        f.ButtonZamknij->click();
    }));
    const int id = DodajKarteGrobuOkno(nullptr);
    ASSERT_NE(id, -1);
    const TKartaGrobu* k = baza.FindKartaGrobu(id);
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->Zdjecia.size(), 1);
    // The first picture also becomes the card's default one, and its id must lead to a picture in
    // the database.
    EXPECT_NE(baza.FindZdjecie(k->IdDomyslne), nullptr);
}

// A grave-card editor made with its services reaches the person picker, the
// multimedia window and the picture viewer only through them, in the order
// the user asks.
TEST_F(PlaceWindowsTest, GraveCardEditorCallsTheServicesItWasMadeWith)
{
    auto* o = new TDaneOsoby;
    o->Id = 7;
    o->Nazwisko = QStringLiteral("Nowak");
    baza.AddOsoba(o);
    auto* z = new TZdjecie;
    z->ID = 40;
    z->Plik = QStringLiteral("/m/grob.jpg");
    baza.AddZdjecie(z);
    auto* k = new TKartaGrobu;
    k->ID = 3;
    k->Nazwa = QStringLiteral("Grób rodzinny");
    baza.AddKartaGrobu(k);

    // Collects one entry per service call, with the arguments in the text, so a single comparison
    // at the end checks order, title and ids together.
    QStringList wywolania;
    GraveCardEditorServices uslugi;
    uslugi.wybierzOsobe = [&](QWidget*) {
        wywolania << QStringLiteral("osoba");
        return 7;
    };
    // ids and domyslne are results passed by reference; true tells the card editor to take them
    // over.
    uslugi.edytujMultimedia = [&](QWidget*, const QString& tytul, IdList& ids, int idObiektu, int& domyslne) {
        wywolania << QStringLiteral("multimedia %1 %2").arg(tytul).arg(idObiektu);
        ids = IdList{40};
        domyslne = 40;
        return true;
    };
    uslugi.pokazZdjecie = [&](int idZdjecia, int idKarty) {
        wywolania << QStringLiteral("zdjęcie %1 %2").arg(idZdjecia).arg(idKarty);
        return true;
    };
    // The window is built directly and not run with exec(), so the clicks are plain calls and need
    // no script.
    TFormKartaGrobu f(nullptr, uslugi);
    f.ShowKartaGrobu(k, -1, false);
    f.BitBtnEdytujClick();
    EXPECT_EQ(f.Editor().Osoby, IdList{7});
    f.BitBtnZdjeciaClick();
    EXPECT_EQ(f.Editor().Karta->IdDomyslne, 40);
    // The picture area acts by what the card holds: with no picture it asks for a file, as in the
    // test above. Here the multimedia step has set picture 40, so the click shows it, and that
    // step must come first.
    f.PaintBoxZdjecieClick();
    EXPECT_EQ(wywolania, (QStringList{QStringLiteral("osoba"), QStringLiteral("multimedia Grób rodzinny 3"),
                                      QStringLiteral("zdjęcie 40 3")}));

    // Made without them, the same clicks open nothing.
    TFormKartaGrobu bez;
    // The card now has person 7 and picture 40, so the clicks have something to act on and the
    // empty list is due to the absent services alone.
    bez.ShowKartaGrobu(k, -1, false);
    wywolania.clear();
    bez.BitBtnEdytujClick();
    bez.BitBtnZdjeciaClick();
    bez.PaintBoxZdjecieClick();
    EXPECT_TRUE(wywolania.isEmpty());
}
