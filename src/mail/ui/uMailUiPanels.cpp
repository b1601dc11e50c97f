#include "mail/ui/uMailUiPanels.h"

#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "contacts/ui/uVCardViewer.h"
#include "mail/ui/uAttachmentPageLinks.h"
#include "mail/ui/uImageViewerPanel.h"
#include "mail/ui/uMessageViewer.h"
#include "mail/ui/uTextViewer.h"

void RegisterMessageViewerPanels() {
  RegisterTabPanelFactory(kPageTypeMessageViewer, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
    return TComponent::CreateOwned<TMessageViewer>(aPage);
  });
  RegisterTabPanelFactory(kPageTypeImageViewer, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
    return TComponent::CreateOwned<TImageViewerPanel>(aPage);
  });
  RegisterTabPanelFactory(kPageTypeTextAtt, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
    return TComponent::CreateOwned<TTextViewer>(aPage);
  });
  RegisterTabPanelFactory(kPageTypeVCardViewer, [](TBrowserTabPage& aPage) -> TTabContentsPanel* {
    return TComponent::CreateOwned<TVCardViewerPage<IContactAttachmentPanel>>(aPage);
  });
}

namespace {
// The program links this library whole, so that its pages find their panels.
const bool kRegistered = (RegisterMessageViewerPanels(), true);
}  // namespace
