/*
 * Starts the viewer and export window in the requested mode through the hooks of OknoKvView, doing
 * nothing when the window hook is unset.
 */
#include "commands/KvViewCommands.h"

#include "commands/CommandHost.h"
#include "foundation/Messages.h"

namespace orma::commands {

void UruchomKvView(CommandHost& host, const OknoKvView& okno, int tryb)
{
    if (!okno.pokaz || host.Przegladarka())
        return;
    // Only a false answer stops the viewer package; with no question hook set the job goes on
    // without asking.
    if (tryb == 1 && okno.zapytajOZapis && !okno.zapytajOZapis())
        return;
    // The full copy is the one job here that supplies its own folder label and caption.
    if (tryb == 4) {
        okno.pokaz(4, -1, QStringLiteral("Wskaż folder, gdzie ma być utworzona pełna kopia danych"),
                   QStringLiteral("Tworzenie pełnej kopii danych"));
        return;
    }
    okno.pokaz(tryb, -1, QString(), QString());
}

void EksportujWidokKv(const OknoKvView& okno, int idWidoku)
{
    if (!okno.pokaz)
        return;
    if (idWidoku < 0) {
        showMessage(QStringLiteral("Zapisz najpierw widok drzewa."));
        return;
    }
    okno.pokaz(3, idWidoku, QString(), QString());
}

} // namespace orma::commands
