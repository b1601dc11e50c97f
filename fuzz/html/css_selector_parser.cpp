// Reads any text as the selector list of one rule and matches every chain against
// every element of a fixed page, in a strict and a loose-mode document: parsing and
// matching never fail, a chain's score is the sum the specificity rules give its
// compounds, and a compound equals itself. The first byte chooses the mode and how
// the rest becomes text (UTF-8 or raw UTF-16 code units).
#include <QLoggingCategory>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzText.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uRuleSearchManager.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "html/layout/uElement.h"

namespace {
void Check(bool aHolds) {
  if (!aHolds) std::abort();
}

const char kPage[] =
    "<div id=main class='Outer x'><p class=a title=abc lang=den>one</p><p class=x>two</p>"
    "<ul><li>first<li id=b>second</ul><a href=t>link</a><a>anchor</a><input type=text>"
    "<foo>unknown</foo><a href=q><b>bold</b><c>cee</c></a><table><tr><td>c</table></div>";

std::unique_ptr<TDocument> gDocuments[2];

void MatchAll(const TCSSSelectorSet& aChain, const TNode& aNode, bool aLoose) {
  for (const TNode* child = aNode.firstChild(); child != nullptr; child = child->nextSibling()) {
    if (child->nodeType() == ELEMENT_NODE) (void)aChain.Matches(*child, aLoose);
    MatchAll(aChain, *child, aLoose);
  }
}

qint32 ExpectedScore(const TCSSSelector& aCompound) {
  qint32 score = aCompound.FHasIDInfo ? 10000 : 0;
  if (aCompound.FHasClassInfo) score += 100 * aCompound.ClassList.Count();
  if (aCompound.FAttribSelectorList) score += 100 * aCompound.FAttribSelectorList->Count();
  if ((aCompound.Status & TCSSSelector::kPseudoClasses) != 0) score += 100;
  if (aCompound.FTagNumber >= 1 && aCompound.FTagNumber <= 100) score += 1;
  if ((aCompound.Status & TCSSSelector::kPseudoElements) != 0) score += 1;
  return score;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QLoggingCategory::setFilterRules(QStringLiteral("quill.*=false"));
  RegisterHtmlGlobalLists();
  CreateGlobalLookupLists(QString());
  for (int loose = 0; loose < 2; ++loose) {
    gDocuments[loose] = std::make_unique<TDocument>();
    (void)gDocuments[loose]->ParseString(QString::fromLatin1(loose == 1 ? "" : "<!DOCTYPE html>") +
                                         QString::fromLatin1(kPage));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize == 0) return 0;
  QString selectors = fuzz_text::Decode(aData, aSize);
  // Only the selector part of a rule: braces would end it.
  selectors.replace(QLatin1Char('{'), QLatin1Char(' ')).replace(QLatin1Char('}'), QLatin1Char(' '));
  const bool loose = (aData[0] >> 1) % 2 == 1;
  TDocument& document = *gDocuments[loose ? 1 : 0];
  // A rule's chains as the sheet parser makes them, in a source outside the tree so
  // that the tree does not grow from run to run.
  TStyleRuleSearchNode source(document.RuleSearchManager());
  (void)source.ParseStyleText(document, selectors + QStringLiteral("{color:red}"), kMediaInitial, true);
  for (const TRuleSearchNode* node = source.firstChild(); node != nullptr; node = node->nextSibling()) {
    if (!node->GetIsRule()) continue;
    const TCSSRule& parsed = *static_cast<const TLeafRuleSearchNode*>(node)->Rule();
    for (int i = 0; i < parsed.SelectorSetList.Count(); ++i) {
      const TCSSSelectorSet& chain = *parsed.SelectorSetList[i];
      qint32 expected = 0;
      for (int j = 0; j < chain.SelectorList.Count(); ++j) {
        const TCSSSelector& compound = *chain.SelectorList[j];
        expected += ExpectedScore(compound);
        Check(compound.SameAs(compound));
        (void)compound.AsString();
      }
      Check(chain.FScore == expected);
      MatchAll(chain, document, loose);
    }
  }
  return 0;
}
