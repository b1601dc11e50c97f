#pragma once
// The add-dictionary dialog: the user picks one of 61 languages and the
// dictionary of that language is downloaded into the spell checker's folder.
// While the download runs the dialog cannot be closed; the download's end (a
// success or not) closes it. The launcher reports whether a download was
// started, and the caller then asks the spell-checker thread to look for
// dictionaries again.
//
// Main thread only.
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

#include "resources/elements/uResourceOwners.h"
#include "ui/dialogs/uChildForm.h"

class TAddDictionaryFrmViewer;
class TButton;
class TListBoxEx;
class TPanel;

// The 61 languages offered, in the order shown; each is a description of the
// language table.
const QStringList& AddDictionaryLanguages();

class TAddDictionaryFrm : public TChildFormEx, public IResourceWindowOwner {
 public:
  explicit TAddDictionaryFrm(TComponent* AOwner);

  win::HWND Handle() override { return TWinControl::Handle(); }
  // 0 idle, 2 downloading.
  int Status() const;
  TAddDictionaryFrmViewer* Viewer() const { return FViewer; }
  void SetViewer(TAddDictionaryFrmViewer* aValue) { FViewer = aValue; }
  QString SelectedDescription() const;

  void FormShow();
  void UpdateButtons();
  void OkBtnClick();
  void CancelBtnClick();
  // May the form close now?
  bool CanCloseNow() const;

  TListBoxEx* LanguagesLb = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;

  // A download that has not finished after this long no longer keeps the
  // dialog open: a stopped download says nothing more.
  static void SetStalledDownloadMs(qint64 aValue);

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void SetStatus(int aValue);
  void UpdateCursor();

  // Guards FStatus, which the cursor logic reads.
  mutable std::mutex StatusCS;
  int FStatus = 0;
  TAddDictionaryFrmViewer* FViewer = nullptr;
  bool FClosing = false;
  bool FButtonClicked = false;
  bool FSaving = false;
  QElapsedTimer FDownloadAge;
};

class TAddDictionaryFrmViewer {
 public:
  TAddDictionaryFrmViewer() = default;
  ~TAddDictionaryFrmViewer();
  TAddDictionaryFrmViewer(const TAddDictionaryFrmViewer&) = delete;
  TAddDictionaryFrmViewer& operator=(const TAddDictionaryFrmViewer&) = delete;

  // False at once in portable mode on a read-only data folder; otherwise true
  // when a download was started.
  bool Execute(TCustomForm* aParentForm);
  TAddDictionaryFrm* Dialog() const { return FDialog.get(); }
  bool FormResult() const { return FFormResult; }
  void SetFormResult(bool aValue) { FFormResult = aValue; }

 private:
  std::unique_ptr<TAddDictionaryFrm> FDialog;
  bool FFormResult = false;
};
