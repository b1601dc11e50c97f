#pragma once
// The dialog in which the user picks a new interface language from the
// language-code table and the stored language whose texts it starts from. It
// changes nothing itself: its launcher hands the choice back.
#include <QString>
#include <QStringList>
#include <memory>

#include "i18n/uLanguageCodes.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/dialogs/uChildForm.h"

class TAddLanguageFrmViewer;

class TAddLanguageFrm : public TChildFormEx {
 public:
  explicit TAddLanguageFrm(TComponent* AOwner);
  void AfterConstruction() override;

  TAddLanguageFrmViewer* Viewer() const { return FViewer; }
  void SetViewer(TAddLanguageFrmViewer* aViewer) { FViewer = aViewer; }
  // Appends the names of the stored languages.
  void AddAvailableLanguages(const QStringList* aLanguagesList);

  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TPanel* Panel1 = nullptr;
  TListBoxEx* CopyTranslationsLbx = nullptr;
  TLabel* CopyTranslationsLbl = nullptr;
  TPanel* Panel2 = nullptr;
  TLabel* LanguageLbl = nullptr;
  TComboBox* LanguageCbx = nullptr;

  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

 private:
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

  TAddLanguageFrmViewer* FViewer = nullptr;
  std::unique_ptr<TLanguageCodeList> FLanguageCodes;
  std::unique_ptr<QStringList> FLanguagesList;
};

class TAddLanguageFrmViewer {
 public:
  TAddLanguageFrmViewer() = default;
  TAddLanguageFrmViewer(const TAddLanguageFrmViewer&) = delete;
  TAddLanguageFrmViewer& operator=(const TAddLanguageFrmViewer&) = delete;

  // False at once without a list; otherwise the dialog in front of
  // aParentForm, and true when the user confirmed a valid choice.
  bool Execute(TCustomForm* aParentForm, const QStringList* aLanguagesList);

  TAddLanguageFrm* Dialog() const { return FDialog; }
  void SetDialog(TAddLanguageFrm* aValue) { FDialog = aValue; }
  int LangIdx() const { return FLangIdx; }
  void SetLangIdx(int aValue) { FLangIdx = aValue; }
  int LangCode() const { return FLangCode; }
  void SetLangCode(int aValue) { FLangCode = aValue; }
  int LangSubCode() const { return FLangSubCode; }
  void SetLangSubCode(int aValue) { FLangSubCode = aValue; }
  const QString& LangName() const { return FLangName; }
  void SetLangName(const QString& aValue) { FLangName = aValue; }
  bool FormResult() const { return FFormResult; }
  void SetFormResult(bool aValue) { FFormResult = aValue; }

 private:
  TAddLanguageFrm* FDialog = nullptr;
  int FLangIdx = -1;
  int FLangCode = 0;
  int FLangSubCode = 0;
  QString FLangName;
  bool FFormResult = false;
};
