#pragma once

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace vesk::bench {

// Initializes the benchmark library from the command line, with each benchmark repeated
// `repetitions` times unless the command line gives --benchmark_repetitions itself (a later
// flag wins). argc and argv are left as they are, since the application object keeps them.
inline void InitializeWithRepetitions(int argc, char** argv, int repetitions) {
    std::string repeated = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), repeated.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}

} // namespace vesk::bench
