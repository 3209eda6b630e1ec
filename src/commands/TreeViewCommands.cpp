/*
 * Opens, creates, deletes and recounts stored tree views, taking the choice from the views list as
 * ids. Drawing and counting run on a working copy from KopiaRoboczaWidoku, so building an element
 * tree never touches the stored TWidok. PrzygotujWidok readies such a copy for the tree window,
 * while PrzebudujDlaLiczb takes it as far as its statistics, from which RegenerujWidoki copies
 * back three counts. The ids and the stop flag of a refresh sit in an OdswiezanieWidokow of the
 * caller, held by reference, so it must live as long as the progress job.
 */
#include "commands/TreeViewCommands.h"

#include <exception>

#include "chart/BudujWidok.h"
#include "chart/TWidokChart.h"
#include "chart/UkladWidoku.h"
#include "chart/WidokOperacje.h"
#include "commands/CommandHost.h"
#include "commands/RecordDeletion.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/TWidok.h"

namespace orma::commands {

namespace {

// The view of the list's selected row (the first of several), or none.
TWidok* wybranyWidok(KVBaza& baza, CommandHost& host)
{
    const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::Widoki);
    return ids.isEmpty() ? nullptr : baza.FindWidok(ids.first());
}

} // namespace

std::unique_ptr<TWidokChart> KopiaRoboczaWidoku(const TWidok& zapisany, KVBaza& baza)
{
    // TWidok is a plain value: the copy takes every parameter, the id, the
    // counts, the dates and the hidden branches; the chart object builds its
    // own element tree and bitmap from it.
    return std::make_unique<TWidokChart>(zapisany, &baza);
}

void PrzygotujWidok(TWidokChart& widok)
{
    ChartBuildContext kontekst;
    BudujWidok(kontekst, widok);
    widok.ApplyZestawParametrow(widok.Widok.Ustawienia.IDZestaw);
    widok.BuildOpisy();
    widok.ApplyUkryte(nullptr, true);
    widok.ApplyZestawParametrow(widok.Widok.Ustawienia.IDZestaw);
}

void OtworzWidok(KVBaza& baza, CommandHost& host, int idWidoku)
{
    const TWidok* zapisany = baza.FindWidok(idWidoku);
    if (!zapisany)
        return;
    auto kopia = KopiaRoboczaWidoku(*zapisany, baza);
    PrzygotujWidok(*kopia);
    host.PokazWidokDrzewa(*kopia);
    // The copy is destroyed here, so the tree window must have finished with it when
    // PokazWidokDrzewa returns.
    kopia.reset();
    host.UstawTytulOkna();
}

namespace {

// The view opened; afterwards the list rebuilt on it when the tree window
// saved views (only its save commands set the flag).
void otworzIOdswiez(KVBaza& baza, CommandHost& host, int id)
{
    OtworzWidok(baza, host, id);
    if (baza.ZmianyWidokow)
        host.OdswiezListe(ListaRodzaj::Widoki, id, true);
}

} // namespace

void edytujWidok(KVBaza& baza, CommandHost& host)
{
    // Only the id goes on: the pointer is not read again once the tree window has opened and may
    // have changed the views.
    if (const TWidok* widok = wybranyWidok(baza, host))
        otworzIOdswiez(baza, host, widok->ID);
}

void DajNowyWidok(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka())
        return;
    std::unique_ptr<TWidok> nowy = host.NowyWidokZUstawien();
    if (!nowy)
        return;
    // Taken once, so both dates name the same day.
    const double dzis = DateToDayNumber(Clock::Today());
    nowy->DataUtw = dzis;
    nowy->DataAkt = dzis;
    // Read before the move, which leaves nowy null.
    const int id = nowy->ID;
    baza.Widoki.Append(std::move(nowy));
    baza.SetModified(true);
    host.OdswiezListe(ListaRodzaj::Widoki, id, true);
    // The new view itself, even when the list's search leaves it out.
    otworzIOdswiez(baza, host, id);
    host.UstawTytulOkna();
}

void UsunWidoki(KVBaza& baza, CommandHost& host)
{
    DeleteSelected(baza, host, ListaRodzaj::Widoki, GetTekst(55));
}

void BitBtnWidokWlasciwosciClick(KVBaza& baza, CommandHost& host)
{
    TWidok* widok = wybranyWidok(baza, host);
    if (!widok)
        return;
    // Kept because SortWidoki can move the view; the list then finds it again by id.
    const int id = widok->ID;
    if (!host.UstawieniaWidoku(*widok))
        return;
    baza.MarkModified();
    baza.SortWidoki();
    host.OdswiezListe(ListaRodzaj::Widoki, id, true);
}

void OdswiezWidoki(KVBaza& baza, CommandHost& host, OdswiezanieWidokow& stan)
{
    const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::Widoki);
    // A flag left over from a stopped run would end this one after its first view.
    stan.PrzerwijOdswiezanieWidokow = false;
    stan.IdWidokowDoOdswiezenia = ids;
    if (ids.isEmpty())
        return;
    // With three views selected the question ends in " (3)".
    const QString pytanie = GetTekst(639) + QStringLiteral(" (") + QString::number(ids.size()) + QLatin1Char(')');
    if (!orma::askTakNie(pytanie))
        return;
    ReportJobs::LongJob odswiezanie;
    odswiezanie.maximum = static_cast<int>(ids.size());
    odswiezanie.run = [&baza, &host, &stan](const std::function<void(int)>& postep,
                                            const std::function<bool()>& przerwij) {
        RegenerujWidoki(baza, host, stan, postep, przerwij);
        return QString();
    };
    // Only sets the flag. The loop reads it between views, so a view already started is finished
    // and its counts are stored.
    odswiezanie.requestStop = [&stan] { stan.PrzerwijOdswiezanieWidokow = true; };
    host.PokazPostepOdswiezaniaWidokow(GetTekst(640), std::move(odswiezanie));
}

// Goes further than PrzygotujWidok, through marking and layout to the statistics; RegenerujWidoki
// reads the counts from widok.Widok afterwards.
void PrzebudujDlaLiczb(TWidokChart& widok)
{
    ChartBuildContext kontekst;
    BudujWidok(kontekst, widok);
    widok.ApplyUkryte(nullptr, true);
    widok.BuildOpisy();
    MarkOsobyWidoku(widok);
    UlozWidok(widok);
    widok.ComputeStatystyka();
}

bool RegenerujWidoki(KVBaza& baza, CommandHost& host, OdswiezanieWidokow& stan, const std::function<void(int)>& postep,
                     const std::function<bool()>& przerwij, const PrzebudowaWidoku& przebuduj)
{
    bool zmiana = false;
    // A copy of its own, so the callbacks below cannot change the list under the loop.
    const QList<int> ids = stan.IdWidokowDoOdswiezenia;
    for (int i = 0; i < ids.size(); ++i) {
        TWidok* zapisany = baza.FindWidok(ids[i]);
        // An id that no longer names a view, or a view with no person set, is passed over but
        // still counts as progress.
        if (zapisany && zapisany->cIdOsoby > 0) {
            auto kopia = KopiaRoboczaWidoku(*zapisany, baza);
            // Nothing is drawn: the layout needs no full-size bitmap.
            kopia->SetBitmapSize(100, 100);
            bool zbudowany = true;
            try {
                if (przebuduj)
                    przebuduj(*kopia);
                else
                    PrzebudujDlaLiczb(*kopia);
            } catch (const std::exception&) {
                // The view keeps the counts it had; the others go on.
                zbudowany = false;
            }
            if (zbudowany) {
                const TWidok& w = kopia->Widok;
                // Compared before the assignments below, which would hide the difference.
                if (w.LiczbaOsob != zapisany->LiczbaOsob || w.LiczbaOsobV != zapisany->LiczbaOsobV ||
                    w.LiczbaOsobZ != zapisany->LiczbaOsobZ)
                    zmiana = true;
                zapisany->LiczbaOsob = w.LiczbaOsob;
                zapisany->LiczbaOsobV = w.LiczbaOsobV;
                zapisany->LiczbaOsobZ = w.LiczbaOsobZ;
            }
        }
        if (postep)
            postep(i + 1);
        // Called before the flag is read, because answering the window's stop button may set that
        // flag in this same pass.
        const bool stop = przerwij && przerwij();
        if (stop || stan.PrzerwijOdswiezanieWidokow)
            break;
    }
    if (zmiana) {
        // A change means at least one view was handled, so first() has an element. Counts stored
        // before a stop are reported too.
        host.OdswiezListe(ListaRodzaj::Widoki, ids.first(), true);
        baza.SetModified(true);
        host.UstawTytulOkna();
    }
    return zmiana;
}

} // namespace orma::commands
