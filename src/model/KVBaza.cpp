/*
 * Implements the database's counting, finding, adding, change flags, website file names and id
 * scope. Persons and unions are found through hash maps that AddOsoba and AddZwiazek fill beside
 * the owning lists, while the other finds walk their list. Changes made here end in MarkModified,
 * MarkTreeDataChanged or NoteDataChanged, which move the data stamp that tells kept indexes they
 * are out of date. The id scope pairs its public list with a private set, and the set is trusted
 * only while the list still has the buffer and size noted at the last update.
 */
#include "model/KVBaza.h"

#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/MiejscaIndex.h"
#include "model/PrevVisible.h"
#include "model/ReferenceIndex.h"
#include "model/SearchTexts.h"

#include <algorithm>
#include <limits>

KVBaza* gBaza = nullptr;

void (*KVBaza::CaptionRefresh)(KVBaza& baza) = nullptr;
void (*KVBaza::SaveSortSettings)(const KVBaza& baza) = nullptr;

namespace {

// The (index+1)-th visible record in list order, or null.
template <class T, class Visible>
T* visibleItem(const OwnedList<T>& list, int index, Visible visible)
{
    // The counter is at least 1 when compared, so -1 could match nothing; returning here saves the
    // walk. For index 1 in a list of hidden, visible, visible, the third record is returned.
    if (index == -1)
        return nullptr;
    int seen = 0;
    for (const auto& r : list) {
        if (visible(*r) && ++seen == index + 1)
            return r.get();
    }
    return nullptr;
}

template <class T, class Visible>
int visibleCount(const OwnedList<T>& list, Visible visible)
{
    int n = 0;
    for (const auto& r : list)
        n += visible(*r) ? 1 : 0;
    return n;
}

template <class T, class Id>
T* findById(const OwnedList<T>& list, int id, Id idOf)
{
    // The first record with the id wins when several share it. The cost grows with the list, so a
    // loop over many ids is better served by an index made once.
    for (const auto& r : list) {
        if (idOf(*r) == id)
            return r.get();
    }
    return nullptr;
}

// Next (step 1) or previous (step -1) visible record after the given one.
template <class T, class Visible, class Id>
int neighbourId(const OwnedList<T>& list, const T* record, int step, Visible visible, Id idOf)
{
    if (!record || visibleCount(list, visible) < 2)
        return -1;
    const int position = list.IndexOf(record);
    if (position < 0)
        return -1;
    // One loop serves both directions, which is why both ends are tested. It starts beside the
    // record's list position, so the record itself is never returned.
    for (int i = position + step; i >= 0 && i < list.Count(); i += step) {
        if (visible(*list.At(i)))
            return idOf(*list.At(i));
    }
    return -1;
}

constexpr auto osobaVisible = [](const TDaneOsoby& o) { return o.Widoczna; };
constexpr auto osobaId = [](const TDaneOsoby& o) { return o.Id; };
constexpr auto zwiazekVisible = [](const TRodzina& z) { return z.Widoczny; };
constexpr auto zwiazekId = [](const TRodzina& z) { return z.ID; };
// These two serve the record types that name their members Widoczne and ID. Persons, unions and
// views spell the visible flag differently and need functions of their own.
constexpr auto widoczne = [](const auto& r) { return r.Widoczne; };
constexpr auto idOf = [](const auto& r) { return r.ID; };

} // namespace

KVBaza::KVBaza()
{
    Osoby.Reserve(10000);
    Zwiazki.Reserve(10000);
    Zdjecia.Reserve(10000);
    Zdarzenia.Reserve(1000);
    ZdjeciaGrupowe.Reserve(1000);
    Zrodla.Reserve(1000);
    Odwolania.Reserve(1000);
    KartyGrobow.Reserve(1000);
    Miejsca.Reserve(10000);
    Widoki.Reserve(1000);
}

KVBaza::~KVBaza()
{
    // The hook runs first, while the sort settings are still alive to be read.
    if (SaveSortSettings)
        SaveSortSettings(*this);
    // Only a pointer to this object is reset, so destroying a temporary copy leaves gBaza alone
    // when it already points back at another database.
    if (gBaza == this)
        gBaza = nullptr;
}

void KVBaza::Clear(KVBaza* records)
{
    NoteDataChanged();
    // The maps hold plain pointers to records owned by the lists, so they are emptied before those
    // records go.
    MapaOsob.clear();
    MapaZwiazkow.clear();
    // Every record deleted marks the database modified, persons and unions the
    // tree data changed as well.
    const bool drzewo = !Zwiazki.IsEmpty() || !Osoby.IsEmpty();
    // Noted before the lists are emptied, since afterwards they would all look empty and neither
    // flag would be set. Clearing a database without records moves the data stamp but marks
    // nothing modified.
    const bool rekordy = drzewo || !Zdarzenia.IsEmpty() || !Zdjecia.IsEmpty() || !Widoki.IsEmpty() ||
                         !ZdjeciaGrupowe.IsEmpty() || !Zrodla.IsEmpty() || !Odwolania.IsEmpty() ||
                         !KartyGrobow.IsEmpty() || !Miejsca.IsEmpty();
    if (records && records != this) {
        using std::swap;
        // After the swaps this database holds the records that `records` had before, and the Clear
        // calls below free those. Only the ten lists change places; the id maps and flags of
        // `records` are not touched.
        swap(Zwiazki, records->Zwiazki);
        swap(Osoby, records->Osoby);
        swap(Zdarzenia, records->Zdarzenia);
        swap(Zdjecia, records->Zdjecia);
        swap(Widoki, records->Widoki);
        swap(ZdjeciaGrupowe, records->ZdjeciaGrupowe);
        swap(Zrodla, records->Zrodla);
        swap(Odwolania, records->Odwolania);
        swap(KartyGrobow, records->KartyGrobow);
        swap(Miejsca, records->Miejsca);
    }
    // Unions before persons: they hold the cached links into the person list.
    Zwiazki.Clear();
    Osoby.Clear();
    Zdarzenia.Clear();
    Zdjecia.Clear();
    Widoki.Clear();
    ZdjeciaGrupowe.Clear();
    Zrodla.Clear();
    Odwolania.Clear();
    KartyGrobow.Clear();
    Miejsca.Clear();
    if (drzewo)
        MarkTreeDataChanged();
    if (rekordy)
        MarkModified();
    Historia.clear();
    Rodziny.Clear();
    MonografiePrywatne.clear();
    Monografie.clear();
    Komentarze.Clear();
    Zadania.Clear();
}

// ---- counts, items and finds ---------------------------------------------------------

int KVBaza::GetOsobaCount(bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleCount(Osoby, osobaVisible) : Osoby.Count();
}

TDaneOsoby* KVBaza::GetOsobaItem(int index, bool tylkoWidoczne) const
{
    // A visible-only item is found by a walk from the start of the list, so stepping through all
    // visible records by index costs about the square of their number.
    if (tylkoWidoczne)
        return visibleItem(Osoby, index, osobaVisible);
    // An empty list gives null quietly; the messages below appear only for a wrong index into a
    // list that has persons.
    if (Osoby.IsEmpty())
        return nullptr;
    if (index < 0) {
        orma::showMessage(QStringLiteral("GetOsobaItem: Index below zero!"));
        return nullptr;
    }
    if (index >= Osoby.Count()) {
        orma::showMessage(QStringLiteral("GetOsobaItem: Index above list size!"));
        return nullptr;
    }
    return Osoby.At(index);
}

int KVBaza::GetZwiazekCount(bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleCount(Zwiazki, zwiazekVisible) : Zwiazki.Count();
}

TRodzina* KVBaza::GetZwiazekItem(int index, bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleItem(Zwiazki, index, zwiazekVisible) : Zwiazki.At(index);
}

int KVBaza::GetZdjecieCount(bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleCount(Zdjecia, widoczne) : Zdjecia.Count();
}

TZdjecie* KVBaza::GetZdjecieItem(int index, bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleItem(Zdjecia, index, widoczne) : Zdjecia.At(index);
}

int KVBaza::GetZdarzenieCount() const
{
    return Zdarzenia.Count();
}

TZdarzenie* KVBaza::GetZdarzenieItem(int index) const
{
    return Zdarzenia.At(index);
}

int KVBaza::GetZdjecieGrupoweCount(bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleCount(ZdjeciaGrupowe, widoczne) : ZdjeciaGrupowe.Count();
}

ZG_Zdjecie* KVBaza::GetZdjecieGrupoweItem(int index, bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleItem(ZdjeciaGrupowe, index, widoczne) : ZdjeciaGrupowe.At(index);
}

int KVBaza::GetZrodloCount(bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleCount(Zrodla, widoczne) : Zrodla.Count();
}

TZrodlo* KVBaza::GetZrodloItem(int index, bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleItem(Zrodla, index, widoczne) : Zrodla.At(index);
}

int KVBaza::GetOdwolanieCount() const
{
    return Odwolania.Count();
}

TZrodloOdwolanie* KVBaza::GetOdwolanieItem(int index) const
{
    return Odwolania.At(index);
}

int KVBaza::GetKartaGrobuCount(bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleCount(KartyGrobow, widoczne) : KartyGrobow.Count();
}

TKartaGrobu* KVBaza::GetKartaGrobuItem(int index, bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleItem(KartyGrobow, index, widoczne) : KartyGrobow.At(index);
}

int KVBaza::GetMiejsceCount(bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleCount(Miejsca, widoczne) : Miejsca.Count();
}

TMiejsce* KVBaza::GetMiejsceItem(int index, bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleItem(Miejsca, index, widoczne) : Miejsca.At(index);
}

int KVBaza::GetWidokCount(bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleCount(Widoki, [](const TWidok& w) { return w.Widoczny; }) : Widoki.Count();
}

TWidok* KVBaza::GetWidokItem(int index, bool tylkoWidoczne) const
{
    return tylkoWidoczne ? visibleItem(Widoki, index, [](const TWidok& w) { return w.Widoczny; }) : Widoki.At(index);
}

TDaneOsoby* KVBaza::FindOsoba(int id) const
{
    if (id == -1)
        return nullptr;
    // Only persons filed in the map are found. One added with an id already taken is in the list
    // but not reachable here.
    const auto it = MapaOsob.find(id);
    return it == MapaOsob.end() ? nullptr : it->second;
}

TRodzina* KVBaza::FindZwiazek(int id) const
{
    if (id == -1)
        return nullptr;
    const auto it = MapaZwiazkow.find(id);
    return it == MapaZwiazkow.end() ? nullptr : it->second;
}

TZdjecie* KVBaza::FindZdjecie(int id) const
{
    // Unlike the two map lookups above, this walk and its sisters below don't treat -1 specially;
    // they compare it like other ids.
    return findById(Zdjecia, id, idOf);
}

TZdarzenie* KVBaza::FindZdarzenie(int id) const
{
    return findById(Zdarzenia, id, idOf);
}

ZG_Zdjecie* KVBaza::FindZdjecieGrupowe(int id) const
{
    return findById(ZdjeciaGrupowe, id, idOf);
}

TZrodlo* KVBaza::FindZrodlo(int id) const
{
    return findById(Zrodla, id, idOf);
}

TZrodloOdwolanie* KVBaza::FindOdwolanie(int id) const
{
    return findById(Odwolania, id, idOf);
}

TKartaGrobu* KVBaza::FindKartaGrobu(int id) const
{
    return findById(KartyGrobow, id, idOf);
}

TMiejsce* KVBaza::FindMiejsce(int id) const
{
    return findById(Miejsca, id, idOf);
}

TWidok* KVBaza::FindWidok(int id) const
{
    return findById(Widoki, id, idOf);
}

TKartaGrobu* KVBaza::FindKartaGrobuForOsoba(int idOsoby) const
{
    for (const auto& karta : KartyGrobow) {
        if (karta->ConcernsOsoba(idOsoby))
            return karta.get();
    }
    return nullptr;
}

int KVBaza::CountZdjeciaGrupoweForOsoba(int idOsoby1, int idOsoby2) const
{
    int n = 0;
    for (const auto& zdjecie : ZdjeciaGrupowe) {
        // One test for both persons, so a photo showing both counts once. With photos of {1, 2},
        // {2} and {3}, the answer for 1 and 2 is 2.
        if (zdjecie->FindElementByOsoba(idOsoby1) || zdjecie->FindElementByOsoba(idOsoby2))
            ++n;
    }
    return n;
}

TMiejsce* KVBaza::FindMiejsceByName(const QString& nazwa) const
{
    // Names are compared with letter case, and the first of several equal names in list order is
    // taken.
    for (const auto& miejsce : Miejsca) {
        if (miejsce->Nazwa == nazwa)
            return miejsce.get();
    }
    return nullptr;
}

QString KVBaza::GetMiejscowoscMiejsca(bool tylkoMiejscowosc, const QString& nazwa) const
{
    if (tylkoMiejscowosc) {
        if (const TMiejsce* miejsce = FindMiejsceByName(nazwa); miejsce && !miejsce->Miejscowosc.isEmpty())
            return miejsce->Miejscowosc;
    }
    return nazwa;
}

int KVBaza::GetNextOsobaId(const TDaneOsoby* osoba) const
{
    return neighbourId(Osoby, osoba, 1, osobaVisible, osobaId);
}

int KVBaza::GetPrevOsobaId(const TDaneOsoby* osoba) const
{
    return neighbourId(Osoby, osoba, -1, osobaVisible, osobaId);
}

int KVBaza::GetNextZwiazekId(const TRodzina* zwiazek) const
{
    return neighbourId(Zwiazki, zwiazek, 1, zwiazekVisible, zwiazekId);
}

int KVBaza::GetPrevZwiazekId(const TRodzina* zwiazek) const
{
    return neighbourId(Zwiazki, zwiazek, -1, zwiazekVisible, zwiazekId);
}

// ---- adding -------------------------------------------------------------------------------

void KVBaza::AddOsoba(TDaneOsoby* osoba)
{
    if (!osoba)
        return;
    Osoby.Append(osoba);
    if (osoba->Id != -1)
        // A taken id keeps its first record.
        MapaOsob.emplace(osoba->Id, osoba);
    // Both calls are needed: the first sets the tree flag but not the unsaved-changes flag, the
    // second the other way round.
    MarkTreeDataChanged();
    MarkModified();
}

void KVBaza::AddOsobaSorted(TDaneOsoby* osoba)
{
    // Checked here too, though AddOsoba checks it, so that a null person doesn't set off a sort.
    if (!osoba)
        return;
    AddOsoba(osoba);
    SortOsoby();
}

void KVBaza::AddZwiazek(TRodzina* zwiazek)
{
    if (!zwiazek)
        return;
    Zwiazki.Append(zwiazek);
    // emplace leaves an existing entry alone; assigning through the map's index operator would
    // redirect the id to the newer union.
    if (zwiazek->ID != -1)
        MapaZwiazkow.emplace(zwiazek->ID, zwiazek);
    MarkTreeDataChanged();
    MarkModified();
}

void KVBaza::AddZdjecie(TZdjecie* zdjecie)
{
    // The database counts as modified only when the list reports that it took the record. The tree
    // flag stays as it is, since only persons and unions set it when added; the adds below follow
    // the same pattern.
    if (Zdjecia.Append(zdjecie))
        MarkModified();
}

void KVBaza::AddZdarzenie(TZdarzenie* zdarzenie)
{
    if (Zdarzenia.Append(zdarzenie))
        MarkModified();
}

void KVBaza::AddZrodlo(TZrodlo* zrodlo)
{
    if (Zrodla.Append(zrodlo))
        MarkModified();
}

void KVBaza::AddOdwolanie(TZrodloOdwolanie* odwolanie)
{
    if (Odwolania.Append(odwolanie))
        MarkModified();
}

void KVBaza::AddKartaGrobu(TKartaGrobu* karta)
{
    if (KartyGrobow.Append(karta))
        MarkModified();
}

void KVBaza::AddZdjecieGrupowe(ZG_Zdjecie* zdjecie)
{
    if (ZdjeciaGrupowe.Append(zdjecie))
        MarkModified();
}

// ---- place index and list neighbours (MiejscaIndex.h, PrevVisible.h) ------------------------

void KVBaza::RegisterMiejsce(TMiejsce* miejsce, const QString& nazwa, int rodzaj, int idObiektu, int idDrugie)
{
    ::RegisterMiejsce(*this, miejsce, nazwa, rodzaj, idObiektu, idDrugie);
}

// The leading :: in this group picks the free function of the same name. Without it the name would
// find the member itself, whose parameters don't fit the call.
void KVBaza::RegisterMiejscaOsoby(const TDaneOsoby& osoba)
{
    ::RegisterMiejscaOsoby(*this, osoba);
}

void KVBaza::RegisterMiejscaZwiazku(const TRodzina& zwiazek)
{
    ::RegisterMiejscaZwiazku(*this, zwiazek);
}

void KVBaza::RegisterMiejsceZdarzenia(const TZdarzenie& zdarzenie)
{
    ::RegisterMiejsceZdarzenia(*this, zdarzenie);
}

void KVBaza::RebuildMiejscaIndex()
{
    ::RebuildMiejscaIndex(*this);
}

bool KVBaza::RebuildMiejscaIfStale()
{
    if (!MiejscaNieaktualne)
        return false;
    RebuildMiejscaIndex();
    // Sorted after the rebuild, so that the order is that of the places as the rebuilt index
    // leaves them.
    SortMiejsca();
    return true;
}

void KVBaza::RenameMiejsce(const QString& stary, const QString& nowy)
{
    ::RenameMiejsce(*this, stary, nowy);
}

int KVBaza::FindPrevVisibleZrodlo(const TZrodlo* zrodlo) const
{
    return ::FindPrevVisibleZrodlo(*this, zrodlo);
}

int KVBaza::FindPrevVisibleZdjecieGrupowe(const ZG_Zdjecie* zdjecie) const
{
    return ::FindPrevVisibleZdjecieGrupowe(*this, zdjecie);
}

int KVBaza::FindPrevVisibleKartaGrobu(const TKartaGrobu* karta) const
{
    return ::FindPrevVisibleKartaGrobu(*this, karta);
}

// ---- ids and change flags --------------------------------------------------------------------

int KVBaza::NextId()
{
    // Past the largest id there is none: the counter would wrap round to ids
    // below zero (-1 is "none", -100 the default tree view) and on up to ids
    // the records already hold.
    if (ID == std::numeric_limits<int>::max())
        return -1;
    // The counter holds the last id given out, so a new database, which starts at 10000, hands out
    // 10001 first.
    return ++ID;
}

void KVBaza::MarkModified()
{
    NoteDataChanged();
    Zmodyfikowana = true;
    // Called after the flag is set, so a caption made from the database already sees it as
    // modified. The hook may be null when no layer above has set it.
    if (CaptionRefresh)
        CaptionRefresh(*this);
    PulpitNieaktualny = true;
}

void KVBaza::MarkTreeDataChanged()
{
    NoteDataChanged();
    DaneDrzewaZmienione = true;
    PulpitNieaktualny = true;
}

void KVBaza::SetChangeCounting(bool liczenie)
{
    // Switching either way sets the count back to 0, so read LiczbaZmian before counting is turned
    // off.
    LiczenieZmian = liczenie;
    LiczbaZmian = 0;
}

void KVBaza::CountChange(const QString& przed, const QString& po)
{
    // The stamp moves even when counting is off or the texts are equal; only the counter depends
    // on a real difference.
    NoteDataChanged();
    if (LiczenieZmian && przed != po)
        ++LiczbaZmian;
}

// ---- colour marks and website file names -----------------------------------------------------

void KVBaza::BuildSelectColorList(bool osoby, bool zwiazki, QStringList* koloryWlasne)
{
    // With a list given, the call only hands over the saved custom colours: the two flags are not
    // looked at and KoloryZaznaczenia stays as it was.
    if (koloryWlasne) {
        // The first colour dialog to ask receives the saved custom colours once.
        if (!UstawieniaGlobalne::Color.isEmpty()) {
            *koloryWlasne = SplitCommaText(UstawieniaGlobalne::Color);
            // Emptied after the handover, so a later call leaves its caller's list untouched.
            UstawieniaGlobalne::Color.clear();
        }
        return;
    }
    SortedStringList kolory;
    if (osoby) {
        for (const auto& o : Osoby) {
            // Colour 0 means no mark and is left out; the rest are kept as decimal text.
            if (o->SelectColor != 0)
                kolory.Add(QString::number(o->SelectColor));
        }
    }
    if (zwiazki) {
        for (const auto& z : Zwiazki) {
            if (z->SelectColor != 0)
                kolory.Add(QString::number(z->SelectColor));
        }
    }
    KoloryZaznaczenia = kolory.Items();
}

bool KVBaza::AddNazwaPliku(const QString& sciezka)
{
    // The result tells only whether the path was empty, not whether it was new to the list.
    if (sciezka.isEmpty())
        return false;
    NazwyPlikow.Add(sciezka);
    return true;
}

void KVBaza::AddNazwyPlikow(const QStringList& sciezki)
{
    NazwyPlikow.AddAll(sciezki);
}

QString KVBaza::GetNazwaPlikuWWW(int numer, const QString& sufiks, const QString& sciezka, bool poId) const
{
    if (poId)
        return QString::number(numer) + sufiks;
    // The position tells apart files of the same name in different folders. The list is sorted, so
    // a path added later can shift it; ask for names once all paths are in.
    const int k = NazwyPlikow.IndexOf(sciezka);
    // The file name of a path written on Windows or here.
    const int slash = qMax(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    // With no slash found, slash is -1 and the whole text is taken as the name.
    QString name = sciezka.mid(slash + 1).toLower();
    // Looked for after the folders are cut off, so a dot in a folder name does no harm. Only the
    // last extension goes: "plan.v2.jpg" becomes "plan.v2".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    // Counted from 1: the path C:\foto\Dom.JPG at position 4 gives "dom_5".
    name = FoldPolishLetters(name + QLatin1Char('_') + QString::number(k + 1), true);
    // The name is a page's link as it stands: a sign that a web address reads
    // otherwise ("#", "?", "%", quotes and the like) would make it point
    // elsewhere.
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    return name;
}

// ---- id scope ---------------------------------------------------------------------------------

void KVBaza::ZakresIndex::wypelnij(const IdList& lista)
{
    // Emptied first, so that ids no longer in the list don't linger in the set.
    ids.wyczysc();
    for (const int id : lista)
        ids.dodaj(id);
    // The address is kept only to be compared, never read through. constData is used because it
    // doesn't detach a shared list, which would move the buffer just noted.
    dane = lista.constData();
    rozmiar = lista.size();
}

bool KVBaza::zakresIndexAktualny() const
{
    // An append made directly to Zakres changes its size, so the set then counts as out of date. A
    // direct change that keeps both size and buffer would go unnoticed, so the list must not be
    // edited that way.
    return m_zakresIndex.rozmiar == Zakres.size() && m_zakresIndex.dane == Zakres.constData();
}

bool KVBaza::ZakresZawiera(int id) const
{
    // Lists appended to directly (the writers' own scope sets do that) are
    // searched, as they always were.
    return zakresIndexAktualny() ? m_zakresIndex.ids.zawiera(id) : Zakres.contains(id);
}

bool KVBaza::IsInZakres(int idOsoby) const
{
    // While the scope is off every id counts as inside, whatever the list holds.
    return !ZakresAktywny || ZakresZawiera(idOsoby);
}

bool IsInZakres(const KVBaza* baza, const ZakresId* zakres, int id)
{
    // A scope given by the caller decides alone; the database's list and its ZakresAktywny switch
    // are not asked.
    if (zakres)
        return zakres->Obejmuje(id);
    return !baza || baza->IsInZakres(id);
}

void KVBaza::AddToZakres(int idOsoby)
{
    // Brings in ids appended to the list directly; without this the repeat test below would miss
    // them and add them twice.
    if (!zakresIndexAktualny())
        m_zakresIndex.wypelnij(Zakres);
    if (!m_zakresIndex.ids.dodaj(idOsoby))
        return;
    Zakres.append(idOsoby);
    // The append changes the size and may move the buffer, so both are noted again. Otherwise the
    // set would look out of date at the next call and be refilled from the whole list for each id
    // added.
    m_zakresIndex.dane = Zakres.constData();
    m_zakresIndex.rozmiar = Zakres.size();
}

void KVBaza::GetZakres()
{
    Zakres.clear();
    // Refilled from the now empty list, which empties the set and notes the new state.
    // ZakresAktywny is left alone, so while the scope is on no id is inside until one is added.
    m_zakresIndex.wypelnij(Zakres);
}

// ---- sort settings ------------------------------------------------------------------------------

const std::array<KVBaza::SortSettingsName, 8>& KVBaza::SortSettingsTable()
{
    // The texts are the names settings are stored under, so changing one would lose touch with
    // what was stored before. Keep the array's size in step with its entries: a missing one would
    // leave a null name and a null member pointer.
    static const std::array<SortSettingsName, 8> table{{
        {"SortOsoby", &KVBaza::SortSettingsOsoby},
        {"SortZdjecia", &KVBaza::SortSettingsZdjecia},
        {"SortWidoki", &KVBaza::SortSettingsWidoki},
        {"SortZwiazki", &KVBaza::SortSettingsZwiazki},
        {"SortKG", &KVBaza::SortSettingsKG},
        {"SortZG", &KVBaza::SortSettingsZG},
        {"SortZrodla", &KVBaza::SortSettingsZrodla},
        {"SortMiejsca", &KVBaza::SortSettingsMiejsca},
    }};
    return table;
}

KVBaza& ProgramDatabase()
{
    // Being a function's static object, it is built by the first call and destroyed at program
    // end, when its destructor still calls SaveSortSettings if set; that hook must be usable so
    // late.
    static KVBaza baza;
    return baza;
}
