/*
 * Turns the family database into the lines of a GEDCOM file and writes them to disk. WriteAll
 * clears the results of an earlier run, gathers the adoptions, then writes the header, the
 * persons, the unions and the trailer, and last counts what was left out. Lines go through add,
 * which appends them to Lines and notes the over-long ones under the record being written. The
 * lookup indexes are built on first use and hold plain pointers into the database, so it must not
 * change during a run. Save encodes the finished Lines, so WriteAll has to run first.
 */
#include "gedcom/GedcomExport.h"

#include <QCoreApplication>

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "datafile/EditorLookups.h"
#include "datafile/MediaFiles.h"
#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/PictureHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "gedcom/GedcomImport.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodloOdwolanie.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"

namespace {

// "Nieznany" ("Unknown"): the submitter's name when neither the user nor the
// settings give one.
constexpr int TekstNieznany = 96300;
// The closing message: "Eksport danych został wykonany pomyślnie." and what
// the file does not hold.
constexpr int TekstWykonano = 44;
constexpr int TekstNieZapisano = 96301;
// This text and the next two take a count as their argument and are shown when that count is above
// zero.
constexpr int TekstZrodla = 96302;
constexpr int TekstOdwolania = 96303;
constexpr int TekstMultimedia = 96304;
constexpr int TekstZaDlugie = 96305;
// Stands for the record's name when an over-long line is written while neither a person nor a
// union is current, as in the header and the submitter's record.
constexpr int TekstNadawca = 96306;
// Records named in the closing message for their over-long lines.
constexpr int NazwaneRekordy = 10;

// Tags of the event table that GEDCOM 5.5 gives an individual's or a
// family's record; an event of any other kind is written as EVEN.
const QSet<QString>& individualEventTags()
{
    static const QSet<QString> tags = {QStringLiteral("ADOP"), QStringLiteral("BARM"), QStringLiteral("BASM"),
                                       QStringLiteral("BLES"), QStringLiteral("CENS"), QStringLiteral("CONF"),
                                       QStringLiteral("EMIG"), QStringLiteral("GRAD"), QStringLiteral("IMMI"),
                                       QStringLiteral("NATU"), QStringLiteral("ORDN"), QStringLiteral("RETI"),
                                       QStringLiteral("PROB"), QStringLiteral("WILL")};
    return tags;
}

const QSet<QString>& familyEventTags()
{
    static const QSet<QString> tags = {QStringLiteral("CENS"), QStringLiteral("MARB"), QStringLiteral("MARC"),
                                       QStringLiteral("MARL"), QStringLiteral("MARS")};
    return tags;
}

// Builds a record pointer: id('I', 12) gives "@I12@". The at-signs are delimiters here, so the
// result must not pass through cleanGedcomText, which would double them.
QString id(char kind, int n)
{
    return QLatin1Char('@') + QLatin1Char(kind) + QString::number(n) + QLatin1Char('@');
}

QString gedDate(const KVData& d)
{
    return d.ToGedcomText();
}

// A position outside the text counts as not blank, so callers may probe both sides of a cut
// without checking bounds.
bool blankAt(const QString& s, qsizetype i)
{
    return i >= 0 && i < s.size() && s.at(i).isSpace();
}

} // namespace

// Replaces a date by an invented one close to it. The year moves one or two years on (1900 gives
// 1901 or 1902), while month and day are drawn afresh. A year of zero or less counts as 0 and ends
// up as 1 or 2.
KVData GetAnonymizedCopy(const KVData& data)
{
    QRandomGenerator* r = QRandomGenerator::global();
    const int year = std::max(0, data.GetYear()) + 1 + int(r->bounded(2));
    // Months run from 1 to 11 and days from 1 to 27, so each combination is a real day, February
    // included.
    const int month = 1 + int(r->bounded(11));
    const int day = 1 + int(r->bounded(27));
    KVData d;
    d.FromPlainText(QStringLiteral("%1-%2-%3")
                        .arg(day, 2, 10, QLatin1Char('0'))
                        .arg(month, 2, 10, QLatin1Char('0'))
                        .arg(year, 4, 10, QLatin1Char('0')));
    // A qualifier or a range is not carried over: the copy of a "before" date or of a range is one
    // plain day. The Unknown mark is kept.
    d.Qualifier = KVData::QualifierExact;
    KVData::ClearPart(d.Part2);
    d.Unknown = data.Unknown;
    return d;
}

// Makes a value fit on one GEDCOM line. A line break would start a new line in the file, so CR and
// LF each become a blank (a CR LF pair becomes two), and a literal at-sign is doubled. Apply it
// once per value: a second pass would turn "@@" into "@@@@".
QString cleanGedcomText(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('@'), QLatin1String("@@"));
    return s;
}

// Counts characters rather than UTF-16 units: a character outside the basic plane takes two units,
// and its low surrogate is taken off again, so it counts as one.
qsizetype GedcomLineLength(const QString& line)
{
    qsizetype n = line.size();
    for (const QChar c : line)
        if (c.isLowSurrogate())
            --n;
    return n;
}

// Cuts a line into pieces which, joined without anything between them, give the line back exactly.
// An empty line gives one empty piece, so the caller still writes a line for it. The width is a
// goal and not a limit: where no place to cut is found, a piece grows longer.
QStringList SplitGedcomPieces(const QString& line, int width)
{
    QStringList pieces;
    qsizetype pos = 0;
    const qsizetype n = line.size();
    while (true) {
        // As many characters as the width holds when written: an at-sign is
        // written doubled.
        qsizetype end = pos;
        for (qsizetype w = 0; end < n; ++end) {
            w += line.at(end) == QLatin1Char('@') ? 2 : 1;
            if (w > width)
                break;
        }
        // Takes at least one character, so the loop moves on even when the first one is wider than
        // the width (an at-sign with width 1). For an empty line it pushes end past n, which
        // yields the single empty piece.
        end = std::max(end, pos + 1);
        if (end >= n) {
            pieces.append(line.mid(pos));
            break;
        }
        // A cut must not split a surrogate pair, nor have a blank on either side: a blank at the
        // end of a line is stripped by add, and the words would run together when joined. It reads
        // line.at(cut), so cut must be below n.
        const auto good = [&](qsizetype cut) {
            return !line.at(cut).isLowSurrogate() && !blankAt(line, cut - 1) && !blankAt(line, cut);
        };
        // Walks back from the widest piece to a good place. "abc def" at width 4 starts at 4,
        // where a blank lies before the cut, passes 3, where one lies after it, and stops at 2;
        // the pieces are "ab", "c de" and "f".
        qsizetype cut = end;
        while (cut > pos + 1 && !good(cut))
            --cut;
        // The walk back stops at one character, and a cut there is refused even if it would be
        // good.
        if (cut <= pos + 1) {
            // no place to cut inside the piece: take a longer one
            cut = end + 1;
            // Searches forward beyond the width instead. The piece comes out too wide, but its
            // text stays whole; add counts the line if it passes the format's limit.
            while (cut < n && !good(cut))
                ++cut;
            if (cut >= n) {
                pieces.append(line.mid(pos));
                break;
            }
        }
        pieces.append(line.mid(pos, cut - pos));
        pos = cut;
    }
    return pieces;
}

GedcomExport::GedcomExport(KVBaza& baza, GedcomExportOptions opcje)
    : m_baza(baza),
      m_opt(std::move(opcje))
{
}

// Picks the name of some place in the database for an anonymised record. With ten places or fewer
// it gives an empty text, and the callers then write no PLAC line. With 11 places the index runs
// from 1 to 8, so the first and the last two entries are not drawn.
QString GedcomExport::randomPlace() const
{
    const int n = m_baza.GetMiejsceCount(false);
    if (n <= 10)
        return QString();
    const int i = 1 + int(QRandomGenerator::global()->bounded(n - 3));
    const TMiejsce* m = m_baza.GetMiejsceItem(i, false);
    return m ? m->Nazwa : QString();
}

// Without a chosen range everything is in scope. Persons and unions are looked up in the same set,
// which relies on their ids not overlapping; m_zapisane relies on it too.
bool GedcomExport::inScope(int id) const
{
    return !m_opt.Zakres || m_opt.Zakres->contains(id);
}

void GedcomExport::WriteAll()
{
    // The same object can write again: lists, sets and counts start empty, and the two index flags
    // are lowered so that no pointers from an earlier run are used.
    Lines.clear();
    Pominiete = {};
    ZaDlugie = {};
    m_osoba = nullptr;
    m_zwiazek = nullptr;
    m_zapisane.clear();
    m_multimediaRekordow.clear();
    m_multimediaZapisane.clear();
    m_adopcje.clear();
    m_indeksy = false;
    m_indeksyRekordow = false;
    // Adoptions are stored on the unions, but are written in the persons' records, which come
    // first; so they are collected before any record. Scope is not looked at here, writeLinks does
    // that.
    for (int i = 0; i < m_baza.GetZwiazekCount(false); ++i) {
        const TRodzina* z = m_baza.GetZwiazekItem(i, false);
        for (const auto& d : z->Dzieci)
            if (d->Adopcja != 0)
                m_adopcje.append({d->IdOsoby, z->ID});
    }
    // No person or union is current yet, so over-long lines of this part are put down to the
    // submitter.
    writeGedcomHeader();
    for (int i = 0; i < m_baza.GetOsobaCount(false); ++i) {
        TDaneOsoby* o = m_baza.GetOsobaItem(i, false);
        if (inScope(o->Id))
            writeGedcomIndi(*o);
    }
    for (int i = 0; i < m_baza.GetZwiazekCount(false); ++i) {
        TRodzina* z = m_baza.GetZwiazekItem(i, false);
        if (inScope(z->ID))
            writeGedcomFam(*z);
    }
    add(QStringLiteral("0 TRLR"));
    // Has to follow the records, because it compares what they referred to with what was written.
    countLeftOut();
}

// Notes the pictures a written record refers to, whether or not the options let them be exported.
// Ids that match no picture are passed over, and the set counts a picture once even if it is the
// default one and also in the list, or is shared by several records.
void GedcomExport::noteMultimedia(const RefIdList& ids, int idDomyslnego)
{
    for (int id : ids)
        if (findZdjecie(id))
            m_multimediaRekordow.insert(id);
    if (findZdjecie(idDomyslnego))
        m_multimediaRekordow.insert(idDomyslnego);
}

void GedcomExport::countLeftOut()
{
    QSet<int> zrodla;
    for (int i = 0; i < m_baza.GetOdwolanieCount(); ++i) {
        const TZrodloOdwolanie* o = m_baza.GetOdwolanieItem(i);
        // A citation counts when it belongs to a person or union whose record is in the file;
        // those of records outside the range were not asked for.
        if ((o->TypObiektu == TZrodloOdwolanie::TypOsoba || o->TypObiektu == TZrodloOdwolanie::TypZwiazek) &&
            m_zapisane.contains(o->IdObiektu)) {
            ++Pominiete.Odwolania;
            zrodla.insert(o->IdZrodla);
        }
    }
    // With a chosen range, these are the distinct sources its records cite: three citations of one
    // source count as one. Without a range it is the database's count of sources, cited or not.
    Pominiete.Zrodla = m_opt.Zakres ? int(zrodla.size()) : m_baza.GetZrodloCount(false);
    // Pictures referred to minus pictures written: with five noted and three written, two were
    // left out. With multimedia turned off, all the noted ones count, except any written.
    Pominiete.Multimedia = int((m_multimediaRekordow - m_multimediaZapisane).size());
}

// Builds the message in up to three blocks: the success text, the non-zero counts of what was left
// out, and the over-long lines with the names of their records.
QString gedcomExportClosingMessage(const GedcomExportLeftOut& p, const GedcomOverLongLines& zaDlugie)
{
    QString text = GetTekst(TekstWykonano);
    if (!p.IsEmpty()) {
        text += QStringLiteral("\n\n") + GetTekst(TekstNieZapisano);
        const std::pair<int, int> counts[] = {
            {TekstZrodla, p.Zrodla}, {TekstOdwolania, p.Odwolania}, {TekstMultimedia, p.Multimedia}};
        for (const auto& [tekst, n] : counts)
            if (n > 0)
                text += QLatin1Char('\n') + GetTekstFormat1(tekst, QString::number(n));
    }
    if (zaDlugie.Wiersze > 0) {
        text += QStringLiteral("\n\n") + GetTekstFormat1(TekstZaDlugie, QString::number(zaDlugie.Wiersze));
        QStringList rekordy = zaDlugie.Rekordy.mid(0, NazwaneRekordy);
        // Twelve records are shown as the first ten names followed by "…"; exactly ten are shown
        // without it.
        if (zaDlugie.Rekordy.size() > NazwaneRekordy)
            rekordy.append(QStringLiteral("…"));
        if (!rekordy.isEmpty())
            text += QLatin1Char('\n') + rekordy.join(QStringLiteral("; "));
    }
    return text;
}

void GedcomExport::writeGedcomHeader()
{
    // The clock is read once, so that the DATE and TIME lines describe the same moment even around
    // midnight.
    const QDateTime now = Clock::Now();
    KVData dzis;
    dzis.FromPlainText(now.date().toString(QStringLiteral("dd-MM-yyyy")));
    add(QStringLiteral("0 HEAD"));
    add(QStringLiteral("1 SOUR KV"));
    add(QStringLiteral("2 NAME Ormadel"));
    addValue("2 VERS ", m_opt.WersjaProgramu);
    add(QStringLiteral("2 CORP KV"));
    addValue("3 ADDR ", m_opt.AdresProducenta1);
    addValue("4 CONT ", m_opt.AdresProducenta2);
    add(QStringLiteral("1 DEST KV"));
    add(QStringLiteral("1 DATE ") + gedDate(dzis));
    add(QStringLiteral("2 TIME ") + now.time().toString(QStringLiteral("HH:mm:ss")));
    // Gives the bare file name, so the user's folders do not appear in the file.
    addValue("1 FILE ", QFileInfo(m_opt.PlikGedcom).fileName());
    add(QStringLiteral("1 GEDC"));
    add(QStringLiteral("2 VERS 5.5"));
    add(QStringLiteral("2 FORM LINEAGE-LINKED"));
    add(QStringLiteral("1 CHAR UTF-8"));
    add(QStringLiteral("1 LANG Polish"));
    // This pointer and the id of the SUBM record below must stay the same text, or the header
    // would point at nothing.
    add(QStringLiteral("1 SUBM @SUB1@"));
    add(QStringLiteral("0 @SUB1@ SUBM"));
    // A field left empty writes no line. An address or a note is its filled
    // rows: the first one on the ADDR or NOTE line, the others as CONT lines.
    const auto rows = [this](int first, int last, const char* tag) {
        // The prefix changes to CONT after the first row written, not after the first row looked
        // at: with the first address row empty and the next two filled, the second goes on the
        // ADDR line and the third on CONT.
        QString line = QStringLiteral("1 ") + QLatin1String(tag) + QLatin1Char(' ');
        for (int i = first; i <= last; ++i) {
            const QString value = cleanGedcomText(m_opt.Nadawca.value(i)).trimmed();
            if (value.isEmpty())
                continue;
            add(line + value);
            line = QStringLiteral("2 CONT ");
        }
    };
    // GEDCOM requires the submitter's name: the program's author setting, or
    // "unknown" when the user gave none.
    if (cleanGedcomText(m_opt.Nadawca.value(0)).trimmed().isEmpty()) {
        // Runs when the name row is blank; the rows call for NAME below then writes nothing, so
        // the record gets one NAME line either way.
        const QString autor = cleanGedcomText(UstawieniaGlobalne::Autor).trimmed();
        add(QStringLiteral("1 NAME ") + (autor.isEmpty() ? GetTekst(TekstNieznany) : autor));
    }
    rows(0, 0, "NAME");
    rows(1, 3, "ADDR");
    rows(4, 4, "CTRY");
    rows(5, 5, "PHON");
    rows(6, 6, "_EMAIL");
    // Notes may continue: a long one is cut into CONC pieces.
    QStringList uwagi;
    // The cleaned text serves only to test for blankness. The raw value is kept, because
    // writeGedcomLongText cleans its pieces itself and at-signs would otherwise be doubled twice.
    for (int i = 7; i <= 9; ++i)
        if (const QString value = m_opt.Nadawca.value(i).trimmed(); !cleanGedcomText(value).trimmed().isEmpty())
            uwagi.append(value);
    writeGedcomLongText(1, QStringLiteral("NOTE"), uwagi.join(QStringLiteral("\r\n")));
}

// The position of a row is its index in the submitter's data, which writeGedcomHeader reads by
// number: 0 the name, 1 to 3 the address, 4 the country, 5 the phone, 6 the e-mail, 7 to 9 the
// notes. Changing the order here means changing it there.
const QList<GedcomSubmitterRow>& GedcomSubmitterRows()
{
    // The prompts are shown in the interface language.
    static const QList<GedcomSubmitterRow> rows = [] {
        // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup is done
        // below under the same context. It happens once, on the first call, so the translation
        // must be installed by then.
        const std::pair<const char*, const char*> table[] = {
            {"NAME", QT_TRANSLATE_NOOP("TFormGedcomEksport", "Wpisz Imię i nazwisko")},
            {"ADDR", QT_TRANSLATE_NOOP("TFormGedcomEksport", "Wpisz adres")},
            {"CONT", QT_TRANSLATE_NOOP("TFormGedcomEksport", "Adres c.d.")},
            {"CONT", QT_TRANSLATE_NOOP("TFormGedcomEksport", "Adres c.d.")},
            {"CTRY", QT_TRANSLATE_NOOP("TFormGedcomEksport", "Państwo")},
            {"PHON", QT_TRANSLATE_NOOP("TFormGedcomEksport", "Numer telefonu")},
            {"_EMAIL", QT_TRANSLATE_NOOP("TFormGedcomEksport", "Twój e-mail")},
            {"NOTE", QT_TRANSLATE_NOOP("TFormGedcomEksport", "Uwagi")},
            {"CONT", QT_TRANSLATE_NOOP("TFormGedcomEksport", "Uwagi c.d.")},
            {"CONT", QT_TRANSLATE_NOOP("TFormGedcomEksport", "Uwagi c.d.")},
        };
        QList<GedcomSubmitterRow> list;
        for (const auto& [tag, prompt] : table)
            list.append({QString::fromLatin1(tag), QCoreApplication::translate("TFormGedcomEksport", prompt)});
        return list;
    }();
    return rows;
}

// Writes a text of any length and number of lines: a line break in it becomes a CONT line, and a
// line too wide is carried on by CONC lines. At level 1 with tag NOTE, "a" and "b" on two lines
// give "1 NOTE a" and "2 CONT b". A blank text writes nothing.
void GedcomExport::writeGedcomLongText(int level, const QString& tag, const QString& text)
{
    if (text.trimmed().isEmpty())
        return;
    // The CR LF pairs are replaced first; otherwise each would become two breaks and leave an
    // empty line between the rows.
    QStringList lines = QString(text)
                            .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                            .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                            .split(QLatin1Char('\n'));
    // One closing line break does not make an empty CONT line. Only one is dropped: a text ending
    // in two breaks keeps one empty line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    const QString first = QString::number(level) + QLatin1Char(' ') + tag + QLatin1Char(' ');
    const QString cont = QString::number(level + 1) + QStringLiteral(" CONT ");
    const QString conc = QString::number(level + 1) + QStringLiteral(" CONC ");
    for (int i = 0; i < lines.size(); ++i) {
        // The text is cut first and cleaned afterwards: cutting a cleaned text could part the two
        // at-signs of a doubled one. The splitter already reckons with the doubling in its width.
        const QStringList pieces = SplitGedcomPieces(lines[i]);
        for (int k = 0; k < pieces.size(); ++k)
            add((k > 0 ? conc : i == 0 ? first : cont) + cleanGedcomText(pieces[k]));
    }
}

// Writes an event under the given tag. Blank values leave out their lines, so an event with
// nothing filled in is the tag line alone.
void GedcomExport::writeGedcomEven(const QString& tag, const QString& nazwa, const QString& grupa, const QString& data,
                                   const QString& miejsce, const QString& opis)
{
    add(QStringLiteral("1 ") + tag);
    addValue("2 TYPE ", nazwa);
    // A kind GEDCOM has no tag for goes in a line of the program's own, so
    // that the import gives it back.
    if (grupa != tag)
        addValue("2 _GRUPA ", grupa);
    addValue("2 DATE ", data);
    addValue("2 PLAC ", miejsce);
    writeGedcomLongText(2, QStringLiteral("NOTE"), opis);
}

// The same kind may have a tag in one record and not in the other: MARB on a union is written as
// MARB, on a person as EVEN with MARB in the _GRUPA line. CENS is valid for both.
void GedcomExport::writeGedcomEvent(const TZdarzenie& e, bool zwiazek)
{
    const QSet<QString>& tags = zwiazek ? familyEventTags() : individualEventTags();
    const QString tag = tags.contains(e.Grupa) ? e.Grupa : QStringLiteral("EVEN");
    writeGedcomEven(tag, e.Nazwa, e.Grupa, gedDate(e.Data), e.Miejsce, e.Opis);
}

// Expects a complete line whose value is already cleaned. Trailing blanks go, so a tag with an
// empty value, such as "2 CONT ", is written as "2 CONT".
void GedcomExport::add(const QString& line)
{
    // A delimiter stands only before a value.
    qsizetype n = line.size();
    while (n > 0 && line.at(n - 1) == QLatin1Char(' '))
        --n;
    Lines.append(n == line.size() ? line : line.first(n));
    // The number of UTF-16 units is never below the number of characters, so the exact count is
    // needed only when the units already pass the limit.
    if (n > GedcomMaxLineLength && GedcomLineLength(Lines.last()) > GedcomMaxLineLength) {
        ++ZaDlugie.Wiersze;
        const QString rekord = recordName();
        // A record's lines are written one after another, so a comparison with the last name is
        // enough to list it once, while Wiersze counts each of its long lines.
        if (ZaDlugie.Rekordy.isEmpty() || ZaDlugie.Rekordy.last() != rekord)
            ZaDlugie.Rekordy.append(rekord);
    }
}

// Names the record being written, for the closing message. The person is asked for first, so a
// union's writer has to clear m_osoba. For a union, a spouse who is not found is left out of the
// name, which is empty when neither is found.
QString GedcomExport::recordName() const
{
    const auto osoba = [](const TDaneOsoby& o) -> QString {
        return GetOsobaImieNazwisko(o) + QStringLiteral(" (") + GetOsobaIdText(o, true) + QLatin1Char(')');
    };
    if (m_osoba)
        return osoba(*m_osoba);
    if (!m_zwiazek)
        return GetTekst(TekstNadawca);
    QStringList malzonkowie;
    for (const int id : {m_zwiazek->Maz.value(), m_zwiazek->Zona.value()})
        if (const TDaneOsoby* o = m_baza.FindOsoba(id))
            malzonkowie.append(osoba(*o));
    return malzonkowie.join(QStringLiteral(" – "));
}

// Writes a line only when the value holds more than blanks. The prefix brings the level, the tag
// and the blank before the value.
void GedcomExport::addValue(const char* prefix, const QString& value)
{
    const QString v = cleanGedcomText(value);
    if (!v.trimmed().isEmpty())
        add(QLatin1String(prefix) + v);
}

// A fact needs both its value and its label: the label goes on the TYPE line, which alone tells
// what the value means.
void GedcomExport::writeGedcomFact(const QString& etykieta, const QString& wartosc)
{
    if (etykieta.trimmed().isEmpty() || wartosc.trimmed().isEmpty())
        return;
    add(QStringLiteral("1 FACT ") + cleanGedcomText(wartosc));
    add(QStringLiteral("2 TYPE ") + cleanGedcomText(etykieta));
}

// Writes one picture as an OBJE block and returns whether it did. The id -100 asks for a stock
// picture, chosen by rodzajAvatara; any other id is looked up in the database.
bool GedcomExport::writeGedcomObje(int idMultimediow, int idDomyslnego, int rodzajAvatara)
{
    if (idMultimediow == -100) {
        static const char* const avatary[] = {"z2.png", "k2.png", "m2.png", "n2.png"}; // kinds -1 to 2
        if (!m_opt.Avatary || m_opt.KopiowaniePlikow != 1 || rodzajAvatara < -1 || rodzajAvatara > 2)
            return false;
        // The kind is shifted by one to index the list: -1 takes z2.png, and the sexes 0, 1 and 2
        // take k2.png, m2.png and n2.png.
        const QString plik = IncludeTrailingSlash(ProgramFolder()) + QStringLiteral("RaportySzablony/") +
                             QLatin1String(avatary[rodzajAvatara + 1]);
        if (!QFileInfo(plik).isFile())
            return false;
        // Copied before any line is added, so that a failed copy leaves no half-written OBJE block
        // behind.
        const QString c = AddPlikMultimedialny(plik, true, -1, 0, m_opt.FolderMultimediow, QString(), false);
        if (c.isEmpty())
            return false;
        add(QStringLiteral("1 OBJE"));
        add(QStringLiteral("2 FORM PNG"));
        add(QStringLiteral("2 FILE ") + cleanGedcomText(c));
        return true;
    }
    const TZdjecie* z = findZdjecie(idMultimediow);
    if (!z || z->Typ == TZdjecie::TypStronaWWW)
        return false;
    // Filter 1 lets through pictures whose Prywatne is 10, filter 2 the record's default picture
    // alone.
    if ((m_opt.FiltrMultimediow == 1 && z->Prywatne != 10) || (m_opt.FiltrMultimediow == 2 && z->ID != idDomyslnego))
        return false;
    // Comes after the refusals above, since a picture entered here no longer counts as left out.
    m_multimediaZapisane.insert(z->ID);
    add(QStringLiteral("1 OBJE"));
    if (!z->Nazwa.isEmpty())
        add(QStringLiteral("2 TITL ") + cleanGedcomText(z->Nazwa));
    const QString f = z->GetFilePath(false);
    addValue("2 FORM ", QFileInfo(f).suffix().toUpper());
    // The original path is the fallback: it stays when copying is off, when the picture is a web
    // address or its file is missing, and when the copy fails.
    QString plik = f;
    if (m_opt.KopiowaniePlikow == 1 && !CzyAdresUrl(f) && QFileInfo(f).isFile()) {
        const QString c = AddPlikMultimedialny(f, true, -1, 0, m_opt.FolderMultimediow, QString(), false);
        // A relative path starts from the folder of the GEDCOM file: with the file in /tree and
        // the copy at /tree/media/a.jpg it is "./media/a.jpg".
        if (!c.isEmpty())
            plik = m_opt.WzglednaSciezka
                       ? QStringLiteral("./") + QFileInfo(m_opt.PlikGedcom).absoluteDir().relativeFilePath(c)
                       : c;
    }
    addValue("2 FILE ", plik);
    writeGedcomLongText(2, QStringLiteral("NOTE"), z->Opis);
    return true;
}

void GedcomExport::writeStamp(const char* tag, double dayNumber)
{
    // Day numbers that round to 10 or less are taken as no date: 10.4 writes nothing, 10.6 writes
    // a stamp.
    if (!(qRound(dayNumber) > 10))
        return;
    KVData d;
    d.Parse(DayNumberToDate(dayNumber).toString(QStringLiteral("dd-MM-yyyy")));
    add(QStringLiteral("1 ") + QLatin1String(tag));
    add(QStringLiteral("2 DATE ") + gedDate(d));
}

void GedcomExport::writeGedcomIndi(TDaneOsoby& o)
{
    // Set before the first line, so that an over-long line is reported under this person.
    m_osoba = &o;
    m_zwiazek = nullptr;
    add(QStringLiteral("0 ") + id('I', o.Id) + QStringLiteral(" INDI"));
    m_zapisane.insert(o.Id);
    // Comes before the anonymised record returns early, so its pictures still count as left out.
    noteMultimedia(o.Zdjecia, o.IdZdjecieDomyslne);
    writeIndiNames(o);
    // Sex 0 is written as F, 1 as M and 2 as U; any other value writes no SEX line.
    if (o.Plec >= 0 && o.Plec <= 2)
        add(QStringLiteral("1 SEX ") + QStringLiteral("FMU").at(o.Plec));

    writeIndiDeath(o);
    const bool anon = m_opt.Anonimizacja;
    if (!anon)
        writeIndiBurial(o);
    writeIndiBirth(o);
    // An anonymised person ends here, with names, sex, death, birth and the family links that hold
    // the tree together. Code added below this point is skipped for such a record; code added
    // above must handle it.
    if (anon) {
        writeLinks(o);
        return;
    }
    writeIndiChristening(o);
    for (int ev : o.Zdarzenia)
        if (const TZdarzenie* e = findZdarzenie(ev))
            writeGedcomEvent(*e, false);
    writeIndiFacts(o);
    writeIndiAddress(o);
    writeIndiContacts(o);

    writeLinks(o);
    if (m_opt.Multimedia) {
        // Without a default picture, -100 asks for the stock picture of the person's sex. The id
        // is also passed as the default, so that filter 2 lets a real default picture through; the
        // loop below then skips it.
        const int d = o.IdZdjecieDomyslne == -1 ? -100 : o.IdZdjecieDomyslne;
        writeGedcomObje(d, d, o.Plec);
        for (int mm : o.Zdjecia)
            if (mm != o.IdZdjecieDomyslne)
                writeGedcomObje(mm, o.IdZdjecieDomyslne);
    }
    writeIndiNotes(o);
    writeStamp("CHAN", o.Dataaktualizacji);
    writeStamp("_CRE", o.Datawstawienia);
}

// The NAME lines: given names, surname, maiden and married names, under the
// maiden-name option; anonymised, names from the database's own.
void GedcomExport::writeIndiNames(const TDaneOsoby& o)
{
    const bool anon = m_opt.Anonimizacja;
    QString g = o.GetImiona().trimmed();
    QString s = o.Nazwisko.trimmed();
    QString m = o.Rodowe.trimmed();
    QString sufiks = o.Sufiks();
    if (anon) {
        const bool kobieta = o.Plec == 0;
        g = GetPrzykladoweNazwisko(m_baza, 4, kobieta);
        const QString noweS = GetPrzykladoweNazwisko(m_baza, 2, kobieta);
        // The invented names keep the pattern of the real ones: a man's two surnames are equal, an
        // empty maiden name stays empty, one equal to the surname stays equal, and a different one
        // gets a name drawn separately.
        if (o.Plec == 1)
            m = noweS;
        else if (!m.isEmpty())
            m = o.Rodowe == o.Nazwisko ? noweS : GetPrzykladoweNazwisko(m_baza, 3, kobieta);
        s = noweS;
        // The person's id takes the place of the real suffix and tells apart people who were given
        // the same names.
        sufiks = QString::number(o.Id);
    }
    // For a man, and below for a woman with no union, a missing maiden name is taken to be the
    // surname, so it does not count as a surname gained by marriage.
    if (o.Plec == 1 && m.isEmpty())
        m = s;
    if (o.Plec == 0 && m.isEmpty() && o.Zwiazki.isEmpty())
        m = s;
    const bool d = m != s;
    // The surname of a person whose maiden name is not known (a wife named
    // after her husband) is her married name. On a SURN line the import
    // would read it as her maiden name too, and an import that gives wives
    // their husband's surname would then rename her after another of her
    // marriages: it goes on the _MARNM line instead, under either option
    // (and between the slashes only when given names keep the import from
    // reading the slashes as her name).
    const bool onlyMarried = d && m.isEmpty() && !s.isEmpty();
    QString slashName = m_opt.NazwiskoRodowe ? m : s;
    if (onlyMarried && g.isEmpty())
        slashName.clear(); // the slashes would be read as the maiden name
    // Gives "1 NAME Anna /Lis/", or "1 NAME /Lis/" without given names. The slashes are written
    // even around an empty surname.
    add(QStringLiteral("1 NAME ") + (g.isEmpty() ? QString() : cleanGedcomText(g) + QLatin1Char(' ')) +
        QLatin1Char('/') + cleanGedcomText(slashName) + QLatin1Char('/'));
    if (!g.isEmpty())
        add(QStringLiteral("2 GIVN ") + cleanGedcomText(g));
    if (!onlyMarried)
        addValue("2 SURN ", slashName);
    if (!sufiks.isEmpty())
        add(QStringLiteral("2 NSFX ") + cleanGedcomText(sufiks));
    if (!o.Tytul().isEmpty())
        add(QStringLiteral("2 NPFX ") + cleanGedcomText(o.Tytul()));
    // A wife whose surname and maiden name the import reads back as one (she
    // kept her name, or they differ only in letter case) would be renamed
    // after her husband by an import that gives wives their husband's
    // surname; a _MARNM line with her own surname keeps it.
    const QString readSurname = m_opt.NazwiskoRodowe ? slashName : s;
    // Where no separate maiden NAME line will follow, the surname read is taken as the maiden name
    // too; only a differing, known maiden name under the surname option is read on its own.
    const QString readMaiden = m_opt.NazwiskoRodowe || !d || m.isEmpty() ? readSurname : m;
    const bool keepSurname =
        o.Plec == 0 && !o.Zwiazki.isEmpty() && !s.isEmpty() && GedcomSurnameIsMaidenName(readSurname, readMaiden);
    // With the maiden name between the slashes, or with only a married name known, a differing
    // surname has no other place than _MARNM. Otherwise the surname already stands in the NAME
    // line, and _MARNM serves only to keep a wife's own name.
    const bool marriedLine = m_opt.NazwiskoRodowe || onlyMarried ? (d && !s.isEmpty()) || keepSurname : keepSurname;
    if (marriedLine)
        add(QStringLiteral("2 _MARNM ") + cleanGedcomText(s));
    // Surname Lis and maiden name Sowa give "1 NAME Sowa" with TYPE MAIDEN here under the surname
    // option; under the maiden-name option Sowa stands between the slashes and Lis on _MARNM.
    if (!m_opt.NazwiskoRodowe && !onlyMarried && d && !m.isEmpty()) {
        add(QStringLiteral("1 NAME ") + cleanGedcomText(m));
        add(QStringLiteral("2 TYPE MAIDEN"));
    }
}

void GedcomExport::writeIndiDeath(const TDaneOsoby& o)
{
    const bool anon = m_opt.Anonimizacja;
    if (o.Zmarla && anon) {
        add(QStringLiteral("1 DEAT Y"));
        // An anonymised death gets an invented place only along with a date; without a date the
        // record is "1 DEAT Y" alone. Cause and description are not written.
        if (!o.Datazg.IsEmpty()) {
            add(QStringLiteral("2 DATE ") + gedDate(GetAnonymizedCopy(o.Datazg)));
            if (const QString p = randomPlace(); !p.isEmpty())
                add(QStringLiteral("2 PLAC ") + cleanGedcomText(p));
        }
    } else if (o.Zmarla) {
        add(QStringLiteral("1 DEAT Y"));
        if (!o.Datazg.IsEmpty())
            add(QStringLiteral("2 DATE ") + gedDate(o.Datazg));
        if (!o.Miejscezg.isEmpty())
            add(QStringLiteral("2 PLAC ") + cleanGedcomText(o.Miejscezg));
        if (!o.Przyczynazgonu().isEmpty())
            add(QStringLiteral("2 CAUS ") + cleanGedcomText(o.Przyczynazgonu()));
        writeGedcomLongText(2, QStringLiteral("NOTE"), o.Opiszgonu());
    }
}

void GedcomExport::writeIndiBurial(const TDaneOsoby& o)
{
    // A burial is a record of its own: a person whose death is not
    // recorded may still have a known grave.
    const auto buri = [this](const QString& miejsce, const KVData& data) {
        add(QStringLiteral("1 BURI"));
        addValue("2 PLAC ", miejsce);
        if (!data.IsEmpty())
            add(QStringLiteral("2 DATE ") + gedDate(data));
    };
    // The first pair that has a place or a date is used as a whole. The pairs are not mixed: a
    // date in the second does not fill a gap in the first.
    if (!o.Miejscepochowku().isEmpty() || !o.Datapoc.IsEmpty())
        buri(o.Miejscepochowku(), o.Datapoc);
    else if (!o.Miejscepog().isEmpty() || !o.Datapog.IsEmpty())
        buri(o.Miejscepog(), o.Datapog);
}

void GedcomExport::writeIndiBirth(const TDaneOsoby& o)
{
    const bool anon = m_opt.Anonimizacja;
    if (!o.Dataur.IsEmpty() || !o.Miejsceur.isEmpty()) {
        add(QStringLiteral("1 BIRT"));
        if (!o.Dataur.IsEmpty())
            add(QStringLiteral("2 DATE ") + gedDate(anon ? GetAnonymizedCopy(o.Dataur) : o.Dataur));
        // Unlike at death, the place is drawn even when the person has only a birth date, or only
        // a place.
        if (anon) {
            if (const QString p = randomPlace(); !p.isEmpty())
                add(QStringLiteral("2 PLAC ") + cleanGedcomText(p));
        } else if (!o.Miejsceur.isEmpty()) {
            add(QStringLiteral("2 PLAC ") + cleanGedcomText(o.Miejsceur));
        }
    }
}

// The christening with its godparents.
void GedcomExport::writeIndiChristening(TDaneOsoby& o)
{
    // The godparents hang on the CHR record, so they are written when the christening has a date
    // or a place.
    if (!o.DataChrztu.IsEmpty() || !o.MiejsceChrztu().isEmpty()) {
        add(QStringLiteral("1 CHR"));
        if (!o.DataChrztu.IsEmpty())
            add(QStringLiteral("2 DATE ") + gedDate(o.DataChrztu));
        if (!o.MiejsceChrztu().isEmpty())
            add(QStringLiteral("2 PLAC ") + cleanGedcomText(o.MiejsceChrztu()));
        const KV_OpisOsoby opis;
        const QString matka = o.GetMatkaChrzestnaLink(opis);
        const QString ojciec = o.GetOjciecChrzestnyLink(opis);
        if (!matka.isEmpty())
            add(QStringLiteral("2 GODMOTHER ") + cleanGedcomText(matka));
        if (!ojciec.isEmpty())
            add(QStringLiteral("2 GODFATHER ") + cleanGedcomText(ojciec));
    }
}

void GedcomExport::writeIndiFacts(const TDaneOsoby& o)
{
    // The table holds addresses of the person's own texts, so nothing is copied; the rows' order
    // is the order of the lines in the file.
    const std::pair<const char*, const QString*> facts[] = {
        // The title stands on the name's NPFX line too; TITL is where
        // GEDCOM keeps a title of nobility or of an office.
        {"1 TITL ", &o.Tytul()}, {"1 OCCU ", &o.Zawodwykonywany}, {"1 _FAMILY ", &o.Grupa()}, {"1 NATI ", &o.Nar()},
        {"1 RELI ", &o.Rel()},   {"1 EDUC ", &o.Wyksztalcenie()}, {"1 NICK ", &o.Nick()},
    };
    for (const auto& [prefix, value] : facts)
        if (!value->isEmpty())
            add(QLatin1String(prefix) + cleanGedcomText(*value));
}

// The address, as ADDR, as RESI or as both, with its parts.
void GedcomExport::writeIndiAddress(const TDaneOsoby& o)
{
    const QString ulica = GetUlicaText(o, 0).trimmed();
    // The region is not part of this text, so a region alone makes no address. Empty parts in the
    // middle leave their blanks: town X and country Y with no street give "X  Y".
    const QString a = QString(o.Kod() + QLatin1Char(' ') + o.Miejscowosc() + QLatin1Char(' ') + ulica +
                              QLatin1Char(' ') + o.Panstwo())
                          .trimmed();
    if (!a.isEmpty()) {
        // The level is one below the ADDR line the parts belong to: 2 under "1 ADDR", 3 under the
        // "2 ADDR" of a RESI record. With both options on, the address is written in both forms.
        const auto parts = [&](const QString& lvl) {
            const std::pair<const char*, QString> rows[] = {{"ADR1 ", ulica},
                                                            {"CITY ", o.Miejscowosc()},
                                                            {"POST ", o.Kod()},
                                                            {"CTRY ", o.Panstwo()},
                                                            {"STAE ", o.Woj()}};
            for (const auto& [tag, value] : rows)
                if (!value.isEmpty())
                    add(lvl + QLatin1Char(' ') + QLatin1String(tag) + cleanGedcomText(value));
        };
        if (m_opt.AdresJakoADDR) {
            add(QStringLiteral("1 ADDR ") + cleanGedcomText(a));
            parts(QStringLiteral("2"));
        }
        if (m_opt.AdresJakoRESI) {
            add(QStringLiteral("1 RESI"));
            add(QStringLiteral("2 ADDR ") + cleanGedcomText(a));
            parts(QStringLiteral("3"));
        }
    }
}

void GedcomExport::writeIndiContacts(const TDaneOsoby& o)
{
    // The second value stands in when the first is empty; when both are filled, the first is
    // written.
    const auto either = [this](const char* prefix, const QString& x, const QString& y) {
        const QString v = x.isEmpty() ? y : x;
        if (!v.isEmpty())
            add(QLatin1String(prefix) + cleanGedcomText(v));
    };
    either("1 PHON ", o.Telefon(), o.Telefon2());
    either("1 EMAIL ", o.Email(), o.EMail2());
    either("1 WWW ", o.WWW(), QString());
}

// The notes, the seven documents and the facts without a tag of their own.
void GedcomExport::writeIndiNotes(TDaneOsoby& o)
{
    writeGedcomLongText(1, QStringLiteral("NOTE"), o.Notatki);
    // Name and text are joined by a line break, so the name becomes the NOTE line and the text its
    // CONT lines. A document with neither is a bare line break, which counts as blank and writes
    // nothing.
    const std::pair<const QString*, const QString*> docs[] = {
        {&o.O1(), &o.O1Tekst()}, {&o.O2(), &o.O2Tekst()}, {&o.O3(), &o.O3Tekst()}, {&o.O4(), &o.O4Tekst()},
        {&o.O5(), &o.O5Tekst()}, {&o.O6(), &o.O6Tekst()}, {&o.O7(), &o.O7Tekst()}};
    for (const auto& [name, text] : docs)
        writeGedcomLongText(1, QStringLiteral("NOTE"), *name + QStringLiteral("\r\n") + *text);
    constexpr int factIds[] = {19, 21, 16, 23, 240, 1, 27, 28, 29, 411, 413, 415, 417};
    // Each number yields both the label and the value of a field; writeGedcomFact drops those
    // where either is blank.
    for (int f : factIds)
        writeGedcomFact(TDaneOsoby::GetFieldName(f, true, &o), TDaneOsoby::GetFieldText(&o, f, false, false));
}

void GedcomExport::writeLinks(const TDaneOsoby& o)
{
    // Links to unions outside the range are left out here and below, since their records are not
    // in the file to be pointed at.
    for (int z : o.Zwiazki)
        if (inScope(z))
            add(QStringLiteral("1 FAMS ") + id('F', z));
    if (!m_indeksy)
        buildLinkIndexes();
    // Every union that lists the person as a born child, so that each CHIL
    // line has its FAMC line back.
    for (int zwiazek : m_rodzinyDziecka.value(o.Id))
        if (inScope(zwiazek))
            add(QStringLiteral("1 FAMC ") + id('F', zwiazek));
    // An adoption is kept apart from birth: its FAMC line stands under an ADOPT record instead of
    // at level 1.
    for (int zwiazek : m_adopcjeOsoby.value(o.Id))
        if (inScope(zwiazek)) {
            add(QStringLiteral("1 ADOPT"));
            add(QStringLiteral("2 FAMC ") + id('F', zwiazek));
        }
}

void GedcomExport::buildRecordIndexes()
{
    m_zdarzenia.clear();
    m_zdjecia.clear();
    m_zdarzenia.reserve(m_baza.Zdarzenia.Count());
    m_zdjecia.reserve(m_baza.Zdjecia.Count());
    for (const auto& e : m_baza.Zdarzenia) {
        // The first record with an id wins; a plain insert would let a later duplicate replace it.
        // The pointers do not own the records.
        if (!m_zdarzenia.contains(e->ID))
            m_zdarzenia.insert(e->ID, e.get());
    }
    for (const auto& z : m_baza.Zdjecia) {
        if (!m_zdjecia.contains(z->ID))
            m_zdjecia.insert(z->ID, z.get());
    }
    m_indeksyRekordow = true;
}

// Gives null for an id without an event, which callers test for, so a stale id in a record's list
// is passed over.
const TZdarzenie* GedcomExport::findZdarzenie(int id)
{
    if (!m_indeksyRekordow)
        buildRecordIndexes();
    return m_zdarzenia.value(id, nullptr);
}

const TZdjecie* GedcomExport::findZdjecie(int id)
{
    if (!m_indeksyRekordow)
        buildRecordIndexes();
    return m_zdjecia.value(id, nullptr);
}

void GedcomExport::buildLinkIndexes()
{
    m_rodzinyDziecka.clear();
    m_adopcjeOsoby.clear();
    for (int i = 0; i < m_baza.GetZwiazekCount(false); ++i) {
        const TRodzina* z = m_baza.GetZwiazekItem(i, false);
        for (const auto& d : z->Dzieci) {
            // Adopted children come from m_adopcje instead, and -1 means that no person is entered
            // for the child.
            if (d->Adopcja != 0 || d->IdOsoby == -1)
                continue;
            QList<int>& rodziny = m_rodzinyDziecka[d->IdOsoby];
            // A child listed twice in one union still gets a single FAMC line for it.
            if (!rodziny.contains(z->ID))
                rodziny.append(z->ID);
        }
    }
    // Relies on the list WriteAll gathered at the start of the run.
    for (const auto& [dziecko, zwiazek] : m_adopcje)
        m_adopcjeOsoby[dziecko].append(zwiazek);
    m_indeksy = true;
}

void GedcomExport::writeGedcomFam(TRodzina& z)
{
    // Cleared because recordName asks for the person first; otherwise the union's long lines would
    // be reported under the last person written.
    m_osoba = nullptr;
    m_zwiazek = &z;
    add(QStringLiteral("0 ") + id('F', z.ID) + QStringLiteral(" FAM"));
    m_zapisane.insert(z.ID);
    noteMultimedia(z.Zdjecia, z.IdZdjecieDom);
    // Here -1 means that no spouse is entered. A spouse or child outside the range gets no line,
    // as no record would answer the pointer.
    if (z.Maz != -1 && inScope(z.Maz))
        add(QStringLiteral("1 HUSB ") + id('I', z.Maz));
    if (z.Zona != -1 && inScope(z.Zona))
        add(QStringLiteral("1 WIFE ") + id('I', z.Zona));
    // Adopted children are listed as CHIL too; their link back is the ADOPT record in their own
    // entry.
    for (const auto& d : z.Dzieci)
        if (d->IdOsoby != -1 && inScope(d->IdOsoby))
            add(QStringLiteral("1 CHIL ") + id('I', d->IdOsoby));
    // An anonymised union consists of its links to spouses and children.
    if (m_opt.Anonimizacja)
        return;
    if (z.TYPE_F == 1) {
        // The first ceremony with data becomes the MARR record, so a union with only the second
        // one filled still gets it.
        const TCeremonial* c = z.Ceremonia1.HasData()   ? &z.Ceremonia1
                               : z.Ceremonia2.HasData() ? &z.Ceremonia2
                                                        : nullptr;
        if (c) {
            // A ceremony may have data but neither date nor place; "Y" then states that the
            // marriage took place.
            if (c->DataCeremonii.IsEmpty() && c->MiejsceCeremonii.isEmpty()) {
                add(QStringLiteral("1 MARR Y"));
            } else {
                add(QStringLiteral("1 MARR"));
                if (!c->DataCeremonii.IsEmpty())
                    add(QStringLiteral("2 DATE ") + gedDate(c->DataCeremonii));
                if (!c->MiejsceCeremonii.isEmpty())
                    add(QStringLiteral("2 PLAC ") + cleanGedcomText(c->MiejsceCeremonii));
            }
            // When both ceremonies have data, the second follows as an EVEN record with its name
            // as TYPE. The empty group keeps a _GRUPA line from being written.
            if (c == &z.Ceremonia1 && z.Ceremonia2.HasData()) {
                const QString n = z.Ceremonia2.GetName(false);
                writeGedcomEven(QStringLiteral("EVEN"), n, QString(), gedDate(z.Ceremonia2.DataCeremonii),
                                z.Ceremonia2.MiejsceCeremonii, QString());
            }
        }
    }
    if (z.ENGA != 0) {
        // Without a date or a place, "Y" says that the engagement took place.
        add(z.ENGA_D.IsEmpty() && z.ENGA_P.isEmpty() ? QStringLiteral("1 ENGA Y") : QStringLiteral("1 ENGA"));
        if (!z.ENGA_D.IsEmpty())
            add(QStringLiteral("2 DATE ") + gedDate(z.ENGA_D));
        if (!z.ENGA_P.isEmpty())
            add(QStringLiteral("2 PLAC ") + cleanGedcomText(z.ENGA_P));
    }
    if (z.END != 0) {
        // END 1 is an annulment; any other value but 0 is written as a divorce.
        add(z.END == 1 ? QStringLiteral("1 ANUL") : QStringLiteral("1 DIV"));
        if (!z.END_D.IsEmpty())
            add(QStringLiteral("2 DATE ") + gedDate(z.END_D));
        if (!z.END_P.isEmpty())
            add(QStringLiteral("2 PLAC ") + cleanGedcomText(z.END_P));
    }
    for (int ev : z.Zdarzenia)
        if (const TZdarzenie* e = findZdarzenie(ev))
            writeGedcomEvent(*e, true);
    if (m_opt.Multimedia) {
        // A union without a default picture asks for the stock picture of kind -1. For a real
        // picture the last argument plays no part.
        if (z.IdZdjecieDom != -1)
            writeGedcomObje(z.IdZdjecieDom, z.IdZdjecieDom, -100);
        else
            writeGedcomObje(-100, -100, -1);
        for (int mm : z.Zdjecia)
            if (mm != z.IdZdjecieDom)
                writeGedcomObje(mm, z.IdZdjecieDom);
    }
    if (!z.GRUPA.isEmpty())
        add(QStringLiteral("1 _FAMILY ") + cleanGedcomText(z.GRUPA));
    writeGedcomLongText(1, QStringLiteral("NOTE"), z.Opis);
    writeGedcomLongText(1, QStringLiteral("NOTE"), z.Notatki);
    writeStamp("CHAN", z.DataAktualizacji);
    writeStamp("_CRE", z.DataWstawienia);
}

// Writes the byte order mark, then the lines in UTF-8, as the header's CHAR line says, each closed
// by CR LF, the last one too. The bytes are complete before the file is touched, and the result
// and any error come from WriteFileAtomically.
bool GedcomExport::Save(const QString& path, QString* error, FileWriteFailure* failure) const
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& l : Lines) {
        bytes += l.toUtf8();
        bytes += "\r\n";
    }
    return WriteFileAtomically(path, bytes, error, failure);
}
