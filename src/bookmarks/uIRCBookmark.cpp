#include "bookmarks/uIRCBookmark.h"

int TIRCBookmark::ConnectTextEncoding() const {
  const int Encoding = FServer.FTextEncoding;
  return Encoding >= IRC_ENCODING_SYSTEM_DEFAULT && Encoding <= IRC_ENCODING_UTF16LE ? Encoding
                                                                                     : IRC_ENCODING_SYSTEM_DEFAULT;
}

void TIRCBookmark::Initialize() {
  TCommonBookmark::Initialize();
  FServer = TServerFields();
}

void TIRCBookmark::SetRoot() {
  TCommonBookmark::SetRoot();
  FServer.FHost = QStringLiteral("root");
}

void TIRCBookmark::CopyBookmark(const TCommonBookmark* aSource) {
  TCommonBookmark::CopyBookmark(aSource);
  if (const auto* Source = dynamic_cast<const TIRCBookmark*>(aSource)) FServer = Source->FServer;
}

std::unique_ptr<TCommonBookmark> TIRCBookmark::Clone() const {
  auto Copy = std::make_unique<TIRCBookmark>();
  Copy->CopyBookmark(this);
  return Copy;
}
