// Drag data: a link, a fragment, the files dragged and their contents, an image.
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStreams.h"
#include "platform/runtimes/chromium/data/uCefStringContainers.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

// A dragged file's contents are read whole into memory: larger files are refused.
constexpr qint64 CMaxFileContents = qint64{256} * 1024 * 1024;

struct TDragDataObject : TRefCounted<TDragDataObject, TLedgerType::DragData> {
  cef_drag_data_t FStruct{};
  std::atomic<int> FRefs{1};
  QString FLinkUrl;
  QString FLinkTitle;
  QString FLinkMetadata;
  QString FFragmentText;
  QString FFragmentHtml;
  QString FFragmentBaseUrl;
  QList<QPair<QString, QString>> FFiles;  // path, display name
  bool FContentsReset = false;
  cef_image_t* FImage = nullptr;  // one reference held; set by the engine
  cef_point_t FImageHotspot{};

  TDragDataObject() = default;
  TDragDataObject(const TDragDataObject& aOther)
      : FLinkUrl(aOther.FLinkUrl),
        FLinkTitle(aOther.FLinkTitle),
        FLinkMetadata(aOther.FLinkMetadata),
        FFragmentText(aOther.FFragmentText),
        FFragmentHtml(aOther.FFragmentHtml),
        FFragmentBaseUrl(aOther.FFragmentBaseUrl),
        FFiles(aOther.FFiles),
        FContentsReset(aOther.FContentsReset),
        FImage(WithReference(aOther.FImage)),
        FImageHotspot(aOther.FImageHotspot) {}
  TDragDataObject& operator=(const TDragDataObject&) = delete;
  ~TDragDataObject() { TAdopted give(FImage); }

  void InstallMembers() {
    using T = TDragDataObject;
    FStruct.clone = &TThunk<&T::Clone>::Callback;
    FStruct.is_read_only = &TThunk<&T::IsReadOnly>::Callback;
    FStruct.is_link = &TThunk<&T::IsLink>::Callback;
    FStruct.is_fragment = &TThunk<&T::IsFragment>::Callback;
    FStruct.is_file = &TThunk<&T::IsFile>::Callback;
    FStruct.get_link_url = &TThunk<&T::GetLinkUrl>::Callback;
    FStruct.get_link_title = &TThunk<&T::GetLinkTitle>::Callback;
    FStruct.get_link_metadata = &TThunk<&T::GetLinkMetadata>::Callback;
    FStruct.get_fragment_text = &TThunk<&T::GetFragmentText>::Callback;
    FStruct.get_fragment_html = &TThunk<&T::GetFragmentHtml>::Callback;
    FStruct.get_fragment_base_url = &TThunk<&T::GetFragmentBaseUrl>::Callback;
    FStruct.get_file_name = &TThunk<&T::GetFileName>::Callback;
    FStruct.get_file_contents = &TThunk<&T::GetFileContents>::Callback;
    FStruct.get_file_names = &TThunk<&T::GetFileNames>::Callback;
    FStruct.set_link_url = &TThunk<&T::SetLinkUrl>::Callback;
    FStruct.set_link_title = &TThunk<&T::SetLinkTitle>::Callback;
    FStruct.set_link_metadata = &TThunk<&T::SetLinkMetadata>::Callback;
    FStruct.set_fragment_text = &TThunk<&T::SetFragmentText>::Callback;
    FStruct.set_fragment_html = &TThunk<&T::SetFragmentHtml>::Callback;
    FStruct.set_fragment_base_url = &TThunk<&T::SetFragmentBaseUrl>::Callback;
    FStruct.reset_file_contents = &TThunk<&T::ResetFileContents>::Callback;
    FStruct.add_file = &TThunk<&T::AddFile>::Callback;
    FStruct.clear_filenames = &TThunk<&T::ClearFilenames>::Callback;
    FStruct.get_image = &TThunk<&T::GetImage>::Callback;
    FStruct.get_image_hotspot = &TThunk<&T::GetImageHotspot>::Callback;
    FStruct.has_image = &TThunk<&T::HasImage>::Callback;
  }
  bool HasContents() const { return !FContentsReset && !FFiles.isEmpty(); }

  cef_drag_data_t* Clone();
  int IsReadOnly() { return 0; }
  int IsLink() { return FLinkUrl.isEmpty() ? 0 : 1; }
  int IsFragment() { return FFragmentText.isEmpty() && FFragmentHtml.isEmpty() ? 0 : 1; }
  int IsFile() { return FFiles.isEmpty() ? 0 : 1; }
  cef_string_userfree_t GetLinkUrl() { return NewUserFree(FLinkUrl); }
  cef_string_userfree_t GetLinkTitle() { return NewUserFree(FLinkTitle); }
  cef_string_userfree_t GetLinkMetadata() { return NewUserFree(FLinkMetadata); }
  cef_string_userfree_t GetFragmentText() { return NewUserFree(FFragmentText); }
  cef_string_userfree_t GetFragmentHtml() { return NewUserFree(FFragmentHtml); }
  cef_string_userfree_t GetFragmentBaseUrl() { return NewUserFree(FFragmentBaseUrl); }
  cef_string_userfree_t GetFileName() { return NewUserFree(HasContents() ? FFiles.first().second : QString()); }
  size_t GetFileContents(cef_stream_writer_t* aWriter) {
    TAdopted writer(aWriter);
    if (!HasContents()) return 0;
    QFile file(FFiles.first().first);
    if (file.size() > CMaxFileContents || !file.open(QIODevice::ReadOnly)) return 0;
    if (aWriter == nullptr) return static_cast<size_t>(file.size());
    return WriteAll(aWriter, file.readAll());
  }
  int GetFileNames(cef_string_list_t aNames) {
    if (aNames == nullptr || FFiles.isEmpty()) return 0;
    for (const auto& file : FFiles) aNames->FItems.append(file.second);
    return 1;
  }
  void SetLinkUrl(const cef_string_t* aText) { FLinkUrl = ToQString(aText); }
  void SetLinkTitle(const cef_string_t* aText) { FLinkTitle = ToQString(aText); }
  void SetLinkMetadata(const cef_string_t* aText) { FLinkMetadata = ToQString(aText); }
  void SetFragmentText(const cef_string_t* aText) { FFragmentText = ToQString(aText); }
  void SetFragmentHtml(const cef_string_t* aText) { FFragmentHtml = ToQString(aText); }
  void SetFragmentBaseUrl(const cef_string_t* aText) { FFragmentBaseUrl = ToQString(aText); }
  void ResetFileContents() { FContentsReset = true; }
  // A file without a display name shows its own name.
  void AddFile(const cef_string_t* aPath, const cef_string_t* aDisplayName) {
    const QString path = ToQString(aPath);
    if (path.isEmpty()) return;
    const QString shown = ToQString(aDisplayName);
    FFiles.append({path, shown.isEmpty() ? QFileInfo(path).fileName() : shown});
  }
  void ClearFilenames() { FFiles.clear(); }
  cef_image_t* GetImage() { return WithReference(FImage); }
  cef_point_t GetImageHotspot() { return FImageHotspot; }
  int HasImage() { return FImage != nullptr ? 1 : 0; }
};

cef_drag_data_t* TDragDataObject::Clone() { return TDragDataObject::Create(*this); }

}  // namespace
}  // namespace cef

CEF_EXPORT cef_drag_data_t* cef_drag_data_create(void) { return cef::TDragDataObject::Create(); }
