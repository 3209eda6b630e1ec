/*
 * Binds each sub-dialog object to a live person record: a Pokaz... call stores the pointer, clones
 * the record into Kopia and clears both flags, so it has to come before any save through that
 * pointer. The drop-down lists are gathered from values found in the database. The ...PrzezEdytor
 * functions wrap one dialog run: they stamp the update date, and the contact and other-data ones
 * also lend the editor's values to the record, then hand the results back to the editor or restore
 * the record. The dialogs themselves are reached only through callbacks.
 */
#include "editors/PersonSubDialogs.h"

#include "datafile/EditorLookups.h"
#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/LineBreaks.h"
#include "model/MiejscaIndex.h"
#include "model/PersonTexts.h"
#include "model/TextOrder.h"

namespace {

QStringList sorted(const SortedStringList& lista)
{
    return lista.Items();
}

// Values of a person field and of a place field in use, sorted, no repeats.
QStringList osobyIMiejsca(const KVBaza& baza, int poleOsoby, int poleMiejsca)
{
    SortedStringList lista;
    CollectFieldValues(baza, poleOsoby, lista, true, ZbieranieRodzaj::Osoby);
    // A negative poleMiejsca means persons only. The place values are gathered with false so that
    // they join the person values already in the list.
    if (poleMiejsca >= 0)
        CollectFieldValues(baza, poleMiejsca, lista, false, ZbieranieRodzaj::Miejsca);
    return sorted(lista);
}

double dzisiaj()
{
    return DateToDayNumber(Clock::Today());
}

} // namespace

ZamkniecieDialogu PytajPrzyZamknieciu(bool zmienione, const std::function<bool()>& zapisz)
{
    if (!zmienione)
        return ZamkniecieDialogu::Zamknij;
    switch (orma::askYesNoCancel(GetTekst(47), orma::questionCaption())) {
    case orma::Button::Yes:
        // A save that returns false leaves the dialog open, so the edits are still there to
        // correct.
        return zapisz() ? ZamkniecieDialogu::Zamknij : ZamkniecieDialogu::Zostan;
    case orma::Button::No:
        return ZamkniecieDialogu::Zamknij;
    // Cancel ends here, and so does any answer other than Yes or No: the dialog stays open.
    default:
        return ZamkniecieDialogu::Zostan;
    }
}

// ---- contact --------------------------------------------------------------------------

ContactData::AdresKV& ContactData::Zapamietany()
{
    // One static object serves all ContactData instances, so an address remembered in the dialog
    // of one person can be put into that of another.
    static AdresKV adres;
    return adres;
}

void ContactData::Zapamietaj(const Pola& p)
{
    AdresKV& a = Zapamietany();
    // The order here is not that of the enum Pole: slot 2 holds the street, while Pole number 2 is
    // Panstwo. Wstaw reads the slots in this same order, so the two must change together.
    // Telephones, e-mails and the web address are not remembered.
    a.teksty = {p[Miejscowosc], p[Kod], p[Ulica], p[Panstwo], p[Poczta], p[Woj], p[Numer]};
    a.zapamietany = true;
}

bool ContactData::Wstaw(Pola& p)
{
    const AdresKV& a = Zapamietany();
    // The flag decides, not the texts: a remembered address whose fields were all empty still
    // counts and overwrites the fields with empty texts.
    if (!a.zapamietany)
        return false;
    p[Miejscowosc] = a.teksty[0];
    p[Kod] = a.teksty[1];
    p[Ulica] = a.teksty[2];
    p[Panstwo] = a.teksty[3];
    p[Poczta] = a.teksty[4];
    p[Woj] = a.teksty[5];
    p[Numer] = a.teksty[6];
    return true;
}

void ContactData::PokazAdres(TDaneOsoby& osoba)
{
    Osoba = &osoba;
    ZapisanoDane = false;
    // Kopia is a snapshot taken at opening; the record itself stays untouched until ZapiszAdres.
    Kopia.Assign(osoba);
    ZmienioneDane = false;
}

ContactData::Pola ContactData::PolaOsoby(const TDaneOsoby& o)
{
    Pola p;
    p[Miejscowosc] = o.Miejscowosc();
    p[Kod] = o.Kod();
    p[Panstwo] = o.Panstwo();
    p[Woj] = o.Woj();
    // Street and house number are read through GetUlicaText as parts 1 and 2; ZapiszAdres writes
    // them back with the same part numbers.
    p[Ulica] = GetUlicaText(o, 1);
    p[Numer] = GetUlicaText(o, 2);
    p[Poczta] = o.Poczta();
    p[Telefon] = o.Telefon();
    p[Telefon2] = o.Telefon2();
    p[Email] = o.Email();
    p[Email2] = o.EMail2();
    p[WWW] = o.WWW();
    return p;
}

// Writes all twelve fields, changed or not, so the caller has to pass a complete set, such as one
// started from PolaOsoby. An entry left empty replaces the record's text with an empty one.
void ContactData::ZapiszAdres(KVBaza& baza, const Pola& p)
{
    // Before PokazAdres there is no record: nothing is written and ZapisanoDane keeps its value.
    if (!Osoba)
        return;
    TDaneOsoby& o = *Osoba;
    o.SetRareText(TDaneOsoby::PoleMiejscowosc, p[Miejscowosc]);
    o.SetRareText(TDaneOsoby::PoleKod, p[Kod]);
    o.SetRareText(TDaneOsoby::PolePanstwo, p[Panstwo]);
    o.SetRareText(TDaneOsoby::PoleWoj, p[Woj]);
    SetUlicaText(o, 1, p[Ulica]);
    SetUlicaText(o, 2, p[Numer]);
    o.SetRareText(TDaneOsoby::PolePoczta, p[Poczta]);
    o.SetRareText(TDaneOsoby::PoleTelefon, p[Telefon]);
    o.SetRareText(TDaneOsoby::PoleTelefon2, p[Telefon2]);
    o.SetRareText(TDaneOsoby::PoleEmail, p[Email]);
    o.SetRareText(TDaneOsoby::PoleEMail2, p[Email2]);
    o.SetRareText(TDaneOsoby::PoleWWW, p[WWW]);
    baza.MarkModified();
    ZmienioneDane = false;
    ZapisanoDane = true;
}

QStringList ContactData::Miejscowosci(const KVBaza& baza)
{
    SortedStringList lista;
    FillMiejscaList(baza, lista, true);
    return sorted(lista);
}

QStringList ContactData::Panstwa(const KVBaza& baza)
{
    // The first number is a person field, the second a place field, and the two numberings are
    // separate: 40 is the place field here but the person field in Ulice.
    return osobyIMiejsca(baza, 34, 40);
}

QStringList ContactData::Wojewodztwa(const KVBaza& baza)
{
    return osobyIMiejsca(baza, 43, 35);
}

QStringList ContactData::KodyPocztowe(const KVBaza& baza)
{
    return osobyIMiejsca(baza, 39, 30);
}

QStringList ContactData::Ulice(const KVBaza& baza)
{
    return osobyIMiejsca(baza, 40, 20);
}

QStringList ContactData::Poczty(const KVBaza& baza, const QString& kod)
{
    SortedStringList lista;
    // Narrows field 41 to persons whose field 39, the one KodyPocztowe lists, matches the code.
    // The code is passed in upper case, so "ab1" is searched as "AB1".
    if (!kod.isEmpty())
        CollectFieldValues(baza, 41, lista, true, ZbieranieRodzaj::Osoby, -1, true, 39, kod.toUpper());
    // Reached with an empty list both when no code was given and when the code matched nobody, so
    // the drop-down then offers every post office in use by persons.
    if (lista.Count() == 0)
        CollectFieldValues(baza, 41, lista, true, ZbieranieRodzaj::Osoby);
    return sorted(lista);
}

QUrl ContactData::AdresEmail(const QString& tekst)
{
    const QString t = tekst.trimmed();
    // Only a bare address passes. A text that already begins with "mailto:" contains a colon and
    // gives an empty URL, as does one with a slash or an inner blank.
    if (t.isEmpty() || t.contains(QLatin1Char(':')) || t.contains(QLatin1Char('/')) || t.contains(QLatin1Char(' ')))
        return {};
    QUrl url(QStringLiteral("mailto:") + t, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

QUrl ContactData::AdresWWW(const QString& tekst)
{
    QString t = tekst.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char(' ')))
        return {};
    const int dwukropek = t.indexOf(QLatin1Char(':'));
    const int ukosnik = t.indexOf(QLatin1Char('/'));
    // A scheme stands before the first "/"; "host:8080/..." has none.
    const bool maSchemat = dwukropek > 0 && (ukosnik < 0 || dwukropek < ukosnik) &&
                           !(dwukropek + 1 < t.size() && t.at(dwukropek + 1).isDigit());
    if (!maSchemat)
        t.prepend(QStringLiteral("http://"));
    QUrl url(t, QUrl::StrictMode);
    const QString schemat = url.scheme().toLower();
    // The host is checked separately because a text such as "http:abc" parses with the right
    // scheme but has no host.
    if (!url.isValid() || (schemat != u"http" && schemat != u"https") || url.host().isEmpty())
        return {};
    return url;
}

// ---- other data -------------------------------------------------------------------------

const QList<int>& OtherData::PolaId()
{
    // Besides giving the order, this list is the filter of ZapiszDane: an id missing here is never
    // saved, even if the caller passes it.
    static const QList<int> pola = {19, 20,  22,  23,  16,  240, 21,  222, 1,   27, 28,
                                    29, 410, 412, 414, 416, 411, 413, 415, 417, 90};
    return pola;
}

QStringList OtherData::DomyslneWyksztalcenie()
{
    return {QStringLiteral("podstawowe"), QStringLiteral("zawodowe"),        QStringLiteral("średnie"),
            QStringLiteral("licencjat"),  QStringLiteral("wyższe niepełne"), QStringLiteral("wyższe zawodowe"),
            QStringLiteral("wyższe")};
}

QStringList OtherData::GrupyKrwi()
{
    return {QStringLiteral("0 RH+"), QStringLiteral("0 RH-"), QStringLiteral("A RH+"),  QStringLiteral("A RH-"),
            QStringLiteral("B RH+"), QStringLiteral("B RH-"), QStringLiteral("AB RH+"), QStringLiteral("AB RH-")};
}

QStringList OtherData::Statusy()
{
    return {QStringLiteral("pracuje"),      QStringLiteral("nie pracuje"),  QStringLiteral("bezrobotny"),
            QStringLiteral("emeryt"),       QStringLiteral("rencista"),     QStringLiteral("panna"),
            QStringLiteral("kawaler"),      QStringLiteral("mężatka"),      QStringLiteral("żonaty"),
            QStringLiteral("rozwiedziona"), QStringLiteral("rozwiedziony"), QStringLiteral("wdowa"),
            QStringLiteral("wdowiec"),      QStringLiteral("zakonnica"),    QStringLiteral("zakonnik"),
            QStringLiteral("duchowny"),     QStringLiteral("zmarła"),       QStringLiteral("zmarły")};
}

void OtherData::PokazDane(TDaneOsoby& osoba)
{
    Osoba = &osoba;
    ZapisanoDane = false;
    Kopia.Assign(osoba);
    ZmienioneDane = false;
}

QString OtherData::Tekst(int fieldId) const
{
    const QString t = Kopia.GetAttributeText(fieldId);
    // Field 90 is the description; the other fields are returned exactly as the working copy holds
    // them.
    return fieldId == 90 ? WithCrLfLineBreaks(t) : t;
}

// Only ids present in the hash are written; a field the caller leaves out keeps its value in the
// record. The database is marked modified even when no value differs.
void OtherData::ZapiszDane(KVBaza& baza, const QHash<int, QString>& pola)
{
    if (!Osoba)
        return;
    for (auto it = pola.cbegin(); it != pola.cend(); ++it) {
        if (PolaId().contains(it.key()))
            Osoba->SetAttributeText(it.key(), it.value());
    }
    baza.MarkModified();
    ZapisanoDane = true;
    ZmienioneDane = false;
}

QStringList OtherData::Zawody(const KVBaza& baza)
{
    SortedStringList lista;
    CollectFieldValues(baza, 20, lista, true, ZbieranieRodzaj::Osoby);
    CollectFieldValues(baza, 19, lista, false, ZbieranieRodzaj::Osoby);
    return sorted(lista);
}

QStringList OtherData::Wyksztalcenie(const KVBaza& baza)
{
    SortedStringList lista;
    if (UstawieniaGlobalne::DolaczDomyslneWyksztalcenie) {
        for (const QString& w : DomyslneWyksztalcenie())
            lista.Add(w);
    }
    // Gathered with false so that the fixed entries added above stay in the list.
    CollectFieldValues(baza, 22, lista, false, ZbieranieRodzaj::Osoby);
    return sorted(lista);
}

QStringList OtherData::NazwyAtrybutow(const KVBaza& baza)
{
    SortedStringList lista;
    for (int pole : {410, 412, 414, 416})
        CollectFieldValues(baza, pole, lista, false, ZbieranieRodzaj::Osoby);
    return sorted(lista);
}

QString OtherData::NazwaPolaWlasnego(int n)
{
    // The ids of the user-defined fields are not consecutive, hence the table: n = 2 gives field
    // 27. Any n outside 1 to 4 gives an empty caption.
    static constexpr int pola[4] = {1, 27, 28, 29};
    return n >= 1 && n <= 4 ? TDaneOsoby::GetFieldName(pola[n - 1]) : QString();
}

// ---- documentation ---------------------------------------------------------------------

Documentation::Wpis Documentation::WpisOsoby(const TDaneOsoby& osoba, int n)
{
    Wpis w;
    // Entry n is spread over three attributes: name at 50 + n, mark at 60 + n, text at 70 + n, so
    // entry 3 uses 53, 63 and 73. Callers keep n within 1 to 7; n = 11 would already read 61, the
    // mark of entry 1, as a name.
    w.nazwa = osoba.GetAttributeText(50 + n);
    w.tekst = osoba.GetAttributeText(70 + n);
    // The mark is inverted: it is stored for entries that are not private. An entry with nothing
    // stored therefore reads as private, like a default Wpis.
    w.prywatny = osoba.GetAttributeText(60 + n).isEmpty();
    return w;
}

void Documentation::UstawWpis(TDaneOsoby& osoba, int n, const Wpis& wpis)
{
    osoba.SetAttributeText(50 + n, wpis.nazwa);
    osoba.SetAttributeText(70 + n, wpis.tekst);
    // Counterpart of the test in WpisOsoby: private clears the mark, not private stores "1".
    osoba.SetAttributeText(60 + n, wpis.prywatny ? QString() : QStringLiteral("1"));
}

void Documentation::PokazDokumentacje(TDaneOsoby& osoba)
{
    Osoba = &osoba;
    ZapisanoDane = false;
    Kopia.Assign(osoba);
    Zmienione = false;
}

Documentation::Wpisy Documentation::WpisyKopii() const
{
    Wpisy w;
    // Entries count from 1, array slots from 0: entry 7 goes into slot 6.
    for (int n = 1; n <= LiczbaWpisow; ++n)
        w[size_t(n - 1)] = WpisOsoby(Kopia, n);
    return w;
}

void Documentation::UstawTekst(int n, const QString& tekst)
{
    if (n < 1 || n > LiczbaWpisow)
        return;
    Kopia.SetAttributeText(70 + n, tekst);
    // Within this class only a text edit sets the flag. After a change to just a name or a private
    // box the caller has to set Zmienione, or Zapisz returns at once.
    Zmienione = true;
}

void Documentation::Zapisz(KVBaza& baza, const std::array<QString, LiczbaWpisow>& nazwy,
                           const std::array<bool, LiczbaWpisow>& prywatne)
{
    if (!Zmienione || !Osoba)
        return;
    for (int n = 1; n <= LiczbaWpisow; ++n) {
        Wpis w;
        w.nazwa = nazwy[size_t(n - 1)];
        // Texts come from the working copy, where UstawTekst put them, while names and private
        // boxes come from the arguments.
        w.tekst = Kopia.GetAttributeText(70 + n);
        w.prywatny = prywatne[size_t(n - 1)];
        // Clearing a name drops the whole entry from the record: its text goes and its mark
        // returns to private. Kopia still holds the text.
        if (w.nazwa.isEmpty()) {
            w.tekst.clear();
            w.prywatny = true;
        }
        UstawWpis(*Osoba, n, w);
    }
    Zmienione = false;
    ZapisanoDane = true;
    baza.MarkModified();
}

// ---- around the person editor ---------------------------------------------------------

bool DodajMiejsceDoSlownika(KVBaza& baza, const QString& nazwa)
{
    const QString t = nazwa.trimmed();
    if (t.isEmpty() || baza.FindMiejsceByName(nazwa))
        return false;
    auto* m = new TMiejsce;
    m->ID = baza.NextId();
    // The name and the town get the same trimmed text, so " Abc " is entered as "Abc" in both.
    m->Nazwa = t;
    m->Miejscowosc = t;
    RegisterMiejsce(baza, m, QString(), -1, -1, -1);
    return true;
}

bool KontaktPrzezEdytor(KVBaza& baza, TDaneOsoby& osoba, KontaktWEdytorze& edytor,
                        const std::function<bool(TDaneOsoby&)>& pokazDialog, bool* nowyPlace)
{
    if (nowyPlace)
        *nowyPlace = false;
    // The date is set before the outcome is known and is not put back when the dialog is
    // cancelled.
    osoba.Dataaktualizacji = dzisiaj();
    // The record's own values have to be read before the editor's replace them; they serve the
    // comparison and the restore below.
    const QString miejscowosc = osoba.Miejscowosc();
    const QString telefon = osoba.Telefon();
    const QString email = osoba.Email();
    osoba.SetRareText(TDaneOsoby::PoleMiejscowosc, edytor.miejscowosc);
    osoba.SetRareText(TDaneOsoby::PoleTelefon, edytor.telefon);
    osoba.SetRareText(TDaneOsoby::PoleEmail, edytor.email);
    // A missing callback counts as not saved, so the record is restored.
    const bool zapisano = pokazDialog && pokazDialog(osoba);
    if (zapisano) {
        edytor.miejscowosc = osoba.Miejscowosc();
        edytor.telefon = osoba.Telefon();
        edytor.email = osoba.Email();
        // Compared with the town the record had before the editor's text was lent to it. If the
        // record held "A", the editor showed "B" and the dialog saved "B" untouched, the index is
        // still marked stale.
        if (osoba.Miejscowosc() != miejscowosc)
            baza.MiejscaNieaktualne = true;
        const bool dodano = DodajMiejsceDoSlownika(baza, edytor.miejscowosc);
        if (nowyPlace)
            *nowyPlace = dodano;
    } else {
        // Only the three lent values are put back; any other change the callback made to the
        // record stays.
        osoba.SetRareText(TDaneOsoby::PoleMiejscowosc, miejscowosc);
        osoba.SetRareText(TDaneOsoby::PoleTelefon, telefon);
        osoba.SetRareText(TDaneOsoby::PoleEmail, email);
    }
    return zapisano;
}

bool DaneDodatkowePrzezEdytor(KVBaza& baza, TDaneOsoby& osoba, DaneDodatkoweWEdytorze& edytor,
                              const std::function<bool(TDaneOsoby&)>& pokazDialog)
{
    Q_UNUSED(baza);
    osoba.Dataaktualizacji = dzisiaj();
    // The same lend-and-restore pattern as KontaktPrzezEdytor. None of these fields feeds the
    // place index or dictionary, so the database is not needed.
    const QString zawod = osoba.Zawodwykonywany;
    const QString imieniny = osoba.Dataimienin();
    const QString zainteresowania = osoba.Zainteresowania();
    osoba.Zawodwykonywany = edytor.zawodWykonywany;
    osoba.SetRareText(TDaneOsoby::PoleDataimienin, edytor.dataImienin);
    osoba.SetRareText(TDaneOsoby::PoleZainteresowania, edytor.zainteresowania);
    const bool zapisano = pokazDialog && pokazDialog(osoba);
    if (zapisano) {
        edytor.zawodWykonywany = osoba.Zawodwykonywany;
        edytor.dataImienin = osoba.Dataimienin();
        edytor.zainteresowania = osoba.Zainteresowania();
    } else {
        osoba.Zawodwykonywany = zawod;
        osoba.SetRareText(TDaneOsoby::PoleDataimienin, imieniny);
        osoba.SetRareText(TDaneOsoby::PoleZainteresowania, zainteresowania);
    }
    return zapisano;
}

void DokumentacjaPrzezEdytor(TDaneOsoby& osoba, TDaneOsoby& kopiaEdytora,
                             const std::function<void(TDaneOsoby&)>& pokazDialog)
{
    osoba.Dataaktualizacji = dzisiaj();
    // Without a callback only the dialog is skipped; the date is still set and the entries are
    // still copied.
    if (pokazDialog)
        pokazDialog(osoba);
    // Copied as stored, marks included.
    for (int n = 1; n <= Documentation::LiczbaWpisow; ++n) {
        // The raw attributes are copied rather than passed through WpisOsoby and UstawWpis, which
        // would turn any non-empty mark into "1".
        for (int pole : {50 + n, 60 + n, 70 + n})
            kopiaEdytora.SetAttributeText(pole, osoba.GetAttributeText(pole));
    }
}
