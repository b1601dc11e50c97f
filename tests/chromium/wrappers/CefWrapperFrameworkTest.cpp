// The wrapper framework against the runtime's reference ledger: every reference a
// wrapper takes or hands over is given back exactly once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefTestWrappers.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "support/LogCapture.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

class CefWrapperFramework : public TCefBindingFixture {};

// An interface whose Wrap yields nothing.
class TNullWrap : public TInterfacedObject, public virtual ICefBaseRefCounted {
 public:
  cef_base_ref_counted_t* Wrap() override { return nullptr; }
  bool SameAs(const void*) override { return false; }
  bool SameAs(ICefBaseRefCounted*) override { return false; }
  bool HasOneRef() override { return false; }
  bool HasAtLeastOneRef() override { return false; }
  void DestroyOtherRefs() override {}
};

cef_base_ref_counted_t* Base(void* aStructure) { return static_cast<cef_base_ref_counted_t*>(aStructure); }

TEST_F(CefWrapperFramework, UnwrappingOnePointerTwiceGivesTwoWrappersOfOneStructure) {
  cef_value_t* value = GCefExports.cef_value_create();
  ASSERT_NE(value, nullptr);
  value->base.add_ref(&value->base);  // the second pointer's own reference
  TRefPtr<ICefTestValue> first = TCefBaseRefCountedRef::UnWrap<TCefTestValueRef, ICefTestValue>(value);
  TRefPtr<ICefTestValue> second = TCefBaseRefCountedRef::UnWrap<TCefTestValueRef, ICefTestValue>(value);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get()) << "wrappers are never cached";
  EXPECT_TRUE(first->SameAs(second.get()));
  EXPECT_TRUE(second->SameAs(value));
  EXPECT_EQ(first->GetType(), VTYPE_NULL);
  EXPECT_EQ(CefLedgerOutstanding("cef_value_t"), 2) << "one reference for each wrapper";
  first.reset();
  EXPECT_TRUE(second->HasOneRef()) << "the first wrapper gave back its one reference";
  EXPECT_FALSE(TCefBaseRefCountedRef::UnWrap<TCefTestValueRef>(nullptr)) << "no wrapper over null";
  EXPECT_THROW((void)MakeCounted<TCefTestValueRef>(nullptr), std::logic_error);
}

TEST_F(CefWrapperFramework, EveryWrapHandsOneReferenceTheRuntimeReleases) {
  TRefPtr<ICefTestValue> value = TCefTestValueRef::New();
  cef_base_ref_counted_t* handed[3] = {value->Wrap(), value->Wrap(), value->Wrap()};
  EXPECT_EQ(CefLedgerOutstanding("cef_value_t"), 1 + 3);
  for (cef_base_ref_counted_t* reference : handed) reference->release(reference);
  EXPECT_TRUE(value->HasOneRef());

  auto visitor = MakeCounted<TCefTestStringVisitorOwn>();
  cef_base_ref_counted_t* own[3] = {visitor->Wrap(), visitor->Wrap(), visitor->Wrap()};
  EXPECT_EQ(visitor->RefCount(), 4);
  for (cef_base_ref_counted_t* reference : own) EXPECT_EQ(reference->release(reference), 0);
  EXPECT_TRUE(visitor->HasOneRef());
  // The runtime holding our structure counts on the object's one count.
  ASSERT_TRUE(CefLedgerHold(Base(visitor->Structure())));
  EXPECT_EQ(visitor->RefCount(), 2);
  EXPECT_TRUE(CefLedgerReleaseHeld(Base(visitor->Structure())));
  EXPECT_EQ(visitor->RefCount(), 1);
}

TEST_F(CefWrapperFramework, AnOwnObjectLivesWhileTheRuntimeHoldsItAndItsLastReleaseFreesIt) {
  std::atomic<int> destroyed{0};
  auto visitor = MakeCounted<TCefTestStringVisitorOwn>(&destroyed);
  cef_base_ref_counted_t* held = visitor->Wrap();
  TCefTestStringVisitorOwn* object = visitor.get();
  visitor.reset();
  EXPECT_EQ(destroyed.load(), 0);
  auto* structure = reinterpret_cast<cef_string_visitor_t*>(held);
  CallVisit(structure, QStringLiteral("still here"));
  EXPECT_EQ(object->LastVisit(), QStringLiteral("still here")) << "the runtime's call reaches the object";
  EXPECT_EQ(held->has_one_ref(held), 1);
  EXPECT_EQ(held->release(held), 1);
  EXPECT_EQ(destroyed.load(), 1);
}

TEST_F(CefWrapperFramework, SameAsWithNothingToCompareIsFalseAndKeepsNoReference) {
  TRefPtr<ICefTestValue> value = TCefTestValueRef::New();
  auto visitor = MakeCounted<TCefTestStringVisitorOwn>();
  auto nothing = MakeCounted<TNullWrap>();
  EXPECT_FALSE(value->SameAs(static_cast<ICefBaseRefCounted*>(nullptr)));
  EXPECT_FALSE(value->SameAs(nothing.get()));
  EXPECT_FALSE(visitor->SameAs(nothing.get()));
  EXPECT_FALSE(visitor->SameAs(value.get()));
  EXPECT_FALSE(value->SameAs(visitor.get()));
  EXPECT_TRUE(visitor->SameAs(visitor.get()));
  EXPECT_EQ(visitor->RefCount(), 1);
  EXPECT_TRUE(value->HasOneRef());
}

TEST_F(CefWrapperFramework, DestroyOtherRefsLeavesOneReference) {
  auto visitor = MakeCounted<TCefTestStringVisitorOwn>();
  for (int i = 0; i < 3; ++i) (void)visitor->Wrap();
  ASSERT_EQ(visitor->RefCount(), 4);
  visitor->DestroyOtherRefs();
  EXPECT_EQ(visitor->RefCount(), 1);
  visitor->DestroyOtherRefs();
  EXPECT_EQ(visitor->RefCount(), 1) << "one reference stays";
  TRefPtr<ICefTestValue> value = TCefTestValueRef::New();
  cef_base_ref_counted_t* extra = value->Wrap();
  value->DestroyOtherRefs();
  EXPECT_FALSE(value->HasOneRef()) << "a Ref wrapper drops nothing";
  extra->release(extra);
}

TEST_F(CefWrapperFramework, StaticFunctionsFindOnlyTheirOwnClass) {
  auto visitor = MakeCounted<TCefTestStringVisitorOwn>();
  EXPECT_EQ(TCefBaseRefCountedOwn::ObjectOf(nullptr), nullptr);
  EXPECT_EQ(TCefBaseRefCountedOwn::ObjectAs<TCustomTestFocusHandler>(visitor->Structure()), nullptr);
  EXPECT_EQ(TCefBaseRefCountedOwn::ObjectAs<TCefTestStringVisitorOwn>(visitor->Structure()), visitor.get());
  EXPECT_EQ(visitor->Structure()->base.size, sizeof(cef_string_visitor_t));
}

TEST_F(CefWrapperFramework, NoTaskIsPostedWithoutATaskOrARuntime) {
  EXPECT_FALSE(CefPostTask(TID_UI, nullptr));
  EXPECT_FALSE(CefPostDelayedTask(TID_IO, nullptr, 10));
  SetCefLibLoaded(false);
  EXPECT_FALSE(CefCurrentlyOn(TID_UI));
  SetCefLibLoaded(true);
}

class CefCustomForwards : public TCefBindingFixture {
 protected:
  TRecordingChromiumEvents FComponent;
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
};

TEST_F(CefCustomForwards, AOnceCalledObjectDeliversOnce) {
  auto visitor = MakeCounted<TCustomTestStringVisitor>(FCell);
  CallVisit(visitor->Structure(), QStringLiteral("<html>"));
  CallVisit(visitor->Structure(), QStringLiteral("again"));
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoTextResultAvailable")), 1);
  EXPECT_EQ(FComponent.Calls().front().Arguments, QStringList{QStringLiteral("<html>")});
}

TEST_F(CefCustomForwards, AfterRemoveReferencesAHandlerAnswersItsDefaults) {
  auto handler = MakeCounted<TCustomTestFocusHandler>(FCell);
  cef_focus_handler_t* structure = handler->Structure();
  FComponent.Answer(QStringLiteral("DoSetFocus"), true);
  EXPECT_EQ(structure->on_set_focus(structure, nullptr, FOCUS_SOURCE_SYSTEM), 1);
  handler->RemoveReferences();
  EXPECT_EQ(structure->on_set_focus(structure, nullptr, FOCUS_SOURCE_SYSTEM), 0);
  structure->on_take_focus(structure, nullptr, 1);
  EXPECT_EQ(FComponent.Calls().size(), 1u);

  // The component clearing its cell silences every object that holds it.
  auto other = MakeCounted<TCustomTestFocusHandler>(FCell);
  FCell->Clear();
  EXPECT_EQ(other->Structure()->on_set_focus(other->Structure(), nullptr, FOCUS_SOURCE_SYSTEM), 0);
  EXPECT_EQ(FComponent.Calls().size(), 1u);
}

TEST_F(CefCustomForwards, AnExceptionOfAForwardIsReportedOnceAndTheRuntimeGetsTheDefault) {
  TLogCapture log;
  FComponent.Answer(QStringLiteral("DoSetFocus"), true);
  FComponent.SetHook([](const QString& aOperation) { throw std::runtime_error(aOperation.toStdString()); });
  auto handler = MakeCounted<TCustomTestFocusHandler>(FCell);
  auto visitor = MakeCounted<TCustomTestStringVisitor>(FCell);
  EXPECT_EQ(handler->Structure()->on_set_focus(handler->Structure(), nullptr, FOCUS_SOURCE_NAVIGATION), 0);
  handler->Structure()->on_take_focus(handler->Structure(), nullptr, 0);
  CallVisit(visitor->Structure(), QStringLiteral("text"));
  CallVisit(visitor->Structure(), QStringLiteral("text"));
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("cef_focus_handler_on_set_focus error : DoSetFocus")).size(),
            1);
  EXPECT_EQ(
      log.WarningsOf("quill.chromium", QStringLiteral("cef_focus_handler_on_take_focus error : DoTakeFocus")).size(), 1);
  EXPECT_EQ(
      log.WarningsOf("quill.chromium", QStringLiteral("cef_string_visitor_visit error : DoTextResultAvailable")).size(),
      1)
      << "the once-called visitor is closed after its failed delivery";
  EXPECT_EQ(log.WarningsOf("quill.chromium").size(), 3);
}

TEST_F(CefCustomForwards, ClearingWaitsForAForwardRunningOnARuntimeThread) {
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> waiting{true};
  FComponent.SetHook([&](const QString&) {
    if (waiting.exchange(false)) {
      entered.set_value();
      released.wait();
    }
  });
  auto handler = MakeCounted<TCustomTestFocusHandler>(FCell);
  cef_focus_handler_t* structure = handler->Structure();
  std::thread runtime([structure] { structure->on_take_focus(structure, nullptr, 1); });
  entered.get_future().wait();

  std::atomic<bool> cleared{false};
  std::thread component([&] {
    FCell->Clear();
    cleared = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(cleared.load()) << "the clearing waits for the running forward";
  EXPECT_EQ(structure->on_set_focus(structure, nullptr, FOCUS_SOURCE_SYSTEM), 0) << "no new forward starts";
  release.set_value();
  component.join();
  runtime.join();
  EXPECT_TRUE(cleared.load());
  structure->on_take_focus(structure, nullptr, 0);
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoTakeFocus")), 1);
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoSetFocus")), 0);
}

TEST_F(CefCustomForwards, TheComponentMayClearItsCellFromInsideItsOwnEvent) {
  FComponent.SetHook([this](const QString&) { FCell->Clear(); });
  auto handler = MakeCounted<TCustomTestFocusHandler>(FCell);
  handler->Structure()->on_take_focus(handler->Structure(), nullptr, 1);
  EXPECT_TRUE(FCell->IsCleared());
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoTakeFocus")), 1);
}

}  // namespace
