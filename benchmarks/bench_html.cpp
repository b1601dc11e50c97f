// Parsing the largest single HTML page of the documentation packages that
// scripts/bootstrap installs: python3.11-doc's contents.html (about 2.5 MB, 18,000
// tags; Sphinx output), into the engine's tree and freeing it again, with no style
// and no layout. Beside it, libxml2's HTML parser reading the same bytes into its
// tree and freeing it (htmlReadMemory), and xmllint --html --noout as a process for
// reference. The engine reads UTF-16 text, libxml2 reads bytes: the decode to UTF-16
// is timed on its own and once more together with the parse.
//
// Beside the parse, the declaration reader over the declaration blocks of that page
// (its style attributes and STYLE blocks; only a handful) and over those of the
// style sheets the page loads (pygments.css and pydoctheme.css with the sheets it
// imports: about 400 blocks), each block cleaned up and read into a new list; and
// tinycss2's parse_declaration_list over the same texts in /usr/bin/python3, timed
// inside Python so that starting the interpreter does not count. tinycss2 only
// cuts declarations into tokens, where the engine's reader also reads every value.
#include <benchmark/benchmark.h>
#include <libxml/HTMLparser.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryFile>
#include <algorithm>
#include <chrono>
#include <vector>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSEscapes.h"
#include "html/css/uCSSStylePropertiesManager.h"
#include "html/document/uDocument.h"
#include "html/dom/uAttr.h"
#include "html/elements/uStyleSheetReader.h"
#include "html/layout/uInlineStyleReader.h"
#include "uStyleBlocks.h"

namespace {
const QString kPage = QStringLiteral("/usr/share/doc/python3.11/html/contents.html");
const QString kStaticFolder = QStringLiteral("/usr/share/doc/python3.11/html/_static/");
// The sheets the page links, with the ones they import.
const char* const kSheets[] = {"pygments.css", "pydoctheme.css", "default.css", "classic.css", "basic.css"};

const QByteArray& PageBytes() {
  static const QByteArray bytes = [] {
    QFile file(kPage);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  return bytes;
}

// Parse only: the style attributes, STYLE elements and LINKed sheets the parser hands
// over are not read.
class TUnreadStyles : public TInlineStyleReader, public TStyleSheetReader {
 public:
  QString NormalizeCSSText(const QString& aText) const override { return aText; }
  void ReadProperties(TInlineStyle&, const QString&, const TURI*, qint32, TNode*) override {}
  void ReadStyle(TSTYLE_Element&) override {}
  void ReadLinkStyle(TLINK_Element&) override {}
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

// The raw texts of the page's style attributes and STYLE blocks.
QStringList PageBlocks() {
  QStringList blocks;
  TDocument document;
  (void)document.ParseString(QString::fromUtf8(PageBytes()));
  const TNode* node = &document;
  while (node != nullptr) {
    if (const auto* element = dynamic_cast<const TElement*>(node)) {
      QString style;
      if (element->getAttributeByTagNumber(kAttrStyle, QString(), style)) blocks << style;
      if (element->Is_STYLE_TAG() && element->firstChild() != nullptr)
        blocks << DeclarationBlocksOfSheet(element->firstChild()->nodeValue());
    }
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != &document && node->nextSibling() == nullptr) node = node->parentNode();
    node = node == &document ? nullptr : node->nextSibling();
  }
  return blocks;
}

QStringList SheetBlocks() {
  QStringList blocks;
  for (const char* sheet : kSheets) {
    QFile file(kStaticFolder + QLatin1String(sheet));
    if (file.open(QIODevice::ReadOnly)) blocks << DeclarationBlocksOfSheet(QString::fromUtf8(file.readAll()));
  }
  return blocks;
}

const QStringList& Blocks(int aSet) {
  static const QStringList page = PageBlocks();
  static const QStringList sheets = SheetBlocks();
  return aSet == 0 ? page : sheets;
}

// Both readers are timed alike: the median of kPasses passes over all blocks.
constexpr int kPasses = 200;

void BM_ReadDeclarations(benchmark::State& state) {
  if (!Prepare(state)) return;
  const QStringList& blocks = Blocks(static_cast<int>(state.range(0)));
  TDocument document;
  int declarations = 0;
  for (auto _ : state) {
    std::vector<double> passes;
    for (int pass = 0; pass < kPasses; ++pass) {
      declarations = 0;
      const auto start = std::chrono::steady_clock::now();
      for (const QString& block : blocks) {
        TCSSStylePropertiesManager list;
        list.ReadProperties(NormalizeCSSText(block), nullptr, 0, &document);
        declarations += list.PropList.Count();
      }
      passes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(passes.begin(), passes.begin() + kPasses / 2, passes.end());
    state.SetIterationTime(passes[kPasses / 2]);
  }
  state.counters["blocks"] = static_cast<double>(blocks.size());
  state.counters["declarations"] = declarations;
}

// tinycss2 reads the blocks in one Python process, which prints the median time of
// one pass over all of them.
void BM_ReadDeclarations_Peer_tinycss2(benchmark::State& state) {
  if (!Prepare(state)) return;
  QTemporaryFile input;
  if (!input.open()) {
    state.SkipWithError("no temporary file");
    return;
  }
  input.write(QJsonDocument(QJsonArray::fromStringList(Blocks(static_cast<int>(state.range(0))))).toJson());
  input.flush();
  const QString script = QStringLiteral(
      "import json, statistics, sys, time, tinycss2\n"
      "blocks = json.load(open(sys.argv[1], encoding='utf-8'))\n"
      "passes = []\n"
      "for _ in range(%1):\n"
      "    start = time.perf_counter()\n"
      "    for block in blocks:\n"
      "        tinycss2.parse_declaration_list(block, skip_comments=True, skip_whitespace=True)\n"
      "    passes.append(time.perf_counter() - start)\n"
      "print(statistics.median(passes))\n")
                             .arg(kPasses);
  QProcess python;
  python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, input.fileName()});
  const bool finished = python.waitForFinished(120000) && python.exitCode() == 0;
  bool number = false;
  const double seconds = python.readAllStandardOutput().trimmed().toDouble(&number);
  if (!finished || !number) {
    state.SkipWithError("python3-tinycss2 did not answer; run scripts/bootstrap");
    return;
  }
  for (auto _ : state) state.SetIterationTime(seconds);
}

BENCHMARK(BM_ParseHTML)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ParseHTML_Peer_libxml2)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeAndParseHTML)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeAndParseHTML_Peer_libxml2)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeAndParseHTML_Peer_xmllint)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeUTF16)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
// Argument 0: the page's own blocks; 1: the blocks of the sheets it loads.
BENCHMARK(BM_ReadDeclarations)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadDeclarations_Peer_tinycss2)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
