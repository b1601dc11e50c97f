// The user asks for a page's context menu: the owner may edit the runtime's entries
// (append its own), show a menu of its own and say what was chosen, or answer later
// through a deferral. Otherwise the runtime shows the menu and the user picks the
// entry the step names. An owner's entry that is chosen hears of it on the handler
// registered on that entry.
#include "platform/runtimes/webview2/library/uContextMenu.h"
#include "platform/runtimes/webview2/library/uCoreWebView.h"

#include <QJsonArray>

namespace webview2::runtime {
namespace {

[[nodiscard]] TMenuItemData Command(const char* aName, const char* aLabel, std::int32_t aId) {
  TMenuItemData item;
  item.name = QLatin1String(aName);
  item.label = QLatin1String(aLabel);
  item.commandId = aId;
  return item;
}

[[nodiscard]] QJsonArray Labels(const TContextMenuItemCollection& aItems) {
  QJsonArray labels;
  for (const auto& entry : aItems.Items()) {
    const auto* item = dynamic_cast<const TContextMenuItem*>(entry.Get());
    labels.append(item ? item->Data().label : QStringLiteral("(foreign)"));
  }
  return labels;
}

[[nodiscard]] TMenuTargetData TargetOf(const QJsonObject& aTarget, const QString& aPage) {
  TMenuTargetData target;
  target.kind = static_cast<COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND>(
      aTarget.value(QLatin1String("kind")).toInt(COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_PAGE));
  target.editable = aTarget.value(QLatin1String("editable")).toBool();
  target.mainFrame = aTarget.value(QLatin1String("main_frame")).toBool(true);
  target.pageUri = aTarget.value(QLatin1String("page_uri")).toString(aPage);
  target.frameUri = aTarget.value(QLatin1String("frame_uri")).toString(target.pageUri);
  target.linkUri = aTarget.value(QLatin1String("link_uri")).toString();
  target.linkText = aTarget.value(QLatin1String("link_text")).toString();
  target.sourceUri = aTarget.value(QLatin1String("source_uri")).toString();
  target.selection = aTarget.value(QLatin1String("selection")).toString();
  return target;
}

}  // namespace

std::vector<TMenuItemData> DefaultMenuItems() {
  TMenuItemData separator;
  separator.name = QStringLiteral("separator");
  separator.kind = COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SEPARATOR;
  return {Command("back", "Back", 1), Command("forward", "Forward", 2), Command("reload", "Reload", 3), separator,
          Command("saveAs", "Save as", 4)};
}

void TContextMenuItem::RaiseCustomItemSelected() {
  fCustomItemSelected.Raise(
      [this](ICoreWebView2CustomItemSelectedEventHandler* aHandler) { (void)aHandler->Invoke(this, nullptr); });
}

// {"x", "y", "target": {"kind", "page_uri", "link_uri", ...}, "select": the label the
// user picks in the runtime's menu}. The later note gives the owner's answer, the menu
// as it was left and the entry chosen ("selected_command_id" -1: none).
bool TCoreWebView::StepContextMenu(TStepCall& aCall) {
  const QJsonObject& arguments = aCall.Arguments();
  if (fClosed) return false;
  const POINT location{arguments.value(QLatin1String("x")).toInt(), arguments.value(QLatin1String("y")).toInt()};
  const auto args = com::MakeComObject<TContextMenuRequestedArgs>(
      DefaultMenuItems(), TargetOf(arguments.value(QLatin1String("target")).toObject(), fSource), location);
  fContextMenuRequested.Raise(
      [&](ICoreWebView2ContextMenuRequestedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  aCall.Out(QStringLiteral("open_deferrals"), args->Deferrals().Open());
  TContextMenuRequestedArgs* const answered = args.Get();
  const QString pick = arguments.value(QLatin1String("select")).toString();
  AwaitAnswer(com::TComPtr<IUnknown>::Retain(static_cast<ICoreWebView2ContextMenuRequestedEventArgs*>(args.Get())),
              args->Deferrals(), [answered, pick, later = aCall.Later()] {
                const TContextMenuItemCollection& items = answered->Items();
                std::int32_t selected = answered->SelectedCommandId();
                // The owner showed no menu of its own: the user picks from the runtime's.
                if (selected < 0 && !answered->Handled() && !pick.isEmpty()) {
                  const auto* picked = FindMenuItem(&items, [&](const TMenuItemData& aItem) {
                    return aItem.label == pick && aItem.kind != COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SEPARATOR;
                  });
                  if (picked) selected = picked->Data().commandId;
                }
                TContextMenuItem* chosen =
                    selected < 0 ? nullptr
                                 : FindMenuItem(&items, [&](const TMenuItemData& aItem) {
                                     return aItem.commandId == selected;
                                   });
                later({{QStringLiteral("callback"), QStringLiteral("deferral")},
                       {QStringLiteral("call"), QStringLiteral("answered")},
                       {QStringLiteral("handled"), answered->Handled()},
                       {QStringLiteral("menu"), Labels(items)},
                       {QStringLiteral("selected_command_id"), chosen ? selected : -1},
                       {QStringLiteral("selected_label"), chosen ? chosen->Data().label : QString()}});
                if (!chosen || chosen->Data().name != QLatin1String("custom")) return;
                // A handler may take the entry out of the menu while it runs.
                const auto hold = com::TComPtr<TContextMenuItem>::Retain(chosen);
                chosen->RaiseCustomItemSelected();
              });
  return true;
}

}  // namespace webview2::runtime
