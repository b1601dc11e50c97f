// The command line and process messages.
#include <gtest/gtest.h>

#include "CefTestStrings.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "support/CefLedgerFixture.h"

namespace {

// These tests drive command lines and process messages through the C function tables, without
// starting a runtime. A command line is built from an argument array or from one text, changed
// through its members, and read back as program, switches, arguments or whole text. Copies are
// checked by changing the original after copying. Objects obtained from the interface are released
// by the test that got them.
class CefCommandLine : public TCefLedgerFixture {};

// A switch is split at its equals sign, so "--type=renderer" gives the name "type" and the value
// "renderer", and names are asked for without dashes. The bare "--" ends the switches: "--literal"
// after it is an argument, which leaves two switches. Reading the array back does not keep the
// input order: switches come first, then "--", then every argument, so "page.html" moves behind
// the separator.
TEST_F(CefCommandLine, ArgvSplitsIntoProgramSwitchesAndArguments) {
  cef_command_line_t* line = cef_command_line_create();
  const char* const argv[] = {"/opt/quillmere", "--type=renderer", "--no-sandbox", "page.html", "--", "--literal"};
  line->init_from_argv(line, 6, argv);
  EXPECT_EQ(TakeText(line->get_program(line)), "/opt/quillmere");
  const QString type = "type", sandbox = "no-sandbox", missing = "missing";
  const cef_string_t vtype = View(type), vsandbox = View(sandbox), vmissing = View(missing);
  EXPECT_EQ(TakeText(line->get_switch_value(line, &vtype)), "renderer");
  EXPECT_TRUE(line->has_switch(line, &vsandbox));
  EXPECT_FALSE(line->has_switch(line, &vmissing));
  cef_string_list_t arguments = cef_string_list_alloc();
  line->get_arguments(line, arguments);
  EXPECT_EQ(TakeItems(arguments), QStringList({"page.html", "--literal"}));
  cef_string_list_t all = cef_string_list_alloc();
  line->get_argv(line, all);
  EXPECT_EQ(TakeItems(all),
            QStringList({"/opt/quillmere", "--type=renderer", "--no-sandbox", "--", "page.html", "--literal"}));
  cef_string_map_t switches = cef_string_map_alloc();
  line->get_switches(line, switches);
  EXPECT_EQ(cef_string_map_size(switches), 2u);
  cef_string_map_free(switches);
  Release(line);
}

TEST_F(CefCommandLine, TextFormQuotesAndSwitchesChange) {
  cef_command_line_t* line = cef_command_line_create();
  const QString text = R"("/usr/bin/my app" --lang=fr "a file.txt")";
  const cef_string_t vtext = View(text);
  line->init_from_string(line, &vtext);
  const QString lang = "lang", de = "de", flag = "enable-gpu";
  const cef_string_t vlang = View(lang), vde = View(de), vflag = View(flag);
  line->append_switch_with_value(line, &vlang, &vde);  // replaces the value
  line->append_switch(line, &vflag);
  // The replaced switch keeps its place, the new one goes after it and before the argument, and
  // only parts with a space are quoted.
  EXPECT_EQ(TakeText(line->get_command_line_string(line)),
            R"("/usr/bin/my app" --lang=de --enable-gpu "a file.txt")");
  const QString wrapper = "gdb --args";
  const cef_string_t vwrapper = View(wrapper);
  line->prepend_wrapper(line, &vwrapper);
  // The wrapper text is itself split at the space, so the program is "gdb" and not "gdb --args".
  EXPECT_EQ(TakeText(line->get_program(line)), "gdb");
  // Copied before the reset, so what the copy still holds shows that the two share no state.
  cef_command_line_t* copy = line->copy(line);
  line->reset(line);
  EXPECT_FALSE(line->has_switches(line));
  EXPECT_TRUE(copy->has_switches(copy));
  EXPECT_TRUE(copy->has_arguments(copy));
  Release(line);
  Release(copy);
}

TEST_F(CefCommandLine, TheGlobalOneIsThisProcessAndReadOnly) {
  cef_command_line_t* global = cef_command_line_get_global();
  ASSERT_NE(global, nullptr);
  EXPECT_TRUE(global->is_read_only(global));
  // Only the end is compared, as the folder depends on the build. Renaming the test binary means
  // changing this name.
  EXPECT_TRUE(TakeText(global->get_program(global)).endsWith("test_runtime_chromium"));
  const QString other = "other";
  const cef_string_t vother = View(other);
  global->set_program(global, &vother);
  // The setter returns nothing, so reading the program back is the only way to see that the
  // read-only object ignored it.
  EXPECT_NE(TakeText(global->get_program(global)), other);
  Release(global);
}

TEST_F(CefCommandLine, ProcessMessagesCarryANameAndArguments) {
  const QString name = "DOMVisited", empty;
  const cef_string_t vname = View(name), vempty = View(empty);
  EXPECT_EQ(cef_process_message_create(&vempty), nullptr);
  cef_process_message_t* message = cef_process_message_create(&vname);
  ASSERT_NE(message, nullptr);
  cef_list_value_t* arguments = message->get_argument_list(message);
  ASSERT_TRUE(arguments->set_int(arguments, 0, 42));
  // Each get_argument_list call hands out a reference to be released; the value stays in the
  // message.
  Release(arguments);
  cef_process_message_t* copy = message->copy(message);
  arguments = message->get_argument_list(message);
  // Changes the original after the copy was made. The copy still answers 42 and not 7, so its
  // argument list is its own.
  ASSERT_TRUE(arguments->set_int(arguments, 0, 7));
  Release(arguments);
  cef_list_value_t* copied = copy->get_argument_list(copy);
  EXPECT_EQ(copied->get_int(copied, 0), 42);
  EXPECT_EQ(TakeText(copy->get_name(copy)), name);
  Release(copied);
  Release(copy);
  Release(message);
}

}  // namespace
