#pragma once
// One element of a request's upload body: empty, bytes or a file.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"

class TCefPostDataElementRef : public TCefBaseRefCountedRef, public virtual ICefPostDataElement {
 public:
  explicit TCefPostDataElementRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsReadOnly() override;
  void SetToEmpty() override;
  void SetToFile(const QString& aFileName) override;
  void SetToBytes(std::size_t aSize, const void* aBytes) override;
  TCefPostDataElementType GetType() override;
  QString GetFile() override;
  std::size_t GetBytesCount() override;
  std::size_t GetBytes(std::size_t aSize, void* aBytes) override;

  [[nodiscard]] static TRefPtr<ICefPostDataElement> UnWrap(void* aData);
  // A new empty element; null when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefPostDataElement> New();

 private:
  [[nodiscard]] cef_post_data_element_t* S() const { return Data<cef_post_data_element_t>(); }
};
