// What a resource's own handlers are asked, each handed out by the resource-request
// handler for the step's request: its cookie access filter, its response filter and
// the resource handler that serves its body.
#include "platform/runtimes/chromium/browser/uCefStepCall.h"

namespace cef {

// A cookie the request sends or its response sets:
// {"name", "value", "domain", "path", "secure", "httponly"}.
template <>
struct TArg<const cef_cookie_t*> {
  // The strings are members so that they last as long as Cookie, whose text fields are views made
  // of them.
  QString Name, Value, Domain, Path;
  cef_cookie_t Cookie{};
  // A key that is missing gives an empty string or 0. Cookie fields with no key here keep the
  // zeros they were initialised with.
  void Make(const TStepCall& aCall, const char* aName) {
    const QJsonObject json = aCall.Value(aName).toObject();
    Name = json.value(QLatin1String("name")).toString();
    Value = json.value(QLatin1String("value")).toString();
    Domain = json.value(QLatin1String("domain")).toString();
    Path = json.value(QLatin1String("path")).toString();
    Cookie.name = ViewOf(Name);
    Cookie.value = ViewOf(Value);
    Cookie.domain = ViewOf(Domain);
    Cookie.path = ViewOf(Path);
    // Only a JSON true sets the flag: toBool reads a number such as 1 as false.
    Cookie.secure = json.value(QLatin1String("secure")).toBool() ? 1 : 0;
    Cookie.httponly = json.value(QLatin1String("httponly")).toBool() ? 1 : 0;
  }
  const cef_cookie_t* Pass() { return &Cookie; }
  void After(const TStepCall&, const char*) {}
};

namespace {

// The owner's object of a family, asked of the resource-request handler with the
// step's request (and "response"), then its member called.
template <class TObject, auto Getter, auto Member>
bool DeliverFromResource(const TStepCall& aCall, const QList<const char*>& aNames, const char* aGetterName,
                         const char* aStructure, const char* aMemberName) {
  // Two objects are asked for before the member is reached: the resource-request handler, then the
  // object its getter returns. Each adopted reference is held until the function ends, and a null
  // at either stage ends the step with false.
  TAdopted resource(AskResourceRequestHandler(aCall));
  if (resource.get() == nullptr || resource.get()->*Getter == nullptr) return false;
  engine::NoteCallbackFired("cef_resource_request_handler_t", aGetterName);
  // Frame and request are built again for the getter's own call, since those used to find the
  // resource-request handler ended with that call.
  TArg<cef_frame_t*> frame;
  frame.Make(aCall, "frame");
  TArg<cef_request_t*> request;
  request.Make(aCall, "request");
  TObject* object = nullptr;
  // Only the response filter's getter takes a response as well. The choice must be made at compile
  // time, because the getters differ in signature and the branch not taken would not compile.
  if constexpr (std::is_same_v<TObject, cef_response_filter_t>) {
    TArg<cef_response_t*> response;
    response.Make(aCall, "response");
    object = (resource.get()->*Getter)(resource.get(), BrowserOf(aCall.Browser), frame.Pass(), request.Pass(),
                                       response.Pass());
  } else {
    object = (resource.get()->*Getter)(resource.get(), BrowserOf(aCall.Browser), frame.Pass(), request.Pass());
  }
  // Adopting the object keeps it alive through CallMember and then lets it go. A later step asks
  // the client again, so state that should last from open to read depends on the client returning
  // the same object.
  TAdopted held(object);
  if (object == nullptr) return false;
  return CallMember(aCall, object, object->*Member, aStructure, aMemberName, aNames);
}

// The family is a string literal that the compiler joins to the member's name: "response_filter"
// and filter become "response_filter.filter". The getter and structure tokens are turned into text
// too, for the callbacks that get noted.
#define QUILL_RESOURCE_OBJECT_MEMBER(family, getter, structure, member, ...)                                 \
  TStepMember {                                                                                              \
    family "." #member,                                                                                      \
        [](const TStepCall& aCall, const QList<const char*>& aNames) {                                       \
          return DeliverFromResource<structure, &cef_resource_request_handler_t::getter, &structure::member>( \
              aCall, aNames, #getter, #structure, #member);                                                  \
        },                                                                                                   \
    { __VA_ARGS__ }                                                                                          \
  }

}  // namespace

// The names cover the final member's arguments only, and the frame and request for the two getters
// are read from the step besides them. In the filter entry data_in stands twice because the C
// member takes the input as a buffer and a size, and both are drawn from the one value. Entries
// with no names belong to members that take nothing but self.
QList<TStepMember> ResourceMembers() {
  return {
      QUILL_RESOURCE_OBJECT_MEMBER("cookie_access_filter", get_cookie_access_filter, cef_cookie_access_filter_t,
                                   can_send_cookie, "browser", "frame", "request", "cookie"),
      QUILL_RESOURCE_OBJECT_MEMBER("cookie_access_filter", get_cookie_access_filter, cef_cookie_access_filter_t,
                                   can_save_cookie, "browser", "frame", "request", "response", "cookie"),
      QUILL_RESOURCE_OBJECT_MEMBER("response_filter", get_resource_response_filter, cef_response_filter_t,
                                   init_filter),
      QUILL_RESOURCE_OBJECT_MEMBER("response_filter", get_resource_response_filter, cef_response_filter_t, filter,
                                   "data_in", "data_in", "data_in_read", "data_out", "data_out_size",
                                   "data_out_written"),
      QUILL_RESOURCE_OBJECT_MEMBER("resource_handler", get_resource_handler, cef_resource_handler_t, open,
                                   "request", "handle_request", "callback"),
      QUILL_RESOURCE_OBJECT_MEMBER("resource_handler", get_resource_handler, cef_resource_handler_t, process_request,
                                   "request", "callback"),
      QUILL_RESOURCE_OBJECT_MEMBER("resource_handler", get_resource_handler, cef_resource_handler_t,
                                   get_response_headers, "response", "response_length", "redirectUrl"),
      QUILL_RESOURCE_OBJECT_MEMBER("resource_handler", get_resource_handler, cef_resource_handler_t, skip,
                                   "bytes_to_skip", "bytes_skipped", "callback"),
      QUILL_RESOURCE_OBJECT_MEMBER("resource_handler", get_resource_handler, cef_resource_handler_t, read,
                                   "data_out", "bytes_to_read", "bytes_read", "callback"),
      QUILL_RESOURCE_OBJECT_MEMBER("resource_handler", get_resource_handler, cef_resource_handler_t, read_response,
                                   "data_out", "bytes_to_read", "bytes_read", "callback"),
      QUILL_RESOURCE_OBJECT_MEMBER("resource_handler", get_resource_handler, cef_resource_handler_t, cancel),
  };
}

}  // namespace cef
