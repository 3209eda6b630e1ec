/*
 * Keeps a tree of keys and named values in the user's INI settings file through QSettings,
 * matching names without regard to letter case. A key path is split, then resolved level by level
 * to its stored spelling; OpenKey keeps the result in m_current, and the value methods work below
 * it. An empty m_current means the program key itself, which is also the state before the first
 * OpenKey. Value names are escaped for storage and decoded when listed.
 */
#include "platform/Registry.h"

#include <QSettings>
#include <QVariant>

#include <iterator>

namespace {

// Both names decide which file QSettings opens and also form the prefix that splitKeyPath strips;
// with either changed, settings already stored are no longer found.
constexpr const char* kOrganization = "Korvex";
constexpr const char* kApplication = "Ormalin";

// Names of a key path below the program key; *ok is false for a path with an
// empty name in the middle ("a//b") or a "." or ".." name.
QStringList splitKeyPath(const QString& path, bool* ok)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (p.startsWith(QLatin1Char('/')))
        p.remove(0, 1);
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    *ok = true;
    // An empty path, or one of slashes only, is valid and means the program key; *ok tells this
    // empty list from the one for a bad path.
    if (p.isEmpty())
        return {};
    QStringList names = p.split(QLatin1Char('/'));
    for (const QString& n : names) {
        if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")) {
            *ok = false;
            return {};
        }
    }
    // The full path of the program key names the program key.
    static const QStringList prefix = {QStringLiteral("Software"), QString::fromLatin1(kOrganization),
                                       QString::fromLatin1(kApplication)};
    // Four names whose first three match the prefix leave just the fourth, and the three alone
    // leave the program key. A shorter path such as "Software" stays an ordinary key below it.
    if (names.size() >= prefix.size()) {
        bool same = true;
        for (qsizetype i = 0; i < prefix.size(); ++i)
            same = same && names[i].compare(prefix[i], Qt::CaseInsensitive) == 0;
        if (same)
            names.erase(names.begin(), names.begin() + prefix.size());
    }
    return names;
}

// Value names may hold "/" and "\" (the settings file would take them for
// key separators): they are stored escaped. "%" is escaped first and restored
// last, so decoding walks the table backwards.
struct NameEscape
{
    QLatin1String plain;
    QLatin1String coded;
};
constexpr NameEscape kNameEscapes[] = {
    {QLatin1String("%"), QLatin1String("%25")},
    {QLatin1String("/"), QLatin1String("%2F")},
    {QLatin1String("\\"), QLatin1String("%5C")},
};

QString encodeValueName(const QString& name)
{
    QString s = name;
    for (const NameEscape& e : kNameEscapes)
        s.replace(e.plain, e.coded);
    return s;
}

QString decodeValueName(const QString& stored)
{
    QString s = stored;
    // "a/b%2F" is stored as "a%2Fb%252F". Going backwards, "%2F" is restored first, giving
    // "a/b%252F", then "%25", giving the name back; the other order would end in "a/b/".
    for (auto e = std::rbegin(kNameEscapes); e != std::rend(kNameEscapes); ++e)
        s.replace(e->coded, e->plain);
    return s;
}

QString matchName(const QStringList& existing, const QString& wanted)
{
    // The exact spelling wins, since a file may hold both "Width" and "width"; otherwise the first
    // match in the list is taken. An empty result means no match.
    if (existing.contains(wanted))
        return wanted;
    for (const QString& e : existing) {
        if (e.compare(wanted, Qt::CaseInsensitive) == 0)
            return e;
    }
    return QString();
}

QString joinPath(const QString& parent, const QString& name)
{
    return parent.isEmpty() ? name : parent + QLatin1Char('/') + name;
}

// Gives numbers and texts one comparable form: the integer 5 and the text "5" both become "5",
// which writeValue relies on.
QString variantText(const QVariant& v)
{
    // A hand-edited value with commas reads back as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

} // namespace

Registry::Registry()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QString::fromLatin1(kOrganization), QString::fromLatin1(kApplication)))
{
}

Registry::~Registry()
{
    m_settings->sync();
}

// Follows the path from the program key, not from m_current, and sets *actual only on success.
// With `create` nothing is written: QSettings knows a group only by the values in it, so a new key
// does not exist until its first value is stored.
bool Registry::resolveKey(const QString& path, bool create, QString* actual) const
{
    bool ok = false;
    const QStringList names = splitKeyPath(path, &ok);
    if (!ok)
        return false;
    QString current;
    bool exists = true;
    for (const QString& name : names) {
        QString found;
        // Below a missing level nothing can be stored, so the remaining names are taken as given:
        // with only "Tools" stored, "tools/New/x" becomes "Tools/New/x".
        if (exists) {
            // The group is state of the shared settings object; without the matching endGroup()
            // later full keys would land below it.
            m_settings->beginGroup(current);
            found = matchName(m_settings->childGroups(), name);
            m_settings->endGroup();
        }
        if (found.isEmpty()) {
            if (!create)
                return false;
            exists = false;
            found = name;
        }
        current = joinPath(current, found);
    }
    *actual = current;
    return true;
}

bool Registry::OpenKey(const QString& path, bool canCreate)
{
    QString actual;
    // On failure the key opened before stays current.
    if (!resolveKey(path, canCreate, &actual))
        return false;
    m_current = actual;
    return true;
}

void Registry::CloseKey()
{
    // Value calls made after this work on the program key; they do not fail.
    m_current.clear();
}

bool Registry::KeyExists(const QString& path) const
{
    QString actual;
    return resolveKey(path, false, &actual);
}

bool Registry::DeleteKey(const QString& path)
{
    QString actual;
    // The program key cannot be deleted: QSettings takes an empty name in remove() as everything
    // in the current group.
    if (!resolveKey(path, false, &actual) || actual.isEmpty())
        return false;
    m_settings->remove(actual);
    // A current key inside the deleted one is closed too, so that a later write does not bring it
    // back. The added slash keeps "ListsOld" open when "Lists" is deleted.
    if (m_current.compare(actual, Qt::CaseInsensitive) == 0 ||
        m_current.startsWith(actual + QLatin1Char('/'), Qt::CaseInsensitive))
        m_current.clear();
    return true;
}

QStringList Registry::GetKeyNames() const
{
    m_settings->beginGroup(m_current);
    const QStringList names = m_settings->childGroups();
    m_settings->endGroup();
    return names;
}

QStringList Registry::GetValueNames() const
{
    m_settings->beginGroup(m_current);
    const QStringList stored = m_settings->childKeys();
    m_settings->endGroup();
    QStringList names;
    for (const QString& s : stored)
        names.append(decodeValueName(s));
    return names;
}

// Gives the stored, still escaped spelling of a value of the current key, or an empty text when
// there is none; the callers take empty as "not there".
QString Registry::actualValueName(const QString& name) const
{
    if (name.isEmpty())
        return QString();
    m_settings->beginGroup(m_current);
    const QString found = matchName(m_settings->childKeys(), encodeValueName(name));
    m_settings->endGroup();
    return found;
}

QString Registry::valueKey(const QString& actualName) const
{
    return joinPath(m_current, actualName);
}

bool Registry::ValueExists(const QString& name) const
{
    return !actualValueName(name).isEmpty();
}

bool Registry::DeleteValue(const QString& name)
{
    const QString actual = actualValueName(name);
    if (actual.isEmpty())
        return false;
    m_settings->remove(valueKey(actual));
    return true;
}

QString Registry::ReadString(const QString& name) const
{
    const QString actual = actualValueName(name);
    // A missing value and a stored empty text look alike here; ValueExists tells them apart.
    return actual.isEmpty() ? QString() : variantText(m_settings->value(valueKey(actual)));
}

int Registry::ReadInteger(const QString& name, int def, bool* ok) const
{
    const QString actual = actualValueName(name);
    bool converted = false;
    int value = def;
    if (!actual.isEmpty()) {
        value = variantText(m_settings->value(valueKey(actual))).trimmed().toInt(&converted);
        // A failed toInt() gives 0, so the default is put back: " 12 " reads as 12, but "12px"
        // gives `def` with *ok false, as a missing value does.
        if (!converted)
            value = def;
    }
    if (ok)
        *ok = converted;
    return value;
}

bool Registry::ReadBool(const QString& name, bool def, bool* ok) const
{
    bool converted = false;
    // The 0 is never used as an answer: `converted` decides, so "2" is true while the text "true"
    // gives `def`.
    const int value = ReadInteger(name, 0, &converted);
    if (ok)
        *ok = converted;
    return converted ? value != 0 : def;
}

bool Registry::WriteString(const QString& name, const QString& value)
{
    return writeValue(name, value);
}

bool Registry::WriteInteger(const QString& name, int value)
{
    return writeValue(name, value);
}

bool Registry::writeValue(const QString& name, const QVariant& value)
{
    if (name.isEmpty())
        return false;
    // An existing value keeps its stored spelling: writing "WIDTH" over "Width" changes that value
    // and adds no second one.
    QString actual = actualValueName(name);
    if (actual.isEmpty()) {
        actual = encodeValueName(name);
    } else if (variantText(m_settings->value(valueKey(actual))) == variantText(value)) {
        // Written as it is stored: nothing changes, and the file is not
        // written again for it (every write of it waits for the disk; the
        // list orders and the tools are written back at every exit).
        return true;
    }
    m_settings->setValue(valueKey(actual), value);
    return true;
}

bool Registry::WriteBool(const QString& name, bool value)
{
    return WriteInteger(name, value ? 1 : 0);
}

bool Registry::Flush()
{
    // sync() returns nothing, so a failed write shows only in the status.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString Registry::FileName() const
{
    return m_settings->fileName();
}
