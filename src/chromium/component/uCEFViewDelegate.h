#pragma once
// The view delegate the program hands to the runtime (Own), with operations that do
// nothing until a descendant answers, and the wrapper of a view delegate the runtime
// hands out (Ref).
#include <cstddef>

#include "chromium/component/uCEFViewsDelegateInterfaces.h"
#include "chromium/wrappers/uCEFBaseRefCounted.h"

class TCefViewDelegateOwn : public TCefBaseRefCountedOwn, public virtual ICefViewDelegate {
 public:
  TCefViewDelegateOwn() : TCefViewDelegateOwn(sizeof(cef_view_delegate_t)) {}
  void OnGetPreferredSize(const TRefPtr<ICefView>&, TCefSize&) override {}
  void OnGetMinimumSize(const TRefPtr<ICefView>&, TCefSize&) override {}
  void OnGetMaximumSize(const TRefPtr<ICefView>&, TCefSize&) override {}
  void OnGetHeightForWidth(const TRefPtr<ICefView>&, int, int&) override {}
  void OnParentViewChanged(const TRefPtr<ICefView>&, bool, const TRefPtr<ICefView>&) override {}
  void OnChildViewChanged(const TRefPtr<ICefView>&, bool, const TRefPtr<ICefView>&) override {}
  void OnWindowChanged(const TRefPtr<ICefView>&, bool) override {}
  void OnLayoutChanged(const TRefPtr<ICefView>&, const TCefRect&) override {}
  void OnFocus(const TRefPtr<ICefView>&) override {}
  void OnBlur(const TRefPtr<ICefView>&) override {}

 protected:
  // A structure of aSize bytes that begins with the view delegate's; its ten
  // callbacks are stored here, a descendant's own after them in its constructor.
  explicit TCefViewDelegateOwn(std::size_t aSize);
};

class TCefViewDelegateRef : public TCefBaseRefCountedRef, public virtual ICefViewDelegate {
 public:
  explicit TCefViewDelegateRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void OnGetPreferredSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) override;
  void OnGetMinimumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) override;
  void OnGetMaximumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) override;
  void OnGetHeightForWidth(const TRefPtr<ICefView>& aView, int aWidth, int& aResult) override;
  void OnParentViewChanged(const TRefPtr<ICefView>& aView, bool aAdded, const TRefPtr<ICefView>& aParent) override;
  void OnChildViewChanged(const TRefPtr<ICefView>& aView, bool aAdded, const TRefPtr<ICefView>& aChild) override;
  void OnWindowChanged(const TRefPtr<ICefView>& aView, bool aAdded) override;
  void OnLayoutChanged(const TRefPtr<ICefView>& aView, const TCefRect& aNewBounds) override;
  void OnFocus(const TRefPtr<ICefView>& aView) override;
  void OnBlur(const TRefPtr<ICefView>& aView) override;

  [[nodiscard]] static TRefPtr<ICefViewDelegate> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_view_delegate_t* S() const { return Data<cef_view_delegate_t>(); }
};
