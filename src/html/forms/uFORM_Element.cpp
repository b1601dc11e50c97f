#include "html/forms/uFORM_Element.h"

#include <memory>

#include "foundation/uFormDataSet.h"
#include "foundation/uURI.h"
#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"

namespace {
constexpr qint32 kFormBlockRuleType = 44;
constexpr qint32 kFormLooseMarginRuleType = 45;
// The link actions of a submission.
constexpr qint32 kLinkActionSubmitGet = 5;
constexpr qint32 kLinkActionSubmitPost = 6;
constexpr qint32 kActionOpen = 1;

quint8 ParseFormMethodAttribute(const QString& aText) {
  const QString method = aText.toLower();
  if (method == u"get") return kFormMethodGet;
  if (method == u"post") return kFormMethodPost;
  return kFormMethodNone;
}
}  // namespace

void TFORM_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  if (TDocument* const document = OwnerDoc()) {
    // A form standing directly in a table or one of its parts would break the
    // table's structure: it is never shown there.
    std::unique_ptr<TCSSRule> hidden = NewContextUARule(
        QStringLiteral("tr > X, tbody > X, thead > X, tfoot > X, table > X"), nodeName(), 0, document);
    hidden->Properties.AddDisplay(kDisplayNone, true);
    (void)RegisterCustomUARule(std::move(hidden));
  }
  (void)SelectFixedUARule(SelectedRulesList, kFormBlockRuleType,
                          [](TCSSRule& aRule) { aRule.Properties.AddDisplay(kDisplayBlock, false); });
  if (const TDocument* const document = OwnerDoc(); document != nullptr && document->IsDocModeLoose())
    (void)SelectFixedUARule(SelectedRulesList, kFormLooseMarginRuleType,
                            [](TCSSRule& aRule) { aRule.Properties.AddMarginBottom(1.0f, kValueTypeEm, false); });
}

quint8 TFORM_Element::GetAttrib_METHOD() const {
  return ParseFormMethodAttribute(TrimmedAttribute(*this, kAttrMETHOD, QStringLiteral("get")));
}

QString TFORM_Element::GetAttrib_ACTION() const { return TrimmedAttribute(*this, kAttrACTION); }

QString TFORM_Element::GetAttrib_ENCTYPE() const {
  QString value = QStringLiteral("application/x-www-form-urlencoded");
  (void)getAttributeByTagNumber(kAttrENCTYPE, value, value);
  return value.toLower().trimmed();
}

QString TFORM_Element::GetAttrib_TARGET() const { return TrimmedAttribute(*this, kAttrTARGET); }

QString TFORM_Element::GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }

QString TFORM_Element::GetTargetName() const {
  const QString target = GetAttrib_TARGET();
  if (!target.isEmpty()) return target;
  const TDocument* const document = OwnerDoc();
  const TElement* const base = document != nullptr ? document->BASENode() : nullptr;
  return base != nullptr ? base->GetTargetName() : QString();
}

TNode* TFORM_Element::SearchAnchorNodeSubtree(const QString& aAnchor) {
  if (Style->FSp_Ignore) return nullptr;
  if (GetAttrib_ID() == aAnchor || GetAttrib_NAME() == aAnchor) return this;
  if (!HandledChildren() || firstChild() == nullptr) return nullptr;
  return firstChild()->SearchAnchorNode(aAnchor);
}

void TFORM_Element::SubmitValues(qint32 aButtonID) {
  if (firstChild() == nullptr) return;
  TFormDataSetList formData;
  const QString action = GetAttrib_ACTION();
  const QString encType = GetAttrib_ENCTYPE();
  firstChild()->CollectFormDataSet(formData, aButtonID);
  switch (GetAttrib_METHOD()) {
    case kFormMethodGet: SubmitGet(formData, action); break;
    case kFormMethodPost: SubmitPost(formData, action, encType); break;
    default: break;
  }
}

void TFORM_Element::SubmitGet(const TFormDataSetList& aFormDataSetList, const QString& aAction) {
  TDocument* const document = OwnerDoc();
  auto* const top = NodeAs<TDocument>(RootDocument());
  if (document == nullptr || top == nullptr) return;
  TURI uri;
  uri.SetURI(aAction);
  uri.MergeBaseURI(document->GetBaseURI());
  uri.AddQuery(&aFormDataSetList, document->CodePage());
  top->SetLinkAction(kLinkActionSubmitGet, document->DocID(), document->GetParentDocumentDocID(), kActionOpen,
                     uri.URI(), QString(), GetTargetName(), QString(), nullptr);
}

void TFORM_Element::SubmitPost(const TFormDataSetList& aFormDataSetList, const QString& aAction,
                               const QString& aEncType) {
  TDocument* const document = OwnerDoc();
  auto* const top = NodeAs<TDocument>(RootDocument());
  if (document == nullptr || top == nullptr) return;
  top->SetLinkAction(kLinkActionSubmitPost, document->DocID(), document->GetParentDocumentDocID(), kActionOpen,
                     document->GetFullURI(aAction), aEncType, GetTargetName(), QString(), &aFormDataSetList);
}
