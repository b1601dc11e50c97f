// Rule selection and style computation (the style stages of the engine's preparation:
// selection, numbering, computed, used and actual values) over a parsed page, run
// again and again on the same tree as the re-run after a sheet arrives runs them:
//   - the largest page of the documentation packages that scripts/bootstrap installs
//     (python3.11-doc's contents.html, about 18,000 tags) with the sheets it links;
//   - the same with a generated sheet of 1,000 rules (tag, class, id, descendant,
//     child and attribute selectors) added after them;
//   - 20,000 paragraphs with spans and links under the same 1,000 rules.
// Selection tests every element against every rule, as the engine's design does.
#include <benchmark/benchmark.h>

#include <QFile>

#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/css/uRuleSearchManager.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "uCSSDeclDump.h"
#include "uSheetServer.h"
#include "uStyleStages.h"

namespace {
const QString kPage = QStringLiteral("/usr/share/doc/python3.11/html/contents.html");
const QString kStaticFolder = QStringLiteral("/usr/share/doc/python3.11/html/_static/");

QString GeneratedSheet() {
  static const char* const kTags[] = {"p", "div", "span", "a", "li", "ul", "td", "dt", "dd", "code", "em", "h2"};
  QString sheet;
  for (int i = 0; i < 1000; ++i) {
    const QString tag = QString::fromLatin1(kTags[i % 12]);
    const QString other = QString::fromLatin1(kTags[(i * 7 + 3) % 12]);
    QString selector;
    switch (i % 6) {
      case 0: selector = tag; break;
      case 1: selector = u'.' + QStringLiteral("c%1").arg(i % 97); break;
      case 2: selector = QStringLiteral("#id%1").arg(i); break;
      case 3: selector = other + u' ' + tag + QStringLiteral(".c%1").arg(i % 89); break;
      case 4: selector = other + QStringLiteral(" > ") + tag; break;
      default: selector = tag + QStringLiteral("[title~=t%1]").arg(i % 50); break;
    }
    sheet += selector + QStringLiteral(" { color: #%1; margin-left: %2px; font-size: %3% }\n")
                            .arg(static_cast<quint32>(i) * 2654435u % 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                            .arg(i % 13)
                            .arg(90 + i % 30);
  }
  return sheet;
}

QString ParagraphsPage() {
  QString page = QStringLiteral("<!DOCTYPE html><html><body>");
  for (int i = 0; i < 20000; ++i) {
    page += QStringLiteral("<p class=\"c%1\" id=\"id%2\">Paragraph <span title=\"t%3\">%2</span> with a "
                           "<a href=\"#p%2\">link</a> and <em>stress</em>.</p>\n")
                .arg(i % 97)
                .arg(i)
                .arg(i % 50);
  }
  return page + QStringLiteral("</body></html>");
}

struct TStyledFixture {
  std::unique_ptr<TSheetServer> Server;
  std::unique_ptr<TDocument> Document;
};

TStyledFixture Parse(const QString& aText, bool aWithSheet) {
  RegisterHtmlGlobalLists();
  RegisterCSSReaders();
  CreateGlobalLookupLists(QString());
  // LINK types are told by the MIME tables, which the central service makes.
  CreateMimeTypeLists();
  TStyledFixture fixture{std::make_unique<TSheetServer>(kStaticFolder), std::make_unique<TDocument>()};
  SetSampleFonts(*fixture.Document);
  TURI base;
  base.SetURI(SheetServerBase() + QStringLiteral("contents.html"));
  fixture.Document->SetBaseURI(&base);
  fixture.Document->DownloadManager = fixture.Server.get();
  (void)fixture.Document->ParseString(aText);
  if (aWithSheet) {
    TStyleRuleSearchNode* const source = fixture.Document->RuleSearchManager()->AddStyle();
    const bool parsed = source->ParseStyleText(*fixture.Document, GeneratedSheet(), kMediaInitial, true);
    source->SetStatus(parsed ? kSourceOK : kSourceError);
  }
  RunStyleStages(*fixture.Document);
  return fixture;
}

QString PageText() {
  QFile file(kPage);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void RunStages(benchmark::State& state, const QString& aText, bool aWithSheet) {
  if (aText.isEmpty()) {
    state.SkipWithError("the page of python3.11-doc is missing; run scripts/bootstrap");
    return;
  }
  TStyledFixture fixture = Parse(aText, aWithSheet);
  for (auto _ : state) RerunStyleStages(*fixture.Document);
  fixture.Document->DownloadManager = nullptr;
}

void BM_StyleLargePage(benchmark::State& state) { RunStages(state, PageText(), false); }
void BM_StyleLargePageWithThousandRules(benchmark::State& state) { RunStages(state, PageText(), true); }
void BM_StyleTwentyThousandParagraphsWithThousandRules(benchmark::State& state) {
  RunStages(state, ParagraphsPage(), true);
}

BENCHMARK(BM_StyleLargePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleLargePageWithThousandRules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleTwentyThousandParagraphsWithThousandRules)->Unit(benchmark::kMillisecond);
}  // namespace
