#pragma once
// The chat settings dialog: the away message and the tray-icon choice
// (General), the three font-and-colour sets, the background colour and the
// separation lines (Appearance), and an integrity check of the IRC bookmarks
// database (Data base). Every change goes at once into the dialog's record;
// its viewer hands the record back only after OK. The tray-icon choice is the
// program's, stored by the dialog itself on OK. (The Windows default-programs
// buttons have no counterpart here.)
#include <QFont>
#include <functional>
#include <optional>

#include "foundation/uConfigRecords.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TChatConfigDlgViewer;
class TColorComboBox;
class TDownloadManager;
class TGenericTabBody;
class TGenericTabHeader;
class TGenericTabPage;

// Asks the user for a font starting from aFont; nothing when cancelled.
using TChatFontChooser = std::function<std::optional<QFont>(TWinControl* aOwner, const QFont& aFont)>;

class TChatConfigDlg final : public TChildForm {
 public:
  explicit TChatConfigDlg(TComponent* AOwner);

  void SetViewer(TChatConfigDlgViewer* aViewer) { FViewer = aViewer; }
  void SetDownloadManager(TDownloadManager* aValue) { FDownloadManager = aValue; }
  // The font dialog (QFontDialog unless a test sets another).
  void SetFontChooser(TChatFontChooser aChooser) { FChooseFont = std::move(aChooser); }

  TIRCConfig IRCConfig;

  TGenericTabHeader* GenericTabHeader1 = nullptr;
  TGenericTabBody* GenericTabBody1 = nullptr;
  TGenericTabPage* GeneralTp = nullptr;
  TGenericTabPage* AppearanceTp = nullptr;
  TGenericTabPage* DataBaseTp = nullptr;
  TPanel* ButtonPnl = nullptr;
  TButton* OKBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TLabel* AwayMessageLbl = nullptr;
  TEdit* AwayMessageEdt = nullptr;
  TCheckBox* KeepTrayBarIconRunningChk = nullptr;
  TLabel* BkgColorLbl = nullptr;
  TColorComboBox* BkgColorCb = nullptr;
  TButton* NickFontBtn = nullptr;
  TColorComboBox* NickColorCb = nullptr;
  TButton* CommentsFontBtn = nullptr;
  TColorComboBox* CommentsColorCb = nullptr;
  TButton* TextFontBtn = nullptr;
  TColorComboBox* TextColorCb = nullptr;
  TCheckBox* AddLineChk = nullptr;
  TButton* CheckBtn = nullptr;

  void FormShow();
  void OKBtnClick();
  // The away edit lost the focus.
  void AwayMessageEdtExit();
  // Enter confirms the away message too.
  void AwayMessageEdtKeyPress(QChar& aKey);
  void ChooseFont(TSimpleFontSettings& aSet);
  void CheckBtnClick();

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  TLabel* AddLabel(TWinControl* aParent, int aLeft, int aTop, int aSlot);
  void AddFontRow(TWinControl* aParent, int aTop, int aSlot, TButton*& aButton, TColorComboBox*& aColor,
                  TSimpleFontSettings TIRCConfig::*aSet);
  void SetChecking(bool aChecking);

  TChatConfigDlgViewer* FViewer = nullptr;
  TDownloadManager* FDownloadManager = nullptr;
  TChatFontChooser FChooseFont;
  bool FUpdating = false;
};

class TChatConfigDlgViewer {
 public:
  TChatConfigDlgViewer() = default;
  TChatConfigDlgViewer(const TChatConfigDlgViewer&) = delete;
  TChatConfigDlgViewer& operator=(const TChatConfigDlgViewer&) = delete;

  // Shows the dialog modally, owned by aOwner (the main form when none); true
  // after OK, with IRCConfig set.
  bool Execute(TCustomForm* aOwner, TDownloadManager* aManager);

  TChatConfigDlg* ConfigDlg() const { return FConfigDlg; }
  void SetConfigDlg(TChatConfigDlg* aValue) { FConfigDlg = aValue; }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) { FResultOk = aValue; }

  TIRCConfig IRCConfig;

 private:
  TChatConfigDlg* FConfigDlg = nullptr;
  bool FResultOk = false;
};
