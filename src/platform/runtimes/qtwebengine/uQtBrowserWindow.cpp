#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"

#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWidget>

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"

namespace qtengine {
namespace {

void MarkHandle(QWidget& aWidget, quill_window_handle_t aHandle) {
  if (aHandle != 0) aWidget.setProperty(QUILL_WINDOW_HANDLE_PROPERTY, QVariant::fromValue<qulonglong>(aHandle));
}

}  // namespace

TQtBrowserWindow::TQtBrowserWindow(const quill_window_resolver_t& aResolver, quill_window_handle_t aParent,
                                   const QRect& aBounds)
    : FResolver(aResolver) {
  auto* parent = static_cast<QWidget*>(engine::HostWidgetOf(FResolver, aParent));
  FContainer = std::make_unique<QWidget>(parent);
  FContainer->setGeometry(aBounds);
  auto* layout = new QVBoxLayout(FContainer.get());  // owned by the container
  layout->setContentsMargins(0, 0, 0, 0);
  FView = new QWebEngineView(FContainer.get());
  FPage = new TQtBrowserPage(FView);
  FView->setPage(FPage);
  layout->addWidget(FView);
  FViewHandle = engine::RegisterHostWindow(FResolver, "Chrome_WidgetWin_0", QString(), aParent);
  MarkHandle(*FView, FViewHandle);
  FContainer->show();
}

TQtBrowserWindow::~TQtBrowserWindow() = default;

quill_window_handle_t TQtBrowserWindow::NoteRenderWidget() {
  if (FRenderHandle != 0) return FRenderHandle;
  QWidget* render = FView->focusProxy();
  if (render == nullptr) return 0;
  FRenderHandle = engine::RegisterHostWindow(FResolver, "Chrome_RenderWidgetHostHWND",
                                             QStringLiteral("Chrome Legacy Window"), FViewHandle);
  MarkHandle(*render, FRenderHandle);
  return FRenderHandle;
}

}  // namespace qtengine
