// Reading and rewriting record files as a careless or hostile data folder
// holds them: a default.var swollen with blank lines, and a listing file of
// 50 MB. Rewriting is linear in the file; a file past the size limit costs a
// look at its size and nothing more.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchGame.h"
#include "market/Listings.h"
#include "records/RecordFiles.h"

namespace {

using namespace deedwell;

// A record of `bytes` bytes: two key lines with blank lines between them.
std::string SwollenRecord(std::size_t bytes) {
    const std::string head = "|||AGE|||18\r\n";
    const std::string tail = "|||NAME|||Robin\r\n";
    std::string content = head;
    while (content.size() + 2 + tail.size() <= bytes) content += "\r\n";
    return content + tail;
}

// The rewrite alone, in memory, by the size of the record.
void BM_RewriteSwollenRecord(benchmark::State& state) {
    const std::string content = SwollenRecord(static_cast<std::size_t>(state.range(0)));
    std::string out;
    for (auto _ : state) {
        RewriteRecord(content, "DATE", "2026", out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(content.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RewriteSwollenRecord)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

// What START does with the name: read default.var of just under 1 MB, rewrite
// it, and replace the file on disk (written, flushed and renamed).
void BM_WriteValueIntoSwollenFile(benchmark::State& state) {
    bench::BenchGame g("records");
    const std::string content = SwollenRecord(kMaxRecordFileBytes);
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(g.records.RecordPath("default"), std::ios::binary) << content;
        state.ResumeTiming();
        g.records.WriteRecordValue("NAME", "default", "Robin");
    }
    state.SetLabel("default.var of 1 MB");
}
BENCHMARK(BM_WriteValueIntoSwollenFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// One small record value written as the game writes its files.
void BM_WriteSmallRecordValue(benchmark::State& state) {
    bench::BenchGame g("records-small");
    for (auto _ : state) g.records.WriteRecordValue("NAME", "default", "Robin");
}
BENCHMARK(BM_WriteSmallRecordValue)->Unit(benchmark::kMillisecond)->UseRealTime();

// The browser showing a listing file of 50 MB: turned down from its size.
void BM_ReadListingOf50MB(benchmark::State& state) {
    bench::BenchGame g("records-big");
    {
        std::ofstream out(g.records.ListingPath("0"), std::ios::binary);
        const std::string line = "|||DESC|||" + std::string(990, 'x') + "\r\n";
        for (int i = 0; i < 50 * 1024; ++i) out << line;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ReadListing(g.records, "0"));
}
BENCHMARK(BM_ReadListingOf50MB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
