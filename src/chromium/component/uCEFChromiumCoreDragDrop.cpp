// A windowless browser's drag and drop with the system. The runtime draws no window
// of its own, so the component registers a drop target for the owner's window and
// turns the system's drags over it into the host's drag-target calls; a drag that
// starts in the page is copied on the runtime's thread and run as the system's drag
// loop on the main thread, through the component's message window.
#include <QPoint>

#include <functional>

#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/component/uCEFDragAndDropMgr.h"
#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "platform/ole/OleDragDrop.h"

namespace {

// aScreen in aWindow's client area, in the runtime's device-independent pixels.
QPoint LogicalClientPoint(win::HWND aWindow, QPoint aScreen, const TCefApplicationCore& aApp) {
  const ICefWindowHooks* hooks = CefWindowHooks();
  const QPoint client = hooks != nullptr ? hooks->ScreenToClient(aWindow, aScreen) : aScreen;
  return DeviceToLogicalPoint(client, aApp.DeviceScaleFactor());
}

[[nodiscard]] TCefDragOperations OperationsOf(win::DWORD aEffect) {
  return static_cast<TCefDragOperations>(DropEffectToDragOperations(aEffect));
}

}  // namespace

void TChromiumCore::InitializeDragAndDrop(win::HWND aDropTargetWnd) {
  if (!FIsOSR.load() || FDragAndDropInitialized.load() || FDragDropManager || aDropTargetWnd == 0) return;
  FDropTargetWnd = aDropTargetWnd;
  FDragDropManager = std::make_unique<TCEFDragAndDropMgr>();

  // Each system call becomes the host's: the point moves into the window and the
  // runtime's pixels, the keys become event flags, the offered effects operations;
  // the system hears back what the page last said it would do.
  using THostCalls = std::function<void(const TCefMouseEvent& aEvent, TCefDragOperations aAllowed)>;
  const auto toHost = [this](win::DWORD aKeyState, ole::POINTL aPoint, win::DWORD& aEffect,
                             const THostCalls& aCalls) {
    const TCefApplicationCore* app = GlobalCEFApp();
    if (app == nullptr) return;
    const QPoint point = LogicalClientPoint(FDropTargetWnd, {aPoint.x, aPoint.y}, *app);
    aCalls(TCefMouseEvent{point.x(), point.y(), MouseKeyFlagsToEventFlags(aKeyState)}, OperationsOf(aEffect));
    aEffect = DragOperationsToDropEffect(DragOperations());
  };
  FDragDropManager->OnDragEnter = [this, toHost](TObject*, const TRefPtr<ICefDragData>& aDragData,
                                                 win::DWORD aKeyState, ole::POINTL aPoint, win::DWORD& aEffect) {
    toHost(aKeyState, aPoint, aEffect, [&](const TCefMouseEvent& aEvent, TCefDragOperations aAllowed) {
      DragTargetDragEnter(aDragData, &aEvent, aAllowed);
      DragTargetDragOver(&aEvent, aAllowed);
    });
  };
  FDragDropManager->OnDragOver = [this, toHost](TObject*, win::DWORD aKeyState, ole::POINTL aPoint,
                                                win::DWORD& aEffect) {
    toHost(aKeyState, aPoint, aEffect, [this](const TCefMouseEvent& aEvent, TCefDragOperations aAllowed) {
      DragTargetDragOver(&aEvent, aAllowed);
    });
  };
  FDragDropManager->OnDragLeave = [this](TObject*) {
    if (GlobalCEFApp() != nullptr) DragTargetDragLeave();
  };
  FDragDropManager->OnDrop = [this, toHost](TObject*, win::DWORD aKeyState, ole::POINTL aPoint,
                                            win::DWORD& aEffect) {
    toHost(aKeyState, aPoint, aEffect, [this](const TCefMouseEvent& aEvent, TCefDragOperations aAllowed) {
      DragTargetDragOver(&aEvent, aAllowed);
      DragTargetDrop(&aEvent);
    });
  };

  // The registration holds the target, and the target only points at the manager:
  // ShutdownDragAndDrop revokes it before the manager goes with the component.
  const auto target = com::MakeComObject<TOLEDropTarget>(FDragDropManager.get());
  if (ole::RegisterDragDrop(aDropTargetWnd, target.Get()) == com::S_OK) FDragAndDropInitialized.store(true);
}

void TChromiumCore::ShutdownDragAndDrop() {
  if (FDragAndDropInitialized.exchange(false)) (void)ole::RevokeDragDrop(FDropTargetWnd);
}

bool TChromiumCore::DoStartDragging(TCefBrowserArg browser, const TRefPtr<ICefDragData>& dragData,
                                    std::uint32_t allowedOps, int x, int y) {
  // On the runtime's thread: the copy is made here, the drag loop runs on the main
  // thread once the posted message arrives there.
  bool handled = false;
  if (FDragAndDropInitialized.load() && FDragDropManager->CloneDragData(dragData, allowedOps)) {
    handled = true;
    (void)PostCompMessage(COMPWND_START_DRAGGING, 0, 0);
  }
  return Ask(handled, OnStartDragging, browser, dragData, allowedOps, x, y);
}

void TChromiumCore::DelayedStartDragging() {
  const TCefApplicationCore* app = GlobalCEFApp();
  if (!FDragAndDropInitialized.load() || FDropTargetWnd == 0 || app == nullptr) return;
  FDragOperations.store(0);
  // Modal until the drop or the cancel.
  const std::uint32_t operation = FDragDropManager->StartDragging();
  FDragOperations.store(0);
  const ICefWindowHooks* hooks = CefWindowHooks();
  const QPoint cursor = hooks != nullptr ? hooks->CursorPos() : QPoint();
  const QPoint point = LogicalClientPoint(FDropTargetWnd, cursor, *app);
  DragSourceEndedAt(point.x(), point.y(), static_cast<TCefDragOperations>(operation));
  DragSourceSystemDragEnded();
}
