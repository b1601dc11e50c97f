// The menu model: items by index and by command id, sub-menus shared with their item.
#include <gtest/gtest.h>

#include "CefTestStrings.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "support/CefLedgerFixture.h"

namespace {

class CefMenuModel : public TCefLedgerFixture {};

TEST_F(CefMenuModel, ItemsInsertedIntoASubMenuShowThroughItsItem) {
  cef_menu_model_t* menu = cef_menu_model_create(nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->is_sub_menu(menu));
  const QString back = "Back", more = "More", first = "First", second = "Second";
  const cef_string_t vback = View(back), vmore = View(more), vfirst = View(first), vsecond = View(second);
  ASSERT_TRUE(menu->add_item(menu, 100, &vback));
  ASSERT_TRUE(menu->add_separator(menu));
  cef_menu_model_t* sub = menu->add_sub_menu(menu, 200, &vmore);
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->is_sub_menu(sub));
  ASSERT_TRUE(sub->add_item(sub, 201, &vsecond));
  ASSERT_TRUE(sub->insert_item_at(sub, 0, 202, &vfirst));
  Release(sub);

  EXPECT_EQ(menu->get_count(menu), 3u);
  EXPECT_EQ(menu->get_type_at(menu, 1), MENUITEMTYPE_SEPARATOR);
  EXPECT_EQ(menu->get_type(menu, 200), MENUITEMTYPE_SUBMENU);
  cef_menu_model_t* read = menu->get_sub_menu(menu, 200);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->get_count(read), 2u);
  EXPECT_EQ(TakeText(read->get_label_at(read, 0)), first);
  EXPECT_EQ(read->get_command_id_at(read, 1), 201);
  EXPECT_EQ(TakeText(read->get_label(read, 201)), second);
  Release(read);
  EXPECT_EQ(menu->get_sub_menu(menu, 100), nullptr);
  Release(menu);
}

TEST_F(CefMenuModel, CommandIdsLabelsAndStates) {
  cef_menu_model_t* menu = cef_menu_model_create(nullptr);
  const QString a = "A", b = "B", c = "C", renamed = "Renamed";
  const cef_string_t va = View(a), vb = View(b), vc = View(c), vrenamed = View(renamed);
  ASSERT_TRUE(menu->add_check_item(menu, 1, &va));
  ASSERT_TRUE(menu->add_radio_item(menu, 2, &vb, 7));
  ASSERT_TRUE(menu->insert_item_at(menu, 0, 3, &vc));
  EXPECT_FALSE(menu->insert_item_at(menu, 9, 4, &vc));  // past the end
  EXPECT_EQ(menu->get_index_of(menu, 2), 2);
  EXPECT_EQ(menu->get_index_of(menu, 42), -1);
  EXPECT_EQ(menu->get_group_id(menu, 2), 7);
  EXPECT_EQ(menu->get_type(menu, 1), MENUITEMTYPE_CHECK);
  EXPECT_TRUE(menu->set_label(menu, 1, &vrenamed));
  EXPECT_EQ(TakeText(menu->get_label_at(menu, 1)), renamed);
  EXPECT_EQ(menu->get_label(menu, 42), nullptr);
  EXPECT_TRUE(menu->is_visible(menu, 1));
  EXPECT_TRUE(menu->is_enabled(menu, 1));
  EXPECT_FALSE(menu->is_checked(menu, 1));
  EXPECT_TRUE(menu->set_checked(menu, 1, 1));
  EXPECT_TRUE(menu->set_enabled_at(menu, 0, 0));
  EXPECT_TRUE(menu->is_checked_at(menu, 1));
  EXPECT_FALSE(menu->is_enabled(menu, 3));
  EXPECT_FALSE(menu->set_visible(menu, 42, 0));
  EXPECT_TRUE(menu->set_command_id_at(menu, 0, 30));
  EXPECT_EQ(menu->get_index_of(menu, 30), 0);
  EXPECT_TRUE(menu->remove(menu, 30));
  EXPECT_FALSE(menu->remove(menu, 30));
  EXPECT_TRUE(menu->remove_at(menu, 0));
  EXPECT_EQ(menu->get_count(menu), 1u);
  EXPECT_TRUE(menu->clear(menu));
  EXPECT_EQ(menu->get_count(menu), 0u);
  Release(menu);
}

TEST_F(CefMenuModel, AcceleratorsColoursAndFonts) {
  cef_menu_model_t* menu = cef_menu_model_create(nullptr);
  const QString copy = "Copy", font = "Sans, 9px";
  const cef_string_t vcopy = View(copy), vfont = View(font);
  ASSERT_TRUE(menu->add_item(menu, 5, &vcopy));
  EXPECT_FALSE(menu->has_accelerator(menu, 5));
  EXPECT_TRUE(menu->set_accelerator(menu, 5, 'C', 0, 1, 0));
  int key = 0, shift = -1, ctrl = -1, alt = -1;
  ASSERT_TRUE(menu->get_accelerator_at(menu, 0, &key, &shift, &ctrl, &alt));
  EXPECT_EQ(key, 'C');
  EXPECT_EQ(shift, 0);
  EXPECT_EQ(ctrl, 1);
  EXPECT_EQ(alt, 0);
  EXPECT_TRUE(menu->remove_accelerator(menu, 5));
  EXPECT_FALSE(menu->get_accelerator(menu, 5, &key, &shift, &ctrl, &alt));
  EXPECT_TRUE(menu->set_color(menu, 5, CEF_MENU_COLOR_TEXT, 0xff102030));
  EXPECT_TRUE(menu->set_color_at(menu, -1, CEF_MENU_COLOR_BACKGROUND, 0xffffffff));
  cef_color_t colour = 0;
  ASSERT_TRUE(menu->get_color_at(menu, 0, CEF_MENU_COLOR_TEXT, &colour));
  EXPECT_EQ(colour, 0xff102030u);
  ASSERT_TRUE(menu->get_color_at(menu, -1, CEF_MENU_COLOR_BACKGROUND, &colour));
  EXPECT_EQ(colour, 0xffffffffu);
  EXPECT_FALSE(menu->set_color(menu, 5, CEF_MENU_COLOR_COUNT, 0));
  EXPECT_TRUE(menu->set_font_list(menu, 5, &vfont));
  EXPECT_TRUE(menu->set_font_list_at(menu, -1, &vfont));
  EXPECT_FALSE(menu->set_font_list_at(menu, 3, &vfont));
  Release(menu);
}

TEST_F(CefMenuModel, TheDelegatesReferenceGoesBack) {
  cef_value_t* stand_in = cef_value_create();  // any counted structure will do
  stand_in->base.add_ref(&stand_in->base);
  cef_menu_model_t* menu = cef_menu_model_create(reinterpret_cast<cef_menu_model_delegate_t*>(stand_in));
  EXPECT_TRUE(stand_in->base.has_one_ref(&stand_in->base));
  Release(menu);
  Release(stand_in);
}

}  // namespace
