/*
 * Drives the GEDCOM import window through its public controls and click handlers, then checks the
 * database, the files on disk and the messages shown. The fixture gives each test its own folder,
 * database and window, so the counts start from one known person. A whole import runs inside the
 * BitBtn1Click call, so a test queues its answers in MessageScript before that call and reads the
 * recorded texts after it. Tests that run the window several times in a loop set its options again
 * in each round.
 */
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "TestSupport.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "gedcom/ui/TFormGedcomImport.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"

using orma::MessageAnswer;
using orma::MessageKind;
using orma::MessageScript;

namespace {

// Reads the literal as UTF-8, which the Polish letters need. This function is not the u"" prefix:
// u("x") gives a QString, while u"/" further down is a char16_t literal.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A failed ASSERT here leaves this helper alone; the calling test goes on and records the failure.
// The file is closed when f goes out of scope, so the bytes are on disk when the function returns.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The import window on a database of its own with one person already in it,
// and a folder laid out as a GEDCOM file with its pictures:
//   <tmp>/ged/rodzina.ged       (the small family fixture)
//   <tmp>/ged/photos/jan.jpg    (named by a relative FILE line)
//   <tmp>/outside.jpg           (named as "../outside.jpg": outside the GEDCOM folder)
//   <tmp>/media/                (the multimedia folder)
//   <tmp>/praca/                (the program's work folder)
class ImportWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        auto* o = new TDaneOsoby;
        o->Id = baza.NextId();
        o->ImiePierwsze = u("Stara");
        o->Nazwisko = u("Kowalski");
        o->Rodowe = u("Kowalski");
        o->Plec = 0;
        baza.AddOsoba(o);
        // Cleared after the person is added, so that the setup itself does not count as an unsaved
        // change.
        baza.SetModified(false);

        ged = m_dir.filePath(u("ged/rodzina.ged"));
        QDir().mkpath(QFileInfo(ged).absolutePath());
        // QFile::copy neither makes folders nor overwrites, hence the mkpath before it. The copy
        // is needed because the pictures are found relative to the GEDCOM file and must be laid
        // out around it.
        ASSERT_TRUE(QFile::copy(orma::test::testDataPath(u("gedcom/window_family.ged")), ged));
        writeFile(m_dir.filePath(u("ged/photos/jan.jpg")), "jan");
        writeFile(m_dir.filePath(u("outside.jpg")), "outside");
        // The closing slash matters: inMedia() appends a bare file name to this string, and the
        // import test uses it as a path prefix. The folder itself is not made here.
        media = m_dir.filePath(u("media/"));

        okno.Baza = &baza;
        okno.WorkFolder = [this] { return m_dir.filePath(u("praca/")); };
        // Set before show(), because the reset is done when the window is activated.
        okno.ResetOnActivate = true;
        okno.show();
    }

    int countOsoby() const { return baza.GetOsobaCount(false); }
    bool inMedia(const char* name) const { return QFileInfo::exists(media + u(name)); }

    // The order of the members is the order of their lifetimes. The window is destroyed first,
    // while the database it points to, the folder its WorkFolder callback uses and the message
    // script still exist.
    orma::MessageScriptScope script;
    QTemporaryDir m_dir;
    KVBaza baza;
    TFormGedcomImport okno;
    QString ged;
    QString media;
};

} // namespace

TEST_F(ImportWindowTest, ControlsFollowTheirCheckBoxes)
{
    EXPECT_FALSE(okno.CheckBoxUsun->isChecked());
    // The import test below never sets this box, so it runs with the default checked here.
    EXPECT_TRUE(okno.CheckBoxChangeNameForWomen->isChecked());
    EXPECT_TRUE(okno.PanelPostep->isHidden());
    struct Case
    {
        bool oznacz;
        bool multimedia;
    };
    // All four combinations are tried, which shows that each control follows its own box and not
    // the other one.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        okno.CheckBoxOznacz->setChecked(c.oznacz);
        okno.CheckBoxImportujPlikiMultimedialne->setChecked(c.multimedia);
        // setChecked() emits no clicked signal, so the click handler is called by hand once both
        // boxes have their new state.
        okno.CheckBoxOznaczClick();
        // isHidden() asks about the panel's own state; isVisible() would also depend on its
        // parents being shown.
        EXPECT_EQ(!okno.PanelOznaczenieKolor->isHidden(), c.oznacz);
        EXPECT_EQ(okno.PicturePath->isEnabled(), c.multimedia);
    }

    // The colour dialog answers blue; cancelling it keeps the colour.
    EXPECT_EQ(okno.KolorOznaczenia(), QColor(Qt::red));
    // The callback receives the dialog that the click opens. The cast to a reference throws if
    // that is some other dialog, so a wrong window cannot pass unnoticed.
    MessageScript::push(MessageAnswer{orma::Button::Ok, std::nullopt, [](QDialog& d) {
                                          auto& dialog = dynamic_cast<QColorDialog&>(d);
                                          dialog.setCurrentColor(Qt::blue);
                                          dialog.accept();
                                      }});
    okno.PanelOznaczenieKolorClick();
    EXPECT_EQ(okno.KolorOznaczenia(), QColor(Qt::blue));
    MessageScript::push(orma::Button::Cancel);
    okno.PanelOznaczenieKolorClick();
    EXPECT_EQ(okno.KolorOznaczenia(), QColor(Qt::blue));
    // Red sits in the lowest byte: pure red gives 255, where the usual RRGGBB order would give
    // 16711680.
    EXPECT_EQ(TFormGedcomImport::ColorValue(Qt::red), 255);
    EXPECT_TRUE(MessageScript::failures().isEmpty());
}

TEST_F(ImportWindowTest, ActivationTakesTheMultimediaFolderSetting)
{
    const QString previous = UstawieniaGlobalne::PictureFolder;
    UstawieniaGlobalne::PictureFolder = media;
    okno.hide();
    okno.ResetOnActivate = true;
    // Set to true on purpose, so that the check below proves the reset and does not just find the
    // initial value.
    okno.Zaimportowano = true;
    okno.show();
    EXPECT_FALSE(okno.Zaimportowano);
    EXPECT_EQ(okno.PicturePath->text(), media);
    EXPECT_FALSE(okno.PicturePath->isReadOnly());
    // The setting is global and would leak into other tests. The checks above are EXPECTs, so this
    // line is reached even when one of them fails.
    UstawieniaGlobalne::PictureFolder = previous;
}

TEST_F(ImportWindowTest, EmptyFileAsksForOneAndStays)
{
    okno.AdvFileNameEditProgram->clear();
    okno.BitBtn1Click();
    // The whole list is compared, so an additional message would fail the test too.
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekst(42)});
    EXPECT_FALSE(okno.Zaimportowano);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(countOsoby(), 1);
    EXPECT_FALSE(okno.Busy());
}

TEST_F(ImportWindowTest, ImportMarksCopiesAndAsksAboutFilesOutsideTheFolder)
{
    // Files inside the GEDCOM folder are copied without a question; the one
    // outside it only after TAK.
    const int pierwszeImportowane = baza.ID + 1;
    // Both rounds work on the same database, so it grows from 1 person to 4 and then to 7.
    for (const bool tak : {false, true}) {
        SCOPED_TRACE(tak ? "TAK" : "NIE");
        MessageScript::reset();
        // Without this the jan.jpg copied in the first round would satisfy the check in the
        // second.
        QDir(media).removeRecursively();
        // A successful run closes the window, so the second round has to open it again.
        okno.show();
        okno.AdvFileNameEditProgram->setText(ged);
        okno.CheckBoxOznacz->setChecked(true);
        okno.SetKolorOznaczenia(Qt::green);
        okno.CheckBoxImportujPlikiMultimedialne->setChecked(true);
        okno.PicturePath->setText(media);
        const int przed = countOsoby();
        // Taken anew in each round, unlike pierwszeImportowane, which keeps the boundary from
        // before the first round.
        const int pierwszeNoweId = baza.ID + 1;
        MessageScript::push(tak ? orma::Button::Yes : orma::Button::No);

        okno.BitBtn1Click();

        EXPECT_TRUE(okno.Zaimportowano);
        EXPECT_FALSE(okno.isVisible()); // closed after a successful run
        EXPECT_EQ(okno.result(), QDialog::Accepted);
        EXPECT_EQ(countOsoby(), przed + 3);
        EXPECT_TRUE(inMedia("jan.jpg"));
        EXPECT_EQ(inMedia("outside.jpg"), tak);
        EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join(u("\n")).toStdString();
        ASSERT_FALSE(MessageScript::texts().isEmpty());
        // Every value was taken: the message as ever, and no list.
        EXPECT_EQ(MessageScript::texts().last(), GetTekst(43));
        EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(u("ged/rodzina_pominiete.txt"))));
        EXPECT_TRUE(okno.PanelPostep->isHidden());

        for (int i = 0; i < baza.GetOsobaCount(false); ++i) {
            const TDaneOsoby* o = baza.GetOsobaItem(i, false);
            // The boundary predates both rounds, so the second one also checks that the persons of
            // the first are still marked. The person from SetUp lies below it and must keep 0.
            EXPECT_EQ(o->SelectColor, o->Id >= pierwszeImportowane ? TFormGedcomImport::ColorValue(Qt::green) : 0);
        }
        for (int i = 0; i < baza.GetZdjecieCount(false); ++i) {
            const TZdjecie* z = baza.GetZdjecieItem(i, false);
            // The first round's outside picture rightly keeps a path outside the media folder.
            // Checked again in the TAK round, where such a path is wrong, it would fail.
            if (z->ID < pierwszeNoweId)
                continue;
            const bool outside = z->Plik.contains(u("outside"));
            // A picture from inside the GEDCOM folder must point into media in both rounds, the
            // outside one only after TAK. With NIE, outside is true and tak false, so a path
            // outside media is expected.
            EXPECT_EQ(z->Plik.startsWith(media), !outside || tak) << z->Plik.toStdString();
        }
    }
    // The woman who was in the database before keeps her surname.
    EXPECT_EQ(baza.GetOsobaItem(0, false)->ImiePierwsze, u("Stara"));
    EXPECT_EQ(baza.GetOsobaItem(0, false)->Nazwisko, u("Kowalski"));
}

TEST_F(ImportWindowTest, StopBeforeTheFirstFileLeavesThePaths)
{
    okno.AdvFileNameEditProgram->setText(ged);
    okno.CheckBoxImportujPlikiMultimedialne->setChecked(true);
    okno.PicturePath->setText(media);
    // "Przerwij" is pressed as soon as the run lets the window take input.
    QTimer::singleShot(0, &okno, [this] { okno.Button1Click(); });
    // The timer had to be set before this call, which returns only after the run has ended.
    // Stopping ends the copying of files, but the persons already read still count as imported.
    okno.BitBtn1Click();
    EXPECT_TRUE(okno.Zaimportowano);
    EXPECT_FALSE(inMedia("jan.jpg"));
    const QStringList texts = MessageScript::texts();
    // Fatal, because the next check indexes from the end and would go below zero with a shorter
    // list.
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts[texts.size() - 2], GetTekst(1960));
    EXPECT_EQ(texts.last(), GetTekst(43));
    // The request must not outlive the run, or the next import would start out stopped.
    EXPECT_FALSE(okno.StopRequested());
}

TEST_F(ImportWindowTest, EmptyingFirstHappensOnlyAfterAReadFileAndTak)
{
    struct Case
    {
        const char* name;
        QString file;
        std::optional<orma::Button> answer; // the TAK/NIE question, when it comes
        bool imported;
        int persons;
        const char* message = nullptr; // how the message ends
    };
    // The order matters, since the cases share one database. The first three must leave it
    // untouched, and the one that empties it comes last. It ends with 3 persons and not 4, because
    // the earlier one is removed.
    const Case cases[] = {
        {"damaged file", orma::test::testDataPath(u("gedcom/truncated.ged")), std::nullopt, false, 1,
         "Error GEDCOM! Ewa /Ucięta/ line: 5"},
        {"missing file", m_dir.filePath(u("none.ged")), std::nullopt, false, 1},
        {"not confirmed", ged, orma::Button::No, false, 1},
        {"confirmed", ged, orma::Button::Yes, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageScript::reset();
        okno.show();
        okno.AdvFileNameEditProgram->setText(c.file);
        okno.CheckBoxUsun->setChecked(true);
        // With pictures on, outside.jpg would bring a question of its own and take the answer
        // meant for the emptying.
        okno.CheckBoxImportujPlikiMultimedialne->setChecked(false);
        if (c.answer)
            MessageScript::push(*c.answer);
        okno.BitBtn1Click();
        EXPECT_EQ(okno.Zaimportowano, c.imported);
        EXPECT_EQ(okno.isVisible(), !c.imported);
        EXPECT_EQ(countOsoby(), c.persons);
        if (!c.imported) {
            // The count alone could not tell the old person from a single imported one.
            EXPECT_EQ(baza.GetOsobaItem(0, false)->ImiePierwsze, u("Stara"));
        }
        // Nothing left over means that the queued answer was used, so the question really was
        // asked.
        EXPECT_EQ(MessageScript::pending(), 0);
        EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join(u("\n")).toStdString();
        if (!c.answer) {
            // a file that cannot be read is reported, and nothing is asked
            ASSERT_EQ(MessageScript::records().size(), 1);
            EXPECT_EQ(MessageScript::records()[0].kind, MessageKind::Error);
            EXPECT_TRUE(MessageScript::records()[0].text.contains(c.file));
        }
        if (c.message) {
            // Only the ending is compared. value(0) gives an empty string when there is no
            // message, so the check fails instead of reading out of range.
            EXPECT_TRUE(MessageScript::texts().value(0).endsWith(u(c.message)))
                << MessageScript::texts().value(0).toStdString();
        }
    }
}

TEST_F(ImportWindowTest, KennedyWithItsPhotos)
{
    // A copy of the file with its folders: the import writes beside it.
    const QDir shared(orma::test::sharedDataPath(u("gedcom/kennedy")));
    const QString kennedy = m_dir.filePath(u("kennedy/"));
    for (const QString& folder : {u("photos"), u("documents")})
        for (const QString& f : QDir(shared.filePath(folder)).entryList(QDir::Files)) {
            // Needed before each copy, as QFile::copy does not create folders; repeating it for an
            // existing folder does no harm.
            QDir().mkpath(kennedy + folder);
            ASSERT_TRUE(QFile::copy(shared.filePath(folder + u"/" + f), kennedy + folder + u"/" + f));
        }
    ASSERT_TRUE(QFile::copy(shared.filePath(u("kennedy.ged")), kennedy + u("kennedy.ged")));
    okno.AdvFileNameEditProgram->setText(kennedy + u("kennedy.ged"));
    okno.CheckBoxImportujPlikiMultimedialne->setChecked(true);
    okno.PicturePath->setText(media);
    // No answer is queued: the pictures lie below the GEDCOM file's own folder, so the import has
    // nothing to ask.
    okno.BitBtn1Click();
    EXPECT_TRUE(okno.Zaimportowano);
    // The person from SetUp stays, because emptying is not ticked here: 1 + 208 = 209.
    EXPECT_EQ(countOsoby(), 1 + 208);
    EXPECT_EQ(baza.GetZwiazekCount(false), 75);
    for (const char* photo : {"joseph_patrick_kennedy.jpg", "rose-kennedy.jpg", "jacqueline-bouvier.jpg"})
        EXPECT_TRUE(inMedia(photo)) << photo;
    EXPECT_TRUE(MessageScript::failures().isEmpty()) << MessageScript::failures().join(u("\n")).toStdString();
    // The closing message counts the values that were not taken and says
    // where their list is: in the work folder, never beside the file.
    const QString list = m_dir.filePath(u("praca/Gedcom/kennedy_pominiete.txt"));
    // Compared in full, so the count and the path are checked along with the wording. The list
    // takes its name from the imported file: kennedy.ged gives kennedy_pominiete.txt.
    EXPECT_EQ(MessageScript::texts().last(),
              GetTekst(43) +
                  u("\n\nWartości pominięte przy imporcie: 252\nLista pominiętych wartości (numer "
                    "wiersza, znacznik, wartość) została zapisana w pliku: ") +
                  list);
    EXPECT_TRUE(QFileInfo(list).isFile());
    EXPECT_FALSE(QFileInfo::exists(kennedy + u("kennedy_pominiete.txt")));
}
