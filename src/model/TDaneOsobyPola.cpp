// Field access of the person record by numeric field id: one table holding,
// for every id, its data-file attribute and stored-text rules, its display
// text and its comparison.

#include "model/TDaneOsoby.h"

#include "foundation/DateHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "model/FieldTable.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TextOrder.h"

#include <QDate>
#include <QLocale>

namespace {

using P = TDaneOsoby;

struct Opcje
{
    bool zNazwamiAtrybutow = false;
    bool miejsceJakoMiejscowosc = false;
};

using Rule = FieldRule<P, Opcje>;
using Table = FieldTable<P, Opcje>;

// ---- value texts ----------------------------------------------------------------

QString mark(bool set)
{
    return set ? QStringLiteral("+") : QString();
}

QString countText(int n)
{
    return IntToStrAbove(n, 0, QStringLiteral("-"));
}

QString dateText(const KVData& d)
{
    return d.ToDisplayText(false, true);
}

QString stampText(double value)
{
    return FormatDateTimeOrEmpty(value, QStringLiteral("dd-mm-yyyy"));
}

QString placeText(const QString& stored, bool asTown)
{
    if (!asTown || !gBaza)
        return stored;
    return gBaza->GetMiejscowoscMiejsca(true, stored);
}

// The name day is typed as "dd-mm" in a masked box; "  -  " is its empty form.
QString nameDayText(const QString& stored)
{
    if (stored == QLatin1String("  -  "))
        return QString();
    bool okDay = false;
    bool okMonth = false;
    const int day = TrimBlanksAndControls(stored.mid(0, 2)).toInt(&okDay);
    const int month = TrimBlanksAndControls(stored.mid(3, 2)).toInt(&okMonth);
    if (!okDay || !okMonth)
        return stored;
    const QDate date(2000, month, day); // a leap year: 29 February is a name day too
    if (!date.isValid())
        return stored;
    switch (UstawieniaGlobalne::gFormatDatyImienin) {
    case 1:
        return QLocale().toString(date, QStringLiteral("d-MM"));
    case 2:
        return QLocale().toString(date, QStringLiteral("d MMM"));
    case 3:
        return QLocale().toString(date, QStringLiteral("d MMMM"));
    default:
        return QString();
    }
}

int soundexDigit(QChar c)
{
    switch (c.toUpper().unicode()) {
    case 'B': case 'F': case 'P': case 'V':
        return 1;
    case 'C': case 'G': case 'J': case 'K': case 'Q': case 'S': case 'X': case 'Z':
        return 2;
    case 'D': case 'T':
        return 3;
    case 'L':
        return 4;
    case 'M': case 'N':
        return 5;
    case 'R':
        return 6;
    case 'H': case 'W':
        return -1; // no digit, and not a previous character either
    default:
        return 0;
    }
}

QString soundex(const QString& text)
{
    if (text.isEmpty())
        return QString();
    QChar first = text.at(0);
    if (first >= QLatin1Char('a') && first <= QLatin1Char('z'))
        first = first.toUpper();
    QString code(first);
    const bool asciiLetter = first.unicode() < 128 && first.isLetter();
    int previous = asciiLetter ? soundexDigit(first) : 0;
    for (int i = 1; i < text.size() && code.size() < 4; ++i) {
        const QChar c = text.at(i);
        const int digit = (c.unicode() < 128 && c.isLetter()) ? soundexDigit(c) : 0;
        if (digit < 0)
            continue;
        if (digit > 0 && digit != previous)
            code += QChar(u'0' + digit);
        previous = digit;
    }
    while (code.size() < 4)
        code += QLatin1Char('0');
    return code;
}

QString colourName(int colour)
{
    switch (colour) {
    case 0:
        return QStringLiteral("BLACK");
    case 255:
        return QStringLiteral("RED");
    case 32768:
        return QStringLiteral("GREEN");
    case 16711680:
        return QStringLiteral("BLUE");
    default:
        return QStringLiteral("INNY");
    }
}

QString dateAndPlace(const P& p, int fieldId, bool asTown)
{
    const KV_OpisOsoby& opis = OpisOsobyRaportu;
    switch (fieldId) {
    case 500:
        return P::GetDataMiejsceText(p.Zmarla ? opis.birthDateDeceased : opis.birthDateLiving, p.Dataur,
                                     placeText(p.Miejsceur, asTown));
    case 510:
        return P::GetDataMiejsceText(opis.deathDateStyle, p.Datazg, placeText(p.Miejscezg, asTown));
    case 520:
        return P::GetDataMiejsceText(opis.birthDateDeceased, p.Datapoc, placeText(p.Miejscepochowku, asTown));
    default:
        return P::GetDataMiejsceText(opis.birthDateDeceased, p.Datapog, placeText(p.Miejscepog, asTown));
    }
}

QString attributeValue(const QString& name, const QString& value, bool withNames)
{
    if (withNames && !name.isEmpty() && !value.isEmpty())
        return name + QStringLiteral(": ") + value;
    return value;
}

KV_OpisOsoby preset(int kind)
{
    KV_OpisOsoby opis;
    opis.InitByType(kind);
    return opis;
}

// ---- comparisons ------------------------------------------------------------------

int dateKey(const KVData& d)
{
    return d.GetSortKey();
}

// Living persons come before deceased persons without a date.
int deathKey(const P& p, const KVData& d)
{
    return d.GetSortKey() - (p.Zmarla ? 0 : 10);
}

int identifierNumber(const QString& text)
{
    return parseIntBounded(text, 0);
}

SortKey textKey(const QString& text)
{
    SortKey k;
    k.Add(text);
    return k;
}

SortKey numberKey(double value)
{
    SortKey k;
    k.Add(value);
    return k;
}

// Identifier texts order as numbers when the setting says so.
SortKey identifierKey(const QString& text)
{
    return UstawieniaGlobalne::IDJakoLiczba ? numberKey(identifierNumber(text)) : textKey(text);
}

// ---- rule builders ---------------------------------------------------------------

template <QString P::*M>
QString getText(const P& p)
{
    return p.*M;
}
template <QString P::*M>
void setText(P& p, const QString& t)
{
    p.*M = t;
}
template <QString P::*M>
QString showText(P& p, const Opcje&)
{
    return p.*M;
}
template <QString P::*M>
SortKey keyText(P& p)
{
    return textKey(p.*M);
}

// A text field: stored as it stands, shown as it stands, ordered as text.
template <QString P::*M>
constexpr Rule text(int id, const char* attribute)
{
    return {id, attribute, &getText<M>, &setText<M>, &showText<M>, &keyText<M>};
}
// A text field the lists do not show and the sorts do not order by.
template <QString P::*M>
constexpr Rule hiddenText(int id, const char* attribute)
{
    return {id, attribute, &getText<M>, &setText<M>, nullptr, nullptr};
}
constexpr Rule noCompare(Rule r)
{
    r.compare = nullptr;
    return r;
}

template <int P::*M>
QString getNumber(const P& p)
{
    return QString::number(p.*M);
}
template <int P::*M, int Default>
void setNumber(P& p, const QString& t)
{
    p.*M = parseIntBounded(t, Default);
}
template <int P::*M>
SortKey keyNumber(P& p)
{
    return numberKey(p.*M);
}
template <int P::*M>
QString showMark(P& p, const Opcje&)
{
    return mark(p.*M != 0);
}
template <int P::*M>
QString getFlag(const P& p)
{
    return p.*M != 0 ? QStringLiteral("1") : QStringLiteral("0");
}
// A number that a yes-word also sets (the data-complete and similar marks).
template <int P::*M>
void setYesFlag(P& p, const QString& t)
{
    p.*M = parseIntBounded(t, 0);
    if (parseBool(t))
        p.*M = 1;
}

template <KVData P::*M>
QString getDate(const P& p)
{
    return (p.*M).ToStoredText();
}
template <KVData P::*M>
void setDate(P& p, const QString& t)
{
    (p.*M).FromStoredText(t);
}
template <KVData P::*M>
QString showDate(P& p, const Opcje&)
{
    return dateText(p.*M);
}
template <KVData P::*M>
SortKey keyDeath(P& p)
{
    return numberKey(deathKey(p, p.*M));
}

template <double P::*M>
QString getStamp(const P& p)
{
    return stampText(p.*M);
}
template <double P::*M>
void setStamp(P& p, const QString& t)
{
    p.*M = ParseDateText(t);
}
template <double P::*M>
QString showStamp(P& p, const Opcje&)
{
    return stampText(p.*M);
}
template <double P::*M>
SortKey keyStamp(P& p)
{
    return numberKey(p.*M);
}

template <QString P::*M>
QString showPlace(P& p, const Opcje& o)
{
    return placeText(p.*M, o.miejsceJakoMiejscowosc);
}

template <int Id>
SortKey keyByDisplay(P& p)
{
    return textKey(P::GetFieldText(&p, Id, true, false));
}

template <int DateId, int PlaceId>
SortKey keyDateThenPlace(P& p)
{
    SortKey k;
    P::GetSortKey(&p, DateId, k);
    SortKey place;
    P::GetSortKey(&p, PlaceId, place);
    return k.Append(place);
}

template <int Id>
QString showDateAndPlace(P& p, const Opcje& o)
{
    return dateAndPlace(p, Id, o.miejsceJakoMiejscowosc);
}


// ---- the table ------------------------------------------------------------------------

const Table& table()
{
    static const Table t{
        // The catalogue, in the attribute order of the data file.
        text<&P::Pole1>(1, "Pole1"),
        {101, "Identyfikator", &getText<&P::Identyfikator>, &setText<&P::Identyfikator>,
         &showText<&P::Identyfikator>, [](P& p) { return identifierKey(p.Identyfikator); }},
        text<&P::Grupa>(102, "Grupa"),
        {2, "Nazwisko", &getText<&P::Nazwisko>,
         [](P& p, const QString& t) { p.SetNazwisko(t); },
         [](P& p, const Opcje&) { return FormatNazwisko(p.Nazwisko, true); },
         &keyText<&P::Nazwisko>},
        {3, "Rodowe", &getText<&P::Rodowe>, &setText<&P::Rodowe>,
         [](P& p, const Opcje&) { return GetRodoweText(p); }, &keyText<&P::Rodowe>},
        text<&P::ImiePierwsze>(4, "ImiePierwsze"),
        text<&P::ImieDrugie>(5, "ImieDrugie"),
        {6, "Plec", &getNumber<&P::Plec>, &setNumber<&P::Plec, 2>,
         [](P& p, const Opcje&) { return p.GetPlecText(true); }, &keyNumber<&P::Plec>},
        {7, "Dataur", &getDate<&P::Dataur>, &setDate<&P::Dataur>,
         [](P& p, const Opcje&) { return dateText(p.GetDataUrodzenia()); },
         [](P& p) { return numberKey(dateKey(p.GetDataUrodzenia())); }},
        text<&P::Tytul>(330, "Tytul"),
        text<&P::Sufiks>(331, "Sufiks"),
        {9, "Zmarla", [](const P& p) { return p.Zmarla ? QStringLiteral("1") : QStringLiteral("0"); },
         [](P& p, const QString& t) { p.Zmarla = parseIntBounded(t, 0) != 0; },
         [](P& p, const Opcje&) { return mark(p.Zmarla); },
         [](P& p) { return numberKey(p.Zmarla ? 1 : 0); }},
        {10, "Datazg", &getDate<&P::Datazg>, &setDate<&P::Datazg>, &showDate<&P::Datazg>, &keyDeath<&P::Datazg>},
        {321, "Datapog", &getDate<&P::Datapog>, &setDate<&P::Datapog>, &showDate<&P::Datapog>,
         &keyDeath<&P::Datapog>},
        {320, "Datapoc", &getDate<&P::Datapoc>, &setDate<&P::Datapoc>, &showDate<&P::Datapoc>,
         &keyDeath<&P::Datapoc>},
        {332, "FormaPoch", &getNumber<&P::FormaPoch>, &setNumber<&P::FormaPoch, 0>,
         [](P& p, const Opcje&) { return GetRodzajCeremoniiText(2, p.FormaPoch); },
         [](P& p) { return textKey(GetRodzajCeremoniiText(2, p.FormaPoch)); }},
        {110, "Publikacja", [](const P& p) { return mark(!p.Publikacja.isEmpty()); },
         [](P& p, const QString& t) { p.Publikacja = mark(parseBool(t)); },
         [](P& p, const Opcje&) { return mark(IsOsobaHidden(p)); }, &keyText<&P::Publikacja>},
        text<&P::Woj>(43, "Woj"),
        text<&P::Panstwo>(34, "Panstwo"),
        text<&P::Miejscowosc>(35, "Miejscowosc"),
        text<&P::Kod>(39, "Kod"),
        text<&P::Ulica>(40, "Ulica"),
        text<&P::UlicaNumer>(440, "UlicaNumer"),
        noCompare(text<&P::Poczta>(41, "Poczta")),
        {12, "Miejsceur", &getText<&P::Miejsceur>, &setText<&P::Miejsceur>, &showPlace<&P::Miejsceur>,
         &keyText<&P::Miejsceur>},
        {13, "Miejscezg", &getText<&P::Miejscezg>, &setText<&P::Miejscezg>, &showPlace<&P::Miejscezg>,
         &keyText<&P::Miejscezg>},
        {14, "Miejscepochowku", &getText<&P::Miejscepochowku>, &setText<&P::Miejscepochowku>,
         &showPlace<&P::Miejscepochowku>, &keyText<&P::Miejscepochowku>},
        {322, "Miejscepog", &getText<&P::Miejscepog>, &setText<&P::Miejscepog>, &showPlace<&P::Miejscepog>,
         &keyText<&P::Miejscepog>},
        text<&P::Telefon>(15, "Telefon"),
        {16, "Dataimienin", &getText<&P::Dataimienin>, &setText<&P::Dataimienin>,
         [](P& p, const Opcje&) { return nameDayText(p.Dataimienin); }, &keyText<&P::Dataimienin>},
        text<&P::Email>(17, "Email"),
        text<&P::WWW>(18, "WWW"),
        text<&P::Zawodwyuczony>(19, "Zawodwyuczony"),
        text<&P::Zawodwykonywany>(20, "Zawodwykonywany"),
        text<&P::Obecnystatus>(21, "Obecnystatus"),
        text<&P::Wyksztalcenie>(22, "Wyksztalcenie"),
        text<&P::GrupaKrwi>(23, "GrupaKrwi"),
        text<&P::Zainteresowania>(240, "Zainteresowania"),
        text<&P::Pole2>(27, "Pole2"),
        text<&P::Pole3>(28, "Pole3"),
        text<&P::Pole4>(29, "Pole4"),
        text<&P::Opiszgonu>(30, "Opiszgonu"),
        {31, "Przyczynazgonu", &getText<&P::Przyczynazgonu>,
         [](P& p, const QString& t) {
             p.Przyczynazgonu = t;
             p.Przyczynazgonu = p.GetPrzyczynaZgonuText();
         },
         [](P& p, const Opcje&) { return p.Zmarla ? p.Przyczynazgonu : QString(); },
         &keyText<&P::Przyczynazgonu>},
        text<&P::Telefon2>(32, "Telefon2"),
        text<&P::EMail2>(33, "EMail2"),
        text<&P::Nick>(222, "Nick"),
        {36, "Danekompletne", &getFlag<&P::Danekompletne>, &setYesFlag<&P::Danekompletne>,
         &showMark<&P::Danekompletne>, &keyNumber<&P::Danekompletne>},
        {37, "Datawstawienia.", &getStamp<&P::Datawstawienia>, &setStamp<&P::Datawstawienia>,
         &showStamp<&P::Datawstawienia>, &keyStamp<&P::Datawstawienia>},
        {38, "Dataaktualizacji", &getStamp<&P::Dataaktualizacji>, &setStamp<&P::Dataaktualizacji>,
         &showStamp<&P::Dataaktualizacji>, &keyStamp<&P::Dataaktualizacji>},
        {42, "IdZdjecieDomyslne", &getNumber<&P::IdZdjecieDomyslne>, &setNumber<&P::IdZdjecieDomyslne, -1>,
         [](P& p, const Opcje&) { return QString::number(p.IdZdjecieDomyslne); }, nullptr},
        hiddenText<&P::O1>(51, "O1"),
        hiddenText<&P::O2>(52, "O2"),
        hiddenText<&P::O3>(53, "O3"),
        hiddenText<&P::O4>(54, "O4"),
        hiddenText<&P::O5>(55, "O5"),
        hiddenText<&P::O6>(56, "O6"),
        hiddenText<&P::O7>(57, "O7"),
        hiddenText<&P::O1P>(61, "O1P"),
        hiddenText<&P::O2P>(62, "O2P"),
        hiddenText<&P::O3P>(63, "O3P"),
        hiddenText<&P::O4P>(64, "O4P"),
        hiddenText<&P::O5P>(65, "O5P"),
        hiddenText<&P::O6P>(66, "O6P"),
        hiddenText<&P::O7P>(67, "O7P"),
        hiddenText<&P::O1Tekst>(71, "O1Tekst"),
        hiddenText<&P::O2Tekst>(72, "O2Tekst"),
        hiddenText<&P::O3Tekst>(73, "O3Tekst"),
        hiddenText<&P::O4Tekst>(74, "O4Tekst"),
        hiddenText<&P::O5Tekst>(75, "O5Tekst"),
        hiddenText<&P::O6Tekst>(76, "O6Tekst"),
        hiddenText<&P::O7Tekst>(77, "O7Tekst"),
        text<&P::Notatki>(80, "Notatki"),
        noCompare(text<&P::OpisWidok>(90, "OpisWidok")),
        text<&P::Nar>(250, "Nar"),
        text<&P::Rel>(306, "Rel"),
        text<&P::RelC>(307, "RelC"),
        {300, "DataChrztu", &getDate<&P::DataChrztu>, &setDate<&P::DataChrztu>, &showDate<&P::DataChrztu>,
         [](P& p) { return numberKey(dateKey(p.DataChrztu)); }},
        text<&P::MiejsceChrztu>(301, "MiejsceChrztu"),
        {302, "IdMatkaCh", &getNumber<&P::IdMatkaCh>,
         [](P& p, const QString& t) {
             p.IdMatkaCh = parseIntBounded(t, -1);
             p.MatkaChOsoba = nullptr; // looked up again with the new id
         },
         [](P& p, const Opcje&) { return p.GetMatkaChrzestnaLink(OpisOsobyRaportu); },
         [](P& p) { return textKey(p.GetMatkaChrzestnaLink(OpisOsobyRaportu)); }},
        {303, "IdOjciecCh", &getNumber<&P::IdOjciecCh>,
         [](P& p, const QString& t) {
             p.IdOjciecCh = parseIntBounded(t, -1);
             p.OjciecChOsoba = nullptr;
         },
         [](P& p, const Opcje&) { return p.GetOjciecChrzestnyLink(OpisOsobyRaportu); },
         [](P& p) { return textKey(p.GetOjciecChrzestnyLink(OpisOsobyRaportu)); }},
        hiddenText<&P::MatkaCh>(304, "MatkaCh"),
        hiddenText<&P::OjciecCh>(305, "OjciecCh"),
        {333, "Rocznice", &getNumber<&P::Rocznice>, &setYesFlag<&P::Rocznice>, &showMark<&P::Rocznice>,
         &keyNumber<&P::Rocznice>},
        {340, "BezCh", &getFlag<&P::BezCh>, &setYesFlag<&P::BezCh>, &showMark<&P::BezCh>, &keyNumber<&P::BezCh>},
        {341, "BezWsp", &getFlag<&P::BezWsp>, &setYesFlag<&P::BezWsp>, &showMark<&P::BezWsp>,
         &keyNumber<&P::BezWsp>},
        noCompare(text<&P::AtrName1>(410, "AtrName1")),
        {411, "AtrValue1", &getText<&P::AtrValue1>, &setText<&P::AtrValue1>,
         [](P& p, const Opcje& o) { return attributeValue(p.AtrName1, p.AtrValue1, o.zNazwamiAtrybutow); },
         &keyByDisplay<411>},
        noCompare(text<&P::AtrName2>(412, "AtrName2")),
        {413, "AtrValue2", &getText<&P::AtrValue2>, &setText<&P::AtrValue2>,
         [](P& p, const Opcje& o) { return attributeValue(p.AtrName2, p.AtrValue2, o.zNazwamiAtrybutow); },
         &keyByDisplay<413>},
        noCompare(text<&P::AtrName3>(414, "AtrName3")),
        {415, "AtrValue3", &getText<&P::AtrValue3>, &setText<&P::AtrValue3>,
         [](P& p, const Opcje& o) { return attributeValue(p.AtrName3, p.AtrValue3, o.zNazwamiAtrybutow); },
         &keyByDisplay<415>},
        noCompare(text<&P::AtrName4>(416, "AtrName4")),
        {417, "AtrValue4", &getText<&P::AtrValue4>, &setText<&P::AtrValue4>,
         [](P& p, const Opcje& o) { return attributeValue(p.AtrName4, p.AtrValue4, o.zNazwamiAtrybutow); },
         &keyByDisplay<417>},
        {1000, "SelectColor", &getNumber<&P::SelectColor>, &setNumber<&P::SelectColor, 0>,
         [](P& p, const Opcje&) { return p.SelectColor != 0 ? QStringLiteral("SELECT") : QStringLiteral("BLACK"); },
         nullptr},

        // Values without an attribute: derived, composed or looked up.
        {8, nullptr, [](const P& p) { return p.GetWiekLatText(); }, nullptr,
         [](P& p, const Opcje&) {
             const int wiek = p.GetWiek();
             return wiek == P::Nieznany ? QString() : QString::number(wiek);
         },
         [](P& p) { return numberKey(p.GetWiek()); }},
        {100, nullptr, nullptr, nullptr,
         [](P& p, const Opcje&) { return soundex(TrimBlanksAndControls(FormatNazwisko(p.Nazwisko, true))); },
         [](P& p) { return textKey(soundex(TrimBlanksAndControls(p.Nazwisko))); }},
        {141, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return countText(int(p.Zwiazki.size())); },
         [](P& p) { return numberKey(p.Zwiazki.size()); }},
        {310, nullptr, nullptr, nullptr, &showText<&P::ImieOjca>, &keyText<&P::ImieOjca>},
        {311, nullptr, nullptr, nullptr, &showText<&P::ImieMatki>, &keyText<&P::ImieMatki>},
        {312, nullptr, nullptr, nullptr, &showText<&P::NazwiskoMatki>, &keyText<&P::NazwiskoMatki>},
        {313, nullptr, nullptr, nullptr, &showText<&P::ZnakZodiaku>, &keyText<&P::ZnakZodiaku>},
        {315, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return countText(p.LiczbaPrzodkow); },
         &keyNumber<&P::LiczbaPrzodkow>},
        {316, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return countText(p.LiczbaPotomkow); },
         &keyNumber<&P::LiczbaPotomkow>},
        {420, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return p.GetDisplayName(OpisOsobyRaportu); },
         &keyByDisplay<420>},
        {430, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return countText(p.GetMultimediaCount(false)); },
         [](P& p) { return numberKey(p.GetMultimediaCount(false)); }},
        {441, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return GetUlicaText(p, 3); },
         [](P& p) { return textKey(GetUlicaText(p, 3)); }},
        {450, nullptr, nullptr, nullptr,
         [](P& p, const Opcje&) {
             return IdListToCommaText(p.Zwiazki, true).replace(QLatin1Char(','), QStringLiteral(" | "));
         },
         [](P& p) { return numberKey(p.Zwiazki.isEmpty() ? -1 : p.Zwiazki.first()); }},
        {460, nullptr, nullptr, nullptr,
         [](P& p, const Opcje&) { return p.GetWspolmalzonekText(2, OpisOsobyRaportu); },
         [](P& p) { return textKey(p.GetWspolmalzonekText(2, OpisOsobyRaportu)); }},
        {461, nullptr, nullptr, nullptr,
         [](P& p, const Opcje&) { return p.GetWspolmalzonekText(1, OpisOsobyRaportu); },
         [](P& p) { return textKey(p.GetWspolmalzonekText(1, OpisOsobyRaportu)); }},
        {462, nullptr, nullptr, nullptr,
         [](P& p, const Opcje&) { return p.GetWspolmalzonekText(3, OpisOsobyRaportu); },
         [](P& p) { return textKey(p.GetWspolmalzonekText(3, OpisOsobyRaportu)); }},
        {470, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return GetGQIText(p, false, false); },
         [](P& p) { return numberKey(ComputeGQI(p)); }},
        {480, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return countText(p.NumerZnacznika); },
         &keyNumber<&P::NumerZnacznika>},
        {500, nullptr, nullptr, nullptr, &showDateAndPlace<500>, &keyDateThenPlace<7, 12>},
        {510, nullptr, nullptr, nullptr, &showDateAndPlace<510>, &keyDateThenPlace<10, 13>},
        {520, nullptr, nullptr, nullptr, &showDateAndPlace<520>, &keyDateThenPlace<320, 14>},
        {530, nullptr, nullptr, nullptr, &showDateAndPlace<530>, &keyDateThenPlace<321, 322>},
        {1001, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return colourName(p.SelectColor); }, nullptr},
        {1002, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return QString::number(p.SelectColor); },
         nullptr},
        {2000, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return p.GetDisplayName(preset(2)); },
         &keyByDisplay<2000>},
        {10000, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return p.GetDisplayName(preset(100)); },
         nullptr},
        {10100, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return GetOsobaIdText(p, false); },
         [](P& p) { return identifierKey(GetOsobaIdText(p, false)); }},
        {99999, nullptr, nullptr, nullptr, [](P& p, const Opcje&) { return QString::number(p.Id); },
         &keyNumber<&P::Id>},
        {310311, nullptr, nullptr, nullptr,
         [](P& p, const Opcje&) { return JoinTextTrim(p.ImieOjca, QStringLiteral(", "), p.ImieMatki); },
         &keyByDisplay<310311>},
    };
    return t;
}

} // namespace

void TDaneOsoby::FillAttributeCatalog(AttributeCatalog& lista, bool wyczysc)
{
    if (wyczysc)
        lista.Clear();
    for (const Rule& r : table().Rules()) {
        if (r.attribute)
            lista.Add(QString::fromLatin1(r.attribute), r.id);
    }
}

QString TDaneOsoby::GetAttributeText(int fieldId) const
{
    return table().Stored(*this, fieldId);
}

void TDaneOsoby::SetAttributeText(int fieldId, const QString& text)
{
    KVBaza* baza = gBaza;
    const bool counting = baza && baza->LiczenieZmian;
    const QString before = counting ? GetAttributeText(fieldId) : QString();
    if (!table().Store(*this, fieldId, text))
        return;
    if (counting)
        baza->CountChange(before, text);
}

QString TDaneOsoby::GetFieldText(TDaneOsoby* osoba, int fieldId, bool zNazwamiAtrybutow, bool miejsceJakoMiejscowosc)
{
    if (!osoba)
        return QString();
    return table().Display(*osoba, fieldId, Opcje{zNazwamiAtrybutow, miejsceJakoMiejscowosc});
}

int TDaneOsoby::Compare(TDaneOsoby* a, TDaneOsoby* b, int fieldId, bool malejaco)
{
    if (!a || !b)
        return 0;
    return table().Compare(*a, *b, fieldId, malejaco);
}

bool TDaneOsoby::GetSortKey(TDaneOsoby* osoba, int fieldId, SortKey& key)
{
    return osoba && table().Key(*osoba, fieldId, key);
}
