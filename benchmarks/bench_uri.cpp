// Every fetch, link and tab parses an address and classifies the content type of what
// comes back; saving a resource without a usable type looks its extension up.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "foundation/uContentType.h"
#include "foundation/uFileExtensions.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"
#include "platform/win/Registry.h"

namespace {
void EnsureTables() {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-bench-data/"));
}

const QStringList kAddresses = {
    QStringLiteral("https://www.example.test/news/2024/05/article.html?id=42&lang=en#comments"),
    QStringLiteral("http://User:Pw@Site.TEST:8080/a/./b/../c?x=1#top"),
    QStringLiteral("http://b%C3%BCcher.test/%7Euser/index.htm"),
    QStringLiteral("/images/logo.png"),
    QStringLiteral("file:///home/user/Documents/report%20final.pdf"),
};

void BM_ParseURI(benchmark::State& State) {
  EnsureTables();
  TURI uri;
  qsizetype next = 0;
  for (auto _ : State) {
    uri.SetURI(kAddresses[next]);
    benchmark::DoNotOptimize(uri.Hash());
    next = (next + 1) % kAddresses.size();
  }
}
BENCHMARK(BM_ParseURI);

void BM_MergeBaseURI(benchmark::State& State) {
  EnsureTables();
  TURI base;
  base.SetURI(kAddresses[0]);
  TURI reference;
  for (auto _ : State) {
    reference.SetURI(QStringLiteral("../img/./photo.jpg?size=large"));
    reference.MergeBaseURI(&base);
    benchmark::DoNotOptimize(reference.Hash());
  }
}
BENCHMARK(BM_MergeBaseURI);

void BM_HashedExpressions(benchmark::State& State) {
  EnsureTables();
  TURI uri;
  uri.SetURI(QStringLiteral("http://a.b.c.d.e.f.g/1/2/3/4.html?param=1"));
  for (auto _ : State) {
    QStringList expressions;
    QStringList hashes;
    benchmark::DoNotOptimize(uri.HashedExpressions(&expressions, &hashes));
  }
}
BENCHMARK(BM_HashedExpressions);

void BM_ContentTypeAsString(benchmark::State& State) {
  EnsureTables();
  const QStringList types = {QStringLiteral("text/html"), QStringLiteral("application/xhtml+xml"),
                             QStringLiteral("image/png"), QStringLiteral("application/x-unknown")};
  TContentType value;
  qsizetype next = 0;
  for (auto _ : State) {
    value.SetAsString(types[next]);
    benchmark::DoNotOptimize(value.HTMLMIMEType());
    next = (next + 1) % types.size();
  }
}
BENCHMARK(BM_ContentTypeAsString);

// One registry look-up and, as here with an empty class root, a table search per call.
void BM_MimeTypeFromExtension(benchmark::State& State) {
  EnsureTables();
  QTemporaryDir registry;
  win::SetRegistryRoot(registry.path());
  for (auto _ : State) benchmark::DoNotOptimize(GetMimeTypeFromExtension(QStringLiteral(".xhtml"), QString()));
  win::SetRegistryRoot(QString());
}
BENCHMARK(BM_MimeTypeFromExtension);
}  // namespace

BENCHMARK_MAIN();
