/*
 * Checks the tables that turn status numbers into names, wrap names into numbers and HTTP status
 * codes into translated texts. Inputs outside a table must give its fallback instead of failing.
 * The HTTP texts come from the shared translation table at the moment of the call, so a changed
 * language shows at once.
 */
#include "foundation/uStateNames.h"

#include <gtest/gtest.h>

#include <functional>

#include "i18n/uTranslations.h"

TEST(StateNames, NumbersToNames) {
  // Rows include numbers just outside the range, such as 4 and -1 for "thread", and gaps inside
  // it, such as 2 for "child thread". The row for "engine" is a sample, not the full list.
  const struct {
    const char* name;
    // std::function lets plain functions and lambdas share one column. The lambdas narrow the
    // number to quint8, so their rows stay within 0 to 255.
    std::function<QString(int)> toStr;
    std::vector<std::pair<int, const char*>> rows;
  } tables[] = {
      {"thread", ThreadStatusToStr, {{0, "IDLE"}, {1, "INITIALIZING"}, {2, "BUSY"}, {3, "ERROR"}, {4, "UNKNOWN"},
                                     {-1, "UNKNOWN"}}},
      {"child thread", ChildThreadStatusToStr,
       {{0, "INITIALIZING"}, {1, "IDLE"}, {2, "UNKNOWN"}, {3, "PROCESSING"}, {4, "WAITING"}, {5, "CANCELLED"},
        {6, "REDIRECTED"}, {7, "USE_DOWNLOADER"}, {8, "AUTO_EXECUTE"}, {9, "UNKNOWN"}, {-1, "UNKNOWN"}}},
      {"engine thread", EngineThreadStatusToStr, {{0, "IDLE"}, {1, "INITIALIZING"}, {2, "UNKNOWN"}}},
      {"manager thread", ManagerThreadStatusToStr, {{0, "IDLE"}, {1, "INITIALIZING"}, {2, "UNKNOWN"}}},
      {"resource", [](int v) { return ResourceStatusToStr(static_cast<quint8>(v)); },
       {{0, "IDLE"}, {1, "LOADING"}, {2, "PROCESSING"}, {3, "OK"}, {4, "DOWNLOAD_ERROR"}, {5, "DOWNLOAD_CANCELLED"},
        {6, "PROCESSING_ERROR"}, {7, "ABORTED"}, {8, "UNKNOWN"}, {255, "UNKNOWN"}}},
      {"image type", ImageTypeToStr,
       {{0, "UNKNOWN"}, {1, "GIF"}, {2, "PNG"}, {3, "JPEG"}, {4, "BMP"}, {5, "ICO"}, {6, "WEBP"}, {7, "UNKNOWN"}}},
      {"engine", EngineStatusToStr,
       {{0, "IDLE"}, {2, "PREPROCESSING_READ_HTML"}, {5, "PREPROCESSING_PARSE_HTML_WAIT"},
        {9, "PREPROCESSING_ESTIMATED_MINWIDTH_RERUN"}, {12, "CALCULATING_BKG_POS"}, {15, "ERROR"},
        {16, "DESTROYING"}, {17, "UNKNOWN"}, {-5, "UNKNOWN"}}},
      {"HTTP version", [](int v) { return HTTPVersionToStr(static_cast<quint8>(v)); },
       {{0, "HTTP v1.0"}, {1, "HTTP v1.1"}, {2, "Unknown"}}},
      {"text-area wrap", [](int v) { return TextAreaWrapToStr(static_cast<quint8>(v)); },
       {{0, "unknown"}, {1, "off"}, {2, "soft"}, {3, "hard"}, {4, "unknown"}}},
  };
  for (const auto& table : tables) {
    for (const auto& [value, text] : table.rows) EXPECT_EQ(table.toStr(value), text) << table.name << " " << value;
  }
}

TEST(StateNames, StrToTextAreaWrap) {
  // Case is ignored, but blanks and shortened words are not forgiven: " off" and "of" both give 0.
  // "Virtual" and "PHYSICAL" are second names for soft and hard.
  const std::pair<const char*, int> rows[] = {
      {"off", 1},  {"OFF", 1},     {"soft", 2}, {"Virtual", 2}, {"hard", 3}, {"PHYSICAL", 3},
      {"", 0},     {" off", 0},    {"wrap", 0}, {"of", 0},
  };
  for (const auto& [text, wrap] : rows) EXPECT_EQ(StrToTextAreaWrap(text), wrap) << text;
}

TEST(StateNames, HTTPStatusTextReadsTheStatusSlot) {
  // Slots do not follow from the status by one fixed offset: 400 gives 701, 422 gives 722 and 500
  // gives 740. Codes without a text of their own, such as 421 or 512, share slot 759.
  const std::pair<int, int> rows[] = {
      {400, 701}, {401, 702}, {418, 719}, {420, 721}, {421, 759}, {422, 722}, {427, 759}, {430, 759},
      {431, 729}, {440, 730}, {444, 731}, {449, 732}, {450, 733}, {499, 739}, {500, 740}, {511, 751},
      {512, 759}, {520, 752}, {524, 756}, {598, 757}, {599, 758}, {200, 759}, {0, 759},   {-1, 759},
  };
  const TTranslationsEx english;
  // Comparing with the slot's text checks the mapping; the next table checks the wording itself.
  for (const auto& [status, slot] : rows) EXPECT_EQ(HTTPStatusText(status), english.GetItem(slot)) << status;

  const std::pair<int, const char*> texts[] = {
      {400, "Bad Request"},  {418, "I'm a teapot"}, {440, "Login Timeout"},     {449, "Retry With"},
      {450, "Blocked by Windows Parental Controls"}, {499, "Client Closed Request"}, {520, "Origin Error"},
      {599, "Network connect timeout error"},        {421, "Unknown"},
  };
  for (const auto& [status, text] : texts) EXPECT_EQ(HTTPStatusText(status), text) << status;

  // The text of the current language, not a copy taken earlier.
  GlobalTranslations().SetItem(701, "Solicitud incorrecta");
  EXPECT_EQ(HTTPStatusText(400), "Solicitud incorrecta");
  // The translations are shared by the whole process, so the changed slot is reset for later
  // tests.
  GlobalTranslations().DefaultEnglishValues();
}
