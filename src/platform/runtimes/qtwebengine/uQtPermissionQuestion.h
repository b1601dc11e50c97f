#pragma once
// The runtime's own question before a page gets the camera, the microphone or the
// screen: a small panel over the browser's window naming the origin and what it asks
// for, Deny the default. Each origin and kind is asked once until the program ends.
// Every other permission (location, notifications, mouse lock ...) is refused without
// a question and logged once per origin.
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <functional>

class QWidget;

namespace qtengine {

enum class TCaptureKind { None, Microphone, Camera, CameraAndMicrophone, Screen };

// The capture a feature asks for, or None for every other feature.
[[nodiscard]] TCaptureKind CaptureKindOf(QWebEnginePage::Feature aFeature);
// What the question says the page wants, e.g. "use your microphone".
[[nodiscard]] QString CaptureText(TCaptureKind aKind);

class TPermissionQuestions {
 public:
  // Object names of the panel and its buttons, so that the window layer and tests find them.
  static constexpr const char* CPanelName = "quillPermissionQuestion";
  static constexpr const char* CAllowName = "allow";
  static constexpr const char* CDenyName = "deny";

  // With the automatic grant (the user's fake-media-UI setting) capture is granted
  // without a question.
  explicit TPermissionQuestions(bool aAutomaticGrant) : FAutomaticGrant(aAutomaticGrant) {}

  // Main thread: answers the page's request, asking over aOver when it must.
  void Request(QWebEnginePage& aPage, QWidget& aOver, const QUrl& aOrigin, QWebEnginePage::Feature aFeature);
  // How many questions were put so far.
  [[nodiscard]] int Asked() const { return FAsked; }

 private:
  using TKey = QPair<QString, int>;  // origin, capture kind
  static void Grant(QWebEnginePage& aPage, const QUrl& aOrigin, QWebEnginePage::Feature aFeature, bool aGranted);

  const bool FAutomaticGrant;
  QHash<TKey, bool> FAnswers;  // what the user said, per origin and kind
  QSet<QString> FRefusalsLogged;  // origins whose refused permissions were logged
  int FAsked = 0;
};

}  // namespace qtengine
