/*
 * Sets up the list and the viewer in the same order: alignment, tab order and download manager
 * come before AfterCreation, which then finds them in place.
 */
#include "mail/ui/uMessagePanes.h"

#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "ui/controls/uPanelBuilders.h"

TMessageEnumerator* MakeMessageList(TComponent& aOwner, TWinControl* aParent, TDownloadManager* aManager,
                                    int aDateWidth) {
  auto* List = Make<TMessageEnumerator>(aOwner, aParent);
  List->SetAlign(alClient);
  List->SetTabStop(true);
  List->SetTabOrder(0);
  List->SetDownloadManager(aManager);
  List->AfterCreation();
  List->SetDateWidth(aDateWidth);
  // Only the third sort key gets a direction here; the class starts the other two as hoNone.
  List->SetHeaderOrder3(THeaderOrder::hoDown);
  return List;
}

TMessageViewer* MakeMessageViewer(TComponent& aOwner, TWinControl* aParent, TDownloadManager* aManager) {
  auto* Viewer = Make<TMessageViewer>(aOwner, aParent);
  Viewer->SetAlign(alClient);
  Viewer->SetTabStop(true);
  Viewer->SetTabOrder(1);
  Viewer->SetDownloadManager(aManager);
  Viewer->AfterCreation();
  return Viewer;
}
