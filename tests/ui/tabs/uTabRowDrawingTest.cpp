/*
 * Checks what the tab row paints, by reading single pixels of its memory buffer or comparing whole
 * renders with stored pictures. A test sets selection, scrolling or colours, calls TrimAndDraw to
 * bring the buffer up to date, and only then reads it. The column numbers follow from tabs 180
 * pixels wide in a strip 28 rows high: three tabs cover 0 to 179, 180 to 359 and 360 to 539, and
 * row 27 borders the page.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <cstdlib>

#include "TabTestSupport.h"
#include "ui/tabs/uTabRow.h"

namespace {

class TabRowDrawing : public TTabTest {
 protected:
  // A top strip of aTabs tabs across a 600-pixel form (not shown: drawing
  // into the buffer needs no window).
  TTestRow* MakeStrip(int aTabs) {
    // The form owns the strip, so the returned pointer is good until Form is replaced or the test
    // ends. The tab count is set before AfterCreation.
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 600, 300);
    TTestRow* Strip = TComponent::CreateOwned<TTestRow>(*Form);
    Strip->SetParent(Form.get());
    Strip->SetHeight(28);
    Strip->Tabs = aTabs;
    Strip->AfterCreation();
    return Strip;
  }
  static gfx::COLORREF At(TTabRow* aStrip, int X, int Y) { return aStrip->MemDC()->GetPixel(X, Y); }
  static int Red(gfx::COLORREF C) { return gfx::GetRValue(C); }

  std::unique_ptr<TCustomForm> Form;
};

TEST_F(TabRowDrawing, LightenAndBlendColours) {
  EXPECT_EQ(TTabRow::LightenColor(gfx::RGB(200, 100, 0)), gfx::RGB(240, 120, 0));
  EXPECT_EQ(TTabRow::LightenColor(gfx::RGB(212, 213, 5)), gfx::RGB(254, 255, 6));
  const TColor Border = gfx::RGB(128, 128, 128);
  EXPECT_EQ(TTabRow::SelectedTabBlend(clWhite, Border, 1), clWhite);
  EXPECT_EQ(TTabRow::SelectedTabBlend(clWhite, Border, 2), clWhite);
  // The steps move by thirds from the tab's colour toward the border's, dropping fractions. From
  // 100 to 128 is 28, so step 1 gives 109.3, cut to 109, and step 2 gives 118.7, cut to 118. White
  // is left as it is.
  EXPECT_EQ(TTabRow::SelectedTabBlend(gfx::RGB(100, 100, 100), Border, 1), gfx::RGB(109, 109, 109));
  EXPECT_EQ(TTabRow::SelectedTabBlend(gfx::RGB(100, 100, 100), Border, 2), gfx::RGB(118, 118, 118));
}

TEST_F(TabRowDrawing, SeparatorsPageSideAndTheOpenSelectedTab) {
  TTestRow* Strip = MakeStrip(3);
  Strip->SetLastSelectIdx(1);
  Strip->TrimAndDraw();
  const gfx::COLORREF Normal = ColorToRGB(Strip->NormalBkg());
  const gfx::COLORREF Separator = Strip->NormalBorder();
  const gfx::COLORREF PageSide = Strip->SelectedBorder();
  // The tab before the selected one has no separator; the one after it has.
  EXPECT_EQ(At(Strip, 179, 10), Normal);
  // Columns 179, 539 and 567 are the last ones of the first tab, the third tab and the add item,
  // which is where a separator would stand.
  EXPECT_EQ(At(Strip, 539, 10), Separator);
  EXPECT_EQ(At(Strip, 567, 10), Separator);  // the add-tab item always has one
  EXPECT_EQ(At(Strip, 100, 27), PageSide);
  EXPECT_EQ(At(Strip, 400, 27), PageSide);
  // The selected tab: closed sides in the border colour, open toward the page.
  EXPECT_EQ(At(Strip, 270, 0), PageSide);
  EXPECT_EQ(At(Strip, 180, 20), PageSide);
  EXPECT_EQ(At(Strip, 359, 20), PageSide);
  // Row 27 carries the page-side line under the other tabs, but here it is white, so the selected
  // tab runs into its page.
  EXPECT_EQ(At(Strip, 270, 27), gfx::RGB(255, 255, 255));
  EXPECT_EQ(At(Strip, 270, 14), gfx::RGB(255, 255, 255));
  // Its rounded corner leaves the strip's background showing.
  EXPECT_EQ(At(Strip, 180, 0), Normal);
}

TEST_F(TabRowDrawing, ATabScrolledUnderTheMenuIsDrawnOnlyInsideTheClip) {
  TTestRow* Strip = MakeStrip(3);
  Strip->SetHasMenu(true);
  // The tab cut by the clip is the selected one in the first round and an ordinary one in the
  // second.
  for (int Selected : {0, 1}) {
    SCOPED_TRACE(Selected);
    Strip->SetLastSelectIdx(Selected);
    Strip->SetScrollPos(90);
    Strip->TrimAndDraw();
    // Column 20 lies in the menu item, which must stay free of the tab's pixels. Row 27 is left
    // out because the page-side line runs there. The menu takes 32 columns, so the first tab ends
    // at 32 + 180 - 90 - 1 = 121.
    for (int Y = 0; Y < 27; ++Y) ASSERT_EQ(At(Strip, 20, Y), gfx::RGB(255, 255, 255)) << Y;
    // The first tab's visible part, from the clip's edge to its right side at 121.
    if (Selected == 0)
      EXPECT_EQ(At(Strip, 121, 14), Strip->SelectedBorder());
    else
      EXPECT_EQ(At(Strip, 33, 14), ColorToRGB(Strip->NormalBkg()));
  }
}

TEST_F(TabRowDrawing, AHighlightedTabIsLightened) {
  auto Shown = TComponent::Create<TCustomForm>();
  Shown->SetBounds(0, 0, 600, 300);
  // Highlighting goes by page ID, so this needs a real header with pages instead of the bare
  // strip.
  TPair Pair(*Shown, 600);
  Pair.Add();
  const int Second = Pair.Add();
  Pair.Header->SetNormalBkg(gfx::RGB(200, 100, 0));
  Pair.Header->SetTabHighlighted(Second, true);
  Pair.Header->TrimAndDraw();
  // Three pixels in from the second tab's corner, clear of its border. The first tab, read at the
  // same spot, keeps the plain colour.
  EXPECT_EQ(At(Pair.Header, 183, 3), gfx::RGB(240, 120, 0));
  EXPECT_EQ(At(Pair.Header, 3, 3), gfx::RGB(200, 100, 0));
}

TEST_F(TabRowDrawing, UnderThemesAnUnselectedCloseIconSitsLower) {
  auto Shown = TComponent::Create<TCustomForm>();
  Shown->SetBounds(0, 0, 600, 300);
  TPair Pair(*Shown, 600);
  Pair.Add();
  Pair.Add();
  Pair.Header->LoadCloseBitmap(12);
  Pair.Header->SetLastSelectIdx(1);
  // Finds the icon by its pure red, searching down one column, and gives its top row, or -1 if
  // there is none. Columns 169 and 349 are one tab width apart, so they meet the same part of both
  // icons.
  const auto IconTop = [&](int aColumn) {
    for (int Y = 0; Y < 28; ++Y)
      if (At(Pair.Header, aColumn, Y) == gfx::RGB(255, 0, 0)) return Y;
    return -1;
  };
  Pair.Header->TrimAndDraw();
  EXPECT_EQ(IconTop(169), 8);
  EXPECT_EQ(IconTop(349), 8);
  Pair.Header->SetCanUseThemes(true);
  ASSERT_EQ(Pair.Header->BkgTabOffset(), 2);
  Pair.Header->TrimAndDraw();
  // The unselected tab's icon drops by the tab offset, from 8 to 10, while the selected tab's
  // stays at 8.
  EXPECT_EQ(IconTop(169), 10);
  EXPECT_EQ(IconTop(349), 8);
}

TEST_F(TabRowDrawing, NothingIsDrawnWhileTheTabsAreDestroyed) {
  TTestRow* Strip = MakeStrip(3);
  Strip->TrimAndDraw();
  // The buffer is blacked out after a normal draw, so any later drawing would show against it.
  Strip->MemDC()->PatBlt(0, 0, Strip->DCWidth(), Strip->DCHeight(), gfx::BLACKNESS);
  Strip->MouseLeave();  // asks for a redraw
  ASSERT_TRUE(Strip->NeedsRedraw());
  Strip->SetDestroyingTabs(true);
  const QImage Before = Strip->BkgBitmap()->Image().copy();
  Strip->DrawTabs();
  EXPECT_EQ(Strip->BkgBitmap()->Image(), Before);
  // The request for a redraw is kept, not used up, when drawing is refused.
  EXPECT_TRUE(Strip->NeedsRedraw());
}

// The renders of the documentation's scenes against the committed pictures:
// text may be smoothed a little differently, so a few pixels may differ, and
// by a little.
void ExpectLikeGolden(const QImage& aRender, const char* aName) {
  const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/controls/") + QLatin1String(aName);
  QImage Golden(Path);
  // A failed ASSERT leaves this helper only, so the calling test still goes on to its next
  // picture.
  ASSERT_FALSE(Golden.isNull()) << qPrintable(Path);
  // Both images get the same format, so stored and fresh pixels are compared alike. The sizes must
  // match before the loop, which reads both at the same coordinates.
  Golden = Golden.convertToFormat(QImage::Format_RGB32);
  const QImage Render = aRender.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Render.size(), Golden.size()) << aName;
  int Differing = 0;
  for (int Y = 0; Y < Render.height(); ++Y)
    for (int X = 0; X < Render.width(); ++X) {
      const QRgb A = Render.pixel(X, Y);
      const QRgb B = Golden.pixel(X, Y);
      const int Delta = std::max({std::abs(qRed(A) - qRed(B)), std::abs(qGreen(A) - qGreen(B)),
                                  std::abs(qBlue(A) - qBlue(B))});
      // The channel that is furthest off decides, and a difference of up to 48 is let pass. Of the
      // pixels beyond that, one in 200 is allowed: a picture of 600 by 28 has 16800 pixels and may
      // have 84.
      if (Delta > 48) ++Differing;
    }
  EXPECT_LE(Differing, Render.width() * Render.height() / 200) << aName;
}

TEST_F(TabRowDrawing, ScenesMatchTheDocumentation) {
  // The stored pictures have fixed sizes and any other size fails, so the resolution is set before
  // anything is rendered.
  Screen->PixelsPerInch = 96;
  ExpectLikeGolden(tabscenes::RenderTabRows(), "tab-row.png");
  ExpectLikeGolden(tabscenes::RenderGenericTabs(), "generic-tabs.png");
}

}  // namespace
