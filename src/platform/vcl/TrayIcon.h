#pragma once
// The notification-area icon of the class library: a picture, a hint and a
// mouse-up event with the point in screen pixels. Where the desktop has no
// notification area (an offscreen test, a bare X server) the icon keeps its
// state and shows nothing.
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

#include "platform/vcl/Component.h"
#include "platform/win/Types.h"
#include "platform/win/UITypes.h"

class QSystemTrayIcon;

class TTrayIcon : public TComponent {
 public:
  explicit TTrayIcon(TComponent* AOwner);
  ~TTrayIcon() override;

  const QString& Hint() const { return FHint; }
  void SetHint(const QString& aValue);
  void SetIcon(const QImage& aImage);
  bool Visible() const { return FVisible; }
  void SetVisible(bool aValue);
  // Whether the desktop shows the icon (it has a notification area).
  bool Shown() const;

  // The balloon hint: what it says, its icon and how long it stays; kept even
  // where the desktop shows no balloons.
  enum class TBalloonFlags { bfNone, bfInfo, bfWarning, bfError };
  QString BalloonTitle;
  QString BalloonHint;
  TBalloonFlags BalloonFlags = TBalloonFlags::bfNone;
  int BalloonTimeout = 0;  // milliseconds
  void ShowBalloonHint();
  int BalloonsShown() const { return FBalloonsShown; }

  std::function<void(TObject*, TMouseButton, TShiftState, const TPoint&)> OnMouseUp;

 private:
  QString FHint;
  QImage FImage;
  bool FVisible = false;
  int FBalloonsShown = 0;
  std::unique_ptr<QSystemTrayIcon> FIcon;
};
