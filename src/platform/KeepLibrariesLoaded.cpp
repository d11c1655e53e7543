// The GL driver and SDL's system libraries keep a few blocks for as long as they are loaded. Under the sanitizer they
// are never unloaded, so that the leak check can see those blocks are still in use and reports only real leaks.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
