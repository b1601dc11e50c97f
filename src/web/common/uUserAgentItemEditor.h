#pragma once
// The editor of one per-domain user-agent rule: the domain, the kind of user
// agent and, for the kind "Custom", the text itself. Opened through its
// launcher on a rule object that only a successful OK changes.
#include <QString>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TUserAgentItem;
class TUserAgentItemEditorViewer;

// The kind's name in the rule lists: "Custom" for any number outside the kinds.
QString UserAgentKindName(int aUAType);
// The text the kind sends; the custom kind's is the rule's own, so it gives none.
QString UserAgentKindText(int aUAType);

class TUserAgentItemEditorFrm : public TChildFormEx {
 public:
  explicit TUserAgentItemEditorFrm(TComponent* AOwner);

  TUserAgentItemEditorViewer* Viewer() const { return FViewer; }
  void SetViewer(TUserAgentItemEditorViewer* aViewer) { FViewer = aViewer; }

  void UpdateTranslation() override;
  void CopyFromItem();
  void UpdateOkButton();

  TLabel* DomainLbl = nullptr;
  TEdit* DomainEdt = nullptr;
  TLabel* UserAgentLbl = nullptr;
  TComboBox* UserAgentCmb = nullptr;
  TEdit* UserAgentEdt = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

  void UserAgentCmbChange(TObject* Sender);
  void DomainEdtChange(TObject* Sender);
  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

 private:
  void ShowUserAgentText();
  void CopyToItem();

  TUserAgentItemEditorViewer* FViewer = nullptr;
  // Set from creation until CopyFromItem ran: no change handler acts before.
  bool FUpdating = true;
};

class TUserAgentItemEditorViewer {
 public:
  TUserAgentItemEditorViewer() = default;
  TUserAgentItemEditorViewer(const TUserAgentItemEditorViewer&) = delete;
  TUserAgentItemEditorViewer& operator=(const TUserAgentItemEditorViewer&) = delete;

  // Edits aItem modally in front of aParentForm; true after OK, with aItem
  // changed. False for a null item or when anything failed.
  bool Execute(TUserAgentItem* aItem, TCustomForm* aParentForm);

  TUserAgentItemEditorFrm* Dialog() const { return FDialog; }
  TUserAgentItem* Item() const { return FItem; }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }

 private:
  TUserAgentItemEditorFrm* FDialog = nullptr;
  TUserAgentItem* FItem = nullptr;
  bool FResultOk = false;
};
