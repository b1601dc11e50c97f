#pragma once
// The cookie store of the engine under a profile's pages, as the profile's jar uses
// it in the program's copy: what the engine holds, read on any thread, and changes
// that reach the engine's store (on its own thread, later). The rules are the
// runtime's (engine::TCookieStore).
#include "platform/runtimes/engine/uCookieStore.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace webview2::runtime {

class IEngineCookies {
 public:
  virtual ~IEngineCookies() = default;
  [[nodiscard]] virtual QList<engine::TCookieData> All() const = 0;
  [[nodiscard]] virtual QList<engine::TCookieData> SentTo(const QUrl& aUrl, bool aIncludeHttpOnly) const = 0;
  // False for a cookie the address may not set.
  [[nodiscard]] virtual bool Set(const QUrl& aUrl, const engine::TCookieData& aCookie) = 0;
  // As engine::TCookieStore::Delete and Remove.
  virtual int Delete(const QUrl& aUrl, const QString& aName) = 0;
  virtual bool Remove(const engine::TCookieData& aCookie) = 0;
};

}  // namespace webview2::runtime
