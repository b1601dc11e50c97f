#pragma once
// The custom download dialog of an IMAP mailbox: all messages, the newest N, the
// new ones only, or those matching texts and dates; headers only or whole
// messages. Its launcher holds the result, which the e-mail tab copies into its
// pending search parameters for the next synchronisation. Which check boxes
// exclude which, when Ok may be pressed and the search records the choice
// becomes are the choice's own rules (mail/uIMAPCustomDownload.h).
#include <memory>

#include "mail/uIMAPCustomDownload.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TIMAPCustomMsgDownloadViewer;

class TIMAPCustomMsgDownloadFrm : public TChildFormEx {
 public:
  explicit TIMAPCustomMsgDownloadFrm(TComponent* AOwner);

  TIMAPCustomMsgDownloadViewer* Viewer() const { return FViewer; }
  void SetViewer(TIMAPCustomMsgDownloadViewer* aValue) { FViewer = aValue; }

  // The form's controls, top to bottom.
  TLabel* SelectParametersLbl = nullptr;
  TCheckBox* DownloadTextChk = nullptr;
  TEdit* DownloadTextEdt = nullptr;
  TCheckBox* DownloadSubjectChk = nullptr;
  TEdit* DownloadSubjectEdt = nullptr;
  TCheckBox* DownloadToChk = nullptr;
  TEdit* DownloadToEdt = nullptr;
  TCheckBox* DownloadFromChk = nullptr;
  TEdit* DownloadFromEdt = nullptr;
  TCheckBox* DownloadOnChk = nullptr;
  TDateTimePicker* DownloadOnDt = nullptr;
  TCheckBox* DownloadBeforeChk = nullptr;
  TDateTimePicker* DownloadBeforeDt = nullptr;
  TCheckBox* DownloadSinceChk = nullptr;
  TDateTimePicker* DownloadSinceDt = nullptr;
  TCheckBox* DownloadAllChk = nullptr;
  TCheckBox* DownloadRecSinceChk = nullptr;
  TDateTimePicker* DownloadRecSinceDt = nullptr;
  TCheckBox* DownloadRecBeforeChk = nullptr;
  TDateTimePicker* DownloadRecBeforeDt = nullptr;
  TCheckBox* DownloadRecentChk = nullptr;
  // A number from 1 to 1000; anything else counts as the nearest of the two.
  TEdit* DownloadRecentEdt = nullptr;
  TCheckBox* DownloadNewMessagesChk = nullptr;
  TLabel* DownloadTypeLbl = nullptr;
  TComboBox* DownloadTypeCb = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

  void OkBtnClick(TObject* Sender);
  void DownloadAllChkClick(TObject* Sender);
  void DownloadNewMessagesChkClick(TObject* Sender);
  void DownloadRecentChkClick(TObject* Sender);
  // Shared by the nine criteria.
  void DownloadSinceChkClick(TObject* Sender);
  // Shared by the four edits.
  void DownloadFromEdtChange(TObject* Sender);

  // What the controls say now.
  TIMAPCustomDownloadChoice Choice() const;
  // The spin edit's value, within 1 to 1000.
  int RecentAmount() const;

 private:
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // The check boxes the choice says, without their clicks doing anything.
  void ShowChoice(const TIMAPCustomDownloadChoice& aChoice);
  void Checked(TCheckBox* aBox, TIMAPCustomDownloadBox aKind);
  void UpdateOkBtn();

  TIMAPCustomMsgDownloadViewer* FViewer = nullptr;
  // The form itself is changing check boxes.
  bool FUpdating = false;
};

class TIMAPCustomMsgDownloadViewer {
 public:
  TIMAPCustomMsgDownloadViewer() = default;

  // Shows the dialog modally over the parent form; true when the user pressed Ok.
  bool Execute(win::HWND aParentForm);

  TIMAPCustomMsgDownloadFrm* DialogFrm() const { return FDialog; }
  bool ResultOk() const { return FResultOk; }
  const TIdIMAP4SearchRecArray& Search() const { return FResult.Search; }
  bool Recent() const { return FResult.Recent; }
  int RecentAmount() const { return FResult.RecentAmount; }
  bool NewMessages() const { return FResult.NewMessages; }
  bool DownloadHdrs() const { return FResult.DownloadHdrs; }
  bool SupportsGmailExtensions() const { return FSupportsGmailExtensions; }
  void SetSupportsGmailExtensions(bool aValue) { FSupportsGmailExtensions = aValue; }

 private:
  friend class TIMAPCustomMsgDownloadFrm;
  TIMAPCustomMsgDownloadFrm* FDialog = nullptr;
  bool FResultOk = false;
  TIMAPCustomDownloadResult FResult;
  bool FSupportsGmailExtensions = false;
};
