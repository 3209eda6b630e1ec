/*
 * Reads the lines of one GEDCOM file into lists of plain records and notes which values found no
 * place in them. Loading fills Lines; parsing turns them into m_parsed, index for index, and the
 * passes address a line by that index. ParsujGedcom runs the passes in an order they depend on,
 * because later ones copy from or check against the records of earlier ones. Record passes share
 * one walk that opens a record at a level-0 line and hands its body lines to the pass. m_taken
 * counts for each line how many fields hold its value, and the closing step lists the values left
 * at zero.
 */
#include "gedcom/_Gedcom.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "foundation/MediaPaths.h"
#include "foundation/ValueParsers.h"
#include "gedcom/GedcomDate.h"
#include "platform/Folders.h"

namespace {

// The line break put into joined texts, whatever line ends the file itself uses: the split into
// lines has dropped those.
const QString kCrLf = QStringLiteral("\r\n");

// Indexes into Contexts of the structures that give citations a context.
enum ContextIndex {
    // The order must match the texts the constructor puts into Contexts: a value inserted in one
    // and not in the other shifts the contexts after it.
    CtxMarriage = 0,
    CtxEngagement,
    CtxAnnulment,
    CtxDivorce,
    CtxBirth,
    CtxBaptism,
    CtxDeath,
    CtxBurial,
    CtxAdoption,
};

// a, CR LF, b; the CR LF left out while either side is empty.
QString joinCrLf(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return a + kCrLf + b;
}

// A CONT line's value appended to a text: a CONT without a value adds
// nothing, and no CR LF opens a text.
void appendCont(QString& text, const QString& value)
{
    // So "a", an empty CONT and "b" give "a", CR LF, "b".
    if (value.isEmpty())
        return;
    if (!text.isEmpty())
        text += kCrLf;
    text += value;
}

// "Error GEDCOM! ", the person's NAME (nothing for a family), " line: " and
// the line of the record's level-0 line.
QString recordErrorText(const QString& name, int line)
{
    QString text = QStringLiteral("Error GEDCOM! ");
    text += name;
    text += QStringLiteral(" line: ");
    text += QString::number(line);
    return text;
}

bool is(const GedcomLine& line, QLatin1String tag)
{
    // The comparison is exact, letter case included: "Birt" is not BIRT.
    return line.Tag == tag;
}

// The common walk of a record pass. Every line is reported to the progress;
// a level-0 line whose value is the keyword opens a record whose body runs
// to the next level-0 line. `opens` tells a record's line, `begin` starts a
// record at its level-0 line, `body` reads one body line (false: the record
// cannot be read), `end` completes the record before it is appended, and
// `errorText` gives the message for a record that could not be read.
template <typename Record, typename Opens, typename Begin, typename Body, typename End, typename ErrorText>
void readRecords(_Gedcom& g, int stage, QList<Record>& list, Opens opens, Begin begin, Body body, End end,
                 ErrorText errorText, const std::function<int(int)>& fileLine)
{
    // One object serves the whole pass, so its members keep the same addresses from record to
    // record. Passes that track fields by address must therefore empty their list in `begin`.
    Record rec{};
    bool open = false;
    bool failed = false;
    int head = 0;
    // Ends the open record; `next` is the index of the line after its last one. With the level-0
    // line at index 10 and the next one at 15, FirstLine is 11 and LastLine 14; a record without a
    // body has a LastLine below its FirstLine.
    const auto close = [&](int next) {
        if (open && !failed) {
            rec.LastLine = next - 1;
            end(rec);
            list.append(std::move(rec));
        }
        // A moved-from record has no contents to rely on, so the next record starts from a fresh
        // one.
        rec = Record{};
        open = false;
    };
    // Must come before the first callback, since the passes index m_parsed directly. It costs
    // nothing when the lines are parsed already.
    g.EnsureParsed();
    const int n = int(g.Lines.size());
    for (int i = 0; i < n; ++i) {
        const GedcomLine& p = g.Line(i);
        g.PostepGedcom(stage, i + 1);
        // The level's text is compared, not its number: a line of level "00" opens no record and
        // goes to the body of the one before it.
        if (p.Level == QLatin1String("0")) {
            close(i);
            if (opens(p)) {
                open = true;
                failed = false;
                head = i;
                // In "0 @I1@ INDI" the second word is the identifier, so the parser leaves "@I1@"
                // in Tag and the keyword "INDI" in Value. That is why `opens` looks at Value.
                rec.Xref = p.Tag;
                rec.FirstLine = i + 1;
                begin(i, rec);
            }
            continue;
        }
        if (!open || failed)
            continue;
        if (!body(i, rec)) {
            // The record is dropped; the walk goes on with the next record.
            g.Errors.append(GedcomError{fileLine(head), errorText(rec, fileLine(head))});
            // Set only after the message is built, which may need the name read so far. From here
            // the lines up to the next level-0 line are passed over, and `close` appends nothing.
            failed = true;
            rec = Record{};
        }
    }
    close(n);
    // The value -10 stands for the end of the pass; PostepGedcom reports it as the full line
    // count.
    g.PostepGedcom(stage, -10);
}

} // namespace

bool IsGedcomXref(const QString& value)
{
    // At least one character must stand between the at-signs, and a blank anywhere makes the value
    // text: "@N1@" is an identifier, "@@" and "@home or work@" are not.
    return value.size() >= 3 && value.startsWith(QLatin1Char('@')) && value.endsWith(QLatin1Char('@')) &&
           !value.contains(QLatin1Char(' '));
}

void _gedcom_events::UstawZdarzeniaGedcom()
{
    static const char* const rows[][2] = {
        {"ADOP", "Adopcja"},
        {"BARM", "Bar micwa"},
        {"BASM", "Bat micwa"},
        {"BLES", "Błogosławieństwo"},
        {"CENS", "Spis ludności"},
        {"CONF", "Bierzmowanie"},
        {"EVEN", "Zadarzenie"},
        {"EMIG", "Emigracja"},
        {"GRAD", "Ukończenie szkoły"},
        {"IMMI", "Imigracja"},
        {"NATU", "Naturalizacja"},
        {"ORDN", "Wyświęcenie"},
        {"RETI", "Przejście na emeryturę"},
        {"PROB", "Zatwierdzenie testamentu"},
        {"WILL", "Testament"},
        {"MARB", "Zapowiedzi"},
        {"MARC", "Umowa małżeńska"},
        {"MARL", "MARR LICENSE"},
        {"MARS", "Intercyza"},
    };
    Items.clear();
    // The tags are plain ASCII; the names hold Polish letters as UTF-8 bytes, so the two columns
    // need different conversions.
    for (const auto& row : rows)
        Items.append(_gedcom_event{QString::fromLatin1(row[0]), QString::fromUtf8(row[1])});
}

_Gedcom::_Gedcom()
{
    EventTable.UstawZdarzeniaGedcom();
    Contexts = {
        QStringLiteral("dot. małżeństwa"), QStringLiteral("dot. zaręczyn"),  QStringLiteral("dot. anulowania związku"),
        QStringLiteral("dot. rozwodu"),    QStringLiteral("dot. urodzenia"), QStringLiteral("dot. chrztu"),
        QStringLiteral("dot. zgonu"),      QStringLiteral("dot. pochówku"),  QStringLiteral("dot. adopcji")};
}

void _Gedcom::WyczyscGedcom()
{
    // The record passes append to their lists without emptying them, so this must run before a
    // second file is read or its records join those of the first. The loaded lines and the event
    // table stay as they are.
    Persons.clear();
    Families.clear();
    Sources.clear();
    Pictures.clear();
    Notes.clear();
    MediaRecords.clear();
    m_mediaLines.clear();
    MediaCount = 0;
    Errors.clear();
    Skipped.clear();
    Narrowed.clear();
    PlaceMaps.clear();
}

bool _Gedcom::CzyZdarzenieGedcom(const QString& tag) const
{
    for (const _gedcom_event& e : EventTable.Items)
        if (e.Tag == tag)
            return true;
    return false;
}

QString _Gedcom::NazwaZdarzeniaGedcom(const QString& tag) const
{
    for (const _gedcom_event& e : EventTable.Items)
        if (e.Tag == tag)
            return e.Name;
    // A tag outside the table has no name; callers get an empty text, not the tag.
    return {};
}

namespace {

// Position of the first record with the identifier: files with many records
// and many references to them would make plain searches the bulk of the
// work. The index is rebuilt whenever the list has changed size; a position
// that no longer holds the identifier falls back to a plain search.
template <typename Record>
int findXref(const QList<Record>& list, const QString& xref, QHash<QString, int>& index, qsizetype& indexedSize)
{
    if (indexedSize != list.size()) {
        index.clear();
        // Filled from the back, so that of several records with one identifier the first
        // overwrites the others, the same one the plain search below finds.
        for (int i = int(list.size()) - 1; i >= 0; --i)
            index.insert(list[i].Xref, i);
        indexedSize = list.size();
    }
    // The list may have been emptied and filled again to the same size, which the size test cannot
    // notice, so the position is checked against the record itself. An identifier no record has
    // also goes on to the plain search.
    const int pos = index.value(xref, -1);
    if (pos >= 0 && pos < list.size() && list[pos].Xref == xref)
        return pos;
    for (int i = 0; i < list.size(); ++i)
        if (list[i].Xref == xref)
            return i;
    return -1;
}

} // namespace

int _Gedcom::IdZrodlaGedcom(const QString& xref) const
{
    const int i = findXref(Sources, xref, m_sourceIndex, m_sourceIndexSize);
    // -1 means either that no source has the identifier or that the import has not given the
    // source its id yet.
    return i < 0 ? -1 : Sources[i].Id;
}

QString _Gedcom::TekstNotatkiGedcom(const QString& xref) const
{
    const int i = findXref(Notes, xref, m_noteIndex, m_noteIndexSize);
    // An unknown identifier and a note without text both give an empty text; the note readers
    // treat the two alike, as a note not taken.
    return i < 0 ? QString() : Notes[i].Text;
}

const _PICTURE* _Gedcom::ZnajdzZdjecieGedcom(const QString& xref) const
{
    const int i = findXref(Pictures, xref, m_pictureIndex, m_pictureIndexSize);
    // The pointer leads into Pictures and holds only until that list is changed.
    return i < 0 ? nullptr : &Pictures[i];
}

// ---------------------------------------------------------------------------
// Loading and line parsing

bool _Gedcom::WczytajPlikGedcom(const QString& path, QString* error)
{
    FileName = path;
    // Loading no bytes first drops the lines of the file before, so that a failure below leaves an
    // empty reader and not the old file's lines under the new file's name.
    WczytajDaneGedcom(QByteArray());
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        if (error)
            *error = QStringLiteral("Is a directory");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it got up to a failure, so only the error state tells a file cut short
    // from a complete one.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    WczytajDaneGedcom(bytes);
    return true;
}

void _Gedcom::WczytajDaneGedcom(const QByteArray& bytes)
{
    LineCount = 0;
    Stage = 0;
    CurrentLine = 0;
    AgelongTreeMode = false;
    m_parser.Reset();
    // Needed because EnsureParsed compares sizes only: a new file with as many lines as the last
    // would otherwise pass for parsed.
    m_parsed.clear();
    m_mediaRecordStarts.clear();
    GedcomText text = ReadGedcomText(bytes);
    Lines = std::move(text.Lines);
    LineNumbers = std::move(text.LineNumbers);
    Charset = text.Charset;
}

GedcomLine _Gedcom::RozbierzLinieGedcom(const QString& line)
{
    GedcomLine r = m_parser.Parse(line);
    // Only switched on here; loading new bytes switches it off. The copy outlasts the parser's own
    // flag, which each Reset clears.
    if (m_parser.AgelongTreeMode)
        AgelongTreeMode = true;
    return r;
}

void _Gedcom::EnsureParsed()
{
    // The number of lines is the whole test: after a change to Lines that keeps the count, the old
    // parse stays in use.
    if (m_parsed.size() != Lines.size())
        parseAllLines();
}

void _Gedcom::parseAllLines()
{
    // A first line without a level would otherwise continue the last line of the parse before.
    m_parser.Reset();
    m_parsed.clear();
    m_mediaRecordStarts.clear();
    m_parsed.reserve(Lines.size());
    for (const QString& line : std::as_const(Lines)) {
        m_parsed.append(RozbierzLinieGedcom(line));
        const GedcomLine& p = m_parsed.last();
        // Notes the heads of multimedia records ("0 @M1@ OBJE") on the way, so that their pass can
        // go straight to them.
        if (p.Value == QLatin1String("OBJE") && p.Level == QLatin1String("0"))
            m_mediaRecordStarts.append(int(m_parsed.size()) - 1);
    }
}

int _Gedcom::fileLine(int index) const
{
    if (LineNumbers.size() == Lines.size() && index >= 0 && index < LineNumbers.size())
        return LineNumbers[index];
    return index + 1;
}

QString _Gedcom::ZnajdzWartoscGedcom(int start, const QString& tag, int level) const
{
    return valueAt(findValueLine(start, tag, level));
}

int _Gedcom::findValueLine(int start, const QString& tag, int level) const
{
    // A citation has DATE and TEXT lines of its own. Below "1 BIRT", a "2 SOUR" with "4 DATE 1990"
    // under it must not lend its date to the birth, so the search jumps over what is deeper than
    // the SOUR line.
    int citationLevel = -1; // inside a SOUR structure of this level
    for (int i = std::max(0, start); i < count(); ++i) {
        const GedcomLine& p = m_parsed[i];
        if (citationLevel >= 0) {
            if (p.LevelNumber > citationLevel)
                continue;
            // The first line that is not deeper than the SOUR line ends the citation and is itself
            // examined below; it may be the one searched for.
            citationLevel = -1;
        }
        if (p.Tag == tag)
            return i;
        // The search goes through all depths below the structure and stops at the first line of
        // `level` or less. The tag is compared before this test, so the stopping line is still a
        // candidate.
        if (p.LevelNumber <= level)
            return -1;
        if (p.Tag == QLatin1String("SOUR"))
            citationLevel = p.LevelNumber;
    }
    return -1;
}

QString _Gedcom::valueAt(int index) const
{
    // Takes the -1 of a search that found nothing, so callers pass the result of findValueLine on
    // without a test.
    return index >= 0 && index < count() ? m_parsed[index].Value : QString();
}

QString _Gedcom::CzytajNotatkeGedcom(int start, int bound, int noteLevel) const
{
    return readNote(start, bound, noteLevel, nullptr);
}

QString _Gedcom::readNote(int start, int bound, int noteLevel, QList<int>* lines) const
{
    int i = std::max(0, start);
    for (; i < count(); ++i) {
        const GedcomLine& p = m_parsed[i];
        // Must be tested before the bound: recordNote starts on the NOTE line itself, at level 1
        // with a bound of 1, and the other order would return nothing.
        if (p.Tag == QLatin1String("NOTE") && p.IsLevel(noteLevel))
            break;
        if (p.LevelNumber <= bound)
            return {};
    }
    if (i >= count())
        return {};
    QString text = m_parsed[i].Value;
    // The indexes of the lines that make up the text go to the caller, who decides whether they
    // count as taken.
    if (lines)
        lines->append(i);
    // Continuations are accepted at any level; the first line with another tag ends the note.
    for (++i; i < count(); ++i) {
        const GedcomLine& p = m_parsed[i];
        if (is(p, QLatin1String("CONC")))
            text += p.Value;
        else if (is(p, QLatin1String("CONT")))
            appendCont(text, p.Value);
        else
            break;
        if (lines)
            lines->append(i);
    }
    return text;
}

QString _Gedcom::structureNote(int i, QList<int>& lines) const
{
    QString text = readNote(i + 1, 1, 2, &lines);
    // A note kept as a NOTE record: its text, not its identifier.
    if (IsGedcomXref(text))
        text = TekstNotatkiGedcom(text);
    // A pointer to a note that is unknown or empty yields no text, so its line must not count as
    // taken.
    if (text.isEmpty())
        lines.clear();
    return text;
}

QString _Gedcom::recordNote(int i, QList<int>& lines) const
{
    const QString& value = m_parsed[i].Value;
    if (IsGedcomXref(value)) {
        const QString text = TekstNotatkiGedcom(value);
        // Only the pointing line is noted here; the lines of the NOTE record were counted when
        // that record was read.
        if (!text.isEmpty())
            lines.append(i);
        return text;
    }
    // The note's text is on the line itself and its continuations.
    return readNote(i, 1, 1, &lines);
}

// ---------------------------------------------------------------------------
// Values taken

void _Gedcom::take(int index)
{
    // A counter and not a flag, because one line can serve several fields and giving up one of
    // them must leave the others. Indexes out of range are ignored: -1 from a search without a
    // result, or any index while m_taken has not been sized.
    if (index >= 0 && index < m_taken.size())
        ++m_taken[index];
}

void _Gedcom::takeAll(const QList<int>& indexes)
{
    for (const int i : indexes)
        take(i);
}

void _Gedcom::takeYes(int index)
{
    // "1 BIRT Y" says no more than that the event took place, which the record shows by having it.
    // Any other text on such a line stays uncounted and is listed as skipped.
    if (valueAt(index) == QLatin1String("Y"))
        take(index);
}

// Takes back the counts of the lines a field was read from, because its value is about to be
// replaced. The field is known by its address alone; the pointer is compared and never followed.
void _Gedcom::releaseField(FieldLines& fields, const void* field)
{
    // A record has few fields: a plain walk does better than a hash.
    auto kept = fields.begin();
    // Entries of other fields are moved forward over the dropped ones, so their order stays and
    // the tail from `kept` on is cut off in one step.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it->Field != field)
            *kept++ = *it;
        else if (m_taken[it->Line] > 0)
            --m_taken[it->Line];
    }
    fields.erase(kept, fields.end());
}

void _Gedcom::giveField(FieldLines& fields, const void* field, int index, int second)
{
    // The old lines are released even when both indexes are -1, which leaves the field with no
    // line counted. The second index is for values tied to two lines, such as a NAME and its TYPE.
    releaseField(fields, field);
    addToField(fields, field, index);
    addToField(fields, field, second);
}

void _Gedcom::addToField(FieldLines& fields, const void* field, int index)
{
    if (index < 0 || index >= m_taken.size())
        return;
    // The count and the entry go together: without the entry releaseField could not undo the
    // count. Earlier lines of the field stay, which is what continuation lines need.
    ++m_taken[index];
    fields.push_back(FieldLine{field, index});
}

void _Gedcom::setField(FieldLines& fields, QString& field, int index)
{
    // An index of -1 empties the field. A second BIRT without PLAC thus clears the place of the
    // first and releases its line: the fields follow the last structure read and are not merged.
    field = valueAt(index);
    giveField(fields, &field, index);
}

void _Gedcom::setDateField(FieldLines& fields, QString& field, int index)
{
    field = valueAt(index);
    bool whole = false;
    // The text stays as written; the conversion is tried only to learn how much of it can be read.
    // A date read whole counts as taken, one read in part counts and is marked as narrowed, and
    // one that gives nothing is not counted, so it shows up among the skipped values.
    const bool date = !GedcomDateToKVData(field, &whole).IsEmpty();
    giveField(fields, &field, whole || date ? index : -1);
    // The mark stays if the field is replaced later, so it means something only together with a
    // count above zero in m_taken.
    if (date && !whole)
        m_narrowed.insert(index);
}

void _Gedcom::readStructure(FieldLines& fields, int i, QString& date, QString& place, QString& note)
{
    takeYes(i);
    // Serves level-1 structures: the searches begin on the line below and run to the next line of
    // level 1 or 0.
    setDateField(fields, date, findValueLine(i + 1, QStringLiteral("DATE"), 1));
    setField(fields, place, findValueLine(i + 1, QStringLiteral("PLAC"), 1));
    QList<int> lines;
    note = structureNote(i, lines);
    // A note can come from several lines, so its old lines are released once and the new ones
    // added one by one; giveField takes two at most.
    releaseField(fields, &note);
    for (const int line : std::as_const(lines))
        addToField(fields, &note, line);
}

void _Gedcom::collectSkipped()
{
    // Runs after the passes, since a line counts as skipped only when none of them has taken it.
    Skipped.clear();
    Narrowed.clear();
    bool fileRecord = false; // the header, the submitter: about the file, not the family
    int stampLevel = -1;     // inside a CHAN or _CRE structure of this level
    for (int i = 0; i < count(); ++i) {
        const GedcomLine& p = m_parsed[i];
        if (p.Level == QLatin1String("0")) {
            // "0 HEAD" has its keyword as the tag, while "0 @U1@ SUBM" has the identifier there
            // and the keyword as the value.
            const QString kind = IsGedcomXref(p.Tag) ? p.Value : p.Tag;
            fileRecord = kind == QLatin1String("HEAD") || kind == QLatin1String("SUBM") ||
                         kind == QLatin1String("SUBN") || kind == QLatin1String("TRLR");
            stampLevel = -1;
            continue;
        }
        if (stampLevel >= 0) {
            // Whatever stands deeper than the stamp belongs to it, such as its DATE and TIME. The
            // first line that does not is judged like any other.
            if (p.LevelNumber > stampLevel)
                continue;
            stampLevel = -1;
        }
        // The writer's change stamp, and the creation stamp of the program's
        // own export: the program keeps its own dates of change and creation.
        if (is(p, QLatin1String("CHAN")) || (p.Tag.startsWith(QLatin1Char('_')) && is(p, QLatin1String("_CRE")))) {
            stampLevel = p.LevelNumber;
            continue;
        }
        // Both tests are needed: a narrowed date whose field was replaced later has a count of
        // zero and belongs with the skipped values.
        if (m_taken[i] > 0 && m_narrowed.contains(i) && !fileRecord) {
            Narrowed.append(
                GedcomNarrowedDate{fileLine(i), p.Tag, p.Value, GedcomDateToKVData(p.Value).ToGedcomText()});
            continue;
        }
        if (fileRecord || p.Value.isEmpty() || m_taken[i] > 0)
            continue;
        // A person's links to families: the families' own lines make the unions.
        if (p.IsLevel(1) && (is(p, QLatin1String("FAMS")) || is(p, QLatin1String("FAMC"))))
            continue;
        Skipped.append(GedcomSkippedValue{fileLine(i), p.Tag, p.Value});
    }
}

QString _Gedcom::ZnajdzPlikGedcom(const QString& path) const
{
    if (path.isEmpty())
        return {};
    const QString normalized = NormalizePath(path);
    // An absolute path that exists is returned as written, not normalized.
    if (QDir::isAbsolutePath(normalized) && FileExistsEx(normalized))
        return path;
    if (!FileName.isEmpty()) {
        // Reached for relative paths and for absolute ones that do not exist. With the GEDCOM file
        // in C:/tree, "media/x.jpg" becomes "C:/tree/media/x.jpg" if that file is there.
        const QString joined = QDir::cleanPath(QFileInfo(FileName).absolutePath() + QLatin1Char('/') + normalized);
        if (FileExistsEx(joined))
            return joined;
    }
    // A file found nowhere keeps the path it was given, so the record still shows what the GEDCOM
    // file names.
    return path;
}

// ---------------------------------------------------------------------------
// Passes

void _Gedcom::PostepGedcom(int stage, int current)
{
    Stage = stage;
    CurrentLine = current == -10 ? LineCount : current;
    if (Progress)
        Progress(Stage, CurrentLine, LineCount);
}

void _Gedcom::ParsujGedcom()
{
    parseAllLines();
    // One counter for each parsed line. It must have its size before the first pass, because
    // counting ignores indexes beyond the end.
    m_taken.fill(0, count());
    m_narrowed.clear();
    LineCount = int(Lines.size());
    PostepGedcom(1, 0);
    PostepGedcom(2, 0);
    PostepGedcom(3, 0);
    // Notes go first, because multimedia records, persons and families replace a note's identifier
    // by its text. Multimedia records come before persons and families, whose OBJE links copy
    // them, and persons before families, which look up spouses and children among them.
    CzytajNotatkiGedcom();
    CzytajMultimediaGedcom();
    CzytajOsobyGedcom();
    CzytajRodzinyGedcom();
    CzytajZrodlaGedcom();
    CzytajZdjeciaGedcom();
    CzytajWspolrzedneGedcom();
    collectSkipped();
}

void _Gedcom::ReleaseLines()
{
    // New lists are assigned because clear() may keep the memory reserved. The records stay, but
    // their FirstLine and LastLine no longer lead to anything, and UnfinishedRecordError must have
    // been asked before.
    Lines = QStringList();
    LineNumbers = QList<int>();
    m_parsed = QList<GedcomLine>();
    m_mediaRecordStarts = QList<int>();
    m_taken = QList<int>();
    m_narrowed = QSet<int>();
    m_parser.Reset();
}

void _Gedcom::CzytajNotatkiGedcom()
{
    QString text;
    bool collecting = true;
    readRecords(
        *this, 5, Notes,
        // A NOTE record may carry the start of its text on its own line.
        [](const GedcomLine& p) {
            return p.Value == QLatin1String("NOTE") || p.Value.startsWith(QLatin1String("NOTE "));
        },
        [&](int i, _NOTE&) {
            const QString& v = m_parsed[i].Value;
            // Drops the keyword and its blank: "NOTE Born at sea" gives "Born at sea", a bare
            // "NOTE" nothing.
            text = v.size() > 5 ? v.sliced(5).trimmed() : QString();
            collecting = true;
        },
        [&](int i, _NOTE&) {
            const GedcomLine& p = m_parsed[i];
            // A deeper line ends the text for the rest of the record: `collecting` is not switched
            // on again before the next one. A level-1 line with another tag is passed over without
            // ending it.
            if (!p.IsLevel(1))
                collecting = false;
            if (collecting) {
                if (is(p, QLatin1String("CONC"))) {
                    text += p.Value;
                    take(i);
                } else if (is(p, QLatin1String("CONT"))) {
                    appendCont(text, p.Value);
                    take(i);
                }
            }
            return true;
        },
        [&](_NOTE& rec) { rec.Text = text; }, [](const _NOTE&, int) { return QString(); },
        [this](int i) { return fileLine(i); });
}

void _Gedcom::CzytajMultimediaGedcom()
{
    // This pass does not use the common walk, so it must see to the parsing itself; the list of
    // record heads is filled there too.
    EnsureParsed();
    MediaRecords.clear();
    m_mediaLines.clear();
    // Most files have no multimedia records: only the bodies of the records
    // the line split found are walked, not every line once more.
    for (const int head : std::as_const(m_mediaRecordStarts)) {
        _OBJE rec;
        rec.Xref = m_parsed[head].Tag;
        rec.FirstLine = head + 1;
        // Lines are gathered here but not counted yet. They count once a link to the record is
        // read, so the values of a record nobody points to end up among the skipped ones.
        QList<int> lines;
        // FORM and TITL go by the line seen first, even if it is empty, while FILE goes by the
        // first that has a value.
        int form = -1, title = -1;
        int i = head + 1;
        for (; i < count() && m_parsed[i].Level != QLatin1String("0"); ++i) {
            const GedcomLine& p = m_parsed[i];
            const bool l1 = p.IsLevel(1);
            // GEDCOM 5.5 puts FORM and TITL beside FILE, later writers under it;
            // the first of each kind counts.
            if (l1 && is(p, QLatin1String("FILE")) && rec.File.isEmpty() && !p.Value.isEmpty()) {
                rec.File = ZnajdzPlikGedcom(p.Value);
                lines.append(i);
            } else if ((l1 || p.IsLevel(2)) && is(p, QLatin1String("FORM")) && form < 0) {
                form = i;
                rec.Form = p.Value;
            } else if ((l1 || p.IsLevel(2)) && is(p, QLatin1String("TITL")) && title < 0) {
                title = i;
                rec.Title = p.Value;
            } else if (l1 && is(p, QLatin1String("NOTE"))) {
                QList<int> note;
                rec.Note = joinCrLf(rec.Note, recordNote(i, note));
                lines.append(note);
            }
        }
        rec.LastLine = i - 1;
        for (const int line : {form, title})
            if (line >= 0)
                lines.append(line);
        MediaRecords.append(std::move(rec));
        // Stands at the same position as its record in MediaRecords; readMultimedia uses one index
        // for both lists, so they must grow together.
        m_mediaLines.append(lines);
        PostepGedcom(6, head + 1);
    }
    PostepGedcom(6, -10);
}

void _Gedcom::CzytajZrodlaGedcom()
{
    bool collecting = false;
    FieldLines fields;
    readRecords(
        *this, 4, Sources, [](const GedcomLine& p) { return p.Value == QLatin1String("SOUR"); },
        [&](int, _SOURCE&) {
            collecting = false;
            // The entries refer to members of a record object that the walk uses again. Left in
            // place, they would make the next record's TITL release the line of this one. Clearing
            // the list leaves the counts as they are.
            fields.clear();
        },
        [&](int i, _SOURCE& rec) {
            const GedcomLine& p = m_parsed[i];
            // TEXT continues only in the level-2 lines right after it; a line of another level
            // ends it until the next TEXT.
            if (collecting && !p.IsLevel(2))
                collecting = false;
            if (p.IsLevel(1)) {
                if (is(p, QLatin1String("TITL")))
                    setField(fields, rec.Title, i);
                else if (is(p, QLatin1String("AUTH")))
                    setField(fields, rec.Author, i);
                else if (is(p, QLatin1String("PUBL")))
                    setField(fields, rec.Publication, i);
                else if (is(p, QLatin1String("ABBR")))
                    setField(fields, rec.Abbreviation, i);
                else if (is(p, QLatin1String("REPO"))) {
                    // GEDCOM puts MEDI below CALN. Both searches can start at the REPO line
                    // because they look at every depth under it.
                    setField(fields, rec.CallNumber, findValueLine(i + 1, QStringLiteral("CALN"), 1));
                    setField(fields, rec.MediaType, findValueLine(i + 1, QStringLiteral("MEDI"), 1));
                } else if (is(p, QLatin1String("TEXT"))) {
                    // A second TEXT replaces the first, and the lines of the first, continuations
                    // included, are released with it.
                    setField(fields, rec.Text, i);
                    collecting = true;
                }
            }
            if (collecting && p.IsLevel(2)) {
                if (is(p, QLatin1String("CONC"))) {
                    rec.Text += p.Value;
                    addToField(fields, &rec.Text, i);
                } else if (is(p, QLatin1String("CONT"))) {
                    appendCont(rec.Text, p.Value);
                    addToField(fields, &rec.Text, i);
                }
            }
            return true;
        },
        [](_SOURCE&) {}, [](const _SOURCE&, int) { return QString(); }, [this](int i) { return fileLine(i); });
}

void _Gedcom::CzytajZdjeciaGedcom()
{
    FieldLines fields;
    readRecords(
        *this, 3, Pictures, [](const GedcomLine& p) { return p.Value == QLatin1String("Picture"); },
        [&](int, _PICTURE&) { fields.clear(); },
        [&](int i, _PICTURE& rec) {
            const GedcomLine& p = m_parsed[i];
            if (p.IsLevel(1)) {
                if (is(p, QLatin1String("PATH")))
                    setField(fields, rec.Path, i);
                else if (is(p, QLatin1String("NAME")))
                    setField(fields, rec.Name, i);
                else if (is(p, QLatin1String("DESCRIPTION")))
                    setField(fields, rec.Description, i);
            }
            return true;
        },
        [](_PICTURE&) {}, [](const _PICTURE&, int) { return QString(); }, [this](int i) { return fileLine(i); });
}

void _Gedcom::CzytajWspolrzedneGedcom()
{
    PlaceMaps.clear();
    bool header = false;
    const int n = count();
    for (int i = 0; i < n; ++i) {
        const GedcomLine& p = m_parsed[i];
        if (p.Level == QLatin1String("0")) {
            // A PLAC in the header describes how places are written and names none, so the header
            // is passed over.
            header = is(p, QLatin1String("HEAD"));
            continue;
        }
        if (header || !is(p, QLatin1String("PLAC")) || p.Value.isEmpty())
            continue;
        // The first MAP right below the place, its LATI and LONG right below it.
        const int level = p.LevelNumber;
        // With "2 PLAC Warszawa", the MAP must be at level 3 and LATI and LONG at level 4. "4 LATI
        // N52.23" and "4 LONG E21.01" then give "52.23" and "21.01".
        int latitude = -1, longitude = -1;
        for (int j = i + 1; j < n && m_parsed[j].LevelNumber > level; ++j) {
            if (!(is(m_parsed[j], QLatin1String("MAP")) && m_parsed[j].LevelNumber == level + 1))
                continue;
            for (int k = j + 1; k < n && m_parsed[k].LevelNumber > level + 1; ++k) {
                const GedcomLine& q = m_parsed[k];
                if (q.LevelNumber != level + 2)
                    continue;
                if (is(q, QLatin1String("LATI")) && latitude < 0)
                    latitude = k;
                else if (is(q, QLatin1String("LONG")) && longitude < 0)
                    longitude = k;
            }
            // Only the first MAP counts, even when it holds no coordinate.
            break;
        }
        if (latitude < 0 && longitude < 0)
            continue;
        _PlaceMap map;
        map.Place = p.Value;
        map.Latitude = GedcomCoordinateText(valueAt(latitude), true);
        map.Longitude = GedcomCoordinateText(valueAt(longitude), false);
        // A value that is no coordinate keeps its line uncounted, so it is listed as skipped while
        // the other half of the pair is still used.
        if (!map.Latitude.isEmpty()) {
            map.LatitudeLine = GedcomSkippedValue{fileLine(latitude), m_parsed[latitude].Tag, valueAt(latitude)};
            take(latitude);
        }
        if (!map.Longitude.isEmpty()) {
            map.LongitudeLine = GedcomSkippedValue{fileLine(longitude), m_parsed[longitude].Tag, valueAt(longitude)};
            take(longitude);
        }
        if (!map.Latitude.isEmpty() || !map.Longitude.isEmpty())
            PlaceMaps.append(std::move(map));
    }
}

QString GedcomCoordinateText(const QString& value, bool latitude)
{
    QStringView v = QStringView(value).trimmed();
    if (v.isEmpty())
        return {};
    bool negative = false;
    const QChar first = v.front().toUpper();
    // A letter must suit the axis: N or S for a latitude, E or W for a longitude, in either case.
    // "E21" as a latitude gives nothing.
    if (first.isLetter()) {
        if (latitude ? first != QLatin1Char('N') && first != QLatin1Char('S')
                     : first != QLatin1Char('E') && first != QLatin1Char('W'))
            return {};
        negative = first == QLatin1Char('S') || first == QLatin1Char('W');
        // No sign is accepted after a letter: the "-" of "N-50" fails the digit test below.
        v = v.sliced(1).trimmed();
    } else if (first == QLatin1Char('-') || first == QLatin1Char('+')) {
        negative = first == QLatin1Char('-');
        v = v.sliced(1);
    }
    // Digits with at most one point, a digit on at least one side.
    const qsizetype point = v.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? v : v.first(point);
    const QStringView fraction = point < 0 ? QStringView() : v.sliced(point + 1);
    const auto digits = [](QStringView s) {
        for (const QChar c : s)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        return true;
    };
    // ".5" and "12." pass and become "0.5" and "12"; a lone "." and a decimal comma are refused.
    if ((whole.isEmpty() && fraction.isEmpty()) || !digits(whole) || !digits(fraction))
        return {};
    // Leading zeros go but the last digit stays: "007" becomes "7" and "000" becomes "0". Zeros at
    // the end of the fraction are kept as written.
    qsizetype zeros = 0;
    while (zeros + 1 < whole.size() && whole.at(zeros) == QLatin1Char('0'))
        ++zeros;
    QString text = whole.isEmpty() ? QStringLiteral("0") : whole.sliced(zeros).toString();
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction.toString();
    const double degrees = text.toDouble();
    // The limits themselves are allowed: 90 is a latitude, 90.1 is not.
    if (degrees > (latitude ? 90.0 : 180.0))
        return {};
    // Zero gets no minus, so "S0.0" and "N0.0" give the same text, "0.0". "S007.5" gives "-7.5".
    if (negative && degrees != 0.0)
        text.prepend(QLatin1Char('-'));
    return text;
}

void _Gedcom::appendMultimedia(int i, QList<_Multimedia>& media)
{
    _Multimedia m;
    if (readMultimedia(i, m))
        media.append(std::move(m));
}

bool _Gedcom::readMultimedia(int i, _Multimedia& m)
{
    const QString& value = m_parsed[i].Value;
    if (IsGedcomXref(value)) {
        // A link to a multimedia record gives the record's file and title; a
        // record the file lacks gives no item, and the link stays not taken.
        const int r = findXref(MediaRecords, value, m_mediaIndex, m_mediaIndexSize);
        if (r < 0)
            return false;
        const _OBJE& rec = MediaRecords[r];
        m.Form = rec.Form;
        m.Title = rec.Title;
        m.File = rec.File;
        m.Note = rec.Note;
        take(i);
        // Several links to one record raise the counts of its lines several times, which does no
        // harm: only zero or more matters in the end.
        takeAll(m_mediaLines.value(r));
        ++MediaCount;
        return true;
    }
    // The search covers every depth below the link, so a FORM or TITL is found both beside FILE
    // and under it.
    const int form = findValueLine(i + 1, QStringLiteral("FORM"), 1);
    const int title = findValueLine(i + 1, QStringLiteral("TITL"), 1);
    const int file = findValueLine(i + 1, QStringLiteral("FILE"), 1);
    m.Form = valueAt(form);
    m.Title = valueAt(title);
    m.File = ZnajdzPlikGedcom(valueAt(file));
    QList<int> note;
    m.Note = structureNote(i, note);
    take(form);
    take(title);
    take(file);
    takeAll(note);
    ++MediaCount;
    return true;
}

_event _Gedcom::readEvent(int i)
{
    const GedcomLine& p = m_parsed[i];
    _event e;
    e.Tag = p.Tag;
    // readEvent and readCitation share this list as scratch space. Its entries hold addresses of
    // local objects that are gone after the return, so each of the two empties it before use.
    m_localFields.clear(); // an event of its own: nothing to replace
    readStructure(m_localFields, i, e.Date, e.Place, e.Note);
    const int type = findValueLine(i + 1, QStringLiteral("TYPE"), 1);
    e.Type = valueAt(type);
    e.Name = NazwaZdarzeniaGedcom(p.Tag);
    // TYPE further describes the event: it names it, an EVEN event and one
    // of a tag of the table alike (the program's own export writes the
    // event's name there). Without it the table names the event.
    if (!e.Type.isEmpty()) {
        // "1 EMIG" alone is named "Emigracja" by the table; with "2 TYPE Do Kanady" below it the
        // name is "Do Kanady".
        e.Name = e.Type;
        take(type);
    }
    const int kind = findValueLine(i + 1, QStringLiteral("_GRUPA"), 1);
    e.Kind = valueAt(kind);
    take(kind);
    return e;
}

bool _Gedcom::readCitation(int i, const QString& context, QList<_ODWOLANIE>& citations)
{
    const GedcomLine& s = m_parsed[i];
    // The levels below are counted from the SOUR line, so the same code reads citations at level 1
    // and at level 2. It reads ahead without moving the pass, which still visits these lines
    // afterwards.
    const int level = s.LevelNumber;
    _ODWOLANIE c;
    c.Source = s.Value;
    c.Context = context;
    // Lines that give the citation's values; a later line of a kind replaces
    // the value of the one before, which then counts as not taken.
    FieldLines& fields = m_localFields;
    fields.clear();
    for (int j = i + 1;; ++j) {
        // A complete file has at least its closing level-0 line after a citation, so running out
        // of lines means the file is cut off. The caller then drops the whole record.
        if (j >= count())
            return false; // the file ends inside the citation
        const GedcomLine& p = m_parsed[j];
        // The line that ends the citation belongs to another structure: an
        // EVEN event after it must not become the citation's context.
        if (p.LevelNumber <= level)
            break;
        if (is(p, QLatin1String("PAGE"))) {
            setField(fields, c.Page, j);
        } else if (is(p, QLatin1String("EVEN"))) {
            // Replaces the context the caller gave for the enclosing structure.
            setField(fields, c.Context, j);
        } else if (is(p, QLatin1String("QUAY"))) {
            int q = 0;
            // A QUAY that is no whole number counts as quality 0, and its line still counts as
            // taken.
            c.Quality = tryParseInt32(p.Value, &q) ? q : 0;
            giveField(fields, &c.Quality, j);
        } else if (is(p, QLatin1String("DATE")) && p.IsLevel(level + 2)) {
            setDateField(fields, c.Date, j);
        } else if (is(p, QLatin1String("TEXT")) && p.IsLevel(level + 2)) {
            setField(fields, c.Text, j);
        } else if (is(p, QLatin1String("CONC")) && (p.IsLevel(level + 1) || p.IsLevel(level + 3))) {
            // For a citation at level 2, DATE and TEXT stand at level 4, below a DATA line, and
            // their continuations at level 5. Continuations at level 3, right below the SOUR line,
            // go into the same text.
            c.Text += p.Value;
            addToField(fields, &c.Text, j);
        } else if (is(p, QLatin1String("CONT")) && (p.IsLevel(level + 1) || p.IsLevel(level + 3))) {
            c.Text = joinCrLf(c.Text, p.Value);
            addToField(fields, &c.Text, j);
        }
    }
    // Counted only here, once the citation is known to be complete.
    take(i);
    citations.append(c);
    return true;
}

// What the lines of one INDI record carry from line to line.
struct _Gedcom::PersonRead
{
    // The context for level-2 citations under the current level-1 structure, empty when that
    // structure gives none.
    QString context;
    // The trimmed TYPE of the last NAME, empty for the main name. It stays until the next NAME,
    // because the level-2 name parts depend on it.
    QString nameType;
    bool inName = false; // inside a level-1 NAME structure
    // A NICK under the main NAME, GEDCOM 5.5's place for a nickname; a
    // level-1 NICK wins over it.
    QString nameNick;
    QStringList titles; // the level-1 TITL values
    FieldLines fields;

    // Ready for the next record; the lists keep their room.
    void clear()
    {
        context.clear();
        nameType.clear();
        inName = false;
        nameNick.clear();
        titles.clear();
        fields.clear();
    }
};

int _Gedcom::zw(int i, const char* tag) const
{
    // For lines that start a level-1 structure: the search ends at the next line of level 1 or 0.
    return findValueLine(i + 1, QString::fromLatin1(tag), 1);
}

void _Gedcom::CzytajOsobyGedcom()
{
    PersonRead st;
    readRecords(
        *this, 1, Persons, [](const GedcomLine& p) { return p.Value == QLatin1String("INDI"); },
        [&](int, _Osoba&) { st.clear(); },
        [&](int i, _Osoba& rec) {
            const GedcomLine& p = m_parsed[i];
            const bool l1 = p.IsLevel(1);
            const bool l2 = p.IsLevel(2);
            if (l1) {
                // Cleared before the readers below run, so that a citation never gets the context
                // of an earlier structure.
                st.context.clear();
                st.inName = is(p, QLatin1String("NAME"));
            }
            // Comes before the level test because the parts of a name stand at level 2; the other
            // readers see level-1 lines only.
            readPersonName(i, rec, st);
            if (!l1)
                return l2 && is(p, QLatin1String("SOUR")) ? readCitation(i, st.context, rec.Citations) : true;
            if (is(p, QLatin1String("SEX")))
                setField(st.fields, rec.Sex, i);
            readPersonEvents(i, rec, st);
            readPersonFacts(i, rec, st);
            if (is(p, QLatin1String("PICTURES")) && !readPersonPictures(i, rec, st.fields))
                return false; // the file ends inside the list
            if (is(p, QLatin1String("SOUR")))
                return readCitation(i, QString(), rec.Citations);
            return true;
        },
        [&](_Osoba& rec) {
            // Decided at the end of the record, since a level-1 NICK may come before or after the
            // NAME. When both say the same, both lines stay counted.
            if (rec.Nickname.isEmpty())
                rec.Nickname = st.nameNick;
            else if (st.nameNick != rec.Nickname)
                releaseField(st.fields, &st.nameNick); // the level-1 NICK won
            // The program's own export writes its title field on NPFX and
            // TITL alike: a title the prefix holds already is not repeated.
            if (!rec.Prefix.isEmpty())
                st.titles.removeAll(rec.Prefix);
            // With the prefix "Dr" and the titles "Dr" and "Count", only "Count" is left.
            rec.Title = st.titles.join(QStringLiteral(", "));
            // Must come last: it fills gaps in the name from the full NAME, and what is a gap is
            // known only once the record has been read.
            UzupelnijNazwiskoGedcom(rec);
        },
        [](const _Osoba& rec, int line) { return recordErrorText(rec.FullName, line); },
        [this](int i) { return fileLine(i); });
}

// The name lines: the main NAME with its parts, the maiden NAME's surname.
void _Gedcom::readPersonName(int i, _Osoba& rec, PersonRead& st)
{
    const GedcomLine& p = m_parsed[i];
    if (p.IsLevel(1) && is(p, QLatin1String("NAME"))) {
        const int type = zw(i, "TYPE");
        st.nameType = valueAt(type).trimmed();
        // "birth" in any letter case marks the main name; the maiden types are compared exactly.
        if (st.nameType.toUpper() == QLatin1String("BIRTH"))
            st.nameType.clear();
        // NAME structures of another type (aka, married, ...) are not read.
        if (st.nameType.isEmpty()) {
            rec.FullName = p.Value;
            giveField(st.fields, &rec.FullName, i, type);
        }
        if (st.nameType == QLatin1String("MAIDEN") || st.nameType == QLatin1String("3")) {
            // "/Kowalska/" becomes "Kowalska". A SURN line below the same NAME replaces it later.
            rec.MaidenName = QString(p.Value).remove(QLatin1Char('/'));
            giveField(st.fields, &rec.MaidenName, i, type);
        }
    }
    if (p.IsLevel(2) && st.nameType.isEmpty()) {
        if (is(p, QLatin1String("GIVN")))
            setField(st.fields, rec.GivenNames, i);
        else if (is(p, QLatin1String("NPFX")))
            setField(st.fields, rec.Prefix, i);
        else if (is(p, QLatin1String("NSFX")))
            setField(st.fields, rec.Suffix, i);
        else if (is(p, QLatin1String("MIDDLE"))) {
            // "Jan" followed by a MIDDLE "Maria" gives "Jan Maria". The GIVN line stays counted,
            // since its text is still part of the field.
            rec.GivenNames += QLatin1Char(' ') + p.Value;
            addToField(st.fields, &rec.GivenNames, i);
        } else if (is(p, QLatin1String("_MARNM")) || is(p, QLatin1String("_MAR"))) {
            setField(st.fields, rec.MarriedName, i);
            rec.HasMarriedName = true;
        } else if (st.inName && is(p, QLatin1String("NICK"))) {
            setField(st.fields, st.nameNick, i);
        }
    }
    if (p.IsLevel(2) && is(p, QLatin1String("SURN"))) {
        if (st.nameType.isEmpty()) {
            setField(st.fields, rec.Surname, i);
        } else if (st.nameType == QLatin1String("MAIDEN") || st.nameType == QLatin1String("3")) {
            // The surname of the maiden NAME, read with it.
            rec.MaidenName = p.Value;
            addToField(st.fields, &rec.MaidenName, i);
        }
    }
}

// Birth, the events of the event table, christening, death and burial.
void _Gedcom::readPersonEvents(int i, _Osoba& rec, PersonRead& st)
{
    const GedcomLine& p = m_parsed[i];
    if (is(p, QLatin1String("BIRT"))) {
        st.context = Contexts.value(CtxBirth);
        readStructure(st.fields, i, rec.BirthDate, rec.BirthPlace, rec.BirthNote);
    }
    // Not an alternative to the tests around it: tags of the table go into Events, the others into
    // fields of the person.
    if (CzyZdarzenieGedcom(p.Tag))
        rec.Events.append(readEvent(i));
    if (is(p, QLatin1String("BAPM")) || is(p, QLatin1String("BAPTISM")) || is(p, QLatin1String("CHR"))) {
        st.context = Contexts.value(CtxBaptism);
        // The three tags share one set of fields, so a CHR after a BAPM replaces its date, place
        // and note.
        readStructure(st.fields, i, rec.BaptismDate, rec.BaptismPlace, rec.BaptismNote);
        const int both = zw(i, "_GODP");
        if (!valueAt(both).isEmpty()) {
            setField(st.fields, rec.Godparents, both);
        } else {
            const int fatherLine = zw(i, "GODFATHER");
            const int motherLine = zw(i, "GODMOTHER");
            const QString father = valueAt(fatherLine);
            const QString mother = valueAt(motherLine);
            // Both names give "father,mother"; with one missing the other stands alone, without a
            // comma.
            rec.Godparents = father.isEmpty() || mother.isEmpty() ? QString(father + mother)
                                                                  : QString(father + QLatin1Char(',') + mother);
            giveField(st.fields, &rec.Godparents, fatherLine, motherLine);
        }
    }
    if (is(p, QLatin1String("DEAT"))) {
        st.context = Contexts.value(CtxDeath);
        // The line itself is enough: a DEAT without date or place still marks the person as dead.
        rec.Deceased = true;
        readStructure(st.fields, i, rec.DeathDate, rec.DeathPlace, rec.DeathNote);
        setField(st.fields, rec.DeathCause, zw(i, "CAUS"));
    }
    if (is(p, QLatin1String("BURI"))) {
        st.context = Contexts.value(CtxBurial);
        readStructure(st.fields, i, rec.BurialDate, rec.BurialPlace, rec.BurialNote);
    }
}

// Titles, occupation, nickname, nationality, religion, address, adoption,
// notes and multimedia links.
void _Gedcom::readPersonFacts(int i, _Osoba& rec, PersonRead& st)
{
    const GedcomLine& p = m_parsed[i];
    if (is(p, QLatin1String("TITL")) && !p.Value.isEmpty()) {
        // A person may hold several titles: each is kept, once.
        if (!st.titles.contains(p.Value))
            st.titles.append(p.Value);
        // A repeated title counts as taken too, since its value is in the list already.
        take(i);
    }
    if (is(p, QLatin1String("OCCU")))
        setField(st.fields, rec.Occupation, i);
    else if (is(p, QLatin1String("NICK")))
        setField(st.fields, rec.Nickname, i);
    else if (is(p, QLatin1String("NATI")))
        setField(st.fields, rec.Nationality, i);
    else if (is(p, QLatin1String("RELI")))
        setField(st.fields, rec.Religion, i);
    if (is(p, QLatin1String("ADDR"))) {
        // The address comes from the lines below; the ADDR line's own
        // value is not read.
        setField(st.fields, rec.Address.City, zw(i, "CITY"));
        const int adr1 = zw(i, "ADR1");
        setField(st.fields, rec.Address.Street, valueAt(adr1).isEmpty() ? zw(i, "ADDR") : adr1);
        setField(st.fields, rec.Address.State, zw(i, "STAE"));
        setField(st.fields, rec.Address.PostalCode, zw(i, "POST"));
        setField(st.fields, rec.Address.Country, zw(i, "CTRY"));
        // Without a CITY line, a PLAC below the address supplies the city.
        if (rec.Address.City.isEmpty())
            setField(st.fields, rec.Address.City, zw(i, "PLAC"));
    }
    // A tag apart from ADOP, which is in the event table and is read as an event.
    if (is(p, QLatin1String("ADOPT"))) {
        st.context = Contexts.value(CtxAdoption);
        takeYes(i);
        setField(st.fields, rec.AdoptionFamily, zw(i, "FAMC"));
    }
    if (is(p, QLatin1String("NOTE"))) {
        QList<int> note;
        rec.Notes = joinCrLf(rec.Notes, recordNote(i, note));
        takeAll(note);
    }
    if (is(p, QLatin1String("OBJE")))
        appendMultimedia(i, rec.Media);
}

// The PICTURES list with its continuations and its primary picture; false
// when the file ends inside it.
bool _Gedcom::readPersonPictures(int i, _Osoba& rec, FieldLines& fields)
{
    const GedcomLine& p = m_parsed[i];
    rec.PictureList = p.Value;
    take(i);
    for (int j = i + 1;; ++j) {
        if (j >= count())
            return false; // the file ends inside the list
        const GedcomLine& q = m_parsed[j];
        if (is(q, QLatin1String("CONC"))) {
            rec.PictureList += q.Value;
            take(j);
        } else if (is(q, QLatin1String("PRIMARY"))) {
            setField(fields, rec.PrimaryPicture, j);
        }
        // Tested after the tags, so the line that ends the list is still read when it is a CONC or
        // a PRIMARY, for instance a PRIMARY at the same level as PICTURES.
        if (q.LevelNumber <= p.LevelNumber)
            break;
    }
    return true;
}

void _Gedcom::CzytajRodzinyGedcom()
{
    QString context;
    FieldLines fields;
    const auto ctx = [this](int k) { return Contexts.value(k); };
    // A spouse or child the file has no INDI record for is not imported.
    QSet<QString> persons;
    // Persons must be complete by now; a person missing from it makes the lines that name that
    // spouse or child count as skipped.
    for (const _Osoba& o : std::as_const(Persons))
        persons.insert(o.Xref);

    readRecords(
        *this, 2, Families, [](const GedcomLine& p) { return p.Value == QLatin1String("FAM"); },
        [&](int, _Fam&) {
            context.clear();
            fields.clear();
        },
        [&](int i, _Fam& rec) {
            const GedcomLine& p = m_parsed[i];
            if (p.IsLevel(2))
                return is(p, QLatin1String("SOUR")) ? readCitation(i, context, rec.Citations) : true;
            if (!p.IsLevel(1))
                return true;

            if (is(p, QLatin1String("HUSB"))) {
                rec.Husband = p.Value;
                // The identifier is stored either way; only the count depends on whether the
                // person exists.
                giveField(fields, &rec.Husband, persons.contains(p.Value) ? i : -1);
            } else if (is(p, QLatin1String("WIFE"))) {
                rec.Wife = p.Value;
                giveField(fields, &rec.Wife, persons.contains(p.Value) ? i : -1);
            } else if (is(p, QLatin1String("CHIL"))) {
                rec.Children.append(p.Value);
                if (persons.contains(p.Value))
                    take(i);
            }
            // Every level-1 line ends the context of the structure before it, so a citation under
            // CHIL, for example, gets none.
            context.clear();

            if (is(p, QLatin1String("MARR"))) {
                rec.Married = 1;
                context = ctx(CtxMarriage);
                readStructure(fields, i, rec.WeddingDate, rec.WeddingPlace, rec.WeddingNote);
            }
            if (is(p, QLatin1String("ENGA"))) {
                context = ctx(CtxEngagement);
                rec.Engaged = 1;
                readStructure(fields, i, rec.EngagementDate, rec.EngagementPlace, rec.EngagementNote);
            }
            // "DIV N" is how some writers say that the couple did not divorce.
            if (is(p, QLatin1String("DIV")) && p.Value == QLatin1String("N"))
                take(i);
            if ((is(p, QLatin1String("ANUL")) || is(p, QLatin1String("DIV"))) && p.Value != QLatin1String("N")) {
                const bool divorce = is(p, QLatin1String("DIV"));
                context = ctx(divorce ? CtxDivorce : CtxAnnulment);
                // Annulment and divorce share one set of fields: the later of the two in the
                // record decides the kind, date, place and note.
                rec.EndKind = divorce ? 2 : 1;
                readStructure(fields, i, rec.EndDate, rec.EndPlace, rec.EndNote);
            }
            if (CzyZdarzenieGedcom(p.Tag))
                rec.Events.append(readEvent(i));
            if (is(p, QLatin1String("NOTE"))) {
                QList<int> note;
                rec.Notes = joinCrLf(rec.Notes, recordNote(i, note));
                takeAll(note);
            }
            if (is(p, QLatin1String("OBJE")))
                appendMultimedia(i, rec.Media);
            if (is(p, QLatin1String("SOUR")))
                return readCitation(i, QString(), rec.Citations);
            return true;
        },
        [](_Fam&) {}, [](const _Fam&, int line) { return recordErrorText(QString(), line); },
        [this](int i) { return fileLine(i); });
}

GedcomError _Gedcom::UnfinishedRecordError() const
{
    int head = count() - 1;
    // Goes back to the level-0 line of the last record. It stops at index 0 whatever stands there,
    // so a file without any such line reports its first line.
    while (head > 0 && m_parsed[head].Level != QLatin1String("0"))
        --head;
    const int line = fileLine(std::max(head, 0));
    // A record the reader dropped already has its message.
    for (const GedcomError& e : Errors)
        if (e.Line == line)
            return e;
    QString name;
    // FirstLine is the index after a record's level-0 line, so this holds only if the last person
    // read is the very record the file ends in. A name from an earlier person is never shown.
    if (!Persons.isEmpty() && Persons.last().FirstLine == head + 1)
        name = Persons.last().FullName;
    return GedcomError{line, recordErrorText(name, line)};
}

void _Gedcom::UzupelnijNazwiskoGedcom(_Osoba& o) const
{
    const QChar slash = QLatin1Char('/');
    // The full name is taken apart only if neither GIVN nor SURN gave anything. "Jan /Kowalski/
    // Jr" gives the given name "Jan", the surname "Kowalski" and the suffix "Jr"; without a slash
    // the whole text is the given name.
    if (o.Surname.isEmpty() && o.GivenNames.isEmpty() && !o.FullName.isEmpty()) {
        const qsizetype s1 = o.FullName.indexOf(slash);
        if (s1 < 0) {
            o.GivenNames = o.FullName.trimmed();
        } else {
            o.GivenNames = o.FullName.first(s1).trimmed();
            const QString rest = o.FullName.sliced(s1 + 1);
            if (!rest.isEmpty()) {
                const qsizetype s2 = rest.indexOf(slash);
                if (s2 < 0) {
                    o.Surname = rest.trimmed();
                } else {
                    o.Surname = rest.first(s2).trimmed();
                    o.Suffix = rest.sliced(s2 + 1).trimmed();
                }
            }
        }
    }
    // Without a maiden name of its own, a person gets the surname as maiden name.
    if (o.MaidenName.isEmpty())
        o.MaidenName = o.Surname;

    if (AgelongTreeMode) {
        // That program writes "given /surname (maiden)/".
        const qsizetype s1 = o.FullName.indexOf(slash);
        if (s1 >= 0 && o.FullName != QLatin1String("//")) {
            // Replaces what was filled in above, GIVN and SURN included. "Anna /Nowak (Kowalska)/"
            // gives "Anna", the surname "Nowak" and the maiden name "Kowalska".
            o.GivenNames = o.FullName.first(s1).trimmed();
            const QString rest = o.FullName.sliced(s1 + 1);
            const qsizetype open = rest.indexOf(QLatin1Char('('));
            if (open >= 0) {
                o.Surname = rest.first(open).trimmed();
                const qsizetype close = rest.indexOf(QLatin1Char(')'), open + 1);
                // An unclosed bracket gives no maiden name; the surname before it is kept.
                o.MaidenName = close < 0 ? QString() : rest.sliced(open + 1, close - open - 1).trimmed();
            } else {
                // Undoes the default set above: in these files a surname without brackets means
                // that no maiden name is known.
                o.MaidenName.clear();
                const qsizetype s2 = rest.indexOf(slash);
                o.Surname = s2 < 0 ? QString() : rest.first(s2).trimmed();
            }
        } else {
            // Without a slash, or with the bare "//", the full name counts as unknown and the
            // three parts are emptied.
            o.Surname.clear();
            o.GivenNames.clear();
            o.MaidenName.clear();
        }
    }
}
