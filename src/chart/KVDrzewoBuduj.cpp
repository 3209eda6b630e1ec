// Building the All-In-One graph: the walk from the root person through the
// unions around it, the node sizes and the graph file written for dot.

#include "chart/KVDrzewo.h"

#include "chart/DrawingPrimitives.h"
#include "chart/TrybWyjscia.h"
#include "foundation/FontInfo.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <algorithm>

namespace {

bool zatrzymano(const KVDrzewo& graf)
{
    return graf.Postep && graf.Postep->stopRequested();
}

// Union names carry the "f_" prefix and person names are the bare id, so union 12 ("f_12") and
// person 12 ("12") stay apart in dot. ZnajdzWezel chooses its index by the leading 'f', so the
// prefix cannot be changed here alone.
QString nazwaRodziny(int id)
{
    return QStringLiteral("f_") + QString::number(id);
}

FontInfo czcionkaRamek(const KVDrzewoSettings& s)
{
    FontInfo f;
    ParseFontInfo(f, s.Atrybuty.GetText(QStringLiteral("RamkiFontName"), QStringLiteral("Arial, 10pt")),
                  s.Atrybuty.GetInt(QStringLiteral("RamkiFontColor"), 0), QStringLiteral("Tahoma"), 12);
    return f;
}

// The list keeps the order of lines in the file, and the set answers whether a line is already
// there, which is how ZapiszKrawedz drops repeated edges. Both must change together.
void dodajLinie(KVDrzewoSettings& s, const QString& linia)
{
    s.LinieGrafu.append(linia);
    s.LinieGrafuZbior.insert(linia);
}

} // namespace

// ---- graph records

void KVDrzewo::Wyczysc()
{
    // The name indexes must go with the records, since they hold positions in Osoby and Rodziny.
    // Attributes, the exclusion list and the buffered LinieGrafu are left alone.
    Osoby.clear();
    Rodziny.clear();
    Relacje.clear();
    m_osoby.clear();
    m_rodziny.clear();
    Ustawienia.Wyczysc();
    Szerokosc = 0;
    Wysokosc = 0;
}

// The index stores a position, not an address, so lookups survive the growth of Osoby but not a
// reordering or removal, until Przeindeksuj runs. A null person gets an empty name, and a second
// record of the same name takes over the index entry.
KVDrzewoItem& KVDrzewo::DodajOsobe(TDaneOsoby* osoba)
{
    KVDrzewoItem item;
    item.person = osoba;
    item.name = osoba ? QString::number(osoba->Id) : QString();
    m_osoby.insert(item.name, static_cast<int>(Osoby.size()));
    Osoby.push_back(std::move(item));
    return Osoby.back();
}

KVDrzewoItem& KVDrzewo::DodajRodzine(TRodzina* zwiazek)
{
    KVDrzewoItem item;
    item.union_ = zwiazek;
    item.name = zwiazek ? nazwaRodziny(zwiazek->ID) : QStringLiteral("f_");
    m_rodziny.insert(item.name, static_cast<int>(Rodziny.size()));
    Rodziny.push_back(std::move(item));
    return Rodziny.back();
}

KVDrzewoRelation& KVDrzewo::DodajRelacje(const QString& from, const QString& to)
{
    KVDrzewoRelation r;
    r.from = from;
    r.to = to;
    Relacje.push_back(std::move(r));
    return Relacje.back();
}

KVDrzewoItem* KVDrzewo::ZnajdzWezel(const QString& name)
{
    if (name.startsWith(QLatin1Char('f'))) {
        const auto it = m_rodziny.constFind(name);
        return it == m_rodziny.constEnd() ? nullptr : &Rodziny[static_cast<size_t>(*it)];
    }
    const auto it = m_osoby.constFind(name);
    return it == m_osoby.constEnd() ? nullptr : &Osoby[static_cast<size_t>(*it)];
}

KVDrzewoItem* KVDrzewo::ZnajdzRodzine(int idZwiazku)
{
    return ZnajdzWezel(nazwaRodziny(idZwiazku));
}

void KVDrzewo::Przeindeksuj()
{
    m_osoby.clear();
    m_rodziny.clear();
    for (size_t i = 0; i < Osoby.size(); ++i)
        m_osoby.insert(Osoby[i].name, static_cast<int>(i));
    for (size_t i = 0; i < Rodziny.size(); ++i)
        m_rodziny.insert(Rodziny[i].name, static_cast<int>(i));
}

// An entry is a node name such as "12" or "f_5", or a whole edge line such as "12 -> f_5", because
// the writers test both forms. Excluding a node therefore does not exclude its edges. Wyczysc
// keeps the list, so it holds for the next build too.
void KVDrzewo::Wyklucz(const QString& name)
{
    if (name.isEmpty() || WykluczoneZbior.contains(name))
        return;
    Wykluczone.append(name);
    WykluczoneZbior.insert(name);
}

bool KVDrzewo::OsobaUkryta(const TDaneOsoby* osoba) const
{
    return Ukrycie && osoba && IsOsobaHidden(*osoba, Ukrycie->zyjaceJakZastrzezone);
}

QString KVDrzewo::EtykietaOsoby(const TDaneOsoby& osoba) const
{
    if (!OsobaUkryta(&osoba))
        return GetOsobaLabelGraphviz(osoba);
    return GetOsobaLabelGraphviz(osoba, Ukrycie->imiona ? EtykietaUkrytej::Imiona : EtykietaUkrytej::Tekst);
}

QString KVDrzewo::EtykietaZwiazku(const TRodzina& zwiazek) const
{
    // A union's dates are its spouses' too: a restricted union, or one with
    // a spouse kept back, shows no date.
    const auto malzonek = [this](int id) { return Baza && id != -1 ? Baza->FindOsoba(id) : nullptr; };
    const bool bezDaty = Ukrycie && (zwiazek.IsDaneZastrzezone() || OsobaUkryta(malzonek(zwiazek.Maz)) ||
                                     OsobaUkryta(malzonek(zwiazek.Zona)));
    return GetZwiazekLabelGraphviz(zwiazek, bezDaty);
}

// Ranks a union among the person's unions from left to right by node x, counting from 1. Unions
// without a node are left out: with union 5 at x 40, union 8 at x 10 and union 9 not in the graph,
// count is 2 and the place of union 5 is 2. With fewer than two unions neither output is written,
// and an unmatched id leaves place as it was, so the caller must preset both.
void KVDrzewo::PozycjaZwiazku(const TDaneOsoby* osoba, int idZwiazku, int& count, int& place)
{
    if (!osoba || osoba->Zwiazki.size() < 2)
        return;
    std::vector<std::pair<int, double>> pary; // KVFamilyItems: union id and node x
    for (int id : osoba->Zwiazki) {
        if (const KVDrzewoItem* n = ZnajdzRodzine(id))
            pary.emplace_back(id, n->x);
    }
    std::stable_sort(pary.begin(), pary.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    count = static_cast<int>(pary.size());
    for (size_t i = 0; i < pary.size(); ++i) {
        if (pary[i].first == idZwiazku) {
            place = static_cast<int>(i) + 1;
            break;
        }
    }
}

// Node labels are taken as they stand, so they must be filled in before this call. Kind 3 is
// missing from the list because GetTekst has no text for it.
void KVDrzewo::ZbierzZnaki(ChartOutput& out) const
{
    for (const KVDrzewoItem& n : Osoby)
        out.AddPdfUsedChars(n.label);
    for (const KVDrzewoItem& n : Rodziny)
        out.AddPdfUsedChars(n.label);
    for (int k : {1, 2, 4, 10, 11})
        out.AddPdfUsedChars(Ustawienia.GetTekst(k));
    for (const QString* t : {&Ustawienia.TekstMetryki, &Ustawienia.TekstNaglowka, &Ustawienia.TekstPodnaglowka,
                             &Ustawienia.TekstNaglowkaStrony, &Ustawienia.TekstStopkiStrony})
        out.AddPdfUsedChars(*t);
}

// ---- the walk

bool BudujGrafRodzin(KVDrzewo& graf)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    PokazPostep(graf.Postep, QCoreApplication::translate("KVDrzewo", "Tworzenie drzewa"), 0, 0);
    // The parents of the root are generation 0 and the root's own unions are -1. The upper bound
    // is exclusive and the lower inclusive: limits of 3 ancestors and 2 descendants give 3 and -2,
    // so generations 2 down to -2 are drawn. A limit of -1 means unbounded.
    graf.MaxGeneration = s.LimitPrzodkow == -1 ? 9999999 : s.LimitPrzodkow;
    graf.MinGeneration = s.LimitPotomkow == -1 ? -9999999 : -s.LimitPotomkow;
    // Each pass starts from its own state of the unions, so nothing of an
    // earlier build (of this view or another) steers this one.
    graf.StanZwiazkow.clear();
    graf.Kolejka.clear();
    graf.WKolejce.clear();
    graf.GrupyOsob.clear();
    // Must come before the walk: the opening call empties the written-node sets, OsobyLinii,
    // Wyroznione and Blad, which the walk then fills.
    ZapiszDot(graf, true);
    bool wynik = false;
    if (s.RodzajGrafu == 2)
        wynik = BudujGrafOdOsoby(graf);
    // Runs after a failed or stopped walk as well, so the buffered lines are closed and emptied
    // each time; the result is still false then.
    const bool zapisany = ZapiszDot(graf, false);
    return wynik && zapisany;
}

// Walks breadth first, one wave of unions at a time. Range 0 starts from the parents' union alone,
// range 2 from the root's own unions alone, and other ranges from both. A root lacking what its
// range needs is refused here with a message in Blad, before anything is queued.
bool BudujGrafOdOsoby(KVDrzewo& graf)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    const int id = s.IdOsoby;
    TDaneOsoby* korzen = graf.Baza ? graf.Baza->FindOsoba(id) : nullptr;
    if (!korzen) {
        s.Blad = QCoreApplication::translate("KVDrzewo", "Brak danych osoby o ID: ") + QString::number(id);
        return false;
    }
    TRodzina* rodzice = graf.Baza->FindRodzinaByDziecko(id, false);
    const int liczbaZwiazkow = static_cast<int>(korzen->Zwiazki.size());
    const QString osobaId = QCoreApplication::translate("KVDrzewo", "Osoba o ID: [") + QString::number(id);
    if (liczbaZwiazkow == 0 && !rodzice) {
        s.Blad = osobaId + QCoreApplication::translate("KVDrzewo", "] nie ma powiązań z innymi osobami!");
        return false;
    }
    if (s.RodzajZakresu == 0 && !rodzice) {
        s.Blad = osobaId + QCoreApplication::translate("KVDrzewo", "] nie ma przodków!");
        return false;
    }
    if (s.RodzajZakresu == 2 && liczbaZwiazkow == 0) {
        s.Blad = osobaId + QCoreApplication::translate("KVDrzewo", "] nie ma potomków!");
        return false;
    }
    const int wyroznij = s.Atrybuty.GetInt(QStringLiteral("WyroznijZakres"), 1);
    // Value 1 marks the root alone. Value 2 marks the children of the parents' union instead, so
    // it has no effect where that union is not queued.
    if (wyroznij == 1)
        s.Wyroznione.push_back(id);
    if (s.RodzajZakresu != 2 && rodzice) {
        ZakolejkujRodzine(graf, rodzice->ID, 0, -100, 0);
        s.OsobyLinii.insert(id);
        if (wyroznij == 2) {
            for (int i = 0; i < rodzice->GetDzieckoCount(); ++i)
                s.Wyroznione.push_back(rodzice->GetDzieckoItem(i)->IdOsoby);
        }
    }
    if (s.RodzajZakresu != 0) {
        // Passing the root's id as via keeps the walk from climbing to the ancestors of the root's
        // spouses, unless range 4 lifts that.
        for (int z : korzen->Zwiazki)
            ZakolejkujRodzine(graf, z, 3, id, -1);
    }
    while (!graf.Kolejka.empty()) {
        if (zatrzymano(graf)) {
            // An empty Blad with a false result tells a stop from the failures above.
            s.Blad.clear();
            return false;
        }
        // The wave is taken out of the graph first because DodajRodzineDoGrafu queues further
        // unions while the loop runs. A moved-from vector has no guaranteed content, hence the
        // clear. WKolejce is emptied with it, as it guards against repeats within one wave only.
        const std::vector<int> fala = std::move(graf.Kolejka);
        graf.Kolejka.clear();
        graf.WKolejce.clear();
        for (int z : fala)
            DodajRodzineDoGrafu(graf, z, nullptr);
    }
    return true;
}

// False means there was nothing to draw: no database, no such union, or neither spouse on record.
// A union outside the generation bounds gives true but leaves no node and no edges.
bool DodajRodzineDoGrafu(KVDrzewo& graf, int idZwiazku, TRodzina* zwiazek)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    KVBaza* baza = graf.Baza;
    if (!baza)
        return false;
    if (!zwiazek)
        zwiazek = baza->FindZwiazek(idZwiazku);
    if (!zwiazek)
        return false;
    TDaneOsoby* maz = baza->FindOsoba(zwiazek->Maz);
    TDaneOsoby* zona = baza->FindOsoba(zwiazek->Zona);
    if (!maz && !zona)
        return false;
    // A copy on purpose: the queueing below adds entries to StanZwiazkow and may change this
    // union's own entry, while this call must keep the state it started with.
    const KVStanZwiazku stan = graf.StanZwiazkow[zwiazek->ID];
    const int g = stan.generation;
    if (g < graf.MinGeneration || g >= graf.MaxGeneration)
        return true;
    PokazPostep(graf.Postep,
                QCoreApplication::translate("KVDrzewo", "Dodawanie do drzewa rodziny o ID: ") +
                    QString::number(zwiazek->ID),
                0, 0);
    ZapiszWezelRodziny(graf, *zwiazek);

    const auto malzonek = [&](TDaneOsoby* o) {
        if (!o)
            return;
        ZapiszWezelOsoby(graf, *o);
        ZapiszKrawedz(graf, true, o->Id, zwiazek->ID);
        s.OsobyLinii.insert(o->Id);
        // -100 opens the ancestors of both spouses; otherwise only the spouse through whom the
        // union was reached is followed. A union reached down through child 7 does not climb to
        // the parents of 7's partner. Range 2 never climbs.
        if (s.RodzajZakresu != 2 && (stan.via == -100 || stan.via == o->Id)) {
            TRodzina* p = baza->FindRodzinaByDziecko(o->Id, false);
            // False here means the parents' union is already written and will not be visited
            // again, so its edge to this person has to be added now. If it is still queued, its
            // own visit writes the edge, finding the person through OsobyLinii, filled above.
            if (p && !ZakolejkujRodzine(graf, p->ID, 1, -100, g + 1))
                ZapiszKrawedz(graf, false, p->ID, o->Id);
        }
    };
    // With ordering="in", dot places incoming edges from left to right in the order they are
    // written, so this order puts the husband's edge before the wife's.
    malzonek(maz);
    malzonek(zona);

    const bool wszyscy = s.RodzajZakresu == 3 || s.RodzajZakresu == 4;
    for (int i = 0; i < zwiazek->GetDzieckoCount(); ++i) {
        TDaneOsoby* dziecko = baza->FindOsoba(zwiazek->GetDzieckoItem(i)->IdOsoby);
        if (!dziecko)
            continue;
        bool bierz = false;
        bool wDol = false;
        int rodzajDzieci = 3;
        switch (stan.kind) {
        case 0:
            // Kind 0 is the union of the root's parents. Siblings are taken with WszystkieDzieci
            // or in ranges 3 and 4, and a taken child's unions are followed down unless the range
            // is 0.
            bierz = s.WszystkieDzieci || wszyscy || dziecko->Id == s.IdOsoby;
            wDol = s.RodzajZakresu != 0;
            rodzajDzieci = 3;
            break;
        case 1:
            // Kind 1 is a union reached by climbing. It takes only children already on the drawn
            // line, and goes back down only in ranges 3 and 4, handing kind 1 on to their unions.
            bierz = s.OsobyLinii.contains(dziecko->Id) || wszyscy;
            wDol = wszyscy;
            rodzajDzieci = 1;
            break;
        case 3:
            // Kind 3 is a descendant union: every child on record is drawn and each of their
            // unions is followed, one generation lower.
            bierz = true;
            wDol = true;
            rodzajDzieci = 3;
            break;
        default:
            break;
        }
        if (!bierz)
            continue;
        ZapiszKrawedz(graf, false, zwiazek->ID, dziecko->Id);
        // The union's id becomes the child's dot group, the same group its union node has, which
        // makes dot prefer a straight edge between them. A child already written, for example as a
        // spouse, keeps its first line and gets no new group.
        ZapiszWezelOsoby(graf, *dziecko, zwiazek->ID);
        if (wDol) {
            for (int z : dziecko->Zwiazki)
                ZakolejkujRodzine(graf, z, rodzajDzieci, dziecko->Id, g - 1);
        }
    }
    return true;
}

// True means the union is waiting in the queue; false means it is gone or already written. The
// spouse step in DodajRodzineDoGrafu relies on that difference. Generation, via and kind are
// updated even for a union already queued, so the last call before its visit decides.
bool ZakolejkujRodzine(KVDrzewo& graf, int idZwiazku, int rodzaj, int via, int pokolenie)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    // A person's union list may name a union that is gone: it is passed over.
    if (!graf.Baza || !graf.Baza->FindZwiazek(idZwiazku))
        return false;
    KVStanZwiazku& u = graf.StanZwiazkow[idZwiazku];
    u.generation = pokolenie;
    // A stored value below 1, -100 included, gives way to the new via. Two different persons open
    // both sides: when children 7 and 9 of drawn families married each other, 7 followed by 9
    // gives -100, and the parents of both are followed.
    u.via = (u.via < 1 || u.via == via) ? via : -100;
    if (s.RodzajZakresu == 4)
        u.via = -100;
    u.kind = rodzaj;
    if (s.ZapisaneZwiazkiZbior.contains(idZwiazku))
        return false;
    if (graf.WKolejce.contains(idZwiazku))
        return true;
    graf.Kolejka.push_back(idZwiazku);
    graf.WKolejce.insert(idZwiazku);
    return true;
}

// ---- node sizes and graph lines

bool ZapiszWezelOsoby(KVDrzewo& graf, TDaneOsoby& osoba, int grupa)
{
    // The first call for a person fixes the box size and group; later calls return false and
    // change nothing.
    KVDrzewoSettings& s = graf.Ustawienia;
    if (s.ZapisaneOsobyZbior.contains(osoba.Id))
        return false;
    const PP_ATR_List& a = s.Atrybuty;
    const bool tak = a.GetBool(QStringLiteral("PokazPictureTak"), false);
    const bool takAwatar = a.GetBool(QStringLiteral("PokazPictureTakAvatar"), true);
    const bool zLewej = a.GetBool(QStringLiteral("ZdjecieZLewej"), false);
    const bool tylkoAwatar = a.GetBool(QStringLiteral("PokazPictureTylkoAvatar"), false);
    const bool pierwszaPogrubiona = a.GetBool(QStringLiteral("RamkiFontNameBoldOnlyFirstLinex"), false);
    const bool grupuj = a.GetBool(QStringLiteral("GrupujFamily"), true);
    const double zdjecie = zLewej ? a.GetDouble(QStringLiteral("SzerokoscPicture"), 15, 10)
                                  : a.GetDouble(QStringLiteral("WysokoscPicture"), 15, 10);

    // The first line is measured apart from the rest because it alone may stay bold. The box then
    // takes the wider of the two widths and the sum of the heights.
    const UTILfunStringParts czesci = PodzielPierwszaLinia(graf.EtykietaOsoby(osoba));
    FontInfo f = czcionkaRamek(s);
    double w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    MeasureTextInches(f.GetStyle(), f.Size, czesci.first, f.Name, w1, h1);
    if (f.Bold && pierwszaPogrubiona)
        f.Bold = false;
    MeasureTextInches(f.GetStyle(), f.Size, czesci.rest, f.Name, w2, h2);
    double w = std::max(w1, w2);
    double h = h1 + h2;
    w = std::max(w, MmToInch(a.GetDouble(QStringLiteral("FrameWidthMin"), 10, 10)));
    h = std::max(h, MmToInch(a.GetDouble(QStringLiteral("FrameHeightMin"), 10, 10)));
    w += MmToInch(2 * s.MarginesTekstu);
    h += MmToInch(s.MarginesTekstu);
    // A picture on the left widens the box, and a person without a photo may be spared that.
    // Otherwise it adds height regardless of the person, as boxes share one height anyway.
    if (zLewej) {
        if ((tak && osoba.IdZdjecieDomyslne != -1) || takAwatar || tylkoAwatar)
            w += MmToInch(zdjecie);
    } else if (tak || takAwatar || tylkoAwatar) {
        h += MmToInch(zdjecie);
    }
    // Boxes get a common height in two passes. The measuring pass collects the largest height, and
    // the next pass discards its own h and uses that one, so it needs a measuring pass before it.
    if (s.Pomiar)
        s.MaksWysokoscOsoby = std::max(s.MaksWysokoscOsoby, h);
    else
        h = s.MaksWysokoscOsoby;

    const QString nazwa = QString::number(osoba.Id);
    // An excluded person gets no line but is still recorded as written below, so it is not tried
    // again. The dot label is just the id; the size comes from the text measured above.
    if (!graf.JestWykluczony(nazwa)) {
        QString linia = nazwa + QStringLiteral(" [shape=box,");
        if (grupa != -1 && grupuj)
            linia += QString::asprintf("width=%4.4f,height=%4.4f,group=\"%d\"", w, h, grupa);
        else
            linia += QString::asprintf("width=%4.4f,height=%4.4f", w, h);
        linia += QStringLiteral(",label=\"") + nazwa + QStringLiteral("\"]");
        dodajLinie(s, linia);
    }
    if (grupa != -1)
        graf.GrupyOsob.insert(osoba.Id, grupa);
    s.ZapisaneOsoby.push_back(osoba.Id);
    s.ZapisaneOsobyZbior.insert(osoba.Id);
    return true;
}

bool ZapiszWezelRodziny(KVDrzewo& graf, TRodzina& zwiazek)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    // A union reached again in a later wave keeps its one node line.
    if (s.ZapisaneZwiazkiZbior.contains(zwiazek.ID))
        return false;
    const bool tejSamejRangi = s.Atrybuty.GetBool(QStringLiteral("ChildSameRank"), true);
    QString etykieta = graf.EtykietaZwiazku(zwiazek);
    // Gives a union without a date the height of a line of text. "ph" is only measured; the node
    // line carries "F_" and the id.
    if (etykieta.isEmpty())
        etykieta = QStringLiteral("ph");
    const FontInfo f = czcionkaRamek(s);
    double w = 0, h = 0;
    MeasureTextInches(f.GetStyle(), f.Size, etykieta, f.Name, w, h);
    w = std::max(w, MmToInch(s.MinSzerokoscZwiazku));
    h = std::max(h, MmToInch(s.MinWysokoscZwiazku));
    w += MmToInch(2 * s.MarginesTekstu);
    h += MmToInch(s.MarginesTekstu);
    const QString nazwa = nazwaRodziny(zwiazek.ID);
    if (!graf.JestWykluczony(nazwa)) {
        dodajLinie(s, nazwa + QStringLiteral(" [shape=box,") +
                          QString::asprintf("width=%4.4f,height=%4.4f,group=\"%d\"", w, h, zwiazek.ID) +
                          QStringLiteral(",label=\"F_") + QString::number(zwiazek.ID) + QStringLiteral("\"]"));
    }
    s.ZapisaneZwiazki.push_back(zwiazek.ID);
    s.ZapisaneZwiazkiZbior.insert(zwiazek.ID);
    // All child ids are noted, since it is not yet known which of them will be drawn. The closing
    // ZapiszDot sorts that out.
    if (zwiazek.GetDzieckoCount() > 1 && tejSamejRangi) {
        QStringList ids;
        for (int i = 0; i < zwiazek.GetDzieckoCount(); ++i)
            ids << QString::number(zwiazek.GetDzieckoItem(i)->IdOsoby);
        s.GrupyRangi.append(ids.join(QLatin1Char(';')));
    }
    return true;
}

// The flag decides what a and b are: true with 3 and 12 gives "3 -> f_12", false with 12 and 7
// gives "f_12 -> 7". False is returned for a repeated line; an excluded edge gives true though it
// is not written.
bool ZapiszKrawedz(KVDrzewo& graf, bool malzonekDoZwiazku, int a, int b)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    const QString linia = malzonekDoZwiazku ? QString::number(a) + QStringLiteral(" -> ") + nazwaRodziny(b)
                                            : nazwaRodziny(a) + QStringLiteral(" -> ") + QString::number(b);
    if (s.LinieGrafuZbior.contains(linia))
        return false;
    if (!graf.JestWykluczony(linia))
        dodajLinie(s, linia);
    return true;
}

bool ZapiszDot(KVDrzewo& graf, bool otwarcie)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    if (otwarcie) {
        // Keeps what the layout driver set for this pass across the reset.
        const bool pomiar = s.Pomiar;
        const double maks = s.MaksWysokoscOsoby;
        graf.Wyczysc();
        s.Pomiar = pomiar;
        s.MaksWysokoscOsoby = maks;
        s.LinieGrafu.clear();
        s.LinieGrafuZbior.clear();
        s.GrupyRangi.clear();
        const PP_ATR_List& a = s.Atrybuty;
        dodajLinie(s, QStringLiteral("digraph G {"));
        dodajLinie(s, QStringLiteral("fontname=\"Helvetica,Arial,sans-serif\""));
        dodajLinie(s, QStringLiteral("graph [ordering=\"in\";nodesep=") +
                          MmNaCaleTekst(a.GetDouble(QStringLiteral("OdstepOsoby"), 10, 10)) +
                          QStringLiteral(";ranksep = ") +
                          MmNaCaleTekst(a.GetDouble(QStringLiteral("OdstepPokolenia"), 10, 10)) + QStringLiteral(";]"));
        dodajLinie(s, QStringLiteral("node [fontname=\"Helvetica,Arial,sans-serif\"]"));
        dodajLinie(s, QStringLiteral("edge [dir=none,headclip=true,tailclip=true,samehead=\"r\",sametail=\"s\""
                                     ",fontname=\"Helvetica,Arial,sans-serif\"]"));
        return true;
    }
    // Children never reached by the walk are dropped, since naming them here would make dot create
    // nodes for them. "4;7;9" with 7 not drawn becomes "{rank = same;4;9}", and a group left with
    // one child is skipped.
    for (const QString& grupa : std::as_const(s.GrupyRangi)) {
        QStringList zostaja;
        for (const QString& wpis : grupa.split(QLatin1Char(';'))) {
            bool ok = false;
            const int id = wpis.toInt(&ok);
            if (s.ZapisaneOsobyZbior.contains(ok ? id : -1) && !graf.JestWykluczony(wpis))
                zostaja << wpis;
        }
        if (zostaja.size() >= 2)
            dodajLinie(s, QStringLiteral("{rank = same;") + zostaja.join(QLatin1Char(';')) + QStringLiteral("}"));
    }
    dodajLinie(s, QStringLiteral("}"));
    QByteArray bytes;
    for (const QString& l : std::as_const(s.LinieGrafu)) {
        bytes += l.toUtf8();
        bytes += '\n';
    }
    s.LinieGrafu.clear();
    s.LinieGrafuZbior.clear();
    // Without a path the lines are discarded and the call still succeeds.
    if (s.SciezkaPliku.isEmpty())
        return true;
    // QSaveFile replaces the target only on commit, so a failed or short write leaves an earlier
    // graph file as it was.
    QSaveFile plik(s.SciezkaPliku);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(bytes) != bytes.size() || !plik.commit()) {
        s.Blad = QCoreApplication::translate("KVDrzewo", "Nie można zapisać pliku grafu: %1").arg(s.SciezkaPliku);
        return false;
    }
    return true;
}
