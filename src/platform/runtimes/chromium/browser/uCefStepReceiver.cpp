#include "platform/runtimes/chromium/browser/uCefStepReceiver.h"

#include <QHash>
#include <QJsonArray>
#include <functional>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefPeripherySteps.h"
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
  engine::TStepRecord& Record;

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

// Hands the client's display handler to aUse when it has the member; false when not.
template <class TMember, class TUse>
bool WithDisplay(const TStepCall& aCall, TMember cef_display_handler_t::*aMember, TUse&& aUse) {
  TAdopted handler(Ask(aCall.Client, &cef_client_t::get_display_handler));
  if (handler.get() == nullptr || handler.get()->*aMember == nullptr) return false;
  aUse(handler.get());
  return true;
}

bool FaviconUrlChange(const TStepCall& aCall) {
  return WithDisplay(aCall, &cef_display_handler_t::on_favicon_urlchange, [&](cef_display_handler_t* display) {
    cef_string_list_t icons = cef_string_list_alloc();
    for (const QJsonValue& icon : aCall.Arguments.value(QLatin1String("icon_urls")).toArray()) {
      const QString url = icon.toString();
      const cef_string_t view = ViewOf(url);
      cef_string_list_append(icons, &view);
    }
    display->on_favicon_urlchange(display, BrowserOf(aCall.Browser), icons);
    cef_string_list_free(icons);
  });
}

bool FullscreenModeChange(const TStepCall& aCall) {
  return WithDisplay(aCall, &cef_display_handler_t::on_fullscreen_mode_change, [&](cef_display_handler_t* display) {
    display->on_fullscreen_mode_change(display, BrowserOf(aCall.Browser), aCall.Flag("fullscreen"));
  });
}

bool Tooltip(const TStepCall& aCall) {
  return WithDisplay(aCall, &cef_display_handler_t::on_tooltip, [&](cef_display_handler_t* display) {
    // The handler may put its own text in the record (it then owns ours).
    const QString tip = aCall.Text("text");
    cef_string_t text{};
    (void)cef_string_utf16_set(reinterpret_cast<const cef_char16_t*>(tip.utf16()), size_t(tip.size()), &text, 1);
    aCall.Record.Answer = display->on_tooltip(display, BrowserOf(aCall.Browser), &text);
    aCall.Record.Out.insert(QStringLiteral("text"), ToQString(&text));
    cef_string_utf16_clear(&text);
  });
}

bool StatusMessage(const TStepCall& aCall) {
  return WithDisplay(aCall, &cef_display_handler_t::on_status_message, [&](cef_display_handler_t* display) {
    const QString value = aCall.Text("value");
    const cef_string_t view = ViewOf(value);
    display->on_status_message(display, BrowserOf(aCall.Browser), &view);
  });
}

bool ConsoleMessage(const TStepCall& aCall) {
  return WithDisplay(aCall, &cef_display_handler_t::on_console_message, [&](cef_display_handler_t* display) {
    const QString message = aCall.Text("message"), source = aCall.Text("source");
    const cef_string_t messageView = ViewOf(message), sourceView = ViewOf(source);
    aCall.Record.Answer = display->on_console_message(display, BrowserOf(aCall.Browser),
                                                      static_cast<uint32_t>(aCall.Int("level")), &messageView,
                                                      &sourceView, aCall.Int("line"));
  });
}

bool AutoResize(const TStepCall& aCall) {
  return WithDisplay(aCall, &cef_display_handler_t::on_auto_resize, [&](cef_display_handler_t* display) {
    const cef_size_t size{aCall.Int("width"), aCall.Int("height")};
    aCall.Record.Answer = display->on_auto_resize(display, BrowserOf(aCall.Browser), &size);
  });
}

bool LoadingProgressChange(const TStepCall& aCall) {
  return WithDisplay(aCall, &cef_display_handler_t::on_loading_progress_change, [&](cef_display_handler_t* display) {
    display->on_loading_progress_change(display, BrowserOf(aCall.Browser),
                                        aCall.Arguments.value(QLatin1String("progress")).toDouble());
  });
}

bool CursorChange(const TStepCall& aCall) {
  return WithDisplay(aCall, &cef_display_handler_t::on_cursor_change, [&](cef_display_handler_t* display) {
    const cef_cursor_info_t custom{};
    aCall.Record.Answer = display->on_cursor_change(display, BrowserOf(aCall.Browser), 0,
                                                    static_cast<cef_cursor_type_t>(aCall.Int("type")), &custom);
  });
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
      {QStringLiteral("display.on_favicon_urlchange"), &FaviconUrlChange},
      {QStringLiteral("display.on_fullscreen_mode_change"), &FullscreenModeChange},
      {QStringLiteral("display.on_tooltip"), &Tooltip},
      {QStringLiteral("display.on_status_message"), &StatusMessage},
      {QStringLiteral("display.on_console_message"), &ConsoleMessage},
      {QStringLiteral("display.on_auto_resize"), &AutoResize},
      {QStringLiteral("display.on_loading_progress_change"), &LoadingProgressChange},
      {QStringLiteral("display.on_cursor_change"), &CursorChange},
  };
  return members;
}

}  // namespace

bool TCefStepReceiver::Deliver(int aBrowser, const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) {
  if (const std::optional<bool> periphery = DeliverPeripheryStep(aBrowser, aStep, aRecord)) return *periphery;
  const TMember member = Members().value(aStep.Family + QLatin1Char('.') + aStep.Member);
  if (member == nullptr) return false;
  TAdopted client(ClientOf(aBrowser));
  if (client.get() == nullptr) return false;
  return member(TStepCall{aBrowser, client.get(), aStep.Arguments, aRecord});
}

}  // namespace cef
