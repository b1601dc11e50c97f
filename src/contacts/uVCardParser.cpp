#include "contacts/uVCardParser.h"

#include <QFile>

#include "contacts/uVCardPropertyList.h"

TVCardParser::TVCardParser() = default;

TVCardParser::~TVCardParser() = default;

bool TVCardParser::ProcessContentLine(QStringList& aLines) {
  if (aLines.isEmpty() || !UnfoldLines(aLines)) return false;
  const TVCardPropertyList names;
  std::unique_ptr<TVCard> pending;  // begun, its END not yet read
  bool agentWaiting = false;        // the line before was an AGENT whose card follows
  int embeddedDepth = 0;            // BEGIN lines of an embedded card not yet ended
  bool completed = false;
  for (const QString& line : aLines) {
    QString group, name, params, value;
    if (!SplitContentLine(line, group, name, params, value)) continue;
    const qint32 code = names.GetValueByName(VCardNameUpperCase(name));
    if (embeddedDepth > 0) {
      if (code == VCARD_PROP_BEGIN) ++embeddedDepth;
      if (code == VCARD_PROP_END) --embeddedDepth;
      continue;
    }
    if (code == VCARD_PROP_BEGIN) {
      if (pending != nullptr && agentWaiting) {
        embeddedDepth = 1;
        agentWaiting = false;
        continue;
      }
      // A BEGIN before the pending card's END: that card was cut short and is dropped.
      pending = std::make_unique<TVCard>();
      pending->SetIsNew(true);
      if (!pending->AddContentLine(group, name, params, value, code)) {
        pending.reset();
        break;
      }
    } else if (pending == nullptr) {
      continue;  // text outside a card
    } else if (code == VCARD_PROP_END) {
      (void)pending->AddContentLine(group, name, params, value, code);
      FVCardList.push_back(std::move(pending));
      completed = true;
    } else {
      (void)pending->AddContentLine(group, name, params, value, code);
    }
    agentWaiting = pending != nullptr && IntroducesEmbeddedVCard(code, value);
  }
  return completed;
}

bool TVCardParser::SaveToFile(const QString& aFileName) {
  if (aFileName.isEmpty() || FVCardList.empty()) return false;
  // Each card is folded on its own: folding the growing list again for every card
  // would split the earlier cards' continuation lines once more (which reads back the
  // same) and take time quadratic in the number of cards.
  QStringList lines;
  for (const auto& card : FVCardList) {
    QStringList cardLines;
    (void)card->SaveToStrings(&cardLines);
    lines.append(cardLines);
  }
  QString text;
  for (const QString& line : lines) {
    text += line;
    text += QStringLiteral("\r\n");
  }
  QFile file(aFileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
  return file.write(bytes) == bytes.size() && file.flush();
}
