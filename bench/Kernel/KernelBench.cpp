// One message pass delivering 10,000 queued messages to observers, and one registry pass running
// 1,000 due callbacks, each beside a baseline that makes the same calls from a plain vector of
// std::function. The ratio of each pair is the price of the kernel's bookkeeping (priorities,
// delays, cancellation, liveness checks, deferred deletion) per delivery.

#include "Kernel/Observe.h"
#include "Kernel/Register.h"
#include "Kernel/RegisterPerform.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/RegistryPool.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/SubjectInfoRegistry.h"
#include "Kernel/SubjectRegistry.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace qv {
namespace {

constexpr int kMessages = 10'000;
constexpr int kCallbacks = 1'000;
constexpr int kObservers = 2;

// Both message benchmarks give all their messages one owner, so the measured pass and its baseline
// deliver identical messages.
class BenchMessage : public SubjectInfoRegistry {
public:
    explicit BenchMessage(int owner) : SubjectInfoRegistry(0x7F000010, owner) {}
    void fromClone(SubjectInfo*) override {}
};

class CountingObserve : public Observe {
public:
    using Observe::Observe;
    // Reading the priority makes each delivery touch the message, and DoNotOptimize keeps the
    // compiler from dropping the sum. The baseline calls this same handler, so its cost is in both
    // timings.
    void processObserve(SubjectInfo* info) override { benchmark::DoNotOptimize(received += info->priority); }
    int updateObserve(float) override { return 0; }
    long received = 0;
};

// Steps the registry with no time passing until it reports itself idle. The loop has no bound of
// its own, so anything that keeps the registry busy keeps it here.
void settle()
{
    while (!RegistryPool::getPointer()->isIdleRegistry()) {
        RegistryPool::getPointer()->update(0.0f);
    }
}

// Times the dispatcher's pass alone: a pass uses its messages up, so each iteration queues 10,000
// new ones and clears the delivered ones with the timer paused.
void BM_MessagePass(benchmark::State& state)
{
    SubjectRegistry dispatcher;
    for (int id = 1; id <= kObservers; ++id) {
        dispatcher.attachObserve(id, new CountingObserve(id));
    }
    const int owner = SubjectInfoPool::getPointer()->getRegisterID();
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kMessages; ++i) {
            dispatcher.addSubjectInfo(new BenchMessage(owner));
        }
        state.ResumeTiming();

        dispatcher.processSubjectInfo(1.0f / 60.0f);

        // Settling here, before the next round is posted, keeps one iteration's deletions from
        // piling up into the next.
        state.PauseTiming();
        settle();  // the registry deletes the delivered messages
        state.ResumeTiming();
    }
    // Counts messages, not handler calls: 100 iterations give 1,000,000 items, whatever the number
    // of observers.
    state.SetItemsProcessed(state.iterations() * kMessages);
}

// Direct calls leave the messages intact, so one set is built up front and serves every iteration.
// Each delivery loops over both observers, which makes 20,000 handler calls for 10,000 items.
void BM_MessagePassBaseline(benchmark::State& state)
{
    std::vector<std::unique_ptr<CountingObserve>> observers;
    for (int id = 1; id <= kObservers; ++id) {
        observers.push_back(std::make_unique<CountingObserve>(id));
    }
    const int owner = SubjectInfoPool::getPointer()->getRegisterID();
    std::vector<std::unique_ptr<BenchMessage>> messages;
    for (int i = 0; i < kMessages; ++i) {
        messages.push_back(std::make_unique<BenchMessage>(owner));
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::function<void()>> deliveries;
        deliveries.reserve(kMessages);
        for (auto& message : messages) {
            // Holds a plain pointer and a reference; the observers and messages are declared
            // outside the loop and so outlive every delivery.
            deliveries.emplace_back([&observers, info = message.get()] {
                for (auto& observer : observers) {
                    observer->processObserve(info);
                }
            });
        }
        state.ResumeTiming();

        for (auto& delivery : deliveries) {
            delivery();
        }
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}

class BenchRequester : public Register, public RegistryCallFunctoion {
public:
    // Adds one for each non-null message, so the count grows with every callback that is handed
    // its entry.
    void reciverAnswer(void*, void* message) { benchmark::DoNotOptimize(answers += message != nullptr); }
    long answers = 0;
};

class BenchPerform : public RegisterPerform {
public:
    using RegisterPerform::RegisterPerform;
};

void BM_RegistryPass(benchmark::State& state)
{
    RegistryPool* registry = RegistryPool::getPointer();
    // Declared before the entries, so it is destroyed after them: their callbacks point at it.
    BenchRequester requester;
    std::vector<std::unique_ptr<BenchPerform>> entries;
    for (int i = 0; i < kCallbacks; ++i) {
        auto entry = std::make_unique<BenchPerform>(requester.getRegisterID());
        // The callback is bound to its entry once, here; the iterations only register the entry
        // again.
        RegistryExcute::resetCallFuctor(
            RegistryCallFunctor::createFunctor(&requester, &requester, nullptr, &BenchRequester::reciverAnswer),
            entry.get());
        entries.push_back(std::move(entry));
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Registers the same 1,000 entries before each pass, untimed, so that update has callbacks
        // to run. The vector keeps owning them.
        for (auto& entry : entries) {
            entry->registryTruckExcute();
        }
        state.ResumeTiming();

        registry->update(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kCallbacks);
}

// These entries are never registered; they only supply the non-null message pointer, so each
// iteration adds 1,000 to the answers.
void BM_RegistryPassBaseline(benchmark::State& state)
{
    BenchRequester requester;
    std::vector<std::unique_ptr<BenchPerform>> entries;
    for (int i = 0; i < kCallbacks; ++i) {
        entries.push_back(std::make_unique<BenchPerform>(requester.getRegisterID()));
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::function<void()>> callbacks;
        // The list is rebuilt with the timer paused, so the timed loop makes nothing but the
        // calls.
        callbacks.reserve(kCallbacks);
        for (auto& entry : entries) {
            callbacks.emplace_back([&requester, message = entry.get()] { requester.reciverAnswer(&requester, message); });
        }
        state.ResumeTiming();

        for (auto& callback : callbacks) {
            callback();
        }
    }
    state.SetItemsProcessed(state.iterations() * kCallbacks);
}

// Posting 10,000 messages (outside the measured time) asks every queued message about overlap, so
// the setup of each iteration is slow: a fixed number of iterations keeps the run short.
BENCHMARK(BM_MessagePass)->Unit(benchmark::kMicrosecond)->Iterations(100);
// With no fixed count, the library picks the number of iterations itself.
BENCHMARK(BM_MessagePassBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegistryPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegistryPassBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qv

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // A mistyped option ends the program with status 1 before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The benchmarks reach these shared pools through getPointer, so they are destroyed only after
    // the last one has run.
    qv::SubjectInfoPool::destroyPointer();
    qv::RegistryPool::destroyPointer();
    return 0;
}
