// The layout scan that lets a large family file be parsed collection by
// collection: where it finds the root's children, and the texts it leaves to
// a whole parse.

#include "datafile/DocumentParts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using datafile::DocumentLayout;
using datafile::DocumentParts;
using datafile::ScanDocumentLayout;

namespace {

// The root's children as "name:text" of their byte ranges.
std::vector<std::string> childrenOf(const std::string& text, bool& found)
{
    DocumentLayout layout;
    found = ScanDocumentLayout(text.data(), text.size(), layout);
    std::vector<std::string> children;
    for (const DocumentLayout::Child& c : layout.children)
        children.push_back(c.name + ":" + text.substr(c.begin, c.end - c.begin));
    return children;
}

} // namespace

TEST(DocumentLayout, FindsTheRootsChildrenAcrossQuotesAndMarkup)
{
    struct Case
    {
        const char* what;
        std::string text;
        std::vector<std::string> children;
    };
    const Case cases[] = {
        {"a prolog, blanks and empty children",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- plik -->\n<R a=\"1\">\n\t<A x=\"1\"/>\n\t<B/>\n</R>\n",
         {"A:<A x=\"1\"/>", "B:<B/>"}},
        {"quoted \">\", \"/>\" and \"<\" of the other quote",
         "<R><A v=\"a>b/>\" w='\"<'><a u='/>'/></A><B v='>'>x</B></R>",
         {"A:<A v=\"a>b/>\" w='\"<'><a u='/>'/></A>", "B:<B v='>'>x</B>"}},
        {"comments, character data and instructions inside a child, and after the root",
         "<R><A><!-- a --><![CDATA[<a>]]><?p <a>?><a></a></A ><AB/></R><!-- koniec --><?p?>",
         {"A:<A><!-- a --><![CDATA[<a>]]><?p <a>?><a></a></A >", "AB:<AB/>"}},
        {"a child of the root's name, and an end tag of a longer name first",
         "<R><R><R/></R><A><AB></AB></A></R>",
         {"R:<R><R/></R>", "A:<A><AB></AB></A>"}},
        {"a root without children", "<R></R>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool found = false;
        EXPECT_EQ(childrenOf(c.text, found), c.children);
        EXPECT_TRUE(found);
    }
}

TEST(DocumentLayout, LeavesOtherTextsToAWholeParse)
{
    const char* const texts[] = {
        "<!DOCTYPE R><R><A/></R>",     // a document type
        "<R>tekst<A/></R>",            // text among the root's children
        "<R><!-- uwaga --><A/></R>",   // a comment among them
        "<R><?p?><A/></R>",            // an instruction among them
        "<R><![CDATA[x]]><A/></R>",    // character data among them
        "<R/>",                        // an empty root
        "<R><A><a></A>",               // no end of the root
        "<R><A <B/></R>",              // a "<" inside a tag, unquoted
        "<R><A v=\"x/></R>",           // a quote that never ends
        "<R><A/></S>",                 // another root's end tag
        "<R><A/></R><S/>",             // a second root
        "<R><A><A></A></A></R>",       // a child holding another of its name
        "<R><A><!-- </A> --></A></R>", // a child's end tag inside a comment
        "",                            // nothing at all
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        bool found = true;
        childrenOf(text, found);
        EXPECT_FALSE(found);
    }
}

// The scan's text search finds what memmem finds: the sought text at every
// place around the blocks it looks at, at the very end, cut off by the end,
// after near misses, absent, longer than the text.
TEST(DocumentLayout, TextSearchFindsWhatMemmemFinds)
{
    const std::string needles[] = {"</Osoby", "</", "<!--x", "</Osoby>"};
    for (const std::string& needle : needles) {
        for (size_t size : {0, 1, 2, 7, 16, 17, 18, 31, 32, 33, 47, 64, 100}) {
            for (size_t at = 0; at <= size + 1; ++at) {
                // Near misses everywhere ("<" and "</O" alone), the needle at `at`
                // when it fits.
                std::string text(size, 'a');
                for (size_t k = 0; k < size; k += 5)
                    text[k] = '<';
                for (size_t k = 3; k + 3 < size; k += 11)
                    text.replace(k, 3, "</O");
                if (at + needle.size() <= size)
                    text.replace(at, needle.size(), needle);
                else if (at < size)
                    text.replace(at, size - at, needle.substr(0, size - at)); // cut off by the end
                const void* expected = memmem(text.data(), text.size(), needle.data(), needle.size());
                ASSERT_EQ(static_cast<const void*>(
                              datafile::FindText(text.data(), text.size(), needle.data(), needle.size())),
                          expected)
                    << needle << " size " << size << " at " << at;
            }
        }
    }
}

TEST(DocumentParts, PartsAreParsedWhenAskedAndReadAsInTheWholeDocument)
{
    std::string text = "<?xml version=\"1.0\"?><R id=\"7\"><A n=\"1\"><a/><a/></A><M/><B n=\"2\"><b/></B></R>";
    const std::vector<std::string> order{"A", "M", "B"};
    const auto parts = DocumentParts::Make(text.data(), text.size(), {"A", "B"}, 1);
    ASSERT_TRUE(parts);
    EXPECT_STREQ(parts->Root().attribute("id").value(), "7");
    // The small child stays with the root; the parts are not in it.
    EXPECT_TRUE(parts->Root().child("M"));
    EXPECT_FALSE(parts->Root().child("A"));
    EXPECT_TRUE(parts->Has("A") && parts->Has("M") && parts->Has("B"));
    EXPECT_FALSE(parts->Has("C"));

    parts->StartFirst(order); // "A" parses ahead; asking for it waits for that
    const pugi::xml_node a = parts->Child("A", order);
    ASSERT_TRUE(a);
    EXPECT_STREQ(a.attribute("n").value(), "1");
    EXPECT_EQ(std::distance(a.children().begin(), a.children().end()), 2);
    // The part sits in a root element of the document's root's name.
    EXPECT_STREQ(a.parent().name(), "R");
    EXPECT_EQ(a.parent().parent().type(), pugi::node_document);
    parts->Release("A");
    const pugi::xml_node b = parts->Child("B", order);
    ASSERT_TRUE(b);
    EXPECT_STREQ(b.first_child().name(), "b");
    EXPECT_TRUE(parts->Child("M", order));
    EXPECT_FALSE(parts->Child("C", order));
}

TEST(DocumentParts, NoPartsForTextsThatAreBetterParsedWhole)
{
    struct Case
    {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"no child large enough", "<R><A/><B/></R>"},
        {"a part's name twice", "<R><A n=\"111111111111\"/><A/></R>"},
        {"a layout the scan does not follow", "<R>x<A n=\"111111111111\"/></R>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.text;
        EXPECT_FALSE(DocumentParts::Make(text.data(), text.size(), {"A"}, 10));
    }
    // A part that does not parse is told when it is asked for.
    std::string bad = "<R><A n=\"1\"><a></b></A><B/></R>";
    const auto parts = DocumentParts::Make(bad.data(), bad.size(), {"A"}, 1);
    ASSERT_TRUE(parts);
    EXPECT_THROW(parts->Child("A", {"A", "B"}), DocumentParts::PartFailure);
}
