#include "foundation/uStateNames.h"

#include <array>
#include <cstddef>

#include "i18n/uTranslations.h"

namespace {

// aNames[value] names the value; a gap (nullptr) or a value past the end gets aOther.
template <std::size_t N>
QString NameOf(const std::array<const char*, N>& aNames, int aValue, const char* aOther) {
  const char* name = aValue >= 0 && static_cast<std::size_t>(aValue) < N ? aNames[aValue] : nullptr;
  return QString::fromLatin1(name != nullptr ? name : aOther);
}

constexpr std::array<const char*, 4> kThreadStatus{"IDLE", "INITIALIZING", "BUSY", "ERROR"};
constexpr std::array<const char*, 9> kChildThreadStatus{
    "INITIALIZING", "IDLE", nullptr, "PROCESSING", "WAITING", "CANCELLED", "REDIRECTED", "USE_DOWNLOADER",
    "AUTO_EXECUTE"};
constexpr std::array<const char*, 2> kWorkingThreadStatus{"IDLE", "INITIALIZING"};
constexpr std::array<const char*, 8> kResourceStatus{
    "IDLE", "LOADING", "PROCESSING", "OK", "DOWNLOAD_ERROR", "DOWNLOAD_CANCELLED", "PROCESSING_ERROR", "ABORTED"};
constexpr std::array<const char*, 7> kImageType{nullptr, "GIF", "PNG", "JPEG", "BMP", "ICO", "WEBP"};
constexpr std::array<const char*, 17> kEngineStatus{
    "IDLE",
    "INITIALIZING",
    "PREPROCESSING_READ_HTML",
    "PREPROCESSING_READ_HTML_WAIT",
    "PREPROCESSING_PARSE_HTML",
    "PREPROCESSING_PARSE_HTML_WAIT",
    "PREPROCESSING_SELECT_RULES",
    "PREPROCESSING_SELECT_RULES_RERUN",
    "PREPROCESSING_ESTIMATED_MINWIDTH",
    "PREPROCESSING_ESTIMATED_MINWIDTH_RERUN",
    "RESIZING",
    "PROCESSING",
    "CALCULATING_BKG_POS",
    "DRAWING",
    "WAIT_FOR_REFRESH",
    "ERROR",
    "DESTROYING"};
constexpr std::array<const char*, 2> kHTTPVersion{"HTTP v1.0", "HTTP v1.1"};
constexpr std::array<const char*, 4> kTextAreaWrap{nullptr, "off", "soft", "hard"};

// The statuses with a reason of their own; the one at position i reads slot
// kFirstHTTPStatusSlot + i.
constexpr std::array<int, 58> kHTTPStatusCodes{
    400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417, 418, 419,
    420, 422, 423, 424, 425, 426, 428, 429, 431, 440, 444, 449, 450, 451, 494, 495, 496, 497, 499, 500,
    501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 520, 521, 522, 523, 524, 598, 599};
constexpr int kFirstHTTPStatusSlot = 701;
constexpr int kUnlistedHTTPStatusSlot = 759;

}  // namespace

QString ThreadStatusToStr(int aStatus) { return NameOf(kThreadStatus, aStatus, "UNKNOWN"); }
QString ChildThreadStatusToStr(int aStatus) { return NameOf(kChildThreadStatus, aStatus, "UNKNOWN"); }
QString EngineThreadStatusToStr(int aStatus) { return NameOf(kWorkingThreadStatus, aStatus, "UNKNOWN"); }
QString ManagerThreadStatusToStr(int aStatus) { return NameOf(kWorkingThreadStatus, aStatus, "UNKNOWN"); }
QString ResourceStatusToStr(quint8 aStatus) { return NameOf(kResourceStatus, aStatus, "UNKNOWN"); }
QString ImageTypeToStr(int aImageType) { return NameOf(kImageType, aImageType, "UNKNOWN"); }
QString EngineStatusToStr(int aStatus) { return NameOf(kEngineStatus, aStatus, "UNKNOWN"); }
QString HTTPVersionToStr(quint8 aVersion) { return NameOf(kHTTPVersion, aVersion, "Unknown"); }
QString TextAreaWrapToStr(quint8 aWrap) { return NameOf(kTextAreaWrap, aWrap, "unknown"); }

quint8 StrToTextAreaWrap(const QString& aText) {
  const QString text = aText.toLower();
  if (text == u"off") return 1;
  if (text == u"soft" || text == u"virtual") return 2;
  if (text == u"hard" || text == u"physical") return 3;
  return 0;
}

QString HTTPStatusText(int aStatus) {
  int slot = kUnlistedHTTPStatusSlot;
  for (std::size_t i = 0; i < kHTTPStatusCodes.size(); ++i) {
    if (kHTTPStatusCodes[i] == aStatus) {
      slot = kFirstHTTPStatusSlot + static_cast<int>(i);
      break;
    }
  }
  return GlobalTranslations().GetItem(slot);
}
