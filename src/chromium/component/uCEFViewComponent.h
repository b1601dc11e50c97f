#pragma once
// The component that stands for one view of the runtime's Views framework: its
// properties read and change the view while there is one (the defaults otherwise),
// and the view delegate's questions and notes come to it as events. A descendant
// says which view it stands for (Initialized, AsView). Views live on the runtime's
// UI thread: the properties are for that thread, and the events come there.
#include <QString>
#include <functional>
#include <utility>

#include "chromium/component/uCEFViewDelegateEvents.h"

class TCEFViewComponent;

template <class... TArgs>
using TCefViewEvent = std::function<void(TCEFViewComponent& Sender, const TRefPtr<ICefView>& aView, TArgs...)>;

using TOnGetViewSizeEvent = TCefViewEvent<TCefSize& /*Result*/>;
using TOnGetHeightForWidthEvent = TCefViewEvent<int /*Width*/, int& /*Result*/>;
using TOnParentViewChangedEvent = TCefViewEvent<bool /*Added*/, const TRefPtr<ICefView>& /*Parent*/>;
using TOnChildViewChangedEvent = TCefViewEvent<bool /*Added*/, const TRefPtr<ICefView>& /*Child*/>;
using TOnWindowChangedEvent = TCefViewEvent<bool /*Added*/>;
using TOnLayoutChangedEvent = TCefViewEvent<const TCefRect& /*NewBounds*/>;
using TOnViewFocusEvent = TCefViewEvent<>;

class TCEFViewComponent : public virtual ICefViewDelegateEvents {
 public:
  TCEFViewComponent();
  TCEFViewComponent(const TCEFViewComponent&) = delete;
  TCEFViewComponent& operator=(const TCEFViewComponent&) = delete;
  // A task of CreateView still pending calls nothing afterwards; a descendant lets
  // go of its view in its own destructor (DestroyView).
  virtual ~TCEFViewComponent();

  // Runs DoCreateCustomView at once on the runtime's UI thread, or posts it there.
  void CreateView();
  // Lets go of the view (nothing to let go of here).
  virtual void DestroyView() {}

  [[nodiscard]] virtual bool Initialized() const { return false; }
  [[nodiscard]] virtual TRefPtr<ICefView> AsView() const { return {}; }
  [[nodiscard]] virtual TRefPtr<ICefBrowserView> AsBrowserView() const;
  [[nodiscard]] TRefPtr<ICefButton> AsButton() const;
  [[nodiscard]] TRefPtr<ICefPanel> AsPanel() const;
  [[nodiscard]] TRefPtr<ICefScrollView> AsScrollView() const;
  [[nodiscard]] TRefPtr<ICefTextfield> AsTextfield() const;

  // --- The view's properties: the default while there is no view ---------------
  [[nodiscard]] QString TypeString() const;
  [[nodiscard]] QString ToStringEx(bool aIncludeChildren) const;
  [[nodiscard]] bool Valid() const;
  [[nodiscard]] bool Attached() const;
  [[nodiscard]] bool IsSame(const TRefPtr<ICefView>& aView) const;
  [[nodiscard]] TRefPtr<ICefViewDelegate> Delegate() const;
  [[nodiscard]] TRefPtr<ICefWindow> Window() const;
  [[nodiscard]] TRefPtr<ICefView> ParentView() const;
  [[nodiscard]] TRefPtr<ICefView> GetViewForID(int aId) const;
  [[nodiscard]] int ID() const;
  void SetID(int aId);
  [[nodiscard]] int GroupID() const;
  void SetGroupID(int aGroupId);
  [[nodiscard]] TCefRect Bounds() const;
  void SetBounds(const TCefRect& aBounds);
  [[nodiscard]] TCefRect BoundsInScreen() const;
  [[nodiscard]] TCefSize Size() const;
  void SetSize(const TCefSize& aSize);
  [[nodiscard]] TCefPoint Position() const;
  void SetPosition(const TCefPoint& aPosition);
  [[nodiscard]] TCefSize PreferredSize() const;
  [[nodiscard]] TCefSize MinimumSize() const;
  [[nodiscard]] TCefSize MaximumSize() const;
  void SizeToPreferredSize();
  void InvalidateLayout();
  void RequestFocus();
  [[nodiscard]] int GetHeightForWidth(int aWidth) const;
  [[nodiscard]] bool Visible() const;
  void SetVisible(bool aVisible);
  [[nodiscard]] bool Enabled() const;
  void SetEnabled(bool aEnabled);
  [[nodiscard]] bool Focusable() const;
  void SetFocusable(bool aFocusable);
  [[nodiscard]] bool Drawn() const;
  [[nodiscard]] bool AccessibilityFocusable() const;
  [[nodiscard]] TCefColor BackgroundColor() const;
  void SetBackgroundColor(TCefColor aColor);
  // The point is converted in place; false without a view or when the runtime could not.
  [[nodiscard]] bool ConvertPointToScreen(TCefPoint& aPoint) const;
  [[nodiscard]] bool ConvertPointFromScreen(TCefPoint& aPoint) const;
  [[nodiscard]] bool ConvertPointToWindow(TCefPoint& aPoint) const;
  [[nodiscard]] bool ConvertPointFromWindow(TCefPoint& aPoint) const;
  [[nodiscard]] bool ConvertPointToView(const TRefPtr<ICefView>& aView, TCefPoint& aPoint) const;
  [[nodiscard]] bool ConvertPointFromView(const TRefPtr<ICefView>& aView, TCefPoint& aPoint) const;

  // --- Events (each raised only when assigned) ------------------------------------
  TOnGetViewSizeEvent OnGetPreferredSize;
  TOnGetViewSizeEvent OnGetMinimumSize;
  TOnGetViewSizeEvent OnGetMaximumSize;
  TOnGetHeightForWidthEvent OnGetHeightForWidth;
  TOnParentViewChangedEvent OnParentViewChanged;
  TOnChildViewChangedEvent OnChildViewChanged;
  TOnWindowChangedEvent OnWindowChanged;
  TOnLayoutChangedEvent OnLayoutChanged;
  TOnViewFocusEvent OnFocus;
  TOnViewFocusEvent OnBlur;

  // --- ICefViewDelegateEvents -------------------------------------------------------
  void DoOnGetPreferredSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) override;
  void DoOnGetMinimumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) override;
  void DoOnGetMaximumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) override;
  void DoOnGetHeightForWidth(const TRefPtr<ICefView>& aView, int aWidth, int& aResult) override;
  void DoOnParentViewChanged(const TRefPtr<ICefView>& aView, bool aAdded, const TRefPtr<ICefView>& aParent) override;
  void DoOnChildViewChanged(const TRefPtr<ICefView>& aView, bool aAdded, const TRefPtr<ICefView>& aChild) override;
  void DoOnWindowChanged(const TRefPtr<ICefView>& aView, bool aAdded) override;
  void DoOnLayoutChanged(const TRefPtr<ICefView>& aView, const TCefRect& aNewBounds) override;
  void DoOnFocus(const TRefPtr<ICefView>& aView) override;
  void DoOnBlur(const TRefPtr<ICefView>& aView) override;
  // Where a descendant makes its own view; nothing here.
  void DoCreateCustomView() override {}

 protected:
  // Cuts the component off from its pending tasks, waiting for one that is running;
  // the most derived destructor calls it first, before anything of it goes.
  void CloseViewEvents();

 private:
  // aCall(view) while there is a view, else aDefault.
  template <class TResult, class TCall>
  TResult OnView(TResult aDefault, TCall&& aCall) const {
    if (!Initialized()) return aDefault;
    const TRefPtr<ICefView> view = AsView();
    return view ? std::forward<TCall>(aCall)(*view) : aDefault;
  }
  template <class TCall>
  void OnView(TCall&& aCall) const {
    if (!Initialized()) return;
    if (const TRefPtr<ICefView> view = AsView()) std::forward<TCall>(aCall)(*view);
  }

  const TCefViewEventsCellRef FViewEvents;
};
