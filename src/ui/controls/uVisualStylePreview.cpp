/*
 * Paints a mock window in the colours and parts of a named style. Each setter stores its value and
 * invalidates the control; the style is not kept, so PaintWindow and Available both look it up
 * through StyleOf and agree on whether it exists. Painting runs from the background to the frame,
 * caption, menu and state buttons, each row placed under the one before, while the last button is
 * placed from the window's bottom edge and the list gets the space between. Buttons or a list
 * without enough room are left out.
 */
#include "ui/controls/uVisualStylePreview.h"

#include <memory>

#include "platform/vcl/PaintHelpers.h"
#include "platform/vcl/StyleManager.h"
#include "platform/vcl/StyleServices.h"

namespace {

// At 96 dots per inch.
constexpr int kMargin = 16;
constexpr int kCaptionHeight = 26;
constexpr int kMenuHeight = 22;
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 26;
constexpr int kGap = 8;

// An empty name becomes the system style's name; callers have to expect null for a style that
// cannot be made.
std::shared_ptr<IStyleServices> StyleOf(const QString& aName) {
  return CreateNamedStyle(aName.isEmpty() ? QString::fromLatin1(kSystemStyleName) : aName);
}

}  // namespace

TVisualStylePreview::TVisualStylePreview(TComponent* AOwner) : TWinControlEx(AOwner) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetBounds(0, 0, 300, 200);
}

void TVisualStylePreview::SetCaption(const QString& aValue) {
  FCaption = aValue;
  Invalidate();
}

void TVisualStylePreview::SetStyleName(const QString& aValue) {
  FStyleName = aValue;
  Invalidate();
}

void TVisualStylePreview::SetWhiteBackground(bool aValue) {
  FWhiteBackground = aValue;
  Invalidate();
}

void TVisualStylePreview::SetCaptions(const TCaptions& aValue) {
  FCaptions = aValue;
  Invalidate();
}

bool TVisualStylePreview::Available() const { return StyleOf(FStyleName) != nullptr; }

void TVisualStylePreview::PaintWindow(gfx::HDC aDC) {
  // The whole client area is filled first, so the early returns below still leave a complete
  // background.
  vclpaint::Fill(aDC, ClientRect(), FWhiteBackground ? clWhite : Color());
  const std::shared_ptr<IStyleServices> Style = StyleOf(FStyleName);
  TFont Font;
  // Without a style there are no style colours to ask for, so the text is written in the plain
  // window text colour.
  if (!Style) {
    vclpaint::Write(aDC, FCaptions.Unavailable, ClientRect(), gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER,
                    Font, clWindowText);
    return;
  }
  const int Margin = ScaleToScreen(kMargin);
  // At 96 dots per inch the initial size of 300 by 200 gives a window from 16, 16 to 284, 184. The
  // numbers below go on from this.
  const TRect Window{Margin, Margin, Width() - Margin, Height() - Margin};
  // Under 40 pixels either way there is no room for the parts, and only the background remains.
  if (Window.Right - Window.Left < 40 || Window.Bottom - Window.Top < 40) return;
  const TColor Face = Style->GetSystemColor(clBtnFace);
  const TColor Text = Style->GetSystemColor(clBtnText);
  const TColor Highlight = Style->GetSystemColor(clHighlight);
  const TColor HighlightText = Style->GetSystemColor(clHighlightText);
  const TColor Frame = Style->GetSystemColor(clBtnShadow);
  const TColor Base = Style->GetStyleColor(TStyleColor::scWindow);

  // The window: its frame, its caption bar and its menu bar.
  vclpaint::Fill(aDC, Window, Face);
  vclpaint::Frame(aDC, Window, Frame);
  // Lies one pixel inside the frame so as not to paint over it. The height counts from the
  // window's top, so the bar runs from 17 to 42.
  const TRect Caption{Window.Left + 1, Window.Top + 1, Window.Right - 1, Window.Top + ScaleToScreen(kCaptionHeight)};
  vclpaint::Fill(aDC, Caption, Highlight);
  vclpaint::Write(aDC, FCaption, TRect{Caption.Left + 8, Caption.Top, Caption.Right - 8, Caption.Bottom},
                  gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_END_ELLIPSIS | gfx::DT_NOPREFIX, Font, HighlightText);
  const TRect Menu{Caption.Left, Caption.Bottom, Caption.Right, Caption.Bottom + ScaleToScreen(kMenuHeight)};
  int X = Menu.Left + 8;
  for (const QString& Title : FCaptions.Menus) {
    // Every title gets a slot of the same width whatever its length: the first starts at 25, the
    // second at 73.
    const TRect Item{X, Menu.Top, X + ScaleToScreen(48), Menu.Bottom};
    vclpaint::Write(aDC, Title, Item, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX, Font, Text);
    X = Item.Right;
  }

  // Tool buttons in their states.
  struct TButtonShown {
    TThemedButton Part;
    const QString* Label;
  };
  // The labels point into FCaptions, so no text is copied and the table is good only during this
  // call.
  const TButtonShown Buttons[] = {{TThemedButton::tbPushButtonNormal, &FCaptions.Normal},
                                  {TThemedButton::tbPushButtonHot, &FCaptions.Hot},
                                  {TThemedButton::tbPushButtonPressed, &FCaptions.Pressed},
                                  {TThemedButton::tbPushButtonDisabled, &FCaptions.Disabled}};
  const int ButtonWidth = ScaleToScreen(kButtonWidth);
  const int ButtonHeight = ScaleToScreen(kButtonHeight);
  const int Gap = ScaleToScreen(kGap);
  X = Window.Left + Gap;
  const int ButtonTop = Menu.Bottom + Gap;
  for (const TButtonShown& Button : Buttons) {
    const TRect Box{X, ButtonTop, X + ButtonWidth, ButtonTop + ButtonHeight};
    // The first button that would cross the right gap ends the row, and those after it are dropped
    // too. With the limit at 276, buttons at 24 to 108 and 116 to 200 fit, but the third would end
    // at 292.
    if (Box.Right > Window.Right - Gap) break;
    const TThemedElementDetails Details = GetElementDetails(Button.Part);
    Style->DrawElement(aDC, Details, Box, nullptr);
    // Preset to the button text colour, which stands if the style does not set another for this
    // state.
    TColor Color = Text;
    Style->GetElementColor(Details, TElementColor::ecTextColor, Color);
    vclpaint::Write(aDC, *Button.Label, Box, gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER, Font, Color);
    X = Box.Right + Gap;
  }

  // A list with a selected row and a tool button under it.
  const TRect List{Window.Left + Gap, ButtonTop + ButtonHeight + Gap, Window.Right - Gap,
                   Window.Bottom - ButtonHeight - 2 * Gap};
  // The list needs more than one and a half button heights, 39 pixels here. At the initial size it
  // would run from 106 to 142, only 36, and is left out; it appears once the control is 204 high.
  if (List.Bottom - List.Top > 3 * ButtonHeight / 2) {
    vclpaint::Fill(aDC, List, Base);
    vclpaint::Frame(aDC, List, Frame);
    // Both rows are six pixels lower than a button, 20 here, and the second starts where the first
    // ends.
    const TRect Row{List.Left + 2, List.Top + 2, List.Right - 2, List.Top + 2 + ButtonHeight - 6};
    vclpaint::Fill(aDC, Row, Highlight);
    vclpaint::Write(aDC, FCaptions.Selected, TRect{Row.Left + 6, Row.Top, Row.Right, Row.Bottom},
                    gfx::DT_SINGLELINE | gfx::DT_VCENTER, Font, HighlightText);
    const TRect Next{Row.Left, Row.Bottom, Row.Right, Row.Bottom + ButtonHeight - 6};
    vclpaint::Write(aDC, FCaptions.Normal, TRect{Next.Left + 6, Next.Top, Next.Right, Next.Bottom},
                    gfx::DT_SINGLELINE | gfx::DT_VCENTER, Font, Style->GetSystemColor(clWindowText));
  }
  // Measured up from the window's bottom, 150 to 176, so it keeps its place whether or not the
  // list is drawn, one gap below the list's end.
  const TRect Tool{Window.Left + Gap, Window.Bottom - ButtonHeight - Gap, Window.Left + Gap + ButtonWidth + 20,
                   Window.Bottom - Gap};
  Style->DrawElement(aDC, GetElementDetails(TThemedButton::tbPushButtonDefaulted), Tool, nullptr);
  vclpaint::Write(aDC, FCaptions.Button, Tool, gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER, Font, Text);
}
