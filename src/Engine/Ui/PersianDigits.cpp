/*
 * Replaces ASCII digits with Persian ones for display, but leaves numbers that belong to Latin
 * text alone. Each replacement takes one UTF-16 unit for one, so input and result share the same
 * indexes, and the surroundings are judged on the unchanged input.
 */
#include "Engine/Ui/PersianDigits.h"

namespace Engine {

namespace {

constexpr char16_t PersianZero = u'\u06F0';
constexpr char16_t DecimalSeparator = u'\u066B';
constexpr char16_t PercentSign = u'\u066A';

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsLatinLetter(QChar c)
{
    return c.isLetter() && c.script() == QChar::Script_Latin;
}

/// Whether the number that spans [begin, end) is part of a Latin code.
bool IsInLatinCode(const QString& text, qsizetype begin, qsizetype end)
{
    // Widens the number to everything between spaces, so the letter in "B12" keeps its digits as
    // they are.
    qsizetype wordBegin = begin;
    while (wordBegin > 0 && !text[wordBegin - 1].isSpace())
        --wordBegin;
    qsizetype wordEnd = end;
    while (wordEnd < text.size() && !text[wordEnd].isSpace())
        ++wordEnd;
    for (qsizetype at = wordBegin; at < wordEnd; ++at) {
        if (IsLatinLetter(text[at]))
            return true;
    }

    // The word before, if only spaces stand between.
    qsizetype before = wordBegin;
    // A line break stops the search, so the end of one line does not decide for the next.
    while (before > 0 && text[before - 1].isSpace() && text[before - 1] != u'\n')
        --before;
    if (before == wordBegin || before == 0)
        return false;
    // The letter nearest the number decides, and a word without letters does not count: in "Room 3
    // 12" the 3 stays and the 12 is converted.
    for (qsizetype at = before - 1; at >= 0 && !text[at].isSpace(); --at) {
        if (text[at].isLetter())
            return IsLatinLetter(text[at]);
    }
    return false;
}

} // namespace

QString WithPersianDigits(const QString& text)
{
    QString shaped = text;
    for (qsizetype begin = 0; begin < text.size();) {
        if (!IsAsciiDigit(text[begin])) {
            ++begin;
            continue;
        }
        // A decimal point belongs to the number only between two digits.
        qsizetype end = begin;
        // "3.5" is taken whole, while in "3." the point is left as a full stop.
        while (end < text.size() && (IsAsciiDigit(text[end]) || (text[end] == u'.' && end + 1 < text.size() &&
                                                                 IsAsciiDigit(text[end + 1]) && end > begin)))
            ++end;
        if (!IsInLatinCode(text, begin, end)) {
            for (qsizetype at = begin; at < end; ++at)
                shaped[at] =
                    text[at] == u'.' ? QChar(DecimalSeparator) : QChar(PersianZero + (text[at].unicode() - u'0'));
            // The percent sign changes only directly after a converted number.
            if (end < text.size() && text[end] == u'%')
                shaped[end] = PercentSign;
        }
        begin = end;
    }
    return shaped;
}

} // namespace Engine
