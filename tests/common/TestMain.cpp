// One main for every test program. ORMA_TEST_APP chooses the application
// object: 0 QCoreApplication (logic run as a program without windows would
// run it), 1 QGuiApplication (logic that draws or measures text), 2
// QApplication with the real windows behind the message layer.
#if ORMA_TEST_APP == 2
#include <QApplication>
#include "foundation/ui/MessageWindows.h"
using TestApplication = QApplication;
#elif ORMA_TEST_APP == 1
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

#include <filesystem>

#include "TemporaryHome.h"
#include "TestSupport.h"
#include "platform/ProcessSetup.h"

int main(int argc, char** argv)
{
    InitProcessEnvironment();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string home = orma::test::makeTemporaryHome();
    orma::test::setTestHome(QString::fromStdString(home));

    TestApplication app(argc, argv);
#if ORMA_TEST_APP == 2
    orma::installWindowInteraction();
#endif
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();

    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
