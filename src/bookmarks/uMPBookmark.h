#pragma once
// The media player's bookmark: a name, the address of a media file or playlist,
// and the kind of link the player opens it as.
#include <QString>

#include "bookmarks/uCommonBookmark.h"

class TMPBookmark : public TCommonBookmark {
 public:
  TMPBookmark() = default;

  // The media or playlist address.
  const QString& URI() const { return FURI; }
  void SetURI(const QString& aValue) { FURI = aValue; }
  int LinkType() const { return FLinkType; }
  void SetLinkType(int aValue) { FLinkType = aValue; }

  // The common defaults, then no address and link type 1.
  void Initialize() override;
  // The common root values, and address "root".
  void SetRoot() override;
  // The common fields; from another media bookmark also its address and link type.
  void CopyBookmark(const TCommonBookmark* aSource) override;
  std::unique_ptr<TCommonBookmark> Clone() const override;

 protected:
  bool GetHasContent() const override { return TCommonBookmark::GetHasContent() && !FURI.isEmpty(); }

 private:
  QString FURI;
  int FLinkType = 1;
};
