// The runtime's command line behind its wrapper, the process type, and the rewrite
// of the browser process's switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/uCEFCommandLine.h"
#include "chromium/wrappers/uCEFCommandLineSwitches.h"

namespace {

using TPairs = std::vector<std::pair<QString, QString>>;

// Keeps keys exactly as the list stores them, dashes and case included, so that a comparison also
// shows which spelling survived a merge.
TPairs PairsOf(const TCefSwitchList& aList) {
  TPairs pairs;
  for (const TCefSwitch& entry : aList.Switches()) pairs.emplace_back(entry.Key, entry.Value);
  return pairs;
}

// Uses the two-list form of GetSwitches, where keys[i] belongs to values[i]. A switch without a
// value has an empty text in the second list, so both have the same length. Keys come back without
// dashes.
TPairs SwitchesOf(const TRefPtr<ICefCommandLine>& aLine) {
  QStringList keys;
  QStringList values;
  (void)aLine->GetSwitches(&keys, &values);
  TPairs pairs;
  for (qsizetype i = 0; i < keys.size(); ++i) pairs.emplace_back(keys[i], values[i]);
  return pairs;
}

// The text must begin with the program, since the first word is taken for it. The result is empty
// if the runtime gives no object, so callers assert on it first.
TRefPtr<ICefCommandLine> LineOf(const QString& aText) {
  TRefPtr<ICefCommandLine> line = TCefCommandLineRef::New();
  if (line) line->InitFromString(aText);
  return line;
}

// The values the program's start-up gives the runtime object (a cache folder set).
TCefCommandLineSettings StartUpSettings() {
  TCefCommandLineSettings settings;
  settings.EnableGPU = true;
  settings.HyperlinkAuditing = false;
  settings.FastUnload = true;
  settings.DisableSafeBrowsing = true;
  settings.DisableBackgroundNetworking = true;
  settings.EnablePrintPreview = true;
  settings.DisableGPUCache = false;
  return settings;
}

const QString kProgram = QStringLiteral("/opt/quillmere/quillmere");

}  // namespace

// Case is ignored in the switch name and in its value. A missing or empty type means the browser
// process, an unknown one gives ptOther, and other switches or plain words do not count.
TEST(CefCommandLine, ProcessTypeComesFromTheOneClassifier) {
  const std::vector<std::pair<QStringList, TCefProcessType>> cases{
      {{}, TCefProcessType::ptBrowser},
      {{QStringLiteral("--type=")}, TCefProcessType::ptBrowser},
      {{QStringLiteral("--TYPE=renderer")}, TCefProcessType::ptRenderer},
      {{QStringLiteral("--type=Zygote")}, TCefProcessType::ptZygote},
      {{QStringLiteral("--type=gpu-process")}, TCefProcessType::ptGPU},
      {{QStringLiteral("--type=utility")}, TCefProcessType::ptUtility},
      {{QStringLiteral("--type=broker")}, TCefProcessType::ptBroker},
      {{QStringLiteral("--type=crashpad-handler")}, TCefProcessType::ptCrashpad},
      {{QStringLiteral("--type=something-new")}, TCefProcessType::ptOther},
      {{QStringLiteral("plain"), QStringLiteral("--other=1")}, TCefProcessType::ptBrowser},
  };
  for (const auto& [arguments, expected] : cases)
    EXPECT_EQ(ParseProcessType(arguments), expected) << arguments.join(u' ').toStdString();
}

TEST(CefCommandLine, SwitchListFindsKeysWithOrWithoutDashesAndMergesFeatureLists) {
  TCefSwitchList list;
  list.Append(QStringLiteral("enable-features"), QStringLiteral("C"));
  list.Append(QStringLiteral("--Mute-Audio"), {});
  // Finds the entry despite the different case and changes only its value; the key keeps the
  // spelling "--Mute-Audio" it was added with.
  list.SetSwitchValue(QStringLiteral("--mute-audio"), QStringLiteral("1"));
  // Finds the key stored without dashes and appends: "C" and "A,B" give "C,A,B". Merging an empty
  // text changes nothing, and merging into an absent key adds the switch at the end.
  list.MergeSwitchValue(QStringLiteral("--enable-features"), QStringLiteral("A,B"));
  list.MergeSwitchValue(QStringLiteral("--enable-features"), {});
  list.MergeSwitchValue(QStringLiteral("--disable-features"), QStringLiteral("b"));
  EXPECT_EQ(PairsOf(list), (TPairs{{"enable-features", "C,A,B"}, {"--Mute-Audio", "1"}, {"--disable-features", "b"}}));

  // Features are compared without case, so "b" takes "B" out of "C,A,B" and leaves "C,A". The
  // disabling list itself stays as it was.
  list.RemoveDisabledFeatures(QStringLiteral("--enable-features"), QStringLiteral("--disable-features"));
  EXPECT_EQ(list.Switches()[0].Value, QStringLiteral("C,A"));
  // Nothing unless both switches are there.
  list.RemoveDisabledFeatures(QStringLiteral("--enable-blink-features"), QStringLiteral("--disable-features"));
  EXPECT_EQ(list.Switches().size(), 3U);

  TCefSwitchList gone;
  gone.Append(QStringLiteral("--enable-features"), QStringLiteral("A"));
  gone.Append(QStringLiteral("--disable-features"), QStringLiteral("a,,"));
  // The empty pieces of "a,," match nothing. Once "A" is gone no feature is left, so the whole
  // enabling switch is removed instead of staying with an empty value.
  gone.RemoveDisabledFeatures(QStringLiteral("enable-features"), QStringLiteral("disable-features"));
  EXPECT_EQ(PairsOf(gone), (TPairs{{"--disable-features", "a,,"}}));
}

TEST_F(TCefBindingFixture, CommandLineWrapperReadsAndWritesTheRuntimesObject) {
  EXPECT_FALSE(TCefCommandLineRef::UnWrap(nullptr));
  // One switch with a value, one without and one plain argument, so each reader below has
  // something to tell apart.
  TRefPtr<ICefCommandLine> line = LineOf(kProgram + QStringLiteral(" --alpha=1 --beta plain"));
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->IsValid());
  EXPECT_FALSE(line->IsReadOnly());
  EXPECT_EQ(line->GetProgram(), kProgram);
  EXPECT_TRUE(line->HasSwitches());
  EXPECT_TRUE(line->HasSwitch(QStringLiteral("beta")));
  EXPECT_FALSE(line->HasSwitch(QStringLiteral("gamma")));
  EXPECT_EQ(line->GetSwitchValue(QStringLiteral("alpha")), QStringLiteral("1"));
  QStringList joined;
  // The one-list form joins key and value: "alpha=1", but just "beta" where there is no value.
  EXPECT_TRUE(line->GetSwitches(&joined));
  EXPECT_EQ(joined, (QStringList{"alpha=1", "beta"}));
  EXPECT_FALSE(line->GetSwitches(nullptr));
  EXPECT_TRUE(line->HasArguments());
  QStringList arguments;
  line->GetArguments(&arguments);
  EXPECT_EQ(arguments, QStringList{"plain"});

  TRefPtr<ICefCommandLine> copy = line->Copy();
  ASSERT_TRUE(copy);
  // Done after the copy was taken: the line loses its switches and arguments while the copy keeps
  // "alpha", so the two share no state.
  line->Reset();
  EXPECT_FALSE(line->HasSwitches());
  EXPECT_FALSE(line->HasArguments());
  EXPECT_TRUE(copy->HasSwitch(QStringLiteral("alpha")));
  copy->AppendSwitchWithValue(QStringLiteral("gamma"), QStringLiteral("x y"));
  copy->AppendArgument(QStringLiteral("more"));
  QStringList argv;
  copy->GetArgv(&argv);
  EXPECT_EQ(argv.first(), kProgram);
  // The value stays in one element, space included and without quotes. GetArgv writes the dashes
  // that GetSwitches leaves out.
  EXPECT_TRUE(argv.contains(QStringLiteral("--gamma=x y")));
  EXPECT_TRUE(argv.contains(QStringLiteral("more")));
  // Has no result to check; the call only has to return when there is no list to fill.
  copy->GetArgv(nullptr);
}

// Compares the complete list in order, so one switch too many fails as well. DisableSafeBrowsing
// alone accounts for three entries, HyperlinkAuditing at false gives "no-pings", and EnableGPU at
// true adds nothing. The plain argument is gone afterwards, the program stays.
TEST_F(TCefBindingFixture, BrowserCommandLineGetsExactlyTheStartUpSwitches) {
  TRefPtr<ICefCommandLine> line = LineOf(kProgram + QStringLiteral(" plain-argument"));
  ASSERT_TRUE(line);
  RewriteBrowserCommandLine(TCefProcessType::ptBrowser, {}, line, StartUpSettings());
  EXPECT_EQ(SwitchesOf(line), (TPairs{{"enable-media-stream", "1"},
                                      {"no-pings", ""},
                                      {"enable-fast-unload", ""},
                                      {"disable-client-side-phishing-detection", ""},
                                      {"safebrowsing-disable-auto-update", ""},
                                      {"safebrowsing-disable-download-protection", ""},
                                      {"disable-background-networking", ""},
                                      {"enable-print-preview", ""}}));
  EXPECT_FALSE(line->HasArguments());
  EXPECT_EQ(line->GetProgram(), kProgram);
}

TEST_F(TCefBindingFixture, BrowserCommandLineMergesSettingsIntoPresentSwitches) {
  struct TCase {
    const char* Name;
    QString CommandLine;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*Change)(TCefCommandLineSettings&);
    TPairs Expected;  // after "enable-media-stream" and without it
  };
  const std::vector<TCase> cases{
      {"empty cache", {}, [](TCefCommandLineSettings& s) { s.DisableGPUCache = true; }, {{"disable-gpu-shader-disk-cache", ""}}},
      {"features after present ones", QStringLiteral("--enable-features=C"),
       [](TCefCommandLineSettings& s) { s.EnableFeatures = QStringLiteral("A,B"); }, {{"enable-features", "C,A,B"}}},
      {"disabled feature removed", {},
       [](TCefCommandLineSettings& s) {
         s.EnableFeatures = QStringLiteral("A,B");
         // Differs in case from the "B" enabled above and still removes it, leaving "A" in the
         // enabling switch.
         s.DisableFeatures = QStringLiteral("b");
       },
       {{"enable-features", "A"}, {"disable-features", "b"}}},
      {"everything disabled", {},
       [](TCefCommandLineSettings& s) {
         s.EnableBlinkFeatures = QStringLiteral("A");
         // Disables the only enabled feature, so the enabling switch is missing from the expected
         // list altogether.
         s.DisableBlinkFeatures = QStringLiteral("A");
       },
       {{"disable-blink-features", "A"}}},
      {"custom switches", QStringLiteral("--present=old"),
       [](TCefCommandLineSettings& s) {
         s.AddCustomCommandLine(QStringLiteral("--enable-gpu-rasterization"));
         // The switch is already on the line: its value changes from "old" to "new" and it keeps
         // its place in front.
         s.AddCustomCommandLine(QStringLiteral("--present"), QStringLiteral("new"));
         // An entry without a key is left out.
         s.AddCustomCommandLine({}, QStringLiteral("ignored"));
       },
       {{"present", "new"}, {"enable-gpu-rasterization", ""}}},
      {"custom lists of different lengths", {},
       [](TCefCommandLineSettings& s) {
         s.AddCustomCommandLine(QStringLiteral("--one"));
         // Leaves one key against two values. Lists that do not pair up are ignored as a whole, so
         // not even "--one" appears.
         s.CustomCommandLineValues.append(QStringLiteral("extra"));
       },
       {}},
      {"scale, policy, touch and texts", {},
       [](TCefCommandLineSettings& s) {
         s.ForcedDeviceScaleFactor = 1.25F;
         s.AutoplayPolicy = TCefAutoplayPolicy::appNoUserGestureRequired;
         s.TouchEvents = TCefState::STATE_DISABLED;
         s.SmoothScrolling = TCefState::STATE_ENABLED;
         s.DefaultEncoding = QStringLiteral("utf-8");
         // Turning the GPU off adds two switches, the second for compositing.
         s.EnableGPU = false;
         s.DisableZygote = true;
       },
       {{"disable-gpu", ""},
        {"disable-gpu-compositing", ""},
        {"enable-smooth-scrolling", ""},
        {"touch-events", "disabled"},
        {"autoplay-policy", "no-user-gesture-required"},
        {"default-encoding", "utf-8"},
        {"force-device-scale-factor", "1.25"},
        {"no-zygote", ""}}},
  };
  for (const TCase& c : cases) {
    TCefCommandLineSettings settings;
    // These three values add no switch of their own, so the expected lists hold only what the case
    // changes. Change runs after them and can overrule them.
    settings.HyperlinkAuditing = true;
    settings.EnableGPU = true;
    settings.DisableGPUCache = false;
    c.Change(settings);
    TRefPtr<ICefCommandLine> line = LineOf(kProgram + QLatin1Char(' ') + c.CommandLine);
    ASSERT_TRUE(line);
    RewriteBrowserCommandLine(TCefProcessType::ptBrowser, {}, line, settings);
    TPairs switches = SwitchesOf(line);
    // Present switches keep their place ahead of the settings' own.
    const auto media = std::find(switches.begin(), switches.end(), std::pair<QString, QString>("enable-media-stream", "1"));
    // This switch is added in each case, but its position depends on what was on the line before,
    // so it is looked up and taken out before the comparison.
    ASSERT_NE(media, switches.end()) << c.Name;
    switches.erase(media);
    EXPECT_EQ(switches, c.Expected) << c.Name;
  }
}

// Either sign of another process is enough to leave the line alone: the type itself, or a type
// text that is not empty even when the type says browser. The switch and the plain argument both
// remain.
TEST_F(TCefBindingFixture, OnlyTheBrowserProcessCommandLineIsRewritten) {
  const QString text = kProgram + QStringLiteral(" --type=renderer plain");
  for (const auto& [type, typeText] : std::vector<std::pair<TCefProcessType, QString>>{
           {TCefProcessType::ptRenderer, {}}, {TCefProcessType::ptBrowser, QStringLiteral("renderer")}}) {
    TRefPtr<ICefCommandLine> line = LineOf(text);
    ASSERT_TRUE(line);
    RewriteBrowserCommandLine(type, typeText, line, StartUpSettings());
    EXPECT_EQ(SwitchesOf(line), (TPairs{{"type", "renderer"}}));
    EXPECT_TRUE(line->HasArguments());
  }
  // An empty line reference has nothing to rewrite; the call only has to return.
  RewriteBrowserCommandLine(TCefProcessType::ptBrowser, {}, {}, StartUpSettings());
}
