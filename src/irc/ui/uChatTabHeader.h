#pragma once
// The chat tab's inner tab strip: the server sub-tab, one per channel and one
// per private conversation. It adds to the generic strip the creation of the
// three kinds with their caption, closing them all at once, and the layout of
// strip, splitter and body for the four sides. With a visual style other than
// the default it draws with the style's tab elements (the dialogs' strip does
// the same), so it builds on that strip with close icons.
//
// Main thread only; the hover ticks arrive there too.
#include <QString>

#include "ui/tabs/uGenericTabHeader.h"

class IChatTabOwner;
class TDownloadManager;
class TTabSplitter;

class TChatTabHeader final : public TGenericTabHeader {
 public:
  explicit TChatTabHeader(TComponent* AOwner);

  // Each adds one sub-tab of its kind, captioned and selected.
  bool AddServerTab(const QString& aServer);
  bool AddChannelTab(const QString& aChannel, int& aPageID);
  bool AddPrivChannelTab(const QString& aDstNickname, int& aPageID);
  // Closes every sub-tab from the last; true when there was one. While it
  // runs, no channel sub-tab parts and the server sub-tab asks nothing more.
  bool CloseAllTabs();
  void SendCloseAllTabs();
  void HideAllPanels();
  void InitializeIndexes();

  bool ClosingAllTabs() const { return FClosingAllTabs; }
  int ServerPageID() const { return FServerPageID; }
  int ServerPageIndex() const { return FServerPageIndex; }
  // Set by the chat tab when it closes; never cleared. From then on the hover
  // ticks do nothing.
  bool ClosingTab() const { return FClosingTab; }
  void SetClosingTab(bool aValue) { FClosingTab = aValue; }
  // Not owned; the chat tab clears it before the splitter goes.
  TTabSplitter* Splitter() const { return FSplitter; }
  void SetSplitter(TTabSplitter* aValue) { FSplitter = aValue; }

  // The side, the splitter's too, then the layout.
  void SetTabPosition(TTabPosition aValue) override;
  // Strip and splitter along the strip's side (the strip as wide or high as the
  // service object's tab size), the body in the rest. Nothing without splitter,
  // body or service object, nor while the tabs are destroyed or closed.
  void UpdateTabLayout();

 protected:
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void DoOnTimerTick() override;
  // The close icon, on the style's panel colour when themed, else on white.
  void LoadBitmaps() override;

 private:
  IChatTabOwner* Owner() const;
  TDownloadManager* Manager() const;
  bool AddTab(int aPageType, const QString& aCaption, int& aPageID, int& aPageIndex);

  bool FClosingAllTabs = false;
  int FServerPageID = -1;
  int FServerPageIndex = -1;
  bool FClosingTab = false;
  TTabSplitter* FSplitter = nullptr;
};
