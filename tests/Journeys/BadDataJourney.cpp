/*
 * Spoils one file at a time, either in a copy of the app's pack or in its stored settings, and
 * checks that the app names the file in its log and can still be used. Each row of the table pairs
 * a pack file with the steps that make the app need it. The parameterised test takes a row through
 * all three kinds of damage: the app is closed, the file is spoilt from its whole content, and the
 * app is started again and led to the file. The settings test follows the same order, but first
 * has the app write the file itself.
 */
#include "Content/Document/DocumentPresenter.h"
#include "Support/Journey.h"
#include "Support/Tour.h"

#include <QFileInfo>

#include <filesystem>
#include <random>

using Shell::PageName;

namespace {

/// Does what makes the app need a file, without relying on it to work.
using Use = std::function<void(Journey&)>;

// The list is captured by value, as the function runs long after this call has returned. An empty
// list gives a use that does nothing, for files that the start alone must need.
Use Taps(QStringList controls)
{
    return [=](Journey& app) {
        for (const QString& control : controls)
            app.Tap(control);
    };
}

Use Visits(PageName page)
{
    return [=](Journey& app) { Testing::Tour(app).GoTo(page); };
}

// The index goes into the document as text and picks the item to open at, so 1 for the headlights
// leads to their video and 2 to their sound.
Use Opens(QString holder, int index = 0)
{
    return [=](Journey& app) {
        app.Resolve<Content::IDocumentPresenter>()->OpenDocument(
            {holder, "", QString::number(index), Content::DocumentType::ContentList});
    };
}

struct Kind {
    const char* name;
    const char* file;
    Use use;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Kind.
void PrintTo(const Kind& kind, std::ostream* stream)
{
    *stream << kind.name;
}

const Kind Kinds[] = {
    {"Checksums", "checksums.txt", Taps({})},
    {"Category", "Categories/manual.json", Taps({"manualTab"})},
    {"Holder", "Holders/headlights.json", Visits(PageName::SimulationMain)},
    {"Item", "Items/tread-depth.json", Opens("tyres")},
    {"Chapter", "Catalogue/seat-belts.html", Visits(PageName::ManualBookContent)},
    {"StyleSheet", "Catalogue/manual.css", Visits(PageName::ManualBookContent)},
    {"ChatbotScript", "Chatbot/chat.js", Taps({"chatbotTab"})},
    {"Image", "Images/headlights.svg", Opens("headlights")},
    {"Video", "Video/high-beam.webm", Opens("headlights", 1)},
    {"Splash", "Video/splash.webm", Taps({})},
    {"Sound", "Audio/light-check.ogg", Opens("headlights", 2)},
    {"Map", "Maps/Outside.qml", Visits(PageName::SimulationMain)},
    {"Timeline", "Timelines/bonnet.json", Opens("bonnet")},
    {"Car", "Car/Car.qml", Visits(PageName::SimulationMain)},
    {"CarOfAClip", "Car/Car.qml", Opens("bonnet")},
    {"Mesh", "Car/meshes/body.mesh", Visits(PageName::SimulationMain)},
    {"Texture", "Car/textures/body-base.png", Visits(PageName::SimulationMain)},
    {"Shader", "Car/showroom.frag", Visits(PageName::SimulationMain)},
    {"TargetList", "Targets/Targets.qml", Visits(PageName::ArMain)},
    {"Hint", "Targets/Hint.qml", Visits(PageName::ArMain)},
    {"Target", "Targets/engine.target", Visits(PageName::ArMain)},
    {"Footage", "Targets/sample.webm", Visits(PageName::ArMain)},
    {"IndexManifest", "SearchData/manifest.txt", Visits(PageName::Search)},
    {"Index", "SearchData/search_index/manual.index", Visits(PageName::Search)},
};

enum class Damage { Truncated, Garbled, Missing };

// Content comes by value, so the caller's copy stays whole and one kind of damage never builds on
// another. A failed assertion leaves only this function, not the test.
void Spoil(const QString& path, QByteArray content, Damage damage)
{
    QFile file(path);
    file.remove();
    if (damage == Damage::Missing)
        return;
    if (damage == Damage::Truncated)
        content.truncate(content.size() / 2);
    // The ends stay, so that the file gets past a look at its first or last bytes.
    std::mt19937 random(7);
    // The fixed seed gives the same bytes in every run. Of 80 bytes, those from 10 to 69 are
    // overwritten.
    for (qsizetype i = content.size() / 8; damage == Damage::Garbled && i < content.size() * 7 / 8; ++i)
        content[i] = char(random());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    // Throwing ends the test here; an empty array would let it go on with nothing to spoil.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : throw Engine::Error("Cannot read " + path);
}

struct BadPackFile : Journey, testing::WithParamInterface<Kind> {
    // One damaged file brings further lines with it; none of them is a fault here.
    void TearDown() override { Quit(); }
};

} // namespace

TEST_P(BadPackFile, IsNamedAndTheAppGoesOn)
{
    const QTemporaryDir pack;
    std::filesystem::copy(options.pack.toStdString(), pack.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    options.pack = pack.path();
    options.desktop.size = {270, 480};
    const QString path = pack.filePath(GetParam().file);
    const QString name = QFileInfo(path).fileName();
    const QByteArray content = Read(path);

    for (const Damage damage : {Damage::Truncated, Damage::Garbled, Damage::Missing}) {
        SCOPED_TRACE(int(damage));
        // The app is closed before its file changes, so that the launch below is the first to meet
        // the damage.
        Quit();
        log.Take("");
        Spoil(path, content, damage);
        LaunchToMenu();
        GetParam().use(*this);
        Wait(1);
        WaitFor("an error line that names " + name, [&] { return !log.Errors().filter(name).isEmpty(); });
        Testing::Tour(*this).ReturnToMenu();
    }
}

TEST_F(Journey, BadSettingsFile)
{
    LaunchToMenu();
    Testing::Tour(*this).GoTo(PageName::ManualBookContent);
    Tap("bookmark");
    const QString path = options.desktop.dataFolder + "/settings.ini";
    const QByteArray content = Read(path);

    for (const Damage damage : {Damage::Truncated, Damage::Garbled, Damage::Missing}) {
        SCOPED_TRACE(int(damage));
        Quit();
        Spoil(path, content, damage);
        LaunchToMenu();
        // Without the file, it is simply a first run.
        EXPECT_EQ(log.Take("settings.ini"), damage != Damage::Missing);
        // How many of these lines there are is left open, as it depends on what the damage hit.
        log.Take("Error loading bookmarks: ");

        Testing::Tour(*this).GoTo(PageName::ManualBookContent);
        Tap("bookmark");
        // The button toggles, so the chapter is found in the file only if the damaged settings had
        // not brought its bookmark back.
        EXPECT_THAT(Read(path).toStdString(), testing::HasSubstr("seat-belts"));
    }
}

INSTANTIATE_TEST_SUITE_P(Journey, BadPackFile, testing::ValuesIn(Kinds));
