// The page's other news: find results, audio streams, commands, frames coming and
// going, and the process messages a page's render side sends the client.
#include <vector>

#include "platform/runtimes/chromium/browser/uCefStepCall.h"

namespace cef {

// An audio packet: one list of samples per channel ({"data": [[...], [...]]}).
template <>
struct TArg<const float**> {
  // Channels owns the samples and Pointers holds one address into each channel's buffer, so both
  // must live until the client's call has returned.
  std::vector<std::vector<float>> Channels;
  std::vector<const float*> Pointers;
  void Make(const TStepCall& aCall, const char* aName) {
    for (const QJsonValue& channel : aCall.Value(aName).toArray()) {
      std::vector<float>& samples = Channels.emplace_back();
      for (const QJsonValue& sample : channel.toArray()) samples.push_back(float(sample.toDouble()));
    }
    // The addresses are taken only once every channel is filled, because push_back can move a
    // buffer while it grows. {"data": [[0.5, 1], [0, 0]]} ends as two channels of two samples and
    // two pointers.
    for (const std::vector<float>& channel : Channels) Pointers.push_back(channel.data());
  }
  // With no channels the client gets a null pointer rather than the address of an empty table.
  const float** Pass() { return Pointers.empty() ? nullptr : Pointers.data(); }
  void After(const TStepCall&, const char*) {}
};

namespace {

// The client's own member: a process message from the page's render side.
bool ProcessMessageReceived(const TStepCall& aCall, const QList<const char*>& aNames) {
  // The member sits on the client struct itself, so there is no handler to ask for first, which is
  // why this step has a function of its own instead of the macro.
  return CallMember(aCall, aCall.Client, aCall.Client->on_process_message_received, "cef_client_t",
                    "on_process_message_received", aNames);
}

}  // namespace

// Each entry ties a step's name to the function that delivers it and to the names of the step's
// values. The names follow the order of the C member's arguments after self, so a name added,
// dropped or moved here would feed the wrong argument.
QList<TStepMember> PageMembers() {
  return {
      QUILL_STEP_MEMBER("find", get_find_handler, cef_find_handler_t, on_find_result, "browser", "identifier",
                        "count", "selectionRect", "activeMatchOrdinal", "finalUpdate"),
      QUILL_STEP_MEMBER("audio", get_audio_handler, cef_audio_handler_t, get_audio_parameters, "browser", "params"),
      QUILL_STEP_MEMBER("audio", get_audio_handler, cef_audio_handler_t, on_audio_stream_started, "browser",
                        "params", "channels"),
      QUILL_STEP_MEMBER("audio", get_audio_handler, cef_audio_handler_t, on_audio_stream_packet, "browser", "data",
                        "frames", "pts"),
      QUILL_STEP_MEMBER("audio", get_audio_handler, cef_audio_handler_t, on_audio_stream_stopped, "browser"),
      QUILL_STEP_MEMBER("audio", get_audio_handler, cef_audio_handler_t, on_audio_stream_error, "browser",
                        "message"),
      QUILL_STEP_MEMBER("command", get_command_handler, cef_command_handler_t, on_chrome_command, "browser",
                        "command_id", "disposition"),
      QUILL_STEP_MEMBER("frame", get_frame_handler, cef_frame_handler_t, on_frame_created, "browser", "frame"),
      QUILL_STEP_MEMBER("frame", get_frame_handler, cef_frame_handler_t, on_frame_attached, "browser", "frame",
                        "reattached"),
      QUILL_STEP_MEMBER("frame", get_frame_handler, cef_frame_handler_t, on_frame_detached, "browser", "frame"),
      QUILL_STEP_MEMBER("frame", get_frame_handler, cef_frame_handler_t, on_main_frame_changed, "browser",
                        "old_frame", "new_frame"),
      {"client.on_process_message_received",
       &ProcessMessageReceived,
       {"browser", "frame", "source_process", "message"}},
  };
}

}  // namespace cef
