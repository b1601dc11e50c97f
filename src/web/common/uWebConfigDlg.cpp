/*
 * Builds the frame of a settings dialog and carries its values from loading to storing. The
 * constructor makes the button bar and the page strip, AfterConstruction opens the requested page
 * and AfterCreation applies theme and glyphs, so they have to run in that order. Showing the form
 * calls the derived LoadValues, OK calls SaveValues and reports to the viewer, and closing makes
 * the viewer drop its pointer. Database actions work with FBusy and get their answers through
 * WndProc.
 */
#include "web/common/uWebConfigDlg.h"

#include "platform/vcl/EditControls.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/dialogs/uOptionsDlgWait.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "web/common/uSettingsDatabaseActions.h"
#include "web/common/uWebDialogLook.h"

namespace {

constexpr int kTabHeight = 26;

}  // namespace

TWebConfigDlg::TWebConfigDlg(TComponent* AOwner, bool aDefaultPage, int aTabIdx, const TWebConfigDlgFrame& aFrame)
    : TChildFormEx(AOwner), FDefaultPage(aDefaultPage), FShowTabIdx(aTabIdx) {
  SetBorderStyle(aFrame.BorderStyle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetClientWidth(aFrame.ClientWidth);
  SetClientHeight(aFrame.ClientHeight);
  const TOkCancelBar Buttons = MakeOkCancelBar(*this, aFrame.BarHeight, aFrame.BarPadding, 75);
  ButtonPnl = Buttons.Panel;
  OKBtn = Buttons.OKBtn;
  CancelBtn = Buttons.CancelBtn;
  FStrip = MakeSidePageStrip(*this, kWebConfigTabWidth, aFrame.StripWidth, kTabHeight);
  GenericTabHeader1 = FStrip.Header;
  GenericTabBody1 = FStrip.Body;

  OKBtn->OnClick = [this](TObject* Sender) { OKBtnClick(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  // Closing is never refused. The viewer drops its pointer here, so it does not go on handing out
  // a dialog that is closing.
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    if (FViewer != nullptr) FViewer->ForgetConfigDlg();
    CanClose = true;
  };
}

TWebConfigDlg::~TWebConfigDlg() {
  // A database action still running leaves the busy cursor behind otherwise.
  if (FBusy) SetOptionsDlgWaiting({}, false);
}

TGenericTabPage* TWebConfigDlg::AddPage() { return AddSidePage(FStrip); }

void TWebConfigDlg::AddPages(std::initializer_list<TGenericTabPage**> aPages) {
  for (TGenericTabPage** Page : aPages) *Page = AddPage();
}

// A derived constructor runs after this class's own, so pages it adds do not exist while the frame
// is being built; that is why the page is opened here. With FDefaultPage set the index is ignored;
// otherwise -1 opens the second page and 2 goes to ShowTabIdx(2).
void TWebConfigDlg::AfterConstruction() {
  TChildFormEx::AfterConstruction();
  if (FDefaultPage)
    GenericTabHeader1->ShowFirst();
  else if (FShowTabIdx < 0)
    GenericTabHeader1->ShowSecond();
  else
    GenericTabHeader1->ShowTabIdx(FShowTabIdx);
}

void TWebConfigDlg::AfterCreation() {
  TChildFormEx::AfterCreation();
  // Without the program the plain look stays; the tool buttons show their pictures either way.
  const bool Styled = WebDialogStyled(DownloadManager());
  GenericTabHeader1->SetCanUseThemes(Styled);
  SetUseThemes(Styled);
  LoadButtonImages();
}

void TWebConfigDlg::LoadGlyphs(std::initializer_list<TGlyphRow> aRows) {
  for (const auto& [Icon, Buttons] : aRows)
    for (TSpeedButton* Button : Buttons) LoadWebGlyph(*Button, Icon, DownloadManager());
}

int TWebConfigDlg::SelectedPageIndex() const { return GenericTabHeader1->LastSelectIdx(); }

void TWebConfigDlg::FormShow(TObject*) {
  // The message boxes and the database answers need the dialog's window.
  (void)Handle();
  GenericTabHeader1->TrimAndDraw();
  LoadValues();
}

void TWebConfigDlg::OKBtnClick(TObject*) {
  // Saving comes first: if SaveValues throws, the viewer is not told of an OK.
  SaveValues();
  if (FViewer != nullptr) FViewer->SetResultOk(true);
}

void TWebConfigDlg::HomePageEdtKeyPress(TObject*, QChar& aKey) {
  // Return (13) and Escape (27) become the null character, which a VCL edit takes as no key at
  // all.
  if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar(0);
}

void TWebConfigDlg::FilterEnterEscape(std::initializer_list<TCustomEdit*> aEdits) {
  for (TCustomEdit* Edit : aEdits)
    Edit->OnKeyPress = [this](TObject* Sender, QChar& Key) { HomePageEdtKeyPress(Sender, Key); };
}

TSettingsDatabaseActions TWebConfigDlg::DatabaseActions() {
  return {GenericTabHeader1, GenericTabBody1, ButtonPnl, FBusy};
}

void TWebConfigDlg::BookmarksCheckBtnClick(TObject*) { DatabaseActions().CheckBookmarks(SettingsCalls(), Handle()); }
void TWebConfigDlg::PhishtankCheckBtnClick(TObject*) { DatabaseActions().CheckPhishTank(SettingsCalls(), Handle()); }
void TWebConfigDlg::ClearBrowsingHistoryBtnClick(TObject*) {
  DatabaseActions().ClearHistory(SettingsCalls(), Handle());
}

void TWebConfigDlg::WndProc(TMessage& aMessage) {
  // Answers of the database actions arrive as window messages; one that Answer accepts stops here,
  // the others go on to the base form.
  if (DatabaseActions().Answer(aMessage, Handle(), Caption())) return;
  TChildFormEx::WndProc(aMessage);
}
