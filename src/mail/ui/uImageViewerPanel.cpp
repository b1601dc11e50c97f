/*
 * Shows one picture that a worker thread decodes and turns. LoadFromStream keeps the bytes and
 * starts the worker; its ready message makes ThreadReady pass them on, and its later messages lead
 * PictureDecoded or NewPicture to copy the rendered picture into FBitmap. ZoomChange then sizes
 * the shown image and DrawPicture stretches FBitmap into it, so FBitmap itself stays unzoomed.
 * Saving and printing ask the worker object directly, under its lock. DestroyThread must end the
 * worker before the panel goes, because the worker sends its messages to the panel.
 */
#include "mail/ui/uImageViewerPanel.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <exception>

#include "i18n/uTranslations.h"
#include "mail/uViewerMessages.h"
#include "mail/ui/uAttachmentPanel.h"
#include "mail/ui/uFSImageViewer.h"
#include "mail/ui/uImageViewerPanelThread.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uPrintService.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uBlueTrackBar.h"
#include "ui/controls/uImgLibrary.h"

namespace {

// Sizes at 96 dots per inch.
constexpr int kButtonBarHeight = 28;
// A step of 26 with a width of 23 leaves a gap of 3 between buttons.
constexpr int kButtonLeft = 3, kButtonTop = 3, kButtonWidth = 23, kButtonHeight = 22, kButtonStep = 26;
constexpr int kSliderWidth = 300;
constexpr int kGlyphSize = 16;
// The slider's range in thousandths: 0.1 % to 300 %.
constexpr int kMinZoom = 1, kMaxZoom = 3000, kNoZoom = 1000;
// Below the title, before the picture, in printer pixels.
constexpr int kTitleGap = 10;
constexpr int kTitlePoints = 12;

// The translation slot of a button's hint and its picture's index in the image library, kept
// together because creation, UpdateTranslation and LoadStatusImages all read these rows.
struct TButtonRow {
  int HintSlot;
  int Glyph;
};
constexpr TButtonRow kSave{1164, 190}, kPrint{1140, 167}, kFullScreen{1165, 120}, kRotateLeft{1166, 188},
    kRotateRight{1167, 189};

int RoundHalfAway(double aValue) { return static_cast<int>(std::lround(aValue)); }

// The bitmap must hold 32 bits per pixel, as CopyOverWhite leaves it, because each row is copied
// as width x 4 bytes. Rows go one at a time, so the two row layouts in memory need not match.
QImage ToQImage(TBitmap& aBitmap) {
  QImage Image(aBitmap.Width(), aBitmap.Height(), QImage::Format_RGB32);
  for (int Y = 0; Y < aBitmap.Height(); ++Y)
    if (const quint32* Line = aBitmap.ScanLine(Y))
      std::memcpy(Image.scanLine(Y), Line, static_cast<size_t>(aBitmap.Width()) * 4);
  return Image;
}

}  // namespace

int FitZoom(int aBoxWidth, int aBoxHeight, int aImgWidth, int aImgHeight) {
  // An axis without a usable extent counts as 1000 and so still caps the other one: a box 0 wide
  // and 300 high with a picture 600 high gives min(1000, 500) = 500.
  const int ByWidth = aBoxWidth < 1 || aImgWidth < 1 ? kNoZoom : RoundHalfAway(double(aBoxWidth) / aImgWidth * 1000);
  const int ByHeight =
      aBoxHeight < 1 || aImgHeight < 1 ? kNoZoom : RoundHalfAway(double(aBoxHeight) / aImgHeight * 1000);
  // A rounded result can be 0, as for a box of 1 and a picture of 3000. The other axis then
  // decides; if both are 0, the result is 0 and PictureDecoded raises it to the slider's minimum.
  if (ByWidth < 1 || ByHeight < 1) return ByWidth > 0 ? ByWidth : ByHeight;
  return std::min(ByWidth, ByHeight);
}

TRect ImagePrintRect(const TRect& aArea, int aImgWidth, int aImgHeight) {
  const int AreaW = aArea.Right - aArea.Left;
  const int AreaH = aArea.Bottom - aArea.Top;
  // The extent checks also keep the divisions below from dividing by zero. A picture exactly as
  // large as the area goes on to the fitting code, which gives the same size.
  if ((aImgWidth < AreaW && aImgHeight < AreaH) || aImgWidth <= 0 || aImgHeight <= 0 || AreaH <= 0)
    return TRect{aArea.Left, aArea.Top, aArea.Left + aImgWidth, aArea.Top + aImgHeight};
  const double Aspect = double(aImgWidth) / aImgHeight;
  const double AreaAspect = double(AreaW) / AreaH;
  // The relatively wider picture takes the full width: 2000 x 500 in an area of 1000 x 500 has
  // aspect 4 against 2 and becomes 1000 x 250. A 1000 x 1000 picture has aspect 1, takes the full
  // height and becomes 500 x 500.
  if (Aspect > AreaAspect) return TRect{aArea.Left, aArea.Top, aArea.Right, aArea.Top + RoundHalfAway(AreaW / Aspect)};
  if (Aspect < AreaAspect) return TRect{aArea.Left, aArea.Top, aArea.Left + RoundHalfAway(AreaH * Aspect), aArea.Bottom};
  return aArea;
}

TImageViewerPanel::TImageViewerPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

// DestroyObjects may have ended the worker already; DestroyThread then finds no thread and
// returns.
TImageViewerPanel::~TImageViewerPanel() { DestroyThread(); }

void TImageViewerPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  FFullScreenViewer = std::make_unique<TFSImageViewer>();
  FImagePanel = TComponent::CreateOwned<TPanel>(*this);
  FImagePanel->SetParent(this);
  FImagePanel->SetAlign(alClient);
  FImagePanel->SetColor(clWhite);
  FImagePanel->SetShowCaption(false);

  FButtonPanel = TComponent::CreateOwned<TPanel>(*this);
  FButtonPanel->SetParent(FImagePanel);
  FButtonPanel->SetAlign(alTop);
  FButtonPanel->SetHeight(ScaleToScreen(kButtonBarHeight));
  FButtonPanel->SetParentColor(true);
  FButtonPanel->SetShowCaption(false);
  int Left = ScaleToScreen(kButtonLeft);
  // Left is captured by reference and moves on with each button, so the order of the calls is the
  // order on screen. At 96 dots per inch the five buttons start at 3, 29, 55, 81 and 107, and the
  // slider follows at 133.
  const auto MakeButton = [&](const TButtonRow& aRow, TNotifyEvent aClick) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FButtonPanel);
    Button->SetBounds(Left, ScaleToScreen(kButtonTop), ScaleToScreen(kButtonWidth), ScaleToScreen(kButtonHeight));
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->SetHint(GlobalTranslations().GetItem(aRow.HintSlot));
    Button->OnClick = std::move(aClick);
    Left += ScaleToScreen(kButtonStep);
    return Button;
  };
  FSaveBtn = MakeButton(kSave, [this](TObject*) { SaveClick(); });
  FPrintBtn = MakeButton(kPrint, [this](TObject*) { PrintClick(); });
  FFullScreenBtn = MakeButton(kFullScreen, [this](TObject*) { FullScreenClick(); });
  FRotateLeftBtn = MakeButton(kRotateLeft, [this](TObject*) { Rotate(false); });
  FRotateRightBtn = MakeButton(kRotateRight, [this](TObject*) { Rotate(true); });
  FZoomTb = TComponent::CreateOwned<TBlueTrackBar>(*this);
  FZoomTb->SetParent(FButtonPanel);
  FZoomTb->SetBounds(Left, 0, ScaleToScreen(kSliderWidth), ScaleToScreen(kButtonBarHeight));
  FZoomTb->SetMin(kMinZoom);
  FZoomTb->SetMax(kMaxZoom);
  FZoomTb->SetPosition(kNoZoom);
  FZoomTb->SetTickStyle(tsNone);
  FZoomTb->SetTabStop(true);
  // Connected after the range and position are set, so that setting up the slider does not call
  // ZoomChange.
  FZoomTb->OnChange = [this](TObject*) { ZoomChange(); };

  FScrollBox = TComponent::CreateOwned<TScrollBox>(*this);
  FScrollBox->SetParent(FImagePanel);
  FScrollBox->SetAlign(alClient);
  FScrollBox->SetTabStop(true);
  FImage = TComponent::CreateOwned<TImage>(*this);
  FImage->SetParent(FScrollBox);
  FImage->SetBounds(0, 0, 0, 0);
  // Holds the picture at its own size; the zoomed copy is the one inside FImage. Each zoom step
  // starts from this one, so scaling losses do not add up.
  FBitmap = std::make_unique<TBitmap>();
  FBitmap->SetPixelFormat(pf32bit);
}

// WM_QUIT wakes a worker that is waiting for messages, so that it can notice Terminate. WaitFor
// has to come before reset, or the object would be freed while its thread still runs.
void TImageViewerPanel::DestroyThread() {
  if (!FThread) return;
  FThread->Terminate();
  win::PostThreadMessage(FThread->ThreadID(), win::WM_QUIT, 0, 0);
  FThreadID = 0;
  FThread->WaitFor();
  FThread.reset();
}

void TImageViewerPanel::DestroyObjects() {
  DestroyThread();
  FBitmap.reset();
  FStream.clear();
  // Closing the tab closes a full-screen view that still shows.
  FFullScreenViewer.reset();
  TTabContentsPanel::DestroyObjects();
}

void TImageViewerPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  if (GlobalImgLibrary == nullptr) return;
  const int Glyph = ScaleToScreen(kGlyphSize);
  const std::pair<TSpeedButton*, int> Glyphs[] = {{FSaveBtn, kSave.Glyph},
                                                  {FPrintBtn, kPrint.Glyph},
                                                  {FFullScreenBtn, kFullScreen.Glyph},
                                                  {FRotateLeftBtn, kRotateLeft.Glyph},
                                                  {FRotateRightBtn, kRotateRight.Glyph}};
  for (const auto& [Button, Image] : Glyphs)
    if (Button != nullptr) GlobalImgLibrary->LoadImage(Image, Button, clBtnFace, true, Glyph, Glyph);
}

void TImageViewerPanel::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  const std::pair<TSpeedButton*, int> Hints[] = {{FSaveBtn, kSave.HintSlot},
                                                 {FPrintBtn, kPrint.HintSlot},
                                                 {FFullScreenBtn, kFullScreen.HintSlot},
                                                 {FRotateLeftBtn, kRotateLeft.HintSlot},
                                                 {FRotateRightBtn, kRotateRight.HintSlot}};
  for (const auto& [Button, Slot] : Hints)
    if (Button != nullptr) Button->SetHint(GlobalTranslations().GetItem(Slot));
}

void TImageViewerPanel::SetFocusedComponent() {
  if (FScrollBox != nullptr && Showing() && FScrollBox->CanFocus()) FScrollBox->SetFocus();
}

// A panel takes one picture in its life: once a worker exists, further calls return false. True
// means that the worker was started, not that the bytes can be decoded. The bytes wait in FStream
// because the worker's image element does not exist until its CreateResources has run.
bool TImageViewerPanel::LoadFromStream(const QByteArray& aStream, const QString& aContentType) {
  if (FThread) return false;
  try {
    FContentType = aContentType;
    FStream = aStream;
    FThread = std::make_unique<TImageViewerPanelThread>(this);
    FThread->AfterConstruction();
    // Set before Start, so the id is known before the worker can report that it is ready.
    FThreadID = FThread->ThreadID();
    FThread->Start();
    return true;
  } catch (const std::exception& E) {
    qCWarning(lcMailUi, "image viewer: the picture could not be handed over: %s", E.what());
    return false;
  }
}

bool TImageViewerPanel::SaveToStream(QByteArray& aStream) { return FThread && FThread->SaveToStream(aStream); }

// The worker's reports end here and are not passed to the base class. WParam tells whether a
// picture was rendered.
void TImageViewerPanel::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case VIEWER_THREAD_READY_MSG:
      ThreadReady();
      return;
    case VIEWER_RESOURCE_PROCESSED_MSG:
      PictureDecoded(aMessage.WParam != 0);
      return;
    case VIEWER_NEW_FRAME_MSG:
      if (aMessage.WParam != 0) NewPicture();
      return;
    default:
      TTabContentsPanel::WndProc(aMessage);
  }
}

// Runs on the main thread and fills the worker's element under its lock; decoding is then
// requested by message. FStream is cleared only when both steps succeed. From then on the element
// holds the received bytes, and SaveToStream reads them from there.
void TImageViewerPanel::ThreadReady() {
  ResetStatus();
  if (FThread && FThread->LoadFromStream(FStream, FContentType) &&
      SendPanelThreadMessage(VIEWER_PROCESS_RESOURCE_MSG, 0, 0))
    FStream.clear();
}

void TImageViewerPanel::PictureDecoded(bool aDecoded) {
  // An undecodable picture leaves the tab empty, and nothing is said.
  if (!aDecoded || !FThread || !FBitmap || !FThread->CopyBitmap(*FBitmap)) return;
  FImgWidth = FBitmap->Width();
  FImgHeight = FBitmap->Height();
  // Small pictures are enlarged up to the slider's end: 10 x 10 in a box of 800 x 600 fits at
  // 60000, which is clamped to 3000.
  if (FScrollBox != nullptr && FZoomTb != nullptr)
    FZoomTb->SetPosition(std::clamp(FitZoom(FScrollBox->ClientWidth(), FScrollBox->ClientHeight(), FImgWidth, FImgHeight),
                                    kMinZoom, kMaxZoom));
  // Called directly so that the picture is drawn even if setting the slider did not fire its
  // change handler.
  ZoomChange();
  // Animation starts after the first picture has been copied, because the worker renders no new
  // frame while the last one is still waiting.
  static_cast<void>(SendPanelThreadMessage(VIEWER_START_ANIMATION_MSG, 0, 0));
}

// Serves both turns and animation frames. The extents are read again because a quarter turn swaps
// them, while the zoom stays as the user left it.
void TImageViewerPanel::NewPicture() {
  if (!FThread || !FBitmap || !FThread->CopyBitmap(*FBitmap)) return;
  FImgWidth = FBitmap->Width();
  FImgHeight = FBitmap->Height();
  ZoomChange();
}

int TImageViewerPanel::Zoom() const { return FZoomTb != nullptr ? FZoomTb->Position() : kNoZoom; }

void TImageViewerPanel::SetZoom(int aValue) {
  if (FZoomTb != nullptr) FZoomTb->SetPosition(std::clamp(aValue, kMinZoom, kMaxZoom));
  ZoomChange();
}

// Does nothing until a picture has arrived. At a zoom of 500, 640 x 480 is shown as 320 x 240; at
// least one pixel remains each way, so 400 at a zoom of 1 gives 1, not 0.
void TImageViewerPanel::ZoomChange() {
  if (FImage == nullptr || FImgWidth <= 0 || FImgHeight <= 0) return;
  const double Factor = Zoom() / 1000.0;
  const int W = std::max(1, RoundHalfAway(FImgWidth * Factor));
  const int H = std::max(1, RoundHalfAway(FImgHeight * Factor));
  FImage->SetBounds(0, 0, W, H);
  TBitmap& Shown = FImage->Picture();
  Shown.SetPixelFormat(pf32bit);
  Shown.SetSize(W, H);
  DrawPicture();
}

void TImageViewerPanel::DrawPicture() {
  if (!FBitmap || FBitmap->Empty() || FImage == nullptr) return;
  // While the full-screen form shows, pictures go there and the panel's own image is not
  // repainted.
  if (FFullScreenViewer && FFullScreenViewer->ShowingForm()) {
    static_cast<void>(FFullScreenViewer->DrawCustomBitmap(FBitmap.get()));
    return;
  }
  TBitmap& Shown = FImage->Picture();
  Shown.Canvas().Brush().Color = clWhite;
  Shown.Canvas().FillRect(TRect{0, 0, Shown.Width(), Shown.Height()});
  gfx::HDC DC = Shown.Canvas().Handle();
  // HALFTONE averages source pixels, which looks smoother but costs more time; COLORONCOLOR drops
  // them when shrinking. Without a manager the quick mode is used.
  const bool Smooth = DownloadManager() != nullptr && ManagerSettings(DownloadManager())->HQImageViewer();
  DC->SetStretchBltMode(Smooth ? gfx::HALFTONE : gfx::COLORONCOLOR);
  DC->StretchBlt(0, 0, Shown.Width(), Shown.Height(), FBitmap->Canvas().Handle(), 0, 0, FBitmap->Width(),
                 FBitmap->Height(), gfx::SRCCOPY);
  FImage->PictureChanged();
  // Counts each drawing on the panel, including those after a zoom change, but not pictures sent
  // to the full-screen view.
  ++FShownPictures;
}

// Only asks for the turn; the result comes back as VIEWER_NEW_FRAME_MSG. The sign of LParam gives
// the direction, 1 for right and -1 for left.
void TImageViewerPanel::Rotate(bool aRight) {
  static_cast<void>(SendPanelThreadMessage(VIEWER_ROTATE_RESOURCE_MSG, 0, aRight ? 1 : static_cast<win::LPARAM>(-1)));
}

void TImageViewerPanel::SaveClick() {
  QByteArray Bytes;
  if (!SaveToStream(Bytes)) return;
  SaveReceivedBytes(*this, ParentFormHandle(), FFileName, Bytes, QString());
}

void TImageViewerPanel::FullScreenClick() {
  if (!FFullScreenViewer) return;
  const bool Smooth = DownloadManager() != nullptr && ManagerSettings(DownloadManager())->HQImageViewer();
  // DrawPicture gives the current picture to the full-screen view if that is showing by now,
  // otherwise it repaints the panel.
  if (FFullScreenViewer->Execute(Smooth)) DrawPicture();
}

void TImageViewerPanel::PrintClick() {
  if (!FThread) return;
  TBitmap Frame;
  // Copied before the print dialog opens, so an animation that runs on meanwhile does not change
  // what is printed.
  if (!FThread->CopyFrame(Frame)) return;
  int Copies = 1;
  IPrintService& Service = PrintService();
  if (!Service.Execute(ParentFormHandle(), Copies)) return;
  std::unique_ptr<QPrinter> Job = Service.NewJob(FFileName);
  if (!Job) return;
  // Copies and orientation are set before Painter.begin, since a printer's settings must be in
  // place before painting starts.
  Job->setCopyCount(Copies);
  Job->setPageOrientation(QPageLayout::Portrait);
  QPainter Painter;
  if (!Painter.begin(Job.get())) return;
  // Converts 96 per inch units to printer pixels, for the margins as well as the picture: at 600
  // dots per inch the ratio is 6.25 and a picture 640 wide becomes 4000.
  const double Ratio = Job->resolution() / 96.0;
  const TRect Margins96 = DownloadManager() != nullptr ? ManagerSettings(DownloadManager())->PrinterMargins() : TRect{};
  const QRect Page = Job->pageLayout().fullRectPixels(Job->resolution());
  const int Left = RoundHalfAway(Margins96.Left * Ratio), Top = RoundHalfAway(Margins96.Top * Ratio);
  const int Right = Page.width() - RoundHalfAway(Margins96.Right * Ratio);
  const int Bottom = Page.height() - RoundHalfAway(Margins96.Bottom * Ratio);
  QFont Title = Painter.font();
  Title.setPointSize(kTitlePoints);
  Painter.setFont(Title);
  // Measured with the painter already on the printer, so the height is in printer pixels like the
  // rest of the layout.
  const int TitleHeight = Painter.fontMetrics().height();
  Painter.drawText(QRect(Left, Top, Right - Left, TitleHeight), Qt::AlignHCenter | Qt::AlignTop, FFileName);
  const TRect Area{Left, Top + TitleHeight + kTitleGap, Right, Bottom};
  const TRect Place =
      ImagePrintRect(Area, RoundHalfAway(Frame.Width() * Ratio), RoundHalfAway(Frame.Height() * Ratio));
  Painter.drawImage(QRect(Place.Left, Place.Top, Place.Right - Place.Left, Place.Bottom - Place.Top), ToQImage(Frame));
  Painter.end();
}
