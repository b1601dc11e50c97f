// A windowless browser's drag and drop through the system's (a scripted stand-in):
// a drag over the registered window reaches the host's drag-target calls in order
// with the dragged text and the point in the window; a drag the page starts runs
// the system's drag loop on the main thread and ends with the two source calls, a
// drop or Escape deciding the operation reported.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFDragAndDropMgr.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFDragData.h"
#include "chromium/wrappers/uCEFInputFunctions.h"
#include "support/ole/FakeOleDragDropHook.h"

namespace {

// Runs windowless drag and drop in both directions with the system side replaced by a fake OLE
// hook and fixed window positions. For incoming drags the hook plays another program dragging over
// the registered window, and the tests read the recorded drag_target calls of the browser host.
// For outgoing drags the page's request is made through DoStartDragging, the hook plays the drag
// loop from a list of steps, and the drag_source calls are read. The record is shared by a whole
// test, so it is cleared with ForgetScriptedRecordedCalls before each part that compares it.
constexpr win::HWND CDropWindow = 0x4242;
// The drop window's client area starts at (100, 50) on the screen.
constexpr int CLeft = 100;
constexpr int CTop = 50;

// Window hooks that only place the drop window and the pointer.
class TPlacedWindowHooks final : public ICefWindowHooks {
 public:
  win::HWND FindChildWindow(win::HWND, const QString&, const std::optional<QString>&) const override { return 0; }
  std::unique_ptr<ICefWindowHook> HookWindow(win::HWND, TCefWindowHookProc) override { return nullptr; }
  void InvalidateWindow(win::HWND) override {}
  // Only the drop window has an offset, so a conversion made against another window would show up
  // as coordinates that are 100 and 50 too large.
  QPoint ScreenToClient(win::HWND aWindow, QPoint aScreen) const override {
    return aWindow == CDropWindow ? aScreen - QPoint(CLeft, CTop) : aScreen;
  }
  // The pointer is at (130, 70) on the screen, which ScreenToClient turns into (30, 20) in the
  // drop window; the page drag is expected to end at that point.
  QPoint CursorPos() const override { return {CLeft + 30, CTop + 20}; }
};

class CefComponentDragDrop : public TCefComponentFixture {
 protected:
  void SetUp() override {
    TCefComponentFixture::SetUp();
    // A scenario that fails to load ends SetUp here, before either hook is installed.
    ASSERT_TRUE(LoadComponentScenario("page-commands.json"));
    ole::SetDragDropHook(FHook);
    SetCefWindowHooks(&FWindowHooks);
  }
  void TearDown() override {
    // The hooks were registered by a plain pointer to a fixture member, so they are withdrawn
    // before that member is destroyed.
    SetCefWindowHooks(nullptr);
    ole::SetDragDropHook(nullptr);
    // The hook keeps the data object of the last drag; it is let go before the base fixture is
    // taken down.
    FHook->FLastData.Reset();
    TCefComponentFixture::TearDown();
  }
  // A windowless browser whose drop target is the drop window.
  [[nodiscard]] bool Start(TChromiumCore& aCore) {
    if (!CreateAndWait(aCore)) return false;
    // The browser has to exist first: without a windowless browser this call registers nothing,
    // and the check below would fail.
    aCore.InitializeDragAndDrop(CDropWindow);
    return FHook->Target(CDropWindow) != nullptr;
  }
  [[nodiscard]] static TRefPtr<ICefDragData> Text(const QString& aText) {
    TRefPtr<ICefDragData> data = TCefDragDataRef::New();
    if (data) data->SetFragmentText(aText);
    return data;
  }
  // The data object a drag of aText from another program offers.
  [[nodiscard]] static com::TComPtr<TOLEDataObject> Offer(const QString& aText) {
    const TCEFDragAndDropMgr manager;
    TOLEFormatArray formats{};
    TOLEMediumArray media{};
    // The manager's own conversion fills both arrays, and count tells the data object how many of
    // their entries to take.
    const std::size_t count = manager.DragDataToFormats(Text(aText), formats, media);
    return com::MakeComObject<TOLEDataObject>(formats.data(), media.data(), count);
  }
  // The host's drag calls since the last ForgetScriptedRecordedCalls.
  [[nodiscard]] static QStringList DragCalls() {
    QStringList calls = ScriptedRecordedMembers(QStringLiteral("cef_browser_host_t"));
    // The record holds the other host calls too; dropping them lets the tests compare the complete
    // drag sequence exactly.
    calls.removeIf([](const QString& aMember) { return !aMember.startsWith(QLatin1String("drag_")); });
    return calls;
  }
  [[nodiscard]] static QJsonArray ArgumentsOf(const QString& aMember) {
    return ScriptedRecordedCall(aMember).value(QStringLiteral("arguments")).toArray();
  }
  // The drag works in device pixels and the host is told logical ones, so expected values go
  // through the same scale factor and do not depend on its size.
  [[nodiscard]] static int Logical(int aValue) { return DeviceToLogical(aValue, GlobalCEFApp()->DeviceScaleFactor()); }

  const std::shared_ptr<TFakeOleDragDropHook> FHook = std::make_shared<TFakeOleDragDropHook>();
  TPlacedWindowHooks FWindowHooks;
};

TEST_F(CefComponentDragDrop, OnlyAWindowlessBrowserRegistersItsDropTargetAndOnlyOnce) {
  TChromiumCore core;
  core.InitializeDragAndDrop(CDropWindow);
  EXPECT_EQ(FHook->Target(CDropWindow), nullptr) << "no windowless browser yet";
  ASSERT_TRUE(CreateAndWait(core));
  // A zero handle does not use up the one registration: the next call, with a real window, still
  // succeeds.
  core.InitializeDragAndDrop(0);
  core.InitializeDragAndDrop(CDropWindow);
  ASSERT_NE(FHook->Target(CDropWindow), nullptr);
  core.InitializeDragAndDrop(CDropWindow + 1);
  EXPECT_EQ(FHook->Target(CDropWindow + 1), nullptr) << "a second window is not taken";
  core.ShutdownDragAndDrop();
  EXPECT_EQ(FHook->Target(CDropWindow), nullptr) << "revoked";
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentDragDrop, ADragOverTheWindowReachesTheHostInOrderWithItsTextAndThePageAnswers) {
  TChromiumCore core;
  ASSERT_TRUE(Start(core));
  const auto data = Offer(QStringLiteral("abc"));
  core.SetDragOperations(DRAG_OPERATION_COPY);  // as the page's cursor update would
  ForgetScriptedRecordedCalls();
  const win::DWORD offered = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  // The screen point (160, 90) is (60, 40) in the window. Copy and move are offered but the page
  // allows only copy, so copy is the effect that comes back.
  EXPECT_EQ(FHook->DragOnto(CDropWindow, data.Get(), {CLeft + 60, CTop + 40}, offered), DROPEFFECT_COPY);
  // Of the three moves one follows the enter, one precedes the drop, and the one between them is
  // the drag's own.
  EXPECT_EQ(DragCalls(), QStringList({"drag_target_drag_enter", "drag_target_drag_over", "drag_target_drag_over",
                                      "drag_target_drag_over", "drag_target_drop"}))
      << "enter and drop are each followed and preceded by a move";
  const QJsonArray enter = ArgumentsOf("drag_target_drag_enter");
  EXPECT_EQ(enter.at(0).toObject(), QJsonObject({{"fragment_text", "abc"}}));
  const QJsonObject at = enter.at(1).toObject();
  EXPECT_EQ(at.value("x").toInt(), Logical(60));
  EXPECT_EQ(at.value("y").toInt(), Logical(40));
  // The host receives everything the source offers, copy and move, and not just the copy the page
  // has settled on.
  EXPECT_EQ(enter.at(2).toInteger(), qint64(DropEffectToDragOperations(offered)));

  ForgetScriptedRecordedCalls();
  // The offer stays the same and only the page's permitted operations change, so the empty result
  // comes from the page's side.
  core.SetDragOperations(0);
  EXPECT_EQ(FHook->DragOnto(CDropWindow, data.Get(), {CLeft, CTop}, offered, true), DROPEFFECT_NONE)
      << "the page takes nothing";
  // This drag leaves the window instead of dropping, so the extra move that precedes a drop is
  // absent and two moves remain.
  EXPECT_EQ(DragCalls(), QStringList({"drag_target_drag_enter", "drag_target_drag_over", "drag_target_drag_over",
                                      "drag_target_drag_leave"}));
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentDragDrop, APageDragRunsTheSystemLoopAndEndsWithTheSourceCalls) {
  struct TCase {
    const char* FName;
    QList<TFakeOleDragDropHook::TStep> FSteps;
    std::uint32_t FOperation;
  };
  // Each step is what the drag loop reports: whether Escape is pressed, and the keys and buttons
  // held. The first step keeps the button down so the drag goes on; the second either releases it,
  // which drops, or presses Escape, which cancels.
  const QList<TCase> cases{
      {"released over a target", {{false, MK_LBUTTON}, {false, 0}}, DRAG_OPERATION_COPY},
      {"Escape", {{false, MK_LBUTTON}, {true, MK_LBUTTON}}, DRAG_OPERATION_NONE},
  };
  TChromiumCore core;
  ASSERT_TRUE(Start(core));
  bool answered = false;
  core.OnStartDragging = [&](TChromiumCore&, TCefBrowserArg, const TRefPtr<ICefDragData>&, std::uint32_t, int, int,
                             bool& aResult) { answered = aResult; };
  for (const TCase& item : cases) {
    SCOPED_TRACE(item.FName);
    FHook->FSteps = item.FSteps;
    // The effect is copy in both cases, so the NONE expected after Escape comes from the way the
    // loop ended and not from what the target offered.
    FHook->FDropEffect = DROPEFFECT_COPY;
    // The hook's counter runs on across the cases, so each case compares with its value at the
    // start.
    const int drags = FHook->FDragCount;
    ForgetScriptedRecordedCalls();
    // True only says that the component took the drag; the loop and the source calls come later,
    // while the test pumps. The start point (3, 4) is not the point reported at the end.
    EXPECT_TRUE(core.DoStartDragging(core.Browser(), Text(QStringLiteral("dragged")), DRAG_OPERATION_COPY, 3, 4));
    EXPECT_TRUE(answered) << "the event hears that the component took the drag";
    // Waiting for the second of the two source calls makes sure that both are in the record before
    // it is compared.
    ASSERT_TRUE(PumpUntil([] { return DragCalls().contains(QLatin1String("drag_source_system_drag_ended")); }));
    EXPECT_EQ(FHook->FDragCount, drags + 1);
    EXPECT_EQ(FHook->FLastOkEffects, win::DWORD(DROPEFFECT_COPY));
    win::FORMATETC unicode = OLEGlobalFormat(13);  // CF_UNICODETEXT
    EXPECT_EQ(FHook->FLastData->QueryGetData(&unicode), com::S_OK) << "the system was offered the text";
    EXPECT_EQ(DragCalls(), QStringList({"drag_source_ended_at", "drag_source_system_drag_ended"}));
    EXPECT_EQ(ArgumentsOf("drag_source_ended_at"), QJsonArray({Logical(30), Logical(20), int(item.FOperation)}))
        << "at the pointer, in the drop window";
    // The operations are back at zero after each drag, so a finished drag does not influence the
    // next one.
    EXPECT_EQ(core.DragOperations(), 0U);
  }
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentDragDrop, ADragWithNothingToOfferOrWithoutTheTargetIsLeftToThePage) {
  // This component has a windowless browser but never registers a drop window, which is enough to
  // turn the page's drag down.
  TChromiumCore plain;
  ASSERT_TRUE(CreateAndWait(plain));
  EXPECT_FALSE(plain.DoStartDragging(plain.Browser(), Text(QStringLiteral("dragged")), DRAG_OPERATION_COPY, 0, 0))
      << "drag and drop not initialised";
  TChromiumCore core;
  ASSERT_TRUE(Start(core));
  ForgetScriptedRecordedCalls();
  // Here the drop target is in place, but the fresh drag data holds no content to hand to the
  // system.
  EXPECT_FALSE(core.DoStartDragging(core.Browser(), TCefDragDataRef::New(), DRAG_OPERATION_COPY, 0, 0));
  // A drag loop would start with a delay, so a count of zero means something only after pumping
  // for a while.
  PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(FHook->FDragCount, 0);
  EXPECT_TRUE(DragCalls().isEmpty());
  EXPECT_TRUE(CloseAndWait(core));
  EXPECT_TRUE(CloseAndWait(plain));
}

}  // namespace
