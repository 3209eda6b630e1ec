/*
 * Produces empty forms to be filled in by hand, each in two languages. A line-based text
 * description is parsed into sheets with ordered entries, each sheet and language becomes a report
 * document, and that document is written as a PDF and as an RTF file. Index 0 of each text pair is
 * Polish and index 1 English, and the same index selects title, entries, file name and page label.
 */
#include "commands/BlankSheets.h"

#include <QDir>

#include <memory>

#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"
#include "reports/RtfWriter.h"

namespace orma::commands {

namespace {

// Styles of the report canvas's sheet.
constexpr int kTytul = 9;     // TutulNaglowek
constexpr int kNotka = 18;    // RP_NORMAL_8_ITALIC
constexpr int kSekcja = 10;   // RP_TYTUL
constexpr int kEtykieta = 13; // RP_NORMAL_BOLD
constexpr int kPuste = 11;    // RP_NORMAL
constexpr int kWysrodkowany = 1;
constexpr int kPodtytul = 13; // RaportLeft_Podtytul: a grey rule under it
constexpr int kZwykly = 0;

constexpr int kTlo = 0xEBE4D6;
constexpr int kSzerokoscEtykiety = 230;

ReportTable NowaTabela()
{
    ReportTable t;
    t.cellPadding = 5;
    t.borderColour = 0x7F7F7F;
    return t;
}

// Takes the table by value so that callers can move theirs in without copying the cells.
ReportBlock BlokTabeli(ReportTable tabela)
{
    ReportBlock b;
    b.kind = ReportBlock::Table;
    b.table.push_back(std::move(tabela));
    return b;
}

} // namespace

// Lines have the forms sheet|number|text|text, note, section or field|text|text, and
// lines|count|text|text; blank lines and those starting with # are skipped. The first bad line
// discards the whole result and is reported with its number counted from 1. Text without any sheet
// also gives an empty list but leaves blad untouched, so a caller tells the two apart by blad.
QList<OpisArkusza> WczytajOpisArkuszy(const QString& tekst, QString* blad)
{
    QList<OpisArkusza> arkusze;
    const QStringList linie = tekst.split(QLatin1Char('\n'));
    for (int i = 0; i < linie.size(); ++i) {
        // Trimming also removes the carriage return of files with Windows line ends.
        const QString linia = linie[i].trimmed();
        if (linia.isEmpty() || linia.startsWith(QLatin1Char('#')))
            continue;
        // Empty parts are kept, so a field with an empty text still has three parts and is
        // accepted. A text cannot itself contain the separator.
        const QStringList p = linia.split(QLatin1Char('|'));
        const QString rodzaj = p.value(0);
        bool ok = true;
        if (rodzaj == QLatin1String("sheet") && p.size() == 4) {
            OpisArkusza a;
            a.numer = p[1].toInt(&ok);
            a.tytul[0] = p[2];
            a.tytul[1] = p[3];
            // Later entries attach to the last sheet appended, so an entry ahead of the first
            // sheet falls through to the error branch.
            arkusze.append(a);
        } else if (!arkusze.isEmpty() && p.size() == 3 &&
                   (rodzaj == QLatin1String("note") || rodzaj == QLatin1String("section") ||
                    rodzaj == QLatin1String("field"))) {
            OpisArkusza::Pozycja poz;
            poz.rodzaj = rodzaj == QLatin1String("note")      ? OpisArkusza::Pozycja::Notka
                         : rodzaj == QLatin1String("section") ? OpisArkusza::Pozycja::Sekcja
                                                              : OpisArkusza::Pozycja::Pole;
            poz.tekst[0] = p[1];
            poz.tekst[1] = p[2];
            arkusze.last().pozycje.append(poz);
        } else if (!arkusze.isEmpty() && rodzaj == QLatin1String("lines") && p.size() == 4) {
            OpisArkusza::Pozycja poz;
            poz.rodzaj = OpisArkusza::Pozycja::Linie;
            poz.linie = p[1].toInt(&ok);
            poz.tekst[0] = p[2];
            poz.tekst[1] = p[3];
            // Zero, negative counts and 41 or more are refused like a count that is not a number.
            ok = ok && poz.linie > 0 && poz.linie <= 40;
            arkusze.last().pozycje.append(poz);
        } else {
            ok = false;
        }
        if (!ok) {
            if (blad)
                *blad = QStringLiteral("line %1: %2").arg(i + 1).arg(linia);
            return {};
        }
    }
    return arkusze;
}

// Language 1 picks the second text of each pair, any other value the first.
ReportDocument DokumentArkusza(const OpisArkusza& arkusz, int jezyk)
{
    const int j = jezyk == 1 ? 1 : 0;
    ReportDocument d;
    d.AddNL(arkusz.tytul[j], kTytul, kWysrodkowany);
    ReportTable pola = NowaTabela();
    // Consecutive fields share one table: the labels on the left, the
    // boxes to write in on the right.
    const auto zamknijPola = [&] {
        // Moving leaves the table in an unspecified state, so it is replaced by a new one before
        // the next field uses it. With no rows collected nothing is added, which makes the call
        // harmless between two notes.
        if (!pola.rows.empty())
            d.AddBlock(BlokTabeli(std::move(pola)));
        pola = NowaTabela();
    };
    for (const OpisArkusza::Pozycja& p : arkusz.pozycje) {
        switch (p.rodzaj) {
        case OpisArkusza::Pozycja::Notka:
            // Pending fields must go out before any other entry, or they would appear after it.
            zamknijPola();
            d.AddNL(p.tekst[j], kNotka, kWysrodkowany);
            break;
        case OpisArkusza::Pozycja::Sekcja:
            zamknijPola();
            d.AddNL(p.tekst[j], kSekcja, kPodtytul);
            break;
        case OpisArkusza::Pozycja::Pole: {
            // The row index is taken once, before the first cell call adds the row, so that label
            // and box land in the same row.
            const int w = static_cast<int>(pola.rows.size());
            ReportCell& etykieta = pola.cell(w, 0);
            etykieta.background = kTlo;
            etykieta.bestWidth = kSzerokoscEtykiety;
            ReportDocument::addParagraph(etykieta.blocks, p.tekst[j], kEtykieta, kZwykly);
            ReportDocument::addParagraph(pola.cell(w, 1).blocks, QStringLiteral(" "), kPuste, kZwykly);
            break;
        }
        case OpisArkusza::Pozycja::Linie: {
            zamknijPola();
            d.AddNL(p.tekst[j], kSekcja, kPodtytul);
            ReportTable t = NowaTabela();
            // Each writing line is a one-cell row of its own, and the table's borders rule the
            // lines.
            for (int i = 0; i < p.linie; ++i)
                ReportDocument::addParagraph(t.cell(i, 0).blocks, QStringLiteral(" "), kPuste, kZwykly);
            d.AddBlock(BlokTabeli(std::move(t)));
            break;
        }
        }
    }
    // Without this the fields at the end of a sheet would be lost, as no later entry flushes them.
    zamknijPola();
    return d;
}

// Number 3 in Polish as a document ends in _3_pl.doc. Sheets written to one folder need different
// numbers, since nothing else of the sheet enters the name.
QString NazwaPlikuArkusza(int numer, bool polski, bool doc)
{
    return QStringLiteral("korvex_%1_%2.%3")
        .arg(numer)
        .arg(polski ? QStringLiteral("pl") : QStringLiteral("en"))
        .arg(doc ? QStringLiteral("doc") : QStringLiteral("pdf"));
}

// Stops at the first failure and leaves the files written so far in place. An empty list still
// creates the folder and succeeds.
bool ZapiszArkusze(const QList<OpisArkusza>& arkusze, const QString& folder, QString* blad)
{
    if (!QDir().mkpath(folder)) {
        if (blad)
            *blad = QStringLiteral("cannot create ") + folder;
        return false;
    }
    const QDir dir(folder);
    for (const OpisArkusza& a : arkusze)
        for (int j = 0; j < 2; ++j) {
            const QString pdf = dir.filePath(NazwaPlikuArkusza(a.numer, j == 0, false));
            const QString doc = dir.filePath(NazwaPlikuArkusza(a.numer, j == 0, true));
            // One document serves both outputs, so the PDF and the RTF carry the same content; the
            // layout shares its ownership.
            auto dokument = std::make_shared<ReportDocument>(DokumentArkusza(a, j));
            const ReportLayout layout(dokument, ReportPageSetup::a4(false));
            ReportPageTexts teksty;
            teksty.polishLabel = j == 0;
            if (!WriteReportPdf(layout, teksty, pdf, a.tytul[j], blad))
                return false;
            // The .doc file contains RTF.
            if (!WriteReportFile(doc, WriteReportRtf(*dokument), blad))
                return false;
        }
    return true;
}

} // namespace orma::commands
