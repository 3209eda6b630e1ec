#include "website/StronyIndeksu.h"

#include "foundation/GenTeksty.h"

namespace {
constexpr int kTekstStrona = 340;
}

StronyIndeksu StronyIndeksu::Podziel(int wpisow, int limit)
{
    StronyIndeksu s;
    s.wpisow = std::max(0, wpisow);
    s.naStronie = limit < 1 ? kDomyslnyLimit : limit;
    s.liczbaStron = (s.wpisow + s.naStronie - 1) / s.naStronie;
    if (s.liczbaStron > 0)
        s.naStronie = (s.wpisow + s.liczbaStron - 1) / s.liczbaStron;
    return s;
}

QString StronyIndeksu::NazwaStrony(const QString& plik, int numer)
{
    if (numer <= 0)
        return plik;
    const int kropka = plik.lastIndexOf(QLatin1Char('.'));
    const QString rdzen = kropka < 0 ? plik : plik.left(kropka);
    return rdzen + QStringLiteral("_p_") + QString::number(numer) + QStringLiteral(".html");
}

QString StronyIndeksu::Odnosniki(const QString& plik, int numer, const QString& prefiks) const
{
    if (liczbaStron < 2)
        return {};
    const auto odnosnik = [&](int cel, const char* strzalka) -> QString {
        return QStringLiteral("&nbsp;&nbsp;&nbsp;<A HREF=\"") + prefiks + NazwaStrony(plik, cel) +
               QStringLiteral("\">") + QLatin1String(strzalka) + GetTekst(kTekstStrona) + QLatin1Char(' ') +
               QString::number(cel + 1) + QStringLiteral("</A>");
    };
    QString l;
    if (numer >= 1)
        l += odnosnik(numer - 1, "&lt;&lt; ");
    if (numer + 1 < liczbaStron)
        l += odnosnik(numer + 1, "&gt;&gt; ");
    return l;
}
