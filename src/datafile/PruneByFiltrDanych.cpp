/*
 * Reduces a copy of a family database, in place, to what an output profile lets through. Pruning
 * runs one step per kind of record: a step gathers the records that fail the profile's rules,
 * deletes them in one batch, and cleans the fields and id lists of those that stay. Steps share
 * the copy's id scope, which views, unions and persons extend and later steps read, and two lists
 * of events and citations condemned through restricted owners. Because steps build on earlier
 * deletes and on the scope, they work only in the order that run gives.
 */
#include "datafile/PruneByFiltrDanych.h"

#include "datafile/FiltrDanych.h"
#include "datafile/IdScope.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/PersonTextServices.h"
#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"

#include <QHash>
#include <QSet>

#include <array>
#include <utility>
#include <vector>

namespace {

constexpr int Publiczne = 10;    // "Prywatne" of a public item
constexpr int TrybPortalu = 100; // output kind of the portal upload
constexpr int IdWidokuDomyslnego = -100;

// A family list that no record's family field names: with a chosen view the
// view alone decides what stays.
const QString BrakRodziny = QStringLiteral("@@@##$$%^^&&*&^@#!@#");

// Person field ids the attribute pass treats by name.
constexpr int PoleNazwisko = 2;
constexpr int PoleIdMatkaCh = 302;
constexpr int PoleIdOjciecCh = 303;
constexpr int PoleMatkaCh = 304;
constexpr int PoleOjciecCh = 305;

// Fields the attribute pass never touches: the privacy mark, the default
// picture, sex, the deceased mark, notes and the documentation (both with
// rules of their own), the godparents' ids and the colour mark.
bool isExempt(int id)
{
    switch (id) {
    case 110: // Publikacja
    case 42:  // IdZdjecieDomyslne
    case 6:   // Plec
    case 9:   // Zmarla
    case 80:  // Notatki
    case PoleIdMatkaCh:
    case PoleIdOjciecCh:
    case 1000: // SelectColor
        return true;
    default:
        // This span holds the documentation ids 51 to 57, 61 to 67 and 71 to 77, and the ids
        // between them are exempt as well.
        return id >= 51 && id <= 77;
    }
}

// The name fields a restricted person keeps when the profile shows names:
// title, suffix, surname, maiden name, both given names and sex.
bool isNameField(int id)
{
    switch (id) {
    case 330:
    case 331:
    case PoleNazwisko:
    case 3:
    case 4:
    case 5:
    case 6:
        return true;
    default:
        return false;
    }
}

bool isCustomValue(int id)
{
    // The name that belongs to one of these values has the id just below it: blanking value 413
    // also blanks name 412.
    return id == 411 || id == 413 || id == 415 || id == 417;
}

// Ids of the records that exist, taken after a step's deletes: id lists are
// reduced against them (one hash lookup per id rather than a list search).
template <class T>
QSet<int> existingIds(const OwnedList<T>& list)
{
    QSet<int> ids;
    ids.reserve(list.Count());
    for (const auto& r : list)
        ids.insert(r->ID);
    return ids;
}

// The records of a list by id, the first of an id as the list's find gives
// it: the steps look up each id of their lists once in this instead of
// searching the whole list for it.
template <class T>
QHash<int, T*> recordsById(const OwnedList<T>& list)
{
    QHash<int, T*> records;
    records.reserve(list.Count());
    // QHash::insert replaces the value of a key it already has, so without this test the last
    // record of a repeated id would win instead of the first.
    for (const auto& r : list)
        if (!records.contains(r->ID))
            records.insert(r->ID, r.get());
    return records;
}

void keepExisting(RefIdList& ids, const QSet<int>& existing)
{
    // Order and repeats of the remaining ids are kept.
    ids.removeIf([&existing](int id) { return !existing.contains(id); });
}

// The copy's id scope with a set beside it for the lookups of the walks.
class Scope
{
public:
    explicit Scope(KVBaza& baza)
        : m_baza(baza),
          m_set(baza.Zakres.cbegin(), baza.Zakres.cend())
    {
    }
    void add(int id)
    {
        // An id of -1 stands for no record and must not enter the scope. The set and the copy's
        // list are changed together here; adding to the list by another way leaves the set behind
        // until resync.
        if (id != -1 && !m_set.contains(id)) {
            m_set.insert(id);
            m_baza.Zakres.append(id); // the set has answered whether it is there
        }
    }
    bool contains(int id) const { return m_set.contains(id); }
    // After deletes, which take the ids of what went out of the scope.
    void resync() { m_set = QSet<int>(m_baza.Zakres.cbegin(), m_baza.Zakres.cend()); }

private:
    KVBaza& m_baza;
    QSet<int> m_set;
};

// One run over one copy. It holds references to the databases, the profile and the view callback,
// so these must outlive it; the two lists of condemned ids start empty and are filled as the steps
// go, so an object serves a single run.
class Pruning
{
public:
    Pruning(KVBaza& kopia, FiltrDanych& profil, bool zakresWypelniony, KVBaza& otwarta,
            const ZakresWidoku& zakresWidoku)
        : m_kopia(kopia),
          m_profil(profil),
          m_zakresWypelniony(zakresWypelniony),
          m_otwarta(otwarta),
          m_zakresWidoku(zakresWidoku),
          m_usunZastrzezone(profil.UsunDaneZastrzezone)
    {
    }

    // Multimedia, events and citations go first, so that the later steps can reduce id lists
    // against what is left. Unions come before persons: they look up spouses and children who may
    // be deleted afterwards, and put into the scope people whom the person step must then keep.
    // Sources wait for the citations, places for the blanking of unions and persons, and grave
    // cards and group photos for the finished scope.
    void run()
    {
        m_kopia.MonografieEksportu.clear();
        loadFamilies();
        restrictedAndMultimedia();
        history();
        if (m_profil.Komentarze == 0)
            m_kopia.Komentarze.Clear();
        if (m_profil.Zadania == 0)
            m_kopia.Zadania.Clear();
        events();
        citations();
        startScope();
        views();
        // Scope copies the list when it is built, and views may replace the whole list, so it
        // cannot be made earlier.
        Scope scope(m_kopia);
        unions(scope);
        persons(scope);
        sources();
        places();
        graveCards(scope);
        groupPhotos(scope);
        if (!m_zakresWypelniony && m_profil.TrybKopii != TrybPortalu)
            PruneMonografie(m_kopia);
    }

private:
    // ---- family test and monographs ---------------------------------------------------------

    void loadFamilies() { MatchesRodzinaList(m_profil.ListaRodzin, QString(), true); }
    bool inFamilies(const QString& rodziny) const { return MatchesRodzinaList(m_profil.ListaRodzin, rodziny, false); }
    bool viewChosen() const { return m_profil.IdWidoku > 0; }

    // The steps call this for records they keep, so MonografieEksportu grows during the run.
    // Status 1 takes each monograph found, status 2 only those not private, and another value
    // none.
    void keepMonografia(int id)
    {
        if (!FindMonografia(m_kopia, id))
            return;
        const int status = m_profil.MonografieStatus;
        if (status == 1 || (status == 2 && !IsMonografiaPrywatna(m_kopia, id)))
            m_kopia.MonografieEksportu.append(id);
    }

    // ---- steps --------------------------------------------------------------------------------

    // Multimedia outside the profile go at once; the events and citations of
    // restricted persons and unions wait for the event and citation steps.
    void restrictedAndMultimedia()
    {
        // The deletion list draws on two sources: items the export rule refuses, and pictures of
        // restricted owners, which go even when the rule would take them.
        IdList media;
        for (const auto& z : m_kopia.Zdjecia) {
            if (!IsZdjecieIncluded(*z, m_profil.Multimedia, m_profil.LimitMultimediowMB))
                media.append(z->ID);
        }
        if (m_usunZastrzezone) {
            for (const auto& o : m_kopia.Osoby) {
                if (!IsOsobaHidden(*o))
                    continue;
                media += o->Zdjecia;
                m_usunZdarzenia += o->Zdarzenia;
                m_usunOdwolania += o->Odwolania;
            }
            for (const auto& z : m_kopia.Zwiazki) {
                if (!z->IsDaneZastrzezone())
                    continue;
                media += z->Zdjecia;
                m_usunZdarzenia += z->Zdarzenia;
                m_usunOdwolania += z->Odwolania;
            }
        }
        // Records are collected and deleted after the loops, because deleting inside one would
        // change the list being walked.
        KVBaza::DeleteSet d;
        const QHash<int, TZdjecie*> zdjecia = recordsById(m_kopia.Zdjecia);
        for (int id : std::as_const(media))
            d.media.append(zdjecia.value(id));
        m_kopia.DeleteRecords(d);
    }

    // Rule 1 keeps the history events of the chosen families, rule 2 only those among them marked
    // public (Prywatne 10), and another value none. This runs before startScope can replace the
    // family list, so the profile's own families count here even when a view is chosen.
    void history()
    {
        const QSet<int> media = existingIds(m_kopia.Zdjecia);
        IdList kept;
        KVBaza::DeleteSet d;
        const QHash<int, TZdarzenie*> zdarzenia = recordsById(m_kopia.Zdarzenia);
        for (int id : std::as_const(m_kopia.Historia)) {
            TZdarzenie* e = zdarzenia.value(id);
            // An id without an event is not put into kept, so it also disappears from Historia.
            if (!e)
                continue;
            const int rule = m_profil.Historia;
            if (inFamilies(e->Rodzina) && (rule == 1 || (rule == 2 && e->Prywatne == Publiczne))) {
                kept.append(id);
                keepExisting(e->Zdjecia, media);
                keepMonografia(id);
            } else {
                d.events.append(e);
            }
        }
        m_kopia.DeleteRecords(d);
        m_kopia.Historia = kept;
    }

    void events()
    {
        const QSet<int> media = existingIds(m_kopia.Zdjecia);
        for (const auto& e : m_kopia.Zdarzenia) {
            const int rule = m_profil.Zdarzenia;
            // These join the events of restricted owners gathered earlier. Under rule 2 an event
            // with Prywatne 10 stays, and its pictures are reduced to those the multimedia step
            // left.
            if (rule == 0 || (rule == 2 && e->Prywatne != Publiczne))
                m_usunZdarzenia.append(e->ID);
            else
                keepExisting(e->Zdjecia, media);
        }
        KVBaza::DeleteSet d;
        const QHash<int, TZdarzenie*> zdarzenia = recordsById(m_kopia.Zdarzenia);
        for (int id : std::as_const(m_usunZdarzenia))
            d.events.append(zdarzenia.value(id));
        m_kopia.DeleteRecords(d);
    }

    void citations()
    {
        for (const auto& c : m_kopia.Odwolania) {
            const int rule = m_profil.OdwolaniaZrodla;
            if (rule == 0 || (rule == 2 && c->Prywatne != Publiczne))
                m_usunOdwolania.append(c->ID);
        }
        KVBaza::DeleteSet d;
        const QHash<int, TZrodloOdwolanie*> odwolania = recordsById(m_kopia.Odwolania);
        for (int id : std::as_const(m_usunOdwolania)) {
            TZrodloOdwolanie* c = odwolania.value(id);
            // The id may come from an owner's list and name no record, while the calls below read
            // the citation's fields.
            if (!c)
                continue;
            // The citation is detached from its source and its owner first, so that neither goes
            // on listing a record about to be deleted.
            m_kopia.DetachOdwolanieFromZrodlo(c->ID, c->IdZrodla);
            m_kopia.DetachOdwolanieFromObject(c);
            d.citations.append(c);
        }
        m_kopia.DeleteRecords(d);
    }

    void startScope()
    {
        m_kopia.ZakresAktywny = true;
        // A scope the caller has filled is the selection itself and must survive.
        if (!m_zakresWypelniony)
            ClearZakres(m_kopia);
        if (viewChosen()) {
            // This changes the caller's profile for good: after the run ListaRodzin holds the
            // placeholder, not the families it came with.
            m_profil.ListaRodzin = BrakRodziny;
            loadFamilies();
        }
        // The view callback fills the open database's scope, so it has to start empty. When both
        // references name the same database this is skipped, or it would wipe a scope filled by
        // the caller.
        if (&m_otwarta != &m_kopia)
            ClearZakres(m_otwarta);
    }

    void views()
    {
        KVBaza::DeleteSet d;
        for (const auto& w : m_kopia.Widoki) {
            // The default view stays whatever the profile says, and adds nothing to the scope.
            if (w->ID == IdWidokuDomyslnego)
                continue;
            const bool wybrany = viewChosen() && m_profil.IdWidoku == w->ID;
            if (!wybrany && !inFamilies(w->Rodzina)) {
                d.views.append(w.get());
                continue;
            }
            // With neither a family list nor a chosen view, the view stays but restricts nothing,
            // so no scope is computed from it.
            if (m_profil.ListaRodzin.isEmpty() && !viewChosen())
                continue;
            if (w->cIdOsoby > 0 && m_zakresWidoku)
                m_zakresWidoku(m_otwarta, *w);
            keepMonografia(w->ID);
        }
        m_kopia.DeleteRecords(d);
        // The callback wrote to the open database, so its result is carried over to the copy. A
        // scope filled by the caller is not overwritten, and with one shared database the ids are
        // already in place.
        if (!m_zakresWypelniony && &m_otwarta != &m_kopia)
            m_kopia.Zakres = m_otwarta.Zakres;
    }

    void unions(Scope& scope)
    {
        const QSet<int> media = existingIds(m_kopia.Zdjecia);
        const QSet<int> events = existingIds(m_kopia.Zdarzenia);
        const QSet<int> citations = existingIds(m_kopia.Odwolania);
        const FiltrDanych& p = m_profil;
        KVBaza::DeleteSet d;
        for (const auto& zp : m_kopia.Zwiazki) {
            TRodzina& z = *zp;
            if (p.Komentarze == 0)
                z.Komentarze.Clear();

            // A union qualifies directly by its own family or by the scope, and then brings both
            // spouses and its children into the scope. One kept only through its spouses brings in
            // just the children who are in the families, so a spouse from outside does not stay on
            // its account.
            const bool wprost = inFamilies(z.GRUPA) || scope.contains(z.ID);
            if (!wprost && !keptThroughSpouses(z)) {
                d.unions.append(&z);
                continue;
            }
            keepExisting(z.Zdjecia, media);
            keepExisting(z.Zdarzenia, events);
            keepExisting(z.Odwolania, citations);

            if (wprost) {
                scope.add(z.Maz);
                scope.add(z.Zona);
            }
            for (const auto& dz : z.Dzieci) {
                // The lookup keeps ids without a person record out of the scope.
                const TDaneOsoby* dziecko = m_kopia.FindOsoba(dz->IdOsoby);
                if (dziecko && (wprost || inFamilies(dziecko->Grupa())))
                    scope.add(dz->IdOsoby);
            }

            // Restriction counts only when the profile removes restricted data. It then empties
            // each group of fields below, even those the profile passes on.
            const bool r = m_usunZastrzezone && z.IsDaneZastrzezone();
            if (p.ZwiazkiOpis == 0 || r)
                z.Opis.clear();
            if (r) {
                z.MName.clear();
                z.ZName.clear();
            }
            if (p.ZwiazkiSwiadkowie == 0 || r) {
                z.SwMID = -1;
                z.SwZID = -1;
                z.SwMTXT.clear();
                z.SwZTXT.clear();
            }
            if (p.ZwiazkiDaneDodatkowe == 0 || r) {
                z.Atr1N.clear();
                z.Atr1V.clear();
                z.Atr2N.clear();
                z.Atr2V.clear();
            }
            if (p.ZwiazkiMiejsca == 0 || r) {
                z.ENGA_P.clear();
                z.END_P.clear();
                z.Ceremonia1.MiejsceCeremonii.clear();
                z.Ceremonia2.MiejsceCeremonii.clear();
            }
            const std::array<KVData*, 4> daty = {&z.ENGA_D, &z.END_D, &z.Ceremonia1.DataCeremonii,
                                                 &z.Ceremonia2.DataCeremonii};
            // Rule 0 or a restricted union clears the four dates, rule 2 leaves their years, and
            // rule 3 leaves only the years while a spouse is living. Under another rule an
            // unrestricted union keeps its full dates.
            if (p.DatyZwiazkow == 0 || r) {
                for (KVData* data : daty)
                    data->Clear();
            }
            if (p.DatyZwiazkow == 2 || (p.DatyZwiazkow == 3 && z.IsAnySpouseLiving())) {
                for (KVData* data : daty)
                    data->KeepYearOnly();
            }
            if (p.ZwiazkiNotatki == 0 || r)
                z.Notatki.clear();
            if (!r)
                keepMonografia(z.ID);
        }
        m_kopia.DeleteRecords(d);
        scope.resync();
    }

    // Both spouses in the families, or one of them with a child that is.
    bool keptThroughSpouses(const TRodzina& z) const
    {
        // Example: with the husband in the families and the wife not, the count is 1 and one child
        // in the families keeps the union. With a count of 2 the children do not matter, and with
        // 0 they cannot help.
        int spouses = 0;
        for (int id : z.SpouseIds()) {
            const TDaneOsoby* o = m_kopia.FindOsoba(id);
            if (o && inFamilies(o->Grupa()))
                ++spouses;
        }
        if (spouses == 2)
            return true;
        if (spouses == 0)
            return false;
        for (const auto& dz : z.Dzieci) {
            const TDaneOsoby* dziecko = m_kopia.FindOsoba(dz->IdOsoby);
            if (dziecko && inFamilies(dziecko->Grupa()))
                return true;
        }
        return false;
    }

    void persons(Scope& scope)
    {
        const QSet<int> media = existingIds(m_kopia.Zdjecia);
        const QSet<int> events = existingIds(m_kopia.Zdarzenia);
        const QSet<int> citations = existingIds(m_kopia.Odwolania);
        // Taken after the union step, so a person's list loses the unions deleted there.
        const QSet<int> unionIds = existingIds(m_kopia.Zwiazki);
        AttributeCatalog katalog;
        if (!m_zakresWypelniony)
            TDaneOsoby::FillAttributeCatalog(katalog, true);
        const std::vector<Pole> pola = polaAtrybutow(katalog);
        const FiltrDanych& p = m_profil;

        KVBaza::DeleteSet d;
        d.silent = true;
        for (const auto& op : m_kopia.Osoby) {
            TDaneOsoby& o = *op;
            if (p.Komentarze == 0)
                o.Komentarze.Clear();
            if (!inFamilies(o.Grupa()) && !scope.contains(o.Id)) {
                d.persons.append(&o);
                continue;
            }
            // A person kept through the family alone enters the scope here, so that grave cards
            // and group photos find them.
            scope.add(o.Id);
            keepExisting(o.Zdjecia, media);
            keepExisting(o.Zdarzenia, events);
            keepExisting(o.Odwolania, citations);
            keepExisting(o.Zwiazki, unionIds);

            // Hidden persons lose notes and documentation whether or not the profile removes
            // restricted data. That setting decides only about the attributes and the monograph
            // below.
            const bool ukryta = IsOsobaHidden(o);
            if (p.OsobaNotatki == 0 || ukryta)
                o.Notatki.clear();
            documentation(o, ukryta);
            dates(o);

            // These pointers could name persons deleted at the end of this step. The godparents'
            // ids are exempt fields and stay.
            o.MatkaChOsoba = nullptr;
            o.OjciecChOsoba = nullptr;
            const bool zastrzezona = m_usunZastrzezone && ukryta;
            // For the portal every field is listed, so a person without restriction has nothing to
            // blank and the pass is skipped.
            if (p.TrybKopii != TrybPortalu || zastrzezona)
                attributes(o, pola, zastrzezona);
            if (!zastrzezona)
                keepMonografia(o.Id);
        }
        m_kopia.DeleteRecords(d);
        scope.resync();
    }

    void documentation(TDaneOsoby& o, bool ukryta) const
    {
        // The seven entries by their field ids: name 51.., public mark 61..,
        // text 71...
        const int rule = m_profil.Dokumentacja;
        // Entry 3 has its name in field 53, its mark in 63 and its text in 73. Under rule 2 an
        // empty field 63 therefore clears 53 and 73.
        for (int entry = 1; entry <= 7; ++entry) {
            // The public marks stay: they say nothing once the entry is empty.
            if (ukryta || rule == 0 || (rule == 2 && o.GetAttributeText(60 + entry).isEmpty())) {
                o.SetAttributeText(50 + entry, QString());
                o.SetAttributeText(70 + entry, QString());
            }
        }
    }

    static void applyDateRule(KVData& data, int rule)
    {
        // A rule other than 0 or 2 leaves the date whole.
        if (rule == 0)
            data.Clear();
        else if (rule == 2)
            data.KeepYearOnly();
    }

    void dates(TDaneOsoby& o) const
    {
        // Birth dates follow separate rules for the deceased and the living. The death date of a
        // person not marked deceased is left untouched.
        if (o.Zmarla) {
            applyDateRule(o.Dataur, m_profil.DataUrZmarlych);
            applyDateRule(o.Datazg, m_profil.DataZgonu);
        } else {
            applyDateRule(o.Dataur, m_profil.DataUrZyjacych);
        }
    }

    // A catalogue field as the person step treats it: whether the profile
    // passes it on, and the blank person's value that replaces it otherwise
    // (with the value of the field before it, for a custom value's name).
    // The same for every person, so found once for the step.
    struct Pole
    {
        int id = 0;
        bool listed = false;
        QString pusty;
        bool wlasny = false;
        QString pustyWlasny;
    };

    std::vector<Pole> polaAtrybutow(const AttributeCatalog& katalog) const
    {
        // Blank means what a newly made person returns for the field, which need not be an empty
        // text.
        const TDaneOsoby pusta;
        const IdList& kody = m_profil.KodAtrybutow;
        const bool wszystkie = m_profil.TrybKopii == TrybPortalu;
        std::vector<Pole> pola;
        for (int i = 0; i < katalog.Count(); ++i) {
            const int id = katalog.Id(i);
            if (isExempt(id))
                continue;
            Pole p;
            p.id = id;
            // The godparents' ids are exempt and get no entry here, so choosing id 302 or 303 in
            // the profile is what also passes on text field 304 or 305.
            p.listed = wszystkie || kody.contains(id) || (id == PoleMatkaCh && kody.contains(PoleIdMatkaCh)) ||
                       (id == PoleOjciecCh && kody.contains(PoleIdOjciecCh));
            p.pusty = pusta.GetAttributeText(id);
            p.wlasny = isCustomValue(id);
            if (p.wlasny)
                p.pustyWlasny = pusta.GetAttributeText(id - 1);
            pola.push_back(std::move(p));
        }
        return pola;
    }

    // Every catalogue field the profile does not pass on takes the blank
    // person's value. The portal's kind passes every field on; a restricted
    // person passes at most its names, or the restricted-data surname.
    void attributes(TDaneOsoby& o, const std::vector<Pole>& pola, bool zastrzezona) const
    {
        for (const Pole& pole : pola) {
            const int id = pole.id;
            bool listed = pole.listed;
            // For a restricted person a listed field is blanked too, with two exceptions. If the
            // profile shows names, the name fields stay as they are; if not, a listed surname is
            // replaced by text 329 in braces. A surname that is not listed becomes blank in either
            // case.
            if (listed && zastrzezona) {
                if (m_profil.DlaZastrzezonychPokazImieiNazwisko) {
                    if (isNameField(id))
                        continue;
                } else if (id == PoleNazwisko) {
                    o.SetNazwisko(QStringLiteral("{") + GetTekst(329) + QStringLiteral("}"));
                    continue;
                }
                listed = false;
            }
            if (listed)
                continue;
            o.SetAttributeText(id, pole.pusty);
            if (pole.wlasny)
                o.SetAttributeText(id - 1, pole.pustyWlasny);
        }
    }

    void sources()
    {
        const QSet<int> media = existingIds(m_kopia.Zdjecia);
        const QSet<int> citations = existingIds(m_kopia.Odwolania);
        KVBaza::DeleteSet d;
        for (const auto& z : m_kopia.Zrodla) {
            keepExisting(z->Zdjecia, media);
            keepExisting(z->Odwolania, citations);
            // A source left without citations goes, including one that had none before, so this
            // must follow the citation step.
            if (z->Odwolania.isEmpty())
                d.sources.append(z.get());
        }
        m_kopia.DeleteRecords(d);
    }

    void places()
    {
        // Earlier steps have deleted records and emptied place fields, so the index is rebuilt
        // before the reference counts are read; stale counts would keep places that nothing names
        // any more.
        m_kopia.RebuildMiejscaIndex();
        const QSet<int> media = existingIds(m_kopia.Zdjecia);
        KVBaza::DeleteSet d;
        for (const auto& m : m_kopia.Miejsca) {
            if (m->GetReferenceCount(-1) == 0) {
                d.places.append(m.get());
                continue;
            }
            keepMonografia(m->ID);
            keepExisting(m->Zdjecia, media);
        }
        m_kopia.DeleteRecords(d);
    }

    void graveCards(const Scope& scope)
    {
        const QSet<int> media = existingIds(m_kopia.Zdjecia);
        KVBaza::DeleteSet d;
        for (const auto& k : m_kopia.KartyGrobow) {
            // The family test applies only when families make the selection. With a chosen view or
            // a scope filled by the caller, the persons on the card decide.
            if (!m_zakresWypelniony && !viewChosen() && !inFamilies(k->Rodzina)) {
                d.graveCards.append(k.get());
                continue;
            }
            // One person in scope is enough, and a card that lists nobody is deleted.
            bool osobaWZakresie = false;
            for (int id : std::as_const(k->Osoby))
                osobaWZakresie = osobaWZakresie || scope.contains(id);
            if (m_profil.KartyGrobu == 0 || !osobaWZakresie) {
                d.graveCards.append(k.get());
                continue;
            }
            if (m_profil.KartyGrobu == 1)
                keepExisting(k->Zdjecia, media);
        }
        m_kopia.DeleteRecords(d);
    }

    void groupPhotos(const Scope& scope)
    {
        KVBaza::DeleteSet d;
        for (const auto& z : m_kopia.ZdjeciaGrupowe) {
            if (!m_zakresWypelniony && !viewChosen() && !inFamilies(z->Rodzina)) {
                d.groupPhotos.append(z.get());
                continue;
            }
            const int rule = m_profil.ZdjeciaGrupowe;
            if (rule == 0 || (rule == 2 && z->Prywatne != Publiczne)) {
                d.groupPhotos.append(z.get());
                continue;
            }
            // At 0 a photo stays whoever is marked on it. Otherwise at least one marked person
            // must be in scope, so a photo without marks goes.
            if (m_profil.ZdjeciaGrupoweWithPerson == 0)
                continue;
            bool osobaWZakresie = false;
            for (const ZG_Element& e : std::as_const(z->Znaczniki))
                osobaWZakresie = osobaWZakresie || scope.contains(e.IdOsoby);
            if (!osobaWZakresie)
                d.groupPhotos.append(z.get());
        }
        m_kopia.DeleteRecords(d);
    }

    KVBaza& m_kopia;
    // Not const, because startScope replaces its family list.
    FiltrDanych& m_profil;
    const bool m_zakresWypelniony;
    KVBaza& m_otwarta;
    const ZakresWidoku& m_zakresWidoku;
    const bool m_usunZastrzezone;
    IdList m_usunZdarzenia; // of restricted owners, then the events outside the profile
    IdList m_usunOdwolania; // likewise for citations
};

} // namespace

// The caller sees changes in three places: the copy is reduced, the profile's family list may be
// replaced, and the open database's scope is cleared and perhaps refilled. Both database
// references may name the same object.
void PruneByFiltrDanych(KVBaza& kopia, FiltrDanych& profil, bool zakresWypelniony, KVBaza& otwarta,
                        const ZakresWidoku& zakresWidoku)
{
    Pruning(kopia, profil, zakresWypelniony, otwarta, zakresWidoku).run();
}
