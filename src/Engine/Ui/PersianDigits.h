#pragma once

#include <QString>

namespace Engine {

/// The text as a Persian page prints it: numbers in Persian digits, with the Persian decimal and percent signs. A
/// number that belongs to a Latin code keeps its digits: one inside a word with Latin letters ("5W-30") or right after
/// a Latin word ("DOT 4").
QString WithPersianDigits(const QString& text);

} // namespace Engine
