// The scripted copy's exports that read the recording structures' calls.
#include <QJsonDocument>
#include <cstdlib>
#include <cstring>

#include "platform/runtimes/chromium/browser/uCefCallRecord.h"
#include "platform/runtimes/chromium/capi/cef_test_periphery.h"

CEF_EXPORT char* quill_cef_recorded_calls(void) {
  const QByteArray json = QJsonDocument(cef::RecordedCalls()).toJson(QJsonDocument::Compact);
  // The caller is C: the text lives in malloc'd memory it gives back to us.
  auto* copy = static_cast<char*>(std::malloc(size_t(json.size()) + 1));
  if (copy != nullptr) std::memcpy(copy, json.constData(), size_t(json.size()) + 1);
  return copy;
}

CEF_EXPORT void quill_cef_forget_recorded_calls(void) { cef::ForgetRecordedCalls(); }
