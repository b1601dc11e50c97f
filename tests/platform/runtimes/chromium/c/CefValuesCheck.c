/* The value objects and the JSON exports driven from C, as the binding's C side uses
 * them: every pointer received is released once, every pointer handed over carries a
 * reference of its own. */
#include <stdio.h>
#include <string.h>

#include "platform/runtimes/chromium/capi/cef_capi.h"

#define CHECK(condition)                                                   \
  do {                                                                     \
    if (!(condition)) {                                                    \
      snprintf(failure, sizeof failure, "line %d: %s", __LINE__, #condition); \
      goto done;                                                           \
    }                                                                      \
  } while (0)

#define RELEASE(object) \
  do {                  \
    if (object) (object)->base.release(&(object)->base); \
    (object) = NULL;    \
  } while (0)

static char failure[256];

/* Texts made from C literals, cleared together at the end. */
static cef_string_t texts[64];
static int textCount;

static const cef_string_t* S(const char* text) {
  cef_string_t* record = &texts[textCount++ % 64];
  cef_string_utf16_clear(record);
  cef_string_utf8_to_utf16(text, strlen(text), record);
  return record;
}

static void ClearTexts(void) {
  for (int i = 0; i < 64; ++i) cef_string_utf16_clear(&texts[i]);
  textCount = 0;
}

/* The user-free text as UTF-8 into out; frees it. */
static void Take(cef_string_userfree_t text, char* out, size_t size) {
  cef_string_utf8_t utf8 = {0};
  out[0] = 0;
  if (text == NULL) return;
  cef_string_utf16_to_utf8(text->str, text->length, &utf8);
  snprintf(out, size, "%.*s", (int)utf8.length, utf8.str ? utf8.str : "");
  cef_string_utf8_clear(&utf8);
  cef_string_userfree_utf16_free(text);
}

static cef_value_t* Parse(const char* json, cef_json_parser_options_t options) {
  return cef_parse_json(S(json), options);
}

static char nested[512];

const char* quill_cef_c_values_check(void) {
  cef_dictionary_value_t* root = cef_dictionary_value_create();
  cef_list_value_t* list = cef_list_value_create();
  cef_dictionary_value_t* inner = cef_dictionary_value_create();
  cef_dictionary_value_t* copy = NULL;
  cef_dictionary_value_t* view1 = NULL;
  cef_dictionary_value_t* view2 = NULL;
  cef_list_value_t* readList = NULL;
  cef_value_t* holder = NULL;
  cef_value_t* parsed = NULL;
  cef_dictionary_value_t* parsedDict = NULL;
  char text[256];
  failure[0] = 0;

  CHECK(root && list && inner);
  CHECK(inner->set_bool(inner, S("deep"), 1));
  CHECK(list->set_int(list, 0, 1));
  CHECK(list->set_double(list, 1, 2.5));
  inner->base.add_ref(&inner->base); /* keep ours: the setter takes the one it is given */
  CHECK(list->set_dictionary(list, 2, inner));
  CHECK(list->get_size(list) == 3);
  CHECK(root->set_string(root, S("name"), S("na\xc3\xafve")));
  CHECK(root->set_int(root, S("n"), 3));
  list->base.add_ref(&list->base);
  CHECK(root->set_list(root, S("list"), list));
  CHECK(root->get_size(root) == 3);
  CHECK(root->get_type(root, S("list")) == VTYPE_LIST);
  CHECK(root->get_type(root, S("missing")) == VTYPE_INVALID);

  /* Setters copied: changing our list later leaves the root's alone. */
  CHECK(list->set_int(list, 3, 4));
  readList = root->get_list(root, S("list"));
  CHECK(readList && readList->get_size(readList) == 3);
  CHECK(readList->is_owned(readList));
  CHECK(readList->get_type(readList, 2) == VTYPE_DICTIONARY);

  /* Two reads of one entry are one object; a change through a view shows. */
  view1 = readList->get_dictionary(readList, 2);
  view2 = readList->get_dictionary(readList, 2);
  CHECK(view1 && view2);
  view2->base.add_ref(&view2->base);
  CHECK(view1->is_same(view1, view2));
  CHECK(view1->set_int(view1, S("added"), 7));
  CHECK(view2->get_int(view2, S("added")) == 7);

  /* Copies are equal and separate. */
  copy = root->copy(root, 0);
  CHECK(copy && !copy->is_owned(copy));
  copy->base.add_ref(&copy->base);
  CHECK(root->is_equal(root, copy));
  copy->base.add_ref(&copy->base);
  CHECK(!root->is_same(root, copy));
  CHECK(copy->set_int(copy, S("n"), 4));
  copy->base.add_ref(&copy->base);
  CHECK(!root->is_equal(root, copy));

  /* A round trip through JSON gives an equal tree. */
  holder = cef_value_create();
  root->base.add_ref(&root->base);
  CHECK(holder->set_dictionary(holder, root));
  holder->base.add_ref(&holder->base);
  Take(cef_write_json(holder, JSON_WRITER_DEFAULT), text, sizeof text);
  CHECK(strcmp(text, "{\"list\":[1,2.5,{\"added\":7,\"deep\":true}],\"n\":3,\"name\":\"na\xc3\xafve\"}") == 0);
  parsed = Parse(text, JSON_PARSER_RFC);
  CHECK(parsed && parsed->get_type(parsed) == VTYPE_DICTIONARY);
  parsedDict = parsed->get_dictionary(parsed);
  root->base.add_ref(&root->base);
  CHECK(parsedDict && parsedDict->is_equal(parsedDict, root));
  RELEASE(parsedDict);
  RELEASE(parsed);

  /* Strict parsing refuses a trailing comma the lenient option takes. */
  parsed = Parse("[1, 2,]", JSON_PARSER_RFC);
  CHECK(parsed == NULL);
  parsed = Parse("{\"a\": [1, 2,],}", JSON_PARSER_ALLOW_TRAILING_COMMAS);
  CHECK(parsed && parsed->get_type(parsed) == VTYPE_DICTIONARY);
  RELEASE(parsed);

  /* A truncated document gives an error text. */
  {
    cef_string_t error = {0};
    parsed = cef_parse_jsonand_return_error(S("{\"a\": [1, 2"), JSON_PARSER_RFC, &error);
    CHECK(parsed == NULL);
    CHECK(error.length > 0);
    cef_string_utf16_clear(&error);
  }

  /* Nesting to the bound parses; one level deeper fails cleanly. */
  memset(nested, '[', 200);
  memset(nested + 200, ']', 200);
  nested[400] = 0;
  parsed = Parse(nested, JSON_PARSER_RFC);
  CHECK(parsed && parsed->get_type(parsed) == VTYPE_LIST);
  RELEASE(parsed);
  memset(nested, '[', 201);
  memset(nested + 201, ']', 201);
  nested[402] = 0;
  parsed = Parse(nested, JSON_PARSER_RFC);
  CHECK(parsed == NULL);

done:
  RELEASE(parsedDict);
  RELEASE(parsed);
  RELEASE(holder);
  RELEASE(copy);
  RELEASE(view1);
  RELEASE(view2);
  RELEASE(readList);
  RELEASE(inner);
  RELEASE(list);
  RELEASE(root);
  ClearTexts();
  return failure[0] ? failure : NULL;
}
