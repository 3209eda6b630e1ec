// The tabular bodies: the person list, the summary and the union list.

#include "reports/BodyHelpers.h"
#include "reports/ColorRef.h"
#include "reports/ReportCanvas.h"

#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "model/KVBaza.h"

#include <QRegularExpression>

namespace {

// The band colour of a report description (red in the lowest byte) as the
// document's 0xRRGGBB.
int kolor(int colorRef)
{
    // -1 stands for "no band"; the report bodies test the result against kNoColour before they
    // colour a row.
    if (colorRef == -1)
        return kNoColour;
    // rgb() carries the alpha in its top byte, so the mask keeps just the 24 colour bits:
    // 0x00C8E6FF (red FF, green E6, blue C8) comes out as 0xFFE6C8.
    return static_cast<int>(ColorFromColorRef(colorRef).rgb() & 0xFFFFFF);
}

// "<BR>" in any letter case as a line break.
QString zBr(const QString& text)
{
    static const QRegularExpression br(QStringLiteral("<br>"), QRegularExpression::CaseInsensitiveOption);
    return QString(text).replace(br, QStringLiteral("\n"));
}

void linie(ReportCell& cell, const QString& text, int textStyle, int paraStyle)
{
    body::addLines(cell, text, textStyle, paraStyle);
    body::setParaStyle(cell, paraStyle);
}

} // namespace

// Makes one table per group, so row numbers and bands start afresh in each. A group without ids
// still gets its table, with the caption row alone.
void ReportCanvas::RaportListaOsob(const RaportWydruk& opis, const QList<GrupaOsobRaportu>& grupy, bool naglowkiGrup)
{
    ReportDocument& d = *RVR;
    const KVBaza* baza = Baza();
    if (opis.DrukujTytul) {
        d.AddNL(opis.Tytul, 10, 7);
        d.AddNL(QString(), 2, 2);
    }
    const int pasek = kolor(opis.KolorWiersza);
    const int kolumny = opis.GetKolumnaCount();
    for (const GrupaOsobRaportu& grupa : grupy) {
        if (naglowkiGrup)
            d.AddNL(grupa.caption, 10, 7);
        // Row 0 holds the captions, so row r shows ids[r - 1].
        ReportBlock tb = body::newTable(static_cast<int>(grupa.ids.size()) + 1, kolumny, {});
        ReportTable& t = tb.asTable();
        UstawStylTabeli(t);
        for (int k = 0; k < kolumny; ++k) {
            const RaportItem item = opis.GetKolumnaItem(k);
            ReportCell& cell = t.cell(0, k);
            body::add(cell, item.Caption, 13);
            cell.bestWidth = item.Width;
            body::setParaStyle(cell, 10);
        }
        for (int r = 1; r <= grupa.ids.size(); ++r) {
            // Without a database the person is null, yet the row is still made and its fields go
            // through GetFieldText.
            TDaneOsoby* o = baza ? baza->FindOsoba(grupa.ids[r - 1]) : nullptr;
            for (int k = 0; k < kolumny; ++k) {
                const int pole = opis.GetKolumnaItem(k).Id;
                ReportCell& cell = t.cell(r, k);
                if (pasek != kNoColour && r % 2 == 0)
                    cell.background = pasek;
                // Field -1 is the running number within the group, not a person's field, so it
                // skips the text lookup and the alignment below.
                if (pole == -1) {
                    body::addNL(cell, QString::number(r), 11, 3);
                    continue;
                }
                const QString text = TDaneOsoby::GetFieldText(o, pole, false, false, baza).trimmed();
                const QStringList parts = body::lines(text);
                for (int i = 0; i < parts.size(); ++i)
                    body::addNL(cell, parts[i], 11, i == 0 ? 0 : 5);
                // Alignments other than 2 and 3 leave the styles set in the loop above: 0 for the
                // first line, 5 for the following ones.
                const int align = TDaneOsoby::GetFieldAlignment(pole);
                if (align == 2)
                    body::setParaStyle(cell, 1);
                else if (align == 3)
                    body::setParaStyle(cell, 3);
            }
        }
        t.headingRows = 1;
        // The block is moved away here, and t refers into it, so headingRows and the cells must be
        // set before this.
        d.AddBlock(std::move(tb));
    }
}

// The captions follow the description's columns, but the data rows fill exactly three cells
// (number, text, count), so the description needs at least three columns.
void ReportCanvas::RaportZestawienie(const RaportWydruk& opis, const QList<WierszZestawienia>& wiersze)
{
    ReportDocument& d = *RVR;
    d.AddNL(opis.Tytul, 10, 7);
    d.AddNL(QString(), 2, 2);
    const int pasek = kolor(opis.KolorWiersza);
    const int kolumny = opis.GetKolumnaCount();
    ReportBlock tb = body::newTable(static_cast<int>(wiersze.size()) + 1, kolumny, {});
    ReportTable& t = tb.asTable();
    UstawStylTabeli(t);
    for (int k = 0; k < kolumny; ++k) {
        const RaportItem item = opis.GetKolumnaItem(k);
        ReportCell& cell = t.cell(0, k);
        body::add(cell, item.Caption, 13);
        cell.bestWidth = item.Width;
        body::setParaStyle(cell, 10);
    }
    for (int k = 0; k < wiersze.size(); ++k) {
        const QString teksty[3] = {QString::number(k + 1), wiersze[k].tekst, QString::number(wiersze[k].liczba)};
        const int akapity[3] = {3, 5, 3};
        for (int c = 0; c < 3; ++c) {
            ReportCell& cell = t.cell(k + 1, c);
            body::addNL(cell, teksty[c], 11, akapity[c]);
            // k counts data rows from 0, so k = 1 colours table row 2, the same banding as r % 2
            // == 0 in the person list.
            if (pasek != kNoColour && k % 2 == 1)
                cell.background = pasek;
        }
    }
    t.headingRows = 1;
    d.AddBlock(std::move(tb));
}

// Sorts the view's rows by their first text in one pass: "-5" goes to the statistics table, "-2"
// is a wide text row, anything else is a union. Both tables are filled regardless, and the options
// at the end decide which are added.
void ReportCanvas::RaportListaZwiazkow(const RaportWydruk& opis, const ListaZwiazkowWidok& widok, bool kolumnaId)
{
    ReportDocument& d = *RVR;
    d.AddNL(opis.Tytul, 10, 7);
    d.AddNL(QString(), 2, 2);
    const int pasek = kolor(opis.KolorWiersza);

    ReportBlock zwiazki = body::newTable(1, static_cast<int>(widok.kolumny.size()), {});
    ReportTable& t = zwiazki.asTable();
    UstawStylTabeli(t);
    for (int c = 0; c < widok.kolumny.size(); ++c) {
        ReportCell& cell = t.cell(0, c);
        body::add(cell, widok.kolumny[c].first, 13);
        cell.bestWidth = widok.kolumny[c].second;
        body::setParaStyle(cell, 10);
    }
    // Has no caption row: its single starting row takes the first statistic, and a row is appended
    // only from the second on.
    ReportBlock statystyka = body::newTable(1, 2, {378, 150});
    ReportTable& s = statystyka.asTable();
    UstawStylTabeli(s);

    int r = 0;
    int u = 0;
    int j = 0;
    // The index of the table's last column: the subitem count of the first item.
    const int ostatnia = widok.wiersze.isEmpty() ? 0 : static_cast<int>(widok.wiersze.front().size()) - 1;
    for (const QStringList& item : widok.wiersze) {
        const QString caption = item.value(0);
        if (caption == QLatin1String("-5")) {
            if (j > 0)
                body::appendRow(s);
            linie(s.cell(j, 0), item.value(1) + QStringLiteral(": "), 11, 3);
            linie(s.cell(j, 1), item.value(2), 11, 3);
            if (pasek != kNoColour && j % 2 == 1) {
                s.cell(j, 0).background = pasek;
                s.cell(j, 1).background = pasek;
            }
            ++j;
            continue;
        }
        r = body::appendRow(t);
        if (caption == QLatin1String("-2")) {
            linie(t.cell(r, 0), zBr(item.value(1)), 14, 5);
            if (kolumnaId)
                linie(t.cell(r, ostatnia), zBr(item.value(2)), 14, 3);
            // u is not raised here, so the row shares the band of the union above it: after the
            // first union u is 1 and both are coloured, after the second neither is.
            if (pasek != kNoColour && u % 2 == 1) {
                t.cell(r, 0).background = pasek;
                if (kolumnaId)
                    t.cell(r, ostatnia).background = pasek;
            }
            // With five columns ostatnia is 4: the text spans the first four when the last one
            // holds the id, else all five.
            t.merge(r, 0, 1, kolumnaId ? ostatnia : ostatnia + 1);
            continue;
        }
        ++u;
        // Text l goes to column l, so a row must not hold more texts than there are columns.
        linie(t.cell(r, 0), zBr(caption), 14, 3);
        for (int l = 1; l < item.size(); ++l)
            linie(t.cell(r, l), zBr(item[l]), 14, l == 1 ? 5 : 3);
        if (pasek != kNoColour && u % 2 == 1)
            for (ReportCell& cell : t.rows[r].cells)
                cell.background = pasek;
    }
    // Row 0 is the captions, so a size of 1 means no rows were listed.
    if (opis.PokazListeZwiazkow && t.rows.size() > 1) {
        t.headingRows = 1;
        d.AddBlock(std::move(zwiazki));
    }
    // The row count cannot show whether statistics came, as the table starts with an empty row; j
    // can.
    if (opis.DodajInfoOZwiazku && j > 0) {
        d.AddNL(GetTekst(167) + QLatin1Char(':'), 12, 13);
        d.AddBlock(std::move(statystyka));
    }
}
