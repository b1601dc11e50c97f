#pragma once
// The storage contexts browsers and requests work in, and the storages behind them:
// each storage holds its cookies and preferences. A context made with the cache path
// of a live storage, or shared with another context, works in that storage; any other
// context (an empty cache path: kept in memory) gets a storage of its own. Safe from
// any thread; never locked while the caller's code runs.
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/runtimes/engine/uCookieStore.h"
#include "platform/runtimes/engine/uPreferenceStore.h"

namespace engine {

struct TStorageContext {
  int Id = 0;
  int Storage = 0;
  QString CachePath;
  bool Global = false;
};

struct TStorage {
  QString CachePath;
  TCookieStore Cookies;
  TPreferenceStore Preferences;
};

class TStorageTable {
 public:
  // Forgets every context and storage; new storages register aDefaults, and sets of
  // the names in aRefusals fail with their texts.
  void Reset(const QJsonObject& aDefaults, const QHash<QString, QString>& aRefusals);

  // The global context (made on first use with aCachePath).
  [[nodiscard]] int Global(const QString& aCachePath);
  [[nodiscard]] int Add(const QString& aCachePath);
  // A context sharing aOther's storage; 0 for an unknown one.
  [[nodiscard]] int AddShared(int aOther);
  [[nodiscard]] std::optional<TStorageContext> Find(int aContext) const;

  // Runs aUse on the context's storage under the table's lock (aUse must not call out);
  // false for an unknown context.
  bool WithStorage(int aContext, const std::function<void(TStorage&, const QHash<QString, QString>&)>& aUse);

  // The refusal injector: sets of aName fail with aError (an empty text lifts it).
  void Refuse(const QString& aName, const QString& aError);

 private:
  int NewStorage(const QString& aCachePath);

  mutable std::mutex FLock;  // guards every member below
  QHash<int, TStorageContext> FContexts;
  QHash<int, TStorage> FStorages;
  QJsonObject FDefaults;
  QHash<QString, QString> FRefusals;
  int FGlobal = 0;
  int FNextContext = 1;
  int FNextStorage = 1;
};

}  // namespace engine
