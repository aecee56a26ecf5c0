/*
 * Quits the app before it looks at the log, so that lines written while quitting count too.
 */
#include "Support/Journey.h"

void Journey::TearDown()
{
    Quit();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_THAT(log.Warnings().filter(".qml"), testing::IsEmpty());
}
