/*
 * Runs the record editors (sources, citations, comments, family names, file properties, tasks and
 * christenings) against a KVBaza filled in memory by each test. A test usually loads a record into
 * an editor, takes its form fields as a Pola value, changes some of them, raises the changed flag
 * where the editor needs it, and calls Zapisz. It then checks the record, the returned result and
 * the messages held by MessageScript. Answers to questions are queued with MessageScript::push
 * before the call that asks. The editors also read global state (gBaza and the picture settings),
 * which the shared fixture replaces and puts back.
 */
#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "editors/CeremonyEditor.h"
#include "editors/CitationEditor.h"
#include "editors/CommentsList.h"
#include "editors/FamilyNames.h"
#include "editors/SourceEditor.h"
#include "editors/TaskList.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KVTodoItem.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using orma::Button;
using orma::MessageScript;

namespace {

// Gives each test its own database and scripted messages. GoogleTest builds a fresh fixture object
// per test, so ids and list positions start anew each time.
class RecordEditorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = gBaza;
        // Calls such as CitationEditor::Zapisz get no database argument, so the global has to
        // point at this test's records before the body runs.
        gBaza = &baza;
        m_folder = UstawieniaGlobalne::PictureFolder;
        m_typ = UstawieniaGlobalne::PictureType;
    }
    // Runs even when an ASSERT ends the test body early. gBaza is put back here, before the member
    // baza is destroyed, so the global does not keep pointing at a dead object.
    void TearDown() override
    {
        gBaza = m_previous;
        UstawieniaGlobalne::PictureFolder = m_folder;
        UstawieniaGlobalne::PictureType = m_typ;
    }

    // Adds a source at the end of baza.Zrodla, so positions follow the order of calls while ids
    // are chosen freely. The returned pointer is for reading and changing; tests do not delete it.
    TZrodlo* zrodlo(int id, const QString& nazwa)
    {
        auto* z = new TZrodlo;
        z->ID = id;
        z->Nazwa = nazwa;
        baza.AddZrodlo(z);
        return z;
    }
    // Adds a person whose family groups are one text, with names separated by semicolons. Without
    // the second argument the text is empty.
    TDaneOsoby* osoba(int id, const QString& grupa = {})
    {
        TDaneOsoby* o = orma::test::Osoba(baza, id, {});
        o->SetRareText(TDaneOsoby::PoleGrupa, grupa);
        return o;
    }
    // The folder must already exist. A failed ASSERT leaves only this helper, not the calling
    // test. The file is closed when f goes out of scope, so the bytes are on disk when the
    // function returns.
    static void zapiszPlik(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Declared ahead of baza, so it is built before the database and destroyed after it.
    orma::MessageScriptScope m_script;
    KVBaza baza;
    KVBaza* m_previous = nullptr;
    QString m_folder;
    int m_typ = 0;
};

} // namespace

// ---- source editor -----------------------------------------------------------------------

TEST_F(RecordEditorsTest, SourceNeighboursWalkVisibleSourcesOnly)
{
    TZrodlo* a = zrodlo(1, QStringLiteral("A"));
    TZrodlo* b = zrodlo(2, QStringLiteral("B"));
    zrodlo(3, QStringLiteral("C"));
    TZrodlo* d = zrodlo(4, QStringLiteral("D"));
    SourceEditor e;
    // With position -1 the source has no neighbours, even though it is in the database among
    // others, and the move target is -1.
    e.ShowZrodlo(baza, a, -1, true);
    EXPECT_FALSE(e.Szkielet.MaPoprzedni());
    EXPECT_FALSE(e.Szkielet.MaNastepny());
    EXPECT_EQ(e.Szkielet.CelPrzejscia(false, [] {}), -1);

    // A quick search hides C: B's next visible source is D.
    baza.Zrodla.At(2)->Widoczne = false;
    // B is at 1 in the visible list A, B, D. The neighbours are held as ids, not positions, hence
    // 1 and 4.
    e.ShowZrodlo(baza, b, 1, true);
    EXPECT_EQ(e.Szkielet.IdPoprzedni, 1);
    EXPECT_EQ(e.Szkielet.IdNastepny, 4);
    e.ShowZrodlo(baza, a, 0, true);
    EXPECT_FALSE(e.Szkielet.MaPoprzedni());
    // The position counts visible sources only: D is passed as 2, although it stands at 3 in
    // baza.Zrodla.
    e.ShowZrodlo(baza, d, 2, true);
    EXPECT_FALSE(e.Szkielet.MaNastepny());
    EXPECT_EQ(e.Szkielet.IdPoprzedni, 2);
}

TEST_F(RecordEditorsTest, SourceMoveQuestionYesSavesNoDropsCancelStays)
{
    TZrodlo* a = zrodlo(1, QStringLiteral("A"));
    zrodlo(2, QStringLiteral("B"));
    SourceEditor e;
    // The fields are a copy of the record, so the changed author reaches the source only when the
    // save callback runs.
    SourceEditor::Pola pola = SourceEditor::PolaZrodla(*a);
    pola[SourceEditor::Autor] = QStringLiteral("Nowak");
    const auto zapisz = [&] { e.Zapisz(baza, pola); };

    struct Case
    {
        Button answer;
        int target;
        QString autor;
    };
    // The expected target is the id of B when the move goes ahead and -1 when the user stays. Only
    // Yes runs the callback, so only there does the author become Nowak.
    for (const Case& c : {Case{Button::Cancel, -1, QString()}, Case{Button::No, 2, QString()},
                          Case{Button::Yes, 2, QStringLiteral("Nowak")}}) {
        // Each pass starts from an empty author, so a value saved in one pass cannot satisfy the
        // check of another.
        a->Autor.clear();
        e.ShowZrodlo(baza, a, 0, true);
        // Raised after the load, so the source counts as edited when the move is requested and the
        // question is asked.
        e.Szkielet.Zmieniono = true;
        MessageScript::push(c.answer);
        EXPECT_EQ(e.Szkielet.CelPrzejscia(false, zapisz), c.target);
        EXPECT_EQ(a->Autor, c.autor);
        // Cancel keeps the edits on screen, unsaved; No leaves them to the
        // load of the next source.
        EXPECT_EQ(e.Szkielet.Zmieniono, c.answer != Button::Yes);
    }
    EXPECT_EQ(MessageScript::texts().first(), GetTekst(47));
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}

TEST_F(RecordEditorsTest, SourceSaveStoresTextsAndNewSourceGetsNextId)
{
    zrodlo(50, QStringLiteral("A"));
    auto nowe = std::make_unique<TZrodlo>();
    SourceEditor e;
    e.ShowZrodlo(baza, nowe.get(), -1, true);
    SourceEditor::Pola pola = SourceEditor::PolaZrodla(*nowe);
    EXPECT_FALSE(e.Zapisz(baza, pola)); // nothing changed
    pola[SourceEditor::Nazwa] = QStringLiteral("Księga");
    pola[SourceEditor::Uwagi] = QStringLiteral("a\r\nb");
    // Changing the Pola copy does not raise the flag, so the test does it. The same call with the
    // flag down returned false above.
    e.Szkielet.Zmieniono = true;
    // Cleared first, so that the later check proves it was the save that marked the database.
    baza.SetModified(false);
    EXPECT_TRUE(e.Zapisz(baza, pola));
    EXPECT_TRUE(e.Szkielet.ZapisanoDane);
    EXPECT_FALSE(e.Szkielet.Zmieniono);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_EQ(nowe->Uwagi, QStringLiteral("a\r\nb"));
    // Read before the source is added, because adding it uses up the next id.
    const int next = baza.ID + 1;
    // Takes over the new source, leaving nowe empty; from here on the record is reached through z.
    // The source gets its id only now, and only because the editor reports that data was saved.
    TZrodlo* z = DodajZapisaneZrodlo(baza, std::move(nowe), e.Szkielet.ZapisanoDane);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->ID, next);
    EXPECT_EQ(baza.Zrodla.At(1), z);
    // With the saved flag false nothing is added: the result is null and the count stays at 2.
    EXPECT_EQ(DodajZapisaneZrodlo(baza, std::make_unique<TZrodlo>(), false), nullptr);
    EXPECT_EQ(baza.Zrodla.Count(), 2);

    // Items attached while the new source had no id take its final id.
    auto* zdjecie = new TZdjecie;
    zdjecie->ID = 77;
    baza.AddZdjecie(zdjecie);
    auto zMultimediami = std::make_unique<TZrodlo>();
    zMultimediami->Nazwa = QStringLiteral("Z");
    zMultimediami->Zdjecia = {77};
    SourceEditor m;
    m.ShowZrodlo(baza, zMultimediami.get(), -1, true);
    // A change of attached items counts as a save in itself: ZapisanoDane becomes true without a
    // call to Zapisz, so the source is kept.
    m.PoZmianieMultimediow();
    EXPECT_TRUE(m.Szkielet.ZapisanoDane);
    TZrodlo* dodane = DodajZapisaneZrodlo(baza, std::move(zMultimediami), m.Szkielet.ZapisanoDane);
    ASSERT_TRUE(dodane);
    EXPECT_EQ(zdjecie->DotyczyTyp, 6);
    // The picture was attached by its id 77 while the source had no final id. Adding the source
    // writes the link back into the picture.
    EXPECT_EQ(zdjecie->DotyczyId, dodane->ID);
}

TEST_F(RecordEditorsTest, SourceMemoShowsBareLfAsCrLfAndArchiveListsIgnoreCase)
{
    TZrodlo* a = zrodlo(1, QStringLiteral("A"));
    a->Tekst = QStringLiteral("x\ny");
    a->Uwagi = QStringLiteral("p\r\nq\nr");
    a->Miejsce = QStringLiteral("archiwum");
    zrodlo(2, QStringLiteral("B"))->Miejsce = QStringLiteral("Archiwum");
    zrodlo(3, QStringLiteral("C"))->Miejsce = QStringLiteral("Biblioteka");
    const SourceEditor::Pola p = SourceEditor::PolaZrodla(*a);
    EXPECT_EQ(p[SourceEditor::Tekst], QStringLiteral("x\r\ny"));
    // A text that already holds a CR LF pair is left as it is, including its bare LF. Only a text
    // with no pair at all, such as x LF y, is converted.
    EXPECT_EQ(p[SourceEditor::Uwagi], QStringLiteral("p\r\nq\nr"));
    const QStringList miejsca = SourceEditor::ListaArchiwum(baza, SourceEditor::Miejsce);
    ASSERT_EQ(miejsca.size(), 2);
    // The two spellings of archiwum give one entry. The check lowers the case, so it does not
    // depend on which spelling is kept.
    EXPECT_EQ(miejsca.at(0).toLower(), QStringLiteral("archiwum"));
    EXPECT_EQ(miejsca.at(1), QStringLiteral("Biblioteka"));
}

// ---- citation editor ---------------------------------------------------------------------

TEST_F(RecordEditorsTest, CitationChecksSourceAndDateAndStoresPrivateMarker)
{
    zrodlo(5, QStringLiteral("Księga"));
    TZrodloOdwolanie o;
    CitationEditor e;
    e.EdytujOdwolanie(&o, true);
    CitationEditor::Pola p = CitationEditor::PolaOdwolania(o);
    EXPECT_FALSE(p.prywatne); // a new citation holds 10
    // No source is chosen yet, so the save stops with a message and leaves Zapisano false.
    EXPECT_EQ(e.Zapisz(p), CitationEditor::Wynik::BrakZrodla);
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(383));
    EXPECT_FALSE(e.Zapisano);

    p.idZrodla = 5;
    struct Case
    {
        const char* data;
        CitationEditor::Wynik wynik;
    };
    // The same citation is saved repeatedly, so the last case decides the date checked below. A
    // text that is no date is refused, while N.N. and an empty text are accepted.
    for (const Case& c :
         {Case{"abc", CitationEditor::Wynik::ZlaData}, Case{"N.N.", CitationEditor::Wynik::Zapisano},
          Case{"", CitationEditor::Wynik::Zapisano}, Case{"12-03-1890", CitationEditor::Wynik::Zapisano}}) {
        p.data = QString::fromUtf8(c.data);
        EXPECT_EQ(e.Zapisz(p), c.wynik) << c.data;
    }
    EXPECT_TRUE(MessageScript::texts().contains(GetTekst(1)));
    EXPECT_EQ(o.WpisData.ToDisplayText(), QStringLiteral("12-03-1890"));
    EXPECT_EQ(o.Prywatne, 10);
    p.prywatne = true;
    e.Zapisz(p);
    // The marker is inverted: ticked stores 0 and unticked stores 10. On reading, both 10 and 3
    // show as unticked.
    EXPECT_EQ(o.Prywatne, 0);
    o.Prywatne = 3; // an old private value shows unticked
    EXPECT_FALSE(CitationEditor::PolaOdwolania(o).prywatne);
    EXPECT_TRUE(e.Zapisano);
}

TEST_F(RecordEditorsTest, CitationFilesLandInMultimediaFolderWithTheirDigest)
{
    QTemporaryDir dir;
    const QString media = dir.filePath(QStringLiteral("media"));
    QDir().mkpath(media);
    QDir().mkpath(dir.filePath(QStringLiteral("a")));
    QDir().mkpath(dir.filePath(QStringLiteral("b")));
    UstawieniaGlobalne::PictureFolder = media + QLatin1Char('/');
    UstawieniaGlobalne::PictureType = 0;
    // Two files with one name but different contents make the names clash once both go to the
    // media folder.
    const QString plikA = dir.filePath(QStringLiteral("a/skan.jpg"));
    const QString plikB = dir.filePath(QStringLiteral("b/skan.jpg"));
    zapiszPlik(plikA, "first");
    zapiszPlik(plikB, "second");

    zrodlo(5, QStringLiteral("Księga"));
    TZrodloOdwolanie o;
    CitationEditor e;
    e.EdytujOdwolanie(&o, true);
    CitationEditor::Pola p = CitationEditor::PolaOdwolania(o);
    p.idZrodla = 5;
    p.pliki[0] = plikA;
    ASSERT_EQ(e.Zapisz(p), CitationEditor::Wynik::Zapisano);
    EXPECT_EQ(o.Plik, media + QStringLiteral("/skan.jpg"));
    // The digest is the SHA-256 of the file's bytes, written as lower-case hex.
    EXPECT_EQ(o.PlikHash1, QString::fromLatin1(QCryptographicHash::hash("first", QCryptographicHash::Sha256).toHex()));

    // Other content of the same name: numbered; the same content: reused.
    p.pliki[0] = plikB;
    e.Zapisz(p);
    EXPECT_EQ(o.Plik, media + QStringLiteral("/skan (2).jpg"));
    p.pliki[0] = plikA;
    e.Zapisz(p);
    EXPECT_EQ(o.Plik, media + QStringLiteral("/skan.jpg"));

    // Saving again with the stored path copies nothing.
    p.pliki[0] = o.Plik;
    int kopie = 0;
    // From here on this callback stands in for the copying, so the counter shows whether the save
    // asks for a copy at all.
    e.DodajPlik = [&](const QString& plik, bool) {
        ++kopie;
        return plik;
    };
    e.Zapisz(p);
    EXPECT_EQ(kopie, 0);
    // Three saves asked for a copy, but the third found its content already there, which leaves
    // skan.jpg and skan (2).jpg.
    EXPECT_EQ(QDir(media).entryList(QDir::Files).size(), 2);
}

TEST_F(RecordEditorsTest, CitationFailedCopyKeepsChosenPathAndDigestFollowsPath)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("list.png"));
    zapiszPlik(plik, "png");
    zrodlo(5, QStringLiteral("Księga"));
    TZrodloOdwolanie o;
    o.IdZrodla = 5;
    o.Plik = dir.filePath(QStringLiteral("gone.jpg"));
    // This is not a real digest, so recomputing or clearing it would show up in the checks.
    o.PlikHash1 = QStringLiteral("old");
    CitationEditor e;
    e.EdytujOdwolanie(&o, false);
    // An empty result stands for a copy that failed.
    e.DodajPlik = [](const QString&, bool) { return QString(); };
    CitationEditor::Pola p = CitationEditor::PolaOdwolania(o);

    // The unchanged, unreadable path keeps its digest.
    e.Zapisz(p);
    EXPECT_EQ(o.PlikHash1, QStringLiteral("old"));

    // A copy that gives nothing keeps the chosen file linked and says so.
    p.pliki[0] = plik;
    e.Zapisz(p);
    EXPECT_EQ(o.Plik, plik);
    // The count covers the whole test, so it also shows that the earlier save of the unchanged
    // path gave no message.
    EXPECT_EQ(MessageScript::texts().size(), 1);

    // Another unreadable path does not inherit the old file's digest.
    o.PlikHash1 = QStringLiteral("old");
    // The stored path is now that of list.png, so this one differs from it. An unreadable file
    // keeps its digest only while its path stays the same.
    p.pliki[0] = dir.filePath(QStringLiteral("missing.jpg"));
    e.Zapisz(p);
    EXPECT_EQ(o.PlikHash1, QString());
}

TEST_F(RecordEditorsTest, ScanHandedInIsCopiedWithoutAskingAndMissingFolderRefusesScanning)
{
    QTemporaryDir dir;
    // This folder is never created, which is what makes scanning refused.
    UstawieniaGlobalne::PictureFolder = dir.filePath(QStringLiteral("none/"));
    EXPECT_FALSE(CitationEditor::MoznaSkanowac());
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(266));

    const QString media = dir.filePath(QStringLiteral("media"));
    QDir().mkpath(media);
    UstawieniaGlobalne::PictureFolder = media + QLatin1Char('/');
    UstawieniaGlobalne::PictureType = 2; // ask for chosen files; a scan never asks
    EXPECT_TRUE(CitationEditor::MoznaSkanowac());
    const QString skan = dir.filePath(QStringLiteral("dokument.jpg"));
    QImage obraz(8, 8, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    // Writing JPEG depends on Qt's image plugin, so the test stops here if the file cannot be
    // made.
    ASSERT_TRUE(obraz.save(skan, "JPG"));

    zrodlo(5, QStringLiteral("Księga"));
    TZrodloOdwolanie o;
    CitationEditor e;
    e.EdytujOdwolanie(&o, true);
    CitationEditor::Pola p = CitationEditor::PolaOdwolania(o);
    p.idZrodla = 5;
    // The scan field is counted from 1, while Typowanie and pliki count from 0. Field 2 is
    // therefore index 1 and ends up in Plik2.
    e.PrzyjmijSkan(2);
    EXPECT_TRUE(e.Zmieniono);
    EXPECT_FALSE(e.Typowanie[1]);
    p.pliki[1] = skan;
    // Taken just before the save, so an equal count afterwards means that copying the scan raised
    // no message or question.
    const int pytania = MessageScript::records().size();
    ASSERT_EQ(e.Zapisz(p), CitationEditor::Wynik::Zapisano);
    EXPECT_EQ(MessageScript::records().size(), pytania);
    EXPECT_EQ(o.Plik2, media + QStringLiteral("/dokument.jpg"));
    EXPECT_TRUE(QFile::exists(o.Plik2));
}

TEST_F(RecordEditorsTest, CitationFileFieldRules)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("x.jpg"));
    zapiszPlik(plik, "x");
    struct Case
    {
        QString tekst;
        bool typowanie;
        bool czerwony;
    };
    // Picking a file is turned off only when the field names an existing file. Red marks only a
    // path that is missing on disk; an empty field and a web address are not red.
    for (const Case& c : {Case{QString(), true, false}, Case{plik, false, false},
                          Case{QStringLiteral("https://example.org/a"), true, false},
                          Case{dir.filePath(QStringLiteral("missing.jpg")), true, true}}) {
        EXPECT_EQ(CitationEditor::TypowanieWlaczone(c.tekst), c.typowanie) << c.tekst.toStdString();
        EXPECT_EQ(CitationEditor::PlikCzerwony(c.tekst), c.czerwony) << c.tekst.toStdString();
    }
    QString otwarte;
    EXPECT_FALSE(
        CitationEditor::PokazPlik(dir.filePath(QStringLiteral("missing.jpg")), [&](const QString& s) { otwarte = s; }));
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(9) + dir.filePath(QStringLiteral("missing.jpg")) + "]");
    // Opening goes through the callback, so the test sees the path instead of starting a program.
    EXPECT_TRUE(CitationEditor::PokazPlik(plik, [&](const QString& s) { otwarte = s; }));
    EXPECT_EQ(otwarte, plik);
}

TEST_F(RecordEditorsTest, StoredPathsOpenOnlyAsDocumentsOrWebAddresses)
{
    // Programs, scripts and other schemes are refused with a message instead
    // of being handed to the system.
    QTemporaryDir dir;
    const QString skrypt = dir.filePath(QStringLiteral("skan.sh"));
    // The script really exists, so its refusal cannot come from a missing file.
    zapiszPlik(skrypt, "#!/bin/sh\n");
    for (const QString& s : {skrypt, QStringLiteral("ftp://example.org/a.jpg"), QStringLiteral("javascript:alert(1)")})
        EXPECT_FALSE(OtworzBezpiecznie(s)) << s.toStdString();
    EXPECT_EQ(MessageScript::texts().size(), 3);
}

TEST_F(RecordEditorsTest, SourceRowTextsAndDotyczyList)
{
    TZrodlo* z = zrodlo(1, QString());
    z->Tytul = QStringLiteral("Tytuł");
    // A part holding only spaces is skipped like an empty one, so the title and K1 are joined by a
    // single separator. With one part left there is no separator.
    z->Numer = QStringLiteral("  ");
    z->ZespolKod = QStringLiteral("K1");
    EXPECT_EQ(CitationEditor::TekstZrodla(*z), QStringLiteral("Tytuł | K1"));
    z->Tytul.clear();
    EXPECT_EQ(CitationEditor::TekstZrodla(*z), QStringLiteral("K1"));
    zrodlo(2, QStringLiteral("B"));
    EXPECT_EQ(CitationEditor::WierszeZrodel(baza, false, 2).size(), 2);
    EXPECT_EQ(CitationEditor::WierszeZrodel(baza, true, 2).size(), 1);

    auto* o = new TZrodloOdwolanie;
    o->ID = 9;
    o->Typ = QStringLiteral("Zgonu");
    baza.AddOdwolanie(o);
    const QStringList lista = CitationEditor::ListaDotyczy(baza, CitationEditor::DotyczyPoczatkowe());
    EXPECT_EQ(lista.size(), 6);
    EXPECT_TRUE(lista.contains(QStringLiteral("urodzenia")));
}

// ---- citation list -------------------------------------------------------------------------

TEST_F(RecordEditorsTest, CitationListAddsMovesAndDeletes)
{
    zrodlo(5, QStringLiteral("Księga"));
    TDaneOsoby* o = osoba(7);
    CitationList l;
    // The list remembers the owner's type 1 and id 7 and writes them into each citation added
    // through it.
    l.Otworz(o->Odwolania, 1, 7);
    EXPECT_TRUE(l.Wiersze(baza).isEmpty());

    auto nowe = std::make_unique<TZrodloOdwolanie>();
    nowe->IdZrodla = 5;
    nowe->Plik = QStringLiteral("a.jpg");
    TZrodloOdwolanie* a = l.Dodaj(baza, std::move(nowe));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->TypObiektu, 1);
    EXPECT_EQ(a->IdObiektu, 7);
    // Adding also records the citation's id in its source, so the link can be followed from both
    // sides.
    EXPECT_EQ(baza.FindZrodlo(5)->Odwolania, IdList{a->ID});
    auto drugie = std::make_unique<TZrodloOdwolanie>();
    drugie->IdZrodla = 5;
    drugie->Prywatne = 0;
    TZrodloOdwolanie* b = l.Dodaj(baza, std::move(drugie));
    EXPECT_EQ(l.Lista, (IdList{a->ID, b->ID}));
    const auto wiersze = l.Wiersze(baza);
    ASSERT_EQ(wiersze.size(), 2);
    // Column 5 marks a private citation and column 6 one with a file. The first citation has a
    // file and is not private; the second, with Prywatne set to 0, is private.
    EXPECT_EQ(wiersze[0].kolumny, (QStringList{"1", "Księga", "", "", "", "", "+", ""}));
    EXPECT_EQ(wiersze[1].kolumny[5], QStringLiteral("+"));

    // The middle argument is a row and true means up, so the first row cannot move.
    EXPECT_FALSE(l.Przesun(baza, 0, true));
    EXPECT_TRUE(l.Przesun(baza, 0, false));
    EXPECT_EQ(l.Lista, (IdList{b->ID, a->ID}));

    // The person gets the list now, so the checks after the deletion can show that the id also
    // leaves the owner's record.
    o->Odwolania = l.Lista;
    // Kept aside because the deletion takes the citation out of the database and a should not be
    // used afterwards. Usun expects this id, not a row.
    const int idA = a->ID;
    EXPECT_TRUE(l.Usun(baza, idA));
    EXPECT_EQ(l.Lista, IdList{b->ID});
    EXPECT_EQ(o->Odwolania, IdList{b->ID});
    EXPECT_EQ(baza.FindOdwolanie(idA), nullptr);
    EXPECT_EQ(baza.FindZrodlo(5)->Odwolania, IdList{b->ID});
    EXPECT_FALSE(l.Usun(baza, idA));
}

// ---- comments ---------------------------------------------------------------------------------

TEST_F(RecordEditorsTest, CommentListEditsItsOwnCopy)
{
    KVCommentList wlasciciela;
    wlasciciela.Add(QStringLiteral("a"), QStringLiteral("1"));
    CommentsList l;
    l.Otworz(wlasciciela, QStringLiteral("T"));
    EXPECT_EQ(l.Dodaj(QStringLiteral("b"), QStringLiteral("2")), 1);
    // The result is the new row, or -1 when the item is already at the end it would move towards.
    EXPECT_EQ(l.Przesun(1, false), -1);
    EXPECT_EQ(l.Przesun(1, true), 0);
    EXPECT_EQ(l.Lista.GetItem(0).Nazwa, QStringLiteral("b"));
    // After the move the list is b, a, so row 1 is the original comment. Deleting row 0 later
    // leaves just this changed one.
    EXPECT_TRUE(l.Zmien(1, QStringLiteral("A"), QStringLiteral("x")));
    EXPECT_FALSE(l.Zmien(2, QString(), QString()));
    EXPECT_TRUE(l.Usun(0));
    EXPECT_FALSE(l.Usun(-1));
    EXPECT_EQ(l.Lista.Count(), 1);
    EXPECT_EQ(l.Lista.GetItem(0), (KVComment{QStringLiteral("A"), QStringLiteral("x")}));
    // The owner's list still holds the old text, because the edits went to l.Lista.
    EXPECT_EQ(wlasciciela.GetItem(0).Nazwa, QStringLiteral("a"));
    EXPECT_TRUE(l.Zmieniono);
    EXPECT_FALSE(l.MoznaWGore(0));
    EXPECT_FALSE(l.MoznaWDol(0));
}

TEST_F(RecordEditorsTest, PlainTextShowsCrLfAndAsksOnClose)
{
    PlainTextEditor p;
    EXPECT_EQ(p.Otworz(QStringLiteral("a\nb")), QStringLiteral("a\r\nb"));
    // With nothing changed the editor closes without asking, so no answer is queued.
    EXPECT_TRUE(p.MoznaZamknac(QString(), false));
    p.Zmieniono = true;
    MessageScript::push(Button::Cancel);
    EXPECT_FALSE(p.MoznaZamknac(QStringLiteral("x"), false));
    MessageScript::push(Button::No);
    EXPECT_TRUE(p.MoznaZamknac(QStringLiteral("x"), false));
    EXPECT_FALSE(p.Zastosowano);
    MessageScript::push(Button::Yes);
    // Only Yes takes over the text and sets Zastosowano. After No the editor closes too, but
    // nothing is applied.
    EXPECT_TRUE(p.MoznaZamknac(QStringLiteral("x"), false));
    EXPECT_TRUE(p.Zastosowano);
    EXPECT_EQ(p.Wynik, QStringLiteral("x"));
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}

// ---- family names ---------------------------------------------------------------------------

TEST_F(RecordEditorsTest, FamilyNameButtonsRenameAndDelete)
{
    for (const char* n : {"Kowalscy", "Nowakowie", "Zielińscy"})
        baza.Rodziny.Add(QString::fromUtf8(n));
    const QStringList lista = baza.Rodziny.Items();
    // A name already on the list cannot be added again, whatever its case.
    EXPECT_FALSE(FamilyNames::Stan(lista, -1, QStringLiteral("kowalscy")).dodaj);
    EXPECT_TRUE(FamilyNames::Stan(lista, -1, QStringLiteral("Wiśniewscy")).dodaj);
    // Replacing a row with its own name is allowed when only the case differs, and refused when
    // the text is identical.
    EXPECT_TRUE(FamilyNames::Stan(lista, 0, QStringLiteral("kowalscy")).zamien);
    EXPECT_FALSE(FamilyNames::Stan(lista, 0, QStringLiteral("Kowalscy")).zamien);
    EXPECT_FALSE(FamilyNames::Stan(lista, -1, QString()).usun);

    // The new name equals another entry apart from case, so the two merge and three names become
    // two.
    EXPECT_TRUE(FamilyNames::Zamien(baza, 0, QStringLiteral("nowakowie")));
    EXPECT_EQ(baza.Rodziny.Count(), 2);
    // The result is the row to select next: 0 after deleting the last of two, and -1 once the list
    // is empty.
    EXPECT_EQ(FamilyNames::Usun(baza, 1), 0);
    EXPECT_EQ(FamilyNames::Usun(baza, 0), -1);
}

TEST_F(RecordEditorsTest, FamilyReferencesRemovedAndListBuiltFromRecords)
{
    osoba(1, QStringLiteral("Kowalscy"));
    osoba(2, QStringLiteral("Nowakowie;Kowalscy"));
    osoba(3, QStringLiteral("kowalscy;Kowalscy"));
    // The space after the semicolon is part of the name, so this person belongs to " Kowalscy",
    // which is a different name.
    osoba(4, QStringLiteral("Nowakowie; Kowalscy"));
    auto* z = new TRodzina;
    z->ID = 10;
    z->GRUPA = QStringLiteral("Kowalscy");
    baza.AddZwiazek(z);

    const QStringList nazwy = FamilyNames::NazwyZRekordow(baza);
    EXPECT_TRUE(nazwy.contains(QStringLiteral(" Kowalscy")));
    EXPECT_TRUE(nazwy.contains(QStringLiteral("Kowalscy")));
    // Names differing only in case count once: Kowalscy, Nowakowie and " Kowalscy" make three.
    EXPECT_EQ(FamilyNames::UtworzListe(baza), 3);

    // Counts changed records: persons 1, 2 and 3 and the TRodzina record. Person 4 has the name
    // with a leading space and does not match. In person 3 the first match, found without regard
    // to case, is removed and the second stays.
    EXPECT_EQ(FamilyNames::UsunOdwolania(baza, QStringLiteral("Kowalscy")), 4);
    EXPECT_EQ(baza.FindOsoba(1)->Grupa(), QString());
    EXPECT_EQ(baza.FindOsoba(2)->Grupa(), QStringLiteral("Nowakowie"));
    EXPECT_EQ(baza.FindOsoba(3)->Grupa(), QStringLiteral("Kowalscy"));
    EXPECT_EQ(z->GRUPA, QString());
}

TEST_F(RecordEditorsTest, FilePropertiesTrimBackupNameAndMarkOnlyWhenChanged)
{
    baza.Uwagi = QStringLiteral("a\nb");
    FileProperties p = FileProperties::Z(baza);
    EXPECT_EQ(p.Uwagi, QStringLiteral("a\r\nb"));
    baza.SetModified(false);
    // The form holds CR LF where the database holds a bare LF. That difference alone must not mark
    // the database as changed.
    p.Zapisz(baza, false);
    EXPECT_FALSE(baza.IsModified());
    p.Autor = QStringLiteral("Jan");
    p.NazwaBackup = QStringLiteral("  kopia.xml ");
    p.Zapisz(baza, true);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_EQ(baza.Autor, QStringLiteral("Jan"));
    EXPECT_EQ(baza.NazwaBackup, QStringLiteral("kopia.xml"));
}

// ---- tasks ------------------------------------------------------------------------------------

TEST_F(RecordEditorsTest, TaskFiltersCountAndNewSubject)
{
    for (int i = 0; i < 3; ++i) {
        KVTodoItem z;
        z.ID = 100 + i;
        // The second subject starts in lower case, so numbering the next subject meets a mixed
        // spelling.
        z.Temat = i == 1 ? QStringLiteral("nowe zadanie #2") : QStringLiteral("Nowe zadanie #%1").arg(i + 1);
        z.Data = QStringLiteral("0%1-01-2020").arg(i + 1);
        z.Status = i == 0 ? KVTodoItem::StatusWykonane : KVTodoItem::StatusNierozpoczete;
        z.Uwagi = i == 2 ? QStringLiteral("Sprawdzić ŁÓDŹ") : QString();
        AppendTodoItem(baza, z);
    }
    TaskList t;
    t.Wypelnij(baza);
    // At the start the finished task is hidden, so the label gives 2 shown and 3 in all. The total
    // is dropped once nothing is hidden.
    EXPECT_EQ(t.Etykieta(), QStringLiteral("Liczba pozycji: 2") + GetTekst(478) + QStringLiteral("3"));
    EXPECT_TRUE(t.FiltrUkrywa());
    // 0 lets tasks of every status through.
    t.StatusFiltr = 0;
    t.Wypelnij(baza);
    EXPECT_EQ(t.Etykieta(), QStringLiteral("Liczba pozycji: 3"));
    // Newest first at start.
    EXPECT_EQ(t.Wiersze.first().id, 102);
    EXPECT_EQ(t.Wiersze.first().teksty.first(), QStringLiteral("1"));
    // Matches capital letters in the notes, so the search has to fold the case of Polish letters
    // as well.
    t.Szukaj = QStringLiteral("łódź");
    t.Wypelnij(baza);
    ASSERT_EQ(t.Wiersze.size(), 1);
    EXPECT_EQ(t.Wiersze.first().id, 102);
    // The first 14 characters are "Nowe zadanie #", so the expected subject is "Nowe zadanie #4".
    EXPECT_EQ(NowyTematZadania(baza), QStringLiteral("Nowe zadanie #4").left(14) + QStringLiteral("4"));
}

TEST_F(RecordEditorsTest, TaskSortByDateFlipsAndDeleteSelectsRowAbove)
{
    for (int i = 0; i < 4; ++i) {
        KVTodoItem z;
        z.ID = 200 + i;
        z.Data = i < 2 ? QStringLiteral("05-05-2021") : QStringLiteral("01-01-2020");
        AppendTodoItem(baza, z);
    }
    TaskList t;
    t.StatusFiltr = 0;
    t.Wypelnij(baza);
    const auto ids = [&] {
        QList<int> l;
        for (const auto& w : t.Wiersze)
            l.append(w.id);
        return l;
    };
    // The newer date comes first, and within one date the higher id does. Turning the order round
    // reverses the whole list, ties included.
    EXPECT_EQ(ids(), (QList<int>{201, 200, 203, 202}));
    // The list is already sorted by this column, so the first click turns the order round instead
    // of choosing the column.
    t.KliknietoKolumne(1);
    EXPECT_FALSE(t.Malejaco);
    EXPECT_EQ(ids(), (QList<int>{202, 203, 200, 201}));
    t.KliknietoKolumne(1);
    EXPECT_EQ(ids(), (QList<int>{201, 200, 203, 202}));

    // Takes a row, not an id: row 2 is task 203, and the result 200 is the id in the row above.
    // Deleting row 0 has no row above and gives -1.
    EXPECT_EQ(t.Usun(baza, 2), 200);
    EXPECT_EQ(t.Usun(baza, 0), -1);
    EXPECT_EQ(baza.Zadania.Count(), 2);
}

TEST_F(RecordEditorsTest, TaskAddedForFilterObjectAndLegacyImportRunsOnce)
{
    osoba(7);
    TaskList t;
    // The filter also serves as a default: a task added while it is set is linked to that object.
    t.SetFiltrObiektu(1, 7);
    const int id = t.Dodaj(baza);
    const KVTodoItem* z = baza.Zadania.At(0);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->ID, id);
    EXPECT_EQ(z->DotyczyTyp, 1);
    EXPECT_EQ(z->DotyczyID, 7);
    EXPECT_EQ(z->Temat, QStringLiteral("Nowe zadanie #1"));

    QTemporaryDir dir;
    // The fixture does not look after gConfigFolder, so this test saves it and puts it back in its
    // last step.
    const QString config = gConfigFolder;
    gConfigFolder = dir.path() + QLatin1Char('/');
    zapiszPlik(dir.filePath(QStringLiteral("todoList.bin")), "grid");
    // Stands in for the grid file's reader and ignores the path. The first row carries the column
    // titles Temat and Uwagi and is not imported, so two rows give one task.
    const auto czytnik = [](const QString&) {
        return QList<QStringList>{{"", "Temat", "Uwagi", "", "Wysoki", "Odłożony", "01-02-2003"},
                                  {"", "A", "", "", "Normalny", "Wykonany", "02-02-2003"}};
    };
    baza.SetModified(false);
    EXPECT_EQ(TaskList::WczytajStaraListeZadan(baza, czytnik), 1);
    // The flag set by the first run stops the second, although the file is still there. The import
    // also leaves the database unmarked.
    EXPECT_EQ(TaskList::WczytajStaraListeZadan(baza, czytnik), 0);
    EXPECT_TRUE(baza.ToDoListOldVersionLoaded);
    EXPECT_FALSE(baza.IsModified());
    // Task 0 is the one added above, so the imported task is at 1, with its status text turned
    // into the status value.
    EXPECT_EQ(baza.Zadania.At(1)->Status, KVTodoItem::StatusWykonane);
    // The grid file's own reader yields no rows: the flag is set, nothing added.
    baza.ToDoListOldVersionLoaded = false;
    EXPECT_EQ(TaskList::WczytajStaraListeZadan(baza, TaskList::CzytajSiatkeZadan), 0);
    EXPECT_TRUE(baza.ToDoListOldVersionLoaded);
    gConfigFolder = config;
}

// ---- ceremony ---------------------------------------------------------------------------------

TEST_F(RecordEditorsTest, CeremonyGodparentsAndCheckedDate)
{
    TDaneOsoby* self = osoba(1);
    osoba(2);
    CeremoniaChrztu c;
    c.IdOsoby = self->Id;
    c.Miejsce = QStringLiteral("Kraków");
    EXPECT_TRUE(CeremonyEditor::MoznaWybrac(c, true));
    // Person 1 is the one being christened and cannot be their own godparent. The third argument,
    // true, selects the godmother.
    EXPECT_FALSE(CeremonyEditor::UstawChrzestnego(baza, c, true, 1));
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(281));
    EXPECT_TRUE(CeremonyEditor::UstawChrzestnego(baza, c, true, 2));
    EXPECT_EQ(c.IdMatkaCh, 2);
    EXPECT_TRUE(CeremonyEditor::MoznaUsunac(c, true));
    // A filled place must be cleared before another person can be chosen.
    EXPECT_FALSE(CeremonyEditor::MoznaWybrac(c, true));

    MessageScript::push(Button::No);
    EXPECT_FALSE(CeremonyEditor::UsunChrzestnego(c, true));
    EXPECT_EQ(c.IdMatkaCh, 2);
    MessageScript::push(Button::Yes);
    EXPECT_TRUE(CeremonyEditor::UsunChrzestnego(c, true));
    // -1 means that no person is linked. The name is cleared together with the id.
    EXPECT_EQ(c.IdMatkaCh, -1);
    EXPECT_TRUE(c.MatkaCh.isEmpty());

    // A text that is not a date is refused and nothing is taken.
    c.Data.Parse(QStringLiteral("1900"));
    const CeremoniaChrztu przed = c;
    EXPECT_FALSE(CeremonyEditor::Zapisz(baza, c, "chrzest", "abc", "Kraków", "", "Jan"));
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(1));
    EXPECT_EQ(c.Data, przed.Data);
    EXPECT_EQ(c.OjciecCh, przed.OjciecCh);
    // Cleared first, so the check below shows that saving another place, Wola instead of Kraków,
    // marks the places as out of date.
    baza.MiejscaNieaktualne = false;
    // An empty date text is valid and clears the stored 1900, unlike abc, which was refused.
    EXPECT_TRUE(CeremonyEditor::Zapisz(baza, c, "chrzest", "", "Wola", "", "Jan"));
    EXPECT_TRUE(c.Data.IsEmpty());
    EXPECT_EQ(c.OjciecCh, QStringLiteral("Jan"));
    EXPECT_TRUE(baza.MiejscaNieaktualne);
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}
