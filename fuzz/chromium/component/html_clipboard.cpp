// "HTML Format" texts arrive with drops from other programs: whatever their header
// claims, the reader must take only bytes inside the text, never crash or overrun.
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "chromium/component/uCEFDragAndDropMgrHtml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArrayView text(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  QString html;
  QString baseUrl;
  if (ReadHtmlClipboardText(text, html, baseUrl) && html.size() > text.size()) __builtin_trap();
  return 0;
}
