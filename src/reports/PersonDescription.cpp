// The detailed description of a person and its grave-card companions.

#include "reports/BodyHelpers.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportCanvas.h"

#include "datafile/FamilyLinks.h"
#include "datafile/MonografieRegistry.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "foundation/TextHelpers.h"
#include "model/IndeksPoId.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"

#include <QUrl>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

QString naglowek(int tekst)
{
    return GetTekst(tekst) + QLatin1Char(':');
}

// A null person gives the text N.N., so callers can pass a union's missing husband or wife
// straight in.
QString nazwaOsoby(TDaneOsoby* osoba, const KV_OpisOsoby& opis)
{
    return osoba ? osoba->GetDisplayName(opis) : QStringLiteral("N.N.");
}

// The grave-card fields in the order of the canvas table and of the HTML table.
const std::vector<int>& polaKartyRaport()
{
    // Filled on the first call and returned by reference after that. SekcjaKartyGrobu walks the
    // list from front to back, so the order of these numbers is the order of the table rows.
    static std::vector<int> v;
    if (v.empty())
        body::InicjalizatorKontenera{v}(1)(10)(20)(21)(22)(23)(30)(40)(50)(60)(72)(70);
    return v;
}

const std::vector<int>& polaKartyHtml()
{
    // Kept apart from the canvas list because the content differs too: this one also holds 80 and
    // 90, and puts 10 after 30 instead of right after 1.
    static std::vector<int> v;
    if (v.empty())
        body::InicjalizatorKontenera{v}(1)(20)(21)(22)(23)(80)(90)(30)(10)(40)(50)(60)(72)(70);
    return v;
}

} // namespace

// The result is already escaped for HTML; escaping it again would show the entities as text.
QString body::tekstHtml(int id)
{
    return HtmlEscape(GetTekst(id));
}

// A lone hyphen counts as no value, so the callers' test for an empty value also drops the row of
// such a field. Only the exact text "-" is meant: "1900-1950" comes back unchanged.
QString body::bezKreski(const QString& value)
{
    return value == QLatin1String("-") ? QString() : value;
}

// Anything outside 1 to 6 falls to the seventh document, so a wrong number never fails but shows
// the wrong record. The loop in OpisSzczegolowyOsoby counts from 1 to 7.
body::Dokument body::dokument(const TDaneOsoby& o, int n)
{
    switch (n) {
    case 1:
        return {o.O1(), o.O1P(), o.O1Tekst()};
    case 2:
        return {o.O2(), o.O2P(), o.O2Tekst()};
    case 3:
        return {o.O3(), o.O3P(), o.O3Tekst()};
    case 4:
        return {o.O4(), o.O4P(), o.O4Tekst()};
    case 5:
        return {o.O5(), o.O5P(), o.O5Tekst()};
    case 6:
        return {o.O6(), o.O6P(), o.O6Tekst()};
    default:
        return {o.O7(), o.O7P(), o.O7Tekst()};
    }
}

namespace {

// The records of a list read one after another lie apart in memory: each
// is asked for a few records ahead of its turn.
template <class Lista>
void wczesniej(const Lista& lista, int i)
{
    constexpr int kNaprzod = 32;
    // Only a hint to the processor: results are the same without it. The test keeps the look-ahead
    // inside the list; with 100 records the last request is made at i = 67, for record 99.
    if (i + kNaprzod < lista.Count())
        __builtin_prefetch(lista.At(i + kNaprzod));
}

// Each record of the list (null ones skipped) under its id.
template <class T, class Lista>
IndeksPoId<T*> rekordowPoId(const Lista& lista)
{
    std::vector<typename IndeksPoId<T*>::Wpis> wpisy;
    // An upper bound, as null records are skipped below; it saves moving the entries while the
    // list is walked.
    wpisy.reserve(static_cast<size_t>(lista.Count()));
    for (int i = 0; i < lista.Count(); ++i) {
        wczesniej(lista, i);
        // The index stores plain pointers and owns nothing, so it may be used only while the list
        // keeps these records alive.
        if (T* r = lista.At(i))
            wpisy.emplace_back(r->ID, r);
    }
    return IndeksPoId<T*>(std::move(wpisy));
}

} // namespace

// Each lookup made on its first use, by one walk over its list: a run that
// never asks for a kind of record (a small site of a large database asks for
// few) does not pay for indexing all of them.
struct ReportCanvas::FamilyIndex
{
    // The database the lookups are built from, not owned. indeksRodzin compares it with the
    // canvas's current database to decide whether the lookups still apply. Records added to the
    // database after a lookup was built are not seen by it.
    const KVBaza* baza = nullptr;

    // Walks nothing, so making an index costs almost nothing until the first question.
    explicit FamilyIndex(const KVBaza& b)
        : baza(&b)
    {
    }

    // child -> the unions listing it, the first first
    const IndeksPoId<TRodzina*>& rodzice()
    {
        // The optional itself tells whether the walk was made. A database without unions leaves an
        // empty index that still counts as built, so the walk is not repeated.
        if (!m_rodzice) {
            std::vector<IndeksPoId<TRodzina*>::Wpis> wpisy;
            // Two children per union is an estimate for the reserve, not a limit; the vector grows
            // when there are more.
            wpisy.reserve(static_cast<size_t>(baza->Zwiazki.Count()) * 2);
            for (int i = 0; i < baza->Zwiazki.Count(); ++i) {
                // The union, its list of children and the children's
                // entries, each asked for a little before it is read.
                wczesniej(baza->Zwiazki, i);
                // The distances are staggered so that each stage reads what an earlier one asked
                // for. At i = 100 the record of union 132 is requested, then the child array of
                // union 116, whose record was requested 16 steps before, then the child entries of
                // union 108, whose array was requested 8 steps before.
                if (const TRodzina* przed = baza->Zwiazki.At(i + 16))
                    __builtin_prefetch(przed->Dzieci.data());
                if (const TRodzina* przed = baza->Zwiazki.At(i + 8))
                    for (const auto& d : przed->Dzieci)
                        __builtin_prefetch(d.get());
                TRodzina* z = baza->Zwiazki.At(i);
                // Entries are added in the order of the union list, which is what puts a child's
                // first union ahead of later ones. A child listed in two unions gets two entries.
                for (const auto& d : z->Dzieci)
                    wpisy.emplace_back(d->IdOsoby, z);
            }
            m_rodzice.emplace(std::move(wpisy));
        }
        return *m_rodzice;
    }
    // husband (wife) -> his (her) unions with their places in the union
    // list, in its order; both made by one walk, as a union's other parent
    // is asked for next.
    const IndeksPoId<std::pair<int, TRodzina*>>& malzonkowie(bool mezowie)
    {
        // Testing one optional is enough because both are set together at the end of this walk.
        // Code that set or cleared just one of them would break the return below.
        if (!m_mezowie) {
            std::vector<IndeksPoId<std::pair<int, TRodzina*>>::Wpis> mezowieWpisy, zonyWpisy;
            mezowieWpisy.reserve(static_cast<size_t>(baza->Zwiazki.Count()));
            zonyWpisy.reserve(static_cast<size_t>(baza->Zwiazki.Count()));
            for (int i = 0; i < baza->Zwiazki.Count(); ++i) {
                wczesniej(baza->Zwiazki, i);
                TRodzina* z = baza->Zwiazki.At(i);
                // An id of -1 stands for no spouse. Without the tests below, all unions lacking a
                // husband or wife would gather under the key -1. A union at place 5 with Maz 12
                // and Zona -1 gives one entry, 12 to (5, z), among the husbands and none among the
                // wives.
                const int maz = z->Maz, zona = z->Zona;
                if (maz != -1)
                    mezowieWpisy.emplace_back(maz, std::pair<int, TRodzina*>(i, z));
                if (zona != -1)
                    zonyWpisy.emplace_back(zona, std::pair<int, TRodzina*>(i, z));
            }
            m_mezowie.emplace(std::move(mezowieWpisy));
            m_zony.emplace(std::move(zonyWpisy));
        }
        return mezowie ? *m_mezowie : *m_zony;
    }
    TZdjecie* zdjecie(int id)
    {
        // The lookups of pictures, events and citations share this pattern: the first question of
        // each kind walks the list, later ones only search the index.
        if (!m_zdjecia)
            m_zdjecia = rekordowPoId<TZdjecie>(baza->Zdjecia);
        return m_zdjecia->Pierwszy(id);
    }
    TZdarzenie* zdarzenie(int id)
    {
        if (!m_zdarzenia)
            m_zdarzenia = rekordowPoId<TZdarzenie>(baza->Zdarzenia);
        return m_zdarzenia->Pierwszy(id);
    }
    TZrodloOdwolanie* odwolanie(int id)
    {
        if (!m_odwolania)
            m_odwolania = rekordowPoId<TZrodloOdwolanie>(baza->Odwolania);
        return m_odwolania->Pierwszy(id);
    }
    // Every lookup a run of descriptions asks for but the children's, which
    // the database's own index may answer (see RodzinaDziecka).
    void wszystkie()
    {
        // Called for their side effect: the answers are thrown away, and -1 is just a key to ask
        // with. One call of malzonkowie fills the husbands' and the wives' lookup alike.
        malzonkowie(true);
        zdjecie(-1);
        zdarzenie(-1);
        odwolanie(-1);
        karta(-1);
    }
    // person -> the first grave card listing it
    TKartaGrobu* karta(int idOsoby)
    {
        // One entry per person on each card, in card order, so for a person on two cards the
        // earlier card is returned. The cards stay owned by the database; the index keeps only
        // their addresses.
        if (!m_karty) {
            std::vector<IndeksPoId<TKartaGrobu*>::Wpis> wpisy;
            for (const auto& k : baza->KartyGrobow)
                if (k)
                    for (int id : k->Osoby)
                        wpisy.emplace_back(id, k.get());
            m_karty.emplace(std::move(wpisy));
        }
        return m_karty->Pierwszy(idOsoby);
    }

private:
    // An empty optional means not built yet; once set, each lives as long as this FamilyIndex and
    // is never refreshed.
    std::optional<IndeksPoId<TRodzina*>> m_rodzice;
    std::optional<IndeksPoId<std::pair<int, TRodzina*>>> m_mezowie, m_zony;
    std::optional<IndeksPoId<TZdjecie*>> m_zdjecia;
    std::optional<IndeksPoId<TZdarzenie*>> m_zdarzenia;
    std::optional<IndeksPoId<TZrodloOdwolanie*>> m_odwolania;
    std::optional<IndeksPoId<TKartaGrobu*>> m_karty;
};

// Decides the route for the lookups below. False means ask the database directly; true means
// m_rodziny exists and belongs to the current database. The index is used only inside a report run
// or while an IndeksRodzin object lives, because outside them nothing drops it when records
// change.
bool ReportCanvas::indeksRodzin()
{
    if (!Baza() || (!m_wRaporcie && !m_indeksRodzin))
        return false;
    // A change of database replaces the whole index, while the same database keeps the lookups
    // already built.
    if (!m_rodziny || m_rodziny->baza != Baza())
        m_rodziny = std::make_shared<FamilyIndex>(*Baza());
    return true;
}

// Switches the index on for the life of this object. The earlier flag is kept, so an inner object
// ending inside an outer one puts back true and does not switch the outer one off.
ReportCanvas::IndeksRodzin::IndeksRodzin(ReportCanvas& canvas)
    : m_canvas(canvas),
      m_poprzedni(std::exchange(canvas.m_indeksRodzin, true))
{
    // Lookups from before may hold records changed or removed since, so the run starts with none.
    m_canvas.m_rodziny.reset();
}

// Builds the lookups ahead of the run rather than in the middle of it. Without a database it does
// nothing. The children's lookup stays to be built on demand.
void ReportCanvas::IndeksRodzin::Przygotuj()
{
    if (m_canvas.indeksRodzin())
        m_canvas.m_rodziny->wszystkie();
}

ReportCanvas::IndeksRodzin::~IndeksRodzin()
{
    // The index goes together with the flag, so no pointers to records outlive the run. An outer
    // IndeksRodzin object still alive gets a new index at its next lookup.
    m_canvas.m_indeksRodzin = m_poprzedni;
    m_canvas.m_rodziny.reset();
}

// Callers must test the result for null: a person need not be listed as a child in any union.
// indeksRodzin is asked first, so an index object may be made even when the database then answers;
// that costs no walk, as its lookups are built only when asked.
TRodzina* ReportCanvas::RodzinaDziecka(int idOsoby)
{
    if (!Baza())
        return nullptr;
    // The database's own index of the children, when a run holds one, is the
    // same lookup: no second walk over every union.
    if (!indeksRodzin() || Baza()->MaIndeksDzieci())
        return Baza()->FindRodzinaByDziecko(idOsoby, true);
    return m_rodziny->rodzice().Pierwszy(idOsoby);
}

// This and the three record lookups after it follow one pattern: null without a database, the
// database's own search outside a run, and the shared index inside one.
TZdjecie* ReportCanvas::Zdjecie(int id)
{
    if (!Baza())
        return nullptr;
    if (!indeksRodzin())
        return Baza()->FindZdjecie(id);
    return m_rodziny->zdjecie(id);
}

TKartaGrobu* ReportCanvas::KartaGrobuOsoby(int idOsoby)
{
    if (!Baza())
        return nullptr;
    if (!indeksRodzin())
        return Baza()->FindKartaGrobuForOsoba(idOsoby);
    return m_rodziny->karta(idOsoby);
}

TZrodloOdwolanie* ReportCanvas::Odwolanie(int id)
{
    if (!Baza())
        return nullptr;
    if (!indeksRodzin())
        return Baza()->FindOdwolanie(id);
    return m_rodziny->odwolanie(id);
}

TZdarzenie* ReportCanvas::Zdarzenie(int id)
{
    if (!Baza())
        return nullptr;
    if (!indeksRodzin())
        return Baza()->FindZdarzenie(id);
    return m_rodziny->zdarzenie(id);
}

// Both routes leave out the given union. The result is empty without a database or without
// parents, so callers can loop over it untested.
QList<TRodzina*> ReportCanvas::InneZwiazkiRodzicow(const TRodzina* rodzice)
{
    QList<TRodzina*> out;
    if (!Baza() || !rodzice)
        return out;
    if (!indeksRodzin()) {
        // Carries the search on from one call to the next; the loop ends at the first null.
        int pozycja = 0;
        while (TRodzina* inny = FindNextZwiazekRodzica(*Baza(), pozycja, rodzice))
            out << inny;
        return out;
    }
    // The husband's and the wife's unions merged in list order, each once.
    std::vector<std::pair<int, TRodzina*>> all;
    // Appends one parent's unions with their places in the union list; a parent with id -1 adds
    // nothing.
    auto take = [&](bool mezowie, int spouse) {
        if (spouse == -1)
            return;
        for (const auto& wpis : m_rodziny->malzonkowie(mezowie).Wszystkie(spouse))
            all.push_back(wpis.second);
    };
    take(true, rodzice->Maz);
    take(false, rodzice->Zona);
    // The husband's and the wife's unions are each in list order but stand one after the other
    // here. Sorting by place merges them and puts a union found through both parents next to
    // itself, which the duplicate test below relies on.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int last = -1;
    for (const auto& [i, z] : all) {
        // With the husband at places 2, 5 and 7, the wife at 5, 7 and 9, and the given union at 5,
        // the sorted places are 2, 5, 5, 7, 7, 9. Both 5s go by their ID, the second 7 equals
        // last, and 2, 7 and 9 remain.
        if (i == last || z->ID == rodzice->ID)
            continue;
        last = i;
        out << z;
    }
    return out;
}

// Writes the sections in a fixed order into the current document. A null person writes nothing, a
// withheld one only the heading, and without a database the description ends after the birth and
// death table, as the later sections look up other records.
void ReportCanvas::OpisSzczegolowyOsoby(TDaneOsoby* osoba, bool newPage)
{
    if (!osoba)
        return;
    const FiltrDanych& p = ProfilWyswietlania;
    ReportDocument& d = *RVR;

    // Must come before any other section: it makes the page break and the title, and its false
    // keeps all the details below from being written for a withheld person.
    if (!NaglowekOpisuOsoby(*osoba, newPage))
        return;
    // The monograph, remembered for the end.
    const QString monografia = MonografiaOpisuOsoby(*osoba);
    TabelaUrodzeniaIZgonu(*osoba);
    if (!Baza())
        return;

    // Looked up once and shared by the parents, the siblings and the half-siblings; null leaves
    // out all three.
    TRodzina* rodzice = RodzinaDziecka(osoba->Id);
    if (rodzice && p.Rodzice)
        OpisRodzicow(*rodzice);
    if (!osoba->Zwiazki.isEmpty() && p.Zwiazki)
        OpisZwiazkowOsoby(*osoba);
    // The person is one of these children, so there is a sibling to show only from two on.
    if (p.Rodzenstwo && rodzice && rodzice->GetDzieckoCount() >= 2)
        OpisRodzenstwa(osoba, *rodzice);
    if (p.RodzenstwoPrzyrodnie && rodzice)
        OpisRodzenstwaPrzyrodniego(*rodzice);
    DanePodstawoweOsoby(osoba);

    if (p.Zdarzenia > 0)
        SekcjaZdarzen(osoba->Zdarzenia);

    // 1 prints each document that has both a name and a text, 2 only those whose status is also
    // "1"; other values print none. With setting 2, a named document with text but an empty status
    // is left out.
    if (p.Dokumentacja == 1 || p.Dokumentacja == 2) {
        for (int n = 1; n <= 7; ++n) {
            const body::Dokument dok = body::dokument(*osoba, n);
            if (dok.nazwa.isEmpty() || dok.tekst.isEmpty())
                continue;
            if (p.Dokumentacja == 2 && dok.status != QLatin1String("1"))
                continue;
            d.AddNL(dok.nazwa + QLatin1Char(':'), 12, 13);
            d.AddTextNL(dok.tekst, 11, 12, 12);
        }
    }

    if (p.PokazWKolumnach)
        SekcjaMultimediowKolumny(osoba->Zdjecia, osoba->IdZdjecieDomyslne);
    else
        SekcjaMultimediow(osoba->Zdjecia, osoba->IdZdjecieDomyslne);

    if (p.OsobaNotatki && !osoba->Notatki.isEmpty()) {
        d.AddNL(naglowek(257), 12, 13);
        d.AddTextNL(osoba->Notatki, 11, 12, 12);
    }

    if (p.OdwolaniaZrodla > 0)
        SekcjaOdwolan(osoba->Odwolania);

    // With false the card gets its own heading and does not list the people on it. Living people
    // get no card section even when a card names them.
    if (p.OsobaKartaGrobu > 0 && osoba->Zmarla)
        SekcjaKartyGrobu(Baza()->FindKartaGrobuForOsoba(osoba->Id), false);

    DolaczMonografie(osoba->Id, monografia, true, true);
}

// The heading: title, names, surname, maiden name and suffix as the options
// show them; false for a person whose data is kept back, whose description
// ends with it.
bool ReportCanvas::NaglowekOpisuOsoby(const TDaneOsoby& osoba, bool newPage)
{
    const FiltrDanych& p = ProfilWyswietlania;
    ReportDocument& d = *RVR;
    QString tytul = p.NaglowekOsobyPokazTytul ? osoba.Tytul() : QString();
    tytul = JoinTextTrim(tytul, QStringLiteral(" "),
                         JoinTextTrim(osoba.ImiePierwsze, QStringLiteral(" "), osoba.ImieDrugie));
    tytul = JoinTextTrim(tytul, QStringLiteral(" "), FormatNazwisko(osoba.Nazwisko, true));
    tytul = JoinTextTrim(tytul, QStringLiteral(" "), GetRodoweZdText(osoba, QString()).trimmed());
    if (p.NaglowekOsobyPokazPrzyrostek)
        tytul = JoinTextTrim(tytul, QStringLiteral(" "), osoba.Sufiks());
    // Both are needed: with the option off, a person who is not visible is still described in
    // full.
    const bool ukryta = p.UsunDaneZastrzezone && !IsOsobaVisible(osoba);
    QString uwaga;
    // Two forms for a withheld person: either the name stays and the note in braces follows on its
    // own line, or the note replaces the whole title so that no part of the name is printed.
    if (ukryta) {
        if (p.DlaZastrzezonychPokazImieiNazwisko)
            uwaga = QStringLiteral(" {") + GetTekst(329) + QLatin1Char('}');
        else
            tytul = QLatin1Char('{') + GetTekst(329) + QLatin1Char('}');
    }
    if (newPage)
        d.PageBreak();
    d.AddNL(tytul, 10, 7);
    if (!uwaga.isEmpty())
        d.AddNL(uwaga, 11, 7);
    return !ukryta;
}

// The person's monograph file when the options admit it, else "".
QString ReportCanvas::MonografiaOpisuOsoby(const TDaneOsoby& osoba) const
{
    const FiltrDanych& p = ProfilWyswietlania;
    QString monografia;
    // Both options must be above 0 before the file is even looked for.
    if (Baza() && HasMonografia(*Baza(), osoba.Id) && p.MonografieOsob > 0 && p.MonografieStatus > 0) {
        const QString plik = PlikMonografii(Baza(), osoba.Id);
        // Status 1 admits any monograph found, 2 only one not marked private; a higher value such
        // as 3 admits none and the result stays empty.
        if (FileExistsEx(plik) &&
            (p.MonografieStatus == 1 || (p.MonografieStatus == 2 && !IsMonografiaPrywatna(*Baza(), osoba.Id))))
            monografia = plik;
    }
    return monografia;
}

// Identity block: picture, birth, death.
void ReportCanvas::TabelaUrodzeniaIZgonu(TDaneOsoby& osoba)
{
    const FiltrDanych& p = ProfilWyswietlania;
    // One row of three cells: the picture, a narrow gap, and the dates.
    ReportBlock tb = body::newTable(1, 3, {200, 10, 400});
    ReportTable& t = tb.asTable();
    WstawZdjecieObiektu(1, &t, 10, 0, 0, osoba.IdZdjecieDomyslne, nullptr, -1);
    ReportCell& obraz = t.cell(0, 0);
    obraz.valign = ReportCell::Top;
    body::setParaStyle(obraz, 10);
    body::add(t.cell(0, 1), QString(), 11);
    ReportCell& daty = t.cell(0, 2);
    body::add(daty,
              osoba.GetUrodzenieText(p.DataUrZyjacych, p.DataUrZmarlych, p.PokazMiejsceUr != 0, p.UsunDaneZastrzezone,
                                     QStringLiteral("*"), QStringLiteral(" ")),
              11);
    if (osoba.Zmarla)
        body::addNL(daty,
                    osoba.GetZgonText(p.DataZgonu, p.PokazMiejsceZg != 0, p.PokazMiejscePoch != 0,
                                      p.UsunDaneZastrzezone, QStringLiteral("+"), QStringLiteral(" ")),
                    11, 7);
    body::setParaStyle(daty, 7);
    // The block is moved into the document last, because t, obraz and daty refer into it and must
    // not be used afterwards.
    RVR->AddBlock(std::move(tb));
}

// The union's wedding line with its reference, and its end.
void ReportCanvas::LiniaSlubu(TRodzina* z)
{
    const FiltrDanych& p = ProfilWyswietlania;
    ReportDocument& d = *RVR;
    // The wedding line and the end of the union are independent: a union with no wedding text can
    // still show how it ended.
    const QString slub = z->GetSlubText(0, p.DatyZwiazkow, p.ZwiazkiMiejsca != 0, p.UsunDaneZastrzezone, false);
    if (!slub.isEmpty()) {
        d.AddNL(slub, 11, 14);
        // The flag tells what the number refers to: false goes with a union's number, true with a
        // person's. It is added only with the wedding line, as a reference needs a line to stand
        // by.
        DodajLinieId(false, z->NumerKolejny);
    }
    const QString koniec =
        z->GetSectionHtml(3, 1, p.DatyZwiazkow, p.ZwiazkiMiejsca != 0, p.UsunDaneZastrzezone, nullptr, nullptr, false);
    if (!koniec.isEmpty())
        d.AddNL(koniec, 11, 14);
}

// Both parents get a line whatever is known: a missing one is shown as N.N. and passes -1 as its
// reference number.
void ReportCanvas::OpisRodzicow(TRodzina& rodzice)
{
    ReportDocument& d = *RVR;
    d.AddNL(naglowek(132), 12, 13);
    d.AddNL(nazwaOsoby(rodzice.MazOsoba, OpisOsoby()), 11, 11);
    DodajLinieId(true, rodzice.MazOsoba ? rodzice.MazOsoba->NumerKolejny : -1);
    d.AddNL(nazwaOsoby(rodzice.ZonaOsoba, OpisOsoby()), 11, 11);
    DodajLinieId(true, rodzice.ZonaOsoba ? rodzice.ZonaOsoba->NumerKolejny : -1);
    LiniaSlubu(&rodzice);
}

// Unions with partners and children.
void ReportCanvas::OpisZwiazkowOsoby(const TDaneOsoby& osoba)
{
    const FiltrDanych& p = ProfilWyswietlania;
    ReportDocument& d = *RVR;
    // Counts the ids the person holds, not the unions found. It picks the heading: one union gets
    // the singular text, three get the plural one followed by {3}.
    const int n = static_cast<int>(osoba.Zwiazki.size());
    d.AddNL(n == 1 ? naglowek(190) : GetTekst(358) + QStringLiteral(" {") + QString::number(n) + QStringLiteral("}:"),
            12, 13);
    for (int i = 0; i < n; ++i) {
        TRodzina* z = Baza()->FindZwiazek(osoba.Zwiazki[i]);
        // A union not found is skipped but keeps its number: if the second of three is missing,
        // the lines read 1) and 3).
        if (!z)
            continue;
        const QString prefiks = n == 1 ? QString() : QString::number(i + 1) + QStringLiteral(") ");
        if (TDaneOsoby* partner = z->GetPartner(osoba.Id)) {
            d.AddNL(prefiks + partner->GetDisplayName(OpisOsoby()), 11, 11);
            DodajLinieId(true, partner->NumerKolejny);
        } else {
            d.AddNL(prefiks + QStringLiteral("N.N."), 11, 11);
        }
        LiniaSlubu(z);
        if (z->GetDzieckoCount() > 0 && p.Dzieci) {
            d.AddNL(naglowek(67), 12, 14);
            // Unlike the unions, children are counted only when found, so their numbering has no
            // gaps. It starts again at 1 for each union.
            int k = 0;
            for (const auto& dz : z->Dzieci) {
                TDaneOsoby* dziecko = Baza()->FindOsoba(dz->IdOsoby);
                if (!dziecko)
                    continue;
                ++k;
                d.AddNL(QStringLiteral("    ") + QString::number(k) + QStringLiteral(".  ") +
                            dziecko->GetDisplayName(OpisOsoby()) + ZnacznikiDziecka(*dz) +
                            GetRelacjaText(*dziecko, 1, QStringLiteral(" {"), QStringLiteral("}")),
                        11, 14);
                DodajLinieId(true, dziecko->NumerKolejny);
            }
        }
    }
}

// Siblings, the person's own line marked.
void ReportCanvas::OpisRodzenstwa(const TDaneOsoby* osoba, const TRodzina& rodzice)
{
    ReportDocument& d = *RVR;
    d.AddNL(naglowek(137), 12, 13);
    int k = 0;
    for (const auto& dz : rodzice.Dzieci) {
        TDaneOsoby* s = Baza()->FindOsoba(dz->IdOsoby);
        if (!s)
            continue;
        ++k;
        const QString line =
            QString::number(k) + QStringLiteral(".  ") + s->GetDisplayName(OpisOsoby()) + ZnacznikiDziecka(*dz);
        // Compares addresses, so the person passed in must be the database's own record; a copy
        // would be listed as just another sibling. The person's own line gets a different style
        // and carries neither a relation text nor a reference.
        if (s == osoba) {
            d.AddNL(line, 13, 11);
        } else {
            d.AddNL(line + GetRelacjaText(*s, 2, QStringLiteral(" {"), QStringLiteral("}")), 11, 11);
            DodajLinieId(true, s->NumerKolejny);
        }
    }
}

// Half-siblings: the children of every other union of either parent.
void ReportCanvas::OpisRodzenstwaPrzyrodniego(const TRodzina& rodzice)
{
    ReportDocument& d = *RVR;
    // The lines are gathered first, as the heading may be written only when at least one
    // half-sibling is found. Each pair holds the line's text and the person's reference number,
    // which is added after the line is printed.
    QList<QPair<QString, int>> linie;
    for (TRodzina* inny : InneZwiazkiRodzicow(&rodzice)) {
        for (const auto& dz : inny->Dzieci) {
            TDaneOsoby* s = Baza()->FindOsoba(dz->IdOsoby);
            if (!s)
                continue;
            linie.append(
                {s->GetDisplayName(OpisOsoby()) + GetRelacjaText(*s, 2, QStringLiteral(" {"), QStringLiteral("}")),
                 s->NumerKolejny});
        }
    }
    if (!linie.isEmpty()) {
        d.AddNL(naglowek(179), 12, 13);
        for (int i = 0; i < linie.size(); ++i) {
            // Numbering runs on through all the unions: two children from one and one from the
            // next are numbered 1 to 3.
            d.AddNL(QString::number(i + 1) + QStringLiteral(".  ") + linie[i].first, 11, 11);
            DodajLinieId(true, linie[i].second);
        }
    }
}

// Basic data: the fields of the options' list, blank ones only when asked.
void ReportCanvas::DanePodstawoweOsoby(TDaneOsoby* osoba)
{
    const FiltrDanych& p = ProfilWyswietlania;
    ReportDocument& d = *RVR;
    // The table is made with one row already in it. The first field shown therefore fills row 0
    // and only later ones append a row; appending for the first too would leave a blank row on
    // top.
    ReportBlock tb = body::newTable(1, 2, {200, 350});
    ReportTable& t = tb.asTable();
    int rows = 0;
    for (int pole : p.KodAtrybutow) {
        if (pole == 80)
            continue;
        const QString value = body::bezKreski(TDaneOsoby::GetFieldText(osoba, pole, false, false, OpisOsoby(), Baza()));
        // bezKreski has already turned "-" into an empty value, so such fields are dropped as
        // well, unless the option asks for blank ones.
        if (value.isEmpty() && !p.KodAtrybutowAll)
            continue;
        const int r = rows == 0 ? 0 : body::appendRow(t);
        ++rows;
        ReportCell& lewa = t.cell(r, 0);
        body::add(lewa, TDaneOsoby::GetFieldName(pole, true, osoba) + QStringLiteral(": "), 13);
        ReportCell& prawa = t.cell(r, 1);
        if (pole == 90)
            body::addLines(prawa, value, 11, 5);
        else
            body::add(prawa, value, 11);
        body::setParaStyle(lewa, 3);
        body::setParaStyle(prawa, 5);
    }
    // With no field to show, neither the heading nor the empty table reaches the document.
    if (rows > 0) {
        d.AddNL(naglowek(331), 12, 13);
        d.AddBlock(std::move(tb));
    }
}

// With kronika set, the section leaves out field 1, lists the people on the card and writes no
// heading; otherwise it does the opposite. The table is built whole before anything is added to
// the document, so a card with nothing to show leaves no trace.
void ReportCanvas::SekcjaKartyGrobu(TKartaGrobu* karta, bool kronika)
{
    if (!karta)
        return;
    ReportBlock tb = body::newTable(1, 2, {150, 400});
    ReportTable& t = tb.asTable();
    int rows = 0;
    for (int pole : polaKartyRaport()) {
        if (pole == 1 && kronika)
            continue;
        const QString value = body::bezKreski(karta->GetFieldText(pole));
        if (value.isEmpty())
            continue;
        const int r = rows == 0 ? 0 : body::appendRow(t);
        ++rows;
        body::add(t.cell(r, 0), TKartaGrobu::GetFieldName(pole) + QStringLiteral(": "), 11);
        body::addLines(t.cell(r, 1), value, 11, 5);
        body::setParaStyle(t.cell(r, 0), 3);
        body::setParaStyle(t.cell(r, 1), 5);
    }
    if (kronika && Baza()) {
        bool pierwsza = true;
        for (int id : karta->Osoby) {
            TDaneOsoby* o = Baza()->FindOsoba(id);
            // Skipped before the label is placed, so the label lands on the first person actually
            // found and the left cell stays empty for those after.
            if (!o)
                continue;
            const int r = rows == 0 ? 0 : body::appendRow(t);
            ++rows;
            if (pierwsza) {
                body::add(t.cell(r, 0), naglowek(339), 11);
                DodajLinieId(true, -100, &t.cell(r, 0));
                pierwsza = false;
            }
            body::addLines(t.cell(r, 1), o->GetDisplayName(OpisOsoby()), 11, 5);
            DodajLinieId(true, o->NumerKolejny, &t.cell(r, 1));
            body::setParaStyle(t.cell(r, 0), 3);
            body::setParaStyle(t.cell(r, 1), 5);
        }
    }
    // The pictures need their row before it is known whether there are any. With no rows yet, the
    // row the table was made with serves.
    const int wiersz = rows > 0 ? body::appendRow(t) : 0;
    const int n = ProfilWyswietlania.PokazWKolumnach ? SekcjaMultimediowKolumny(karta->Zdjecia, -1, &t, wiersz, 1)
                                                     : SekcjaMultimediow(karta->Zdjecia, -1, &t, wiersz, 1);
    // Pictures alone are enough to keep the table; without this a card holding only pictures would
    // be dropped below.
    if (n > 0 && rows == 0)
        rows = 1;
    if (rows == 0)
        return;
    if (!kronika)
        RVR->AddNL(naglowek(292), 12, 13);
    RVR->AddBlock(std::move(tb));
}

namespace {

QString htmlValue(const QString& value)
{
    // Escaping comes before the line breaks are turned into BR tags; the other way round, the tags
    // would be escaped and shown as text.
    QString s = EscapeHtml(value);
    // The pair must go before the single characters: otherwise one Windows line break would give
    // two BR tags instead of one.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("<BR>"));
    s.replace(QLatin1Char('\n'), QStringLiteral("<BR>"));
    s.replace(QLatin1Char('\r'), QStringLiteral("<BR>"));
    return s;
}

} // namespace

// Returns an empty string, not an empty table, for a null card or one with no rows, so a caller
// can test the result to decide whether to show anything around it.
QString ReportCanvas::KartaGrobuHtml(TKartaGrobu* karta, int opcjaA, int opcjaB, int opcjaC, bool bezNazwy)
{
    if (!karta)
        return {};
    QString html = QStringLiteral("<table width=\"100%\" style=\"margin-top:5px\" border=\"0\">");
    bool wiersze = false;
    for (int pole : polaKartyHtml()) {
        if (pole == 1 && bezNazwy)
            continue;
        const QString value = body::bezKreski(karta->GetFieldText(pole));
        // With KodAtrybutowAll set, blank fields keep their row, and a field holding only "-"
        // appears with an empty value.
        if (value.isEmpty() && !ProfilWyswietlania.KodAtrybutowAll)
            continue;
        wiersze = true;
        // Every text of the card is escaped whole (& < > " '), not only the
        // angle brackets: a name with "&" or a quote must not become markup.
        html +=
            QStringLiteral("<tr><td style=\"border:0px solid black\" align=\"right\" width=\"150\" valign=\"top\">") +
            htmlValue(TKartaGrobu::GetFieldName(pole)) +
            QStringLiteral("</td><td  style=\"border:0px solid black\" width=\"5\"  valign=\"top\">:&nbsp;</td>"
                           "<td  style=\"border:0px solid black\" align=\"left\" valign=\"top\">") +
            htmlValue(value) + QStringLiteral("</td></tr>\r\n");
    }
    // This is finished HTML, so below it goes into the cell as it stands; passing it through
    // htmlValue would show its markup as text.
    const QString zdjecia = ZdjeciaHtml(-1, karta->Zdjecia, -1, opcjaA != 0, opcjaB != 0, opcjaC != 0, 4);
    if (!zdjecia.isEmpty()) {
        wiersze = true;
        html += QStringLiteral("<tr><td  style=\"border:0px solid black\" align=\"right\" width=\"150\" valign=\"top\">"
                               "</td><td  style=\"border:0px solid black\" width=\"5\"  valign=\"top\">&nbsp;</td>"
                               "<td  style=\"border:0px solid black\" align=\"left\" valign=\"top\" "
                               "style=\"padding-bottom:5px\">") +
                zdjecia + QStringLiteral("</td></tr>");
        // Done only when the pictures gave some HTML, and then for each id linked to the card.
        for (int id : karta->Zdjecia)
            DodajDoZakresu(id);
    }
    if (!wiersze)
        return {};
    return html + QStringLiteral("</table>");
}
