#pragma once

#include <QString>

class KVBaza;
class TZdjecie;
class TZrodloOdwolanie;
struct KontekstSerwisu;

// The HTML of the records that link files: multimedia items and citations
// with their scans. The records give their texts, ids and paths; the links
// are made here. Every record text is escaped; only the markup built here
// stays markup.

// A multimedia item's thumbnail for report pages (pictures; a link or a line
// for other kinds).
QString HtmlMiniaturyRaportu(const TZdjecie& zdjecie, bool zLinkiem, int wysokosc);
// The picture of the anniversary page.
QString HtmlObrazuRaportu(const TZdjecie& zdjecie, int wysokosc);
// The item on the website, the HTML reports and the chart's HTML structure
// reports; copied files are named as `baza` names them on the website (by
// the item's id without a database). For a website run (serwis) it also
// writes the picture's own page (see KontekstSerwisu).
QString HtmlMultimediow(const TZdjecie& zdjecie, const KVBaza* baza, bool zLinkiem, int wysokosc, bool skopiowane,
                        const KontekstSerwisu* serwis = nullptr);

// The citation for the person and union descriptions of the website and the
// HTML reports: the head of its source in `baza`, the transcript and notes,
// and the scans as links (copied: to the website's media folder when the
// file exists) or, with plainWithoutLinks and no links wanted, as plain
// paths; a website run (serwis) names the copies.
QString HtmlOdwolania(const TZrodloOdwolanie& odwolanie, const KVBaza& baza, bool withLinks, bool plainWithoutLinks,
                      bool copied, const KontekstSerwisu* serwis = nullptr);
