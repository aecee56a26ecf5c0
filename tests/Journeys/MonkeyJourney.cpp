/*
 * Sends random input to the app, page by page, and fails when an error is logged that is not
 * expected. The test brings the app to a page, lets the monkey act there a fixed number of times,
 * and then has the tour return to the menu before the log is checked. All choices draw on one
 * generator, so the seed printed at the start sets the whole sequence of draws. What a draw hits
 * still depends on what is on the screen at that moment.
 */
#include "Engine/Ui/Controls.h"
#include "Support/Journey.h"
#include "Support/Tour.h"

#include <QQuickWindow>
#include <QTest>

#include <random>

namespace {

/// Does whatever a user can, at random and without waiting for anything to finish.
class Monkey {
public:
    Monkey(Testing::Driver& app, unsigned seed) : _app(app), _random(seed) {}

    void Act()
    {
        // The weights add up to 100, and a roll from 0 to 99 is lowered by each in turn until it
        // falls below zero. A roll of 57 becomes 12, then 2, then -3, and so taps anywhere. When a
        // weight changes, another must make up for it, or some rolls do nothing or the last
        // actions become rarer.
        const std::pair<int, void (Monkey::*)()> actions[] = {
            {45, &Monkey::TapControl}, {10, &Monkey::DoubleTap}, {5, &Monkey::TapAnywhere},
            {10, &Monkey::Drag},       {5, &Monkey::Pinch},      {8, &Monkey::Type},
            {8, &Monkey::Back},        {4, &Monkey::Turn},       {5, &Monkey::Linger},
        };
        for (int roll = Below(100); const auto& [percent, action] : actions) {
            if ((roll -= percent) < 0)
                return (this->*action)();
        }
    }

private:
    int Below(qsizetype limit) { return int(_random() % limit); }
    QPoint AnyPoint() { return {Below(_app.Window().width()), Below(_app.Window().height())}; }

    void CollectControls(const QQuickItem& item, QList<QPoint>& places) const
    {
        // A hidden or disabled item ends the walk for its children too. One whose centre is
        // outside the window does not, as its children may still lie inside.
        if (!item.isVisible() || !item.isEnabled())
            return;
        const QPoint center = Testing::Driver::CenterOf(item);
        if (qobject_cast<const Engine::PointerArea*>(&item) && QRect({0, 0}, _app.Window().size()).contains(center))
            places << center;
        for (const QQuickItem* child : item.childItems())
            CollectControls(*child, places);
    }

    QPoint AnyControl()
    {
        QList<QPoint> places;
        CollectControls(*_app.Window().contentItem(), places);
        // With no control in sight any point will do, which also keeps Below from being given a
        // limit of zero.
        return places.isEmpty() ? AnyPoint() : places[Below(places.size())];
    }

    void TapControl()
    {
        _app.Tap(AnyControl());
        _app.WaitFrames(Below(4));
    }

    /// The second tap lands in the same frame or in the middle of whatever the first began.
    void DoubleTap()
    {
        const QPoint place = AnyControl();
        QTest::mouseClick(&_app.Window(), Qt::LeftButton, {}, place);
        _app.WaitFrames(Below(3));
        _app.Tap(Below(2) ? place : AnyControl());
    }

    void TapAnywhere() { _app.Tap(AnyPoint()); }
    void Drag() { _app.Drag(Below(2) ? AnyControl() : AnyPoint(), AnyPoint(), 1 + Below(4)); }
    void Back() { _app.Back(); }
    void Turn() { _app.TurnDevice(); }
    void Linger() { _app.Wait(Below(4) ? 0.2 : 1.2); }

    void Pinch()
    {
        // Half of the pinches are turns of the wheel, from -3 to 3 steps, with zero among them.
        if (Below(2))
            return _app.Wheel(AnyPoint(), Below(7) - 3);
        // Each touch() makes a sequence that is sent when it is destroyed, at the end of its
        // statement. Both fingers therefore press, move and lift together.
        const auto touch = [this] { return QTest::touchEvent(&_app.Window(), _glass.get()); };
        touch().press(0, AnyControl()).press(1, AnyControl());
        for (int frame = 0; frame < 3; ++frame) {
            _app.WaitFrames(1);
            touch().move(0, AnyPoint()).move(1, AnyPoint());
        }
        touch().release(0, AnyPoint()).release(1, AnyPoint());
    }

    void Type()
    {
        // Ordinary words are mixed with lone quotes, brackets, operators and markup, which can
        // form queries that make no sense.
        const char* words[] = {"ترمز ", "روغن ", "چراغ هشدار", "باتری", "لاستیک ", "\"",
                               "(",     "* ",    "AND ",       "\\",    "<b>",     " "};
        _app.Type(words[Below(std::size(words))]);
        if (Below(3) == 0)
            _app.Press(Below(2) ? Qt::Key_Return : Qt::Key_Backspace);
    }

    Testing::Driver& _app;
    std::mt19937 _random;
    std::unique_ptr<QPointingDevice> _glass{QTest::createTouchDevice()};
};

int Setting(const char* name, int otherwise)
{
    // A variable that is set but holds no number gives 0, not the default.
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

} // namespace

/// The monkey is let loose on every page in turn, and back must then lead to the menu. MONKEY_SEED and MONKEY_EVENTS
/// change the run; MONKEY_BY_HAND=1 steps the frames as fast as they go.
TEST_F(Journey, Monkey)
{
    const auto pages = Testing::Tour::Pages();
    const int seed = Setting("MONKEY_SEED", 1);
    const int events = Setting("MONKEY_EVENTS", 300);
    // With ten pages, 300 events make 30 a visit, and each page is visited once. 3000 events would
    // make 300 a visit, are held to 150, and so go round the pages twice.
    const int eventsPerVisit = std::min(events / int(pages.size()), 150);
    std::printf("Monkey seed %d, %d events\n", seed, events);
    // Flushed at once, so that the seed is known even if the run later crashes.
    std::fflush(stdout);

    isSteppedByHand = Setting("MONKEY_BY_HAND", 0);
    options.desktop.size = {360, 640};
    options.desktop.speechCommand = R"(sh -c "echo ترمز; echo ترمز دستی")";
    LaunchToMenu();
    Monkey monkey(*this, seed);
    Testing::Tour tour(*this);
    for (int visit = 0; visit * eventsPerVisit < events; ++visit) {
        tour.GoTo(pages[visit % pages.size()]);
        for (int event = 0; event < eventsPerVisit; ++event)
            monkey.Act();
        tour.ReturnToMenu();

        // A query that makes no sense, and a load that a newer one replaces, are reported as errors by design.
        log.Take("Search failed: ");
        // Expected messages are taken out first, so that whatever is left counts as an error.
        log.Take("Searcher is not initialized.");
        log.Take("The operation was cancelled.");
        ASSERT_THAT(log.Errors(), testing::IsEmpty()) << "seed " << seed << ", visit " << visit;
    }
}
