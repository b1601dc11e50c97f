#pragma once
// The news options: the clean-up rules and the viewer options shared with the
// other readers (General), the tab's arrangement and the viewer font
// (Interface), the signatures, the 16 label rules of the news reader (Labels)
// and the two actions on newsgroups.db (Data base). OK writes the shared
// settings into the service object itself and hands the rest back through the
// launcher for the tab to store; Cancel, Escape and the close box change nothing.
#include <QString>

#include "foundation/uConfigRecords.h"
#include "foundation/uMessageRecords.h"
#include "mail/ui/uSignatureListPage.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TFeedLabelsGrid;
class TGenericTabBody;
class TGenericTabHeader;
class TGenericTabPage;
class TNNTPConfigDlgViewer;

class TNNTPConfigDlg : public TChildFormEx {
 public:
  explicit TNNTPConfigDlg(TComponent* AOwner);
  ~TNNTPConfigDlg() override;

  void UpdateTranslation() override;
  void AfterCreation() override;

  TNNTPConfigDlgViewer* Viewer() const { return FViewer; }
  void SetViewer(TNNTPConfigDlgViewer* aValue) { FViewer = aValue; }
  void CopyFromSignatureInfoArray(const TSignatureInfoArray& aSrcArray) { FSignatureInfoArray = aSrcArray; }
  void CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aSrcArray) { FArtFlags = aSrcArray; }
  TNNTPConfig& Config() { return FConfig; }
  void SetPanelArrangement(int aValue) { FPanelArrangement = aValue; }
  void SetDefaultFont(const QString& aValue) { FDefaultFont = aValue; }
  void SetReplyOptions(int aValue) { FReplyOptions = aValue; }
  void SetAskOpenLink(bool aValue) { FAskOpenLink = aValue; }
  void SetLoadExternalLinks(bool aValue) { FLoadExternalLinks = aValue; }
  void SetHQImageViewer(bool aValue) { FHQImageViewer = aValue; }
  const TSignatureInfoArray& SignatureInfoArray() const { return FSignatureInfoArray; }
  const TArticlesFlagsCfgArray& ArtFlags() const { return FArtFlags; }
  // The array position of the n-th signature not marked deleted; -1 past them.
  int SignatureIndexOfRow(int aRow) const;
  // Whether a database action waits for its answer (the dialog is disabled).
  bool Waiting() const { return FWaiting; }

  void FormShow(TObject* Sender);
  void OKBtnClick(TObject* Sender);
  void AddSignatureBtnClick(TObject* Sender);
  void EditSignatureBtnClick(TObject* Sender);
  void RemoveSignatureBtnClick(TObject* Sender);
  void FlagsGrdClick(TObject* Sender);
  void EditFlagBtnClick(TObject* Sender);
  void DeleteFlagBtnClick(TObject* Sender);
  void CheckBtnClick(TObject* Sender);
  void DeleteArticlesBtnClick(TObject* Sender);
  void DefaultFontCmbExit(TObject* Sender);
  void RefreshSignatureList();
  void FillFlagsGrid();

  TGenericTabHeader* GenericTabHeader1 = nullptr;
  TGenericTabBody* GenericTabBody1 = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OKBtn = nullptr;
  TButton* CancelBtn = nullptr;
  // General.
  TCheckBox* AskOpenLinkChk = nullptr;
  TCheckBox* LoadExternalLinksChk = nullptr;
  TCheckBox* HQImageViewerChk = nullptr;
  TCheckBox* DeleteArtChk = nullptr;
  TSpeedButton* DeleteArticlesBtn = nullptr;
  TLabel* DeleteOldArticlesLbl = nullptr;
  TComboBox* DeleteOldArticlesCb = nullptr;
  TLabel* ReplyLbl = nullptr;
  TComboBox* ReplyGr = nullptr;
  TCheckBox* KeepTrayBarIconRunningChk = nullptr;
  TButton* DefaultProgramsBtn = nullptr;
  TButton* SPADBtn = nullptr;
  // Interface.
  TLabel* LayoutLbl = nullptr;
  TComboBox* LayoutRg = nullptr;
  TLabel* DefaultFontLbl = nullptr;
  TComboBox* DefaultFontCmb = nullptr;
  // Signatures.
  TSpeedButton* AddSignatureBtn = nullptr;
  TSpeedButton* RemoveSignatureBtn = nullptr;
  TSpeedButton* EditSignatureBtn = nullptr;
  TListBox* SignaturesLb = nullptr;
  // Labels.
  TSpeedButton* DeleteFlagBtn = nullptr;
  TSpeedButton* EditFlagBtn = nullptr;
  TFeedLabelsGrid* FlagsGrd = nullptr;
  // Data base.
  TButton* CheckBtn = nullptr;

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void ShowConfig();
  void SaveConfig();
  void UpdateSignatureButtons();
  TSignatureListControls SignatureControls() const;
  void StartWaiting();
  void Answered(bool aDone, int aDoneSlot, int aFailedSlot);

  static constexpr int kPageCount = 5;
  TGenericTabPage* FPages[kPageCount] = {};
  TNNTPConfigDlgViewer* FViewer = nullptr;
  TSignatureInfoArray FSignatureInfoArray;
  TNNTPConfig FConfig;
  TArticlesFlagsCfgArray FArtFlags{};
  int FPanelArrangement = 0;
  QString FDefaultFont;
  int FReplyOptions = 0;
  bool FAskOpenLink = true;
  bool FLoadExternalLinks = false;
  bool FHQImageViewer = true;
  bool FWaiting = false;
};

class TNNTPConfigDlgViewer {
 public:
  TNNTPConfigDlgViewer();
  TNNTPConfigDlgViewer(const TNNTPConfigDlgViewer&) = delete;
  TNNTPConfigDlgViewer& operator=(const TNNTPConfigDlgViewer&) = delete;

  // Shows the dialog modally, owned by aOwner (the main form when none); true
  // only after OK, the values then holding the dialog's.
  [[nodiscard]] bool Execute(TCustomForm* aOwner);
  [[nodiscard]] bool CopyFromSignatureInfoArray(const TSignatureInfoArray& aSrcArray);
  void CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aSrcArray) { FArtFlags = aSrcArray; }

  TNNTPConfigDlg* ConfigDlg() const { return FConfigDlg; }
  void SetConfigDlg(TNNTPConfigDlg* aValue) { FConfigDlg = aValue; }
  const TSignatureInfoArray& SignatureInfoArray() const { return FSignatureInfoArray; }
  void SetSignatureInfoArray(const TSignatureInfoArray& aValue) { FSignatureInfoArray = aValue; }
  const TArticlesFlagsCfgArray& ArtFlags() const { return FArtFlags; }
  const TNNTPConfig& Config() const { return FConfig; }
  void SetConfig(const TNNTPConfig& aValue) { FConfig = aValue; }
  int PanelArrangement() const { return FPanelArrangement; }
  void SetPanelArrangement(int aValue) { FPanelArrangement = aValue; }
  const QString& DefaultFont() const { return FDefaultFont; }
  void SetDefaultFont(const QString& aValue) { FDefaultFont = aValue; }
  int ReplyOptions() const { return FReplyOptions; }
  void SetReplyOptions(int aValue) { FReplyOptions = aValue; }
  bool AskOpenLink() const { return FAskOpenLink; }
  void SetAskOpenLink(bool aValue) { FAskOpenLink = aValue; }
  bool LoadExternalLinks() const { return FLoadExternalLinks; }
  void SetLoadExternalLinks(bool aValue) { FLoadExternalLinks = aValue; }
  bool HQImageViewer() const { return FHQImageViewer; }
  void SetHQImageViewer(bool aValue) { FHQImageViewer = aValue; }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }

 private:
  TNNTPConfigDlg* FConfigDlg = nullptr;
  TSignatureInfoArray FSignatureInfoArray;
  TArticlesFlagsCfgArray FArtFlags{};
  TNNTPConfig FConfig;
  int FPanelArrangement = 0;
  QString FDefaultFont = QStringLiteral("Arial");
  int FReplyOptions = 0;
  bool FResultOk = false;
  bool FAskOpenLink = true;
  bool FLoadExternalLinks = false;
  bool FHQImageViewer = true;
};
