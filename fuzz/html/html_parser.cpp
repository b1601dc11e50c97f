// Parses any text as an HTML page, checks the tree every page must give (HTML with
// HEAD and BODY or FRAMESET, element pointers inside the tree, consistent links),
// counts it and frees it. The first byte chooses how the rest becomes text: as UTF-8,
// or as raw UTF-16 code units so that unpaired surrogates and any other unit reach
// the tokenizer.
#include <QLoggingCategory>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzText.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "html/dom/uStatisticsRecord.h"
#include "uHtmlTreeCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Unread style attributes are worth a warning in the program, not here.
  QLoggingCategory::setFilterRules(QStringLiteral("quill.*=false"));
  RegisterHtmlGlobalLists();
  CreateGlobalLookupLists(QString());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize == 0) return 0;
  const QString page = fuzz_text::Decode(aData, aSize);
  TDocument document;
  (void)document.ParseString(page);
  const QString fault = CheckDocumentTree(document);
  if (!fault.isEmpty()) {
    std::fprintf(stderr, "unsound tree: %s\n", qPrintable(fault));
    std::abort();
  }
  TStatisticsRecord statistics;
  document.FillStatisticsInfo(statistics);
  if (statistics.NumberOfNodes < 4) std::abort();
  return 0;
}
