// Every runtime callback crosses the wrapper framework: a structure pointer becomes
// a wrapper and is released, an Own object is handed over, identities are compared
// and a text argument is copied. Peers: a plain virtual call and a plain text copy,
// what the same work costs without the crossing.
#include <benchmark/benchmark.h>

#include <QString>

#include <cstdlib>
#include <memory>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFLibraryLoader.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

void BindRuntime() {
  static const bool bound = [] {
    const TCefLibraryLoad load = LoadCefRuntimeLibrary(QStringLiteral(QUILL_CEF_LIBRARY));
    SetCefLibLoaded(load.Status == TCefAplicationStatus::asLoaded);
    return CefLibLoaded();
  }();
  if (!bound) std::abort();
}

class ICefBenchValue : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual int GetType() = 0;
};

class TCefBenchValueRef : public TCefBaseRefCountedRef, public virtual ICefBenchValue {
 public:
  explicit TCefBenchValueRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  int GetType() override { return Data<cef_value_t>()->get_type(Data<cef_value_t>()); }
};

class TCefBenchVisitorOwn : public TCefBaseRefCountedOwn {
 public:
  TCefBenchVisitorOwn() : TCefBaseRefCountedOwn(sizeof(cef_string_visitor_t)) {
    Data<cef_string_visitor_t>()->visit = [](cef_string_visitor_t* aSelf, const cef_string_t* aText) {
      CefCallbackBoundary("cef_string_visitor_visit", [&] {
        if (auto* object = ObjectAs<TCefBenchVisitorOwn>(aSelf)) object->Visit(CefStringToText(aText));
      });
    };
  }
  virtual void Visit(const QString& aText) { FLength += aText.size(); }
  [[nodiscard]] cef_string_visitor_t* Structure() const { return Data<cef_string_visitor_t>(); }
  qsizetype FLength = 0;
};

// The peer of the crossing: an ordinary virtual call on a counted object.
class TPlainValue {
 public:
  virtual ~TPlainValue() = default;
  virtual int GetType() { return 1; }
};

void BM_CefUnWrapRelease(benchmark::State& aState) {
  BindRuntime();
  cef_value_t* value = GCefExports.cef_value_create();
  for (auto _ : aState) {
    value->base.add_ref(&value->base);  // the reference a callback argument carries
    TRefPtr<ICefBenchValue> wrapper = TCefBaseRefCountedRef::UnWrap<TCefBenchValueRef, ICefBenchValue>(value);
    benchmark::DoNotOptimize(wrapper->GetType());
  }
  value->base.release(&value->base);
}
BENCHMARK(BM_CefUnWrapRelease);

void BM_CefUnWrapRelease_Peer_VirtualCall(benchmark::State& aState) {
  auto plain = std::make_unique<TPlainValue>();
  TPlainValue* volatile object = plain.get();
  for (auto _ : aState) benchmark::DoNotOptimize(object->GetType());
}
BENCHMARK(BM_CefUnWrapRelease_Peer_VirtualCall);

void BM_CefWrap(benchmark::State& aState) {
  BindRuntime();
  auto visitor = MakeCounted<TCefBenchVisitorOwn>();
  for (auto _ : aState) {
    cef_base_ref_counted_t* handed = visitor->Wrap();
    benchmark::DoNotOptimize(handed);
    handed->release(handed);  // the runtime gives it back
  }
}
BENCHMARK(BM_CefWrap);

void BM_CefWrap_Peer_VirtualCall(benchmark::State& aState) { BM_CefUnWrapRelease_Peer_VirtualCall(aState); }
BENCHMARK(BM_CefWrap_Peer_VirtualCall);

void BM_CefSameAs(benchmark::State& aState) {
  BindRuntime();
  cef_value_t* value = GCefExports.cef_value_create();
  value->base.add_ref(&value->base);
  TRefPtr<ICefBenchValue> first = TCefBaseRefCountedRef::UnWrap<TCefBenchValueRef, ICefBenchValue>(value);
  TRefPtr<ICefBenchValue> second = TCefBaseRefCountedRef::UnWrap<TCefBenchValueRef, ICefBenchValue>(value);
  for (auto _ : aState) benchmark::DoNotOptimize(first->SameAs(second.get()));
}
BENCHMARK(BM_CefSameAs);

void BM_CefSameAs_Peer_VirtualCall(benchmark::State& aState) { BM_CefUnWrapRelease_Peer_VirtualCall(aState); }
BENCHMARK(BM_CefSameAs_Peer_VirtualCall);

const QString& Text() {
  static const QString text = QStringLiteral("https://www.example.test/a/page/with/a/long/enough/address?q=1");
  return text;
}

void BM_CefOwnCallbackWithText(benchmark::State& aState) {
  BindRuntime();
  auto visitor = MakeCounted<TCefBenchVisitorOwn>();
  cef_string_visitor_t* structure = visitor->Structure();
  const cef_string_t text = TextToCefString(Text());
  for (auto _ : aState) structure->visit(structure, &text);
  benchmark::DoNotOptimize(visitor->FLength);
}
BENCHMARK(BM_CefOwnCallbackWithText);

void BM_CefOwnCallbackWithText_Peer_TextCopy(benchmark::State& aState) {
  auto visitor = MakeCounted<TCefBenchVisitorOwn>();
  TCefBenchVisitorOwn* volatile object = visitor.get();
  const QString& text = Text();
  for (auto _ : aState) object->Visit(QString(text.constData(), text.size()));
  benchmark::DoNotOptimize(visitor->FLength);
}
BENCHMARK(BM_CefOwnCallbackWithText_Peer_TextCopy);

}  // namespace
