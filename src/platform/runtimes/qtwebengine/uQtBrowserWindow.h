#pragma once
// One browser's windows: a container widget under the owner's window, holding the
// engine's view. The view is known to the window layer as "Chrome_WidgetWin_0" (no
// title) and its render widget, once the engine made it, as
// "Chrome_RenderWidgetHostHWND" titled "Chrome Legacy Window", as the binding looks
// them up.
#include <QPointer>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "platform/runtimes/engine/uWindowResolverSlot.h"

class QWebEngineProfile;
class QWebEngineView;

namespace qtengine {

class TQtBrowserPage;
class TNestedAnswer;

class TQtBrowserWindow {
 public:
  // Under the host window aParent's widget (none: a window of its own), in the
  // parent's layout when it has one; hidden unless aShown. The page lives on aProfile
  // (null: the engine's default profile), which outlives it.
  TQtBrowserWindow(const quill_window_resolver_t& aResolver, quill_window_handle_t aParent, const QRect& aBounds,
                   bool aShown = true, QWebEngineProfile* aProfile = nullptr);
  ~TQtBrowserWindow();
  TQtBrowserWindow(const TQtBrowserWindow&) = delete;
  TQtBrowserWindow& operator=(const TQtBrowserWindow&) = delete;

  // False once the host deleted its window, and the container with it.
  [[nodiscard]] bool Alive() const { return !FContainer.isNull(); }
  [[nodiscard]] QWebEngineView& View() const { return *FView; }
  [[nodiscard]] TQtBrowserPage& Page() const { return *FPage; }
  [[nodiscard]] QWidget& Container() const { return *FContainer; }
  [[nodiscard]] quill_window_handle_t ViewHandle() const { return FViewHandle; }
  // Shows aPage (a page the engine opened for a new window) in place of the window's
  // own, which goes; the view owns aPage from now on.
  void AdoptPage(std::unique_ptr<TQtBrowserPage> aPage);
  // Hands the container (and the page in it) to the event loop, which deletes it once
  // the engine's call under way has returned; the window owns nothing from then on.
  void DeleteLater();
  // Registers the render widget once the engine has made it; true the first time it is
  // found.
  bool NoteRenderWidget();

  // The owner has learned of the browser and its first page is loading: before, a load
  // only changes what that first page is.
  bool Started = false;
  // The runtime's transition type of the navigation the engine asked about last.
  int LastTransition = 0;
  // The address of the main frame's latest navigation (certificate errors of any other
  // address are a sub-resource's or a sub-frame's).
  QUrl MainNavigation;
  // The navigation question the main thread waits on for this browser, or null.
  std::shared_ptr<TNestedAnswer> PendingAnswer;

 private:
  const quill_window_resolver_t FResolver;
  QPointer<QWidget> FContainer;  // ours unless the host's window took it along
  QWebEngineView* FView = nullptr;  // owned by the container
  TQtBrowserPage* FPage = nullptr;  // owned by the view
  quill_window_handle_t FViewHandle = 0;
  QPointer<QWidget> FRender;
};

}  // namespace qtengine
