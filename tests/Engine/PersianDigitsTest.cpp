/*
 * Checks which digits of a text are shown as Persian ones and which stay because they belong to a
 * code.
 */
#include "Engine/Ui/PersianDigits.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char16_t* text;
    const char16_t* shown;
};

} // namespace

TEST(PersianDigits, NumbersTurnPersianButCodesStayAsWritten)
{
    // A number beside Latin letters stays, even across a space as in "DOT 4", but a line break
    // ends that link, as in "ABS\n2". The decimal point and the percent sign change along with
    // their number, while a full stop after it does not.
    const Case cases[] = {
        {u"3", u"۳"},
        {u"01:07 / 12:40", u"۰۱:۰۷ / ۱۲:۴۰"},
        {u"رد کردن (5)", u"رد کردن (۵)"},
        {u"گنجایش 4.2 لیتر", u"گنجایش ۴٫۲ لیتر"},
        {u"تا 80% پر", u"تا ۸۰٪ پر"},
        {u"نسخه 2.", u"نسخه ۲."},
        {u"روغن 5W-30 را بریزید", u"روغن 5W-30 را بریزید"},
        {u"تنها روغن DOT 4 از ظرف", u"تنها روغن DOT 4 از ظرف"},
        {u"ABS\n2 بار", u"ABS\n۲ بار"},
        {u"R17 و 205/55", u"R17 و ۲۰۵/۵۵"},
        // As owners type: digits of either Eastern set stay as they are, and so does a lower-case code.
        {u"۱۱۰ نیوتن‌متر", u"۱۱۰ نیوتن‌متر"},
        {u"١١٠ و 110", u"١١٠ و ۱۱۰"},
        {u"روغن 5w30", u"روغن 5w30"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(Engine::WithPersianDigits(text), QString::fromUtf16(c.shown)) << text.toStdString();
    }
}
