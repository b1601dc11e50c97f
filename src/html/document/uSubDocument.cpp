// A frame's document: its bitmap, its view port from the host's content box, the
// wait for the host's size after parsing, and the reports it passes up.
#include "html/document/uSubDocument.h"

#include <QDebug>
#include <algorithm>
#include <mutex>

#include "foundation/uTimedLock.h"
#include "html/css/uLayoutNumbers.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/document/uSubDocumentHost.h"
#include "html/dom/uHtmlLog.h"
#include "html/elements/uA_Element.h"
#include "html/elements/uDocRoot_Element.h"
#include "html/layout/uFinalRects.h"
#include "html/layout/uScrollBarInfo.h"
#include "platform/gfx/GdiTypes.h"
#include "resources/elements/uDocumentCentral.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

// The priority a frame's text is fetched with.
constexpr quint8 kSubDocumentTextPriority = 3;
// The link action that opens a page in a new tab in front, and its action.
constexpr qint32 kLinkActionNewTabFront = 2;
constexpr qint32 kLinkActionOpen = 1;

}  // namespace

TSubDocument::TSubDocument(const TDocParameters& aParameters, IDocumentCentral* aCentral, const QString& aURI,
                           IDocumentComponent* aComponentObject, qint32 aPageID,
                           const TFormDataSetList* aFormDataSetList, const QString& aEncType, qint32 aPrevCodePage,
                           TNodeExt* aSubDocParentNode, TSubDocumentHost* aHost)
    : TDocument(aParameters, aCentral, aURI, aComponentObject, aPageID, aPrevCodePage, QString(), 1, QString(), false),
      FSubDocParentNode(aSubDocParentNode),
      FHost(aHost),
      FFormDataSetList(CopyFormDataSetList(aFormDataSetList)),
      FEncType(aEncType) {
  try {
    // The bitmap starts at a token 10 by 10 and gets its real size in ResizeDocBitmap. If it
    // cannot be made, the document goes on without one: resizing, drawing and copying each test
    // FDocBitmap first.
    FDocBitmap = std::make_unique<TTempBitmapMutex>(DefaultFont, 10, 10);
    FDocBitmap->AfterConstruction();
    FDocBitmap->ClearBitmap();
  } catch (const std::exception& e) {
    qCWarning(lcHtml) << "a frame's bitmap could not be made:" << e.what();
    FDocBitmap.reset();
  }
  // Counted at once, on the parent's thread: counted only once its own thread ran,
  // a parent that laid itself out in between would never give the frame its size.
  if (FHost != nullptr) AddParentTotalSubDocs(DocID());
}

TSubDocument::~TSubDocument() {
  RemoveParentTargetNames();
  // The threads end before the bitmap and the form data they use go, and the own
  // frames go before this document leaves its ancestors' books, which they are in.
  ReleaseRuntime();
  FSubDocumentsRelease.Release();
  RemoveFromAncestors();
  // Gives back the place the host took with ReserveSubDocument on the top document; without this
  // the frame would go on counting there after it is gone.
  if (FReservedOn != nullptr) FReservedOn->ReleaseSubDocument();
}

void TSubDocument::RemoveFromAncestors() {
  // A frame that goes before it completed (replaced, or dropped by the parser with
  // its frame set) must not keep its ancestors waiting for it.
  if (FHost == nullptr) return;
  // RemoveSubDoc is not passed up by an override here as AddSubDoc is, so the loop does the
  // climbing itself. It takes the id out of each ancestor and ends after the first one that is not
  // itself a frame. Without a host nothing was counted in the constructor, so there is nothing to
  // take out.
  const qint32 id = DocID();
  for (TDocument* ancestor = ParentDoc(); ancestor != nullptr;) {
    ancestor->RemoveSubDoc(id);
    const auto* const frame = dynamic_cast<const TSubDocument*>(ancestor);
    ancestor = frame != nullptr ? frame->ParentDoc() : nullptr;
  }
}

TNode* TSubDocument::ParentDocument() const {
  return FSubDocParentNode != nullptr ? FSubDocParentNode->ownerDocument() : nullptr;
}

TDocument* TSubDocument::ParentDoc() const { return NodeAs<TDocument>(ParentDocument()); }

// --- Bitmap -------------------------------------------------------------------

void TSubDocument::ResizeDocBitmap(bool aForcedBitmapSizeChange) {
  // From reference units to device pixels: a height of 200 at a ratio of 1.5 becomes 300.
  FViewPortHeight_orig = RoundToInteger(FViewPortHeight_refr * FPPIRatio);
  FViewPortWidth_orig = RoundToInteger(FViewPortWidth_refr * FPPIRatio);
  // No more of a frame is ever visible than the top document's view port: a frame
  // styled 50000 pixels wide gets no bitmap of that size.
  if (const TDocument* const top = TopDocument(); top != nullptr && top != this) {
    // The top document may not have a size yet; the lower bound of 1 keeps the limit from turning
    // a frame's size into 0.
    FViewPortWidth_orig = std::min(FViewPortWidth_orig, std::max(1, top->FViewPortWidth_orig));
    FViewPortHeight_orig = std::min(FViewPortHeight_orig, std::max(1, top->FViewPortHeight_orig));
  }
  if (FDocBitmap && FViewPortWidth_orig > 0 && FViewPortHeight_orig > 0) {
    // The mutex is shared with DrawElements and CopyDocBitmap, so the bitmap does not change size
    // in the middle of a copy. The wait is limited: when it runs out, the bitmap keeps its old
    // size while the view port numbers above are already the new ones.
    std::unique_lock<std::recursive_timed_mutex> lock(FDocBitmap->BkgMutex(), std::defer_lock);
    if (TryLockFor(lock, FDocBitmap->Wait()) &&
        FDocBitmap->SetSize(FViewPortWidth_orig, FViewPortHeight_orig, aForcedBitmapSizeChange))
      FDocBitmap->CanvasStatus = TCanvasStatus{};
  }
  UpdateViewPortRect();
}

// Draws in two stages: PaintPage works without the bitmap's lock, and then the result is copied
// from the document's memory context into FDocBitmap under the lock. The parent copies from
// FDocBitmap, so it waits for the short copy and not for the whole painting.
void TSubDocument::DrawElements() {
  TElement* const html = HTMLNode();
  if (html == nullptr || !html->StackingContextList || FViewPortWidth_orig <= 0 || FViewPortHeight_orig <= 0 ||
      !FDocBitmap)
    return;
  PaintPage();
  const gfx::TDeviceContext* const source = GetMemDC();
  if (source == nullptr) return;
  std::unique_lock<std::recursive_timed_mutex> lock(FDocBitmap->BkgMutex(), std::defer_lock);
  // When the lock does not come in time the bitmap keeps its former picture.
  if (!TryLockFor(lock, FDocBitmap->Wait())) return;
  // With a clip rectangle just that part is copied, to the same place in the bitmap. Edges are
  // inclusive: a view port 300 wide runs from 0 to 299, hence the + 1 in the sizes below.
  const TRect area = FUseClipRect ? FClipRect : TRect{0, 0, FViewPortWidth_orig - 1, FViewPortHeight_orig - 1};
  (void)FDocBitmap->MemDC()->BitBlt(area.Left, area.Top, area.Right - area.Left + 1, area.Bottom - area.Top + 1,
                                    source, area.Left, area.Top, gfx::SRCCOPY);
}

// Cuts a copy down to the clip, moving the source by the same share as the destination. With a
// source of 0 to 99, a destination of 10 to 109 and a clip of 30 to 89, the destination becomes 30
// to 89 and the source 20 to 79, both 60 wide. False means nothing is left to copy, and the
// rectangles are then unchanged.
bool ClipSubDocumentCopy(TRect& aSource, TRect& aDest, const TRect& aClip) {
  if (!InclusiveRectsOverlap(aDest, aClip)) return false;
  // All four sizes are taken before any side moves, so each side is scaled by the original
  // proportion. They are 64 bits wide because the differences and products below can exceed an
  // int.
  const qint64 wd = qint64{aDest.Right} - aDest.Left + 1;
  const qint64 hd = qint64{aDest.Bottom} - aDest.Top + 1;
  const qint64 ws = qint64{aSource.Right} - aSource.Left + 1;
  const qint64 hs = qint64{aSource.Bottom} - aSource.Top + 1;
  // The sizes of the destination are divisors below.
  if (wd <= 0 || hd <= 0) return false;
  if (aDest.Left < aClip.Left) {
    // The new left edge is counted from 0, which is where the source rectangle from
    // DrawSubDocument begins; the top edge works the same way.
    aSource.Left = ClampToInt((qint64{aClip.Left} - aDest.Left) * ws / wd);
    aDest.Left = aClip.Left;
  }
  if (aDest.Top < aClip.Top) {
    aSource.Top = ClampToInt((qint64{aClip.Top} - aDest.Top) * hs / hd);
    aDest.Top = aClip.Top;
  }
  if (aDest.Right > aClip.Right) {
    // The right edge moves back from its own old place: in the example above 20 of 100 columns lie
    // beyond the clip, so 99 - 100 * 20 / 100 gives 79.
    aSource.Right = ClampToInt(aSource.Right - ws * (qint64{aDest.Right} - aClip.Right) / wd);
    aDest.Right = aClip.Right;
  }
  if (aDest.Bottom > aClip.Bottom) {
    aSource.Bottom = ClampToInt(aSource.Bottom - hs * (qint64{aDest.Bottom} - aClip.Bottom) / hd);
    aDest.Bottom = aClip.Bottom;
  }
  return true;
}

void TSubDocument::DrawDocument(gfx::TDeviceContext* aDestDC, const TRect& aSourceRect, const TRect& aDestRect,
                                const TRect& aClipRect, bool IsClipped) {
  TRect source = aSourceRect;
  TRect dest = aDestRect;
  // The clipping works on copies, as the caller's rectangles are const; a frame wholly outside the
  // clip is not copied at all.
  if (IsClipped && !ClipSubDocumentCopy(source, dest, aClipRect)) return;
  CopyDocBitmap(aDestDC, source, dest);
}

void TSubDocument::CopyDocBitmap(gfx::TDeviceContext* aDestDC, const TRect& aSource, const TRect& aDest) {
  if (aDestDC == nullptr || !FDocBitmap || FDocBitmap->MemDC() == nullptr) return;
  std::unique_lock<std::recursive_timed_mutex> lock(FDocBitmap->BkgMutex(), std::defer_lock);
  // This runs while the parent draws, so the wait is limited here too; when it runs out, this
  // drawing goes on without the frame's picture.
  if (!TryLockFor(lock, FDocBitmap->Wait())) return;
  // No stretching: only the source's top-left corner counts.
  (void)aDestDC->BitBlt(aDest.Left, aDest.Top, aDest.Right - aDest.Left + 1, aDest.Bottom - aDest.Top + 1,
                        FDocBitmap->MemDC(), aSource.Left, aSource.Top, gfx::SRCCOPY);
}

// --- View port ------------------------------------------------------------------

void TSubDocument::UpdateViewPortSize(bool aForced) {
  if (FHost == nullptr) return;
  // The present size goes in as the default: GetContentSize leaves both values alone when it
  // cannot get its lock, and the view port then stays as it was.
  float width = FViewPortWidth_refr;
  float height = FViewPortHeight_refr;
  FHost->GetContentSize(width, height);
  FViewPortWidth_refr = width;
  FViewPortHeight_refr = height;
  ResizeDocBitmap(aForced);
}

void TSubDocument::CalculateChildrenEncl() {
  // A frame's bars stay while it prints: it prints into its own bitmap.
  ChildrenEncl = {0.0f, Enclosure.height, 0.0f, Enclosure.width};
  if (!FScrollBarInfo) return;
  const QSizeF bars = ScrollBarControlData_refr.Size;
  // A vertical bar costs width and a horizontal one costs height. The result stops at 0: a frame
  // 10 wide with a bar 17 wide gets 0, not -7.
  if (FScrollBarInfo->HasScrollBarVert())
    ChildrenEncl.width = std::max(0.0f, ChildrenEncl.width - static_cast<float>(bars.width()));
  if (FScrollBarInfo->HasScrollBarHorz())
    ChildrenEncl.height = std::max(0.0f, ChildrenEncl.height - static_cast<float>(bars.height()));
}

void TSubDocument::CalculateViewPortOverflow() {
  // The base class goes first, since the frame's values below are meant to replace what it worked
  // out.
  TDocument::CalculateViewPortOverflow();
  if (FHost == nullptr) return;
  // Where neither HTML nor BODY asks for an overflow, the frame's "scrolling" does.
  const auto visible = [](const TDocRoot_Element* aRoot, quint8 TComputedStyleRecord::*aField) {
    // A missing element and a value of 0 both count as not asking for an overflow, just like
    // visible.
    const quint8 value = aRoot != nullptr ? aRoot->Style->Computed.*aField : quint8{0};
    return value == 0 || value == kOverflowVisible;
  };
  auto* const html = dynamic_cast<TDocRoot_Element*>(HTMLNode());
  auto* const body = dynamic_cast<TDocRoot_Element*>(BODYNode());
  const quint8 scrolling = FHost->FScrolling;
  const quint8 fromFrame = scrolling == kScrollingYes ? kOverflowScroll
                           : scrolling == kScrollingNo ? kOverflowHidden
                                                       : kOverflowAuto;
  // The axes are judged apart: a page whose BODY hides only overflow_x keeps that, while
  // overflow_y still follows the frame's scrolling.
  if (visible(html, &TComputedStyleRecord::overflow_x) && visible(body, &TComputedStyleRecord::overflow_x))
    Style->Used.overflow_x = fromFrame;
  if (visible(html, &TComputedStyleRecord::overflow_y) && visible(body, &TComputedStyleRecord::overflow_y))
    Style->Used.overflow_y = fromFrame;
}

TPoint TSubDocument::GetFinalClientCoords() const {
  if (FSubDocParentNode == nullptr) return TPoint{0, 0};
  TPoint origin = FSubDocParentNode->GetFinalClientCoords();
  const TActualStyleInfoRecord& a = FSubDocParentNode->Style->Actual;
  // The frame's content begins inside the host element's margin, border and padding: an element at
  // 100 with a margin of 8, a border of 2 and no padding puts the frame's origin at 110.
  origin.X += a.margin_left + a.border_left_width + a.padding_left;
  origin.Y += a.margin_top + a.border_top_width + a.padding_top;
  return origin;
}

QPointF TSubDocument::ClientToDocPt(const TPoint& aClientPt) {
  const TPoint origin = GetFinalClientCoords();
  // The base class expects a point counted from the document's own corner: with an origin of 110,
  // a click at 150 becomes 40.
  return TDocument::ClientToDocPt(TPoint{aClientPt.X - origin.X, aClientPt.Y - origin.Y});
}

// --- Loading and the wait for a size ---------------------------------------------

bool TSubDocument::LoadDocumentText() {
  if (Central() == nullptr) return true;
  TResourceElement* element = nullptr;
  const bool fromObject = FHost != nullptr && FHost->IsObject();
  const bool started =
      Central()->LoadText(OriginalURI(), FReferer, this, kSubDocumentTextPriority, element, fromObject);
  // An element of another kind becomes null in the cast, so SetTextResource gets either a text
  // resource or nothing.
  SetTextResource(dynamic_cast<TTextResourceElement*>(element));
  // A frame whose text never comes must not keep its parent waiting.
  if (!started && ResourceElement == nullptr) AddParentCompletedSubDocs();
  return true;
}

void TSubDocument::ParseNextDocStatus() {
  // Parsing is over, and the layout needs a view port. If the host has already given a size, the
  // document takes it and goes straight on to selecting rules.
  if (FSizeGiven.load()) {
    UpdateViewPortSize(false);
    EnterStatus(DOC_STATUS_PREPROCESSING_SELECT_RULES, EW_SELECT_RULES_MSG);
    return;
  }
  // Otherwise the document rests in this status until SubDocChangedSize finds it there and moves
  // it on.
  FDocStatus.store(DOC_STATUS_PREPROCESSING_PARSE_HTML_WAIT);
}

// Takes the news that the host element has a size, by what the document is doing: waiting after
// the parse, it goes on; still before that, it notes that a size is there; idle, it lays itself
// out again; busy, it puts the change off.
void TSubDocument::SubDocChangedSize() {
  // Testing the status and changing it must be one step. Without the lock, the parse could end
  // between the two, and the document would begin its wait just after the news had passed.
  const TCSGuard status(&DocStatusCS);
  if (!status) return;
  const qint32 current = FDocStatus.load();
  if (current == DOC_STATUS_PREPROCESSING_PARSE_HTML_WAIT) {
    FSizeGiven.store(true);
    UpdateViewPortSize(false);
    EnterStatus(DOC_STATUS_PREPROCESSING_SELECT_RULES, EW_SELECT_RULES_MSG);
    return;
  }
  if (FHost == nullptr) return;
  // Before the parse ended the size is taken when the wait begins; an idle
  // document (status 0) lays itself out again below.
  if (current != DOC_STATUS_IDLE && current < DOC_STATUS_PREPROCESSING_PARSE_HTML_WAIT) {
    FSizeGiven.store(true);
    return;
  }
  // These start at 0, unlike in UpdateViewPortSize, so a size that could not be read counts as no
  // size below and starts no new layout.
  float width = 0.0f;
  float height = 0.0f;
  FHost->GetContentSize(width, height);
  // An exact comparison serves here, as the stored size was copied from the same host values
  // without any arithmetic. An unchanged size must not cost a new layout.
  if (width == 0.0f || height == 0.0f || (width == FViewPortWidth_refr && height == FViewPortHeight_refr)) return;
  if (current != DOC_STATUS_IDLE) {
    // A layout or drawing is under way with the old size; the new one is left for when that has
    // ended.
    SetPendingProcessing(true);
    return;
  }
  // The status changes before the message goes out, so a further change that comes before the
  // thread has taken it finds the document busy and is put off instead of sending a second
  // message.
  FDocStatus.store(DOC_STATUS_RESIZING);
  FViewPortWidth_refr = width;
  FViewPortHeight_refr = height;
  ResizeDocBitmap(false);
  (void)SendEWThreadMessage(EW_RESIZING_MSG, 0, 0);
}

// --- Progress to the parent ------------------------------------------------------

void TSubDocument::AddParentTotalSubDocs(qint32 aID) {
  // A parent that is itself a frame passes the id on, so this one call reaches every ancestor.
  if (TDocument* const parent = ParentDoc()) parent->AddSubDoc(aID);
}

void TSubDocument::AddParentCompletedSubDocs() {
  TDocument* const parent = ParentDoc();
  // The end of the parse, an error and a text that never started all lead here, and the parent
  // must count the frame once; exchange lets the first of them through. The parent is tested
  // before it, so a call without a parent does not use up that one report.
  if (parent == nullptr || FHasNotifiedParent.exchange(true)) return;
  parent->SetCompletedSubDoc(DocID(), DocStatus() == DOC_STATUS_ERROR, FHost != nullptr && FHost->IsObject());
}

void TSubDocument::AddParentDrawnSubDocs() {
  TDocument* const parent = ParentDoc();
  if (parent == nullptr) return;
  bool quiet = false;
  {
    // Read under the own lock, reported after it: no lock of this document is held
    // while the parent takes its own.
    const TCSGuard pending(&PendingResourcesCS);
    if (!pending) return;
    const TPendingResources& book = FPendingResources;
    // A frame counts as drawn when nothing is left that could change its picture: no pending
    // action, processing or redraw, no outstanding texts, styles or images, and no frame of its
    // own still loading or drawing. Unlike the report of completion, this one may be repeated
    // after later drawings.
    quiet = book.Action == PENDING_ACTION_NONE && !PendingProcessing() && !PendingRedraw() &&
            !book.HasPendingTexts() && !book.HasPendingStyles() && !book.HasPendingImages() &&
            !book.HasPendingSubDocs() && !book.HasDrawPendingSubDocs() && !book.HasPendingURIStyles();
  }
  if (quiet) parent->SetDrawnSubDoc(DocID());
}

void TSubDocument::AddSubDoc(qint32 aID) {
  TDocument::AddSubDoc(aID);
  // For a frame C inside a frame B of page A, B books C's id and then A does, so A waits for C as
  // well as for B.
  if (TDocument* const parent = ParentDoc()) parent->AddSubDoc(aID);
}

void TSubDocument::SetCompletedSubDoc(qint32 aID, bool aError, bool aLoadedFromObject) {
  TDocument::SetCompletedSubDoc(aID, aError, aLoadedFromObject);
  if (TDocument* const parent = ParentDoc()) parent->SetCompletedSubDoc(aID, aError, aLoadedFromObject);
}

void TSubDocument::SetDrawnSubDoc(qint32 aID) {
  TDocument::SetDrawnSubDoc(aID);
  if (TDocument* const parent = ParentDoc()) parent->SetDrawnSubDoc(aID);
}

void TSubDocument::NotifyDocFinished() {
  TDocument::NotifyDocFinished();
  // The host draws nothing until the document has finished downloading, so its element has to be
  // painted again now for the picture to appear.
  if (FSubDocParentNode != nullptr) FSubDocParentNode->Repaint();
}

// --- Questions passed up ------------------------------------------------------------

qint32 TSubDocument::GetParentDocumentDocID() const {
  const TDocument* const parent = ParentDoc();
  // 0 stands for no parent.
  return parent != nullptr ? parent->DocID() : 0;
}

bool TSubDocument::GetShowing() const {
  const TDocument* const parent = ParentDoc();
  // A frame shows when its parent does, and the question climbs up to the top document; a frame
  // without a parent does not show.
  return parent != nullptr && parent->GetShowing();
}

// LoadSubDocument asks this of the owner before it makes a frame. If page A holds B and B asks for
// A again, the question climbs from B to A and the load is refused, where otherwise the pages
// would nest without end.
bool TSubDocument::RecursiveURI(const QString& aURI) const {
  if (TDocument::RecursiveURI(aURI)) return true;
  const TDocument* const parent = ParentDoc();
  return parent != nullptr && parent->RecursiveURI(aURI);
}

bool TSubDocument::RecursiveParentURI(const QString& aURI) const {
  const TDocument* const parent = ParentDoc();
  // The search starts at the parent, so the document's own address does not count as a match by
  // itself.
  return parent != nullptr && parent->RecursiveURI(aURI);
}

qint32 TSubDocument::NestingLevel() const {
  const TDocument* const parent = ParentDoc();
  // Each frame adds one to its parent's level; a frame without a parent is at level 1.
  return parent != nullptr ? parent->NestingLevel() + 1 : 1;
}

bool TSubDocument::ShowsMessagePart() const {
  const TDocument* const parent = ParentDoc();
  return TDocument::ShowsMessagePart() && parent != nullptr && parent->ShowsMessagePart();
}

TDocument* TSubDocument::TopDocument() {
  TDocument* const parent = ParentDoc();
  // The climb ends at the first document without a parent, which may be this one.
  return parent != nullptr ? parent->TopDocument() : this;
}

void TSubDocument::AddTargetName(const QString& aTargetName) {
  TDocument::AddTargetName(aTargetName);
  if (TDocument* const parent = ParentDoc()) parent->AddTargetName(aTargetName);
}

void TSubDocument::RemoveTargetName(const QString& aTargetName) {
  TDocument::RemoveTargetName(aTargetName);
  if (TDocument* const parent = ParentDoc()) parent->RemoveTargetName(aTargetName);
}

void TSubDocument::RemoveParentTargetNames() {
  TDocument* const parent = ParentDoc();
  if (parent == nullptr) return;
  QStringList names;
  {
    // The names are copied under the lock and withdrawn after it is released, so this list is not
    // held locked while the ancestors change theirs.
    const TCSGuard guard(&TargetNamesListCS);
    if (!guard) return;
    for (int i = FTargetNamesList.Count() - 1; i >= 0; --i) names.append(FTargetNamesList[i]);
  }
  for (const QString& name : names) parent->RemoveTargetName(name);
}

void TSubDocument::UpdateLinkInfo(TNode* aLink) {
  TDocument* const top = TopDocument();
  if (top == nullptr || top == this) {
    TDocument::UpdateLinkInfo(aLink);
    return;
  }
  const auto* const anchor = dynamic_cast<const TA_Element*>(aLink);
  // Without a link under the pointer the text is empty, which clears the one shown before.
  top->SetLinkInfo(anchor != nullptr ? GetFullURI(anchor->FHREF) : QString());
}

void TSubDocument::OpenFrameNewTab() {
  TDocument* const top = TopDocument();
  // Without a parent this document is its own top document, and there is no frame to take out into
  // a tab.
  if (top == nullptr || top == this || top->Interaction == nullptr) return;
  top->Interaction->SetLinkAction(kLinkActionNewTabFront, DocID(), GetParentDocumentDocID(), kLinkActionOpen, URI(),
                                  QString());
}
