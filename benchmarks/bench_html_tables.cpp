// The table-heavy mail page that gen_table_mail.py writes (a newsletter of nested
// presentational tables six to twelve levels deep, a 2,000 x 10 data table, a
// centred paragraph of 50,000 words; a few megabytes) through the engine, in
// DejaVu at 800 pixels, beside two Debian libraries:
//   - parse only: the engine's parser beside libxml2's HTML parser (htmlReadMemory
//     into its tree, then freed); the decode to UTF-16 that the engine needs is
//     timed on its own;
//   - parse, style and layout: the layout harness of the dumps beside litehtml 0.6
//     (createFromString, then render(800)), whose container measures text with the
//     same DejaVu faces through Qt and draws nothing. Both sides measure a run with
//     QFontMetrics::horizontalAdvance of a font made once and keep the widths of
//     runs up to 64 characters per font, as the engine's measuring surface does.
//     litehtml has no default sheet, so it gets the one below: HTML 4's display,
//     margins and sizes and the engine's rules for paragraphs at the edges of cells;
//   - the engine's stages one after another: parse, rule selection and styles
//     with the preparation, the minimum widths alone, the layout, and final
//     coordinates, stacking and painting, each figure the whole run up to it.
#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>
#include <litehtml.h>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "BenchHtmlEngine.h"
#include "uPageRender.h"

namespace {

constexpr int kWidth = 800;

// HTML 4's display of blocks, lists and tables, the body's and paragraphs'
// margins and the headings' sizes: without a sheet litehtml lays every element
// out inline.
constexpr char kLitehtmlSheet[] = R"(
html, body, div, p, center, blockquote, ul, ol, dl, dt, dd, h1, h2, h3, h4, h5, h6, pre, hr, form, address { display: block }
head, style, script, title, meta, link { display: none }
li { display: list-item }
table { display: table; border-spacing: 2px } tr { display: table-row }
thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
td, th { display: table-cell; padding: 1px } th { font-weight: bold; text-align: center }
caption { display: table-caption; text-align: center } col { display: table-column } colgroup { display: table-column-group }
body { margin: 8px } p { margin: 1em 0 } center { text-align: center } b, strong { font-weight: bold }
h1 { font-size: 2em; margin: .67em 0 } h2 { font-size: 1.5em; margin: .83em 0 } h3 { font-size: 1.17em; margin: 1em 0 }
td, th { vertical-align: middle } i, em { font-style: italic }
td > p:first-child, th > p:first-child, body > p:first-child { margin-top: 0 }
td > p:last-child, th > p:last-child { margin-bottom: 0 }
)";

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

// litehtml's side: fonts are DejaVu faces measured through Qt; nothing is drawn.
class TMeasuringContainer : public litehtml::document_container {
 public:
  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int, litehtml::font_metrics* fm) override {
    const QString face = QString::fromUtf8(faceName).contains(QStringLiteral("sans"), Qt::CaseInsensitive)
                             ? QStringLiteral("DejaVu Sans")
                             : QStringLiteral("DejaVu Serif");
    QFont font(face);
    font.setPixelSize(size);
    font.setBold(weight >= 600);
    font.setItalic(italic == litehtml::fontStyleItalic);
    auto measured = std::make_unique<TMeasuredFont>(TMeasuredFont{QFontMetrics(font), {}});
    const QFontMetrics& metrics = measured->Metrics;
    if (fm != nullptr) {
      fm->ascent = metrics.ascent();
      fm->descent = metrics.descent();
      fm->height = metrics.height();
      fm->x_height = metrics.xHeight();
    }
    FFonts.push_back(std::move(measured));
    return static_cast<litehtml::uint_ptr>(FFonts.size());
  }
  void delete_font(litehtml::uint_ptr) override {}
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override {
    TMeasuredFont& font = *FFonts[hFont - 1];
    const QString run = QString::fromUtf8(text);
    if (run.size() > kLongestKeptRun) return font.Metrics.horizontalAdvance(run);
    const auto known = font.Widths.constFind(run);
    if (known != font.Widths.constEnd()) return known.value();
    const int width = font.Metrics.horizontalAdvance(run);
    font.Widths.insert(run, width);
    return width;
  }
  void draw_text(litehtml::uint_ptr, const litehtml::tchar_t*, litehtml::uint_ptr, litehtml::web_color,
                 const litehtml::position&) override {}
  int pt_to_px(int pt) const override { return pt * 96 / 72; }
  int get_default_font_size() const override { return 16; }
  const litehtml::tchar_t* get_default_font_name() const override { return "DejaVu Serif"; }
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker&) override {}
  void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
  void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*, litehtml::size& sz) override {
    sz.width = 0;
    sz.height = 0;
  }
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint&) override {}
  void draw_borders(litehtml::uint_ptr, const litehtml::borders&, const litehtml::position&, bool) override {}
  void set_caption(const litehtml::tchar_t*) override {}
  void set_base_url(const litehtml::tchar_t*) override {}
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring&, litehtml::text_transform) override {}
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_client_rect(litehtml::position& client) const override {
    client.x = 0;
    client.y = 0;
    client.width = kWidth;
    client.height = 600;
  }
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = kWidth;
    media.height = media.device_height = 600;
    media.color = 8;
    media.resolution = 96;
  }
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "en";
    culture = "";
  }

 private:
  static constexpr qsizetype kLongestKeptRun = 64;
  struct TMeasuredFont {
    QFontMetrics Metrics;
    QHash<QString, int> Widths;
  };
  std::vector<std::unique_ptr<TMeasuredFont>> FFonts;
};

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
    TMeasuringContainer container;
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
