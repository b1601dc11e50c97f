#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"

#include <QApplication>
#include <QLayout>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtProfiles.h"
#include "platform/runtimes/qtwebengine/uQtProxyGuard.h"

namespace qtengine {
namespace {

void MarkHandle(QWidget& aWidget, quill_window_handle_t aHandle) {
  if (aHandle != 0) aWidget.setProperty(QUILL_WINDOW_HANDLE_PROPERTY, QVariant::fromValue<qulonglong>(aHandle));
}

// The widget of a host window: the host's own, or a window a runtime library of ours
// made and registered (which carries its handle), as the runtime's browser window is.
QWidget* HostWidget(const quill_window_resolver_t& aResolver, quill_window_handle_t aWindow) {
  if (aWindow == 0) return nullptr;
  if (auto* widget = static_cast<QWidget*>(engine::HostWidgetOf(aResolver, aWindow))) return widget;
  const QVariant handle = QVariant::fromValue<qulonglong>(aWindow);
  for (QWidget* widget : QApplication::allWidgets())
    if (widget->property(QUILL_WINDOW_HANDLE_PROPERTY) == handle) return widget;
  return nullptr;
}

}  // namespace

TQtBrowserWindow::TQtBrowserWindow(const quill_window_resolver_t& aResolver, quill_window_handle_t aParent,
                                   const QRect& aBounds, bool aShown, QWebEngineProfile* aProfile)
    : FResolver(aResolver) {
  QWidget* parent = HostWidget(FResolver, aParent);
  // Deleted by the destructor, or by the parent when the host lets its window go first.
  FContainer = new QWidget(parent);
  FContainer->setGeometry(aBounds);
  // A window laid out for the page (the runtime's browser window) is filled by it and
  // hands its keyboard focus on to it.
  if (parent != nullptr && parent->layout() != nullptr) {
    parent->layout()->addWidget(FContainer);
    parent->setFocusProxy(FContainer);
  }
  auto* layout = new QVBoxLayout(FContainer);  // owned by the container
  layout->setContentsMargins(0, 0, 0, 0);
  FView = new QWebEngineView(FContainer);
  FPage = aProfile != nullptr ? new TQtBrowserPage(aProfile, FView) : new TQtBrowserPage(FView);
  // Whichever profile the page has, none of its requests goes around a refused proxy,
  // and none of its local pages reads the disk.
  GuardProxy(*FPage->profile());
  KeepLocalPagesLocal(*FPage->profile());
  FView->setPage(FPage);
  layout->addWidget(FView);
  FContainer->setFocusProxy(FView);
  FViewHandle = engine::RegisterHostWindow(FResolver, "Chrome_WidgetWin_0", QString(), aParent);
  MarkHandle(*FView, FViewHandle);
  if (aShown) FContainer->show();
}

TQtBrowserWindow::~TQtBrowserWindow() {
  // No widget may go once the application object has gone: a view left over then (at
  // the process's end) stays to the end.
  if (QCoreApplication::instance() != nullptr) delete FContainer.data();
}

void TQtBrowserWindow::AdoptPage(std::unique_ptr<TQtBrowserPage> aPage) {
  if (!Alive() || !aPage) return;
  const std::unique_ptr<TQtBrowserPage> previous(FPage);
  FPage = aPage.release();
  FPage->setParent(FView);  // the view owns it
  FView->setPage(FPage);
}

void TQtBrowserWindow::DeleteLater() {
  if (FContainer) FContainer->deleteLater();
  FContainer.clear();
}

bool TQtBrowserWindow::NoteRenderWidget() {
  QWidget* render = FView->focusProxy();
  if (render == nullptr || render == FRender) return false;
  FRender = render;
  MarkHandle(*render, engine::RegisterHostWindow(FResolver, "Chrome_RenderWidgetHostHWND",
                                                 QStringLiteral("Chrome Legacy Window"), FViewHandle));
  return true;
}

}  // namespace qtengine
