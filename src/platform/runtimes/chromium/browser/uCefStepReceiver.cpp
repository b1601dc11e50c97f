#include "platform/runtimes/chromium/browser/uCefStepReceiver.h"

#include <QHash>
#include <functional>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

// One step's call: the browser, the client (the step's reference), its arguments.
struct TStepCall {
  int Browser = 0;
  cef_client_t* Client = nullptr;
  const QJsonObject& Arguments;

  [[nodiscard]] QString Text(const char* aName) const { return Arguments.value(QLatin1String(aName)).toString(); }
  [[nodiscard]] int Int(const char* aName) const { return Arguments.value(QLatin1String(aName)).toInt(); }
  [[nodiscard]] bool Flag(const char* aName) const { return Arguments.value(QLatin1String(aName)).toBool(); }
  // The frame the argument "frame" names ("" or none: the main frame), with one
  // reference for the receiver; null when the browser has no such frame.
  [[nodiscard]] cef_frame_t* Frame() const {
    const auto data = Backend()->Browsers().Find(Browser);
    if (!data) return nullptr;
    const engine::TFrameData* frame = data->FrameNamed(Text("frame"));
    return frame != nullptr ? FrameOf(Browser, frame->Id) : nullptr;
  }
  void Change(const std::function<void(engine::TBrowserData&)>& aChange) const {
    (void)Backend()->Browsers().Change(Browser, aChange);
  }
};

// The handler of a family, asked of the client; the caller releases it.
template <class THandler>
THandler* Ask(cef_client_t* aClient, THandler* (CEF_CALLBACK* cef_client_t::*aGetter)(cef_client_t*)) {
  return aClient->*aGetter != nullptr ? (aClient->*aGetter)(aClient) : nullptr;
}

bool LoadingStateChange(const TStepCall& aCall) {
  TAdopted handler(Ask(aCall.Client, &cef_client_t::get_load_handler));
  if (handler.get() == nullptr || handler.get()->on_loading_state_change == nullptr) return false;
  const bool loading = aCall.Flag("isLoading"), back = aCall.Flag("canGoBack"), forward = aCall.Flag("canGoForward");
  aCall.Change([&](engine::TBrowserData& aData) {
    aData.Loading = loading;
    aData.CanGoBack = back;
    aData.CanGoForward = forward;
  });
  handler.get()->on_loading_state_change(handler.get(), BrowserOf(aCall.Browser), loading, back, forward);
  return true;
}

bool LoadStart(const TStepCall& aCall) {
  TAdopted handler(Ask(aCall.Client, &cef_client_t::get_load_handler));
  if (handler.get() == nullptr || handler.get()->on_load_start == nullptr) return false;
  handler.get()->on_load_start(handler.get(), BrowserOf(aCall.Browser), aCall.Frame(),
                               static_cast<cef_transition_type_t>(aCall.Int("transition_type")));
  return true;
}

bool LoadEnd(const TStepCall& aCall) {
  TAdopted handler(Ask(aCall.Client, &cef_client_t::get_load_handler));
  if (handler.get() == nullptr || handler.get()->on_load_end == nullptr) return false;
  handler.get()->on_load_end(handler.get(), BrowserOf(aCall.Browser), aCall.Frame(), aCall.Int("httpStatusCode"));
  return true;
}

bool LoadError(const TStepCall& aCall) {
  TAdopted handler(Ask(aCall.Client, &cef_client_t::get_load_handler));
  if (handler.get() == nullptr || handler.get()->on_load_error == nullptr) return false;
  const QString text = aCall.Text("errorText"), url = aCall.Text("failedUrl");
  const cef_string_t textView = ViewOf(text), urlView = ViewOf(url);
  handler.get()->on_load_error(handler.get(), BrowserOf(aCall.Browser), aCall.Frame(),
                               static_cast<cef_errorcode_t>(aCall.Int("errorCode")), &textView, &urlView);
  return true;
}

bool AddressChange(const TStepCall& aCall) {
  TAdopted handler(Ask(aCall.Client, &cef_client_t::get_display_handler));
  if (handler.get() == nullptr || handler.get()->on_address_change == nullptr) return false;
  cef_frame_t* frame = aCall.Frame();
  const QString url = aCall.Text("url");
  if (frame != nullptr) {
    const int64_t id = frame->get_identifier(frame);
    aCall.Change([&](engine::TBrowserData& aData) {
      for (engine::TFrameData& each : aData.Frames)
        if (each.Id == id) each.Url = url;
    });
  }
  const cef_string_t view = ViewOf(url);
  handler.get()->on_address_change(handler.get(), BrowserOf(aCall.Browser), frame, &view);
  return true;
}

bool TitleChange(const TStepCall& aCall) {
  TAdopted handler(Ask(aCall.Client, &cef_client_t::get_display_handler));
  if (handler.get() == nullptr || handler.get()->on_title_change == nullptr) return false;
  const QString title = aCall.Text("title");
  aCall.Change([&](engine::TBrowserData& aData) { aData.Title = title; });
  const cef_string_t view = ViewOf(title);
  handler.get()->on_title_change(handler.get(), BrowserOf(aCall.Browser), &view);
  return true;
}

using TMember = bool (*)(const TStepCall&);

const QHash<QString, TMember>& Members() {
  static const QHash<QString, TMember> members{
      {QStringLiteral("load.on_loading_state_change"), &LoadingStateChange},
      {QStringLiteral("load.on_load_start"), &LoadStart},
      {QStringLiteral("load.on_load_end"), &LoadEnd},
      {QStringLiteral("load.on_load_error"), &LoadError},
      {QStringLiteral("display.on_address_change"), &AddressChange},
      {QStringLiteral("display.on_title_change"), &TitleChange},
  };
  return members;
}

}  // namespace

bool TCefStepReceiver::Deliver(int aBrowser, const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) {
  const TMember member = Members().value(aStep.Family + QLatin1Char('.') + aStep.Member);
  if (member == nullptr) return false;
  TAdopted client(ClientOf(aBrowser));
  if (client.get() == nullptr) return false;
  // These members answer nothing: the record keeps no answer.
  (void)aRecord;
  return member(TStepCall{aBrowser, client.get(), aStep.Arguments});
}

}  // namespace cef
