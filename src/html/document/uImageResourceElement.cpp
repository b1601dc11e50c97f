// The image element's life: processing, notices to its owners, animation,
// copies, descriptions and drawing through the current frame.
#include "html/document/uImageResourceElement.h"

#include <algorithm>

#include "foundation/uStateNames.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"

// The frame list exists, empty, from the start, because Process takes an empty list as not decoded
// yet and a null one as a failure.
TImageResourceElement::TImageResourceElement(quint32 aID, bool aUseGDIPlus)
    : TResourceElement(aID), FImageFrameList(std::make_unique<TImageFrameList>()), FUseGDIPlus(aUseGDIPlus) {}

TImageResourceElement::~TImageResourceElement() {
  // A tick that runs meanwhile must not make a new timer or arm this one again.
  FCreateTimer.store(false);
  // The timer is moved out under the lock but joined outside it. A running tick needs AniStatusCS
  // to finish, so waiting for the thread with the lock held would deadlock. With FTimer null and
  // FAniStatus 0, a late StopAnimation finds nothing to stop.
  std::unique_ptr<TEventThread> Timer;
  {
    TCSGuard Guard(&AniStatusCS);
    Timer = std::move(FTimer);
    FAniStatus = 0;
  }
  if (Timer) {
    Timer->Terminate();
    Timer->StopTimer();
    // The quit message wakes a thread that is waiting on its message queue, so that WaitFor does
    // not wait on an idle thread.
    win::PostThreadMessage(Timer->ThreadID(), win::WM_QUIT, 0, 0);
    Timer->WaitFor();
    Timer.reset();
  }
  // Comes after the join, since the tick still takes this lock until its thread has ended.
  AniStatusCS.MarkDestroyed();
}

QString TImageResourceElement::DefaultExtension() const {
  switch (FFileType.load()) {
    case IMAGE_FILE_GIF: return QStringLiteral(".gif");
    case IMAGE_FILE_PNG: return QStringLiteral(".png");
    case IMAGE_FILE_JPEG: return QStringLiteral(".jpg");
    case IMAGE_FILE_BMP: return QStringLiteral(".bmp");
    case IMAGE_FILE_ICO: return QStringLiteral(".ico");
    case IMAGE_FILE_WEBP: return QStringLiteral(".webp");
    default: return TResourceElement::DefaultExtension();
  }
}

QString TImageResourceElement::GetDefaultFileName() const {
  const QString Image = GlobalTranslations().GetItem(3);
  const QString HostName = Host();
  return HostName.isEmpty() ? Image : HostName + QLatin1Char('_') + Image;
}

// Without a content type object the answer is false, which makes ProcessElementNoInc fail;
// ProcessElementFavIcon does not ask.
bool TImageResourceElement::GetIsExpectedContentType() const {
  TCSGuard Guard(&ContentTypeCS);
  const TContentType* Type = ContentTypeObject();
  return Type != nullptr && (Type->NoneMIMEType() || Type->ImageMIMEType());
}

void TImageResourceElement::CountAsPending(IResourceDocument* aDocument) { aDocument->AddImage(ID()); }

void TImageResourceElement::SetIsBackground(bool aValue) {
  if (!aValue) FIsBackground.store(false);
}

// --- Notices ---------------------------------------------------------------

void TImageResourceElement::OwnerSetCompleted() {
  TNoticeFacts Facts = NoticeFacts();
  Facts.IsBackground = FIsBackground.load();
  PostOwnerNotices(TOwnerNoticeKind::ImageCompleted, Facts);
}

void TImageResourceElement::OwnerSendRepaint() {
  // Unlike the completion notice this one goes out while the element is stopping:
  // an element whose owners all left once is stopping for good, and still
  // animates for the owners that come later.
  const TNoticeFacts Facts = NoticeFacts();
  // Takes OwnerInfoListCS, which ranks before AniStatusCS, so a caller must not enter with only
  // AniStatusCS held. Owners that are not documents get the notice without the visibility test.
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    const TOwnerInfo& Owner = **It;
    if (Owner.OwnerType == OWNER_TYPE_DOCUMENT) {
      // A hidden document, or one still loading, paints the frame it needs when it
      // comes to it.
      const IResourceDocument* Doc = Owner.Document();
      if (Doc == nullptr || !Doc->GetShowing() || !Doc->GetFinishedDownloading()) continue;
    }
    DeliverOwnerNotice(Owner, OwnerNoticeFor(TOwnerNoticeKind::ImageRepaint, Owner, Facts), Facts);
  }
}

// --- Processing ------------------------------------------------------------

void TImageResourceElement::ProcessElement() {
  (void)ProcessElementNoInc();
  OwnerSetCompleted();
  // Needs no test of the result: after a failed decode HasContents is false and StartAnimation
  // returns at once.
  StartAnimation();
}

bool TImageResourceElement::ProcessElementNoInc() { return Process(true, true); }

bool TImageResourceElement::ProcessElementFavIcon() { return Process(false, false); }

// Decodes into a local TDecoded without holding AniStatusCS, then hands the frames over in one
// locked step, so lock holders see either no frames or the full set. aCheckContentType is false
// for favicons, whose bytes may come without a type; aStampOwners decides whether the tick counts
// are set.
bool TImageResourceElement::Process(bool aCheckContentType, bool aStampOwners) {
  IsCacheCopy = false;
  {
    TCSGuard Guard(&AniStatusCS);
    if (!Guard) return false;
    // Decoded once: an element with its frames keeps them.
    if (FImageFrameList && !FImageFrameList->empty()) return HasContents;
  }
  TDecoded Decoded;
  const bool Done = FImageFrameList && (!aCheckContentType || GetIsExpectedContentType()) && Decode(Decoded);
  if (!Done) {
    // This frees the frame list itself, so a later Process on the same element finds it null and
    // fails again without decoding.
    ResetContents();
    SetStatus(RES_STATUS_PROCESSING_ERROR);
    return false;
  }
  {
    TCSGuard Guard(&AniStatusCS);
    if (!Guard) return false;
    // The frames move into the existing list instead of replacing it, so a pointer obtained from
    // ImageFrameList stays valid across a successful decode.
    for (auto& Frame : Decoded.Frames) FImageFrameList->push_back(std::move(Frame));
    FFrameDelayArray = std::move(Decoded.Delays);
    FDispMethodArray = std::move(Decoded.DispMethods);
    FWidth.store(Decoded.Width);
    FHeight.store(Decoded.Height);
    // Counted from the list after the move, so the number matches the frames really kept.
    FFrameCount.store(static_cast<quint32>(FImageFrameList->size()));
    FImageIdx.store(0);
    HasContents = true;
  }
  if (aStampOwners) SetTickCount();
  SetStatus(RES_STATUS_OK);
  return true;
}

void TImageResourceElement::ResetContents() {
  TCSGuard Guard(&AniStatusCS);
  FImageFrameList.reset();
  FFrameDelayArray.clear();
  FDispMethodArray.clear();
  FWidth.store(0);
  FHeight.store(0);
  FFrameCount.store(0);
  FImageIdx.store(0);
  FFileType.store(IMAGE_FILE_UNKNOWN);
  FIsBackground.store(true);
  HasContents = false;
}

QString TImageResourceElement::GetInfoString() {
  // The arguments bind to the literal alone, so a percent sign in the base text is left as it is.
  // The two strings go in with one call for the same reason: neither is searched for place markers
  // after insertion.
  return TResourceElement::GetInfoString() + QStringLiteral(", Size:%1x%2, Type:%3, IsBackground:%4")
                                                 .arg(FWidth.load())
                                                 .arg(FHeight.load())
                                                 .arg(ImageTypeToStr(static_cast<int>(FFileType.load())),
                                                      FIsBackground.load() ? QStringLiteral("True")
                                                                           : QStringLiteral("False"));
}

bool TImageResourceElement::CopyResource(TResourceElement* aSrcResource) {
  auto* Source = dynamic_cast<TImageResourceElement*>(aSrcResource);
  // Copying an element onto itself is refused before any lock is taken or list cleared. The base
  // part is copied first, and its failure ends the copy with this class's fields unchanged.
  if (Source == nullptr || Source == this || !TResourceElement::CopyResource(Source)) return false;
  // The source's lock before the copy's.
  TCSGuard SourceGuard(&Source->AniStatusCS);
  TCSGuard Guard(&AniStatusCS);
  if (!SourceGuard || !Guard) return false;
  FFileType.store(Source->FFileType.load());
  FWidth.store(Source->FWidth.load());
  FHeight.store(Source->FHeight.load());
  FFrameCount.store(Source->FFrameCount.load());
  // A source without a size has no picture to give, so the copy succeeds as one without contents.
  if (FWidth.load() == 0 || FHeight.load() == 0) {
    HasContents = false;
    return true;
  }
  FFrameDelayArray.clear();
  if (!FImageFrameList || !Source->FImageFrameList) return false;
  for (std::size_t i = 0; i < Source->FImageFrameList->size(); ++i) {
    // Frames are copied one by one, so each element owns its own. With an empty target and three
    // source frames of which the second cannot be copied, the list ends with two frames and the
    // delays of the first and third.
    auto Copy = std::make_unique<TImageFrame>();
    // A frame that cannot be copied goes with its delay, so the two stay in step.
    if (!Copy->CopyFromImageFrame((*Source->FImageFrameList)[i].get())) continue;
    FImageFrameList->push_back(std::move(Copy));
    FFrameDelayArray.push_back(i < Source->FFrameDelayArray.size() ? Source->FFrameDelayArray[i] : 0);
  }
  // Counts as copied when at least one frame is there, even if others were skipped.
  return !FImageFrameList->empty();
}

// --- Animation -------------------------------------------------------------

quint32 TImageResourceElement::GetFrameDelay() const {
  TCSGuard Guard(&AniStatusCS);
  const int Index = FImageIdx.load();
  if (!Guard || Index < 0 || static_cast<std::size_t>(Index) >= FFrameDelayArray.size()) return kMinFrameDelay;
  return std::clamp(FFrameDelayArray[static_cast<std::size_t>(Index)], kMinFrameDelay, kMaxFrameDelay);
}

quint8 TImageResourceElement::GetDispMethod() const {
  TCSGuard Guard(&AniStatusCS);
  const int Index = FImageIdx.load();
  if (!Guard || Index < 0 || static_cast<std::size_t>(Index) >= FDispMethodArray.size()) return 0;
  return FDispMethodArray[static_cast<std::size_t>(Index)];
}

// FAniStatus is 0 while idle and 1 while a pulse is armed, so a second call while running does
// nothing. The list size is tested besides FFrameCount because CopyResource takes the source's
// count but may skip frames.
void TImageResourceElement::StartAnimation() {
  TCSGuard Guard(&AniStatusCS);
  if (!Guard || !HasContents || FAniStatus != 0 || FFrameCount.load() <= 1 || !FImageFrameList ||
      FImageFrameList->size() <= 1)
    return;
  // An existing timer thread is used again with the current frame's delay; FCreateTimer governs
  // only the making of a new one. If the pulse cannot be started, the status stays 0 and a later
  // call may try again.
  if (FTimer) {
    FTimer->SetInterval(GetFrameDelay());
    if (FTimer->StartPulse()) FAniStatus = 1;
    return;
  }
  if (!FCreateTimer.load()) return;
  FTimer = std::make_unique<TEventThread>(EVENT_THREAD_TASK_PULSE);
  // The callback runs on the timer thread with a bare this, which holds because the destructor
  // waits for that thread before the members go.
  FTimer->SetOnTimerTick([this](TEventThread*, std::uint32_t aMsg, std::uint32_t, std::uint32_t) {
    if (aMsg == EVENT_THREAD_PULSE_MSG) Tick();
  });
  FTimer->SetInterval(GetFrameDelay());
  // Set before the thread starts and under the lock, so the first tick already finds a running
  // animation that it can stop.
  FAniStatus = 1;
  // It arms its first pulse by itself once it runs.
  FTimer->Start();
}

// The status returns to 0 only when the timer confirms the stop; otherwise it stays 1 and
// StartAnimation leaves the timer alone. The timer thread is kept for the next start.
void TImageResourceElement::StopAnimation() {
  TCSGuard Guard(&AniStatusCS);
  if (Guard && FAniStatus == 1 && FTimer && FTimer->StopTimer()) FAniStatus = 0;
}

// One step of the animation, run on the timer thread. The pulse is stopped, the index advanced,
// the owners asked to repaint, and the pulse armed anew, because the next frame may have a
// different delay.
void TImageResourceElement::Tick() {
  StopAnimation();
  {
    // The block releases AniStatusCS before the owners are notified. OwnerSendRepaint takes
    // OwnerInfoListCS, and holding the two the other way round would break the lock order.
    TCSGuard Guard(&AniStatusCS);
    if (!Guard || !FImageFrameList || FImageFrameList->empty()) return;
    const int Next = FImageIdx.load() + 1;
    // The index wraps at the end: with three frames it runs 0, 1, 2 and then 0 again.
    FImageIdx.store(static_cast<std::size_t>(Next) >= FImageFrameList->size() ? 0 : Next);
  }
  OwnerSendRepaint();
  // Held across the test and the start, so that the last owner cannot leave in
  // between and find the animation stopped, to see it armed again right after.
  TCSGuard Owners(&OwnerInfoListCS);
  // Without owners the animation rests on the frame just reached, until DoOwnerAdded starts it
  // again.
  if (Owners && !OwnerInfoList.empty()) StartAnimation();
}

bool TImageResourceElement::Animating() {
  TCSGuard Guard(&AniStatusCS);
  return Guard && FAniStatus == 1;
}

bool TImageResourceElement::HasTimer() {
  TCSGuard Guard(&AniStatusCS);
  return Guard && FTimer != nullptr;
}

// --- Drawing through the current frame --------------------------------------

TImageFrame* TImageResourceElement::CurrentFrame() const {
  // The index is read once, so the value tested is the value used even if a tick moves it on in
  // between.
  const int Index = FImageIdx.load();
  if (!FImageFrameList || Index < 0 || static_cast<std::size_t>(Index) >= FImageFrameList->size()) return nullptr;
  return (*FImageFrameList)[static_cast<std::size_t>(Index)].get();
}

void TImageResourceElement::DrawImage(gfx::HDC aDestHDC, const TRect& aDestRect, const TRect& aClipRect,
                                      bool aIsClipped, float aRatio) {
  if (TImageFrame* Frame = CurrentFrame()) Frame->DrawImage(aDestHDC, aDestRect, aClipRect, aIsClipped, aRatio);
}

void TImageResourceElement::FitImageOnRect(gfx::HDC aDestHDC, const TRect& aDestRect) {
  if (!HasContents) return;
  if (TImageFrame* Frame = CurrentFrame()) Frame->FitImageOnRect(aDestHDC, aDestRect);
}

void TImageResourceElement::TileBitmap(gfx::HDC DestHDC, int DestScanlineSize, int DestBitmapHeight,
                                       quint8* DestBufferBits, const TRect& RectDest, float aRatio, TPoint& Offset) {
  // A tile without width or height could not cover any area, so there is nothing to repeat.
  if (FWidth.load() == 0 || FHeight.load() == 0) return;
  if (TImageFrame* Frame = CurrentFrame())
    Frame->TileBitmap(DestHDC, DestScanlineSize, DestBitmapHeight, DestBufferBits, RectDest, aRatio, Offset);
}

// Width over height, so 300 x 200 gives 1.5. A height of 0 gives 0 instead of a division by zero,
// and callers that divide by the result must allow for that.
float TImageResourceElement::GetAspectRatio() const {
  const int W = FWidth.load();
  const int H = FHeight.load();
  return H == 0 ? 0.0f : static_cast<float>(W) / static_cast<float>(H);
}

void TImageResourceElement::SaveToBitmap(TBitmap* aBitmap) {
  if (TImageFrame* Frame = CurrentFrame()) Frame->SaveToBitmap(aBitmap);
}

void TImageResourceElement::SaveBufferBitsToStream(QIODevice* aStream) {
  if (TImageFrame* Frame = CurrentFrame()) Frame->SaveBufferBitsToStream(aStream);
}

// Without a current frame aRslBitmap keeps what it held before, and no error is reported; the
// other flips and the rotations behave alike.
void TImageResourceElement::VerticalFlipToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) {
  if (TImageFrame* Frame = CurrentFrame()) Frame->VerticalFlipToBitmap(aRslBitmap);
}

void TImageResourceElement::HorizontalFlipToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) {
  if (TImageFrame* Frame = CurrentFrame()) Frame->HorizontalFlipToBitmap(aRslBitmap);
}

void TImageResourceElement::Rotate0ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) {
  if (TImageFrame* Frame = CurrentFrame()) Frame->Rotate0ToBitmap(aRslBitmap);
}

void TImageResourceElement::Rotate90ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) {
  if (TImageFrame* Frame = CurrentFrame()) Frame->Rotate90ToBitmap(aRslBitmap);
}

void TImageResourceElement::Rotate180ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) {
  if (TImageFrame* Frame = CurrentFrame()) Frame->Rotate180ToBitmap(aRslBitmap);
}

void TImageResourceElement::Rotate270ToBitmap(std::unique_ptr<TBitmap>& aRslBitmap) {
  if (TImageFrame* Frame = CurrentFrame()) Frame->Rotate270ToBitmap(aRslBitmap);
}
