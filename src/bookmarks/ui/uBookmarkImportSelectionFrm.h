#pragma once
// The small dialog in which the user chooses what to import into the bookmark
// manager: a folder of Internet shortcuts (1), a bookmark HTML file (2) or a JSON
// bookmark backup (3).
#include "ui/dialogs/uResourcelessChildForm.h"

class TButton;
class TComboBox;
class TLabel;
class TPanel;
class TBookmarkImportSelectionFrmViewer;

class TBookmarkImportSelectionFrm : public TResourcelessChildFormEx {
 public:
  explicit TBookmarkImportSelectionFrm(TComponent* AOwner);
  void AfterCreation() override;
  void SetViewer(TBookmarkImportSelectionFrmViewer* aValue) { FViewer = aValue; }
  void OKBtnClick();

  TPanel* ButtonPnl = nullptr;
  TButton* OKBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TPanel* SelectPnl = nullptr;
  TLabel* SelectLbl = nullptr;
  // The three choices; the first is chosen at first.
  TComboBox* SelectRGrp = nullptr;

 private:
  TBookmarkImportSelectionFrmViewer* FViewer = nullptr;
};

class TBookmarkImportSelectionFrmViewer {
 public:
  // Shows the dialog modally over aParentForm; true when it closed with OK.
  bool Execute(TCustomForm* aParentForm);
  // 1 shortcut folder, 2 HTML file, 3 JSON file; 0 until chosen.
  int SelectedType() const { return FSelectedType; }
  void SetSelectedType(int aValue) { FSelectedType = aValue; }

 private:
  int FSelectedType = 0;
};
