#pragma once

// Helpers shared by the readers and writers of the database file's elements.
// Internal to the data module: nothing outside src/datafile includes this.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <pugixml.hpp>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/FieldLists.h"
#include "model/IdLists.h"

class KVBaza;
class KVCommentList;
class TZdjecie;

namespace datafile {

// The texts of the load's failures in the program's text table, so that
// they follow the interface language: 2 "Błędna struktura pliku XML [",
// 9 "Nie można zlokalizować pliku: [", 23 "Nie można wczytać pliku " and the
// messages of the data file from 2901 on (and 96000).
namespace texts {
constexpr int NieXml = 2;           // + path + "]"
constexpr int BrakPliku = 9;        // + path + "]"
constexpr int NieMoznaWczytac = 23; // + path + "!"
constexpr int BrakPamieciOdczyt = 2901;
constexpr int BrakPamieciZapis = 2902;
constexpr int NieznanaWersja = 2903;  // %s: the file's version
constexpr int MiejsceWPliku = 2904;   // %s line, %s column
constexpr int Element = 2905;         // %s: the element
constexpr int ElementAtrybut = 2906;  // %s the element, %s the attribute
constexpr int NieLiczba = 2907;       // %s: the value
constexpr int BrakWpisu = 2908;       // %s the count's name, %s the count
constexpr int PierwszaWersja = 96000; // a first-version file: opened, nothing in it read
} // namespace texts

// A value the reader must convert and cannot: it ends the load. Thrown only
// inside the reader and caught where the load starts, so it never reaches a
// caller of the data module.
struct ReadFailure
{
    QString message;
};

// Ends the load with a message that says which element and which attribute.
[[noreturn]] void Fail(const pugi::xml_node& element, const char* attribute, const QString& problem);
// The same for a numbered attribute: base + "_" + position (+ suffix).
[[noreturn]] void FailNumbered(const pugi::xml_node& element, std::string_view base, int position,
                               const QString& problem, std::string_view suffix = {});

// The problem of a numbered entry that is missing although the count under
// countName says there are `count` of them.
QString MissingEntry(const char* countName, int count);

// The name of an element for messages: its name and, when it has one, its id.
QString DescribeElement(const pugi::xml_node& element);

inline QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The texts of attribute values for the attributes of one record kind, by
// the attribute's position (in the catalogue or in a list of fixed names),
// each position remembering its last two values. Consecutive records of a
// family file repeat most values ("0", "-1", surnames, places, event kinds,
// insertion days); a repeated value shares the text made for it the first
// time, which costs neither a conversion nor an allocation, and the records
// then share one copy in memory. Texts that repeat further apart (the places
// and given names of a large file) are shared through a table of fixed size
// of the texts made so far. The text is exactly Text(value).
class FieldTexts
{
public:
    explicit FieldTexts(int count)
        : m_fields(static_cast<size_t>(count))
    {
    }
    // Valid until the next call for the same position.
    const QString& Get(int position, const char* utf8);

private:
    static constexpr size_t MaxLength = 63; // longer values are not remembered
    struct Entry
    {
        size_t length = MaxLength + 1; // nothing yet
        char bytes[MaxLength];
        QString text;
    };
    struct Field
    {
        Entry entries[2];
        int older = 0; // the entry a new value replaces
    };
    // A text not among a position's last two values: the one made before
    // for the same bytes, or a new one.
    const QString& shared(Entry& entry, const char* utf8, size_t length);

    std::vector<Field> m_fields;
    QString m_long;
    // The texts made so far, by a hash of their bytes (one per slot: a later
    // text of the same slot takes its place). Made on first use.
    std::vector<Entry> m_shared;
};

// A whole 32-bit number in the form every number of the file may take (the
// shared parser's form: optional leading blanks, a sign, decimal digits or a
// hexadecimal "$"/"0x" form); false when the text is no such number.
bool ParseInt(const char* text, int* value);
// The attribute's value as a whole number; a value that is none ends the load.
int RequireInt(const pugi::xml_node& element, const char* name, const char* value);
// A numbered attribute's value as a whole number; the name is made only for
// the message of a value that is none.
int RequireNumberedInt(const pugi::xml_node& element, std::string_view base, int position, const char* value);
// The comma list of ids (blanks after a comma skipped, order and repeats
// kept); an entry that is not a whole number ends the load.
IdList RequireIdList(const pugi::xml_node& element, const char* name, const char* value);

// The attribute names of one record kind's catalogue, looked up as the
// catalogue matches them: without regard to letter case, the first entry of
// a name winning.
class CatalogueNames
{
public:
    explicit CatalogueNames(const AttributeCatalog& catalogue);
    // Field id of the name, or -1 when the catalogue does not hold it.
    int Find(const char* name) const;
    // Position in the catalogue of the name, or -1 (as Find decides).
    int Position(const char* name) const;
    // The name is exactly (letter case included) the one at the position.
    bool NameIs(int position, const char* name) const
    {
        return std::strcmp(m_names[static_cast<size_t>(position)].constData(), name) == 0;
    }

    int Count() const { return static_cast<int>(m_names.size()); }
    const QByteArray& Name(int index) const { return m_names[static_cast<size_t>(index)]; }
    int Id(int index) const { return m_ids[static_cast<size_t>(index)]; }

private:
    // Position by the catalogue's own matching, for names the quick table
    // cannot settle.
    int IndexOf(std::string_view name) const;

    struct AsciiNoCaseHash
    {
        size_t operator()(std::string_view s) const;
    };
    struct AsciiNoCaseEqual
    {
        bool operator()(std::string_view a, std::string_view b) const;
    };

    AttributeCatalog m_catalogue;
    std::vector<QByteArray> m_names;
    std::vector<int> m_ids;
    std::unordered_map<std::string_view, int, AsciiNoCaseHash, AsciiNoCaseEqual> m_index; // name -> position
    // The quick table: one bucket per key of a name (its length and four of
    // its letters, without regard to case) holding the position of the one
    // catalogue name of that key (the first entry of that name); Empty when
    // no name has the key, Shared when several do. Every attribute of a data
    // file is looked up here: most names are settled by one comparison.
    static constexpr int Empty = -1;
    static constexpr int Shared = -2;
    static constexpr size_t BucketBits = 12;
    std::vector<int16_t> m_buckets;
    bool m_asciiOnly = true; // every catalogue name is plain ASCII
};

// Fixed attribute names of an element without a catalogue, matched exactly
// (letter case included). Find gives the name's position in the list, or -1.
class FixedNames
{
public:
    FixedNames(std::initializer_list<const char*> names)
        : m_names(names)
    {
    }
    // For the attributes of one element in document order: the names after
    // the last one found are tried first. Start each element with cursor 0.
    int Find(const char* name, int& cursor) const;
    const char* Name(int index) const { return m_names[static_cast<size_t>(index)]; }

private:
    std::vector<const char*> m_names;
};

// The attributes of one element that lie outside its catalogue, sorted in one
// pass into plain names ("ID", "ZDA", "Odwolania") and numbered names
// ("ZDA_3", "CM_N_2", "DZI_4_ADOP": a base, a position from 1 and an optional
// suffix). As with a lookup by name, the first attribute of a name counts.
class ElementAttributes
{
public:
    // Empties the element's attributes, keeping the memory for the next one.
    void Clear()
    {
        m_plain.clear();
        m_numbered.clear();
    }
    void Collect(const pugi::xml_attribute& attribute);
    // Call once after the last Collect.
    void Finish();

    // The value of a plain name, or null when the element lacks it.
    const char* Plain(std::string_view name) const;
    // The value of base + "_" + position (+ suffix), or null.
    const char* Numbered(std::string_view base, int position, std::string_view suffix = {}) const;
    // Positions present for the base (without suffix), ascending.
    std::vector<std::pair<int, const char*>> Entries(std::string_view base) const;
    // The number of numbered names of the element, all bases together.
    qsizetype NumberedCount() const { return static_cast<qsizetype>(m_numbered.size()); }

private:
    struct Entry
    {
        std::string_view base;
        std::string_view suffix;
        int position = 0;
        const char* value = nullptr;
        int order = 0;
    };
    std::vector<std::pair<std::string_view, const char*>> m_plain;
    std::vector<Entry> m_numbered;
};

// Reads a counted list: the count under the base name, the ids under the
// numbered names 1 to count. With skipMissing a missing numbered name is left
// out; otherwise it ends the load, as a count larger than the names present
// does. A missing count gives an empty list.
IdList ReadCountedList(const pugi::xml_node& element, const ElementAttributes& attributes, const char* base,
                       bool skipMissing);

// Comments ("CM_N_" and "CM_V_" with a position, "CM" the count) into the list.
void ReadComments(KVCommentList& list, const pugi::xml_node& element, const ElementAttributes& attributes);

// ---- writing ------------------------------------------------------------------------------

// How the save writes the document: no declaration and no indentation.
inline constexpr unsigned SaveFormat = pugi::format_raw | pugi::format_no_declaration;

// Collects what the document writer gives into a string.
class StringWriter : public pugi::xml_writer
{
public:
    void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), size); }
    std::string bytes;
};

void SetAttr(pugi::xml_node& element, const char* name, const QString& value);
void SetAttr(pugi::xml_node& element, const char* name, int value);
// base + "_" + position
void SetNumberedAttr(pugi::xml_node& element, const char* base, int position, int value);
void SetNumberedAttr(pugi::xml_node& element, const char* base, int position, const QString& value);
// base + "_" + position + suffix ("DZI_3_ADOP")
void SetNumberedAttr(pugi::xml_node& element, const char* base, int position, const char* suffix, int value);
// The numbered entries first, then the count (also "0" for an empty list).
void WriteCountedList(pugi::xml_node& element, const char* base, const IdList& ids);
// Nothing for an empty list; else the name and text of each comment, then "CM".
void WriteComments(pugi::xml_node& element, const KVCommentList& list);

// Writes the catalogue attributes of a record whose stored text is not empty,
// in catalogue order. `text(position, id)` gives the stored text of the field
// at that catalogue position (with that field id), by value or as a reference
// valid until the next call, and may substitute it.
template <class TextOf>
void WriteCatalogue(pugi::xml_node& element, const CatalogueNames& names, TextOf text)
{
    for (int i = 0; i < names.Count(); ++i) {
        // A reference when `text` gives one: most stored texts are the record's own.
        const QString& value = text(i, names.Id(i));
        if (!value.isEmpty())
            SetAttr(element, names.Name(i).constData(), value);
    }
}

// Reads the catalogue attributes of the elements of one collection into their
// records. Consecutive elements carry their attributes in much the same order
// (the catalogue's, leaving out the empty ones), so each catalogue position
// remembers the one that followed it last time: most names are recognised by
// one comparison with that guess, the others are looked up. Values repeat as
// FieldTexts shares them. The setters count their changes in licznikZmian
// (the load's ReadContext::licznikZmian; null: nothing is counted).
class CatalogueReader
{
public:
    CatalogueReader(const CatalogueNames& names, KVBaza* licznikZmian)
        : m_names(names),
          m_licznikZmian(licznikZmian),
          m_texts(names.Count()),
          m_next(static_cast<size_t>(names.Count()) + 1, -1)
    {
    }

    // The catalogue attributes of the element, in document order, into the
    // record; every other attribute goes to `attributes`.
    template <class Record>
    void Read(const pugi::xml_node& element, Record& record, ElementAttributes& attributes)
    {
        size_t after = 0; // 0 at the start, else 1 + the position last found
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
            const char* name = a.name();
            const int guess = m_next[after];
            const int position = guess >= 0 && m_names.NameIs(guess, name) ? guess : m_names.Position(name);
            if (position < 0) {
                attributes.Collect(a);
                continue;
            }
            m_next[after] = position;
            after = static_cast<size_t>(position) + 1;
            const QString& text = m_texts.Get(position, a.value());
            // Every kind answers by catalogue position, which skips the lookup
            // of the id; the kinds whose changes are counted take the counter.
            if constexpr (requires { record.SetAttributeTextAt(position, text, m_licznikZmian); })
                record.SetAttributeTextAt(position, text, m_licznikZmian);
            else
                record.SetAttributeTextAt(position, text);
        }
        attributes.Finish();
    }

private:
    const CatalogueNames& m_names;
    KVBaza* m_licznikZmian;
    FieldTexts m_texts;
    std::vector<int> m_next; // by 1 + position (0: the start), the position found next last time
};

// The extension of a path with its dot (".jpg"), or empty: what the exported
// copies of files are named with after their record id.
QString PathExtension(const QString& path);

} // namespace datafile
