#pragma once
// What the legacy control's event handlers read of its arguments: a value that
// may come by reference, and whether an object of the event is a given browser.
#include <QString>

#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webbrowser/api/uWebBrowser.h"

namespace trident {

inline const webbrowser::TVariant& ValueOf(const webbrowser::TVariant& aValue) {
  if (aValue.IsRef() && aValue.RefTarget<webbrowser::TVariant>() != nullptr)
    return *aValue.RefTarget<webbrowser::TVariant>();
  return aValue;
}
inline QString TextOf(const webbrowser::TVariant& aValue) { return ValueOf(aValue).AsText(); }
inline qint64 IntOf(const webbrowser::TVariant& aValue) { return ValueOf(aValue).AsInt(); }

// The same object, compared through the base interface.
inline bool SameObject(webbrowser::IDispatch* aDisp, const com::TComPtr<webbrowser::IWebBrowser2>& aBrowser) {
  if (aDisp == nullptr || !aBrowser) return false;
  const auto Left = com::TComPtr<webbrowser::IDispatch>::Retain(aDisp).As<com::IUnknown>();
  const auto Right = aBrowser.As<com::IUnknown>();
  return Left && Left.Get() == Right.Get();
}

}  // namespace trident
