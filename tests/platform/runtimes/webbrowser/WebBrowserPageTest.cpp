#include "platform/runtimes/webbrowser/WebBrowserFixture.h"

namespace webbrowsertest {
namespace {

QJsonArray TwoPages() {
  return QJsonArray{QJsonObject{{QStringLiteral("url"), QStringLiteral("http://opener.test/")}},
                    QJsonObject{{QStringLiteral("url"), QStringLiteral("http://popup.test/")},
                                {QStringLiteral("title"), QStringLiteral("Popup")}}};
}

TEST_F(WebBrowserTest, ANewWindowRequestTakesTheHandedOverControlAndThePageLoadsThere) {
  ServePages(TwoPages());
  MakeControl();
  ASSERT_EQ(fControl->Navigate(Wide(QStringLiteral("http://opener.test/")), nullptr, nullptr, nullptr, nullptr),
            com::S_OK);
  Pump();
  auto receiver = SecondControl();
  std::uint32_t flags = 0;
  QString context;
  fSink->handler = [&](DISPID aDispId, TVariant* aArgs, std::int32_t) {
    // The host hands over its new control in the first event; the second sees it.
    if (aDispId == DISPID_NEWWINDOW2) {
      ASSERT_EQ(aArgs[0].Type(), VT_DISPATCH | VT_BYREF);
      IDispatch** slot = aArgs[0].RefTarget<IDispatch*>();
      ASSERT_EQ(*slot, nullptr);
      *slot = com::TComPtr<IWebBrowser2>(receiver).Detach();
    } else if (aDispId == DISPID_NEWWINDOW3) {
      EXPECT_EQ(*aArgs[0].RefTarget<IDispatch*>(), static_cast<IDispatch*>(receiver.Get()));
      flags = static_cast<std::uint32_t>(aArgs[2].AsInt());
      context = aArgs[3].AsText();
    }
  };
  fSink->seen.clear();
  PageAction({{QStringLiteral("action"), QStringLiteral("openWindow")},
              {QStringLiteral("url"), QStringLiteral("http://popup.test/")},
              {QStringLiteral("flags"), static_cast<qint64>(NWMF_USERINITED | NWMF_USERREQUESTED)}});
  EXPECT_EQ(EventNames(), (QStringList{"NewWindow2", "NewWindow3"}));
  EXPECT_EQ(flags, NWMF_USERINITED | NWMF_USERREQUESTED);
  EXPECT_EQ(context, QStringLiteral("http://opener.test/"));
  const auto opened = Calls(QStringLiteral("Page"), QStringLiteral("NewWindow"));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(opened.first().value(QLatin1String("handedOver")).toBool());
  EXPECT_TRUE(opened.first().value(QLatin1String("loaded")).toBool());
  TVariant url;
  ASSERT_EQ(receiver->Invoke(DISPID_LOCATIONURL, DISPATCH_PROPERTYGET, nullptr, 0, &url), com::S_OK);
  EXPECT_EQ(url.AsText(), QStringLiteral("http://popup.test/"));
  EXPECT_EQ(Property(DISPID_LOCATIONURL), QStringLiteral("http://opener.test/"));
  ASSERT_EQ(receiver.As<IWebBrowserEmbedding>()->Close(), com::S_OK);
}

TEST_F(WebBrowserTest, ACancelledNewWindowRequestOpensNothing) {
  ServePages(TwoPages());
  MakeControl();
  fSink->handler = [](DISPID aDispId, TVariant* aArgs, std::int32_t) {
    if (aDispId == DISPID_NEWWINDOW2) *aArgs[1].RefTarget<VARIANT_BOOL>() = kVariantTrue;
  };
  PageAction({{QStringLiteral("action"), QStringLiteral("openWindow")},
              {QStringLiteral("url"), QStringLiteral("http://popup.test/")}});
  EXPECT_EQ(EventNames(), QStringList{"NewWindow2"});
  const auto opened = Calls(QStringLiteral("Page"), QStringLiteral("NewWindow"));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(opened.first().value(QLatin1String("cancelled")).toBool());
  EXPECT_FALSE(opened.first().value(QLatin1String("loaded")).toBool());
}

TEST_F(WebBrowserTest, APageMessageBoxWaitsForTheHostsAnswerAndThePageGetsIt) {
  MakeControl();
  fSite->messageAnswer = 6;  // IDYES
  PageAction({{QStringLiteral("action"), QStringLiteral("messageBox")},
              {QStringLiteral("text"), QStringLiteral("Leave this page?")},
              {QStringLiteral("type"), 0x24}});
  EXPECT_EQ(fSite->messages, QStringList{QStringLiteral("Leave this page?")});
  auto answers = Calls(QStringLiteral("Page"), QStringLiteral("MessageBoxAnswer"));
  ASSERT_EQ(answers.size(), 1);
  EXPECT_EQ(answers.first().value(QLatin1String("answer")).toInt(), 6);
  EXPECT_FALSE(answers.first().value(QLatin1String("own")).toBool());
  // A host that shows no box leaves it to the control's own.
  fSite->showsMessages = false;
  PageAction({{QStringLiteral("action"), QStringLiteral("messageBox")}, {QStringLiteral("text"), QStringLiteral("Hi")}});
  answers = Calls(QStringLiteral("Page"), QStringLiteral("MessageBoxAnswer"));
  ASSERT_EQ(answers.size(), 2);
  EXPECT_EQ(answers.last().value(QLatin1String("answer")).toInt(), 1);
  EXPECT_TRUE(answers.last().value(QLatin1String("own")).toBool());
  EXPECT_EQ(Library().pageAction(fControl.Get(), Wide(QStringLiteral("{\"action\":\"dance\"}"))), com::E_INVALIDARG);
}

TEST_F(WebBrowserTest, TheSuiteRaisesEveryEventAndCallsEveryHostCallback) {
  ServePages(TwoPages());
  MakeControl();
  ASSERT_EQ(fControl->Navigate(Wide(QStringLiteral("http://opener.test/")), nullptr, nullptr, nullptr, nullptr),
            com::S_OK);
  Pump();
  ASSERT_EQ(fControl->Navigate(Wide(QStringLiteral("http://missing.test/")), nullptr, nullptr, nullptr, nullptr),
            com::S_OK);
  Pump();
  ASSERT_EQ(fControl->ExecWB(OLECMDID_PRINT, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr), com::S_OK);
  TVariant value = TVariant::Text(QStringLiteral("Ready"));
  ASSERT_EQ(fControl->Invoke(DISPID_STATUSTEXT, DISPATCH_PROPERTYPUT, &value, 1, nullptr), com::S_OK);
  for (const DISPID flag : {DISPID_VISIBLE, DISPID_STATUSBAR, DISPID_MENUBAR, DISPID_FULLSCREEN, DISPID_THEATERMODE,
                            DISPID_RESIZABLE}) {
    TVariant on = TVariant::Bool(false);
    ASSERT_EQ(fControl->Invoke(flag, DISPATCH_PROPERTYPUT, &on, 1, nullptr), com::S_OK) << flag;
  }
  TVariant toolBar = TVariant::I4(0);
  ASSERT_EQ(fControl->Invoke(DISPID_TOOLBAR, DISPATCH_PROPERTYPUT, &toolBar, 1, nullptr), com::S_OK);
  TVariant named = TVariant::I4(5);
  ASSERT_EQ(fControl->PutProperty(Wide(QStringLiteral("Tab")), &named), com::S_OK);
  ASSERT_EQ(fControl->Quit(), com::S_OK);
  ASSERT_EQ(fControl.As<IWebBrowserEmbedding>()->OnAmbientPropertyChange(DISPID_AMBIENT_USERAGENT), com::S_OK);
  Pump();
  const QList<QJsonObject> actions{
      {{QStringLiteral("action"), QStringLiteral("openWindow")}, {QStringLiteral("url"), QStringLiteral("http://popup.test/")}},
      {{QStringLiteral("action"), QStringLiteral("messageBox")}, {QStringLiteral("text"), QStringLiteral("Hello")}},
      {{QStringLiteral("action"), QStringLiteral("close")}, {QStringLiteral("child"), true}},
      {{QStringLiteral("action"), QStringLiteral("windowSet")}, {QStringLiteral("resizable"), true},
       {QStringLiteral("left"), 10}, {QStringLiteral("top"), 20}, {QStringLiteral("width"), 300},
       {QStringLiteral("height"), 200}, {QStringLiteral("byX"), 1}, {QStringLiteral("byY"), 1},
       {QStringLiteral("growX"), 5}, {QStringLiteral("growY"), 5}},
      {{QStringLiteral("action"), QStringLiteral("clientToHost")}, {QStringLiteral("cx"), 300}, {QStringLiteral("cy"), 200}},
      {{QStringLiteral("action"), QStringLiteral("download")}, {QStringLiteral("url"), QStringLiteral("http://opener.test/f.zip")}},
      {{QStringLiteral("action"), QStringLiteral("contextMenu")}, {QStringLiteral("x"), 5}, {QStringLiteral("y"), 6}},
      {{QStringLiteral("action"), QStringLiteral("key")}, {QStringLiteral("key"), 0x44}, {QStringLiteral("shift"), 2}},
      {{QStringLiteral("action"), QStringLiteral("help")}},
      {{QStringLiteral("action"), QStringLiteral("scriptError")}},
      {{QStringLiteral("action"), QStringLiteral("newProcess")}, {QStringLiteral("cause"), 1}},
      {{QStringLiteral("action"), QStringLiteral("privacy")}, {QStringLiteral("impacted"), true}},
      {{QStringLiteral("action"), QStringLiteral("phishing")}, {QStringLiteral("status"), 1}},
      {{QStringLiteral("action"), QStringLiteral("windowState")}, {QStringLiteral("flags"), 1}, {QStringLiteral("valid"), 3}},
      {{QStringLiteral("action"), QStringLiteral("thirdPartyBlocked")}, {QStringLiteral("url"), QStringLiteral("http://x.test/")},
       {QStringLiteral("count"), 2}},
      {{QStringLiteral("action"), QStringLiteral("redirectBlocked")}, {QStringLiteral("start"), QStringLiteral("http://a.test/")},
       {QStringLiteral("redirect"), QStringLiteral("http://b.test/")}, {QStringLiteral("status"), 302}},
      {{QStringLiteral("action"), QStringLiteral("script")}},
      {{QStringLiteral("action"), QStringLiteral("workerStarted")}, {QStringLiteral("id"), 7}, {QStringLiteral("label"), QStringLiteral("w")}},
      {{QStringLiteral("action"), QStringLiteral("workerFinished")}, {QStringLiteral("id"), 7}},
  };
  for (const QJsonObject& action : actions) PageAction(action);

  QStringList missing;
  for (const TEventEntry& entry : kEvents) {
    const bool raised = std::any_of(fSink->seen.cbegin(), fSink->seen.cend(),
                                    [&](const TSeenEvent& e) { return e.DispId == entry.DispId; });
    if (!raised) missing.append(QLatin1String(entry.Name));
  }
  EXPECT_TRUE(missing.isEmpty()) << "events never raised: " << missing.join(QLatin1String(", ")).toStdString();
  const QStringList callbacks{"ShowContextMenu", "GetHostInfo", "TranslateAccelerator", "ShowMessage", "ShowHelp",
                              "QueryStatus", "Exec", "Ambient -5512", "Ambient -5513", "QueryService", "moveTo",
                              "moveBy", "resizeTo", "resizeBy", "Download"};
  QStringList uncalled;
  for (const QString& callback : callbacks)
    if (!fSite->asked.contains(callback)) uncalled.append(callback);
  EXPECT_TRUE(uncalled.isEmpty()) << "host callbacks never called: " << uncalled.join(QLatin1String(", ")).toStdString();
}

// A scripted page draws nothing of its own, scroll bars neither, so its host's styled
// bars may cover it; a test of the host may say otherwise.
TEST_F(WebBrowserTest, ScriptedPagesDrawNoScrollBarsOfTheirOwnUnlessATestSaysSo) {
  EXPECT_EQ(Library().pagesDrawScrollBars(), com::kFalse);
  Library().setPagesDrawScrollBars(com::kTrue);
  EXPECT_EQ(Library().pagesDrawScrollBars(), com::kTrue);
  Library().setPagesDrawScrollBars(com::kFalse);
  EXPECT_EQ(Library().pagesDrawScrollBars(), com::kFalse);
}

}  // namespace
}  // namespace webbrowsertest
