// Inline layout of one paragraph of 50,000 words at a view port width of 800 with the
// box font (every glyph an em square): parsing, the style stages, the preparation
// and one layout run from the HTML element, as the layout tests' harness does them.
// The centred paragraph is set beside the same paragraph left-aligned: each node
// that joins a centred line walks back to the line's first node, which a
// left-aligned line never does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "BenchHtmlEngine.h"
#include "html/document/uDocument.h"
#include "uLayoutDump.h"

namespace {

constexpr int kWords = 50000;

void Prepare() {
  StartHtmlEngine();
  if (!RegisterBoxFont()) std::abort();
}

QString Paragraph(const char* aAlign) {
  QString page = QStringLiteral(
                     "<!DOCTYPE html><html><head><style>html, body, p { display: block } head, style { display: "
                     "none } body { margin: 0 }</style></head><body><p style='text-align:%1'>")
                     .arg(QString::fromLatin1(aAlign));
  page.reserve(page.size() + kWords * 8);
  for (int i = 0; i < kWords; ++i) page += QStringLiteral("w%1 ").arg(i % 1000);
  return page + QStringLiteral("</p></body></html>");
}

void LayOut(benchmark::State& aState, const char* aAlign) {
  Prepare();
  const QString page = Paragraph(aAlign);
  const TLayoutDumpOptions options;
  for (auto _ : aState) {
    std::unique_ptr<TDocument> document = MakeLayoutDocument(page, options);
    benchmark::DoNotOptimize(document.get());
  }
}

void BM_LayoutCentredParagraph(benchmark::State& aState) { LayOut(aState, "center"); }
void BM_LayoutCentredParagraph_Peer_LeftAligned(benchmark::State& aState) { LayOut(aState, "left"); }

}  // namespace

BENCHMARK(BM_LayoutCentredParagraph)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayoutCentredParagraph_Peer_LeftAligned)->Unit(benchmark::kMillisecond)->Iterations(3);
