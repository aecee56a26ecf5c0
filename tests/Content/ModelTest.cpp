/*
 * Checks how JSON in the pack turns into content models, and how loading them succeeds, fails or
 * is cancelled. The Model tests read items through holders and compare their clips, names,
 * switches and addresses. The Loading tests start a load, step the scene so that it can finish,
 * and then read its result and the log. Both names stand for the same fixture and only sort the
 * tests into two suites.
 */
#include "Content/Loading/ContentLoader.h"
#include "Content/Model/ContentKinds.h"
#include "ContentFixture.h"

using namespace Content;
using testing::IsEmpty;

namespace {

using Model = ContentFixture;
using Loading = ContentFixture;

/// One letter for each clip: sound, image, video, render.
QString ClipKinds(const IContentData& item)
{
    // An item without clips has no holder for them at all, which is told apart here from a holder
    // that is empty.
    if (!item.ClipsHolder())
        return "none";
    QString kinds;
    for (const auto& owned : item.ClipsHolder()->Clips()) {
        const IMediaClip* clip = owned.get();
        // The last branch takes whatever is none of the three types before it, so r is a remainder
        // and not a check for a render.
        kinds += dynamic_cast<const AudioClipModel*>(clip)   ? 's'
                 : dynamic_cast<const ImageClipModel*>(clip) ? 'i'
                 : dynamic_cast<const VideoClipModel*>(clip) ? 'v'
                                                             : 'r';
    }
    return kinds;
}

} // namespace

TEST_F(Model, EveryKindGivesItsMediumThenItsVoiceOverInlineAndAsAnAsset)
{
    // The medium comes first, so a picture with a voice-over gives "is". A null voice-over counts
    // as none, and a hotspot has no clip of its own, which leaves only the voice-over.
    const std::pair<QByteArray, QString> cases[] = {
        {"{}", "none"},
        {"{'kind': 'audio'}", "none"},
        {"{'kind': 'audio', 'audio': 'a.ogg', 'voiceOver': 'b.ogg'}", "ss"},
        {"{'kind': 'image', 'imageAsset': 'p.svg', 'voiceOver': 'b.ogg'}", "is"},
        {"{'kind': 'video', 'videoAsset': 'v.webm', 'voiceOver': null}", "v"},
        {"{'kind': 'render', 'clip': {'asset': 't.json'}, 'voiceOver': 'b.ogg'}", "rs"},
        {"{'kind': 'hotspot', 'hotspot': 'Map.qml', 'voiceOver': 'b.ogg'}", "s"},
    };
    // The pair is taken by value because replace changes the JSON in place. The same item is read
    // first inline and then from a file of its own, and both must give the same clips.
    for (auto [json, kinds] : cases) {
        EXPECT_EQ(ClipKinds(*Item(json)), kinds) << json.data();
        WritePackFile("Items/item.json", json.replace('\'', '"'));
        EXPECT_EQ(ClipKinds(*Holder("{'contentAsset': 'item'}")->GetFirstContent()), kinds) << json.data();
    }
    EXPECT_THAT(log.Errors(), IsEmpty());

    // A missing picture costs only its own clip: "is" shrinks to "s", and the log names the place
    // in the JSON. This comes after the check for errors because it logs a line itself.
    EXPECT_EQ(ClipKinds(*Item("{'kind': 'image', 'imageAsset': 'gone.svg', 'voiceOver': 'b.ogg'}")), "s");
    EXPECT_EQ(log.Count("contents[0].content.imageAsset: The pack has no file 'gone.svg'"), 1);
}

TEST_F(Model, TheFirstPublishedSlotDecidesEvenWhenItIsEmpty)
{
    const auto holder = Holder("{'hasPublished': false, 'content': {}}, {'content': {'title': 'b'}}");
    EXPECT_EQ(holder->GetFirstContent()->ContentTitle(), "b");
    // An empty slot counts as published unless it says otherwise, so it decides and the filled
    // slot after it is not tried. In the same way, an asset that cannot be found is not replaced
    // by the inline content beside it.
    EXPECT_FALSE(Holder("{}, {'content': {}}")->GetFirstContent());
    EXPECT_FALSE(Holder("{'contentAsset': 'gone', 'content': {}}")->GetFirstContent());
    EXPECT_FALSE(Holder("{'hasPublished': false, 'content': {}}")->GetFirstContent());
}

TEST_F(Model, SwitchesOfTheAuthoringToolAreKeptAndChangeNothing)
{
    WritePackFile("Items/item.json", R"({"contentName": "own", "hasName": false})");
    WriteHolder("h", R"({'title': 'Holder', 'hasTitle': false, 'hasIcon': false, 'hasSearchIndex': false, 'contents': [
        {'hasSearchIndex': true, 'content': {'name': 'n', 'title': 't', 'hasTitle': false, 'hasVoiceOver': false,
                                             'voiceOver': 'b.ogg'}},
        {'hasSearchIndex': true, 'hasPublished': false, 'contentAsset': 'item', 'content': {'name': 'ignored'}}]})");
    const auto holder = assets.Get<ContentHolderAsset>("h");
    EXPECT_EQ(holder->ContentTitle(), "Holder");
    EXPECT_FALSE(holder->Authoring().hasTitle || holder->Authoring().hasIcon);
    // A switch that the JSON does not mention is on.
    EXPECT_TRUE(holder->Authoring().hasDescription);
    EXPECT_FALSE(holder->HasSearchIndex() || holder->ShouldIndex());

    const ContentReference& inline_ = holder->Contents()[0];
    const auto& item = dynamic_cast<const ContentData&>(*inline_.Content());
    EXPECT_TRUE(inline_.ShouldIndex() && !inline_.IsAsset());
    EXPECT_EQ(inline_.ContentName(), "n");
    // The title and the voice-over are kept although their switches are off.
    EXPECT_EQ(item.ContentTitle(), "t");
    EXPECT_EQ(ClipKinds(item), "s");
    EXPECT_FALSE(item.Authoring().hasTitle || item.Authoring().hasVoiceOver);
    EXPECT_TRUE(item.Authoring().hasId && item.Authoring().hasName && item.Authoring().hasDescription);

    const ContentReference& asset = holder->Contents()[1];
    // The second slot asks to be indexed but is unpublished, and that alone keeps it out of the
    // index.
    EXPECT_TRUE(asset.IsAsset() && asset.HasSearchIndex() && !asset.ShouldIndex());
    // Three names compete here. The reference goes by the key of its asset, "item", while the item
    // itself answers "own"; the name in the inline content is not used.
    EXPECT_EQ(asset.ContentName(), "item");
    EXPECT_EQ(asset.Content()->ContentName(), "own");
    EXPECT_FALSE(dynamic_cast<const ContentData&>(*asset.Content()).Authoring().hasName);
}

TEST_F(Model, AChaptersAddressHasItsAnchor)
{
    EXPECT_EQ(HtmlContent("doors", "", "3", "").GetHtmlPath(), "Catalogue/doors.html#3");
    // An anchor of blanks counts as none, so no # is added.
    EXPECT_EQ(HtmlContent("doors", "", "  ", "").GetHtmlPath(), "Catalogue/doors.html");

    for (const auto& [id, address] : {std::pair{R"("")", "Catalogue/doors.html#"}, {"null", "Catalogue/doors.html"}}) {
        WritePackFile("Items/x.json",
                      R"({"kind": "html", "contentName": "doors", "contentID": )" + QByteArray(id) + '}');
        EXPECT_EQ(dynamic_cast<HtmlContent&>(*assets.Get<ContentDataAsset>("x")->item).GetHtmlPath(), address);
    }
}

TEST_F(Model, AnItemThatContainsItselfEndsInAnEmptySlot)
{
    WritePackFile("Items/ring.json", R"({"kind": "hotspot", "hotspot": "m.qml", "content": {"contentAsset": "ring"}})");
    // The load must come to an end although the item refers to its own file. The outer item stays
    // usable, and only the reference inside it is left without content.
    const auto ring = assets.Get<ContentDataAsset>("ring");
    EXPECT_FALSE(dynamic_cast<IHotspotContent&>(*ring->item).ContentReference().Content());
    EXPECT_EQ(log.Count("Items/ring.json: the item contains itself"), 1);
}

TEST_F(Loading, AHolderThatCannotBeLoadedGivesNoneAndOneLine)
{
    WriteHolder("cut", "{'title': ");
    WriteHolder("typed", "{'contents': [{}, {'content': {'title': 5}}]}");
    WriteHolder("kind", "{'contents': [{'content': {'kind': 'film'}}]}");
    WriteHolder("mapless", "{'contents': [{'content': {'kind': 'hotspot'}}]}");
    // This file lies where the key "../outside" would lead from the folder of the holders, so that
    // case fails because of its key and not for want of a file.
    WritePackFile("outside.json", "{}");
    const std::pair<QString, QString> cases[] = {
        {"gone", "Invalid asset key 'gone': "},
        {"../outside", "Invalid asset key '../outside': "},
        {"cut", "Unexpected error loading content with key 'cut': Holders/cut.json: "},
        {"typed", "Holders/typed.json: contents[1].content.title: expected a text"},
        {"kind", "Holders/kind.json: contents[0].content.kind: "},
        {"mapless", "Holders/mapless.json: contents[0].content.hotspot: "},
    };
    const auto loader = scope->Create<ContentLoader>();
    for (const auto& [key, line] : cases) {
        const auto load = loader->LoadContent<ContentHolderAsset>(key);
        Step(3);
        // A failed load gives a null result here and does not throw; the reason is found only in
        // the log, as exactly one line.
        EXPECT_FALSE(load.Result()) << key;
        EXPECT_EQ(log.Take(line), 1) << line;
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Loading, ALoadedHolderIsKeptAndACancelledOneIsNot)
{
    WriteHolder("doors", "{}");
    const auto loader = scope->Create<ContentLoader>();
    std::stop_source stop;
    const auto cancelled = loader->LoadContent<ContentHolderAsset>("doors", stop.get_token());
    // The stop comes while the load is still under way, before any step could finish it.
    stop.request_stop();
    Step(3);
    EXPECT_FALSE(cancelled.Result());
    EXPECT_EQ(log.Count("Content loading cancelled for key 'doors'"), 1);

    const auto first = loader->LoadContent<ContentHolderAsset>("doors");
    // Had the cancelled load left its holder behind, this one would be done at once.
    ASSERT_FALSE(first.IsDone());
    Step(3);
    const auto second = loader->LoadContent<ContentHolderAsset>("doors");
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result(), first.Result());
    // The key is held by a holder at this point, so asking for it as a category gives none.
    EXPECT_FALSE(loader->LoadContent<ContentCategoryAsset>("doors").Result());

    loader->UnloadContent("doors");
    // Once unloaded, the key has to be loaded afresh, so the load is not done on return.
    EXPECT_FALSE(loader->LoadContent<ContentHolderAsset>("doors").IsDone());
}

TEST_F(Loading, ASoundItemGivesItsSoundOnceLoaded)
{
    const auto sound = std::dynamic_pointer_cast<IAudioContent>(Item("{'kind': 'audio', 'audio': 'a.ogg'}"));
    const auto load = sound->GetAsset();
    Step(3);
    EXPECT_EQ(load.Result()->source.fileName(), "a.ogg");
    const auto silent = std::dynamic_pointer_cast<IAudioContent>(Item("{'kind': 'audio'}"));
    // An item without a sound throws at the call itself, not later from the result of a load.
    EXPECT_THROW(silent->GetAsset(), Engine::Error);
}

TEST_F(Loading, AReferenceTriesAgainAfterAFailureAndThenKeepsItsAsset)
{
    AudioAddressable reference(assets, "late.ogg");
    int announced = 0;
    reference.OnContentLoaded = [&](const auto&) { ++announced; };
    const auto failed = reference.LoadContent();
    Step(3);
    // The failure is kept in the load and thrown when its result is read.
    EXPECT_THROW(failed.Result(), Engine::InvalidKey);

    const QUrl file = WritePackFile("late.ogg", "");
    // Two loads start with no step between them. The later one takes over, so the earlier ends as
    // cancelled although the file is there by now.
    const auto superseded = reference.LoadContent();
    const auto latest = reference.LoadContent();
    Step(3);
    EXPECT_THROW(superseded.Result(), Engine::Cancelled);
    EXPECT_EQ(latest.Result()->source, file);

    // Setting the count back leaves out the announcements of the loads above. A kept asset is then
    // handed out at once, without a step, and is still announced once.
    announced = 0;
    const auto again = reference.LoadContent();
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), latest.Result());
    EXPECT_EQ(announced, 1);
}
