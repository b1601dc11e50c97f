// The scroll bars of boxes: which bars a box gets for its content, how wheel, keys
// and pointer drive them, where they stand on the screen, and the content extent
// that decides them, with the one relayout a bar may cause. Each page runs the
// layout harness of quill_layoutdump with the box font; the bar sizes are 16 x 16
// and the final coordinates of the boxes are set by hand.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "html/layout/uScrollBarInfo.h"
#include "platform/gfx/DeviceContext.h"
#include "uLayoutDump.h"

namespace {

constexpr float kBar = 16.0f;

class ScrollBars : public testing::Test {
 protected:
  void SetUp() override {
    EnsureBoxFont();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    RegisterCSSReaders();
  }

  // A strict page of blocks; the document's bars are 16 x 16 in both units.
  TElement& Load(const QString& aBody, float aZoom = 1.0f) {
    TLayoutDumpOptions options;
    options.Zoom = aZoom;
    FDocument = MakeLayoutDocument(
        QStringLiteral("<!DOCTYPE html><html><head><style>html, div, p { display: block } body { display: block; "
                       "margin: 0 }</style></head><body>") +
            aBody + QStringLiteral("</body></html>"),
        options);
    FDocument->ScrollBarControlData_refr.Size = QSizeF(kBar, kBar);
    FDocument->ScrollBarControlData_modf.Size = QSizeF(kBar * aZoom, kBar * aZoom);
    return Get("box");
  }

  TElement& Get(const char* aId) const {
    TElement* const element = FindElementById(*FDocument, QString::fromLatin1(aId));
    EXPECT_NE(element, nullptr) << aId;
    return *element;
  }

  // Bars on a box for content of that size in 400 x 250.
  static TScrollBarInfo& Bars(TElement& aBox, float aContentWidth, float aContentHeight) {
    EXPECT_TRUE(aBox.CreateScrollBarInfo());
    aBox.FScrollBarInfo->UpdateScrollBars(aContentWidth, aContentHeight, 400, 250);
    return *aBox.FScrollBarInfo;
  }

  // The box on the screen: margin-box corner at (aLeft, aTop), content aWidth x
  // aHeight pixels, no margins, borders or paddings.
  static void Place(TElement& aBox, int aLeft, int aTop, int aWidth, int aHeight) {
    aBox.FinalCoords.left = aLeft;
    aBox.FinalCoords.top = aTop;
    TActualStyleInfoRecord& a = aBox.Style->Actual;
    a = TActualStyleInfoRecord();
    a.width = aWidth;
    a.height = aHeight;
  }

  std::unique_ptr<TDocument> FDocument;
};

// The bar decisions of an overflow-auto box in 400 x 250: a bar that takes room
// from the other direction can make the other bar necessary.
TEST_F(ScrollBars, AutoBarsForContentSize) {
  struct TCase {
    float ContentWidth;
    float ContentHeight;
    bool Vert;
    bool Horz;
    float VertPage;
    float HorzPage;
  };
  const TCase cases[] = {
      {500, 300, true, true, 234, 384}, {390, 240, false, false, 0, 0}, {390, 260, true, true, 234, 384},
      {410, 230, false, true, 0, 400}, {410, 240, true, true, 234, 384},
  };
  TElement& box = Load(QStringLiteral("<div id=box style='overflow:auto;padding:3px 5px'>x</div>"));
  for (const TCase& c : cases) {
    const TScrollBarInfo& info = Bars(box, c.ContentWidth, c.ContentHeight);
    const QString name = QStringLiteral("%1 x %2").arg(c.ContentWidth).arg(c.ContentHeight);
    EXPECT_EQ(info.HasScrollBarVert(), c.Vert) << name.toStdString();
    EXPECT_EQ(info.HasScrollBarHorz(), c.Horz) << name.toStdString();
    EXPECT_EQ(info.ScrollBarVert() != nullptr, c.Vert) << name.toStdString();
    EXPECT_EQ(info.ScrollBarHorz() != nullptr, c.Horz) << name.toStdString();
    EXPECT_FLOAT_EQ(info.ScrollBarVertLargeChg(), c.VertPage) << name.toStdString();
    EXPECT_FLOAT_EQ(info.ScrollBarHorzLargeChg(), c.HorzPage) << name.toStdString();
    if (c.Vert) {
      // The bar covers the padding box and scrolls what the content exceeds by.
      EXPECT_FLOAT_EQ(info.ScrollBarVert()->Height(), c.VertPage + 6) << name.toStdString();
      EXPECT_FLOAT_EQ(info.ScrollBarVertMaxPos(), c.ContentHeight - c.VertPage) << name.toStdString();
      EXPECT_FLOAT_EQ(info.ScrollBarVert()->Width(), kBar) << name.toStdString();
    }
    if (c.Horz) {
      EXPECT_FLOAT_EQ(info.ScrollBarHorz()->Width(), c.HorzPage + 10) << name.toStdString();
      EXPECT_FLOAT_EQ(info.ScrollBarHorzMaxPos(), c.ContentWidth - c.HorzPage) << name.toStdString();
    }
  }
}

// Forwards to a bar that is not present do nothing and answer 0: a bar object
// whose status bit is clear does not count.
TEST_F(ScrollBars, AbsentBarsAnswerNothing) {
  TElement& box = Load(QStringLiteral("<div id=box style='overflow:auto'>x</div>"));
  TScrollBarInfo& info = Bars(box, 500, 300);
  info.FStatus &= ~TScrollBarInfo::kVertInUse;
  ASSERT_NE(info.ScrollBarVert(), nullptr);
  EXPECT_FALSE(info.HasScrollBarVert());
  EXPECT_FALSE(info.HasScrollBarBoth());
  EXPECT_FALSE(box.GetCanScrollVert());
  info.IncPosLargeVert(3);
  EXPECT_FLOAT_EQ(info.ScrollBarVert()->Position(), 0);
  EXPECT_FLOAT_EQ(info.ScrollBarVertMaxPos(), 0);
  EXPECT_FLOAT_EQ(box.GetScrollVertPos(), 0);
  info.IncPosLargeHorz(1);
  EXPECT_FLOAT_EQ(box.ScrollBarPos().x(), 116);
  EXPECT_FLOAT_EQ(box.ScrollBarPos().y(), 0);
}

// One notch away from the user moves back by a page with the one-screen setting,
// else by the lines per notch.
TEST_F(ScrollBars, WheelNotchAsPageOrLines) {
  TElement& box = Load(QStringLiteral("<div id=box style='overflow:auto'>x</div>"));
  TScrollBarInfo& info = Bars(box, 500, 3000);
  const float line = box.GetTextLineHeight();
  ASSERT_GT(line, 1.0f);
  struct TCase {
    quint32 Lines;
    float Moved;
  };
  const TCase cases[] = {{0xFFFFFFFFu, 234}, {3, 3 * line}};
  for (const TCase& c : cases) {
    FDocument->FVertWheelLines = c.Lines;
    info.SetScrollBarVertPos(1000);
    box.ScrollVert(1);
    EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 1000 - c.Moved) << c.Lines;
    box.ScrollVert(-1);
    EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 1000) << c.Lines;
  }
  FDocument->FHorzWheelChars = 2;
  info.SetScrollBarHorzPos(50);
  box.ScrollHoriz(1);
  EXPECT_FLOAT_EQ(info.ScrollBarHorzPos(), 50 - 2 * box.GetTextAvgCharWidth());
}

TEST_F(ScrollBars, KeysScrollTheBarsTheyBelongTo) {
  TElement& box = Load(QStringLiteral("<div id=box style='overflow:auto'>x</div>"));
  TScrollBarInfo& info = Bars(box, 500, 3000);
  const float line = box.GetTextLineHeight();
  box.OnKeyDown(35, 1, {});
  EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 3000 - 234);
  box.OnKeyDown(36, 1, {});
  EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 0);
  box.OnKeyDown(34, 2, {});
  EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 2 * 234);
  box.OnKeyDown(33, 1, {});
  EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 234);
  box.OnKeyDown(40, 1, {});
  EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 234 + line);
  box.OnKeyDown(38, 1, {});
  EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 234);
  box.OnKeyDown(39, 3, {});
  EXPECT_FLOAT_EQ(info.ScrollBarHorzPos(), std::min(3 * box.GetTextAvgCharWidth(), 116.0f));
  // Space pages down; C without Ctrl and other keys scroll nothing.
  box.OnKeyDown(32, 1, {});
  EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 2 * 234);
  box.OnKeyDown(67, 1, {});
  box.OnKeyDown(65, 1, {});
  EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 2 * 234);
  // Without the vertical bar the vertical keys do nothing.
  Bars(box, 500, 100);
  ASSERT_FALSE(info.HasScrollBarVert());
  box.OnKeyDown(35, 1, {});
  EXPECT_FLOAT_EQ(box.GetScrollVertPos(), 0);
}

// The bars stand inside the padding box: the vertical one on the right, the
// horizontal one at the bottom, the size grip in the corner; hit tests take the
// edges as inside.
TEST_F(ScrollBars, FinalRectanglesAndHitTests) {
  TElement& box = Load(QStringLiteral("<div id=box style='overflow:auto'>x</div>"));
  Bars(box, 500, 300);
  Place(box, 10, 20, 100, 50);
  box.Style->Actual.padding_left = 2;
  box.Style->Actual.border_left_width = 1;
  // Padding box: 11 .. 112 across, 20 .. 69 down.
  const TRect padding = box.GetFinalPaddingRect();
  EXPECT_EQ(padding, (TRect{11, 20, 112, 69}));
  EXPECT_EQ(box.GetFinalScrollBarVertRect(), (TRect{97, 20, 112, 53}));
  EXPECT_EQ(box.GetFinalScrollBarHorzRect(), (TRect{11, 54, 96, 69}));
  EXPECT_EQ(box.GetFinalScrollBarSizeGripRect(), (TRect{97, 54, 113, 70}));
  EXPECT_EQ(box.GetFinalContentsRect(), (TRect{13, 20, 96, 53}));
  EXPECT_TRUE(box.InsideScrollBarVertRect({97, 20}));
  EXPECT_TRUE(box.InsideScrollBarVertRect({112, 53}));
  EXPECT_FALSE(box.InsideScrollBarVertRect({96, 30}));
  EXPECT_FALSE(box.InsideScrollBarVertRect({100, 54}));
  EXPECT_TRUE(box.InsideScrollBarHorizRect({11, 69}));
  EXPECT_TRUE(box.InsideScrollBarSizeGripRect({105, 60}));

  // A padding box narrower than a bar: the bar starts at its left edge.
  Bars(box, 100, 300);
  ASSERT_TRUE(box.GetCanScrollVert());
  ASSERT_FALSE(box.GetCanScrollHorz());
  Place(box, 10, 20, 10, 50);
  EXPECT_EQ(box.GetFinalScrollBarVertRect(), (TRect{10, 20, 19, 69}));
  EXPECT_EQ(box.GetFinalScrollBarHorzRect(), TRect{});
  EXPECT_EQ(box.GetFinalScrollBarSizeGripRect(), TRect{});
  EXPECT_EQ(box.GetFinalContentsRect(), (TRect{10, 20, 10, 69}));
}

// Arrows and track step; a held button on the thumb does nothing; the thumb follows
// a drag from where it was taken; at zoom 2 the pixels are halved first.
TEST_F(ScrollBars, PointerDrivesTheVerticalBar) {
  TElement& box = Load(QStringLiteral("<div id=box style='overflow:auto'>x</div>"), 2.0f);
  TScrollBarInfo& info = Bars(box, 300, 1000);
  ASSERT_FALSE(info.HasScrollBarHorz());
  // 2 x (400 x 250) pixels: the bar is 768 .. 799 across, 0 .. 499 down.
  Place(box, 0, 0, 800, 500);
  ASSERT_EQ(box.GetFinalScrollBarVertRect(), (TRect{768, 0, 799, 499}));
  const float line = info.ScrollBarVertSmallChg();
  // The second arrow steps forward, the first back.
  EXPECT_TRUE(box.OnHeldBtn({780, 495}));
  EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), line);
  box.OnLeftMouseButtonUp({}, {780, 2});
  EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 0);
  // The track after the thumb pages forward.
  EXPECT_TRUE(box.OnHeldBtn({780, 400}));
  EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 250);
  // On the thumb: no step, and the answer is false.
  const THTMLScrollBar& bar = *info.ScrollBarVert();
  // The thumb's middle in pixels: twice the mean of its ends.
  const int thumbMiddle = static_cast<int>(bar.ThumbTop() + bar.ThumbBottom());
  EXPECT_TRUE(box.InsideScrollBarVertThumbRect({780, thumbMiddle}));
  EXPECT_FALSE(box.OnHeldBtn({780, thumbMiddle}));
  EXPECT_FLOAT_EQ(info.ScrollBarVertPos(), 250);
  // A drag taken in the thumb's middle and moved 20 pixels (10 units) down.
  box.SetScrollVertThumbOffset(thumbMiddle);
  const float before = bar.ThumbTop();
  box.SetScrollVertPosition(thumbMiddle + 20);
  EXPECT_NEAR(bar.ThumbTop(), before + 10, 0.01);
  // Outside the bar nothing happens.
  EXPECT_FALSE(box.OnHeldBtn({100, 100}));
}

// Before a new layout only the bars that overflow scroll forces stay.
TEST_F(ScrollBars, ResetCalculatedKeepsForcedBars) {
  TElement& box = Load(QStringLiteral("<div id=box style='overflow-y:scroll;overflow-x:auto'>x</div>"));
  TScrollBarInfo& info = Bars(box, 500, 300);
  info.FStatus |= TScrollBarInfo::kRelaidOut;
  ASSERT_TRUE(info.HasScrollBarBoth());
  box.ResetScrollBars();
  EXPECT_TRUE(info.HasScrollBarVert());
  EXPECT_FALSE(info.HasScrollBarHorz());
  EXPECT_EQ(info.ScrollBarHorz(), nullptr);
  EXPECT_EQ(info.FStatus & TScrollBarInfo::kRelaidOut, 0u);
}

// Overflow scroll makes disabled bars with nothing to scroll before the content is
// known; a box that is no coordinate system of its own gets none.
TEST_F(ScrollBars, FixedBarsForOverflowScroll) {
  TElement& box = Load(QStringLiteral("<div id=box style='overflow:scroll;width:120px;height:80px'>x</div>"
                                      "<div id=plain style='height:10px'>y</div>"));
  box.CreateFixedScrollBars();
  ASSERT_TRUE(box.GetCanScrollBoth());
  EXPECT_FALSE(box.FScrollBarInfo->ScrollBarVert()->Enabled());
  EXPECT_FALSE(box.FScrollBarInfo->ScrollBarHorz()->Enabled());
  EXPECT_FLOAT_EQ(box.FScrollBarInfo->ScrollBarVertMaxPos(), 0);
  EXPECT_FLOAT_EQ(box.FScrollBarInfo->ScrollBarVert()->Height(), 80);
  EXPECT_FLOAT_EQ(box.FScrollBarInfo->ScrollBarHorz()->Width(), 120);
  TElement& plain = Get("plain");
  plain.Style->Used.overflow_x = kOverflowScroll;
  plain.CreateFixedScrollBars();
  EXPECT_FALSE(plain.GetHasScrollBarInfo());
}

TEST_F(ScrollBars, InspectorTextAndThemes) {
  TElement& box = Load(QStringLiteral("<div id=box style='overflow:auto'>x</div>"));
  TScrollBarInfo& info = Bars(box, 500, 300);
  info.SetScrollBarVertPos(12.5f);
  QStringList names;
  QStringList values;
  info.GetAllPropertiesAsText(names, values);
  ASSERT_EQ(names.size(), 30);
  ASSERT_EQ(values.size(), 30);
  EXPECT_EQ(names[0], QStringLiteral("VerticalScrollBar.FPosition"));
  EXPECT_EQ(values[0], QStringLiteral("12.5"));
  EXPECT_EQ(names[13], QStringLiteral("VerticalScrollBar.FButtonSize.cy"));
  EXPECT_EQ(names[14], QStringLiteral("VerticalScrollBar.FEnabled"));
  EXPECT_EQ(values[14], QStringLiteral("True"));
  EXPECT_EQ(names[15], QStringLiteral("HorizontalScrollBar.FPosition"));
  EXPECT_EQ(names[16], QStringLiteral("HorizontalScrollBar.FMaxPos"));
  EXPECT_EQ(values[16], QStringLiteral("116"));
  EXPECT_FALSE(info.ScrollBarVert()->UseThemes());
  FDocument->FUseThemes = true;
  EXPECT_TRUE(info.ScrollBarVert()->UseThemes());
  EXPECT_TRUE(info.ScrollBarHorz()->UseThemes());
}

// Only one element is hot at a time.
TEST_F(ScrollBars, HotStateMovesBetweenElements) {
  TElement& box = Load(QStringLiteral("<div id=box>x</div><div id=other>y</div>"));
  TElement& other = Get("other");
  box.SetHot(true);
  EXPECT_TRUE(box.GetHot());
  other.SetHot(true);
  EXPECT_TRUE(other.GetHot());
  EXPECT_FALSE(box.GetHot());
  other.SetHot(false);
  EXPECT_FALSE(other.GetHot());
}

// Each present bar paints inside its own rectangle, and the corner between them.
TEST_F(ScrollBars, BarsPaintInsideTheirRectangles) {
  TElement& box = Load(QStringLiteral("<div id=box style='overflow:auto'>x</div>"));
  Bars(box, 500, 300);
  Place(box, 10, 10, 100, 60);
  QImage image(140, 100, QImage::Format_RGB32);
  image.fill(0xFF00FF00);
  gfx::TDeviceContext dc(image);
  box.FScrollBarInfo->DrawScrollBars(&dc, TRect{0, 0, 139, 99}, false, true);
  const QRgb untouched = 0xFF00FF00;
  EXPECT_EQ(image.pixel(50, 30), untouched);
  EXPECT_EQ(image.pixel(9, 9), untouched);
  EXPECT_EQ(image.pixel(110, 71), untouched);
  EXPECT_NE(image.pixel(102, 30), untouched);
  EXPECT_NE(image.pixel(50, 63), untouched);
  EXPECT_NE(image.pixel(102, 63), untouched);
}

// Reaches the alternative-text sizing that picture elements use.
struct TAltTextAccess : TElement {
  static void Size(TElement& aElement, const QString& aText) {
    (aElement.*(&TAltTextAccess::CalculateImageSize))(aText);
  }
};

// A picture showing its text instead is as wide as the text in its font plus 2 and
// one line plus 2 high, at any zoom; set sizes stay and the limits apply.
TEST_F(ScrollBars, AlternativeTextSize) {
  struct TCase {
    const char* Style;
    const char* Text;
    float Zoom;
    float Width;
  };
  const TCase cases[] = {{"", "abc", 1, 50}, {"", "abc", 2, 50}, {"", "", 1, 2},
                         {"width:30px", "abc", 1, 30}, {"min-width:100px", "abc", 1, 100}};
  for (const TCase& c : cases) {
    TElement& box = Load(
        QStringLiteral("<div id=box style='font-size:16px;%1'>x</div>").arg(QString::fromLatin1(c.Style)), c.Zoom);
    TAltTextAccess::Size(box, QString::fromLatin1(c.Text));
    EXPECT_FLOAT_EQ(box.Style->Used.width.Value, c.Width) << c.Style << " " << c.Text << " " << c.Zoom;
    EXPECT_FLOAT_EQ(box.Style->Used.height.Value, box.GetTextLineHeight() + 2) << c.Style;
  }
}

// A child whose measuring fails, and which counts the relayouts of its parent (a
// relayout starts by resetting the children).
class TProbeElement : public TElement {
 public:
  explicit TProbeElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}
  float GetNodeTop(bool ParentTopCollapses) const override {
    if (Throws) throw std::runtime_error("probe");
    return TElement::GetNodeTop(ParentTopCollapses);
  }
  bool Throws = false;
  int Relayouts = 0;

 protected:
  void SetDefaultValuesFormResizeSubtree(bool ResetValues) override {
    ++Relayouts;
    TElement::SetDefaultValuesFormResizeSubtree(ResetValues);
  }
};

class ContentExtent : public ScrollBars {
 protected:
  // A probe as the box's first child.
  TProbeElement& Probe(TElement& aBox) {
    auto probe = std::make_unique<TProbeElement>(FDocument.get());
    probe->Style->FSp_Ignore = true;
    return *static_cast<TProbeElement*>(aBox.insertBefore(std::move(probe), aBox.firstChild()));
  }
};

// Content that fits leaves the holder without bars; its relayout bit keeps the
// children from being laid out again.
TEST_F(ContentExtent, AutoContentThatFits) {
  TElement& box =
      Load(QStringLiteral("<div id=box style='overflow:auto;width:200px;height:100px'><div style='height:50px'></div>"
                          "</div>"));
  TProbeElement& probe = Probe(box);
  box.CalculateContentExtent();
  ASSERT_TRUE(box.GetHasScrollBarInfo());
  EXPECT_FALSE(box.GetCanScroll());
  EXPECT_NE(box.FScrollBarInfo->FStatus & TScrollBarInfo::kRelaidOut, 0u);
  EXPECT_EQ(probe.Relayouts, 0);
  EXPECT_FLOAT_EQ(box.width, 200);
  EXPECT_FLOAT_EQ(box.height, 100);
  EXPECT_TRUE(box.HasStatus(TNodeExt::CALCULATEDSIZE));
}

// Content 10 units narrower than the box but taller: the vertical bar leaves less
// room than the content needs, so the children are laid out again, once; a second
// measurement in the same layout does not lay them out again.
TEST_F(ContentExtent, BarWiderThanSpareRoomRelaysOutOnce) {
  TElement& box = Load(
      QStringLiteral("<div id=box style='overflow:auto;width:200px;height:100px'><div id=inner "
                     "style='width:190px;height:300px'></div></div>"));
  TProbeElement& probe = Probe(box);
  // The page's layout measured the box already; measure it as a new layout would.
  box.ResetScrollBars();
  box.CalculateContentExtent();
  EXPECT_EQ(probe.Relayouts, 1);
  EXPECT_TRUE(box.GetCanScrollVert());
  EXPECT_FLOAT_EQ(box.width, 200);
  // The children were laid out in the narrower rectangle.
  EXPECT_FLOAT_EQ(box.ChildrenEncl.width, 200 - kBar);
  box.CalculateContentExtent();
  EXPECT_EQ(probe.Relayouts, 1);
  // A new layout resets the holder: one more relayout is allowed.
  box.ResetScrollBars();
  box.CalculateContentExtent();
  EXPECT_EQ(probe.Relayouts, 2);
}

// overflow-x visible with overflow-y auto lays the children out again only when
// they are at least as wide as the room.
TEST_F(ContentExtent, VisibleAutoRelaysOutOnlyForFullWidthContent) {
  struct TCase {
    const char* InnerWidth;
    int Relayouts;
  };
  const TCase cases[] = {{"190px", 0}, {"195px", 0}, {"200px", 1}, {"auto", 1}};
  for (const TCase& c : cases) {
    TElement& box = Load(QStringLiteral("<div id=box style='overflow-y:auto;width:200px;height:100px'><div "
                                        "style='width:%1;height:300px'></div></div>")
                             .arg(QString::fromLatin1(c.InnerWidth)));
    TProbeElement& probe = Probe(box);
    box.ResetScrollBars();
    box.CalculateContentExtent();
    EXPECT_EQ(probe.Relayouts, c.Relayouts) << c.InnerWidth;
    EXPECT_TRUE(box.GetCanScrollVert()) << c.InnerWidth;
    EXPECT_FALSE(box.GetCanScrollHorz()) << c.InnerWidth;
  }
}

// overflow scroll shows both bars even when the content fits, disabled.
TEST_F(ContentExtent, ScrollShowsDisabledBars) {
  TElement& box = Load(QStringLiteral(
      "<div id=box style='overflow:scroll;width:200px;height:100px'><div style='width:50px;height:20px'></div>"
      "</div>"));
  box.CalculateContentExtent();
  ASSERT_TRUE(box.GetCanScrollBoth());
  EXPECT_FALSE(box.FScrollBarInfo->ScrollBarVert()->Enabled());
  EXPECT_FALSE(box.FScrollBarInfo->ScrollBarHorz()->Enabled());
  EXPECT_FLOAT_EQ(box.FScrollBarInfo->ScrollBarVertLargeChg(), 100 - kBar);
  EXPECT_FLOAT_EQ(box.FScrollBarInfo->ScrollBarHorzLargeChg(), 200 - kBar);
}

// A box whose overflow went back to visible drops the holder of an earlier layout.
TEST_F(ContentExtent, StaleHolderDropped) {
  TElement& box = Load(QStringLiteral("<div id=box style='width:200px;height:100px'>x</div>"));
  ASSERT_TRUE(box.CreateScrollBarInfo());
  box.FScrollBarInfo->UpdateScrollBars(500, 500, 200, 100);
  EXPECT_FALSE(box.UpdateScrollBarsForSize(200, 100, 500, 500));
  EXPECT_FALSE(box.GetHasScrollBarInfo());
}

// Limits on the measured size: the minimum wins over the maximum.
TEST_F(ContentExtent, SizeFromContentAndLimits) {
  struct TCase {
    const char* Style;
    float Width;
    float Height;
  };
  const TCase cases[] = {
      {"width:auto;height:auto", 800, 30},
      {"width:50px;height:auto;padding:2px;margin:3px", 60, 40},
      {"min-width:300px;max-width:200px;height:10px", 300, 10},
      {"max-width:100px;min-height:50px", 100, 50},
  };
  for (const TCase& c : cases) {
    TElement& box = Load(QStringLiteral("<div id=box style='%1'><div style='height:30px'></div></div>")
                             .arg(QString::fromLatin1(c.Style)));
    box.CalculateContentExtent();
    EXPECT_FLOAT_EQ(box.width, c.Width) << c.Style;
    EXPECT_FLOAT_EQ(box.height, c.Height) << c.Style;
  }
}

// A failure while measuring keeps the size of the previous layout.
TEST_F(ContentExtent, FailingChildKeepsPreviousSize) {
  TElement& box = Load(QStringLiteral("<div id=box style='overflow:auto'><div style='height:30px'></div></div>"));
  TProbeElement& probe = Probe(box);
  probe.Style->FSp_Ignore = false;
  probe.lineID = 1;
  probe.Throws = true;
  box.width = 123;
  box.height = 45;
  box.CalculateContentExtent();
  EXPECT_FLOAT_EQ(box.width, 123);
  EXPECT_FLOAT_EQ(box.height, 45);
}

}  // namespace
