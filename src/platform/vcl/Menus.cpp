/*
 * Builds menus as trees of items and shows them through Qt while the items measure and draw
 * themselves. TrackPopupMenu has CreateQtPopup copy the visible tree into a QMenu, whose style
 * finds the item behind each entry and calls its MeasureItem and AdvancedDrawItem; the entry
 * chosen leads back to the item's Click. A parent item owns its children, while the Qt side holds
 * plain pointers to them, so the items must outlive the popup. A replaceable tracker and metrics
 * object, shared by all menus, can stand in for the Qt display and the screen's answers.
 */
#include "platform/vcl/Menus.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>
#include <algorithm>
#include <exception>

#include "platform/gfx/FrameControls.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/QtStyleServices.h"
#include "platform/win/DialogService.h"
#include "platform/win/PlatformLog.h"

namespace {

// Space of the classic look, at 96 pixels per inch: the gutter beside the text
// holds a check or an image with this much air, the text keeps a gap to the
// short cut, and the right edge leaves room for a sub-menu arrow.
constexpr int kGutterPadding = 4;
constexpr int kTextGap = 6;
constexpr int kShortCutGap = 16;
constexpr int kArrowRoom = 16;
constexpr int kSeparatorHeight = 9;
constexpr int kCheckMarkWidth = 15;

// Built at first use, so it can be set at any time during start-up. While it is empty,
// TrackPopupMenu shows the menu through Qt.
TPopupMenuTracker& Tracker() {
  static TPopupMenuTracker Installed;
  return Installed;
}

std::shared_ptr<IMenuMetrics>& InstalledMetrics() {
  static std::shared_ptr<IMenuMetrics> Installed;
  return Installed;
}

int TextHeightOf(TCanvas& aCanvas) {
  gfx::TEXTMETRICW Metrics;
  return aCanvas.Handle()->GetTextMetricsW(Metrics) ? Metrics.tmHeight : 0;
}

int TextWidthOf(TCanvas& aCanvas, const QString& aText) {
  gfx::SIZE Size;
  return aCanvas.Handle()->GetTextExtentPoint32W(aText, Size) ? Size.cx : 0;
}

// A one-pixel surface to measure on, with the screen's menu font.
struct TMeasureCanvas {
  // The order of these members matters: the context is built on the image and the canvas on the
  // context, and they are destroyed in reverse.
  QImage Image{1, 1, QImage::Format_RGB32};
  gfx::TDeviceContext DC{Image};
  TCanvas Canvas{DC};
  TMeasureCanvas() {
    // These font settings must match those in drawControl, or text would be measured in one font
    // and drawn in another.
    Canvas.Font().SetPixelsPerInch(win::ScreenLogPixelsY());
    Canvas.Font().SetName(MenuMetrics().MenuFontName());
    Canvas.Font().SetSize(MenuMetrics().MenuFontSize());
  }
};

// A tick in the middle of aArea, two pixels thick.
void DrawCheckMark(gfx::HDC aDC, const TRect& aArea, TColor aColor) {
  const gfx::HPEN Old = aDC->SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, ColorToRGB(aColor)));
  const int CX = (aArea.Left + aArea.Right) / 2;
  const int CY = (aArea.Top + aArea.Bottom) / 2;
  // The second pass repeats the tick one pixel lower. In an area of 24 by 24 the first pass runs
  // from (8, 11) through (11, 14) to (17, 8).
  for (int Offset = 0; Offset < 2; ++Offset) {
    aDC->MoveToEx(CX - 4, CY - 1 + Offset);
    aDC->LineTo(CX - 1, CY + 2 + Offset);
    aDC->LineTo(CX + 5, CY - 4 + Offset);
  }
  aDC->SelectObject(Old);
}

void DrawBullet(gfx::HDC aDC, const TRect& aArea, TColor aColor) {
  const gfx::HPEN OldPen = aDC->SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, ColorToRGB(aColor)));
  const gfx::HBRUSH OldBrush = aDC->SelectObject(gfx::CreateSolidBrush(ColorToRGB(aColor)));
  const int CX = (aArea.Left + aArea.Right) / 2;
  const int CY = (aArea.Top + aArea.Bottom) / 2;
  // The box is 7 pixels square and its corner ellipse is as large, which rounds it to a dot.
  aDC->RoundRect(CX - 3, CY - 3, CX + 4, CY + 4, 7, 7);
  aDC->SelectObject(OldPen);
  aDC->SelectObject(OldBrush);
}

// Items that are shown: the tree without hidden items.
bool HasVisibleItems(const TMenuItem& aItem) {
  // Looks at direct children only. An item whose children are all hidden counts as a plain entry,
  // with no sub-menu and no arrow.
  for (int I = 0; I < aItem.Count(); ++I)
    if (aItem.Items(I)->Visible()) return true;
  return false;
}

// The Qt menu asks its style for each entry's size and face; this style hands
// both to the menu item the entry stands for. An entry's text starts with
// "\1<number>\2" naming its item; the rest is the caption, for access keys.
class TOwnerDrawMenuStyle final : public QProxyStyle {
 public:
  // The proxy style owns the Fusion style given to it, and Fusion handles everything not
  // overridden here.
  TOwnerDrawMenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  // The number is the item's index in FItems, so that list may only grow while a menu uses the
  // style. The third item registered, with the caption Open, gets "\1", "2", "\2" and "Open" as
  // its text.
  QString Register(TMenuItem* aItem) {
    FItems.push_back(aItem);
    return QChar(1) + QString::number(FItems.size() - 1) + QChar(2) + aItem->Caption();
  }
  // Undoes Register: in the text above "\2" is at index 2, so one character, "2", is read as the
  // index. Text without the mark, or with a number out of range, gives null, and the callers then
  // leave the entry to Fusion.
  TMenuItem* ItemOf(const QString& aText) const {
    if (!aText.startsWith(QChar(1))) return nullptr;
    const int End = aText.indexOf(QChar(2));
    bool Ok = false;
    const std::size_t Index = aText.mid(1, End - 1).toULongLong(&Ok);
    return Ok && Index < FItems.size() ? FItems[Index] : nullptr;
  }

  QSize sizeFromContents(ContentsType aType, const QStyleOption* aOption, const QSize& aSize,
                         const QWidget* aWidget) const override {
    const auto* Option = qstyleoption_cast<const QStyleOptionMenuItem*>(aOption);
    TMenuItem* Item = aType == CT_MenuItem && Option ? ItemOf(Option->text) : nullptr;
    if (Item == nullptr) return QProxyStyle::sizeFromContents(aType, aOption, aSize, aWidget);
    TMeasureCanvas Measure;
    int Width = 0;
    int Height = TextHeightOf(Measure.Canvas);
    // Item code runs inside a Qt call here, and Qt does not support exceptions passing through it.
    // After a failure the width and height reached so far are used.
    try {
      Item->MeasureItem(Measure.Canvas, Width, Height);
    } catch (const std::exception& E) {
      qCWarning(lcPlatform, "menus: measuring an item failed: %s", E.what());
    }
    // Like the desktop's menus, the system widens every owner-drawn item by
    // the width of a check mark, less a pixel.
    Width += ScaleToScreen(kCheckMarkWidth) - 1;
    // Keeps the entry at least one pixel in size, even if the item measured itself as nothing.
    return QSize(std::max(Width, 1), std::max(Height, 1));
  }

  void drawControl(ControlElement aElement, const QStyleOption* aOption, QPainter* aPainter,
                   const QWidget* aWidget) const override {
    const auto* Option = qstyleoption_cast<const QStyleOptionMenuItem*>(aOption);
    TMenuItem* Item = aElement == CE_MenuItem && Option ? ItemOf(Option->text) : nullptr;
    if (Item == nullptr || Option->rect.isEmpty()) {
      QProxyStyle::drawControl(aElement, aOption, aPainter, aWidget);
      return;
    }
    // The item draws on a device context, not on a QPainter, so it gets an image of the entry's
    // size with its origin at 0, 0; the finished image is then copied to the entry's place.
    QImage Face(Option->rect.size(), QImage::Format_RGB32);
    gfx::TDeviceContext DC(Face);
    TCanvas Canvas(DC);
    Canvas.Font().SetPixelsPerInch(win::ScreenLogPixelsY());
    Canvas.Font().SetName(MenuMetrics().MenuFontName());
    Canvas.Font().SetSize(MenuMetrics().MenuFontSize());
    TOwnerDrawState State = 0;
    // Qt tells only whether the entry is selected; the other states are read from the item itself.
    if (Option->state & State_Selected) State |= odSelected;
    if (!Item->Enabled()) State |= odDisabled | odGrayed;
    if (Item->Checked()) State |= odChecked;
    if (Item->Default()) State |= odDefault;
    const TRect Rect{0, 0, Face.width(), Face.height()};
    try {
      Item->AdvancedDrawItem(Canvas, Rect, State, false);
    } catch (const std::exception& E) {
      qCWarning(lcPlatform, "menus: drawing an item failed: %s", E.what());
    }
    // Drawn last, as the item's own drawing fills the whole face. A disabled item keeps the normal
    // arrow colour because it is not highlighted either.
    if (HasVisibleItems(*Item)) DrawSubMenuArrow(DC, Rect, (State & odSelected) && Item->Enabled());
    aPainter->drawImage(Option->rect.topLeft(), Face);
  }

  void drawPrimitive(PrimitiveElement aElement, const QStyleOption* aOption, QPainter* aPainter,
                     const QWidget* aWidget) const override {
    // Panel and frame are painted alike, so either order of the two calls gives the same picture.
    // The rectangle is drawn one pixel smaller because a one-pixel pen outlines one pixel beyond
    // the given width and height; pixelMetric reserves that one-pixel border.
    if (aElement == PE_PanelMenu || aElement == PE_FrameMenu) {
      aPainter->fillRect(aOption->rect, QColor(QRgb(gfx::PixelOf(ColorToRGB(SysColor(gfx::COLOR_MENU))))));
      aPainter->setPen(QColor(QRgb(gfx::PixelOf(ColorToRGB(clBtnShadow)))));
      aPainter->drawRect(aOption->rect.adjusted(0, 0, -1, -1));
      return;
    }
    QProxyStyle::drawPrimitive(aElement, aOption, aPainter, aWidget);
  }

  int pixelMetric(PixelMetric aMetric, const QStyleOption* aOption, const QWidget* aWidget) const override {
    switch (aMetric) {
      case PM_MenuPanelWidth: return 1;
      case PM_MenuHMargin:
      case PM_MenuVMargin: return 2;
      default: return QProxyStyle::pixelMetric(aMetric, aOption, aWidget);
    }
  }

 private:
  // The system draws the arrow of an item with sub-items itself, after the
  // item's own drawing.
  static void DrawSubMenuArrow(gfx::TDeviceContext& aDC, const TRect& aRect, bool aSelected) {
    const TColor Color = aSelected ? clHighlightText : clMenuText;
    const gfx::HPEN OldPen = aDC.SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, ColorToRGB(Color)));
    const int X = aRect.Right - kArrowRoom / 2 - 2;
    const int CY = (aRect.Top + aRect.Bottom) / 2;
    // Four upright strokes, each shorter by a pixel at both ends, form a triangle pointing right:
    // the first runs from CY - 3 to CY + 4, the last from CY to CY + 1.
    for (int Column = 0; Column < 4; ++Column) {
      aDC.MoveToEx(X + Column, CY - 3 + Column);
      aDC.LineTo(X + Column, CY + 4 - Column);
    }
    aDC.SelectObject(OldPen);
  }

  std::vector<TMenuItem*> FItems;
};

// Copies the visible children of aItem, going down into sub-menus. Each entry is registered with
// the one shared style, so numbers are unique across the whole tree.
void FillQMenu(QMenu& aQMenu, TMenuItem& aItem, TOwnerDrawMenuStyle& aStyle) {
  for (int I = 0; I < aItem.Count(); ++I) {
    TMenuItem* Child = aItem.Items(I);
    if (!Child->Visible()) continue;
    const QString Text = aStyle.Register(Child);
    if (Child->IsLine()) {
      QAction* Line = aQMenu.addSeparator();
      // A separator carries the marked text too; without it the style could not find the item and
      // Fusion would draw the line.
      Line->setText(Text);
      continue;
    }
    QAction* Action = nullptr;
    if (HasVisibleItems(*Child)) {
      QMenu* Sub = aQMenu.addMenu(Text);
      // A Qt widget does not pass its style on to child widgets, so each sub-menu has to be given
      // it.
      Sub->setStyle(&aStyle);
      FillQMenu(*Sub, *Child, aStyle);
      // The entry that opens the sub-menu is the action to enable or disable, not the sub-menu
      // itself.
      Action = Sub->menuAction();
    } else {
      Action = aQMenu.addAction(Text);
    }
    Action->setEnabled(Child->Enabled());
    // The item travels as a number in the action's data, and TrackPopupMenu turns it back into a
    // pointer.
    Action->setData(QVariant::fromValue(reinterpret_cast<quintptr>(Child)));
  }
}

// The screen's answers.
class TScreenMenuMetrics final : public IMenuMetrics {
 public:
  bool MenuBarButtonSize(TSize& aSize) override {
    // The desktop's menu-bar buttons are 19 pixels square at 96 pixels per inch.
    const int Ppi = win::ScreenLogPixelsY();
    // At 192 pixels per inch this gives 38 by 38.
    aSize = TSize{MulDiv(19, Ppi, 96), MulDiv(19, Ppi, 96)};
    return true;
  }
  int MonitorPixelsPerInch(const TWinControl* aWindow) override {
    QScreen* Screen = nullptr;
    // Takes the screen under the middle of the top-level window. A null or hidden window, or a
    // middle that lies on no screen, leads to the primary screen; with no screen at all the answer
    // is 0.
    if (aWindow != nullptr && aWindow->Widget()->isVisible()) {
      const QWidget* Top = aWindow->Widget()->window();
      Screen = QGuiApplication::screenAt(Top->geometry().center());
    }
    if (Screen == nullptr) Screen = QGuiApplication::primaryScreen();
    return Screen ? qRound(Screen->logicalDotsPerInchY()) : 0;
  }
  QString MenuFontName() override { return QApplication::font("QMenu").family(); }
  int MenuFontSize() override {
    const int Points = QApplication::font("QMenu").pointSize();
    // Qt gives -1 for a font whose size was set in pixels, hence the fallback of 9 points.
    return Points > 0 ? Points : 9;
  }
  IStyleServices* SystemMenuStyle() override {
    // Built at the first request and owned here, so the pointer lasts only as long as this metrics
    // object.
    if (!FSystemStyle) FSystemStyle = std::make_unique<TQtStyleServices>();
    return FSystemStyle.get();
  }

 private:
  std::unique_ptr<TQtStyleServices> FSystemStyle;
};

}  // namespace

TShortCut ShortCut(int aKey, TShiftState aShift) {
  // The low byte holds the key and the modifier flags are added above it; ShortCutToText takes the
  // value apart the same way.
  TShortCut Result = static_cast<TShortCut>(aKey & 0xFF);
  if (aShift & ssShift) Result |= scShift;
  if (aShift & ssCtrl) Result |= scCtrl;
  if (aShift & ssAlt) Result |= scAlt;
  return Result;
}

QString ShortCutToText(TShortCut aShortCut) {
  // A key with no name here gives an empty string even with modifiers, which the measuring and
  // drawing code treats as no short cut. F12 is VK_F1 + 11 and so becomes 11 + 1.
  const int Key = aShortCut & 0xFF;
  QString Name;
  if ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9'))
    Name = QChar(Key);
  else if (Key >= win::VK_F1 && Key < win::VK_F1 + 24)
    Name = QStringLiteral("F%1").arg(Key - win::VK_F1 + 1);
  else {
    switch (Key) {
      case win::VK_BACK: Name = QStringLiteral("BkSp"); break;
      case win::VK_TAB: Name = QStringLiteral("Tab"); break;
      case win::VK_RETURN: Name = QStringLiteral("Enter"); break;
      case win::VK_ESCAPE: Name = QStringLiteral("Esc"); break;
      case win::VK_SPACE: Name = QStringLiteral("Space"); break;
      case win::VK_PRIOR: Name = QStringLiteral("PgUp"); break;
      case win::VK_NEXT: Name = QStringLiteral("PgDn"); break;
      case win::VK_END: Name = QStringLiteral("End"); break;
      case win::VK_HOME: Name = QStringLiteral("Home"); break;
      case win::VK_LEFT: Name = QStringLiteral("Left"); break;
      case win::VK_UP: Name = QStringLiteral("Up"); break;
      case win::VK_RIGHT: Name = QStringLiteral("Right"); break;
      case win::VK_DOWN: Name = QStringLiteral("Down"); break;
      case win::VK_INSERT: Name = QStringLiteral("Ins"); break;
      case win::VK_DELETE: Name = QStringLiteral("Del"); break;
      default: return QString();
    }
  }
  QString Result;
  // The order is fixed whatever order the flags were set in: S with Ctrl and Shift reads
  // Shift+Ctrl+S.
  if (aShortCut & scShift) Result += QStringLiteral("Shift+");
  if (aShortCut & scCtrl) Result += QStringLiteral("Ctrl+");
  if (aShortCut & scAlt) Result += QStringLiteral("Alt+");
  return Result + Name;
}

// --- TMenuItem

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() = default;

void TMenuItem::SetChecked(bool aValue) {
  FChecked = aValue;
  // Group 0 is no group: such items keep each their own check.
  if (!aValue || !FRadioItem || FGroupIndex == 0 || FParent == nullptr) return;
  // Only checking an item clears the others, so unchecking may leave a group with none checked.
  // The siblings' fields are written directly, which keeps this from calling itself.
  for (const auto& Sibling : FParent->FItems)
    if (Sibling.get() != this && Sibling->FRadioItem && Sibling->FGroupIndex == FGroupIndex) Sibling->FChecked = false;
}

TBitmap& TMenuItem::Bitmap() {
  // Created at the first request, so items without a picture of their own carry none.
  if (!FBitmap) FBitmap = std::make_unique<TBitmap>();
  return *FBitmap;
}

TMenuItem* TMenuItem::Items(int aIndex) const {
  // An index out of range gives null and no exception.
  if (aIndex < 0 || aIndex >= Count()) return nullptr;
  return FItems[static_cast<std::size_t>(aIndex)].get();
}

int TMenuItem::MenuIndex() const {
  // A root item, or one taken out of its parent, has no place and gives -1.
  if (FParent == nullptr) return -1;
  for (int I = 0; I < FParent->Count(); ++I)
    if (FParent->Items(I) == this) return I;
  return -1;
}

TMenuItem* TMenuItem::Add(std::unique_ptr<TMenuItem> aItem) {
  if (!aItem) return nullptr;
  if (aItem->FParent) aItem = aItem->FParent->Remove(aItem.get());
  aItem->FParent = this;
  FItems.push_back(std::move(aItem));
  return FItems.back().get();
}

// Hands ownership to the caller: a result that is not kept destroys the item with its children. An
// item that is not a direct child changes nothing and gives null.
std::unique_ptr<TMenuItem> TMenuItem::Remove(TMenuItem* aItem) {
  const auto It = std::find_if(FItems.begin(), FItems.end(), [aItem](const auto& P) { return P.get() == aItem; });
  if (It == FItems.end()) return nullptr;
  std::unique_ptr<TMenuItem> Result = std::move(*It);
  FItems.erase(It);
  // Cut the link, or GetParentMenu and SetChecked would still reach the former parent.
  Result->FParent = nullptr;
  return Result;
}

// Destroys the children and their sub-trees, so plain pointers to them must not be used
// afterwards.
void TMenuItem::Clear() { FItems.clear(); }

TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* Item = this;
  while (Item->FParent) Item = Item->FParent;
  // Only the root that a TMenu creates is given its menu, so each search has to climb there first.
  return Item->FMenu;
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

void TMenuItem::MeasureItem(TCanvas& ACanvas, int& Width, int& Height) {
  const TMenu* Menu = GetParentMenu();
  // True for the direct children of a main menu's root, which are the entries of the menu bar.
  const bool TopLevel = FParent != nullptr && dynamic_cast<const TMainMenu*>(FParent->FMenu) != nullptr;
  const int TextHeight = TextHeightOf(ACanvas);
  if (IsLine()) {
    Width = 0;
    Height = kSeparatorHeight;
    return;
  }
  const QString Keys = ShortCutToText(FShortCut);
  // The ampersand marks the access key and takes no width when drawn.
  const int TextWidth = TextWidthOf(ACanvas, QString(FCaption).remove(QLatin1Char('&')));
  if (TopLevel) {
    Width = TextWidth + 2 * kTextGap;
    Height = std::max(Height, TextHeight + 4);
    return;
  }
  const TImageList* Images = Menu ? Menu->Images() : nullptr;
  const int GlyphWidth = Images ? Images->Width() : 16;
  const int GlyphHeight = Images ? Images->Height() : 16;
  // Without an image list the gutter is 16 + 8 = 24 pixels; a caption of 40 then needs 24 + 6 + 40
  // + 16 = 86. A short cut of 30 adds 16 + 30 and makes it 132.
  Width = GlyphWidth + 2 * kGutterPadding + kTextGap + TextWidth + kArrowRoom;
  if (!Keys.isEmpty()) Width += kShortCutGap + TextWidthOf(ACanvas, Keys);
  // The height passed in is a lower limit. Text 15 pixels high asks for 21 and a 16-pixel glyph
  // for 20, so 21 wins unless the caller's value is larger.
  Height = std::max({Height, TextHeight + 6, GlyphHeight + 4});
}

void TMenuItem::AdvancedDrawItem(TCanvas& ACanvas, const TRect& ARect, TOwnerDrawState State, bool TopLevel) {
  const TMenu* Menu = GetParentMenu();
  // A disabled item is not highlighted even under the mouse, so its grey text stays on the menu
  // colour.
  const bool Selected = (State & odSelected) != 0 && FEnabled;
  ACanvas.Brush().Color = Selected ? clHighlight : SysColor(gfx::COLOR_MENU);
  ACanvas.Brush().Style = bsSolid;
  ACanvas.FillRect(ARect);
  gfx::HDC DC = ACanvas.Handle();
  const TImageList* Images = Menu ? Menu->Images() : nullptr;
  const int GlyphWidth = Images ? Images->Width() : 16;
  const int Gutter = TopLevel ? 0 : GlyphWidth + 2 * kGutterPadding;
  if (IsLine()) {
    // A dark row with a light one below looks like a groove: in a separator 9 pixels high they are
    // rows 3 and 4.
    const int Y = (ARect.Top + ARect.Bottom) / 2 - 1;
    ACanvas.Brush().Color = clBtnShadow;
    ACanvas.FillRect(TRect{ARect.Left + Gutter, Y, ARect.Right - 2, Y + 1});
    ACanvas.Brush().Color = clBtnHighlight;
    ACanvas.FillRect(TRect{ARect.Left + Gutter, Y + 1, ARect.Right - 2, Y + 2});
    return;
  }
  if (!TopLevel) {
    const TRect GutterRect{ARect.Left, ARect.Top, ARect.Left + Gutter, ARect.Bottom};
    // The index is checked against the list, so an image number beyond its end falls through to
    // the bitmap or check mark.
    const bool HasImage = Images && FImageIndex >= 0 && FImageIndex < Images->Count();
    if (HasImage) {
      if (FChecked) {
        // A checked item with an image shows the image in a sunken frame.
        const TRect Frame{GutterRect.Left + 1, GutterRect.Top + 1, GutterRect.Right - 1, GutterRect.Bottom - 1};
        ACanvas.Brush().Color = clBtnShadow;
        ACanvas.FillRect(TRect{Frame.Left, Frame.Top, Frame.Right, Frame.Top + 1});
        ACanvas.FillRect(TRect{Frame.Left, Frame.Top, Frame.Left + 1, Frame.Bottom});
        ACanvas.Brush().Color = clBtnHighlight;
        ACanvas.FillRect(TRect{Frame.Left, Frame.Bottom - 1, Frame.Right, Frame.Bottom});
        ACanvas.FillRect(TRect{Frame.Right - 1, Frame.Top, Frame.Right, Frame.Bottom});
      }
      Images->Draw(DC, GutterRect.Left + kGutterPadding,
                   (GutterRect.Top + GutterRect.Bottom - Images->Height()) / 2, FImageIndex, FEnabled);
    } else if (HasBitmap()) {
      DC->BitBlt(GutterRect.Left + kGutterPadding, (GutterRect.Top + GutterRect.Bottom - FBitmap->Height()) / 2,
                 FBitmap->Width(), FBitmap->Height(), FBitmap->Canvas().Handle(), 0, 0, gfx::SRCCOPY);
    } else if (FChecked) {
      // Reached only when the item has neither image nor bitmap, since all three share the gutter.
      // The mark takes the same colour as the caption.
      const TColor Mark = !FEnabled ? clGrayText : Selected ? clHighlightText : clMenuText;
      if (FRadioItem)
        DrawBullet(DC, GutterRect, Mark);
      else
        DrawCheckMark(DC, GutterRect, Mark);
    }
  }
  // Uses the same gaps as MeasureItem; the two must change together, or captions would be cut off.
  TRect TextRect{ARect.Left + Gutter + kTextGap, ARect.Top,
                 ARect.Right - (TopLevel ? kTextGap : kArrowRoom), ARect.Bottom};
  const bool RightToLeft = Menu && Menu->IsRightToLeft();
  gfx::UINT Flags = gfx::DT_VCENTER | gfx::DT_SINGLELINE | gfx::DT_EXPANDTABS;
  if (RightToLeft) Flags |= gfx::DT_RTLREADING;
  // Caption and short cut share one rectangle and are set against opposite edges, which swap for
  // right-to-left reading. The gap counted in MeasureItem keeps them apart.
  DoDrawText(ACanvas, FCaption, TextRect, Selected, Flags | (RightToLeft ? gfx::DT_RIGHT : gfx::DT_LEFT));
  const QString Keys = ShortCutToText(FShortCut);
  if (!Keys.isEmpty() && !TopLevel)
    DoDrawText(ACanvas, Keys, TextRect, Selected, Flags | (RightToLeft ? gfx::DT_LEFT : gfx::DT_RIGHT));
}

void TMenuItem::DoDrawText(TCanvas& ACanvas, const QString& ACaption, TRect& ARect, bool Selected,
                           gfx::UINT Flags) {
  TFont& Font = ACanvas.Font();
  // Bold stays set on the canvas, so the short cut drawn after the caption is bold as well.
  // drawControl makes a new canvas for each entry, so it does not reach the next one.
  if (FDefault) Font.SetStyle(Font.Style() | fsBold);
  Font.SetColor(!FEnabled ? clGrayText : Selected ? clHighlightText : clMenuText);
  // The clear brush keeps the text from painting a box over the highlight; solid is put back for
  // the fills that follow.
  ACanvas.Brush().Style = bsClear;
  ACanvas.Handle()->DrawTextW(ACaption, ARect, Flags);
  ACanvas.Brush().Style = bsSolid;
}

// --- TMenu

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)) {
  // The root has no parent, so this link is where GetParentMenu ends.
  FItems->FMenu = this;
}

TMenu::~TMenu() = default;

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

void TPopupMenu::DoPopup(TObject* Sender) {
  if (OnPopup) OnPopup(Sender);
}

void TPopupMenu::Popup(int X, int Y) {
  // Stored before OnPopup runs, so the handler can already read the point. The Qt menu is built
  // after the handler, so items it adds, hides or checks show correctly.
  FPopupPoint = TPoint{X, Y};
  DoPopup(this);
  win::UINT Flags = 0;
  switch (FAlignment) {
    // Left and right are meant in reading direction and swap for a right-to-left menu; the centre
    // stays.
    case paLeft: Flags = IsRightToLeft() ? win::TPM_RIGHTALIGN : win::TPM_LEFTALIGN; break;
    case paRight: Flags = IsRightToLeft() ? win::TPM_LEFTALIGN : win::TPM_RIGHTALIGN; break;
    case paCenter: Flags = win::TPM_CENTERALIGN; break;
  }
  Flags |= FTrackButton == tbRightButton ? win::TPM_RIGHTBUTTON : win::TPM_LEFTBUTTON;
  // Moves the five animation bits to bits 10 to 14 of the flags, so 1 becomes 0x400.
  Flags |= (FMenuAnimation & 0x1F) << 10;
  TrackPopupMenu(*this, Flags, X, Y);
}

// --- Showing

TQtPopup::~TQtPopup() { Menu.reset(); }

std::unique_ptr<TQtPopup> CreateQtPopup(TMenu& aMenu) {
  auto Result = std::make_unique<TQtPopup>();
  auto Style = std::make_unique<TOwnerDrawMenuStyle>();
  Result->Menu = std::make_unique<QMenu>();
  // Qt does not take ownership of a style set on a widget, so the popup keeps it. The destructor
  // of TQtPopup drops the menu first, because the menu uses the style until it is gone.
  Result->Menu->setStyle(Style.get());
  Result->Menu->setLayoutDirection(aMenu.IsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  FillQMenu(*Result->Menu, aMenu.Items(), *Style);
  Result->Style = std::move(Style);
  return Result;
}

TPoint PopupMenuOrigin(win::UINT aFlags, int aX, int aY, int aWidth, int aHeight) {
  TPoint Origin{aX, aY};
  // With no alignment flag the point is the menu's left top corner. For x = 500 and a width of
  // 120, right alignment starts the menu at 380 and centring at 440. Right wins over centre and
  // bottom over middle if both are given.
  if (aFlags & win::TPM_RIGHTALIGN)
    Origin.X = aX - aWidth;
  else if (aFlags & win::TPM_CENTERALIGN)
    Origin.X = aX - aWidth / 2;
  if (aFlags & win::TPM_BOTTOMALIGN)
    Origin.Y = aY - aHeight;
  else if (aFlags & win::TPM_VCENTERALIGN)
    Origin.Y = aY - aHeight / 2;
  return Origin;
}

// An empty function brings back the display through Qt.
void SetPopupMenuTracker(TPopupMenuTracker aTracker) { Tracker() = std::move(aTracker); }

namespace {

// The menu TrackPopupMenu shows now (main thread); null when none.
QPointer<QMenu>& OpenMenu() {
  // A QPointer turns null by itself when the menu is destroyed, so EndMenu cannot reach a deleted
  // one.
  static QPointer<QMenu> Menu;
  return Menu;
}

}  // namespace

void EndMenu() {
  // Closing makes the waiting exec return without an action, so TrackPopupMenu ends with no click.
  if (QMenu* Menu = OpenMenu()) Menu->close();
}

// True means that the menu was shown, not that something was chosen. Returns only after the menu
// has closed and the chosen item's handler has run.
bool TrackPopupMenu(TMenu& aMenu, win::UINT aFlags, int aX, int aY) {
  if (Tracker()) return Tracker()(aMenu, aFlags, aX, aY);
  if (!HasVisibleItems(aMenu.Items())) return false;
  std::unique_ptr<TQtPopup> Popup = CreateQtPopup(aMenu);
  // Asking for the size makes the style measure each item; it is needed first because right,
  // centre and bottom alignment depend on it.
  const QSize Size = Popup->Menu->sizeHint();
  const TPoint Origin = PopupMenuOrigin(aFlags, aX, aY, Size.width(), Size.height());
  OpenMenu() = Popup->Menu.get();
  QAction* Chosen = Popup->Menu->exec(QPoint(Origin.X, Origin.Y));
  OpenMenu() = nullptr;
  // Read before the popup is released, since the chosen action belongs to its menu.
  auto* Item = Chosen ? reinterpret_cast<TMenuItem*>(Chosen->data().value<quintptr>()) : nullptr;
  // The Qt menu goes before the click: the handler may open another menu, or change the items this
  // one points to.
  Popup.reset();
  if (Item) Item->Click();
  return true;
}

// --- Metrics

IMenuMetrics& MenuMetrics() {
  std::shared_ptr<IMenuMetrics>& Installed = InstalledMetrics();
  // The screen's metrics are built when first needed, and again after SetMenuMetrics was given
  // null. A reference kept from here may end with the next SetMenuMetrics, so ask anew each time.
  if (!Installed) Installed = std::make_shared<TScreenMenuMetrics>();
  return *Installed;
}

void SetMenuMetrics(std::shared_ptr<IMenuMetrics> aMetrics) { InstalledMetrics() = std::move(aMetrics); }
