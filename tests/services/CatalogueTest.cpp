/*
 * Drives the download of asset bundles from end to end: a test puts an enciphered catalogue and
 * zip bundles on a test server or in a local folder, starts the game, and waits until
 * AssetBundleLoading is idle. It then compares the files in the data folder, the log and the
 * server's counts of requests with what that start should have done. Replies, counts and data
 * folder last from one start to the next within a test, so the order of serving, writing and
 * starting is part of each case. Some tests go straight to the cipher, the packer or the bundle
 * reader.
 */
#include <sys/stat.h>

#include "engine/net/Address.h"
#include "engine/net/Bundle.h"
#include "engine/net/Crypto.h"
#include "engine/net/Zip.h"
#include "services/ServicesTest.h"
#include "services/catalogue/AssetBundleLoading.h"
#include "services/catalogue/AssetBundleUtils.h"
#include "services/catalogue/StringEncryption.h"
#include "support/Immovable.h"

namespace {

using namespace testing;

// Sixteen characters, as AES-128 needs. The comparison with openssl passes the same bytes as key
// and as initial vector.
const std::string kKey = "0123456789abcdef";
const std::string kCatalogue = "/tolv/a/assetbundle_data";
const std::string kMap = "/tolv/a/map";

// The build's own stages, with a mark on the second.
zip::Files StagesTagged(const std::string& tag) {
  // Unpacked once, on the first call; each call then changes a copy, so one test's tag can't reach
  // another's bundle.
  static const zip::Files shipped =
      zip::Unpack(ReadFile(ProgramFolder() / "content/tolv/a/map").value(), Bundle::kMostFiles, Bundle::kMostBytes);
  zip::Files files = shipped;
  // The file is looked up with at(), which throws if the stage is absent instead of adding a new
  // one. The leading line break puts the tag on a line of its own even if the file doesn't end
  // with one.
  files.at("Stages/Map 2.yaml") += "\ntag: " + tag + "\n";
  return files;
}

std::string BundleTagged(const std::string& tag) { return zip::Pack(StagesTagged(tag)); }

class CatalogueTest : public ServicesTest {
 protected:
  // Gives back the enciphered text, so that a test can compare the stored catalogue with it byte
  // for byte. A link such as "map" is relative to the catalogue's address and is asked for at
  // kMap. Publishing again replaces the catalogue served before.
  std::string Publish(std::vector<AssetURL> entries) {
    const std::string text = AssetDataJson{std::move(entries)}.Encipher(kKey);
    server.Serve(kCatalogue, {text});
    return text;
  }

  // One start of the game, until its downloads are over; gives the warnings and errors.
  std::vector<std::string> Sync(const std::string& host, const std::string& key = kKey) {
    Start(fmt::format("{{content_host: '{}', content_key: '{}'}}", host, key));
    // Without this wait the log and the files would be looked at while downloads still run.
    Await([] { return !AssetBundleLoading::Instance->IsBusy(); });
    return TakeLog();
  }
  std::vector<std::string> Sync() { return Sync(server.Url()); }

  // Reads the bundle from disk and not from the running game, so it shows what the last start
  // really saved. It also builds the stage, and so needs a bundle that opens.
  std::string StageTag() const { return Bundle::Open(Bundles() / "map").LoadTemplate("Map 2")->Build()->tag; }

  std::filesystem::path Bundles() const { return folder.Path() / "bundles"; }
};

TEST_F(CatalogueTest, TheCipherTextAgreesWithOpenssl) {
  // The cipher texts are compared whole, so this must be exactly the JSON that Encipher writes:
  // the same order of fields, no spaces, and the ä as it is, not escaped.
  const std::string plain = R"({"assetURLs":[{"assetVersion":7,"assetName":"mäp","assetLink":"https://a.invalid/m"}]})";
  // openssl takes the key as hex digits: '0' becomes 30 and 'f' becomes 66, which makes 32 digits.
  const std::string hexKey = fmt::format("{:02x}", fmt::join(kKey, ""));
  // The unnamed stream closes at the end of the statement, so the text is on disk before the shell
  // reads it.
  std::ofstream(scratch.Path() / "plain") << plain;
  Shell(
      fmt::format("openssl enc -aes-128-cbc -K {0} -iv {0} -a -A -in plain -out line && "
                  "openssl enc -aes-128-cbc -K {0} -iv {0} -a -in plain -out wrapped",
                  hexKey));
  const std::string line = ReadFile(scratch.Path() / "line").value();
  // Cuts off a closing line break. If there is none, find gives npos and substr keeps the whole
  // text.
  EXPECT_EQ((AssetDataJson{{{7, "mäp", "https://a.invalid/m"}}}.Encipher(kKey)), line.substr(0, line.find('\n')));
  // Without -A openssl breaks its Base64 into lines, so Decrypt has to cope with line breaks
  // inside the text.
  EXPECT_EQ(StringEncryption(kKey).Decrypt(ReadFile(scratch.Path() / "wrapped").value()), plain);
  EXPECT_EQ(AssetBundleUtils::GetHashFromBytes("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(CatalogueTest, WithNoSettingsTheBuildsOwnBundleArrivesWhileTheLoaderShows) {
  Launch();
  driver->Step(5);
  EXPECT_TRUE(DataFile("bundles/map") == ReadFile(ProgramFolder() / "content/tolv/a/map"));
  EXPECT_NO_THROW(Bundle::Open(Bundles() / "map"));
}

TEST_F(CatalogueTest, PackedStagesReachAnInstallationAndSoDoTheirChanges) {
  // Copies the stages afresh each time, so tags don't pile up. The tag goes into _Marsh.yaml while
  // StageTag reads it from Map 2, so the test passes only if what a stage takes from another file
  // is packed with it. The result is the catalogue's text, not the bundle.
  const auto pack = [&](const std::string& tag) {
    Shell(fmt::format(
        "rm -rf stages && cp -r '{0}/assets/Stages' stages && printf '\\ntag: {1}\\n' >>stages/_Marsh.yaml && "
        "'{0}/pack' --stages stages --out 'my site' --key-file key",
        ProgramFolder().string(), tag));
    return ReadFile(scratch.Path() / ("my site" + kCatalogue)).value();
  };
  // The folder and the key file both come from pack, which therefore has to run first.
  const auto sync = [&] {
    return Sync(address::OfFile(scratch.Path() / "my site"), *ReadFile(scratch.Path() / "key"));
  };
  const std::string first = pack("Old");
  // The second start finds everything in place and must be just as quiet as the first.
  for (int start = 0; start < 2; ++start) EXPECT_THAT(sync(), IsEmpty());
  EXPECT_EQ(StageTag(), "Old");

  pack("New");
  EXPECT_THAT(sync(), IsEmpty());
  EXPECT_EQ(StageTag(), "New");
  std::ofstream(scratch.Path() / "toy", std::ios::binary) << zip::Pack({{"Stages/Toy.yaml", "tag: Toy"}});
  NewOwner()->Start(AssetBundleLoading::LoadObject(scratch.Path() / "toy", "Toy"));
  EXPECT_EQ(Driver::At("Toy (copy)").tag, "Toy");

  // "UTC-9" is nine hours ahead of UTC in the POSIX notation. Stages packed again from the same
  // content, later and in another zone, must give the same catalogue text; if file times got into
  // it, unchanged stages would look new to every installation.
  setenv("TZ", "UTC-9", 1);
  EXPECT_EQ(pack("Old"), first);
  unsetenv("TZ");
}

TEST_F(CatalogueTest, DownloadsOnlyWhatIsMissingOrChanged) {
  std::ofstream(scratch.Path() / "target") << "precious";
  std::filesystem::create_directory(Bundles());
  // Links wait at the plain temporary names. A writer that opened such a name and followed the
  // link would overwrite "precious" in the target, which is checked further down.
  std::filesystem::create_symlink(scratch.Path() / "target", folder.Path() / "assetbundle_data.tmp");
  for (const char* name : {"map.tmp", "extra.tmp"})
    std::filesystem::create_symlink(scratch.Path() / "target", Bundles() / name);
  // Opening a pipe that nobody writes to blocks, so the loader has to look at the kind of file
  // before it reads a download already there.
  mkfifo((Bundles() / "extra").c_str(), 0644);
  server.Serve(kMap, {BundleTagged("One")});
  server.Serve("/far/extra", {"more"});
  const std::string served = Publish({{1, "map", "map"}, {1, "extra", server.Url("/far/extra")}});
  EXPECT_THAT(Sync(), IsEmpty());
  EXPECT_EQ(DataFile("bundles/extra"), "more");
  // The scene's own entries, so that the next start fetches what differs from them, and what else came.
  const AssetDataJson& scene = AssetBundleLoading::Instance->assetDataAndroid;
  EXPECT_EQ(DataFile("assetbundle_data"),
            (AssetDataJson{{scene.assetURLs.at(0), {1, "extra", server.Url("/far/extra")}}}.Encipher(kKey)));

  // The stored entry for map is the scene's and differs from the served one, so this start fetches
  // map a second time and then stores the catalogue as served.
  EXPECT_THAT(Sync(), IsEmpty());
  EXPECT_EQ(DataFile("assetbundle_data"), served);

  std::filesystem::remove(Bundles() / "extra");
  EXPECT_THAT(Sync(), IsEmpty());
  EXPECT_EQ(DataFile("bundles/extra"), "more");
  std::filesystem::remove(Bundles() / "extra");
  // A link in place of a download doesn't count as the download, even though it leads to a plain
  // file.
  std::filesystem::create_symlink(scratch.Path() / "target", Bundles() / "extra");
  EXPECT_THAT(Sync(), IsEmpty());
  // symlink_status looks at the name itself; a check that followed the link would be content with
  // the target and prove nothing.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Bundles() / "extra")));
  // One request from the first start and one from the second. The two starts that only had to
  // restore extra left map alone.
  EXPECT_THAT(server.RequestsFor(kMap), SizeIs(2));
  EXPECT_EQ(ReadFile(scratch.Path() / "target"), "precious");

  // A catalogue that is no plain file is not read, and so all is fetched again.
  std::filesystem::remove(folder.Path() / "assetbundle_data");
  mkfifo((folder.Path() / "assetbundle_data").c_str(), 0644);
  EXPECT_THAT(Sync(), ElementsAre(HasSubstr("catalogue is refused: it is a pipe")));
  EXPECT_EQ(DataFile("assetbundle_data"), served);
  EXPECT_THAT(server.RequestsFor(kMap), SizeIs(3));
}

TEST_F(CatalogueTest, AFailedUpdateLeavesTheOldFilesAndIsTriedAgain) {
  // The stored catalogue and bundle match what is served, as after a successful start, so every
  // later change comes from the case at hand.
  const std::string old = Publish({{1, "map", "map"}});
  WriteDataFile("assetbundle_data", old);
  WriteDataFile("bundles/map", BundleTagged("Old"));
  // The stored catalogue must stay old along with the bundle: if the new one were stored without
  // its file, the next start would take the old bundle for the new version and not try again.
  const auto expectFailure = [&](const Matcher<std::vector<std::string>>& lines) {
    EXPECT_THAT(Sync(), lines);
    EXPECT_EQ(StageTag(), "Old");
    EXPECT_EQ(DataFile("assetbundle_data"), old);
  };

  const StringEncryption cipher(kKey);
  // The replies fail at different depths: at the transfer, at Base64, and, for the two that are
  // enciphered properly, at the content of the JSON. The last one never ends, so the loader has to
  // stop reading by itself.
  for (const TestServer::Reply& reply : {TestServer::Reply{.status = 500},
                                         {"<html>"},
                                         {""},
                                         {cipher.Encrypt("{}")},
                                         {cipher.Encrypt(R"({"assetURLs":[7]})")},
                                         {.manner = Manner::Endless}}) {
    server.Serve(kCatalogue, reply);
    expectFailure(ElementsAre(HasSubstr("catalogue")));
  }
  // One entry over the limit, 32 + 1 = 33; the entries are all alike and valid, so only their
  // number can be at fault.
  Publish(std::vector<AssetURL>(AssetDataJson::kMostEntries + 1, {1, "map", "map"}));
  expectFailure(ElementsAre(HasSubstr("catalogue is refused: it has 33 entries, more than the 32 that")));

  const std::string changed = Publish({{2, "map", "map"}});
  for (const Manner manner : {Manner::BreakOff, Manner::Endless}) {
    server.Serve(kMap, {.manner = manner});
    expectFailure(ElementsAre(StartsWith("Error while Downloading Data: ")));
  }
  server.Serve(kMap, {"<html>"});
  expectFailure(ElementsAre(StartsWith("Failed To Save Data to: "), HasSubstr("not a zip")));

  server.Serve(kMap, {BundleTagged("New")});
  {
    // While this object lives, bundles/map can't be replaced. The block ends its life before the
    // last start, which has to write that file.
    const Immovable stages(Bundles() / "map");
    expectFailure(ElementsAre(StartsWith("Failed To Save Data to: "),
                              "Error: cannot write " + (Bundles() / "map").string() + ": Operation not permitted"));
    EXPECT_THAT(AssetBundleLoading::Instance->ListURLLoadingDone, ElementsAre(Pair("map", false)));
  }

  // What an earlier write left at a temporary name is no longer in the way.
  std::filesystem::create_directories(Bundles() / "map.tmp" / "inside");
  // Nothing was published since the failures, so this start succeeds only because none of them was
  // recorded as done.
  EXPECT_THAT(Sync(), IsEmpty());
  EXPECT_EQ(StageTag(), "New");
  EXPECT_EQ(DataFile("assetbundle_data"), changed);
}

TEST_F(CatalogueTest, ABundleThatOpensGivesWayOnlyToOneWhoseEveryStageBuilds) {
  WriteDataFile("bundles/map", BundleTagged("Old"));
  WriteDataFile("assetbundle_data", Publish({{1, "map", "map"}}));
  zip::Files broken = StagesTagged("New");
  // The fault is in Map 5 while StageTag looks at Map 2: one stage that doesn't build keeps out
  // the whole bundle.
  broken.at("Stages/Map 5.yaml") += "\nUnheardOf: {}\n";
  server.Serve(kMap, {zip::Pack(broken)});
  Publish({{2, "map", "map"}});
  // The second start must report the same fault again, which shows that the refused version was
  // not stored as installed.
  for (int start = 0; start < 2; ++start) {
    EXPECT_THAT(Sync(), ElementsAre(StartsWith("Failed To Save Data to: "), HasSubstr("unknown component UnheardOf")));
    EXPECT_EQ(StageTag(), "Old");
  }
}

TEST_F(CatalogueTest, WhatIsRefusedOrCannotBeFetchedKeepsTheRestFromBeingFetchedAgain) {
  WriteDataFile("bundles/map", BundleTagged("Old"));
  // The same version as the served entry but another link, which is enough for map to be fetched
  // once.
  WriteDataFile("assetbundle_data", AssetDataJson{{{1, "map", "old"}}}.Encipher(kKey));
  server.Serve(kMap, {BundleTagged("New")});
  Publish({{1, "../escape", "map"}, {1, "gone", "nowhere"}, {1, "map", "map"}});
  for (int start = 0; start < 3; ++start) {
    EXPECT_THAT(Sync(), ElementsAre(HasSubstr("is refused"), StartsWith("Error while Downloading Data: ")));
  }
  // Three starts ask for map once but for the missing file three times: an entry that fails is
  // tried again without dragging along those that succeeded.
  EXPECT_THAT(server.RequestsFor(kMap), SizeIs(1));
  EXPECT_THAT(server.RequestsFor("/tolv/a/nowhere"), SizeIs(3));
  EXPECT_EQ(StageTag(), "New");
}

TEST_F(CatalogueTest, WhatTheHostNoLongerListsIsRemovedAndDownloadsTakeNoMoreThanTheirRoom) {
  const std::string large(6 << 20, 'x');
  server.Serve(kMap, {BundleTagged("Good")});
  server.Serve("/tolv/a/large", {large});
  const auto kept = [&] {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(Bundles())) {
      if (file.path().filename().string().starts_with("large")) names.push_back(file.path().filename());
    }
    return names;
  };
  // Each start lists the same content under a new name, so the file of the start before must go:
  // after "large 1" arrives, "large 0" is no longer there.
  for (int start = 0; start < 3; ++start) {
    const std::string name = fmt::format("large {}", start);
    Publish({{1, "map", "map"}, {1, name, "large"}});
    EXPECT_THAT(Sync(), IsEmpty());
    EXPECT_THAT(kept(), ElementsAre(name));
  }

  std::vector<AssetURL> many{{1, "map", "map"}};
  // Five files of 6 MB make 30 MB and still fit beside the stages; the sixth would bring them to
  // 36, over the room of 32. "large 2" is already there from the loop above and counts as well.
  for (int i = 0; i < 6; ++i) many.push_back({1, fmt::format("large {}", i), "large"});
  Publish(many);
  EXPECT_THAT(Sync(), ElementsAre(StartsWith("Failed To Save Data to: "), HasSubstr("more than 32 MB")));
  EXPECT_THAT(kept(), SizeIs(5));
  EXPECT_EQ(StageTag(), "Good");
}

TEST_F(CatalogueTest, AnOlderCataloguesFileNeverLandsOnANewerOne) {
  WriteDataFile("assetbundle_data", AssetDataJson{{{1, "map", "old"}}}.Encipher(kKey));
  // This reply is held back until Release. The stored catalogue leads to it, so the download of
  // the old file is under way when the new catalogue arrives.
  server.Serve("/tolv/a/old", {BundleTagged("Old"), 200, "", Manner::Hang});
  server.Serve(kMap, {BundleTagged("New")});
  const std::string changed = Publish({{2, "map", "map"}});
  // Sync would leave no chance to act between the start and the end of the downloads.
  Start(fmt::format("{{content_host: '{}', content_key: '{}'}}", server.Url(), kKey));
  // The old reply may go only after the new catalogue is stored. Released sooner, the old file
  // could arrive first and be replaced in the normal way, and the test would show nothing.
  Await([&] { return DataFile("assetbundle_data") == changed; });
  server.Release();
  Await([] { return !AssetBundleLoading::Instance->IsBusy(); });
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_EQ(StageTag(), "New");
}

TEST_F(CatalogueTest, RefusesNamesAndLinksThatCouldDoHarm) {
  server.Serve(kMap, {BundleTagged("Good")});
  // Here the links are at fault: a local file named by a catalogue that came from a server, and
  // plain http to another machine.
  std::vector<AssetURL> entries{{1, "local", address::OfFile(scratch.Path() / "settings.yaml")},
                                {1, "plain", "http://example.invalid/map"}};
  // These names would leave the folder, are empty, or clash with files the game keeps, also in
  // another case or with an ending such as .tmp. Their link is the good one, so only the name can
  // be refused.
  for (const char* name : {"../escape", "/tmp/escape", "a\\b", "..", "", "preferences.json", "Preferences.JSON",
                           "assetbundle_data", "map.tmp", "analytics.jsonl", "feedback.txt.old"}) {
    entries.push_back({1, name, "map"});
  }
  // Taken before the good entry is added: 2 links and 11 names, so 13 warnings.
  const std::size_t refused = entries.size();
  entries.push_back({1, "map", "map"});
  Publish(entries);
  EXPECT_THAT(Sync(), AllOf(SizeIs(refused), Each(HasSubstr("is refused"))));
  EXPECT_THAT(server.RequestsFor(kMap), SizeIs(1));
  EXPECT_EQ(StageTag(), "Good");
}

TEST_F(CatalogueTest, ABundleIsReadWithinLimits) {
  zip::Files many;
  // The loop includes kMostFiles itself and so makes one file too many.
  for (std::size_t i = 0; i <= Bundle::kMostFiles; ++i) many[std::to_string(i)] = "";
  // Either half is within the limit and only the sum is over: with a limit of 100 they would be 51
  // each, 102 together. Spaces pack very small, so the limit has to count unpacked bytes.
  const std::string half(Bundle::kMostBytes / 2 + 1, ' ');
  const std::string good = BundleTagged("Good");
  // The shortened bundle loses part of the zip's closing record. The stage that uses itself must
  // be reported with its file and line, not followed without end. The empty zip is valid and fails
  // only when a stage is asked for.
  const std::pair<std::string, std::string> cases[] = {
      {zip::Pack(many), "too many files"},
      {zip::Pack({{"a", half}, {"b", half}}), "too large"},
      {good.substr(0, good.size() - 9), "not a zip"},
      {zip::Pack({{"Stages/Map 2.yaml", "tag: a\nchildren: {Loop: {use: Stages/Map 2}}"}}), "Stages/Map 2.yaml:2"},
      {zip::Pack({}), "has no asset Map 2"},
  };
  Start();
  for (const auto& [bytes, fault] : cases) {
    const auto load = [&zip = bytes] { Bundle::FromBytes(zip, "map").LoadTemplate("Map 2"); };
    EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr(fault)));
  }
}

// Each refusal says what was wrong with the catalogue, not only that it could not be used.
TEST_F(CatalogueTest, ARefusedCatalogueNamesItsCause) {
  const StringEncryption cipher(kKey);
  // Forty arrays inside the object, more than the 32 levels allowed. The doubled braces are fmt's
  // way of writing single ones.
  const std::string deep = fmt::format(R"({{"assetURLs": {}{}}})", std::string(40, '['), std::string(40, ']'));
  // The 32 equal bytes are two whole AES blocks, so their length raises no objection and only
  // deciphering can fail. A text enciphered with another key must give the same cause.
  const std::pair<std::string, std::string> cases[] = {
      {"", "it is empty"},
      {"<html>", "it is not Base64 text"},
      {crypto::ToBase64(std::string(32, '\x5a')), "it does not decipher with the game's key"},
      {StringEncryption("fedcba9876543210").Encrypt(R"({"assetURLs": []})"),
       "it does not decipher with the game's key"},
      {cipher.Encrypt("assetURLs"), "it deciphers to a text that is not JSON"},
      {cipher.Encrypt(R"([{"assetURLs": []}])"), "it deciphers to a JSON array, not an object"},
      {cipher.Encrypt(deep), "it deciphers to JSON nested more than 32 deep"},
      {cipher.Encrypt("{\"assetURLs\": [{\"assetName\": \"\xff\"}]}"), "it deciphers to a text that is not UTF-8"},
  };
  server.Serve(kMap, {BundleTagged("Good")});  // for the scene's own catalogue
  for (const auto& [body, cause] : cases) {
    server.Serve(kCatalogue, {body});
    // EndsWith fixes the cause to its last word, so a longer or vaguer message fails too.
    EXPECT_THAT(Sync(), ElementsAre(EndsWith("catalogue is refused: " + cause))) << cause;
  }
}

// A start that was cut short in its downloads, from a host that renames its files, leaves a whole download that no
// stored catalogue lists, and half of another. Those, and whatever else is in the folder of downloads that the
// catalogue does not list, go at the next start; nothing outside it does.
TEST_F(CatalogueTest, TheFolderOfDownloadsHoldsOnlyWhatTheCatalogueLists) {
  std::ofstream(scratch.Path() / "target") << "precious";
  WriteDataFile("assetbundle_data", Publish({{1, "map", "map"}}));
  WriteDataFile("bundles/map", BundleTagged("Kept"));
  const std::string large(7 << 20, 'x');
  // "stray/inside" makes a folder with a file in it, so clearing has to remove folders with their
  // content.
  for (const char* name : {"s6f0", "s6f1.Ab12Cd.tmp", "renamed.Xy34Zw.tmp", "stray/inside"}) {
    WriteDataFile(fmt::format("bundles/{}", name), large);
  }
  std::filesystem::create_symlink(scratch.Path() / "target", Bundles() / "link");
  WriteDataFile("notes.txt", "the player's own");
  EXPECT_THAT(Sync(), IsEmpty());
  std::vector<std::string> left;
  for (const auto& file : std::filesystem::directory_iterator(Bundles())) left.push_back(file.path().filename());
  EXPECT_THAT(left, ElementsAre("map"));
  EXPECT_EQ(StageTag(), "Kept");
  // The link was removed, not what it points to.
  EXPECT_EQ(ReadFile(scratch.Path() / "target"), "precious");
  EXPECT_EQ(DataFile("notes.txt"), "the player's own");
  // The bundle was already there and listed with the same entry, so clearing the folder must not
  // cause a download.
  EXPECT_THAT(server.RequestsFor(kMap), IsEmpty());

  // Downloads of older games lie in the data folder itself, and move.
  std::filesystem::remove_all(Bundles());
  // The stored catalogue still lists map, so the file only has to be moved to bundles, without a
  // request to the server.
  WriteDataFile("map", BundleTagged("Older"));
  EXPECT_THAT(Sync(), IsEmpty());
  EXPECT_EQ(StageTag(), "Older");
  EXPECT_EQ(DataFile("map"), "(missing)");
  EXPECT_THAT(server.RequestsFor(kMap), IsEmpty());
}

}  // namespace
