#pragma once

// Shared pieces of the chart tests: a family database built in code, a
// chart built from it, and text dumps of the element tree that tests compare
// with expected texts.

#include "../model/ModelTestSupport.h"

#include "chart/BudujWidok.h"
#include "chart/TWidokChart.h"

#include <QStringList>

namespace orma::test {

// The family of the fixture. Persons (sex, first name, surname, maiden name):
//   101 Adam + 102 Zofia (union 501) -> 103 Piotr, 117 Józef
//   104 Stefan + 105 Helena (502) -> 106 Maria
//   103 Piotr + 106 Maria (503) -> 107 Ewa, 110 Jan (the root), 108 Tomasz, 109 Kasia
//   117 Józef + 118 Teresa (507) -> 111 Anna, 119 Wanda
//   110 Jan + 111 Anna (504) -> 112 Karol, 113 Lena (adopted), 114 Olek (doubtful)
//   110 Jan + unknown wife (505) -> 115 Basia
//   110 Jan + 116 Irena (506) -> 114 Olek again
//   112 Karol + 120 Ola (508) -> 121 Filip
//   121 Filip + 122 Iga (509) -> 123 Hubert
//   107 Ewa + 124 Marek (510) -> 125 Zuzia
//   113 Lena + 126 Rafał (511) -> 127 Tola
// Anna is Jan's first cousin: her father Józef is a son of Adam and Zofia.
class ChartTest : public ModelTest
{
protected:
    static constexpr int Jan = 110;

    void SetUp() override
    {
        ModelTest::SetUp();
        person(101, 1, "Adam", "Kowalski", "", 1900);
        person(102, 0, "Zofia", "Kowalska", "Wiśniewska", 1902);
        person(103, 1, "Piotr", "Kowalski", "", 1925);
        person(104, 1, "Stefan", "Nowak", "", 1898);
        person(105, 0, "Helena", "Nowak", "Lis", 1903);
        person(106, 0, "Maria", "Kowalska", "Nowak", 1928);
        person(107, 0, "Ewa", "Kowalska", "", 1950);
        person(108, 1, "Tomasz", "Kowalski", "", 1955);
        person(109, 0, "Kasia", "Kowalska", "", 1958);
        person(110, 1, "Jan", "Kowalski", "", 1952);
        person(111, 0, "Anna", "Kowalska", "Kowalska", 1954);
        person(112, 1, "Karol", "Kowalski", "", 1975);
        person(113, 0, "Lena", "Kowalska", "", 1978);
        person(114, 1, "Olek", "Kowalski", "", 1980);
        person(115, 0, "Basia", "Kowalska", "", 1983);
        person(116, 0, "Irena", "Kowalska", "Bąk", 1960);
        person(117, 1, "Józef", "Kowalski", "", 1927);
        person(118, 0, "Teresa", "Kowalska", "Mazur", 1930);
        person(119, 0, "Wanda", "Kowalska", "", 1956);
        person(120, 0, "Ola", "Kowalska", "Zając", 1977);
        person(121, 1, "Filip", "Kowalski", "", 2000);
        person(122, 0, "Iga", "Kowalska", "Pawlak", 2001);
        person(123, 1, "Hubert", "Kowalski", "", 2022);
        person(124, 1, "Marek", "Wójcik", "", 1949);
        person(125, 0, "Zuzia", "Wójcik", "", 1975);
        person(126, 1, "Rafał", "Lis", "", 1976);
        person(127, 0, "Tola", "Lis", "", 2005);
        family(501, 101, 102, {103, 117});
        family(502, 104, 105, {106});
        family(503, 103, 106, {107, 110, 108, 109});
        family(507, 117, 118, {111, 119});
        family(504, 110, 111, {112, 113, 114});
        family(505, 110, -1, {115});
        family(506, 110, 116, {114});
        family(508, 112, 120, {121});
        family(509, 121, 122, {123});
        family(510, 124, 107, {125});
        family(511, 126, 113, {127});
        baza.FindZwiazek(504)->GetDzieckoItem(1)->Adopcja = 1;
        baza.FindZwiazek(504)->GetDzieckoItem(2)->Watpliwe = 1;
        for (int id : {101, 102, 103, 104, 105})
            baza.FindOsoba(id)->Zmarla = true;
    }

    TDaneOsoby* person(int id, int plec, const char* imie, const char* nazwisko, const char* rodowe, int rokUr)
    {
        return osoba(id, [&](TDaneOsoby& o) {
            o.Plec = plec;
            o.ImiePierwsze = QString::fromUtf8(imie);
            o.Nazwisko = QString::fromUtf8(nazwisko);
            o.Rodowe = QString::fromUtf8(rodowe);
            if (rokUr > 0)
                o.Dataur = data(QString::number(rokUr));
        });
    }

    // A union with its children in order.
    TRodzina* family(int id, int maz, int zona, std::initializer_list<int> dzieci)
    {
        TRodzina* z = zwiazek(id, maz, zona);
        for (int d : dzieci) {
            auto* dz = new TDziecko;
            dz->IdOsoby = d;
            z->AddDziecko(dz);
        }
        return z;
    }

    // A chart of the person of the given view type, built. Every chart of a
    // test lives until the test ends, so earlier references stay valid.
    TWidokChart& build(int tryb, int idOsoby = Jan, const std::function<void(TWidok&)>& setup = {})
    {
        m_charts.push_back(std::make_unique<TWidokChart>(TWidok(), &baza));
        TWidokChart& w = *m_charts.back();
        w.Widok.cIdOsoby = idOsoby;
        w.Widok.Ustawienia.Tryb = tryb;
        if (setup)
            setup(w.Widok);
        BudujWidok(m_context, w);
        return w;
    }

    // The dump of the chart's element tree (see dumpElement).
    QString dump(const TWidokChart& w) const
    {
        QStringList lines;
        dumpElement(w.Korzen, 0, lines);
        for (const TElement& r : w.Rodzenstwo)
            dumpElement(r, 0, lines);
        return lines.join(QLatin1Char('\n'));
    }

    // One line per element and per union entry, indented two blanks per level
    // (children and parents one level below their element):
    //   P <number> <first name> [flags]        a person box
    //   U <number> <partner's first name|N.N.>  a union entry of the box above
    //   C <husband's number>/<wife's number> <husband> + <wife> [flags]  a couple box
    // Flags: hidden, repeated, adopted, doubtful, spouse-line, and for couples
    // husband-parents=<union> / wife-parents=<union> when those were drawn elsewhere.
    void dumpElement(const TElement& e, int depth, QStringList& lines) const
    {
        const QString pad(depth * 2, QLatin1Char(' '));
        QStringList flags;
        if (!e.Widoczny)
            flags << QStringLiteral("hidden");
        if (e.Powtorzony)
            flags << QStringLiteral("repeated");
        if (e.Adopcja)
            flags << QStringLiteral("adopted");
        if (e.Watpliwe)
            flags << QStringLiteral("doubtful");
        if (e.PrzodekWspolmalzonka)
            flags << QStringLiteral("spouse-line");
        if (e.PowtorzeniRodziceMeza != -1)
            flags << QStringLiteral("husband-parents=%1").arg(e.PowtorzeniRodziceMeza);
        if (e.PowtorzeniRodziceZony != -1)
            flags << QStringLiteral("wife-parents=%1").arg(e.PowtorzeniRodziceZony);
        const QString f =
            flags.isEmpty() ? QString() : QStringLiteral(" [") + flags.join(QLatin1Char(' ')) + QLatin1Char(']');
        if (e.IsZwiazek()) {
            lines << pad +
                         QStringLiteral("C %1/%2 %3 + %4")
                             .arg(e.Osoba.Numer, e.Para.Obiekt.Numer, name(e.Para.IdPartnera), name(e.Para.IdDrugi)) +
                         f;
        } else {
            lines << pad + QStringLiteral("P %1 %2").arg(e.Osoba.Numer, name(e.Id)) + f;
            for (const TElementZwiazek& z : e.Zwiazki)
                lines << pad + QStringLiteral("  U %1 %2").arg(z.Obiekt.Numer, name(z.IdPartnera)) +
                             (z.Widoczny ? QString() : QStringLiteral(" [hidden]"));
        }
        for (const TElement& d : e.Dzieci)
            dumpElement(d, depth + 1, lines);
        for (const TElement& r : e.Rodzice)
            dumpElement(r, depth + 1, lines);
    }

    QString name(int id) const
    {
        const TDaneOsoby* o = baza.FindOsoba(id);
        return o ? o->ImiePierwsze : QStringLiteral("N.N.");
    }

    ChartBuildContext m_context;
    std::vector<std::unique_ptr<TWidokChart>> m_charts;
};

// Lines of an expected dump joined with line feeds.
inline QString lines(std::initializer_list<const char*> l)
{
    QStringList out;
    for (const char* s : l)
        out << QString::fromUtf8(s);
    return out.join(QLatin1Char('\n'));
}

} // namespace orma::test
