#pragma once
// A view that holds child views and lays them out.
#include "chromium/component/uCEFView.h"

class ICefPanelDelegate;

class TCefPanelRef : public TCefViewRef, public virtual ICefPanel {
 public:
  explicit TCefPanelRef(void* aData) : TCefViewRef(aData) {}
  TRefPtr<ICefWindow> AsWindow() override;
  TRefPtr<ICefFillLayout> SetToFillLayout() override;
  TRefPtr<ICefBoxLayout> SetToBoxLayout(const TCefBoxLayoutSettings& aSettings) override;
  TRefPtr<ICefLayout> GetLayout() override;
  void Layout() override;
  void AddChildView(const TRefPtr<ICefView>& aView) override;
  void AddChildViewAt(const TRefPtr<ICefView>& aView, int aIndex) override;
  void ReorderChildView(const TRefPtr<ICefView>& aView, int aIndex) override;
  void RemoveChildView(const TRefPtr<ICefView>& aView) override;
  void RemoveAllChildViews() override;
  std::size_t GetChildViewCount() override;
  TRefPtr<ICefView> GetChildViewAt(int aIndex) override;

  [[nodiscard]] static TRefPtr<ICefPanel> UnWrap(void* aData);
  // A new panel; null for a null delegate or when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefPanel> CreatePanel(const TRefPtr<ICefPanelDelegate>& aDelegate);

 private:
  [[nodiscard]] cef_panel_t* S() const { return Data<cef_panel_t>(); }
};
