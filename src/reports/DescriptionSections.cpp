// The sections every description ends with (events, multimedia, citations,
// monograph), the picture placement they share and the small writers of
// the description bodies.

#include "reports/BodyHelpers.h"
#include "reports/ReportCanvas.h"
#include "reports/RichTextImport.h"

#include "datafile/MonografieRegistry.h"
#include "datafile/PersonTextServices.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/ReportScope.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

// ---- small writers -----------------------------------------------------------------------

ReportBlock body::newTable(int rows, int columns, std::initializer_list<int> widths)
{
    // The table is put into the block first and t refers to it there, so everything set through t
    // is part of the block returned.
    ReportBlock b;
    b.kind = ReportBlock::Table;
    b.table.emplace_back();
    ReportTable& t = b.asTable();
    t.borderWidth = 0;
    t.cellBorderWidth = 0;
    t.cellSpacing = 0;
    // A negative count becomes 0, because resize would take it as a huge unsigned size.
    t.rows.resize(std::max(0, rows));
    for (ReportRow& r : t.rows)
        r.cells.resize(std::max(0, columns));
    setWidths(t, widths);
    return b;
}

// Widths go to columns by position, the same in every row the table has at this moment. Surplus
// widths are ignored and columns without one keep theirs: {150, 500} on three columns leaves the
// third as it was. Rows added later take their widths in appendRow.
void body::setWidths(ReportTable& table, std::initializer_list<int> widths)
{
    for (ReportRow& r : table.rows) {
        int c = 0;
        for (int w : widths) {
            if (c < static_cast<int>(r.cells.size()))
                r.cells[c].bestWidth = w;
            ++c;
        }
    }
}

// Adds an empty row and returns its index. The widths come from the first row, so the columns stay
// aligned however far the table grows; rules, alignment and styles are not copied and have to be
// set again. Growing the list can move the rows in memory, so a cell reference taken before this
// call must not be used after it.
int body::appendRow(ReportTable& table)
{
    const int columns = table.columnCount();
    ReportRow row;
    row.cells.resize(columns);
    if (!table.rows.empty())
        for (int c = 0; c < columns && c < static_cast<int>(table.rows.front().cells.size()); ++c)
            row.cells[c].bestWidth = table.rows.front().cells[c].bestWidth;
    table.rows.push_back(std::move(row));
    return static_cast<int>(table.rows.size()) - 1;
}

// Goes on in the cell's last paragraph, whose paragraph style stays, or begins one with paragraph
// style 0 when the cell is empty or ends with a table or a picture. Callers that want another
// paragraph style set it afterwards with setParaStyle.
void body::add(ReportCell& cell, const QString& text, int textStyle)
{
    if (cell.blocks.empty() || cell.blocks.back().kind != ReportBlock::Paragraph) {
        ReportDocument::addParagraph(cell.blocks, text, textStyle, 0);
        return;
    }
    ReportRun run;
    run.text = text;
    run.style = textStyle;
    cell.blocks.back().runs.push_back(std::move(run));
}

// Begins a new paragraph whatever the cell ends with, where add() would continue the last one.
void body::addNL(ReportCell& cell, const QString& text, int textStyle, int paraStyle)
{
    ReportDocument::addParagraph(cell.blocks, text, textStyle, paraStyle);
}

QStringList body::lines(const QString& text)
{
    // CR LF stands first in the pattern so that it counts as one break, not two. Blank lines are
    // kept: "a\r\n\nb" gives "a", "" and "b". Empty text gives one empty line, not an empty list.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return text.split(breaks);
}

// The first line joins the paragraph already open in the cell, so it can follow a label on the
// same line. Only the lines after it take otherParaStyle.
void body::addLines(ReportCell& cell, const QString& text, int textStyle, int otherParaStyle)
{
    const QStringList parts = lines(text);
    for (int i = 0; i < parts.size(); ++i) {
        if (i == 0)
            add(cell, parts[i], textStyle);
        else
            addNL(cell, parts[i], textStyle, otherParaStyle);
    }
}

// Restyles what the cell holds now, pictures included, so it belongs after the blocks it is meant
// for and before those that need another style. Nested tables are passed over: their cells carry
// their own styles.
void body::setParaStyle(ReportCell& cell, int paraStyle)
{
    for (ReportBlock& b : cell.blocks)
        if (b.kind != ReportBlock::Table)
            b.paraStyle = paraStyle;
}

namespace {

QString naglowek(int tekst)
{
    return GetTekst(tekst) + QLatin1Char(':');
}

} // namespace

// ---- helpers of every body -------------------------------------------------------------

void ReportCanvas::DodajLinieId(bool osoba, int numer, ReportCell* cell)
{
    // Number -1 or an empty prefix writes nothing, and -100 writes the blank alone. With the
    // prefix "I", number 25 gives " I25".
    const QString& prefiks = osoba ? PrefiksOsob : PrefiksZwiazkow;
    if (numer == -1 || prefiks.isEmpty())
        return;
    // Raised (the style is a superscript) and set off by a blank, so the
    // reference never reads as part of the name or date before it.
    const QString text = numer == -100 ? QStringLiteral(" ") : QLatin1Char(' ') + prefiks + QString::number(numer);
    if (cell)
        body::add(*cell, text, 16);
    else
        RVR->Add(text, 16);
}

QString ReportCanvas::ZnacznikiDziecka(const TDziecko& dziecko)
{
    // The leading blank is added only when there is a mark, so the result can be appended to a
    // name as it is: both flags give " [Adop.][?]", neither gives an empty string.
    QString s;
    if (dziecko.Adopcja)
        s += QStringLiteral("[Adop.]");
    if (dziecko.Watpliwe)
        s += QStringLiteral("[?]");
    return s.isEmpty() ? s : QLatin1Char(' ') + s;
}

bool ReportCanvas::CzyMultimediaWZakresie(const TZdjecie& zdjecie) const
{
    // The file test is an optional service of the canvas; when none is set, the profile alone
    // decides. The size limit passed is 0, not the profile's own limit that pictureToPlace uses.
    return IsZdjecieIncluded(zdjecie, ProfilWyswietlania.Multimedia, 0) &&
           (!Serwis.plikMultimediow || Serwis.plikMultimediow(zdjecie));
}

// Static, so one callback serves every canvas. It may stay empty.
std::function<int()> ReportCanvas::printerPageWidth;

int ReportCanvas::SzerokoscStrony()
{
    // The callback's answer counts only when positive. Otherwise the width is that of the A4
    // content area, turned from points (72 to the inch) into pixels at 96 to the inch: 540 points
    // would give 720.
    if (printerPageWidth) {
        const int w = printerPageWidth();
        if (w > 0)
            return w;
    }
    const QRectF content = ReportPageSetup::a4(false).contentRect();
    return static_cast<int>(content.width() * 96 / 72);
}

QString ReportCanvas::PlikMonografii(int idObiektu)
{
    return PlikMonografii(gBaza, idObiektu);
}

QString ReportCanvas::PlikMonografii(const KVBaza* baza, int idObiektu)
{
    // Without a data file path there is no folder to derive, and the result is an empty path that
    // callers have to expect.
    if (!baza || baza->PlikDanych.isEmpty())
        return {};
    // The folder stands beside the data file and takes its name without the last suffix only:
    // "rod.kopia.xyz" leads to "rod.kopia_monografie".
    const QFileInfo fi(baza->PlikDanych);
    return fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral("_monografie/") +
           MonografiaFileName(idObiektu);
}

void ReportCanvas::UstawStylTabeli(ReportTable& tabela)
{
    // A common starting point; SekcjaMultimediow calls it first and then overrides the border
    // colour and the cell borders, so the order of those lines matters.
    tabela.cellPadding = 2;
    tabela.borderWidth = 0;
    tabela.borderColour = 0x000000;
    tabela.cellBorderWidth = 1;
    tabela.cellSpacing = 0;
    tabela.background = kNoColour;
}

// ---- events ------------------------------------------------------------------------------

void ReportCanvas::SekcjaZdarzen(const IdList& ids)
{
    if (!Baza())
        return;
    const FiltrDanych& p = ProfilWyswietlania;
    // The table is built apart from the report and handed over only at the end, so a section whose
    // events are all left out leaves neither a heading nor an empty table.
    ReportBlock tb = body::newTable(1, 2, {150, 500});
    ReportTable& t = tb.asTable();
    int rows = 0;
    for (int id : ids) {
        TZdarzenie* z = Zdarzenie(id);
        if (!z || !CzyWZakresie(p.Zdarzenia, z->Prywatne))
            continue;
        // The new table already has one row, which the first event shown takes; appendRow serves
        // the later ones. The cell references below are taken after it, since it can move the
        // rows.
        const int r = rows == 0 ? 0 : body::appendRow(t);
        ++rows;
        ReportCell& data = t.cell(r, 0);
        body::add(data, z->Data.ToDisplayText(false, true) + QStringLiteral("   "), 11);
        if (!z->Miejsce.isEmpty())
            body::addNL(data, z->Miejsce + QStringLiteral("   "), 11, 3);
        // The date was added to an empty cell and so has paragraph style 0; this gives it the
        // style of the place below it.
        body::setParaStyle(data, 3);
        ReportCell& opis = t.cell(r, 1);
        body::add(opis, z->Nazwa, 13);
        body::setParaStyle(opis, 5);
        if (!z->Opis.isEmpty())
            for (const QString& line : body::lines(z->Opis))
                body::addNL(opis, line, 11, 5);
        // The pictures go into the description cell of this event's row, after its text. The -1
        // means that no picture is held back as shown elsewhere.
        if (p.PokazWKolumnach)
            SekcjaMultimediowKolumny(z->Zdjecia, -1, &t, r, 1);
        else
            SekcjaMultimediow(z->Zdjecia, -1, &t, r, 1);
    }
    if (rows == 0)
        return;
    RVR->AddNL(naglowek(66), 12, 13);
    RVR->AddBlock(std::move(tb));
}

// ---- multimedia --------------------------------------------------------------------------

namespace {

// Collects the items that are not pictures while the picture table is being built, so that they
// can be written after it. Each is kept as "name: path".
struct ListyMultimediow
{
    QStringList audio, www, dokumenty;
    void add(const TZdjecie& z)
    {
        const QString line = z.Nazwa + QStringLiteral(": ") + z.GetFilePath(false);
        if (z.Typ == TZdjecie::TypStronaWWW)
            www << line;
        else if (z.Typ == TZdjecie::TypDokument)
            dokumenty << line;
        else
            audio << line;
    }
    int write(ReportDocument& doc, ReportCell* cell) const
    {
        int n = 0;
        // Fixes the order of the groups and pairs each list with the number of its heading text.
        // The order of the items counts only within a group.
        const std::pair<const QStringList*, int> lists[] = {{&audio, 461}, {&www, 463}, {&dokumenty, 464}};
        for (const auto& [list, heading] : lists) {
            for (int i = 0; i < list->size(); ++i) {
                // Inside a cell the items of all three lists follow each other without headings;
                // in the report body each list that has items gets its heading before the first
                // one.
                if (cell) {
                    body::addNL(*cell, list->at(i), 11, 11);
                } else {
                    if (i == 0)
                        doc.AddNL(naglowek(heading), 12, 13);
                    doc.AddNL(list->at(i), 11, 11);
                }
                ++n;
            }
        }
        return n;
    }
};

// The item when it is a picture to place in the section; an item of another
// kind goes to the section's lists, one left out by the profile nowhere.
TZdjecie* pictureToPlace(TZdjecie* z, int pomin, const FiltrDanych& p, ListyMultimediow& listy)
{
    if (!z || !IsZdjecieIncluded(*z, p.Multimedia, p.LimitMultimediowMB))
        return nullptr;
    // Leaves out the one picture the caller names in pomin, unless the profile's DolaczZdjDomyslne
    // is 1. This stands before the type test, so an item left out here does not reach the lists
    // either.
    if (pomin != -1 && p.DolaczZdjDomyslne != 1 && z->ID == pomin)
        return nullptr;
    if (z->Typ != TZdjecie::TypZdjecie) {
        listy.add(*z);
        return nullptr;
    }
    return z;
}

} // namespace

int ReportCanvas::SekcjaMultimediow(const IdList& ids, int pomin, ReportTable* tabela, int wiersz, int kolumna)
{
    const FiltrDanych& p = ProfilWyswietlania;
    if (p.Multimedia == 0 || !Baza())
        return 0;
    // A table given means that the section is placed in one of its cells, as for an event. The
    // picture table and the picture width are then smaller: 220 in a column of 250, against 270 in
    // one of 300.
    const bool wKomorce = tabela != nullptr;
    ReportBlock tb = wKomorce ? body::newTable(1, 2, {250, 150}) : body::newTable(1, 2, {300, 300});
    const int szerokosc = wKomorce ? 220 : 270;
    ReportTable& t = tb.asTable();
    UstawStylTabeli(t);
    t.borderColour = 0xC0C0C0;
    t.cellBorderWidth = 0; // rules between pictures only: the cells show no borders of their own
    ListyMultimediow listy;
    int zdjecia = 0;
    for (int id : ids) {
        TZdjecie* z = pictureToPlace(Zdjecie(id), pomin, p, listy);
        if (!z)
            continue;
        // As with events, the first picture takes the row the table was made with.
        const int r = zdjecia == 0 ? 0 : body::appendRow(t);
        if (r > 0) {
            // Each further picture's row draws a rule above it.
            t.cell(r, 0).topRule = true;
            t.cell(r, 1).topRule = true;
        }
        ++zdjecia;
        // The result is not looked at: when the file cannot be read, the row stays and still
        // carries the name, category, date and description.
        WstawZdjecieWKomorce(szerokosc, 6, &t, -1, r, 0, z->GetFilePath(false));
        ReportCell& obraz = t.cell(r, 0);
        obraz.valign = ReportCell::Top;
        // Placed with paragraph index -1, the picture has style 0 until this line sets its own.
        body::setParaStyle(obraz, 10);
        ReportCell& opis = t.cell(r, 1);
        opis.valign = ReportCell::Top;
        if (!z->Nazwa.isEmpty() && !p.ZdjeciaBezNazwy)
            body::addNL(opis, z->Nazwa, 11, 7);
        if (!z->Kategoria.isEmpty())
            body::addNL(opis, GetTekst(6020) + QStringLiteral(":\t") + z->Kategoria, 11, 7);
        const QString data = z->Data.ToDisplayText(false, true);
        if (!data.isEmpty())
            body::addNL(opis, GetTekst(6002) + QStringLiteral(":\t\t") + data, 11, 7);
        if (!z->Opis.isEmpty())
            body::addNL(opis, z->Opis, 11, 7);
        body::setParaStyle(opis, 7);
    }
    // Here tabela is the caller's table and t the nested one. Once tb has been moved away below, t
    // must not be used any more.
    ReportCell* cel = wKomorce ? &tabela->cell(wiersz, kolumna) : nullptr;
    if (zdjecia > 0) {
        if (cel) {
            cel->blocks.push_back(std::move(tb));
        } else {
            RVR->AddNL(naglowek(460), 12, 13);
            RVR->AddBlock(std::move(tb));
        }
    }
    // The count covers pictures and listed items together, so 0 tells the caller that the section
    // wrote nothing. The lists are written after the table was added, which puts them below the
    // pictures.
    return zdjecia + listy.write(*RVR, cel);
}

int ReportCanvas::SekcjaMultimediowKolumny(const IdList& ids, int pomin, ReportTable* tabela, int wiersz, int kolumna)
{
    const FiltrDanych& p = ProfilWyswietlania;
    if (p.Multimedia == 0 || !Baza())
        return 0;
    const bool wKomorce = tabela != nullptr;
    // In a cell only the first two columns are filled and the third is a narrow margin; in the
    // report body all three take pictures.
    ReportBlock tb = wKomorce ? body::newTable(1, 3, {200, 200, 10}) : body::newTable(1, 3, {200, 200, 200});
    const int kolumny = wKomorce ? 2 : 3;
    ReportTable& t = tb.asTable();
    ListyMultimediow listy;
    int zdjecia = 0;
    int r = 0;
    int c = 0;
    for (int id : ids) {
        TZdjecie* z = pictureToPlace(Zdjecie(id), pomin, p, listy);
        if (!z)
            continue;
        const QString plik = z->GetFilePath(false);
        // This grid shows no captions, so a missing file would leave a blank place; it is skipped
        // before it takes a column.
        if (!FileExistsEx(plik))
            continue;
        // The row is added only when another picture is at hand, so no empty row ends the table.
        // Five pictures in three columns fill row 0 with three and row 1 with two.
        if (c == kolumny) {
            r = body::appendRow(t);
            c = 0;
        }
        WstawZdjecieWKomorce(170, 6, &t, -1, r, c, plik);
        ReportCell& cell = t.cell(r, c);
        cell.valign = ReportCell::Top;
        body::setParaStyle(cell, 10);
        ++c;
        ++zdjecia;
    }
    ReportCell* cel = wKomorce ? &tabela->cell(wiersz, kolumna) : nullptr;
    if (zdjecia > 0) {
        if (cel) {
            cel->blocks.push_back(std::move(tb));
        } else {
            RVR->AddNL(naglowek(460), 12, 13);
            RVR->AddBlock(std::move(tb));
        }
    }
    return zdjecia + listy.write(*RVR, cel);
}

// ---- citations ---------------------------------------------------------------------------

void ReportCanvas::SekcjaOdwolan(const IdList& ids)
{
    if (!Baza())
        return;
    const FiltrDanych& p = ProfilWyswietlania;
    int n = 0;
    for (int id : ids) {
        TZrodloOdwolanie* o = Baza()->FindOdwolanie(id);
        if (!o || !CzyWZakresie(p.OdwolaniaZrodla, o->Prywatne))
            continue;
        // A citation whose source is not found is dropped before the counter moves, so the printed
        // numbers have no gaps.
        TZrodlo* zrodlo = Baza()->FindZrodlo(o->IdZrodla);
        if (!zrodlo)
            continue;
        // The heading waits for the first citation that is really written.
        if (n == 0)
            RVR->AddNL(naglowek(286), 12, 13);
        ++n;
        // Parts that are empty drop out with their separators. A full line reads like "2) Title,
        // 12, p. 7, dot. chrzest [metryka]"; the source's name stands in for a missing title.
        QString line =
            QString::number(n) + QStringLiteral(") ") + (zrodlo->Tytul.isEmpty() ? zrodlo->Nazwa : zrodlo->Tytul);
        if (!o->NumerAktu.isEmpty())
            line += QStringLiteral(", ") + o->NumerAktu;
        if (!o->Strona.isEmpty())
            line += QStringLiteral(", ") + o->Strona;
        if (!o->Typ.isEmpty())
            line += QStringLiteral(", dot. ") + o->Typ;
        if (!zrodlo->Typ.isEmpty())
            line += QStringLiteral(" [") + zrodlo->Typ + QLatin1Char(']');
        RVR->AddNL(line, 11, 11);
        if (!o->WpisTekst.isEmpty())
            RVR->AddTextNL(o->WpisTekst, 11, 14, 14);
        if (!o->WpisUwagi.isEmpty())
            RVR->AddTextNL(o->WpisUwagi, 11, 14, 14);
        // A citation can carry two files, numbered 1 and 2. Each is shown as a picture when the
        // profile admits multimedia and the file can be read as one; otherwise its path is
        // printed, so the reference is not lost.
        for (int k = 1; k <= 2; ++k) {
            const QString plik = o->GetPlik(k, false);
            if (plik.isEmpty())
                continue;
            bool placed = false;
            if (p.Multimedia > 0 && FileExistsEx(plik))
                placed = WstawZdjecie(plik, 14, 500, nullptr, 0, 0, {}, {}, false, -1);
            if (!placed)
                RVR->AddTextNL(plik, 11, 14, 14);
        }
    }
}

// ---- pictures ----------------------------------------------------------------------------

bool ReportCanvas::WstawZdjecieObiektu(int rodzaj, ReportTable* tabela, int akapit, int wiersz, int kolumna,
                                       int idZdjecia, const TZdjecie* zdjecie, int szerokosc)
{
    // An item passed in takes precedence, and idZdjecia is looked up only without one.
    if (!zdjecie)
        zdjecie = Zdjecie(idZdjecia);
    if (!zdjecie || zdjecie->Typ != TZdjecie::TypZdjecie || !CzyMultimediaWZakresie(*zdjecie))
        return false;
    return WstawZdjecieWKomorce(szerokosc, rodzaj, tabela, akapit, wiersz, kolumna, zdjecie->GetFilePath(false));
}

bool ReportCanvas::WstawZdjecieWKomorce(int szerokosc, int rodzaj, ReportTable* tabela, int akapit, int wiersz,
                                        int kolumna, const QString& plik)
{
    // Height -1 means no height limit. Width -1 picks a default of 200 for kind 1 and 150 for the
    // others, without a height limit. An explicit width also limits the height to the same number,
    // so the picture fits a square, except for kind 6, which the multimedia sections use to bound
    // the width only.
    double wysokosc = -1;
    if (szerokosc == -1)
        szerokosc = rodzaj == 1 ? 200 : 150;
    else if (rodzaj != 6)
        wysokosc = szerokosc;
    return WstawZdjecie(plik, akapit, szerokosc, tabela, wiersz, kolumna, {}, {}, false, wysokosc);
}

bool ReportCanvas::WstawZdjecie(const QString& plik, int akapit, int szerokosc, ReportTable* tabela, int wiersz,
                                int kolumna, const QString& podpis1, const QString& podpis2, bool nowaStrona,
                                double wysokosc)
{
    // The picture is scaled here, in memory: a fixed temporary file shared
    // with other runs (the publishing program among them) could put another
    // picture into the report.
    const double s = GetSkalaZdjec();
    // Limits for the stored pixels: the layout size times the picture scale, so a scale above 1
    // keeps more detail than the layout size alone would. Here -1 means no limit. When a height is
    // given it replaces the width as the limit.
    int thumbW = static_cast<int>(std::trunc(s * szerokosc));
    int thumbH = -1;
    if (wysokosc != -1) {
        thumbH = static_cast<int>(std::trunc(s * wysokosc));
        thumbW = -1;
    }
    // Wide placements bound the pixel height too. At scale 1 a scan of 1000 by 4000 asked for at
    // 500 is stored as 125 by 500 and not as 500 by 2000.
    if (szerokosc > 400)
        thumbH = static_cast<int>(std::trunc(s * szerokosc));

    QImageReader reader(plik);
    reader.setAutoTransform(true);
    // Asks for the size without decoding the picture. A file that is missing, is no picture or
    // cannot tell its size ends here with false, before anything was added to the report.
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return false;
    // Decode no more than the thumbnail needs (JPEG decodes scaled).
    double ratio = 1;
    if (thumbW > 0 && full.width() > thumbW)
        ratio = std::min(ratio, static_cast<double>(thumbW) / full.width());
    if (thumbH > 0 && full.height() > thumbH)
        ratio = std::min(ratio, static_cast<double>(thumbH) / full.height());
    // Rounding could bring a very thin picture to 0, so each side is at least 1: a strip of 5000
    // by 2 reduced to 250 wide would otherwise have no height.
    const QSize target(std::max(1, static_cast<int>(std::lround(full.width() * ratio))),
                       std::max(1, static_cast<int>(std::lround(full.height() * ratio))));
    if (target != full)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull())
        return false;
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // JPEG has no transparency, so the picture is first painted on white; otherwise the clear
    // parts would take whatever colour lies beneath them.
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = flat;
    }
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "JPEG", 90))
            return false;
    }

    // From here on the layout size is worked out, apart from the stored pixels. With a box of 150
    // by 150 and scale 2, a picture of 3000 by 2000 is stored as 450 by 300. The width rule gives
    // 150 by 100.
    const double w0 = image.width();
    const double h0 = image.height();
    double w = w0;
    double h = h0;
    if (szerokosc > 0 && w0 > szerokosc) {
        h = h0 / (w0 / szerokosc);
        w = szerokosc;
    }
    // The height rule starts again from the stored size and can make the picture too wide: 450 by
    // 300 becomes 225 by 150, wider than 150, so the width rule is applied once more and gives 150
    // by 100. A portrait of 200 by 300 stays at 100 by 150.
    if (wysokosc != -1 && wysokosc > 0 && h0 > wysokosc) {
        w = w0 / (h0 / wysokosc);
        h = wysokosc;
        if (szerokosc < w) {
            h = h0 / (w0 / szerokosc);
            w = szerokosc;
        }
    }
    ReportBlock picture;
    picture.kind = ReportBlock::Picture;
    picture.paraStyle = std::max(0, akapit);
    picture.picture = ReportPicture{jpeg, static_cast<int>(std::trunc(w)), static_cast<int>(std::trunc(h))};
    // In a table the picture goes into the cell alone; the captions and the page break below apply
    // only to the report body.
    if (tabela) {
        tabela->cell(wiersz, kolumna).blocks.push_back(std::move(picture));
        return true;
    }
    // The page break depends on the first caption: without one, nowaStrona has no effect. It comes
    // before the captions so that they stay with their picture.
    if (!podpis1.isEmpty()) {
        if (nowaStrona)
            RVR->PageBreak();
        RVR->AddNL(podpis1, 11, 7);
        RVR->AddNL(podpis2, 18, 7);
    }
    RVR->AddBlock(std::move(picture));
    return true;
}

// ---- monographs --------------------------------------------------------------------------

void ReportCanvas::DolaczMonografie(int idObiektu, const QString& plik, bool wlaczone, bool zPrywatnymi)
{
    // The data must list a monograph for the object and the file must exist; if either fails,
    // nothing is written and nothing is reported.
    if (!wlaczone || !Baza() || !HasMonografia(*Baza(), idObiektu) || !FileExistsEx(plik))
        return;
    if (!zPrywatnymi && IsMonografiaPrywatna(*Baza(), idObiektu))
        return;
    // The file is read before the heading is written, so a failed import leaves no heading without
    // text in the report.
    QString error;
    std::vector<ReportBlock> blocks = ImportRichTextFile(plik, &error);
    if (!error.isEmpty()) {
        // One unreadable file costs its monograph, not the whole report.
        orma::showError(QCoreApplication::translate("ReportCanvas", "Nie można odczytać monografii: ") +
                        QDir::toNativeSeparators(plik) + QStringLiteral("\n") + error);
        return;
    }
    RVR->AddNL(naglowek(294), 12, 13);
    for (ReportBlock& b : blocks)
        RVR->AddBlock(std::move(b));
}
