#pragma once
// The system side of OLE drag and drop: registering a window's drop target,
// running a drag from the program (DoDragDrop, modal until the drop or the cancel),
// and releasing the media a data object handed out. The window layer implements the
// hook over Qt's drag and drop and installs it; tests install a fake. Without a
// hook nothing registers and no drag starts. Main thread only.
#include <memory>

#include "platform/ole/OleInterfaces.h"
#include "platform/win/WinTypes.h"

namespace ole {

class IOleDragDropHook {
 public:
  virtual ~IOleDragDropHook() = default;
  // The hook holds a reference of aTarget until RevokeDragDrop or the window goes.
  virtual HRESULT RegisterDragDrop(win::HWND aWindow, IDropTarget* aTarget) = 0;
  virtual HRESULT RevokeDragDrop(win::HWND aWindow) = 0;
  // Runs the drag, asking aSource after every change of the keys and buttons
  // whether to go on; DRAGDROP_S_DROP with the target's effect in aEffect, or
  // DRAGDROP_S_CANCEL (aEffect DROPEFFECT_NONE).
  virtual HRESULT DoDragDrop(IDataObject* aData, IDropSource* aSource, DWORD aOkEffects, DWORD* aEffect) = 0;
};

// The installed hook; null when none is. The caller keeps it while it calls.
std::shared_ptr<IOleDragDropHook> DragDropHook();
// Installs a hook; nullptr removes it.
void SetDragDropHook(std::shared_ptr<IOleDragDropHook> aHook);

// Through the installed hook: E_UNEXPECTED without one, E_INVALIDARG for a null
// object or window.
HRESULT RegisterDragDrop(win::HWND aWindow, IDropTarget* aTarget);
HRESULT RevokeDragDrop(win::HWND aWindow);
HRESULT DoDragDrop(IDataObject* aData, IDropSource* aSource, DWORD aOkEffects, DWORD* aEffect);

// Frees the medium's block (or releases its release interface instead) and empties
// the record; nothing for a null record.
void ReleaseStgMedium(STGMEDIUM* aMedium);

}  // namespace ole
