#pragma once
// The plain types of our legacy browser control's interfaces: dispatch ids, its
// Booleans, and the small variant its calls, properties and events carry. The
// control and its host are built apart and meet only here.
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/engine/uWindowResolver.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <utility>

namespace webbrowser {

using com::BOOL;
using com::GUID;
using com::HRESULT;
using com::IID;
using com::IUnknown;
using com::LPCWSTR;
using com::LPWSTR;
using com::REFIID;
using com::ULONG;
using DISPID = std::int32_t;
using HWND = quill_window_handle_t;
// 0 false, -1 true.
using VARIANT_BOOL = std::int16_t;
inline constexpr VARIANT_BOOL kVariantTrue = -1;
inline constexpr VARIANT_BOOL kVariantFalse = 0;

inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
inline constexpr HRESULT DISP_E_PARAMNOTFOUND = static_cast<HRESULT>(0x80020004u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
inline constexpr HRESULT OLECMDERR_E_NOTSUPPORTED = static_cast<HRESULT>(0x80040100u);
inline constexpr HRESULT OLECMDERR_E_UNKNOWNGROUP = static_cast<HRESULT>(0x80040104u);

class IDispatch;

// What a variant holds. A "var" parameter of an event is a reference: the kind with
// kByRef added, its value behind TVariant::Ref, written back by the receiver.
enum TVarType : std::uint16_t {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I4 = 3,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,  // Value holds the code; DISP_E_PARAMNOTFOUND: the parameter is not given
  VT_BOOL = 11,   // Value holds 0 or -1
  VT_UI4 = 19,
  VT_ARRAY_I4 = 0x2003,
  VT_BYREF = 0x4000,
};

// Our variant: owns its text (task-allocator memory), its array and one reference on
// its dispatch; move-only. A reference variant owns nothing behind Ref.
class TVariant {
 public:
  TVariant() = default;
  TVariant(const TVariant&) = delete;
  TVariant& operator=(const TVariant&) = delete;
  TVariant(TVariant&& aOther) noexcept { Swap(aOther); }
  TVariant& operator=(TVariant&& aOther) noexcept {
    TVariant taken(std::move(aOther));
    Swap(taken);
    return *this;
  }
  ~TVariant() { Clear(); }

  static TVariant Null() { return OfType(VT_NULL, 0); }
  static TVariant I4(std::int32_t aValue) { return OfType(VT_I4, aValue); }
  static TVariant UI4(std::uint32_t aValue) { return OfType(VT_UI4, static_cast<std::int32_t>(aValue)); }
  static TVariant Bool(bool aValue) { return OfType(VT_BOOL, aValue ? kVariantTrue : kVariantFalse); }
  static TVariant Error(HRESULT aCode) { return OfType(VT_ERROR, aCode); }
  static TVariant NotGiven() { return Error(DISP_E_PARAMNOTFOUND); }
  static TVariant Text(const QString& aText) {
    TVariant value = OfType(VT_BSTR, 0);
    value.fText = com::TaskMemText(aText);
    return value;
  }
  // Adds a reference of its own.
  static TVariant Dispatch(IDispatch* aObject);
  static TVariant Array(const QList<std::int32_t>& aItems) {
    TVariant value = OfType(VT_ARRAY_I4, 0);
    if (!aItems.isEmpty()) {
      value.fItems = static_cast<std::int32_t*>(com::CoTaskMemAlloc(sizeof(std::int32_t) * aItems.size()));
      if (value.fItems) {
        for (qsizetype i = 0; i < aItems.size(); ++i) value.fItems[i] = aItems[i];
        value.fValue = static_cast<std::int32_t>(aItems.size());
      }
    }
    return value;
  }
  // A "var" parameter: aType (without kByRef) names what aTarget points at:
  // VARIANT_BOOL for VT_BOOL, std::int32_t for VT_I4, IDispatch* for VT_DISPATCH.
  static TVariant Ref(TVarType aType, void* aTarget) {
    TVariant value = OfType(static_cast<TVarType>(aType | VT_BYREF), 0);
    value.fRef = aTarget;
    return value;
  }

  [[nodiscard]] TVarType Type() const { return fType; }
  [[nodiscard]] bool IsRef() const { return (fType & VT_BYREF) != 0; }
  [[nodiscard]] bool IsNotGiven() const { return fType == VT_ERROR && fValue == DISP_E_PARAMNOTFOUND; }
  [[nodiscard]] std::int32_t AsInt() const { return fValue; }
  [[nodiscard]] bool AsBool() const { return fValue != 0; }
  [[nodiscard]] QString AsText() const { return fText ? QString::fromUtf16(fText) : QString(); }
  [[nodiscard]] IDispatch* AsDispatch() const { return fObject; }
  [[nodiscard]] QList<std::int32_t> AsArray() const {
    QList<std::int32_t> items;
    for (std::int32_t i = 0; fItems && i < fValue; ++i) items.append(fItems[i]);
    return items;
  }
  template <typename T>
  [[nodiscard]] T* RefTarget() const {
    return static_cast<T*>(fRef);
  }

  void Clear();

 private:
  static TVariant OfType(TVarType aType, std::int32_t aValue) {
    TVariant value;
    value.fType = aType;
    value.fValue = aValue;
    return value;
  }
  void Swap(TVariant& aOther) noexcept {
    std::swap(fType, aOther.fType);
    std::swap(fValue, aOther.fValue);
    std::swap(fText, aOther.fText);
    std::swap(fObject, aOther.fObject);
    std::swap(fItems, aOther.fItems);
    std::swap(fRef, aOther.fRef);
  }

  TVarType fType = VT_EMPTY;
  std::int32_t fValue = 0;  // VT_I4, VT_UI4, VT_BOOL, VT_ERROR; the item count of an array
  LPWSTR fText = nullptr;
  IDispatch* fObject = nullptr;
  std::int32_t* fItems = nullptr;
  void* fRef = nullptr;
};

// Dispatch calls: what Invoke is asked to do.
inline constexpr std::uint16_t DISPATCH_METHOD = 1;
inline constexpr std::uint16_t DISPATCH_PROPERTYGET = 2;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUT = 4;

// The interface through which properties are read and written and events delivered
// by dispatch id. The arguments come in the order the member declares them (the
// first first), not reversed.
class IDispatch : public IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0001}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x01}};

  // The dispatch id of a member by name (case-insensitive); DISP_E_UNKNOWNNAME.
  virtual HRESULT GetIDOfName(LPCWSTR aName, DISPID* aDispId) = 0;
  // aResult may be null. DISP_E_MEMBERNOTFOUND for an id the object does not know.
  virtual HRESULT Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant* aArgs, std::int32_t aCount,
                         TVariant* aResult) = 0;

 protected:
  ~IDispatch() = default;
};

inline TVariant TVariant::Dispatch(IDispatch* aObject) {
  TVariant value = OfType(VT_DISPATCH, 0);
  value.fObject = aObject;
  if (aObject) aObject->AddRef();
  return value;
}

inline void TVariant::Clear() {
  if (!IsRef()) {
    com::CoTaskMemFree(fText);
    com::CoTaskMemFree(fItems);
    if (fObject) fObject->Release();
  }
  fText = nullptr;
  fItems = nullptr;
  fObject = nullptr;
  fRef = nullptr;
  fValue = 0;
  fType = VT_EMPTY;
}

// The class factory behind a class id.
class IClassFactory : public IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0002}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x02}};
  // aOuter must be null (no aggregation).
  virtual HRESULT CreateInstance(IUnknown* aOuter, REFIID aIid, void** aObject) = 0;

 protected:
  ~IClassFactory() = default;
};

}  // namespace webbrowser
