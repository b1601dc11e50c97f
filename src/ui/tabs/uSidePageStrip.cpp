/*
 * Builds a left-hand tab strip with its page body on a form, then adds captioned pages to it. The
 * form owns the header, and the returned struct just carries the two pointers.
 */
#include "ui/tabs/uSidePageStrip.h"

#include "platform/vcl/Forms.h"

TSidePageStrip MakeSidePageStrip(TCustomForm& aForm, int aTabWidth, int aStripWidth, int aTabHeight,
                                 const std::function<TGenericTabBody*(TCustomForm&)>& aMakeBody) {
  TSidePageStrip Strip;
  Strip.Header = TComponent::CreateOwned<TGenericTabHeader>(aForm);
  Strip.Header->SetParent(&aForm);
  Strip.Header->SetTabPosition(tpLeft);
  Strip.Header->SetTabWidth(aTabWidth);
  Strip.Header->SetTabHeight(aTabHeight);
  // A strip starts docked to the top: its side comes before its width.
  Strip.Header->SetAlign(alLeft);
  Strip.Header->SetWidth(aStripWidth);
  Strip.Header->SetAllowTabClose(false);
  Strip.Header->SetAllowTabAdd(false);
  Strip.Header->SetAllowTabClosing(false);
  Strip.Header->SetHasMenu(false);
  // A supplied maker must return a body, because the result is used at once.
  Strip.Body = aMakeBody ? aMakeBody(aForm) : TComponent::CreateOwned<TGenericTabBody>(aForm);
  Strip.Body->SetParent(&aForm);
  Strip.Body->SetAlign(alClient);
  // Header and body are linked both ways before either AfterCreation runs, so each can already
  // reach the other there.
  Strip.Body->SetTabHeader(Strip.Header);
  Strip.Header->SetTabBody(Strip.Body);
  Strip.Body->AfterCreation();
  Strip.Header->AfterCreation();
  return Strip;
}

TGenericTabPage* AddSidePage(const TSidePageStrip& aStrip, const QString& aCaption) {
  int PageID = -1;
  int PageIndex = -1;
  if (!aStrip.Header->AddPageType(0, false, PageID, PageIndex, aCaption, 0, false)) return nullptr;
  int ListIndex = -1;
  // The header reports the new page's ID, and the body turns it into the page; a page of another
  // class gives null.
  auto* Page = dynamic_cast<TGenericTabPage*>(aStrip.Body->SearchPageID(PageID, ListIndex));
  if (Page != nullptr && !aCaption.isEmpty()) Page->SetTabCaption(aCaption);
  return Page;
}
