// Scenario files as the scripted backend reads them: the suite's own files, and bad
// ones refused with a text that names the fault.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/runtimes/engine/uScenario.h"

namespace {

using engine::TScenario;

TEST(Scenario, TheCreateLoadCloseFileReadsAsItsStepsSay) {
  TScenario scenario;
  QString error;
  // The folder comes from a macro that has to be a string literal, since it is joined to the file
  // name while compiling.
  ASSERT_TRUE(engine::ReadScenarioFile(QStringLiteral(QUILL_SCENARIO_DIR "/create-load-close.json"), scenario, error))
      << error.toStdString();
  ASSERT_EQ(scenario.Browsers.size(), 1);
  EXPECT_EQ(scenario.Browsers.first().Name, QStringLiteral("page"));
  ASSERT_EQ(scenario.Browsers.first().Frames.size(), 1);
  EXPECT_EQ(scenario.Browsers.first().Frames.first().Name, QStringLiteral("side"));
  // StepsOf picks out the steps of one browser by its name, and the indexes below count within
  // that selection, not within the whole file.
  const QList<engine::TScenarioStep> steps = scenario.StepsOf(QStringLiteral("page"));
  // Fatal on a mismatch, because the at() calls below would otherwise go past the end of the list.
  ASSERT_EQ(steps.size(), 5);
  EXPECT_EQ(steps.at(3).Family, QStringLiteral("display"));
  EXPECT_EQ(steps.at(3).Member, QStringLiteral("on_title_change"));
  EXPECT_EQ(steps.at(3).Arguments.value(QLatin1String("title")).toString(), QStringLiteral("Quillmere’s page"));
  EXPECT_EQ(steps.at(4).Thread, engine::TStepThread::UI);
  // Undefined means that the step asks for no particular answer. That differs from null, false or
  // 0, which are values a step can ask for.
  EXPECT_TRUE(steps.at(4).Answer.isUndefined());
}

TEST(Scenario, EveryFileOfTheSuiteReads) {
  const QDir folder(QStringLiteral(QUILL_SCENARIO_DIR));
  const QStringList files = folder.entryList({QStringLiteral("*.json")}, QDir::Files);
  // Guards the loop below: a missing or wrong folder gives an empty list, and the test would then
  // pass without having read a single file.
  EXPECT_GE(files.size(), 5);
  for (const QString& name : files) {
    TScenario scenario;
    QString error;
    EXPECT_TRUE(engine::ReadScenarioFile(folder.filePath(name), scenario, error)) << error.toStdString();
    // A file scripts browser steps, the pages its browsers load, or what the stores
    // answer the program's own calls.
    const bool scriptsStores = !scenario.Stores.Responses.isEmpty() || !scenario.Stores.DevTools.isEmpty() ||
                               !scenario.Stores.Hosts.isEmpty() || !scenario.Stores.PreferenceRefusals.isEmpty();
    // Catches a file that parses but does nothing, for example because its one useful key is
    // misspelt. Any one of the three kinds of content is enough.
    EXPECT_TRUE(!scenario.Steps.isEmpty() || !scenario.Pages.isEmpty() || scriptsStores) << name.toStdString();
  }
  TScenario kept;
  QString error;
  // Fatal because a refused file leaves no steps, and first() on an empty list is undefined.
  ASSERT_TRUE(engine::ReadScenarioFile(folder.filePath(QStringLiteral("kept-callbacks.json")), kept, error));
  EXPECT_EQ(kept.Steps.first().WaitMs, 5000);
  EXPECT_EQ(kept.Steps.at(2).WaitMs, 0);
}

TEST(Scenario, ABadScenarioIsRefusedWithItsFaultNamed) {
  // Left open after the comma, so that each case adds its own "steps" and the closing brace. With
  // the browser known to be good, the fault has to come from the steps.
  const QByteArray browser = R"({"browsers": [{"name": "b"}], )";
  // Names 64 frames, f0 to f63, which is one more than the 63 allowed. The names differ, so the
  // refusal cannot come from a repeated name.
  const QByteArray manyFrames = [] {
    QByteArray frames;
    for (int i = 0; i < 64; ++i)
      frames += (i > 0 ? "," : "") + QByteArray(R"({"name": "f)") + QByteArray::number(i) + "\"}";
    return R"({"browsers": [{"name": "b", "frames": [)" + frames + R"(]}], "steps": []})";
  }();
  // Runs to the bound inclusive: with the 4096 steps that the fault text names, this makes 4097,
  // each of them valid by itself.
  const QByteArray manySteps = [&] {
    QByteArray steps;
    for (int i = 0; i <= engine::CMaxScenarioSteps; ++i)
      steps += (i > 0 ? "," : "") + QByteArray(R"({"browser": "b", "family": "load", "member": "on_load_end"})");
    return browser + R"("steps": [)" + steps + "]}";
  }();
  // Fault is only a part of the expected text. The test asks whether the error contains it, so
  // wording around it may change, while the position (browsers and steps count from 1) and the
  // reason may not.
  const struct {
    QByteArray Json;
    const char* Fault;
  } cases[] = {
      {"", "not JSON"},
      {"{\"browsers\": [", "not JSON"},
      {"[1, 2]", "not a JSON object"},
      {R"({"steps": []})", "\"browsers\" must list"},
      {R"({"browsers": [{"name": ""}], "steps": []})", "browser 1: no usable name"},
      {R"({"browsers": [{"name": "a"}, {"name": "a"}], "steps": []})", "browser 2: the name \"a\" twice"},
      {R"({"browsers": [{"name": "a", "frames": {}}], "steps": []})", "\"frames\" is not a list"},
      {manyFrames, "more than 63 frames"},
      {R"({"browsers": [{"name": "b"}]})", "\"steps\" must be a list"},
      {manySteps, "\"steps\" must be a list of at most 4096"},
      {browser + R"("steps": [7]})", "step 1: not an object"},
      {browser + R"("steps": [{"browser": "c", "family": "load", "member": "on_load_end"}]})",
       "step 1: unknown browser \"c\""},
      {browser + R"("steps": [{"browser": "b", "thread": "FILE", "family": "load", "member": "x"}]})",
       "step 1: unknown thread \"FILE\""},
      {browser + R"("steps": [{"browser": "b", "family": "Load; drop", "member": "x"}]})",
       "step 1: no usable family and member"},
      {browser + R"("steps": [{"browser": "b", "family": "load", "member": "x", "arguments": [1]}]})",
       "step 1: \"arguments\" is not an object"},
      {browser + R"("steps": [{"browser": "b", "family": "load", "member": "x", "wait": "long"}]})",
       "step 1: \"wait\" is not a number of milliseconds"},
      {browser + R"("steps": [{"browser": "b", "family": "load", "member": "x", "wait": 60001}]})",
       "step 1: \"wait\" is not a number of milliseconds up to 60000"},
      {QByteArray(engine::CMaxScenarioBytes + 1, ' '), "larger than"},
  };
  for (const auto& c : cases) {
    TScenario scenario;
    QString error;
    // Several cases fail only in a step, after the browsers were already readable. The check for
    // emptiness below makes sure that such a half-read scenario does not reach the caller.
    EXPECT_FALSE(engine::ParseScenario(c.Json, scenario, error)) << c.Fault;
    EXPECT_TRUE(error.contains(QLatin1String(c.Fault))) << error.toStdString() << " / " << c.Fault;
    EXPECT_TRUE(scenario.Browsers.isEmpty() && scenario.Steps.isEmpty()) << c.Fault;
  }
}

TEST(Scenario, AFileThatCannotBeReadOrIsTooLargeNamesItself) {
  // The folder and what is in it are removed when this object goes, also when an ASSERT ends the
  // test early.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TScenario scenario;
  QString error;
  const QString missing = folder.filePath(QStringLiteral("missing.json"));
  EXPECT_FALSE(engine::ReadScenarioFile(missing, scenario, error));
  // The path stands at the front of the text, so that someone who runs many scenario files can
  // tell which one failed.
  EXPECT_TRUE(error.startsWith(missing + QStringLiteral(": cannot be read"))) << error.toStdString();
  QFile large(folder.filePath(QStringLiteral("large.json")));
  ASSERT_TRUE(large.open(QIODevice::WriteOnly));
  // The written size is checked because a short write, on a full disk for instance, would leave a
  // file within the bound and make the refusal below fail for the wrong reason.
  ASSERT_EQ(large.write(QByteArray(engine::CMaxScenarioBytes + 10, ' ')), engine::CMaxScenarioBytes + 10);
  // QFile buffers its writes. Closing brings the bytes to disk before the file is opened again by
  // name; otherwise the reader could see a shorter file.
  large.close();
  EXPECT_FALSE(engine::ReadScenarioFile(large.fileName(), scenario, error));
  // Spaces alone are no JSON either, so the text matters here: it shows that the size was the
  // reason and not the content.
  EXPECT_TRUE(error.contains(QLatin1String("larger than"))) << error.toStdString();
}

}  // namespace
