#pragma once
// A request's upload body: the runtime's list of post data elements.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"

class TCefPostDataRef : public TCefBaseRefCountedRef, public virtual ICefPostData {
 public:
  explicit TCefPostDataRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsReadOnly() override;
  bool HasExcludedElements() override;
  std::size_t GetElementCount() override;
  // Anything thrown on the way is reported (and raised again only when the binding
  // is told to); the runtime's references are given back whatever happens.
  void GetElements(std::size_t aCount, TCefPostDataElementArray& aElements) override;
  bool RemoveElement(const TRefPtr<ICefPostDataElement>& aElement) override;
  bool AddElement(const TRefPtr<ICefPostDataElement>& aElement) override;
  void RemoveElements() override;

  [[nodiscard]] static TRefPtr<ICefPostData> UnWrap(void* aData);
  // A new empty body; null when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefPostData> New();

 private:
  [[nodiscard]] cef_post_data_t* S() const { return Data<cef_post_data_t>(); }
};
