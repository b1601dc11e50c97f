// What a shown document does for the user: the link text at the bottom of the view
// port, the link action it hands its panel, the frame names links may target,
// scrolling a node or an anchor into view, the coordinate conversions, the bar
// sizes at the screen's resolution, and the refresh and caret timers.
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/uURI.h"
#include "html/css/uLayoutNumbers.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/dom/uHtmlLog.h"
#include "html/forms/uControlElement.h"
#include "html/layout/uElement.h"
#include "html/layout/uScrollBarInfo.h"
#include "resources/elements/uDocumentCentral.h"

namespace {

// Only the first character decides, and only A to Z and a to z pass. "main" is accepted, while
// "_blank", "1st" and the empty name are not.
bool StartsWithAsciiLetter(const QString& aName) {
  if (aName.isEmpty()) return false;
  const char16_t first = aName.front().unicode();
  return (first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z');
}

}  // namespace

// --- Link info -------------------------------------------------------------

QString TDocument::LinkInfo() const {
  // The guard tests false when the lock was not obtained; the caller then gets an empty text
  // rather than an unguarded read.
  const TCSGuard guard(&LinkInfoCS);
  return guard ? FLinkInfo : QString();
}

// Text and rectangle are read under one lock, so they belong to the same link. Both arguments stay
// untouched when the lock is not obtained.
void TDocument::CopyLinkInfo(QString& aLinkInfo, TRect& aRect) const {
  const TCSGuard guard(&LinkInfoCS);
  if (!guard) return;
  aLinkInfo = FLinkInfo;
  aRect = FLinkInfoRect;
}

// Stores the new text with its area and asks for a redraw that covers the old and the new area
// together, so a shorter or empty text also erases what the longer one left on screen.
void TDocument::SetLinkInfo(const QString& aValue) {
  TRect area;
  {
    // The block ends the lock before the redraw request below, which takes the document status
    // lock; the two are not held together here.
    const TCSGuard guard(&LinkInfoCS);
    if (!guard || aValue == FLinkInfo) return;
    const TRect old = FLinkInfoRect;
    const qint32 bottom = FViewPortHeight_orig - 1;
    // An empty text gets a rectangle without extent on the bottom row. With a view port 600 high
    // that is {0, 599, 0, 599}; joined with an old area of {0, 580, 200, 599} it leaves the old
    // area to be repainted.
    FLinkInfoRect = aValue.isEmpty() ? TRect{0, bottom, 0, bottom} : MeasureLinkInfo(aValue);
    area = TRect{std::min(old.Left, FLinkInfoRect.Left), std::min(old.Top, FLinkInfoRect.Top),
                 std::max(old.Right, FLinkInfoRect.Right), std::max(old.Bottom, FLinkInfoRect.Bottom)};
    FLinkInfo = aValue;
  }
  // Going from one area without extent to another leaves nothing to paint. Otherwise the area
  // grows by one pixel on each side.
  if (area.Left < area.Right && area.Top < area.Bottom)
    SetDocStatus_DRAWING(TRect{area.Left - 1, area.Top - 1, area.Right + 1, area.Bottom + 1});
}

// --- Link actions and addresses --------------------------------------------

void TDocument::SetLinkAction(qint32 aLinkAction, qint32 aDocID, qint32 aParentDocID, qint32 aAction,
                              const QString& aURI, const QString& aContentType) {
  // The short form is a link action without target, application path or form data.
  SetLinkAction(aLinkAction, aDocID, aParentDocID, aAction, aURI, aContentType, QString(), QString(), nullptr);
}

// Keeps the action in the document and sends only its number with the message. The receiver
// fetches the contents through CopyLinkAction with that number. A later action overwrites the
// stored one.
void TDocument::SetLinkAction(qint32 aLinkAction, qint32 aDocID, qint32 aParentDocID, qint32 aAction,
                              const QString& aURI, const QString& aContentType, const QString& aTarget,
                              const QString& aAppPath, const TFormDataSetList* aFormDataSetList) {
  qint32 id = 0;
  {
    const TCSGuard guard(&LinkActionInfoCS);
    if (!guard) return;
    // The whole record is reset first, so no field of the previous action can show up in this one.
    FLinkActionInfo = TLinkActionInfo{};
    FLinkActionInfo.LinkAction = aLinkAction;
    FLinkActionInfo.URI = aURI;
    FLinkActionInfo.AppPath = aAppPath;
    FLinkActionInfo.ContentType = aContentType;
    FLinkActionInfo.Target = aTarget;
    FLinkActionInfo.DocID = aDocID;
    FLinkActionInfo.ParentDocID = aParentDocID;
    FLinkActionInfo.Action = aAction;
    // The number identifies this action to CopyLinkAction; without a central it is 0.
    FLinkActionInfo.ID = FCentral != nullptr ? FCentral->GetNextLinkActionID() : 0;
    // The document keeps its own copy of the form data beside the record, so the caller's list is
    // not needed after this call.
    FLinkActionFormData = CopyFormDataSetList(aFormDataSetList);
    // The number is taken out under the lock because the message is sent after the lock is
    // released.
    id = FLinkActionInfo.ID;
  }
  (void)SendCompMessage(DOC_LINK_ACTION_MSG, id);
}

// Answers only for the action stored at the moment. If the message for action 7 is handled after
// action 8 was stored, the numbers differ, the result is false and aLinkAction stays unchanged.
bool TDocument::CopyLinkAction(TLinkActionInfo& aLinkAction, qint32 aLinkActionID) {
  const TCSGuard guard(&LinkActionInfoCS);
  if (!guard || aLinkActionID != FLinkActionInfo.ID) return false;
  aLinkAction = FLinkActionInfo;
  // The caller owns its copy of the form data.
  aLinkAction.FormDataSetList = CopyFormDataSetList(FLinkActionFormData.get()).release();
  return true;
}

// Resolves an address against the base address of the document; without a base the text is
// returned as it came.
QString TDocument::GetFullURI(const QString& aPartialURI) const {
  const TURI* const base = GetBaseURI();
  if (base == nullptr) return aPartialURI;
  TURI uri;
  uri.SetURI(aPartialURI);
  uri.MergeBaseURI(base);
  return uri.URI();
}

// --- Anchors and scrolling -------------------------------------------------

bool TDocument::ScrollToAnchor(const QString& aAnchor) {
  TElement* const html = HTMLNode();
  if (html == nullptr) return false;
  // The result is null both when no node matches the anchor and when the match is not a TNodeExt;
  // neither case scrolls.
  auto* const node = NodeAs<TNodeExt>(html->SearchAnchorNode(aAnchor));
  if (node == nullptr) return false;
  ScrollNodeIntoView(node, true);
  return true;
}

void TDocument::ScrollToURIFragment(const QString& aFragment) {
  if (ResourceElement == nullptr || aFragment.isEmpty()) return;
  (void)ScrollToAnchor(aFragment);
}

// Compares the node's border box with the visible area, moves each bar by the missing distance and
// then recomputes the coordinates. The box is in device pixels relative to the view port, the bar
// positions are in layout units, hence the divisions by the ratio.
void TDocument::ScrollNodeIntoView(TNodeExt* aNode, bool aAlignTop) {
  if (aNode == nullptr) return;
  const TRect border = aNode->GetFinalBorderRect();
  const float ratio = FPPIRatio;
  bool moved = false;
  if (FScrollBarInfo && FScrollBarInfo->HasScrollBarVert()) {
    const float pos = FScrollBarInfo->ScrollBarVertPos();
    const float nodeTop = static_cast<float>(border.Top) / ratio;
    float next = pos;
    // A node above the visible area is brought to its top in either mode; a node below the top
    // edge only when aligning. With the bar at 100 and the node at -40 the new position is 60.
    if (nodeTop < 0.0f || (aAlignTop && nodeTop > 0.0f)) {
      next = pos + nodeTop;
    } else {
      const float nodeBottom = static_cast<float>(border.Bottom) / ratio;
      // Moves just far enough to show the lower edge: position 100, visible height 500 and a node
      // bottom of 560 give 160.
      if (nodeBottom > ChildrenEncl.height) next = pos + nodeBottom - ChildrenEncl.height;
    }
    // The bar's limits win over the wish, so a node near the end of the page may not reach the
    // top.
    next = std::max(FScrollBarInfo->ScrollBarVertMinPos(), std::min(next, FScrollBarInfo->ScrollBarVertMaxPos()));
    if (next != pos) {
      FScrollBarInfo->SetScrollBarVertPos(next);
      moved = true;
    }
  } else if (aAlignTop && static_cast<float>(border.Top) / ratio != 0.0f) {
    // A page without a vertical bar is moved by the forced offset.
    ScrollOffsetVert = static_cast<float>(border.Top) / ratio;
    moved = true;
  }
  if (FScrollBarInfo && FScrollBarInfo->HasScrollBarHorz()) {
    const float pos = FScrollBarInfo->ScrollBarHorzPos();
    const float nodeLeft = static_cast<float>(border.Left) / ratio;
    const float nodeRight = static_cast<float>(border.Right) / ratio;
    float next = pos;
    // Horizontally the node is moved only when an edge lies outside the view port; aligning plays
    // no part while there is a bar.
    if (nodeLeft < 0.0f)
      next = pos + nodeLeft;
    else if (nodeRight > FViewPortWidth_refr)
      next = pos + nodeRight - FViewPortWidth_refr;
    next = std::max(FScrollBarInfo->ScrollBarHorzMinPos(), std::min(next, FScrollBarInfo->ScrollBarHorzMaxPos()));
    if (next != pos) {
      FScrollBarInfo->SetScrollBarHorzPos(next);
      moved = true;
    }
  } else if (aAlignTop) {
    const float nodeLeft = static_cast<float>(border.Left) / ratio;
    const float nodeRight = static_cast<float>(border.Right) / ratio;
    if (nodeLeft < 0.0f || nodeRight > FViewPortWidth_refr) {
      ScrollOffsetHorz = nodeLeft < 0.0f ? nodeLeft : nodeRight;
      moved = true;
    }
  }
  // During printing the new positions are kept, but neither the coordinates are recomputed nor a
  // redraw is requested here.
  if (IsPrinting()) return;
  // The final coordinates depend on the bar positions, so they must be renewed before the page is
  // drawn. The redraw below is requested even when nothing moved.
  if (moved) SetChildrenFinalCoords();
  SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
}

// The document named by aDocID keeps its selection; a document with another number drops its own.
void TDocument::ResetTextSelection(qint32 aDocID) {
  if (aDocID == FDocID) return;
  if (TElement* const html = HTMLNode()) html->ResetSelection(aDocID);
  FHasSelectedNodes = false;
}

// --- Target names ----------------------------------------------------------

void TDocument::AddTargetName(const QString& aTargetName) {
  const TCSGuard guard(&TargetNamesListCS);
  // Names that do not start with a letter are silently left out, which matches the test in
  // ExistsTargetName.
  if (!guard || !StartsWithAsciiLetter(aTargetName)) return;
  FTargetNamesList.Add(aTargetName);
}

void TDocument::RemoveTargetName(const QString& aTargetName) {
  const TCSGuard guard(&TargetNamesListCS);
  if (!guard) return;
  // One call takes out one entry; an unknown name changes nothing.
  const int index = FTargetNamesList.IndexOf(aTargetName);
  if (index >= 0) FTargetNamesList.Delete(index);
}

bool TDocument::ExistsTargetName(const QString& aTargetName) const {
  const TCSGuard guard(&TargetNamesListCS);
  return guard && StartsWithAsciiLetter(aTargetName) && FTargetNamesList.IndexOf(aTargetName) >= 0;
}

// --- Coordinates -----------------------------------------------------------

QPointF TDocument::ClientToDocPt(const TPoint& aClientPt) {
  // Without a bar on an axis its offset is 0, so the view port and the page then share their
  // origin on that axis.
  const float vert = FScrollBarInfo && FScrollBarInfo->HasScrollBarVert() ? FScrollBarInfo->ScrollBarVertPos() : 0;
  const float horz = FScrollBarInfo && FScrollBarInfo->HasScrollBarHorz() ? FScrollBarInfo->ScrollBarHorzPos() : 0;
  // The ratio is applied before the bar offset, since the bar counts in layout units. At ratio 1.5
  // and bar position 20, client x 150 becomes 100 + 20 = 120.
  return QPointF(static_cast<float>(aClientPt.X) / FPPIRatio + horz, static_cast<float>(aClientPt.Y) / FPPIRatio + vert);
}

// The reverse of ClientToDocPt, so the offset goes off before scaling: (120 - 20) * 1.5 = 150. The
// result is rounded to whole pixels.
TPoint TDocument::DocToViewportPt(const QPointF& aDocPt) {
  const float vert = FScrollBarInfo && FScrollBarInfo->HasScrollBarVert() ? FScrollBarInfo->ScrollBarVertPos() : 0;
  const float horz = FScrollBarInfo && FScrollBarInfo->HasScrollBarHorz() ? FScrollBarInfo->ScrollBarHorzPos() : 0;
  return TPoint{RoundToInteger((static_cast<float>(aDocPt.x()) - horz) * FPPIRatio),
                RoundToInteger((static_cast<float>(aDocPt.y()) - vert) * FPPIRatio)};
}

void TDocument::SetScrollBarSize(const TSize& aDevicePixels) {
  // Bar sizes follow the screen's ratio, not the one used for layout. 17 pixels at 1.25 become
  // 13.6 units; a ratio of 0 counts as 1 to avoid the division by zero.
  const float ratio = FScreenPPIRatio != 0.0f ? FScreenPPIRatio : 1.0f;
  ScrollBarControlData_refr.Size = QSizeF(static_cast<float>(aDevicePixels.cx) / ratio,
                                          static_cast<float>(aDevicePixels.cy) / ratio);
  UpdateControlData();
}

// --- Timers ----------------------------------------------------------------

void TDocument::OnRefresh() {
  // The central is tested for null before it is asked whether documents may refresh.
  if (StopProcessing() || IsPrinting() || FCentral == nullptr || !FCentral->RefreshDocs()) return;
  (void)SendCompMessage(DOC_META_REFRESH_MSG, 0);
}

void TDocument::OnBlink(quint32 aTickCount) {
  if (StopProcessing() || IsPrinting()) return;
  // Even ticks show the caret and odd ticks hide it. The flag changes even when no control has the
  // focus; only the redraw depends on one.
  FShowCaret = aTickCount % 2 == 0;
  if (Input == nullptr) return;
  if (TControlElement* const control = Input->FocusedControl()) Input->RedrawNode(control);
}

// --- The document's keys ---------------------------------------------------

void TDocument::OnKeyDown(quint16 CharCode, qint32 RepeatCount, TShiftState ShiftState) {
  // Virtual-key codes: Space, Page Up and Down, End, Home, the arrows; C.
  constexpr quint16 kFirstScrollKey = 0x20;
  // The range 0x20 to 0x28 holds exactly the nine scroll keys, so two comparisons are enough to
  // recognise them.
  constexpr quint16 kLastScrollKey = 0x28;
  constexpr quint16 kKeyC = 0x43;
  if (CharCode == kKeyC) {
    // The copy runs as the context menu's command, for this document only.
    if (ShiftState.testFlag(ssCtrl))
      (void)SendEWThreadMessage(EW_POPUP_COMMAND_MSG, POPUP_CMD_COPY, static_cast<win::LPARAM>(FDocID));
    // C without Ctrl ends here too and does nothing.
    return;
  }
  if (CharCode < kFirstScrollKey || CharCode > kLastScrollKey) return;
  // The bars move when the page scrolls that way; the boxes follow either way.
  TElement::OnKeyDown(CharCode, RepeatCount, ShiftState);
  SetChildrenFinalCoords();
  SetDocStatus_DRAWING(static_cast<TNodeExt*>(nullptr));
}
