// The browser's form-moving operations on the nearest form up its owner chain, on a
// desktop of fixed screens.
#include "webview2/ui/uWVOwnerForm.h"

#include "platform/vcl/Forms.h"
#include "platform/vcl/Screens.h"
#include "webview2/WVBrowserFixture.h"

#include <functional>

namespace webview2test {
namespace {

class WVBrowserOpsForm : public WVBrowserFixture {
 protected:
  void SetUp() override {
    WVBrowserFixture::SetUp();
    // One fixed screen turns the clamped positions into plain sums: a form 400 wide can have its
    // left edge at 1920 - 400 = 1520 at most.
    SetMonitorsOverride(std::vector<TMonitorInfo>{{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1080}, true}});
    fForm = TComponent::Create<TCustomForm>();
    fForm->SetBounds(100, 100, 400, 300);
    // The browser's owner sits two steps below the form.
    TComponent* const panel = TComponent::CreateOwned<TComponent>(*fForm);
    fOwner = TComponent::CreateOwned<TComponent>(*panel);
  }
  void TearDown() override {
    // The browser goes before the form, because its owner form was given fOwner, which the form's
    // ownership chain frees.
    fBrowser.reset();
    fForm.reset();
    SetMonitorsOverride(std::nullopt);
    WVBrowserFixture::TearDown();
  }

  std::unique_ptr<TCustomForm> fForm;
  TComponent* fOwner = nullptr;
};

TEST_F(WVBrowserOpsForm, TheFormStaysOnTheDesktopAndKeepsAClientOfAtLeast100) {
  CreateBrowser();
  TWVBrowser& browser = *fBrowser;
  browser.SetOwnerForm(std::make_unique<TWVOwnerForm>(fOwner));
  struct TRow {
    const char* name;
    std::function<void()> act;
    TRect bounds;
  };
  // Each row starts from the bounds the row before left, so their order matters. The fourth moves
  // from left 1520 to 1500, while top 40 + 5000 is held at 1080 - 300 = 780.
  const std::vector<TRow> rows = {
      {"past the top left", [&] { browser.MoveFormTo(-50, -50); }, TRect{0, 0, 400, 300}},
      {"inside", [&] { browser.MoveFormTo(30, 40); }, TRect{30, 40, 430, 340}},
      {"past the right edge", [&] { browser.MoveFormTo(5000, 40); }, TRect{1520, 40, 1920, 340}},
      {"by, past the bottom", [&] { browser.MoveFormBy(-20, 5000); }, TRect{1500, 780, 1900, 1080}},
      {"left only", [&] { browser.SetFormLeftTo(-1); }, TRect{0, 780, 400, 1080}},
      {"top only", [&] { browser.SetFormTopTo(10); }, TRect{0, 10, 400, 310}},
      {"width below the least", [&] { browser.ResizeFormWidthTo(50); }, TRect{0, 10, 100, 310}},
      {"height", [&] { browser.ResizeFormHeightTo(250); }, TRect{0, 10, 100, 260}},
  };
  for (const TRow& row : rows) {
    row.act();
    EXPECT_EQ(fForm->BoundsRect(), row.bounds) << row.name;
  }
  // The width of 50 asked for was raised to 100, and here the client is as wide as the form
  // itself.
  EXPECT_EQ(fForm->ClientWidth(), 100);
}

TEST_F(WVBrowserOpsForm, WithoutAFormOrBeforeTheBrowserExistsNothingMoves) {
  // This browser has an owner form but was never created, so both calls must leave the form at its
  // SetUp bounds, 100 + 400 = 500 and 100 + 300 = 400.
  TWVBrowser& early = NewBrowser();
  early.SetOwnerForm(std::make_unique<TWVOwnerForm>(fOwner));
  early.MoveFormTo(0, 0);
  early.ResizeFormWidthTo(50);
  EXPECT_EQ(fForm->BoundsRect(), (TRect{100, 100, 500, 400}));

  CreateBrowser();
  // An owner chain without a form.
  const std::unique_ptr<TComponent> loose = TComponent::Create<TComponent>();
  fBrowser->SetOwnerForm(std::make_unique<TWVOwnerForm>(loose.get()));
  fBrowser->MoveFormTo(0, 0);
  fBrowser->ResizeFormWidthTo(50);
  // Covers a browser with no owner form at all, and drops the one that points at loose before
  // loose is freed at the end of the test.
  fBrowser->SetOwnerForm(nullptr);
  fBrowser->MoveFormBy(5, 5);
  EXPECT_EQ(fForm->BoundsRect(), (TRect{100, 100, 500, 400}));
}

}  // namespace
}  // namespace webview2test
