#include "engine/core/StackTrace.h"

#include <cstdlib>
#include <limits>
#include <memory>

#include <backtrace.h>
#include <cxxabi.h>
#include <fmt/core.h>

namespace engine {
namespace {

struct Call {
    std::string function, file;
    int line = 0;
};

void IgnoreError(void* /*data*/, const char* /*message*/, int /*number*/) {}

// One for the whole run, as the library asks: it keeps what it has read of the program's symbols.
backtrace_state* State() {
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, IgnoreError, nullptr);
    return state;
}

std::string Demangled(const char* name) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return plain ? plain.get() : name;
}

/// A call inlined into another comes first, so one address may give several.
std::vector<Call> Describe(std::uintptr_t address) {
    std::vector<Call> calls;
    const auto add = [](void* data, std::uintptr_t, const char* file, int line, const char* function) {
        if (function) static_cast<std::vector<Call>*>(data)->push_back({Demangled(function), file ? file : "", line});
        return 0;
    };
    backtrace_pcinfo(State(), address, add, IgnoreError, &calls);
    if (!calls.empty()) return calls;

    // Without debugging information the symbol table still names the function.
    Call named;
    const auto name = [](void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
        if (symbol) static_cast<Call*>(data)->function = Demangled(symbol);
    };
    backtrace_syminfo(State(), address, name, IgnoreError, &named);
    if (named.function.empty()) named.function = fmt::format("{:#x}", address);
    return {named};
}

} // namespace

StackTrace StackTrace::Here(int skipped) {
    StackTrace trace;
    const auto add = [](void* data, std::uintptr_t address) {
        if (address != std::numeric_limits<std::uintptr_t>::max()) { // past the outermost call
            static_cast<StackTrace*>(data)->calls.push_back(address);
        }
        return 0;
    };
    backtrace_simple(State(), skipped + 1, add, IgnoreError, &trace);
    return trace;
}

std::string StackTrace::ToString() const {
    std::string text;
    for (const std::uintptr_t address : calls) {
        for (const Call& call : Describe(address)) {
            if (!text.empty()) text += '\n';
            text += call.file.empty() ? fmt::format("  at {}", call.function)
                                      : fmt::format("  at {} ({}:{})", call.function, call.file, call.line);
        }
    }
    return text;
}

std::string StackTraceOf(const std::exception& failure) {
    if (const auto* traced = dynamic_cast<const Failure*>(&failure)) return traced->Trace().ToString();
    return StackTrace::Here(1).ToString();
}

} // namespace engine
