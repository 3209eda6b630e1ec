#pragma once

#include <QString>

class ReportCanvas;
class TDaneOsoby;
class TRodzina;

// The bodies of the website's person and union pages (the "OSOBA" and
// "ZWIAZEK" tags of osoby/os<ID>.html and zwiazki/zw<ID>.html), drawn with
// the canvas's profile, its description blocks and what the run lends it
// (ReportCanvas::Serwis). Without a run (no Serwis.kontekst) no monograph is
// asked for and no godparent is linked.
QString OpisOsobyWWW(ReportCanvas& canvas, TDaneOsoby* osoba, bool kopiujMedia, bool linki, bool raport);
// The same body added to the end of `text` (a page's text begun before it).
void DodajOpisOsobyWWW(QString& text, ReportCanvas& canvas, TDaneOsoby* osoba, bool kopiujMedia, bool linki,
                       bool raport);
QString OpisZwiazkuWWW(ReportCanvas& canvas, TRodzina* zwiazek, bool kopiujMedia, bool linki, bool raport);
