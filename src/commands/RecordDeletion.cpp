#include "commands/RecordDeletion.h"

#include "commands/CommandHost.h"
#include "datafile/EditorLookups.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/RecordTextServices.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/PrevVisible.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/ZG_Zdjecie.h"

namespace orma::commands {

namespace {

// Finds the record, puts it into the set and gives the nearest visible
// record before it; false for an unknown id.
template <typename T, typename Find, typename Prev>
bool collect(QList<T*>& into, int id, Find find, Prev prev, bool first, int& select)
{
    T* r = find(id);
    if (!r)
        return false;
    if (first)
        select = prev(r);
    into.append(r);
    return true;
}

} // namespace

DeleteResult DeleteRecordsAsked(KVBaza& baza, int lista, const QList<int>& ids, const QString& question, bool withCount)
{
    DeleteResult r;
    if (ids.isEmpty())
        return r;
    r.asked = true;
    const QString text =
        withCount ? question + QStringLiteral(" (") + QString::number(ids.size()) + QLatin1Char(')') : question;
    if (!orma::askTakNie(text))
        return r;
    r.confirmed = true;

    KVBaza::DeleteSet set;
    QList<int> monografie;
    bool first = true;
    for (const int id : ids) {
        bool found = false;
        switch (lista) {
        case ListaRodzaj::Osoby:
            found = collect(
                set.persons, id, [&](int i) { return baza.FindOsoba(i); },
                [&](const TDaneOsoby* o) { return FindPrevVisibleOsoba(baza, o); }, first, r.select);
            break;
        case ListaRodzaj::Zwiazki:
            found = collect(
                set.unions, id, [&](int i) { return baza.FindZwiazek(i); },
                [&](const TRodzina* z) { return FindPrevVisibleZwiazek(baza, z); }, first, r.select);
            break;
        case ListaRodzaj::Zdjecia:
            found = collect(
                set.media, id, [&](int i) { return baza.FindZdjecie(i); },
                [&](const TZdjecie* z) { return FindPrevVisibleZdjecie(baza, z); }, first, r.select);
            break;
        case ListaRodzaj::Widoki:
            found = collect(
                set.views, id, [&](int i) { return baza.FindWidok(i); },
                [&](const TWidok* w) { return FindPrevVisibleWidok(baza, w); }, first, r.select);
            break;
        case ListaRodzaj::ZdjeciaGrupowe:
            found = collect(
                set.groupPhotos, id, [&](int i) { return baza.FindZdjecieGrupowe(i); },
                [&](const ZG_Zdjecie* z) { return baza.FindPrevVisibleZdjecieGrupowe(z); }, first, r.select);
            break;
        case ListaRodzaj::Zrodla:
            found = collect(
                set.sources, id, [&](int i) { return baza.FindZrodlo(i); },
                [&](const TZrodlo* z) { return baza.FindPrevVisibleZrodlo(z); }, first, r.select);
            break;
        case ListaRodzaj::KartyGrobow:
            found = collect(
                set.graveCards, id, [&](int i) { return baza.FindKartaGrobu(i); },
                [&](const TKartaGrobu* k) { return baza.FindPrevVisibleKartaGrobu(k); }, first, r.select);
            break;
        case ListaRodzaj::Miejsca:
            if (TMiejsce* m = baza.FindMiejsce(id); m && m->GetReferenceCount(-1) > 0) {
                // Records still name it: deleting it would leave their place
                // fields pointing at nothing.
                r.kept << m->Nazwa;
                continue;
            }
            found = collect(
                set.places, id, [&](int i) { return baza.FindMiejsce(i); },
                [&](const TMiejsce* m) { return FindPrevVisibleMiejsce(baza, m); }, first, r.select);
            break;
        case 9:
            // A monograph row stands for the registration alone: the file
            // stays until the monographs folder is tidied.
            if (HasMonografia(baza, id)) {
                monografie.append(id);
                found = true;
            }
            break;
        default:
            break;
        }
        if (found)
            first = false;
    }
    for (const int id : monografie)
        DeleteMonografia(baza, id);
    r.deleted = static_cast<int>(set.persons.size() + set.unions.size() + set.media.size() + set.views.size() +
                                 set.groupPhotos.size() + set.sources.size() + set.graveCards.size() +
                                 set.places.size() + monografie.size());
    if (r.deleted > static_cast<int>(monografie.size()))
        baza.DeleteRecords(set);
    return r;
}

DeleteResult DeleteSelected(KVBaza& baza, CommandHost& host, int lista, const QString& question)
{
    if (host.Przegladarka())
        return {};
    DeleteResult r = DeleteRecordsAsked(baza, lista, host.ZaznaczoneId(lista), question);
    if (!r.confirmed)
        return r;
    host.OdswiezListe(lista, r.select, true);
    host.UstawTytulOkna();
    return r;
}

} // namespace orma::commands
