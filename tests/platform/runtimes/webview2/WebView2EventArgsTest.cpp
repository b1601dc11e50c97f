/*
 * Checks the objects an event hands to its owner: new window, web resource, download and context
 * menu arguments, what can be read from them, and how an answer is written back. MakeEventArgs
 * builds the arguments through the runtime's test export, so no page has to raise the event; the
 * environment and the views come from the fixture. Settle and AnswerState stand in for the moment
 * the handlers have run and show when an answer becomes final. CallLog then tells which calls the
 * runtime recorded, and several tests compare it with the calls they made.
 */
#include "platform/runtimes/webview2/WebView2Browsers.h"
#include "platform/runtimes/webview2/WebView2EventArgs.h"

#include "platform/runtimes/com/uComStream.h"

#include <QJsonObject>
#include <QStringList>
#include <vector>

namespace webview2test {
namespace {

using TStateHandler = TTestHandler<ICoreWebView2StateChangedEventHandler, ICoreWebView2DownloadOperation*, IUnknown*>;

// The Win32 error 1400, an invalid window handle, wrapped as an HRESULT so that it can be compared
// with what a COM call returns.
constexpr HRESULT kInvalidWindowHandle = com::HResultFromSystemError(1400);
const QString kUri = QStringLiteral("https://example.test/page");

// Checks the result and takes over the allocated string. If the getter fails, the failure is
// recorded and the test goes on with the text that is there.
QString Text(const std::function<HRESULT(LPWSTR*)>& aGetter) {
  LPWSTR text = nullptr;
  EXPECT_EQ(aGetter(&text), com::S_OK);
  return com::TakeTaskMemText(text);
}

// BOOL is an integer in which each nonzero value means true, hence the comparison with 0. A getter
// that fails without writing reads as false, with the failure recorded.
bool Flag(const std::function<HRESULT(BOOL*)>& aGetter) {
  BOOL flag = 0;
  EXPECT_EQ(aGetter(&flag), com::S_OK);
  return flag != 0;
}

// Reads the collection by count and index, as an owner would. An entry without a label appears as
// an empty string, so the list also shows its place.
QStringList Labels(ICoreWebView2ContextMenuItemCollection& aItems) {
  QStringList labels;
  std::uint32_t count = 0;
  EXPECT_EQ(aItems.get_Count(&count), com::S_OK);
  for (std::uint32_t i = 0; i < count; ++i) {
    com::TComPtr<ICoreWebView2ContextMenuItem> item;
    EXPECT_EQ(aItems.GetValueAtIndex(i, item.Put()), com::S_OK);
    labels << Text([&](LPWSTR* aOut) { return item->get_Label(aOut); });
  }
  return labels;
}

class WebView2EventArgs : public WebView2Browsers {};

TEST_F(WebView2EventArgs, NewWindowArgumentsCarryTheRequestAndKeepTheViewThatShowsIt) {
  // Only the address is chosen by the test. The name, the flags and the window features checked
  // below are set by the export, which is given nothing but the kind and the address.
  auto args = MakeEventArgs<ICoreWebView2NewWindowRequestedEventArgs2>(TEventArgsKind::NewWindowRequested, kUri);
  ASSERT_TRUE(args);
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return args->get_Uri(aOut); }), kUri);
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return args->get_Name(aOut); }), "popup");
  EXPECT_TRUE(Flag([&](BOOL* aOut) { return args->get_IsUserInitiated(aOut); }));
  EXPECT_FALSE(Flag([&](BOOL* aOut) { return args->get_Handled(aOut); }));

  com::TComPtr<ICoreWebView2WindowFeatures> features;
  ASSERT_EQ(args->get_WindowFeatures(features.Put()), com::S_OK);
  std::uint32_t left = 0, top = 0, width = 0, height = 0;
  EXPECT_EQ(features->get_Left(&left), com::S_OK);
  EXPECT_EQ(features->get_Top(&top), com::S_OK);
  EXPECT_EQ(features->get_Width(&width), com::S_OK);
  EXPECT_EQ(features->get_Height(&height), com::S_OK);
  // Left, top, width and height are compared as one list, so a failure prints all four and a
  // swapped pair is easy to see. The variables start at 0, which none of the expected values is.
  EXPECT_EQ((std::vector<std::uint32_t>{left, top, width, height}), (std::vector<std::uint32_t>{10, 20, 640, 480}));
  // The order is position, size, menu bar, status, toolbar, scroll bars; the expected list
  // alternates at the end so that mixed-up getters would show.
  const std::vector<bool> flags{Flag([&](BOOL* aOut) { return features->get_HasPosition(aOut); }),
                                Flag([&](BOOL* aOut) { return features->get_HasSize(aOut); }),
                                Flag([&](BOOL* aOut) { return features->get_ShouldDisplayMenuBar(aOut); }),
                                Flag([&](BOOL* aOut) { return features->get_ShouldDisplayStatus(aOut); }),
                                Flag([&](BOOL* aOut) { return features->get_ShouldDisplayToolbar(aOut); }),
                                Flag([&](BOOL* aOut) { return features->get_ShouldDisplayScrollBars(aOut); })};
  EXPECT_EQ(flags, (std::vector<bool>{true, true, false, true, false, true}));
  EXPECT_EQ(features->get_Left(nullptr), com::E_POINTER);

  // The view handed over is kept by the arguments until they go.
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  ASSERT_EQ(args->put_NewWindow(browser.webView.Get()), com::S_OK);
  ASSERT_EQ(args->put_Handled(1), com::S_OK);
  com::TComPtr<ICoreWebView2> given;
  ASSERT_EQ(args->get_NewWindow(given.Put()), com::S_OK);
  EXPECT_EQ(given.Get(), browser.webView.Get());
  // Releases the reference the getter gave out, which leaves only the browser's and the arguments'
  // hold on the view.
  given.Reset();
  const std::int32_t liveWithArgs = Runtime().liveObjects();
  args.Reset();
  features.Reset();
  // Asks only for fewer live objects, so the test does not depend on how many helper objects the
  // arguments are made of.
  EXPECT_LT(Runtime().liveObjects(), liveWithArgs);
  EXPECT_FALSE(Text([&](LPWSTR* aOut) { return browser.webView->get_Source(aOut); }).isNull()) << "the view lives";

  QStringList members;
  // The log names the base interface although the test holds the later version. Only the two
  // writes are expected in it: the getters called above leave no entry.
  for (const QJsonValue& call : CallLog())
    if (call["object"] == "ICoreWebView2NewWindowRequestedEventArgs") members << call["member"].toString();
  EXPECT_EQ(members, (QStringList{"put_NewWindow", "put_Handled"}));
}

TEST_F(WebView2EventArgs, ARequestCanBeRewrittenAndAnsweredWithAResponseTheEnvironmentMade) {
  auto args = MakeEventArgs<ICoreWebView2WebResourceRequestedEventArgs>(TEventArgsKind::WebResourceRequested, kUri);
  ASSERT_TRUE(args);
  // Starts from 0, so a getter that writes nothing cannot give the expected 1.
  COREWEBVIEW2_WEB_RESOURCE_CONTEXT context = 0;
  EXPECT_EQ(args->get_ResourceContext(&context), com::S_OK);
  EXPECT_EQ(context, 1);
  com::TComPtr<ICoreWebView2WebResourceRequest> request;
  ASSERT_EQ(args->get_Request(request.Put()), com::S_OK);
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return request->get_Uri(aOut); }), kUri);
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return request->get_Method(aOut); }), "GET");
  com::TComPtr<com::IStream> content;
  // A request without a body succeeds and gives a null stream, so a caller has to test the pointer
  // and not only the result.
  EXPECT_EQ(request->get_Content(content.Put()), com::S_OK);
  EXPECT_FALSE(content);
  com::TComPtr<ICoreWebView2HttpRequestHeaders> headers;
  EXPECT_EQ(request->get_Headers(headers.Put()), com::S_OK);
  EXPECT_TRUE(headers);
  ASSERT_EQ(request->put_Uri(Wide(QStringLiteral("https://example.test/other"))), com::S_OK);
  ASSERT_EQ(request->put_Method(Wide(QStringLiteral("POST"))), com::S_OK);
  // The stream is a temporary that the test drops at the end of this statement. The request needs
  // a reference of its own for the body to be readable below.
  ASSERT_EQ(request->put_Content(com::CreateStreamOnBytes("a=1").Get()), com::S_OK);
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return request->get_Uri(aOut); }), "https://example.test/other");
  ASSERT_EQ(request->get_Content(content.Put()), com::S_OK);
  QByteArray body;
  // The pointer is tested first because the stream is dereferenced in the same condition.
  ASSERT_TRUE(content && com::ReadAllFromStream(*content, body));
  EXPECT_EQ(body, "a=1");

  com::TComPtr<ICoreWebView2WebResourceResponse> response;
  EXPECT_EQ(args->get_Response(response.Put()), com::S_OK);
  EXPECT_FALSE(response) << "no answer yet: the network's";
  const auto environment = Environment();
  auto page = com::CreateStreamOnBytes("<p>blocked</p>");
  // The response is made from a body stream, a status, a reason and header text. The environment
  // makes it, and it becomes an answer only through put_Response.
  ASSERT_EQ(environment->CreateWebResourceResponse(page.Get(), 403, Wide(QStringLiteral("Forbidden")),
                                                   Wide(QStringLiteral("Content-Type: text/html")), response.Put()),
            com::S_OK);
  ASSERT_EQ(args->put_Response(response.Get()), com::S_OK);
  com::TComPtr<ICoreWebView2WebResourceResponse> answered;
  ASSERT_EQ(args->get_Response(answered.Put()), com::S_OK);
  // The arguments hand back the very object that was put in, not a copy.
  EXPECT_EQ(answered.Get(), response.Get());

  // A response no server could send is refused, and nothing is made.
  const struct {
    // Tried just outside the range of HTTP status codes: 99 is below 100, and 600 is above the 5xx
    // class.
    std::int32_t status;
    // A line break in the reason would end the status line early, and "Set-Cookie: x=1" would then
    // stand as a header of its own. A single "\n" is refused like "\r\n".
    const char* reason;
  } refused[] = {{99, "Low"}, {600, "High"}, {200, "OK\r\nSet-Cookie: x=1"}, {200, "OK\n"}};
  for (const auto& each : refused) {
    com::TComPtr<ICoreWebView2WebResourceResponse> none;
    EXPECT_EQ(environment->CreateWebResourceResponse(nullptr, each.status, Wide(QString::fromLatin1(each.reason)),
                                                     nullptr, none.Put()),
              com::E_INVALIDARG)
        << each.status << " " << each.reason;
    // The pointer is new in each turn, so a null here shows that the refused call itself made
    // nothing.
    EXPECT_FALSE(none);
  }
  // The values are acceptable in this call; the missing place for the result is what makes it
  // fail, and with a different code.
  EXPECT_EQ(environment->CreateWebResourceResponse(nullptr, 200, nullptr, nullptr, nullptr), com::E_POINTER);

  // The environment makes requests too, for a navigation the binding words itself.
  auto environment2 = As<ICoreWebView2Environment2>(environment);
  ASSERT_TRUE(environment2);
  com::TComPtr<ICoreWebView2WebResourceRequest> made;
  // Made up front and used twice: its method is read here, and the view navigates with it below.
  ASSERT_EQ(environment2->CreateWebResourceRequest(Wide(kUri), Wide(QStringLiteral("POST")),
                                                   com::CreateStreamOnBytes("q=2").Get(),
                                                   Wide(QStringLiteral("Accept: */*")), made.Put()),
            com::S_OK);
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return made->get_Method(aOut); }), "POST");

  // A view navigates with it; a request of another maker is refused.
  ServePages(QJsonArray{QJsonObject{{"url", kUri}, {"title", "Posted"}}});
  TBrowser browser = Browser();
  auto view2 = As<ICoreWebView2_2>(browser.webView);
  ASSERT_TRUE(view2);
  auto completed = com::MakeComObject<TViewEventHandler<ICoreWebView2NavigationCompletedEventHandler,
                                                        ICoreWebView2NavigationCompletedEventArgs>>();
  EventRegistrationToken token{};
  // Subscribed before the navigation starts, so that its completion cannot be missed.
  ASSERT_EQ(browser.webView->add_NavigationCompleted(completed.Get(), &token), com::S_OK);
  ASSERT_EQ(view2->NavigateWithWebResourceRequest(made.Get()), com::S_OK);
  ASSERT_TRUE(win::RunUntil([&] { return completed->Calls() > 0; }, kPumpMs));
  // The title belongs to the page served for this address, so it shows that the request led to a
  // real load.
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return browser.webView->get_DocumentTitle(aOut); }), "Posted");
  EXPECT_EQ(view2->NavigateWithWebResourceRequest(nullptr), com::E_INVALIDARG);
  // Kept in a variable because begin() and end() have to come from the same array, and the
  // iterator found points into it.
  const QJsonArray log = CallLog();
  const auto navigated = std::find_if(log.begin(), log.end(), [](const QJsonValue& aCall) {
    return aCall["member"] == "NavigateWithWebResourceRequest";
  });
  // Fatal, because the end of the array must not be dereferenced in the next statement.
  ASSERT_NE(navigated, log.end());
  const QJsonValue call = *navigated;
  // The log tells that the navigation kept the request's method, which the loaded page alone would
  // not show.
  EXPECT_EQ(call["arguments"]["method"].toString(), "POST");
  // A request needs an address. The pointer still held the earlier request before this call and is
  // null afterwards, so a refusal leaves no old object behind to be used by mistake.
  EXPECT_EQ(environment2->CreateWebResourceRequest(nullptr, Wide(QStringLiteral("GET")), nullptr, nullptr, made.Put()),
            com::E_INVALIDARG);
  EXPECT_FALSE(made);
}

TEST_F(WebView2EventArgs, ADownloadsAnswerNamesAnAbsoluteFileAndItsStateChangesArriveLater) {
  auto args = MakeEventArgs<ICoreWebView2DownloadStartingEventArgs>(TEventArgsKind::DownloadStarting, kUri);
  ASSERT_TRUE(args);
  com::TComPtr<ICoreWebView2DownloadOperation> download;
  ASSERT_EQ(args->get_DownloadOperation(download.Put()), com::S_OK);
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return download->get_Uri(aOut); }), kUri);
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return download->get_MimeType(aOut); }), "application/octet-stream");
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return download->get_ContentDisposition(aOut); }),
            "attachment; filename=\"file.bin\"");
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return download->get_EstimatedEndTime(aOut); }), "2026-12-29T21:00:00Z");
  // The two start at values other than the ones expected, 1024 and 0, so each getter has to write.
  std::int64_t total = 0, received = -1;
  EXPECT_EQ(download->get_TotalBytesToReceive(&total), com::S_OK);
  EXPECT_EQ(download->get_BytesReceived(&received), com::S_OK);
  EXPECT_EQ(total, 1024);
  EXPECT_EQ(received, 0);

  // Only an absolute path is taken, cleaned; the operation then writes there.
  EXPECT_EQ(args->put_ResultFilePath(Wide(QStringLiteral("../evil.bin"))), com::E_INVALIDARG);
  EXPECT_EQ(args->put_ResultFilePath(Wide(QString())), com::E_INVALIDARG);
  // The path is absolute but has a detour: "/tmp/in/.." folds back to "/tmp", which leaves
  // "/tmp/file.bin". The relative path above begins with ".." as well and is refused.
  ASSERT_EQ(args->put_ResultFilePath(Wide(QStringLiteral("/tmp/in/../file.bin"))), com::S_OK);
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return args->get_ResultFilePath(aOut); }), "/tmp/file.bin");
  // The operation reports the same path as the arguments, so an owner may ask either of them.
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return download->get_ResultFilePath(aOut); }), "/tmp/file.bin");
  ASSERT_EQ(args->put_Handled(1), com::S_OK);
  EXPECT_TRUE(Flag([&](BOOL* aOut) { return args->get_Handled(aOut); }));
  EXPECT_FALSE(Flag([&](BOOL* aOut) { return args->get_Cancel(aOut); }));

  auto changed = com::MakeComObject<TStateHandler>();
  EventRegistrationToken token{};
  ASSERT_EQ(download->add_StateChanged(changed.Get(), &token), com::S_OK);
  // Puts state, interrupt reason and the option to resume into one string, so that a step can be
  // checked in a single comparison. A paused download reads "1/2/resumable" and a cancelled one
  // "1/1"; a reason that was never written would show as -1.
  const auto state = [&] {
    COREWEBVIEW2_DOWNLOAD_STATE value{};
    COREWEBVIEW2_DOWNLOAD_INTERRUPT_REASON reason = -1;
    EXPECT_EQ(download->get_State(&value), com::S_OK);
    EXPECT_EQ(download->get_InterruptReason(&reason), com::S_OK);
    const bool resumable = Flag([&](BOOL* aOut) { return download->get_CanResume(aOut); });
    return std::to_string(value) + "/" + std::to_string(reason) + (resumable ? "/resumable" : "");
  };
  EXPECT_EQ(state(), "0/0");
  // Each step: the call, the state it leaves, and whether an event follows.
  const struct {
    const char* call;
    // Each of these calls returns S_OK, even where it changes nothing: pausing twice, or resuming
    // after a cancel, leaves state and event count as they were. An owner has to read the state to
    // learn whether the call had an effect.
    std::function<HRESULT()> make;
    const char* after;
    // The total number of events after the step, not the number it adds. Pausing again keeps it at
    // 1, and the Resume that follows brings it to 2.
    int events;
  } steps[] = {
      {"Pause", [&] { return download->Pause(); }, "1/2/resumable", 1},
      {"Pause again", [&] { return download->Pause(); }, "1/2/resumable", 1},
      {"Resume", [&] { return download->Resume(); }, "0/0", 2},
      {"Resume again", [&] { return download->Resume(); }, "0/0", 2},
      {"Cancel", [&] { return download->Cancel(); }, "1/1", 3},
      {"Resume a cancelled one", [&] { return download->Resume(); }, "1/1", 3},
      {"Cancel again", [&] { return download->Cancel(); }, "1/1", 3},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.call);
    const int before = changed->Calls();
    ASSERT_EQ(step.make(), com::S_OK);
    // The new state can be read at once, but the event for it comes only from the loop. A handler
    // therefore never runs inside the owner's own call here.
    EXPECT_EQ(changed->Calls(), before) << "raised inside the call";
    EXPECT_EQ(state(), step.after);
    // A total above the count so far means that one more event is due, so the loop runs until it
    // comes. For the first Pause that is 1 against 0. With an equal total there is nothing to wait
    // for, so the queue is emptied once and the count must not have moved.
    if (step.events > before) {
      ASSERT_TRUE(win::RunUntil([&] { return changed->Calls() == step.events; }, kPumpMs));
    } else {
      (void)win::ProcessMessages();
      EXPECT_EQ(changed->Calls(), step.events);
    }
  }
}

TEST_F(WebView2EventArgs, AContextMenusEntriesCanBeEditedAndTheOwnersOwnMadeByTheEnvironment) {
  auto args = MakeEventArgs<ICoreWebView2ContextMenuRequestedEventArgs>(TEventArgsKind::ContextMenuRequested, kUri);
  ASSERT_TRUE(args);
  POINT location{};
  EXPECT_EQ(args->get_Location(&location), com::S_OK);
  EXPECT_EQ(location.x, 12);
  EXPECT_EQ(location.y, 34);
  // Starts from 0 because -1 is what the getter has to write while no command is chosen.
  std::int32_t selected = 0;
  EXPECT_EQ(args->get_SelectedCommandId(&selected), com::S_OK);
  EXPECT_EQ(selected, -1);
  ASSERT_EQ(args->put_SelectedCommandId(3), com::S_OK);
  EXPECT_EQ(args->get_SelectedCommandId(&selected), com::S_OK);
  EXPECT_EQ(selected, 3);

  com::TComPtr<ICoreWebView2ContextMenuTarget> target;
  ASSERT_EQ(args->get_ContextMenuTarget(target.Put()), com::S_OK);
  COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND kind{};
  EXPECT_EQ(target->get_Kind(&kind), com::S_OK);
  EXPECT_EQ(kind, COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_PAGE);
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return target->get_PageUri(aOut); }), kUri);
  EXPECT_TRUE(Flag([&](BOOL* aOut) { return target->get_IsRequestedForMainFrame(aOut); }));
  EXPECT_FALSE(Flag([&](BOOL* aOut) { return target->get_HasLinkUri(aOut); }));
  EXPECT_FALSE(Flag([&](BOOL* aOut) { return target->get_HasSelection(aOut); }));
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return target->get_SelectionText(aOut); }), "");

  com::TComPtr<ICoreWebView2ContextMenuItemCollection> items;
  ASSERT_EQ(args->get_MenuItems(items.Put()), com::S_OK);
  // Five entries, at indexes 0 to 4; the fourth has no label. The edits below are worked out from
  // this list.
  EXPECT_EQ(Labels(*items), (QStringList{"Back", "Forward", "Reload", "", "Save as"}));
  com::TComPtr<ICoreWebView2ContextMenuItem> none;
  // Index 5 is one past the last entry. Reading and removing there are both refused, and the
  // collection stays as it is.
  EXPECT_EQ(items->GetValueAtIndex(5, none.Put()), com::E_INVALIDARG);
  EXPECT_FALSE(none);
  EXPECT_EQ(items->RemoveValueAtIndex(5), com::E_INVALIDARG);
  // Takes out "Reload" and closes the gap, which leaves four entries for the insertions below.
  ASSERT_EQ(items->RemoveValueAtIndex(2), com::S_OK);

  // The owner's entries: made by the environment, each with a command id of its own.
  auto environment9 = As<ICoreWebView2Environment9>(Environment());
  ASSERT_TRUE(environment9);
  auto icon = com::CreateStreamOnBytes("icon");
  com::TComPtr<ICoreWebView2ContextMenuItem> bookmark, check, submenu;
  // The kind is fixed when the entry is made and decides what it can do later: the check box takes
  // a checked state, the submenu has children.
  ASSERT_EQ(environment9->CreateContextMenuItem(Wide(QStringLiteral("Bookmark")), icon.Get(),
                                                COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, bookmark.Put()),
            com::S_OK);
  ASSERT_EQ(environment9->CreateContextMenuItem(Wide(QStringLiteral("Block images")), nullptr,
                                                COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_CHECK_BOX, check.Put()),
            com::S_OK);
  ASSERT_EQ(environment9->CreateContextMenuItem(Wide(QStringLiteral("More")), nullptr,
                                                COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SUBMENU, submenu.Put()),
            com::S_OK);
  // One past the last kind WebView2 defines, so the number is refused although it can be cast to
  // the type.
  EXPECT_EQ(environment9->CreateContextMenuItem(Wide(QStringLiteral("Bad")), nullptr,
                                                static_cast<COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND>(5), none.Put()),
            com::E_INVALIDARG);
  std::int32_t bookmarkId = 0, checkId = 0;
  EXPECT_EQ(bookmark->get_CommandId(&bookmarkId), com::S_OK);
  EXPECT_EQ(check->get_CommandId(&checkId), com::S_OK);
  EXPECT_GE(bookmarkId, 50000) << "above the runtime's own entries";
  // The ids must differ, because the chosen entry is reported by its command id alone.
  EXPECT_NE(bookmarkId, checkId);
  EXPECT_EQ(Text([&](LPWSTR* aOut) { return bookmark->get_Name(aOut); }), "custom");
  com::TComPtr<com::IStream> iconRead;
  ASSERT_EQ(bookmark->get_Icon(iconRead.Put()), com::S_OK);
  // The icon comes back as the same stream, so its read position is shared with whoever made the
  // entry.
  EXPECT_EQ(iconRead.Get(), icon.Get());
  ASSERT_EQ(check->put_IsChecked(1), com::S_OK);
  EXPECT_TRUE(Flag([&](BOOL* aOut) { return check->get_IsChecked(aOut); }));
  EXPECT_TRUE(Flag([&](BOOL* aOut) { return check->get_IsEnabled(aOut); }));

  com::TComPtr<ICoreWebView2ContextMenuItemCollection> children;
  // Asking a command entry for children is no error: the call succeeds with a null pointer. Only
  // the submenu gives a collection, and the same variable takes it next.
  ASSERT_EQ(bookmark->get_Children(children.Put()), com::S_OK);
  EXPECT_FALSE(children) << "a command entry has no submenu";
  ASSERT_EQ(submenu->get_Children(children.Put()), com::S_OK);
  ASSERT_TRUE(children);
  // This collection starts empty, so index 0 is both its first place and its end.
  ASSERT_EQ(children->InsertValueAtIndex(0, check.Get()), com::S_OK);

  std::uint32_t count = 0;
  ASSERT_EQ(items->get_Count(&count), com::S_OK);
  // After the removal the count is 4, so 5 is refused while 4, the place just behind the last
  // entry, is allowed and appends.
  EXPECT_EQ(items->InsertValueAtIndex(count + 1, bookmark.Get()), com::E_INVALIDARG);
  // Index 0 is a good place, so the refusal is for the missing entry, and its code differs from
  // the one for a bad index.
  EXPECT_EQ(items->InsertValueAtIndex(0, nullptr), com::E_POINTER);
  ASSERT_EQ(items->InsertValueAtIndex(count, bookmark.Get()), com::S_OK) << "at the end: appended";
  // Inserting at the front moves the others back by one. Back, Forward, "", Save as and Bookmark
  // become entries 1 to 5 behind More.
  ASSERT_EQ(items->InsertValueAtIndex(0, submenu.Get()), com::S_OK);
  EXPECT_EQ(Labels(*items), (QStringList{"More", "Back", "Forward", "", "Save as", "Bookmark"}));
  EXPECT_EQ(Labels(*children), QStringList{"Block images"});

  QStringList edits;
  // Only the edits that took effect are expected, in the order made. The removal at 5, the
  // insertion at 5 and the one with a null entry are absent, and the first "InsertValueAtIndex 0"
  // is the one into the submenu's own collection.
  for (const QJsonValue& call : CallLog())
    if (call["object"] == "ICoreWebView2ContextMenuItemCollection")
      edits << call["member"].toString() + " " + QString::number(call["arguments"]["index"].toInt());
  EXPECT_EQ(edits, (QStringList{"RemoveValueAtIndex 2", "InsertValueAtIndex 0", "InsertValueAtIndex 4",
                                "InsertValueAtIndex 0"}));
}

// The same rules are run through for four kinds of arguments. Every deferral taken adds one to the
// open count, a Complete takes one away, and the answer is final when the handlers have run and
// the count is zero.
TEST_F(WebView2EventArgs, TheAnswerIsFinalOnlyOnceEveryDeferralTakenIsComplete) {
  for (const TEventArgsKind kind : {TEventArgsKind::NewWindowRequested, TEventArgsKind::WebResourceRequested,
                                    TEventArgsKind::DownloadStarting, TEventArgsKind::ContextMenuRequested}) {
    SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind));
    // GetDeferral is declared anew on each arguments interface and IUnknown has none, so the
    // object is asked for one interface after the other and the first that it has is used. Retain
    // is needed because As works on a held pointer.
    const auto take = [](IUnknown* aArgs, ICoreWebView2Deferral** aOut) -> HRESULT {
      if (auto a = com::TComPtr<IUnknown>::Retain(aArgs).As<ICoreWebView2NewWindowRequestedEventArgs>())
        return a->GetDeferral(aOut);
      if (auto a = com::TComPtr<IUnknown>::Retain(aArgs).As<ICoreWebView2WebResourceRequestedEventArgs>())
        return a->GetDeferral(aOut);
      if (auto a = com::TComPtr<IUnknown>::Retain(aArgs).As<ICoreWebView2DownloadStartingEventArgs>())
        return a->GetDeferral(aOut);
      if (auto a = com::TComPtr<IUnknown>::Retain(aArgs).As<ICoreWebView2ContextMenuRequestedEventArgs>())
        return a->GetDeferral(aOut);
      return com::E_NOINTERFACE;
    };

    // No deferral taken: final as soon as the handlers have run.
    auto quick = MakeEventArgs<IUnknown>(kind, kUri);
    ASSERT_TRUE(quick);
    EXPECT_FALSE(AnswerState(quick.Get()).answered);
    // Tells the arguments that the handlers have run. Nothing is open, so the answer becomes final
    // in this call.
    Settle(quick.Get());
    EXPECT_TRUE(AnswerState(quick.Get()).answered);
    com::TComPtr<ICoreWebView2Deferral> late;
    EXPECT_EQ(take(quick.Get(), late.Put()), com::kInvalidState) << "too late to defer";
    EXPECT_FALSE(late);

    // Two deferrals: each read takes a new one, and both must be completed.
    auto args = MakeEventArgs<IUnknown>(kind, kUri);
    ASSERT_TRUE(args);
    com::TComPtr<ICoreWebView2Deferral> first, second;
    ASSERT_EQ(take(args.Get(), first.Put()), com::S_OK);
    ASSERT_EQ(take(args.Get(), second.Put()), com::S_OK);
    // Two handlers may each take a deferral, so they must not share one: completing the first
    // would then also end the second's hold.
    EXPECT_NE(first.Get(), second.Get());
    Settle(args.Get());
    // The handlers have run, but with two deferrals open the answer still waits.
    EXPECT_EQ(AnswerState(args.Get()).open, 2);
    EXPECT_FALSE(AnswerState(args.Get()).answered);
    ASSERT_EQ(first->Complete(), com::S_OK);
    // The second Complete is refused and not counted. Were it counted, the open number would fall
    // to 0 while the other deferral is still held, and the answer would be final too early.
    EXPECT_EQ(first->Complete(), com::kInvalidState) << "completed once only";
    EXPECT_EQ(AnswerState(args.Get()).open, 1);
    EXPECT_FALSE(AnswerState(args.Get()).answered);
    // A deferral dropped without its Complete still holds the answer back.
    com::TComPtr<ICoreWebView2Deferral> dropped;
    // A deferral can still be taken after Settle as long as another keeps the answer open; with
    // none open, the call above was refused. The count goes from 1 to 2 here, and completing the
    // second brings it back to 1, which is the dropped one.
    ASSERT_EQ(take(args.Get(), dropped.Put()), com::S_OK);
    dropped.Reset();
    ASSERT_EQ(second->Complete(), com::S_OK);
    EXPECT_EQ(AnswerState(args.Get()).open, 1);
    EXPECT_FALSE(AnswerState(args.Get()).answered);
  }
  // The export is called directly, because AnswerState expects S_OK and this call has to fail.
  const auto state = RuntimeExport<TQuillWebView2TestEventArgsState>(kQuillWebView2TestEventArgsStateName);
  std::int32_t open = 0;
  BOOL answered = 0;
  TBrowser browser = Browser();
  EXPECT_EQ(state(browser.webView.Get(), &open, &answered), com::E_INVALIDARG) << "a view is no event's arguments";
}

TEST_F(WebView2EventArgs, TheEnvironmentHandsOutWhatTheBindingOnlyPassesOn) {
  auto environment8 = As<ICoreWebView2Environment8>(Environment());
  ASSERT_TRUE(environment8);
  com::TComPtr<ICoreWebView2PointerInfo> pointer;
  ASSERT_EQ(environment8->CreateCoreWebView2PointerInfo(pointer.Put()), com::S_OK);
  EXPECT_TRUE(pointer);
  com::TComPtr<ICoreWebView2ProcessInfoCollection> processes;
  ASSERT_EQ(environment8->GetProcessInfos(processes.Put()), com::S_OK);
  EXPECT_TRUE(processes);
  com::TComPtr<IUnknown> provider;
  ASSERT_EQ(environment8->GetAutomationProviderForWindow(Parent(), provider.Put()), com::S_OK);
  EXPECT_TRUE(provider);
  // Window 0 does not exist. The pointer held a provider from the call before and is null
  // afterwards, so a failed call does not leave the old one in place.
  EXPECT_EQ(environment8->GetAutomationProviderForWindow(0, provider.Put()), kInvalidWindowHandle);
  EXPECT_FALSE(provider);
  EXPECT_EQ(environment8->GetProcessInfos(nullptr), com::E_POINTER);

  // A windowless browser's provider too.
  auto environment3 = As<ICoreWebView2Environment3>(Environment());
  com::TComPtr<ICoreWebView2CompositionController> composition;
  // A composition controller also arrives through a completion handler, and the handler takes its
  // own reference because the argument is only lent to it.
  auto created =
      com::MakeComObject<TCompositionControllerCompleted>([&](HRESULT, ICoreWebView2CompositionController* aMade) {
        composition = com::TComPtr<ICoreWebView2CompositionController>::Retain(aMade);
        return com::S_OK;
      });
  ASSERT_EQ(environment3->CreateCoreWebView2CompositionController(Parent(), created.Get()), com::S_OK);
  ASSERT_TRUE(win::RunUntil([&] { return created->Calls() > 0; }, kPumpMs));
  auto composition2 = As<ICoreWebView2CompositionController2>(composition);
  ASSERT_TRUE(composition2);
  // The pointer was null after the refused call above, so a provider in it now can only come from
  // this one.
  ASSERT_EQ(composition2->get_AutomationProvider(provider.Put()), com::S_OK);
  EXPECT_TRUE(provider);
}

}  // namespace
}  // namespace webview2test
