/*
 * Lays persons out as equal frames on A4 pages held as drawing scenes, then writes those pages as
 * one PDF or as JPEG pictures. RaportDoPdfJpeg takes the cell and frame sizes from ObliczRamki and
 * walks the groups once, filling cells left to right and top to bottom. Footers wait until the
 * last frame is placed, because they show the page total. Both formats pass through a PDF, a
 * temporary one for JPEG. The result starts as a failure and turns into a success only after the
 * files are written.
 */
#include "reports/RaportRamki.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/SceneOutputs.h"
#include "chart/TrybWyjscia.h"
#include "datafile/PersonTextServices.h"
#include "datafile/RaportWydruk.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/RecordHelpers.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TZdjecie.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>

// Empty until the application sets it. RaportDoPdfJpeg tests it first, since calling an empty
// std::function throws.
std::function<void(const QString& path)> otworzRaport;

namespace {

// Points per millimetre (72 / 25.4); page sizes and positions are in points.
constexpr double Mm = 2.8346456692913384;
// Vertical spacing in points: two of them separate consecutive rows, and ObliczRamki also reserves
// two per page beyond the rows' own.
constexpr double Odstep = 3.0;

// Cuts towards zero, so a row step of 144.8 becomes 144 and the rows can't creep past the height
// computed for them.
int toInt(double v)
{
    return static_cast<int>(v);
}

// Plec 0 takes the women's colour and 1 the men's; another value, or a colour left at -1, gives
// white.
int wypelnienie(const OpcjeRamekRaportu& o, const TDaneOsoby& osoba)
{
    const int kolor = osoba.Plec == 0 ? o.kolorKobiet : osoba.Plec == 1 ? o.kolorMezczyzn : -1;
    return kolor == -1 ? 0xFFFFFF : kolor;
}

// Falls back to the avatar, or to an empty path when avatars are off, if no default picture is
// set, its record is gone or its file doesn't exist. `prawdziwe` tells the caller which case it
// got, because only a real photo is cropped.
QString zdjecieOsoby(KVBaza& baza, const TDaneOsoby& osoba, bool awatar, bool& prawdziwe)
{
    prawdziwe = false;
    if (osoba.IdZdjecieDomyslne != -1) {
        if (const TZdjecie* z = baza.FindZdjecie(osoba.IdZdjecieDomyslne)) {
            const QString p = z->GetFilePath(false);
            if (QFileInfo(p).isFile()) {
                prawdziwe = true;
                return p;
            }
        }
    }
    return awatar ? GetAvatarPath(osoba.Plec) : QString();
}

} // namespace

// For the default 2 by 5 portrait grid: the cell is (595 - 112) / 2 = 241.5 wide and (842 - 112 -
// 36) / 5 = 138.8 high, the frame 235.5 wide, and `podzial` 1 gives the picture 0.4 of that, 94.2.
// Grid counts and `podzial` outside their ranges are clamped.
GeometriaRamek ObliczRamki(bool pionowo, int kolumny, int wiersze, int podzial)
{
    GeometriaRamek g;
    if (!pionowo)
        std::swap(g.szerokoscStrony, g.wysokoscStrony);
    g.margines = toInt(20 * Mm);
    kolumny = std::clamp(kolumny, 1, 10);
    wiersze = std::clamp(wiersze, 1, 10);
    g.szerokoscKomorki = (g.szerokoscStrony - 2 * g.margines) / kolumny;
    g.wysokoscKomorki = (g.wysokoscStrony - 2 * g.margines - (2 * wiersze + 2) * Odstep) / wiersze;
    g.szerokoscRamki = g.szerokoscKomorki - 6;
    static constexpr double Udzialy[] = {0.3, 0.4, 0.5, 0.6};
    g.udzialZdjecia = Udzialy[std::clamp(podzial, 0, 3)] * g.szerokoscRamki;
    return g;
}

WynikRaportuRamek RaportDoPdfJpeg(KVBaza& baza, const RaportWydruk& raport, const QList<RaportWydruk>& grupy,
                                  const OpcjeRamekRaportu& o, bool pionowo, QString plik, bool pdf,
                                  const QString& folderRoboczy)
{
    WynikRaportuRamek wynik;
    if (plik.isEmpty())
        plik = IncludeTrailingSlash(folderRoboczy) + QStringLiteral("Raporty/") + TextToFileName(raport.Tytul) +
               (pdf ? QStringLiteral(".pdf") : QStringLiteral(".jpeg"));
    const GeometriaRamek g = ObliczRamki(pionowo, o.kolumny, o.wiersze, o.podzial);
    // The same clamp as in ObliczRamki; the two must agree, or the frames would not match the
    // computed cell size.
    const int kolumny = std::clamp(o.kolumny, 1, 10);
    const int wiersze = std::clamp(o.wiersze, 1, 10);
    const int m = g.margines;
    const QString czcionka = o.czcionka.Name.isEmpty() ? QStringLiteral("Tahoma") : o.czcionka.Name;
    const double rozmiar = o.czcionka.Size > 0 ? o.czcionka.Size : 10;
    const int styl = o.czcionka.GetStyle();

    ChartOutput out;
    out.SetPdfMode();
    out.SkalaPDF = 1.0;
    out.LicznikRamek = 0;
    // There is a page from the start, so a report without persons still yields one.
    QList<ChartScene> strony{ChartScene()};

    const bool tytul = raport.DrukujTytul && !raport.Tytul.isEmpty();
    if (tytul)
        RysujTekst(strony.last(), m, m, 1.0, 1, 1, 0, 0, 20, raport.Tytul, QStringLiteral("Tahoma"), true,
                   toInt(g.szerokoscStrony - 2 * m), toInt(g.wysokoscKomorki));
    // A title takes the place of the first row: 56 + 12 + 138.8 gives 206, exactly where the
    // second row starts without a title (62 + 144). That page therefore holds one row fewer.
    int y = tytul ? toInt(m + 4 * Odstep + g.wysokoscKomorki) : toInt(m + 2 * Odstep);
    int wierszeStrony = tytul ? wiersze - 1 : wiersze;
    int wiersz = 0;
    int kolumna = 0;
    // A scratch scene for measuring text; it is never among the pages written.
    ChartScene pomiar;
    for (const RaportWydruk& grupa : grupy) {
        for (int i = 0; i < grupa.GetKolumnaCount(); ++i) {
            TDaneOsoby* osoba = baza.FindOsoba(grupa.GetKolumnaItem(i).Id);
            // A person no longer in the database is skipped without leaving an empty cell.
            if (!osoba)
                continue;
            // Wrapping is done before placing a person, not after, so a row or page that is
            // exactly full doesn't open an empty one behind it.
            if (kolumna == kolumny) {
                kolumna = 0;
                y += toInt(2 * Odstep + g.wysokoscKomorki);
                ++wiersz;
            }
            if (wiersz >= wierszeStrony) {
                strony.append(strony.first().sharingPictures());
                y = toInt(m + 2 * Odstep);
                wiersz = 0;
                wierszeStrony = wiersze;
            }
            // Taken anew for each person, as appending a page may move the scenes in memory.
            ChartScene& s = strony.last();
            const double x = m + kolumna * g.szerokoscKomorki + 3;
            const int lewa = toInt(x);
            const int prawa = toInt(x + g.szerokoscRamki);
            const int dol = toInt(y + g.wysokoscKomorki);
            RysujRamke(s, lewa, y, prawa, dol, 1, 0x808080, wypelnienie(o, *osoba), 0, nullptr, false, 0, -1, 1, true);
            bool prawdziwe = false;
            QString zdjecie = zdjecieOsoby(baza, *osoba, o.awatar, prawdziwe);
            const int zl = lewa + 4;
            const int zt = y + 4;
            const int zr = toInt(x + g.udzialZdjecia - 8);
            const int zb = dol - 8;
            if (prawdziwe && o.przytnijZdjecia && zr > zl && zb > zt) {
                // Every photo fills its box: the centre part of the box's
                // proportions, made once per file in memory and shared by
                // the pages (a person listed twice, one file for several).
                const double skala = GetSkalaZdjec();
                const double proporcja = double(zr - zl) / (zb - zt);
                const int w = toInt((zr - zl) * skala);
                const int h = toInt((zb - zt) * skala);
                // The key starts with a null character so that it can't equal a file path. It
                // carries the proportion and pixel size, because the same photo cropped for
                // another box is another picture. The path is joined after the arg calls, so a
                // percent sign in it is not taken for a placeholder.
                const QString kadr = QChar(0) + QStringLiteral("kadr %1 %2 %3 ").arg(proporcja).arg(w).arg(h) + zdjecie;
                // When no crop can be made, `zdjecie` keeps the file path and the file itself is
                // drawn.
                if (s.picture(kadr, [&] { return KadrZdjecia(proporcja, zdjecie, w, h); }))
                    zdjecie = kadr;
            }
            if (!zdjecie.isEmpty())
                RysujObraz(s, zdjecie, zl, zt, zr, zb, 1.0, 1, 1, o.przytnijZdjecia ? 1 : 0, o.ramkaZdjecia, 0x808080,
                           0xFFFFFF, false, true);
            // The text, shrunk by half points while it is too tall (not below 7).
            const QString tekst = GetRaportItemsText(*osoba, raport);
            const int tx = toInt(x + g.udzialZdjecia + 2.0);
            const int tw = std::max(1, prawa - tx - 2);
            const int th = toInt(g.wysokoscKomorki - 4);
            double r = rozmiar;
            const auto wysokosc = [&](double size) {
                return RysujTekst(pomiar, tx, y + 4, 1.0, 0, 0, styl, o.czcionka.Color, size, tekst, czcionka, true, tw,
                                  th, false, false);
            };
            double h = wysokosc(r);
            // With size 10 and a 138.8 point cell, the text goes 10, 9.5, 9 and so on until it is
            // at most 130.8 high or reaches 7. A starting size below 7.5 is never reduced.
            while (o.skalujCzcionke && h > g.wysokoscKomorki - 8 && r - 0.5 >= 7) {
                r -= 0.5;
                h = wysokosc(r);
            }
            if (h > g.wysokoscKomorki - 8)
                ++wynik.przepelnione;
            RysujTekst(s, tx, y + 4, 1.0, 0, 0, styl, o.czcionka.Color, r, tekst, czcionka, true, tw, th);
            ++kolumna;
        }
    }
    // From here on the page list must not grow: the footers print this total and the output below
    // holds pointers to the scenes.
    const int n = static_cast<int>(strony.size());
    const QString stopka = GetStopkaRaportu();
    if (!stopka.isEmpty()) {
        const bool pl = gTeksty ? gTeksty->KodJezyka != QLatin1String("EN") : true;
        for (int p = 0; p < n; ++p) {
            ChartScene& s = strony[p];
            const int fy = toInt(g.wysokoscStrony - m + 2 * Mm);
            const int fw = toInt(g.szerokoscStrony - 2 * m);
            RysujTekst(s, m, fy, 1.0, 0, 0, 0, 0, 8, stopka, QStringLiteral("Tahoma"), true, fw, 20);
            const QString numer = pl ? QStringLiteral("-- Strona %1 z %2 --").arg(p + 1).arg(n)
                                     : QStringLiteral("-- Page %1 of %2 --").arg(p + 1).arg(n);
            RysujTekst(s, m, fy, 1.0, 2, 0, 0, 0, 8, numer, QStringLiteral("Tahoma"), true, fw, 20);
            RysujLinie(s, nullptr, m, g.wysokoscStrony - m, g.szerokoscStrony - m, g.wysokoscStrony - m, 0, 1, 11,
                       false, false, false);
        }
    }
    wynik.strony = n;

    QList<const ChartScene*> wskazniki;
    for (const ChartScene& s : strony)
        wskazniki.append(&s);
    const QSizeF strona(g.szerokoscStrony, g.wysokoscStrony);
    if (pdf) {
        if (!SaveScenePagesPdf(wskazniki, strona, 1.0, plik, &out))
            return wynik;
        wynik.pliki = {plik};
    } else {
        // Every page as its own picture (the conversion names them).
        QTemporaryDir tymczasowy;
        // The temporary folder and its PDF vanish at the end of this block, after the conversion
        // has read them.
        const QString posredni = tymczasowy.filePath(QStringLiteral("raport.pdf"));
        if (!tymczasowy.isValid() || !SaveScenePagesPdf(wskazniki, strona, 1.0, posredni, &out))
            return wynik;
        int liczba = 0;
        if (StronyPdfDoPlikow(posredni, plik, 1, 96, liczba) != WynikWydruku::Zapisano)
            return wynik;
        for (int p = 1; p <= liczba; ++p)
            wynik.pliki << NazwaPlikuStrony(plik, p, liczba);
    }
    wynik.wynik = WynikWydruku::Zapisano;
    if (wynik.przepelnione > 0)
        orma::showMessage(GetTekstFormat1(1640, QString::number(wynik.przepelnione)));
    // With several page pictures the folder is opened instead of a single file.
    if (otworzRaport)
        otworzRaport(wynik.pliki.size() > 1 ? QFileInfo(plik).absolutePath() : plik);
    return wynik;
}
