// What the engine's page asks of its window and of the user, through the control's
// host: closing and placing its window, its message boxes, downloads, context menu
// and keys.
#include "platform/runtimes/webbrowser/library/uControl.h"

#include "platform/runtimes/webbrowser/library/uEventArgs.h"
#include "platform/runtimes/webbrowser/library/uPageFacts.h"

namespace webbrowser::runtime {

namespace {

constexpr std::int32_t kIdOk = 1;
// The message boxes' types: OK with a warning, OK and Cancel with a question.
constexpr std::int32_t kAlertBox = 0x30;
constexpr std::int32_t kConfirmBox = 0x21;

}  // namespace

void TControl::PageCloseRequested() {
  HearPage("PageCloseRequested", [&] {
    const bool cancel = FireCancellable(DISPID_WINDOWCLOSING, Args(TVariant::Bool(fOpenedByPage)));
    CallLog().Record(QStringLiteral("Page"), QStringLiteral("WindowClosing"), {{QStringLiteral("cancelled"), cancel}});
  });
}

void TControl::PageGeometryRequested(const QRect& aGeometry, bool aMoved, bool aResized) {
  HearPage("PageGeometryRequested", [&] {
    QJsonObject action;
    if (aMoved) {
      action.insert(QStringLiteral("left"), aGeometry.left());
      action.insert(QStringLiteral("top"), aGeometry.top());
    }
    if (aResized) {
      action.insert(QStringLiteral("width"), aGeometry.width());
      action.insert(QStringLiteral("height"), aGeometry.height());
    }
    if (!action.isEmpty()) SetWindow(action);
  });
}

bool TControl::PageMessageBox(TPageMessageKind aKind, const QString& aText) {
  return HearPage("PageMessageBox", [&]() -> bool {
    const std::int32_t type = aKind == TPageMessageKind::Alert ? kAlertBox : kConfirmBox;
    return ShowPageMessage({{QStringLiteral("text"), aText}, {QStringLiteral("type"), type}}) == kIdOk;
  });
}

void TControl::PageDownloadRequested(const TPageDownload& aDownload) {
  HearPage("PageDownloadRequested", [&] {
    DownloadFile({{QStringLiteral("url"), aDownload.url}, {QStringLiteral("activeDocument"), false}});
  });
}

void TControl::PageContextMenu(const QPoint& aScreen, const QJsonObject& aTarget) {
  HearPage("PageContextMenu", [&] {
    // What the page gathered under the pointer is what the host's menu reads.
    if (fDocument) fDocument->Update(aTarget);
    HRESULT answer = com::S_FALSE;
    if (const auto handler = fSite.As<IDocHostUIHandler>()) {
      const POINT point{aScreen.x(), aScreen.y()};
      answer = handler->ShowContextMenu(ContextMenuKind(aTarget), &point, nullptr, Self());
    }
    // The host shows none: no menu shows, the engine's never does.
    RecordHost(QStringLiteral("contextMenu"), {{QStringLiteral("result"), answer}});
  });
}

bool TControl::PageKey(std::uint32_t aMessage, std::uint32_t aVirtualKey, std::uint32_t aShift) {
  return HearPage("PageKey", [&]() -> bool {
    const auto handler = fSite.As<IDocHostUIHandler>();
    if (!handler) return false;
    TKeyMessage message;
    message.Message = aMessage;
    message.WParam = aVirtualKey;
    message.ShiftState = aShift;
    const HRESULT answer = handler->TranslateAccelerator(&message, nullptr, 0);
    RecordHost(QStringLiteral("key"), {{QStringLiteral("result"), answer}});
    return answer == com::S_OK;
  });
}

}  // namespace webbrowser::runtime
