// The hot paths of the foundation helpers: the string hash and the character-class
// test (the address parser and the hashed-string lookups run them per character),
// and the halving search of a sorted string list. Peers: Qt's qHash, the standard
// library's find_first_not_of, and a search with QCollator over the same list.
#include <benchmark/benchmark.h>

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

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

void BM_HashString_Peer_qHash(benchmark::State& State) {
  std::mt19937 Random(1);
  const QString Text = RandomText(static_cast<int>(State.range(0)), Random);
  for (auto _ : State) benchmark::DoNotOptimize(qHash(Text));
  State.SetBytesProcessed(State.iterations() * Text.size() * 2);
}
BENCHMARK(BM_HashString_Peer_qHash)->Arg(8)->Arg(64)->Arg(1024);

void BM_CharsInSet(benchmark::State& State) {
  // The unreserved characters of an address plus the path separator.
  const TCharClass Unreserved = TCharClass(u"-._~/").IncludeRange(u'a', u'z').IncludeRange(u'A', u'Z').IncludeRange(u'0', u'9');
  std::mt19937 Random(2);
  const QString Text = RandomText(static_cast<int>(State.range(0)), Random);
  for (auto _ : State) benchmark::DoNotOptimize(CharsInSet(Text, Unreserved));
  State.SetBytesProcessed(State.iterations() * Text.size() * 2);
}
BENCHMARK(BM_CharsInSet)->Arg(8)->Arg(64)->Arg(1024);

void BM_CharsInSet_Peer_std(benchmark::State& State) {
  constexpr std::u16string_view Unreserved = u"-._~/abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::mt19937 Random(2);
  const QString Text = RandomText(static_cast<int>(State.range(0)), Random);
  const std::u16string_view View(reinterpret_cast<const char16_t*>(Text.utf16()), static_cast<size_t>(Text.size()));
  for (auto _ : State) benchmark::DoNotOptimize(View.find_first_not_of(Unreserved) == std::u16string_view::npos);
  State.SetBytesProcessed(State.iterations() * Text.size() * 2);
}
BENCHMARK(BM_CharsInSet_Peer_std)->Arg(8)->Arg(64)->Arg(1024);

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

// The same words, sorted and searched by QCollator for en-US ignoring case.
void BM_SortedIndexOf_Peer_QCollator(benchmark::State& State) {
  QCollator Collator{QLocale(QStringLiteral("en_US"))};
  Collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::mt19937 Random(3);
  std::vector<QString> List;
  for (int I = 0; I < State.range(0); ++I) List.push_back(RandomText(12, Random));
  std::sort(List.begin(), List.end(), Collator);
  QStringList Probes;
  for (int I = 0; I < 256; ++I) Probes.append(List[Random() % List.size()].toUpper());
  qsizetype Next = 0;
  for (auto _ : State) {
    const auto Found = std::lower_bound(List.begin(), List.end(), Probes[Next], Collator);
    benchmark::DoNotOptimize(Found != List.end() && Collator.compare(*Found, Probes[Next]) == 0);
    Next = (Next + 1) & 255;
  }
}
BENCHMARK(BM_SortedIndexOf_Peer_QCollator)->Arg(1000)->Arg(100000);

}  // namespace
