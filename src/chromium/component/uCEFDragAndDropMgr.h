#pragma once
// The off-screen browser's drag and drop with the system: a drag that starts in
// the page is cloned on the runtime's thread (CloneDragData) and run on the main
// thread as an OLE drag of up to six formats (StartDragging); a drag that comes in
// reaches the browser component through the four events, with the OLE data object
// turned into the runtime's drag data. Main thread, but for CloneDragData.
#include <QString>

#include <cstdint>
#include <functional>

#include "chromium/component/uCEFOLEDragAndDrop.h"
#include "chromium/wrappers/uCEFBrowserHostInterfaces.h"

// The clipboard formats that carry a link, HTML, a file's descriptor and contents.
inline constexpr char CF_MOZ_URL_NAME[] = "text/x-moz-url";
inline constexpr char CF_HTML_NAME[] = "HTML Format";
inline constexpr char CF_FILEGROUPDESCRIPTORW_NAME[] = "FileGroupDescriptorW";
inline constexpr char CF_FILECONTENTS_NAME[] = "FileContents";
// The file group descriptor of one file: its item count, then one descriptor of
// 592 bytes whose name field (260 characters) starts at byte 76 of the block.
inline constexpr std::size_t CFILEGROUPDESCRIPTORW_SIZE = 596;
inline constexpr std::size_t CFILEDESCRIPTORW_NAME_OFFSET = 76;
inline constexpr std::size_t CFILEDESCRIPTORW_NAME_CHARS = 260;
inline constexpr std::uint32_t FD_LINKUI = 0x8000;

class TCEFDragAndDropMgr final : public TOLEDragAndDropMgr {
 public:
  using TDragEnterEvent = std::function<void(TObject* Sender, const TRefPtr<ICefDragData>& aDragData,
                                             win::DWORD aKeyState, ole::POINTL aPoint, win::DWORD& aEffect)>;
  using TDragOverEvent = std::function<void(TObject* Sender, win::DWORD aKeyState, ole::POINTL aPoint,
                                            win::DWORD& aEffect)>;
  using TDropEvent = TDragOverEvent;

  TCEFDragAndDropMgr();

  // Keeps a copy of aDragData for StartDragging (and one with its file contents
  // reset for the page, should the drag come back over it) when it carries a
  // text, HTML, a link or a file; false, changing nothing, otherwise.
  [[nodiscard]] bool CloneDragData(const TRefPtr<ICefDragData>& aDragData, std::uint32_t aAllowedOps);
  // Runs the drag of the kept copy through the system and lets the copy go; the
  // runtime's drag operations the drop performed, 0 when cancelled or with none.
  [[nodiscard]] std::uint32_t StartDragging();
  // The runtime's drag data of what aData offers: the first format it can read.
  [[nodiscard]] TRefPtr<ICefDragData> DataObjectToDragData(ole::IDataObject* aData) const;
  // The formats and media an outgoing drag of aDragData offers, in the order the
  // system sees them; their count (media the caller's, to release).
  [[nodiscard]] std::size_t DragDataToFormats(const TRefPtr<ICefDragData>& aDragData, TOLEFormatArray& aFormats,
                                              TOLEMediumArray& aMedia) const;

  // E_UNEXPECTED when their event is not assigned; else the event writes the
  // effect and S_OK.
  com::HRESULT DragEnter(ole::IDataObject* aData, win::DWORD aKeyState, ole::POINTL aPoint,
                         win::DWORD& aEffect) override;
  com::HRESULT DragOver(win::DWORD aKeyState, ole::POINTL aPoint, win::DWORD& aEffect) override;
  com::HRESULT DragLeave() override;
  com::HRESULT Drop(ole::IDataObject* aData, win::DWORD aKeyState, ole::POINTL aPoint, win::DWORD& aEffect) override;

  [[nodiscard]] win::CLIPFORMAT MozUrlFormat() const { return FCFMozUrl; }
  [[nodiscard]] win::CLIPFORMAT HtmlFormat() const { return FCFHtml; }
  [[nodiscard]] win::CLIPFORMAT FileDescFormat() const { return FCFFileDesc; }
  [[nodiscard]] win::CLIPFORMAT FileContentsFormat() const { return FCFFileContents; }

  TDragEnterEvent OnDragEnter;
  TDragOverEvent OnDragOver;
  TNotifyEvent OnDragLeave;
  TDropEvent OnDrop;

 private:
  [[nodiscard]] bool ReadFormat(ole::IDataObject* aData, const win::FORMATETC& aFormat,
                                const TRefPtr<ICefDragData>& aDragData) const;

  // The copy of a drag from this browser: set by CloneDragData on the runtime's
  // thread before the component posts the start to the main thread, which then
  // alone uses it, so the posted message orders the two.
  std::uint32_t FAllowedEffects = 0;
  win::CLIPFORMAT FCFMozUrl;
  win::CLIPFORMAT FCFHtml;
  win::CLIPFORMAT FCFFileDesc;
  win::CLIPFORMAT FCFFileContents;
  TRefPtr<ICefDragData> FCurrentDragData;  // its file contents reset
  TRefPtr<ICefDragData> FOutgoingDragData;  // with them, for the system's formats
};
