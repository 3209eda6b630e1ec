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

void GedcomLineParser::Reset()
{
    m_lastLevel = -1;
    m_lastTag.clear();
    AgelongTreeMode = false;
}

GedcomLine GedcomLineParser::Parse(const QString& line)
{
    GedcomLine r;
    int level = -1;
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        r.Level = line.first(blank).trimmed();
        const QString rest = line.sliced(blank + 1).trimmed();
        const qsizetype b2 = rest.indexOf(QLatin1Char(' '));
        if (b2 >= 0) {
            r.Tag = rest.first(b2).trimmed();
            r.Value = rest.sliced(b2 + 1).trimmed().replace(QLatin1String("@@"), QLatin1String("@")); // "@@" stands for one at-sign
        } else {
            r.Tag = rest;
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
