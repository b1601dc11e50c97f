#pragma once
// The building block of the contact editor's groups: a titled group with an Add
// button in its title bar and a column of rows under it, each row with a Remove
// button at its right edge. The group creates, numbers, stacks, sizes, removes
// and resets its rows; the modified flag travels from a row up to the group and
// on to its stacked scroll box, and clearing travels down again. Rows lay their
// controls out on a line grid. Sizes are for 96 dots per inch and are scaled to
// the screen's wherever they are used. Main thread only.
#include <QString>
#include <functional>
#include <vector>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uScrollBoxExChildPanel.h"

// Posted by a row to its group: lParam is the ID of the row to remove, wParam 0.
// A row never frees itself inside its own button's click.
constexpr win::UINT PANELMGR_REMOVE_CHILD_MSG = 33536;  // 0x8300

class TChildPanel;

// Asked for the ID of a row the user adds (aID comes in as -1).
using TAddChildPanelEvent = std::function<void(TWinControl* Sender, int aCode, int& aID)>;
// Told the ID of a row before it is removed.
using TRemoveChildPanelEvent = std::function<void(TWinControl* Sender, int aID)>;

class TPanelManager : public TScrollBoxExChildPanel {
 public:
  explicit TPanelManager(TComponent* AOwner);
  ~TPanelManager() override;

  // Called once by the owner after it set the parent: builds the title bar and
  // the inner box, then the colours.
  void AfterCreation() override;
  // Not modified; every row but the first freed, the first reset.
  void Reset() override;
  // The Add hint, the title, then every row from the last to the first.
  virtual void UpdateTranslation();
  virtual void UpdateColors();

  int ChildPanelCount() const { return static_cast<int>(FChildList.size()); }
  // nullptr outside 0 to ChildPanelCount() - 1.
  TChildPanel* GetChildPanel(int aIndex) const;
  // -1 when the row is not in the list.
  int ChildPanelIndex(const TChildPanel* aPanel) const;
  int PanelType() const { return GetPanelType(); }
  bool Loading() const { return FLoading; }
  bool Modified() const { return FModified; }
  void SetModified(bool aValue) { DoSetModified(aValue); }
  bool AutoStretch() const { return FAutoStretch; }
  void SetAutoStretch(bool aValue);
  QString Title() const;
  void SetTitle(const QString& aValue);
  // clNone without a title bar.
  TColor TitleBkg() const;
  void SetTitleBkg(TColor aValue);
  bool TryUseThemes() const { return FTryUseThemes; }
  void SetTryUseThemes(bool aValue) { FTryUseThemes = aValue; }

  TAddChildPanelEvent OnAddChildPanel;
  TRemoveChildPanelEvent OnRemoveChildPanel;

  // The Add button's action: true when a row was added.
  bool AddChildPanel();

  // For the tests and the editor: the parts of the group.
  TPanelEx* TitlePanel() const { return FTitlePnl; }
  TLabel* TitleLabel() const { return FTitleLbl; }
  TSpeedButton* AddButton() const { return FAddBtn; }
  TScrollBox* PanelBox() const { return FPanelSBx; }

 protected:
  void CreateControls() override;
  void WndProc(TMessage& aMessage) override;
  void Resize() override;
  virtual int GetPanelType() const { return FPanelType; }
  virtual void DoSetModified(bool aValue);
  // Makes one row into aPanel; true on success. The base makes a plain row.
  virtual bool CreateChildPanel(TChildPanel*& aPanel);
  // Takes the row out of the list and frees it; aPanel becomes nullptr.
  virtual bool DeleteChildPanel(TChildPanel*& aPanel);

  // The first row in list order with the ID; false when none.
  bool SearchChildPanel(int aID, TChildPanel*& aPanel) const;
  // Unless loading, the row's ID from OnAddChildPanel.
  void AssignChildPanelID(TChildPanel& aPanel);
  // Parent, manager, colours and place of a new row, then its AfterCreation
  // and its height; the kinds of groups run this after making their own row.
  void SetUpChildPanel(TChildPanel& aPanel, TColor aColor);
  void AppendChildPanel(TChildPanel* aPanel) { FChildList.push_back(aPanel); }
  void StackChildPanels();
  void StretchToChildren(bool aNotifyParent);
  void ResizeChildPanels();
  int GetChildPanelsHeight() const;
  // The group's fill: the style's when themes are tried and shown, else the
  // button face.
  TColor GroupColor() const;
  void SetLoading(bool aValue) { FLoading = aValue; }

  int FPanelType = -1;

 private:
  void ArrangeTitle();
  void RemoveChildPanelMsg(int aID);
  void PostParentMessage();

  // The rows in display order; the inner box owns them.
  std::vector<TChildPanel*> FChildList;
  TPanelEx* FTitlePnl = nullptr;
  TLabel* FTitleLbl = nullptr;
  TScrollBox* FPanelSBx = nullptr;
  TSpeedButton* FAddBtn = nullptr;
  bool FLoading = false;
  bool FAutoStretch = false;
  bool FModified = false;
  bool FTryUseThemes = true;
};

class TChildPanel : public TPanelEx {
 public:
  explicit TChildPanel(TComponent* AOwner);

  // Builds the controls, colours them, orders them and lays them out.
  virtual void AfterCreation();
  // ID -1, not modified.
  virtual void Reset();
  virtual void UpdateTranslation();

  int ID() const { return FID; }
  void SetID(int aValue) { FID = aValue; }
  TPanelManager* ParentMgr() const { return FParentMgr; }
  void SetParentMgr(TPanelManager* aValue) { FParentMgr = aValue; }
  bool Initializing() const { return FInitializing; }
  void SetInitializing(bool aValue) { FInitializing = aValue; }
  bool TryUseThemes() const { return FTryUseThemes; }
  void SetTryUseThemes(bool aValue) { FTryUseThemes = aValue; }
  bool Modified() const { return FModified; }
  void SetModified(bool aValue) { DoSetModified(aValue); }
  // More than one row in the group.
  bool CanClose() const { return GetCanClose(); }
  int SiblingsCount() const;
  int SiblingIndex() const;
  bool ParentLoading() const;
  // The lowest bottom of the row's controls plus 2 pixels.
  int MaxComponentBottom() const;
  // The colour of the line along the top edge: the group's title colour
  // unless that is clNone or the row's own colour (then clNone, no line).
  TColor SeparatorColor() const;

  TSpeedButton* RemoveButton() const { return FRemoveBtn; }
  // The Remove button's action: asks the group to remove this row later.
  void RemoveBtnClick();

  // Line n (from 1) starts 10 + 34 x (n - 1) pixels below the row's top and is
  // 24 pixels high.
  static int GetLineTop(int aLine);

 protected:
  virtual void DoSetModified(bool aValue);
  virtual void CreateControls();
  virtual void CenterControlsInLines();
  // Places the controls leftwards from aRight and passes the new limit on.
  virtual void ArrangeControls(int& aRight);
  virtual bool GetCanClose() const;
  virtual void UpdateTabOrder() {}
  virtual void UpdateColors();
  void Resize() override;

  // Each does nothing for a missing control.
  static void SetControlTabOrder(TWinControl* aControl, int& aTabOrder);
  static void CenterInLine(TWinControl* aControl, int aLine);
  void StretchToRight(TWinControl* aControl) const;
  void CenterHorizontally(TWinControl* aControl) const;
  void AlignRight(TWinControl* aControl) const;
  // True when posted to the group's window.
  bool PostParentMgrMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) const;

  int FID = -1;
  TSpeedButton* FRemoveBtn = nullptr;
  TPanelManager* FParentMgr = nullptr;
  bool FModified = false;
  bool FInitializing = true;
  bool FTryUseThemes = true;

 private:
  void PaintRow(bool& aDefaultDraw);
};
