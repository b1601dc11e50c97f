#pragma once
// The feed options: automatic deletion of old items and the tray icon (General),
// the tab's arrangement (Interface), the 16 label rules of the feed reader
// (Labels) and the integrity check of feeds.db (Data base). OK hands the values
// to its launcher and stores the arrangement and the tray setting at once; the
// label rules and the deletion period are the tab's to store.
#include "foundation/uConfigRecords.h"
#include "foundation/uMessageRecords.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/StdCtrls.h"
#include "news/ui/uFeedLabelsGrid.h"
#include "ui/dialogs/uChildForm.h"

class TDownloadManager;
class TFeedConfigDlgViewer;
class TGenericTabBody;
class TGenericTabHeader;
class TGenericTabPage;

class TFeedConfigDlg : public TChildFormEx {
 public:
  explicit TFeedConfigDlg(TComponent* AOwner);

  void SetViewer(TFeedConfigDlgViewer* aViewer) { FViewer = aViewer; }
  void SetDownloadManager(TDownloadManager* aValue);
  void UpdateTranslation();
  TFeedConfig& Config() { return FConfig; }
  TArticlesFlagsCfgArray& ArtFlags() { return FArtFlags; }
  int PanelArrangement() const { return FPanelArrangement; }
  void SetPanelArrangement(int aValue) { FPanelArrangement = aValue; }
  bool Checking() const { return FChecking; }

  TGenericTabHeader* GenericTabHeader1 = nullptr;
  TGenericTabBody* GenericTabBody1 = nullptr;
  TGenericTabPage* GeneralTp = nullptr;
  TGenericTabPage* InterfaceTp = nullptr;
  TGenericTabPage* LabelsTp = nullptr;
  TGenericTabPage* DataBaseTp = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OKBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TLabel* AutoDeleteLbl = nullptr;
  TComboBox* AutoDeleteCb = nullptr;
  TCheckBox* KeepTrayBarIconRunningChk = nullptr;
  TLabel* LayoutLbl = nullptr;
  // The arrangement's two choices, 0 vertical and 1 horizontal.
  TComboBox* LayoutRg = nullptr;
  TSpeedButton* EditFlagBtn = nullptr;
  TSpeedButton* DeleteFlagBtn = nullptr;
  TFeedLabelsGrid* FlagsGrd = nullptr;
  TButton* CheckBtn = nullptr;

  void FormShow(TObject* Sender);
  void SaveConfig();
  void FlagsGrdClick();
  void EditFlagBtnClick();
  void DeleteFlagBtnClick();
  void CheckBtnClick();
  // Fills the label grid's text cells from the rules.
  void FillFlagsGrid();

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void EnableControls(bool aValue);
  void CheckDone(bool aPassed);

  TFeedConfigDlgViewer* FViewer = nullptr;
  TDownloadManager* FDownloadManager = nullptr;
  TFeedConfig FConfig;
  TArticlesFlagsCfgArray FArtFlags{};
  int FPanelArrangement = 0;
  bool FChecking = false;
};

class TFeedConfigDlgViewer {
 public:
  TFeedConfigDlgViewer();
  TFeedConfigDlgViewer(const TFeedConfigDlgViewer&) = delete;
  TFeedConfigDlgViewer& operator=(const TFeedConfigDlgViewer&) = delete;

  void SetConfig(const TFeedConfig& aValue) { FConfig = aValue; }
  void CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aValue) { FArtFlags = aValue; }
  int PanelArrangement() const { return FPanelArrangement; }
  void SetPanelArrangement(int aValue) { FPanelArrangement = aValue; }
  // Shows the dialog modally, owned by aOwner (the main form when none); true
  // after OK, the three values then holding the dialog's.
  bool Execute(TCustomForm* aOwner, TDownloadManager* aManager);
  const TFeedConfig& Config() const { return FConfig; }
  const TArticlesFlagsCfgArray& ArtFlags() const { return FArtFlags; }
  TFeedConfigDlg* ConfigDlg() const { return FConfigDlg; }
  // The dialog's OK.
  void TakeResult(const TFeedConfig& aConfig, const TArticlesFlagsCfgArray& aRules, int aArrangement);

 private:
  TFeedConfigDlg* FConfigDlg = nullptr;
  TArticlesFlagsCfgArray FArtFlags{};
  TFeedConfig FConfig;
  int FPanelArrangement = 0;
  bool FResultOk = false;
};
