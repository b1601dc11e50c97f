// Print settings: plain fields the print handler fills and reads.
#include <vector>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

// More page ranges than pages a printer takes are refused.
constexpr size_t CMaxPageRanges = 10000;

// Each setter stores a value in a field and the matching getter hands it back; nothing here talks
// to a printer. FRefs is the one atomic field and the rest have no lock, so a caller that shares
// the object between threads must order its own calls. The fields stay public because Create
// asserts standard layout, which mixed access would break.
struct TPrintSettingsObject : TRefCounted<TPrintSettingsObject, TLedgerType::PrintSettings> {
  cef_print_settings_t FStruct{};
  std::atomic<int> FRefs{1};
  bool FLandscape = false;
  cef_size_t FPaperSize{};
  cef_rect_t FPrintableArea{};
  QString FDeviceName;
  int FDpi = 0;
  std::vector<cef_range_t> FPageRanges;
  bool FSelectionOnly = false;
  bool FCollate = false;
  cef_color_model_t FColorModel = COLOR_MODEL_UNKNOWN;
  int FCopies = 1;
  cef_duplex_mode_t FDuplexMode = DUPLEX_MODE_UNKNOWN;

  // Create runs this before the structure leaves, so a caller sees a full table. FStruct starts
  // zeroed: a member without a line here stays a null function pointer for C code to call.
  void InstallMembers() {
    using T = TPrintSettingsObject;
    FStruct.is_valid = &TThunk<&T::IsValid>::Callback;
    FStruct.is_read_only = &TThunk<&T::IsReadOnly>::Callback;
    FStruct.set_orientation = &TThunk<&T::SetOrientation>::Callback;
    FStruct.is_landscape = &TThunk<&T::IsLandscape>::Callback;
    FStruct.set_printer_printable_area = &TThunk<&T::SetPrinterPrintableArea>::Callback;
    FStruct.set_device_name = &TThunk<&T::SetDeviceName>::Callback;
    FStruct.get_device_name = &TThunk<&T::GetDeviceName>::Callback;
    FStruct.set_dpi = &TThunk<&T::SetDpi>::Callback;
    FStruct.get_dpi = &TThunk<&T::GetDpi>::Callback;
    FStruct.set_page_ranges = &TThunk<&T::SetPageRanges>::Callback;
    FStruct.get_page_ranges_count = &TThunk<&T::GetPageRangesCount>::Callback;
    FStruct.get_page_ranges = &TThunk<&T::GetPageRanges>::Callback;
    FStruct.set_selection_only = &TThunk<&T::SetSelectionOnly>::Callback;
    FStruct.is_selection_only = &TThunk<&T::IsSelectionOnly>::Callback;
    FStruct.set_collate = &TThunk<&T::SetCollate>::Callback;
    FStruct.will_collate = &TThunk<&T::WillCollate>::Callback;
    FStruct.set_color_model = &TThunk<&T::SetColorModel>::Callback;
    FStruct.get_color_model = &TThunk<&T::GetColorModel>::Callback;
    FStruct.set_copies = &TThunk<&T::SetCopies>::Callback;
    FStruct.get_copies = &TThunk<&T::GetCopies>::Callback;
    FStruct.set_duplex_mode = &TThunk<&T::SetDuplexMode>::Callback;
    FStruct.get_duplex_mode = &TThunk<&T::GetDuplexMode>::Callback;
  }
  int IsValid() { return 1; }
  int IsReadOnly() { return 0; }
  // Call this before SetPrinterPrintableArea, which reads FLandscape at once; a later change of
  // orientation does not turn an area already stored.
  void SetOrientation(int aLandscape) { FLandscape = aLandscape != 0; }
  int IsLandscape() { return FLandscape ? 1 : 0; }
  // The area arrives in portrait; a landscape page that asks for it is turned.
  void SetPrinterPrintableArea(const cef_size_t* aSize, const cef_rect_t* aArea, int aNeedsFlip) {
    // Either pointer missing keeps the earlier size and area together, so the two never come from
    // different calls.
    if (aSize == nullptr || aArea == nullptr) return;
    FPaperSize = *aSize;
    FPrintableArea = *aArea;
    if (aNeedsFlip && FLandscape) {
      std::swap(FPaperSize.width, FPaperSize.height);
      // Built from aArea, not from the field being written, so no value is lost halfway. An area
      // at 10,20 sized 500 by 800 becomes 20,10 sized 800 by 500.
      FPrintableArea = {aArea->y, aArea->x, aArea->height, aArea->width};
    }
  }
  void SetDeviceName(const cef_string_t* aName) { FDeviceName = ToQString(aName); }
  cef_string_userfree_t GetDeviceName() { return NewUserFree(FDeviceName); }
  void SetDpi(int aDpi) { FDpi = aDpi; }
  int GetDpi() { return FDpi; }
  void SetPageRanges(size_t aCount, const cef_range_t* aRanges) {
    // Cleared before the checks, so a null or refused list leaves no ranges instead of the old
    // ones. A count of 10000 still passes; 10001 does not.
    FPageRanges.clear();
    if (aRanges == nullptr || aCount > CMaxPageRanges) return;
    FPageRanges.assign(aRanges, aRanges + aCount);
  }
  size_t GetPageRangesCount() { return FPageRanges.size(); }
  // The count goes in as the room in aRanges and comes out as the number written. With three
  // ranges stored, room for five yields three and room for two yields the first two.
  void GetPageRanges(size_t* aCount, cef_range_t* aRanges) {
    if (aCount == nullptr) return;
    if (aRanges == nullptr) {
      *aCount = 0;
      return;
    }
    *aCount = std::min(*aCount, FPageRanges.size());
    std::copy_n(FPageRanges.cbegin(), *aCount, aRanges);
  }
  void SetSelectionOnly(int aValue) { FSelectionOnly = aValue != 0; }
  int IsSelectionOnly() { return FSelectionOnly ? 1 : 0; }
  void SetCollate(int aValue) { FCollate = aValue != 0; }
  int WillCollate() { return FCollate ? 1 : 0; }
  void SetColorModel(cef_color_model_t aModel) { FColorModel = aModel; }
  cef_color_model_t GetColorModel() { return FColorModel; }
  void SetCopies(int aCopies) { FCopies = aCopies; }
  int GetCopies() { return FCopies; }
  void SetDuplexMode(cef_duplex_mode_t aMode) { FDuplexMode = aMode; }
  cef_duplex_mode_t GetDuplexMode() { return FDuplexMode; }
};

}  // namespace
}  // namespace cef

CEF_EXPORT cef_print_settings_t* cef_print_settings_create(void) { return cef::TPrintSettingsObject::Create(); }
