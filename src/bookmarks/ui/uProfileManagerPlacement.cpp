/*
 * Sizes and centres a manager window from the primary screen's size, whichever screen the opener
 * is on.
 */
#include "bookmarks/ui/uProfileManagerPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/vcl/Forms.h"

void PlaceManagerWindow(TCustomForm& aWindow, TCustomForm* aParentForm) {
  const QScreen* Screen = QGuiApplication::primaryScreen();
  const QSize Size = Screen != nullptr ? Screen->size() : QSize(1024, 768);
  // Rounded to whole pixels: the fallback of 1024 x 768 gives 819 x 614, placed at 102, 77.
  const int W = static_cast<int>(std::lround(static_cast<double>(Size.width()) * 0.8));
  const int H = static_cast<int>(std::lround(static_cast<double>(Size.height()) * 0.8));
  aWindow.SetBounds((Size.width() - W) / 2, (Size.height() - H) / 2, W, H);
  if (aParentForm != nullptr) aWindow.SetPopupParent(aParentForm);
}
