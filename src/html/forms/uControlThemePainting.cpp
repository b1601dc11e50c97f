#include "html/forms/uControlThemePainting.h"

#include "html/document/uDocument.h"

IControlThemePainter* ThemePainterOf(const TDocument& aDocument) {
  if (!aDocument.FUseThemes || aDocument.IsPrinting()) return nullptr;
  return ControlThemePainter();
}
