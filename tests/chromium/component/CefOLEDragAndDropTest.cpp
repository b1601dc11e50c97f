// The OLE objects by table: the format enumerator's walk, the data object's lookup
// and copies, the drop source's answers and the drop target's forwarding.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <cstring>

#include "chromium/component/uCEFOLEDragAndDrop.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "platform/ole/OleDragDrop.h"
#include "platform/runtimes/com/uTaskAllocator.h"

namespace {

// Parallel arrays: slot i of FFormats describes slot i of FMedia, and FCount is the number of
// filled slots. The struct releases nothing itself, because a TOLEDataObject built from the arrays
// takes the blocks over.
struct TOffer {
  TOLEFormatArray FFormats{};
  TOLEMediumArray FMedia{};
  std::size_t FCount = 0;
  void Add(win::CLIPFORMAT aFormat, const QByteArray& aBytes) {
    FFormats[FCount] = OLEGlobalFormat(aFormat);
    // The length is passed along, so zero bytes inside or at the end of aBytes reach the block.
    // The null third member makes whoever releases the medium free the block itself.
    FMedia[FCount] = {win::TYMED_HGLOBAL, ole::GlobalFromBytes(aBytes.constData(), aBytes.size()), nullptr};
    ++FCount;
  }
};

// Takes the length from GlobalSize and not from a terminator, so zero bytes are compared too. The
// copy is made before the unlock, since the pointer is good only while the block is locked.
QByteArray BlockBytes(const ole::STGMEDIUM& aMedium) {
  const auto* bytes = static_cast<const char*>(ole::GlobalLock(aMedium.hGlobal));
  QByteArray copy(bytes, static_cast<qsizetype>(ole::GlobalSize(aMedium.hGlobal)));
  ole::GlobalUnlock(aMedium.hGlobal);
  return copy;
}

TEST(CefOLEEnumFormatEtc, NextSkipResetAndCloneWalkTheFormats) {
  win::FORMATETC formats[3] = {OLEGlobalFormat(1), OLEGlobalFormat(13), OLEGlobalFormat(15)};
  auto enumerator = com::MakeComObject<TOLEEnumFormatEtc>(formats, 3);
  win::FORMATETC out[4] = {};
  // Starts at a count that Next(2) cannot give, so the check for 2 proves that the count was
  // written.
  com::ULONG fetched = 9;
  EXPECT_EQ(enumerator->Next(2, out, &fetched), com::S_OK);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(out[1].cfFormat, 13);
  EXPECT_EQ(out[1].lindex, -1);
  com::TComPtr<ole::IEnumFORMATETC> clone;
  // Cloned at position 2 of 3, before the next call moves the original to the end. That the clone
  // still yields format 15 afterwards shows that each keeps its own position.
  EXPECT_EQ(enumerator->Clone(clone.Put()), com::S_OK);
  EXPECT_EQ(enumerator->Next(2, out, &fetched), com::S_FALSE) << "one format was left";
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(out[0].cfFormat, 15);
  // A null count pointer is allowed in COM when exactly one element is asked for.
  EXPECT_EQ(clone->Next(1, out, nullptr), com::S_OK) << "the clone stands where the original stood";
  EXPECT_EQ(out[0].cfFormat, 15);
  EXPECT_EQ(enumerator->Reset(), com::S_OK);
  // From 0, Skip(3) lands on the end, which equals the count and is still S_OK. The Reset after it
  // matters: without it Skip(4) would start at 3 instead of 0.
  EXPECT_EQ(enumerator->Skip(3), com::S_OK) << "to the end is not past it";
  EXPECT_EQ(enumerator->Reset(), com::S_OK);
  EXPECT_EQ(enumerator->Skip(4), com::S_FALSE);
  // The failed skip must leave the position at the end. Had it stayed at 0, this call would return
  // format 1 with S_OK.
  EXPECT_EQ(enumerator->Next(1, out, &fetched), com::S_FALSE);
  EXPECT_EQ(fetched, 0u) << "nothing after a skip past the end";
  EXPECT_EQ(enumerator->Next(1, out, &fetched), com::S_FALSE);
  EXPECT_EQ(fetched, 0u);
}

TEST(CefOLEEnumFormatEtc, TargetDevicesAreCopiedForEveryHolder) {
  alignas(8) unsigned char device[32] = {};
  const win::DWORD size = sizeof device;
  // The structure begins with its own total size, which tells a copier to take all 32 bytes.
  std::memcpy(device, &size, sizeof size);
  // Byte 20 lies beyond the fixed fields of DVTARGETDEVICE, so it survives only if the copy
  // follows tdSize and not the size of the struct.
  device[20] = 0x5A;
  win::FORMATETC format = OLEGlobalFormat(1);
  format.ptd = reinterpret_cast<win::DVTARGETDEVICE*>(device);
  auto enumerator = com::MakeComObject<TOLEEnumFormatEtc>(&format, 1);
  win::FORMATETC out{};
  ASSERT_EQ(enumerator->Next(1, &out, nullptr), com::S_OK);
  ASSERT_NE(out.ptd, nullptr);
  // Each receiver frees the device it was given. A shared pointer would make OLEFreeFormat below
  // free this stack buffer.
  EXPECT_NE(static_cast<void*>(out.ptd), static_cast<void*>(device));
  EXPECT_EQ(out.ptd->tdSize, size);
  EXPECT_EQ(reinterpret_cast<unsigned char*>(out.ptd)[20], 0x5A);
  OLEFreeFormat(out);
  EXPECT_EQ(out.ptd, nullptr);
}

TEST(CefOLEDataObject, GetDataHandsACopyOfTheFirstMatchingFormat) {
  TOffer offer;
  offer.Add(13, QByteArray("a\0b\0\0\0", 6));
  offer.Add(1, QByteArray("ab\0", 3));
  // A second entry under format 1 with other bytes, so a lookup that did not stop at the first
  // match would show.
  offer.Add(1, QByteArray("second", 6));
  auto data = com::MakeComObject<TOLEDataObject>(offer.FFormats.data(), offer.FMedia.data(), offer.FCount);
  EXPECT_EQ(offer.FMedia[0].hGlobal, nullptr) << "the data object took the blocks";
  struct TRow {
    const char* name;
    win::FORMATETC asked;
    com::HRESULT result;
    QByteArray bytes;
  };
  win::FORMATETC otherAspect = OLEGlobalFormat(1);
  // Only the aspect differs from an offered format, so a refusal can come from nothing but the
  // aspect comparison.
  otherAspect.dwAspect = 4;
  win::FORMATETC otherMedium = OLEGlobalFormat(1);
  otherMedium.tymed = ole::TYMED_ISTREAM;
  win::FORMATETC anyMedium = OLEGlobalFormat(1);
  // tymed is a set of bits: sharing one bit with the offered kind is enough. HGLOBAL with ISTREAM
  // therefore matches, while ISTREAM alone does not.
  anyMedium.tymed = win::TYMED_HGLOBAL | ole::TYMED_ISTREAM;
  const TRow rows[] = {
      {"Unicode text", OLEGlobalFormat(13), com::S_OK, QByteArray("a\0b\0\0\0", 6)},
      {"the first of two 8-bit texts", OLEGlobalFormat(1), com::S_OK, QByteArray("ab\0", 3)},
      {"a medium kind among others", anyMedium, com::S_OK, QByteArray("ab\0", 3)},
      {"another aspect", otherAspect, ole::DV_E_FORMATETC, {}},
      {"another medium", otherMedium, ole::DV_E_FORMATETC, {}},
      {"a format not offered", OLEGlobalFormat(15), ole::DV_E_FORMATETC, {}},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.name);
    ole::STGMEDIUM medium;
    EXPECT_EQ(data->GetData(&row.asked, &medium), row.result);
    // The query must give the same verdict as GetData, without handing out a block.
    EXPECT_EQ(data->QueryGetData(&row.asked), row.result);
    if (row.result == com::S_OK) {
      EXPECT_EQ(medium.tymed, win::TYMED_HGLOBAL);
      EXPECT_EQ(medium.pUnkForRelease, nullptr);
      EXPECT_EQ(BlockBytes(medium), row.bytes);
    } else {
      EXPECT_EQ(medium.hGlobal, nullptr);
    }
    // Two rows in turn ask for format 1. The second still finds its bytes after this release,
    // which holds only if GetData gave out a copy. A refused row releases an empty medium.
    ole::ReleaseStgMedium(&medium);
  }
}

TEST(CefOLEDataObject, TheUnsupportedCallsAnswerTheirCodes) {
  TOffer offer;
  offer.Add(1, "x");
  auto data = com::MakeComObject<TOLEDataObject>(offer.FFormats.data(), offer.FMedia.data(), offer.FCount);
  const win::FORMATETC text = OLEGlobalFormat(1);
  // Filled with a real format first, so the neutral values checked below must have been written by
  // the call.
  win::FORMATETC canonical = OLEGlobalFormat(9);
  ole::STGMEDIUM medium;
  EXPECT_EQ(data->GetDataHere(&text, &medium), ole::DV_E_FORMATETC);
  EXPECT_EQ(data->GetCanonicalFormatEtc(&text, &canonical), com::E_NOTIMPL);
  EXPECT_EQ(canonical.cfFormat, 0);
  EXPECT_EQ(canonical.lindex, -1);
  EXPECT_EQ(canonical.tymed, 0u);
  EXPECT_EQ(data->SetData(&text, &medium, com::kTrue), com::E_NOTIMPL);
  EXPECT_EQ(data->DAdvise(&text, 0, nullptr, nullptr), ole::OLE_E_ADVISENOTSUPPORTED);
  EXPECT_EQ(data->DUnadvise(0), ole::OLE_E_ADVISENOTSUPPORTED);
  EXPECT_EQ(data->EnumDAdvise(nullptr), ole::OLE_E_ADVISENOTSUPPORTED);
  com::TComPtr<ole::IEnumFORMATETC> formats;
  EXPECT_EQ(data->EnumFormatEtc(ole::DATADIR_SET, formats.Put()), com::E_NOTIMPL);
  EXPECT_FALSE(formats);
  // 3 is neither of the two directions, so it is a bad argument, whereas DATADIR_SET is a known
  // direction that is not implemented.
  EXPECT_EQ(data->EnumFormatEtc(3, formats.Put()), com::E_INVALIDARG);
  EXPECT_EQ(data->EnumFormatEtc(ole::DATADIR_GET, formats.Put()), com::S_OK);
  win::FORMATETC out{};
  EXPECT_EQ(formats->Next(1, &out, nullptr), com::S_OK);
  EXPECT_EQ(out.cfFormat, 1);
}

TEST(CefOLEDataObject, ATwentySixthFormatIsLeftOut) {
  ole::STGMEDIUM media[COLE_MAX_FORMATS + 1];
  win::FORMATETC all[COLE_MAX_FORMATS + 1];
  for (std::size_t i = 0; i <= COLE_MAX_FORMATS; ++i) {
    // A different format in each slot, so a query can match only the entry meant.
    all[i] = OLEGlobalFormat(static_cast<win::CLIPFORMAT>(0xC100 + i));
    media[i] = {win::TYMED_HGLOBAL, ole::GlobalAlloc(ole::GHND, 4), nullptr};
  }
  auto data = com::MakeComObject<TOLEDataObject>(all, media, COLE_MAX_FORMATS + 1);
  EXPECT_EQ(data->FormatCount(), COLE_MAX_FORMATS);
  // Indexes up to COLE_MAX_FORMATS - 1 are kept; the entry at COLE_MAX_FORMATS is the first left
  // out.
  const win::FORMATETC last = all[COLE_MAX_FORMATS - 1];
  const win::FORMATETC dropped = all[COLE_MAX_FORMATS];
  EXPECT_EQ(data->QueryGetData(&last), com::S_OK);
  EXPECT_EQ(data->QueryGetData(&dropped), ole::DV_E_FORMATETC);
  EXPECT_NE(media[COLE_MAX_FORMATS].hGlobal, nullptr) << "the medium left out stays the caller's";
  ole::ReleaseStgMedium(&media[COLE_MAX_FORMATS]);
}

TEST(CefOLEDropSource, EscapeCancelsAndTheLeftButtonsReleaseDrops) {
  auto source = com::MakeComObject<TOLEDropSource>();
  // The left button is still down here, so Escape must win over the state of the buttons.
  EXPECT_EQ(source->QueryContinueDrag(com::kTrue, MK_LBUTTON), ole::DRAGDROP_S_CANCEL);
  EXPECT_EQ(source->QueryContinueDrag(com::kFalse, MK_LBUTTON | MK_SHIFT), com::S_OK);
  // Another button being down does not keep the drag going; only the left button's bit counts,
  // with or without Shift.
  EXPECT_EQ(source->QueryContinueDrag(com::kFalse, MK_RBUTTON), ole::DRAGDROP_S_DROP);
  EXPECT_EQ(source->GiveFeedback(1), ole::DRAGDROP_S_USEDEFAULTCURSORS);
}

// A manager that records what reaches it.
class TRecordingManager final : public TOLEDragAndDropMgr {
 public:
  com::HRESULT DragEnter(ole::IDataObject* aData, win::DWORD aKeyState, ole::POINTL aPoint,
                         win::DWORD& aEffect) override {
    // The incoming effect is noted before it is overwritten, so the line shows what the target
    // passed in and the caller's variable shows what came back.
    FCalls.append(QStringLiteral("enter %1 %2,%3 %4").arg(aData != nullptr).arg(aPoint.x).arg(aPoint.y).arg(aEffect));
    aEffect = aKeyState;
    // An uncommon result, like E_FAIL below: a target that answered S_OK by itself would be
    // noticed.
    return com::S_FALSE;
  }
  com::HRESULT DragLeave() override {
    FCalls.append(QStringLiteral("leave"));
    return com::E_FAIL;
  }
  QStringList FCalls;
};

TEST(CefOLEDropTarget, EveryCallReachesItsManagerUnchanged) {
  TRecordingManager manager;
  auto target = com::MakeComObject<TOLEDropTarget>(&manager);
  TOffer offer;
  auto data = com::MakeComObject<TOLEDataObject>(offer.FFormats.data(), offer.FMedia.data(), 0);
  win::DWORD effect = 7;
  EXPECT_EQ(target->DragEnter(data.Get(), 4, {10, 20}, &effect), com::S_FALSE);
  EXPECT_EQ(effect, 4u);
  EXPECT_EQ(target->DragLeave(), com::E_FAIL);
  EXPECT_EQ(manager.FCalls, (QStringList{QStringLiteral("enter 1 10,20 7"), QStringLiteral("leave")}));
  // The base refuses every drop.
  effect = 7;
  // TRecordingManager overrides neither DragOver nor Drop, so both reach the base, which must turn
  // the 7 into 0.
  EXPECT_EQ(target->DragOver(0, {}, &effect), com::S_OK);
  EXPECT_EQ(effect, 0u);
  effect = 7;
  EXPECT_EQ(target->Drop(data.Get(), 0, {}, &effect), com::S_OK);
  EXPECT_EQ(effect, 0u);
  EXPECT_EQ(target->DragOver(0, {}, nullptr), com::E_INVALIDARG);
}

}  // namespace
