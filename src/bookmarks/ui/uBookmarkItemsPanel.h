#pragma once
// An off-screen buffer that holds a rendered list of bookmark rows for the
// explorer's slide: the list being left and the list being shown. It is an
// invisible panel; only its back buffer is used. Rectangles are inclusive.
#include "bookmarks/ui/uCommonBookmarkExplorer.h"
#include "ui/controls/uBackBufferPanel.h"

class TBookmarkItemsPanel : public TBackBufferPanel {
 public:
  using TBackBufferPanel::TBackBufferPanel;

  // Takes the size of the items area (the buffer grows with it, never shrinks).
  void ResizeBuffer(const TInclusiveRect& aItemsRect);
  // aSrcRect of aSrcDC to (0, 0) of the buffer.
  [[nodiscard]] bool CopyFromBackBuffer(const gfx::TDeviceContext* aSrcDC, const TInclusiveRect& aSrcRect);
  // The buffer from (0, 0), or from aSrcPoint, into aDstRect of aDstDC.
  [[nodiscard]] bool CopyToBackBuffer(gfx::TDeviceContext* aDstDC, const TInclusiveRect& aDstRect);
  [[nodiscard]] bool CopyToBackBuffer(gfx::TDeviceContext* aDstDC, const TInclusiveRect& aDstRect,
                                      const TPoint& aSrcPoint);

 protected:
  // The buffer starts small and follows the items area.
  int GetMaxBufferWidth() override { return 1; }
  int GetMaxBufferHeight() override { return 1; }
};
