// Tables that must lay out with finite sizes whatever they hold: nested
// double-pass tables, and generated tables with spans, percentages, fixed
// widths, captions, fixed layout and nesting. The normal run lays out a few
// hundred; QUILL_SOAK_TABLES=10000 is the long run.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QString>
#include <cmath>

#include "BoxFont.h"
#include "CSSFixtures.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "html/layout/uTableInfo.h"
#include "html/layout/uTableLayoutParts.h"
#include "uLayoutDump.h"

namespace {

class TableStress : public testing::Test {
 protected:
  void SetUp() override {
    EnsureBoxFont();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    RegisterCSSReaders();
  }
};

// Every table of the laid-out page has a finite box and fitting loops that
// stayed within their bound; answers the number of tables.
int CheckTables(const TNode& aRoot, const QString& aPage) {
  // Recursion adds the tables found below a node to the count, so a table inside a cell is checked
  // as well as the one around it.
  int tables = 0;
  for (TNode* node = aRoot.firstChild(); node != nullptr; node = node->nextSibling()) {
    if (const auto* const element = dynamic_cast<const TElement*>(node)) {
      if (const auto* const info = dynamic_cast<const TTableInfo*>(element->NodeInfo.get())) {
        ++tables;
        // A function that returns a value cannot use the fatal ASSERT macros, so a bad table is
        // recorded and the walk goes on; the page's HTML as the message lets the failing table be
        // laid out again.
        EXPECT_TRUE(std::isfinite(element->width) && std::isfinite(element->height)) << aPage.toStdString();
        EXPECT_LE(std::fabs(element->width), 4.0f * kTableLengthLimit) << aPage.toStdString();
        // Strictly less: a count that reaches kTableFitRounds fails even when the sizes are
        // finite.
        EXPECT_LT(info->FitRounds, kTableFitRounds) << aPage.toStdString();
      }
    }
    tables += CheckTables(*node, aPage);
  }
  return tables;
}

QString Length(QRandomGenerator& aRandom) {
  // Draws 4 and 5 both fall to the default, so a third of the calls give no length and Attribute
  // then writes nothing. Percentages run from 0 to 149, past the whole, and 3000000000 does not
  // fit a signed 32-bit integer.
  switch (aRandom.bounded(6)) {
    case 0: return QStringLiteral("%1%").arg(aRandom.bounded(150));
    case 1: return QStringLiteral("%1").arg(aRandom.bounded(400));
    case 2: return QStringLiteral("0.01%");
    case 3: return QStringLiteral("%1px").arg(aRandom.bounded(2) == 0 ? 3000000000.0 : 1e30);
    default: return QString();
  }
}

QString Attribute(const char* aName, const QString& aValue) {
  return aValue.isEmpty() ? QString() : QStringLiteral(" %1=\"%2\"").arg(QLatin1String(aName), aValue);
}

QString GeneratedTable(QRandomGenerator& aRandom, int aDepth) {
  // Each choice is drawn from the one generator passed by reference, so adding, dropping or moving
  // a draw changes the tables generated after it.
  QString table = QStringLiteral("<table") + Attribute("width", Length(aRandom)) +
                  QStringLiteral(" cellspacing=%1 cellpadding=%2").arg(aRandom.bounded(5)).arg(aRandom.bounded(5));
  if (aRandom.bounded(4) == 0) table += QStringLiteral(" style='table-layout:fixed'");
  if (aRandom.bounded(4) == 0) table += QStringLiteral(" style='border-collapse:collapse'");
  if (aRandom.bounded(6) == 0) table += QStringLiteral(" align=left");
  table += u'>';
  if (aRandom.bounded(3) == 0)
    table += QStringLiteral("<caption style='caption-side:%1'>cap tion</caption>")
                 .arg(aRandom.bounded(2) == 0 ? QStringLiteral("top") : QStringLiteral("bottom"));
  if (aRandom.bounded(3) == 0) table += QStringLiteral("<col") + Attribute("width", Length(aRandom)) + u'>';
  // Gives 0 to 4 rows, so a table without rows is among the cases; each row draws its own 1 to 5
  // cells, so the rows can differ in length.
  const int rows = aRandom.bounded(5);
  for (int r = 0; r < rows; ++r) {
    table += QStringLiteral("<tr") + Attribute("height", Length(aRandom)) + u'>';
    const int cells = 1 + aRandom.bounded(5);
    for (int c = 0; c < cells; ++c) {
      table += QStringLiteral("<td") + Attribute("width", Length(aRandom));
      // Spans are 0 to 3 and ignore how many rows and columns there are, so one can be zero or
      // reach past the table's edge.
      if (aRandom.bounded(4) == 0) table += QStringLiteral(" colspan=%1").arg(aRandom.bounded(4));
      if (aRandom.bounded(5) == 0) table += QStringLiteral(" rowspan=%1").arg(aRandom.bounded(4));
      if (aRandom.bounded(5) == 0) table += QStringLiteral(" valign=bottom");
      table += u'>';
      // The outermost call has depth 0 and nothing nests from depth 3 on, which limits the nesting
      // to four levels and ends the recursion.
      if (aDepth < 3 && aRandom.bounded(5) == 0) {
        table += GeneratedTable(aRandom, aDepth + 1);
      } else {
        table += QString(aRandom.bounded(20), u'w') + QStringLiteral(" x");
      }
    }
  }
  return table + QStringLiteral("</table>");
}

}  // namespace

// Double-pass tables nested four deep (each of open width inside the cell of the
// one around it) lay out with finite widths, each inside its cell.
TEST_F(TableStress, NestedDoublePassTablesFourDeep) {
  QString page = QStringLiteral("x");
  // Builds from the inside out: t0 holds the x, and t3, added last, is the outermost table.
  for (int depth = 0; depth < 4; ++depth)
    page = QStringLiteral("<table id=t%1 cellpadding=1><tr><td>ab cd<td>%2</table>").arg(depth).arg(page);
  TLayoutDumpOptions options;
  options.Width = 300.0f;
  const auto document = MakeLayoutDocument(QStringLiteral("<!DOCTYPE html><html><body>") + page +
                                               QStringLiteral("</body></html>"),
                                           options);
  EXPECT_EQ(CheckTables(*document, page), 4);
  // The start value lets the outermost table pass; from then on each table must be strictly
  // narrower than the one around it.
  float outer = 1e9f;
  for (int depth = 3; depth >= 0; --depth) {
    const TElement* const table = FindElementById(*document, QStringLiteral("t%1").arg(depth));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->HasStatus(TNodeExt::DOUBLEPASS));
    EXPECT_GT(table->width, 0.0f);
    EXPECT_LT(table->width, outer);
    outer = table->width;
  }
}

// Generated tables lay out with finite sizes and bounded fitting loops.
TEST_F(TableStress, GeneratedTablesStayFiniteAndBounded) {
  // A variable that is set but holds no number reads as 0, which max raises to one table.
  const int count = qEnvironmentVariableIsSet("QUILL_SOAK_TABLES")
                        ? std::max(1, qEnvironmentVariableIntValue("QUILL_SOAK_TABLES"))
                        : 300;
  QRandomGenerator random(63);
  int tables = 0;
  for (int i = 0; i < count; ++i) {
    const QString page = GeneratedTable(random, 0);
    TLayoutDumpOptions options;
    options.Width = static_cast<float>(100 + random.bounded(700));
    const auto document =
        MakeLayoutDocument(QStringLiteral("<html><body>") + page + QStringLiteral("</body></html>"), options);
    tables += CheckTables(*document, page);
    // Stops at the first failing page, so a long run does not bury it under later ones.
    if (HasFailure()) break;
  }
  EXPECT_GE(tables, count);
}
