// The large record collections are read and written by several threads at
// once: the database a load gives, the failure a damaged file reports and
// the bytes a save writes are exactly those of working on one thread.

#include "DataFileTestSupport.h"

#include "datafile/DataFileIo.h"
#include "datafile/DataFileRecords.h"
#include "foundation/GenTeksty.h"

#include <QScopeGuard>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <pugixml.hpp>

using namespace orma::test;

namespace {

// Runs of a few elements and several threads, so that a file of a few
// thousand records is read by all of them; restored at the end.
class RecordThreadsScope
{
public:
    RecordThreadsScope(int threads, int run)
        : m_threads(datafile::RecordThreads()),
          m_run(datafile::RecordRun())
    {
        datafile::RecordThreads() = threads;
        datafile::RecordRun() = run;
    }
    ~RecordThreadsScope()
    {
        datafile::RecordThreads() = m_threads;
        datafile::RecordRun() = m_run;
    }

private:
    int m_threads;
    int m_run;
};

// The threads and runs tried against one thread: a run per thread and more,
// single records, a run longer than a collection's part.
struct ThreadCase
{
    int threads;
    int run;
    std::string trace() const { return QStringLiteral("%1 threads, runs of %2").arg(threads).arg(run).toStdString(); }
};
constexpr ThreadCase kThreadCases[] = {{4, 64}, {8, 1}, {3, 1000}};

// The file's text as the XML library writes the whole document it reads
// from it, in the save's form; empty when it cannot read it.
QByteArray wholeDocumentText(const QByteArray& file)
{
    pugi::xml_document whole;
    if (!whole.load_buffer(file.constData(), static_cast<size_t>(file.size())))
        return {};
    datafile::StringWriter text;
    whole.save(text, "", datafile::SaveFormat, pugi::encoding_utf8);
    return QByteArray::fromStdString(text.bytes);
}

// The first line in which two pictures of a database differ, both versions
// side by side; empty when they are equal.
std::string firstDifference(const QStringList& a, const QStringList& b)
{
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i, QStringLiteral("(none)"));
        const QString y = b.value(i, QStringLiteral("(none)"));
        if (x != y)
            return QStringLiteral("line %1:\n%2\n%3").arg(i).arg(x, y).toStdString();
    }
    return {};
}

// A family of a few thousand persons whose records differ from one to the
// next: names, dates, comments, events, multimedia, citations, unions with
// children (some adopted or doubtful) and texts that need escaping.
void buildLargeFamily(KVBaza& baza)
{
    const QStringList nazwiska{QStringLiteral("Nowak"), QStringLiteral("Wójcik"), QStringLiteral("Kowalczyk"),
                               QStringLiteral("Zając"), sampleText(QStringLiteral("Nazwisko"))};
    const QStringList imiona{QStringLiteral("Jan"),  QStringLiteral("Zofia"), QStringLiteral("Józef"),
                             QStringLiteral("Anna"), QStringLiteral("Łucja"), QStringLiteral("Ignacy")};
    constexpr int osoby = 3000;
    constexpr int zwiazki = 1200;
    int nextEvent = 100001;
    int nextMedia = 200001;
    int nextCitation = 300001;
    baza.AddZrodlo([] {
        auto* z = new TZrodlo;
        z->ID = 90001;
        z->Nazwa = QStringLiteral("Księga chrztów");
        return z;
    }());
    for (int i = 1; i <= osoby; ++i) {
        auto* o = new TDaneOsoby;
        o->Id = i;
        o->Nazwisko = nazwiska[i % nazwiska.size()];
        o->ImiePierwsze = imiona[i % imiona.size()];
        o->ImieDrugie = i % 4 == 0 ? imiona[(i / 4) % imiona.size()] : QString();
        o->Plec = i % 3;
        o->Dataur.FromStoredText(QStringLiteral("#1%1%2%3")
                                     .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                     .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                     .arg(1800 + i % 200));
        o->Zmarla = i % 5 == 0;
        o->Miejsceur = QStringLiteral("Miejscowość %1").arg(i % 37);
        o->Datawstawienia = 40000 + i % 3000;
        if (i % 9 == 0)
            o->SetRareText(TDaneOsoby::PoleO3, QStringLiteral("Metryka %1").arg(i));
        if (i % 11 == 0)
            o->Komentarze.Add(QStringLiteral("Uwaga"), sampleText(QString::number(i)));
        for (int k = 0; k < i % 3; ++k) {
            auto* e = new TZdarzenie;
            e->ID = nextEvent++;
            e->Nazwa = k == 0 ? QStringLiteral("Chrzest") : QStringLiteral("Bierzmowanie");
            e->Dotyczy = 1;
            e->IDDotyczy = i;
            e->Data.FromStoredText(QStringLiteral("#7000%1").arg(1820 + i % 150));
            baza.AddZdarzenie(e);
            o->Zdarzenia.append(e->ID);
        }
        if (i % 7 == 0) {
            auto* z = new TZdjecie;
            z->ID = nextMedia++;
            z->Plik = QStringLiteral("/zdjecia/osoba_%1.jpg").arg(i);
            z->Nazwa = QStringLiteral("Zdjęcie %1").arg(i);
            z->Typ = TZdjecie::TypZdjecie;
            baza.AddZdjecie(z);
            o->Zdjecia.append(z->ID);
            o->IdZdjecieDomyslne = z->ID;
        }
        if (i % 6 == 0) {
            auto* c = new TZrodloOdwolanie;
            c->ID = nextCitation++;
            c->IdObiektu = i;
            c->IdZrodla = 90001;
            c->TypObiektu = TZrodloOdwolanie::TypOsoba;
            c->Strona = QStringLiteral("k. %1").arg(i % 400);
            c->WpisTekst = i % 12 == 0 ? sampleText(QStringLiteral("Wpis")) : QString();
            baza.AddOdwolanie(c);
            o->Odwolania.append(c->ID);
        }
        baza.AddOsoba(o);
    }
    for (int i = 0; i < zwiazki; ++i) {
        auto* r = new TRodzina;
        r->ID = 50001 + i;
        r->Maz = 1 + (2 * i) % osoby;
        r->Zona = 2 + (2 * i) % osoby;
        r->TYPE_F = 1 + i % 3;
        r->Ceremonia1.NazwaCeremonii = QStringLiteral("Ślub kościelny");
        r->Ceremonia1.DataCeremonii.FromStoredText(QStringLiteral("#7000%1").arg(1850 + i % 100));
        for (int k = 0; k < i % 4; ++k) {
            auto d = std::make_unique<TDziecko>();
            d->IdOsoby = 1 + (7 * i + 13 * k) % osoby;
            d->Pozycja = k + 1;
            d->Adopcja = k == 2 ? 1 : 0;
            d->Watpliwe = i % 10 == 0 ? 1 : 0;
            r->Dzieci.push_back(std::move(d));
        }
        if (i % 8 == 0)
            r->Komentarze.Add(QStringLiteral("Świadkowie"), QStringLiteral("Jan i Anna %1").arg(i));
        baza.AddZwiazek(r);
        for (TDaneOsoby* partner : {baza.FindOsoba(r->Maz), baza.FindOsoba(r->Zona)})
            partner->Zwiazki.append(r->ID);
    }
    baza.ID = 400000;
    baza.GUID = QStringLiteral("{6D1B3F0E-2A4C-4E8B-9C1D-7F0A5B3E2D41}");
}

// A person collection of a file the program did not write: persons in
// document order, with other elements and persons without an id between
// them, and the given damaged persons (position -> attribute text).
QString personsFile(int count, const QHash<int, QString>& damaged)
{
    QString body;
    for (int i = 1; i <= count; ++i) {
        if (i % 97 == 0)
            body += QStringLiteral("<Inny ID=\"%1\"/>").arg(i);
        if (i % 89 == 0)
            body += QStringLiteral("<Osoba Nazwisko=\"bez id\"/>");
        body += QStringLiteral("<Osoba %1 Nazwisko=\"Nowak\" ImiePierwsze=\"Jan %2\" ZDA=\"0\" ROD=\"0\"/>")
                    .arg(damaged.value(i, QStringLiteral("ID=\"%1\"").arg(i)))
                    .arg(i);
    }
    return QStringLiteral("<BazaKVKorvex ID=\"1\" Wersja=\"2\" UserAtr=\"Yes\" "
                          "GUID=\"{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}\"><Osoby>") +
           body + QStringLiteral("</Osoby></BazaKVKorvex>");
}

} // namespace

class DataFileThreads : public DataFileTest
{
protected:
    // The bytes of the open database saved into a file of that name.
    QByteArray savedBytes(const QString& name)
    {
        const QString plik = path(name);
        EXPECT_TRUE(save(plik));
        return readBytes(plik);
    }
};

TEST_F(DataFileThreads, ManyThreadsGiveTheDatabaseOfOne)
{
    buildLargeFamily(baza);
    const QString plik = path(QStringLiteral("duza.kv"));
    ASSERT_TRUE(save(plik));

    // Read on one thread, then written again: what every other reading must give.
    QStringList single;
    QByteArray written;
    {
        const RecordThreadsScope one(1, 64);
        ASSERT_TRUE(load(plik));
        single = describe(baza);
        written = savedBytes(QStringLiteral("jeden.kv"));
    }
    ASSERT_GT(single.size(), 3000);
    for (const ThreadCase& c : kThreadCases) {
        SCOPED_TRACE(c.trace());
        const RecordThreadsScope many(c.threads, c.run);
        ASSERT_TRUE(load(plik));
        EXPECT_EQ(firstDifference(describe(baza), single), "");
        // The id maps and the partners are those of the records in the lists.
        for (const auto& o : baza.Osoby)
            ASSERT_EQ(baza.FindOsoba(o->Id), o.get());
        for (const auto& r : baza.Zwiazki) {
            ASSERT_EQ(baza.FindZwiazek(r->ID), r.get());
            EXPECT_EQ(r->MazOsoba, baza.FindOsoba(r->Maz));
            EXPECT_EQ(r->ZonaOsoba, baza.FindOsoba(r->Zona));
        }
        EXPECT_TRUE(baza.JestDokumentacja);
        EXPECT_TRUE(savedBytes(QStringLiteral("drugi.kv")) == written);
    }
}

TEST_F(DataFileThreads, ChangesAreCountedInTheDatabaseInUseWhileItCounts)
{
    // The setters count in the database in use while it counts changes (the
    // bulk edit's switch): however many threads may read, the count is that
    // of reading on one thread, and nothing is counted while it does not count.
    buildLargeFamily(baza);
    const QString plik = path(QStringLiteral("duza.kv"));
    ASSERT_TRUE(save(plik));
    const auto countedLoad = [&](bool counting) {
        baza.SetChangeCounting(counting);
        KVBaza kopia;
        EXPECT_TRUE(dm.WczytajBaze(kopia, plik, false));
        const int n = baza.LiczbaZmian;
        baza.SetChangeCounting(false);
        return n;
    };
    int single = 0;
    {
        const RecordThreadsScope one(1, 64);
        single = countedLoad(true);
    }
    EXPECT_GT(single, 3000);
    for (const ThreadCase& c : kThreadCases) {
        SCOPED_TRACE(c.trace());
        const RecordThreadsScope many(c.threads, c.run);
        EXPECT_EQ(countedLoad(true), single);
        EXPECT_EQ(countedLoad(false), 0);
    }
}

TEST_F(DataFileThreads, ElementsWithoutIdOrOfOtherNamesAreSkippedAlike)
{
    const QString plik = file(QStringLiteral("obce.kv"), personsFile(2000, {}));
    QStringList single;
    {
        const RecordThreadsScope one(1, 50);
        ASSERT_TRUE(load(plik));
        single = describe(baza);
    }
    const RecordThreadsScope many(6, 50);
    ASSERT_TRUE(load(plik));
    EXPECT_EQ(firstDifference(describe(baza), single), "");
    EXPECT_EQ(baza.Osoby.Count(), 2000);
    EXPECT_EQ(baza.ID, 2000); // the largest id read, whichever thread read it
}

// The independent parts of a pass: each part once, the calling thread
// working beside the threads it starts, and the first failing part's
// failure thrown with every part before it done.
TEST_F(DataFileThreads, PartsRunOnceEachWithTheCallingThreadAmongTheWorkers)
{
    for (const int threads : {1, 2, 4, 8}) {
        const RecordThreadsScope scope(threads, 64);
        for (const size_t parts : {size_t(0), size_t(1), size_t(3), size_t(100)}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << parts << " parts");
            std::vector<std::atomic<int>> runs(parts);
            std::mutex lock;
            std::set<std::thread::id> where;
            datafile::RunParts(parts, [&](size_t part) {
                ++runs[part];
                const std::lock_guard guard(lock);
                where.insert(std::this_thread::get_id());
            });
            for (size_t part = 0; part < parts; ++part)
                EXPECT_EQ(runs[part].load(), 1) << part;
            EXPECT_LE(where.size(), size_t(threads));
        }
        // As many parts as threads, each waiting (a while at most) until all
        // have begun: they run at once, one of them on the calling thread.
        std::atomic<int> begun{0};
        std::mutex lock;
        std::set<std::thread::id> where;
        const auto caller = std::this_thread::get_id();
        datafile::RunParts(size_t(threads), [&](size_t) {
            {
                const std::lock_guard guard(lock);
                where.insert(std::this_thread::get_id());
            }
            ++begun;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (begun < threads && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
        });
        EXPECT_EQ(begun.load(), threads);
        EXPECT_EQ(where.size(), size_t(threads));
        EXPECT_EQ(where.count(caller), 1u);

        // Parts 5 and 20 fail, part 5 later than part 20 where there are
        // threads: part 5's failure is thrown, every part before it has run,
        // and no part runs after the call.
        std::vector<std::atomic<int>> runs(40);
        try {
            datafile::RunParts(runs.size(), [&runs, threads](size_t part) {
                ++runs[part];
                if (part == 5 && threads > 1) {
                    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                    while (runs[20] == 0 && std::chrono::steady_clock::now() < until)
                        std::this_thread::yield();
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                if (part == 5 || part == 20)
                    throw std::runtime_error(std::to_string(part));
            });
            ADD_FAILURE() << "no failure thrown";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "5");
        }
        for (size_t part = 0; part <= 5; ++part)
            EXPECT_EQ(runs[part].load(), 1) << part;
        int total = 0;
        for (const auto& r : runs)
            total += r;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        int later = 0;
        for (const auto& r : runs)
            later += r;
        EXPECT_EQ(later, total);
    }
}

// A file read in slices on several threads gives its bytes as read in one
// go: slices of unequal ends, more threads than a file has slices, a file
// below the size that is worth slicing, and an empty file.
TEST_F(DataFileThreads, AFileReadInSlicesGivesItsBytes)
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < (5 << 20) + 12345; ++i)
        bytes += QByteArray::number(qint64(i) * 7919) + ' ';
    const QString plik = path(QStringLiteral("bajty.bin"));
    const auto write = [&plik](const QByteArray& content) {
        QFile out(plik);
        return out.open(QIODevice::WriteOnly) && out.write(content) == content.size();
    };
    struct Case
    {
        const char* what;
        int threads;
        qint64 smallestSliced;
        qsizetype size;
    };
    const Case cases[] = {
        {"five slices and a rest", 8, 1, bytes.size()},
        {"three threads", 3, 1, bytes.size()},
        {"one thread", 1, 1, bytes.size()},
        {"below the size worth slicing", 8, qint64(bytes.size()) + 1, bytes.size()},
        {"less than a slice", 8, 1, 1000},
        {"empty", 8, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray content = bytes.left(c.size);
        ASSERT_TRUE(write(content));
        const RecordThreadsScope threads(c.threads, 64);
        QFile in(plik);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray read = "left over";
        EXPECT_TRUE(datafile::ReadWholeFile(in, read, c.smallestSliced));
        EXPECT_TRUE(read == content);
    }
}

TEST_F(DataFileThreads, TheFirstDamagedElementInTheFileIsReported)
{
    struct Case
    {
        const char* what;
        QHash<int, QString> damaged;
        const char* reported; // the value the message names
    };
    const Case cases[] = {
        {"one damaged person late in the file", {{1700, QStringLiteral("ID=\"siedem\"")}}, "siedem"},
        {"two, the earlier in a later part",
         {{1901, QStringLiteral("ID=\"1901\" ZDA=\"zz\"")}, {1302, QStringLiteral("ID=\"13a02\"")}},
         "13a02"},
        {"the very first person",
         {{1, QStringLiteral("ID=\"pierwsza\"")}, {1999, QStringLiteral("ID=\"\"")}},
         "pierwsza"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString plik = file(QStringLiteral("uszkodzony.kv"), personsFile(2000, c.damaged));
        buildFixture(baza);
        const QStringList before = describe(baza);

        QString single;
        {
            const RecordThreadsScope one(1, 40);
            EXPECT_FALSE(load(plik, &single));
        }
        EXPECT_TRUE(single.contains(QLatin1String(c.reported))) << single.toStdString();
        const RecordThreadsScope many(8, 40);
        QString threaded;
        EXPECT_FALSE(load(plik, &threaded));
        EXPECT_EQ(threaded, single);
        EXPECT_EQ(firstDifference(describe(baza), before), "");
        baza.Clear();
    }
}

// Large files read in parts (every collection a part, or only the larger
// ones); restored at the end.
class PartsScope
{
public:
    explicit PartsScope(size_t smallestPart)
        : m_from(TDM::CzesciOd),
          m_smallest(TDM::NajmniejszaCzesc)
    {
        TDM::CzesciOd = 0;
        TDM::NajmniejszaCzesc = smallestPart;
    }
    ~PartsScope()
    {
        TDM::CzesciOd = m_from;
        TDM::NajmniejszaCzesc = m_smallest;
    }

private:
    qsizetype m_from;
    size_t m_smallest;
};

TEST_F(DataFileThreads, AFileReadInPartsGivesTheDatabaseOfAWholeRead)
{
    buildLargeFamily(baza);
    const QString plik = path(QStringLiteral("duza.kv"));
    ASSERT_TRUE(save(plik));
    const QByteArray bytes = readBytes(plik);
    ASSERT_TRUE(load(plik));
    ASSERT_FALSE(dm.WczesciachOstatnio);
    const QStringList whole = describe(baza);
    const QByteArray written = savedBytes(QStringLiteral("caly.kv"));

    // Markup the layout of the parts does not follow sends the file to a
    // whole read; markup inside a part is the part's own parse's business.
    const qsizetype osoby = bytes.indexOf("<Osoby ");
    ASSERT_GT(osoby, 0);
    const qsizetype poOsobach = bytes.indexOf('>', osoby) + 1;
    QByteArray inside = bytes;
    inside.insert(poOsobach, "<!-- <Osoba> --><?instrukcja <Osoba/>?>");
    QByteArray endInside = bytes;
    endInside.insert(poOsobach, "<!-- </Osoby> -->");
    QByteArray between = bytes;
    between.insert(osoby, "<!-- przerwa -->");
    struct Case
    {
        const char* what;
        QByteArray text;
        size_t smallestPart;
        bool inParts;
    };
    const Case cases[] = {
        {"every collection a part", bytes, 1, true},
        {"the larger collections parts, the rest with the root", bytes, 20000, true},
        {"markup inside a part", inside, 1, true},
        {"the collection's end tag inside a comment in it", endInside, 1, false},
        {"a comment between the collections", between, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString czesci = path(QStringLiteral("czesci.kv"));
        ASSERT_TRUE(writeBytes(czesci, c.text));
        const PartsScope parts(c.smallestPart);
        ASSERT_TRUE(load(czesci));
        EXPECT_EQ(dm.WczesciachOstatnio, c.inParts);
        EXPECT_EQ(firstDifference(describe(baza), whole), "");
        EXPECT_TRUE(savedBytes(QStringLiteral("drugi.kv")) == written);
    }
}

TEST_F(DataFileThreads, AFaultInAPartIsReportedAsByAWholeRead)
{
    buildLargeFamily(baza);
    const QString plik = path(QStringLiteral("duza.kv"));
    ASSERT_TRUE(save(plik));
    const QByteArray bytes = readBytes(plik);
    // An end tag that closes another element, deep in the union collection,
    // an attribute without its closing quote in the events, and a person's
    // id that is no number (a fault of the reading, not of the parse).
    QByteArray zlyZnacznik = bytes;
    const qsizetype rodziny = zlyZnacznik.indexOf("</Rodziny>");
    ASSERT_GT(rodziny, 0);
    zlyZnacznik.replace(rodziny, 10, "</Rodzina>");
    QByteArray cudzyslow = bytes;
    const qsizetype zdarzenie = cudzyslow.indexOf("<Zdarzenie ", cudzyslow.indexOf("<Zdarzenia"));
    ASSERT_GT(zdarzenie, 0);
    cudzyslow.insert(zdarzenie + 11, "Opis=\"bez konca ");
    QByteArray zleId = bytes;
    const qsizetype osoba = zleId.indexOf("<Osoba ID=\"1500\"");
    ASSERT_GT(osoba, 0);
    zleId.replace(osoba, 16, "<Osoba ID=\"15x0\"");
    for (const QByteArray& text : {zlyZnacznik, cudzyslow, zleId}) {
        const QString zly = path(QStringLiteral("zly.kv"));
        ASSERT_TRUE(writeBytes(zly, text));
        buildFixture(baza);
        const QStringList before = describe(baza);
        EXPECT_FALSE(load(zly));
        const QString whole = dm.LastError;
        EXPECT_FALSE(whole.isEmpty());
        const PartsScope parts(1);
        EXPECT_FALSE(load(zly));
        EXPECT_EQ(dm.LastError, whole);
        EXPECT_FALSE(dm.WczesciachOstatnio);
        EXPECT_EQ(firstDifference(describe(baza), before), "");
        baza.Clear();
    }
}

// Faults the reading in parts never reaches by itself: a root without a
// version (the first version's files are read as holding nothing, so no part
// is asked for) and a root whose attribute ends the reading before the parts.
// Whole, each is refused for its XML fault; in parts it must be refused with
// the same message, the open database and the file on disk untouched.
TEST_F(DataFileThreads, ADamagedLargeFileIsRefusedAsByAWholeRead)
{
    buildLargeFamily(baza);
    const QString plik = path(QStringLiteral("duza.kv"));
    ASSERT_TRUE(save(plik));
    const QByteArray bytes = readBytes(plik);
    const qsizetype rootEnd = bytes.indexOf('>', bytes.indexOf("<BazaKVKorvex"));
    const qsizetype osobyEnd = bytes.indexOf("</Osoby>");
    ASSERT_GT(rootEnd, 0);
    ASSERT_GT(osobyEnd, 0);
    const auto spoiled = [&](const QByteArray& rootTag) {
        QByteArray text = bytes;
        text.insert(osobyEnd, "<"); // a stray "<" before the persons' end tag
        return text.replace(0, rootEnd + 1, rootTag);
    };
    struct Case
    {
        const char* what;
        QByteArray text;
    };
    const Case cases[] = {
        {"no version in the root", spoiled("<BazaKVKorvex ID=\"400000\">")},
        {"the smallest such file", "<BazaKVKorvex a=\"\"><Rodziny><</Rodziny></BazaKVKorvex>"},
        {"a root id that is no number", spoiled("<BazaKVKorvex ID=\"x\" Wersja=\"2\">")},
        {"an unknown version", spoiled("<BazaKVKorvex ID=\"1\" Wersja=\"7\">")},
        {"a root of another name", spoiled("<UstawieniaKV8 ID=\"1\">")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray text = c.text;
        if (text.startsWith("<UstawieniaKV8"))
            text.replace(text.lastIndexOf("</BazaKVKorvex>"), 15, "</UstawieniaKV8>");
        const QString zly = path(QStringLiteral("zly.kv"));
        ASSERT_TRUE(writeBytes(zly, text));
        buildFixture(baza);
        const QStringList before = describe(baza);
        orma::MessageScript::reset();
        EXPECT_FALSE(load(zly));
        const QString whole = dm.LastError;
        const QStringList wholeShown = orma::MessageScript::texts();
        EXPECT_TRUE(whole.startsWith(GetTekst(datafile::texts::NieXml))) << whole.toStdString();

        const PartsScope parts(1);
        orma::MessageScript::reset();
        EXPECT_FALSE(load(zly));
        EXPECT_EQ(dm.LastError, whole);
        EXPECT_EQ(orma::MessageScript::texts(), wholeShown);
        EXPECT_EQ(firstDifference(describe(baza), before), "");
        EXPECT_TRUE(readBytes(zly) == text);
        baza.Clear();
    }
}

// A well-formed file of the first version holds nothing this program reads:
// it opens as an empty database, read whole or in parts, and says so in the
// interface language.
TEST_F(DataFileThreads, AFirstVersionFileOpensEmptyWithItsMessage)
{
    buildLargeFamily(baza);
    const QString plik = path(QStringLiteral("duza.kv"));
    ASSERT_TRUE(save(plik));
    QByteArray text = readBytes(plik);
    const qsizetype rootEnd = text.indexOf('>', text.indexOf("<BazaKVKorvex"));
    text.replace(0, rootEnd + 1, "<BazaKVKorvex ID=\"400000\">");
    const QString stara = path(QStringLiteral("stara.kv"));
    ASSERT_TRUE(writeBytes(stara, text));

    const auto polish = qScopeGuard([] { UsePolishTexts(); });
    struct Case
    {
        bool english;
        bool inParts;
        const char* message;
    };
    const Case cases[] = {
        {false, false, "Plik pochodzi z pierwszej wersji programu"},
        {false, true, "Plik pochodzi z pierwszej wersji programu"},
        {true, true, "The file is of the program's first version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.english ? "English" : "Polish") + (c.inParts ? ", in parts" : ", whole"));
        if (c.english) {
            ASSERT_TRUE(LoadLanguageModule(QStringLiteral(ORMA_BIN_DIR "/ormadesk_en.txt")));
        }
        std::optional<PartsScope> parts;
        if (c.inParts)
            parts.emplace(1);
        buildFixture(baza);
        orma::MessageScript::reset();
        ASSERT_TRUE(load(stara));
        EXPECT_TRUE(dm.LastError.isEmpty());
        EXPECT_EQ(baza.Osoby.Count(), 0);
        EXPECT_EQ(baza.Zwiazki.Count(), 0);
        const QStringList shown = orma::MessageScript::texts();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.first().startsWith(QString::fromUtf8(c.message))) << shown.first().toStdString();
        EXPECT_TRUE(readBytes(stara) == text);
    }

    // The program's own new empty file has no version either: no word.
    orma::MessageScript::reset();
    ASSERT_TRUE(
        load(file(QStringLiteral("pusta.kv"), QStringLiteral("\uFEFF<BazaKVKorvex ID=\"1\"></BazaKVKorvex>\r\n"))));
    EXPECT_TRUE(orma::MessageScript::texts().isEmpty());
}

TEST_F(DataFileThreads, ManyThreadsWriteTheBytesOfOne)
{
    buildLargeFamily(baza);
    // The fixture's records, every attribute set, among the others.
    KVBaza fixture;
    buildFixture(fixture);
    for (const auto& o : fixture.Osoby)
        baza.AddOsoba(new TDaneOsoby(*o));
    QByteArray single;
    {
        const RecordThreadsScope one(1, 64);
        single = savedBytes(QStringLiteral("jeden.kv"));
    }
    ASSERT_GT(single.size(), 1000000);
    for (const ThreadCase& c : kThreadCases) {
        SCOPED_TRACE(c.trace());
        const RecordThreadsScope many(c.threads, c.run);
        EXPECT_TRUE(savedBytes(QStringLiteral("wiele.kv")) == single);
    }

    // What the save writes in parts is what the XML library writes of the
    // whole document.
    EXPECT_TRUE(wholeDocumentText(single) == single);
}

TEST_F(DataFileThreads, EmptyCollectionsAndExportsAreWrittenAsOneDocument)
{
    const RecordThreadsScope many(8, 1);
    // Nothing in the record collections: each is an empty element.
    const QByteArray empty = savedBytes(QStringLiteral("pusty.kv"));
    EXPECT_TRUE(empty.contains("<Osoby Liczba=\"0\"/>")) << empty.toStdString();
    EXPECT_TRUE(empty.contains("<Odwolania/>")) << empty.toStdString();

    // An export, made on one thread, with the fixture.
    buildFixture(baza);
    for (const bool eksport : {false, true}) {
        const QString plik = path(QStringLiteral("eksport.kv"));
        ASSERT_TRUE(save(plik, eksport));
        const QByteArray bytes = readBytes(plik);
        EXPECT_TRUE(wholeDocumentText(bytes) == bytes) << eksport;
    }
}
