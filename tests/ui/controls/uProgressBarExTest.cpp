#include "ui/controls/uProgressBarEx.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/vcl/VclTestSupport.h"

namespace {

class ProgressBarEx : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication().DialogService().SetPixelsPerInch(96);
    Bar = TComponent::Create<TProgressBarEx>();
    Bar->SetBounds(0, 0, 120, 20);
  }

  // Pixels of the middle third that differ between two shots.
  static int Differences(const QImage& aLeft, const QImage& aRight) {
    int Count = 0;
    for (int Y = 0; Y < aLeft.height(); ++Y)
      for (int X = aLeft.width() / 3; X < 2 * aLeft.width() / 3; ++X)
        if (aLeft.pixel(X, Y) != aRight.pixel(X, Y)) ++Count;
    return Count;
  }

  QImage Shot() const { return Bar->Widget()->grab().toImage(); }

  std::unique_ptr<TProgressBarEx> Bar;
};

}  // namespace

TEST_F(ProgressBarEx, CaptionComesFromTheHandlerElseThePercentage) {
  struct TRow {
    const char* Name;
    int Min, Max, Position;
    bool ShowPercent;
    const char* HandlerText;  // nullptr: no handler
    const char* Expected;
  };
  const TRow Rows[] = {
      {"two of three", 0, 3, 2, true, nullptr, "66%"},
      {"one of three", 0, 3, 1, true, nullptr, "33%"},
      {"empty range", 0, 0, 0, true, nullptr, "0%"},
      {"full", 0, 100, 100, true, nullptr, "100%"},
      {"offset range", 10, 20, 15, true, nullptr, "50%"},
      {"just under a step", 0, 7, 1, true, nullptr, "14%"},
      {"no percent, no handler", 0, 100, 40, false, nullptr, ""},
      {"the handler wins", 0, 100, 40, true, "Sending 2 of 5", "Sending 2 of 5"},
      {"an empty handler text", 0, 100, 40, true, "", ""},
      {"a handler without ShowPercent", 0, 100, 40, false, "Receiving", "Receiving"},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Bar->SetMin(Row.Min);
    Bar->SetMax(Row.Max);
    Bar->SetPosition(Row.Position);
    Bar->SetShowPercent(Row.ShowPercent);
    Bar->OnGetCaption = nullptr;
    if (Row.HandlerText != nullptr) {
      const QString Text = QString::fromUtf8(Row.HandlerText);
      Bar->OnGetCaption = [Text](QString& aCaption) {
        EXPECT_TRUE(aCaption.isEmpty());
        aCaption = Text;
      };
    }
    EXPECT_EQ(Bar->Caption(), QString::fromUtf8(Row.Expected));
  }
}

TEST_F(ProgressBarEx, PercentTextHoldsAtTheEdgesOfInt) {
  EXPECT_EQ(ProgressPercentText(1, INT_MIN, INT_MAX), QStringLiteral("50%"));
  EXPECT_EQ(ProgressPercentText(INT_MAX, INT_MIN, INT_MAX), QStringLiteral("100%"));
  EXPECT_EQ(ProgressPercentText(5, 10, 3), QStringLiteral("0%"));
}

TEST_F(ProgressBarEx, TheCaptionIsWrittenOverThePaintedBar) {
  Bar->SetPosition(50);
  const QImage Plain = Shot();
  Bar->SetShowPercent(true);
  const QImage WithPercent = Shot();
  EXPECT_GT(Differences(Plain, WithPercent), 10) << "the percentage shows in the middle";

  Bar->OnGetCaption = [](QString& aCaption) { aCaption.clear(); };
  EXPECT_EQ(Differences(Plain, Shot()), 0) << "an empty caption draws nothing";
}

TEST_F(ProgressBarEx, FontIsTahomaAtEightPoints) {
  EXPECT_EQ(Bar->Font().Name(), QStringLiteral("Tahoma"));
  EXPECT_EQ(Bar->Font().Size(), 8);
  EXPECT_EQ(Bar->Font().Height(), -11);
  EXPECT_EQ(Bar->Font().Color(), clWindowText);
  EXPECT_EQ(Bar->Font().Style(), 0u);
}

TEST_F(ProgressBarEx, BackgroundEraseOnlyWhenAskedFor) {
  Bar->SetColor(gfx::RGB(0, 128, 0));
  for (const bool Erase : {false, true}) {
    SCOPED_TRACE(Erase);
    Bar->SetEraseBkg(Erase);
    QImage Image(120, 20, QImage::Format_RGB32);
    Image.fill(qRgb(9, 9, 9));
    gfx::TDeviceContext DC(Image);
    EXPECT_EQ(Bar->Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(&DC), 0), 1);
    EXPECT_EQ(gfx::ColorOfPixel(Image.pixel(60, 10)), Erase ? gfx::RGB(0, 128, 0) : gfx::RGB(9, 9, 9));
  }
}
