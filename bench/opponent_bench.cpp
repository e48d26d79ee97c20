// SPDX-License-Identifier: MIT
// Times the computer opponent per move on a fixed corpus, against its plain reading, with a
// signature.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ai/shape_opponent.h"
#include "ai/shape_rater.h"
#include "tests/ai/bench_corpus.h"
#include "tests/ai/oracle.h"

namespace {

// Times a fast and a plain version of the same two operations over one corpus. Each registered
// benchmark goes through TimeEach, which leaves its median and maximum in g_figures under a name
// ending in "fast" or "plain". The program runs the benchmarks first, then builds the same names
// again to print the table with its ratios, and ends with the corpus signature.
struct Figures {
    double median = 0, max = 0;
};
std::map<std::string, Figures> g_figures;

// Each position's time is its best over the benchmark's iterations, so that a busy machine's
// pauses do not pass for the cost of a move; the median and the maximum are over the positions.
template <typename Call>
void TimeEach(benchmark::State& state, const std::string& name, Call call) {
    std::vector<double> best(BenchCorpus().size(), 1e300);
    for (auto _ : state) {
        for (std::size_t i = 0; i < BenchCorpus().size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            call(BenchCorpus()[i]);
            const auto end = std::chrono::steady_clock::now();
            best[i] =
                std::min(best[i], std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(best.begin(), best.end());
    // The library may call a benchmark several times while it settles on an iteration count; each
    // call overwrites the figures, so the last one stands.
    Figures& f = g_figures[name];
    // With an even count this is the upper of the two middle values: for 10 positions, best[5],
    // the sixth smallest.
    f.median = best[best.size() / 2];
    f.max = best.back();
    state.counters["median_us"] = f.median;
    state.counters["max_us"] = f.max;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * BenchCorpus().size()));
}

void FastRatePosition(benchmark::State& state) {
    CShapeRater rater;
    ShapeTable table;
    TimeEach(state, "RatePosition fast", [&](const CSample& p) {
        // Clearing the table is part of the timed call, as it is in the plain version, so the two
        // are compared on like terms.
        CShapeRater::ClearShapes(table);
        rater.RatePosition(p.position, p.colour, table);
        benchmark::DoNotOptimize(table);
    });
}

void PlainRatePosition(benchmark::State& state) {
    COracle oracle;
    COracle::Table table;
    TimeEach(state, "RatePosition plain", [&](const CSample& p) {
        oracle.SetGrid(p.position);
        table.fill(NoShape);
        oracle.RatePosition(static_cast<int>(p.colour), table);
        benchmark::DoNotOptimize(table);
    });
}

void FastChooseMove(benchmark::State& state) {
    // Made once outside the timed calls, so its construction is not counted in a move's time.
    CShapeOpponent opponent;
    const int level = static_cast<int>(state.range(0));
    TimeEach(state, "ChooseMove L" + std::to_string(level) + " fast", [&](const CSample& p) {
        benchmark::DoNotOptimize(
            opponent.ChooseMove(p.position, p.colour, static_cast<AiLevel>(level)));
    });
}

void PlainChooseMove(benchmark::State& state) {
    COracle oracle;
    const int level = static_cast<int>(state.range(0));
    oracle.m_level = level;
    TimeEach(state, "ChooseMove L" + std::to_string(level) + " plain", [&](const CSample& p) {
        oracle.SetGrid(p.position);
        benchmark::DoNotOptimize(oracle.ChooseMove(static_cast<int>(p.colour)));
    });
}

BENCHMARK(FastRatePosition)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainRatePosition)->Unit(benchmark::kMicrosecond)->Iterations(3);
BENCHMARK(FastChooseMove)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
// One iteration means each position's time is a single reading, with no best of several to even
// out a pause.
BENCHMARK(PlainChooseMove)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-14s %12s %12s %12s %12s %10s\n", "per move", "fast median", "fast max",
                "plain median", "plain max", "ratio");
    for (const char* what : {"RatePosition", "ChooseMove L0", "ChooseMove L1", "ChooseMove L2"}) {
        // A benchmark left out by a command-line filter has no entry, so the lookup adds zeros and
        // the check on fast.median below prevents a division by zero.
        const Figures fast = g_figures[std::string(what) + " fast"];
        const Figures plain = g_figures[std::string(what) + " plain"];
        // The ratio is of medians: 4 us fast against 200 us plain prints as 50x.
        std::printf("%-14s %10.2fus %10.2fus %10.2fus %10.2fus %9.0fx\n", what, fast.median,
                    fast.max, plain.median, plain.max,
                    fast.median > 0 ? plain.median / fast.median : 0.0);
    }
    // A signature that differs from the committed one shows up in the printed text, not in the
    // exit status.
    const std::uint64_t signature = BenchSignature();
    std::printf("positions: %zu\nbench signature: %016llx (%s)\n", BenchCorpus().size(),
                static_cast<unsigned long long>(signature),
                signature == CommittedBenchSignature ? "as committed" : "CHANGED");
}
