#include "publisher/FiltrPublikacji.h"

#include "model/FieldLists.h"
#include "model/KVTodoItem.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/PublikacjaOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"
#include "publisher/OpcjePublikacji.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include "model/TDaneOsoby.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

bool Jest(std::initializer_list<int> ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Emptied for everybody.
constexpr std::initializer_list<int> kKazdy = {1,  27, 28, 29,  102, 15, 32, 17, 33, 18, 222, 43,
                                               34, 39, 40, 440, 41,  19, 20, 22, 23, 80, 90};
// Emptied for a restricted person. The four custom attributes (410-417) are
// among them: their names and values are as personal as the rest.
constexpr std::initializer_list<int> kZastrzezone = {
    101, 35, 12, 13, 14, 322, 21, 240, 30,  31,  51,  52,  53,  54,  55,  56,  57,  61,  62,  63,  64,  65, 66,
    67,  71, 72, 73, 74, 75,  76, 77,  250, 306, 307, 301, 304, 305, 410, 411, 412, 413, 414, 415, 416, 417};
constexpr std::initializer_list<int> kDaty = {7, 10, 321, 320, 300};
constexpr std::initializer_list<int> kZera = {332, 333};
constexpr std::initializer_list<int> kBrakOsoby = {302, 303};
constexpr std::initializer_list<int> kNazwy = {3, 4, 5, 330, 331, 16};

} // namespace

void ClearOsobaField(TDaneOsoby& osoba, int fieldId, bool zostawNazwiska)
{
    if (Jest(kKazdy, fieldId)) {
        osoba.SetAttributeText(fieldId, QString());
        return;
    }
    if (IsOsobaVisible(osoba))
        return;
    if (Jest(kZastrzezone, fieldId) || Jest(kDaty, fieldId)) {
        osoba.SetAttributeText(fieldId, QString());
    } else if (fieldId == 9) {
        osoba.Zmarla = false;
    } else if (Jest(kZera, fieldId)) {
        osoba.SetAttributeText(fieldId, QStringLiteral("0"));
    } else if (Jest(kBrakOsoby, fieldId)) {
        osoba.SetAttributeText(fieldId, QStringLiteral("-1"));
    } else if (!zostawNazwiska && fieldId == 2) {
        osoba.Nazwisko = QString::fromUtf8(kDaneZastrzezone);
    } else if (!zostawNazwiska && Jest(kNazwy, fieldId)) {
        osoba.SetAttributeText(fieldId, QString());
    }
}

namespace {

constexpr int kPubliczne = 10;

// The multimedia items, events and citations by id: the database finds them
// by walking its lists, and the filter asks for every id of every record.
// Made again after each batch of deletes; an item deleted on its own is
// taken out with it.
struct Indeksy
{
    explicit Indeksy(const KVBaza& baza)
    {
        dodaj(zdjecia, baza.Zdjecia);
        dodaj(zdarzenia, baza.Zdarzenia);
        dodaj(odwolania, baza.Odwolania);
    }
    TZdjecie* Zdjecie(int id) const { return zdjecia.value(id, nullptr); }
    TZdarzenie* Zdarzenie(int id) const { return zdarzenia.value(id, nullptr); }
    TZrodloOdwolanie* Odwolanie(int id) const { return odwolania.value(id, nullptr); }

    QHash<int, TZdjecie*> zdjecia;
    QHash<int, TZdarzenie*> zdarzenia;
    QHash<int, TZrodloOdwolanie*> odwolania;

private:
    // The first record of an id, as the database's own search finds it.
    template <class T, class L>
    static void dodaj(QHash<int, T*>& mapa, const L& lista)
    {
        mapa.reserve(lista.Count());
        for (const auto& r : lista) {
            if (!mapa.contains(r->ID))
                mapa.insert(r->ID, r.get());
        }
    }
};

bool Zastrzezona(const TDaneOsoby& osoba)
{
    return !IsOsobaVisible(osoba);
}

// The date cut to its year: the qualifier and the first part's year stay,
// a date without a year becomes empty.
void DoRoku(KVData& data)
{
    KVData rok;
    rok.Parse(data.ToDisplayText(true, false).trimmed());
    data = rok;
}

QString NazwaPliku(const TZdjecie& z)
{
    const QString sciezka = z.GetFilePath(false);
    const QString suffix = QFileInfo(sciezka).suffix();
    return QString::number(z.ID) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// The ids of the list whose multimedia still exist, each stamped with its owner.
QList<int> Multimedia(const Indeksy& ix, const RefIdList& lista, int typ, int id, const QString& opis)
{
    QList<int> wynik;
    for (int idZdjecia : lista) {
        if (TZdjecie* z = ix.Zdjecie(idZdjecia)) {
            z->WWWTYP = typ;
            z->WWWID = id;
            z->WWWOPIS = opis;
            wynik.append(idZdjecia);
        }
    }
    return wynik;
}

QList<int> Zdarzenia(const Indeksy& ix, const RefIdList& lista)
{
    QList<int> wynik;
    for (int id : lista) {
        if (ix.Zdarzenie(id))
            wynik.append(id);
    }
    return wynik;
}

// The citation list without the citations the options exclude (all of them
// for a restricted person or union: an entry's text and its scans tell of
// the person as much as his own fields do); those are
// collected to be deleted all at once (a delete passes over every record
// list, so one per citation would cost the whole database each time).
QList<int> Odwolania(const Indeksy& ix, const RefIdList& lista, const OpcjePublikacji& o,
                     QList<TZrodloOdwolanie*>& doUsuniecia, QSet<int>& usuwane, bool wszystkie)
{
    QList<int> wynik;
    const QList<int> ids(lista.begin(), lista.end());
    for (int id : ids) {
        TZrodloOdwolanie* odw = ix.Odwolanie(id);
        if (!odw)
            continue;
        if (wszystkie || !o.CheckBoxOdwolania ||
            (o.ComboBoxOdwolania == OpcjePublikacji::TylkoPubliczne && odw->Prywatne != kPubliczne)) {
            if (!usuwane.contains(id)) {
                usuwane.insert(id);
                doUsuniecia.append(odw);
            }
            continue;
        }
        wynik.append(id);
    }
    return wynik;
}

// What the publication keeps back goes also where another record names it:
// the persons it withholds (the restricted ones and those of the families
// not chosen) lose their mention as a union's witness or a person's
// godparent, their marker on a group photo, their place on a grave card and
// the tasks about them; a union with a restricted spouse is published as a
// restricted union (its ceremonies, description, pictures, events and
// monograph are that spouse's too). Run before anything is deleted, while
// the ids still name their persons.
void UsunWzmianki(KVBaza& baza, const OpcjePublikacji& o)
{
    QSet<int> wstrzymane;
    QSet<int> zastrzezone;
    for (const auto& osoba : baza.Osoby) {
        if (Zastrzezona(*osoba))
            zastrzezone.insert(osoba->Id);
        if (Zastrzezona(*osoba) || !CzyRodzinaWybrana(o, osoba->GetAttributeText(102)))
            wstrzymane.insert(osoba->Id);
    }
    QSet<int> zwiazkiZastrzezone;
    for (const auto& z : baza.Zwiazki) {
        for (auto [id, tekst] : {std::pair{&z->SwMID, &z->SwMTXT}, std::pair{&z->SwZID, &z->SwZTXT}}) {
            if (wstrzymane.contains(*id)) {
                *id = -1;
                tekst->clear();
            }
        }
        if (zastrzezone.contains(z->Maz) || zastrzezone.contains(z->Zona))
            z->DaneZa = 1;
        if (z->DaneZa != 0)
            zwiazkiZastrzezone.insert(z->ID);
    }
    for (const auto& osoba : baza.Osoby) {
        for (const auto& [pole, tekst] : {std::pair{302, 304}, std::pair{303, 305}}) {
            if (wstrzymane.contains(pole == 302 ? osoba->IdMatkaCh : osoba->IdOjciecCh)) {
                osoba->SetAttributeText(pole, QStringLiteral("-1"));
                osoba->SetAttributeText(tekst, QString());
            }
        }
    }
    for (const auto& zg : baza.ZdjeciaGrupowe)
        zg->Znaczniki.removeIf([&](const ZG_Element& e) { return wstrzymane.contains(e.IdOsoby); });
    for (const auto& k : baza.KartyGrobow)
        k->Osoby.removeIf([&](int id) { return zastrzezone.contains(id); });
    std::vector<const KVTodoItem*> zadania;
    for (const auto& t : baza.Zadania) {
        if ((t->DotyczyTyp == KVTodoItem::DotyczyOsoba && wstrzymane.contains(t->DotyczyID)) ||
            (t->DotyczyTyp == KVTodoItem::DotyczyZwiazek && zwiazkiZastrzezone.contains(t->DotyczyID)))
            zadania.push_back(t.get());
    }
    for (const KVTodoItem* t : zadania)
        baza.Zadania.Take(t);
}

QString Opis510(KVBaza& baza, int id)
{
    TDaneOsoby* osoba = baza.FindOsoba(id);
    return osoba ? osoba->GetFormattedText(510, false) : QStringLiteral("N.N.");
}

} // namespace

namespace {

using Zbior = KVBaza::DeleteSet;

// The tree views, places, grave cards and persons outside the chosen
// families and options.
void UsunPozaWyborem(KVBaza& baza, const OpcjePublikacji& o)
{
    Zbior s;
    for (const auto& widok : baza.Widoki) {
        const TDaneOsoby* korzen = baza.FindOsoba(widok->cIdOsoby);
        if (!o.CheckBoxWidokiDrzewo || !CzyRodzinaWybrana(o, widok->Rodzina) || (korzen && Zastrzezona(*korzen)))
            s.views.append(widok.get());
    }
    for (const auto& m : baza.Miejsca)
        s.places.append(m.get());
    if (!o.CheckBoxKartaGrobu) {
        for (const auto& k : baza.KartyGrobow)
            s.graveCards.append(k.get());
    }
    for (const auto& osoba : baza.Osoby) {
        if (!CzyRodzinaWybrana(o, osoba->GetAttributeText(102)))
            s.persons.append(osoba.get());
    }
    baza.DeleteRecords(s);
}

// The unions outside the chosen families or without spouses, and the group
// photos the options leave out.
void UsunZwiazkiIZdjeciaGrupowe(KVBaza& baza, const OpcjePublikacji& o)
{
    Zbior s;
    for (const auto& z : baza.Zwiazki) {
        if (!CzyRodzinaWybrana(o, z->GRUPA) || (z->Maz == -1 && z->Zona == -1))
            s.unions.append(z.get());
    }
    for (const auto& zg : baza.ZdjeciaGrupowe) {
        if (!o.CheckBoxZG || !CzyRodzinaWybrana(o, zg->Rodzina) ||
            (o.ComboBoxZG == OpcjePublikacji::TylkoPubliczne && zg->Prywatne != kPubliczne))
            s.groupPhotos.append(zg.get());
    }
    baza.DeleteRecords(s);
}

// Multimedia: excluded by the options, and every item of a restricted
// person or union.
void UsunMultimediaWykluczone(KVBaza& baza, const OpcjePublikacji& o)
{
    QSet<int> ids;
    for (const auto& z : baza.Zdjecia) {
        if (!o.CheckBoxMultimedia ||
            (o.ComboBoxMultimdia == OpcjePublikacji::TylkoPubliczne && z->Prywatne != kPubliczne))
            ids.insert(z->ID);
    }
    for (const auto& osoba : baza.Osoby) {
        if (Zastrzezona(*osoba))
            ids.unite(QSet<int>(osoba->Zdjecia.begin(), osoba->Zdjecia.end()));
    }
    for (const auto& z : baza.Zwiazki) {
        if (z->DaneZa != 0)
            ids.unite(QSet<int>(z->Zdjecia.begin(), z->Zdjecia.end()));
    }
    Zbior s;
    const Indeksy ix(baza);
    for (int id : std::as_const(ids)) {
        if (TZdjecie* z = ix.Zdjecie(id))
            s.media.append(z);
    }
    baza.DeleteRecords(s);
}

// The events the options leave out and those of a restricted person or
// union; the others keep only the multimedia that stay.
void UsunZdarzeniaWykluczone(KVBaza& baza, const OpcjePublikacji& o)
{
    const Indeksy ix(baza);
    QSet<int> ids;
    for (const auto& e : baza.Zdarzenia) {
        if (!o.CheckBoxZdarzenia ||
            (o.ComboBoxZdarzenia == OpcjePublikacji::TylkoPubliczne && e->Prywatne != kPubliczne)) {
            ids.insert(e->ID);
            continue;
        }
        e->Zdjecia = Multimedia(ix, e->Zdjecia, e->Dotyczy,
                                e->Dotyczy == TZdarzenie::DotyczyHistoria ? e->ID : e->IDDotyczy, e->Nazwa);
    }
    for (const auto& osoba : baza.Osoby) {
        if (Zastrzezona(*osoba))
            ids.unite(QSet<int>(osoba->Zdarzenia.begin(), osoba->Zdarzenia.end()));
    }
    for (const auto& z : baza.Zwiazki) {
        if (z->DaneZa != 0)
            ids.unite(QSet<int>(z->Zdarzenia.begin(), z->Zdarzenia.end()));
    }
    Zbior s;
    for (int id : std::as_const(ids)) {
        if (TZdarzenie* e = ix.Zdarzenie(id))
            s.events.append(e);
    }
    baza.DeleteRecords(s);
}

// The family history: events of families not chosen go from the database.
void ZawezHistorie(KVBaza& baza, const OpcjePublikacji& o)
{
    IdList historia;
    Zbior s;
    const Indeksy ix(baza);
    for (int id : std::as_const(baza.Historia)) {
        TZdarzenie* e = ix.Zdarzenie(id);
        if (!e)
            continue;
        if (!CzyRodzinaWybrana(o, e->Rodzina))
            s.events.append(e);
        else
            historia.append(id);
    }
    baza.DeleteRecords(s);
    baza.Historia = historia;
}

// What the person and union steps share: the records left, and the
// citations they leave out (deleted together afterwards).
struct Przeglad
{
    explicit Przeglad(KVBaza& b)
        : baza(b),
          ix(b)
    {
    }
    KVBaza& baza;
    Indeksy ix;
    Zbior odwolaniaWykluczone;
    QSet<int> usuwaneOdwolania;
};

// The dates the options shorten and the documentation they leave out.
void ZawezDatyIDokumentacje(TDaneOsoby& osoba, const OpcjePublikacji& o)
{
    if (!osoba.Zmarla) {
        if (o.RadioButtonBezDUR)
            osoba.Dataur = KVData();
        else if (o.RadioButtonURTylkoRok)
            DoRoku(osoba.Dataur);
    } else if (o.CheckBoxRokUrodzeniaDlaZmarlych) {
        DoRoku(osoba.Dataur);
    }
    if (o.CheckBoxTylkoRokZgonu)
        DoRoku(osoba.Datazg);
    for (int k = 1; k <= 7; ++k) {
        const bool publiczny = osoba.GetAttributeText(60 + k) == QLatin1String("1");
        if (!o.CheckBoxDokumentacja || (o.ComboBoxDokumentacjaOsoby == OpcjePublikacji::TylkoPubliczne && !publiczny)) {
            osoba.SetAttributeText(50 + k, QString());
            osoba.SetAttributeText(70 + k, QString());
        }
    }
}

void FiltrujOsobe(Przeglad& p, TDaneOsoby& osoba, const OpcjePublikacji& o, const AttributeCatalog& katalog)
{
    Indeksy& ix = p.ix;
    const bool zastrzezona = Zastrzezona(osoba);
    osoba.Komentarze.Clear();
    ZawezDatyIDokumentacje(osoba, o);
    for (int i = 0; i < katalog.Count(); ++i)
        ClearOsobaField(osoba, katalog.Id(i), o.CheckBoxDaneZastrzezone);
    osoba.Zdjecia = Multimedia(ix, osoba.Zdjecia, 1, osoba.Id, osoba.GetFormattedText(510, false));
    if (zastrzezona) {
        if (TZdjecie* z = ix.Zdjecie(osoba.IdZdjecieDomyslne)) {
            ix.zdjecia.remove(z->ID);
            p.baza.DeleteZdjecie(z);
        }
        osoba.IdZdjecieDomyslne = -1;
    }
    // The default picture by the name under which the publication sends it.
    if (const TZdjecie* zd = ix.Zdjecie(osoba.IdZdjecieDomyslne)) {
        SetZdjecieDomPublikacji(osoba, NazwaPliku(*zd));
    } else {
        SetZdjecieDomPublikacji(osoba, QString());
        osoba.IdZdjecieDomyslne = -1;
    }
    osoba.Zdarzenia = Zdarzenia(ix, osoba.Zdarzenia);
    osoba.Odwolania =
        Odwolania(ix, osoba.Odwolania, o, p.odwolaniaWykluczone.citations, p.usuwaneOdwolania, zastrzezona);
}

// A restricted union keeps no ceremonies, end, engagement, witnesses or
// attributes of its own.
void WyczyscZastrzezonyZwiazek(TRodzina& z)
{
    for (TCeremonial* c : {&z.Ceremonia1, &z.Ceremonia2}) {
        c->DataCeremonii = KVData();
        c->MiejsceCeremonii.clear();
    }
    z.END_D = KVData();
    z.END_P.clear();
    z.Opis.clear();
    // The engagement, the witnesses and the union's own attributes
    // go with the ceremonies.
    z.ENGA_D = KVData();
    z.ENGA_P.clear();
    z.SwMID = -1;
    z.SwZID = -1;
    z.SwMTXT.clear();
    z.SwZTXT.clear();
    z.Atr1V.clear();
    z.Atr2V.clear();
}

void FiltrujZwiazek(Przeglad& p, TRodzina& z, const OpcjePublikacji& o)
{
    Indeksy& ix = p.ix;
    z.Komentarze.Clear();
    if (!o.CheckBoxOpisZwiazku)
        z.Opis.clear();
    z.Notatki.clear();
    if (z.DaneZa != 0)
        WyczyscZastrzezonyZwiazek(z);
    const QString opis = Opis510(p.baza, z.Maz) + QStringLiteral("<BR>") + Opis510(p.baza, z.Zona);
    z.Zdjecia = Multimedia(ix, z.Zdjecia, 2, z.ID, opis);
    if (const TZdjecie* zd = ix.Zdjecie(z.IdZdjecieDom)) {
        z.ZdjecieDom = NazwaPliku(*zd);
    } else {
        z.ZdjecieDom.clear();
        z.IdZdjecieDom = -1;
    }
    z.Zdarzenia = Zdarzenia(ix, z.Zdarzenia);
    z.Odwolania = Odwolania(ix, z.Odwolania, o, p.odwolaniaWykluczone.citations, p.usuwaneOdwolania, z.DaneZa != 0);
}

// The grave cards left without persons and the sources left without
// citations; the cards keep only the multimedia that stay.
void UsunPusteKartyIZrodla(KVBaza& baza, const Indeksy& ix)
{
    Zbior s;
    for (const auto& k : baza.KartyGrobow) {
        k->Zdjecia = Multimedia(ix, k->Zdjecia, 3, -1, k->Nazwa);
        if (k->Osoby.isEmpty())
            s.graveCards.append(k.get());
    }
    for (const auto& zr : baza.Zrodla) {
        if (zr->Odwolania.isEmpty())
            s.sources.append(zr.get());
    }
    baza.DeleteRecords(s);
}

} // namespace

void FiltrujDane(KVBaza& baza, const OpcjePublikacji& o)
{
    UsunWzmianki(baza, o);
    UsunPozaWyborem(baza, o);
    UsunZwiazkiIZdjeciaGrupowe(baza, o);
    UsunMultimediaWykluczone(baza, o);
    UsunZdarzeniaWykluczone(baza, o);
    ZawezHistorie(baza, o);
    baza.Komentarze.Clear();

    Przeglad p(baza);
    AttributeCatalog katalog;
    TDaneOsoby::FillAttributeCatalog(katalog, true);
    for (const auto& wsk : baza.Osoby)
        FiltrujOsobe(p, *wsk, o, katalog);
    for (const auto& wsk : baza.Zwiazki)
        FiltrujZwiazek(p, *wsk, o);

    // Deleting the citations also takes them out of their sources' lists.
    baza.DeleteRecords(p.odwolaniaWykluczone);

    UsunPusteKartyIZrodla(baza, p.ix);
}
