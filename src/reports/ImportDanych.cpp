/*
 * Moves a chosen part of one loaded database into another. ZakresImportu walks unions, children
 * and parents to a list of source ids; ImportujDane prunes the source copy down to that list, and
 * PrzygotowanieImportu then rewrites the remaining records in place. One MapaId serves all record
 * kinds, so a link and the record it names end up with the same new number whichever is met first.
 * Kopie keeps track of the files copied along the way, so a stop before the handover can remove
 * them. The order matters: names are saved before pruning, persons are renumbered before unions,
 * and przeniesRekordy comes last.
 */
#include "reports/ImportDanych.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <unordered_set>

#include "datafile/FiltrDanych.h"
#include "datafile/IdScope.h"
#include "datafile/MediaFiles.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/PruneByFiltrDanych.h"
#include "foundation/FileHelpers.h"
#include "foundation/Utilities.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/PersonTexts.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"

// The map does not check that the source id names a record: an id met for the first time gets a
// number whether or not its record comes along. Callers that need that check make it first, as
// powiazanie does.
int MapaId::operator()(int stare)
{
    // Without this test, every empty link would share one fresh id and seem to point at a record.
    if (stare == -1)
        return -1;
    const auto it = m_nowe.constFind(stare);
    if (it != m_nowe.constEnd())
        return *it;
    const int nowe = m_otwarta.NextId();
    m_nowe.insert(stare, nowe);
    m_stare.append(stare);
    return nowe;
}

namespace {

// Person and union ids go into the same list, in the order met. The list and the set must hold the
// same ids, so additions go through dodaj.
struct Zakres
{
    QList<int> ids;
    std::unordered_set<int> jest;
    // Returns true only when the id is new. Adding 5, -1 and 5 again leaves the list as just 5,
    // and the last two calls return false.
    bool dodaj(int id)
    {
        if (id == -1 || !jest.insert(id).second)
            return false;
        ids.append(id);
        return true;
    }
};

// Adds the union, both spouses and the children, but does not follow a spouse's other unions. Say
// union 10 joins 1 and 2, their child 3 is in union 11 with 4, and those two have child 5. Without
// potomkowie the walk stops at 3; with it, 11, 4 and 5 follow.
void dodajZwiazekIPotomkow(const KVBaza& b, Zakres& z, std::unordered_set<int>& odwiedzone, int idZwiazku,
                           bool potomkowie)
{
    // A union is walked once: data in which a person is their own
    // descendant would otherwise never end.
    const TRodzina* u = b.FindZwiazek(idZwiazku);
    if (!u || !odwiedzone.insert(idZwiazku).second)
        return;
    z.dodaj(u->ID);
    z.dodaj(u->Maz);
    z.dodaj(u->Zona);
    for (const auto& d : u->Dzieci) {
        const TDaneOsoby* dz = d ? b.FindOsoba(d->IdOsoby) : nullptr;
        if (!dz)
            continue;
        z.dodaj(dz->Id);
        if (potomkowie)
            for (const int idZw : dz->Zwiazki)
                dodajZwiazekIPotomkow(b, z, odwiedzone, idZw, true);
    }
}

// Climbs from one person through the parents' unions. zeZwiazkami is true only for the person the
// import starts from; the recursive calls pass false, so the unions and children of ancestors are
// not pulled in.
void dodajPrzodkow(const KVBaza& b, Zakres& z, std::unordered_set<int>& odwiedzone, const OpcjeImportu& o, int idOsoby,
                   bool zeZwiazkami)
{
    if (idOsoby == -1)
        return;
    z.dodaj(idOsoby);
    // A person is walked up once, whatever number of lines reach them.
    if (!odwiedzone.insert(idOsoby).second)
        return;
    const TDaneOsoby* osoba = b.FindOsoba(idOsoby);
    if (zeZwiazkami && o.zwiazkiIDzieci && osoba) {
        for (const int idZw : osoba->Zwiazki) {
            const TRodzina* u = b.FindZwiazek(idZw);
            if (!u)
                continue;
            z.dodaj(u->ID);
            z.dodaj(u->Maz);
            z.dodaj(u->Zona);
            for (const auto& d : u->Dzieci)
                if (d)
                    z.dodaj(d->IdOsoby);
            // The partner is whichever spouse is not this person. A missing partner is -1, and the
            // call returns at once.
            if (o.przodkowieWspolmalzonkow)
                dodajPrzodkow(b, z, odwiedzone, o, u->Maz == idOsoby ? u->Zona : u->Maz, false);
        }
    }
    const TRodzina* rodzice = b.FindRodzinaByDziecko(idOsoby, false);
    if (!rodzice)
        return;
    z.dodaj(rodzice->ID);
    for (const int rodzic : rodzice->SpouseIds()) {
        // Must be read before the insert below: afterwards every known parent would count as
        // already present and the climb would stop after one generation. An absent parent (-1) is
        // never in the set, so it counts as new, and the recursive call returns at once.
        const bool nowy = !z.jest.count(rodzic);
        z.dodaj(rodzic);
        if (nowy)
            dodajPrzodkow(b, z, odwiedzone, o, rodzic, false);
    }
}

// Rewrites the ids in place, keeping the order and length of the list; -1 entries stay -1.
void mapujListe(MapaId& m, IdList& lista)
{
    for (int& id : lista)
        id = m(id);
}
void mapujListe(MapaId& m, RefIdList& lista)
{
    lista.Edit([&m](IdList& ids) { mapujListe(m, ids); });
}

// The files this import placed in the open database's folders (not those
// it found there already), removed again when the import stops.
struct Kopie
{
    // Absolute paths that are already accounted for: the folder's files from before the import,
    // plus each copy noted since.
    QSet<QString> byly;
    QStringList nowe;
    // A path found in byly is either an older file of the open database, which a rollback must not
    // delete, or a copy noted before.
    void zanotuj(const QString& sciezka)
    {
        const QString p = QFileInfo(sciezka).absoluteFilePath();
        if (!byly.contains(p)) {
            byly.insert(p);
            nowe << p;
        }
    }
    void wycofaj()
    {
        for (const QString& p : std::as_const(nowe))
            QFile::remove(p);
        // Emptied so that a second call has nothing to remove.
        nowe.clear();
    }
};

// Lists only the files directly in the folder, as absolute paths, the same form that
// Kopie::zanotuj compares.
QSet<QString> plikiFolderu(const QString& folder)
{
    QSet<QString> out;
    // An empty QDir path means the current directory, so without this return the files of the
    // working directory would be listed.
    if (folder.isEmpty())
        return out;
    const QDir d(folder);
    for (const QString& n : d.entryList(QDir::Files))
        out.insert(QFileInfo(d.filePath(n)).absoluteFilePath());
    return out;
}

// Returns the path to store in the record, or an empty string when nothing was copied; the callers
// then leave the stored path as it was.
QString kopiujMedia(const QString& zapisana, const QString& folderZrodla, int rodzaj, const QString& folderMultimediow,
                    Kopie& kopie)
{
    const QString plik = PlikDoSkopiowania(zapisana, folderZrodla);
    if (plik.isEmpty())
        return QString();
    const QString wynik = AddPlikMultimedialny(plik, false, rodzaj, 0, folderMultimediow, QString(), true);
    // Only a result lying directly in the multimedia folder is noted, because wycofaj deletes what
    // is noted. The made-up name x gives the folder's own path with or without a trailing slash:
    // both "/db/media" and "/db/media/" become "/db/media/x", whose absolutePath is "/db/media".
    if (!wynik.isEmpty() && !folderMultimediow.isEmpty() &&
        QFileInfo(wynik).absolutePath() ==
            QFileInfo(QDir(folderMultimediow).filePath(QStringLiteral("x"))).absolutePath())
        kopie.zanotuj(wynik);
    return wynik;
}

} // namespace

QList<int> ZakresImportu(const KVBaza& b, const OpcjeImportu& o)
{
    Zakres z;
    // Holds union ids in the descendant walk and person ids in the ancestor walk. One call runs
    // only one of the two, so they do not mix.
    std::unordered_set<int> odwiedzone;
    switch (o.zakres) {
    case OpcjeImportu::Osoba:
        z.dodaj(o.idOsoby);
        break;
    // Both cases start from the person's own unions; only Potomkowie goes on into the unions of
    // the children. A person who is not found leaves the list empty.
    case OpcjeImportu::ZwiazkiIDzieci:
    case OpcjeImportu::Potomkowie:
        if (const TDaneOsoby* osoba = b.FindOsoba(o.idOsoby)) {
            z.dodaj(osoba->Id);
            for (const int idZw : osoba->Zwiazki)
                dodajZwiazekIPotomkow(b, z, odwiedzone, idZw, o.zakres == OpcjeImportu::Potomkowie);
        }
        break;
    case OpcjeImportu::Przodkowie:
        dodajPrzodkow(b, z, odwiedzone, o, o.idOsoby, true);
        break;
    case OpcjeImportu::Wszystko:
        for (int i = 0; i < b.GetZwiazekCount(false); ++i) {
            const TRodzina* u = b.GetZwiazekItem(i, false);
            z.dodaj(u->ID);
            z.dodaj(u->Maz);
            z.dodaj(u->Zona);
        }
        // Persons already added as spouses are skipped by dodaj; this loop brings in the rest,
        // such as children and people without a union.
        for (int i = 0; i < b.GetOsobaCount(false); ++i)
            z.dodaj(b.GetOsobaItem(i, false)->Id);
        break;
    }
    return z.ids;
}

// folderZrodla must end with a slash, because the folder name is appended to it directly.
QString PlikDoSkopiowania(const QString& zapisana, const QString& folderZrodla)
{
    QString sciezka = zapisana;
    bool przenosny = false;
    if (sciezka.startsWith(QLatin1String("[#]"))) {
        // The portable layout names files below the source's own multimedia
        // folder; a path that climbs out of it is not followed.
        const QString folder = QDir::cleanPath(folderZrodla + QStringLiteral("multimedia"));
        const QString reszta = sciezka.mid(3).trimmed().replace(QLatin1Char('\\'), QLatin1Char('/'));
        // cleanPath resolves the ".." parts before the test below. With the source in "/a/",
        // "[#]\foto\b.jpg" becomes "/a/multimedia/foto/b.jpg" and passes, while "[#]..\b.jpg"
        // becomes "/a/b.jpg" and is refused.
        sciezka = QDir::cleanPath(folder + QLatin1Char('/') + reszta);
        // The slash belongs to the test: without it, a neighbouring folder such as
        // "/a/multimedia2" would match too. A bare "[#]" gives the folder itself and is refused as
        // well.
        if (!sciezka.startsWith(folder + QLatin1Char('/')))
            return QString();
        przenosny = true;
    }
    // Only ordinary paths are searched for under the source folder. A portable path whose file is
    // missing falls through to the next test and yields an empty result.
    if (!QFileInfo(sciezka).isFile() && !przenosny)
        sciezka = LocateFileUnderFolder(folderZrodla, zapisana);
    if (!QFileInfo(sciezka).isFile())
        return QString();
    // A foreign file names what it likes: only media and documents are
    // copied into the multimedia folder, which the website may publish.
    if (!IsViewableDocument(sciezka))
        return QString();
    return sciezka;
}

namespace {

// The scope's profile of an import: everything of the chosen persons comes
// along, restricted data too, and no family list limits it.
FiltrDanych profilImportu()
{
    FiltrDanych profil;
    profil.Historia = 0;
    // Each switch is listed by hand, so one added to FiltrDanych later keeps its default here
    // until it is put in this list.
    for (int* pole : {&profil.Zdarzenia,
                      &profil.Dokumentacja,
                      &profil.Multimedia,
                      &profil.MonografieStatus,
                      &profil.MonografieOsob,
                      &profil.MonografieZwiazki,
                      &profil.MonografieZdarzenia,
                      &profil.OdwolaniaZrodla,
                      &profil.ZdjeciaGrupowe,
                      &profil.ZdjeciaGrupoweWithPerson,
                      &profil.KartyGrobu,
                      &profil.OsobaNotatki,
                      &profil.ZwiazkiNotatki,
                      &profil.ZwiazkiOpis,
                      &profil.ZwiazkiSwiadkowie,
                      &profil.ZwiazkiDaneDodatkowe,
                      &profil.ZwiazkiDaneWyliczeniowe,
                      &profil.ZwiazkiMiejsca,
                      &profil.DataUrZyjacych,
                      &profil.DataUrZmarlych,
                      &profil.DataZgonu,
                      &profil.DatyZwiazkow})
        *pole = 1;
    profil.UsunDaneZastrzezone = false;
    profil.IdWidoku = 0;
    profil.ListaRodzin = QStringLiteral("#$%#$%#1123423@#$@#$@#$@#$@#$");
    return profil;
}

// A godparent or witness who does not come along keeps only the name,
// as text: their id would name an unrelated record of the open data.
void nazwiskaChrzestnychISwiadkow(KVBaza& zrodlo)
{
    // Has to run while the source is still whole, since after pruning the godparent's record may
    // be gone. The scope is not consulted: the name is filled in for each godparent found, and
    // powiazanie later decides whether the id stays. A text already present is not overwritten.
    for (int i = 0; i < zrodlo.GetOsobaCount(false); ++i) {
        TDaneOsoby* os = zrodlo.GetOsobaItem(i, false);
        for (auto [id, pole] : {std::pair{os->IdMatkaCh, int(TDaneOsoby::PoleMatkaCh)},
                                std::pair{os->IdOjciecCh, int(TDaneOsoby::PoleOjciecCh)}})
            if (const TDaneOsoby* ch = zrodlo.FindOsoba(id); ch && os->RareText(pole).isEmpty())
                os->SetRareText(pole, GetOsobaImieNazwisko(*ch));
    }
    for (int i = 0; i < zrodlo.GetZwiazekCount(false); ++i) {
        TRodzina* u = zrodlo.GetZwiazekItem(i, false);
        // Pairs of pointers, because the text is written back into the union itself.
        for (auto [id, tekst] : {std::pair{&u->SwMID, &u->SwMTXT}, std::pair{&u->SwZID, &u->SwZTXT}})
            if (const TDaneOsoby* sw = zrodlo.FindOsoba(*id); sw && tekst->isEmpty())
                *tekst = GetOsobaImieNazwisko(*sw);
    }
}

// The pruned source copy's records made ready for the open data, kind by
// kind in this order (the new ids are given as they are asked for): new ids,
// links that stay inside the import, copies of the files and monographs.
class PrzygotowanieImportu
{
public:
    struct Monografia
    {
        // The new id, under which AddMonografia registers the copy in the open database.
        int id;
        // 1 for a person's monograph, 2 for a union's.
        int rodzaj;
        int prywatna;
    };

    // Most arguments are kept as references, so they must outlive this object.
    PrzygotowanieImportu(KVBaza& zrodlo, KVBaza& otwarta, const OpcjeImportu& o, const FolderyImportu& f,
                         const std::unordered_set<int>& mediaMiejsc, Kopie& kopie)
        : zrodlo(zrodlo),
          o(o),
          f(f),
          mediaMiejsc(mediaMiejsc),
          kopie(kopie),
          m(otwarta)
    {
        const QFileInfo plik(f.plikZrodla);
        // Ends with the slash that PlikDoSkopiowania relies on.
        folderZrodla = plik.absolutePath() + QLatin1Char('/');
        // Only the last suffix is dropped: "/a/rod.2.dat" gives "/a/rod.2_monografie/".
        monografieZrodla =
            plik.absolutePath() + QLatin1Char('/') + plik.completeBaseName() + QStringLiteral("_monografie/");
    }

    // Must run before Zwiazki, which relies on the zostaja set filled here.
    void Osoby(int liczba)
    {
        // Collects the source ids in a pass of its own, before the next loop overwrites them.
        for (int i = 0; i < liczba; ++i)
            zostaja.insert(zrodlo.GetOsobaItem(i, false)->Id);
        for (int i = 0; i < liczba; ++i) {
            TDaneOsoby* os = zrodlo.GetOsobaItem(i, false);
            // The monograph's file name and its entry in the source go by the old id, which the
            // next line replaces.
            const int stare = os->Id;
            os->Id = m(os->Id);
            os->IdZdjecieDomyslne = m(os->IdZdjecieDomyslne);
            mapujListe(m, os->Zdjecia);
            mapujListe(m, os->Zdarzenia);
            mapujListe(m, os->Zwiazki);
            mapujListe(m, os->Odwolania);
            if (o.oznacz)
                os->SelectColor = o.kolor;
            monografia(stare, os->Id, 1);
        }
        // The godparent ids still hold source numbers at this point, which is what zostaja
        // contains. The cached pointers are cleared with them, so the link rests on the id alone.
        for (int i = 0; i < liczba; ++i) {
            TDaneOsoby* os = zrodlo.GetOsobaItem(i, false);
            os->MatkaChOsoba = nullptr;
            os->OjciecChOsoba = nullptr;
            powiazanie(os->IdMatkaCh);
            powiazanie(os->IdOjciecCh);
        }
    }

    void Zwiazki(int liczba)
    {
        for (int i = 0; i < liczba; ++i) {
            TRodzina* u = zrodlo.GetZwiazekItem(i, false);
            const int stare = u->ID;
            u->ID = m(u->ID);
            u->IdZdjecieDom = m(u->IdZdjecieDom);
            // Spouses and children were numbered in Osoby, so the map returns those same ids here.
            u->Maz = m(u->Maz);
            u->Zona = m(u->Zona);
            mapujListe(m, u->Zdjecia);
            mapujListe(m, u->Zdarzenia);
            mapujListe(m, u->Odwolania);
            if (o.oznacz)
                u->SelectColor = o.kolor;
            for (auto& d : u->Dzieci)
                if (d)
                    d->IdOsoby = m(d->IdOsoby);
            // Tests against the source ids gathered in Osoby; with that set still empty, every
            // witness link would become -1.
            powiazanie(u->SwMID);
            powiazanie(u->SwZID);
            monografia(stare, u->ID, 2);
        }
    }

    void Zdarzenia(int liczba)
    {
        for (int i = 0; i < liczba; ++i) {
            TZdarzenie* z = zrodlo.GetZdarzenieItem(i);
            z->ID = m(z->ID);
            // The same map as for persons and unions, so an event follows its owner to the new id.
            z->IDDotyczy = m(z->IDDotyczy);
            z->ZdjDom = m(z->ZdjDom);
            mapujListe(m, z->Zdjecia);
        }
    }

    // The multimedia items and the group photos, with copies of their files.
    void Multimedia()
    {
        for (int i = 0; i < zrodlo.GetZdjecieCount(false); ++i) {
            TZdjecie* z = zrodlo.GetZdjecieItem(i, false);
            // Tested before the id is mapped, because mediaMiejsc holds source ids. The -1 set
            // here tells przeniesRekordy to leave the item out.
            if (mediaMiejsc.count(z->ID)) {
                z->ID = -1; // stays behind with its place
                continue;
            }
            z->ID = m(z->ID);
            const QString nowa = kopiujMedia(z->Plik, folderZrodla, z->Typ == 1 ? 10 : 15, f.multimedia, kopie);
            if (!nowa.isEmpty())
                z->SetPlik(nowa);
        }
        for (int i = 0; i < zrodlo.GetZdjecieGrupoweCount(false); ++i) {
            ZG_Zdjecie* z = zrodlo.GetZdjecieGrupoweItem(i, false);
            z->ID = m(z->ID);
            const QString nowa = kopiujMedia(z->Plik, folderZrodla, 20, f.multimedia, kopie);
            if (!nowa.isEmpty())
                z->SetPlik(nowa);
            for (auto& e : z->Znaczniki)
                e.IdOsoby = m(e.IdOsoby);
        }
    }

    // The sources and the citations, with copies of the citations' files.
    void Zrodla(int liczba)
    {
        for (int i = 0; i < liczba; ++i) {
            TZrodlo* z = zrodlo.GetZrodloItem(i, false);
            z->ID = m(z->ID);
            z->IdDomyslne = m(z->IdDomyslne);
            mapujListe(m, z->Zdjecia);
            mapujListe(m, z->Odwolania);
        }
        for (int i = 0; i < zrodlo.GetOdwolanieCount(); ++i) {
            TZrodloOdwolanie* z = zrodlo.GetOdwolanieItem(i);
            z->ID = m(z->ID);
            z->IdObiektu = m(z->IdObiektu);
            z->IdZrodla = m(z->IdZrodla);
            // A citation has two file slots, each copied and replaced on its own.
            for (int n = 1; n <= 2; ++n) {
                const QString nowa = kopiujMedia(z->GetPlik(n, true), folderZrodla, 30, f.multimedia, kopie);
                if (!nowa.isEmpty())
                    z->SetPlik(n, nowa);
            }
        }
    }

    void KartyGrobow(int liczba)
    {
        for (int i = 0; i < liczba; ++i) {
            TKartaGrobu* k = zrodlo.GetKartaGrobuItem(i, false);
            k->ID = m(k->ID);
            k->IdDomyslne = m(k->IdDomyslne);
            mapujListe(m, k->Osoby);
            mapujListe(m, k->Zdjecia);
        }
    }

    const QList<Monografia>& Monografie() const { return monografie; }

private:
    // The record's monograph copied under its new id.
    void monografia(int stare, int nowe, int rodzaj)
    {
        // The source file is found by the old id and the copy is named by the new one. A record
        // without a monograph, or one whose file is missing, is passed over without stopping the
        // import.
        const QString zrodlowy = monografieZrodla + MonografiaFileName(stare);
        if (f.monografie.isEmpty() || !HasMonografia(zrodlo, stare) || !QFileInfo(zrodlowy).isFile())
            return;
        QDir().mkpath(f.monografie);
        const QString cel = f.monografie + MonografiaFileName(nowe);
        // Has to be asked before the copy, when the answer still tells whether the file was there
        // earlier. Such a file is not listed for removal.
        const bool bylo = QFileInfo::exists(cel);
        if (!CopyFileTo(zrodlowy, cel, false))
            return;
        // Added directly rather than through zanotuj, whose list of earlier files covers only the
        // multimedia folder.
        if (!bylo)
            kopie.nowe << cel;
        // Reached only after a successful copy, so a monograph that failed to copy is not
        // registered in the open database.
        monografie.append({nowe, rodzaj, IsInMonografiePrywatne(zrodlo, stare) ? 1 : 0});
    }
    // A link to a person: the person's new id when the person comes along.
    void powiazanie(RefId& id) { id = zostaja.count(id) ? m(id) : -1; }

    KVBaza& zrodlo;
    const OpcjeImportu& o;
    const FolderyImportu& f;
    const std::unordered_set<int>& mediaMiejsc;
    Kopie& kopie;
    MapaId m;
    QString folderZrodla;
    QString monografieZrodla;
    QList<Monografia> monografie;
    // Source ids of the persons left after pruning; not renumbered.
    std::unordered_set<int> zostaja;
};

// The one step: the open data is replaced (when asked) only now that the
// records are ready, and they change hands list by list.
void przeniesRekordy(KVBaza& zrodlo, KVBaza& otwarta, bool usunPrzed,
                     const QList<PrzygotowanieImportu::Monografia>& monografie)
{
    if (usunPrzed)
        otwarta.Clear();
    // Persons go in first, so that they are in the open database when ResolveSpouses runs for the
    // unions. release() gives up the source's ownership of each record as it is passed on.
    for (auto& p : zrodlo.Osoby.TakeAll())
        otwarta.AddOsoba(p.release());
    for (auto& p : zrodlo.Zwiazki.TakeAll()) {
        TRodzina* u = p.release();
        otwarta.AddZwiazek(u);
        u->ResolveSpouses(&otwarta);
    }
    for (auto& p : zrodlo.Zdarzenia.TakeAll())
        otwarta.AddZdarzenie(p.release());
    // Place pictures marked -1 are not released; they are destroyed together with the list taken
    // from the source.
    for (auto& p : zrodlo.Zdjecia.TakeAll())
        if (p->ID != -1)
            otwarta.AddZdjecie(p.release());
    for (auto& p : zrodlo.ZdjeciaGrupowe.TakeAll())
        otwarta.AddZdjecieGrupowe(p.release());
    for (auto& p : zrodlo.Zrodla.TakeAll())
        otwarta.AddZrodlo(p.release());
    for (auto& p : zrodlo.Odwolania.TakeAll())
        otwarta.AddOdwolanie(p.release());
    for (auto& p : zrodlo.KartyGrobow.TakeAll())
        otwarta.AddKartaGrobu(p.release());
    // Registered after the optional Clear, together with the records they belong to.
    for (const PrzygotowanieImportu::Monografia& mo : std::as_const(monografie))
        AddMonografia(otwarta, mo.id, mo.rodzaj, mo.prywatna);
}

} // namespace

WynikImportu ImportujDane(KVBaza& zrodlo, KVBaza& otwarta, const OpcjeImportu& o, const FolderyImportu& f)
{
    WynikImportu w;
    // The scope and the godparents' names both need the complete source, so they come before the
    // pruning.
    const QList<int> zakres = ZakresImportu(zrodlo, o);
    FiltrDanych profil = profilImportu();
    nazwiskaChrzestnychISwiadkow(zrodlo);
    // The walks give each id once: the scope takes the list as it is (adding
    // id by id would search the growing list every time).
    ClearZakres(zrodlo);
    zrodlo.Zakres = zakres;
    PruneByFiltrDanych(zrodlo, profil, true, otwarta, {});
    // The place dictionary is not imported, nor the multimedia of places; the
    // place texts of the records stay. They are left behind with the source
    // copy rather than deleted one by one from it.
    std::unordered_set<int> mediaMiejsc;
    for (int i = 0; i < zrodlo.GetMiejsceCount(false); ++i)
        for (const int id : std::as_const(zrodlo.GetMiejsceItem(i, false)->Zdjecia))
            mediaMiejsc.insert(id);

    // Counted after pruning and before the records are handed over. Several of these numbers also
    // serve as loop limits for the preparation below.
    w.osoby = zrodlo.GetOsobaCount(false);
    w.zwiazki = zrodlo.GetZwiazekCount(false);
    // Has to precede Multimedia(), which replaces the ids compared here. Pictures of places are
    // left out, and group photos are not part of this number.
    for (int i = 0; i < zrodlo.GetZdjecieCount(false); ++i)
        w.multimedia += mediaMiejsc.count(zrodlo.GetZdjecieItem(i, false)->ID) ? 0 : 1;
    w.zdarzenia = zrodlo.GetZdarzenieCount();
    w.zrodla = zrodlo.GetZrodloCount(false);
    w.kartyGrobow = zrodlo.GetKartaGrobuCount(false);

    Kopie kopie;
    // Taken before the first copy, otherwise the import's own files would pass for older ones and
    // survive a rollback.
    kopie.byly = plikiFolderu(f.multimedia);
    // Should the preparation stop half-way, the copies made go again.
    struct Wycofanie
    {
        Kopie& k;
        bool aktywne = true;
        // Runs on an exception too, which is how a failed preparation loses its copies.
        ~Wycofanie()
        {
            if (aktywne)
                k.wycofaj();
        }
    } wycofanie{kopie};
    PrzygotowanieImportu przygotowanie(zrodlo, otwarta, o, f, mediaMiejsc, kopie);
    przygotowanie.Osoby(w.osoby);
    przygotowanie.Zwiazki(w.zwiazki);
    przygotowanie.Zdarzenia(w.zdarzenia);
    przygotowanie.Multimedia();
    przygotowanie.Zrodla(w.zrodla);
    przygotowanie.KartyGrobow(w.kartyGrobow);

    // Switched off before the handover: from then on the open database's records refer to the
    // copies, and removing them would leave those records without their files.
    wycofanie.aktywne = false;
    przeniesRekordy(zrodlo, otwarta, o.usunPrzed, przygotowanie.Monografie());
    zrodlo.Clear();
    return w;
}
