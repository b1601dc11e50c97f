#pragma once
// The runtime's Views framework as the binding offers it: one interface per kind of
// view, layout, display and overlay controller. Each lists the functions of its
// runtime structure in their order, and extends the interface of the kind whose
// structure its own begins with (a window is a panel is a view).
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "platform/runtimes/chromium/capi/cef_views.h"

class ICefBrowser;
class ICefImage;
class ICefMenuModel;
class ICefViewDelegate;

class ICefBrowserView;
class ICefButton;
class ICefLabelButton;
class ICefMenuButton;
class ICefPanel;
class ICefWindow;
class ICefScrollView;
class ICefTextfield;
class ICefLayout;
class ICefBoxLayout;
class ICefFillLayout;
class ICefDisplay;
class ICefOverlayController;

// The runtime's records and codes of the Views framework, passed through unchanged.
using TCefInsets = cef_insets_t;
using TCefColor = cef_color_t;
using TCefBoxLayoutSettings = cef_box_layout_settings_t;
using TCefAxisAlignment = cef_axis_alignment_t;
using TCefButtonState = cef_button_state_t;
using TCefHorizontalAlignment = cef_horizontal_alignment_t;
using TCefMenuAnchorPosition = cef_menu_anchor_position_t;
using TCefTextStyle = cef_text_style_t;
using TCefTextFieldCommands = cef_text_field_commands_t;
using TCefDockingMode = cef_docking_mode_t;
using TCefMouseButtonType = cef_mouse_button_type_t;
using TCefChromeToolbarType = cef_chrome_toolbar_type_t;

class ICefView : public virtual ICefBaseRefCounted {
 public:
  // Null when the view is of another kind.
  [[nodiscard]] virtual TRefPtr<ICefBrowserView> AsBrowserView() = 0;
  [[nodiscard]] virtual TRefPtr<ICefButton> AsButton() = 0;
  [[nodiscard]] virtual TRefPtr<ICefPanel> AsPanel() = 0;
  [[nodiscard]] virtual TRefPtr<ICefScrollView> AsScrollView() = 0;
  [[nodiscard]] virtual TRefPtr<ICefTextfield> AsTextfield() = 0;
  [[nodiscard]] virtual QString GetTypeString() = 0;
  [[nodiscard]] virtual QString ToStringEx(bool aIncludeChildren) = 0;
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual bool IsAttached() = 0;
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefView>& aThat) = 0;
  [[nodiscard]] virtual TRefPtr<ICefViewDelegate> GetDelegate() = 0;
  [[nodiscard]] virtual TRefPtr<ICefWindow> GetWindow() = 0;
  [[nodiscard]] virtual int GetID() = 0;
  virtual void SetID(int aId) = 0;
  [[nodiscard]] virtual int GetGroupID() = 0;
  virtual void SetGroupID(int aGroupId) = 0;
  // These two build the view they find as an object of this view's own class.
  [[nodiscard]] virtual TRefPtr<ICefView> GetParentView() = 0;
  [[nodiscard]] virtual TRefPtr<ICefView> GetViewForID(int aId) = 0;
  virtual void SetBounds(const TCefRect& aBounds) = 0;
  [[nodiscard]] virtual TCefRect GetBounds() = 0;
  [[nodiscard]] virtual TCefRect GetBoundsInScreen() = 0;
  virtual void SetSize(const TCefSize& aSize) = 0;
  [[nodiscard]] virtual TCefSize GetSize() = 0;
  virtual void SetPosition(const TCefPoint& aPosition) = 0;
  [[nodiscard]] virtual TCefPoint GetPosition() = 0;
  virtual void SetInsets(const TCefInsets& aInsets) = 0;
  [[nodiscard]] virtual TCefInsets GetInsets() = 0;
  [[nodiscard]] virtual TCefSize GetPreferredSize() = 0;
  virtual void SizeToPreferredSize() = 0;
  [[nodiscard]] virtual TCefSize GetMinimumSize() = 0;
  [[nodiscard]] virtual TCefSize GetMaximumSize() = 0;
  [[nodiscard]] virtual int GetHeightForWidth(int aWidth) = 0;
  virtual void InvalidateLayout() = 0;
  virtual void SetVisible(bool aVisible) = 0;
  [[nodiscard]] virtual bool IsVisible() = 0;
  [[nodiscard]] virtual bool IsDrawn() = 0;
  virtual void SetEnabled(bool aEnabled) = 0;
  [[nodiscard]] virtual bool IsEnabled() = 0;
  virtual void SetFocusable(bool aFocusable) = 0;
  [[nodiscard]] virtual bool IsFocusable() = 0;
  [[nodiscard]] virtual bool IsAccessibilityFocusable() = 0;
  virtual void RequestFocus() = 0;
  virtual void SetBackgroundColor(TCefColor aColor) = 0;
  [[nodiscard]] virtual TCefColor GetBackgroundColor() = 0;
  // The point is converted in place; false when the runtime could not.
  [[nodiscard]] virtual bool ConvertPointToScreen(TCefPoint& aPoint) = 0;
  [[nodiscard]] virtual bool ConvertPointFromScreen(TCefPoint& aPoint) = 0;
  [[nodiscard]] virtual bool ConvertPointToWindow(TCefPoint& aPoint) = 0;
  [[nodiscard]] virtual bool ConvertPointFromWindow(TCefPoint& aPoint) = 0;
  [[nodiscard]] virtual bool ConvertPointToView(const TRefPtr<ICefView>& aView, TCefPoint& aPoint) = 0;
  [[nodiscard]] virtual bool ConvertPointFromView(const TRefPtr<ICefView>& aView, TCefPoint& aPoint) = 0;

 protected:
  ~ICefView() = default;
};

class ICefBrowserView : public virtual ICefView {
 public:
  [[nodiscard]] virtual TRefPtr<ICefBrowser> GetBrowser() = 0;
  [[nodiscard]] virtual TRefPtr<ICefView> GetChromeToolbar() = 0;
  virtual void SetPreferAccelerators(bool aPreferAccelerators) = 0;

 protected:
  ~ICefBrowserView() = default;
};

class ICefButton : public virtual ICefView {
 public:
  [[nodiscard]] virtual TRefPtr<ICefLabelButton> AsLabelButton() = 0;
  virtual void SetState(TCefButtonState aState) = 0;
  [[nodiscard]] virtual TCefButtonState GetState() = 0;
  virtual void SetInkDropEnabled(bool aEnabled) = 0;
  virtual void SetTooltipText(const QString& aTooltipText) = 0;
  virtual void SetAccessibleName(const QString& aName) = 0;

 protected:
  ~ICefButton() = default;
};

class ICefLabelButton : public virtual ICefButton {
 public:
  [[nodiscard]] virtual TRefPtr<ICefMenuButton> AsMenuButton() = 0;
  virtual void SetText(const QString& aText) = 0;
  [[nodiscard]] virtual QString GetText() = 0;
  virtual void SetImage(TCefButtonState aButtonState, const TRefPtr<ICefImage>& aImage) = 0;
  [[nodiscard]] virtual TRefPtr<ICefImage> GetImage(TCefButtonState aButtonState) = 0;
  virtual void SetTextColor(TCefButtonState aForState, TCefColor aColor) = 0;
  virtual void SetEnabledTextColors(TCefColor aColor) = 0;
  virtual void SetFontList(const QString& aFontList) = 0;
  virtual void SetHorizontalAlignment(TCefHorizontalAlignment aAlignment) = 0;
  virtual void SetMinimumSize(const TCefSize& aSize) = 0;
  virtual void SetMaximumSize(const TCefSize& aSize) = 0;

 protected:
  ~ICefLabelButton() = default;
};

class ICefMenuButton : public virtual ICefLabelButton {
 public:
  virtual void ShowMenu(const TRefPtr<ICefMenuModel>& aMenuModel, const TCefPoint& aScreenPoint,
                        TCefMenuAnchorPosition aAnchorPosition) = 0;
  virtual void TriggerMenu() = 0;

 protected:
  ~ICefMenuButton() = default;
};

class ICefPanel : public virtual ICefView {
 public:
  [[nodiscard]] virtual TRefPtr<ICefWindow> AsWindow() = 0;
  virtual TRefPtr<ICefFillLayout> SetToFillLayout() = 0;
  virtual TRefPtr<ICefBoxLayout> SetToBoxLayout(const TCefBoxLayoutSettings& aSettings) = 0;
  [[nodiscard]] virtual TRefPtr<ICefLayout> GetLayout() = 0;
  virtual void Layout() = 0;
  virtual void AddChildView(const TRefPtr<ICefView>& aView) = 0;
  virtual void AddChildViewAt(const TRefPtr<ICefView>& aView, int aIndex) = 0;
  virtual void ReorderChildView(const TRefPtr<ICefView>& aView, int aIndex) = 0;
  virtual void RemoveChildView(const TRefPtr<ICefView>& aView) = 0;
  virtual void RemoveAllChildViews() = 0;
  [[nodiscard]] virtual std::size_t GetChildViewCount() = 0;
  [[nodiscard]] virtual TRefPtr<ICefView> GetChildViewAt(int aIndex) = 0;

 protected:
  ~ICefPanel() = default;
};

class ICefWindow : public virtual ICefPanel {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void CenterWindow(const TCefSize& aSize) = 0;
  virtual void Close() = 0;
  [[nodiscard]] virtual bool IsClosed() = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  [[nodiscard]] virtual bool IsActive() = 0;
  virtual void BringToTop() = 0;
  virtual void SetAlwaysOnTop(bool aOnTop) = 0;
  [[nodiscard]] virtual bool IsAlwaysOnTop() = 0;
  virtual void Maximize() = 0;
  virtual void Minimize() = 0;
  virtual void Restore() = 0;
  virtual void SetFullscreen(bool aFullscreen) = 0;
  [[nodiscard]] virtual bool IsMaximized() = 0;
  [[nodiscard]] virtual bool IsMinimized() = 0;
  [[nodiscard]] virtual bool IsFullscreen() = 0;
  virtual void SetTitle(const QString& aTitle) = 0;
  [[nodiscard]] virtual QString GetTitle() = 0;
  virtual void SetWindowIcon(const TRefPtr<ICefImage>& aImage) = 0;
  [[nodiscard]] virtual TRefPtr<ICefImage> GetWindowIcon() = 0;
  virtual void SetWindowAppIcon(const TRefPtr<ICefImage>& aImage) = 0;
  [[nodiscard]] virtual TRefPtr<ICefImage> GetWindowAppIcon() = 0;
  virtual TRefPtr<ICefOverlayController> AddOverlayView(const TRefPtr<ICefView>& aView,
                                                        TCefDockingMode aDockingMode) = 0;
  virtual void ShowMenu(const TRefPtr<ICefMenuModel>& aMenuModel, const TCefPoint& aScreenPoint,
                        TCefMenuAnchorPosition aAnchorPosition) = 0;
  virtual void CancelMenu() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDisplay> GetDisplay() = 0;
  [[nodiscard]] virtual TCefRect GetClientAreaBoundsInScreen() = 0;
  virtual void SetDraggableRegions(std::size_t aRegionsCount, const TCefDraggableRegion* aRegions) = 0;
  [[nodiscard]] virtual TCefWindowHandle GetWindowHandle() = 0;
  virtual void SendKeyPress(int aKeyCode, std::uint32_t aEventFlags) = 0;
  virtual void SendMouseMove(int aScreenX, int aScreenY) = 0;
  virtual void SendMouseEvents(TCefMouseButtonType aButton, bool aMouseDown, bool aMouseUp) = 0;
  virtual void SetAccelerator(int aCommandId, int aKeyCode, bool aShiftPressed, bool aCtrlPressed,
                              bool aAltPressed) = 0;
  virtual void RemoveAccelerator(int aCommandId) = 0;
  virtual void RemoveAllAccelerators() = 0;

 protected:
  ~ICefWindow() = default;
};

class ICefScrollView : public virtual ICefView {
 public:
  virtual void SetContentView(const TRefPtr<ICefView>& aView) = 0;
  [[nodiscard]] virtual TRefPtr<ICefView> GetContentView() = 0;
  [[nodiscard]] virtual TCefRect GetVisibleContentRect() = 0;
  [[nodiscard]] virtual bool HasHorizontalScrollbar() = 0;
  [[nodiscard]] virtual int GetHorizontalScrollbarHeight() = 0;
  [[nodiscard]] virtual bool HasVerticalScrollbar() = 0;
  [[nodiscard]] virtual int GetVerticalScrollbarWidth() = 0;

 protected:
  ~ICefScrollView() = default;
};

class ICefTextfield : public virtual ICefView {
 public:
  virtual void SetPasswordInput(bool aPasswordInput) = 0;
  [[nodiscard]] virtual bool IsPasswordInput() = 0;
  virtual void SetReadOnly(bool aReadOnly) = 0;
  [[nodiscard]] virtual bool IsReadOnly() = 0;
  [[nodiscard]] virtual QString GetText() = 0;
  virtual void SetText(const QString& aText) = 0;
  virtual void AppendText(const QString& aText) = 0;
  virtual void InsertOrReplaceText(const QString& aText) = 0;
  [[nodiscard]] virtual bool HasSelection() = 0;
  [[nodiscard]] virtual QString GetSelectedText() = 0;
  virtual void SelectAll(bool aReversed) = 0;
  virtual void ClearSelection() = 0;
  [[nodiscard]] virtual TCefRange GetSelectedRange() = 0;
  virtual void SelectRange(const TCefRange& aRange) = 0;
  [[nodiscard]] virtual std::size_t GetCursorPosition() = 0;
  virtual void SetTextColor(TCefColor aColor) = 0;
  [[nodiscard]] virtual TCefColor GetTextColor() = 0;
  virtual void SetSelectionTextColor(TCefColor aColor) = 0;
  [[nodiscard]] virtual TCefColor GetSelectionTextColor() = 0;
  virtual void SetSelectionBackgroundColor(TCefColor aColor) = 0;
  [[nodiscard]] virtual TCefColor GetSelectionBackgroundColor() = 0;
  virtual void SetFontList(const QString& aFontList) = 0;
  virtual void ApplyTextColor(TCefColor aColor, const TCefRange& aRange) = 0;
  virtual void ApplyTextStyle(TCefTextStyle aStyle, bool aAdd, const TCefRange& aRange) = 0;
  [[nodiscard]] virtual bool IsCommandEnabled(TCefTextFieldCommands aCommandId) = 0;
  virtual void ExecuteCommand(TCefTextFieldCommands aCommandId) = 0;
  virtual void ClearEditHistory() = 0;
  virtual void SetPlaceholderText(const QString& aText) = 0;
  [[nodiscard]] virtual QString GetPlaceholderText() = 0;
  virtual void SetPlaceholderTextColor(TCefColor aColor) = 0;
  virtual void SetAccessibleName(const QString& aName) = 0;

 protected:
  ~ICefTextfield() = default;
};

class ICefLayout : public virtual ICefBaseRefCounted {
 public:
  // Null when the layout is of another kind.
  [[nodiscard]] virtual TRefPtr<ICefBoxLayout> AsBoxLayout() = 0;
  [[nodiscard]] virtual TRefPtr<ICefFillLayout> AsFillLayout() = 0;
  [[nodiscard]] virtual bool IsValid() = 0;

 protected:
  ~ICefLayout() = default;
};

class ICefBoxLayout : public virtual ICefLayout {
 public:
  virtual void SetFlexForView(const TRefPtr<ICefView>& aView, int aFlex) = 0;
  virtual void ClearFlexForView(const TRefPtr<ICefView>& aView) = 0;

 protected:
  ~ICefBoxLayout() = default;
};

// A fill layout adds nothing to a layout's operations.
class ICefFillLayout : public virtual ICefLayout {
 protected:
  ~ICefFillLayout() = default;
};

class ICefDisplay : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual std::int64_t GetID() = 0;
  [[nodiscard]] virtual float GetDeviceScaleFactor() = 0;
  // The point is converted in place.
  virtual void ConvertPointToPixels(TCefPoint& aPoint) = 0;
  virtual void ConvertPointFromPixels(TCefPoint& aPoint) = 0;
  [[nodiscard]] virtual TCefRect GetBounds() = 0;
  [[nodiscard]] virtual TCefRect GetWorkArea() = 0;
  [[nodiscard]] virtual int GetRotation() = 0;

 protected:
  ~ICefDisplay() = default;
};

class ICefOverlayController : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual bool IsSame(const TRefPtr<ICefOverlayController>& aThat) = 0;
  // A plain view whatever the docked view's kind; its As... operations reach the kind.
  [[nodiscard]] virtual TRefPtr<ICefView> GetContentsView() = 0;
  [[nodiscard]] virtual TRefPtr<ICefWindow> GetWindow() = 0;
  [[nodiscard]] virtual TCefDockingMode GetDockingMode() = 0;
  virtual void DestroyOverlay() = 0;
  virtual void SetBounds(const TCefRect& aBounds) = 0;
  [[nodiscard]] virtual TCefRect GetBounds() = 0;
  [[nodiscard]] virtual TCefRect GetBoundsInScreen() = 0;
  virtual void SetSize(const TCefSize& aSize) = 0;
  [[nodiscard]] virtual TCefSize GetSize() = 0;
  virtual void SetPosition(const TCefPoint& aPosition) = 0;
  [[nodiscard]] virtual TCefPoint GetPosition() = 0;
  virtual void SetInsets(const TCefInsets& aInsets) = 0;
  [[nodiscard]] virtual TCefInsets GetInsets() = 0;
  virtual void SizeToPreferredSize() = 0;
  virtual void SetVisible(bool aVisible) = 0;
  [[nodiscard]] virtual bool IsVisible() = 0;
  [[nodiscard]] virtual bool IsDrawn() = 0;

 protected:
  ~ICefOverlayController() = default;
};

// What the display class's GetAlls fills: one reference per display.
using TCefDisplayArray = QList<TRefPtr<ICefDisplay>>;
