#pragma once
// The dictionary selector: which languages the Chromium engine's own spell
// checker uses. It edits the comma-separated language tags of the
// CEFWBSpellCheckerDicts setting; only languages with a Chromium dictionary
// are offered, in the language table's order.
//
// Main thread only.
#include <QString>
#include <QStringList>
#include <memory>

#include "i18n/uLanguageCodes.h"
#include "ui/dialogs/uChildForm.h"

class TButton;
class TListBoxEx;
class TPanel;
class TSpellCheckerDictSelectorLauncher;

class TSpellCheckerDictSelectorFrm : public TChildFormEx {
 public:
  explicit TSpellCheckerDictSelectorFrm(TComponent* AOwner);
  ~TSpellCheckerDictSelectorFrm() override;

  void SetLauncher(TSpellCheckerDictSelectorLauncher* aValue) { FLauncher = aValue; }
  void UpdateTranslation() override;
  void FormShow();
  void FillDictionaryList();
  void LoadDictionarySelection();
  void SaveDictionarySelection();
  void OkBtnClick();
  void CancelBtnClick();

  // A row is checked when it is selected.
  TListBoxEx* SpellCheckingLbx = nullptr;
  TPanel* DictionariesPnl = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

 private:
  // The table indexes of the rows, in row order.
  QList<int> FRows;
  std::unique_ptr<TLanguageCodeList> FLanguageCodes;
  TSpellCheckerDictSelectorLauncher* FLauncher = nullptr;
};

class TSpellCheckerDictSelectorLauncher {
 public:
  TSpellCheckerDictSelectorLauncher() = default;
  ~TSpellCheckerDictSelectorLauncher();
  TSpellCheckerDictSelectorLauncher(const TSpellCheckerDictSelectorLauncher&) = delete;
  TSpellCheckerDictSelectorLauncher& operator=(const TSpellCheckerDictSelectorLauncher&) = delete;

  bool Execute(TCustomForm* aParentForm);
  TSpellCheckerDictSelectorFrm* Dialog() const { return FDialog.get(); }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }

 private:
  std::unique_ptr<TSpellCheckerDictSelectorFrm> FDialog;
  bool FResultOk = false;
};
