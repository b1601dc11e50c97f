// Table and cell painting on small offscreen pictures: a grid of cells 24 x 14
// with 2-pixel red borders, 4 pixels apart, shows what the painters draw for
// the sides, the spacing and the backgrounds the cells take.
#include <gtest/gtest.h>

#include "ImageTestSupport.h"
#include "RenderedPage.h"
#include "html/document/uImageResourceElement.h"
#include <string>

namespace {
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kRed = 0xFF0000;
constexpr quint32 kLime = 0x00FF00;
constexpr quint32 kBlue = 0x0000FF;
constexpr quint32 kYellow = 0xFFFF00;

// Clear of the cells' text, which stays where the unplaced layout put it.
constexpr int kOrigin = 4;
constexpr int kCellWidth = 24;
constexpr int kCellHeight = 14;
constexpr int kSpacing = 4;

// Each cell holds a block of 20 x 10 inside its 2-pixel borders.
constexpr char kCell[] = "<div style='width:20px;height:10px'></div>";

// A 2 x 2 table with the given attributes, cells a b / c d, 4 pixels apart.
QString GridTable(const char* aAttributes, const char* aStyle = "td{border:2px solid red; padding:0}") {
  const QString cell = QLatin1String(kCell);
  return QStringLiteral("<style>%1</style><table id=t cellspacing=4 %2><tr><td id=a>%3<td id=b>%3"
                        "<tr><td id=c>%3<td id=d>%3</table>")
      .arg(QLatin1String(aStyle), QLatin1String(aAttributes), cell);
}

int CellLeft(int aColumn) { return kOrigin + aColumn * (kCellWidth + kSpacing); }
int CellTop(int aRow) { return kOrigin + aRow * (kCellHeight + kSpacing); }

QImage PlacedGrid(const TRenderedPage& aPage) {
  const TElement* const d = aPage.ById(QStringLiteral("d"));
  EXPECT_TRUE(d != nullptr && d->FinalCoords.left == CellLeft(1) && d->FinalCoords.top == CellTop(1));
  return aPage.Image();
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
// group shows its column group's; with none of them the cell paints nothing of
// its own and the table's background shows through.
TEST(TablePainting, CellBackgroundsComeFromRowGroupColumnGroupOrNothing) {
  const QString cell = QLatin1String(kCell);
  const TRenderedPage page(QStringLiteral(
      "<style>td{padding:0}</style>"
      "<table style='background:red' cellspacing=4><colgroup><col></colgroup><colgroup style='background:yellow'>"
      "<col></colgroup><tbody style='background:lime'><tr><td id=a>%1<td id=b style='background:blue'>%1</tbody>"
      "<tbody><tr><td id=c>%1<td id=d>%1</tbody></table>").arg(cell));
  const QImage image = page.Image();
  const auto centre = [&](const char* aId) {
    const TElement* const element = page.ById(QString::fromLatin1(aId));
    return image.pixel(element->FinalCoords.left + 5, element->FinalCoords.top + 5) & 0xFFFFFFu;
  };
  EXPECT_EQ(centre("a"), kLime);
  EXPECT_EQ(centre("b"), kBlue);
  EXPECT_EQ(centre("c"), kRed);
  EXPECT_EQ(centre("d"), kYellow);
}

// The table's box starts below a top caption's band and ends with its rows; a
// bottom caption lies below it.
TEST(TablePainting, TableBoxLiesBetweenCaptionAndRowsBottom) {
  for (const char* side : {"top", "bottom"}) {
    const TRenderedPage page(QStringLiteral("<table id=t cellspacing=0 style='background:lime'>"
                                            "<caption id=c style='caption-side:%1'>c</caption>"
                                            "<tr><td style='height:30px;padding:0'><div style='width:40px'></div></td></tr></table>")
                                 .arg(QLatin1String(side)));
    const QImage image = page.Image();
    const TElement* const caption = page.ById(QStringLiteral("c"));
    ASSERT_NE(caption, nullptr);
    const bool top = side == std::string("top");
    const int boxTop = top ? 16 : 0;
    EXPECT_EQ(caption->FinalCoords.top, top ? 0 : 30) << side;
    EXPECT_EQ(image.pixel(30, boxTop) & 0xFFFFFFu, kLime) << side;
    EXPECT_EQ(image.pixel(30, boxTop + 29) & 0xFFFFFFu, kLime) << side;
    EXPECT_EQ(image.pixel(30, top ? 15 : 30) & 0xFFFFFFu, kWhite) << side;
  }
}

// A cell that shows its row group's background image places it by the row
// group's percentages, resolved in the cell's own box.
TEST(TablePainting, InheritedBackgroundPercentagesUseTheCellsOwnBox) {
  const TRenderedPage page(QStringLiteral(
      "<table cellspacing=0><tbody style='background-color:#eee; background-position:50% 100%'><tr><td id=c style='padding:0'>"
      "<div style='width:40px;height:30px'></div></tbody></table>"));
  TElement* const cell = page.ById(QStringLiteral("c"));
  ASSERT_NE(cell, nullptr);
  const std::shared_ptr<TImageResourceElement> image = ImageElementOfFile(QStringLiteral("grey.png"), true);
  ASSERT_NE(image, nullptr);
  image->HasContents = true;
  cell->BG_ImageElement = image.get();
  TElement* source = nullptr;
  EXPECT_TRUE(cell->GetCellBackgroundNode(source));
  EXPECT_TRUE(cell->UpdateBackgroundImagePosition());
  const TUsedStyleRecord& u = cell->Style->Used;
  EXPECT_FLOAT_EQ(u.background_position_h.Value, (40.0f - static_cast<float>(image->Width())) * 0.5f);
  EXPECT_FLOAT_EQ(u.background_position_v.Value, 30.0f - static_cast<float>(image->Height()));
  cell->BG_ImageElement = nullptr;
}
