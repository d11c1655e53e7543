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

#endif
