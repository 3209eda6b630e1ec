/*
 * Turns pasted or typed coordinates into field texts and numbers, and builds and opens the map
 * link of a pair. Both paste parsers take the whole pasted text and return the texts to write
 * together with the numbers of the messages for what they refused, so they touch no field
 * themselves. The degree parser computes values and formats them with TekstWspolrzednej, while the
 * decimal parser passes its parts on as text. AdresMapy builds an address on the base its caller
 * gives, and OtworzMape checks the scheme before it calls the replaceable OtwieranieAdresu.
 */
#include "editors/Coordinates.h"

#include <QLocale>
#include <QStringList>
#include <QVarLengthArray>

#include <cmath>

namespace {

bool literaPolkuli(QChar c)
{
    return c == QLatin1Char('N') || c == QLatin1Char('S') || c == QLatin1Char('E') || c == QLatin1Char('W');
}

// Degrees, minutes or seconds: digits with at most one separator, "." or
// ","; an empty or unreadable part is 0.
double czescStopni(QStringView token)
{
    // "52.25" gives calosc 52 and ulamek 0.2 + 0.05, with skala falling to 0.01. Subtracting '0'
    // relies on the caller passing nothing but digits and separators.
    double calosc = 0.0, ulamek = 0.0, skala = 1.0;
    bool poSeparatorze = false;
    for (QChar c : token) {
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (poSeparatorze)
                return 0.0;
            poSeparatorze = true;
        } else if (poSeparatorze) {
            skala /= 10.0;
            ulamek += (c.unicode() - '0') * skala;
        } else {
            calosc = calosc * 10.0 + (c.unicode() - '0');
        }
    }
    return calosc + ulamek;
}

// Splits at the delimiter as delimited text does: a part may be quoted, a
// doubled quote inside quotes stands for one.
QStringList podziel(const QString& tekst, QChar separator)
{
    // Without quotes a plain split gives the same parts. With them, "52,1","21,0" cut at the comma
    // gives 52,1 and 21,0, because a separator inside quotes is kept; an unclosed quote runs to
    // the end of the text.
    if (!tekst.contains(QLatin1Char('"')))
        return tekst.split(separator);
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
    // Both marks become one before counting, so "1.234,5" holds two commas and is refused, while
    // "52.1" and "52,1" both read as 52.1.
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
    // The text is cut into items, each a hemisphere letter (in front of its
    // numbers or behind them) and the runs of digits and separators that
    // follow or precede it; any other character only separates runs.
    struct Pozycja
    {
        QChar litera;
        QVarLengthArray<QStringView, 4> liczby;
    };
    WklejenieWspolrzednych wynik;
    // The trim affects the result: a space before a leading letter would set akumulator and make
    // that letter a trailing one. The runs in pozycje are views into this text, so it must stay
    // unchanged until they are read.
    const QString tekst = schowek.trimmed();
    QVarLengthArray<Pozycja, 4> pozycje;
    Pozycja biezaca;
    bool akumulator = false; // something was taken since the last item
    bool literaZPrzodu = false;
    qsizetype poczatek = -1; // start of the open run of digits
    const auto zamknij = [&](qsizetype i) {
        if (poczatek >= 0)
            biezaca.liczby.append(QStringView(tekst).mid(poczatek, i - poczatek));
        poczatek = -1;
    };
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i).toUpper();
        if (literaPolkuli(c)) {
            zamknij(i);
            if (!akumulator) {
                biezaca = Pozycja{c, {}};
                akumulator = true;
                // Once set it stays set, so each later letter closes the item before it and opens
                // a new one.
                literaZPrzodu = true;
            } else if (literaZPrzodu) {
                pozycje.append(biezaca);
                biezaca = Pozycja{c, {}};
            } else {
                biezaca.litera = c;
                pozycje.append(biezaca);
                biezaca = Pozycja{};
                akumulator = false;
            }
        } else if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (poczatek < 0)
                poczatek = i;
            akumulator = true;
        } else {
            zamknij(i);
            akumulator = true;
        }
    }
    zamknij(tekst.size());
    // Adds the last leading-letter item, or numbers left without a letter. After a closing
    // trailing letter akumulator is false and nothing is added.
    if (akumulator)
        pozycje.append(biezaca);

    for (const Pozycja& p : pozycje) {
        if (p.litera.isNull()) {
            wynik.komunikaty << 564;
            continue;
        }
        const auto czesc = [&p](int n) { return n < p.liczby.size() ? czescStopni(p.liczby[n]) : 0.0; };
        // A missing run counts as zero and runs after the third are ignored. "51°17'05.3''N" gives
        // 51 + 0.2833333 + 0.0014722, written as 51.2848056.
        double v = czesc(0) + czesc(1) / 60.0 + czesc(2) / 3600.0;
        const bool szerokosc = p.litera == QLatin1Char('N') || p.litera == QLatin1Char('S');
        if (p.litera == QLatin1Char('S') || p.litera == QLatin1Char('W'))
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
    // The semicolon goes first so that decimal commas survive: "52,1;21,0" splits in two at once,
    // "52.1, 21.0" only at the comma, and "52,1, 21,0" falls into four parts and is refused.
    if (czesci.size() != 2)
        czesci = podziel(tekst, QLatin1Char(','));
    if (czesci.size() != 2) {
        wynik.komunikaty << 1610;
        return wynik;
    }
    for (int i = 0; i < 2; ++i)
        wynik.zapisy << WklejenieWspolrzednych::Zapis{i == 0,
                                                      czesci[i].trimmed().replace(QLatin1Char(','), QLatin1Char('.'))};
    return wynik;
}

QString DomyslnyAdresMapy()
{
    return QStringLiteral("https://www.google.com");
}

QString& AdresBazowyMapy()
{
    // Created on the first call; callers get a reference, so an assignment through it holds for
    // the rest of the run.
    static QString adres = DomyslnyAdresMapy();
    return adres;
}

QUrl AdresMapy(const QString& baza, const QString& szerokosc, const QString& dlugosc)
{
    QString b = baza;
    // The path added below starts with a slash, so those at the end of the base are dropped.
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    const QString para = QString::fromLatin1(QUrl::toPercentEncoding(szerokosc)) + QLatin1Char(',') +
                         QString::fromLatin1(QUrl::toPercentEncoding(dlugosc));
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
