// The sanitizers' defaults for every program of the sanitized build. The
// runtime reads these before the environment, so ASAN_OPTIONS and the like
// still override them for one run.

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
const char* __asan_default_options()
{
#if ORMA_SANITIZER_FUZZER
    return "halt_on_error=1:detect_leaks=1:malloc_context_size=2:quarantine_size_mb=32";
#else
    return "halt_on_error=1:detect_leaks=1";
#endif
}

const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1:report_error_type=1:suppressions=" ORMA_UBSAN_SUPPRESSIONS;
}

// Only leaks whose every frame lies in a system library are suppressed.
const char* __lsan_default_options()
{
    return "suppressions=" ORMA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

} // extern "C"
