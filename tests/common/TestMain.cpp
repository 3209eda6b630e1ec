#include <QApplication>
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

    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();

    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
