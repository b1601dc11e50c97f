#pragma once
// A page's captures as the DevTools protocol answers them, result {"data": ...}: its
// picture ("Page.captureScreenshot", the view's pixels as PNG or JPEG in base64) and
// the page as one MHTML document ("Page.captureSnapshot", its text), which the engine
// writes through a save-page download of its own into a temporary folder. Main thread;
// the answer comes on the main thread, at once or once the engine has written.
#include <QJsonObject>
#include <functional>

class QWebEnginePage;
class QWidget;

namespace qtengine {

using TCaptureDone = std::function<void(bool aSuccess, const QJsonObject& aResult)>;

// A DevTools error answer: {"code": aCode, "message": aMessage}.
[[nodiscard]] QJsonObject DevToolsError(int aCode, const QString& aMessage);

// "format" "png" (the default) or "jpeg" with "quality" 0–100.
void CaptureScreenshot(QWidget& aView, const QJsonObject& aParams, const TCaptureDone& aDone);
// "format" "mhtml", the default and the only one there is.
void CaptureSnapshot(QWebEnginePage& aPage, const QJsonObject& aParams, TCaptureDone aDone);

}  // namespace qtengine
