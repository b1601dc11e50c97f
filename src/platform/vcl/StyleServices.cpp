/*
 * Holds the one style object in a function-local static, builds the Qt style on first request, and
 * copies the style's colours into the gfx system-colour table.
 */
#include "platform/vcl/StyleServices.h"

#include "platform/vcl/Controls.h"
#include "platform/vcl/QtStyleServices.h"

namespace {

std::shared_ptr<IStyleServices>& Installed() {
  static std::shared_ptr<IStyleServices> Services;
  return Services;
}

// The system colours the classic painters read follow the active style.
void ApplySystemColors(IStyleServices& aServices) {
  // The mask keeps the low 24 bits, the RGB part.
  for (int Index = 0; Index < gfx::kSysColorCount; ++Index)
    gfx::SetSysColor(Index, aServices.GetSystemColor(SysColor(Index)) & 0xFFFFFF);
}

}  // namespace

IStyleServices* StyleServices() {
  std::shared_ptr<IStyleServices>& Services = Installed();
  if (!Services) {
    Services = std::make_shared<TQtStyleServices>();
    ApplySystemColors(*Services);
  }
  return Services.get();
}

void SetStyleServices(std::shared_ptr<IStyleServices> aServices) {
  Installed() = std::move(aServices);
  if (!Installed()) gfx::ResetSysColors();
  ApplySystemColors(*StyleServices());
  // Sent last, so handlers find the new style and colours in place.
  TWinControl::BroadcastToAll(win::CM_STYLECHANGED);
}
