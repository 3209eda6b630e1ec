/*
 * Checks the TMD5 class against published digests and against its own rules for zero bytes, null
 * pointers and text encoding. Input is set first, HashString then computes, and DigestString holds
 * the result until the next run replaces it.
 */
#include <gtest/gtest.h>

#include "foundation/Tmd5.h"

namespace {

// Uses a fresh object for each digest, so nothing carries over between cases.
QString digestOf(const QByteArray& bytes)
{
    TMD5 md5;
    md5.SetInputString(bytes);
    md5.HashString();
    return md5.DigestString;
}

} // namespace

TEST(Tmd5, Rfc1321TestSuiteInUpperCase)
{
    struct Case
    {
        const char* input;
        const char* digest;
    };
    // The last two inputs, 62 and 80 bytes long, need a second 64-byte block once MD5 adds its
    // padding and length.
    const Case suite[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const Case& c : suite)
        EXPECT_EQ(digestOf(QByteArray(c.input)), QLatin1String(c.digest)) << c.input;
}

TEST(Tmd5, DigestStopsAtTheFirstZeroByteAndIsReplacedByTheNextRun)
{
    TMD5 md5;
    EXPECT_TRUE(md5.DigestString.isEmpty());
    // The length is given because QByteArray would otherwise stop at the zero byte itself, and the
    // input would be just "abc".
    md5.SetInputString(QByteArray("abc\0def", 7));
    EXPECT_EQ(md5.GetInputString().size(), 7);
    md5.HashString();
    EXPECT_EQ(md5.DigestString, QLatin1String("900150983CD24FB0D6963F7D28E17F72"));
    md5.HashString();
    // Still 32 characters: a second run replaces the digest and does not append to it.
    EXPECT_EQ(md5.DigestString.size(), 32);
    md5.SetInputString("a");
    md5.HashString();
    EXPECT_EQ(md5.DigestString, QLatin1String("0CC175B9C0F1B6A831C399E269772661"));
    // A null pointer is digested like an empty text.
    md5.MDString(nullptr);
    EXPECT_EQ(md5.DigestString, QLatin1String("D41D8CD98F00B204E9800998ECF8427E"));
}

TEST(Tmd5, TextsAreDigestedInTheAnsiCodePage)
{
    struct Case
    {
        QString text;
        QByteArray ansi;
    };
    // The literals are split after \xEA, \xF3 and before other letters because a following c or d
    // is a hex digit and would be read as part of the escape.
    const Case cases[] = {
        {QStringLiteral("C:\\Zdjęcia\\łódź.jpg"), QByteArray("C:\\Zdj\xEA"
                                                             "cia\\\xB3\xF3"
                                                             "d\x9F.jpg")},
        {QStringLiteral("\u65E5\u672C"), QByteArray("??")},  // no form in Windows-1250
        {QStringLiteral("a\U0001F600b"), QByteArray("a?b")}, // one "?" per character
    };
    for (const Case& c : cases) {
        TMD5 md5;
        md5.SetInputText(c.text);
        EXPECT_EQ(md5.GetInputString(), c.ansi);
        md5.HashString();
        EXPECT_EQ(md5.DigestString, digestOf(c.ansi));
    }
}
