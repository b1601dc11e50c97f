/*
 * Keeps a per-thread count of the window change events being delivered, which TWindowChangeScope
 * raises and lowers, and has PaintNow repaint at once while it is zero or queue an update
 * otherwise.
 */
#include "platform/vcl/PaintGate.h"

#include <QEvent>
#include <QRegion>
#include <QWidget>

namespace {

// How deep this thread is in window changes' events: they nest (a focus-out
// sent from inside the deactivation of a window being destroyed).
thread_local int tWindowChangeDepth = 0;

bool CanPaintAtOnce() { return tWindowChangeDepth == 0; }

}  // namespace

bool IsWindowChangeEvent(const QEvent& aEvent) {
  switch (aEvent.type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ActivationChange:
    case QEvent::ApplicationStateChange:
    case QEvent::WindowStateChange:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ParentAboutToChange:
    case QEvent::ParentChange:
    case QEvent::WinIdChange:
    case QEvent::PlatformSurface:
      return true;
    default:
      return false;
  }
}

// A count rather than a flag, because scopes nest: when an inner one ends, the depth falls from 2
// to 1 and painting stays queued until the outer one ends too.
TWindowChangeScope::TWindowChangeScope() { ++tWindowChangeDepth; }

TWindowChangeScope::~TWindowChangeScope() { --tWindowChangeDepth; }

void PaintNow(QWidget& aWidget, const QRegion& aRegion) {
  if (CanPaintAtOnce())
    aWidget.repaint(aRegion);
  else
    aWidget.update(aRegion);
}

void PaintNow(QWidget& aWidget) { PaintNow(aWidget, aWidget.rect()); }
