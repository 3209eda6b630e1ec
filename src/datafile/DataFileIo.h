#pragma once

// Helpers shared by the readers and writers of the database file's elements.
// Internal to the data module: nothing outside src/datafile includes this.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <pugixml.hpp>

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
class TFormWczytywanieDanych;
class TZdjecie;

namespace datafile {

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

// The name of an element for messages: its name and, when it has one, its id.
QString DescribeElement(const pugi::xml_node& element);

inline QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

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
    // The same, for the attributes of one element in document order: a file
    // the program wrote holds them in catalogue order (leaving out the empty
    // ones), so the entries after the last one found are tried first. Start
    // each element with cursor 0.
    int Find(const char* name, int& cursor) const;

    int Count() const { return static_cast<int>(m_names.size()); }
    const QByteArray& Name(int index) const { return m_names[static_cast<size_t>(index)]; }
    int Id(int index) const { return m_ids[static_cast<size_t>(index)]; }

private:
    // Position in the catalogue of the name, or -1.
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
    std::vector<char> m_first;        // the entry is the first of its name
    std::vector<char> m_initials;     // the first byte of each name, for a quick scan
    std::unordered_map<std::string_view, int, AsciiNoCaseHash, AsciiNoCaseEqual> m_index; // name -> position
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
// in catalogue order. `text` gives the stored text of a field id and may
// substitute it.
template <class TextOf>
void WriteCatalogue(pugi::xml_node& element, const CatalogueNames& names, TextOf text)
{
    for (int i = 0; i < names.Count(); ++i) {
        const QString value = text(names.Id(i));
        if (!value.isEmpty())
            SetAttr(element, names.Name(i).constData(), value);
    }
}

// Reads the catalogue attributes of an element in document order into the
// record and hands every other attribute to `attributes`.
template <class Record>
void ReadCatalogue(const pugi::xml_node& element, const CatalogueNames& names, Record& record,
                   ElementAttributes& attributes)
{
    int cursor = 0;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
        const int id = names.Find(a.name(), cursor);
        if (id >= 0)
            record.SetAttributeText(id, Text(a.value()));
        else
            attributes.Collect(a);
    }
    attributes.Finish();
}

// The extension of a path with its dot (".jpg"), or empty: what the exported
// copies of files are named with after their record id.
QString PathExtension(const QString& path);

} // namespace datafile
