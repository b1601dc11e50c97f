#pragma once
// The configuration records' tests share this fixture: each test starts without
// runtime facts and ends with the user's locale and the interface texts as they
// were.
#include <gtest/gtest.h>

#include "RecordFieldTable.h"
#include "foundation/uConfigRecords.h"
#include "foundation/uRuntimeFacts.h"
#include "foundation/uUserLocale.h"
#include "i18n/uTranslations.h"

namespace config_records_test {

constexpr TColor kNoColor = 0x1FFFFFFF;

class ConfigRecords : public testing::Test {
 protected:
  void SetUp() override {
    SetRuntimeFacts(nullptr);
    FSavedLocale = UserLocaleName();
  }
  void TearDown() override {
    SetRuntimeFacts(nullptr);
    SetUserLocaleName(FSavedLocale);
    GlobalTranslations().DefaultEnglishValues();
  }

 private:
  QString FSavedLocale;
};

}  // namespace config_records_test
