#include "ui/controls/uPanelEx.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "ui/controls/RecordingStyleServices.h"

namespace {

class PanelEx : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Style = std::make_shared<TRecordingStyleServices>();
    SetStyleServices(Style);
  }
  void TearDown() override { SetStyleServices(nullptr); }

  std::shared_ptr<TRecordingStyleServices> Style;
};

constexpr gfx::COLORREF kPanelColor = gfx::RGB(10, 200, 30);
constexpr gfx::COLORREF kStyleColor = gfx::RGB(200, 20, 220);
constexpr gfx::COLORREF kHandlerColor = gfx::RGB(0, 0, 255);

}  // namespace

TEST_F(PanelEx, PaintingFollowsTheSwitchesTheHandlerAndTheStyle) {
  struct TRow {
    const char* Name;
    bool StyleGivesColor;
    bool HandlerKeepsDefault;
    gfx::COLORREF Expected;
  };
  const TRow Rows[] = {
      {"the style's panel colour wins over Color", true, true, kStyleColor},
      {"without a style colour the panel's own", false, true, kPanelColor},
      {"a handler that keeps DefaultDraw is covered by the fill", false, true, kPanelColor},
      {"a handler that clears DefaultDraw keeps its drawing", false, false, kHandlerColor},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Style->FillColors.clear();
    if (Row.StyleGivesColor) Style->FillColors[QStringLiteral("tpPanelBackground")] = kStyleColor;
    auto Panel = TComponent::Create<TPanelEx>();
    Panel->SetBounds(0, 0, 40, 30);
    Panel->SetColor(kPanelColor);
    int Calls = 0;
    Panel->OnCustomDraw = [&](TPanelEx* Sender, bool& aDefaultDraw) {
      ++Calls;
      ASSERT_NE(Sender->Canvas(), nullptr);
      Sender->Canvas()->Brush().Color = kHandlerColor;
      Sender->Canvas()->FillRect(Sender->ClientRect());
      aDefaultDraw = Row.HandlerKeepsDefault;
    };
    const QImage Shot = Panel->Widget()->grab().toImage();
    EXPECT_GE(Calls, 1);
    EXPECT_EQ(Panel->Canvas(), nullptr) << "the canvas lives only during a paint";
    EXPECT_EQ(gfx::ColorOfPixel(Shot.pixel(5, 5)), Row.Expected);
    EXPECT_EQ(gfx::ColorOfPixel(Shot.pixel(39, 29)), Row.Expected);
  }
}

TEST_F(PanelEx, TransparentOrSkippedPanelsNeitherEraseNorPaint) {
  struct TRow {
    const char* Name;
    bool Transparent;
    bool SkipPaint;
    bool Erases;
  };
  const TRow Rows[] = {
      {"transparent", true, false, false},
      {"skipped", false, true, true},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    auto Panel = TComponent::Create<TPanelEx>();
    Panel->SetBounds(0, 0, 20, 20);
    Panel->SetColor(kPanelColor);
    Panel->SetTransparent(Row.Transparent);
    Panel->SetSkipPaint(Row.SkipPaint);
    int Calls = 0;
    Panel->OnCustomDraw = [&](TPanelEx*, bool&) { ++Calls; };
    Panel->Widget()->grab();
    EXPECT_EQ(Calls, 0);

    QImage Image(20, 20, QImage::Format_RGB32);
    Image.fill(Qt::white);
    gfx::TDeviceContext DC(Image);
    EXPECT_EQ(Panel->Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(&DC), 0), 1);
    EXPECT_EQ(gfx::ColorOfPixel(Image.pixel(3, 3)), Row.Erases ? kPanelColor : gfx::RGB(255, 255, 255));
  }
  auto Panel = TComponent::Create<TPanelEx>();
  Panel->SetEraseBkg(false);
  QImage Image(20, 20, QImage::Format_RGB32);
  Image.fill(Qt::white);
  gfx::TDeviceContext DC(Image);
  Panel->Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(&DC), 0);
  EXPECT_EQ(gfx::ColorOfPixel(Image.pixel(3, 3)), gfx::RGB(255, 255, 255)) << "EraseBkg off";
}

TEST_F(PanelEx, ParentFormHandleIsTheTopmostForm) {
  auto Outer = TComponent::Create<TCustomForm>();
  auto* Inner = TComponent::CreateOwned<TCustomForm>(*Outer);
  Inner->SetParent(Outer.get());
  auto* Panel = TComponent::CreateOwned<TPanelEx>(*Outer);
  Panel->SetParent(Inner);
  EXPECT_NE(Outer->Handle(), 0u);
  EXPECT_EQ(Panel->ParentFormHandle(), Outer->Handle());

  auto Loose = TComponent::Create<TPanelEx>();
  EXPECT_EQ(Loose->ParentFormHandle(), 0u);
}

TEST_F(PanelEx, StaticChildrenOfATransparentPanelShowWhatLiesUnderIt) {
  auto Back = TComponent::Create<TPanel>();
  Back->SetBounds(0, 0, 100, 60);
  Back->SetColor(gfx::RGB(0, 140, 70));
  auto* Panel = TComponent::CreateOwned<TPanelEx>(*Back);
  Panel->SetParent(Back.get());
  Panel->SetBounds(0, 0, 100, 60);
  Panel->SetColor(kPanelColor);
  auto* Label = TComponent::CreateOwned<TLabel>(*Back);
  Label->SetParent(Panel);
  Label->SetBounds(5, 5, 40, 20);
  for (const bool Transparent : {false, true}) {
    SCOPED_TRACE(Transparent);
    Panel->SetTransparent(Transparent);
    QImage Image(10, 10, QImage::Format_RGB32);
    gfx::TDeviceContext DC(Image);
    DC.SetBkMode(gfx::OPAQUE);
    const win::LRESULT Answer = Panel->Perform(win::CN_CTLCOLORSTATIC, reinterpret_cast<win::WPARAM>(&DC), 0);
    if (Transparent) {
      ASSERT_NE(Answer, 0);
      EXPECT_EQ(reinterpret_cast<const gfx::TGdiBrush*>(Answer)->Style, gfx::BS_NULL);
      EXPECT_EQ(DC.GetBkMode(), gfx::TRANSPARENT);
    } else {
      EXPECT_EQ(Answer, 0) << "the child keeps its own colours";
    }
    const QImage Shot = Label->Widget()->grab().toImage();
    EXPECT_EQ(gfx::ColorOfPixel(Shot.pixel(38, 18)), Transparent ? gfx::RGB(0, 140, 70) : kPanelColor);
  }
}
