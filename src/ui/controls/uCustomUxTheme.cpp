/*
 * Paints edits, buttons, headers, menus, lists, tabs, scroll bars and progress bars through the
 * active style services, and answers the colours that go with them. Callers mostly pass rectangles
 * whose right and bottom edges are inclusive; the drawing methods turn state flags into a theme
 * element, widen the rectangles to exclusive edges and hand both to the style. Scope objects hold
 * the changes to the device context, so the order in which they are declared decides the order of
 * the undoing. The colour getters ask the style and mostly fall back to a font or system colour.
 * At program start two adapter objects are registered, so that scroll bars and form controls drawn
 * elsewhere reach the same methods.
 */
#include "ui/controls/uCustomUxTheme.h"

#include <algorithm>
#include <optional>

#include "platform/gfx/FrameControls.h"
#include "platform/vcl/StyleServices.h"
#include "ui/uDrawFaces.h"
#include "ui/uDrawFills.h"
#include "ui/uDrawSupport.h"
#include "platform/gfx/ControlThemePainter.h"
#include "ui/uScrollBarThemePainter.h"

namespace {

// Saves the context's state for a scope; restores it only when the save worked.
class TSavedDC {
 public:
  // A null context gives level 0, the same value as a failed save, so the destructor needs only
  // the one test and never touches a null FDC.
  explicit TSavedDC(gfx::HDC aDC) : FDC(aDC), FLevel(aDC ? aDC->SaveDC() : 0) {}
  TSavedDC(const TSavedDC&) = delete;
  TSavedDC& operator=(const TSavedDC&) = delete;
  ~TSavedDC() {
    // Restoring by the saved level, not by "the last one", also drops deeper saves that a drawing
    // call may have left behind.
    if (FLevel > 0) FDC->RestoreDC(FLevel);
  }

 private:
  gfx::HDC FDC;
  // Level answered by SaveDC; 0 means there is nothing to restore.
  int FLevel;
};

// Selects a clip region of a device rectangle for a scope and no region at its
// end; a region that cannot be made is simply not selected.
class TRegionScope {
 public:
  // With no rectangle or no context the object does nothing at either end, so callers can declare
  // it unconditionally and let the optional decide about clipping.
  TRegionScope(gfx::HDC aDC, const std::optional<TRect>& aRect) : FDC(aDC) {
    if (!aRect || aDC == nullptr) return;
    const gfx::HRGN Region = gfx::CreateRectRgnIndirect(*aRect);
    // Only a selection that worked is undone later; after a failure the context keeps whatever
    // region it had, and the destructor leaves that alone.
    if (Region) FSelected = aDC->SelectClipRgn(Region) != gfx::RGN_ERROR;
  }
  TRegionScope(const TRegionScope&) = delete;
  TRegionScope& operator=(const TRegionScope&) = delete;
  ~TRegionScope() {
    // Selecting null removes clipping altogether and does not bring back an earlier region. Where
    // the caller's region must survive, a TSavedDC has to enclose this object.
    if (FSelected) FDC->SelectClipRgn(nullptr);
  }

 private:
  gfx::HDC FDC;
  bool FSelected = false;
};

// An empty optional stands for "not clipped" from here on: TRegionScope then selects nothing and
// the style gets a null clip pointer. The caller's aClipRect is not read at all in that case.
std::optional<TRect> WidenedClip(const TRect& aClipRect, bool IsClipped) {
  if (!IsClipped) return std::nullopt;
  return InclusiveRectToExclusive(aClipRect);
}

// The pointer leads into the optional itself, so it is good only while that optional lives and is
// unchanged. It is meant for passing straight into a call.
const TRect* Pointer(const std::optional<TRect>& aRect) { return aRect ? &*aRect : nullptr; }

// aWindowsRect and aClip must already have exclusive edges, since nothing is widened here. The
// enum type of aElement selects the GetElementDetails overload, which is why each control family
// keeps its own enum. The result is the style's own answer, and callers use false to choose a
// fallback fill.
template <class TEnum>
bool DrawElementOver(gfx::HDC aDC, TEnum aElement, const TRect& aWindowsRect, const std::optional<TRect>& aClip) {
  return StyleServices()->DrawElement(aDC, GetElementDetails(aElement), aWindowsRect, Pointer(aClip));
}

// The common steps: widen, save the context, select the widened clip region
// when clipped, draw, deselect, restore. Answers whether anything was drawn.
template <class TEnum>
bool PaintElement(TEnum aElement, const TRect& aRect, const TRect& aClipRect, gfx::HDC aDC, bool IsClipped) {
  if (aDC == nullptr) return false;
  const TRect Widened = InclusiveRectToExclusive(aRect);
  // Declared before Region so that it is destroyed after it: the region is deselected first, then
  // the restore brings back the clip region the caller had. Swapping the two would restore first
  // and then strip the caller's region.
  const TSavedDC Saved(aDC);
  const std::optional<TRect> Clip = WidenedClip(aClipRect, IsClipped);
  const TRegionScope Region(aDC, Clip);
  return DrawElementOver(aDC, aElement, Widened, Clip);
}

// Widens the caller's clip rectangle for a scope and narrows it back.
class TWidenedInPlace {
 public:
  // Changes the caller's own rectangle, so the caller sees it one larger to the right and below
  // until the scope ends: {0, 0, 9, 9} reads {0, 0, 10, 10} meanwhile. A null pointer means there
  // is no clip rectangle.
  explicit TWidenedInPlace(TRect* aRect) : FRect(aRect) {
    if (FRect) {
      ++FRect->Right;
      ++FRect->Bottom;
    }
  }
  TWidenedInPlace(const TWidenedInPlace&) = delete;
  TWidenedInPlace& operator=(const TWidenedInPlace&) = delete;
  ~TWidenedInPlace() {
    if (FRect) {
      --FRect->Right;
      --FRect->Bottom;
    }
  }

 private:
  TRect* FRect;
};

// The popup variant of PaintElement: a null aClipRect takes the place of the IsClipped flag, and
// saving the context is optional. Without the save, a clip region selected here ends as no region
// at all, whatever the caller had selected before.
template <class TEnum>
bool PaintPopupElement(TEnum aElement, const TRect& aRect, TRect* aClipRect, gfx::HDC aDC, bool aSaveDC) {
  if (aDC == nullptr) return false;
  // Taken before the clip rectangle is touched, so a caller may pass the same rectangle as aRect
  // and aClipRect without it being widened twice.
  const TRect Widened = InclusiveRectToExclusive(aRect);
  // An optional lets the save be skipped while its restore still runs at the end of the function,
  // after the region is gone and the clip rectangle is narrowed again.
  std::optional<TSavedDC> Saved;
  if (aSaveDC) Saved.emplace(aDC);
  const TWidenedInPlace Clip(aClipRect);
  // Copied after Clip has widened the caller's rectangle, so this copy already has exclusive edges
  // and must not go through WidenedClip as well.
  const std::optional<TRect> ClipRect = aClipRect ? std::optional<TRect>(*aClipRect) : std::nullopt;
  const TRegionScope Region(aDC, ClipRect);
  return DrawElementOver(aDC, aElement, Widened, ClipRect);
}

// Picks the border from two indexes: bit 0 of ScrollBars stands for a vertical bar and bit 1 for a
// horizontal one, while the state gives the column. ScrollBars 3 with IsFocused reads row 3,
// column 2, which is teEditBorderHVScrollFocused.
TThemedEdit EditBorder(int ScrollBars, bool IsFocused, bool IsHot, bool IsDisabled) {
  static constexpr TThemedEdit kBorders[4][4] = {
      // Normal, Hot, Focused, Disabled
      {TThemedEdit::teEditBorderNoScrollNormal, TThemedEdit::teEditBorderNoScrollHot,
       TThemedEdit::teEditBorderNoScrollFocused, TThemedEdit::teEditBorderNoScrollDisabled},
      {TThemedEdit::teEditBorderVScrollNormal, TThemedEdit::teEditBorderVScrollHot,
       TThemedEdit::teEditBorderVScrollFocused, TThemedEdit::teEditBorderVScrollDisabled},
      {TThemedEdit::teEditBorderHScrollNormal, TThemedEdit::teEditBorderHScrollHot,
       TThemedEdit::teEditBorderHScrollFocused, TThemedEdit::teEditBorderHScrollDisabled},
      {TThemedEdit::teEditBorderHVScrollNormal, TThemedEdit::teEditBorderHVScrollHot,
       TThemedEdit::teEditBorderHVScrollFocused, TThemedEdit::teEditBorderHVScrollDisabled},
  };
  // Disabled beats focused and focused beats hot, so an edit that has the focus does not change
  // its border when the mouse passes over it.
  const int State = IsDisabled ? 3 : IsFocused ? 2 : IsHot ? 1 : 0;
  // The mask keeps the row within 0 to 3 whatever else is set; a value of 5 is read as 1, a
  // vertical bar only.
  return kBorders[ScrollBars & 3][State];
}

// The first true flag wins, so the order of the arguments is the priority of the states. Callers
// that need fewer states pass false for the ones they leave out.
template <class TEnum>
TEnum ByState(bool aFirst, TEnum aFirstValue, bool aSecond, TEnum aSecondValue, bool aThird, TEnum aThirdValue,
              TEnum aOtherwise) {
  return aFirst ? aFirstValue : aSecond ? aSecondValue : aThird ? aThirdValue : aOtherwise;
}

TThemedTab TabElement(TTabPosition aTabPosition, bool IsSelected, bool IsHot) {
  static constexpr TThemedTab kTabs[4][3] = {
      // normal, hot, selected; rows in the order of TTabPosition
      {TThemedTab::ttTabItemLeftEdgeNormal, TThemedTab::ttTabItemLeftEdgeHot, TThemedTab::ttTabItemLeftEdgeSelected},
      {TThemedTab::ttTabItemNormal, TThemedTab::ttTabItemHot, TThemedTab::ttTabItemSelected},
      {TThemedTab::ttTabItemRightEdgeNormal, TThemedTab::ttTabItemRightEdgeHot,
       TThemedTab::ttTabItemRightEdgeSelected},
      {TThemedTab::ttTabItemBothEdgeNormal, TThemedTab::ttTabItemBothEdgeHot, TThemedTab::ttTabItemBothEdgeSelected},
  };
  // The position is used as a row number, so a value outside the enum is pulled to the nearest row
  // instead of reading past the table: 7 gives row 3, -1 gives row 0. Reordering TTabPosition
  // means reordering kTabs.
  const int Row = std::clamp(static_cast<int>(aTabPosition), 0, 3);
  return kTabs[Row][IsSelected ? 2 : IsHot ? 1 : 0];
}

// Shared by the three header methods, which differ only in their element triple. Pressed wins over
// hot; the third state is switched off with false, so everything else is normal.
void DrawHeader(TThemedHeader aPressed, TThemedHeader aHot, TThemedHeader aNormal, const TRect& aRect,
                const TRect& aClipRect, gfx::HDC aDC, bool IsClipped, bool IsHot, bool IsPressed) {
  PaintElement(ByState(IsPressed, aPressed, IsHot, aHot, false, aNormal, aNormal), aRect, aClipRect, aDC, IsClipped);
}

// One scroll-bar part over its (already widened) rectangle.
void DrawScrollBarPart(TThemedScrollBar aElement, const TRect& aRect, const std::optional<TRect>& aClip,
                       gfx::HDC aDC) {
  // Each part has its own save, taken while the clip region of DrawScrollBar is selected. The
  // restore therefore undoes what drawing the part changed but keeps that region for the next
  // part.
  const TSavedDC Saved(aDC);
  DrawElementOver(aDC, aElement, aRect, aClip);
}

// Expects exclusive edges. An inclusive {0, 0, -1, -1} is empty once widened, but an inclusive {0,
// 0, 0, 0} becomes {0, 0, 1, 1} and counts as one pixel.
bool IsEmptyWindowsRect(const TRect& aRect) { return aRect.Right <= aRect.Left || aRect.Bottom <= aRect.Top; }

// The elements for one bar direction, each normal look followed by its disabled one. All eight
// share a type and are filled in by position, so a swapped pair compiles without complaint and
// only shows on screen.
struct TScrollBarParts {
  TThemedScrollBar Track, TrackDisabled, First, FirstDisabled, Second, SecondDisabled, Thumb, ThumbDisabled;
  // When set, an arrow whose widened rectangle is empty is left out; otherwise both arrows are
  // drawn whatever their size. The track and thumb are drawn in either case.
  bool SkipEmptyArrows;
};

// Paints from back to front: plain fill, track, first arrow, second arrow, thumb. The track lies
// beneath the other parts, so drawing it later would cover them.
void DrawScrollBar(const TScrollBarParts& aParts, const TRect& aClipRect, const TRect& BtnRect1,
                   const TRect& BtnRect2, const TRect& ThumbRect, gfx::HDC aDC, bool IsClipped, bool IsDisabled) {
  if (aDC == nullptr) return;
  const TRect First = InclusiveRectToExclusive(BtnRect1);
  const TRect Second = InclusiveRectToExclusive(BtnRect2);
  const TRect Thumb = InclusiveRectToExclusive(ThumbRect);
  // No track rectangle is passed in; it is taken to run from the top left of the first button to
  // the bottom right of the second. Widened buttons {0, 0, 17, 17} and {0, 183, 17, 200} give {0,
  // 0, 17, 200}, the whole bar with both arrows. The button rectangles must therefore carry real
  // positions even when an arrow has no size.
  const TRect Track{First.Left, First.Top, Second.Right, Second.Bottom};
  const std::optional<TRect> Clip = WidenedClip(aClipRect, IsClipped);
  const TRegionScope Region(aDC, Clip);
  // Widened, read as inclusive by the fill: one column and row past the rectangle.
  FillRectColor(aDC, Track, StyleServices()->GetStyleColor(TStyleColor::scWindow));
  DrawScrollBarPart(IsDisabled ? aParts.TrackDisabled : aParts.Track, Track, Clip, aDC);
  if (!aParts.SkipEmptyArrows || !IsEmptyWindowsRect(First))
    DrawScrollBarPart(IsDisabled ? aParts.FirstDisabled : aParts.First, First, Clip, aDC);
  if (!aParts.SkipEmptyArrows || !IsEmptyWindowsRect(Second))
    DrawScrollBarPart(IsDisabled ? aParts.SecondDisabled : aParts.Second, Second, Clip, aDC);
  DrawScrollBarPart(IsDisabled ? aParts.ThumbDisabled : aParts.Thumb, Thumb, Clip, aDC);
}

// aFallback is worked out by the caller before the style is asked, so it costs its lookup even
// when unused. If the style reports success, its colour is returned as it is, and clNone can be
// among the answers.
TColor ElementColorOr(const TThemedElementDetails& aDetails, TElementColor aKind, TColor aFallback) {
  TColor Color = clNone;
  return StyleServices()->GetElementColor(aDetails, aKind, Color) ? Color : aFallback;
}

TColor StyleSystemColor(TColor aColor) { return StyleServices()->GetSystemColor(aColor); }

// Kept as a system colour and not as a fixed RGB value; StyleSystemColor maps it through the
// active style each time it is used.
constexpr TColor kMenuColor = SysColor(gfx::COLOR_MENU);

}  // namespace

// Weighs the channels by how bright they look, green most and blue least; the weights add up to 1.
// A grey of 128 has a darkness of about 0.498 and is light, a grey of 127 about 0.502 and is dark.
// Pure blue comes to 0.886, so it is dark as well.
bool IsLightColor(TColor aColor) {
  // System colours are not RGB values in themselves and have to be resolved before their channels
  // can be read.
  const TColor Rgb = ColorToRGB(aColor);
  const double Darkness =
      1 - (0.299 * gfx::GetRValue(Rgb) + 0.587 * gfx::GetGValue(Rgb) + 0.114 * gfx::GetBValue(Rgb)) / 255;
  return Darkness < 0.5;
}

void TCustomUxTheme::DrawEditBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                 bool IsFocused, bool IsHot, bool IsDisabled, int ScrollBars) {
  PaintElement(EditBorder(ScrollBars, IsFocused, IsHot, IsDisabled), aRect, aClipRect, DestHDC, IsClipped);
}

// Repeats the steps of PaintElement instead of calling it, because the glyph has to be drawn after
// the face but still inside the same saved state and clip region.
void TCustomUxTheme::DrawButtonBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                   bool IsDisabled, bool IsClicked, bool IsFocused, bool IsHot, TBitmap* aGlyph) {
  if (DestHDC == nullptr) return;
  using E = TThemedButton;
  // Hot is tested before focused here, the reverse of EditBorder: a focused button under the mouse
  // shows the hot face, and the defaulted face appears only when the mouse is elsewhere.
  const E Element = IsDisabled  ? E::tbPushButtonDisabled
                    : IsClicked ? E::tbPushButtonPressed
                    : IsHot     ? E::tbPushButtonHot
                    : IsFocused ? E::tbPushButtonDefaulted
                                : E::tbPushButtonNormal;
  const TRect Widened = InclusiveRectToExclusive(aRect);
  const TSavedDC Saved(DestHDC);
  const std::optional<TRect> Clip = WidenedClip(aClipRect, IsClipped);
  const TRegionScope Region(DestHDC, Clip);
  DrawElementOver(DestHDC, Element, Widened, Clip);
  // A missing or zero-sized bitmap just leaves the button without a glyph. The glyph gets the
  // widened rectangle, so it is placed against the same area as the face.
  if (aGlyph != nullptr && aGlyph->Width() > 0 && aGlyph->Height() > 0)
    DrawButtonGlyph(Widened, DestHDC, aGlyph, IsDisabled);
}

void TCustomUxTheme::DrawHeaderBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                   bool, bool IsHot, bool IsPressed) {
  DrawHeader(TThemedHeader::thHeaderItemPressed, TThemedHeader::thHeaderItemHot, TThemedHeader::thHeaderItemNormal,
             aRect, aClipRect, DestHDC, IsClipped, IsHot, IsPressed);
}

void TCustomUxTheme::DrawHeaderLeftBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                       bool, bool IsHot, bool IsPressed) {
  DrawHeader(TThemedHeader::thHeaderItemLeftPressed, TThemedHeader::thHeaderItemLeftHot,
             TThemedHeader::thHeaderItemLeftNormal, aRect, aClipRect, DestHDC, IsClipped, IsHot, IsPressed);
}

void TCustomUxTheme::DrawHeaderRightBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC,
                                        bool IsClipped, bool, bool IsHot, bool IsPressed) {
  DrawHeader(TThemedHeader::thHeaderItemRightPressed, TThemedHeader::thHeaderItemRightHot,
             TThemedHeader::thHeaderItemRightNormal, aRect, aClipRect, DestHDC, IsClipped, IsHot, IsPressed);
}

// Passes true for saving, so a clip region the caller had selected is back in place afterwards.
void TCustomUxTheme::DrawMenuPopupItemBkg(const TRect& aRect, TRect* aClipRect, gfx::HDC DestHDC, bool IsSelected) {
  PaintPopupElement(IsSelected ? TThemedMenu::tmPopupItemHot : TThemedMenu::tmPopupItemNormal, aRect, aClipRect,
                    DestHDC, true);
}

// The background is drawn without saving the context. The fallback runs after PaintPopupElement
// has returned, when the region is deselected and aClipRect narrowed again, so aClipRect does not
// limit that fill.
void TCustomUxTheme::DrawMenuPopupBkg(const TRect& aRect, TRect* aClipRect, gfx::HDC DestHDC) {
  // The fallback fill reads the widened rectangle as inclusive: one column and row past it.
  if (!PaintPopupElement(TThemedMenu::tmPopupBackground, aRect, aClipRect, DestHDC, false) && DestHDC != nullptr)
    FillRectColor(DestHDC, InclusiveRectToExclusive(aRect), StyleSystemColor(kMenuColor));
}

void TCustomUxTheme::DrawMenuPopupBordersBkg(const TRect& aRect, TRect* aClipRect, gfx::HDC DestHDC) {
  PaintPopupElement(TThemedMenu::tmPopupBorders, aRect, aClipRect, DestHDC, true);
}

// Draws the field, then the drop-down button over its right end, then the focus frame in what is
// left. ButtonLeft is an output: callers learn from it where the button begins.
void TCustomUxTheme::DrawComboBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                     bool IsClicked, bool IsFocused, bool IsHot, bool IsDisabled, int ButtonWidth,
                                     int& ButtonLeft) {
  const TRect Widened = InclusiveRectToExclusive(aRect);
  TRect Button = Widened;
  // With a widened right edge of 100 and ButtonWidth 17 the button starts at 84. If ButtonWidth
  // exceeds the field, the maximum keeps the button from starting left of the field, and it then
  // covers all of it.
  Button.Left = std::max(Widened.Left, Widened.Right - ButtonWidth + 1);
  // Set before the context is tested, so a call with a null context still answers the button
  // position and can be used just to measure.
  ButtonLeft = Button.Left;
  if (DestHDC == nullptr) return;
  const TSavedDC Saved(DestHDC);
  using C = TThemedComboBox;
  // The elements used here have no focused look of their own, so focus is shown as hot, with the
  // frame below telling the two apart.
  const bool Hot = IsFocused || IsHot;
  const std::optional<TRect> Clip = WidenedClip(aClipRect, IsClipped);
  DrawElementOver(DestHDC,
                  ByState(IsDisabled, C::tcReadOnlyDisabled, IsClicked, C::tcReadOnlyPressed, Hot, C::tcReadOnlyHot,
                          C::tcReadOnlyNormal),
                  Widened, Clip);
  DrawElementOver(DestHDC,
                  ByState(IsDisabled, C::tcDropDownButtonRightDisabled, IsClicked, C::tcDropDownButtonRightPressed, Hot,
                          C::tcDropDownButtonRightHot, C::tcDropDownButtonRightNormal),
                  Button, Clip);
  if (IsFocused && !IsDisabled) {
    // Kept three pixels inside the field and three short of the button: a field from 0 to 100 with
    // the button at 84 gives a frame from 3 to 81.
    TRect Focus{Widened.Left + 3, Widened.Top + 3, Button.Left - 3, Widened.Bottom - 3};
    // The theme elements above receive the clip rectangle as an argument; DrawFocusRect takes
    // none, so for this one call the clip has to be selected as a region.
    const TRegionScope Region(DestHDC, Clip);
    gfx::DrawFocusRect(DestHDC, Focus);
  }
}

void TCustomUxTheme::DrawComboBoxBtnBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                        bool IsClicked, bool IsFocused, bool IsHot, bool IsDisabled) {
  using C = TThemedComboBox;
  PaintElement(ByState(IsDisabled, C::tcDropDownButtonDisabled, IsClicked, C::tcDropDownButtonPressed,
                       IsFocused || IsHot, C::tcDropDownButtonHot, C::tcDropDownButtonNormal),
               aRect, aClipRect, DestHDC, IsClipped);
}

void TCustomUxTheme::DrawListBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                    bool IsFocused, bool IsHot, bool IsDisabled, bool NeedsScrollBar) {
  // Only the vertical bit is ever passed, so list boxes borrow the edit borders of the rows
  // without a scroll bar or with a vertical one.
  PaintElement(EditBorder(NeedsScrollBar ? 1 : 0, IsFocused, IsHot, IsDisabled), aRect, aClipRect, DestHDC,
               IsClipped);
}

void TCustomUxTheme::DrawListViewBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                     bool IsFocused, bool IsHot, bool IsDisabled, bool NeedsScrollBar) {
  DrawListBoxBkg(aRect, aClipRect, DestHDC, IsClipped, IsFocused, IsHot, IsDisabled, NeedsScrollBar);
}

// A flat fill, not a theme element. The clip rectangle and the clipped flag are accepted but play
// no part, so the fill is limited only by what the caller has selected in the context.
void TCustomUxTheme::DrawListBoxItemBkg(const TRect& aRect, const TRect&, gfx::HDC DestHDC, bool, bool IsSelected) {
  if (DestHDC == nullptr) return;
  const TColor Color = IsSelected ? StyleSystemColor(clHighlight)
                                  : StyleServices()->GetStyleColor(TStyleColor::scListBox);
  // Widened, read as inclusive by the fill: one column and row past the rectangle.
  FillRectColor(DestHDC, InclusiveRectToExclusive(aRect), Color);
}

// Both elements are selected looks; IsFocused only chooses between the active and the inactive
// one. A caller wanting an unselected row has to paint it another way.
void TCustomUxTheme::DrawListViewItemBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC,
                                         bool IsClipped, bool IsFocused, bool ClearBkg) {
  // Has to come first, or it would wipe out the selection. It runs before PaintElement selects a
  // region, so aClipRect does not hold it back.
  if (ClearBkg) DrawPanelFillBkg(aRect, DestHDC);
  PaintElement(IsFocused ? TThemedListview::tlListItemSelected : TThemedListview::tlListItemSelectedNotFocus, aRect,
               aClipRect, DestHDC, IsClipped);
}

void TCustomUxTheme::DrawTreeViewItemBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC,
                                         bool IsClipped, bool IsDisabled, bool IsHot, bool IsSelected) {
  using T = TThemedTreeview;
  // Hot comes before selected, so a selected item under the mouse looks hot. GetTreeViewTextColor
  // uses the same order; change both together, or the text colour will belong to another
  // background.
  PaintElement(ByState(IsDisabled, T::ttItemDisabled, IsHot, T::ttItemHot, IsSelected, T::ttItemSelected,
                       T::ttItemNormal),
               aRect, aClipRect, DestHDC, IsClipped);
}

void TCustomUxTheme::DrawPanelBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped) {
  // The fallback fill reads the widened rectangle as inclusive: one column and row past it.
  if (!PaintElement(TThemedPanel::tpPanelBackground, aRect, aClipRect, DestHDC, IsClipped))
    DrawPanelFillBkg(InclusiveRectToExclusive(aRect), DestHDC);
}

// Fills aRect as given, without widening. A panel colour of clNone means there is nothing to fill
// with, and the area is left untouched.
void TCustomUxTheme::DrawPanelFillBkg(const TRect& aRect, gfx::HDC DestHDC) {
  const TColor Color = GetPanelBkgColor();
  if (DestHDC != nullptr && Color != clNone) FillRectColor(DestHDC, aRect, Color);
}

void TCustomUxTheme::DrawPanelText(const TRect& aRect, gfx::HDC DestHDC, const QString& aText,
                                   gfx::UINT dwTextFlags) {
  if (DestHDC == nullptr) return;
  const TThemedElementDetails Details = GetElementDetails(TThemedPanel::tpPanelBackground);
  const TRect TextRect = InclusiveRectToExclusive(aRect);
  const TSavedDC Saved(DestHDC);
  // The text rectangle itself serves as the clip region, so text that does not fit is cut at the
  // panel's edge whatever dwTextFlags says.
  const TRegionScope Region(DestHDC, TextRect);
  // The panel element's own text colour is preferred; the style's button text colour stands in
  // when the element has none.
  const TColor Color = ElementColorOr(Details, TElementColor::ecTextColor, StyleSystemColor(clBtnText));
  StyleServices()->DrawText(DestHDC, Details, aText, TextRect, dwTextFlags, Color);
}

void TCustomUxTheme::DrawCheckBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                                     bool IsDisabled, bool IsChecked, bool IsHot) {
  using B = TThemedButton;
  // Disabled beats hot, and the checked flag then picks one of a pair, so six elements cover all
  // eight combinations of the three flags. DrawRadioButtonBkg follows the same pattern.
  const B Element = IsDisabled ? (IsChecked ? B::tbCheckBoxCheckedDisabled : B::tbCheckBoxUncheckedDisabled)
                    : IsHot    ? (IsChecked ? B::tbCheckBoxCheckedHot : B::tbCheckBoxUncheckedHot)
                               : (IsChecked ? B::tbCheckBoxCheckedNormal : B::tbCheckBoxUncheckedNormal);
  PaintElement(Element, aRect, aClipRect, DestHDC, IsClipped);
}

void TCustomUxTheme::DrawRadioButtonBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC,
                                        bool IsClipped, bool IsDisabled, bool IsChecked, bool IsHot) {
  using B = TThemedButton;
  const B Element = IsDisabled ? (IsChecked ? B::tbRadioButtonCheckedDisabled : B::tbRadioButtonUncheckedDisabled)
                    : IsHot    ? (IsChecked ? B::tbRadioButtonCheckedHot : B::tbRadioButtonUncheckedHot)
                               : (IsChecked ? B::tbRadioButtonCheckedNormal : B::tbRadioButtonUncheckedNormal);
  PaintElement(Element, aRect, aClipRect, DestHDC, IsClipped);
}

void TCustomUxTheme::DrawTabItemBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC,
                                    TTabPosition aTabPosition, bool IsClipped, bool IsSelected, bool IsHot) {
  PaintElement(TabElement(aTabPosition, IsSelected, IsHot), aRect, aClipRect, DestHDC, IsClipped);
}

// Uses TabElement with the same arguments as DrawTabItemBkg, so the text is drawn with the details
// of the tab beneath it. The colour is the caller's choice and is not looked up here.
void TCustomUxTheme::DrawTabItemText(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC,
                                     const QString& aText, gfx::UINT dwTextFlags, TTabPosition aTabPosition,
                                     bool IsClipped, bool IsSelected, bool IsHot, TColor aColor) {
  if (DestHDC == nullptr) return;
  const TSavedDC Saved(DestHDC);
  const TRegionScope Region(DestHDC, WidenedClip(aClipRect, IsClipped));
  StyleServices()->DrawText(DestHDC, GetElementDetails(TabElement(aTabPosition, IsSelected, IsHot)), aText,
                            InclusiveRectToExclusive(aRect), dwTextFlags, aColor);
}

void TCustomUxTheme::DrawTabPaneBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped) {
  PaintElement(TThemedTab::ttPane, aRect, aClipRect, DestHDC, IsClipped);
}

void TCustomUxTheme::DrawGripper(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped) {
  PaintElement(TThemedStatus::tsGripper, aRect, aClipRect, DestHDC, IsClipped);
}

void TCustomUxTheme::DrawGripperPane(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped) {
  PaintElement(TThemedStatus::tsGripperPane, aRect, aClipRect, DestHDC, IsClipped);
}

// The two unnamed flags carry focus and hover and are ignored, so a bar has only a normal and a
// disabled look. Unlike the horizontal bar, this one leaves out arrows of no size.
void TCustomUxTheme::DrawVertScrollBarBkg(const TRect& aClipRect, const TRect& BtnRect1, const TRect& BtnRect2,
                                          const TRect& ThumbRect, gfx::HDC DestHDC, bool IsClipped, bool, bool,
                                          bool IsDisabled) {
  using S = TThemedScrollBar;
  static constexpr TScrollBarParts kParts{
      S::tsUpperTrackVertNormal, S::tsUpperTrackVertDisabled, S::tsArrowBtnUpNormal, S::tsArrowBtnUpDisabled,
      S::tsArrowBtnDownNormal,   S::tsArrowBtnDownDisabled,   S::tsThumbBtnVertNormal, S::tsThumbBtnVertDisabled,
      true};
  DrawScrollBar(kParts, aClipRect, BtnRect1, BtnRect2, ThumbRect, DestHDC, IsClipped, IsDisabled);
}

void TCustomUxTheme::DrawHorizScrollBarBkg(const TRect& aClipRect, const TRect& BtnRect1, const TRect& BtnRect2,
                                           const TRect& ThumbRect, gfx::HDC DestHDC, bool IsClipped, bool, bool,
                                           bool IsDisabled) {
  using S = TThemedScrollBar;
  static constexpr TScrollBarParts kParts{
      S::tsUpperTrackHorzNormal, S::tsUpperTrackHorzDisabled, S::tsArrowBtnLeftNormal, S::tsArrowBtnLeftDisabled,
      S::tsArrowBtnRightNormal,  S::tsArrowBtnRightDisabled,  S::tsThumbBtnHorzNormal, S::tsThumbBtnHorzDisabled,
      false};
  DrawScrollBar(kParts, aClipRect, BtnRect1, BtnRect2, ThumbRect, DestHDC, IsClipped, IsDisabled);
}

// Here aRect goes to the fill and to the element as it comes, while only the clip rectangle is
// widened. The flat fill is drawn in any case; DrawSizeBox just adds the grip on top.
void TCustomUxTheme::DrawSizeBoxScrollBarBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC,
                                             bool IsClipped, bool DrawSizeBox) {
  if (DestHDC == nullptr) return;
  const TSavedDC Saved(DestHDC);
  const std::optional<TRect> Clip = WidenedClip(aClipRect, IsClipped);
  const TRegionScope Region(DestHDC, Clip);
  FillRectColor(DestHDC, aRect, StyleServices()->GetStyleColor(TStyleColor::scButtonNormal));
  if (DrawSizeBox) DrawElementOver(DestHDC, TThemedScrollBar::tsSizeBoxHalfBottomRightAlign, aRect, Clip);
}

void TCustomUxTheme::DrawProgressBar(const TRect& aRect, win::HWND aHandle, gfx::HDC DestHDC, float aProgress) {
  if (DestHDC == nullptr) return;
  IStyleServices* Services = StyleServices();
  const TSavedDC Saved(DestHDC);
  // Goes before the bar: where the theme is partly transparent, the parent's background has to be
  // there already to show through.
  if (Services->HasTransparentParts(GetElementDetails(TThemedElementKind::teProgress)))
    Services->DrawParentBackground(aHandle, DestHDC, nullptr);
  DrawElementOver(DestHDC, TThemedProgress::tpBar, aRect, std::nullopt);
  const int W = InclusiveRectWidth(aRect);
  if (W <= 0) return;
  // aProgress is a fraction of the width, not a percentage: a width of 100 and 0.25 give 25
  // columns. Zero, a negative value or a fraction that rounds to nothing ends with the empty bar.
  const int Done = Rnd(static_cast<float>(W) * aProgress);
  if (Done <= 0) return;
  // The right end is capped at that of the bar, so a fraction above 1 draws a full bar. From 10 to
  // 109, 25 columns end at 35, while 100 columns would reach 110 and are cut to 109.
  const TRect Chunk{aRect.Left, aRect.Top, std::min(aRect.Left + Done, aRect.Right), aRect.Bottom};
  DrawElementOver(DestHDC, TThemedProgress::tpChunk, Chunk, std::nullopt);
}

// The fallback is the platform's button face colour, read directly and not through the style's
// system colours.
TColor TCustomUxTheme::GetPanelBkgColor() {
  return ElementColorOr(GetElementDetails(TThemedPanel::tpPanelBackground), TElementColor::ecFillColor,
                        gfx::GetSysColor(gfx::COLOR_BTNFACE));
}

TColor TCustomUxTheme::GetToolBtnBkgColor() { return StyleServices()->GetStyleColor(TStyleColor::scButtonNormal); }

TColor TCustomUxTheme::GetButtonBkgColor() { return StyleServices()->GetStyleColor(TStyleColor::scButtonNormal); }

// Answers clNone when the style has no fill colour for edits, so callers must be ready for a value
// that is not a real colour.
TColor TCustomUxTheme::GetEditBkgColor() {
  return ElementColorOr(GetElementDetails(TThemedEdit::teBackgroundNormal), TElementColor::ecFillColor, clNone);
}

TColor TCustomUxTheme::GetEditTextColor() { return StyleServices()->GetStyleFontColor(TStyleFont::sfEditBoxTextNormal); }

TColor TCustomUxTheme::GetInputTextColor() { return GetEditTextColor(); }

TColor TCustomUxTheme::GetMemoTextColor() { return GetEditTextColor(); }

TColor TCustomUxTheme::GetButtonTextColor() {
  return StyleServices()->GetStyleFontColor(TStyleFont::sfButtonTextNormal);
}

TColor TCustomUxTheme::GetComboBoxTextColor() {
  return StyleServices()->GetStyleFontColor(TStyleFont::sfComboBoxItemNormal);
}

TColor TCustomUxTheme::GetListViewBkgColor() { return StyleServices()->GetStyleColor(TStyleColor::scListView); }

TColor TCustomUxTheme::GetLisboxItemBkgColor() { return StyleServices()->GetStyleColor(TStyleColor::scListBox); }

TColor TCustomUxTheme::GetTreeViewBkgColor() { return StyleServices()->GetStyleColor(TStyleColor::scTreeView); }

TColor TCustomUxTheme::GetMenuItemBkgColor() {
  return ElementColorOr(GetElementDetails(TThemedMenu::tmMenuItemNormal), TElementColor::ecFillColor,
                        StyleSystemColor(kMenuColor));
}

TColor TCustomUxTheme::GetPopupBkgColor() {
  return ElementColorOr(GetElementDetails(TThemedMenu::tmPopupBackground), TElementColor::ecFillColor,
                        StyleSystemColor(kMenuColor));
}

// Background element and fallback font are chosen by the same flag, matching the hot and normal
// elements of DrawMenuPopupItemBkg, so the text suits the row it is drawn on.
TColor TCustomUxTheme::GetMenuItemTextColor(bool aSelected) {
  const TThemedMenu Element = aSelected ? TThemedMenu::tmPopupItemHot : TThemedMenu::tmPopupItemNormal;
  const TStyleFont Font = aSelected ? TStyleFont::sfPopupMenuItemTextHot : TStyleFont::sfPopupMenuItemTextNormal;
  return ElementColorOr(GetElementDetails(Element), TElementColor::ecTextColor,
                        StyleServices()->GetStyleFontColor(Font));
}

TColor TCustomUxTheme::GetTreeViewTextColor(bool IsDisabled, bool IsHot, bool IsSelected) {
  using T = TThemedTreeview;
  using F = TStyleFont;
  const T Element = ByState(IsDisabled, T::ttItemDisabled, IsHot, T::ttItemHot, IsSelected, T::ttItemSelected,
                            T::ttItemNormal);
  const F Font = ByState(IsDisabled, F::sfTreeItemTextDisabled, IsHot, F::sfTreeItemTextHot, IsSelected,
                         F::sfTreeItemTextSelected, F::sfTreeItemTextNormal);
  return ElementColorOr(GetElementDetails(Element), TElementColor::ecTextColor,
                        StyleServices()->GetStyleFontColor(Font));
}

// Selected beats hot, as in TabElement. The position of the tab is not asked for, so edge tabs get
// the text colour of the plain tab item; clNone means the style names none.
TColor TCustomUxTheme::GetTabTextColor(bool IsSelected, bool IsHot) {
  using T = TThemedTab;
  const T Element = ByState(IsSelected, T::ttTabItemSelected, IsHot, T::ttTabItemHot, false, T::ttTabItemNormal,
                            T::ttTabItemNormal);
  return ElementColorOr(GetElementDetails(Element), TElementColor::ecTextColor, clNone);
}

// Looks for a colour that stands out from the button face. On a light face that is the button
// text; on a dark face the highlight colour is taken if it is light itself, and the button text
// otherwise.
TColor TCustomUxTheme::GetStyleHighLightColor() {
  if (IsLightColor(StyleSystemColor(clBtnFace))) return StyleSystemColor(clBtnText);
  const TColor Highlight = StyleSystemColor(clHighlight);
  if (IsLightColor(Highlight)) return Highlight;
  return StyleSystemColor(clBtnText);
}

// Answers 0 when the style cannot give a size, so callers should treat 0 as unknown and not as a
// measured height.
int TCustomUxTheme::GetTrackBarThumbHeight(gfx::HDC DestHDC) {
  TSize Size;
  if (!StyleServices()->GetElementSize(DestHDC, GetElementDetails(TThemedTrackBar::ttbThumbNormal),
                                       TElementSize::esActual, Size))
    return 0;
  return Size.cy;
}

namespace {

// The drawn scroll bars below the window layer take their themed look from here.
class TUxThemeScrollBarPainter final : public IScrollBarThemePainter {
 public:
  void DrawVertScrollBar(const TRect& aClipRect, const TRect& BtnRect1, const TRect& BtnRect2,
                         const TRect& ThumbRect, gfx::HDC DestHDC, bool IsClipped, bool IsFocused, bool IsHot,
                         bool IsDisabled) override {
    TCustomUxTheme::DrawVertScrollBarBkg(aClipRect, BtnRect1, BtnRect2, ThumbRect, DestHDC, IsClipped, IsFocused,
                                         IsHot, IsDisabled);
  }
  void DrawHorzScrollBar(const TRect& aClipRect, const TRect& BtnRect1, const TRect& BtnRect2,
                         const TRect& ThumbRect, gfx::HDC DestHDC, bool IsClipped, bool IsFocused, bool IsHot,
                         bool IsDisabled) override {
    TCustomUxTheme::DrawHorizScrollBarBkg(aClipRect, BtnRect1, BtnRect2, ThumbRect, DestHDC, IsClipped, IsFocused,
                                          IsHot, IsDisabled);
  }
  void DrawSizeBox(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                   bool DrawSizeBox) override {
    TCustomUxTheme::DrawSizeBoxScrollBarBkg(aRect, aClipRect, DestHDC, IsClipped, DrawSizeBox);
  }
};

// The page engine's own form controls take their themed faces from here.
class TUxThemeControlPainter final : public IControlThemePainter {
 public:
  void DrawEditBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped, bool IsFocused,
                   bool IsHot, bool IsDisabled, int ScrollBars) override {
    // The class name in front is essential: without it the call would find this override, whose
    // parameters are the same, and recurse without end. The same holds for the other methods of
    // this class.
    TCustomUxTheme::DrawEditBkg(aRect, aClipRect, DestHDC, IsClipped, IsFocused, IsHot, IsDisabled, ScrollBars);
  }
  void DrawButtonBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped, bool IsDisabled,
                     bool IsClicked, bool IsFocused, bool IsHot, TBitmap* aGlyph) override {
    TCustomUxTheme::DrawButtonBkg(aRect, aClipRect, DestHDC, IsClipped, IsDisabled, IsClicked, IsFocused, IsHot,
                                  aGlyph);
  }
  void DrawCheckBoxBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                       bool IsDisabled, bool IsChecked, bool IsHot) override {
    TCustomUxTheme::DrawCheckBoxBkg(aRect, aClipRect, DestHDC, IsClipped, IsDisabled, IsChecked, IsHot);
  }
  void DrawRadioButtonBkg(const TRect& aRect, const TRect& aClipRect, gfx::HDC DestHDC, bool IsClipped,
                          bool IsDisabled, bool IsChecked, bool IsHot) override {
    TCustomUxTheme::DrawRadioButtonBkg(aRect, aClipRect, DestHDC, IsClipped, IsDisabled, IsChecked, IsHot);
  }
};

// Installed while the program starts: every program that draws controls links this
// file, and the painters' stores are constant-initialised, so the order is safe.
[[maybe_unused]] const bool kScrollBarPainterInstalled = [] {
  // Static because only the address is handed over: the object has to outlive this lambda, and a
  // plain local would leave the registered pointer dangling.
  static TUxThemeScrollBarPainter Painter;
  SetScrollBarThemePainter(&Painter);
  static TUxThemeControlPainter ControlPainter;
  SetControlThemePainter(&ControlPainter);
  return true;
}();

}  // namespace
