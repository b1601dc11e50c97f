// The legacy control over the web engine: what its page asks of its window and of the
// user goes through the host.
#include "WebBrowserQtFixture.h"

#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"

#include <QWebEngineView>

namespace webbrowserqt {
namespace {

constexpr std::int32_t kIdOk = 1;
constexpr std::int32_t kIdCancel = 2;
constexpr std::int32_t kPrivate = navNoHistory | navNoReadFromCache | navNoWriteToCache;

// The opener's host hands aReceiver, while it holds one, to the page's new windows.
void HandNewWindowsTo(const TQtControl& aOpener, com::TComPtr<IWebBrowser2>& aReceiver, bool& aAsked) {
  aOpener.sink->handler = [&aReceiver, &aAsked](DISPID aDispId, TVariant* aArgs, std::int32_t) {
    if (aDispId == DISPID_NEWWINDOW2 && aReceiver) {
      *aArgs[0].RefTarget<IDispatch*>() = com::TComPtr<IWebBrowser2>(aReceiver).Detach();
      aAsked = true;
    }
  };
}

}  // namespace

// A page's new window: the flags tell a click from a timer and a sized window from a
// tab; the control the host hands back shows the page the engine opened.
TEST_F(WebBrowserQtTest, ANewWindowGoesToTheControlTheHostHandsBack) {
  const TQtControl opener = Control();
  ASSERT_TRUE(opener.control);
  QList<std::uint32_t> flags;
  com::TComPtr<IWebBrowser2> receiver;
  opener.sink->handler = [&](DISPID aDispId, TVariant* aArgs, std::int32_t) {
    if (aDispId == DISPID_NEWWINDOW2 && receiver)
      *aArgs[0].RefTarget<IDispatch*>() = com::TComPtr<IWebBrowser2>(receiver).Detach();
    if (aDispId == DISPID_NEWWINDOW3) flags.append(static_cast<std::uint32_t>(aArgs[2].AsInt()));
  };
  ASSERT_TRUE(Load(opener, Url("/opener.html")));
  const TQtControl popup = Control();
  ASSERT_TRUE(popup.control);
  receiver = popup.control;
  // The popup's control makes its view only for the page it is handed.
  ASSERT_TRUE(ClickUntil(100, 100, [&] { return !flags.isEmpty(); }));
  ASSERT_EQ(flags.size(), 1);
  EXPECT_EQ(flags.value(0), NWMF_USERINITED | NWMF_FIRST | NWMF_SUGGESTTAB);
  // The title may come after the load's end on a loaded machine.
  ASSERT_TRUE(Until([&] {
    return popup.Property(DISPID_LOCATIONURL) == Url("/two.html") && popup.TopCompleted() > 0 &&
           popup.Property(DISPID_LOCATIONNAME) == "two";
  })) << popup.Names().join(' ').toStdString();

  // A window with a size is suggested as one; handed nothing, nothing opens.
  receiver.Reset();
  ASSERT_TRUE(Load(opener, Url("/opener.html?sized")));
  ASSERT_TRUE(ClickUntilOn(0, 100, 400, [&] { return flags.size() == 2; }));
  EXPECT_EQ(flags.value(1), NWMF_USERINITED | NWMF_FIRST | NWMF_SUGGESTWINDOW);

  // A timer's window.open is no user's.
  ASSERT_TRUE(Load(opener, Url("/opener-timer.html")));
  ASSERT_TRUE(Until([&] { return flags.size() == 3; }));
  EXPECT_EQ(flags.value(2), NWMF_SUGGESTTAB);
  ASSERT_TRUE(Load(opener, Url("/one.html?after-timer")));
  ASSERT_TRUE(
      fServer->AwaitAccessLog([](const QStringList& aLines) { return aLines.join('\n').contains("after-timer"); }));
  EXPECT_FALSE(fServer->AccessLogLines().join('\n').contains("from-timer"));
}

// The page handed to a popup's control runs with that control's host's flags: with
// scripts off, its script does not run.
TEST_F(WebBrowserQtTest, APopupRunsWithItsHostsFlags) {
  const TQtControl opener = Control();
  ASSERT_TRUE(opener.control);
  com::TComPtr<IWebBrowser2> receiver;
  bool asked = false;
  HandNewWindowsTo(opener, receiver, asked);
  ASSERT_TRUE(Load(opener, Url("/opener-scripted.html")));
  const TQtControl popup = Control();
  ASSERT_TRUE(popup.control);
  popup.site->downloadControl = 0x10 | 0x80;  // images, no scripts
  receiver = popup.control;
  ASSERT_TRUE(ClickUntilOn(0, 100, 100, [&] { return asked; }));
  ASSERT_TRUE(Until([&] {
    return popup.Property(DISPID_LOCATIONURL) == Url("/scripted.html?popup") && popup.TopCompleted() > 0;
  })) << popup.Names().join(' ').toStdString();
  EXPECT_EQ(popup.Property(DISPID_LOCATIONNAME), "Before");
}

// A private page's popup keeps its opener's profile, and its downloads still go to
// its own host's download service.
TEST_F(WebBrowserQtTest, APrivatePopupsDownloadGoesToItsHost) {
  const TQtControl opener = Control();
  ASSERT_TRUE(opener.control);
  com::TComPtr<IWebBrowser2> receiver;
  bool asked = false;
  HandNewWindowsTo(opener, receiver, asked);
  ASSERT_TRUE(Load(opener, Url("/opener.html?private"), kPrivate));
  const TQtControl popup = Control();
  ASSERT_TRUE(popup.control);
  popup.site->takeDownloads = true;
  receiver = popup.control;
  ASSERT_TRUE(ClickUntilOn(0, 100, 100, [&] { return asked; }));
  ASSERT_TRUE(Until([&] { return popup.TopCompleted() > 0; })) << popup.Names().join(' ').toStdString();
  const QString file = Url("/attachment/two.html?private");
  const TVariant none = TVariant::NotGiven();
  ASSERT_EQ(popup.control->Navigate(Wide(file), &none, nullptr, nullptr, nullptr), com::S_OK);
  ASSERT_TRUE(Until([&] { return !popup.site->downloads.isEmpty(); })) << popup.Names().join(' ').toStdString();
  EXPECT_EQ(popup.site->downloads, QStringList{file});
}

// A popup's control tells its host the size the opener asked for, as a window's
// features; its page that resizes its window asks the host's window services.
TEST_F(WebBrowserQtTest, APopupsResizeGoesToTheHostsWindowServices) {
  const TQtControl opener = Control();
  ASSERT_TRUE(opener.control);
  com::TComPtr<IWebBrowser2> receiver;
  bool asked = false;
  HandNewWindowsTo(opener, receiver, asked);
  ASSERT_TRUE(Load(opener, Url("/opener-resizer.html")));
  const TQtControl popup = Control();
  ASSERT_TRUE(popup.control);
  receiver = popup.control;
  ASSERT_TRUE(ClickUntilOn(0, 100, 100, [&] { return asked; }));
  ASSERT_TRUE(Until([&] { return popup.site->asked.contains("resizeTo"); })) << popup.Names().join(' ').toStdString();
  const QList<TSeenEvent> widths = popup.Of("WindowSetWidth");
  ASSERT_GE(widths.size(), 2);
  // First the size the opener asked for, as the window's features; then the page's own.
  EXPECT_EQ(widths.first().Numbers, QList<std::int32_t>{300});
  EXPECT_EQ(popup.Of("WindowSetHeight").value(0).Numbers, QList<std::int32_t>{200});
  EXPECT_EQ(widths.last().Numbers, QList<std::int32_t>{320});
  EXPECT_EQ(popup.Of("WindowSetHeight").last().Numbers, QList<std::int32_t>{240});
}

// A window the engine opens at no address of the network (none, about:blank with a
// fragment, about:srcdoc, a script's address) shows in the control the host hands back
// all the same; no page is left held.
TEST_F(WebBrowserQtTest, AWindowOpenedAtNoAddressShowsInTheControlHandedBack) {
  for (const char* query : {"", "about%3Ablank%23x", "about%3Asrcdoc", "javascript%3A0"}) {
    SCOPED_TRACE(query);
    const qsizetype views = [this] {
      qsizetype made = 0;
      while (View(made) != nullptr) ++made;
      return made;
    }();
    const TQtControl opener = Control();
    const TQtControl popup = Control();
    ASSERT_TRUE(opener.control && popup.control);
    com::TComPtr<IWebBrowser2> receiver = popup.control;
    bool asked = false;
    HandNewWindowsTo(opener, receiver, asked);
    ASSERT_TRUE(Load(opener, Url("/opener-named.html?") + query));
    // The opener's view is made first; the popup's control makes its own for the page
    // it is handed, the one its opener named.
    ASSERT_TRUE(Until([&] { return asked && View(views + 1) != nullptr; })) << popup.Names().join(' ').toStdString();
    EXPECT_TRUE(Until(Answers(*View(views + 1), QStringLiteral("window.name"),
                              [](const QVariant& aName) { return aName.toString() == "named"; })))
        << popup.Names().join(' ').toStdString();
    EXPECT_TRUE(Until([] { return qtengine::HeldPages() == 0; })) << qtengine::HeldPages();
  }
}

// The page's alert and confirm show through the host's message box; the confirm's
// answer goes back to the page.
TEST_F(WebBrowserQtTest, MessageBoxesAreTheHostsAndAnswerThePage) {
  struct TCase {
    std::int32_t answer;
    const char* title;
  };
  for (const TCase& each : {TCase{kIdOk, "answered true"}, TCase{kIdCancel, "answered false"}}) {
    const TQtControl made = Control();
    ASSERT_TRUE(made.control);
    made.site->messageAnswer = each.answer;
    ASSERT_TRUE(Load(made, Url("/boxes.html?") + QString::number(each.answer)));
    ASSERT_TRUE(Until([&] { return made.Property(DISPID_LOCATIONNAME) == each.title; }))
        << made.Property(DISPID_LOCATIONNAME).toStdString();
    EXPECT_EQ(made.site->messages, (QStringList{"Hello", "Go on?"}));
  }
}

}  // namespace webbrowserqt
