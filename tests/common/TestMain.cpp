#include <QApplication>
#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "TestSupport.h"
#include "platform/ProcessSetup.h"

namespace {

// Every test program runs in a home of its own, so nothing reads or writes the
// real user's settings, registry stand-in or caches.
std::string makeTemporaryHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orma-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    const std::filesystem::path home(pattern);
    const std::pair<const char*, const char*> folders[] = {
        {"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"},
        {"XDG_CACHE_HOME", ".cache"},   {"XDG_STATE_HOME", ".local/state"},
        {"XDG_DOCUMENTS_DIR", "Documents"}, {"XDG_RUNTIME_DIR", "runtime"},
    };
    setenv("HOME", pattern.c_str(), 1);
    for (const auto& [var, sub] : folders) {
        const auto dir = home / sub;
        std::filesystem::create_directories(dir);
        setenv(var, dir.c_str(), 1);
    }
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    return pattern;
}

} // namespace

int main(int argc, char** argv)
{
    InitProcessEnvironment();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string home = makeTemporaryHome();
    orma::test::setTestHome(QString::fromStdString(home));

    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();

    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
