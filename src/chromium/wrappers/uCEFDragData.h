#pragma once
// The runtime's drag data: what a drag carries, read when the runtime starts a
// drag and made and filled when the program hands one to it.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFBrowserHostInterfaces.h"
#include "platform/runtimes/chromium/capi/cef_drag_data.h"

class TCefDragDataRef : public TCefBaseRefCountedRef, public virtual ICefDragData {
 public:
  explicit TCefDragDataRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  TRefPtr<ICefDragData> Clone() override;
  bool IsReadOnly() override;
  bool IsLink() override;
  bool IsFragment() override;
  bool IsFile() override;
  QString GetLinkUrl() override;
  QString GetLinkTitle() override;
  QString GetLinkMetadata() override;
  QString GetFragmentText() override;
  QString GetFragmentHtml() override;
  QString GetFragmentBaseUrl() override;
  QString GetFileName() override;
  std::size_t GetFileContents(const TRefPtr<ICefStreamWriter>& aWriter) override;
  int GetFileNames(QStringList* aNames) override;
  void SetLinkUrl(const QString& aUrl) override;
  void SetLinkTitle(const QString& aTitle) override;
  void SetLinkMetadata(const QString& aData) override;
  void SetFragmentText(const QString& aText) override;
  void SetFragmentHtml(const QString& aHtml) override;
  void SetFragmentBaseUrl(const QString& aBaseUrl) override;
  void ResetFileContents() override;
  void AddFile(const QString& aPath, const QString& aDisplayName) override;
  void ClearFilenames() override;
  TRefPtr<ICefImage> GetImage() override;
  TCefPoint GetImageHotspot() override;
  bool HasImage() override;

  [[nodiscard]] static TRefPtr<ICefDragData> UnWrap(void* aData);
  // New empty drag data; null when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefDragData> New();

 private:
  [[nodiscard]] cef_drag_data_t* S() const { return Data<cef_drag_data_t>(); }
  // Calls aMember with aText as a view.
  void SetText(void (CEF_CALLBACK* cef_drag_data_t::*aMember)(cef_drag_data_t*, const cef_string_t*),
               const QString& aText);
};
