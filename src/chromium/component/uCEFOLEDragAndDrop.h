#pragma once
// The four objects of OLE drag and drop that an off-screen browser takes part in
// the system's drag and drop with: a data object over formats and media built by
// the drag manager, the enumerator of its formats, a drop source that drops on the
// left button's release and cancels on Escape, and a drop target that hands every
// call to its manager. Main thread only.
#include <array>
#include <cstddef>

#include "platform/ole/OleInterfaces.h"
#include "platform/runtimes/com/uComObject.h"
#include "platform/win/Object.h"

// As many formats as one data object carries; more are left out.
inline constexpr std::size_t COLE_MAX_FORMATS = 25;
using TOLEFormatArray = std::array<win::FORMATETC, COLE_MAX_FORMATS>;
using TOLEMediumArray = std::array<ole::STGMEDIUM, COLE_MAX_FORMATS>;

// A format with the given clipboard number as every format here is: no target
// device, the content aspect, index -1, a global memory block.
[[nodiscard]] win::FORMATETC OLEGlobalFormat(win::CLIPFORMAT aFormat);
// A copy of aFormat whose target device (when it has one) is a copy of its own
// from the task allocator; free it with OLEFreeFormat.
[[nodiscard]] win::FORMATETC OLECopyFormat(const win::FORMATETC& aFormat);
void OLEFreeFormat(win::FORMATETC& aFormat);

class TOLEEnumFormatEtc final : public com::TComObject<TOLEEnumFormatEtc, ole::IEnumFORMATETC> {
 public:
  // Copies the first aCount (at most 25) of aFormats, target devices included.
  TOLEEnumFormatEtc(const win::FORMATETC* aFormats, std::size_t aCount, std::size_t aIndex = 0);
  ~TOLEEnumFormatEtc();
  TOLEEnumFormatEtc(const TOLEEnumFormatEtc&) = delete;
  TOLEEnumFormatEtc& operator=(const TOLEEnumFormatEtc&) = delete;
  com::HRESULT Next(com::ULONG aCount, win::FORMATETC* aFormats, com::ULONG* aFetched) override;
  com::HRESULT Skip(com::ULONG aCount) override;
  com::HRESULT Reset() override;
  com::HRESULT Clone(ole::IEnumFORMATETC** aEnum) override;

 private:
  TOLEFormatArray FFormats{};
  std::size_t FIndex = 0;
  std::size_t FCount = 0;
};

class TOLEDataObject final : public com::TComObject<TOLEDataObject, ole::IDataObject> {
 public:
  // Takes the first aCount (at most 25) formats and their media, whose blocks
  // become its own (their records are emptied) and go with it; media past the
  // 25th stay the caller's.
  TOLEDataObject(const win::FORMATETC* aFormats, ole::STGMEDIUM* aMedia, std::size_t aCount);
  ~TOLEDataObject();
  TOLEDataObject(const TOLEDataObject&) = delete;
  TOLEDataObject& operator=(const TOLEDataObject&) = delete;
  // A fresh copy of the block of the first format that matches.
  com::HRESULT GetData(const win::FORMATETC* aFormat, ole::STGMEDIUM* aMedium) override;
  com::HRESULT GetDataHere(const win::FORMATETC*, ole::STGMEDIUM*) override { return ole::DV_E_FORMATETC; }
  com::HRESULT QueryGetData(const win::FORMATETC* aFormat) override;
  com::HRESULT GetCanonicalFormatEtc(const win::FORMATETC* aFormatIn, win::FORMATETC* aFormatOut) override;
  com::HRESULT SetData(const win::FORMATETC*, ole::STGMEDIUM*, com::BOOL) override { return com::E_NOTIMPL; }
  com::HRESULT EnumFormatEtc(win::DWORD aDirection, ole::IEnumFORMATETC** aEnum) override;
  com::HRESULT DAdvise(const win::FORMATETC*, win::DWORD, com::IUnknown*, win::DWORD*) override {
    return ole::OLE_E_ADVISENOTSUPPORTED;
  }
  com::HRESULT DUnadvise(win::DWORD) override { return ole::OLE_E_ADVISENOTSUPPORTED; }
  com::HRESULT EnumDAdvise(com::IUnknown**) override { return ole::OLE_E_ADVISENOTSUPPORTED; }
  [[nodiscard]] std::size_t FormatCount() const { return FCount; }

 private:
  // The index of the first stored format that aFormat asks for; -1 for none.
  [[nodiscard]] int LookupFormat(const win::FORMATETC* aFormat) const;

  TOLEFormatArray FFormats{};
  TOLEMediumArray FMedia{};
  std::size_t FCount = 0;
};

class TOLEDropSource final : public com::TComObject<TOLEDropSource, ole::IDropSource> {
 public:
  com::HRESULT QueryContinueDrag(com::BOOL aEscapePressed, win::DWORD aKeyState) override;
  com::HRESULT GiveFeedback(win::DWORD) override { return ole::DRAGDROP_S_USEDEFAULTCURSORS; }
};

// What a drop target hands its calls to; the base refuses every drop.
class TOLEDragAndDropMgr : public TObject {
 public:
  virtual com::HRESULT DragEnter(ole::IDataObject* aData, win::DWORD aKeyState, ole::POINTL aPoint,
                                 win::DWORD& aEffect);
  virtual com::HRESULT DragOver(win::DWORD aKeyState, ole::POINTL aPoint, win::DWORD& aEffect);
  virtual com::HRESULT DragLeave();
  virtual com::HRESULT Drop(ole::IDataObject* aData, win::DWORD aKeyState, ole::POINTL aPoint, win::DWORD& aEffect);
};

class TOLEDropTarget final : public com::TComObject<TOLEDropTarget, ole::IDropTarget> {
 public:
  // aManager is not owned and must outlive the target's registration.
  explicit TOLEDropTarget(TOLEDragAndDropMgr* aManager) : FManager(aManager) {}
  com::HRESULT DragEnter(ole::IDataObject* aData, win::DWORD aKeyState, ole::POINTL aPoint,
                         win::DWORD* aEffect) override;
  com::HRESULT DragOver(win::DWORD aKeyState, ole::POINTL aPoint, win::DWORD* aEffect) override;
  com::HRESULT DragLeave() override;
  com::HRESULT Drop(ole::IDataObject* aData, win::DWORD aKeyState, ole::POINTL aPoint, win::DWORD* aEffect) override;

 private:
  TOLEDragAndDropMgr* FManager;
};
