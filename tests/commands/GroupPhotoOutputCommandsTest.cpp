// The group-photo tab's output buttons over a fake main window: which
// file each writes, what it asks and what it opens.

#include "../media/GroupPhotoFixture.h"

#include "commands/CommandHost.h"
#include "commands/GroupPhotoOutputCommands.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/TextHelpers.h"
#include "media/GroupPhotoOutput.h"
#include "model/ZG_Zdjecie.h"

#include <QProcess>

namespace {

// Runs the external qpdf tool and blocks for up to 60 seconds. The exit code means something only
// after a normal exit, so both are tested. Warnings also give a non-zero code and so count as a
// failure.
bool qpdfCheck(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Answers the two questions the output commands ask of the window: which photos are selected and
// where to save. An empty plikZapisu plays a cancelled save dialog.
class FakeHost : public CommandHost
{
public:
    QList<int> zaznaczone;
    QString plikZapisu;
    QStringList pytania;
    QList<int> ZaznaczoneId(int lista) const override
    {
        // Other lists come back empty, so a command that asked for the wrong list would find
        // nothing selected and fail its test.
        return lista == ListaRodzaj::ZdjeciaGrupowe ? zaznaczone : QList<int>();
    }
    QString WybierzPlikZapisu(const QString& plik, const QString& filtr) override
    {
        // Logs each question with the proposed path and the filter joined by a bar. The size of
        // this list tells how often a command asked.
        pytania << plik + QLatin1Char('|') + filtr;
        return plikZapisu;
    }
};

class GroupPhotoOutputCommandsTest : public orma::test::GroupPhotoFixture
{
protected:
    // Builds a photo that can be printed: the stored 600 x 400 matches the real picture, and the
    // one marker lies inside it. The id goes into the file name, so two photos don't share a
    // picture.
    ZG_Zdjecie* dodaj(int id, const QString& nazwa)
    {
        auto* z = new ZG_Zdjecie;
        z->ID = id;
        z->Nazwa = nazwa;
        z->Szerokosc = 600;
        z->Wysokosc = 400;
        z->Plik = picture(zewnatrz + QStringLiteral("p%1.jpg").arg(id), 600, 400);
        z->AddElement(ZG_Element::Make(QStringLiteral("Jan"), QString(), -1, 10, 10, 40, 40, 1, 2));
        baza.AddZdjecieGrupowe(z);
        return z;
    }
};

// ---- the tab's commands ----------------------------------------------------------------------

TEST_F(GroupPhotoOutputCommandsTest, TabButtonsWriteIntoTheGroupPhotoFolder)
{
    // The colon and the slash can't be used as they are in a file name, so the expected name goes
    // through TextToFileName like any other title.
    ZG_Zdjecie* z = dodaj(7, QStringLiteral("Ślub: 1920/05"));
    FakeHost host;
    const QString nazwa = TextToFileName(z->Nazwa);

    // Nothing selected: nothing happens.
    EXPECT_FALSE(orma::commands::BitBtnPDFA41Click(baza, host, 1));
    EXPECT_FALSE(orma::commands::BitBtnHTMLClick(baza, host, 1));

    host.zaznaczone = {z->ID};
    const struct
    {
        int tag;
        // Five tags give a PDF and tag 100 gives a JPEG. The PDF tags share one file name, so each
        // file is checked in its own pass, before the next tag writes there again.
        const char* ext;
    } cases[] = {{1, ".pdf"}, {11, ".pdf"}, {2, ".pdf"}, {3, ".pdf"}, {30, ".pdf"}, {100, ".jpeg"}};
    for (const auto& c : cases) {
        // Emptied on each pass, so the comparison below also proves that a button opens exactly
        // one file.
        otwarte.clear();
        ASSERT_TRUE(orma::commands::BitBtnPDFA41Click(baza, host, c.tag)) << c.tag;
        const QString plik = outputs(nazwa + QLatin1String(c.ext));
        EXPECT_EQ(otwarte, QStringList{plik}) << c.tag;
        if (c.tag != 100) {
            EXPECT_TRUE(qpdfCheck(plik)) << c.tag;
        }
    }
    otwarte.clear();
    ASSERT_TRUE(orma::commands::BitBtnEksprtZGPDFClick(baza, host));
    ASSERT_TRUE(orma::commands::BitBtnHTMLClick(baza, host, 1));
    EXPECT_EQ(otwarte,
              (QStringList{outputs(nazwa + QStringLiteral(".pdf")), outputs(nazwa + QStringLiteral(".html"))}));
    // None of the buttons so far may ask for a file: they write under the photo's own name in the
    // outputs folder.
    EXPECT_TRUE(host.pytania.isEmpty());

    // "Eksport HTML" asks; a cancelled dialog writes nothing.
    EXPECT_FALSE(orma::commands::BitBtnHTMLClick(baza, host, 2));
    ASSERT_EQ(host.pytania.size(), 1);
    // Given without an extension: the command adds it, so "moja" becomes "moja.html".
    host.plikZapisu = path(QStringLiteral("moja"));
    ASSERT_TRUE(orma::commands::BitBtnHTMLClick(baza, host, 2));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("moja.html"))));
    // A name of another kind still gets a page that opens as a page.
    host.plikZapisu = path(QStringLiteral("skrypt.sh"));
    otwarte.clear();
    ASSERT_TRUE(orma::commands::BitBtnHTMLClick(baza, host, 2));
    EXPECT_EQ(otwarte, QStringList{path(QStringLiteral("skrypt.sh.html"))});
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("skrypt.sh"))));
    // No hidden working folders stay in the outputs' folder.
    EXPECT_TRUE(QDir(outputs(QString())).entryList(QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(GroupPhotoOutputCommandsTest, ListOfAllPhotosAsksForItsFile)
{
    dodaj(3, QStringLiteral("Pierwsze"));
    dodaj(4, QStringLiteral("Drugie"));
    FakeHost host;
    // Cancelled: nothing.
    EXPECT_FALSE(orma::commands::Podgld1Click(baza, host));
    ASSERT_EQ(host.pytania.size(), 1);
    host.plikZapisu = path(QStringLiteral("eksport/lista"));
    // The target folder is made before the command runs, while the zg folder inside it is left for
    // the command to create.
    QDir().mkpath(path(QStringLiteral("eksport")));
    ASSERT_TRUE(orma::commands::Podgld1Click(baza, host));
    const QString lista = path(QStringLiteral("eksport/lista.html"));
    // The 2 is the photo's place in the list and not its id: the two photos have ids 3 and 4.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("eksport/zg/zg_2.html"))));
    // The photos' own pages are written but not opened. Only the list goes to the opener.
    EXPECT_EQ(otwarte, QStringList{lista});
}

} // namespace
