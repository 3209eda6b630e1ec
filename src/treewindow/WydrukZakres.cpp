/*
 * Holds the values behind a print and export dialog and turns them into PDF, JPG, PNG or HTML
 * output. UstawWydruk takes over type and chart size, and the next Aktywacja resets the fields
 * from them. Control changes run through Przelicz, which works out the pages, may have
 * DopasujSkale rewrite the scale, and ends in UstawDostepnosc. Generuj writes the printout from
 * the same fields and records OstatniPlik and DlugoscWydruku, which ZamowWydruk passes on. Sizes
 * are in points, 72 to the inch.
 */
#include "treewindow/WydrukZakres.h"

#include "chart/DrzewoDoPdf.h"
#include "chart/RysujElementy.h"
#include "chart/TWidokChart.h"
#include "foundation/Clock.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "platform/Folders.h"
#include "platform/PdfLib.h"
#include "treewindow/EksportWidoku.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

// One centimetre in points, taken once from each page side: an A4 width of 595 leaves about
// 566.65.
constexpr double Margines = 72.0 / 2.54;

QString tekst(const char* text)
{
    return QCoreApplication::translate("TFormWydrukZakres", text);
}

int toInt(double v)
{
    return static_cast<int>(v);
}

struct Arkusz
{
    double w;
    double h;
};
// Portrait sizes of "A4" … "A0" (page-size indexes 1 … 5).
constexpr Arkusz Arkusze[] = {{595, 842}, {842, 1190}, {1190, 1684}, {1684, 2380}, {2380, 3368}};

// The text with its extension replaced (or added).
QString zmienRozszerzenie(const QString& plik, const QString& rozszerzenie)
{
    // A dot counts only after the last slash: "Drzewa.stare/wykres" has its dot in the folder name
    // and becomes "Drzewa.stare/wykres.pdf". With neither dot nor slash both are -1 and the
    // extension is appended.
    const qsizetype slash = plik.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = plik.lastIndexOf(QLatin1Char('.'));
    if (dot > slash)
        return plik.left(dot) + rozszerzenie;
    return plik + rozszerzenie;
}

// The printout can be stopped while it runs, whatever way it ends.
struct FlagiDruku
{
    explicit FlagiDruku(ChartPrintStop& druk)
        : m_druk(druk)
    {
        // Clears a stop left from an earlier run; otherwise Generuj would report the new printout
        // as interrupted.
        druk.Cancellable = true;
        druk.StopRequested = false;
    }
    ~FlagiDruku() { m_druk.Cancellable = false; }
    FlagiDruku(const FlagiDruku&) = delete;
    FlagiDruku& operator=(const FlagiDruku&) = delete;

private:
    ChartPrintStop& m_druk;
};

} // namespace

const QStringList WydrukZakres::Typy = {QStringLiteral("PDF"), QStringLiteral("JPG"), QStringLiteral("PNG"),
                                        QStringLiteral("HTML")};
// The position is the value of RozmiarStrony: 1 to 5 pick Arkusze[RozmiarStrony - 1], and 6 is
// preset for a print order. The wording matters too, because ploter() searches it for "Ploter".
const QStringList WydrukZakres::RozmiaryStron = {QStringLiteral("Faktyczny rozmiar"),
                                                 QStringLiteral("A4"),
                                                 QStringLiteral("A3"),
                                                 QStringLiteral("A2"),
                                                 QStringLiteral("A1"),
                                                 QStringLiteral("A0"),
                                                 QStringLiteral("Ploter: Rolka - automatyczne dopasowanie"),
                                                 QStringLiteral("Ploter: Rolka - 420 mm"),
                                                 QStringLiteral("Ploter: Rolka - 610 mm"),
                                                 QStringLiteral("Ploter: Rolka - 914 mm")};

WydrukZakres::WydrukZakres() = default;

bool WydrukZakres::wentylator() const
{
    return widok && widok->Widok.Ustawienia.Tryb == 4 && widok->Widok.TypZob == 1;
}

bool WydrukZakres::ploter() const
{
    return rozmiarTekst().contains(QLatin1String("Ploter"));
}

void WydrukZakres::zmiana()
{
    if (odswiez)
        odswiez();
}

void WydrukZakres::UstawWydruk(int typ, int /*strony*/, int szerokosc, int wysokosc)
{
    // Only stores values; the other fields wait for Aktywacja. A print order (100) is a PDF with
    // TrybZamowienia set, other types are limited to 0 to 3.
    TrybZamowienia = typ == 100;
    Typ = TrybZamowienia ? 0 : std::clamp(typ, 0, 3);
    SzerokoscWykresu = szerokosc;
    WysokoscWykresu = wysokosc;
    m_resetOczekuje = true;
}

void WydrukZakres::Aktywacja()
{
    // Works once per UstawWydruk, so a window that is activated again keeps what the user has
    // entered since.
    if (!m_resetOczekuje)
        return;
    m_resetOczekuje = false;
    PlikGraficznyZmieniony();
    Inicjuj();
}

void WydrukZakres::Inicjuj()
{
    TypZmieniony();
    // While m_wstrzymaj is set, Przelicz returns before computing, so a handler that reacts to one
    // of these assignments does not work with half-reset values.
    m_wstrzymaj = true;
    SkalaTekst = QStringLiteral("100");
    Orientacja = SzerokoscWykresu >= WysokoscWykresu ? 1 : 0;
    RozmiarStrony = TrybZamowienia ? 6 : 0;
    m_zapamietanyRozmiar = RozmiarStrony;
    m_wstrzymaj = false;
    Przelicz(Zrodlo::Skala);
}

void WydrukZakres::TypZmieniony()
{
    const QString typ = Typy.value(Typ);
    if (Plik.trimmed().isEmpty()) {
        QString nazwa = TextToFileName(widok ? widok->Widok.Nazwa : QString());
        if (DodajDate)
            nazwa += Clock::Now().toString(QStringLiteral(" yyyy-MM-dd"));
        // The extension in lower case, as a name the user kept gets it: the
        // same printout made twice is one file, not two that differ in case.
        Plik =
            IncludeTrailingSlash(folderRoboczy) + QStringLiteral("Drzewa/") + nazwa + QLatin1Char('.') + typ.toLower();
    } else {
        Plik = zmienRozszerzenie(Plik.trimmed(), QLatin1Char('.') + typ.toLower());
    }
    FiltrPliku = QStringLiteral("Pliki|*.") + typ.toLower();
    RozszerzeniePliku = QLatin1Char('.') + typ.toLower();
    LiczbaPlikow = 0;
    UstawDostepnosc();
}

void WydrukZakres::DodajDateZmieniona()
{
    // Emptying the path makes TypZmieniony build the default name again, with or without the date.
    // A name typed by hand is lost here.
    Plik.clear();
    TypZmieniony();
}

void WydrukZakres::UstawSkale(int procent)
{
    SkalaTekst = QString::number(procent);
}

// Reads the scale as a whole number from 1 to 200 and writes a corrected number back to the field:
// "250" gives 200, "-5" gives 1, "abc" gives 100.
int WydrukZakres::skalaZPola()
{
    const QString t = SkalaTekst.trimmed();
    if (t.isEmpty())
        return 100;
    // The leading whole number counts ("90 %" is 90); a text without one is 100.
    qsizetype n = 0;
    if (n < t.size() && (t[n] == QLatin1Char('-') || t[n] == QLatin1Char('+')))
        ++n;
    while (n < t.size() && t[n].isDigit())
        ++n;
    bool ok = false;
    long long v = t.left(n).toLongLong(&ok);
    if (!ok)
        v = 100;
    int skala = static_cast<int>(std::clamp<long long>(v, -1, 100000));
    if (skala > 200)
        skala = 200;
    else if (skala <= 0)
        skala = 1;
    if (QString::number(skala) != t)
        UstawSkale(skala);
    return skala;
}

// Gives page width, page height and margin for a chart of sw by sh. Przelicz passes the scaled
// chart, DopasujSkale the unscaled one. Page size 0 keeps the chart's own size as the page.
void WydrukZakres::stronaIMargines(double& pw, double& ph, double& margines, double sw, double sh) const
{
    margines = Margines;
    pw = sw;
    ph = sh;
    if (RozmiarStrony >= 1 && RozmiarStrony <= 5) {
        pw = Arkusze[RozmiarStrony - 1].w;
        ph = Arkusze[RozmiarStrony - 1].h;
    }
    if (ploter()) {
        // The side that runs across the roll: the width when upright, the height when lying. The
        // roll sets that page side and the chart gives the other.
        const double bok = Orientacja == 0 ? sw : sh;
        const int mm = toInt(UTILfunRolkiPloter::PointsToMm(bok));
        int rolka = UTILfunRolkiPloter::GetRolka(rozmiarTekst(), mm);
        if (rolka == 0)
            rolka = UTILfunRolkiPloter::GetDomyslnaRolka();
        if (Orientacja == 0) {
            pw = UTILfunRolkiPloter::MmToPoints(rolka);
            ph = sh;
        } else {
            ph = UTILfunRolkiPloter::MmToPoints(rolka);
            pw = sw;
        }
        margines = 0;
    }
    // A page as large as the chart must have no margin: with one, a chart 1000 points wide would
    // need ceil(1000 / 971.65) = 2 columns instead of 1.
    if (!ploter() && (RozmiarStrony == 0 || wentylator()))
        margines = 0;
    // Arkusze holds upright sizes, so sheets are turned here; the roll branch has already followed
    // the orientation.
    if (RozmiarStrony >= 1 && RozmiarStrony <= 5 && Orientacja == 1)
        std::swap(pw, ph);
}

void WydrukZakres::Przelicz(Zrodlo zrodlo)
{
    if (zrodlo == Zrodlo::RozmiarStrony && RozmiarStrony != m_zapamietanyRozmiar) {
        m_zapamietanyRozmiar = RozmiarStrony;
        m_wstrzymaj = true;
        SkalaTekst = QStringLiteral("100");
        Orientacja = SzerokoscWykresu >= WysokoscWykresu ? 1 : 0;
        m_wstrzymaj = false;
    }
    if (m_wstrzymaj)
        return;
    const bool fan = wentylator();
    LiczbaPlikow = 0;
    const int skala = skalaZPola();
    const double sw = SzerokoscWykresu * skala / 100.0;
    const double sh = WysokoscWykresu * skala / 100.0;
    double pw = 0;
    double ph = 0;
    double m = 0;
    stronaIMargines(pw, ph, m, sw, sh);
    // A chart of 1000 x 500 on lying A4 (842 x 595) has 813.65 x 566.65 usable points per page: 2
    // columns and 1 row, shown as "1 x 2". The lower limits of 1 keep the division valid and give
    // one page for an empty chart.
    const int kolumny = std::max(1, toInt(std::ceil(sw / std::max(1.0, pw - m))));
    const int wiersze = std::max(1, toInt(std::ceil(sh / std::max(1.0, ph - m))));
    LiczbaStron = QStringLiteral("%1 x %2").arg(wiersze).arg(kolumny);
    const bool stronaWachlarza = fan && !ploter() && RozmiarStrony != 0;
    double lw = sw;
    double lh = sh;
    if (ploter() || stronaWachlarza) {
        lw = pw;
        lh = ph;
    }
    WymiaryStrony = QStringLiteral("%1cm x %2cm")
                        .arg(toInt(UTILfunRolkiPloter::PointsToMm(lw) * 0.1))
                        .arg(toInt(UTILfunRolkiPloter::PointsToMm(lh) * 0.1));
    // Pictures are drawn from a PDF page, and no page is larger than
    // MaksStronaPdf: a picture of a larger chart comes out reduced to it.
    const bool obraz = Typ == 1 || Typ == 2;
    UwagaRozmiaru = obraz && RozmiarStrony == 0 && std::max(lw, lh) > MaksStronaPdf ? GetTekst(96110) : QString();
    // On rolls and fan sheets the scale is derived from the page. DopasujSkale calls back with
    // Zrodlo::Brak, which stops the two methods from calling each other without end. The tag
    // counts only for the fan; the roll ignores it.
    if ((ploter() || stronaWachlarza) && zrodlo != Zrodlo::Brak)
        DopasujSkale(fan ? 1 : 2);
    UstawDostepnosc();
}

void WydrukZakres::DopasujSkale(int tag)
{
    if (SzerokoscWykresu <= 0 || WysokoscWykresu <= 0)
        return;
    double pw = 0;
    double ph = 0;
    double m = 0;
    stronaIMargines(pw, ph, m, SzerokoscWykresu, WysokoscWykresu);
    // The fit keeps one centimetre free even where stronaIMargines gives no margin, as for a fan.
    if (!ploter())
        m = Margines;
    // A chart of 1000 x 500 on lying A4 gives 81 for the width and 113 for the height. Tag 1 takes
    // 81; tag 3 is cut from 113 to 100, since fitting only shrinks. Fractions are dropped, so the
    // scaled chart still fits.
    const int szer = toInt((pw - m) / SzerokoscWykresu * 100);
    const int wys = toInt((ph - m) / WysokoscWykresu * 100);
    int wynik = 0;
    if (ploter()) {
        // The roll fits the side it runs across; the other side is as long as it takes.
        wynik = std::min(Orientacja == 0 ? szer : wys, 100);
    } else {
        // "poziomo" fits the width, "pionowo" the height.
        wynik = tag == 1 ? std::min(szer, wys) : tag == 2 ? szer : wys;
        wynik = std::clamp(wynik, 1, 100);
    }
    UstawSkale(wynik);
    Przelicz(Zrodlo::Brak);
}

void WydrukZakres::UstawDostepnosc()
{
    // HTML calls Przelicz below, and Przelicz ends here again. The flag makes that inner call
    // return at once; without it the two would recurse without end.
    if (m_wDostepnosci)
        return;
    m_wDostepnosci = true;
    const bool html = Typ == 3;
    if (html) {
        // HTML is fixed at 100 % and page size 0. The remembered size is set along with it, so a
        // later Przelicz does not take it for a change.
        SkalaTekst = QStringLiteral("100");
        RozmiarStrony = 0;
        m_zapamietanyRozmiar = 0;
        Przelicz(Zrodlo::Brak);
    }
    const int indeks = RozmiarStrony;
    const bool fan = wentylator();
    DopasujDostepne = indeks != 0 && !ploter() && !fan;
    OrientacjaDostepna = indeks != 0;
    SkalaDostepna = !(ploter() || html || (fan && indeks != 0));
    WymiaryWidoczne = !((indeks != 0 && !ploter() && !fan) || html);
    DrukujTloDostepne = !ploter();
    PlikGraficznyDostepny = !ploter();
    PlikGraficznyZmieniony();
    RozmiarDostepny = !html;
    DpiWidoczne = Typ == 1 || Typ == 2;
    if (html)
        LiczbaStron = QStringLiteral("1 x 1");
    m_wDostepnosci = false;
}

void WydrukZakres::PlikGraficznyZmieniony()
{
    const bool on = PlikGraficznyDostepny && PlikGraficzny;
    NazwaPlikuGraficznegoDostepna = on;
    RozciagnijDostepne = on;
    PolozeniaDostepne = on && !Rozciagnij;
}

int WydrukZakres::PodajDPI() const
{
    // The choice counts only while the DPI control is shown: with Dpi left at 2, a PDF still gives
    // 72.
    if (DpiWidoczne && Dpi == 1)
        return 150;
    if (DpiWidoczne && Dpi == 2)
        return 300;
    return 72;
}

// Sets up the view, writes the output for the type, then reports the result. OstatniPlik is set
// only on the path that returns true. A second call during a run returns false at once.
bool WydrukZakres::Generuj(bool zPrzycisku)
{
    if (Generowanie || !widok)
        return false;
    TWidokChart& w = *widok;
    const bool plot = ploter();
    const bool tlo = !plot && DrukujTlo;
    const bool wstaw = !plot && PlikGraficzny;
    const double wspolczynnik = skalaZPola() / 100.0;
    QString rozmiar = RozmiarStrony == 0 ? QStringLiteral("onepage") : rozmiarTekst();
    const bool pionowo = Orientacja == 0;
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    u.TloObrazu = wstaw;
    u.PlikTla = NazwaPlikuGraficznego;
    u.TloPolozeniePion = PolozenieV;
    u.TloPolozeniePoz = PolozenieH;
    u.TloSposob = Rozciagnij ? 1 : 2;
    if (Typ == 3)
        rozmiar = QStringLiteral("onepage");
    const QString cel = Plik.trimmed();
    if (cel.isEmpty()) {
        orma::showMessage(tekst(QT_TRANSLATE_NOOP("TFormWydrukZakres", "Podaj nazwę pliku wydruku.")));
        return false;
    }
    const bool fan = wentylator();
    // Paired with the call with false after the block. No return may come between them, or the
    // second call would be missed.
    w.BuildOpisy(nullptr, 1, true);

    // The intermediate documents live in a folder of their own, removed at the end.
    const QString temp = IncludeTrailingSlash(folderRoboczy) + QStringLiteral("Temp");
    // The object removes its folder when destroyed, so it has to live until the picture step has
    // read wydruk.pdf.
    QTemporaryDir tymczasowy((QFileInfo(temp).isDir() ? temp : QDir::tempPath()) + QStringLiteral("/wydruk-XXXXXX"));
    const QString posredni = tymczasowy.filePath(QStringLiteral("wydruk.pdf"));
    const bool doPdf = Typ == 0;
    // A PDF goes straight to its target; pictures are made from an intermediate one.
    const QString pdf = doPdf ? cel : posredni;
    WynikWydruku wynik = WynikWydruku::Zapisano;
    bool obrazyGotowe = false; // the pictures came straight from the chart
    {
        Generowanie = true;
        ZatrzymanieZadane = false;
        Postep.clear();
        FlagiDruku flagi(Druk);
        zmiana();
        if (!tymczasowy.isValid()) {
            orma::showError(
                tekst(QT_TRANSLATE_NOOP("TFormWydrukZakres", "Nie można utworzyć folderu plików tymczasowych.")));
            wynik = WynikWydruku::Blad;
        } else if (fan) {
            // A fan takes two steps: its own PDF first, then that PDF goes through
            // DrukujNaPloterze. For types other than PDF the result is wydruk.pdf, which
            // StronyPdfDoPlikow converts below.
            const QString wachlarz = tymczasowy.filePath(QStringLiteral("wachlarz.pdf"));
            if (!ZapiszWachlarzPdf(w, wachlarz) ||
                !DrukujNaPloterze(w, wachlarz, pdf, tlo, wspolczynnik, rozmiar, pionowo, &Druk))
                wynik = WynikWydruku::Blad;
        } else if (Typ == 1 || Typ == 2) {
            // Pictures are drawn straight from the chart, their pages side by side.
            int liczba = 0;
            wynik = DrzewoDoObrazow(w, nullptr, cel, wspolczynnik, rozmiar, pionowo, tlo, pionowo,
                                    Typ == 1 ? PdfLib::Jpeg : PdfLib::Png, PodajDPI(), liczba, &Druk);
            obrazyGotowe = true;
            LiczbaPlikow = liczba;
        } else if (Typ != 3) {
            wynik = DrzewoDoPdf(w, nullptr, pdf, wspolczynnik, rozmiar, pionowo, tlo, pionowo, &Druk);
        }
        if (Typ != 3 || fan) {
            // The length of the printout from the page the PDF writer left.
            const double strona = pionowo ? Druk.Siatka.pageHeight : Druk.Siatka.pageWidth;
            // Points to whole centimetres: a page side of 2835 with factor 1.0 gives 100.
            DlugoscWydruku = toInt(strona * wspolczynnik * 2.54 / 72.0);
        }
        if (Typ == 3 && !fan && !ZapiszHtmlWidoku(w, cel, tlo, &Druk))
            wynik = WynikWydruku::Blad;
        // A stop outranks an error, so the user gets the message about the interruption. It is
        // tested before the conversion, which then does not start.
        if (Druk.StopRequested || ZatrzymanieZadane)
            wynik = WynikWydruku::Przerwano;
        // Pictures of the fan's page, under the same stop button.
        if (!obrazyGotowe)
            LiczbaPlikow = 0;
        if (wynik == WynikWydruku::Zapisano && !obrazyGotowe && (Typ == 1 || Typ == 2 || (Typ == 3 && fan))) {
            // Only a fan gets here. Its HTML is made from the PDF page too, unlike the HTML of
            // other charts, which ZapiszHtmlWidoku writes directly.
            const int format = Typ == 1 ? PdfLib::Jpeg : Typ == 2 ? PdfLib::Png : PdfLib::Html;
            int liczba = 0;
            wynik = StronyPdfDoPlikow(posredni, cel, format, PodajDPI(), liczba, &Druk);
            LiczbaPlikow = liczba;
        }
        Generowanie = false;
        Postep.clear();
    }
    w.BuildOpisy(nullptr, 1, false);
    u.TloObrazu = false;
    zmiana();
    if (wynik == WynikWydruku::Przerwano) {
        orma::showMessage(tekst(QT_TRANSLATE_NOOP("TFormWydrukZakres", "Operacja została przerwana!")));
        ZatrzymanieZadane = false;
        LiczbaPlikow = 0;
        return false;
    }
    if (wynik == WynikWydruku::Blad)
        return false;
    if (LiczbaPlikow > 1)
        orma::showMessage(
            tekst(QT_TRANSLATE_NOOP("TFormWydrukZakres",
                                    "Wydruk został podzielony na oddzielne pliki. Liczba utworzonych plików: ")) +
            QString::number(LiczbaPlikow));
    if (zPrzycisku && Pokaz)
        PokazPlik();
    OstatniPlik = cel;
    return true;
}

void WydrukZakres::Zatrzymaj()
{
    ZatrzymanieZadane = true;
    Druk.StopRequested = true;
}

void WydrukZakres::OdswiezPostep()
{
    Postep = tekst(QT_TRANSLATE_NOOP("TFormWydrukZakres", "Postęp: ")) + QString::number(Druk.NumerStrony) +
             QLatin1Char('/') + QString::number(Druk.LiczbaStron);
}

void WydrukZakres::PokazPlik()
{
    const QString plik = Plik.trimmed();
    // Several files have no single one to open, so the folder is shown. A PDF leaves the count at
    // 0 and takes the path below.
    if (LiczbaPlikow >= 2) {
        if (otworz)
            otworz(QFileInfo(plik).absolutePath());
        return;
    }
    if (!QFileInfo(plik).isFile()) {
        orma::showMessage(tekst(QT_TRANSLATE_NOOP(
            "TFormWydrukZakres", "Brak pliku lub plik nie został jeszcze utworzony!\nAby wygenerować plik, kliknij "
                                 "przycisk [Generuj wydruk].")));
        return;
    }
    if (otworz)
        otworz(plik);
}

void WydrukZakres::PokazFolder()
{
    if (otworz)
        otworz(QFileInfo(Plik.trimmed()).absolutePath());
}

bool WydrukZakres::MoznaZamknac()
{
    if (!Generowanie)
        return true;
    orma::showMessage(tekst(QT_TRANSLATE_NOOP("TFormWydrukZakres", "Trwa generowanie wydruku!")));
    return false;
}

void WydrukZakres::ZamowWydruk()
{
    if (Generowanie)
        return;
    // Emptied first, so a failed run cannot pass on the file and length of an earlier one.
    OstatniPlik.clear();
    DlugoscWydruku = 0;
    if (Typ != 0) {
        orma::showMessage(tekst(
            QT_TRANSLATE_NOOP("TFormWydrukZakres", "Funkcja jest niedostępna jeżeli wybrano format inny niż PDF!")));
        return;
    }
    if (!ploter()) {
        orma::showMessage(tekst(QT_TRANSLATE_NOOP(
            "TFormWydrukZakres",
            "Funkcja jest niedostępna, jeżeli wybrano rozmiar strony inny niż obsługiwany przez ploter!")));
        return;
    }
    if (!Generuj(false) || OstatniPlik.isEmpty())
        return;
    if (zamowienie)
        zamowienie(OstatniPlik, DlugoscWydruku);
}
