#pragma once
// The feed editor: name, address, update interval and the announcer of one
// subscription. It stores the subscription itself through the feeds database
// thread before it closes; the title-bar close is refused while that save runs.
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uMessageRecords.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TColorComboBox;
class TDownloadManager;
class TFeedEditorViewer;

class TFeedEditorFrm : public TChildFormEx {
 public:
  explicit TFeedEditorFrm(TComponent* AOwner);

  TFeedEditorViewer* Viewer() const { return FViewer; }
  void SetViewer(TFeedEditorViewer* aViewer) { FViewer = aViewer; }
  void SetDownloadManager(TDownloadManager* aValue) { FDownloadManager = aValue; }
  const TFeedSubscription& FeedSubscription() const { return FFeedSubscription; }
  void SetFeedSubscription(const TFeedSubscription& aValue);
  void UpdateTranslation();
  // 0 idle, 2 saving.
  bool Saving() const { return FSaving; }

  TLabel* NameLbl = nullptr;
  TEdit* NameEdt = nullptr;
  TLabel* URILbl = nullptr;
  TEdit* URIEdt = nullptr;
  TLabel* UpdateLbl = nullptr;
  TSpinEdit* UpdateEdt = nullptr;
  TLabel* MinutesLbl = nullptr;
  TLabel* AnnouncerLbl = nullptr;
  TColorComboBox* AnnouncerCbx = nullptr;
  TLabel* AnnouncerTypeLbl = nullptr;
  TComboBox* AnnouncerTypeCb = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

  void FormShow(TObject* Sender);
  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  // Takes every control's value into the record (what leaving each control does).
  void StoreControls();

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void SetStatus(int aValue);
  void AdjustAnnouncerControls();
  void SubscriptionSaved(bool aDone);

  TFeedEditorViewer* FViewer = nullptr;
  TDownloadManager* FDownloadManager = nullptr;
  TFeedSubscription FFeedSubscription;
  // Guards FStatus: the save's answer arrives as a posted message.
  TCriticalSectionWrapper StatusCS;
  int FStatus = 0;
  bool FButtonClicked = false;
  bool FClosing = false;
  bool FSaving = false;
  bool FUpdated = false;
};

class TFeedEditorViewer {
 public:
  TFeedEditorViewer() = default;
  TFeedEditorViewer(const TFeedEditorViewer&) = delete;
  TFeedEditorViewer& operator=(const TFeedEditorViewer&) = delete;

  // Shows the editor modally over aParentForm with a copy of aSubscription; true
  // when the subscription was stored. The record is not handed back.
  bool Execute(TCustomForm* aParentForm, TDownloadManager* aManager, const TFeedSubscription& aSubscription);
  TFeedEditorFrm* EditorFrm() const { return FEditorFrm; }
  void SetOkClicked(bool aValue) { FOkClicked = aValue; }

 private:
  TFeedEditorFrm* FEditorFrm = nullptr;
  bool FOkClicked = false;
};
