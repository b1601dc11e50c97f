// The small families: API hashes, text direction, logging, crash keys, certificate
// status and the platform thread.
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QLocale>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace {

// Shown by the program, compared by nobody: they name this library's interface.
constexpr const char* CApiHashes[] = {"quillmere-cef-platform-1", "quillmere-cef-universal-1",
                                      "quillmere-cef-commit-1"};

}  // namespace

CEF_EXPORT const char* cef_api_hash(int entry) {
  if (entry < 0 || entry > 2) return nullptr;
  return CApiHashes[entry];
}

CEF_EXPORT int cef_is_rtl(void) { return QLocale().textDirection() == Qt::RightToLeft ? 1 : 0; }

CEF_EXPORT int cef_get_min_log_level(void) { return LOGSEVERITY_INFO; }

CEF_EXPORT int cef_get_vlog_level(const char*, size_t) { return 0; }

CEF_EXPORT void cef_log(const char* file, int line, int severity, const char* message) {
  const QString text = QStringLiteral("%1:%2: %3")
                           .arg(QString::fromLocal8Bit(file != nullptr ? file : ""))
                           .arg(line)
                           .arg(QString::fromLocal8Bit(message != nullptr ? message : ""));
  if (severity >= LOGSEVERITY_ERROR) {
    qCCritical(lcRuntimeChromium).noquote() << text;
  } else if (severity == LOGSEVERITY_WARNING) {
    qCWarning(lcRuntimeChromium).noquote() << text;
  } else {
    qCInfo(lcRuntimeChromium).noquote() << text;
  }
}

CEF_EXPORT int cef_crash_reporting_enabled(void) { return 0; }

// Crash reporting is off here: a key only goes to the log, where a report would look.
CEF_EXPORT void cef_set_crash_key_value(const cef_string_t* key, const cef_string_t* value) {
  const QString name = cef::ToQString(key);
  if (!name.isEmpty()) qCDebug(lcRuntimeChromium) << "crash key" << name << cef::ToQString(value);
}

CEF_EXPORT int cef_is_cert_status_error(cef_cert_status_t status) {
  // The informational bits say nothing is wrong.
  constexpr unsigned CInformational = CERT_STATUS_IS_EV | CERT_STATUS_REV_CHECKING_ENABLED |
                                      CERT_STATUS_SHA1_SIGNATURE_PRESENT | CERT_STATUS_CT_COMPLIANCE_FAILED;
  return (static_cast<unsigned>(status) & ~CInformational) != 0 ? 1 : 0;
}

CEF_EXPORT cef_platform_thread_id_t cef_get_current_platform_thread_id(void) {
  return static_cast<cef_platform_thread_id_t>(syscall(SYS_gettid));
}

CEF_EXPORT cef_platform_thread_handle_t cef_get_current_platform_thread_handle(void) {
  return static_cast<cef_platform_thread_handle_t>(pthread_self());
}
