/*
 * Carries out the person commands of a tree view: finding and editing the person behind a
 * structure node, and writing family names or genealogical numbers into records. The node commands
 * depend on OsobaDlaWezla, which turns an element and a node into a chart part, its index and its
 * person. The bulk commands work on a whole chart or database, talk to the user through message
 * boxes and mark the database as modified.
 */
#include "treewindow/KomendyOsob.h"

#include <QCoreApplication>
#include <QSet>

#include "chart/TElement.h"
#include "chart/TWidokChart.h"
#include "chart/WidokOperacje.h"
#include "datafile/RecordTextServices.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TRodzina.h"
#include "model/ZG_Zdjecie.h"
#include "treewindow/NawigacjaWidoku.h"
#include "treewindow/StrukturaDrzewa.h"

namespace {

// Visits an element before its children and parents, at any depth.
template <typename Fn>
void kazdyElement(TElement& e, const Fn& fn)
{
    fn(e);
    for (TElement& d : e.Dzieci)
        kazdyElement(d, fn);
    for (TElement& r : e.Rodzice)
        kazdyElement(r, fn);
}

// The root's siblings are kept in the view and not below the root, so a walk from the root alone
// would miss them.
template <typename Fn>
void kazdyElementWidoku(TWidokChart& w, const Fn& fn)
{
    kazdyElement(w.Korzen, fn);
    for (TElement& r : w.Rodzenstwo)
        kazdyElement(r, fn);
}

} // namespace

OsobaWezla OsobaDlaWezla(const NawigacjaWidoku& nav, TElement* element, StructureTreeNode* wezel)
{
    OsobaWezla o;
    // Without an element the result keeps its default values; the person can also stay null for a
    // real element, so callers test it.
    if (!element)
        return o;
    nav.Struktura.CzescWezla(*element, wezel, o.czesc, o.indeks);
    element->GetPartNode(o.czesc, o.indeks, nullptr, &o.osoba);
    const bool podKorzeniem = wezel && wezel->Rodzic == nav.Struktura.WezelPrzodkow();
    // The index counts as a relationship index only for part 1 of a person element whose node is
    // not directly under the ancestors node; otherwise it is -1.
    o.indeksZwiazku = (o.czesc == 1 && !element->IsZwiazek() && !podKorzeniem) ? o.indeks : -1;
    return o;
}

// True means that the person was shown, not that anything was changed; false means that nothing
// was opened.
bool EdytujOsobeWezla(NawigacjaWidoku& nav, TElement* element, StructureTreeNode* wezel,
                      const std::function<void(int, int)>& pokazOsobe)
{
    if (!element || !pokazOsobe || !nav.Widok())
        return false;
    const OsobaWezla o = OsobaDlaWezla(nav, element, wezel);
    if (!o.osoba)
        return false;
    // The callback runs before the texts are rebuilt, so they pick up its changes. The person, the
    // element and the node are used again afterwards and must outlive the call.
    pokazOsobe(o.osoba->Id, 10);
    TWidokChart& w = *nav.Widok();
    if (ObiektGraficzny* czesc = element->GetObiektGraficzny(o.czesc, o.indeks)) {
        w.BuildOpisCzesci(*czesc, *element, o.osoba, o.indeksZwiazku);
        if (wezel) {
            // Relationship entries carry a number counted from 1: index 0 with the caption "Anna"
            // gives "#1 Anna". Other nodes show the bare caption.
            const bool wpis = o.czesc == 1 && !element->IsZwiazek() && wezel->Rodzic != nav.Struktura.WezelPrzodkow();
            wezel->Tekst = wpis ? QStringLiteral("#%1 %2").arg(o.indeks + 1).arg(czesc->Podpis) : czesc->Podpis;
        }
    }
    // Only the element's own node gets this icon; it is set again because the edit may have
    // changed the sex.
    if (wezel && wezel == element->Wezel)
        nav.Struktura.UstawIkoneWezla(wezel, 1, o.osoba->Plec == 0, StructureTreeNode::ObrazKobieta,
                                      StructureTreeNode::ObrazMezczyzna);
    if (nav.naStanyWezlow)
        nav.naStanyWezlow();
    // The structure is recalculated before the redraw, because new captions can change what has to
    // be laid out.
    nav.PrzeliczStrukture();
    nav.OdswiezWidok(QStringLiteral("Edytuj osobe"), false);
    return true;
}

int ZwiazekWezla(const TElement& element, const StructureTreeNode* wezel)
{
    if (element.IsZwiazek())
        return element.Para.IdZwiazku;
    // Index 0 is the fallback: a null node, the element's own node and a node that matches no
    // entry all mean the first relationship.
    int indeks = 0;
    if (wezel && wezel != element.Wezel) {
        for (int i = 0; i < static_cast<int>(element.Zwiazki.size()); ++i) {
            if (element.Zwiazki[static_cast<size_t>(i)].Wezel == wezel)
                indeks = i;
        }
    }
    // With an empty list index 0 is already out of range, so a person without relationships gives
    // -1.
    if (indeks < 0 || indeks >= static_cast<int>(element.Zwiazki.size()))
        return -1;
    return element.Zwiazki[static_cast<size_t>(indeks)].IdZwiazku;
}

int OsobaElementu([[maybe_unused]] const KVBaza* baza, const TElement& element)
{
    if (!element.IsZwiazek())
        return element.Id;
    const int pierwsza = element.Para.IdPartnera;
    // A pair may lack its first partner, marked by -1; the second one's id is then returned,
    // whatever it is.
    return pierwsza != -1 ? pierwsza : element.Para.IdDrugi;
}

int DodajRodzineWidoku(TWidokChart& widok, const QString& rodzina, int tag)
{
    KVBaza* baza = widok.Baza;
    if (!baza || rodzina.isEmpty())
        return 0;
    // Tag 10 selects persons, 100 adds the cards and 110 adds this view as well. Another tag
    // leaves all three switches off.
    const bool osoby = tag == 10 || tag == 100 || tag == 110;
    const bool karty = tag == 100 || tag == 110;
    const bool tenWidok = tag == 110;
    AddRodzinaToList(*baza, QString(), QString(), true);
    DodajDoRodziny(widok, nullptr, rodzina, osoby, karty, karty, tenWidok);
    // Read after DodajDoRodziny has run. A count of 0 leaves the database unmarked, yet the
    // closing message still appears.
    const int licznik = baza->LiczbaZmianGrup;
    if (licznik > 0)
        baza->SetModified(true);
    orma::showMessage(
        QCoreApplication::translate("TFormWidokDrzewa", "Operacja została zakończona.") + QStringLiteral("\n\n") +
        QCoreApplication::translate("TFormWidokDrzewa", "Liczba wpisów, którym zmodyfikowano pole Rodzina: [%1]")
            .arg(licznik));
    return licznik;
}

void PoliczNumeryDoAtrybutu(TWidokChart& widok, int idPola, int& osoby, int& zastapione)
{
    // One person can stand in several places of a chart; the first visible place counts, and its
    // number is the one compared.
    QSet<TDaneOsoby*> widziane;
    osoby = 0;
    zastapione = 0;
    const auto czesc = [&](const ObiektGraficzny& c) {
        if (!c.Osoba || widziane.contains(c.Osoba))
            return;
        widziane.insert(c.Osoba);
        ++osoby;
        const QString obecna = c.Osoba->GetAttributeText(idPola);
        // A replacement is a filled field with different text: "1.1" before "1.2" counts, an empty
        // field or an equal number does not.
        if (!obecna.isEmpty() && obecna != c.Numer)
            ++zastapione;
    };
    kazdyElementWidoku(widok, [&](TElement& e) {
        // Leaves only this callback: the walk still goes on to the children and parents of a
        // hidden element.
        if (!e.Widoczny)
            return;
        czesc(e.Osoba);
        if (e.IsZwiazek()) {
            czesc(e.Para.Obiekt);
            return;
        }
        for (const TElementZwiazek& z : e.Zwiazki) {
            if (z.Widoczny)
                czesc(z.Obiekt);
        }
    });
}

bool WpiszNumeryDoAtrybutu(TWidokChart& widok, int idPola)
{
    if (!widok.Baza)
        return false;
    int osoby = 0;
    int zastapione = 0;
    // Counted beforehand, so the question can state how many persons and filled values are
    // affected before anything is written.
    PoliczNumeryDoAtrybutu(widok, idPola, osoby, zastapione);
    const QString pytanie =
        QCoreApplication::translate("TFormWidokDrzewa",
                                    "Numer genealogiczny zostanie wpisany do pola [%1] %2 osób widocznych na drzewie.")
            .arg(TDaneOsoby::GetFieldName(idPola))
            .arg(osoby) +
        QStringLiteral("\n") +
        QCoreApplication::translate("TFormWidokDrzewa", "Liczba wypełnionych wartości, które zostaną zastąpione: %1.")
            .arg(zastapione) +
        QStringLiteral("\n\n") + QCoreApplication::translate("TFormWidokDrzewa", "Czy kontynuować?");
    if (!orma::askTakNie(pytanie))
        return false;
    WpiszNumerDoAtrybutu(widok, nullptr, idPola);
    widok.Baza->SetModified(true);
    return true;
}

// Returns true once the user agrees, even if every field was already empty; the database is marked
// only when something was cleared.
bool UsunRodzineWBazie(KVBaza& baza, int ktore, const QString& podpis)
{
    if (!orma::askTakNie(QCoreApplication::translate("TFormWidokDrzewa", "Czy chcesz usunąć: ") + podpis +
                         QStringLiteral("?")))
        return false;
    bool zmiana = false;
    if (ktore == 0) {
        for (const auto& o : baza.Osoby) {
            if (!o->Grupa().isEmpty()) {
                o->SetRareText(TDaneOsoby::PoleGrupa, QString());
                zmiana = true;
            }
        }
    } else if (ktore == 1) {
        for (const auto& z : baza.Zwiazki) {
            if (!z->GRUPA.isEmpty()) {
                z->GRUPA.clear();
                zmiana = true;
            }
        }
    } else {
        // Any number other than 0 and 1 lands here and clears grave cards and group pictures
        // together.
        for (const auto& k : baza.KartyGrobow) {
            if (!k->Rodzina.isEmpty()) {
                k->Rodzina.clear();
                zmiana = true;
            }
        }
        for (const auto& g : baza.ZdjeciaGrupowe) {
            if (!g->Rodzina.isEmpty()) {
                g->Rodzina.clear();
                zmiana = true;
            }
        }
    }
    if (zmiana)
        baza.SetModified(true);
    return true;
}

void DrzewoInnejOsoby(TWidokChart& widok, const QList<int>& ids, const std::function<void()>& ustawienia)
{
    for (int id : ids) {
        // Unknown ids are skipped. For 5, 999 and 8, with 999 unknown, the callback runs for 5 and
        // then 8, and the view keeps 8.
        if (!widok.Baza || !widok.Baza->FindOsoba(id))
            continue;
        // Set before the callback, so the settings open with this person already in the view.
        widok.Widok.cIdOsoby = id;
        if (ustawienia)
            ustawienia();
    }
}
