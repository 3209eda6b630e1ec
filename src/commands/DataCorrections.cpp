/*
 * Applies the chosen corrections to the whole database in one run and returns how many records
 * really changed. WykonajKorekte goes through the unions first, then the family fields of group
 * photos, grave cards and tree views, and last the persons, whom it hands one by one to
 * KorektaOsoby. Old and new values are compared throughout, so a correction that leaves a record
 * as it was is not counted. The database is marked as changed once, after all the passes.
 */
#include "commands/DataCorrections.h"

#include <QLocale>

#include "commands/DatabaseInUse.h"
#include "datafile/PersonTextServices.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"

namespace orma::commands {

namespace {

// Taken before and after SortDzieci, so that a sort which leaves the children in place does not
// count as a change.
std::vector<int> KolejnoscDzieci(const TRodzina& z)
{
    std::vector<int> ids;
    ids.reserve(z.Dzieci.size());
    for (const auto& d : z.Dzieci)
        ids.push_back(d->IdOsoby);
    return ids;
}

// True only when the value differs. A null and an empty QString compare equal, so clearing an
// empty field is no change.
bool Ustaw(QString& pole, const QString& wartosc)
{
    if (pole == wartosc)
        return false;
    pole = wartosc;
    return true;
}

bool Ustaw(double& pole, double wartosc)
{
    if (pole == wartosc)
        return false;
    pole = wartosc;
    return true;
}

// The steps run in a fixed order and each works on the result of the one before. With upper, lower
// and first-letter case all chosen for surnames, "Kowalski" becomes "KOWALSKI", then "kowalski",
// and that is what UpperFirstLetter receives.
bool KorektaOsoby(KVBaza& baza, TDaneOsoby& o, const UstawieniaKorekty& u)
{
    const QLocale locale;
    bool zmiana = false;
    // A changed surname goes through SetNazwisko, while Rodowe is assigned directly. The parameter
    // is auto so that both the lambdas and the plain function UpperFirstLetter fit.
    auto nazwiska = [&](auto zamiana) {
        if (!o.Nazwisko.isEmpty()) {
            const QString nowe = zamiana(o.Nazwisko);
            if (nowe != o.Nazwisko) {
                o.SetNazwisko(nowe);
                zmiana = true;
            }
        }
        zmiana |= Ustaw(o.Rodowe, zamiana(o.Rodowe));
    };
    auto imiona = [&](auto zamiana) {
        // With |= the right side is evaluated even when zmiana is already true; a short-circuiting
        // || would skip the second name.
        zmiana |= Ustaw(o.ImiePierwsze, zamiana(o.ImiePierwsze));
        zmiana |= Ustaw(o.ImieDrugie, zamiana(o.ImieDrugie));
    };
    const auto duze = [&](const QString& s) { return locale.toUpper(s); };
    const auto male = [&](const QString& s) { return locale.toLower(s); };

    if (u.nazUpper)
        nazwiska(duze);
    if (u.dataAkt)
        zmiana |= Ustaw(o.Dataaktualizacji, u.dzienAkt);
    if (u.dataWpr)
        zmiana |= Ustaw(o.Datawstawienia, u.dzienWpr);
    if (u.sortujZwiazki && o.Zwiazki.size() > 1) {
        // A copy of the order before sorting, since only a real reordering counts as a change.
        const auto przed = o.Zwiazki;
        SortZwiazkiByData(baza, o, u.zwiazkiRosnaco);
        zmiana |= przed != o.Zwiazki;
    }
    if (u.imieUpper)
        imiona(duze);
    if (u.nazwiskoMale)
        nazwiska(male);
    if (u.imionaMale)
        imiona(male);
    if (u.zmienNazwisko)
        nazwiska(&UpperFirstLetter);
    if (u.zmienImiona)
        imiona(&UpperFirstLetter);
    if (u.grupa && !o.Grupa().isEmpty()) {
        o.SetRareText(TDaneOsoby::PoleGrupa, QString());
        zmiana = true;
    }
    return zmiana;
}

} // namespace

int WykonajKorekte(KVBaza& baza, const UstawieniaKorekty& u, const PostepKorekty& postep)
{
    BazaWUzyciu wUzyciu(baza);
    // Announces a stage of n steps, which krok then counts off one at a time. Either callback may
    // be unset and is then skipped.
    const auto etap = [&](int n) {
        if (postep.etap)
            postep.etap(n);
    };
    const auto krok = [&] {
        if (postep.krok)
            postep.krok();
    };
    etap(0);
    int zmiany = 0;

    if (u.sortujDzieci || u.grupa || u.dataAkt || u.dataWpr) {
        etap(baza.GetZwiazekCount(false));
        for (int i = 0, n = baza.GetZwiazekCount(false); i < n; ++i) {
            TRodzina* z = baza.GetZwiazekItem(i, false);
            bool zmiana = false;
            if (u.sortujDzieci && z->Dzieci.size() > 1) {
                const auto przed = KolejnoscDzieci(*z);
                z->SortDzieci();
                zmiana |= przed != KolejnoscDzieci(*z);
            }
            if (u.grupa)
                zmiana |= Ustaw(z->GRUPA, QString());
            if (u.dataAkt)
                zmiana |= Ustaw(z->DataAktualizacji, u.dzienAkt);
            if (u.dataWpr)
                zmiana |= Ustaw(z->DataWstawienia, u.dzienWpr);
            // A union counts once, however many of its fields changed.
            zmiany += zmiana ? 1 : 0;
            krok();
        }
    }

    if (u.grupa) {
        // The item callback returns the address of a record's family field, or null when there is
        // no record. A step is reported either way, so progress reaches n: fields "A", "" and "B"
        // add 2 changes but 3 steps.
        const auto wyczysc = [&](int n, auto item) {
            etap(n);
            for (int i = 0; i < n; ++i) {
                if (QString* pole = item(i); pole && !pole->isEmpty()) {
                    pole->clear();
                    ++zmiany;
                }
                krok();
            }
        };
        wyczysc(baza.GetZdjecieGrupoweCount(false), [&](int i) {
            ZG_Zdjecie* g = baza.GetZdjecieGrupoweItem(i, false);
            return g ? &g->Rodzina : nullptr;
        });
        wyczysc(baza.GetKartaGrobuCount(false), [&](int i) {
            TKartaGrobu* k = baza.GetKartaGrobuItem(i, false);
            return k ? &k->Rodzina : nullptr;
        });
        wyczysc(baza.GetWidokCount(false), [&](int i) {
            TWidok* w = baza.GetWidokItem(i, false);
            return w ? &w->Rodzina : nullptr;
        });
    }

    if (u.CokolwiekOsob()) {
        etap(baza.GetOsobaCount(false));
        for (int i = 0, n = baza.GetOsobaCount(false); i < n; ++i) {
            if (TDaneOsoby* o = baza.GetOsobaItem(i, false); o && KorektaOsoby(baza, *o, u))
                ++zmiany;
            krok();
        }
        // The unions' children texts are made from the given names.
        if (u.imieUpper || u.zmienImiona || u.imionaMale)
            for (int i = 0, n = baza.GetZwiazekCount(false); i < n; ++i)
                baza.GetZwiazekItem(i, false)->DzieciTekst.clear();
    }

    // Without a changed record the database stays unmarked, so a run that finds nothing to correct
    // leaves nothing to save.
    if (zmiany > 0) {
        baza.NoteDataChanged();
        baza.SetModified(true);
    }
    return zmiany;
}

} // namespace orma::commands
