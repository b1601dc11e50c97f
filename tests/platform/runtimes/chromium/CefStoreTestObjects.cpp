/*
 * Turns the runtime's callbacks into one ordered list of text lines that a test can wait for and
 * compare. Each callback object puts lambdas into its C structure, finds itself again from the
 * self pointer through ObjectOf, formats the arguments and passes the line to the TStoreEvents it
 * was built with. Note checks the thread, appends under a lock and wakes the waiting test. Counted
 * arguments are given back by the handlers, except an auth callback that a test wants to answer
 * itself. The helper functions run code on a runtime thread and build contexts and requests. A
 * runner has to be set with UseRunner before the first call is noted, as it is read without a
 * lock.
 */
#include "CefStoreTestObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "CefTestStrings.h"

namespace {

// The bytes come with a length and need no terminating zero, so the size must be passed on.
QString RawText(const void* aBytes, size_t aSize) {
  return QString::fromUtf8(static_cast<const char*>(aBytes), qsizetype(aSize));
}

}  // namespace

// Gives back the runner that UseRunner took over; without one there is nothing to release.
TStoreEvents::~TStoreEvents() {
  if (FRunner != nullptr) FRunner->base.release(&FRunner->base);
}

// A runner, once set, replaces the thread given to the constructor. A call on the wrong thread is
// counted and its line still recorded, so a test sees both the text and the misplacement.
void TStoreEvents::Note(const QString& aLine) {
  if ((FRunner != nullptr ? FRunner->belongs_to_current_thread(FRunner) : cef_currently_on(FThread)) == 0)
    ++FMisplaced;
  const std::lock_guard lock(FLock);
  FLines.append(aLine);
  FChanged.notify_all();
}

// Looks through all lines so far, not just new ones: if a matching line is already there it
// returns at once. To wait for a second line with the same start, a test needs a longer prefix or
// WaitForCount.
bool TStoreEvents::WaitFor(const QString& aPrefix, int aMs) {
  std::unique_lock lock(FLock);
  return FChanged.wait_for(lock, std::chrono::milliseconds(aMs), [&] {
    return std::any_of(FLines.cbegin(), FLines.cend(), [&](const QString& aLine) { return aLine.startsWith(aPrefix); });
  });
}

bool TStoreEvents::WaitForCount(qsizetype aCount, int aMs) {
  std::unique_lock lock(FLock);
  return FChanged.wait_for(lock, std::chrono::milliseconds(aMs), [&] { return FLines.size() >= aCount; });
}

// A list of its own, copied under the lock: one sharing the recorded list's buffer would
// be read by the test while the runtime's threads append to it.
QStringList TStoreEvents::Lines() {
  const std::lock_guard lock(FLock);
  return QStringList(FLines.cbegin(), FLines.cend());
}

// Fetching the runner yields a reference, which the other overload releases.
void RunOn(cef_thread_id_t aThread, std::function<void()> aBody) {
  RunOn(cef_task_runner_get_for_thread(aThread), std::move(aBody));
}

// An ASSERT that fails here returns from RunOn alone and the caller carries on. This is why the
// tests check afterwards that the request made in the body is not null.
void RunOn(cef_task_runner_t* aRunner, std::function<void()> aBody) {
  ASSERT_NE(aRunner, nullptr);
  // Lives on this function's stack while the runtime holds a reference to it, which is why the
  // wait below covers more than the body.
  struct TTask : TOwnStruct<cef_task_t> {
    std::function<void()> Body;
    std::atomic<bool> Ran{false};
  } task;
  task.Body = std::move(aBody);
  task.Struct.execute = [](cef_task_t* aSelf) {
    auto* self = ObjectOf<TTask>(aSelf);
    self->Body();
    // Set after the body has finished. As an atomic it also makes what the body wrote, such as a
    // captured pointer, visible to the thread waiting in RunOn.
    self->Ran = true;
  };
  const int posted = aRunner->post_task(aRunner, task.Give());
  aRunner->base.release(&aRunner->base);
  ASSERT_TRUE(posted);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Waits for two things: the body has run, and the count is back at 1, so the runtime has let go
  // of the task. Ran alone would allow a return while the runtime still has to release an object
  // on this stack.
  while ((!task.Ran || task.Refs.load() != 1) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  ASSERT_TRUE(task.Ran);
}

cef_request_context_t* NewContext(const QString& aCachePath, cef_request_context_handler_t* aHandler) {
  cef_request_context_settings_t settings{};
  settings.size = sizeof settings;
  // A view of the caller's string, which stays alive for the length of the create call.
  settings.cache_path = View(aCachePath);
  return cef_request_context_create_context(&settings, aHandler);
}

cef_request_t* NewRequest(const QString& aUrl, const QByteArray& aUpload) {
  cef_request_t* request = cef_request_create();
  const cef_string_t url = View(aUrl);
  request->set_url(request, &url);
  // Without this flag the client would get no on_upload_progress calls.
  request->set_flags(request, UR_FLAG_REPORT_UPLOAD_PROGRESS);
  if (!aUpload.isEmpty()) {
    cef_post_data_t* data = cef_post_data_create();
    cef_post_data_element_t* element = cef_post_data_element_create();
    element->set_to_bytes(element, size_t(aUpload.size()), aUpload.constData());
    // The element's reference passes to the data here and the data's to the request in the next
    // line, so neither is released in this function.
    data->add_element(data, element);
    request->set_post_data(request, data);
    const QString post = "POST";
    const cef_string_t method = View(post);
    request->set_method(request, &method);
  }
  return request;
}

// The tag tells apart completions that share one list, as in "complete ready" and "complete
// flushed".
TCompletion::TCompletion(TStoreEvents& aEvents, QString aTag) : Events(aEvents), Tag(std::move(aTag)) {
  Struct.on_complete = [](cef_completion_callback_t* aSelf) {
    auto* self = ObjectOf<TCompletion>(aSelf);
    self->Events.Note("complete " + self->Tag);
  };
}

TSetCookieCallback::TSetCookieCallback(TStoreEvents& aEvents) : Events(aEvents) {
  Struct.on_complete = [](cef_set_cookie_callback_t* aSelf, int aSuccess) {
    ObjectOf<TSetCookieCallback>(aSelf)->Events.Note(QString("set %1").arg(aSuccess));
  };
}

// Notes the number of cookies removed, so "deleted 1" is a count and not a success flag.
TDeleteCookiesCallback::TDeleteCookiesCallback(TStoreEvents& aEvents) : Events(aEvents) {
  Struct.on_complete = [](cef_delete_cookies_callback_t* aSelf, int aDeleted) {
    ObjectOf<TDeleteCookiesCallback>(aSelf)->Events.Note(QString("deleted %1").arg(aDeleted));
  };
}

TCookieVisitor::TCookieVisitor(TStoreEvents& aEvents) : Events(aEvents) {
  Struct.visit = [](cef_cookie_visitor_t* aSelf, const cef_cookie_t* aCookie, int aCount, int aTotal,
                    int* aDelete) {
    auto* self = ObjectOf<TCookieVisitor>(aSelf);
    const QString name = Text(aCookie->name);
    self->Events.Note(QString("visit %1=%2 %3 %4 %5/%6")
                          .arg(name, Text(aCookie->value), Text(aCookie->domain), Text(aCookie->path))
                          .arg(aCount)
                          .arg(aTotal));
    // Independent of stopping: a cookie matching both names is marked and also ends the visit.
    // Left unset, both names are empty and can match only a cookie without a name.
    if (name == self->DeleteName) *aDelete = 1;
    return name == self->StopAt ? 0 : 1;
  };
}

TResolveCallback::TResolveCallback(TStoreEvents& aEvents) : Events(aEvents) {
  Struct.on_resolve_completed = [](cef_resolve_callback_t* aSelf, cef_errorcode_t aResult,
                                   cef_string_list_t aAddresses) {
    QStringList addresses;
    for (size_t i = 0; i < cef_string_list_size(aAddresses); ++i) {
      cef_string_t value{};
      // The call copies the text into value, so it is cleared on every pass, after Text has made
      // its own copy.
      if (cef_string_list_value(aAddresses, i, &value)) addresses << Text(value);
      cef_string_utf16_clear(&value);
    }
    // With no addresses the line ends in a blank, as in "resolved -105 ", and comparisons have to
    // include it.
    ObjectOf<TResolveCallback>(aSelf)->Events.Note(QString("resolved %1 %2").arg(aResult).arg(addresses.join(',')));
  };
}

TContextHandler::TContextHandler(TStoreEvents& aEvents) : Events(aEvents) {
  Struct.on_request_context_initialized = [](cef_request_context_handler_t* aSelf, cef_request_context_t* aContext) {
    auto* self = ObjectOf<TContextHandler>(aSelf);
    // Stored before the note, because a test woken by "initialized" reads it straight away. It
    // serves for comparing pointers, since the reference is given back in the next line.
    self->Initialized = aContext;
    Release(aContext);
    self->Events.Note("initialized");
  };
  Struct.get_resource_request_handler = [](cef_request_context_handler_t* aSelf, cef_browser_t* aBrowser,
                                           cef_frame_t* aFrame, cef_request_t* aRequest, int, int,
                                           const cef_string_t*, int*) -> cef_resource_request_handler_t* {
    const QString url = TakeText(aRequest->get_url(aRequest));
    ObjectOf<TContextHandler>(aSelf)->Events.Note(
        QString("resource handler %1 browser %2 frame %3").arg(url).arg(aBrowser != nullptr).arg(aFrame != nullptr));
    Release(aRequest);
    Release(aBrowser);
    Release(aFrame);
    // Null means that no handler takes part and the request goes on as usual.
    return nullptr;
  };
}

TUrlRequestClient::TUrlRequestClient(TStoreEvents& aEvents) : Events(aEvents) {
  Struct.on_request_complete = [](cef_urlrequest_client_t* aSelf, cef_urlrequest_t* aRequest) {
    cef_response_t* response = aRequest->get_response(aRequest);
    // The -1 marks a request that ended with no response object, which differs from a response
    // whose status is 0.
    const int status = response != nullptr ? response->get_status(response) : -1;
    Release(response);
    ObjectOf<TUrlRequestClient>(aSelf)->Events.Note(QString("complete %1 %2 http %3")
                                                        .arg(aRequest->get_request_status(aRequest))
                                                        .arg(aRequest->get_request_error(aRequest))
                                                        .arg(status));
    // Released last, because the note above still reads the status and error from the request.
    Release(aRequest);
  };
  Struct.on_upload_progress = [](cef_urlrequest_client_t* aSelf, cef_urlrequest_t* aRequest, int64_t aCurrent,
                                 int64_t aTotal) {
    ObjectOf<TUrlRequestClient>(aSelf)->Events.Note(QString("upload %1/%2").arg(aCurrent).arg(aTotal));
    Release(aRequest);
  };
  Struct.on_download_progress = [](cef_urlrequest_client_t* aSelf, cef_urlrequest_t* aRequest, int64_t aCurrent,
                                   int64_t aTotal) {
    ObjectOf<TUrlRequestClient>(aSelf)->Events.Note(QString("download %1/%2").arg(aCurrent).arg(aTotal));
    Release(aRequest);
  };
  Struct.on_download_data = [](cef_urlrequest_client_t* aSelf, cef_urlrequest_t* aRequest, const void* aData,
                               size_t aSize) {
    ObjectOf<TUrlRequestClient>(aSelf)->Events.Note("data " + RawText(aData, aSize));
    Release(aRequest);
  };
  Struct.get_auth_credentials = [](cef_urlrequest_client_t* aSelf, int aIsProxy, const cef_string_t* aHost,
                                   int aPort, const cef_string_t* aRealm, const cef_string_t* aScheme,
                                   cef_auth_callback_t* aCallback) {
    auto* self = ObjectOf<TUrlRequestClient>(aSelf);
    self->Events.Note(QString("auth %1 %2:%3 %4 %5")
                          .arg(aIsProxy)
                          .arg(Text(*aHost))
                          .arg(aPort)
                          .arg(Text(*aRealm), Text(*aScheme)));
    // Declining: the callback is given back unused and 0 tells the runtime that no credentials
    // will come.
    if (!self->KeepAuth) {
      Release(aCallback);
      return 0;
    }
    // The reference goes along with the pointer, so whoever takes it out of Auth must release it.
    // The 1 says that the answer will follow, and the request waits.
    self->Auth = aCallback;
    return 1;
  };
}

TDevToolsObserver::TDevToolsObserver(TStoreEvents& aEvents) : Events(aEvents) {
  Struct.on_dev_tools_message = [](cef_dev_tools_message_observer_t* aSelf, cef_browser_t* aBrowser,
                                   const void* aMessage, size_t aSize) {
    auto* self = ObjectOf<TDevToolsObserver>(aSelf);
    self->Events.Note("message " + RawText(aMessage, aSize));
    Release(aBrowser);
    // With 1 the message counts as handled and is not passed on to the result and event callbacks
    // below; with 0 it is.
    return self->TakeRaw ? 1 : 0;
  };
  Struct.on_dev_tools_method_result = [](cef_dev_tools_message_observer_t* aSelf, cef_browser_t* aBrowser,
                                         int aMessageId, int aSuccess, const void* aResult, size_t aSize) {
    ObjectOf<TDevToolsObserver>(aSelf)->Events.Note(
        QString("result %1 %2 %3").arg(aMessageId).arg(aSuccess).arg(RawText(aResult, aSize)));
    Release(aBrowser);
  };
  Struct.on_dev_tools_event = [](cef_dev_tools_message_observer_t* aSelf, cef_browser_t* aBrowser,
                                 const cef_string_t* aMethod, const void* aParams, size_t aSize) {
    ObjectOf<TDevToolsObserver>(aSelf)->Events.Note(
        QString("event %1 %2").arg(Text(*aMethod), RawText(aParams, aSize)));
    Release(aBrowser);
  };
  Struct.on_dev_tools_agent_attached = [](cef_dev_tools_message_observer_t* aSelf, cef_browser_t* aBrowser) {
    ObjectOf<TDevToolsObserver>(aSelf)->Events.Note("attached");
    Release(aBrowser);
  };
  Struct.on_dev_tools_agent_detached = [](cef_dev_tools_message_observer_t* aSelf, cef_browser_t* aBrowser) {
    ObjectOf<TDevToolsObserver>(aSelf)->Events.Note("detached");
    Release(aBrowser);
  };
}
