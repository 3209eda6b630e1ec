// The start page's banners made from the database's photographs.

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "DashboardFixtures.h"
#include "dashboard/BaneryPulpitu.h"
#include "dashboard/StronaPulpitu.h"
#include "model/TZdjecie.h"

using namespace dashboard_fixtures;
using namespace orma::pulpit;

namespace {

// The tests give each picture its own size, so a banner's size tells which photograph it was made
// from.
class Banners : public DashboardTest
{
protected:
    // A photograph of the database; a picture file of that size, or none.
    void Zdjecie(int id, QSize rozmiar, int typ = TZdjecie::TypZdjecie)
    {
        const QString plik = m_root.filePath(QStringLiteral("zdjecie%1.png").arg(id));
        // A default QSize is invalid, so no file is written, yet the record below still names the
        // path: a photograph whose file is missing.
        if (rozmiar.isValid()) {
            QImage obraz(rozmiar, QImage::Format_RGB32);
            obraz.fill(Qt::darkGreen);
            ASSERT_TRUE(obraz.save(plik));
        }
        auto* z = new TZdjecie;
        z->ID = id;
        z->Typ = typ;
        z->Plik = plik;
        baza().AddZdjecie(z);
    }
    static QString Baner(int n) { return FolderStronyPulpitu() + QStringLiteral("baner%1.bmp").arg(n); }
    static QSize Rozmiar(int n) { return QImageReader(Baner(n)).size(); }
};

} // namespace

TEST_F(Banners, ReadablePhotographsMakeBannersAndTheRestAreDeleted)
{
    QDir().mkpath(FolderStronyPulpitu());
    // All five places hold an old file first, so a leftover banner would be noticed.
    for (int n = 1; n <= 5; ++n) {
        QFile stary(Baner(n));
        ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        stary.write("old");
    }
    Zdjecie(1, QSize(1000, 600));
    Zdjecie(2, QSize()); // the file is gone: skipped
    Zdjecie(3, QSize(100, 100));
    Zdjecie(4, QSize(50, 80), TZdjecie::TypDokument);
    Zdjecie(5, QSize(300, 900));
    // Photograph 2 has no file and 4 is a document, so 1, 3 and 5 fill banners 1 to 3 without
    // gaps.
    EXPECT_EQ(UtworzBanery(baza(), {1, 2, 3, 4, 5}), 3);
    // The sizes agree with a box 250 wide and 300 high, proportions kept: 1000x600 shrinks by 4 to
    // 250x150, and 300x900 by 3 to 100x300.
    EXPECT_EQ(Rozmiar(1), QSize(250, 150));
    EXPECT_EQ(Rozmiar(2), QSize(250, 250)) << "a small picture is enlarged";
    EXPECT_EQ(Rozmiar(3), QSize(100, 300));
    EXPECT_EQ(QImageReader(Baner(1)).format(), QByteArray("bmp"));
    EXPECT_FALSE(QFileInfo::exists(Baner(4)));
    EXPECT_FALSE(QFileInfo::exists(Baner(5)));

    // Without photographs every banner goes.
    baza().Clear();
    EXPECT_EQ(UtworzBaneryPulpitu(baza()), 0);
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(QFileInfo::exists(Baner(n))) << n;
}

TEST_F(Banners, AllPhotographsInTheirShuffledOrderButNotInTheViewerOrTheReminder)
{
    Zdjecie(1, QSize(40, 40));
    Zdjecie(2, QSize(80, 40));
    QList<int> widziane;
    // The callback gets the ids by reference and may reorder them. Reversing them gives a known
    // order where a random shuffle would not.
    EXPECT_EQ(UtworzBaneryPulpitu(baza(),
                                  [&widziane](QList<int>& ids) {
                                      widziane = ids;
                                      std::reverse(ids.begin(), ids.end());
                                  }),
              2);
    EXPECT_EQ(widziane, (QList<int>{1, 2}));
    // Photograph 2, 80x40, now comes first and grows to 250x125; the square photograph 1 would
    // give 250x250.
    EXPECT_EQ(Rozmiar(1), QSize(250, 125)) << "the list's order after the shuffle";

    // With one banner removed and one kept, the call below would show itself by either making or
    // deleting a file.
    QFile::remove(Baner(1));
    gTrybPrzypomnien = true;
    EXPECT_EQ(UtworzBaneryPulpitu(baza()), 0);
    EXPECT_TRUE(QFileInfo::exists(Baner(2))) << "the reminder leaves the banners alone";
    EXPECT_FALSE(QFileInfo::exists(Baner(1)));
}
