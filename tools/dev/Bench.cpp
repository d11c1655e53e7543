/*
 * Adds a bench command that runs the registered benchmarks whose names match a filter, and
 * succeeds if there was at least one.
 */
#include <array>
#include <memory>

#include <benchmark/benchmark.h>

#include "Command.h"

namespace {

bool Bench(const std::string& filter) {
    std::string program = "quillo-dev";
    // Initialize wants the arguments of a main function, so it gets the program's name alone.
    std::array arguments{program.data()};
    int count = arguments.size();
    benchmark::Initialize(&count, arguments.data());
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    return benchmark::RunSpecifiedBenchmarks(filter) > 0;
}

const dev::Command command("bench", "Run the benchmarks", [](dev::Options& options) -> std::function<bool()> {
    const auto filter = std::make_shared<std::string>(".");
    options.Add("filter", *filter, "Only those whose name matches");
    return [filter] { return Bench(*filter); };
});

} // namespace
