// The sanitizers' defaults for every program of the sanitized build. The
// runtime reads these before the environment, so ASAN_OPTIONS and the like
// still override them for one run.
//
// Three variants (cmake/Sanitize.cmake): every program; the fuzzers
// (ORMA_SANITIZER_FUZZER); and the programs that load a system library which
// calls into the program and leaks on its own, the web engine or the
// scanner's test back-end (ORMA_SANITIZER_LIBRARY_LEAKS, see below).

extern "C" {

// The first report ends the process with a failure; leaks are reported at exit.
//
// A fuzzer runs millions of inputs in one process. The sanitizer keeps every
// allocation's stack for its reports, walked by frame pointers; through the
// system libraries, built without them, the walk picks up stray values, so
// nearly every input adds stacks no later one shares and the process grows
// (a gigabyte in ten minutes, the program's own heap flat at 26 MB). Its
// fuzzers keep two frames of each allocation (the allocating call, which is
// exact) and a smaller quarantine of freed memory; a crash's own stack is
// still walked whole.
//
// The library programs keep two frames of each allocation as well, for the
// leak check's sake: a suppression's pattern is matched against every frame
// of a leak's stack, so "leak:libQt6WebEngineCore.so" over a whole stack
// would also pass a leak of ours allocated in a handler the engine called.
// Over the allocator and the allocating call alone it names exactly what the
// library's own code allocated. Their reports name the allocating function;
// ASAN_OPTIONS=malloc_context_size=30 shows whole stacks again for one run
// (and then passes every leak with such a library anywhere on its stack).
const char* __asan_default_options()
{
#if ORMA_SANITIZER_FUZZER
    return "halt_on_error=1:detect_leaks=1:malloc_context_size=2:quarantine_size_mb=32";
#elif ORMA_SANITIZER_LIBRARY_LEAKS
    return "halt_on_error=1:detect_leaks=1:malloc_context_size=2";
#else
    return "halt_on_error=1:detect_leaks=1";
#endif
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1:report_error_type=1:suppressions=" ORMA_UBSAN_SUPPRESSIONS;
}

// Every program: cmake/lsan-suppressions.txt.
const char* __lsan_default_options()
{
    return "suppressions=" ORMA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

#if ORMA_SANITIZER_LIBRARY_LEAKS
// The library programs' own suppressions, on top of the file's. Each names a
// library whose leaks a test meets; matched against the allocating call only
// (above), each passes what that library allocated itself and nothing it
// allocated through a function of ours it called. tests/leakcheck/ shows a
// leak of ours in the engine's and the back-end's calls into the program
// reported.
const char* __lsan_default_suppressions()
{
    return
        // The web engine (Chromium inside) keeps its singletons and threads'
        // state to the end of the process by design (the engine tests).
        "leak:libQt6WebEngineCore.so\n"
        // The engine's device monitor: udev's context, monitor and device
        // lists, which the engine never releases.
        "leak:libudev.so\n"
        // What libdbus allocates for the bus connection the engine opens and
        // never closes.
        "leak:libdbus-1.so\n"
        // SANE's test back-end keeps its read buffer when a scan stops before
        // its end, cancelled or ended by the device (the media tests; they
        // keep the back-end loaded so that its frames are named).
        "leak:libsane-test.so\n";
}
#endif

} // extern "C"
