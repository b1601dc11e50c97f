/*
 * Keeps the address and link type in step with the common fields through reset, root set-up and
 * copying.
 */
#include "bookmarks/uMPBookmark.h"

void TMPBookmark::Initialize() {
  TCommonBookmark::Initialize();
  FURI.clear();
  FLinkType = 1;
}

void TMPBookmark::SetRoot() {
  TCommonBookmark::SetRoot();
  FURI = QStringLiteral("root");
}

void TMPBookmark::CopyBookmark(const TCommonBookmark* aSource) {
  TCommonBookmark::CopyBookmark(aSource);
  const auto* Source = dynamic_cast<const TMPBookmark*>(aSource);
  // A source of another kind leaves both media fields as they were.
  if (Source == nullptr) return;
  FURI = Source->FURI;
  FLinkType = Source->FLinkType;
}

std::unique_ptr<TCommonBookmark> TMPBookmark::Clone() const {
  auto Copy = std::make_unique<TMPBookmark>();
  Copy->CopyBookmark(this);
  return Copy;
}
