/*
 * Resets and copies web bookmarks, with the common part always handled by the base class first.
 */
#include "bookmarks/uBookmark.h"

void TBookmark::SetURI(const QString& aValue) {
  FURI = aValue;
  if (Name().isEmpty()) SetName(aValue);
}

void TBookmark::Initialize() {
  TCommonBookmark::Initialize();
  FURI.clear();
  FIconHash = 0;
}

void TBookmark::SetRoot() {
  TCommonBookmark::SetRoot();
  FURI = QStringLiteral("root");
  FIconHash = 0;
}

void TBookmark::CopyBookmark(const TCommonBookmark* aSource) {
  TCommonBookmark::CopyBookmark(aSource);
  const auto* Source = dynamic_cast<const TBookmark*>(aSource);
  // A source of another bookmark class has given its common fields by now; the address and icon
  // fields here stay as they were.
  if (Source == nullptr) return;
  FURI = Source->FURI;
  FIconHash = Source->FIconHash;
  FFavIcon = Source->FFavIcon;
}

std::unique_ptr<TCommonBookmark> TBookmark::Clone() const {
  auto Copy = std::make_unique<TBookmark>();
  Copy->CopyBookmark(this);
  return Copy;
}
