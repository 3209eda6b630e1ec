#include "editors/Coordinates.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

bool literaPolkuli(QChar c)
{
    return c == QLatin1Char('N') || c == QLatin1Char('S') || c == QLatin1Char('E') || c == QLatin1Char('W');
}

// Degrees, minutes or seconds: only digits and separators count; an empty or
// unreadable part is 0.
double czescStopni(const QString& token)
{
    QString t;
    for (QChar c : token)
        if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('.'))
            t += c == QLatin1Char(',') ? QLatin1Char('.') : c;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// Splits at the delimiter as delimited text does: a part may be quoted, a
// doubled quote inside quotes stands for one.
QStringList podziel(const QString& tekst, QChar separator)
{
    QStringList czesci;
    QString biezaca;
    bool wCudzyslowie = false;
    for (int i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (c == QLatin1Char('"')) {
            if (wCudzyslowie && i + 1 < tekst.size() && tekst.at(i + 1) == QLatin1Char('"')) {
                biezaca += c;
                ++i;
            } else {
                wCudzyslowie = !wCudzyslowie;
            }
        } else if (c == separator && !wCudzyslowie) {
            czesci << biezaca;
            biezaca.clear();
        } else {
            biezaca += c;
        }
    }
    czesci << biezaca;
    return czesci;
}

} // namespace

QString TekstWspolrzednej(double wartosc)
{
    return QString::number(wartosc, 'f', 7);
}

std::optional<double> CzytajWspolrzedna(const QString& tekst)
{
    QString t = tekst;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    // "," is the decimal separator: a second one makes the text unreadable.
    if (t.count(QLatin1Char(',')) > 1)
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

WklejenieWspolrzednych ParsujWspolrzedneDMS(const QString& schowek)
{
    WklejenieWspolrzednych wynik;
    const QString tekst = schowek.trimmed().toUpper();
    QStringList pozycje;
    QString akumulator;
    bool literaZPrzodu = false;
    for (QChar c : tekst) {
        if (literaPolkuli(c)) {
            const QString litera = QString(c) + QLatin1Char('#');
            if (akumulator.isEmpty()) {
                akumulator = litera;
                literaZPrzodu = true;
            } else if (literaZPrzodu) {
                pozycje << akumulator;
                akumulator = litera;
            } else {
                pozycje << litera + akumulator;
                akumulator.clear();
            }
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            akumulator += c;
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            akumulator += QLatin1Char(',');
        } else {
            akumulator += QLatin1Char('#');
        }
    }
    if (!akumulator.isEmpty())
        pozycje << akumulator;

    for (QString pozycja : pozycje) {
        pozycja.replace(QLatin1String("##"), QLatin1String("#"));
        pozycja.replace(QLatin1String("##"), QLatin1String("#"));
        bool szerokosc = true;
        bool ujemna = false;
        bool litera = false;
        QString czesci[3];
        for (const QString& token : pozycja.split(QLatin1Char('#'), Qt::SkipEmptyParts)) {
            if (token.size() == 1 && literaPolkuli(token.at(0))) {
                const QChar l = token.at(0);
                szerokosc = l == QLatin1Char('N') || l == QLatin1Char('S');
                ujemna = l == QLatin1Char('S') || l == QLatin1Char('W');
                litera = true;
            } else if (litera) {
                for (QString& c : czesci)
                    if (c.isEmpty()) {
                        c = token;
                        break;
                    }
            }
        }
        if (!litera) {
            wynik.komunikaty << 564;
            continue;
        }
        double v = czescStopni(czesci[0]) + czescStopni(czesci[1]) / 60.0 + czescStopni(czesci[2]) / 3600.0;
        if (ujemna)
            v = -v;
        wynik.zapisy << WklejenieWspolrzednych::Zapis{szerokosc, TekstWspolrzednej(v)};
    }
    return wynik;
}

WklejenieWspolrzednych ParsujWspolrzedneDziesietne(const QString& schowek)
{
    WklejenieWspolrzednych wynik;
    const QString tekst = schowek.trimmed();
    QStringList czesci = podziel(tekst, QLatin1Char(';'));
    if (czesci.size() != 2)
        czesci = podziel(tekst, QLatin1Char(','));
    if (czesci.size() != 2) {
        wynik.komunikaty << 1610;
        return wynik;
    }
    for (int i = 0; i < 2; ++i)
        wynik.zapisy << WklejenieWspolrzednych::Zapis{
            i == 0, czesci[i].trimmed().replace(QLatin1Char(','), QLatin1Char('.'))};
    return wynik;
}

QString& AdresBazowyMapy()
{
    static QString adres = QStringLiteral("https://www.google.com");
    return adres;
}

QUrl AdresMapy(const QString& baza, const QString& szerokosc, const QString& dlugosc)
{
    QString b = baza;
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    const QString para = QString::fromLatin1(QUrl::toPercentEncoding(szerokosc)) + QLatin1Char(',')
                         + QString::fromLatin1(QUrl::toPercentEncoding(dlugosc));
    return QUrl(b + QStringLiteral("/maps?q=") + para + QStringLiteral("&hl=pl&t=h&z=19&maptype=satellite"),
                QUrl::StrictMode);
}

bool OtworzMape(const QUrl& adres)
{
    const QString schemat = adres.scheme().toLower();
    if (!adres.isValid() || (schemat != QLatin1String("http") && schemat != QLatin1String("https")))
        return false;
    if (OtwieranieAdresu)
        OtwieranieAdresu(adres);
    return true;
}
