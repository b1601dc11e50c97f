// Every figure is printed beside the same work done by a peer library in the same run.
// A peer benchmark is named after ours with "_Peer_<library>" added to its first part
// ("BM_ParseURI_Peer_QUrl" beside "BM_ParseURI", "BM_WideToBytes_Peer_iconv/1252" beside
// "BM_WideToBytes/1252"); after the usual output a table gives each pair's times and
// ours/peer as a ratio (below 1: we are faster).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BenchProgramEnd.h"

namespace {
constexpr std::string_view kPeerMark = "_Peer_";

std::vector<std::function<void()>>& ProgramEndSteps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}

class TPeerRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& aRuns) override {
    ConsoleReporter::ReportRuns(aRuns);
    for (const Run& run : aRuns) {
      // A figure run with repetitions is represented by its median, which a loaded
      // machine moves least; a single run by itself.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((run.run_type != Run::RT_Iteration || run.repetitions > 1) && !median) continue;
      if (run.error_occurred) continue;
      const double nanoseconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      const std::string name = run.run_name.str();
      const std::string::size_type mark = name.find(kPeerMark);
      const std::string::size_type slash = name.find('/');
      if (mark != std::string::npos && (slash == std::string::npos || mark < slash)) {
        const std::string::size_type peerEnd = slash == std::string::npos ? name.size() : slash;
        const std::string ours = name.substr(0, mark) + name.substr(peerEnd);
        const std::string peer = name.substr(mark + kPeerMark.size(), peerEnd - mark - kPeerMark.size());
        FPeers[ours].emplace_back(peer, nanoseconds);
      } else {
        FOrder.push_back(name);
        FOurs[name] = nanoseconds;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-40s %-22s %14s %14s %10s\n", "Figure", "Peer", "ours (ns)", "peer (ns)", "ours/peer");
    for (const std::string& name : FOrder) {
      const auto peers = FPeers.find(name);
      if (peers == FPeers.end()) {
        std::printf("%-40s %-22s %14.1f %14s %10s\n", name.c_str(), "(none)", FOurs[name], "-", "-");
        continue;
      }
      for (const auto& [peer, nanoseconds] : peers->second) {
        std::printf("%-40s %-22s %14.1f %14.1f %10.3g\n", name.c_str(), peer.c_str(), FOurs[name], nanoseconds,
                    FOurs[name] / nanoseconds);
      }
    }
    std::fflush(stdout);
  }

 private:
  std::vector<std::string> FOrder;
  std::map<std::string, double> FOurs;
  std::map<std::string, std::vector<std::pair<std::string, double>>> FPeers;
};
}  // namespace

void AtBenchProgramEnd(std::function<void()> aStep) { ProgramEndSteps().push_back(std::move(aStep)); }

int main(int argc, char** argv) {
  // The benchmarks that draw or read pictures need no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Repetitions of all figures run in random order, so that a change in the machine's
  // load falls on ours and the peer's alike.
  std::vector<char*> arguments(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave);
  argc = static_cast<int>(arguments.size());
  argv = arguments.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TPeerRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (auto step = ProgramEndSteps().rbegin(); step != ProgramEndSteps().rend(); ++step) (*step)();
  return 0;
}
