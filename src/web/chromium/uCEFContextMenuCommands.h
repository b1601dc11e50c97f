#pragma once
// The program's own items in the page's context menu and their commands, the
// same in a Chromium tab and a Chromium popup window, on the runtime's UI
// thread: what needs a window becomes one of the window's pending tasks, the
// clipboard is written on the main thread. The window says where the two
// differ. Free of either window's header.
#include <QString>

#include "chromium/wrappers/uCEFTypes.h"
#include "web/chromium/uCEFWindowSteps.h"

class ICefContextMenuParams;
class ICefMenuModel;
class IHTTPCEFPanelCalls;
class TChromium;

// What the commands use of the window besides the shared steps.
class ICEFMenuWindow : public ICEFEventWindow {
 public:
  using ICEFEventWindow::PendingTaskOpenURI;
  virtual void PendingTaskOpenURI(const QString& aURI, TCefWindowOpenDisposition aDisposition,
                                  bool aForcedPrivateMode, int aShowPageID) = 0;
  virtual void PendingTaskShowDevTools(int aX, int aY) = 0;
  virtual void PendingTaskSendEmail(const QString& aEmail) = 0;
  virtual void PendingTaskIncZoom() = 0;
  virtual void PendingTaskDecZoom() = 0;
  virtual void PendingTaskResetZoom() = 0;
  virtual void PendingTaskFullScreen() = 0;
  virtual void PendingTaskSaveAsImage() = 0;
  virtual void SaveLinkAs(const QString& aURL, const QString& aSuggestedName) = 0;
  // The search address of the selected text, by the window's search engine.
  [[nodiscard]] virtual QString SelectionSearchURL(const QString& aSelection) = 0;
  // The file name proposed for saving aURL by aCommand; aTitle is the clicked
  // element's title text, which the tab uses and the popup does not.
  [[nodiscard]] virtual QString SuggestedFileName(const QString& aURL, const QString& aTitle, int aCommand) = 0;
  // The main data module shows the spell checker's dictionary selector.
  virtual bool ShowDictionarySelector() = 0;
  // The window's own message opens its find bar.
  virtual void PostShowFindBar() = 0;
  // The page goes into speed-dial cell aCell; false where the window has no
  // speed dial (the command stays the runtime's).
  [[nodiscard]] virtual bool UpdateSpeedDialCell(int aCell) = 0;

  // Building the menu. Any thread: the main thread ends a running find session.
  virtual void EndFindSession() = 0;
  // The decoded host the image's ad-block item names.
  [[nodiscard]] virtual QString DecodedSourceHost(const QString& aSourceURL) = 0;
  // The zoom, full-screen, save-as-image, find and mute items by the window's state.
  [[nodiscard]] virtual bool AddPageItems(ICefMenuModel& aModel) = 0;
  // The speed-dial submenu; true, adding nothing, where the window has none.
  [[nodiscard]] virtual bool AddSpeedDialMenu(ICefMenuModel& aModel) = 0;
  [[nodiscard]] virtual bool DevToolsShown() const = 0;
};

// Adds the program's items for what aParams says was clicked, in order: the
// spelling languages, the selection's item, the media's and the link's items,
// the page's items, the speed dial and, while the developer tools are hidden,
// the inspect item. False when the runtime refused an item.
[[nodiscard]] bool CEFBuildPageMenu(ICEFMenuWindow& aWindow, ICefContextMenuParams& aParams, ICefMenuModel& aModel,
                                    bool aPrivateMode);

// Runs aCommandId for the clicked element aParams describes; false for an id
// that is not the program's (the runtime handles it). aCalls adds ad-block
// hosts, aBrowser mutes and downloads images; either may be missing.
[[nodiscard]] bool CEFRunMenuCommand(ICEFMenuWindow& aWindow, ICefContextMenuParams& aParams, int aCommandId,
                                     IHTTPCEFPanelCalls* aCalls, TChromium* aBrowser);
