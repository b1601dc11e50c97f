/*
 * Decides a page's feature requests, asking the user where needed. Request sorts a feature into a
 * capture kind: those without one are refused, and the rest are granted automatically, answered
 * from memory or put to the user in a panel over the window. Each decision goes through Grant to
 * the page. A click stores the answer by origin and kind, so a later request for the same pair
 * shows no panel.
 */
#include "platform/runtimes/qtwebengine/uQtPermissionQuestion.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/runtimes/engine/uEngineLog.h"

namespace qtengine {

TCaptureKind CaptureKindOf(QWebEnginePage::Feature aFeature) {
  switch (aFeature) {
    case QWebEnginePage::MediaAudioCapture: return TCaptureKind::Microphone;
    case QWebEnginePage::MediaVideoCapture: return TCaptureKind::Camera;
    case QWebEnginePage::MediaAudioVideoCapture: return TCaptureKind::CameraAndMicrophone;
    // Screen capture with and without sound share one kind, so an answer given for one also
    // settles the other.
    case QWebEnginePage::DesktopVideoCapture:
    case QWebEnginePage::DesktopAudioVideoCapture: return TCaptureKind::Screen;
    // Features that are no capture, geolocation for example, land here and are refused by Request.
    default: return TCaptureKind::None;
  }
}

QString CaptureText(TCaptureKind aKind) {
  switch (aKind) {
    case TCaptureKind::Microphone: return QStringLiteral("use your microphone");
    case TCaptureKind::Camera: return QStringLiteral("use your camera");
    case TCaptureKind::CameraAndMicrophone: return QStringLiteral("use your camera and microphone");
    case TCaptureKind::Screen: return QStringLiteral("see your screen");
    case TCaptureKind::None: break;
  }
  return QString();
}

void TPermissionQuestions::Grant(QWebEnginePage& aPage, const QUrl& aOrigin, QWebEnginePage::Feature aFeature,
                                 bool aGranted) {
  aPage.setFeaturePermission(aOrigin, aFeature,
                             aGranted ? QWebEnginePage::PermissionGrantedByUser : QWebEnginePage::PermissionDeniedByUser);
}

void TPermissionQuestions::Request(QWebEnginePage& aPage, QWidget& aOver, const QUrl& aOrigin,
                                   QWebEnginePage::Feature aFeature) {
  const TCaptureKind kind = CaptureKindOf(aFeature);
  const QString origin = aOrigin.toString();
  if (kind == TCaptureKind::None) {
    // Logged once per origin, not per feature: a second feature refused to the same origin leaves
    // no line.
    if (!FRefusalsLogged.contains(origin)) {
      FRefusalsLogged.insert(origin);
      qCInfo(lcRuntimeEngine) << "permission" << static_cast<int>(aFeature) << "refused to" << origin;
    }
    Grant(aPage, aOrigin, aFeature, false);
    return;
  }
  if (FAutomaticGrant) {
    Grant(aPage, aOrigin, aFeature, true);
    return;
  }
  const TKey key{origin, static_cast<int>(kind)};
  // Remembered denials count as much as grants and are repeated without a question.
  if (const auto known = FAnswers.constFind(key); known != FAnswers.constEnd()) {
    Grant(aPage, aOrigin, aFeature, *known);
    return;
  }
  ++FAsked;
  // The panel belongs to the browser's window and goes with it; an answer after the
  // page is gone reaches nothing.
  auto* panel = new QFrame(&aOver);  // owned by aOver until answered
  panel->setObjectName(QLatin1String(CPanelName));
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(panel);  // owned by the panel, as are its children
  layout->addWidget(new QLabel(QStringLiteral("%1 wants to %2.").arg(origin, CaptureText(kind)), panel));
  auto* allow = new QPushButton(QStringLiteral("Allow"), panel);
  auto* deny = new QPushButton(QStringLiteral("Deny"), panel);
  allow->setObjectName(QLatin1String(CAllowName));
  deny->setObjectName(QLatin1String(CDenyName));
  deny->setDefault(true);
  layout->addWidget(allow);
  layout->addWidget(deny);
  // The page may go while the panel is open; the guarded pointer then turns null and the click
  // only records the answer.
  const QPointer<QWebEnginePage> page(&aPage);
  // The panel's buttons call back into this object, so it must outlive every open panel.
  const auto answer = [this, page, panel, aOrigin, aFeature, key](bool aGranted) {
    FAnswers.insert(key, aGranted);
    if (page) Grant(*page, aOrigin, aFeature, aGranted);
    panel->hide();
    // Deletion is deferred because this runs inside the click of a button that the panel owns;
    // hiding takes it off the screen at once.
    panel->deleteLater();
  };
  QObject::connect(allow, &QPushButton::clicked, panel, [answer] { answer(true); });
  QObject::connect(deny, &QPushButton::clicked, panel, [answer] { answer(false); });
  // Sized before it is placed, as centring needs the final width: a panel 300 wide over a window
  // 800 wide starts at x = 250, at the top edge.
  panel->adjustSize();
  panel->move((aOver.width() - panel->width()) / 2, 0);
  // A child added to a window already visible stays hidden until shown, and raising puts it above
  // its siblings.
  panel->show();
  panel->raise();
  // With the focus on Deny, a stray press of the space bar refuses rather than grants.
  deny->setFocus();
}

}  // namespace qtengine
