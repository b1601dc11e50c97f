/*
 * Checks the built-in Spanish and French text tables against the English one, and the object that
 * loads them. The tables are arrays of equal length that share their slot numbers, and a null
 * English entry marks a slot that must stay empty in the others. Most tests walk all slots and
 * compare presence, quotation marks or closing punctuation, reading entries through a helper that
 * turns null into an empty string. The spelling test instead writes a table to a temporary file,
 * lets hunspell list the words it does not know and subtracts an accepted list, so it needs the
 * hunspell program and its es_ES and fr_FR dictionaries.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include "i18n/uDefaultTexts.h"
#include "i18n/uTranslations.h"
#include "support/TestChild.h"

namespace {
// Taking the array by reference keeps its length in the type, so a table of another size does not
// compile.
QString Text(const char* const (&table)[kTranslationSlotCount], int slot) {
  return table[slot] ? QString::fromUtf8(table[slot]) : QString();
}

// The words hunspell does not know in a table's texts, with the punctuation that
// some dictionaries keep on a word stripped.
QSet<QString> UnknownWords(const char* const (&table)[kTranslationSlotCount], const QString& dictionary) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("texts.txt")));
  // Failures come back as a made-up word in angle brackets. The caller reports it like a
  // misspelling, so a check that could not run does not pass as one that found nothing.
  if (!file.open(QIODevice::WriteOnly)) return {QStringLiteral("<cannot write>")};
  for (int slot = 0; slot < kTranslationSlotCount; ++slot)
    if (table[slot]) file.write(QByteArray(table[slot]) + "\n");
  // Closing writes out the buffered text, which must be in the file before hunspell opens it.
  file.close();
  TChildProcess hunspell;
  if (!hunspell.Start(QStringLiteral("/usr/bin/hunspell"), {QStringLiteral("-d"), dictionary, QStringLiteral("-l"),
                                                             file.fileName()}))
    return {QStringLiteral("<hunspell did not start>")};
  QSet<QString> words;
  for (;;) {
    const QByteArray line = hunspell.ReadLine(30000);
    if (line.isEmpty()) break;
    QString word = QString::fromUtf8(line).trimmed();
    while (word.endsWith(QLatin1Char('.'))) word.chop(1);
    // A word made only of periods is empty by now and is dropped; the set keeps one copy of a word
    // that occurs in several texts.
    if (!word.isEmpty()) words.insert(word);
  }
  hunspell.Wait(30000);
  return words;
}

QSet<QString> AcceptedWords(const QString& language) {
  QFile file(QStringLiteral(QUILL_TEST_DATA_DIR "/i18n/data/accepted-words-%1.txt").arg(language));
  QSet<QString> words;
  // A missing file gives an empty set, which the spelling test rejects before it compares
  // anything.
  if (!file.open(QIODevice::ReadOnly)) return words;
  // One word per line in UTF-8. The later lookup is exact, so letter case counts and a listed word
  // must have no period at its end.
  for (const QByteArray& line : file.readAll().split('\n'))
    if (!line.trimmed().isEmpty()) words.insert(QString::fromUtf8(line.trimmed()));
  return words;
}
}  // namespace

TEST(DefaultTranslations, EverySlotWithEnglishTextIsTranslatedAndEmptyOnesStayEmpty) {
  for (int slot = 0; slot < kTranslationSlotCount; ++slot) {
    const bool english = DefaultEnglishTexts[slot] != nullptr;
    // A translation must be neither null nor empty where English has an entry, and must be one of
    // the two where English is null. The comparison therefore catches both a forgotten text and a
    // stray one.
    EXPECT_EQ(DefaultSpanishTexts[slot] != nullptr && *DefaultSpanishTexts[slot], english) << "es slot " << slot;
    EXPECT_EQ(DefaultFrenchTexts[slot] != nullptr && *DefaultFrenchTexts[slot], english) << "fr slot " << slot;
  }
}

TEST(DefaultTranslations, TellingRowsAndPlaceholders) {
  struct Row {
    int slot;
    const char* spanish;
    const char* french;
  };
  const Row rows[] = {
      {0, "Seleccione el directorio de descargas", "Sélectionner le répertoire de téléchargements"},
      {2, "Archivo", "Fichier"},
      {7, "¿Está seguro de querer continuar?", "Êtes-vous sûr de vouloir continuer?"},
      {14, "Error de transacción de SQLite", "Erreur de transaction SQLite"},
      {16, "¿Está seguro de querer salir?", "Êtes-vous sûr de vouloir quitter?"},
      {18, "URL", "URL"},
      {1013, "Todos", "Tous"},
      {1037, "Archivos de traducción", "Fichiers de traduction"},
      {1573, "Escala (%)", "Facteur d'échelle (%)"},
      {1994, "Quillmere está cerrandose...", "Quillmere se ferme..."},
      {2027, "Cargando...", "Chargement en cours..."},
      {2043, "Modo de compatibilidad mejorado", "Mode de compatibilité amélioré"},
      {2044, "El comando %s no se conoce; no se ha enviado nada. Empiece la línea con // para enviarla como texto.",
       "La commande %s est inconnue, rien n'a été envoyé. Commencez la ligne par // pour l'envoyer comme texte."},
      {2045, "Se produjo un error al guardar las cuentas.",
       "Une erreur s'est produite lors de l'enregistrement des comptes."},
      {2046, "sin fecha", "aucune date"},
      {2048,
       "Estas pestañas usan el proxy de las pestañas de Chromium, ya que un solo motor web sirve a todo el programa: su "
       "propio proxy se conserva pero no se usa.",
       "Ces onglets passent par le proxy des onglets Chromium, car un seul moteur web sert tout le programme : leur "
       "propre proxy est conservé mais pas utilisé."},
      {1351,
       "Quillmere ha identificado a %s como una posible amenaza para su seguridad. Este sitio web podría engañarle "
       "para hacer algo peligroso como instalar software, descargar software sin su consentimiento o hacerle "
       "revelar información personal.",
       nullptr},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Text(DefaultSpanishTexts, row.slot), QString::fromUtf8(row.spanish)) << row.slot;
    // A null French text means that only the Spanish is compared; for slot 1351 the French is
    // checked below by its single placeholder.
    if (row.french) {
      EXPECT_EQ(Text(DefaultFrenchTexts, row.slot), QString::fromUtf8(row.french)) << row.slot;
    }
  }
  EXPECT_EQ(Text(DefaultFrenchTexts, 1351).count(QStringLiteral("%s")), 1);
}

TEST(DefaultTranslations, FrenchQuotesTheFrenchWayInEverySlot) {
  const QChar Open(0x00AB);
  const QChar Close(0x00BB);
  const QChar NoBreak(0x00A0);
  for (int slot = 0; slot < kTranslationSlotCount; ++slot) {
    const QString french = Text(DefaultFrenchTexts, slot);
    EXPECT_FALSE(french.contains(u'"') || french.contains(QChar(0x201C)) || french.contains(QChar(0x201D)))
        << "fr slot " << slot;
    EXPECT_EQ(french.count(Open), french.count(Close)) << "fr slot " << slot;
    for (qsizetype i = 0; i < french.size(); ++i) {
      if (french[i] == Open) {
        // French sets a no-break space inside each mark, as in « mot ». The bounds test comes
        // first, so a mark at the very end fails instead of reading past the text.
        EXPECT_TRUE(i + 1 < french.size() && french[i + 1] == NoBreak) << "fr slot " << slot;
      } else if (french[i] == Close) {
        EXPECT_TRUE(i > 0 && french[i - 1] == NoBreak) << "fr slot " << slot;
      }
    }
    // Needed because a French text without any marks passes the checks above, even where the
    // quotes were lost in translation.
    if (DefaultEnglishTexts[slot] && Text(DefaultEnglishTexts, slot).contains(u'"')) {
      EXPECT_TRUE(french.contains(Open)) << "fr slot " << slot << " quotes what English quotes";
    }
  }
}

TEST(DefaultTranslations, SameClosingPunctuationAsEnglish) {
  auto kind = [](const QString& t) {
    // Tested before the single period, which an ellipsis also ends with. Other endings, such as a
    // colon, count as 0 and are not told apart.
    if (t.endsWith(QStringLiteral("..."))) return 3;
    if (t.endsWith(QLatin1Char('?'))) return 2;
    if (t.endsWith(QLatin1Char('.'))) return 1;
    return 0;
  };
  for (int slot = 0; slot < kTranslationSlotCount; ++slot) {
    if (!DefaultEnglishTexts[slot]) continue;
    const int english = kind(Text(DefaultEnglishTexts, slot));
    EXPECT_EQ(kind(Text(DefaultSpanishTexts, slot)), english) << "es slot " << slot;
    EXPECT_EQ(kind(Text(DefaultFrenchTexts, slot)), english) << "fr slot " << slot;
  }
}

TEST(DefaultTranslations, SwitchingLanguagesReplacesEverySlotAndTheCode) {
  TTranslationsEx translation;
  // Spanish is loaded first so that the slots hold other texts; one that the English load failed
  // to replace would then show in the loop below.
  translation.DefaultSpanishValues();
  EXPECT_EQ(translation.LangCode(), 10);
  EXPECT_EQ(translation.GetItem(2), QStringLiteral("Archivo"));
  translation.DefaultEnglishValues();
  EXPECT_EQ(translation.LangCode(), 9);
  for (int slot = 0; slot < kTranslationSlotCount; ++slot)
    ASSERT_EQ(translation.GetItem(slot), Text(DefaultEnglishTexts, slot)) << slot;

  TTranslationsEx french;
  french.DefaultFrenchValues();
  EXPECT_EQ(french.GetItem(2), QStringLiteral("Fichier"));
  EXPECT_EQ(french.LangCode(), 12);
  EXPECT_TRUE(french.LangName().isEmpty());
}

TEST(DefaultTranslations, HunspellKnowsEveryWordButTheAcceptedOnes) {
  struct Row {
    const char* language;
    const char* dictionary;
    const char* const (&table)[kTranslationSlotCount];
  };
  const Row rows[] = {{"es", "es_ES", DefaultSpanishTexts}, {"fr", "fr_FR", DefaultFrenchTexts}};
  for (const Row& row : rows) {
    const QSet<QString> accepted = AcceptedWords(QString::fromLatin1(row.language));
    // Stops here when the list could not be read, instead of reporting every accepted word as
    // misspelt.
    ASSERT_FALSE(accepted.isEmpty()) << row.language;
    QStringList misspelt;
    for (const QString& word : UnknownWords(row.table, QString::fromLatin1(row.dictionary)))
      if (!accepted.contains(word)) misspelt << word;
    // A QSet has no fixed order, so sorting keeps the message the same from run to run.
    misspelt.sort();
    EXPECT_TRUE(misspelt.isEmpty()) << row.language << ": " << misspelt.join(QLatin1Char(' ')).toStdString();
  }
}
