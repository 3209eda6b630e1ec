// The order of the record lists, the quick searches of the main window's
// tabs and the application of the list filters. All of it writes nothing but
// the order of a list and the records' visible flags.

#include "model/KVBaza.h"

#include "foundation/KVData.h"
#include "foundation/ValueParsers.h"
#include "foundation/Wildcard.h"
#include "model/FilterLookups.h"
#include "model/ListSort.h"
#include "model/SortCompare.h"

#include <QHash>
#include <QSet>
#include <QStringList>

int gNameStatisticsSortMode = 3;

namespace {

// ---- sorting --------------------------------------------------------------------------

// The record comparison of each list: (a, b, field id, descending).
constexpr auto compareOsoby = [](TDaneOsoby& a, TDaneOsoby& b, int pole, bool malejaco) {
    return TDaneOsoby::Compare(&a, &b, pole, malejaco);
};
constexpr auto compareZwiazki = [](TRodzina& a, TRodzina& b, int pole, bool malejaco) {
    return a.Compare(b, pole, malejaco);
};
constexpr auto compareZdjecia = [](TZdjecie& a, TZdjecie& b, int pole, bool malejaco) {
    return TZdjecie::Compare(a, b, pole, malejaco);
};
constexpr auto compareZG = [](ZG_Zdjecie& a, ZG_Zdjecie& b, int pole, bool malejaco) {
    return ZG_Zdjecie::Compare(a, b, pole, malejaco);
};
constexpr auto compareWidoki = [](TWidok& a, TWidok& b, int pole, bool malejaco) {
    return a.Compare(b, pole, malejaco);
};
constexpr auto compareZrodla = [](TZrodlo& a, TZrodlo& b, int pole, bool malejaco) {
    return TZrodlo::Compare(&a, &b, pole, malejaco);
};
constexpr auto compareKG = [](TKartaGrobu& a, TKartaGrobu& b, int pole, bool malejaco) {
    return a.Compare(b, pole, malejaco);
};
constexpr auto compareMiejsca = [](TMiejsce& a, TMiejsce& b, int pole, bool malejaco) {
    return a.Compare(b, pole, malejaco);
};

// The first key decides; on a tie the second, when there is one; then the third.
template <class T, class Compare>
int compareBySettings(const KVSortSettings& s, T& a, T& b, Compare compare)
{
    int r = compare(a, b, s.Kol1, s.Kol1K != 0);
    if (r != 0 || s.Kol2 == -1)
        return r;
    r = compare(a, b, s.Kol2, s.Kol2K != 0);
    if (r != 0 || s.Kol3 == -1)
        return r;
    return compare(a, b, s.Kol3, s.Kol3K != 0);
}

// The settings the comparisons read: those of the database in use, so that a
// temporary database is ordered as the open file is.
const KVSortSettings& settingsInUse(KVSortSettings KVBaza::*settings, const KVBaza& own)
{
    return gBaza ? gBaza->*settings : own.*settings;
}

template <class T, class Compare>
int compareInUse(KVSortSettings KVBaza::*settings, T* a, T* b, Compare compare)
{
    if (!gBaza || !a || !b)
        return 0;
    return compareBySettings(gBaza->*settings, *a, *b, compare);
}

// The sort keys of the record kinds whose field tables give them, computed
// once per record and sort; the other kinds compare pair by pair.
constexpr auto keysOsoby = [](TDaneOsoby& o, int pole, SortKey& k) {
    return TDaneOsoby::GetSortKey(&o, pole, k);
};
constexpr auto keysZwiazki = [](TRodzina& z, int pole, SortKey& k) { return z.GetSortKey(pole, k); };
constexpr auto noKeys = [](auto&, int, SortKey&) { return false; };

// Sorts the list while its own settings are active, by the keys of the
// settings in use.
template <class T, class Compare, class KeyOf>
void sortList(OwnedList<T>& list, const KVSortSettings& own, const KVSortSettings& inUse, Compare compare,
              KeyOf keyOf)
{
    if (!own.Aktywne)
        return;
    const KVSortSettings s = inUse;
    SortListByColumns(list, s, compare, keyOf);
}

// ---- quick searches ---------------------------------------------------------------------

// Date texts write "before" and "after" as "<" and ">" while a search builds
// its texts, so that a typed sign can match them.
class PlainSignsScope
{
public:
    PlainSignsScope()
        : m_previous(KVData::PlainSigns)
    {
        KVData::PlainSigns = true;
    }
    ~PlainSignsScope() { KVData::PlainSigns = m_previous; }
    PlainSignsScope(const PlainSignsScope&) = delete;
    PlainSignsScope& operator=(const PlainSignsScope&) = delete;

private:
    bool m_previous;
};

// The words of a search text as the list controls split delimited text: runs
// of blanks (and control characters) separate words; a word that begins with
// a double quote runs to the closing quote, blanks included, a doubled quote
// inside standing for one quote (a missing closing quote takes the rest; ""
// is an empty word).
QStringList splitWords(const QString& text)
{
    QStringList words;
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto isSeparator = [&](qsizetype at) { return text.at(at).unicode() <= u' '; };
    while (i < n && isSeparator(i))
        ++i;
    while (i < n) {
        QString word;
        if (text.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        word += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                word += text.at(i++);
            }
        } else {
            const qsizetype start = i;
            while (i < n && !isSeparator(i))
                ++i;
            word = text.mid(start, i - start);
        }
        words.append(word);
        while (i < n && isSeparator(i))
            ++i;
    }
    return words;
}

// A leading "+" is dropped; a leading "-" is dropped and makes the word one
// that must not match.
void takeSign(QString& word, bool& negative)
{
    if (word.startsWith(QLatin1Char('+'))) {
        word.remove(0, 1);
    } else if (word.startsWith(QLatin1Char('-'))) {
        word.remove(0, 1);
        negative = true;
    }
}

// One word of a words-mode search made into its pattern against the tagged
// text of field 10000 ("#i.#JAN#n.#KOWALSKI#WARSZAWA..."): "r.", "i.", "n."
// in front limit the word to the maiden name, the first given name or the
// surname (the last of them wins); "+" or "-" before or after the tag is the
// word's sign. The pattern finds the word at the beginning of a part of the
// text, or anywhere with contains set. False for a word that asks nothing
// (empty or "*").
bool wordPattern(QString word, bool zawiera, QString& pattern, bool& negative)
{
    negative = false;
    // "-n.kow" is how users write "no surname beginning with kow".
    const bool signFirst = word.startsWith(QLatin1Char('+')) || word.startsWith(QLatin1Char('-'));
    takeSign(word, negative);
    QString prefix;
    for (const char* tag : {"r.", "i.", "n."}) {
        if (word.startsWith(QLatin1String(tag))) {
            prefix = QLatin1String(tag) + QLatin1Char('#');
            word.remove(0, 2);
        }
    }
    if (!signFirst)
        takeSign(word, negative);
    if (word.isEmpty() || word == QLatin1String("*"))
        return false;
    if (zawiera && !word.startsWith(QLatin1Char('*')))
        word.prepend(QLatin1Char('*'));
    pattern = QStringLiteral("*#") + prefix + word + QLatin1Char('*');
    return true;
}

// A field text against a pattern. The wildcard match ignores letter case, so
// neither side needs upper-casing first.
bool matches(const QString& fieldText, const QString& pattern)
{
    return MatchWildcard(fieldText, pattern);
}

// An age comparison word (">=30", "<5", "=0"): whether it has one of the signs
// and, when its number is a whole number, whether the age passes it. The sign
// first found in the order ">=", "<=", "<", ">", "=" decides; its number is
// what follows the first one or two characters of the word.
struct AgeTest
{
    bool isComparison = false;
    bool valid = false;
    bool passes = false;
};

AgeTest ageTest(const QString& word, int wiek)
{
    struct Sign
    {
        const char* text;
        int (*test)(int, int);
    };
    static const Sign signs[] = {
        {">=", [](int v, int n) { return int(v >= n); }}, {"<=", [](int v, int n) { return int(v <= n); }},
        {"<", [](int v, int n) { return int(v < n); }},   {">", [](int v, int n) { return int(v > n); }},
        {"=", [](int v, int n) { return int(v == n); }},
    };
    AgeTest result;
    for (const Sign& s : signs) {
        const QLatin1String sign(s.text);
        if (!word.contains(sign))
            continue;
        result.isComparison = true;
        int n = 0;
        result.valid = tryParseInt32(word.mid(sign.size()), &n);
        result.passes = result.valid && s.test(wiek, n) != 0;
        return result;
    }
    return result;
}

constexpr int PoleWiek = 8;

// The words search of persons and unions. `fieldText` gives the record's
// text of the field; `numeric` says whether the age comparisons apply.
template <class T, class FieldText>
void searchWords(const OwnedList<T>& list, bool T::*widoczny, bool trybSlow, int fieldId, const QString& tekst,
                 bool reset, bool zawiera, bool numeric, FieldText fieldText)
{
    if (reset) {
        for (const auto& r : list)
            (*r).*widoczny = true;
    }
    // Blanks at the ends of the text make no words (whether trimmed first or not).
    const QStringList words = trybSlow ? splitWords(tekst) : QStringList{tekst};
    const PlainSignsScope plainSigns;
    for (const auto& r : list) {
        T& record = *r;
        if (!(record.*widoczny))
            continue;
        const QString text = fieldText(record, fieldId);
        bool visible = true;
        for (const QString& word : words) {
            if (numeric && fieldId == PoleWiek && text != QLatin1String("-")) {
                // An age word decides by number; the next words decide anew,
                // and a word without a sign changes nothing.
                const AgeTest t = ageTest(word, parseIntBounded(text, 0));
                if (t.isComparison) {
                    if (t.valid)
                        visible = t.passes;
                    continue;
                }
            } else {
                QString pattern = word;
                bool negative = false;
                if (trybSlow && !wordPattern(word, zawiera, pattern, negative))
                    continue;
                visible = matches(text, pattern) != negative;
            }
            if (!visible)
                break;
        }
        record.*widoczny = visible;
    }
}

// The one-pattern search of the other lists.
template <class T, class FieldText>
void searchPattern(const OwnedList<T>& list, bool T::*widoczny, const QString& tekst, bool reset,
                   FieldText fieldText)
{
    if (reset) {
        for (const auto& r : list)
            (*r).*widoczny = true;
    }
    for (const auto& r : list) {
        T& record = *r;
        if (record.*widoczny)
            record.*widoczny = matches(fieldText(record), tekst);
    }
}

// The group-photo search's own field texts: the date without options, and
// nothing for the fields the search does not offer.
QString zdjecieGrupoweText(const ZG_Zdjecie& z, int fieldId)
{
    switch (fieldId) {
    case ZG_Zdjecie::PoleNazwa:
    case ZG_Zdjecie::PolePrywatne:
    case ZG_Zdjecie::PolePlik:
    case ZG_Zdjecie::PoleRodzina:
    case ZG_Zdjecie::PoleKategoria:
    case ZG_Zdjecie::PoleOpis:
    case ZG_Zdjecie::PoleId:
        return z.GetFieldText(fieldId);
    case ZG_Zdjecie::PoleData:
        return z.Data.ToDisplayText();
    default:
        return QString();
    }
}

// The type mask of the multimedia search: eight positions, "1" on.
bool passesTypeMask(const TZdjecie& z, const QString& maska)
{
    const auto on = [&maska](int position) {
        return maska.size() >= position && maska.at(position - 1) == QLatin1Char('1');
    };
    bool kind = false;
    switch (z.Typ) {
    case TZdjecie::TypZdjecie:
        kind = on(1);
        break;
    // Items made by the multimedia commands carry type 3, items read from a
    // data file type 2; both are audio or video.
    case TZdjecie::TypAudioWideo:
    case TZdjecie::TypAudioWideoNowe:
        kind = on(2);
        break;
    case TZdjecie::TypDokument:
        kind = on(3);
        break;
    case TZdjecie::TypStronaWWW:
        kind = on(4);
        break;
    default:
        kind = false;
        break;
    }
    const bool mark = z.Domyslne ? on(5) : on(6);
    const bool privacy = z.IsPrywatne() ? on(7) : on(8);
    return kind && mark && privacy;
}

constexpr int PierwszePoleOdwolania = 1000;

} // namespace

// ---- the list comparisons ---------------------------------------------------------------

int SortCompareOsoby(TDaneOsoby* a, TDaneOsoby* b)
{
    return compareInUse(&KVBaza::SortSettingsOsoby, a, b, compareOsoby);
}

int SortCompareZwiazki(TRodzina* a, TRodzina* b)
{
    return compareInUse(&KVBaza::SortSettingsZwiazki, a, b, compareZwiazki);
}

int SortCompareZdjecia(TZdjecie* a, TZdjecie* b)
{
    return compareInUse(&KVBaza::SortSettingsZdjecia, a, b, compareZdjecia);
}

int SortCompareZG(ZG_Zdjecie* a, ZG_Zdjecie* b)
{
    return compareInUse(&KVBaza::SortSettingsZG, a, b, compareZG);
}

int SortCompareWidoki(TWidok* a, TWidok* b)
{
    return compareInUse(&KVBaza::SortSettingsWidoki, a, b, compareWidoki);
}

int SortCompareZrodla(TZrodlo* a, TZrodlo* b)
{
    return compareInUse(&KVBaza::SortSettingsZrodla, a, b, compareZrodla);
}

int SortCompareKG(TKartaGrobu* a, TKartaGrobu* b)
{
    return compareInUse(&KVBaza::SortSettingsKG, a, b, compareKG);
}

int SortCompareMiejsca(TMiejsce* a, TMiejsce* b)
{
    return compareInUse(&KVBaza::SortSettingsMiejsca, a, b, compareMiejsca);
}

bool CompareStatystykaPozycji(const NameStatisticsEntry& a, const NameStatisticsEntry& b)
{
    if (gNameStatisticsSortMode == 2 && a.count != b.count)
        return a.count > b.count;
    return a.text < b.text;
}

// ---- sorting the lists ------------------------------------------------------------------

void KVBaza::SortOsoby()
{
    sortList(Osoby, SortSettingsOsoby, settingsInUse(&KVBaza::SortSettingsOsoby, *this), compareOsoby,
             keysOsoby);
}

void KVBaza::SortZwiazki()
{
    sortList(Zwiazki, SortSettingsZwiazki, settingsInUse(&KVBaza::SortSettingsZwiazki, *this), compareZwiazki,
             keysZwiazki);
}

void KVBaza::SortZdjecia()
{
    sortList(Zdjecia, SortSettingsZdjecia, settingsInUse(&KVBaza::SortSettingsZdjecia, *this), compareZdjecia,
             noKeys);
}

void KVBaza::SortZdjeciaGrupowe()
{
    sortList(ZdjeciaGrupowe, SortSettingsZG, settingsInUse(&KVBaza::SortSettingsZG, *this), compareZG,
             noKeys);
}

void KVBaza::SortWidoki()
{
    sortList(Widoki, SortSettingsWidoki, settingsInUse(&KVBaza::SortSettingsWidoki, *this), compareWidoki,
             noKeys);
}

void KVBaza::SortZrodla()
{
    sortList(Zrodla, SortSettingsZrodla, settingsInUse(&KVBaza::SortSettingsZrodla, *this), compareZrodla,
             noKeys);
}

void KVBaza::SortKartyGrobow()
{
    sortList(KartyGrobow, SortSettingsKG, settingsInUse(&KVBaza::SortSettingsKG, *this), compareKG,
             noKeys);
}

void KVBaza::SortMiejsca()
{
    // Places with as many uses of the chosen kind follow one another by name.
    if (SortSettingsMiejsca.Kol1 == TMiejsce::PoleLiczbaOdwolan)
        SortSettingsMiejsca.Kol2 = 5;
    sortList(Miejsca, SortSettingsMiejsca, settingsInUse(&KVBaza::SortSettingsMiejsca, *this), compareMiejsca,
             noKeys);
}

// ---- quick searches -----------------------------------------------------------------------

void KVBaza::FilterOsoby(bool trybSlow, int fieldId, const QString& tekst, bool reset, bool zawiera)
{
    searchWords(Osoby, &TDaneOsoby::Widoczna, trybSlow, fieldId, tekst, reset, zawiera, true,
                [](TDaneOsoby& o, int pole) { return TDaneOsoby::GetFieldText(&o, pole, true, false); });
}

void KVBaza::FilterZwiazki(bool trybSlow, int fieldId, const QString& tekst, bool reset, bool zawiera)
{
    searchWords(Zwiazki, &TRodzina::Widoczny, trybSlow, fieldId, tekst, reset, zawiera, false,
                [](TRodzina& z, int pole) { return z.GetFieldText(pole, true); });
}

void KVBaza::FilterZdjecia(int fieldId, const QString& tekst, bool reset)
{
    if (reset) {
        for (const auto& z : Zdjecia)
            z->Widoczne = true;
    }
    if (fieldId == -1)
        return;
    if (fieldId == MaskaTypow) {
        for (const auto& z : Zdjecia) {
            if (z->Widoczne)
                z->Widoczne = passesTypeMask(*z, tekst);
        }
        return;
    }
    const PlainSignsScope plainSigns;
    searchPattern(Zdjecia, &TZdjecie::Widoczne, tekst, false,
                  [fieldId](const TZdjecie& z) { return z.GetFieldText(fieldId); });
}

void KVBaza::FilterZdjeciaGrupowe(int fieldId, const QString& tekst, bool reset)
{
    const PlainSignsScope plainSigns;
    searchPattern(ZdjeciaGrupowe, &ZG_Zdjecie::Widoczne, tekst, reset,
                  [fieldId](const ZG_Zdjecie& z) { return zdjecieGrupoweText(z, fieldId); });
}

void KVBaza::FilterWidoki(int fieldId, const QString& tekst, bool reset)
{
    searchPattern(Widoki, &TWidok::Widoczny, tekst, reset,
                  [fieldId](TWidok& w) { return w.GetFieldText(fieldId); });
}

void KVBaza::FilterKartyGrobow(int fieldId, const QString& tekst, bool reset)
{
    searchPattern(KartyGrobow, &TKartaGrobu::Widoczne, tekst, reset,
                  [fieldId](const TKartaGrobu& k) { return k.GetFieldText(fieldId); });
}

void KVBaza::FilterZrodla(int fieldId, const QString& tekst, bool reset)
{
    // The citations by id, looked up once rather than once per source.
    QHash<int, TZrodloOdwolanie*> odwolania;
    odwolania.reserve(Odwolania.Count());
    for (const auto& o : Odwolania)
        odwolania.insert(o->ID, o.get());
    const auto citationsOf = [&odwolania](const TZrodlo& zrodlo) {
        QList<TZrodloOdwolanie*> found;
        for (int id : zrodlo.Odwolania) {
            if (TZrodloOdwolanie* o = odwolania.value(id))
                found.append(o);
        }
        return found;
    };

    if (reset) {
        for (const auto& z : Zrodla) {
            z->Widoczne = true;
            z->PokazWszystkieOdwolania = true;
            for (TZrodloOdwolanie* o : citationsOf(*z))
                o->Widoczne = true;
        }
    }
    if (tekst.isEmpty())
        return;
    const bool wlasnePole = fieldId < PierwszePoleOdwolania || fieldId == TZrodlo::PoleId;
    for (const auto& z : Zrodla) {
        if (!z->Widoczne)
            continue;
        if (wlasnePole) {
            z->Widoczne = matches(z->GetFieldText(fieldId), tekst);
            z->PokazWszystkieOdwolania = true;
            continue;
        }
        z->Widoczne = false;
        z->PokazWszystkieOdwolania = false;
        for (TZrodloOdwolanie* o : citationsOf(*z)) {
            o->Widoczne = matches(GetOdwolanieFieldText(*o, fieldId), tekst);
            if (o->Widoczne)
                z->Widoczne = true;
        }
    }
}

void KVBaza::FilterMiejsca(int fieldId, const QString& tekst, bool reset, int rodzaj, bool zawiera)
{
    RodzajMiejsc = rodzaj;
    if (reset) {
        for (const auto& m : Miejsca)
            m->Widoczne = true;
    }
    for (const auto& m : Miejsca) {
        if (!m->Widoczne)
            continue;
        bool visible = true;
        if (!tekst.isEmpty()) {
            const QString t = m->GetFieldText(fieldId);
            visible = !t.isEmpty()
                      && (zawiera ? t.contains(tekst, Qt::CaseInsensitive) : t.startsWith(tekst, Qt::CaseInsensitive));
        }
        if (visible && rodzaj > 0)
            visible = m->GetReferenceCount(rodzaj) > 0;
        m->Widoczne = visible;
    }
}

// ---- list filters -----------------------------------------------------------------------

void KVBaza::ApplyFiltr()
{
    const KVFiltr filtr = FiltrOsob;
    // Godparents and union members are gathered once for the whole list.
    QSet<int> chrzestni;
    if (filtr.RodzicChrzestny > 0) {
        for (const auto& o : Osoby) {
            if (o->IdMatkaCh != -1)
                chrzestni.insert(o->IdMatkaCh);
            if (o->IdOjciecCh != -1)
                chrzestni.insert(o->IdOjciecCh);
        }
    }
    QSet<int> wZwiazkach;
    if (filtr.Single > 0) {
        for (const auto& z : Zwiazki) {
            wZwiazkach.insert(z->Maz);
            wZwiazkach.insert(z->Zona);
            for (const auto& d : z->Dzieci)
                wZwiazkach.insert(d->IdOsoby);
        }
    }
    FilterLookups lookups(this, true);
    for (const auto& o : Osoby) {
        o->Widoczna = true;
        bool visible = KVFiltr::Matches(*o, filtr, &lookups);
        if (visible && filtr.Single == 1)
            visible = !wZwiazkach.contains(o->Id);
        else if (visible && filtr.Single == 2)
            visible = wZwiazkach.contains(o->Id);
        if (visible && filtr.RodzicChrzestny == 1)
            visible = chrzestni.contains(o->Id);
        else if (visible && filtr.RodzicChrzestny == 2)
            visible = !chrzestni.contains(o->Id);
        o->Widoczna = visible;
    }
}

void KVBaza::ApplyFiltrZwiazkow()
{
    const KVFiltr filtr = FiltrZwiazkow;
    FilterLookups lookups(this, true);
    for (const auto& z : Zwiazki) {
        z->Widoczny = true;
        z->Widoczny = z->MatchesFiltr(filtr, &lookups);
    }
}

void KVBaza::ApplyFiltrZdjec()
{
    const KVFiltr filtr = FiltrZdjec;
    for (const auto& z : Zdjecia) {
        z->Widoczne = true;
        z->Widoczne = z->MatchesFiltr(filtr);
    }
}
