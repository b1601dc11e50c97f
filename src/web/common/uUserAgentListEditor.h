#pragma once
// The editor of the per-domain user-agent rules: a copy of the central object's
// rules in a two-column list, with buttons to add, remove, edit, clear, import
// and export them (XML files, ".xbel"). Only OK hands the edited copy back, to
// be stored by the settings database thread.
#include <memory>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/HeaderControl.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/dialogs/uChildForm.h"

class IUserAgentListCalls;
class TUserAgentList;
class TUserAgentListEditorLauncher;

class TUserAgentListEditorFrm : public TChildFormEx {
 public:
  explicit TUserAgentListEditorFrm(TComponent* AOwner);
  ~TUserAgentListEditorFrm() override;

  TUserAgentListEditorLauncher* Launcher() const { return FLauncher; }
  void SetLauncher(TUserAgentListEditorLauncher* aValue) { FLauncher = aValue; }
  // Where the rules come from and go back to; the central object's unless the
  // launcher names another.
  void SetUserAgentListCalls(IUserAgentListCalls* aCalls) { FCalls = aCalls; }
  // The working copy; null until AfterCreation.
  TUserAgentList* UserAgentList() const { return FUserAgentList.get(); }

  void AfterCreation() override;
  void UpdateTranslation() override;
  void UpdateToolButtons();

  TPanel* ToolBarPnl = nullptr;
  TSpeedButton* AddBtn = nullptr;
  TSpeedButton* RemoveBtn = nullptr;
  TSpeedButton* EditBtn = nullptr;
  TSpeedButton* ClearBtn = nullptr;
  TSpeedButton* ImportFileBtn = nullptr;
  TSpeedButton* ExportFileBtn = nullptr;
  THeaderControl* UserAgentHc = nullptr;
  TListBoxEx* UserAgentLb = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

  void AddBtnClick(TObject* Sender);
  void RemoveBtnClick(TObject* Sender);
  void EditBtnClick(TObject* Sender);
  void ClearBtnClick(TObject* Sender);
  void ImportFileBtnClick(TObject* Sender);
  void ExportFileBtnClick(TObject* Sender);
  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);
  // The typed search of the list: the last rule with exactly that domain, or -1.
  int UserAgentLbDataFind(const QString& aFindString) const;

 private:
  void FormShow(TObject* Sender);
  void UserAgentLbData(int aIndex, QString& aData) const;
  void DrawUserAgentItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  // The count follows the list; the top row stays where it was.
  void RefreshList();
  bool ValidIndex(int aIndex) const;
  IUserAgentListCalls* Calls() const;

  TUserAgentListEditorLauncher* FLauncher = nullptr;
  IUserAgentListCalls* FCalls = nullptr;
  std::unique_ptr<TUserAgentList> FUserAgentList;
};

class TUserAgentListEditorLauncher {
 public:
  TUserAgentListEditorLauncher() = default;
  TUserAgentListEditorLauncher(const TUserAgentListEditorLauncher&) = delete;
  TUserAgentListEditorLauncher& operator=(const TUserAgentListEditorLauncher&) = delete;

  // Shows the editor modally, owned by aOwner (the application's main form when
  // none); true when the user left with OK. False, with the form freed, when
  // anything failed.
  bool Execute(TComponent* aOwner);

  TUserAgentListEditorFrm* Dialog() const { return FDialog; }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }
  // Another keeper of the rules than the central object, for the editor to use.
  void SetUserAgentListCalls(IUserAgentListCalls* aCalls) { FCalls = aCalls; }

 private:
  TUserAgentListEditorFrm* FDialog = nullptr;
  IUserAgentListCalls* FCalls = nullptr;
  bool FResultOk = false;
};
