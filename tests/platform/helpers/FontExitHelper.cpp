// A process of the program's shape for ProcessSetupTest: the application
// made offscreen, with or without the empty font configuration at its end
// ("empty" or "plain"), drawing text or none ("text" or "none"); prints the
// number of font families it found when it drew text.

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/ProcessSetup.h"

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    InitProcessEnvironment();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    std::unique_ptr<EmptyFontConfigurationAtExit> fonts;
    if (std::strcmp(argv[1], "empty") == 0)
        fonts = std::make_unique<EmptyFontConfigurationAtExit>();
    if (std::strcmp(argv[2], "text") == 0) {
        const QFontMetrics metrics{QFont()};
        std::printf("width %d\n", metrics.horizontalAdvance(QStringLiteral("Jan Kowalski")));
    }
    return 0;
}
