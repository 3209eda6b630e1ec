// The monograph commands: previewing and editing a row's file, the record a
// monograph is about, the popup's "Dodaj" and "Usuń", the tab's delete and
// the tidying of the monographs folder.

#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "commands/CommandHost.h"
#include "commands/MonographCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/MonografieRegistry.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TMiejsce.h"
#include "model/TZdarzenie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using orma::Button;
using orma::MessageScript;
using namespace orma::commands;
using namespace orma::test;

namespace {

// One request to open the description window, kept as it arrived so that mode, title, file and
// kind can be checked together.
struct Otwarcie
{
    int tryb;
    QString tytul, plik;
    int rodzaj;
};

// Logs which window a command opened and for which id. Selected and remembered rows are separate
// tables here, so a test can fill just the one that a command is meant to read.
struct Host : CommandHost
{
    QString folder;
    QHash<int, QList<int>> zaznaczone;
    QHash<int, int> zapamietane;
    bool przegladarka = false;
    QList<Otwarcie> otwarte;
    QList<int> osoby, zwiazki, widoki, miejsca;
    QList<int> zdarzeniaPo; // the events window's list when it changed it
    QList<std::pair<int, int>> odswiezone;
    bool Przegladarka() const override { return przegladarka; }
    QList<int> ZaznaczoneId(int lista) const override { return zaznaczone.value(lista); }
    // A list without an entry answers -1, which stands for no remembered row.
    int ZapamietaneId(int lista) const override { return zapamietane.value(lista, -1); }
    void OdswiezListe(int lista, int id, bool) override { odswiezone.append({lista, id}); }
    QString FolderMonografii() const override { return folder; }
    void OtworzOpisMonografii(int tryb, const QString&, const QString& tytul, const QString& plik, int rodzaj) override
    {
        otwarte.append({tryb, tytul, plik, rodzaj});
    }
    bool EdytujOsobe(int id, bool, bool) override
    {
        osoby << id;
        return false;
    }
    bool EdytujZwiazek(int id, int) override
    {
        zwiazki << id;
        return false;
    }
    void PokazWidokMonografii(int id) override { widoki << id; }
    bool EdytujMiejsceMonografii(int id) override
    {
        miejsca << id;
        return true;
    }
    bool EdytujZdarzeniaHistorii(QList<int>& ids, int) override
    {
        // An empty zdarzeniaPo means that the window changed nothing, so this fake can't play a
        // window that emptied the list.
        if (zdarzeniaPo.isEmpty())
            return false;
        ids = zdarzeniaPo;
        return true;
    }
    // Sets the selection and the remembered row together, as a click on a row of list 9, the
    // monographs, would.
    void wybierzMonografie(int id)
    {
        zaznaczone[9] = {id};
        zapamietane[9] = id;
    }
};

class MonographCommands : public ::testing::Test
{
protected:
    orma::MessageScriptScope script;
    QTemporaryDir dir;
    KVBaza b;
    Host host;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash is required, because file names are appended to the folder directly.
        host.folder = dir.path() + QLatin1Char('/');
        Osoba(b, 1, "Nowak", "Jan", 1);
        Osoba(b, 2, "Kowalska", "Anna", 0);
        Zwiazek(b, 3, 1, 2);
        auto* m = new TMiejsce;
        m->ID = 5;
        m->Nazwa = QStringLiteral("Kraków");
        b.Miejsca.Append(m);
        auto* z = new TZdarzenie;
        z->ID = 6;
        z->Nazwa = QStringLiteral("Przeprowadzka");
        b.AddZdarzenie(z);
        b.Historia = {6};
        // The arguments after the data are the record's id and then its kind: person 1 is kind 1,
        // union 3 kind 2, place 5 kind 5 and event 6 kind 4.
        AddMonografia(b, 1, 1, 0);
        AddMonografia(b, 3, 2, 0);
        AddMonografia(b, 5, 5, 0);
        AddMonografia(b, 6, 4, 0);
        // Only monographs 1 and 3 get a file. 5 and 6 are registered without one, which the test
        // for a missing file relies on.
        for (int id : {1, 3})
            plik(QString::number(id) + QStringLiteral(".rvf"));
        // Comes last, so that building the records above can't pass for a change made by a
        // command.
        b.SetModified(false);
    }
    void plik(const QString& nazwa)
    {
        QFile f(host.folder + nazwa);
        // A failed ASSERT leaves only this helper, not the calling test, but the test is still
        // marked as failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    }
    bool jest(const QString& nazwa) const { return QFile::exists(host.folder + nazwa); }
};

} // namespace

TEST_F(MonographCommands, ADoubleClickPreviewsAndEditEdits)
{
    host.wybierzMonografie(3);
    ASSERT_TRUE(ListViewMonografieDblClick(b, host, true));
    ASSERT_EQ(host.otwarte.size(), 1);
    // Mode 100 is the read-only preview and 5 is editing. A preview passes -1 as the kind, while
    // editing passes the record's real kind, 2 for this union.
    EXPECT_EQ(host.otwarte[0].tryb, 100);
    EXPECT_EQ(host.otwarte[0].plik, QStringLiteral("3.rvf"));
    EXPECT_EQ(host.otwarte[0].rodzaj, -1);
    // Here the kind comes before the id, the other way round from AddMonografia: kind 2, record 3.
    EXPECT_EQ(host.otwarte[0].tytul, TytulMonografii(b, 2, 3));

    ASSERT_TRUE(ListViewMonografieDblClick(b, host, false));
    ASSERT_EQ(host.otwarte.size(), 2);
    EXPECT_EQ(host.otwarte[1].tryb, 5);
    EXPECT_EQ(host.otwarte[1].rodzaj, 2);
    // The row's private mark is written again from the registry.
    EXPECT_EQ(host.odswiezone.last(), std::make_pair(9, 3));

    // The viewer edition previews whatever the button.
    host.przegladarka = true;
    ASSERT_TRUE(ListViewMonografieDblClick(b, host, false));
    EXPECT_EQ(host.otwarte[2].tryb, 100);
}

TEST_F(MonographCommands, AMissingFileIsReportedOrOfferedForCreation)
{
    host.wybierzMonografie(5); // no file
    EXPECT_FALSE(ListViewMonografieDblClick(b, host, true));
    // Preview only reports the missing file. The offer to create one belongs to editing, as the
    // two answers below show.
    EXPECT_EQ(MessageScript::texts(), QStringList{QStringLiteral("Brak pliku z monografią!")});

    MessageScript::push(Button::No);
    EXPECT_FALSE(ListViewMonografieDblClick(b, host, false));
    MessageScript::push(Button::Yes);
    EXPECT_TRUE(ListViewMonografieDblClick(b, host, false));
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(1660));
    // One opening after two attempts: the refusal opened nothing, and the consent opened the
    // editor for a file that doesn't exist yet.
    ASSERT_EQ(host.otwarte.size(), 1);
    EXPECT_EQ(host.otwarte[0].tryb, 5);
    EXPECT_EQ(host.otwarte[0].tytul, QStringLiteral("Kraków"));

    // No row, or no data file: nothing.
    host.zaznaczone.clear();
    EXPECT_FALSE(ListViewMonografieDblClick(b, host, true));
    host.wybierzMonografie(3);
    // An empty folder stands for data that hasn't been saved to a file. The row is selected again
    // first, so that the folder alone is the reason for refusing.
    host.folder.clear();
    EXPECT_FALSE(ListViewMonografieDblClick(b, host, true));
}

TEST_F(MonographCommands, ShowDataOpensTheRecordOfEachKind)
{
    const struct
    {
        int id;
        // A pointer to a member of Host picks the log in which the id must turn up, so one loop
        // covers three kinds of window.
        QList<int> Host::*okna;
    } przypadki[] = {{1, &Host::osoby}, {3, &Host::zwiazki}, {5, &Host::miejsca}};
    for (const auto& p : przypadki) {
        host.wybierzMonografie(p.id);
        BitBtnMonografiaClick(b, host);
        // The whole list is compared, so opening the same window twice for one record would fail
        // as well.
        EXPECT_EQ(host.*p.okna, QList<int>{p.id}) << p.id;
    }
    // A family-history event: the events window's changed list becomes the
    // history and marks the file.
    host.wybierzMonografie(6);
    BitBtnMonografiaClick(b, host);
    EXPECT_EQ(b.Historia, QList<int>{6});
    EXPECT_FALSE(b.IsModified()); // the window changed nothing
    // A non-empty list makes the fake window report a change. Event 7 has no record in this data,
    // as only the list of ids is being compared.
    host.zdarzeniaPo = {6, 7};
    BitBtnMonografiaClick(b, host);
    EXPECT_EQ(b.Historia, (QList<int>{6, 7}));
    EXPECT_TRUE(b.IsModified());
}

TEST_F(MonographCommands, ThePopupAddsForTheListsRecordWithItsTitle)
{
    // Only the remembered row is set, with no selection: the popup works on the record remembered
    // for its list.
    host.zapamietane[ListaRodzaj::Zwiazki] = 3;
    ASSERT_TRUE(MonografiaDodajClick(b, host, ListaRodzaj::Zwiazki));
    ASSERT_EQ(host.otwarte.size(), 1);
    EXPECT_EQ(host.otwarte[0].tryb, 5);
    EXPECT_EQ(host.otwarte[0].rodzaj, 2);
    EXPECT_EQ(host.otwarte[0].plik, QStringLiteral("3.rvf"));
    // The title of a union is built from both partners, so each surname has to appear in it.
    EXPECT_TRUE(host.otwarte[0].tytul.contains(QStringLiteral("Nowak")));
    EXPECT_TRUE(host.otwarte[0].tytul.contains(QStringLiteral("Kowalska")));

    host.zapamietane[ListaRodzaj::Miejsca] = 5;
    ASSERT_TRUE(MonografiaDodajClick(b, host, ListaRodzaj::Miejsca));
    EXPECT_EQ(host.otwarte[1].tytul, QStringLiteral("Kraków"));
    EXPECT_EQ(host.otwarte[1].rodzaj, 5);

    // A record that is gone, or a list without monographs: nothing.
    host.zapamietane[ListaRodzaj::Osoby] = 42;
    EXPECT_FALSE(MonografiaDodajClick(b, host, ListaRodzaj::Osoby));
    EXPECT_FALSE(MonografiaDodajClick(b, host, ListaRodzaj::Zrodla));
    EXPECT_EQ(host.otwarte.size(), 2);
}

TEST_F(MonographCommands, PopupDeleteAsksAndTheTidyThenDeletesTheFile)
{
    // Two files that the tidy must leave alone: one has the right extension but no record number
    // for a name, the other a different extension.
    plik(QStringLiteral("abc.rvf"));
    plik(QStringLiteral("notatki.txt"));
    host.zapamietane[ListaRodzaj::Osoby] = 1;

    MessageScript::push(Button::No);
    EXPECT_FALSE(MonografiaUsunClick(b, host, ListaRodzaj::Osoby));
    EXPECT_TRUE(HasMonografia(b, 1));
    EXPECT_FALSE(b.IsModified());

    MessageScript::push(Button::Yes);
    EXPECT_TRUE(MonografiaUsunClick(b, host, ListaRodzaj::Osoby));
    EXPECT_EQ(MessageScript::texts(), (QStringList{GetTekst(54), GetTekst(54)}));
    EXPECT_FALSE(HasMonografia(b, 1));
    EXPECT_TRUE(b.IsModified());
    // Deleting the entry leaves the file on disk. That turns 1.rvf into a leftover, which the tidy
    // below is then expected to find.
    EXPECT_TRUE(jest(QStringLiteral("1.rvf")));

    // The tidy asks with the number of files, NIE keeps them.
    MessageScript::reset();
    MessageScript::push(Button::No);
    // The result tells three outcomes apart: -1 for a refusal, 0 for nothing to do, and otherwise
    // the number of files deleted.
    EXPECT_EQ(Usu2Click(b, host), -1);
    EXPECT_TRUE(jest(QStringLiteral("1.rvf")));
    ASSERT_EQ(MessageScript::records().size(), 1);
    EXPECT_EQ(MessageScript::records()[0].kind, orma::MessageKind::TakNie);
    // Just 1.rvf is counted: 3.rvf still has its entry, and the other two files aren't named after
    // a record.
    EXPECT_TRUE(MessageScript::texts()[0].endsWith(QStringLiteral(" (1)")));

    MessageScript::reset();
    MessageScript::push(Button::Yes);
    EXPECT_EQ(Usu2Click(b, host), 1);
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Usunięto zbędne pliki monografii: 1"));
    EXPECT_FALSE(jest(QStringLiteral("1.rvf")));
    for (const char* zostaje : {"3.rvf", "abc.rvf", "notatki.txt"})
        EXPECT_TRUE(jest(QString::fromUtf8(zostaje))) << zostaje;

    // Nothing left to tidy: said without a question.
    MessageScript::reset();
    EXPECT_EQ(Usu2Click(b, host), 0);
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(910)});
}

TEST_F(MonographCommands, TheTabsDeleteUnregistersTheSelectedRowsOnly)
{
    // Monograph 5 is left out of the selection, so its entry shows whether the command went beyond
    // the selected rows.
    host.zaznaczone[9] = {1, 3};
    MessageScript::push(Button::Yes);
    const DeleteResult r = BitBtnUsunMonografieClick(b, host);
    // One question covers all selected rows and ends with their number, 2.
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(55) + QStringLiteral(" (2)")});
    EXPECT_EQ(r.deleted, 2);
    EXPECT_FALSE(HasMonografia(b, 1));
    EXPECT_FALSE(HasMonografia(b, 3));
    EXPECT_TRUE(HasMonografia(b, 5));
    // The records and the files stay.
    EXPECT_NE(b.FindOsoba(1), nullptr);
    EXPECT_NE(b.FindZwiazek(3), nullptr);
    EXPECT_TRUE(jest(QStringLiteral("1.rvf")));
    EXPECT_TRUE(jest(QStringLiteral("3.rvf")));
    EXPECT_EQ(host.odswiezone.last().first, 9);
}

TEST_F(MonographCommands, TheViewerEditionChangesNothing)
{
    // A numbered file without an entry is just what the tidy would normally delete, so its
    // survival shows that the edition holds the command back.
    plik(QStringLiteral("77.rvf"));
    host.przegladarka = true;
    host.wybierzMonografie(1);
    host.zapamietane[ListaRodzaj::Osoby] = 1;
    EXPECT_FALSE(MonografiaUsunClick(b, host, ListaRodzaj::Osoby));
    // The asked field tells a command that stopped before its question from one that was answered
    // with no.
    EXPECT_FALSE(BitBtnUsunMonografieClick(b, host).asked);
    // The viewer edition reports 0, as when there is nothing to tidy, and not the -1 of a refusal,
    // since no question was put.
    EXPECT_EQ(Usu2Click(b, host), 0);
    EXPECT_TRUE(MessageScript::texts().isEmpty());
    EXPECT_TRUE(HasMonografia(b, 1));
    EXPECT_TRUE(jest(QStringLiteral("77.rvf")));
    // The popup's item shows the monograph read-only.
    ASSERT_TRUE(MonografiaDodajClick(b, host, ListaRodzaj::Osoby));
    EXPECT_EQ(host.otwarte.last().tryb, 100);
}
