/*
 * Checks the small rules around rich text and the bookkeeping after a monograph is edited. The
 * link and font tests feed lists of inputs to free functions and compare the results; the
 * link-opening test also needs files in a temporary folder, as the answer depends on what exists
 * there. The monograph test runs in steps over one KVBaza, where later steps rely on the entry and
 * the file left by earlier ones.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "editors/MonografiaOpening.h"
#include "editors/RichTextRules.h"
#include "datafile/MonografieRegistry.h"
#include "model/KVBaza.h"

TEST(RichTextRules, TypedAddressesBecomeLinks)
{
    struct Case
    {
        const char* word;
        const char* target;
    };
    const Case cases[] = {
        {"https://rodelia.example/a?b=1", "https://rodelia.example/a?b=1"},
        {"HTTP://x.pl", "HTTP://x.pl"},
        {"www.kronika.pl", "http://www.kronika.pl"},
        {"mailto:jan@x.pl", "mailto:jan@x.pl"},
        {"ftp://serwer/plik", "ftp://serwer/plik"},
        {"www.", ""},
        {"http://", ""},
        {"wwwtekst", ""},
        {"słowo", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkTargetOfWord(QString::fromUtf8(c.word)), QString::fromUtf8(c.target)) << c.word;
    for (QChar ch : {QChar(' '), QChar(','), QChar(';'), QChar('\t'), QChar('\r')})
        EXPECT_TRUE(EndsLinkWord(ch));
    for (QChar ch : {QChar('.'), QChar('a'), QChar('/')})
        EXPECT_FALSE(EndsLinkWord(ch));
}

// Activating a link opens web addresses and documents only.
TEST(RichTextRules, LinkOpeningIsSafe)
{
    QTemporaryDir dir;
    // The files are empty, so the kind is decided without their contents. skrypt.sh exists and is
    // refused all the same, while brak.pdf is not created here and is refused despite its
    // extension.
    for (const char* name : {"list.pdf", "skrypt.sh", "zdjecie.JPG"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case
    {
        QString href;
        LinkOpening::Kind kind;
    };
    const Case cases[] = {
        {QStringLiteral("https://x.pl/a"), LinkOpening::WebAddress},
        {QStringLiteral("http://x.pl"), LinkOpening::WebAddress},
        {QStringLiteral("mailto:a@b.pl"), LinkOpening::WebAddress},
        {QStringLiteral("javascript:alert(1)"), LinkOpening::Refused},
        {QStringLiteral("ftp://x.pl/a"), LinkOpening::Refused},
        {QStringLiteral("smb://serwer/udzial"), LinkOpening::Refused},
        {QStringLiteral("list.pdf"), LinkOpening::LocalDocument},
        {QStringLiteral("zdjecie.JPG"), LinkOpening::LocalDocument},
        {dir.filePath(QStringLiteral("list.pdf")), LinkOpening::LocalDocument},
        {QStringLiteral("file://") + dir.filePath(QStringLiteral("list.pdf")), LinkOpening::LocalDocument},
        {QStringLiteral("skrypt.sh"), LinkOpening::Refused},
        {QStringLiteral("brak.pdf"), LinkOpening::Refused},
        {QString(), LinkOpening::Refused},
    };
    // Relative names are looked up in the folder given as the second argument, so "list.pdf" finds
    // the file made above.
    for (const Case& c : cases)
        EXPECT_EQ(PlanLinkOpening(c.href, dir.path()).kind, c.kind) << c.href.toStdString();
}

TEST(RichTextRules, FontEntries)
{
    EXPECT_EQ(ParseFontSize(QStringLiteral(" 12 ")), 12);
    // Fractions, zero, negative and very large sizes give a result that tests as false, just like
    // text that is not a number.
    for (const char* bad : {"", "12.5", "abc", "0", "-3", "99999"})
        EXPECT_FALSE(ParseFontSize(QString::fromLatin1(bad))) << bad;
    const QStringList names = {QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    EXPECT_EQ(FindNameIgnoringCase(names, QStringLiteral("dejavu sans")), 1);
    EXPECT_EQ(FindNameIgnoringCase(names, QStringLiteral("Ariel")), -1);
}

// Registration after the editor closed: only a saved new monograph is
// registered; a registered one takes the private flag; the hash follows the
// file and stays when the file cannot be read.
TEST(MonografiaOpening, RegistrationAndHash)
{
    EXPECT_EQ(MonografiaObjectId(QStringLiteral("123.rvf")), 123);
    EXPECT_EQ(MonografiaObjectId(QStringLiteral("abc.rvf")), -1);
    EXPECT_EQ(MonografiaObjectId(QStringLiteral(".rvf")), -1);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("5.rvf"));
    KVBaza baza;
    PoZamknieciuMonografii(baza, 5, 1, true, false, file);
    EXPECT_FALSE(HasMonografia(baza, 5));

    // The file has to exist with content by now, since the next call takes the hash from it.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<p>abc</p>");
    f.close();
    PoZamknieciuMonografii(baza, 5, 5, true, true, file);
    const TMonografia* m = FindMonografia(baza, 5);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Dotyczy, 5);
    EXPECT_EQ(m->Prywatne, 1);
    EXPECT_EQ(m->Hash.size(), 64);
    // m points at the registry entry, which the next call updates, so the old hash is copied for
    // the comparison.
    const QString hash = m->Hash;

    QFile::remove(file);
    PoZamknieciuMonografii(baza, 5, 5, false, false, file);
    m = FindMonografia(baza, 5);
    EXPECT_EQ(m->Prywatne, 0);
    EXPECT_EQ(m->Hash, hash);
    EXPECT_EQ(GetMonografiaCount(baza), 1);
}
