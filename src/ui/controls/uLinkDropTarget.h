#pragma once
// Takes the drags that reach one control's window: a drag is answered with the
// copy effect when the control's test takes its data and the source allows
// copying, else with no effect (the no-drop cursor); a drop runs the control's
// drop. Made when the control registers as a drop target; freeing it revokes
// the registration. The control's window must outlive it.
#include <QObject>
#include <functional>

class QMimeData;
class TWinControl;

class TLinkDropTarget final : public QObject {
 public:
  using TDataTest = std::function<bool(const QMimeData* aData)>;

  TLinkDropTarget(TWinControl& aControl, TDataTest aDragEnter, TDataTest aDrop);
  ~TLinkDropTarget() override;
  TLinkDropTarget(const TLinkDropTarget&) = delete;
  TLinkDropTarget& operator=(const TLinkDropTarget&) = delete;

  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

 private:
  TWinControl& FControl;
  TDataTest FDragEnter;
  TDataTest FDrop;
};
