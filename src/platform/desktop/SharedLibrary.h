#pragma once

#include <bit>
#include <memory>
#include <string>

namespace platform {

/// A library that is loaded when it is first wanted rather than at launch, where each that the game links costs the
/// start its share of the linking.
class SharedLibrary {
public:
    /// Throws when it cannot be loaded.
    explicit SharedLibrary(const std::string& file);

    /// The function of that name, of the type given. Throws when there is none.
    template <class Function>
    Function* Find(const char* name) const {
        return std::bit_cast<Function*>(Symbol(name));
    }

private:
    void* Symbol(const char* name) const;

    std::string file;
    std::unique_ptr<void, int (*)(void*)> handle;
};

} // namespace platform
