#include "DocumentTestDoubles.h"

bool TRecordingCentral::LoadText(const QString& aURI, const QString&, IResourceDocument*, quint8,
                                 TResourceElement*& aTextElement, bool) {
  Note("LoadText " + aURI);
  aTextElement = nullptr;
  return false;
}

bool TRecordingCentral::Cache_CheckSize() {
  Note("Cache_CheckSize");
  return true;
}

void TRecordingCentral::Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash) {
  Note(QStringLiteral("FavIconHash %1 %2").arg(aURI).arg(aFavIconHash));
}

void TRecordingCentral::RemoveDocFromResources(qint32 aDocID) { Note(QStringLiteral("RemoveDoc %1").arg(aDocID)); }

QStringList TRecordingCentral::Calls() const {
  const std::lock_guard lock(FLock);
  return FCalls;
}

void TRecordingCentral::Note(const QString& aCall) {
  const std::lock_guard lock(FLock);
  FCalls.append(aCall);
}

bool TRecordingStages::ParseHTMLText(bool& aStop) {
  Note("ParseHTMLText");
  aStop = StopAfterParse.load();
  return OnParse ? OnParse() : true;
}

void TRecordingStages::DrawElements() {
  Note("DrawElements");
  if (OnDraw) OnDraw();
}

bool TRecordingStages::Pass(const char* aName, bool aResult, const std::function<bool()>& aWork) {
  Note(QString::fromLatin1(aName));
  if (aWork && !aWork()) return false;
  return aResult;
}

QStringList TRecordingStages::Calls() const {
  const std::lock_guard lock(FLock);
  return FCalls;
}

void TRecordingStages::Note(const QString& aCall) {
  const std::lock_guard lock(FLock);
  FCalls.append(aCall);
}
