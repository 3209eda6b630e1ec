// The three-level sort: the keys the dialog opens with, the rows that
// follow the rows above, the keys it hands back, and the list sorted by them.

#include <gtest/gtest.h>

#include "FamilyBuilder.h"
#include "commands/CommandHost.h"
#include "commands/DataSorting.h"
#include "datafile/KV_ColumnsSettings.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"

using orma::commands::SortowanieDanych;
using orma::commands::SortujListe;
using namespace orma::test;

namespace {

constexpr int kNazwisko = 2;
constexpr int kImie = 4;

int indeks(const SortowanieDanych& s, int pole)
{
    for (int i = 1; i < s.Pola().size(); ++i)
        if (s.Pola()[i].id == pole)
            return i;
    return -1;
}

struct Host : CommandHost
{
    QList<std::tuple<int, int, bool>> odswiezone;
    void OdswiezListe(int lista, int id, bool blokada) override { odswiezone.append({lista, id, blokada}); }
};

} // namespace

TEST(DataSorting, OpensWithTheStoredKeys)
{
    SortowanieDanych s;
    // No first key: every row on no key, rows 2 and 3 disabled.
    s.SetSort(true, -1, 1, kImie, 1, -1, 0, 2);
    s.LoadFields(2);
    ASSERT_GT(s.Pola().size(), 3);
    EXPECT_EQ(s.Pola()[0].id, -2);
    for (int w = 0; w < 3; ++w)
        EXPECT_EQ(s.Klucz(w), 0) << w;
    EXPECT_TRUE(s.Dostepny(0));
    EXPECT_FALSE(s.Dostepny(1));
    EXPECT_FALSE(s.Dostepny(2));

    // Two keys, the second descending; a field the mode does not have opens
    // as no key.
    s.SetSort(true, kNazwisko, 0, kImie, 1, 123456, 1, 2);
    s.LoadFields(2);
    EXPECT_EQ(s.Pola()[s.Klucz(0)].id, kNazwisko);
    EXPECT_EQ(s.Pola()[s.Klucz(1)].id, kImie);
    EXPECT_EQ(s.Kierunek(1), 1);
    EXPECT_EQ(s.Klucz(2), 0);
    EXPECT_TRUE(s.Dostepny(2));

    // Another mode stores nothing.
    s.SetSort(true, 5, 1, -1, 0, -1, 0, 4);
    EXPECT_EQ(s.Zestaw(2).Kol1, kNazwisko);
}

TEST(DataSorting, NoFirstKeyClearsTheRowsBelowAndSwitchesSortingOff)
{
    SortowanieDanych s;
    s.SetSort(true, kNazwisko, 1, kImie, 1, 7, 1, 2);
    s.LoadFields(2);
    s.UstawKlucz(0, 0);
    EXPECT_FALSE(s.Dostepny(1));
    EXPECT_EQ(s.Klucz(1), 0);
    EXPECT_EQ(s.Kierunek(1), 0);
    EXPECT_EQ(s.Klucz(2), 0);

    KVSortSettings ustawienia;
    ustawienia.Set(kNazwisko, 1, kImie, 1, 7, 1);
    s.GetSort(ustawienia);
    EXPECT_FALSE(ustawienia.Aktywne);
    EXPECT_EQ(ustawienia.Kol1, -1);
    EXPECT_EQ(ustawienia.Kol1K, 1); // kept as the caller had it
    EXPECT_EQ(ustawienia.Kol2, -1);
    EXPECT_EQ(ustawienia.Kol3, -1);

    // "Resetuj" from any state.
    s.UstawKlucz(0, indeks(s, kNazwisko));
    s.UstawKierunek(0, 1);
    s.UstawKlucz(1, indeks(s, kImie));
    s.Resetuj();
    EXPECT_EQ(s.Klucz(0), 0);
    EXPECT_EQ(s.Kierunek(0), 0);
    EXPECT_FALSE(s.Dostepny(1));
}

TEST(DataSorting, TheChosenKeysSortThePersonsList)
{
    KVBaza& b = ProgramDatabase();
    b.Clear();
    Osoba(b, 1, "Nowak", "Adam", 1);
    Osoba(b, 2, "Kowalski", "Jan", 1);
    Osoba(b, 3, "Nowak", "Zofia", 0);
    Osoba(b, 4, "Kowalski", "Adam", 1);
    b.SortSettingsOsoby.Set(kImie, 0, -1, 0, -1, 0);
    SortowanieDanych s;
    Host host;

    // Closed without result: nothing changes.
    EXPECT_FALSE(SortujListe(b, host, ListaRodzaj::Osoby, s, [] { return false; }));
    EXPECT_EQ(b.SortSettingsOsoby.Kol1, kImie);
    EXPECT_TRUE(host.odswiezone.isEmpty());

    // Surname descending, then first name ascending.
    const bool zastosowano = SortujListe(b, host, ListaRodzaj::Osoby, s, [&s] {
        EXPECT_EQ(s.Tryb(), 2);
        EXPECT_EQ(s.Pola()[s.Klucz(0)].id, kImie); // opened with the list's keys
        s.UstawKlucz(0, indeks(s, kNazwisko));
        s.UstawKierunek(0, 1);
        s.UstawKlucz(1, indeks(s, kImie));
        return true;
    });
    EXPECT_TRUE(zastosowano);
    const KVSortSettings& u = b.SortSettingsOsoby;
    EXPECT_TRUE(u.Aktywne);
    EXPECT_EQ(std::make_tuple(u.Kol1, u.Kol1K, u.Kol2, u.Kol2K, u.Kol3), std::make_tuple(kNazwisko, 1, kImie, 0, -1));
    QList<int> kolejnosc;
    for (int i = 0; i < 4; ++i)
        kolejnosc << b.GetOsobaItem(i, false)->Id;
    EXPECT_EQ(kolejnosc, (QList<int>{1, 3, 4, 2}));
    ASSERT_EQ(host.odswiezone.size(), 1);
    EXPECT_EQ(host.odswiezone[0], std::make_tuple(int(ListaRodzaj::Osoby), -1, true));
    EXPECT_EQ(s.Zestaw(2).Kol1, kNazwisko);

    // Lists without the dialog are left alone.
    EXPECT_FALSE(SortujListe(b, host, ListaRodzaj::Miejsca, s, [] { return true; }));
    b.Clear();
}
