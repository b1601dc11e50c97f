// Feeds any bytes to the control-port reader whole and one byte at a time, and
// checks that both give the same replies; every reply goes through the event
// and argument parsers.
#include <cstdint>
#include <cstdlib>

#include "nettools/uTorControlReader.h"

namespace {

// Two fresh readers with the same small limits take the input, one in a single feed and one byte
// by byte, and ReadAll collects the replies each gives. The entry point compares the two lists by
// count, then by each line's text and data. A reply goes on to the event and argument parsers once
// its lines have matched, so parsing the whole-feed copy is enough.
QList<TTorReply> ReadAll(const QByteArray& aData, bool aBytewise, bool& aFailed) {
  TTorControlReader Reader(TTorControlReader::TLimits{1024, 16384, 64});
  QList<TTorReply> Replies;
  // One feed can complete several replies, so Next is called until it gives something else. Only
  // trError sets aFailed; any other result just ends this drain.
  const auto Drain = [&] {
    TTorReply Reply;
    for (;;) {
      const TTorControlReader::TResult Result = Reader.Next(Reply);
      if (Result == TTorControlReader::TResult::trReply) {
        Replies << Reply;
        continue;
      }
      aFailed = Result == TTorControlReader::TResult::trError;
      return;
    }
  };
  if (aBytewise) {
    // The loop ends at the first error, so a failed reader gets no further bytes.
    for (qsizetype I = 0; I < aData.size() && !aFailed; ++I) {
      Reader.Feed(QByteArrayView(aData.constData() + I, 1));
      Drain();
    }
  } else {
    Reader.Feed(aData);
    Drain();
  }
  return Replies;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Data(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  bool WholeFailed = false;
  bool BytesFailed = false;
  const QList<TTorReply> Whole = ReadAll(Data, false, WholeFailed);
  const QList<TTorReply> Bytes = ReadAll(Data, true, BytesFailed);
  if (Whole.size() != Bytes.size()) std::abort();
  for (qsizetype I = 0; I < Whole.size(); ++I) {
    if (Whole[I].Lines.size() != Bytes[I].Lines.size()) std::abort();
    for (qsizetype L = 0; L < Whole[I].Lines.size(); ++L)
      if (Whole[I].Lines[L].Text != Bytes[I].Lines[L].Text || Whole[I].Lines[L].Data != Bytes[I].Lines[L].Data)
        std::abort();
    if (const auto Event = ParseTorEvent(Whole[I]))
      if (Event->Bootstrap.Progress < 0 || Event->Bootstrap.Progress > 100) std::abort();
    for (const TTorReplyLine& Line : Whole[I].Lines) (void)ParseTorArguments(Line.Text);
  }
  return 0;
}
