/*
 * Resets and copies person records, answers short questions about one person, and supplies the
 * captions, alignments and lists by which fields are offered by id. The three copying methods all
 * assign the whole object and then repair the members that must not follow, so they differ mainly
 * in what they put back or blank. Counts and links to unions reach the database in use through
 * gBaza, which may be null. The list builders take their captions from GetFieldName, so a caption
 * changed there shows in each list filled afterwards.
 */
#include "model/TDaneOsoby.h"

#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"

// The configured default replaces the 2 (undetermined) that the member starts with; Clear goes
// through here too, so a cleared record also gets it.
TDaneOsoby::TDaneOsoby()
    : Plec(UstawieniaGlobalne::DomyslnaPlec)
{
}

void TDaneOsoby::Clear()
{
    // Id and Nowa are the caller's; everything else starts over.
    const int id = Id;
    // Must be read before the assignment below, which overwrites every member with a fresh
    // record's value, spouse links and flags included.
    const bool nowa = Nowa;
    *this = TDaneOsoby();
    Id = id;
    Nowa = nowa;
    // The clock is read once and the stamp copied, so a fresh record's two dates are exactly
    // equal.
    Datawstawienia = Clock::NowStamp();
    Dataaktualizacji = Datawstawienia;
}

void TDaneOsoby::Assign(const TDaneOsoby& inna)
{
    // Without this return, assigning a record to itself would still wipe its derived texts and
    // media count further down.
    if (&inna == this)
        return;
    // The copy keeps its own display flag, ordinal, import mark and spouse memory.
    const bool ukryta = UkrytaWOpisie;
    // Id and Nowa are not among the saved values: the copy takes both from the source, which lets
    // an edited copy go back under the same id.
    const int numerKolejny = NumerKolejny;
    const bool znacznikGedcom = ZnacznikGedcom;
    TDaneOsoby* const wspOsoba = WspOsoba;
    TRodzina* const wspZwiazek = WspZwiazek;
    const bool wspUstalony = WspUstalony;
    *this = inna;
    UkrytaWOpisie = ukryta;
    NumerKolejny = numerKolejny;
    ZnacznikGedcom = znacznikGedcom;
    WspOsoba = wspOsoba;
    WspZwiazek = wspZwiazek;
    WspUstalony = wspUstalony;
    // Derived values are computed again for the copy.
    ImieOjca.clear();
    ImieMatki.clear();
    NazwiskoMatki.clear();
    ZnakZodiaku.clear();
    // -1 makes the next GetMultimediaCount count again instead of trusting the source's number.
    LiczbaMultimediow = -1;
}

void TDaneOsoby::CopyAsNew(const TDaneOsoby& inna)
{
    // Only the copying is skipped for the same record; the clearing below still runs, so a record
    // can be turned into a new one in place.
    if (&inna != this) {
        const bool ukryta = UkrytaWOpisie;
        const int numerKolejny = NumerKolejny;
        const bool znacznikGedcom = ZnacznikGedcom;
        *this = inna;
        UkrytaWOpisie = ukryta;
        NumerKolejny = numerKolejny;
        ZnacznikGedcom = znacznikGedcom;
    }
    ClearZwiazekInfo();
    Nowa = true;
    Widoczna = true;
    Id = -1;
    // What belongs to the other person alone is not copied.
    for (QString* s : {&Notatki, &ImieOjca, &ImieMatki, &NazwiskoMatki, &ZnakZodiaku})
        s->clear();
    // Attribute names and values, the O1 to O7 groups and the godparents' texts are blanked; other
    // rare texts, such as address and telephone, stay as copied.
    for (int pole :
         {PoleAtrName1,  PoleAtrName2, PoleAtrName3, PoleAtrName4, PoleAtrValue1, PoleAtrValue2, PoleAtrValue3,
          PoleAtrValue4, PoleO1,       PoleO2,       PoleO3,       PoleO4,        PoleO5,        PoleO6,
          PoleO7,        PoleO1P,      PoleO2P,      PoleO3P,      PoleO4P,       PoleO5P,       PoleO6P,
          PoleO7P,       PoleO1Tekst,  PoleO2Tekst,  PoleO3Tekst,  PoleO4Tekst,   PoleO5Tekst,   PoleO6Tekst,
          PoleO7Tekst,   PoleMatkaCh,  PoleOjciecCh})
        SetRareText(pole, QString());
    Zdjecia.clear();
    Zdarzenia.clear();
    Odwolania.clear();
    Zwiazki.clear();
    IdZdjecieDomyslne = -1;
    NumerZnacznika = -1;
    // A godparent is held as a text, an id and a resolved link. All three have to go together, or
    // the remembered link would still point to the old person.
    IdMatkaCh = -1;
    IdOjciecCh = -1;
    MatkaChOsoba = nullptr;
    OjciecChOsoba = nullptr;
    LiczbaMultimediow = -1;
}

QString TDaneOsoby::GetImiona() const
{
    return JoinTextTrim(ImiePierwsze, QStringLiteral(" "), ImieDrugie);
}

QString TDaneOsoby::GetWiekLatText() const
{
    const int wiek = GetWiek();
    return wiek == Nieznany ? QStringLiteral("?") : QString::number(wiek);
}

int TDaneOsoby::GetDokumentacjaCount() const
{
    int n = 0;
    // Each filled field adds 1, as the bool converts to 0 or 1. The matching P and Tekst fields do
    // not count.
    for (int pole : {PoleO1, PoleO2, PoleO3, PoleO4, PoleO5, PoleO6, PoleO7})
        n += !RareText(pole).isEmpty();
    return n;
}

int TDaneOsoby::GetMultimediaCount(bool przelicz, const KVBaza* baza)
{
    // The remembered number is returned whatever database is passed, so a caller wanting it from
    // another one sets przelicz. With 3 own photos, 2 group photos and 1 on the grave card the
    // result is 6; with no database at all it is 3.
    if (LiczbaMultimediow == -1 || przelicz) {
        int n = static_cast<int>(Zdjecia.size());
        if (!baza)
            baza = gBaza;
        if (baza) {
            n += baza->CountZdjeciaGrupoweForOsoba(Id, -1);
            if (const TKartaGrobu* karta = baza->FindKartaGrobuForOsoba(Id))
                n += static_cast<int>(karta->Zdjecia.size());
        }
        LiczbaMultimediow = n;
    }
    return LiczbaMultimediow;
}

bool TDaneOsoby::HasDaneDodatkowe() const
{
    if (!Zawodwykonywany.isEmpty())
        return true;
    // Attributes count by their values only: a name without a value does not make the person have
    // additional data.
    for (int pole : {PoleZawodwyuczony, PoleWyksztalcenie, PoleNick, PoleObecnystatus, PoleGrupaKrwi,
                     PoleZainteresowania, PolePole1, PolePole2, PolePole3, PolePole4, PoleAtrValue1, PoleAtrValue2,
                     PoleAtrValue3, PoleAtrValue4, PoleOpisWidok}) {
        if (!RareText(pole).isEmpty())
            return true;
    }
    // An untouched name-day box holds only the date separator.
    return TrimBlanksAndControls(Dataimienin()).size() > 1;
}

bool TDaneOsoby::HasDaneKontaktowe() const
{
    for (int pole : {PoleMiejscowosc, PoleKod, PolePanstwo, PoleWoj, PoleUlica, PoleUlicaNumer, PolePoczta, PoleTelefon,
                     PoleTelefon2, PoleEmail, PoleEMail2, PoleWWW}) {
        if (!RareText(pole).isEmpty())
            return true;
    }
    return false;
}

bool TDaneOsoby::IsInKalendarz(bool pomijajZmarle, bool tylkoPamietane) const
{
    // Each filter works only when asked for; with both off everyone is included, even those with
    // Rocznice 0.
    if (tylkoPamietane && Rocznice == 0)
        return false;
    if (pomijajZmarle && Zmarla)
        return false;
    return true;
}

void TDaneOsoby::AddZwiazek(int idZwiazku)
{
    // No check for an id already in the list is made here.
    Zwiazki.append(idZwiazku);
    if (gBaza)
        gBaza->MarkTreeDataChanged();
}

void TDaneOsoby::RemoveZwiazek(int idZwiazku)
{
    Zwiazki.removeAll(idZwiazku);
    if (gBaza)
        gBaza->MarkTreeDataChanged();
}

// ---- captions and field lists ------------------------------------------------

QString TDaneOsoby::GetFieldName(int fieldId, bool wlasneNazwy, const TDaneOsoby* osoba)
{
    // The stated return type forces a finished QString; with string builders enabled, the sum
    // could otherwise be returned as an expression referring to temporaries already gone.
    const auto atrybut = [](int n) -> QString { return GetTekst(608) + QStringLiteral(" #") + QString::number(n); };
    switch (fieldId) {
    case 1:
    case 27:
    case 28:
    case 29: {
        const QString& nazwa = fieldId == 1    ? UstawieniaGlobalne::Pole1
                               : fieldId == 27 ? UstawieniaGlobalne::Pole2
                               : fieldId == 28 ? UstawieniaGlobalne::Pole3
                                               : UstawieniaGlobalne::Pole4;
        // A field the user has not named falls back to the stock caption, for example text 4027
        // for field 27.
        return nazwa.isEmpty() ? GetTekst(4000 + fieldId) : nazwa;
    }
    case 410:
    case 412:
    case 414:
    case 416:
        // Even ids are attribute names: 410 gives #1 and 416 gives (416 - 410) / 2 + 1 = #4.
        return atrybut((fieldId - 410) / 2 + 1) + QStringLiteral(" (") + GetTekst(121) + QStringLiteral(")");
    case 411:
    case 413:
    case 415:
    case 417: {
        const int n = (fieldId - 411) / 2 + 1;
        // The name sits one id below its value: 415 gives n = 3 and reads 410 + 4 = 414. An empty
        // stored name is returned as it is, without the numbered caption.
        if (wlasneNazwy && osoba)
            return osoba->RareText(PoleAtrName1 + 2 * (n - 1));
        return atrybut(n);
    }
    case 470:
        return QStringLiteral("GQI [%]");
    case 480:
        return QStringLiteral("Numer znacznika");
    case 99999:
        return QStringLiteral("ID");
    default:
        // Negative ids work too: the choose row's -2 takes text 3998.
        return GetTekst(4000 + fieldId);
    }
}

int TDaneOsoby::GetFieldAlignment(int fieldId)
{
    switch (fieldId) {
    case 6:
    case 8:
    case 9:
    case 470:
        return 2;
    case 7:
    case 10:
    case 16:
    case 141:
    case 300:
    case 315:
    case 316:
    case 320:
    case 321:
    case 430:
    case 480:
    case 99999:
    case -1:
        return 3;
    default:
        return 1;
    }
}

void TDaneOsoby::FillDefaultColumns(QList<RaportItem>& kolumny)
{
    // Pairs of field id and width, added in the order written.
    static constexpr std::pair<int, int> columns[] = {
        {101, 90}, {102, 100}, {420, 250}, {2, 150}, {3, 120},  {4, 100}, {110, 80}, {250, 80}, {310, 80},
        {311, 80}, {312, 120}, {6, 40},    {7, 120}, {12, 120}, {8, 50},  {9, 90},   {10, 120}, {14, 120},
    };
    for (const auto& [id, width] : columns)
        AddRaportItem(kolumny, GetFieldName(id), id, width, QString());
}

namespace {

// A field list: the optional choose row, the fixed block, then the sorted part.
void fillFieldList(FieldList& lista, bool bezWierszaWyboru, std::initializer_list<int> fixed,
                   std::initializer_list<int> sortedIds)
{
    // Built apart from the result so that sorting cannot disturb the fixed block's written order.
    // Nothing compares the two blocks, so an id listed in both would appear twice.
    FieldList sorted;
    for (int id : sortedIds)
        InsertSortedUnique(sorted, {TDaneOsoby::GetFieldName(id), id});
    lista.clear();
    if (!bezWierszaWyboru)
        lista.append({TDaneOsoby::GetFieldName(-2), -2});
    for (int id : fixed)
        lista.append({TDaneOsoby::GetFieldName(id), id});
    lista.append(sorted);
}

} // namespace

void TDaneOsoby::FillColumnList(FieldList& lista, bool bezWierszaWyboru)
{
    // Only the attribute values (411 to 417, odd) are offered as columns.
    fillFieldList(lista, bezWierszaWyboru,
                  {99999, 4,   5,   2,   3,   6,   7,   12,  500, 9,   10,  13,  510, 320, 14, 520,
                   321,   322, 530, 250, 310, 311, 420, 450, 461, 460, 462, 315, 316, 470, 480},
                  {330, 331, 100, 102, 8,   110, 312, 313, 35,  34,  43,  39,  40,  440, 441, 41,  332, 141, 430,
                   15,  16,  17,  18,  19,  20,  21,  22,  23,  240, 1,   27,  28,  29,  30,  31,  32,  33,  36,
                   37,  38,  80,  90,  306, 307, 300, 301, 302, 303, 333, 340, 341, 411, 413, 415, 417, 101, 222});
}

void TDaneOsoby::FillReplaceFieldList(FieldList& lista, bool bezWierszaWyboru)
{
    // Unlike the columns, both names and values of the attributes are listed, 410 to 417.
    fillFieldList(lista, bezWierszaWyboru, {4, 5, 2, 3, 12, 13, 14, 250},
                  {330, 331, 101, 102, 35,  43,  34,  39,  40,  41,  322, 15,  16,  17,  18,  19,
                   20,  21,  22,  23,  240, 1,   27,  28,  29,  30,  31,  32,  33,  80,  90,  301,
                   307, 306, 36,  110, 340, 341, 333, 222, 410, 411, 412, 413, 414, 415, 416, 417});
}
