#include "gedcom/GedcomLineParser.h"

#include "foundation/TextHelpers.h"

int GedcomLevelNumber(const QString& text)
{
    // Nine digits at most keep the value within an int; no real file nests
    // that deep, and a longer "number" is text, not a level.
    if (text.isEmpty() || text.size() > 9)
        return -1;
    int n = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

namespace {

// Texts up to this length are shared; longer ones (notes) seldom repeat.
constexpr qsizetype SharedLength = 40;
// The table stops growing here: a file of unique values must not make it the
// size of the file.
constexpr size_t SharedCount = 50000;

} // namespace

void GedcomLineParser::Reset()
{
    m_lastLevel = -1;
    m_lastTag.clear();
    AgelongTreeMode = false;
    m_shared.clear();
}

QString GedcomLineParser::shared(QStringView text)
{
    if (text.isEmpty())
        return QString();
    if (text.size() > SharedLength)
        return text.toString();
    if (const auto it = m_shared.find(text); it != m_shared.end())
        return *it;
    QString made = text.toString();
    if (m_shared.size() < SharedCount)
        m_shared.insert(made);
    return made;
}

GedcomLine GedcomLineParser::Parse(const QString& line)
{
    GedcomLine r;
    int level = -1;
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        r.Level = shared(QStringView(line).first(blank).trimmed());
        const QStringView rest = QStringView(line).sliced(blank + 1).trimmed();
        const qsizetype b2 = rest.indexOf(QLatin1Char(' '));
        if (b2 >= 0) {
            r.Tag = shared(rest.first(b2).trimmed());
            const QStringView value = rest.sliced(b2 + 1).trimmed();
            if (value.contains(QLatin1String("@@")))
                r.Value =
                    value.toString().replace(QLatin1String("@@"), QLatin1String("@")); // "@@" stands for one at-sign
            else
                r.Value = shared(value);
        } else {
            r.Tag = shared(rest);
        }
        if (r.Tag == QLatin1String("SOUR") && r.Value == QLatin1String("AgelongTree"))
            AgelongTreeMode = true;
        level = GedcomLevelNumber(r.Level);
    }
    if (level >= 0) {
        r.LevelNumber = level;
        m_lastLevel = level;
        m_lastTag = r.Tag;
        return r;
    }

    // A continuation line: the whole line is the value.
    r.Value = line;
    if (m_lastTag == QLatin1String("TEXT") || m_lastTag == QLatin1String("NOTE")) {
        r.Tag = QStringLiteral("CONC");
        r.LevelNumber = m_lastLevel + 1;
    } else {
        r.Tag = m_lastTag;
        r.LevelNumber = m_lastLevel;
    }
    r.Level = QString::number(r.LevelNumber);
    m_lastLevel = r.LevelNumber;
    m_lastTag = r.Tag;
    return r;
}
