#pragma once
// The chat tab's inner tab strip: the server sub-tab, one per channel and one
// per private conversation. It adds to the generic strip the creation of the
// three kinds with their caption and closing them all at once.
//
// Main thread only.
#include <QString>

#include "ui/tabs/uTabHeader.h"

class IChatTabOwner;

class TChatTabHeader final : public TTabHeader {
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
  // Set by the chat tab when it closes; never cleared.
  bool ClosingTab() const { return FClosingTab; }
  void SetClosingTab(bool aValue) { FClosingTab = aValue; }

 protected:
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;

 private:
  IChatTabOwner* Owner() const;
  bool AddTab(int aPageType, const QString& aCaption, int& aPageID, int& aPageIndex);

  bool FClosingAllTabs = false;
  int FServerPageID = -1;
  int FServerPageIndex = -1;
  bool FClosingTab = false;
};
