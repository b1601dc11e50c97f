// The binding's host services over the window layer, under the offscreen platform: a
// control's handle is a window with its widget, a window the runtime registers becomes
// a runtime window of the layer under its parent, and nothing is a window for 0 or a
// destroyed handle.
#include <gtest/gtest.h>

#include <QWidget>

#include "chromium/component/ui/uCEFWindowLayerHostServices.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"

namespace {

TEST(CefWindowLayerHostServices, ControlsAndRegisteredWindowsAreWindowsWithTheirWidgets) {
  (void)EnsureApplication();
  TCefWindowLayerHostServices host;
  auto form = TComponent::Create<TCustomForm>();
  auto* panel = TComponent::CreateOwned<TPanel>(*form);
  panel->SetParent(form.get());
  const win::HWND parent = panel->Handle();
  ASSERT_NE(parent, 0u);
  EXPECT_TRUE(host.IsWindow(parent));
  EXPECT_EQ(host.WidgetOf(parent), static_cast<void*>(panel->Widget()));
  EXPECT_EQ(host.DPIForWindow(parent), host.ScreenLogicalDPI());
  EXPECT_GT(host.ScreenLogicalDPI(), 0);

  const win::HWND made = host.RegisterWindow(QStringLiteral("CefBrowserWindow"), QStringLiteral("page"), parent);
  ASSERT_NE(made, 0u);
  EXPECT_TRUE(host.IsWindow(made));
  EXPECT_EQ(win::FindChildWindow(parent, 0, QStringLiteral("CefBrowserWindow"), QStringLiteral("page")), made);
  EXPECT_EQ(host.WidgetOf(made), nullptr) << "a runtime window has no control of the layer";
  EXPECT_GT(host.DPIForWindow(made), 0);

  ASSERT_TRUE(win::DestroyWindow(made));
  for (const win::HWND none : {win::HWND{0}, made}) {
    EXPECT_FALSE(host.IsWindow(none));
    EXPECT_EQ(host.WidgetOf(none), nullptr);
    EXPECT_EQ(host.DPIForWindow(none), 0);
  }
  EXPECT_FALSE(host.KeyboardState().AltDown);
}

}  // namespace
