#include <gtest/gtest.h>

#include "TestSupport.h"
#include "foundation/ui/FormPosition.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace {

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect screenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

// Where the work-area centring puts a window of the size.
QRect centred(int width, int height)
{
    const QRect a = workArea();
    return {a.width() / 2 - width / 2, a.height() / 2 - height / 2, width, height};
}

QRect placeOf(const QWidget& w)
{
    return {w.x(), w.y(), w.width(), w.height()};
}

std::unique_ptr<QWidget> makeWindow(const char* name, const QRect& place)
{
    auto w = std::make_unique<QWidget>();
    w->setObjectName(QString::fromUtf8(name));
    w->move(place.topLeft());
    w->resize(place.size());
    return w;
}

std::unique_ptr<QDialog> makeFixedDialog(const char* name, const QRect& place)
{
    auto d = std::make_unique<QDialog>();
    d->setObjectName(QString::fromUtf8(name));
    d->setFixedSize(place.size());
    d->move(place.topLeft());
    return d;
}

void writeRegistry(const char* name, const QList<std::pair<const char*, QString>>& values)
{
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("AppForm/") + QString::fromUtf8(name), true));
    for (const auto& [key, value] : values)
        reg.WriteString(QString::fromUtf8(key), value);
    reg.CloseKey();
}

QRect readRegistry(const char* name)
{
    Registry reg;
    if (!reg.OpenKey(QStringLiteral("AppForm/") + QString::fromUtf8(name), false))
        return {};
    return {reg.ReadInteger(QStringLiteral("Left")), reg.ReadInteger(QStringLiteral("Top")),
            reg.ReadInteger(QStringLiteral("Width")), reg.ReadInteger(QStringLiteral("Height"))};
}

class FormPositionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_mobile = gWersjaMobilna;
        m_config = gConfigFolder;
        gWersjaMobilna = false;
        Registry().DeleteKey(QStringLiteral("AppForm"));
        ASSERT_GE(workArea().width(), 640);
        ASSERT_GE(workArea().height(), 480);
    }
    void TearDown() override
    {
        gWersjaMobilna = m_mobile;
        gConfigFolder = m_config;
        Registry().DeleteKey(QStringLiteral("AppForm"));
    }

    bool m_mobile = false;
    QString m_config;
};

} // namespace

TEST_F(FormPositionTest, DesktopSavesEveryWindowButTheMainOneAndRestoresThem)
{
    auto main = makeWindow("TFormSlownikDrzew", {5, 5, 400, 300});
    auto osoba = makeWindow("TFormOsoba", {150, 120, 300, 200});
    auto pytanie = makeFixedDialog("TFormPytanie", {180, 140, 200, 100});
    auto unnamed = makeWindow("X", {160, 160, 100, 100});
    const QList<QWidget*> windows{main.get(), osoba.get(), pytanie.get(), unnamed.get()};

    ASSERT_TRUE(gPolozenieOkien.SaveAll(windows, main.get()));
    EXPECT_EQ(readRegistry("TFormOsoba"), QRect(150, 120, 300, 200));
    EXPECT_EQ(readRegistry("TFormPytanie"), QRect(180, 140, 200, 100));
    EXPECT_FALSE(Registry().KeyExists(QStringLiteral("AppForm/TFormSlownikDrzew")));
    EXPECT_FALSE(Registry().KeyExists(QStringLiteral("AppForm/X")));

    osoba->move(400, 300);
    osoba->resize(100, 100);
    pytanie->move(300, 250);
    ASSERT_TRUE(gPolozenieOkien.RestoreAll(windows, main.get()));
    EXPECT_EQ(placeOf(*osoba), QRect(150, 120, 300, 200));
    EXPECT_EQ(placeOf(*pytanie), QRect(180, 140, 200, 100));
    EXPECT_EQ(placeOf(*main), QRect(5, 5, 400, 300));
    EXPECT_EQ(placeOf(*unnamed), QRect(160, 160, 100, 100));
}

TEST_F(FormPositionTest, DesktopRestoreKeepsWindowsOnTheWorkArea)
{
    const QRect a = workArea();
    struct Case
    {
        const char* label;
        bool saved;
        QRect stored;
        bool sizeable;
        QRect expected;
    };
    const QRect own(200, 150, 300, 200); // the window's place before restoring
    const Case cases[] = {
        {"saved place", true, {150, 120, 320, 240}, true, {150, 120, 320, 240}},
        {"100 is near enough", true, {100, 100, 320, 240}, true, {100, 100, 320, 240}},
        {"left below 100", true, {50, 150, 320, 240}, true, centred(320, 240)},
        {"top below 100", true, {150, 99, 320, 240}, true, centred(320, 240)},
        {"mostly right of the work area", true, {a.width() - 60, 150, 320, 240}, true, centred(320, 240)},
        {"mostly below the work area", true, {150, a.height() - 40, 320, 240}, true, centred(320, 240)},
        {"never saved", false, {}, true, centred(300, 200)},
        {"larger than the work area",
         true,
         {150, 120, a.width() + 200, a.height() + 100},
         true,
         {0, 0, a.width(), a.height()}},
        {"fixed dialog only moves", true, {150, 120, 2000, 2000}, false, {150, 120, 300, 200}},
        {"fixed dialog never saved", false, {}, false, centred(300, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Registry().DeleteKey(QStringLiteral("AppForm"));
        if (c.saved) {
            writeRegistry("TFormOkno", {{"Left", QString::number(c.stored.x())},
                                        {"Top", QString::number(c.stored.y())},
                                        {"Width", QString::number(c.stored.width())},
                                        {"Height", QString::number(c.stored.height())}});
        }
        std::unique_ptr<QWidget> w = c.sizeable ? makeWindow("TFormOkno", own) : makeFixedDialog("TFormOkno", own);
        FormPosition::SetPositionRule(w.get(), FormPosition::PositionRule::ScreenCenter);
        ASSERT_TRUE(gPolozenieOkien.RestoreAll({w.get()}, nullptr));
        EXPECT_EQ(placeOf(*w), c.expected);
        EXPECT_EQ(FormPosition::GetPositionRule(w.get()), FormPosition::PositionRule::Designed);
    }
}

TEST_F(FormPositionTest, AMissingOrDamagedValueEndsTheRestore)
{
    const std::pair<const char*, const char*> broken[] = {{"Top", nullptr}, {"Top", "abc"}, {"Height", nullptr}};
    for (const auto& [key, value] : broken) {
        SCOPED_TRACE(key);
        Registry().DeleteKey(QStringLiteral("AppForm"));
        QList<std::pair<const char*, QString>> values{{"Left", QStringLiteral("150")},
                                                      {"Top", QStringLiteral("150")},
                                                      {"Width", QStringLiteral("300")},
                                                      {"Height", QStringLiteral("200")}};
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (qstrcmp(it->first, key) == 0) {
                if (value)
                    it->second = QString::fromUtf8(value);
                else
                    values.erase(it);
                break;
            }
        }
        writeRegistry("TFormPierwsze", values);
        writeRegistry("TFormDrugie", {{"Left", QStringLiteral("160")},
                                      {"Top", QStringLiteral("170")},
                                      {"Width", QStringLiteral("300")},
                                      {"Height", QStringLiteral("200")}});
        auto first = makeWindow("TFormPierwsze", {200, 200, 250, 150});
        auto second = makeWindow("TFormDrugie", {210, 210, 250, 150});

        EXPECT_FALSE(gPolozenieOkien.RestoreAll({first.get(), second.get()}, nullptr));
        EXPECT_EQ(placeOf(*first), QRect(200, 200, 250, 150));
        EXPECT_EQ(placeOf(*second), QRect(210, 210, 250, 150));
    }
}

TEST_F(FormPositionTest, AWindowCentredByItsRuleIsSavedScreenCentred)
{
    auto w = makeWindow("TFormKalkulator", {10, 20, 300, 200});
    FormPosition::SetPositionRule(w.get(), FormPosition::PositionRule::ScreenCenter);
    ASSERT_TRUE(gPolozenieOkien.Save(w.get()));
    const QRect s = screenRect();
    EXPECT_EQ(readRegistry("TFormKalkulator"), QRect(s.width() / 2 - 150, s.height() / 2 - 100, 300, 200));
    EXPECT_EQ(FormPosition::GetPositionRule(w.get()), FormPosition::PositionRule::Designed);

    // Once placed it is saved where it stands.
    w->move(130, 140);
    ASSERT_TRUE(gPolozenieOkien.Save(w.get()));
    EXPECT_EQ(readRegistry("TFormKalkulator"), QRect(130, 140, 300, 200));
}

TEST_F(FormPositionTest, PortableEditionKeepsOneFilePerWindow)
{
    QTemporaryDir config;
    gWersjaMobilna = true;
    gConfigFolder = config.path() + QLatin1Char('/');
    const QString folder = gConfigFolder + QStringLiteral("FormPosition/");

    auto osoba = makeWindow("TFormOsoba", {150, 120, 300, 200});
    auto pytanie = makeFixedDialog("TFormPytanie", {180, 140, 200, 100});
    ASSERT_TRUE(gPolozenieOkien.SaveAll({osoba.get(), pytanie.get()}, nullptr));
    {
        const IniFile ini(folder + QStringLiteral("TFormOsoba"));
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Ogolne"), QStringLiteral("Left"), -1), 150);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Ogolne"), QStringLiteral("Top"), -1), 120);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Ogolne"), QStringLiteral("Width"), -1), 300);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Ogolne"), QStringLiteral("Height"), -1), 200);
    }
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("TFormPytanie")));
    EXPECT_FALSE(Registry().KeyExists(QStringLiteral("AppForm/TFormOsoba")));

    osoba->move(300, 300);
    osoba->resize(120, 120);
    pytanie->move(250, 250);
    ASSERT_TRUE(gPolozenieOkien.RestoreAll({osoba.get(), pytanie.get()}, nullptr));
    EXPECT_EQ(placeOf(*osoba), QRect(150, 120, 300, 200));
    EXPECT_EQ(placeOf(*pytanie), QRect(180, 140, 200, 100));

    // Without its file a window keeps its own place unless that fails the
    // work-area test.
    auto kept = makeWindow("TFormBezPliku", {150, 130, 300, 200});
    auto corner = makeWindow("TFormWRogu", {10, 10, 300, 200});
    ASSERT_TRUE(gPolozenieOkien.RestoreAll({kept.get(), corner.get()}, nullptr));
    EXPECT_EQ(placeOf(*kept), QRect(150, 130, 300, 200));
    EXPECT_EQ(placeOf(*corner), centred(300, 200));
}

TEST_F(FormPositionTest, PortableSaveEndsAtAFileThatCannotBeWritten)
{
    QTemporaryDir config;
    gWersjaMobilna = true;
    gConfigFolder = config.path() + QLatin1Char('/');
    const QString folder = gConfigFolder + QStringLiteral("FormPosition/");
    // A folder where the window's file should be.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("TFormPierwsze")));

    auto first = makeWindow("TFormPierwsze", {150, 120, 300, 200});
    auto second = makeWindow("TFormDrugie", {160, 130, 300, 200});
    EXPECT_FALSE(gPolozenieOkien.SaveAll({first.get(), second.get()}, nullptr));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("TFormDrugie")));

    // No configuration folder: nothing is written anywhere.
    gConfigFolder.clear();
    EXPECT_FALSE(gPolozenieOkien.SaveAll({second.get()}, nullptr));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("FormPosition/TFormDrugie")));
}
