#include "platform/ProcessSetup.h"

#include <gtest/gtest.h>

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
