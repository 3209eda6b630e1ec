#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/AtomicFile.h"

// An INI settings file with the semantics the program's settings files have
// always had: sections and keys match without regard to letter case, a missing
// key gives the caller's default, values are plain text (a value with commas
// stays one value, nothing is unquoted). The file is read once when the object
// is made and written back by UpdateFile() (atomically: temporary file, then
// rename). Reading accepts UTF-8 with or without BOM, UTF-16LE with BOM, and
// falls back to Windows-1250 for files written by older programs; writing is
// UTF-8 with LF line ends, without a byte-order mark unless SetUtf8Bom asks
// for one, and creates missing parent folders.
// UpdateFile() applies the changes made through this object to the file as it
// is on disk at that moment, so two objects open on one file do not undo each
// other's changes. Line breaks in written names and values become spaces: a
// value is one line and can never add keys or sections to the file.
class IniFile
{
public:
    explicit IniFile(const QString& fileName);
    ~IniFile();

    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    QString FileName() const { return m_fileName; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // "1"/"0" are written; on reading any integer other than 0 is true, and a
    // value that is not an integer gives the default.
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    double ReadFloat(const QString& section, const QString& key, double def) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void WriteFloat(const QString& section, const QString& key, double value);

    // Keys of a section in file order.
    QStringList ReadSection(const QString& section) const;
    // Section names in file order.
    QStringList ReadSections() const;
    // "key=value" lines of a section in file order.
    QStringList ReadSectionValues(const QString& section) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

    // Writes pending changes to disk. False (and the old file untouched) when
    // the file cannot be written. Called by the destructor when changes are pending.
    bool UpdateFile();
    // The file is written with the UTF-8 byte-order mark, for the files whose
    // readers take their encoding from it (without one they read the ANSI
    // code page).
    void SetUtf8Bom(bool on) { m_utf8Bom = on; }
    bool IsModified() const { return m_modified; }
    // What the last UpdateFile met: why it failed, or that the file was
    // written but its folder could not be synced; nothing after a clean write.
    const FileWriteFailure& LastWriteFailure() const { return m_writeFailure; }

private:
    struct Entry
    {
        QString key;
        QString value;
        bool raw = false; // a comment or other line kept as it stands (text in `value`)
    };
    struct Section
    {
        QString name;
        QVector<Entry> entries;
        // Case-folded key -> position of the entry read for it, so that a
        // section of thousands of keys is read and written in linear time.
        QHash<QString, qsizetype> index;

        qsizetype find(const QString& key) const;
        void append(Entry entry);
        void reindex();
    };
    // One change made through this object. Changes are replayed on the file
    // as it is on disk when it is written, so another IniFile that saved the
    // same file meanwhile keeps its changes (as with a file written through
    // key by key).
    struct Change
    {
        enum Kind { Write, Delete, Erase } kind;
        QString section;
        QString key;
        QString value;
    };
    struct Content
    {
        QStringList preamble; // lines before the first section
        QVector<Section> sections;
        QHash<QString, qsizetype> index; // case-folded section name -> position

        void reindex();
    };

    void load();
    static Content parse(const QString& text);
    static QByteArray serialize(const Content& content, bool utf8Bom);
    static void apply(Content& content, const Change& change);
    static Section* findSection(Content& content, const QString& name);
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;
    const Entry* findEntry(const QString& section, const QString& key) const;
    void change(Change c);

    QString m_fileName;
    Content m_content;
    QVector<Change> m_pending;
    bool m_modified = false;
    bool m_utf8Bom = false;
    FileWriteFailure m_writeFailure;
};
