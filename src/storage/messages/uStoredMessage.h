#pragma once
// The stored form of a message in email.db (and of an article in newsgroups.db):
// one zlib stream (RFC 1950, default level) of the whole MIME text.
#include <QByteArray>

#include "storage/messages/uArticleAccess.h"

// False, with aStream empty, for an empty text or when it cannot be compressed.
[[nodiscard]] bool CompressMessageText(const QByteArray& aText, QByteArray& aStream);
// False for an empty stream, one that is no zlib stream, or one that would expand
// beyond the stored-text cap.
[[nodiscard]] bool InflateMessageText(const QByteArray& aStream, QByteArray& aText);

// The message's whole MIME text as a stored stream; false when it has none.
[[nodiscard]] bool SaveToCompressedStream(IArticleAccess& aArticles, const TArticle& aArticle, QByteArray& aStream);
// The message read back from a stored stream; true when it loaded.
[[nodiscard]] bool LoadFromCompressedStream(IArticleAccess& aArticles, TArticle& aArticle, const QByteArray& aStream);
