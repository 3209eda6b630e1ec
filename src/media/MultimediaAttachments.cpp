/*
 * Sorts one owner's media ids into per-tab lists, turns the active tab's list into display rows,
 * and derives the state of the controls from those rows and the selection. A caller sets the owner
 * with SetObiekt, fills IdMultimediow and calls FillLista with a rebuild; later edits work on the
 * lists and call FillLista again without one. That call runs Przelicz for the rows, UstawStan for
 * the controls, and SortujKolumne to put group photos back in their chosen order. Additions and
 * removals also collect in a change set, which the owner takes with WezZmiany and combines with
 * GetMultimediaIds.
 */
#include "media/MultimediaAttachments.h"

#include "datafile/MediaFiles.h"
#include "datafile/ZdjeciaOwners.h"
#include "foundation/FileHash.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/PictureHelpers.h"
#include "foundation/ProgramState.h"
#include "foundation/TextHelpers.h"
#include "foundation/TextOrder.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/Utilities.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"
#include "program/ProgramFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace orma::media {

// Shared by all instances and flipped by SortujWgDaty, so opening another owner does not reset the
// direction.
bool MultimediaAttachments::DatyRosnaco = true;

namespace {

// The last number tried for a dropped file whose name is taken: the plain name, then 2 to 10,
// which makes ten names in all.
constexpr int kNajwyzszyNumerUpuszczenia = 10;

// A count of 0 leaves the caption bare; with 3 it becomes the text followed by " (3)", padded by
// three spaces on both sides.
QString podpis(const QString& tekst, int n)
{
    return n == 0 ? tekst
                  : QStringLiteral("   ") + tekst + QStringLiteral(" (") + QString::number(n) + QStringLiteral(")   ");
}

// An empty path and a web address never count as missing, so web page items are neither marked nor
// refused for lack of a local file.
bool brakujacyPlik(const QString& sciezka)
{
    return !sciezka.isEmpty() && !CzyAdresUrl(sciezka) && !FileExistsEx(sciezka);
}

// Extensions of the sound and film files a drop recognises.
bool audioWideoUpuszczone(const QString& rozszerzenie)
{
    static const QStringList lista{QStringLiteral(".avi"), QStringLiteral(".mov"), QStringLiteral(".mpeg"),
                                   QStringLiteral(".mp4"), QStringLiteral(".mp3"), QStringLiteral(".wma")};
    // The lookup is case-sensitive and the entries carry their dot, so the caller lowers the
    // extension first.
    return lista.contains(rozszerzenie);
}

QString nazwaBezRozszerzenia(const QString& sciezka)
{
    // Only the last extension is cut: "a.b.jpg" gives "a.b".
    return QFileInfo(NormalizePath(sciezka)).completeBaseName();
}

} // namespace

MultimediaAttachments::MultimediaAttachments(KVBaza* baza)
    : m_baza(baza)
{
}

// Without a database given to the constructor the global one is used, looked up on each call, so
// one of the two must exist before any method that reads items.
KVBaza& MultimediaAttachments::Baza() const
{
    return m_baza ? *m_baza : *gBaza;
}

// The first title is also written into new items as their owner's description (UstawWlasciciela),
// so set it before adding anything.
void MultimediaAttachments::SetTytuly(const QString& pierwszy, const QString& drugi)
{
    Tytul1 = pierwszy;
    Tytul2 = drugi;
}

// The id lists, the default picture and the person ids are left as they were. The caller sets
// those itself and then calls FillLista with przebuduj, otherwise the tabs still hold the previous
// owner's items.
void MultimediaAttachments::SetObiekt(int idObiektu, int rodzaj)
{
    IdObiektu = idObiektu;
    RodzajObiektu = rodzaj;
    PrefiksObiektu = PrefiksRodzaju(rodzaj);
    Zmodyfikowano = false;
    m_zmiany = {};
}

MultimediaZmiany MultimediaAttachments::WezZmiany()
{
    // Hands over the collected changes and leaves an empty set, so a second call does not deliver
    // the same ids again.
    return std::exchange(m_zmiany, {});
}

// Null means that no tab shows this type; FillLista then keeps the id in ListaInne, so that
// GetMultimediaIds still returns it to the owner.
IdList* MultimediaAttachments::ListaTypu(int typ)
{
    switch (typ) {
    case TypMultimediow::Zdjecie:
        return &ListaZdjec;
    case TypMultimediow::AudioWideo:
    case TypMultimediow::AudioWideoNowe:
        return &ListaAudioWideo;
    case TypMultimediow::StronaWWW:
        return &ListaStronWWW;
    case TypMultimediow::Dokument:
        return &ListaDokumentow;
    default:
        return nullptr;
    }
}

IdList& MultimediaAttachments::AktywnaLista()
{
    // as_const selects the const overload, without which this would call itself for ever. Casting
    // the const away is valid because this overload runs only on a non-const object.
    return const_cast<IdList&>(std::as_const(*this).AktywnaLista());
}

const IdList& MultimediaAttachments::AktywnaLista() const
{
    switch (m_zakladka) {
    case ZakladkaZdjeciaGrupowe:
        return ListaZdjecGrupowych;
    case ZakladkaAudioWideo:
        return ListaAudioWideo;
    case ZakladkaStronyWWW:
        return ListaStronWWW;
    case ZakladkaDokumenty:
        return ListaDokumentow;
    case ZakladkaKartaGrobu:
        return ListaKartyGrobu;
    default:
        return ListaZdjec;
    }
}

// With przebuduj the lists are made anew from IdMultimediow, which adding, deleting and moving do
// not update. The calls after an edit therefore pass false, since a rebuild would bring back the
// old content and order. In that case pokazZdjeciaGrupowe is ignored and the earlier setting
// stays.
void MultimediaAttachments::FillLista(int zakladka, int idDomyslne, int wybierz, bool przebuduj, bool pozwolDomyslne,
                                      bool pokazZdjeciaGrupowe)
{
    KVBaza& b = Baza();
    PlikWycinka = PlikSchowka();
    if (przebuduj) {
        PokazZdjeciaGrupowe = pokazZdjeciaGrupowe;
        // ListaKartyGrobu is not cleared or filled here: its content comes from the caller and
        // survives a rebuild.
        for (IdList* l :
             {&ListaZdjec, &ListaZdjecGrupowych, &ListaAudioWideo, &ListaStronWWW, &ListaDokumentow, &ListaInne})
            l->clear();
        for (int id : IdMultimediow) {
            const TZdjecie* z = b.FindZdjecie(id);
            // Ids without a record are left out of the lists, and so also out of what
            // GetMultimediaIds returns.
            if (!z)
                continue;
            if (IdList* l = ListaTypu(z->Typ))
                l->append(id);
            else
                ListaInne.append(id);
        }
        if (PokazZdjeciaGrupowe) {
            for (const auto& zg : b.ZdjeciaGrupowe) {
                // A person id of -1 means no such person. One of the two being marked on the photo
                // is enough, and a photo showing both is still listed once.
                const bool pierwsza = IdOsoby1 != -1 && zg->FindElementByOsoba(IdOsoby1);
                const bool druga = IdOsoby2 != -1 && zg->FindElementByOsoba(IdOsoby2);
                if ((pierwsza || druga) && !ListaZdjecGrupowych.contains(zg->ID))
                    ListaZdjecGrupowych.append(zg->ID);
            }
        }
    }
    // A tab number out of range goes to the nearest tab: -3 becomes 0 and 9 becomes 5.
    m_zakladka = std::clamp(zakladka, 0, LiczbaZakladek - 1);
    PozwolDomyslne = pozwolDomyslne;
    IdDomyslne = idDomyslne;
    Przelicz(wybierz);
    // The group photos keep the order last chosen.
    SortujKolumne(-1);
}

void MultimediaAttachments::ZmienZakladke(int zakladka)
{
    // The final false has no effect, because the group photo setting is read only during a
    // rebuild.
    FillLista(zakladka, IdDomyslne, -1, false, PozwolDomyslne, false);
}

MultimediaAttachments::Wiersz MultimediaAttachments::WierszMultimedium(const TZdjecie& z) const
{
    Wiersz w;
    w.id = z.ID;
    w.tekst[KolNazwa] = z.Nazwa;
    w.tekst[KolKategoria] = z.Kategoria;
    w.tekst[KolData] = z.Data.ToDisplayText();
    w.prywatne = z.Prywatne != StatusPubliczny;
    w.tekst[KolPrywatne] = w.prywatne ? QStringLiteral("+") : QString();
    // Only photos and the grave card have a default picture; the other tabs show "n/d" in that
    // column.
    if (m_zakladka == ZakladkaZdjecia || m_zakladka == ZakladkaKartaGrobu)
        w.tekst[KolDomyslny] = z.ID == IdDomyslne ? QStringLiteral("+") : QString();
    else
        w.tekst[KolDomyslny] = QStringLiteral("n/d");
    w.tekst[KolPlik] = z.GetFilePath(true);
    w.sciezka = z.GetFilePath(false);
    // With the setting off, both flags stay false and the check for a missing file is skipped.
    if (UstawieniaGlobalne::ShowMissingFilesInRed) {
        w.pogrubiony = z.ID == IdDomyslne;
        w.brakPliku = brakujacyPlik(w.sciezka);
    }
    w.kluczDaty = z.Data.GetSortKey();
    return w;
}

MultimediaAttachments::Wiersz MultimediaAttachments::WierszGrupowego(const ZG_Zdjecie& z) const
{
    Wiersz w;
    w.id = z.ID;
    QStringList uwagi;
    // Adds a note only when the person is marked on this photo. With klamry it reads "{title, poz.
    // 4}", without it "[poz. 4]".
    const auto uwaga = [&](int idOsoby, bool klamry) {
        const ZG_Element* e = idOsoby == -1 ? nullptr : z.FindElementByOsoba(idOsoby);
        if (!e)
            return;
        const QString numer = QString::number(e->IdZnacznika);
        if (klamry)
            uwagi << QStringLiteral("{") + e->Tytul + QStringLiteral(", poz. ") + numer + QLatin1Char('}');
        else
            uwagi << QStringLiteral("[poz. ") + numer + QLatin1Char(']');
    };
    // A relationship has two persons, so each note carries a title to tell them apart. For other
    // owners only the first person is looked up and the bare position is enough.
    if (RodzajObiektu == Wlasciciel::Zwiazek) {
        uwaga(IdOsoby1, true);
        uwaga(IdOsoby2, true);
    } else {
        uwaga(IdOsoby1, false);
    }
    w.tekst[KolNazwa] = JoinTextTrim(z.Nazwa, QStringLiteral(" "), uwagi.join(QLatin1Char(' ')));
    w.tekst[KolKategoria] = z.Kategoria;
    w.tekst[KolData] = z.Data.ToDisplayText();
    w.prywatne = z.Prywatne != StatusPubliczny;
    w.tekst[KolPrywatne] = w.prywatne ? QStringLiteral("+") : QString();
    w.tekst[KolDomyslny] = QStringLiteral("n/d");
    w.tekst[KolPlik] = z.GetPlik(true);
    w.sciezka = z.GetPlik(false);
    if (UstawieniaGlobalne::ShowMissingFilesInRed)
        w.brakPliku = brakujacyPlik(w.sciezka);
    w.kluczDaty = z.Data.GetSortKey();
    return w;
}

// Rebuilds the rows from the active list and selects the row of wybierz. If that id is not among
// the rows, the first row is selected, or none (-1) when there are no rows.
void MultimediaAttachments::Przelicz(int wybierz)
{
    KVBaza& b = Baza();
    m_wiersze.clear();
    int zapamietany = -1;
    for (int id : AktywnaLista()) {
        if (m_zakladka == ZakladkaZdjeciaGrupowe) {
            if (const ZG_Zdjecie* z = b.FindZdjecieGrupowe(id))
                m_wiersze.append(WierszGrupowego(*z));
            else
                continue;
        } else {
            if (const TZdjecie* z = b.FindZdjecie(id))
                m_wiersze.append(WierszMultimedium(*z));
            else
                continue;
        }
        // Numbered from the rows made so far, so an id without a record leaves no gap: with the
        // second of three ids missing the rows are 1 and 2.
        m_wiersze.last().tekst[KolLp] = QString::number(m_wiersze.size());
        if (id == wybierz)
            zapamietany = static_cast<int>(m_wiersze.size()) - 1;
    }
    m_wybrany = zapamietany != -1 ? zapamietany : (m_wiersze.isEmpty() ? -1 : 0);
    UstawStan();
}

// Builds the whole state anew from the tab, rows, lists and selection, so it has to run after each
// change to any of them. Przesun and PlikPodgladu read the result and would otherwise act on stale
// values.
void MultimediaAttachments::UstawStan()
{
    Stan s;
    const bool przegladarka = WersjaPrzegladarki();
    // These two tabs show items without letting them be added, removed or reordered here. Editing
    // still stays open for a group photo, but not for the grave card.
    const bool tylkoPodglad = m_zakladka == ZakladkaZdjeciaGrupowe || m_zakladka == ZakladkaKartaGrobu;
    const bool wybrany = m_wybrany >= 0 && m_wybrany < m_wiersze.size();
    s.edycjaWidoczna = !przegladarka;
    s.podglad = m_zakladka == ZakladkaZdjecia || tylkoPodglad;
    s.kolumnaDomyslny = m_zakladka == ZakladkaZdjecia || m_zakladka == ZakladkaKartaGrobu;
    s.zeSchowka = FileExistsEx(PlikWycinka);
    s.zeSchowkaWidoczny = m_zakladka == ZakladkaZdjecia;
    s.dodaj = !tylkoPodglad;
    s.skanuj = m_zakladka == ZakladkaZdjecia || m_zakladka == ZakladkaDokumenty;
    s.sortujWgDaty = m_wiersze.size() >= 2 && !tylkoPodglad;
    s.usun = wybrany && !tylkoPodglad;
    s.edytuj = wybrany && m_zakladka != ZakladkaKartaGrobu;
    s.pokaz = wybrany;
    // The first row cannot go up nor the last one down: with three rows, row 0 has only wDol, row
    // 1 has both and row 2 has only wGore.
    s.wGore = wybrany && !tylkoPodglad && m_wybrany > 0;
    s.wDol = wybrany && !tylkoPodglad && m_wybrany < m_wiersze.size() - 1;
    s.zakladkaWidoczna[ZakladkaZdjeciaGrupowe] = PokazZdjeciaGrupowe;
    s.zakladkaWidoczna[ZakladkaKartaGrobu] = !ListaKartyGrobu.isEmpty();
    const QString podglad = GetTekst(998).toLower();
    // The counts come from the lists, not the rows, because rows exist for the active tab only
    // while all six captions are needed.
    s.podpisZakladki[ZakladkaZdjecia] =
        podpis(TZdjecie::GetTypName(TypMultimediow::Zdjecie, true), static_cast<int>(ListaZdjec.size()));
    s.podpisZakladki[ZakladkaZdjeciaGrupowe] =
        podpis(GetTekst(283) + QStringLiteral(" (tylko ") + podglad + QLatin1Char(')'),
               static_cast<int>(ListaZdjecGrupowych.size()));
    s.podpisZakladki[ZakladkaAudioWideo] = podpis(GetTekst(462), static_cast<int>(ListaAudioWideo.size()));
    s.podpisZakladki[ZakladkaStronyWWW] = podpis(GetTekst(463), static_cast<int>(ListaStronWWW.size()));
    s.podpisZakladki[ZakladkaDokumenty] = podpis(GetTekst(464), static_cast<int>(ListaDokumentow.size()));
    s.podpisZakladki[ZakladkaKartaGrobu] =
        podpis(QCoreApplication::translate("TFormZdjecia", "Karta grobu (tylko ") + podglad + QLatin1Char(')'),
               static_cast<int>(ListaKartyGrobu.size()));
    // The remembered arrow belongs to the group photos; the other tabs report -1.
    s.strzalkaSortowania = m_zakladka == ZakladkaZdjeciaGrupowe ? m_strzalka : -1;
    m_stan = s;
}

IdList MultimediaAttachments::GetMultimediaIds() const
{
    // Group photos and grave card pictures are left out, as they are not part of the owner's own
    // items.
    return ListaZdjec + ListaAudioWideo + ListaStronWWW + ListaDokumentow + ListaInne;
}

int MultimediaAttachments::WybraneId() const
{
    // The range check also covers the value -1 for no selection, so callers need to test only the
    // returned id.
    return m_wybrany >= 0 && m_wybrany < m_wiersze.size() ? m_wiersze[m_wybrany].id : -1;
}

void MultimediaAttachments::Wybierz(int wiersz)
{
    // A row out of range clears the selection instead of keeping the old one.
    m_wybrany = wiersz >= 0 && wiersz < m_wiersze.size() ? wiersz : -1;
    UstawStan();
}

QString MultimediaAttachments::PlikPodgladu() const
{
    // Tested before the row is indexed: without a selection m_wybrany is no valid index.
    if (!m_stan.podglad || WybraneId() == -1)
        return QString();
    const QString& sciezka = m_wiersze[m_wybrany].sciezka;
    if (m_zakladka == ZakladkaZdjeciaGrupowe)
        return sciezka;
    return MiniaturyUnit::Instance().PobierzMiniature(sciezka);
}

QList<MultimediaAttachments::Znacznik> MultimediaAttachments::ZnacznikiWybranego() const
{
    QList<Znacznik> wynik;
    // Only on the group tab is the selected id that of a group photo; elsewhere it would be looked
    // up among the wrong kind of records.
    const ZG_Zdjecie* z = m_zakladka == ZakladkaZdjeciaGrupowe ? Baza().FindZdjecieGrupowe(WybraneId()) : nullptr;
    if (!z)
        return wynik;
    for (int idOsoby : {IdOsoby1, IdOsoby2}) {
        if (const ZG_Element* e = idOsoby == -1 ? nullptr : z->FindElementByOsoba(idOsoby))
            wynik.append({QRect(e->X2, e->Y2, e->DrawnW(), e->DrawnH()), e->Tytul});
    }
    return wynik;
}

// When both persons are on the photo the first one wins; the second counts only if the first is
// absent or not marked.
int MultimediaAttachments::ZnacznikWlasciciela(const ZG_Zdjecie& zdjecie) const
{
    for (int idOsoby : {IdOsoby1, IdOsoby2})
        if (const ZG_Element* e = idOsoby == -1 ? nullptr : zdjecie.FindElementByOsoba(idOsoby))
            return e->IdZnacznika;
    return -1;
}

// ---- changes -------------------------------------------------------------------

bool MultimediaAttachments::Usun()
{
    const int id = WybraneId();
    if (id == -1 || m_zakladka == ZakladkaZdjeciaGrupowe || m_zakladka == ZakladkaKartaGrobu)
        return false;
    if (!orma::askTakNie(GetTekst(54)))
        return false;
    // Cleared before FillLista, which receives IdDomyslne and stores it back; otherwise the
    // default would point to an item no longer in the list.
    if (id == IdDomyslne)
        IdDomyslne = -1;
    // Removes repeated entries of the id too. An item added earlier in the same set of changes
    // stays in Dodane as well, so whoever takes the set can meet the id in both lists.
    AktywnaLista().removeAll(id);
    // The item stays in the database until the owner takes its new list.
    if (!m_zmiany.Usuniete.contains(id))
        m_zmiany.Usuniete.append(id);
    Zmodyfikowano = true;
    FillLista(m_zakladka, IdDomyslne, -1, false, PozwolDomyslne, false);
    // The main window's counts leave the item out at once, as they count an
    // added one at once; the database itself is not changed yet.
    if (KVBaza::CaptionRefresh)
        KVBaza::CaptionRefresh(Baza());
    return true;
}

bool MultimediaAttachments::Przesun(bool wGore)
{
    // Relies on the state from the last UstawStan, which already rules out the view-only tabs, a
    // missing selection and the ends of the list.
    if (!(wGore ? m_stan.wGore : m_stan.wDol))
        return false;
    const int id = WybraneId();
    IdList& lista = AktywnaLista();
    // The place is looked up by id, because rows skip ids without a record and a row number may
    // then differ from the list index.
    const qsizetype i = lista.indexOf(id);
    const qsizetype j = wGore ? i - 1 : i + 1;
    if (i < 0 || j < 0 || j >= lista.size())
        return false;
    lista.swapItemsAt(i, j);
    Baza().MarkModified();
    Zmodyfikowano = true;
    // Passing id keeps the moved item selected, so repeated moves carry the same item on.
    FillLista(m_zakladka, IdDomyslne, id, false, PozwolDomyslne, false);
    return true;
}

void MultimediaAttachments::SortujWgDaty()
{
    if (m_zakladka == ZakladkaZdjeciaGrupowe || m_zakladka == ZakladkaKartaGrobu)
        return;
    KVBaza& b = Baza();
    QList<std::pair<int, int>> pary;
    // Pairs each id with its date key before the list is cleared below; ids without a record get
    // no pair and drop out of the list.
    for (int id : AktywnaLista())
        if (const TZdjecie* z = b.FindZdjecie(id))
            pary.append({id, z->Data.GetSortKey()});
    std::stable_sort(pary.begin(), pary.end(), [](const auto& a, const auto& c) { return a.second < c.second; });
    // Reversing also turns round items of equal date. For A=5, B=3, C=5 the rising order is B, A,
    // C and the falling one C, A, B.
    if (!DatyRosnaco)
        std::reverse(pary.begin(), pary.end());
    // Flipped after use, so the next call, even for another owner, sorts the other way.
    DatyRosnaco = !DatyRosnaco;
    IdList& lista = AktywnaLista();
    lista.clear();
    for (const auto& p : pary)
        lista.append(p.first);
    b.MarkModified();
    Zmodyfikowano = true;
    FillLista(m_zakladka, IdDomyslne, -1, false, PozwolDomyslne, false);
}

// Orders only the rows of the group photos. Their id list stays as it is and nothing is marked as
// modified, which is why FillLista has to repeat the order after each new set of rows.
void MultimediaAttachments::SortujKolumne(int kolumna)
{
    if (kolumna == KolLp)
        return;
    static constexpr int klucze[LiczbaKolumn] = {0, 1, 2, 3, 4, 5, 6};
    // On other tabs a real click only drops the arrow, while the -1 from FillLista changes
    // nothing.
    if (m_zakladka != ZakladkaZdjeciaGrupowe) {
        if (kolumna != -1) {
            m_strzalka = -1;
            UstawStan();
        }
        return;
    }
    // The column is used as an index without a check, so it must be -1 or a valid column number.
    // Before any click the key is 1, which orders by name.
    const int klucz = kolumna == -1 ? m_kluczSortowania : klucze[kolumna];
    if (klucz <= 0)
        return;
    // A click on the column that has the arrow turns the direction round, and another column
    // starts rising. Clicking the date twice gives rising, then falling; -1 keeps the direction.
    if (kolumna != -1)
        m_rosnaco = m_strzalka == kolumna ? !m_rosnaco : true;
    // Remembered as an id, since the row number means another photo after the sort; the loop below
    // finds its new row.
    const int wybrane = WybraneId();
    const auto tekst = [klucz](const Wiersz& w) -> const QString& {
        switch (klucz) {
        case 1:
            return w.tekst[KolNazwa];
        case 2:
            return w.tekst[KolKategoria];
        case 4:
            return w.tekst[KolPrywatne];
        case 5:
            return w.tekst[KolDomyslny];
        default:
            return w.tekst[KolPlik];
        }
    };
    const bool rosnaco = m_rosnaco;
    std::stable_sort(m_wiersze.begin(), m_wiersze.end(), [&](const Wiersz& a, const Wiersz& c) {
        // Dates compare by their numeric key, because the display text would not sort in time
        // order. The other columns compare as text.
        const int r = klucz == 3 ? (a.kluczDaty < c.kluczDaty   ? -1
                                    : a.kluczDaty > c.kluczDaty ? 1
                                                                : 0)
                                 : CompareText(tekst(a), tekst(c));
        // Ties return false in both directions, so rows with equal keys keep their order whether
        // rising or falling. A sort needs this strict comparison to be valid.
        return rosnaco ? r < 0 : r > 0;
    });
    m_kluczSortowania = klucz;
    for (qsizetype i = 0; i < m_wiersze.size(); ++i) {
        // The numbers follow the new positions, so the first column still counts from 1 downwards.
        m_wiersze[i].tekst[KolLp] = QString::number(i + 1);
        if (m_wiersze[i].id == wybrane)
            m_wybrany = static_cast<int>(i);
    }
    // The arrow shows on the column of the key (the file column has its own).
    m_strzalka = klucz == 6 ? KolPlik : klucz;
    UstawStan();
}

// ---- adding ------------------------------------------------------------------------

void MultimediaAttachments::UstawWlasciciela(TZdjecie& z) const
{
    // Read from the current owner, so SetObiekt and SetTytuly must come before anything is added.
    z.DotyczyTyp = RodzajObiektu;
    z.DotyczyId = IdObiektu;
    z.Dotyczy = GetDotyczyCaption(RodzajObiektu);
    z.DotyczyOpis = Tytul1;
}

// Brings the file in, creates its record and puts the id into the active tab's list. That list is
// chosen by the tab, not by typ, so the caller must be on the right one. Zmodyfikowano and the
// rows are left alone: callers set the flag and call FillLista, once even for several files.
int MultimediaAttachments::DodajPlik(bool doFolderu, bool plasko, const QString& zrodlo, const QString& nazwa,
                                     const QString& nazwaDocelowa, int typ, int rodzajPliku)
{
    KVBaza& b = Baza();
    auto z = std::make_unique<TZdjecie>();
    UstawWlasciciela(*z);
    QString plik;
    if (typ == TypMultimediow::StronaWWW) {
        // A web page has no source file: it starts with a standard name and a bare address prefix
        // for the user to complete in the editor.
        z->Nazwa = GetTekst(351);
        plik = QStringLiteral("http://");
    } else {
        z->Nazwa = nazwa;
        plik = AddPlikMultimedialny(zrodlo, plasko, rodzajPliku, doFolderu ? 0 : -1,
                                    doFolderu ? UstawieniaGlobalne::PictureFolder : QString(),
                                    CleanFileName(nazwaDocelowa, false), true);
        // Nothing has been stored yet, so a failure leaves the database, the list and the changes
        // untouched, and the unique_ptr frees the record.
        if (plik.isEmpty())
            return -1;
    }
    z->SetPlik(plik);
    z->Typ = typ;
    z->ID = b.NextId();
    z->Hash = HashPliku(ResolveMediaPath(plik));
    // The id is copied first, because release() leaves z null while the database takes the record.
    const int id = z->ID;
    b.AddZdjecie(z.release());
    AktywnaLista().append(id);
    m_zmiany.Dodane.append(id);
    return id;
}

// Adds the chosen files one by one and skips those that fail. With a single file its id is
// returned, so that the editor can open on it; with several the result is -1 and the last one
// added is only selected.
int MultimediaAttachments::Dodaj(const QStringList& pliki)
{
    int typ = 0, rodzajPliku = MediaKind::Inne;
    switch (m_zakladka) {
    case ZakladkaZdjecia:
        typ = TypMultimediow::Zdjecie;
        rodzajPliku = MediaKind::Zdjecie;
        break;
    case ZakladkaAudioWideo:
        typ = TypMultimediow::AudioWideo;
        break;
    case ZakladkaStronyWWW:
        typ = TypMultimediow::StronaWWW;
        break;
    case ZakladkaDokumenty:
        typ = TypMultimediow::Dokument;
        break;
    default:
        return -1;
    }
    // A web page needs no file, so one empty entry makes the loop run exactly once.
    const QStringList wybrane = typ == TypMultimediow::StronaWWW ? QStringList{QString()} : pliki;
    if (wybrane.isEmpty())
        return -1;
    int ostatnie = -1;
    for (const QString& plik : wybrane) {
        // Tested before each file, as DodajPlik fills the list. Only the first photo that gets in
        // becomes the default: if the first of three files fails, the second one does.
        const bool pierwszeZdjecie = m_zakladka == ZakladkaZdjecia && ListaZdjec.isEmpty();
        const int id = DodajPlik(false, false, plik, nazwaBezRozszerzenia(plik), QString(), typ, rodzajPliku);
        if (id == -1)
            continue;
        ostatnie = id;
        if (pierwszeZdjecie) {
            IdDomyslne = id;
            Baza().FindZdjecie(id)->Prywatne = StatusPubliczny;
        }
    }
    Zmodyfikowano = true;
    FillLista(m_zakladka, IdDomyslne, ostatnie, false, PozwolDomyslne, false);
    return wybrane.size() == 1 ? ostatnie : -1;
}

// An empty setting, a missing path and a path to a plain file all count as no folder.
bool MultimediaAttachments::FolderMultimediow(bool pokazKomunikat)
{
    const QString folder = NormalizePath(UstawieniaGlobalne::PictureFolder);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return true;
    if (pokazKomunikat)
        orma::showMessage(GetTekst(266));
    return false;
}

int MultimediaAttachments::DodajZeSchowka()
{
    if (!FolderMultimediow(true))
        return -1;
    if (!FileExistsEx(PlikWycinka))
        return -1;
    // Has to be read before DodajPlik, which appends to this list; afterwards it would never be
    // empty.
    const bool pusta = AktywnaLista().isEmpty();
    // The file name is built from the owner's prefix and id: prefix "X" and id 12 give the text
    // followed by "_X_12".
    const QString cel =
        GetTekst(465) + QLatin1Char('_') + PrefiksObiektu + QLatin1Char('_') + QString::number(IdObiektu);
    const int id = DodajPlik(true, true, PlikWycinka, GetTekst(1160), cel, TypMultimediow::Zdjecie, MediaKind::Zdjecie);
    if (id == -1)
        return -1;
    if (pusta) {
        IdDomyslne = id;
        Baza().FindZdjecie(id)->Prywatne = StatusPubliczny;
    }
    // Deleted only after the copy was added, so a failure leaves the clip for another try. It
    // happens before FillLista, so that UstawStan finds no clip and turns the clipboard button
    // off.
    QFile::remove(PlikWycinka);
    Zmodyfikowano = true;
    FillLista(m_zakladka, IdDomyslne, id, false, PozwolDomyslne, false);
    return id;
}

int MultimediaAttachments::PoSkanowaniu(const QString& plikSkanu, const QString& nazwaDokumentu)
{
    // A scan lies in the temporary folder: its folders mean nothing below
    // the multimedia folder.
    const bool struktura = UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow;
    // The setting is global, so it is put back right after the call, before the failure check, to
    // make both ways out restore it.
    UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow = false;
    const int id =
        DodajPlik(true, true, plikSkanu, nazwaDokumentu, nazwaDokumentu, TypMultimediow::Zdjecie, MediaKind::Zdjecie);
    UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow = struktura;
    if (id == -1)
        return -1;
    // Unlike Dodaj and DodajZeSchowka, a scan does not become the default picture, even in an
    // empty list.
    Zmodyfikowano = true;
    FillLista(m_zakladka, IdDomyslne, id, false, PozwolDomyslne, false);
    return 0;
}

// Finds a free name, asks whether to copy the file into the multimedia folder, and records either
// the copy or the original. Any answer but yes or no cancels. The folder must exist even if the
// file then stays where it is, since the free name is sought before the question.
bool MultimediaAttachments::DodajUpuszczonyPlik(const QString& sciezka)
{
    if (m_zakladka == ZakladkaZdjeciaGrupowe || m_zakladka == ZakladkaKartaGrobu)
        return false;
    if (!FolderMultimediow(true))
        return false;
    const QString zrodlo = NormalizePath(sciezka);
    if (!QFileInfo(zrodlo).isFile())
        return false;
    const QString folder = IncludeTrailingSlash(NormalizePath(UstawieniaGlobalne::PictureFolder));
    // Only the copy's file name is put in lower case: the folders above it
    // are the user's and keep their letter case.
    const QString nazwa = FileNameOf(zrodlo).toLower();
    QString kandydat = folder + nazwa;
    for (int n = 2; QFileInfo::exists(kandydat); ++n) {
        // After the plain name and numbers 2 to 10 are all taken, n reaches 11 and the drop is
        // given up before any question.
        if (n > kNajwyzszyNumerUpuszczenia)
            return false;
        kandydat = folder + NumberedFileName(nazwa, n);
    }
    QString uzyta;
    switch (orma::askYesNoCancel(
        GetTekst(268) + QStringLiteral(" [") + UstawieniaGlobalne::PictureFolder + QLatin1Char(']'), GetTekst(49))) {
    case orma::Button::Yes:
        // The candidate is free: nothing of the user's is overwritten.
        if (!CopyFileTo(zrodlo, kandydat, true) || !QFileInfo(kandydat).isFile()) {
            orma::showMessage(GetTekst(267) + UstawieniaGlobalne::PictureFolder);
            return false;
        }
        uzyta = kandydat;
        break;
    case orma::Button::No:
        uzyta = zrodlo;
        break;
    default:
        return false;
    }
    KVBaza& b = Baza();
    auto z = std::make_unique<TZdjecie>();
    UstawWlasciciela(*z);
    z->Nazwa = nazwaBezRozszerzenia(uzyta);
    z->SetPlik(uzyta);
    const QString rozszerzenie = FileExtensionOf(FileNameOf(uzyta)).toLower();
    // The picture test comes first, then the sound and film extensions; whatever is left becomes a
    // document, so no file is refused for its type.
    z->Typ = CzyPlikGraficzny(uzyta)              ? TypMultimediow::Zdjecie
             : audioWideoUpuszczone(rozszerzenie) ? TypMultimediow::AudioWideo
                                                  : TypMultimediow::Dokument;
    z->ID = b.NextId();
    z->Hash = HashPliku(ResolveMediaPath(uzyta));
    const int id = z->ID;
    b.AddZdjecie(z.release());
    AktywnaLista().append(id);
    m_zmiany.Dodane.append(id);
    Zmodyfikowano = true;
    FillLista(m_zakladka, IdDomyslne, id, false, PozwolDomyslne, false);
    return true;
}

// ---- showing and editing -------------------------------------------------------------

bool MultimediaAttachments::Pokaz(DoPokazania& wynik) const
{
    const int id = WybraneId();
    // Returns before wynik is cleared, while later failures leave it partly filled; callers may
    // use it only after true.
    if (id == -1)
        return false;
    KVBaza& b = Baza();
    wynik = {};
    wynik.id = id;
    if (m_zakladka == ZakladkaZdjeciaGrupowe) {
        const ZG_Zdjecie* z = b.FindZdjecieGrupowe(id);
        if (!z)
            return false;
        wynik.sciezka = z->GetPlik(false);
        wynik.tytul = z->Nazwa;
        wynik.opis = z->Opis;
        wynik.znaczniki = ZnacznikiWybranego();
        wynik.grupowe = true;
        // A group photo opens alone, with markers in place of a strip, so it has no strip owner
        // and pasek stays empty.
        wynik.pojedyncze = true;
        wynik.wlasciciel = -1;
        wynik.rodzaj = RodzajObiektu;
    } else {
        const TZdjecie* z = b.FindZdjecie(id);
        if (!z)
            return false;
        wynik.sciezka = z->GetFilePath(false);
        wynik.tytul = z->Nazwa;
        wynik.opis = z->Opis;
        wynik.wlasciciel = IdObiektu;
        // Grave card pictures keep the same owner id but get their own kind, so the strip is not
        // taken for the owner's ordinary photos.
        wynik.rodzaj = m_zakladka == ZakladkaKartaGrobu ? Wlasciciel::KartaGrobu : RodzajObiektu;
        wynik.pasek = AktywnaLista();
    }
    if (wynik.sciezka.isEmpty())
        return false;
    // Web addresses pass this check, so a page can be shown without a local file.
    if (brakujacyPlik(wynik.sciezka)) {
        orma::showMessage(GetTekst(9) + wynik.sciezka + QLatin1Char(']'));
        return false;
    }
    return true;
}

void MultimediaAttachments::PoEdycji(int id, bool ustawDomyslne)
{
    // A tick makes the item the default, and clearing it removes the default only if this item
    // held it. With default 7, editing item 9 without a tick leaves 7 in place.
    if (ustawDomyslne)
        IdDomyslne = id;
    else if (IdDomyslne == id)
        IdDomyslne = -1;
    Zmodyfikowano = true;
    FillLista(m_zakladka, IdDomyslne, id, false, PozwolDomyslne, false);
}

} // namespace orma::media
