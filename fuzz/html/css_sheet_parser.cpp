// Reads any text as a downloaded style sheet (its references decoded, its @imports
// loaded at once, each served the same text under its own address) and as a STYLE
// block, in a strict or a loose-mode document, and checks the tree: children numbered
// in order, levels one apart, no source left processing, every rule found by its
// path, the requests within the document's cap. The first byte chooses the mode and
// how the rest becomes text: as UTF-8, or as raw UTF-16 code units so that unpaired
// surrogates and any other unit reach the parser.
#include <QLoggingCategory>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzText.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uStyleResourceElement.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "resources/elements/uDocumentResourceRequests.h"
#include "uCSSDeclDump.h"
#include "uCSSRulesDump.h"

namespace {
void Check(bool aHolds) {
  if (!aHolds) std::abort();
}

// Serves the input's text for every address, as a completed download.
class TInputServer : public IDocumentResourceRequests {
 public:
  explicit TInputServer(const QString& aText) : FText(aText) {}
  bool LoadStyle(const TURI* aURI, const TURI*, IResourceDocument*, quint8, TResourceElement*& aElement) override {
    auto element = std::make_unique<TStyleResourceElement>(static_cast<quint32>(Elements.size() + 1));
    element->SetURI(aURI);
    if (!element->CopyFromBuffer(FText.toUtf8()) || !element->DecodeText()) return false;
    element->SetStatus(RES_STATUS_OK);
    aElement = element.get();
    Elements.push_back(std::move(element));
    return false;
  }
  std::vector<std::unique_ptr<TStyleResourceElement>> Elements;

 private:
  QString FText;
};

TURI gBase;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QLoggingCategory::setFilterRules(QStringLiteral("quill.*=false"));
  RegisterHtmlGlobalLists();
  CreateGlobalLookupLists(QString());
  gBase.SetURI(QStringLiteral("http://quill.test/styles/page.html"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize == 0) return 0;
  const QString sheet = fuzz_text::Decode(aData, aSize);
  const std::unique_ptr<TDocument> document = MakeSampleDocument((aData[0] >> 1) % 2 == 1);
  document->SetBaseURI(&gBase);
  TInputServer server(sheet);
  document->DownloadManager = &server;
  TRuleSearchManager& manager = *document->RuleSearchManager();
  (void)manager.AddLink(kMediaInitial)->ImportStyleText(*document, QStringLiteral("s.css"), true);
  (void)manager.AddStyle()->ParseStyleText(*document, sheet, kMediaInitial, true);
  document->DownloadManager = nullptr;
  Check(CheckRuleTree(*document).isEmpty());
  Check(server.Elements.size() <= static_cast<size_t>(kMaxImportedSheets));
  Check(!DumpRuleTree(*document).isEmpty());
  return 0;
}
