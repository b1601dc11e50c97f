/*
 * Turns a comma-separated list of storage types into the stores to clear and notes on those left
 * alone. Names are collected first and the answer is built from the table afterwards, so a faulty
 * list leaves the result empty.
 */
#include "platform/runtimes/engine/uSiteStores.h"

#include <algorithm>

namespace engine {
namespace {

[[nodiscard]] constexpr bool RowsInStoreOrder() {
  for (std::size_t i = 0; i < kSiteStores.size(); ++i)
    if (static_cast<std::size_t>(kSiteStores[i].Store) != i) return false;
  return true;
}
// Reordering the rows or the enumeration alone stops the build here.
static_assert(RowsInStoreOrder(), "SiteStoreRow finds a store's row by its number");

[[nodiscard]] QString LeftNote(const TSiteStoreRow& aRow) {
  return QStringLiteral("%1: %2").arg(QLatin1String(aRow.Name), QLatin1String(aRow.Refusal));
}

}  // namespace

bool ReadSiteStores(const QString& aTypes, TSiteStoresAsked& aAsked, QString& aError) {
  aAsked = {};
  bool all = false;
  QList<TSiteStore> named;
  for (const QString& each : aTypes.split(QLatin1Char(','))) {
    const QString name = each.trimmed();
    if (name.isEmpty()) continue;
    if (name == QLatin1String("all")) {
      all = true;
      continue;
    }
    // Names match exactly, case included; only the spaces around them are dropped.
    const auto row = std::find_if(kSiteStores.cbegin(), kSiteStores.cend(),
                                  [&](const TSiteStoreRow& aRow) { return name == QLatin1String(aRow.Name); });
    if (row == kSiteStores.cend()) {
      aError = QStringLiteral("Unknown storage type '%1'").arg(name);
      return false;
    }
    if (!named.contains(row->Store)) named.append(row->Store);
  }
  if (!all && named.isEmpty()) {
    aError = QStringLiteral("No storage type given");
    return false;
  }
  // Walking the table gives its order whatever order the text had. "websql,cookies" clears cookies
  // and notes websql; "all" clears six stores, notes shader_cache and websql, and passes over
  // appcache in silence.
  for (const TSiteStoreRow& row : kSiteStores) {
    const bool asked = all || named.contains(row.Store);
    if (!asked) continue;
    if (row.Refusal == nullptr)
      aAsked.Clear.append(row.Store);
    else if (row.Kept || !all)
      aAsked.Left.append(LeftNote(row));
  }
  return true;
}

}  // namespace engine
