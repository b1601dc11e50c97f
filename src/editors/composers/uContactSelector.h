#pragma once
// The recipient picker: a modal dialog over the contact folders from which the
// user collects addresses into a selection list and chooses whether they go to
// To, CC or BCC. The launcher shows it and carries the result back to the
// composer. The dialog loads the folder tree once, through the service object,
// when it is first shown; OK stays disabled until the contacts arrived.
//
// Main thread only.
#include <QStringList>
#include <memory>

#include "editors/composers/uContactSelectorTree.h"
#include "ui/dialogs/uResourcelessChildForm.h"

class TButton;
class TContactFolder;
class TContactSelectorLauncher;
class TListBoxEx;
class TPanel;
class TSpeedButton;
class TTreeNode;
class TTreeView;

class TContactSelectorForm : public TResourcelessChildForm {
 public:
  explicit TContactSelectorForm(TComponent* AOwner);
  ~TContactSelectorForm() override;

  void AfterCreation() override;
  void SetFrmLauncher(TContactSelectorLauncher* aValue) { FFrmLauncher = aValue; }
  int Status() const { return FStatus; }
  bool Updated() const { return FUpdated; }

  // The controls' actions (for the tests as for the controls).
  void FormShow();
  void AddSelected();
  void RemoveSelected();
  void OkClick();
  void SetHeaderType(int aType);
  const QStringList& Names() const { return FNamesSL; }
  const QStringList& Emails() const { return FEmailsSL; }
  TTreeView* FoldersTV() const { return FFoldersTV; }
  TListBoxEx* SelectionLbx() const { return FSelectionLbx; }
  TButton* OkBtn() const { return FOkBtn; }
  TButton* CancelBtn() const { return FCancelBtn; }

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void ContactsArrived(bool aSuccess);
  void RebuildTree();
  void AddNode(TTreeNode* aParent, const TContactSelectorNode& aNode);

  int FStatus = 0;  // 0 idle, 2 loading the contacts
  std::unique_ptr<TContactFolder> FRootFolder;
  TContactSelectorNode FTree;
  bool FUpdated = false;
  TTreeView* FFoldersTV = nullptr;
  TListBoxEx* FSelectionLbx = nullptr;
  TPanel* FSelectionPnl = nullptr;
  TPanel* FMiddleButtonPnl = nullptr;
  TSpeedButton* FAddBtn = nullptr;
  TSpeedButton* FRemoveBtn = nullptr;
  TPanel* FBottomButtonPnl = nullptr;
  TButton* FOkBtn = nullptr;
  TButton* FCancelBtn = nullptr;
  // The header type as three grouped buttons: To, CC, BCC.
  TSpeedButton* FTypeBtns[3] = {};
  int FHeaderType = 1;
  QStringList FNamesSL;
  QStringList FEmailsSL;
  TContactSelectorLauncher* FFrmLauncher = nullptr;
};

class TContactSelectorLauncher {
 public:
  TContactSelectorLauncher() = default;
  ~TContactSelectorLauncher();
  TContactSelectorLauncher(const TContactSelectorLauncher&) = delete;
  TContactSelectorLauncher& operator=(const TContactSelectorLauncher&) = delete;

  // True once the dialog was shown, whatever the user chose.
  bool Execute(TCustomForm* aParentForm);
  void CopyFromEmails(const QStringList& aNames, const QStringList& aEmails, int aHeaderType);
  // Cancelled: two empty lists and type 0.
  bool CopyToEmails(QStringList& aNames, QStringList& aEmails, int& aHeaderType) const;
  TContactSelectorForm* DialogFrm() const { return FDialogFrm.get(); }

 private:
  std::unique_ptr<TContactSelectorForm> FDialogFrm;
  QStringList FNamesSL;
  QStringList FEmailsSL;
  int FHeaderType = 0;
};
