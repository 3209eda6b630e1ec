#pragma once

#include <QString>
#include <QtGlobal>

#include <type_traits>

// Small utilities shared by several subsystems: settings exchange, tolerant
// number reading and formatting, locating moved files, identifiers, safe file
// names, file sizes and random texts.

// One setting of a settings store (an IniFile, or anything that reads and
// writes strings, integers and booleans by section and key) in the value's
// own type: QString, int or bool.
template <class Store, class T>
T IniReadValue(Store& store, const QString& section, const QString& key, const T& def)
{
    static_assert(std::is_same_v<T, QString> || std::is_same_v<T, int> || std::is_same_v<T, bool>);
    if constexpr (std::is_same_v<T, QString>)
        return store.ReadString(section, key, def);
    else if constexpr (std::is_same_v<T, int>)
        return store.ReadInteger(section, key, def);
    else
        return store.ReadBool(section, key, def);
}

template <class Store, class T>
void IniWriteValue(Store& store, const QString& section, const QString& key, const T& value)
{
    static_assert(std::is_same_v<T, QString> || std::is_same_v<T, int> || std::is_same_v<T, bool>);
    if constexpr (std::is_same_v<T, QString>)
        store.WriteString(section, key, value);
    else if constexpr (std::is_same_v<T, int>)
        store.WriteInteger(section, key, value);
    else
        store.WriteBool(section, key, value);
}

// Exchange of one setting with a settings store. With the read flag the
// variable takes the stored value, its current content being the default;
// without it the variable is written. Always true.
template <class Store, class T>
bool IniExchange(bool read, Store& store, const QString& section, const QString& key, T& value)
{
    if (read)
        value = IniReadValue(store, section, key, value);
    else
        IniWriteValue(store, section, key, value);
    return true;
}

template <class Store>
bool IniExchangeString(bool read, Store& store, const QString& section, const QString& key, QString& value)
{
    return IniExchange(read, store, section, key, value);
}

template <class Store>
bool IniExchangeInteger(bool read, Store& store, const QString& section, const QString& key, int& value)
{
    return IniExchange(read, store, section, key, value);
}

template <class Store>
bool IniExchangeBool(bool read, Store& store, const QString& section, const QString& key, bool& value)
{
    return IniExchange(read, store, section, key, value);
}

// The number rounded half away from zero to the count of decimals and written
// with exactly that many decimals in the user's number format (thousands
// separators, decimal separator).
QString FormatFloatRounded(double x, int decimals);

// The text as a whole number, else the default; a blank text gives the default
// untouched by the bounds, any other result is held within the bounds in force.
int StrToIntRange(const QString& text, int def, bool useMin, bool useMax, int min, int max);

// The text as a number whichever of "," and "." the user took as the decimal
// separator (absolute with the flag), else the default; a blank text gives the
// default untouched by the bounds, any other result is held within the bounds
// in force.
double StrToFloatAnySep(const QString& text, double def, bool absolute, bool useMin, bool useMax, double min,
                        double max);

// For media whose folder moved: the first existing file base + tail, trying the
// tails of the stored path after each of its separators ("\" or "/") from the
// longest; else the stored path unchanged. Only files inside the base folder
// are found ("..": never outside it).
QString LocateFileUnderFolder(const QString& baseFolder, const QString& storedPath);

// A new GUID in upper-case hexadecimal with hyphens: 38 characters with braces,
// 36 without.
QString NewGuidText(bool withoutBraces);

// The name made safe as part of a file name: trimmed, lower-cased with the
// flag, and each of & \ / : * ? " ' < > | . # made "_" (callers add the
// extension after cleaning).
QString CleanFileName(const QString& name, bool lowerCase);
// True when cleaning the name with the same flag changes nothing.
bool IsValidFileName(const QString& name, bool lowerCase);

// The file's size in bytes / 1024; 0 for a missing file or a folder. The out
// halves (when given) receive the high and low 32 bits of the size in bytes.
double GetFileSizeKB(const QString& path, quint32* high = nullptr, quint32* low = nullptr);
double GetFileSizeMB(const QString& path);
// True when both files have the same size; a missing file counts as size 0.
bool SameFileSize(const QString& a, const QString& b);

// 12 to 19 capital letters A to Y from the system's cryptographic generator
// (it serves as a throw-away password).
QString GetRandomText();
