#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A large family file read collection by collection. Parsed whole, the file's
// parse tree is about twice the file and is all built before the first record
// is read. Parsed in parts, each large collection of the root becomes a
// document of its own, parsed in place from its bytes of the file's text just
// before it is read (the next one on a thread of its own while the one before
// is read) and let go right after: the open touches far less fresh memory and
// the parsing overlaps the reading.
namespace datafile {

// Where the root's children lie in a document's text.
struct DocumentLayout
{
    struct Child
    {
        std::string name;
        size_t begin = 0; // its start tag's "<"
        size_t end = 0;   // just after its end tag (or its empty tag)
    };
    std::string rootName;
    size_t rootTagEnd = 0; // just after the root's start tag: the prolog and that tag come before
    std::vector<Child> children;
};

// Finds the root's children of a UTF-8 document text: an optional byte-order
// mark, a prolog of declarations, processing instructions, comments and
// blanks, the root, whose content is elements and blanks alone, and after it
// blanks, comments and processing instructions. False for any other text
// (a document type, text or comments among the root's children, a text that
// ends early): such a text is parsed whole. The scan follows quoted attribute
// values in start tags and the comments and instructions around the root; a
// child ends at the first end tag of its name after its start. When that is
// not the child's real end (the child holds another of its name, or the end
// tag's text inside markup), the child's text is no whole element: the parse
// of a part tells, and the file is then parsed whole.
bool ScanDocumentLayout(const char* text, size_t size, DocumentLayout& layout);

// The first place of `what` (of `length` bytes) in the text, or null: what
// memmem answers, quicker when the first two bytes of `what` seldom meet (an
// end tag's "</" in a file of empty record elements), which the scan of a
// large file spends most of its time looking for.
const char* FindText(const char* text, size_t size, const char* what, size_t length);

// The parts of one document text. The text must outlive the parts and must
// not be touched meanwhile: the parts are parsed in it in place.
class DocumentParts
{
public:
    // The children named in `large` (each one at most once) that take at
    // least `smallest` bytes become parts; the rest stays in the root's
    // document, parsed at once. Null when the text has no such child, when
    // the layout scan or the root's parse fails, or when a large name comes
    // twice: such a text is parsed whole.
    static std::unique_ptr<DocumentParts> Make(char* text, size_t size, const std::vector<std::string>& large,
                                               size_t smallest);
    ~DocumentParts();
    DocumentParts(const DocumentParts&) = delete;
    DocumentParts& operator=(const DocumentParts&) = delete;

    // The root element, with every child that is no part.
    pugi::xml_node Root() const;
    // Whether the root has a child of the name, part or not.
    bool Has(const char* name) const;
    // The root's first child of the name: a part is parsed now (or taken from
    // the thread that parsed it ahead) inside a root element of its own name,
    // so that the element's surroundings read as in the whole document; the
    // part named next in `order` after it starts parsing on another thread.
    // Throws PartFailure when a part's text does not parse.
    pugi::xml_node Child(const char* name, const std::vector<std::string>& order);
    // Starts parsing the first part named in `order` on another thread, so
    // that it is ready sooner (the reading of the root comes first).
    void StartFirst(const std::vector<std::string>& order);
    // Lets a part's document go (nothing for a name that is no part).
    void Release(const char* name);
    // Whether every part parses: those not asked for yet are parsed now and
    // let go at once. A reading that ends before it asked for every part (a
    // file that holds nothing to read, a value it could not convert) asks this
    // before it answers, so that a text with a damaged part is never taken,
    // nor refused for another reason than the whole parse gives.
    bool AllParse();

    struct PartFailure
    {
    };

private:
    struct Part;
    DocumentParts() = default;
    Part* find(const char* name) const;
    void parse(Part& part);
    void startAhead(Part& part);
    void finish(Part& part);

    std::string m_rootText; // the prolog, the root's start tag, its other children and its end tag
    pugi::xml_document m_root;
    std::string m_rootName;
    char* m_text = nullptr;
    std::vector<std::unique_ptr<Part>> m_parts;
};

} // namespace datafile
