/*
 * Holds the state and rules for editing one citation, and for the list of citations of one owner.
 * An edit starts with EdytujOdwolanie, goes through file events that set the typing and scan
 * marks, and ends in Zapisz, which checks first and only then writes into the citation. The list's
 * Dodaj or PoEdycji afterwards ties the saved record to its source in the database. In the
 * two-element file arrays, index i belongs to file number i + 1.
 */
#include "editors/CitationEditor.h"

#include "datafile/EditorLookups.h"
#include "datafile/MediaFiles.h"
#include "editors/RichTextRules.h"
#include "foundation/FileHash.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "foundation/ProgramState.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/LineBreaks.h"
#include "model/TextOrder.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

CitationEditor::CitationEditor()
    : DodajPlik(DodajPlikOdwolania)
{
}

QString CitationEditor::DodajPlikOdwolania(const QString& plik, bool skan)
{
    if (!skan)
        return AddPlikMultimedialny(plik, false, MediaKind::Zrodlo, -1, UstawieniaGlobalne::PictureFolder, QString(),
                                    false);
    // A scan lies in the temporary folder: always copied, and into the
    // multimedia folder itself rather than a copy of the temporary tree.
    const bool struktura = UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow;
    // The setting is global, so it is off only for the one call below and then put back. A return
    // added between the two assignments would leave it off for every file added later.
    UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow = false;
    const QString wynik =
        AddPlikMultimedialny(plik, false, MediaKind::Zrodlo, 0, UstawieniaGlobalne::PictureFolder, QString(), false);
    UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow = struktura;
    return wynik;
}

const QStringList& CitationEditor::Wiarygodnosci()
{
    // The row index is the stored value ("wysoka" is 3), so inserting or reordering rows would
    // change the meaning of saved citations. The texts are translated once, on the first call; a
    // translator installed later has no effect on them.
    static const QStringList lista = {QString(), QCoreApplication::translate("TFormOdwolanie", "niska"),
                                      QCoreApplication::translate("TFormOdwolanie", "średnia"),
                                      QCoreApplication::translate("TFormOdwolanie", "wysoka"),
                                      QCoreApplication::translate("TFormOdwolanie", "bardzo wysoka")};
    return lista;
}

const QStringList& CitationEditor::DotyczyPoczatkowe()
{
    static const QStringList lista = {QCoreApplication::translate("TFormOdwolanie", "urodzenia"),
                                      QCoreApplication::translate("TFormOdwolanie", "chrztu"),
                                      QCoreApplication::translate("TFormOdwolanie", "zgonu"),
                                      QCoreApplication::translate("TFormOdwolanie", "pochówku"),
                                      QCoreApplication::translate("TFormOdwolanie", "małżeństwa"),
                                      QCoreApplication::translate("TFormOdwolanie", "rozwodu")};
    return lista;
}

QString CitationEditor::TekstZrodla(const TZrodlo& z)
{
    // With an empty Nazwa, Tytul "Księga", Numer "12", a blank ZespolKod and ZespolNazwa
    // "Parafia", the row reads "Księga | 12 | Parafia".
    QString tekst = z.Nazwa.isEmpty() ? z.Tytul : z.Nazwa;
    const QString separator = QStringLiteral(" | ");
    for (const QString* czesc : {&z.Numer, &z.ZespolKod, &z.ZespolNazwa})
        tekst = JoinTextTrim(tekst, separator, *czesc);
    return tekst;
}

QList<CitationEditor::WierszZrodla> CitationEditor::WierszeZrodel(const KVBaza& baza, bool przegladarka, int idZrodla)
{
    QList<WierszZrodla> wiersze;
    // The viewer gets at most one row, and an empty list when the id has no source.
    if (przegladarka) {
        if (const TZrodlo* z = baza.FindZrodlo(idZrodla))
            wiersze.append({z->ID, TekstZrodla(*z)});
        return wiersze;
    }
    wiersze.reserve(baza.Zrodla.Count());
    for (const auto& z : baza.Zrodla)
        wiersze.append({z->ID, TekstZrodla(*z)});
    return wiersze;
}

QStringList CitationEditor::ListaDotyczy(const KVBaza& baza, const QStringList& obecne)
{
    SortedStringList lista;
    // The words already in the box go in first, so they stay on offer even when no citation uses
    // them; empty ones are dropped.
    for (const QString& t : obecne)
        if (!t.isEmpty())
            lista.Add(t);
    CollectFieldValues(baza, TZrodloOdwolanie::PoleTyp, lista, false, ZbieranieRodzaj::Odwolania);
    return lista.Items();
}

CitationEditor::Pola CitationEditor::PolaOdwolania(const TZrodloOdwolanie& o)
{
    Pola p;
    p.idZrodla = o.IdZrodla;
    p.dotyczy = o.Typ;
    p.wiarygodnosc = o.Wiarygodnosc;
    p.numerAktu = o.NumerAktu;
    p.strona = o.Strona;
    p.data = o.WpisData.ToDisplayText();
    p.pliki = {o.GetPlik(1, true), o.GetPlik(2, true)};
    p.tekst = WithCrLfLineBreaks(o.WpisTekst);
    p.uwagi = WithCrLfLineBreaks(o.WpisUwagi);
    // The stored number runs opposite to the check box: 0 means private, and Zapisz writes 10 for
    // a citation that is not.
    p.prywatne = o.Prywatne == 0;
    return p;
}

bool CitationEditor::TypowanieWlaczone(const QString& tekst)
{
    return !tekst.startsWith(QLatin1String("[#]")) && !FileExistsEx(tekst);
}

bool CitationEditor::PlikCzerwony(const QString& tekst)
{
    // The resolved path is judged, not the text as entered. Web addresses are let through before
    // the file test, which looks only for files.
    const QString sciezka = ResolveMediaPath(tekst);
    return !sciezka.isEmpty() && !CzyAdresUrl(sciezka) && !FileExistsEx(sciezka);
}

void CitationEditor::EdytujOdwolanie(TZrodloOdwolanie* odwolanie, bool nowe)
{
    Odwolanie = odwolanie;
    Nowe = nowe;
    Zapisano = false;
    Zmieniono = false;
    Zeskanowany = {false, false};
    // Kept because Zapisz overwrites IdZrodla in the record itself; PoEdycji needs the former
    // source to detach the citation from it.
    IdZrodlaWczytane = odwolanie ? odwolanie->IdZrodla : -1;
    // Without a citation both fields accept typing, and Zapisz later answers Nic.
    for (int i = 0; i < 2; ++i)
        Typowanie[i] = odwolanie ? TypowanieWlaczone(odwolanie->GetPlik(i + 1, true)) : true;
}

CitationEditor::Wynik CitationEditor::Zapisz(const Pola& p)
{
    // Ends without a message and without touching the record.
    if (!Odwolanie || WersjaPrzegladarki())
        return Wynik::Nic;
    if (p.idZrodla == -1) {
        orma::showMessage(GetTekst(383));
        return Wynik::BrakZrodla;
    }
    // The last check before writing starts: a refusal here or above leaves the citation, Zapisano
    // and Zmieniono unchanged.
    if (!IsValidDateText(p.data)) {
        orma::showMessage(GetTekst(1));
        return Wynik::ZlaData;
    }
    TZrodloOdwolanie& o = *Odwolanie;
    // Copies of both stored paths, taken before SetPlik replaces them; the import test and the
    // digest rule below compare against them.
    const std::array<QString, 2> przed = {o.GetPlik(1, true), o.GetPlik(2, true)};
    o.IdZrodla = p.idZrodla;
    o.Typ = p.dotyczy;
    o.Wiarygodnosc = p.wiarygodnosc;
    KVData data;
    data.Parse(p.data);
    // A blank date text must give an empty date, whatever Parse made of it.
    if (p.data.trimmed().isEmpty())
        data.Clear();
    o.WpisData = data;
    o.Strona = p.strona;
    o.NumerAktu = p.numerAktu;
    o.WpisTekst = p.tekst;
    o.WpisUwagi = p.uwagi;
    for (int i = 0; i < 2; ++i) {
        QString plik = p.pliki[i];
        // Only a newly entered local file that exists is brought in. An unchanged path, a web
        // address or a path to a missing file is stored as entered, so saving again with the same
        // fields does not add the file a second time.
        if (!plik.isEmpty() && plik != przed[i] && !CzyAdresUrl(plik) && FileExistsEx(plik)) {
            // An empty answer means the file was not brought in; an unset DodajPlik counts as the
            // same failure instead of throwing on the call.
            const QString dodany = DodajPlik ? DodajPlik(plik, Zeskanowany[i]) : QString();
            if (dodany.isEmpty()) {
                // The link stays on the chosen file rather than being lost.
                orma::showMessage(GetTekst(267) + UstawieniaGlobalne::PictureFolder + QStringLiteral(" [") + plik +
                                  QLatin1Char(']'));
            } else {
                plik = dodany;
            }
        }
        o.SetPlik(i + 1, plik);
        QString& hash = i == 0 ? o.PlikHash1 : o.PlikHash2;
        // Read after SetPlik, so the digest belongs to the file just stored. The form asked for
        // with true is the one compared and kept, the form with false is the one hashed.
        const QString sciezka = o.GetPlik(i + 1, false);
        if (sciezka.isEmpty()) {
            hash.clear();
        } else {
            // If the path is unchanged but the file gives no digest, the old digest stays. If the
            // path changed, even an empty result is stored, so the digest of the former file never
            // remains beside a new path.
            const QString nowy = HashPliku(sciezka);
            // Only the same path keeps the digest of a file it cannot read now.
            if (!nowy.isEmpty() || plik != przed[i])
                hash = nowy;
        }
    }
    o.Prywatne = p.prywatne ? 0 : 10;
    Zapisano = true;
    Zmieniono = false;
    return Wynik::Zapisano;
}

void CitationEditor::PrzyjmijSkan(int numer)
{
    if (numer < 1 || numer > 2)
        return;
    Typowanie[numer - 1] = false;
    // Makes Zapisz pass this file to DodajPlik as a scan, which takes the always-copied route.
    Zeskanowany[numer - 1] = true;
    Zmieniono = true;
}

void CitationEditor::UsunPlik(int numer)
{
    if (numer < 1 || numer > 2)
        return;
    // The mark must go with the file; otherwise a path typed here next would be treated as a scan
    // on saving.
    Zeskanowany[numer - 1] = false;
    Typowanie[numer - 1] = true;
    Zmieniono = true;
}

void CitationEditor::WybranoPlik(int numer)
{
    if (numer < 1 || numer > 2)
        return;
    Typowanie[numer - 1] = false;
    // A chosen file replaces any scan in the field, so it follows the ordinary copy rule.
    Zeskanowany[numer - 1] = false;
}

bool CitationEditor::MoznaSkanowac()
{
    if (UstawieniaGlobalne::PictureFolder.isEmpty() || !QFileInfo(UstawieniaGlobalne::PictureFolder).isDir()) {
        orma::showMessage(GetTekst(266));
        return false;
    }
    return true;
}

bool CitationEditor::PokazPlik(const QString& tekst, const std::function<void(const QString&)>& otworz)
{
    const QString sciezka = ResolveMediaPath(tekst);
    if (CzyAdresUrl(sciezka) || FileExistsEx(sciezka)) {
        otworz(sciezka);
        return true;
    }
    orma::showMessage(GetTekst(9) + sciezka + QLatin1Char(']'));
    return false;
}

bool OtworzBezpiecznie(const QString& sciezka)
{
    // The plan decides both whether and what to open: the system receives plan.target, not the
    // text passed in, and any kind not named in the switch is refused with a message.
    const LinkOpening plan = PlanLinkOpening(sciezka, QString());
    switch (plan.kind) {
    case LinkOpening::WebAddress:
        return QDesktopServices::openUrl(QUrl(plan.target));
    case LinkOpening::LocalDocument:
        return QDesktopServices::openUrl(QUrl::fromLocalFile(plan.target));
    default:
        orma::showMessage(
            QCoreApplication::translate("TFormOdwolanie", "Tego pliku lub adresu nie można otworzyć: %1").arg(sciezka));
        return false;
    }
}

// ---- citation list --------------------------------------------------------------------

void CitationList::Otworz(const IdList& lista, int rodzaj, int idObiektu)
{
    Lista = lista;
    Rodzaj = rodzaj;
    IdObiektu = idObiektu;
    Zmieniono = false;
}

QList<CitationList::Wiersz> CitationList::Wiersze(const KVBaza& baza) const
{
    QList<Wiersz> wiersze;
    const QString plus = QStringLiteral("+");
    for (int i = 0; i < Lista.size(); ++i) {
        const TZrodloOdwolanie* o = baza.FindOdwolanie(Lista[i]);
        const TZrodlo* z = o ? baza.FindZrodlo(o->IdZrodla) : nullptr;
        // A skipped entry still uses up its number: if the second of three citations has no
        // source, the rows show 1 and 3. So lp - 1 remains the position in Lista, while the index
        // of the row may differ from it.
        if (!z)
            continue;
        Wiersz w;
        w.lp = i + 1;
        w.id = o->ID;
        w.skan1 = !o->GetPlik(1, true).isEmpty();
        w.skan2 = !o->GetPlik(2, true).isEmpty();
        w.kolumny = {QString::number(i + 1),
                     z->Nazwa.isEmpty() ? z->Tytul : z->Nazwa,
                     z->Typ,
                     o->Typ,
                     o->Strona,
                     o->Prywatne != 10 ? plus : QString(),
                     w.skan1 ? plus : QString(),
                     w.skan2 ? plus : QString()};
        wiersze.append(w);
    }
    return wiersze;
}

TZrodloOdwolanie* CitationList::Dodaj(KVBaza& baza, std::unique_ptr<TZrodloOdwolanie> odwolanie)
{
    if (!odwolanie)
        return nullptr;
    // The id and the owner are set before the record enters the database; the same id then goes
    // into Lista and to the source.
    odwolanie->ID = baza.NextId();
    odwolanie->TypObiektu = Rodzaj;
    odwolanie->IdObiektu = IdObiektu;
    // From here the unique_ptr no longer owns the record; the plain pointer is handed to the
    // database and also returned to the caller.
    TZrodloOdwolanie* o = odwolanie.release();
    baza.AddOdwolanie(o);
    Lista.append(o->ID);
    baza.AttachOdwolanieToZrodlo(o->ID, o->IdZrodla);
    baza.MarkModified();
    Zmieniono = true;
    return o;
}

void CitationList::PoEdycji(KVBaza& baza, TZrodloOdwolanie& o, int stareIdZrodla)
{
    // stareIdZrodla has to be read before the edit is saved. For a move from source 5 to 8 the
    // citation leaves 5 and joins 8; with the same source the links stay as they are.
    if (o.IdZrodla != stareIdZrodla) {
        baza.DetachOdwolanieFromZrodlo(o.ID, stareIdZrodla);
        baza.AttachOdwolanieToZrodlo(o.ID, o.IdZrodla);
    }
    baza.MarkModified();
    Zmieniono = true;
}

bool CitationList::Usun(KVBaza& baza, int idOdwolania)
{
    TZrodloOdwolanie* o = baza.FindOdwolanie(idOdwolania);
    // The record must exist and also be in this list, so a citation of another owner is refused.
    if (!o || !Lista.contains(idOdwolania))
        return false;
    Lista.removeAll(idOdwolania);
    // The links are undone while the record still exists, since these calls read its ids;
    // DeleteOdwolanie comes last and o is not used after it.
    baza.DetachOdwolanieFromZrodlo(o->ID, o->IdZrodla);
    baza.DetachOdwolanieFromObject(o);
    baza.DeleteOdwolanie(o);
    baza.MarkModified();
    Zmieniono = true;
    return true;
}

bool CitationList::Przesun(KVBaza& baza, int pozycja, bool wGore)
{
    // pozycja counts entries of Lista from 0, including those Wiersze leaves out. Moving entry 0
    // up gives cel -1, and moving the last of three down gives 3; both are refused with nothing
    // marked as changed.
    const int cel = wGore ? pozycja - 1 : pozycja + 1;
    if (pozycja < 0 || pozycja >= Lista.size() || cel < 0 || cel >= Lista.size())
        return false;
    Lista.swapItemsAt(pozycja, cel);
    baza.MarkModified();
    Zmieniono = true;
    return true;
}
