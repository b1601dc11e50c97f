#include "chromium/component/uCEFViewComponent.h"

#include "chromium/component/uCEFViewComponentTask.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"

TCEFViewComponent::TCEFViewComponent() : FViewEvents(MakeCefEventsCellOf<ICefViewDelegateEvents>(this)) {}

TCEFViewComponent::~TCEFViewComponent() { CloseViewEvents(); }

void TCEFViewComponent::CloseViewEvents() { FViewEvents->Clear(); }

void TCEFViewComponent::CreateView() {
  if (CefCurrentlyOn(TID_UI)) {
    DoCreateCustomView();
    return;
  }
  // A task the runtime refused is freed unrun: there is no UI thread to make a view on.
  (void)PostCefTask<TCefCreateCustomViewTask>(TID_UI, 0, FViewEvents);
}

TRefPtr<ICefBrowserView> TCEFViewComponent::AsBrowserView() const {
  return OnView(TRefPtr<ICefBrowserView>(), [](ICefView& aView) { return aView.AsBrowserView(); });
}
TRefPtr<ICefButton> TCEFViewComponent::AsButton() const {
  return OnView(TRefPtr<ICefButton>(), [](ICefView& aView) { return aView.AsButton(); });
}
TRefPtr<ICefPanel> TCEFViewComponent::AsPanel() const {
  return OnView(TRefPtr<ICefPanel>(), [](ICefView& aView) { return aView.AsPanel(); });
}
TRefPtr<ICefScrollView> TCEFViewComponent::AsScrollView() const {
  return OnView(TRefPtr<ICefScrollView>(), [](ICefView& aView) { return aView.AsScrollView(); });
}
TRefPtr<ICefTextfield> TCEFViewComponent::AsTextfield() const {
  return OnView(TRefPtr<ICefTextfield>(), [](ICefView& aView) { return aView.AsTextfield(); });
}

QString TCEFViewComponent::TypeString() const {
  return OnView(QString(), [](ICefView& aView) { return aView.GetTypeString(); });
}
QString TCEFViewComponent::ToStringEx(bool aIncludeChildren) const {
  return OnView(QString(), [&](ICefView& aView) { return aView.ToStringEx(aIncludeChildren); });
}
bool TCEFViewComponent::Valid() const {
  return OnView(false, [](ICefView& aView) { return aView.IsValid(); });
}
bool TCEFViewComponent::Attached() const {
  return OnView(false, [](ICefView& aView) { return aView.IsAttached(); });
}
bool TCEFViewComponent::IsSame(const TRefPtr<ICefView>& aView) const {
  return OnView(false, [&](ICefView& aOwn) { return aOwn.IsSame(aView); });
}
TRefPtr<ICefViewDelegate> TCEFViewComponent::Delegate() const {
  return OnView(TRefPtr<ICefViewDelegate>(), [](ICefView& aView) { return aView.GetDelegate(); });
}
TRefPtr<ICefWindow> TCEFViewComponent::Window() const {
  return OnView(TRefPtr<ICefWindow>(), [](ICefView& aView) { return aView.GetWindow(); });
}
TRefPtr<ICefView> TCEFViewComponent::ParentView() const {
  return OnView(TRefPtr<ICefView>(), [](ICefView& aView) { return aView.GetParentView(); });
}
TRefPtr<ICefView> TCEFViewComponent::GetViewForID(int aId) const {
  return OnView(TRefPtr<ICefView>(), [&](ICefView& aView) { return aView.GetViewForID(aId); });
}
int TCEFViewComponent::ID() const {
  return OnView(0, [](ICefView& aView) { return aView.GetID(); });
}
void TCEFViewComponent::SetID(int aId) {
  OnView([&](ICefView& aView) { aView.SetID(aId); });
}
int TCEFViewComponent::GroupID() const {
  return OnView(-1, [](ICefView& aView) { return aView.GetGroupID(); });
}
void TCEFViewComponent::SetGroupID(int aGroupId) {
  OnView([&](ICefView& aView) { aView.SetGroupID(aGroupId); });
}
TCefRect TCEFViewComponent::Bounds() const {
  return OnView(TCefRect{}, [](ICefView& aView) { return aView.GetBounds(); });
}
void TCEFViewComponent::SetBounds(const TCefRect& aBounds) {
  OnView([&](ICefView& aView) { aView.SetBounds(aBounds); });
}
TCefRect TCEFViewComponent::BoundsInScreen() const {
  return OnView(TCefRect{}, [](ICefView& aView) { return aView.GetBoundsInScreen(); });
}
TCefSize TCEFViewComponent::Size() const {
  return OnView(TCefSize{}, [](ICefView& aView) { return aView.GetSize(); });
}
void TCEFViewComponent::SetSize(const TCefSize& aSize) {
  OnView([&](ICefView& aView) { aView.SetSize(aSize); });
}
TCefPoint TCEFViewComponent::Position() const {
  return OnView(TCefPoint{}, [](ICefView& aView) { return aView.GetPosition(); });
}
void TCEFViewComponent::SetPosition(const TCefPoint& aPosition) {
  OnView([&](ICefView& aView) { aView.SetPosition(aPosition); });
}
TCefSize TCEFViewComponent::PreferredSize() const {
  return OnView(TCefSize{}, [](ICefView& aView) { return aView.GetPreferredSize(); });
}
TCefSize TCEFViewComponent::MinimumSize() const {
  return OnView(TCefSize{}, [](ICefView& aView) { return aView.GetMinimumSize(); });
}
TCefSize TCEFViewComponent::MaximumSize() const {
  return OnView(TCefSize{}, [](ICefView& aView) { return aView.GetMaximumSize(); });
}
void TCEFViewComponent::SizeToPreferredSize() {
  OnView([](ICefView& aView) { aView.SizeToPreferredSize(); });
}
void TCEFViewComponent::InvalidateLayout() {
  OnView([](ICefView& aView) { aView.InvalidateLayout(); });
}
void TCEFViewComponent::RequestFocus() {
  OnView([](ICefView& aView) { aView.RequestFocus(); });
}
int TCEFViewComponent::GetHeightForWidth(int aWidth) const {
  return OnView(0, [&](ICefView& aView) { return aView.GetHeightForWidth(aWidth); });
}
bool TCEFViewComponent::Visible() const {
  return OnView(false, [](ICefView& aView) { return aView.IsVisible(); });
}
void TCEFViewComponent::SetVisible(bool aVisible) {
  OnView([&](ICefView& aView) { aView.SetVisible(aVisible); });
}
bool TCEFViewComponent::Enabled() const {
  return OnView(false, [](ICefView& aView) { return aView.IsEnabled(); });
}
void TCEFViewComponent::SetEnabled(bool aEnabled) {
  OnView([&](ICefView& aView) { aView.SetEnabled(aEnabled); });
}
bool TCEFViewComponent::Focusable() const {
  return OnView(false, [](ICefView& aView) { return aView.IsFocusable(); });
}
void TCEFViewComponent::SetFocusable(bool aFocusable) {
  OnView([&](ICefView& aView) { aView.SetFocusable(aFocusable); });
}
bool TCEFViewComponent::Drawn() const {
  return OnView(false, [](ICefView& aView) { return aView.IsDrawn(); });
}
bool TCEFViewComponent::AccessibilityFocusable() const {
  return OnView(false, [](ICefView& aView) { return aView.IsAccessibilityFocusable(); });
}
TCefColor TCEFViewComponent::BackgroundColor() const {
  return OnView(TCefColor{0}, [](ICefView& aView) { return aView.GetBackgroundColor(); });
}
void TCEFViewComponent::SetBackgroundColor(TCefColor aColor) {
  OnView([&](ICefView& aView) { aView.SetBackgroundColor(aColor); });
}
bool TCEFViewComponent::ConvertPointToScreen(TCefPoint& aPoint) const {
  return OnView(false, [&](ICefView& aView) { return aView.ConvertPointToScreen(aPoint); });
}
bool TCEFViewComponent::ConvertPointFromScreen(TCefPoint& aPoint) const {
  return OnView(false, [&](ICefView& aView) { return aView.ConvertPointFromScreen(aPoint); });
}
bool TCEFViewComponent::ConvertPointToWindow(TCefPoint& aPoint) const {
  return OnView(false, [&](ICefView& aView) { return aView.ConvertPointToWindow(aPoint); });
}
bool TCEFViewComponent::ConvertPointFromWindow(TCefPoint& aPoint) const {
  return OnView(false, [&](ICefView& aView) { return aView.ConvertPointFromWindow(aPoint); });
}
bool TCEFViewComponent::ConvertPointToView(const TRefPtr<ICefView>& aView, TCefPoint& aPoint) const {
  return OnView(false, [&](ICefView& aOwn) { return aOwn.ConvertPointToView(aView, aPoint); });
}
bool TCEFViewComponent::ConvertPointFromView(const TRefPtr<ICefView>& aView, TCefPoint& aPoint) const {
  return OnView(false, [&](ICefView& aOwn) { return aOwn.ConvertPointFromView(aView, aPoint); });
}

// --- The delegate's calls -------------------------------------------------------------

void TCEFViewComponent::DoOnGetPreferredSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) {
  if (OnGetPreferredSize) OnGetPreferredSize(*this, aView, aResult);
}
void TCEFViewComponent::DoOnGetMinimumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) {
  if (OnGetMinimumSize) OnGetMinimumSize(*this, aView, aResult);
}
void TCEFViewComponent::DoOnGetMaximumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) {
  if (OnGetMaximumSize) OnGetMaximumSize(*this, aView, aResult);
}
void TCEFViewComponent::DoOnGetHeightForWidth(const TRefPtr<ICefView>& aView, int aWidth, int& aResult) {
  if (OnGetHeightForWidth) OnGetHeightForWidth(*this, aView, aWidth, aResult);
}
void TCEFViewComponent::DoOnParentViewChanged(const TRefPtr<ICefView>& aView, bool aAdded,
                                              const TRefPtr<ICefView>& aParent) {
  if (OnParentViewChanged) OnParentViewChanged(*this, aView, aAdded, aParent);
}
void TCEFViewComponent::DoOnChildViewChanged(const TRefPtr<ICefView>& aView, bool aAdded,
                                             const TRefPtr<ICefView>& aChild) {
  if (OnChildViewChanged) OnChildViewChanged(*this, aView, aAdded, aChild);
}
void TCEFViewComponent::DoOnWindowChanged(const TRefPtr<ICefView>& aView, bool aAdded) {
  if (OnWindowChanged) OnWindowChanged(*this, aView, aAdded);
}
void TCEFViewComponent::DoOnLayoutChanged(const TRefPtr<ICefView>& aView, const TCefRect& aNewBounds) {
  if (OnLayoutChanged) OnLayoutChanged(*this, aView, aNewBounds);
}
void TCEFViewComponent::DoOnFocus(const TRefPtr<ICefView>& aView) {
  if (OnFocus) OnFocus(*this, aView);
}
void TCEFViewComponent::DoOnBlur(const TRefPtr<ICefView>& aView) {
  if (OnBlur) OnBlur(*this, aView);
}
