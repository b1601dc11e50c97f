/*
 * Finds which "current site" menu items stand for a store the engine cannot clear, disables them
 * in a bar and logs them once per run.
 */
#include "web/chromium/uSiteDataItems.h"

#include <QStringList>
#include <mutex>

#include "platform/runtimes/engine/uSiteStores.h"
#include "platform/vcl/Menus.h"
#include "web/common/uButtonBar.h"

QString SiteItemRefusal(int aTag) {
  const int Index = aTag - kFirstSiteItemTag;
  // Tag 19 gives index 0 and tag 18 gives -1; a tag outside the table gets the empty answer.
  if (Index < 0 || Index >= static_cast<int>(engine::kSiteStores.size())) return {};
  const engine::TSiteStoreRow& Store = engine::kSiteStores[static_cast<std::size_t>(Index)];
  if (Store.Refusal == nullptr) return {};
  return QStringLiteral("%1 (%2)").arg(QLatin1String(Store.Name), QLatin1String(Store.Refusal));
}

void DisableRefusedSiteItems(TButtonBar& aBar, const QLoggingCategory& aCategory) {
  QStringList Refused;
  // The loop stops before tag 28, so the item of all stores is left as it is.
  for (int Tag = kFirstSiteItemTag; Tag < kLastSiteItemTag; ++Tag) {
    const QString Refusal = SiteItemRefusal(Tag);
    TMenuItem* Item = aBar.ClearPrivDataItem(Tag);
    if (Refusal.isEmpty() || Item == nullptr) continue;
    Item->SetEnabled(false);
    Refused.append(Refusal);
  }
  // The same engine under every tab of the run: told once.
  static std::once_flag Told;
  // Tested outside call_once, so a call that finds nothing does not use up the one log line.
  if (!Refused.isEmpty())
    std::call_once(Told, [&] {
      qCInfo(aCategory).noquote() << "current-site items disabled:" << Refused.join(QLatin1String(", "));
    });
}
