#pragma once
// What the cache database thread asks of the central service object beyond the
// start-up handshake: the two settings it applies and the factory that makes the
// elements of cached copies. Called on the thread itself and on callers' threads,
// never while the thread holds one of its locks.
#include <QtGlobal>

class ICachedElementFactory;

class ICacheDBOwner {
 public:
  // Bytes; 0 or less means no size limit is kept (and no disk cache is used).
  virtual qint64 MaxDatabaseSize() = 0;
  // The index of the history longevity choice (0 none, 1 session, 2 one day, ...).
  virtual int MaxHistoryLongevity() = 0;
  // nullptr while no element kind can be made.
  virtual ICachedElementFactory* CachedElementFactory() = 0;

 protected:
  ~ICacheDBOwner() = default;
};
