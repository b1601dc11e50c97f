// Every card of the committed corpus (our own cards and the files exported by
// abook, khard and python3-vobject) shown in the editor's groups: nothing is
// marked changed, and written back without an edit the card is the same text,
// with the VERSION it was read with.
#include <gtest/gtest.h>

#include <QDir>

#include "VCardEditorHarness.h"
#include "contacts/uVCardParser.h"

namespace {

const QString kCorpusDir = QStringLiteral(QUILL_TEST_DATA_DIR "/contacts/data/corpus/");

TEST(VCardEditorCorpus, UneditedCardsAreWrittenAsRead) {
  const QStringList Files = QDir(kCorpusDir).entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name);
  ASSERT_GE(Files.size(), 6);
  int Cards = 0;
  int Rows = 0;
  for (const QString& File : Files) {
    TVCardParser Parser;
    ASSERT_TRUE(Parser.LoadFromFile(kCorpusDir + File)) << File.toStdString();
    for (const auto& Read : Parser.VCards()) {
      const QString Text = Read->AsString();
      TFakeEditorService Service;
      TVCardEditorHarness Editor(&Service);
      ASSERT_TRUE(Editor.Load(Text)) << File.toStdString();
      for (auto& [Code, Group] : Editor.Groups) {
        Rows += Group->ChildPanelCount();
        for (int I = 0; I < Group->ChildPanelCount(); ++I)
          EXPECT_FALSE(Group->GetVCardChildPanel(I)->HasChanged()) << File.toStdString() << " kind " << Code;
      }
      const QString Written = Editor.Collect();
      EXPECT_EQ(Written, Text) << File.toStdString();
      const QString Version = Text.mid(Text.indexOf(QStringLiteral("VERSION:")), 11);
      EXPECT_TRUE(Written.contains(Version)) << File.toStdString();
      ++Cards;
    }
  }
  EXPECT_GE(Cards, 8);
  EXPECT_GE(Rows, 40);
}

}  // namespace
