// Keeps the sanitizer's leak check to our own leaks.
#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps a few blocks for as long as it is loaded. Left loaded, it is seen to be still using them.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL does not shut D-Bus down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Following the blocks that __tls_get_addr hands out, the leak check at exit now and then scanned a range near address
// zero and crashed ("Tracer caught signal 11") after a drawing test had passed. Those blocks are still found without
// it: they hang off each thread's table of blocks, which is itself on the heap and reachable from the thread.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
