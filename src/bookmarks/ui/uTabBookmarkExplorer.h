#pragma once
// A tab's own bookmark explorer (the FTP sites, the IRC servers), made on the
// tab's panel and hidden until asked for: a click or Open opens the selected
// bookmark, Add stores the tab's current connection, Manage opens the manager
// window, and its slide speeds follow the settings.
#include <functional>

class TCommonBookmarkExplorer;
class TDownloadManager;
class TWinControl;

struct TTabExplorerActions {
  std::function<void()> OpenSelected;
  std::function<void()> AddCurrent;
  std::function<void()> Manage;
};

void SetUpTabBookmarkExplorer(TCommonBookmarkExplorer& aExplorer, TWinControl& aPanel, TDownloadManager* aManager,
                              const TTabExplorerActions& aActions);
// The slide and automatic navigation speeds of the settings; none without them.
void ApplyExplorerSpeeds(TCommonBookmarkExplorer& aExplorer, TDownloadManager* aManager);
