#include "datafile/DataFileIo.h"

#include "foundation/GenTeksty.h"
#include "foundation/ValueParsers.h"
#include "model/KVCommentList.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <tuple>

namespace datafile {

namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One plain decimal number, the form the program writes (an optional "-" and
// digits, within int): the position after it, or null when there is none.
const char* readPlainDecimal(const char* p, int* value)
{
    const bool negative = *p == '-';
    if (negative)
        ++p;
    if (!isAsciiDigit(*p))
        return nullptr;
    long long v = 0;
    for (; isAsciiDigit(*p); ++p) {
        v = v * 10 + (*p - '0');
        if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return nullptr;
    }
    if (negative)
        v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return nullptr;
    *value = static_cast<int>(v);
    return p;
}

// Plain decimal text and nothing else.
bool parsePlainDecimal(const char* text, int* value)
{
    int v = 0;
    const char* end = readPlainDecimal(text, &v);
    if (!end || *end != '\0')
        return false;
    *value = v;
    return true;
}

// A comma list in the form the program writes ("12,57,-1": plain decimal ids
// between single commas) straight into the list; false, for the general
// reading to decide, at anything else.
bool parsePlainIdList(const char* p, IdList& ids)
{
    for (;;) {
        int v = 0;
        p = readPlainDecimal(p, &v);
        if (!p)
            return false;
        ids.append(v);
        if (*p == '\0')
            return true;
        if (*p != ',')
            return false;
        ++p;
    }
}

// "ZDA_12" -> base "ZDA", position 12; "DZI_3_ADOP" -> base "DZI", 3, "_ADOP".
// The position is written without leading zeros, as a lookup by the exact
// name "ZDA_" + number would require.
bool splitNumbered(std::string_view name, std::string_view* base, int* position, std::string_view* suffix)
{
    // Find the last "_<digits>" whose digits are followed by the end or by "_".
    for (size_t i = name.size(); i-- > 0;) {
        if (name[i] != '_' || i == 0 || i + 1 >= name.size() || !isAsciiDigit(name[i + 1]))
            continue;
        size_t j = i + 1;
        while (j < name.size() && isAsciiDigit(name[j]))
            ++j;
        if (j < name.size() && name[j] != '_')
            continue;
        if (name[i + 1] == '0' || j - (i + 1) > 9)
            return false;
        int n = 0;
        for (size_t k = i + 1; k < j; ++k)
            n = n * 10 + (name[k] - '0');
        *base = name.substr(0, i);
        *position = n;
        *suffix = name.substr(j);
        return true;
    }
    return false;
}

} // namespace

QString DescribeElement(const pugi::xml_node& element)
{
    QString text = QStringLiteral("\"") + Text(element.name()) + QStringLiteral("\"");
    const pugi::xml_node parent = element.parent();
    if (parent && parent.type() == pugi::node_element && parent.parent() &&
        parent.parent().type() == pugi::node_element)
        text = QStringLiteral("\"") + Text(parent.name()) + QStringLiteral("/") + Text(element.name()) +
               QStringLiteral("\"");
    if (const pugi::xml_attribute id = element.attribute("ID"))
        text += QStringLiteral(" ID=\"") + Text(id.value()) + QStringLiteral("\"");
    return text;
}

void Fail(const pugi::xml_node& element, const char* attribute, const QString& problem)
{
    const QString message = attribute
                                ? GetTekstFormat2(texts::ElementAtrybut, DescribeElement(element), Text(attribute))
                                : GetTekstFormat1(texts::Element, DescribeElement(element));
    throw ReadFailure{message + QStringLiteral(": ") + problem};
}

QString MissingEntry(const char* countName, int count)
{
    return GetTekstFormat2(texts::BrakWpisu, Text(countName), QString::number(count));
}

namespace {

QString notAnInteger(const QString& value)
{
    return GetTekstFormat1(texts::NieLiczba, value);
}

} // namespace

void FailNumbered(const pugi::xml_node& element, std::string_view base, int position, const QString& problem,
                  std::string_view suffix)
{
    const QByteArray name = QByteArray(base.data(), static_cast<qsizetype>(base.size())) + '_' +
                            QByteArray::number(position) +
                            QByteArray(suffix.data(), static_cast<qsizetype>(suffix.size()));
    Fail(element, name.constData(), problem);
}

bool ParseInt(const char* text, int* value)
{
    if (parsePlainDecimal(text, value))
        return true;
    return tryParseInt32(Text(text), value);
}

int RequireInt(const pugi::xml_node& element, const char* name, const char* value)
{
    int v = 0;
    if (!ParseInt(value, &v))
        Fail(element, name, notAnInteger(Text(value)));
    return v;
}

int RequireNumberedInt(const pugi::xml_node& element, std::string_view base, int position, const char* value)
{
    int v = 0;
    if (!ParseInt(value, &v))
        FailNumbered(element, base, position, notAnInteger(Text(value)));
    return v;
}

IdList RequireIdList(const pugi::xml_node& element, const char* name, const char* value)
{
    IdList ids;
    if (*value == '\0' || parsePlainIdList(value, ids))
        return ids;
    ids.clear();
    const QStringList items = SplitCommaText(Text(value));
    ids.reserve(items.size());
    for (const QString& item : items) {
        int v = 0;
        if (!tryParseInt32(item, &v))
            Fail(element, name, notAnInteger(item));
        ids.append(v);
    }
    return ids;
}

// ---- catalogue names ------------------------------------------------------------------

namespace {

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

size_t CatalogueNames::AsciiNoCaseHash::operator()(std::string_view s) const
{
    size_t h = 14695981039346656037ull;
    for (const char c : s)
        h = (h ^ static_cast<unsigned char>(asciiLower(c))) * 1099511628211ull;
    return h;
}

bool CatalogueNames::AsciiNoCaseEqual::operator()(std::string_view a, std::string_view b) const
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

namespace {

bool isAscii(const char* text, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    }
    return true;
}

// The quick table's key of a name that is not empty: its length and its
// first, second, second-last and last bytes, letters folded to one case. Only
// a hash: a name is still compared with the one its bucket holds, so folding
// a few other bytes together (0x40 with 0x60 and the like) does no harm.
size_t bucketKey(const char* name, size_t length, size_t bits)
{
    const auto at = [name](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(name[i]) | 0x20u); };
    const uint32_t inner = length > 1 ? (at(1) << 8 | at(length - 2)) : 0;
    const uint32_t key = (static_cast<uint32_t>(length) << 24) ^ (at(0) << 16) ^ (inner << 4) ^ at(length - 1);
    return (key * 2654435761u) >> (32 - bits);
}

bool equalsAsciiNoCase(const QByteArray& known, const char* name, size_t length)
{
    if (static_cast<size_t>(known.size()) != length)
        return false;
    const char* k = known.constData();
    size_t i = 0;
    while (i < length && k[i] == name[i]) // the case the program writes
        ++i;
    for (; i < length; ++i) {
        if (asciiLower(k[i]) != asciiLower(name[i]))
            return false;
    }
    return true;
}

} // namespace

CatalogueNames::CatalogueNames(const AttributeCatalog& catalogue)
    : m_catalogue(catalogue),
      m_buckets(size_t(1) << BucketBits, static_cast<int16_t>(Empty))
{
    m_names.reserve(static_cast<size_t>(catalogue.Count()));
    for (int i = 0; i < catalogue.Count(); ++i) {
        m_names.push_back(catalogue.Name(i).toUtf8());
        m_ids.push_back(catalogue.Id(i));
    }
    for (size_t i = 0; i < m_names.size(); ++i) {
        const QByteArray& name = m_names[i];
        const std::string_view view(name.constData(), static_cast<size_t>(name.size()));
        if (!m_index.emplace(view, static_cast<int>(i)).second)
            continue; // a later entry of a name never wins
        const size_t length = std::strlen(name.constData());
        if (length == 0 || length != view.size() || !isAscii(name.constData(), length) || i > 0x7FFF) {
            m_asciiOnly = false;
            continue;
        }
        int16_t& bucket = m_buckets[bucketKey(name.constData(), length, BucketBits)];
        bucket = bucket == Empty ? static_cast<int16_t>(i) : static_cast<int16_t>(Shared);
    }
}

int CatalogueNames::IndexOf(std::string_view name) const
{
    for (const char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Beyond ASCII the catalogue's own case folding decides.
            const int id = m_catalogue.FindId(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), -1);
            if (id < 0)
                return -1;
            const auto it = std::find(m_ids.begin(), m_ids.end(), id);
            return static_cast<int>(it - m_ids.begin());
        }
    }
    const auto it = m_index.find(name);
    return it == m_index.end() ? -1 : it->second;
}

int CatalogueNames::Position(const char* name) const
{
    const size_t length = std::strlen(name);
    if (m_asciiOnly && length > 0) {
        // The catalogue's names are plain ASCII: a name in its bucket differs
        // from them at most in letter case, and a plain ASCII name can match
        // nothing but the one of its bucket. (Beyond ASCII, Unicode case
        // folding may match what the table cannot see.)
        const int bucket = m_buckets[bucketKey(name, length, BucketBits)];
        if (bucket >= 0 && equalsAsciiNoCase(m_names[static_cast<size_t>(bucket)], name, length))
            return bucket;
        if (bucket != Shared && isAscii(name, length))
            return -1;
    }
    return IndexOf(std::string_view(name, length));
}

int CatalogueNames::Find(const char* name) const
{
    const int i = Position(name);
    return i < 0 ? -1 : m_ids[static_cast<size_t>(i)];
}

int FixedNames::Find(const char* name, int& cursor) const
{
    const int n = static_cast<int>(m_names.size());
    for (int k = 0; k < n; ++k) {
        const int i = (cursor + k) % n;
        if (m_names[static_cast<size_t>(i)][0] == name[0] && std::strcmp(m_names[static_cast<size_t>(i)], name) == 0) {
            cursor = i + 1;
            return i;
        }
    }
    return -1;
}

// ---- shared texts ---------------------------------------------------------------------------

namespace {

// Values are short: a loop in place beats a call of memcmp.
bool sameBytes(const char* a, const char* b, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace

const QString& FieldTexts::Get(int position, const char* utf8)
{
    if (*utf8 == '\0') {
        static const QString empty = Text("");
        return empty;
    }
    const size_t length = strnlen(utf8, MaxLength + 1);
    if (length > MaxLength) {
        m_long = Text(utf8);
        return m_long;
    }
    Field& field = m_fields[static_cast<size_t>(position)];
    for (int k = 0; k < 2; ++k) {
        Entry& entry = field.entries[k];
        if (entry.length == length && sameBytes(entry.bytes, utf8, length)) {
            field.older = 1 - k;
            return entry.text;
        }
    }
    Entry& entry = field.entries[field.older];
    field.older ^= 1;
    return shared(entry, utf8, length);
}

const QString& FieldTexts::shared(Entry& entry, const char* utf8, size_t length)
{
    std::memcpy(entry.bytes, utf8, length);
    entry.length = length;
    // Numbers and dates are read into numbers by the setters: their texts
    // seldom outlive the record's read and are not worth a slot.
    const char first = utf8[0];
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        // Written over the entry's last text when no record kept that one
        // (a setter that keeps it shares it, and the text then makes room
        // of its own): most values of a file are such numbers, and one
        // allocation and release each was much of the load's work.
        if (isAscii(utf8, length)) {
            entry.text.resize(static_cast<qsizetype>(length));
            auto* out = reinterpret_cast<char16_t*>(entry.text.data());
            for (size_t i = 0; i < length; ++i)
                out[i] = static_cast<unsigned char>(utf8[i]);
            return entry.text;
        }
        entry.text = QString::fromUtf8(utf8, static_cast<qsizetype>(length));
        return entry.text;
    }
    constexpr size_t Slots = 4096; // a power of two
    if (m_shared.empty())
        m_shared.resize(Slots);
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (size_t i = 0; i < length; ++i)
        hash = (hash ^ static_cast<unsigned char>(utf8[i])) * 1099511628211ull;
    Entry& slot = m_shared[static_cast<size_t>(hash ^ (hash >> 29)) & (Slots - 1)];
    if (slot.length != length || !sameBytes(slot.bytes, utf8, length)) {
        slot.text = QString::fromUtf8(utf8, static_cast<qsizetype>(length));
        std::memcpy(slot.bytes, utf8, length);
        slot.length = length;
    }
    entry.text = slot.text;
    return entry.text;
}

// ---- attributes outside the catalogue ---------------------------------------------------

void ElementAttributes::Collect(const pugi::xml_attribute& attribute)
{
    const std::string_view name(attribute.name());
    Entry e;
    if (splitNumbered(name, &e.base, &e.position, &e.suffix)) {
        e.value = attribute.value();
        e.order = static_cast<int>(m_numbered.size());
        m_numbered.push_back(e);
    } else {
        m_plain.emplace_back(name, attribute.value());
    }
}

void ElementAttributes::Finish()
{
    // Sorted for lookups; among repeats of one name the first stays first.
    std::sort(m_numbered.begin(), m_numbered.end(), [](const Entry& a, const Entry& b) {
        if (a.base != b.base)
            return a.base < b.base;
        if (a.suffix != b.suffix)
            return a.suffix < b.suffix;
        if (a.position != b.position)
            return a.position < b.position;
        return a.order < b.order;
    });
}

const char* ElementAttributes::Plain(std::string_view name) const
{
    for (const auto& [n, v] : m_plain) {
        if (n == name)
            return v;
    }
    return nullptr;
}

const char* ElementAttributes::Numbered(std::string_view base, int position, std::string_view suffix) const
{
    const auto it =
        std::lower_bound(m_numbered.begin(), m_numbered.end(), std::make_tuple(base, suffix, position),
                         [](const Entry& e, const std::tuple<std::string_view, std::string_view, int>& key) {
                             return std::make_tuple(e.base, e.suffix, e.position) < key;
                         });
    if (it == m_numbered.end() || it->base != base || it->suffix != suffix || it->position != position)
        return nullptr;
    return it->value;
}

std::vector<std::pair<int, const char*>> ElementAttributes::Entries(std::string_view base) const
{
    std::vector<std::pair<int, const char*>> entries;
    for (const Entry& e : m_numbered) {
        if (e.base == base && e.suffix.empty() && (entries.empty() || entries.back().first != e.position))
            entries.emplace_back(e.position, e.value);
    }
    return entries;
}

IdList ReadCountedList(const pugi::xml_node& element, const ElementAttributes& attributes, const char* base,
                       bool skipMissing)
{
    IdList ids;
    const char* countText = attributes.Plain(base);
    if (!countText)
        return ids;
    const int count = RequireInt(element, base, countText);
    // Never more than the entries there are: a damaged count may be huge.
    ids.reserve(std::clamp<qsizetype>(count, 0, attributes.NumberedCount()));
    if (skipMissing) {
        // Only the numbered names present can give an entry, so a huge count
        // costs nothing.
        for (const auto& [position, value] : attributes.Entries(base)) {
            if (position > count)
                break;
            ids.append(RequireNumberedInt(element, base, position, value));
        }
        return ids;
    }
    for (int k = 1; k <= count; ++k) {
        const char* value = attributes.Numbered(base, k);
        if (!value)
            FailNumbered(element, base, k, MissingEntry(base, count));
        ids.append(RequireNumberedInt(element, base, k, value));
    }
    return ids;
}

void ReadComments(KVCommentList& list, const pugi::xml_node& element, const ElementAttributes& attributes)
{
    list.Clear();
    const char* countText = attributes.Plain("CM");
    if (!countText)
        return;
    const int count = RequireInt(element, "CM", countText);
    for (int i = 1; i <= count; ++i) {
        const char* nazwa = attributes.Numbered("CM_N", i);
        const char* wartosc = attributes.Numbered("CM_V", i);
        if (!nazwa || !wartosc)
            FailNumbered(element, nazwa ? "CM_V" : "CM_N", i, MissingEntry("CM", count));
        list.Add(Text(nazwa), Text(wartosc));
    }
}

// ---- writing ------------------------------------------------------------------------------

namespace {

// The UTF-8 form of a text into a buffer used again for every attribute: a
// large file has millions of them, and a new byte array for each costs more
// than the conversion. A lone surrogate becomes U+FFFD, as Qt writes it.
const std::string& utf8(const QString& text)
{
    thread_local std::string buffer;
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = p + text.size();
    // At most three bytes per UTF-16 unit (a surrogate pair makes four of two).
    buffer.resize(static_cast<size_t>(text.size()) * 3);
    char* out = buffer.data();
    while (p < end) {
        char32_t c = *p++;
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
            continue;
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            if (c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
                c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
            else
                c = 0xFFFD;
        }
        if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (c >> 12));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (c >> 18));
            *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    buffer.resize(static_cast<size_t>(out - buffer.data()));
    return buffer;
}

// base + "_" + position (+ suffix) into the buffer; the name of a numbered attribute.
const char* numberedName(char (&buffer)[64], const char* base, int position, const char* suffix = "")
{
    const size_t baseLength = std::strlen(base);
    std::memcpy(buffer, base, baseLength);
    char* p = buffer + baseLength;
    *p++ = '_';
    p = std::to_chars(p, buffer + 40, position).ptr;
    const size_t suffixLength = std::strlen(suffix);
    std::memcpy(p, suffix, suffixLength + 1);
    return buffer;
}

} // namespace

void SetAttr(pugi::xml_node& element, const char* name, const QString& value)
{
    const std::string& bytes = utf8(value);
    element.append_attribute(name).set_value(bytes.data(), bytes.size());
}

void SetAttr(pugi::xml_node& element, const char* name, int value)
{
    element.append_attribute(name).set_value(value);
}

void SetNumberedAttr(pugi::xml_node& element, const char* base, int position, int value)
{
    char name[64];
    element.append_attribute(numberedName(name, base, position)).set_value(value);
}

void SetNumberedAttr(pugi::xml_node& element, const char* base, int position, const QString& value)
{
    char name[64];
    SetAttr(element, numberedName(name, base, position), value);
}

void SetNumberedAttr(pugi::xml_node& element, const char* base, int position, const char* suffix, int value)
{
    char name[64];
    element.append_attribute(numberedName(name, base, position, suffix)).set_value(value);
}

void WriteCountedList(pugi::xml_node& element, const char* base, const IdList& ids)
{
    int k = 0;
    for (int id : ids)
        SetNumberedAttr(element, base, ++k, id);
    SetAttr(element, base, static_cast<int>(ids.size()));
}

void WriteComments(pugi::xml_node& element, const KVCommentList& list)
{
    if (list.Count() == 0)
        return;
    for (int i = 0; i < list.Count(); ++i) {
        SetNumberedAttr(element, "CM_N", i + 1, list.GetItem(i).Nazwa);
        SetNumberedAttr(element, "CM_V", i + 1, list.GetItem(i).Wartosc);
    }
    SetAttr(element, "CM", list.Count());
}

QString PathExtension(const QString& path)
{
    for (qsizetype i = path.size(); i-- > 0;) {
        const QChar c = path.at(i);
        if (c == QLatin1Char('.'))
            return path.mid(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            break;
    }
    return QString();
}

} // namespace datafile
