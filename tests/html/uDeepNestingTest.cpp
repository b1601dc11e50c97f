// Pages nested far deeper than any real one: the parser keeps the tree shallow and
// the layout of what it makes grows with the page, not with its square.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <memory>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "support/TimeBudget.h"
#include "uLayoutDump.h"

namespace {

class DeepNesting : public testing::Test {
 protected:
  void SetUp() override {
    EnsureBoxFont();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    RegisterCSSReaders();
  }

  // aDepth DIVs, each opened inside the one before, around one more that holds a
  // word; answers the milliseconds from the text to the laid-out page.
  qint64 LayOut(int aDepth) {
    QString page = QStringLiteral(
        "<!DOCTYPE html><html><head><style>html, body, div { display: block } body { margin: 0 }</style></head><body>");
    page.reserve(page.size() + aDepth * 11 + 32);
    for (int i = 0; i < aDepth; ++i) page += QStringLiteral("<div>");
    page += QStringLiteral("<div id=w>word</div>");
    for (int i = 0; i < aDepth; ++i) page += QStringLiteral("</div>");
    page += QStringLiteral("</body></html>");
    QElapsedTimer timer;
    timer.start();
    FDocument = MakeLayoutDocument(page, TLayoutDumpOptions());
    return timer.elapsed();
  }

  std::unique_ptr<TDocument> FDocument;
};

// 100,000 start tags nest as deep as the parser lets them and the rest become one
// long run of empty blocks, each collapsing through to the same top. A layout that
// placed every earlier block again for each new one took minutes; now five times
// the page takes about five times as long (measured against the best of three runs
// of the small page, so that a busy machine cannot make a linear layout look
// quadratic), and the whole page stays well within a minute even unoptimised.
TEST_F(DeepNesting, HundredThousandDivsLayOutInLinearTime) {
  qint64 small = LayOut(20000);
  for (int i = 0; i < 2; ++i) small = std::min(small, LayOut(20000));
  const qint64 large = LayOut(100000);
  EXPECT_LT(large, 20 * std::max<qint64>(small, 1)) << "20k: " << small << " ms, 100k: " << large << " ms";
  EXPECT_LT(large, 60000 * kSanitizerTimeFactor);
  const TElement* const word = FindElementById(*FDocument, QStringLiteral("w"));
  ASSERT_NE(word, nullptr);
  EXPECT_GE(word->lineID, 0);
  EXPECT_FLOAT_EQ(word->top, 0.0f);
  // The deepest open element took the word as well: one line of text at the top.
  const auto* const deepest = dynamic_cast<const TElement*>(word->parentNode());
  ASSERT_NE(deepest, nullptr);
  EXPECT_FLOAT_EQ(deepest->top, 0.0f);
  EXPECT_FLOAT_EQ(deepest->height, 16.0f);
}

}  // namespace
