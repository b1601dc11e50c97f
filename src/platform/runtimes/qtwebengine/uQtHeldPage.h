#pragma once
// A page the engine opened for a new window, held until a view adopts it: it goes
// nowhere by itself (each navigation of its own is refused), so that it asks for
// nothing before the opener's owner has named the view it goes to. The engine's own
// load of the window's address, which the page refuses, must end before the page is
// taken into a view or deleted: either one sooner breaks the engine.
#include <QMetaObject>
#include <QUrl>
#include <functional>
#include <memory>

class QWebEngineProfile;

namespace qtengine {

class TQtBrowserPage;

class TQtHeldPage {
 public:
  // aRequested: the address the window was asked for (about:blank and none load nothing).
  TQtHeldPage(QWebEngineProfile* aProfile, const QUrl& aRequested);
  // A page nobody took goes at once when the engine is done opening it, else from the
  // loop once it is.
  ~TQtHeldPage();
  TQtHeldPage(const TQtHeldPage&) = delete;
  TQtHeldPage& operator=(const TQtHeldPage&) = delete;

  // The page to open the window in; only while held.
  [[nodiscard]] TQtBrowserPage& Page() const { return *fPage; }
  // Its profile; null once taken.
  [[nodiscard]] QWebEngineProfile* Profile() const;

 private:
  friend class TQtHeldPageWait;
  // aThen runs once the engine's own load has ended: at once when it has.
  void WhenSettled(std::function<void()> aThen);
  [[nodiscard]] std::unique_ptr<TQtBrowserPage> Take();

  std::unique_ptr<TQtBrowserPage> fPage;
  bool fSettled;
  std::function<void()> fWhenSettled;
  QMetaObject::Connection fLoads;
};

// A view's wait for the held page it adopts: the page is kept until the engine is done
// opening it, then handed over. Main thread only.
class TQtHeldPageWait {
 public:
  using TTake = std::function<void(std::unique_ptr<TQtBrowserPage> aPage)>;

  // aTake gets aPage once the engine's own load of it ended (inside this call when it
  // has). A later Wait lets the page waited for go untaken, and so does this wait's end.
  void Wait(const std::shared_ptr<TQtHeldPage>& aPage, TTake aTake);

 private:
  std::shared_ptr<TQtHeldPage> fWaiting;
  // Expires with the wait: a page settling later finds nobody to hand it to.
  const std::shared_ptr<int> fAlive = std::make_shared<int>(0);
};

}  // namespace qtengine
