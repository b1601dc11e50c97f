#pragma once
// The e-mail account form: identity, the incoming and outgoing servers with
// their security, log-in and port, how an IMAP account synchronises, the
// scheduled check with its announcer, the 16 label rules and the filter rules.
// The options dialog opens it through its launcher on a new record or on a copy
// of the selected account; the form works on copies and stores nothing, and
// the launcher's record changes only when the user confirms.
#include <QString>
#include <atomic>
#include <memory>

#include "foundation/uEmailConfig.h"
#include "foundation/uMessageRecords.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/HeaderControl.h"
#include "platform/vcl/ListControls.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TColorComboBox;
class TEmailAccountConfigFormViewer;
class TGenericTabBody;
class TGenericTabHeader;
class TGenericTabPage;

// Busy states of the form.
constexpr int kAccountFormIdle = 0;
constexpr int kAccountFormWaitingForContact = 2;

class TEmailAccountConfigForm : public TChildFormEx {
 public:
  explicit TEmailAccountConfigForm(TComponent* AOwner);
  ~TEmailAccountConfigForm() override;

  void UpdateTranslation() override;
  // The button pictures.
  void AfterCreation() override;

  TEmailAccountConfigFormViewer* EmailConfigFormViewer() const { return FEmailConfigFormViewer; }
  void SetEmailConfigFormViewer(TEmailAccountConfigFormViewer* aValue) { FEmailConfigFormViewer = aValue; }
  int SelectedVCardID() const { return FSelectedVCardID; }
  // Shows "None" for 0 or less, else asks the contacts store for the name.
  void SetSelectedVCardID(int aValue);
  int SelectedSignatureID() const;
  void SetSelectedSignatureID(int aValue);
  void SetStatus(int aValue);
  QString AccountName() const;
  int AccountID() const;

  // Each replaces the form's previous copy.
  bool CopyFromSignatureInfoArray(const TSignatureInfoArray& aArray);
  void CopyFromFolderArray(const TEmailFolderArray& aArray);
  bool CopyFromFiltersArray(const TFilterItemArray& aArray);
  // Every rule, removed ones included, into a caller's array of at least the
  // same length.
  [[nodiscard]] bool CopyToFiltersArray(TFilterItemArray& aArray) const;
  const TFilterItemArray& Filters() const { return FFilters; }
  const TArticlesFlagsCfgArray& ArtFlags() const { return FArtFlags; }

  // The handlers the user's actions run.
  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void InAccountTypeCbChange(TObject* Sender);
  void InTLSSSLCbChange(TObject* Sender);
  void OutTLSSSLCbChange(TObject* Sender);
  void CheckNewMessagesChkClick(TObject* Sender);
  void AnnouncerTypeCbChange(TObject* Sender);
  void GenNameEdtChange(TObject* Sender);
  void SelectVCardBtnClick(TObject* Sender);
  void DeselectVCardBtnClick(TObject* Sender);
  void FlagsGrdClick(TObject* Sender);
  void EditFlagBtnClick(TObject* Sender);
  void DeleteFlagBtnClick(TObject* Sender);
  void FiltersLbClick(TObject* Sender);
  void AddFilterBtnClick(TObject* Sender);
  void EditFilterBtnClick(TObject* Sender);
  void RemoveFilterBtnClick(TObject* Sender);
  // The list position of the n-th rule not marked deleted; -1 past the end.
  int FilterIndexOfRow(int aRow) const;
  int VisibleFilterCount() const;
  // The page shown (0 General … 5 Scheduler).
  int SelectedPageIndex() const;
  void ShowPage(int aIndex);

  TGenericTabHeader* TabHeader = nullptr;
  TGenericTabBody* TabBody = nullptr;
  TGenericTabPage* GeneralTp = nullptr;
  TGenericTabPage* IncomingTp = nullptr;
  TGenericTabPage* OutgoingTp = nullptr;
  TGenericTabPage* LabelsTp = nullptr;
  TGenericTabPage* FiltersTp = nullptr;
  TGenericTabPage* SchedulerTp = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;
  // General.
  TLabel* GenNameLbl = nullptr;
  TEdit* GenNameEdt = nullptr;
  TLabel* GenAddressLbl = nullptr;
  TEdit* GenAddressEdt = nullptr;
  TLabel* GenReplyToLbl = nullptr;
  TEdit* GenReplyToEdt = nullptr;
  TLabel* SignaturesLbl = nullptr;
  TComboBox* SignaturesCb = nullptr;
  TLabel* VCardLbl = nullptr;
  TLabel* SelectedVCardLbl = nullptr;
  TSpeedButton* SelectVCardBtn = nullptr;
  TSpeedButton* DeselectVCardBtn = nullptr;
  TCheckBox* DefaultChk = nullptr;
  // Incoming mail.
  TLabel* InAccountTypeLbl = nullptr;
  TComboBox* InAccountTypeCb = nullptr;
  TLabel* InHostLbl = nullptr;
  TEdit* InHostEdt = nullptr;
  TLabel* InUsernameLbl = nullptr;
  TEdit* InUsernameEdt = nullptr;
  TLabel* InPasswordLbl = nullptr;
  TEdit* InPasswordEdt = nullptr;
  TLabel* InPortLbl = nullptr;
  TEdit* InPortEdt = nullptr;
  TLabel* InDefaultPortLbl = nullptr;
  TLabel* InDefaultPortValueLbl = nullptr;
  TLabel* InTLSSSLLbl = nullptr;
  TComboBox* InTLSSSLCb = nullptr;
  TPanel* InPOPPnl = nullptr;
  TLabel* InPOPAuthenticationLbl = nullptr;
  TComboBox* InPOPAuthenticationCb = nullptr;
  TCheckBox* InLeaveMsgsChk = nullptr;
  TPanel* InIMAPPnl = nullptr;
  TLabel* InIMAPAuthenticationLbl = nullptr;
  TComboBox* InIMAPAuthenticationCb = nullptr;
  TLabel* InInitialSyncPeriodLbl = nullptr;
  TComboBox* InInitialSyncPeriodCb = nullptr;
  TCheckBox* InDownloadHeadersChk = nullptr;
  // Outgoing mail.
  TLabel* OutHostLbl = nullptr;
  TEdit* OutHostEdt = nullptr;
  TLabel* OutUsernameLbl = nullptr;
  TEdit* OutUsernameEdt = nullptr;
  TLabel* OutPasswordLbl = nullptr;
  TEdit* OutPasswordEdt = nullptr;
  TLabel* OutPortLbl = nullptr;
  TEdit* OutPortEdt = nullptr;
  TLabel* OutDefaultPortLbl = nullptr;
  TLabel* OutDefaultPortValueLbl = nullptr;
  TLabel* OutTLSSSLLbl = nullptr;
  TComboBox* OutTLSSSLCb = nullptr;
  TLabel* OutAuthenticationLbl = nullptr;
  TComboBox* OutAuthenticationCb = nullptr;
  // Labels.
  TStringGrid* FlagsGrd = nullptr;
  TSpeedButton* EditFlagBtn = nullptr;
  TSpeedButton* DeleteFlagBtn = nullptr;
  // Filters.
  THeaderControl* FiltersHC = nullptr;
  TListBox* FiltersLb = nullptr;
  TSpeedButton* AddFilterBtn = nullptr;
  TSpeedButton* RemoveFilterBtn = nullptr;
  TSpeedButton* EditFilterBtn = nullptr;
  // Scheduler.
  TCheckBox* CheckNewMessagesChk = nullptr;
  TSpinEdit* UpdateEdt = nullptr;
  TLabel* MinutesLbl = nullptr;
  TLabel* AnnouncerTypeLbl = nullptr;
  TComboBox* AnnouncerTypeCb = nullptr;
  TLabel* AnnouncerColorLbl = nullptr;
  TColorComboBox* AnnouncerCbx = nullptr;

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void BuildGeneralPage();
  void BuildIncomingPage();
  void BuildOutgoingPage();
  void BuildLabelsPage();
  void BuildFiltersPage();
  void BuildSchedulerPage();
  void FormShow(TObject* Sender);
  void LoadConfig(const TEmailConfig& aConfig);
  void UpdateOkButton();
  void UpdateDefaultPortLabels();
  void UpdateSchedulerEnabling();
  void UpdateFilterButtons();
  void RefreshFilters();
  void RefreshFlags();
  void UpdateCursor();
  void ContactNameDone(bool aFound);
  void FiltersLbDrawItem(int aIndex, const TRect& aRect, TOwnerDrawState aState);
  void FlagsGrdDrawCell(gfx::HDC DC, int aCol, int aRow, const TRect& aRect, TGridDrawState aState);
  // Runs the filter editor on aRule; true when it confirmed, with the five
  // values written into aRule.
  bool EditFilter(TFilterItem& aRule);
  QString FieldName(int aField) const;

  int FSelectedVCardID = 0;
  TEmailAccountConfigFormViewer* FEmailConfigFormViewer = nullptr;
  TSignatureInfoArray FSignatureInfoArray;
  TArticlesFlagsCfgArray FArtFlags;
  TFilterItemArray FFilters;
  // Read by the cursor rule on every mouse movement.
  std::atomic<int> FStatus = kAccountFormIdle;
  TEmailFolderArray FFolderArray;
};

class TEmailAccountConfigFormViewer {
 public:
  TEmailAccountConfigFormViewer();
  TEmailAccountConfigFormViewer(const TEmailAccountConfigFormViewer&) = delete;
  TEmailAccountConfigFormViewer& operator=(const TEmailAccountConfigFormViewer&) = delete;
  ~TEmailAccountConfigFormViewer();

  // Shows the form modally on Config, with the signatures to choose from and
  // the folders the filter editor offers; true when the user confirmed, with
  // the result in Config.
  [[nodiscard]] bool Execute(TCustomForm* aOwner, const TSignatureInfoArray& aSignatureInfoArray,
                             const TEmailFolderArray& aFolderArray);

  TEmailAccountConfigForm* EmailConfigForm() const { return FEmailConfigForm; }
  void SetEmailConfigForm(TEmailAccountConfigForm* aValue) { FEmailConfigForm = aValue; }
  TEmailConfig& Config() { return *FConfig; }
  const TEmailConfig& Config() const { return *FConfig; }
  void SetConfig(const TEmailConfig& aValue) { FConfig->CopyFromEmailConfig(&aValue); }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }

 private:
  TEmailAccountConfigForm* FEmailConfigForm = nullptr;
  std::unique_ptr<TEmailConfig> FConfig;
  bool FResultOk = false;
};
