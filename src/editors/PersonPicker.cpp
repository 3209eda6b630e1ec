#include "editors/PersonPicker.h"

#include "datafile/ListSorts.h"
#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "foundation/Wildcard.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/SearchTexts.h"
#include "model/SortKey.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <numeric>

namespace {

// The words of a name filter, each made a prefix pattern once per build
// rather than once per person.
QStringList prefixPatterns(const QString& tekst)
{
    QStringList wzory = tekst.split(QLatin1Char(' '));
    for (QString& w : wzory)
        w = w.toUpper() + QLatin1Char('*');
    return wzory;
}

bool matchWords(const TDaneOsoby* osoba, const QStringList& wzory)
{
    if (wzory.isEmpty())
        return true;
    if (!osoba)
        return false;
    for (const QString& w : wzory) {
        // The wildcard match ignores letter case, so the record's texts need
        // no upper-case copies.
        if (!MatchWildcard(osoba->Nazwisko, w) && !MatchWildcard(osoba->ImiePierwsze, w) &&
            !MatchWildcard(osoba->Rodowe, w) && !MatchWildcard(osoba->Identyfikator(), w))
            return false;
    }
    return true;
}

QStringList patternsOf(const QString& tekst)
{
    return tekst.isEmpty() ? QStringList() : prefixPatterns(tekst);
}

// The persons lie apart in memory and a pass over all of them waits on
// memory more than it works: a person's record lines are asked for some rows
// ahead, and the texts they point to half as far ahead, once the lines have
// come (as the database's list sorts do).
constexpr size_t PrefetchAhead = 8;

void prefetchPerson(const std::vector<TDaneOsoby*>& osoby, size_t i)
{
    if (i + 2 * PrefetchAhead < osoby.size()) {
        const TDaneOsoby* o = osoby[i + 2 * PrefetchAhead];
        o->PrefetchLines();
        __builtin_prefetch(&o->Publikacja);
    }
    if (i + PrefetchAhead < osoby.size())
        osoby[i + PrefetchAhead]->PrefetchTexts();
}

// The parts' rows one after another.
void joinRows(std::vector<std::vector<TDaneOsoby*>>& czesci, std::vector<TDaneOsoby*>& wiersze)
{
    if (czesci.size() == 1) {
        wiersze.swap(czesci.front());
        return;
    }
    size_t razem = 0;
    for (const auto& w : czesci)
        razem += w.size();
    wiersze.reserve(razem);
    for (const auto& w : czesci)
        wiersze.insert(wiersze.end(), w.begin(), w.end());
}

// Sorts the rows by one field: each row's key once when the record kind has
// keys for the field, else pair by pair. With `kept`, the keys in the rows'
// new order go there; false (and nothing kept) when the field has no keys.
template <class T, class KeyOf, class Cmp>
bool sortRows(std::vector<T*>& rows, int fieldId, bool rosnaco, KeyOf keyOf, Cmp compare,
              std::vector<SortKey>* kept = nullptr)
{
    const size_t n = rows.size();
    if (n < 2 && !kept)
        return true;
    std::vector<SortKey> keys(n);
    bool keyed = true;
    {
        SortKeyCollation collation;
        for (size_t i = 0; keyed && i < n; ++i) {
            keyed = keyOf(rows[i], fieldId, keys[i]);
            if (keyed)
                keys[i].Collate(collation);
        }
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    if (keyed) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int r = SortKey::Compare(keys[size_t(a)], keys[size_t(b)]);
            return rosnaco ? r < 0 : r > 0;
        });
    } else {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return compare(rows[size_t(a)], rows[size_t(b)], fieldId, !rosnaco) < 0;
        });
    }
    std::vector<T*> sorted(n);
    for (size_t i = 0; i < n; ++i)
        sorted[i] = rows[size_t(order[i])];
    rows.swap(sorted);
    if (kept && keyed) {
        kept->clear();
        kept->reserve(n);
        for (size_t i = 0; i < n; ++i)
            kept->push_back(std::move(keys[size_t(order[i])]));
    }
    return keyed;
}

} // namespace

namespace {

struct KolumnaTekst
{
    const char* caption;
    int tag;
};

// Captions as window texts of the picker, translated when the list is asked for.
QList<PersonPicker::Kolumna> kolumny(std::initializer_list<KolumnaTekst> teksty)
{
    QList<PersonPicker::Kolumna> k;
    for (const KolumnaTekst& t : teksty)
        k.append({QCoreApplication::translate("TFormListaOsob", t.caption), t.tag});
    return k;
}

} // namespace

QList<PersonPicker::Kolumna> PersonPicker::KolumnyOsob()
{
    return kolumny({{QT_TRANSLATE_NOOP("TFormListaOsob", "LP"), -1},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Nazwisko i imię"), 2000},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Płeć"), 6},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "ID / Id"), 10100},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Rodzina"), 102},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Data ur."), 7},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Miejsce ur."), 12},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Data zg."), 10},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Miejsce zg."), 13},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Rodzice"), 310311},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Przyrostek"), 331}});
}

QList<PersonPicker::Kolumna> PersonPicker::KolumnyZwiazkow()
{
    return kolumny({{QT_TRANSLATE_NOOP("TFormListaOsob", "LP"), -1},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Mąż"), 19999},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Żona"), 29999},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Data"), 2151},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "Rodzina"), 102},
                    {QT_TRANSLATE_NOOP("TFormListaOsob", "ID / Id"), 10100}});
}

void PersonPicker::SetupMode(int tryb, bool jedenWybor)
{
    DoPrzygotowania = true;
    m_osoby.clear();
    m_zwiazki.clear();
    WybraneId.clear();
    TrybListy = tryb;
    JedenWybor = jedenWybor;
}

void PersonPicker::SetPlecFilter(bool kobiety, bool mezczyzni)
{
    Osoby.kobiety = kobiety;
    Osoby.mezczyzni = mezczyzni;
    Osoby.zmarle = Zmarle::Nieokreslone;
}

void PersonPicker::AddChoice(bool clear, const QString& value1, const QString& value2, const QString& text1,
                             const QString& text2)
{
    if (clear)
        Wybory.clear();
    Wybory.append({value1, value2, text1, text2});
    WybranoZListy = false;
}

void PersonPicker::WyczyscFiltr()
{
    if (TrybListy == TrybOsoby)
        Osoby = FiltrOsob();
    else if (TrybListy == TrybZwiazki)
        Zwiazki = FiltrZwiazkow();
}

bool PersonPicker::TakeDoPrzygotowania()
{
    const bool b = DoPrzygotowania;
    DoPrzygotowania = false;
    return b;
}

bool PersonPicker::MatchNazwisko(const TDaneOsoby* osoba, const QString& tekst)
{
    return matchWords(osoba, patternsOf(tekst));
}

void PersonPicker::FillOsoby(const KVBaza& baza)
{
    if (BlokadaOdswiezania)
        return;
    m_osoby.clear();
    const QStringList nazwisko = patternsOf(Osoby.nazwisko);
    const QString id = Osoby.id.isEmpty() ? QString() : Osoby.id.toUpper() + QLatin1Char('*');
    const QString rodzina =
        Osoby.rodzina.isEmpty() ? QString() : QLatin1Char('*') + Osoby.rodzina.toUpper() + QLatin1Char('*');
    const QString rodzice = Osoby.rodzice.isEmpty() ? QString() : Osoby.rodzice.toUpper() + QLatin1Char('*');
    const int n = baza.GetOsobaCount(false);
    LiczbaWszystkich = n;
    const auto przechodzi = [&](const TDaneOsoby* o) {
        if ((o->Plec == 0 && !Osoby.kobiety) || (o->Plec == 1 && !Osoby.mezczyzni))
            return false;
        if ((Osoby.zmarle == Zmarle::Tak && !o->Zmarla) || (Osoby.zmarle == Zmarle::Nie && o->Zmarla))
            return false;
        if (!matchWords(o, nazwisko))
            return false;
        if (!id.isEmpty() && !MatchWildcard(GetOsobaIdText(*o, false), id))
            return false;
        if (!rodzina.isEmpty() && !MatchWildcard(o->Grupa(), rodzina))
            return false;
        if (!rodzice.isEmpty() && !MatchWildcard(o->ImieOjca, rodzice) && !MatchWildcard(o->ImieMatki, rodzice))
            return false;
        return true;
    };
    // Every person in the sort's order, kept from the last use when nothing
    // it was made of changed: the filter then keeps that order, and is
    // applied to each person as its key is checked (its record is read
    // then).
    bool przefiltrowane = false;
    const bool posortowane = uporzadkujOsoby(baza, przechodzi, przefiltrowane);
    if (przefiltrowane) {
        m_osoby.shrink_to_fit();
        return;
    }
    const std::vector<TDaneOsoby*>& wszyscy = m_porzadek.osoby;
    const int liczba = posortowane ? static_cast<int>(wszyscy.size()) : n;
    // The persons are filtered in parts on the data module's threads (a
    // person's answer reads that person alone), each part's rows in order,
    // the parts' rows then joined in order.
    const ListSortRunner* runner = CurrentListSortRunner();
    if (!runner)
        runner = &ListPartsRunner();
    const size_t czesci = SearchParts(liczba, runner);
    std::vector<std::vector<TDaneOsoby*>> wiersze(czesci);
    const auto filtruj = [&](size_t czesc) {
        const int od = SearchPartBegin(liczba, czesci, czesc);
        const int doo = SearchPartBegin(liczba, czesci, czesc + 1);
        std::vector<TDaneOsoby*>& w = wiersze[czesc];
        w.reserve(size_t(doo - od));
        for (int i = od; i < doo; ++i) {
            if (posortowane)
                prefetchPerson(wszyscy, size_t(i));
            TDaneOsoby* o = posortowane ? wszyscy[size_t(i)] : baza.GetOsobaItem(i, false);
            if (o && przechodzi(o))
                w.push_back(o);
        }
    };
    if (czesci < 2)
        filtruj(0);
    else
        (*runner)(czesci, filtruj);
    joinRows(wiersze, m_osoby);
    m_osoby.shrink_to_fit();
    if (!posortowane)
        SortLista();
}

bool PersonPicker::uporzadkujOsoby(const KVBaza& baza, const std::function<bool(const TDaneOsoby*)>& przechodzi,
                                   bool& przefiltrowane)
{
    PorzadekOsob& p = m_porzadek;
    const int pole = KluczSortowaniaOsob;
    if (pole < 1) {
        p = PorzadekOsob();
        return false;
    }
    const int n = baza.GetOsobaCount(false);
    // Kept while the database holds the same persons in the same order (the
    // order among equal keys) and every person's key made again is the
    // kept one: whatever changed since (another record, a setting, the
    // day) did not move a row.
    bool aktualny =
        p.wazny && p.baza == &baza && p.pole == pole && p.rosnaco == RosnacoOsoby && p.zBazy.size() == size_t(n);
    for (int i = 0; aktualny && i < n; ++i)
        aktualny = baza.GetOsobaItem(i, false) == p.zBazy[size_t(i)];
    if (aktualny) {
        // Every person's key made again, in parts on the data module's
        // threads (a person's key reads that person alone, as the list
        // sorts make them in parts), unless the caller lent threads of its
        // own; the first part to meet a changed key stops the others.
        const ListSortRunner* runner = CurrentListSortRunner();
        if (!runner)
            runner = &ListPartsRunner();
        const int liczba = static_cast<int>(p.osoby.size());
        const size_t czesci = SearchParts(liczba, runner);
        std::atomic<bool> zgodne{true};
        std::vector<std::vector<TDaneOsoby*>> wiersze(czesci);
        const auto sprawdz = [&p, &zgodne, &wiersze, &przechodzi, pole, liczba, czesci](size_t czesc) {
            const size_t od = size_t(SearchPartBegin(liczba, czesci, czesc));
            const size_t doo = size_t(SearchPartBegin(liczba, czesci, czesc + 1));
            std::vector<TDaneOsoby*>& w = wiersze[czesc];
            w.reserve(doo - od);
            for (size_t i = od; i < doo && zgodne.load(std::memory_order_relaxed); ++i) {
                prefetchPerson(p.osoby, i);
                SortKey k;
                if (!TDaneOsoby::GetSortKey(p.osoby[i], pole, k) || !k.SameAs(p.klucze[i]))
                    zgodne.store(false, std::memory_order_relaxed);
                else if (przechodzi(p.osoby[i]))
                    w.push_back(p.osoby[i]);
            }
        };
        if (czesci < 2)
            sprawdz(0);
        else
            (*runner)(czesci, sprawdz);
        if (zgodne.load()) {
            joinRows(wiersze, m_osoby);
            przefiltrowane = true;
        }
        aktualny = zgodne.load();
    }
    if (aktualny)
        return true;

    p = PorzadekOsob();
    p.baza = &baza;
    p.pole = pole;
    p.rosnaco = RosnacoOsoby;
    p.zBazy.reserve(size_t(n));
    p.osoby.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        TDaneOsoby* o = baza.GetOsobaItem(i, false);
        p.zBazy.push_back(o);
        if (o)
            p.osoby.push_back(o);
    }
    // A field without keys is sorted pair by pair: right for this use, and
    // made again for the next.
    p.wazny = sortRows(
        p.osoby, pole, RosnacoOsoby, [](TDaneOsoby* o, int f, SortKey& k) { return TDaneOsoby::GetSortKey(o, f, k); },
        [](TDaneOsoby* a, TDaneOsoby* b, int f, bool malejaco) { return TDaneOsoby::Compare(a, b, f, malejaco); },
        &p.klucze);
    return true;
}

void PersonPicker::FillZwiazki(const KVBaza& baza)
{
    if (BlokadaOdswiezania)
        return;
    m_zwiazki.clear();
    const QStringList maz = patternsOf(Zwiazki.maz);
    const QStringList zona = patternsOf(Zwiazki.zona);
    const QString id = Zwiazki.id.isEmpty() ? QString() : Zwiazki.id.toUpper() + QLatin1Char('*');
    const QString rodzina =
        Zwiazki.rodzina.isEmpty() ? QString() : QLatin1Char('*') + Zwiazki.rodzina.toUpper() + QLatin1Char('*');
    const int n = baza.GetZwiazekCount(false);
    LiczbaWszystkich = n;
    for (int i = 0; i < n; ++i) {
        TRodzina* z = baza.GetZwiazekItem(i, false);
        if (!z)
            continue;
        if (!matchWords(baza.FindOsoba(z->Maz), maz) || !matchWords(baza.FindOsoba(z->Zona), zona))
            continue;
        if (!id.isEmpty() && !MatchWildcard(z->GetIdText(false), id))
            continue;
        if (!rodzina.isEmpty() && !MatchWildcard(z->GetFieldText(102, false), rodzina))
            continue;
        m_zwiazki.push_back(z);
    }
    m_zwiazki.shrink_to_fit();
    SortLista();
}

void PersonPicker::Fill(const KVBaza& baza)
{
    if (TrybListy == TrybOsoby)
        FillOsoby(baza);
    else if (TrybListy == TrybZwiazki)
        FillZwiazki(baza);
}

void PersonPicker::SortLista()
{
    if (TrybListy == TrybOsoby) {
        if (KluczSortowaniaOsob < 1)
            return;
        sortRows(
            m_osoby, KluczSortowaniaOsob, RosnacoOsoby,
            [](TDaneOsoby* o, int f, SortKey& k) { return TDaneOsoby::GetSortKey(o, f, k); },
            [](TDaneOsoby* a, TDaneOsoby* b, int f, bool malejaco) { return TDaneOsoby::Compare(a, b, f, malejaco); });
    } else if (TrybListy == TrybZwiazki) {
        if (KluczSortowaniaZwiazkow < 1)
            return;
        sortRows(
            m_zwiazki, KluczSortowaniaZwiazkow, RosnacoZwiazki,
            [](TRodzina* z, int f, SortKey& k) { return z->GetSortKey(f, k); },
            [](TRodzina* a, TRodzina* b, int f, bool malejaco) { return a->Compare(*b, f, malejaco); });
    }
}

bool PersonPicker::ColumnClick(int tag)
{
    if (tag <= 0 || TrybListy == TrybWybor)
        return false;
    int& klucz = TrybListy == TrybZwiazki ? KluczSortowaniaZwiazkow : KluczSortowaniaOsob;
    bool& rosnaco = TrybListy == TrybZwiazki ? RosnacoZwiazki : RosnacoOsoby;
    if (klucz == tag) {
        rosnaco = !rosnaco;
    } else {
        klucz = tag;
        rosnaco = true;
    }
    SortLista();
    return true;
}

QString PersonPicker::StatusText() const
{
    QString z = GetTekst(478);
    if (z.isEmpty())
        z = QStringLiteral(" / ");
    return QString::number(RowCount()) + z + QString::number(LiczbaWszystkich);
}

int PersonPicker::RowCount() const
{
    switch (TrybListy) {
    case TrybOsoby:
        return int(m_osoby.size());
    case TrybZwiazki:
        return int(m_zwiazki.size());
    default:
        return int(Wybory.size());
    }
}

TDaneOsoby* PersonPicker::OsobaWiersza(int row) const
{
    return row >= 0 && size_t(row) < m_osoby.size() ? m_osoby[size_t(row)] : nullptr;
}

TRodzina* PersonPicker::ZwiazekWiersza(int row) const
{
    return row >= 0 && size_t(row) < m_zwiazki.size() ? m_zwiazki[size_t(row)] : nullptr;
}

QString PersonPicker::TekstOsoby(int row, int tag) const
{
    TDaneOsoby* o = OsobaWiersza(row);
    if (!o)
        return {};
    if (tag == -1)
        return QString::number(row + 1);
    return TDaneOsoby::GetFieldText(o, tag, false, false);
}

QString PersonPicker::TekstZwiazku(int row, int tag) const
{
    TRodzina* z = ZwiazekWiersza(row);
    if (!z)
        return {};
    if (tag == -1)
        return QString::number(row + 1);
    return z->GetFieldText(tag, false);
}

int PersonPicker::RowOfId(int id) const
{
    if (TrybListy == TrybOsoby) {
        for (size_t i = 0; i < m_osoby.size(); ++i)
            if (m_osoby[i]->Id == id)
                return int(i);
    } else if (TrybListy == TrybZwiazki) {
        for (size_t i = 0; i < m_zwiazki.size(); ++i)
            if (m_zwiazki[i]->ID == id)
                return int(i);
    }
    return -1;
}

size_t PersonPicker::RowMemory() const
{
    return m_osoby.capacity() * sizeof(TDaneOsoby*) + m_zwiazki.capacity() * sizeof(TRodzina*);
}

void PersonPicker::Wybierz(QList<int> zaznaczone)
{
    WybraneId.clear();
    std::sort(zaznaczone.begin(), zaznaczone.end());
    if (TrybListy == TrybOsoby) {
        for (int r : zaznaczone)
            if (TDaneOsoby* o = OsobaWiersza(r))
                WybraneId.append(o->Id);
    } else if (TrybListy == TrybZwiazki) {
        for (int r : zaznaczone)
            if (TRodzina* z = ZwiazekWiersza(r))
                WybraneId.append(z->ID);
    } else if (!zaznaczone.isEmpty() && zaznaczone.first() < Wybory.size()) {
        const Wybor& w = Wybory.at(zaznaczone.first());
        WybranoZListy = true;
        WartoscZListy1 = w.value1;
        WartoscZListy2 = w.value2;
    }
}

bool PersonPicker::DodawanieDostepne(bool przegladarka, bool edytorOsobyWidoczny) const
{
    return TrybListy == TrybOsoby && !przegladarka && !edytorOsobyWidoczny;
}

void PersonPicker::NowaOsobaDodana(int id)
{
    WybraneId.clear();
    WybraneId.append(id);
}

QString PersonPicker::PodgladHtml(TDaneOsoby& osoba)
{
    // The record texts are escaped; the paragraph, bold and line breaks are
    // ours. The birth and death texts are made with a marker in place of the
    // break between date and place, which becomes a line break.
    const QString znacznik(QChar(0x1));
    // Each piece is escaped apart: escaping leaves control characters out,
    // the marker among them.
    const auto html = [&](const QString& t) {
        QStringList czesci = t.split(znacznik);
        for (QString& c : czesci)
            c = HtmlEscape(c);
        return czesci.join(QStringLiteral("<BR>"));
    };
    QString imiona =
        QString(osoba.ImiePierwsze + QLatin1Char(' ') + osoba.ImieDrugie + QLatin1Char(' ') + osoba.Nazwisko).trimmed();
    while (imiona.contains(QStringLiteral("  ")))
        imiona.replace(QStringLiteral("  "), QStringLiteral(" "));
    QStringList linie;
    linie << QStringLiteral("<b>") + HtmlEscape(imiona) + QStringLiteral("</b>");
    if (!osoba.Rodowe.isEmpty() && osoba.Rodowe != osoba.Nazwisko)
        linie << HtmlEscape(GetTekst(316) + QLatin1Char(' ') + osoba.Rodowe);
    const QString ur = osoba.GetUrodzenieText(1, 1, true, true, QStringLiteral("*"), znacznik);
    if (!ur.isEmpty())
        linie << html(ur);
    if (osoba.Zmarla) {
        const QString zg = osoba.GetZgonText(1, true, true, true, QStringLiteral("+"), znacznik);
        if (!zg.isEmpty())
            linie << html(zg);
    }
    return QStringLiteral("<p align=\"center\">") + linie.join(QStringLiteral("<BR>")) + QStringLiteral("</p>");
}

int DodajOsobePrzezEdytor(KVBaza& baza, const std::function<bool(TDaneOsoby&)>& pokazEdytor)
{
    auto osoba = std::make_unique<TDaneOsoby>();
    osoba->Clear();
    osoba->Id = baza.NextId();
    osoba->AssignNextUserId();
    osoba->Nowa = true;
    if (!pokazEdytor || !pokazEdytor(*osoba))
        return -1; // never added: freeing it changes nothing of the database
    osoba->Nowa = false;
    const int id = osoba->Id;
    baza.AddOsobaSorted(osoba.release());
    baza.MarkModified();
    baza.MarkTreeDataChanged();
    return id;
}
