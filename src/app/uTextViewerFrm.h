#pragma once
// The text viewer: a long text (a connection error's details, say) shown
// read-only, a line of the memo for each line of the text, with an OK button.
// Opened through TTextViewerLauncher; the main module offers it to the rest of
// the program.
#include <QString>

#include "platform/vcl/Memo.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TPanelEx;
class TTextViewerLauncher;

class TTextViewerFrm : public TChildFormEx {
 public:
  explicit TTextViewerFrm(TComponent* AOwner);

  TTextViewerLauncher* Launcher() const { return FLauncher; }
  void SetLauncher(TTextViewerLauncher* aLauncher) { FLauncher = aLauncher; }
  const QString& TextString() const { return FTextString; }
  void SetTextString(const QString& aValue) { FTextString = aValue; }
  const QString& FormCaption() const { return FFormCaption; }
  void SetFormCaption(const QString& aValue) { FFormCaption = aValue; }
  void UpdateTranslation() override;

  TPanelEx* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TPanel* TextPnl = nullptr;
  TMemo* TextMem = nullptr;

  void OkBtnClick(TObject* aSender);

 private:
  void FormShow(TObject* aSender);
  void FormClose(TObject* aSender, TCloseAction& aAction);

  TTextViewerLauncher* FLauncher = nullptr;
  QString FTextString;
  QString FFormCaption;
};

class TTextViewerLauncher {
 public:
  TTextViewerLauncher() = default;
  TTextViewerLauncher(const TTextViewerLauncher&) = delete;
  TTextViewerLauncher& operator=(const TTextViewerLauncher&) = delete;
  ~TTextViewerLauncher();

  // Shows aText under aCaption modally in front of aParentForm; true once the
  // viewer closed, false when it could not be shown.
  bool Execute(const QString& aText, const QString& aCaption, TCustomForm* aParentForm);

  TTextViewerFrm* Dialog() const { return FDialog; }
  void SetDialog(TTextViewerFrm* aDialog) { FDialog = aDialog; }

 private:
  TTextViewerFrm* FDialog = nullptr;
};
