#pragma once
// A page the engine opened for a new window, held until a view adopts it: it goes
// nowhere by itself (each navigation of its own is refused), so that it asks for
// nothing before the opener's owner has named the view it goes to. The engine's own
// load of the window's address, which the page refuses, must end before the page is
// taken into a view or deleted: either one sooner breaks the engine. A window opened
// at a script's address starts no load: a script's round trip through the page tells
// so, as the engine starts its own load (the opener's renderer asks for it, or the
// engine itself) before that renderer can answer.
#include <QMetaObject>
#include <functional>
#include <memory>

class QWebEngineNewWindowRequest;
class QWebEngineProfile;

namespace qtengine {

class TQtBrowserPage;

class TQtHeldPage {
 public:
  // Opens aRequest's window in a page of aProfile.
  TQtHeldPage(QWebEngineProfile* aProfile, QWebEngineNewWindowRequest& aRequest);
  // A page nobody took goes at once when the engine is done opening it, else from the
  // loop once it is.
  ~TQtHeldPage();
  TQtHeldPage(const TQtHeldPage&) = delete;
  TQtHeldPage& operator=(const TQtHeldPage&) = delete;

  // Its profile; null once taken.
  [[nodiscard]] QWebEngineProfile* Profile() const;

 private:
  friend class TQtHeldPageWait;
  struct TSettling;

  // aThen runs once the engine is done opening the page: at once when it is.
  void WhenSettled(std::function<void()> aThen);
  [[nodiscard]] std::unique_ptr<TQtBrowserPage> Take();

  std::unique_ptr<TQtBrowserPage> fPage;
  // Shared with the page's own signals and its round trip, which may outlive this.
  std::shared_ptr<TSettling> fSettling;
  QMetaObject::Connection fLoads;
};

// A view's wait for the held page it adopts: the page is kept until the engine is done
// opening it, then handed over. Main thread only.
class TQtHeldPageWait {
 public:
  using TTake = std::function<void(std::unique_ptr<TQtBrowserPage> aPage)>;

  // aTake gets aPage once the engine is done opening it (inside this call when it is).
  // A later Wait lets the page waited for go untaken, and so does this wait's end.
  void Wait(const std::shared_ptr<TQtHeldPage>& aPage, TTake aTake);

 private:
  std::shared_ptr<TQtHeldPage> fWaiting;
  // Expires with the wait: a page settling later finds nobody to hand it to.
  const std::shared_ptr<int> fAlive = std::make_shared<int>(0);
};

}  // namespace qtengine
