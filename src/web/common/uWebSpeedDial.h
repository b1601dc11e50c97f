#pragma once
// The speed dial as a web panel shows it: the start page of the user's tiles.
// The page itself belongs to the program's top layer, which registers how one is
// made; the web panel creates it, shows and hides it, and answers its events.
//
// Main thread only.
#include <functional>
#include <memory>

class TDownloadManager;
class TObject;
class TWinControl;

// The web panel that shows a speed dial: a change made in one speed dial is
// shown by every speed dial of every tabbed window through it.
class ISpeedDialHost {
 public:
  virtual ~ISpeedDialHost() = default;
  virtual void RequestSpeedDialRefresh() = 0;
};

// What the page tells its panel; a position is a tile's index from 0.
struct TWebSpeedDialEvents {
  std::function<void(int aPosition)> OnOpen, OnOpenNewTab, OnOpenIncognitoTab, OnEdit, OnAdd, OnDelete, OnUseFavIcon,
      OnUseCustomImg, OnSelectCustomImg;
  std::function<void()> OnConfiguration, OnBookmarksMgr;
};

class IWebSpeedDial {
 public:
  virtual ~IWebSpeedDial() = default;
  // The page's control, owned by the panel it was made on.
  virtual TWinControl& Control() = 0;
  // Called once the page is visible: the tiles filled, laid out and painted.
  virtual void ShowSpeedDial() = 0;
  virtual void HideSpeedDial() = 0;
  // The tiles made again and filled.
  virtual void RefreshSpeedDial() = 0;
  virtual void UpdateTranslation() = 0;
  virtual void ShowAddBookmarkDlg(int aPosition) = 0;
  virtual void ShowEditBookmarkDlg(int aPosition) = 0;
};

// Makes a hidden page on aPanel, client-aligned, after its AfterCreation.
using TWebSpeedDialFactory = std::function<std::unique_ptr<IWebSpeedDial>(
    TWinControl& aPanel, TDownloadManager* aManager, const TWebSpeedDialEvents& aEvents)>;
void SetWebSpeedDialFactory(TWebSpeedDialFactory aFactory);
// nullptr while no factory is registered.
std::unique_ptr<IWebSpeedDial> CreateWebSpeedDial(TWinControl& aPanel, TDownloadManager* aManager,
                                                  const TWebSpeedDialEvents& aEvents);
