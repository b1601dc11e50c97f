/*
 * Answers questions about a page's feeds and icons by walking the direct children of the HEAD on
 * each call; nothing is cached, so a changed child list shows at once. The LINK and META children
 * judge themselves what they are, and this code only gathers their answers in document order.
 */
#include "html/dom/uHEAD_Element.h"

#include "html/dom/uLINK_Element.h"
#include "html/dom/uMETA_Element.h"
#include "html/elements/uElementUADeclarations.h"

void THEAD_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  SelectTableUARule(*this, SelectedRulesList, 54);
}

bool THEAD_Element::HasFeedLinks() const {
  for (const TNode* child = firstChild(); child != nullptr; child = child->nextSibling()) {
    const auto* const link = dynamic_cast<const TLINK_Element*>(child);
    if (link != nullptr && link->IsFeed()) return true;
  }
  return false;
}

void THEAD_Element::GetFeedInfo(QStringList* aTitles, QStringList* aURIs) const {
  for (const TNode* child = firstChild(); child != nullptr; child = child->nextSibling()) {
    if (const auto* const link = dynamic_cast<const TLINK_Element*>(child)) link->GetFeedInfo(aTitles, aURIs);
  }
}

// Two passes keep the small icons in front of the large ones whatever their order in the page.
// With two small icons and one large one, and lists empty at the start, aFirstAppleIdx becomes 2.
// A LINK that answers both questions is listed twice.
bool THEAD_Element::GetFavIconURI(QStringList* aURIs, QStringList* aSizes, qint32& aFirstAppleIdx) const {
  aFirstAppleIdx = -1;
  if (aURIs == nullptr || aSizes == nullptr) return false;
  QString address;
  QString sizes;
  for (const TNode* child = firstChild(); child != nullptr; child = child->nextSibling()) {
    const auto* const link = dynamic_cast<const TLINK_Element*>(child);
    if (link == nullptr || !link->GetFavIconURI(address, sizes)) continue;
    aURIs->append(address);
    aSizes->append(sizes);
  }
  for (const TNode* child = firstChild(); child != nullptr; child = child->nextSibling()) {
    bool found = false;
    if (const auto* const link = dynamic_cast<const TLINK_Element*>(child)) {
      found = link->GetAppleIconURI(address, sizes);
    } else if (const auto* const meta = dynamic_cast<const TMETA_Element*>(child)) {
      found = meta->GetAppleIconURI(address, sizes);
    }
    if (!found) continue;
    // Taken before the append, so it is the index of the entry about to be added; later finds
    // leave it alone.
    if (aFirstAppleIdx < 0) aFirstAppleIdx = static_cast<qint32>(aURIs->size());
    aURIs->append(address);
    aSizes->append(sizes);
  }
  // The lists are appended to and not cleared, so entries the caller left in them count here and
  // in aFirstAppleIdx.
  return !aURIs->isEmpty();
}
