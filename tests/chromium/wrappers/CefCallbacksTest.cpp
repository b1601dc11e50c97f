// The small families that carry asynchronous results: the runtime's continue-or-
// cancel callback and resource handler, the download-image callback and string
// visitor the component hands the runtime, and the runtime's task runners.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <array>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/uCEFCallback.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFDownloadImageCallback.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFImage.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFResourceHandler.h"
#include "chromium/wrappers/uCEFResponse.h"
#include "chromium/wrappers/uCEFStringVisitor.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFTaskRunner.h"
#include "support/LogCapture.h"
#include "support/chromium/RecordingChromiumEvents.h"
#include "support/chromium/TestCefTask.h"

namespace {

class CefCallbacks : public TCefBindingFixture {
 protected:
  TRecordingChromiumEvents FComponent;
  // Declared after FComponent, so that the recorder it points to is built before it and destroyed
  // after it.
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
};

// Works for each structure used here because its counted base is its first member. Null is let
// through, since Note passes on arguments that may be absent.
void Release(void* aStructure) {
  if (aStructure != nullptr) {
    auto* base = static_cast<cef_base_ref_counted_t*>(aStructure);
    base->release(base);
  }
}

// The runtime's side of a string visitor: it receives the structure with one
// reference, visits it with each text and gives the reference back.
void RuntimeVisits(const TRefPtr<ICefStringVisitor>& aVisitor, const QStringList& aTexts) {
  auto* structure = CefGetData<cef_string_visitor_t>(aVisitor);
  for (const QString& text : aTexts) {
    const cef_string_t record = TextToCefString(text);
    structure->visit(structure, &record);
  }
  // One reference covers all the visits, so it goes back after the last; giving it back earlier
  // could free the structure between two texts.
  Release(structure);
}

// The runtime's side of a download-image callback: it reports each finish with the
// image's reference handed over.
struct TFinish {
  QString Url;
  int Status;
  // May be null. RuntimeFinishes doesn't release it, so the callback has to, even for a report it
  // otherwise ignores.
  cef_image_t* Image;
};
void RuntimeFinishes(const TRefPtr<ICefDownloadImageCallback>& aCallback, const std::vector<TFinish>& aFinishes) {
  auto* structure = CefGetData<cef_download_image_callback_t>(aCallback);
  for (const TFinish& finish : aFinishes) {
    const cef_string_t url = TextToCefString(finish.Url);
    structure->on_download_image_finished(structure, &url, finish.Status, finish.Image);
  }
  Release(structure);
}

TEST_F(CefCallbacks, AFinishedDownloadWithANullImageReachesTheComponentOnceWithItsStatus) {
  TRefPtr<ICefDownloadImageCallback> callback = MakeCounted<TCefCustomDownloadImageCallback>(FCell);
  const QString url = QStringLiteral("https://www.example.test/favicon.ico");
  // Two reports on one callback: the 404 without an image comes first and is the one delivered, so
  // the later 200 must not replace it.
  RuntimeFinishes(callback, {{url, 404, nullptr}, {url, 200, GCefExports.cef_image_create()}});
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoDownloadImageFinished")), 1);
  EXPECT_EQ(FComponent.Calls().front().Arguments, QStringList({url, QStringLiteral("404"), QStringLiteral("null")}));
  // The image of the second, ignored report went back to the runtime (the ledger).
}

TEST_F(CefCallbacks, ADownloadedImageIsHandedOnAndGivenBack) {
  TRefPtr<ICefDownloadImageCallback> callback = MakeCounted<TCefCustomDownloadImageCallback>(FCell);
  cef_image_t* image = GCefExports.cef_image_create();
  const std::array<std::uint32_t, 4> pixels{0xff112233, 0xff445566, 0xff778899, 0xffaabbcc};
  // Four pixels of four bytes make the 16 bytes of a 2 by 2 bitmap, so the size passed matches
  // what the dimensions call for.
  ASSERT_EQ(image->add_bitmap(image, 1.0f, 2, 2, CEF_COLOR_TYPE_BGRA_8888, CEF_ALPHA_TYPE_OPAQUE, pixels.data(),
                              sizeof(pixels)),
            1);
  // The image's reference goes with the report, so the test must not touch the pointer after this.
  RuntimeFinishes(callback, {{QStringLiteral("https://a.test/i.png"), 200, image}});
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoDownloadImageFinished")), 1);
  EXPECT_EQ(FComponent.Calls().front().Arguments.at(2), QStringLiteral("set"));
}

TEST_F(CefCallbacks, ACustomStringVisitorDeliversOnlyItsFirstText) {
  TRefPtr<ICefStringVisitor> visitor = MakeCounted<TCustomCefStringVisitor>(FCell);
  // The first text has letters outside ASCII, so a wrong conversion between the runtime's strings
  // and QString would show.
  RuntimeVisits(visitor, {QStringLiteral("<html>Grüße</html>"), QStringLiteral("again")});
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoTextResultAvailable")), 1);
  EXPECT_EQ(FComponent.Calls().front().Arguments, QStringList{QStringLiteral("<html>Grüße</html>")});
}

TEST_F(CefCallbacks, TheFastVisitorCallsItsProcedureForEveryTextAndTheOwnOneIgnoresThem) {
  QStringList texts;
  // The lambda writes into a local by reference; that holds because the visitor is a temporary
  // that is gone by the end of this statement.
  RuntimeVisits(MakeCounted<TCefFastStringVisitor>([&](const QString& aText) { texts << aText; }),
                {QStringLiteral("first"), QString(), QStringLiteral("third")});
  // Unlike the custom visitor, this one stays open after its first text, and an empty text counts
  // as a delivery. QString compares null and empty as equal, so the check doesn't tell them apart.
  EXPECT_EQ(texts, QStringList({QStringLiteral("first"), QString(), QStringLiteral("third")}));
  RuntimeVisits(MakeCounted<TCefStringVisitorOwn>(), {QStringLiteral("nobody hears this")});
  EXPECT_TRUE(FComponent.Calls().empty());
}

TEST_F(CefCallbacks, AComponentThatThrowsIsReportedOnceUnderTheObjectsNameAndHearsNoMore) {
  TLogCapture log;
  // The message thrown is the operation's own name, which is why the expected log lines end in it.
  FComponent.SetHook([](const QString& aOperation) { throw std::runtime_error(aOperation.toStdString()); });
  RuntimeVisits(MakeCounted<TCustomCefStringVisitor>(FCell), {QStringLiteral("text"), QStringLiteral("text")});
  RuntimeFinishes(MakeCounted<TCefCustomDownloadImageCallback>(FCell),
                  {{QStringLiteral("u"), 500, nullptr}, {QStringLiteral("u"), 500, nullptr}});
  // Each object was called twice, yet the component heard each once: a delivery that throws still
  // uses up the object.
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoTextResultAvailable")), 1);
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoDownloadImageFinished")), 1);
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("TCustomCefStringVisitor.Visit error : "
                                                            "DoTextResultAvailable"))
                .size(),
            1);
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("TCefCustomDownloadImageCallback.OnDownloadImageFinished "
                                                            "error : DoDownloadImageFinished"))
                .size(),
            1);
  EXPECT_EQ(log.WarningsOf("quill.chromium").size(), 2) << "swallowed: nothing reached the runtime's edge";
}

TEST_F(CefCallbacks, WithReRaiseTheFailureGoesOnToTheRuntimesEdgeWhichStopsIt) {
  TLogCapture log;
  FComponent.SetHook([](const QString& aOperation) { throw std::runtime_error(aOperation.toStdString()); });
  // The setting isn't tied to an object and lasts until it is changed, so it is put back right
  // after the visits, before any check.
  SetCefReRaiseExceptions(true);
  RuntimeVisits(MakeCounted<TCustomCefStringVisitor>(FCell), {QStringLiteral("text"), QStringLiteral("text")});
  SetCefReRaiseExceptions(false);
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoTextResultAvailable")), 1) << "closed after the failed delivery";
  // With re-raise on, one failure leaves two lines: the object logs it under its own name and
  // throws on, then the C entry point logs it and stops it there. The second visit adds neither.
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("TCustomCefStringVisitor.Visit error")).size(), 1);
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("cef_string_visitor_visit error")).size(), 1);
}

TEST_F(CefCallbacks, ACustomObjectWhoseComponentIsGoneIgnoresTheResult) {
  TRefPtr<ICefStringVisitor> visitor = MakeCounted<TCustomCefStringVisitor>(FCell);
  TRefPtr<ICefDownloadImageCallback> callback = MakeCounted<TCefCustomDownloadImageCallback>(FCell);
  // The objects reach the component through the cell, so clearing it cuts off those already made
  // as well.
  FCell->Clear();
  RuntimeVisits(visitor, {QStringLiteral("late")});
  // An image is handed over even though nobody will hear of it, which covers the path where the
  // callback must deal with the reference on its own.
  RuntimeFinishes(callback, {{QStringLiteral("u"), 200, GCefExports.cef_image_create()}});
  EXPECT_TRUE(FComponent.Calls().empty());
}

// A continue-or-cancel callback in the runtime's place: it records which member
// was called.
class TRuntimeCallback : public TCefBaseRefCountedOwn {
 public:
  // The base is told the size of the C structure it has to provide, so this must match the type
  // used with Data below.
  TRuntimeCallback() : TCefBaseRefCountedOwn(sizeof(cef_callback_t)) {
    // These members are plain C function pointers, so the lambdas can't capture anything; the
    // object is found again from the structure passed in.
    Data<cef_callback_t>()->cont = [](cef_callback_t* aSelf) { ObjectAs<TRuntimeCallback>(aSelf)->Calls << "cont"; };
    Data<cef_callback_t>()->cancel = [](cef_callback_t* aSelf) {
      ObjectAs<TRuntimeCallback>(aSelf)->Calls << "cancel";
    };
  }
  // Wrap adds a reference for the receiver, so each call must be matched by one taker, here
  // UnWrap.
  [[nodiscard]] cef_callback_t* Give() { return reinterpret_cast<cef_callback_t*>(Wrap()); }
  QStringList Calls;
};

TEST_F(CefCallbacks, TheCallbackWrapperContinuesAndCancelsThroughTheRuntimesMembers) {
  auto runtime = MakeCounted<TRuntimeCallback>();
  {
    TRefPtr<ICefCallback> callback = TCefCallbackRef::UnWrap(runtime->Give());
    // One reference is the test's and one the wrapper's. A count of 3 would mean that UnWrap had
    // added its own instead of taking over the one given.
    EXPECT_EQ(runtime->RefCount(), 2);
    callback->Cont();
    callback->Cancel();
  }
  EXPECT_EQ(runtime->Calls, QStringList({"cont", "cancel"}));
  EXPECT_EQ(runtime->RefCount(), 1) << "the wrapper gave its reference back";
  EXPECT_FALSE(TCefCallbackRef::UnWrap(nullptr));
}

// A resource handler in the runtime's place: what it was handed and what it writes
// back are the test's script.
class TRuntimeResourceHandler : public TCefBaseRefCountedOwn {
 public:
  TRuntimeResourceHandler() : TCefBaseRefCountedOwn(sizeof(cef_resource_handler_t)) {
    auto* s = Data<cef_resource_handler_t>();
    s->open = [](cef_resource_handler_t* aSelf, cef_request_t* aRequest, int* aHandle, cef_callback_t* aCallback) {
      auto& self = *ObjectAs<TRuntimeResourceHandler>(aSelf);
      // The handle-at-once flag goes back through a pointer, apart from the return value, so the
      // test can vary one while the other stays 1.
      self.Note("open", aRequest, aCallback);
      *aHandle = self.HandleAtOnce;
      return 1;
    };
    s->process_request = [](cef_resource_handler_t* aSelf, cef_request_t* aRequest, cef_callback_t* aCallback) {
      ObjectAs<TRuntimeResourceHandler>(aSelf)->Note("process_request", aRequest, aCallback);
      return 0;
    };
    s->get_response_headers = [](cef_resource_handler_t* aSelf, cef_response_t* aResponse, int64_t* aLength,
                                 cef_string_t* aRedirect) {
      auto& self = *ObjectAs<TRuntimeResourceHandler>(aSelf);
      // Records whether the redirect string came in empty. The caller's variable holds an old
      // text, and this shows that it isn't passed on to the runtime.
      self.Note(aRedirect->length == 0 ? "get_response_headers empty" : "get_response_headers dirty", aResponse,
                nullptr);
      *aLength = 1234567890123;
      // The final argument 1 asks for a copy, so the string handed back stays valid after this
      // local is gone.
      const QString url = QStringLiteral("https://www.example.test/moved?ü");
      (void)GCefExports.cef_string_utf16_set(reinterpret_cast<const cef_char16_t*>(url.utf16()),
                                             static_cast<size_t>(url.size()), aRedirect, 1);
    };
    s->skip = [](cef_resource_handler_t* aSelf, int64_t aToSkip, int64_t* aSkipped, cef_callback_t* aCallback) {
      auto& self = *ObjectAs<TRuntimeResourceHandler>(aSelf);
      // The count written back is one less than the one asked for, so the caller can't pass by
      // returning its own argument.
      self.Note(QStringLiteral("skip %1").arg(aToSkip), nullptr, aCallback);
      *aSkipped = aToSkip - 1;
      return 1;
    };
    // Both read members share Fill and differ in the name they note, which shows that each wrapper
    // method reaches its own member.
    s->read = [](cef_resource_handler_t* aSelf, void* aData, int aToRead, int* aRead, cef_callback_t* aCallback) {
      return ObjectAs<TRuntimeResourceHandler>(aSelf)->Fill("read", aData, aToRead, aRead, aCallback);
    };
    s->read_response = [](cef_resource_handler_t* aSelf, void* aData, int aToRead, int* aRead,
                          cef_callback_t* aCallback) {
      return ObjectAs<TRuntimeResourceHandler>(aSelf)->Fill("read_response", aData, aToRead, aRead, aCallback);
    };
    s->cancel = [](cef_resource_handler_t* aSelf) { ObjectAs<TRuntimeResourceHandler>(aSelf)->Calls << "cancel"; };
  }
  // Each argument's reference is the receiver's: noted, then given back.
  void Note(const QString& aCall, void* aArgument, cef_callback_t* aCallback) {
    // The note holds just whether each pointer was set, so an expected entry reads, for example,
    // "open with argument with callback", or plain "open" when both were null.
    Calls << aCall + (aArgument != nullptr ? " with argument" : "") + (aCallback != nullptr ? " with callback" : "");
    Release(aArgument);
    Release(aCallback);
  }
  int Fill(const char* aCall, void* aData, int aToRead, int* aRead, cef_callback_t* aCallback) {
    // The size asked for becomes part of the note, so "read 10" also proves that the length came
    // through unchanged.
    Note(QStringLiteral("%1 %2").arg(QLatin1String(aCall)).arg(aToRead), nullptr, aCallback);
    *aRead = aToRead / 2;
    // Fills just the bytes it reports, half of the request rounded down: 10 gives 5 and 3 gives 1.
    // The rest of the buffer is left alone.
    std::fill_n(static_cast<char*>(aData), *aRead, 'x');
    return 1;
  }
  // Starts at 7 rather than 1 to show that the wrapper treats any non-zero value as true; the test
  // sets it to 0 for the second call.
  int HandleAtOnce = 7;
  QStringList Calls;
};

TEST_F(CefCallbacks, TheResourceHandlerPassesItsArgumentsAndCountsThroughBothWays) {
  auto runtime = MakeCounted<TRuntimeResourceHandler>();
  auto deferred = MakeCounted<TRuntimeCallback>();
  {
    TRefPtr<ICefResourceHandler> handler =
        TCefResourceHandlerRef::UnWrap(reinterpret_cast<cef_resource_handler_t*>(runtime->Wrap()));
    TRefPtr<ICefCallback> callback = TCefCallbackRef::UnWrap(deferred->Give());

    bool handleAtOnce = false;
    EXPECT_TRUE(handler->Open(TCefRequestRef::New(), handleAtOnce, callback));
    EXPECT_TRUE(handleAtOnce) << "any non-zero value the runtime wrote";
    runtime->HandleAtOnce = 0;
    // The variable still holds true from the first call, so false here proves that it was written
    // again. Null arguments are accepted and reach the runtime as null.
    EXPECT_TRUE(handler->Open(nullptr, handleAtOnce, nullptr));
    EXPECT_FALSE(handleAtOnce);
    EXPECT_FALSE(handler->ProcessRequest(TCefRequestRef::New(), callback));

    std::int64_t length = 0;
    // Old content on purpose: it must neither reach the runtime nor survive in the result.
    QString redirect = QStringLiteral("left over");
    handler->GetResponseHeaders(TCefResponseRef::New(), length, redirect);
    EXPECT_EQ(length, 1234567890123);
    EXPECT_EQ(redirect, QStringLiteral("https://www.example.test/moved?ü"));

    std::int64_t skipped = 0;
    // 5000000000 doesn't fit in 32 bits, so a narrowed count on the way in or out would show up in
    // the 4999999999 read back.
    EXPECT_TRUE(handler->Skip(5000000000, skipped, callback));
    EXPECT_EQ(skipped, 4999999999);

    QByteArray buffer(10, '\0');
    int read = -1;
    EXPECT_TRUE(handler->Read(buffer.data(), 10, read, callback));
    EXPECT_EQ(read, 5);
    // The explicit length 10 is needed because the expected data contains zero bytes. The
    // untouched second half shows that the handler wrote into the caller's own buffer and no
    // further than it reported.
    EXPECT_EQ(buffer, QByteArray("xxxxx\0\0\0\0\0", 10));
    EXPECT_TRUE(handler->ReadResponse(buffer.data(), 3, read, nullptr));
    EXPECT_EQ(read, 1);
    handler->Cancel();
  }
  EXPECT_EQ(runtime->Calls,
            QStringList({"open with argument with callback", "open", "process_request with argument with callback",
                         "get_response_headers empty with argument", "skip 5000000000 with callback",
                         "read 10 with callback", "read_response 3", "cancel"}));
  // Checked after the block, where both wrappers have been destroyed, so the one reference left is
  // the test's own.
  EXPECT_EQ(runtime->RefCount(), 1);
  EXPECT_EQ(deferred->RefCount(), 1) << "every callback reference handed on came back";
  // The callback was passed along several times, but handing it on must not trigger it.
  EXPECT_TRUE(deferred->Calls.isEmpty());
}

TEST_F(CefCallbacks, WithoutARunnerThereTheRunnerLookupsGiveNull) {
  // The runtime is loaded but not started: none of its threads runs.
  EXPECT_FALSE(TCefTaskRunnerRef::GetForThread(TID_UI));
  EXPECT_FALSE(TCefTaskRunnerRef::GetForThread(TID_IO));
  // A number that names none of the runtime's threads gets null as well, rather than a runner that
  // can't run anything.
  EXPECT_FALSE(TCefTaskRunnerRef::GetForThread(static_cast<cef_thread_id_t>(99)));
  EXPECT_FALSE(TCefTaskRunnerRef::GetForCurrentThread()) << "the test's thread is none of the runtime's";
}

TEST_F(CefCallbacks, ATaskPostedThroughTheUiThreadsRunnerRunsThereOnce) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  {
    TRefPtr<ICefTaskRunner> ui = TCefTaskRunnerRef::GetForThread(TID_UI);
    ASSERT_TRUE(ui);
    EXPECT_FALSE(TCefTaskRunnerRef::GetForCurrentThread());
    EXPECT_FALSE(ui->BelongsToCurrentThread());
    EXPECT_TRUE(ui->BelongsToThread(TID_UI));
    EXPECT_FALSE(ui->BelongsToThread(TID_IO));
    // Each lookup makes a new wrapper, so comparing pointers would not do; IsSame has to compare
    // the runners behind them.
    EXPECT_TRUE(ui->IsSame(TCefTaskRunnerRef::GetForThread(TID_UI))) << "two wrappers of one thread";
    EXPECT_FALSE(ui->IsSame(TCefTaskRunnerRef::GetForThread(TID_IO)));
    EXPECT_FALSE(ui->IsSame(nullptr));
    // A null task is refused with false, and nothing is queued.
    EXPECT_FALSE(ui->PostTask(nullptr));

    bool onUi = false;
    bool sameRunner = false;
    // The lambda runs on the runtime's thread and writes to this block's locals by reference, so
    // the test waits for the run before it reads them.
    auto task = MakeCounted<TTestCefTask>([&] {
      onUi = CefCurrentlyOn(TID_UI);
      const TRefPtr<ICefTaskRunner> current = TCefTaskRunnerRef::GetForCurrentThread();
      // The null check comes first, so a missing runner leaves the flag false instead of being
      // called through.
      sameRunner = current && current->IsSame(ui) && current->BelongsToCurrentThread();
    });
    ASSERT_TRUE(ui->PostTask(task));
    ASSERT_TRUE(task->WaitForRun());
    auto delayed = MakeCounted<TTestCefTask>();
    // The delay is in milliseconds: long enough to take the delayed path, short beside the wait
    // that follows.
    ASSERT_TRUE(ui->PostDelayedTask(delayed, 20));
    ASSERT_TRUE(delayed->WaitForRun());
    EXPECT_TRUE(onUi);
    EXPECT_TRUE(sameRunner);
    // The task ran away from the test's thread, and the next check shows that the immediate and
    // the delayed task shared one thread.
    EXPECT_NE(task->Thread(), std::this_thread::get_id());
    EXPECT_EQ(task->Thread(), delayed->Thread());
    // The counts are read after shutdown, so that a second run or a reference kept by the queue
    // would still be noticed.
    GCefExports.cef_shutdown();
    EXPECT_EQ(task->Runs(), 1);
    EXPECT_EQ(delayed->Runs(), 1);
    EXPECT_EQ(task->RefCount(), 1) << "the runtime gave the task's reference back";
    EXPECT_EQ(delayed->RefCount(), 1);
  }
}

// A client with no handlers: enough for the runtime to open a browser.
class TBareClient : public TCefBaseRefCountedOwn {
 public:
  TBareClient() : TCefBaseRefCountedOwn(sizeof(cef_client_t)) {}
};

// Waits until aDone holds, for five seconds at most.
template <class TDone>
bool WaitUntil(TDone&& aDone) {
  // A steady clock keeps the limit right even if the system time is changed during the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The condition is tested before the deadline, so one that already holds returns true without
  // sleeping. It is called again about every 5 ms, so it must be cheap and free of side effects.
  while (!aDone()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST_F(CefCallbacks, TheRuntimesMissingImageAndFrameTextReachTheComponentOnce) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  {
    cef_browser_t* browser = nullptr;
    // Creating a browser synchronously is allowed only on the runtime's UI thread, so the call is
    // posted there and the pointer is handed back through the captured local.
    auto open = MakeCounted<TTestCefTask>([&] {
      cef_window_info_t window{};
      // Windowless rendering lets the browser open without a native window to host it.
      window.windowless_rendering_enabled = 1;
      cef_browser_settings_t settings{};
      // The runtime reads the size field to know which layout of the structure it was given, so it
      // can't stay zero.
      settings.size = sizeof settings;
      auto client = MakeCounted<TBareClient>();
      browser = GCefExports.cef_browser_host_create_browser_sync(
          &window, CefGetData<cef_client_t>(client), nullptr, &settings, nullptr, nullptr);
    });
    ASSERT_TRUE(CefPostTask(TID_UI, open));
    ASSERT_TRUE(open->WaitForRun());
    ASSERT_NE(browser, nullptr);
    // The host and the frame each come with a reference of their own, separate from the browser's,
    // which is why there are three releases below.
    cef_browser_host_t* host = browser->get_host(browser);
    cef_frame_t* frame = browser->get_main_frame(browser);

    const QString url = QStringLiteral("https://www.example.test/favicon.ico");
    const cef_string_t urlRecord = TextToCefString(url);
    // The TRefPtr is a temporary that ends with this statement; after that the reference taken by
    // CefGetData is what keeps the callback alive until the runtime has reported.
    host->download_image(host, &urlRecord, 1, 16, 0,
                         CefGetData<cef_download_image_callback_t>(
                             TRefPtr<ICefDownloadImageCallback>(MakeCounted<TCefCustomDownloadImageCallback>(FCell))));
    frame->get_text(frame, CefGetData<cef_string_visitor_t>(
                               TRefPtr<ICefStringVisitor>(MakeCounted<TCustomCefStringVisitor>(FCell))));
    // Both results arrive later and from the runtime's side, so the test polls until each has been
    // counted once instead of checking straight away.
    EXPECT_TRUE(WaitUntil([&] {
      return FComponent.CountOf(QStringLiteral("DoDownloadImageFinished")) == 1 &&
             FComponent.CountOf(QStringLiteral("DoTextResultAvailable")) == 1;
    }));
    // The two results may come in either order, so the download is found by name and not by
    // position.
    for (const TChromiumEventCall& call : FComponent.Calls()) {
      if (call.Name == QStringLiteral("DoDownloadImageFinished")) {
        EXPECT_EQ(call.Arguments, QStringList({url, QStringLiteral("404"), QStringLiteral("null")}));
      }
    }
    // The 1 forces the close, so the page can't hold it up.
    host->close_browser(host, 1);
    // The runtime requires browser objects to be released before it is shut down, so these must
    // stay ahead of cef_shutdown.
    Release(frame);
    Release(host);
    Release(browser);
  }
  GCefExports.cef_shutdown();
}

}  // namespace
