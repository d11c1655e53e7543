/*
 * Turns an exception from one piece of work into a stored line of text, locking only to store it.
 */
#include "bake/Report.h"

namespace bake {

bool Report::Attempt(const std::string& where, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        mistakes.insert(fmt::format("{}: {}", where, error.what()));
        return false;
    }
}

} // namespace bake
