// A page of 100,000 DIVs, each opened inside the one before, from its text to the
// laid-out page as the layout tests' harness does it (box font, view port width 800).
// Set beside the same number of DIVs as siblings of one body: a layout that grows
// with the page, not with its depth, takes about as long for both.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "BenchHtmlEngine.h"
#include "html/document/uDocument.h"
#include "uLayoutDump.h"

namespace {

constexpr int kDivs = 100000;

QString Page(bool aNested) {
  QString page = QStringLiteral(
      "<!DOCTYPE html><html><head><style>html, body, div { display: block } head, style { display: none } "
      "body { margin: 0 }</style></head><body>");
  page.reserve(page.size() + kDivs * 11 + 32);
  if (aNested) {
    for (int i = 0; i < kDivs; ++i) page += QStringLiteral("<div>");
    page += QStringLiteral("<div>word</div>");
    for (int i = 0; i < kDivs; ++i) page += QStringLiteral("</div>");
  } else {
    for (int i = 0; i < kDivs; ++i) page += QStringLiteral("<div></div>");
    page += QStringLiteral("<div>word</div>");
  }
  return page + QStringLiteral("</body></html>");
}

void LayOut(benchmark::State& aState, bool aNested) {
  StartHtmlEngine();
  if (!RegisterBoxFont()) std::abort();
  const QString page = Page(aNested);
  const TLayoutDumpOptions options;
  for (auto _ : aState) {
    std::unique_ptr<TDocument> document = MakeLayoutDocument(page, options);
    benchmark::DoNotOptimize(document.get());
  }
}

void BM_LayoutDeepPage(benchmark::State& aState) { LayOut(aState, true); }
void BM_LayoutDeepPage_Peer_Siblings(benchmark::State& aState) { LayOut(aState, false); }

}  // namespace

BENCHMARK(BM_LayoutDeepPage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayoutDeepPage_Peer_Siblings)->Unit(benchmark::kMillisecond)->Iterations(3);
