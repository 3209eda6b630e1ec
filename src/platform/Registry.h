#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;
class QVariant;

// The current user's settings key of the program (Software\Korvex\Ormalin),
// kept in the user's configuration folder. Keys are paths below that key with
// "/" between the names ("AppForm/TFormX"; "\" is accepted as well, and a path
// that starts with "Software/Korvex/Ormalin" names the same key). Every path is
// taken from the program key, whatever key is open. Key and value names match
// without regard to letter case. Values are read and written under the key
// opened last (the program key itself while none is open).
//
// A key exists while it holds a value somewhere below it: a key created by
// OpenKey(path, true) and left empty is not kept.
class Registry
{
public:
    Registry();
    ~Registry();

    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Opens a key for the value operations; false when it does not exist and
    // canCreate is false (the key open before stays open), or the path is bad.
    bool OpenKey(const QString& path, bool canCreate);
    // Returns to the program key. Pending changes reach the disk once, when
    // the object ends or Flush is called: every write of the file waits for
    // the disk, and a caller that closes key after key (the eight list
    // orders, saved at every exit) would write the whole file each time.
    void CloseKey();
    // Path of the open key below the program key ("" for the program key).
    QString CurrentPath() const { return m_current; }

    bool KeyExists(const QString& path) const;
    // Deletes a key with everything below it. The program key itself is not
    // deleted.
    bool DeleteKey(const QString& path);
    // Names of the keys directly below the open key.
    QStringList GetKeyNames() const;
    // Names of the values of the open key.
    QStringList GetValueNames() const;

    bool ValueExists(const QString& name) const;
    bool DeleteValue(const QString& name);

    // A missing value reads as an empty text.
    QString ReadString(const QString& name) const;
    // A value that is missing or not an integer gives def and sets *ok false.
    int ReadInteger(const QString& name, int def = 0, bool* ok = nullptr) const;
    // Stored as the integer 1 or 0; any integer other than 0 reads as true.
    bool ReadBool(const QString& name, bool def = false, bool* ok = nullptr) const;

    // False when the name is empty.
    bool WriteString(const QString& name, const QString& value);
    bool WriteInteger(const QString& name, int value);
    bool WriteBool(const QString& name, bool value);

    // Writes pending changes to disk; false when the settings file cannot be
    // written.
    bool Flush();
    // The file that holds the values.
    QString FileName() const;

private:
    bool resolveKey(const QString& path, bool create, QString* actual) const;
    QString actualValueName(const QString& name) const;
    QString valueKey(const QString& actualName) const;
    // Writes under the stored letter case of an existing value; false for an
    // empty name.
    bool writeValue(const QString& name, const QVariant& value);

    std::unique_ptr<QSettings> m_settings;
    QString m_current; // actual path of the open key, "" for the program key
};
