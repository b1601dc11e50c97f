/*
 * Turns an image's attributes into rules, requests its picture and answers anchor searches.
 * ReadAttributes() does the rules first and the request last, and the picture is then held in
 * ImageElement. The display setters use the shared helpers for replaced boxes.
 */
#include "html/elements/uIMG_Element.h"

#include "html/css/uCSSRule.h"
#include "html/css/uCSSSelectors.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uImageQueries.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/elements/uReplacedPictures.h"
#include "html/elements/uTableElementRules.h"
#include "resources/elements/uDocumentResourceRequests.h"

namespace {
// The vertical-align code of baseline.
constexpr quint8 kVerticalAlignBaseline = 59;

// The rule that keeps a picture made by generated content out of floats and on the
// baseline: auto > img.
std::unique_ptr<TCSSRule> GeneratedImageRule() {
  auto rule = std::make_unique<TCSSRule>(kMediaInitial);
  auto chain = std::make_unique<TCSSSelectorSet>();
  auto box = std::make_unique<TCSSSelector>();
  box->FTagNumber = kTagAuto;
  box->FHasTagInfo = true;
  chain->AddSelector(box.release());
  auto image = std::make_unique<TCSSSelector>();
  image->FTagNumber = 47;
  image->FHasTagInfo = true;
  // The combinator sits on the right-hand selector, so the chain must be filled parent first. An
  // image directly inside the auto box matches; one inside a span in that box does not.
  image->Status |= TCSSSelector::slChildCombinator;
  chain->AddSelector(image.release());
  // release() gives the chain up to the rule and leaves the local pointer null, so nothing may be
  // added through it afterwards.
  rule->SelectorSetList.Add(chain.release());
  rule->Properties.AddFloat(kFloatNone, false);
  rule->Properties.AddVerticalAlign(0.0f, kVerticalAlignBaseline, false);
  return rule;
}

}  // namespace

QString TIMG_Element::GetAttrib_SRC() const { return TrimmedAttribute(*this, kAttrSRC); }

QString TIMG_Element::GetAttrib_USEMAP() const { return TrimmedAttribute(*this, kAttrUSEMAP); }

QString TIMG_Element::GetAttrib_LONGDESC() const { return TrimmedAttribute(*this, kAttrLONGDESC); }

QString TIMG_Element::GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }

bool TIMG_Element::GetAttrib_ISMAP() const { return HasAttribute(*this, kAttrISMAP); }

void TIMG_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  alt = TrimmedAttribute(*this, kAttrALT);
  (void)RegisterCustomUARule(GeneratedImageRule());
  SelectImageAlignRule(*this, SelectedRulesList, true);
  SelectSpaceRule(*this, SelectedRulesList, kAttrHSPACE);
  SelectSpaceRule(*this, SelectedRulesList, kAttrVSPACE);
  SelectSizeRule(*this, SelectedRulesList, kAttrHEIGHT, 0.0f);
  SelectSizeRule(*this, SelectedRulesList, kAttrWIDTH, 0.0f);
  SelectImageBorderRule(*this, SelectedRulesList);
  RequestImage();
}

void TIMG_Element::RequestImage() {
  // One request is enough while a picture is held, so a changed source has no effect here until
  // ImageElement is null again. A request that returned null is repeated on the next call.
  if (ImageElement == nullptr) ImageElement = RequestPicture(*this, GetAttrib_SRC());
}

void TIMG_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) { SetReplacedSpecifiedDisplay(*this, aDisplay); }

void TIMG_Element::SetComputedDisplayProperties(quint8 aDisplay) { SetReplacedComputedDisplay(*this, aDisplay); }

TNode* TIMG_Element::SearchAnchorNodeSubtree(const QString& aAnchor) {
  if (Style->FSp_Ignore) return nullptr;
  // The id or the name must match exactly, case included: "Map" is not found as "map". Children
  // are not searched.
  return GetAttrib_ID() == aAnchor || GetAttrib_NAME() == aAnchor ? this : nullptr;
}
