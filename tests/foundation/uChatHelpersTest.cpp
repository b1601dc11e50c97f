/*
 * Checks the chat helpers that validate channel names and nicknames and that rewrite text as leet
 * speak, mostly through tables of edge cases.
 */
#include <gtest/gtest.h>

#include "foundation/uChatHelpers.h"

using namespace Qt::StringLiterals;

TEST(ChatHelpers, ChannelNames) {
  // The limit of 200 counts the prefix: '#' with 199 characters passes, with 200 it fails. A
  // prefix alone is accepted.
  const struct {
    const char* Name;
    QString Channel;
    bool Valid;
  } Rows[] = {
      {"hash", u"#quill"_s, true},
      {"ampersand", u"&local"_s, true},
      {"plus", u"+modeless"_s, true},
      {"bang", u"!ABCDEsafe"_s, true},
      {"prefix alone", u"#"_s, true},
      {"starts with a letter", u"quill"_s, false},
      {"empty", QString(), false},
      {"comma", u"#a,b"_s, false},
      {"space", u"#a b"_s, false},
      {"bell", u"#a\u0007b"_s, false},
      {"200 characters", u'#' + QString(199, u'x'), true},
      {"201 characters", u'#' + QString(200, u'x'), false},
      {"non-ASCII is allowed", u"#caf\u00e9"_s, true},
  };
  for (const auto& Row : Rows) EXPECT_EQ(IsValidChannelName(Row.Channel), Row.Valid) << Row.Name;
}

TEST(ChatHelpers, Nicknames) {
  // The allowed characters run from 'A' to '}', and '@' and '~' are the neighbours just outside.
  // Digits and dashes are accepted after the first character.
  const struct {
    const char* Name;
    QString Nick;
    bool Valid;
  } Rows[] = {
      {"letter then digits and dashes", u"Tom-42"_s, true},
      {"bracket first", u"[away]"_s, true},
      {"every special lead", u"\\^_`{|}"_s, true},
      {"digit first", u"4tom"_s, false},
      {"dash first", u"-tom"_s, false},
      {"empty", QString(), false},
      {"space inside", u"to m"_s, false},
      {"character after the range", u"tom~"_s, false},
      {"character before the range", u"tom@"_s, false},
      {"non-ASCII", u"j\u00fcrgen"_s, false},
      {"no length limit", u'a' + QString(500, u'b'), true},
  };
  for (const auto& Row : Rows) EXPECT_EQ(IsValidNickname(Row.Nick), Row.Valid) << Row.Name;
}

TEST(ChatHelpers, LeetSpeak) {
  // T, e, a become 7, 3, 4 and the space an underscore; in "Time" the m has no digit and stays.
  EXPECT_EQ(ToLeetSpeak(u"Tea Time"_s), u"734_71m3"_s);
  EXPECT_EQ(ToLeetSpeak(u"AEIOT aeiot"_s), u"43107_43107"_s);
  // Characters without a replacement keep their form and case, ü included.
  EXPECT_EQ(ToLeetSpeak(u"Bürgen xyz"_s), u"Bürg3n_xyz"_s);
  EXPECT_EQ(ToLeetSpeak(QString()), QString());
}
