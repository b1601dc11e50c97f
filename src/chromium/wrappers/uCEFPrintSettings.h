/*
 * Splits print settings into an abstract interface, which callers hold through TRefPtr, and one
 * implementation over a cef_print_settings_t. The interface speaks bool, QString and std::vector,
 * and the implementation translates to and from the C types on each call. An object comes from
 * UnWrap, around a struct that already exists, or from New, which asks the runtime to create one.
 */
#pragma once
// The runtime's print settings: orientation, printer, resolution, page ranges,
// copies, colour and duplex, read and set by the program when the runtime asks
// its print handler for them.
#include <QString>
#include <cstddef>
#include <vector>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "platform/runtimes/chromium/capi/cef_print_settings.h"

using TCefColorModel = cef_color_model_t;
using TCefDuplexMode = cef_duplex_mode_t;
using TCefRangeArray = std::vector<TCefRange>;

class ICefPrintSettings : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  // Worth asking before any change: the setters return nothing, so a caller gets no word from them
  // about a setting that was not taken.
  [[nodiscard]] virtual bool IsReadOnly() = 0;
  virtual void SetOrientation(bool aLandscape) = 0;
  [[nodiscard]] virtual bool IsLandscape() = 0;
  // Both in device units.
  virtual void SetPrinterPrintableArea(const TCefSize* aPhysicalSizeDeviceUnits,
                                       const TCefRect* aPrintableAreaDeviceUnits, bool aLandscapeNeedsFlip) = 0;
  virtual void SetDeviceName(const QString& aName) = 0;
  [[nodiscard]] virtual QString GetDeviceName() = 0;
  virtual void SetDpi(int aDpi) = 0;
  [[nodiscard]] virtual int GetDpi() = 0;
  virtual void SetPageRanges(const TCefRangeArray& aRanges) = 0;
  // GetPageRanges asks for this count itself, so callers need it only when they want the number
  // alone.
  [[nodiscard]] virtual std::size_t GetPageRangesCount() = 0;
  // aRanges is cleared first and holds the runtime's ranges afterwards.
  virtual void GetPageRanges(TCefRangeArray& aRanges) = 0;
  virtual void SetSelectionOnly(bool aSelectionOnly) = 0;
  [[nodiscard]] virtual bool IsSelectionOnly() = 0;
  virtual void SetCollate(bool aCollate) = 0;
  [[nodiscard]] virtual bool WillCollate() = 0;
  virtual void SetColorModel(TCefColorModel aModel) = 0;
  [[nodiscard]] virtual TCefColorModel GetColorModel() = 0;
  virtual void SetCopies(int aCopies) = 0;
  [[nodiscard]] virtual int GetCopies() = 0;
  virtual void SetDuplexMode(TCefDuplexMode aMode) = 0;
  [[nodiscard]] virtual TCefDuplexMode GetDuplexMode() = 0;

 protected:
  // Protected, so deleting through an ICefPrintSettings pointer does not compile; holders drop
  // their TRefPtr instead.
  ~ICefPrintSettings() = default;
};

// Declares no fields: the state lives in the runtime's struct, so two wrappers around the same
// struct see each other's changes.
class TCefPrintSettingsRef : public TCefBaseRefCountedRef, public virtual ICefPrintSettings {
 public:
  explicit TCefPrintSettingsRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  bool IsReadOnly() override;
  void SetOrientation(bool aLandscape) override;
  bool IsLandscape() override;
  void SetPrinterPrintableArea(const TCefSize* aPhysicalSizeDeviceUnits, const TCefRect* aPrintableAreaDeviceUnits,
                               bool aLandscapeNeedsFlip) override;
  void SetDeviceName(const QString& aName) override;
  QString GetDeviceName() override;
  void SetDpi(int aDpi) override;
  int GetDpi() override;
  void SetPageRanges(const TCefRangeArray& aRanges) override;
  std::size_t GetPageRangesCount() override;
  void GetPageRanges(TCefRangeArray& aRanges) override;
  void SetSelectionOnly(bool aSelectionOnly) override;
  bool IsSelectionOnly() override;
  void SetCollate(bool aCollate) override;
  bool WillCollate() override;
  void SetColorModel(TCefColorModel aModel) override;
  TCefColorModel GetColorModel() override;
  void SetCopies(int aCopies) override;
  int GetCopies() override;
  void SetDuplexMode(TCefDuplexMode aMode) override;
  TCefDuplexMode GetDuplexMode() override;

  // aData must point to a cef_print_settings_t. The void pointer carries no type, so the compiler
  // cannot catch a pointer to some other struct.
  [[nodiscard]] static TRefPtr<ICefPrintSettings> UnWrap(void* aData);
  // New settings; null when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefPrintSettings> New();

 private:
  // Typed view of the pointer held by the base; each method uses it both to find the function and
  // as its self argument.
  [[nodiscard]] cef_print_settings_t* S() const { return Data<cef_print_settings_t>(); }
};
