#include "platform/ProcessSetup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>

// Run as root the embedded browser cannot start with its sandbox: its flags
// gain "--no-sandbox" once, beside whatever else they say; anyone else's
// flags stay as they are.
TEST(ProcessSetup, TheBrowserRunsWithoutItsSandboxOnlyForRoot)
{
    struct Case
    {
        const char* flags;
        bool root;
        const char* expected;
    } cases[] = {
        {"", true, "--no-sandbox"},
        {"--disable-gpu", true, "--disable-gpu --no-sandbox"},
        {"  --disable-gpu  ", true, "--disable-gpu --no-sandbox"},
        {"--no-sandbox", true, "--no-sandbox"},
        {"--disable-gpu --no-sandbox", true, "--disable-gpu --no-sandbox"},
        {"--no-sandboxing", true, "--no-sandboxing --no-sandbox"},
        {"", false, ""},
        {"--disable-gpu", false, "--disable-gpu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flags) + (c.root ? " as root" : ""));
        EXPECT_EQ(BrowserFlagsFor(QByteArray(c.flags), c.root), QByteArray(c.expected));
    }
}

// A process that drew no text reads no font configuration at its end (Qt's
// font database asked fontconfig for one, which read every configuration
// file and font cache first); one that drew text still finds its fonts. A
// configuration of its own names a font folder whose scan fontconfig writes
// to a cache folder: a cache written there is a configuration read.
TEST(ProcessSetup, AProcessThatDrewNoTextReadsNoFontConfigurationAtItsEnd)
{
    const struct
    {
        const char* atExit;
        const char* text;
        bool read;
    } cases[] = {
        {"empty", "none", false},
        {"plain", "none", true}, // what the program did before
        {"empty", "text", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.atExit) + " " + c.text);
        const QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QDir folder(dir.path());
        ASSERT_TRUE(folder.mkpath(QStringLiteral("fonts")) && folder.mkpath(QStringLiteral("cache")));
        QFile config(folder.filePath(QStringLiteral("fonts.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir><cachedir>%2</cachedir>"
                                    "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include></fontconfig>\n")
                         .arg(folder.filePath(QStringLiteral("fonts")), folder.filePath(QStringLiteral("cache")))
                         .toUtf8());
        config.close();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/orma_font_exit_helper"),
                    {QString::fromLatin1(c.atExit), QString::fromLatin1(c.text)});
        ASSERT_TRUE(child.waitForStarted(30000));
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_EQ(!QDir(folder.filePath(QStringLiteral("cache"))).isEmpty(), c.read) << output.toStdString();
        if (std::strcmp(c.text, "text") == 0) {
            EXPECT_TRUE(output.contains("width ") && !output.contains("width 0")) << output.toStdString();
        }
    }
}
