#include "ui/controls/uBackBufferPanelMutex.h"

#include <QScopeGuard>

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

// The buffer is released on every way out, a failing paint's or copy's included:
// a mutex left held would stop the painting thread for good.
void TBackBufferPanelMutex::ClearBackBuffer() {
  if (!LockBuffer()) return;
  const auto Unlocked = qScopeGuard([this] { UnlockBuffer(); });
  TBackBufferPanel::ClearBackBuffer();
}

bool TBackBufferPanelMutex::TakeSnapshot(std::unique_ptr<TBitmap>& aBitmap) {
  if (!LockBuffer()) return false;
  const auto Unlocked = qScopeGuard([this] { UnlockBuffer(); });
  return TBackBufferPanel::TakeSnapshot(aBitmap);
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
  const auto Unlocked = qScopeGuard([this] { UnlockBuffer(); });
  TBackBufferPanel::WndProc(aMessage);
}
