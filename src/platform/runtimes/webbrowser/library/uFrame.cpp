/*
 * Serves late-bound reads of a frame's address and name in two steps: GetIDOfName turns a
 * property's name into its id, and Invoke turns the id into a fresh text value.
 */
#include "platform/runtimes/webbrowser/library/uFrame.h"

#include "platform/runtimes/webbrowser/api/uWebBrowser.h"

namespace webbrowser::runtime {

HRESULT TFrame::GetIDOfName(LPCWSTR aName, DISPID* aDispId) {
  if (!aName || !aDispId) return com::E_POINTER;
  const QString name = QString::fromUtf16(aName);
  if (name.compare(QLatin1String("LocationURL"), Qt::CaseInsensitive) == 0) {
    *aDispId = DISPID_LOCATIONURL;
  } else if (name.compare(QLatin1String("LocationName"), Qt::CaseInsensitive) == 0) {
    *aDispId = DISPID_LOCATIONNAME;
  } else {
    // aDispId is left untouched for an unknown name.
    return DISP_E_UNKNOWNNAME;
  }
  return com::S_OK;
}

HRESULT TFrame::Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant*, std::int32_t, TVariant* aResult) {
  if (aFlags != DISPATCH_PROPERTYGET) return DISP_E_MEMBERNOTFOUND;
  TVariant value;
  if (aDispId == DISPID_LOCATIONURL) {
    value = TVariant::Text(fUrl);
  } else if (aDispId == DISPID_LOCATIONNAME) {
    value = TVariant::Text(fName);
  } else {
    return DISP_E_MEMBERNOTFOUND;
  }
  // A caller may pass no result and still gets S_OK for a known property.
  if (aResult) *aResult = std::move(value);
  return com::S_OK;
}

}  // namespace webbrowser::runtime
