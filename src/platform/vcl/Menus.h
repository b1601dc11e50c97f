#pragma once
// The class library's menus: items with captions, checks, images and short
// cuts in a tree, the menu that owns the tree (a main menu or a popup menu),
// and TrackPopupMenu, which shows a popup menu at a screen point with the
// Windows alignment flags. Every item measures and draws itself (MeasureItem,
// AdvancedDrawItem), as owner-drawn items of the class library do; the Qt menu
// that shows the tree only asks it. How the screen's menus look (font, pixels
// per inch of a monitor, menu-bar button size, the system style's menu parts)
// comes from a replaceable metrics object, so tests fix it.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/StyleServices.h"
#include "platform/win/Types.h"
#include "platform/win/UITypes.h"

class QMenu;
class QStyle;
class TImageList;
class TMenu;
class TWinControl;

namespace win {
// TrackPopupMenu flags.
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_HORPOSANIMATION = 0x0400;
constexpr UINT TPM_HORNEGANIMATION = 0x0800;
constexpr UINT TPM_VERPOSANIMATION = 0x1000;
constexpr UINT TPM_VERNEGANIMATION = 0x2000;
constexpr UINT TPM_NOANIMATION = 0x4000;
}  // namespace win

// A key with its modifiers, as the class library stores short cuts: the
// virtual-key code in the low byte, scShift, scCtrl and scAlt above it.
using TShortCut = unsigned short;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
TShortCut ShortCut(int aKey, TShiftState aShift);
// "Ctrl+Shift+S", "F5", "Del"; empty for 0 or a key without a name.
QString ShortCutToText(TShortCut aShortCut);

enum TMenuAutoFlag { maAutomatic, maManual, maParent };
enum TPopupAlignment { paLeft, paRight, paCenter };
enum TTrackButton { tbRightButton, tbLeftButton };
// A set: the bits of the values, in the class library's order.
using TMenuAnimation = unsigned;
constexpr TMenuAnimation maLeftToRight = 0x01;
constexpr TMenuAnimation maRightToLeft = 0x02;
constexpr TMenuAnimation maTopToBottom = 0x04;
constexpr TMenuAnimation maBottomToTop = 0x08;
constexpr TMenuAnimation maNone = 0x10;
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aCaption) { FCaption = aCaption; }
  // A caption of a single "-" makes the item a separator line.
  bool IsLine() const { return FCaption == QLatin1String("-"); }
  bool Checked() const { return FChecked; }
  // Checking a radio item of a group other than 0 unchecks the other radio
  // items of that group under the same parent.
  void SetChecked(bool aValue);
  bool RadioItem() const { return FRadioItem; }
  void SetRadioItem(bool aValue) { FRadioItem = aValue; }
  quint8 GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(quint8 aValue) { FGroupIndex = aValue; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool aValue) { FEnabled = aValue; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool aValue) { FVisible = aValue; }
  // The default item of its menu, shown in bold.
  bool Default() const { return FDefault; }
  void SetDefault(bool aValue) { FDefault = aValue; }
  // An image of the menu's image list; -1 for none.
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int aValue) { FImageIndex = aValue; }
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut aValue) { FShortCut = aValue; }
  TMenuAutoFlag AutoHotkeys() const { return FAutoHotkeys; }
  void SetAutoHotkeys(TMenuAutoFlag aValue) { FAutoHotkeys = aValue; }
  // The item's own image, used when the menu has no image list; made empty on
  // first use.
  TBitmap& Bitmap();
  bool HasBitmap() const { return FBitmap && !FBitmap->Empty(); }

  // --- The tree: an item owns its sub-items.
  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int aIndex) const;
  TMenuItem* Parent() const { return FParent; }
  int MenuIndex() const;
  TMenuItem* Add(std::unique_ptr<TMenuItem> aItem);
  // Hands the sub-item back to the caller; nullptr when it is not one.
  std::unique_ptr<TMenuItem> Remove(TMenuItem* aItem);
  void Clear();
  // The menu at the root of the tree; nullptr for a tree not in a menu.
  TMenu* GetParentMenu() const;

  // Runs OnClick (a chosen command).
  virtual void Click();
  TNotifyEvent OnClick;

  // The item's size in pixels; Width and Height come in with the values the
  // menu proposes (0 and the menu font's line height).
  virtual void MeasureItem(TCanvas& ACanvas, int& Width, int& Height);
  // Paints the item into ARect (device rectangle) of the canvas.
  virtual void AdvancedDrawItem(TCanvas& ACanvas, const TRect& ARect, TOwnerDrawState State, bool TopLevel);

 protected:
  // Writes the caption (an "&" marks the access key) in the menu's colours;
  // with DT_CALCRECT it only measures, into ARect.
  virtual void DoDrawText(TCanvas& ACanvas, const QString& ACaption, TRect& ARect, bool Selected,
                          gfx::UINT Flags);

 private:
  friend class TMenu;

  QString FCaption;
  bool FChecked = false;
  bool FRadioItem = false;
  quint8 FGroupIndex = 0;
  bool FEnabled = true;
  bool FVisible = true;
  bool FDefault = false;
  int FImageIndex = -1;
  TShortCut FShortCut = 0;
  TMenuAutoFlag FAutoHotkeys = maParent;
  std::unique_ptr<TBitmap> FBitmap;
  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr;  // set on a menu's root item only
  std::vector<std::unique_ptr<TMenuItem>> FItems;
};

class TMenu : public TComponent {
 public:
  explicit TMenu(TComponent* AOwner);
  ~TMenu() override;

  // The root item, whose sub-items are the menu's entries.
  TMenuItem& Items() const { return *FItems; }
  TImageList* Images() const { return FImages; }
  void SetImages(TImageList* aImages) { FImages = aImages; }
  TBiDiMode BiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode aValue) { FBiDiMode = aValue; }
  bool IsRightToLeft() const { return FBiDiMode != bdLeftToRight; }

 private:
  std::unique_ptr<TMenuItem> FItems;
  TImageList* FImages = nullptr;
  TBiDiMode FBiDiMode = bdLeftToRight;
};

class TMainMenu : public TMenu {
 public:
  using TMenu::TMenu;
};

class TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(TComponent* AOwner);

  TPopupAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TPopupAlignment aValue) { FAlignment = aValue; }
  TTrackButton TrackButton() const { return FTrackButton; }
  void SetTrackButton(TTrackButton aValue) { FTrackButton = aValue; }
  TMenuAnimation MenuAnimation() const { return FMenuAnimation; }
  void SetMenuAnimation(TMenuAnimation aValue) { FMenuAnimation = aValue; }
  // Where the menu was last shown, in screen pixels.
  const TPoint& PopupPoint() const { return FPopupPoint; }

  // Shows the menu with its top-left corner (by Alignment) at the screen point
  // and returns when it closes; a chosen item's Click runs after that.
  virtual void Popup(int X, int Y);
  TNotifyEvent OnPopup;

 protected:
  void SetPopupPoint(const TPoint& aPoint) { FPopupPoint = aPoint; }
  // Raises OnPopup; the last chance to change the items.
  virtual void DoPopup(TObject* Sender);

 private:
  TPopupAlignment FAlignment = paLeft;
  TTrackButton FTrackButton = tbRightButton;
  TMenuAnimation FMenuAnimation = 0;
  TPoint FPopupPoint;
};

// Shows the menu's items at (aX, aY) placed by the TPM_ alignment flags and
// returns when the menu closes; false when there was nothing to show. The
// chosen item's Click runs before it returns.
bool TrackPopupMenu(TMenu& aMenu, win::UINT aFlags, int aX, int aY);
// Closes the menu TrackPopupMenu shows now, if any; it then returns with no
// item chosen.
void EndMenu();
// Tests replace the showing (nullptr brings the Qt menu back).
using TPopupMenuTracker = std::function<bool(TMenu& aMenu, win::UINT aFlags, int aX, int aY)>;
void SetPopupMenuTracker(TPopupMenuTracker aTracker);
// The top-left corner of a menu of the size, placed at (aX, aY) by the flags.
TPoint PopupMenuOrigin(win::UINT aFlags, int aX, int aY, int aWidth, int aHeight);

// A Qt menu that shows the menu's visible items (and their sub-items) through
// their own measuring and drawing; the style it draws with lives as long as
// the menu. For TrackPopupMenu and for pictures of a menu.
struct TQtPopup {
  std::unique_ptr<QStyle> Style;
  std::unique_ptr<QMenu> Menu;
  ~TQtPopup();
};
std::unique_ptr<TQtPopup> CreateQtPopup(TMenu& aMenu);

// What the screen tells menus.
class IMenuMetrics {
 public:
  virtual ~IMenuMetrics() = default;
  // Width and height of a menu-bar button; false when the system cannot tell.
  virtual bool MenuBarButtonSize(TSize& aSize) = 0;
  // Pixels per inch of the monitor nearest to the middle of aWindow (of the
  // application's main window when aWindow is nullptr or not shown); 0 when
  // no monitor is found.
  virtual int MonitorPixelsPerInch(const TWinControl* aWindow) = 0;
  // The screen's menu font.
  virtual QString MenuFontName() = 0;
  virtual int MenuFontSize() = 0;
  // The system's own style (not the one the user chose) when it draws menus
  // with a theme; nullptr when menus are drawn classic.
  virtual IStyleServices* SystemMenuStyle() = 0;
};
IMenuMetrics& MenuMetrics();
// nullptr brings the screen's answers back.
void SetMenuMetrics(std::shared_ptr<IMenuMetrics> aMetrics);
