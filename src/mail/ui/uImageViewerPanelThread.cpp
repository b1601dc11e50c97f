/*
 * Holds the picture element and renders its current frame, turned as asked, for a panel on another
 * thread. ResourceCS guards everything the two threads share. Render and CopyBitmap take turns
 * through FCopied: a new picture is rendered only after the last one was taken, so a slow panel
 * skips frames instead of queueing them. The panel is told by message and then fetches the picture
 * itself.
 */
#include "mail/ui/uImageViewerPanelThread.h"

#include <QBuffer>

#include "html/document/uImageFrame.h"
#include "html/document/uImageResourceElement.h"
#include "mail/uViewerMessages.h"
#include "platform/win/Messages.h"
#include "platform/gfx/Colors.h"

// The source must have 32-bit pixels. The result is opaque, so later stretching and printing need
// not deal with transparency.
void CopyOverWhite(const TBitmap& aSrc, int aTransparency, TColor aTransparentColor, TBitmap& aDst) {
  aDst.SetPixelFormat(pf32bit);
  aDst.SetSize(aSrc.Width(), aSrc.Height());
  // clNone means no key and is kept out of the conversion. A key of 0xFF8040 becomes the pixel
  // 0x4080FF. Without a key KeyPixel is 0, so the loop tests Key as well, or black pixels would
  // turn white.
  const TColor Key = aTransparentColor == clNone ? clNone : ColorToRGB(aTransparentColor);
  // TColor keeps blue high, the pixels keep it low.
  const quint32 KeyPixel = Key == clNone ? 0 : ((Key & 0xFF) << 16) | (Key & 0xFF00) | ((Key >> 16) & 0xFF);
  for (int Y = 0; Y < aSrc.Height(); ++Y) {
    const quint32* From = const_cast<TBitmap&>(aSrc).ScanLine(Y);
    quint32* To = aDst.ScanLine(Y);
    if (From == nullptr || To == nullptr) continue;
    for (int X = 0; X < aSrc.Width(); ++X) {
      const quint32 P = From[X];
      if (aTransparency == IMAGE_TRANSPARENCY_ALPHA) {
        // The colours are taken as already multiplied by alpha, so white adds just 255 - alpha:
        // alpha 128 and a channel of 64 give 64 + 127 = 191. The cap at 255 keeps a channel from
        // spilling into the next.
        const quint32 Rest = 255 - (P >> 24);
        const auto Over = [&](int aShift) { return std::min<quint32>(255, ((P >> aShift) & 0xFF) + Rest) << aShift; };
        To[X] = 0xFF000000 | Over(16) | Over(8) | Over(0);
      } else if (aTransparency == IMAGE_TRANSPARENCY_COLORKEY && Key != clNone && (P & 0xFFFFFF) == KeyPixel) {
        To[X] = 0xFFFFFFFF;
      } else {
        To[X] = 0xFF000000 | P;
      }
    }
  }
}

TImageViewerPanelThread::TImageViewerPanelThread(IWinControlTarget* aControl) : TViewerPanelThread(aControl) {}

// Stops a thread that still runs before the members it uses are destroyed. After the panel's
// DestroyThread only the resources are left to free.
TImageViewerPanelThread::~TImageViewerPanelThread() {
  if (Started() && !Finished()) {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  FreeResources();
}

void TImageViewerPanelThread::CreateResources() {
  const TCSGuard Guard(&ResourceCS);
  if (!Guard) return;
  FImageRsc = std::make_unique<TImageResourceElement>(1, true);
  // The element's animation frames reach this thread's queue.
  static_cast<void>(FImageRsc->AddThreadID(ThreadID(), 0, 0));
  FBitmap = std::make_unique<TBitmap>();
  FBitmap->SetPixelFormat(pf32bit);
}

void TImageViewerPanelThread::FreeResources() {
  const TCSGuard Guard(&ResourceCS);
  if (!Guard) return;
  // The animation is stopped while the element still exists.
  if (FImageRsc) FImageRsc->StopAnimation();
  FImageRsc.reset();
  FBitmap.reset();
}

// Called on the panel's thread; false until CreateResources has made the element.
bool TImageViewerPanelThread::LoadFromStream(const QByteArray& aStream, const QString& aContentType) {
  const TCSGuard Guard(&ResourceCS);
  if (!Guard || !FImageRsc) return false;
  FImageRsc->SetContentType(aContentType);
  QBuffer Source;
  Source.setData(aStream);
  return Source.open(QIODevice::ReadOnly) && FImageRsc->LoadFromStream(&Source);
}

bool TImageViewerPanelThread::SaveToStream(QByteArray& aStream) {
  const TCSGuard Guard(&ResourceCS);
  if (!Guard || !FImageRsc) return false;
  QBuffer Target(&aStream);
  return Target.open(QIODevice::WriteOnly) && FImageRsc->SaveToStream(&Target);
}

// The caller must hold ResourceCS, as both callers here do. FImgRotation counts quarter turns from
// 0 to 3.
bool TImageViewerPanelThread::Render() {
  if (!FImageRsc || !FBitmap || !FCopied || FImageRsc->Width() <= 0 || FImageRsc->Height() <= 0) return false;
  switch (FImgRotation) {
    case 1: FImageRsc->Rotate90ToBitmap(FBitmap); break;
    case 2: FImageRsc->Rotate180ToBitmap(FBitmap); break;
    case 3: FImageRsc->Rotate270ToBitmap(FBitmap); break;
    default: FImageRsc->Rotate0ToBitmap(FBitmap); break;
  }
  const TImageFrameList* Frames = FImageRsc->ImageFrameList();
  const int Index = FImageRsc->ImageIdx();
  const TImageFrame* Frame =
      Frames != nullptr && Index >= 0 && Index < static_cast<int>(Frames->size()) ? (*Frames)[Index].get() : nullptr;
  // Kept with the rendered picture, so that CopyBitmap lays it over white by the rules of the
  // frame it came from.
  FTransparency = Frame != nullptr ? Frame->TransparencyType() : IMAGE_TRANSPARENCY_NONE;
  FTransparentColor = Frame != nullptr ? Frame->TransparentColor() : clNone;
  FCopied = false;
  return true;
}

// Hands out each rendered picture once; a second call returns false until Render has run again.
bool TImageViewerPanelThread::CopyBitmap(TBitmap& aDstBitmap) {
  const TCSGuard Guard(&ResourceCS);
  if (!Guard || !FBitmap || FBitmap->Empty() || FCopied) return false;
  CopyOverWhite(*FBitmap, FTransparency, FTransparentColor, aDstBitmap);
  FCopied = true;
  return true;
}

// Renders unturned into a bitmap of its own and leaves FBitmap and FCopied alone, so printing does
// not use up a picture meant for the screen.
bool TImageViewerPanelThread::CopyFrame(TBitmap& aDstBitmap) {
  const TCSGuard Guard(&ResourceCS);
  if (!Guard || !FImageRsc || FImageRsc->Width() <= 0) return false;
  std::unique_ptr<TBitmap> Frame;
  FImageRsc->Rotate0ToBitmap(Frame);
  if (!Frame) return false;
  CopyOverWhite(*Frame, FTransparency, FTransparentColor, aDstBitmap);
  return true;
}

bool TImageViewerPanelThread::ProcessResource() {
  bool Rendered = false;
  {
    const TCSGuard Guard(&ResourceCS);
    if (Guard && FImageRsc && FImageRsc->ProcessElementNoInc()) Rendered = Render();
  }
  // Sent after the lock is released, because the panel answers with CopyBitmap, which needs the
  // same lock on the main thread. A failure is reported too, with 0.
  static_cast<void>(SendCompMessage(VIEWER_RESOURCE_PROCESSED_MSG, Rendered ? 1 : 0, 0));
  return Rendered;
}

void TImageViewerPanelThread::HandleThreadMessage(const win::MSG& aMsg) {
  bool Rendered = false;
  {
    const TCSGuard Guard(&ResourceCS);
    if (!Guard || !FImageRsc) return;
    switch (aMsg.message) {
      case VIEWER_ROTATE_RESOURCE_MSG:
        // Adding 3 modulo 4 is one step back: a left turn from 0 gives 3, and a right turn from 3
        // gives 0. The signed cast keeps -1 from counting as a large positive number.
        FImgRotation = (FImgRotation + (static_cast<qint64>(aMsg.lParam) >= 1 ? 1 : 3)) % 4;
        // A turn replaces a picture the panel has not taken yet.
        FCopied = true;
        Rendered = Render();
        break;
      case VIEWER_START_ANIMATION_MSG:
        FImageRsc->StartAnimation();
        return;
      // Returns false while the previous picture is still waiting, and that animation frame is
      // then skipped without a message.
      case VIEWER_NEW_FRAME_MSG:
        Rendered = Render();
        break;
      default:
        return;
    }
  }
  if (Rendered) static_cast<void>(SendCompMessage(VIEWER_NEW_FRAME_MSG, 1, 0));
}
