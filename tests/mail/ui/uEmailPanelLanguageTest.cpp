// The e-mail tab's texts of its own slots follow a change of language: the box
// of accounts that could not be stored and the date fields' text for no date,
// in each built-in language and, for a language file that leaves the slots
// empty, in English.
#include <gtest/gtest.h>

#include <QDateTimeEdit>

#include "EmailPanelFixture.h"
#include "i18n/uTranslations.h"
#include "mail/uEmailMessages.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/win/Messages.h"

namespace {

TEST_F(EmailPanelTest, TheAccountsBoxAndTheEmptyDateFollowTheLanguage) {
  // The tests after this one read English, whatever happens here.
  const struct TEnglishAfter {
    ~TEnglishAfter() { GlobalTranslations().DefaultEnglishValues(); }
  } English;
  ASSERT_GT(AddAccount(QStringLiteral("Work")), 0);
  OpenPanel();
  struct TCase {
    const char* Name;
    void (*Switch)();
    const char* Caption;
    const char* Text;
    const char* NoDate;
  };
  const TCase Cases[] = {
      {"French", [] { GlobalTranslations().DefaultFrenchValues(); }, "Erreur de base de données",
       "Une erreur s'est produite lors de l'enregistrement des comptes.\r\n(Code d'erreur : 0)", "aucune date"},
      {"Spanish", [] { GlobalTranslations().DefaultSpanishValues(); }, "Error de base de datos",
       "Se produjo un error al guardar las cuentas.\r\n(Código de error : 0)", "sin fecha"},
      {"a file from before the slots",
       [] {
         GlobalTranslations().DefaultSpanishValues();
         GlobalTranslations().SetItem(kSlotAccountsNotSaved, QString());
         GlobalTranslations().SetItem(kSlotNoDate, QString());
       },
       "Error de base de datos", "There was an error saving the accounts.\r\n(Código de error : 0)", "no date"},
      {"English", [] { GlobalTranslations().DefaultEnglishValues(); }, "Database error",
       "There was an error saving the accounts.\r\n(Error code : 0)", "no date"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Case.Switch();
    Panel->UpdateTranslation();
    for (int Index : {0, 1}) {
      EXPECT_EQ(Panel->FilterDate(Index)->EmptyText(), QString::fromUtf8(Case.NoDate));
      EXPECT_EQ(Panel->FilterDate(Index)->Editor()->text(), QString::fromUtf8(Case.NoDate));
      EXPECT_EQ(Panel->FilterDate(Index)->DateTime(), 0.0);
    }
    Service->Boxes.clear();
    win::SendMessage(Panel->Handle(), EMAIL_ACCOUNTS_SAVED_MSG, 0, 0);
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Title, QString::fromUtf8(Case.Caption));
    EXPECT_EQ(Service->Boxes[0].Text, QString::fromUtf8(Case.Text));
  }
}

}  // namespace
