// Group photos and their markers in the database file.

#include "DataFileTestSupport.h"

#include <QImage>

using namespace orma::test;

namespace {

// Builds a minimal file around the records under test. Quotes and angle brackets in the body are
// part of the markup and are not escaped.
QString kvFile(const QString& body)
{
    return QStringLiteral("<BazaKVKorvex ID=\"100\" Wersja=\"2\">") + body + QStringLiteral("</BazaKVKorvex>");
}

// Gives one line for a photo and an indented line for each of its markers, in list order, so a
// marker that moves or changes its number shows up as a difference.
QStringList describePhotos(const KVBaza& b)
{
    QStringList out;
    for (const auto& z : b.ZdjeciaGrupowe) {
        out << QStringLiteral("photo %1 ").arg(z->ID) +
                   QStringList{z->Nazwa, z->Rodzina, z->Kategoria, z->Plik, z->Hash, z->Opis, z->Data.ToStoredText()}
                       .join(QLatin1Char('|')) +
                   QStringLiteral(" %1 %2 %3 %4 %5")
                       .arg(z->Prywatne)
                       .arg(z->Szerokosc)
                       .arg(z->Wysokosc)
                       .arg(z->SzerokoscEksport)
                       .arg(z->KolorLinii);
        for (const ZG_Element& m : z->Znaczniki)
            out << QStringLiteral("  marker %1 %2|%3 %4 %5,%6 %7x%8 %9/%10")
                       .arg(m.Kod, m.Tytul, m.Opis)
                       .arg(m.IdOsoby)
                       .arg(m.X2)
                       .arg(m.Y2)
                       .arg(m.W)
                       .arg(m.H)
                       .arg(m.AttachTo)
                       .arg(m.AttachAlign);
    }
    return out;
}

// Finds a marker without relying on its place or code, as the load renumbers them. The pointer
// leads into the photo's own list and is valid only until that list changes or another file is
// loaded; nullptr means no such title.
const ZG_Element* markerTitled(const ZG_Zdjecie& z, const QString& tytul)
{
    for (const ZG_Element& m : z.Znaczniki) {
        if (m.Tytul == tytul)
            return &m;
    }
    return nullptr;
}

} // namespace

class DataFileZdjeciaGrupowe : public DataFileTest
{
};

TEST_F(DataFileZdjeciaGrupowe, SaveAndLoadGiveBackPhotosAndMarkers)
{
    auto* z = new ZG_Zdjecie;
    z->ID = 801;
    z->Nazwa = sampleText(QStringLiteral("Nazwa"));
    z->Rodzina = QStringLiteral("Kowalscy;Nowakowie");
    z->Kategoria = QStringLiteral("Wesele");
    z->Plik = QStringLiteral("/zdjecia/wesele.jpg");
    z->Hash = QStringLiteral("abc123");
    z->Prywatne = 10;
    z->Opis = sampleText(QStringLiteral("Opis"));
    z->Szerokosc = 1200;
    z->Wysokosc = 800;
    // The export width and the line colour differ from what the load puts in when they are missing
    // (800 and 16711680), so a lost attribute would be noticed.
    z->SzerokoscEksport = 640;
    z->KolorLinii = 0x00FF00;
    z->Data.FromStoredText(QStringLiteral("12.05.1931"));
    z->AddElement(
        ZG_Element::Make(QStringLiteral("Jan"), QStringLiteral("po lewej"), 5, 100, 40, 30, 31, ZG_Element::DoGory, 1));
    z->AddElement(ZG_Element::Make(QStringLiteral("Anna"), QString(), -1, 300, 600, -1, -1, ZG_Element::DoDolu, 3));
    z->AddElement(ZG_Element::Make(QStringLiteral("Piotr"), QString(), 7, 500, 50, 20, 20, ZG_Element::DoGory, 2));
    // The load renumbers markers. Without this step the codes described before saving could differ
    // from those that come back.
    renumberMarkers(*z);
    baza.ZdjeciaGrupowe.Append(z);
    auto* bez = new ZG_Zdjecie; // no markers: no "Znaczniki"
    bez->ID = 802;
    baza.ZdjeciaGrupowe.Append(bez);
    const QStringList before = describePhotos(baza);

    const QString a = path(QStringLiteral("a.kv"));
    const QString b = path(QStringLiteral("b.kv"));
    const QString c = path(QStringLiteral("c.kv"));
    ASSERT_TRUE(save(a));
    const QString text = QString::fromUtf8(readBytes(a));
    // Two photos but one "Znaczniki": the photo without markers writes none. The space after
    // "<Znacznik " keeps the enclosing element out of the second count.
    EXPECT_EQ(text.count(QStringLiteral("<Znaczniki>")), 1);
    EXPECT_EQ(text.count(QStringLiteral("<Znacznik ")), 3);
    // The centre beside the box for older readers; a box of -1 adds nothing.
    EXPECT_TRUE(text.contains(QStringLiteral("X2=\"100\" Y2=\"40\" X=\"115\" Y=\"55\" VER=\"VER2\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("X2=\"300\" Y2=\"600\" X=\"300\" Y=\"600\" VER=\"VER2\"")));
    ASSERT_TRUE(load(a));
    EXPECT_EQ(describePhotos(baza), before);
    ASSERT_TRUE(save(b));
    ASSERT_TRUE(load(b));
    ASSERT_TRUE(save(c));
    EXPECT_EQ(QString::fromUtf8(readBytes(c)), QString::fromUtf8(readBytes(b)));
}

TEST_F(DataFileZdjeciaGrupowe, MarkersOfOlderFilesGetABox)
{
    // A real image is needed because the size given to an old marker depends on whether the photo
    // can be read. Its resolution is set explicitly: 3780 dots per metre * 0.0254 = 96 dpi.
    QImage obraz(20, 20, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    obraz.setDotsPerMeterX(3780); // 96 dpi
    obraz.setDotsPerMeterY(3780);
    const QString png = path(QStringLiteral("grupa.png"));
    ASSERT_TRUE(obraz.save(png));

    struct Case
    {
        QString plik;
        int wysokosc;
        int left, top, w, h, attachTo;
    };
    // The old position 200,300 is the centre of the new box. With the image the box is 38 by 48,
    // so left is 200 - 19 = 181 and top 300 - 24 = 276; without it 40 by 50 gives 180 and 275. Y =
    // 300 lies in the upper half of a photo 800 high and in the lower half of one 500 high, and
    // the attachment changes with it.
    const Case cases[] = {
        {png, 800, 181, 276, 38, 48, ZG_Element::DoGory},
        {png, 500, 181, 276, 38, 48, ZG_Element::DoDolu},
        {path(QStringLiteral("brak.jpg")), 800, 180, 275, 40, 50, ZG_Element::DoGory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plik.toStdString() + " " + std::to_string(c.wysokosc));
        // The marker has neither "VER" nor a box, which is what makes the load treat X and Y as a
        // centre.
        const QString body = QStringLiteral("<ZdjeciaGrupowe><ZdjecieGrupowe ID=\"9\" Plik=\"%1\" Wysokosc=\"%2\">"
                                            "<Znaczniki><Znacznik Tytul=\"A\" X=\"200\" Y=\"300\" Kod=\"1\"/>"
                                            "</Znaczniki></ZdjecieGrupowe></ZdjeciaGrupowe>")
                                 .arg(c.plik)
                                 .arg(c.wysokosc);
        ASSERT_TRUE(load(file(QStringLiteral("g.kv"), kvFile(body))));
        ASSERT_EQ(baza.ZdjeciaGrupowe.Count(), 1);
        const ZG_Zdjecie& z = *baza.ZdjeciaGrupowe.At(0);
        ASSERT_EQ(z.Znaczniki.size(), 1);
        const ZG_Element& m = z.Znaczniki.first();
        EXPECT_EQ(m.X2, c.left);
        EXPECT_EQ(m.Y2, c.top);
        EXPECT_EQ(m.W, c.w);
        EXPECT_EQ(m.H, c.h);
        EXPECT_EQ(m.AttachTo, c.attachTo);
        EXPECT_EQ(m.AttachAlign, 2);
    }
}

TEST_F(DataFileZdjeciaGrupowe, MarkersAreRenumberedAndDefaultsApply)
{
    const QString body = QStringLiteral("<ZdjeciaGrupowe><ZdjecieGrupowe ID=\"9\" Wysokosc=\"800\"><Znaczniki>"
                                        "<Znacznik Tytul=\"a\" X=\"10\" Y=\"5\" X2=\"12\" W=\"4\" H=\"4\" VER=\"VER2\" "
                                        "AttachTo=\"1\" AttachAlign=\"2\" Kod=\"7\"/>"
                                        "<Znacznik Tytul=\"b\" X=\"200\" Y=\"5\" VER=\"VER2\" X2=\"200\" Y2=\"5\" "
                                        "W=\"4\" H=\"4\" AttachTo=\"1\" AttachAlign=\"2\" Kod=\"3\"/>"
                                        "<Znacznik Tytul=\"c\" X=\"400\" Y=\"5\" VER=\"VER2\" X2=\"400\" Y2=\"5\" "
                                        "W=\"4\" H=\"4\" AttachTo=\"1\" AttachAlign=\"2\" Kod=\"9\"/>"
                                        "</Znaczniki></ZdjecieGrupowe></ZdjeciaGrupowe>");
    ASSERT_TRUE(load(file(QStringLiteral("g.kv"), kvFile(body))));
    ASSERT_EQ(baza.ZdjeciaGrupowe.Count(), 1);
    const ZG_Zdjecie& z = *baza.ZdjeciaGrupowe.At(0);
    // The file gives no line colour and no export width, so both values come from the load.
    // 16711680 is 0xFF0000.
    EXPECT_EQ(z.KolorLinii, 16711680);
    EXPECT_EQ(z.SzerokoscEksport, 800);
    ASSERT_EQ(z.Znaczniki.size(), 3);
    QStringList kody;
    for (const ZG_Element& m : z.Znaczniki)
        kody << m.Kod;
    // The codes 7, 3 and 9 of the file are replaced by a run from 1 in list order.
    EXPECT_EQ(kody, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // "VER2" without "X2" keeps "X" as the left edge; without "Y2", "Y".
    const ZG_Element* a = markerTitled(z, QStringLiteral("a"));
    ASSERT_NE(a, nullptr);
    // Marker a has both X = 10 and X2 = 12, and X2 wins. It has no Y2, so Y = 5 is taken as the
    // top edge as it stands; read as a centre it would give 5 - 2 = 3.
    EXPECT_EQ(a->X2, 12);
    EXPECT_EQ(a->Y2, 5);
}

TEST_F(DataFileZdjeciaGrupowe, NumbersThatAreNoNumbersEndTheLoad)
{
    // An empty text, a letter, and a number followed by a letter. Each one fails the whole load
    // instead of falling back to a default, also when it sits in a marker deep inside a photo.
    const char* bodies[] = {
        "<ZdjeciaGrupowe><ZdjecieGrupowe ID=\"9\" Prywatne=\"\"/></ZdjeciaGrupowe>",
        "<ZdjeciaGrupowe><ZdjecieGrupowe ID=\"x\"/></ZdjeciaGrupowe>",
        ("<ZdjeciaGrupowe><ZdjecieGrupowe ID=\"9\"><Znaczniki><Znacznik X=\"1a\"/></Znaczniki></ZdjecieGrupowe>"
         "</ZdjeciaGrupowe>"),
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        // Declared inside the loop, so a message left by an earlier body cannot satisfy the check
        // for this one.
        QString blad;
        EXPECT_FALSE(load(file(QStringLiteral("g.kv"), kvFile(QString::fromUtf8(body))), &blad));
        EXPECT_FALSE(blad.isEmpty());
    }
}
