// Arbitrary bytes as a GEDCOM file read from memory: nothing may crash or
// hang, the lines must come out clean, and the records must point into them.
// Dates taken from the bytes convert as their plain text reads, and the
// values no record takes are listed once each, in file order. The records
// then go on into the conversion into an open database, which gains exactly
// what the conversion says it added, each with a new id, and into the
// multimedia phase, which copies only files under the GEDCOM file's folder
// into the destination and nothing anywhere else.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QSet>

#include "FuzzFamily.h"
#include "FuzzSupport.h"
#include "gedcom/GedcomDate.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/TZdjecie.h"

namespace {

using orma::fuzz::check;

// The conversion and the multimedia phase on the parsed records.
void convert(_Gedcom& g)
{
    const orma::fuzz::Process& process = orma::fuzz::Process::get();
    static const QString gedcomFolder = process.path(QStringLiteral("ged/"));
    static const QString dest = process.path(QStringLiteral("multimedia/"));
    static const bool ready = [&] {
        QDir().mkpath(gedcomFolder + QStringLiteral("zdjecia"));
        check(orma::fuzz::writeFile(gedcomFolder + QStringLiteral("zdjecia/a.jpg"), "\xff\xd8\xff\xe0 jpeg"));
        check(orma::fuzz::writeFile(gedcomFolder + QStringLiteral("notatka.txt"), "tekst"));
        check(orma::fuzz::writeFile(process.path(QStringLiteral("poza.jpg")), "\xff\xd8\xff\xe0 poza"));
        return true;
    }();
    (void)ready;
    QDir(dest).removeRecursively();

    KVBaza baza;
    orma::fuzz::buildFamily(baza);
    const int osoby = baza.GetOsobaCount(false);
    const int zwiazki = baza.GetZwiazekCount(false);
    const int zdjecia = baza.GetZdjecieCount(false);
    GedcomImportOptions opcje;
    opcje.ZmienNazwiskaKobiet = true;
    const GedcomImportResult r = importGedcomFamilies(g, baza, opcje);
    check(baza.GetOsobaCount(false) == osoby + r.Osoby);
    check(baza.GetZwiazekCount(false) == zwiazki + r.Zwiazki);
    check(baza.GetZdjecieCount(false) == zdjecia + r.Multimedia);
    if (r.Osoby > 0)
        check(r.PierwszeNoweId > 20);
    for (int i = 0; i < baza.GetOsobaCount(false); ++i) {
        const int id = baza.GetOsobaItem(i, false)->Id;
        check(id <= 4 || id >= r.PierwszeNoweId);
    }

    const QSet<QString> before = orma::fuzz::filesUnder(process.home());
    (void)copyGedcomMediaFiles(baza, r.PierwszeNoweId, gedcomFolder, dest);
    for (const QString& f : orma::fuzz::filesUnder(process.home()))
        check(before.contains(f) || f.startsWith(QLatin1String("multimedia/")));
}

template <typename Record>
void checkBodies(const QList<Record>& records, int lineCount)
{
    for (const Record& r : records) {
        check(r.FirstLine >= 1 && r.FirstLine <= lineCount);
        check(r.LastLine >= r.FirstLine - 1 && r.LastLine < lineCount);
    }
}

// The import's one date conversion gives the date that the plain text of
// the same phrase reads as (a text without a first date: no date at all),
// and never calls a phrase that gives no date whole.
void checkDate(const QString& phrase)
{
    bool whole = false;
    const KVData d = GedcomDateToKVData(phrase, &whole);
    KVData plain;
    plain.FromPlainText(KonwertujDateGedcom(phrase));
    check(plain.IsEmpty() ? d == KVData{} : d == plain);
    if (phrase.trimmed().isEmpty())
        check(whole && d.IsEmpty());
    else if (d.IsEmpty())
        check(!whole);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    _Gedcom g;
    g.WczytajDaneGedcom(bytes);
    check(g.LineNumbers.size() == g.Lines.size());
    int previous = 0;
    for (qsizetype i = 0; i < g.Lines.size(); ++i) {
        const QString& line = g.Lines[i];
        check(!line.isEmpty());
        check(line.front().unicode() > 0x20 && line.back().unicode() > 0x20);
        for (const QChar c : line)
            check(c.unicode() >= 0x20 && c.unicode() != 0x7F);
        check(g.LineNumbers[i] > previous);
        previous = g.LineNumbers[i];
    }

    g.ParsujGedcom();
    const int n = int(g.Lines.size());
    checkBodies(g.Persons, n);
    checkBodies(g.Families, n);
    checkBodies(g.Sources, n);
    checkBodies(g.Notes, n);
    checkBodies(g.Pictures, n);
    for (const GedcomError& e : g.Errors)
        check(e.Line >= 1 && e.Line <= previous);
    // The values not taken: one per line at most, in file order, never empty.
    int skippedLine = 0;
    QSet<int> skippedLines;
    for (const GedcomSkippedValue& v : g.Skipped) {
        check(v.Line > skippedLine && v.Line <= previous);
        check(!v.Value.isEmpty());
        skippedLine = v.Line;
        skippedLines.insert(v.Line);
    }
    // The dates taken in part: in file order, none of them also not taken,
    // each with the date it was read as.
    int narrowedLine = 0;
    for (const GedcomNarrowedDate& v : g.Narrowed) {
        check(v.Line > narrowedLine && v.Line <= previous);
        check(!skippedLines.contains(v.Line));
        check(!GedcomDateToKVData(v.Value).IsEmpty() && !v.ReadAs.isEmpty());
        narrowedLine = v.Line;
    }

    // Parsing the same lines again gives the same records and the same values
    // not taken.
    const qsizetype persons = g.Persons.size();
    const qsizetype families = g.Families.size();
    const QList<GedcomSkippedValue> skipped = g.Skipped;
    g.WyczyscGedcom();
    g.ParsujGedcom();
    check(g.Persons.size() == persons && g.Families.size() == families);
    check(g.Skipped == skipped);

    checkDate(QString::fromUtf8(bytes.left(200)));
    for (const QString& line : std::as_const(g.Lines).first(std::min<qsizetype>(g.Lines.size(), 50))) {
        checkDate(line);
        const GedcomLine parsed = GedcomLineParser().Parse(line);
        checkDate(parsed.Value);
    }

    convert(g);
    orma::MessageScript::reset();
    return 0;
}
