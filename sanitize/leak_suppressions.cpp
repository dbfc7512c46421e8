// Leaks that LeakSanitizer would report but that are not this program's to
// mend, linked into every program of a sanitized build. Each is named as
// narrowly as it can be: by the library function that allocated the memory, or
// by the system library that owns it. Anything allocated by our own code, with
// no such frame on its stack, is still reported and fails the run.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions() {
    return
        // libspectrum 1.5 drops pages it has inflated when a damaged SZX
        // snapshot gives one twice (16K each). Such files are refused before
        // libspectrum sees them, as are CSW tapes, which it leaks on; this
        // stays for what else it may drop. libspectrum is built without frame
        // pointers, so its stacks end at its allocator: the reader cannot be
        // named, but only libspectrum itself calls libspectrum_realloc.
        "leak:libspectrum_realloc\n"
        // The D-Bus connection Qt opens for the desktop's settings lives as
        // long as the process and is never closed (1K, window programs only).
        "leak:libdbus-1.so\n";
}
