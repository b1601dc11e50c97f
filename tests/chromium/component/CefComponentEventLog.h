#pragma once
// What a component's owner saw: each event's name, the thread it came on and a few
// of its arguments as text, in order; written from the runtime's threads.
#include <QString>
#include <QStringList>
#include <mutex>
#include <thread>
#include <vector>

struct TComponentEvent {
  QString Name;
  std::thread::id Thread;
  QString Detail;
};

class TComponentEventLog {
 public:
  void Add(const QString& aName, const QString& aDetail = {}) {
    const std::lock_guard lock(FLock);
    FEvents.push_back({aName, std::this_thread::get_id(), aDetail});
  }
  [[nodiscard]] std::vector<TComponentEvent> Events() const {
    const std::lock_guard lock(FLock);
    return FEvents;
  }
  [[nodiscard]] QStringList Names() const {
    QStringList names;
    for (const TComponentEvent& event : Events()) names << event.Name;
    return names;
  }
  [[nodiscard]] bool Has(const QString& aName) const { return Names().contains(aName); }

 private:
  mutable std::mutex FLock;  // guards FEvents
  std::vector<TComponentEvent> FEvents;
};
