#pragma once
// What the channel between the browser process and a render host carries, in frames
// of the engine's channel: process messages (a name and a list value, in a binary
// form of ours), DOM snapshots and scripted page events (JSON texts). Decoding trusts
// nothing: lengths must fit the frame and values nest at most CMaxWireNesting deep.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/runtimes/chromium/data/uCefValues.h"

namespace cef {

// A browser event is a message whose name is the event ("browser_created" or
// "browser_destroyed") and whose arguments are the browser's identifier, whether it is
// a popup, and (created) its extra information, a dictionary or null.
// A callback note goes from a host to the browser process: the "structure.member" the
// host called (Latin-1), so the browser process knows every owner member called.
enum class TWireKind : std::uint8_t {
  ProcessMessage = 1,
  DomSnapshot = 2,
  Script = 3,
  BrowserEvent = 4,
  CallbackFired = 5
};

constexpr int CMaxWireNesting = 32;

// Our switch that names, in a render host, the inherited socket of its channel.
inline constexpr char CChannelSwitch[] = "quill-channel-fd";

struct TWireMessage {
  QString Name;
  std::shared_ptr<TListData> Arguments;
};

[[nodiscard]] QByteArray EncodeMessage(const QString& aName, const std::shared_ptr<TListData>& aArguments);
// Nothing for a payload that is not exactly one well-formed message.
[[nodiscard]] std::optional<TWireMessage> DecodeMessage(const QByteArray& aPayload);

}  // namespace cef
