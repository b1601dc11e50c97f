#pragma once
// The parts of a message a test shows, by Content-ID, as a message viewer answers
// them to the engine's fetching threads: every Content-ID asked is noted, and a
// test may hold each answer back a little to widen the window in which a fetch
// is inside. Any thread.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

class TMessagePartsDouble {
 public:
  // aContentType: the part's own type, empty for a part whose message gives none.
  void Add(const QString& aCID, const QByteArray& aBody, const QString& aContentType = {}) {
    const std::lock_guard lock(FLock);
    FParts.insert(aCID, {aBody, aContentType});
  }
  [[nodiscard]] bool Copy(const QString& aCID, QByteArray& aStream, QString& aContentType) {
    ++FInside;
    {
      const std::lock_guard lock(FLock);
      FAsked.append(aCID);
    }
    if (FDelay.count() > 0) std::this_thread::sleep_for(FDelay);
    bool found = false;
    {
      const std::lock_guard lock(FLock);
      if (const auto it = FParts.constFind(aCID); it != FParts.cend()) {
        aStream = it->Body;
        aContentType = it->ContentType;
        found = true;
      }
    }
    --FInside;
    return found;
  }
  // The Content-IDs asked, in order.
  QStringList Asked() const {
    const std::lock_guard lock(FLock);
    return FAsked;
  }
  // The calls now under way.
  int Inside() const { return FInside.load(); }
  void SetDelay(std::chrono::milliseconds aDelay) { FDelay = aDelay; }

 private:
  struct TPart {
    QByteArray Body;
    QString ContentType;
  };
  mutable std::mutex FLock;  // guards FParts and FAsked
  QHash<QString, TPart> FParts;
  QStringList FAsked;
  std::atomic<int> FInside{0};
  std::chrono::milliseconds FDelay{0};
};
