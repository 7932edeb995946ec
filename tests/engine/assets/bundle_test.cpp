/*
 * Builds bundles in memory or in a temporary folder and checks how assets are loaded, shared,
 * unloaded and refused. Book and Page are small asset types that refer to each other directly and
 * to a text lazily, which gives the tests cycles, long chains and late loads. Library supplies the
 * standard three entries, Open makes a bundle from a test's own entries, and Mount puts entries
 * behind Resources, where bundles can also find what they lack.
 */
#include "engine/assets/bundle.h"

#include <gmock/gmock.h>

#include <deque>

#include "base/files.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/lazy.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "support/base/temp_folder.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

using enum AssetKind;

struct Page;

// The cover is loaded along with the book, so a chain of covers is followed at once. The appendix
// is looked up when Get is called.
struct Book final : DataAsset {
  base::Ref<Page> cover;
  Lazy<TextAsset> appendix;

  // Defined after Page, so that the body sees the complete type.
  void Describe(base::Fields& fields) override;
};

struct Page final : Component {
  base::Ref<Book> book;
  Lazy<TextAsset> footnote;

  void Describe(base::Fields& fields) override {
    fields.Optional("book", book);
    fields.Optional("footnote", footnote);
  }
};

void Book::Describe(base::Fields& fields) {
  fields.Optional("cover", cover);
  fields.Optional("appendix", appendix);
}

class BundleTest : public test::EngineTest {
 protected:
  BundleTest() { TypeRegistry::Instance().Add<Book, Page>(); }

  // The book and the page name each other, which makes a cycle, and both refer lazily to the same
  // notes.
  static base::Bytes Library(Compression compression = Compression::Deflate) {
    const BundleEntry entries[] = {
        {"book", Data, R"({"type": "Book", "fields": {"cover": "page", "appendix": "notes"}})"},
        {"page", AssetKind::Template, R"({"components": [{"Page": {"book": "book", "footnote": "notes"}}]})"},
        {"notes", Text, "see above"}};
    return WriteBundle(entries, compression);
  }

  static std::shared_ptr<Bundle> Open(std::vector<BundleEntry> entries) {
    return Bundle::OpenBytes(WriteBundle(entries));
  }

  void Mount(std::vector<BundleEntry> entries) {
    base::ReplaceFile(_folder.Path() / "mounted.bundle", WriteBundle(entries));
    Resources::Mount(_folder.Path() / "mounted.bundle");
  }

  test::TempFolder _folder;
};

TEST_F(BundleTest, AssetsAreSharedAndMayReferToEachOther) {
  const auto bundle = Bundle::OpenBytes(Library());
  const auto page = bundle->Load<Page>("page");
  ASSERT_TRUE(page);
  // Compares identity, not content: the page's book must be the very object the bundle hands out.
  EXPECT_EQ(page->book, bundle->LoadFirst<Book>());
  EXPECT_EQ(page->book->cover, page);
  EXPECT_EQ(bundle->Load<Node>("page").Get(), &page->GetNode());
  EXPECT_EQ(bundle->LoadAll<Asset>().size(), 3u);
  // A name of another type and an unknown name both give an empty reference.
  EXPECT_FALSE(bundle->Load<Book>("notes"));
  EXPECT_FALSE(bundle->Load<Book>("other"));
}

TEST_F(BundleTest, KeptAssetsAndTheirLazyReferencesOutliveBundleAndFile) {
  base::WriteFile(_folder.Path() / "library", Library());
  auto bundle = Bundle::OpenFile(_folder.Path() / "library");
  const auto page = bundle->Load<Page>("page");
  // From here on the bundle hands out nothing, but the page already loaded stays usable.
  bundle->Unload(Taken::Keep);
  EXPECT_FALSE(bundle->Load<Page>("page"));
  bundle.reset();
  // With the bundle gone and its file overwritten, the notes can come only from what the kept
  // assets hold on to.
  base::WriteFile(_folder.Path() / "library", "overwritten");
  RunFrames();

  const Lazy<TextAsset> footnote = Instantiate(*page).footnote;
  EXPECT_EQ(footnote.Get()->Text(), "see above");
  // The destruction is carried out in the following frames. The next Get must then make the text a
  // second time, still without bundle or file.
  footnote.Get()->Destroy();
  RunFrames();
  EXPECT_EQ(footnote.Get()->Text(), "see above");
}

TEST_F(BundleTest, UnloadingDestroysOnlyItsOwnAssets) {
  Mount({{"notes", Text, "built in"}});
  // The bundle has no entry called notes, so that appendix is found among the mounted resources,
  // and unloading must spare it. The entry called own does belong to the bundle.
  const auto bundle = Open({{"book", Data, R"({"type": "Book", "fields": {"appendix": "notes"}})"},
                            {"more", Data, R"({"type": "Book", "fields": {"appendix": "own"}})"},
                            {"own", Text, "own"}});
  const auto book = bundle->Load<Book>("book");
  const auto notes = book->appendix.Get();
  // Not fetched before the unload, so its first Get comes too late and must give nothing.
  const Lazy<TextAsset> own = bundle->Load<Book>("more")->appendix;
  bundle->Unload(Taken::Destroy);
  RunFrames();
  EXPECT_FALSE(book);
  EXPECT_FALSE(own.Get());
  EXPECT_EQ(notes->Text(), "built in");
}

TEST_F(BundleTest, ABundleTellsTheAssetsItMadeFromOthersOfTheSameName) {
  const auto bundle = Bundle::OpenBytes(Library());
  // Made from the same bytes, so neither name nor content can tell the two bundles' assets apart.
  const auto other = Bundle::OpenBytes(Library());
  const auto book = bundle->Load<Book>("book");
  const auto otherBook = other->Load<Book>("book");
  EXPECT_TRUE(bundle->Made(*book));
  EXPECT_TRUE(bundle->Made(*book->appendix.Get())) << "what a lazy reference made";
  EXPECT_FALSE(bundle->Made(*otherBook)) << "the same name from another bundle";
  EXPECT_FALSE(bundle->Made(*other->Load<TextAsset>("notes")));
  bundle->Unload(Taken::Keep);
  EXPECT_FALSE(bundle->Made(*book)) << "a closed bundle owns nothing";
}

TEST_F(BundleTest, AsynchronousCallsAnswerInALaterFrame) {
  base::Ref<Book> book;
  bool isOpen = false;
  Bundle::OpenBytesAsync(Library(), [&](std::shared_ptr<Bundle> bundle) {
    isOpen = true;
    bundle->LoadAsync<Book>("book", [&](base::Ref<Book> loaded) { book = loaded; });
  });
  EXPECT_FALSE(isOpen);
  // The load starts inside the callback of the open, so the two answers need a frame each.
  RunFrames(2);
  EXPECT_TRUE(book);
}

TEST_F(BundleTest, ATruncatedOrGarbageFileIsNoBundle) {
  const base::Bytes whole = Library();
  // Tries each proper prefix, from no bytes at all to one byte short of the whole.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(Bundle::OpenBytes({whole.begin(), whole.begin() + size})) << size;
  }
  EXPECT_FALSE(Bundle::OpenBytes(base::Bytes(500, 'x')));
  EXPECT_FALSE(Bundle::OpenFile(_folder.Path() / "missing"));
  EXPECT_THROW(Resources::Mount(_folder.Path() / "missing"), base::IoError);
}

TEST_F(BundleTest, ADamagedByteNeverGivesAWrongAsset) {
  // Uncompressed, so a changed byte in the text would show up directly in the asset.
  const base::Bytes whole = Library(Compression::None);
  for (std::size_t at = 0; at < whole.size(); ++at) {
    base::Bytes damaged = whole;
    // XOR with a value other than zero changes the byte whatever it was.
    damaged[at] ^= 0x41;
    const auto bundle = Bundle::OpenBytes(damaged);
    // Refusing the bundle is a fine outcome, and so is losing an asset. Only a text that differs
    // from the original fails the test.
    if (!bundle) continue;
    for (const auto& notes : bundle->LoadAll<TextAsset>()) EXPECT_EQ(notes->Text(), "see above") << at;
  }
}

TEST_F(BundleTest, BrokenEntriesGiveNoAsset) {
  const std::string png(base::AsText(Picture::Filled(32, 32, {1, 2, 3, 4}).EncodePng()));
  const std::string font = base::ReadTextFile("/usr/share/fonts/opentype/inter/Inter-Regular.otf");
  // The entries fail in different ways: contents cut in half or replaced by garbage, a sprite on a
  // broken texture, a sprite that names itself as its texture, a type that is not registered, a
  // component given as data, and a template that needs a book that cannot be made.
  const auto bundle = Open({
      {"cut font", AssetKind::Font, R"({"file": ".cut"})"},
      {".cut", Text, std::string_view(font).substr(0, font.size() / 2)},
      {"cut picture", AssetKind::Texture, std::string_view(png).substr(0, png.size() / 2)},
      {"garbage picture", AssetKind::Texture, "garbage"},
      {"sprite of it", AssetKind::Sprite,
       R"({"texture": "cut picture", "rect": [0,0,1,1], "border": 0, "density": 1})"},
      {"circle", AssetKind::Sprite, R"({"texture": "circle", "rect": [0,0,1,1], "border": 0, "density": 1})"},
      {"font", AssetKind::Font, R"({"file": ".file"})"},
      {".file", Text, "garbage"},
      {"sound", Sound, "RIFF"},
      {"no json", Data, "{"},
      {"unregistered", Data, R"({"type": "Novel", "fields": {}})"},
      {"component", Data, R"({"type": "Page", "fields": {}})"},
      {"dangling", AssetKind::Template, R"({"components": [{"Page": {"book": "unregistered"}}]})"},
  });
  // Of the 13 entries, the two whose names begin with a dot are not listed.
  EXPECT_EQ(bundle->AssetNames().size(), 11u);
  EXPECT_THAT(bundle->LoadAll<Asset>(), testing::IsEmpty());
  RunFrames();
}

TEST_F(BundleTest, AnEndlessChainOfReferencesGivesNoAsset) {
  // The entries only view these strings. A deque leaves existing elements in place as it grows,
  // whereas a vector could move them and leave the views dangling.
  std::deque<std::string> texts;
  std::vector<BundleEntry> entries;
  const auto add = [&](std::string name, AssetKind kind, std::string contents) {
    entries.push_back({texts.emplace_back(std::move(name)), kind, texts.emplace_back(std::move(contents))});
  };
  constexpr int kBooks = 200;
  for (int i = 0; i < kBooks; ++i) {
    const std::string number = std::to_string(i);
    add("book" + number, Data, R"({"type": "Book", "fields": {"cover": "page)" + number + R"("}})");
    // Page i leads to book i + 1, and the last page leads back to its own book: page198 and
    // page199 both name book199.
    add("page" + number, AssetKind::Template,
        R"({"components": [{"Page": {"book": "book)" + std::to_string(std::min(i + 1, kBooks - 1)) + R"("}}]})");
  }
  const auto bundle = Open(entries);
  // From book0 the chain runs through 400 assets, which is refused. From book195 it is ten,
  // book195 to page199, and then closes on itself. That load comes second, so the failed one must
  // not have spoilt the books they share.
  EXPECT_FALSE(bundle->Load<Book>("book0"));
  EXPECT_TRUE(bundle->Load<Book>("book195"));
}

TEST_F(BundleTest, ResourcesServeScenesAndLoadOnlyWhatIsAskedFor) {
  Mount({{"shell/scenes/Menu", AssetKind::Template,
          R"({"children": [{"name": "menu", "components": [{"Page": {"footnote": "broken"}}]}]})"},
         {"broken", Data, "{"},
         {"notes", Text, "old"}});
  // Goes to the same path as the first mount. The menu must remain available from the earlier
  // bundle while the newer notes take precedence.
  Mount({{"notes", Text, "new"}});
  System<Scenes>().Load("Menu");
  RunFrames();
  EXPECT_TRUE(FindInScene<Page>());
  EXPECT_EQ(Resources::Require<TextAsset>("notes").Text(), "new");
  EXPECT_THAT(Resources::Names("n"), testing::ElementsAre("notes"));
  // Require throws both for an asset of another type and for one that cannot be made.
  EXPECT_THROW(Resources::Require<Book>("notes"), base::Error);
  EXPECT_THROW(Resources::Require<Book>("broken"), base::Error);
}

}  // namespace
}  // namespace tessaly::engine
