// The FTP tab's transfer list: building a batch from one explorer's selection,
// cancelling items, the end of a batch, and painting the rows.
#include <algorithm>

#include "foundation/uByteSizes.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uEventThread.h"
#include "ftp/uFTPMessages.h"
#include "ftp/uFTPThread.h"
#include "ftp/ui/uFTPPanel.h"
#include "ftp/ui/uLocalDirectoryExplorer.h"
#include "ftp/ui/uRemoteDirectoryExplorer.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StyleServices.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uHeaderControlEx.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/uDrawFaces.h"
#include "ui/uDrawGradients.h"
#include "ui/uDrawText.h"

namespace {

constexpr int kSlotCancel = 1047;
constexpr int kSlotNetworkError = 1044;
constexpr int kSlotDownloadError = 272;
constexpr int kSlotUploadError = 273;
// Caption text numbers in column order. RowTexts returns its six texts in this same order, so a
// change to one needs the same change in the other.
constexpr int kColumnSlots[] = {122, 126, 127, 128, 129, 130};
constexpr int kFixedColumnWidth = 75;
constexpr int kHeaderHeight = 28;
constexpr int kLowerHeight = 130;

// Greys of the progress bar, as 0x00BBGGRR.
constexpr TColor kBarInner = 0xE0E0E0;
constexpr TColor kBarFrame = 0x808080;
constexpr TColor kBarEdge = 0xE0E0E0;
constexpr TColor kBarCentre = 0xB2B2B2;

// The rectangle with its right and bottom moved in by one: 0, 0, 100, 20 becomes 0, 0, 99, 19. The
// themed and the highlighted row backgrounds take this form, the plain fill takes the full
// rectangle.
TRect Inclusive(const TRect& aRect) { return TRect{aRect.Left, aRect.Top, aRect.Right - 1, aRect.Bottom - 1}; }

}  // namespace

// Builds the lower panel: the column header on top, the list box in the space below it, and the
// popup menu with its cancel item. The list box keeps no rows of its own; its handlers fetch names
// from FBatch and pass painting to DrawQueueItem, so FBatch and the list's count have to change
// together.
void TFTPPanel::CreateTransferList() {
  FLowerPnl = TComponent::CreateOwned<TPanel>(*this);
  FLowerPnl->SetParent(this);
  FLowerPnl->SetAlign(alBottom);
  FLowerPnl->SetHeight(ScaleToScreen(kLowerHeight));
  FLowerPnl->SetShowCaption(false);
  FLowerPnl->SetParentColor(true);
  FLowerPnl->SetTabOrder(0);
  FLowerPnl->SetTabStop(false);

  FQueueHC = TComponent::CreateOwned<THeaderControlEx>(*this);
  FQueueHC->SetParent(FLowerPnl);
  FQueueHC->SetAlign(alTop);
  FQueueHC->SetHeight(ScaleToScreen(kHeaderHeight));
  FQueueHC->SetStyle(hsFlat);
  FQueueHC->SetNoSizing(false);
  FQueueHC->SetDoubleBuffered(true);
  FQueueHC->SetTabStop(false);
  const int Fixed = ScaleToScreen(kFixedColumnWidth);
  for (int I = 0; I < 6; ++I) {
    // With no scaling and a tab 1000 wide the name column gets 1000 - 5 * 75 = 625. On a tab
    // narrower than 450 it stays at 75 instead of shrinking towards zero or below.
    THeaderSection* Section = FQueueHC->AddSection(QString(), I == 0 ? std::max(Fixed, Width() - 5 * Fixed) : Fixed);
    Section->SetAllowClick(false);
    Section->SetAlignment(I == 0 ? taLeftJustify : I == 1 ? taCenter : taRightJustify);
    if (I > 0) {
      // Equal minimum and maximum pin these five columns to one width, which the name column's
      // calculation counts on.
      Section->SetMinWidth(Fixed);
      Section->SetMaxWidth(Fixed);
    }
  }
  // The name column takes what the fixed ones leave.
  FLowerPnl->OnResize = [this](TObject*) {
    if (FQueueHC == nullptr || FQueueHC->SectionCount() < 6) return;
    FQueueHC->Section(0)->SetWidth(std::max(ScaleToScreen(kFixedColumnWidth),
                                            FQueueHC->Width() - 5 * ScaleToScreen(kFixedColumnWidth)));
    // This handler is set before the list box is created, hence the check. Rows are painted from
    // the edges of the header's sections, so a changed section width calls for a repaint.
    if (FQueueLb != nullptr) FQueueLb->Invalidate();
  };

  FQueueLb = TComponent::CreateOwned<TListBoxEx>(*this);
  TListBoxEx& List = *FQueueLb;
  List.SetParent(FLowerPnl);
  List.SetAlign(alClient);
  List.SetTabStop(true);
  List.SetTabOrder(0);
  List.SetShowHint(true);
  List.SetHint(QString());
  List.SetShowFocusRect(false);
  List.SetColor(clWhite);
  List.SetMultiSelect(true);
  List.SetExtendedSelect(true);
  List.SetCustomDrawItem(true);
  List.SetDoubleBuffered(true);
  List.SetAutoComplete(false);
  // In this style the box knows only how many rows there are; it asks OnData for a row's text and
  // OnDataFind for a search by text.
  List.SetStyle(lbVirtualOwnerDraw);
  {
    gfx::SIZE Text{};
    List.Canvas().Handle()->SelectObject(List.Font().Handle());
    // A row is at least the text height plus 4 pixels: a text height of 17 gives 21, unless the
    // list's default height is already larger.
    List.Canvas().Handle()->GetTextExtentPoint32W(QStringLiteral("Wq"), Text);
    List.SetItemHeight(std::max(List.ItemHeight(), Text.cy + 4));
  }
  List.SetCount(0);
  List.OnData = [this](TWinControl*, int aIndex, QString& aData) { aData = FBatch.Name(aIndex); };
  List.OnDataFind = [this](TWinControl*, const QString& aText) { return FBatch.FindName(aText); };
  List.OnCustomDrawItem = [this](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                 unsigned aAction) { DrawQueueItem(aIndex, aRect, aState, aAction); };
  List.OnMouseUp = [this](TObject*, TMouseButton aButton, TShiftState, int X, int Y) {
    if (aButton == mbRight) static_cast<void>(QueueMouseUp(X, Y));
  };
  List.OnEnter = [this](TObject*) { HideBookmarksExplorer(); };

  FPopupMenu = TComponent::CreateOwned<TPopupMenuEx>(*this);
  auto Item = std::make_unique<TMenuItemEx>(nullptr);
  Item->AfterConstruction();
  Item->OnClick = [this](TObject*) { CancelSelectedFiles(); };
  // The plain pointer is kept for later caption changes and must be taken before the move below,
  // which hands the item to the menu and leaves Item empty.
  FCancelMI = Item.get();
  FPopupMenu->Items().Add(std::move(Item));
  UpdateQueueTitles();
}

// Sets the captions from the current translations. Each half is skipped while its control is
// missing.
void TFTPPanel::UpdateQueueTitles() {
  if (FCancelMI != nullptr) FCancelMI->SetCaption(Tr(kSlotCancel));
  if (FQueueHC == nullptr || FQueueHC->SectionCount() <= 5) return;
  for (int I = 0; I < 6; ++I) FQueueHC->Section(I)->SetText(Tr(kColumnSlots[I]));
}

// --- Batches --------------------------------------------------------------------------------

void TFTPPanel::RequestDownload() {
  if (!CanTransferFiles()) return;
  HideBookmarksExplorer();
  static_cast<void>(BuildBatch(false));
}

void TFTPPanel::RequestUpload() {
  if (!CanTransferFiles()) return;
  HideBookmarksExplorer();
  static_cast<void>(BuildBatch(true));
}

// Turns the selection of one explorer into a batch and posts the transfer command. The request
// lock is held to the end, so a method that takes the same lock can't read FFileID between its
// change and the posting. False when a control is missing, the target doesn't fit, nothing usable
// is selected or the command isn't posted.
bool TFTPPanel::BuildBatch(bool aUpload) {
  TCSGuard Guard(&RequestCS);
  if (!Guard || FQueueLb == nullptr || FRemoteDirectoryExplorer == nullptr || FLocalDirectoryExplorer == nullptr)
    return false;
  // A download goes into the folder or drive selected on the local side; any other local selection
  // ends the request here. An upload has no such check.
  if (!aUpload && !(FLocalDirectoryExplorer->SelectedIsFolder() || FLocalDirectoryExplorer->SelectedIsDrive()))
    return false;
  TDirectoryExplorer& Source = aUpload ? static_cast<TDirectoryExplorer&>(*FLocalDirectoryExplorer)
                                       : static_cast<TDirectoryExplorer&>(*FRemoteDirectoryExplorer);
  TDirectoryExplorer& Target = aUpload ? static_cast<TDirectoryExplorer&>(*FRemoteDirectoryExplorer)
                                       : static_cast<TDirectoryExplorer&>(*FLocalDirectoryExplorer);
  TSelectedFileInfoArray Items;
  if (!Source.GetSelectedFileInfoArray(Items)) return false;
  QString Folder = Target.SelectedFolderPath();
  // DstPath is to be a folder prefix, so the target's own separator is added when missing: with a
  // slash as separator /pub becomes /pub/, while /pub/ stays as it is. An empty folder stays
  // empty.
  if (!Folder.isEmpty() && !Folder.endsWith(Target.Separator())) Folder += Target.Separator();
  for (TSelectedFileInfo& Item : Items) Item.DstPath = Folder;
  // Taken from the remote explorer in both directions, even when the files come from the local
  // one. The batch and the posted command get the same ID.
  FFileID = FRemoteDirectoryExplorer->SelectedFileID();
  FBatch.Start(Items, FFileID);
  // Set after the batch is filled, because a row counted here may be asked for by index at once.
  FQueueLb->SetCount(static_cast<int>(Items.size()));
  // Runs for the length of the batch; TransferDone stops it.
  if (FTimer) static_cast<void>(FTimer->StartTicking());
  return PostCommand(aUpload ? FTP_TASK_UPLOAD : FTP_TASK_DOWNLOAD, aUpload ? FTP_UPLOAD_MSG : FTP_DOWNLOAD_MSG,
                     FFileID);
}

// Hands the index of each selected row to the batch. The rows stay in the list and are only
// repainted, so indexes don't shift during the loop.
void TFTPPanel::CancelSelectedFiles() {
  if (FQueueLb == nullptr) return;
  for (int I = 0; I < FQueueLb->Count(); ++I)
    if (FQueueLb->Selected(I)) static_cast<void>(FBatch.CancelSelectedFile(I));
  FQueueLb->Invalidate();
}

// Opens the cancel menu at the pointer. X and Y are in the list's coordinates and the menu wants
// the screen's. False, with no menu, when the list is empty or has no current row.
bool TFTPPanel::QueueMouseUp(int X, int Y) {
  if (FPopupMenu == nullptr || FQueueLb == nullptr || FQueueLb->Count() == 0 || FQueueLb->ItemIndex() < 0)
    return false;
  const TPoint At = FQueueLb->ClientToScreen(TPoint{X, Y});
  FPopupMenu->PopupEx(At.X, At.Y);
  return true;
}

void TFTPPanel::ClearTransferList() {
  FBatch.Clear();
  if (FQueueLb != nullptr) FQueueLb->SetCount(0);
}

// Ends a batch on the tab's side: count the losses, empty the list, end the task, stop the timer,
// then refresh the side that received files, with an error box first if the batch failed. The task
// ends before the check for missing controls, so that early return can't leave it running.
void TFTPPanel::TransferDone(bool aUpload, bool aSuccess, int aFailures) {
  // How many files the batch lost, counted before the list empties.
  int Failed = 0;
  const int Count = FBatch.Count();
  for (int I = 0; I < Count; ++I) {
    TSelectedFileInfo Item;
    if (FBatch.Item(I, Item) && Item.Status == TRANSFER_ERROR) ++Failed;
  }
  // The larger of the two counts, not their sum: 2 rows marked as failed and an aFailures of 3
  // give 3.
  Failed = std::max(Failed, aFailures);
  ClearTransferList();
  TDirectoryExplorer* Target = aUpload ? static_cast<TDirectoryExplorer*>(FRemoteDirectoryExplorer)
                                       : static_cast<TDirectoryExplorer*>(FLocalDirectoryExplorer);
  EndTask(aUpload ? FTP_TASK_UPLOAD : FTP_TASK_DOWNLOAD);
  if (Target == nullptr || !FTimer || FQueueLb == nullptr) return;
  static_cast<void>(FTimer->StopTimer());
  FQueueLb->Invalidate();
  if (aSuccess) {
    Target->EnableComponents();
    Target->RefreshChildren(NO_NODE_ID);
    return;
  }
  // GetThreadErrorText starts with its own blank line or is empty, so it is appended without a
  // separator.
  QString Text = Tr(aUpload ? kSlotUploadError : kSlotDownloadError) + GetThreadErrorText();
  if (Failed > 0)
    Text += QStringLiteral("\r\n\r\n") + QStringLiteral("%1 of %2 files failed.").arg(Failed).arg(Count);
  ShowErrorMsg(Tr(kSlotNetworkError), Text);
  Target->ResetStatus();
  // What did arrive shows.
  Target->RefreshChildren(NO_NODE_ID);
}

// --- Painting -------------------------------------------------------------------------------

QStringList TFTPPanel::RowTexts(int aIndex) {
  TSelectedFileInfo Item;
  // An index outside the batch gives an empty list, so a caller has to know the row exists before
  // it picks a text by number.
  if (!FBatch.Item(aIndex, Item)) return {};
  // Read once, so that the speed and the last column are worked out for the same moment.
  const double Now = FBatch.Now();
  return {Item.Name,
          QString::number(TransferPercent(Item)) + u'%',
          BytesToStr(Item.WorkCount, true),
          BytesToStr(Item.Size, true),
          TransferSpeedText(Item, Now),
          TransferLastColumnText(Item, Now)};
}

// Paints the background first and the cells after it. A row whose item has left the batch
// therefore still gets its background and merely shows no text.
void TFTPPanel::DrawQueueItem(int aIndex, const TRect& aRect, TOwnerDrawState aState, unsigned aAction) {
  TListBoxEx* List = FQueueLb;
  if (List == nullptr || FQueueHC == nullptr) return;
  bool Selected = false;
  // When the paint is for a selection change, the state passed in decides; otherwise the list is
  // asked. With HideSelection on, no row is drawn as selected.
  if (!List->HideSelection())
    Selected = (aAction & win::ODA_SELECT) ? (aState & odSelected) != 0 : List->Selected(aIndex);
  TCanvas& Canvas = List->Canvas();
  gfx::HDC DC = Canvas.Handle();
  const TRect Last = Inclusive(aRect);
  TColor NameColor = clMenuText;
  TColor OtherColor = clGrayText;
  if (UseThemes()) {
    IStyleServices& Style = *StyleServices();
    NameColor =
        Style.GetStyleFontColor(Selected ? TStyleFont::sfListItemTextSelected : TStyleFont::sfListItemTextNormal);
    OtherColor = Style.GetStyleFontColor(TStyleFont::sfListItemTextDisabled);
    TCustomUxTheme::DrawListBoxItemBkg(Last, Last, DC, false, Selected);
  } else if (Selected) {
    NameColor = clHighlightText;
    OtherColor = clHighlightText;
    FillHighlightRect(Last, Last, DC, false);
  } else {
    Canvas.FillRect(aRect);
  }
  TSelectedFileInfo Item;
  // The cells below use sections 0 to 5, so fewer than six sections means no text at all.
  if (FQueueHC->SectionCount() <= 5 || aIndex >= List->Count() || !FBatch.Item(aIndex, Item)) return;
  const QStringList Texts = RowTexts(aIndex);
  const gfx::UINT Format = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX;
  const auto Cell = [&](int aSection) {
    const THeaderSection* Section = FQueueHC->Section(aSection);
    int Right = Section->Right() - 1;
    // The last cell is also cut at the row's own right edge: a section ending at 1000 in a row
    // ending at 983 gives 982, which keeps right-aligned text inside the row.
    if (aSection == 5) Right = std::min(aRect.Right, Section->Right()) - 1;
    return TRect{Section->Left() + 1, aRect.Top + 1, Right, aRect.Bottom - 1};
  };
  DC->SetBkMode(gfx::TRANSPARENT);
  TFont Font = List->Font();
  Font.SetStyle(TFontStyles(fsBold));
  DC->SelectObject(Font.Handle());
  DC->SetTextColor(ColorToRGB(NameColor));
  TRect Name = Cell(0);
  DC->DrawTextW(Texts[0], Name, Format | gfx::DT_LEFT);
  Font.SetStyle(TFontStyles(0));
  // The handle is selected again after the style change; without this the remaining columns would
  // be drawn in the name's bold font.
  DC->SelectObject(Font.Handle());
  DC->SetTextColor(ColorToRGB(OtherColor));
  const TRect Bar = Cell(1);
  // The bar is given the byte counts themselves, WorkCount out of Size, not the percentage shown.
  // The text comes after it because the bar would otherwise cover it.
  DrawGradientProgressBar(DC, Bar, TRect{0, 0, 0, 0}, List->Color(), kBarInner, kBarFrame, kBarEdge, kBarCentre,
                          Item.WorkCount, 0, Item.Size);
  DrawInvertedText(DC, Bar, Font, Texts[1], Format | gfx::DT_CENTER);
  for (int I = 2; I < 6; ++I) {
    TRect Text = Cell(I);
    DC->DrawTextW(Texts[I], Text, Format | gfx::DT_RIGHT);
  }
}
