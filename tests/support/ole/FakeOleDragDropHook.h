#pragma once
// The system's drag and drop as a script: DoDragDrop asks the drop source with
// each scripted step of Escape and key state until it drops or cancels, keeps the
// data object it was given for the test to read, and answers the drop with the
// scripted effect (within the allowed ones). Registered drop targets are kept by
// window, and a test drags an object of its own over one of them.
#include <QList>
#include <QMap>

#include "platform/ole/OleDragDrop.h"

class TFakeOleDragDropHook final : public ole::IOleDragDropHook {
 public:
  struct TStep {
    bool FEscape = false;
    win::DWORD FKeyState = 0;
  };

  ~TFakeOleDragDropHook() override;
  ole::HRESULT RegisterDragDrop(win::HWND aWindow, ole::IDropTarget* aTarget) override;
  ole::HRESULT RevokeDragDrop(win::HWND aWindow) override;
  // A script that runs out cancels.
  ole::HRESULT DoDragDrop(ole::IDataObject* aData, ole::IDropSource* aSource, win::DWORD aOkEffects,
                          win::DWORD* aEffect) override;

  QList<TStep> FSteps;
  win::DWORD FDropEffect = 1;  // DROPEFFECT_COPY
  // What the last DoDragDrop saw.
  com::TComPtr<ole::IDataObject> FLastData;
  win::DWORD FLastOkEffects = 0;
  int FDragCount = 0;

  [[nodiscard]] ole::IDropTarget* Target(win::HWND aWindow) const { return FTargets.value(aWindow); }
  // Enter, one move and the drop (or, with aLeave, the leave) on aWindow's target;
  // the effect the target answered last, or -1 without a target.
  [[nodiscard]] std::int64_t DragOnto(win::HWND aWindow, ole::IDataObject* aData, ole::POINTL aPoint,
                                      win::DWORD aOkEffects, bool aLeave = false);

 private:
  QMap<win::HWND, ole::IDropTarget*> FTargets;  // one reference held each
};
