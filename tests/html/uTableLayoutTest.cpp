// Tables on pages prepared by the layout harness (box font, every glyph one em
// square): the estimates and used widths the minimum-width pass leaves on cells
// and tables.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <memory>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/css/uCSSValueTypes.h"
#include "html/document/uDocument.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uTableInfo.h"
#include "uLayoutDump.h"

namespace {

class TableLayout : public testing::Test {
 protected:
  void SetUp() override {
    EnsureBoxFont();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    RegisterCSSReaders();
  }
  void Prepare(const QString& aBody) {
    FDocument = MakePreparedDocument(QStringLiteral("<!DOCTYPE html><html><body style='margin:0'>") + aBody +
                                         QStringLiteral("</body></html>"),
                                     TLayoutDumpOptions());
  }
  TElement& Id(const char* aId) {
    TElement* const element = FindElementById(*FDocument, QString::fromLatin1(aId));
    EXPECT_NE(element, nullptr) << aId;
    return *element;
  }
  float Estimate(const char* aId) {
    TElement& element = Id(aId);
    return element.CoordOrigInfo ? element.CoordOrigInfo->EstimatedMinWidth : -1.0f;
  }

  std::unique_ptr<TDocument> FDocument;
};

// A column element's width reaches the cells under it less their own edges; a
// cell that asks for more keeps its width.
TEST_F(TableLayout, ColumnElementWidensItsCells) {
  Prepare(QStringLiteral("<table cellspacing=0><col width=200><col width=20>"
                         "<tr><td id=a style='padding:2px'>x</td><td id=b style='width:50px;padding:2px'>y</td>"
                         "</tr></table>"));
  EXPECT_FLOAT_EQ(Id("a").Style->Used.width.Value, 196.0f);
  EXPECT_FLOAT_EQ(Id("b").Style->Used.width.Value, 50.0f);
  EXPECT_FLOAT_EQ(Estimate("a"), 16.0f);
}

// Lengths beyond a million units are cut before they reach the columns, and a
// table of them still gets a finite estimate.
TEST_F(TableLayout, HugeLengthsStayBounded) {
  Prepare(QStringLiteral("<table id=t cellspacing=0 cellpadding=0><tr><td style='width:1e30px'>x</td>"
                         "<td style='width:3e9px'>y</td></tr></table>"));
  const float estimate = Estimate("t");
  EXPECT_TRUE(std::isfinite(estimate));
  EXPECT_LE(estimate, 2000000.0f);
}

}  // namespace

namespace {

// Pages laid out once, then again as the program does after a resize: the
// recalculation flag off, the tree reset for the new size, one more layout run.
class TableRelayout : public testing::Test {
 protected:
  void SetUp() override {
    EnsureBoxFont();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    RegisterCSSReaders();
  }
  void Layout(const QString& aBody, float aWidth) {
    TLayoutDumpOptions options;
    options.Width = aWidth;
    FDocument = MakeLayoutDocument(QStringLiteral("<!DOCTYPE html><html><body style='margin:0'>") + aBody +
                                       QStringLiteral("</body></html>"),
                                   options);
  }
  void Relayout(float aWidth) {
    FDocument->SetRecalculateFlag = false;
    FDocument->ChildrenEncl.width = aWidth;
    TElement* const html = FDocument->HTMLNode();
    html->SetDefaultValuesFormResize(true);
    TPrevNodeSet cursor;
    html->HandleNode(cursor);
  }
  TElement& Id(const char* aId) {
    TElement* const element = FindElementById(*FDocument, QString::fromLatin1(aId));
    EXPECT_NE(element, nullptr) << aId;
    return *element;
  }
  TTableInfo& Grid(const char* aId) { return *dynamic_cast<TTableInfo*>(Id(aId).NodeInfo.get()); }

  std::unique_ptr<TDocument> FDocument;
};

// White space alone first or last in a cell takes no room.
TEST_F(TableRelayout, WhiteSpaceAroundCellContentTakesNoRoom) {
  Layout(QStringLiteral("<table cellspacing=0 cellpadding=0><tr><td id=ws> <div style='width:10px;height:10px'></div> "
                        "</td><td id=plain><div style='width:10px;height:10px'></div></td></tr></table>"),
         400.0f);
  EXPECT_FLOAT_EQ(Id("ws").height, 10.0f);
  EXPECT_FLOAT_EQ(Id("ws").width, 10.0f);
  EXPECT_FLOAT_EQ(Id("plain").height, 10.0f);
}

constexpr char kTwoColumns[] =
    "<table id=t cellspacing=0 cellpadding=0 %1><tr><td id=fixed style='width:100px'><p id=text>a</p>"
    "<td id=open>bb bb bb bb</table>";

// Laid out again at the same width, the table reuses its stored column widths
// and skips its first pass; its cells keep their places.
TEST_F(TableRelayout, SameWidthSkipsTheFirstPass) {
  Layout(QString::fromLatin1(kTwoColumns).arg(QString()), 400.0f);
  const float openWidth = Id("open").width;
  EXPECT_FALSE(Grid("t").OmitFirstPass);
  Relayout(400.0f);
  EXPECT_TRUE(Grid("t").OmitFirstPass);
  EXPECT_FLOAT_EQ(Id("open").width, openWidth);
  EXPECT_FLOAT_EQ(Id("fixed").width, 100.0f);
}

// After a resize the cell whose column kept its width keeps its height and is
// not laid out again (its content keeps a width the layout would overwrite);
// the other cell is laid out at its new width.
TEST_F(TableRelayout, CellWhoseColumnsKeptTheirWidthKeepsItsLayout) {
  Layout(QString::fromLatin1(kTwoColumns).arg(QStringLiteral("width='100%'")), 400.0f);
  const float fixedHeight = Id("fixed").height;
  Id("text").width = 999.0f;
  Relayout(300.0f);
  EXPECT_FLOAT_EQ(Id("t").width, 300.0f);
  auto* const cell = dynamic_cast<TTableCellInfo*>(Id("fixed").NodeInfo.get());
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->SameWidth);
  EXPECT_FLOAT_EQ(Id("fixed").height, fixedHeight);
  EXPECT_FLOAT_EQ(Id("text").width, 999.0f);
  EXPECT_FLOAT_EQ(Id("open").width, 200.0f);
}

// A table whose height is a percentage is laid out afresh, never from its
// stored column widths.
TEST_F(TableRelayout, PercentageHeightIsNeverRelaidFromStoredWidths) {
  Layout(QStringLiteral("<div style='height:200px'>") +
             QString::fromLatin1(kTwoColumns).arg(QStringLiteral("style='height:50%'")) + QStringLiteral("</div>"),
         400.0f);
  ASSERT_EQ(Id("t").Style->Computed.height.ValueType, kValueTypePercent);
  Relayout(400.0f);
  EXPECT_FALSE(Grid("t").OmitFirstPass);
}

}  // namespace
