// The lookups run for every fetched resource and every decoded document: a media type,
// character-set, scheme or character-reference name to its id, and text to and from a
// code page. Peers: the same names in a QHash, and glibc's iconv(3) converting the
// same text.
#include <benchmark/benchmark.h>

#include <QHash>
#include <QString>
#include <QStringList>
#include <iconv.h>

#include "foundation/uCharSetList.h"
#include "foundation/uCodePages.h"
#include "foundation/uEntitiesList.h"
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

// The peer of the name searches: the table's names in a QHash.
template <typename Table>
QHash<QString, int> HashOf(const Table& aTable) {
  QHash<QString, int> hash;
  int row = 0;
  for (const auto& item : aTable.ItemList()) hash.insert(item.name, row++);
  return hash;
}

template <typename Table>
void LookUpInQHash(benchmark::State& State) {
  const Table table;
  const QHash<QString, int> hash = HashOf(table);
  const QStringList probes = Probes(table);
  qsizetype next = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize(hash.value(probes[next], -1));
    next = (next + 1) % probes.size();
  }
}

// Ours: the table's own search by name over the same probes.
template <typename Table, auto Search>
void LookUpInTable(benchmark::State& State) {
  const Table table;
  const QStringList probes = Probes(table);
  qsizetype next = 0;
  for (auto _ : State) {
    benchmark::DoNotOptimize((table.*Search)(probes[next]));
    next = (next + 1) % probes.size();
  }
}

BENCHMARK(LookUpInTable<TMimeSubtypeApplicationList, &TMimeSubtypeApplicationList::GetValueByName>)
    ->Name("BM_MimeSubtypeByName");
BENCHMARK(LookUpInQHash<TMimeSubtypeApplicationList>)->Name("BM_MimeSubtypeByName_Peer_QHash");
BENCHMARK(LookUpInTable<TCharSetList, &TCharSetList::GetCodePageByName>)->Name("BM_CharSetByName");
BENCHMARK(LookUpInQHash<TCharSetList>)->Name("BM_CharSetByName_Peer_QHash");
BENCHMARK(LookUpInTable<TSchemeList, &TSchemeList::GetSchemeByName>)->Name("BM_SchemeByName");
BENCHMARK(LookUpInQHash<TSchemeList>)->Name("BM_SchemeByName_Peer_QHash");
// A named character reference ("&eacute;") as the HTML tokenizer resolves it.
BENCHMARK(LookUpInTable<TEntitiesList, &TEntitiesList::GetTagByName>)->Name("BM_EntityByName");
BENCHMARK(LookUpInQHash<TEntitiesList>)->Name("BM_EntityByName_Peer_QHash");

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

// glibc's names for the pages measured.
const char* IconvName(int aCodePage) {
  switch (aCodePage) {
    case 1252:
      return "CP1252";
    case 65001:
      return "UTF-8";
    default:
      return "PT154";
  }
}

// The same conversion by iconv(3), at its best: one descriptor opened before the run
// and reset for each text, the output in a buffer of the size the text may need. A
// character the page lacks becomes "?" and the conversion goes on, as ours does.
void Iconv(benchmark::State& State, const char* aTo, const char* aFrom, const QByteArray& aInput, qsizetype aOutput,
           size_t aInputUnit) {
  const iconv_t descriptor = iconv_open(aTo, aFrom);
  if (descriptor == reinterpret_cast<iconv_t>(-1)) {
    State.SkipWithError("iconv_open failed");
    return;
  }
  for (auto _ : State) {
    QByteArray output(aOutput, Qt::Uninitialized);
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(aInput.constData());
    size_t inLeft = static_cast<size_t>(aInput.size());
    char* out = output.data();
    size_t outLeft = static_cast<size_t>(output.size());
    while (iconv(descriptor, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && inLeft >= aInputUnit &&
           outLeft > 0) {
      *out++ = '?';
      --outLeft;
      in += aInputUnit;
      inLeft -= aInputUnit;
    }
    output.truncate(output.size() - static_cast<qsizetype>(outLeft));
    benchmark::DoNotOptimize(output.data());
  }
  iconv_close(descriptor);
}

void BM_WideToBytes_Peer_iconv(benchmark::State& State) {
  const QByteArray units(reinterpret_cast<const char*>(SampleText().utf16()), SampleText().size() * 2);
  Iconv(State, IconvName(static_cast<int>(State.range(0))), "UTF-16LE", units, SampleText().size() * 4, 2);
  State.SetBytesProcessed(State.iterations() * SampleText().size() * 2);
}
BENCHMARK(BM_WideToBytes_Peer_iconv)->Arg(1252)->Arg(65001)->Arg(154);

void BM_MultiByteToWide(benchmark::State& State) {
  const int codePage = static_cast<int>(State.range(0));
  QString byteString;
  WideToMultiByte(SampleText(), codePage, byteString, 0);
  QString text;
  for (auto _ : State) benchmark::DoNotOptimize(MultiByteToWide(byteString, codePage, text, 0));
  State.SetBytesProcessed(State.iterations() * byteString.size());
}
BENCHMARK(BM_MultiByteToWide)->Arg(1252)->Arg(65001)->Arg(154);

void BM_MultiByteToWide_Peer_iconv(benchmark::State& State) {
  const int codePage = static_cast<int>(State.range(0));
  QByteArray bytes;
  WideToBytes(SampleText(), codePage, bytes, 0);
  Iconv(State, "UTF-16LE", IconvName(codePage), bytes, bytes.size() * 2, 1);
  State.SetBytesProcessed(State.iterations() * bytes.size());
}
BENCHMARK(BM_MultiByteToWide_Peer_iconv)->Arg(1252)->Arg(65001)->Arg(154);

}  // namespace
