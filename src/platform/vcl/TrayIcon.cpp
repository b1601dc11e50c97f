/*
 * Wraps a QSystemTrayIcon that exists only if the desktop had a tray at construction. Without one
 * FIcon stays null, and the setters just record their values.
 */
#include "platform/vcl/TrayIcon.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "platform/win/PlatformLog.h"

TTrayIcon::TTrayIcon(TComponent* AOwner) : TComponent(AOwner) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  FIcon = std::make_unique<QSystemTrayIcon>();
  // Capturing this is sound because FIcon, the sender, belongs to this object and the connection
  // ends with it.
  QObject::connect(FIcon.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason aReason) {
    if (!OnMouseUp) return;
    const QPoint Where = QCursor::pos();
    // A context-menu request counts as the right button, other reasons as the left.
    const TMouseButton Button = aReason == QSystemTrayIcon::Context ? mbRight : mbLeft;
    // A Qt signal: nothing the program's handler throws may reach Qt.
    try {
      OnMouseUp(this, Button, TShiftState{}, TPoint{Where.x(), Where.y()});
    } catch (...) {
      qCWarning(lcPlatform).noquote() << "tray icon: a handler failed:" << CurrentExceptionText();
    }
  });
}

// Defined here because unique_ptr needs the complete QSystemTrayIcon type to delete it.
TTrayIcon::~TTrayIcon() = default;

void TTrayIcon::SetHint(const QString& aValue) {
  FHint = aValue;
  if (FIcon) FIcon->setToolTip(aValue);
}

void TTrayIcon::SetIcon(const QImage& aImage) {
  FImage = aImage;
  if (FIcon) FIcon->setIcon(QIcon(QPixmap::fromImage(aImage)));
}

void TTrayIcon::SetVisible(bool aValue) {
  FVisible = aValue;
  if (FIcon) FIcon->setVisible(aValue);
}

bool TTrayIcon::Shown() const { return FIcon && FIcon->isVisible(); }

void TTrayIcon::ShowBalloonHint() {
  // Counted before the null test, so BalloonsShown() includes requests made without a tray.
  ++FBalloonsShown;
  if (!FIcon) return;
  QSystemTrayIcon::MessageIcon Icon = QSystemTrayIcon::NoIcon;
  switch (BalloonFlags) {
    case TBalloonFlags::bfNone: break;
    case TBalloonFlags::bfInfo: Icon = QSystemTrayIcon::Information; break;
    case TBalloonFlags::bfWarning: Icon = QSystemTrayIcon::Warning; break;
    case TBalloonFlags::bfError: Icon = QSystemTrayIcon::Critical; break;
  }
  FIcon->showMessage(BalloonTitle, BalloonHint, Icon, BalloonTimeout);
}
