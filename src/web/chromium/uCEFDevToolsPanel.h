#pragma once
// The developer-tools panel of a Chromium tab or popup: its button row (the
// three layouts, the page's protocol information, Whois, DNS and ping, and
// close at the right), the window the tools' browser goes into, and its place
// beside the page (left or right a third of the width, below half the height)
// with the holder's splitter. The controls belong to the holder; this keeps
// only their addresses and says nothing of when the tools open.
#include <functional>
#include <utility>

#include "platform/vcl/Controls.h"

class TCEFWindowParent;
class TDownloadManager;
class TGripSplitter;
class TPanel;
class TPanelEx;
class TSpeedButton;

class TCEFDevToolsPanel {
 public:
  // 0 left, 1 right, 2 bottom; any other value hides the panel.
  static constexpr int kLayouts = 3;
  struct TActions {
    TNotifyEvent Layout, ServerInfo, Whois, DNS, Ping, Close;
  };
  // Builds the hidden panel at the bottom of aParent, its controls owned by
  // aOwner and sized by aScale (the holder's screen scaling); once only.
  void Build(TComponent& aOwner, TWinControl& aParent, std::function<int(int)> aScale, TActions aActions,
             int aBrowserID);
  [[nodiscard]] bool Built() const { return FPanel != nullptr; }
  [[nodiscard]] TPanelEx* Panel() const { return FPanel; }
  [[nodiscard]] TCEFWindowParent* Window() const { return FWindow; }
  [[nodiscard]] TPanel* ButtonRow() const { return FButtonPanel; }
  [[nodiscard]] TSpeedButton* CloseButton() const { return FCloseButton; }
  [[nodiscard]] bool Visible() const;
  // The button of a layout; nullptr for another value or before Build.
  [[nodiscard]] TSpeedButton* LayoutButton(int aLayout) const;
  // Shows the panel in aLayout beside the page of a holder of aWidth × aHeight,
  // with aSplitter between them, or hides both.
  void Place(int aLayout, TGripSplitter& aSplitter, int aWidth, int aHeight) const;
  // The buttons' hints in the program's language.
  void Translate() const;
  // The buttons' pictures in the style aManager's settings choose.
  void LoadImages(TDownloadManager* aManager) const;

 private:
  TSpeedButton* MakeButton(TComponent& aOwner, int aTag, TNotifyEvent aOnClick) const;

  std::function<int(int)> FScale;
  TPanelEx* FPanel = nullptr;
  TPanel* FButtonPanel = nullptr;
  TSpeedButton* FLayoutButtons[kLayouts] = {};
  TSpeedButton* FCloseButton = nullptr;
  TCEFWindowParent* FWindow = nullptr;
};

// The buttons' actions of a Chromium tab or popup (aHolder): its protocol
// information, Whois and DNS tabs for the page's host, and hiding the tools;
// the layout and ping actions are the holder's own.
template <class THolder>
TCEFDevToolsPanel::TActions CEFDevToolsActions(THolder& aHolder, TNotifyEvent aLayout, TNotifyEvent aPing) {
  TCEFDevToolsPanel::TActions Actions;
  Actions.Layout = std::move(aLayout);
  Actions.ServerInfo = [&aHolder](TObject*) { aHolder.ShowServerInfo(); };
  Actions.Whois = [&aHolder](TObject*) { (void)aHolder.RequestNewTab_Whois(aHolder.DocumentHost()); };
  Actions.DNS = [&aHolder](TObject*) { (void)aHolder.RequestNewTab_DNS(aHolder.DocumentHost()); };
  Actions.Ping = std::move(aPing);
  Actions.Close = [&aHolder](TObject*) { aHolder.HideDevTools(); };
  return Actions;
}
