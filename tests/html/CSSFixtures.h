#pragma once
// Helpers of the cascade tests: a parsed fixture page in either mode whose links are
// marked as the A element marks them, element look-ups, and the chains of one rule
// parsed from selector text the way a sheet's rules are.
#include <QString>
#include <memory>

#include "ParsedDocument.h"
#include "html/css/uCSSRule.h"
#include "html/css/uRuleSearchManager.h"
#include "html/dom/uAttr.h"
#include "html/layout/uElement.h"

// The n-th element (0-based, document order) whose tag name is aTag; nullptr when
// there is none.
TElement* FindElement(TNode& aRoot, const QString& aTag, int aIndex = 0);
// The element whose id attribute is aId; nullptr when there is none.
TElement* FindElementById(TNode& aRoot, const QString& aId);
// Parses aBody into a page that is strict (with a document type) or loose, and marks
// every A element with a non-empty href as a link.
TParsedDocument ParseFixturePage(const QString& aBody, bool aLoose);
// The rule that "aSelectors { color: red }" gives when parsed into a new STYLE source
// of aDocument; nullptr when the text gives no rule.
TCSSRule* ParseRule(TDocument& aDocument, const QString& aSelectors);
