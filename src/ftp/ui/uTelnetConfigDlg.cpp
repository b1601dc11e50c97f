/*
 * Lets the user edit the terminal's font, colours and cache size in a modal dialog with a live
 * example. TTelnetConfigDlgViewer::Execute copies its own fields into the dialog and shows it;
 * FormShow then fills captions and lists, and ShowSettings puts the values on the controls. The
 * select and change handlers write the dialog's fields, and those for font and colours redraw the
 * example. OKBtnClick copies the fields back to the viewer and marks the result as accepted, so
 * any other way of closing leaves the viewer's values alone.
 */
#include "ftp/ui/uTelnetConfigDlg.h"

#include <exception>
#include <memory>

#include "foundation/uFontStyles.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/win/DialogService.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uUiLog.h"
#include "ui/dialogs/uDialogControls.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "ui/tabs/uSidePageStrip.h"

namespace {

// The kSlot numbers are looked up in the translations through T. The literal captions given in the
// constructor are replaced by these texts in FormShow.
constexpr int kSlotCaption = 1030;
constexpr int kSlotKeepTray = 2019;
constexpr int kSlotGeneral = 780;
constexpr int kSlotAppearance = 781;
constexpr int kSlotCacheSize = 969;
constexpr int kSlotForeground = 970;
constexpr int kSlotBackground = 971;
constexpr int kSlotFontName = 1611;
constexpr int kSlotFontSize = 1612;
constexpr int kSlotFontStyle = 1613;
constexpr int kSlotFontExampleLbl = 972;
constexpr int kSlotFontExample = 121;
constexpr int kSlotNormal = 1614;
constexpr int kSlotBold = 1236;
constexpr int kSlotItalic = 1237;
constexpr int kSlotUnderline = 1239;
constexpr int kSlotStrikethrough = 1238;
constexpr int kSlotOk = 187;
constexpr int kSlotCancel = 186;
constexpr int kTabWidth = 124;
constexpr int kTabHeight = 26;
// Both limits are inclusive. ShowSettings clamps the displayed size to them, while
// FontSizeEdtChange ignores input outside them.
constexpr int kMinFontSize = 7;
constexpr int kMaxFontSize = 150;
// The style codes by list position: normal, bold, italic, underline, strike-out.
constexpr int kStyleCodes[] = {0, 1, 2, 4, 16};
// The cache sizes by list position; a stored size that is none of them shows as the last.
constexpr int kCacheSizes[] = {40, 80, 120, 160, 200, 240, 280, 320, 360, 400};

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

}  // namespace

// Builds the controls without reading any setting, since Execute fills the fields only after
// construction.
TTelnetConfigDlg::TTelnetConfigDlg(TComponent* AOwner) : TChildForm(AOwner) {
  SetCaption(QStringLiteral("Telnet configuration"));
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetColor(clBtnFace);
  SetClientWidth(611);
  SetClientHeight(444);

  const TOkCancelBar Buttons = MakeOkCancelBar(*this, 34, TPadding{8, 4, 8, 5}, 75);
  ButtonPnl = Buttons.Panel;
  OKBtn = Buttons.OKBtn;
  CancelBtn = Buttons.CancelBtn;
  OKBtn->OnClick = [this](TObject* Sender) { OKBtnClick(Sender); };

  const TSidePageStrip Strip = MakeSidePageStrip(*this, 180, kTabWidth, kTabHeight);
  GenericTabHeader1 = Strip.Header;
  GenericTabBody1 = Strip.Body;
  const auto AddTab = [&Strip](const QString& aCaption) { return AddSidePage(Strip, aCaption); };
  GeneralTp = AddTab(QStringLiteral("General"));
  AppearanceTp = AddTab(QStringLiteral("Appearance"));

  // General.
  CacheSizeLbl = AddLabel(GeneralTp, 16, 19);
  CacheSizeCb = TComponent::CreateOwned<TComboBox>(*this);
  CacheSizeCb->SetParent(GeneralTp);
  CacheSizeCb->SetStyle(csDropDownList);
  CacheSizeCb->SetBounds(180, 16, 120, 22);
  // Added in kCacheSizes order, because CacheSizeCbSelect uses the list position as an index into
  // that table.
  for (const int Size : kCacheSizes) CacheSizeCb->AddItem(QString::number(Size));
  // Position 2 is 120; ShowSettings replaces it with the stored size.
  CacheSizeCb->SetItemIndex(2);
  CacheSizeCb->OnSelect = [this](TObject* Sender) { CacheSizeCbSelect(Sender); };
  KeepTrayBarIconRunningChk = TComponent::CreateOwned<TCheckBox>(*this);
  KeepTrayBarIconRunningChk->SetParent(GeneralTp);
  KeepTrayBarIconRunningChk->SetBounds(16, 56, 400, 20);
  KeepTrayBarIconRunningChk->SetCaption(QStringLiteral("Keep TrayBar icon running"));

  // Appearance.
  FontNameLbl = AddLabel(AppearanceTp, 16, 19);
  FontNameCb = TComponent::CreateOwned<TComboBox>(*this);
  FontNameCb->SetParent(AppearanceTp);
  FontNameCb->SetStyle(csDropDownList);
  FontNameCb->SetBounds(180, 16, 260, 22);
  FontNameCb->OnSelect = [this](TObject* Sender) { FontNameCbSelect(Sender); };
  FontSizeLbl = AddLabel(AppearanceTp, 16, 51);
  FontSizeEdt = TComponent::CreateOwned<TEdit>(*this);
  FontSizeEdt->SetParent(AppearanceTp);
  FontSizeEdt->SetBounds(180, 48, 80, 22);
  // Three characters are enough for the largest size, 150.
  FontSizeEdt->SetMaxLength(3);
  FontSizeEdt->OnChange = [this](TObject* Sender) { FontSizeEdtChange(Sender); };
  FontStyleLbl = AddLabel(AppearanceTp, 16, 83);
  FontStyleCb = TComponent::CreateOwned<TComboBox>(*this);
  FontStyleCb->SetParent(AppearanceTp);
  FontStyleCb->SetStyle(csDropDownList);
  FontStyleCb->SetBounds(180, 80, 160, 22);
  FontStyleCb->OnSelect = [this](TObject* Sender) { FontStyleCbSelect(Sender); };
  ForegroundColorLbl = AddLabel(AppearanceTp, 16, 115);
  ForegroundColorCb = TComponent::CreateOwned<TColorComboBox>(*this);
  ForegroundColorCb->SetParent(AppearanceTp);
  ForegroundColorCb->SetBounds(180, 112, 160, 22);
  ForegroundColorCb->OnSelect = [this](TObject* Sender) { ForegroundColorCbSelect(Sender); };
  BkgColorLbl = AddLabel(AppearanceTp, 16, 147);
  BkgColorCb = TComponent::CreateOwned<TColorComboBox>(*this);
  BkgColorCb->SetParent(AppearanceTp);
  BkgColorCb->SetBounds(180, 144, 160, 22);
  BkgColorCb->OnSelect = [this](TObject* Sender) { BkgColorCbSelect(Sender); };
  FontExamplePnl = TComponent::CreateOwned<TPanel>(*this);
  FontExamplePnl->SetParent(AppearanceTp);
  FontExamplePnl->SetShowCaption(false);
  FontExamplePnl->SetBounds(16, 184, 307, 193);
  FontExamplePnl->SetColor(clWhite);
  FontExampleLbl = TComponent::CreateOwned<TLabel>(*this);
  FontExampleLbl->SetParent(FontExamplePnl);
  FontExampleLbl->SetAlign(alClient);
  FontExampleLbl->SetAlignment(taCenter);
  FontExampleLbl->SetLayout(tlCenter);
  FontExampleLbl->SetWordWrap(true);
  // The label takes the panel's colour, so UpdateFontExample sets the background on the panel
  // alone.
  FontExampleLbl->SetParentColor(true);

  // The dialog opens on its first page.
  GenericTabHeader1->ShowPageIndex(0);
  // The values are shown at this point and not earlier, as the viewer, the manager and the fields
  // are all set by then.
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnCloseQuery = [this](TObject*, bool& CanClose) {
    // Detaches the dialog from its viewer, so the viewer holds no pointer to a closed dialog.
    if (FViewer != nullptr) FViewer->SetConfigDlg(nullptr);
    CanClose = true;
  };
}

// The dialog owns the label while aParent merely hosts it. The caption stays empty until FormShow.
TLabel* TTelnetConfigDlg::AddLabel(TWinControl* aParent, int aLeft, int aTop) {
  auto* Label = TComponent::CreateOwned<TLabel>(*this);
  Label->SetParent(aParent);
  Label->SetLeft(aLeft);
  Label->SetTop(aTop);
  return Label;
}

int TTelnetConfigDlg::SelectedPageIndex() const { return GenericTabHeader1->LastSelectIdx(); }

void TTelnetConfigDlg::FormShow(TObject*) {
  // Makes the font and colour handlers return at once while the lists are filled. Otherwise
  // selecting the first face could overwrite FFontName before ShowSettings has looked it up.
  FUpdating = true;
  SetCaption(T(kSlotCaption));
  KeepTrayBarIconRunningChk->SetCaption(T(kSlotKeepTray));
  if (GeneralTp != nullptr) GeneralTp->SetTabCaption(T(kSlotGeneral));
  if (AppearanceTp != nullptr) AppearanceTp->SetTabCaption(T(kSlotAppearance));
  CacheSizeLbl->SetCaption(T(kSlotCacheSize));
  ForegroundColorLbl->SetCaption(T(kSlotForeground));
  BkgColorLbl->SetCaption(T(kSlotBackground));
  FontNameLbl->SetCaption(T(kSlotFontName));
  FontSizeLbl->SetCaption(T(kSlotFontSize));
  FontStyleLbl->SetCaption(T(kSlotFontStyle));
  QStringList Faces;
  const auto Service = DialogService();
  // Without a dialog service Faces stays empty, and the list then has no selection (-1).
  if (Service) static_cast<void>(Service->EnumerateFontFaces(Faces));
  FontNameCb->ClearItems();
  for (const QString& Face : Faces) FontNameCb->AddItem(Face);
  FontNameCb->SetItemIndex(Faces.isEmpty() ? -1 : 0);
  FontStyleCb->ClearItems();
  // The order must match kStyleCodes, as the list position is translated into a code through that
  // table.
  for (const int Slot : {kSlotNormal, kSlotBold, kSlotItalic, kSlotUnderline, kSlotStrikethrough})
    FontStyleCb->AddItem(T(Slot));
  FontStyleCb->SetItemIndex(0);
  OKBtn->SetCaption(T(kSlotOk));
  CancelBtn->SetCaption(T(kSlotCancel));
  // Has to follow the filling of both lists, because it looks up positions in them.
  ShowSettings();
  if (FDownloadManager != nullptr)
    KeepTrayBarIconRunningChk->SetChecked(ManagerSettings(FDownloadManager)->KeepTrayBarIconRunning());
  FUpdating = false;
}

void TTelnetConfigDlg::ShowSettings() {
  // Code 4 is found at position 3, underline. A code that is not in the table, such as 3, shows as
  // normal, while FFontStyle itself is unchanged.
  int StylePosition = 0;
  for (int I = 1; I < 5; ++I)
    if (kStyleCodes[I] == FFontStyle) StylePosition = I;
  FontStyleCb->SetItemIndex(StylePosition);
  // Clamps the shown text and not the field: a stored 5 appears as 7.
  FontSizeEdt->SetText(QString::number(std::clamp(FFontSize, kMinFontSize, kMaxFontSize)));
  const int FontPosition = FontNameCb->Items().indexOf(FFontName);
  // A face that is not in the list (-1) falls back to the first entry, and an empty list gets no
  // selection. FFontName keeps its value in both cases.
  FontNameCb->SetItemIndex(FontPosition > 0 ? FontPosition : (FontNameCb->ItemCount() > 0 ? 0 : -1));
  BkgColorCb->SetSelected(static_cast<TColor>(FBackgroundColor));
  ForegroundColorCb->SetSelected(static_cast<TColor>(FFontColor));
  // Starts at the last position, so the loop need not test it. A stored 160 gives position 3; 100
  // matches nothing and shows as 400, but FCacheSize stays 100 until the user picks a size.
  int CachePosition = 9;
  for (int I = 0; I < 9; ++I)
    if (kCacheSizes[I] == FCacheSize) CachePosition = I;
  CacheSizeCb->SetItemIndex(CachePosition);
  UpdateFontExample();
}

void TTelnetConfigDlg::FontNameCbSelect(TObject*) {
  if (FUpdating) return;
  FFontName = FontNameCb->ItemText(FontNameCb->ItemIndex());
  UpdateFontExample();
}

void TTelnetConfigDlg::FontSizeEdtChange(TObject*) {
  if (FUpdating) return;
  bool IsNumber = false;
  const int Size = FontSizeEdt->Text().toInt(&IsNumber);
  // Half-typed input is skipped without a message: on the way to "12" the "1" is below the
  // minimum, so the last accepted size stays in force until the "2" arrives.
  if (!IsNumber || Size < kMinFontSize || Size > kMaxFontSize) return;
  FFontSize = Size;
  UpdateFontExample();
}

void TTelnetConfigDlg::FontStyleCbSelect(TObject*) {
  if (FUpdating) return;
  const int Position = FontStyleCb->ItemIndex();
  // Position 3 gives code 4; position 0 and no selection (-1) both give 0, normal.
  FFontStyle = Position >= 1 && Position <= 4 ? kStyleCodes[Position] : 0;
  UpdateFontExample();
}

void TTelnetConfigDlg::ForegroundColorCbSelect(TObject*) {
  if (FUpdating) return;
  // The fields hold colours as plain integers, so they are cast here and cast back to TColor for
  // display.
  FFontColor = static_cast<int>(ForegroundColorCb->Selected());
  UpdateFontExample();
}

void TTelnetConfigDlg::BkgColorCbSelect(TObject*) {
  if (FUpdating) return;
  FBackgroundColor = static_cast<int>(BkgColorCb->Selected());
  UpdateFontExample();
}

void TTelnetConfigDlg::CacheSizeCbSelect(TObject*) {
  const int Position = CacheSizeCb->ItemIndex();
  // The range test also covers -1, no selection. The example is not redrawn, as the cache size
  // does not appear in it.
  if (Position >= 0 && Position < 10) FCacheSize = kCacheSizes[Position];
}

// Reads the fields and not the controls, so a handler must store its value before calling this.
void TTelnetConfigDlg::UpdateFontExample() {
  FontExamplePnl->SetColor(static_cast<TColor>(FBackgroundColor));
  TFont& Font = FontExampleLbl->Font();
  Font.SetName(FFontName);
  Font.SetSize(FFontSize);
  Font.SetStyle(IntToFontStyles(FFontStyle));
  Font.SetColor(static_cast<TColor>(FFontColor));
  // Two lines: the translated sample text, then face and size, as in "Mono 12".
  FontExampleLbl->SetCaption(T(kSlotFontExample) + QStringLiteral("\r\n") + FFontName + QLatin1Char(' ') +
                             QString::number(FFontSize));
}

// The one place where edited values leave the dialog.
void TTelnetConfigDlg::OKBtnClick(TObject*) {
  if (FViewer != nullptr) {
    FViewer->FFontName = FFontName;
    FViewer->FFontSize = FFontSize;
    FViewer->FFontStyle = FFontStyle;
    FViewer->FFontColor = FFontColor;
    FViewer->FBackgroundColor = FBackgroundColor;
    FViewer->FCacheSize = FCacheSize;
    // Becomes the return value of Execute, which tells the caller that the viewer's fields were
    // replaced.
    FViewer->SetResultOk(true);
  }
  // Written by the dialog itself: the choice is the program's, not the tab's.
  if (FDownloadManager != nullptr)
    ManagerSettings(FDownloadManager)->SetKeepTrayBarIconRunning(KeepTrayBarIconRunningChk->Checked());
}

// The caller sets the viewer's fields beforehand and reads them back when the result is true.
bool TTelnetConfigDlgViewer::Execute(TCustomForm* aOwner, bool aCanUseThemes, TDownloadManager* aManager) {
  std::unique_ptr<TTelnetConfigDlg> Dialog;
  // Reset on each run, so that an earlier OK does not count for a dialog that is now cancelled.
  FResultOk = false;
  // Without an owner the application's main form is used, and without an application the owner is
  // null.
  TComponent* Owner = aOwner != nullptr ? static_cast<TComponent*>(aOwner)
                                        : (Application() ? Application()->MainForm() : nullptr);
  Dialog = std::make_unique<TTelnetConfigDlg>(Owner);
  // make_unique runs just the constructor, so this step is called explicitly.
  Dialog->AfterConstruction();
  FConfigDlg = Dialog.get();
  Dialog->SetViewer(this);
  Dialog->SetDownloadManager(aManager);
  // Must happen before ShowModal, since FormShow displays these copies.
  Dialog->FFontName = FFontName;
  Dialog->FFontSize = FFontSize;
  Dialog->FFontStyle = FFontStyle;
  Dialog->FFontColor = FFontColor;
  Dialog->FBackgroundColor = FBackgroundColor;
  Dialog->FCacheSize = FCacheSize;
  Dialog->SetUseThemes(aCanUseThemes);
  Dialog->SetPopupParent(aOwner);
  // Returns once the dialog is closed; until then OKBtnClick may write to this viewer's fields.
  Dialog->ShowModal();
  // Cleared before Dialog is destroyed at the end of the function, so no dangling pointer remains.
  FConfigDlg = nullptr;
  return FResultOk;
}
