#pragma once

#include <QElapsedTimer>

/// How long `work` takes.
template <class Work>
double Milliseconds(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}
