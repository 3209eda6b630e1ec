// The anniversaries of one month (report and website fragment) and the
// anniversary calendar of the calendar tab.

#include "reports/RaportRocznice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include "datafile/RaportWydruk.h"
#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/DateNames.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "foundation/TemplateTags.h"
#include "foundation/TextHelpers.h"
#include "foundation/TextOrder.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "platform/RichTextFile.h"
#include "reports/BodyHelpers.h"
#include "reports/HtmlWriter.h"
#include "reports/ReportCanvas.h"

#include <algorithm>
#include <numeric>

namespace {

// Line break inside captions and dates. It is joined on after escaping, so it stays markup in
// HTML; RaportRocznic turns it into real line breaks for the printed report.
const QString kBr = QStringLiteral("<BR>");

// Collects the rows of one month's table, for the report or for HTML. Set `rok`, `miesiac` and
// `html` first, then call kolumny() once before adding rows, because wiersz() takes the number of
// day cells from `kody`. A group heading is a row with an empty `sub`, and the writers of the
// table recognise it by that alone.
struct Budowa
{
    int rok = 0;
    int miesiac = 1;
    bool html = false;
    // The format the unions' spouses are named in.
    const KV_OpisOsoby* opis = &OpisOsobyRaportu;
    TabelaRocznic t;
    // First letter G for Saturday, R for Sunday, W for other days; second letter B for today in
    // the report, otherwise C. The writers cut the first two characters off to get the visible
    // text, so the code must stay exactly two long.
    QStringList kody;          // the two-letter code of every day column
    QStringList kreski, znaki; // every day column's text without and with the mark, shared by the rows

    void kolumny()
    {
        // The first two columns are the caption and the date; the day columns follow, so day d
        // sits in column d + 1.
        t.kolumny = {{GetTekst(117), html ? 210 : 275}, {GetTekst(118), html ? 100 : 95}};
        const QDate pierwszy(rok, miesiac, 1);
        const QDate dzis = Clock::Today();
        // An invalid year or month makes `pierwszy` invalid, its month length 0, and the table
        // gets no day columns.
        for (int d = 1; d <= pierwszy.daysInMonth(); ++d) {
            const QDate dzien(rok, miesiac, d);
            const int dow = dzien.dayOfWeek();
            QString kod = dow == 6 ? QStringLiteral("G") : (dow == 7 ? QStringLiteral("R") : QStringLiteral("W"));
            // Today is marked only in the report, never in HTML.
            const bool dzisiaj = !html && dzien == dzis;
            kod += dzisiaj ? QLatin1Char('B') : QLatin1Char('C');
            kody << kod;
            kreski << kod + QStringLiteral("-");
            znaki << kod + (html ? QStringLiteral("<b>X</b>") : QStringLiteral("X"));
            t.kolumny.append({kod + QString::number(d), dzisiaj ? 25 : 18});
        }
    }
    // A date qualifies when it has a day or month and its month is the chosen one.
    bool pasuje(const KVData& d) const
    {
        // A date known only by its month passes too. Its day 0 then matches no column, and the row
        // shows dashes throughout.
        return !d.IsEmpty() && (d.Part1.Day != 0 || d.Part1.Month != 0) && d.Part1.Month == miesiac;
    }
    void grupa(int tekst) { t.wiersze.append({GetTekst(tekst), {}, -1, true}); }
    // Fills `sub` with the date at index 0 and the text of day d at index d. A day beyond the
    // month's columns, such as 29 February in a year with 28 days, leaves the row without a mark.
    // The shared texts in `kreski` and `znaki` spare building a string per cell.
    void wiersz(const QString& caption, const QString& data, int dzien, int id, bool osoba)
    {
        TabelaRocznic::Wiersz w{caption, {data}, id, osoba};
        w.sub.reserve(kody.size() + 1);
        for (int d = 1; d <= kody.size(); ++d)
            w.sub << (d == dzien ? znaki[d - 1] : kreski[d - 1]);
        t.wiersze.append(std::move(w));
    }
    // Escapes for HTML only. Record texts go through here before markup is joined to them, and the
    // HTML writer inserts captions and dates as they are.
    QString tekst(const QString& s) const { return html ? HtmlEscape(s) : s; }
    QString nazwaOsoby(const TDaneOsoby& p) const
    {
        return tekst(FormatNazwisko(p.Nazwisko, true) + QLatin1Char(' ') + p.ImiePierwsze);
    }
    QString nazwaZwiazku(const TRodzina& z) const
    {
        return tekst(z.GetMazName(opis)) + kBr + tekst(z.GetZonaName(opis));
    }
    // Years from the event to the table's year: 1950 in a table for 2024 gives 74 in square
    // brackets.
    QString liczba(const KVData& d) const { return QStringLiteral(" [%1]").arg(rok - d.Part1.Year); }

    // A deceased person stays in the list, with the death date on a second line. Leaving the dead
    // out, when wanted, is up to the caller.
    void urodziny(TDaneOsoby& p)
    {
        const KVData ur = p.GetDataUrodzenia();
        if (!pasuje(ur))
            return;
        QString data = tekst(ur.ToDisplayText(false, true)) + liczba(ur);
        if (p.Zmarla)
            data += kBr + tekst(UstawieniaGlobalne::PrefixDataZg + p.Datazg.ToDisplayText(true, true));
        wiersz(nazwaOsoby(p), data, ur.Part1.Day, p.Id, true);
    }
    void smierc(TDaneOsoby& p)
    {
        if (!p.Zmarla || !pasuje(p.Datazg))
            return;
        wiersz(nazwaOsoby(p), tekst(p.Datazg.ToDisplayText(false, true)) + liczba(p.Datazg), p.Datazg.Part1.Day, p.Id,
               true);
    }
    // Lists the living only. The text must be five characters, two digits of day, a separator and
    // two digits of month: 24.06 gives day 24 and month 6. Anything else is passed over silently.
    void imieniny(TDaneOsoby& p)
    {
        const QString& s = p.Dataimienin();
        if (p.Zmarla || s.size() != 5)
            return;
        bool okD = false, okM = false;
        const int dzien = s.left(2).toInt(&okD);
        const int m = s.mid(3, 2).toInt(&okM);
        if (!okD || !okM || m != miesiac)
            return;
        wiersz(nazwaOsoby(p), tekst(s), dzien, p.Id, true);
    }
    // A union is listed only while neither spouse is dead and END is 0. The row carries the
    // union's own id with `osoba` false, which sends its HTML link to the unions' pages.
    void zwiazek(TRodzina& z)
    {
        if (z.IsMazZmarly() || z.IsZonaZmarla() || z.END != 0)
            return;
        const KVData slub = z.GetDataSlubu();
        if (!pasuje(slub))
            return;
        wiersz(nazwaZwiazku(z), tekst(slub.ToDisplayText(false, true)) + liczba(slub), slub.Part1.Day, z.ID, false);
    }
};

// The RGB of a day column code in the report.
int kolorKodu(const QString& kod)
{
    // Only the first letter counts, so column captions and cell texts, which both begin with the
    // code, can be passed whole.
    if (kod.startsWith(QLatin1Char('G')))
        return 0xC6C6C6;
    if (kod.startsWith(QLatin1Char('R')))
        return 0xFA0000;
    return kNoColour;
}

} // namespace

TabelaRocznic RaportRocznicLogika::Tabela(KVBaza& baza, const OpcjeRocznic& o)
{
    // `html` stays false here: texts are not escaped and today's column gets its mark.
    Budowa b;
    b.rok = o.rok;
    b.miesiac = o.miesiac;
    b.kolumny();
    const int osoby = baza.GetOsobaCount(false);
    const int zwiazki = baza.GetZwiazekCount(false);
    // `tylkoZyjace` narrows the births alone; deaths ignore it and imieniny() drops the dead by
    // itself. Each chosen kind gets its heading even when no row follows it.
    if (o.urodziny) {
        b.grupa(199);
        for (int i = 0; i < osoby; ++i)
            if (TDaneOsoby* p = baza.GetOsobaItem(i, false); p && p->Widoczna && (!p->Zmarla || !o.tylkoZyjace))
                b.urodziny(*p);
    }
    if (o.smierci) {
        b.grupa(119);
        for (int i = 0; i < osoby; ++i)
            if (TDaneOsoby* p = baza.GetOsobaItem(i, false); p && p->Widoczna)
                b.smierc(*p);
    }
    if (o.imieniny) {
        b.grupa(120);
        for (int i = 0; i < osoby; ++i)
            if (TDaneOsoby* p = baza.GetOsobaItem(i, false); p && p->Widoczna)
                b.imieniny(*p);
    }
    if (o.zwiazki) {
        b.grupa(127);
        for (int i = 0; i < zwiazki; ++i)
            if (TRodzina* z = baza.GetZwiazekItem(i, false); z && z->Widoczny)
                b.zwiazek(*z);
    }
    return b.t;
}

// An automatic title is written back into `o`, so the caller sees the title used. The content has
// to go in between RozpocznijRaport and ZakonczRaport, and the preview comes last.
void RaportRocznicLogika::GenerujRaport(const PrzebiegRaportu& run, OpcjeRocznic& o)
{
    if (o.tytulAutomatyczny)
        o.tytul = GetTekst(144);
    const TabelaRocznic t = Tabela(run.baza, o);
    RaportWydruk opis;
    opis.SetTytul(o.tytul);
    ReportCanvas& c = run.canvas;
    c.RozpocznijRaport(&run.baza, true);
    c.TytulRaportu = o.tytul;
    RaportRocznic(c, opis, t);
    c.ZakonczRaport();
    c.PokazPodglad(false, QString(), true);
}

namespace {

// The month of the date a record of the kind is listed by (births, deaths,
// unions, name days as Budowa reads them); 0 when it has none, and then no
// month lists it.
int miesiacOsoby(TDaneOsoby& p, int rodzaj)
{
    int m = 0;
    if (rodzaj == 1) {
        m = p.GetDataUrodzenia().Part1.Month;
    } else if (rodzaj == 2) {
        m = p.Datazg.Part1.Month;
    } else if (rodzaj == 4) {
        // The month is read from the same two characters as in Budowa::imieniny, so the sorting by
        // month and the table agree.
        const QString& s = p.Dataimienin();
        bool ok = false;
        m = s.size() == 5 ? s.mid(3, 2).toInt(&ok) : 0;
        if (!ok)
            m = 0;
    }
    return m >= 1 && m <= 12 ? m : 0;
}

} // namespace

// Gathers the records of the one kind needed and leaves the sorting to the overload below, which
// also drops null entries. The result holds plain pointers into the database, so it may be used
// only while those records stay where they are.
RocznicePoMiesiacach RaportRocznicLogika::PoMiesiacach(KVBaza& baza, int rodzaj)
{
    // An unknown kind returns an empty result without reading the database.
    if (rodzaj < 1 || rodzaj > 4)
        return PoMiesiacach(rodzaj, {}, {});
    std::vector<TDaneOsoby*> osoby;
    std::vector<TRodzina*> zwiazki;
    if (rodzaj == 3) {
        zwiazki.reserve(static_cast<size_t>(baza.GetZwiazekCount(false)));
        for (int i = 0; i < baza.GetZwiazekCount(false); ++i)
            zwiazki.push_back(baza.GetZwiazekItem(i, false));
    } else {
        osoby.reserve(static_cast<size_t>(baza.GetOsobaCount(false)));
        for (int i = 0; i < baza.GetOsobaCount(false); ++i)
            osoby.push_back(baza.GetOsobaItem(i, false));
    }
    return PoMiesiacach(rodzaj, osoby, zwiazki);
}

// Index m holds month m, and index 0 stays unused. Records keep their input order within a month.
// Visibility, privacy and death are not looked at here; TabelaHtml applies those tests when it
// reads a month.
RocznicePoMiesiacach RaportRocznicLogika::PoMiesiacach(int rodzaj, const std::vector<TDaneOsoby*>& osoby,
                                                       const std::vector<TRodzina*>& zwiazki)
{
    RocznicePoMiesiacach r;
    r.rodzaj = rodzaj;
    if (rodzaj < 1 || rodzaj > 4)
        return r;
    if (rodzaj == 3) {
        for (TRodzina* z : zwiazki)
            if (z) {
                const int m = z->GetDataSlubu().Part1.Month;
                // Guards the index: a union with no known month has 0 and belongs to no list.
                if (m >= 1 && m <= 12)
                    r.zwiazki[static_cast<size_t>(m)].push_back(z);
            }
        return r;
    }
    for (TDaneOsoby* p : osoby)
        if (p)
            if (const int m = miesiacOsoby(*p, rodzaj))
                r.osoby[static_cast<size_t>(m)].push_back(p);
    return r;
}

// Builds the table of a single kind for the website: 1 births, 2 deaths, 3 unions, 4 name days.
// With `miesiace` of the same kind and a valid month it visits only that month's records,
// otherwise the whole database. Both ways run the same scope and privacy tests, and Budowa checks
// the month again.
TabelaRocznic RaportRocznicLogika::TabelaHtml(KVBaza& bazaRocznic, int rok, int miesiac, int rodzaj,
                                              bool zyjaceJakZastrzezone, const RocznicePoMiesiacach* miesiace,
                                              const KV_OpisOsoby& opis, const ZakresId* zakres)
{
    KVBaza* baza = &bazaRocznic;
    Budowa b;
    b.rok = rok;
    b.miesiac = miesiac;
    b.html = true;
    b.opis = &opis;
    b.kolumny();
    // An unknown kind leaves the columns but no rows, which GenerujHtml turns into an empty text.
    if (rodzaj < 1 || rodzaj > 4)
        return b.t;
    b.grupa(rodzaj == 1 ? 199 : rodzaj == 2 ? 119 : rodzaj == 3 ? 127 : 120);
    const auto wZakresie = [baza, zakres](int id) { return IsInZakres(baza, zakres, id); };
    if (rodzaj == 3) {
        // As with the persons: nothing of a restricted union, nor of one
        // whose spouse the privacy rules hide.
        const auto ukryty = [zyjaceJakZastrzezone, baza](int id) {
            // An id of -1 or a spouse not found counts as not hidden, so a union with one recorded
            // spouse can still be listed.
            const TDaneOsoby* o = id != -1 ? baza->FindOsoba(id) : nullptr;
            return o && !IsOsobaVisible(*o, zyjaceJakZastrzezone);
        };
        const auto wezZwiazek = [&](TRodzina* z) {
            if (z && wZakresie(z->ID) && !z->IsDaneZastrzezone() && !ukryty(z->Maz) && !ukryty(z->Zona))
                b.zwiazek(*z);
        };
        if (miesiace && miesiace->rodzaj == rodzaj && miesiac >= 1 && miesiac <= 12) {
            for (TRodzina* z : miesiace->zwiazki[static_cast<size_t>(miesiac)])
                wezZwiazek(z);
            return b.t;
        }
        const int n = baza->GetZwiazekCount(false);
        for (int i = 0; i < n; ++i)
            wezZwiazek(baza->GetZwiazekItem(i, false));
        return b.t;
    }
    // Lists prepared for another kind are ignored, since they would hold the wrong records for
    // this table.
    const bool poMiesiacach = miesiace && miesiace->rodzaj == rodzaj && miesiac >= 1 && miesiac <= 12;
    const int n = poMiesiacach ? static_cast<int>(miesiace->osoby[static_cast<size_t>(miesiac)].size())
                               : baza->GetOsobaCount(false);
    for (int i = 0; i < n; ++i) {
        TDaneOsoby* p = poMiesiacach ? miesiace->osoby[static_cast<size_t>(miesiac)][static_cast<size_t>(i)]
                                     : baza->GetOsobaItem(i, false);
        // The null test has to come first, as the other two read the record.
        if (!p || !wZakresie(p->Id) || !IsOsobaVisible(*p, zyjaceJakZastrzezone))
            continue;
        if (rodzaj == 1)
            b.urodziny(*p);
        else if (rodzaj == 2)
            b.smierc(*p);
        else
            b.imieniny(*p);
    }
    return b.t;
}

// Written to the template folder when no template exists there. Its tag names must match those
// GenerujHtml answers, because an unknown tag is replaced by nothing.
QString RaportRocznicLogika::DomyslnySzablon()
{
    return QStringLiteral(
        "<span class=\"StylRocznica\"><#ROCZNICA_MIESIAC PRZED=\"<B>\" PO=\" - \"><#ROCZNICA_ROK PRZED=\"\" "
        "PO=\"</B>\"></span>\n"
        "<table style=\"table-layout:fixed\" bgcolor=\"#808080\" cellspacing=1 cellpadding=0 border=0 "
        "width=<#SZEROKOSC>>\n"
        "  <tr  class=\"WierszNaglowek\" bgcolor=\"white\">\n"
        "     <#RaportNaglowek>   \n"
        "  </tr>\n"
        "  <#RaportWiersz>   \n"
        "</table>\n");
}

namespace {

QString kolorKomorki(const QString& kod)
{
    if (kod.startsWith(QLatin1Char('G')))
        return QStringLiteral("bgcolor=\"#DCDCDC\"");
    if (kod.startsWith(QLatin1Char('R')))
        return QStringLiteral("bgcolor=\"#FFB6C1\"");
    return QString();
}

// `s` must already be HTML, as the mark itself is markup; it is put in unescaped.
QString niebieski(const QString& kod, const QString& s)
{
    return kod.mid(1, 1) == QLatin1String("B")
               ? QStringLiteral("<font color=blue><big>") + s + QStringLiteral("</big></font>")
               : s;
}

// The rows of a month's HTML table. A cell depends only on its column and
// its text, and a day column's text is its code with a mark or a dash: each
// such cell is made once per column, not once per row.
class WierszeHtml
{
public:
    // `m_przedData` is the opening of the date cell, identical in each row of the month and
    // therefore built once.
    WierszeHtml(int rok, int miesiac)
        : m_miesiacRok(QLatin1Char('-') + QString::number(miesiac) + QLatin1Char('-') + QString::number(rok)),
          m_przedData(QStringLiteral("<td align=right ") + idKomorki(0) +
                      QStringLiteral(" class=\"tabOpis\"  valign=top>"))
    {
    }
    // The row `n` (counted from 1) up to the end of its date cell: what
    // differs from row to row.
    QString poczatek(int n, const TabelaRocznic::Wiersz& w) const
    {
        // Needs a row with a date in `sub`, so group headings must be skipped before the call.
        // Caption and date arrive escaped from Budowa and may contain line breaks as markup. The
        // link is relative: person 17 leads to ../osoby/os17.html.
        return (n % 2 ? QStringLiteral("<tr class=\"WierszNieParzysty\">")
                      : QStringLiteral("<tr class=\"WierszParzysty\">")) +
               QStringLiteral("<td align=right class=\"tabOpis\" valign=top>") + QString::number(n) +
               QStringLiteral("</td><td class=\"tabOpis\" valign=top><A HREF=\"") +
               (w.osoba ? QStringLiteral("../osoby/os") : QStringLiteral("../zwiazki/zw")) + QString::number(w.id) +
               QStringLiteral(".html\">") + w.caption + QStringLiteral("</A></td>") + m_przedData + w.sub[0] +
               QStringLiteral("</td>");
    }
    // The cell of day column `k` (1 for the first day) with its text, and
    // the same in UTF-8.
    const std::pair<QString, QByteArray>& komorkaDnia(int k, const QString& sub)
    {
        // Room is made for columns as they are first asked for; `k` is used directly as the index.
        if (m_gotowe.size() <= size_t(k))
            m_gotowe.resize(size_t(k) + 1);
        auto& kolumna = m_gotowe[size_t(k)];
        // A linear search is enough, as a day column of a Budowa table holds at most two different
        // texts, the dash and the mark.
        for (const auto& [tekst, html] : kolumna)
            if (tekst == sub)
                return html;
        const QString kod = sub.left(2);
        // Skips the two code letters and takes up to ten characters, enough for the bold mark of
        // eight.
        const QString h = QStringLiteral("<td align=middle ") + idKomorki(k) + QStringLiteral(" class=\"tabOpis\" ") +
                          kolorKomorki(kod) + QStringLiteral(" valign=top>") + niebieski(kod, sub.mid(2, 10)) +
                          QStringLiteral("</td>");
        kolumna.emplace_back(sub, std::pair<QString, QByteArray>(h, h.toUtf8()));
        // The reference holds until a call adds another text to the same column; the callers copy
        // from it at once.
        return kolumna.back().second;
    }

private:
    // Day 15 of March 2024 gets the id 15-3-2024, and the date cell uses 0 for the day. The rows
    // of a table share these ids column by column.
    QString idKomorki(int k) const
    {
        return QStringLiteral(" id=\"") + QString::number(k) + m_miesiacRok + QStringLiteral("\" ");
    }
    // Must be declared before `m_przedData`: members are initialised in this order, and the
    // initialiser of `m_przedData` reads this one through idKomorki.
    QString m_miesiacRok;
    QString m_przedData;
    // Outer index the column, then pairs of the cell text and its finished HTML, kept both as a
    // string and in UTF-8.
    std::vector<std::vector<std::pair<QString, std::pair<QString, QByteArray>>>> m_gotowe;
};

QString wierszeTabeli(const TabelaRocznic& t, int rok, int miesiac)
{
    WierszeHtml komorki(rok, miesiac);
    QString out;
    int n = 0;
    for (const TabelaRocznic::Wiersz& w : t.wiersze) {
        // Group headings are left out and don't use up a row number, so the numbers and the odd
        // and even styles run without gaps.
        if (w.sub.isEmpty())
            continue;
        ++n;
        // Where the first row begins; its length serves below as the estimate for the rest.
        const qsizetype poczatek = out.size();
        out += komorki.poczatek(n, w);
        for (int k = 1; k < w.sub.size(); ++k)
            out += komorki.komorkaDnia(k, w.sub[k]).first;
        out += QStringLiteral("</tr>\n");
        // The rows are about as long as one another: room for all of
        // them once the first is made, not a copy at every doubling.
        if (n == 1)
            out.reserve(poczatek + (out.size() - poczatek) * (t.wiersze.size() + 1));
    }
    return out;
}

// The same rows one by one in UTF-8, as the row text above would encode.
void wierszeOsobno(const TabelaRocznic& t, int rok, int miesiac, WierszeRocznic& osobno)
{
    WierszeHtml komorki(rok, miesiac);
    QByteArray bufor;
    int n = 0;
    for (const TabelaRocznic::Wiersz& w : t.wiersze) {
        if (w.sub.isEmpty())
            continue;
        ++n;
        const QString poczatek = komorki.poczatek(n, w);
        // Counts the row's length as a string rather than in bytes. The two differ as soon as a
        // name holds a letter such as ł, which is one character but two bytes in UTF-8.
        qsizetype znaki = poczatek.size();
        // Empties the buffer but keeps its memory for the next row.
        bufor.resize(0);
        bufor += poczatek.toUtf8();
        for (int k = 1; k < w.sub.size(); ++k) {
            const auto& [html, bajty] = komorki.komorkaDnia(k, w.sub[k]);
            bufor += bajty;
            znaki += html.size();
        }
        bufor += "</tr>\n";
        // The closing tag and the line feed are six characters, all ASCII, so bytes and characters
        // agree here.
        znaki += 6;
        // A copy of its own size: a large family's year of rows is held
        // until its page is written.
        osobno.wiersze.emplace_back(QByteArray(bufor.constData(), bufor.size()), znaki);
    }
}

// The rows by their captions (trimmed) in the lists' order, each caption
// trimmed once: most of a large month's comparisons are decided by the
// captions' first-level ranks, not by a collation each.
void sortujWiersze(QList<TabelaRocznic::Wiersz>& wiersze)
{
    const TextPrimaryRanks& rangi = TextPrimaryRanks::ForLists();
    // `klucze` and `wRangach` run parallel to the rows by their original index; only the index
    // list below is sorted, and the rows themselves move once at the end.
    std::vector<QString> klucze;
    std::vector<char> wRangach;
    klucze.reserve(size_t(wiersze.size()));
    wRangach.reserve(size_t(wiersze.size()));
    for (const TabelaRocznic::Wiersz& w : std::as_const(wiersze)) {
        klucze.push_back(w.caption.trimmed());
        wRangach.push_back(rangi.AllRanked(klucze.back()));
    }
    std::vector<size_t> porzadek(klucze.size());
    std::iota(porzadek.begin(), porzadek.end(), size_t(0));
    // Stable, so rows with equal captions keep the order in which the table was built.
    std::stable_sort(porzadek.begin(), porzadek.end(), [&](size_t a, size_t b) {
        return CompareTextByRanks(klucze[a], wRangach[a], klucze[b], wRangach[b], rangi) < 0;
    });
    QList<TabelaRocznic::Wiersz> posortowane;
    posortowane.reserve(wiersze.size());
    // Each index occurs exactly once in `porzadek`, so no row is read after it has been moved
    // away.
    for (size_t i : porzadek)
        posortowane.append(std::move(wiersze[qsizetype(i)]));
    wiersze = std::move(posortowane);
}

} // namespace

// Stands in the page text at the place of the rows when GenerujHtml hands the rows over
// separately.
const QString& WierszeRocznic::Znak()
{
    // A control sign no template or record text brings in.
    static const QString znak = QStringLiteral("\x01WIERSZE_ROCZNIC\x01");
    return znak;
}

// Builds one month's fragment from the table and the template r_rocznice.htm, creating that file
// from the default when it is missing. Returns an empty text when there is nothing to list, and
// also, after an error message, when the template can't be written or read. With `osobno` set the
// rows go there in UTF-8 and the text holds only the sign from Znak().
QString RaportRocznicLogika::GenerujHtml(KVBaza& baza, int rok, int miesiac, int rodzaj, const QString& folderSzablonow,
                                         const QString& tytul, bool zyjaceJakZastrzezone,
                                         const RocznicePoMiesiacach* miesiace, const KV_OpisOsoby& opis,
                                         const ZakresId* zakres, WierszeRocznic* osobno)
{
    TabelaRocznic t = TabelaHtml(baza, rok, miesiac, rodzaj, zyjaceJakZastrzezone, miesiace, opis, zakres);
    // The group heading is always the first row, so a single row means no anniversaries. This
    // comes before the template is touched: an empty month creates no file.
    if (t.wiersze.size() <= 1)
        return QString();
    // The group heading is sorted along with the rest and may land anywhere; the row writers skip
    // it by its empty `sub`.
    sortujWiersze(t.wiersze);

    QString folder = folderSzablonow;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString plik = folder + QStringLiteral("r_rocznice.htm");
    // An existing template is never overwritten, so changes made to it by hand survive.
    if (!QFileInfo::exists(plik)) {
        QDir().mkpath(folder);
        // This inner file object is closed when the block ends, which puts its contents on disk
        // before the file is opened again for reading.
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly) || f.write(DomyslnySzablon().toUtf8()) < 0) {
            orma::showError(QCoreApplication::translate("RaportRocznice", "Nie można zapisać pliku: %1")
                                .arg(QDir::toNativeSeparators(plik)));
            return QString();
        }
    }
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        orma::showError(QCoreApplication::translate("RaportRocznice", "Nie można odczytać pliku: %1")
                            .arg(QDir::toNativeSeparators(plik)));
        return QString();
    }
    const QString szablon = QString::fromUtf8(f.readAll());

    // Called for the tags found in the template with their name and parameters; a parameter not
    // given reads as an empty text.
    return ReplaceTemplateTags(szablon, [&](const QString& name, const QMap<QString, QString>& params) -> QString {
        if (name == QLatin1String("RaportNazwa"))
            return HtmlEscape(tytul);
        if (name == QLatin1String("ROCZNICA_MIESIAC"))
            return params.value(QStringLiteral("PRZED")) + MonthName(miesiac) + params.value(QStringLiteral("PO"));
        if (name == QLatin1String("ROCZNICA_ROK"))
            return params.value(QStringLiteral("PRZED")) + QString::number(rok) + params.value(QStringLiteral("PO"));
        if (name == QLatin1String("RaportData"))
            return QLocale().toString(Clock::Now(), params.value(QStringLiteral("FORMAT")));
        if (name == QLatin1String("SZEROKOSC")) {
            // Starts with 20 for the row number column, which has no entry in `kolumny`. A month
            // of 31 days gives 20 + 210 + 100 + 31 * 18 = 888.
            int s = 20;
            for (const auto& k : t.kolumny)
                s += k.second;
            return QString::number(s);
        }
        if (name == QLatin1String("RaportNaglowek")) {
            QString h = QStringLiteral("<td align=center class=\"tabOpis\" width=20>") + GetTekst(206) +
                        QStringLiteral("</td>");
            for (int c = 0; c < t.kolumny.size(); ++c) {
                // For a day column this is the code and the number, such as WC15: the code picks
                // the colour and the characters from the third on are shown.
                const QString& cap = t.kolumny[c].first;
                const QString szer = QStringLiteral("width=\"%1\"").arg(t.kolumny[c].second);
                if (c < 2)
                    h += QStringLiteral("<td align=center  class=\"tabOpis\" ") + szer + QLatin1Char('>') +
                         HtmlEscape(cap) + QStringLiteral("</td>");
                else
                    h += QStringLiteral("<td align=center  class=\"tabOpis\" ") + kolorKomorki(cap) + QLatin1Char(' ') +
                         szer + QLatin1Char('>') + niebieski(cap, cap.mid(2, 2)) + QStringLiteral("</td>");
            }
            return h;
        }
        if (name == QLatin1String("RaportWiersz")) {
            // Sorted rows go either straight into the page or into `osobno`, in both cases with
            // the same text.
            if (!osobno)
                return wierszeTabeli(t, rok, miesiac);
            wierszeOsobno(t, rok, miesiac, *osobno);
            return WierszeRocznic::Znak();
        }
        return QString();
    });
}

// Writes the table into the canvas's document without starting or finishing the report;
// GenerujRaport does that around it. Row 0 takes the column captions, and each table row is then
// appended as either a merged group heading or a full row.
void RaportRocznic(ReportCanvas& canvas, const RaportWydruk& opis, const TabelaRocznic& tabela)
{
    ReportDocument& d = *canvas.RVR;
    d.AddNL(opis.Tytul, 10, 7);
    d.AddNL(QString(), 2, 2);
    const int kolumny = static_cast<int>(tabela.kolumny.size());
    ReportBlock tb = body::newTable(1, kolumny, {});
    ReportTable& t = tb.asTable();
    ReportCanvas::UstawStylTabeli(t);
    t.cellPadding = 0;
    // Matches kBr in either letter case, for the names and dates split into lines below.
    static const QRegularExpression br(QStringLiteral("<br>"), QRegularExpression::CaseInsensitiveOption);
    for (int c = 0; c < kolumny; ++c) {
        ReportCell& cell = t.cell(0, c);
        const QString& cap = tabela.kolumny[c].first;
        if (c < 2) {
            cell.bestWidth = tabela.kolumny[c].second;
            body::add(cell, cap, 15);
        } else {
            cell.bestWidth = 18;
            body::add(cell, cap.mid(2, 2), 15);
            cell.background = kolorKodu(cap);
        }
        body::setParaStyle(cell, 1);
    }
    t.headingRows = 1;
    for (const TabelaRocznic::Wiersz& w : tabela.wiersze) {
        const int r = body::appendRow(t);
        // A group heading fills one cell across the full width and has no day texts, so the rest
        // of the loop must not run for it.
        if (w.sub.isEmpty()) {
            ReportCell& cell = t.cell(r, 0);
            body::add(cell, w.caption, 13);
            body::setParaStyle(cell, 15);
            t.merge(r, 0, 1, kolumny);
            continue;
        }
        const QString teksty[2] = {w.caption, w.sub.value(0)};
        for (int c = 0; c < 2; ++c) {
            ReportCell& cell = t.cell(r, c);
            body::addLines(cell, QString(teksty[c]).replace(br, QStringLiteral("\n")), 14, 15);
            body::setParaStyle(cell, 15);
        }
        // Day k goes to column k + 1, after caption and date: day 5 lands in column 6. The second
        // condition keeps a row with too many texts inside the table.
        for (int k = 1; k < w.sub.size() && k + 1 < kolumny; ++k) {
            ReportCell& cell = t.cell(r, k + 1);
            const QString znak = w.sub[k].mid(2, 10);
            // Dashes and marks get different text styles, while the weekend background applies to
            // both.
            body::add(cell, znak, znak == QLatin1String("-") ? 14 : 15);
            cell.background = kolorKodu(w.sub[k]);
            body::setParaStyle(cell, 1);
        }
    }
    // Hands the finished table over; `t` refers into `tb` and must not be used after this.
    d.AddBlock(std::move(tb));
}

// Builds the calendar as a table with one row per day and one column per planner position, saves
// it as a rich text file and gives its path to the canvas. The table is first filled in full, and
// only then are unwanted days and columns cut out, so the planner's day and position numbers can
// serve as indexes throughout the filling.
void KalendarzRocznic(KVBaza& baza, ReportCanvas& canvas, const QString& title, const PlanerRocznic& planner,
                      bool landscape, bool showPast, int dayCount, bool withColumn1, bool withColumn2, bool withColumn3,
                      bool withColumn4)
{
    canvas.RozpocznijRaport(&baza, landscape);
    canvas.TytulRaportu = title;
    ReportDocument& d = *canvas.RVR;
    d.AddNL(QStringLiteral(" "), 6, 1);
    d.AddNL(title, 6, 1);
    // A given day count gets five extra days, which are the ones removed again below when
    // `showPast` is off: 30 gives 35 day rows and 30 remain. With -1 the planner's own range is
    // used, both ends included.
    const int dni = dayCount != -1 ? dayCount + 5 : static_cast<int>(planner.first.daysTo(planner.last)) + 1;
    const int poz = planner.positions;
    // Row 0 is for captions and column 0 for the dates. A range that ends before it starts leaves
    // just the caption row.
    ReportBlock tb = body::newTable(std::max(dni, 0) + 1, poz + 1, {});
    tb.paraStyle = 18;
    ReportTable& t = tb.asTable();
    ReportCanvas::UstawStylTabeli(t);
    for (int c = 1; c <= poz; ++c) {
        ReportCell& cell = t.cell(0, c);
        body::add(cell, planner.captions.value(c), 6);
        body::setParaStyle(cell, 1);
    }
    t.cell(0, 0).bestWidth = 110;
    t.headingRows = 1;
    const QDate dzis = Clock::Today();
    QDate data = planner.first;
    for (int r = 1; r <= dni; ++r, data = data.addDays(1)) {
        ReportCell& cell = t.cell(r, 0);
        // The interface language's names, whatever the system's locale.
        body::add(cell, DayName(data.dayOfWeek()), 0);
        body::addNL(cell, FormatDateWith(data, QStringLiteral("d mmmm yyyy")), 0, 1);
        body::setParaStyle(cell, 1);
        const int dow = data.dayOfWeek();
        // Saturdays grey, Sundays reddish, other days nearly white. Today's colour replaces these,
        // but only when past days are shown.
        int kolor = dow == 6 ? 0xD6D6D6 : (dow == 7 ? 0xFFAEAE : 0xFEFEFE);
        if (showPast && data == dzis)
            kolor = planner.currentDayColour;
        for (ReportCell& c : t.rows[r].cells)
            c.background = kolor;
    }
    // The unions' spouses as the canvas's database and format name them.
    const KV_OpisOsoby& opis = canvas.OpisOsoby();
    for (const PlanerRocznic::Element& e : planner.items) {
        // `begin` counts days from 0 at the planner's first day, and row 0 holds the captions,
        // hence the 1. Items outside the days or columns of the table are passed over.
        const int r = e.begin + 1;
        if (r < 1 || r > dni || e.position < 0 || e.position >= poz)
            continue;
        QString tekst = e.caption;
        // The names are read afresh from the database, one spouse per line; if the union isn't
        // found, the planner's caption stays.
        if (e.isUnion)
            if (TRodzina* z = baza.FindZwiazek(e.tag))
                tekst = z->GetMazName(&opis) + QLatin1Char('\n') + z->GetZonaName(&opis);
        // Puts a part in parentheses on its own line: a name followed by (74) becomes two lines in
        // the cell.
        tekst.replace(QLatin1Char('('), QStringLiteral("\n("));
        tekst.remove(QStringLiteral("</a>"));
        tekst.remove(QStringLiteral("<a href=\"\">"));
        ReportCell& cell = t.cell(r, e.position + 1);
        const QStringList linie = body::lines(tekst);
        for (int i = 0; i < linie.size(); ++i) {
            // Only an item with `conflict` 0 begins on the cell's current line. Others start a new
            // line, so that they don't run on from text already in the cell.
            if (i == 0 && e.conflict == 0)
                body::add(cell, linie[i], 0);
            else
                body::addNL(cell, linie[i], 0, 2);
        }
        for (const QString& l : e.lines)
            body::addNL(cell, l, 7, 2);
        body::setParaStyle(cell, 5);
    }
    // Drops the first five day rows and keeps the caption row. The limit by the row count covers
    // tables shorter than that.
    if (!showPast)
        t.rows.erase(t.rows.begin() + 1, t.rows.begin() + std::min<int>(6, static_cast<int>(t.rows.size())));
    const bool kolumny[4] = {withColumn1, withColumn2, withColumn3, withColumn4};
    // From right to left, because erasing a cell shifts those after it: removing column 2 first
    // would turn column 3 into 2. The date column is never removed.
    for (int c = 4; c >= 1; --c)
        if (!kolumny[c - 1] && c <= poz)
            for (ReportRow& row : t.rows)
                if (c < static_cast<int>(row.cells.size()))
                    row.cells.erase(row.cells.begin() + c);
    d.AddBlock(std::move(tb));
    canvas.ZakonczRaport();
    const QString plik = ReportCanvas::tempFolder() + QStringLiteral("rocznice.rvf");
    QString error;
    // The canvas learns the path only after a successful write; on failure `PlikRaportu` keeps its
    // former value and the message adds the reason if there is one.
    if (!WriteRichTextFile(plik, WriteReportHtml(d, QString()), &error))
        orma::showError(QCoreApplication::translate("RaportRocznice", "Nie można zapisać pliku: %1")
                            .arg(QDir::toNativeSeparators(plik)) +
                        (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
    else
        canvas.PlikRaportu = plik;
}
