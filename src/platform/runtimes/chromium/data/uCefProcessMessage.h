#pragma once
// The data behind process messages, for the channel that carries them.
#include <QString>
#include <memory>

#include "platform/runtimes/chromium/capi/cef_process_message.h"
#include "platform/runtimes/chromium/data/uCefValues.h"

namespace cef {

// A new message (one reference) over the arguments.
[[nodiscard]] cef_process_message_t* NewProcessMessage(const QString& aName, std::shared_ptr<TListData> aArguments);
// The name and arguments of a message of ours (the caller's reference stays).
[[nodiscard]] QString ProcessMessageName(cef_process_message_t* aMessage);
[[nodiscard]] std::shared_ptr<TListData> ProcessMessageArguments(cef_process_message_t* aMessage);

}  // namespace cef
