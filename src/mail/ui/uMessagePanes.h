#pragma once
// The message list and the message viewer as the e-mail and news tabs place them:
// each fills its parent and is made ready over the central object; the list comes
// first in the tab order, sorted by date, newest first.
class TComponent;
class TDownloadManager;
class TMessageEnumerator;
class TMessageViewer;
class TWinControl;

TMessageEnumerator* MakeMessageList(TComponent& aOwner, TWinControl* aParent, TDownloadManager* aManager,
                                    int aDateWidth);
TMessageViewer* MakeMessageViewer(TComponent& aOwner, TWinControl* aParent, TDownloadManager* aManager);
