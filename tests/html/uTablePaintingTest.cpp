// Table and cell painting on small offscreen pictures. The cells are placed by
// hand on a rendered page (a grid of boxes 20 x 10 with 2-pixel red borders, 4
// pixels apart), so that each picture shows what the painters draw for the
// sides, the spacing and the backgrounds the cells take.
#include <gtest/gtest.h>

#include "RenderedPage.h"
#include "html/layout/uTableInfo.h"

namespace {
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kRed = 0xFF0000;
constexpr quint32 kLime = 0x00FF00;
constexpr quint32 kBlue = 0x0000FF;
constexpr quint32 kYellow = 0xFFFF00;

// Clear of the cells' text, which stays where the unplaced layout put it.
constexpr int kOrigin = 40;
constexpr int kCellWidth = 24;
constexpr int kCellHeight = 14;
constexpr int kSpacing = 4;

// A 2 x 2 table with the given attributes, cells a b / c d.
QString GridTable(const char* aAttributes) {
  return QStringLiteral("<style>td{border:2px solid red; padding:0}</style>"
                        "<table id=t cellspacing=4 %1><tr><td id=a>x<td id=b>x<tr><td id=c>x<td id=d>x</table>")
      .arg(QLatin1String(aAttributes));
}

int CellLeft(int aColumn) { return kOrigin + aColumn * (kCellWidth + kSpacing); }
int CellTop(int aRow) { return kOrigin + aRow * (kCellHeight + kSpacing); }

// Gives the cell its place in the picture: the border box at column and row of
// the grid above.
void Place(const TRenderedPage& aPage, const char* aId, int aColumn, int aRow) {
  TElement* const cell = aPage.ById(QString::fromLatin1(aId));
  ASSERT_NE(cell, nullptr) << aId;
  cell->FinalCoords.left = CellLeft(aColumn);
  cell->FinalCoords.top = CellTop(aRow);
  TActualStyleInfoRecord& a = cell->Style->Actual;
  a.margin_left = a.margin_right = a.margin_top = a.margin_bottom = 0;
  a.padding_left = a.padding_right = a.padding_top = a.padding_bottom = 0;
  a.width = kCellWidth - a.border_left_width - a.border_right_width;
  a.height = kCellHeight - a.border_top_width - a.border_bottom_width;
}

QImage PlacedGrid(const TRenderedPage& aPage) {
  Place(aPage, "a", 0, 0);
  Place(aPage, "b", 1, 0);
  Place(aPage, "c", 0, 1);
  Place(aPage, "d", 1, 1);
  return aPage.Image(true);
}

bool IsRed(const QImage& aImage, int aX, int aY) { return (aImage.pixel(aX, aY) & 0xFFFFFFu) == kRed; }

}  // namespace

// Rows: top and bottom of every cell, the left side in the first column and the
// right in the last; the horizontal lines bridge the spacing to the next cell
// but not past the table's right edge.
TEST(TablePainting, RowsRuleHorizontalSidesAndTheOuterColumns) {
  const TRenderedPage page(GridTable("rules=rows"));
  const QImage image = PlacedGrid(page);
  const int aRight = CellLeft(0) + kCellWidth - 1;
  const int bLeft = CellLeft(1);
  const int bRight = CellLeft(1) + kCellWidth - 1;
  const int middle = CellTop(0) + kCellHeight / 2;
  EXPECT_TRUE(IsRed(image, CellLeft(0), middle));
  EXPECT_FALSE(IsRed(image, aRight, middle));
  EXPECT_FALSE(IsRed(image, bLeft, middle));
  EXPECT_TRUE(IsRed(image, bRight, middle));
  for (int x = aRight + 1; x < bLeft; ++x) EXPECT_TRUE(IsRed(image, x, CellTop(0))) << x;
  EXPECT_FALSE(IsRed(image, bRight + 1, CellTop(0)));
  EXPECT_TRUE(IsRed(image, CellLeft(0) + 5, CellTop(1) + kCellHeight - 1));
}

// Cols: left and right of every cell, the top only in the first row and the
// bottom in the last; the vertical lines bridge the spacing between the rows.
TEST(TablePainting, ColsRuleVerticalSidesAndTheOuterRows) {
  const TRenderedPage page(GridTable("rules=cols"));
  const QImage image = PlacedGrid(page);
  const int aBottom = CellTop(0) + kCellHeight - 1;
  const int cTop = CellTop(1);
  const int centre = CellLeft(0) + kCellWidth / 2;
  EXPECT_TRUE(IsRed(image, centre, CellTop(0)));
  EXPECT_FALSE(IsRed(image, centre, aBottom));
  EXPECT_FALSE(IsRed(image, centre, cTop));
  EXPECT_TRUE(IsRed(image, centre, CellTop(1) + kCellHeight - 1));
  for (int y = aBottom + 1; y < cTop; ++y) EXPECT_TRUE(IsRed(image, CellLeft(0), y)) << y;
  EXPECT_FALSE(IsRed(image, CellLeft(0), CellTop(0) - 1));
}

// All draws every side without bridging; none draws no side at all.
TEST(TablePainting, AllAndNone) {
  const TRenderedPage all(GridTable("rules=all"));
  const QImage allImage = PlacedGrid(all);
  EXPECT_TRUE(IsRed(allImage, CellLeft(0) + kCellWidth - 1, CellTop(0) + 5));
  EXPECT_FALSE(IsRed(allImage, CellLeft(0) + kCellWidth, CellTop(0)));
  const TRenderedPage none(GridTable("rules=none"));
  const QImage noneImage = PlacedGrid(none);
  int red = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 120; ++x) red += IsRed(noneImage, x, y) ? 1 : 0;
  EXPECT_EQ(red, 0);
}

// Where a cell stands among the column groups: a group's first column 0, its
// last 1, inside 3, a one-column group 2 (0 when the cell spans further).
TEST(TablePainting, ColumnGroupLimits) {
  const TRenderedPage page(QStringLiteral(
      "<table id=t rules=groups><colgroup span=1><colgroup span=3><colgroup span=1>"
      "<tr><td id=a>x<td id=b>x<td id=c>x<td id=d>x<td id=e>x<tr><td id=f colspan=2>x</table>"));
  const TElement* const table = page.ById(QStringLiteral("t"));
  ASSERT_NE(table, nullptr);
  for (const auto& [id, limit] : {std::pair{"a", 2}, {"b", 0}, {"c", 3}, {"d", 1}, {"e", 2}, {"f", 0}}) {
    const TElement* const cell = page.ById(QString::fromLatin1(id));
    ASSERT_NE(cell, nullptr) << id;
    EXPECT_EQ(cell->IsColumnGroupLimit(*table), limit) << id;
  }
}

// A cell without a background of its own shows its row group's (its row has
// none), a cell with its own colour keeps it, a cell with nothing on row and row
// group shows its column group's, and with none of them nothing, though the
// table has a background.
TEST(TablePainting, CellBackgroundsComeFromRowGroupColumnGroupOrNothing) {
  const TRenderedPage page(QStringLiteral(
      "<style>td{padding:0}</style>"
      "<table style='background:red' cellspacing=4><colgroup><col></colgroup><colgroup style='background:yellow'>"
      "<col></colgroup><tbody style='background:lime'><tr><td id=a>x<td id=b style='background:blue'>x</tbody>"
      "<tbody><tr><td id=c>x<td id=d>x</tbody></table>"));
  const QImage image = PlacedGrid(page);
  const auto centre = [&](int aColumn, int aRow) {
    return image.pixel(CellLeft(aColumn) + 5, CellTop(aRow) + 5) & 0xFFFFFFu;
  };
  EXPECT_EQ(centre(0, 0), kLime);
  EXPECT_EQ(centre(1, 0), kBlue);
  EXPECT_EQ(centre(0, 1), kWhite);
  EXPECT_EQ(centre(1, 1), kYellow);
}

// The table's box starts below a top caption's band and ends with its rows.
TEST(TablePainting, TableBoxLiesBetweenCaptionAndRowsBottom) {
  const TRenderedPage page(QStringLiteral("<table id=t style='background:lime'><caption>c</caption>"
                                          "<tr><td>x</td></tr></table>"));
  TElement* const table = page.ById(QStringLiteral("t"));
  ASSERT_NE(table, nullptr);
  auto* const info = dynamic_cast<TTableInfo*>(table->NodeInfo.get());
  ASSERT_NE(info, nullptr);
  table->FinalCoords.left = 0;
  table->FinalCoords.top = 0;
  TActualStyleInfoRecord& a = table->Style->Actual;
  a.margin_left = a.margin_top = a.border_left_width = a.border_right_width = 0;
  a.padding_left = a.padding_right = 0;
  a.width = 50;
  a.height = 60;
  info->BorderTop = 20;
  info->BorderHeight = 30;
  const QImage image = page.Image(true);
  EXPECT_EQ(image.pixel(10, 19) & 0xFFFFFFu, kWhite);
  EXPECT_EQ(image.pixel(10, 20) & 0xFFFFFFu, kLime);
  EXPECT_EQ(image.pixel(49, 49) & 0xFFFFFFu, kLime);
  EXPECT_EQ(image.pixel(10, 50) & 0xFFFFFFu, kWhite);
}
