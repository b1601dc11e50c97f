// Process messages: a name and an argument list.
#include "platform/runtimes/chromium/data/uCefProcessMessage.h"

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/data/uCefValues.h"

namespace cef {
namespace {

// A message pairs a name with a shared argument tree. The shared pointer lets the channel keep the
// arguments after the message itself is released.
struct TProcessMessageObject : TRefCounted<TProcessMessageObject, TLedgerType::ProcessMessage> {
  cef_process_message_t FStruct{};
  std::atomic<int> FRefs{1};
  QString FName;
  std::shared_ptr<TListData> FArguments;

  // Reached through Create, whose callers here pass a list that exists, so FArguments is not null
  // in a finished message.
  TProcessMessageObject(QString aName, std::shared_ptr<TListData> aArguments)
      : FName(std::move(aName)), FArguments(std::move(aArguments)) {}

  void InstallMembers() {
    FStruct.is_valid = &TThunk<&TProcessMessageObject::IsValid>::Callback;
    FStruct.is_read_only = &TThunk<&TProcessMessageObject::IsReadOnly>::Callback;
    FStruct.copy = &TThunk<&TProcessMessageObject::Copy>::Callback;
    FStruct.get_name = &TThunk<&TProcessMessageObject::GetName>::Callback;
    FStruct.get_argument_list = &TThunk<&TProcessMessageObject::GetArgumentList>::Callback;
  }
  int IsValid() { return 1; }
  int IsReadOnly() { return 0; }
  // The copy gets its own argument tree, so later changes to one message's list do not show in the
  // other. DeepCopy works on value nodes, hence the wrapping of the list and the std::get that
  // takes it out again.
  cef_process_message_t* Copy() {
    return Create(FName, std::get<std::shared_ptr<TListData>>(DeepCopy(TValueNode(FArguments))));
  }
  cef_string_userfree_t GetName() { return NewUserFree(FName); }
  cef_list_value_t* GetArgumentList() { return NewList(FArguments, true, false); }
};

}  // namespace

cef_process_message_t* NewProcessMessage(const QString& aName, std::shared_ptr<TListData> aArguments) {
  // A null list becomes an empty one, which spares the readers of FArguments a null check.
  return TProcessMessageObject::Create(aName, aArguments ? std::move(aArguments) : std::make_shared<TListData>());
}

QString ProcessMessageName(cef_process_message_t* aMessage) {
  // The cast holds just for structures made by Create, where FStruct sits at the object's own
  // address. A structure implemented by the client would be misread.
  return aMessage != nullptr ? reinterpret_cast<TProcessMessageObject*>(aMessage)->FName : QString();
}

std::shared_ptr<TListData> ProcessMessageArguments(cef_process_message_t* aMessage) {
  // The result shares the message's tree and is no copy: a change made through it shows in the
  // message too. Null comes back just for a null message.
  return aMessage != nullptr ? reinterpret_cast<TProcessMessageObject*>(aMessage)->FArguments : nullptr;
}

}  // namespace cef

CEF_EXPORT cef_process_message_t* cef_process_message_create(const cef_string_t* name) {
  const QString text = cef::ToQString(name);
  // A message needs a name, so an empty one gives null. The null list passed below turns into an
  // empty list in NewProcessMessage.
  if (text.isEmpty()) return nullptr;
  return cef::NewProcessMessage(text, nullptr);
}
