// The life-span family as steps: a page opening a popup (on_before_popup, whose
// answer and replaced client and extra information make the popup) and a page asking
// to be closed (the runtime's close: do_close, then on_before_close). The runtime
// itself calls on_after_created for every browser it makes, popups included.
#include "platform/runtimes/chromium/browser/uCefBrowserWindows.h"
#include "platform/runtimes/chromium/browser/uCefStepCall.h"
#include "platform/runtimes/chromium/data/uCefStringContainers.h"

namespace cef {
namespace {

QJsonArray KeysOf(cef_dictionary_value_t* aDictionary) {
  cef_string_list_t keys = cef_string_list_alloc();
  (void)aDictionary->get_keys(aDictionary, keys);
  const QJsonArray names = QJsonArray::fromStringList(keys->FItems);
  cef_string_list_free(keys);
  return names;
}

bool BeforePopup(const TStepCall& aCall, const QList<const char*>&) {
  TAdopted handler(Ask(aCall.Client, &cef_client_t::get_life_span_handler, "get_life_span_handler"));
  if (handler.get() == nullptr || handler.get()->on_before_popup == nullptr) return false;
  engine::NoteCallbackFired("cef_life_span_handler_t", "on_before_popup");
  TArg<cef_frame_t*> frame;
  frame.Make(aCall, "frame");
  TArg<const cef_string_t*> url, name;
  url.Make(aCall, "target_url");
  name.Make(aCall, "target_frame_name");
  const cef_popup_features_t features =
      RecordFromJson<cef_popup_features_t>(aCall.Value("popupFeatures").toObject());
  cef_window_info_t window = RecordFromJson<cef_window_info_t>(aCall.Value("windowInfo").toObject());
  cef_browser_settings_t settings = RecordFromJson<cef_browser_settings_t>(aCall.Value("settings").toObject());
  // The slots hold the opener's client (one reference of the callback's) and no extra
  // information; the owner may replace either, and the runtime owns what is left.
  cef_client_t* client = WithReference(aCall.Client);
  cef_dictionary_value_t* extraInfo = nullptr;
  int noScriptAccess = aCall.Int("no_javascript_access");
  const int refused = handler.get()->on_before_popup(
      handler.get(), BrowserOf(aCall.Browser), frame.Pass(), url.Pass(), name.Pass(),
      static_cast<cef_window_open_disposition_t>(aCall.Int("target_disposition")), aCall.Int("user_gesture"),
      &features, &window, &client, &settings, &extraInfo, &noScriptAccess);
  engine::TStepRecord& record = aCall.Record;
  record.Answer = refused;
  record.Out.insert(QStringLiteral("no_javascript_access"), noScriptAccess);
  record.Out.insert(QStringLiteral("windowInfo"), RecordToJson(window));
  record.Out.insert(QStringLiteral("client_replaced"), client != aCall.Client);
  if (extraInfo != nullptr) record.Out.insert(QStringLiteral("extra_info"), KeysOf(extraInfo));
  int popup = 0;
  if (refused == 0 && client != nullptr) {
    TBrowserStart start;
    // The popup's windows go under the parent the owner answered.
    start.Window = WindowRequestOf(&window);
    if (extraInfo != nullptr) start.ExtraInfo = SharedReference(extraInfo);
    popup = OpenBrowser(client, url.Text, aCall.Browser, start);
  } else {
    if (client != nullptr) client->base.release(&client->base);
    if (extraInfo != nullptr) extraInfo->base.release(&extraInfo->base);
  }
  record.Out.insert(QStringLiteral("popup"), popup);
  return true;
}

// The page asks to be closed ("force" as close_browser takes it).
bool Close(const TStepCall& aCall, const QList<const char*>&) {
  CloseBrowser(aCall.Browser, aCall.Flag("force"));
  return true;
}

}  // namespace

QList<TStepMember> LifeSpanMembers() {
  return {
      {"life_span.on_before_popup", &BeforePopup, {}},
      {"life_span.do_close", &Close, {}},
  };
}

}  // namespace cef
