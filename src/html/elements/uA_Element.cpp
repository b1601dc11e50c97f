/*
 * Makes an anchor with an href into a styled link and turns its activation into a link action
 * recorded on the top document. ReadAttributes fills FHREF, and while that is empty the opening
 * and saving methods do nothing. The mouse and key handlers only choose between the current tab
 * and a new one; both ways meet in OpenLinkIn, which sorts the address by scheme. Saving goes its
 * own, shorter way.
 */
#include "html/elements/uA_Element.h"

#include <QStringList>

#include "foundation/uURI.h"
#include "html/css/uCSSRule.h"
#include "html/css/uColorList.h"
#include "html/document/uDocument.h"
#include "html/dom/uAttr.h"
#include "html/dom/uHtmlText.h"
#include "html/elements/uAREA_Element.h"
#include "html/elements/uElementHelpers.h"
#include "resources/elements/uDocumentCentral.h"

namespace {
constexpr qint32 kLinkRuleType = 16;
constexpr quint16 kKeyEnter = 13;
constexpr quint16 kKeySpace = 32;
constexpr qint32 kSchemeJavaScript = 61;

// The link actions an A records.
constexpr qint32 kLinkActionOpen = 1;
constexpr qint32 kLinkActionNewTab = 2;
constexpr qint32 kLinkActionBackgroundTab = 3;
constexpr qint32 kLinkActionSave = 4;
constexpr qint32 kLinkActionMail = 7;
constexpr qint32 kLinkActionProtocol = 8;
constexpr qint32 kActionOpen = 1;

// True for "#top", false for "page.html#top", whose path gives a segment.
bool IsFragmentOnly(const TURI& aURI) {
  const QStringList* const segments = aURI.Segments();
  return aURI.HasFragment() && !aURI.HasScheme() && !aURI.HasHost() && (segments == nullptr || segments->isEmpty());
}
}  // namespace

void TA_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TControlElement::ReadAttributes(SelectedRulesList);
  QString href;
  getAttributeByTagNumber(kAttrHref, QString(), href);
  FHREF = TrimText(href);
  // An href of spaces alone ends here too, so such an anchor gets neither the link mark nor the
  // link rule.
  if (FHREF.isEmpty()) return;
  SetStatus(INTERNAL_ANYLINK, true);
  SelectFixedUARule(
      SelectedRulesList, kLinkRuleType,
      [](TCSSRule& aRule) {
        aRule.Properties.AddColor(kColorLink, false);
        aRule.Properties.AddTextDecoration(kTextDecorationUnderline, false);
      },
      [](TCSSSelector& aSelector) { aSelector.Status |= TCSSSelector::slHasPseudo | TCSSSelector::slAnyLink; });
}

void TA_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TControlElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  QString quoted = FHREF;
  // Quotes inside the address are doubled, so that the closing one stays recognisable: it's
  // becomes 'it''s'.
  quoted.replace(u'\'', QStringLiteral("''"));
  NamesSL << QStringLiteral("href");
  PropertiesSL << (u'\'' + quoted + u'\'');
}

QString TA_Element::GetTargetName() const {
  const QString target = TrimmedAttribute(*this, kAttrTARGET);
  if (!target.isEmpty()) return target;
  const TDocument* const document = OwnerDoc();
  const TElement* const base = document != nullptr ? document->BASENode() : nullptr;
  // Without a document or a BASE element the target is empty.
  return base != nullptr ? base->GetTargetName() : QString();
}

QString TA_Element::GetContentType() const { return TrimmedAttribute(*this, kAttrTYPE); }

quint8 TA_Element::GetAttrib_SHAPE() const {
  // An absent attribute gives 2 through "rect", but an unknown word gives 1.
  return ParseShapeAttribute(TrimmedAttribute(*this, kAttrSHAPE, QStringLiteral("rect")));
}

QString TA_Element::GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }

// The anchor itself is tested before its descendants, so the outermost match wins. When it is
// ignored, the children are not searched either.
TNode* TA_Element::SearchAnchorNodeSubtree(const QString& aAnchor) {
  if (Style->FSp_Ignore) return nullptr;
  if (GetAttrib_ID() == aAnchor || GetAttrib_NAME() == aAnchor) return this;
  return firstChild() != nullptr ? firstChild()->SearchAnchorNode(aAnchor) : nullptr;
}

void TA_Element::UnFocusControlSubtree(qint32 aID) {
  if (InternalID != aID) SetFocused(false);
  if (firstChild() != nullptr) firstChild()->UnFocusControl(aID);
}

void TA_Element::OpenLinkIn(bool aNewTab, bool aBkgTab) {
  if (GetDisabled() || !GetCanOpenLink() || FHREF.isEmpty()) return;
  TDocument* const document = OwnerDoc();
  // The action is recorded on the root document, which need not be the link's own; the ids of the
  // link's document and of its parent document go along to tell where it came from.
  auto* const top = NodeAs<TDocument>(RootDocument());
  if (document == nullptr || top == nullptr || document->Central() == nullptr) return;
  TURI uri;
  uri.SetURI(FHREF);
  const auto record = [&](qint32 aLinkAction, qint32 aAction, const QString& aURI, const QString& aTarget,
                          const QString& aAppPath) {
    top->SetLinkAction(aLinkAction, document->DocID(), document->GetParentDocumentDocID(), aAction, aURI,
                       GetContentType(), aTarget, aAppPath, nullptr);
  };
  QString appPath;
  QString schemeText;
  int protocolAction = 0;
  // A match fills appPath and protocolAction, which the record below passes on. The address goes
  // out as written here and for mail, whereas ordinary links are resolved first.
  if (uri.HasScheme() && document->Central()->SearchProtocolScheme(uri.Scheme(), appPath, schemeText, protocolAction)) {
    record(kLinkActionProtocol, protocolAction, FHREF, GetTargetName(), appPath);
  } else if (uri.Scheme() == kSchemeMailTo) {
    record(kLinkActionMail, kActionOpen, FHREF, GetTargetName(), QString());
  } else if (!aNewTab && IsFragmentOnly(uri)) {
    (void)document->ScrollToAnchor(uri.Fragment());
  } else if (uri.Scheme() != kSchemeJavaScript) {
    // A fragment meant for a new tab also arrives here, because the scrolling branch is only for
    // the current one.
    if (aNewTab)
      record(aBkgTab ? kLinkActionBackgroundTab : kLinkActionNewTab, kActionOpen, document->GetFullURI(FHREF),
             TrimmedAttribute(*this, kAttrTARGET), QString());
    else
      record(kLinkActionOpen, kActionOpen, document->GetFullURI(FHREF), GetTargetName(), QString());
  }
}

void TA_Element::OpenLink() { OpenLinkIn(false, false); }

void TA_Element::OpenLinkNewTab(bool BkgTab) { OpenLinkIn(true, BkgTab); }

// No sorting by scheme takes place: whatever the href holds is resolved and recorded as a save,
// with type and target left empty.
void TA_Element::SaveLinkAs() {
  if (GetDisabled() || !GetCanOpenLink() || FHREF.isEmpty()) return;
  TDocument* const document = OwnerDoc();
  auto* const top = NodeAs<TDocument>(RootDocument());
  if (document == nullptr || top == nullptr) return;
  top->SetLinkAction(kLinkActionSave, document->DocID(), document->GetParentDocumentDocID(), kActionOpen,
                     document->GetFullURI(FHREF), QString(), QString(), QString(), nullptr);
}

void TA_Element::OnLeftMouseButtonUp(TShiftState ShiftState, const TPoint& aViewportPt) {
  Q_UNUSED(aViewportPt);
  if (!FClicked) return;
  const TDocument* const document = OwnerDoc();
  // This test comes first, so Ctrl makes no difference outside a browser tab.
  if (document == nullptr || !document->InsideBrowserTab())
    OpenLinkNewTab(false);
  else if (ShiftState.testFlag(ssCtrl))
    OpenLinkNewTab(true);
  else
    OpenLink();
}

void TA_Element::OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) {
  Q_UNUSED(RepeatCount);
  Q_UNUSED(ShiftState);
  // Only the press is passed on here. Holding the key may repeat it, but the link opens once, on
  // release.
  if (!GetDisabled() && (CharCode == kKeyEnter || CharCode == kKeySpace)) OnClick();
}

void TA_Element::OnKeyUp(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) {
  Q_UNUSED(RepeatCount);
  Q_UNUSED(ShiftState);
  if (GetDisabled() || (CharCode != kKeyEnter && CharCode != kKeySpace)) return;
  // The shift state is ignored, so Ctrl with Enter opens the link just as Enter does.
  const TDocument* const document = OwnerDoc();
  if (document != nullptr && document->InsideBrowserTab())
    OpenLink();
  else
    OpenLinkNewTab(false);
}
