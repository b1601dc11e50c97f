// Requests, responses, upload bodies and their elements. Header names compare
// without regard to case, as HTTP's do; header maps are copied in and out.
#include <atomic>
#include <cstring>
#include <vector>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStringContainers.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

// An upload element beyond this is refused: the bytes are held in memory.
constexpr size_t CMaxElementBytes = size_t{1} << 30;

// The header lists of requests and responses.
struct THeaders {
  // Kept in order and may hold one name several times, as repeated HTTP headers need.
  THeaderList FItems;

  // The first match wins when a name repeats. A missing header and one with an empty value both
  // give an empty string; callers that must tell them apart need the header map.
  QString Get(const cef_string_t* aName) const {
    const QString name = ToQString(aName);
    for (const auto& item : FItems) {
      if (item.first.compare(name, Qt::CaseInsensitive) == 0) return item.second;
    }
    return {};
  }
  // Overwrite replaces every value of the name (an empty value removes them); without
  // it an existing name keeps its values.
  void Set(const cef_string_t* aName, const cef_string_t* aValue, int aOverwrite) {
    const QString name = ToQString(aName);
    if (name.isEmpty()) return;
    // Noted before anything is removed, because the empty-value check after the loop still needs
    // to know whether the name was there.
    const bool exists = std::any_of(FItems.cbegin(), FItems.cend(), [&](const auto& item) {
      return item.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (exists && !aOverwrite) return;
    const QString value = ToQString(aValue);
    qsizetype at = -1;
    // Runs backwards so that removing an item does not shift those still to be visited. The last
    // hit is the lowest index, so at ends as the place of the first old value.
    for (qsizetype i = FItems.size() - 1; i >= 0; --i) {
      if (FItems[i].first.compare(name, Qt::CaseInsensitive) == 0) {
        FItems.removeAt(i);
        at = i;
      }
    }
    // An empty value for a name that was present ends here, with the old values gone. For a new
    // name it goes on and is stored as an empty header.
    if (value.isEmpty() && exists) return;
    // No old value means the header goes to the end. With A:1, B:2, a:3 in the list, setting a to
    // 9 removes indexes 2 and 0, leaves at as 0 and gives a:9, B:2.
    if (at < 0) at = FItems.size();
    FItems.insert(at, {name, value});
  }
};

// One piece of an upload body: empty, a file name or bytes. FType says which, and the setters pass
// through SetToEmpty first, so a file name and bytes are not held together.
struct TPostDataElementObject : TRefCounted<TPostDataElementObject, TLedgerType::PostDataElement> {
  cef_post_data_element_t FStruct{};
  std::atomic<int> FRefs{1};
  cef_postdataelement_type_t FType = PDE_TYPE_EMPTY;
  QString FFile;
  QByteArray FBytes;

  void InstallMembers() {
    FStruct.is_read_only = &TThunk<&TPostDataElementObject::IsReadOnly>::Callback;
    FStruct.set_to_empty = &TThunk<&TPostDataElementObject::SetToEmpty>::Callback;
    FStruct.set_to_file = &TThunk<&TPostDataElementObject::SetToFile>::Callback;
    FStruct.set_to_bytes = &TThunk<&TPostDataElementObject::SetToBytes>::Callback;
    FStruct.get_type = &TThunk<&TPostDataElementObject::GetType>::Callback;
    FStruct.get_file = &TThunk<&TPostDataElementObject::GetFile>::Callback;
    FStruct.get_bytes_count = &TThunk<&TPostDataElementObject::GetBytesCount>::Callback;
    FStruct.get_bytes = &TThunk<&TPostDataElementObject::GetBytes>::Callback;
  }
  int IsReadOnly() { return 0; }
  void SetToEmpty() {
    FType = PDE_TYPE_EMPTY;
    FFile.clear();
    FBytes.clear();
  }
  // Stores the name alone; the file is not opened or checked here, and GetBytesCount stays 0 for
  // such an element.
  void SetToFile(const cef_string_t* aFileName) {
    SetToEmpty();
    FType = PDE_TYPE_FILE;
    FFile = ToQString(aFileName);
  }
  void SetToBytes(size_t aSize, const void* aBytes) {
    SetToEmpty();
    // The element is already empty by now, so refused input leaves it empty and not with its old
    // content. Exactly 1073741824 bytes are still accepted, and the limit keeps the cast below
    // from turning negative, which QByteArray would take as a request to measure the string
    // itself.
    if (aBytes == nullptr || aSize > CMaxElementBytes) return;
    FType = PDE_TYPE_BYTES;
    // This constructor copies the bytes, so the caller may free its buffer after the call. A size
    // of zero with a valid pointer gives a bytes element of length 0.
    FBytes = QByteArray(static_cast<const char*>(aBytes), static_cast<qsizetype>(aSize));
  }
  cef_postdataelement_type_t GetType() { return FType; }
  // Null tells the caller that the element is not a file; a file element gives a new string that
  // the caller frees.
  cef_string_userfree_t GetFile() { return FType == PDE_TYPE_FILE ? NewUserFree(FFile) : nullptr; }
  size_t GetBytesCount() { return static_cast<size_t>(FBytes.size()); }
  // Copies from the start on every call, so a small buffer gets the first part and a second call
  // does not continue. With 10 bytes held, room for 4 returns 4 and room for 20 returns 10.
  size_t GetBytes(size_t aSize, void* aBytes) {
    if (aBytes == nullptr) return 0;
    const size_t count = std::min(aSize, static_cast<size_t>(FBytes.size()));
    std::memcpy(aBytes, FBytes.constData(), count);
    return count;
  }
};

// Owns its elements by counted references in a plain pointer vector. Copying is deleted because
// two vectors would then release the same references.
struct TPostDataObject : TRefCounted<TPostDataObject, TLedgerType::PostData> {
  cef_post_data_t FStruct{};
  std::atomic<int> FRefs{1};
  std::vector<cef_post_data_element_t*> FElements;  // each holds one reference

  TPostDataObject() = default;
  TPostDataObject(const TPostDataObject&) = delete;
  TPostDataObject& operator=(const TPostDataObject&) = delete;
  // Gives back the references still held; elements the client also holds live on.
  ~TPostDataObject() { RemoveElements(); }

  void InstallMembers() {
    FStruct.is_read_only = &TThunk<&TPostDataObject::IsReadOnly>::Callback;
    FStruct.has_excluded_elements = &TThunk<&TPostDataObject::HasExcludedElements>::Callback;
    FStruct.get_element_count = &TThunk<&TPostDataObject::GetElementCount>::Callback;
    FStruct.get_elements = &TThunk<&TPostDataObject::GetElements>::Callback;
    FStruct.remove_element = &TThunk<&TPostDataObject::RemoveElement>::Callback;
    FStruct.add_element = &TThunk<&TPostDataObject::AddElement>::Callback;
    FStruct.remove_elements = &TThunk<&TPostDataObject::RemoveElements>::Callback;
  }
  int IsReadOnly() { return 0; }
  int HasExcludedElements() { return 0; }
  size_t GetElementCount() { return FElements.size(); }
  // The count goes in as the room in aElements and comes out as the number written. Each element
  // written carries an added reference that the caller must release.
  void GetElements(size_t* aCount, cef_post_data_element_t** aElements) {
    if (aCount == nullptr) return;
    if (aElements == nullptr) {
      *aCount = 0;
      return;
    }
    const size_t count = std::min(*aCount, FElements.size());
    for (size_t i = 0; i < count; ++i) aElements[i] = WithReference(FElements[i]);
    *aCount = count;
  }
  // Matches by address, not by content, and takes out the first entry if the element was added
  // twice.
  int RemoveElement(cef_post_data_element_t* aElement) {
    // Two references end here: the one that came with the argument, given back even when nothing
    // is found, and the vector's own, held by stored.
    TAdopted adopted(aElement);
    const auto found = std::find(FElements.begin(), FElements.end(), aElement);
    if (found == FElements.end()) return 0;
    // Read before the erase, which makes found invalid.
    TAdopted stored(*found);
    FElements.erase(found);
    return 1;
  }
  int AddElement(cef_post_data_element_t* aElement) {
    TAdopted adopted(aElement);
    if (aElement == nullptr) return 0;
    // Take moves the argument's reference into the vector, so no add_ref is needed and adopted has
    // nothing left to release. Without it the vector would keep a pointer whose reference was
    // already given back.
    FElements.push_back(adopted.Take());
    return 1;
  }
  void RemoveElements() {
    // The vector is emptied first and the old list walked apart, so a release never runs while
    // FElements still names the element. The TAdopted in the loop gives back one reference per
    // turn.
    for (cef_post_data_element_t* element : std::exchange(FElements, {})) TAdopted give(element);
  }
};

// Counts requests across the process. fetch_add returns the value before the addition, so the
// first request gets 1 and the next 2, and requests made on different threads do not share a
// number.
std::atomic<uint64_t> GNextRequestId{1};

// A request is a set of values plus one counted body. Strings and headers are held by value, so
// FPostData is the one member that needs the destructor and the deleted copies.
struct TRequestObject : TRefCounted<TRequestObject, TLedgerType::Request> {
  cef_request_t FStruct{};
  std::atomic<int> FRefs{1};
  QString FUrl;
  QString FMethod = QStringLiteral("GET");
  QString FReferrer;
  cef_referrer_policy_t FPolicy = REFERRER_POLICY_DEFAULT;
  cef_post_data_t* FPostData = nullptr;  // holds one reference
  THeaders FHeaders;
  int FFlags = UR_FLAG_NONE;
  QString FFirstParty;
  uint64_t FIdentifier = GNextRequestId.fetch_add(1);

  TRequestObject() = default;
  TRequestObject(const TRequestObject&) = delete;
  TRequestObject& operator=(const TRequestObject&) = delete;
  // TAdopted ignores null, so a request without a body needs no check.
  ~TRequestObject() { TAdopted give(FPostData); }

  void InstallMembers() {
    FStruct.is_read_only = &TThunk<&TRequestObject::IsReadOnly>::Callback;
    FStruct.get_url = &TThunk<&TRequestObject::GetUrl>::Callback;
    FStruct.set_url = &TThunk<&TRequestObject::SetUrl>::Callback;
    FStruct.get_method = &TThunk<&TRequestObject::GetMethod>::Callback;
    FStruct.set_method = &TThunk<&TRequestObject::SetMethod>::Callback;
    FStruct.set_referrer = &TThunk<&TRequestObject::SetReferrer>::Callback;
    FStruct.get_referrer_url = &TThunk<&TRequestObject::GetReferrerUrl>::Callback;
    FStruct.get_referrer_policy = &TThunk<&TRequestObject::GetReferrerPolicy>::Callback;
    FStruct.get_post_data = &TThunk<&TRequestObject::GetPostData>::Callback;
    FStruct.set_post_data = &TThunk<&TRequestObject::SetPostData>::Callback;
    FStruct.get_header_map = &TThunk<&TRequestObject::GetHeaderMap>::Callback;
    FStruct.set_header_map = &TThunk<&TRequestObject::SetHeaderMap>::Callback;
    FStruct.get_header_by_name = &TThunk<&TRequestObject::GetHeaderByName>::Callback;
    FStruct.set_header_by_name = &TThunk<&TRequestObject::SetHeaderByName>::Callback;
    FStruct.set = &TThunk<&TRequestObject::Set>::Callback;
    FStruct.get_flags = &TThunk<&TRequestObject::GetFlags>::Callback;
    FStruct.set_flags = &TThunk<&TRequestObject::SetFlags>::Callback;
    FStruct.get_first_party_for_cookies = &TThunk<&TRequestObject::GetFirstPartyForCookies>::Callback;
    FStruct.set_first_party_for_cookies = &TThunk<&TRequestObject::SetFirstPartyForCookies>::Callback;
    FStruct.get_resource_type = &TThunk<&TRequestObject::GetResourceType>::Callback;
    FStruct.get_transition_type = &TThunk<&TRequestObject::GetTransitionType>::Callback;
    FStruct.get_identifier = &TThunk<&TRequestObject::GetIdentifier>::Callback;
  }
  int IsReadOnly() { return 0; }
  cef_string_userfree_t GetUrl() { return NewUserFree(FUrl); }
  void SetUrl(const cef_string_t* aUrl) { FUrl = ToQString(aUrl); }
  cef_string_userfree_t GetMethod() { return NewUserFree(FMethod); }
  void SetMethod(const cef_string_t* aMethod) { FMethod = ToQString(aMethod); }
  void SetReferrer(const cef_string_t* aUrl, cef_referrer_policy_t aPolicy) {
    FReferrer = ToQString(aUrl);
    FPolicy = aPolicy;
  }
  cef_string_userfree_t GetReferrerUrl() { return NewUserFree(FReferrer); }
  cef_referrer_policy_t GetReferrerPolicy() { return FPolicy; }
  // The caller gets its own reference and must release it; a request without a body gives null.
  // The body is the request's own, so changes to it show here.
  cef_post_data_t* GetPostData() { return WithReference(FPostData); }
  // A null body clears the request's.
  void SetPostData(cef_post_data_t* aPostData) {
    TAdopted adopted(aPostData);
    // The new body is stored before the old one is released at the end of the call. Setting the
    // body already held works too: its count goes from two, the request's and the argument's, back
    // to one.
    TAdopted old(std::exchange(FPostData, adopted.Take()));
  }
  void GetHeaderMap(cef_string_multimap_t aMap) { AppendToMultimap(aMap, FHeaders.FItems); }
  // Replaces the whole list, unlike SetHeaderByName, which touches one name.
  void SetHeaderMap(cef_string_multimap_t aMap) { FHeaders.FItems = MultimapItems(aMap); }
  cef_string_userfree_t GetHeaderByName(const cef_string_t* aName) { return NewUserFree(FHeaders.Get(aName)); }
  void SetHeaderByName(const cef_string_t* aName, const cef_string_t* aValue, int aOverwrite) {
    FHeaders.Set(aName, aValue, aOverwrite);
  }
  // Sets four parts through their own setters, so a null body clears the old one and the body's
  // reference is taken over as in SetPostData. Referrer, flags, first party and identifier stay as
  // they were.
  void Set(const cef_string_t* aUrl, const cef_string_t* aMethod, cef_post_data_t* aPostData,
           cef_string_multimap_t aMap) {
    SetUrl(aUrl);
    SetMethod(aMethod);
    SetPostData(aPostData);
    SetHeaderMap(aMap);
  }
  int GetFlags() { return FFlags; }
  void SetFlags(int aFlags) { FFlags = aFlags; }
  cef_string_userfree_t GetFirstPartyForCookies() { return NewUserFree(FFirstParty); }
  void SetFirstPartyForCookies(const cef_string_t* aUrl) { FFirstParty = ToQString(aUrl); }
  // A fixed answer: the object has no field or setter for the kind of resource, so callers cannot
  // use it to tell requests apart.
  cef_resource_type_t GetResourceType() { return RT_MAIN_FRAME; }
  cef_transition_type_t GetTransitionType() { return 0; }
  // Fixed at construction, and Set does not renew it, so a reused request keeps its number.
  uint64_t GetIdentifier() { return FIdentifier; }
};

// A response is values alone, with no counted structure inside, so the default destructor is
// enough. The fields are independent: setting one does not update another.
struct TResponseObject : TRefCounted<TResponseObject, TLedgerType::Response> {
  cef_response_t FStruct{};
  std::atomic<int> FRefs{1};
  cef_errorcode_t FError = 0;
  int FStatus = 0;
  QString FStatusText;
  QString FMimeType;
  QString FCharset;
  THeaders FHeaders;
  QString FUrl;

  void InstallMembers() {
    FStruct.is_read_only = &TThunk<&TResponseObject::IsReadOnly>::Callback;
    FStruct.get_error = &TThunk<&TResponseObject::GetError>::Callback;
    FStruct.set_error = &TThunk<&TResponseObject::SetError>::Callback;
    FStruct.get_status = &TThunk<&TResponseObject::GetStatus>::Callback;
    FStruct.set_status = &TThunk<&TResponseObject::SetStatus>::Callback;
    FStruct.get_status_text = &TThunk<&TResponseObject::GetStatusText>::Callback;
    FStruct.set_status_text = &TThunk<&TResponseObject::SetStatusText>::Callback;
    FStruct.get_mime_type = &TThunk<&TResponseObject::GetMimeType>::Callback;
    FStruct.set_mime_type = &TThunk<&TResponseObject::SetMimeType>::Callback;
    FStruct.get_charset = &TThunk<&TResponseObject::GetCharset>::Callback;
    FStruct.set_charset = &TThunk<&TResponseObject::SetCharset>::Callback;
    FStruct.get_header_by_name = &TThunk<&TResponseObject::GetHeaderByName>::Callback;
    FStruct.set_header_by_name = &TThunk<&TResponseObject::SetHeaderByName>::Callback;
    FStruct.get_header_map = &TThunk<&TResponseObject::GetHeaderMap>::Callback;
    FStruct.set_header_map = &TThunk<&TResponseObject::SetHeaderMap>::Callback;
    FStruct.get_url = &TThunk<&TResponseObject::GetUrl>::Callback;
    FStruct.set_url = &TThunk<&TResponseObject::SetUrl>::Callback;
  }
  int IsReadOnly() { return 0; }
  cef_errorcode_t GetError() { return FError; }
  void SetError(cef_errorcode_t aError) { FError = aError; }
  int GetStatus() { return FStatus; }
  // The status text is not derived from the number; a caller that wants both sets both.
  void SetStatus(int aStatus) { FStatus = aStatus; }
  cef_string_userfree_t GetStatusText() { return NewUserFree(FStatusText); }
  void SetStatusText(const cef_string_t* aText) { FStatusText = ToQString(aText); }
  cef_string_userfree_t GetMimeType() { return NewUserFree(FMimeType); }
  // Kept apart from FHeaders: a Content-Type header set by name or by map does not change this,
  // and this adds no header.
  void SetMimeType(const cef_string_t* aType) { FMimeType = ToQString(aType); }
  cef_string_userfree_t GetCharset() { return NewUserFree(FCharset); }
  void SetCharset(const cef_string_t* aCharset) { FCharset = ToQString(aCharset); }
  cef_string_userfree_t GetHeaderByName(const cef_string_t* aName) { return NewUserFree(FHeaders.Get(aName)); }
  void SetHeaderByName(const cef_string_t* aName, const cef_string_t* aValue, int aOverwrite) {
    FHeaders.Set(aName, aValue, aOverwrite);
  }
  void GetHeaderMap(cef_string_multimap_t aMap) { AppendToMultimap(aMap, FHeaders.FItems); }
  void SetHeaderMap(cef_string_multimap_t aMap) { FHeaders.FItems = MultimapItems(aMap); }
  cef_string_userfree_t GetUrl() { return NewUserFree(FUrl); }
  void SetUrl(const cef_string_t* aUrl) { FUrl = ToQString(aUrl); }
};

}  // namespace
}  // namespace cef

// Starts as a GET with no URL, headers or body, and takes its identifier here. The caller owns the
// one reference, as with the three creators below.
CEF_EXPORT cef_request_t* cef_request_create(void) { return cef::TRequestObject::Create(); }
CEF_EXPORT cef_post_data_t* cef_post_data_create(void) { return cef::TPostDataObject::Create(); }
// Starts as an empty element; the client fills it, then hands it to add_element, which takes over
// the reference passed.
CEF_EXPORT cef_post_data_element_t* cef_post_data_element_create(void) {
  return cef::TPostDataElementObject::Create();
}
// Error and status both start at 0, so a reader cannot take 0 as proof that a status was set.
CEF_EXPORT cef_response_t* cef_response_create(void) { return cef::TResponseObject::Create(); }
