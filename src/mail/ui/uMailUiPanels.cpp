/*
 * Factory functions that create one kind of tab contents each, with the given page as owner, and
 * return it as the common base type, so that callers need not include the viewers' headers.
 */
#include "mail/ui/uMailUiPanels.h"

#include "ui/pages/uBrowserTabPage.h"
#include "contacts/ui/uVCardViewer.h"
#include "mail/ui/uAttachmentPageLinks.h"
#include "mail/ui/uImageViewerPanel.h"
#include "mail/ui/uMessageViewer.h"
#include "mail/ui/uTextViewer.h"

TTabContentsPanel* CreateMessageViewerPanel(TBrowserTabPage& aPage) {
  return TComponent::CreateOwned<TMessageViewer>(aPage);
}

TTabContentsPanel* CreateImageViewerPanel(TBrowserTabPage& aPage) {
  return TComponent::CreateOwned<TImageViewerPanel>(aPage);
}

TTabContentsPanel* CreateTextAttPanel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<TTextViewer>(aPage); }

TTabContentsPanel* CreateVCardViewerPanel(TBrowserTabPage& aPage) {
  // The card viewer is a template; this instance is built on the contact attachment panel
  // interface.
  return TComponent::CreateOwned<TVCardViewerPage<IContactAttachmentPanel>>(aPage);
}
