// The window parent a browser component is created in, offscreen: its handle is the
// runtime's parent, the browser's bounds follow its client area once the browser is
// initialised, a foreign child window fills it when no browser is linked, the link
// goes with a freed browser, and the focus is handed on to the page.
#include "webview2/ui/uWVWindowParent.h"

#include "platform/runtimes/engine/uWindowResolver.h"
#include "platform/runtimes/webview2/WebView2TestExports.h"
#include "platform/win/RuntimeWindows.h"
#include "webview2/WVBrowserFixture.h"

#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>

namespace webview2test {
namespace {

class WVWindowParentTest : public WVBrowserFixture {
 protected:
  void SetUp() override {
    WVBrowserFixture::SetUp();
    fWindowParent = TComponent::Create<TWVWindowParent>();
    fWindowParent->SetParent(fParent.get());
    fWindowParent->SetBounds(0, 0, 300, 200);
  }
  void TearDown() override {
    fWindowParent.reset();
    WVBrowserFixture::TearDown();
  }

  // A browser linked to the window parent and created in it (the loader started).
  void CreateInWindowParent() {
    TWVBrowser& browser = NewBrowser();
    fWindowParent->SetBrowser(&browser);
    ASSERT_TRUE(browser.CreateBrowser(fWindowParent->Handle(), true));
    ASSERT_TRUE(WaitForCreation());
    ASSERT_TRUE(browser.Initialized()) << fHeard.events.join(u'\n').toStdString();
  }
  [[nodiscard]] QList<QJsonObject> Bounds() const { return ArgumentsOf(QStringLiteral("put_Bounds")); }
  [[nodiscard]] static QJsonObject Rect(int aWidth, int aHeight) {
    return {{"left", 0}, {"top", 0}, {"right", aWidth}, {"bottom", aHeight}};
  }

  std::unique_ptr<TWVWindowParent> fWindowParent;
};

TEST_F(WVWindowParentTest, TheRuntimeParentsTheBrowserInItsWindowAndFollowsItsSizeOnceInitialised) {
  StartLoader();
  TWVBrowser& browser = NewBrowser();
  fWindowParent->SetBrowser(&browser);
  // Not yet created: a resize is lost, nothing reaches the runtime.
  fWindowParent->SetBounds(0, 0, 310, 210);
  EXPECT_TRUE(Bounds().isEmpty());
  ASSERT_TRUE(browser.CreateBrowser(fWindowParent->Handle(), true));
  fWindowParent->SetBounds(0, 0, 320, 220);
  EXPECT_FALSE(browser.Initialized());
  ASSERT_TRUE(WaitForCreation());
  ASSERT_TRUE(browser.Initialized()) << fHeard.events.join(u'\n').toStdString();
  for (const QJsonObject& bounds : Bounds()) {
    EXPECT_NE(bounds, Rect(310, 210));
    EXPECT_NE(bounds, Rect(320, 220));
  }

  const QList<QJsonObject> controllers = ArgumentsOf(QStringLiteral("CreateCoreWebView2ControllerWithOptions"));
  ASSERT_EQ(controllers.size(), 1);
  EXPECT_EQ(controllers.front().value(u"parentWindow").toInteger(), static_cast<qint64>(fWindowParent->Handle()));
  const auto parentWidget =
      RuntimeExport<webview2::TQuillWebView2TestParentWidget>(webview2::kQuillWebView2TestParentWidgetName);
  ASSERT_NE(parentWidget, nullptr);
  void* widget = nullptr;
  ASSERT_EQ(parentWidget(browser.CoreWebView2Controller()->BaseIntf(), &widget), com::S_OK);
  EXPECT_EQ(widget, static_cast<void*>(fWindowParent->Widget()));

  fWindowParent->SetBounds(0, 0, 400, 250);
  ASSERT_FALSE(Bounds().isEmpty());
  EXPECT_EQ(Bounds().back(), Rect(400, 250));
  EXPECT_EQ(browser.Bounds().right, 400);
  EXPECT_EQ(browser.Bounds().bottom, 250);
}

TEST_F(WVWindowParentTest, WithoutABrowserAForeignChildKeepsTheWholeClientArea) {
  const win::HWND child = win::RegisterRuntimeWindow(QStringLiteral("ForeignChild"), QString(), fWindowParent->Handle());
  ASSERT_NE(child, 0u);
  auto* widget = new QWidget(fWindowParent->Widget());  // owned by the window parent's widget
  widget->setProperty(QUILL_WINDOW_HANDLE_PROPERTY, QVariant::fromValue<qulonglong>(child));
  widget->setGeometry(7, 9, 20, 30);
  EXPECT_EQ(fWindowParent->ChildWindowHandle(), child);

  fWindowParent->SetBounds(0, 0, 260, 140);
  EXPECT_EQ(widget->geometry(), QRect(0, 0, 260, 140));
  fWindowParent->InvalidateChildren();
  (void)win::DestroyWindow(child);
  EXPECT_EQ(fWindowParent->ChildWindowHandle(), 0u);
}

TEST_F(WVWindowParentTest, ABrowserFreedFirstClearsTheLink) {
  StartLoader();
  CreateInWindowParent();
  ASSERT_EQ(fWindowParent->Browser(), fBrowser.get());
  fBrowser.reset();
  EXPECT_EQ(fWindowParent->Browser(), nullptr);
  // A later resize and focus touch nothing of the freed component.
  fWindowParent->SetBounds(0, 0, 123, 45);
  fWindowParent->SetFocus();
  // Unlinking by hand leaves nothing behind either: the component outlives the
  // control here, and its going tells nobody.
  CreateInWindowParent();
  fWindowParent->SetBrowser(nullptr);
  fWindowParent.reset();
  fBrowser.reset();
}

TEST_F(WVWindowParentTest, TheFocusGoesIntoThePageAndHidingLeavesTheBrowsersVisibility) {
  StartLoader();
  CreateInWindowParent();
  TWVBrowser& browser = *fBrowser;
  const bool visible = browser.IsVisible();
  fWindowParent->SetFocus();
  const QList<QJsonObject> moves = ArgumentsOf(QStringLiteral("MoveFocus"));
  ASSERT_EQ(moves.size(), 1);
  EXPECT_EQ(moves.front().value(u"reason").toInt(-1), static_cast<int>(COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC));

  const qsizetype visibilityWrites = ArgumentsOf(QStringLiteral("put_IsVisible")).size();
  fWindowParent->SetVisible(false);
  (void)win::ProcessMessages();
  EXPECT_EQ(browser.IsVisible(), visible);
  EXPECT_EQ(ArgumentsOf(QStringLiteral("put_IsVisible")).size(), visibilityWrites);
  fWindowParent->SetVisible(true);
  EXPECT_EQ(browser.IsVisible(), visible);
}

}  // namespace
}  // namespace webview2test
