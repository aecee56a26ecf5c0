/*
 * A table of scenes that each leave a component's field unset, paired with the text expected for
 * it. Where the scene alone doesn't reach the field, the entry also carries a call that does. The
 * parameterised test hands each entry to the shared Run().
 */
#include "Content/Model/ContentData.h"
#include "ModelScene/Ar/ArPage.h"
#include "ModelScene/Dashboard/ClusterDescription.h"
#include "ModelScene/Dashboard/DashboardDisplayPage.h"
#include "ModelScene/Hotspots/Hotspot3dView.h"
#include "ModelScene/Labels/GridLayoutSolver.h"
#include "ModelScene/Labels/HotspotButtonConnector.h"
#include "ModelScene/Labels/HotspotLabelButtonView.h"
#include "ModelScene/Labels/LayoutConfiguration.h"
#include "ModelScene/Simulation/SimulationPageUi.h"
#include "Support/UnsetFields.h"

using namespace ModelScene;

namespace {

using Fixture = Testing::UnsetFieldTest<Testing::SceneTest>;

// The text is mostly "Component.field", but a whole message will do, as in the solver's entry. The
// callback may be left out, and it can hold checks of its own.
const Testing::Unset<Fixture> Cases[] = {
    // Asked for on every frame, and still said once.
    {"Hotspot3dView.title", "WorldObject { Hotspot3dView {} }"},
    {"UIConnectorController.connector", "UiObject { UIConnectorController {} }"},
    {"UIConnectorController.fromButton",
     "UiObject { HotspotButtonConnector { id: line } UIConnectorController { connector: line } }",
     [](Fixture& test) { test.Find<UIConnectorController>().ResetMarker(true); }},
    {"HotspotLabelButtonView.titleText", "UiObject { HotspotLabelButtonView {} }",
     [](Fixture& test) { test.Find<HotspotLabelButtonView>().Bind({}); }},
    // The label layer's settings without a text to measure labels with: the solver gives labels their least size.
    {"Text calculator not set in solver. Using default size.", "UiObject { LayoutConfiguration {} }",
     [](Fixture& test) {
         // Besides the message, the fallback size counts: a width of 0 would make the label
         // vanish.
         const GridBasedLayoutSolver solver(test.Find<LayoutConfiguration>().SolverSettings({360, 640}));
         EXPECT_GT(solver.GetCalculatedLabelSize({}).width(), 0);
     }},
    {"SimulationPageUi.initialTab", "UiObject { SimulationPageUi {} }",
     [](Fixture& test) { test.Find<SimulationPageUi>().Initialize(); }},
    {"SimulationPageUi.title", "UiObject { SimulationPageUi {} }",
     [](Fixture& test) { test.Find<SimulationPageUi>().SetNavbar("", true); }},
    // A lamp's description whose scene left out one of its parts, or a lamp that names no description.
    {"ClusterDescriptionUi.status",
     "UiObject { TextWidget { id: a } TextWidget { id: b } TextWidget { id: c }"
     " ClusterDescriptionUi { title: a; cause: b; description: c } }",
     [](Fixture& test) {
         // The scene sets title, cause and description, which leaves status as the one field the
         // message can be about.
         test.Find<ClusterDescriptionUi>().SetData(std::make_shared<Content::ContentData>("n", "", "t", "d"));
     }},
    {"ClusterWarningButton.button", "UiObject { ClusterWarningButton { contentHolder: \"lamp\" } }"},
    {"ArPageUi.detectionWarningPanel", "UiObject { ArPageUi {} }",
     [](Fixture& test) { test.Find<ArPageUi>().SetDetectionWarningPanel(true); }},
};

TEST_P(Fixture, IsNamedInOneLine)
{
    Run();
}

// A new entry in Cases becomes a test without any change here, and Fixture::Name supplies the name
// it is listed under.
INSTANTIATE_TEST_SUITE_P(ModelSceneComponents, Fixture, testing::ValuesIn(Cases), Fixture::Name);

} // namespace
