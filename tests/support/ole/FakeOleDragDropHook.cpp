/*
 * Plays both sides of a drag without a mouse: DoDragDrop questions a drop source from the scripted
 * FSteps, and DragOnto takes a registered target through enter, over and drop or leave.
 * Registration feeds the second path only; DoDragDrop never consults the targets.
 */
#include "support/ole/FakeOleDragDropHook.h"

namespace {

// The left button held, as a drag's key state says it (MK_LBUTTON).
constexpr win::DWORD CLeftButton = 0x0001;

}  // namespace

// Gives back the references of windows that were never revoked.
TFakeOleDragDropHook::~TFakeOleDragDropHook() {
  for (ole::IDropTarget* target : FTargets) target->Release();
}

ole::HRESULT TFakeOleDragDropHook::RegisterDragDrop(win::HWND aWindow, ole::IDropTarget* aTarget) {
  // Checked before AddRef, so a refused registration leaves the reference count unchanged.
  if (FTargets.contains(aWindow)) return ole::DRAGDROP_E_ALREADYREGISTERED;
  aTarget->AddRef();
  FTargets.insert(aWindow, aTarget);
  return com::S_OK;
}

ole::HRESULT TFakeOleDragDropHook::RevokeDragDrop(win::HWND aWindow) {
  ole::IDropTarget* target = FTargets.take(aWindow);
  if (target == nullptr) return ole::DRAGDROP_E_NOTREGISTERED;
  target->Release();
  return com::S_OK;
}

ole::HRESULT TFakeOleDragDropHook::DoDragDrop(ole::IDataObject* aData, ole::IDropSource* aSource,
                                              win::DWORD aOkEffects, win::DWORD* aEffect) {
  ++FDragCount;
  FLastData = com::TComPtr<ole::IDataObject>::Retain(aData);
  FLastOkEffects = aOkEffects;
  *aEffect = 0;
  // S_OK continues to the next step, DRAGDROP_S_DROP ends with the drop, and other answers cancel
  // with the effect left at 0. With FDropEffect 1 and aOkEffects 2 a drop is still reported, with
  // effect 0.
  for (const TStep& step : FSteps) {
    const ole::HRESULT answer = aSource->QueryContinueDrag(step.FEscape ? com::kTrue : com::kFalse, step.FKeyState);
    if (answer == ole::DRAGDROP_S_DROP) {
      *aEffect = FDropEffect & aOkEffects;
      return ole::DRAGDROP_S_DROP;
    }
    if (answer != com::S_OK) return ole::DRAGDROP_S_CANCEL;
    (void)aSource->GiveFeedback(FDropEffect & aOkEffects);
  }
  return ole::DRAGDROP_S_CANCEL;
}

std::int64_t TFakeOleDragDropHook::DragOnto(win::HWND aWindow, ole::IDataObject* aData, ole::POINTL aPoint,
                                            win::DWORD aOkEffects, bool aLeave) {
  ole::IDropTarget* target = Target(aWindow);
  if (target == nullptr) return -1;
  win::DWORD effect = aOkEffects;
  if (target->DragEnter(aData, CLeftButton, aPoint, &effect) != com::S_OK) return -1;
  // The target overwrites effect with its answer, so the allowed set is restored before each call.
  effect = aOkEffects;
  if (target->DragOver(CLeftButton, aPoint, &effect) != com::S_OK) return -1;
  if (aLeave) return target->DragLeave() == com::S_OK ? effect : -1;
  effect = aOkEffects;
  // Key state 0: the button has been released.
  if (target->Drop(aData, 0, aPoint, &effect) != com::S_OK) return -1;
  return effect;
}
