// The hot paths of the foundation helpers: the string hash and the character-class
// test (the address parser and the hashed-string lookups run them per character),
// and the halving search of a sorted string list.
#include <benchmark/benchmark.h>

#include <QString>
#include <random>

#include "foundation/uFastStringList.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uUserLocale.h"

namespace {

QString RandomText(int aLength, std::mt19937& aRandom) {
  static const QString kChars = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~/");
  QString Text;
  Text.reserve(aLength);
  for (int I = 0; I < aLength; ++I) Text.append(kChars[static_cast<qsizetype>(aRandom() % kChars.size())]);
  return Text;
}

void BM_HashString(benchmark::State& State) {
  std::mt19937 Random(1);
  const QString Text = RandomText(static_cast<int>(State.range(0)), Random);
  for (auto _ : State) benchmark::DoNotOptimize(HashString(Text));
  State.SetBytesProcessed(State.iterations() * Text.size() * 2);
}
BENCHMARK(BM_HashString)->Arg(8)->Arg(64)->Arg(1024);

void BM_CharsInSet(benchmark::State& State) {
  // The unreserved characters of an address plus the path separator.
  const TCharClass Unreserved = TCharClass(u"-._~/").IncludeRange(u'a', u'z').IncludeRange(u'A', u'Z').IncludeRange(u'0', u'9');
  std::mt19937 Random(2);
  const QString Text = RandomText(static_cast<int>(State.range(0)), Random);
  for (auto _ : State) benchmark::DoNotOptimize(CharsInSet(Text, Unreserved));
  State.SetBytesProcessed(State.iterations() * Text.size() * 2);
}
BENCHMARK(BM_CharsInSet)->Arg(8)->Arg(64)->Arg(1024);

void BM_SortedIndexOf(benchmark::State& State) {
  SetUserLocaleName(QStringLiteral("en-US"));
  std::mt19937 Random(3);
  TFastStringList List;
  for (int I = 0; I < State.range(0); ++I) List.Add(RandomText(12, Random));
  List.Sort();
  // Look up stored words in another letter case, so every search ignores case.
  QStringList Probes;
  for (int I = 0; I < 256; ++I) Probes.append(List[static_cast<int>(Random() % List.Count())].toUpper());
  qsizetype Next = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(List.IndexOf(Probes[Next]));
    Next = (Next + 1) & 255;
  }
}
BENCHMARK(BM_SortedIndexOf)->Arg(1000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
