#pragma once

#include <functional>

// What an open replaced, and the heap's freed memory, are let go on a thread
// of their own, one task after another in the order given, so that nobody
// waits for it: the records of a database of 100,000 persons take longer to
// free than the derived data of the new one takes to build.

// Runs `work` on the freeing thread after every task given before. `work`
// may touch nothing but what it owns.
void FreeLater(std::function<void()> work);

// Gives the heap's freed memory back to the system on the freeing thread. An
// open or an import leaves much passing work freed in the heap (the readers'
// scratch, sort keys, work lists) that nothing asks for again until the next
// such run; this is called once its passes are done. The next run touches
// fresh memory for that much instead. Gives nothing back where the C library
// has no such call.
void ReturnFreedMemoryLater();

// Returns once every task given so far is done (the end of the program waits
// for them as well).
void WaitForFreedMemory();
