// The extent a shrink-to-fit or scrolling box measures its content with, and the
// final width and second layout of a shrink-to-fit box, on pages of blocks run
// through the layout harness of quill_layoutdump with the box font.
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/document/uDocument.h"
#include "html/layout/uBlockMetrics.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "uLayoutDump.h"

namespace {

class ShrinkToFit : public testing::Test {
 protected:
  void SetUp() override {
    EnsureBoxFont();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    RegisterCSSReaders();
  }

  TElement& Load(const QString& aBody) {
    FDocument = MakeLayoutDocument(
        QStringLiteral("<!DOCTYPE html><html><head><style>html, div, p { display: block } body { display: block; "
                       "margin: 0 }</style></head><body>") +
            aBody + QStringLiteral("</body></html>"),
        TLayoutDumpOptions());
    return Get("box");
  }

  TElement& Get(const char* aId) const {
    TElement* const element = FindElementById(*FDocument, QString::fromLatin1(aId));
    EXPECT_NE(element, nullptr) << aId;
    return *element;
  }

  // The box's children, laid out the way the positioned layout does before the
  // final width is known.
  static void LayOutChildren(TElement& aBox) {
    aBox.CalculateChildrenEncl();
    aBox.firstChild()->CalculateNodeBox(true);
    TPrevNodeSet cursor;
    dynamic_cast<TNodeExt*>(aBox.firstChild())->HandleNode(cursor);
  }

  std::unique_ptr<TDocument> FDocument;
};

// Absolutely positioned children do not count; a nested coordinate system widens
// the extent but its height stays inside it.
TEST_F(ShrinkToFit, ExtentOfInFlowContent) {
  TElement& box = Load(QStringLiteral(
      "<div id=box><div style='width:100px;height:20px'></div>"
      "<div id=origin style='overflow:hidden;height:30px'><div style='width:300px;height:500px'></div>"
      "</div><div style='position:absolute;width:900px;height:900px'></div></div>"));
  // The nested system's own size comes from its content, as the float layout sizes
  // every origin; then it is narrowed, so that only its content reaches 300 wide.
  TElement& origin = Get("origin");
  origin.CalculateContentExtent();
  origin.width = 50;
  TBlockMetricsParams params;
  dynamic_cast<const TNodeExt*>(box.firstChild())->GetBlockMetrics(params);
  EXPECT_FLOAT_EQ(params.TempRect.Left, 0);
  EXPECT_FLOAT_EQ(params.TempRect.Right, 299);
  EXPECT_FLOAT_EQ(params.TempRect.Top, 0);
  EXPECT_FLOAT_EQ(params.TempRect.Bottom, 49);
  EXPECT_FALSE(params.FloatTop);
  EXPECT_FALSE(params.FloatBottom);
  // The block walk measures the same flow without reaching into the nested system.
  TBlockNodeMetricsParams blockParams;
  dynamic_cast<const TNodeExt*>(box.firstChild())->GetBlockNodeMetrics(blockParams);
  EXPECT_FLOAT_EQ(blockParams.TempRect.Right, 99);
  EXPECT_FLOAT_EQ(blockParams.TempRect.Top, 0);
  EXPECT_FLOAT_EQ(blockParams.TempRect.Bottom, 49);
}

// A negative side margin lets the children stand outside the box's border box, but
// the content's reach never passes the box's own edge on that side: margin-left
// -20 does not widen the extent 20 units to the left.
TEST_F(ShrinkToFit, NegativeMarginDoesNotWidenTheExtent) {
  struct TCase {
    const char* Margin;
    float Left;
    float Right;
  };
  const TCase cases[] = {
      {"margin-left:-20px", 0, 799},
      {"margin-right:-20px", 0, 799},
      {"margin:0 -20px", 0, 799},
      {"margin-left:20px", 0, 799},
  };
  for (const TCase& c : cases) {
    TElement& box = Load(QStringLiteral("<div id=box><div id=pulled style='%1'><div style='height:10px'></div>"
                                        "</div></div>")
                             .arg(QString::fromLatin1(c.Margin)));
    TElement& pulled = Get("pulled");
    // The child's box does reach past the box's edge before it is measured.
    const TNodeExt* const inner = dynamic_cast<const TNodeExt*>(pulled.firstChild());
    ASSERT_NE(inner, nullptr);
    const float marginLeft = pulled.Style->Used.margin_left.Value;
    EXPECT_FLOAT_EQ(inner->left, marginLeft) << c.Margin;
    TBlockMetricsParams params;
    dynamic_cast<const TNodeExt*>(box.firstChild())->GetBlockMetrics(params);
    EXPECT_FLOAT_EQ(params.TempRect.Left, c.Left) << c.Margin;
    EXPECT_FLOAT_EQ(params.TempRect.Right, c.Right) << c.Margin;
    EXPECT_FLOAT_EQ(params.TempRect.Top, 0) << c.Margin;
    EXPECT_FLOAT_EQ(params.TempRect.Bottom, 9) << c.Margin;
  }
}

// A shrink-to-fit box takes its content's width when that fits in the room, else
// the room, but never less than its estimated minimum (edges included); its
// children are laid out again at that width.
TEST_F(ShrinkToFit, FinalWidthFromContentRoomAndEstimate) {
  struct TCase {
    const char* ContentWidth;
    float Estimate;
    float Room;
    // The margin box; the paddings take 10 of it.
    float Width;
  };
  const TCase cases[] = {{"500px", 120, 300, 300}, {"80px", 120, 300, 90}, {"500px", 400, 300, 410}};
  for (const TCase& c : cases) {
    TElement& box = Load(QStringLiteral("<div id=box style='position:absolute;padding:0 5px'><div id=content "
                                        "style='width:%1;height:10px'></div></div>")
                             .arg(QString::fromLatin1(c.ContentWidth)));
    ASSERT_TRUE(box.CoordOrigInfo) << c.ContentWidth;
    LayOutChildren(box);
    box.CoordOrigInfo->EstimatedMinWidth = c.Estimate;
    box.ShrinkToFitPostProcessing(c.Room);
    EXPECT_FLOAT_EQ(box.width, c.Width) << c.ContentWidth << " in " << c.Room;
    EXPECT_FLOAT_EQ(box.height, 10) << c.ContentWidth;
    EXPECT_TRUE(box.HasStatus(TNodeExt::SECOND_PASS));
    EXPECT_FALSE(box.HasStatus(TNodeExt::FIRST_PASS));
    EXPECT_TRUE(box.HasStatus(TNodeExt::CALCULATEDSIZE));
    // The second layout placed the content in the final rectangle.
    EXPECT_FLOAT_EQ(box.ChildrenEncl.width, c.Width - 10) << c.ContentWidth;
    EXPECT_NE(Get("content").lineID, kNoLineID);
  }
}

}  // namespace
