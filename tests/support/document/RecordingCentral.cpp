/*
 * Stands in for the central service by writing calls down as text lines instead of carrying them
 * out. Load requests are noted and refused with a null element, while the other noted calls simply
 * succeed. Notes pass through one locked list, so lines from several threads keep the order in
 * which they got the lock.
 */
#include "RecordingCentral.h"

#include "foundation/uURI.h"
#include "service/manager/uSpeedDialImageLink.h"

bool TRecordingCentral::LoadText(const QString& aURI, const QString&, IResourceDocument*, quint8,
                                 TResourceElement*& aTextElement, bool) {
  Note("LoadText " + aURI);
  aTextElement = nullptr;
  return false;
}

bool TRecordingCentral::LoadImage(const QString& aURI, const TURI* aReferer, const TURI*, IResourceDocument*, quint8,
                                  bool aBackground, bool aFavIcon, TResourceElement*& aImageElement, bool) {
  // Both addresses go into one arg call, which replaces in a single pass, so a percent sequence
  // inside an address is left alone. A missing referrer becomes empty text, and favicon wins when
  // both flags are set.
  Note(QStringLiteral("LoadImage %1 referrer %2").arg(aURI, aReferer != nullptr ? aReferer->URI() : QString()) +
       (aFavIcon ? QStringLiteral(" favicon") : aBackground ? QStringLiteral(" background") : QString()));
  aImageElement = nullptr;
  return false;
}

bool TRecordingCentral::History_InsertHistoryItem(const QString& aURI, const QString& aTitle, double, double, double) {
  Note(QStringLiteral("History %1 %2").arg(aURI, aTitle));
  return true;
}

bool TRecordingCentral::Cache_CheckSize() {
  Note("Cache_CheckSize");
  return true;
}

void TRecordingCentral::Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash) {
  Note(QStringLiteral("FavIconHash %1 %2").arg(aURI).arg(aFavIconHash));
}

void TRecordingCentral::SpeedDial_UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                                                const ISpeedDialImage* aFavIcon) {
  QByteArray Bitmap;
  // A missing picture or a failed save is noted as size 0, whatever bytes the attempt left behind.
  if (aFavIcon == nullptr || !aFavIcon->SaveToBitmapStream(Bitmap)) Bitmap.clear();
  Note(QStringLiteral("SpeedDial_UpdateFavIcon %1 %2 %3").arg(aCurrentURI, aInitialURI).arg(Bitmap.size()));
}

void TRecordingCentral::RemoveDocFromResources(qint32 aDocID) { Note(QStringLiteral("RemoveDoc %1").arg(aDocID)); }

QStringList TRecordingCentral::Calls() const {
  // The caller gets its own copy, which later calls don't change.
  const std::lock_guard lock(FLock);
  return FCalls;
}

void TRecordingCentral::Note(const QString& aCall) {
  const std::lock_guard lock(FLock);
  FCalls.append(aCall);
}

// Appends, so lines already in the caller's list stay in front.
void TRecordingCentral::GetResourcesInfo(QStringList& aList) { aList += HeldResources; }

void TRecordingCentral::GetImagesInfo(QStringList& aList) { aList += HeldImages; }
