// The render handler of windowless browsers, the drag handler and the runtime's
// drag data: what the runtime receives back from the static functions, what the
// component is handed, and the drag data read and written through the runtime.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefHandlerTestSupport.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFDragData.h"
#include "chromium/wrappers/uCEFDragHandler.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFRenderHandler.h"
#include "chromium/wrappers/uCEFStreamWriter.h"

namespace {

// The scenario played by the scripted runtime in the last test; the paint sizes expected there
// come from it.
const char* const COffscreenPaints = QUILL_SCENARIO_DIR "/offscreen-paints.json";

// Drag data in the runtime's place: three file names, a fixed image hotspot,
// and a count of the file-name asks.
class TRuntimeDragData : public TRuntimeObject {
 public:
  // Fills in only the two entries these tests use. A test that makes the wrapper call another one
  // has to set it here first.
  TRuntimeDragData() : TRuntimeObject(sizeof(cef_drag_data_t)) {
    auto* data = Data<cef_drag_data_t>();
    data->get_file_names = [](cef_drag_data_t* aSelf, cef_string_list_t aNames) {
      // The lambda becomes a plain C function pointer and cannot capture, so the object is
      // recovered from the structure pointer it is called with.
      auto* self = ObjectAs<TRuntimeDragData>(aSelf);
      // Counted before the HasFiles check, so a refused ask is counted as well.
      ++self->FileNameAsks;
      if (!self->HasFiles) return 0;
      for (const char* name : {"/tmp/a.txt", "/tmp/b.txt", "/tmp/c.txt"}) {
        const QString text = QString::fromLatin1(name);
        // The record borrows the QString's UTF-16 buffer: the null destructor means nobody frees
        // it through the record, and text has to live until the append has copied it. The
        // const_cast is there because the C record's pointer is not const.
        const cef_string_t record{reinterpret_cast<char16_t*>(const_cast<QChar*>(text.constData())),
                                  static_cast<std::size_t>(text.size()), nullptr};
        GCefExports.cef_string_list_append(aNames, &record);
      }
      return 1;
    };
    // A negative value and the largest 32-bit int show that the point passes through without
    // clamping or narrowing.
    data->get_image_hotspot = [](cef_drag_data_t*) { return cef_point_t{-7, 2147483647}; };
  }
  int FileNameAsks = 0;
  bool HasFiles = true;
};

class CefRenderHandler : public TCefBindingFixture {
 protected:
  // Declared before FCell, which is built from its address and is destroyed first.
  TWritingChromiumEvents FComponent;
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
  // The cell is emptied before the base class tears down, so a handler that is still referenced by
  // then no longer reaches FComponent through it.
  void TearDown() override {
    FCell->Clear();
    TCefBindingFixture::TearDown();
  }
};

TEST_F(CefRenderHandler, AnEmptyViewReachesTheRuntimeAsEightHundredBySixHundred) {
  // Returned is what the component writes into the rectangle, Received what the runtime must find
  // there. Width and height are judged separately: 1024 by -5 keeps its 1024 and gets only the
  // height 600, while -1 by 700 gets only the width 800. The position is kept, negative or not.
  struct TCase {
    const char* Name;
    TCefRect Returned;
    TCefRect Received;
  };
  const std::vector<TCase> cases{
      {"0 by 0", {0, 0, 0, 0}, {0, 0, 800, 600}},
      {"1024 by -5", {3, 4, 1024, -5}, {3, 4, 1024, 600}},
      {"-1 by 700", {-2, -3, -1, 700}, {-2, -3, 800, 700}},
      {"a real view", {0, 0, 640, 480}, {0, 0, 640, 480}},
  };
  const auto handler = MakeCounted<TCustomRenderHandler>(FCell);
  // Gives access to the handler's C structure, so the test calls the function pointers just as the
  // runtime would.
  const TRuntimeHold<cef_render_handler_t> structure(handler);
  for (const TCase& c : cases) {
    FComponent.ViewRect = c.Returned;
    // None of the expected values is 9, so a field the handler failed to write would show.
    cef_rect_t rect{9, 9, 9, 9};
    structure->get_view_rect(structure.get(), nullptr, &rect);
    EXPECT_EQ(std::tie(rect.x, rect.y, rect.width, rect.height),
              std::tie(c.Received.x, c.Received.y, c.Received.width, c.Received.height))
        << c.Name;
  }
  // One question for each of the four cases; the same count after the calls below shows that those
  // did not reach the component.
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoGetViewRect")), 4);

  // Without a component, and through a structure that is not a render handler,
  // the runtime still never gets an empty view.
  handler->RemoveReferences();
  // With no component to ask, the handler has only the caller's own record to go by, so it starts
  // with an empty size.
  cef_rect_t rect{1, 2, 0, 0};
  structure->get_view_rect(structure.get(), nullptr, &rect);
  EXPECT_EQ(std::tie(rect.width, rect.height), std::tuple(800, 600));
  const auto other = MakeCounted<TRuntimeObject>(sizeof(cef_render_handler_t));
  const TRuntimeHold<cef_render_handler_t> notOurs(other);
  rect = {1, 2, 0, -1};
  // The function belongs to our handler but the self pointer belongs to another object, so the
  // handler must recognise that and not treat it as its own. The position 1, 2 stays, and the 0
  // and -1 become 800 and 600.
  structure->get_view_rect(notOurs.get(), nullptr, &rect);
  EXPECT_EQ(std::tie(rect.x, rect.y, rect.width, rect.height), std::tuple(1, 2, 800, 600));
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoGetViewRect")), 4);
}

TEST_F(CefRenderHandler, TheAccessibilityHandlerGoesToTheRuntimeWithOneMoreReference) {
  const auto handler = MakeCounted<TCustomRenderHandler>(FCell);
  const TRuntimeHold<cef_render_handler_t> structure(handler);
  EXPECT_EQ(structure->get_accessibility_handler(structure.get()), nullptr) << "the component yields none";

  const auto accessibility = MakeCounted<TTestAccessibilityHandler>();
  FComponent.Accessibility = accessibility;
  void* given = structure->get_accessibility_handler(structure.get());
  ASSERT_NE(given, nullptr);
  // The pointer handed out is the structure of the very handler the component holds, not a new one
  // around it.
  EXPECT_TRUE(accessibility->SameAs(given));
  EXPECT_EQ(accessibility->RefCount(), 3) << "the test's, the component's and the runtime's";
  // The reference-counting base is the first member of a CEF structure, which is what makes this
  // cast valid. The release plays the runtime giving back the reference it received.
  auto* base = static_cast<cef_base_ref_counted_t*>(given);
  base->release(base);
  FComponent.Accessibility.reset();
  // With the runtime's and the component's references gone only the test's own is left; a higher
  // count would mean that the question leaks a reference each time.
  EXPECT_EQ(accessibility->RefCount(), 1);
}

TEST_F(CefRenderHandler, TheGeometryQuestionsFillTheRuntimesRecordsOnlyWithTheComponentsAnswer) {
  const auto handler = MakeCounted<TCustomRenderHandler>(FCell);
  const TRuntimeHold<cef_render_handler_t> structure(handler);
  cef_rect_t rect{};
  cef_screen_info_t info{};
  int x = 0, y = 0;
  // Until the component is told to answer true, each of the three questions has to come back as 0,
  // which tells the runtime that the record holds no answer.
  EXPECT_EQ(structure->get_root_screen_rect(structure.get(), nullptr, &rect), 0);
  EXPECT_EQ(structure->get_screen_point(structure.get(), nullptr, 10, 20, &x, &y), 0);
  EXPECT_EQ(structure->get_screen_info(structure.get(), nullptr, &info), 0);
  FComponent.Answer(QStringLiteral("DoGetRootScreenRect"), true);
  FComponent.Answer(QStringLiteral("DoGetScreenPoint"), true);
  FComponent.Answer(QStringLiteral("DoGetScreenInfo"), true);
  EXPECT_EQ(structure->get_root_screen_rect(structure.get(), nullptr, &rect), 1);
  EXPECT_EQ(structure->get_screen_point(structure.get(), nullptr, 10, 20, &x, &y), 1);
  EXPECT_EQ(structure->get_screen_info(structure.get(), nullptr, &info), 1);
  EXPECT_EQ(FComponent.Calls().back().Arguments.first(), QStringLiteral("null")) << "no browser, a null interface";
  // The screen point was the last question but one. Its first argument is the browser, so mid(1,
  // 2) picks the view coordinates 10 and 20.
  const auto point = FComponent.Calls().at(FComponent.Calls().size() - 2).Arguments;
  EXPECT_EQ(point.mid(1, 2), QStringList({"10", "20"}));

  handler->RemoveReferences();
  FComponent.ClearCalls();
  EXPECT_EQ(structure->get_root_screen_rect(structure.get(), nullptr, &rect), 0);
  // The answer 0 tells the runtime that no drag was started. The drag data is null, so no
  // reference has to be given back here.
  EXPECT_EQ(structure->start_dragging(structure.get(), nullptr, nullptr, DRAG_OPERATION_COPY, 1, 2), 0);
  EXPECT_TRUE(FComponent.Calls().empty()) << "nothing is raised after RemoveReferences";
}

TEST_F(CefRenderHandler, TheNotificationsReachTheComponentWithTheirArguments) {
  const auto handler = MakeCounted<TCustomRenderHandler>(FCell);
  const TRuntimeHold<cef_render_handler_t> structure(handler);
  const cef_rect_t rects[2]{{0, 0, 10, 10}, {5, 5, 2, 2}};
  const cef_range_t range{3, 9};
  const QString selected = QStringLiteral("Grüße");
  // Another borrowed view: selected has to outlive the call that reads it.
  const cef_string_t text{reinterpret_cast<char16_t*>(const_cast<QChar*>(selected.constData())),
                          static_cast<std::size_t>(selected.size()), nullptr};
  // Any nonzero int counts as true, so the 7 has to reach the component as a plain true.
  structure->on_popup_show(structure.get(), nullptr, 7);
  structure->on_popup_size(structure.get(), nullptr, &rects[0]);
  structure->on_accelerated_paint(structure.get(), nullptr, PET_POPUP, 2, rects, nullptr);
  structure->update_drag_cursor(structure.get(), nullptr, DRAG_OPERATION_MOVE);
  structure->on_scroll_offset_changed(structure.get(), nullptr, 1.5, -2.25);
  structure->on_ime_composition_range_changed(structure.get(), nullptr, &range, 2, rects);
  structure->on_text_selection_changed(structure.get(), nullptr, &text, &range);
  structure->on_virtual_keyboard_requested(structure.get(), nullptr, CEF_TEXT_INPUT_MODE_EMAIL);
  // The calls are compared as one list, so their order counts too. Pointers are recorded only as
  // set or null: the accelerated paint shows element type 1 for the popup, two rectangles, a
  // rectangle array that is set and a handle that is null.
  EXPECT_EQ(CallsPastTheBrowser(FComponent),
            QStringList({"DoPopupShow(true)", "DoPopupSize(set)", "DoAcceleratedPaint(1,2,set,null)",
                         QStringLiteral("DoUpdateDragCursor(%1)").arg(int(DRAG_OPERATION_MOVE)),
                         "DoScrollOffsetChanged(1.5,-2.25)", "DoIMECompositionRangeChanged(set,2,set)",
                         "DoTextSelectionChanged(Grüße,set)",
                         QStringLiteral("DoVirtualKeyboardRequested(%1)").arg(int(CEF_TEXT_INPUT_MODE_EMAIL))}));
}

TEST_F(CefRenderHandler, ADragEntersTheComponentOnlyWhileItIsThere) {
  const auto runtimeData = MakeCounted<TRuntimeDragData>();
  {
    const auto handler = MakeCounted<TCustomDragHandler>(TCefEventsCellRef());
    const TRuntimeHold<cef_drag_handler_t> structure(handler);
    // Give hands over a reference that the handler has to release even when there is no component
    // and the answer is 0. The HasOneRef check at the end of the test covers this call too.
    EXPECT_EQ(
        structure->on_drag_enter(structure.get(), nullptr, runtimeData->Give<cef_drag_data_t>(), DRAG_OPERATION_COPY),
        0)
        << "without events";
  }
  const auto handler = MakeCounted<TCustomDragHandler>(FCell);
  const TRuntimeHold<cef_drag_handler_t> structure(handler);
  FComponent.Answer(QStringLiteral("DoDragEnter"), true);
  EXPECT_EQ(
      structure->on_drag_enter(structure.get(), nullptr, runtimeData->Give<cef_drag_data_t>(), DRAG_OPERATION_LINK), 1);
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "set", QString::number(DRAG_OPERATION_LINK)}));
  const cef_draggable_region_t regions[1]{{{0, 0, 100, 20}, 1}};
  const auto frame = MakeCounted<TRuntimeObject>(sizeof(cef_frame_t));
  structure->on_draggable_regions_changed(structure.get(), nullptr, frame->Give<cef_frame_t>(), 1, regions);
  // In order: no browser, a frame, one region, and the array holding it.
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "set", "1", "set"}));
  handler->RemoveReferences();
  EXPECT_EQ(structure->on_drag_enter(structure.get(), nullptr, nullptr, DRAG_OPERATION_COPY), 0);
  // Only the handler with a live component raised the event; the one without events and the
  // cleared one added nothing.
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoDragEnter")), 1);
  EXPECT_TRUE(runtimeData->HasOneRef()) << "every drag data handed over went back";
  EXPECT_TRUE(frame->HasOneRef());
}

TEST_F(CefRenderHandler, FileNamesAreAppendedToTheCallersListAndCountedWithIt) {
  const auto runtimeData = MakeCounted<TRuntimeDragData>();
  const TRefPtr<ICefDragData> data = TCefDragDataRef::UnWrap(runtimeData->Give<cef_drag_data_t>());
  QStringList names{QStringLiteral("first"), QStringLiteral("second")};
  // The result is the length of the whole list, the two names already there plus three from the
  // runtime, and not the number added.
  EXPECT_EQ(data->GetFileNames(&names), 5);
  EXPECT_EQ(names, QStringList({"first", "second", "/tmp/a.txt", "/tmp/b.txt", "/tmp/c.txt"}));
  EXPECT_EQ(data->GetFileNames(nullptr), 0);
  EXPECT_EQ(runtimeData->FileNameAsks, 1) << "no list, no runtime call";
  runtimeData->HasFiles = false;
  // A refusal gives 0 even though the list still holds five names, so the result cannot be read as
  // the list's length in that case.
  EXPECT_EQ(data->GetFileNames(&names), 0);
  EXPECT_EQ(names.size(), 5) << "a failed ask leaves the list as it was";

  const TCefPoint hotspot = data->GetImageHotspot();
  EXPECT_EQ(std::tie(hotspot.x, hotspot.y), std::tuple(-7, 2147483647));
}

TEST_F(CefRenderHandler, DragDataMadeByTheRuntimeReadsBackWhatItWasGiven) {
  const TRefPtr<ICefDragData> data = TCefDragDataRef::New();
  ASSERT_TRUE(data);
  EXPECT_FALSE(data->IsReadOnly());
  data->SetLinkUrl(QStringLiteral("https://www.example.test/ü"));
  data->SetLinkTitle(QStringLiteral("Example"));
  data->SetLinkMetadata(QStringLiteral("meta"));
  data->SetFragmentText(QStringLiteral("Some text"));
  data->SetFragmentHtml(QStringLiteral("<b>Some</b> text"));
  data->SetFragmentBaseUrl(QStringLiteral("https://www.example.test/"));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("notes.txt"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write("twelve bytes"), 12);
  }
  data->AddFile(path, QStringLiteral("notes.txt"));

  const TRefPtr<ICefDragData> copy = data->Clone();
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->SameAs(data.get()));
  // The clone has to match the original in each of these answers before it is changed further
  // down.
  for (const TRefPtr<ICefDragData>& each : {data, copy}) {
    EXPECT_TRUE(each->IsLink());
    EXPECT_TRUE(each->IsFragment());
    EXPECT_TRUE(each->IsFile());
    EXPECT_EQ(each->GetLinkUrl(), QStringLiteral("https://www.example.test/ü"));
    EXPECT_EQ(each->GetLinkTitle(), QStringLiteral("Example"));
    EXPECT_EQ(each->GetLinkMetadata(), QStringLiteral("meta"));
    EXPECT_EQ(each->GetFragmentText(), QStringLiteral("Some text"));
    EXPECT_EQ(each->GetFragmentHtml(), QStringLiteral("<b>Some</b> text"));
    EXPECT_EQ(each->GetFragmentBaseUrl(), QStringLiteral("https://www.example.test/"));
    EXPECT_EQ(each->GetFileName(), QStringLiteral("notes.txt"));
    // A fresh list for each pass, because GetFileNames appends and counts what is already there.
    QStringList names;
    EXPECT_EQ(each->GetFileNames(&names), 1);
    EXPECT_EQ(names, QStringList({"notes.txt"})) << "the names shown";
  }
  EXPECT_FALSE(data->HasImage());
  EXPECT_FALSE(data->GetImage());

  // The contents go into the runtime's file writer.
  EXPECT_EQ(data->GetFileContents(TRefPtr<ICefStreamWriter>()), 12U) << "a null writer asks the size only";
  const QString target = folder.filePath(QStringLiteral("copy.txt"));
  {
    const TRefPtr<ICefStreamWriter> writer = TCefStreamWriterRef::CreateForFile(target);
    ASSERT_TRUE(writer);
    EXPECT_EQ(data->GetFileContents(writer), 12U);
    EXPECT_EQ(writer->Flush(), 0);
  }
  QFile written(target);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), QByteArray("twelve bytes"));

  // Only the clone is emptied, so the original still being a file shows that the two do not share
  // their file list.
  copy->ClearFilenames();
  copy->ResetFileContents();
  QStringList names;
  EXPECT_EQ(copy->GetFileNames(&names), 0);
  EXPECT_FALSE(copy->IsFile());
  EXPECT_TRUE(data->IsFile()) << "the clone is a copy";
}

class CefScriptedOffscreen : public TCefScriptedBindingFixture {};

TEST_F(CefScriptedOffscreen, PaintsOfTheViewAndOfAPopupReachTheComponentWithTheirSizes) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(COffscreenPaints));
  TWritingChromiumEvents component;
  // Without this answer the component asks for no render handler, and the paints below depend on
  // one.
  component.Answer(QStringLiteral("MustCreateRenderHandler"), true);
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  {
    const TRefPtr<ICefBrowser> browser =
        OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), /*aWindowless=*/true);
    ASSERT_TRUE(browser);
    ASSERT_TRUE(WaitScenarioPlayed(3));
    // Paints are raised by the runtime on its own time, so the test waits for both before it
    // compares them.
    ASSERT_TRUE(WaitUntil([&] { return component.CountOf(QStringLiteral("DoPaint")) == 2; }));
    // From index 1, past the browser: element type, number of dirty rectangles, the rectangles,
    // the buffer, width and height. The first is the view (0) with two rectangles at 64 by 32, the
    // second the popup (1) with one at 16 by 8.
    EXPECT_EQ(ArgumentsOf(component, QStringLiteral("DoPaint"), 1),
              QStringList({"0,2,set,set,64,32", "1,1,set,set,16,8"}));
    EXPECT_EQ(component.CountOf(QStringLiteral("DoPopupShow")), 1);
    ASSERT_TRUE(CloseScriptedBrowser(browser));
  }
  GCefExports.cef_shutdown();
  // Cleared only after the shutdown, so events raised while closing still find the component,
  // which is alive until the function ends.
  cell->Clear();
}

}  // namespace
