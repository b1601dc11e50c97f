/*
 * Shows the downloads window and manages its lifetime through a separate viewer object. The list
 * box is virtual and holds just a row count. Painting, hints, button states and commands ask the
 * download manager for a fresh TDownloaderThreadInfo by row index, so list box and manager must
 * agree on the order of rows. A timer thread sends messages to the window, whose handler repaints
 * the rows and refreshes the buttons. The viewer keeps a plain pointer to the form, and the form's
 * destructor reports back so that this pointer never outlives it.
 */
#include "resources/ui/uDownloadForm.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <exception>

#include "foundation/uByteSizes.h"
#include "foundation/uDateTime.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uEventThread.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uShell.h"
#include "foundation/uSystemInfo.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/win/Messages.h"
#include "platform/vcl/StyleServices.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uFileDownloaderOwner.h"
#include "resources/ui/uDownloadFormTexts.h"
#include "resources/ui/uResourcesUiLog.h"
#include "service/manager/uDownloadListCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "ui/uDrawGradients.h"
#include "ui/uDrawText.h"

namespace {

// Translation slots.
constexpr int kCaptionSlot = 869;
constexpr int kNewDownloadSlot = 17;
constexpr int kURLSlot = 18;
constexpr int kBadURISlot = 19;
constexpr int kErrorTitleSlot = 133;
// Caption slots in display order; the position here is the column number used by SizeColumns and
// by the drawing code.
constexpr int kColumnSlots[] = {122, 119, 126, 127, 128, 129, 130};

// The columns: the first two share the free width, the others keep theirs.
constexpr int kColumnCount = 7;
// At 96 dots per inch these add up to the client width: 2 * 177 + 150 + 4 * 75 = 804. The first
// two are starting values that SizeColumns recomputes.
constexpr int kColumnWidths[kColumnCount] = {177, 177, 150, 75, 75, 75, 75};
constexpr int kRowHeight = 20;
// The window's measures at 96 dots per inch.
constexpr int kClientWidth = 804;
constexpr int kClientHeight = 282;
constexpr int kMinWidth = 700;
constexpr int kButtonPanelHeight = 28;
constexpr int kHeaderHeight = 28;
constexpr std::uint32_t kRefreshInterval = 1000;
// The progress bar's colours.
constexpr TColor kBarInner = 0xE0E0E0;
constexpr TColor kBarFrame = 0x808080;
constexpr TColor kBarEdge = 0xE0E0E0;
constexpr TColor kBarCentre = 0xB2B2B2;

// One toolbar button. The order of kButtons must match the button arrays in the constructor,
// UpdateTranslation and LoadButtonImages, which pair the entries by index. Left advances by 26, a
// 23 wide button plus a gap of 3.
struct TButtonSpec {
  int Left;
  int HintSlot;
  int Icon;
};
// Add, Remove, Open folder, Open file, Remove finished, Pause, Resume.
constexpr TButtonSpec kButtons[] = {{3, 1176, 4},    {29, 1180, 178}, {55, 1177, 111}, {81, 1178, 78},
                                    {107, 1179, 31}, {133, 1466, 153}, {159, 1467, 118}};

// Schemes a typed address may be downloaded from.
bool DownloadableScheme(qint32 aScheme) {
  return aScheme == 16 || aScheme == kSchemeData || aScheme == kSchemeFile || aScheme == kSchemeFtp ||
         aScheme == kSchemeHttp || aScheme == kSchemeHttps;
}

}  // namespace

// FLastItem starts at INT_MIN, which no row index equals, so the first mouse move is handled even
// when it hits no row. FNow holds the clock that the drawing code reads.
TDownloadForm::TDownloadForm(TComponent* AOwner, TDownloadManager* aManager)
    : TChildFormEx(AOwner), FManager(aManager), FLastItem(INT_MIN), FNow(&NowUTC) {
  SetCaption(QStringLiteral("Downloads"));
  SetPosition(poScreenCenter);
  SetDoubleBuffered(true);
  SetBounds(0, 0, kClientWidth, kClientHeight);
  SetConstraints(TSizeConstraints{kMinWidth, 0, 0, 0});

  ButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  ButtonPnl->SetParent(this);
  ButtonPnl->SetShowCaption(false);
  ButtonPnl->SetParentColor(true);
  ButtonPnl->SetHeight(kButtonPanelHeight);
  ButtonPnl->SetAlign(alTop);
  // Pointers to the members, so that the loop can store each new button in its own field; same
  // order as kButtons.
  TSpeedButton** Buttons[] = {&AddURIBtn, &RemoveBtn, &OpenFolderBtn, &OpenFileBtn,
                              &RemoveFinishedBtn, &PauseBtn, &ResumeBtn};
  for (int I = 0; I < 7; ++I) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(ButtonPnl);
    Button->SetBounds(kButtons[I].Left, 3, 23, 22);
    Button->SetFlat(true);
    Button->SetShowHint(true);
    *Buttons[I] = Button;
  }
  OpenFileBtn->SetEnabled(false);
  PauseBtn->SetEnabled(false);
  ResumeBtn->SetEnabled(false);

  QueuePnl = TComponent::CreateOwned<TPanel>(*this);
  QueuePnl->SetParent(this);
  QueuePnl->SetShowCaption(false);
  QueuePnl->SetParentColor(true);
  QueuePnl->SetAlign(alClient);
  FQueueHC = TComponent::CreateOwned<THeaderControl>(*this);
  FQueueHC->SetParent(QueuePnl);
  FQueueHC->SetHeight(kHeaderHeight);
  FQueueHC->SetAlign(alTop);
  FQueueHC->SetStyle(hsFlat);
  FQueueHC->SetNoSizing(true);
  for (int I = 0; I < kColumnCount; ++I) {
    THeaderSection* Section = FQueueHC->AddSection(QString(), kColumnWidths[I]);
    Section->SetAllowClick(false);
  }
  FQueueLb = TComponent::CreateOwned<TListBoxEx>(*this);
  FQueueLb->SetParent(QueuePnl);
  FQueueLb->SetAlign(alClient);
  // The box stores no strings: OnData supplies a row's text on request, and the row count comes
  // from UpdateItemCount.
  FQueueLb->SetStyle(lbVirtualOwnerDraw);
  FQueueLb->SetItemHeight(kRowHeight);
  FQueueLb->SetColor(clWhite);
  FQueueLb->SetExtendedSelect(false);
  FQueueLb->SetCustomDrawItem(true);
  FQueueLb->SetShowFocusRect(false);
  for (TFont* Font : {&FQueueLb->Font(), &FQueueHC->Font()}) {
    Font->SetName(QStringLiteral("Tahoma"));
    Font->SetSize(8);
  }
  // Scaling comes after all controls exist, because the sizes above are written for 96 dots per
  // inch and controls made later would miss it. At 144 the factor is 144/96, so a width of 804
  // becomes 1206. The columns are divided afterwards, from the scaled header.
  if (const int Ppi = GetScreenPixelsPerInch(); Ppi > 0 && Ppi != 96) ChangeScale(Ppi, 96, true);
  SizeColumns();

  FQueueLb->OnData = [this](TWinControl*, int aIndex, QString& aData) {
    TDownloaderThreadInfo Item;
    aData = ReadItem(aIndex, Item) ? Item.URI : QString();
  };
  FQueueLb->OnDataFind = [this](TWinControl*, const QString& aText) {
    TDownloadManager* DM = Manager();
    return DM != nullptr ? DownloadListCalls(DM)->FileDownloader_SearchItem(aText) : -1;
  };
  FQueueLb->OnClick = [this](TObject*) { UpdateButtons(); };
  FQueueLb->OnDblClick = [this](TObject*) {
    // The button's enabled state is checked here because OpenFileBtnClick itself tests just that
    // the file exists, not that its download has finished.
    if (OpenFileBtn->Visible() && OpenFileBtn->Enabled()) OpenFileBtnClick(OpenFileBtn);
  };
  FQueueLb->OnMouseMove = [this](TObject*, TShiftState, int aX, int aY) { QueueLbMouseMove(aX, aY); };
  // This event carries no draw action, so ODA_DRAWENTIRE is passed to get through the action
  // filter in DrawQueueItem.
  FQueueLb->OnDrawItem = [this](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState) {
    DrawQueueItem(aIndex, aRect, aState, win::ODA_DRAWENTIRE);
  };
  FQueueLb->OnCustomDrawItem = [this](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                      unsigned aAction) { DrawQueueItem(aIndex, aRect, aState, aAction); };
  QueuePnl->OnResize = [this](TObject*) { SizeColumns(); };
  AddURIBtn->OnClick = [this](TObject* S) { AddURIBtnClick(S); };
  RemoveBtn->OnClick = [this](TObject* S) { RemoveBtnClick(S); };
  OpenFolderBtn->OnClick = [this](TObject* S) { OpenFolderBtnClick(S); };
  OpenFileBtn->OnClick = [this](TObject* S) { OpenFileBtnClick(S); };
  RemoveFinishedBtn->OnClick = [this](TObject* S) { RemoveFinishedBtnClick(S); };
  PauseBtn->OnClick = [this](TObject* S) { PauseBtnClick(S); };
  ResumeBtn->OnClick = [this](TObject* S) { ResumeBtnClick(S); };
  // Closing frees the form instead of hiding it. TDownloadFormViewer::Execute replaces this
  // handler with one that also clears its showing flag.
  OnClose = [](TObject*, TCloseAction& Action) { Action = caFree; };
}

// The timer thread goes first, since it posts to this form's window handle and has to be finished
// before the window is torn down. The viewer then drops its pointer, and the manager is told last.
TDownloadForm::~TDownloadForm() {
  DestroyTimer();
  if (FDownloadFormViewer != nullptr) FDownloadFormViewer->FormDestroyed(this);
  if (TDownloadManager* DM = Manager()) DownloadListCalls(DM)->SendDownloadDlgDestroyed();
}

// The timer needs the window handle, so it is started here and not in the constructor. Code that
// builds the form with a plain make_unique has to call this itself, as Execute does.
void TDownloadForm::AfterConstruction() {
  TChildFormEx::AfterConstruction();
  CreateTimer();
}

void TDownloadForm::AfterCreation() {
  TChildFormEx::AfterCreation();
  LoadButtonImages();
}

// The manager given to the constructor wins, otherwise the global one is used. The result can be
// null, which is why the callers test it.
TDownloadManager* TDownloadForm::Manager() const { return FManager != nullptr ? FManager : DownloadManager(); }

// False without a manager or when the manager has no such row; aItem is meaningful only after
// true.
bool TDownloadForm::ReadItem(int aIndex, TDownloaderThreadInfo& aItem) const {
  TDownloadManager* DM = Manager();
  return DM != nullptr && DownloadListCalls(DM)->FileDownloader_GetItem(aIndex, aItem);
}

// --- The refresh timer -------------------------------------------------------------

void TDownloadForm::CreateTimer() {
  // The handle and interval are set before Start. Ticking does not begin here: the window first
  // receives EVENT_THREAD_READY_MSG, and WndProc answers it with StartTicking.
  FTimer = std::make_unique<TEventThread>();
  FTimer->SetCompHandle(Handle());
  FTimer->SetInterval(kRefreshInterval);
  FTimer->SetPriority(win::TThreadPriority::tpLower);
  FTimer->Start();
}

// The order matters: the thread is flagged to end and its timer stopped, then WM_QUIT wakes it
// from a message wait, and only after WaitFor is the object freed. A second call finds no timer
// and returns.
void TDownloadForm::DestroyTimer() {
  if (!FTimer) return;
  FTimer->Terminate();
  FTimer->StopTimer();
  win::PostThreadMessage(FTimer->ThreadID(), win::WM_QUIT, 0, 0);
  FTimer->WaitFor();
  FTimer.reset();
}

// The two timer messages are consumed here, and a standard exception raised by them is logged so
// that one failed refresh does not escape into message dispatch. Other messages reach the base
// class outside the try block.
void TDownloadForm::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      case EVENT_THREAD_READY_MSG:
        if (FTimer) FTimer->StartTicking();
        return;
      case EVENT_THREAD_TICK_MSG:
        // Repainting is enough to show progress, because drawing a row reads its data again. The
        // number of rows is not touched by a tick.
        FQueueLb->Invalidate();
        UpdateButtons();
        return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcResourcesUi) << "the downloads window's refresh failed:" << E.what();
    return;
  }
  TChildFormEx::WndProc(aMessage);
}

// --- Texts, glyphs and columns -----------------------------------------------------

void TDownloadForm::UpdateTranslation() {
  SetCaption(Tr(kCaptionSlot));
  TSpeedButton* Buttons[] = {AddURIBtn, RemoveBtn, OpenFolderBtn, OpenFileBtn, RemoveFinishedBtn, PauseBtn, ResumeBtn};
  for (int I = 0; I < 7; ++I) Buttons[I]->SetHint(Tr(kButtons[I].HintSlot));
  UpdateColumnCaptions();
}

void TDownloadForm::UpdateColumnCaptions() {
  if (FQueueHC->SectionCount() < kColumnCount) return;
  for (int I = 0; I < kColumnCount; ++I) FQueueHC->Section(I)->SetText(Tr(kColumnSlots[I]));
}

// Divides what the fixed columns leave between the first two. With a header of 804 and fixed
// widths of 150 + 4 * 75 = 450, 354 remain and each gets 177; with 805 the second takes the odd
// pixel, 177 and 178. In a very narrow header Free stays at 40, so neither falls below 20.
void TDownloadForm::SizeColumns() {
  if (FQueueHC->SectionCount() < kColumnCount) return;
  int Fixed = 0;
  for (int I = 2; I < kColumnCount; ++I) Fixed += FQueueHC->Section(I)->Width();
  const int Free = std::max(FQueueHC->Width() - Fixed, 2 * 20);
  FQueueHC->Section(0)->SetWidth(Free / 2);
  FQueueHC->Section(1)->SetWidth(Free - Free / 2);
  FQueueLb->Invalidate();
}

void TDownloadForm::LoadButtonImages() {
  TDownloadManager* DM = Manager();
  // The themed toolbar colour is used only when a manager is present, its default style is off and
  // styles are enabled; otherwise the glyphs get the plain button face.
  const TColor Background = DM != nullptr && !ManagerSettings(DM)->DefaultStyle() && AreStylesEnabled()
                                ? TCustomUxTheme::GetToolBtnBkgColor()
                                : clBtnFace;
  if (GlobalImgLibrary == nullptr) return;
  TSpeedButton* Buttons[] = {AddURIBtn, RemoveBtn, OpenFolderBtn, OpenFileBtn, RemoveFinishedBtn, PauseBtn, ResumeBtn};
  for (int I = 0; I < 7; ++I) GlobalImgLibrary->LoadImage(kButtons[I].Icon, Buttons[I], Background, true, 16, 16);
}

// --- Rows -----------------------------------------------------------------------------

void TDownloadForm::UpdateItemCount(int aCount) {
  if (aCount != FQueueLb->Count()) {
    // The selection is saved before the count changes and restored by position, so it does not
    // follow a particular download. Going from 5 rows to 3, a selected row 2 stays selected, while
    // row 4 no longer exists and gives -1.
    const int Selected = FQueueLb->ItemIndex();
    FQueueLb->SetCount(aCount);
    FQueueLb->SetItemIndex(Selected < aCount ? Selected : -1);
    if (Showing()) FQueueLb->Invalidate();
  }
  // Runs for an unchanged count too, since a row's status may have changed.
  UpdateButtons();
}

void TDownloadForm::UpdateButtons() {
  TDownloaderThreadInfo Item;
  const int Index = FQueueLb->ItemIndex();
  if (Manager() != nullptr && Index >= 0 && ReadItem(Index, Item)) {
    // Pause and Resume apply only to a running Chromium row, and Downloading decides between them:
    // true enables Pause, false enables Resume. For other rows both stay disabled.
    const bool EngineRunning = Item.ItemType == DOWNLOAD_ITEM_CHROMIUM && Item.Status == DOWNLOAD_ROW_RUNNING;
    OpenFileBtn->SetEnabled(Item.Status == DOWNLOAD_ROW_FINISHED);
    RemoveBtn->SetEnabled(true);
    PauseBtn->SetEnabled(EngineRunning && Item.Downloading);
    ResumeBtn->SetEnabled(EngineRunning && !Item.Downloading);
  } else {
    RemoveBtn->SetEnabled(false);
    PauseBtn->SetEnabled(false);
    ResumeBtn->SetEnabled(false);
  }
  // Opening a folder needs no selection, because OpenFolderBtnClick falls back to the configured
  // downloads folder.
  OpenFolderBtn->SetEnabled(true);
  AddURIBtn->SetEnabled(true);
  RemoveFinishedBtn->SetEnabled(true);
}

void TDownloadForm::DrawQueueItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  TCanvasLock Lock(FQueueLb->Canvas());
  // A change of focus alone needs no repaint, as this list shows no focus rectangle. A selection
  // change redraws the whole row because background and text colours both change.
  if ((aAction & (win::ODA_DRAWENTIRE | win::ODA_SELECT)) == 0) return;
  TColor Main = clMenuText;
  TColor Second = clGrayText;
  DrawItemBackground(aRect, (aState & odSelected) != 0, Main, Second);
  DrawItemColumns(aIndex, aRect, Main, Second);
}

// Fills the row and returns the text colours that suit the fill. Each branch sets both colours, so
// the values passed in do not survive. A row counts as selected only if the list is not currently
// hiding its selection.
void TDownloadForm::DrawItemBackground(const TRect& aRect, bool aSelected, TColor& aMainColor,
                                       TColor& aSecondColor) {
  TCanvas& Canvas = FQueueLb->Canvas();
  const bool Selected = aSelected && !FQueueLb->HideSelection();
  if (!IsSystemStyleActive()) {
    TCustomUxTheme::DrawListBoxItemBkg(aRect, aRect, Canvas.Handle(), false, Selected);
    aMainColor = StyleServices()->GetStyleFontColor(Selected ? TStyleFont::sfListItemTextSelected
                                                             : TStyleFont::sfListItemTextNormal);
    aSecondColor = StyleServices()->GetStyleFontColor(TStyleFont::sfListItemTextDisabled);
  } else if (Selected) {
    Canvas.Brush().Color = clHighlight;
    Canvas.Brush().Style = bsSolid;
    Canvas.FillRect(aRect);
    aMainColor = aSecondColor = clHighlightText;
  } else {
    Canvas.Brush().Color = FQueueLb->Color();
    Canvas.Brush().Style = bsSolid;
    Canvas.FillRect(aRect);
    aMainColor = clMenuText;
    aSecondColor = clGrayText;
  }
}

void TDownloadForm::DrawItemColumns(int aIndex, const TRect& aRect, TColor aMainColor, TColor aSecondColor) {
  TDownloaderThreadInfo Item;
  // The manager's list may have shrunk since the count was last set; a row that can no longer be
  // read keeps just its background.
  if (Manager() == nullptr || FQueueHC->SectionCount() < kColumnCount || aIndex < 0 ||
      aIndex >= FQueueLb->Count() || !ReadItem(aIndex, Item))
    return;
  TCanvas& Canvas = FQueueLb->Canvas();
  // Read once, so that speed and time left are worked out for the same moment.
  const double Now = FNow();
  const gfx::UINT Line = gfx::DT_SINGLELINE | gfx::DT_NOPREFIX | gfx::DT_VCENTER;
  // Cells take their horizontal edges from the header, which keeps text under its caption, and are
  // inset by one pixel. A section from 354 to 504 in a row from 20 to 40 gives 355 to 503 by 21 to
  // 39.
  const auto Cell = [&](int aColumn) {
    const THeaderSection* Section = FQueueHC->Section(aColumn);
    return TRect{Section->Left() + 1, aRect.Top + 1, Section->Right() - 1, aRect.Bottom - 1};
  };
  const auto Write = [&](int aColumn, const QString& aText, TColor aColor, bool aBold, gfx::UINT aAlign) {
    // The font is assigned afresh for each cell, so the bold of the file name does not carry over
    // to the next one. The clear brush keeps the row background visible behind the text.
    Canvas.Font().Assign(FQueueLb->Font());
    Canvas.Font().SetStyle(aBold ? TFontStyles(fsBold) : TFontStyles(0));
    Canvas.Font().SetColor(aColor);
    Canvas.Brush().Style = bsClear;
    DrawTextTransparent(Canvas.Handle(), aText, Cell(aColumn), Line | aAlign);
  };
  Write(0, Item.FileName, aMainColor, true, gfx::DT_LEFT);
  Write(1, Item.URI, aSecondColor, false, gfx::DT_LEFT);
  // The progress bar with its text over it, readable over both parts.
  TRect Bar = Cell(2);
  Bar.Top += 1;
  Bar.Bottom -= 1;
  // Negative counts are passed to the bar as 0.
  DrawGradientProgressBar(Canvas.Handle(), Bar, TRect{0, 0, 0, 0}, FQueueLb->Color(), kBarInner, kBarFrame, kBarEdge,
                          kBarCentre, std::max<qint64>(Item.WorkCount, 0), 0, std::max<qint64>(Item.WorkCountMax, 0));
  TFont BarFont;
  BarFont.Assign(FQueueLb->Font());
  DrawInvertedText(Canvas.Handle(), Bar, BarFont, GetProgressText(Item), Line | gfx::DT_CENTER);
  Write(3, BytesToStr(Item.WorkCount, false), aSecondColor, false, gfx::DT_RIGHT);
  Write(4, BytesToStr(Item.WorkCountMax, false), aSecondColor, false, gfx::DT_RIGHT);
  Write(5, GetSpeedText(Item, Now), aSecondColor, false, gfx::DT_RIGHT);
  TRect Left = Cell(6);
  // The last cell also stops at the row's own edge, which can lie left of the header's. With a row
  // ending at 787 and a section ending at 804, the text ends at 786 and is not cut off.
  Left.Right = std::min(aRect.Right, FQueueHC->Section(6)->Right()) - 1;
  Canvas.Font().Assign(FQueueLb->Font());
  Canvas.Font().SetColor(aSecondColor);
  Canvas.Brush().Style = bsClear;
  DrawTextTransparent(Canvas.Handle(), GetTimeLeftText(Item, Now), Left, Line | gfx::DT_RIGHT);
}

void TDownloadForm::QueueLbMouseMove(int aX, int aY) {
  const int Index = FQueueLb->ItemAtPos(TPoint{aX, aY});
  // Moves within the same row are ignored, so the row is read and the hint set once on entering
  // it. Only a row in error shows a hint, with its last error as text.
  if (Index == FLastItem) return;
  FLastItem = Index;
  TDownloaderThreadInfo Item;
  if (Index >= 0 && ReadItem(Index, Item) && Item.Status == DOWNLOAD_ROW_ERROR) {
    FQueueLb->SetHint(Item.LastError);
    FQueueLb->SetShowHint(true);
  } else {
    FQueueLb->SetShowHint(false);
  }
}

void TDownloadForm::FormActivate() {
  UpdateTranslation();
  if (TDownloadManager* DM = Manager()) UpdateItemCount(DownloadListCalls(DM)->ActiveDownloads());
  // UpdateItemCount has already done this when there is a manager; this call covers the case
  // without one.
  UpdateButtons();
}

void TDownloadForm::ForcedBringToFront() {
  // Restored first, because raising and activating a minimised window does not bring it back to
  // normal size.
  if (WindowState() == wsMinimized) SetWindowState(wsNormal);
  if (QWidget* W = Widget()) {
    W->raise();
    W->activateWindow();
  }
  FormActivate();
}

// --- Commands -------------------------------------------------------------------------

void TDownloadForm::RunCommand(const char* aName, const std::function<void()>& aCommand) {
  // Shared wrapper of the toolbar commands. A standard exception is logged under aName and goes no
  // further, and the buttons are refreshed after success and failure alike.
  try {
    aCommand();
  } catch (const std::exception& E) {
    qCWarning(lcResourcesUi) << "the downloads window's" << aName << "failed:" << E.what();
  }
  UpdateButtons();
}

void TDownloadForm::AddURIBtnClick(TObject*) {
  RunCommand("add", [this] {
    TDoubleInputBoxViewer Input;
    Input.SetFormCaption(Tr(kNewDownloadSlot));
    Input.SetLabel1(Tr(kURLSlot));
    Input.SetShowSecondInput(false);
    // Cancelling and confirming an empty address both end the command without a message.
    if (!Input.Execute(this) || Input.ResultStr1().isEmpty()) return;
    TURI Address;
    Address.SetURI(Input.ResultStr1());
    // The text must parse as a complete address and have an accepted scheme. What is queued below
    // is the parsed form, Address.URI(), not the text as typed.
    if (!Address.IsComplete() || !DownloadableScheme(Address.Scheme())) {
      ShowErrorMessage(Handle(), Tr(kErrorTitleSlot), Tr(kBadURISlot));
      return;
    }
    // The main module's hidden Chromium browser carries it out.
    if (TDownloadManager* DM = Manager())
      DownloadListCalls(DM)->DownloaderList_AddPendingDownload(Address.URI(), false, DOWNLOAD_ITEM_CHROMIUM);
  });
}

void TDownloadForm::RemoveBtnClick(TObject*) {
  RunCommand("remove", [this] {
    // The row is named to the manager by its position, so nothing is sent while no row is
    // selected. Pause and Resume work the same way.
    if (TDownloadManager* DM = Manager(); DM && FQueueLb->ItemIndex() >= 0)
      DownloadListCalls(DM)->FileDownloader_RemoveSingleItem(FQueueLb->ItemIndex());
  });
}

void TDownloadForm::RemoveFinishedBtnClick(TObject*) {
  RunCommand("remove-finished", [this] {
    if (TDownloadManager* DM = Manager()) DownloadListCalls(DM)->FileDownloader_RemoveFinished();
  });
}

void TDownloadForm::PauseBtnClick(TObject*) {
  RunCommand("pause", [this] {
    if (TDownloadManager* DM = Manager(); DM && FQueueLb->ItemIndex() >= 0)
      DownloadListCalls(DM)->FileDownloader_PauseItem(FQueueLb->ItemIndex());
  });
}

void TDownloadForm::ResumeBtnClick(TObject*) {
  RunCommand("resume", [this] {
    if (TDownloadManager* DM = Manager(); DM && FQueueLb->ItemIndex() >= 0)
      DownloadListCalls(DM)->FileDownloader_ResumeItem(FQueueLb->ItemIndex());
  });
}

// True only when the selected row can be read and its file exists on disk at this moment; aPath is
// left alone otherwise.
bool TDownloadForm::GetSelectedFile(QString& aPath) {
  TDownloaderThreadInfo Item;
  if (FQueueLb->ItemIndex() < 0 || !ReadItem(FQueueLb->ItemIndex(), Item) || !QFileInfo(Item.FullPath).isFile())
    return false;
  aPath = Item.FullPath;
  return true;
}

bool TDownloadForm::GetSelectedFolder(QString& aFolder) {
  TDownloaderThreadInfo Item;
  if (FQueueLb->ItemIndex() < 0 || !ReadItem(FQueueLb->ItemIndex(), Item) || Item.Directory.isEmpty() ||
      !QFileInfo(Item.Directory).isDir())
    return false;
  // The result ends in exactly the slash it had or in one added here: "D:/Files" becomes
  // "D:/Files/", and "D:/Files/" stays as it is.
  aFolder = Item.Directory.endsWith(u'/') ? Item.Directory : Item.Directory + u'/';
  return true;
}

void TDownloadForm::OpenFileBtnClick(TObject*) {
  RunCommand("open-file", [this] {
    QString Path;
    // Through the shell's check: a program marked as downloaded is not started.
    if (GetSelectedFile(Path)) ShellOpenEx(Handle(), Path, QString());
  });
}

void TDownloadForm::OpenFolderBtnClick(TObject*) {
  RunCommand("open-folder", [this] {
    QString Folder;
    if (GetSelectedFolder(Folder)) {
      ShellOpen(Handle(), Folder, QString());
      return;
    }
    // Reached when no row is selected or the row's folder is gone. The configured downloads folder
    // is opened instead, and nothing happens if that is unset or not a directory.
    TDownloadManager* DM = Manager();
    const QString Downloads = DM != nullptr ? ManagerSettings(DM)->DownloadsDir() : QString();
    if (!Downloads.isEmpty() && QFileInfo(Downloads).isDir()) ShellOpen(Handle(), Downloads, QString());
  });
}

// --- The launcher -----------------------------------------------------------------------

TDownloadFormViewer::~TDownloadFormViewer() { DestroyForm(); }

// HandleAllocated is asked first because Handle() would create the window on demand; a form
// without a window yields 0.
win::HWND TDownloadFormViewer::FormHandle() const {
  return FDownloadsForm != nullptr && FDownloadsForm->HandleAllocated() ? FDownloadsForm->Handle() : 0;
}

// Called from the form's destructor. A form other than the current one is ignored, so a late
// report cannot clear the pointer to its successor.
void TDownloadFormViewer::FormDestroyed(TDownloadForm* aForm) {
  if (aForm != FDownloadsForm) return;
  FDownloadsForm = nullptr;
  FFormIsShowing = false;
  // Freed by its owner or by the unique pointer already on its way out.
  (void)FOwnedForm.release();
}

bool TDownloadFormViewer::IsForeground() const {
  return FFormIsShowing && FDownloadsForm != nullptr && FDownloadsForm->Widget() != nullptr &&
         FDownloadsForm->Widget()->isActiveWindow();
}

void TDownloadFormViewer::BringToFront() {
  if (FDownloadsForm != nullptr) FDownloadsForm->ForcedBringToFront();
}

// Does nothing while a form is showing. A form left over from Hide is destroyed and a new one
// built, so no state carries over between showings.
void TDownloadFormViewer::Execute(TDownloadManager* aManager) {
  if (FFormIsShowing) return;
  DestroyForm();
  TCustomForm* MainForm = Application() ? Application()->MainForm() : nullptr;
  // Ownership has two cases: with a main form, that form owns the window and may free it; without
  // one, FOwnedForm does. FDownloadsForm points to the window in both, and DestroyForm tells them
  // apart by FOwnedForm.
  if (MainForm != nullptr) {
    FDownloadsForm = TComponent::CreateOwned<TDownloadForm>(*MainForm, aManager);
  } else {
    FOwnedForm = std::make_unique<TDownloadForm>(nullptr, aManager);
    FOwnedForm->AfterConstruction();
    FDownloadsForm = FOwnedForm.get();
  }
  // Set before the form is shown, so that its destructor can report to this viewer however the
  // form comes to be freed.
  FDownloadsForm->SetDownloadFormViewer(this);
  FDownloadsForm->AfterCreation();
  FDownloadsForm->OnClose = [this](TObject*, TCloseAction& Action) {
    // The flag drops as soon as the user closes the window; FDownloadsForm is cleared later, when
    // the destructor runs.
    FFormIsShowing = false;
    Action = caFree;
  };
  FDownloadsForm->Show();
  // Set only after Show has returned, so a failing Show leaves the flag false and the next Execute
  // starts over.
  FFormIsShowing = true;
  FDownloadsForm->ForcedBringToFront();
}

// Hides without freeing: the form and its timer live on until DestroyForm or their owner ends
// them. With the flag cleared, a later Execute replaces the form instead of showing it again.
void TDownloadFormViewer::Hide() {
  if (FDownloadsForm == nullptr) return;
  FDownloadsForm->SetEnabled(false);
  FDownloadsForm->Hide();
  FFormIsShowing = false;
}

void TDownloadFormViewer::DestroyForm() {
  FFormIsShowing = false;
  // A local copy is needed because freeing the form calls FormDestroyed, which clears
  // FDownloadsForm. With FOwnedForm, reset() empties the pointer before deleting, so the release()
  // in FormDestroyed finds nothing to give up.
  TDownloadForm* Form = FDownloadsForm;
  if (Form == nullptr) return;
  if (FOwnedForm) {
    FOwnedForm.reset();
  } else if (TComponent* Owner = Form->Owner()) {
    Owner->FreeComponent(Form);
  }
  FDownloadsForm = nullptr;
}

void TDownloadFormViewer::FlashTaskbarButton() {
  // The leading :: selects the free function, which this method's name would otherwise hide. A
  // window that is already active is not flashed.
  if (FDownloadsForm != nullptr && !IsForeground()) ::FlashTaskbarButton(FDownloadsForm->Handle());
}

void TDownloadFormViewer::UpdateItemCount(int aCount) {
  // Without a form the count is dropped, which loses nothing: a new form fetches it from the
  // manager in FormActivate when Execute brings it to the front.
  if (FDownloadsForm != nullptr) FDownloadsForm->UpdateItemCount(aCount);
}

void TDownloadFormViewer::UpdateTranslation() {
  if (FDownloadsForm != nullptr) FDownloadsForm->UpdateTranslation();
}
