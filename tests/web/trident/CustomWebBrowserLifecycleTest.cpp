// The host's calls before and after the control is connected, the window's
// re-creation, and the host freed with the control's work still queued.
#include "web/trident/TridentFixture.h"

#include <QJsonDocument>

#include "platform/runtimes/webbrowser/api/uWebBrowser.h"

namespace tridenttest {

using webbrowser::TVariant;

// The browser is used here without Show, so it has no window and no control. Calls that return
// something must give a neutral value, and calls that return nothing are judged together by the
// empty call log at the end.
TEST_F(TridentTest, BeforeTheWindowExistsEveryOperationDoesNothingAndRaisesNothing) {
  TVariant out;
  EXPECT_EQ(fBrowser->QueryStatusWB(webbrowser::OLECMDID_COPY), 0);
  EXPECT_FALSE(fBrowser->ExecWB(webbrowser::OLECMDID_COPY, webbrowser::OLECMDEXECOPT_DODEFAULT, TVariant(), out));
  EXPECT_EQ(fBrowser->GetProperty(QStringLiteral("anything")).Type(), webbrowser::VT_NULL);
  EXPECT_FALSE(fBrowser->ControlInterface());
  EXPECT_EQ(fBrowser->HWND(), 0u);
  EXPECT_TRUE(fBrowser->LocationURL().isEmpty());
  EXPECT_FALSE(fBrowser->Document());
  // None of these calls has a result to check. A call that reached a control, or created one on
  // demand, would show up in the log below.
  fBrowser->Navigate(QStringLiteral("http://quiet.test/"));
  fBrowser->Navigate2(TVariant::Text(QStringLiteral("http://quiet.test/")));
  fBrowser->GoBack();
  fBrowser->GoForward();
  fBrowser->GoHome();
  fBrowser->GoSearch();
  fBrowser->Refresh();
  fBrowser->NormalRefresh();
  fBrowser->Stop();
  fBrowser->ExecWB(webbrowser::OLECMDID_PRINT, webbrowser::OLECMDEXECOPT_DONTPROMPTUSER);
  fBrowser->PutProperty(QStringLiteral("key"), TVariant::I4(1));
  fBrowser->SetSilent(true);
  // Two different non-zero values make it visible if the conversion zeroes or swaps them when
  // there is no window to convert for.
  int cx = 5, cy = 6;
  fBrowser->ClientToWindow(cx, cy);
  EXPECT_EQ(cx, 5);
  EXPECT_EQ(cy, 6);
  fBrowser->Quit();
  // Work that one of the calls had queued gets its chance to run before the log is read, so an
  // empty log also rules out a delayed effect.
  Pump();
  // The control was never made: nothing reached it.
  EXPECT_TRUE(CallLog().isEmpty()) << QJsonDocument(CallLog()).toJson().toStdString();
}

// Three forms of Navigate are compared through what the control logged: the address alone, all
// arguments, and the overload that takes headers as its second argument.
TEST_F(TridentTest, OmittedArgumentsReachTheControlAsNotGiven) {
  ServePages({QJsonObject{{QStringLiteral("url"), QStringLiteral("http://given.test/")}}});
  Show();
  Pump();
  // Showing the browser already causes one navigation, to an empty address. It has to leave the
  // log, or the count below would be four and the indexes off by one.
  Exports().clearCallLog();
  fBrowser->Navigate(QStringLiteral("http://given.test/"));
  fBrowser->Navigate(QStringLiteral("http://given.test/"), TVariant::I4(webbrowser::navNoHistory),
                     TVariant::Text(QStringLiteral("_self")), TVariant::Text(QStringLiteral("a=1")),
                     TVariant::Text(QStringLiteral("X-A: 1")));
  fBrowser->Navigate(QStringLiteral("http://given.test/"), QStringLiteral("X-B: 2"));
  const QList<QJsonObject> navigations = Calls(QStringLiteral("WebBrowser"), QStringLiteral("Navigate"));
  ASSERT_EQ(navigations.size(), 3);
  EXPECT_FALSE(navigations[0].value(QLatin1String("postData")).toBool());
  EXPECT_EQ(navigations[0].value(QLatin1String("flags")).toInt(), 0);
  EXPECT_TRUE(navigations[0].value(QLatin1String("headers")).toString().isEmpty());
  EXPECT_TRUE(navigations[1].value(QLatin1String("postData")).toBool());
  EXPECT_EQ(navigations[1].value(QLatin1String("flags")).toInt(), webbrowser::navNoHistory);
  EXPECT_EQ(navigations[1].value(QLatin1String("targetFrame")).toString(), QStringLiteral("_self"));
  EXPECT_EQ(navigations[2].value(QLatin1String("headers")).toString(), QStringLiteral("X-B: 2"));
  EXPECT_FALSE(navigations[2].value(QLatin1String("postData")).toBool());
  // A refresh without a level is the control's normal one; the connected calls answer.
  fBrowser->Refresh2();
  const QList<QJsonObject> refreshes = Calls(QStringLiteral("WebBrowser"), QStringLiteral("Refresh2"));
  ASSERT_EQ(refreshes.size(), 1);
  EXPECT_EQ(refreshes[0].value(QLatin1String("level")).toInt(), webbrowser::REFRESH_NORMAL);
  // Only the supported bit is tested, since the status is a set of flags and others may be set
  // beside it.
  EXPECT_NE(fBrowser->QueryStatusWB(webbrowser::OLECMDID_COPY) & webbrowser::OLECMDF_SUPPORTED, 0);
  EXPECT_NE(fBrowser->HWND(), 0u);
  Pump();
}

// The test follows one browser through three states: first creation without an address, a new
// parent after a page was loaded, and no parent at all. The address survives the change of window
// although the control does not.
TEST_F(TridentTest, ANewParentReloadsTheAddressShownAndTheFirstCreationFailsQuietly) {
  ServePages({QJsonObject{{QStringLiteral("url"), QStringLiteral("http://kept.test/")},
                          {QStringLiteral("title"), QStringLiteral("Kept")}}});
  QStringList completed;
  // The handler belongs to the browser and not to the control, so it is set once and still fires
  // for the control created under the second parent.
  fBrowser->OnDocumentComplete = [&](TObject*, webbrowser::IDispatch*, const TVariant& aUrl) {
    completed.append(aUrl.AsText());
  };
  Show();
  Pump();
  // The first creation asks for an empty address, which the control refuses without a word.
  QList<QJsonObject> navigations = Calls(QStringLiteral("WebBrowser"), QStringLiteral("Navigate"));
  ASSERT_EQ(navigations.size(), 1);
  EXPECT_TRUE(navigations[0].value(QLatin1String("url")).toString().isEmpty());
  EXPECT_TRUE(completed.isEmpty());
  // The refused empty address is no failure of the creation: the control stays connected and can
  // take the next navigation.
  ASSERT_TRUE(fBrowser->ControlInterface());

  NavigateTo(QStringLiteral("http://kept.test/"));
  EXPECT_EQ(fBrowser->LocationURL(), QStringLiteral("http://kept.test/"));
  const win::HWND before = fBrowser->HWND();

  Exports().clearCallLog();
  completed.clear();
  // This parent is a local and goes away before the fixture's browser does. The SetParent(nullptr)
  // further down detaches the browser from it while both still exist.
  TWinControl other(nullptr);
  other.SetBounds(0, 0, 500, 400);
  fBrowser->SetParent(&other);
  Pump();
  // The old control closed, a new one sat in the window and loaded the page again.
  EXPECT_EQ(Calls(QStringLiteral("WebBrowser"), QStringLiteral("Close")).size(), 1);
  navigations = Calls(QStringLiteral("WebBrowser"), QStringLiteral("Navigate"));
  ASSERT_EQ(navigations.size(), 1);
  EXPECT_EQ(navigations[0].value(QLatin1String("url")).toString(), QStringLiteral("http://kept.test/"));
  // The list was emptied before the move, so this is exactly one completion, raised by the reload.
  EXPECT_EQ(completed, QStringList{QStringLiteral("http://kept.test/")});
  EXPECT_EQ(fBrowser->LocationURL(), QStringLiteral("http://kept.test/"));
  EXPECT_NE(fBrowser->HWND(), before);
  // No parent: no window, and nothing connected.
  fBrowser->SetParent(nullptr);
  EXPECT_FALSE(fBrowser->ControlInterface());
  // Once detached, the browser answers as it did before it ever had a window.
  EXPECT_EQ(fBrowser->QueryStatusWB(webbrowser::OLECMDID_COPY), 0);
  Pump();
}

// The handlers would count any event that still arrived. They capture a local counter that
// outlives the browser, so a late call would be seen as a wrong count.
TEST_F(TridentTest, AHostFreedWhileEventsAreQueuedReceivesNoneOfThem) {
  ServePages({QJsonObject{{QStringLiteral("url"), QStringLiteral("http://late.test/")}}});
  Show();
  Pump();
  int events = 0;
  fBrowser->OnBeforeNavigate2 = [&](TObject*, webbrowser::IDispatch*, const TVariant&, const TVariant&,
                                    const TVariant&, const TVariant&, const TVariant&, bool&) { ++events; };
  fBrowser->OnDocumentComplete = [&](TObject*, webbrowser::IDispatch*, const TVariant&) { ++events; };
  fBrowser->OnStatusTextChange = [&](TObject*, const QString&) { ++events; };
  const auto control = fBrowser->ControlInterface();
  ASSERT_TRUE(control);
  // There must be no Pump between this line and the reset. Pumping here would deliver the
  // navigation's events to a living host, and the test would no longer cover queued work.
  fBrowser->Navigate(QStringLiteral("http://late.test/"));
  (void)Exports().pageAction(control.Get(), u"{\"action\":\"event\",\"dispId\":102,\"arguments\":[\"late\"]}");
  fBrowser.reset();
  // Now the queued work runs with the host gone. Without this step the count would be 0 simply
  // because nothing had been delivered.
  Pump();
  EXPECT_EQ(events, 0);
}

}  // namespace tridenttest
