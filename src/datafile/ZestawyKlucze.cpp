// The keys of a parameter set in the parameter-set file, as one table: key
// name, key id, the value's text and how a text is read back (the fallback
// for a text that is no whole number and the older forms).

#include "datafile/ZestawyKlucze.h"

#include "foundation/ValueParsers.h"
#include "model/FieldTable.h"
#include "model/ZestawParametrow.h"

namespace {

using Z = ZestawParametrow;

struct Opcje
{
};

using Rule = FieldRule<Z, Opcje>;
using Table = FieldTable<Z, Opcje>;

// ---- member access: a field of the set or of one of its description lines ---------------

template <class T>
T& at(Z& z, T Z::*m)
{
    return z.*m;
}
template <class T>
const T& at(const Z& z, T Z::*m)
{
    return z.*m;
}

template <int Line, auto M>
auto& line(Z& z)
{
    return z.LinieOpisu[Line].*M;
}
template <int Line, auto M>
const auto& line(const Z& z)
{
    return z.LinieOpisu[Line].*M;
}

int readInt(const QString& t, int def)
{
    return parseIntBounded(t, def);
}

// ---- rule builders -------------------------------------------------------------------------

template <auto M>
QString getText(const Z& z)
{
    return at(z, M);
}
template <auto M>
void setText(Z& z, const QString& t)
{
    at(z, M) = t;
}
template <auto M>
constexpr Rule text(int id, const char* key)
{
    return {id, key, &getText<M>, &setText<M>, nullptr, nullptr};
}

// Whole numbers and colours; a text that is no number keeps the value.
template <auto M>
QString getNumber(const Z& z)
{
    return QString::number(at(z, M));
}
template <auto M>
void setNumber(Z& z, const QString& t)
{
    at(z, M) = readInt(t, at(z, M));
}
template <auto M>
constexpr Rule number(int id, const char* key)
{
    return {id, key, &getNumber<M>, &setNumber<M>, nullptr, nullptr};
}

// A whole number whose unreadable text gives a fixed value.
template <auto M, int Fallback>
void setNumberOr(Z& z, const QString& t)
{
    at(z, M) = readInt(t, Fallback);
}
template <auto M, int Fallback>
constexpr Rule numberOr(int id, const char* key)
{
    return {id, key, &getNumber<M>, &setNumberOr<M, Fallback>, nullptr, nullptr};
}

// A colour whose unreadable text takes the value another key has by then.
template <auto M, auto Other>
void setNumberLike(Z& z, const QString& t)
{
    at(z, M) = readInt(t, at(z, Other));
}
template <auto M, auto Other>
constexpr Rule numberLike(int id, const char* key)
{
    return {id, key, &getNumber<M>, &setNumberLike<M, Other>, nullptr, nullptr};
}

// Line widths of older files knew 3 and 5, which the program no longer offers.
template <auto M>
void setLineWidth(Z& z, const QString& t)
{
    int v = readInt(t, at(z, M));
    if (v == 3)
        v = 2;
    if (v == 5)
        v = 4;
    at(z, M) = v;
}
template <auto M>
constexpr Rule lineWidth(int id, const char* key)
{
    return {id, key, &getNumber<M>, &setLineWidth<M>, nullptr, nullptr};
}

// Switches held as bool: written 0 or 1, any whole number other than 0 reads as on.
template <auto M>
QString getFlag(const Z& z)
{
    return at(z, M) ? QStringLiteral("1") : QStringLiteral("0");
}
template <auto M>
void setFlag(Z& z, const QString& t)
{
    at(z, M) = readInt(t, at(z, M) ? 1 : 0) != 0;
}
template <auto M>
constexpr Rule flag(int id, const char* key)
{
    return {id, key, &getFlag<M>, &setFlag<M>, nullptr, nullptr};
}
template <auto M, int Fallback>
void setFlagOr(Z& z, const QString& t)
{
    at(z, M) = readInt(t, Fallback) != 0;
}
template <auto M, int Fallback>
constexpr Rule flagOr(int id, const char* key)
{
    return {id, key, &getFlag<M>, &setFlagOr<M, Fallback>, nullptr, nullptr};
}
template <auto M, auto Other>
void setFlagLike(Z& z, const QString& t)
{
    at(z, M) = readInt(t, at(z, Other) ? 1 : 0) != 0;
}
template <auto M, auto Other>
constexpr Rule flagLike(int id, const char* key)
{
    return {id, key, &getFlag<M>, &setFlagLike<M, Other>, nullptr, nullptr};
}

// The switch of older files for year-only dates turns union dates to years.
void setTylkoRok(Z& z, const QString& t)
{
    z.TylkoRok = readInt(t, z.TylkoRok ? 1 : 0) != 0;
    if (z.TylkoRok)
        z.datyOpisuZwiazku = 2;
}

// Held as a number that is 1 only when the text is exactly the number 1.
void setPokazIdZwiazku(Z& z, const QString& t)
{
    z.Z_PokazIDZwiazku = readInt(t, 0) == 1 ? 1 : 0;
}

// ---- description lines ---------------------------------------------------------------------

template <int Line, auto M>
QString getLineText(const Z& z)
{
    return line<Line, M>(z);
}
template <int Line, auto M>
void setLineText(Z& z, const QString& t)
{
    line<Line, M>(z) = t;
}
template <int Line, auto M>
QString getLineNumber(const Z& z)
{
    return QString::number(line<Line, M>(z));
}
template <int Line, auto M, int Fallback>
void setLineNumber(Z& z, const QString& t)
{
    line<Line, M>(z) = readInt(t, Fallback);
}

template <int Line, auto M>
constexpr Rule lineText(int id, const char* key)
{
    return {id, key, &getLineText<Line, M>, &setLineText<Line, M>, nullptr, nullptr};
}
template <int Line, auto M, int Fallback>
constexpr Rule lineNumber(int id, const char* key)
{
    return {id, key, &getLineNumber<Line, M>, &setLineNumber<Line, M, Fallback>, nullptr, nullptr};
}

using L = DescriptionLine;

// A key that older files wrote and that holds nothing now: listed, never
// written, ignored on reading.
constexpr Rule empty(int id, const char* key)
{
    return {id, key, nullptr, nullptr, nullptr, nullptr};
}

const Table& table()
{
    static const Table t{
        text<&Z::Nazwa>(1, "Nazwa"),
        number<&Z::KolorDzieci>(2, "KolorDzieci"),
        number<&Z::KolorZwiazki>(3, "KolorZwiazki"),
        lineWidth<&Z::GruboscDzieci>(4, "GruboscDzieci"),
        number<&Z::GruboscZwiazki>(5, "GruboscZwiazki"),
        empty(6, "PokazZdjecia"),
        number<&Z::ShowNumeracja>(100, "ShowNumeracja"),
        flag<&Z::HideChildName>(8, "HideChildName"),
        flag<&Z::ShowTime>(9, "ShowTime"),
        text<&Z::NazwaTekstury>(10, "NazwaTekstury"),
        number<&Z::KolorTla>(11, "KolorTla"),
        flag<&Z::Tekstura>(12, "Tekstura"),
        empty(13, "PolozenieZdjecia"),
        flag<&Z::OpisZwiazkuNaWidoku>(14, "OpisZwiazkuNaWidoku"),
        flag<&Z::WyswietlajDrugieImie>(20, "WyswietlajDrugieImie"),
        flag<&Z::ZmiejszajCzcionki>(21, "ZmiejszajCzcionki"),
        number<&Z::KolorPrzodki>(40, "KolorPrzodki"),
        lineWidth<&Z::GruboscPrzodki>(41, "GruboscPrzodki"),
        number<&Z::PrzodkiStylLinii>(42, "PrzodkiStylLinii"),
        number<&Z::DzieciKolorWatpliwe>(44, "DzieciKolorWatpliwe"),
        number<&Z::ZwiazkiKolor1>(45, "ZwiazkiKolor1"),
        numberLike<&Z::ZwiazkiKolor2, &Z::ZwiazkiKolor1>(46, "ZwiazkiKolor2"),
        numberLike<&Z::ZwiazkiKolor3, &Z::ZwiazkiKolor1>(47, "ZwiazkiKolor3"),
        numberLike<&Z::KolorDzieci2, &Z::KolorDzieci>(48, "KolorDzieci2"),
        numberLike<&Z::KolorDzieci3, &Z::KolorDzieci>(49, "KolorDzieci3"),
        empty(50, "ProcWyp"),
        number<&Z::Tytul>(60, "Tytul"),
        // Each description line: prefix, attribute 1, separator, attribute 2,
        // second prefix; an attribute that cannot be read takes a fixed value.
        lineText<0, &L::prefix>(70, "c1LOP"),
        lineNumber<0, &L::attribute1, 4>(71, "c1LOA1"),
        lineText<0, &L::separator>(72, "c1LOS"),
        lineNumber<0, &L::attribute2, -1>(73, "c1LOA2"),
        lineText<0, &L::prefix2>(74, "c1LOP2"),
        lineText<1, &L::prefix>(80, "c2LOP"),
        lineNumber<1, &L::attribute1, 7>(81, "c2LOA1"),
        lineText<1, &L::separator>(82, "c2LOS"),
        lineNumber<1, &L::attribute2, 12>(83, "c2LOA2"),
        lineText<1, &L::prefix2>(84, "c2LOP2"),
        lineText<2, &L::prefix>(90, "c3LOP"),
        lineNumber<2, &L::attribute1, 10>(91, "c3LOA1"),
        lineText<2, &L::separator>(92, "c3LOS"),
        lineNumber<2, &L::attribute2, 14>(93, "c3LOA2"),
        lineText<2, &L::prefix2>(94, "c3LOP2"),
        lineText<3, &L::prefix>(95, "c4LOP"),
        lineNumber<3, &L::attribute1, 20>(96, "c4LOA1"),
        lineText<3, &L::separator>(97, "c4LOS"),
        lineNumber<3, &L::attribute2, -1>(98, "c4LOA2"),
        lineText<3, &L::prefix2>(99, "c4LOP2"),
        Rule{110, "TylkoRok", &getFlag<&Z::TylkoRok>, &setTylkoRok, nullptr, nullptr},
        number<&Z::Linie>(1201, "Linie"),
        number<&Z::TypWZ>(130, "TypWZ"),
        number<&Z::KolorZ>(140, "KolorZ"),
        flag<&Z::SymbolZ>(150, "SymbolZ"),
        flag<&Z::PokazTytul>(161, "PokazTytul"),
        flag<&Z::PokazPrzyrostek>(162, "PokazPrzyrostek"),
        number<&Z::ObwodkaKolor>(170, "ObwodkaKolor"),
        number<&Z::RamkaKolor>(180, "RamkaKolor"),
        number<&Z::ObwodkaGr>(190, "ObwodkaGr"),
        number<&Z::dataUrZyjacy>(200, "_dataUrZyjacy"),
        number<&Z::dataUrZmarly>(210, "_dataUrZmarly"),
        number<&Z::dataUrZgon>(220, "_dataUrZgon"),
        flag<&Z::usunDaneZas>(230, "_usunDaneZas"),
        flag<&Z::usunDaneZasTylkoWydruk>(231, "_usunDaneZasTylkoWydruk"),
        flag<&Z::pokazTylkoTytul>(240, "_pokazTylkoTytul"),
        flagLike<&Z::pokazTylkoZdjecie, &Z::pokazTylkoTytul>(241, "_pokazTylkoZdjecie"),
        number<&Z::FormatOpisu>(250, "_FormatOpisu"),
        number<&Z::datyOpisuZwiazku>(260, "_datyOpisuZwiazku"),
        number<&Z::Z_ZwiazkiMiejsce>(270, "_Z_ZwiazkiMiejsce"),
        numberOr<&Z::ZdjecieAvatar, 1>(280, "ZdjecieAvatar"),
        numberOr<&Z::ZdjecieRamka, 2>(281, "ZdjecieRamka"),
        flagOr<&Z::ZdjecieObwodka, 1>(282, "ZdjecieObwodka"),
        flagOr<&Z::ZdjeciePokazZdjecieZwiazku, 0>(283, "ZdjeciePokazZdjecieZwiazku"),
        numberOr<&Z::TypWyrWsp, 1>(290, "TypWyrWsp"),
        numberOr<&Z::TypWyrDzieci, 1>(291, "TypWyrDzieci"),
        Rule{300, "_Z_PokazIDZwiazku", &getNumber<&Z::Z_PokazIDZwiazku>, &setPokazIdZwiazku, nullptr, nullptr},
        number<&Z::Z_GruboscDzieciOdstep>(310, "_Z_GruboscDzieciOdstep"),
        number<&Z::Z_ShowMscFromMiejsce>(320, "_Z_ShowMscFromMiejsce"),
        // The colour of lines to the children of unions with an unknown
        // partner is edited with the other line colours; without a key of
        // its own it would fall back to its default at every start.
        number<&Z::KolorDzieciNN>(51, "KolorDzieciNN"),
    };
    return t;
}

} // namespace

void KatalogKluczyZestawu(AttributeCatalog& lista, bool wyczysc)
{
    if (wyczysc)
        lista.Clear();
    for (const Rule& r : table().Rules())
        lista.Add(QString::fromLatin1(r.attribute), r.id);
}

QString KluczZestawuTekst(const ZestawParametrow& zestaw, int idKlucza)
{
    return table().Stored(zestaw, idKlucza);
}

QString UstawKluczZestawu(ZestawParametrow& zestaw, int idKlucza, const QString& tekst)
{
    table().Store(zestaw, idKlucza, tekst);
    return tekst;
}
