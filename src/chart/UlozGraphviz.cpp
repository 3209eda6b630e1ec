// Placing the All-In-One graph with Graphviz dot: the two build passes, the
// dot run, the plain layout read back and trimmed, and the family lines.

#include "chart/KVDrzewo.h"

#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "platform/IniFile.h"
#include "chart/UkladWidoku.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

int LimitCzasuGraphviz = 120;
QString SciezkaGraphviz = DefaultGraphvizPath();

QString DefaultGraphvizPath()
{
    return QStringLiteral("/usr/bin/dot");
}

void WczytajSciezkeGraphviz(const IniFile& ini)
{
    // The program is run from this path as it stands (never through a
    // shell); an empty value would name no program at all.
    const QString value =
        ini.ReadString(QStringLiteral("Ustawienia"), QStringLiteral("SciezkaGraphviz"), DefaultGraphvizPath())
            .trimmed();
    SciezkaGraphviz = value.isEmpty() ? DefaultGraphvizPath() : value;
    // The longest one layout may take before dot is stopped; at least a second.
    LimitCzasuGraphviz =
        std::max(1, ini.ReadInteger(QStringLiteral("Ustawienia"), QStringLiteral("GraphvizLimitCzasu"), 120));
}

namespace {

// The tokens of a plain line: separated by single blanks, a double-quoted
// token may hold blanks.
QStringList tokeny(const QString& line)
{
    QStringList out;
    QString t;
    bool cudzyslow = false;
    bool quoted = false;
    for (QChar c : line) {
        if (c == QLatin1Char('"')) {
            cudzyslow = !cudzyslow;
            quoted = true;
            continue;
        }
        if (c == QLatin1Char(' ') && !cudzyslow) {
            out << t;
            t.clear();
            quoted = false;
            continue;
        }
        t += c;
    }
    if (!t.isEmpty() || quoted)
        out << t;
    return out;
}

QString token(const QStringList& t, int i)
{
    return i - 1 < t.size() ? t[i - 1] : QString();
}

// The largest coordinate or size (inches) a layout of dot's may hold: far
// beyond any chart, and small enough that every step after the reading
// (rows counted in tenths, points for the drawing) stays within an int.
constexpr double NajwiekszaMiara = 1e6;

// A number with a point; 0 when empty or not a number.
double liczba(const QString& s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

bool pozaZakresem(double v)
{
    return std::abs(v) > NajwiekszaMiara;
}

int calkowita(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : -1;
}

void etykieta(const KVDrzewo& graf, KVDrzewoItem& n)
{
    if (n.person)
        n.label = graf.EtykietaOsoby(*n.person);
    else if (n.union_)
        n.label = graf.EtykietaZwiazku(*n.union_);
}

void przytnij(KVDrzewo& graf)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    s.WierszeOsob.Wyczysc();
    for (const KVDrzewoItem& n : graf.Osoby)
        s.WierszeOsob.DodajOdcinek(static_cast<int>(std::trunc(n.y * 10)), n.name, 0, 0);
    s.WierszeOsob.PrzydzielTory();
    int dolna = s.LimitPrzodkow;
    int gorna = s.LimitPotomkow;
    const QString korzen = QString::number(s.IdOsoby);
    const bool jestKorzen = std::any_of(s.WierszeOsob.lines.begin(), s.WierszeOsob.lines.end(),
                                        [&](const KVDrzewoFamilyLine& l) { return l.index.contains(korzen); });
    s.WierszeOsob.ZakresPokolen(s.IdOsoby, dolna, gorna);
    s.WierszeOsob.Wyczysc();
    // Without the root's row there is no window to trim by.
    if (!jestKorzen)
        return;

    // The smallest corner of what stays (none found yet: infinity, so a
    // kept node with a negative position counts too).
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    const auto trim = [&](std::vector<KVDrzewoItem>& wezly, bool rodziny) {
        for (int i = static_cast<int>(wezly.size()) - 1; i >= 0; --i) {
            KVDrzewoItem& n = wezly[static_cast<size_t>(i)];
            const int r = static_cast<int>(std::trunc(n.y * 10));
            const bool zostaje = dolna <= r && (rodziny ? r <= gorna : r < gorna);
            if (zostaje) {
                minY = std::min(minY, n.y);
                minX = std::min(minX, n.x);
            } else {
                graf.Wyklucz(n.name);
                wezly.erase(wezly.begin() + i);
            }
        }
    };
    trim(graf.Osoby, false);
    trim(graf.Rodziny, true);
    graf.Przeindeksuj();
    double w = 0, h = 0;
    const auto przesun = [&](std::vector<KVDrzewoItem>& wezly) {
        for (KVDrzewoItem& n : wezly) {
            n.x -= minX;
            n.y -= minY;
            n.y0 = n.y;
            w = std::max(w, n.x + n.width);
            h = std::max(h, n.y + n.height);
        }
    };
    przesun(graf.Osoby);
    przesun(graf.Rodziny);
    graf.Szerokosc = w;
    graf.Wysokosc = h;
    for (int i = graf.GetRelacjaCount() - 1; i >= 0; --i) {
        const KVDrzewoRelation& r = graf.Relacje[static_cast<size_t>(i)];
        if (!graf.ZnajdzWezel(r.from) || !graf.ZnajdzWezel(r.to)) {
            graf.Wyklucz(r.from + QStringLiteral(" -> ") + r.to);
            graf.Relacje.erase(graf.Relacje.begin() + i);
        }
    }
}

} // namespace

bool UruchomDot(KVDrzewo& graf, const QString& plikGrafu, const QString& program)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    QProcess p;
    // The program and the file are handed over as arguments, never through a
    // shell, so no path can change what runs.
    p.setProgram(program);
    p.setArguments({QStringLiteral("-O"), QStringLiteral("-Tplain"), QStringLiteral("-y"), plikGrafu});
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QIODevice::ReadOnly);
    if (!p.waitForStarted(10000)) {
        s.Blad = QCoreApplication::translate("KVDrzewo", "Nie można uruchomić programu Graphviz dot: %1\n%2")
                     .arg(program, p.errorString());
        return false;
    }
    PokazPostep(graf.Postep, QCoreApplication::translate("KVDrzewo", "Układanie drzewa programem Graphviz dot"), 0, 0);
    QElapsedTimer czas;
    czas.start();
    const qint64 limit = qint64(std::max(1, LimitCzasuGraphviz)) * 1000;
    while (!p.waitForFinished(50)) {
        if (p.state() == QProcess::NotRunning)
            break;
        QCoreApplication::processEvents();
        const bool stop = graf.Postep && graf.Postep->stopRequested();
        if (stop || czas.elapsed() > limit) {
            p.kill();
            p.waitForFinished(5000);
            s.Blad = stop ? QString()
                          : QCoreApplication::translate(
                                "KVDrzewo",
                                "Program Graphviz dot nie ukończył układania drzewa w ciągu %1 s i został przerwany.")
                                .arg(std::max(1, LimitCzasuGraphviz));
            return false;
        }
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        QString opis = QString::fromUtf8(p.readAllStandardError()).trimmed();
        if (opis.size() > 500)
            opis = opis.left(500) + QStringLiteral("…");
        s.Blad = QCoreApplication::translate("KVDrzewo", "Program Graphviz dot zakończył pracę z błędem (kod %1).")
                     .arg(p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1);
        if (!opis.isEmpty())
            s.Blad += QStringLiteral("\r\n\r\n") + opis;
        return false;
    }
    return true;
}

bool CzytajPlainGraphviz(KVDrzewo& graf, const QString& plik, bool ponownie)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        s.Blad =
            QCoreApplication::translate("KVDrzewo", "Nie można odczytać wyniku programu Graphviz dot: %1").arg(plik);
        return false;
    }
    const QString tekst = QString::fromUtf8(f.readAll());
    f.close();
    const QStringList linie = tekst.split(QLatin1Char('\n'));
    // dot ends every plain layout with "stop": a file without it, or
    // without its "graph" line, was cut short or is not dot's; nor is one
    // with a coordinate or size beyond any chart.
    bool maGraph = false;
    bool maStop = false;
    bool pozaSkala = false; // a number no layout of dot's holds
    for (QString l : linie) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        if (l.isEmpty())
            continue;
        const QStringList t = tokeny(l);
        const QString rodzaj = token(t, 1);
        if (maStop)
            break;
        if (rodzaj == QLatin1String("graph")) {
            maGraph = true;
            graf.Szerokosc = liczba(token(t, 3));
            graf.Wysokosc = liczba(token(t, 4));
            pozaSkala = pozaSkala || pozaZakresem(graf.Szerokosc) || pozaZakresem(graf.Wysokosc);
        } else if (rodzaj == QLatin1String("node")) {
            const QString nazwa = token(t, 2);
            KVDrzewoItem* n = nullptr;
            if (nazwa.startsWith(QLatin1Char('f'))) {
                TRodzina* z = graf.Baza ? graf.Baza->FindZwiazek(calkowita(nazwa.mid(2))) : nullptr;
                if (z)
                    n = &graf.DodajRodzine(z);
            } else {
                TDaneOsoby* o = graf.Baza ? graf.Baza->FindOsoba(calkowita(nazwa)) : nullptr;
                if (o)
                    n = &graf.DodajOsobe(o);
            }
            // A node of a record deleted meanwhile is left out; its edges
            // find no end and are not drawn.
            if (!n)
                continue;
            n->width = liczba(token(t, 5));
            n->height = liczba(token(t, 6));
            n->x = liczba(token(t, 3)) - n->width / 2;
            n->y = liczba(token(t, 4)) - n->height / 2;
            n->y0 = n->y;
            pozaSkala = pozaSkala || pozaZakresem(n->width) || pozaZakresem(n->height) || pozaZakresem(n->x) ||
                        pozaZakresem(n->y);
            etykieta(graf, *n);
        } else if (rodzaj == QLatin1String("edge")) {
            graf.DodajRelacje(token(t, 2), token(t, 3));
        } else if (rodzaj == QLatin1String("stop")) {
            maStop = true;
        }
    }
    if (!maGraph || !maStop || pozaSkala) {
        graf.Wyczysc();
        s.Blad = QCoreApplication::translate("KVDrzewo", "Wynik programu Graphviz dot jest uszkodzony: %1").arg(plik);
        return false;
    }
    if ((s.LimitPrzodkow >= 0 || s.LimitPotomkow >= 0) && !ponownie)
        przytnij(graf);
    return true;
}

bool WriteGraphFile(KVDrzewo& graf)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    const auto przebieg = [&](bool pomiar) {
        graf.Wyczysc();
        s.Pomiar = pomiar;
        if (pomiar)
            s.MaksWysokoscOsoby = 0;
        return BudujGrafRodzin(graf);
    };
    return przebieg(true) && przebieg(false);
}

bool UlozGraphviz(KVDrzewo& graf)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    graf.Wyczysc();
    const QString program = SciezkaGraphviz;
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile() || !info.isExecutable()) {
        s.Blad = QCoreApplication::translate("KVDrzewo", "Nie znaleziono programu Graphviz dot: %1").arg(program);
        return false;
    }
    // A folder of its own per layout: a second view, a second program or
    // Ormaweb laying out at the same time never reads this one's files.
    QTemporaryDir folder(TempFolder() + QStringLiteral("ormadesk-graf-XXXXXX"));
    if (!folder.isValid()) {
        s.Blad = QCoreApplication::translate("KVDrzewo",
                                             "Nie można utworzyć folderu tymczasowego dla programu Graphviz dot: %1")
                     .arg(TempFolder());
        return false;
    }
    s.SciezkaPliku = folder.filePath(QStringLiteral("kv.dot"));
    graf.Wykluczone.clear();
    graf.WykluczoneZbior.clear();

    const QString plain = s.SciezkaPliku + QStringLiteral(".plain");
    bool ok =
        WriteGraphFile(graf) && UruchomDot(graf, s.SciezkaPliku, program) && CzytajPlainGraphviz(graf, plain, false);
    // The generations trimmed away would leave their gaps: what remains is
    // laid out once more on its own (the writer leaves out what the trim
    // took), and read as it comes, with no second trim.
    if (ok && !graf.Wykluczone.isEmpty())
        ok =
            WriteGraphFile(graf) && UruchomDot(graf, s.SciezkaPliku, program) && CzytajPlainGraphviz(graf, plain, true);
    if (!ok) {
        const QString blad = s.Blad;
        graf.Wyczysc();
        s.Blad = blad;
    }
    s.SciezkaPliku.clear();
    return ok;
}

double UlozLinieRodzin(KVDrzewo& graf)
{
    KVDrzewoSettings& s = graf.Ustawienia;
    const double gap = MmToInch(s.Atrybuty.GetDouble(QStringLiteral("OdstepPokolenia"), 5, 10));
    if (s.LinieRodzin.used)
        return 0;
    for (const KVDrzewoRelation& r : graf.Relacje) {
        KVDrzewoItem* a = graf.ZnajdzWezel(r.from);
        KVDrzewoItem* e = graf.ZnajdzWezel(r.to);
        if (!a || !e)
            continue;
        // A head above its tail is taken as it is: dot may place a node so
        // when the data hold a loop, and a box per edge would stop the user.
        const int key = static_cast<int>(std::trunc((a->y + (e->y - a->y) * 0.5) * 10));
        if (a->IsRodzina()) {
            const KVDrzewoPoint p = a->PunktPolaczenia(s, true, 1, 1);
            const KVDrzewoPoint q = e->PunktPolaczenia(s, false, 1, 1);
            s.LinieRodzin.DodajOdcinek(key, a->name, p.x, q.x);
        } else if (e->IsRodzina()) {
            int place = 1, count = 1;
            graf.PozycjaZwiazku(a->person, e->union_ ? e->union_->ID : -1, count, place);
            const KVDrzewoPoint p = a->PunktPolaczenia(s, true, place, count);
            const KVDrzewoPoint q = e->PunktPolaczenia(s, false, 1, 1);
            const double h = e->y - (a->y + a->height);
            if (2 * gap >= h)
                s.LinieRodzin.DodajOdcinek(key, e->name, p.x, q.x);
        }
    }
    s.LinieRodzin.PrzydzielTory();
    const double spacing = MmToInch(s.OdstepTorow);
    double najwiecej = 0;
    const auto przesun = [&](std::vector<KVDrzewoItem>& wezly) {
        for (KVDrzewoItem& n : wezly) {
            const double d = s.LinieRodzin.Przesuniecie(spacing, n.y * 10);
            n.y += d;
            najwiecej = std::max(najwiecej, d);
        }
    };
    przesun(graf.Osoby);
    przesun(graf.Rodziny);
    return najwiecej;
}

void UlozWszystkoWJednym(TWidokChart& w)
{
    KVDrzewo& graf = w.Graf;
    KVDrzewoSettings& s = graf.Ustawienia;
    graf.Baza = w.Baza;
    s.RodzajGrafu = 2;
    s.IdOsoby = w.Widok.cIdOsoby;
    graf.ZgloszonoBrakMiejsca = false;
    // A website run's graph hides whom the other kinds' boxes hide, by the
    // same settings; the window and its own outputs show everyone.
    const ZestawParametrow& z = w.Widok.Ustawienia.Zestaw;
    graf.Ukrycie.reset();
    if (w.OpisSerwisu && z.usunDaneZas && (w.WydrukTekstow || !z.usunDaneZasTylkoWydruk))
        graf.Ukrycie = KVDrzewoUkrycie{w.OpisSerwisu->hideLiving, z.pokazTylkoTytul, z.pokazTylkoZdjecie};
    // The layout can take a while (dot on a large family): it shows its
    // progress and can be stopped, in the caller's panel or in its own.
    std::unique_ptr<orma::Progress> wlasny;
    orma::Progress* const panel = graf.Postep;
    if (!panel) {
        wlasny = orma::beginProgress(QCoreApplication::translate("KVDrzewo", "Układanie drzewa"), 0);
        graf.Postep = wlasny.get();
    }
    const bool ok = UlozGraphviz(graf);
    graf.Postep = panel;
    wlasny.reset();
    if (ok) {
        graf.Wysokosc += UlozLinieRodzin(graf);
    } else {
        const QString blad = s.Blad;
        graf.Wyczysc();
        s.Blad = blad;
        if (!blad.isEmpty())
            orma::showMessage(blad);
    }
}
