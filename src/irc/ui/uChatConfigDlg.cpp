/*
 * Builds and runs the modal settings dialog of the chat, with a general, an appearance and a
 * database page. The viewer's Execute hands the dialog a working copy of the IRC settings,
 * FormShow loads that copy into the controls, and the controls' handlers write each edit back to
 * it. Only OK copies the result to the viewer, so any other way of closing drops the edits. The
 * tray icon option takes a separate path, being read from and saved to the download manager's
 * settings. The database check locks the pages and buttons until its result arrives as a window
 * message.
 */
#include "irc/ui/uChatConfigDlg.h"

#include <QFontDialog>
#include <exception>
#include <memory>

#include "foundation/uFontStyles.h"
#include "i18n/uTranslations.h"
#include "irc/uIRCLog.h"
#include "irc/ui/uChatUiHelpers.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "ui/tabs/uSidePageStrip.h"

namespace {

// Text numbers that ChatText turns into the dialog's captions, labels and check results.
constexpr int kSlotCaption = 1014;
constexpr int kSlotOk = 187;
constexpr int kSlotCancel = 186;
constexpr int kSlotGeneral = 780;
constexpr int kSlotAppearance = 781;
constexpr int kSlotDataBase = 782;
constexpr int kSlotAwayMessage = 783;
constexpr int kSlotKeepTray = 2019;
constexpr int kSlotBkgColor = 788;
constexpr int kSlotNickname = 161;
constexpr int kSlotComments = 693;
constexpr int kSlotOtherText = 784;
constexpr int kSlotFont = 785;
constexpr int kSlotColor = 786;
constexpr int kSlotSelect = 787;
constexpr int kSlotAddLine = 789;
constexpr int kSlotCheck = 790;
constexpr int kSlotCheckPassed = 24;
constexpr int kSlotCheckFailed = 25;

// Unpacks the style bits 1 bold, 2 italic, 4 underline and 16 strikeout, so a FontStyle of 5 gives
// bold underlined text. ChooseFont packs the same bits, and the two must stay in step.
QFont ToQFont(const TSimpleFontSettings& aSet) {
  QFont Font(aSet.FontName);
  // Qt accepts only point sizes above zero; for anything else the font keeps its default size.
  if (aSet.FontSize > 0) Font.setPointSize(aSet.FontSize);
  Font.setBold((aSet.FontStyle & 1) != 0);
  Font.setItalic((aSet.FontStyle & 2) != 0);
  Font.setUnderline((aSet.FontStyle & 4) != 0);
  Font.setStrikeOut((aSet.FontStyle & 16) != 0);
  return Font;
}

// Maps a cancelled font dialog to an empty optional, because getFont then still returns a font,
// the one it started with.
std::optional<QFont> AskQtFont(TWinControl* aOwner, const QFont& aFont) {
  bool Ok = false;
  const QFont Chosen = QFontDialog::getFont(&Ok, aFont, aOwner != nullptr ? aOwner->Widget() : nullptr);
  return Ok ? std::optional<QFont>(Chosen) : std::nullopt;
}

}  // namespace

TChatConfigDlg::TChatConfigDlg(TComponent* AOwner) : TChildForm(AOwner), FChooseFont(AskQtFont) {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetColor(clBtnFace);
  // Wide enough that the appearance page's colour lists end inside it.
  SetClientWidth(648);
  SetClientHeight(380);

  const TOkCancelBar Buttons = MakeOkCancelBar(*this, 34, TPadding{8, 4, 8, 5}, 75);
  ButtonPnl = Buttons.Panel;
  OKBtn = Buttons.OKBtn;
  CancelBtn = Buttons.CancelBtn;
  OKBtn->OnClick = [this](TObject*) { OKBtnClick(); };

  const TSidePageStrip Strip = MakeSidePageStrip(*this, 180, 124, 26);
  GenericTabHeader1 = Strip.Header;
  GenericTabBody1 = Strip.Body;
  // Takes Strip by reference, which is fine only because the lambda is used up within the
  // constructor.
  const auto AddTab = [&Strip](int aSlot) { return AddSidePage(Strip, ChatText(aSlot)); };
  GeneralTp = AddTab(kSlotGeneral);
  AppearanceTp = AddTab(kSlotAppearance);
  DataBaseTp = AddTab(kSlotDataBase);

  // General.
  AwayMessageLbl = AddLabel(GeneralTp, 16, 19, kSlotAwayMessage);
  AwayMessageEdt = TComponent::CreateOwned<TEdit>(*this);
  AwayMessageEdt->SetParent(GeneralTp);
  AwayMessageEdt->SetBounds(160, 16, 240, 22);
  AwayMessageEdt->OnExit = [this](TObject*) { AwayMessageEdtExit(); };
  AwayMessageEdt->OnKeyPress = [this](TObject*, QChar& Key) { AwayMessageEdtKeyPress(Key); };
  KeepTrayBarIconRunningChk = TComponent::CreateOwned<TCheckBox>(*this);
  KeepTrayBarIconRunningChk->SetParent(GeneralTp);
  KeepTrayBarIconRunningChk->SetBounds(16, 56, 400, 20);

  // Appearance.
  BkgColorLbl = AddLabel(AppearanceTp, 16, 19, kSlotBkgColor);
  BkgColorCb = TComponent::CreateOwned<TColorComboBox>(*this);
  BkgColorCb->SetParent(AppearanceTp);
  BkgColorCb->SetBounds(160, 16, 160, 22);
  BkgColorCb->OnSelect = [this](TObject*) {
    // FUpdating is set while FormShow loads the controls, so a handler that runs in that time
    // leaves the settings alone.
    if (!FUpdating) IRCConfig.BkgColor = BkgColorCb->Selected();
  };
  AddFontRow(AppearanceTp, 56, kSlotNickname, NickFontBtn, NickColorCb, &TIRCConfig::Nickname);
  AddFontRow(AppearanceTp, 126, kSlotComments, CommentsFontBtn, CommentsColorCb, &TIRCConfig::Comment);
  AddFontRow(AppearanceTp, 196, kSlotOtherText, TextFontBtn, TextColorCb, &TIRCConfig::OtherText);
  AddLineChk = TComponent::CreateOwned<TCheckBox>(*this);
  AddLineChk->SetParent(AppearanceTp);
  AddLineChk->SetBounds(16, 270, 300, 20);
  AddLineChk->OnClick = [this](TObject*) {
    if (!FUpdating) IRCConfig.AddLine = AddLineChk->Checked();
  };

  // Data base.
  CheckBtn = TComponent::CreateOwned<TButton>(*this);
  CheckBtn->SetParent(DataBaseTp);
  CheckBtn->SetBounds(16, 16, 160, 25);
  CheckBtn->OnClick = [this](TObject*) { CheckBtnClick(); };

  GenericTabHeader1->ShowPageIndex(0);
  OnShow = [this](TObject*) { FormShow(); };
  // Closing is never refused; the viewer is only told to forget this dialog first.
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    if (FViewer != nullptr) FViewer->SetConfigDlg(nullptr);
    CanClose = true;
  };
}

TLabel* TChatConfigDlg::AddLabel(TWinControl* aParent, int aLeft, int aTop, int aSlot) {
  auto* Label = TComponent::CreateOwned<TLabel>(*this);
  Label->SetParent(aParent);
  Label->SetLeft(aLeft);
  Label->SetTop(aTop);
  Label->SetCaption(ChatText(aSlot));
  return Label;
}

// Adds a bold title with a font button and a colour list below it, and stores both controls in the
// caller's pointers. With aTop 56 the title sits at 56, the button at 77 and the list at 78. aSet
// names a member of the settings rather than an object.
void TChatConfigDlg::AddFontRow(TWinControl* aParent, int aTop, int aSlot, TButton*& aButton, TColorComboBox*& aColor,
                                TSimpleFontSettings TIRCConfig::*aSet) {
  AddLabel(aParent, 16, aTop, aSlot)->Font().SetStyle(TFontStyles(fsBold));
  AddLabel(aParent, 32, aTop + 25, kSlotFont);
  aButton = TComponent::CreateOwned<TButton>(*this);
  aButton->SetParent(aParent);
  aButton->SetBounds(160, aTop + 21, 90, 25);
  aButton->SetCaption(ChatText(kSlotSelect));
  // The member is looked up in IRCConfig at click time, so the handler sees the settings that
  // Execute assigns after construction.
  aButton->OnClick = [this, aSet](TObject*) { ChooseFont(IRCConfig.*aSet); };
  AddLabel(aParent, 280, aTop + 25, kSlotColor);
  aColor = TComponent::CreateOwned<TColorComboBox>(*this);
  aColor->SetParent(aParent);
  aColor->SetBounds(350, aTop + 22, 160, 22);
  // The handler outlives this call, so it captures a plain copy of the pointer.
  TColorComboBox* Box = aColor;
  aColor->OnSelect = [this, aSet, Box](TObject*) {
    if (!FUpdating) (IRCConfig.*aSet).Color = Box->Selected();
  };
}

// Needs IRCConfig and the download manager to be set before the dialog is shown. Without a manager
// the tray box keeps its initial state.
void TChatConfigDlg::FormShow() {
  FUpdating = true;
  SetCaption(ChatText(kSlotCaption));
  OKBtn->SetCaption(ChatText(kSlotOk));
  CancelBtn->SetCaption(ChatText(kSlotCancel));
  KeepTrayBarIconRunningChk->SetCaption(ChatText(kSlotKeepTray));
  AddLineChk->SetCaption(ChatText(kSlotAddLine));
  CheckBtn->SetCaption(ChatText(kSlotCheck));
  NickColorCb->SetSelected(IRCConfig.Nickname.Color);
  CommentsColorCb->SetSelected(IRCConfig.Comment.Color);
  TextColorCb->SetSelected(IRCConfig.OtherText.Color);
  BkgColorCb->SetSelected(IRCConfig.BkgColor);
  AddLineChk->SetChecked(IRCConfig.AddLine);
  AwayMessageEdt->SetText(IRCConfig.AwayMessage);
  if (FDownloadManager != nullptr)
    KeepTrayBarIconRunningChk->SetChecked(ManagerSettings(FDownloadManager)->KeepTrayBarIconRunning());
  FUpdating = false;
}

// Typing alone does not change the settings; the text is taken over here, on leaving the edit, on
// Enter and on OK.
void TChatConfigDlg::AwayMessageEdtExit() { IRCConfig.AwayMessage = AwayMessageEdt->Text(); }

void TChatConfigDlg::AwayMessageEdtKeyPress(QChar& aKey) {
  // Enter confirms the text here as well, so that it is kept even when the
  // dialog closes before the edit loses the focus.
  if (aKey == QChar(kKeyEnter)) AwayMessageEdtExit();
  SwallowEnterAndEscape(this, aKey);
}

void TChatConfigDlg::ChooseFont(TSimpleFontSettings& aSet) {
  // With no chooser installed the button does nothing, and a cancelled choice likewise leaves the
  // set as it was.
  if (!FChooseFont) return;
  const std::optional<QFont> Chosen = FChooseFont(this, ToQFont(aSet));
  if (!Chosen) return;
  // The colour stays the set's: only the colour box changes it.
  aSet.FontName = Chosen->family();
  // Qt reports -1 for a font sized in pixels; ToQFont then skips the size.
  aSet.FontSize = Chosen->pointSize();
  aSet.FontStyle = (Chosen->bold() ? 1 : 0) | (Chosen->italic() ? 2 : 0) | (Chosen->underline() ? 4 : 0) |
                   (Chosen->strikeOut() ? 16 : 0);
}

// Passes the edited copy and the OK result to the viewer, which Execute reads after the dialog
// closes. The tray option is saved here and not on clicking its box, so cancelling leaves it
// unchanged.
void TChatConfigDlg::OKBtnClick() {
  // The edit may still have the focus when OK is clicked.
  AwayMessageEdtExit();
  if (FViewer != nullptr) {
    FViewer->IRCConfig = IRCConfig;
    FViewer->SetResultOk(true);
  }
  if (FDownloadManager != nullptr)
    ManagerSettings(FDownloadManager)->SetKeepTrayBarIconRunning(KeepTrayBarIconRunningChk->Checked());
}

// Locks or unlocks the page tabs, the page contents and the button bar together, and switches the
// cursor to match.
void TChatConfigDlg::SetChecking(bool aChecking) {
  GenericTabHeader1->SetEnabled(!aChecking);
  GenericTabBody1->SetEnabled(!aChecking);
  ButtonPnl->SetEnabled(!aChecking);
  SetScreenCursor(aChecking ? crAppStart : crDefault);
}

// The controls are locked before the check starts and stay so until WndProc receives
// DB_CHECK_DONE_MSG, which is why the call is given this window's handle.
void TChatConfigDlg::CheckBtnClick() {
  if (FDownloadManager == nullptr) return;
  SetChecking(true);
  BookmarkDatabaseCalls(FDownloadManager)->IRCBookmark_FullCheck(Handle());
}

void TChatConfigDlg::WndProc(TMessage& aMessage) {
  // A nonzero WParam means the check passed. The message ends here, and everything else goes on to
  // the base class.
  if (aMessage.Msg == DB_CHECK_DONE_MSG) {
    if (aMessage.WParam != 0)
      ShowInfoMsg(ChatText(kSlotCaption), ChatText(kSlotCheckPassed));
    else
      ShowErrorMsg(ChatText(kSlotCaption), ChatText(kSlotCheckFailed));
    SetChecking(false);
    return;
  }
  TChildForm::WndProc(aMessage);
}

// The caller fills IRCConfig beforehand. On true it holds the edited settings, on false it is as
// it was.
bool TChatConfigDlgViewer::Execute(TCustomForm* aOwner, TDownloadManager* aManager) {
  // Cleared on each run, so an earlier OK cannot carry over to a dialog that is cancelled.
  FResultOk = false;
  TComponent* Owner = aOwner != nullptr ? static_cast<TComponent*>(aOwner)
                                        : (Application() ? Application()->MainForm() : nullptr);
  auto Dialog = std::make_unique<TChatConfigDlg>(Owner);
  Dialog->AfterConstruction();
  FConfigDlg = Dialog.get();
  // Viewer, manager and settings must all be in place before ShowModal, since FormShow and the
  // handlers use them.
  Dialog->SetViewer(this);
  Dialog->SetDownloadManager(aManager);
  Dialog->IRCConfig = IRCConfig;
  Dialog->SetPopupParent(aOwner);
  Dialog->ShowModal();
  // The dialog is destroyed on return, so no pointer to it may remain.
  FConfigDlg = nullptr;
  return FResultOk;
}
