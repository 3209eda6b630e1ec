#pragma once

#include <QString>

class KVBaza;
class TDaneOsoby;
class TRodzina;

// The HTML description pages of one person or one union, for the main
// window's preview pane, and the HTML file writer of the tree window. A
// non-visual object: a page template, the record whose page is produced and
// the writer.
class TFormRaportGenearator
{
public:
    // Loads "szablon_raport.htm" of the program folder's "RaportySzablony"
    // (folder and file names matched in any letter case); an unreadable
    // template leaves it empty.
    TFormRaportGenearator();
    static TFormRaportGenearator& instance();

    // The template with every tag replaced (PageProducerOsobaZwiazekHTMLTag).
    QString Content() const;
    // "ZAWARTOSC_POLE": the description block of the current union (union
    // mode) or person; any other tag: "".
    QString PageProducerOsobaZwiazekHTMLTag(const QString& tag) const;

    // Writes the text as UTF-8 with a byte-order mark and CR LF line ends,
    // through a temporary file and a rename; false (the old file kept) when
    // the file cannot be written.
    static bool ZapiszHtml(const QString& text, const QString& path);

    static QString SciezkaSzablonu();

    QString Szablon;
    // The database of the record whose page is produced (none: the page's
    // block is empty).
    KVBaza* Baza = nullptr;
    TDaneOsoby* AktualnaOsoba = nullptr;
    TRodzina* AktualnyZwiazek = nullptr;
    bool TrybZwiazku = false;
};

// The description blocks of the page engine: the person or union block
// under the report canvas's display profile, as HTML ("" for an id that
// names nothing). The database is the one the block reads.
QString OpisOsobyRaport(KVBaza& baza, int idOsoby);
QString OpisZwiazkuRaport(KVBaza& baza, int idZwiazku);
// The whole pages: the template with the block in place of its tag.
QString StronaOpisuOsoby(KVBaza& baza, int idOsoby);
QString StronaOpisuZwiazku(KVBaza& baza, int idZwiazku);
