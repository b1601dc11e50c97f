#pragma once
// The data-exchange interfaces of OLE drag and drop, as COM-style objects: a data
// object offers formats (read through a format enumerator) and hands each one's
// medium; a drop source decides when a drag ends; a drop target hears a drag pass
// over its window. Result codes, medium kinds and effects keep the numbers Windows
// gives them, so the callers' tables read as theirs.
#include <cstdint>

#include "platform/ole/OleMemory.h"
#include "platform/runtimes/com/uUnknown.h"
#include "platform/win/OleTypes.h"

namespace win {
// A printer or screen description carried by a format: its first field is the
// size of the whole block.
struct DVTARGETDEVICE {
  DWORD tdSize;
  std::uint16_t tdDriverNameOffset;
  std::uint16_t tdDeviceNameOffset;
  std::uint16_t tdPortNameOffset;
  std::uint16_t tdExtDevmodeOffset;
  std::uint8_t tdData[1];
};
}  // namespace win

namespace ole {

using com::BOOL;
using com::HRESULT;
using com::ULONG;
using win::DWORD;
using win::FORMATETC;

inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT DV_E_FORMATETC = static_cast<HRESULT>(0x80040064u);
inline constexpr HRESULT OLE_E_ADVISENOTSUPPORTED = static_cast<HRESULT>(0x80040003u);
inline constexpr HRESULT DRAGDROP_E_NOTREGISTERED = static_cast<HRESULT>(0x80040100u);
inline constexpr HRESULT DRAGDROP_E_ALREADYREGISTERED = static_cast<HRESULT>(0x80040101u);
inline constexpr HRESULT DRAGDROP_E_INVALIDHWND = static_cast<HRESULT>(0x80040102u);
inline constexpr HRESULT DRAGDROP_S_DROP = 0x00040100;
inline constexpr HRESULT DRAGDROP_S_CANCEL = 0x00040101;
inline constexpr HRESULT DRAGDROP_S_USEDEFAULTCURSORS = 0x00040102;

// Medium kinds (bits) besides TYMED_HGLOBAL of win/OleTypes.h.
inline constexpr DWORD TYMED_NULL = 0;
inline constexpr DWORD TYMED_FILE = 2;
inline constexpr DWORD TYMED_ISTREAM = 4;
inline constexpr DWORD DATADIR_GET = 1;
inline constexpr DWORD DATADIR_SET = 2;
// The standard clipboard formats that drags use.
inline constexpr win::CLIPFORMAT CF_TEXT = 1;
inline constexpr win::CLIPFORMAT CF_UNICODETEXT = 13;
inline constexpr win::CLIPFORMAT CF_HDROP = 15;

struct STGMEDIUM {
  DWORD tymed = TYMED_NULL;
  HGLOBAL hGlobal = nullptr;
  // When set, releasing the medium releases this instead of freeing the block.
  com::IUnknown* pUnkForRelease = nullptr;
};

struct POINTL {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

class IEnumFORMATETC : public com::IUnknown {
 public:
  static constexpr com::IID kIid{0x5F0E6D6A, 0x1C3B, 0x4B8E, {0x9A, 0x61, 0x0C, 0x7D, 0x2E, 0x4F, 0x01, 0x01}};
  // Up to aCount formats into aFormats (each a copy the caller frees the target
  // device of with CoTaskMemFree); S_OK when all aCount came, else S_FALSE.
  virtual HRESULT Next(ULONG aCount, FORMATETC* aFormats, ULONG* aFetched) = 0;
  virtual HRESULT Skip(ULONG aCount) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumFORMATETC** aEnum) = 0;

 protected:
  ~IEnumFORMATETC() = default;
};

class IDataObject : public com::IUnknown {
 public:
  static constexpr com::IID kIid{0x5F0E6D6A, 0x1C3B, 0x4B8E, {0x9A, 0x61, 0x0C, 0x7D, 0x2E, 0x4F, 0x01, 0x02}};
  // A medium of the caller's own, which it releases with ReleaseStgMedium.
  virtual HRESULT GetData(const FORMATETC* aFormat, STGMEDIUM* aMedium) = 0;
  virtual HRESULT GetDataHere(const FORMATETC* aFormat, STGMEDIUM* aMedium) = 0;
  virtual HRESULT QueryGetData(const FORMATETC* aFormat) = 0;
  virtual HRESULT GetCanonicalFormatEtc(const FORMATETC* aFormatIn, FORMATETC* aFormatOut) = 0;
  virtual HRESULT SetData(const FORMATETC* aFormat, STGMEDIUM* aMedium, BOOL aRelease) = 0;
  virtual HRESULT EnumFormatEtc(DWORD aDirection, IEnumFORMATETC** aEnum) = 0;
  // Change notifications, which no object here offers (aSink and the enumerator
  // stay opaque).
  virtual HRESULT DAdvise(const FORMATETC* aFormat, DWORD aFlags, com::IUnknown* aSink, DWORD* aConnection) = 0;
  virtual HRESULT DUnadvise(DWORD aConnection) = 0;
  virtual HRESULT EnumDAdvise(com::IUnknown** aEnum) = 0;

 protected:
  ~IDataObject() = default;
};

class IDropSource : public com::IUnknown {
 public:
  static constexpr com::IID kIid{0x5F0E6D6A, 0x1C3B, 0x4B8E, {0x9A, 0x61, 0x0C, 0x7D, 0x2E, 0x4F, 0x01, 0x03}};
  // S_OK to go on, DRAGDROP_S_DROP to drop, DRAGDROP_S_CANCEL to cancel.
  virtual HRESULT QueryContinueDrag(BOOL aEscapePressed, DWORD aKeyState) = 0;
  virtual HRESULT GiveFeedback(DWORD aEffect) = 0;

 protected:
  ~IDropSource() = default;
};

class IDropTarget : public com::IUnknown {
 public:
  static constexpr com::IID kIid{0x5F0E6D6A, 0x1C3B, 0x4B8E, {0x9A, 0x61, 0x0C, 0x7D, 0x2E, 0x4F, 0x01, 0x04}};
  // aEffect comes in as the effects the source allows and goes out as the one the
  // target would perform; aPoint is in screen pixels.
  virtual HRESULT DragEnter(IDataObject* aData, DWORD aKeyState, POINTL aPoint, DWORD* aEffect) = 0;
  virtual HRESULT DragOver(DWORD aKeyState, POINTL aPoint, DWORD* aEffect) = 0;
  virtual HRESULT DragLeave() = 0;
  virtual HRESULT Drop(IDataObject* aData, DWORD aKeyState, POINTL aPoint, DWORD* aEffect) = 0;

 protected:
  ~IDropTarget() = default;
};

}  // namespace ole
