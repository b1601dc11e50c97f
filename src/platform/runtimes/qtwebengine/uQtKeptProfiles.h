#pragma once
// A runtime's engine profiles kept for the process, each made when a page first needs
// it: every page of one shares its cookies and cache. Main thread only.
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QWebEngineProfile;

namespace qtengine {

class TQtKeptProfiles {
 public:
  using TMake = std::function<std::unique_ptr<QWebEngineProfile>()>;

  TQtKeptProfiles() = default;
  ~TQtKeptProfiles();
  TQtKeptProfiles(const TQtKeptProfiles&) = delete;
  TQtKeptProfiles& operator=(const TQtKeptProfiles&) = delete;

  // The profile kept under aKey, made by aMake when first asked for.
  [[nodiscard]] QWebEngineProfile& Of(const QString& aKey, const TMake& aMake);
  // The one kept under aKey, null before it was made.
  [[nodiscard]] QWebEngineProfile* IfMade(const QString& aKey) const;
  void ForEach(const std::function<void(QWebEngineProfile&)>& aEach) const;

 private:
  std::map<QString, std::unique_ptr<QWebEngineProfile>> fProfiles;
};

}  // namespace qtengine
