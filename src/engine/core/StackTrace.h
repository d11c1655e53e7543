// Where the program was when something went wrong: the calls are taken cheaply when it happens, and named only when
// they are shown.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// The calls that led to the point where it was taken, innermost first.
class StackTrace {
public:
    /// Leaves out the call to Here and the `skipped` calls that lead to it. Never inlined, so that the count holds.
    [[gnu::noinline]] static StackTrace Here(int skipped = 0);

    /// One call a line: its function, and its file and line where the build kept them.
    std::string ToString() const;

private:
    std::vector<std::uintptr_t> calls; // code addresses
};

/// What Fail throws: the reason, and the calls that led to it.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& reason)
        : std::runtime_error(reason), trace(std::make_shared<const StackTrace>(StackTrace::Here())) {}

    const StackTrace& Trace() const { return *trace; }

private:
    std::shared_ptr<const StackTrace> trace; // shared, so that copying the exception cannot fail
};

/// The calls that led to `failure` when Fail threw it. Other exceptions carry none, so theirs is where they were
/// caught: the caller's.
std::string StackTraceOf(const std::exception& failure);

} // namespace engine
