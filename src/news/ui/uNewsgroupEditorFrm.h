#pragma once
// The subscription editor: whether and how often the job scheduler checks one
// subscribed newsgroup for new articles, and how new articles are announced.
// It reads and stores the three settings through the newsgroups database
// thread; after OK only the store's answer (or Cancel) closes it.
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/gfx/Colors.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TColorComboBox;
class TNewsgroupEditorViewer;

class TNewsgroupEditorFrm : public TChildFormEx {
 public:
  explicit TNewsgroupEditorFrm(TComponent* AOwner);
  ~TNewsgroupEditorFrm() override;

  TNewsgroupEditorViewer* Viewer() const { return FViewer; }
  void SetViewer(TNewsgroupEditorViewer* aViewer) { FViewer = aViewer; }
  int NewsgroupID() const { return FID; }
  void SetNewsgroupID(int aValue) { FID = aValue; }
  void UpdateTranslation() override;
  // 2 while a database request is out, else 0.
  int Status();
  int Update() const { return FUpdate; }
  TColor Color() const { return FColor; }
  int AnnType() const { return FAnnType; }

  TCheckBox* CheckNewArticlesChk = nullptr;
  TSpinEdit* UpdateEdt = nullptr;
  TLabel* MinutesLbl = nullptr;
  TLabel* AnnouncerTypeLbl = nullptr;
  TComboBox* AnnouncerTypeCb = nullptr;
  TLabel* AnnouncerLbl = nullptr;
  TColorComboBox* AnnouncerCbx = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

  void FormShow(TObject* Sender);
  void CheckNewArticlesChkExit(TObject* Sender);
  void UpdateEdtExit(TObject* Sender);
  void AnnouncerTypeCbChange(TObject* Sender);
  void AnnouncerTypeCbExit(TObject* Sender);
  void AnnouncerCbxExit(TObject* Sender);
  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void SetStatus(int aValue);
  void UpdateCursor();
  void ShowNewsgroupSettings();
  void UpdateCheckControls();
  void UpdateAnnouncerColorEnabled();
  void SettingsRead(quint32 aWord, bool aRead);
  void SettingsSaved(bool aStored);

  TNewsgroupEditorViewer* FViewer = nullptr;
  int FID = 0;
  int FUpdate = 0;
  TColor FColor = clNone;
  int FAnnType = 1;
  // Guards FStatus: the answers arrive as posted messages.
  TCriticalSectionWrapper StatusCS;
  int FStatus = 0;
  bool FButtonClicked = false;
  bool FClosing = false;
  bool FSaving = false;
};

class TNewsgroupEditorViewer {
 public:
  TNewsgroupEditorViewer() = default;
  TNewsgroupEditorViewer(const TNewsgroupEditorViewer&) = delete;
  TNewsgroupEditorViewer& operator=(const TNewsgroupEditorViewer&) = delete;

  // Shows the editor modally over aParentForm for the newsgroup aNewsgroupID;
  // true when its settings were stored.
  [[nodiscard]] bool Execute(TCustomForm* aParentForm, int aNewsgroupID);
  TNewsgroupEditorFrm* EditorFrm() const { return FEditorFrm; }
  void SetOkClicked(bool aValue) { FOkClicked = aValue; }

 private:
  TNewsgroupEditorFrm* FEditorFrm = nullptr;
  bool FOkClicked = false;
};
