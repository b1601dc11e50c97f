// The feed tab's commands that open a dialog of their own: the feed editor for a
// new or a chosen subscription, and the feed options.
#include "news/feeds/uFeedsLog.h"
#include "news/ui/uFeedConfigDlg.h"
#include "news/ui/uFeedEditorFrm.h"
#include "news/ui/uFeedPanel.h"
#include "platform/vcl/Application.h"
#include "service/manager/uManagerSettings.h"
#include "ui/dialogs/uMainDataModuleLink.h"

void TFeedPanel::AddFeedClick() {
  if (FSelectedFolderID < 0) return;
  TFeedSubscription Subscription;
  InitFeedSubscription(Subscription);
  Subscription.FolderID = FSelectedFolderID;
  TFeedEditorViewer Viewer;
  // Other feed tabs hear of the new feed with its first items.
  if (Viewer.Execute(GetParentForm(this), DownloadManager(), Subscription)) UpdateFolders();
}

void TFeedPanel::EditFeedClick() {
  TFeedSubscription Subscription;
  if (FSelectedSubsID < 0 || !FindSubscriptionInfo(FSelectedSubsID, Subscription)) return;
  TFeedEditorViewer Viewer;
  if (Viewer.Execute(GetParentForm(this), DownloadManager(), Subscription)) UpdateFolders();
}

void TFeedPanel::SetupMIClick() {
  TDownloadManager* Manager = DownloadManager();
  if (Manager == nullptr) return;
  TFeedConfigDlgViewer Viewer;
  Viewer.SetConfig(ManagerSettings(Manager)->FeedConfig());
  Viewer.SetPanelArrangement(ManagerSettings(Manager)->FeedPanelArrangement());
  TArticlesFlagsCfgArray Rules;
  CopyToArticlesFlagsCfgArray(Rules);
  Viewer.CopyFromArticlesFlagsCfgArray(Rules);
  if (!Viewer.Execute(GetParentForm(this), Manager)) return;
  ManagerSettings(Manager)->SetFeedConfig(Viewer.Config());
  CopyFromArticlesFlagsCfgArray(Viewer.ArtFlags());
  SaveArtFlags();
  if (ManagerSettings(Manager)->FeedPanelArrangement() != PanelArrangement())
    SetPanelArrangement(ManagerSettings(Manager)->FeedPanelArrangement());
  auto* Module = dynamic_cast<IMainDataModuleForm*>(Application() ? Application()->MainForm() : nullptr);
  if (Module != nullptr && Module->MainDataModule() != nullptr)
    Module->MainDataModule()->UpdateAllCfg();
  else
    UpdateCfg();
}
