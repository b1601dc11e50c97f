// Parsing the largest single HTML page of the documentation packages that
// scripts/bootstrap installs: python3.11-doc's contents.html (about 2.5 MB, 18,000
// tags; Sphinx output), into the engine's tree and freeing it again, with no style
// and no layout. Beside it, libxml2's HTML parser reading the same bytes into its
// tree and freeing it (htmlReadMemory), and xmllint --html --noout as a process for
// reference. The engine reads UTF-16 text, libxml2 reads bytes: the decode to UTF-16
// is timed on its own and once more together with the parse.
#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>

#include <QFile>
#include <QProcess>

#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uDocument.h"
#include "html/elements/uStyleSheetReader.h"
#include "html/layout/uInlineStyleReader.h"

namespace {
const QString kPage = QStringLiteral("/usr/share/doc/python3.11/html/contents.html");

const QByteArray& PageBytes() {
  static const QByteArray bytes = [] {
    QFile file(kPage);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  return bytes;
}

// Parse only: the style attributes and STYLE elements the parser hands over are not
// read.
class TUnreadStyles : public TInlineStyleReader, public TStyleSheetReader {
 public:
  QString NormalizeCSSText(const QString& aText) const override { return aText; }
  void ReadProperties(TInlineStyle&, const QString&, const TURI*, qint32, TNode*) override {}
  void ReadStyle(TSTYLE_Element&) override {}
};

bool Prepare(benchmark::State& state) {
  static TUnreadStyles unread;
  RegisterInlineStyleReader(&unread);
  RegisterStyleSheetReader(&unread);
  if (PageBytes().isEmpty()) {
    state.SkipWithError("the page of python3.11-doc is missing; run scripts/bootstrap");
    return false;
  }
  CreateGlobalLookupLists(QString());
  return true;
}

void BM_ParseHTML(benchmark::State& state) {
  if (!Prepare(state)) return;
  const QString text = QString::fromUtf8(PageBytes());
  for (auto _ : state) {
    auto document = std::make_unique<TDocument>();
    benchmark::DoNotOptimize(document->ParseString(text));
    document.reset();
  }
  state.SetBytesProcessed(state.iterations() * PageBytes().size());
}

void BM_DecodeAndParseHTML(benchmark::State& state) {
  if (!Prepare(state)) return;
  for (auto _ : state) {
    auto document = std::make_unique<TDocument>();
    benchmark::DoNotOptimize(document->ParseString(QString::fromUtf8(PageBytes())));
    document.reset();
  }
  state.SetBytesProcessed(state.iterations() * PageBytes().size());
}

void BM_DecodeUTF16(benchmark::State& state) {
  if (!Prepare(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(QString::fromUtf8(PageBytes()));
  state.SetBytesProcessed(state.iterations() * PageBytes().size());
}

void ReadWithLibxml2(benchmark::State& state) {
  const QByteArray& bytes = PageBytes();
  for (auto _ : state) {
    const htmlDocPtr document = htmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, "UTF-8",
                                               HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    benchmark::DoNotOptimize(document);
    xmlFreeDoc(document);
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_ParseHTML_Peer_libxml2(benchmark::State& state) {
  if (Prepare(state)) ReadWithLibxml2(state);
}

void BM_DecodeAndParseHTML_Peer_libxml2(benchmark::State& state) {
  if (Prepare(state)) ReadWithLibxml2(state);
}

void BM_DecodeAndParseHTML_Peer_xmllint(benchmark::State& state) {
  if (!Prepare(state)) return;
  for (auto _ : state) {
    QProcess xmllint;
    xmllint.start(QStringLiteral("/usr/bin/xmllint"), {QStringLiteral("--html"), QStringLiteral("--noout"), kPage});
    xmllint.waitForFinished(60000);
  }
  state.SetBytesProcessed(state.iterations() * PageBytes().size());
}
}  // namespace

BENCHMARK(BM_ParseHTML)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ParseHTML_Peer_libxml2)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeAndParseHTML)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeAndParseHTML_Peer_libxml2)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeAndParseHTML_Peer_xmllint)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeUTF16)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
