#include "datafile/EditorLookups.h"

#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "model/KVBaza.h"
#include "model/PrevVisible.h"
#include "model/TextOrder.h"

#include <QRandomGenerator>

#include <algorithm>
#include <memory>

namespace {

// Texts put into surnames as placeholders for a missing name; an example
// surname is never one of them.
const QStringList& placeholderSurnames()
{
    static const QStringList names{QStringLiteral("N.N."), QStringLiteral("NN"), QStringLiteral("N.N"),
                                   QStringLiteral("?"),    QStringLiteral("-"),  QStringLiteral("XXX")};
    return names;
}

template <class Add>
void collect(const KVBaza& baza, int fieldId, int rodzaj, int plec, bool filtr, int filtrFieldId,
             const QString& tekst, Add add)
{
    const auto addText = [&add](const QString& text) {
        if (!text.isEmpty())
            add(text);
    };
    switch (rodzaj) {
    case ZbieranieRodzaj::Multimedia:
        for (const auto& z : baza.Zdjecia)
            addText(z->GetAttributeText(fieldId));
        for (const auto& zg : baza.ZdjeciaGrupowe)
            addText(zg->GetFieldText(fieldId));
        break;
    case ZbieranieRodzaj::KartyGrobow:
        for (const auto& karta : baza.KartyGrobow) {
            if (!tekst.isEmpty() && karta->Nazwa == tekst)
                continue;
            addText(karta->GetAttributeText(fieldId));
        }
        break;
    case ZbieranieRodzaj::Miejsca:
        for (const auto& miejsce : baza.Miejsca)
            addText(miejsce->GetAttributeText(fieldId));
        break;
    case ZbieranieRodzaj::Zwiazki:
        for (const auto& zwiazek : baza.Zwiazki)
            addText(zwiazek->GetFieldText(fieldId, false));
        break;
    case ZbieranieRodzaj::Zrodla:
        for (const auto& zrodlo : baza.Zrodla)
            addText(zrodlo->GetFieldText(fieldId));
        break;
    case ZbieranieRodzaj::Odwolania:
        for (const auto& odwolanie : baza.Odwolania)
            addText(GetOdwolanieFieldText(*odwolanie, fieldId));
        break;
    default:
        for (const auto& osoba : baza.Osoby) {
            if (rodzaj == ZbieranieRodzaj::OsobyPlci && osoba->Plec != plec)
                continue;
            if (filtr && TDaneOsoby::GetFieldText(osoba.get(), filtrFieldId, false, false).toUpper() != tekst)
                continue;
            addText(osoba->GetAttributeText(fieldId));
        }
        break;
    }
}

void sortPlain(QStringList& lista)
{
    std::stable_sort(lista.begin(), lista.end(),
                     [](const QString& a, const QString& b) { return CompareTextNoCase(a, b) < 0; });
}

bool sortedAfterwards(int rodzaj)
{
    return rodzaj == ZbieranieRodzaj::Multimedia || rodzaj == ZbieranieRodzaj::Miejsca;
}

double today()
{
    return DateToDayNumber(Clock::Today());
}

} // namespace

void CollectFieldValues(const KVBaza& baza, int fieldId, SortedStringList& lista, bool wyczysc, int rodzaj, int plec,
                        bool filtr, int filtrFieldId, const QString& tekst)
{
    if (wyczysc)
        lista.Clear();
    collect(baza, fieldId, rodzaj, plec, filtr, filtrFieldId, tekst, [&lista](const QString& t) { lista.Add(t); });
}

void CollectFieldValues(const KVBaza& baza, int fieldId, QStringList& lista, bool wyczysc, int rodzaj, int plec,
                        bool filtr, int filtrFieldId, const QString& tekst)
{
    if (wyczysc)
        lista.clear();
    collect(baza, fieldId, rodzaj, plec, filtr, filtrFieldId, tekst, [&lista](const QString& t) { lista.append(t); });
    if (sortedAfterwards(rodzaj))
        sortPlain(lista);
}

void FillMiejscaList(const KVBaza& baza, SortedStringList& lista, bool /*wyczysc*/)
{
    CollectFieldValues(baza, 5, lista, true, ZbieranieRodzaj::Miejsca);
}

void FillMiejscaList(const KVBaza& baza, QStringList& lista, bool /*wyczysc*/)
{
    CollectFieldValues(baza, 5, lista, true, ZbieranieRodzaj::Miejsca);
}

void FillZdarzeniaTypy(const KVBaza& baza, SortedStringList& lista, bool wyczysc)
{
    if (wyczysc)
        lista.Clear();
    for (const auto& zdarzenie : baza.Zdarzenia) {
        if (!zdarzenie->Grupa.isEmpty())
            lista.Add(zdarzenie->Grupa);
    }
}

void FillZdarzeniaTypy(const KVBaza& baza, QStringList& lista, bool wyczysc)
{
    if (wyczysc)
        lista.clear();
    for (const auto& zdarzenie : baza.Zdarzenia) {
        if (!zdarzenie->Grupa.isEmpty())
            lista.append(zdarzenie->Grupa);
    }
}

QString GetPrzykladoweNazwisko(const KVBaza& baza, int fieldId, bool kobieta)
{
    SortedStringList wartosci;
    CollectFieldValues(baza, fieldId, wartosci, true, ZbieranieRodzaj::OsobyPlci, kobieta ? 0 : 1);
    QStringList lista = wartosci.Items();
    if (fieldId == 2) {
        lista.erase(std::remove_if(lista.begin(), lista.end(),
                                   [](const QString& s) {
                                       return placeholderSurnames().contains(s, Qt::CaseInsensitive);
                                   }),
                    lista.end());
    }
    if (lista.size() < 3)
        return QStringLiteral("XXX");
    return lista.at(static_cast<qsizetype>(QRandomGenerator::global()->bounded(static_cast<quint32>(lista.size()))));
}

int FindPrevVisibleOsoba(const KVBaza& baza, const TDaneOsoby* osoba)
{
    if (!osoba)
        return -1;
    int last = -1;
    for (const auto& o : baza.Osoby) {
        if (o->Id == osoba->Id)
            return last;
        if (o->Widoczna)
            last = o->Id;
    }
    return -1;
}

int FindPrevVisibleZwiazek(const KVBaza& baza, const TRodzina* zwiazek)
{
    return FindPrevVisibleId(baza.Zwiazki, zwiazek, [](const TRodzina& z) { return z.Widoczny; });
}

int FindPrevVisibleZdjecie(const KVBaza& baza, const TZdjecie* zdjecie)
{
    return FindPrevVisibleId(baza.Zdjecia, zdjecie, [](const TZdjecie& z) { return z.Widoczne; });
}

int FindPrevVisibleMiejsce(const KVBaza& baza, const TMiejsce* miejsce)
{
    return FindPrevVisibleId(baza.Miejsca, miejsce, [](const TMiejsce& m) { return m.Widoczne; });
}

void SaveWidok(KVBaza& baza, int idWidoku, TWidok& widok)
{
    // A working view with the id -1 was never saved: it becomes a new entry.
    TWidok* zapisany = idWidoku == TWidok::IdNiezapisany ? nullptr : baza.FindWidok(idWidoku);
    if (!zapisany) {
        auto nowy = std::make_unique<TWidok>();
        // The defaults of new trees are looked up by their fixed id.
        nowy->ID = idWidoku == TWidok::IdDomyslny ? TWidok::IdDomyslny : baza.NextId();
        nowy->DataUtw = today();
        widok.ID = nowy->ID;
        widok.DataUtw = nowy->DataUtw;
        zapisany = baza.Widoki.Append(std::move(nowy));
    }

    const int id = zapisany->ID;
    const double utworzony = zapisany->DataUtw;
    const bool widoczny = zapisany->Widoczny;
    *zapisany = widok;
    zapisany->ID = id;
    zapisany->DataUtw = utworzony;
    zapisany->Widoczny = widoczny;
    zapisany->DataAkt = today();

    baza.SetModified(true);
    baza.ZmianyWidokow = true;

    if (idWidoku == TWidok::IdDomyslny) {
        zapisany->Nazwa.clear();
        zapisany->Rodzina.clear();
        zapisany->Oznaczenie.clear();
        zapisany->Ukryte.clear();
        zapisany->Ustawienia.NaglowekT.clear();
    }
}
