#pragma once

// The names and dates the generated databases of the benchmarks draw from.

#include <QString>
#include <QStringList>

#include <random>

namespace orma::bench {

inline const QStringList kImionaM = {QStringLiteral("Jan"),       QStringLiteral("Piotr"),   QStringLiteral("Józef"),
                                     QStringLiteral("Stanisław"), QStringLiteral("Andrzej"), QStringLiteral("Tadeusz")};
inline const QStringList kImionaK = {QStringLiteral("Anna"),      QStringLiteral("Maria"),   QStringLiteral("Zofia"),
                                     QStringLiteral("Katarzyna"), QStringLiteral("Jadwiga"), QStringLiteral("Ewa")};
inline const QStringList kNazwiska = {QStringLiteral("Nowak"),      QStringLiteral("Kowalski"),
                                      QStringLiteral("Wiśniewski"), QStringLiteral("Wójcik"),
                                      QStringLiteral("Kamiński"),   QStringLiteral("Lewandowski"),
                                      QStringLiteral("Zieliński"),  QStringLiteral("Szymański")};

// A stored date between the years: one in ten none, one in ten "about" a
// year alone, the others a whole day.
inline QString storedDate(std::mt19937& rng, int yearFrom, int yearTo)
{
    std::uniform_int_distribution<int> year(yearFrom, yearTo);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> day(1, 28);
    std::uniform_int_distribution<int> kind(0, 9);
    const int k = kind(rng);
    const int y = year(rng);
    if (k == 0)
        return QString();
    if (k == 1)
        return QStringLiteral("#70000%1").arg(y, 4, 10, QLatin1Char('0'));
    return QStringLiteral("#1%1%2%3")
        .arg(day(rng), 2, 10, QLatin1Char('0'))
        .arg(month(rng), 2, 10, QLatin1Char('0'))
        .arg(y, 4, 10, QLatin1Char('0'));
}

} // namespace orma::bench
