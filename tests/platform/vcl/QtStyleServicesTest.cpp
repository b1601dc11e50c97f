// Every themed element drawn by the Qt style services stays inside its
// rectangle and the clip, and the tab faces draw inside it.
#include "platform/vcl/QtStyleServices.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// Builds one flat list of every element named by the QUILL_THEMED lists. Each list macro applies
// the small macro it is given to its names, and each small macro ends in a comma, so the lists can
// follow one another inside the braces. A new family of elements needs both a small macro and a
// place in the return statement to be covered.
std::vector<TThemedElementDetails> AllElements() {
#define QUILL_BUTTON(name) GetElementDetails(TThemedButton::name),
#define QUILL_COMBOBOX(name) GetElementDetails(TThemedComboBox::name),
#define QUILL_EDIT(name) GetElementDetails(TThemedEdit::name),
#define QUILL_HEADER(name) GetElementDetails(TThemedHeader::name),
#define QUILL_LISTVIEW(name) GetElementDetails(TThemedListview::name),
#define QUILL_MENU(name) GetElementDetails(TThemedMenu::name),
#define QUILL_PANEL(name) GetElementDetails(TThemedPanel::name),
#define QUILL_PROGRESS(name) GetElementDetails(TThemedProgress::name),
#define QUILL_SCROLLBAR(name) GetElementDetails(TThemedScrollBar::name),
#define QUILL_STATUS(name) GetElementDetails(TThemedStatus::name),
#define QUILL_TAB(name) GetElementDetails(TThemedTab::name),
#define QUILL_TRACKBAR(name) GetElementDetails(TThemedTrackBar::name),
#define QUILL_TREEVIEW(name) GetElementDetails(TThemedTreeview::name),
  return {QUILL_THEMED_BUTTON(QUILL_BUTTON) QUILL_THEMED_COMBOBOX(QUILL_COMBOBOX) QUILL_THEMED_EDIT(QUILL_EDIT)
              QUILL_THEMED_HEADER(QUILL_HEADER) QUILL_THEMED_LISTVIEW(QUILL_LISTVIEW) QUILL_THEMED_MENU(QUILL_MENU)
                  QUILL_THEMED_PANEL(QUILL_PANEL) QUILL_THEMED_PROGRESS(QUILL_PROGRESS)
                      QUILL_THEMED_SCROLLBAR(QUILL_SCROLLBAR) QUILL_THEMED_STATUS(QUILL_STATUS)
                          QUILL_THEMED_TAB(QUILL_TAB) QUILL_THEMED_TRACKBAR(QUILL_TRACKBAR)
                              QUILL_THEMED_TREEVIEW(QUILL_TREEVIEW)};
}

// The alpha byte must be FF, because pixel() returns opaque values for the RGB32 images used here
// and the comparison is exact.
constexpr QRgb kBack = 0xFFFF00FF;  // a colour no style uses

// The rectangle around every pixel that is no longer the background; empty
// when none changed.
QRect Changed(const QImage& aImage) {
  // Starts as a null rectangle, which a union ignores, so the first changed pixel sets the box and
  // later ones widen it.
  QRect Box;
  for (int Y = 0; Y < aImage.height(); ++Y)
    for (int X = 0; X < aImage.width(); ++X)
      if (aImage.pixel(X, Y) != kBack) Box |= QRect(X, Y, 1, 1);
  return Box;
}

}  // namespace

TEST(QtStyleServices, EveryElementStaysInsideItsRectangleAndTheClip) {
  EnsureApplication();
  TQtStyleServices Style;
  // Given as left, top, right and bottom, while Allowed below is x, y, width and height: the same
  // area reads 20, 10, 80, 30 there.
  const TRect Area{20, 10, 100, 40};
  struct TClip {
    const char* Name;
    std::optional<TRect> ClipRect;  // the call's clip rectangle
    std::optional<TRect> Region;    // the context's clip region
    // Where painting may land: the element's rectangle cut by whichever clips are set.
    QRect Allowed;
  };
  // In the last case the rectangle ends at x 50 and the region at y 30, so of the area from (20,
  // 10) to (100, 40) a part 30 wide and 20 high remains.
  const TClip Clips[] = {
      {"unclipped", std::nullopt, std::nullopt, QRect(20, 10, 80, 30)},
      {"clip rectangle: right half", TRect{60, 0, 200, 100}, std::nullopt, QRect(60, 10, 40, 30)},
      {"clip region: bottom half", std::nullopt, TRect{0, 25, 200, 100}, QRect(20, 25, 80, 15)},
      {"both", TRect{0, 0, 50, 100}, TRect{0, 0, 200, 30}, QRect(20, 10, 30, 20)},
  };
  for (const TThemedElementDetails& Element : AllElements()) {
    const QString Name = ElementName(Element);
    for (const TClip& C : Clips) {
      SCOPED_TRACE(Name.toStdString() + ", " + C.Name);
      // Larger than the area on all sides, so that paint outside the rectangle still lands on the
      // image and is found.
      QImage Image(120, 50, QImage::Format_RGB32);
      Image.fill(kBack);
      gfx::TDeviceContext DC(Image);
      // The two clips take different ways, one selected into the context and one passed with the
      // call, and both have to be obeyed.
      if (C.Region) DC.SelectClipRgn(gfx::CreateRectRgnIndirect(*C.Region));
      Style.DrawElement(&DC, Element, Area, C.ClipRect ? &*C.ClipRect : nullptr);
      const QRect Ink = Changed(Image);
      // Painting nothing passes here, as an element may have no visible part inside a clip.
      EXPECT_TRUE(Ink.isEmpty() || C.Allowed.contains(Ink)) << "painted " << Ink.x() << "," << Ink.y() << " "
                                                            << Ink.width() << "x" << Ink.height();
      // Without this check a tab or push button that drew nothing would pass unnoticed.
      if (Element.Element == TThemedElementKind::teTab || Name.startsWith(QLatin1String("tbPushButton"))) {
        EXPECT_FALSE(Ink.isEmpty()) << "the face shows inside";
      }
      // A top tab starts at the upper edge, so its ink must begin in rows 10 to 12. Cases with a
      // clip region are left out, and the pane is not a tab.
      if (Element.Element == TThemedElementKind::teTab && !Element.Is(TThemedTab::ttPane) && !C.Region) {
        EXPECT_LE(Ink.top(), C.Allowed.top() + 2) << "tabs of every kind are top tabs";
      }
    }
  }
}

TEST(QtStyleServices, EdgeTabsAreTopTabsAtTheEndsOfTheirRow) {
  EnsureApplication();
  TQtStyleServices Style;
  const TRect Area{0, 0, 60, 24};
  // The image is exactly as large as the tab, so pixel positions can be compared between kinds
  // without an offset.
  const auto Render = [&](TThemedTab aTab) {
    QImage Image(60, 24, QImage::Format_RGB32);
    Image.fill(kBack);
    gfx::TDeviceContext DC(Image);
    Style.DrawElement(&DC, GetElementDetails(aTab), Area, nullptr);
    return Image;
  };
  const QImage Middle = Render(TThemedTab::ttTabItemNormal);
  const QImage Left = Render(TThemedTab::ttTabItemLeftEdgeNormal);
  const QImage Right = Render(TThemedTab::ttTabItemRightEdgeNormal);
  const QImage Both = Render(TThemedTab::ttTabItemBothEdgeNormal);
  // The same face from top to bottom; the ends of the row differ at most at
  // their sides.
  for (const QImage* Edge : {&Left, &Right, &Both}) {
    // Column 30 is the middle of 60, far from the sides where the edge kinds may differ.
    for (int Y = 0; Y < 24; ++Y) EXPECT_EQ(Edge->pixel(30, Y), Middle.pixel(30, Y)) << "row " << Y;
  }
}
