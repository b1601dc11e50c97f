/*
 * Drives the browser control's child windows by handle and checks what reaches them against the
 * library's call log. A test creates the control, takes its window from get_HWND, walks down by
 * class name to the view and the server inside it, and sends raw messages there. Calls then picks
 * out the records by object and method name, so a log cleared beforehand holds just the messages
 * under test. The last test covers the end of that path, where a closed control or an unknown
 * parent has to fail with a definite code.
 */
#include "platform/runtimes/webbrowser/WebBrowserFixture.h"

#include "platform/win/RuntimeWindows.h"

namespace webbrowsertest {
namespace {

constexpr win::UINT kWmCommand = 0x0111;
constexpr win::UINT kWmMouseWheel = 0x020A;

// The delta goes through uint16 first so that its sign bits cannot spread past its own 16: -120
// becomes 0xFF88, and with keys 0x8 the low 32 bits are 0xFF880008.
win::WPARAM WheelWParam(std::int16_t aDelta, std::uint16_t aKeys) {
  return (static_cast<win::WPARAM>(static_cast<std::uint16_t>(aDelta)) << 16) | aKeys;
}

// Y takes the high half and x the low one. (40, -3) packs to 0xFFFD0028; without the 16-bit cast a
// negative x would overwrite y with ones.
win::LPARAM PointLParam(std::int16_t aX, std::int16_t aY) {
  return static_cast<win::LPARAM>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(aY)) << 16) |
                                  static_cast<std::uint16_t>(aX));
}

TEST_F(WebBrowserTest, TheChildWindowsAreFoundByClassAndRecordTheCommandsSentToThem) {
  ServePages(QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("http://page.test/")}}});
  MakeControl();
  HWND control = 0;
  ASSERT_EQ(fControl->get_HWND(&control), com::S_OK);
  EXPECT_EQ(win::FindChildWindow(fParent, 0, QLatin1String(kShellEmbeddingClass)), control);
  // As the wrapper walks them: the control's first child, and that one's.
  const HWND view = win::FindChildWindow(control, 0, QLatin1String(kShellDocObjectViewClass));
  ASSERT_NE(view, 0u);
  const HWND server = win::FindChildWindow(view, 0, QLatin1String(kInternetExplorerServerClass));
  ASSERT_NE(server, 0u);
  // The search covers direct children alone: the server is a grandchild of the control, so looking
  // for it from there yields 0.
  EXPECT_EQ(win::FindChildWindow(control, 0, QLatin1String(kInternetExplorerServerClass)), 0u);

  Library().clearCallLog();
  for (const win::WPARAM id : {258u, 260u, 395u}) EXPECT_EQ(win::SendMessage(view, kWmCommand, id, 0), 0);
  for (const win::WPARAM id : {2137u, 6042u}) EXPECT_EQ(win::SendMessage(server, kWmCommand, id, 0), 0);
  QStringList seen;
  for (const QJsonObject& call : Calls(QStringLiteral("WebBrowser"), QStringLiteral("WM_COMMAND")))
    seen.append(call.value(QLatin1String("window")).toString() + QLatin1Char(' ') +
                QString::number(call.value(QLatin1String("id")).toInt()));
  EXPECT_EQ(seen, (QStringList{"Shell DocObject View 258", "Shell DocObject View 260", "Shell DocObject View 395",
                               "Internet Explorer_Server 2137", "Internet Explorer_Server 6042"}));
}

TEST_F(WebBrowserTest, AForwardedWheelMessageReachesThePageShown) {
  ServePages(QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("http://page.test/")}}});
  MakeControl();
  ASSERT_EQ(fControl->Navigate(Wide(QStringLiteral("http://page.test/")), nullptr, nullptr, nullptr, nullptr),
            com::S_OK);
  Pump();
  HWND control = 0;
  ASSERT_EQ(fControl->get_HWND(&control), com::S_OK);
  const HWND view = win::FindChildWindow(control, 0, QLatin1String(kShellDocObjectViewClass));
  const HWND server = win::FindChildWindow(view, 0, QLatin1String(kInternetExplorerServerClass));
  ASSERT_NE(server, 0u);
  // Both negative values check sign handling: they must be logged as -120 and -3, not as 65416 and
  // 65533.
  EXPECT_EQ(win::SendMessage(server, kWmMouseWheel, WheelWParam(-120, 0x8), PointLParam(40, -3)), 0);
  const auto wheel = Calls(QStringLiteral("Page"), QStringLiteral("MouseWheel"));
  ASSERT_EQ(wheel.size(), 1);
  EXPECT_EQ(wheel.first().value(QLatin1String("url")).toString(), QStringLiteral("http://page.test/"));
  EXPECT_EQ(wheel.first().value(QLatin1String("window")).toString(), QLatin1String(kInternetExplorerServerClass));
  EXPECT_EQ(wheel.first().value(QLatin1String("delta")).toInt(), -120);
  EXPECT_EQ(wheel.first().value(QLatin1String("keys")).toInt(), 0x8);
  EXPECT_EQ(wheel.first().value(QLatin1String("x")).toInt(), 40);
  EXPECT_EQ(wheel.first().value(QLatin1String("y")).toInt(), -3);
}

TEST_F(WebBrowserTest, AClosedControlsWindowsTakeNoMoreMessagesAndABadParentIsRefused) {
  MakeControl();
  HWND control = 0;
  ASSERT_EQ(fControl->get_HWND(&control), com::S_OK);
  const HWND view = win::FindChildWindow(control, 0, QLatin1String(kShellDocObjectViewClass));
  ASSERT_EQ(fControl.As<IWebBrowserEmbedding>()->Close(), com::S_OK);
  Library().clearCallLog();
  // The handle was taken before Close, since get_HWND fails afterwards. A handled command also
  // returns 0, so the empty log is what shows that nothing received this one.
  EXPECT_EQ(win::SendMessage(view, kWmCommand, 258, 0), 0);
  EXPECT_TRUE(Calls(QStringLiteral("WebBrowser"), QStringLiteral("WM_COMMAND")).isEmpty());
  EXPECT_EQ(fControl->get_HWND(&control), com::E_FAIL);

  // A parent that is no live window of the host's.
  EXPECT_EQ(fControl.As<IWebBrowserEmbedding>()->InPlaceActivate(0x7FFFFFF0u), com::HResultFromSystemError(1400));
  // Without a resolver even the fixture's own parent, a good window until now, is refused, and
  // with E_FAIL instead of the system error.
  Library().setWindowResolver(nullptr);
  EXPECT_EQ(fControl.As<IWebBrowserEmbedding>()->InPlaceActivate(fParent), com::E_FAIL);
}

}  // namespace
}  // namespace webbrowsertest
