// The engine thread's pointer handlers: presses, releases, moves, hover, double
// clicks and the held button, with the hit test that decides which node, control
// and scrolling node the pointer acts on, the context menu's flags and the cursor
// kind. Each handler holds the mouse-status lock for its whole run, so that a
// message handled meanwhile on behalf of a frame cannot change the state it decided
// on.
#include "foundation/uMailHelpers.h"
#include "foundation/uMessageWords.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineWorkingThread.h"
#include "html/document/uSubDocument.h"
#include "html/forms/uControlElement.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

// Codes that AutoScrollSelection hands to DispatchKeyDown, so a drag past the view scrolls as if
// the arrow key had been pressed.
constexpr quint16 kKeyUp = 0x26;
constexpr quint16 kKeyDown = 0x28;

// A document point counts as set when neither coordinate is negative.
bool IsSet(const QPointF& aPoint) { return aPoint.x() >= 0 && aPoint.y() >= 0; }

// Gives null both for a null node and for a node without this interface, so callers need a single
// test.
IPointerNode* AsPointerNode(TNodeExt* aNode) { return dynamic_cast<IPointerNode*>(aNode); }

// A drag under way inside a frame's document: its own thread follows the pointer.
bool DragsInSubDocument(const TNodeExt* aNode) {
  if (aNode == nullptr) return false;
  const qint32 status = aNode->GetSubDocMouseStatus();
  return status == MOUSE_STATUS_SELECTING_TEXT || status == MOUSE_STATUS_CONTROL_TEXT ||
         status == MOUSE_STATUS_SCROLLING_NODE_TEXT;
}

void Forward(TNodeExt* aNode, const win::MSG& aMsg) { aNode->SendEWSubDocMessage(aMsg.message, aMsg.wParam, aMsg.lParam); }

}  // namespace

// Only the first dot's position is checked, so the final test is needed for a later trailing dot.
// "a.b" passes, while ".b", "a." and "a.b." fail.
bool IsHostLikeText(const QString& aText) {
  if (aText.isEmpty() || aText.contains(QLatin1Char(' '))) return false;
  const qsizetype dot = aText.indexOf(QLatin1Char('.'));
  return dot > 0 && dot < aText.size() - 1 && !aText.endsWith(QLatin1Char('.'));
}

// Clears the pointers that HitTestPoint and UpdateHotNode set. FMouseStatus stays as it is, which
// is why the handlers test these pointers for null even in the middle of a drag.
void TEngineWorkingThread::ForgetNodes() {
  ControlElement = nullptr;
  SelectedNode = nullptr;
  ScrollingNode = nullptr;
}

// Compares by InternalID, not by address, and looks only at the control and the scrolling node;
// SelectedNode plays no part.
bool TEngineWorkingThread::CheckScrollingNode(const TNodeExt* aNode) const {
  if (aNode == nullptr) return false;
  return (ControlElement != nullptr && ControlElement->InternalID == aNode->InternalID) ||
         (ScrollingNode != nullptr && ScrollingNode->InternalID == aNode->InternalID);
}

// A node without the pointer interface counts as outside its content, so LeftButtonDown then
// treats the press as one on a scroll bar or a plain press.
bool TEngineWorkingThread::InsideContent(TNodeExt* aNode, const TPoint& aViewportPt) const {
  // The document's own content is the view less its scroll bars.
  if (aNode == FDocument) return FDocument->Pointer->InsideContentRect(aViewportPt);
  const IPointerNode* const node = AsPointerNode(aNode);
  return node != nullptr && node->InsideContentRect(aViewportPt);
}

// Sets SelectedNode, ControlElement and ScrollingNode for a press. It returns false when the node
// holds a sub-document; the caller must then forward the message to SelectedNode and stop. A point
// outside the content rectangle, such as one on the document's scroll bars, selects the document
// itself and returns true.
bool TEngineWorkingThread::HitTestPoint(const TPoint& aViewportPt) {
  IDocumentPointer* const pointer = FDocument->Pointer;
  bool result = true;
  TNodeExt* const node = pointer->InsideContentRect(aViewportPt) ? pointer->SearchNode(aViewportPt) : nullptr;
  if (node != nullptr) {
    SelectedNode = node;
    result = !node->HasSubDocument();
    // A press on something inside a control counts for the enclosing control. Without one the cast
    // gives null, which also takes the focus away below.
    ControlElement = dynamic_cast<TControlElement*>(node->GetIsControlNode() ? node : node->ParentControlNode());
  } else {
    SelectedNode = FDocument;
    ControlElement = nullptr;
  }
  // The pressed control gets the focus, or no control has it.
  pointer->SetFocusedControl(ControlElement);
  // Both branches above set SelectedNode, so it is not null here. ScrollingNode may still end up
  // null, and LeftButtonDown has a branch of its own for that.
  ScrollingNode = SelectedNode->GetCanScroll() ? SelectedNode : SelectedNode->ParentScrollingNode();
  return result;
}

// The handlers call this before anything else that uses the document, because the code after it
// dereferences FDocument->Pointer without another test.
bool TEngineWorkingThread::TakesPointer() const {
  return FDocument->Pointer != nullptr && !FDocument->IsPrinting();
}

// Keeps the point in document coordinates in FMousePt, where hover and HeldButton find it later,
// and derives the viewport point from that. Hit tests and scroll bars take the viewport point,
// text selection the document point.
void TEngineWorkingThread::TakePoint(win::LPARAM aLParam, TPoint& aViewportPt) {
  FMousePt = FDocument->Pointer->ClientToDocPt(LParamToPoint(aLParam));
  aViewportPt = FDocument->Pointer->DocToViewportPt(FMousePt);
}

void TEngineWorkingThread::RightButton(const win::MSG& aMsg) {
  const TCSGuard guard(&MouseStatusCS);
  // After a double-click word selection nothing is pressed until the next release.
  if (!guard || !TakesPointer() || FMouseStatus == MOUSE_STATUS_WORD_SELECTED) return;
  TPoint vp;
  // The hit test has to come before the flags are computed: GetContextMenuFlags reads the
  // ControlElement and SelectedNode that it leaves behind.
  TakePoint(aMsg.lParam, vp);
  if (!HitTestPoint(vp)) {
    Forward(SelectedNode, aMsg);
    return;
  }
  const QString text = FDocument->Pointer->SendSelectedText();
  (void)FDocument->SendCompMessage(DOC_CONTEXT_MENU_MSG, static_cast<win::LPARAM>(GetContextMenuFlags(text)));
}

// Builds the flags from the nodes of the latest hit test. A null ControlElement makes the casts
// give null, so the flags that depend on a control simply stay off.
quint32 TEngineWorkingThread::GetContextMenuFlags(const QString& aText) const {
  quint32 flags = CM_FLAG_ALWAYS;
  if (FDocument->Pointer->HasSelectedNodes()) flags |= CM_FLAG_HAS_SELECTION;
  if (const auto* control = dynamic_cast<const IControlCommands*>(ControlElement)) {
    // Cut and delete are offered together, and only when the control both allows cutting and has
    // something selected.
    if (control->CanCutText() && control->HasSelectedText()) flags |= CM_FLAG_CAN_CUT | CM_FLAG_CAN_DELETE;
    if (control->CanPasteText()) flags |= CM_FLAG_CAN_PASTE;
    if (control->CanUndoText() && control->HasUndoText()) flags |= CM_FLAG_CAN_UNDO;
    if (control->CanRedoText() && control->HasRedoText()) flags |= CM_FLAG_CAN_REDO;
    if (!control->href().isEmpty()) flags |= CM_FLAG_HAS_LINK;
  }
  if (const IPointerNode* control = AsPointerNode(ControlElement); control != nullptr && control->CanSelectText())
    flags |= CM_FLAG_CAN_SELECT_ALL;
  if (FDocument->ResourceElement != nullptr) flags |= CM_FLAG_HAS_RESOURCE;
  if (const IPointerNode* selected = AsPointerNode(SelectedNode)) {
    if (selected->HasImage()) flags |= CM_FLAG_HAS_IMAGE;
    if (selected->HasBackgroundImage()) flags |= CM_FLAG_HAS_BKG_IMAGE;
  }
  if (dynamic_cast<const TSubDocument*>(FDocument) != nullptr) flags |= CM_FLAG_IS_FRAME;
  // Blanks around the selection are dropped first, since a single space would make IsHostLikeText
  // refuse it. The two tests below are independent, so one text can get both flags.
  const QString text = aText.trimmed();
  if (!text.isEmpty()) {
    TURI uri;
    uri.SetURI(text);
    if (uri.IsComplete() || IsHostLikeText(text)) flags |= CM_FLAG_GO_TO;
    if (uri.IsCompleteMailTo() || IsValidEmailAddress(text)) flags |= CM_FLAG_SEND_EMAIL;
  }
  return flags;
}

// Chooses the FMouseStatus that MouseMove and LeftButtonUp go by until the release. A control
// under the pointer comes first, then the scrolling node, then the document's text. Within the
// first two, a press on the content starts a selection where the node allows it, and any other
// press is tried as a thumb drag.
void TEngineWorkingThread::LeftButtonDown(const win::MSG& aMsg) {
  const TCSGuard guard(&MouseStatusCS);
  if (!guard || !TakesPointer() || FMouseStatus == MOUSE_STATUS_WORD_SELECTED) return;
  IDocumentPointer* const pointer = FDocument->Pointer;
  const TShiftState shift = ToEngineKeyFlags(static_cast<quint16>(aMsg.wParam));
  TPoint vp;
  TakePoint(aMsg.lParam, vp);
  // Must precede HitTestPoint, which focuses the pressed control; the other way round the new
  // focus would be lost at once.
  pointer->UnFocusAllControls();
  if (!HitTestPoint(vp)) {
    // Every selection but the frame's own goes; the frame's thread takes the press.
    if (FDocument->Interaction != nullptr) FDocument->Interaction->ResetTextSelection(SelectedNode->GetSubDocID());
    Forward(SelectedNode, aMsg);
    return;
  }
  if (FDocument->HasSubDocuments()) pointer->ResetSubDocTextSelection();
  // Runs until LeftButtonUp stops it or until HeldButton finds that the node no longer acts on the
  // held button. A press inside a frame has already returned above, so it starts no timer here.
  pointer->StartHeldBtnTimer();
  // Shift with a start already set keeps the start and moves only the end.
  const bool extend = shift.testFlag(ssShift) && IsSet(FMouseDownPt);
  // With a start at (10, 10), Shift and a press at (80, 10) leave the start alone and put the end
  // at (80, 10). Without Shift only the start moves; the end follows with the next move or
  // release.
  const auto startOrExtend = [&] {
    if (extend)
      FMouseUpPt = FMousePt;
    else
      FMouseDownPt = FMousePt;
  };
  // The node gets the press position before the drag begins; MouseMove then passes it each new
  // position along the same axis. A press that hits neither thumb, such as one on a scroll arrow,
  // is a plain press.
  const auto thumbOrPress = [&](TNodeExt* aNode) {
    if (aNode->InsideScrollBarVertThumbRect(vp)) {
      FMouseStatus = MOUSE_STATUS_VERT_THUMB;
      aNode->SetScrollVertThumbOffset(vp.Y);
    } else if (aNode->InsideScrollBarHorizThumbRect(vp)) {
      FMouseStatus = MOUSE_STATUS_HORZ_THUMB;
      aNode->SetScrollHorzThumbOffset(vp.X);
    } else {
      FMouseStatus = MOUSE_STATUS_PRESSED;
    }
  };
  if (ControlElement != nullptr) {
    if (FDocument->Input != nullptr) FDocument->Input->StartCaretTimer();
    IPointerNode* const control = AsPointerNode(ControlElement);
    const bool inside = control != nullptr && control->InsideContentRect(vp);
    if (inside && control->CanSelectText()) {
      FMouseStatus = MOUSE_STATUS_CONTROL_TEXT;
      startOrExtend();
      if (extend)
        control->SetTextSelectionEnd(vp);
      else
        control->SetTextSelectionStart(vp);
    } else if (inside && control->CanSelectItem()) {
      FMouseStatus = MOUSE_STATUS_CONTROL_ITEMS;
      // The start moves here even with Shift held; the control gets the shift state and decides
      // itself how the item selection changes.
      FMouseDownPt = FMousePt;
      control->SetItemSelection(vp, shift);
    } else {
      thumbOrPress(ControlElement);
    }
    ControlElement->OnLeftMouseButtonDown(shift, vp);
  } else if (ScrollingNode != nullptr) {
    if (InsideContent(ScrollingNode, vp)) {
      FMouseStatus = MOUSE_STATUS_SCROLLING_NODE_TEXT;
      startOrExtend();
    } else {
      thumbOrPress(ScrollingNode);
    }
    ScrollingNode->OnLeftMouseButtonDown(shift, vp);
  } else {
    // With neither a control nor a scrolling node the whole document is the root of the selection,
    // which UpdateTextSelection is told with -1.
    FMouseStatus = MOUSE_STATUS_SELECTING_TEXT;
    startOrExtend();
  }
}

// Unlike the press handlers, this one does not return on MOUSE_STATUS_WORD_SELECTED: that release
// falls to the default case, and the reset at the end makes presses count again.
void TEngineWorkingThread::LeftButtonUp(const win::MSG& aMsg) {
  const TCSGuard guard(&MouseStatusCS);
  if (!guard || !TakesPointer()) return;
  // SelectedNode dates from the press, so the frame that took the press also gets the release,
  // even if the pointer has left it since.
  if (SelectedNode != nullptr && SelectedNode->HasSubDocument()) {
    Forward(SelectedNode, aMsg);
    FMouseStatus = MOUSE_STATUS_IDLE;
    return;
  }
  IDocumentPointer* const pointer = FDocument->Pointer;
  pointer->StopHeldBtnTimer();
  const TShiftState shift = ToEngineKeyFlags(static_cast<quint16>(aMsg.wParam));
  TPoint vp;
  TakePoint(aMsg.lParam, vp);
  TControlElement* const focused = FDocument->Input != nullptr ? FDocument->Input->FocusedControl() : nullptr;
  switch (FMouseStatus) {
    case MOUSE_STATUS_SELECTING_TEXT:
      FMouseUpPt = FMousePt;
      UpdateTextSelection(aMsg, -1);
      break;
    case MOUSE_STATUS_PRESSED:
    case MOUSE_STATUS_CONTROL_ITEMS:
    case MOUSE_STATUS_VERT_THUMB:
    case MOUSE_STATUS_HORZ_THUMB:
      // The focused control goes before the scrolling node, the same order in which LeftButtonDown
      // chose the receiver of the press.
      if (focused != nullptr) {
        focused->OnLeftMouseButtonUp(shift, vp);
        if (TNode* const root = FDocument->HTMLNode()) root->UnClick();
      } else if (ScrollingNode != nullptr) {
        ScrollingNode->OnLeftMouseButtonUp(shift, vp);
        if (FDocument->Input != nullptr) FDocument->Input->RedrawNode(ScrollingNode);
      }
      break;
    case MOUSE_STATUS_CONTROL_TEXT:
      FMouseUpPt = FMousePt;
      if (IPointerNode* const control = AsPointerNode(focused)) control->SetTextSelectionEnd(vp);
      break;
    case MOUSE_STATUS_SCROLLING_NODE_TEXT:
      FMouseUpPt = FMousePt;
      if (ScrollingNode != nullptr) UpdateTextSelection(aMsg, ScrollingNode->InternalID);
      break;
    default:
      if (ScrollingNode != nullptr && ScrollingNode->HasSubDocument()) Forward(ScrollingNode, aMsg);
      break;
  }
  FMouseStatus = MOUSE_STATUS_IDLE;
}

void TEngineWorkingThread::MouseMove(const win::MSG& aMsg) {
  const TCSGuard guard(&MouseStatusCS);
  if (!guard || !TakesPointer()) return;
  TPoint vp;
  TakePoint(aMsg.lParam, vp);
  TControlElement* const focused = FDocument->Input != nullptr ? FDocument->Input->FocusedControl() : nullptr;
  // Picks the node whose thumb was pressed by the rule of the press: the control if there is one,
  // otherwise the scrolling node.
  TNodeExt* const thumbNode = focused != nullptr ? static_cast<TNodeExt*>(focused) : ScrollingNode;
  switch (FMouseStatus) {
    case MOUSE_STATUS_SELECTING_TEXT:
      FMouseUpPt = FMousePt;
      AutoScrollSelection(vp);
      UpdateTextSelection(aMsg, -1);
      // This replaces ScrollingNode with the node now under the pointer. The next move's
      // auto-scroll and UpdateTextSelection read it, so over a frame the move is forwarded there.
      UpdateHover(aMsg);
      break;
    case MOUSE_STATUS_CONTROL_TEXT:
      FMouseUpPt = FMousePt;
      if (IPointerNode* const control = AsPointerNode(focused)) control->SetTextSelectionEnd(vp);
      UpdateHover(aMsg);
      break;
    // Thumb drags leave out the hover update: it would change ScrollingNode, and the drag would go
    // over to whatever node the pointer crosses.
    case MOUSE_STATUS_VERT_THUMB:
      FMouseUpPt = FMousePt;
      if (thumbNode != nullptr) thumbNode->SetScrollVertPosition(vp.Y);
      break;
    case MOUSE_STATUS_HORZ_THUMB:
      FMouseUpPt = FMousePt;
      if (thumbNode != nullptr) thumbNode->SetScrollHorzPosition(vp.X);
      break;
    // No hover update here either, because ScrollingNode is the root of this selection and has to
    // stay the same until the release.
    case MOUSE_STATUS_SCROLLING_NODE_TEXT:
      FMouseUpPt = FMousePt;
      if (ScrollingNode != nullptr) {
        // AutoScrollSelection measures against the document's view height, so it applies only when
        // the document itself is the scrolling node.
        if (ScrollingNode == FDocument) AutoScrollSelection(vp);
        UpdateTextSelection(aMsg, ScrollingNode->InternalID);
      }
      break;
    default:
      // While a frame's document has a drag under way, moves keep going to that frame even outside
      // it. UpdateHover would replace ScrollingNode and cut the drag off from them.
      if (DragsInSubDocument(ScrollingNode))
        Forward(ScrollingNode, aMsg);
      else
        UpdateHover(aMsg);
      break;
  }
}

// Acts only when idle, since the hover update replaces ScrollingNode, which a drag here or in a
// frame still depends on.
void TEngineWorkingThread::MouseEnter(const win::MSG& aMsg) {
  const TCSGuard guard(&MouseStatusCS);
  if (!guard || !TakesPointer() || FMouseStatus != MOUSE_STATUS_IDLE || DragsInSubDocument(ScrollingNode)) return;
  FMousePt = FDocument->Pointer->ClientToDocPt(LParamToPoint(aMsg.lParam));
  UpdateHover(aMsg);
}

// Makes no hit test of its own: it relies on the SelectedNode and the focus left by the press
// before it.
void TEngineWorkingThread::DoubleClick(const win::MSG& aMsg) {
  const TCSGuard guard(&MouseStatusCS);
  if (!guard || !TakesPointer()) return;
  IDocumentPointer* const pointer = FDocument->Pointer;
  if (SelectedNode != nullptr && SelectedNode->HasSubDocument()) {
    pointer->UnFocusAllControls();
    if (FDocument->Interaction != nullptr) FDocument->Interaction->ResetTextSelection(SelectedNode->GetSubDocID());
    Forward(SelectedNode, aMsg);
    return;
  }
  TPoint vp;
  TakePoint(aMsg.lParam, vp);
  TControlElement* const focused = FDocument->Input != nullptr ? FDocument->Input->FocusedControl() : nullptr;
  IPointerNode* const control = AsPointerNode(focused);
  if (control != nullptr && control->CanSelectWord() && control->InsideContentRect(vp)) {
    control->SelectWord();
    // Lasts until the next left release.
    FMouseStatus = MOUSE_STATUS_WORD_SELECTED;
  }
}

// The timer is tested under the lock, so a call handled after the release does nothing. Thumb
// drags are left out because MouseMove moves the thumb.
void TEngineWorkingThread::HeldButton() {
  const TCSGuard guard(&MouseStatusCS);
  if (!guard || !TakesPointer() || !FDocument->Pointer->HeldBtnTimerActive() ||
      FMouseStatus == MOUSE_STATUS_VERT_THUMB || FMouseStatus == MOUSE_STATUS_HORZ_THUMB)
    return;
  // FMousePt is the last point a pointer message stored, so the node is asked about that position
  // even if the pointer has rested since.
  TNodeExt* const node = ControlElement != nullptr ? static_cast<TNodeExt*>(ControlElement) : ScrollingNode;
  if (node != nullptr && node->OnHeldBtn(FDocument->Pointer->DocToViewportPt(FMousePt))) {
    // The button still acts (a scroll arrow held down): redraw and let the timer run.
    if (FDocument->Input != nullptr) FDocument->Input->RedrawNode(node);
  } else {
    FDocument->Pointer->StopHeldBtnTimer();
  }
}

// A root of -1 selects across the document, an InternalID within that node. If the scrolling node
// holds a sub-document, its thread gets the message and the points kept here are not applied.
void TEngineWorkingThread::UpdateTextSelection(const win::MSG& aMsg, qint32 aRootID) {
  if (ScrollingNode != nullptr && ScrollingNode->HasSubDocument())
    Forward(ScrollingNode, aMsg);
  else
    FDocument->Pointer->SetTextSelection(FMouseDownPt, FMouseUpPt, aRootID);
}

// Goes through DispatchKeyDown because KeyDown ignores keys while text is being selected. The key
// reaches the focused control or, without one, ScrollingNode.
void TEngineWorkingThread::AutoScrollSelection(const TPoint& aViewportPt) {
  // A selection dragged past the view scrolls it, faster the further out.
  const float line = FDocument->Pointer->ScrollLineHeight();
  // With a height of 600 and a line of 20, y = 605 sends Down with a repeat of 3 and y = 580 to
  // 600 a repeat of 1. At the top, y = -10 sends Up once and y = -20 three times, while 0 to 579
  // sends nothing.
  const auto height = static_cast<float>(FDocument->FViewPortHeight_orig);
  const auto y = static_cast<float>(aViewportPt.Y);
  if (y > height)
    DispatchKeyDown(kKeyDown, 3, {});
  else if (y >= height - line)
    DispatchKeyDown(kKeyDown, 1, {});
  else if (y > -line && y < 0)
    DispatchKeyDown(kKeyUp, 1, {});
  else if (y < 0)
    DispatchKeyDown(kKeyUp, 3, {});
}

// No cursor kind goes out when the pointer is over a frame, because the move has been forwarded to
// the frame's thread.
void TEngineWorkingThread::UpdateHover(const win::MSG& aMsg) {
  if (UpdateHotNode(aMsg)) SendCursorKind();
}

// Marks the hovered node hot and makes it ScrollingNode, the node that wheel and key handling fall
// back on. Returns false if the message went to a frame.
bool TEngineWorkingThread::UpdateHotNode(const win::MSG& aMsg) {
  const auto hot = [this](TNodeExt* aNode) {
    ScrollingNode = aNode;
    if (aNode != nullptr)
      aNode->SetHot(true);
    else
      FDocument->UnHotNodes(-1);
  };
  TNodeExt* const node = FDocument->Pointer->SearchNode(FDocument->Pointer->DocToViewportPt(FMousePt));
  if (node == nullptr) {
    // Where no node is hit, a document that can scroll still becomes the scrolling node; otherwise
    // the hot marks are cleared and ScrollingNode becomes null.
    hot(FDocument->GetCanScroll() ? FDocument : nullptr);
  } else if (node->HasSubDocument()) {
    // The frame's own thread tracks the pointer over its document.
    hot(node);
    Forward(node, aMsg);
    return false;
  } else {
    hot(node->GetCanScroll() ? node : node->ParentScrollingNode());
  }
  return true;
}

void TEngineWorkingThread::SendCursorKind() {
  const qint32 kind = GetCursorKind(FDocument->Pointer->DocToViewportPt(FMousePt));
  (void)FDocument->SendCompMessage(DOC_CURSOR_MSG, kind);
}

// More than a query: each path also calls UpdateLinkInfo, with the link or with null, so that the
// information about a link left behind does not linger. A new return needs the same call.
qint32 TEngineWorkingThread::GetCursorKind(const TPoint& aViewportPt) {
  IDocumentPointer* const pointer = FDocument->Pointer;
  if (FDocument->DocStatus() == DOC_STATUS_ERROR) {
    pointer->UpdateLinkInfo(nullptr);
    return CURSOR_KIND_DEFAULT;
  }
  const qint32 busy = FDocument->FinishedDownloading() && !FDocument->IsPrinting() ? CURSOR_KIND_DEFAULT : CURSOR_KIND_BUSY;
  TNodeExt* node = pointer->SearchNode(aViewportPt);
  // Empty space counts as the document, so it ends in the document branch below with the size grip
  // or the busy or default kind.
  if (node == nullptr) node = FDocument;
  const IPointerNode* const control = dynamic_cast<TControlElement*>(node) != nullptr ? AsPointerNode(node) : nullptr;
  // Tested before the link, so selectable text in a control shows the text cursor even inside an
  // anchor.
  if (control != nullptr && control->CanSelectText() && control->InsideContentRect(aViewportPt)) {
    pointer->UpdateLinkInfo(nullptr);
    return CURSOR_KIND_TEXT;
  }
  if (NodeAs<TDocument>(node) != nullptr) {
    pointer->UpdateLinkInfo(nullptr);
    // A frame's document gets no size grip cursor, and the grip counts only when the document
    // scrolls both ways.
    if (dynamic_cast<TSubDocument*>(node) == nullptr && node->GetCanScrollBoth() &&
        node->InsideScrollBarSizeGripRect(aViewportPt))
      return CURSOR_KIND_SIZE_GRIP;
    return busy;
  }
  TNode* const link = node->ParentANode();
  // An anchor without an href, or with an empty one, is no link and keeps the ordinary cursor.
  if (link != nullptr && !link->getAttribute(u"href", QString()).isEmpty()) {
    pointer->UpdateLinkInfo(link);
    return CURSOR_KIND_LINK;
  }
  pointer->UpdateLinkInfo(nullptr);
  return busy;
}
