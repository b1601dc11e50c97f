#pragma once
// A view that scrolls one content view.
#include "chromium/component/uCEFView.h"

class ICefViewDelegate;

class TCefScrollViewRef : public TCefViewRef, public virtual ICefScrollView {
 public:
  explicit TCefScrollViewRef(void* aData) : TCefViewRef(aData) {}
  void SetContentView(const TRefPtr<ICefView>& aView) override;
  TRefPtr<ICefView> GetContentView() override;
  TCefRect GetVisibleContentRect() override;
  bool HasHorizontalScrollbar() override;
  int GetHorizontalScrollbarHeight() override;
  bool HasVerticalScrollbar() override;
  int GetVerticalScrollbarWidth() override;

  [[nodiscard]] static TRefPtr<ICefScrollView> UnWrap(void* aData);
  // A new scroll view; null for a null delegate or when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefScrollView> CreateScrollView(const TRefPtr<ICefViewDelegate>& aDelegate);

 private:
  [[nodiscard]] cef_scroll_view_t* S() const { return Data<cef_scroll_view_t>(); }
};
