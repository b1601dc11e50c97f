#include "platform/runtimes/webview2/backends/uQtEngineCookies.h"

#include "platform/runtimes/qtwebengine/uQtCookies.h"

#include <QWebEngineProfile>

namespace webview2::runtime {
namespace {

class TQtEngineCookies final : public IEngineCookies {
 public:
  explicit TQtEngineCookies(std::shared_ptr<qtengine::TQtCookieMirror> aMirror) : fMirror(std::move(aMirror)) {}

  [[nodiscard]] QList<engine::TCookieData> All() const override { return fMirror->All(); }
  [[nodiscard]] QList<engine::TCookieData> SentTo(const QUrl& aUrl, bool aIncludeHttpOnly) const override {
    return fMirror->SentTo(aUrl, aIncludeHttpOnly);
  }
  [[nodiscard]] bool Set(const QUrl& aUrl, const engine::TCookieData& aCookie) override {
    return fMirror->Set(aUrl, aCookie);
  }
  int Delete(const QUrl& aUrl, const QString& aName) override { return fMirror->Delete(aUrl, aName); }
  bool Remove(const engine::TCookieData& aCookie) override { return fMirror->Remove(aCookie); }

 private:
  const std::shared_ptr<qtengine::TQtCookieMirror> fMirror;
};

}  // namespace

std::shared_ptr<IEngineCookies> FollowEngineCookies(QWebEngineProfile& aProfile) {
  auto mirror = std::make_shared<qtengine::TQtCookieMirror>();
  mirror->Follow(*aProfile.cookieStore());
  return std::make_shared<TQtEngineCookies>(std::move(mirror));
}

}  // namespace webview2::runtime
