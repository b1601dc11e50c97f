#pragma once
// A display (screen) of the runtime's Views framework, and the class functions that
// ask the runtime for its displays. They are called only while the runtime library
// is loaded, which binds the Views exports.
#include <cstddef>

#include "chromium/component/uCEFViewsInterfaces.h"
#include "chromium/wrappers/uCEFBaseRefCounted.h"

class TCefDisplayRef : public TCefBaseRefCountedRef, public virtual ICefDisplay {
 public:
  explicit TCefDisplayRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  std::int64_t GetID() override;
  float GetDeviceScaleFactor() override;
  void ConvertPointToPixels(TCefPoint& aPoint) override;
  void ConvertPointFromPixels(TCefPoint& aPoint) override;
  TCefRect GetBounds() override;
  TCefRect GetWorkArea() override;
  int GetRotation() override;

  [[nodiscard]] static TRefPtr<ICefDisplay> UnWrap(void* aData);
  // Each is null when the runtime gives no display.
  [[nodiscard]] static TRefPtr<ICefDisplay> Primary();
  [[nodiscard]] static TRefPtr<ICefDisplay> NearestPoint(const TCefPoint& aPoint, bool aInputPixelCoords);
  [[nodiscard]] static TRefPtr<ICefDisplay> MatchingBounds(const TCefRect& aBounds, bool aInputPixelCoords);
  [[nodiscard]] static std::size_t GetCount();
  // Fills aDisplayArray with every display the runtime lists and answers true; with
  // no display it answers false and leaves aDisplayArray as it was.
  [[nodiscard]] static bool GetAlls(TCefDisplayArray& aDisplayArray);

 private:
  [[nodiscard]] cef_display_t* S() const { return Data<cef_display_t>(); }
};
