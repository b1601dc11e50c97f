#pragma once
// What the Chromium and the WebView2 settings dialogs hold and do alike on the
// shared frame: the start page and engine rows, the downloads controls, the
// ad-block hosts, the tabs and the speed dial pages, their choosers, the host
// and start-up page editors, and the keeper of their lists.
#include <memory>

#include "platform/vcl/Dialogs.h"
#include "ui/controls/uDirectorySelector.h"
#include "web/chromium/uConfigDlgCommonPages.h"
#include "web/chromium/uConfigDlgParts.h"
#include "web/common/uWebConfigDlg.h"

class IBrowserConfigCalls;
class IBrowserSettingsCalls;

class TBrowserConfigDlg : public TWebConfigDlg {
 public:
  ~TBrowserConfigDlg() override;

  // Where the lists come from and go back to; the central object's unless set.
  void SetCallsOverride(IBrowserConfigCalls* aCalls) { FCallsOverride = aCalls; }
  bool ModifiedHosts() const { return FModifiedHosts; }
  bool ModifiedStartupPages() const { return FModifiedStartupPages; }

  // Handlers.
  void SelectDirBtnClick(TObject* Sender);
  void SelectEDMBtnClick(TObject* Sender);
  void AddHostBtnClick(TObject* Sender);
  void RemoveHostBtnClick(TObject* Sender);
  void EditHostBtnClick(TObject* Sender);
  void ImportHostFileBtnClick(TObject* Sender);
  void SaveHostBtnClick(TObject* Sender);
  void ClearHostBtnClick(TObject* Sender);
  void AddStartupBtnClick(TObject* Sender);
  void RemoveStartupBtnClick(TObject* Sender);
  void EditStartupBtnClick(TObject* Sender);
  void AllowedDomainsBtnClick(TObject* Sender);

  TDirectorySelector* DirectorySelector1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;

  // The shared pages and rows.
  configdlg::TBrowserChoices Choices;
  configdlg::TDownloadsControls Downloads;
  configdlg::TAdBlockerPage AdBlocker;
  configdlg::TTabsPage Tabs;
  configdlg::TSpeedDialPage SpeedDial;

 protected:
  TBrowserConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx);

  // The shared pages' buttons and lists tied to their handlers, once they are made.
  void WireSharedHandlers();
  IBrowserConfigCalls* Calls();
  IBrowserSettingsCalls* SettingsCalls() override;

  bool FModifiedHosts = false;
  bool FModifiedStartupPages = false;

 private:
  configdlg::TListEditor HostsEditor();
  configdlg::TListEditor StartupPagesEditor();

  std::unique_ptr<IBrowserConfigCalls> FCalls;
  IBrowserConfigCalls* FCallsOverride = nullptr;
};
