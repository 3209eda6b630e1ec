// The data-file finder's window: what a search lists and says, stopping and
// searching anew, deleting a file and choosing one to open.

#include <gtest/gtest.h>

#include "commands/ui/TFormSzukajPlikow.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "shell/ui/TFormSlownikDrzew.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

using orma::Button;
using orma::MessageScript;

namespace {

// Tries the finder window on a temporary folder: files are laid out with plik, searched for with
// szukaj and read back from the table with komorka. A search has ended, by itself or by a stop,
// when SzukajClick returns, so its rows can be checked at once. Each test gets a new fixture, and
// with it an empty folder and a fresh window; messages are answered by the script.
class DataFileFinderWindow : public ::testing::Test
{
protected:
    orma::MessageScriptScope script;
    QTemporaryDir dir;
    // Declared after the script scope and the folder, so it is destroyed before both of them.
    TFormSzukajPlikow okno;
    void plik(const QString& nazwa, int bajty = 1)
    {
        // QFile creates no folders, so those in a name like "sub/B.KV8" are made first.
        QDir().mkpath(QFileInfo(dir.filePath(nazwa)).absolutePath());
        QFile f(dir.filePath(nazwa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bajty, 'x'));
    }
    QString komorka(int row, int column) const
    {
        return okno.Model()->data(okno.Model()->index(row, column), Qt::DisplayRole).toString();
    }
    void szukaj()
    {
        okno.AdvDirectoryEdit1->setText(dir.path());
        okno.SzukajClick();
    }
};

} // namespace

TEST_F(DataFileFinderWindow, ListsDataFilesWithSizesAndCountsThem)
{
    plik(QStringLiteral("a.kv"), 1025);
    plik(QStringLiteral("a.kv.bak"));
    plik(QStringLiteral("sub/B.KV8"));
    szukaj();
    // "a.kv.bak" is left out because of its ending, while "B.KV8" counts in spite of its capitals
    // and digit.
    ASSERT_EQ(okno.Model()->rowCount(), 2);
    EXPECT_EQ(komorka(0, 0), dir.filePath(QStringLiteral("a.kv")));
    // Sizes are rounded up to whole kilobytes: 1025 bytes is one over 1024, so it shows as 2 K.
    EXPECT_EQ(komorka(0, 1), QStringLiteral("2 K"));
    EXPECT_EQ(komorka(1, 0), dir.filePath(QStringLiteral("sub/B.KV8")));
    EXPECT_EQ(okno.LabelDir->text(), QStringLiteral("Liczba plików: 2"));
    EXPECT_TRUE(okno.ButtonSzukaj->isEnabled());
    EXPECT_FALSE(okno.ButtonStop->isEnabled());
    EXPECT_FALSE(okno.ButtonOtworz->isEnabled());

    // Sorting by size puts the small file first; again, last.
    okno.ListView1ColumnClick(1);
    EXPECT_EQ(komorka(0, 0), dir.filePath(QStringLiteral("sub/B.KV8")));
    okno.ListView1ColumnClick(1);
    EXPECT_EQ(komorka(0, 0), dir.filePath(QStringLiteral("a.kv")));
}

TEST_F(DataFileFinderWindow, AnEmptyOrMissingFolderIsSaid)
{
    szukaj();
    EXPECT_EQ(okno.Model()->rowCount(), 0);
    EXPECT_EQ(okno.LabelDir->text(), QStringLiteral("Liczba plików: 0"));

    okno.AdvDirectoryEdit1->clear();
    okno.SzukajClick();
    okno.AdvDirectoryEdit1->setText(dir.filePath(QStringLiteral("nie-ma")));
    okno.SzukajClick();
    // Exactly two messages: 27 for no folder given, 28 for one that does not exist. The search of
    // the empty folder gave none.
    EXPECT_EQ(MessageScript::texts(), (QStringList{GetTekst(27), GetTekst(28)}));
}

TEST_F(DataFileFinderWindow, StopEndsTheSearchAndSzukajSearchesAnew)
{
    for (int i = 0; i < 20; ++i)
        plik(QStringLiteral("d%1/p%1.kv").arg(i));
    // "Stop" pressed as soon as the window lets events through.
    QTimer::singleShot(0, okno.ButtonStop, &QPushButton::click);
    szukaj();
    // The queued click can run only if the search processes events; without that all 20 files
    // would be listed.
    EXPECT_LT(okno.Model()->rowCount(), 20);
    szukaj();
    // The new search starts from an empty table and a cleared stop, so the earlier rows are not
    // added to the 20.
    EXPECT_EQ(okno.Model()->rowCount(), 20);
}

TEST_F(DataFileFinderWindow, DeleteAsksAndOpenChoosesTheSelectedFile)
{
    plik(QStringLiteral("a.kv"));
    plik(QStringLiteral("b.kv"));
    szukaj();
    okno.ListView1->selectRow(0);
    EXPECT_TRUE(okno.ButtonUsun->isEnabled());
    // Kept now, because the row is gone after the deletion.
    const QString pierwszy = komorka(0, 0);

    MessageScript::push(Button::No);
    okno.UsunClick();
    EXPECT_TRUE(QFile::exists(pierwszy));
    MessageScript::push(Button::Yes);
    okno.UsunClick();
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(62) + QDir::toNativeSeparators(pierwszy));
    EXPECT_FALSE(QFile::exists(pierwszy));
    ASSERT_EQ(okno.Model()->rowCount(), 1);

    // "Folder" hands the file's folder, never the file, to the system.
    QList<QUrl> otwarte;
    // Replaces the call to the system, so that no file manager opens during the test.
    okno.openExternal = [&](const QUrl& adres) { otwarte << adres; };
    okno.ListView1->selectRow(0);
    okno.FolderClick();
    // The function refers to a local list, so it is taken out of the window before that list goes
    // away.
    okno.openExternal = {};
    EXPECT_EQ(otwarte, QList<QUrl>{QUrl::fromLocalFile(dir.path())});

    okno.OtworzClick();
    // The caller learns of the choice in two parts: the dialog's result says "open", and
    // WybranyPlik gives the full path.
    EXPECT_EQ(okno.result(), TFormSzukajPlikow::WynikOtworz);
    EXPECT_EQ(okno.WybranyPlik(), komorka(0, 0));
}
