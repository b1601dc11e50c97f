#pragma once
// The language manager: every stored interface language with its 2,053 texts,
// edited in place, added as a copy of another, removed, exported to and
// imported from ".tran" files, and on OK handed back whole to be stored. The
// dialog never touches the database: the central service object has the
// settings database thread read and store the languages, and the thread
// answers the dialog's window with 33366 and 33368.
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/HeaderControl.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uPanelEx.h"
#include "ui/dialogs/uChildForm.h"

class TDownloadManager;
class TLanguageManagerFrmViewer;

class TLanguageManagerFrm : public TChildFormEx {
 public:
  explicit TLanguageManagerFrm(TComponent* AOwner);
  ~TLanguageManagerFrm() override;
  void AfterConstruction() override;
  // The glyphs of the tool buttons, once the window exists.
  void AfterCreation() override;

  TLanguageManagerFrmViewer* Viewer() const { return FViewer; }
  void SetViewer(TLanguageManagerFrmViewer* aViewer) { FViewer = aViewer; }
  // The central service object the launcher was given (else the main
  // module's).
  void SetManager(TDownloadManager* aManager) { FManager = aManager; }
  // 1 after creation, 2 while a load or store request is outstanding, 0 once
  // its answer arrived; 0 when the lock is refused.
  int Status();
  void SetStatus(int aValue);
  // The name of the language selected in LanguagesLbx; empty when none.
  QString SelectedLanguage();
  bool Modified() const { return FModified; }
  bool Saving() const { return FSaving; }
  int TranslationIdx() const { return FTranslationIdx; }

  // --- The working list (each under TranslationListCS).
  bool GetTranslationText(int aLangIdx, int aSlotIdx, QString& aText);
  bool SetTranslationText(int aLangIdx, int aSlotIdx, const QString& aText);
  int CreateLanguage(int aSrcIdx, int aNewCode, int aNewSubCode, const QString& aNewName);
  bool DeleteLanguage(int aIdx);
  bool ExportLanguage(int aIdx, const QString& aFileName);
  bool ImportLanguage(const QString& aFileName);
  bool HasSelectedLanguage();
  bool GetLanguageNames(QStringList* aList);
  int LanguageCount();

  // --- The in-place editor.
  void ShowEditor(int aIndex);
  void HideEditor();
  void SaveEditor();

  void AddBtnClick(TObject* Sender);
  void RemoveBtnClick(TObject* Sender);
  void ExportBtnClick(TObject* Sender);
  void ImportBtnClick(TObject* Sender);
  void OkBtnClick(TObject* Sender);
  void CancelBtnClick(TObject* Sender);

  TPanelEx* LeftPnl = nullptr;
  TPanel* ButtonPnl = nullptr;
  TSpeedButton* AddBtn = nullptr;
  TSpeedButton* RemoveBtn = nullptr;
  TListBoxEx* LanguagesLbx = nullptr;
  TSpeedButton* ExportBtn = nullptr;
  TSpeedButton* ImportBtn = nullptr;
  TPanel* Panel1 = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TPanelEx* RightPnl = nullptr;
  THeaderControl* TranslationsHC = nullptr;
  TListBoxEx* TranslationsLbx = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;
  TEdit* TranslationsEdt = nullptr;

 protected:
  void WndProc(TMessage& aMessage) override;
  // Paints one row of TranslationsLbx: slot number and text.
  virtual void DrawTranslationRow(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);

 private:
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void AllLanguagesLoadedMsg(TMessage& aMessage);
  void AllLanguagesSavedMsg(TMessage& aMessage);
  void RequestAllLanguages();
  bool CopyTranslationList();
  bool SaveTranslationList();
  void CreateTranslationList();
  void DestroyTranslationList();
  void RefreshLanguagesList();
  void RefreshTranslationsList();
  void FocusTranslationsList();
  void UpdateCursor();
  void LoadButtonImages();
  void DrawTranslationItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction);
  void TranslationsLbxKeyPress(QChar& Key);
  void TranslationsLbxMouseUp(TMouseButton Button, int X, int Y);
  void TranslationsEdtKeyPress(QChar& Key);
  // The service object of the requests.
  TDownloadManager* Manager() const;
  // The folder part of a chosen file, with its trailing separator.
  static QString FolderOf(const QString& aFileName);

  // Guards FStatus; never held together with TranslationListCS.
  std::unique_ptr<TCriticalSectionWrapper> StatusCS;
  int FStatus = 1;
  TLanguageManagerFrmViewer* FViewer = nullptr;
  // Guards FTranslationList; taken before the settings thread's result lock.
  std::unique_ptr<TCriticalSectionWrapper> TranslationListCS;
  std::unique_ptr<TTranslationList> FTranslationList;
  int FTranslationIdx = -1;
  QString FInitDir;
  bool FSaving = false;
  bool FModified = false;
  bool FAllowSave = true;
  TDownloadManager* FManager = nullptr;
};

class TLanguageManagerFrmViewer {
 public:
  TLanguageManagerFrmViewer() = default;
  TLanguageManagerFrmViewer(const TLanguageManagerFrmViewer&) = delete;
  TLanguageManagerFrmViewer& operator=(const TLanguageManagerFrmViewer&) = delete;

  // False at once without a service object; otherwise the dialog, in front of
  // the service object's active form, and its result: true once a store was
  // answered (also a failed one), false after Cancel, OK without a change or a
  // hand-over refused at once.
  bool Execute(TDownloadManager* aDownloadManager);

  TLanguageManagerFrm* Dialog() const { return FDialog; }
  void SetDialog(TLanguageManagerFrm* aValue) { FDialog = aValue; }
  bool FormResult() const { return FFormResult; }
  void SetFormResult(bool aValue) { FFormResult = aValue; }

 private:
  TLanguageManagerFrm* FDialog = nullptr;
  bool FFormResult = false;
};
