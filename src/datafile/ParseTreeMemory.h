#pragma once

#include <cstddef>

// The memory of the XML library's documents. A family file's parse tree is
// about two and a half times the file and lives only while the records are
// read; taken from the ordinary heap, it would stay with the process after
// the open (the records made meanwhile lie above it), nearly doubling the
// resident size of the open database. While a ParseScope lives on a thread,
// the blocks of a page or more the library asks for on that thread therefore
// come from regions of their own, mapped for them in ordinary pages, and
// handed back to the system as soon as the last block of a region is freed.
// (Huge pages made the first open of a process slower: where the system has
// just taken its free memory back, faulting a huge page in costs more than
// its ordinary pages one by one.) Every other block comes from the ordinary
// heap, as before. The library's allocation functions are installed before
// main runs.
namespace datafile::parse_tree_memory {

// The document parsed on this thread while it lives takes its blocks from the
// regions. Not nested.
class ParseScope
{
public:
    ParseScope();
    ~ParseScope();
    ParseScope(const ParseScope&) = delete;
    ParseScope& operator=(const ParseScope&) = delete;
};

void* Allocate(size_t size);
void Deallocate(void* block);

// The bytes of the regions mapped now (tests).
size_t MappedBytes();

} // namespace datafile::parse_tree_memory
