#include "bookmarks/uFTPBookmark.h"

void TFTPBookmark::Initialize() {
  TCommonBookmark::Initialize();
  FSite = TSiteFields();
}

void TFTPBookmark::SetRoot() {
  TCommonBookmark::SetRoot();
  FSite.FHost = QStringLiteral("root");
}

void TFTPBookmark::CopyBookmark(const TCommonBookmark* aSource) {
  TCommonBookmark::CopyBookmark(aSource);
  if (const auto* Source = dynamic_cast<const TFTPBookmark*>(aSource)) FSite = Source->FSite;
}

std::unique_ptr<TCommonBookmark> TFTPBookmark::Clone() const {
  auto Copy = std::make_unique<TFTPBookmark>();
  Copy->CopyBookmark(this);
  return Copy;
}
