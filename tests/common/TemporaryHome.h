#pragma once

// A home of its own for a test or benchmark program, so nothing reads or
// writes the real user's settings, registry stand-in or caches.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace orma::test {

// Makes a temporary folder, points HOME and the XDG folders into it and
// returns its path; the caller removes it at the end.
inline std::string makeTemporaryHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orma-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    const std::filesystem::path home(pattern);
    const std::pair<const char*, const char*> folders[] = {
        {"XDG_CONFIG_HOME", ".config"},     {"XDG_DATA_HOME", ".local/share"},  {"XDG_CACHE_HOME", ".cache"},
        {"XDG_STATE_HOME", ".local/state"}, {"XDG_DOCUMENTS_DIR", "Documents"}, {"XDG_RUNTIME_DIR", "runtime"},
    };
    setenv("HOME", pattern.c_str(), 1);
    for (const auto& [var, sub] : folders) {
        const auto dir = home / sub;
        std::filesystem::create_directories(dir);
        setenv(var, dir.c_str(), 1);
    }
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    // The test's own session bus address, where nothing listens: without
    // one, and with a display set, the D-Bus library (asked for the session
    // bus when a window is first shown on it) starts a bus on its own,
    // forking from its thread in a process of many threads. Under the
    // sanitizer the child can stop for ever on the allocator's lock, held by
    // another thread at the fork, before its exec, and the show waits for it
    // without end. Nor does a test reach the session bus of whoever runs it.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (home / "runtime" / "bus").string()).c_str(), 1);
    return pattern;
}

} // namespace orma::test
