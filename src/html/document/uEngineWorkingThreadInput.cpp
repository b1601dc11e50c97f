// The engine thread's keyboard, focus and wheel handlers. Key handlers hold the
// mouse-status lock for their whole run, so that a press handled meanwhile on
// behalf of a frame cannot change the state they decided on.
#include "foundation/uMessageWords.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineWorkingThread.h"
#include "html/forms/uControlElement.h"

namespace {

constexpr quint16 kKeyTab = 0x09;
constexpr quint16 kKeyF = 0x46;
constexpr quint16 kKeyF3 = 0x72;
constexpr quint16 kKeyBrowserSearch = 0xAA;
// One wheel notch.
constexpr qint64 kWheelDelta = 120;

qint32 RepeatCount(win::LPARAM aKeyData) { return static_cast<qint32>(aKeyData & 0xFFFF); }

}  // namespace

void TEngineWorkingThread::Wheel(const win::MSG& aMsg, bool aVertical) {
  if (FDocument->IsPrinting()) return;
  // Whole notches only, truncated toward zero: half a notch scrolls nothing.
  const auto lines = static_cast<qint32>(static_cast<qint64>(aMsg.lParam) / kWheelDelta);
  const auto canScroll = [aVertical](const TNodeExt* aNode) {
    return aVertical ? aNode->GetCanScrollVert() : aNode->GetCanScrollHorz();
  };
  const auto forward = [&aMsg](TNodeExt* aNode) {
    aNode->SendEWSubDocMessage(aMsg.message, aMsg.wParam, aMsg.lParam);
  };
  const auto scroll = [&](TNodeExt* aNode) {
    if (aVertical)
      aNode->ScrollVert(lines);
    else
      aNode->ScrollHoriz(lines);
    if (FDocument->Input != nullptr) FDocument->Input->RedrawNode(aNode);
  };
  TControlElement* const control = FDocument->Input != nullptr ? FDocument->Input->FocusedControl() : nullptr;
  if (control != nullptr && canScroll(control)) {
    if (control->HasSubDocument())
      forward(control);
    else
      scroll(control);
  } else if (SelectedNode != nullptr && SelectedNode->HasSubDocument()) {
    forward(SelectedNode);
  } else if (ScrollingNode != nullptr) {
    // The hovered node is mostly a paragraph or a cell: the wheel scrolls the nearest
    // box around it that can scroll that way, in the end the page itself.
    TNodeExt* node = ScrollingNode;
    while (node != nullptr && !node->HasSubDocument() && !canScroll(node))
      node = NodeAs<TNodeExt>(node->parentNode());
    if (node == nullptr) return;
    if (node->HasSubDocument())
      forward(node);
    else
      scroll(node);
  }
}

void TEngineWorkingThread::KeyDown(const win::MSG& aMsg) {
  const TCSGuard guard(&MouseStatusCS);
  if (!guard || FDocument->IsPrinting()) return;
  if (FDocument->Input != nullptr) FDocument->Input->StartCaretTimer();
  // While text is being selected with the mouse, keys only bring the caret back.
  if (FMouseStatus == MOUSE_STATUS_SELECTING_TEXT) return;
  DispatchKeyDown(static_cast<quint16>(aMsg.wParam), RepeatCount(aMsg.lParam), KeyMessageToShiftState(aMsg.lParam));
}

void TEngineWorkingThread::DispatchKeyDown(quint16 aCode, qint32 aRepeat, TShiftState aShift) {
  IDocumentInput* const input = FDocument->Input;
  if (aCode == kKeyTab) {
    // Shift+Tab goes back through the tab order, as everywhere else.
    if (input == nullptr) return;
    if (aShift.testFlag(ssShift))
      input->PrevDocControl();
    else
      input->NextDocControl();
  } else if ((aCode == kKeyF && aShift.testFlag(ssCtrl)) || aCode == kKeyF3 || aCode == kKeyBrowserSearch) {
    if (input != nullptr) input->DoSearchText();
  } else {
    ForwardKeyDown(aCode, aRepeat, aShift);
  }
}

void TEngineWorkingThread::ForwardKeyDown(quint16 aCode, qint32 aRepeat, TShiftState aShift) {
  if (TControlElement* const control = FDocument->Input != nullptr ? FDocument->Input->FocusedControl() : nullptr)
    control->OnKeyDown(aCode, aRepeat, aShift);
  else if (ScrollingNode != nullptr)
    ScrollingNode->OnKeyDown(aCode, aRepeat, aShift);
}

void TEngineWorkingThread::KeyUp(const win::MSG& aMsg) {
  const TCSGuard guard(&MouseStatusCS);
  if (!guard || FDocument->IsPrinting() || FMouseStatus == MOUSE_STATUS_SELECTING_TEXT) return;
  if (TControlElement* const control = FDocument->Input != nullptr ? FDocument->Input->FocusedControl() : nullptr)
    control->OnKeyUp(static_cast<quint16>(aMsg.wParam), RepeatCount(aMsg.lParam), KeyMessageToShiftState(aMsg.lParam));
  if (TNode* const root = FDocument->HTMLNode()) root->UnClick();
  FMouseStatus = MOUSE_STATUS_IDLE;
}

void TEngineWorkingThread::KeyPress(const win::MSG& aMsg) {
  const TCSGuard guard(&MouseStatusCS);
  if (!guard || FDocument->IsPrinting() || FMouseStatus == MOUSE_STATUS_SELECTING_TEXT) return;
  if (TControlElement* const control = FDocument->Input != nullptr ? FDocument->Input->FocusedControl() : nullptr)
    control->OnKeyPress(static_cast<quint16>(aMsg.wParam), RepeatCount(aMsg.lParam));
}

void TEngineWorkingThread::KillFocus(bool aFromFrame) {
  const TCSGuard guard(&MouseStatusCS);
  if (!guard || FDocument->IsPrinting()) return;
  // A frame passing its own focus loss on must not end a word selected by a
  // double click in its document.
  if (aFromFrame && FMouseStatus == MOUSE_STATUS_WORD_SELECTED) return;
  FDocument->UnFocusControl(-1);
  FMouseStatus = MOUSE_STATUS_IDLE;
}
