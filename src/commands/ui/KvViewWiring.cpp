/*
 * Connects the viewer and export window with the main window, its menu and the tree window. The
 * window's settings live in one shared object, which the program fills in, and are read when a
 * command runs, so they may be set after the wiring. PodlaczKvView also remembers the commands,
 * through which the person picker of the services works.
 */
#include "commands/ui/KvViewWiring.h"

#include "chart/WidokOperacje.h"
#include "commands/ui/MainWindowCommands.h"
#include "editors/ui/EditorOpenings.h"
#include "editors/ui/FamilyFormOpening.h"
#include "platform/Folders.h"
#include "reports/ui/TFormRaportSzczegoly.h"
#include "shell/ui/TFormSlownikDrzew.h"

#include <QFileInfo>
#include <QPointer>
#include <QUrl>

using namespace orma::commands;

namespace {

// The commands of the run, for the window's person picker.
QPointer<MainWindowCommands> gPolecenia;

OknoKvView okno(MainWindowCommands& p)
{
    // A copy, so that the save question added below does not get into the shared settings.
    OknoKvView o = OknoKvViewProgramu();
    TFormSlownikDrzew* glowne = &p.Okno();
    if (!o.zapytajOZapis)
        o.zapytajOZapis = [glowne] { return glowne->ZapytajOZapis(); };
    return o;
}

} // namespace

OknoKvView& OknoKvViewProgramu()
{
    // Made at the first call, so the program can fill it in before the commands exist.
    static OknoKvView o;
    return o;
}

KvViewServices UslugiOknaKvView(TFormSlownikDrzew& glowne)
{
    KvViewServices u;
    u.zakresWidoku = DodajWidokDoZakresu;
    u.dostosujProfil = [](int numer) {
        // Without the details dialog the request is dropped.
        if (TFormRaportSzczegoly* f = TFormRaportSzczegoly::instance()) {
            f->UstawProfil(numer, -1);
            f->exec();
        }
    };
    u.edytujStrone = [](QWidget* okno, const QString& plik, const QString& tytul) {
        // The editor takes the folder and the name apart: /dane/opis.html gives the folder /dane/
        // and the name opis.html. The slash is added since absolutePath leaves it out.
        const QFileInfo fi(plik);
        OtworzOpisWEdytorze(4, IncludeTrailingSlash(fi.absolutePath()), tytul, fi.fileName(), 0, okno);
    };
    u.otworz = [okno = &glowne](const QString& cel) {
        // C:/dane/a.html has no "://" and becomes a local file address; read as a plain QUrl, its
        // C: would pass for a scheme.
        okno->OtworzZewnetrznie(cel.contains(QStringLiteral("://")) ? QUrl(cel) : QUrl::fromLocalFile(cel));
    };
    u.otworzLacze = [okno = &glowne](const QUrl& adres) { okno->OtworzZewnetrznie(adres); };
    u.wybierzOsobe = [] {
        // The QPointer is null before PodlaczKvView and again after the commands are destroyed; -1
        // then means no person, as after a cancelled choice.
        if (!gPolecenia)
            return -1;
        const QList<int> ids = gPolecenia->Host().WybierzZListy(1);
        return ids.isEmpty() ? -1 : ids.first();
    };
    return u;
}

void UslugiPrzegladarkiPolecen(MainWindowServices& uslugi)
{
    uslugi.viewerFamilyForm = [](int idOsoby) { PokazFormularzRodzinny(idOsoby, -1); };
}

void PodlaczKvView(MainWindowCommands& p)
{
    gPolecenia = &p;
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
        // The mode is captured by value, because the table is gone when the item is clicked.
        // okno(p) runs at the click and so sees the current settings.
        const int tryb = poz.tryb;
        p.NaPozycjiMenu(QString::fromUtf8(poz.nazwa), [&p, &host, tryb] { UruchomKvView(host, okno(p), tryb); });
    }
}

std::function<void(int idWidoku, QWidget* parent)> EksportWidokuKvProgramu()
{
    // The check is made at the export, not when the function is handed out. Until the program sets
    // pokaz, the export does nothing.
    return [](int idWidoku, QWidget*) {
        if (OknoKvViewProgramu().pokaz)
            EksportujWidokKv(OknoKvViewProgramu(), idWidoku);
    };
}
