// The genealogical sheets: scopes and file names, tag values, the grave
// card's second pass, valid RTF, and LibreOffice reading the text.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../model/ModelTestSupport.h"
#include "ReportTestSupport.h"
#include "foundation/GenTeksty.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/TKartaGrobu.h"
#include "platform/CodePage.h"
#include "reports/ArkuszeGenealogiczne.h"

namespace {

// A strict reader of the RTF the sheets use: balanced groups, control words
// and symbols, \'hh with two hex digits, \uN followed by its one stand-in
// character, and no template tag left. Returns "" or what is wrong.
QString sprawdzRtf(const QByteArray& b)
{
    // Walks the bytes once, with i on the last byte used when each round ends. The first fault
    // found is returned with its position, so an empty result means that every check passed.
    if (!b.startsWith("{\\rtf1"))
        return QStringLiteral("no RTF header");
    int poziom = 0;
    for (int i = 0; i < b.size(); ++i) {
        const char c = b[i];
        if (c == '{') {
            ++poziom;
        } else if (c == '}') {
            // Tested at once and not just at the end, because "}{" would bring the count back to
            // zero and look balanced.
            if (--poziom < 0)
                return QStringLiteral("unbalanced } at %1").arg(i);
            // Depth 0 means the outer group has closed; after it only white space may follow.
            if (poziom == 0 && b.mid(i + 1).trimmed().size() > 0)
                return QStringLiteral("text after the document at %1").arg(i);
        } else if (c == '\\') {
            // Steps onto the character after the backslash, so an escaped brace such as \{ is used
            // up here and does not change the depth.
            if (++i >= b.size())
                return QStringLiteral("backslash at the end");
            const char d = b[i];
            if (d == '\'') {
                if (i + 2 >= b.size() || !isxdigit(static_cast<unsigned char>(b[i + 1])) ||
                    !isxdigit(static_cast<unsigned char>(b[i + 2])))
                    return QStringLiteral("bad \\' at %1").arg(i);
                i += 2;
            } else if (isalpha(static_cast<unsigned char>(d))) {
                int j = i;
                while (j < b.size() && isalpha(static_cast<unsigned char>(b[j])))
                    ++j;
                const QByteArray slowo = b.mid(i, j - i);
                const int cyfry = j;
                if (j < b.size() && b[j] == '-')
                    ++j;
                while (j < b.size() && isdigit(static_cast<unsigned char>(b[j])))
                    ++j;
                if (slowo == "u") {
                    if (j == cyfry || j >= b.size() || b[j] != '?')
                        return QStringLiteral("\\u without its number and stand-in at %1").arg(i);
                    ++j;
                } else if (j < b.size() && b[j] == ' ') {
                    // A single space after a control word ends the word and is not text.
                    ++j;
                }
                // The loop's own ++i then lands on the first character after the control word.
                i = j - 1;
            } else if (d != '\\' && d != '{' && d != '}' && d != '~' && d != '-' && d != '_' && d != '\r' &&
                       d != '\n') {
                return QStringLiteral("unknown control symbol at %1").arg(i);
            }
        }
    }
    if (poziom != 0)
        return QStringLiteral("unclosed groups: %1").arg(poziom);
    // Template tags have the form <#NAME>, so this prefix in a finished sheet shows one that was
    // not filled in.
    if (b.contains("<#"))
        return QStringLiteral("a tag left");
    return QString();
}

// Gives each test a small family with awkward data: RTF special characters in a name, a person who
// does not exist on a grave card, and more unions than the numbered tags reach. It holds 8
// persons, 5 unions and 1 card, and the sheet counts 13 and 14 in the tests follow from that;
// adding a person or union here changes them.
class Arkusze : public orma::test::ModelTest
{
protected:
    void SetUp() override
    {
        // The base has to be set up first, as the lines below add people and unions to baza.
        ModelTest::SetUp();
        // These settings are global, so they are set for each test and the expected texts do not
        // depend on what ran before. The name checks expect "Nowak", not capitals.
        UstawieniaGlobalne::NazwiskoDuzeLitery = false;
        OpisOsobyRaportu.InitByType(1);
        szablony = QStringLiteral(ORMA_BIN_DIR "/korvex/");
        // Jan and Anna, their children Ela and Olek; Jan's four further
        // unions; a grave card of Jan and of a person deleted since.
        const auto nowa = [this](int id, const QString& imie, const QString& nazwisko, int plec) {
            // Returns the new person, which lets the first call below add notes to Jan.
            return osoba(id, [&](TDaneOsoby& o) {
                o.ImiePierwsze = imie;
                o.Nazwisko = nazwisko;
                o.Plec = plec;
            });
        };
        // The braces and the backslash are RTF syntax and must be escaped in a sheet. The notes
        // add a line break and characters that the Polish code page 1250 lacks.
        nowa(1, QStringLiteral("Jan"), QStringLiteral("Nowak {Kowal} \\ Ł"), 1)->Notatki =
            QStringLiteral("pierwsza\ndruga ☺ 漢");
        nowa(2, QStringLiteral("Anna"), QStringLiteral("Nowak"), 0);
        nowa(3, QStringLiteral("Ela"), QStringLiteral("Nowak"), 0);
        nowa(4, QStringLiteral("Olek"), QStringLiteral("Nowak"), 1);
        TRodzina* z = zwiazek(10, 1, 2);
        // The order of adding sets the child numbers: Ela is child 1 and Olek child 2, which the
        // D2 tag check relies on.
        for (int c : {3, 4}) {
            auto* d = new TDziecko;
            d->IdOsoby = c;
            z->AddDziecko(d);
        }
        // Makes persons 20 to 23, named Żona2 to Żona5, and unions 11 to 14. With Anna as the
        // first wife, the number in each name is also the wife's place in Jan's list.
        for (int i = 0; i < 4; ++i) {
            nowa(20 + i, QStringLiteral("Żona%1").arg(i + 2), QStringLiteral("X"), 0);
            zwiazek(11 + i, 1, 20 + i);
        }
        auto* k = new TKartaGrobu;
        k->ID = 50;
        k->Nazwa = QStringLiteral("Grób Nowaków");
        // No person has the ID 999, so the second entry of the card stands for someone deleted.
        k->Osoby = {1, 999};
        // Three lines with a line end after the last, so a fourth line must come out empty.
        k->Inskrypcja = QStringLiteral("Tu spoczywa\nJan {Kowal}\nNowak\n");
        k->Opis = QStringLiteral("opis\nw dwóch liniach");
        baza.AddKartaGrobu(k);
    }
    QStringList nazwy(const WynikArkuszy& w)
    {
        // Keeps the order of w.pliki, which the tests use to tell union, person and grave sheets
        // apart.
        QStringList out;
        for (const QString& p : w.pliki)
            out << QFileInfo(p).fileName();
        return out;
    }

    QTemporaryDir dir;
    QString szablony;
};

} // namespace

TEST_F(Arkusze, ScopesAndFileNames)
{
    OpcjeArkuszy o;
    o.zakres = OpcjeArkuszy::WybranyZwiazek;
    o.idZwiazku = 10;
    o.kartyGrobow = true;
    WynikArkuszy w = GenerujArkusze(baza, o, dir.path(), szablony, QStringLiteral("PL"));
    EXPECT_TRUE(w.blad.isEmpty()) << w.blad.toStdString();
    QStringList n = nazwy(w);
    // One union sheet, then Jan, Anna, Ela and Olek, then the grave card. The family's sheets come
    // without being asked for, so arkuszeRodziny is on by default.
    ASSERT_EQ(n.size(), 6) << n.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(n[0].startsWith(GetTekst(7510) + QLatin1Char('_'))) << n[0].toStdString();
    EXPECT_TRUE(n[0].endsWith(QStringLiteral("_10.rtf")));
    EXPECT_TRUE(n[1].startsWith(GetTekst(89) + QLatin1Char('_')));
    EXPECT_TRUE(n[5].startsWith(GetTekst(309) + QStringLiteral("_Grób Nowaków_50")));

    // Sums are written as unions + persons. All 8 persons belong to some union, so all unions with
    // families also give 5 + 8; Jan, who is in five of them, is counted once. No grave card is
    // counted, as kartyGrobow is not set here.
    const struct
    {
        OpcjeArkuszy::Zakres zakres;
        bool rodzina;
        int pliki;
    } cases[] = {{OpcjeArkuszy::Wszystko, false, 5 + 8},   {OpcjeArkuszy::Wszystko, true, 5 + 8},
                 {OpcjeArkuszy::WszystkieOsoby, true, 8},  {OpcjeArkuszy::WybranaOsoba, true, 1},
                 {OpcjeArkuszy::WybranyZwiazek, false, 1}, {OpcjeArkuszy::WszystkieZwiazki, true, 5 + 8}};
    for (const auto& c : cases) {
        // A new folder for each case keeps the files of one run away from the next.
        QTemporaryDir d;
        OpcjeArkuszy p;
        p.zakres = c.zakres;
        p.idOsoby = 3;
        p.idZwiazku = 10;
        p.arkuszeRodziny = c.rodzina;
        EXPECT_EQ(GenerujArkusze(baza, p, d.path(), szablony, QStringLiteral("EN")).pliki.size(), c.pliki)
            << c.zakres << ' ' << c.rodzina;
    }
    // A missing template stops the run and says which.
    const WynikArkuszy brak =
        GenerujArkusze(baza, o, dir.path(), dir.path() + QStringLiteral("/nie/"), QStringLiteral("PL"));
    EXPECT_FALSE(brak.blad.isEmpty());
}

// The sheets of a run reach the disk together: a template that cannot be
// read keeps the sheets made before it, and a sheet that cannot be written
// leaves the folder's sheets as an earlier run wrote them; neither leaves a
// temporary file behind.
TEST_F(Arkusze, AFailedRunKeepsWhatItMustAndLeavesNoTemporaryFile)
{
    // Hidden entries and folders are listed too, so a leftover temporary file with a leading dot
    // would still change the count.
    const auto wpisy = [](const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    OpcjeArkuszy o; // every union, then every person
    {
        QTemporaryDir tylkoZwiazki;
        // Copies just the template the union sheets use. The run makes the five unions first and
        // then stops at the first person, whose template korvex_1_pl.rtf is not there.
        ASSERT_TRUE(QFile::copy(szablony + QStringLiteral("korvex_2_pl.rtf"),
                                tylkoZwiazki.filePath(QStringLiteral("korvex_2_pl.rtf"))));
        QTemporaryDir d;
        const WynikArkuszy w =
            GenerujArkusze(baza, o, d.path(), tylkoZwiazki.path() + QLatin1Char('/'), QStringLiteral("PL"));
        EXPECT_TRUE(w.blad.contains(QStringLiteral("korvex_1_pl.rtf"))) << w.blad.toStdString();
        ASSERT_EQ(w.pliki.size(), 5);
        for (const QString& p : w.pliki) {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.toStdString();
            EXPECT_EQ(sprawdzRtf(f.readAll()), QString()) << p.toStdString();
        }
        // Exactly the five finished sheets: the failed sixth must leave nothing in the folder.
        EXPECT_EQ(wpisy(d.path()).size(), 5) << wpisy(d.path()).join(QLatin1Char('|')).toStdString();
    }
    {
        QTemporaryDir d;
        const WynikArkuszy pierwszy = GenerujArkusze(baza, o, d.path(), szablony, QStringLiteral("PL"));
        ASSERT_EQ(pierwszy.pliki.size(), 13);
        // Holds the bytes of each sheet from the first run, keyed by path, for the comparison
        // after the failed second run.
        QMap<QString, QByteArray> stare;
        for (const QString& p : pierwszy.pliki) {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            stare.insert(p, f.readAll());
        }
        // Every sheet would change; the last one's name is now a folder's.
        baza.FindOsoba(1)->Notatki = QStringLiteral("zmienione");
        baza.FindOsoba(2)->Nazwisko = QStringLiteral("Kowal");
        const QString zajety = pierwszy.pliki.last();
        // A folder in place of the file makes writing that one sheet fail, whatever rights the
        // user has. Being the last sheet, it fails when the twelve before it are already made.
        ASSERT_TRUE(QFile::remove(zajety));
        ASSERT_TRUE(QDir().mkdir(zajety));
        // The path is a folder now and could not be opened as a file in the loop below.
        stare.remove(zajety);
        const WynikArkuszy w = GenerujArkusze(baza, o, d.path(), szablony, QStringLiteral("PL"));
        EXPECT_TRUE(w.blad.contains(QFileInfo(zajety).fileName())) << w.blad.toStdString();
        // Sheets made in memory or in temporary files do not count as written, so the failed run
        // must list none of them.
        EXPECT_TRUE(w.pliki.isEmpty());
        for (auto it = stare.cbegin(); it != stare.cend(); ++it) {
            QFile f(it.key());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << it.key().toStdString();
            EXPECT_EQ(f.readAll(), it.value()) << it.key().toStdString();
        }
        // Twelve old sheets and the folder. A temporary file, or a sheet saved under Anna's new
        // surname, would raise the number.
        EXPECT_EQ(wpisy(d.path()).size(), 13) << wpisy(d.path()).join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(Arkusze, TagValues)
{
    TDaneOsoby& jan = *baza.FindOsoba(1);
    EXPECT_FALSE(TagOsoby(baza, jan, KontekstZBazy(baza, jan), QStringLiteral("IW4"), true).isEmpty());
    // Jan has five unions, yet tags numbered 5 give nothing here and for WSP_5 below: the
    // numbering stops at 4.
    EXPECT_TRUE(TagOsoby(baza, jan, KontekstZBazy(baza, jan), QStringLiteral("IW5"), true).isEmpty());
    EXPECT_TRUE(
        TagOsoby(baza, jan, KontekstZBazy(baza, jan), QStringLiteral("WSP_4"), true).contains(QStringLiteral("Żona4")));
    EXPECT_TRUE(TagOsoby(baza, jan, KontekstZBazy(baza, jan), QStringLiteral("WSP_5"), true).isEmpty());
    EXPECT_EQ(TagOsoby(baza, jan, KontekstZBazy(baza, jan), QStringLiteral("ID_KG"), true), QStringLiteral("50"));
    // The braces and the backslash come out escaped, while "Ł" is still a plain character at this
    // stage.
    EXPECT_TRUE(TagOsoby(baza, jan, KontekstZBazy(baza, jan), QStringLiteral("NAZWISKA"), true)
                    .startsWith(QStringLiteral("Nowak \\{Kowal\\} \\\\ Ł")));
    const QString inne = TagOsoby(baza, jan, KontekstZBazy(baza, jan), QStringLiteral("INNE_DANE"), true);
    EXPECT_TRUE(inne.contains(QStringLiteral("pierwsza\\line druga \\u9786?"))) << inne.toStdString();
    EXPECT_TRUE(
        TagOsoby(baza, jan, KontekstZBazy(baza, jan), QStringLiteral("nazwiska"), true).isEmpty()); // case counts
    TRodzina& u = *baza.FindZwiazek(10);
    EXPECT_TRUE(TagZwiazku(baza, u, QStringLiteral("D2"), true).contains(QStringLiteral("Olek")));
    // Children are numbered from 1, so D0 is outside the list, and D7 is past the two children of
    // this union. Both give an empty text rather than an error.
    EXPECT_TRUE(TagZwiazku(baza, u, QStringLiteral("D0"), true).isEmpty());
    EXPECT_TRUE(TagZwiazku(baza, u, QStringLiteral("D7"), true).isEmpty());
    EXPECT_FALSE(TagZwiazku(baza, u, QStringLiteral("I1"), true).isEmpty());

    const QString karta = WypelnijKarte(baza, *baza.FindKartaGrobu(50),
                                        QStringLiteral("<#INS_1>|<#INS_3>|<#INS_4>|<#INS_7>|<#DOTYCZY_2>|<#ID_2>|"
                                                       "<#DOTYCZY_3>|<#UWAGI_2>|<#OPIS>|<#NIEZNANY>"),
                                        true);
    EXPECT_EQ(karta, QStringLiteral("Tu spoczywa|Nowak|||?|?||opis w dwóch liniach|<#OPIS>|"));
}

TEST_F(Arkusze, EverySheetIsValidRtfAndReadable)
{
    OpcjeArkuszy o;
    o.kartyGrobow = true;
    const WynikArkuszy w = GenerujArkusze(baza, o, dir.path(), szablony, QStringLiteral("PL"));
    // The 13 sheets of unions and persons and the one grave card.
    ASSERT_EQ(w.pliki.size(), 14);
    for (const QString& p : w.pliki) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(sprawdzRtf(f.readAll()), QString()) << p.toStdString();
    }
    // Each template of both languages, filled, reads as RTF too.
    for (const QString& j : {QStringLiteral("pl"), QStringLiteral("en")})
        for (int n = 1; n <= 3; ++n) {
            QFile f(szablony + QStringLiteral("korvex_%1_%2.rtf").arg(n).arg(j));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray b = f.readAll();
            // The code page says how the \'hh bytes of a template are to be read, and charset 238
            // is the Central European one; without them Polish letters could show as others.
            EXPECT_TRUE(b.contains("\\ansicpg1250"));
            EXPECT_TRUE(b.contains("\\fcharset238"));
            // WypelnijKarte leaves this tag in place, so a template that held it would print it on
            // the sheet.
            EXPECT_FALSE(b.contains("<#OPIS>"));
        }
    // Comes after the checks that need no outside program, so these still run where LibreOffice is
    // absent.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir out;
    QTemporaryDir home;
    // The five union sheets take places 0 to 4, which puts the first person at 5.
    const QString osoba = w.pliki.value(5); // Jan's sheet
    int rc = -1;
    reports_test::runTool(QStringLiteral("soffice"),
                          {QStringLiteral("-env:UserInstallation=file://") + home.path(), QStringLiteral("--headless"),
                           QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                           QStringLiteral("--outdir"), out.path(), osoba},
                          &rc, 180000);
    ASSERT_EQ(rc, 0);
    // completeBaseName drops just the last suffix, so a name with a dot in it still leads to the
    // converted file.
    QFile txt(out.filePath(QFileInfo(osoba).completeBaseName() + QStringLiteral(".txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly)) << txt.fileName().toStdString();
    const QString t = QString::fromUtf8(txt.readAll());
    // The escaped characters must come back as plain text, which shows that the escapes are right
    // for a real reader and not just for sprawdzRtf.
    EXPECT_TRUE(t.contains(QStringLiteral("Nowak {Kowal} \\ Ł"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Wypełniono:")));
    EXPECT_TRUE(t.contains(QStringLiteral("druga ☺")));
}
