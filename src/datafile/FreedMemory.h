#pragma once

// Gives the heap's freed memory back to the system on a thread of the pool,
// so that nobody waits for it. An open or an import leaves much passing work
// freed in the heap (the readers' scratch, sort keys, work lists) that nothing
// asks for again until the next such run; this is called once its passes are
// done. The next run touches fresh memory for that much instead. Does nothing
// where the C library has no such call.
void ReturnFreedMemoryLater();
