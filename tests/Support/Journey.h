#pragma once

#include "Support/Driver.h"
#include "Support/LogSpy.h"
#include "Support/Printing.h"
#include "Support/Watchdog.h"

#include <gmock/gmock.h>

/// An end-to-end test. It fails on any error line or QML warning that it did not `Take` from the log, and at once when
/// the app freezes.
class Journey : public testing::Test, public Testing::Driver {
protected:
    void TearDown() override;

    Testing::LogSpy log;
    Testing::Watchdog watchdog;
};
