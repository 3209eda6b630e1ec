// The place index: registering uses of place names, rebuilding every use
// from the persons, unions and events, and renaming a place in every record.

#include "ModelTestSupport.h"

#include "model/MiejscaIndex.h"

#include <map>
#include <set>
#include <tuple>

using namespace orma::test;

namespace {

using Use = std::tuple<int, int, int>; // kind, owner id, second id

std::multiset<Use> usesOf(const TMiejsce* m)
{
    std::multiset<Use> out;
    for (int i = 0; m && i < m->GetOdwCount(); ++i) {
        const TMiejsceOdw o = m->GetOdw(i);
        out.insert({o.Rodzaj, o.IdObiektu, o.IdDrugie});
    }
    return out;
}

} // namespace

class PlaceIndexTest : public ModelTest
{
protected:
    TZdarzenie* zdarzenie(int id, int dotyczy, int idDotyczy, const QString& miejsce)
    {
        auto* e = new TZdarzenie;
        e->ID = id;
        e->Dotyczy = dotyczy;
        e->IDDotyczy = idDotyczy;
        e->Miejsce = miejsce;
        baza.AddZdarzenie(e);
        return e;
    }

    // A person and a union naming places in every place field, and events of
    // every owner kind.
    void fillFixture()
    {
        osoba(10001, [](TDaneOsoby& o) {
            o.Miejsceur = QStringLiteral("Kraków");
            o.Miejscezg = QStringLiteral("Wieliczka");
            o.SetRareText(TDaneOsoby::PoleMiejscepochowku, QStringLiteral("Kraków"));
            o.SetRareText(TDaneOsoby::PoleMiejscepog, QStringLiteral("Bochnia"));
            o.SetRareText(TDaneOsoby::PoleMiejsceChrztu, QStringLiteral("Kraków"));
            o.SetRareText(TDaneOsoby::PoleMiejscowosc, QStringLiteral("Tarnów"));
        });
        osoba(10002, [](TDaneOsoby& o) { o.Miejsceur = QStringLiteral("Bochnia"); });
        zwiazek(10010, 10001, 10002, [](TRodzina& z) {
            z.Ceremonia1.MiejsceCeremonii = QStringLiteral("Kraków");
            z.Ceremonia2.MiejsceCeremonii = QStringLiteral("Wieliczka");
            z.ENGA_P = QStringLiteral("Tarnów");
            z.END_P = QStringLiteral("Bochnia");
        });
        zdarzenie(10020, TZdarzenie::DotyczyOsoba, 10001, QStringLiteral("Kraków"));
        zdarzenie(10021, TZdarzenie::DotyczyZwiazek, 10010, QStringLiteral("Tarnów"));
        zdarzenie(10022, TZdarzenie::DotyczyHistoria, -1, QStringLiteral("Kraków"));
        zdarzenie(10023, 3, 10001, QStringLiteral("Kraków")); // no owner the program knows
        zdarzenie(10024, TZdarzenie::DotyczyOsoba, 10002, QString());
    }
};

TEST_F(PlaceIndexTest, RebuildRegistersEveryPlaceFieldOnce)
{
    fillFixture();
    auto* stary = new TMiejsce;
    stary->ID = 500;
    stary->Nazwa = QStringLiteral("Niepotrzebny");
    stary->AddOdw(1, 1, -1);
    RegisterMiejsce(baza, stary, QString(), 0, 0, 0);
    baza.ID = 20000;
    baza.SetModified(false);
    baza.MiejscaNieaktualne = true;

    RebuildMiejscaIndex(baza);

    EXPECT_FALSE(baza.MiejscaNieaktualne);
    EXPECT_TRUE(baza.NoweMiejsca);
    EXPECT_TRUE(baza.IsModified());
    // New names enter the dictionary in order of first use, with the next ids.
    ASSERT_EQ(baza.GetMiejsceCount(false), 5);
    const char* names[] = {"Niepotrzebny", "Kraków", "Wieliczka", "Bochnia", "Tarnów"};
    for (int i = 0; i < 5; ++i) {
        const TMiejsce* m = baza.GetMiejsceItem(i, false);
        EXPECT_EQ(m->Nazwa, QString::fromUtf8(names[i]));
        EXPECT_EQ(m->ID, i == 0 ? 500 : 20000 + i);
        if (i > 0) {
            EXPECT_EQ(m->Miejscowosc, m->Nazwa);
        }
    }
    EXPECT_EQ(baza.ID, 20004);

    // A name nobody uses keeps its entry with no uses, shown as "-".
    EXPECT_EQ(stary->GetOdwCount(), 0);
    EXPECT_EQ(stary->GetFieldText(18), QStringLiteral("-"));

    const std::multiset<Use> krakow{{1, 10001, -1},  {3, 10001, -1},     {5, 10001, -1},
                                    {11, 10010, -2}, {21, 10020, 10001}, {23, 10022, 10022}};
    EXPECT_EQ(usesOf(baza.FindMiejsceByName(QStringLiteral("Kraków"))), krakow);
    EXPECT_EQ(usesOf(baza.FindMiejsceByName(QStringLiteral("Wieliczka"))),
              (std::multiset<Use>{{2, 10001, -1}, {12, 10010, -2}}));
    EXPECT_EQ(usesOf(baza.FindMiejsceByName(QStringLiteral("Bochnia"))),
              (std::multiset<Use>{{4, 10001, -1}, {1, 10002, -1}, {14, 10010, -2}}));
    EXPECT_EQ(usesOf(baza.FindMiejsceByName(QStringLiteral("Tarnów"))),
              (std::multiset<Use>{{6, 10001, -1}, {13, 10010, -2}, {22, 10021, 10010}}));

    // A second rebuild gives the same uses and no new places.
    baza.NoweMiejsca = false;
    RebuildMiejscaIndex(baza);
    EXPECT_FALSE(baza.NoweMiejsca);
    EXPECT_EQ(baza.GetMiejsceCount(false), 5);
    EXPECT_EQ(usesOf(baza.FindMiejsceByName(QStringLiteral("Kraków"))), krakow);
}

// The rebuild in steps, its parts looked up in any order (as threads finish
// them), over lists long enough for several parts: the same dictionary and
// uses in the same order as registering record after record.
TEST_F(PlaceIndexTest, RebuildInPartsInAnyOrderEqualsRecordByRecord)
{
    const auto fill = [](KVBaza& b) {
        auto* known = new TMiejsce;
        known->ID = 1;
        known->Nazwa = QStringLiteral("Stare Miasto");
        RegisterMiejsce(b, known, QString(), 0, 0, 0);
        b.ID = 100;
        for (int i = 0; i < 20000; ++i) {
            auto* o = new TDaneOsoby;
            o->Id = 1000 + i;
            // Names first used far into the list, and the known one.
            o->Miejsceur = i % 3 == 0 ? QStringLiteral("Stare Miasto") : QStringLiteral("Wieś %1").arg(i % 997);
            if (i % 5 == 0)
                o->SetRareText(TDaneOsoby::PoleMiejscowosc, QStringLiteral("Osada %1").arg(i / 40));
            b.AddOsoba(o);
        }
        for (int i = 0; i < 9000; ++i) {
            auto* z = new TRodzina;
            z->ID = 50000 + i;
            z->Ceremonia2.MiejsceCeremonii = QStringLiteral("Parafia %1").arg(i % 13);
            z->END_P = i % 7 == 0 ? QStringLiteral("Osada %1").arg(9999 - i) : QString();
            b.AddZwiazek(z);
        }
        for (int i = 0; i < 9000; ++i) {
            auto* e = new TZdarzenie;
            e->ID = 80000 + i;
            e->Dotyczy = i % 2 == 0 ? TZdarzenie::DotyczyOsoba : TZdarzenie::DotyczyHistoria;
            e->IDDotyczy = 1000 + i;
            e->Miejsce = QStringLiteral("Wieś %1").arg(i % 1999);
            b.AddZdarzenie(e);
        }
    };
    const auto dump = [](const KVBaza& b) {
        QStringList lines;
        for (int i = 0; i < b.GetMiejsceCount(false); ++i) {
            const TMiejsce* m = b.GetMiejsceItem(i, false);
            QString line = QStringLiteral("%1 %2:").arg(m->ID).arg(m->Nazwa);
            for (int k = 0; k < m->GetOdwCount(); ++k) {
                const TMiejsceOdw o = m->GetOdw(k);
                line += QStringLiteral(" %1/%2/%3").arg(o.Rodzaj).arg(o.IdObiektu).arg(o.IdDrugie);
            }
            lines.append(line);
        }
        return lines;
    };

    KVBaza serial;
    fill(serial);
    for (const auto& o : serial.Osoby)
        RegisterMiejscaOsoby(serial, *o);
    for (const auto& z : serial.Zwiazki)
        RegisterMiejscaZwiazku(serial, *z);
    for (const auto& e : serial.Zdarzenia)
        RegisterMiejsceZdarzenia(serial, *e);

    KVBaza parts;
    fill(parts);
    MiejscaIndexRebuild rebuild(parts);
    ASSERT_GT(rebuild.Parts(), 4u);
    for (size_t part = rebuild.Parts(); part-- > 0;)
        rebuild.Look(part);
    rebuild.Finish();

    EXPECT_EQ(dump(parts), dump(serial));
    EXPECT_EQ(parts.ID, serial.ID);
    EXPECT_TRUE(parts.NoweMiejsca);
    EXPECT_FALSE(parts.MiejscaNieaktualne);
}

// A loaded file gives records that repeat a place one shared text: records
// sharing a text, and records holding texts of their own that are equal or
// differ in a letter but are as long, each find their own place.
TEST_F(PlaceIndexTest, SharedTextsAndTextsOfOneLengthFindTheirPlaces)
{
    const auto name = [](int k) { return QStringLiteral("Wieś %1").arg(k, 4, 10, QLatin1Char('0')); };
    // In the dictionary already, as the places of a loaded file are.
    for (int k = 0; k < 5000; ++k) {
        auto* m = new TMiejsce;
        m->ID = 100000 + k;
        m->Nazwa = name(k);
        RegisterMiejsce(baza, m, QString(), 0, 0, 0);
    }
    std::vector<QString> shared;
    for (int k = 0; k < 50; ++k)
        shared.push_back(name(k));
    std::map<QString, std::multiset<Use>> expected;
    for (int i = 0; i < 30000; ++i) {
        const int id = 1000 + i;
        const QString own = name(i % 5000); // made anew for each record
        osoba(id, [&](TDaneOsoby& o) {
            o.Miejsceur = own;
            o.Miejscezg = shared[static_cast<size_t>(i % 50)];
        });
        expected[own].insert({1, id, -1});
        expected[shared[static_cast<size_t>(i % 50)]].insert({2, id, -1});
    }

    MiejscaIndexRebuild rebuild(baza);
    ASSERT_GT(rebuild.Parts(), 2u);
    for (size_t part = 0; part < rebuild.Parts(); ++part)
        rebuild.Look(part);
    rebuild.Finish();

    ASSERT_EQ(baza.GetMiejsceCount(false), 5000);
    for (const auto& [nazwa, uses] : expected)
        EXPECT_EQ(usesOf(baza.FindMiejsceByName(nazwa)), uses) << nazwa.toStdString();
}

TEST_F(PlaceIndexTest, RegisteringAUseTwiceCountsTwice)
{
    TDaneOsoby* jan = osoba(10001, [](TDaneOsoby& o) { o.Miejsceur = QStringLiteral("Gdańsk"); });
    baza.SetModified(false);
    RegisterMiejscaOsoby(baza, *jan);
    EXPECT_TRUE(baza.IsModified());
    RegisterMiejscaOsoby(baza, *jan);
    const TMiejsce* m = baza.FindMiejsceByName(QStringLiteral("Gdańsk"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetReferenceCount(-2), 2);
    EXPECT_EQ(m->GetReferenceCount(1), 2);
    EXPECT_EQ(baza.GetMiejsceCount(false), 1);
}

TEST_F(PlaceIndexTest, NamesDifferingInCaseOrDiacriticsAreDifferentPlaces)
{
    for (const char* name : {"Łódź", "łódź", "Lodz", "Łódź"})
        RegisterMiejsce(baza, nullptr, QString::fromUtf8(name), 1, 10001, -1);
    ASSERT_EQ(baza.GetMiejsceCount(false), 3);
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("Łódź"))->GetOdwCount(), 2);
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("łódź"))->GetOdwCount(), 1);
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("Lodz"))->GetOdwCount(), 1);
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("LODZ")), nullptr);
}

TEST_F(PlaceIndexTest, RegisteringWithoutANameOrWithAPlace)
{
    baza.SetModified(false);
    RegisterMiejsce(baza, nullptr, QString(), 1, 10001, -1);
    EXPECT_EQ(baza.GetMiejsceCount(false), 0);
    EXPECT_FALSE(baza.IsModified());

    // An editor's new place: appended as it is, without uses or marking, and
    // given the next id when it has none yet.
    baza.ID = 30000;
    auto* nowe = new TMiejsce;
    nowe->Nazwa = QStringLiteral("Sopot");
    RegisterMiejsce(baza, nowe, QStringLiteral("Gdynia"), 1, 10001, -1);
    auto* drugie = new TMiejsce;
    drugie->Nazwa = QStringLiteral("Puck");
    RegisterMiejsce(baza, drugie, QString(), 0, 0, 0);
    auto* zPliku = new TMiejsce;
    zPliku->ID = 1;
    RegisterMiejsce(baza, zPliku, QString(), 0, 0, 0);

    EXPECT_EQ(baza.GetMiejsceCount(false), 3);
    EXPECT_EQ(nowe->ID, 30001);
    EXPECT_EQ(drugie->ID, 30002);
    EXPECT_EQ(zPliku->ID, 1); // ids read from a file are kept
    EXPECT_EQ(baza.FindMiejsce(30001), nowe);
    EXPECT_EQ(nowe->GetOdwCount(), 0);
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("Gdynia")), nullptr);
    EXPECT_FALSE(baza.IsModified());
    EXPECT_FALSE(baza.NoweMiejsca);
}

TEST_F(PlaceIndexTest, EventsRegisterByOwnerKind)
{
    const struct
    {
        int dotyczy;
        int idDotyczy;
        int count;
        Use use;
    } cases[] = {
        {TZdarzenie::DotyczyOsoba, 10001, 1, {21, 700, 10001}},
        {TZdarzenie::DotyczyZwiazek, 10010, 1, {22, 700, 10010}},
        {TZdarzenie::DotyczyHistoria, -1, 1, {23, 700, 700}},
        {0, 10001, 0, {}},
        {3, 10001, 0, {}},
    };
    for (const auto& c : cases) {
        KVBaza inna;
        TZdarzenie e;
        e.ID = 700;
        e.Dotyczy = c.dotyczy;
        e.IDDotyczy = c.idDotyczy;
        e.Miejsce = QStringLiteral("Hel");
        RegisterMiejsceZdarzenia(inna, e);
        ASSERT_EQ(inna.GetMiejsceCount(false), c.count) << c.dotyczy;
        if (c.count) {
            EXPECT_EQ(usesOf(inna.GetMiejsceItem(0, false)), std::multiset<Use>{c.use}) << c.dotyczy;
        }
    }
}

TEST_F(PlaceIndexTest, RenameChangesEveryExactUse)
{
    fillFixture();
    osoba(10003, [](TDaneOsoby& o) {
        o.Miejsceur = QStringLiteral("kraków");
        o.Miejscezg = QStringLiteral("Kraków ");
    });
    RebuildMiejscaIndex(baza);

    RenameMiejsce(baza, QString(), QStringLiteral("Nic"));
    EXPECT_EQ(baza.FindOsoba(10002)->MiejsceChrztu(), QString()); // empty texts are not "renamed"

    baza.SetModified(false);
    RenameMiejsce(baza, QStringLiteral("Kraków"), QStringLiteral("Kraków-Podgórze"));
    EXPECT_FALSE(baza.IsModified()); // the caller marks and rebuilds

    const TDaneOsoby* jan = baza.FindOsoba(10001);
    EXPECT_EQ(jan->Miejsceur, QStringLiteral("Kraków-Podgórze"));
    EXPECT_EQ(jan->Miejscepochowku(), QStringLiteral("Kraków-Podgórze"));
    EXPECT_EQ(jan->MiejsceChrztu(), QStringLiteral("Kraków-Podgórze"));
    EXPECT_EQ(jan->Miejscezg, QStringLiteral("Wieliczka"));
    EXPECT_EQ(baza.FindZwiazek(10010)->Ceremonia1.MiejsceCeremonii, QStringLiteral("Kraków-Podgórze"));
    EXPECT_EQ(baza.FindZdarzenie(10020)->Miejsce, QStringLiteral("Kraków-Podgórze"));
    EXPECT_EQ(baza.FindZdarzenie(10022)->Miejsce, QStringLiteral("Kraków-Podgórze"));
    EXPECT_EQ(baza.FindZdarzenie(10023)->Miejsce, QStringLiteral("Kraków-Podgórze"));
    // Other letter case or a trailing blank is another name.
    EXPECT_EQ(baza.FindOsoba(10003)->Miejsceur, QStringLiteral("kraków"));
    EXPECT_EQ(baza.FindOsoba(10003)->Miejscezg, QStringLiteral("Kraków "));
    // The dictionary is the caller's: the old entry stays until the rebuild,
    // which leaves it without uses and gives the new name its entry.
    ASSERT_NE(baza.FindMiejsceByName(QStringLiteral("Kraków")), nullptr);
    RebuildMiejscaIndex(baza);
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("Kraków"))->GetOdwCount(), 0);
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("Kraków-Podgórze"))->GetOdwCount(), 6);

    // Clearing every use of a place (the new name empty), then merging two
    // places (the second's name replaced by the first's).
    RenameMiejsce(baza, QStringLiteral("Wieliczka"), QString());
    RenameMiejsce(baza, QStringLiteral("Tarnów"), QStringLiteral("Bochnia"));
    RebuildMiejscaIndex(baza);
    EXPECT_EQ(jan->Miejscezg, QString());
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("Wieliczka"))->GetOdwCount(), 0);
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("Tarnów"))->GetOdwCount(), 0);
    EXPECT_EQ(
        usesOf(baza.FindMiejsceByName(QStringLiteral("Bochnia"))),
        (std::multiset<Use>{
            {4, 10001, -1}, {6, 10001, -1}, {1, 10002, -1}, {13, 10010, -2}, {14, 10010, -2}, {22, 10021, 10010}}));
}
