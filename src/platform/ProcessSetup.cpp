#include "platform/ProcessSetup.h"

#include <QByteArray>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>

#include <ctime>
#include <unistd.h>

void InitProcessEnvironment()
{
    // Without TZ the C library checks /etc/localtime on every local-time
    // conversion; ages, anniversaries and date columns make hundreds of
    // thousands of them. Naming the same file once keeps local time as it is
    // and makes the conversions cheap.
    if (!qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
        tzset();
    }
}

QByteArray BrowserFlagsFor(const QByteArray& flags, bool root)
{
    if (!root || flags.split(' ').contains(QByteArrayLiteral("--no-sandbox")))
        return flags;
    QByteArray added = flags.trimmed();
    if (!added.isEmpty())
        added += ' ';
    return added + "--no-sandbox";
}

void BrowserWithoutSandboxForRoot()
{
    // Chromium inside the embedded browser refuses to start as root with
    // its sandbox: the program would end at its first page with a message on
    // the console and no window. Run as root, it starts the way scripts/run
    // starts it.
    const char* name = "QTWEBENGINE_CHROMIUM_FLAGS";
    const QByteArray flags = qgetenv(name);
    const QByteArray wanted = BrowserFlagsFor(flags, geteuid() == 0);
    if (wanted != flags)
        qputenv(name, wanted);
}

EmptyFontConfigurationAtExit::~EmptyFontConfigurationAtExit()
{
    // fontconfig keeps one reference for the current configuration; ours
    // is given back at once.
    if (FcConfig* empty = FcConfigCreate()) {
        FcConfigSetCurrent(empty);
        FcConfigDestroy(empty);
    }
}
