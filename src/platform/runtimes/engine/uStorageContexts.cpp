/*
 * Maps context ids to storages, several contexts possibly sharing one, with a single lock over
 * both maps. Entries stay until Reset drops them all.
 */
#include "platform/runtimes/engine/uStorageContexts.h"

namespace engine {

// The id counters keep running, so an id from before the reset is unknown afterwards instead of
// naming a new context. Zeroing FGlobal makes the next Global call create a fresh one.
void TStorageTable::Reset(const QJsonObject& aDefaults, const QHash<QString, QString>& aRefusals) {
  const std::lock_guard lock(FLock);
  FContexts.clear();
  FStorages.clear();
  FDefaults = aDefaults;
  FRefusals = aRefusals;
  FGlobal = 0;
}

// The caller must hold FLock, which is not recursive. Paths are compared as plain text, and an
// empty one never matches, so each such call makes a new storage.
int TStorageTable::NewStorage(const QString& aCachePath) {
  if (!aCachePath.isEmpty()) {
    for (auto it = FStorages.cbegin(); it != FStorages.cend(); ++it)
      if (it->CachePath == aCachePath) return it.key();
  }
  const int id = FNextStorage++;
  FStorages.insert(id, TStorage{aCachePath, {}, TPreferenceStore(FDefaults)});
  return id;
}

int TStorageTable::Global(const QString& aCachePath) {
  const std::lock_guard lock(FLock);
  // Ids start at 1, which leaves 0 free to mean no global context yet. Once it exists, the path
  // given is ignored.
  if (FGlobal == 0) {
    FGlobal = FNextContext++;
    FContexts.insert(FGlobal, {FGlobal, NewStorage(aCachePath), aCachePath, true});
  }
  return FGlobal;
}

int TStorageTable::Add(const QString& aCachePath) {
  const std::lock_guard lock(FLock);
  const int id = FNextContext++;
  FContexts.insert(id, {id, NewStorage(aCachePath), aCachePath, false});
  return id;
}

int TStorageTable::AddShared(int aOther) {
  const std::lock_guard lock(FLock);
  const auto other = FContexts.constFind(aOther);
  if (other == FContexts.cend()) return 0;
  const int id = FNextContext++;
  FContexts.insert(id, {id, other->Storage, other->CachePath, false});
  return id;
}

std::optional<TStorageContext> TStorageTable::Find(int aContext) const {
  const std::lock_guard lock(FLock);
  const auto found = FContexts.constFind(aContext);
  return found == FContexts.cend() ? std::nullopt : std::optional(*found);
}

bool TStorageTable::WithStorage(int aContext,
                                const std::function<void(TStorage&, const QHash<QString, QString>&)>& aUse) {
  const std::lock_guard lock(FLock);
  const auto context = FContexts.constFind(aContext);
  if (context == FContexts.cend()) return false;
  const auto storage = FStorages.find(context->Storage);
  if (storage == FStorages.end()) return false;
  // The storage reference is good only during this call, and aUse must not call back into the
  // table, as that would lock FLock twice.
  aUse(*storage, FRefusals);
  return true;
}

void TStorageTable::Refuse(const QString& aName, const QString& aError) {
  const std::lock_guard lock(FLock);
  if (aError.isEmpty())
    FRefusals.remove(aName);
  else
    FRefusals.insert(aName, aError);
}

}  // namespace engine
