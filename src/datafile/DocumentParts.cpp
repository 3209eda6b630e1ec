#include "datafile/DocumentParts.h"

#include "datafile/ParseTreeMemory.h"

#include <algorithm>
#include <cstring>
#include <thread>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace datafile {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u == '_' || u == ':' || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0x80;
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

class Scanner
{
public:
    Scanner(const char* text, size_t size)
        : m_text(text),
          m_size(size)
    {
    }

    size_t at() const { return m_at; }
    bool atEnd() const { return m_at >= m_size; }
    bool startsWith(const char* what) const
    {
        const size_t n = std::strlen(what);
        return m_size - m_at >= n && std::memcmp(m_text + m_at, what, n) == 0;
    }
    void skip(size_t n) { m_at += n; }
    void skipBlanks()
    {
        while (m_at < m_size && isBlank(m_text[m_at]))
            ++m_at;
    }
    // Moves just past the next `end`; false when there is none.
    bool skipPast(const char* end)
    {
        const size_t n = std::strlen(end);
        const char* found = FindText(m_text + m_at, m_size - m_at, end, n);
        if (!found)
            return false;
        m_at = static_cast<size_t>(found - m_text) + n;
        return true;
    }
    // Moves to the next "<"; false when there is none.
    // At the "<" of a start or empty tag: its name, and past its ">" (a ">"
    // inside a quoted attribute value is no end). False for anything else.
    bool startTag(std::string& name, bool& empty)
    {
        size_t i = m_at + 1;
        if (i >= m_size || !isNameStart(m_text[i]))
            return false;
        const size_t nameBegin = i;
        while (i < m_size && isNameChar(m_text[i]))
            ++i;
        name.assign(m_text + nameBegin, i - nameBegin);
        char quote = 0;
        for (; i < m_size; ++i) {
            const char c = m_text[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '<') {
                return false;
            } else if (c == '>') {
                empty = m_text[i - 1] == '/';
                m_at = i + 1;
                return true;
            }
        }
        return false;
    }
    // At the "</" of an end tag: its name, and past its ">".
    bool endTag(std::string& name)
    {
        size_t i = m_at + 2;
        const size_t nameBegin = i;
        while (i < m_size && isNameChar(m_text[i]))
            ++i;
        name.assign(m_text + nameBegin, i - nameBegin);
        while (i < m_size && isBlank(m_text[i]))
            ++i;
        if (name.empty() || i >= m_size || m_text[i] != '>')
            return false;
        m_at = i + 1;
        return true;
    }
    // Past a comment, character data or processing instruction starting
    // here; false when none starts here or it does not end.
    bool skipMarkup(bool& skipped)
    {
        skipped = true;
        if (startsWith("<!--"))
            return skipPast("-->");
        if (startsWith("<![CDATA["))
            return skipPast("]]>");
        if (startsWith("<?"))
            return skipPast("?>");
        skipped = false;
        return true;
    }
    // At the "<" of an element's start tag: past the first end tag of its
    // name after it. That is the element's end unless the element holds
    // another of its name or the end tag's text inside a comment, character
    // data, an instruction or an attribute value; then the text up to there
    // is no whole element, and the parse of the part says so. Far quicker
    // than following every tag of a large collection.
    bool element(std::string& name)
    {
        bool empty = false;
        if (!startTag(name, empty))
            return false;
        if (empty)
            return true;
        const std::string closing = "</" + name;
        for (;;) {
            const char* found = FindText(m_text + m_at, m_size - m_at, closing.data(), closing.size());
            if (!found)
                return false;
            m_at = static_cast<size_t>(found - m_text);
            const size_t after = m_at + closing.size();
            if (after < m_size && isNameChar(m_text[after])) {
                m_at = after; // the end tag of a longer name
                continue;
            }
            std::string endName;
            return endTag(endName);
        }
    }

private:
    const char* m_text;
    size_t m_size;
    size_t m_at = 0;
};

} // namespace

const char* FindText(const char* text, size_t size, const char* what, size_t length)
{
#ifdef __SSE2__
    if (length >= 2 && size >= length) {
        // Sixteen places at a time whose first two bytes are those of `what`,
        // each then compared whole. Loads stay inside the text: 17 bytes from i.
        const __m128i first = _mm_set1_epi8(what[0]);
        const __m128i second = _mm_set1_epi8(what[1]);
        const size_t lastStart = size - length;
        size_t i = 0;
        for (; i + 17 <= size && i <= lastStart; i += 16) {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 1));
            auto mask = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, first), _mm_cmpeq_epi8(next, second))));
            while (mask != 0) {
                const size_t at = i + static_cast<size_t>(__builtin_ctz(mask));
                if (at > lastStart)
                    return nullptr;
                if (std::memcmp(text + at + 2, what + 2, length - 2) == 0)
                    return text + at;
                mask &= mask - 1;
            }
        }
        if (i > lastStart)
            return nullptr;
        return static_cast<const char*>(memmem(text + i, size - i, what, length));
    }
#endif
    return static_cast<const char*>(memmem(text, size, what, length));
}

bool ScanDocumentLayout(const char* text, size_t size, DocumentLayout& layout)
{
    layout = DocumentLayout();
    Scanner s(text, size);
    if (s.startsWith("\xEF\xBB\xBF"))
        s.skip(3);
    // The prolog.
    for (;;) {
        s.skipBlanks();
        if (s.atEnd())
            return false;
        bool skipped = false;
        if (s.startsWith("<![CDATA[") || !s.skipMarkup(skipped))
            return false;
        if (!skipped)
            break;
    }
    if (s.startsWith("<!"))
        return false; // a document type
    bool empty = false;
    if (!s.startsWith("<") || !s.startTag(layout.rootName, empty) || empty)
        return false;
    layout.rootTagEnd = s.at();
    // The root's children, then its end tag.
    for (;;) {
        s.skipBlanks();
        if (s.atEnd() || !s.startsWith("<") || s.startsWith("<!") || s.startsWith("<?"))
            return false;
        if (s.startsWith("</")) {
            std::string name;
            if (!s.endTag(name) || name != layout.rootName)
                return false;
            break;
        }
        DocumentLayout::Child child;
        child.begin = s.at();
        if (!s.element(child.name))
            return false;
        child.end = s.at();
        layout.children.push_back(std::move(child));
    }
    // After the root: blanks, comments and processing instructions.
    for (;;) {
        s.skipBlanks();
        if (s.atEnd())
            return true;
        bool skipped = false;
        if (s.startsWith("<![CDATA[") || !s.skipMarkup(skipped) || !skipped)
            return false;
    }
}

struct DocumentParts::Part
{
    std::string name;
    size_t begin = 0;
    size_t end = 0;
    pugi::xml_document document;
    pugi::xml_node element; // the part's element, inside a root element of its own
    bool started = false;
    bool failed = false;
    std::thread ahead; // parsing the part ahead of its read
};

void DocumentParts::parse(Part& part)
{
    const parse_tree_memory::ParseScope treeMemory;
    pugi::xml_document& document = part.document;
    const pugi::xml_parse_result result = document.load_buffer_inplace(m_text + part.begin, part.end - part.begin,
                                                                       pugi::parse_default, pugi::encoding_utf8);
    const pugi::xml_node parsed = document.first_child();
    if (!result || !parsed || parsed.type() != pugi::node_element || parsed.next_sibling() ||
        part.name != parsed.name()) {
        part.failed = true;
        return;
    }
    pugi::xml_node wrapper = document.prepend_child(m_rootName.c_str());
    part.element = wrapper ? wrapper.append_move(parsed) : pugi::xml_node();
    part.failed = !part.element;
}

std::unique_ptr<DocumentParts> DocumentParts::Make(char* text, size_t size, const std::vector<std::string>& large,
                                                   size_t smallest)
{
    DocumentLayout layout;
    if (!ScanDocumentLayout(text, size, layout))
        return nullptr;
    std::unique_ptr<DocumentParts> parts(new DocumentParts);
    parts->m_text = text;
    parts->m_rootName = layout.rootName;
    std::string& root = parts->m_rootText;
    root.assign(text, layout.rootTagEnd);
    for (const DocumentLayout::Child& child : layout.children) {
        const bool isLarge = std::find(large.begin(), large.end(), child.name) != large.end();
        if (isLarge && child.end - child.begin >= smallest) {
            auto part = std::make_unique<Part>();
            part->name = child.name;
            part->begin = child.begin;
            part->end = child.end;
            parts->m_parts.push_back(std::move(part));
        } else {
            root.append(text + child.begin, child.end - child.begin);
        }
    }
    if (parts->m_parts.empty())
        return nullptr;
    // A part's name that comes twice would make "the first child of the
    // name" a question of where the parts were cut out.
    for (const auto& part : parts->m_parts) {
        const auto same = [&part](const DocumentLayout::Child& c) { return c.name == part->name; };
        if (std::count_if(layout.children.begin(), layout.children.end(), same) != 1)
            return nullptr;
    }
    root += "</" + layout.rootName + ">";
    if (!parts->m_root.load_buffer_inplace(root.data(), root.size(), pugi::parse_default, pugi::encoding_utf8) ||
        !parts->Root())
        return nullptr;
    return parts;
}

DocumentParts::~DocumentParts()
{
    for (const auto& part : m_parts) {
        if (part->ahead.joinable())
            part->ahead.join();
    }
}

pugi::xml_node DocumentParts::Root() const
{
    return m_root.child(m_rootName.c_str());
}

DocumentParts::Part* DocumentParts::find(const char* name) const
{
    for (const auto& part : m_parts) {
        if (part->name == name)
            return part.get();
    }
    return nullptr;
}

bool DocumentParts::Has(const char* name) const
{
    return find(name) || Root().child(name);
}

void DocumentParts::startAhead(Part& part)
{
    part.started = true;
    part.ahead = std::thread([this, &part] { parse(part); });
}

void DocumentParts::finish(Part& part)
{
    if (part.ahead.joinable())
        part.ahead.join();
    if (!part.started) {
        part.started = true;
        parse(part);
    }
}

void DocumentParts::StartFirst(const std::vector<std::string>& order)
{
    for (const std::string& name : order) {
        if (Part* part = find(name.c_str())) {
            if (!part->started)
                startAhead(*part);
            return;
        }
    }
}

pugi::xml_node DocumentParts::Child(const char* name, const std::vector<std::string>& order)
{
    Part* part = find(name);
    if (!part)
        return Root().child(name);
    // The next part to be read parses meanwhile.
    auto at = std::find(order.begin(), order.end(), part->name);
    for (; at != order.end(); ++at) {
        Part* next = find(at->c_str());
        if (next && next != part && !next->started) {
            startAhead(*next);
            break;
        }
    }
    finish(*part);
    if (part->failed)
        throw PartFailure{};
    return part->element;
}

bool DocumentParts::AllParse()
{
    for (const auto& part : m_parts) {
        const bool asked = part->started;
        finish(*part);
        if (part->failed)
            return false;
        if (!asked)
            Release(part->name.c_str());
    }
    return true;
}

void DocumentParts::Release(const char* name)
{
    if (Part* part = find(name)) {
        if (part->ahead.joinable())
            part->ahead.join();
        part->element = pugi::xml_node();
        part->document.reset();
    }
}

} // namespace datafile
