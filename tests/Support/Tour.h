#pragma once

#include "Support/Driver.h"

namespace Testing {

/// The ways through the sample manual: from the menu to every page, and from anywhere back.
class Tour {
public:
    explicit Tour(Driver& app) : _app(app) {}

    /// Every page that a user can open.
    static QList<Shell::PageName> Pages();

    /// Starts at the menu, and grants the camera permission on the way if it has to.
    void GoTo(Shell::PageName page);

    /// Presses back until the menu is open with nothing on top of it; throws when that does not get there.
    void ReturnToMenu();

    /// Opens a hotspot of the shown map through its label, and through the list of a merged one.
    void OpenHotspot(const QString& title);

private:
    void EnterAr();
    void OpenMergedLabel();

    /// Taps the label of the first cluster that `wanted` accepts; false when there is none at rest just now.
    template <class Wanted>
    bool TryTapLabel(const Wanted& wanted);

    bool IsCovered() const;

    Driver& _app;
};

} // namespace Testing
