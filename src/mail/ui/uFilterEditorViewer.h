#pragma once
// The filter rule editor: one rule of an e-mail account (the header field, the
// text looked for, a description and the folder of the same account that takes
// the matching messages) edited in a small dialog. The account form opens it on
// a cleared rule or on its selected one; the launcher hands the five values back
// only when the user confirmed, and the caller writes them into its own copy.
#include <QString>
#include <QSet>

#include "foundation/uMessageRecords.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TFilterEditorViewer;
class TTreeNode;
class TTreeViewEx;

class TFilterEditorFrm : public TChildFormEx {
 public:
  explicit TFilterEditorFrm(TComponent* AOwner);

  // The base form's step, then the nine folder pictures.
  void AfterCreation() override;
  void UpdateTranslation() override;

  TFilterEditorViewer* EditorViewer() const { return FEditorViewer; }
  void SetEditorViewer(TFilterEditorViewer* aValue) { FEditorViewer = aValue; }
  // Loads a rule into the controls; its account is the one whose folders the
  // tree offers.
  void SetFilterItem(const TFilterItem& aItem);
  // Copies the folders and builds the tree of the account's folders below its
  // root, selecting the rule's folder when it is there.
  void SetFolderArray(const TEmailFolderArray& aFolders);
  const QString& AccountName() const { return FAccountName; }
  void SetAccountName(const QString& aValue) { FAccountName = aValue; }
  int AccountID() const { return FAccountID; }
  void SetAccountID(int aValue) { FAccountID = aValue; }
  int FolderID() const { return FFolderID; }
  void SetFolderID(int aValue) { FFolderID = aValue; }
  // The caption of the selected node; empty without a selection.
  QString FolderStr() const;

  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  void FolderTvClick(TObject* Sender);
  // Shared by the field choice and both edits.
  void FieldCbChange(TObject* Sender);

  TLabel* FieldLbl = nullptr;
  TComboBox* FieldCb = nullptr;
  TLabel* TextLbl = nullptr;
  TEdit* TextEdt = nullptr;
  TLabel* DescriptionLbl = nullptr;
  TEdit* DescriptionEdt = nullptr;
  TLabel* FolderLbl = nullptr;
  TTreeViewEx* FolderTv = nullptr;
  TImageList* FolderImL = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

 private:
  void FormShow(TObject* Sender);
  void TextEdtKeyPress(TObject* Sender, QChar& Key);
  void UpdateOkButton();
  void BuildTree();
  void AddChildren(TTreeNode* aParentNode, int aParentID, QSet<int>& aVisited);
  void SelectFolder();

  TFilterEditorViewer* FEditorViewer = nullptr;
  TEmailFolderArray FFolderArray;
  QString FAccountName;
  int FAccountID = -1;
  int FFolderID = -1;
};

class TFilterEditorViewer {
 public:
  TFilterEditorViewer() = default;
  TFilterEditorViewer(const TFilterEditorViewer&) = delete;
  TFilterEditorViewer& operator=(const TFilterEditorViewer&) = delete;
  ~TFilterEditorViewer();

  // Shows the dialog modally on aFilterItem (never changed), offering the folders
  // of aFolderArray that belong to the rule's account, with aAccountName as the
  // tree's root; true when the user confirmed.
  [[nodiscard]] bool Execute(const TFilterItem& aFilterItem, const TEmailFolderArray& aFolderArray,
                             const QString& aAccountName, int aAccountID, TCustomForm* aParentForm);

  TFilterEditorFrm* EditorFrm() const { return FEditorFrm; }
  void SetEditorFrm(TFilterEditorFrm* aValue) { FEditorFrm = aValue; }
  int SearchField() const { return FSearchField; }
  void SetSearchField(int aValue) { FSearchField = aValue; }
  const QString& SearchText() const { return FSearchText; }
  void SetSearchText(const QString& aValue) { FSearchText = aValue; }
  const QString& Description() const { return FDescription; }
  void SetDescription(const QString& aValue) { FDescription = aValue; }
  int FolderID() const { return FFolderID; }
  void SetFolderID(int aValue) { FFolderID = aValue; }
  const QString& FolderStr() const { return FFolderStr; }
  void SetFolderStr(const QString& aValue) { FFolderStr = aValue; }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }

 private:
  TFilterEditorFrm* FEditorFrm = nullptr;
  int FSearchField = 0;
  QString FSearchText;
  QString FDescription;
  int FFolderID = -1;
  QString FFolderStr;
  bool FResultOk = false;
};
