// A page asks for a new window (a link with a target, window.open): the owner may hand
// in a core web view of its own, answer later through a deferral, or leave the window
// to the runtime. The answer is noted in the step's record once it is final.
#include "platform/runtimes/webview2/library/uCoreWebView.h"
#include "platform/runtimes/webview2/library/uNewWindowArgs.h"

namespace webview2::runtime {
namespace {

// {"left", "top", "width", "height", "menu_bar", "status", "toolbar", "scroll_bars"}:
// a position or size only when the page gave one, each bar shown unless it said not.
[[nodiscard]] TWindowFeaturesData FeaturesOf(const QJsonObject& aFeatures) {
  const auto number = [&](const char* aName) {
    return static_cast<std::uint32_t>(std::max(0, aFeatures.value(QLatin1String(aName)).toInt()));
  };
  const auto bar = [&](const char* aName) { return aFeatures.value(QLatin1String(aName)).toBool(true); };
  TWindowFeaturesData features;
  features.hasPosition = aFeatures.contains(QLatin1String("left")) || aFeatures.contains(QLatin1String("top"));
  features.hasSize = aFeatures.contains(QLatin1String("width")) || aFeatures.contains(QLatin1String("height"));
  features.left = number("left");
  features.top = number("top");
  features.width = number("width");
  features.height = number("height");
  features.menuBar = bar("menu_bar");
  features.status = bar("status");
  features.toolbar = bar("toolbar");
  features.scrollBars = bar("scroll_bars");
  return features;
}

}  // namespace

// {"uri", "name", "user_initiated", "features"}. The record's later note says whether
// the owner handled the request and which browser it handed in ("new_window": its
// scenario number, -1 for a view the scenario does not know, 0 for none); a handed-in
// view then goes to the address.
bool TCoreWebView::StepNewWindow(TStepCall& aCall) {
  const QJsonObject& arguments = aCall.Arguments();
  const QString uri = arguments.value(QLatin1String("uri")).toString();
  if (fClosed || uri.isEmpty()) return false;
  const bool userInitiated = arguments.value(QLatin1String("user_initiated")).toBool();
  const auto args = com::MakeComObject<TNewWindowRequestedArgs>(
      TNewWindowRequest{uri, arguments.value(QLatin1String("name")).toString(), userInitiated,
                        FeaturesOf(arguments.value(QLatin1String("features")).toObject())});
  fNewWindowRequested.Raise(
      [&](ICoreWebView2NewWindowRequestedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  aCall.Out(QStringLiteral("open_deferrals"), args->Deferrals().Open());
  TNewWindowRequestedArgs* const answered = args.Get();
  AwaitAnswer(com::TComPtr<IUnknown>::Retain(static_cast<ICoreWebView2NewWindowRequestedEventArgs*>(args.Get())),
              args->Deferrals(), [answered, later = aCall.Later(), uri, userInitiated] {
                ICoreWebView2* given = answered->NewWindow();
                auto* view = dynamic_cast<TCoreWebView*>(given);
                const int number = view ? view->ScenarioBrowser() : 0;
                const int browser = given == nullptr ? 0 : number > 0 ? number : -1;
                later({{QStringLiteral("callback"), QStringLiteral("deferral")},
                       {QStringLiteral("call"), QStringLiteral("answered")},
                       {QStringLiteral("handled"), answered->Handled()},
                       {QStringLiteral("new_window"), browser},
                       {QStringLiteral("runtime_window"), given == nullptr && !answered->Handled()}});
                if (view) (void)view->Open(uri, userInitiated);
              });
  return true;
}

}  // namespace webview2::runtime
