/*
 * Declares the wrapper that puts a runtime overlay structure behind the ICefOverlayController
 * interface, with the raw pointer kept by the base class and cast back by S() for each call.
 */
#pragma once
// The controller of a view docked over a top-level window's contents.
#include "chromium/component/uCEFViewsInterfaces.h"
#include "chromium/wrappers/uCEFBaseRefCounted.h"

class TCefOverlayControllerRef : public TCefBaseRefCountedRef, public virtual ICefOverlayController {
 public:
  // The pointer arrives untyped, so the compiler cannot check it: aData has to point to a
  // cef_overlay_controller_t, or S() would read a wrong function table.
  explicit TCefOverlayControllerRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  bool IsSame(const TRefPtr<ICefOverlayController>& aThat) override;
  TRefPtr<ICefView> GetContentsView() override;
  TRefPtr<ICefWindow> GetWindow() override;
  TCefDockingMode GetDockingMode() override;
  void DestroyOverlay() override;
  void SetBounds(const TCefRect& aBounds) override;
  TCefRect GetBounds() override;
  TCefRect GetBoundsInScreen() override;
  void SetSize(const TCefSize& aSize) override;
  TCefSize GetSize() override;
  void SetPosition(const TCefPoint& aPosition) override;
  TCefPoint GetPosition() override;
  void SetInsets(const TCefInsets& aInsets) override;
  TCefInsets GetInsets() override;
  void SizeToPreferredSize() override;
  void SetVisible(bool aVisible) override;
  bool IsVisible() override;
  bool IsDrawn() override;

  [[nodiscard]] static TRefPtr<ICefOverlayController> UnWrap(void* aData);

 private:
  // Does no null test, and the methods dereference the result at once.
  [[nodiscard]] cef_overlay_controller_t* S() const { return Data<cef_overlay_controller_t>(); }
};
