// The request families: navigation and security questions (request handler, auth
// and certificates included) and the loading of one resource (the resource-request
// handler the request handler hands out for it, as the runtime asks).
#include <vector>

#include "platform/runtimes/chromium/browser/uCefStepCall.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"

namespace cef {

namespace {

// The main frame's load fails (on the UI thread, as the runtime reports it).
void FailLoad(int aBrowser, cef_errorcode_t aError, const QString& aUrl) {
  // This runs later, from a posted task, so the client is looked up again by the browser's number
  // instead of being carried over from the certificate step.
  TAdopted client(ClientOf(aBrowser));
  if (client.get() == nullptr) return;
  TAdopted handler(Ask(client.get(), &cef_client_t::get_load_handler, "get_load_handler"));
  // A client without a load handler, or a handler without this member, is simply not told, and no
  // callback is noted for it.
  if (handler.get() == nullptr || handler.get()->on_load_error == nullptr) return;
  engine::NoteCallbackFired("cef_load_handler_t", "on_load_error");
  cef_browser_t* browser = BrowserOf(aBrowser);
  // The main frame comes back with a reference of its own, which passes to the handler together
  // with the argument. Without a browser both pointers go out as null.
  cef_frame_t* main = browser != nullptr ? browser->get_main_frame(browser) : nullptr;
  const QString text = QStringLiteral("the certificate was refused");
  // The text is a named local so that it outlives the view made of it. The same holds for aUrl,
  // which the posted task keeps.
  const cef_string_t textView = ViewOf(text), urlView = ViewOf(aUrl);
  handler.get()->on_load_error(handler.get(), browser, main, aError, &textView, &urlView);
}

// A refused certificate fails the load with the step's error.
bool CertificateError(const TStepCall& aCall, const QList<const char*>& aNames) {
  TAdopted handler(Ask(aCall.Client, &cef_client_t::get_request_handler, "get_request_handler"));
  // False tells the caller that nobody took the question. It is returned before anything is noted
  // or recorded.
  if (handler.get() == nullptr || handler.get()->on_certificate_error == nullptr) return false;
  engine::NoteCallbackFired("cef_request_handler_t", "on_certificate_error");
  // The arguments are built by hand here, since the callback needs a cancel action that reads the
  // error and address already parsed. Make fills each slot from the step and Pass hands it on in
  // the C member's form.
  std::tuple<TArg<cef_browser_t*>, TArg<cef_errorcode_t>, TArg<const cef_string_t*>, TArg<cef_sslinfo_t*>> args;
  std::get<0>(args).Make(aCall, aNames.at(0));
  std::get<1>(args).Make(aCall, aNames.at(1));
  std::get<2>(args).Make(aCall, aNames.at(2));
  std::get<3>(args).Make(aCall, aNames.at(3));
  TKeptTarget target = aCall.Kept("callback");
  // These three are copied out because the client may keep the callback and cancel long after
  // aCall and args are gone, so the closure must not refer to either.
  const int browser = aCall.Browser;
  const cef_errorcode_t error = std::get<1>(args).Held;
  const QString url = std::get<2>(args).Text;
  // Cancelling only posts the failure, so on_load_error runs on the UI thread whichever thread
  // cancels. The result of the post is dropped: if the task is not taken, no load error is
  // reported.
  target.OnCancel = [browser, error, url] { (void)PostToThread(TID_UI, [=] { FailLoad(browser, error, url); }); };
  // This hold keeps the callback alive through the call, while WithReference gives the client a
  // further reference that it may keep after the return.
  THeld<cef_callback_t> callback(NewKeptCallback<cef_callback_t>(std::move(target)));
  // The handler's return value goes into the record as it is. The load is failed from here only by
  // the callback's cancel.
  aCall.Record.Answer = handler.get()->on_certificate_error(
      handler.get(), std::get<0>(args).Pass(), std::get<1>(args).Pass(), std::get<2>(args).Pass(),
      std::get<3>(args).Pass(), WithReference(callback.get()));
  return true;
}

// The client certificates offered: those an engine gave ({"chain": DER in base64, the
// certificate first}) or the fixtures the step names (those the test registered), each
// pointer with one reference for the owner; their count is that of the list handed.
bool SelectClientCertificate(const TStepCall& aCall, const QList<const char*>& aNames) {
  TAdopted handler(Ask(aCall.Client, &cef_client_t::get_request_handler, "get_request_handler"));
  if (handler.get() == nullptr || handler.get()->on_select_client_certificate == nullptr) return false;
  engine::NoteCallbackFired("cef_request_handler_t", "on_select_client_certificate");
  // A certificate that cannot be found is left out instead of being passed as null, so the count
  // can be lower than the step's list: three entries with one unknown name give the client two
  // pointers.
  std::vector<cef_x509certificate_t*> certificates;
  for (const QJsonValue& each : aCall.Value(aNames.at(4)).toArray()) {
    // The entry's JSON type picks its source: an object is read as a chain, anything else as the
    // name of a fixture.
    cef_x509certificate_t* certificate =
        each.isObject() ? CertificateOfChain(each.toObject().value(QLatin1String("chain")).toArray())
                        : CertificateFixture(each.toString());
    if (certificate != nullptr) certificates.push_back(certificate);
  }
  // The certificates have no slot here, because one list in the step becomes two C arguments, a
  // count and an array.
  std::tuple<TArg<cef_browser_t*>, TArg<int>, TArg<const cef_string_t*>, TArg<int>,
             TArg<cef_select_client_certificate_callback_t*>>
      args;
  std::get<0>(args).Make(aCall, aNames.at(0));
  std::get<1>(args).Make(aCall, aNames.at(1));
  std::get<2>(args).Make(aCall, aNames.at(2));
  std::get<3>(args).Make(aCall, aNames.at(3));
  // Index 5 is right although this is slot 4: name 4 is the certificate list read above, so from
  // here on names and slots are one apart.
  std::get<4>(args).Make(aCall, aNames.at(5));
  // The array belongs to the local vector and is good only during this call. With no certificates
  // the count is 0, and the client must not read the pointer.
  aCall.Record.Answer = handler.get()->on_select_client_certificate(
      handler.get(), std::get<0>(args).Pass(), std::get<1>(args).Pass(), std::get<2>(args).Pass(),
      std::get<3>(args).Pass(), certificates.size(), certificates.data(), std::get<4>(args).Pass());
  return true;
}

// Member is a compile-time pointer to the struct's field, so one body serves all the
// resource-request steps. False means that the client gave no handler for this request.
template <auto Member>
bool DeliverResourceRequest(const TStepCall& aCall, const QList<const char*>& aNames, const char* aMemberName) {
  // The handler is asked for anew at each step and its reference dropped at the end, so nothing
  // carries over from one step to the next unless the client returns the same object.
  TAdopted handler(AskResourceRequestHandler(aCall));
  if (handler.get() == nullptr) return false;
  return CallMember(aCall, handler.get(), handler.get()->*Member, "cef_resource_request_handler_t", aMemberName,
                    aNames);
}

// The step's name, the field and the callback name noted for it all come from the one member
// token, so they cannot drift apart.
#define QUILL_RESOURCE_MEMBER(member, ...)                                                                   \
  TStepMember {                                                                                              \
    "resource_request." #member,                                                                             \
        [](const TStepCall& aCall, const QList<const char*>& aNames) {                                       \
          return DeliverResourceRequest<&cef_resource_request_handler_t::member>(aCall, aNames, #member);    \
        },                                                                                                   \
    { __VA_ARGS__ }                                                                                          \
  }

}  // namespace

// The caller owns the reference that comes back and must adopt it, as DeliverResourceRequest does.
// Null means that there is no request handler, that it lacks this member, or that it returned
// none.
cef_resource_request_handler_t* AskResourceRequestHandler(const TStepCall& aCall) {
  TAdopted requests(Ask(aCall.Client, &cef_client_t::get_request_handler, "get_request_handler"));
  if (requests.get() == nullptr || requests.get()->get_resource_request_handler == nullptr) return nullptr;
  engine::NoteCallbackFired("cef_request_handler_t", "get_resource_request_handler");
  // These values are read by fixed names and not from the step member's own list, so a step needs
  // its frame, request and request_initiator even where its member takes none of them.
  TArg<cef_frame_t*> frame;
  frame.Make(aCall, "frame");
  TArg<cef_request_t*> request;
  request.Make(aCall, "request");
  TArg<const cef_string_t*> initiator;
  initiator.Make(aCall, "request_initiator");
  // It starts at 0, so a client that leaves it alone is recorded as not disabling the default
  // handling.
  int disableDefault = 0;
  cef_resource_request_handler_t* handler = requests.get()->get_resource_request_handler(
      requests.get(), BrowserOf(aCall.Browser), frame.Pass(), request.Pass(), aCall.Int("is_navigation"),
      aCall.Int("is_download"), initiator.Pass(), &disableDefault);
  aCall.Record.Out.insert(QStringLiteral("disable_default_handling"), disableDefault);
  return handler;
}

// CertificateError and SelectClientCertificate read their names by position, so the order in those
// two entries must match the indexes in the functions. The certificate entry lists no callback
// because its function fetches that one by name. The resource_request entries first go through
// get_resource_request_handler, which is also a step in its own right.
QList<TStepMember> RequestMembers() {
  return {
      QUILL_STEP_MEMBER("request", get_request_handler, cef_request_handler_t, on_before_browse, "browser", "frame",
                        "request", "user_gesture", "is_redirect"),
      QUILL_STEP_MEMBER("request", get_request_handler, cef_request_handler_t, on_open_urlfrom_tab, "browser",
                        "frame", "target_url", "target_disposition", "user_gesture"),
      QUILL_STEP_MEMBER("request", get_request_handler, cef_request_handler_t, get_resource_request_handler,
                        "browser", "frame", "request", "is_navigation", "is_download", "request_initiator",
                        "disable_default_handling"),
      QUILL_STEP_MEMBER("request", get_request_handler, cef_request_handler_t, get_auth_credentials, "browser",
                        "origin_url", "isProxy", "host", "port", "realm", "scheme", "callback"),
      QUILL_STEP_MEMBER("request", get_request_handler, cef_request_handler_t, on_quota_request, "browser",
                        "origin_url", "new_size", "callback"),
      {"request.on_certificate_error", &CertificateError, {"browser", "cert_error", "request_url", "ssl_info"}},
      {"request.on_select_client_certificate",
       &SelectClientCertificate,
       {"browser", "isProxy", "host", "port", "certificates", "callback"}},
      QUILL_STEP_MEMBER("request", get_request_handler, cef_request_handler_t, on_render_view_ready, "browser"),
      QUILL_STEP_MEMBER("request", get_request_handler, cef_request_handler_t, on_render_process_terminated,
                        "browser", "status"),
      QUILL_STEP_MEMBER("request", get_request_handler, cef_request_handler_t, on_document_available_in_main_frame,
                        "browser"),
      QUILL_RESOURCE_MEMBER(get_cookie_access_filter, "browser", "frame", "request"),
      QUILL_RESOURCE_MEMBER(on_before_resource_load, "browser", "frame", "request", "callback"),
      QUILL_RESOURCE_MEMBER(get_resource_handler, "browser", "frame", "request"),
      QUILL_RESOURCE_MEMBER(on_resource_redirect, "browser", "frame", "request", "response", "new_url"),
      QUILL_RESOURCE_MEMBER(on_resource_response, "browser", "frame", "request", "response"),
      QUILL_RESOURCE_MEMBER(get_resource_response_filter, "browser", "frame", "request", "response"),
      QUILL_RESOURCE_MEMBER(on_resource_load_complete, "browser", "frame", "request", "response", "status",
                        "received_content_length"),
      QUILL_RESOURCE_MEMBER(on_protocol_execution, "browser", "frame", "request", "allow_os_execution"),
  };
}

}  // namespace cef
