// Leaks that LeakSanitizer would report but that are not this program's to
// mend, linked into every program of a sanitized build. Each is named as
// narrowly as it can be: by the library function that keeps the memory, or by
// the system library that owns it. Anything allocated by our own code, with no
// such frame on its stack, is still reported and fails the run.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return
        // libspectrum 1.5 keeps what it allocated for a damaged SZX snapshot
        // (a memory page of 16K) when it refuses the file; the caller is given
        // nothing to free.
        "leak:libspectrum_snap_read\n";
}
