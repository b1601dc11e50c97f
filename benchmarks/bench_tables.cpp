// The lookups run for every fetched resource and every decoded document: a media type
// or character-set name to its id, and text to and from a code page.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "foundation/uCharSetList.h"
#include "foundation/uCodePages.h"
#include "foundation/uMimeSubtypeApplicationList.h"
#include "foundation/uSchemeList.h"

namespace {

// Every name of the table and, as often, one that is not there.
template <typename Table>
QStringList Probes(const Table& aTable) {
  QStringList probes;
  for (const auto& item : aTable.ItemList()) {
    probes.append(item.name);
    probes.append(item.name + QLatin1Char('x'));
  }
  return probes;
}

void BM_MimeSubtypeByName(benchmark::State& State) {
  const TMimeSubtypeApplicationList table;
  const QStringList probes = Probes(table);
  qsizetype next = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(table.GetValueByName(probes[next]));
    next = (next + 1) % probes.size();
  }
}
BENCHMARK(BM_MimeSubtypeByName);

void BM_CharSetByName(benchmark::State& State) {
  const TCharSetList table;
  const QStringList probes = Probes(table);
  qsizetype next = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(table.GetCodePageByName(probes[next]));
    next = (next + 1) % probes.size();
  }
}
BENCHMARK(BM_CharSetByName);

void BM_SchemeByName(benchmark::State& State) {
  const TSchemeList table;
  const QStringList probes = Probes(table);
  qsizetype next = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(table.GetSchemeByName(probes[next]));
    next = (next + 1) % probes.size();
  }
}
BENCHMARK(BM_SchemeByName);

const QString& SampleText() {
  static const QString text = QStringLiteral("Grüße aus Köln, 5 € — plain ASCII text of a page. ").repeated(200);
  return text;
}

void BM_WideToBytes(benchmark::State& State) {
  const int codePage = static_cast<int>(State.range(0));
  QByteArray bytes;
  for (auto _ : State) benchmark::DoNotOptimize(WideToBytes(SampleText(), codePage, bytes, 0));
  State.SetBytesProcessed(State.iterations() * SampleText().size() * 2);
}
BENCHMARK(BM_WideToBytes)->Arg(1252)->Arg(65001)->Arg(154);

void BM_MultiByteToWide(benchmark::State& State) {
  const int codePage = static_cast<int>(State.range(0));
  QString byteString;
  WideToMultiByte(SampleText(), codePage, byteString, 0);
  QString text;
  for (auto _ : State) benchmark::DoNotOptimize(MultiByteToWide(byteString, codePage, text, 0));
  State.SetBytesProcessed(State.iterations() * byteString.size());
}
BENCHMARK(BM_MultiByteToWide)->Arg(1252)->Arg(65001)->Arg(154);

}  // namespace

BENCHMARK_MAIN();
