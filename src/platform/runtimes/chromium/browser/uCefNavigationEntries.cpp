/*
 * Turns a scenario's answer into a browser's navigation entries, or makes up a single entry from
 * the main frame when the answer lists none. NavigationEntriesOf picks the list and the current
 * index; NewNavigationEntry wraps one JSON object of it in a counted structure with its own copy.
 * The structure's members read their fields when called, and a missing field comes out as empty
 * text, 0 or false.
 */
#include "platform/runtimes/chromium/browser/uCefNavigationEntries.h"

#include <QDateTime>
#include <memory>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

struct TEntryObject : TRefCounted<TEntryObject, TLedgerType::NavigationEntry> {
  cef_navigation_entry_t FStruct{};
  std::atomic<int> FRefs{1};
  const std::unique_ptr<const QJsonObject> FEntry;

  explicit TEntryObject(const QJsonObject& aEntry) : FEntry(std::make_unique<const QJsonObject>(aEntry)) {}

  void InstallMembers() {
    using T = TEntryObject;
    FStruct.is_valid = &TThunk<&T::IsValid>::Callback;
    FStruct.get_url = &TThunk<&T::Url>::Callback;
    FStruct.get_display_url = &TThunk<&T::DisplayUrl>::Callback;
    FStruct.get_original_url = &TThunk<&T::OriginalUrl>::Callback;
    FStruct.get_title = &TThunk<&T::Title>::Callback;
    FStruct.get_transition_type = &TThunk<&T::TransitionType>::Callback;
    FStruct.has_post_data = &TThunk<&T::HasPostData>::Callback;
    FStruct.get_completion_time = &TThunk<&T::CompletionTime>::Callback;
    FStruct.get_http_status_code = &TThunk<&T::HttpStatusCode>::Callback;
    FStruct.get_sslstatus = &TThunk<&T::SslStatus>::Callback;
  }

  [[nodiscard]] QJsonValue Field(const char* aName) const { return FEntry->value(QLatin1String(aName)); }
  int IsValid() { return 1; }
  cef_string_userfree_t Url() { return NewUserFree(Field("url").toString()); }
  // The display and original addresses are the address unless the entry gives its own.
  cef_string_userfree_t DisplayUrl() { return NewUserFree(Field("display_url").toString(Field("url").toString())); }
  cef_string_userfree_t OriginalUrl() { return NewUserFree(Field("original_url").toString(Field("url").toString())); }
  cef_string_userfree_t Title() { return NewUserFree(Field("title").toString()); }
  cef_transition_type_t TransitionType() {
    return static_cast<cef_transition_type_t>(Field("transition_type").toInt());
  }
  int HasPostData() { return Field("has_post_data").toBool() ? 1 : 0; }
  cef_time_t CompletionTime() {
    // A time with an offset is converted: "12:00:00+02:00" gives hour 10. A text without a zone is
    // read as local time first.
    const QDateTime at = QDateTime::fromString(Field("completion_time").toString(), Qt::ISODateWithMs).toUTC();
    // A missing or malformed time gives a structure of zeros.
    if (!at.isValid()) return {};
    const QDate date = at.date();
    const QTime time = at.time();
    // Qt counts Monday as 1 to Sunday as 7, the runtime Sunday as 0 to Saturday as 6; the
    // remainder turns 7 into 0 and leaves the others.
    return {date.year(), date.month(), date.dayOfWeek() % 7, date.day(), time.hour(), time.minute(), time.second(),
            time.msec()};
  }
  int HttpStatusCode() { return Field("http_status_code").toInt(); }
  // The certificate status of an entry is the certificate fixtures' to give.
  cef_sslstatus_t* SslStatus() { return nullptr; }
};

}  // namespace

TNavigationEntries NavigationEntriesOf(int aBrowser, const QJsonObject& aAnswer) {
  // The key decides, not the content: an empty list means a browser without entries and does not
  // fall back to the main frame.
  if (aAnswer.contains(QLatin1String("entries"))) {
    const QJsonArray entries = aAnswer.value(QLatin1String("entries")).toArray();
    // Without "current" the last entry is taken: index 2 of three, and -1 of none.
    const int current = aAnswer.value(QLatin1String("current")).toInt(int(entries.size()) - 1);
    // An index outside the list, such as 5 of three entries, becomes -1 while the entries are
    // still given.
    return {entries, current >= 0 && current < entries.size() ? current : -1};
  }
  const auto data = Backend()->Browsers().Find(aBrowser);
  // A browser that is gone or has no address yet has no entries.
  if (!data || data->Frames.isEmpty() || data->Frames.first().Url.isEmpty()) return {};
  return {QJsonArray{QJsonObject{{"url", data->Frames.first().Url}, {"title", data->Title}, {"http_status_code", 200}}},
          0};
}

cef_navigation_entry_t* NewNavigationEntry(const QJsonObject& aEntry) { return TEntryObject::Create(aEntry); }

}  // namespace cef
