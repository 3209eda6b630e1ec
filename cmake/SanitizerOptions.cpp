// The sanitizers' defaults for every program of the sanitized build. The
// runtime reads these before the environment, so ASAN_OPTIONS and the like
// still override them for one run.

extern "C" {

// The first report ends the process with a failure; leaks are reported at exit.
const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1";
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
