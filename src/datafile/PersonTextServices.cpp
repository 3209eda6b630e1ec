/*
 * Stateless helpers between the database model and its outputs. They test and reorder the unions a
 * person lists, reduce id lists to records the database can find, apply an export's multimedia
 * rule, and build and evaluate the lines of a chart box. GetDefaultRaportWydruk fills the
 * description that GetRaportItemsText reads, so both must agree on what an entry's caption, id,
 * kind and text mean.
 */
#include "datafile/PersonTextServices.h"

#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/Utilities.h"
#include "model/KVBaza.h"

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

bool HasZwiazek(const TDaneOsoby& osoba, int idZwiazku)
{
    return osoba.Zwiazki.contains(idZwiazku);
}

void SortZwiazkiByData(KVBaza& baza, TDaneOsoby& osoba, bool rosnaco)
{
    // Nothing to order here, and returning early also leaves the change mark unset.
    if (osoba.Zwiazki.size() <= 1)
        return;
    std::vector<std::pair<int, int>> pary; // (sort key, union id)
    pary.reserve(static_cast<size_t>(osoba.Zwiazki.size()));
    for (const int id : osoba.Zwiazki) {
        // Keys are fetched once per union, so the comparison below does no lookups.
        const TRodzina* z = baza.FindZwiazek(id);
        pary.emplace_back(z ? z->GetDataSlubu().GetSortKey() : KVData().GetSortKey(), id);
    }
    // Equal keys keep their present order in both directions: of the keys 5, 5, 3 sorted
    // descending, the two 5s stay as they stood.
    std::stable_sort(pary.begin(), pary.end(), [rosnaco](const auto& a, const auto& b) {
        return rosnaco ? a.first < b.first : a.first > b.first;
    });
    for (qsizetype i = 0; i < osoba.Zwiazki.size(); ++i)
        osoba.Zwiazki.replace(i, pary[static_cast<size_t>(i)].second);
    baza.MarkTreeDataChanged();
}

IdList FilterExistingIds(const KVBaza& baza, const IdList& ids, int rodzaj)
{
    IdList wynik;
    const auto keep = [&](auto find) {
        for (const int id : ids) {
            if (find(id))
                wynik.append(id);
        }
    };
    // There is no default case: a number outside the enum, such as 7, matches nothing and the list
    // stays empty.
    switch (static_cast<RodzajIdentyfikatorow>(rodzaj)) {
    case RodzajIdentyfikatorow::Multimedia:
        keep([&baza](int id) { return baza.FindZdjecie(id) != nullptr; });
        break;
    case RodzajIdentyfikatorow::Zdarzenia:
        keep([&baza](int id) { return baza.FindZdarzenie(id) != nullptr; });
        break;
    case RodzajIdentyfikatorow::Odwolania:
        keep([&baza](int id) { return baza.FindOdwolanie(id) != nullptr; });
        break;
    case RodzajIdentyfikatorow::Zwiazki:
        keep([&baza](int id) { return baza.FindZwiazek(id) != nullptr; });
        break;
    }
    return wynik;
}

bool IsZdjecieIncluded(const TZdjecie& zdjecie, int regula, int limitMB)
{
    if (regula == 0)
        return false;
    // The limit comes before the rule: with limitMB 5, a 6 MB picture is refused under rule 3 even
    // as a default item. Other types are not measured.
    if (limitMB > 0 && zdjecie.Typ == TZdjecie::TypZdjecie && GetFileSizeMB(zdjecie.GetFilePath(false)) > limitMB)
        return false;
    switch (regula) {
    case 3:
        return zdjecie.Domyslne;
    case 2:
        return !zdjecie.IsPrywatne();
    default:
        return true;
    }
}

bool IsZdjecieExcluded(const TZdjecie& zdjecie, int regula, int limitMB)
{
    return !IsZdjecieIncluded(zdjecie, regula, limitMB);
}

RaportWydruk GetDefaultRaportWydruk()
{
    RaportWydruk raport;
    ParseFontInfo(raport.Czcionka, QStringLiteral("Tahoma 12pt"), 0, QStringLiteral("Tahoma"), 12);
    const QString& ur = UstawieniaGlobalne::PrefixDataUr;
    const QString& zg = UstawieniaGlobalne::PrefixDataZg;
    // Width carries the person kind: 0 any, 2 deceased, 3 another maiden name.
    AddRaportItem(raport.Kolumny, QString(), 4, 0, QString());
    AddRaportItem(raport.Kolumny, QString(), 2, 0, QString());
    AddRaportItem(raport.Kolumny, QStringLiteral("z d."), 3, 3, QString());
    AddRaportItem(raport.Kolumny, ur, 500, 0, TrimBlanksAndControls(ur) + QStringLiteral(" ?"));
    AddRaportItem(raport.Kolumny, zg, 510, 2, TrimBlanksAndControls(zg) + QStringLiteral(" ?"));
    AddRaportItem(raport.Kolumny, QStringLiteral("Lat:"), 8, 2, QString());
    return raport;
}

QString GetRaportItemsText(TDaneOsoby& osoba, const RaportWydruk& raport)
{
    QStringList linie;
    for (const RaportItem& item : raport.Kolumny) {
        if (!osoba.MatchesKind(item.Width))
            continue;
        const QString tekst = TDaneOsoby::GetFieldText(&osoba, item.Id, false, false);
        // The caption goes only with a value. An empty birth date gives the default entry's
        // trimmed prefix and " ?", while an empty Text makes the line blank and drops it.
        const QString linia = tekst.isEmpty() ? item.Text : item.Caption + tekst;
        if (!IsBlankText(linia))
            linie.append(linia);
    }
    return linie.join(QStringLiteral("\r\n"));
}
