/*
 * Loads a library at run time and looks up its functions, turning each failure into an error that
 * names the file.
 */
#include "platform/desktop/SharedLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace platform {

// `RTLD_NOW` makes unresolved symbols fail here, not at a first call.
SharedLibrary::SharedLibrary(const std::string& file) : file(file), handle(dlopen(file.c_str(), RTLD_NOW), dlclose) {
    if (!handle) engine::Fail("cannot load {}: {}", file, dlerror());
}

void* SharedLibrary::Symbol(const char* name) const {
    void* found = dlsym(handle.get(), name);
    if (!found) engine::Fail("{} has no {}", file, name);
    return found;
}

} // namespace platform
