#pragma once
// A view of the runtime's Views framework: the operations every kind of view shares.
#include "chromium/component/uCEFViewsInterfaces.h"
#include "chromium/wrappers/uCEFBaseRefCounted.h"

class TCefViewRef : public TCefBaseRefCountedRef, public virtual ICefView {
 public:
  explicit TCefViewRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  TRefPtr<ICefBrowserView> AsBrowserView() override;
  TRefPtr<ICefButton> AsButton() override;
  TRefPtr<ICefPanel> AsPanel() override;
  TRefPtr<ICefScrollView> AsScrollView() override;
  TRefPtr<ICefTextfield> AsTextfield() override;
  QString GetTypeString() override;
  QString ToStringEx(bool aIncludeChildren) override;
  bool IsValid() override;
  bool IsAttached() override;
  bool IsSame(const TRefPtr<ICefView>& aThat) override;
  TRefPtr<ICefViewDelegate> GetDelegate() override;
  TRefPtr<ICefWindow> GetWindow() override;
  int GetID() override;
  void SetID(int aId) override;
  int GetGroupID() override;
  void SetGroupID(int aGroupId) override;
  TRefPtr<ICefView> GetParentView() override;
  TRefPtr<ICefView> GetViewForID(int aId) override;
  void SetBounds(const TCefRect& aBounds) override;
  TCefRect GetBounds() override;
  TCefRect GetBoundsInScreen() override;
  void SetSize(const TCefSize& aSize) override;
  TCefSize GetSize() override;
  void SetPosition(const TCefPoint& aPosition) override;
  TCefPoint GetPosition() override;
  void SetInsets(const TCefInsets& aInsets) override;
  TCefInsets GetInsets() override;
  TCefSize GetPreferredSize() override;
  void SizeToPreferredSize() override;
  TCefSize GetMinimumSize() override;
  TCefSize GetMaximumSize() override;
  int GetHeightForWidth(int aWidth) override;
  void InvalidateLayout() override;
  void SetVisible(bool aVisible) override;
  bool IsVisible() override;
  bool IsDrawn() override;
  void SetEnabled(bool aEnabled) override;
  bool IsEnabled() override;
  void SetFocusable(bool aFocusable) override;
  bool IsFocusable() override;
  bool IsAccessibilityFocusable() override;
  void RequestFocus() override;
  void SetBackgroundColor(TCefColor aColor) override;
  TCefColor GetBackgroundColor() override;
  bool ConvertPointToScreen(TCefPoint& aPoint) override;
  bool ConvertPointFromScreen(TCefPoint& aPoint) override;
  bool ConvertPointToWindow(TCefPoint& aPoint) override;
  bool ConvertPointFromWindow(TCefPoint& aPoint) override;
  bool ConvertPointToView(const TRefPtr<ICefView>& aView, TCefPoint& aPoint) override;
  bool ConvertPointFromView(const TRefPtr<ICefView>& aView, TCefPoint& aPoint) override;

  [[nodiscard]] static TRefPtr<ICefView> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_view_t* S() const { return Data<cef_view_t>(); }
};
