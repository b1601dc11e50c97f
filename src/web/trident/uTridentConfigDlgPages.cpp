// The controls of the seven pages, built in code; their texts come with the
// translation.
#include "platform/vcl/Forms.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/common/uWebDialogLook.h"
#include "web/trident/uTridentConfigDlg.h"

namespace {

constexpr int kLeft = 16;
constexpr int kFieldLeft = 230;
constexpr int kFieldWidth = 220;
constexpr int kRow = 28;
constexpr int kPageWidth = 474;
// The page width less a margin on both sides: 474 - 32 = 442.
constexpr int kInnerWidth = kPageWidth - 2 * kLeft;
// Group boxes start 8 to the left of other controls, at 8, and are 474 - 16 - 20 = 438 wide, so
// they end at 446.
constexpr int kGroupWidth = kPageWidth - 2 * (kLeft - 8) - 20;

template <typename T>
T* Make(TCustomForm& aForm, TWinControl* aParent) {
  // The form owns the control and frees it, so the dialog's member pointers must not be deleted.
  // The parent set next decides only where the control appears.
  auto* Control = TComponent::CreateOwned<T>(aForm);
  Control->SetParent(aParent);
  return Control;
}

template <typename T>
T* MakeAt(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth, int aHeight) {
  T* Control = Make<T>(aForm, aParent);
  // The position is relative to the parent, which Make has already set.
  Control->SetBounds(aLeft, aTop, aWidth, aHeight);
  return Control;
}

TLabel* MakeLabel(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop) {
  auto* Label = Make<TLabel>(aForm, aParent);
  Label->SetLeft(aLeft);
  // Three pixels below the row's top, so that the text lines up with that of the field beside it.
  // Callers pass the same top for both.
  Label->SetTop(aTop + 3);
  return Label;
}

TComboBox* MakeList(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth) {
  auto* Combo = MakeAt<TComboBox>(aForm, aParent, aLeft, aTop, aWidth, 22);
  // The user can pick an entry but not type one.
  Combo->SetStyle(csDropDownList);
  return Combo;
}

TSpeedButton* MakeTool(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop) {
  // Created without a caption; the pictures come later from LoadButtonImages.
  TSpeedButton* Button = MakeWebToolButton(aForm, *aParent, QString());
  // Placed where the page puts it, not docked as in a tool bar.
  Button->SetAlign(alNone);
  Button->SetBounds(aLeft, aTop, 23, 22);
  return Button;
}

// The white panel that fills a page.
TPanel* PageBody(TCustomForm& aForm, TGenericTabPage* aPage) {
  auto* Body = Make<TPanel>(aForm, aPage);
  Body->SetAlign(alClient);
  Body->SetShowCaption(false);
  Body->SetColor(clWhite);
  // Switched off so that the page's own colour does not replace the white.
  Body->SetParentColor(false);
  return Body;
}

TRadioButton* MakeRadio(TCustomForm& aForm, TWinControl* aParent, int aLeft, int aTop, int aWidth) {
  return MakeAt<TRadioButton>(aForm, aParent, aLeft, aTop, aWidth, 20);
}

}  // namespace

void TTridentConfigDlg::CreateGeneralPage() {
  TPanel* P = PageBody(*this, GeneralTp);
  int Top = 12;
  // Fills the two members through references and moves Top down by one row. Starting at 12, the
  // four rows of this page lie at 12, 40, 68 and 96, and the check boxes follow at 124 and 148.
  const auto Row = [&](TLabel*& aLabel, TComboBox*& aCombo) {
    aLabel = MakeLabel(*this, P, kLeft, Top);
    aCombo = MakeList(*this, P, kFieldLeft, Top, kFieldWidth);
    Top += kRow;
  };
  HomePageLbl = MakeLabel(*this, P, kLeft, Top);
  HomePageEdt = MakeAt<TEdit>(*this, P, kFieldLeft, Top, kFieldWidth, 22);
  Top += kRow;
  Row(SearchEngineLbl, SearchEngineCmb);
  // Product names are written here as they are, since they do not change with the language.
  for (const char* Name : {"Quillmere web search", "Google", "Bing", "Yandex", "Baidu", "Yahoo", "DuckDuckGo",
                           "StartPage", "Qwant"})
    SearchEngineCmb->AddItem(QString::fromLatin1(Name));
  Row(RenderingEngLbl, RenderingEngCb);
  // The position of an entry counts: TridentEngineItem and TridentEngineSetting convert between
  // list items and the stored engine, so a change of order here has to be matched there.
  for (const char* Name : {"Quillmere", "Trident (IE)", "Blink (Chromium Embedded Framework)",
                           "Blink (WebView2 Runtime)"})
    RenderingEngCb->AddItem(QString::fromLatin1(Name));
  // Gets no entries here, unlike the two lists above.
  Row(PopupBlockerLbl, PopupBlockerCb);
  EnableSearchSuggestionServiceChk = MakeAt<TCheckBox>(*this, P, kLeft, Top, kInnerWidth, 20);
  KeepTrayBarIconRunningChk = MakeAt<TCheckBox>(*this, P, kLeft, Top + 24, kInnerWidth, 20);
  Top += 56;
  DefaultProgramsBtn = MakeAt<TButton>(*this, P, kLeft, Top, 300, 25);
  SPADBtn = MakeAt<TButton>(*this, P, kLeft, Top + 32, 300, 25);
  // Both open windows of another desktop system.
  DefaultProgramsBtn->SetVisible(false);
  SPADBtn->SetVisible(false);
}

void TTridentConfigDlg::CreateNetworkPage() {
  TPanel* P = PageBody(*this, NetworkTp);
  // Top moves by each group's height plus 8, so the groups start at 8, 64 and 154. A taller group
  // needs the step after it raised as well.
  int Top = 8;
  HTTPGbx = MakeAt<TGroupBox>(*this, P, kLeft - 8, Top, kGroupWidth, 48);
  SendDoNotTrackChk = MakeAt<TCheckBox>(*this, HTTPGbx, 10, 20, 400, 20);
  Top += 56;
  UseragentGbx = MakeAt<TGroupBox>(*this, P, kLeft - 8, Top, kGroupWidth, 82);
  UserAgentCmb = MakeList(*this, UseragentGbx, 10, 20, 200);
  UserAgentEdt = MakeAt<TEdit>(*this, UseragentGbx, 10, 50, 412, 22);
  Top += 90;
  ProxyGbx = MakeAt<TGroupBox>(*this, P, kLeft - 8, Top, kGroupWidth, 168);
  UseProxySettingsChk = MakeAt<TCheckBox>(*this, ProxyGbx, 10, 20, 400, 20);
  ProxyServerLbl = MakeLabel(*this, ProxyGbx, 10, 48);
  ProxyServerEdt = MakeAt<TEdit>(*this, ProxyGbx, 90, 48, 220, 22);
  ProxyPortLbl = MakeLabel(*this, ProxyGbx, 320, 48);
  ProxyPortSpn = MakeAt<TSpinEdit>(*this, ProxyGbx, 360, 48, 62, 22);
  // The limits are those of a TCP port number, and five characters are enough for the largest,
  // 65535.
  ProxyPortSpn->SetMinValue(0);
  ProxyPortSpn->SetMaxValue(65535);
  ProxyPortSpn->SetMaxLength(5);
  ProxyUsernameLbl = MakeLabel(*this, ProxyGbx, 10, 78);
  ProxyUsernameEdt = MakeAt<TEdit>(*this, ProxyGbx, 90, 78, 220, 22);
  ProxyPasswordLbl = MakeLabel(*this, ProxyGbx, 10, 106);
  ProxyPasswordEdt = MakeAt<TEdit>(*this, ProxyGbx, 90, 106, 220, 22);
  ProxyPasswordEdt->SetPasswordChar(QChar(u'*'));
  // One web engine serves every tab kind: the Chromium tabs' proxy is this tab's too,
  // so its own is kept but cannot be changed here.
  ProxyEngineLbl = MakeLabel(*this, ProxyGbx, 10, 134);
  // Left to size itself, the label would follow its text and not the box given below. With the
  // size fixed and wrapping on, a longer translation can run over more than one line. SetBounds
  // also undoes the three-pixel shift from MakeLabel.
  ProxyEngineLbl->SetAutoSize(false);
  ProxyEngineLbl->SetWordWrap(true);
  ProxyEngineLbl->SetBounds(10, 134, 412, 30);
  // The element type is spelled out because the list mixes labels, edits and a check box, from
  // which none could be deduced. ProxyEngineLbl is left out and stays enabled, so that its text
  // remains readable.
  for (TWinControl* Control :
       std::initializer_list<TWinControl*>{UseProxySettingsChk, ProxyServerLbl, ProxyServerEdt, ProxyPortLbl, ProxyPortSpn,
                                           ProxyUsernameLbl, ProxyUsernameEdt, ProxyPasswordLbl, ProxyPasswordEdt})
    Control->SetEnabled(false);
}

void TTridentConfigDlg::CreateDataBasePage() {
  TPanel* P = PageBody(*this, DataBaseTp);
  BookmarksCheckBtn = MakeAt<TButton>(*this, P, kLeft, 16, 220, 25);
  PhishtankCheckBtn = MakeAt<TButton>(*this, P, kLeft, 48, 220, 25);
}

void TTridentConfigDlg::CreateSecurityPage() {
  TPanel* P = PageBody(*this, SecurityTp);
  int Top = 12;
  MaxHistoryLongevityLbl = MakeLabel(*this, P, kLeft, Top);
  // Narrower than the other fields to make room for the button: the list runs from 230 to 422 and
  // the button from 427 to 450, where full-width fields end too.
  MaxHistoryLongevityCb = MakeList(*this, P, kFieldLeft, Top, kFieldWidth - 28);
  ClearBrowsingHistoryBtn = MakeTool(*this, P, kFieldLeft + kFieldWidth - 23, Top);
  Top += kRow + 4;
  PhishingGbx = MakeAt<TGroupBox>(*this, P, kLeft - 8, Top, kGroupWidth, 48);
  PhishTankChk = MakeAt<TCheckBox>(*this, PhishingGbx, 10, 20, 300, 20);
}

void TTridentConfigDlg::CreateTabsPage() {
  TPanel* P = PageBody(*this, TabsTp);
  OnStartupGrp = MakeAt<TGroupBox>(*this, P, kLeft - 8, 8, kGroupWidth, 250);
  // The three start-up buttons share this group box and so exclude each other without a handler.
  // The new-tab buttons sit in a box of their own, which keeps the two choices independent.
  NewTabRbtn = MakeRadio(*this, OnStartupGrp, 10, 20, 400);
  NewTabRbtn->SetChecked(true);
  LeftOffRbtn = MakeRadio(*this, OnStartupGrp, 10, 42, 400);
  SetOfPagesRbtn = MakeRadio(*this, OnStartupGrp, 10, 64, 400);
  // The tool buttons are 23 wide and placed 26 apart, which leaves gaps of 3.
  AddStartupBtn = MakeTool(*this, OnStartupGrp, 10, 90);
  RemoveStartupBtn = MakeTool(*this, OnStartupGrp, 36, 90);
  EditStartupBtn = MakeTool(*this, OnStartupGrp, 62, 90);
  StartupPagesLb = MakeAt<TListBox>(*this, OnStartupGrp, 10, 116, 412, 122);
  // Lets RemoveStartupBtnClick take out several pages at once.
  StartupPagesLb->SetMultiSelect(true);
  NewTabGrp = MakeAt<TGroupBox>(*this, P, kLeft - 8, 266, kGroupWidth, 86);
  // The array index is the number of the new-tab choice, so the buttons must stay in this order.
  // They are placed at 20, 42 and 64.
  for (int I = 0; I < 3; ++I) NewTabItemRbtns[I] = MakeRadio(*this, NewTabGrp, 10, 20 + 22 * I, 400);
  NewTabItemRbtns[0]->SetChecked(true);
  CloseAppWithoutQuestionsChk = MakeAt<TCheckBox>(*this, P, kLeft, 362, kInnerWidth, 20);
}

void TTridentConfigDlg::CreateSpeedDialPage() {
  TPanel* P = PageBody(*this, SpeedDialTp);
  BackgroundGbx = MakeAt<TGroupBox>(*this, P, kLeft - 8, 8, kGroupWidth, 170);
  DefaultBkgRbtn = MakeRadio(*this, BackgroundGbx, 10, 20, 200);
  DefaultBkgRbtn->SetChecked(true);
  // This button and the picture's sit on panels of their own beside their inputs, outside the
  // group's automatic exclusion. A further background choice would need a click handler like the
  // existing ones.
  ColorBkgPnl = MakeAt<TPanel>(*this, BackgroundGbx, 10, 44, 412, 26);
  ColorBkgPnl->SetShowCaption(false);
  ColorBkgRbt = MakeRadio(*this, ColorBkgPnl, 0, 3, 120);
  ColorBkgCbx = MakeAt<TColorComboBox>(*this, ColorBkgPnl, 130, 2, 180, 22);
  ImageBkgPnl = MakeAt<TPanel>(*this, BackgroundGbx, 10, 74, 412, 86);
  ImageBkgPnl->SetShowCaption(false);
  ImageBkgRbtn = MakeRadio(*this, ImageBkgPnl, 0, 3, 120);
  ImageBkgEdt = MakeAt<TEdit>(*this, ImageBkgPnl, 130, 2, 250, 22);
  // A path cannot be typed; while the dialog is open it comes from the file picker, which checks
  // that the file exists.
  ImageBkgEdt->SetReadOnly(true);
  ImageBkgBtn = MakeTool(*this, ImageBkgPnl, 386, 2);
  StretchBkgImgChk = MakeAt<TCheckBox>(*this, ImageBkgPnl, 130, 30, 250, 18);
  ProportionalBkgImgChk = MakeAt<TCheckBox>(*this, ImageBkgPnl, 130, 48, 250, 18);
  CenterBkgImgChk = MakeAt<TCheckBox>(*this, ImageBkgPnl, 130, 66, 250, 18);
  EntryGbx = MakeAt<TGroupBox>(*this, P, kLeft - 8, 186, kGroupWidth, 196);
  int Top = 20;
  // Works for any control type: it is deduced from the member pointer passed in, so the same
  // lambda makes colour lists, plain lists and the spin edit.
  const auto Row = [&](TLabel*& aLabel, auto*& aControl) {
    aLabel = MakeLabel(*this, EntryGbx, 10, Top);
    using TControl = std::remove_reference_t<decltype(*aControl)>;
    // The fields start at 222 and are 200 wide. Six rows from 20 in steps of 28 put the last at
    // 160, ending at 182 inside the group's 196.
    aControl = MakeAt<TControl>(*this, EntryGbx, kFieldLeft - 8, Top, kFieldWidth - 20, 22);
    Top += kRow;
  };
  Row(EntriesColorLbl, EntriesColorCbx);
  Row(EntriesColumnsLbl, EntriesColumnsCbx);
  Row(EntriesRowsLbl, EntriesRowsCbx);
  // The number N sits at index N - 1, so four columns are item 3. Code that reads or sets these
  // lists by index has to allow for that.
  for (int N = 1; N <= 10; ++N) {
    EntriesColumnsCbx->AddItem(QString::number(N));
    EntriesRowsCbx->AddItem(QString::number(N));
  }
  Row(TransparencyLbl, TransparencyEdt);
  // The range is that of one byte, from 0 to 255.
  TransparencyEdt->SetMinValue(0);
  TransparencyEdt->SetMaxValue(255);
  TransparencyEdt->SetValue(120);
  Row(SizeLbl, SizeCbx);
  Row(ImgQualityLbl, ImgQualityCbx);
  // Row creates controls through MakeAt, which sets no style as MakeList does, so these four are
  // closed to typing here. The colour list is of another type and is left out.
  for (TComboBox* Combo : {EntriesColumnsCbx, EntriesRowsCbx, SizeCbx, ImgQualityCbx}) Combo->SetStyle(csDropDownList);
}

void TTridentConfigDlg::CreateLinksPage() {
  TPanel* P = PageBody(*this, LinksTp);
  AddProtocolBtn = MakeTool(*this, P, kLeft, 10);
  RemoveProtocolBtn = MakeTool(*this, P, kLeft + 26, 10);
  EditProtocolBtn = MakeTool(*this, P, kLeft + 52, 10);
  // Ends at 38 + 430 = 468, within the client height of 520 given to the base class.
  ProtocolsLb = MakeAt<TListBoxEx>(*this, P, kLeft, 38, kInnerWidth, 430);
  // In this style the list holds no strings. RefreshProtocolsLb gives it the row count, and the
  // events set in WireHandlers supply the text, the search and the drawing.
  ProtocolsLb->SetStyle(lbVirtualOwnerDraw);
  ProtocolsLb->SetItemHeight(19);
  ProtocolsLb->SetCustomDrawItem(true);
}
