// The table-heavy mail page that gen_table_mail.py writes (a newsletter of nested
// presentational tables six to twelve levels deep, a 2,000 x 10 data table, a
// centred paragraph of 50,000 words; a few megabytes) through the engine, in
// DejaVu at 800 pixels, beside two Debian libraries:
//   - parse only: the engine's parser beside libxml2's HTML parser (htmlReadMemory
//     into its tree, then freed); the decode to UTF-16 that the engine needs is
//     timed on its own;
//   - parse, style and layout: the layout harness of the dumps beside litehtml 0.6
//     (createFromString, then render(800)) with the container and sheet of
//     LitehtmlPeer.h. Both measure text with the same DejaVu faces through Qt's
//     QFontMetrics, a font made once per face, size and style, and keep what a
//     word measured: litehtml hands its container one word at a time; the engine
//     measures the pieces of a line and sums them from their words and spaces
//     where the font's space kerns with nothing (otherwise it shapes the piece
//     whole). litehtml has no default sheet, so it gets a classic one and the
//     engine's rules for paragraphs at the edges of cells; presentational attributes
//     (widths, colours, FONT, CENTER) each side reads itself;
//   - the engine's stages one after another: parse, rule selection and styles
//     with the preparation, the minimum widths alone, the layout, and final
//     coordinates, stacking and painting, each figure the whole run up to it.
#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>
#include <litehtml.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "BenchHtmlEngine.h"
#include "LitehtmlPeer.h"
#include "uPageRender.h"

namespace {

constexpr int kWidth = 800;

const QByteArray& PageBytes() {
  static const QByteArray bytes = [] {
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("mail.html"));
    QProcess generator;
    generator.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(QUILL_SOURCE_DIR "/benchmarks/gen_table_mail.py"), page});
    generator.waitForFinished(120000);
    QFile file(page);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  return bytes;
}

bool Prepare(benchmark::State& aState) {
  StartHtmlEngine();
  if (PageBytes().isEmpty()) {
    aState.SkipWithError("the page generator gave nothing");
    return false;
  }
  return true;
}

TLayoutDumpOptions LayoutOptions() {
  TLayoutDumpOptions options;
  options.Width = kWidth;
  options.FixedFont = false;
  return options;
}

void BM_TablePageParse(benchmark::State& aState) {
  if (!Prepare(aState)) return;
  const QString text = QString::fromUtf8(PageBytes());
  for (auto _ : aState) {
    auto document = std::make_unique<TDocument>();
    benchmark::DoNotOptimize(document->ParseString(text));
  }
  aState.SetBytesProcessed(aState.iterations() * PageBytes().size());
}

void BM_TablePageParse_Peer_libxml2(benchmark::State& aState) {
  if (!Prepare(aState)) return;
  const QByteArray& bytes = PageBytes();
  for (auto _ : aState) {
    const htmlDocPtr document = htmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, "UTF-8",
                                               HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    benchmark::DoNotOptimize(document);
    xmlFreeDoc(document);
  }
  aState.SetBytesProcessed(aState.iterations() * bytes.size());
}

void BM_TablePageDecodeUTF16(benchmark::State& aState) {
  if (!Prepare(aState)) return;
  for (auto _ : aState) benchmark::DoNotOptimize(QString::fromUtf8(PageBytes()));
  aState.SetBytesProcessed(aState.iterations() * PageBytes().size());
}

void BM_TablePageLayout(benchmark::State& aState) {
  if (!Prepare(aState)) return;
  const QString text = QString::fromUtf8(PageBytes());
  for (auto _ : aState) benchmark::DoNotOptimize(MakeLayoutDocument(text, LayoutOptions()).get());
}

void BM_TablePageLayout_Peer_litehtml(benchmark::State& aState) {
  if (!Prepare(aState)) return;
  const QByteArray& bytes = PageBytes();
  litehtml::context context;
  context.load_master_stylesheet(kLitehtmlSheet);
  for (auto _ : aState) {
    TMeasuringContainer container(kWidth);
    const litehtml::document::ptr document =
        litehtml::document::createFromString(bytes.constData(), &container, &context);
    benchmark::DoNotOptimize(document->render(kWidth));
  }
}

// The engine's stages, each figure the run up to the end of that stage.
void BM_TablePageStage1_Parse(benchmark::State& aState) { BM_TablePageParse(aState); }

void BM_TablePageStage2_SelectionStylesAndMinimumWidths(benchmark::State& aState) {
  if (!Prepare(aState)) return;
  const QString text = QString::fromUtf8(PageBytes());
  for (auto _ : aState) benchmark::DoNotOptimize(MakePreparedDocument(text, LayoutOptions()).get());
}

void BM_TablePageStage3_MinimumWidthsAlone(benchmark::State& aState) {
  if (!Prepare(aState)) return;
  const std::unique_ptr<TDocument> document = MakePreparedDocument(QString::fromUtf8(PageBytes()), LayoutOptions());
  for (auto _ : aState) document->HTMLNode()->SetEstimatedMinWidths();
}

void BM_TablePageStage4_Layout(benchmark::State& aState) { BM_TablePageLayout(aState); }

void BM_TablePageStage5_FinalCoordinatesStackingAndPainting(benchmark::State& aState) {
  if (!Prepare(aState)) return;
  const QString text = QString::fromUtf8(PageBytes());
  TRenderOptions options;
  options.Layout = LayoutOptions();
  options.Layout.ScrollBarSize = 16.0f;
  for (auto _ : aState) benchmark::DoNotOptimize(MakeRenderedDocument(text, options).get());
}

}  // namespace

BENCHMARK(BM_TablePageDecodeUTF16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TablePageParse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TablePageParse_Peer_libxml2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TablePageLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TablePageLayout_Peer_litehtml)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TablePageStage1_Parse)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TablePageStage2_SelectionStylesAndMinimumWidths)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TablePageStage3_MinimumWidthsAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TablePageStage4_Layout)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TablePageStage5_FinalCoordinatesStackingAndPainting)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
