/*
 * Answers a page's requests for pictures and style sheets from "data:" payloads and local files,
 * after passing each request to the recording base. LoadImage and LoadStyle get their bytes from
 * LocalBytes, build a resource element and keep it in FElements or FSheets. Callers receive raw
 * pointers, which stay good as long as this object, since neither container drops an entry.
 */
#include "uPictureCentral.h"

#include <QFile>
#include <QUrl>

#include "foundation/uDataURI.h"
#include "foundation/uURI.h"
#include "html/css/uStyleResourceElement.h"
#include "html/document/uImageResourceElement.h"
#include "resources/elements/uResourceElement.h"

namespace {
// Ids of the pictures' elements, away from those the documents hand out.
constexpr quint32 kFirstPictureID = 700;
constexpr quint32 kFirstSheetID = 500;
// A picture larger than this is not one a page needs; it is refused unread.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;
}  // namespace

// An empty result stands for a refused address, an unreadable or too large file, and an empty file
// alike; both loaders treat it as failure.
QByteArray LocalBytes(const QString& aURI, const QDir& aPageFolder) {
  if (aURI.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
    TDataURI data;
    data.SetURI(aURI);
    return data.Data().toLatin1();
  }
  const QUrl url(aURI);
  QString path;
  if (url.isLocalFile()) {
    path = url.toLocalFile();
  } else if (url.scheme().isEmpty()) {
    path = aPageFolder.absoluteFilePath(QUrl::fromPercentEncoding(url.path().toUtf8()));
  } else {
    return {};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureBytes) return {};
  return file.readAll();
}

TPictureCentral::TPictureCentral(const QDir& aPageFolder) : FPageFolder(aPageFolder) {}

// Defined here because the header only forward-declares TImageResourceElement, and destroying the
// map needs the full type.
TPictureCentral::~TPictureCentral() = default;

bool TPictureCentral::LoadImage(const QString& aURI, const TURI* aReferer, const TURI* aBaseURI,
                                IResourceDocument* aDocument, quint8 aPriority, bool aBackground, bool aFavIcon,
                                TResourceElement*& aImageElement, bool aLoadedFromObject) {
  (void)TRecordingCentral::LoadImage(aURI, aReferer, aBaseURI, aDocument, aPriority, aBackground, aFavIcon,
                                     aImageElement, aLoadedFromObject);
  // Cleared after the base call, so each failing return leaves a null pointer.
  aImageElement = nullptr;
  // Held from lookup to insertion, so two threads asking for one address share a single element.
  const std::lock_guard lock(FLock);
  if (const auto found = FElements.find(aURI); found != FElements.end()) {
    aImageElement = found->second.get();
    return true;
  }
  const QByteArray bytes = LocalBytes(aURI, FPageFolder);
  if (bytes.isEmpty()) return false;
  auto element = std::make_unique<TImageResourceElement>(kFirstPictureID + static_cast<quint32>(FElements.size()), false);
  // A picture that fails here is not stored, so the next request for it tries again.
  if (!element->CopyFromBuffer(bytes) || !element->ProcessElementNoInc()) return false;
  aImageElement = element.get();
  FElements.emplace(aURI, std::move(element));
  return true;
}

bool TPictureCentral::LoadStyle(const TURI* aURI, const TURI* aReferer, IResourceDocument* aDocument,
                                quint8 aPriority, TResourceElement*& aStyleElement) {
  aStyleElement = nullptr;
  (void)TRecordingCentral::LoadStyle(aURI, aReferer, aDocument, aPriority, aStyleElement);
  if (aURI == nullptr) return false;
  const QByteArray bytes = LocalBytes(aURI->URI(), FPageFolder);
  if (bytes.isEmpty()) return false;
  const std::lock_guard lock(FLock);
  // The number comes from the list's size, so the lock must cover both this and the push_back.
  // Unlike pictures, sheets are not looked up by address: each request makes a new element.
  auto sheet = std::make_unique<TStyleResourceElement>(kFirstSheetID + static_cast<quint32>(FSheets.size()));
  sheet->SetURI(aURI);
  if (!sheet->CopyFromBuffer(bytes) || !sheet->DecodeText()) return false;
  sheet->SetStatus(RES_STATUS_OK);
  aStyleElement = sheet.get();
  FSheets.push_back(std::move(sheet));
  // Not queued: the document reads the sheet now.
  return false;
}
