/*
 * Derives short texts from the records of one database and makes small edits to them. Records are
 * looked up by id, and a missing one ends in an empty text, a "?" or no change. The two name-list
 * functions share the counter LiczbaZmianGrup: a call with reset starts a batch, and the later
 * calls add to it. Place texts come in layers, since a place named by an event hands over to the
 * event text, which uses the same couple text as a union does.
 */
#include "datafile/RecordTextServices.h"

#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/PrevVisible.h"

#include <QStringList>

namespace {

const QChar kSeparator = QLatin1Char(';');

bool containsName(const QStringList& parts, const QString& name)
{
    return parts.contains(name, Qt::CaseInsensitive);
}

// Texts of the marital states: woman, man (or unknown sex).
struct StanTeksty
{
    int kobieta;
    int mezczyzna;
};
constexpr StanTeksty kZmarly{480, 481};
constexpr StanTeksty kRozwiedziony{482, 483};
constexpr StanTeksty kOwdowialy{484, 485};
constexpr StanTeksty kZonaty{486, 487};
constexpr StanTeksty kWolny{488, 489};

QString stanText(const TDaneOsoby& osoba, StanTeksty teksty)
{
    return GetTekst(osoba.IsKobieta() ? teksty.kobieta : teksty.mezczyzna);
}

constexpr int kKoniecRozwod = 2;
constexpr int kTypMalzenstwo = 1;

QString stanCywilny(const KVBaza& baza, const TDaneOsoby& osoba)
{
    // Death is tested before the unions, so a dead person gets this text however many unions there
    // are. The empty list must be ruled out next, because first() and last() below need an
    // element.
    if (osoba.Zmarla)
        return stanText(osoba, kZmarly);
    if (osoba.Zwiazki.isEmpty())
        return stanText(osoba, kWolny);

    const int id = UstawieniaGlobalne::DaneWspKtoryZwiazek == 1 ? osoba.Zwiazki.last() : osoba.Zwiazki.first();
    const TRodzina* z = baza.FindZwiazek(id);
    if (!z)
        return QStringLiteral("?");
    QString stan;
    // The end of the union is tested before the partner and the type, so a divorce is reported
    // even when the partner's record is missing.
    if (z->END == kKoniecRozwod) {
        stan = stanText(osoba, kRozwiedziony);
    } else if (const TDaneOsoby* partner = z->GetPartner(osoba.Id); partner && z->TYPE_F == kTypMalzenstwo) {
        stan = stanText(osoba, partner->Zmarla ? kOwdowialy : kZonaty);
    } else {
        // Leaves without the count of unions; only a known state gets it. A woman with two unions
        // whose chosen one is a marriage to a dead partner gets text 484 and " (zw. 2)".
        return QStringLiteral("?");
    }
    if (osoba.Zwiazki.size() > 1)
        stan += QStringLiteral(" (zw. ") + QString::number(osoba.Zwiazki.size()) + QLatin1Char(')');
    return stan;
}

QString parentsText(const TRodzina& z, const KV_OpisOsoby& opis)
{
    return z.GetMazName(&opis) + QLatin1Char(' ') + z.GetZonaName(&opis);
}

} // namespace

QString AddRodzinaToList(KVBaza& baza, const QString& rodziny, const QString& nazwy, bool reset)
{
    if (reset) {
        baza.LiczbaZmianGrup = 0;
        return QString();
    }
    // An empty field takes the names as they stand, without looking for duplicates among them.
    if (rodziny.isEmpty()) {
        ++baza.LiczbaZmianGrup;
        return nazwy;
    }
    QStringList parts = rodziny.split(kSeparator);
    if (nazwy.contains(kSeparator)) {
        for (const QString& nazwa : nazwy.split(kSeparator)) {
            if (!containsName(parts, nazwa))
                parts.append(nazwa);
        }
        // Names are only ever appended, so an unchanged join means nothing was new. "A;B" with
        // "b;C" gives "A;B;C" and counts one change, however many names were added.
        const QString wynik = parts.join(kSeparator);
        if (wynik != rodziny)
            ++baza.LiczbaZmianGrup;
        return wynik;
    }
    if (containsName(parts, nazwy))
        return rodziny;
    parts.append(nazwy);
    ++baza.LiczbaZmianGrup;
    return parts.join(kSeparator);
}

QString RemoveRodzinaFromList(KVBaza& baza, const QString& rodziny, const QString& nazwa, bool reset)
{
    if (reset) {
        baza.LiczbaZmianGrup = 0;
        return QString();
    }
    // Without this return an empty name would match an empty part, as in "A;;B", and remove it.
    if (nazwa.isEmpty())
        return rodziny;
    if (rodziny.isEmpty())
        return QString();
    QStringList parts = rodziny.split(kSeparator);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].compare(nazwa, Qt::CaseInsensitive) == 0) {
            parts.removeAt(i);
            ++baza.LiczbaZmianGrup;
            break;
        }
    }
    // Trims the ends of the joined text, not the single names, and does so even when the name was
    // not found.
    return TrimBlanksAndControls(parts.join(kSeparator));
}

void FillStanCywilny(KVBaza& baza, bool wszystkie)
{
    for (const auto& p : baza.Osoby) {
        if (wszystkie || p->Widoczna)
            p->SetRareText(TDaneOsoby::PoleObecnystatus, stanCywilny(baza, *p));
    }
}

void SuggestNazwiskoZony(KVBaza& baza, TRodzina& zwiazek, bool pytaj)
{
    const TDaneOsoby* maz = baza.FindOsoba(zwiazek.Maz);
    TDaneOsoby* zona = baza.FindOsoba(zwiazek.Zona);
    if (!maz || !zona)
        return;
    const QString propozycja = ConvertNazwiskoForm(maz->Plec, FormatNazwisko(maz->Nazwisko, false), QString());
    if (propozycja.isEmpty() || propozycja == zona->Nazwisko)
        return;
    if (pytaj) {
        const QString pytanie = GetTekst(285) + QStringLiteral("[ ") + propozycja + QStringLiteral(" ] ?");
        // No and Cancel both leave the wife's record untouched.
        if (orma::askYesNoCancel(pytanie, GetTekst(49)) != orma::Button::Yes)
            return;
    }
    zona->SetNazwisko(propozycja);
    zona->Dataaktualizacji = DateTimeToDayNumber(Clock::Now());
}

QString GetMiejsceOdwText(const KVBaza& baza, const TMiejsceOdw& odw, const KV_OpisOsoby& opis, int tryb)
{
    // The tens of Rodzaj choose the class: below 10 a person, 10 to 19 a union, 20 to 29 an event.
    // Rodzaj 14 in mode 2 gives "2" before any lookup.
    if (odw.Rodzaj < 10) {
        if (tryb == 2)
            return QStringLiteral("1");
        TDaneOsoby* osoba = baza.FindOsoba(odw.IdObiektu);
        return osoba ? osoba->GetDisplayName(opis) : QString();
    }
    if (odw.Rodzaj < 20) {
        if (tryb == 2)
            return QStringLiteral("2");
        const TRodzina* z = baza.FindZwiazek(odw.IdObiektu);
        return z ? parentsText(*z, opis) : QString();
    }
    if (odw.Rodzaj < 30) {
        if (tryb == 2)
            return QStringLiteral("3");
        // The lookup may give null here; the called function answers that with an empty text.
        return GetZdarzenieDotyczyText(baza, baza.FindZdarzenie(odw.IdObiektu));
    }
    return QString();
}

QString GetZdarzenieDotyczyText(const KVBaza& baza, const TZdarzenie* zdarzenie)
{
    return GetZdarzenieDotyczyText(baza, zdarzenie, OpisOsobyRaportu);
}

QString GetZdarzenieDotyczyText(const KVBaza& baza, const TZdarzenie* zdarzenie, const KV_OpisOsoby& opis)
{
    if (!zdarzenie)
        return QString();
    const QString nazwa = QStringLiteral(" - ") + zdarzenie->Nazwa;
    switch (zdarzenie->Dotyczy) {
    case TZdarzenie::DotyczyZwiazek: {
        const TRodzina* z = baza.FindZwiazek(zdarzenie->IDDotyczy);
        // Without its owner the event gives no text at all, not a bare " - name".
        return z ? parentsText(*z, opis) + nazwa : QString();
    }
    case TZdarzenie::DotyczyOsoba: {
        TDaneOsoby* osoba = baza.FindOsoba(zdarzenie->IDDotyczy);
        return osoba ? osoba->GetDisplayName(opis) + nazwa : QString();
    }
    case TZdarzenie::DotyczyHistoria:
        // Family history has no owner record to look up, so this text needs only the event.
        return GetTekst(191) + nazwa;
    default:
        return QString();
    }
}

int FindPrevVisibleWidok(const KVBaza& baza, const TWidok* widok)
{
    return FindPrevVisibleId(baza.Widoki, widok, [](const TWidok& w) { return w.Widoczny; });
}
