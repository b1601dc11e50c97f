// Context menus: the handler's members and what they answer, the parameters as
// the runtime reports them, the menu model's operations (each on its own
// member), and a scripted menu the component reads and extends.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <vector>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefComponentFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFClientHandler.h"
#include "chromium/wrappers/uCEFContextMenuHandler.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "platform/runtimes/chromium/capi/cef_test.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

// Tests context menus at three depths. Fake structures filled in by the test show which member a
// wrapper calls and what it does with the answer; a menu made by the runtime shows that the
// operations have their effect; a scripted browser takes a menu from the runtime to the component
// and back. Calls into the fakes leave their traces in globals and function statics, because plain
// C function pointers carry no state, and a test empties these before it uses them. Wrappers live
// in inner blocks where the reference count, or the runtime's shutdown, depends on their being
// gone.
const char* const CContextMenu = QUILL_SCENARIO_DIR "/context-menu.json";

// A structure of the runtime's kind made here, whose members the test sets.
template <class TStruct>
class TFakeRuntimeObject : public TCefBaseRefCountedOwn {
 public:
  // Has the base set up a structure as large as the runtime's, so that a wrapper can treat it like
  // one that came from there.
  TFakeRuntimeObject() : TCefBaseRefCountedOwn(sizeof(TStruct)) {}
  // Gives access without touching the reference count, unlike Give(), which adds a reference that
  // the receiver must return.
  TStruct* S() { return Data<TStruct>(); }
  // The structure with one reference for a wrapper to take over.
  TStruct* Give() { return reinterpret_cast<TStruct*>(Wrap()); }
};

// The menu members the fake model was called on, by their place in the
// structure.
std::vector<int> GMenuCalls;

// Declared without a body, so a member whose type does not fit the form below fails to compile.
template <int I, class TMember>
struct TMenuSlot;
// Takes a member's pointer type apart into result and arguments. One template thus serves members
// of different signatures, and Call has exactly the type of the member it is assigned to, with no
// cast needed.
template <int I, class TResult, class... TArgs>
struct TMenuSlot<I, TResult (*)(cef_menu_model_t*, TArgs...)> {
  static TResult Call(cef_menu_model_t*, TArgs...) {
    // The number is part of the function's type arguments, so each slot has its own Call and
    // reports itself.
    GMenuCalls.push_back(I);
    // The zero value of the result: 0, null or the enumeration's 0.
    return TResult{};
  }
};

class TFakeMenuModel : public TFakeRuntimeObject<cef_menu_model_t> {
 public:
  // Numbers the members from 0 to 55, and the test calls the wrapper's operations in the same
  // order. If a member is added in between, the numbers after it, the calls in the test and the 56
  // expected there must all move along. The decltype reads each signature from the member itself,
  // so number and member name are all that has to be kept right here.
  TFakeMenuModel() {
    cef_menu_model_t* s = S();
    s->is_sub_menu = TMenuSlot<0, decltype(s->is_sub_menu)>::Call;
    s->clear = TMenuSlot<1, decltype(s->clear)>::Call;
    s->get_count = TMenuSlot<2, decltype(s->get_count)>::Call;
    s->add_separator = TMenuSlot<3, decltype(s->add_separator)>::Call;
    s->add_item = TMenuSlot<4, decltype(s->add_item)>::Call;
    s->add_check_item = TMenuSlot<5, decltype(s->add_check_item)>::Call;
    s->add_radio_item = TMenuSlot<6, decltype(s->add_radio_item)>::Call;
    s->add_sub_menu = TMenuSlot<7, decltype(s->add_sub_menu)>::Call;
    s->insert_separator_at = TMenuSlot<8, decltype(s->insert_separator_at)>::Call;
    s->insert_item_at = TMenuSlot<9, decltype(s->insert_item_at)>::Call;
    s->insert_check_item_at = TMenuSlot<10, decltype(s->insert_check_item_at)>::Call;
    s->insert_radio_item_at = TMenuSlot<11, decltype(s->insert_radio_item_at)>::Call;
    s->insert_sub_menu_at = TMenuSlot<12, decltype(s->insert_sub_menu_at)>::Call;
    s->remove = TMenuSlot<13, decltype(s->remove)>::Call;
    s->remove_at = TMenuSlot<14, decltype(s->remove_at)>::Call;
    s->get_index_of = TMenuSlot<15, decltype(s->get_index_of)>::Call;
    s->get_command_id_at = TMenuSlot<16, decltype(s->get_command_id_at)>::Call;
    s->set_command_id_at = TMenuSlot<17, decltype(s->set_command_id_at)>::Call;
    s->get_label = TMenuSlot<18, decltype(s->get_label)>::Call;
    s->get_label_at = TMenuSlot<19, decltype(s->get_label_at)>::Call;
    s->set_label = TMenuSlot<20, decltype(s->set_label)>::Call;
    s->set_label_at = TMenuSlot<21, decltype(s->set_label_at)>::Call;
    s->get_type = TMenuSlot<22, decltype(s->get_type)>::Call;
    s->get_type_at = TMenuSlot<23, decltype(s->get_type_at)>::Call;
    s->get_group_id = TMenuSlot<24, decltype(s->get_group_id)>::Call;
    s->get_group_id_at = TMenuSlot<25, decltype(s->get_group_id_at)>::Call;
    s->set_group_id = TMenuSlot<26, decltype(s->set_group_id)>::Call;
    s->set_group_id_at = TMenuSlot<27, decltype(s->set_group_id_at)>::Call;
    s->get_sub_menu = TMenuSlot<28, decltype(s->get_sub_menu)>::Call;
    s->get_sub_menu_at = TMenuSlot<29, decltype(s->get_sub_menu_at)>::Call;
    s->is_visible = TMenuSlot<30, decltype(s->is_visible)>::Call;
    s->is_visible_at = TMenuSlot<31, decltype(s->is_visible_at)>::Call;
    s->set_visible = TMenuSlot<32, decltype(s->set_visible)>::Call;
    s->set_visible_at = TMenuSlot<33, decltype(s->set_visible_at)>::Call;
    s->is_enabled = TMenuSlot<34, decltype(s->is_enabled)>::Call;
    s->is_enabled_at = TMenuSlot<35, decltype(s->is_enabled_at)>::Call;
    s->set_enabled = TMenuSlot<36, decltype(s->set_enabled)>::Call;
    s->set_enabled_at = TMenuSlot<37, decltype(s->set_enabled_at)>::Call;
    s->is_checked = TMenuSlot<38, decltype(s->is_checked)>::Call;
    s->is_checked_at = TMenuSlot<39, decltype(s->is_checked_at)>::Call;
    s->set_checked = TMenuSlot<40, decltype(s->set_checked)>::Call;
    s->set_checked_at = TMenuSlot<41, decltype(s->set_checked_at)>::Call;
    s->has_accelerator = TMenuSlot<42, decltype(s->has_accelerator)>::Call;
    s->has_accelerator_at = TMenuSlot<43, decltype(s->has_accelerator_at)>::Call;
    s->set_accelerator = TMenuSlot<44, decltype(s->set_accelerator)>::Call;
    s->set_accelerator_at = TMenuSlot<45, decltype(s->set_accelerator_at)>::Call;
    s->remove_accelerator = TMenuSlot<46, decltype(s->remove_accelerator)>::Call;
    s->remove_accelerator_at = TMenuSlot<47, decltype(s->remove_accelerator_at)>::Call;
    s->get_accelerator = TMenuSlot<48, decltype(s->get_accelerator)>::Call;
    s->get_accelerator_at = TMenuSlot<49, decltype(s->get_accelerator_at)>::Call;
    s->set_color = TMenuSlot<50, decltype(s->set_color)>::Call;
    s->set_color_at = TMenuSlot<51, decltype(s->set_color_at)>::Call;
    s->get_color = TMenuSlot<52, decltype(s->get_color)>::Call;
    s->get_color_at = TMenuSlot<53, decltype(s->get_color_at)>::Call;
    s->set_font_list = TMenuSlot<54, decltype(s->set_font_list)>::Call;
    s->set_font_list_at = TMenuSlot<55, decltype(s->set_font_list_at)>::Call;
  }
};

class CefContextMenu : public TCefComponentFixture {};

// Calls each operation once and expects the numbers 0 to 55 in a row. An operation wired to its
// neighbour, say SetLabel calling set_label_at, would show as 21 in place of 20.
TEST_F(CefContextMenu, EachMenuOperationCallsItsOwnMemberInOrder) {
  const auto fake = MakeCounted<TFakeMenuModel>();
  GMenuCalls.clear();
  {
    // The wrapper takes over the reference from Give() and returns it when this block ends, which
    // the count after the block relies on.
    const TRefPtr<ICefMenuModel> m = TCefMenuModelRef::UnWrap(fake->Give());
    const QString label = QStringLiteral("&Open");
    // The key and the three flags start at values the fake never writes. A flag that reads false
    // afterwards was therefore set by the wrapper, and a key that is still 7 was left alone.
    int key = 7;
    bool shift = true;
    bool ctrl = true;
    bool alt = true;
    TCefColor colour = 0;
    (void)m->IsSubMenu();
    (void)m->Clear();
    (void)m->GetCount();
    (void)m->AddSeparator();
    (void)m->AddItem(1, label);
    (void)m->AddCheckItem(1, label);
    (void)m->AddRadioItem(1, label, 2);
    (void)m->AddSubMenu(1, label);
    (void)m->InsertSeparatorAt(0);
    (void)m->InsertItemAt(0, 1, label);
    (void)m->InsertCheckItemAt(0, 1, label);
    (void)m->InsertRadioItemAt(0, 1, label, 2);
    (void)m->InsertSubMenuAt(0, 1, label);
    (void)m->Remove(1);
    (void)m->RemoveAt(0);
    (void)m->GetIndexOf(1);
    (void)m->GetCommandIdAt(0);
    (void)m->SetCommandIdAt(0, 1);
    (void)m->GetLabel(1);
    (void)m->GetLabelAt(0);
    (void)m->SetLabel(1, label);
    (void)m->SetLabelAt(0, label);
    (void)m->GetType(1);
    (void)m->GetTypeAt(0);
    (void)m->GetGroupId(1);
    (void)m->GetGroupIdAt(0);
    (void)m->SetGroupId(1, 2);
    (void)m->SetGroupIdAt(0, 2);
    (void)m->GetSubMenu(1);
    (void)m->GetSubMenuAt(0);
    (void)m->IsVisible(1);
    (void)m->IsVisibleAt(0);
    (void)m->SetVisible(1, true);
    (void)m->SetVisibleAt(0, true);
    (void)m->IsEnabled(1);
    (void)m->IsEnabledAt(0);
    (void)m->SetEnabled(1, true);
    (void)m->SetEnabledAt(0, true);
    (void)m->IsChecked(1);
    (void)m->IsCheckedAt(0);
    (void)m->SetChecked(1, true);
    (void)m->SetCheckedAt(0, true);
    (void)m->HasAccelerator(1);
    (void)m->HasAcceleratorAt(0);
    (void)m->SetAccelerator(1, 65, true, false, true);
    (void)m->SetAcceleratorAt(0, 65, true, false, true);
    (void)m->RemoveAccelerator(1);
    (void)m->RemoveAcceleratorAt(0);
    (void)m->GetAccelerator(1, key, shift, ctrl, alt);
    (void)m->GetAcceleratorAt(0, key, shift, ctrl, alt);
    (void)m->SetColor(1, CEF_MENU_COLOR_TEXT, 0xff000000);
    (void)m->SetColorAt(-1, CEF_MENU_COLOR_TEXT, 0xff000000);
    (void)m->GetColor(1, CEF_MENU_COLOR_TEXT, colour);
    (void)m->GetColorAt(-1, CEF_MENU_COLOR_TEXT, colour);
    (void)m->SetFontList(1, label);
    (void)m->SetFontListAt(0, label);
    // The runtime answered 0 and left the modifier flags unwritten: they read
    // false.
    EXPECT_FALSE(shift);
    EXPECT_FALSE(ctrl);
    EXPECT_FALSE(alt);
    EXPECT_EQ(key, 7) << "the key code is the runtime's to write";
  }
  // Comparing whole lists catches a call too few, one too many and a wrong order alike.
  std::vector<int> wanted(56);
  for (int i = 0; i < 56; ++i) wanted[i] = i;
  EXPECT_EQ(GMenuCalls, wanted);
  EXPECT_EQ(fake->RefCount(), 1) << "the wrapper gave its reference back";
}

// Uses a model the runtime made, here without a delegate, so results come from stored menu items
// and not from canned answers.
TEST_F(CefContextMenu, ARuntimeMenuKeepsWhatItsOperationsPutInItsSubMenus) {
  const TRefPtr<ICefMenuModel> menu = TCefMenuModelRef::New(nullptr);
  ASSERT_TRUE(menu);
  EXPECT_FALSE(menu->IsSubMenu());
  EXPECT_TRUE(menu->AddItem(100, QStringLiteral("Back")));
  EXPECT_TRUE(menu->AddSeparator());
  EXPECT_TRUE(menu->AddCheckItem(101, QStringLiteral("Spelling")));
  EXPECT_TRUE(menu->SetChecked(101, true));
  EXPECT_TRUE(menu->IsChecked(101));
  EXPECT_TRUE(menu->IsVisible(100));
  // Positions count from 0 and the separator takes one: 100 is at 0, the separator at 1 and 101 at
  // 2.
  EXPECT_EQ(menu->GetIndexOf(101), 2);
  EXPECT_EQ(menu->GetIndexOf(999), -1) << "as the runtime answers";

  const TRefPtr<ICefMenuModel> more = menu->AddSubMenu(200, QStringLiteral("Mehr …"));
  ASSERT_TRUE(more);
  EXPECT_TRUE(more->IsSubMenu());
  EXPECT_TRUE(more->AddItem(202, QStringLiteral("Second")));
  // Inserted at the front, so 202, which was added first, moves to position 1.
  EXPECT_TRUE(more->InsertItemAt(0, 201, QStringLiteral("First")));
  // Fetched anew by its command, not reused: items kept only in the first wrapper would be missing
  // here.
  const TRefPtr<ICefMenuModel> again = menu->GetSubMenu(200);
  ASSERT_TRUE(again);
  ASSERT_EQ(again->GetCount(), 2U) << "the items went into the runtime's own sub-menu";
  EXPECT_EQ(again->GetLabelAt(0), QStringLiteral("First"));
  EXPECT_EQ(again->GetCommandIdAt(1), 202);
  EXPECT_EQ(menu->GetLabel(200), QStringLiteral("Mehr …"));
  EXPECT_FALSE(menu->GetSubMenu(100)) << "an item without a sub-menu gives none";

  int key = 0;
  // Starts at true like the other two, so that the failed query below is seen to reset them to
  // false.
  bool shift = true;
  bool ctrl = true;
  bool alt = true;
  EXPECT_FALSE(menu->GetAccelerator(100, key, shift, ctrl, alt));
  EXPECT_FALSE(shift || ctrl || alt);
  // The arguments after the key are shift, ctrl and alt, so only alt is set and only alt may come
  // back true.
  EXPECT_TRUE(menu->SetAccelerator(100, 37, false, false, true));
  EXPECT_TRUE(menu->GetAccelerator(100, key, shift, ctrl, alt));
  EXPECT_EQ(key, 37);
  EXPECT_FALSE(shift);
  EXPECT_FALSE(ctrl);
  EXPECT_TRUE(alt);
  EXPECT_TRUE(menu->Remove(100));
  // The menu held 100, the separator, 101 and the sub-menu 200; without 100 three are left.
  EXPECT_EQ(menu->GetCount(), 3U);
}

// Checks three cases: no list to fill, where the runtime must not be asked at all; a list that
// already has an entry; and an answer of 0, which gives false.
TEST_F(CefContextMenu, ParametersReadTheRuntimesAnswersAndANullSuggestionListCallsNothing) {
  static int suggestionCalls = 0;
  // The static keeps its value when the test is repeated in one process, so it starts from 0 here.
  suggestionCalls = 0;
  const auto fake = MakeCounted<TFakeRuntimeObject<cef_context_menu_params_t>>();
  fake->S()->get_dictionary_suggestions = [](cef_context_menu_params_t*, cef_string_list_t aList) {
    ++suggestionCalls;
    for (const char* word : {"quill", "quilt"}) {
      const QString text = QString::fromLatin1(word);
      // Made from a named text, so that the characters are still there when the runtime's list
      // takes its copy.
      const cef_string_t view = TextToCefString(text);
      GCefExports.cef_string_list_append(aList, &view);
    }
    return 1;
  };
  // Answers 2 because the runtime's int means true for anything but 0; a comparison with 1 would
  // fail.
  fake->S()->is_editable = [](cef_context_menu_params_t*) { return 2; };
  const TRefPtr<ICefContextMenuParams> params = TCefContextMenuParamsRef::UnWrap(fake->Give());
  EXPECT_FALSE(params->GetDictionarySuggestions(nullptr));
  EXPECT_EQ(suggestionCalls, 0);
  QStringList words{"kept"};
  EXPECT_TRUE(params->GetDictionarySuggestions(&words));
  EXPECT_EQ(words, QStringList({"kept", "quill", "quilt"})) << "appended to what the list held";
  EXPECT_TRUE(params->IsEditable());

  // Changed while the wrapper already exists. That works because the wrapper reads the member from
  // the structure at the time of the call.
  fake->S()->get_dictionary_suggestions = [](cef_context_menu_params_t*, cef_string_list_t) { return 0; };
  words.clear();
  EXPECT_FALSE(params->GetDictionarySuggestions(&words));
  EXPECT_TRUE(words.isEmpty());
}

// Cont must pass both numbers on unchanged, and Cancel must go to its own member.
TEST_F(CefContextMenu, TheRunCallbackPassesTheChoiceOn) {
  static QStringList calls;
  calls.clear();
  const auto fake = MakeCounted<TFakeRuntimeObject<cef_run_context_menu_callback_t>>();
  fake->S()->cont = [](cef_run_context_menu_callback_t*, int aCommand, uint32_t aFlags) {
    calls << QStringLiteral("cont %1 %2").arg(aCommand).arg(aFlags);
  };
  fake->S()->cancel = [](cef_run_context_menu_callback_t*) { calls << QStringLiteral("cancel"); };
  {
    const TRefPtr<ICefRunContextMenuCallback> callback = TCefRunContextMenuCallbackRef::UnWrap(fake->Give());
    // The flags have only the highest bit set. Unsigned all the way this is 2147483648; a detour
    // through a signed int would show as a negative number.
    callback->Cont(26501, 0x80000000U);
    callback->Cancel();
  }
  EXPECT_EQ(calls, QStringList({"cont 26501 2147483648", "cancel"}));
  // The count is back at 1 because the wrapper returned its reference at the end of the block.
  EXPECT_EQ(fake->RefCount(), 1);
}

// Calls the handler's structure members directly, with null for browser, frame, parameters and
// model. Without an answer set, the run and command members return 0, which leaves the menu and
// the command to the runtime.
TEST_F(CefContextMenu, AComponentWithOnlyBeforeAndCommandAnswersTheRestWithDefaults) {
  const TRefPtr<ICefContextMenuHandler> handler = MakeCounted<TCustomContextMenuHandler>(FCell);
  auto* s = reinterpret_cast<cef_context_menu_handler_t*>(handler->Wrap());
  const auto callback = MakeCounted<TFakeRuntimeObject<cef_run_context_menu_callback_t>>();
  // Give() adds a reference that belongs to the handler once the call is made. The handler has to
  // return it even though nobody wants the callback.
  EXPECT_EQ(s->run_context_menu(s, nullptr, nullptr, nullptr, nullptr, callback->Give()), 0);
  EXPECT_EQ(callback->RefCount(), 1) << "the callback's reference went back";
  s->on_context_menu_dismissed(s, nullptr, nullptr);
  EXPECT_EQ(s->on_context_menu_command(s, nullptr, nullptr, nullptr, 26500, 0), 0) << "a command it does not handle";
  FComponent.Answer(QStringLiteral("DoContextMenuCommand"), true);
  // The same member now returns 1 because the component accepts the command; command and flags
  // arrive in its arguments as "26501" and "4".
  EXPECT_EQ(s->on_context_menu_command(s, nullptr, nullptr, nullptr, 26501, 4), 1);
  QStringList names;
  for (const TChromiumEventCall& call : FComponent.Calls()) names << call.Name;
  EXPECT_EQ(names, QStringList(
                       {"DoRunContextMenu", "DoContextMenuDismissed", "DoContextMenuCommand", "DoContextMenuCommand"}));
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"null", "null", "null", "26501", "4"}));

  handler->RemoveReferences();
  EXPECT_EQ(s->on_context_menu_command(s, nullptr, nullptr, nullptr, 26501, 4), 0);
  // Has no result, so only the number of recorded calls, still four, shows that it raised nothing.
  s->on_before_context_menu(s, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(FComponent.Calls().size(), 4U) << "nothing is raised after RemoveReferences";
  s->base.release(&s->base);
}

// The Chromium tab's component: it reads what the menu is for and adds its
// entries.
class TMenuComponent : public TRecordingChromiumEvents {
 public:
  // Does all its work on parameters and model during the call, as the runtime allows neither to be
  // kept afterwards. What the test wants to see later is stored as plain text.
  void DoBeforeContextMenu(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                           const TRefPtr<ICefContextMenuParams>& params, const TRefPtr<ICefMenuModel>& model) override {
    TRecordingChromiumEvents::DoBeforeContextMenu(browser, frame, params, model);
    const std::lock_guard lock(FLock);
    // Ten entries in a fixed order; the test compares them by position with the values of the
    // scenario.
    Read = QStringList{QString::number(params->GetXCoord()),
                       QString::number(params->GetYCoord()),
                       QString::number(params->GetTypeFlags()),
                       params->GetLinkUrl(),
                       params->GetSourceUrl(),
                       params->HasImageContents() ? "image" : "no image",
                       params->GetTitleText(),
                       QString::number(params->GetMediaType()),
                       params->GetSelectionText(),
                       params->IsEditable() ? "editable" : "not editable"};
    (void)model->AddSeparator();
    (void)model->AddItem(26500, QStringLiteral("Open in a new tab"));
    // The item goes in through this wrapper and is read back through a second one fetched by
    // command. The label is right only if both stand for the same sub-menu of the runtime.
    const TRefPtr<ICefMenuModel> more = model->AddSubMenu(26510, QStringLiteral("Copy"));
    (void)more->InsertItemAt(0, 26511, QStringLiteral("Copy the address"));
    const TRefPtr<ICefMenuModel> again = model->GetSubMenu(26510);
    SubMenu = again ? again->GetLabelAt(0) : QString();
    (void)model->InsertSeparatorAt(1);
  }
  // Returns a copy taken under the lock, so the caller can compare it without holding anything.
  [[nodiscard]] QStringList ReadParams() const {
    const std::lock_guard lock(FLock);
    return Read;
  }
  [[nodiscard]] QString SubMenuLabel() const {
    const std::lock_guard lock(FLock);
    return SubMenu;
  }

 private:
  mutable std::mutex FLock;  // guards Read and SubMenu
  QStringList Read;
  QString SubMenu;
};

// Asks the scripted runtime for its record of the steps played, as JSON. Gives an empty array if
// either of the two exports is missing, which the caller's check for four steps then reports.
QJsonArray ScenarioRecord() {
  // The declaration is used only for its type; the function itself is looked up by name while the
  // test runs.
  auto* record = reinterpret_cast<decltype(&quill_cef_scenario_record)>(ScriptedCefExport("quill_cef_scenario_record"));
  auto* free = reinterpret_cast<decltype(&quill_cef_ledger_free_text)>(ScriptedCefExport("quill_cef_ledger_free_text"));
  if (record == nullptr || free == nullptr) return {};
  char* text = record();
  // The parsed array holds its own data, so the text can go back right after, through the
  // runtime's own free function as it was allocated there.
  const QJsonArray steps = QJsonDocument::fromJson(QByteArray(text)).array();
  free(text);
  return steps;
}

class CefScriptedContextMenu : public TCefScriptedBindingFixture {};

// Follows one menu through the four steps of the scenario: before it opens, the run request, a
// command and the dismissal. The component's notes show what it was given, and the scenario's
// record shows what the runtime got back.
TEST_F(CefScriptedContextMenu, TheComponentReadsTheParametersAndExtendsTheRuntimesMenu) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CContextMenu));
  TMenuComponent component;
  // The client asks this while it is made, so the answer has to be there before the browser is
  // opened.
  component.Answer(QStringLiteral("MustCreateContextMenuHandler"), true);
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  {
    const TRefPtr<ICefBrowser> browser =
        OpenScriptedBrowser(MakeCounted<TCustomClientHandler>(cell, false), /*aWindowless=*/true);
    ASSERT_TRUE(browser);
    // The steps run while the test goes on, so all four must be over before notes and record are
    // read.
    ASSERT_TRUE(WaitScenarioPlayed(4));
    EXPECT_EQ(component.ReadParams(),
              QStringList({"12", "34", QString::number(CEF_CM_TYPEFLAG_LINK | CEF_CM_TYPEFLAG_MEDIA),
                           "https://www.example.test/l", "https://www.example.test/i.png", "image", "Ein Bild",
                           QString::number(CEF_CM_MEDIATYPE_IMAGE), "Quillmere", "editable"}));
    EXPECT_EQ(component.SubMenuLabel(), QStringLiteral("Copy the address"));
    const QJsonArray steps = ScenarioRecord();
    ASSERT_EQ(steps.size(), 4);
    QStringList items;
    for (const QJsonValue& item :
         steps.at(0).toObject().value("out").toObject().value("model").toObject().value("items").toArray())
      items << QString::number(item.toObject().value("command_id").toInt());
    // The runtime's menu starts with 100. The component appends a separator, 26500 and 26510, then
    // inserts another separator at position 1, which gives 100, -1, -1, 26500, 26510. Separators
    // report -1.
    EXPECT_EQ(items, QStringList({"100", "-1", "-1", "26500", "26510"})) << "the runtime's own menu was extended";
    EXPECT_EQ(steps.at(1).toObject().value("answer").toDouble(), 0.0) << "run_context_menu";
    EXPECT_EQ(steps.at(2).toObject().value("answer").toDouble(), 0.0) << "a command the component left alone";
    EXPECT_TRUE(steps.at(3).toObject().value("delivered").toBool()) << "the dismissal reached the handler";
    QStringList names;
    // Leaves out the MustCreate questions, which stand in the same log, and keeps the four events
    // in their order.
    for (const TChromiumEventCall& call : component.Calls())
      if (call.Name.startsWith(QLatin1String("Do"))) names << call.Name;
    EXPECT_EQ(names, QStringList({"DoBeforeContextMenu", "DoRunContextMenu", "DoContextMenuCommand",
                                  "DoContextMenuDismissed"}));
    EXPECT_TRUE(CloseScriptedBrowser(browser));
  }
  // Comes after the block, so the test's browser reference is gone before the runtime shuts down.
  // The cell is cleared last, while the component still exists.
  GCefExports.cef_shutdown();
  cell->Clear();
}

}  // namespace
