#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "chart/DrzewoDoPdf.h"
#include "foundation/FontInfo.h"

class KVBaza;
class RaportWydruk;

// The "frames" form of the person list report: one frame per person (the
// picture on the left, the report's lines for the person on the right) in
// a fixed grid of frames per A4 page, written as PDF or as JPEG pictures of
// the pages.

struct OpcjeRamekRaportu
{
    int podzial = 1; // "30/70", "40/60", "50/50", "60/40"
    bool przytnijZdjecia = true;
    bool ramkaZdjecia = true;
    bool awatar = true;         // the sex's avatar when a picture is missing
    bool skalujCzcionke = true; // shrink the text to fit its frame
    int kolumny = 2;            // 2 … 4
    int wiersze = 5;            // 3 … 6
    int kolorKobiet = -1;       // frame fill, -1 white
    int kolorMezczyzn = -1;
    FontInfo czcionka;
};

// The page geometry of a grid of frames, in points.
struct GeometriaRamek
{
    double szerokoscStrony = 595;
    double wysokoscStrony = 842;
    int margines = 56;
    double szerokoscKomorki = 0;
    double wysokoscKomorki = 0;
    double szerokoscRamki = 0;
    double udzialZdjecia = 0; // the picture's share of the frame width
};
GeometriaRamek ObliczRamki(bool pionowo, int kolumny, int wiersze, int podzial);

struct WynikRaportuRamek
{
    WynikWydruku wynik = WynikWydruku::Blad;
    int strony = 0;
    int przepelnione = 0; // frames whose text did not fit
    QStringList pliki;    // the files written
};

// Writes the report; an empty file name is the work folder's "Raporty/",
// the title made a file name and ".pdf" or ".jpeg". A JPEG report of several
// pages writes every page, named "name (1).jpeg", … . Frames whose text does
// not fit are drawn anyway and reported once with their count (text 1640).
// The result is opened through `otworzRaport` when that is set.
WynikRaportuRamek RaportDoPdfJpeg(KVBaza& baza, const RaportWydruk& raport, const QList<RaportWydruk>& grupy,
                                  const OpcjeRamekRaportu& opcje, bool pionowo, QString plik, bool pdf,
                                  const QString& folderRoboczy);
extern std::function<void(const QString& path)> otworzRaport;
