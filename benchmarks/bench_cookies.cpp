// A Domain attribute of a Set-Cookie value is checked against the public-suffix rules
// by a linear walk over the list in file order. Figure: 100,000 host names built from
// Debian's list. Peer: libpsl's `psl --is-public-suffix` over the same names and the
// same file, started once per run of the names (its figure includes loading the list).
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>
#include <random>

#include "foundation/uPublicSuffixList.h"

namespace {
const QString kList = QStringLiteral("/usr/share/publicsuffix/effective_tld_names.dat");
constexpr int kNames = 100000;

const TPublicSuffixList& Rules() {
  static const std::unique_ptr<TPublicSuffixList> list = [] {
    auto loaded = std::make_unique<TPublicSuffixList>();
    loaded->LoadRules(kList);
    return loaded;
  }();
  return *list;
}

// Names a label or two below a rule, the rules themselves, and unlisted names.
const QStringList& Names() {
  static const QStringList names = [] {
    QStringList result;
    const TFastList<TRuleItem>* rules = Rules().Rules();
    if (rules == nullptr || rules->Count() == 0) return result;
    std::mt19937 random(4242);
    for (int i = 0; i < kNames; ++i) {
      const QString& rule = (*rules)[static_cast<int>(random() % rules->Count())]->domain;
      switch (random() % 4) {
        case 0: result << rule; break;
        case 1: result << QStringLiteral("www%1.").arg(i) + rule; break;
        case 2: result << QStringLiteral("a.b%1.").arg(i) + rule; break;
        default: result << QStringLiteral("host%1.example%2.test").arg(i).arg(i % 13); break;
      }
    }
    return result;
  }();
  return names;
}

void BM_CheckDomain(benchmark::State& State) {
  const QStringList& names = Names();
  if (names.isEmpty()) {
    State.SkipWithError("no suffix list");
    return;
  }
  for (auto _ : State) {
    int allowed = 0;
    for (const QString& name : names) allowed += Rules().CheckDomain(name) ? 1 : 0;
    benchmark::DoNotOptimize(allowed);
  }
  State.SetItemsProcessed(State.iterations() * names.size());
}
BENCHMARK(BM_CheckDomain)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CheckDomain_Peer_psl(benchmark::State& State) {
  const QByteArray input = Names().join(u'\n').toUtf8() + '\n';
  for (auto _ : State) {
    QProcess psl;
    psl.start(QStringLiteral("/usr/bin/psl"),
              {QStringLiteral("--load-psl-file"), kList, QStringLiteral("--is-public-suffix"), QStringLiteral("--batch")});
    if (!psl.waitForStarted()) {
      State.SkipWithError("psl does not start");
      return;
    }
    psl.write(input);
    psl.closeWriteChannel();
    if (!psl.waitForFinished(120000) || psl.exitCode() != 0) {
      State.SkipWithError("psl failed");
      return;
    }
    benchmark::DoNotOptimize(psl.readAllStandardOutput().size());
  }
  State.SetItemsProcessed(State.iterations() * Names().size());
}
BENCHMARK(BM_CheckDomain_Peer_psl)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
