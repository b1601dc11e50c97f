#pragma once
// A back-buffered panel whose buffer other code may write while the window is
// painted: clearing, snapshots and painting hold BkgMutex, and so does every
// other writer. Each waits at most two seconds and skips its work when the wait
// fails; a skipped paint leaves the window invalid, so it is painted later.
#include <memory>

#include "platform/win/NamedMutex.h"
#include "ui/controls/uBackBufferPanel.h"

class TBackBufferPanelMutex : public TBackBufferPanel {
 public:
  // How long a holder of the buffer waits for the mutex.
  static constexpr win::DWORD kBufferWaitMs = 2000;

  explicit TBackBufferPanelMutex(TComponent* AOwner) : TBackBufferPanel(AOwner) {}
  ~TBackBufferPanelMutex() override;
  // Makes the mutex before the buffer: clearing the new buffer already takes it.
  void AfterConstruction() override;

  // nullptr when it could not be made (every wait then fails).
  win::TNamedMutex* BkgMutex() const { return FBkgMutex.get(); }

  void ClearBackBuffer() override;
  bool TakeSnapshot(std::unique_ptr<TBitmap>& aBitmap) override;

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  // True when the mutex is now held (an abandoned one counts).
  bool LockBuffer();
  void UnlockBuffer();

  std::unique_ptr<win::TNamedMutex> FBkgMutex;
};
