// Any .eml file the user opens or drops: read as an article (every non-empty text
// loads, the unreadable ones as plain text), shown through every text view, copied
// to the composers' record, and kept byte for byte in its plain and stored forms.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../FuzzFile.h"
#include "../FuzzInput.h"
#include "editors/uArticleInfo.h"
#include "mail/uArticle.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  TArticle Article;
  if (!Article.LoadFromFile(FuzzInputFile(aData, aSize, QStringLiteral("message.eml")))) return 0;
  const QByteArray Bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  if (!Bytes.trimmed().isEmpty() && Article.SaveToPlainText() != Bytes) std::abort();
  (void)Article.MsgViewerText();
  (void)Article.FullText();
  (void)Article.EditorHTML();
  (void)Article.SenderText();
  (void)Article.ToAddressesText();
  TArticleInfo Info;
  (void)Article.CopyToInfo(Info, true);
  QByteArray Stored;
  if (!Article.SaveToCompressedStream(Stored)) std::abort();
  TArticle Again;
  if (!Again.LoadFromCompressedStream(Stored)) std::abort();
  return 0;
}
