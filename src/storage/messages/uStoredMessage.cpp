/*
 * Turns message text into a compressed stream and back through in-memory buffers. The article
 * functions build on the byte functions: saving serialises the article and compresses the result,
 * loading inflates first and passes the text on only if that worked.
 */
#include "storage/messages/uStoredMessage.h"

#include <QBuffer>

#include "foundation/uCompression.h"

namespace {
constexpr int kZlibKind = 1;
}  // namespace

bool CompressMessageText(const QByteArray& aText, QByteArray& aStream) {
  aStream.clear();
  if (aText.isEmpty()) return false;
  QBuffer Source;
  Source.setData(aText);
  QBuffer Target(&aStream);
  if (!Source.open(QIODevice::ReadOnly) || !Target.open(QIODevice::WriteOnly)) return false;
  if (CompressStream(&Source, &Target, kZlibKind)) return !aStream.isEmpty();
  // The buffer writes straight into aStream, so it is closed first and the partial output is then
  // dropped, lest a cut-off stream be stored.
  Target.close();
  aStream.clear();
  return false;
}

bool InflateMessageText(const QByteArray& aStream, QByteArray& aText) {
  aText.clear();
  if (aStream.isEmpty()) return false;
  QBuffer Source;
  Source.setData(aStream);
  QBuffer Target(&aText);
  if (!Source.open(QIODevice::ReadOnly) || !Target.open(QIODevice::WriteOnly)) return false;
  if (DecompressStream(&Source, &Target, kZlibKind, kStoredTextDecompressLimit)) return true;
  Target.close();
  aText.clear();
  return false;
}

bool SaveToCompressedStream(IArticleAccess& aArticles, const TArticle& aArticle, QByteArray& aStream) {
  return CompressMessageText(aArticles.SaveAllToStream(aArticle), aStream);
}

bool LoadFromCompressedStream(IArticleAccess& aArticles, TArticle& aArticle, const QByteArray& aStream) {
  QByteArray Text;
  return InflateMessageText(aStream, Text) && aArticles.LoadFromStream(aArticle, Text);
}
