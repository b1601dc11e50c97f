#include "chromium/component/uCEFDisplay.h"

#include <algorithm>
#include <vector>

#include "chromium/wrappers/uCEFLibFunctions.h"

std::int64_t TCefDisplayRef::GetID() { return S()->get_id(S()); }
float TCefDisplayRef::GetDeviceScaleFactor() { return S()->get_device_scale_factor(S()); }
void TCefDisplayRef::ConvertPointToPixels(TCefPoint& aPoint) { S()->convert_point_to_pixels(S(), &aPoint); }
void TCefDisplayRef::ConvertPointFromPixels(TCefPoint& aPoint) { S()->convert_point_from_pixels(S(), &aPoint); }
TCefRect TCefDisplayRef::GetBounds() { return S()->get_bounds(S()); }
TCefRect TCefDisplayRef::GetWorkArea() { return S()->get_work_area(S()); }
int TCefDisplayRef::GetRotation() { return S()->get_rotation(S()); }

TRefPtr<ICefDisplay> TCefDisplayRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefDisplayRef, ICefDisplay>(aData);
}

TRefPtr<ICefDisplay> TCefDisplayRef::Primary() { return UnWrap(GCefExports.cef_display_get_primary()); }

TRefPtr<ICefDisplay> TCefDisplayRef::NearestPoint(const TCefPoint& aPoint, bool aInputPixelCoords) {
  return UnWrap(GCefExports.cef_display_get_nearest_point(&aPoint, aInputPixelCoords ? 1 : 0));
}

TRefPtr<ICefDisplay> TCefDisplayRef::MatchingBounds(const TCefRect& aBounds, bool aInputPixelCoords) {
  return UnWrap(GCefExports.cef_display_get_matching_bounds(&aBounds, aInputPixelCoords ? 1 : 0));
}

std::size_t TCefDisplayRef::GetCount() { return GCefExports.cef_display_get_count(); }

bool TCefDisplayRef::GetAlls(TCefDisplayArray& aDisplayArray) {
  const std::size_t asked = GetCount();
  if (asked == 0) return false;
  std::vector<cef_display_t*> buffer(asked, nullptr);
  std::size_t count = asked;
  GCefExports.cef_display_get_alls(&count, buffer.data());
  // The runtime may lower the count; a count above the buffer would read past it.
  count = std::min(count, asked);
  TCefDisplayArray displays;
  displays.reserve(static_cast<qsizetype>(count));
  for (std::size_t i = 0; i < count; ++i) displays.append(UnWrap(buffer[i]));
  aDisplayArray = std::move(displays);
  return true;
}
