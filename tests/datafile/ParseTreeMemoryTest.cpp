// The parse tree of a family file takes its memory from regions of its own
// while the file is read and gives all of it back when the document is
// released; every other document keeps using the ordinary heap.

#include "DataFileTestSupport.h"

#include "datafile/ParseTreeMemory.h"

#include <cstring>
#include <string>
#include <vector>

#include <pugixml.hpp>

using namespace orma::test;
namespace memory = datafile::parse_tree_memory;

namespace {

// A document of many elements: its tree needs many of the library's pages.
std::string manyElements(int count)
{
    std::string xml = "<Osoby>";
    for (int i = 0; i < count; ++i)
        xml += "<Osoba ID=\"" + std::to_string(i) + "\" Nazwisko=\"Nowak\" Imie=\"Jan\"/>";
    xml += "</Osoby>";
    return xml;
}

} // namespace

TEST(ParseTreeMemory, ADocumentParsedInTheScopeGivesItsMemoryBackWhenReleased)
{
    const size_t before = memory::MappedBytes();
    std::string xml = manyElements(20000);
    pugi::xml_document document;
    {
        const memory::ParseScope scope;
        ASSERT_TRUE(document.load_buffer_inplace(xml.data(), xml.size()));
    }
    EXPECT_GT(memory::MappedBytes(), before);
    // The tree is whole and usable after the scope ended.
    int count = 0;
    for (const pugi::xml_node& osoba : document.child("Osoby").children("Osoba")) {
        EXPECT_EQ(osoba.attribute("ID").as_int(), count);
        ++count;
    }
    EXPECT_EQ(count, 20000);
    document.reset();
    EXPECT_EQ(memory::MappedBytes(), before);
}

TEST(ParseTreeMemory, DocumentsOutsideTheScopeUseTheOrdinaryHeap)
{
    const size_t before = memory::MappedBytes();
    pugi::xml_document document;
    const std::string xml = manyElements(20000);
    ASSERT_TRUE(document.load_buffer(xml.data(), xml.size()));
    pugi::xml_node extra = document.append_child("Extra");
    for (int i = 0; i < 1000; ++i)
        extra.append_child("E").append_attribute("V") = i;
    EXPECT_EQ(memory::MappedBytes(), before);
}

TEST(ParseTreeMemory, ARegionStaysUntilItsLastBlockIsFreed)
{
    const size_t before = memory::MappedBytes();
    std::vector<void*> blocks;
    void* large = nullptr;
    void* small = nullptr;
    {
        const memory::ParseScope scope;
        for (int i = 0; i < 300; ++i) // more than one region of 32 kB pages
            blocks.push_back(memory::Allocate(32768));
        large = memory::Allocate(size_t(6) << 20); // a block of its own
        small = memory::Allocate(100);             // from the ordinary heap
    }
    for (void* b : blocks) {
        ASSERT_NE(b, nullptr);
        std::memset(b, 0x5a, 32768);
    }
    ASSERT_NE(large, nullptr);
    std::memset(large, 0x5a, size_t(6) << 20);
    ASSERT_NE(small, nullptr);
    memory::Deallocate(small);
    EXPECT_GT(memory::MappedBytes(), before);

    memory::Deallocate(large);
    // Freed out of order; the regions go as they empty, the last with the last block.
    for (size_t i = 1; i < blocks.size(); i += 2)
        memory::Deallocate(blocks[i]);
    EXPECT_GT(memory::MappedBytes(), before);
    for (size_t i = 0; i < blocks.size(); i += 2)
        memory::Deallocate(blocks[i]);
    EXPECT_EQ(memory::MappedBytes(), before);
    memory::Deallocate(nullptr);
}

TEST_F(DataFileTest, TheOpenLeavesNoParseTreeMemoryBehind)
{
    for (int i = 0; i < 3000; ++i)
        osoba(i + 1, [](TDaneOsoby& o) { o.Nazwisko = QStringLiteral("Nowak"); });
    const QString p = path(QStringLiteral("drzewo.kv"));
    ASSERT_TRUE(save(p));
    const size_t before = memory::MappedBytes();
    baza.Clear();
    ASSERT_TRUE(load(p));
    EXPECT_EQ(baza.GetOsobaCount(false), 3000);
    EXPECT_EQ(memory::MappedBytes(), before);
}
