/*
 * Implements the COM objects of a drag and the format copying they share. The data object takes
 * over memory blocks and hands out copies of them, while its enumerator walks a private copy of
 * the same formats. The drop source decides from the keys and the button when the drag ends, and
 * the drop target passes its calls to a manager whose base version answers with effect 0. A format
 * made by OLECopyFormat may own a target device, so both classes that store formats free them in
 * their destructors.
 */
#include "chromium/component/uCEFOLEDragAndDrop.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "chromium/wrappers/uCEFInputFunctions.h"
#include "platform/ole/OleDragDrop.h"
#include "platform/runtimes/com/uTaskAllocator.h"

namespace {

// A target device's copy gets at least this many bytes, whatever its size field says.
constexpr std::size_t CMinTargetDeviceSize = 16;

}  // namespace

win::FORMATETC OLEGlobalFormat(win::CLIPFORMAT aFormat) {
  return win::FORMATETC{aFormat, nullptr, win::DVASPECT_CONTENT, -1, win::TYMED_HGLOBAL};
}

win::FORMATETC OLECopyFormat(const win::FORMATETC& aFormat) {
  win::FORMATETC copy = aFormat;
  if (aFormat.ptd != nullptr) {
    const std::size_t size = aFormat.ptd->tdSize;
    // A claimed size of 10 gives a 16-byte block with 10 bytes copied and 6 left zero; a claimed
    // 40 gives 40 bytes, all copied.
    const std::size_t allocated = std::max(size, CMinTargetDeviceSize);
    copy.ptd = static_cast<win::DVTARGETDEVICE*>(com::CoTaskMemAlloc(allocated));
    // When the allocation fails the copy keeps a null device; it never shares the source's
    // pointer, which would then be freed twice.
    if (copy.ptd != nullptr) {
      std::memset(copy.ptd, 0, allocated);
      // The size field itself is read even from a block that claims less.
      std::memcpy(copy.ptd, aFormat.ptd, std::max(size, sizeof aFormat.ptd->tdSize));
    }
  }
  return copy;
}

void OLEFreeFormat(win::FORMATETC& aFormat) {
  // CoTaskMemFree accepts null, so formats without a device need no test, and clearing the pointer
  // makes a second call free nothing.
  com::CoTaskMemFree(aFormat.ptd);
  aFormat.ptd = nullptr;
}

// The count is clamped before the loop: 30 formats leave 25, and a null array leaves 0 whatever
// aCount says.
TOLEEnumFormatEtc::TOLEEnumFormatEtc(const win::FORMATETC* aFormats, std::size_t aCount, std::size_t aIndex)
    : FIndex(aIndex), FCount(aFormats != nullptr ? std::min(aCount, COLE_MAX_FORMATS) : 0) {
  for (std::size_t i = 0; i < FCount; ++i) FFormats[i] = OLECopyFormat(aFormats[i]);
}

TOLEEnumFormatEtc::~TOLEEnumFormatEtc() {
  for (std::size_t i = 0; i < FCount; ++i) OLEFreeFormat(FFormats[i]);
}

// With 3 formats and the index at 1, a request for 5 yields 2, moves the index to 3 and returns
// S_FALSE. The caller has to free the target devices of the formats it receives.
com::HRESULT TOLEEnumFormatEtc::Next(com::ULONG aCount, win::FORMATETC* aFormats, com::ULONG* aFetched) {
  com::ULONG copied = 0;
  if (aFormats != nullptr) {
    while (copied < aCount && FIndex < FCount) aFormats[copied++] = OLECopyFormat(FFormats[FIndex++]);
  }
  if (aFetched != nullptr) *aFetched = copied;
  return copied == aCount ? com::S_OK : com::S_FALSE;
}

com::HRESULT TOLEEnumFormatEtc::Skip(com::ULONG aCount) {
  // The index may run past the end: with 3 formats and the index at 2, skipping 2 leaves 4 and
  // returns S_FALSE, and Next then yields nothing until Reset.
  FIndex += aCount;
  return FIndex > FCount ? com::S_FALSE : com::S_OK;
}

com::HRESULT TOLEEnumFormatEtc::Reset() {
  FIndex = 0;
  return com::S_OK;
}

// The clone starts at the current index but has its own formats and position, so the two advance
// independently.
com::HRESULT TOLEEnumFormatEtc::Clone(ole::IEnumFORMATETC** aEnum) {
  if (aEnum == nullptr) return com::E_POINTER;
  *aEnum = com::MakeComObject<TOLEEnumFormatEtc>(FFormats.data(), FCount, FIndex).Detach();
  return com::S_OK;
}

TOLEDataObject::TOLEDataObject(const win::FORMATETC* aFormats, ole::STGMEDIUM* aMedia, std::size_t aCount)
    : FCount(aFormats != nullptr && aMedia != nullptr ? std::min(aCount, COLE_MAX_FORMATS) : 0) {
  for (std::size_t i = 0; i < FCount; ++i) {
    FFormats[i] = OLECopyFormat(aFormats[i]);
    // The exchange empties the caller's record, so releasing that record later cannot free the
    // block this object now holds.
    FMedia[i] = std::exchange(aMedia[i], ole::STGMEDIUM{});
  }
}

TOLEDataObject::~TOLEDataObject() {
  for (std::size_t i = 0; i < FCount; ++i) {
    OLEFreeFormat(FFormats[i]);
    ole::ReleaseStgMedium(&FMedia[i]);
  }
}

int TOLEDataObject::LookupFormat(const win::FORMATETC* aFormat) const {
  if (aFormat == nullptr) return -1;
  for (std::size_t i = 0; i < FCount; ++i) {
    const win::FORMATETC& stored = FFormats[i];
    // The medium types are bit masks, so one shared bit is enough: a stored 1 matches a request
    // for 5 but not one for 4. Clipboard number and aspect must be equal.
    if ((stored.tymed & aFormat->tymed) != 0 && stored.cfFormat == aFormat->cfFormat &&
        stored.dwAspect == aFormat->dwAspect)
      return static_cast<int>(i);
  }
  return -1;
}

com::HRESULT TOLEDataObject::GetData(const win::FORMATETC* aFormat, ole::STGMEDIUM* aMedium) {
  if (aMedium == nullptr) return com::E_POINTER;
  *aMedium = ole::STGMEDIUM{};
  const int index = LookupFormat(aFormat);
  if (index < 0 || (FFormats[index].tymed & win::TYMED_HGLOBAL) == 0) return ole::DV_E_FORMATETC;
  const ole::HGLOBAL stored = FMedia[index].hGlobal;
  const std::size_t size = ole::GlobalSize(stored);
  const void* bytes = ole::GlobalLock(stored);
  // The block is copied, not handed over, because this object keeps its own until destruction and
  // may be asked for it again.
  const ole::HGLOBAL copy = ole::GlobalFromBytes(bytes, bytes != nullptr ? size : 0);
  // Unlocking comes before the null test, so the early return cannot leave the stored block
  // locked.
  ole::GlobalUnlock(stored);
  if (copy == nullptr) return com::E_OUTOFMEMORY;
  aMedium->tymed = FFormats[index].tymed;
  aMedium->hGlobal = copy;
  return com::S_OK;
}

com::HRESULT TOLEDataObject::QueryGetData(const win::FORMATETC* aFormat) {
  return LookupFormat(aFormat) >= 0 ? com::S_OK : ole::DV_E_FORMATETC;
}

com::HRESULT TOLEDataObject::GetCanonicalFormatEtc(const win::FORMATETC*, win::FORMATETC* aFormatOut) {
  if (aFormatOut != nullptr) *aFormatOut = win::FORMATETC{0, nullptr, win::DVASPECT_CONTENT, -1, ole::TYMED_NULL};
  return com::E_NOTIMPL;
}

com::HRESULT TOLEDataObject::EnumFormatEtc(win::DWORD aDirection, ole::IEnumFORMATETC** aEnum) {
  if (aEnum == nullptr) return com::E_POINTER;
  *aEnum = nullptr;
  // The enumerator copies the formats, so it stays usable after this data object is gone.
  if (aDirection == ole::DATADIR_GET) {
    *aEnum = com::MakeComObject<TOLEEnumFormatEtc>(FFormats.data(), FCount).Detach();
    return com::S_OK;
  }
  return aDirection == ole::DATADIR_SET ? com::E_NOTIMPL : com::E_INVALIDARG;
}

com::HRESULT TOLEDropSource::QueryContinueDrag(com::BOOL aEscapePressed, win::DWORD aKeyState) {
  // Escape is tested first, so it cancels even when the left button is already up.
  if (aEscapePressed != com::kFalse) return ole::DRAGDROP_S_CANCEL;
  return (aKeyState & MK_LBUTTON) != 0 ? com::S_OK : ole::DRAGDROP_S_DROP;
}

com::HRESULT TOLEDragAndDropMgr::DragEnter(ole::IDataObject*, win::DWORD, ole::POINTL, win::DWORD& aEffect) {
  aEffect = 0;
  return com::S_OK;
}

com::HRESULT TOLEDragAndDropMgr::DragOver(win::DWORD, ole::POINTL, win::DWORD& aEffect) {
  aEffect = 0;
  return com::S_OK;
}

com::HRESULT TOLEDragAndDropMgr::DragLeave() { return com::S_OK; }

com::HRESULT TOLEDragAndDropMgr::Drop(ole::IDataObject*, win::DWORD, ole::POINTL, win::DWORD& aEffect) {
  aEffect = 0;
  return com::S_OK;
}

com::HRESULT TOLEDropTarget::DragEnter(ole::IDataObject* aData, win::DWORD aKeyState, ole::POINTL aPoint,
                                       win::DWORD* aEffect) {
  // The manager takes the effect by reference, so a null pointer has to be refused before it is
  // dereferenced.
  return aEffect != nullptr ? FManager->DragEnter(aData, aKeyState, aPoint, *aEffect) : com::E_INVALIDARG;
}

com::HRESULT TOLEDropTarget::DragOver(win::DWORD aKeyState, ole::POINTL aPoint, win::DWORD* aEffect) {
  return aEffect != nullptr ? FManager->DragOver(aKeyState, aPoint, *aEffect) : com::E_INVALIDARG;
}

com::HRESULT TOLEDropTarget::DragLeave() { return FManager->DragLeave(); }

com::HRESULT TOLEDropTarget::Drop(ole::IDataObject* aData, win::DWORD aKeyState, ole::POINTL aPoint,
                                  win::DWORD* aEffect) {
  return aEffect != nullptr ? FManager->Drop(aData, aKeyState, aPoint, *aEffect) : com::E_INVALIDARG;
}
