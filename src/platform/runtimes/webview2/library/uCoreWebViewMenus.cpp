// A real page's context menu: the runtime's entries for the place clicked go to the
// owner, which may append its own, show a menu of its own and say what was chosen, or
// answer later through a deferral; otherwise the runtime shows the menu as the owner
// left it. A chosen entry of the owner's hears of it on its own handler, one of the
// runtime's runs on the page.
#include "platform/runtimes/webview2/library/uCoreWebView.h"
#include "platform/runtimes/webview2/library/uRuntimeLog.h"

#include <QStringList>

namespace webview2::runtime {
namespace {

// The menu as the owner left it, as the engine shows it; entries of an object the
// runtime did not make are left out.
[[nodiscard]] std::vector<TPageMenuEntry> EntriesOf(const TContextMenuItemCollection* aItems, int aDepth = 0) {
  std::vector<TPageMenuEntry> entries;
  if (!aItems || aDepth > kMaxMenuDepth) return entries;
  for (const auto& each : aItems->Items()) {
    const auto* item = dynamic_cast<const TContextMenuItem*>(each.Get());
    if (!item) continue;
    const TMenuItemData& data = item->Data();
    entries.push_back({data.label, data.commandId, data.kind, data.enabled, data.checked,
                       EntriesOf(item->SubmenuItems(), aDepth + 1)});
  }
  return entries;
}

[[nodiscard]] QStringList LabelsOf(const std::vector<TPageMenuEntry>& aEntries) {
  QStringList labels;
  for (const TPageMenuEntry& entry : aEntries) {
    if (entry.kind == COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SEPARATOR) continue;
    labels.append(entry.children.empty() ? entry.label
                                         : entry.label + QStringLiteral(" (") + LabelsOf(entry.children).join(", ") +
                                               QLatin1Char(')'));
  }
  return labels;
}

}  // namespace

void TCoreWebView::PageContextMenu(const TPageContextMenu& aRequest) {
  // With the default menus off the page has none, and nobody is asked.
  if (fClosed || !fSettings->Values().areDefaultContextMenusEnabled) return;
  const auto args = com::MakeComObject<TContextMenuRequestedArgs>(aRequest.defaults, aRequest.target, aRequest.location);
  fContextMenuRequested.Raise(
      [&](ICoreWebView2ContextMenuRequestedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  const POINT location = aRequest.location;
  AwaitAnswer(com::TComPtr<IUnknown>::Retain(static_cast<ICoreWebView2ContextMenuRequestedEventArgs*>(args.Get())),
              args->Deferrals(), [this, args, location] {
                if (fClosed || !fEngine) return;
                const std::int32_t selected = args->SelectedCommandId();
                // The owner showed a menu of its own: what it says was chosen runs.
                if (args->Handled()) {
                  if (selected >= 0) RunMenuChoice(args->Items(), selected);
                  return;
                }
                const std::vector<TPageMenuEntry> entries = EntriesOf(&args->Items());
                if (entries.empty()) return;  // an owner that emptied the menu has none shown
                qCDebug(lcRuntime, "the context menu shows: %s", qPrintable(LabelsOf(entries).join(" | ")));
                fEngine->ShowMenu(location, entries, [this, args, alive = std::weak_ptr<int>(fStepsAlive)](
                                                         std::int32_t aChosen) {
                  if (!alive.expired() && !fClosed) RunMenuChoice(args->Items(), aChosen);
                });
              });
}

void TCoreWebView::RunMenuChoice(const TContextMenuItemCollection& aItems, std::int32_t aCommandId) {
  TContextMenuItem* chosen =
      FindMenuItem(&aItems, [aCommandId](const TMenuItemData& aItem) { return aItem.commandId == aCommandId; });
  if (!chosen || !fEngine) return;
  if (chosen->Data().name != QLatin1String("custom")) {
    fEngine->RunMenuCommand(aCommandId);
    return;
  }
  // A handler may take the entry out of the menu while it runs.
  const auto hold = com::TComPtr<TContextMenuItem>::Retain(chosen);
  chosen->RaiseCustomItemSelected();
}

}  // namespace webview2::runtime
