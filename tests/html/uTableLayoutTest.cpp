// Tables on pages prepared by the layout harness (box font, every glyph one em
// square): the estimates and used widths the minimum-width pass leaves on cells
// and tables.
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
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
