/*
 * Holds the state and rules of editing one grave card, apart from any window. Showing a card
 * copies its person list into a working list; adding, removing and moving persons touch only that
 * copy until saving writes it back together with the field texts. Pictures work differently: they
 * go into the card at once, and flags tell the caller that the card already holds stored data. The
 * owner data of the pictures is updated by a separate call that reads the card itself, so it
 * belongs after saving.
 */
#include "editors/GraveCardEditor.h"

#include "datafile/EditorLookups.h"
#include "datafile/KV_ListaOpisowOsoby.h"
#include "datafile/MediaFiles.h"
#include "datafile/ZdjeciaOwners.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/ProgramState.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/LineBreaks.h"
#include "model/ReportScope.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TZdjecie.h"
#include "model/TextOrder.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Ties each Pole value to its member and returns a writable reference, so that reading and saving
// can both loop over the enum. A value added to Pole needs its own case here, because the default
// branch hands out Uwagi.
QString& pole(TKartaGrobu& k, GraveCardEditor::Pole p)
{
    switch (p) {
    case GraveCardEditor::Nazwa:
        return k.Nazwa;
    case GraveCardEditor::Chara1:
        return k.Chara1;
    case GraveCardEditor::Chara2:
        return k.Chara2;
    case GraveCardEditor::Chara3:
        return k.Chara3;
    case GraveCardEditor::Rodzina:
        return k.Rodzina;
    case GraveCardEditor::CmKwatera:
        return k.CmKwatera;
    case GraveCardEditor::CmKartaNr:
        return k.CmKartaNr;
    case GraveCardEditor::Fi:
        return k.Fi;
    case GraveCardEditor::La:
        return k.La;
    case GraveCardEditor::CmNazwa:
        return k.CmNazwa;
    case GraveCardEditor::CmAdres:
        return k.CmAdres;
    case GraveCardEditor::CmTyp1:
        return k.CmTyp1;
    case GraveCardEditor::CmTyp2:
        return k.CmTyp2;
    case GraveCardEditor::CmTyp3:
        return k.CmTyp3;
    case GraveCardEditor::Inskrypcja:
        return k.Inskrypcja;
    case GraveCardEditor::Opiekun:
        return k.Opiekun;
    case GraveCardEditor::DataOplacenia:
        return k.DataOplacenia;
    case GraveCardEditor::Opis:
        return k.Opis;
    default:
        return k.Uwagi;
    }
}

} // namespace

// All lists are built and translated at the first call, whichever field is asked for, and then
// kept; the translator has to be installed before that. The returned reference stays valid for the
// whole run, and a field without fixed choices gets the shared empty list.
const QStringList& GraveCardEditor::StalaLista(Pole p)
{
    static const QStringList chr1 = {QCoreApplication::translate("TFormKartaGrobu", "Trwały"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Ziemny")};
    static const QStringList chr2 = {QCoreApplication::translate("TFormKartaGrobu", "Nagrobek dziecięcy"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Pojedynczy"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Podwójny"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Rodzinny"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Masowy"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Nieznanego żołnierza")};
    static const QStringList chr3 = {QCoreApplication::translate("TFormKartaGrobu", "Marmur"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Wapień"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Granit"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Lastriko"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Piaskowiec"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Kamień łamany"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Łupka"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Konglomerat"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Trawertyn"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Kompozyt")};
    static const QStringList typ1 = {QCoreApplication::translate("TFormKartaGrobu", "Wyznaniowy"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Wielowyznaniowy"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Świecki")};
    static const QStringList typ2 = {QCoreApplication::translate("TFormKartaGrobu", "Przyklasztorny"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Prywatny (szlachecki)"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Wojenny (Wojskowy)"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Szpitalny"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Więzienny"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Epidemiczny"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Osób zasłużonych"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Symboliczny"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Pariafialny"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Komunalny")};
    static const QStringList typ3 = {QCoreApplication::translate("TFormKartaGrobu", "Śródmiejski"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Śródwiejski"),
                                     QCoreApplication::translate("TFormKartaGrobu", "Poza obrębem miejscowości")};
    static const QStringList brak;
    switch (p) {
    case Chara1:
        return chr1;
    case Chara2:
        return chr2;
    case Chara3:
        return chr3;
    case CmTyp1:
        return typ1;
    case CmTyp2:
        return typ2;
    case CmTyp3:
        return typ3;
    default:
        return brak;
    }
}

GraveCardEditor::Pola GraveCardEditor::PolaKarty(const TKartaGrobu& karta)
{
    Pola pola;
    TKartaGrobu& k = const_cast<TKartaGrobu&>(karta); // read only
    for (int i = 0; i < LiczbaPol; ++i) {
        // The cast above is needed because pole() gives a writable reference. Memo fields get CR
        // LF breaks for display; the others are copied as they are.
        const auto p = static_cast<Pole>(i);
        pola[i] = PoleMemo(p) ? WithCrLfLineBreaks(pole(k, p)) : pole(k, p);
    }
    return pola;
}

// Works on the field texts rather than the card, so it can judge what is typed before it is saved.
// A single space already counts as text.
bool GraveCardEditor::MaDodatkoweInformacje(const Pola& pola)
{
    for (Pole p : {Inskrypcja, Opiekun, DataOplacenia, Uwagi, Opis})
        if (!pola[p].isEmpty())
            return true;
    return false;
}

QStringList GraveCardEditor::ListaCmentarzy(const KVBaza& baza, const TKartaGrobu& karta)
{
    SortedStringList lista;
    for (int i = 0; i < baza.KartyGrobow.Count(); ++i) {
        const TKartaGrobu* k = baza.KartyGrobow.At(i);
        // Cards are told apart by name, not by ID, so another card with the same name is skipped
        // too. Its cemetery still appears if a card with a different name uses it.
        if (k->Nazwa != karta.Nazwa && !k->CmNazwa.isEmpty())
            lista.Add(k->CmNazwa);
    }
    return lista.Items();
}

QStringList GraveCardEditor::ListaAdresow(const KVBaza& baza)
{
    SortedStringList lista;
    for (int i = 0; i < baza.KartyGrobow.Count(); ++i)
        if (const QString& a = baza.KartyGrobow.At(i)->CmAdres; !a.isEmpty())
            lista.Add(a);
    return lista.Items();
}

// Letter case counts here although the cemetery list merges names regardless of it, so a name
// picked there finds only cards that spell it the same way. An empty text matches the first card
// without a cemetery name.
const TKartaGrobu* GraveCardEditor::KartaCmentarza(const KVBaza& baza, const QString& cmNazwa)
{
    for (int i = 0; i < baza.KartyGrobow.Count(); ++i)
        if (baza.KartyGrobow.At(i)->CmNazwa == cmNazwa)
            return baza.KartyGrobow.At(i);
    return nullptr;
}

QString GraveCardEditor::PodpisMultimediow(const TKartaGrobu& karta)
{
    const QString podpis = QCoreApplication::translate("TFormKartaGrobu", "&Multimedia");
    // The number comes from the card itself, which picture changes update at once: 3 items give
    // "&Multimedia (3)", none gives the bare caption.
    const int n = static_cast<int>(karta.Zdjecia.size());
    return n > 0 ? podpis + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') : podpis;
}

// Starts editing a card and drops the state of the previous one, including unsaved changes to the
// working person list. The card is kept as a pointer, not copied, so it must outlive its use here.
// A null card is allowed: the person list is then empty and saving does nothing.
void GraveCardEditor::ShowKartaGrobu(const KVBaza& baza, TKartaGrobu* karta, int indeks, bool swieze)
{
    Karta = karta;
    ZmienionoMultimedia = false;
    Osoby = karta ? karta->Osoby : IdList();
    Szkielet.Rodzaj = 5;
    Szkielet.Przegladarka = WersjaPrzegladarki();
    Szkielet.Zaladowano(swieze);
    // Neighbours are looked up by position in the list and passed on as card IDs, with -1 where no
    // card is found.
    Szkielet.UstawSasiadow(indeks, [&baza](int pozycja) {
        const TKartaGrobu* k = baza.GetKartaGrobuItem(pozycja, true);
        return k ? k->ID : -1;
    });
}

// Rows can be fewer than the working list. With ids 7, 8, 9 and no person 8, id 9 stands in row 1
// but at position 2 of Osoby, and PrzesunOsobe expects the position in Osoby.
QList<GraveCardEditor::Wiersz> GraveCardEditor::WierszeOsob(KVBaza& baza) const
{
    QList<Wiersz> wiersze;
    const KV_OpisOsoby opis = ListaOpisowOsoby().GetOpis(0);
    for (int id : Osoby)
        if (TDaneOsoby* o = baza.FindOsoba(id))
            wiersze << Wiersz{id, o->GetDisplayName(opis)};
    return wiersze;
}

bool GraveCardEditor::DodajOsobe(KVBaza& baza, int idOsoby)
{
    TDaneOsoby* o = baza.FindOsoba(idOsoby);
    if (!o)
        return false;
    o->LiczbaMultimediow = -1; // counted again with the card
    const TKartaGrobu* inna = baza.FindKartaGrobuForOsoba(idOsoby);
    // Finding the person on this very card is no obstacle. Someone taken off the working list but
    // not yet saved is still on the stored card and may be added back; a real repeat is caught by
    // the check of Osoby below.
    if (inna && inna != Karta) {
        orma::showMessage(GetTekst(389) + QStringLiteral(": ") + inna->Nazwa);
        return false;
    }
    if (Osoby.contains(idOsoby)) {
        orma::showMessage(GetTekst(390));
        return false;
    }
    Osoby.append(idOsoby);
    Szkielet.Zmieniono = true;
    return true;
}

bool GraveCardEditor::UsunOsobe(int idOsoby)
{
    return Osoby.removeAll(idOsoby) > 0;
}

bool GraveCardEditor::PrzesunOsobe(int pozycja, bool wGore)
{
    const int cel = wGore ? pozycja - 1 : pozycja + 1;
    // Both ends must be valid before the swap, as swapItemsAt requires. With 3 persons, moving
    // position 0 up gives target -1 and moving position 2 down gives 3; both are refused and
    // nothing is marked as changed.
    if (pozycja < 0 || pozycja >= Osoby.size() || cel < 0 || cel >= Osoby.size())
        return false;
    Osoby.swapItemsAt(pozycja, cel);
    Szkielet.Zmieniono = true;
    return true;
}

// Returns false with nothing written when there is no card or in the viewer edition. The picture
// list and the default picture are not written here, because they are already in the card.
bool GraveCardEditor::Zapisz(KVBaza& baza, const Pola& pola)
{
    if (!Karta || Szkielet.Przegladarka)
        return false;
    // The texts are matched to members by index alone, so the array must follow the order of Pole,
    // as the one from PolaKarty does.
    for (int i = 0; i < LiczbaPol; ++i)
        pole(*Karta, static_cast<Pole>(i)) = pola[i];
    // Until this line the card still has its old persons, so leaving without saving discards the
    // edits to the working list.
    Karta->Osoby = Osoby;
    Szkielet.Zapisano();
    baza.MarkModified();
    return true;
}

// Takes effect in the card immediately, without waiting for Zapisz. The place of the file is
// settled before the picture object is created, so a failed copy leaves nothing to undo in the
// card or the database.
TZdjecie* GraveCardEditor::DodajZdjecie(KVBaza& baza, const QString& plik)
{
    if (!Karta || plik.isEmpty() || Szkielet.Przegladarka)
        return nullptr;
    const QString folder = UstawieniaGlobalne::PictureFolder;
    // The card asks about the folder alone (text 268 and the folder); Yes
    // copies under the lower-case name or a numbered one, No keeps the file
    // where it is. The portable edition always takes the file in.
    QString sciezka = plik;
    // The portable edition copies without asking. Otherwise the question appears only if the
    // folder is set and exists; in the remaining cases sciezka keeps the path of the chosen file.
    if (gWersjaMobilna) {
        sciezka = AddPlikMultimedialny(plik, false, 1, 2, folder, QString(), false);
    } else if (!folder.isEmpty() && QFileInfo(NormalizePath(folder)).isDir() &&
               orma::askYesNo(GetTekst(268) + QStringLiteral(" [") + folder + QLatin1Char(']'),
                              orma::questionCaption()) == orma::Button::Yes) {
        sciezka = AddPlikMultimedialny(plik, false, 1, 0, folder, QString(), false);
    }
    if (sciezka.isEmpty()) {
        // No free name or no copy: said once, with the folder.
        orma::showMessage(GetTekst(267) + folder);
        return nullptr;
    }
    auto* z = new TZdjecie;
    // The title comes from the chosen file, not from the copy, so a numbered copy does not change
    // it. Only the last extension is cut: "grave.old.jpg" gives "grave.old".
    z->SetNazwa(QFileInfo(plik).completeBaseName());
    z->SetPlik(sciezka);
    z->Typ = TZdjecie::TypZdjecie;
    z->Prywatne = StatusPubliczny;
    z->Data.Clear();
    // The ID must be set before the card refers to the picture, since the card stores only IDs.
    z->ID = baza.NextId();
    baza.AddZdjecie(z);
    // The new picture replaces the previous default, but earlier pictures stay in the card's list.
    Karta->IdDomyslne = z->ID;
    Karta->Zdjecia.append(z->ID);
    ZmienionoMultimedia = true;
    // The picture is in the card already: the caller must keep a new card.
    Szkielet.ZapisanoDane = true;
    baza.MarkModified();
    return z;
}

// Replaces the whole picture list and the default with the given values; nothing is merged with
// what the card had. Without a card the call has no effect.
void GraveCardEditor::PoZmianieMultimediow(const IdList& ids, int domyslne)
{
    if (!Karta)
        return;
    Karta->Zdjecia = ids;
    Karta->IdDomyslne = domyslne;
    ZmienionoMultimedia = true;
    Szkielet.ZapisanoDane = true;
}

// Name and pictures are taken from the card, not from the typed fields. Called before Zapisz, it
// would pass on the old name. In the viewer edition nothing is updated.
void GraveCardEditor::UaktualnijWlasciciela(KVBaza& baza) const
{
    if (Karta && !Szkielet.Przegladarka)
        UpdateZdjeciaOwner(baza, WlascicielKarta, Karta->ID, Karta->Nazwa, Karta->Zdjecia, Karta->IdDomyslne);
}
