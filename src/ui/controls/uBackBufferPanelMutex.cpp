#include "ui/controls/uBackBufferPanelMutex.h"

TBackBufferPanelMutex::~TBackBufferPanelMutex() { FBkgMutex.reset(); }

void TBackBufferPanelMutex::AfterConstruction() {
  FBkgMutex = win::TNamedMutex::Open(QString());
  TBackBufferPanel::AfterConstruction();
}

bool TBackBufferPanelMutex::LockBuffer() {
  if (!FBkgMutex) return false;
  const win::DWORD Outcome = FBkgMutex->Wait(kBufferWaitMs);
  return Outcome == win::WAIT_OBJECT_0 || Outcome == win::WAIT_ABANDONED_0;
}

void TBackBufferPanelMutex::UnlockBuffer() { FBkgMutex->Release(); }

void TBackBufferPanelMutex::ClearBackBuffer() {
  if (!LockBuffer()) return;
  TBackBufferPanel::ClearBackBuffer();
  UnlockBuffer();
}

bool TBackBufferPanelMutex::TakeSnapshot(std::unique_ptr<TBitmap>& aBitmap) {
  if (!LockBuffer()) return false;
  const bool Result = TBackBufferPanel::TakeSnapshot(aBitmap);
  UnlockBuffer();
  return Result;
}

void TBackBufferPanelMutex::WndProc(TMessage& aMessage) {
  if (aMessage.Msg != win::WM_PAINT) {
    TBackBufferPanel::WndProc(aMessage);
    return;
  }
  // Without the mutex nothing is painted and the window stays invalid.
  if (!LockBuffer()) {
    aMessage.Result = 1;
    return;
  }
  TBackBufferPanel::WndProc(aMessage);
  UnlockBuffer();
}
