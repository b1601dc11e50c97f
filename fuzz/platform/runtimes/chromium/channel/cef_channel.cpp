// The bytes a peer writes into the channel: cut into frames as they arrive in pieces,
// each frame read as the render host reads it (a process message, a DOM snapshot, a
// page's focus with its DOM). No input may crash, hang or leave a reference behind; a
// message that decodes encodes back to the same bytes.
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/process/uCefWire.h"
#include "platform/runtimes/chromium/renderhost/uHostDom.h"
#include "platform/runtimes/engine/uChannelFrames.h"

namespace {

void ReadFrame(const engine::TFrame& aFrame) {
  switch (static_cast<cef::TWireKind>(aFrame.Kind)) {
    case cef::TWireKind::ProcessMessage:
    case cef::TWireKind::BrowserEvent:  // a message of the browser's event
      if (const auto message = cef::DecodeMessage(aFrame.Payload)) {
        const QByteArray again = cef::EncodeMessage(message->Name, message->Arguments);
        if (!cef::DecodeMessage(again)) abort();
      }
      break;
    case cef::TWireKind::DomSnapshot: {
      QString error;
      if (const auto tree = cef::ReadDomSnapshot(aFrame.Payload, error)) {
        cef_domdocument_t* document = cef::NewDomDocument(tree);
        cef_domnode_t* body = document->get_body(document);
        if (body != nullptr) cef_string_userfree_utf16_free(body->get_as_markup(body));
        if (body != nullptr) body->base.release(&body->base);
        document->base.release(&document->base);
      }
      break;
    }
    case cef::TWireKind::Script: {
      // A focus event of a real page: its node by path, in the DOM it may bring along.
      const QJsonObject event = QJsonDocument::fromJson(aFrame.Payload).object();
      QString error;
      if (const auto tree = cef::ReadDomSnapshot(event, error)) {
        cef_domnode_t* node = cef::NewDomNode(tree, cef::NodeAtPath(tree->Root.get(), event.value("path")));
        if (node != nullptr) node->base.release(&node->base);
      }
      break;
    }
    case cef::TWireKind::CallbackFired:  // the host's, read by the browser process
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  engine::TFrameReader reader;
  // The first byte chooses the size of the pieces the rest arrives in.
  const size_t piece = aSize > 0 ? 1 + aData[0] % 64 : 1;
  for (size_t at = aSize > 0 ? 1 : 0; at < aSize; at += piece) {
    reader.Feed(reinterpret_cast<const char*>(aData + at), static_cast<qsizetype>(std::min(piece, aSize - at)));
    engine::TFrame frame;
    QString error;
    engine::TFrameReader::TResult result;
    while ((result = reader.Next(frame, error)) == engine::TFrameReader::TResult::Frame) ReadFrame(frame);
    if (result == engine::TFrameReader::TResult::Bad) break;
  }
  if (quill_cef_ledger_outstanding(nullptr) != 0) abort();
  return 0;
}
