// The detailed description of a union.

#include "reports/BodyHelpers.h"
#include "reports/ReportCanvas.h"

#include "datafile/MonografieRegistry.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"

#include <cmath>

namespace {

QString naglowek(int tekst)
{
    return GetTekst(tekst) + QLatin1Char(':');
}

} // namespace

// Sections go straight into the current document, so the order of the calls here is the order on
// paper. The two name strings are built once and serve both the title and the spouses' table. A
// null union writes nothing, not even the page break.
void ReportCanvas::OpisSzczegolowyZwiazku(TRodzina* zwiazek, bool newPage)
{
    if (!zwiazek)
        return;
    const FiltrDanych& p = ProfilWyswietlania;
    ReportDocument& d = *RVR;

    // 1. Title, in preset 1 (first name first, with the maiden name).
    KV_OpisOsoby opis = OpisOsoby();
    opis.InitByType(1);
    // A spouse without a person record still gets a name, "N.N.", so the title has two sides and
    // the table two filled text cells.
    const QString maz = zwiazek->MazOsoba ? zwiazek->GetMazName(&opis) : QStringLiteral("N.N.");
    const QString zona = zwiazek->ZonaOsoba ? zwiazek->GetZonaName(&opis) : QStringLiteral("N.N.");
    if (newPage)
        d.PageBreak();
    d.AddNL(maz + GetTekst(539) + zona, 10, 7);

    // 2. Monograph.
    QString monografia;
    // The path stays empty unless the base has a monograph for this union and both settings are
    // above zero. DolaczMonografie at the end is called either way and is handed this string.
    // Baza() is tested first because the next test dereferences it.
    if (Baza() && HasMonografia(*Baza(), zwiazek->ID) && p.MonografieZwiazki > 0 && p.MonografieStatus > 0) {
        const QString plik = PlikMonografii(Baza(), zwiazek->ID);
        // The file must exist on top of that. Status 1 then takes any monograph, status 2 only one
        // not marked private; a higher status leaves the path empty.
        if (FileExistsEx(plik) &&
            (p.MonografieStatus == 1 || (p.MonografieStatus == 2 && !IsMonografiaPrywatna(*Baza(), zwiazek->ID))))
            monografia = plik;
    }

    // 3. The spouses.
    TabelaMalzonkow(zwiazek, maz, zona);

    // 4, 5. Basic data heading; a restricted union ends here.
    d.AddNL(naglowek(64), 12, 13);
    // Only text 329 in braces follows the heading, and the return drops all later sections, the
    // monograph included. The spouses' table is already in the document by now and does its own
    // hiding, person by person.
    if (zwiazek->IsDaneZastrzezone() && p.UsunDaneZastrzezone) {
        d.AddNL(QLatin1Char('{') + GetTekst(329) + QLatin1Char('}'), 7, 7);
        return;
    }

    // 6. Basic data.
    DanePodstawoweZwiazku(zwiazek);

    // 7. Witnesses.
    if (p.ZwiazkiSwiadkowie && (!zwiazek->SwMTXT.isEmpty() || !zwiazek->SwZTXT.isEmpty()))
        SwiadkowieZwiazku(*zwiazek);

    // 8. Children.
    if (p.Dzieci && zwiazek->GetDzieckoCount() > 0 && Baza())
        DzieciZwiazku(*zwiazek);

    // 9. Description.
    if (p.ZwiazkiOpis && !zwiazek->Opis.isEmpty()) {
        d.AddNL(naglowek(68), 12, 13);
        d.AddTextNL(zwiazek->Opis, 11, 12, 12);
    }

    // 10, 11. Events and multimedia.
    if (p.Zdarzenia != 0)
        SekcjaZdarzen(zwiazek->Zdarzenia);
    if (p.PokazWKolumnach)
        SekcjaMultimediowKolumny(zwiazek->Zdjecia, zwiazek->IdZdjecieDom);
    else
        SekcjaMultimediow(zwiazek->Zdjecia, zwiazek->IdZdjecieDom);

    // 12. Notes.
    if (p.ZwiazkiNotatki && !zwiazek->Notatki.isEmpty()) {
        d.AddNL(naglowek(257), 12, 13);
        d.AddTextNL(zwiazek->Notatki, 11, 12, 12);
    }

    // 13, 14. Citations and the monograph.
    if (p.OdwolaniaZrodla != 0)
        SekcjaOdwolan(zwiazek->Odwolania);
    DolaczMonografie(zwiazek->ID, monografia, true, true);
}

// 3. The spouses: their pictures about the union's, their names, references,
// birth and death; left out whole when nothing of it may be shown.
void ReportCanvas::TabelaMalzonkow(TRodzina* zwiazek, const QString& maz, const QString& zona)
{
    const FiltrDanych& p = ProfilWyswietlania;
    ReportDocument& d = *RVR;
    const int w = SzerokoscStrony();
    // Row 0 holds pictures and row 1 names and dates; the husband has column 0, the union's
    // picture column 1, the wife column 2. The table is filled apart from the document, so it can
    // still be dropped at the end.
    ReportBlock tb = body::newTable(2, 3, {w / 3, w / 3, w / 3});
    ReportTable& t = tb.asTable();
    // Pictures get 95% of a column, rounded down: a page width of 500 gives columns of 166 and
    // pictures of 157.
    int szerokosc = static_cast<int>(std::trunc(w / 3 * 0.95));
    const bool zastrzezony = p.UsunDaneZastrzezone && zwiazek->IsDaneZastrzezone();
    // A restricted union passes -1 instead of its picture's id. The result matters twice below: it
    // decides the column widths and whether the table is kept.
    const bool zdjecieZwiazku =
        WstawZdjecieObiektu(2, &t, 10, 0, 1, zastrzezony ? -1 : zwiazek->IdZdjecieDom, nullptr, szerokosc);
    t.cell(0, 1).valign = ReportCell::Top;
    body::setParaStyle(t.cell(0, 1), 10);
    // Without a union picture the middle column shrinks to a gap of 20: a width of 500 becomes
    // 240, 20 and 240, with pictures of 216. This has to come before the spouses are filled in,
    // because the lambda reads szerokosc by reference.
    if (!zdjecieZwiazku) {
        body::setWidths(t, {w / 2 - 10, 20, w / 2 - 10});
        szerokosc = static_cast<int>(std::trunc((w / 2 - 10) * 0.9));
    }
    // Fills one spouse's column. Without a person record only the name cell is written: no
    // picture, reference or dates.
    auto malzonek = [&](TDaneOsoby* o, bool jestMaz) {
        const int c = jestMaz ? 0 : 2;
        if (o) {
            // Hiding is judged for each person apart from the union, so one spouse's picture may
            // be held back with -1 while the other's is passed on. The birth and death texts
            // receive the same setting and not this flag.
            const bool ukryty = p.UsunDaneZastrzezone && IsOsobaHidden(*o);
            WstawZdjecieObiektu(jestMaz ? 3 : 4, &t, 10, 0, c, ukryty ? -1 : o->IdZdjecieDomyslne, nullptr, szerokosc);
            t.cell(0, c).valign = ReportCell::Top;
            body::setParaStyle(t.cell(0, c), 10);
        }
        ReportCell& cell = t.cell(1, c);
        body::add(cell, jestMaz ? maz : zona, 11);
        if (o) {
            DodajLinieId(true, zwiazek->GetSpouseNumber(jestMaz), &cell);
            body::addNL(cell,
                        o->GetUrodzenieText(p.DataUrZyjacych, p.DataUrZmarlych, p.PokazMiejsceUr != 0,
                                            p.UsunDaneZastrzezone, QStringLiteral("*"), QStringLiteral(" ")),
                        11, 7);
            if (o->Zmarla)
                body::addNL(cell,
                            o->GetZgonText(p.DataZgonu, p.PokazMiejsceZg != 0, p.PokazMiejscePoch != 0,
                                           p.UsunDaneZastrzezone, QStringLiteral("+"), QStringLiteral(" ")),
                            11, 7);
        }
        body::setParaStyle(cell, 7);
    };
    malzonek(zwiazek->MazOsoba, true);
    malzonek(zwiazek->ZonaOsoba, false);
    // With hiding on and no union picture, at least one spouse must exist and be visible. If the
    // husband is hidden and the wife missing, the filled table is simply discarded.
    if (zdjecieZwiazku || !p.UsunDaneZastrzezone || (zwiazek->MazOsoba && IsOsobaVisible(*zwiazek->MazOsoba)) ||
        (zwiazek->ZonaOsoba && IsOsobaVisible(*zwiazek->ZonaOsoba)))
        d.AddBlock(std::move(tb));
}

// 6. Basic data: the union's sections and, when asked, its computed values.
void ReportCanvas::DanePodstawoweZwiazku(TRodzina* zwiazek)
{
    const FiltrDanych& p = ProfilWyswietlania;
    ReportDocument& d = *RVR;
    ReportBlock tb = body::newTable(1, 2, {150, 400});
    ReportTable& t = tb.asTable();
    int rows = 0;
    auto wiersz = [&](const QString& etykieta, const QString& wartosc) {
        // The table is created with one row, which the first call fills; later calls append their
        // own.
        const int r = rows == 0 ? 0 : body::appendRow(t);
        ++rows;
        body::add(t.cell(r, 0), etykieta, 11);
        body::add(t.cell(r, 1), wartosc, 11);
        body::setParaStyle(t.cell(r, 0), 3);
        body::setParaStyle(t.cell(r, 1), 5);
    };
    const int sekcje = p.ZwiazkiDaneDodatkowe ? 7 : 5;
    // The bound is inclusive: sections 0 to 5, or 0 to 7 with the additional data. The returned
    // text serves only to tell whether a section has content; the row is made from the label and
    // value handed back through the pointers.
    for (int s = 0; s <= sekcje; ++s) {
        QString etykieta;
        QString wartosc;
        if (zwiazek
                ->GetSectionHtml(s, 1, p.DatyZwiazkow, p.ZwiazkiMiejsca != 0, p.UsunDaneZastrzezone, &etykieta,
                                 &wartosc, false)
                .isEmpty())
            continue;
        wiersz(etykieta + QLatin1Char(' '), wartosc);
    }
    if (p.ZwiazkiDaneWyliczeniowe) {
        // The computing call comes before fields 110 to 113 are read. A field that reads "?" gets
        // no row.
        zwiazek->ComputeDurationAndAges();
        for (int pole = 110; pole <= 113; ++pole) {
            const QString text = zwiazek->GetFieldText(pole, false);
            if (text == QLatin1String("?"))
                continue;
            wiersz(TRodzina::GetFieldName(pole) + QStringLiteral(": "), text);
        }
    }
    d.AddBlock(std::move(tb));
}

void ReportCanvas::SwiadkowieZwiazku(const TRodzina& zwiazek)
{
    ReportDocument& d = *RVR;
    d.AddNL(naglowek(602), 12, 13);
    ReportBlock tb = body::newTable(2, 2, {150, 400});
    ReportTable& t = tb.asTable();
    const QString swiadkowie[2] = {zwiazek.SwMTXT, zwiazek.SwZTXT};
    // Both rows are written even when one text is empty, since the caller asks for only one of
    // them to be filled. The labels are texts 5142 and 5143, in the order of the array.
    for (int r = 0; r < 2; ++r) {
        body::add(t.cell(r, 0), GetTekst(5142 + r) + QStringLiteral(": "), 11);
        body::add(t.cell(r, 1), swiadkowie[r], 11);
        body::setParaStyle(t.cell(r, 0), 3);
        body::setParaStyle(t.cell(r, 1), 5);
    }
    d.AddBlock(std::move(tb));
}

void ReportCanvas::DzieciZwiazku(const TRodzina& zwiazek)
{
    ReportDocument& d = *RVR;
    d.AddNL(naglowek(67), 12, 13);
    int k = 0;
    for (const auto& dz : zwiazek.Dzieci) {
        // Baza() is used without a test because the caller has made sure of it.
        TDaneOsoby* dziecko = Baza()->FindOsoba(dz->IdOsoby);
        if (!dziecko)
            continue;
        // Counted only after the person is found, so the printed numbers have no gaps: if the
        // second of three children is not in the base, the others are numbered 1 and 2.
        ++k;
        d.AddNL(QString::number(k) + QStringLiteral(".  ") + dziecko->GetDisplayName(OpisOsoby()) +
                    ZnacznikiDziecka(*dz) + GetRelacjaText(*dziecko, 1, QStringLiteral(" {"), QStringLiteral("}")),
                11, 11);
        DodajLinieId(true, dziecko->NumerKolejny);
    }
}
