#include "platform/vcl/Desktop.h"

#include <QApplication>
#include <QMutex>
#include <QStringList>
#include <atomic>

#include "platform/vcl/Controls.h"
#include "platform/win/Messages.h"

namespace {

std::function<win::HWND()>& ForegroundOverride() {
  static std::function<win::HWND()> Answer;
  return Answer;
}

// Written by the main thread, read by the others.
std::atomic<win::HWND> gForeground{0};

win::HWND ActiveWindowHandle() {
  if (qApp == nullptr) return 0;
  const TWinControl* Control = TWinControl::ControlOfWidget(QApplication::activeWindow());
  return Control != nullptr && Control->HandleAllocated() ? Control->Handle() : 0;
}

// Registered formats get numbers from here up, as Windows numbers them.
constexpr win::UINT kFirstRegisteredFormat = 0xC000;

}  // namespace

win::HWND GetForegroundWindow() {
  if (ForegroundOverride()) return ForegroundOverride()();
  return win::IsMainThread() ? ActiveWindowHandle() : gForeground.load();
}

void UpdateForegroundWindow() { gForeground.store(ActiveWindowHandle()); }

void SetForegroundWindowOverride(std::function<win::HWND()> aAnswer) { ForegroundOverride() = std::move(aAnswer); }

bool ApplicationActive() { return GetForegroundWindow() != 0; }

void SetDragThreshold(int aPixels) {
  if (qApp != nullptr && aPixels > 0) QApplication::setStartDragDistance(aPixels);
}

int DragThreshold() { return qApp != nullptr ? QApplication::startDragDistance() : 0; }

win::UINT RegisterClipboardFormat(const QString& aName) {
  if (aName.isEmpty()) return 0;
  // Guards Names: formats may be registered from any thread.
  static QMutex Lock;
  static QStringList Names;
  const QMutexLocker Locker(&Lock);
  for (int I = 0; I < Names.size(); ++I)
    if (Names[I].compare(aName, Qt::CaseInsensitive) == 0) return kFirstRegisteredFormat + static_cast<win::UINT>(I);
  Names << aName;
  return kFirstRegisteredFormat + static_cast<win::UINT>(Names.size() - 1);
}
