/*
 * Checks that stored bookmarks and searches survive a save that is cut short. One test forks a
 * process that saves without pause, kills it at a random moment and reads what is left; the other
 * makes writes fail at a size limit. Entries are consecutive numbers, so a whole list can be
 * compared with a Sequence. To see which bookmarks were stored the tests build a new Lists,
 * because a running one answers from its own model.
 */
#include "Content/Bookmark/BookmarkController.h"
#include "Device/Desktop/DesktopSettings.h"
#include "Search/Page/SearchHistory.h"
#include "Support/LogSpy.h"
#include "Support/Printing.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <random>
#include <thread>

namespace {

/// The two stored lists of one run of the app. Their entries are named by consecutive numbers.
class Lists {
public:
    explicit Lists(const QString& folder)
        : _settings(std::make_shared<Device::DesktopSettings>(folder)), _bookmarks(_settings)
    {
        _scope.RegisterInstance<Device::ISettings>(_settings);
        _scope.Inject(_searches);
        _searches.Initialize(nullptr, nullptr);
    }

    void AddBookmark(int number) { _bookmarks.AddBookmark({QString::number(number), Title, Type}); }
    void AddSearch(int number) { _searches.AddItem({QString::number(number), Title, Title, "0", Type}); }

    std::vector<int> Bookmarks() const { return Numbers(_bookmarks.Bookmarks()); }

    std::vector<int> Searches() const
    {
        return Numbers(Search::SearchHistoryModel::FromJson(_settings->GetString("RecentSearchKey")).Elements());
    }

private:
    static constexpr auto Title = "ترمز دستی";
    static constexpr auto Type = Content::DocumentType::ContentList;

    static std::vector<int> Numbers(const auto& documents)
    {
        std::vector<int> numbers;
        for (const Content::DocumentModel& document : documents)
            numbers.push_back(document.Name.toInt());
        return numbers;
    }

    std::shared_ptr<Device::DesktopSettings> _settings;
    Engine::Container _scope;
    Content::BookmarkModel _bookmarks;
    Search::SearchHistory _searches;
};

/// The last `most` of the numbers from 1 to `last`.
std::vector<int> Sequence(int last, int most = std::numeric_limits<int>::max())
{
    // Sequence(5, 3) has three numbers and starts at 5 - 3 + 1 = 3, giving 3, 4, 5; Sequence(0) is
    // empty.
    std::vector<int> numbers(std::min(last, most));
    std::iota(numbers.begin(), numbers.end(), last - int(numbers.size()) + 1);
    return numbers;
}

/// How far a saving process has come; it lives in memory that the test shares.
struct Progress {
    std::atomic<int> bookmarks, searches;
};

[[noreturn]] void SaveForEver(const QString& folder, Progress& saved)
{
    Lists run(folder);
    for (;;) {
        run.AddBookmark(saved.bookmarks + 1);
        // Counts only after the save has returned, so a kill in between can leave one entry more
        // than the count says; the test allows for both.
        ++saved.bookmarks;
        run.AddSearch(saved.searches + 1);
        ++saved.searches;
    }
}

} // namespace

TEST(NothingLost, AKillWhileSavingLeavesTheOldListOrTheNew)
{
    constexpr int Kills = 200;
    constexpr int Recent = Search::SearchHistoryModel::MaxCapacity;
    const Testing::LogSpy log;
    const QTemporaryDir folder;
    // A shared mapping stays common to both processes after the fork; ordinary memory would be
    // copied, and the parent would never see the counts rise.
    auto& saved =
        *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress{};
    std::mt19937 random(1);

    for (int round = 0; round < Kills; ++round) {
        // Long lists would only make the test slow.
        if (round % 10 == 0) {
            QFile::remove(folder.filePath("settings.ini"));
            saved.bookmarks = saved.searches = 0;
        }
        const int before = saved.searches;
        const auto start = std::chrono::steady_clock::now();
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child never returns from this call, so only the parent runs the checks.
        if (saver == 0)
            SaveForEver(folder.path(), saved);
        // One round of saves tells how long the next takes, and the kill falls anywhere in that.
        while (saved.searches == before)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        // If the start and the first saves took 4 ms and the random part is 50, the kill comes 2
        // ms later.
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * (random() % 100) / 100);
        kill(saver, SIGKILL);
        // Waits until the process is gone, so that it cannot write while the lists are read.
        waitpid(saver, nullptr, 0);

        const Lists next(folder.path());
        const std::vector<int> searches = next.Searches();
        ASSERT_THAT(next.Bookmarks(), testing::AnyOf(Sequence(saved.bookmarks), Sequence(saved.bookmarks + 1)));
        ASSERT_THAT(searches, testing::AnyOf(Sequence(saved.searches, Recent), Sequence(saved.searches + 1, Recent)));
        // The next round counts on from what was really stored. Bookmarks run from 1, so their
        // number is also the last one; searches are capped at Recent, so their last entry has to
        // tell.
        saved.bookmarks = int(next.Bookmarks().size());
        saved.searches = searches.empty() ? 0 : searches.back();
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(NothingLost, AFullDiskIsReportedAndLeavesTheStoredListsWhole)
{
    const Testing::LogSpy log;
    const QTemporaryDir folder;
    Lists run(folder.path());
    run.AddBookmark(1);
    run.AddSearch(1);

    // Writes now fail part of the way through, as they do on a full disk.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit falls, so it can be raised again afterwards. With SIGXFSZ ignored, a
    // write beyond it fails instead of ending the process.
    const rlimit full{200, limit.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    run.AddBookmark(2);
    run.AddSearch(2);
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(log.Count("Error saving bookmarks: "), 1);
    EXPECT_EQ(log.Count("Error saving Recent Searches: "), 1);
    EXPECT_EQ(Lists(folder.path()).Bookmarks(), Sequence(1));
    EXPECT_EQ(Lists(folder.path()).Searches(), Sequence(1));

    // The 2 that could not be saved stayed in memory, so this save stores 1, 2 and 3.
    run.AddBookmark(3);
    EXPECT_EQ(Lists(folder.path()).Bookmarks(), Sequence(3));
}
