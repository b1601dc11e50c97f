// The thin host operations of input: choosing the current browser in multi-browser
// mode, the window and input notifications a windowless browser needs, the drag
// target and source calls, input-method composition and spelling. Each asks the
// current browser's host while Initialized and does nothing otherwise.
#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/wrappers/uCEFBrowserHost.h"

bool TChromiumCore::SelectBrowser(int aID) {
  const std::lock_guard lock(FBrowsersCS);
  if (!FMultiBrowserMode.load() || FBrowsers.SearchBrowser(aID) < 0) return false;
  FBrowserId = aID;
  return true;
}

int TChromiumCore::IndexOfBrowserID(int aID) const {
  const std::lock_guard lock(FBrowsersCS);
  return FBrowsers.SearchBrowser(aID);
}

void TChromiumCore::WasResized() {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->WasResized();
}

void TChromiumCore::WasHidden(bool hidden) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->WasHidden(hidden);
}

void TChromiumCore::NotifyScreenInfoChanged() {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->NotifyScreenInfoChanged();
}

void TChromiumCore::NotifyMoveOrResizeStarted() {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->NotifyMoveOrResizeStarted();
}

void TChromiumCore::SendExternalBeginFrame() {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->SendExternalBeginFrame();
}

void TChromiumCore::SendCaptureLostEvent() {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->SendCaptureLostEvent();
}

void TChromiumCore::SendKeyEvent(const TCefKeyEvent* event) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->SendKeyEvent(event);
}

void TChromiumCore::SendMouseClickEvent(const TCefMouseEvent* event, TCefMouseButtonType type_, bool mouseUp,
                                        int clickCount) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost())
    host->SendMouseClickEvent(event, type_, mouseUp, clickCount);
}

void TChromiumCore::SendMouseMoveEvent(const TCefMouseEvent* event, bool mouseLeave) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->SendMouseMoveEvent(event, mouseLeave);
}

void TChromiumCore::SendMouseWheelEvent(const TCefMouseEvent* event, int deltaX, int deltaY) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->SendMouseWheelEvent(event, deltaX, deltaY);
}

void TChromiumCore::SendTouchEvent(const TCefTouchEvent* event) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->SendTouchEvent(event);
}

void TChromiumCore::SetFocus(bool focus) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->SetFocus(focus);
}

void TChromiumCore::SetAccessibilityState(TCefState accessibilityState) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->SetAccessibilityState(accessibilityState);
}

void TChromiumCore::Invalidate(TCefPaintElementType type_) {
  const TRefPtr<ICefBrowserHost> host = InitializedHost();
  if (!host) return;
  if (FIsOSR.load()) {
    host->Invalidate(type_);
    return;
  }
  const win::HWND window = RenderHandle() != 0 ? RenderHandle() : host->GetWindowHandle();
  if (ICefWindowHooks* hooks = CefWindowHooks(); hooks != nullptr && window != 0) hooks->InvalidateWindow(window);
}

void TChromiumCore::DragTargetDragEnter(const TRefPtr<ICefDragData>& dragData, const TCefMouseEvent* event,
                                        TCefDragOperations allowedOps) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->DragTargetDragEnter(dragData, event, allowedOps);
}

void TChromiumCore::DragTargetDragOver(const TCefMouseEvent* event, TCefDragOperations allowedOps) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->DragTargetDragOver(event, allowedOps);
}

void TChromiumCore::DragTargetDragLeave() {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->DragTargetDragLeave();
}

void TChromiumCore::DragTargetDrop(const TCefMouseEvent* event) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->DragTargetDrop(event);
}

void TChromiumCore::DragSourceEndedAt(int x, int y, TCefDragOperations op) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->DragSourceEndedAt(x, y, op);
}

void TChromiumCore::DragSourceSystemDragEnded() {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->DragSourceSystemDragEnded();
}

void TChromiumCore::IMESetComposition(const QString& text, const std::vector<TCefCompositionUnderline>& underlines,
                                      const TCefRange* replacement_range, const TCefRange* selection_range) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost())
    host->ImeSetComposition(text, underlines, replacement_range, selection_range);
}

void TChromiumCore::IMECommitText(const QString& text, const TCefRange* replacement_range, int relative_cursor_pos) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost())
    host->ImeCommitText(text, replacement_range, relative_cursor_pos);
}

void TChromiumCore::IMEFinishComposingText(bool keep_selection) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->ImeFinishComposingText(keep_selection);
}

void TChromiumCore::IMECancelComposition() {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->ImeCancelComposition();
}

void TChromiumCore::ReplaceMisspelling(const QString& aWord) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->ReplaceMisspelling(aWord);
}

void TChromiumCore::AddWordToDictionary(const QString& aWord) {
  if (const TRefPtr<ICefBrowserHost> host = InitializedHost()) host->AddWordToDictionary(aWord);
}
