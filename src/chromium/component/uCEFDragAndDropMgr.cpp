#include "chromium/component/uCEFDragAndDropMgr.h"

#include <QFileInfo>
#include <cstring>

#include "chromium/component/uCEFDragAndDropMgrHtml.h"
#include "chromium/component/uCEFWriteHandler.h"
#include "chromium/wrappers/uCEFDragData.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "chromium/wrappers/uCEFStreamWriter.h"
#include "platform/ole/ClipboardFormats.h"
#include "platform/ole/DropFiles.h"
#include "platform/ole/OleDragDrop.h"

namespace {

// A dropped file's path as the list hands it out: at most 260 characters.
constexpr std::uint32_t CDropPathChars = 261;

// The bytes as a new block; false when memory runs out.
bool AddFormat(win::CLIPFORMAT aFormat, const void* aBytes, std::size_t aSize, TOLEFormatArray& aFormats,
               TOLEMediumArray& aMedia, std::size_t& aCount) {
  const ole::HGLOBAL block = ole::GlobalFromBytes(aBytes, aSize);
  if (block == nullptr) return false;
  aFormats[aCount] = OLEGlobalFormat(aFormat);
  aMedia[aCount] = ole::STGMEDIUM{win::TYMED_HGLOBAL, block, nullptr};
  ++aCount;
  return true;
}

bool AddText(win::CLIPFORMAT aFormat, const QString& aText, TOLEFormatArray& aFormats, TOLEMediumArray& aMedia,
             std::size_t& aCount) {
  // utf16() ends with its null character, which the block carries too.
  return AddFormat(aFormat, aText.utf16(), static_cast<std::size_t>(aText.size() + 1) * sizeof(char16_t), aFormats,
                   aMedia, aCount);
}

bool AddBytes(win::CLIPFORMAT aFormat, const QByteArray& aBytes, TOLEFormatArray& aFormats,
              TOLEMediumArray& aMedia, std::size_t& aCount) {
  return AddFormat(aFormat, aBytes.constData(), static_cast<std::size_t>(aBytes.size()) + 1, aFormats, aMedia,
                   aCount);
}

// The name cut to fit the descriptor's field with its terminator, never inside a
// surrogate pair.
QString DescriptorName(const QString& aName) {
  qsizetype length = std::min<qsizetype>(aName.size(), CFILEDESCRIPTORW_NAME_CHARS - 1);
  if (length < aName.size() && length > 0 && aName.at(length - 1).isHighSurrogate()) --length;
  return aName.left(length);
}

QByteArray FileGroupDescriptor(const QString& aFileName) {
  QByteArray block(CFILEGROUPDESCRIPTORW_SIZE, '\0');
  const std::uint32_t items = 1;
  std::memcpy(block.data(), &items, sizeof items);
  std::memcpy(block.data() + sizeof items, &FD_LINKUI, sizeof FD_LINKUI);
  const QString name = DescriptorName(aFileName);
  std::memcpy(block.data() + CFILEDESCRIPTORW_NAME_OFFSET, name.utf16(),
              static_cast<std::size_t>(name.size()) * sizeof(char16_t));
  return block;
}

// A locked block, unlocked when it goes.
class TLockedBlock {
 public:
  explicit TLockedBlock(ole::HGLOBAL aBlock) : FBlock(aBlock), FBytes(ole::GlobalLock(aBlock)) {}
  ~TLockedBlock() {
    if (FBytes != nullptr) ole::GlobalUnlock(FBlock);
  }
  TLockedBlock(const TLockedBlock&) = delete;
  TLockedBlock& operator=(const TLockedBlock&) = delete;
  [[nodiscard]] bool Locked() const { return FBytes != nullptr; }
  // The block's bytes up to its first null byte.
  [[nodiscard]] QByteArrayView Bytes() const {
    const QByteArrayView all(static_cast<const char*>(FBytes), static_cast<qsizetype>(ole::GlobalSize(FBlock)));
    const qsizetype end = all.indexOf('\0');
    return end >= 0 ? all.first(end) : all;
  }
  // The block's UTF-16 text up to its first null character.
  [[nodiscard]] QString Text() const {
    const std::size_t chars = ole::GlobalSize(FBlock) / sizeof(char16_t);
    QString text(static_cast<qsizetype>(chars), Qt::Uninitialized);
    std::memcpy(text.data(), FBytes, chars * sizeof(char16_t));
    const qsizetype end = text.indexOf(QChar(u'\0'));
    if (end >= 0) text.truncate(end);
    return text;
  }

 private:
  ole::HGLOBAL FBlock;
  void* FBytes;
};

// A medium released when it goes, unless it was handed on.
class TMediumGuard {
 public:
  explicit TMediumGuard(ole::STGMEDIUM& aMedium) : FMedium(aMedium) {}
  ~TMediumGuard() { ole::ReleaseStgMedium(&FMedium); }
  TMediumGuard(const TMediumGuard&) = delete;
  TMediumGuard& operator=(const TMediumGuard&) = delete;

 private:
  ole::STGMEDIUM& FMedium;
};

}  // namespace

TCEFDragAndDropMgr::TCEFDragAndDropMgr()
    : FCFMozUrl(ole::RegisterClipboardFormatW(QString::fromLatin1(CF_MOZ_URL_NAME))),
      FCFHtml(ole::RegisterClipboardFormatW(QString::fromLatin1(CF_HTML_NAME))),
      FCFFileDesc(ole::RegisterClipboardFormatW(QString::fromLatin1(CF_FILEGROUPDESCRIPTORW_NAME))),
      FCFFileContents(ole::RegisterClipboardFormatW(QString::fromLatin1(CF_FILECONTENTS_NAME))) {}

bool TCEFDragAndDropMgr::CloneDragData(const TRefPtr<ICefDragData>& aDragData, std::uint32_t aAllowedOps) {
  if (!aDragData) return false;
  if (aDragData->GetFragmentText().isEmpty() && aDragData->GetFragmentHtml().isEmpty() && !aDragData->IsLink() &&
      !aDragData->IsFile())
    return false;
  TRefPtr<ICefDragData> copy = aDragData->Clone();
  TRefPtr<ICefDragData> outgoing = aDragData->Clone();
  if (!copy || !outgoing) return false;
  FAllowedEffects = DragOperationsToDropEffect(aAllowedOps);
  // The page may not be handed a file's contents when the drag comes back over
  // it, but the drop elsewhere needs them: the system's formats are made from a
  // copy that keeps them.
  copy->ResetFileContents();
  FCurrentDragData = std::move(copy);
  FOutgoingDragData = std::move(outgoing);
  return true;
}

std::size_t TCEFDragAndDropMgr::DragDataToFormats(const TRefPtr<ICefDragData>& aDragData, TOLEFormatArray& aFormats,
                                                  TOLEMediumArray& aMedia) const {
  std::size_t count = 0;
  if (!aDragData) return 0;
  const QString text = aDragData->GetFragmentText();
  if (!text.isEmpty()) (void)AddText(ole::CF_UNICODETEXT, text, aFormats, aMedia, count);
  const QByteArray text8 = text.toUtf8();
  if (!text8.isEmpty()) (void)AddBytes(ole::CF_TEXT, text8, aFormats, aMedia, count);
  if (aDragData->IsLink()) {
    QString link = aDragData->GetLinkUrl();
    const QString title = aDragData->GetLinkTitle();
    if (!link.isEmpty()) {
      if (!title.isEmpty()) link += QChar(u'\r') + title;
      (void)AddText(FCFMozUrl, link, aFormats, aMedia, count);
    }
  }
  const QString html = aDragData->GetFragmentHtml();
  if (!html.isEmpty())
    (void)AddBytes(FCFHtml, MakeHtmlClipboardText(html, aDragData->GetFragmentBaseUrl()), aFormats, aMedia, count);
  if (aDragData->IsFile()) {
    const std::size_t size = aDragData->GetFileContents({});
    const QString fileName = aDragData->GetFileName();
    if (size != 0 && !fileName.isEmpty()) {
      const QByteArray descriptor = FileGroupDescriptor(fileName);
      (void)AddFormat(FCFFileDesc, descriptor.constData(), static_cast<std::size_t>(descriptor.size()), aFormats,
                      aMedia, count);
    }
    if (size != 0) {
      auto handler = MakeCounted<TCefBytesWriteHandler>(size);
      TRefPtr<ICefStreamWriter> writer = TCefStreamWriterRef::CreateForHandler(TRefPtr<ICefWriteHandler>(handler));
      if (writer) {
        (void)aDragData->GetFileContents(writer);
        writer.reset();
        // The bytes written, not the bytes allocated: a file of n bytes arrives as n.
        (void)AddFormat(FCFFileContents, handler->GetData(), static_cast<std::size_t>(handler->Tell()), aFormats,
                        aMedia, count);
      }
    }
  }
  return count;
}

std::uint32_t TCEFDragAndDropMgr::StartDragging() {
  if (!FCurrentDragData) return 0;
  TOLEFormatArray formats{};
  TOLEMediumArray media{};
  const std::size_t count = DragDataToFormats(FOutgoingDragData, formats, media);
  win::DWORD effect = DROPEFFECT_NONE;
  if (count != 0) {
    auto data = com::MakeComObject<TOLEDataObject>(formats.data(), media.data(), count);
    auto source = com::MakeComObject<TOLEDropSource>();
    if (ole::DoDragDrop(data.Get(), source.Get(), FAllowedEffects, &effect) != ole::DRAGDROP_S_DROP)
      effect = DROPEFFECT_NONE;
  }
  FCurrentDragData.reset();
  FOutgoingDragData.reset();
  return count != 0 ? DropEffectToDragOperations(effect) : 0;
}

bool TCEFDragAndDropMgr::ReadFormat(ole::IDataObject* aData, const win::FORMATETC& aFormat,
                                    const TRefPtr<ICefDragData>& aDragData) const {
  ole::STGMEDIUM medium;
  if (aData->GetData(&aFormat, &medium) != com::S_OK) return false;
  if (aFormat.cfFormat == ole::CF_HDROP) {
    // The list is freed by DragFinish, not as a medium.
    const ole::HDROP drop = std::exchange(medium.hGlobal, nullptr);
    const TMediumGuard guard(medium);
    bool added = false;
    const std::uint32_t files = ole::DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0);
    for (std::uint32_t i = 0; i < files; ++i) {
      char16_t buffer[CDropPathChars] = {};
      const std::uint32_t length = ole::DragQueryFileW(drop, i, buffer, CDropPathChars);
      if (length == 0) continue;
      const QString path = QString::fromUtf16(buffer, static_cast<qsizetype>(length));
      const QString name = QFileInfo(path).fileName();
      aDragData->AddFile(path, name.isEmpty() ? path : name);
      added = true;
    }
    ole::DragFinish(drop);
    return added;
  }
  const TMediumGuard guard(medium);
  const bool known = aFormat.cfFormat == ole::CF_UNICODETEXT || aFormat.cfFormat == ole::CF_TEXT ||
                     aFormat.cfFormat == FCFMozUrl || aFormat.cfFormat == FCFHtml;
  if (!known) return false;
  const TLockedBlock block(medium.hGlobal);
  if (!block.Locked()) return false;
  if (aFormat.cfFormat == ole::CF_UNICODETEXT) {
    aDragData->SetFragmentText(block.Text());
  } else if (aFormat.cfFormat == ole::CF_TEXT) {
    aDragData->SetFragmentText(QString::fromUtf8(block.Bytes()));
  } else if (aFormat.cfFormat == FCFMozUrl) {
    const QString link = block.Text();
    qsizetype split = link.lastIndexOf(QChar(u'\r'));
    if (split < 0) split = link.lastIndexOf(QChar(u'\n'));
    aDragData->SetLinkUrl(split >= 0 ? link.left(split) : link);
    aDragData->SetLinkTitle(split >= 0 ? link.mid(split + 1) : link);
  } else {
    QString html;
    QString baseUrl;
    // A header this reader refuses leaves the drop to the formats after it.
    if (!ReadHtmlClipboardText(block.Bytes(), html, baseUrl)) return false;
    aDragData->SetFragmentHtml(html);
    aDragData->SetFragmentBaseUrl(baseUrl);
  }
  return true;
}

TRefPtr<ICefDragData> TCEFDragAndDropMgr::DataObjectToDragData(ole::IDataObject* aData) const {
  TRefPtr<ICefDragData> dragData = TCefDragDataRef::New();
  if (aData == nullptr || !dragData) return dragData;
  CefGuarded("TCEFDragAndDropMgr.DataObjectToDragData", [&] {
    com::TComPtr<ole::IEnumFORMATETC> formats;
    if (aData->EnumFormatEtc(ole::DATADIR_GET, formats.Put()) != com::S_OK || !formats) return;
    (void)formats->Reset();
    win::FORMATETC format{};
    com::ULONG fetched = 0;
    while (formats->Next(1, &format, &fetched) == com::S_OK && fetched == 1) {
      const bool read = (format.tymed & win::TYMED_HGLOBAL) != 0 && ReadFormat(aData, format, dragData);
      OLEFreeFormat(format);
      if (read) break;
    }
  });
  return dragData;
}

com::HRESULT TCEFDragAndDropMgr::DragEnter(ole::IDataObject* aData, win::DWORD aKeyState, ole::POINTL aPoint,
                                           win::DWORD& aEffect) {
  if (!OnDragEnter) return ole::E_UNEXPECTED;
  const TRefPtr<ICefDragData> dragData = FCurrentDragData ? FCurrentDragData : DataObjectToDragData(aData);
  OnDragEnter(this, dragData, aKeyState, aPoint, aEffect);
  return com::S_OK;
}

com::HRESULT TCEFDragAndDropMgr::DragOver(win::DWORD aKeyState, ole::POINTL aPoint, win::DWORD& aEffect) {
  if (!OnDragOver) return ole::E_UNEXPECTED;
  OnDragOver(this, aKeyState, aPoint, aEffect);
  return com::S_OK;
}

com::HRESULT TCEFDragAndDropMgr::DragLeave() {
  if (!OnDragLeave) return ole::E_UNEXPECTED;
  OnDragLeave(this);
  return com::S_OK;
}

com::HRESULT TCEFDragAndDropMgr::Drop(ole::IDataObject*, win::DWORD aKeyState, ole::POINTL aPoint,
                                      win::DWORD& aEffect) {
  if (!OnDrop) return ole::E_UNEXPECTED;
  OnDrop(this, aKeyState, aPoint, aEffect);
  return com::S_OK;
}
