#include "commands/ui/KvViewWiring.h"

#include "commands/ui/MainWindowCommands.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "treewindow/ui/TFormWidokDrzewa.h"

using namespace orma::commands;

namespace {

OknoKvView okno(MainWindowCommands& p)
{
    OknoKvView o = OknoKvViewProgramu();
    TFormSlownikDrzew* glowne = &p.Okno();
    if (!o.zapytajOZapis)
        o.zapytajOZapis = [glowne] { return glowne->ZapytajOZapis(); };
    return o;
}

} // namespace

OknoKvView& OknoKvViewProgramu()
{
    static OknoKvView o;
    return o;
}

void PodlaczKvView(MainWindowCommands& p)
{
    MainWindowCommandHost& host = p.Host();
    const struct
    {
        const char* nazwa;
        int tryb;
    } pozycje[] = {
        {"Dozodizadevu RU ...", 1},
        {"do pliku KV (*.kv) ...", 2},
        {"Pełna kopia danych - Lokalna (na dysku)...", 4},
        {"do serwisu Rodelia...", 100},
    };
    for (const auto& poz : pozycje) {
        const int tryb = poz.tryb;
        p.NaPozycjiMenu(QString::fromUtf8(poz.nazwa), [&p, &host, tryb] { UruchomKvView(host, okno(p), tryb); });
    }
    if (OknoKvViewProgramu().pokaz)
        TFormWidokDrzewa::eksportKv = [](int idWidoku, QWidget*) { EksportujWidokKv(OknoKvViewProgramu(), idWidoku); };
}
