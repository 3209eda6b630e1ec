// Scanning with sane-backends' "test" device (a configuration folder of the
// test's own names it): the pictures of each mode and depth, a failure and a
// cancel of the device, a stop, turning the scan and handing it over, and
// the device's reader stopped where it holds no lock.

#include "MediaFixture.h"

#include "foundation/PictureHelpers.h"
#include "media/Scanner.h"

#include <QTemporaryDir>

using orma::MessageScript;
using namespace orma::media;

namespace {

class ScannerTest : public orma::test::MediaFixture
{
protected:
    void SetUp() override
    {
        MediaFixture::SetUp();
        orma::test::useTestScanner();
        backend = MakeSaneBackend();
        session.SetBackend(backend.get());
        session.SetCallback([this](int n) { calls << n; }, 1);
    }
    std::unique_ptr<ScannerBackend> backend;
    ScanSession session;
    QList<int> calls;
    const QList<ScanOption> colour75{{QStringLiteral("mode"), QStringLiteral("Color")},
                                     {QStringLiteral("resolution"), QStringLiteral("75")}};
};

} // namespace

TEST_F(ScannerTest, TheTestDeviceScansColourAndGreyOfEveryDepth)
{
    const QList<ScannerDevice> devices = backend->Devices();
    ASSERT_FALSE(devices.isEmpty());
    EXPECT_EQ(devices[0].name, QStringLiteral("test:0"));

    const ScanResult colour = backend->Scan(QStringLiteral("test:0"), colour75, {});
    ASSERT_EQ(colour.kind, ScanResult::Picture) << colour.status.toStdString();
    EXPECT_EQ(colour.image.size(), QSize(236, 295));

    const struct
    {
        const char* depth;
        const char* picture;
        int grey;
    } cases[] = {{"1", "Solid white", 255}, {"8", "Solid black", 0}, {"16", "Solid white", 255}};
    for (const auto& c : cases) {
        const ScanResult r = backend->Scan(QStringLiteral("test:0"),
                                           {{QStringLiteral("mode"), QStringLiteral("Gray")},
                                            {QStringLiteral("depth"), QLatin1String(c.depth)},
                                            {QStringLiteral("test-picture"), QLatin1String(c.picture)},
                                            {QStringLiteral("resolution"), QStringLiteral("75")}},
                                           {});
        ASSERT_EQ(r.kind, ScanResult::Picture) << c.depth << " " << r.status.toStdString();
        EXPECT_EQ(r.image.size(), QSize(236, 295)) << c.depth;
        EXPECT_EQ(qGray(r.image.pixel(100, 100)), c.grey) << c.depth;
    }
}

TEST_F(ScannerTest, TurnedFourTimesTheScanIsBackInItsFirstOrientationUnderANewName)
{
    ASSERT_EQ(session.Skanuj(QStringLiteral("test:0"), colour75), ScanResult::Picture);
    EXPECT_EQ(calls, QList<int>{-1});
    const QString first = session.PlikSkanu;
    EXPECT_TRUE(first.startsWith(temp()));
    EXPECT_TRUE(first.endsWith(QLatin1String("}.jpeg")));
    EXPECT_EQ(ReadPictureSize(first), QSize(236, 295));
    // The device's picture is one colour: a marked one in its place shows
    // which way it is turned.
    picture(first, 236, 295);
    QStringList names{first};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(session.Obroc(1));
        EXPECT_FALSE(names.contains(session.PlikSkanu));
        names << session.PlikSkanu;
        EXPECT_EQ(ReadPictureSize(session.PlikSkanu), i % 2 == 0 ? QSize(295, 236) : QSize(236, 295));
    }
    const QImage after = LoadPicture(session.PlikSkanu);
    EXPECT_GT(qBlue(after.pixel(10, 10)), 200);
    EXPECT_GT(qRed(after.pixel(220, 280)), 200);
    EXPECT_LT(qBlue(after.pixel(220, 280)), 60);
    // Each turn leaves one file behind it: the previous one is gone.
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_EQ(QDir(temp()).entryList(QDir::Files).size(), 1);
}

TEST_F(ScannerTest, WstawCopiesTheScanUnderItsCleanedNameAndCallsTheOpenerBack)
{
    EXPECT_FALSE(session.Wstaw(QStringLiteral("a?b"))); // nothing scanned yet
    ASSERT_EQ(session.Skanuj(QStringLiteral("test:0"), colour75), ScanResult::Picture);
    calls.clear();
    EXPECT_FALSE(session.Wstaw(QString()));
    EXPECT_EQ(MessageScript::texts(), QStringList{QStringLiteral("Podaj nazwę pliku!")});
    ASSERT_TRUE(session.Wstaw(QStringLiteral("a?b")));
    EXPECT_EQ(session.PlikSkanu, temp() + QStringLiteral("a_b.jpeg"));
    EXPECT_EQ(session.NazwaDokumentu, QStringLiteral("a?b"));
    EXPECT_EQ(calls, QList<int>{1});
    // Again under the same name: the earlier file is replaced.
    ASSERT_TRUE(session.Wstaw(QStringLiteral("a?b")));
    EXPECT_EQ(calls, (QList<int>{1, 1}));

    // A copy that cannot be made is reported with its file; nobody is called.
    ASSERT_EQ(session.Skanuj(QStringLiteral("test:0"), colour75), ScanResult::Picture);
    calls.clear();
    QDir().mkpath(temp() + QStringLiteral("zajete.jpeg"));
    MessageScript::reset();
    EXPECT_FALSE(session.Wstaw(QStringLiteral("zajete")));
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_TRUE(MessageScript::texts()[0].contains(QStringLiteral("zajete.jpeg")));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ScannerTest, AFailureIsReportedACancelAndAStopKeepThePictureSilently)
{
    ASSERT_EQ(session.Skanuj(QStringLiteral("test:0"), colour75), ScanResult::Picture);
    const QString picture = session.PlikSkanu;
    calls.clear();

    QList<ScanOption> blad = colour75;
    blad.append({QStringLiteral("read-return-value"), QStringLiteral("SANE_STATUS_IO_ERROR")});
    EXPECT_EQ(session.Skanuj(QStringLiteral("test:0"), blad), ScanResult::Failed);
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_TRUE(MessageScript::texts()[0].startsWith(QStringLiteral("Nie można połączyć się ze skanerem!")));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(session.PlikSkanu, picture);

    MessageScript::reset();
    QList<ScanOption> anuluj = colour75;
    anuluj.append({QStringLiteral("read-return-value"), QStringLiteral("SANE_STATUS_CANCELLED")});
    EXPECT_EQ(session.Skanuj(QStringLiteral("test:0"), anuluj), ScanResult::Cancelled);
    EXPECT_EQ(calls, QList<int>{-1});
    EXPECT_EQ(session.PlikSkanu, picture);

    // "Stop" while the device is read cancels it.
    QList<ScanOption> wolno = colour75;
    wolno.append({QStringLiteral("read-delay"), QStringLiteral("yes")});
    wolno.append({QStringLiteral("read-delay-duration"), QStringLiteral("200000")});
    EXPECT_EQ(session.Skanuj(QStringLiteral("test:0"), wolno, [](int) { return false; }), ScanResult::Cancelled);
    EXPECT_EQ(session.PlikSkanu, picture);
    EXPECT_TRUE(MessageScript::texts().isEmpty());
    EXPECT_TRUE(QFile::exists(picture));
}

// The device ends each of these scans at once, so the back-end's reader is
// cancelled while it is still starting: allocating its buffer, binding the
// library calls it makes. A reader cancelled in the middle of that left the
// allocator's lock held, and the test program hung at its exit.
TEST_F(ScannerTest, ScansTheDeviceEndsAtOnceLeaveNoLockHeld)
{
    const QStringList ends{QStringLiteral("SANE_STATUS_IO_ERROR"), QStringLiteral("SANE_STATUS_CANCELLED")};
    for (int i = 0; i < 100; ++i) {
        QList<ScanOption> options = colour75;
        options.append({QStringLiteral("read-return-value"), ends[i % 2]});
        const ScanResult r = backend->Scan(QStringLiteral("test:0"), options, {});
        ASSERT_EQ(r.kind, i % 2 ? ScanResult::Cancelled : ScanResult::Failed) << i;
    }
    // And a whole scan still reads, with the readers of the others gone (the
    // device keeps its options from one opening to the next).
    QList<ScanOption> whole = colour75;
    whole.append({QStringLiteral("read-return-value"), QStringLiteral("Default")});
    EXPECT_EQ(backend->Scan(QStringLiteral("test:0"), whole, {}).kind, ScanResult::Picture);
}
