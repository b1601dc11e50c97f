#pragma once
// The web bookmark: an entry with the bookmarked address, the hash of its
// favicon's address (the key of the favicon's bytes in the cache table of
// bookmarks.db) and the favicon itself, kept as the picture file's bytes.
#include <QByteArray>
#include <QtGlobal>

#include "bookmarks/uCommonBookmark.h"

class TBookmark : public TCommonBookmark {
 public:
  TBookmark() = default;

  const QString& URI() const { return FURI; }
  // An entry without a name takes the address as its name too.
  void SetURI(const QString& aValue);
  quint64 IconHash() const { return FIconHash; }
  void SetIconHash(quint64 aValue) { FIconHash = aValue; }
  // The favicon's picture file; empty when there is none.
  const QByteArray& FavIcon() const { return FFavIcon; }
  void SetFavIcon(const QByteArray& aData) { FFavIcon = aData; }
  bool HasFavIcon() const { return !FFavIcon.isEmpty(); }

  void Initialize() override;
  void SetRoot() override;
  // The common fields; from another web bookmark also its address, icon hash and
  // favicon (none when the source has none).
  void CopyBookmark(const TCommonBookmark* aSource) override;
  std::unique_ptr<TCommonBookmark> Clone() const override;

 protected:
  bool GetHasContent() const override { return !Name().isEmpty() && !FURI.isEmpty(); }

 private:
  QString FURI;
  quint64 FIconHash = 0;
  QByteArray FFavIcon;
};
