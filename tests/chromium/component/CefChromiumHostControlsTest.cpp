// The windowed browser component and its host controls under the offscreen platform:
// the scripted browser made inside a linked host on a form and kept at its client
// size, snapshots, the owning form moved and resized on a page's request, the host's
// keys and dialog code, and DevTools in a window of their own or docked.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>
#include <QtEndian>

#include <memory>
#include <mutex>
#include <vector>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/component/ui/uCEFWidgetWindowHooks.h"
#include "chromium/component/ui/uCEFWindowParent.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "platform/vcl/Screens.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/RuntimeWindows.h"
#include "support/windows/TestWindowResolver.h"

namespace {

// The widget hooks, with the render window hidden from the search while HideRender
// holds, and the windows asked to paint again written down.
class TWatchedHooks final : public ICefWindowHooks {
 public:
  std::atomic<bool> HideRender{false};

  win::HWND FindChildWindow(win::HWND aParent, const QString& aClassName,
                            const std::optional<QString>& aTitle) const override {
    if (HideRender.load() && aClassName == QLatin1String(CEF_RENDER_WINDOW_CLASS)) return 0;
    return FHooks.FindChildWindow(aParent, aClassName, aTitle);
  }
  std::unique_ptr<ICefWindowHook> HookWindow(win::HWND aWindow, TCefWindowHookProc aProc) override {
    return FHooks.HookWindow(aWindow, std::move(aProc));
  }
  void InvalidateWindow(win::HWND aWindow) override {
    {
      const std::lock_guard lock(FLock);
      FInvalidated.push_back(aWindow);
    }
    FHooks.InvalidateWindow(aWindow);
  }
  QPoint ScreenToClient(win::HWND aWindow, QPoint aScreen) const override {
    return FHooks.ScreenToClient(aWindow, aScreen);
  }
  QPoint CursorPos() const override { return FHooks.CursorPos(); }
  [[nodiscard]] std::vector<win::HWND> TakeInvalidated() {
    const std::lock_guard lock(FLock);
    return std::exchange(FInvalidated, {});
  }

 private:
  TCefWidgetWindowHooks FHooks;
  mutable std::mutex FLock;  // guards FInvalidated
  std::vector<win::HWND> FInvalidated;
};

class CefChromiumHostControls : public TCefComponentFixture {
 protected:
  void SetUp() override {
    (void)EnsureApplication();
    TCefComponentFixture::SetUp();
    // The runtime reports the browser's view ready, and the component finds its windows.
    ASSERT_TRUE(LoadComponentScenario("render-view-ready.json"));
    SetScriptedWindowResolver(&TestWindowResolver());
    FHooks = std::make_unique<TWatchedHooks>();
    SetCefWindowHooks(FHooks.get());
    FForm = TComponent::Create<TCustomForm>();
    FForm->SetBounds(40, 30, 500, 400);
    FHost = TComponent::CreateOwned<TCEFLinkedWindowParent>(*FForm);
    FHost->SetParent(FForm.get());
    FHost->SetBounds(10, 10, 300, 200);
    FChromium = TComponent::CreateOwned<TChromium>(*FForm);
    FHost->SetChromium(FChromium);
    FForm->Show();
    FForm->Widget()->activateWindow();
    (void)RunQtUntil([&] { return FForm->Widget()->isActiveWindow(); }, 2000);
  }
  void TearDown() override {
    if (FChromium != nullptr && FChromium->BrowserCount() > 0) {
      EXPECT_TRUE(CloseAndWait(*FChromium));
    }
    FForm.reset();
    SetCefWindowHooks(nullptr);
    FHooks.reset();
    SetScriptedWindowResolver(nullptr);
    SetMonitorsOverride(std::nullopt);
    ForgetRegisteredWindows();
    TCefComponentFixture::TearDown();
  }
  [[nodiscard]] bool CreateInHost() {
    return FChromium->CreateBrowser(FHost, QStringLiteral("Quill page")) &&
           PumpUntil([&] { return FChromium->Initialized() && FChromium->RenderHandle() != 0; });
  }

  std::unique_ptr<TWatchedHooks> FHooks;
  std::unique_ptr<TCustomForm> FForm;
  TCEFLinkedWindowParent* FHost = nullptr;
  TChromium* FChromium = nullptr;
};

QRect GeometryOf(win::HWND aWindow) {
  const QWidget* widget = CefWidgetOfWindow(aWindow);
  return widget != nullptr ? widget->geometry() : QRect();
}

TEST_F(CefChromiumHostControls, TheBrowserIsMadeInsideTheLinkedHostAndKeptAtItsClientSize) {
  EXPECT_EQ(FHost->ChildWindowHandle(), 0u) << "no browser and no child yet";
  ASSERT_TRUE(CreateInHost());
  const win::HWND browser = FChromium->WindowHandle();
  ASSERT_NE(browser, 0u);
  EXPECT_EQ(FHost->ChildWindowHandle(), browser);
  EXPECT_EQ(win::FirstChildWindow(FHost->Handle()), browser) << "the browser window is the host's child";
  const QWidget* widget = CefWidgetOfWindow(browser);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->parentWidget(), FHost->Widget());
  EXPECT_EQ(GeometryOf(browser), QRect(0, 0, 300, 200));

  for (const QSize size : {QSize(420, 260), QSize(120, 90), QSize(640, 480)}) {
    FHost->SetBounds(10, 10, size.width(), size.height());
    EXPECT_EQ(GeometryOf(browser), QRect(QPoint(0, 0), size));
  }
  // Moved away behind the host's back, the next sizing puts it back.
  CefWidgetOfWindow(browser)->setGeometry(5, 7, 50, 40);
  FHost->UpdateSize();
  EXPECT_EQ(GeometryOf(browser), QRect(0, 0, 640, 480));
}

TEST_F(CefChromiumHostControls, TheLinkedHostHandsItsFocusToTheBrowserThroughTheComponent) {
  ASSERT_TRUE(CreateInHost());
  const QWidget* render = CefWidgetOfWindow(FChromium->RenderHandle());
  ASSERT_NE(render, nullptr);
  ASSERT_FALSE(render->hasFocus());
  FHost->SetTabStop(true);
  FHost->SetFocus();
  EXPECT_TRUE(PumpUntil([&] { return render->hasFocus(); })) << "the page has the keyboard now";
}

TEST_F(CefChromiumHostControls, TheRenderedPageIsSavedAsABitmapOfItsClientSize) {
  QBuffer stream;
  ASSERT_TRUE(stream.open(QIODevice::ReadWrite));
  EXPECT_FALSE(FChromium->SaveAsBitmapStream(&stream)) << "no render window yet";
  std::unique_ptr<TBitmap> none;
  EXPECT_FALSE(FChromium->TakeSnapshot(none));
  ASSERT_TRUE(CreateInHost());
  FHost->SetBounds(10, 10, 320, 240);
  const QRect render = GeometryOf(FChromium->RenderHandle());
  ASSERT_EQ(render.size(), QSize(320, 240));

  EXPECT_FALSE(FChromium->SaveAsBitmapStream(nullptr));
  ASSERT_TRUE(FChromium->SaveAsBitmapStream(&stream));
  EXPECT_EQ(stream.pos(), 0);
  const QByteArray file = stream.data();
  ASSERT_EQ(file.size(), 54 + 320 * 240 * 4);
  EXPECT_TRUE(file.startsWith("BM"));
  EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 2), quint32(file.size()));
  EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 10), 54u);
  EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 18), 320);
  EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + 22), 240);
  TBitmap read;
  EXPECT_TRUE(read.LoadFromBMPData(file)) << "a BMP file the class library reads";
  EXPECT_EQ(read.Width(), 320);

  // A snapshot replaces the bitmap it was given, which goes.
  auto old = std::make_unique<TBitmap>();
  old->SetSize(8, 8);
  const std::weak_ptr<gfx::TDibSection> oldPixels = old->Handle();
  std::unique_ptr<TBitmap> snapshot = std::move(old);
  ASSERT_TRUE(FChromium->TakeSnapshot(snapshot));
  ASSERT_TRUE(snapshot);
  EXPECT_TRUE(oldPixels.expired()) << "the replaced bitmap was freed";
  EXPECT_EQ(snapshot->Width(), 320);
  EXPECT_EQ(snapshot->Height(), 240);

  // The host's own snapshot needs a bitmap to replace, then takes the child window.
  std::unique_ptr<TBitmap> empty;
  EXPECT_FALSE(FHost->TakeSnapshot(empty));
  auto given = std::make_unique<TBitmap>();
  ASSERT_TRUE(FHost->TakeSnapshot(given));
  EXPECT_EQ(given->Width(), 320);
  EXPECT_EQ(given->Height(), 240);
}

TEST_F(CefChromiumHostControls, TheOwningFormIsResizedToAClientOfAtLeast100AndKeptOnTheDesktop) {
  // A monitor left of the primary one: the desktop starts at -1280.
  SetMonitorsOverride(std::vector<TMonitorInfo>{{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}, true},
                                                {TRect{-1280, 0, 0, 1024}, TRect{-1280, 0, 0, 1024}, false}});
  FChromium->ResizeFormWidthTo(50);
  EXPECT_EQ(FForm->ClientWidth(), 100);
  FChromium->ResizeFormHeightTo(-5);
  EXPECT_EQ(FForm->ClientHeight(), 100);
  FChromium->ResizeFormWidthTo(640);
  FChromium->ResizeFormHeightTo(480);
  EXPECT_EQ(FForm->ClientWidth(), 640);
  EXPECT_EQ(FForm->ClientHeight(), 480);

  struct TRow {
    const char* Name;
    std::function<void()> Move;
    int Left;
    int Top;
  };
  const std::vector<TRow> rows{
      {"a negative x on a desktop of negative left", [&] { FChromium->MoveFormTo(-500, 20); }, 0, 20},
      {"beyond the right edge: flush with it", [&] { FChromium->MoveFormTo(5000, 20); }, 1920 - 640, 20},
      {"beyond the bottom: flush with it", [&] { FChromium->MoveFormTo(100, 900); }, 100, 1040 - 480},
      {"inside", [&] { FChromium->MoveFormTo(300, 200); }, 300, 200},
      {"by an offset", [&] { FChromium->MoveFormBy(-50, 25); }, 250, 225},
      {"by an offset past the top", [&] { FChromium->MoveFormBy(0, -400); }, 250, 0},
      {"the left alone", [&] { FChromium->SetFormLeftTo(-10); }, 0, 0},
      {"the top alone", [&] { FChromium->SetFormTopTo(70); }, 0, 70},
  };
  for (const TRow& row : rows) {
    row.Move();
    EXPECT_EQ(FForm->Left(), row.Left) << row.Name;
    EXPECT_EQ(FForm->Top(), row.Top) << row.Name;
    EXPECT_EQ(FForm->Width(), 640) << row.Name;
  }

  // A component that no form owns moves nothing.
  auto alone = TComponent::Create<TChromium>();
  alone->MoveFormTo(0, 0);
  alone->ResizeFormWidthTo(300);
  EXPECT_EQ(FForm->Left(), 0);
  EXPECT_EQ(FForm->Width(), 640);
}

TEST_F(CefChromiumHostControls, ALinkedHostWithoutABrowserFallsBackToItsFirstChildThenZero) {
  EXPECT_EQ(FHost->ChildWindowHandle(), 0u);
  const win::HWND child = win::RegisterRuntimeWindow(QStringLiteral("Quill_Child"), QString(), FHost->Handle());
  ASSERT_NE(child, 0u);
  EXPECT_EQ(FHost->ChildWindowHandle(), child) << "the component has no browser window";
  (void)win::DestroyWindow(child);
  EXPECT_EQ(FHost->ChildWindowHandle(), 0u);

  // Freeing the linked component clears the link.
  ASSERT_TRUE(FForm->FreeComponent(FChromium));
  FChromium = nullptr;
  EXPECT_EQ(FHost->Chromium(), nullptr);
  EXPECT_EQ(FHost->ChildWindowHandle(), 0u);
}

TEST_F(CefChromiumHostControls, TheHostsWantArrowsAndCharactersAndLeaveOnlyArrowsEnterAndEscToTheForm) {
  auto* plain = TComponent::CreateOwned<TCEFWindowParent>(*FForm);
  plain->SetParent(FForm.get());
  plain->SetBounds(10, 220, 100, 60);
  auto* ok = TComponent::CreateOwned<TButton>(*FForm);
  ok->SetParent(FForm.get());
  ok->SetBounds(200, 300, 80, 24);
  ok->SetDefault(true);
  auto* cancel = TComponent::CreateOwned<TButton>(*FForm);
  cancel->SetParent(FForm.get());
  cancel->SetBounds(300, 300, 80, 24);
  cancel->SetCancel(true);
  std::string clicks;
  ok->OnClick = [&](TObject*) { clicks += "ok;"; };
  cancel->OnClick = [&](TObject*) { clicks += "cancel;"; };

  for (TCEFWinControl* host : std::vector<TCEFWinControl*>{FHost, plain}) {
    EXPECT_EQ(host->Perform(win::WM_GETDLGCODE, 0, 0), 0x81);
    for (const int key : {win::VK_LEFT, win::VK_UP, win::VK_RIGHT, win::VK_DOWN, win::VK_RETURN, win::VK_ESCAPE})
      EXPECT_EQ(host->Perform(win::CM_WANTSPECIALKEY, key, 0), 0) << key;
    for (const int key : {win::VK_TAB, int('A'), 0x74 /* F5 */, 0x2E /* Delete */})
      EXPECT_EQ(host->Perform(win::CM_WANTSPECIALKEY, key, 0), 1) << key;

    std::vector<int> reached;
    host->OnKeyDown = [&](TObject*, int& aKey, TShiftState) { reached.push_back(aKey); };
    host->SetTabStop(true);
    host->SetFocus();
    clicks.clear();
    for (const int key : {win::VK_TAB, win::VK_LEFT, win::VK_DOWN, win::VK_RETURN, win::VK_ESCAPE})
      ASSERT_TRUE(TWinControl::DeliverInput(*host, win::WM_KEYDOWN, key, 1));
    EXPECT_EQ(clicks, "ok;cancel;") << "Enter and Esc went to the form's buttons";
    EXPECT_EQ(reached, (std::vector<int>{win::VK_TAB, win::VK_LEFT, win::VK_DOWN}))
        << "Tab and the arrows stayed with the host";
    EXPECT_TRUE(host->Focused()) << "Tab moved no focus";
  }
}

TEST_F(CefChromiumHostControls, DevToolsOpenInAWindowOfTheirOwnOwnedByTheBrowserOrDockedInAControl) {
  FChromium->ShowDevTools(TPoint{1, 1});
  EXPECT_FALSE(ScriptedRecordedCall(QStringLiteral("show_dev_tools")).contains("arguments")) << "no browser yet";
  ASSERT_TRUE(CreateInHost());
  ForgetScriptedRecordedCalls();
  FChromium->ShowDevTools(TPoint{INT_MIN, 0});
  QJsonArray arguments = ScriptedRecordedCall(QStringLiteral("show_dev_tools")).value("arguments").toArray();
  ASSERT_EQ(arguments.size(), 3);
  QJsonObject window = arguments.at(0).toObject();
  EXPECT_EQ(window.value("window_name").toString(), QStringLiteral("DevTools"));
  EXPECT_EQ(window.value("style").toInteger(), qint64(CEF_POPUP_WINDOW_STYLE)) << "a top-level window";
  EXPECT_EQ(window.value("parent_window").toInteger(), qint64(FChromium->WindowHandle())) << "owned by the browser";
  EXPECT_TRUE(arguments.at(2).isNull()) << "no element inspected";
  ASSERT_TRUE(PumpUntil([&] { return FChromium->HasDevTools(); }));
  FChromium->CloseDevTools(nullptr);
  ASSERT_TRUE(PumpUntil([&] { return !FChromium->HasDevTools(); }));

  auto* dock = TComponent::CreateOwned<TPanel>(*FForm);
  dock->SetParent(FForm.get());
  dock->SetName(QStringLiteral("DevToolsDock"));
  dock->SetBounds(10, 220, 200, 150);
  ForgetScriptedRecordedCalls();
  FChromium->ShowDevTools(TPoint{3, 4}, dock);
  arguments = ScriptedRecordedCall(QStringLiteral("show_dev_tools")).value("arguments").toArray();
  ASSERT_EQ(arguments.size(), 3);
  window = arguments.at(0).toObject();
  EXPECT_EQ(window.value("window_name").toString(), QStringLiteral("DevToolsDock"));
  EXPECT_EQ(window.value("style").toInteger(), qint64(CEF_CHILD_WINDOW_STYLE));
  EXPECT_EQ(window.value("parent_window").toInteger(), qint64(dock->Handle()));
  EXPECT_EQ(window.value("ex_style").toInteger(), 0);
  EXPECT_EQ(window.value("bounds").toObject(), (QJsonObject{{"x", 0}, {"y", 0}, {"width", 200}, {"height", 150}}));
  EXPECT_EQ(arguments.at(2).toObject(), (QJsonObject{{"x", 3}, {"y", 4}}));
  ASSERT_TRUE(PumpUntil([&] { return FChromium->HasDevTools(); }));
  // The DevTools browser's window leaves the dock before DevTools close.
  const win::HWND devTools = win::RegisterRuntimeWindow(QStringLiteral("Chrome_WidgetWin_1"), QString(), dock->Handle());
  ASSERT_EQ(win::FirstChildWindow(dock->Handle()), devTools);
  FChromium->CloseDevTools(dock);
  EXPECT_EQ(win::FirstChildWindow(dock->Handle()), 0u);
  EXPECT_TRUE(win::IsWindow(devTools));
  EXPECT_EQ(win::FindChildWindow(0, 0, QStringLiteral("Chrome_WidgetWin_1")), devTools) << "now a top-level window";
  EXPECT_TRUE(PumpUntil([&] { return !FChromium->HasDevTools(); }));
  (void)win::DestroyWindow(devTools);
}

TEST_F(CefChromiumHostControls, InvalidateRepaintsTheRenderWindowOrBeforeItIsKnownTheBrowserWindow) {
  FHooks->HideRender.store(true);
  ASSERT_TRUE(FChromium->CreateBrowser(FHost) && PumpUntil([&] { return FChromium->Initialized(); }));
  // The runtime's report of the view found no render window.
  ASSERT_TRUE(WaitScenarioPlayed(1));
  ASSERT_TRUE(RunOnCefUi([] {}));
  ASSERT_EQ(FChromium->RenderHandle(), 0u);
  (void)FHooks->TakeInvalidated();
  FChromium->Invalidate();
  EXPECT_EQ(FHooks->TakeInvalidated(), std::vector<win::HWND>{FChromium->WindowHandle()});
  EXPECT_TRUE(ScriptedRecordedMembers(QStringLiteral("cef_browser_host_t")).filter("invalidate").isEmpty())
      << "a windowed browser is not asked to repaint itself";

  FHooks->HideRender.store(false);
  FChromium->DoRenderViewReady(FChromium->Browser());
  ASSERT_NE(FChromium->RenderHandle(), 0u);
  FChromium->Invalidate();
  EXPECT_EQ(FHooks->TakeInvalidated(), std::vector<win::HWND>{FChromium->RenderHandle()});
}

}  // namespace
