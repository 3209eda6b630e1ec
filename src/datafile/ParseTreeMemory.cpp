#include "datafile/ParseTreeMemory.h"

#include <pugixml.hpp>

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>

namespace datafile::parse_tree_memory {

namespace {

constexpr size_t PageSize = size_t(4) << 10; // the usual page; the system rounds a mapping up to its own
// A region pins its touched pages while any of its blocks lives, so it is kept
// small enough that a long-lived small document cannot hold much.
constexpr size_t RegionSize = size_t(8) << 20;
// Blocks below this come from the ordinary heap (the library's pages are 32 kB).
constexpr size_t SmallLimit = size_t(16) << 10;
constexpr size_t BlockAlignment = 16;

struct Region
{
    char* begin = nullptr;
    size_t size = 0;
    size_t used = 0; // bytes handed out from the start
    size_t live = 0; // blocks not yet freed
};

thread_local bool inScope = false;

struct State
{
    std::atomic<size_t> regionCount{0}; // read without the lock: 0 lets a free skip it
    std::mutex mutex;
    std::map<std::uintptr_t, Region> regions; // by start address
    Region* current = nullptr;                // the region new blocks are cut from
    size_t mapped = 0;
};

// Never destroyed: documents may be freed while the program ends.
State& state()
{
    static State* s = new State;
    return *s;
}

size_t roundUp(size_t n, size_t to)
{
    return (n + to - 1) / to * to;
}

// A mapping of `size` bytes (a multiple of the page size); null when the
// system has no memory.
char* mapRegion(size_t size)
{
    void* region = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return region == MAP_FAILED ? nullptr : static_cast<char*>(region);
}

Region* newRegion(State& s, size_t size)
{
    char* begin = mapRegion(size);
    if (!begin)
        return nullptr;
    Region& r = s.regions[reinterpret_cast<std::uintptr_t>(begin)];
    r.begin = begin;
    r.size = size;
    s.mapped += size;
    s.regionCount = s.regions.size();
    return &r;
}

void dropRegion(State& s, std::map<std::uintptr_t, Region>::iterator it)
{
    if (s.current == &it->second)
        s.current = nullptr;
    munmap(it->second.begin, it->second.size);
    s.mapped -= it->second.size;
    s.regions.erase(it);
    s.regionCount = s.regions.size();
}

} // namespace

ParseScope::ParseScope()
{
    inScope = true;
}

ParseScope::~ParseScope()
{
    inScope = false;
}

void* Allocate(size_t size)
{
    if (!inScope || size < SmallLimit)
        return std::malloc(size);
    size = roundUp(size, BlockAlignment);
    State& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (size > RegionSize / 2) {
        // A block of its own: large texts, or the buffer of a converted file.
        Region* r = newRegion(s, roundUp(size, PageSize));
        if (!r)
            return nullptr;
        r->used = size;
        r->live = 1;
        return r->begin;
    }
    if (!s.current || s.current->size - s.current->used < size) {
        Region* r = newRegion(s, RegionSize);
        if (!r)
            return nullptr;
        // The region left behind goes back to the system when its last block is freed.
        s.current = r;
    }
    Region& r = *s.current;
    char* block = r.begin + r.used;
    r.used += size;
    ++r.live;
    return block;
}

void Deallocate(void* block)
{
    if (!block)
        return;
    State& s = state();
    if (s.regionCount.load() != 0) {
        const std::lock_guard<std::mutex> lock(s.mutex);
        const auto address = reinterpret_cast<std::uintptr_t>(block);
        auto it = s.regions.upper_bound(address);
        if (it != s.regions.begin()) {
            --it;
            Region& r = it->second;
            if (address < reinterpret_cast<std::uintptr_t>(r.begin) + r.size) {
                if (--r.live == 0)
                    dropRegion(s, it);
                return;
            }
        }
    }
    // Not from a region: a small block, or one given before the functions
    // were installed.
    std::free(block);
}

size_t MappedBytes()
{
    State& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.mapped;
}

namespace {

// Before main, so that every document of the process uses the same pair.
const bool installed = [] {
    pugi::set_memory_management_functions(Allocate, Deallocate);
    return true;
}();

} // namespace

} // namespace datafile::parse_tree_memory
