/*
 * Checks the arguments of the drag-and-drop calls and forwards them to the installed hook, which
 * does the work. ReleaseStgMedium needs no hook: it disposes of a medium by itself.
 */
#include "platform/ole/OleDragDrop.h"

#include <mutex>

namespace ole {
namespace {

std::mutex GHookLock;  // guards GHook
std::shared_ptr<IOleDragDropHook> GHook;

}  // namespace

// Returns a shared copy, so the hook outlives its replacement during a call, and the lock is not
// held while a modal drag runs.
std::shared_ptr<IOleDragDropHook> DragDropHook() {
  const std::lock_guard lock(GHookLock);
  return GHook;
}

void SetDragDropHook(std::shared_ptr<IOleDragDropHook> aHook) {
  const std::lock_guard lock(GHookLock);
  GHook = std::move(aHook);
}

HRESULT RegisterDragDrop(win::HWND aWindow, IDropTarget* aTarget) {
  if (aWindow == 0 || aTarget == nullptr) return com::E_INVALIDARG;
  const auto hook = DragDropHook();
  return hook ? hook->RegisterDragDrop(aWindow, aTarget) : E_UNEXPECTED;
}

HRESULT RevokeDragDrop(win::HWND aWindow) {
  if (aWindow == 0) return com::E_INVALIDARG;
  const auto hook = DragDropHook();
  return hook ? hook->RevokeDragDrop(aWindow) : E_UNEXPECTED;
}

HRESULT DoDragDrop(IDataObject* aData, IDropSource* aSource, DWORD aOkEffects, DWORD* aEffect) {
  if (aData == nullptr || aSource == nullptr || aEffect == nullptr) return com::E_INVALIDARG;
  const auto hook = DragDropHook();
  return hook ? hook->DoDragDrop(aData, aSource, aOkEffects, aEffect) : E_UNEXPECTED;
}

void ReleaseStgMedium(STGMEDIUM* aMedium) {
  if (aMedium == nullptr) return;
  if (aMedium->pUnkForRelease != nullptr) {
    // The release interface takes precedence, and the block is then not freed here; freeing it too
    // could free it twice.
    aMedium->pUnkForRelease->Release();
  } else if (aMedium->tymed == win::TYMED_HGLOBAL) {
    GlobalFree(aMedium->hGlobal);
  }
  *aMedium = STGMEDIUM{};
}

}  // namespace ole
