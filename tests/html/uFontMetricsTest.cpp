// Measured fonts and the surfaces they are measured on.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "html/document/uDocument.h"
#include "html/layout/uNodeExt.h"
#include "html/layout/uSpacedRunWidths.h"
#include "html/layout/uTempBitmapMutex.h"
#include "html/layout/uTextInfo.h"
#include "html/layout/uTextInfoList.h"
#include "BoxFont.h"

namespace {
// A measuring surface that counts the fonts selected into it.
class TCountingBitmap : public TTempBitmap {
 public:
  // Runs AfterConstruction at once, so that make_unique hands back a finished surface; tests that
  // build a bitmap directly make this second call themselves.
  TCountingBitmap() : TTempBitmap(QStringLiteral("DejaVu Sans"), 10, 10) { AfterConstruction(); }
  bool SelectFontIntoDC(const TCanvasStatus& aWanted, const QString& aFaceName) override {
    // Counts the request before the base class acts on it, whether or not it succeeds. A total
    // that stays put across a measurement means the measuring code did not ask for a font again.
    ++Selections;
    return TTempBitmap::SelectFontIntoDC(aWanted, aFaceName);
  }
  int Selections = 0;
};

// A document that measures on a counting surface.
std::unique_ptr<TDocument> MeasuringDocument(TCountingBitmap*& aBitmap) {
  EnsureBoxFont();
  auto document = std::make_unique<TDocument>();
  document->DefaultFont = QStringLiteral("DejaVu Sans");
  auto bitmap = std::make_unique<TCountingBitmap>();
  // Taken before the move below, which leaves the unique_ptr empty. The document owns the surface,
  // so the pointer handed out is good only while the returned document lives.
  aBitmap = bitmap.get();
  document->TempBitmap = std::move(bitmap);
  return document;
}

// Sets just the style fields these measurements rest on, with no page behind them. The weight is a
// keyword constant such as kFontWeightBold, not a CSS number. The node is given the document's
// address, so the tests declare the document first and it is destroyed last.
std::unique_ptr<TNodeExt> TextNode(TDocument& aDocument, float aSize, quint8 aWeight) {
  auto node = std::make_unique<TNodeExt>(&aDocument, QStringLiteral("n"));
  node->Style->Computed.font_size.Value = aSize;
  node->Style->Computed.font_weight = aWeight;
  node->Style->Computed.font_style = kFontStyleNormal;
  node->Style->Used.line_height.ValueType = kSpacingNormal;
  return node;
}

TTextInfo* Item(qint32 aFamily, qint32 aSize, bool aBold, bool aItalic) {
  auto* const item = new TTextInfo;
  item->FontNameIdx = aFamily;
  item->FontSize_refr = aSize;
  item->FontWeight = aBold ? 1 : 0;
  item->FontStyle = aItalic ? 1 : 0;
  return item;
}
}  // namespace

TEST(FontMetrics, SearchKeepsTheListSorted) {
  TTextInfoList list;
  qint32 insertAt = -5;
  EXPECT_EQ(list.Search({0, 12, false, false}, insertAt), -1);
  EXPECT_EQ(insertAt, 0);
  // Inserted in an order unlike the sort order, each where Search says.
  const TTextInfoRecord keys[] = {{1, 12, false, false}, {0, 12, true, false}, {1, 12, false, true},
                                  {0, 14, false, false}, {0, 12, false, false}, {1, 10, true, true}};
  // A miss returns -1 and leaves in insertAt the place where the key belongs; inserting elsewhere
  // would break the order the next search needs. The six keys go in at 0, 0, 2, 1, 0 and 3: family
  // 0 size 14, for instance, lands at 1, between family 0 size 12 bold and family 1.
  for (const TTextInfoRecord& key : keys) {
    ASSERT_EQ(list.Search(key, insertAt), -1);
    list.InsertTextInfo(insertAt, Item(key.FontNameIdx, key.FontSize, key.FontWeight, key.FontStyle));
  }
  // Family decides first, then size, then the flags, with plain before bold and upright before
  // italic. So family 1 size 10 in bold italic still comes ahead of family 1 size 12 plain.
  const TTextInfoRecord sorted[] = {{0, 12, false, false}, {0, 12, true, false}, {0, 14, false, false},
                                    {1, 10, true, true},   {1, 12, false, false}, {1, 12, false, true}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(list.Search(sorted[i], insertAt), i);
  // Past the last key the position equals the count, here 6. Family -1 goes to 0 despite its size
  // of 99 and both flags.
  EXPECT_EQ(list.Search({9, 1, false, false}, insertAt), -1);
  EXPECT_EQ(insertAt, list.Count());
  EXPECT_EQ(list.Search({-1, 99, true, true}, insertAt), -1);
  EXPECT_EQ(insertAt, 0);
}

TEST(FontMetrics, ZoomAndLeading) {
  TTextInfoList list;
  list.InsertTextInfo(0, Item(0, 13, false, false));
  list.InsertTextInfo(1, Item(0, 0, false, false));
  // 13 times 1.5 is 19.5, which rounds up to 20, while a size of 0 stays 0 and is not raised to a
  // minimum.
  list.UpdateFontSizeModf(1.5f);
  EXPECT_EQ(list[0]->FontSize_modf, 20);
  EXPECT_EQ(list[1]->FontSize_modf, 0);
  struct Row {
    float leading, upper, lower;
  };
  // The upper part is the whole number in half the leading and the lower part takes the rest, so
  // the two still add up: 3 halves to 1.5 and splits into 1 and 2, and 0.5 splits into 0 and 0.5.
  for (const Row& row : {Row{3, 1, 2}, Row{0.5f, 0, 0.5f}, Row{4, 2, 2}, Row{0, 0, 0}}) {
    TTextInfo font;
    font.ExternalLeading = row.leading;
    font.SplitExternalLeading();
    EXPECT_EQ(font.UpperExternalLeading, row.upper) << row.leading;
    EXPECT_EQ(font.LowerExternalLeading, row.lower) << row.leading;
  }
}

TEST(FontMetrics, BoldWeightsShareOneMeasurement) {
  TCountingBitmap* bitmap = nullptr;
  const auto document = MeasuringDocument(bitmap);
  const auto w700 = TextNode(*document, 13, kFontWeight100 + 6);
  const auto w900 = TextNode(*document, 13, kFontWeight900);
  // 12.6 rounds to 13, so this node has to find the record made for size 13 rather than add its
  // own.
  const auto bold = TextNode(*document, 12.6f, kFontWeightBold);
  const auto w500 = TextNode(*document, 13, kFontWeight100 + 4);
  for (TNodeExt* node : {w700.get(), w900.get(), bold.get(), w500.get()}) node->GetTextNodeMetrics();
  EXPECT_EQ(w700->TextInfo, w900->TextInfo);
  EXPECT_EQ(w700->TextInfo, bold->TextInfo);
  EXPECT_NE(w700->TextInfo, w500->TextInfo);
  EXPECT_EQ(document->TextInfoList.Count(), 2);
  // Four nodes give two records and one selection for each record, so a node that found its record
  // selected no font.
  EXPECT_EQ(bitmap->Selections, 2);
  // A real face was measured.
  const TTextInfo& font = *w500->TextInfo;
  EXPECT_GT(font.Height, 0);
  EXPECT_FLOAT_EQ(font.Height, font.Ascent + font.Descent);
  EXPECT_GT(font.SpaceWidth, 0);
  EXPECT_GT(font.AvgCharWidth, 0);
  EXPECT_EQ(w500->LineBoxHeight, font.Height + font.ExternalLeading);
}

TEST(FontMetrics, FontSelectedOnlyWhenSomethingChanged) {
  TCountingBitmap* bitmap = nullptr;
  const auto document = MeasuringDocument(bitmap);
  // Set before the first fill, because the ratio goes into the device size: 13 times 1.5 is 19.5,
  // and both the record and the surface's CanvasStatus then say 20.
  document->FPPIRatio = 1.5f;
  const auto node = TextNode(*document, 13, kFontWeightNormal);
  // Separate records, so nothing kept in the first can spare the second its selection. The surface
  // does that, as its CanvasStatus already describes the wanted font.
  TTextInfo first;
  TTextInfo second;
  first.FillTextInfo(*node, TextInfoRecordOf(*node->Style), *bitmap);
  second.FillTextInfo(*node, TextInfoRecordOf(*node->Style), *bitmap);
  EXPECT_EQ(bitmap->Selections, 1);
  EXPECT_EQ(first.FontSize_modf, 20);
  EXPECT_EQ(bitmap->CanvasStatus.FontSize, 20);
  // Letter spacing selects again, but the widths stay those of the plain font.
  node->Style->Actual.letter_spacing = 4;
  TTextInfo spaced;
  spaced.FillTextInfo(*node, TextInfoRecordOf(*node->Style), *bitmap);
  EXPECT_EQ(bitmap->Selections, 2);
  EXPECT_EQ(spaced.SpaceWidth, first.SpaceWidth);
  EXPECT_EQ(spaced.AvgCharWidth, first.AvgCharWidth);
  // The context still carries the spacing after the measuring, and as given: 4, not 6, at the
  // ratio of 1.5. The equal widths above therefore mean that spacing was kept out of the figures,
  // not that it was never applied.
  EXPECT_EQ(bitmap->MemDC()->GetTextCharacterExtra(), 4);
}

TEST(DrawingBitmaps, SetSizeGrowsWithAMargin) {
  EnsureBoxFont();
  TBitmapEx bitmap(QStringLiteral("DejaVu Sans"), 10, 10);
  bitmap.AfterConstruction();
  ASSERT_NE(bitmap.MemDC(), nullptr);
  EXPECT_EQ(bitmap.ScanlineSize(), 40);
  // In order, each on the bitmap the row before left.
  struct Row {
    qint32 width, height;
    bool forced, remade;
    qint32 newWidth, newHeight;
  };
  // A bitmap made again gets the asked size plus 100 each way, so 50 by 50 becomes 150 by 150. The
  // second request fits inside that and changes nothing. The third would fit too, but force
  // remakes it and so shrinks it to 120 by 120. The fourth is too wide for 120, which is enough to
  // remake it at 230 by 120.
  const Row rows[] = {
      {50, 50, false, true, 150, 150},
      {120, 140, false, false, 150, 150},
      {20, 20, true, true, 120, 120},
      {130, 20, false, true, 230, 120},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(bitmap.SetSize(row.width, row.height, row.forced), row.remade) << row.width;
    EXPECT_EQ(bitmap.DCWidth(), row.newWidth) << row.width;
    EXPECT_EQ(bitmap.DCHeight(), row.newHeight) << row.width;
  }
  // White after being made again; the bottom-up mapping agrees with the top-down rows.
  ASSERT_NE(bitmap.BufferBits(), nullptr);
  EXPECT_EQ(bitmap.BufferBits()[0] & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(bitmap.BufferBits()[230 * 120 - 1] & 0xFFFFFFu, 0xFFFFFFu);
  // Row 0 counted from the bottom is the last one in memory: 119 rows of 230 pixels come before
  // it, so it starts at pixel 27370. A row number equal to the height is out of range and gives
  // null.
  EXPECT_EQ(bitmap.BottomUpRow(0), bitmap.BufferBits() + (bitmap.DCHeight() - 1) * bitmap.DCWidth());
  EXPECT_EQ(bitmap.BottomUpRow(bitmap.DCHeight()), nullptr);
  EXPECT_EQ(bitmap.ScanlineSize(), bitmap.DCWidth() * 4);
}

TEST(DrawingBitmaps, DefaultFontFaceIsCut) {
  EnsureBoxFont();
  const QString face = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn");
  ASSERT_EQ(face.size(), 40);
  const gfx::LOGFONTW logFont = TBitmapEx::DefaultLogFont(face);
  // LOGFONTW has room for 32 characters of the face, the closing null included, so 31 of the 40
  // remain.
  EXPECT_EQ(gfx::FaceName(logFont), face.left(31));
  EXPECT_EQ(logFont.lfHeight, -104);
  EXPECT_EQ(logFont.lfWeight, 400);
  EXPECT_EQ(logFont.lfCharSet, 1);
  TBitmapEx bitmap(face, 10, 10);
  bitmap.AfterConstruction();
  ASSERT_NE(bitmap.MemDC(), nullptr);
  EXPECT_EQ(gfx::FaceName(bitmap.MemDC()->CurrentFont()->LogFont()), face.left(31));
}

TEST(DrawingBitmaps, ClearGivesUpWhileAnotherThreadHoldsTheMutex) {
  EnsureBoxFont();
  TTempBitmapMutex bitmap(QStringLiteral("DejaVu Sans"), 10, 10, std::chrono::milliseconds(20));
  bitmap.AfterConstruction();
  ASSERT_NE(bitmap.BufferBits(), nullptr);
  EXPECT_EQ(bitmap.CanvasStatus.color, 0x1FFFFFFFu);
  bitmap.BufferBits()[0] = 0xFF000000u;
  std::atomic<bool> held{false};
  std::atomic<bool> release{false};
  // Has to be a second thread: the mutex is recursive, so a lock taken on the test's own thread
  // would not keep ClearBitmap out. The flag held is set once the lock is taken, and release ends
  // the hold.
  std::thread holder([&] {
    const std::lock_guard<std::recursive_timed_mutex> lock(bitmap.BkgMutex());
    held = true;
    while (!release) std::this_thread::yield();
  });
  while (!held) std::this_thread::yield();
  bitmap.ClearBitmap();
  EXPECT_EQ(bitmap.BufferBits()[0], 0xFF000000u);
  // Must come before the join, which would otherwise wait for a thread that never ends. After the
  // join the mutex is free, and the same call clears to white.
  release = true;
  holder.join();
  bitmap.ClearBitmap();
  EXPECT_EQ(bitmap.BufferBits()[0] & 0xFFFFFFu, 0xFFFFFFu);
}

TEST(DrawingBitmaps, DocumentMakesThreeSeparateMeasuringSurfaces) {
  EnsureBoxFont();
  TDocument document;
  document.DefaultFont = BoxFontFamily();
  TTempBitmap* const surfaces[] = {&document.MeasuringBitmap(), &document.MeasuringBitmap2(),
                                   &document.MeasuringBitmap3()};
  EXPECT_EQ(surfaces[0], document.TempBitmap.get());
  EXPECT_EQ(surfaces[1], document.TempBitmap2.get());
  EXPECT_EQ(surfaces[2], document.TempBitmap3.get());
  EXPECT_NE(surfaces[0], surfaces[1]);
  EXPECT_NE(surfaces[1], surfaces[2]);
  for (TTempBitmap* surface : surfaces) {
    ASSERT_NE(surface->MemDC(), nullptr);
    EXPECT_EQ(surface->DCWidth(), 10);
    EXPECT_EQ(surface->DCHeight(), 10);
    EXPECT_EQ(gfx::FaceName(surface->MemDC()->CurrentFont()->LogFont()), BoxFontFamily());
    // The size stays -1 until a font is chosen through SelectFontIntoDC, although the context
    // already has one.
    EXPECT_EQ(surface->CanvasStatus.FontSize, -1);
  }
  // Made once: a second ask answers the same surface, and a font chosen on one
  // leaves the others' records alone.
  EXPECT_EQ(&document.MeasuringBitmap2(), surfaces[1]);
  TCanvasStatus wanted;
  wanted.color = 0;
  wanted.FontSize = 20;
  wanted.FontNameIdx = 0;
  ASSERT_TRUE(surfaces[1]->SelectFontIntoDC(wanted, BoxFontFamily()));
  EXPECT_EQ(surfaces[1]->CanvasStatus.FontSize, 20);
  EXPECT_EQ(surfaces[0]->CanvasStatus.FontSize, -1);
  EXPECT_EQ(surfaces[2]->CanvasStatus.FontSize, -1);
}

TEST(FontMetrics, GlyphBlackBoxOfWOnTheMeasuringSurface) {
  EnsureBoxFont();
  TDocument document;
  document.DefaultFont = BoxFontFamily();
  TTempBitmap& surface = document.MeasuringBitmap();
  ASSERT_NE(surface.MemDC(), nullptr);
  // The box font's "W" is its em square, at each size the font is selected at.
  for (const qint32 size : {20, 13, 104}) {
    TCanvasStatus wanted;
    wanted.color = 0;
    wanted.FontSize = size;
    wanted.FontNameIdx = 0;
    ASSERT_TRUE(surface.SelectFontIntoDC(wanted, BoxFontFamily()));
    qint32 width = -1;
    qint32 height = -1;
    GetGlyphBlackBox(*surface.MemDC(), U'W', width, height);
    EXPECT_EQ(width, size);
    // 13 px puts the em's top and bottom inside pixels, which the box takes whole.
    EXPECT_EQ(height, size == 13 ? 14 : size);
  }
  // A blank glyph has no ink.
  qint32 width = -1;
  qint32 height = -1;
  GetGlyphBlackBox(*surface.MemDC(), U' ', width, height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
}

// A width the surface kept belongs to the font and the spacing it was measured
// with: another size, letter spacing or a font selected past the surface measures anew.
TEST(FontMetrics, KeptWidthsFollowTheSelectedFont) {
  EnsureBoxFont();
  TTempBitmap surface(BoxFontFamily(), 10, 10);
  surface.AfterConstruction();
  gfx::TDeviceContext* const dc = surface.MemDC();
  ASSERT_NE(dc, nullptr);
  const QString run = QStringLiteral("WWW");
  // ASSERT_TRUE needs a function that returns void, and on failure it leaves just this lambda, not
  // the test. The lambda below returns a width, so it uses EXPECT_TRUE.
  const auto select = [&](qint32 aSize, float aSpacing) {
    TCanvasStatus wanted;
    wanted.color = 0;
    wanted.FontSize = aSize;
    wanted.FontNameIdx = 0;
    wanted.LetterSpacing = aSpacing;
    ASSERT_TRUE(surface.SelectFontIntoDC(wanted, BoxFontFamily()));
  };
  const auto width = [&](const QString& aText) {
    int w = -1;
    EXPECT_TRUE(surface.TextWidth(aText, w));
    return w;
  };
  select(20, 0.0f);
  EXPECT_EQ(width(run), 60);
  EXPECT_EQ(width(run), 60);
  select(10, 0.0f);
  EXPECT_EQ(width(run), 30);
  select(20, 2.0f);
  // Spacing is added after each of the three characters, the last one too: 3 times 22 is 66.
  EXPECT_EQ(width(run), 66);
  select(20, 0.0f);
  EXPECT_EQ(width(run), 60);
  // A font selected into the context directly is measured as it is.
  gfx::LOGFONTW logFont;
  logFont.lfHeight = -8;
  gfx::SetFaceName(logFont, BoxFontFamily());
  // Goes past SelectFontIntoDC, so the surface's CanvasStatus still describes the 20-pixel font.
  // Answering from that record would give 60 instead of 3 times 8.
  dc->SelectObject(gfx::CreateFontIndirectW(logFont));
  EXPECT_EQ(width(run), 24);
  // A run longer than those kept is measured by the context as it stands.
  select(20, 0.0f);
  const QString longRun(100, u'W');
  gfx::SIZE size;
  ASSERT_TRUE(dc->GetTextExtentPoint32W(longRun, size));
  // Compared with the context's own measurement, so the check holds whichever font the select
  // above has left there.
  EXPECT_EQ(width(longRun), size.cx);
}

// A run's width summed from its words and spaces is the width Qt shapes for the
// whole run, in every face and size the pages use: words, digits, punctuation,
// quotes and runs of spaces, leading and trailing ones too.
TEST(FontMetrics, RunsSummedFromTheirWordsMeasureAsTheWholeRun) {
  EnsureBoxFont();
  // Some pieces hold pairs that a font may kern, such as AV, or letters it may join, such as ff,
  // so adding up single letters could miss the shaped width. The characters stay within Latin-1,
  // beyond which Width refuses a run.
  const QStringList pieces = {
      QStringLiteral("mail"),  QStringLiteral("Table"), QStringLiteral("AVATAR"), QStringLiteral("ff"),
      QStringLiteral("office"), QStringLiteral("12.07"), QStringLiteral("(x)"),   QStringLiteral("\"quoted\""),
      QStringLiteral("T."),    QStringLiteral("'Yo',"), QStringLiteral("W/V"),    QStringLiteral("a-b_c"),
      QStringLiteral("L'"),    QStringLiteral("{[<>]}"), QStringLiteral("?!"),     QStringLiteral("~`^%$#@"),
      QStringLiteral("caf\u00e9"), QStringLiteral("\u00bfna\u00efve?"), QStringLiteral("\u00c5ngstr\u00f6m"),
      QStringLiteral("1\u00a0000"), QStringLiteral("\u00ab\u00d7\u00bb")};
  // A fixed seed and plain remainders give the same 200 runs everywhere, as the C++ standard fixes
  // the output of mt19937 but not that of its distributions.
  std::mt19937 random(117);
  QStringList runs;
  for (int i = 0; i < 200; ++i) {
    QString run;
    const int words = 1 + static_cast<int>(random() % 12);
    for (int w = 0; w < words; ++w) {
      // One or two spaces between words, now and then before the first.
      if (w > 0 || random() % 4 == 0) run += QString(random() % 3 == 0 ? 2 : 1, u' ');
      run += pieces[static_cast<qsizetype>(random() % pieces.size())];
    }
    if (random() % 4 == 0) run += u' ';
    runs.append(run);
  }
  for (const QString& family : {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
                                QStringLiteral("DejaVu Sans Mono"), BoxFontFamily()}) {
    for (const int size : {9, 13, 16, 21, 32}) {
      for (const int style : {0, 1, 2}) {
        QFont font(family);
        font.setPixelSize(size);
        font.setBold(style == 1);
        font.setItalic(style == 2);
        const QFontMetrics whole(font);
        // One object serves all 200 runs of a font, so whatever it keeps from one run has to hold
        // for the next.
        TSpacedRunWidths summed(font);
        for (const QString& run : runs) {
          int width = -1;
          ASSERT_TRUE(summed.Width(run, width)) << family.toStdString() << " " << size;
          EXPECT_EQ(width, whole.horizontalAdvance(run))
              << family.toStdString() << " " << size << " " << style << " \"" << run.toStdString() << "\"";
        }
      }
    }
  }
}

// Text the sum cannot stand for is left to the whole run's shaping.
TEST(FontMetrics, RunsBeyondLatin1OrWithControlsAreNotSummed) {
  EnsureBoxFont();
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(16);
  TSpacedRunWidths summed(font);
  for (const QString& run : {QStringLiteral("a\tb"), QStringLiteral("soft\u00adhyphen"), QStringLiteral("line\nbreak"),
                             QStringLiteral("\u0141\u00f3d\u017a"), QStringLiteral("\u05e9\u05dc\u05d5\u05dd"),
                             QStringLiteral("\u4e2d\u6587")}) {
    int width = -1;
    EXPECT_FALSE(summed.Width(run, width)) << run.toStdString();
  }
  int width = -1;
  // An empty run is not refused: it succeeds with a width of 0.
  EXPECT_TRUE(summed.Width(u"", width));
  EXPECT_EQ(width, 0);
}
