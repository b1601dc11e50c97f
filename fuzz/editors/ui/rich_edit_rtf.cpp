// Streams any bytes as RTF into the rich edit, then writes the content out and
// reads it back: the control must hold the same text after the second reading,
// and writing it again must give the same RTF.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "editors/ui/uRichEditRTF.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/RichEdit.h"
#include "platform/win/Messages.h"

namespace {
TRichEdit* Edit = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  win::InitMainThread();
  static int argc = 1;
  static char name[] = "fuzz_rich_edit_rtf";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process, as Qt's own globals go first.
  static TApplication* const App = std::make_unique<TApplication>(argc, argv).release();
  (void)App;
  Edit = TComponent::Create<TRichEdit>().release();
  Edit->SetBounds(0, 0, 400, 300);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString Input = QString::fromLatin1(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  LoadRichEditRTF(*Edit, Input);
  const QString First = SaveRichEditRTF(*Edit);
  const QString Text = Edit->TextRange(0, Edit->TextLength());
  LoadRichEditRTF(*Edit, First);
  // What the writer wrote reads back as the same text and writes the same again.
  if (Edit->TextRange(0, Edit->TextLength()) != Text) std::abort();
  if (SaveRichEditRTF(*Edit) != First) std::abort();
  return 0;
}
