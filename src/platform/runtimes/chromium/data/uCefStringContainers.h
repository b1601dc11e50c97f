#pragma once
// The opaque string list, map and multimap behind the runtime's handles, for the
// families that fill or read them.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "platform/runtimes/chromium/capi/cef_base.h"

struct _cef_string_list_t {
  QStringList FItems;
};

struct _cef_string_map_t {
  QList<QPair<QString, QString>> FItems;  // keys unique, in insertion order
};

struct _cef_string_multimap_t {
  QList<QPair<QString, QString>> FItems;  // in insertion order
};

namespace cef {

using THeaderList = QList<QPair<QString, QString>>;

[[nodiscard]] THeaderList MultimapItems(cef_string_multimap_t aMap);
void AppendToMultimap(cef_string_multimap_t aMap, const THeaderList& aItems);

}  // namespace cef
